// The four fixed-point modules as a user works with them: the sample opened
// from its button, one input typed anew, the result read where it shows and
// held to its closed form, "Speichern unter" into a folder of the user's own
// (the dialog must not offer the program folder), "Neu", and the saved file
// opened again with the typed value and the same result. And the L-bend
// window read in full in the smallest main window.
#include "Journey.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QToolTip>
#include <QFileInfo>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

double shown_number(const QString& shown)
{
    QString t = shown.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

// The value the result must show, from the inputs and coefficients the
// window shows beside it; NaN when a module has no closed form to hold it to.
using HandValue = double (*)(journey::Journey& j, QWidget* window);

double read_number(journey::Journey& j, const char* name, QWidget* window)
{
    return shown_number(j.read(QString::fromLatin1(name), window));
}

// Length change of the leg L: ΔL = L · α · (T_op − T_inst), α shown in 10⁻⁶/K.
double l_bend_expansion(journey::Journey& j, QWidget* w)
{
    const double L = read_number(j, "Edit12", w) * 1000.0;
    const double alpha = read_number(j, "Panel24", w) * 1e-6;
    return L * alpha * (read_number(j, "Edit16", w) - read_number(j, "Edit15", w));
}

// The U-bend's legs take up half of the length each: ΔH = L/2 · α · ΔT.
double u_bend_half_expansion(journey::Journey& j, QWidget* w)
{
    return l_bend_expansion(j, w) / 2.0;
}

// The compensator shows half the length change, α in mm/(m·K).
double axial_half_expansion(journey::Journey& j, QWidget* w)
{
    const double alpha = read_number(j, "Panel24", w);
    return read_number(j, "Edit12", w) * alpha * (read_number(j, "Edit16", w) - read_number(j, "Edit15", w)) / 2.0;
}

// The trestle carries the fixed-point force plus the pipe's own weight over
// the support span: FP_total = FP + G · LST · g, kN.
double trestle_total_force(journey::Journey& j, QWidget* w)
{
    return read_number(j, "Edit1", w) + read_number(j, "Panel16", w) * read_number(j, "Edit4", w) * 9.81 / 1000.0;
}

struct Module {
    const char* name;
    const char* sampleButton;
    const char* window;
    const char* extension;
    const char* field;     // the input typed anew
    const char* typed;     // a larger value than the sample's
    const char* result;    // a result that grows with it
    HandValue hand;
    double tolerance;      // half a unit of the last digit shown, and what the inputs' rounding adds
    // Leaving a field of the axial and trestle windows rewrites every input
    // and marks the project changed, so opening a file after "Neu" may first
    // offer the new project for saving; the bends ask only after a change.
    bool asksOnlyAfterChange;
};

const Module kModules[] = {
    {"lbend", "SpeedButton47", "LBogen", "fpl", "Edit12", "15", "Panel16", l_bend_expansion, 0.05, true},
    {"ubend", "SpeedButton48", "UBogen", "fpu", "Edit12", "30", "Panel16", u_bend_half_expansion, 0.005, true},
    {"axial", "SpeedButton49", "Axial", "fpa", "Edit12", "40", "Panel16", axial_half_expansion, 0.005, false},
    {"trestle", "SpeedButton50", "Festp_01", "fpb", "Edit1", "30", "Panel17", trestle_total_force, 0.006, false},
};

}  // namespace

class TestFixedPoints : public QObject {
    Q_OBJECT
private slots:
    void module_sample_changed_saved_and_opened_data()
    {
        QTest::addColumn<int>("module");
        for (int i = 0; i < int(std::size(kModules)); ++i)
            QTest::newRow(kModules[i].name) << i;
    }

    /// Each module: sample, a typed value, the result by its formula, saved
    /// where the user keeps files (not the program folder) and read back.
    void module_sample_changed_saved_and_opened()
    {
        QFETCH(int, module);
        const Module& m = kModules[module];
        const QString name = QString::fromLatin1(m.name);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fixed_points"), name));
            return;
        }
        if (journey::part() != name)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("fixed_points_") + name);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString field = QString::fromLatin1(m.field);
            const QString result = QString::fromLatin1(m.result);

            j.step(QStringLiteral("open the sample"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QString::fromLatin1(m.sampleButton), main);
            j.settle(500);
            QWidget* w = j.find(QString::fromLatin1(m.window));
            j.check(w && w->isVisible(), QStringLiteral("the module window %1 did not open").arg(QLatin1String(m.window)));
            j.shot(QStringLiteral("sample"), w);
            j.keep_controls(QStringLiteral("sample"), w);
            const double before = shown_number(j.read(result, w));
            j.check(std::isfinite(before), QStringLiteral("the result reads \"%1\"").arg(j.read(result, w)));

            j.step(QStringLiteral("type %1 into %2").arg(QLatin1String(m.typed), field));
            j.type(field, QString::fromLatin1(m.typed), Qt::Key_Tab, w);
            j.settle(300);
            j.shot(QStringLiteral("changed"), w);
            const QString typedShown = j.read(field, w);
            const QString resultShown = j.read(result, w);
            const double after = shown_number(resultShown);
            j.check(shown_number(typedShown) == shown_number(QString::fromLatin1(m.typed)),
                    QStringLiteral("the field shows \"%1\"").arg(typedShown));
            j.check(after > before, QStringLiteral("the result went from %1 to \"%2\"").arg(before).arg(resultShown));
            const double hand = m.hand(j, w);
            j.check(std::abs(after - hand) <= m.tolerance,
                    QStringLiteral("the result shows \"%1\", by hand %2").arg(resultShown).arg(hand, 0, 'f', 4));

            j.step(QStringLiteral("save as"));
            const QString file = journey::work_folder() + QStringLiteral("/journey_%1.%2").arg(name, QLatin1String(m.extension));
            QString startFolder;
            j.answer_file(file, &startFolder);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the file dialog"));
            j.check_answered();
            j.settle(300);
            const QString programFolder = QDir(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER")).absolutePath();
            j.check(!startFolder.isEmpty() && !startFolder.startsWith(programFolder),
                    QStringLiteral("the save dialog started in \"%1\" (program folder \"%2\")").arg(startFolder, programFolder));
            j.check(QFileInfo(file).size() > 0, QStringLiteral("no file was written to %1").arg(file));

            j.step(QStringLiteral("start anew"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
            j.settle(300);
            j.shot(QStringLiteral("new"), w);
            j.check(j.read(field, w) != typedShown, QStringLiteral("after \"Neu\" the field still shows \"%1\"").arg(typedShown));

            j.step(QStringLiteral("open the saved file"));
            // The empty new project is not worth saving.
            j.answer_every_message(QMessageBox::No);
            j.answer_file(file);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("\u00d6ffnen")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the file dialog"));
            j.check_answered();
            const int questions = j.every_message_count();
            j.answer_every_message(QMessageBox::NoButton);
            j.check(!m.asksOnlyAfterChange || questions == 0,
                    QStringLiteral("opening asked %1 time(s) to save a project nobody changed").arg(questions));
            j.settle(500);
            j.shot(QStringLiteral("opened"), w);
            j.check(j.read(field, w) == typedShown,
                    QStringLiteral("the opened file shows \"%1\" in %2, saved was \"%3\"").arg(j.read(field, w), field, typedShown));
            j.check(j.read(result, w) == resultShown,
                    QStringLiteral("the opened file gives \"%1\", saved was \"%2\"").arg(j.read(result, w), resultShown));
        });
    }

    /// An emptied installation temperature was computed as 0 °C while the
    /// field showed nothing (ΔL 12,6 mm), and "1e3" typed into the pipe
    /// length became 13 m without a word. The result now comes only from
    /// what the fields show: none while the temperature is empty, and the
    /// filter that drops the "e" says so at the field.
    void lbend_result_only_from_what_the_fields_show()
    {
        const QString part = QStringLiteral("shown_inputs");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fixed_points"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("fixed_points_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* w = j.find(QStringLiteral("LBogen"));
            j.check(w && w->isVisible(), QStringLiteral("the L-bend window did not open"));
            const QString result = QStringLiteral("Panel16");
            j.check(std::isfinite(shown_number(j.read(result, w))), QStringLiteral("the sample shows ΔL \"%1\"").arg(j.read(result, w)));

            j.step(QStringLiteral("empty the installation temperature"));
            j.type(QStringLiteral("Edit15"), QString(), Qt::Key_Tab, w);
            j.settle(300);
            j.shot(QStringLiteral("temperature_empty"), w);
            j.check(j.read(QStringLiteral("Edit15"), w).trimmed().isEmpty(),
                    QStringLiteral("the temperature field shows \"%1\"").arg(j.read(QStringLiteral("Edit15"), w)));
            for (const char* panel : {"Panel16", "Panel21", "Panel17", "Panel19"})
                j.check(j.read(QString::fromLatin1(panel), w).trimmed().isEmpty(),
                        QStringLiteral("%1 shows \"%2\" with no installation temperature")
                            .arg(QLatin1String(panel), j.read(QString::fromLatin1(panel), w)));

            j.step(QStringLiteral("type 20 into the installation temperature"));
            j.type(QStringLiteral("Edit15"), QStringLiteral("20"), Qt::Key_Tab, w);
            j.settle(300);
            double hand = l_bend_expansion(j, w);
            j.check(std::abs(shown_number(j.read(result, w)) - hand) <= 0.05,
                    QStringLiteral("ΔL shows \"%1\", by hand %2").arg(j.read(result, w)).arg(hand, 0, 'f', 3));

            j.step(QStringLiteral("type 1e3 into the pipe length"));
            auto* length = dynamic_cast<TEdit*>(j.find(QStringLiteral("Edit12"), w));
            j.check(length && length->isVisible() && length->isEnabled(), QStringLiteral("the pipe length is not usable"));
            QLineEdit* line = length->lineEdit();
            journey::mouse_click(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
            journey::key_click(line, Qt::Key_A, Qt::ControlModifier);
            journey::key_click(line, Qt::Key_Backspace);
            journey::key_clicks(line, QStringLiteral("1e"));
            // The refused key's hint stands below the field until it is entered again.
            j.wait_for([length] { return !length->shownRefusedKeysHint().isEmpty(); }, QStringLiteral("a hint at the refused key"));
            j.shot(QStringLiteral("key_refused"), w);
            j.check(length->shownRefusedKeysHint() == lookup_text(1661),
                    QStringLiteral("the hint reads \"%1\"").arg(length->shownRefusedKeysHint()));
            journey::key_clicks(line, QStringLiteral("3"));
            journey::key_click(line, Qt::Key_Tab);
            j.settle(300);
            j.shot(QStringLiteral("length_typed"), w);
            const QString shownLength = j.read(QStringLiteral("Edit12"), w);
            j.check(shown_number(shownLength) == 13, QStringLiteral("the length field shows \"%1\"").arg(shownLength));
            // The result is the one of the length the field shows.
            hand = l_bend_expansion(j, w);
            j.check(std::abs(shown_number(j.read(result, w)) - hand) <= 0.05,
                    QStringLiteral("ΔL shows \"%1\", by hand from %2 m %3").arg(j.read(result, w), shownLength).arg(hand, 0, 'f', 3));
        });
    }

    void lbend_reads_in_full_data() { journey::language_rows(); }

    /// The L-bend window in the smallest main window (1200 × 768): its
    /// drawing and its note were cut off below. Scrolled to, as a user
    /// scrolls with the wheel, each shows whole; in the maximised main window
    /// (1600 × 1000 screen) nothing scrolls and the drawing stands where it did.
    void lbend_reads_in_full()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("fits_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fixed_points"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("lbend_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            // The desktop maximises the main window; the user makes it the
            // smallest the program allows.
            journey::size_main_window(j, QSize(1000, 700));
            j.check(main->size() == QSize(1200, 768),
                    QStringLiteral("the main window is %1 x %2, not the smallest").arg(main->width()).arg(main->height()));

            j.step(QStringLiteral("open the L-bend sample"));
            const QString sample = QStringLiteral("SpeedButton47");
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, sample), main);
            j.click(sample, main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));
            auto* area = bend->findChild<QAbstractScrollArea*>();
            j.check(area && area->isVisible(), QStringLiteral("the L-bend window does not scroll"));

            // Whole on screen: inside the scrolled view, which lies inside
            // the main window.
            const auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
            const auto shows_whole = [&](QWidget* w) {
                return global(area->viewport()).contains(global(w)) && global(main).contains(global(area->viewport()));
            };
            for (const char* name : {"Memo1", "PaintBox1"}) {
                QWidget* w = j.find(QString::fromLatin1(name), bend);
                j.check(w && w->isVisible(), QStringLiteral("%1 is not shown").arg(QLatin1String(name)));
                j.step(QStringLiteral("scroll to %1").arg(QLatin1String(name)));
                for (int turn = 0; turn < 20 && !shows_whole(w); ++turn) {
                    const QPoint at = area->viewport()->rect().center();
                    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(area->viewport(), &wheel);
                    j.settle(50);
                }
                const QRect r = global(w), view = global(area->viewport());
                j.check(shows_whole(w), QStringLiteral("%1 stands at %2,%3 %4 x %5, the view at %6,%7 %8 x %9")
                                            .arg(QLatin1String(name)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                            .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height()));
            }
            const QString note = j.read(QStringLiteral("Memo1"), bend);
            j.check(note.trimmed() == lookup_text(420).trimmed(), QStringLiteral("the note reads \"%1\"").arg(note));
            pontix_test::save_screenshot(main, QStringLiteral("lbend_fits_") + language.left(2));

            journey::maximise_main_window(j);
            QWidget* drawing = j.find(QStringLiteral("PaintBox1"), bend);
            const QPoint place = drawing->mapTo(bend, QPoint(0, 0));
            j.check(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible(),
                    QStringLiteral("the L-bend window still scrolls in a window of %1 x %2").arg(main->width()).arg(main->height()));
            j.check(place == QPoint(24, 460), QStringLiteral("the drawing stands at %1,%2").arg(place.x()).arg(place.y()));
            j.shot(QStringLiteral("large"), main);
        });
    }

    void special_pipe_cancel_changes_nothing_data()
    {
        // The button that starts the module: a new project, or the sample.
        QTest::addColumn<QString>("start");
        QTest::newRow("new") << QStringLiteral("SpeedButton3");
        QTest::newRow("sample") << QStringLiteral("SpeedButton49");
    }

    /// "Abbrechen" in the special pipe window, nothing typed, marked the
    /// axial compensator "Verändert", and leaving the program then asked to
    /// save a project nobody had changed. Only a hand-over changes the module.
    void special_pipe_cancel_changes_nothing()
    {
        QFETCH(QString, start);
        const QString part = QStringLiteral("special_cancel_") + QString::fromUtf8(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fixed_points"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("axial_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const auto mark = [&](QWidget* w) {
                auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), w));
                TStatusPanel* panel = bar ? bar->Panels(0) : nullptr;
                return panel ? panel->text() : QStringLiteral("(no status bar)");
            };

            j.step(QStringLiteral("start the axial compensator"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, start), main);
            j.click(start, main);
            j.settle(500);
            QWidget* axial = j.find(QStringLiteral("Axial"));
            j.check(axial && axial->isVisible(), QStringLiteral("the axial window did not open"));
            j.check(mark(axial).isEmpty(), QStringLiteral("the project reads \"%1\" before anything was done").arg(mark(axial)));

            j.step(QStringLiteral("special pipes, Abbrechen"));
            j.answer_window(QStringLiteral("sonderrohre"), [&](QWidget* w) {
                j.shot(QStringLiteral("special_pipes"), w);
                j.click(QStringLiteral("ToolButton4"), w);
            });
            j.click(QStringLiteral("Button3"), axial);
            j.wait_for([&] { return !j.answers_pending() && !QApplication::activeModalWidget(); },
                       QStringLiteral("the special pipe window to close"));
            j.check_answered();
            j.settle(300);
            j.shot(QStringLiteral("after_cancel"), main);
            const QString afterCancel = mark(axial);

            j.step(QStringLiteral("the module's Beenden, then the program's: nothing asked"));
            const auto menu_to = [&](TMenuItem* item) {
                QStringList path;
                for (TMenuItem* m = item; m && !m->caption().isEmpty(); m = m->parentItem())
                    path.prepend(journey::plain(m->caption()));
                return path;
            };
            TMenuItem* leave = nullptr;
            for (TMenuItem* m : main->findChildren<TMenuItem*>(QStringLiteral("beenden7")))
                leave = leave ? leave : m;
            j.check(leave != nullptr, QStringLiteral("the axial menu has no Beenden"));
            // A question is cancelled, which keeps the program for the check.
            j.answer_every_message(QMessageBox::Cancel);
            j.choose_menu(menu_to(leave));
            j.settle(300);
            j.check(!axial->isVisible(), QStringLiteral("the axial window is still shown"));
            auto* menu = main->findChild<TMainMenu*>(QStringLiteral("MainMenu1"));
            j.check(menu && menu->Items()->count() > 0 && menu->Items()->items(0)->count() > 0,
                    QStringLiteral("the start page has no menu"));
            j.choose_menu(menu_to(menu->Items()->items(0)->items(0)));
            j.wait_for([&] { return !main->isVisible() || j.every_message_count() > 0; },
                       QStringLiteral("the program to end or ask"));
            const int questions = j.every_message_count();
            j.answer_every_message(QMessageBox::NoButton);
            j.check(afterCancel.isEmpty() && questions == 0,
                    QStringLiteral("after Abbrechen the project reads \"%1\", and leaving asked %2 time(s): %3")
                        .arg(afterCancel).arg(questions).arg(j.messages().join(QStringLiteral(" | "))));
        });
    }
};

PONTIX_TEST_MAIN(TestFixedPoints)
#include "tst_fixed_points.moc"
