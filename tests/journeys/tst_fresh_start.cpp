// File > New after a sample, as a user meets it: what the statics module
// shows then is what it shows when started fresh, read control by control
// from the screen, after a customer-edition sample (opened through File >
// Open) and after a standard sample (its button). The customer sample left
// the program in its edition: the design pre-selection came up clipped
// without its fire-case row, and a portal built then could neither be saved
// nor printed. After the fire sample KF21 New kept its partial factors
// (1,0 and 1,00 in place of 1,1 and 1,35); after a customer-edition file
// without elements it kept "100" and "120" greyed and the wall kind's
// upright canvas. Also: the question before opening another file is titled as
// what it is, and in the fire case the status line says where the rail is.
#include "JourneyBuild.h"
#include "JourneyFace.h"

#include "Buttons.h"
#include "TextLookup.h"
#include "cut_texts.h"

#include <QToolTip>

// Named, not anonymous: the journeys build as one unit.
namespace fresh_start {

using journey::Journey;

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}
QStringList file_menu(int item)
{
    return {menu_word(55), menu_word(item)};
}

// The design pre-selection, opened by its button on the tool row.
QWidget* open_preselection(Journey& j)
{
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (!kinds || !kinds->isVisible()) {
        j.click(QStringLiteral("SpeedButton26"), j.main_window());
        j.settle(300);
        kinds = j.find(QStringLiteral("vorauswahl"));
    }
    j.check(kinds && kinds->isVisible(), QStringLiteral("the design pre-selection did not open"));
    return kinds;
}

// Whole: every shown control of the window lies inside it, and no text is cut.
void check_whole(Journey& j, QWidget* window, const QString& when)
{
    QStringList outside;
    const QRect inside(QPoint(0, 0), window->size());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || !dynamic_cast<TControl*>(w))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!inside.contains(r))
            outside << QStringLiteral("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    j.check(outside.isEmpty(), QStringLiteral("%1 the pre-selection (%2x%3) cuts off %4")
                                   .arg(when).arg(window->width()).arg(window->height()).arg(outside.join(QStringLiteral(", "))));
    const QStringList cut = pontix_test::describe_cut_texts(pontix_test::cut_texts(window));
    j.check(cut.isEmpty(), QStringLiteral("%1 the pre-selection cuts %2").arg(when, cut.join(QStringLiteral("; "))));
}

void close_if_shown(Journey& j, const QString& name)
{
    QWidget* w = j.find(name);
    if (w && w->isVisible()) {
        w->close();   // its close box
        j.settle(300);
    }
}

void page(Journey& j, const char* control)
{
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QString::fromLatin1(control)), j.main_window());
    j.settle(200);
}

// File > New, a construction that is not kept.
void file_new(Journey& j)
{
    j.answer_every_message(QMessageBox::No);
    j.choose_menu(file_menu(326));
    j.settle(800);
    j.answer_every_message(QMessageBox::NoButton);
}

QString program_folder()
{
    return qEnvironmentVariable("PONTIX_JOURNEY_FOLDER");
}

// The standard sample KH09 by its button; returns its load sum as the
// status line shows it.
QString sample_by_button(Journey& j)
{
    page(j, "SpeedButton38");
    j.click(QStringLiteral("SpeedButton38"), j.main_window());
    j.settle(1500);
    page(j, "Panel4");
    j.wait_for([&] { return journey::editor_status(j).startsWith(lookup_text(392)) && !journey::editor_status(j).endsWith(QStringLiteral("Fy=0,00 kN")); },
               QStringLiteral("the sample's load sum in the status line"), 8000);
    return journey::editor_status(j);
}

// Fire case on in the pre-selection, then the wall-to-wall kind: the
// statics module's face as it is then. The left wall is refused in the
// fire case, shown greyed, and its tip says why.
QMap<QString, QString> fire_kind_face(Journey& j, QWidget* kinds, const QString& when)
{
    j.click(QStringLiteral("SpeedButton_brand"), kinds);
    j.settle(300);
    QWidget* wall = j.find(QStringLiteral("SpeedButton35"), kinds);
    j.check(wall && wall->isVisible() && !wall->isEnabled(), QStringLiteral("%1 the left wall is not shown greyed").arg(when));
    // Greyed as the user sees it: its sketch without colour, beside the
    // wall-to-wall kind that can be chosen (the refused kind looked alike).
    const auto coloured = [&](const char* name) {
        const QImage shown = j.find(QLatin1String(name), kinds)->grab().toImage();
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                n += shown.pixelColor(x, y).hsvSaturation() > 60;
        return n;
    };
    j.check(coloured("SpeedButton35") == 0 && coloured("SpeedButton34") > 0,
            QStringLiteral("%1 the refused left wall shows %2 coloured points, the wall-to-wall kind %3")
                .arg(when).arg(coloured("SpeedButton35")).arg(coloured("SpeedButton34")));
    const QString tip = journey::tip_over(j, kinds, QStringLiteral("SpeedButton35"));
    j.check(tip == lookup_text(839) + QLatin1Char('\n') + lookup_text(1892),
            QStringLiteral("%1 the greyed left wall's tip reads \"%2\"").arg(when, tip));
    j.shot(QStringLiteral("kinds_fire_tip"), kinds);
    j.click(QStringLiteral("SpeedButton2"), kinds);
    j.settle(1500);
    j.check_modals();
    return journey::window_face(j.main_window());
}

}  // namespace fresh_start

using namespace fresh_start;

class TestFreshStart : public QObject {
    Q_OBJECT
private slots:
    void new_is_a_fresh_start_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("language");
        QTest::newRow("customer sample, German") << QStringLiteral("customer_de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("customer sample, English") << QStringLiteral("customer_en") << QStringLiteral("en_GB.UTF-8");
        QTest::newRow("standard sample, German") << QStringLiteral("standard_de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("sample with warnings, German") << QStringLiteral("warned_de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("portal, English") << QStringLiteral("portal_en") << QStringLiteral("en_GB.UTF-8");
        QTest::newRow("portal, New while its results fill in, German") << QStringLiteral("portal_at_once_de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("fire sample, German") << QStringLiteral("fire_sample_de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("empty customer file, German") << QStringLiteral("empty_c3_de") << QStringLiteral("de_DE.UTF-8");
    }
    /// After the customer-edition sample, File > New brought a clipped
    /// pre-selection (435 x 220, no fire-case row) until a restart. After
    /// File > New every window of the statics module and the pre-selection
    /// show what they show on a fresh start, control by control.
    void new_is_a_fresh_start()
    {
        QFETCH(QString, part);
        QFETCH(QString, language);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.settle(1000);
            // What New shows after a fresh start is the measure: what New
            // must not show is what an earlier construction left behind.
            j.step(QStringLiteral("a fresh start, File > New"));
            file_new(j);
            close_if_shown(j, QStringLiteral("vorauswahl"));
            journey::wait_start_strip_gone(j);
            j.shot(QStringLiteral("fresh"), main);
            const QMap<QString, QString> fresh = journey::window_face(main);
            QWidget* kinds = open_preselection(j);
            j.shot(QStringLiteral("kinds_fresh"), kinds);
            check_whole(j, kinds, QStringLiteral("on a fresh start"));
            const QMap<QString, QString> freshKinds = journey::window_face(kinds);
            close_if_shown(j, QStringLiteral("vorauswahl"));
            // The fire-case kind on a fresh start, the measure for the same
            // choice after New (a portal left its section, its tools and
            // "FWD_90").
            const bool fireKind = part.startsWith(QLatin1String("portal"));
            QMap<QString, QString> freshFire;
            if (fireKind) {
                j.step(QStringLiteral("a fresh start: the fire case, wall to wall"));
                freshFire = fire_kind_face(j, open_preselection(j), QStringLiteral("on a fresh start"));
                j.shot(QStringLiteral("fresh_fire"), main);
                file_new(j);
                close_if_shown(j, QStringLiteral("vorauswahl"));
            }

            if (part.startsWith(QLatin1String("customer"))) {
                j.step(QStringLiteral("File > Open the customer-edition sample"));
                j.answer_file(fresh_start::program_folder() + QStringLiteral("/Samples/G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"));
                j.choose_menu(file_menu(327));
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
                j.settle(1500);
            } else if (part.startsWith(QLatin1String("portal"))) {
                // A standing portal, calculated: its section, its tools and
                // its fire class are the portal's own.
                j.step(QStringLiteral("a standing portal, calculated"));
                QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
                journey::take_portal_over(j, portal);
                journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
                if (part.startsWith(QLatin1String("portal_at_once"))) {
                    // File > New while the results page still fills itself
                    // (its bar runs for some seconds after the calculation).
                    j.click(QStringLiteral("SpeedButton25"), main);
                    QWidget* bar = j.find(QStringLiteral("ProgressBar2"), j.find(QStringLiteral("Statik1")));
                    j.wait_for_ticks([&] { return bar && bar->isVisible(); }, QStringLiteral("the portal's results sequence"));
                    j.check_modals();
                } else {
                    journey::results_and_auto(j);
                    journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
                }
                // The beam-bracket buttons of the tool row name their own
                // systems in the user's language (both read "Trägerkonsole").
                for (const char* size : {"100", "120"}) {
                    QString button;
                    for (QWidget* w : main->findChildren<QWidget*>())
                        if (auto* b = dynamic_cast<TSpeedButton*>(w); b && b->isVisible() && b->caption() == QLatin1String(size))
                            button = w->objectName();
                    j.check(!button.isEmpty(), QStringLiteral("no tool button reads \"%1\"").arg(QLatin1String(size)));
                    const QString tip = journey::tip_over(j, main, button);
                    j.check(tip == lookup_text(702) + QStringLiteral(" TKO ") + QLatin1String(size),
                            QStringLiteral("the tip over \"%1\" reads \"%2\"").arg(QLatin1String(size), tip));
                }
            } else if (part.startsWith(QLatin1String("fire_sample"))) {
                // The fire sample KF21, calculated: its fire case sets the
                // partial factors to 1,0 and 1,00.
                j.step(QStringLiteral("the fire sample KF21, calculated"));
                j.answer_file(fresh_start::program_folder() + QStringLiteral("/Samples/KF_21_F30_MS_auf_Fest-_und_Loslager.st2"));
                j.choose_menu(file_menu(327));
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
                j.settle(1500);
                journey::results_and_auto(j);
                j.settle(1000);
            } else if (part.startsWith(QLatin1String("empty_c3"))) {
                // A construction of the customer edition saved without an
                // element: its header, its name and the closing lines.
                j.step(QStringLiteral("File > Open a customer-edition file without elements"));
                const QString file = journey::work_folder() + QStringLiteral("/leer.stk");
                QFile f(file);
                j.check(f.open(QIODevice::WriteOnly), QStringLiteral("cannot write %1").arg(file));
                QByteArray text("\xEF\xBB\xBF;C3;Beispiel 04:04;0;135;0000000000;\r\nWK mit MS\r\n");
                for (int line = 2; line <= 19; ++line)
                    text += "\r\n";
                text += "0\r\n";
                for (int line = 21; line <= 26; ++line)
                    text += "\r\n";
                text += "0\r\n0\r\n0\r\nSTWA;0;0;0;0;\r\nQXR_GRF__A;105;105;;\r\n";
                f.write(text);
                f.close();
                j.answer_file(file);
                j.choose_menu(file_menu(327));
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
                j.settle(1500);
            } else if (part.startsWith(QLatin1String("warned"))) {
                // The pipe rack sags past L/200: its calculation ends on the
                // warnings page with "Warnungen oder Fehler sind vorhanden.".
                j.step(QStringLiteral("the pipe rack KH02, calculated"));
                journey::open_sample(j, QStringLiteral("SpeedButton15"));
                journey::results_and_auto(j);
                j.settle(1000);
            } else {
                j.step(QStringLiteral("the standard sample KH09"));
                page(j, "SpeedButton38");
                j.click(QStringLiteral("SpeedButton38"), main);
                j.settle(1500);
                page(j, "Panel4");
            }
            j.check_modals();
            j.check(part.startsWith(QLatin1String("empty")) || journey::element_rows(j).size() > 2,
                    QStringLiteral("the sample shows no elements"));
            j.shot(QStringLiteral("sample"), main);

            j.step(QStringLiteral("File > New"));
            file_new(j);
            close_if_shown(j, QStringLiteral("vorauswahl"));
            j.shot(QStringLiteral("after_new"), main);
            const QStringList left = journey::face_differences(fresh, journey::window_face(main));
            j.check(left.isEmpty(), QStringLiteral("after File > New the statics module shows what a fresh start does not:\n%1")
                                        .arg(left.join(QLatin1Char('\n'))));
            if (part.startsWith(QLatin1String("portal_at_once"))) {
                // Nor later, when the portal's sequence would have ended.
                j.settle(6000);
                j.shot(QStringLiteral("after_new_later"), main);
                const QStringList later = journey::face_differences(fresh, journey::window_face(main));
                j.check(later.isEmpty(), QStringLiteral("seconds after File > New the statics module shows what a fresh start does not:\n%1")
                                             .arg(later.join(QLatin1Char('\n'))));
            }

            j.step(QStringLiteral("the pre-selection after File > New"));
            kinds = open_preselection(j);
            j.shot(QStringLiteral("kinds_after_new"), kinds);
            check_whole(j, kinds, QStringLiteral("after File > New"));
            const QStringList kindsLeft = journey::face_differences(freshKinds, journey::window_face(kinds));
            j.check(kindsLeft.isEmpty(), QStringLiteral("after File > New the pre-selection shows what a fresh start does not:\n%1")
                                             .arg(kindsLeft.join(QLatin1Char('\n'))));
            // With the fire case too, as on a fresh start.
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.shot(QStringLiteral("kinds_fire_after_new"), kinds);
            check_whole(j, kinds, QStringLiteral("with the fire case"));
            j.check(j.find(QStringLiteral("Label2"), kinds)->isVisible(), QStringLiteral("the fire-case row is not shown"));
            if (fireKind) {
                j.click(QStringLiteral("SpeedButton_brand"), kinds);   // off again, as it came
                j.settle(300);
                j.step(QStringLiteral("after File > New: the fire case, wall to wall"));
                const QMap<QString, QString> fire = fire_kind_face(j, kinds, QStringLiteral("after File > New"));
                j.shot(QStringLiteral("after_new_fire"), main);
                const QStringList fireLeft = journey::face_differences(freshFire, fire);
                j.check(fireLeft.isEmpty(), QStringLiteral("the fire-case kind after File > New shows what it does not on a fresh start:\n%1")
                                                .arg(fireLeft.join(QLatin1Char('\n'))));
            }
            close_if_shown(j, QStringLiteral("vorauswahl"));
        });
    }

    void preselection_whole_in_every_language_data() { journey::every_language_rows(); }
    /// The pre-selection is whole in every interface language, with and
    /// without the fire case: the fire switch stands behind its label
    /// however long the label is.
    void preselection_whole_in_every_language()
    {
        QFETCH(QString, language);
        const QString tag = QStringLiteral("kinds_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), tag, language));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_") + tag);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* kinds = open_preselection(j);
            j.shot(QStringLiteral("kinds"), kinds);
            check_whole(j, kinds, QStringLiteral("without the fire case"));
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.shot(QStringLiteral("kinds_fire"), kinds);
            check_whole(j, kinds, QStringLiteral("with the fire case"));
            QWidget* label = j.find(QStringLiteral("Label2"), kinds);
            QWidget* fire = j.find(QStringLiteral("SpeedButton_brand"), kinds);
            j.check(label->x() + label->width() <= fire->x(),
                    QStringLiteral("the label \"%1\" runs under the fire switch").arg(journey::shown_text(label)));
            close_if_shown(j, QStringLiteral("vorauswahl"));
        });
    }

    /// A two-level portal built after the customer sample and File > New
    /// could not be saved ("Konstruktionsart: Der Vorgang wird abgebrochen"),
    /// nor by the close box's "Ja", and its PDF ended without a word.
    void portal_after_customer_sample_saves_and_prints()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), QStringLiteral("portal")));
            return;
        }
        if (journey::part() != QLatin1String("portal"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("File > Open the customer-edition sample, then File > New"));
            j.answer_file(fresh_start::program_folder() + QStringLiteral("/Samples/G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"));
            j.choose_menu(file_menu(327));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            j.settle(1500);
            file_new(j);

            j.step(QStringLiteral("a standing portal with two levels"));
            QWidget* kinds = open_preselection(j);
            j.click(QStringLiteral("SpeedButton6"), kinds);
            j.settle(1500);
            QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
            j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
            journey::wait_offered(j, QStringLiteral("CategoryPanel20"), statics);
            QWidget* level2 = j.usable(QStringLiteral("CategoryPanel20"), statics);
            j.click_point(level2, QPoint(level2->width() / 2, 12));
            j.click(QStringLiteral("CheckBoxEB2"), statics);
            j.click(QStringLiteral("Button3"), portal);
            j.settle(500);
            j.check_modals();
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
            journey::results_and_auto(j);
            j.wait_for([&] { return !j.find(QStringLiteral("ProgressBar2"), statics)->isVisible(); },
                       QStringLiteral("the portal's results"), 20000);

            j.step(QStringLiteral("File > Save"));
            const qsizetype said = j.messages().size();
            const QString file = journey::work_folder() + QStringLiteral("/portal.stk");
            j.answer_file(file);
            j.choose_menu(file_menu(328));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(500);
            j.check_answered();
            j.check(j.messages().size() == said, QStringLiteral("saving said: %1").arg(j.messages().mid(said).join(QStringLiteral("; "))));
            QFile saved(file);
            j.check(saved.open(QIODevice::ReadOnly), QStringLiteral("no file was written"));
            const QByteArray head = saved.readLine();
            j.check(head.contains(";08;"), QStringLiteral("the file starts \"%1\"").arg(QString::fromUtf8(head.left(30))));

            j.step(QStringLiteral("Save as PDF"));
            const QString pdf = journey::work_folder() + QStringLiteral("/portal.pdf");
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
                j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                           QStringLiteral("\"weiter\" in the print dialog"), 20000);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_file(pdf);
            j.choose_menu(file_menu(236));
            j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"), 40000);
            j.check_answered();
            j.check(journey::pdf_text(pdf).contains(QStringLiteral("WBD T 100")), QStringLiteral("the PDF shows no portal"));

            j.step(QStringLiteral("a change, then the close box: \"Ja\" saves"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("2"));
            QFile was(file);
            j.check(was.open(QIODevice::ReadOnly), QStringLiteral("the file is gone"));
            const QByteArray old = was.readAll();
            was.close();
            j.answer_message(QMessageBox::Yes);
            j.choose_menu(file_menu(333));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the question to save"));
            j.settle(500);
            j.check_answered();
            QFile now(file);
            j.check(now.open(QIODevice::ReadOnly) && now.readAll() != old, QStringLiteral("\"Ja\" did not save the change"));
            Q_UNUSED(main);
        });
    }

    /// After File > New the status line still summed the loads of the
    /// construction before ("Summe aller Kräfte: ... Fy=1,32 kN") until the
    /// element list's next tick, and after File > Open the emptied drawing's
    /// text until then: each shows its own at once.
    void new_and_open_show_their_own_status()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), QStringLiteral("status")));
            return;
        }
        if (journey::part() != QLatin1String("status"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_status"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the sample KH09 sums its loads"));
            const QString sampleSum = sample_by_button(j);
            j.shot(QStringLiteral("sample"), main);

            j.step(QStringLiteral("File > New: the first step, at once"));
            // Read as soon as the command is done: the element list's tick
            // would mend the line two seconds later.
            j.answer_every_message(QMessageBox::No);
            j.choose_menu(file_menu(326));
            const QString afterNew = journey::editor_status(j);
            j.answer_every_message(QMessageBox::NoButton);
            close_if_shown(j, QStringLiteral("vorauswahl"));
            j.shot(QStringLiteral("after_new"), main);
            j.check(afterNew == lookup_text(1202),
                    QStringLiteral("after File > New the status line reads \"%1\" (the sample's was \"%2\")").arg(afterNew, sampleSum));

            j.step(QStringLiteral("File > Open KH09: its own sum, at once"));
            j.answer_file(fresh_start::program_folder() + QStringLiteral("/Samples/KH_09_Baukoerper.st2"));
            j.choose_menu(file_menu(327));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            const QString afterOpen = journey::editor_status(j);
            j.shot(QStringLiteral("after_open"), main);
            j.check(afterOpen == sampleSum,
                    QStringLiteral("after File > Open the status line reads \"%1\", not the file's \"%2\"").arg(afterOpen, sampleSum));
        });
    }

    /// "Designvorauswahl" on a drawing that holds elements (a construction
    /// fetched from the store after File > New) opened the kinds, whose
    /// choice set a wall over the wall drawn ("Wand auf Koordinate bereits
    /// vorhanden") and said nothing of why: the button says it is for a new
    /// construction and how to start one, and leaves the drawing as it is.
    void preselection_on_a_drawing_says_why()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), QStringLiteral("drawn")));
            return;
        }
        if (journey::part() != QLatin1String("drawn"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_drawn"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QStringList toStore = {menu_word(334), lookup_text(1023, 1) + QStringLiteral(" >> ") + lookup_text(1086, 1)};
            const QStringList fromStore = {menu_word(334), lookup_text(1023, 1) + QStringLiteral(" << ") + lookup_text(1086, 1)};
            j.step(QStringLiteral("the sample KH09 into the store, File > New, back from the store"));
            const QString sampleSum = sample_by_button(j);
            j.choose_menu(toStore);
            j.settle(300);
            file_new(j);
            close_if_shown(j, QStringLiteral("vorauswahl"));
            j.choose_menu(fromStore);
            j.settle(500);
            j.check_modals();
            j.wait_for([&] { return journey::editor_status(j) == sampleSum; },
                       QStringLiteral("the stored construction back (the status line reads \"%1\")").arg(journey::editor_status(j)), 8000);
            j.shot(QStringLiteral("from_store"), main);

            j.step(QStringLiteral("\"Designvorauswahl\" on it says why it does not open"));
            QWidget* button = j.find(QStringLiteral("SpeedButton26"), main);
            j.check(button && button->isVisible() && button->isEnabled(), QStringLiteral("the button is not offered"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("SpeedButton26"), main);
            j.settle(500);
            j.check_answered();
            const QString want = lookup_text(1820).arg(lookup_text(62), lookup_text(55) + QStringLiteral(" > ") + lookup_text(326));
            j.check(said == want, QStringLiteral("the message reads \"%1\"").arg(said));
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(!kinds || !kinds->isVisible(), QStringLiteral("the kinds opened over the drawing"));
            j.check(journey::editor_status(j) == sampleSum, QStringLiteral("the drawing changed: \"%1\"").arg(journey::editor_status(j)));
            j.shot(QStringLiteral("said"), main);

            j.step(QStringLiteral("File > New, as the message says: the kinds open"));
            file_new(j);
            close_if_shown(j, QStringLiteral("vorauswahl"));
            kinds = open_preselection(j);
            j.shot(QStringLiteral("kinds"), kinds);
            close_if_shown(j, QStringLiteral("vorauswahl"));
        });
    }

    /// The question before another file replaced a changed construction was
    /// titled "Statikmodul wird beendet", though the module stays.
    void opening_over_a_change_asks_under_its_own_title()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), QStringLiteral("title")));
            return;
        }
        if (journey::part() != QLatin1String("title"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_title"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a sample, changed"));
            page(j, "SpeedButton14");
            j.click(QStringLiteral("SpeedButton14"), main);
            j.settle(1500);
            page(j, "Panel4");
            journey::place_point_force(j, QStringLiteral("500"), QStringLiteral("2000"), QStringLiteral("0,2"));
            j.step(QStringLiteral("another sample over it"));
            QString title, text;
            j.answer_modals_by([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->button(QMessageBox::Cancel))
                    return false;
                title = box->windowTitle();
                text = box->text();
                j.shot(QStringLiteral("question"), box);
                journey::mouse_click(box->button(QMessageBox::Cancel), Qt::LeftButton);
                return true;
            });
            page(j, "SpeedButton15");
            j.click(QStringLiteral("SpeedButton15"), main);
            j.wait_for([&] { return !title.isEmpty(); }, QStringLiteral("the question to save"));
            j.answer_modals_by({});
            j.check(text == lookup_text(295), QStringLiteral("the question reads \"%1\"").arg(text));
            j.check(title == lookup_text(327), QStringLiteral("the question is titled \"%1\"").arg(title));
            j.check(title != lookup_text(404), QStringLiteral("the question says the module ends"));
        });
    }

    /// In the fire case the beam page's rails are greyed and no word said
    /// where a rail comes from, though the fire samples are rails. Following
    /// the status line places the rail 41/41/2,5 of KF21.
    void fire_case_rail_by_the_status_line()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fresh_start"), QStringLiteral("fire")));
            return;
        }
        if (journey::part() != QLatin1String("fire"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_fire"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("the fire case, between two walls"));
            QWidget* kinds = open_preselection(j);
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.click(QStringLiteral("SpeedButton34"), kinds);
            j.wait_for([&] { return journey::editor_status(j) == lookup_text(1460); },
                       QStringLiteral("the next step in the status line"), 8000);
            journey::place_right_wall(j, QStringLiteral("3000"));

            j.step(QStringLiteral("the status line names the rail's place"));
            const QString components = lookup_text(230), rail = lookup_text(185);
            j.wait_for([&] { return journey::editor_status(j).contains(components + QStringLiteral(" > ") + rail); },
                       QStringLiteral("the rail's place in the status line (it reads \"%1\")").arg(journey::editor_status(j)), 8000);
            j.shot(QStringLiteral("status"), main);
            // The beam page's rails are greyed in the fire case.
            j.click(QStringLiteral("SpeedButton2"), main);
            j.settle(300);
            QWidget* beams = j.find(QStringLiteral("SpeedButton46"), statics);
            j.check(beams && beams->isVisible() && !beams->isEnabled(), QStringLiteral("the beam page offers its rails"));

            j.step(QStringLiteral("the rail 41/41/2,5 where the status line says"));
            QWidget* componentsButton = nullptr;
            for (const char* name : {"SpeedButton19"}) {
                QWidget* b = j.find(QString::fromLatin1(name), main);
                if (b && b->toolTip() == components)
                    componentsButton = b;
            }
            j.check(componentsButton != nullptr, QStringLiteral("no button of the tool row is \"%1\"").arg(components));
            j.click(componentsButton, components);
            journey::wait_offered(j, QStringLiteral("SpeedButton52"), statics);
            j.check(j.read(QStringLiteral("SpeedButton52"), statics).trimmed() == rail,
                    QStringLiteral("the components' button reads \"%1\"").arg(j.read(QStringLiteral("SpeedButton52"), statics)));
            j.click(QStringLiteral("SpeedButton52"), statics);
            QWidget* form = j.find(QStringLiteral("Datenmodul_NC"));
            j.check(form && form->isVisible(), QStringLiteral("the rail form did not open"));
            journey::pick_grid_row(j, QStringLiteral("DBGrid1"), form, QStringLiteral("41/41/2,5"));
            journey::click_drawing(j, 0.5);
            j.shot(QStringLiteral("rail"), main);
            bool placed = false;
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            for (const QString& r : journey::element_rows(j))
                placed = placed || r.section(QLatin1Char('|'), 7, 7) == QLatin1String("NC7");
            j.check(placed, QStringLiteral("no rail was placed: %1").arg(journey::element_rows(j).join(QStringLiteral("; "))));
            j.wait_for([&] { return !journey::editor_status(j).contains(rail); },
                       QStringLiteral("the status line to leave the rail's step"), 8000);
        });
    }
};

PONTIX_TEST_MAIN(TestFreshStart)
#include "tst_fresh_start.moc"
