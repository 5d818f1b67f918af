// A change window starts from the row it changes, on a desktop with a
// window manager: the frame profile between two walls is opened from the
// element list ("Markiertes Element ändern"), the window shows the row's
// profile and orientation, and "Übernehmen" at once stores exactly the row
// that was there, column for column. The window manager activates the
// window after it opened; that activation read the profiles anew and put
// the window on TP T 80, which "Übernehmen" then stored. Another profile
// chosen in the window is stored as chosen. A TP T 80/30 saved lying flat
// by an older build (orientation 0, section height 30) keeps lying flat.
#include "JourneyBuild.h"

#include "ADODB.h"
#include "DBGrids.h"
#include "TextLookup.h"
#include "datenmodul1.h"

#include <QFile>
#include <QMap>

namespace change_from_the_row {

using journey::Journey;
using journey::Row;
using journey::stored_rows;
using journey::row_differences;

// The one frame profile of the construction, as stored.
Row the_profile(Journey& j)
{
    const QList<Row> rows = stored_rows(QStringLiteral("STF"));
    j.check(rows.size() == 1, QStringLiteral("the construction holds %1 frame profiles").arg(rows.size()));
    return rows.first();
}

// "Markiertes Element ändern" on the frame profile's row of the element list.
QWidget* open_change(Journey& j)
{
    j.click(QStringLiteral("SpeedButton23"), j.main_window());
    // The list's two-second watch rebuilds it after a change; the user
    // marks the row in the list as it then stands.
    j.settle(2300);
    Journey::bring_to_front(j.find(QStringLiteral("DBTeile")));
    j.settle(200);
    TStringGrid* grid = journey::element_grid(j);
    const QStringList rows = journey::element_rows(j);
    int row = -1;
    for (int i = 0; i < rows.size() && row < 0; ++i)
        if (rows.at(i).contains(QLatin1String("TP T ")))
            row = i + grid->fixedRows();
    j.check(row > 0, QStringLiteral("the list shows no frame profile:\n  %1").arg(rows.join(QStringLiteral("\n  "))));
    grid->setRow(row);   // scrolled into view as the user scrolls
    j.settle();
    journey::mark_element_row(j, row);
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    QWidget* form = j.find(QStringLiteral("Datenmodul_TPTXX"));
    j.check(form && form->isVisible(), QStringLiteral("the change window did not open"));
    // The window manager activates the window after it showed; the user
    // then reads it.
    j.settle(800);
    Journey::bring_to_front(form);
    j.settle(300);
    return form;
}

// The profile the window's list has chosen, and its I as shown.
QString chosen_profile(Journey& j, QWidget* form)
{
    auto* grid = dynamic_cast<TDBGrid*>(j.usable(QStringLiteral("DBGrid1"), form));
    j.check(grid != nullptr, QStringLiteral("the window shows no list of profiles"));
    return grid->cell_text(grid->current_row(), 0).trimmed();
}

void take_over(Journey& j, QWidget* form)
{
    j.click(QStringLiteral("BitBtn1"), form);
    j.settle(800);
    j.check_modals();
}

// The window shows the stored profile with its I; "Übernehmen" unchanged
// stores the row as it was.
void unchanged_change(Journey& j, const QString& profile, const QString& I)
{
    j.step(QStringLiteral("change %1 and take it over unchanged").arg(profile));
    QWidget* form = open_change(j);
    // The row as it stands once the list has shown it (the list numbers
    // its rows), before the window takes anything over.
    const Row before = the_profile(j);
    j.shot(QStringLiteral("change_") + QString(profile).remove(QLatin1Char(' ')).replace(QLatin1Char('/'), QLatin1Char('_')), form);
    const QString shown = chosen_profile(j, form);
    j.check(shown == profile, QStringLiteral("the change window opens on %1, not %2").arg(shown, profile));
    const QString shownI = j.read(QStringLiteral("DBEdit1"), form);
    j.check(shownI == I, QStringLiteral("the change window shows I = %1, not %2").arg(shownI, I));
    take_over(j, form);
    const Row after = the_profile(j);
    j.check(after == before, QStringLiteral("\"Übernehmen\" unchanged changed the row: %1").arg(row_differences(before, after)));
}

// Another profile chosen in the change window, turned `turns` times.
void changed_to(Journey& j, const QString& profile, int turns, const QString& I)
{
    j.step(QStringLiteral("change the profile to %1").arg(profile));
    QWidget* form = open_change(j);
    journey::pick_list_row(j, QStringLiteral("DBGrid1"), form, 0, profile);
    for (int i = 0; i < turns; ++i)
        j.click(QStringLiteral("Lage"), form);
    j.settle(200);
    take_over(j, form);
    const Row after = the_profile(j);
    j.check(after.value(QStringLiteral("Bauteil")) == profile,
            QStringLiteral("the row holds %1, not %2").arg(after.value(QStringLiteral("Bauteil")), profile));
    j.check(after.value(QStringLiteral("W11")) == I,
            QStringLiteral("%1 is stored with I = %2, not %3").arg(profile, after.value(QStringLiteral("W11")), I));
}

// Between walls 0 and 2400, a frame profile chosen and turned in its window.
void profile_between_walls(Journey& j, const QString& profile, int turns)
{
    j.step(QStringLiteral("wall to wall, the right wall at 2400"));
    journey::choose_kind(j, QStringLiteral("SpeedButton34"));
    journey::place_right_wall(j, QStringLiteral("2400"));
    j.settle(500);
    j.check_modals();
    j.step(QStringLiteral("the frame profile %1 between the walls").arg(profile));
    QWidget* form = journey::open_placement_form(j, QStringLiteral("SpeedButton9"), QStringLiteral("SpeedButton20"),
                                                 QStringLiteral("Datenmodul_TPTXX"));
    journey::pick_list_row(j, QStringLiteral("DBGrid1"), form, 0, profile);
    for (int i = 0; i < turns; ++i)
        j.click(QStringLiteral("Lage"), form);
    take_over(j, form);
    the_profile(j);
}

// A saved construction as an older build wrote a flat profile: its
// orientation line (W02) 0, the section height (XL2) it carries kept.
void write_as_older_build(Journey& j, const QString& file)
{
    QFile f(file);
    j.check(f.open(QIODevice::ReadOnly), QStringLiteral("the saved file %1 cannot be read").arg(file));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    int record = -1;
    for (int i = 0; i + 13 < lines.size() && record < 0; ++i)
        if (lines.at(i).trimmed().endsWith("TP T 80/30") && lines.at(i + 13).trimmed() == "STF")
            record = i;
    j.check(record >= 0, QStringLiteral("the saved file holds no TP T 80/30"));
    lines[record + 15] = "0\r";   // W02, the orientation
    j.check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), QStringLiteral("%1 cannot be written").arg(file));
    f.write(lines.join('\n'));
}

}  // namespace change_from_the_row

class TestChangeFromTheRow : public QObject {
    Q_OBJECT
private slots:
    /// Under a window manager the frame profile's change window opened on
    /// TP T 80 (I 81,855) whatever the row held, and "Übernehmen" stored a
    /// TP T 80.
    void frame_profile_change_keeps_the_row()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_from_the_row"), QStringLiteral("profiles")));
            return;
        }
        if (journey::part() != QLatin1String("profiles"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("change_from_the_row_profiles"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            change_from_the_row::profile_between_walls(j, QStringLiteral("TP T 80/30"), 0);
            change_from_the_row::unchanged_change(j, QStringLiteral("TP T 80/30"), QStringLiteral("35"));
            change_from_the_row::changed_to(j, QStringLiteral("TP T 100/160"), 1, QStringLiteral("280,202"));
            change_from_the_row::unchanged_change(j, QStringLiteral("TP T 100/160"), QStringLiteral("280,202"));
            change_from_the_row::changed_to(j, QStringLiteral("TP T 100"), 0, QStringLiteral("179,712"));
            change_from_the_row::unchanged_change(j, QStringLiteral("TP T 100"), QStringLiteral("179,712"));
        });
    }

    /// A TP T 80/30 saved flat by an older build (orientation 0, XL2 30,
    /// I 8,62), taken over in its change window, was stored upright (I 42,2).
    void older_flat_profile_stays_flat()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_from_the_row"), QStringLiteral("older_flat")));
            return;
        }
        if (journey::part() != QLatin1String("older_flat"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("change_from_the_row_older_flat"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            change_from_the_row::profile_between_walls(j, QStringLiteral("TP T 80/30"), 1);
            const QString file = journey::work_folder() + QStringLiteral("/older_flat.stk");
            j.step(QStringLiteral("Speichern unter %1").arg(file));
            j.answer_file(file);
            j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(329, 1))});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(500);
            j.check_answered();
            change_from_the_row::write_as_older_build(j, file);
            journey::new_not_kept(j);
            journey::open_construction(j, file);

            j.step(QStringLiteral("change the flat TP T 80/30 and take it over unchanged"));
            QWidget* form = change_from_the_row::open_change(j);
            const change_from_the_row::Row opened = change_from_the_row::the_profile(j);
            j.check(opened.value(QStringLiteral("XL2")) == QLatin1String("30") && opened.value(QStringLiteral("W02")) == QLatin1String("0"),
                    QStringLiteral("the opened profile is not the older build's flat one (XL2 %1, W02 %2)")
                        .arg(opened.value(QStringLiteral("XL2")), opened.value(QStringLiteral("W02"))));
            j.shot(QStringLiteral("older_flat"), form);
            const QString shownI = j.read(QStringLiteral("DBEdit1"), form);
            j.check(shownI == QLatin1String("6,74"), QStringLiteral("the change window shows I = %1 for the flat profile").arg(shownI));
            change_from_the_row::take_over(j, form);
            const change_from_the_row::Row after = change_from_the_row::the_profile(j);
            for (const char* column : {"Bauteil", "W11", "W10", "XL2", "XL3", "XL1", "X1", "Y1"})
                j.check(after.value(QLatin1String(column)) == opened.value(QLatin1String(column)),
                        QStringLiteral("\"Übernehmen\" unchanged changed %1: %2").arg(QLatin1String(column), journey::row_differences(opened, after)));
        });
    }
};

PONTIX_TEST_MAIN(TestChangeFromTheRow)
#include "tst_change_from_the_row.moc"
