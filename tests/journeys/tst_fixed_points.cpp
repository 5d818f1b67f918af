// The four fixed-point modules as a user works with them: the sample opened
// from its button, one input typed anew, the result read where it shows and
// held to its closed form, "Speichern unter" into a folder of the user's own
// (the dialog must not offer the program folder), "Neu", and the saved file
// opened again with the typed value and the same result.
#include "Journey.h"

#include <QFileInfo>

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
};

PONTIX_TEST_MAIN(TestFixedPoints)
#include "tst_fixed_points.moc"
