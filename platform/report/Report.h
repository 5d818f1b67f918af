#pragma once
// A report: a template loaded from an XML file, the user data sets whose
// row counts drive its data bands, and the variable provider that answers
// the "[name]" references of its texts. PrepareReport lays the pages out;
// ShowReport, ExportPdf and Print put them out.
//
// Failures (missing or broken template, a provider that throws, an
// unwritable file, an unknown printer) return false and leave the reason
// in lastError() for the caller to show.
#include "UserDataSet.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QPrinter;

namespace report {
struct PageTemplate;
struct PreparedReport;
struct ReportTemplate;
}

// One page of the loaded template, addressed by its index in template order.
class ReportPage {
public:
    bool visible() const;
    void setVisible(bool visible);
    QString name() const;

private:
    friend class Report;
    report::PageTemplate* page_ = nullptr;
    bool detachedVisible_ = false;  // for an index outside the template
};

struct PreviewOptions {
    enum Button { Print = 1, Zoom = 2, Find = 4, Export = 8 };
    int buttons = Print | Zoom | Find | Export;
    bool zoomToPageWidth = false;  // start at page width instead of the whole page
};

struct PdfExportOptions {
    QString fileName;
    QString title;
    QString subject;
    QString author;
    QString creator;
};

struct PrintOptions {
    QString printer;         // name as the system lists it; empty: the default printer
    int copies = 1;
    QString outputFileName;  // when set, print into this PDF file instead of a printer
    bool collate = true;     // copies one after the other rather than page by page
    int fromPage = 0;        // 1-based page range; 0 and 0: every page
    int toPage = 0;
    bool lastPageFirst = false;
    // The printer as the print dialog set it up (printer or file, and the
    // print system's own settings); when given it is printed on as it
    // stands and the printer and file above are not looked at.
    std::shared_ptr<QPrinter> device{};
};

class Report {
public:
    // Answers a variable by name; an invalid QVariant means "unknown".
    // May throw: the run then stops with the exception's message.
    using VariableProvider = std::function<QVariant(const QString& name)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Replaces the template; on failure the previous one stays loaded.
    [[nodiscard]] bool LoadFromFile(const QString& path);
    QString fileName() const;
    bool isLoaded() const { return template_ != nullptr; }

    int pageCount() const;
    ReportPage& page(int index);

    // The data set of that name (without regard to case), made on first use.
    UserDataSet& dataSet(const QString& name);
    UserDataSet* findDataSet(const QString& name) const;

    void setVariableProvider(VariableProvider provider) { provider_ = std::move(provider); }

    PreviewOptions& previewOptions() { return previewOptions_; }
    PdfExportOptions& pdfExport() { return pdfExport_; }
    PrintOptions& printOptions() { return printOptions_; }

    [[nodiscard]] bool PrepareReport();
    // Prepares and shows the preview window modally.
    [[nodiscard]] bool ShowReport();
    // Writes the prepared pages (preparing first when there are none) to
    // pdfExport().fileName, or to the file given.
    [[nodiscard]] bool ExportPdf();
    [[nodiscard]] bool ExportPdf(const QString& fileName);
    // Prints the prepared pages (preparing first when there are none).
    [[nodiscard]] bool Print();
    [[nodiscard]] bool Print(const PrintOptions& options);

    const report::PreparedReport* preparedReport() const { return prepared_.get(); }
    int preparedPageCount() const;

    QString lastError() const { return lastError_; }
    // Remarks of the last preparation: unknown variables, unreadable pictures ...
    QStringList warnings() const { return warnings_; }

private:
    std::optional<QString> resolve(const QString& name);
    void warn(const QString& message);
    bool ensure_prepared();
    bool fail(const QString& message);

    std::unique_ptr<report::ReportTemplate> template_;
    std::vector<ReportPage> pages_;
    ReportPage detachedPage_;
    std::map<QString, std::unique_ptr<UserDataSet>> dataSets_;  // by lower-case name
    VariableProvider provider_;
    PreviewOptions previewOptions_;
    PdfExportOptions pdfExport_;
    PrintOptions printOptions_;
    std::shared_ptr<report::PreparedReport> prepared_;
    // The provider's answers while a preparation runs, by name and the rows
    // the data sets stand on: its passes ask for the same texts again.
    QHash<QString, std::optional<QString>> answers_;
    QString lastError_;
    QStringList warnings_;
    QStringList setupWarnings_;  // from calls between loading and preparing
};
