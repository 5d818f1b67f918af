// What tools/constructioncheck prints for a saved construction is what the
// screen shows for it: every shipped sample opened as a user opens it (its
// button on the samples tab, File > Open for the customer edition's),
// calculated with "Ergebnisse + AUTO", its results page and warnings page
// read and set beside the tool's JSON for the same file. And the results
// page before a calculation: empty read-outs, never 0,00 that reads as a
// construction without load.
#include "Journey.h"
#include "shown_number.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Sample {
    const char* file;
    const char* button;   // on the samples tab; null: File > Open
};
const Sample kSamples[] = {
    {"KH_01_Traverse_im_Gang.st2", "SpeedButton14"},
    {"KH_02_Rohrtrasse.st2", "SpeedButton15"},
    {"KH_03_Wandbefestigung_mit_AK.st2", "SpeedButton29"},
    {"KH_04_Wandbefestigung_fuer_ELT_mit_SK.st2", "SpeedButton30"},
    {"KH_05_Wandbefestigung_mit_UG_Zugstrebe.st2", "SpeedButton34"},
    {"KH_06_Lueftungskanal_oben_unten.st2", "SpeedButton35"},
    {"KH_07_Wandmontage_SMD.st2", "SpeedButton36"},
    {"KH_08_Begleitschiene.st2", "SpeedButton37"},
    {"KH_09_Baukoerper.st2", "SpeedButton38"},
    {"KV_11_Kragarm_unter_Decke.st2", "SpeedButton39"},
    {"KV_12_Bodenstuetze_mit_Auslegern.st2", "SpeedButton40"},
    {"KV_13_Boden_Decke_Stuetze.st2", "SpeedButton41"},
    {"KF_21_F30_MS_auf_Fest-_und_Loslager.st2", "SpeedButton42"},
    {"KF_22_F60_MS_mit_verteilten_Lasten.st2", "SpeedButton43"},
    {"KF_23_F90_MS_an_Gewindestaeben.st2", "SpeedButton44"},
    {"KF_24_F120_Traverse_auf_WK.st2", "SpeedButton45"},
    {"G2BSP_Ovrik_01_AK.stk", nullptr},
    {"G2BSP_Ovrik_02_AK_mit_DruckStrebe.stk", nullptr},
    {"G2BSP_Ovrik_03_AK_mit_ZugStrebe.stk", nullptr},
    {"G2BSP_Ovrik_04_WK_mit_MS.stk", nullptr},
    {"G2BSP_Ovrik_05_WBD.stk", nullptr},
    {"G2BSP_Ovrik_06_MS_auf_Lager.stk", nullptr},
    {"G2BSP_Ovrik_07_MS_verschiedene_Rohre.stk", nullptr},
    {"G2BSP_Ovrik_08_MS_mit_Lueftungskanal.stk", nullptr},
    {"G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk", nullptr},
};

// The results page's read-outs by the tool's names.
const std::pair<const char*, const char*> kReadouts[] = {
    {"stress", "maxBS"},           {"allowedStress", "Panel11"},   {"momentMax", "maxM"},
    {"momentMaxAt", "BL1"},        {"momentMin", "minM"},          {"momentMinAt", "BL2"},
    {"deflectionMax", "maxD"},     {"deflectionMaxAt", "DL1"},     {"deflectionMin", "minD"},
    {"deflectionMinAt", "DL2"},    {"deflectionRating", "Panel16nn"}, {"deflectionSection", "Memo4"},
};

QString sample_file(const char* name)
{
    return qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/") + QLatin1String(name);
}

QString tool_output()
{
    return journey::work_folder() + QStringLiteral("/constructioncheck.json");
}

// A memo's lines as the tool gives them (joined by line feeds, without
// the trailing line end).
QStringList memo_lines(const QString& text)
{
    QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The values of the results page a calculation fills, their places and
// the deflection's rating.
QStringList calculated_values(journey::Journey& j, QWidget* statics)
{
    QStringList v;
    for (const char* name : {"maxBS", "maxM", "minM", "maxD", "minD", "BL1", "BL2", "DL1", "DL2", "Panel16nn"})
        v << j.read(QLatin1String(name), statics);
    return v;
}

void show_results_page(journey::Journey& j)
{
    j.click(QStringLiteral("SpeedButton7"), j.main_window());
}

}  // namespace

class TestConstructionCheck : public QObject {
    Q_OBJECT
private slots:
    /// Every shipped sample on screen against constructioncheck's JSON for
    /// the same file: results page and warnings page, text for text.
    void screen_agrees_with_constructioncheck()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QStringList files;
            for (const Sample& s : kSamples)
                files << inst.program() + QStringLiteral("/Samples/") + QLatin1String(s.file);
            QProcess tool;
            tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/constructioncheck"),
                       QStringList{QStringLiteral("--install"), pontix_test::install_dir()} + files);
            // The tool waits for each step of a file itself, a minute at most.
            QVERIFY2(tool.waitForFinished(1200000), "constructioncheck did not end within 1200 s");
            QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
            QFile out(inst.work() + QStringLiteral("/constructioncheck.json"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(tool.readAllStandardOutput());
            out.close();
            QVERIFY(inst.run(QStringLiteral("construction_check"), QStringLiteral("agree")));
            return;
        }
        if (journey::part() != QLatin1String("agree"))
            QSKIP("runs in its own program");
        QFile f(tool_output());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject printed = QJsonDocument::fromJson(f.readAll()).object();
        QVERIFY(!printed.isEmpty());

        journey::Journey j(QStringLiteral("construction_check"));
        QStringList disagreements;
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            for (const Sample& s : kSamples) {
                const QString file = sample_file(s.file);
                const QString name = QFileInfo(file).completeBaseName();
                j.step(QStringLiteral("open %1").arg(name));
                if (s.button) {
                    journey::open_sample(j, QLatin1String(s.button));
                } else {
                    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
                    j.answer_file(file);
                    j.choose_menu({QStringLiteral("Datei"), QStringLiteral("\u00d6ffnen")});
                    j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
                    j.settle(300);
                }
                j.check(j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).endsWith(QLatin1String(s.file)),
                        QStringLiteral("%1 did not open").arg(name));

                journey::press_results_and_auto(j);
                j.click(QStringLiteral("SpeedButton32"), main);
                // The warnings the page lists, the empty lines between them left aside.
                QStringList warnings = memo_lines(j.read(QStringLiteral("Memo1"), statics));
                warnings.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
                show_results_page(j);
                j.shot(name + QStringLiteral("_calculated"), main);
                j.check_modals();

                const QJsonObject tool = printed.value(file).toObject();
                j.check(!tool.isEmpty(), QStringLiteral("constructioncheck printed nothing for %1").arg(file));
                const QJsonObject page = tool.value(QLatin1String("results")).toObject();
                for (const auto& [key, control] : kReadouts) {
                    QString shown = j.read(QLatin1String(control), statics);
                    if (qstrcmp(control, "Memo4") == 0)
                        shown = memo_lines(shown).join(QLatin1Char('\n')).trimmed();
                    const QString printedText = page.value(QLatin1String(key)).toString();
                    if (shown != printedText)
                        disagreements << QStringLiteral("%1 %2: screen \"%3\", constructioncheck \"%4\"").arg(name, QLatin1String(key), shown, printedText);
                }
                QStringList printedWarnings;
                for (const QJsonValue& w : tool.value(QLatin1String("warnings")).toArray())
                    printedWarnings << memo_lines(w.toString());
                if (warnings != printedWarnings)
                    disagreements << QStringLiteral("%1 warnings: screen \"%2\", constructioncheck \"%3\"")
                                         .arg(name, warnings.join(QLatin1Char('|')), printedWarnings.join(QLatin1Char('|')));
            }
        });
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QLatin1Char('\n'))));
    }

    /// The results page of an opened sample before "Ergebnisse + AUTO":
    /// empty read-outs and places (they read 0,00 and 0 mm, and reviewers
    /// took the construction for an unloaded one); numbers once calculated;
    /// empty again when automatic recalculation is switched off, on a page
    /// change without it, and after File > New.
    void results_page_shows_nothing_before_a_calculation()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("construction_check"), QStringLiteral("before")));
            return;
        }
        if (journey::part() != QLatin1String("before"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("results_before_calculation"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            const QStringList none(10, QString());
            const auto expect_nothing = [&](const QString& when) {
                const QStringList shown = calculated_values(j, statics);
                j.check(shown == none, QStringLiteral("%1 the results page shows \"%2\"").arg(when, shown.join(QStringLiteral("\", \""))));
            };

            j.step(QStringLiteral("open KH01"));
            journey::open_sample(j, QStringLiteral("SpeedButton14"));
            show_results_page(j);
            j.shot(QStringLiteral("KH01_opened"), main);
            expect_nothing(QStringLiteral("opened, not calculated,"));

            journey::press_results_and_auto(j);
            show_results_page(j);
            j.shot(QStringLiteral("KH01_calculated"), main);
            const QStringList calculated = calculated_values(j, statics);
            j.check(pontix_test::shown_number(calculated[0]) > 0 && pontix_test::shown_number(calculated[1]) > 0 && pontix_test::shown_number(calculated[3]) > 0,
                    QStringLiteral("calculated, the results page shows \"%1\"").arg(calculated.join(QStringLiteral("\", \""))));

            j.step(QStringLiteral("automatic recalculation off"));
            j.click(QStringLiteral("SpeedButton28"), main);
            j.settle_after_calculation();
            show_results_page(j);
            j.shot(QStringLiteral("KH01_auto_off"), main);
            expect_nothing(QStringLiteral("with automatic recalculation switched off"));

            j.step(QStringLiteral("another page and back without automatic recalculation"));
            j.click(QStringLiteral("SpeedButton20"), main);   // the loads page
            show_results_page(j);
            expect_nothing(QStringLiteral("after a page change without automatic recalculation"));

            j.step(QStringLiteral("calculated again, then File > New"));
            journey::press_results_and_auto(j);
            show_results_page(j);
            j.check(pontix_test::shown_number(j.read(QStringLiteral("maxBS"), statics)) > 0, QStringLiteral("the second calculation shows no stress"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
            j.settle(500);
            show_results_page(j);
            j.shot(QStringLiteral("after_new"), main);
            expect_nothing(QStringLiteral("after File > New"));
        });
    }
};

PONTIX_TEST_MAIN(TestConstructionCheck)
#include "tst_construction_check.moc"
