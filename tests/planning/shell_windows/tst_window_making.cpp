// Windows are made when first used. A window made late must look exactly as
// if every window had been made at start and translated into the language in
// use: a step that reads it before it was ever shown reads its controls in
// their starting state. The program is started from fresh user folders with
// every window made on first use; after the start every window not made yet
// is made, in reverse order of the start, and each control of each window is
// compared with the program whose windows were all made at start.
#include "testmain.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include "FormCreation.h"
#include "LanguageRegistry.h"
#include "ProgramEntry.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenforu.h"

#include <QDir>

#include <functional>
#include <QTemporaryDir>

namespace {

QString joined(TStrings& strings)
{
    QStringList all;
    for (int i = 0; i < strings.Count(); ++i)
        all << strings.Strings(i);
    return all.join(QLatin1Char('|'));
}

// One line per property of a control a step or a user can read.
void add_state(QStringList& out, const QString& where, QObject* o)
{
    auto add = [&](const char* what, const QString& value) {
        out << where + QLatin1Char('.') + QLatin1String(what) + QStringLiteral(" = ") + value;
    };
    if (auto* w = qobject_cast<QWidget*>(o)) {
        const QRect g = w->geometry();
        add("bounds", QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
        add("visible", QString::number(!w->isHidden()));
        add("enabled", QString::number(w->isEnabled()));
        add("hint", w->toolTip());
    }
    if (auto* c = dynamic_cast<TControl*>(o)) {
        add("caption", c->caption());
        add("tag", QString::number(c->tag()));
    }
    if (auto* e = dynamic_cast<TEdit*>(o))
        add("text", e->text());
    if (auto* m = dynamic_cast<TMemo*>(o))
        add("lines", m->text());
    if (auto* c = dynamic_cast<TCheckBox*>(o))
        add("checked", QString::number(c->checked()));
    if (auto* r = dynamic_cast<TRadioButton*>(o))
        add("checked", QString::number(r->checked()));
    if (auto* c = dynamic_cast<TComboBox*>(o)) {
        add("items", joined(c->items()));
        add("index", QString::number(c->itemIndex()));
        add("text", c->text());
    }
    if (auto* l = dynamic_cast<TListBox*>(o)) {
        add("items", joined(l->items()));
        add("index", QString::number(l->itemIndex()));
    }
    if (auto* r = dynamic_cast<TRadioGroup*>(o)) {
        add("items", joined(r->items()));
        add("index", QString::number(r->itemIndex()));
    }
    if (auto* b = dynamic_cast<TSpeedButton*>(o))
        add("down", QString::number(b->down()));
    if (auto* s = dynamic_cast<TStatusBar*>(o)) {
        add("simple", s->simpleText());
        for (int i = 0; i < s->panelCount(); ++i)
            add("panel", s->Panels(i)->text());
    }
    if (auto* g = dynamic_cast<TStringGrid*>(o)) {
        add("size", QStringLiteral("%1x%2").arg(g->colCount()).arg(g->rowCount()));
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < g->colCount(); ++c)
                row << g->cells(c, r);
            add("row", row.join(QLatin1Char('|')));
        }
    }
    if (auto* t = dynamic_cast<TTreeView*>(o))
        for (int i = 0; i < t->Items()->Count(); ++i)
            add("node", t->Items()->Item(i)->text());
    if (auto* m = dynamic_cast<TMenuItem*>(o)) {
        add("caption", m->caption());
        add("visible", QString::number(m->visible()));
        add("enabled", QString::number(m->enabled()));
        add("checked", QString::number(m->checked()));
    }
    if (auto* t = dynamic_cast<TTimer*>(o)) {
        add("enabled", QString::number(t->enabled()));
        add("tag", QString::number(t->tag()));
    }
}

// Every object of the window below it, by its place among its parent's
// children (names repeat), then its name.
void add_tree(QStringList& out, const QString& where, QObject* parent)
{
    const QObjectList& children = parent->children();
    for (int i = 0; i < children.size(); ++i) {
        QObject* child = children[i];
        // A window shown inside another one is compared on its own.
        if (dynamic_cast<TForm*>(child))
            continue;
        const QString path = where + QLatin1Char('/') + QString::number(i) + QLatin1Char(':') + child->objectName();
        add_state(out, path, child);
        add_tree(out, path, child);
    }
}

QStringList state_of(TForm* form)
{
    QStringList out;
    const QString name = form->objectName();
    add_state(out, name, form);
    add_tree(out, name, form);
    return out;
}

using States = std::map<int, QStringList>;   // by place in the start order

States states_of_made_windows()
{
    States states;
    const std::vector<ProgramWindow>& windows = program_windows();
    for (size_t i = 0; i < windows.size(); ++i)
        if (TForm* f = windows[i].existing())
            states[int(i)] = state_of(f);
    return states;
}

// The first lines in which two states of one window differ.
QStringList differences(const QStringList& atStart, const QStringList& late)
{
    QStringList found;
    const qsizetype n = std::max(atStart.size(), late.size());
    for (qsizetype i = 0; i < n && found.size() < 6; ++i) {
        const QString a = i < atStart.size() ? atStart[i] : QStringLiteral("(nothing)");
        const QString b = i < late.size() ? late[i] : QStringLiteral("(nothing)");
        if (a != b)
            found << QStringLiteral("at start: ") + a + QStringLiteral("\n    late: ") + b;
    }
    return found;
}

}

class TestWindowMaking : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // A fresh user in the locale's language starts the program and waits
    // until the main window is ready; `before` runs when the windows are
    // armed, before the start-up chain.
    void start(const QByteArray& locale, FormMaking making, const std::function<void()>& before = {})
    {
        const QString user = home_.path() + QStringLiteral("/user");
        QDir(user).removeRecursively();
        QDir().mkpath(user + QStringLiteral("/run"));
        QFile::setPermissions(user + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", user.toUtf8());
        qputenv("XDG_DATA_HOME", (user + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (user + QStringLiteral("/run")).toUtf8());
        qputenv("LANG", locale);
        create_all_forms(making);
        if (before)
            before();
        ZelPlan->Show();
        ZelPlan->Edit2->setText(pontix_test::install_dir());
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->commandFile.clear();
        ZelPlan->pfad_dat->setText(QStringLiteral("pfad_dat"));
        ScriptedDialogHost host;
        run_start_up_now();
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void made_late_as_made_at_start_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("caption");   // of a window in the language tables
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QStringLiteral("Konstruktion überprüfen");
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << QStringLiteral("Check construction");
    }

    void made_late_as_made_at_start()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, caption);
        const std::vector<ProgramWindow>& windows = program_windows();

        start(locale, FormMaking::on_first_use);
        const States madeForStart = states_of_made_windows();
        const int language = ZelPlan->BS_OF->tag();
        // The start needs only a few windows.
        QVERIFY2(madeForStart.size() < windows.size() / 2, qPrintable(QString::number(madeForStart.size())));
        // A window made by a step that reads it gets the language in use.
        QVERIFY(!datenformular.existing());
        QVERIFY(datenformular);
        QVERIFY2(datenformular->Fehler02->caption().startsWith(caption), qPrintable(datenformular->Fehler02->caption()));
        for (auto w = windows.rbegin(); w != windows.rend(); ++w)
            QVERIFY(w->get());
        const States late = states_of_made_windows();
        destroy_all_forms();

        // The windows the start made look as when all were made at start:
        // nothing the start relies on came from a window it no longer makes.
        start(locale, FormMaking::all_at_start);
        const States atStart = states_of_made_windows();
        destroy_all_forms();
        QCOMPARE(atStart.size(), windows.size());
        for (const auto& [i, state] : madeForStart)
            QVERIFY2(state == atStart.at(i), qPrintable(differences(atStart.at(i), state).join('\n')));

        // Every window made at start, in order, in the language the start
        // then chooses: what each late window must equal.
        start(locale, FormMaking::on_first_use, [language] {
            ZelPlan->BS_OF->setTag(language);
            for (const ProgramWindow& w : program_windows())
                w.get();
            ZelPlan->BS_OF->setTag(-1);
        });
        const States translated = states_of_made_windows();
        destroy_all_forms();
        QStringList wrong;
        for (const auto& [i, state] : late)
            if (state != translated.at(i))
                wrong << differences(translated.at(i), state);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // A window the start does not make serves only itself: each timer that
    // runs from its window's creation keeps that window's own controls right
    // and touches nothing that another window, a report or the start reads
    // before the user opens it. A timer with a duty beyond its window (the
    // component load view hiding a workbench button, the print options
    // loading the stored switches every report reads) would silently not run
    // until that window is first used: its window is made at start.
    void windows_made_late_serve_only_themselves()
    {
        // Window and timer, and what each tick keeps right in its own window.
        const QMap<QString, QString> ownOnly = {
            {QStringLiteral("DatenmodulR.Timer1"), QStringLiteral("the pipe load shown while a pipe is chosen")},
            {QStringLiteral("UBogen.Timer1"), QStringLiteral("the temperature hint of the U-bend's status line")},
            {QStringLiteral("Datenmodul_SK.Timer1"), QStringLiteral("the slenderness display of the support bracket")},
            {QStringLiteral("Datenmodul_UG.Timer1"), QStringLiteral("the angle display of the universal joint")},
            {QStringLiteral("Datenmodul_FDG.Timer1"), QStringLiteral("the threaded rod's slenderness display")},
            {QStringLiteral("Datenmodul_NC.Timer1"), QStringLiteral("the rail's length gate")},
            // Re-runs the construction button that is down: none is until
            // a construction kind was chosen, which makes the window.
            {QStringLiteral("matrix4C.Timer1"), QStringLiteral("the palette's construction button")},
        };
        start("de_DE.UTF-8", FormMaking::on_first_use);
        const std::vector<ProgramWindow>& windows = program_windows();
        std::vector<const ProgramWindow*> late;
        for (const ProgramWindow& w : windows)
            if (!w.existing())
                late.push_back(&w);
        QStringList serving;
        for (const ProgramWindow* w : late) {
            TForm* f = w->get();
            for (QObject* o : f->findChildren<QObject*>()) {
                auto* t = dynamic_cast<TTimer*>(o);
                const QString name = f->objectName() + QLatin1Char('.') + o->objectName();
                if (t && t->enabled() && !ownOnly.contains(name))
                    serving << name;
            }
        }
        destroy_all_forms();
        QVERIFY2(serving.isEmpty(), qPrintable(QStringLiteral("timers running from the creation of a window the start does not make: ")
                                               + serving.join(QStringLiteral(", "))));
    }

    // A window is made once: while its constructor runs, its reference
    // answers null as the global pointer did, and after it the same window.
    void reference_answers_as_the_pointer_did()
    {
        QVERIFY(!datenformular);
        QVERIFY(datenformular == nullptr);
        create_all_forms();
        QVERIFY(datenformular);
        QVERIFY(datenformular != nullptr);
        QVERIFY(!datenformular.existing());
        // Comparing with a window does not make it.
        TForm* main = ZelPlan;
        QVERIFY(datenformular != main);
        QVERIFY(!datenformular.existing());
        Tdatenformular* made = datenformular;
        QVERIFY(made);
        QCOMPARE(datenformular.existing(), made);
        QCOMPARE(datenformular.get(), made);
        QVERIFY(datenformular == made);
        QCOMPARE(made->objectName(), QStringLiteral("datenformular"));
        destroy_all_forms();
        QVERIFY(!datenformular);
        QVERIFY(!datenformular.existing());
    }
};

PONTIX_TEST_MAIN(TestWindowMaking)
#include "tst_window_making.moc"
