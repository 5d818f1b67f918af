// The label dialog of a catalogue rail placed by a click: what it refuses
// while the user types, that its coordinate takes what is typed, that leaving it without OK (Escape, the window's
// close button) places nothing, and that OK places the rail with what was
// typed. No control of the program arms this placement (the editor's click
// handles it for a mode that nothing sets), so the journey arms it as the
// program's code would; from the click on it acts as a user.
#include "Journey.h"

#include "Zfl01.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "TextLookup.h"


namespace {

// The one step no user can take: the catalogue-rail placement armed.
void arm_catalogue_rail()
{
    Graph01->PaintBox1->setTag(500);
}

// A click on the canvas places the armed rail: the length dialog that
// comes first is taken as proposed, the label dialog is answered by `act`.
void place_rail(journey::Journey& j, const std::function<void(QWidget*)>& act)
{
    arm_catalogue_rail();
    j.answer_window(QStringLiteral("EingMS"), [&j](QWidget* w) { j.click(QStringLiteral("Button1"), w); });
    j.answer_window(QStringLiteral("Kurzzeichen"), act);
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    j.click_point(canvas, QPoint(canvas->width() / 2, canvas->height() / 2));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the label dialog"));
    j.check_answered();
}

}

class TestLabelDialog : public QObject {
    Q_OBJECT
private slots:
    /// The label dialog showed three unlabelled boxes, took any text and
    /// counted its close box as OK.
    void refuses_what_does_not_fit_and_places_only_on_ok()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("label_dialog"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("label_dialog"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            const QStringList before = journey::element_rows(j);

            j.step(QStringLiteral("type a long designation and a text that is no number into the coordinate, then Escape"));
            QString designation, coordinate, designationTip, coordinateTip;
            QStringList labels;
            place_rail(j, [&](QWidget* w) {
                labels = QStringList{w->windowTitle(), j.read(QStringLiteral("Label3"), w), j.read(QStringLiteral("Label4"), w),
                                     j.read(QStringLiteral("Label10"), w), j.read(QStringLiteral("Label11"), w),
                                     j.read(QStringLiteral("Button1"), w), j.read(QStringLiteral("Button4"), w)};
                j.shot(QStringLiteral("opened"), w);
                // The hint stands below the field as the user goes on.
                j.type(QStringLiteral("Edit4"), QStringLiteral("ABCDEFGHIJKL"), Qt::Key_Shift, w);
                designation = j.read(QStringLiteral("Edit4"), w);
                designationTip = dynamic_cast<TEdit*>(j.find(QStringLiteral("Edit4"), w))->shownRefusedKeysHint();
                j.type(QStringLiteral("Edit6"), QStringLiteral("12a"), Qt::Key_Shift, w);
                coordinate = j.read(QStringLiteral("Edit6"), w);
                coordinateTip = dynamic_cast<TEdit*>(j.find(QStringLiteral("Edit6"), w))->shownRefusedKeysHint();
                j.shot(QStringLiteral("refused"), w);
                j.press_key(w, Qt::Key_Escape, QStringLiteral("the label dialog"));
            });
            j.check(labels == QStringList({QStringLiteral("Parameter für Bauteil"), QStringLiteral("Bauteil"),
                                           QStringLiteral("Bezeichnung"), QStringLiteral("X-Koordinate"), QStringLiteral("mm"),
                                           QStringLiteral("OK"), QStringLiteral("Abbruch")}),
                    QStringLiteral("the dialog reads %1").arg(labels.join(QStringLiteral(" | "))));
            j.check(designation == QLatin1String("ABCDEFGHIJ"), QStringLiteral("the designation reads %1").arg(designation));
            j.check(designationTip == lookup_text(1476), QStringLiteral("the designation's tip reads \"%1\"").arg(designationTip));
            // The coordinate takes what is typed for OK's check to judge:
            // no key is dropped from it.
            j.check(coordinate == QLatin1String("12a"), QStringLiteral("the coordinate reads %1").arg(coordinate));
            j.check(coordinateTip.isEmpty(), QStringLiteral("the coordinate's tip reads \"%1\"").arg(coordinateTip));
            j.check(journey::element_rows(j) == before, QStringLiteral("Escape placed something"));

            j.step(QStringLiteral("close the dialog with its window button"));
            place_rail(j, [&](QWidget* w) {
                j.type(QStringLiteral("Edit6"), QStringLiteral("750"), Qt::Key_Tab, w);
                w->close();   // what the window manager does for its close button
            });
            j.check(journey::element_rows(j) == before, QStringLiteral("the close button placed something"));

            j.step(QStringLiteral("fill the dialog and press OK"));
            place_rail(j, [&](QWidget* w) {
                j.type(QStringLiteral("Edit3"), QStringLiteral("MS7"), Qt::Key_Tab, w);
                j.type(QStringLiteral("Edit4"), QStringLiteral("Schiene A"), Qt::Key_Tab, w);
                j.type(QStringLiteral("Edit6"), QStringLiteral("750,6"), Qt::Key_Tab, w);
                j.shot(QStringLiteral("filled"), w);
                j.click(QStringLiteral("Button1"), w);
            });
            j.wait_for([&] { return journey::element_rows(j).size() > before.size(); }, QStringLiteral("the rail in the element list"), 8000);
            const QStringList after = journey::element_rows(j);
            j.shot(QStringLiteral("placed"), j.main_window());
            QStringList added;
            for (const QString& r : after)
                if (r.contains(QStringLiteral("MS7")))
                    added << r;
            // The coordinate typed with a decimal comma is placed at whole
            // millimetres, rounded.
            j.check(after.size() == before.size() + 1 && added.size() == 1 && added[0].contains(QStringLiteral("Schiene A"))
                        && added[0].split(QLatin1Char('|')).contains(QStringLiteral("751")),
                    QStringLiteral("the list shows\n%1").arg(after.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestLabelDialog)
#include "tst_label_dialog.moc"
