/*
 * Draws the catalogue's pictures when they are asked for, without image files. catalogue_picture
 * first asks has_catalogue_picture whether the name is carried, then reads the number behind its
 * prefix and passes it to the hole pattern or the rail section; the remaining names get a product
 * sketch. Rail sections take their measures in mm from one constant table and are scaled to the
 * canvas. Calls share nothing but constant tables, and each returns a new image.
 */
#include "CataloguePictures.h"

#include "SysUtils.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace {

const QColor steel(184, 196, 208);
const QColor edge(32, 32, 32);
const QColor axis(96, 96, 176);

// The rail pictures by number. The catalogue generator assigns the same
// numbers to the rails' "Grafik" field.
const std::map<int, RailPictureShape>& rail_shapes()
{
    // Each entry holds width, height and wall in mm and the doubled flag: 13 is a 41 x 21 channel
    // with a 2 mm wall, drawn twice. Number 4 is reached as IM_Rail4 but not as NCGraf_4, which
    // has_catalogue_picture turns away.
    static const std::map<int, RailPictureShape> shapes = {
        {2, {27, 15, 1.25, false}},  {5, {27, 18, 1.25, false}},  {6, {27, 30, 1.5, false}},
        {8, {41, 21, 2.0, false}},   {10, {41, 31, 2.0, false}},  {11, {41, 41, 2.0, false}},
        {13, {41, 21, 2.0, true}},   {14, {41, 52, 2.5, false}},  {15, {41, 62, 2.5, false}},
        {17, {41, 72, 3.0, false}},  {18, {41, 82, 3.0, false}},  {20, {41, 41, 2.5, true}},
        {22, {41, 62, 2.5, true}},   {23, {41, 72, 3.0, true}},   {25, {41, 82, 3.0, true}},
        {26, {75, 65, 3.0, false}},  {28, {75, 75, 3.0, false}},  {29, {75, 100, 3.0, false}},
        {31, {75, 65, 3.0, true}},   {32, {75, 75, 3.0, true}},   {34, {75, 100, 3.0, true}},
        {35, {41, 41, 2.0, false}},  {4, {41, 41, 1.5, false}},   {134, {41, 62, 3.0, false}},
        {135, {41, 62, 3.0, true}},  {200, {27, 42, 2.0, false}}, {201, {41, 31, 2.0, false}},
    };
    return shapes;
}

QImage blank()
{
    // QImage leaves its pixels uninitialised, so the fill has to come before any drawing. The size
    // is that of the main window's picture areas.
    QImage im(350, 300, QImage::Format_RGB32);
    im.fill(Qt::white);
    return im;
}

// A lipped channel (back at the bottom, slot at the top), as rectangles in mm.
std::vector<QRectF> channel(double b, double h, double t, double opening, double lip)
{
    // Heights count upwards from the outer face of the back, x from the middle of the slot. The
    // sides start above the back, so the rectangles touch without overlapping: for b = 41, h = 21,
    // t = 2 the back covers heights 0 to 2 and the left side x -20.5 to -18.5, heights 2 to 21.
    std::vector<QRectF> rs{{-b / 2, 0, b, t}, {-b / 2, t, t, h - t}, {b / 2 - t, t, t, h - t}};
    // Flanges and lips need a slot narrower than the inside width. With b = 41, t = 2 and opening
    // = 22 the inside is 37, so each flange is 20.5 - 2 - 11 = 7.5 wide and a lip hangs from its
    // inner edge.
    if (opening < b - 2 * t) {
        rs.push_back({-b / 2 + t, h - t, b / 2 - t - opening / 2, t});
        rs.push_back({opening / 2, h - t, b / 2 - t - opening / 2, t});
        rs.push_back({-opening / 2 - t, h - t - lip, t, lip});
        rs.push_back({opening / 2, h - t - lip, t, lip});
    }
    return rs;
}

QImage rail_section(const RailPictureShape& s)
{
    QImage im = blank();
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const double opening = s.width == 27 ? 12 : 22;
    const double lip = s.width == 27 ? 4 : 7;
    std::vector<QRectF> rs = channel(s.width, s.height, s.wall, opening, lip);
    if (s.doubled) {
        // A copy, because push_back on rs while walking it would invalidate the iterators. The
        // mirror plane is height 0, where the two backs meet: a back at 0 to 2 gets its twin at -2
        // to 0, hence the start at -bottom().
        const std::vector<QRectF> upper = rs;
        for (const QRectF& r : upper)
            rs.push_back(QRectF(r.left(), -r.bottom(), r.width(), r.height()));
    }
    double zmin = 0, zmax = s.height;
    if (s.doubled)
        zmin = -s.height;
    // The larger of width and total height fills 216 pixels, 80 % of 270: a single 41 x 41 channel
    // gets 216 / 41, about 5.27 pixels per mm.
    const double k = 0.8 * 270 / std::max<double>(s.width, zmax - zmin);
    // oz is the canvas row of height 0, chosen so that the middle of the section lands on row 135.
    // The 41 x 41 channel has its middle at 20.5 mm, so oz = 135 + 108 = 243; a doubled one has it
    // at 0, so oz = 135.
    const double ox = 175, oz = 135 + (zmin + zmax) / 2 * k;
    // The axes come first, so the filled section covers them where they cross it.
    p.setPen(QPen(axis, 1, Qt::DashDotLine));
    p.drawLine(20, int(oz - (zmin + zmax) / 2 * k), 330, int(oz - (zmin + zmax) / 2 * k));
    p.drawLine(175, 10, 175, 265);
    QPainterPath path;
    for (const QRectF& r : rs)
        path.addRect(QRectF(ox + r.left() * k, oz - r.bottom() * k, r.width() * k, r.height() * k));
    // simplified() joins the touching rectangles into one outline; without it the pen would draw
    // the seams between them.
    path.setFillRule(Qt::WindingFill);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(steel);
    p.drawPath(path.simplified());
    return im;
}

QImage hole_pattern(int n)
{
    QImage im = blank();
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(steel);
    p.drawRect(40, 110, 270, 60);
    p.setBrush(Qt::white);
    const int holes = n == 16 ? 6 : n == 9 ? 5 : 4;
    const int w = n == 1 ? 14 : n == 7 ? 30 : 22;
    for (int i = 0; i < holes; ++i) {
        // Integer division gives the spacing: for number 16 it is 230 / 6 = 38, so the sixth slot
        // starts at 60 + 5 * 38 = 250 and ends at 272, within the plate's right edge at 310.
        const int x = 60 + i * (230 / holes);
        p.drawRoundedRect(x, 131, w, 18, 8, 8);
    }
    return im;
}

// A product sketch: a base plate with an arm, a strut or a profile by the
// name's family, so the picture areas show something of the part.
QImage product_sketch(const QString& name)
{
    QImage im = blank();
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 2));
    p.setBrush(steel);
    // The tests look at the start of the whole name, so Trastel_STA00 does not count as ST; like
    // ICON it gets the plate with holes at the end.
    if (name.startsWith(QLatin1String("AK")) || name.startsWith(QLatin1String("Trastel_AKT"))) {
        p.drawRect(40, 60, 20, 160);                      // base plate
        p.drawRect(60, 110, 240, 40);                     // arm
    } else if (name.startsWith(QLatin1String("WK")) || name.startsWith(QLatin1String("MW"))) {
        p.drawPolygon(QPolygon({QPoint(60, 60), QPoint(80, 60), QPoint(80, 200), QPoint(280, 200),
                                QPoint(280, 220), QPoint(60, 220)}));
        p.drawLine(80, 120, 220, 200);                    // stiffener
    } else if (name.startsWith(QLatin1String("ST")) || name.startsWith(QLatin1String("SK"))) {
        p.drawRect(40, 200, 270, 20);
        p.drawPolygon(QPolygon({QPoint(70, 200), QPoint(90, 200), QPoint(300, 60), QPoint(285, 50)}));
    } else if (name.startsWith(QLatin1String("SMD")) || name.startsWith(QLatin1String("UG"))) {
        p.drawRect(120, 40, 110, 20);
        p.drawRect(165, 60, 20, 150);
        p.drawEllipse(155, 200, 40, 40);
    } else if (name.startsWith(QLatin1String("WBD")) || name.startsWith(QLatin1String("Trastel_WBDT"))) {
        p.drawRect(60, 60, 230, 20);
        p.drawRect(150, 80, 50, 150);
    } else if (name.startsWith(QLatin1String("FDG"))) {
        p.drawRect(60, 50, 230, 20);
        p.drawRect(165, 70, 20, 180);
    } else if (name.startsWith(QLatin1String("TKO"))) {
        p.drawRect(40, 120, 270, 50);
        p.drawRect(140, 60, 70, 60);
    } else {
        // Base plates, adapters and the like: a plate with holes.
        p.drawRect(80, 70, 190, 150);
        p.setBrush(Qt::white);
        for (const QPoint c : {QPoint(110, 100), QPoint(240, 100), QPoint(110, 190), QPoint(240, 190)})
            p.drawEllipse(c, 9, 9);
    }
    return im;
}

bool product_name(const QString& name)
{
    static const QStringList fixed = {
        "AK02", "AK02_1", "FDG01_1", "FDG01_2", "MW30", "MW60", "WK02", "WK02_2", "WBD_HALTER", "SMD01_1",
        "SMD01_2", "UG01_1", "ST01_1", "SK45_1", "SK90_1", "Trastel_GP80x190", "Trastel_GP80x190A",
        "Trastel_80x190E", "Trastel_GP220x220", "Trastel_AP260x320", "Trastel_AP220x420", "Trastel_AKT80",
        "Trastel_STA00", "Trastel_STA01", "Trastel_WBDT80", "Trastel_SA00", "TKOset_01", "TKOset_02", "ICON"};
    if (fixed.contains(name))
        return true;
    if (name.startsWith(QLatin1String("WK_"))) {
        // Text that is no number gives 0, which the range turns away.
        const int n = name.mid(3).toInt();
        return n >= 36 && n <= 43;
    }
    return false;
}

// Gives -1 both for another prefix and for a rest that is no number, so callers can try prefixes
// in turn: NCGraf_11 gives 11 for NCGraf_ and -1 for IM_Rail.
int number_after(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return -1;
    bool ok = false;
    const int n = name.mid(prefix.size()).toInt(&ok);
    return ok ? n : -1;
}

bool hole_number(int n)
{
    return n == 1 || n == 3 || n == 5 || n == 7 || n == 9 || n == 16;
}

}  // namespace

// Leaves shape untouched when it returns false.
bool rail_picture_shape(int number, RailPictureShape& shape)
{
    const auto it = rail_shapes().find(number);
    if (it == rail_shapes().end())
        return false;
    shape = it->second;
    return true;
}

bool has_catalogue_picture(const QString& name)
{
    RailPictureShape s;
    // The two rail prefixes accept different numbers: NCGraf_11 and IM_Rail134 are carried,
    // NCGraf_134 and IM_Rail11 are not, although the table knows both numbers.
    const int graf = number_after(name, QStringLiteral("NCGraf_"));
    const int store = number_after(name, QStringLiteral("IM_Rail"));
    return product_name(name) || hole_number(number_after(name, QStringLiteral("NCLoch_")))
           || (graf >= 0 && graf < 100 && graf != 4 && rail_picture_shape(graf, s))
           || ((store == 4 || store == 134 || store == 135 || store == 200 || store == 201));
}

QImage catalogue_picture(const QString& name)
{
    if (!has_catalogue_picture(name))
        throw Exception(QStringLiteral("Resource %1 not found").arg(name));
    const int holes = number_after(name, QStringLiteral("NCLoch_"));
    if (holes > 0)
        return hole_pattern(holes);
    int rail = number_after(name, QStringLiteral("NCGraf_"));
    if (rail < 0)
        rail = number_after(name, QStringLiteral("IM_Rail"));
    RailPictureShape s;
    // A rail name that passed the check above has a shape in the table, so only product names
    // reach the sketch.
    if (rail >= 0 && rail_picture_shape(rail, s))
        return rail_section(s);
    return product_sketch(name);
}

QImage sign_glyph(bool plus)
{
    // The transparent fill clears the uninitialised pixels and lets the button's face show around
    // the sign.
    QImage im(16, 16, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.fillRect(2, 7, 12, 3, plus ? QColor(0, 128, 0) : QColor(192, 0, 0));
    if (plus)
        p.fillRect(7, 2, 3, 12, QColor(0, 128, 0));
    return im;
}
