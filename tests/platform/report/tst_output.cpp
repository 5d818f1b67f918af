#include "Dialogs.h"
#include "PrinterCanvas.h"
#include "ReportOutput.h"
#include "ReportPreview.h"
#include "report_fixture.h"
#include "screenshot.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRandomGenerator>

using namespace report_test;

namespace {

const QString kSymbols = QStringLiteral("Prüfmaß ä ö ü Ä Ö Ü ß γ ° ≤ μ ² ³ Ø");

// Three pages: a cover with a banner picture, a table of rows and a
// footer with the page numbers.
QString write_sample(const QTemporaryDir& dir)
{
    QImage banner(300, 100, QImage::Format_RGB32);
    banner.fill(QColor(0, 80, 160));
    banner.save(dir.filePath("banner.png"));
    return write_template(dir, "pontix_test.xml",
        "<page margin-left='20' margin-top='15' margin-right='10' margin-bottom='15'>\n"
        "  <band height='60'>\n"
        "    <picture x='0' y='0' width='60' height='20' file='banner.png'/>\n"
        "    <text x='0' y='25' width='180' height='12' size='20' bold='true' align='center'>[titel]</text>\n"
        "    <text x='0' y='40' width='180' height='8' font='Arial' size='11'>[symbole]</text>\n"
        "    <rect x='0' y='50' width='180' height='8' fill='#e0e0e0'/>\n"
        "  </band>\n"
        "  <data-band dataset='Rows' height='60'>\n"
        "    <text x='0' y='0' width='90' height='8' frame='bottom'>Position [nr]</text>\n"
        "    <text x='90' y='0' width='90' height='8' align='right' italic='true' underline='true'>[wert]</text>\n"
        "    <line x1='0' y1='10' x2='180' y2='10' width='0.5' color='#c00000'/>\n"
        "  </data-band>\n"
        "  <page-footer height='10'>\n"
        "    <text x='0' y='2' width='180' height='6' size='9' align='right'>Seite [Page] von [TotalPages]</text>\n"
        "  </page-footer>\n"
        "</page>\n");
}

void setup(Report& r, const QTemporaryDir& dir)
{
    QVERIFY(r.LoadFromFile(write_sample(dir)));
    r.dataSet("Rows").setRangeEndCount(8);
    r.setVariableProvider([&r](const QString& name) -> QVariant {
        const int n = r.findDataSet("Rows")->RecNo();
        if (name == "titel") return QStringLiteral("Statische Berechnung Halle 3");
        if (name == "symbole") return kSymbols;
        if (name == "nr") return QString::number(n + 1);
        if (name == "wert") return QStringLiteral("Fz = %1,50 kN").arg(n * 10);
        return {};
    });
    r.pdfExport().title = QStringLiteral("Halle 3.stk.pdf");
    r.pdfExport().subject = QStringLiteral("Pontix Statik PDF export");
    r.pdfExport().author = QStringLiteral("Jörg Müller");
    r.pdfExport().creator = QStringLiteral("Qxr Befestigungstechnik GmbH");
}

QString collapse(QString s)
{
    return s.simplified();
}

// A drawing with fine detail, where the JPEG encoding shows.
QImage drawing(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QRandomGenerator random(seed);
    for (int i = 0; i < 300; ++i) {
        p.setPen(QPen(QColor::fromRgb(random.generate() | 0xFF000000u), 1 + random.bounded(4)));
        p.drawLine(random.bounded(width), random.bounded(height), random.bounded(width), random.bounded(height));
    }
    p.drawText(20, 40, QStringLiteral("Mmax = 12,5 kNm"));
    return image;
}

// The pictures of a PDF as the reader decodes them (pdfimages writes their
// pixels as PPM files), in page order, with the list of their properties
// (page, size, colour, bits, encoding) without object numbers.
struct PdfPictures {
    QStringList list;
    QList<QByteArray> pixels;
};

PdfPictures pdf_pictures(const QString& pdf, const QString& folder)
{
    PdfPictures out;
    for (const QString& line : run_tool("pdfimages", {"-list", pdf}).split('\n').mid(2)) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() > 8)
            out.list << f.mid(0, 9).join(' ');
    }
    QDir().mkpath(folder);
    run_tool("pdfimages", {pdf, folder + "/i"});
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile f(folder + '/' + name);
        if (f.open(QIODevice::ReadOnly))
            out.pixels << f.readAll();
    }
    return out;
}

// The prepared pages painted the PDF engine's own way, every picture handed
// to it as it is.
void write_plain_pdf(const report::PreparedReport& prepared, const QString& file)
{
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    for (size_t i = 0; i < prepared.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        report::paint_page_at(painter, prepared.pages[i], writer.resolution());
    }
}

}  // namespace

class TestReportOutput : public QObject {
    Q_OBJECT

private slots:
    void pdfKeepsTextsSymbolsAndProperties()
    {
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        const QString pdf = dir.filePath("Halle 3_stk.pdf");
        r.pdfExport().fileName = pdf;
        QVERIFY2(r.PrepareReport(), qPrintable(r.lastError()));
        QVERIFY2(r.ExportPdf(), qPrintable(r.lastError()));
        QCOMPARE(r.preparedPageCount(), 3);

        const QString text = pdf_text(pdf);
        QVERIFY2(collapse(text).contains(collapse(kSymbols)), qPrintable(text));
        QVERIFY(text.contains("Seite 2 von 3"));
        QVERIFY(text.contains("Fz = 70,50 kN"));
        QCOMPARE(pdf_info(pdf, "Pages"), QString("3"));
        QCOMPARE(pdf_info(pdf, "Title"), QString("Halle 3.stk.pdf"));
        QCOMPARE(pdf_info(pdf, "Subject"), QString("Pontix Statik PDF export"));
        QCOMPARE(pdf_info(pdf, "Author"), QString("Jörg Müller"));
        QCOMPARE(pdf_info(pdf, "Creator"), QString("Qxr Befestigungstechnik GmbH"));
        QVERIFY(pdf_info(pdf, "Page size").contains("595"));  // A4 in points

        // Every font is embedded, and Arial came out as Liberation Sans.
        const QString fonts = run_tool("pdffonts", {pdf});
        QVERIFY(fonts.contains("LiberationSans"));
        for (const QString& line : fonts.split('\n').mid(2, -1))
            if (!line.trimmed().isEmpty())
                QVERIFY2(line.contains(" yes "), qPrintable(line));

        // A person can look at the first page: PONTIX_SCREENSHOTS keeps it.
        const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOTS");
        if (!shots.isEmpty())
            run_tool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "2", pdf, shots + "/report_pdf"});
    }

    void pdfReplacesAnOldFileOnlyWhenComplete()
    {
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        const QString pdf = dir.filePath("alt.pdf");
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(!r.ExportPdf(dir.filePath("kein/ordner/x.pdf")));
        QVERIFY(r.lastError().contains("x.pdf"));
        QVERIFY(!r.ExportPdf(QString()));
        QVERIFY(r.ExportPdf(pdf));  // prepares by itself
        QVERIFY(QFile(pdf).size() > 1000);
    }

    void pagesKeepTheirOrientation()
    {
        QTemporaryDir dir;
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "mixed.xml",
            "<page><band height='10'><text width='50' height='8'>hoch</text></band></page>"
            "<page orientation='landscape'><band height='10'><text width='50' height='8'>quer</text></band></page>")));
        const QString pdf = dir.filePath("mixed.pdf");
        QVERIFY(r.ExportPdf(pdf));
        const QString sizes = run_tool("pdfinfo", {"-f", "1", "-l", "2", pdf});
        QVERIFY2(sizes.contains(QRegularExpression("Page +1 size: +595(\\.\\d+)? x 842")), qPrintable(sizes));
        QVERIFY2(sizes.contains(QRegularExpression("Page +2 size: +842(\\.\\d+)? x 595")), qPrintable(sizes));
    }

    void printsToFileWithCopies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }

    void printsToFileWithCopies()
    {
        QFETCH(int, copies);
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        PrintOptions& options = r.printOptions();
        options.outputFileName = dir.filePath("druck.pdf");
        options.copies = copies;
        QVERIFY2(r.PrepareReport() && r.Print(), qPrintable(r.lastError()));
        QCOMPARE(pdf_info(options.outputFileName, "Pages").toInt(), 3 * copies);
        const QString text = pdf_text(options.outputFileName);
        QCOMPARE(text.count("Seite 3 von 3"), copies);
    }

    void printerProblemsAreReported()
    {
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        QVERIFY(!r.Print(PrintOptions{"Kein Drucker dieses Namens", 1, {}}));
        QVERIFY2(r.lastError().contains("Kein Drucker dieses Namens"), qPrintable(r.lastError()));
        QVERIFY(!r.Print(PrintOptions{{}, 0, dir.filePath("x.pdf")}));
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
    }

    void previewShowsTheButtonsOfTheRun_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::newRow("all") << int(PreviewOptions::Print | PreviewOptions::Zoom | PreviewOptions::Find
                                    | PreviewOptions::Export);
        QTest::newRow("limits exceeded: no quick export")
            << int(PreviewOptions::Print | PreviewOptions::Zoom | PreviewOptions::Find);
        QTest::newRow("read-only") << 0;
    }

    void previewShowsTheButtonsOfTheRun()
    {
        QFETCH(int, buttons);
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        r.previewOptions().buttons = buttons;
        ScriptedDialogHost host;
        bool ran = false;
        host.onShowModal([&](QWidget* w) {
            ran = true;
            auto* preview = qobject_cast<QDialog*>(w);
            [&] {
                QVERIFY(preview && preview->isVisible());
                QCOMPARE(w->findChild<QPushButton*>("PrintButton") != nullptr, bool(buttons & PreviewOptions::Print));
                QCOMPARE(w->findChild<QPushButton*>("ExportButton") != nullptr, bool(buttons & PreviewOptions::Export));
                QCOMPARE(w->findChild<QComboBox*>("ZoomBox") != nullptr, bool(buttons & PreviewOptions::Zoom));
                QCOMPARE(w->findChild<QLineEdit*>("FindEdit") != nullptr, bool(buttons & PreviewOptions::Find));
                QVERIFY(w->findChild<QPushButton*>("NextPageButton"));
                pontix_test::save_screenshot(w, QStringLiteral("report_preview_%1").arg(buttons));
            }();
            return int(mrClose);
        });
        QVERIFY(r.ShowReport());
        QVERIFY(ran);
        QVERIFY(host.unexpected().isEmpty());
    }

    void previewNavigatesFindsPrintsAndExports()
    {
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        const QString printed = dir.filePath("aus_vorschau.pdf");
        const QString exported = dir.filePath("export.pdf");
        ScriptedDialogHost host;
        PrintChoice toFile;
        toFile.outputFileName = printed;
        toFile.copies = 2;
        host.answerPrint(toFile);
        host.answerFile(exported);
        host.onShowModal([&](QWidget* w) {
            auto* preview = dynamic_cast<report::ReportPreview*>(w);
            [&] {
                QVERIFY(preview);
                QCOMPARE(preview->pageCount(), 3);
                QCOMPARE(preview->currentPage(), 0);
                w->findChild<QPushButton*>("NextPageButton")->click();
                QCOMPARE(preview->currentPage(), 1);
                w->findChild<QPushButton*>("LastPageButton")->click();
                w->findChild<QPushButton*>("NextPageButton")->click();
                QCOMPARE(preview->currentPage(), 2);

                // Rows 1-3 are on page 1, 4-7 on page 2, row 8 ("70,50") on page 3.
                QVERIFY(preview->find("70,50 KN"));
                QCOMPARE(preview->currentPage(), 2);
                QVERIFY(preview->find("position 5"));
                QCOMPARE(preview->currentPage(), 1);
                QVERIFY(!preview->find("gibt es nicht"));
                QCOMPARE(preview->currentPage(), 1);

                // Page width is wider than the whole page in a portrait window.
                preview->setZoomIndex(0);
                const double whole = preview->pageDpi();
                preview->setZoomIndex(1);
                QVERIFY(preview->pageDpi() > whole);
                preview->setZoomIndex(4);  // 100 %
                QCOMPARE(preview->pageDpi(), 96.0);
                QCOMPARE(preview->pageImage().width(), qRound(210 / 25.4 * 96));

                w->findChild<QPushButton*>("PrintButton")->click();
                w->findChild<QPushButton*>("ExportButton")->click();
            }();
            return int(mrClose);
        });
        QVERIFY(r.ShowReport());
        QVERIFY(host.unexpected().isEmpty());
        QVERIFY(host.allAnswersUsed());
        QCOMPARE(host.printRequests().at(0).pageCount, 3);
        QCOMPARE(pdf_info(printed, "Pages"), QString("6"));
        QCOMPARE(pdf_info(exported, "Subject"), QString("Pontix Statik PDF export"));
        QCOMPARE(host.fileRequests().at(0).kind, FileDialogRequest::Save);
    }

    void pagesGoInTheChosenOrder_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("range");   // from, to
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("every page") << 3 << QList<int>{0, 0} << false << 1 << true << QList<int>{0, 1, 2};
        QTest::newRow("a range") << 5 << QList<int>{2, 4} << false << 1 << true << QList<int>{1, 2, 3};
        QTest::newRow("from a page on") << 4 << QList<int>{3, 0} << false << 1 << true << QList<int>{2, 3};
        QTest::newRow("range beyond the end") << 3 << QList<int>{2, 9} << false << 1 << true << QList<int>{1, 2};
        QTest::newRow("range after the end") << 3 << QList<int>{4, 5} << false << 2 << true << QList<int>{};
        QTest::newRow("last first") << 3 << QList<int>{0, 0} << true << 1 << true << QList<int>{2, 1, 0};
        QTest::newRow("collated copies") << 2 << QList<int>{0, 0} << false << 3 << true << QList<int>{0, 1, 0, 1, 0, 1};
        QTest::newRow("uncollated copies") << 2 << QList<int>{0, 0} << false << 3 << false << QList<int>{0, 0, 0, 1, 1, 1};
        QTest::newRow("all at once") << 5 << QList<int>{2, 3} << true << 2 << false << QList<int>{2, 2, 1, 1};
    }

    void pagesGoInTheChosenOrder()
    {
        QFETCH(int, pages);
        QFETCH(QList<int>, range);
        QFETCH(bool, lastFirst);
        QFETCH(int, rounds);
        QFETCH(bool, collate);
        QFETCH(QList<int>, order);
        const std::vector<int> got = report::printed_pages(pages, range[0], range[1], lastFirst, rounds, collate);
        QCOMPARE(QList<int>(got.begin(), got.end()), order);
    }

    // From the preview, everything the print dialog offers is printed as
    // chosen: the file, the range, the order and the copies page by page.
    void previewPrintsWhatTheDialogChose()
    {
        QTemporaryDir dir;
        Report r;
        setup(r, dir);
        r.printOptions().printer = "Kein Drucker dieses Namens";  // the file wins
        ScriptedDialogHost host;
        PrintChoice c;
        c.outputFileName = dir.filePath("auswahl.pdf");
        c.fromPage = 2;
        c.toPage = 3;
        c.lastPageFirst = true;
        c.copies = 2;
        c.collate = false;
        host.answerPrint(c);
        host.onShowModal([](QWidget* w) {
            w->findChild<QPushButton*>("PrintButton")->click();
            return int(mrClose);
        });
        QVERIFY(r.ShowReport());
        QVERIFY(host.allAnswersUsed());
        QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().front().text));
        QCOMPARE(pdf_info(c.outputFileName, "Pages"), QString("4"));
        const QStringList footers = {"Seite 3 von 3", "Seite 3 von 3", "Seite 2 von 3", "Seite 2 von 3"};
        for (int page = 1; page <= 4; ++page) {
            const QString text = run_tool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), c.outputFileName, "-"});
            QVERIFY2(text.contains(footers[page - 1]), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
        }
    }

    // Pages the program draws itself, in device pixels on A4.
    void largePicturesAreThoseTheEngineWrites_data()
    {
        QTest::addColumn<QStringList>("pictures");
        // File names and sizes (width x height) of the pictures, in order on the pages.
        QTest::newRow("one drawing, shown twice") << QStringList{"a.png:900x700", "a.png:900x700"};
        QTest::newRow("two drawings and a banner") << QStringList{"a.png:900x700", "b.png:640x1000", "s.png:120x40"};
        QTest::newRow("beside a picture one pixel wide") << QStringList{"a.png:900x700", "strich.png:1x300"};
        QTest::newRow("only small pictures") << QStringList{"s.png:120x40"};
    }

    // Large pictures are encoded once and put into the file afterwards: the
    // pictures a reader decodes are those the PDF engine writes itself, pixel
    // for pixel, in the first export of a picture and in the next ones.
    void largePicturesAreThoseTheEngineWrites()
    {
        QFETCH(QStringList, pictures);
        QTemporaryDir dir;
        QString body = "<page>\n  <band height='250'>\n";
        int y = 0;
        quint32 seed = 1;
        for (const QString& p : pictures) {
            const QString file = p.section(':', 0, 0);
            const QStringList size = p.section(':', 1).split('x');
            if (!QFile::exists(dir.filePath(file)))
                QVERIFY(drawing(size[0].toInt(), size[1].toInt(), seed++).save(dir.filePath(file)));
            body += QStringLiteral("    <picture x='0' y='%1' width='80' height='55' file='%2'/>\n").arg(y).arg(file);
            y += 60;
        }
        body += "    <text x='100' y='0' width='80' height='8'>Bild [nr]</text>\n  </band>\n</page>\n";
        Report r;
        QVERIFY(r.LoadFromFile(write_template(dir, "bilder.xml", body)));
        r.setVariableProvider([](const QString& name) -> QVariant {
            return name == "nr" ? QVariant(QStringLiteral("1")) : QVariant();
        });
        QVERIFY2(r.PrepareReport(), qPrintable(r.lastError()));
        write_plain_pdf(*r.preparedReport(), dir.filePath("engine.pdf"));
        const PdfPictures expected = pdf_pictures(dir.filePath("engine.pdf"), dir.filePath("engine"));
        QCOMPARE(expected.pixels.size(), expected.list.size());
        QVERIFY(!expected.list.isEmpty());
        for (const char* round : {"first", "again"}) {
            const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(round));
            QVERIFY2(r.ExportPdf(pdf), qPrintable(r.lastError()));
            const PdfPictures written = pdf_pictures(pdf, dir.filePath(round));
            QCOMPARE(written.list, expected.list);
            QCOMPARE(written.pixels.size(), expected.pixels.size());
            for (int i = 0; i < expected.pixels.size(); ++i)
                QVERIFY2(written.pixels[i] == expected.pixels[i], qPrintable(QStringLiteral("%1 picture %2").arg(round).arg(i)));
            QVERIFY(pdf_text(pdf).contains("Bild 1"));
        }
    }

    void printerCanvasDrawsPagesItself()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("etc.pdf");
        PrinterCanvas printer;
        QVERIFY(printer.BeginDoc({{}, 1, pdf, "Abkürzungsverzeichnis", false}));
        QVERIFY(!printer.BeginDoc({{}, 1, pdf, "zweimal", false}));
        const double px = printer.PageWidth() / 210.0;
        const double py = printer.PageHeight() / 297.0;
        QVERIFY(qAbs(px - printer.pixelsPerMmX()) < 0.05 * px);
        QVERIFY(qAbs(py - printer.pixelsPerMmY()) < 0.05 * py);
        QPainter& p = printer.painter();
        for (int page = 1; page <= 2; ++page) {
            if (page > 1)
                QVERIFY(printer.NewPage());
            p.setFont(PrinterCanvas::font_for_height("Arial", printer.mmY(10), true));
            p.drawText(printer.mmX(20), printer.mmY(23), QStringLiteral("Abkürzungsverzeichnis  etc"));
            p.setFont(PrinterCanvas::font_for_height("Arial", printer.mmY(4)));
            p.drawText(printer.mmX(20), printer.mmY(52), QStringLiteral("γfi  Teilsicherheitsbeiwert  Seite %1/2").arg(page));
            p.setPen(QPen(Qt::black, printer.mmY(1)));
            p.drawLine(printer.mmX(20), printer.mmY(34), printer.mmX(145), printer.mmY(34));
        }
        QVERIFY(printer.EndDoc());
        QVERIFY(!printer.Printing());
        QCOMPARE(pdf_info(pdf, "Pages"), QString("2"));
        const QString text = pdf_text(pdf);
        QVERIFY2(text.contains("Seite 2/2") && text.contains("γfi"), qPrintable(text));

        PrinterCanvas missing;
        QVERIFY(!missing.BeginDoc({"Kein Drucker dieses Namens", 1, {}, {}, false}));
        QVERIFY(missing.lastError().contains("Kein Drucker dieses Namens"));
    }
};

PONTIX_TEST_MAIN(TestReportOutput)
#include "tst_output.moc"
