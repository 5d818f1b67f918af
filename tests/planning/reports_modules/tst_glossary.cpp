// The glossary: its table, the grid at every zoom, the split texts on screen
// and paper, and the printout of two A4 pages.
#include "testmain.h"
#include "program_windows.h"
#include "modules_pdf.h"

#include "Abkuerzung.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "GlossaryLayout.h"
#include "Grids.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "Zelpl01.h"

#include <QFontMetrics>

namespace {

// A fixed-width stand-in for the printer fonts: ten pixels per character.
int glossary_test_width(const QString& text, int, bool)
{
    // The other two arguments are ignored, so expected places follow from counting characters:
    // "Seite 2/2" has nine and is 90 wide.
    return 10 * int(text.size());
}

// Fixed words keep the layout tests independent of the program's language. The shear force is
// English among German words on purpose of the check: finding it on a page shows that the word
// came from here and not from the table.
GlossaryPageTexts glossary_test_texts()
{
    GlossaryPageTexts t;
    t.title = QString::fromUtf8("Abkürzungsverzeichnis");
    t.abbreviation = QStringLiteral("Abkürzung");
    t.unit = QStringLiteral("Einheit");
    t.explanation = QString::fromUtf8("Erläuterung");
    t.norm = QStringLiteral("Norm");
    t.pageWord = QStringLiteral("Seite");
    t.shearForce = QStringLiteral("Shear force");
    t.gammaCaption = QString::fromUtf8("γ ");
    return t;
}

// Returns the first text on the page that matches exactly, or null. Texts such as "cm" or "fi" may
// occur in several rows, so the order of page.texts decides which one is checked. The pointer goes
// into the page and is good only as long as that page lives unchanged.
const GlossaryPrintText* glossary_find(const GlossaryPrintPage& page, const QString& text)
{
    for (const GlossaryPrintText& t : page.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

}  // namespace

// Goes from plain data to paper: first the table, the sizes, the splits and the page layout as
// functions without a window, then the window etc with its zoom and drawing, then PDFs that are
// printed and read back with the poppler tools. The window is one global for the whole run, so
// tests that change its zoom end at 100 %, and the English printout sets the language tag back to
// 0 for the tests after it.
class TestGlossary : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->BS_OF->setTag(0);
    }
    void cleanupTestCase()
    {
        set_dialog_host(nullptr);
        destroy_all_forms();
    }

    void table()
    {
        const std::vector<GlossaryEntry>& e = glossary_entries();
        QCOMPARE(int(e.size()), 99);
        QCOMPARE(e.front().abbreviation, QStringLiteral("A2"));
        QCOMPARE(e[24].abbreviation, QStringLiteral("Ffi"));
        QCOMPARE(e[80].unit, QStringLiteral("cm^3"));
        QCOMPARE(e[97].unit, QStringLiteral("sprch: psi"));
        // The two blank entries after "EC 3" and every entry explained.
        QCOMPARE(e[21].abbreviation, QStringLiteral("EC 3"));
        QVERIFY(e[22].abbreviation.isEmpty() && e[23].abbreviation.isEmpty());
        // Both sides are compared as booleans: an entry has an abbreviation and an explanation, or
        // neither.
        for (const GlossaryEntry& g : e)
            QCOMPARE(g.abbreviation.isEmpty(), g.explanation.isEmpty());
        QCOMPARE(glossary_trim(QStringLiteral("\t Mb \r\n")), QStringLiteral("Mb"));
    }

    void grid_sizes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("sizes");  // font, small font, row, header row
        QTest::newRow("100 %") << 0 << QList<int>{8, 7, 24, 28};
        // The small font shows that sizes are cut off and not rounded: 7 times 1.25 is 8.75 and
        // gives 8, while 8, 24 and 28 come out whole as 10, 30 and 35.
        QTest::newRow("125 %") << 1 << QList<int>{10, 8, 30, 35};
        QTest::newRow("150 %") << 2 << QList<int>{12, 10, 36, 42};
        QTest::newRow("200 %") << 4 << QList<int>{16, 14, 48, 56};
        // With no item chosen in the zoom list the index is -1, which has to give the sizes of 100
        // %.
        QTest::newRow("none chosen") << -1 << QList<int>{8, 7, 24, 28};
    }
    void grid_sizes()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, sizes);
        const GlossaryGridSizes s = glossary_grid_sizes(glossary_zoom(index));
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separators of macro arguments.
        QCOMPARE((QList<int>{s.fontSize, s.smallFontSize, s.rowHeight, s.headerRowHeight}), sizes);
    }

    void splits()
    {
        const QString gamma = QString::fromUtf8("γ ");
        const GlossarySplit f = glossary_split_abbreviation(QStringLiteral("Ffi"), gamma);
        QCOMPARE(f.main, QStringLiteral("F"));
        QCOMPARE(f.part, QStringLiteral("fi"));
        // The blank before the index letter stays with the lowered part.
        QCOMPARE(glossary_split_abbreviation(QStringLiteral("index d"), gamma).part, QStringLiteral(" d"));
        // For the Greek letter the main part is the caption handed in, with its trailing blank,
        // and not the letter as it stands in the entry.
        const GlossarySplit g = glossary_split_abbreviation(QString::fromUtf8("γfi"), gamma);
        QCOMPARE(g.main, gamma);
        QCOMPARE(g.part, QStringLiteral("fi"));
        QVERIFY(glossary_split_abbreviation(QStringLiteral("fy,k"), gamma).part.isEmpty());

        // On screen a blank is added on both sides of the split, "N/mm " and " 2"; on paper the
        // main part goes without it.
        const GlossarySplit n = glossary_split_unit(QStringLiteral("N/mm^2"), GlossaryMedium::Screen);
        QCOMPARE(n.main, QStringLiteral("N/mm "));
        QCOMPARE(n.part, QStringLiteral(" 2"));
        QCOMPARE(glossary_split_unit(QStringLiteral("N/mm^2"), GlossaryMedium::Paper).main, QStringLiteral("N/mm"));
        QCOMPARE(glossary_split_unit(QStringLiteral("cm^4"), GlossaryMedium::Screen).main, QStringLiteral("cm "));
        QCOMPARE(glossary_split_unit(QStringLiteral("cm^4"), GlossaryMedium::Screen).part, QStringLiteral(" 4"));
        QCOMPARE(glossary_split_unit(QStringLiteral("cm^3"), GlossaryMedium::Paper).main, QStringLiteral("cm"));

        // Each piece of the resultant follows the ones before it; on paper the
        // shear force is a word of the current language.
        const auto w = [](const QString& t) { return 10 * int(t.size()); };
        const QString resultant = QStringLiteral("resultierende Kraft = SQRT ( Normalkraft^2 + Scherkraft^2)");
        const auto paper = glossary_explanation_pieces(resultant, GlossaryMedium::Paper, QStringLiteral("Shear force"), w);
        QCOMPARE(int(paper.size()), 5);
        QCOMPARE(paper[2].text, QStringLiteral(" + Shear force"));
        QVERIFY(paper[1].raised && paper[3].raised && !paper[4].raised);
        QCOMPARE(paper[4].x, w(paper[0].text + paper[1].text + paper[2].text + paper[3].text));
        // The empty word shows that the screen does not use the argument: the piece keeps
        // "Scherkraft" from the table.
        const auto screen = glossary_explanation_pieces(resultant, GlossaryMedium::Screen, QString(), w);
        QCOMPARE(screen[0].x, 2);
        QCOMPARE(screen[2].text, QStringLiteral(" + Scherkraft "));
        QCOMPARE(screen[2].x, w(screen[0].text + screen[1].text) + 2);
        // The inset of 2 pixels that pieces 0 and 2 have on screen is absent here: the last piece
        // starts exactly at the summed width of the four before it.
        QCOMPARE(screen[4].x, w(screen[0].text + screen[1].text + screen[2].text + screen[3].text));
    }

    void pages_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        QTest::newRow("one row") << 1 << 1;
        // A page takes fifty rows, so 50 entries just fill one, 100 fill two, and the 101st opens
        // a third.
        QTest::newRow("fifty") << 50 << 1;
        QTest::newRow("the table") << 99 << 2;
        QTest::newRow("one hundred") << 100 << 2;
        QTest::newRow("one more") << 101 << 3;
    }
    void pages()
    {
        QFETCH(int, entries);
        QFETCH(int, pages);
        QCOMPARE(glossary_page_count(entries), pages);
        // Every page of such a table gives the same total.
        std::vector<GlossaryEntry> table(std::size_t(entries), GlossaryEntry{"x", "", "y"});
        const GlossaryPrintPage last = glossary_print_page(table, pages, 10, 10, glossary_test_texts(), glossary_test_width);
        QVERIFY(glossary_find(last, glossary_page_label(QStringLiteral("Seite"), pages, pages)));
        // The last page must end exactly with the table. For 101 entries it starts at 100 and
        // holds one, so a row lost or counted twice at a page break would show.
        QCOMPARE(last.firstEntry + last.entryCount, entries);
    }

    // 10 printer pixels per millimetre: every place of the page head and of
    // the rows, truncated to whole pixels.
    void print_page_layout()
    {
        const GlossaryPageTexts t = glossary_test_texts();
        // Pages count from 1, entries from 0: page 2 starts at entry 50 and holds the remaining 49
        // of the 99.
        const GlossaryPrintPage p2 = glossary_print_page(glossary_entries(), 2, 10, 10, t, glossary_test_width);
        QCOMPARE(p2.firstEntry, 50);
        QCOMPARE(p2.entryCount, 49);
        const GlossaryPrintText* label = glossary_find(p2, QStringLiteral("Seite 2/2"));
        QVERIFY(label);
        // Right-aligned at 200 mm: 2000 pixels less nine characters of 10.
        QCOMPARE(label->x, 2000 - 90);
        QCOMPARE(label->y, 450);
        const GlossaryPrintText* title = glossary_find(p2, QString::fromUtf8("Abkürzungsverzeichnis  etc"));
        QVERIFY(title && title->bold && title->height == 100 && title->x == 200 && title->y == 230);
        QCOMPARE(p2.logoLeft, 1550);
        QCOMPARE(p2.logoBottom, 330);
        QVERIFY(glossary_find(p2, QStringLiteral("(Norm)")));
        const GlossaryPrintText* id = glossary_find(p2, QString::fromUtf8("Abkürzungsverzeichnis_etc_2020-06-05.xls"));
        QVERIFY(id && id->height == 30 && id->y == 2850);
        // Row 0 of page 2 is entry 50 "MLAR" at 52 mm; "MPA" follows 4.6 mm lower.
        const GlossaryPrintText* mlar = glossary_find(p2, QStringLiteral("MLAR"));
        QVERIFY(mlar && mlar->x == 200 && mlar->y == 520 && mlar->height == 40);
        // 4.6 mm are 46 pixels, so the row after 520 stands at 566.
        QCOMPARE(glossary_find(p2, QStringLiteral("MPA"))->y, 566);
        QVERIFY(!glossary_find(p2, QStringLiteral("MHHR")));
        // "Wel" with "cm" and a raised " 3" after it; the lowered "fi" of γfi.
        const GlossaryPrintText* cm = glossary_find(p2, QStringLiteral("cm"));
        QVERIFY(cm && cm->x == 450);
        const GlossaryPrintText* three = glossary_find(p2, QStringLiteral(" 3"));
        // "cm" is two characters, 20 pixels, and the exponent starts right behind it. It sits 5
        // pixels higher and is 35 high where normal text has 40.
        QVERIFY(three && three->x == 450 + 20 && three->y == cm->y - 5 && three->height == 35);
        const GlossaryPrintText* fi = glossary_find(p2, QStringLiteral("fi"));
        // The offset of 20 is the width of the caption "γ ", whose blank counts as a character.
        QVERIFY(fi && fi->x == 200 + 20 && fi->height == 35);
        QVERIFY(glossary_find(p2, QStringLiteral(" + Shear force")));
        QCOMPARE(int(p2.lines.size()), 3);
        QCOMPARE(p2.lines[1].penWidth, 10);
        QCOMPARE(p2.lines[1].x2, 1450);
    }

    void window_zoom()
    {
        etc->ComboBox1->setItemIndex(0);
        etc->FormActivate(etc);
        TStringGrid* g = etc->StringGrid1;
        QCOMPARE(g->rowCount(), 102);
        // The width before any zoom is clicked. The menu's 100 % item sets 60, so this check has
        // to come before the loop.
        QCOMPARE(g->colWidths(1), 70);
        QCOMPARE(g->colWidths(4), -1);
        // Column 4 has the width -1 yet holds the unsplit text. Entry 24 is in row 25 because row
        // 0 is the header.
        QCOMPARE(g->cells(4, 25), QStringLiteral("Ffi"));
        QCOMPARE(g->cells(6, 67), QStringLiteral("resultierende Kraft = SQRT ( Normalkraft^2 + Scherkraft^2)"));
        QCOMPARE(etc->Drucken1->caption(), lookup_text(68));
        QCOMPARE(etc->Ansicht1->caption(), lookup_text(639));

        struct Case {
            TMenuItem* item;
            int font, small, row, header, column;
        };
        // 100 % comes last so that the window is left at its normal zoom for the tests that
        // follow.
        const Case cases[] = {{etc->N1251, 10, 8, 30, 35, 75}, {etc->N2001, 16, 14, 48, 56, 120},
                              {etc->N1001, 8, 7, 24, 28, 60}};
        for (const Case& c : cases) {
            c.item->Click();
            QCOMPARE(g->rowHeights(5), c.row);
            QCOMPARE(g->rowHeights(0), c.header);
            QCOMPARE(g->colWidths(1), c.column);
            QCOMPARE(g->colWidths(2), c.column);
            // The third column takes what is left: 20 and 100 pixels stay fixed at every zoom, and
            // only the second column's share grows, from 60 to 120.
            QCOMPARE(g->colWidths(3), g->width() - 20 - c.column - 100);
            // Drawing "Ffi": "F" at the normal size, the lowered "fi" at the small one.
            TCanvas* canvas = g->Canvas();
            // Cleared first, so that the count of two below covers this one cell. The handler is
            // called directly with a made-up rectangle, which makes the expected places
            // independent of the real grid.
            canvas->clearRecording();
            canvas->startRecording();
            etc->StringGrid1DrawCell(g, 1, 25, Rect(100, 200, 160, 230), 0);
            canvas->stopRecording();
            // The small font was used for the second piece, so this also checks that the handler
            // puts the normal size back. The width of "F" is measured with that font further down.
            QCOMPARE(canvas->Font().size(), c.font);
            const double z = etc->zoom();
            const auto& ops = canvas->recording();
            QCOMPARE(int(ops.size()), 2);
            QCOMPARE(ops[0].text, QStringLiteral("F"));
            // At a zoom of 2 the letter stands at 104, 208 and the lowered part at 216. At 1.25
            // the x of 102.5 is cut to 102.
            QCOMPARE(ops[0].args, (std::vector<int>{int(100 + 2 * z), int(200 + 4 * z)}));
            QCOMPARE(ops[1].text, QStringLiteral("fi"));
            QCOMPARE(ops[1].args[1], int(200 + 8 * z));
            // The lowered part follows the main part's width at the normal size.
            const QFont normal = canvas->Font().qfont();
            // Cut to whole pixels once, after the sum; cutting the inset and the width separately
            // could differ by a pixel.
            QCOMPARE(ops[1].args[0], int(100 + 2 * z + QFontMetrics(normal).horizontalAdvance("F")));
            QCOMPARE(glossary_grid_sizes(z).smallFontSize, c.small);
        }
    }

    void printout()
    {
        QTemporaryDir out;
        const QString pdf = out.filePath("etc.pdf");
        PrinterCanvas::Target target;
        target.pdfFileName = pdf;
        target.title = lookup_text(1100);
        QVERIFY(etc->print_glossary(target));
        QCOMPARE(modules_pdf::pages(pdf), 2);
        const QString one = modules_pdf::text(pdf, 1), two = modules_pdf::text(pdf, 2);
        const QStringList faults = report_pages::faults(report_pages::read(pdf), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(one.contains("Seite 1/2"), qPrintable(one));
        QVERIFY(two.contains("Seite 2/2"));
        QVERIFY(one.contains("Auslegerkonsole") && one.contains("MHHR") && !one.contains("MLAR"));
        QVERIFY(two.contains("MLAR") && two.contains("Kombinationsbeiwert") && !two.contains("Auslegerkonsole"));
        QVERIFY(two.contains("Scherkraft"));
        // The title has two blanks, but pdftotext rebuilds spacing from positions on the page and
        // may give one.
        QVERIFY(one.contains(QString::fromUtf8("Abkürzungsverzeichnis  etc")) || one.contains(QString::fromUtf8("Abkürzungsverzeichnis etc")));
        QVERIFY(one.contains("2020-06"));
        // Ink where the logo, the title and the rows stand; none in the right
        // margin beside the head (only the longest explanation runs into it).
        for (int page : {1, 2}) {
            const QImage img = modules_pdf::render(pdf, page, QStringLiteral("glossary_page%1").arg(page));
            QVERIFY(!img.isNull());
            // Millimetres on the A4 page divided by 210 and 297 give the fractions ink() expects.
            // This one covers 155 to 199 mm across and 16 to 32 mm down, where the logo stands.
            QVERIFY(modules_pdf::ink(img, QRectF(155.0 / 210, 16.0 / 297, 44.0 / 210, 16.0 / 297)) > 0.3);
            QVERIFY(modules_pdf::ink(img, QRectF(20.0 / 210, 23.0 / 297, 60.0 / 210, 9.0 / 297)) > 0.05);
            QVERIFY(modules_pdf::ink(img, QRectF(20.0 / 210, 52.0 / 297, 50.0 / 210, 100.0 / 297)) > 0.01);
            // At 50 dpi this strip has about 12 by 295 pixels, so the limit lets roughly three
            // dark ones pass.
            QVERIFY(modules_pdf::ink(img, QRectF(203.0 / 210, 0, 6.0 / 210, 150.0 / 297)) < 0.001);
        }
    }

    void printout_in_english()
    {
        ZelPlan->BS_OF->setTag(1);
        QTemporaryDir out;
        PrinterCanvas::Target target;
        target.pdfFileName = out.filePath("etc_en.pdf");
        QVERIFY(etc->print_glossary(target));
        ZelPlan->BS_OF->setTag(0);
        // Read after the switch back to German, because the language was settled when the file was
        // printed. Without a page number the text of both pages comes back.
        const QString all = modules_pdf::text(target.pdfFileName);
        QVERIFY2(all.contains("Page 1/2") && all.contains("Page 2/2"), qPrintable(all));
        // Only the word for shear force follows the language.
        QVERIFY(all.contains("+ Shear force"));
        QVERIFY(all.contains("resultierende Kraft"));
    }

    // "Drucken" prints what the print dialog offered and the user chose:
    // the file, the copies, the range and the order of the two pages.
    void print_dialog_choices()
    {
        QTemporaryDir out;
        ScriptedDialogHost host;
        set_dialog_host(&host);
        // One choice serves both prints, so every field the first one set is given anew before the
        // second.
        PrintChoice c;
        c.outputFileName = out.filePath("auswahl.pdf");
        c.copies = 2;
        c.lastPageFirst = true;
        host.answerPrint(c);
        etc->Button1Click(etc);
        c.outputFileName = out.filePath("seite2.pdf");
        c.copies = 1;
        c.lastPageFirst = false;
        c.fromPage = c.toPage = 2;
        host.answerPrint(c);
        etc->Button1Click(etc);
        set_dialog_host(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(host.printRequests().at(0).pageCount, 2);
        // Two pages in two copies make four.
        QCOMPARE(modules_pdf::pages(out.filePath("auswahl.pdf")), 4);
        // The copies are collated, each from its last page to its first: 2, 1, 2, 1. Odd pages of
        // the file therefore carry "Seite 2/2".
        for (int page = 1; page <= 4; ++page)
            QVERIFY(modules_pdf::text(out.filePath("auswahl.pdf"), page).contains(page % 2 ? "Seite 2/2" : "Seite 1/2"));
        QCOMPARE(modules_pdf::pages(out.filePath("seite2.pdf")), 1);
        // Printing a range keeps the numbering of the whole glossary, so the single page still
        // says 2/2.
        QVERIFY(modules_pdf::text(out.filePath("seite2.pdf"), 1).contains("Seite 2/2"));
    }

    void print_dialog()
    {
        ScriptedDialogHost host;
        set_dialog_host(&host);
        // The first answer cancels. The single message counted below then belongs to the failed
        // job, so cancelling has to stay silent.
        host.answerPrinterCancel();
        etc->Button1Click(etc);
        // No printer here: the job cannot start, which the user is told.
        host.answerPrinter(QStringLiteral("Kein Drucker dieses Namens"), 1);
        etc->Drucken1->Click();
        set_dialog_host(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY(host.messages().front().text.contains("Kein Drucker dieses Namens"));
        // Both answers are used up, which shows that the button and the menu item each asked for a
        // printer.
        QVERIFY(host.allAnswersUsed());
    }

    void screenshot()
    {
        ScriptedDialogHost host;
        set_dialog_host(&host);
        // Filled inside the callback and checked after it: QCOMPARE contains a plain return and
        // cannot stand in a lambda that returns an int.
        int zoomedRow = 0;
        host.onShowModal([&zoomedRow](QWidget* w) {
            auto* f = static_cast<Tetc*>(w);
            f->N2001->Click();
            pontix_test::save_screenshot(f, QStringLiteral("glossary_200"));
            zoomedRow = f->StringGrid1->rowHeights(3);
            f->Beenden1->Click();
            return int(mrCancel);
        });
        ZelPlan->SpeedButton67Click(ZelPlan);
        set_dialog_host(nullptr);
        QCOMPARE(host.modalWindows(), QStringList{QStringLiteral("etc")});
        QCOMPARE(zoomedRow, 48);
        QVERIFY(!etc->isVisible());
        // Back to 100 %, since the callback left the shared window at 200 %.
        etc->N1001->Click();
    }
};

PONTIX_TEST_MAIN(TestGlossary)
#include "tst_glossary.moc"
