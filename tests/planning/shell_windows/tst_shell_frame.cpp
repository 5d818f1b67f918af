// The main window's frame in a program started from a private copy of the
// installation with a settings file that asks for English: the language
// switch, the manual export, the fire-protection guide, the usage
// pictogram, the tab pictures and the clean-up at closing.
#include "screenshot.h"
#include "ChangeMark.h"
#include "testmain.h"

#include "Buttons.h"
#include "Canvas.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include "ADODB.h"
#include "Processes.h"
#include "SysUtils.h"

#include "ApplyLanguage.h"
#include "Auswahl_landu.h"
#include "B1u.h"
#include "B2u.h"
#include "B3u.h"
#include "B4u.h"
#include "B5u.h"
#include "Bslf_auswahlu.h"
#include "DBTeile.h"
#include "FormCreation.h"
#include "ProgramEntry.h"
#include "RailCatalogue.h"
#include "Statik01.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Einstellungen.h"
#include "L_bogen.h"
#include "Warnungu.h"
#include "adresse.h"
#include "bearbeiter.h"
#include "datenmodul1.h"
#include "pfadang.h"
#include "speicher.h"

#include <QDir>
#include <QDirIterator>
#include <QAbstractEventDispatcher>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Rebuilds the tree file by file. The part of the path after from keeps its leading slash, so with
// from "/opt/a" the file "/opt/a/Data/x.xml" lands in to + "/Data/x.xml"; from must therefore come
// without a trailing slash. Hidden files and empty folders are not carried over. The result of a
// copy is not reported, which is why initTestCase looks for one known file afterwards.
void copy_tree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// Writes UTF-8 with a byte order mark and CRLF line ends, the last line ended too: {"10", "0"}
// becomes the mark, then "10\r\n0\r\n". An existing file is replaced. A failed QVERIFY marks the
// test as failed but returns only from this helper, not from the test that called it.
void write_lines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" + lines.join("\r\n").toUtf8() + "\r\n");
}

// The "-" sends the extracted text to standard output. pdftotext ends each page with a form feed,
// which the manual test uses to pick out one page. If the tool cannot run or takes over a minute,
// the text is empty or partial and the caller's contains() checks fail.
QString pdf_text(const QString& file)
{
    QProcess p;
    p.start("pdftotext", {file, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives pdfinfo's "Name:   value" lines; the manual test reads the "Pages:" and "Title:" lines
// from them.
QString pdf_info(const QString& file)
{
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every file below a folder with its size and time of last change.
QMap<QString, QString> folder_state(const QString& folder)
{
    QMap<QString, QString> state;
    // Hidden entries are listed as well, so a dot file written into the folder would show up as a
    // difference.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // A folder counts by its presence: a test that renames a shipped file
        // and puts it back touches the folder, not the installation.
        const QFileInfo info(it.next());
        // The key is the path below the folder, for example "/Data/pontix_HB.xml". Time is kept to
        // the millisecond beside the size, because a file rewritten with the same length would
        // otherwise look unchanged.
        state.insert(info.filePath().mid(folder.size()),
                     info.isDir() ? QString("folder")
                                  : QString::number(info.size()) + ' ' + info.lastModified().toString(Qt::ISODateWithMs));
    }
    return state;
}

// The entries that differ between two folder states.
QString changes(const QMap<QString, QString>& now, const QMap<QString, QString>& before)
{
    // Two passes are needed: the first finds new and altered entries by walking the later state,
    // the second finds removed ones, which exist only in the earlier state. A new file reads
    // "/x.txt 5 2024-... (was missing)". Equal states give an empty string.
    QStringList out;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key() + " " + it.value() + " (was " + before.value(it.key(), "missing") + ")";
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!now.contains(it.key()))
            out << it.key() + " removed";
    return out.join("; ");
}

// Counts by exact name over the whole recording, so the recording has to be cleared between two
// paints that are to be counted apart.
int count_ops(const std::vector<CanvasOp>& ops, const QString& name)
{
    return int(std::count_if(ops.begin(), ops.end(), [&](const CanvasOp& o) { return o.name == name; }));
}

} // namespace


// A change of the user's: one more force on the construction as started.
inline void add_a_force_as_a_change()
{
    // The start of the construction is marked before the row is appended, so the row comes after
    // that mark and counts as a change. With the two steps swapped, the new force would belong to
    // the construction as started, and the closing test would have no change to be asked about.
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Active())
        ohne->Open();
    change_mark::construction_started();
    ohne->Append();
    ohne->FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("KF"));
    ohne->FieldByName(QStringLiteral("Kraft1")).setAsFloat(1.0);
    // Append only opens a new record for editing; Post stores it.
    ohne->Post();
}

// Qt Test runs the slots in the order they are declared, and they share one set of forms, one data
// folder and one list of opened files. Tests that change the language or the page therefore go
// back to German (tag 0) and the statics page (tab 0) before they end, since the next one starts
// from there. A slot whose name ends in _data supplies the rows for the slot of the same name. The
// two closing tests come last because they run the main window's close handler.
class TestShellFrame : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    // The private copy of the installation, which the program must leave as it is.
    QString program_;
    // Where the program's own output is expected, under the same relative paths as in program_.
    QString data_;
    // Local paths handed to the URL opener, in call order; a test clears the list before the
    // action it watches.
    QStringList opened_;
    // Snapshot of program_ taken once in initTestCase and compared in two later tests.
    QMap<QString, QString> programState_;

private slots:
    // The order matters: the environment and the files come before the forms are created, the
    // forms before start-up runs, and the paths are put into the forms' fields in between so that
    // start-up works on the private copy.
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
        // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the machine
        // would override the German locale set below.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "de_DE.UTF-8");
        // Number formats are set explicitly, so the run does not depend on whether the machine has
        // the German locale installed.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        program_ = home_.path() + "/Pontix";
        data_ = home_.path() + "/data/Qxr_Pontix_DATA_E";
        copy_tree(pontix_test::install_dir(), program_);
        // copy_tree reports nothing itself; without this check a missing installation would show
        // only later, as confusing failures in other tests.
        QVERIFY(QFile::exists(program_ + "/Data/pontix_HB.xml"));
        // A German user whose settings ask for English (line 4 = settings index 1).
        write_lines(program_ + "/Individuelle Daten/pontixAE.qxr", {"10", "0", "0", "1", "1", "0", "1", "1", "1", "1"});
        // The guides a new installation ships in its Data folder.
        write_lines(program_ + "/Data/BSLF_DE.pdf", {"guide"});
        // Taken after the settings file and the guide are written, so both count as part of the
        // installation, and before any form exists, so whatever the program changes from here on
        // is found.
        programState_ = folder_state(program_);
        // Records the path and reports success instead of starting a viewer, so a test can check
        // what would have been opened.
        set_url_opener([this](const QUrl& url) {
            opened_ << url.toLocalFile();
            return true;
        });
        create_all_forms();
        ZelPlan->Show();
        ZelPlan->Edit2->setText(program_);
        WERBUNG->Edit1->setText(program_);
        ZelPlan->commandFile.clear();
        ZelPlan->pfad_dat->setText("pfad_dat");
        ScriptedDialogHost host;
        run_start_up_now();
        // Start-up has to get by without a dialog nobody scripted; the texts of those that
        // appeared become the failure message.
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
    }

    // The forms go first, while the opener is still in place. The opener holds a pointer to this
    // object, so it is taken out before the object ends.
    void cleanupTestCase()
    {
        destroy_all_forms();
        set_url_opener(nullptr);
    }

    // Has to run before any other test, because its first half checks the state start-up left
    // behind: interface language 1, although LANG is German. The second half switches to German
    // through the dialog and leaves the German interface the later tests start from.
    void start_up_applies_the_settings_language_and_the_dialog_switches_back()
    {
        QCOMPARE(ZelPlan->BS_OF->tag(), 1);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->StatikMenu);
        QCOMPARE(ZelPlan->N2->caption(), QString("File"));
        QCOMPARE(ZelPlan->Hilfe6->caption(), QString("Documentation"));
        QCOMPARE(ZelPlan->Adressbuch1->caption(), QString("Project book"));
        QCOMPARE(Statik1->caption(), lookup_text(666));
        // Kept for the check after the switch. Comparing with lookup_text alone would also pass if
        // both the caption and the lookup had stayed English.
        const QString englishWorkbench = Statik1->caption();
        // The tool bar has one button for each top-level entry of the menu it shows, in the same
        // order, so button 0 carries the caption of N2.
        QCOMPARE(ZelPlan->ToolBar1->ButtonCount(), ZelPlan->StatikMenu->Items()->count());
        QCOMPARE(ZelPlan->ToolBar1->Buttons(0)->caption(), QString("File"));
        {
            // A host of its own catches messages raised while the window is painted, so they are
            // not counted with those of the language dialog below.
            ScriptedDialogHost paintHost;
            pontix_test::save_screenshot(ZelPlan, "shell_frame_english");
            QVERIFY2(paintHost.messages().empty(), qPrintable(paintHost.messages().empty() ? "" : paintHost.messages()[0].text));
        }

        ScriptedDialogHost host;
        // Stands in for the user: it clicks the German flag in the dialog that is about to open
        // and returns its result without showing it.
        host.onShowModal([](QWidget* w) {
            static_cast<Tauswahl_Land*>(w)->Image_DEClick(nullptr);
            return int(mrOk);
        });
        ZelPlan->SpeedButton54->Click();
        QCOMPARE(ZelPlan->BS_OF->tag(), 0);
        QCOMPARE(ZelPlan->N2->caption(), QString("Datei"));
        QCOMPARE(ZelPlan->Hilfe6->caption(), QString("Dokumentation"));
        QCOMPARE(ZelPlan->ToolBar1->Buttons(0)->caption(), QString("Datei"));
        QVERIFY(Statik1->caption() != englishWorkbench);
        QCOMPARE(Statik1->caption(), lookup_text(666));
    }

    // A language change fills the tool bar again, and it must do so from the menu of the page in
    // front, not fall back to the statics menu.
    void language_change_keeps_a_fixed_point_menu()
    {
        ZelPlan->PageControl1->setTabIndex(1);
        // The page handler is called by hand after the index is set, as a click on the tab would
        // do it.
        ZelPlan->PageControl1Change(nullptr);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->LBogenMenu);
        ZelPlan->BS_OF->setTag(1);
        ZelPlan->ComboBox2xClick(nullptr);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->LBogenMenu);
        QCOMPARE(ZelPlan->ToolBar1->Buttons(0)->caption(), QString("File"));
        // Only the tag goes back here, without ComboBox2xClick; the page change below has to bring
        // the German captions by itself.
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->PageControl1->setTabIndex(0);
        ZelPlan->PageControl1Change(nullptr);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->StatikMenu);
        QCOMPARE(ZelPlan->ToolBar1->Buttons(0)->caption(), QString("Datei"));
    }

    void banners_carry_their_pictures()
    {
        for (TB1* b : std::initializer_list<TB1*>{B1, B2, B3, B4, B5}) {
            QVERIFY(!b->Image6->Picture()->empty());
            QVERIFY(b->isVisible());
        }
        const QString shot = pontix_test::save_screenshot(WERBUNG, "shell_start_window_banners");
        // An empty name means no picture was saved; the pixel check is then skipped and only the
        // two checks above count.
        if (!shot.isEmpty()) {
            // The lowest banner's middle shows its picture, not the window's face.
            const QImage image(shot);
            const QPoint middle = B2->geometry().center();
            QVERIFY(image.pixelColor(middle) != WERBUNG->palette().color(QPalette::Window));
        }
    }

    void manual_is_exported_per_edition_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("pages");
        // Matched as the beginning of the title, so the English and Polish rows give just the
        // product name and leave the translated rest open.
        QTest::addColumn<QString>("title");
        // -1 leaves the interface language as it is, which is German at this point; 0 and above is
        // set as the tag before the export.
        QTest::addColumn<int>("language");
        // 41 template pages, the first a hidden placeholder: the standard
        // edition hides 15 and 21, the customer edition 16, 17, 22 and 37 to 40.
        QTest::newRow("standard") << false << "handbuch_Pontix.pdf" << 38 << "Pontix Handbuch" << -1;
        // The page counts follow from the template: 41 - 1 placeholder - 2 hidden pages = 38 for
        // the standard edition, 41 - 1 - 7 = 33 for the customer edition.
        QTest::newRow("customer") << true << "handbuch_Ovrik.pdf" << 33 << "Ovrik Handbuch" << -1;
        // The standard edition in English, German and Polish, chosen first.
        QTest::newRow("standard GB") << false << "handbuch_Pontix.pdf" << 38 << "Pontix" << 1;
        QTest::newRow("standard DE") << false << "handbuch_Pontix.pdf" << 38 << "Pontix Handbuch" << 0;
        QTest::newRow("standard PL") << false << "handbuch_Pontix.pdf" << 38 << "Pontix" << 2;
    }
    // Exports the manual once per row and checks the finished PDF through pdfinfo and pdftotext,
    // so what is tested is what a reader would see. The expected words come from lookup_text in
    // the language of the moment, which lets the same checks serve each row.
    void manual_is_exported_per_edition()
    {
        QFETCH(bool, customer);
        QFETCH(QString, file);
        QFETCH(int, pages);
        QFETCH(QString, title);
        QFETCH(int, language);
        const int before = ZelPlan->BS_OF->tag();
        if (language >= 0) {
            ZelPlan->BS_OF->setTag(language);
            ZelPlan->ComboBox2xClick(nullptr);
        }
        // A failed check returns from the function at once; the guard restores the language even
        // then, so the next row does not start in the wrong one.
        const auto back = qScopeGuard([before] {
            ZelPlan->BS_OF->setTag(before);
            ZelPlan->ComboBox2xClick(nullptr);
        });
        (customer ? ZelPlan->SB_4C : ZelPlan->SB_4S)->setDown(true);
        // The folder is emptied first, so the file found later was written by this export and not
        // by an earlier row.
        QDir(data_ + "/Dokumentation").removeRecursively();
        opened_.clear();
        ScriptedDialogHost host;
        ZelPlan->Hilfe6Click(nullptr);
        ZelPlan->Hilfe6Click(nullptr);   // F1 twice overwrites without a question
        // The standard edition is chosen again before the first check that could return early, so
        // a failure in a customer row does not carry over to later tests.
        ZelPlan->SB_4S->setDown(true);
        QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? "" : host.messages()[0].text));
        const QString pdf = data_ + "/Dokumentation/" + file;
        QVERIFY(QFile::exists(pdf));
        // Both calls must open the same file; a second export under another name would show here.
        QCOMPARE(opened_, QStringList({pdf, pdf}));
        // Pages to look at: rendered where the screenshots go.
        const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOTS");
        // The pictures are for looking at only: without the environment variable this step is left
        // out and no check depends on it.
        if (!shots.isEmpty() && QDir().mkpath(shots)) {
            QProcess p;
            // The text of entry 0 becomes a suffix, which keeps the pictures of the language rows
            // from overwriting those of the plain "standard" row.
            const QString code = language >= 0 ? QString("_") + lookup_text(0).trimmed() : QString();
            p.start("pdftoppm", {"-png", "-r", "50", pdf, shots + "/manual_" + QFileInfo(file).baseName() + code});
            p.waitForFinished(60000);
        }
        const QString info = pdf_info(pdf);
        QVERIFY2(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+" + title)), qPrintable(info));
        QVERIFY(info.contains("Zelmor"));
        const QString text = pdf_text(pdf);
        // Covers the rows with -1 and 0, in which the interface is German.
        if (language <= 0)
            QVERIFY(text.contains("urheberrechtlich"));  // the legal notice of Thandbuch, in German
        QVERIFY(text.contains("5.5.8"));                 // the version text
        QVERIFY(!text.contains("[?"));                   // every variable answered
        // The maker's owner, the element display, the examples and the
        // references in the manual's language; no German word of their own
        // beside another language's texts.
        QVERIFY2(text.contains(lookup_text(1303, 9) + ": Z. Mustermann"), qPrintable(lookup_text(1303, 9)));
        // Only the first 20 characters are compared, since a longer sentence can be broken across
        // lines in the extracted text.
        QVERIFY(text.contains(lookup_text(1300, 9).arg(lookup_text(56, 9)).left(20)));
        // Where the language's own word is "Inhaber" the manual is German and these words belong
        // in it; in the other languages they would be untranslated remains.
        if (lookup_text(1303, 9) != QLatin1String("Inhaber"))
            for (const char* german : {"Inhaber", "Anzeige aller Elemente", "siehe ", "z.B."})
                QVERIFY2(!text.contains(QLatin1String(german)), german);
        // Contents, chapter headings and texts in the interface language
        // (English here), the catalogue chapter only in the standard edition.
        QVERIFY(text.contains(lookup_text(789, 9)));
        // A heading is its number and its title with any white space between, because the gap in
        // the PDF may come out as several blanks or a line break. Both parts are escaped: in "7."
        // the dot must match a dot only.
        const auto heading = [&text](const QString& number, const QString& title) {
            return text.contains(QRegularExpression(QRegularExpression::escape(number) + "\\s+"
                                                    + QRegularExpression::escape(title)));
        };
        QVERIFY(heading("7.", lookup_text(797, 9)));
        QVERIFY(heading("10.", lookup_text(93, 9)));
        QCOMPARE(heading("11.", "Pontix " + lookup_text(129, 9)), !customer);
        // The contents count the chapters 1, 2, 3 ... without a gap (they
        // went from 5 to 7), and each entry heads its chapter under the
        // same number.
        const QString contents = text.section(QLatin1Char('\f'), 1, 1);
        // Matches a line made of a one- or two-digit number, white space and a title, and drops
        // the blanks around it: "   7   Lager  " gives "7" and "Lager". Lines that do not begin
        // with such a number are passed over.
        const QRegularExpression entry(QStringLiteral("(?m)^\\s*(\\d{1,2})\\s+(\\S[^\\n]*\\S)\\s*$"));
        int chapter = 0;
        for (auto m = entry.globalMatch(contents); m.hasNext();) {
            const auto e = m.next();
            ++chapter;
            // The counter rises by one per entry, so a gap, a repeat or a wrong order fails at the
            // first entry out of step: after 5, a 7 is compared with 6.
            QCOMPARE(e.captured(1).toInt(), chapter);
            // The contents print "5" and the chapter itself "5.", hence the added dot.
            QVERIFY2(heading(e.captured(1) + QLatin1Char('.'), e.captured(2)), qPrintable(e.captured(0)));
        }
        // Also catches a contents page on which the pattern found nothing, since the loop would
        // then have passed without a single check.
        QCOMPARE(chapter, customer ? 10 : 11);
        // Nothing of another system: no old Windows release, no drive letter.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("WIN ?7"), QRegularExpression::CaseInsensitiveOption)),
                 "WIN 7");
        // Looks for a capital letter, a colon, an optional slash or backslash and another letter,
        // as in "C:\Daten" or "C:Daten". The letter may not follow a word character or a slash, so
        // the end of a longer word before a colon is not taken for a drive, and "A: Text" with its
        // blank does not match either.
        const auto drive = QRegularExpression(QStringLiteral("(?<![\\w/])[A-Z]:[\\\\/]?[A-Za-z]")).match(text);
        QVERIFY2(!drive.hasMatch(), qPrintable(drive.captured(0)));
        QVERIFY(text.contains("DIN 2448 (EN 10220)"));
        QVERIFY(text.contains(customer ? "Ovrik" : "Pontix"));
        // The screen pictures were copied for the manual.
        QVERIFY(QFile::exists(data_ + "/S1_13_01.png"));
        // The customer edition has its own version of this picture, marked by a C at the end of
        // the name.
        QVERIFY(QFile::exists(data_ + (customer ? "/S1_11_01C.png" : "/S1_11_01.png")));
    }

    // With the template out of the way, the export must give one message naming the file and open
    // nothing.
    void manual_without_template_says_so()
    {
        QVERIFY(QFile::rename(program_ + "/Data/pontix_HB.xml", program_ + "/Data/pontix_HB.off"));
        ScriptedDialogHost host;
        opened_.clear();
        ZelPlan->Hilfe6Click(nullptr);
        // Put back before the checks, so a failure does not leave the later tests without a
        // template. Renaming keeps the file's size and time of change, so the snapshot in
        // programState_ still holds.
        QVERIFY(QFile::rename(program_ + "/Data/pontix_HB.off", program_ + "/Data/pontix_HB.xml"));
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY(host.messages()[0].text.contains("pontix_HB.xml"));
        QVERIFY(opened_.isEmpty());
    }

    void guide_opens_the_chosen_language_data()
    {
        QTest::addColumn<QString>("button");
        // Says whether the Polish guide is put into the folder; the Hungarian one is absent in
        // each row.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("messages");
        QTest::newRow("Polish present") << "Buttonpolen" << true << "BSLF_PL.pdf" << 0;
        QTest::newRow("Hungarian missing") << "Buttonung" << false << "" << 1;
        // The Polish guide is there, so an empty list of opened files comes from the cancel button
        // and not from a missing file.
        QTest::newRow("cancel") << "Button1" << true << "" << 0;
    }
    void guide_opens_the_chosen_language()
    {
        QFETCH(QString, button);
        QFETCH(bool, present);
        QFETCH(QString, opens);
        QFETCH(int, messages);
        const QString folder = data_ + "/pontixupdate";
        QDir().mkpath(folder);
        // The folder outlives a row, so both files are removed first; otherwise the Polish guide
        // of one row would still be there in the next.
        for (const char* name : {"BSLF_PL.pdf", "BSLF_HU.pdf"})
            QFile::remove(folder + "/" + name);
        if (present) {
            // An empty file is enough, because the opener only records the path.
            QFile f(folder + "/BSLF_PL.pdf");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        opened_.clear();
        ScriptedDialogHost host;
        // The button is found by its object name, so the dialog's own click handler makes the
        // choice.
        host.onShowModal([button](QWidget* w) {
            w->findChild<TControl*>(button)->Click();
            return int(mrOk);
        });
        ZelPlan->SpeedButton66Click(nullptr);
        QCOMPARE(int(host.messages().size()), messages);
        QCOMPARE(opened_, opens.isEmpty() ? QStringList() : QStringList{folder + "/" + opens});
    }

    // The level is worked out from the list file and shows in two places: the paint box's tag
    // holds the number, the recorded canvas calls show what was drawn for it.
    void usage_pictogram_follows_the_level()
    {
        const QString list = data_ + "/pontixx1.qxr";
        QFile::remove(list);
        // The list in memory is emptied along with the file, so entries from start-up cannot enter
        // the count.
        speicher->ListBoxAufruf->items().Clear();
        // A fixed date, a Friday in May, in place of today's, so the result does not change with
        // the day the test runs.
        ZelPlan->Panel3->setCaption("2024-05-17");
        TCanvas* canvas = ZelPlan->PaintBox1->Canvas();
        canvas->startRecording();
        ZelPlan->PaintBox1Paint(nullptr);
        // First paint: an empty list is written, walls and rail only.
        QVERIFY(QFile::exists(list));
        QCOMPARE(ZelPlan->PaintBox1->tag(), 0);
        QCOMPARE(count_ops(canvas->recording(), "Ellipse"), 0);
        QCOMPARE(count_ops(canvas->recording(), "Polygon"), 2);
        QCOMPARE(count_ops(canvas->recording(), "Rectangle"), 1);
        QCOMPARE(count_ops(canvas->recording(), "LineTo"), 18);

        // S = 64 saves over B = 16 days: (64 div 16) div 2 = 2, two pipes.
        write_lines(list, {"0248;05;01;0032;", "0248;05;17;0032;"});
        canvas->clearRecording();
        ZelPlan->PaintBox1Paint(nullptr);
        // The 64 is the sum of the two 0032 fields, and the 16 is the distance from 05;01 to
        // 05;17.
        QCOMPARE(ZelPlan->PaintBox1->tag(), 2);
        const auto& ops = canvas->recording();
        QCOMPARE(count_ops(ops, "Ellipse"), 2);
        auto first = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& o) { return o.name == "Ellipse"; });
        // The first pipe is a circle in the box from (21, 0) to (29, 8), 8 pixels across.
        QCOMPARE(first->args, std::vector<int>({21, 0, 29, 8}));

        // A level above 5 looks like 5: three pipes and two load arrows.
        write_lines(list, {"0248;05;16;0500;", "0248;05;17;0500;"});
        canvas->clearRecording();
        ZelPlan->PaintBox1Paint(nullptr);
        // By the same formula 1000 saves over one day give (1000 div 1) div 2 = 500. The tag keeps
        // the real level; only the drawing stops at 5.
        QVERIFY(ZelPlan->PaintBox1->tag() > 5);
        QCOMPARE(count_ops(canvas->recording(), "Ellipse"), 3);
        // The two polygons of the bare picture plus one for each of the two load arrows.
        QCOMPARE(count_ops(canvas->recording(), "Polygon"), 4);
        canvas->stopRecording();
        // Back to today's date, so later tests do not work with the fixed one.
        ZelPlan->Panel3->setCaption(QDate::currentDate().toString(Qt::ISODate));
    }

    void statics_tab_shows_the_fire_picture_data()
    {
        QTest::addColumn<bool>("fire");
        QTest::newRow("fire case") << true;
        QTest::newRow("normal") << false;
    }
    // Calls the draw handler directly with a rectangle of its own, so neither the tab's real place
    // nor a repaint by the system plays a part.
    void statics_tab_shows_the_fire_picture()
    {
        QFETCH(bool, fire);
        Statik1->Image_brand->setVisible(fire);
        TCanvas* canvas = ZelPlan->PageControl1->Canvas();
        canvas->startRecording();
        const TRect r{10, 0, 70, 16};
        ZelPlan->PageControl1DrawTab(ZelPlan->PageControl1, 0, r, true);
        canvas->stopRecording();
        const auto& ops = canvas->recording();
        QCOMPARE(count_ops(ops, "Rectangle"), 1);
        auto draw = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& o) { return o.name == "Draw"; });
        // Must stand before the arguments are read: without a Draw call the iterator points past
        // the end.
        QVERIFY(draw != ops.end());
        // The picture sits 5 pixels right of the rectangle's left edge (10 + 5 = 15) and 2 below
        // its top (0 + 2 = 2) on the active tab.
        QCOMPARE(draw->args[0], 15);
        QCOMPARE(draw->args[1], 2);
        // Drawing the tab also shows or hides the fire button on Graph01, so the two follow the
        // same setting.
        QCOMPARE(Graph01->SpeedButtonbrand->visible(), fire);
        canvas->clearRecording();
        Statik1->Image_brand->setVisible(false);
    }

    /// The edition page's tab was hidden: its "RS" option, the only way to
    /// the pipe clamp, the edition switch and "Katalog 5.4" could not be
    /// reached. It is the sixth tab, with its picture, captioned in the
    /// interface language, and its page shows those buttons.
    void edition_page_is_the_sixth_tab()
    {
        TPageControl* pc = ZelPlan->PageControl1;
        QVERIFY(ZelPlan->TabSheet4->tabVisible());
        // Tab indexes count from 0, so the sixth tab has 5.
        QCOMPARE(ZelPlan->TabSheet4->tabIndex(), 5);
        QCOMPARE(pc->tabCount(), 6);
        for (int language : {0, 1}) {
            ZelPlan->BS_OF->setTag(language);
            ZelPlan->ComboBox2xClick(nullptr);
            QCOMPARE(ZelPlan->TabSheet4->caption(), language ? QString("Options") : QString("Optionen"));
            QCOMPARE(ZelPlan->BG_RS->hint(), language ? QString("Pipe clamp") : QString("Rohrschelle"));
            // "Catalogue 5.4" is longer than "Katalog 5.4": the bar still
            // holds both buttons whole.
            QCOMPARE(ZelPlan->ToolButton4->caption(), language ? QString("Catalogue 5.4") : QString("Katalog 5.4"));
            for (TToolButton* b : {ZelPlan->ToolButton4, ZelPlan->BG_RS})
                QVERIFY2(b->geometry().right() < b->parentWidget()->width(), qPrintable(b->caption()));
        }
        // German again before the drawing check and for the tests that follow.
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->ComboBox2xClick(nullptr);
        TCanvas* canvas = pc->Canvas();
        canvas->startRecording();
        // The real rectangle of the tab is used here, so the expected place is given relative to
        // it and holds for any tab width.
        const TRect r = pc->TabRect(5);
        ZelPlan->PageControl1DrawTab(pc, 5, r, false);
        canvas->stopRecording();
        const auto& ops = canvas->recording();
        auto draw = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& o) { return o.name == "Draw"; });
        QVERIFY(draw != ops.end());
        QCOMPARE(draw->args[0], r.Left + 5);
        // One pixel below the top, against two in the statics test: the last argument of the draw
        // call is false here, for a tab that is not active.
        QCOMPARE(draw->args[1], r.Top + 1);
        canvas->clearRecording();
        pc->setTabIndex(5);
        ZelPlan->PageControl1Change(nullptr);
        // Lets pending show and layout events run, so that isVisible() below tells the state a
        // user would see.
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{ZelPlan->SB_4S, ZelPlan->SB_4C, ZelPlan->ToolButton4, ZelPlan->BG_RS})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        // The page brings its own buttons, and the tool row ToolBar2 has to give way to it.
        QVERIFY(!ZelPlan->ToolBar2->visible());
        pc->setTabIndex(0);
        ZelPlan->PageControl1Change(nullptr);
    }

    // The rows sit on the edges of the hint areas: x = 62 still gives nothing and 63 is the first
    // pixel of "Festpunkte"; y = 14 is inside and 15 is out; 302 is again a border, with the
    // edition page from 303 to at least 361.
    void tab_hints_name_the_tab_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Statik") << 30 << 5 << "Statik";
        QTest::newRow("border 62") << 62 << 5 << "";
        QTest::newRow("Festpunkte") << 63 << 14 << "Festpunkte";
        QTest::newRow("second row") << 30 << 15 << "";
        QTest::newRow("Hilfe") << 301 << 5 << "Hilfe";
        QTest::newRow("border 302") << 302 << 5 << "";
        QTest::newRow("edition page") << 303 << 5 << "Optionen";
        QTest::newRow("edition page end") << 361 << 5 << "Optionen";
        QTest::newRow("beyond the last tab") << 363 << 5 << "";
    }
    void tab_hints_name_the_tab()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, hint);
        // A value other than the expected one, so the "0" below proves that the mouse handler
        // wrote it, also over a border where there is no hint.
        ZelPlan->Panel22->setCaption("7");
        ZelPlan->PageControl1MouseMove(nullptr, 0, x, y);
        QCOMPARE(ZelPlan->PageControl1->hint(), hint);
        QCOMPARE(ZelPlan->Panel22->caption(), QString("0"));
    }

    // Each module page shows what belongs to it: the statics windows, the
    // fixed-point module's window, and on the other pages the module that
    // was in front. Nothing of the start window shows through.
    void module_pages_show_their_own_windows()
    {
        ZelPlan->resize(1600, 900);
        ZelPlan->Zurcksetzen2Click(nullptr);
        const QStringList pages{"statik", "festpunkte", "beispiele", "kataloge", "hilfe", "optionen"};
        for (int language : {0, 1}) {
            ZelPlan->BS_OF->setTag(language);
            ZelPlan->ComboBox2xClick(nullptr);
            // Pages 0 and 2 come twice on purpose. Page 2 is first reached after the fixed-point
            // page and later after the statics page, so it is seen once with each module in front.
            for (int tab : {0, 1, 2, 3, 4, 5, 0, 2}) {
                ZelPlan->PageControl1->setTabIndex(tab);
                ZelPlan->PageControl1Change(nullptr);
                QApplication::processEvents();
                // What a click in the middle of the module area would reach.
                const QPoint middle(ZelPlan->width() / 2, ZelPlan->tag() + (ZelPlan->height() - ZelPlan->tag()) / 2);
                // childAt gives the innermost visible widget at the point, so a window hidden
                // behind another is not found; the loop then climbs to the first form that is not
                // the main window itself.
                QWidget* hit = ZelPlan->childAt(middle);
                TForm* owner = nullptr;
                for (QWidget* w = hit; w && !owner; w = w->parentWidget())
                    if (auto* f = dynamic_cast<TForm*>(w); f && f != ZelPlan)
                        owner = f;
                QVERIFY2(owner, qPrintable(QString("page %1: nothing below the bar").arg(tab)));
                QVERIFY2(owner != WERBUNG, qPrintable(QString("page %1 shows the start window").arg(tab)));
                const bool fixedPoint = owner == LBogen;
                // The fixed-point window must be in front on its own page, and on another page
                // exactly when the tool bar still shows its menu. Bar and window may not belong to
                // different modules.
                QCOMPARE(fixedPoint, tab == 1 || ZelPlan->ToolBar1->menu() == ZelPlan->LBogenMenu);
                pontix_test::save_screenshot(ZelPlan, QString("shell_main_%1_%2").arg(pages[tab], language ? "en" : "de"));
            }
        }
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->ComboBox2xClick(nullptr);
    }

    // Every caption of the bar and its pages fits its button in the font it
    // is drawn in, in either language; at 1600 pixels every tool-row button
    // lies inside the row.
    void bar_captions_fit_their_buttons()
    {
        ZelPlan->resize(1600, 900);
        ZelPlan->Zurcksetzen2Click(nullptr);
        ZelPlan->PageControl1->setTabIndex(0);
        ZelPlan->PageControl1Change(nullptr);
        for (int language : {0, 1}) {
            ZelPlan->BS_OF->setTag(language);
            ZelPlan->ComboBox2xClick(nullptr);
            // As the edition and the construction kind show them.
            for (TSpeedButton* b : {ZelPlan->SpeedButton58, ZelPlan->SpeedButton64, ZelPlan->SpeedButton65})
                b->setVisible(true);
            ZelPlan->SpeedButton65->setWidth(20);
            // Collects the captions that are too long, so one run names them together instead of
            // stopping at the first.
            QStringList cut;
            for (QWidget* w : ZelPlan->ConPan->findChildren<QWidget*>()) {
                auto* b = dynamic_cast<TSpeedButton*>(w);
                // Buttons without a caption or hidden within the main window cannot cut off a
                // text, so they are passed over.
                if (!b || !b->isVisibleTo(ZelPlan) || b->caption().isEmpty())
                    continue;
                // The bitmap holds the button's states side by side, so one picture is the width
                // divided by their number. A 32 pixel bitmap with 2 pictures and a spacing of 4
                // takes 32 / 2 + 4 = 20 pixels.
                const int picture = b->glyph().isNull() ? 0 : b->glyph().width() / b->numGlyphs() + b->spacing();
                const int needed = QFontMetrics(b->Font().qfont()).horizontalAdvance(b->caption()) + picture;
                // Asks for 4 pixels to spare: a caption and picture of 50 need a button at least
                // 54 wide.
                if (needed + 4 > b->width())
                    cut << QString("%1 \"%2\" needs %3 of %4").arg(b->objectName(), b->caption()).arg(needed).arg(b->width());
            }
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
            for (TSpeedButton* b : {ZelPlan->SpeedButton58, ZelPlan->SpeedButton64, ZelPlan->SpeedButton65}) {
                QVERIFY(b->isVisibleTo(ZelPlan));
                // right() is the last pixel that belongs to the button, so it has to be less than
                // the width of the row for the button to lie inside.
                QVERIFY2(b->geometry().right() < ZelPlan->Panel4->width(), qPrintable(b->objectName()));
                QVERIFY(!b->glyph().isNull());
            }
            QVERIFY(ZelPlan->Panel4->geometry().right() < ZelPlan->width());
            // The tool bar must end before the usage pictogram begins, or it would cover it.
            QVERIFY(ZelPlan->ToolBar3->geometry().right() < ZelPlan->PaintBox1->left());
        }
        // The loop ended with language 1, so this compares with the English text; German is set
        // again only below.
        QCOMPARE(ZelPlan->SpeedButton8->caption(), lookup_text(50));
        ZelPlan->SpeedButton58->setVisible(false);
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->ComboBox2xClick(nullptr);
    }

    /// The frame kept size 8 on a screen scaled to 125 %, where every dialog takes 7.
    void frame_font_follows_the_screen_scaling_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("size");
        QTest::newRow("96 dpi") << 96 << 8;
        QTest::newRow("120 dpi") << 120 << 7;
        QTest::newRow("144 dpi") << 144 << 8;
    }
    void frame_font_follows_the_screen_scaling()
    {
        QFETCH(int, ppi);
        QFETCH(int, size);
        const int kept = Screen->pixelsPerInch();
        // Resetting the number alone would leave the font of the last row in place; the second
        // activation makes the frame take its size from the restored scale, also after a failed
        // check.
        auto restore = qScopeGuard([kept] {
            Screen->setPixelsPerInch(kept);
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(ZelPlan, &activate);
        });
        Screen->setPixelsPerInch(ppi);
        QEvent activate(QEvent::WindowActivate);
        // The frame adjusts its font when it is activated. sendEvent delivers at once, so the
        // sizes can be checked right after it.
        QCoreApplication::sendEvent(ZelPlan, &activate);
        QCOMPARE(ZelPlan->Font().size(), size);
        // The new size must reach the controls in the frame as well as the form itself.
        QCOMPARE(ZelPlan->SpeedButton8->Font().size(), size);
        QCOMPARE(ZelPlan->ToolBar5->Font().size(), size);
    }

    // The caption is fetched at each activation from the tag alone; ComboBox2xClick is not called
    // here, so a caption set once at start-up would not pass.
    void warning_box_takes_its_caption_from_the_store()
    {
        ZelPlan->BS_OF->setTag(1);
        Warnung->FormActivate(nullptr);
        QCOMPARE(Warnung->caption(), lookup_text(284));
        QVERIFY(Warnung->caption() != QString("Warnung!"));
        QCOMPARE(Warnung->position(), poDesktopCenter);
        // No border icons at all, so the title bar offers no button to close the box.
        QCOMPARE(Warnung->borderIcons(), 0);
        // The second activation shows that the caption also goes back, and is not merely replaced
        // the first time.
        ZelPlan->BS_OF->setTag(0);
        Warnung->FormActivate(nullptr);
        QCOMPARE(Warnung->caption(), QString("Warnung!"));
    }

    // Each button of the row brings one page of the workbench to the front; the indexes count from
    // 0. The last click returns to page 0.
    void tool_row_chooses_workbench_pages()
    {
        ZelPlan->SpeedButton22->Click();
        QCOMPARE(Statik1->PageControl1->activePageIndex(), 4);
        ZelPlan->SpeedButton32->Click();
        QCOMPARE(Statik1->PageControl1->activePageIndex(), 8);
        ZelPlan->SpeedButton53->Click();
        QCOMPARE(Statik1->PageControl1->activePageIndex(), 11);
        QCOMPARE(Statik1->CategoryPanel13->caption(), QString("TKO 120"));
        ZelPlan->SpeedButton18->Click();
        QCOMPARE(Statik1->PageControl1->activePageIndex(), 0);
    }

    void element_list_is_sized_by_its_rows()
    {
        // The working database holds a handful of rows: the list is 275 pixels high.
        QVERIFY(DataModule1->ADOQuery_BE_ohne->RecordCount() <= 6);
        ZelPlan->SpeedButton23->Click();
        QVERIFY(DBTeile->isVisible());
        QCOMPARE(DBTeile->height(), 275);
        // The list opens 30 pixels below the title bar of Graph01. The title bar is the height
        // less the client height: with top 100, height 600 and client height 570 the list stands
        // at 100 + 30 + 30 = 160.
        QCOMPARE(DBTeile->top(), Graph01->top() + (Graph01->height() - Graph01->clientHeight()) + 30);
        DBTeile->Hide();
    }

    // What the program writes goes to the user's data folder under the same
    // relative path; the installation stays as it was shipped.
    void program_folder_is_never_written()
    {
        ScriptedDialogHost host;
        // The host hands over the dialog, but the script uses the global form, which is the same
        // window: it picks Hungarian and confirms.
        host.onShowModal([](QWidget*) {
            Einstellungen->Panel_HU->Click();
            Einstellungen->BitBtn1->Click();
            return int(mrOk);
        });
        ZelPlan->Einstellungen2Click(nullptr);
        const QString settings = data_ + "/Individuelle Daten/pontixAE.qxr";
        QVERIFY(QFile::exists(settings));
        // The next start reads the user's copy: Hungarian, settings index 6.
        QCOMPARE(Einstellungen->read_settings_file()->language, QString("6"));
        // The language in use changes at once (Hungarian is interface language 8).
        QCOMPARE(ZelPlan->BS_OF->tag(), 8);
        // Back to German for the rest of the session; the settings file keeps Hungarian.
        auswahl_Land->apply_settings_language(0);

        ZelPlan->Hilfe6Click(nullptr);
        QVERIFY(QFile::exists(data_ + "/Dokumentation/handbuch_Pontix.pdf"));
        // The test wrote this guide only to the Data folder of the installation, so the one found
        // here is a copy the program made.
        QVERIFY(QFile::exists(data_ + "/pontixupdate/BSLF_DE.pdf"));

        pfadang->DirectoryListBox1->setText(home_.path());
        pfadang->Button1Click(nullptr);
        QVERIFY(QFile::exists(data_ + "/Data/pfad.qxr"));
        bearbeiter->Memo1->setText("Erika Muster");
        bearbeiter->SpeedButton2Click(nullptr);
        QVERIFY(QFile::exists(data_ + "/Individuelle Daten/bearb.qxr"));
        adresse->replace_book({{{" 42 ", "Halle", "B", "Firma", "Auftrag", "Ich", "Bem", "Notiz", "Anm"}}});
        adresse->Button2Click(nullptr);
        QVERIFY(QFile::exists(data_ + "/Individuelle Daten/projektbuch.prb"));
        QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? "" : host.messages()[0].text));

        // On a difference the message names the entries that were added, altered or removed.
        QVERIFY2(folder_state(program_) == programState_, qPrintable(changes(folder_state(program_), programState_)));
    }

    // The rail pictures are derived from the catalogue rather than listed, so a rail added to the
    // database is covered without a change here. The file eigenes.bmp has the same ending but no
    // rail behind it, and shows that closing removes by name and not by pattern.
    void closing_runs_the_bar_and_removes_the_rail_pictures()
    {
        // Every picture the rail placement may have copied, and one file of the user's.
        QStringList pictures;
        TADOQuery rails(DataModule1->ADOConnection_SK);
        rails.setSQL("select distinct Montageschiene from NC_21");
        rails.Open();
        for (rails.First(); !rails.Eof(); rails.Next()) {
            const RailPicture p = rail_picture(rails.FieldByName("Montageschiene").AsString());
            // Unknown rails have no picture, and built-in pictures are not expected as files in
            // the data folder.
            if (p.known && !p.builtIn)
                pictures << data_ + "/" + p.key + ".bmp";
        }
        // Several rails can share one picture, and so one file name.
        pictures.removeDuplicates();
        // Keeps the test from passing on an empty or nearly empty catalogue, where there would be
        // little to remove.
        QVERIFY(pictures.size() >= 20);
        for (const QString& file : pictures + QStringList{data_ + "/eigenes.bmp"}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // With the status text empty and the construction marked as just started there is nothing
        // to save, so closing has no reason to ask.
        Graph01->StatusBar1->Panels(0)->setText(QString());
        change_mark::construction_started();
        ScriptedDialogHost host;
        // Passed by reference: the handler may change it to say what becomes of the window.
        TCloseAction action = caHide;
        ZelPlan->FormClose(nullptr, action);
        QVERIFY(host.messages().empty());
        QCOMPARE(Statik1->ProgressBar1->position(), 99);
        for (const QString& file : pictures)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        QVERIFY(QFile::exists(data_ + "/eigenes.bmp"));
        QVERIFY2(folder_state(program_) == programState_, qPrintable(changes(folder_state(program_), programState_)));
    }

    // Exit from the statics menu asks once; quitting afterwards asks no
    // more, without waiting, and the data folder keeps no leftovers of the
    // session: no report picture, no database log.
    void closing_asks_once_and_leaves_no_leftovers()
    {
        const QStringList pictures{"vorschbm03.bmp", "vorschau_brand.bmp", "IM_LBogen.bmp", "vorschpuDE.bmp",
                                   "vorschpuE1.bmp", "vorschpuV2.bmp", "vorschpuDE_01.bmp", "uxxxx.bmp"};
        for (const QString& name : pictures) {
            QFile f(data_ + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1000, 'x'));
        }
        // The session has written to its working database.
        DataModule1->ADOConnection_BE->Execute("delete from ohne1");
        Graph01->Show();
        // The change has to be a real row, added after the construction was marked as started; the
        // status text set below goes with it.
        add_a_force_as_a_change();
        Graph01->StatusBar1->Panels(0)->setText("Ver\u00e4ndert");
        ScriptedDialogHost host;
        // "No" to the question about saving, given in advance; a second question would be counted
        // as a second message.
        host.answerMessage(IDNO);
        ZelPlan->Beenden3Click(ZelPlan);
        QCOMPARE(int(host.messages().size()), 1);
        // Without waiting: the close never lets the event loop sleep (a
        // message, a window or a timer awaited), whatever the machine's load.
        int waits = 0;
        // aboutToBlock is sent just before the event loop would go to sleep, so counting it finds
        // a wait without measuring time. It is connected only around FormClose, since earlier
        // steps may wait.
        const QMetaObject::Connection watch = QObject::connect(QAbstractEventDispatcher::instance(),
                                                               &QAbstractEventDispatcher::aboutToBlock, [&waits] { ++waits; });
        TCloseAction action = caHide;
        ZelPlan->FormClose(nullptr, action);
        QObject::disconnect(watch);
        QCOMPARE(waits, 0);
        // Still the one message from the menu: the answer given there holds for the close as well.
        QCOMPARE(int(host.messages().size()), 1);
        // caNone would mean that the close was refused.
        QVERIFY(action != caNone);
        // Searched by ending and not by the names written above, so a leftover from an earlier
        // test, such as the manual's screen pictures, is found too.
        QStringList left = QDir(data_).entryList({"*.bmp", "*.png", "*-wal", "*-shm", "*-journal"}, QDir::Files);
        left.removeAll("eigenes.bmp");   // the user's own file, kept
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }
};

// The test class is declared in a source file and not in a header, so the moc output with its
// meta-object code is included after it.
PONTIX_TEST_MAIN(TestShellFrame)
#include "tst_shell_frame.moc"
