#include "testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>


#include "ADODB.h"
#include "Anschrift.h"
#include "Buttons.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "Dialogs.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "SenderAddresses.h"
#include "StdCtrls.h"
#include "Zfl01.h"
#include "adresse.h"
#include "archiv.h"
#include "bearbeiter.h"
#include "pfadang.h"
#include "project_fixture.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "projektstatik.h"
#include "projektzwischen.h"
#include "zelmoradresse.h"

// The project header forms, the sender choice, the editor entry and the
// working path, driven through their controls.
class TestProjectHeaders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void font_follows_screen_scale_data();
    void font_follows_screen_scale();
    void statics_header_shows_its_texts();
    void new_header_takes_the_sender_template_data();
    void new_header_takes_the_sender_template();
    void new_header_without_template_stops_after_the_edits();
    void clipboard_round_trip_trims_values();
    void fixed_point_clipboard_keeps_its_own_notes();
    void project_book_append_adds_an_entry_per_click();
    void take_over_into_a_fixed_point_header();
    void save_and_close_data();
    void save_and_close();
    void closing_a_header_titles_the_editor();
    void typing_filter_data();
    void typing_filter();
    void sender_choice_data();
    void sender_choice();
    void header_asks_for_the_sender();
    void editor_entry_load_and_save();
    void working_path_repoints_the_project_data();
    void working_path_repoints_the_project();
    void working_path_confirmation_and_size();
    void working_path_lists_the_files_of_the_folder();
    void import_makes_the_user_copy_and_reports_unreadable_files();

private:
    void write_lines(const QString& path, const QStringList& lines);
    QStringList lines_of(const QString& path);
    void fill(Tprojektstatik* h, const QString& prefix);
    QTemporaryDir dir_;
};

void TestProjectHeaders::initTestCase()
{
    project_fixture::set_up(dir_);
}

void TestProjectHeaders::cleanupTestCase()
{
    destroy_all_forms();
}

void TestProjectHeaders::init()
{
    Screen->setPixelsPerInch(96);
    ZelPlan->feuer->setTag(0);
    QFile::remove(project_fixture::program(dir_) + "/Data/pontix11.qxr");
    QFile::remove(project_fixture::program(dir_) + "/Data/pontix11n.qxr");
    QFile::remove(Tprojektstatik::editor_entry_path(UserFileAccess::Write));
    QFile::remove(project_fixture::program(dir_) + "/Individuelle Daten/bearb.qxr");
    Graph01->StatusBar1->Panels(0)->setText(QString());
}

void TestProjectHeaders::write_lines(const QString& path, const QStringList& lines)
{
    TStringList list;
    for (const QString& l : lines)
        list.Add(l);
    list.SaveToFile(path);
}

QStringList TestProjectHeaders::lines_of(const QString& path)
{
    TStringList list;
    list.LoadFromFile(path);
    return list.list();
}

void TestProjectHeaders::fill(Tprojektstatik* h, const QString& p)
{
    h->Edit1->setText(" " + p + "1 ");
    h->Edit1a->setText(p + "Name ");
    h->Edit2->setText("\t" + p + "Gruppe");
    h->Memo10->setText("\r\n  " + p + "Firma\r\nZeile 2\r\n\r\n");
    h->Memo12->setText(p + "Auftrag");
    h->Memo13->setText(p + "Bearbeiter");
    h->Memo1a->setText("  Absender\r\nZeile\r\n\r\n");
    h->Memo7->setText(p + "Bemerkung\r\n");
    h->Memo6->setText(p + "Notiz");
    h->Memo5->setText(p + "Anmerkung");
}

void TestProjectHeaders::font_follows_screen_scale_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("size");
    QTest::newRow("100 %") << 96 << 8;
    QTest::newRow("125 %") << 120 << 7;
    QTest::newRow("150 %") << 144 << 8;
}

void TestProjectHeaders::font_follows_screen_scale()
{
    QFETCH(int, ppi);
    QFETCH(int, size);
    Screen->setPixelsPerInch(ppi);
    projektstatik->FormActivate(nullptr);
    QCOMPARE(projektstatik->Font().size(), size);
    QCOMPARE(projektstatik->ToolBar1->Font().size(), size);
    archiv->FormActivate(nullptr);
    QCOMPARE(archiv->Font().size(), size);
    QCOMPARE(archiv->SpeedButton6->Font().size(), size);
    Anschrift->FormActivate(nullptr);
    QCOMPARE(Anschrift->RadioGroup1->Font().size(), size);
    QCOMPARE(Anschrift->Button1->Font().size(), size);
    bearbeiter->FormActivate(nullptr);
    QCOMPARE(bearbeiter->SpeedButton2->Font().size(), size);
    adresse->FormActivate(nullptr);
    QCOMPARE(adresse->DBGrid1->Font().size(), size);
}

void TestProjectHeaders::statics_header_shows_its_texts()
{
    write_lines(Tprojektstatik::editor_entry_path(), {"Erika Muster", "Statik"});
    projektstatik->Memo13->Clear();
    projektstatik->Show();
    projektstatik->FormActivate(nullptr);
    QCOMPARE(projektstatik->caption(), QStringLiteral("Projektangaben"));
    QCOMPARE(projektstatik->Label9->caption(), QStringLiteral("Anmerkungen zur Berechnung"));
    QCOMPARE(projektstatik->ToolButton5->hint(), QStringLiteral(">>Zwischenspeicher"));
    QCOMPARE(projektstatik->ffnen1->caption(), QStringLiteral("Öffnen << Projektbuch"));
    QCOMPARE(projektstatik->Speichern1->caption(), QStringLiteral("Speichern >> Projektbuch"));
    QCOMPARE(projektstatik->SpeedButton1->caption(), QStringLiteral("Speichern und Beenden"));
    QCOMPARE(projektstatik->Button1->caption(), QStringLiteral("Ändern"));
    // The editor entry fills an empty editor field, and only an empty one.
    QCOMPARE(projektstatik->Memo13->lines().list(), QStringList({"Erika Muster", "Statik"}));
    projektstatik->Memo13->setText("Eigener Eintrag");
    projektstatik->FormActivate(nullptr);
    QCOMPARE(projektstatik->Memo13->text(), QStringLiteral("Eigener Eintrag\r\n"));
    // The fire-guide button follows the fire case at the next activation.
    QVERIFY(!projektstatik->ToolButton4->visible());
    ZelPlan->feuer->setTag(1);
    projektstatik->FormActivate(nullptr);
    QVERIFY(projektstatik->ToolButton4->visible());
    projektaxial1->FormActivate(nullptr);
    QVERIFY(!projektaxial1->ToolButton4->visible());
    QVERIFY(!projektaxial1->ToolButton3->visible());

    fill(projektstatik, "");
    projektstatik->Panel1->setCaption("/home/erika/Projekte/Halle 3.stk");
    pontix_test::save_screenshot(projektstatik, "projectdata_statics_header");
    projektstatik->Hide();
}

void TestProjectHeaders::new_header_takes_the_sender_template_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("town");
    QTest::addColumn<int>("index");
    QTest::newRow("block 16") << "pontix11.qxr" << sender_addresses::block_lines(16).at(2) << 16;
    QTest::newRow("shipped fall-back") << "pontix11n.qxr" << sender_addresses::block_lines(3).at(2) << 3;
    QTest::newRow("no block") << "pontix11.qxr" << "99999 Nirgendwo" << 0;
}

void TestProjectHeaders::new_header_takes_the_sender_template()
{
    QFETCH(QString, file);
    QFETCH(QString, town);
    QFETCH(int, index);
    const QStringList sender{"Eigene Firma", "Weg 1", town, "Tel.", "", "", ""};
    write_lines(project_fixture::program(dir_) + "/Data/" + file, sender);
    write_lines(Tprojektstatik::editor_entry_path(), {"Erika Muster"});
    Anschrift->RadioGroup1->setItemIndex(7);
    fill(projektUBogen, "U");
    projektUBogen->Panel1->setCaption("/p/u.fpu");
    projektUBogen->Neu1Click(nullptr);
    for (TEdit* e : {projektUBogen->Edit1, projektUBogen->Edit1a, projektUBogen->Edit2})
        QVERIFY(e->text().isEmpty());
    for (TMemo* m : {projektUBogen->Memo10, projektUBogen->Memo12, projektUBogen->Memo7, projektUBogen->Memo6,
                     projektUBogen->Memo5})
        QCOMPARE(m->lines().Count(), 0);
    QCOMPARE(projektUBogen->Memo13->lines().list(), QStringList({"Erika Muster"}));
    QCOMPARE(projektUBogen->Memo1a->lines().list(), sender);
    QCOMPARE(druckoption->Memo2->lines().list(), sender);
    QCOMPARE(Anschrift->RadioGroup1->itemIndex(), index);
    QCOMPARE(projektUBogen->Panel1->caption(), QStringLiteral("/p/u.fpu"));
}

void TestProjectHeaders::new_header_without_template_stops_after_the_edits()
{
    fill(projektstatik, "");
    QVERIFY_THROWS_EXCEPTION(EInOutError, projektstatik->Neu1Click(nullptr));
    QVERIFY(projektstatik->Edit1->text().isEmpty());
    QVERIFY(projektstatik->Edit2->text().isEmpty());
    QCOMPARE(projektstatik->Memo12->text(), QStringLiteral("Auftrag\r\n"));
}

void TestProjectHeaders::clipboard_round_trip_trims_values()
{
    fill(projektstatik, "S");
    projektstatik->ToolButton5Click(nullptr);
    QCOMPARE(projektzwischen->Memo10->text(), projektstatik->Memo10->text());
    QCOMPARE(projektzwischen->Edit1->text(), QStringLiteral(" S1 "));
    projektstatik->ToolButton6Click(nullptr);
    QCOMPARE(projektstatik->Edit1->text(), QStringLiteral("S1"));
    QCOMPARE(projektstatik->Edit2->text(), QStringLiteral("SGruppe"));
    QCOMPARE(projektstatik->Memo10->lines().list(), QStringList({"SFirma", "Zeile 2"}));
    QCOMPARE(projektstatik->Memo7->lines().list(), QStringList({"SBemerkung"}));
    // The sender block comes back as it was, with its blank lines.
    QCOMPARE(projektstatik->Memo1a->lines().list(), QStringList({"  Absender", "Zeile", ""}));
}

void TestProjectHeaders::fixed_point_clipboard_keeps_its_own_notes()
{
    fill(projektstatik, "S");
    projektstatik->ToolButton5Click(nullptr);
    fill(projektaxial1, "A");
    projektaxial1->ToolButton6Click(nullptr);
    QCOMPARE(projektaxial1->Edit1->text(), QStringLiteral("S1"));
    QCOMPARE(projektaxial1->Edit1a->text(), QStringLiteral("SName"));
    QCOMPARE(projektaxial1->Memo7->lines().list(), QStringList({"SBemerkung"}));
    QCOMPARE(projektaxial1->Memo12->lines().list(), QStringList({"SAuftrag"}));
    // Firm, order and editor come as they are, leading blank lines included.
    QCOMPARE(projektaxial1->Memo10->lines().list(), QStringList({"", "  SFirma", "Zeile 2", ""}));
    QCOMPARE(projektaxial1->Memo6->lines().list(), QStringList({"ANotiz"}));
    QCOMPARE(projektaxial1->Memo5->lines().list(), QStringList({"AAnmerkung"}));
}

void TestProjectHeaders::project_book_append_adds_an_entry_per_click()
{
    adresse->replace_book({});
    const QString backup = Tadresse::backup_path(UserFileAccess::Write);
    QFile::remove(backup);
    fill(projektLBogen1, "L");
    ScriptedDialogHost host;
    projektLBogen1->ToolButton7Click(nullptr);
    QVERIFY(QFileInfo::exists(backup));
    QCOMPARE(lines_of(backup).at(0), QStringLiteral("1"));
    projektLBogen1->ToolButton7Click(nullptr);
    QCOMPARE(lines_of(backup).at(0), QStringLiteral("2"));
    QCOMPARE(int(host.messages().size()), 2);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Daten wurden ins Projektbuch eingetragen und gesichert"));
    QCOMPARE(host.messages()[0].caption, QString());
    QVERIFY(!DataModule1->ADOQuery_BE_AD->Active());
    const auto book = adresse->entries();
    QCOMPARE(book.size(), size_t(2));
    QCOMPARE(book[0].values, book[1].values);
    // Stored unchanged, file note and calculation remarks included.
    QCOMPARE(book[0].values[0], QStringLiteral(" L1 "));
    QCOMPARE(book[0].values[7], QStringLiteral("LNotiz\r\n"));
    QCOMPARE(book[0].values[8], QStringLiteral("LAnmerkung\r\n"));
}

void TestProjectHeaders::take_over_into_a_fixed_point_header()
{
    adresse->replace_book({{{" 42 ", "Halle", "B", "\r\n Firma\r\n", "Auftrag", "Ich", "Bem", "Notiz", "Anm"}}});
    fill(projektLBogen1, "L");
    ScriptedDialogHost host;
    host.onShowModal([](QWidget*) {
        adresse->FormActivate(nullptr);
        adresse->Button1Click(nullptr);
        return int(mrOk);
    });
    projektLBogen1->ToolButton8Click(nullptr);
    QCOMPARE(host.modalWindows(), QStringList({"adresse"}));
    QCOMPARE(adresse->Button1->tag(), 2);
    QCOMPARE(projektLBogen1->Edit1->text(), QStringLiteral("42"));
    QCOMPARE(projektLBogen1->Memo10->lines().list(), QStringList({"Firma"}));
    QCOMPARE(projektLBogen1->Memo7->lines().list(), QStringList({"Bem"}));
    QCOMPARE(projektLBogen1->Memo6->lines().list(), QStringList({"LNotiz"}));
    QCOMPARE(projektLBogen1->Memo5->lines().list(), QStringList({"LAnmerkung"}));
}

void TestProjectHeaders::save_and_close_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("closes");
    QTest::newRow("statics saved") << 1 << "TMP/halle.stk" << "" << true;
    QTest::newRow("statics save cancelled") << 1 << "" << "" << false;
    QTest::newRow("statics changed, saved") << 1 << "TMP/halle.stk" << "Verändert" << true;
    QTest::newRow("L-bend save cancelled") << 2 << "/p/l.fpl" << "" << false;
    QTest::newRow("U-bend saved") << 3 << "" << "" << true;
}

void TestProjectHeaders::save_and_close()
{
    QFETCH(int, code);
    QFETCH(QString, path);
    QFETCH(QString, mark);
    QFETCH(bool, closes);
    Tprojektstatik* forms[] = {nullptr, projektstatik, projektLBogen1, projektUBogen};
    Tprojektstatik* header = forms[code];
    header->Panel1->setCaption(QString(path).replace("TMP", dir_.path()));
    Graph01->StatusBar1->Panels(0)->setText(mark);
    // A U-bend save command that writes its file and names it in Panel1.
    auto* saveU = new TMenuItem(ZelPlan);
    saveU->setObjectName("speichern_U");
    saveU->OnClick = [](TObject*) { projektUBogen->Panel1->setCaption("/p/u.fpu"); };
    header->Show();
    ScriptedDialogHost host;
    header->SpeedButton1Click(nullptr);
    delete saveU;
    QCOMPARE(header->visible(), !closes);
    if (closes) {
        QVERIFY(host.messages().empty());
    } else {
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Konstruktion muss gespeichert sein"));
        QCOMPARE(host.messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    }
    header->Hide();
    header->Panel1->setCaption(QString());
}

void TestProjectHeaders::closing_a_header_titles_the_editor()
{
    projektstatik->Edit1->Clear();
    projektstatik->Edit1a->Clear();
    projektstatik->Panel1->setCaption(QString());
    projektstatik->Show();
    projektstatik->Close();
    QCOMPARE(Graph01->Panel34->caption(), QStringLiteral("  - "));
    projektstatik->Edit1->setText("7");
    projektstatik->Edit1a->setText("Halle");
    projektstatik->Panel1->setCaption("/p/halle.stk");
    projektFP1->Edit1->setText("FP");
    projektFP1->Show();
    projektFP1->Close();
    QCOMPARE(Graph01->Panel34->caption(), QStringLiteral("7 Halle - /p/halle.stk"));
    projektstatik->Panel1->setCaption(QString());
}

void TestProjectHeaders::typing_filter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("kept");
    QTest::newRow("underscore") << "_" << false;
    QTest::newRow("semicolon") << ";" << false;
    QTest::newRow("colon") << ":" << false;
    QTest::newRow("letter") << "a" << true;
}

void TestProjectHeaders::typing_filter()
{
    QFETCH(QString, key);
    QFETCH(bool, kept);
    for (Tprojektstatik* h : {static_cast<Tprojektstatik*>(projektstatik), static_cast<Tprojektstatik*>(projektFP1)}) {
        for (TEdit* e : {h->Edit1, h->Edit1a}) {
            e->Clear();
            e->SetFocus();
            QTest::keyClicks(e->lineEdit(), key);
            QCOMPARE(e->text(), kept ? key : QString());
        }
    }
}

void TestProjectHeaders::sender_choice_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("logo");
    QTest::newRow("print options, branch 0") << 0 << 0 << false;
    QTest::newRow("print options, logo branch") << 0 << 4 << true;
    QTest::newRow("print options, block with 8 lines") << 0 << 15 << false;
    QTest::newRow("statics header") << 1 << 4 << false;
    QTest::newRow("L-bend header") << 2 << 9 << false;
    QTest::newRow("U-bend header") << 3 << 10 << false;
    QTest::newRow("axial header") << 4 << 15 << false;
    QTest::newRow("trestle header") << 5 << 17 << false;
}

void TestProjectHeaders::sender_choice()
{
    QFETCH(int, tag);
    QFETCH(int, index);
    QFETCH(bool, logo);
    Tprojektstatik* headers[] = {nullptr, projektstatik, projektLBogen1, projektUBogen, projektaxial1, projektFP1};
    for (Tprojektstatik* h : headers)
        if (h)
            h->Memo1a->setText("alt");
    druckoption->Memo2->setText("alt");
    druckoption->RadioButton1->setChecked(true);
    druckoption->SpeedButton1->setVisible(!logo);
    Anschrift->setTag(tag);
    Anschrift->RadioGroup1->setItemIndex(index);
    Anschrift->Show();
    Anschrift->Button1Click(nullptr);
    QVERIFY(!Anschrift->visible());
    QCOMPARE(Anschrift->tag(), 0);
    // The whole block arrives, trailing empty lines included.
    const QStringList block = sender_addresses::block_lines(index);
    TMemo* target = tag == 0 ? druckoption->Memo2 : headers[tag]->Memo1a;
    QCOMPARE(target->lines().list(), block);
    for (Tprojektstatik* h : headers)
        if (h && h->Memo1a != target)
            QCOMPARE(h->Memo1a->text(), QStringLiteral("alt\r\n"));
    if (tag == 0) {
        QCOMPARE(druckoption->SpeedButton1->visible(), logo);
        QVERIFY(druckoption->RadioButton2->checked());
    } else {
        QCOMPARE(druckoption->Memo2->text(), QStringLiteral("alt\r\n"));
    }
}

void TestProjectHeaders::header_asks_for_the_sender()
{
    ScriptedDialogHost host;
    host.onShowModal([](QWidget* w) {
        auto* form = static_cast<TAnschrift*>(w);
        form->FormActivate(nullptr);
        form->RadioGroup1->setItemIndex(5);
        pontix_test::save_screenshot(form, "projectdata_sender_choice");
        form->Button1->Click();
        return int(mrOk);
    });
    projektaxial1->Button1Click(nullptr);
    QCOMPARE(host.modalWindows(), QStringList({"Anschrift"}));
    QCOMPARE(Anschrift->caption(), QStringLiteral("Auswahl Absender"));
    QCOMPARE(Anschrift->Button1->caption(), QStringLiteral("Übernehmen"));
    QCOMPARE(projektaxial1->Memo1a->lines().list(), sender_addresses::block_lines(5));
    QCOMPARE(Anschrift->tag(), 0);
}

void TestProjectHeaders::editor_entry_load_and_save()
{
    const QString file = Tprojektstatik::editor_entry_path(UserFileAccess::Write);
    bearbeiter->Memo1->setText("bleibt");
    bearbeiter->FormActivate(nullptr);
    QCOMPARE(bearbeiter->caption(), QStringLiteral("Bearbeiter"));
    QCOMPARE(bearbeiter->StatusBar1->simpleText(), QStringLiteral("Datei bearb.qxr kann nicht gefunden werden"));
    QCOMPARE(bearbeiter->Memo1->lines().list(), QStringList({"bleibt"}));

    bearbeiter->Memo1->setText("Erika Muster\r\nAbteilung Statik");
    bearbeiter->SpeedButton2Click(nullptr);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF" "Erika Muster\r\nAbteilung Statik\r\n"));
    f.close();

    // Clearing and saving an empty entry leaves the file as it was.
    bearbeiter->SpeedButton1Click(nullptr);
    QCOMPARE(bearbeiter->Memo1->lines().Count(), 0);
    QCOMPARE(bearbeiter->StatusBar1->simpleText(), QString());
    bearbeiter->SpeedButton2Click(nullptr);
    QCOMPARE(bearbeiter->StatusBar1->simpleText(), QStringLiteral("Kein Text vorhanden"));
    QCOMPARE(lines_of(file), QStringList({"Erika Muster", "Abteilung Statik"}));
    bearbeiter->SpeedButton3Click(nullptr);
    QCOMPARE(bearbeiter->Memo1->lines().list(), QStringList({"Erika Muster", "Abteilung Statik"}));
    QCOMPARE(bearbeiter->StatusBar1->simpleText(), QString());
}

void TestProjectHeaders::working_path_repoints_the_project_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("occupied");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("project moves") << "/alt/Projekt1.stk" << false << "Projekt1.stk" << "NEW/Projekt1.stk";
    QTest::newRow("no project yet") << "" << false << "" << "";
    QTest::newRow("name taken in the new folder") << "/alt/Projekt1.stk" << true << "Projekt1.stk"
                                                  << "/alt/Projekt1.stk";
}

void TestProjectHeaders::working_path_repoints_the_project()
{
    QFETCH(QString, project);
    QFETCH(bool, occupied);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir neu;
    if (occupied)
        write_lines(neu.filePath("Projekt1.stk"), {"fremd"});
    projektstatik->Panel1->setCaption(project);
    ScriptedDialogHost host;
    host.answerFile(neu.path());
    pfadang->SelectFolderButtonClick(nullptr);
    pfadang->Button1Click(nullptr);
    QCOMPARE(host.fileRequests().at(0).kind, FileDialogRequest::SelectFolder);
    QCOMPARE(pfadang->Label7->caption(), name);
    QCOMPARE(pfadang->Label3->caption(), neu.path());
    QCOMPARE(projektstatik->Panel1->caption(), QString(expected).replace("NEW", neu.path()));
    QFile f(Tpfadang::working_path_file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), "\xEF\xBB\xBF" + neu.path().toUtf8() + "\r\n");
    projektstatik->Panel1->setCaption(QString());
}

void TestProjectHeaders::working_path_confirmation_and_size()
{
    pfadang->Label3->setCaption(dir_.path());
    pfadang->FormActivate(nullptr);
    QCOMPARE(pfadang->caption(), QStringLiteral("Pfad für Projekte"));
    QCOMPARE(pfadang->DirectoryListBox1->text(), dir_.path());
    pfadang->Button1Click(nullptr);
    QVERIFY(pfadang->Label8->visible());
    QCOMPARE(pfadang->Label8->caption(), QStringLiteral("Arbeitspfad wurde erfolgreich gespeichert."));
    // Choosing another folder takes the confirmation back; cancelling keeps it.
    {
        ScriptedDialogHost host;
        host.answerFileCancel();
        pfadang->SelectFolderButtonClick(nullptr);
        QVERIFY(pfadang->Label8->visible());
        host.answerFile(QDir::tempPath());
        pfadang->SelectFolderButtonClick(nullptr);
        QVERIFY(!pfadang->Label8->visible());
        QCOMPARE(pfadang->Label3->caption(), dir_.path());
    }
    pfadang->setBounds(0, 0, 500, 300);
    pfadang->FormResize(nullptr);
    QCOMPARE(pfadang->width(), 600);
    QCOMPARE(pfadang->height(), 400);
    pfadang->setWidth(701);
    pfadang->FormResize(nullptr);
    QCOMPARE(pfadang->DirectoryListBox1->width(), (701 - 200) / 2 - 16);
}

// The dialog showed "Dateien" over an empty area: the files of the folder
// in the tree are listed, as the filter lets them through, and follow
// another folder.
void TestProjectHeaders::working_path_lists_the_files_of_the_folder()
{
    QTemporaryDir folder;
    QTemporaryDir other;
    for (const char* name : {"b.st1", "A.ST1", "c.st2", "liesmich"}) {
        QFile f(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ordner.st1")));   // a folder is no file
    QFile(other.filePath(QStringLiteral("d.st1"))).open(QIODevice::WriteOnly);
    auto listed = [] {
        QStringList names;
        for (int i = 0; i < pfadang->FileListBox1->Count(); ++i)
            names << pfadang->FileListBox1->items()[i];
        return names;
    };

    pfadang->Label3->setCaption(folder.path());
    pfadang->Show();
    pfadang->FormActivate(nullptr);
    QCOMPARE(pfadang->Label7->caption(), QStringLiteral("Dateien"));
    QCOMPARE(pfadang->Label4->caption(), QStringLiteral("Dateianzeige"));
    QComboBox* filter = pfadang->FilterComboBox1->comboBox();
    QCOMPARE(filter->count(), 2);
    QCOMPARE(filter->itemText(0), QStringLiteral("Alle Dateien (*.*)"));
    QCOMPARE(filter->itemText(1), QStringLiteral("Statik (*.st1)"));
    QCOMPARE(filter->currentIndex(), 0);
    QCOMPARE(listed(), (QStringList{"A.ST1", "b.st1", "c.st2", "liesmich"}));
    QVERIFY(pfadang->FileListBox1->multiSelect());

    // The user picks the second filter entry with the keyboard.
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Down);
    QCOMPARE(filter->currentIndex(), 1);
    QCOMPARE(listed(), (QStringList{"A.ST1", "b.st1"}));

    // Another folder in the tree: its files, through the same filter; the
    // filter stays chosen when the dialog is activated again.
    {
        ScriptedDialogHost host;
        host.answerFile(other.path());
        pfadang->SelectFolderButtonClick(nullptr);
    }
    QCOMPARE(listed(), QStringList{"d.st1"});
    pfadang->FormActivate(nullptr);
    QCOMPARE(filter->currentIndex(), 1);
    pfadang->Hide();
}

void TestProjectHeaders::import_makes_the_user_copy_and_reports_unreadable_files()
{
    const QString copy = project_fixture::user_data(dir_) + "/pontix_PRO.db";
    QFile::remove(copy);
    adresse->replace_book({{{"1", "Bleibt", "", "", "", "", "", "", ""}}});
    ScriptedDialogHost host;
    host.answerFile(dir_.filePath("gibt es nicht.prb"));
    adresse->SpeedButton2Click(nullptr);
    QVERIFY(QFileInfo::exists(copy));
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(host.messages()[0].text.startsWith("Datei kann nicht gelesen werden"));
    QCOMPARE(host.messages()[0].caption, QStringLiteral("Fehler"));
    QCOMPARE(adresse->entries().size(), size_t(1));
}

PONTIX_TEST_MAIN(TestProjectHeaders)
#include "tst_headers.moc"
