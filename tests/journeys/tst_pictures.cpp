// Pictures a choice needs, as the user sees them: the bearing's orientation
// list shows the bearing under or above the member (not the item texts),
// in the opened list and in the closed box; the firm beam's orientation
// button and its picture show the orientation and follow each click; and
// every window the workbench's palettes open carries the glyphs and
// pictures its controls are given, none left blank.
#include "Journey.h"
#include "JourneyBuild.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

#include <span>

namespace pictures {

using journey::Journey;

// Whether an image shows nothing: no pixels, or one colour throughout.
bool blank(const QImage& img)
{
    if (img.isNull() || img.width() == 0 || img.height() == 0)
        return true;
    const QImage rgb = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            // Fully transparent pixels show the background, whatever their colour.
            if (p != first && (qAlpha(p) != 0 || qAlpha(first) != 0))
                return false;
        }
    return true;
}

// What a control that should carry a picture shows instead, or an empty
// text when it shows its picture.
QString blank_reason(QWidget* w)
{
    if (!w)
        return QStringLiteral("is missing");
    if (auto* b = dynamic_cast<TSpeedButton*>(w))
        return blank(b->glyph()) ? QStringLiteral("shows no glyph") : QString();
    if (auto* b = dynamic_cast<TBitBtn*>(w))
        return blank(b->glyph()) ? QStringLiteral("shows no glyph") : QString();
    if (auto* i = dynamic_cast<TImage*>(w)) {
        if (i->Picture()->empty())
            return QStringLiteral("holds no picture");
        return blank(w->grab().toImage()) ? QStringLiteral("shows a blank picture") : QString();
    }
    if (auto* c = dynamic_cast<TComboBox*>(w)) {
        if (!c->owner_drawn())
            return QStringLiteral("shows its item texts \"%1\"").arg(c->items().list().join(QStringLiteral("\", \"")));
        for (int i = 0; i < c->items().Count(); ++i) {
            QImage img(120, c->itemHeight(), QImage::Format_ARGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            c->draw_item(&p, i, img.rect(), 0);
            p.end();
            if (blank(img))
                return QStringLiteral("draws item %1 blank").arg(i);
        }
        return QString();
    }
    return QStringLiteral("is no picture control (%1)").arg(QString::fromLatin1(w->metaObject()->className()));
}

// The picture-carrying controls of one window, named by the window.
struct Carrier {
    const char* window;
    std::vector<const char*> controls;
};

// Every window the palettes open whose controls carry a picture of the
// program's own: the orientation buttons' glyphs, the beam picture, the
// bearing's drawn list and the palette's bearing buttons.
const Carrier kCarriers[] = {
    {"Statik1", {"SpeedButton1", "SpeedButton13", "SpeedButton2", "SpeedButton17"}},
    {"Lager", {"ComboBox1"}},
    {"DF_Zelmor_Traeger", {"Lage", "Image1"}},
    {"DF_Kraft", {"Lage"}},
    {"DatenmodulR", {"Lage"}},
    {"rechteckkanal", {"SpeedButton1", "Image1"}},
    {"Datenmodul_NC", {"Lage"}},
    {"Datenmodul_WK", {"Lage"}},
    {"Datenmodul_GW", {"Lage"}},
    {"Datenmodul_SK", {"Lage"}},
    {"Datenmodul_SMD", {"Lage"}},
    {"Datenmodul_AK", {"Lage"}},
    {"Datenmodul_ST", {"Lage"}},
    {"Datenmodul_WBD", {"Lage", "NQVLage", "Image1"}},
    {"Datenmodul_MWS", {"Lage"}},
    {"traeger10251", {"Lage"}},
    {"traeger1026", {"Lage"}},
    {"system100120", {"Lage"}},
};

// Windows reached otherwise than from a palette whose controls carry a
// picture they may show without being laid out for one: the construction
// kinds of the developer page show each kind as a picture.
const Carrier kOtherCarriers[] = {
    {"konstruktionsauswahl",
     {"SP_LW", "SP_LRW", "SP_DE", "SP_DEFB", "SP_FB", "SP_DE_AN", "SP_UP_FB", "SP_UP_DE", "SP_RS_DE"}},
};

const Carrier* carrier_of(const QString& window)
{
    for (std::span<const Carrier> table : {std::span<const Carrier>(kCarriers), std::span<const Carrier>(kOtherCarriers)})
        for (const Carrier& c : table)
            if (window == QLatin1String(c.window))
                return &c;
    return nullptr;
}

// Shown controls that carry no picture by their window's definition.
struct Unpictured {
    const char* window;
    const char* control;
    const char* why;
};
const Unpictured kUnpictured[] = {
    // Third row of the kinds: the left-wall kind offered a second time,
    // defined without a picture.
    {"vorauswahl", "SpeedButton5", "a kind button defined without a picture"},
};

bool unpictured(QWidget* window, QWidget* control)
{
    for (const Unpictured& u : kUnpictured)
        if (window->objectName() == QLatin1String(u.window) && control->objectName() == QLatin1String(u.control))
            return true;
    return false;
}

// The program's windows that show now.
QList<QWidget*> shown_forms()
{
    QList<QWidget*> forms;
    for (QWidget* w : QApplication::allWidgets())
        if (dynamic_cast<TForm*>(w) && w->isVisible())
            forms << w;
    return forms;
}

// The controls of a shown window that must show a picture: its shown
// image controls, and its shown speed buttons whose glyph stands above or
// below the caption or that have no caption at all.
QList<QWidget*> picture_places(QWidget* window)
{
    // By their real class: the controls declare no meta-object of their own,
    // so a typed search would take every push button for a speed button.
    QList<QWidget*> places;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* i = dynamic_cast<TImage*>(w); i && i->width() > 4 && i->height() > 4)
            places << w;
        // A command not offered now shows the store's empty picture on its
        // disabled button (the parts list before a frame is built).
        else if (auto* b = dynamic_cast<TSpeedButton*>(w);
                 b && b->isEnabled()
                 && (b->layout() == blGlyphTop || b->layout() == blGlyphBottom || b->caption().trimmed().isEmpty()))
            places << w;
    }
    return places;
}

// Checks a window against the table and against what it shows: each blank
// control is named with its window; a picture of the window is kept.
struct Sweep {
    explicit Sweep(Journey& journey) : j(journey) {}

    Journey& j;
    QStringList blanks;
    QStringList seen;

    // How the windows looked at now were reached; a window is looked at
    // once on each way in.
    QString way;
    QStringList seen_ways;

    // The blank controls of a window as it shows now.
    QStringList blanks_of(QWidget* window) const
    {
        const QString name = window->objectName();
        QStringList found;
        QStringList named;
        if (const Carrier* c = carrier_of(name))
            for (const char* control : c->controls) {
                named << QLatin1String(control);
                const QString why = blank_reason(window->findChild<QWidget*>(QLatin1String(control)));
                if (!why.isEmpty())
                    found << QStringLiteral("%1.%2 %3").arg(name, QLatin1String(control), why);
            }
        // Beyond the table: every picture the window shows, and every button
        // laid out to carry one, however the window was reached.
        for (QWidget* w : picture_places(window))
            if (!named.contains(w->objectName()) && !unpictured(window, w)) {
                const QString why = blank_reason(w);
                if (!why.isEmpty())
                    found << QStringLiteral("%1.%2 %3").arg(name, w->objectName(), why);
            }
        return found;
    }

    void look_at(QWidget* window)
    {
        const QString name = window->objectName();
        const QString key = way + QLatin1Char('/') + name;
        if (seen_ways.contains(key))
            return;
        seen_ways << key;
        if (!seen.contains(name))
            seen << name;
        // Some windows put their pictures up a moment after they show (the
        // trestle's a second after its calculation): the program's own time
        // runs on, up to three seconds of it, until they stand.
        QStringList found = blanks_of(window);
        for (int tick = 0; tick < 15 && !found.isEmpty() && window->isVisible(); ++tick) {
            Journey::settle(200);
            found = blanks_of(window);
        }
        j.shot(QStringLiteral("sweep_") + (way.isEmpty() ? name : way + QLatin1Char('_') + name), window);
        for (const QString& b : found)
            blanks << (way.isEmpty() ? b : QStringLiteral("%1 (%2)").arg(b, way));
    }

    // Runs what the user does, then looks at every window it opened and
    // closes it again; a window it opens modally the answer to modals looks
    // at and closes.
    void open_and_look(const std::function<void()>& act)
    {
        const QList<QWidget*> before = shown_forms();
        act();
        j.settle(300);
        for (QWidget* f : shown_forms())
            if (!before.contains(f)) {
                look_at(f);
                close_window(f);
            }
    }

    void close_window(QWidget* w)
    {
        if (!w->isVisible())
            return;
        j.press_key(w, Qt::Key_Escape, w->objectName());
        if (w->isVisible())
            w->close();
        journey::Journey::settle(100);
    }
};

// Clicks a palette button on the page of the main window's tool row that
// shows it; false when no page offers it.
bool click_palette(Journey& j, const QString& name)
{
    QWidget* main = j.main_window();
    QWidget* workbench = j.find(QStringLiteral("Statik1"));
    // The module buttons that show a page of palettes: building body,
    // components, loads, bearings, the two beam systems, the frame system,
    // beams.
    for (const char* page : {"SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22",
                             "SpeedButton52", "SpeedButton53", "SpeedButton9", "SpeedButton2"}) {
        QWidget* pb = j.find(QString::fromLatin1(page), main);
        if (!pb || !pb->isVisible() || !pb->isEnabled())
            continue;
        j.click(pb, QString::fromLatin1(page));
        QWidget* b = j.find(name, workbench);
        // A button scrolled out of its window's view is left; where the
        // user reaches it, another construction's sweep clicks it.
        const auto in_view = [](QWidget* w) {
            const QRect win(w->window()->mapToGlobal(QPoint(0, 0)), w->window()->size());
            return win.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).center());
        };
        if (b && b->isVisible() && b->isEnabled() && in_view(b)) {
            j.click(b, name);
            return true;
        }
    }
    return false;
}

// The palette buttons of the workbench's pages.
QStringList palette_buttons(Journey& j)
{
    QStringList names;
    QWidget* workbench = j.find(QStringLiteral("Statik1"));
    for (auto* b : workbench->findChildren<TSpeedButton*>())
        if (!b->objectName().isEmpty() && !names.contains(b->objectName()))
            names << b->objectName();
    names.sort();
    return names;
}

// Every palette button of the construction that stands, once: the window
// it opens, or the dialog a click on the drawing opens when it arms a
// placement.
void sweep_palettes(Journey& j, Sweep& sweep, const QString& what)
{
    // The main window, the workbench and whatever else shows.
    for (QWidget* f : shown_forms())
        sweep.look_at(f);
    for (const QString& button : palette_buttons(j)) {
        j.step(QStringLiteral("%1: the palette button %2").arg(what, button));
        const QList<QWidget*> before = shown_forms();
        if (!click_palette(j, button))
            continue;
        j.settle(300);
        QList<QWidget*> opened;
        for (QWidget* f : shown_forms())
            if (!before.contains(f))
                opened << f;
        // Nothing opened: the button arms a placement that a click on the
        // drawing opens.
        if (opened.isEmpty()) {
            QWidget* canvas = j.find(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            if (canvas && canvas->isVisible())
                j.click_point(canvas, QPoint(canvas->width() / 2, canvas->height() / 2));
            j.wait_for([] { return !QApplication::activeModalWidget(); }, QStringLiteral("the placement's dialog to close"));
            j.settle(300);
            for (QWidget* f : shown_forms())
                if (!before.contains(f))
                    opened << f;
        }
        for (QWidget* f : opened) {
            sweep.look_at(f);
            sweep.close_window(f);
        }
    }
}

// File > Neu and a kind's picture in the design pre-selection, which is
// looked at first; the first "Neu" of a session leaves the user to open the
// pre-selection from its tool button.
void new_looking_at_kinds(Journey& j, Sweep& sweep, const QString& picture)
{
    j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(326, 0))});
    j.settle(500);
    j.check_modals();
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (!kinds || !kinds->isVisible()) {
        j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton26")), j.main_window());
        j.click(QStringLiteral("SpeedButton26"), j.main_window());
        j.settle(300);
    }
    j.check(kinds && kinds->isVisible(), QStringLiteral("the choice of construction kinds did not open"));
    for (QWidget* f : shown_forms())
        sweep.look_at(f);
    j.click(picture, kinds);
    j.settle(1500);   // the kind's tool state follows a second later
    j.check(!kinds->isVisible(), QStringLiteral("the choice of construction kinds stayed open"));
}

// Each kind of element in the element list, marked alone and changed with
// the list's change command: the change window it opens.
void sweep_change_windows(Journey& j, Sweep& sweep, const QString& what)
{
    QWidget* main = j.main_window();
    QStringList kinds;
    for (int i = 0;; ++i) {
        QWidget* list = j.find(QStringLiteral("DBTeile"));
        if (!list || !list->isVisible()) {
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            list = j.find(QStringLiteral("DBTeile"));
        }
        const QStringList rows = journey::element_rows(j);
        if (i >= rows.size())
            break;
        // A kind with its sub-kind: the frame system's cantilever and the
        // beam bracket are both "AK" and open windows of their own.
        const QString lk = rows.at(i).section(QLatin1Char('|'), 7, 7);
        const QString kind = lk + QLatin1Char('/') + rows.at(i).section(QLatin1Char('|'), 9, 9);
        if (lk.isEmpty() || kinds.contains(kind))
            continue;
        kinds << kind;
        j.step(QStringLiteral("%1: change the element %2").arg(what, kind));
        // No other mark: "Markierungen aufheben" shows only while a row is
        // marked, and a user clicks it when it is there.
        if (QWidget* clear = j.find(QStringLiteral("Button2"), list); clear && clear->isVisible())
            j.click(clear, QStringLiteral("Button2"));
        j.settle();
        const int row = i + journey::element_grid(j)->fixedRows();
        journey::element_grid(j)->setRow(row);
        j.settle();
        journey::mark_element_row(j, row);
        sweep.open_and_look([&] { j.click(QStringLiteral("Button3"), list); });
    }
}

// A dialog that opens modally is looked at and left. A message is
// acknowledged; a question whether to keep the construction is answered No.
void answer_by_looking(Journey& j, Sweep& sweep)
{
    j.answer_modals_by([&j, &sweep](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* b = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok);
            if (!b)
                return false;
            journey::mouse_click(b, Qt::LeftButton);
            return true;
        }
        if (!dynamic_cast<TForm*>(w))
            return false;
        sweep.look_at(w);
        sweep.close_window(w);
        return true;
    });
}

// A construction of the frame system between two walls, each part placed
// as a user places it: its palette button, then a click on the drawing
// (the wall plate turned to the right wall first, the beam bracket of
// system 100 taken over in its own window at 1500 mm).
void build_frame_construction(Journey& j, Sweep& sweep)
{
    journey::new_of_kind(j, QStringLiteral("SpeedButton34"));
    journey::place_right_wall(j, QStringLiteral("3000"));
    QWidget* canvas = j.find(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    // The beam bracket's window opens modally from its button: it is used,
    // not only looked at.
    j.answer_modals_by([&j](QWidget* w) {
        if (w->objectName() != QLatin1String("system100120"))
            return false;
        j.type(QStringLiteral("Edit1"), QStringLiteral("1500"), Qt::Key_Tab, w);
        j.click(QStringLiteral("BitBtn1"), w);
        return true;
    });
    // The frame system's parts are offered once the workbench has followed
    // the kind.
    QWidget* frame_parts = j.find(QStringLiteral("CategoryPanel7"), j.find(QStringLiteral("Statik1")));
    j.click(QStringLiteral("SpeedButton9"), j.main_window());
    j.wait_for([&] { return frame_parts && frame_parts->isVisible(); }, QStringLiteral("the frame system's parts to be offered"), 8000);
    for (const char* part : {"SpeedButton20", "SpeedButton12", "SpeedButton43", "SpeedButton49"}) {
        j.step(QStringLiteral("the frame construction: place %1").arg(QLatin1String(part)));
        j.check(click_palette(j, QLatin1String(part)), QStringLiteral("no palette page offers %1").arg(QLatin1String(part)));
        j.settle(300);
        if (QWidget* plate = j.find(QStringLiteral("datenmodulTrastel")); plate && plate->isVisible())
            j.click(QStringLiteral("Lage"), plate);
        if (QWidget* w = QApplication::activeModalWidget(); !w)
            j.click_point(canvas, QPoint(canvas->width() / 3, canvas->height() / 2));
        j.wait_for([] { return !QApplication::activeModalWidget(); }, QStringLiteral("the placement's dialog to close"));
        j.settle(300);
    }
    answer_by_looking(j, sweep);
    j.step(QStringLiteral("the frame construction's element list"));
    j.click(QStringLiteral("SpeedButton23"), j.main_window());
    j.settle(300);
    QStringList kinds;
    for (const QString& r : journey::element_rows(j))
        kinds << r.section(QLatin1Char('|'), 7, 7) + QLatin1Char('/') + r.section(QLatin1Char('|'), 9, 9);
    for (const char* kind : {"STF/", "AK/TXAK", "TXWBD/", "AK/TKO10"})
        j.check(kinds.contains(QLatin1String(kind)),
                QStringLiteral("the frame construction lacks %1: %2").arg(QLatin1String(kind), kinds.join(QStringLiteral(", "))));
}

// The hidden developer page of the main window, shown as a developer
// build shows it, and its button "KA": the construction kinds' window.
void developer_kinds(Journey& j, Sweep& sweep)
{
    QWidget* main = j.main_window();
    auto* page = dynamic_cast<TTabSheet*>(j.find(QStringLiteral("Qxr1"), main));
    j.check(page != nullptr, QStringLiteral("the main window has no developer page"));
    page->setTabVisible(true);
    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Qxr1"), main);
    sweep.open_and_look([&] { j.click(j.usable(QStringLiteral("Button10"), page), QStringLiteral("KA")); });
    page->setTabVisible(false);
}

// The sweep's verdict: no blank, and every window of the table met.
void judge(Journey& j, const Sweep& sweep, const std::vector<const char*>& windows)
{
    QStringList missed;
    for (const char* w : windows)
        if (!sweep.seen.contains(QLatin1String(w)))
            missed << QLatin1String(w);
    j.check(sweep.blanks.isEmpty() && missed.isEmpty(),
            QStringLiteral("blank pictures:\n  %1\nnever opened: %2")
                .arg(sweep.blanks.join(QStringLiteral("\n  ")), missed.join(QStringLiteral(", "))));
}

void close_window(Journey& j, QWidget* w)
{
    if (!w->isVisible())
        return;
    j.press_key(w, Qt::Key_Escape, w->objectName());
    if (w->isVisible())
        w->close();
    journey::Journey::settle(100);
}

// The shown item pictures of the bearing's list: the closed box and the
// opened list each show the member's blue and none of the item texts'
// black on white in the member's place.
bool shows_blue(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(0, 0, 255))
                return true;
    return false;
}

}  // namespace pictures

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    /// The bearing dialog of a sliding support in KF21 listed "Lager" and
    /// "LL" as texts; the firm beam dialog showed an empty orientation
    /// button and a blank picture, and a click on the blank button turned
    /// the section unseen.
    void orientation_choices_show_their_pictures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("pictures"), QStringLiteral("choices")));
            return;
        }
        if (journey::part() != QLatin1String("choices"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("pictures_choices"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("open KF21 and change its sliding support"));
            journey::open_sample(j, QStringLiteral("SpeedButton42"));
            j.settle(500);
            j.check_modals();
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            int row = -1;
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i).section(QLatin1Char('|'), 7, 7) == QLatin1String("LL"))
                    row = i + journey::element_grid(j)->fixedRows();
            j.check(row > 0, QStringLiteral("KF21 lists no sliding support:\n  %1").arg(rows.join(QStringLiteral("\n  "))));
            journey::element_grid(j)->setRow(row);
            j.settle();
            journey::mark_element_row(j, row);
            bool answered = false;
            j.answer_window(QStringLiteral("Lager"), [&](QWidget* d) {
                answered = true;
                auto* list = dynamic_cast<TComboBox*>(j.usable(QStringLiteral("ComboBox1"), d));
                j.check(list != nullptr, QStringLiteral("the bearing dialog has no orientation list"));
                j.shot(QStringLiteral("bearing_closed"), d);
                const QString why = pictures::blank_reason(list);
                j.check(why.isEmpty(), QStringLiteral("the orientation list %1").arg(why));
                j.check(pictures::shows_blue(list->grab().toImage()),
                        QStringLiteral("the closed list shows no member of the bearing's picture"));
                // The user opens the list: both pictures, one under the other.
                j.click(list->comboBox(), QStringLiteral("ComboBox1"));
                QAbstractItemView* view = list->comboBox()->view();
                j.wait_for([&] { return view->isVisible(); }, QStringLiteral("the opened orientation list"), 5000);
                journey::Journey::settle(200);
                j.shot(QStringLiteral("bearing_list"), view);
                const QImage shown = view->viewport()->grab().toImage();
                const int h = list->itemHeight();
                for (int item = 0; item < 2; ++item) {
                    const QRect r = view->visualRect(view->model()->index(item, 0));
                    j.check(r.height() == h && pictures::shows_blue(shown.copy(r)),
                            QStringLiteral("item %1 of the opened list shows no picture (%2 px high)").arg(item).arg(r.height()));
                }
                // Item 1 chosen: the closed box shows the bearing above the member.
                journey::key_click(view, Qt::Key_Down);
                journey::key_click(view, Qt::Key_Return);
                j.wait_for([&] { return !view->isVisible(); }, QStringLiteral("the list to close"), 5000);
                j.check(list->itemIndex() == 1, QStringLiteral("the click chose item %1").arg(list->itemIndex()));
                j.shot(QStringLiteral("bearing_above"), d);
                pictures::close_window(j, d);
            });
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the bearing dialog"));
            j.settle(300);
            j.check_answered();
            j.check(answered, QStringLiteral("the bearing dialog did not open"));

            j.step(QStringLiteral("the firm beam dialog, on a new construction between two walls"));
            // KF21 is left unchanged.
            QWidget* beam = journey::firm_beam_dialog_on_new_walls(j);
            auto* turn = dynamic_cast<TSpeedButton*>(j.usable(QStringLiteral("Lage"), beam));
            auto* picture = dynamic_cast<TImage*>(j.find(QStringLiteral("Image1"), beam));
            j.check(turn && picture && picture->isVisible(), QStringLiteral("the orientation button or the picture is missing"));
            j.shot(QStringLiteral("beam_horizontal"), beam);
            QImage glyphs[2] = {turn->glyph(), {}};
            QImage shown[2] = {picture->grab().toImage(), {}};
            j.check(pictures::blank_reason(turn).isEmpty() && pictures::blank_reason(picture).isEmpty(),
                    QStringLiteral("horizontal: the button %1, the picture %2").arg(pictures::blank_reason(turn), pictures::blank_reason(picture)));
            j.click(turn, QStringLiteral("Lage"));
            j.shot(QStringLiteral("beam_vertical"), beam);
            glyphs[1] = turn->glyph();
            shown[1] = picture->grab().toImage();
            j.check(pictures::blank_reason(turn).isEmpty() && pictures::blank_reason(picture).isEmpty(),
                    QStringLiteral("vertical: the button %1, the picture %2").arg(pictures::blank_reason(turn), pictures::blank_reason(picture)));
            j.check(glyphs[0] != glyphs[1], QStringLiteral("the button shows the same glyph after the turn"));
            j.check(shown[0] != shown[1], QStringLiteral("the picture stays the same after the turn"));
            j.click(turn, QStringLiteral("Lage"));
            j.check(turn->glyph() == glyphs[0] && picture->grab().toImage() == shown[0],
                    QStringLiteral("turned back, the button or the picture does not show horizontal again"));
            pictures::close_window(j, beam);
        });
    }

    /// Every palette button opened once: each window of the table shows the
    /// glyphs and pictures of its controls; a blank one is named.
    void palette_windows_carry_their_pictures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("pictures"), QStringLiteral("sweep")));
            return;
        }
        if (journey::part() != QLatin1String("sweep"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("pictures_sweep"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            pictures::Sweep sweep{j};
            // A dialog that a click on the drawing opens modally is looked
            // at and left.
            // A message is acknowledged; a question whether to keep the
            // construction is answered No.
            pictures::answer_by_looking(j, sweep);

            // The palettes offer by construction: a rail between two walls,
            // a wall with a cantilever bracket, and an empty construction
            // between two walls for the beams.
            struct Construction {
                const char* what;
                std::function<void()> open;
            };
            const Construction constructions[] = {
                {"the rail between two walls", [&] { journey::open_sample(j, QStringLiteral("SpeedButton15")); }},
                {"KH03, a wall with a cantilever bracket", [&] { journey::open_sample(j, QStringLiteral("SpeedButton29")); }},
                {"a new construction between two walls", [&] {
                     journey::new_of_kind(j, QStringLiteral("SpeedButton34"));
                 }},
            };
            for (const Construction& c : constructions) {
                j.step(QString::fromLatin1(c.what));
                c.open();
                j.settle(500);
                pictures::sweep_palettes(j, sweep, QLatin1String(c.what));
            }

            std::vector<const char*> windows;
            for (const pictures::Carrier& c : pictures::kCarriers)
                windows.push_back(c.window);
            pictures::judge(j, sweep, windows);
        });
    }

    /// The windows reached otherwise than from a palette: the design
    /// pre-selection of File > Neu, each change window of the element list
    /// (also of the portals' members and of the frame system's parts), the
    /// pipe clamp page, the frame portal window, the fixed-point modules
    /// with the pipe choices and special pipes they open, and the
    /// construction kinds of the developer page.
    void every_way_in_shows_its_pictures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("pictures"), QStringLiteral("reach")));
            return;
        }
        if (journey::part() != QLatin1String("reach"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("pictures_reach"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            pictures::Sweep sweep{j};
            pictures::answer_by_looking(j, sweep);

            j.step(QStringLiteral("the change windows of the rail sample, KH03 and KF21"));
            for (const char* sample : {"SpeedButton15", "SpeedButton29", "SpeedButton42"}) {
                sweep.way = QStringLiteral("change");
                journey::open_sample(j, QString::fromLatin1(sample));
                j.settle(500);
                pictures::sweep_change_windows(j, sweep, QString::fromLatin1(sample));
            }

            j.step(QStringLiteral("the frame system's parts between two walls, each changed"));
            sweep.way = QStringLiteral("frame_change");
            pictures::build_frame_construction(j, sweep);
            pictures::sweep_change_windows(j, sweep, QStringLiteral("the frame parts"));

            j.step(QStringLiteral("the design pre-selection, a construction between two walls"));
            sweep.way = QStringLiteral("kinds");
            pictures::new_looking_at_kinds(j, sweep, QStringLiteral("SpeedButton34"));

            j.step(QStringLiteral("the pipe clamp at the ceiling, its page and palettes"));
            journey::set_pipe_clamp_option(j, true);
            sweep.way = QStringLiteral("clamp");
            pictures::new_looking_at_kinds(j, sweep, QStringLiteral("SpeedButton8"));
            j.check(j.find(QStringLiteral("RS_DE"), main) && j.find(QStringLiteral("RS_DE"), main)->isVisible(),
                    QStringLiteral("the pipe clamp's page is not shown"));
            pictures::sweep_palettes(j, sweep, QStringLiteral("the pipe clamp"));
            journey::set_pipe_clamp_option(j, false);

            for (const char* kind : {"SpeedButton6", "SpeedButton7"}) {
                j.step(QStringLiteral("the frame portal %1, its window and palettes").arg(QLatin1String(kind)));
                sweep.way = QStringLiteral("portal_") + QLatin1String(kind);
                pictures::new_looking_at_kinds(j, sweep, QString::fromLatin1(kind));
                QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
                j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
                sweep.look_at(portal);
                journey::take_portal_over(j, portal);
                // Its members and its floor or ceiling, each changed.
                sweep.way = QStringLiteral("portal_change_") + QLatin1String(kind);
                pictures::sweep_change_windows(j, sweep, QStringLiteral("the portal"));
                sweep.way = QStringLiteral("portal_") + QLatin1String(kind);
                pictures::sweep_palettes(j, sweep, QStringLiteral("the portal"));
            }

            j.step(QStringLiteral("the construction kinds of the developer page"));
            sweep.way = QStringLiteral("developer");
            pictures::developer_kinds(j, sweep);

            // The fixed-point modules, each opened from its sample, with the
            // windows of their choice buttons: the pipe choice and the
            // special pipes.
            for (const char* sample : {"SpeedButton47", "SpeedButton48", "SpeedButton49", "SpeedButton50"}) {
                j.step(QStringLiteral("the fixed-point sample %1").arg(QLatin1String(sample)));
                sweep.way = QStringLiteral("fixed_point");
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
                const QList<QWidget*> before = pictures::shown_forms();
                j.click(QString::fromLatin1(sample), main);
                j.settle(500);
                for (QWidget* f : pictures::shown_forms()) {
                    if (before.contains(f))
                        continue;
                    sweep.look_at(f);
                    for (const char* choice : {"Button1", "Button3"}) {
                        auto* b = f->findChild<QWidget*>(QLatin1String(choice));
                        if (b && b->isVisible() && b->isEnabled())
                            sweep.open_and_look([&] { j.click(b, QLatin1String(choice)); });
                    }
                }
            }
            j.check_modals();
            pictures::judge(j, sweep, {"vorauswahl", "PU_TX_DE_FB", "Festp_01", "LBogen", "UBogen", "Axial",
                                       "sonderrohre", "Lager", "DF_Kraft", "DatenmodulR", "Datenmodul_AK",
                                       "pu_anpassen", "wand", "Datenmodul_TPTXX", "DF_AK_TXX", "datenmodulTrastel",
                                       "system100120", "konstruktionsauswahl"});
        });
    }
};

PONTIX_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
