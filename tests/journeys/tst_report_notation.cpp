// Reports in the user's notation: under a German and under an English
// locale the samples of each report kind are opened from their buttons,
// calculated where the user calculates them and saved as PDF from the
// menu. Every number of each PDF carries the locale's decimal separator,
// and the results the windows show stand in the PDF as they are shown.
#include "JourneyBuild.h"
#include "report_pages.h"

#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {

struct StaticsSample {
    const char* button;
    const char* caption;
};
// A rail on two holders, a wall bracket, a floor column and a fire case.
const StaticsSample kStaticsSamples[] = {
    {"SpeedButton14", "KH01"}, {"SpeedButton29", "KH03"}, {"SpeedButton40", "KV12"}, {"SpeedButton42", "KF21"}};

struct ModuleSample {
    const char* name;
    const char* button;
    const char* window;
    const char* result;   // a result panel whose figure the report prints
};
const ModuleSample kModuleSamples[] = {
    {"lbend", "SpeedButton47", "LBogen", "Panel16"},
    {"ubend", "SpeedButton48", "UBogen", "Panel16"},
    {"axial", "SpeedButton49", "Axial", "Panel16"},
    {"trestle", "SpeedButton50", "Festp_01", "Panel17"},
};

// The figure of a shown text ("D = 12,5 mm" gives "12,5").
QString notation_figure(const QString& shown)
{
    const auto m = QRegularExpression(QStringLiteral("-?\\d+([.,]\\d+)?")).match(shown);
    return m.hasMatch() ? m.captured(0) : QString();
}

// What a PDF holds in the other notation, or a figure of the window the
// PDF does not print as shown.
QStringList notation_faults(const QString& pdf, const QStringList& shownFigures)
{
    const report_pages::PdfText text = report_pages::read(pdf);
    // A pipe's designation ("76,1 x 2,9") is the name the construction
    // stored when the pipe was placed, printed as the editor labels it.
    report_pages::PdfText numbers = text;
    static const QRegularExpression designation(QStringLiteral("\\d+[.,]\\d+ x \\d+[.,]\\d+"));
    for (QString& page : numbers.pages)
        page.remove(designation);
    QStringList faults = report_pages::other_separator(numbers, FormatSettings().DecimalSeparator);
    if (text.count() == 0)
        faults << QStringLiteral("no pages");
    for (const QString& f : shownFigures)
        if (f.isEmpty() || !text.all().contains(QRegularExpression(QStringLiteral("(?<![\\d.,])")
                                                                     + QRegularExpression::escape(f)
                                                                     + QStringLiteral("(?![\\d])"))))
            faults << QStringLiteral("the shown \"%1\" is not printed").arg(f);
    return faults;
}

// The figures with decimals of a shown grid (the anchor overview): every
// cell below the heading row that reads as a number with a fraction.
QStringList notation_grid_figures(journey::Journey& j, QWidget* window)
{
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), window));
    j.check(grid && grid->isVisible(), QStringLiteral("%1 shows no grid").arg(window->objectName()));
    static const QRegularExpression figure(QStringLiteral("^-?\\d+[.,]\\d+$"));
    QStringList figures;
    for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->colCount(); ++c) {
            const QString cell = grid->cells(c, r).trimmed();
            if (figure.match(cell).hasMatch())
                figures << cell;
        }
    return figures;
}

// The anchor overview's figures, read from its window as shown.
QStringList notation_anchor_overview(journey::Journey& j, const QString& name)
{
    j.click(QStringLiteral("SpeedButton31"), j.main_window());
    QWidget* overview = j.find(QStringLiteral("Duebel"));
    j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
    j.shot(QStringLiteral("%1_anchors").arg(name), overview);
    const QStringList figures = notation_grid_figures(j, overview);
    overview->close();
    journey::Journey::settle(200);
    return figures;
}

}  // namespace

class TestReportNotation : public QObject {
    Q_OBJECT
private slots:
    void every_report_in_the_locales_notation_data() { journey::language_rows(); }

    void every_report_in_the_locales_notation()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("notation_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_notation"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("report_") + part);
        QStringList faults;
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QChar decimal = FormatSettings().DecimalSeparator;
            j.check(decimal == (language.startsWith(QLatin1String("de")) ? QLatin1Char(',') : QLatin1Char('.')),
                    QStringLiteral("the program writes numbers with \"%1\"").arg(decimal));
            const QString work = journey::work_folder();
            for (const StaticsSample& s : kStaticsSamples) {
                const QString name = QString::fromLatin1(s.caption);
                j.step(QStringLiteral("open and calculate sample %1").arg(name));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QString::fromLatin1(s.button)), main);
                j.click(QString::fromLatin1(s.button), main);
                j.settle(500);
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
                j.click(QStringLiteral("SpeedButton25"), main);
                j.settle_after_calculation();
                j.click(QStringLiteral("SpeedButton7"), main);
                QStringList shown;
                for (const char* panel : {"maxBS", "maxM", "maxD"})
                    shown << j.read(QString::fromLatin1(panel)).trimmed();
                j.step(QStringLiteral("save the PDF of %1").arg(name));
                const QString pdf = work + QStringLiteral("/%1_%2.pdf").arg(name, language.left(2));
                journey::save_report_pdf(j, pdf, work + QStringLiteral("/%1_%2.st2").arg(name, language.left(2)));
                for (const QString& f : notation_faults(pdf, shown))
                    faults << name + QStringLiteral(": ") + f;
                // The fire case's material and deflection limit in the
                // report's language: the English fire report named the
                // rail's finish and the exceeded limit in German.
                const QString all = report_pages::read(pdf).all();
                if (!language.startsWith(QLatin1String("de"))) {
                    for (const char* german : {"bandverzinkt", "Edelstahl", "Grenzdurchbiegung", "berschritten", "d zul"})
                        if (all.contains(QLatin1String(german)))
                            faults << name + QStringLiteral(": the German \"%1\" is printed").arg(QLatin1String(german));
                }
                // The fire case's deflection-limit formula carries the
                // symbol of the report's language, in German as ever.
                if (name == QLatin1String("KF21")) {
                    const QString formula = lookup_text(1893, 10) + QString::fromUtf8(" = L² / (400 · h)");
                    if (language.startsWith(QLatin1String("de")) && formula != QString::fromUtf8("d zul = L² / (400 · h)"))
                        faults << QStringLiteral("the German formula reads \"%1\"").arg(formula);
                    const QStringList pages = report_pages::read(pdf).pages;
                    int page = 0;
                    while (page < pages.size() && !pages[page].contains(formula))
                        ++page;
                    if (page == pages.size())
                        faults << name + QStringLiteral(": the formula \"%1\" is not printed").arg(formula);
                    else
                        report_pages::keep_png(pdf, page + 1, QStringLiteral("notation_%1_%2_fire").arg(name, language.left(2)));
                }
                report_pages::keep_png(pdf, 1, QStringLiteral("notation_%1_%2_cover").arg(name, language.left(2)));
            }
            {
                // KF21 on a stainless rail, opened from disk: the fire case
                // names the rail's material in the report's language (the
                // English report printed the catalogue's "Edelstahl V4A").
                const QString name = QStringLiteral("KF21_stainless");
                j.step(QStringLiteral("open KF21 on a stainless rail"));
                QFile sample(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER")
                             + QStringLiteral("/Samples/KF_21_F30_MS_auf_Fest-_und_Loslager.st2"));
                j.check(sample.open(QIODevice::ReadOnly), QStringLiteral("the sample KF21 cannot be read"));
                QByteArray bytes = sample.readAll();
                // The rail's material code, the line after its "NC7": 2 is stainless.
                const QByteArray eol = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
                const qsizetype at = bytes.indexOf(eol + "NC7" + eol + "0" + eol);
                j.check(at >= 0, QStringLiteral("KF21 holds no rail of code 0"));
                bytes[at + 2 * eol.size() + 3] = '2';
                const QString file = work + QStringLiteral("/%1_%2_in.st2").arg(name, language.left(2));
                QFile out(file);
                j.check(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(), QStringLiteral("cannot write %1").arg(file));
                out.close();
                j.answer_every_message(QMessageBox::No);   // the last sample is not kept
                j.answer_file(file);
                j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(327, 1))});
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
                j.answer_every_message(QMessageBox::NoButton);
                j.settle(1000);
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
                j.click(QStringLiteral("SpeedButton25"), main);
                j.settle_after_calculation();
                j.shot(QStringLiteral("stainless_calculated"), main);
                const QString pdf = work + QStringLiteral("/%1_%2.pdf").arg(name, language.left(2));
                // Opened from disk, it has its own file: no question first.
                journey::save_report_pdf(j, pdf, QString());
                const QString text = report_pages::read(pdf).all();
                const QString material = QStringLiteral("41/41/2,5 V4A (") + lookup_text(71) + QStringLiteral(" V4A)");
                if (!text.contains(material))
                    faults << name + QStringLiteral(": \"%1\" is not printed").arg(material);
                if (!language.startsWith(QLatin1String("de")) && text.contains(QLatin1String("Edelstahl")))
                    faults << name + QStringLiteral(": the German \"Edelstahl\" is printed");
                report_pages::keep_png(pdf, 1, QStringLiteral("notation_%1_%2_cover").arg(name, language.left(2)));
            }
            {
                // A rail hung from the ceiling on two anchors, drawn in the
                // editor, with a load between them.
                const QString name = QStringLiteral("ceiling");
                j.step(QStringLiteral("draw a ceiling rail on anchors"));
                journey::new_of_kind(j, QStringLiteral("SpeedButton4"));
                journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {QStringLiteral("100"), QStringLiteral("1900")});
                j.step(QStringLiteral("1 kN at 700 mm on the ceiling rail"));
                journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1"));
                journey::results_and_auto(j);
                QStringList shown;
                for (const char* panel : {"maxBS", "maxM", "maxD"})
                    shown << j.read(QString::fromLatin1(panel)).trimmed();
                j.shot(QStringLiteral("ceiling_results"), main);
                j.step(QStringLiteral("the anchor overview of the ceiling rail"));
                const QStringList anchors = notation_anchor_overview(j, name);
                j.check(!anchors.isEmpty(), QStringLiteral("the anchor overview shows no figures"));
                shown << anchors;
                j.step(QStringLiteral("save the PDF of the ceiling rail"));
                const QString pdf = work + QStringLiteral("/%1_%2.pdf").arg(name, language.left(2));
                journey::save_report_pdf(j, pdf, work + QStringLiteral("/%1_%2.st2").arg(name, language.left(2)));
                for (const QString& f : notation_faults(pdf, shown))
                    faults << name + QStringLiteral(": ") + f;
                report_pages::keep_png(pdf, 1, QStringLiteral("notation_%1_%2_cover").arg(name, language.left(2)));
                report_pages::keep_png(pdf, 4, QStringLiteral("notation_%1_%2_results").arg(name, language.left(2)));
            }
            {
                // The pipe clamp at the ceiling. Its kind is offered with the
                // options tab's "RS".
                const QString name = QStringLiteral("clamp");
                journey::set_pipe_clamp_option(j, true);
                j.step(QStringLiteral("a pipe clamp at the ceiling"));
                journey::new_of_kind(j, QStringLiteral("SpeedButton8"));
                // Its page holds more than a screen of 768 pixels shows: the
                // figures are read from the bearing reactions and the anchor
                // overview.
                journey::results_and_auto(j);
                j.shot(QStringLiteral("clamp_results"), main);
                j.step(QStringLiteral("the bearing reactions of the clamp"));
                j.click(QStringLiteral("SpeedButton24"), main);
                QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
                j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
                j.shot(QStringLiteral("clamp_reactions"), reactions);
                QStringList shown = notation_grid_figures(j, reactions);
                j.click(QStringLiteral("Button1"), reactions);
                j.settle(200);
                j.step(QStringLiteral("the anchor overview of the clamp"));
                shown << notation_anchor_overview(j, name);
                j.check(!shown.isEmpty(), QStringLiteral("the clamp's windows show no figures"));
                j.step(QStringLiteral("save the PDF of the clamp"));
                const QString pdf = work + QStringLiteral("/%1_%2.pdf").arg(name, language.left(2));
                journey::save_report_pdf(j, pdf, work + QStringLiteral("/%1_%2.st2").arg(name, language.left(2)));
                for (const QString& f : notation_faults(pdf, shown))
                    faults << name + QStringLiteral(": ") + f;
                // The report's own words in the locale's language: the
                // clamp's name on the cover and the tables' heads.
                const QString clampText = report_pages::read(pdf).all();
                for (const QString& own : {lookup_text(222, 10), lookup_text(1285, 10)})
                    if (!clampText.contains(own))
                        faults << name + QStringLiteral(": \"%1\" is not printed").arg(own);
                if (!language.startsWith(QLatin1String("de")) && clampText.contains(QStringLiteral("Bezeichnung")))
                    faults << name + QStringLiteral(": a German column head");
                report_pages::keep_png(pdf, 1, QStringLiteral("notation_%1_%2_cover").arg(name, language.left(2)));
                report_pages::keep_png(pdf, 2, QStringLiteral("notation_%1_%2_system").arg(name, language.left(2)));
                report_pages::keep_png(pdf, 4, QStringLiteral("notation_%1_%2_anchors").arg(name, language.left(2)));
                journey::set_pipe_clamp_option(j, false);
            }
            for (const ModuleSample& m : kModuleSamples) {
                const QString name = QString::fromLatin1(m.name);
                j.step(QStringLiteral("open the %1 sample").arg(name));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QString::fromLatin1(m.button)), main);
                j.click(QString::fromLatin1(m.button), main);
                j.settle(500);
                QWidget* w = j.find(QString::fromLatin1(m.window));
                j.check(w && w->isVisible(), QStringLiteral("the %1 window did not open").arg(name));
                // The trestle's window puts its report items on once it has
                // checked its construction.
                j.wait_for([&] {
                    if (name != QLatin1String("trestle"))
                        return true;
                    for (auto* item : main->findChildren<TMenuItem*>(QStringLiteral("SpeichernalsPDFneu5")))
                        if (!item->enabled())
                            return false;
                    return true;
                }, QStringLiteral("the report items of the %1").arg(name));
                const QString shown = notation_figure(j.read(QString::fromLatin1(m.result), w));
                j.step(QStringLiteral("save the PDF of the %1").arg(name));
                const QString pdf = work + QStringLiteral("/%1_%2.pdf").arg(name, language.left(2));
                journey::save_report_pdf(j, pdf, QString());
                for (const QString& f : notation_faults(pdf, {shown}))
                    faults << name + QStringLiteral(": ") + f;
                report_pages::keep_png(pdf, 1, QStringLiteral("notation_%1_%2_cover").arg(name, language.left(2)));
                j.check_answered();
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void stored_names_in_the_language_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << QStringLiteral("Image_EN") << QStringLiteral("GB");
        QTest::newRow("Polish") << QStringLiteral("Image_PL") << QStringLiteral("PL");
    }

    /// Constructions built in German and then shown and printed in another
    /// language: the names the program stored in German (a force "Kraft",
    /// the clamp's "Rohrschelle" and "UG-Rohrschelle") read in that language
    /// in the element list and in the PDF, and the rail's own weight is one
    /// phrase ("Channel Dead weight" before).
    void stored_names_in_the_language()
    {
        QFETCH(QString, flag);
        QFETCH(QString, code);
        const QString part = QStringLiteral("names_") + code;
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_notation"), part, QStringLiteral("de_DE.UTF-8")));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("names_") + code);
        QStringList faults;
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();
            // A new construction's element list comes up with the tool button.
            const auto element_rows = [&j, main] {
                if (QWidget* list = j.find(QStringLiteral("DBTeile")); !list || !list->isVisible()) {
                    j.click(QStringLiteral("SpeedButton23"), main);
                    j.wait_for([&j] {
                        QWidget* shown = j.find(QStringLiteral("DBTeile"));
                        return shown && shown->isVisible();
                    }, QStringLiteral("the element list"));
                }
                return journey::element_rows(j);
            };
            static const QRegularExpression german(QStringLiteral("\\b(Kraft|Streckenlast|Rohrschelle|Eigengewicht|Stützelement|Universalgelenk|Montageschiene|Rohr)\\b"));
            const auto read_in = [&](const QString& name) {
                j.step(QStringLiteral("the %1 in %2").arg(name, code));
                journey::choose_language(j, flag);
                for (const QString& row : element_rows())
                    if (row.contains(german))
                        faults << name + QStringLiteral(": the element list shows \"%1\"").arg(row);
                j.shot(name + QStringLiteral("_element_list"), j.find(QStringLiteral("DBTeile")));
                const QString pdf = work + QStringLiteral("/names_%1_%2.pdf").arg(name, code);
                journey::save_report_pdf(j, pdf, work + QStringLiteral("/names_%1_%2.st2").arg(name, code));
                for (const QString& line : report_pages::read(pdf).all().split(QLatin1Char('\n')))
                    if (line.contains(german) || line.contains(QStringLiteral("Channel Dead weight")))
                        faults << name + QStringLiteral(": the PDF prints \"%1\"").arg(line.simplified());
                report_pages::keep_png(pdf, 2, QStringLiteral("names_%1_%2_loads").arg(name, code));
                journey::choose_language(j, QStringLiteral("Image_DE"));
            };

            // A sample first, as a user starts: it puts the element list up.
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            j.step(QStringLiteral("a ceiling rail on anchors with 1 kN, built in German"));
            journey::new_of_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {QStringLiteral("100"), QStringLiteral("1900")});
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1"));
            journey::results_and_auto(j);
            j.check(element_rows().join(QLatin1Char('\n')).contains(QStringLiteral("Kraft")),
                    QStringLiteral("the German element list names no force"));
            read_in(QStringLiteral("ceiling"));

            journey::set_pipe_clamp_option(j, true);
            j.step(QStringLiteral("a pipe clamp at the ceiling, built in German"));
            journey::new_of_kind(j, QStringLiteral("SpeedButton8"));
            journey::results_and_auto(j);
            read_in(QStringLiteral("clamp"));
            journey::set_pipe_clamp_option(j, false);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    /// A report draws the construction into its own picture: the editor the
    /// user returns to shows what it showed before, its height scale's
    /// labels each once, not the report's scale drawn over them.
    void editor_unchanged_by_a_report()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_notation"), QStringLiteral("editor")));
            return;
        }
        if (journey::part() != QLatin1String("editor"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("report_editor"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();
            // Each sample with the automatic scale, then the last one at the
            // scale the user set by switching the automatic scale off.
            std::vector<std::pair<StaticsSample, bool>> runs;
            for (const StaticsSample& s : kStaticsSamples)
                runs.push_back({s, true});
            runs.push_back({kStaticsSamples[1], false});
            for (const auto& [s, automatic] : runs) {
                const QString name = QString::fromLatin1(s.caption) + (automatic ? QString() : QStringLiteral("_own_scale"));
                j.step(QStringLiteral("open and calculate sample %1").arg(name));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QString::fromLatin1(s.button)), main);
                j.click(QString::fromLatin1(s.button), main);
                j.settle(500);
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
                j.click(QStringLiteral("SpeedButton25"), main);
                j.settle_after_calculation();
                if (!automatic) {
                    j.click(QStringLiteral("SpeedButton22"), main);   // the scale page
                    j.settle(300);
                    QWidget* statik = j.find(QStringLiteral("Statik1"));
                    auto* box = dynamic_cast<TCheckBox*>(j.find(QStringLiteral("CheckBox1"), statik));
                    j.check(box && box->checked(), QStringLiteral("the automatic scale is not on"));
                    j.click(QStringLiteral("CheckBox1"), statik);
                    j.settle(500);
                    j.check(!box->checked(), QStringLiteral("the automatic scale stayed on"));
                }
                QWidget* editor = j.find(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
                j.check(editor && editor->isVisible(), QStringLiteral("the editor is not shown"));
                const QImage before = editor->grab().toImage();
                j.step(QStringLiteral("save the PDF of %1").arg(name));
                journey::save_report_pdf(j, work + QStringLiteral("/%1_editor.pdf").arg(name),
                                  work + QStringLiteral("/%1_editor.st2").arg(name));
                j.settle(300);
                const QImage after = editor->grab().toImage();
                if (after != before) {
                    before.save(QStringLiteral("%1/%2_editor_before.png").arg(work, name));
                    after.save(QStringLiteral("%1/%2_editor_after.png").arg(work, name));
                    pontix_test::save_screenshot(editor, QStringLiteral("report_editor_%1_after").arg(name));
                }
                j.check(after == before, QStringLiteral("the editor of %1 shows another picture after the report").arg(name));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestReportNotation)
#include "tst_report_notation.moc"
