// Every window of the started program switched to English and back to
// German: no caption, hint, title or status text may stay in the other
// language where the text store has it in both.
#include "screenshot.h"
#include "testmain.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include "FormCreation.h"
#include "ProgramEntry.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Texts of the store in `from` whose text in `other` differs, by their plain form.
std::map<QString, int> texts_differing(int from, int other)
{
    LookupContext a_context, b_context;
    a_context.store = b_context.store = &program_text_store();
    a_context.ui_language = from;
    b_context.ui_language = other;
    std::map<QString, int> texts;
    for (int n = 1; n <= 1109; ++n) {
        const QString a = plain(lookup_text(a_context, n, 0));
        const QString b = plain(lookup_text(b_context, n, 0));
        if (a.size() > 1 && a != b)
            texts.emplace(a, n);
    }
    return texts;
}

void add(QStringList& out, const QString& where, const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!plain(line).isEmpty())
            out << where + QLatin1Char('\t') + plain(line);
}

// What a user can read on the window: its title, and the captions, hints
// and status texts of the controls that show when the window shows.
QStringList visible_texts(QWidget* window)
{
    QStringList out;
    const QString name = window->objectName();
    add(out, name, window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        // A window shown inside another one is listed on its own.
        QWidget* form = w;
        while (form && !dynamic_cast<TForm*>(form))
            form = form->parentWidget();
        if (form != window)
            continue;
        // The module tabs show pictures, not their captions.
        if (dynamic_cast<TTabSheet*>(w))
            continue;
        const QString where = name + QLatin1Char('.') + w->objectName();
        if (auto* c = dynamic_cast<TControl*>(w))
            add(out, where, c->caption());
        add(out, where, w->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(out, where, b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(out, where, l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(out, where, g->title());
        if (auto* s = dynamic_cast<TStatusBar*>(w)) {
            add(out, where, s->simpleText());
            for (int i = 0; i < s->panelCount(); ++i)
                add(out, where, s->Panels(i)->text());
        }
    }
    out.removeDuplicates();
    return out;
}

QList<TForm*> all_windows()
{
    QList<TForm*> forms;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = dynamic_cast<TForm*>(w))
            forms << f;
    return forms;
}

// The windows of the main window, its editor, the shared dialogs, the
// project data, the element input and the rail placement that a user sees.
// Windows that are never shown (picture stores, hidden state forms) have no
// texts to read.
const std::set<QString>& checked_windows()
{
    static const std::set<QString> names{
        "ZelPlan", "WERBUNG", "Warnung", "umrechnung", "Graph01", "zwspeicher",
        "Einstellungen", "Fahnen", "auswahl_Land", "benutzerdefinierteES", "InfoBox", "Image_BT", "handbuch",
        "progress", "progress_bslf", "auswahlfenster", "zelmor_bauteile",
        "Anschrift", "DF_Kraft", "archiv", "adresse", "bearbeiter", "pfadang", "projektstatik", "zelmoradresse",
        "zelmorbild", "zelmoredit", "DB_Speicher",
        "Bauteil1a", "DBTeile", "EingMS", "Eingabe01", "Eingabe02", "FWD_80_600", "Lager", "auto_belastung",
        "bolzenanker", "moment", "profilhalter", "qbelastung", "rechteckkanal", "traeger10251", "traeger1026",
        "DE_gew_ms", "DF_Zelmor_Traeger", "Datenmodul_FDG", "Datenmodul_NC", "Datenmodul_So"};
    return names;
}

}

class TestLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Switches the program to a language as the language dialog does and
    // lets every window fetch its texts as it does when it is activated.
    void switch_to(int language)
    {
        ScriptedDialogHost host;
        ZelPlan->BS_OF->setTag(language);
        ZelPlan->ComboBox2xClick(nullptr);
        for (TForm* f : all_windows())
            if (f->OnActivate)
                f->OnActivate(f);
    }

    // Texts of `language` still showing although the other language is in use.
    // fixed: "window.control<TAB>text" entries that stay as they are.
    QStringList leftovers(int language, int inUse, const std::set<QString>& fixed)
    {
        const auto foreign = texts_differing(language, inUse);
        QStringList found;
        for (TForm* f : all_windows()) {
            if (!checked_windows().count(f->objectName()))
                continue;
            for (const QString& entry : visible_texts(f)) {
                const QString text = entry.section(QLatin1Char('\t'), 1);
                if (foreign.count(text) && !fixed.count(entry))
                    found << entry + QStringLiteral("  (text %1)").arg(foreign.at(text));
            }
        }
        found.sort();
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "de_DE.UTF-8");
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        create_all_forms();
        ZelPlan->Show();
        ZelPlan->Edit2->setText(pontix_test::install_dir());
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->commandFile.clear();
        ZelPlan->pfad_dat->setText("pfad_dat");
        ScriptedDialogHost host;
        run_start_up_now();
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
        ZelPlan->resize(1600, 900);
        ZelPlan->Zurcksetzen2Click(nullptr);
    }

    void cleanupTestCase() { destroy_all_forms(); }

    void nothing_german_stays_under_english()
    {
        const std::set<QString> fixed{
            // Fixed texts of the windows, the same in every language.
            "auswahl_Land.Button1\tAbbrechen", "auswahl_Land.\tAbbrechen",
            "benutzerdefinierteES.Button5\tVerformung", "benutzerdefinierteES.\tVerformung",
            "Graph01.Panel15\tBauteil", "Graph01.Panel19\tPunkttragfähigkeit",
            "zelmorbild.\tDatei", "zelmoredit.\tDatei",
            // A sender branch: a name of the firm's data.
            "Anschrift.\tÖsterreich",
            // Design texts of placement dialogs: the command that opens the
            // dialog replaces them in the language in use.
            "Datenmodul_NC\tAuswahl Montageschiene", "EingMS\tMontageschiene", "auto_belastung\tBelastungen",
            "auswahlfenster\tAuswahl", "auswahlfenster.Lage\tLage", "auswahlfenster.Panel3\tBezeichnung",
            "DF_Kraft.Lage\tLage", "DF_Zelmor_Traeger.Panel3\tBezeichnung",
            "Datenmodul_FDG.Button3\tAbbruch", "Datenmodul_FDG.\tAbbruch",
            "Datenmodul_FDG.Button4\tÜbernehmen", "Datenmodul_FDG.\tÜbernehmen",
            "FWD_80_600.Button1\tAbbrechen", "FWD_80_600.\tAbbrechen",
            "FWD_80_600.Button2\tÜbernehmen", "FWD_80_600.\tÜbernehmen",
            "moment.OK\tÜbernehmen", "moment.\tÜbernehmen",
            "qbelastung.BitBtn1\tAbbrechen", "qbelastung.\tAbbrechen",
            "qbelastung.beenden\tÜbernehmen", "qbelastung.\tÜbernehmen"};
        switch_to(1);
        const QStringList found = leftovers(0, 1, fixed);
        for (const QString& f : found)
            qInfo("left over: %s", qPrintable(f));
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " texts left over"));
    }

    void nothing_english_stays_under_german()
    {
        const std::set<QString> fixed{};
        switch_to(1);
        switch_to(0);
        const QStringList found = leftovers(1, 0, fixed);
        for (const QString& f : found)
            qInfo("left over: %s", qPrintable(f));
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " texts left over"));
    }
};

PONTIX_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
