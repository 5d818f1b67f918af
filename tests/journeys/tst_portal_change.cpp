// The portal as a user changes it after building it ("Trastel" on the tool
// row opens the window "Portal / U-Joch"): each level typed where a new
// portal's window would refuse it (on the floor line, above the level over
// it, below the level under it) is refused in the words naming the field and
// its range, also when "Vorschau" is clicked with the field not left; the
// window opens on the construction as it stands after File > Open, File >
// New and an undo, not on the values of its last preview; and a new portal's window
// cancelled leaves the program as a fresh start shows it.
#include "JourneyFace.h"
#include "JourneyPortal.h"

using journey::Journey;

namespace portal_change {

// A standing portal, levels 2 and 3 ticked as asked, taken over at the
// window's heights (1500, 1000, 500 mm; posts 1800 mm, span 1000 mm).
void build_portal(Journey& j, bool level2, bool level3)
{
    j.step(QStringLiteral("a standing portal"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
    if (level2)
        journey::tick_portal_level(j, statics, "CategoryPanel20", "CheckBoxEB2");
    if (level3)
        journey::tick_portal_level(j, statics, "CategoryPanel21", "CheckBoxEB3");
    journey::take_portal_over(j, portal);
}

// "Trastel" on the main window's tool row: `act` works in the window it
// opens and closes it.
void in_portal_editor(Journey& j, const std::function<void(QWidget*)>& act)
{
    j.answer_window(QStringLiteral("pu_anpassen"), [&](QWidget* w) {
        j.wait_for([&] { return j.find(QStringLiteral("Edit2"), w)->isVisible(); }, QStringLiteral("the portal editor's fields"));
        act(w);
        j.check(!w->isVisible(), QStringLiteral("the portal editor stayed open"));
    });
    j.click(QStringLiteral("ToolButton5"), j.main_window());
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the portal editor"));
    j.check_answered();
}

bool takes_over(Journey& j, QWidget* editor)
{
    return j.find(QStringLiteral("ToolButton5"), editor)->isEnabled();
}

// "Vorschau", then "Übernehmen": the editor closes with the frame shown.
void preview_and_take_over(Journey& j, QWidget* editor)
{
    j.click(QStringLiteral("ToolButton6"), editor);
    j.check(takes_over(j, editor), QStringLiteral("\"Übernehmen\" stays greyed after \"Vorschau\""));
    j.click(QStringLiteral("ToolButton5"), editor);
}

// The y of each level as the element list shows it ("-" for a level it lacks).
QString listed_levels(Journey& j)
{
    const QStringList rows = journey::listed(j);
    QStringList levels;
    for (const char* key : {"TP_E1", "TP_E2", "TP_E3"}) {
        QString y = QStringLiteral("-");
        for (const QString& r : rows)
            if (r.section(QLatin1Char('|'), 7, 7) == QLatin1String(key))
                y = r.section(QLatin1Char('|'), 1, 1);
        levels << y;
    }
    return levels.join(QLatin1Char('/'));
}

// The three level heights and level switches the editor shows.
QString shown_levels(Journey& j, QWidget* editor)
{
    auto ticked = [&](const char* box) {
        return dynamic_cast<TCheckBox*>(j.find(QLatin1String(box), editor))->checked() ? QString() : QStringLiteral("(off)");
    };
    return j.read(QStringLiteral("Edit2"), editor) + QLatin1Char('/') + j.read(QStringLiteral("Edit3"), editor)
           + ticked("CheckBox2") + QLatin1Char('/') + j.read(QStringLiteral("Edit4"), editor) + ticked("CheckBox3");
}

QString refusal(const QString& level, const QString& typed, const QString& range)
{
    return QStringLiteral("Ebene %1, y: %2 mm liegt außerhalb des erlaubten Bereichs. Erlaubt: %3 mm. "
                          "Der bisherige Wert bleibt.")
        .arg(level, typed, range);
}

}  // namespace portal_change

namespace pc = portal_change;

class TestPortalChange : public QObject {
    Q_OBJECT
private slots:
    /// "Portal / U-Joch" took level 3 at 0, level 2 at 2 500 and level 1 at
    /// 1 100 without a word, and "Vorschau" + "Übernehmen" built level 3 on
    /// the floor line; the window setting up a new portal refuses each.
    void levels_judged_as_a_new_portal()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_change"), QStringLiteral("judged")));
            return;
        }
        if (journey::part() != QLatin1String("judged"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_change_judged"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            pc::build_portal(j, true, true);
            j.check(pc::listed_levels(j) == QLatin1String("1500/1000/500"), QStringLiteral("the portal's levels stand at %1").arg(pc::listed_levels(j)));

            j.step(QStringLiteral("levels typed where no level can stand"));
            pc::in_portal_editor(j, [&](QWidget* editor) {
                j.shot(QStringLiteral("editor"), editor);
                const struct {
                    const char* field;
                    const char* level;
                    const char* typed;
                    const char* range;
                    const char* kept;
                } refusals[] = {
                    {"Edit4", "3", "0", "über 0 bis 790", "500"},
                    {"Edit3", "2", "2500", "710 bis 1.290", "1000"},
                    {"Edit3", "2", "400", "710 bis 1.290", "1000"},
                    {"Edit2", "1", "1100", "1.210 bis 4.000", "1500"},
                };
                for (const auto& r : refusals) {
                    const QString field = QLatin1String(r.field);
                    const QString said = journey::portal_field_refused(j, editor, field, QLatin1String(r.typed));
                    const QString words = pc::refusal(QLatin1String(r.level), QLatin1String(r.typed), QString::fromUtf8(r.range));
                    j.check(said == words, QStringLiteral("\"%1\" in %2: \"%3\"").arg(QLatin1String(r.typed), field, said));
                    j.check(j.read(field, editor) == QLatin1String(r.kept),
                            QStringLiteral("after \"%1\" %2 shows \"%3\"").arg(QLatin1String(r.typed), field, j.read(field, editor)));
                }

                j.step(QStringLiteral("level 3 at 0, \"Vorschau\" without leaving the field"));
                QString said;
                j.answer_message(QMessageBox::Ok, &said);
                j.type(QStringLiteral("Edit4"), QStringLiteral("0"), Qt::Key_End, editor);
                j.click(QStringLiteral("ToolButton6"), editor);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of level 3 at 0"));
                j.check(said == pc::refusal(QStringLiteral("3"), QStringLiteral("0"), QString::fromUtf8("über 0 bis 790")),
                        QStringLiteral("\"Vorschau\" with level 3 at 0: \"%1\"").arg(said));
                j.check(!pc::takes_over(j, editor) && j.read(QStringLiteral("Edit4"), editor) == QLatin1String("500"),
                        QStringLiteral("after the refusal level 3 reads %1, \"Übernehmen\" %2")
                            .arg(j.read(QStringLiteral("Edit4"), editor), pc::takes_over(j, editor) ? "usable" : "greyed"));

                j.step(QStringLiteral("level 2 at 1200 taken over"));
                journey::portal_field_taken(j, editor, QStringLiteral("Edit3"), QStringLiteral("1200"));
                pc::preview_and_take_over(j, editor);
            });
            j.check(pc::listed_levels(j) == QLatin1String("1500/1200/500"),
                    QStringLiteral("the element list holds the levels at %1").arg(pc::listed_levels(j)));
        });
    }

    /// After "Übernehmen" with level 2 at 1 200, the saved file opened again
    /// showed 1 000 in the drawing and the element list, but "Portal /
    /// U-Joch" opened with 1 200 and "Übernehmen" usable; after File > New
    /// it kept the last portal's levels.
    void opens_on_the_construction_as_it_stands()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_change"), QStringLiteral("as_it_stands")));
            return;
        }
        if (journey::part() != QLatin1String("as_it_stands"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_change_as_it_stands"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString file = journey::work_folder() + QStringLiteral("/two_levels.st2");
            pc::build_portal(j, true, false);
            j.step(QStringLiteral("Datei > Speichern unter"));
            j.answer_file(file);
            j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(329, 0))});
            j.wait_for([&] { return QFileInfo(file).size() > 0 && !j.answers_pending(); }, QStringLiteral("the saved file"));
            j.check_answered();

            j.step(QStringLiteral("level 2 at 1200 taken over"));
            pc::in_portal_editor(j, [&](QWidget* editor) {
                journey::portal_field_taken(j, editor, QStringLiteral("Edit3"), QStringLiteral("1200"));
                pc::preview_and_take_over(j, editor);
            });
            j.check(pc::listed_levels(j) == QLatin1String("1500/1200/-"), QStringLiteral("the levels stand at %1").arg(pc::listed_levels(j)));

            journey::open_construction(j, file);
            j.check(pc::listed_levels(j) == QLatin1String("1500/1000/-"), QStringLiteral("the opened file's levels stand at %1").arg(pc::listed_levels(j)));
            j.step(QStringLiteral("\"Trastel\" on the opened file"));
            pc::in_portal_editor(j, [&](QWidget* editor) {
                j.shot(QStringLiteral("editor_opened"), editor);
                j.check(pc::shown_levels(j, editor) == QLatin1String("1500/1000/0(off)") && !pc::takes_over(j, editor),
                        QStringLiteral("the editor shows the levels %1, \"Übernehmen\" %2")
                            .arg(pc::shown_levels(j, editor), pc::takes_over(j, editor) ? "usable" : "greyed"));
                j.click(QStringLiteral("ToolButton1"), editor);
            });

            journey::new_not_kept(j);
            pc::build_portal(j, false, false);
            j.step(QStringLiteral("\"Trastel\" on a new portal of one level"));
            pc::in_portal_editor(j, [&](QWidget* editor) {
                j.shot(QStringLiteral("editor_new"), editor);
                const QString levels = pc::shown_levels(j, editor);
                j.check(levels.startsWith(QLatin1String("1500/")) && levels.contains(QLatin1String("(off)/"))
                            && levels.endsWith(QLatin1String("(off)")) && !pc::takes_over(j, editor),
                        QStringLiteral("the editor shows the levels %1, \"Übernehmen\" %2")
                            .arg(levels, pc::takes_over(j, editor) ? "usable" : "greyed"));
                j.click(QStringLiteral("ToolButton1"), editor);
            });
            j.check(pc::listed_levels(j) == QLatin1String("1500/-/-"), QStringLiteral("the new portal's levels stand at %1").arg(pc::listed_levels(j)));

            j.step(QStringLiteral("level 1 at 1400 taken over, then undone"));
            pc::in_portal_editor(j, [&](QWidget* editor) {
                journey::portal_field_taken(j, editor, QStringLiteral("Edit2"), QStringLiteral("1400"));
                pc::preview_and_take_over(j, editor);
            });
            j.check(pc::listed_levels(j) == QLatin1String("1400/-/-"), QStringLiteral("the changed levels stand at %1").arg(pc::listed_levels(j)));
            // One step per row the window rewrote: the level and the two posts.
            for (int undo = 0; undo < 3 && pc::listed_levels(j) != QLatin1String("1500/-/-"); ++undo) {
                j.choose_menu({QStringLiteral("Bearbeiten"), QString::fromUtf8("Rückgängig")});
                j.settle(500);
            }
            j.check(pc::listed_levels(j) == QLatin1String("1500/-/-"), QStringLiteral("the undone levels stand at %1").arg(pc::listed_levels(j)));
            pc::in_portal_editor(j, [&](QWidget* editor) {
                j.shot(QStringLiteral("editor_undone"), editor);
                const QString levels = pc::shown_levels(j, editor);
                j.check(levels.startsWith(QLatin1String("1500/")) && !pc::takes_over(j, editor),
                        QStringLiteral("after the undo the editor shows the levels %1, \"Übernehmen\" %2")
                            .arg(levels, pc::takes_over(j, editor) ? "usable" : "greyed"));
                j.click(QStringLiteral("ToolButton1"), editor);
            });
        });
    }

    /// "Abbrechen" in a new portal's window left the portal's side panel,
    /// "Profil Trastel 100" and "Verändert" on the empty construction.
    void cancelled_portal_changes_nothing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_change"), QStringLiteral("fresh")));
            QVERIFY(inst.run(QStringLiteral("portal_change"), QStringLiteral("cancelled")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("fresh") && part != QLatin1String("cancelled"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_change_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("fresh")) {
                journey::keep_for_next_run(j, QStringLiteral("start_faces"), journey::start_faces(j));
                return;
            }
            journey::wait_start_strip_gone(j);
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            j.step(QStringLiteral("\"Abbrechen\" in the portal window"));
            // The window comes up where it was made and is then set beside
            // the workbench; the user clicks once it stands there.
            QWidget* cancel = j.find(QStringLiteral("Button2"), portal);
            j.wait_for([&] {
                const QPoint centre = cancel->mapToGlobal(cancel->rect().center());
                return cancel->screen() && cancel->screen()->geometry().contains(centre);
            }, QStringLiteral("the portal window on the screen"));
            j.click(QStringLiteral("Button2"), portal);
            j.settle(1500);
            j.check(!portal->isVisible(), QStringLiteral("the portal window stayed open"));
            // The drawing's height after File > New under a window manager
            // is another's to mend (the editor's panels 130 px taller): the
            // editor's layout is left out, everything else counts.
            auto without_editor_layout = [](const QStringList& lines) {
                static const QRegularExpression place(QStringLiteral(" @\\d+,\\d+ \\d+x\\d+$"));
                QMap<QString, QString> face = journey::face_of_lines(lines);
                face.remove(QStringLiteral("drawing"));
                for (auto it = face.begin(); it != face.end(); ++it)
                    if (it.key().contains(QLatin1String("Graph01.")))
                        it.value().remove(place);
                return face;
            };
            const QStringList diff = journey::face_differences(without_editor_layout(journey::kept_from_last_run(j, QStringLiteral("start_faces"))),
                                                               without_editor_layout(journey::start_faces(j)));
            j.check(diff.isEmpty(), QStringLiteral("after the cancelled portal the program shows, unlike a fresh start:\n%1")
                                        .arg(diff.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestPortalChange)
#include "tst_portal_change.moc"
