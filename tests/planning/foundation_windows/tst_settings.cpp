// The settings dialog and its file, and the user-defined settings.
#include "testmain.h"
#include "screenshot.h"

#include "Auswahl_landu.h"
#include "DatenmodulR.h"
#include "Einstellungen.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "TextLookup.h"
#include "Folders.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "benutzerdefinierteES.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "typed_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

// Yields an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here. The callers compare with non-empty contents, so a save that never happened fails
// their comparison.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any previous contents. The folder must already exist, because opening does not create
// it. QVERIFY returns only from this helper: on failure the test is marked as failed, but the
// calling test runs on.
void write_file(const QString& path, const QByteArray& bytes)
{
    // Opened without the Text flag, so the "\r\n" in the given bytes reaches the disk unchanged on
    // every platform.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Opens the dialog as the menu command does and lets the user act on it.
template <class Act>
void show_and(TForm* form, Act act)
{
    // Has to exist before ShowModal() and outlive it, since the callback registered on it acts as
    // the user while the dialog is open.
    ScriptedDialogHost host;
    host.onShowModal([&](QWidget*) {
        act();
        // Read after act(), so that it carries the result left by the button clicked in there.
        return form->modalResult();
    });
    form->ShowModal();
}

}

// All tests share the global forms, one temporary program folder and one settings file of the
// user. init() resets only the separators, the interface language and that file. Controls such as
// check boxes and the combo box keep their state from one test to the next, so a test that changes
// them puts them back itself where later tests could notice.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir program;
    // Full path of the user's own copy, worked out once in initTestCase() and constant afterwards.
    // It lies outside the temporary program folder, so that folder's automatic removal does not
    // cover it.
    QString settings_file;

private slots:
    void initTestCase()
    {
        load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
        create_all_forms();
        ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
        install_language_sources();
        QDir(program.path()).mkpath("Individuelle Daten");
        // read_settings_file() and the save button take no path. The program folder reaches them
        // through this field, and it must be the same folder from which settings_file is derived
        // below.
        WERBUNG->Edit1->setText(program.path());
        // Saved for this user, never into the program folder.
        settings_file = user_file(program.path(), settings_file_relative(), UserFileAccess::Write);
        QVERIFY(!settings_file.startsWith(program.path()));
    }
    void cleanupTestCase() { destroy_all_forms(); }

    // Runs before every test function and every data row.
    void init()
    {
        // The expected texts are German in form: "1,25" needs the comma as decimal sign, and
        // "1.000" counts as one thousand only with the point as thousands sign. Fixing both keeps
        // the results independent of the desktop's locale.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ZelPlan->BS_OF->setTag(0);
        // Each test starts as a user who has never saved. The result is ignored because usually
        // there is nothing to remove. It removes files only, so a test that puts a folder under
        // this name must clear it away itself.
        QFile::remove(settings_file);
    }

    void activation_sets_the_texts()
    {
        Einstellungen->FormActivate(Einstellungen);
        // The caption of CheckBox2 ends in 20 blanks, which belong to the expected text; the other
        // captions compared here have none.
        const QString blanks(20, ' ');
        QCOMPARE(Einstellungen->caption(), QStringLiteral("Einstellungen"));
        QCOMPARE(Einstellungen->CheckBox2->caption(), "Eigenmasse der Montageschiene" + blanks);
        QCOMPARE(Einstellungen->CheckBox6->caption(), QStringLiteral("Automatisches speichern"));
        QCOMPARE(Einstellungen->BitBtn2->caption(), QStringLiteral("Abbruch"));
        QCOMPARE(Einstellungen->Panel6->caption(), QStringLiteral("Minuten"));
        QCOMPARE(Einstellungen->Memo1->lines().list(), QStringList{QString::number(Einstellungen->UpDown1->position())});
    }

    void saving_writes_the_ten_lines()
    {
        // No language used in these tests has the index -1, so the 6 expected in the file can only
        // come from the click on Panel_HU.
        Einstellungen->Panel9->setCaption("-1");
        Einstellungen->UpDown1->setPosition(10);
        show_and(Einstellungen, [] {
            Einstellungen->Panel_HU->Click();
            Einstellungen->CheckBox5->setChecked(true);
            // An empty selection must survive as "-1" in the file and not be turned into a
            // default.
            Einstellungen->ComboBox1->setItemIndex(-1);
            Einstellungen->BitBtn1->Click();
        });
        // A UTF-8 byte order mark, then ten lines, each ended by CR LF, the last one too. The
        // first is the UpDown1 position 10, the fourth the settings index 6 for Hungarian, the
        // eighth the ComboBox1 index -1. The settings index is not the interface language: 6 here
        // stands for 8 in BS_OF.
        QCOMPARE(file_bytes(settings_file),
                 QByteArray("\xEF\xBB\xBF" "10\r\n0\r\n0\r\n6\r\n1\r\n1\r\n1\r\n-1\r\n1\r\n1\r\n"));
        QCOMPARE(Einstellungen->Panel_HU->color(), clYellow);
        QCOMPARE(Einstellungen->Panel_EN->color(), clBtnFace);
        // The language in use changes at once (Hungarian is interface language 8).
        QCOMPARE(ZelPlan->BS_OF->tag(), 8);
        // Back to German and to the former control states, since init() touches neither the
        // dialog's check boxes nor its combo box.
        auswahl_Land->apply_settings_language(0);
        Einstellungen->CheckBox5->setChecked(false);
        Einstellungen->ComboBox1->setItemIndex(1);
    }

    void cancelling_restores_every_control()
    {
        Einstellungen->Panel9->setCaption("0");
        // Taken before the dialog opens. Both states are later compared as the lines that would go
        // into the file, which covers all settings stored there in one comparison.
        const UserSettings before = Einstellungen->current_settings();
        show_and(Einstellungen, [] {
            Einstellungen->UpDown1->setPosition(40);
            Einstellungen->CheckBox4->setChecked(!Einstellungen->CheckBox4->checked());
            Einstellungen->CheckBox6->setChecked(!Einstellungen->CheckBox6->checked());
            Einstellungen->ComboBox1->setItemIndex(4);
            Einstellungen->Panel_SP->Click();
            Einstellungen->BitBtn2->Click();
        });
        QCOMPARE(settings_file_lines(Einstellungen->current_settings()), settings_file_lines(before));
        QCOMPARE(Einstellungen->Panel_SP->color(), Einstellungen->Panel_DE->color() == clYellow ? clBtnFace : Einstellungen->Panel_SP->color());
        // init() removed the file, so its existence here would mean that cancelling had written
        // something.
        QVERIFY(!QFile::exists(settings_file));
    }

    void saving_keeps_the_stored_language()
    {
        // The start-up put the locale's language (German) into Panel9; the
        // file holds Hungarian, which must survive a save of other settings.
        Einstellungen->Panel9->setCaption("0");
        // The fourth line is the stored language, 6, while Panel9 says 0. A save that took Panel9
        // as it stands would write 0.
        write_file(settings_file, "\xEF\xBB\xBF" "10\r\n0\r\n0\r\n6\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n");
        const auto read = Einstellungen->read_settings_file();
        // The result can be empty, so it is checked before it is dereferenced.
        QVERIFY(read);
        QCOMPARE(read->language, QStringLiteral("6"));
        show_and(Einstellungen, [] {
            Einstellungen->CheckBox7->setChecked(false);
            Einstellungen->BitBtn1->Click();
        });
        // Splitting at the line feed leaves the carriage return on each piece, hence "6\r". Index
        // 3 is the fourth line; value() gives an empty array when there are fewer lines, which
        // fails the comparison instead of crashing.
        QCOMPARE(file_bytes(settings_file).split('\n').value(3), QByteArray("6\r"));
        Einstellungen->CheckBox7->setChecked(true);
    }

    // A settings file that cannot be written (a folder stands under its
    // name): the user reads which file and why in the interface language,
    // and the dialog stays open with the choice made, to try again or cancel.
    void failed_save_said_in_the_interface_language_data()
    {
        QTest::addColumn<int>("ui");
        // %1 takes the path of the settings file and %2 the reason from the last column; the test
        // fills in both.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("reason");   // whatever the desktop's language
        QTest::newRow("German") << 0 << "Die Datei %1 wurde nicht gespeichert: %2. Die bisherige Datei bleibt unverändert."
                                << "Fehler" << "Das ist ein Ordner, keine Datei";
        QTest::newRow("English") << 1 << "The file %1 was not saved: %2. The previous file is unchanged." << "Error"
                                 << "This is a folder, not a file";
    }
    // The save is tried once and fails, the dialog is inspected while still open, and Cancel then
    // ends it. Everything is put back before the results are checked.
    void failed_save_said_in_the_interface_language()
    {
        QFETCH(int, ui);
        QFETCH(QString, said);
        QFETCH(QString, caption);
        QFETCH(QString, reason);
        // The subfolder makes settings_file itself a folder that is not empty, so it can be
        // neither opened for writing nor removed like an empty one. It also serves as the witness
        // that the failed save left things alone.
        QVERIFY(QDir().mkpath(settings_file + "/belegt"));
        ZelPlan->BS_OF->setTag(ui);
        // The interface language and the settings index are given the same number here. That does
        // not hold in general: French is 6 in one and 4 in the other.
        Einstellungen->Panel9->setCaption(QString::number(ui));
        ScriptedDialogHost host;
        bool stayed_open = false;
        host.onShowModal([&](QWidget*) {
            Einstellungen->CheckBox7->setChecked(false);
            Einstellungen->BitBtn1->Click();
            // Only recorded here, because QVERIFY returns without a value and this callback has to
            // return the modal result. Still being unchecked shows that the failed save did not
            // reset the user's choice.
            stayed_open = Einstellungen->isVisible() && !Einstellungen->CheckBox7->checked();
            Einstellungen->BitBtn2->Click();
            return Einstellungen->modalResult();
        });
        Einstellungen->ShowModal();
        // Read before the clean-up below deletes the folder.
        const bool folder_kept = QFileInfo(settings_file + "/belegt").isDir();
        // Comes before the checks, because a failing check leaves the function at once. The folder
        // would then remain and block the save in later tests, as init() cannot remove it.
        QDir(settings_file).removeRecursively();
        ZelPlan->BS_OF->setTag(0);
        Einstellungen->CheckBox7->setChecked(true);
        QVERIFY(stayed_open);
        QVERIFY(folder_kept);
        QCOMPARE(host.messages().size(), std::size_t(1));
        const ScriptedDialogHost::Message& m = host.messages().front();
        // The two-argument arg() fills both places in one pass, so a percent sign followed by a
        // digit in the path is not taken for a placeholder. The message shows the path with the
        // platform's own separators.
        QCOMPARE(m.text, said.arg(QDir::toNativeSeparators(settings_file), reason));
        QCOMPARE(m.caption, caption);
    }

    // One language choice: the flag menu and the settings dialog both apply
    // it at once, the settings show it marked, and the file keeps it for the
    // next start (read back as the start-up does); a cancelled settings
    // dialog goes back to the language it was opened with.
    void one_language_choice()
    {
        // Names the yellow ones among five language panels. Comparing with a list of one name
        // checks both that this panel is marked and that none of the other four is.
        const auto marked = [] {
            QStringList yellow;
            for (TPanel* p : {Einstellungen->Panel_DE, Einstellungen->Panel_EN, Einstellungen->Panel_PL,
                              Einstellungen->Panel_FR, Einstellungen->Panel_IT})
                if (p->color() == clYellow)
                    yellow << p->objectName();
            return yellow;
        };
        // The language line as it stands on disk, with its carriage return; empty while no file
        // exists.
        const auto stored = [this] { return file_bytes(settings_file).split('\n').value(3); };
        Einstellungen->Panel9->setCaption("0");
        {
            // The flag menu: French (settings index 4, interface language 6).
            ScriptedDialogHost host;
            // The handler is called directly, without a sender. The choice must be in force and in
            // the file without any visit to the settings dialog.
            auswahl_Land->Image_FRClick(nullptr);
            auswahl_Land->Close();
        }
        QCOMPARE(ZelPlan->BS_OF->tag(), 6);
        QCOMPARE(stored(), QByteArray("4\r"));
        show_and(Einstellungen, [&] {
            QCOMPARE(marked(), QStringList{"Panel_FR"});
            // A click applies at once ...
            Einstellungen->Panel_PL->Click();
            // Checked before any closing button is pressed: the click alone switches the language,
            // and the looked-up text already comes in Polish.
            QCOMPARE(ZelPlan->BS_OF->tag(), 2);
            QCOMPARE(lookup_text(338), QStringLiteral("Ustawienia"));
            Einstellungen->BitBtn2->Click();
        });
        // ... and "Cancel" undoes it.
        QCOMPARE(ZelPlan->BS_OF->tag(), 6);
        // The click on Panel_PL must not have reached the file, even for the time the dialog was
        // open; the line still holds the French index.
        QCOMPARE(stored(), QByteArray("4\r"));
        show_and(Einstellungen, [&] {
            QCOMPARE(marked(), QStringList{"Panel_FR"});
            Einstellungen->Panel_IT->Click();
            Einstellungen->BitBtn1->Click();
        });
        // Italian is interface language 3 but settings index 9, so mixing up the two numberings
        // would show in this pair of checks.
        QCOMPARE(ZelPlan->BS_OF->tag(), 3);
        QCOMPARE(stored(), QByteArray("9\r"));
        // The next start: the stored choice, whatever the interface showed.
        ZelPlan->BS_OF->setTag(0);
        Einstellungen->Panel9->setCaption("0");
        const auto read = Einstellungen->read_settings_file();
        QVERIFY(read);
        // Translates the stored index into the interface language: the text "9" becomes 9, which
        // sets the tag to 3.
        auswahl_Land->select_settings_language(read->language.toInt());
        QCOMPARE(ZelPlan->BS_OF->tag(), 3);
        show_and(Einstellungen, [&] {
            QCOMPARE(marked(), QStringList{"Panel_IT"});
            Einstellungen->BitBtn2->Click();
        });
        auswahl_Land->apply_settings_language(0);
    }

    void damaged_file_reads_defaults_once()
    {
        // Damaged in two ways: the first line is no number, and only three of the ten lines are
        // there. The read still delivers a result, filled with defaults.
        write_file(settings_file, "\xEF\xBB\xBF" "x\r\n1\r\n0\r\n");
        // Set to the opposite of the default, so that the unchecked box below proves that the read
        // really wrote to the control.
        Einstellungen->CheckBox3->setChecked(true);
        const auto read = Einstellungen->read_settings_file();
        QVERIFY(read);
        QCOMPARE(Einstellungen->UpDown1->position(), 10);
        QVERIFY(!Einstellungen->CheckBox3->checked());
        QCOMPARE(read->language, QStringLiteral("1"));
        QCOMPARE(Einstellungen->ComboBox1->itemIndex(), 1);
    }

    void unwritable_file_is_reported_and_the_dialog_stays()
    {
        // A file where the user's settings folder belongs: nothing can be written.
        const QString folder = QFileInfo(settings_file).absolutePath();
        // The folder has to go first, because a file cannot take the name of an existing folder.
        QVERIFY(QDir(folder).removeRecursively());
        write_file(folder, "x");
        ScriptedDialogHost host;
        // Shown without a modal loop, so the test can click and look at the window directly and
        // needs no callback to end the dialog.
        Einstellungen->Show();
        Einstellungen->BitBtn1->Click();
        QVERIFY(Einstellungen->isVisible());
        QCOMPARE(int(host.messages().size()), 1);
        Einstellungen->Hide();
        // The folder is put back for later tests, which write below it; write_file() would not
        // create it.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
    }

    void shipped_settings_are_read_until_the_user_saves()
    {
        // The installation may ship a settings file; the user's copy wins once written.
        const QString shipped = settings_file_path(program.path());
        write_file(shipped, "\xEF\xBB\xBF" "10\r\n0\r\n0\r\n4\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n");
        // init() removed the user's copy, so the read falls back to the shipped file with language
        // 4.
        QCOMPARE(Einstellungen->read_settings_file()->language, QStringLiteral("4"));
        show_and(Einstellungen, [] {
            Einstellungen->Panel_IT->Click();
            Einstellungen->BitBtn1->Click();
        });
        QCOMPARE(Einstellungen->read_settings_file()->language, QStringLiteral("9"));
        // Saving went to the user's copy alone: reading now gives 9, while the shipped file still
        // holds 4.
        QCOMPARE(file_bytes(shipped).split('\n').value(3), QByteArray("4\r"));
        // init() does not know this file. Left behind, it would supply settings to any later read
        // that expects none.
        QFile::remove(shipped);
    }

    void screenshots()
    {
        for (int ui : {0, 1}) {
            ZelPlan->BS_OF->setTag(ui);
            Einstellungen->Show();
            // Called explicitly after the language tag is set, so that the texts are in the
            // language the picture is named for.
            Einstellungen->FormActivate(Einstellungen);
            // Waits up to a minute for the window to appear on the desktop before it is captured.
            QVERIFY(QTest::qWaitForWindowExposed(Einstellungen, 60000));
            pontix_test::save_screenshot(Einstellungen, ui == 0 ? "foundation_settings_de" : "foundation_settings_en");
            Einstellungen->Hide();
            benutzerdefinierteES->Show();
            benutzerdefinierteES->FormActivate(benutzerdefinierteES);
            pontix_test::save_screenshot(benutzerdefinierteES, ui == 0 ? "foundation_userdefined_de" : "foundation_userdefined_en");
            benutzerdefinierteES->Hide();
        }
        ZelPlan->BS_OF->setTag(0);
    }

    // Zero, empty and unreadable captions all fall back to 235, the value shown when no usable
    // yield strength is held.
    void yield_strength_shown_data()
    {
        QTest::addColumn<QString>("panel20");
        QTest::addColumn<QString>("shown");
        QTest::newRow("235") << "235" << "235";
        QTest::newRow("300") << "300" << "300";
        QTest::newRow("zero") << "0" << "235";
        QTest::newRow("empty") << "" << "235";
        QTest::newRow("unreadable") << "abc" << "235";
    }
    void yield_strength_shown()
    {
        QFETCH(QString, panel20);
        QFETCH(QString, shown);
        ZelPlan->Panel20->setCaption(panel20);
        // Activation reads Panel20 and fills both the edit field and the caption that repeats the
        // value with its unit.
        benutzerdefinierteES->FormActivate(benutzerdefinierteES);
        QCOMPARE(benutzerdefinierteES->Edit3->text(), shown);
        QCOMPARE(benutzerdefinierteES->Panel16->caption(), "Streckgrenze fy = " + shown + " N/mm^2");
    }

    // Typed factor -> what the pipe dialog holds afterwards and the message.
    void sprinkler_factor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("decimals kept") << "1,25" << "1,25" << "Sicherheitsfaktor neu 1,25";
        // The stored text has at least one decimal, so "2" becomes "2,0", whereas the message
        // repeats the number without it.
        QTest::newRow("whole") << "2" << "2,0" << "Sicherheitsfaktor neu 2";
        QTest::newRow("below one refused")
            << "0,5" << "1,0"
            << "Sicherheitsfaktor neu: 0,5 liegt außerhalb des erlaubten Bereichs. Erlaubt: 1 bis 10. Der bisherige Wert bleibt.";
        QTest::newRow("unreadable refused")
            << "abc" << "1,0"
            << "Sicherheitsfaktor neu: „abc“ ist keine Zahl. Erlaubt: 1 bis 10. Der bisherige Wert bleibt.";
        // A reader that dropped the second comma stored 1,23.
        QTest::newRow("second separator refused")
            << "1,2,3" << "1,0"
            << "Sicherheitsfaktor neu: „1,2,3“ ist keine Zahl. Erlaubt: 1 bis 10. Der bisherige Wert bleibt.";
    }
    void sprinkler_factor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // The previous factor. Activation copies it into Edit2, and a refused entry must leave it
        // as it is.
        DatenmodulR->Panel5->setCaption("1,0");
        ScriptedDialogHost host;
        benutzerdefinierteES->Show();
        benutzerdefinierteES->FormActivate(benutzerdefinierteES);
        QCOMPARE(benutzerdefinierteES->Edit2->text(), QStringLiteral("1,0"));
        benutzerdefinierteES->Edit2->setText(typed);
        benutzerdefinierteES->Button3->Click();
        QCOMPARE(DatenmodulR->Panel5->caption(), stored);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, message);
        // A refused value keeps the form open for a correction.
        QCOMPARE(benutzerdefinierteES->isVisible(), stored == "1,0" && typed != "1,0");
        // ... and shows the previous factor again.
        if (benutzerdefinierteES->isVisible())
            QCOMPARE(benutzerdefinierteES->Edit2->text(), QStringLiteral("1,0"));
        benutzerdefinierteES->Hide();
    }

    void yield_strength_change_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<int>("tag");
        // An accepted value arrives in the main window's Edit1 with one decimal, and the tag 1
        // marks it as set. The refused rows expect the cleared field and the tag 0.
        QTest::newRow("300") << "300" << "300,0" << 1;
        QTest::newRow("too small") << "50" << "" << 0;
        QTest::newRow("too big") << "5000" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void yield_strength_change()
    {
        QFETCH(QString, typed);
        QFETCH(QString, edit1);
        QFETCH(int, tag);
        // Cleared first, so that whatever stands there afterwards comes from the click on Button4.
        ZelPlan->Edit1->setText("");
        ZelPlan->Edit1->setTag(0);
        ScriptedDialogHost host;
        benutzerdefinierteES->Edit3->setText(typed);
        benutzerdefinierteES->Button4->Click();
        QCOMPARE(ZelPlan->Edit1->text(), edit1);
        QCOMPARE(ZelPlan->Edit1->tag(), tag);
        // One message for each refused entry, the empty one included, and none for an accepted
        // one.
        QCOMPARE(int(host.messages().size()), tag == 1 ? 0 : 1);
    }

    // The yield strength is taken as typed: "235,5" is 235,5 N/mm^2 (the
    // digits-only field once joined it into 2355 and refused that); a text
    // that is no number or lies outside 100 to 1000 N/mm^2 is refused
    // naming what was typed, the value shown before back, nothing changed.
    void yield_strength_typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("edit1");   // "" nothing changed
        QTest::newRow("decimal comma") << "235,5" << "235,5";
        // The point is the thousands sign set in init(), so this is 1000, the upper limit, which
        // is still allowed.
        QTest::newRow("thousands") << "1.000" << "1000,0";
        QTest::newRow("two commas") << "1,2,3" << "";
        QTest::newRow("doubled sign") << "--5" << "";
        QTest::newRow("above the range") << "2000,5" << "";
    }
    void yield_strength_typed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, edit1);
        ZelPlan->Edit1->setText("");
        ZelPlan->Edit1->setTag(0);
        // Activation takes this value into Edit3. It is the "value shown before" that must return
        // after a refusal, and it differs from the fallback 235, so a plain reset to the default
        // would be noticed.
        ZelPlan->Panel20->setCaption("300");
        ScriptedDialogHost host;
        benutzerdefinierteES->FormActivate(benutzerdefinierteES);
        pontix_test::type_over(benutzerdefinierteES->Edit3, typed);
        benutzerdefinierteES->Button4->Click();
        QCOMPARE(ZelPlan->Edit1->text(), edit1);
        if (edit1.isEmpty()) {
            QCOMPARE(int(host.messages().size()), 1);
            // On failure the actual message text is printed, since a plain true or false would not
            // tell what was said.
            QVERIFY2(host.messages().back().text.contains(typed), qPrintable(host.messages().back().text));
            QCOMPARE(benutzerdefinierteES->Edit3->text(), QStringLiteral("300"));
            QCOMPARE(ZelPlan->Edit1->tag(), 0);
        } else {
            QVERIFY(host.messages().empty());
            QCOMPARE(ZelPlan->Edit1->tag(), 1);
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included here, after the class.
PONTIX_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
