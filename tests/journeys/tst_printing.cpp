// Printing as a user prints, on a print system of the test's own (a print
// server with one PDF printer, the system's default): the statics report
// of a sample and an L-bend report are printed from the print dialog, and
// each printed job has the pages and the text of the PDF the program
// exports of the same construction. From the preview, the toolkit's print
// dialog prints into a file of the user's choosing, only the pages asked
// for. The desktop shows the exported PDF; a desktop without a PDF viewer
// gets one message.
#include "Journey.h"
#include "print_system.h"

#include "TextLookup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

const QString kPrinter = QStringLiteral("Pontix_PDF");

QString tool_output(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int page_count(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("\\nPages:\\s+(\\d+)")).match(QLatin1Char('\n') + tool_output(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The words of pages first to last (0 and 0: every page), as pdftotext reads them.
QStringList words(const QString& pdf, int first = 0, int last = 0)
{
    QStringList args;
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << pdf << QStringLiteral("-");
    return tool_output(QStringLiteral("pdftotext"), args).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Where two word lists part, for the message.
QString first_difference(const QStringList& a, const QStringList& b)
{
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return QStringLiteral("word %1: \"%2\" against \"%3\" (after \"%4\")")
                .arg(i).arg(a[i], b[i], a.mid(std::max(0, i - 8), 8).join(QLatin1Char(' ')));
    return QStringLiteral("%1 words against %2").arg(a.size()).arg(b.size());
}

// How far the printed pages stand from the exported ones: per page the mean
// difference of grey between page i of the printout and page i + offset of
// the export, drawn at 30 dpi (0 the same, 255 black against white); empty
// when the pages differ in number or size.
// With an offset, page i of the printout is held against page i + offset
// of the export (the pages without a partner left out).
QList<double> page_differences(const QString& printed, const QString& exported, const QString& scratch, int offset)
{
    QDir().mkpath(scratch);
    const QString a = scratch + QStringLiteral("/printed"), b = scratch + QStringLiteral("/exported");
    tool_output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-gray"), printed, a});
    tool_output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-gray"), exported, b});
    const QStringList pa = QDir(scratch).entryList({QStringLiteral("printed*.pgm")}, QDir::Files, QDir::Name);
    const QStringList pb = QDir(scratch).entryList({QStringLiteral("exported*.pgm")}, QDir::Files, QDir::Name);
    QList<double> differences;
    if (pa.isEmpty() || pa.size() != pb.size())
        return differences;
    for (int i = 0; i + offset < pa.size(); ++i) {
        const QImage x(scratch + QLatin1Char('/') + pa[i]), y(scratch + QLatin1Char('/') + pb[i + offset]);
        if (x.isNull() || std::abs(x.width() - y.width()) > 1 || std::abs(x.height() - y.height()) > 1)
            return {};
        double sum = 0;
        const int w = std::min(x.width(), y.width()), h = std::min(x.height(), y.height());
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                sum += std::abs(qGray(x.pixel(c, r)) - qGray(y.pixel(c, r)));
        differences << sum / (double(w) * h);
    }
    QDir(scratch).removeRecursively();
    return differences;
}

// The printed job against the export: the document the print system was
// handed reads as the export, word for word, and the pages the PDF printer
// printed have the export's number and look.
QString printed_against_exported(const QString& job, const QString& printed, const QString& exported, const QString& scratch)
{
    const QStringList jobWords = words(job), exportedWords = words(exported);
    if (jobWords != exportedWords)
        return QStringLiteral("the job's text differs from the export: %1").arg(first_difference(jobWords, exportedWords));
    if (page_count(job) != page_count(exported) || page_count(printed) != page_count(exported))
        return QStringLiteral("the job has %1 pages, the printout %2, the export %3")
            .arg(page_count(job)).arg(page_count(printed)).arg(page_count(exported));
    // Drawn again by the PDF printer's interpreter the pages are not the
    // same to the pixel, but each stands close to its own exported page
    // and at least twice as far from the next one.
    const QList<double> same = page_differences(printed, exported, scratch, 0);
    const QList<double> next = page_differences(printed, exported, scratch, 1);
    if (same.size() != page_count(exported))
        return QStringLiteral("the printed pages differ in size from the exported ones");
    for (int i = 0; i < same.size(); ++i) {
        if (same[i] > 4)
            return QStringLiteral("printed page %1 looks unlike the exported one (mean grey difference %2)").arg(i + 1).arg(same[i]);
        if (i < next.size() && !(2 * same[i] < next[i]))
            return QStringLiteral("printed page %1 stands %2 from its exported page, %3 from the next").arg(i + 1).arg(same[i]).arg(next[i]);
    }
    return {};
}


// The print dialog of the program in print mode: the list offers the
// system's printers, of which the test's own is the only one; chosen, and
// "weiter".
void print_with_the_test_printer(journey::Journey& j)
{
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
        auto* list = dynamic_cast<TComboBox*>(j.usable(QStringLiteral("ComboBox1"), w));
        j.check(list != nullptr, QStringLiteral("the print dialog has no printer list"));
        QStringList offered;
        for (int i = 0; i < list->items().Count(); ++i)
            offered << list->items().Strings(i);
        j.check(offered == QStringList{kPrinter}, QStringLiteral("the printer list offers %1").arg(offered.join(QStringLiteral(", "))));
        j.pick(QStringLiteral("ComboBox1"), kPrinter, w);
        j.shot(QStringLiteral("print_dialog"), w);
        j.click(QStringLiteral("Button4"), w);
    });
}

}

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    /// The statics report and an L-bend report printed on the system's
    /// printer are the exported PDFs; the preview prints pages into a file.
    void printed_as_exported()
    {
        if (!journey::in_program_folder()) {
            const QString why = pontix_test::PrintSystem::unavailable();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            pontix_test::PrintSystem print;
            QVERIFY2(print.start(), qPrintable(print.error()));
            print.use();
            QVERIFY2(print.addPdfPrinter(kPrinter, true), qPrintable(print.error()));
            qputenv("PONTIX_JOURNEY_PRINTED", QFile::encodeName(print.outputFolder()));
            qputenv("PONTIX_JOURNEY_SPOOL", QFile::encodeName(print.spoolFolder()));
            journey::Installation inst;
            QVERIFY2(inst.run(QStringLiteral("printing"), QStringLiteral("all")), qPrintable(print.log()));
            return;  // the print system stops here
        }
        const QString printedFolder = qEnvironmentVariable("PONTIX_JOURNEY_PRINTED");
        const QString server = qEnvironmentVariable("CUPS_SERVER");
        const QString spool = qEnvironmentVariable("PONTIX_JOURNEY_SPOOL");
        journey::Journey j(QStringLiteral("printing"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();

            j.step(QStringLiteral("open and calculate the sample KH03"));
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();

            j.step(QStringLiteral("export the statics PDF on a desktop without a PDF viewer"));
            const QString exported = work + QStringLiteral("/KH03.pdf");
            journey::desktop_opens_nothing();
            QString said;
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
            j.answer_message(QMessageBox::Yes);   // the sample is saved as the user's own first
            j.answer_file(work + QStringLiteral("/KH03.st2"));
            j.answer_file(exported);
            j.answer_message(QMessageBox::Ok, &said);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the PDF"));
            j.check_answered();
            journey::desktop_opens_nothing(false);
            j.check(QFileInfo(exported).size() > 0, QStringLiteral("no PDF was written"));
            j.check(journey::opened_on_desktop() == QStringList{exported},
                    QStringLiteral("handed to the desktop: %1").arg(journey::opened_on_desktop().join(QStringLiteral(", "))));
            j.check(said.contains(QFileInfo(exported).fileName()), QStringLiteral("the program said \"%1\"").arg(said));
            // The save question, then the one message.
            j.check(j.messages().size() == 2, QStringLiteral("the export said %1").arg(j.messages().join(QStringLiteral("; "))));

            j.step(QStringLiteral("print the statics report"));
            print_with_the_test_printer(j);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Drucken")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the print dialog"));
            j.check_answered();
            QStringList printed = pontix_test::PrintSystem::printed_in(printedFolder, server, 1);
            QStringList jobs = pontix_test::PrintSystem::jobs_in(spool);
            j.check(printed.size() == 1 && jobs.size() == 1, QStringLiteral("%1 jobs printed").arg(printed.size()));
            j.check(page_count(exported) > 1, QStringLiteral("the statics PDF has %1 pages").arg(page_count(exported)));
            const QString statics = printed_against_exported(jobs[0], printed[0], exported, work + QStringLiteral("/pages"));
            j.check(statics.isEmpty(), QStringLiteral("the statics report: %1").arg(statics));

            j.step(QStringLiteral("print pages 2 to 3 of the preview into a file"));
            const QString fromPreview = work + QStringLiteral("/aus der Vorschau.pdf");
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
            j.answer_window(QStringLiteral("ReportPreview"), [&j, fromPreview](QWidget* preview) {
                j.answer_dialog(QStringLiteral("the print dialog"), [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; },
                                [&j, fromPreview](QWidget* w) {
                    auto* printers = w->findChild<QComboBox*>(QStringLiteral("printers"));
                    j.check(printers && printers->isVisible(), QStringLiteral("the print dialog shows no printer list"));
                    // The test's printer, then the file as the last entry.
                    j.check(printers->itemText(0) == kPrinter && printers->count() == 3,
                            QStringLiteral("the print dialog lists %1 entries, first %2").arg(printers->count()).arg(printers->itemText(0)));
                    // Chosen from the keyboard: the list in focus, then its last entry.
                    printers->setFocus();
                    journey::key_click(printers, Qt::Key_End);
                    journey::Journey::settle();
                    j.shot(QStringLiteral("print_to_file_chosen"), w);
                    auto* name = w->findChild<QLineEdit*>(QStringLiteral("filename"));
                    j.check(name && name->isVisible() && name->isEnabled(), QStringLiteral("the file name cannot be typed"));
                    journey::mouse_click(name, Qt::LeftButton);
                    name->selectAll();
                    journey::key_clicks(name, fromPreview);
                    // The options fold out from the button beside "Print".
                    auto* buttons = w->findChild<QDialogButtonBox*>();
                    auto* range = w->findChild<QRadioButton*>(QStringLiteral("printRange"));
                    if (range && !range->isVisible() && buttons)
                        for (QAbstractButton* b : buttons->buttons())
                            if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole)
                                journey::mouse_click(b, Qt::LeftButton);
                    journey::Journey::settle();
                    j.check(range && range->isVisible() && range->isEnabled(), QStringLiteral("the print dialog offers no page range"));
                    journey::mouse_click(range, Qt::LeftButton);
                    for (const auto& [field, value] : {std::pair{"from", "2"}, std::pair{"to", "3"}}) {
                        auto* spin = w->findChild<QSpinBox*>(QLatin1String(field));
                        j.check(spin && spin->isVisible() && spin->isEnabled(), QStringLiteral("no page field %1").arg(QLatin1String(field)));
                        QLineEdit* edit = spin->findChild<QLineEdit*>();
                        journey::mouse_click(edit, Qt::LeftButton);
                        edit->selectAll();
                        journey::key_clicks(edit, QLatin1String(value));
                        journey::key_click(edit, Qt::Key_Tab);
                    }
                    j.shot(QStringLiteral("toolkit_print_dialog"), w);
                    j.check(buttons && buttons->button(QDialogButtonBox::Ok), QStringLiteral("the print dialog has no print button"));
                    journey::mouse_click(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                });
                j.shot(QStringLiteral("preview"), preview);
                j.click(QStringLiteral("PrintButton"), preview);
                j.click(QStringLiteral("CloseButton"), preview);
            });
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Vorschau")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the preview"), 60000);
            j.check_answered();
            j.check(page_count(fromPreview) == 2, QStringLiteral("the file from the preview has %1 pages").arg(page_count(fromPreview)));
            const QStringList rangeWords = words(fromPreview);
            const QStringList exportedRange = words(exported, 2, 3);
            j.check(rangeWords == exportedRange, QStringLiteral("pages 2 to 3 differ: %1").arg(first_difference(rangeWords, exportedRange)));
            j.check(pontix_test::PrintSystem::printed_in(printedFolder, server, 1, 0).size() == 1,
                    QStringLiteral("the printer printed what went into the file"));

            j.step(QStringLiteral("the L-bend sample: export and print its report"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton47")), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* lbend = j.find(QStringLiteral("LBogen"));
            j.check(lbend && lbend->isVisible(), QStringLiteral("the L-bend window did not open"));
            const QString lbendExported = work + QStringLiteral("/L-Bogen.pdf");
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
            j.answer_file(lbendExported);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending() && journey::opened_on_desktop().contains(lbendExported); },
                       QStringLiteral("the L-bend PDF"));
            j.check_answered();
            print_with_the_test_printer(j);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Drucken")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the print dialog"));
            j.check_answered();
            printed = pontix_test::PrintSystem::printed_in(printedFolder, server, 2);
            jobs = pontix_test::PrintSystem::jobs_in(spool);
            j.check(printed.size() == 2 && jobs.size() == 2, QStringLiteral("%1 jobs printed").arg(printed.size()));
            const QString lbendPrint = printed_against_exported(jobs[1], printed[1], lbendExported, work + QStringLiteral("/pages"));
            j.check(lbendPrint.isEmpty(), QStringLiteral("the L-bend report: %1").arg(lbendPrint));
            j.check(j.messages().size() == 2, QStringLiteral("the program said %1").arg(j.messages().join(QStringLiteral("; "))));
        });
    }
};

PONTIX_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
