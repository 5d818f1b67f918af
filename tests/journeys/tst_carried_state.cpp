// What one construction leaves behind must not reach the next: a saved
// construction, opened and calculated after whatever the session did
// before, shows what it shows in a fresh program; a language switch changes
// only the words; a file the program refuses on its command line leaves
// the program as a start without a file does.
//
// The ceiling rail on three anchors was rated with the support rows of the
// construction calculated before it: after a sample with one support row
// the rail's 300 mm overhang was rated as a section ("> L/70" in red, the
// warning, and the statics PDF refused) where a fresh program rated it
// "< L/..." and made the PDF.
#include "JourneyBuild.h"
#include "JourneyFace.h"
#include "JourneyOracle.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// Named, not anonymous: the journeys build as one unit.
namespace carried_state {

using journey::Journey;
using journey::face_lines;
using journey::face_of_lines;
using journey::start_faces;

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}
QStringList file_menu(int item)
{
    return {menu_word(55), menu_word(item)};
}

QString program_folder()
{
    return qEnvironmentVariable("PONTIX_JOURNEY_FOLDER");
}
QString sample(const char* name)
{
    return program_folder() + QStringLiteral("/Samples/") + QLatin1String(name);
}

// File > Open of a file; a question to keep the construction before is
// answered No.
void open_file(Journey& j, const QString& file)
{
    j.step(QStringLiteral("File > Open %1").arg(QFileInfo(file).fileName()));
    j.answer_every_message(QMessageBox::No);
    j.answer_file(file);
    j.choose_menu(file_menu(327));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
    j.answer_every_message(QMessageBox::NoButton);
    j.settle(1500);
    j.check_answered();
}

void calculate(Journey& j)
{
    j.step(QStringLiteral("Ergebnisse + AUTO"));
    journey::results_and_auto(j);
    j.settle(1000);
}

// Everything the user reads of a calculated rail: where the run ended, the
// status line's warning and change mark, the warnings page, the results
// page's read-outs and the anchor overview.
QStringList readouts(Journey& j)
{
    QWidget* main = j.main_window();
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QStringList out;
    QWidget* warnings = j.find(QStringLiteral("Memo1"), statics);
    out << QStringLiteral("the run ends on the warnings page: %1")
               .arg(warnings && warnings->isVisible() ? QStringLiteral("yes") : QStringLiteral("no"));
    TStatusPanel* status = journey::editor_status_panel(j, 2);
    out << QStringLiteral("status: ") + (status ? status->text() : QString());
    TStatusPanel* mark = journey::editor_status_panel(j, 0);
    out << QStringLiteral("change mark: ") + (mark ? mark->text() : QString());
    j.click(QStringLiteral("SpeedButton32"), main);
    j.settle(200);
    out << QStringLiteral("warnings: ") + j.read(QStringLiteral("Memo1"), statics).trimmed().replace(QLatin1Char('\n'), QStringLiteral(" / "));
    j.click(QStringLiteral("SpeedButton7"), main);
    j.settle(200);
    // Memo2: the buckling check's utilisation line, shown or hidden.
    for (const char* name : {"maxBS", "minM", "maxM", "minD", "maxD", "Panel16nn", "Memo4", "BL1", "BL2", "DL1", "DL2", "Memo2"}) {
        QWidget* w = j.find(QLatin1String(name), statics);
        const QString shown = w && w->isVisible() ? journey::shown_text(w).trimmed() : QStringLiteral("<not shown>");
        out << QLatin1String(name) + QStringLiteral(": ") + QString(shown).replace(QLatin1Char('\n'), QStringLiteral(" / "));
    }
    QWidget* overviewButton = j.find(QStringLiteral("SpeedButton31"), main);
    if (overviewButton && overviewButton->isVisible() && overviewButton->isEnabled()) {
        j.click(overviewButton, QStringLiteral("SpeedButton31"));
        QWidget* overview = j.find(QStringLiteral("Duebel"));
        if (overview && overview->isVisible()) {
            auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), overview));
            for (int r = 0; grid && r < grid->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < grid->colCount(); ++c)
                    cells << grid->cells(c, r).trimmed();
                if (!cells.join(QString()).isEmpty())
                    out << QStringLiteral("anchor overview: ") + cells.join(QLatin1Char('|'));
            }
            overview->close();
            j.settle(200);
        }
    }
    return out;
}

QStringList differences(const QStringList& want, const QStringList& got)
{
    QStringList out;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i)
        if (want.value(i) != got.value(i))
            out << QStringLiteral("\"%1\" instead of \"%2\"").arg(got.value(i, QStringLiteral("<nothing>")),
                                                                 want.value(i, QStringLiteral("<nothing>")));
    return out;
}

// "Speichern als PDF" of the construction opened from its file: made (with
// the PDF's deflection figures and its rating line) or refused (with the
// program's words).
QString pdf_outcome(Journey& j, const QString& pdf)
{
    j.step(QStringLiteral("Speichern als PDF"));
    QFile::remove(pdf);
    QString refusal;
    bool asked = false;
    j.answer_modals_by([&](QWidget* w) {
        if (w->objectName() == QLatin1String("Drucken")) {
            j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                       QStringLiteral("\"weiter\" in the print dialog"));
            j.click(QStringLiteral("Button4"), w);
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            refusal = box->text();
            j.shot(QStringLiteral("pdf_message"), box);
            QAbstractButton* b = box->button(QMessageBox::Ok);
            journey::mouse_click(b ? b : box->buttons().value(0), Qt::LeftButton);
            return true;
        }
        if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
            asked = true;
            return journey::Journey::type_file_name(dlg, pdf);
        }
        return false;
    });
    j.choose_menu(file_menu(236));
    j.wait_for([&] { return !refusal.isEmpty() || journey::opened_on_desktop().contains(pdf); },
               QStringLiteral("the PDF or its refusal"));
    j.answer_modals_by({});
    if (!refusal.isEmpty())
        return QStringLiteral("refused: ") + refusal;
    j.check(asked, QStringLiteral("the PDF was made without asking for its name"));
    const QString text = journey::pdf_text(pdf);
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("L/")) || line.contains(lookup_text(118)))
            lines << line.simplified();
    return QStringLiteral("made: %1; %2").arg(journey::pdf_result_values(text).join(QStringLiteral(" / ")),
                                             lines.join(QStringLiteral(" | ")));
}

// The two ceiling rails on three anchors the user saved: 2400 mm, 1,5 kN
// at 700 mm and 0,8 kN at 1900 mm; the first with a 300 mm overhang.
struct Rail {
    const char* file;
    QStringList anchors;
};
const Rail kRails[] = {{"overhang.stk", {QStringLiteral("100"), QStringLiteral("1200"), QStringLiteral("2100")}},
                       {"three_anchors.stk", {QStringLiteral("100"), QStringLiteral("1300"), QStringLiteral("2300")}}};

// The constructions calculated before: the samples that leave one support
// row, and one that leaves none.
const char* const kBefore[] = {"KH_03_Wandbefestigung_mit_AK.st2", "KV_11_Kragarm_unter_Decke.st2",
                               "KH_07_Wandmontage_SMD.st2", "KV_12_Bodenstuetze_mit_Auslegern.st2",
                               "G2BSP_Ovrik_01_AK.stk", "KH_01_Traverse_im_Gang.st2"};

// The figures of read-outs: every number each line shows, in order.
QStringList figures(const QStringList& readouts)
{
    QStringList out;
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(?:[.,][0-9]+)?"));
    for (const QString& line : readouts) {
        QStringList numbers;
        for (auto it = number.globalMatch(line.section(QLatin1Char(':'), 1)); it.hasNext();)
            numbers << it.next().captured(0).replace(QLatin1Char('.'), QLatin1Char(','));
        out << line.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": ") + numbers.join(QLatin1Char(' '));
    }
    return out;
}

// The results page's lines of read-outs and the change mark; with
// `pointToComma`, a decimal point read as the German desktop writes it.
QStringList results_page(const QStringList& readouts, bool pointToComma)
{
    QStringList out;
    for (const QString& line : readouts) {
        if (line.startsWith(QLatin1String("anchor overview")) || line.startsWith(QLatin1String("warnings")))
            continue;
        QString l = line;
        if (pointToComma)
            l.replace(QRegularExpression(QStringLiteral("([0-9])\\.([0-9])")), QStringLiteral("\\1,\\2"));
        out << l;
    }
    return out;
}

// The frame system's page as the user meets it on a construction between
// two walls: its tool-row button, then every palette button of the page
// (shown, offered), the page's panels and the status line's next step.
QStringList frame_page(Journey& j)
{
    QWidget* main = j.main_window();
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QStringList out;
    out << QStringLiteral("status: ") + journey::editor_status(j);
    QWidget* pageButton = j.find(QStringLiteral("SpeedButton9"), main);
    const bool offered = pageButton && pageButton->isVisible() && pageButton->isEnabled();
    out << QStringLiteral("frame system button offered: %1").arg(offered ? QStringLiteral("yes") : QStringLiteral("no"));
    if (!offered)
        return out;
    j.click(pageButton, QStringLiteral("SpeedButton9"));
    j.settle(300);
    QWidget* page = j.find(QStringLiteral("CategoryPanelGroup9"), statics);
    j.check(page != nullptr, QStringLiteral("the workbench has no frame page"));
    for (const char* panel : {"CategoryPanel18", "CategoryPanel7", "CategoryPanel33"}) {
        QWidget* w = j.find(QLatin1String(panel), page);
        out << QLatin1String(panel) + QStringLiteral(": ") + (w && w->isVisible() ? QStringLiteral("shown") : QStringLiteral("not shown"));
    }
    // The frame parts' buttons, and the parts list with what each of its
    // lines reads.
    QStringList controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if ((dynamic_cast<TSpeedButton*>(w) || w->objectName().startsWith(QLatin1String("Panel"))) && !controls.contains(w->objectName()))
            controls << w->objectName();
    controls.sort();
    for (const QString& name : controls) {
        QWidget* w = j.find(name, page);
        QString line = name + QStringLiteral(": ")
                       + (!w->isVisible() ? QStringLiteral("not shown") : w->isEnabled() ? QStringLiteral("offered") : QStringLiteral("greyed"));
        if (w->isVisible() && !dynamic_cast<TSpeedButton*>(w))
            line += QStringLiteral(" \"%1\"").arg(journey::shown_text(w).trimmed());
        out << line;
    }
    return out;
}

// A new construction between two walls with its right wall at 3000 mm, as
// the status line asks for it; read once the element list has ticked.
QStringList wall_to_wall_frame_page(Journey& j, const QString& what)
{
    j.step(QStringLiteral("File > New, between two walls, the right wall"));
    j.answer_every_message(QMessageBox::No);
    journey::new_of_kind(j, QStringLiteral("SpeedButton34"));
    j.answer_every_message(QMessageBox::NoButton);
    journey::place_right_wall(j, QStringLiteral("3000"));
    // The status line as soon as the wall stands, and once the element
    // list has ticked.
    const QString atOnce = journey::editor_status(j);
    j.check(atOnce != lookup_text(1460), QStringLiteral("the right wall stands, and the status line asks for it: \"%1\"").arg(atOnce));
    Journey::settle_after_calculation();
    j.check_modals();
    const QStringList shown = QStringList{QStringLiteral("status once the wall stands: ") + atOnce} + frame_page(j);
    j.shot(what, j.main_window());
    return shown;
}

// A new portal standing on the floor, as File > New offers it: the
// workbench's level boxes, the portal window before anything is typed, and
// the members its "Übernehmen" writes.
QStringList new_portal(Journey& j, const QString& what)
{
    j.step(QStringLiteral("File > New, a portal on the floor (%1)").arg(what));
    j.answer_every_message(QMessageBox::No);
    journey::new_of_kind(j, QStringLiteral("SpeedButton6"));
    j.answer_every_message(QMessageBox::NoButton);
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
    j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
    QStringList out;
    for (const char* level : {"CheckBoxEB1", "CheckBoxEB2", "CheckBoxEB3"}) {
        auto* box = dynamic_cast<TCheckBox*>(j.find(QLatin1String(level), statics));
        j.check(box != nullptr, QStringLiteral("the workbench has no %1").arg(QLatin1String(level)));
        out << QStringLiteral("%1: %2 %3").arg(QLatin1String(level), box->checked() ? QStringLiteral("ticked") : QStringLiteral("clear"),
                                              box->isEnabled() ? QStringLiteral("offered") : QStringLiteral("greyed"));
    }
    for (const QString& l : face_lines(journey::window_face(portal)))
        out << QStringLiteral("portal window: ") + l;
    j.shot(QStringLiteral("new_portal_") + what, portal);
    j.step(QStringLiteral("Übernehmen (%1)").arg(what));
    journey::take_portal_over(j, portal);
    for (const QString& row : journey::element_rows(j))
        out << QStringLiteral("element: ") + row.section(QLatin1Char('|'), 0, -2);
    j.shot(QStringLiteral("portal_") + what, j.main_window());
    return out;
}

}  // namespace carried_state

using namespace carried_state;

class TestCarriedState : public QObject {
    Q_OBJECT
private slots:
    /// A ceiling rail on three anchors, calculated after another
    /// construction, was rated with that construction's support rows.
    void ceiling_rail_rated_as_in_a_fresh_program()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            for (const char* part : {"build", "fresh", "after"})
                QVERIFY2(inst.run(QStringLiteral("carried_state"), QLatin1String(part)), part);
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("build") && part != QLatin1String("fresh") && part != QLatin1String("after"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("build")) {
                bool first = true;
                for (const Rail& rail : kRails) {
                    j.step(QStringLiteral("a new ceiling construction with anchors"));
                    if (first)
                        journey::choose_kind(j, QStringLiteral("SpeedButton4"));
                    else
                        journey::new_of_kind(j, QStringLiteral("SpeedButton4"));
                    first = false;
                    journey::hang_rail_on_anchors(j, QStringLiteral("2400"), rail.anchors);
                    journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1,5"));
                    journey::place_point_force(j, QStringLiteral("1900"), QStringLiteral("2459"), QStringLiteral("0,8"));
                    j.step(QStringLiteral("File > Save as %1").arg(QLatin1String(rail.file)));
                    const QString file = journey::work_folder() + QLatin1Char('/') + QLatin1String(rail.file);
                    j.answer_file(file);
                    j.choose_menu(file_menu(328));
                    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
                    j.settle(500);
                    j.check_answered();
                    j.check(QFileInfo(file).size() > 0, QStringLiteral("%1 was not written").arg(file));
                }
                return;
            }
            const auto rail_file = [](const Rail& r) { return journey::work_folder() + QLatin1Char('/') + QLatin1String(r.file); };
            if (part == QLatin1String("fresh")) {
                // Each rail in a program of its own would be the measure;
                // the second rail opened after the first is as fresh, since
                // a rail on anchors leaves no support rows.
                QStringList kept;
                for (const Rail& rail : kRails) {
                    open_file(j, rail_file(rail));
                    calculate(j);
                    j.shot(QStringLiteral("fresh_") + QLatin1String(rail.file), j.main_window());
                    const QStringList shown = readouts(j);
                    kept << QString::fromLatin1(rail.file) + QStringLiteral("\t") + shown.join(QLatin1Char('\t'));
                    qInfo("%s in a fresh program:\n  %s", rail.file, qPrintable(shown.join(QStringLiteral("\n  "))));
                }
                // The first rail's PDF.
                open_file(j, rail_file(kRails[0]));
                calculate(j);
                kept << QStringLiteral("pdf\t") + pdf_outcome(j, journey::work_folder() + QStringLiteral("/fresh.pdf"));
                qInfo("the PDF in a fresh program: %s", qPrintable(kept.last()));
                journey::keep_for_next_run(j, QStringLiteral("fresh_rails"), kept);
                return;
            }
            const QStringList kept = journey::kept_from_last_run(j, QStringLiteral("fresh_rails"));
            QStringList wrong;
            for (const char* before : kBefore) {
                open_file(j, sample(before));
                calculate(j);
                for (const Rail& rail : kRails) {
                    open_file(j, rail_file(rail));
                    calculate(j);
                    const QStringList fresh = kept.value(&rail - kRails).split(QLatin1Char('\t')).mid(1);
                    const QStringList diff = differences(fresh, readouts(j));
                    if (!diff.isEmpty()) {
                        j.shot(QStringLiteral("after_%1_%2").arg(QLatin1String(before), QLatin1String(rail.file)), j.main_window());
                        wrong << QStringLiteral("%1 after %2: %3").arg(QLatin1String(rail.file), QLatin1String(before),
                                                                       diff.join(QStringLiteral("; ")));
                    }
                }
            }
            // The PDF of the first rail after them all.
            open_file(j, sample(kBefore[0]));
            calculate(j);
            open_file(j, rail_file(kRails[0]));
            calculate(j);
            const QString pdf = QStringLiteral("pdf\t") + pdf_outcome(j, journey::work_folder() + QStringLiteral("/after.pdf"));
            if (pdf != kept.value(2))
                wrong << QStringLiteral("the PDF after %1: \"%2\" instead of \"%3\"").arg(QLatin1String(kBefore[0]), pdf, kept.value(2));
            j.check(wrong.isEmpty(), QStringLiteral("the rails read otherwise than in a fresh program:\n%1").arg(wrong.join(QLatin1Char('\n'))));
        });
    }

    /// A language switch by the flag and back emptied the deflection's
    /// section ("in section [ - ]"), left the places of the extremes in the
    /// language before and marked the construction changed.
    void language_switch_changes_only_words()
    {
        const QStringList samples = {QStringLiteral("KV_11_Kragarm_unter_Decke.st2"), QStringLiteral("KH_01_Traverse_im_Gang.st2")};
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("words_en"), QStringLiteral("en_GB.UTF-8")));
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("words_switch"), QStringLiteral("de_DE.UTF-8")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("words_en") && part != QLatin1String("words_switch"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("words_en")) {
                QStringList kept;
                for (const QString& s : samples) {
                    open_file(j, sample(qPrintable(s)));
                    calculate(j);
                    const QStringList shown = readouts(j);
                    kept << shown.join(QLatin1Char('\t'));
                    qInfo("%s in English:\n  %s", qPrintable(s), qPrintable(shown.join(QStringLiteral("\n  "))));
                }
                journey::keep_for_next_run(j, QStringLiteral("english"), kept);
                return;
            }
            const QStringList english = journey::kept_from_last_run(j, QStringLiteral("english"));
            QStringList wrong;
            for (qsizetype i = 0; i < samples.size(); ++i) {
                open_file(j, sample(qPrintable(samples[i])));
                calculate(j);
                const QStringList german = readouts(j);
                j.step(QStringLiteral("the flag: English"));
                journey::choose_language(j, QStringLiteral("Image_EN"));
                j.shot(QStringLiteral("english_") + QString::number(i), j.main_window());
                const QStringList switched = readouts(j);
                // Every figure stands as it stood ...
                const QStringList figuresChanged = differences(figures(german), figures(switched));
                if (!figuresChanged.isEmpty())
                    wrong << QStringLiteral("%1 switched to English, its figures: %2").arg(samples[i], figuresChanged.join(QStringLiteral("; ")));
                // ... and the results page, its change mark and its verdict
                // read as an English program's, whose numbers are written
                // as the locale writes them (the German desktop's comma).
                const QStringList diffEn = differences(results_page(english.value(i).split(QLatin1Char('\t')), true),
                                                       results_page(switched, false));
                if (!diffEn.isEmpty())
                    wrong << QStringLiteral("%1 switched to English: %2").arg(samples[i], diffEn.join(QStringLiteral("; ")));
                j.step(QStringLiteral("the flag: German"));
                journey::choose_language(j, QStringLiteral("Image_DE"));
                j.shot(QStringLiteral("german_") + QString::number(i), j.main_window());
                const QStringList diffDe = differences(german, readouts(j));
                if (!diffDe.isEmpty())
                    wrong << QStringLiteral("%1 back in German: %2").arg(samples[i], diffDe.join(QStringLiteral("; ")));
            }
            j.check(wrong.isEmpty(), QStringLiteral("the switch changed more than words:\n%1").arg(wrong.join(QLatin1Char('\n'))));
        });
    }

    /// A construction file the program refuses on its command line (a
    /// binary file named .st2) left a page that no start shows: "Beton
    /// C20/25", the portal tool, "fy zul =" without a value, an empty
    /// structure tree, the wall kinds without the right wall.
    void refused_file_on_the_command_line_leaves_a_fresh_start()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString file = inst.work() + QStringLiteral("/broken.st2");
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray binary;
            for (int i = 0; i < 4096; ++i)
                binary.append(char((i * 37 + 11) % 256));
            f.write(binary);
            f.close();
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("start_plain")));
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("start_refused"), QStringLiteral("de_DE.UTF-8"), file));
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("start_new")));
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("start_english"), QStringLiteral("en_GB.UTF-8")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("start_plain") && part != QLatin1String("start_refused") && part != QLatin1String("start_new")
            && part != QLatin1String("start_english"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_") + part);
        JOURNEY_RUN(j, {
            if (part == QLatin1String("start_english")) {
                // The start's untitled construction is named in the
                // language the program starts in.
                journey::start_program_as_main(j);
                journey::wait_start_strip_gone(j);
                const QString title = j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).trimmed();
                j.check(title == QStringLiteral("Project -untitled-"), QStringLiteral("an English start titles the editor \"%1\"").arg(title));
                return;
            }
            if (part == QLatin1String("start_plain")) {
                journey::start_program_as_main(j);
                journey::keep_for_next_run(j, QStringLiteral("start_faces"), start_faces(j));
                return;
            }
            const QMap<QString, QString> fresh = face_of_lines(journey::kept_from_last_run(j, QStringLiteral("start_faces")));
            // Both start an untitled construction, and the editor's title
            // says so: a start without a file showed an empty title.
            j.check(fresh.value(QStringLiteral("Graph01.Panel34")).startsWith(QStringLiteral("Projekt -unbenannt- @")),
                    QStringLiteral("a start without a file titles the editor \"%1\"").arg(fresh.value(QStringLiteral("Graph01.Panel34"))));
            if (part == QLatin1String("start_new")) {
                // File > New after a calculated sample of each kind (a rail
                // between walls, a cantilever under the ceiling, a fire
                // case): the drawing's scale, its height and the title as
                // at the start.
                journey::start_program_as_main(j);
                QStringList wrong;
                for (const char* button : {"SpeedButton15", "SpeedButton39", "SpeedButton42"}) {
                    journey::open_sample(j, QLatin1String(button));
                    j.settle(1500);
                    calculate(j);
                    j.check_modals();
                    j.step(QStringLiteral("File > New after the sample %1").arg(QLatin1String(button)));
                    j.answer_every_message(QMessageBox::No);
                    j.choose_menu(file_menu(326));
                    j.settle(1500);
                    j.answer_every_message(QMessageBox::NoButton);
                    if (QWidget* kinds = j.find(QStringLiteral("vorauswahl")); kinds && kinds->isVisible()) {
                        kinds->close();   // its close box
                        j.settle(300);
                    }
                    for (const QString& d : journey::face_differences(fresh, face_of_lines(start_faces(j))))
                        wrong << QLatin1String(button) + QStringLiteral(": ") + d;
                }
                j.step(QStringLiteral("a standing portal, calculated"));
                QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
                journey::take_portal_over(j, portal);
                journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
                journey::results_and_auto(j);
                journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
                j.step(QStringLiteral("File > New after the portal"));
                j.answer_every_message(QMessageBox::No);
                j.choose_menu(file_menu(326));
                j.settle(1500);
                j.answer_every_message(QMessageBox::NoButton);
                if (QWidget* kinds = j.find(QStringLiteral("vorauswahl")); kinds && kinds->isVisible()) {
                    kinds->close();
                    j.settle(300);
                }
                for (const QString& d : journey::face_differences(fresh, face_of_lines(start_faces(j))))
                    wrong << QStringLiteral("portal: ") + d;
                j.check(wrong.isEmpty(), QStringLiteral("after File > New the program shows what a fresh start does not:\n%1")
                                             .arg(wrong.join(QLatin1Char('\n'))));
                return;
            }
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            journey::start_program_as_main(j);
            j.wait_for_ticks([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the file"), 60000);
            j.check_answered();
            j.check(said.contains(QStringLiteral("broken.st2")), QStringLiteral("the message \"%1\" does not name the file").arg(said));
            const QStringList left = journey::face_differences(fresh, face_of_lines(start_faces(j)));
            j.check(left.isEmpty(), QStringLiteral("after the refused file the program shows what a start without one does not:\n%1")
                                        .arg(left.join(QLatin1Char('\n'))));
        });
    }
    /// "Lagerreaktionskraft prüfen" stayed shown and as the last construction
    /// left it after a file was opened (File > New hid it): the opened
    /// construction's runs read whether it was pressed, and a fresh program
    /// starts with it pressed and hidden.
    void opened_file_starts_the_bearing_check_as_a_fresh_program()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("bearing_fresh")));
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("bearing_after")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("bearing_fresh") && part != QLatin1String("bearing_after"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            QWidget* main = j.main_window();
            // The main window's rows: the tool row holds the option.
            const auto tool_rows = [&] { return journey::window_face(main, {QStringLiteral("ZelPlan")}); };
            const QString file = sample("KH_02_Rohrtrasse.st2");
            if (part == QLatin1String("bearing_fresh")) {
                open_file(j, file);
                const QStringList opened = face_lines(tool_rows());
                calculate(j);
                journey::keep_for_next_run(j, QStringLiteral("bearing_opened"), opened);
                journey::keep_for_next_run(j, QStringLiteral("bearing_calculated"), face_lines(tool_rows()));
                return;
            }
            open_file(j, sample("KH_07_Wandmontage_SMD.st2"));
            calculate(j);
            j.step(QStringLiteral("release \"Lagerreaktionskraft prüfen\""));
            auto* option = dynamic_cast<TSpeedButton*>(j.usable(QStringLiteral("SpeedButton58"), main));
            j.check(option && option->down(), QStringLiteral("the calculated sample shows the option released"));
            j.click(option, QStringLiteral("SpeedButton58"));
            j.check(!option->down(), QStringLiteral("the option stays pressed"));
            open_file(j, file);
            QStringList wrong = journey::face_differences(face_of_lines(journey::kept_from_last_run(j, QStringLiteral("bearing_opened"))),
                                                          tool_rows());
            calculate(j);
            wrong << journey::face_differences(face_of_lines(journey::kept_from_last_run(j, QStringLiteral("bearing_calculated"))),
                                               tool_rows());
            j.check(wrong.isEmpty(), QStringLiteral("the opened file's tool row is not a fresh program's:\n%1").arg(wrong.join(QLatin1Char('\n'))));
        });
    }

    /// After a floor-standing portal, a new construction between two walls
    /// with its right wall offered none of the frame system's parts (every
    /// button greyed), still showed the portal's parts list and asked for
    /// the right wall that stood; a fresh program offers the parts and
    /// tells the loads.
    void portal_leaves_no_frame_page_behind()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("frame_fresh")));
            QStringList failed;
            for (const char* part : {"frame_after_portal", "frame_after_portals"})
                if (!inst.run(QStringLiteral("carried_state"), QLatin1String(part)))
                    failed << QLatin1String(part);
            QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("frame_fresh") && part != QLatin1String("frame_after_portal")
            && part != QLatin1String("frame_after_portals"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("frame_fresh")) {
                const QStringList fresh = wall_to_wall_frame_page(j, QStringLiteral("fresh"));
                qInfo("in a fresh program:\n  %s", qPrintable(fresh.join(QStringLiteral("\n  "))));
                journey::keep_for_next_run(j, QStringLiteral("frame_page"), fresh);
                return;
            }
            // The floor-standing portal, and after it the one from the
            // ceiling, as the portal kinds are tried one after the other.
            const QStringList portals = part == QLatin1String("frame_after_portal") ? QStringList{QStringLiteral("SpeedButton6")}
                                                                                    : QStringList{QStringLiteral("SpeedButton6"), QStringLiteral("SpeedButton7")};
            for (const QString& kind : portals) {
                j.step(QStringLiteral("File > New, the portal %1").arg(kind));
                j.answer_every_message(QMessageBox::No);
                journey::new_of_kind(j, kind);
                j.answer_every_message(QMessageBox::NoButton);
                QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
                j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
                journey::take_portal_over(j, portal);
                // The floor-standing one calculated with a load.
                if (part == QLatin1String("frame_after_portals") && kind == QLatin1String("SpeedButton6")) {
                    journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
                    journey::results_and_auto(j);
                    journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
                }
                j.shot(QStringLiteral("portal_") + kind, j.main_window());
            }
            const QStringList after = wall_to_wall_frame_page(j, QStringLiteral("after_portal"));
            const QStringList diff = differences(journey::kept_from_last_run(j, QStringLiteral("frame_page")), after);
            j.check(diff.isEmpty(), QStringLiteral("after a portal the construction between two walls shows:\n%1")
                                        .arg(diff.join(QLatin1Char('\n'))));
        });
    }

    /// A fire-case file saved without the member its fire case was placed
    /// with (the fire sample with its rail deleted) opened without the fire
    /// case: the painting turns it on only for an element placed in it, so
    /// the fire choice was hidden, "Speichern als PDF" (refused, as the
    /// construction has no member) set the partial factors outside the fire
    /// case and marked the construction changed though nothing was edited,
    /// and a save wrote it without its fire case (30 min, γF 1,00 became
    /// none, γF 1,35).
    void fire_case_file_without_its_member_stays_a_fire_case()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("fire_without_member")));
            return;
        }
        if (journey::part() != QLatin1String("fire_without_member"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_fire_without_member"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString fixture = QDir(qEnvironmentVariable("PONTIX_SOURCE_DIR"))
                                        .filePath(QStringLiteral("tests/data/carried_state/fire_case_without_member.st2"));
            const QString file = journey::work_folder() + QStringLiteral("/fire_case_without_member.st2");
            j.check(QFile::copy(fixture, file), QStringLiteral("cannot copy %1").arg(fixture));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            const auto header = [&j](const QString& path) {
                QFile f(path);
                j.check(f.open(QIODevice::ReadOnly), QStringLiteral("cannot read %1").arg(path));
                return QString::fromUtf8(f.readLine()).trimmed();
            };
            const QString saved = header(file);
            open_file(j, file);
            j.check(journey::editor_status_panel(j, 0)->text().isEmpty(), QStringLiteral("the opened file is marked \"%1\"").arg(journey::editor_status_panel(j, 0)->text()));
            QWidget* duration = j.find(QStringLiteral("SpeedButtonbrand"), j.find(QStringLiteral("Graph01")));
            const QString fireChoice = duration && duration->isVisible() ? journey::shown_text(duration) : QStringLiteral("not shown");
            // Every message the refused report gives is answered "OK".
            j.step(QStringLiteral("Speichern als PDF"));
            QStringList said;
            j.answer_modals_by([&](QWidget* w) {
                if (w->objectName() == QLatin1String("Drucken")) {
                    j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                               QStringLiteral("\"weiter\" in the print dialog"));
                    j.click(QStringLiteral("Button4"), w);
                    return true;
                }
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    said << box->text().simplified();
                    QAbstractButton* b = box->button(QMessageBox::Ok);
                    journey::mouse_click(b ? b : box->buttons().value(0), Qt::LeftButton);
                    return true;
                }
                return false;
            });
            j.choose_menu(file_menu(236));
            // The refusal ends "-PDF-Erzeugung abgebrochen-" whatever stopped it.
            const QString required = QStringLiteral("-PDF-Erzeugung abgebrochen-");
            j.wait_for([&] { return QApplication::activeModalWidget() == nullptr && said.join(QLatin1Char('|')).contains(required); },
                       QStringLiteral("the refusal of the PDF"));
            j.answer_modals_by({});
            j.settle(500);
            j.check(journey::editor_status_panel(j, 0)->text().isEmpty(),
                    QStringLiteral("after the refused PDF the construction is marked \"%1\", though nothing was edited").arg(journey::editor_status_panel(j, 0)->text()));
            j.step(QStringLiteral("File > Save as"));
            const QString again = journey::work_folder() + QStringLiteral("/saved_again.st2");
            j.answer_file(again);
            j.choose_menu(file_menu(329));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(500);
            j.check_answered();
            j.check(header(again) == saved, QStringLiteral("saved again, the header reads \"%1\", not \"%2\" (fire case %3)")
                                               .arg(header(again), saved, fireChoice));
            j.check(fireChoice.endsWith(QStringLiteral("30")), QStringLiteral("the editor's fire duration reads \"%1\" for the file's 30 min").arg(fireChoice));
        });
    }

    /// A portal started after File > New began with what the portal before
    /// it left: its levels 2 and 3 ticked, its span and post height; a fresh
    /// program starts every portal with level 1 only and the window's own
    /// values.
    void new_portal_starts_as_in_a_fresh_program()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("portal_fresh")));
            QStringList failed;
            for (const char* part : {"portal_after_built", "portal_after_opened"})
                if (!inst.run(QStringLiteral("carried_state"), QLatin1String(part)))
                    failed << QLatin1String(part);
            QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("portal_fresh") && part != QLatin1String("portal_after_built")
            && part != QLatin1String("portal_after_opened"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("portal_fresh")) {
                const QStringList fresh = new_portal(j, QStringLiteral("fresh"));
                qInfo("in a fresh program:\n  %s", qPrintable(fresh.join(QStringLiteral("\n  "))));
                journey::keep_for_next_run(j, QStringLiteral("new_portal"), fresh);
                return;
            }
            if (part == QLatin1String("portal_after_built")) {
                j.step(QStringLiteral("File > New, a portal on the floor with three levels, 2000 mm wide, posts of 2400 mm"));
                j.answer_every_message(QMessageBox::No);
                journey::new_of_kind(j, QStringLiteral("SpeedButton6"));
                j.answer_every_message(QMessageBox::NoButton);
                QWidget* statics = j.find(QStringLiteral("Statik1"));
                QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
                j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
                for (const char* level : {"CategoryPanel20", "CategoryPanel21"}) {
                    journey::wait_offered(j, QLatin1String(level), statics);
                    QWidget* group = j.usable(QLatin1String(level), statics);
                    j.click_point(group, QPoint(group->width() / 2, 12));
                    j.settle(200);
                    j.click(QLatin1String(level) == QLatin1String("CategoryPanel20") ? QStringLiteral("CheckBoxEB2") : QStringLiteral("CheckBoxEB3"),
                            statics);
                    j.settle(300);
                }
                j.type(QStringLiteral("Edit5"), QStringLiteral("2000"), Qt::Key_Tab, portal);
                j.type(QStringLiteral("Edit4"), QStringLiteral("2400"), Qt::Key_Tab, portal);
                j.check_modals();
                journey::take_portal_over(j, portal);
                const QStringList members = journey::element_rows(j);
                j.check(members.filter(QStringLiteral("TP_E3")).size() == 1,
                        QStringLiteral("the portal has no level 3:\n  %1").arg(members.join(QStringLiteral("\n  "))));
            } else {
                const QString file = journey::work_folder() + QStringLiteral("/portal_three_levels.stk");
                QFile::remove(file);
                j.check(QFile::copy(QDir(qEnvironmentVariable("PONTIX_SOURCE_DIR")).filePath(QStringLiteral("tests/data/same_answer/portal_three_levels.stk")), file),
                        QStringLiteral("the saved portal could not be copied"));
                open_file(j, file);
                j.check(journey::element_rows(j).filter(QStringLiteral("TP_E3")).size() == 1,
                        QStringLiteral("the opened portal has no level 3"));
            }
            const QStringList after = new_portal(j, part);
            const QStringList diff = differences(journey::kept_from_last_run(j, QStringLiteral("new_portal")), after);
            j.check(diff.isEmpty(), QStringLiteral("after a portal with three levels a new portal shows:\n%1").arg(diff.join(QLatin1Char('\n'))));
        });
    }

    /// After a fire case left with one support (its PDF refused: "Berechnung
    /// mit 1 Lager nicht möglich"), a ceiling rail on anchors opened next
    /// printed "Achtung Konstruktion fehlerhaft" twice on its report's page
    /// of faults and warnings: its run ends before the fire check that
    /// would have cleared the flag the fire case left.
    void fault_page_after_a_fire_case_with_one_support()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("fault_page")));
            return;
        }
        if (journey::part() != QLatin1String("fault_page"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_fault_page"));
        JOURNEY_RUN(j, {
            oracle::Answers a;
            j.answer_modals_by([&j, &a](QWidget* w) { return oracle::answer(j, a, w); });
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            oracle::open_reference(j, a, *oracle::reference(QStringLiteral("fire_KF21")));
            oracle::calculate(j);
            j.step(QStringLiteral("delete the loose bearing"));
            QWidget* list = j.find(QStringLiteral("DBTeile"));
            if (!list || !list->isVisible())
                j.click(QStringLiteral("SpeedButton23"), j.main_window());
            journey::delete_listed_row(j, 7, QStringLiteral("LL"), QStringLiteral("loose bearing"));
            j.settle_after_calculation();
            oracle::Reading refused;
            oracle::read_report(j, a, refused, journey::work_folder() + QStringLiteral("/refused.pdf"));
            j.check(a.messages.join(QLatin1Char('|')).contains(lookup_text(409, 0)),
                    QStringLiteral("the fire case with one support was not refused: %1").arg(a.messages.join(QStringLiteral(" / "))));

            const oracle::Reference& ref = *oracle::reference(QStringLiteral("ceiling_overhang"));
            a.yesToSave = false;
            oracle::open_reference(j, a, ref);
            const oracle::Reading r = oracle::take_reading(j, a, ref, journey::work_folder() + QStringLiteral("/overhang.pdf"));
            const QStringList faults = r.lines.filter(QRegularExpression(QStringLiteral("^report page \\d+ line \\d+: %1$")
                                                                             .arg(QRegularExpression::escape(lookup_text(7, 0)))));
            j.check(!r.pdf.isEmpty(), QStringLiteral("the ceiling rail's report was not made"));
            j.check(faults.isEmpty(), QStringLiteral("the ceiling rail's report names a fault:\n%1").arg(faults.join(QLatin1Char('\n'))));
            j.answer_modals_by({});
        });
    }

    /// A portal of one level, calculated, closes the results of levels 2
    /// and 3; a portal of three levels opened next showed its level 3
    /// closed (its figures not shown) where a fresh program shows them.
    void three_levels_shown_after_a_portal_of_one()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("carried_state"), QStringLiteral("levels_shown")));
            return;
        }
        if (journey::part() != QLatin1String("levels_shown"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("carried_levels_shown"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            j.step(QStringLiteral("a standing portal of one level, calculated"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            journey::take_portal_over(j, portal);
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
            j.shot(QStringLiteral("one_level"), j.main_window());

            oracle::Answers a;
            a.yesToSave = false;
            j.answer_modals_by([&j, &a](QWidget* w) { return oracle::answer(j, a, w); });
            const oracle::Reference& ref = *oracle::reference(QStringLiteral("portal_three_levels"));
            oracle::open_reference(j, a, ref);
            const oracle::Reading r = oracle::take_reading(j, a, ref, journey::work_folder() + QStringLiteral("/three_levels.pdf"));
            j.answer_modals_by({});
            // Level 3's figures, as a fresh program shows them.
            QStringList missing;
            for (const char* panel : {"Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390"})
                if (r.lines.filter(QRegularExpression(QStringLiteral("^results Statik1\\.%1: .+$").arg(QLatin1String(panel)))).isEmpty())
                    missing << QLatin1String(panel);
            j.check(missing.isEmpty(), QStringLiteral("the three-level portal shows no figures of level 3 (%1):\n%2")
                                           .arg(missing.join(QStringLiteral(", ")), r.lines.filter(QStringLiteral("results")).join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestCarriedState)
#include "tst_carried_state.moc"
