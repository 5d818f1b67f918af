/*
 * Tests the template reader from the bottom up: splitting a text into literal and variable pieces,
 * loading an XML template into pages, bands and objects, and the Report class that loads, prepares
 * and exports. Templates are written into a temporary folder by write_template, whose returned
 * path goes straight to the loader. The wording of errors is shared state set through
 * set_report_texts. Apart from the one test that sets it, the tests look for raw keys such as
 * template-damaged, so that test must put the empty setting back.
 */
#include "report_fixture.h"
#include "ReportTemplate.h"
#include "ReportTexts.h"
#include "testmain.h"

using namespace report_test;

// Qt Test runs the private slots as tests, and a slot with a matching _data slot once per row. A
// failing QVERIFY or QCOMPARE returns from the slot at once, so anything that must be undone has
// to come before the checks.
class TestReportTemplate : public QObject {
    Q_OBJECT

private slots:
    // Only a non-empty name closed on the same line counts as a variable. Everything else stays
    // literal and joins the text around it: "[] und [x]" gives the two pieces "[] und " and x, not
    // three.
    void splitsVariables_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");  // variables written as "$name"
        QTest::newRow("plain") << "Statik" << QStringList{"Statik"};
        QTest::newRow("two") << "Seite [Page] von [TotalPages]" << QStringList{"Seite ", "$Page", " von ", "$TotalPages"};
        QTest::newRow("adjacent") << "[a][b]" << QStringList{"$a", "$b"};
        QTest::newRow("unclosed") << "x [a" << QStringList{"x [a"};
        QTest::newRow("empty brackets") << "[] und [x]" << QStringList{"[] und ", "$x"};
        QTest::newRow("broken by line end") << "[a\nb] [c]" << QStringList{"[a\nb] ", "$c"};
        QTest::newRow("blanks in name") << "[PL Bez 01]" << QStringList{"$PL Bez 01"};
    }

    // The "$" put before variables lets one string list show both the text and the kind of each
    // piece; without it a literal "a" and the variable [a] would compare equal.
    void splitsVariables()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QStringList got;
        for (const report::TextPiece& p : report::parse_template_text(text))
            got << (p.variable ? QStringLiteral("$") + p.text : p.text);
        QCOMPARE(got, pieces);
    }

    // One template covers the attributes of pages, bands and objects. The second, bare page shows
    // the defaults, such as being visible when nothing is said.
    void readsPagesAndAttributes()
    {
        QTemporaryDir dir;
        const QString path = write_template(dir, "t.xml", 
            "<page name='Deckblatt' orientation='landscape' margin-left='20' visible='false'>\n"
            "  <page-header height='12'><text x='0' y='0' width='50' height='5' font='Arial' size='12' bold='true'\n"
            "      align='right' valign='center' frame='left bottom' fill='#ffee00'>Kopf</text></page-header>\n"
            "  <band height='20' split='true'><rect x='1' y='2' width='3' height='4'/><line x1='0' y1='0' x2='10' y2='0' width='0.5'/></band>\n"
            "  <data-band dataset='UserPage2_1' height='5'>\n"
            "    <header height='6' repeat='true'><text width='20' height='5'>Kopf</text></header>\n"
            "    <picture x='0' y='0' width='10' height='5' file='[bild01]' keep-aspect='false'/>\n"
            "    <footer height='4'/>\n"
            "  </data-band>\n"
            "</page>\n"
            "<page/>\n");;
        QString error;
        const auto t = report::load_report_template(path, error);
        // Must come before any use of t, because a failed load leaves nothing to dereference; the
        // loader's error is then the test's message.
        QVERIFY2(t, qPrintable(error));
        QCOMPARE(t->pages.size(), size_t(2));
        const report::PageTemplate& p = t->pages[0];
        QCOMPARE(p.name, QString("Deckblatt"));
        // Landscape puts the long side across: 297 wide and 210 high.
        QCOMPARE(p.widthMm, 297.0);
        QCOMPARE(p.heightMm, 210.0);
        QCOMPARE(p.marginLeft, 20.0);
        QVERIFY(!p.visible);
        QVERIFY(t->pages[1].visible);
        const auto& head = std::get<report::TextObject>(p.header->objects.at(0));
        QCOMPARE(head.style.hAlign, report::HAlign::Right);
        QCOMPARE(head.style.vAlign, report::VAlign::Center);
        QVERIFY(head.style.bold);
        // Only the sides named in frame='left bottom' are set, so top has to stay off.
        QVERIFY(head.frame.left && head.frame.bottom && !head.frame.top);
        QCOMPARE(head.fill, QColor("#ffee00"));
        // The page header is kept apart in p.header, so the flow holds just the band and the data
        // band, in file order. std::get throws if an entry is of another kind.
        QCOMPARE(p.flow.size(), size_t(2));
        QVERIFY(std::get<report::Band>(p.flow[0]).split);
        const auto& data = std::get<report::DataBand>(p.flow[1]);
        QCOMPARE(data.dataSet, QString("UserPage2_1"));
        QVERIFY(data.header && data.repeatHeader && data.footer);
        // Header and footer of the data band are stored beside its body, which is why the picture
        // is object 0 although the header comes first in the XML.
        const auto& pic = std::get<report::PictureObject>(data.body.objects.at(0));
        QVERIFY(!pic.keepAspect);
        // The file says [bild01] and the question is BILD01: variable names match without regard
        // to case.
        QVERIFY(report::uses_variable(pic.file, "BILD01"));
    }

    // Each row pairs a faulty body with a fragment the error must contain, mostly the offending
    // name or value, so that the user can find the place.
    void rejectsBrokenTemplates_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("not xml") << "<page><band></page>" << "line ";
        QTest::newRow("unknown element") << "<page><table/></page>" << "unknown-element table";
        QTest::newRow("unknown attribute") << "<page><band hieght='3'/></page>" << "hieght";
        // Template numbers take a decimal point, as in width='0.5' above; a decimal comma is an
        // error and is not read as 3 or 35.
        QTest::newRow("bad number") << "<page><band height=\"3,5\"/></page>" << "3,5";
        QTest::newRow("bad colour") << "<page><band><text color=\"bluish\">x</text></band></page>" << "bluish";
        QTest::newRow("no pages") << "" << "no-pages";
        QTest::newRow("data band without set") << "<page><data-band height=\"5\"/></page>" << "data-band-without-set";
        // The margins add up to 200 + 100 = 300 mm, more than even the 297 mm long side, so no
        // room is left for content.
        QTest::newRow("margins eat the page") << "<page margin-top=\"200\" margin-bottom=\"100\"/>" << "margins-fill-page";
    }

    void rejectsBrokenTemplates()
    {
        QFETCH(QString, body);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!report::load_report_template(write_template(dir, "bad.xml", body), error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY2(error.contains("bad.xml"), qPrintable(error));
    }

    // A failed load must not leave the report half replaced: the caller shows
    // the error and the previous template stays as it was.
    void failedLoadKeepsPreviousTemplate()
    {
        QTemporaryDir dir;
        const QString good = write_template(dir, "good.xml", "<page/><page/>");
        const QString broken = write_template(dir, "broken.xml", "<page><band>");
        Report r;
        QVERIFY(r.LoadFromFile(good));
        // Changes a setting away from the template's, so that the checks below can tell an
        // untouched report from one that was quietly loaded again.
        r.page(1).setVisible(false);

        QVERIFY(!r.LoadFromFile(dir.filePath("pontix_mf.xml")));
        QVERIFY2(r.lastError().contains("pontix_mf.xml") && r.lastError().contains("template-not-found"),
                 qPrintable(r.lastError()));
        QVERIFY(!r.LoadFromFile(broken));
        QVERIFY(r.lastError().contains("template-damaged"));

        QCOMPARE(r.fileName(), QFileInfo(good).absoluteFilePath());
        QCOMPARE(r.pageCount(), 2);
        QVERIFY(!r.page(1).visible());
        QVERIFY(r.PrepareReport());
        // Two pages less the hidden one leaves one prepared page, so the kept template still works
        // and still has the changed setting.
        QCOMPARE(r.preparedPageCount(), 1);

        // Loading anew starts from the template's own page settings.
        QVERIFY(r.LoadFromFile(good));
        QVERIFY(r.page(1).visible());
    }

    /// A preview of a portal report opened at page width, and every later
    /// report's preview did too: the report kept the settings of the report
    /// made before it.
    void loadingStartsFromTheTemplatesSettings()
    {
        QTemporaryDir dir;
        const QString first = write_template(dir, "first.xml", "<page/>");
        const QString second = write_template(dir, "second.xml", "<page/>");
        Report r;
        QVERIFY(r.LoadFromFile(first));
        r.previewOptions().zoomToPageWidth = true;
        r.previewOptions().buttons = PreviewOptions::Print;
        // Every value is non-empty, so the empty strings asked for below can only come from the
        // load.
        r.pdfExport() = PdfExportOptions{"a.pdf", "a.stk.pdf", "Betreff", "Autor", "Ersteller"};

        QVERIFY(r.LoadFromFile(second));
        QVERIFY(!r.previewOptions().zoomToPageWidth);
        // Compared with a freshly made PreviewOptions, so the test still holds if the default
        // buttons change.
        QCOMPARE(r.previewOptions().buttons, PreviewOptions().buttons);
        for (const QString& property : {r.pdfExport().fileName, r.pdfExport().title, r.pdfExport().subject,
                                        r.pdfExport().author, r.pdfExport().creator})
            QVERIFY2(property.isEmpty(), qPrintable(property));

        // A load that fails leaves the report, settings included, as it was.
        r.previewOptions().zoomToPageWidth = true;
        // The option was switched on again after the second load had cleared it. A load that reset
        // the settings before finding the file missing would fail here.
        QVERIFY(!r.LoadFromFile(dir.filePath("missing.xml")));
        QVERIFY(r.previewOptions().zoomToPageWidth);
    }

    // Export without a template must fail before it creates anything, so no empty PDF is left at
    // the target.
    void nothingLoadedIsAnError()
    {
        Report r;
        QVERIFY(!r.PrepareReport());
        QVERIFY(!r.lastError().isEmpty());
        QTemporaryDir dir;
        QVERIFY(!r.ExportPdf(dir.filePath("x.pdf")));
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
    }

    // The reasons come from the program's texts, with the values filled in
    // once; a text the program leaves empty shows its key.
    void reasonsComeFromTheProgramTexts()
    {
        set_report_texts([](ReportText t) {
            switch (t) {
            case ReportText::TemplateDamaged: return QStringLiteral("Template %1 is damaged.");
            case ReportText::Line: return QStringLiteral("Line %1");
            default: return QString();
            }
        });
        QTemporaryDir dir;
        QString error;
        QVERIFY(!report::load_report_template(write_template(dir, "bad %1.xml", "<page><band hieght='3'/></page>"), error));
        // Reset before the comparison, which returns on failure and would leave these texts in
        // force for later tests.
        set_report_texts({});
        QCOMPARE(error, QStringLiteral("Template %1 is damaged. Line 3: unknown-attribute hieght band")
                            .arg(QDir(dir.path()).absoluteFilePath("bad %1.xml")));
    }
};

PONTIX_TEST_MAIN(TestReportTemplate)
#include "tst_template.moc"
