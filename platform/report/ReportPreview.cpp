/*
 * Shows a report's prepared pages one at a time in a dialog, where the user can turn pages, zoom,
 * search, print and save a PDF. Paging, zooming, a successful search and resizing the page area
 * under a fitting zoom all end in show_page, which renders page page_ at a resolution taken from
 * the zoom box and marks the texts containing found_. The toolbar has to exist before the first
 * drawing, because show_page writes to the page box. Printing and PDF export ask through
 * dialog_host(), hand the answers to the report and show its lastError() on failure.
 */
#include "ReportPreview.h"

#include "ReportTexts.h"

#include "DialogHost.h"
#include "PreparedReport.h"
#include "Report.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace report {

namespace {

// Indexes into the zoom box, whose first two entries are the fitting steps; entry i from 2 on
// stands for kPercentSteps[i - 2]. The order in which build_toolbar fills the box has to match.
enum ZoomStep { WholePage = 0, PageWidth = 1 };
constexpr int kPercentSteps[] = {50, 75, 100, 150, 200};
constexpr double kScreenDpi = 96;

}  // namespace

ReportPreview::ReportPreview(Report& report, QWidget* parent) : QDialog(parent), report_(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    const QString title = report.pdfExport().title;
    const QString preview = report_text(ReportText::Preview);
    setWindowTitle(title.isEmpty() ? preview : preview + QStringLiteral(" - ") + title);
    resize(900, 760);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    toolbar_ = new QWidget(this);
    layout->addWidget(toolbar_);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("PagePicture"));
    scroll_->setWidget(picture_);
    scroll_->viewport()->installEventFilter(this);
    layout->addWidget(scroll_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLabel"));
    layout->addWidget(status_);

    const PreviewOptions& options = report.previewOptions();
    build_toolbar(options.buttons);
    if (zoomBox_)
        zoomBox_->setCurrentIndex(options.zoomToPageWidth ? PageWidth : WholePage);
    // Selecting the entry that is already current emits no signal, so this call draws the first
    // page when the box already stands on whole page or there is no box.
    setZoomIndex(options.zoomToPageWidth ? PageWidth : WholePage);
}

// Appends to the toolbar's layout, so build_toolbar has to create that layout before the first
// call.
QPushButton* ReportPreview::add_button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, toolbar_);
    b->setObjectName(name);
    // Buttons in a dialog are auto-default otherwise, and Return in the search field would also
    // press one of them.
    b->setAutoDefault(false);
    toolbar_->layout()->addWidget(b);
    return b;
}

// The bits of buttons decide on the zoom, find, print and export controls; paging and closing are
// always there. Without the zoom bit no box is made, which is why its users test zoomBox_ first.
void ReportPreview::build_toolbar(int buttons)
{
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(0, 0, 0, 0);
    connect(add_button(QStringLiteral("FirstPageButton"), QStringLiteral("|<")), &QPushButton::clicked, this,
            [this] { setCurrentPage(0); });
    // On the first page this asks for -1, which setCurrentPage clamps to 0; the next button relies
    // on the same clamp at the end.
    connect(add_button(QStringLiteral("PriorPageButton"), QStringLiteral("<")), &QPushButton::clicked, this,
            [this] { setCurrentPage(page_ - 1); });
    pageBox_ = new QSpinBox(toolbar_);
    pageBox_->setObjectName(QStringLiteral("PageBox"));
    pageBox_->setRange(1, std::max(1, pageCount()));
    bar->addWidget(pageBox_);
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int v) { setCurrentPage(v - 1); });
    pageLabel_ = new QLabel(report_text(ReportText::PageOf).arg(pageCount()), toolbar_);
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    bar->addWidget(pageLabel_);
    connect(add_button(QStringLiteral("NextPageButton"), QStringLiteral(">")), &QPushButton::clicked, this,
            [this] { setCurrentPage(page_ + 1); });
    connect(add_button(QStringLiteral("LastPageButton"), QStringLiteral(">|")), &QPushButton::clicked, this,
            [this] { setCurrentPage(pageCount() - 1); });
    bar->addSpacing(12);

    if (buttons & PreviewOptions::Zoom) {
        zoomBox_ = new QComboBox(toolbar_);
        zoomBox_->setObjectName(QStringLiteral("ZoomBox"));
        zoomBox_->addItems({report_text(ReportText::WholePage), report_text(ReportText::PageWidth)});
        for (int percent : kPercentSteps)
            zoomBox_->addItem(QStringLiteral("%1 %").arg(percent));
        bar->addWidget(zoomBox_);
        // Connected after filling, since the first entry added becomes current and would already
        // trigger a drawing.
        connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setZoomIndex(i); });
    }
    if (buttons & PreviewOptions::Find) {
        findEdit_ = new QLineEdit(toolbar_);
        findEdit_->setObjectName(QStringLiteral("FindEdit"));
        findEdit_->setPlaceholderText(report_text(ReportText::FindText));
        findEdit_->setMinimumWidth(140);
        bar->addWidget(findEdit_);
        auto* findButton = add_button(QStringLiteral("FindButton"), report_text(ReportText::Find));
        connect(findButton, &QPushButton::clicked, this, [this] { find(findEdit_->text()); });
        connect(findEdit_, &QLineEdit::returnPressed, this, [this] { find(findEdit_->text()); });
    }
    bar->addStretch(1);
    if (buttons & PreviewOptions::Print)
        connect(add_button(QStringLiteral("PrintButton"), report_text(ReportText::Print)), &QPushButton::clicked, this,
                [this] { print(); });
    if (buttons & PreviewOptions::Export)
        connect(add_button(QStringLiteral("ExportButton"), QStringLiteral("PDF")), &QPushButton::clicked, this,
                [this] { export_pdf(); });
    connect(add_button(QStringLiteral("CloseButton"), report_text(ReportText::Close)), &QPushButton::clicked, this,
            [this] { done(mrClose); });
}

int ReportPreview::pageCount() const
{
    return report_.preparedPageCount();
}

void ReportPreview::setCurrentPage(int index)
{
    // The inner max keeps the upper bound from falling to -1 in an empty report, where std::clamp
    // would be undefined.
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    // Turning the page drops the search, so its marks vanish and the next search begins on the
    // page now shown.
    if (index != page_)
        found_.clear();
    page_ = index;
    show_page();
}

double ReportPreview::fitting_dpi() const
{
    const PreparedReport* prepared = report_.preparedReport();
    if (!prepared || prepared->pages.empty())
        return kScreenDpi;
    // Indexing is unchecked here and in show_page; it relies on setCurrentPage and find keeping
    // page_ within the prepared pages.
    const QSizeF mm = prepared->pages[size_t(page_)].sizeMm;
    // The margin of 8 pixels lets a fitted page stay clear of the scroll bars.
    const QSize room = scroll_->viewport()->size() - QSize(8, 8);
    const double byWidth = room.width() / (mm.width() / 25.4);
    const double byHeight = room.height() / (mm.height() / 25.4);
    const int step = zoomBox_ ? zoomBox_->currentIndex() : WholePage;
    // An A4 page in a viewport of 876 x 700 gives 868 / 8.27 = 105 dpi by width and 692 / 11.69 =
    // 59 by height; whole page takes the smaller. The floor of 10 keeps a tiny viewport from
    // yielding zero or a negative resolution.
    return std::max(10.0, step == PageWidth ? byWidth : std::min(byWidth, byHeight));
}

void ReportPreview::setZoomIndex(int index)
{
    if (zoomBox_ && zoomBox_->currentIndex() != index) {
        zoomBox_->setCurrentIndex(index);  // comes back here through the signal
        return;
    }
    show_page();
}

void ReportPreview::show_page()
{
    const PreparedReport* prepared = report_.preparedReport();
    if (!prepared || prepared->pages.empty())
        return;
    const int step = zoomBox_ ? zoomBox_->currentIndex() : WholePage;
    // Entry 3 is 75 %, so 96 * 75 / 100 = 72 dpi. Entries 0 and 1 go to fitting_dpi.
    dpi_ = step >= 2 && step - 2 < int(std::size(kPercentSteps)) ? kScreenDpi * kPercentSteps[step - 2] / 100
                                                                  : fitting_dpi();
    const PreparedPage& page = prepared->pages[size_t(page_)];
    image_ = render_page(page, dpi_);
    if (!found_.isEmpty()) {
        QPainter painter(&image_);
        // Item rectangles are in report units, kUnitsPerMm to the millimetre, so this is pixels
        // per unit. The whole rectangle of a matching text is tinted, not just the matching words.
        const double scale = dpi_ / 25.4 / kUnitsPerMm;
        painter.scale(scale, scale);
        for (const PreparedItem& item : page.items)
            if (const auto* t = std::get_if<PreparedText>(&item); t && t->text.contains(found_, Qt::CaseInsensitive))
                painter.fillRect(t->rect, QColor(255, 230, 0, 110));
    }
    picture_->setPixmap(QPixmap::fromImage(image_));
    // The scroll area does not size its widget by default, so the label has to take the size of
    // the new image itself.
    picture_->resize(image_.size());
    // Otherwise setValue would call setCurrentPage through the signal and draw the page a second
    // time.
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(page_ + 1);
}

bool ReportPreview::find(const QString& text)
{
    const PreparedReport* prepared = report_.preparedReport();
    if (text.isEmpty() || !prepared || prepared->pages.empty())
        return false;
    const int count = pageCount();
    // Start on the current page unless it already shows this text's hits.
    const int start = found_.compare(text, Qt::CaseInsensitive) == 0 ? page_ + 1 : page_;
    // Repeating a search on index 2 of 5 pages visits 3, 4, 0, 1, 2: it wraps round and comes to
    // the current page last, so a text found only there is found again.
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        for (const QString& t : page_texts(prepared->pages[size_t(index)])) {
            if (t.contains(text, Qt::CaseInsensitive)) {
                // Set directly, because setCurrentPage would draw the page once more before found_
                // is known.
                page_ = index;
                found_ = text;
                status_->clear();
                show_page();
                return true;
            }
        }
    }
    status_->setText(report_text(ReportText::NotFound).arg(text));
    return false;
}

void ReportPreview::print()
{
    // A copy, so the choices made in the dialog apply to this print only; fields the dialog does
    // not cover keep the report's values.
    PrintOptions options = report_.printOptions();
    PrintChoice choice;
    choice.pageCount = report_.preparedPageCount();
    choice.printer = options.printer;
    choice.copies = options.copies;
    if (!dialog_host().printerDialog(choice))
        return;
    // Everything chosen is printed as chosen: the printer or the file, the
    // copies, the range and the order.
    options.printer = choice.printer;
    options.outputFileName = choice.outputFileName;
    options.copies = choice.copies;
    options.collate = choice.collate;
    options.fromPage = choice.fromPage;
    options.toPage = choice.toPage;
    options.lastPageFirst = choice.lastPageFirst;
    options.device = choice.device;
    if (!report_.Print(options))
        dialog_host().messageBox(report_.lastError(), windowTitle(), MB_OK | MB_ICONERROR);
}

void ReportPreview::export_pdf()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = report_text(ReportText::SavePdf);
    request.filter = report_text(ReportText::PdfFile) + QStringLiteral("|*.pdf");
    request.defaultExt = QStringLiteral("pdf");
    request.fileName = report_.pdfExport().fileName;
    request.overwritePrompt = true;
    if (!dialog_host().fileDialog(request))
        return;
    if (!report_.ExportPdf(request.fileName))
        dialog_host().messageBox(report_.lastError(), windowTitle(), MB_OK | MB_ICONERROR);
}

// The fitting zoom steps follow the size of the page area.
bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        const int step = zoomBox_ ? zoomBox_->currentIndex() : WholePage;
        // The percentage steps do not depend on the viewport, so resizing needs no new rendering
        // for them.
        if (step == WholePage || step == PageWidth)
            show_page();
    }
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: setCurrentPage(page_ + 1); return;
    case Qt::Key_PageUp: setCurrentPage(page_ - 1); return;
    // Home and End turn pages only with Ctrl; without it they break out to QDialog's own handling.
    case Qt::Key_Home: if (event->modifiers() & Qt::ControlModifier) { setCurrentPage(0); return; } break;
    case Qt::Key_End: if (event->modifiers() & Qt::ControlModifier) { setCurrentPage(pageCount() - 1); return; } break;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void show_preview(Report& report)
{
    // Lives on the stack, so showModal must not return before the dialog is finished with.
    ReportPreview preview(report);
    dialog_host().showModal(&preview);
}

}  // namespace report
