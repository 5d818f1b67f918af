#include "testmain.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DatenWD.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "adresse.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "screenshot.h"
#include "speicher.h"

#include <QTemporaryDir>

class TestProjectDataDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void building_body_refusals_data();
    void building_body_refusals();
    void building_body_writes_the_ceiling();
    void point_load_is_stored_on_a_wall();
    void point_load_capacity_question();
    void point_load_refusal_is_not_revived_by_yes();
    void project_book_round_trip();
    void damaged_file_leaves_the_book_data();
    void damaged_file_leaves_the_book();

private:
    int rows(const QString& lk);
    void append(const QString& lk, const QString& bauteil, double x, double w03 = 0);
    QTemporaryDir dir_;
};

void TestProjectDataDialogs::initTestCase()
{
    load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
    create_all_forms();
    install_language_sources();
    const QString db = pontix_test::install_dir();
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = db + "/" + f;
        QVERIFY2(QFile::copy(from, dir_.filePath(QFileInfo(from).fileName())), qPrintable(from));
    }
    DataModule1->setConnectionStrings(dir_.path());
    QDir(dir_.path()).mkpath("prog/Individuelle Daten");
    ZelPlan->Timer2->setTag(1);
}

void TestProjectDataDialogs::cleanupTestCase()
{
    destroy_all_forms();
}

void TestProjectDataDialogs::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne->Open();
    datenformular->Edit6->setText("0");
}

int TestProjectDataDialogs::rows(const QString& lk)
{
    int n = 0;
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    for (ohne->First(); !ohne->Eof(); ohne->Next())
        n += ohne->FieldByName("LK").AsString() == lk;
    return n;
}

void TestProjectDataDialogs::append(const QString& lk, const QString& bauteil, double x, double w03)
{
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Append();
    ohne->FieldByName("LK").setAsString(lk);
    ohne->FieldByName("Bauteil").setAsString(bauteil);
    ohne->FieldByName("X").setAsFloat(x);
    ohne->FieldByName("W03").setAsFloat(w03);
    ohne->Post();
}

void TestProjectDataDialogs::building_body_refusals_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("plinths");
    QTest::addColumn<QString>("message");
    QTest::newRow("wall") << 50 << "Wand links" << 0 << "Wand auf Koordinate bereits vorhanden";
    QTest::newRow("plinth") << 54 << "Sockel-F" << 1 << "Sockel auf Koordinate bereits vorhanden";
    QTest::newRow("three plinths") << 55 << "Sockel-F" << 3 << "Max. 3 Sockel sind bereits vorhanden";
    QTest::newRow("floor") << 53 << "Fussboden" << 0 << "Fußboden bereits vorhanden";
    QTest::newRow("ceiling") << 52 << "Decke" << 0 << "Decke bereits vorhanden";
}

void TestProjectDataDialogs::building_body_refusals()
{
    QFETCH(int, code);
    QFETCH(QString, existing);
    QFETCH(int, plinths);
    QFETCH(QString, message);
    append("WD", existing, 1200, 200);
    datenformular->Edit6->setText(QString::number(plinths));
    Graph01->StatusBar1->Panels(0)->setText("");
    Graph01->PaintBox1->setTag(code);
    ScriptedDialogHost host;
    Datenmodul_Wand->setTag(code);
    Datenmodul_Wand->Edit1->setText("1000");
    Datenmodul_Wand->Edit3->setText("200");
    Datenmodul_Wand->BitBtn1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, message);
    QCOMPARE(host.messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(DataModule1->ADOQuery_BE_ohne->RecordCount(), 1);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    // Nothing was written, so the construction is not marked changed.
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
}

void TestProjectDataDialogs::building_body_writes_the_ceiling()
{
    ScriptedDialogHost host;
    Datenmodul_Wand->setTag(52);
    Datenmodul_Wand->Edit2->setText("10");
    Datenmodul_Wand->BitBtn1Click(nullptr);
    QVERIFY(host.messages().empty());
    QCOMPARE(Datenmodul_Wand->Edit2->text(), QStringLiteral("25"));
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    QVERIFY(ohne->Locate("Bauteil", "Decke"));
    QCOMPARE(ohne->FieldByName("Y1").AsFloat(), 25.0);
    QCOMPARE(ohne->FieldByName("W04").AsFloat(), 25.0);
    QCOMPARE(ohne->FieldByName("Kurzzeichen").AsString(), QStringLiteral("WaD"));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));

    // The dialog as the palette shows it for a plinth.
    Datenmodul_Wand->setTag(54);
    Datenmodul_Wand->Lage->setTag(3);
    Datenmodul_Wand->LageClick(nullptr);
    Datenmodul_Wand->Show();
    Datenmodul_Wand->FormActivate(nullptr);
    Datenmodul_Wand->Timer1->fire();
    QVERIFY(Datenmodul_Wand->PanelE3->visible());
    QCOMPARE(Datenmodul_Wand->caption(), QStringLiteral("Auswahl Sockel"));
    pontix_test::save_screenshot(Datenmodul_Wand, "projectdata_building_body");
    Datenmodul_Wand->Hide();
}

void TestProjectDataDialogs::point_load_is_stored_on_a_wall()
{
    Statik1->konstruk->setCaption("0");
    Statik1->Kraft_x->setTag(0);
    DBTeile->MS_Lang->setCaption("4000");
    DBTeile->Panel2->setCaption("1000");
    datenformular->lage0->setText("2000");
    ScriptedDialogHost host;
    // The action group speaks the language in use (English once kept "Einwirkung").
    ZelPlan->BS_OF->setTag(1);
    DF_Kraft->Show();
    DF_Kraft->FormActivate(nullptr);
    QCOMPARE(DF_Kraft->RadioGroup1->caption(), QString::fromUtf8("Action \u03b3F"));
    ZelPlan->BS_OF->setTag(0);
    DF_Kraft->FormActivate(nullptr);
    QCOMPARE(DF_Kraft->RadioGroup1->caption(), lookup_text(701));
    DF_Kraft->Lage->setTag(1);
    DF_Kraft->Edit_x->setText("1234,6");   // a click between millimetres
    DF_Kraft->Edit_y->setText("1500");
    DF_Kraft->Edit5->setText("2,5");
    DF_Kraft->Edit_BZ->setText("F1");
    pontix_test::save_screenshot(DF_Kraft, "projectdata_point_load");
    DF_Kraft->BitBtn1Click(nullptr);
    QVERIFY(host.messages().empty());
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    QVERIFY(ohne->Locate("LK", "KF"));
    QCOMPARE(ohne->FieldByName("X1").AsFloat(), 1234.0);
    QCOMPARE(ohne->FieldByName("Y").AsFloat(), 1500.0);
    QCOMPARE(ohne->FieldByName("Kraft1").AsFloat(), -2.5);
    QCOMPARE(ohne->FieldByName("Richtung").AsFloat(), 1.0);
    QCOMPARE(ohne->FieldByName("W01").AsFloat(), 500.0);
    QCOMPARE(ohne->FieldByName("ZN").AsString(), QStringLiteral("01"));
    QCOMPARE(ohne->FieldByName("Text01").AsString(), QStringLiteral("F1"));
    QCOMPARE(DF_Kraft->Edit_BZ->text(), QString());
    DF_Kraft->Hide();
}

void TestProjectDataDialogs::point_load_capacity_question()
{
    append("1025", "I 100", 0);
    Statik1->konstruk->setCaption("0");
    DBTeile->MS_Lang->setCaption("4000");
    ZelPlan->feuer->setTag(0);
    for (int answer : {IDNO, IDYES}) {
        ScriptedDialogHost host;
        host.answerMessage(answer);
        DF_Kraft->Lage->setTag(1);   // upwards: stored negative, still checked
        DF_Kraft->Edit_x->setText("1000");
        DF_Kraft->Edit_y->setText("1000");
        DF_Kraft->Edit5->setText("31");
        const int before = rows("KF");
        DF_Kraft->BitBtn1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Punkttragfähigkeit wird überschritten!\r\nÜbernehmen?"));
        QCOMPARE(host.messages()[0].caption, QStringLiteral("Fehler"));
        QCOMPARE(rows("KF"), before + (answer == IDYES ? 1 : 0));
    }
}

void TestProjectDataDialogs::point_load_refusal_is_not_revived_by_yes()
{
    append("1025", "I 100", 0);
    Statik1->konstruk->setCaption("0");
    DBTeile->MS_Lang->setCaption("4000");
    ScriptedDialogHost host;
    host.answerMessage(IDYES);
    DF_Kraft->Lage->setTag(0);
    DF_Kraft->Edit_x->setText("5000");   // beyond the rails
    DF_Kraft->Edit_y->setText("1000");
    DF_Kraft->Edit5->setText("40");
    DF_Kraft->BitBtn1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 2);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Keine Anschlussbasis vorhanden!"));
    QCOMPARE(rows("KF"), 0);
}

void TestProjectDataDialogs::project_book_round_trip()
{
    const std::vector<ProjectBookEntry> book{
        {{"4711", "Kühlhaus Süd", "Träger Ö", "Müller & Söhne\r\nGroßer Hof 3", "Auftrag\r\n\r\n3. Zeile", "Jörg",
          "Bemerkung", "Notiz", ";;K;sieht aus wie ein Eintrag\r\n;;A;auch"}},
        {{"0815", "Halle", "", "", "", "", "", "", ""}},
    };
    adresse->replace_book(book);
    adresse->Show();
    adresse->FormActivate(nullptr);
    pontix_test::save_screenshot(adresse, "projectdata_project_book");
    const QString file = dir_.filePath("book.prb");
    {
        ScriptedDialogHost host;
        host.answerFile(file);
        adresse->SpeedButton1Click(nullptr);
    }
    adresse->replace_book({});
    {
        ScriptedDialogHost host;
        host.answerFile(file);
        adresse->SpeedButton2Click(nullptr);
    }
    const auto back = adresse->entries();
    QCOMPARE(back.size(), size_t(2));
    // Sorted by project number.
    QCOMPARE(back[0].values, book[1].values);
    QCOMPARE(back[1].values, book[0].values);
    adresse->Hide();
}

void TestProjectDataDialogs::damaged_file_leaves_the_book_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("line");
    QTest::newRow("count beyond the file") << QStringList{"1000000", ";;K;2"} << "Zeile 3";
    QTest::newRow("a line that is no tag") << QStringList{"1", "x"} << "Zeile 2";
    QTest::newRow("an entry after a count of 0")
        << QStringList{"0", ";;K;1", ";;A;", ";;B;", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;"} << "Zeile 2";
    QTest::newRow("hexadecimal count") << QStringList{"$1"} << "Zeile 1";
}

void TestProjectDataDialogs::damaged_file_leaves_the_book()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, line);
    adresse->replace_book({{{"1", "Bleibt", "", "", "", "", "", "", ""}}});
    const QString file = dir_.filePath("damaged.prb");
    TStringList out;
    for (const QString& l : lines)
        out.Add(l);
    out.SaveToFile(file);
    ScriptedDialogHost host;
    host.answerFile(file);
    adresse->SpeedButton2Click(nullptr);
    // One message in the interface's language, naming the file and the line.
    QCOMPARE(int(host.messages().size()), 1);
    const QString text = host.messages()[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Datei kann nicht gelesen werden:\r\n") + file), qPrintable(text));
    QVERIFY2(text.contains(line), qPrintable(text));
    QCOMPARE(host.messages()[0].caption, QStringLiteral("Fehler"));
    const auto book = adresse->entries();
    QCOMPARE(book.size(), size_t(1));
    QCOMPARE(book[0].values[1], QStringLiteral("Bleibt"));
}

PONTIX_TEST_MAIN(TestProjectDataDialogs)
#include "tst_dialogs.moc"
