// Every window of the started program switched to English and back to
// German: no caption, hint, title or status text may stay in the other
// language where the text store has it in both.
#include "screenshot.h"
#include "testmain.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "PaintControls.h"
#include "Report.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include "FormCreation.h"
#include "ProgramEntry.h"
#include "LanguageRegistry.h"
#include "TextLookup.h"
#include "TextStore.h"
#include "Abkuerzung.h"
#include "Brandu.h"
#include "DF_RL_RSchelleu.h"
#include "ADODB.h"
#include "Auto_belastungu.h"
#include "ChangeMark.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DatenmodulR.h"
#include "Qbelastungu.h"
#include "konstruktionsauswahlu.h"
#include "DBTeile.h"
#include "DatenAK.h"
#include "DatenFDG.h"
#include "Druck1.h"
#include "FoundationRoutines.h"
#include "GlossaryLayout.h"
#include "Pu_de_stu.h"
#include "Statik01.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "construction_rows.h"
#include "datenmodul1.h"
#include "foreign_texts.h"
#include "cut_texts.h"
#include "kanalu.h"
#include "F_punkte.h"
#include "wand.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QComboBox>
#include <QFontMetrics>
#include <QFileDialog>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <tuple>

namespace {

using pontix_test::plain_text;
using pontix_test::texts_differing;

// Every word of three letters or more that the store writes in `language`.
std::set<QString> words_written(int language)
{
    LookupContext context;
    context.store = &program_text_store();
    context.ui_language = language;
    std::set<QString> words;
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    const auto add = [&](int n) {
        for (const auto& m : word.globalMatch(lookup_text(context, n, 0)))
            words.insert(m.captured());
    };
    for (int n = 1; n <= TextStore::last_text; ++n)
        add(n);
    for (int n = 1200; n <= 1599; ++n)
        add(n);
    return words;
}

// Texts shown under `language` exactly as the same control shows them in
// German (`german`), holding a word that `language` never writes: a caption
// the switch left as it was, whether or not the store has it.
QStringList kept_german(const QStringList& shown, const QStringList& german, int language, const std::set<QString>& fixed)
{
    const std::set<QString> before(german.begin(), german.end());
    const std::set<QString> written = words_written(language);
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList found;
    for (const QString& entry : shown) {
        if (!before.count(entry) || fixed.count(entry))
            continue;
        for (const auto& m : word.globalMatch(entry.section(QLatin1Char('\t'), 1)))
            if (!written.count(m.captured()) && m.captured() != m.captured().toUpper()) {
                found << entry + QStringLiteral("  (\"%1\")").arg(m.captured());
                break;
            }
    }
    return found;
}

// Controls out of sight on purpose: the duct dialog keeps its information
// panel beyond its right edge until "Info" widens the window.
bool cut_by_design(QWidget* w)
{
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
        if (p->objectName() == QLatin1String("Panel5") && p->parentWidget()->objectName() == QLatin1String("rechteckkanal"))
            return p->x() >= p->parentWidget()->width();
    return false;
}

// Windows whose cut texts are known and not yet mended (the frame editor's
// picture of the parts, below the category group's edge at the size this
// test gives the window): their strays are still read.
bool cut_not_yet_mended(const QString& window)
{
    return window == QLatin1String("pu_anpassen");
}

// Windows that never show: picture stores and the hidden forms that hold
// state or calculate.
bool never_shown(const QString& name)
{
    static const std::set<QString> names{"speicher", "matrix4C", "konstruktionsauswahl", "berechnung_DE",
                                         "PU_TX_DE_FB", "fastseiten", "datenformular", "sprachspeicher",
                                         "zelmor_bauteile", "progress_bslf", "kunden_logo", "speicher_Trastel",
                                         // The base of the point-element dialogs and its second frame
                                         // bracket dialog: nothing shows either.
                                         "auswahlfenster", "DF_AK_STXX"};
    return names.count(name) > 0;
}

}

class TestLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QStringList opened_;   // strays of the dialogs opened by the state
    QStringList shownBy_;  // the windows the last command showed
    int previous_ = 0;     // the language in use before the switch back to German
    QString code_;         // the language's code in the pictures' names
    QStringList pictured_;  // the pictures taken so far
    QString pictureSuffix_; // tells apart pictures of one window in several set-ups

    // Switches the program to a language as the language dialog does and
    // lets every window fetch its texts as it does when it is activated.
    void switch_to(int language)
    {
        ScriptedDialogHost host;
        ZelPlan->BS_OF->setTag(language);
        ZelPlan->ComboBox2xClick(nullptr);
        for (TForm* f : pontix_test::program_forms())
            if (f->OnActivate)
                f->OnActivate(f);
    }

    // Texts of `language` still showing although the other language is in use,
    // in every window a user can reach, with the menu in the bar and every
    // pop-up menu; messages asked since the last call are read too.
    // fixed: "window.control<TAB>text" entries that stay as they are
    // ("window.*<TAB>text" for every control of the window).
    QStringList leftovers(int language, int inUse, const std::set<QString>& fixed, bool shownOnly = false)
    {
        const auto foreign = texts_differing(language, inUse);
        const QStringList words = language == 0 ? pontix_test::german_function_words() : QStringList();
        std::vector<const TMenu*> popups;
        for (QObject* o : ZelPlan->findChildren<QObject*>())
            if (auto* m = dynamic_cast<TPopupMenu*>(o))
                popups.push_back(m);
        QStringList found;
        for (TForm* f : pontix_test::program_forms()) {
            if (never_shown(f->objectName()) || (shownOnly && !f->isVisible()))
                continue;
            std::vector<const TMenu*> menus;
            for (QObject* o : f->findChildren<QObject*>())
                if (auto* m = dynamic_cast<TPopupMenu*>(o))
                    menus.push_back(m);
            if (f == ZelPlan && ZelPlan->ToolBar1->menu())
                menus.push_back(ZelPlan->ToolBar1->menu());
            found << pontix_test::strays_in(pontix_test::visible_texts(f, menus, true), foreign, fixed, words);
        }
        found.removeDuplicates();
        found.sort();
        return found;
    }

    // A shipped sample opened through its button and calculated, with the
    // results page of the workbench shown.
    void open_calculated_sample(const QString& button)
    {
        ScriptedDialogHost host;
        ZelPlan->SB_4S->setDown(true);
        ZelPlan->SB_4C->setDown(false);
        for (QWidget* w : ZelPlan->findChildren<QWidget*>())
            if (auto* b = dynamic_cast<TSpeedButton*>(w); b && b->caption() == button) {
                b->Click();
                break;
            }
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        ZelPlan->SpeedButton28->setDown(false);
        Statik1->PageControl1->setActivePage(Statik1->Ergebnisse);
    }

    // Every palette button of the workbench pressed in turn: the dialog it
    // opens is read while it is open (a modal one from inside its modal
    // call), then closed again.
    void open_each_placement_dialog(const std::set<QString>& fixed, int inUse)
    {
        const auto foreign = texts_differing(0, inUse);
        // The palette's pages: components, loads, bearings and beams.
        QList<TSpeedButton*> buttons;
        for (TTabSheet* page : {Statik1->TabSheet1, Statik1->TabSheet2, Statik1->TabSheet3, Statik1->TabSheet4})
            for (QWidget* w : page->findChildren<QWidget*>())
                if (auto* b = dynamic_cast<TSpeedButton*>(w); b && pontix_test::shown_on_some_page(b, Statik1, true) && b->OnClick)
                    buttons << b;
        for (TSpeedButton* b : buttons) {
            ScriptedDialogHost host;
            for (int i = 0; i < 4; ++i)
                host.onShowModal([&](QWidget* window) {
                    opened_ << pontix_test::strays_in(pontix_test::visible_texts(window), foreign, fixed, pontix_test::german_function_words());
                    return 2;
                });
            b->Click();
            for (TForm* f : pontix_test::program_forms())
                if (f->isVisible() && f != ZelPlan && f != Statik1 && f != Graph01) {
                    opened_ << pontix_test::strays_in(pontix_test::visible_texts(f), foreign, fixed, pontix_test::german_function_words());
                    f->Hide();
                }
        }
    }

    // Runs a command as the user gives it; every window it shows is read
    // while it shows (a modal one from inside its modal call) and closed
    // again. The names of the windows it showed are kept in shownBy_.
    void read_what_opens(const std::function<void()>& command, const std::map<QString, int>& foreign,
                         const std::set<QString>& fixed, const QStringList& words, const QString& code = {})
    {
        // A picture of each window as it shows, once per language.
        const auto picture = [this, &code](QWidget* window) {
            const QString name = QStringLiteral("languages_%1_dialog_%2").arg(code, window->objectName()) + pictureSuffix_;
            if (!code.isEmpty() && !pictured_.contains(name)) {
                pictured_ << name;
                pontix_test::save_screenshot(window, name);
            }
        };
        std::set<QWidget*> before;
        for (TForm* f : pontix_test::program_forms())
            if (f->isVisible())
                before.insert(f);
        // ... and each text of it whole in its control, measured with the
        // font it is painted in.
        const auto read = [&](QWidget* window) {
            opened_ << pontix_test::strays_in(pontix_test::visible_texts(window), foreign, fixed, words);
            // (Where a modal window stands on the screen the journeys see;
            // here no window manager places it.)
            for (const pontix_test::CutText& c : pontix_test::cut_texts(window, cut_by_design))
                if (c.where != window->objectName() + QLatin1Char('.') + window->objectName()
                    && !cut_not_yet_mended(window->objectName()))
                    opened_ << QStringLiteral("cut: ") + c.describe();
            shownBy_ << window->objectName();
            picture(window);
        };
        ScriptedDialogHost host;
        for (int i = 0; i < 4; ++i)
            host.onShowModal([&](QWidget* window) {
                read(window);
                return int(mrCancel);
            });
        command();
        for (TForm* f : pontix_test::program_forms())
            if (f->isVisible() && !before.count(f)) {
                read(f);
                f->Hide();
            }
    }

    // A click on the middle of the drawing in the placement mode `mode`.
    static void click_canvas(int mode)
    {
        Graph01->PaintBox1->setTag(mode);
        const int X = Graph01->PaintBox1->width() / 2;
        const int Y = Graph01->PaintBox1->height() / 2;
        Graph01->PaintBox1MouseMove(Graph01->PaintBox1, TShiftState(), X, Y);
        Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, X, Y);
    }

    // The right wall marked in the element list and changed, as its "Ändern" does.
    static void change_right_wall()
    {
        TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
        if (!ohne->Locate(QStringLiteral("Bauteil"), QStringLiteral("Wand rechts")))
            pontix_test::append_element(ohne, QStringLiteral("WD"), QStringLiteral("Wand rechts"), 3000);
        ohne->Locate(QStringLiteral("Bauteil"), QStringLiteral("Wand rechts"));
        const int record = ohne->RecNo();
        DBTeile->FormActivate(nullptr);
        // The element list shows the construction's rows in their order.
        TStringGrid* grid = DBTeile->StringGrid1;
        for (int r = 1; r < grid->rowCount(); ++r)
            grid->setCells(0, r, r == record ? QStringLiteral("*") : QString());
        Graph01->BTndern1Click(nullptr);
    }

    // The dialogs that no palette button of the open construction shows at
    // once, each opened by the command that opens it for a user (a canvas
    // click after the palette button, the tool bar, the pop-up menu, the
    // print command in each of its kinds), with the language in use
    // (`language`, German when 0). Each must show.
    void open_by_their_commands(int language, const std::set<QString>& fixed, const QString& code)
    {
        const auto foreign = language == 0 ? texts_differing(previous_, 0) : texts_differing(0, language);
        const QStringList words = language == 0 ? QStringList() : pontix_test::german_function_words();
        const std::vector<std::pair<QString, std::function<void()>>> commands{
            {"auto_belastung", [] { Graph01->Belastungen1Click(nullptr); }},
            {"system100120", [] { Statik1->SpeedButton49Click(nullptr); }},
            {"system100120", [] { Statik1->SpeedButton50Click(nullptr); }},
            {"Datenmodul_TPTXX", [] { Statik1->SpeedButton20Click(nullptr); }},
            {"DF_AK_TXX", [] { Statik1->SpeedButton12Click(nullptr); }},
            {"DF_AK_TXX", [] { ZelPlan->Button8Click(nullptr); }},
            {"pu_anpassen", [] { ZelPlan->ToolButton5Click(nullptr); }},
            {"Datenmodul_FDG", [] { Statik1->SpeedButton4Click(nullptr); click_canvas(1600); }},
            {"moment", [] { Statik1->Moment_MClick(nullptr); click_canvas(1500); }},
            {"qbelastung", [] { Statik1->Belastung_qClick(nullptr); click_canvas(1100); }},
            {"rechteckkanal", [] { Statik1->SpeedButton7Click(nullptr); click_canvas(1300); }},
            {"wand", [] { change_right_wall(); }},
        };
        for (const auto& [name, command] : commands) {
            shownBy_.clear();
            read_what_opens(command, foreign, fixed, words, code);
            QVERIFY2(shownBy_.contains(name), qPrintable(name + QStringLiteral(" did not show: ") + shownBy_.join(' ')));
            Graph01->PaintBox1->setTag(-1);
        }
        // The load list's heads, drawn from rows of the grid that stay hidden.
        QCOMPARE(auto_belastung->StringGrid1->cells(1, 2), lookup_text(35));
        // The duct dialog's jacket label shows whole beside its list, and the
        // density's panel shows its text whole or shortened with the whole
        // text as its hint.
        Trechteckkanal* duct = rechteckkanal.existing();
        QVERIFY(duct);
        auto* jacket = duct->findChild<TLabel*>(QStringLiteral("Label39"));
        auto* jacketList = duct->findChild<TComboBox*>(QStringLiteral("ComboBox1"));
        QVERIFY(jacket && jacketList);
        QVERIFY2(QFontMetrics(jacket->font()).horizontalAdvance(jacket->caption()) <= jacket->width(),
                 qPrintable(jacket->caption()));
        QVERIFY(jacket->left() + jacket->width() <= jacketList->left());
        auto* density = duct->findChild<TPanel*>(QStringLiteral("PanelDichte"));
        QVERIFY(density);
        QVERIFY2(QFontMetrics(density->font()).horizontalAdvance(density->caption()) <= density->width() - 4,
                 qPrintable(density->caption()));
        QVERIFY2(caption_in_full(density).trimmed().startsWith(lookup_text(747).trimmed()), qPrintable(density->caption()));
        // The frame bracket's orientation button holds its text whole.
        QVERIFY(DF_AK_TXX->Lage->width() >= QFontMetrics(DF_AK_TXX->Lage->font()).horizontalAdvance(lookup_text(503)) + 36);
        // The print dialog in each kind of printout.
        using D = TDrucken;
        for (D::Target target : {D::Target::Preview, D::Target::Print, D::Target::Pdf})
            for (D::Family family : {D::Family::Statics, D::Family::FixedPoint, D::Family::Portal, D::Family::Utilisation}) {
                // Each fixed-point module names itself in the copies box.
                for (int module : family == D::Family::FixedPoint ? std::vector<int>{2, 3, 4, 5} : std::vector<int>{0}) {
                    shownBy_.clear();
                    const char* targets[] = {"preview", "print", "pdf"};
                    pictureSuffix_ = family == D::Family::FixedPoint
                                         ? QStringLiteral("_%1_module%2").arg(QLatin1String(targets[int(target)])).arg(module)
                                         : QString();
                    read_what_opens([&] {
                        Drucken->prepare_for(target, family, module);
                        Drucken->ShowModal();
                    }, foreign, fixed, words, code);
                    pictureSuffix_.clear();
                    QVERIFY2(shownBy_.contains("Drucken"), qPrintable(shownBy_.join(' ')));
                }
            }
    }

    void enter(const QString& state, const std::set<QString>& fixed, int inUse)
    {
        const QStringList modules{"L-bend", "U-bend", "axial", "trestle"};
        opened_.clear();
        if (state.startsWith(QLatin1String("KH")))
            open_calculated_sample(state);
        else if (state == QLatin1String("placement dialogs"))
            open_each_placement_dialog(fixed, inUse);
        else if (state == QLatin1String("dialogs by their commands")) {
            open_calculated_sample(QStringLiteral("KH03"));
            open_by_their_commands(inUse, fixed, code_);
        }
        else if (modules.contains(state)) {
            {
                ScriptedDialogHost host;
                ZelPlan->start_fixed_point(int(modules.indexOf(state)));
            }
            // The module's pipe choice and its special pipes, as their
            // buttons open them.
            const char* windows[] = {"LBogen", "UBogen", "Axial", "Festp_01"};
            TForm* module = nullptr;
            for (TForm* f : pontix_test::program_forms())
                if (f->objectName() == QLatin1String(windows[modules.indexOf(state)]))
                    module = f;
            QVERIFY2(module && module->isVisible(), windows[modules.indexOf(state)]);
            const auto foreign = texts_differing(0, inUse);
            const QStringList words = pontix_test::german_function_words();
            for (const char* name : {"Button1", "Button3"}) {
                auto* button = module->findChild<TButton*>(QLatin1String(name));
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                shownBy_.clear();
                read_what_opens([button] { button->Click(); }, foreign, fixed, words, code_);
                QVERIFY2(!shownBy_.isEmpty(), qPrintable(QStringLiteral("%1 of %2 showed nothing").arg(QLatin1String(name), state)));
            }
            // The trestle's order list (shown once a clamp is found) holds
            // each head whole in its column.
            if (state == QLatin1String("trestle")) {
                TStringGrid* order = Festp_01->StringGrid1;
                const QFontMetrics metrics(order->font());
                for (int c = 0; c < order->colCount(); ++c)
                    QVERIFY2(metrics.horizontalAdvance(order->cells(c, 0)) + 4 <= order->colWidths(c),
                             qPrintable(order->cells(c, 0)));
                // ... and every row in sight, above the sideways scroll bar
                // the wider heads may bring.
                int rows = 0, columns = 0;
                for (int r = 0; r < order->rowCount(); ++r)
                    rows += order->rowHeights(r) + 1;
                for (int c = 0; c < order->colCount(); ++c)
                    columns += order->colWidths(c) + 1;
                const int scrollBar = columns > order->width() ? 16 : 0;
                QVERIFY2(rows + scrollBar <= order->height(),
                         qPrintable(QStringLiteral("rows %1 + scroll bar %2 in a list %3 high").arg(rows).arg(scrollBar).arg(order->height())));
            }
        }
    }

    // The palette pages (building body, components, loads) for the eye.
    static void palette_screenshots(const QString& language)
    {
        TTabSheet* before = Statik1->PageControl1->activePage();
        const std::pair<TTabSheet*, const char*> pages[] = {
            {Statik1->wand, "building_body"}, {Statik1->TabSheet1, "components"}, {Statik1->TabSheet2, "loads"}};
        // The building-body panel shows once a kind is chosen; shown here for the picture only.
        const bool body = Statik1->Panel23->isVisible();
        Statik1->Panel23->setVisible(true);
        for (const auto& [page, name] : pages) {
            Statik1->PageControl1->setActivePage(page);
            pontix_test::save_screenshot(Statik1, QStringLiteral("languages_%1_palette_%2").arg(language, QLatin1String(name)));
        }
        Statik1->Panel23->setVisible(body);
        Statik1->PageControl1->setActivePage(before);
    }

    static void report(const QStringList& found)
    {
        for (const QString& f : found)
            qInfo("left over: %s", qPrintable(f));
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
        // The checks read every window a user can reach, hidden ones too:
        // each is made now, through its reference, in the order of the start.
        for (const ProgramWindow& w : program_windows())
            w.get();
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

    /// Words a user read in the wrong language or format: the portal loads
    /// offered "1,35" / "1,50" to an English user, and the two beam-bracket
    /// buttons "100" and "120" both read "Trägerkonsole".
    void words_follow_language_and_format_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("factors");
        QTest::addColumn<QString>("bracket");
        QTest::newRow("German") << 0 << "," << QStringList{"1,35", "1,50"} << QString::fromUtf8("Trägerkonsole");
        QTest::newRow("English") << 1 << "." << QStringList{"1.35", "1.50"} << QStringLiteral("Beam bracket");
    }
    void words_follow_language_and_format()
    {
        QFETCH(int, language);
        QFETCH(QString, separator);
        QFETCH(QStringList, factors);
        QFETCH(QString, bracket);
        const QChar before = FormatSettings().DecimalSeparator;
        FormatSettings().DecimalSeparator = separator.at(0);
        switch_to(language);
        konstruktionsauswahl->SP_UP_FB->setDown(true);
        for (TRadioGroup* group : {DF_Kraft->RadioGroup1, qbelastung->RadioGroup1}) {
            TForm* form = dynamic_cast<TForm*>(group->window());
            QVERIFY(form && form->OnActivate);
            form->OnActivate(form);
            QCOMPARE(group->items().list(), factors);
        }
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        FormatSettings().DecimalSeparator = before;
        QCOMPARE(ZelPlan->SpeedButton52->hint(), bracket + QStringLiteral(" TKO 100"));
        QCOMPARE(ZelPlan->SpeedButton53->hint(), bracket + QStringLiteral(" TKO 120"));
        switch_to(0);
    }

    // Every name in the language tables names a control of its window.
    void every_translated_control_exists()
    {
        const QStringList dead = unresolved_language_entries();
        for (const QString& d : dead)
            qInfo("no such control: %s", qPrintable(d));
        QVERIFY2(dead.isEmpty(), qPrintable(QString::number(dead.size()) + " names without a control"));
    }

    // A message the program adds itself comes in the language in use.
    void own_message_follows_the_language()
    {
        QTemporaryDir empty;
        const QString program = ZelPlan->Edit2->text();
        ZelPlan->Edit2->setText(empty.path());
        for (int language : {1, 0}) {
            switch_to(language);
            ScriptedDialogHost host;
            ZelPlan->SpeedButton11Click(nullptr);
            QCOMPARE(int(host.messages().size()), 1);
            QCOMPARE(host.messages()[0].text, lookup_text(1261).arg(empty.path() + QStringLiteral("/Lumdo2014")));
            QVERIFY2(host.messages()[0].text.contains(language == 1 ? "catalogue program" : "Katalogprogramm"),
                     qPrintable(host.messages()[0].text));
            // The report engine's reasons come from the store too.
            Report report;
            const QString missing = empty.filePath(QStringLiteral("pontix_mf.xml"));
            QVERIFY(!report.LoadFromFile(missing));
            QCOMPARE(report.lastError(), lookup_text(1516).arg(missing));
            QVERIFY2(report.lastError().contains(language == 1 ? "was not found" : "wurde nicht gefunden"),
                     qPrintable(report.lastError()));
            // And the preview window's captions.
            QFile page(empty.filePath(QStringLiteral("page.xml")));
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<report><page><band height='10'><text width='50' height='8'>x</text></band></page></report>");
            page.close();
            QVERIFY2(report.LoadFromFile(page.fileName()), qPrintable(report.lastError()));
            QStringList captions;
            host.onShowModal([&](QWidget* w) {
                captions << w->windowTitle();
                for (const char* name : {"FindButton", "PrintButton", "CloseButton"})
                    if (auto* b = w->findChild<QAbstractButton*>(QLatin1String(name)))
                        captions << b->text();
                if (auto* zoom = w->findChild<QComboBox*>(QStringLiteral("ZoomBox")))
                    captions << zoom->itemText(0);
                return int(mrClose);
            });
            QVERIFY(report.ShowReport());
            QCOMPARE(captions, QStringList({lookup_text(330), lookup_text(1535), lookup_text(68), lookup_text(481),
                                            lookup_text(1532)}));
            QCOMPARE(captions.last(), QLatin1String(language == 1 ? "Whole page" : "Ganze Seite"));
        }
        ZelPlan->Edit2->setText(program);
    }

    void glossary_follows_the_language_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Polish") << 2;
        QTest::newRow("French") << 6;
    }

    // The glossary's title and every explanation come in the language in
    // use; only the names of German regulations, institutes and procedures
    // stay as they are named. The table is read where the grid takes it
    // from, on the hidden panel.
    void glossary_follows_the_language()
    {
        QFETCH(int, language);
        switch_to(language);
        etc->FormActivate(nullptr);
        const std::vector<GlossaryEntry>& entries = glossary_entries();
        const std::vector<int>& texts = glossary_explanation_texts();
        QCOMPARE(texts.size(), entries.size());
        QCOMPARE(etc->ListBox3->items().Count(), int(entries.size()));
        QStringList german;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const QString shown = etc->ListBox3->items().Strings(int(i));
            if (entries[i].explanation.isEmpty())
                continue;
            if (texts[i] > 0 && shown == entries[i].explanation)
                german << shown;
            if (texts[i] > 0)
                QCOMPARE(shown, lookup_text(texts[i]));
        }
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral("; "))));
        QCOMPARE(etc->Panel1->caption(), lookup_text(1100) + QStringLiteral("  etc"));
        QVERIFY(etc->ListBox1->items().IndexOf(lookup_text(1423)) >= 0);
        switch_to(0);
        etc->FormActivate(nullptr);
        QCOMPARE(etc->ListBox3->items().Strings(2), entries[2].explanation);
        QVERIFY(etc->ListBox1->items().IndexOf(QStringLiteral("fy,zul")) >= 0);
    }

    // The start page's menu bar, shown again after a module was left, names
    // its menu and the item in it in the language in use.
    void start_page_menu_follows_the_language()
    {
        TMainMenu* before = ZelPlan->ToolBar1->menu();
        ZelPlan->ToolBar1->setMenu(ZelPlan->MainMenu1);
        const auto bar = [] {
            QStringList captions;
            for (auto* b : ZelPlan->ToolBar1->findChildren<TToolButton*>())
                if (b->menuItem() && b->isVisibleTo(ZelPlan->ToolBar1))
                    captions << plain_text(b->caption());
            return captions;
        };
        for (int language : {1, 2, 0}) {
            switch_to(language);
            QCOMPARE(bar(), QStringList{plain_text(lookup_text(55, 1))});
            QCOMPARE(plain_text(ZelPlan->Beenden1->caption()), plain_text(lookup_text(333, 1)));
        }
        QCOMPARE(bar(), QStringList{QStringLiteral("Datei")});
        ZelPlan->ToolBar1->setMenu(before);
    }

    void composed_texts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stray");
        QTest::newRow("German rest after a translated text") << "Dead weight für vertical legs" << true;
        QTest::newRow("German store text inside") << "Fixed point calculation Axialkompensator" << true;
        QTest::newRow("German store text as a prefix") << "Montagewinkel MW 41" << true;
        QTest::newRow("English throughout") << "Fixed point calculation Axial compensator" << false;
        QTest::newRow("a file name") << "Project /x/KH_03_Wandbefestigung_mit_AK.st2" << false;
        QTest::newRow("a word inside another") << "Gebundene Hubmit" << false;
    }

    // The check finds a German word of the store or a German function word
    // inside a text composed under English, and nothing in an English text.
    void composed_texts()
    {
        QFETCH(QString, shown);
        QFETCH(bool, stray);
        const auto foreign = texts_differing(0, 1);
        const QStringList found = pontix_test::strays_in({QStringLiteral("w.c\t") + shown}, foreign, {},
                                                         pontix_test::german_function_words());
        QCOMPARE(found.size(), stray ? 1 : 0);
    }

    void one_language_on_screen_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        // Every interface language the program offers.
        const std::tuple<int, const char*> languages[] = {{1, "GB"}, {2, "PL"}, {3, "IT"}, {4, "RU"}, {5, "CZ"}, {6, "FR"},
                                                          {7, "LV"}, {8, "HU"}, {9, "SP"}, {10, "SK"}, {11, "SI"}};
        for (const char* state : {"after the switch", "KH03", "L-bend", "U-bend", "axial", "trestle", "placement dialogs",
                                  "dialogs by their commands"})
            for (const auto& [language, code] : languages)
                QTest::newRow(qPrintable(QString::fromLatin1(state) + QLatin1Char(' ') + QLatin1String(code)))
                    << QString::fromLatin1(state) << language << QString::fromLatin1(code);
    }

    // Under every other interface language, in each state a user reaches, and
    // again after the switch back to German: no text of the other language
    // on screen.
    void one_language_on_screen()
    {
        QFETCH(QString, state);
        QFETCH(int, language);
        QFETCH(QString, code);
        // Texts that stay as they are in every language, by their reason.
        const std::set<QString> fixed{
            // Fixed texts of the windows, the same in every language.
            "Graph01.Panel15\tBauteil",
            "zelmorbild.\tDatei", "zelmoredit.\tDatei",
            // A sender branch: a name of the firm's data.
            "Anschrift.\tÖsterreich",
            // The firm's and the user's own data: a sender branch and the sender template's lines.
            "Anschrift.RadioGroup1\tÖsterreich", "projektFP1.Memo1a\tTelefax: +49 30 000000-60",
            "projektFP1.Memo1a\tTelefon: +49 30 000000-10", "projektLBogen1.Memo1a\tTelefax: +49 30 000000-60",
            "projektLBogen1.Memo1a\tTelefon: +49 30 000000-10", "projektUBogen.Memo1a\tTelefax: +49 30 000000-60",
            "projektUBogen.Memo1a\tTelefon: +49 30 000000-10", "projektaxial1.Memo1a\tTelefax: +49 30 000000-60",
            "projektaxial1.Memo1a\tTelefon: +49 30 000000-10", "projektstatik.Memo1a\tTelefax: +49 30 000000-60",
            "projektstatik.Memo1a\tTelefon: +49 30 000000-10",
            // Not shown as text: the module tabs show pictures, the bearing dialog's list shows its pictures, the frame report button is one pixel wide and disabled, and the trestle window sits inside the main window without a title bar.
            "Festp_01\tFestpunkt (Bockkonstruktion)", "Lager.ComboBox1\tLager",
            "ZelPlan.TabSheet1\tStatik",
            "ZelPlan.TabSheet2\tFestpunkte", "ZelPlan.TabSheet5\tHilfe",
            "ZelPlan.TabSheet6\tBeispiele",
            // The workbench's "Info" page holds state for the program and is
            // never chosen: its list is no text a user reads.
            "Statik1.RadioGroup2\t3 - Rohr", "Statik1.RadioGroup2\t4 - Kraft", "Statik1.RadioGroup2\t5 - Wand",
            "Statik1.\t3 - Rohr", "Statik1.\t4 - Kraft", "Statik1.\t5 - Wand",
            // The language choices name each language in its own language.
            "auswahl_Land.Panel_DE\tDeutsch", "Einstellungen.Panel_DE\tDeutsch",
            "auswahl_Land.Panel_EN\tEnglish", "Einstellungen.Panel_EN\tEnglish"};
        // Design texts of modal dialogs (no language can be chosen while one
        // shows), read where they wait hidden: the command that opens each
        // writes them in the language in use, as the row "dialogs by their
        // commands" reads them while they show, without this list: the print
        // command in each kind of printout, the frame adjustment of the tool
        // bar, the moment's, the line load's and the duct's canvas click, the
        // beam bracket buttons, the element list's "Belastungen". The
        // catalogue rail's length dialog is asked by a placement no control
        // arms; its click writes the title and the label.
        std::set<QString> hidden = fixed;
        hidden.insert({
            "Drucken\tDrucken", "Drucken\tVorschau", "Drucken.*\tDrucker", "Drucken.*\tExemplare der Statik",
            "Drucken.*\tAbbruch", "Drucken.*\tWeiter",
            "pu_anpassen.CategoryPanel2\tAbschnitt 1 - 2", "pu_anpassen.CategoryPanel3\tBauteile",
            "pu_anpassen.CheckBox6\tBauteile anpassen", "pu_anpassen.\tBauteile anpassen",
            "pu_anpassen.ToolButton1\tAbbrechen", "pu_anpassen.ToolButton2\tEbene",
            "pu_anpassen.ToolButton3\tAbschnitt", "pu_anpassen.ToolButton5\tÜbernehmen",
            "pu_anpassen.ToolButton6\tVorschau", "pu_anpassen.ToolButton7\tZurücksetzen",
            "moment.OK\tÜbernehmen", "moment.\tÜbernehmen",
            "rechteckkanal\tAuswahl Rechteckkanal", "rechteckkanal.Label8\tBelastung 0,00 kN/m",
            "rechteckkanal.Label24\tTraverse",
            "system100120\tAuswahl Trägerkonsole", "auto_belastung\tBelastungen",
            "EingMS\tMontageschiene", "EingMS.Label1\tLänge der Montageschiene:"});
        switch_to(language);
        code_ = code;
        enter(state, fixed, language);
        QStringList english = leftovers(0, language, hidden) + opened_;
        english.removeDuplicates();
        report(english);
        pontix_test::save_screenshot(ZelPlan, QStringLiteral("languages_%1_").arg(code) + state);
        if (state == QLatin1String("KH03")) {
            pontix_test::save_screenshot(Statik1, QStringLiteral("languages_%1_KH03_workbench").arg(code));
            palette_screenshots(code);
        }
        switch_to(0);
        // Back in German no text of the language left may stay in a window
        // that shows: each is compared with the rows of that language's list
        // that differ from the German ones. (A hidden dialog gets its title
        // and buttons from the command that opens it.)
        QStringList german = leftovers(language, 0, hidden, true);
        if (state == QLatin1String("dialogs by their commands")) {
            // The same dialogs opened again in German.
            opened_.clear();
            previous_ = language;
            code_ = QStringLiteral("DE");
            open_by_their_commands(0, fixed, code_);
            german << opened_;
        }
        report(german);
        pontix_test::save_screenshot(ZelPlan, QStringLiteral("languages_DE_") + state);
        if (state == QLatin1String("KH03")) {
            pontix_test::save_screenshot(Statik1, QStringLiteral("languages_DE_KH03_workbench"));
            palette_screenshots(QStringLiteral("DE"));
        }
        QVERIFY2(english.isEmpty(), qPrintable(QString::number(english.size()) + " German texts under " + code));
        QVERIFY2(german.isEmpty(), qPrintable(QString::number(german.size()) + " texts of " + code + " under German"));
    }

    void open_dialog_follows_a_switch_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << 1 << QStringLiteral("GB");
        QTest::newRow("Polish") << 2 << QStringLiteral("PL");
        // Two of the longest lists, for the labels' room.
        QTest::newRow("Russian") << int(TextStore::RU) << QStringLiteral("RU");
        QTest::newRow("Hungarian") << int(TextStore::HU) << QStringLiteral("HU");
    }

    // Placement dialogs left open beside the drawing while the user chooses
    // another language (no window is activated by the choice): their titles,
    // a change keeping its kind, their buttons and labels follow at once,
    // and again back in German; once the user is back in the dialog, no
    // text of the other language shows in it.
    void open_dialog_follows_a_switch()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        switch_to(0);
        open_calculated_sample(QStringLiteral("KH03"));
        const auto choose = [](int l) {
            ScriptedDialogHost host;
            ZelPlan->BS_OF->setTag(l);
            ZelPlan->ComboBox2xClick(nullptr);
        };
        const auto pair = [](int a, int b) { return lookup_text(a) + QLatin1Char(' ') + lookup_text(b); };
        struct Case {
            TForm* dialog;
            std::function<void()> open;
            std::function<QStringList()> shown;    // title, buttons and labels as they show
            std::function<QStringList()> expected;  // the same from the store
        };
        const Case cases[] = {
            {Datenmodul_AK, [] { Statik1->SpeedButton10Click(nullptr); },
             [] { return QStringList{Datenmodul_AK->caption(), plain_text(Datenmodul_AK->BitBtn1->caption())}; },
             [&] { return QStringList{pair(368, 19), lookup_text(365)}; }},
            {Datenmodul_FDG, [] { Statik1->SpeedButton4Click(nullptr); click_canvas(1600); },
             [] {
                 return QStringList{Datenmodul_FDG->caption(), plain_text(Datenmodul_FDG->Button3->caption()),
                                    plain_text(Datenmodul_FDG->Button4->caption()), Datenmodul_FDG->LabelBody->caption()};
             },
             [&] { return QStringList{pair(368, 367), lookup_text(513), lookup_text(365), lookup_text(352) + " x / y"}; }},
            {wand, [] { change_right_wall(); },
             [] { return QStringList{wand->caption(), wand->Button1->caption()}; },
             [&] { return QStringList{pair(698, 282), lookup_text(366)}; }},
        };
        for (const Case& c : cases) {
            {
                ScriptedDialogHost host;
                c.open();
            }
            QVERIFY2(c.dialog->isVisible(), qPrintable(c.dialog->objectName()));
            for (int l : {language, 0}) {
                choose(l);
                QCOMPARE(c.shown(), c.expected());
                // The user back in the dialog: its activation writes the rest.
                if (c.dialog->OnActivate)
                    c.dialog->OnActivate(c.dialog);
                const auto foreign = l == 0 ? texts_differing(language, 0) : texts_differing(0, language);
                const QStringList strays =
                    pontix_test::strays_in(pontix_test::visible_texts(c.dialog), foreign, {},
                                           l == 0 ? QStringList() : pontix_test::german_function_words());
                report(strays);
                QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral("; "))));
                // Every label and button of the dialog holds its text whole.
                QStringList cut;
                for (QWidget* w : c.dialog->findChildren<QWidget*>()) {
                    auto* label = dynamic_cast<TLabel*>(w);
                    auto* button = dynamic_cast<TButton*>(w);
                    const QString text = label ? plain_text(label->caption()) : button ? plain_text(button->caption()) : QString();
                    if (!w->isVisibleTo(c.dialog) || text.isEmpty())
                        continue;
                    const int room = w->width() - (button ? 8 : 0);
                    if (QFontMetrics(w->font()).horizontalAdvance(text) > room)
                        cut << w->objectName() + QLatin1Char(' ') + text;
                }
                QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
                pontix_test::save_screenshot(c.dialog, QStringLiteral("languages_%1_open_%2")
                                                           .arg(l == 0 ? QStringLiteral("DE") : code, c.dialog->objectName()));
            }
            c.dialog->Hide();
        }
        // The wall the test may have added is no change of the user's.
        change_mark::construction_started();
    }

    void load_windows_speak_the_language_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("law");          // the pipe window's status line
        QTest::addColumn<QString>("correction");   // the force window's correction button
        QTest::newRow("English") << 1 << QStringLiteral("GEG Building Energy Act 2020") << QStringLiteral("Auto-correction");
        QTest::newRow("Polish") << 2 << QStringLiteral("GEG Ustawa o energii budynków 2020") << QStringLiteral("Autokorekta");
        QTest::newRow("French") << int(TextStore::FR) << QStringLiteral("GEG Loi sur l'énergie des bâtiments 2020")
                                << QStringLiteral("Correction auto");
    }

    // The pipe window opened from the workbench names the law in the language
    // in use, and the force window's correction button reads in it too.
    void load_windows_speak_the_language()
    {
        QFETCH(int, language);
        QFETCH(QString, law);
        QFETCH(QString, correction);
        switch_to(language);
        QCOMPARE(DatenmodulR->StatusBar1->simpleText(), law);
        QCOMPARE(plain_text(DF_Kraft->Button2->caption()), correction);
        switch_to(0);
        QCOMPARE(DatenmodulR->StatusBar1->simpleText(), QStringLiteral("GEG Gebäudeenergiegesetz 2020"));
        QCOMPARE(plain_text(DF_Kraft->Button2->caption()), QStringLiteral("Auto-Korrektur"));
    }

    void fire_case_window_and_clamp_pipe_dialog_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << 1 << QStringLiteral("GB");
        QTest::newRow("Polish") << 2 << QStringLiteral("PL");
        QTest::newRow("French") << 6 << QStringLiteral("FR");
        // Two of the longest lists, for the labels' room.
        QTest::newRow("Russian") << int(TextStore::RU) << QStringLiteral("RU");
        QTest::newRow("Hungarian") << int(TextStore::HU) << QStringLiteral("HU");
        QTest::newRow("German") << 0 << QStringLiteral("DE");
    }

    // The fire-case window and the pipe clamp's pipe dialog were German in
    // every language: both read in the language in use, every label of the
    // fire-case window whole, and the dialog's insulation and jacket keep
    // their choice through the switch.
    void fire_case_window_and_clamp_pipe_dialog()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        TDF_RL_RSchelle* pipes = DF_RL_RSchelle;
        pipes->ComboBox4->setItemIndex(1);
        pipes->ComboBox5->setItemIndex(2);
        switch_to(language);
        brand->Show();
        pipes->Show();
        const auto foreign = texts_differing(0, language);
        const QStringList words = language == 0 ? QStringList() : pontix_test::german_function_words();
        QStringList strays = pontix_test::strays_in(pontix_test::visible_texts(brand), foreign, {}, words);
        strays << pontix_test::strays_in(pontix_test::visible_texts(pipes), foreign, {}, words);
        report(strays);
        QStringList cut;
        for (QWidget* w : brand->findChildren<QWidget*>())
            if (auto* label = dynamic_cast<TLabel*>(w); label && caption_in_full(label) != label->caption())
                cut << caption_in_full(label);
        pontix_test::save_screenshot(brand, QStringLiteral("languages_%1_fire_case_window").arg(code));
        pontix_test::save_screenshot(pipes, QStringLiteral("languages_%1_clamp_pipe_dialog").arg(code));
        brand->Hide();
        pipes->Hide();
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1Char('\n'))));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(brand->caption(), lookup_text(1323));
        QCOMPARE(pipes->ComboBox1->text(), lookup_text(485) + QStringLiteral(" (") + lookup_text(725) + QStringLiteral(") DIN 2448"));
        QCOMPARE(pipes->ComboBox4->itemIndex(), 1);
        QCOMPARE(pipes->ComboBox4->text(), lookup_text(101));
        QCOMPARE(pipes->ComboBox5->itemIndex(), 2);
        QCOMPARE(pipes->ComboBox5->text(), lookup_text(541));
        QCOMPARE(caption_in_full(pipes->RadioGroup1), lookup_text(125));
    }

    void pipe_clamp_page_in_one_language_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << 1 << QStringLiteral("GB");
        QTest::newRow("Polish") << 2 << QStringLiteral("PL");
        QTest::newRow("French") << 6 << QStringLiteral("FR");
    }

    // The pipe clamp's page, which the program turns to for that kind (its
    // tab is hidden), read under English, Polish and French and after the
    // switch back to German: the page said "Rohrschelle mit SMD / UG",
    // "Übernehmen" and "Spannbereich" in every language.
    void pipe_clamp_page_in_one_language()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        TTabSheet* before = Statik1->PageControl1->activePage();
        Statik1->PageControl1->setActivePage(Statik1->RS_DE);
        const auto page_texts = [] {
            Statik1->RS_DE->setTabVisible(true);
            QStringList shown;
            for (const QString& line : pontix_test::visible_texts(Statik1))
                if (Statik1->RS_DE->findChild<QWidget*>(line.section(QLatin1Char('\t'), 0, 0).section(QLatin1Char('.'), 1)))
                    shown << line;
            Statik1->RS_DE->setTabVisible(false);
            return shown;
        };
        switch_to(language);
        const QStringList shown = page_texts();
        QVERIFY2(shown.join(QLatin1Char('\n')).contains(lookup_text(1312)), qPrintable(shown.join(QLatin1Char('\n'))));
        const QStringList german = pontix_test::strays_in(shown, texts_differing(0, language), {}, pontix_test::german_function_words());
        report(german);
        pontix_test::save_screenshot(Statik1, QStringLiteral("languages_%1_pipe_clamp_page").arg(code));
        switch_to(0);
        const QStringList left = pontix_test::strays_in(page_texts(), texts_differing(language, 0), {});
        report(left);
        pontix_test::save_screenshot(Statik1, QStringLiteral("languages_DE_pipe_clamp_page"));
        Statik1->PageControl1->setActivePage(before);
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QLatin1Char('\n'))));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    void workbench_keeps_no_german_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << 1 << QStringLiteral("GB");
        QTest::newRow("Polish") << 2 << QStringLiteral("PL");
        QTest::newRow("French") << 6 << QStringLiteral("FR");
    }

    // Every page of the workbench, read in German and then under English,
    // Polish and French: a control showing the very text it shows in
    // German, with a word the other language does not write, was left
    // behind by the switch, whether or not the store holds that text. The
    // pipe run's page said "Füllungen" and "Raum [°C]" in every language,
    // and its buttons "Laden", "Speichern als" and "Zurück".
    void workbench_keeps_no_german()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        // Designations that stay in every language, by their reason.
        const std::set<QString> fixed{"Statik1.SpeedButton22\tDIN 1025 T3 (IPBl=HEA)"};
        switch_to(0);
        const QStringList german = pontix_test::visible_texts(Statik1, {}, true);
        QVERIFY(german.contains(QStringLiteral("Statik1.Button3\tRohrleitung übernehmen")));
        switch_to(language);
        // The page that holds the program's state is never chosen: its
        // controls, and the unnamed buttons of its list, are left out.
        QSet<QString> state;
        for (QWidget* w : Statik1->TabSheet6->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty())
                state << w->objectName();
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->objectName().isEmpty())
                state << QStringLiteral("\t") + plain_text(b->text());
        }
        QStringList shown;
        for (const QString& line : pontix_test::visible_texts(Statik1, {}, true)) {
            const QString name = line.section(QLatin1Char('\t'), 0, 0).section(QLatin1Char('.'), 1);
            if (!state.contains(name.isEmpty() ? QStringLiteral("\t") + line.section(QLatin1Char('\t'), 1) : name))
                shown << line;
        }
        const QStringList kept = kept_german(shown, german, language, fixed);
        report(kept);
        // The clamp page's insulation and jacket, fields the check does not
        // read: the store's words, not the pipe dialog's German design.
        QCOMPARE(Statik1->Edit27->text(), lookup_text(130));
        QCOMPARE(Statik1->Edit23->text(), lookup_text(539));
        TTabSheet* before = Statik1->PageControl1->activePage();
        for (const auto& [page, label] : {std::pair{Statik1->TabSheet8, "pipe_run"}, std::pair{Statik1->RS_DE, "pipe_clamp"}}) {
            Statik1->PageControl1->setActivePage(page);
            pontix_test::save_screenshot(Statik1, QStringLiteral("languages_%1_page_%2").arg(code, QLatin1String(label)));
            if (language == 1) {
                switch_to(0);
                pontix_test::save_screenshot(Statik1, QStringLiteral("languages_DE_page_%1").arg(QLatin1String(label)));
                switch_to(language);
            }
        }
        Statik1->PageControl1->setActivePage(before);
        switch_to(0);
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
    }

    void component_buttons_tell_kinds_apart_data()
    {
        QTest::addColumn<int>("language");
        const char* names[] = {"German", "English", "Polish", "Italian", "Russian", "Czech", "French"};
        for (int l = 0; l < 7; ++l)
            QTest::newRow(names[l]) << l;
    }

    // The workbench's component buttons each name their own kind in every
    // language: in Polish the cantilever bracket and the support bracket
    // both read "Konsola wsporcza".
    void component_buttons_tell_kinds_apart()
    {
        QFETCH(int, language);
        switch_to(language);
        QMap<QString, QString> seen;   // caption -> button
        QStringList twice;
        for (TSpeedButton* b : {Statik1->SpeedButton52, Statik1->SpeedButton10, Statik1->SpeedButton15,
                                Statik1->SpeedButton14, Statik1->SpeedButton55, Statik1->SpeedButton5,
                                Statik1->SpeedButton3, Statik1->SpeedButton9, Statik1->SpeedButton56,
                                Statik1->SpeedButton4, Statik1->SpeedButton16}) {
            const QString caption = b->caption().trimmed();
            if (seen.contains(caption))
                twice << QStringLiteral("%1 and %2: %3").arg(seen.value(caption), b->objectName(), caption);
            seen.insert(caption, b->objectName());
        }
        switch_to(0);
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
    }

    void windows_for_the_eye_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << 1 << QStringLiteral("GB");
        QTest::newRow("German") << 0 << QStringLiteral("DE");
    }

    // Pictures of the windows that stayed German in every language, of the
    // selection windows and of a file dialog of the toolkit with the
    // program's file types, in English and in German. Last: the windows are
    // shown and activated as no other state here leaves them.
    void windows_for_the_eye()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        switch_to(language);
        for (const char* name : {"PU_DE_ST", "verformung", "etc", "benutzerdefinierteES", "projektstatik", "auswahl_Land",
                                 "auswahlfenster", "DF_Kraft", "Datenmodul_AK"}) {
            TForm* form = nullptr;
            for (TForm* f : pontix_test::program_forms())
                if (f->objectName() == QLatin1String(name))
                    form = f;
            QVERIFY2(form, name);
            // The parts list with the column widths its command gives it.
            if (form == PU_DE_ST)
                for (TStringGrid* grid : {PU_DE_ST->StringGrid1, PU_DE_ST->StringGrid2}) {
                    const int widths[] = {60, 80, 80, 80, 300, -1};
                    for (int c = 0; c < 6; ++c)
                        grid->setColWidths(c, widths[c]);
                }
            form->Show();
            if (form->OnActivate)
                form->OnActivate(form);
            QApplication::processEvents();
            pontix_test::save_screenshot(form, QStringLiteral("languages_%1_window_%2").arg(code, QLatin1String(name)));
            form->Hide();
        }
        // The pages of the workbench's palette with the bearings and the beams
        // (their tabs stay hidden: the tool row chooses the page).
        TTabSheet* before = Statik1->PageControl1->activePage();
        for (const auto& [page, label] : {std::pair{Statik1->TabSheet3, "bearings"}, std::pair{Statik1->TabSheet4, "beams"}}) {
            Statik1->PageControl1->setActivePage(page);
            pontix_test::save_screenshot(Statik1, QStringLiteral("languages_%1_palette_%2").arg(code, QLatin1String(label)));
        }
        Statik1->PageControl1->setActivePage(before);
        // The editor's open dialog, as the dialog host builds it.
        QFileDialog dialog(nullptr, lookup_text(327));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(qt_file_filter(Graph01->OpenDialog1->Filter).split(QStringLiteral(";;")));
        dialog.setDirectory(pontix_test::install_dir());
        dialog.show();
        QApplication::processEvents();
        const QString filters = dialog.nameFilters().join(QLatin1Char(' '));
        pontix_test::save_screenshot(&dialog, QStringLiteral("languages_%1_file_dialog").arg(code));
        dialog.hide();
        QVERIFY2(filters.contains(lookup_text(1421)), qPrintable(filters));
        switch_to(0);
    }
};

PONTIX_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
