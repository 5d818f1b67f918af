// Loads placed or moved where no member carries them, on a German desktop
// as a user types them: each refusal names the field as the window labels
// it, the member and where that member starts or ends; the window stays
// open with what was typed, and the element list is as before.
// - the wall bracket KH03 (its AK 41-450 ends at x 450): new forces at
//   x 500 and 750;
// - the rail between walls KH06 (41/41/2,5 from 0 to 2 000 mm): a new line load from
//   x 1 800, 400 mm long; a force and a line load placed on it, then moved
//   past its end in their change windows; a new duct from x 1 800, 400 mm
//   wide;
// - on KH03 also a force and a line load placed on the bracket, then moved
//   past its end in their change windows;
// - the rail KH08 (41/41/2,5 ending at x 1 800): its last pipe moved to
//   x 1 900 in its change window.
#include "JourneyBuild.h"

#include "TextLookup.h"

namespace placement_refusals {

using journey::Journey;

// Clicks the window's button and reads the refusal it gives, answered Ok.
QString refusal_on(Journey& j, const char* button, QWidget* window)
{
    return journey::refusal_words(j, QLatin1String(button), window);
}

// The change window of the list's last row of kind `lk` opened from the
// element list: its row marked and "Markiertes Element ändern" clicked.
void mark_last_of_kind(Journey& j, const QString& lk)
{
    const QStringList rows = journey::listed(j);
    int row = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].section(QLatin1Char('|'), 7, 7) == lk)
            row = i + journey::element_grid(j)->fixedRows();
    j.check(row > 0, QStringLiteral("the list shows no %1:\n  %2").arg(lk, rows.join(QStringLiteral("\n  "))));
    journey::element_grid(j)->setRow(row);   // scrolled into view as the user scrolls
    j.settle();
    journey::mark_element_row(j, row);
}

// What the user meets in one case: the refusal's words and whether the
// window kept what was typed.
struct Met {
    QString said;
    bool kept = false;
    QStringList before;   // the list before the refused step
};

// Takes the force window's x over and reads the refusal; the window is
// then left with "Abbruch".
Met force_refused(Journey& j, QWidget* force, const QString& x, const QStringList& before)
{
    Met m;
    m.said = refusal_on(j, "BitBtn1", force);
    m.kept = force->isVisible() && j.read(QStringLiteral("Edit_x"), force) == x;
    m.before = before;
    j.click(QStringLiteral("BitBtn2"), force);
    j.settle(300);
    return m;
}

Met new_force(Journey& j, const QString& x)
{
    const QStringList before = journey::listed(j);
    return force_refused(j, journey::fill_point_force(j, x, QStringLiteral("2000"), QStringLiteral("0,3")), x, before);
}

// A force placed at x `placed`, then moved to x in its change window.
Met moved_force(Journey& j, const QString& placed, const QString& x)
{
    journey::place_point_force(j, placed, QStringLiteral("2000"), QStringLiteral("0,3"));
    const QStringList before = journey::listed(j);
    mark_last_of_kind(j, QStringLiteral("KF"));
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.settle(300);
    QWidget* force = j.find(QStringLiteral("DF_Kraft"));
    j.check(force && force->isVisible(), QStringLiteral("the force's change window did not open"));
    j.type(QStringLiteral("Edit_x"), x, Qt::Key_Tab, force);
    return force_refused(j, force, x, before);
}

// Types x and b into the line-load window, takes it over and reads the
// refusal, then leaves the window with "Abbruch".
Met line_load_typed(Journey& j, QWidget* d, const QString& x, const QString& b)
{
    j.type(QStringLiteral("Edit1"), x, Qt::Key_Tab, d);
    j.type(QStringLiteral("Edit2"), b, Qt::Key_Tab, d);
    j.type(QStringLiteral("Edit3"), QStringLiteral("0,5"), Qt::Key_Tab, d);
    Met m;
    m.said = refusal_on(j, "beenden", d);
    m.kept = d->isVisible() && j.read(QStringLiteral("Edit1"), d) == x && j.read(QStringLiteral("Edit2"), d) == b;
    j.click(QStringLiteral("BitBtn1"), d);
    return m;
}

Met new_line_load(Journey& j, const QString& x, const QString& b)
{
    const QStringList before = journey::listed(j);
    Met m;
    journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"),
                             [&](QWidget* d) { m = line_load_typed(j, d, x, b); });
    m.before = before;
    return m;
}

// A line load placed from x `placed`, 200 mm long, then moved to x with the
// length b in its change window.
Met moved_line_load(Journey& j, const QString& placed, const QString& x, const QString& b)
{
    journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"), [&](QWidget* d) {
        j.type(QStringLiteral("Edit1"), placed, Qt::Key_Tab, d);
        j.type(QStringLiteral("Edit2"), QStringLiteral("200"), Qt::Key_Tab, d);
        j.type(QStringLiteral("Edit3"), QStringLiteral("0,5"), Qt::Key_Tab, d);
        j.click(QStringLiteral("beenden"), d);
    });
    const QStringList before = journey::listed(j);
    mark_last_of_kind(j, QStringLiteral("QK"));
    Met m;
    j.answer_window(QStringLiteral("qbelastung"), [&](QWidget* d) { m = line_load_typed(j, d, x, b); });
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the line load's change window"));
    j.settle(300);
    m.before = before;
    return m;
}

// The sample's last pipe moved to x in its change window (a window that
// stays beside the drawing) and taken over; the window is then closed.
Met moved_pipe(Journey& j, const QString& x)
{
    Met m;
    m.before = journey::listed(j);
    mark_last_of_kind(j, QStringLiteral("RR"));
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    QWidget* pipe = j.find(QStringLiteral("DatenmodulR"));
    j.wait_for([&] { return pipe && pipe->isVisible(); }, QStringLiteral("the pipe's change window"));
    j.type(QStringLiteral("Edit1"), x, Qt::Key_Tab, pipe);
    m.said = refusal_on(j, "Button2", pipe);
    m.kept = pipe->isVisible() && j.read(QStringLiteral("Edit1"), pipe) == x;
    pipe->close();
    j.settle(300);
    return m;
}

Met new_duct(Journey& j, const QString& x, const QString& width)
{
    const QStringList before = journey::listed(j);
    Met m;
    journey::in_armed_dialog(j, "SpeedButton7", QStringLiteral("rechteckkanal"), [&](QWidget* d) {
        j.type(QStringLiteral("EditKB"), width, Qt::Key_Tab, d);
        j.type(QStringLiteral("EditKH"), QStringLiteral("200"), Qt::Key_Tab, d);
        j.type(QStringLiteral("EditKx"), x, Qt::Key_Tab, d);
        m.said = refusal_on(j, "Button2", d);
        m.kept = d->isVisible() && j.read(QStringLiteral("EditKx"), d) == x && j.read(QStringLiteral("EditKB"), d) == width;
        j.click(QStringLiteral("Button1"), d);
    });
    m.before = before;
    return m;
}

}  // namespace placement_refusals

using namespace placement_refusals;

class TestPlacementRefusals : public QObject {
    Q_OBJECT
private slots:
    /// "Keine Anschlussbasis vorhanden!" alone, naming neither the field nor
    /// where the member ends.
    void refusals_name_field_and_end()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("placement_refusals"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("placement_refusals"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString nobody = QStringLiteral("; dort trägt kein Bauteil die Last.");
            const struct {
                const char* what;
                const char* sample;
                std::function<Met()> act;
                QString words;
            } cases[] = {
                {"KH03: a new force at x 500", "SpeedButton29", [&] { return new_force(j, QStringLiteral("500")); },
                 QStringLiteral("Koordinaten x = 500 mm liegt hinter dem Ende von AK 41-450 bei x = 450 mm") + nobody},
                {"KH03: a new force at x 750", "SpeedButton29", [&] { return new_force(j, QStringLiteral("750")); },
                 QStringLiteral("Koordinaten x = 750 mm liegt hinter dem Ende von AK 41-450 bei x = 450 mm") + nobody},
                {"KH06: a new line load from x 1800, 400 mm", "SpeedButton35",
                 [&] { return new_line_load(j, QStringLiteral("1800"), QStringLiteral("400")); },
                 QStringLiteral("x + b = 2200 mm liegt hinter dem Ende von 41/41/2,5 bei x = 2000 mm") + nobody},
                {"KH06: a force moved to x 2300", "SpeedButton35", [&] { return moved_force(j, QStringLiteral("1000"), QStringLiteral("2300")); },
                 QStringLiteral("Koordinaten x = 2300 mm liegt hinter dem Ende von 41/41/2,5 bei x = 2000 mm") + nobody},
                {"KH06: a line load moved to x 1800, 400 mm", "SpeedButton35",
                 [&] { return moved_line_load(j, QStringLiteral("500"), QStringLiteral("1800"), QStringLiteral("400")); },
                 QStringLiteral("x + b = 2200 mm liegt hinter dem Ende von 41/41/2,5 bei x = 2000 mm") + nobody},
                {"KH03: a force moved to x 700", "SpeedButton29",
                 [&] { return moved_force(j, QStringLiteral("300"), QStringLiteral("700")); },
                 QStringLiteral("Koordinaten x = 700 mm liegt hinter dem Ende von AK 41-450 bei x = 450 mm") + nobody},
                {"KH03: a line load moved to x 300, 400 mm", "SpeedButton29",
                 [&] { return moved_line_load(j, QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("400")); },
                 QStringLiteral("x + b = 700 mm liegt hinter dem Ende von AK 41-450 bei x = 450 mm") + nobody},
                {"KH08: a pipe moved to x 1900", "SpeedButton37", [&] { return moved_pipe(j, QStringLiteral("1900")); },
                 QStringLiteral("Koordinate x = 1900 mm liegt hinter dem Ende von 41/41/2,5 bei x = 1800 mm") + nobody},
                {"KH06: a new duct from x 1800, 400 mm wide", "SpeedButton35",
                 [&] { return new_duct(j, QStringLiteral("1800"), QStringLiteral("400")); },
                 QStringLiteral("Kx + KB = 2200 mm liegt hinter dem Ende von 41/41/2,5 bei x = 2000 mm") + nobody},
            };
            for (const auto& c : cases) {
                j.step(QString::fromLatin1(c.what));
                // The sample opened afresh, the one changed before not kept.
                j.answer_every_message(QMessageBox::No);
                journey::open_sample(j, QLatin1String(c.sample));
                j.settle_after_calculation();
                j.answer_every_message(QMessageBox::NoButton);
                const Met m = c.act();
                j.check(m.said == c.words, QStringLiteral("the refusal said \"%1\"").arg(m.said));
                j.check(m.kept, QStringLiteral("the window closed or lost what was typed"));
                const QStringList after = journey::listed(j);
                j.check(after == m.before, QStringLiteral("the list changed:\n  %1\nwas\n  %2")
                                               .arg(after.join(QStringLiteral("\n  ")), m.before.join(QStringLiteral("\n  "))));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestPlacementRefusals)
#include "tst_placement_refusals.moc"
