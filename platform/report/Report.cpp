#include "Report.h"

#include "ReportTexts.h"

#include "PreparedReport.h"
#include "ReportLayout.h"
#include "ReportOutput.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"
#include "ExceptionWording.h"
#include "SysUtils.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

#include <exception>

bool ReportPage::visible() const
{
    return page_ ? page_->visible : detachedVisible_;
}

void ReportPage::setVisible(bool visible)
{
    if (page_)
        page_->visible = visible;
    else
        detachedVisible_ = visible;
}

QString ReportPage::name() const
{
    return page_ ? page_->name : QString();
}

Report::Report() = default;
Report::~Report() = default;

bool Report::fail(const QString& message)
{
    lastError_ = message;
    return false;
}

bool Report::LoadFromFile(const QString& path)
{
    QString error;
    std::optional<report::ReportTemplate> loaded = report::load_report_template(path, error);
    if (!loaded)
        return fail(error);
    template_ = std::make_unique<report::ReportTemplate>(std::move(*loaded));
    pages_.assign(template_->pages.size(), ReportPage());
    for (size_t i = 0; i < pages_.size(); ++i)
        pages_[i].page_ = &template_->pages[i];
    prepared_.reset();
    warnings_.clear();
    setupWarnings_.clear();
    lastError_.clear();
    // The preview's buttons and zoom and the document's properties are
    // settings of the report being made: a report loaded anew starts from
    // the template's, not from those of the report made before it.
    previewOptions_ = PreviewOptions();
    pdfExport_ = PdfExportOptions();
    return true;
}

QString Report::fileName() const
{
    return template_ ? template_->fileName : QString();
}

int Report::pageCount() const
{
    return int(pages_.size());
}

ReportPage& Report::page(int index)
{
    if (index >= 0 && index < pageCount())
        return pages_[size_t(index)];
    // A template with fewer pages than the caller expects: the call has no
    // effect on the output, and the run says so.
    const QString message = report_text(ReportText::NoSuchPage).arg(index);
    if (!setupWarnings_.contains(message))
        setupWarnings_ << message;
    detachedPage_ = ReportPage();
    return detachedPage_;
}

UserDataSet& Report::dataSet(const QString& name)
{
    auto& slot = dataSets_[name.toLower()];
    if (!slot)
        slot = std::make_unique<UserDataSet>(name);
    return *slot;
}

UserDataSet* Report::findDataSet(const QString& name) const
{
    const auto it = dataSets_.find(name.toLower());
    return it == dataSets_.end() ? nullptr : it->second.get();
}

void Report::warn(const QString& message)
{
    if (!warnings_.contains(message))
        warnings_ << message;
}

std::optional<QString> Report::resolve(const QString& name)
{
    if (name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
        return QDate::currentDate().toString(FormatSettings().ShortDateFormat);
    if (name.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0)
        return QTime::currentTime().toString(QStringLiteral("HH:mm"));
    // Within one preparation the windows stand still; what an answer can
    // still depend on is the row each data set stands on.
    QString key = name;
    key += QChar(0x1F);
    for (const auto& [setName, set] : dataSets_) {
        const auto row = quint32(set->RecNo());
        key += QChar(ushort(row));
        key += QChar(ushort(row >> 16));
    }
    if (const auto known = answers_.constFind(key); known != answers_.cend())
        return *known;
    const QVariant value = provider_ ? provider_(name) : QVariant();
    std::optional<QString> answer;
    if (value.isValid())
        answer = value.toString();
    else
        warn(report_text(ReportText::UnknownVariable).arg(name));
    answers_.insert(key, answer);
    return answer;
}

namespace {

// What the reader is told when laying out stopped on an exception: the
// program's words where it has them, else what did not happen. The
// toolkit's own English (a conversion's "'' is not a valid floating point
// value", a statement's error) never reaches the message: a value that is
// no number is one the calculation did not write.
QString preparation_failure(const std::exception& e)
{
    const QString notPrepared = report_text(ReportText::NotPrepared);
    if (const QString words = exception_wording_of(e); !words.isEmpty())
        return notPrepared + QLatin1Char(' ') + words;
    if (dynamic_cast<const EConvertError*>(&e))
        return report_text(ReportText::ValueMissing);
    // A file the report needed: the message names it in the program's words.
    if (const auto* io = dynamic_cast<const EInOutError*>(&e))
        return notPrepared + QLatin1Char(' ') + io->message();
    return notPrepared;
}

}  // namespace

bool Report::PrepareReport()
{
    prepared_.reset();
    warnings_ = setupWarnings_;
    if (!template_)
        return fail(report_text(ReportText::NoTemplate));
    answers_.clear();
    struct ForgetAnswers {
        QHash<QString, std::optional<QString>>& answers;
        ~ForgetAnswers() { answers.clear(); }
    } forget{answers_};
    report::LayoutContext context;
    context.resolve = [this](const QString& name) { return resolve(name); };
    context.dataSet = [this](const QString& name) { return findDataSet(name); };
    context.warn = [this](const QString& message) { warn(message); };
    try {
        auto result = std::make_shared<report::PreparedReport>(report::lay_out_report(*template_, context));
        // The page total is known only after a first pass; a second pass
        // prints it. Another pass follows in the rare case the total's
        // width changed a line break and with it the page count.
        for (int pass = 0; pass < 3 && report::uses_total_pages(*template_)
                           && context.totalPages != int(result->pages.size());
             ++pass) {
            context.totalPages = int(result->pages.size());
            result = std::make_shared<report::PreparedReport>(report::lay_out_report(*template_, context));
        }
        if (result->pages.empty())
            return fail(report_text(ReportText::NoVisiblePage));
        prepared_ = std::move(result);
    } catch (const std::exception& e) {
        return fail(preparation_failure(e));
    } catch (...) {
        return fail(report_text(ReportText::NotPrepared));
    }
    lastError_.clear();
    return true;
}

int Report::preparedPageCount() const
{
    return prepared_ ? int(prepared_->pages.size()) : 0;
}

bool Report::ensure_prepared()
{
    return prepared_ || PrepareReport();
}

bool Report::ShowReport()
{
    if (!PrepareReport())
        return false;
    report::show_preview(*this);
    return true;
}

bool Report::ExportPdf()
{
    return ExportPdf(pdfExport_.fileName);
}

bool Report::ExportPdf(const QString& fileName)
{
    if (fileName.trimmed().isEmpty())
        return fail(report_text(ReportText::NoPdfFileName));
    if (!ensure_prepared())
        return false;
    QString error;
    const report::PdfInfo info{pdfExport_.title, pdfExport_.subject, pdfExport_.author, pdfExport_.creator};
    if (!report::write_pdf(*prepared_, fileName, info, error))
        return fail(error);
    return true;
}

bool Report::Print()
{
    return Print(printOptions_);
}

bool Report::Print(const PrintOptions& options)
{
    if (!ensure_prepared())
        return false;
    QString name = pdfExport_.title;
    if (name.isEmpty())
        name = QFileInfo(fileName()).completeBaseName();
    QString error;
    if (!report::print_report(*prepared_, options, name, error))
        return fail(error);
    return true;
}
