// A portal is its rows. After "Portal / U-Joch" took a series or a level
// over, after an undo of either and after a restore from the store, the
// results page and the report answer as the same construction saved and
// opened in a fresh program: the portal window's levels, the post series,
// the header and the parts the report names come from the rows. An
// unchanged "Übernehmen" stores exactly what was there, and "Abbrechen" in
// a new portal's window leaves the project's data, its file and its change
// mark as they stood.
#include "JourneyOracle.h"
#include "JourneyFace.h"
#include "JourneyPortal.h"

#include "TextLookup.h"

#include <QRadioButton>

namespace portal_rows {

using journey::Journey;

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}

// The construction a case starts from: the three-level standing portal of
// the reference files, or a hung portal of two levels on TP T 100 built on
// screen with 2 kN at x 1300 on level 1.
enum class Start { Standing, Hung };

// What the user does to it before it is read.
enum class Action {
    Series,        // "Portal / U-Joch": series 80 for every member, "Vorschau", "Übernehmen"
    SeriesUndone,  // the same, then "Rückgängig" until the members are TP T 100 again
    Level,         // level 1 from 1500 to 1400 mm above the floor (below the ceiling)
    LevelUndone,   // the same, then "Rückgängig" until level 1 stands where it stood
    Restored,      // into the store, level 1 changed, the store restored
};

struct Case {
    const char* name;
    Start start;
    Action action;
};

const Case kCases[] = {
    {"standing_series", Start::Standing, Action::Series},
    {"standing_series_undone", Start::Standing, Action::SeriesUndone},
    {"standing_level", Start::Standing, Action::Level},
    {"standing_level_undone", Start::Standing, Action::LevelUndone},
    {"standing_restored", Start::Standing, Action::Restored},
    {"hung_series", Start::Hung, Action::Series},
    {"hung_level_undone", Start::Hung, Action::LevelUndone},
};

const Case* case_named(const QString& name)
{
    for (const Case& c : kCases)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// Each member row's key with its designation and level: "TP_E1 TP T 100 1500".
QStringList members(Journey&)
{
    QStringList out;
    for (const journey::Row& r : journey::stored_rows())
        if (r.value(QStringLiteral("LK")).startsWith(QLatin1String("TP_")))
            out << r.value(QStringLiteral("LK")) + QLatin1Char(' ') + r.value(QStringLiteral("Bauteil")).trimmed()
                       + QLatin1Char(' ') + r.value(QStringLiteral("Y"));
    return out;
}

// "Trastel" on the main window's tool row: `act` works in the window
// "Portal / U-Joch", which it closes.
void in_portal_editor(Journey& j, const std::function<void(QWidget*)>& act)
{
    j.answer_window(QStringLiteral("pu_anpassen"), [&](QWidget* w) {
        j.wait_for([&] { return j.find(QStringLiteral("Edit2"), w)->isVisible(); }, QStringLiteral("the portal editor's fields"));
        act(w);
        j.wait_for([&] { return !w->isVisible(); }, QStringLiteral("the portal editor to close"));
    });
    j.click(QStringLiteral("ToolButton5"), j.main_window());
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the portal editor"));
    j.check_answered();
    j.settle(500);
}

bool takes_over(Journey& j, QWidget* editor)
{
    return j.find(QStringLiteral("ToolButton5"), editor)->isEnabled();
}

void preview_and_take_over(Journey& j, QWidget* editor)
{
    j.click(QStringLiteral("ToolButton6"), editor);
    j.wait_for([&] { return takes_over(j, editor); }, QStringLiteral("\"Übernehmen\" offered after \"Vorschau\""));
    j.click(QStringLiteral("ToolButton5"), editor);
}

void change_series_to_80(Journey& j)
{
    j.step(QStringLiteral("Portal / U-Joch: every member of the 80 series"));
    in_portal_editor(j, [&](QWidget* editor) {
        auto* adapt = dynamic_cast<TCheckBox*>(j.find(QStringLiteral("CheckBox6"), editor));
        j.check(adapt && adapt->checked(), QStringLiteral("\"Bauteile anpassen\" is not ticked"));
        // A user clicks the item's round button or its text: the group's
        // buttons are wider than their text, and a click right of it takes
        // nothing.
        QRadioButton* item80 = nullptr;
        for (auto* b : j.find(QStringLiteral("RadioGroup1"), editor)->findChildren<QRadioButton*>())
            if (b->text() == QLatin1String("80"))
                item80 = b;
        j.check(item80 && item80->isVisible(), QStringLiteral("the editor offers no series 80"));
        j.click_point(item80, QPoint(8, item80->height() / 2));
        j.wait_for([&] { return item80->isChecked(); }, QStringLiteral("the series 80 chosen"));
        preview_and_take_over(j, editor);
    });
}

// Level 1 moved 100 mm towards the fixing surface: the editor holds levels
// as y of the drawing (above the floor; under a ceiling at 5000 mm).
void move_level_1(Journey& j, Start start)
{
    j.step(QStringLiteral("Portal / U-Joch: level 1 moved by 100 mm"));
    in_portal_editor(j, [&](QWidget* editor) {
        const int y = int(journey::shown_number(j.read(QStringLiteral("Edit2"), editor)));
        const int moved = start == Start::Hung ? y + 100 : y - 100;
        journey::portal_field_taken(j, editor, QStringLiteral("Edit2"), QString::number(moved));
        preview_and_take_over(j, editor);
    });
}

// "Rückgängig" until the member rows are those of `before`.
void undo_until(Journey& j, const QStringList& before)
{
    j.step(QStringLiteral("Rückgängig until the portal stands as before"));
    for (int undo = 0; undo < 8 && members(j) != before; ++undo) {
        j.choose_menu({menu_word(334), menu_word(335)});
        j.settle(500);
        j.check_modals();
    }
    j.check(members(j) == before, QStringLiteral("the undone members: %1, before: %2")
                                      .arg(members(j).join(QStringLiteral("; ")), before.join(QStringLiteral("; "))));
}

void build(Journey& j, oracle::Answers& a, Start start)
{
    if (start == Start::Standing) {
        oracle::open_reference(j, a, *oracle::reference(QStringLiteral("portal_three_levels")));
        return;
    }
    j.step(QStringLiteral("a hung portal of two levels, 2 kN at x 1300 on level 1"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton7"));
    journey::tick_portal_level(j, statics, "CategoryPanel20", "CheckBoxEB2");
    journey::take_portal_over(j, portal);
    j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Einzelkraft_sekrecht"), j.main_window()); return b && b->isEnabled(); },
               QStringLiteral("the point load offered on the load palette"));
    journey::place_point_force(j, QStringLiteral("1300"), QStringLiteral("3500"), QStringLiteral("2"));
}

void act(Journey& j, const Case& c)
{
    const QStringList before = members(j);
    switch (c.action) {
    case Action::Series:
        change_series_to_80(j);
        j.check(members(j).filter(QStringLiteral(" TP T 80 ")).size() == members(j).size(),
                QStringLiteral("the members after the series change: %1").arg(members(j).join(QStringLiteral("; "))));
        break;
    case Action::SeriesUndone:
        change_series_to_80(j);
        j.check(members(j) != before, QStringLiteral("the series change stored nothing"));
        undo_until(j, before);
        break;
    case Action::Level:
        move_level_1(j, c.start);
        break;
    case Action::LevelUndone:
        move_level_1(j, c.start);
        j.check(members(j) != before, QStringLiteral("the level change stored nothing"));
        undo_until(j, before);
        break;
    case Action::Restored: {
        j.step(QStringLiteral("into the store, level 1 moved, the store restored"));
        j.choose_menu({menu_word(334), lookup_text(1023, 1) + QStringLiteral(" >> ") + lookup_text(1086, 1)});
        j.settle(300);
        j.check_modals();
        move_level_1(j, c.start);
        j.check(members(j) != before, QStringLiteral("the level change stored nothing"));
        j.choose_menu({menu_word(334), lookup_text(1023, 1) + QStringLiteral(" << ") + lookup_text(1086, 1)});
        j.settle(500);
        j.check_modals();
        QStringList restored = members(j), expected = before;
        restored.sort();
        expected.sort();
        j.check(restored == expected, QStringLiteral("the restored members: %1").arg(restored.join(QStringLiteral("; "))));
        break;
    }
    }
}

QString saved_file(const Case& c)
{
    return journey::work_folder() + QStringLiteral("/%1.st2").arg(QLatin1String(c.name));
}

QString kept_folder()
{
    return journey::work_folder() + QStringLiteral("/live_readings");
}

// The reading of the construction as it stands: calculated, its results
// page, warnings and anchor overview, and its report.
oracle::Reading reading(Journey& j, oracle::Answers& a, const Case& c, const QString& when)
{
    const oracle::Reference ref{c.name, nullptr, false, nullptr, nullptr};
    const QString pdf = journey::work_folder() + QStringLiteral("/%1_%2.pdf").arg(QLatin1String(c.name), when);
    return oracle::take_reading(j, a, ref, pdf);
}

// In the first program: built, changed, saved, read; the reading kept.
void live_part(Journey& j, const Case& c)
{
    oracle::Answers a;
    j.answer_modals_by([&j, &a](QWidget* w) { return oracle::answer(j, a, w); });
    journey::start_program_as_main(j);
    journey::wait_start_strip_gone(j);
    build(j, a, c.start);
    j.answer_modals_by({});
    act(j, c);
    journey::save_construction_as(j, saved_file(c));
    a.own = saved_file(c);
    j.answer_modals_by([&j, &a](QWidget* w) { return oracle::answer(j, a, w); });
    const oracle::Reading live = reading(j, a, c, QStringLiteral("live"));
    oracle::keep(live, kept_folder(), QLatin1String(c.name));
    j.answer_modals_by({});
}

// In a fresh program: the saved file opened and read, and compared with
// the reading of the first program.
oracle::Differences reopened_part(Journey& j, const Case& c)
{
    oracle::Answers a;
    j.answer_modals_by([&j, &a](QWidget* w) { return oracle::answer(j, a, w); });
    journey::start_program_as_main(j);
    journey::wait_start_strip_gone(j);
    j.step(QStringLiteral("File > Open %1").arg(QFileInfo(saved_file(c)).fileName()));
    oracle::show_page(j, "TabSheet1");
    a.open = saved_file(c);
    a.own = saved_file(c);
    oracle::menu(j, {55, 327});
    j.settle(300);
    oracle::wait_quiet(j);
    j.settle_after_calculation();
    oracle::wait_quiet(j);
    const oracle::Reading reopened = reading(j, a, c, QStringLiteral("reopened"));
    j.answer_modals_by({});
    oracle::Reading live;
    j.check(oracle::kept(kept_folder(), QLatin1String(c.name), &live), QStringLiteral("the first program kept no reading"));
    return oracle::differences(reopened, live, QLatin1String(c.name));
}

// ------------------------------------------------------------ unchanged

QByteArray file_bytes(Journey& j, const QString& file)
{
    QFile f(file);
    j.check(f.open(QIODevice::ReadOnly), QStringLiteral("%1 was not saved").arg(file));
    return f.readAll();
}

// The lines in which two saved files differ, numbered.
QString differing_lines(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    QStringList out;
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()) && out.size() < 20; ++i)
        if (la.value(i) != lb.value(i))
            out << QStringLiteral("line %1: \"%2\" -> \"%3\"")
                       .arg(i + 1)
                       .arg(QString::fromLatin1(la.value(i).trimmed()), QString::fromLatin1(lb.value(i).trimmed()));
    return out.join(QStringLiteral("; "));
}

// "Portal / U-Joch" opened and taken over as it shows the portal.
void unchanged_take_over(Journey& j)
{
    j.step(QStringLiteral("Portal / U-Joch: \"Vorschau\", \"Übernehmen\", nothing changed"));
    in_portal_editor(j, [&](QWidget* editor) { preview_and_take_over(j, editor); });
}

}  // namespace portal_rows

namespace prw = portal_rows;

class TestPortalRows : public QObject {
    Q_OBJECT
private slots:
    void live_as_reopened_data()
    {
        QTest::addColumn<QString>("name");
        for (const prw::Case& c : prw::kCases)
            QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }

    /// After "Alle Anpassen" 80 the results page showed the TP T 100's
    /// figures and "Profil Trastel 100" while the rows held TP T 80; the
    /// report named T 100 parts and a level 3 the portal lacked. After an
    /// undo of a level change the portal window kept the changed level,
    /// which the report's picture drew.
    void live_as_reopened()
    {
        QFETCH(QString, name);
        const prw::Case* c = prw::case_named(name);
        QVERIFY(c);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_rows"), QStringLiteral("live_") + name));
            QVERIFY(inst.run(QStringLiteral("portal_rows"), QStringLiteral("reopened_") + name));
            return;
        }
        if (journey::part() == QStringLiteral("live_") + name) {
            Journey j(QStringLiteral("portal_rows_live_") + name);
            JOURNEY_RUN(j, prw::live_part(j, *c));
            return;
        }
        if (journey::part() != QStringLiteral("reopened_") + name)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_rows_reopened_") + name);
        oracle::Differences diff;
        JOURNEY_RUN(j, diff = prw::reopened_part(j, *c));
        QVERIFY2(diff.texts.isEmpty(), qPrintable(QStringLiteral("%1: the live results and report differ from the reopened "
                                                                 "file's:\n    %2").arg(name, diff.texts)));
        QVERIFY2(diff.pictures.isEmpty(), qPrintable(QStringLiteral("%1: the live report's pages look otherwise than the "
                                                                    "reopened file's:\n    %2").arg(name, diff.pictures)));
    }

    /// The portal editor's "Übernehmen" with nothing changed wrote 0 over
    /// the heights of the levels not built (500 / 1000) in every member
    /// row; a file opened again offered "Übernehmen" before "Vorschau".
    void unchanged_take_over_stores_what_was_there()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_rows"), QStringLiteral("unchanged")));
            return;
        }
        if (journey::part() != QLatin1String("unchanged"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_rows_unchanged"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const struct {
                const char* name;
                const char* picture;
            } kinds[] = {{"standing", "SpeedButton6"}, {"hung", "SpeedButton7"}};
            bool first = true;
            for (const auto& kind : kinds) {
                const QString name = QLatin1String(kind.name);
                if (!first)
                    journey::new_not_kept(j);
                first = false;
                j.step(QStringLiteral("a %1 portal of one level").arg(name));
                journey::take_portal_over(j, journey::open_portal_window(j, QLatin1String(kind.picture)));
                const QString before = journey::work_folder() + QStringLiteral("/%1_before.st2").arg(name);
                const QString after = journey::work_folder() + QStringLiteral("/%1_after.st2").arg(name);
                journey::save_construction_as(j, before);
                prw::unchanged_take_over(j);
                journey::save_construction_as(j, after);
                const QByteArray a = prw::file_bytes(j, before), b = prw::file_bytes(j, after);
                j.check(a == b, QStringLiteral("%1 portal: the unchanged \"Übernehmen\" stored other values: %2")
                                    .arg(name, prw::differing_lines(a, b)));

                j.step(QStringLiteral("the %1 portal opened again: \"Übernehmen\" waits for \"Vorschau\"").arg(name));
                journey::open_construction(j, before);
                const QString reopened = journey::work_folder() + QStringLiteral("/%1_reopened.st2").arg(name);
                journey::save_construction_as(j, reopened);
                const QByteArray r = prw::file_bytes(j, reopened);
                if (r != a)
                    qWarning("%s portal saved again after opening: %s", qPrintable(name), qPrintable(prw::differing_lines(a, r)));
                prw::in_portal_editor(j, [&](QWidget* editor) {
                    j.check(!prw::takes_over(j, editor), QStringLiteral("%1 portal opened again: \"Übernehmen\" is offered "
                                                                        "before \"Vorschau\"").arg(name));
                    prw::preview_and_take_over(j, editor);
                });
                journey::save_construction_as(j, after);
                const QByteArray c = prw::file_bytes(j, after);
                j.check(r == c, QStringLiteral("%1 portal opened again: the unchanged \"Übernehmen\" stored other values: %2")
                                    .arg(name, prw::differing_lines(r, c)));
            }
        });
    }

    /// "Abbrechen" in a new portal's window ran File > New without its
    /// question: the project's number and name, saved or only typed, and
    /// the file name were gone ("Projekt -unbenannt-").
    void cancelled_portal_keeps_the_project()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_rows"), QStringLiteral("cancelled")));
            return;
        }
        if (journey::part() != QLatin1String("cancelled"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_rows_cancelled"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            QWidget* main = j.main_window();
            const struct {
                const char* number;
                const char* name;
                bool saved;
            } projects[] = {{"P-4711", "Halle Nord", true}, {"Q-0815", "Werk Sued", false}};
            for (const auto& p : projects) {
                j.step(QStringLiteral("project %1 / %2 typed%3").arg(QLatin1String(p.number), QLatin1String(p.name),
                                                                      p.saved ? QStringLiteral(" and saved") : QString()));
                j.choose_menu({prw::menu_word(311), prw::menu_word(334)});
                QWidget* project = j.find(QStringLiteral("projektstatik"));
                j.wait_for([&] { return project && project->isVisible(); }, QStringLiteral("the project data"));
                j.type(QStringLiteral("Edit1"), QLatin1String(p.number), Qt::Key_Tab, project);
                j.type(QStringLiteral("Edit1a"), QLatin1String(p.name), Qt::Key_Tab, project);
                const QString file = journey::work_folder() + QStringLiteral("/%1.stk").arg(QLatin1String(p.number));
                if (p.saved) {
                    // "Speichern und Beenden" saves the construction with its project.
                    j.answer_file(file);
                    j.click(QStringLiteral("SpeedButton1"), project);
                    j.wait_for([&] { return !j.answers_pending() && QFileInfo(file).size() > 0; },
                               QStringLiteral("the saved file %1").arg(file));
                    j.check_answered();
                } else {
                    journey::leave(j, project, nullptr);
                }
                j.settle(1200);
                const QString header = j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01")));
                const QString mark = oracle::change_mark(j);
                const QByteArray bytes = p.saved ? prw::file_bytes(j, file) : QByteArray();

                j.step(QStringLiteral("a portal begun and cancelled"));
                QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
                QWidget* cancel = j.find(QStringLiteral("Button2"), portal);
                j.wait_for([&] {
                    const QPoint centre = cancel->mapToGlobal(cancel->rect().center());
                    return cancel->screen() && cancel->screen()->geometry().contains(centre);
                }, QStringLiteral("the portal window on the screen"));
                j.click(QStringLiteral("Button2"), portal);
                j.wait_for([&] { return !portal->isVisible(); }, QStringLiteral("the portal window to close"));
                j.settle(1200);
                j.check_modals();
                j.shot(QStringLiteral("cancelled_%1").arg(QLatin1String(p.number)), main);
                const QString headerAfter = j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01")));
                j.check(headerAfter == header, QStringLiteral("the header read \"%1\", after the cancel \"%2\"").arg(header, headerAfter));
                j.check(oracle::change_mark(j) == mark,
                        QStringLiteral("the change mark read \"%1\", after the cancel \"%2\"").arg(mark, oracle::change_mark(j)));
                j.choose_menu({prw::menu_word(311), prw::menu_word(334)});
                j.wait_for([&] { return project->isVisible(); }, QStringLiteral("the project data"));
                j.check(j.read(QStringLiteral("Edit1"), project) == QLatin1String(p.number)
                            && j.read(QStringLiteral("Edit1a"), project) == QLatin1String(p.name),
                        QStringLiteral("after the cancel the project reads %1 / %2")
                            .arg(j.read(QStringLiteral("Edit1"), project), j.read(QStringLiteral("Edit1a"), project)));
                if (p.saved)
                    j.check(prw::file_bytes(j, file) == bytes, QStringLiteral("the cancel wrote the file"));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestPortalRows)
#include "tst_portal_rows.moc"
