/*
 * Checks the texts and pictures that the report variables deliver for a printed report's title
 * block: project lines, title, sender, customer, footer, design basis, logo and fire stamp. A test
 * sets controls on the program's windows, picks a module with set_module(), asks for a variable by
 * name through value() and compares the result. A few tests call the line-splitting and
 * path-shortening functions directly. The windows are created once in initTestCase() and shared by
 * the tests, so init() writes a known starting state before each test function and each data row.
 * The picture variables also write files, so those tests look at the disk as well as at the
 * returned path.
 */
#include "testmain.h"
#include "report_state.h"

#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "InfoBox.h"
#include "L_bogen.h"
#include "Report.h"
#include "ReportTemplate.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "TextLookup.h"
#include "SenderAddresses.h"
#include "TitleBlockValues.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "kunden_logo.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektstatik.h"
#include "speicher.h"

#include <QTemporaryDir>

using report_test::set_module;
using report_test::value;

class TestTitleBlock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void no_module_current();
    void project_lines_of_the_current_module();
    void title_by_module_and_edition();
    void sender_block_split();
    void contact_lines_cut_wherever_the_word_stands();
    void shipped_sender_blocks();
    void customer_blocks();
    void line_lists_and_composed_values();
    void footer_lines();
    void footer_path_data();
    void footer_path();
    void design_basis_data();
    void design_basis();
    void pictures_in_the_user_folder();
    void fire_stamp_only_in_the_fire_case();
    void picture_folder_that_cannot_be_made();

private:
    // Joins with CR LF between the lines and none after the last, so a block set this way does not
    // end in an empty line.
    QString sender(const QStringList& lines) { return lines.join("\r\n"); }
    // Holds the program's data for the whole run and is deleted with the test object. The last
    // test also puts its blocking file and its report template here.
    QTemporaryDir dir_;
};

void TestTitleBlock::initTestCase()
{
    // A failure here makes Qt Test skip all test functions, which would otherwise use windows that
    // do not exist.
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    WERBUNG->Edit1->setText(pontix_test::install_dir());
}

void TestTitleBlock::init()
{
    // Comes first so that nothing it resets can overwrite the values set below.
    report_test::reset_report_state();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    // Tag 0 is the cold case; the fire tests set it to 1.
    brand->setTag(0);
    // The standard edition. Tests for the customer edition press SB_4C instead.
    ZelPlan->SB_4S->setDown(true);
    konstruktionsauswahl->SP_RS_DE->setDown(false);
    // The casts give the three pointers one type, which the braced list needs. All three forms are
    // emptied so that a text left by an earlier test cannot show up under another module.
    for (Tprojektstatik* f : {projektstatik.get(), static_cast<Tprojektstatik*>(projektLBogen1),
                              static_cast<Tprojektstatik*>(projektUBogen)}) {
        f->Edit1->setText(QString());
        f->Edit1a->setText(QString());
        f->Edit2->setText(QString());
        f->Memo10->Clear();
        f->Memo1a->Clear();
    }
    // The blanks around the number are deliberate: the expected project line is "4711 Klinikum
    // Nord", with no blank in front and a single one after the number.
    projektstatik->Edit1->setText(QStringLiteral(" 4711 "));
    projektstatik->Edit1a->setText(QStringLiteral("Klinikum Nord"));
    projektstatik->Edit2->setText(QStringLiteral("Trasse 3"));
    projektstatik->Memo10->setText(QStringLiteral("Haustechnik GmbH"));
    // The contact lines stand between street and town, so the letterhead has to be gathered from
    // both sides of them and cannot simply be the first lines.
    projektstatik->Memo1a->setText(sender({"Zelmor Befestigungstechnik GmbH - Nord", "Hafenstraße 12",
                                           "Telefon: +49 30 000000-11", "Telefax: +49 30 000000-61",
                                           "E-Mail: nord@example.com", "20999 Nordhafen"}));
    // The footer's second line in module 1. Module 2 takes its own from the status bar panel set
    // below.
    projektstatik->Panel1->setCaption(QStringLiteral("/home/planer/Klinikum.stk"));
    projektLBogen1->Edit1a->setText(QStringLiteral("Bogen 1"));
    projektLBogen1->Memo1a->setText(sender({"Zelmor Rohrtechnik GmbH", "Telefon: 1"}));
    LBogen->StatusBar1->Panels(2)->setText(QStringLiteral("bogen1.fpl"));
    InfoBox->Label4->setCaption(QStringLiteral("5.5.8"));
}

void TestTitleBlock::no_module_current()
{
    for (const char* n : {"projektangabe", "baugruppenangabe", "firmenangabe", "auftragsangabe", "bearbeiterangabe",
                          "projektangabe_02"})
        QCOMPARE(value(n), QString());
    QCOMPARE(value("statik"), QStringLiteral("Statik + Festigkeitsnachweis"));
    // The letterhead still shows the statics form's sender.
    QCOMPARE(value("DM04"), QStringLiteral("Zelmor Befestigungstechnik GmbH - Nord\r\nHafenstraße 12\r\n20999 Nordhafen\r\n"));
    // Unlike the letterhead, the contact lines need a current module, although both come from the
    // same memo.
    QCOMPARE(value("tf_info"), QString());
    // With no module there is no file name either, so the footer ends after its first line.
    QCOMPARE(value("fuss"), QStringLiteral("Zelmor Befestigungstechnik GmbH  Planungssystem Pontix 5.5.8\r\n"));
    // The portal's project line is the statics form's in any case.
    QCOMPARE(value("projektangabe_portal"), QStringLiteral("\n4711 Klinikum Nord"));
}

void TestTitleBlock::project_lines_of_the_current_module()
{
    set_module(1);
    QCOMPARE(value("projektangabe"), QStringLiteral("4711 Klinikum Nord"));
    QCOMPARE(value("projektangabe_02"), QStringLiteral("\n4711 Klinikum Nord"));
    QCOMPARE(value("baugruppenangabe"), QStringLiteral("Trasse 3"));
    QCOMPARE(value("firmenangabe"), QStringLiteral("Haustechnik GmbH\r\n"));
    // No project number: no leading blank.
    set_module(2);
    QCOMPARE(value("projektangabe"), QStringLiteral("Bogen 1"));
    // The two modules build this value differently. Module 1 gives a line feed and then the
    // project line; module 2 gives the project line first and its title after the line feed.
    QCOMPARE(value("projektangabe_02"), QStringLiteral("Bogen 1\nFestpunktberechnung L-Bogen"));
    // An empty memo gives an empty string, not a lone CR LF as a filled one would have at its end.
    QCOMPARE(value("firmenangabe"), QString());
}

void TestTitleBlock::title_by_module_and_edition()
{
    const QStringList titles{"Statik + Festigkeitsnachweis", "Festpunktberechnung L-Bogen",
                             "Festpunktberechnung U-Bogen", "Festpunkt Axialkompensator", "Festpunkt Bockkonstruktion"};
    for (int m = 1; m <= 5; ++m) {
        set_module(m);
        // Modules count from 1 and the list from 0, so module 3 is compared with titles[2].
        QCOMPARE(value("statik"), titles[m - 1]);
    }
    ZelPlan->SB_4C->setDown(true);
    // The customer edition's title names its own product, as its logo and
    // footer do.
    const QStringList customer{"Ovrik Statik + Festigkeitsnachweis", "Ovrik Festpunktberechnung L-Bogen",
                               "Festpunktberechnung U-Bogen", "Festpunkt Axialkompensator",
                               "Festpunkt Bockkonstruktion"};
    for (int m = 1; m <= 5; ++m) {
        set_module(m);
        // The product name stands only before the titles of modules 1 and 2; modules 3 to 5 keep
        // the same titles as in the standard edition.
        QCOMPARE(value("statik"), customer[m - 1]);
    }
    // The loop leaves module 5 current. The footer and the translated title below are those of
    // module 1.
    set_module(1);
    QVERIFY(value("fuss").contains(QStringLiteral("Planungssystem Ovrik 5.5.8")));
    // In the print country's language.
    ZelPlan->SB_4S->setDown(true);
    Drucken->Land1->setTag(1);
    QCOMPARE(value("statik"), lookup_text(240, 10));
    // Without this check the comparison above would also pass if the table entry held the German
    // title.
    QVERIFY(value("statik") != titles[0]);
    // The page count's word takes the plural, the page number's the singular.
    QCOMPARE(value("blatt"), QStringLiteral(" sheets"));
    QCOMPARE(value("seite_s"), QStringLiteral("Sheet "));
}

void TestTitleBlock::sender_block_split()
{
    set_module(1);
    QCOMPARE(value("DM04"), QStringLiteral("Zelmor Befestigungstechnik GmbH - Nord\r\nHafenstraße 12\r\n20999 Nordhafen\r\n"));
    // Telephone from its ninth character, then fax, then the e-mail line whole.
    QCOMPARE(value("tf_info"), QStringLiteral(" +49 30 000000-11\r\n +49 30 000000-61\r\n nord@example.com\r\n"));
    // Their labels line by line, the date below them.
    QCOMPARE(value("telfax"), QStringLiteral("Telefon\r\nTelefax\r\neMail\r\n\n\r\nDatum\r\n"));
    // The fixed-point module's own block: a telephone only, so only its label.
    set_module(2);
    // The module 2 form has its own sender memo, so nothing of the statics form's address may
    // appear here.
    QCOMPARE(value("DM04"), QStringLiteral("Zelmor Rohrtechnik GmbH\r\n"));
    QCOMPARE(value("tf_info"), QStringLiteral(" 1\r\n"));
    // The missing fax and mail labels leave empty lines behind, so the date stays on the same row
    // as with a full sender block.
    QCOMPARE(value("telfax"), QStringLiteral("Telefon\r\n\r\n\r\n\n\r\nDatum\r\n"));
    // The pipe-clamp report counts as statics without a module flag.
    set_module(0);
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    QCOMPARE(value("tf_info"), QStringLiteral(" +49 30 000000-11\r\n +49 30 000000-61\r\n nord@example.com\r\n"));
}

void TestTitleBlock::contact_lines_cut_wherever_the_word_stands()
{
    const QStringList lines{"Zentrale Telefon 123", "Telefon/Telefax: 5", "x@y", ""};
    // The cut is always after eight characters, wherever the word was found: "Zentrale Telefon
    // 123" loses "Zentrale" and keeps " Telefon 123". The second line holds both words, so it is
    // listed twice, once as telephone and once as fax. The empty line gives nothing.
    QCOMPARE(title_block_contact_lines(lines),
             QStringList({" Telefon 123", "Telefax: 5", "Telefax: 5", "x@y"}));
    // A mail line loses its own label: the label column names it.
    QCOMPARE(title_block_contact_lines({"E-Mail: a@b.de", "Mail:a@b.de", "a@b.de: x", "a:b:c@d"}),
             QStringList({" a@b.de", "a@b.de", "a@b.de: x", "c@d"}));
    // One label for each contact line in the same order, so the line with both words gets "T" and
    // "F". The two columns would drift apart if the counts differed.
    QCOMPARE(title_block_contact_labels(lines, "T", "F", "M"), QStringList({"T", "T", "F", "M"}));
    // Every line here is either a contact line or empty, and the letterhead takes neither.
    QCOMPARE(title_block_letterhead_lines(lines), QStringList());
    // The words are compared with their case.
    QCOMPARE(title_block_letterhead_lines({"telefon 1", "TELEFAX 2"}), QStringList({"telefon 1", "TELEFAX 2"}));
}

void TestTitleBlock::shipped_sender_blocks()
{
    // The sender file a new project starts from.
    set_module(1);
    projektstatik->Memo1a->lines().LoadFromFile(Tprojektstatik::sender_template_path());
    QCOMPARE(value("DM04"), QStringLiteral("Zelmor Befestigungstechnik GmbH - Zentrale Musterstadt\r\nBeispielweg 1\r\n"
                                           "10999 Musterstadt\r\n"));
    QCOMPARE(value("tf_info"),
             QStringLiteral(" +49 30 000000-10\r\n +49 30 000000-60\r\n zentrale@example.com\r\n"));
    // Every block of the address choice gives its telephone, fax and e-mail
    // lines, and the letterhead keeps the other lines.
    for (int i = 0; i < sender_addresses::branch_count; ++i) {
        const QStringList block = sender_addresses::block_lines(i);
        projektstatik->Memo1a->lines().setText(block.join(QStringLiteral("\r\n")));
        const QStringList contact = value("tf_info").split(QStringLiteral("\r\n"));
        // Three lines, each closed by CR LF, split into four parts, the last one empty. A wrong
        // count ends the test here, before the indexes below could run past the list.
        QCOMPARE(contact.size(), 4);
        QVERIFY2(contact[0].startsWith(QStringLiteral(" +49 ")), qPrintable(contact[0]));
        QVERIFY2(contact[1].startsWith(QStringLiteral(" +49 ")), qPrintable(contact[1]));
        QVERIFY2(contact[2].contains(QLatin1Char('@')), qPrintable(contact[2]));
        // The first three lines of a block are the address. Equality also shows that no contact
        // line has slipped into the letterhead.
        QCOMPARE(value("DM04"), block.mid(0, 3).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
}

void TestTitleBlock::customer_blocks()
{
    // No address entered: three empty lines, no contact lines, never the memo's name.
    QCOMPARE(value("DM_kund"), QStringLiteral("\r\n\r\n\r\n"));
    QCOMPARE(value("tf_kund"), QString());
    speicher->Memo_kunde->setText(QStringLiteral("A\r\nB\r\nC\r\nT\r\nF"));
    QCOMPARE(value("tf_kund"), QString());
    speicher->Memo_kunde->lines().Add(QStringLiteral("M"));
    QCOMPARE(value("DM_kund"), QStringLiteral("A\r\nB\r\nC\r\n"));
    QCOMPARE(value("tf_kund"), QStringLiteral("T\r\nF\r\nM\r\n"));
    // The labels beside them: telephone and mail; none beside an empty line.
    QCOMPARE(value("telkund"), QStringLiteral("Telefon\r\n\r\neMail\r\n"));
    speicher->Memo_kunde->setText(QStringLiteral("A\r\nB\r\nC\r\n\r\nF\r\nM"));
    // The fourth line is empty, so its label goes, but its row stays. The fax row has no label
    // even though "F" is filled in.
    QCOMPARE(value("telkund"), QStringLiteral("\r\n\r\neMail\r\n"));
}

void TestTitleBlock::line_lists_and_composed_values()
{
    // A line list ends with CR LF and goes through the main window's scratch memo.
    speicher->Memo_kunde->Clear();
    const QString telkund = value("telkund");
    QCOMPARE(telkund, QStringLiteral("\r\n\r\n\r\n"));  // no customer lines: no labels
    // Must follow the call directly, because the next line list would replace the memo's text.
    QCOMPARE(ZelPlan->Memo2->text(), telkund);
    // A composed value breaks its lines with LF alone.
    const QString note = value("diesernachweis");
    QVERIFY(note.startsWith(QLatin1Char('\n')));
    QVERIFY(!note.contains(QLatin1Char('\r')));
    brand->setTag(1);
    QCOMPARE(value("diesernachweis"), lookup_text(695, 10) + "\n" + lookup_text(693, 10));
    ZelPlan->Panel3->setCaption(QStringLiteral("2026-12-13"));
    QCOMPARE(value("seitedat"), QStringLiteral("\n2026-12-13\n"));
    QCOMPARE(value("nachweis"), QStringLiteral("Der Nachweis umfasst "));
    QCOMPARE(value("blatt"), QStringLiteral(" Blatt"));
    QCOMPARE(value("seite_s"), QStringLiteral("Blatt "));
    QCOMPARE(value("unterschrift"), QStringLiteral("[ Unterschrift ]"));
    QCOMPARE(value("mm"), QStringLiteral("[mm]"));
    QCOMPARE(value("kNm"), QStringLiteral("[kNm]"));
    WERBUNG->zaehler->setText(QStringLiteral("00042"));
    // The counter is passed on as text, so its leading zeros survive.
    QCOMPARE(value("zahl"), QStringLiteral("00042"));
}

void TestTitleBlock::footer_lines()
{
    set_module(1);
    // The branch after the company name, " - Nord", is left out, and two blanks separate the name
    // from the product.
    QCOMPARE(value("fuss"), QStringLiteral("Zelmor Befestigungstechnik GmbH  Planungssystem Pontix 5.5.8\r\n"
                                           "/home/planer/Klinikum.stk\r\n"));
    // A subsidiary's sender gives its own company name and one blank.
    set_module(2);
    QCOMPARE(value("fuss"), QStringLiteral("Zelmor Rohrtechnik GmbH Planungssystem Pontix 5.5.8\r\nbogen1.fpl\r\n"));
}

void TestTitleBlock::footer_path_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("printed");
    QTest::newRow("100") << 100 << 100;
    // The first length over the limit: 101 characters shrink to 98, since a shortened path has a
    // fixed size. A path of exactly 100 is printed whole.
    QTest::newRow("101") << 101 << 98;
    QTest::newRow("300") << 300 << 98;
}

void TestTitleBlock::footer_path()
{
    QFETCH(int, length);
    QFETCH(int, printed);
    QString path;
    // Running through the alphabet makes neighbouring characters differ, so a cut that is off by
    // one place shows up in the comparison.
    for (int i = 0; i < length; ++i)
        path += QChar('a' + i % 26);
    const QString shown = title_block_footer_path(path);
    QCOMPARE(shown.size(), printed);
    if (length > 100) {
        // 15 characters from the start, 7 for the dots with their blanks and 76 from the end make
        // 98. The end is the longer part, so the file name is more likely to stay readable.
        QCOMPARE(shown, path.left(15) + "  ...  " + path.right(76));
    } else {
        QCOMPARE(shown, path);
    }
}

// "special" is the item index in RG_brand, with -1 for no selection. "texts" lists the lookup
// entries expected in the result. The cold row has an item selected too and shows that it is
// ignored without fire; the sprinkler row shows that a selected item wins over the FWD_90 choice.
void TestTitleBlock::design_basis_data()
{
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("special");
    QTest::addColumn<QList<int>>("texts");
    QTest::newRow("cold") << false << "FWD_30" << 0 << QList<int>{700, 998};
    QTest::newRow("FWD_90") << true << "FWD_90" << -1 << QList<int>{51, 696, 1032, 321, 1009};
    QTest::newRow("sprinkler") << true << "FWD_90" << 0 << QList<int>{51, 696, 1083, 1082};
    QTest::newRow("smoke") << true << "300 °C" << 1 << QList<int>{51, 696, 1084, 1082};
    QTest::newRow("natural fire") << true << "300 °C" << 2 << QList<int>{51, 696, 1085, 1082};
    QTest::newRow("temperature, no design") << true << "300 °C" << -1 << QList<int>{};
}

void TestTitleBlock::design_basis()
{
    QFETCH(bool, fire);
    QFETCH(QString, choice);
    QFETCH(int, special);
    QFETCH(QList<int>, texts);
    const auto t = [](int n) { return lookup_text(n, 10); };
    QString expected;
    // The number of entries decides how they are joined: two for the cold case, five for a fire
    // class, four for a special design. An empty list leaves the expected text empty. In the
    // four-entry rows only the third entry varies.
    if (texts.size() == 2)
        expected = t(700) + " " + t(998);
    else if (texts.size() == 5)
        expected = t(51) + " - " + t(696) + "\n" + t(1032) + " " + t(321) + "\n" + t(1009);
    else if (texts.size() == 4)
        expected = t(51) + " - " + t(696) + "\n" + t(texts[2]) + "\n" + t(1082);
    brand->setTag(fire ? 1 : 0);
    Graph01->SpeedButtonbrand->setCaption(choice);
    // Only the selection is read here, not what the workbench does on a click.
    const auto onClick = Statik1->RG_brand->OnClick;
    Statik1->RG_brand->OnClick = nullptr;
    Statik1->RG_brand->setItemIndex(special);
    // The handler is put back because the window is shared with the tests that follow.
    Statik1->RG_brand->OnClick = onClick;
    QCOMPARE(value("bemessung"), expected);
}

void TestTitleBlock::pictures_in_the_user_folder()
{
    const QString folder = user_data_folder();
    QCOMPARE(value("bild_Logo"), QDir(folder).filePath("Lxxxx.bmp"));
    // Asking for the variable has written the file. The image is now held in memory, so it can
    // still be compared after the file is replaced below.
    QImage standard(QDir(folder).filePath("Lxxxx.bmp"));
    QVERIFY(!standard.isNull());
    QCOMPARE(standard.size(), kunden_logo->LLxx->Picture()->Bitmap()->toImage().size());
    // The customer edition's logo replaces the file.
    ZelPlan->SB_4C->setDown(true);
    // Called only for its effect of writing the file; the path is the same for both editions.
    value("bild_Logo");
    QImage customer(QDir(folder).filePath("Lxxxx.bmp"));
    QVERIFY(!customer.isNull());
    QVERIFY(customer != standard);

    QCOMPARE(value("bildschrift"), QDir(folder).filePath("uxxxx.bmp"));
    QVERIFY(!QImage(QDir(folder).filePath("uxxxx.bmp")).isNull());
}

void TestTitleBlock::fire_stamp_only_in_the_fire_case()
{
    const QString file = QDir(user_data_folder()).filePath("vorschau_brand.bmp");
    // Removes any stamp left from before, so the file can only exist later if the fire case wrote
    // it.
    QFile::remove(file);
    QCOMPARE(value("brandstempel"), QString());
    QVERIFY(!QFile::exists(file));
    brand->setTag(1);
    Statik1->RG_brand->setEnabled(true);
    QCOMPARE(value("brandstempel"), file);
    // Loaded before the next call, which writes the other stamp to the same file name.
    const QImage fire(file);
    QVERIFY(!fire.isNull());
    // The sprinkler design has a stamp of its own.
    Statik1->RG_brand->setEnabled(false);
    QCOMPARE(value("brandstempel"), file);
    QVERIFY(QImage(file) != fire);
    Statik1->RG_brand->setEnabled(true);
}

void TestTitleBlock::picture_folder_that_cannot_be_made()
{
    // A file where the data folder's parent should be.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    QFile blocker(dir_.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through an ordinary file, so no folder can be created below it, whatever
    // rights the user has.
    qputenv("XDG_DATA_HOME", dir_.filePath("blocker/sub").toUtf8());
    QVERIFY_THROWS_EXCEPTION(Exception, report_variable(QStringLiteral("bild_Logo")));
    // Through the report engine: the preparation stops with one message.
    Report report;
    report.setVariableProvider(&report_variable);
    const QString templ = dir_.filePath("logo.xml");
    QFile f(templ);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Both pictures need the folder. Since the message is counted once below, preparation must
    // stop at the first picture and not go on to the second.
    f.write("<report><page><band height=\"40\">"
            "<picture x=\"0\" y=\"0\" width=\"80\" height=\"20\" file=\"[bild_Logo]\"/>"
            "<picture x=\"0\" y=\"20\" width=\"80\" height=\"20\" file=\"[bildschrift]\"/>"
            "</band></page></report>");
    f.close();
    QVERIFY(report.LoadFromFile(templ));
    QVERIFY(!report.PrepareReport());
    QVERIFY(report.lastError().contains(QStringLiteral("kann nicht angelegt werden")));
    QCOMPARE(report.lastError().count(QStringLiteral("kann nicht angelegt")), 1);
    // The environment belongs to the whole process, so the old value has to return. The check
    // after it shows that the failed attempt is not remembered and the folder is found again.
    qputenv("XDG_DATA_HOME", saved);
    QVERIFY(!value("bild_Logo").isEmpty());
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
PONTIX_TEST_MAIN(TestTitleBlock)
#include "tst_title_block.moc"
