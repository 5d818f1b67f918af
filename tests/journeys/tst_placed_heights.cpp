// The y of a part placed on an upright rail is the y the form showed or the
// user typed: a new construction hung from the ceiling (or standing on the
// floor), its rail, then each placement form the palette offers there,
// opened from its button with the pointer moved over the drawing. Where the
// y field takes typing, a typed y stays in the field and is the y placed;
// where the construction fixes the y (a joint's end on the ceiling or the
// floor), the field shows that y and takes no typing. The universal joint's
// field took "1500", showed the ceiling's 2500 at the next key and placed
// the joint there. An x the element stores in whole millimetres refuses
// "1,2,3" and shows and places "1600,5" as 1601 (the field kept 1600,5 and
// the element stood at 1600).
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QRegularExpression>

namespace placed_heights {

using journey::Journey;

QString y_of(const QString& row) { return row.section(QLatin1Char('|'), 1, 1); }

// The construction kind of the pre-selection and the building part the rail
// hangs from or stands on.
struct Upright {
    const char* part;
    const char* kind;      // picture in the pre-selection
    const char* ceiling;   // the ceiling's y typed, none for the floor
};

// Places the rail 41/41/2,0 of 2000 mm on the upright construction.
void build(Journey& j, const Upright& u)
{
    j.step(QStringLiteral("File > New, the kind %1").arg(QLatin1String(u.kind)));
    journey::new_of_kind(j, QLatin1String(u.kind));
    if (u.ceiling) {
        j.step(QStringLiteral("the ceiling at %1 mm").arg(QLatin1String(u.ceiling)));
        QWidget* ceiling = journey::open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                                        QStringLiteral("Datenmodul_Wand"));
        j.wait_for([&] { return !j.find(QStringLiteral("PanelE1"), ceiling)->isVisible(); },
                   QStringLiteral("the ceiling form's layout"), 3000);
        j.type(QStringLiteral("Edit2"), QLatin1String(u.ceiling), Qt::Key_Tab, ceiling);
        j.click(QStringLiteral("BitBtn1"), ceiling);
        j.settle(500);
        j.check_modals();
    }
    j.step(QStringLiteral("the rail 41/41/2,0 of 2000 mm"));
    journey::place_rail_2000(j);
}

// A palette button, the form it opens and whether the element list's y is
// the form's y (a support element on an upright rail lists the y of its end
// at the ceiling or the floor; its field's y, the place on the rail, takes
// no typing there).
// `wholeX`: the element's x is stored in whole millimetres.
struct PlacementForm {
    const char* button;
    const char* form;
    bool listsY;
    bool wholeX;
};
const PlacementForm kForms[] = {{"SpeedButton3", "Datenmodul_SK", true, false},
                                {"SpeedButton55", "Datenmodul_SMD", false, true},
                                {"SpeedButton5", "Datenmodul_GW", true, false},
                                {"SpeedButton56", "Datenmodul_UG", true, true}};

// The palette button, where a page offers it: false when none does.
bool offered(Journey& j, const char* button)
{
    QWidget* workbench = j.find(QStringLiteral("Statik1"));
    for (const char* page : {"SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22"}) {
        j.click(QString::fromLatin1(page), j.main_window());
        j.settle(200);
        QWidget* b = j.find(QString::fromLatin1(button), workbench);
        if (b && b->isVisible() && b->isEnabled())
            return true;
    }
    return false;
}

// The rows the list shows now that it did not show before.
QStringList new_rows(const QStringList& before, const QStringList& after)
{
    QStringList out;
    for (const QString& r : after)
        if (!before.contains(r))
            out << r;
    return out;
}

// Each offered form: its y as typed or as shown is the y placed. Returns
// the forms walked. Where the x is stored in whole millimetres, "1,2,3" is
// refused and "1600,5" is 1601 in the field and in the list.
QStringList walk_forms(Journey& j, const Upright& u)
{
    QStringList walked;
    for (const PlacementForm& f : kForms) {
        const QString name = QString::fromLatin1(f.form);
        if (!offered(j, f.button))
            continue;
        j.step(QStringLiteral("%1: open it from %2 and point at the drawing").arg(name, QLatin1String(f.button)));
        journey::click_palette(j, f.button);
        QWidget* form = j.find(name);
        j.check(form && form->isVisible(), QStringLiteral("%1 did not open").arg(name));
        QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
        // The pointer passes over the drawing on its way to the form; the
        // preview follows it there.
        for (int i = 0; i < 5; ++i) {
            journey::mouse_move(canvas, QPoint(canvas->width() / 3 + 6 * i, canvas->height() / 3));
            j.settle(30);
        }
        j.settle(300);
        QWidget* y = j.find(QStringLiteral("Edit2"), form);
        j.check(y && y->isVisible(), QStringLiteral("%1 shows no y").arg(name));
        QString expected;
        if (y->isEnabled()) {
            j.check(f.listsY, QStringLiteral("%1 takes a typed y here").arg(name));
            j.step(QStringLiteral("%1: type the y 1500").arg(name));
            j.type(QStringLiteral("Edit2"), QStringLiteral("1500"), Qt::Key_Tab, form);
            j.shot(QStringLiteral("%1_typed").arg(name), form);
            j.check(j.read(QStringLiteral("Edit2"), form) == QLatin1String("1500"),
                    QStringLiteral("%1: the y field shows \"%2\" after 1500 was typed").arg(name, j.read(QStringLiteral("Edit2"), form)));
            expected = QStringLiteral("1500");
        } else {
            expected = j.read(QStringLiteral("Edit2"), form);
            j.shot(QStringLiteral("%1_fixed_y").arg(name), form);
        }
        QString expectedX;
        if (f.wholeX) {
            j.step(QStringLiteral("%1: the x \"1,2,3\"").arg(name));
            const QStringList unchanged = journey::listed(j);
            const QString kept = j.read(QStringLiteral("Edit1"), form);
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.type(QStringLiteral("Edit1"), QStringLiteral("1,2,3"), Qt::Key_Tab, form);
            j.click(QStringLiteral("BitBtn1"), form);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of \"1,2,3\""));
            j.settle(200);
            j.check_answered();
            j.check(journey::says(said, 1580) && said.contains(QStringLiteral("1,2,3")),
                    QStringLiteral("%1: \"1,2,3\" as x: the message was \"%2\"").arg(name, said));
            j.check(j.read(QStringLiteral("Edit1"), form) == kept,
                    QStringLiteral("%1: \"1,2,3\" as x: the field shows \"%2\", not \"%3\"").arg(name, j.read(QStringLiteral("Edit1"), form), kept));
            j.check(journey::listed(j) == unchanged, QStringLiteral("%1: \"1,2,3\" as x placed an element").arg(name));
            j.step(QStringLiteral("%1: the x \"1600,5\"").arg(name));
            j.type(QStringLiteral("Edit1"), QStringLiteral("1600,5"), Qt::Key_Tab, form);
            expectedX = QStringLiteral("1601");
        }
        j.step(QStringLiteral("%1: Übernehmen").arg(name));
        const QStringList before = journey::listed(j);
        j.click(QStringLiteral("BitBtn1"), form);
        j.settle(500);
        j.check_modals();
        if (!expectedX.isEmpty() && form->isVisible())
            j.check(j.read(QStringLiteral("Edit1"), form) == expectedX,
                    QStringLiteral("%1: the x field shows \"%2\" for 1600,5 in whole millimetres").arg(name, j.read(QStringLiteral("Edit1"), form)));
        // The list is built again when the user clears its marks.
        journey::listed(j);
        j.click(QStringLiteral("Button2"), j.find(QStringLiteral("DBTeile")));
        j.settle(300);
        const QStringList placed = new_rows(before, journey::listed(j));
        j.shot(QStringLiteral("%1_placed").arg(name), j.main_window());
        j.check(placed.size() == 1, QStringLiteral("%1: the list gained\n  %2").arg(name, placed.join(QStringLiteral("\n  "))));
        // The list shows y as the user's format does; the field shows it so too.
        j.check(!f.listsY || y_of(placed.first()) == expected,
                QStringLiteral("%1 on the %2 construction: placed at y %3, the field showed %4")
                    .arg(name, QLatin1String(u.part), y_of(placed.first()), expected));
        j.check(expectedX.isEmpty() || placed.first().section(QLatin1Char('|'), 0, 0) == expectedX,
                QStringLiteral("%1: \"1600,5\" as x placed at x %2").arg(name, placed.first().section(QLatin1Char('|'), 0, 0)));
        walked << name;
        if (form->isVisible())
            j.press_key(form, Qt::Key_Escape, name);
        j.settle(200);
    }
    return walked;
}

}  // namespace placed_heights

using namespace placed_heights;

class TestPlacedHeights : public QObject {
    Q_OBJECT
private slots:
    void upright_rail_parts_take_the_y_shown_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("ceiling") << QStringLiteral("ceiling");
        QTest::newRow("floor") << QStringLiteral("floor");
    }

    /// The universal joint's y took typing on an upright rail, showed the
    /// ceiling's (or the floor's) y at the next key instead and placed the
    /// joint there; the joint's and the support element's x "1600,5" were
    /// placed at 1600 while the field read 1600,5.
    void upright_rail_parts_take_the_y_shown()
    {
        QFETCH(QString, part);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("placed_heights"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        const Upright u = part == QLatin1String("ceiling") ? Upright{"ceiling", "SpeedButton37", "2500"}
                                                           : Upright{"floor", "SpeedButton38", nullptr};
        Journey j(QStringLiteral("placed_heights_%1").arg(part));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            build(j, u);
            const QStringList walked = walk_forms(j, u);
            // The joint and the support element are what these constructions offer.
            j.check(walked.contains(QStringLiteral("Datenmodul_UG")) && walked.contains(QStringLiteral("Datenmodul_SMD")),
                    QStringLiteral("the palette offered only %1").arg(walked.join(QStringLiteral(", "))));
        });
    }

    /// The ceiling's y typed into "Decke" went back to 3000 whenever the
    /// desktop handed the focus back to the window: its activation set the
    /// kind's start values again.
    void typed_ceiling_height_stays_when_the_window_is_activated_again()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("placed_heights"), QStringLiteral("activated")));
            return;
        }
        if (journey::part() != QLatin1String("activated"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("placed_heights_activated"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("File > New, a construction hung from the ceiling"));
            journey::new_of_kind(j, QStringLiteral("SpeedButton37"));
            QWidget* ceiling = journey::open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                                            QStringLiteral("Datenmodul_Wand"));
            j.wait_for([&] { return !j.find(QStringLiteral("PanelE1"), ceiling)->isVisible(); },
                       QStringLiteral("the ceiling form's layout"), 3000);
            j.step(QStringLiteral("y 2700 typed, the main window in front, then the ceiling's window again"));
            j.type(QStringLiteral("Edit2"), QStringLiteral("2700"), Qt::Key_Tab, ceiling);
            j.check(Journey::bring_to_front(j.main_window()), QStringLiteral("the main window did not come to the front"));
            j.check(Journey::bring_to_front(ceiling->window()), QStringLiteral("the ceiling's window did not come to the front"));
            j.settle(500);
            j.check(j.read(QStringLiteral("Edit2"), ceiling) == QLatin1String("2700"),
                    QStringLiteral("the typed 2700 reads \"%1\"").arg(j.read(QStringLiteral("Edit2"), ceiling)));
            j.step(QStringLiteral("Übernehmen"));
            j.click(QStringLiteral("BitBtn1"), ceiling);
            j.settle(500);
            j.check_modals();
            const QStringList rows = journey::listed(j).filter(QStringLiteral("Decke"));
            j.check(rows.size() == 1 && y_of(rows.front()) == QLatin1String("2700"),
                    QStringLiteral("the element list holds:\n%1").arg(rows.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestPlacedHeights)
#include "tst_placed_heights.moc"
