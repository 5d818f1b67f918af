// The drawing page, the fire-protection guide pages in the print language
// and the stress-and-deflection block of the rail and of the frame.
#include "testmain.h"
#include "statics_variables_fixture.h"

#include "DrawingTexts.h"
#include "Folders.h"
#include "Werbungu.h"
#include "Zfl01.h"

#include <QDir>
#include <QFile>

using namespace statics_variables;

namespace {

// Finds the panel by its object name. The check comes before the pointer is used, and its message
// names the panel that is absent.
void set_panel(const char* name, const QString& caption)
{
    TPanel* p = Statik1->findChild<TPanel*>(QLatin1String(name));
    QVERIFY2(p, name);
    p->setCaption(caption);
}

// A file that cannot be opened reads as empty, so two unreadable files would compare equal. Where
// two files are compared below, the shipped one is first checked to exist and the copy to load as
// a picture.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Two program folders serve these tests: one filled by initTestCase() with small text files, and
// the installed one with the real pictures. The folder in WERBUNG's Edit1 decides which of them
// the guide pages come from. init() selects the test's own, so a test wanting the real pages has
// to switch.
class TestDrawingVariables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void guide_page_language_of_every_country();
    void guide_pages_in_the_print_language_data();
    void guide_pages_in_the_print_language();
    void guide_page_missing_in_the_language_leaves_no_old_copy();
    void guide_pages_shipped_with_the_program();
    void data_folder_that_cannot_be_made();
    void drawing_heading();
    void stress_heading_by_fire_case();
    void maxima_and_minima();
    void rail_minima_and_deflection_sentence();
    void norwegian_labels();

private:
    // Handed to the program windows when they start.
    QTemporaryDir dir_;
    // The test's own program folder; its Data subfolder holds the text files that stand for guide
    // pages.
    QTemporaryDir program_;
    // The installation's folder, used just by the test of the shipped pages.
    QString shippedFolder_;
};

void TestDrawingVariables::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    shippedFolder_ = pontix_test::install_dir();
    // A program folder of the test's own, whose guide pages name their
    // language: every page in German and English, page 2.3 also in French.
    QVERIFY(QDir().mkpath(program_.filePath(QStringLiteral("Data"))));
    // Each file's content is its language and the variable's name, for instance "DE BSLF_23", so
    // reading a copy tells which source it was made from. The files are closed when f goes out of
    // scope, which puts the content on disk before a test reads it.
    for (const GuidePage& page : guide_pages())
        for (const QString& language : {QStringLiteral("DE"), QStringLiteral("EN")}) {
            QFile f(program_.filePath(QStringLiteral("Data/") + guide_page_file_name(page, language)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write((language + QLatin1Char(' ') + QLatin1String(page.variable)).toUtf8());
        }
    // Page 2.3 is the one page with a French file. The tests use it to leave a copy in a third
    // language, and the absence of the others to ask for a page that does not exist.
    QFile fr(program_.filePath(QStringLiteral("Data/BSLF_2_3_FR.bslf")));
    QVERIFY(fr.open(QIODevice::WriteOnly));
    fr.write("FR BSLF_23");
}

void TestDrawingVariables::cleanupTestCase()
{
    // The windows go while both temporary folders still exist; those are removed later, with the
    // test object.
    destroy_all_forms();
}

// Restores what the tests change between them: separators and print language, the program folder,
// and the fire case, which is off at tag 0.
void TestDrawingVariables::init()
{
    german_settings();
    WERBUNG->Edit1->setText(program_.path());
    brand->setTag(0);
    Statik1->konstruk->setCaption(QStringLiteral("0"));
}

void TestDrawingVariables::cleanup()
{
    // Qt runs this after a failed test as well, so a check that leaves a test early does not hand
    // its fire case or language on.
    brand->setTag(0);
    german_settings();
}

void TestDrawingVariables::guide_page_language_of_every_country()
{
    // The index is the country's number. Six languages occur, and countries 0, 1, 2, 5, 7 and 8
    // stand for one each; the test of the shipped pages runs through just these.
    const char* expected[18] = {"DE", "EN", "FR", "DE", "EN", "CZ", "DE", "ES", "PL",
                                "DE", "EN", "EN", "EN", "EN", "EN", "EN", "EN", "EN"};
    for (int country = 0; country < 18; ++country)
        QCOMPARE(guide_page_language(country), QLatin1String(expected[country]));
    // Numbers just outside 0 to 17, on either side, give an empty language.
    QCOMPARE(guide_page_language(18), QString());
    QCOMPARE(guide_page_language(-1), QString());
    QCOMPARE(guide_page_file_name(guide_pages().at(10), QStringLiteral("PL")), QStringLiteral("BSLF_9_9_PL.bslf"));
    // The copy's name carries no language, unlike the source's. Copies in different languages thus
    // share one file, which is why an old one has to be replaced or removed.
    QCOMPARE(guide_page_copy_name(guide_pages().at(2)), QStringLiteral("bslf_6_2.png"));
}

// Qt runs the test of the same name once per row, with init() and cleanup() around each.
void TestDrawingVariables::guide_pages_in_the_print_language_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("language");
    QTest::newRow("Germany") << 0 << "DE";
    QTest::newRow("England") << 1 << "EN";
    QTest::newRow("Hungary") << 3 << "DE";
    QTest::newRow("Italy") << 4 << "EN";
    QTest::newRow("Norway") << 10 << "EN";
    // Slovakia and Slovenia print the English pages like the other
    // countries without pages of their own.
    QTest::newRow("Slovakia") << 16 << "EN";
    QTest::newRow("Slovenia") << 17 << "EN";
}

void TestDrawingVariables::guide_pages_in_the_print_language()
{
    QFETCH(int, country);
    QFETCH(QString, language);
    // A page an earlier report left in another language is replaced.
    Drucken->Land1->setTag(2);
    // Asking is what makes the copy, so this leaves a French page 2.3 behind. If the next request
    // merely found a file and kept it, the comparison in the loop would read "FR BSLF_23" again.
    QCOMPARE(file_bytes(ask("BSLF_23")), QByteArray("FR BSLF_23"));
    Drucken->Land1->setTag(country);
    for (const GuidePage& page : guide_pages()) {
        const QString path = ask(QLatin1String(page.variable));
        QCOMPARE(path, QDir(user_data_folder()).filePath(guide_page_copy_name(page)));
        QCOMPARE(file_bytes(path), (language + QLatin1Char(' ') + QLatin1String(page.variable)).toUtf8());
    }
    // Asked again, in any letter case: the same copy.
    QCOMPARE(ask("bslf_23"), QDir(user_data_folder()).filePath(QStringLiteral("bslf_2_3.png")));
    QCOMPARE(file_bytes(ask("BSLF_23")), (language + QStringLiteral(" BSLF_23")).toUtf8());
}

// The German copy made first lies under the very name the French one would get. Without removal
// the French report would print the German page.
void TestDrawingVariables::guide_page_missing_in_the_language_leaves_no_old_copy()
{
    Drucken->Land1->setTag(0);
    const QString path = ask("BSLF_41");
    QVERIFY(QFileInfo::exists(path));
    Drucken->Land1->setTag(2);  // France: only page 2.3 exists in French here
    // The answer is still the path, not an empty text; it is the file behind it that is gone.
    QCOMPARE(ask("BSLF_41"), path);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(file_bytes(ask("BSLF_23")), QByteArray("FR BSLF_23"));
}

void TestDrawingVariables::guide_pages_shipped_with_the_program()
{
    // The installation holds every page in its six languages as pictures.
    WERBUNG->Edit1->setText(shippedFolder_);
    // One country for each of the six languages, so no set of pictures is checked twice.
    for (int country : {0, 1, 2, 5, 7, 8}) {
        Drucken->Land1->setTag(country);
        for (const GuidePage& page : guide_pages()) {
            const QString shipped = QDir(shippedFolder_).filePath(
                QStringLiteral("Data/") + guide_page_file_name(page, guide_page_language(country)));
            QVERIFY2(QFileInfo(shipped).isFile(), qPrintable(shipped));
            // The request copies the page and the result is loaded as a picture, which shows that
            // the file can be decoded under its new .png name. Upright format is checked next,
            // then that the copy equals the source byte for byte.
            const QImage picture(ask(QLatin1String(page.variable)));
            QVERIFY2(!picture.isNull(), page.variable);
            QVERIFY(picture.height() > picture.width());
            QCOMPARE(file_bytes(ask(QLatin1String(page.variable))), file_bytes(shipped));
        }
    }
}

void TestDrawingVariables::data_folder_that_cannot_be_made()
{
    // A data folder below a plain file cannot be made: the report stops
    // with one message instead of writing elsewhere.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QString blocker = dir_.filePath(QStringLiteral("not-a-folder"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
    bool thrown = false;
    // Caught by hand so that the message can be examined; it has to name the folder that could not
    // be made.
    try {
        report_variable(QStringLiteral("BSLF_62"));
    } catch (const EInOutError& e) {
        thrown = true;
        QVERIFY(e.message().contains(QStringLiteral("Qxr_Pontix_DATA_E")));
    }
    // The picture that is only named does not need the folder.
    const QString named = ask("bild01");
    qputenv("XDG_DATA_HOME", oldHome);
    // These checks wait until the environment is restored, because a failing QVERIFY leaves the
    // function at once and would skip the restoring.
    QVERIFY(thrown);
    QVERIFY(named.endsWith(QStringLiteral("/Qxr_Pontix_DATA_E/vorschbm03.bmp")));
}

void TestDrawingVariables::drawing_heading()
{
    Graph01->Panel15->setCaption(QStringLiteral("Profil 41/41/2,5 - L = 2000 mm"));
    QCOMPARE(ask("konstruktion_mit_momentenverlauf"),
             QStringLiteral("Konstruktion mit Momentenverlauf und Biegelinie -  Profil 41/41/2,5 - L = 2000 mm"));
    // Only the leading German word follows the print language; the plain
    // prefix test also catches a longer word.
    Drucken->Land1->setTag(1);
    Graph01->Panel15->setCaption(QStringLiteral("Profilschiene 41/41"));
    // "Profilschiene" begins with "Profil", so that part is replaced by text 199 and the remaining
    // "schiene" is appended unchanged.
    QCOMPARE(ask("konstruktion_mit_momentenverlauf"),
             text10(697) + QStringLiteral(" -  ") + text10(199) + QStringLiteral("schiene 41/41"));
    Graph01->Panel15->setCaption(QStringLiteral("Sonderträger HEA 100"));
    QCOMPARE(ask("konstruktion_mit_momentenverlauf"),
             text10(697) + QStringLiteral(" -  ") + text10(235) + QStringLiteral(" HEA 100"));
    Graph01->Panel15->setCaption(QStringLiteral("Rail 41/41"));
    QCOMPARE(ask("konstruktion_mit_momentenverlauf"), text10(697) + QStringLiteral(" -  Rail 41/41"));
    // A designation already in the print language is not translated again
    // (Italian "Profilo" once became "Profiloo").
    Drucken->Land1->setTag(3);
    // Makes sure the case is a real one: the translated word itself begins with "Profil", so the
    // prefix test alone would match it and replace part of it a second time.
    QVERIFY(text10(199).startsWith(QStringLiteral("Profil")));
    Graph01->Panel15->setCaption(text10(199) + QStringLiteral(" 41/62/2,5"));
    QCOMPARE(ask("konstruktion_mit_momentenverlauf"),
             text10(697) + QStringLiteral(" -  ") + text10(199) + QStringLiteral(" 41/62/2,5"));
    Graph01->Panel15->setCaption(QStringLiteral("Rail 41/41"));
    Drucken->Land1->setTag(0);
    brand->setTag(1);
    brand->Panel6->setCaption(QStringLiteral("S235JR"));
    // In the fire case the caption of brand's Panel6 follows the designation in brackets.
    QVERIFY(ask("konstruktion_mit_momentenverlauf").endsWith(QStringLiteral("Rail 41/41 (S235JR)")));
    QCOMPARE(ask("bild01"), QDir(user_data_folder()).filePath(QStringLiteral("vorschbm03.bmp")));
}

void TestDrawingVariables::stress_heading_by_fire_case()
{
    QCOMPARE(ask("beanspruchung_verformung"), QStringLiteral("Beanspruchung und Verformung des Trägers"));
    brand->setTag(1);
    // The button's caption decides the wording. With "FWD_90" the sentence gives the minutes from
    // Panel16; with a temperature the caption itself is printed after "Bemessung Brandfall = ".
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("FWD_90"));
    brand->Panel16->setCaption(QStringLiteral("90"));
    QCOMPARE(ask("beanspruchung_verformung"),
             QStringLiteral("Beanspruchung und Verformung des Trägers unter 90 min Brandeinwirkung"));
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("300 °C"));
    QCOMPARE(ask("beanspruchung_verformung"), QStringLiteral("Bemessung Brandfall = 300 °C"));
    QCOMPARE(ask("biedurch_text"), QStringLiteral("Biegemomente\nBiegespannungen\nDurchbiegungen"));
}

void TestDrawingVariables::maxima_and_minima()
{
    Statik1->maxM->setCaption(QStringLiteral("412,5"));
    Statik1->maxBS->setCaption(QStringLiteral("85,4"));
    Statik1->maxD->setCaption(QStringLiteral("3,20"));
    // The captions hold bare numbers and the provider adds the units. The rail's moment is in Nm,
    // while the frame members below print theirs in kNm.
    QCOMPARE(ask("biedurch_max"), QStringLiteral("Mb,max = 412,5 Nm \nfy,max = 85,4 N/mm^2 \nd max = 3,20 mm "));
    // A stress beyond the permissible one is marked where it is printed
    // (a cantilever bracket at 424.2 against 158.2 N/mm^2); one at the limit
    // holds.
    const std::pair<const char*, const char*> stresses[] = {
        {"424,2", "fy,max = 424,2 N/mm^2 > fy,zul ! \n"}, {"158,2", "fy,max = 158,2 N/mm^2 \n"}};
    // Panel11 holds the permissible stress. The comparison is strict: 424,2 against 158,2 gets the
    // mark, 158,2 against itself does not. The expected text runs to the line feed, so a mark on
    // the second value would be noticed.
    Statik1->Panel11->setCaption(QStringLiteral("158,2"));
    for (const auto& [stress, line] : stresses) {
        Statik1->maxBS->setCaption(QLatin1String(stress));
        QVERIFY2(ask("biedurch_max").contains(QLatin1String(line)), stress);
    }
    Statik1->maxBS->setCaption(QStringLiteral("85,4"));
    // Each frame member reads its panels under "max." and "min." (level 2:
    // Panel237 and Panel361).
    set_panel("Panel237", QStringLiteral("1,25"));
    set_panel("Panel361", QStringLiteral("-0,40"));
    set_panel("Panel230", QStringLiteral("96,1"));
    set_panel("Panel280", QStringLiteral("2,10"));
    set_panel("Panel385", QStringLiteral("58,0 %"));
    QCOMPARE(ask("PU_biedurch_maxE2"), QStringLiteral("Mb,max = 1,25 kNm \nfy,max = 96,1 N/mm^2 \nd max = 2,10 mm "));
    // The block of minima has no stress or deflection for a frame member; the moment is followed
    // by the utilisation, whose caption already contains the percent sign.
    QCOMPARE(ask("PU_biedurch_minE2"), QStringLiteral("Mb,min = -0,40 kNm \nAuslastung 58,0 %"));
    set_panel("Panel241", QStringLiteral("0,90"));
    set_panel("Panel236", QStringLiteral("-0,10"));
    set_panel("Panel229", QStringLiteral("70,0"));
    set_panel("Panel248", QStringLiteral("1,50"));
    set_panel("Panel390", QStringLiteral("44,2 %"));
    QCOMPARE(ask("PU_biedurch_maxE3"), QStringLiteral("Mb,max = 0,90 kNm \nfy,max = 70,0 N/mm^2 \nd max = 1,50 mm "));
    QCOMPARE(ask("PU_biedurch_minE3"), QStringLiteral("Mb,min = -0,10 kNm \nAuslastung 44,2 %"));
    Statik1->Panel277->setCaption(QStringLiteral("2,00"));
    Statik1->Panel270->setCaption(QStringLiteral("120,0"));
    Statik1->Panel278->setCaption(QStringLiteral("4,00"));
    Statik1->Panel275->setCaption(QStringLiteral("-1,00"));
    Statik1->Panel301a->setCaption(QStringLiteral("81,0 %"));
    QCOMPARE(ask("PU_biedurch_max"), QStringLiteral("Mb,max = 2,00 kNm \nfy,max = 120,0 N/mm^2 \nd max = 4,00 mm "));
    QCOMPARE(ask("PU_biedurch_min"), QStringLiteral("Mb,min = -1,00 kNm \nAuslastung 81,0 %"));
    Statik1->Panel217->setCaption(QStringLiteral("0,60"));
    Statik1->Panel210->setCaption(QStringLiteral("30,0"));
    Statik1->Panel203->setCaption(QStringLiteral("0,80"));
    Statik1->Panel215->setCaption(QStringLiteral("-0,20"));
    Statik1->Panel290->setCaption(QStringLiteral("20,0 %"));
    QCOMPARE(ask("PUV1_biedurch_max"), QStringLiteral("Mb,max = 0,60 kNm \nfy,max = 30,0 N/mm^2 \nd max = 0,80 mm "));
    QCOMPARE(ask("PUV1_biedurch_min"), QStringLiteral("Mb,min = -0,20 kNm \nAuslastung 20,0 %"));
    Statik1->Panel184->setCaption(QStringLiteral("0,70"));
    Statik1->Panel196->setCaption(QStringLiteral("31,0"));
    Statik1->Panel243->setCaption(QStringLiteral("0,90"));
    Statik1->Panel185->setCaption(QStringLiteral("-0,30"));
    Statik1->Panel295->setCaption(QStringLiteral("21,0 %"));
    QCOMPARE(ask("PUV2_biedurch_max"), QStringLiteral("Mb,max = 0,70 kNm \nfy,max = 31,0 N/mm^2 \nd max = 0,90 mm "));
    QCOMPARE(ask("PUV2_biedurch_min"), QStringLiteral("Mb,min = -0,30 kNm \nAuslastung 21,0 %"));
}

// The rail's minima show the permissible stress from Panel11 in the middle line, where the maxima
// show the existing one. In the fire case the deflection line is dropped but the line feed before
// it stays, and the sentence on the deflection is empty.
void TestDrawingVariables::rail_minima_and_deflection_sentence()
{
    Statik1->minM->setCaption(QStringLiteral("-12,0"));
    Statik1->Panel11->setCaption(QStringLiteral("160"));
    Statik1->minD->setCaption(QStringLiteral("0,00"));
    Statik1->Panel16nn->setCaption(QStringLiteral(" < L/200"));
    Statik1->Memo4->lines().setText(QStringLiteral("bezogen auf Gesamtlänge des \r\nProfils [L = 2000 mm]"));
    QCOMPARE(ask("biedurch_min"), QStringLiteral("Mb,min = -12,0 Nm \nfy,zul = 160 N/mm^2 \nd min = 0,00 mm"));
    // The sentence joins a fixed beginning, the limit from Panel16nn with its own leading blank,
    // and the memo's text. In German the memo is taken as it stands, with its line break inside.
    QCOMPARE(ask("biedurch_gesamt"),
             QStringLiteral("Die max. Durchbiegung ist < L/200 bezogen auf Gesamtlänge des \r\nProfils [L = 2000 mm]"));
    brand->setTag(1);
    QCOMPARE(ask("biedurch_min"), QStringLiteral("Mb,min = -12,0 Nm \nfy,zul = 160 N/mm^2 \n"));
    QCOMPARE(ask("biedurch_gesamt"), QString());
}

void TestDrawingVariables::norwegian_labels()
{
    Drucken->Land1->setTag(10);
    Statik1->minM->setCaption(QStringLiteral("-12,0"));
    Statik1->Panel11->setCaption(QStringLiteral("160"));
    Statik1->minD->setCaption(QStringLiteral("0,00"));
    Statik1->Panel16nn->setCaption(QStringLiteral(" < L/200"));
    // The index of the permissible stress is translated as well: "til" takes the place of "zul".
    QVERIFY(ask("biedurch_min").contains(QStringLiteral("\nfy,til = 160 N/mm^2 \n")));
    // The bracketed part of the workbench's text stays; the words before it
    // are in the user-interface language and give way.
    Statik1->Memo4->lines().setText(QStringLiteral("bezogen auf [L = 2000 mm]"));
    QCOMPARE(ask("biedurch_gesamt"), text10(64) + QStringLiteral(" < L/200 inna avsnitt [L = 2000 mm]"));
    Statik1->Memo4->lines().setText(QStringLiteral("bezogen auf Gesamtlänge des Profils."));
    // Without brackets there is nothing to keep, so text 44 replaces the memo's words completely.
    QCOMPARE(ask("biedurch_gesamt"), text10(64) + QStringLiteral(" < L/200 ") + text10(44));
    // If both lookups gave the same words, the comparison above could not tell which of them was
    // printed.
    QVERIFY(text10(44) != lookup_text(44, 0));
}

PONTIX_TEST_MAIN(TestDrawingVariables)
#include "tst_drawing_variables.moc"
