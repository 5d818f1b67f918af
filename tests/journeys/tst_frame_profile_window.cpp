// The frame profile's window as a user meets it on a wall construction:
// every field named ("Bezeichnung", "Koordinate", "L =", "I =", "W =",
// "fy =" with their units) and the status line saying how to choose, and
// beside the list the cross-section of the chosen profile as the member
// will carry it, changing with the profile and with "Lage". The window
// was six bare number fields: length could not be told from x or y, and no
// picture showed which way a profile was turned. The profile that follows
// the pointer over the drawing is put away when the pointer moves onto the
// window.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"
#include "cut_texts.h"

namespace frame_profile_window {

using journey::Journey;

// The drawn section in the shown picture: the box of the pixels that differ
// from the picture's corner (its background).
QRect drawn_box(QWidget* picture)
{
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = shown.pixel(0, 0);
    QRect box;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

enum class Shape { square, flat, upright };

QString shape_name(Shape s)
{
    switch (s) {
    case Shape::flat: return QStringLiteral("lying flat");
    case Shape::upright: return QStringLiteral("standing upright");
    default: return QStringLiteral("square");
    }
}

// Width against height of the drawn section, as the eye judges it.
Shape shape_of(const QRect& box)
{
    if (box.width() > box.height() * 5 / 4)
        return Shape::flat;
    if (box.height() > box.width() * 5 / 4)
        return Shape::upright;
    return Shape::square;
}

QString status_text(Journey& j, QWidget* form)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), form));
    j.check(bar && bar->isVisible(), QStringLiteral("the window shows no status line"));
    TStatusPanel* panel = bar->Panels(0);
    return panel ? panel->text() : QString();
}

bool shown(Journey& j, const QString& name)
{
    QWidget* w = j.find(name);
    return w && w->isVisible();
}

}  // namespace frame_profile_window

class TestFrameProfileWindow : public QObject {
    Q_OBJECT
private slots:
    void named_fields_and_section_picture_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("german") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("english") << QStringLiteral("en_GB.UTF-8");
    }

    /// The window showed six bare fields without a name, no picture and no status text.
    void named_fields_and_section_picture()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("window_") + QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("frame_profile_window"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        using frame_profile_window::Shape;
        // The section values in the desktop's number format.
        const bool english = language.startsWith(QLatin1String("en"));
        const auto number = [english](const char* german) {
            QString n = QLatin1String(german);
            return english ? n.replace(QLatin1Char(','), QLatin1Char('.')) : n;
        };
        journey::Journey j(QStringLiteral("frame_profile_window_") + QString::fromLatin1(QTest::currentDataTag()));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("choose the kind: wall to wall"));
            journey::choose_kind(j, QStringLiteral("SpeedButton34"));
            j.step(QStringLiteral("open the frame profile's window"));
            QWidget* form = journey::open_placement_form(j, QStringLiteral("SpeedButton9"), QStringLiteral("SpeedButton20"),
                                                         QStringLiteral("Datenmodul_TPTXX"));
            j.settle(300);
            j.shot(QStringLiteral("opened"), form);

            j.step(QStringLiteral("read the names of the fields"));
            const struct {
                const char* control;
                QString expected;
            } names[] = {{"Panel36", lookup_text(43)},         {"Panel7", lookup_text(362)},
                         {"Panel18", QStringLiteral("L  =")},  {"Label1", QStringLiteral("I   =")},
                         {"Label2", QStringLiteral("W =")},    {"Label3", QStringLiteral("fy =")},
                         {"Label4", QStringLiteral("cm^4")},   {"Label5", QStringLiteral("cm^3")},
                         {"Label6", QStringLiteral("N/mm^2")}, {"Label7", QStringLiteral("mm")},
                         {"Label8", QStringLiteral("mm")}};
            for (const auto& n : names) {
                const QString read = j.read(QLatin1String(n.control), form);
                j.check(read == n.expected, QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(QLatin1String(n.control), read, n.expected));
                j.check_on_screen(j.find(QLatin1String(n.control), form), QLatin1String(n.control));
            }
            j.check(frame_profile_window::status_text(j, form) == lookup_text(534),
                    QStringLiteral("the status line reads \"%1\"").arg(frame_profile_window::status_text(j, form)));
            const QStringList cut = pontix_test::describe_cut_texts(pontix_test::cut_texts(form));
            j.check(cut.isEmpty(), QStringLiteral("the window cuts %1").arg(cut.join(QStringLiteral("; "))));

            // Each profile in each of its orientations: the picture shows the
            // section as the member carries it (the section height the row
            // gets runs up the picture) and the values of that axis, those of
            // the perforated section (the 100: A 7,8 cm^2 and i 4,8 cm, so
            // I = 7,8 x 4,8^2; the 100/160: A 14,74 cm^2, iy 6,16 and iz 4,36 cm).
            const struct {
                const char* profile;
                int lagePresses;
                Shape shape;
                const char* I;   // cm^4 about the axis chosen
            } cases[] = {{"TP T 80", 0, Shape::square, "63,49"},
                         {"TP T 80/30", 0, Shape::upright, "35"},
                         {"TP T 80/30", 1, Shape::flat, "6,74"},
                         {"TP T 100/160", 0, Shape::upright, "559,318"},
                         {"TP T 100/160", 1, Shape::flat, "280,202"},
                         {"TP T 100", 0, Shape::square, "179,712"}};
            QWidget* picture = j.find(QStringLiteral("Image1"), form);
            j.check(picture && picture->isVisible(), QStringLiteral("the window shows no picture"));
            j.check_on_screen(picture, QStringLiteral("Image1"));
            QImage before;
            for (const auto& c : cases) {
                const QString profile = QLatin1String(c.profile);
                j.step(QStringLiteral("choose %1, \"Lage\" pressed %2 times").arg(profile).arg(c.lagePresses));
                journey::pick_list_row(j, QStringLiteral("DBGrid1"), form, 0, profile);
                for (int i = 0; i < c.lagePresses; ++i)
                    j.click(QStringLiteral("Lage"), form);
                j.settle(200);
                const QString label = QString(profile).remove(QLatin1Char(' ')).replace(QLatin1Char('/'), QLatin1Char('_'));
                j.shot(QStringLiteral("%1_lage%2").arg(label).arg(c.lagePresses), form);
                const QRect box = frame_profile_window::drawn_box(picture);
                j.check(!box.isEmpty(), QStringLiteral("the picture of %1 is blank").arg(profile));
                const Shape seen = frame_profile_window::shape_of(box);
                j.check(seen == c.shape, QStringLiteral("the section of %1 is drawn %2 (%3 x %4 px), not %5")
                                             .arg(profile, frame_profile_window::shape_name(seen))
                                             .arg(box.width()).arg(box.height())
                                             .arg(frame_profile_window::shape_name(c.shape)));
                const QImage now = picture->grab().toImage();
                j.check(now != before, QStringLiteral("the picture did not change for %1").arg(profile));
                before = now;
                const QString I = j.read(QStringLiteral("DBEdit1"), form);
                j.check(I == number(c.I), QStringLiteral("I of %1 reads \"%2\", not %3").arg(profile, I, number(c.I)));
                const bool turns = profile == QLatin1String("TP T 80/30") || profile == QLatin1String("TP T 100/160");
                QWidget* turn = j.find(QStringLiteral("SpeedButton1"), form);
                j.check(turn && turn->isEnabled() == turns,
                        QStringLiteral("the turning button is %1 for %2").arg(turn && turn->isEnabled() ? QStringLiteral("offered") : QStringLiteral("greyed"), profile));
            }

            j.step(QStringLiteral("the profile follows the pointer over the drawing"));
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            for (int i = 0; i < 5; ++i) {
                journey::mouse_move(canvas, QPoint(canvas->width() / 4 + 10 * i, canvas->height() / 2));
                journey::Journey::settle(40);
            }
            j.wait_for([&] { return frame_profile_window::shown(j, QStringLiteral("Image_BT")); },
                       QStringLiteral("the profile's picture beside the pointer"));
            j.shot(QStringLiteral("following"), j.main_window());
            j.step(QStringLiteral("the pointer moves onto the window"));
            QWidget* grid = j.usable(QStringLiteral("DBGrid1"), form);
            for (int i = 0; i < 3; ++i) {
                journey::mouse_move(form, grid->mapTo(form, QPoint(grid->width() / 2 + 5 * i, grid->height() + 1)));
                journey::Journey::settle(40);
            }
            j.wait_for([&] { return !frame_profile_window::shown(j, QStringLiteral("Image_BT")); },
                       QStringLiteral("the profile's picture to go when the pointer is on the window"));
            j.press_key(form, Qt::Key_Escape, QStringLiteral("Datenmodul_TPTXX"));
            j.settle(300);
        });
    }
};

PONTIX_TEST_MAIN(TestFrameProfileWindow)
#include "tst_frame_profile_window.moc"
