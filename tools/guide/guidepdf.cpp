// Build-time writer of the fire-protection guide documents BSLF_<code>.pdf,
// one per language the guide button offers. Each is the guide template
// (data/guide/BSLF.xml) filled from the text store in that language: the
// guide's name, the contents and, per chapter, its title and the chapter's
// page as the statics report prints it. Start-up copies them from Data/ to
// the user's update folder, where the guide button opens them.
//
//   guidepdf <text store folder> <guide page folder> <template> <output folder>
//
// Fails (exit status 1, a line on stderr) on a missing or malformed text
// list, a missing template or page picture, an empty text or an unknown
// variable, so that no guide is installed with a gap in it.
#include "BslfChapters.h"
#include "DrawingTexts.h"
#include "Report.h"
#include "ShellFiles.h"
#include "TextStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <cstdio>
#include <optional>

namespace {

// Named as the documents' author, as the manual's.
const char* const guide_author = "Zelmor";

constexpr int text_guide = 665;     // "Brandschutzleitfaden"
constexpr int text_chapter = 788;   // "Kapitel"
constexpr int text_contents = 789;  // "Inhalt"
constexpr int text_page = 1099;     // "Seite"
constexpr int text_about = 1396;    // what the fire case calculates and that the report adds the guide

// The guide's language code in its file name, and the text list it is
// written from; the pictures carry the same code.
struct GuideLanguage {
    const char* code;
    TextStore::List list;
};
const GuideLanguage guide_languages[] = {
    {"DE", TextStore::DE}, {"EN", TextStore::GB}, {"PL", TextStore::PL}, {"FR", TextStore::FR},
    {"CZ", TextStore::CZ}, {"HU", TextStore::HU}, {"ES", TextStore::SP},
};

struct Failure {
    QString message;
};

std::optional<TextStore::List> list_of_code(const QString& code)
{
    for (const GuideLanguage& l : guide_languages)
        if (code == QLatin1String(l.code))
            return l.list;
    return std::nullopt;
}

// "BSLF_DE.pdf" -> "DE"
QString code_of_file(const QString& file)
{
    return QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
}

class GuideTexts {
public:
    GuideTexts(const TextStore& store, TextStore::List list, QString code, QString pictures)
        : store_(store), list_(list), code_(std::move(code)), pictures_(std::move(pictures))
    {
    }

    QString text(int n) const
    {
        const QString t = store_.text(list_, n).trimmed();
        if (t.isEmpty())
            throw Failure{QStringLiteral("text %1 of list %2 is empty").arg(n).arg(TextStore::list_stem(list_))};
        return t;
    }

    // The template's variables; an unknown name fails the document.
    QString answer(const QString& name) const
    {
        const QString n = name.toLower();
        if (n == QLatin1String("leitfaden"))
            return text(text_guide);
        if (n == QLatin1String("kapitel"))
            return text(text_chapter);
        if (n == QLatin1String("inhalt"))
            return text(text_contents);
        if (n == QLatin1String("seite"))
            return text(text_page);
        if (n == QLatin1String("einleitung"))
            return text(text_about);
        if (n == QLatin1String("sprache"))
            return code_;
        if (n == QLatin1String("inhalt_kapitel") || n == QLatin1String("inhalt_seiten")) {
            QStringList lines;
            int page = 2;  // the cover is page 1, each chapter one page
            for (const BslfChapter& c : bslf_chapters())
                lines << (n == QLatin1String("inhalt_kapitel") ? bslf_chapter_label(c, text(c.titleText))
                                                                 : QString::number(page++));
            return lines.join(QLatin1Char('\n'));
        }
        for (const BslfChapter& c : bslf_chapters()) {
            const QString key = QStringLiteral("%1%2").arg(c.chapter).arg(c.page);
            if (n == QStringLiteral("titel_") + key)
                return text(c.titleText) + QLatin1String(c.suffix);
            if (n == QStringLiteral("bslf_") + key) {
                const QString file = pictures_ + QLatin1Char('/') + guide_page_file_name({"", c.chapter, c.page}, code_);
                if (!QFileInfo(file).isFile())
                    throw Failure{QStringLiteral("the guide page %1 is missing").arg(file)};
                return file;
            }
        }
        throw Failure{QStringLiteral("the template asks for [%1], which the guide does not know").arg(name)};
    }

private:
    const TextStore& store_;
    TextStore::List list_;
    QString code_;
    QString pictures_;
};

void write_guide(const TextStore& store, const QString& code, const QString& pictures, const QString& templ,
                 const QString& output)
{
    const std::optional<TextStore::List> list = list_of_code(code);
    if (!list)
        throw Failure{QStringLiteral("no text list for the guide language %1").arg(code)};
    const GuideTexts texts(store, *list, code, pictures);
    Report report;
    if (!report.LoadFromFile(templ))
        throw Failure{report.lastError()};
    std::optional<Failure> failed;
    report.setVariableProvider([&texts, &failed](const QString& name) -> QVariant {
        try {
            return texts.answer(name);
        } catch (const Failure& f) {
            if (!failed)
                failed = f;
            return QString();
        }
    });
    PdfExportOptions& pdf = report.pdfExport();
    pdf.title = texts.text(text_guide);
    pdf.subject = texts.text(text_guide) + QStringLiteral(" (") + code + QLatin1Char(')');
    pdf.author = QString::fromLatin1(guide_author);
    pdf.creator = QStringLiteral("Pontix");
    const bool written = report.PrepareReport() && !failed && report.warnings().isEmpty() && report.ExportPdf(output);
    if (!written) {
        QFile::remove(output);
        if (failed)
            throw *failed;
        throw Failure{report.warnings().isEmpty() ? report.lastError() : report.warnings().join(QLatin1Char('\n'))};
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Written where no desktop runs: the build machine.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: guidepdf <text store folder> <guide page folder> <template> <output folder>\n");
        return 2;
    }
    try {
        TextStore store;
        store.load(args.at(1));
        if (!QDir().mkpath(args.at(4)))
            throw Failure{QStringLiteral("cannot make the folder %1").arg(args.at(4))};
        for (const QString& file : guide_file_names())
            write_guide(store, code_of_file(file), args.at(2), args.at(3), args.at(4) + QLatin1Char('/') + file);
    } catch (const TextStoreError& e) {
        std::fprintf(stderr, "guidepdf: %s\n", qPrintable(e.message()));
        return 1;
    } catch (const Failure& f) {
        std::fprintf(stderr, "guidepdf: %s\n", qPrintable(f.message));
        return 1;
    }
    return 0;
}
