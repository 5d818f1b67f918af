// The edition follows what is open and the windows follow the edition:
// after the edition is chosen on its page, and after a construction file of
// the other edition is opened, the user sees that edition's samples, tool
// row, element palette, logo, about box and construction kinds, and each
// sample button opens its own file without a word.
#include "Journey.h"

#include "Buttons.h"
#include "TextLookup.h"

#include <QImage>

#include <algorithm>

// Named, not anonymous: the journeys build as one unit.
namespace editions_journey {

using journey::Journey;

// What the user sees of each edition.
struct Edition {
    const char* name;
    QStringList samples;     // the captions of the samples page, from the left
    QStringList components;  // the palette's component rows, from the top
    QStringList loads;       // the palette's load rows
    QString title;           // the about box's product name
};

const Edition kStandard{
    "standard",
    {"KH01", "KH02", "KH03", "KH04", "KH05", "KH06", "KH07", "KH08", "KH09", "KV11", "KV12", "KV13", "KF21", "KF22",
     "KF23", "KF24", "FP31", "FP32", "FP33", "FP34"},
    {"SpeedButton10", "SpeedButton4", "SpeedButton5", "SpeedButton52", "SpeedButton16", "SpeedButton55",
     "SpeedButton3", "SpeedButton9", "SpeedButton56", "SpeedButton14", "SpeedButton15"},
    {"Einzelkraft_sekrecht", "Kraft_x", "Moment_M", "SpeedButton7", "Rohre_R", "Belastung_q"},
    QStringLiteral("Pontix")};
const Edition kCustomer{
    "customer",
    {"KH01", "KH02", "KH03", "KH04", "KH05", "KH06", "KH07", "KH08", "KH09", "FP31", "FP32"},
    {"SpeedButton10", "SpeedButton5", "SpeedButton52", "SpeedButton9", "SpeedButton14", "SpeedButton15"},
    {"Einzelkraft_sekrecht", "SpeedButton7", "Rohre_R", "Belastung_q"},
    QStringLiteral("Ovrik")};

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}

// The widgets of `kind` shown on the screen below `within`, from the left
// (or from the top).
template <class T>
std::vector<T*> shown_below(QWidget* within, bool byTop)
{
    std::vector<T*> shown;
    for (T* w : within->findChildren<T*>())
        if (w->isVisible())
            shown.push_back(w);
    std::sort(shown.begin(), shown.end(), [byTop](T* a, T* b) { return byTop ? a->y() < b->y() : a->x() < b->x(); });
    return shown;
}

// Which edition's logo a picture shows: the standard edition's is blue, the
// customer edition's brown.
QString logo_of(QWidget* picture)
{
    const QImage shown = picture->grab().toImage();
    int blue = 0, brown = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            blue += std::abs(c.red() - 0) < 30 && std::abs(c.green() - 90) < 30 && std::abs(c.blue() - 160) < 30;
            brown += std::abs(c.red() - 160) < 30 && std::abs(c.green() - 90) < 30 && std::abs(c.blue() - 0) < 30;
        }
    if (blue > 100 && brown == 0)
        return QStringLiteral("Pontix");
    if (brown > 100 && blue == 0)
        return QStringLiteral("Ovrik");
    return QStringLiteral("no edition's logo (%1 blue, %2 brown pixels)").arg(blue).arg(brown);
}

// Everything the user sees of the edition, checked against `e`; `label`
// names the pictures of this state.
void check_edition(Journey& j, const Edition& e, const QString& label, bool emptyDrawing)
{
    QWidget* main = j.main_window();
    const bool standard = &e == &kStandard;

    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton14")), main);
    QStringList samples;
    for (TSpeedButton* b : shown_below<TSpeedButton>(j.find(QStringLiteral("TabSheet6"), main), false))
        samples << journey::shown_text(b);
    j.shot(QStringLiteral("%1_samples").arg(label), main);
    j.check(samples == e.samples, QStringLiteral("the samples page shows %1").arg(samples.join(QLatin1Char(' '))));

    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
    j.check(logo_of(j.find(QStringLiteral("Image4"), main)) == e.title,
            QStringLiteral("the main window shows %1").arg(logo_of(j.find(QStringLiteral("Image4"), main))));
    // The beams, beam systems and frame system are the standard edition's.
    for (const char* tool : {"SpeedButton2", "SpeedButton52", "SpeedButton53", "SpeedButton9"}) {
        QWidget* b = j.find(QLatin1String(tool), main);
        j.check(b && b->isVisible() == standard && (!standard || b->isEnabled()),
                QStringLiteral("the tool %1 is %2").arg(QLatin1String(tool), b && b->isVisible() ? "shown" : "hidden"));
    }

    QWidget* statics = j.find(QStringLiteral("Statik1"));
    const auto rows = [&](const char* page, const char* category) {
        j.click(QLatin1String(page), main);
        j.settle(300);
        QStringList names;
        QWidget* c = j.find(QLatin1String(category), statics);
        if (c && c->isVisible())
            for (TSpeedButton* b : shown_below<TSpeedButton>(c, true))
                if (!b->objectName().isEmpty())
                    names << b->objectName();
        return names;
    };
    const QStringList components = rows("SpeedButton19", "CategoryPanel14");
    j.shot(QStringLiteral("%1_components").arg(label), main);
    j.check(components == e.components, QStringLiteral("the components read %1").arg(components.join(QLatin1Char(' '))));
    const QStringList loads = rows("SpeedButton20", "CategoryPanel15");
    j.check(loads == e.loads, QStringLiteral("the loads read %1").arg(loads.join(QLatin1Char(' '))));
    j.click(QStringLiteral("SpeedButton21"), main);
    j.settle(300);
    QWidget* fixed = j.find(QStringLiteral("CategoryPanel11"), statics);
    j.check(fixed && fixed->isVisible() == standard, QStringLiteral("the fixed ends are %1").arg(fixed && fixed->isVisible() ? "shown" : "hidden"));

    // The about box.
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton17")), main);
    QString title, logo;
    j.answer_window(QStringLiteral("InfoBox"), [&](QWidget* box) {
        j.settle(200);
        title = journey::shown_text(j.find(QStringLiteral("Label8"), box));
        logo = logo_of(j.find(QStringLiteral("Image2"), box));
        j.shot(QStringLiteral("%1_about").arg(label), box);
        j.click(QStringLiteral("Button1"), box);
    });
    j.click(QStringLiteral("SpeedButton17"), main);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the about box"));
    j.settle(300);
    j.check_answered();
    // The start names the year of the program too ("Pontix 2022").
    j.check(title.startsWith(e.title) && logo == e.title, QStringLiteral("the about box names \"%1\" and shows %2").arg(title, logo));

    // The construction kinds, offered on an empty drawing.
    if (!emptyDrawing)
        return;
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton26")), main);
    j.click(QStringLiteral("SpeedButton26"), main);
    j.settle(300);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    j.check(kinds && kinds->isVisible(), QStringLiteral("the choice of construction kinds did not open"));
    j.shot(QStringLiteral("%1_kinds").arg(label), kinds);
    for (const char* kind : {"SpeedButton3", "SpeedButton37", "SpeedButton36", "SpeedButton38", "Panel3"}) {
        QWidget* w = j.find(QLatin1String(kind), kinds);
        j.check(w && w->isVisible() == standard, QStringLiteral("the kind %1 is %2").arg(QLatin1String(kind), w && w->isVisible() ? "shown" : "hidden"));
    }
    QWidget* customerCeiling = j.find(QStringLiteral("SpeedButton4C_DE"), kinds);
    j.check(customerCeiling && customerCeiling->isVisible() == !standard, QStringLiteral("the customer's ceiling kind"));
    kinds->close();
    j.settle(300);
}

void choose_edition(Journey& j, const char* button)
{
    QWidget* main = j.main_window();
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SB_4C")), main);
    j.shot(QStringLiteral("edition_page"), main);
    j.click(QLatin1String(button), main);
    j.settle(800);
    j.check_modals();
}

void open_file(Journey& j, const QString& file)
{
    j.answer_file(file);
    j.choose_menu({menu_word(55), menu_word(327)});
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
    j.settle(1500);
    j.check_answered();
}

// Opens a sample by its button; it must open its own file without a word.
void open_sample(Journey& j, const char* button, const QString& file)
{
    QWidget* main = j.main_window();
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton14")), main);
    const QStringList before = j.messages();
    j.click(QLatin1String(button), main);
    j.settle(1500);
    j.check_modals();
    j.check(j.messages() == before, QStringLiteral("the sample button said \"%1\"").arg(j.messages().value(before.size())));
    const QString opened = journey::shown_text(j.find(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))));
    j.check(opened.endsWith(QLatin1Char('/') + file), QStringLiteral("the sample button opened \"%1\"").arg(opened));
}

}  // namespace editions_journey

namespace ej = editions_journey;

class TestEditions : public QObject {
    Q_OBJECT
private slots:
    /// Opening a customer-edition sample by File > Öffnen switched the edition
    /// while the samples page kept the standard buttons: "KH01" then opened
    /// the customer's sample 01 and KV11 answered that a file of no name could
    /// not be read. Each way of switching now shows the edition's samples,
    /// tools, palette, logo and kinds, and every sample button shown opens
    /// its own file.
    void edition_follows_what_is_open()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("editions"), QStringLiteral("all"), QStringLiteral("de_DE.UTF-8")));
            return;
        }
        journey::Journey j(QStringLiteral("editions"));
        const QString samples = qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/");
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("the program starts in the standard edition"));
            ej::check_edition(j, ej::kStandard, QStringLiteral("start"), true);

            j.step(QStringLiteral("the customer edition chosen"));
            ej::choose_edition(j, "SB_4C");
            ej::check_edition(j, ej::kCustomer, QStringLiteral("customer_chosen"), true);

            j.step(QStringLiteral("the standard edition chosen"));
            ej::choose_edition(j, "SB_4S");
            ej::check_edition(j, ej::kStandard, QStringLiteral("standard_chosen"), true);

            j.step(QStringLiteral("a customer sample opened by File > Öffnen"));
            ej::open_file(j, samples + QStringLiteral("G2BSP_Ovrik_03_AK_mit_ZugStrebe.stk"));
            ej::check_edition(j, ej::kCustomer, QStringLiteral("customer_file"), false);
            j.step(QStringLiteral("KH01 opens the customer's sample 01"));
            ej::open_sample(j, "SpeedButton14", QStringLiteral("G2BSP_Ovrik_01_AK.stk"));

            j.step(QStringLiteral("a standard sample opened by File > Öffnen"));
            ej::open_file(j, samples + QStringLiteral("KH_02_Rohrtrasse.st2"));
            ej::check_edition(j, ej::kStandard, QStringLiteral("standard_file"), false);
            j.step(QStringLiteral("KV11 and KV12 open their samples"));
            ej::open_sample(j, "SpeedButton39", QStringLiteral("KV_11_Kragarm_unter_Decke.st2"));
            ej::open_sample(j, "SpeedButton40", QStringLiteral("KV_12_Bodenstuetze_mit_Auslegern.st2"));
        });
    }
};

PONTIX_TEST_MAIN(TestEditions)
#include "tst_editions.moc"
