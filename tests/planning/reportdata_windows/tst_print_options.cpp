/*
 * Drives the print options window through its own controls and checks the two stores behind it:
 * the table einstellung in the working database and the sender file pontix11.qxr in the user data
 * folder. Before a test, init puts both back to one known row and no sender file. A test then
 * fills the check boxes and Memo2, clicks a button or calls save(), and reads the stores back with
 * rows() and sender_file() instead of asking the window. The forms and DataModule1 are shared by
 * the tests, so what one test leaves in a control is still there in the next.
 */
#include "testmain.h"

#include "ADODB.h"
#include "Anschrift.h"
#include "Buttons.h"
#include "Classes.h"
#include "Dialogs.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "SenderAddresses.h"
#include "TitleBlockValues.h"
#include "print_fixture.h"
#include "projektstatik.h"
#include "zelmoradresse.h"

// The print and sender options: the stored switches, the sender template
// and its readers, the save that changes all or nothing.
class TestPrintOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void load_reads_the_stored_row_once_connected_data();
    void load_reads_the_stored_row_once_connected();
    void save_leaves_one_row_and_the_sender_file();
    void sender_template_is_read_from_the_user_copy_first();
    void failed_file_write_changes_nothing();
    void failed_row_write_changes_nothing();
    void logo_switch_toggles();
    void activation_texts_and_address_choice();
    void sender_blocks_mark_telephone_and_fax();
    void screenshot();

private:
    QList<QList<double>> rows();
    void set_rows(const QList<QList<double>>& values);
    QByteArray sender_file();
    // Holds the program folder and the user data folder of the fixture side by side; QTemporaryDir
    // deletes them together with the test object.
    QTemporaryDir dir_;
};

void TestPrintOptions::initTestCase()
{
    print_fixture::set_up(dir_);
    // The load timer is driven by the tests.
    druckoption->Timer1->setEnabled(false);
    // Has to be open before the first init, which already executes SQL on this connection.
    DataModule1->ADOConnection_BE->Open();
}

void TestPrintOptions::cleanupTestCase()
{
    // Runs while dir_ still exists, because the directory goes only with the test object.
    destroy_all_forms();
}

void TestPrintOptions::init()
{
    // Removing a file that is not there just returns false, so no check is needed. A leftover copy
    // would win the search in the template test, and QFile::copy there does not overwrite an
    // existing target.
    QFile::remove(print_fixture::user_data(dir_) + "/Data/pontix11.qxr");
    QFile::remove(print_fixture::program(dir_) + "/Data/pontix11.qxr");
    QFile::remove(print_fixture::program(dir_) + "/Data/pontix11n.qxr");
    // Must come before set_rows: a trigger left by a test that stopped halfway would refuse the
    // INSERT below.
    DataModule1->ADOConnection_BE->Execute("DROP TRIGGER IF EXISTS einstellung_refused");
    set_rows({{0, 1, 1, 1, 1, 1, 1, 1, 0, 1}});
}

// Reads the whole table back, one inner list per row. There is no ORDER BY, so the comparisons
// expect the rows as the database returns them, in the order set_rows inserted them.
QList<QList<double>> TestPrintOptions::rows()
{
    TADOQuery q(DataModule1->ADOConnection_BE);
    q.setSQL("select * from einstellung");
    q.Open();
    QList<QList<double>> result;
    for (q.First(); !q.Eof(); q.Next()) {
        QList<double> row;
        // Z2 lands at index 0 and Z11 at index 9, the same order that set_rows takes.
        for (int z = 2; z <= 11; ++z)
            row << q.FieldByName(QStringLiteral("Z%1").arg(z)).AsFloat();
        result << row;
    }
    q.Close();
    return result;
}

// Replaces the table's contents. An inner list needs exactly ten values, one for each column named
// in the INSERT; an empty outer list leaves the table without rows.
void TestPrintOptions::set_rows(const QList<QList<double>>& values)
{
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->Execute("DELETE FROM einstellung");
    for (const QList<double>& row : values) {
        // QString::number writes a decimal point whatever the locale, so 0.5 stays one SQL value
        // and the joining comma cannot split it.
        QStringList v;
        for (double x : row)
            v << QString::number(x);
        db->Execute("INSERT INTO einstellung (Z2, Z3, Z4, Z5, Z6, Z7, Z8, Z9, Z10, Z11) VALUES (" + v.join(",") +
                    ")");
    }
}

// Returns the raw bytes, so byte order mark and line ends can be compared too. A file that cannot
// be opened gives the same empty result as an empty one, which is why tests of existence ask
// QFileInfo instead.
QByteArray TestPrintOptions::sender_file()
{
    QFile f(print_fixture::user_data(dir_) + "/Data/pontix11.qxr");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A stored row has ten values but there are nine switches: Z2 has none, so switch i belongs to
// Z(i+3). In the first case the 0 at index 4 of the row is Z6 and turns off the switch at index 3.
void TestPrintOptions::load_reads_the_stored_row_once_connected_data()
{
    QTest::addColumn<QList<QList<double>>>("stored");
    QTest::addColumn<QList<bool>>("checked");
    QTest::newRow("no recalculation, no anchors")
        << QList<QList<double>>{{0, 1, 1, 1, 0, 1, 1, 1, 0, 0}}
        << QList<bool>{true, true, true, false, true, true, true, false, false};
    // The second row is mostly 1, so reading the last row instead of the first would turn on seven
    // more switches.
    QTest::newRow("first of two rows")
        << QList<QList<double>>{{0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}}
        << QList<bool>{false, false, false, false, false, false, false, true, true};
    // Z3 = 2, Z4 = -1 and Z5 = 0.5 must each come out checked; a test for 1, for positive values
    // or on the truncated integer would fail one of them.
    QTest::newRow("any value but 0 is on") << QList<QList<double>>{{0, 2, -1, 0.5, 0, 0, 0, 0, 0, 0}}
                                           << QList<bool>{true, true, true, false, false, false, false, false, false};
    // Without a row the switches end up off, not at whatever they showed before.
    QTest::newRow("empty table") << QList<QList<double>>{} << QList<bool>(9, false);
}

void TestPrintOptions::load_reads_the_stored_row_once_connected()
{
    QFETCH(QList<QList<double>>, stored);
    QFETCH(QList<bool>, checked);
    // Start from checked boxes, so an unchecked one afterwards proves that the load wrote it.
    set_rows(stored);
    for (TCheckBox* c : druckoption->stored_switches())
        c->setChecked(true);
    druckoption->Timer1->setEnabled(true);

    // Before the start-up connected the working database the tick waits.
    DataModule1->ADOConnection_BE->Close();
    // The tick is fired by hand. With the connection closed it has to leave the timer enabled, so
    // that a later tick can try again, and must not touch the boxes.
    druckoption->Timer1->fire();
    QVERIFY(druckoption->Timer1->enabled());
    QVERIFY(druckoption->CheckBox1->checked());
    DataModule1->ADOConnection_BE->Open();

    // The same timer now finds the connection open, loads once and switches itself off.
    druckoption->Timer1->fire();
    QVERIFY(!druckoption->Timer1->enabled());
    const std::vector<TCheckBox*> switches = druckoption->stored_switches();
    for (int i = 0; i < int(switches.size()); ++i)
        QVERIFY2(switches[std::size_t(i)]->checked() == checked.at(i), qPrintable(switches[std::size_t(i)]->objectName()));
    // The load closes its query again; the shared data module would otherwise keep a result set
    // open.
    QVERIFY(!DataModule1->ADOQuery_BE_TROP->Active());
}

void TestPrintOptions::save_leaves_one_row_and_the_sender_file()
{
    // Three rows with different contents, the last with Z2 = 1: the save has to replace the lot by
    // one row whose Z2 is 0, not update a row in place.
    set_rows({{0, 1, 1, 1, 1, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}});
    const std::vector<TCheckBox*> switches = druckoption->stored_switches();
    // Alternating switches show a shift by one column: switch 0 on gives Z3 = 1, switch 1 off
    // gives Z4 = 0, up to switch 8 on in Z11.
    for (std::size_t i = 0; i < switches.size(); ++i)
        switches[i]->setChecked(i % 2 == 0);
    druckoption->Memo2->lines().setText("Eigene Firma\r\nWeg 1\r\nTelefon: 030 1");
    druckoption->Show();
    ScriptedDialogHost host;
    druckoption->SpeedButton2->Click();
    QVERIFY(host.messages().empty());
    QVERIFY2(!druckoption->isVisible(), "saved and closed");
    QCOMPARE(rows(), (QList<QList<double>>{{0, 1, 0, 1, 0, 1, 0, 1, 0, 1}}));
    // The file starts with the UTF-8 byte order mark, and the last line gets a CR LF although the
    // memo text had none.
    QCOMPARE(sender_file(), QByteArray("\xEF\xBB\xBF"
                                       "Eigene Firma\r\nWeg 1\r\nTelefon: 030 1\r\n"));
    QVERIFY2(!QFileInfo::exists(print_fixture::program(dir_) + "/Data/pontix11.qxr"),
             "the program folder is never written");

    // Leaving without saving keeps the stored row and file.
    druckoption->Memo2->lines().setText("Andere Firma");
    druckoption->CheckBox1->setChecked(false);
    druckoption->Show();
    druckoption->SpeedButton3->Click();
    QVERIFY(!druckoption->isVisible());
    QCOMPARE(rows(), (QList<QList<double>>{{0, 1, 0, 1, 0, 1, 0, 1, 0, 1}}));
    QVERIFY(sender_file().contains("Eigene Firma"));
}

void TestPrintOptions::sender_template_is_read_from_the_user_copy_first()
{
    const QString program = print_fixture::program(dir_) + "/Data/";
    const QString user = print_fixture::user_data(dir_) + "/Data/";
    // The search order is tested from its end: with only pontix11n.qxr present that one is found,
    // then pontix11.qxr beside it wins, then the copy in the user folder wins over both.
    QFile::copy(pontix_test::install_dir() + "/Data/pontix11n.qxr", program + "pontix11n.qxr");
    QCOMPARE(Tprojektstatik::sender_template_path(), program + "pontix11n.qxr");

    TStringList shipped;
    shipped.Add("Programm");
    shipped.SaveToFile(program + "pontix11.qxr");
    QCOMPARE(Tprojektstatik::sender_template_path(), program + "pontix11.qxr");

    druckoption->Memo2->lines().setText("Eigene Firma\r\nWeg 1");
    // save() is called directly here, so the window need not be shown; it writes to the user
    // folder even though the program folder has a file of the same name.
    QVERIFY(druckoption->save());
    QCOMPARE(Tprojektstatik::sender_template_path(), user + "pontix11.qxr");

    // A "New" of a header reads the saved lines.
    projektstatik->Neu1Click(nullptr);
    QCOMPARE(projektstatik->Memo1a->lines().list(), QStringList({"Eigene Firma", "Weg 1"}));
    // Filling the header must leave the options' own memo as it was.
    QCOMPARE(druckoption->Memo2->lines().list(), QStringList({"Eigene Firma", "Weg 1"}));
}

void TestPrintOptions::failed_file_write_changes_nothing()
{
    // A folder where the file should be: the write cannot succeed.
    QDir().mkpath(print_fixture::user_data(dir_) + "/Data/pontix11.qxr");
    // Two rows, since a save that had got as far as the table would have left one.
    set_rows({{0, 1, 1, 1, 1, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    for (TCheckBox* c : druckoption->stored_switches())
        c->setChecked(false);
    druckoption->Memo2->lines().setText("Neue Firma");
    druckoption->Show();
    ScriptedDialogHost host;
    druckoption->SpeedButton2->Click();
    // Exactly one message: the failure is reported once, not once per store.
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(host.messages().front().text.contains("nicht gespeichert"));
    QVERIFY2(druckoption->isVisible(), "the window stays open");
    QCOMPARE(rows(), (QList<QList<double>>{{0, 1, 1, 1, 1, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    QVERIFY(QFileInfo(print_fixture::user_data(dir_) + "/Data/pontix11.qxr").isDir());
    druckoption->Hide();
    // The folder has to go here, as the QFile::remove in init does not delete directories and the
    // next save would fail on it.
    QDir(print_fixture::user_data(dir_) + "/Data/pontix11.qxr").removeRecursively();
}

void TestPrintOptions::failed_row_write_changes_nothing()
{
    // A successful save first, so there is an earlier file that the failed one has to bring back
    // unchanged.
    druckoption->Memo2->lines().setText("Alte Firma");
    QVERIFY(druckoption->save());
    const QByteArray before = sender_file();
    set_rows({{0, 1, 1, 1, 1, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    // The trigger refuses the INSERT but lets a DELETE through, so the old rows survive only if
    // the save undoes its whole transaction. In SQLite, ABORT takes back just the failing
    // statement and leaves the transaction open.
    DataModule1->ADOConnection_BE->Execute(
        "CREATE TRIGGER einstellung_refused BEFORE INSERT ON einstellung BEGIN SELECT RAISE(ABORT, 'refused'); END");
    druckoption->Memo2->lines().setText("Neue Firma");
    druckoption->Show();
    ScriptedDialogHost host;
    druckoption->SpeedButton2->Click();
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(druckoption->isVisible());
    QVERIFY2(!DataModule1->ADOConnection_BE->InTransaction(), "rolled back");
    QCOMPARE(rows(), (QList<QList<double>>{{0, 1, 1, 1, 1, 1, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    QCOMPARE(sender_file(), before);
    druckoption->Hide();

    // Without an earlier file there is none afterwards.
    QFile::remove(print_fixture::user_data(dir_) + "/Data/pontix11.qxr");
    // No earlier file existed, so undoing the save means deleting what it wrote, not restoring old
    // bytes.
    QVERIFY(!druckoption->save());
    QVERIFY(!QFileInfo::exists(print_fixture::user_data(dir_) + "/Data/pontix11.qxr"));
    DataModule1->ADOConnection_BE->Execute("DROP TRIGGER einstellung_refused");
    // With the trigger gone the same save succeeds, so the failures left nothing behind that
    // blocks it.
    QVERIFY(druckoption->save());
    QCOMPARE(rows().size(), 1);
}

void TestPrintOptions::logo_switch_toggles()
{
    // The tag holds the state and the caption follows it: 0 goes with "Logo", 1 with "Kein Logo".
    // It is set first because another test may have left it at 1.
    druckoption->SpeedButton1->setTag(0);
    druckoption->SpeedButton1->Click();
    QCOMPARE(druckoption->SpeedButton1->caption(), QStringLiteral("Kein Logo"));
    QCOMPARE(druckoption->SpeedButton1->tag(), 1);
    druckoption->SpeedButton1->Click();
    QCOMPARE(druckoption->SpeedButton1->caption(), QStringLiteral("Logo"));
    QCOMPARE(druckoption->SpeedButton1->tag(), 0);
}

void TestPrintOptions::activation_texts_and_address_choice()
{
    druckoption->Show();
    druckoption->FormActivate(druckoption);
    QCOMPARE(druckoption->height(), 210);
    QCOMPARE(druckoption->caption(), QStringLiteral("Absender"));
    QCOMPARE(druckoption->RadioButton2->caption(), QStringLiteral("Zelmor Anschrift"));
    QCOMPARE(druckoption->Button1->caption(), QStringLiteral("Ändern"));
    QCOMPARE(druckoption->SpeedButton3->hint(), QStringLiteral("Beenden ohne Speichern"));
    QCOMPARE(druckoption->SpeedButton2->hint(), QStringLiteral("Speichern und Beenden"));
    QVERIFY(!druckoption->GroupBox1->visible());

    // "Ändern" opens the address choice for the options, whatever target
    // a header left; the fifth entry brings the logo switch.
    Anschrift->setTag(3);
    ScriptedDialogHost host;
    // -1 is neither the 3 set above nor the expected 0, so the comparison also fails if the dialog
    // is not opened.
    int tagSeen = -1;
    // Stands in for the user while the modal window would wait: picks the entry, presses its
    // button and closes with mrOk.
    host.onShowModal([&](QWidget*) {
        tagSeen = Anschrift->tag();
        Anschrift->RadioGroup1->setItemIndex(sender_addresses::logo_branch);
        Anschrift->Button1->Click();
        return mrOk;
    });
    druckoption->Button1->Click();
    QCOMPARE(tagSeen, 0);
    // Choosing an address copies the lines of the matching memo into the options' memo.
    QCOMPARE(druckoption->Memo2->lines().list(), zelmoradresse->Memo[sender_addresses::logo_branch]->lines().list());
    QVERIFY(druckoption->SpeedButton1->visible());
    druckoption->Hide();
}

void TestPrintOptions::sender_blocks_mark_telephone_and_fax()
{
    // The letterhead finds the telephone and fax lines by their first
    // eight characters and prints the rest.
    for (int i = 0; i < sender_addresses::branch_count; ++i) {
        // The blocks have a fixed layout by index: 0 to 2 are the letterhead, 3 the telephone, 4
        // the fax, 5 the mail address. Reordering the lines breaks the readers, which go by these
        // labels.
        const QStringList& block = sender_addresses::block_lines(i);
        QVERIFY(block.at(3).startsWith("Telefon: +49 "));
        QVERIFY(block.at(4).startsWith("Telefax: +49 "));
        QVERIFY(block.at(5).contains('@'));
        QCOMPARE(title_block_letterhead_lines(block), block.mid(0, 3));
        // The mail line without its own label: the label column names it.
        QCOMPARE(title_block_contact_lines(block),
                 QStringList({block.at(3).mid(8), block.at(4).mid(8), block.at(5).mid(7)}));
    }
    // "Telefon:" is exactly eight characters, so the blank after the colon stays in front of the
    // number.
    QCOMPARE(title_block_contact_lines(sender_addresses::block_lines(0)).at(0), QStringLiteral(" +49 30 000000-10"));
    TStringList shipped;
    shipped.LoadFromFile(pontix_test::install_dir() + "/Data/pontix11n.qxr");
    // The shipped template repeats the first block, so changing one of the two means changing the
    // other.
    QCOMPARE(shipped.list().mid(0, 7), sender_addresses::block_lines(0).mid(0, 7));
}

void TestPrintOptions::screenshot()
{
    // Sets the memo itself, as an earlier test may have left other lines in it.
    druckoption->Memo2->lines().Assign(zelmoradresse->Memo[0]->lines());
    druckoption->SpeedButton1->setVisible(false);
    druckoption->Show();
    druckoption->FormActivate(druckoption);
    pontix_test::save_screenshot(druckoption, "print_options");
    // The second picture differs only by the logo button, which is hidden again afterwards for
    // whatever runs next.
    druckoption->SpeedButton1->setVisible(true);
    pontix_test::save_screenshot(druckoption, "print_options_logo");
    druckoption->SpeedButton1->setVisible(false);
    druckoption->Hide();
}

// The class is declared in this source file, so its moc output has to be included below it.
PONTIX_TEST_MAIN(TestPrintOptions)
#include "tst_print_options.moc"
