#pragma once
// The preview window: the prepared pages as pictures with page navigation,
// zoom, text search, and the print and PDF buttons the run switched on.
#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class Report;

namespace report {

class ReportPreview : public QDialog {
public:
    explicit ReportPreview(Report& report, QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const { return page_; }  // 0-based
    void setCurrentPage(int index);
    // Zoom steps as the box offers them: whole page, page width, then percentages.
    void setZoomIndex(int index);
    double pageDpi() const { return dpi_; }
    // Finds the next page (after the current one, wrapping) whose text holds
    // the text, without regard to case; shows it and marks the hits.
    bool find(const QString& text);
    // The picture of the current page as shown.
    const QImage& pageImage() const { return image_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* add_button(const QString& name, const QString& caption);
    void build_toolbar(int buttons);
    void show_page();
    double fitting_dpi() const;
    void print();
    void export_pdf();

    Report& report_;
    int page_ = 0;
    double dpi_ = 96;
    QString found_;
    QImage image_;
    QWidget* toolbar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* picture_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* status_ = nullptr;
};

// Shows the report's prepared pages modally through the dialog host.
void show_preview(Report& report);

}  // namespace report
