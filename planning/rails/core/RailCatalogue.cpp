/*
 * Turns the state of the rail form into catalogue statements, cell painting, labels and picture
 * choices. For a statement, rail_query_lines first reduces the edition and fire flags to a
 * variant; rail_query_line then joins that variant's condition with the family key, both taken
 * from the two local helpers. The remaining functions stand alone and work on the texts of a
 * single catalogue row. Nothing is kept between calls, so they can run in any order.
 */
#include "RailCatalogue.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

QString rail_finish_material()
{
    return QStringLiteral("S235JR, ") + rail_finish_name;
}

// The order of the tests sets the priority. The standard edition wins if both edition flags are
// set, and extraHotParts is asked before fireChoiceEnabled. The customer edition ignores the fire
// case and looks only at the ceiling suspension.
RailQueryVariant rail_query_variant(const RailQueryState& s)
{
    if (s.standardEdition) {
        if (!s.fireCase)
            return RailQueryVariant::Plain;
        if (s.extraHotParts)
            return RailQueryVariant::HbHbn;
        return s.fireChoiceEnabled ? RailQueryVariant::Hb : RailQueryVariant::HbHbs;
    }
    if (s.customerEdition)
        return s.ceilingSuspension ? RailQueryVariant::Wider27 : RailQueryVariant::Plain;
    return RailQueryVariant::None;
}

namespace {

QString family_key(RailFilter f)
{
    switch (f) {
    case RailFilter::Alu: return QStringLiteral("NCA");
    case RailFilter::Strip: return QStringLiteral("NCS");
    case RailFilter::Finish: return QStringLiteral("NCT");
    case RailFilter::Stainless: return QStringLiteral("NCE");
    case RailFilter::Extra: return QStringLiteral("NCP");
    // All has no single key: rail_query_line builds its statement separately and returns before
    // this function is called.
    case RailFilter::All: break;
    }
    return {};
}

QString hot_condition(RailQueryVariant v)
{
    switch (v) {
    // The OR pairs carry their own parentheses because the caller joins them to other conditions
    // with AND, which binds tighter than OR.
    case RailQueryVariant::HbHbn: return QStringLiteral("(HBemessung = 'HB' OR HBemessung = 'HBN')");
    case RailQueryVariant::HbHbs: return QStringLiteral("(HBemessung = 'HB' OR HBemessung = 'HBS')");
    case RailQueryVariant::Hb: return QStringLiteral("HBemessung = 'HB'");
    case RailQueryVariant::Wider27: return QStringLiteral("B > 27");
    // Plain and None both give an empty condition, so the caller has to sort out None beforehand.
    default: return {};
    }
}

}  // namespace

// Builds everything after "select ". Strip with Hb, for example, gives "* from NC_21 where
// Auswahl='NCS' AND Archiv = '0' AND HBemessung = 'HB'"; with Plain the last AND part is left off.
QString rail_query_line(RailFilter filter, RailQueryVariant variant)
{
    if (variant == RailQueryVariant::None)
        return {};
    const QString cond = hot_condition(variant);
    if (filter == RailFilter::All) {
        if (cond.isEmpty())
            return QStringLiteral("* from NC_21 where Archiv = '0' AND Auswahl <> 'NCP'");
        // The two fire variants with HBS or HB alone keep a double blank before AND.
        const bool wide = variant == RailQueryVariant::HbHbs || variant == RailQueryVariant::Hb;
        return QStringLiteral("* from NC_21 where Archiv = '0' AND ") + cond +
               (wide ? QStringLiteral("  ") : QStringLiteral(" ")) + QStringLiteral("AND Auswahl <> 'NCP'");
    }
    QString line = QStringLiteral("* from NC_21 where Auswahl='") + family_key(filter) +
                   QStringLiteral("' AND Archiv = '0'");
    if (!cond.isEmpty())
        line += QStringLiteral(" AND ") + cond;
    return line;
}

// Without an edition the list holds "select " alone, so a caller can tell from the line count
// whether there is a statement to run.
QStringList rail_query_lines(RailFilter filter, const RailQueryState& state)
{
    QStringList lines{QStringLiteral("select ")};
    const QString line = rail_query_line(filter, rail_query_variant(state));
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// The ids are fixed per filter, so they must be adjusted when catalogue rows are renumbered or a
// group gains a new last row. Filters other than All and Strip draw no separators.
bool rail_group_separator(RailFilter filter, int id)
{
    static const std::array all{3, 4, 6, 13, 16, 24, 26, 29, 36, 37, 41, 47,
                                48, 49, 51, 54, 56, 57, 59, 63, 64, 65, 66, 67};
    static const std::array strip{13, 15, 23, 26, 29, 32, 35, 37, 40, 46, 48, 49, 51, 53, 56, 57, 59, 63};
    if (filter == RailFilter::All)
        return std::find(all.begin(), all.end(), id) != all.end();
    if (filter == RailFilter::Strip)
        return std::find(strip.begin(), strip.end(), id) != strip.end();
    return false;
}

RailCellPaint rail_cell_paint(int column, const QString& lengthText, const QString& finish, double id,
                              RailFilter filter, int language, const std::function<QString(int)>& text)
{
    RailCellPaint p;
    // The star only marks cold working and is not shown: "6000*" is painted as "6000" on sky blue.
    // A text without the star leaves the cell to the default drawing.
    if (column == 2 && lengthText.endsWith(QLatin1Char('*'))) {
        p.fillSkyBlue = true;
        p.ownText = true;
        p.text = lengthText.left(lengthText.length() - 1);
    }
    if (column == 1) {
        p.fillWindow = true;
        p.ownText = true;
        p.text = finish;
        // Both comparisons use the catalogue's own spelling. V4A is replaced only for language
        // codes 20 to 100 inclusive; any other finish is shown as stored.
        if (finish == QLatin1String("bandverzinkt"))
            p.text = text(24);
        else if (finish == QLatin1String("V4A") && language >= 20 && language <= 100)
            p.text = text(270);
    }
    // This is decided for every column from 0 up, so that the line runs under the whole row. The
    // id arrives as a double and is cut to an integer for the lookup.
    p.separator = column >= 0 && rail_group_separator(filter, int(id));
    return p;
}

int rail_section_axis(int konstruk, int lage)
{
    if (konstruk < 0)
        return -1;
    // Only lage 1 and 3 select the z axis, and a konstruk above 0 swaps the result. Lage 1 gives 1
    // with konstruk 0 but 0 with konstruk 1.
    const int axis = (lage == 1 || lage == 3) ? 1 : 0;
    return konstruk == 0 ? axis : 1 - axis;
}

QString rail_inertia_label(double value)
{
    return QStringLiteral("I  = ") + FormatFloat(QStringLiteral("0.00"), value) + QStringLiteral(" cm^4");
}

QString rail_modulus_label(double value)
{
    return QStringLiteral("W = ") + FormatFloat(QStringLiteral("0.00"), value) + QStringLiteral(" cm^3");
}

RailYield rail_yield(const QString& fyText)
{
    RailYield y;
    QString t = fyText;
    // "275*" becomes "fy = 275 N/mm^2" with coldWorked set. The star has to go before the label is
    // built, or it would show up in it.
    if (t.endsWith(QLatin1Char('*'))) {
        t.chop(1);
        y.coldWorked = true;
    }
    y.label = QStringLiteral("fy = ") + t + QStringLiteral(" N/mm^2");
    return y;
}

RailPicture rail_picture(const QString& designation)
{
    // Designations read width/height[/wall][ D][ ALU][ ungelocht].
    static const QRegularExpression re(
        QStringLiteral("^(27|41|41-75)/(\\d+)(?:/(\\d),(\\d))?( D)?( ALU)?( ungelocht)?$"));
    // Wall digits are captured without their comma. "41/41/2,5 D" yields height 41, wall "25" and
    // twin, hence the key "41-4125D" and no free length. A trailing " ungelocht" is accepted but
    // does not alter the key.
    const auto m = re.match(designation);
    RailPicture p;
    if (!m.hasMatch())
        return p;
    p.known = true;
    const QString width = m.captured(1);
    const int height = m.captured(2).toInt();
    const bool twin = !m.captured(5).isEmpty();
    const bool alu = !m.captured(6).isEmpty();
    const QString wall = m.captured(3) + m.captured(4);
    if (width == QLatin1String("41-75")) {
        // For the widths 41-75 and 27 the wall thickness is left out of the key, so rails
        // differing only in wall share a picture.
        p.key = QStringLiteral("41-75-") + QString::number(height);
        p.freeLength = QStringLiteral("1250");
    } else if (width == QLatin1String("27")) {
        p.key = QStringLiteral("27-") + QString::number(height);
        p.freeLength = height == 15 ? QStringLiteral("300") : QStringLiteral("400");
    } else {
        p.key = QStringLiteral("41-") + QString::number(height) + wall;
        // Twin rails and walls of 1,5 get no free length. For the others it grows with the height:
        // 41/41/2,5 gives "800" and 41/62/2,5 gives "1000".
        if (!twin && wall != QLatin1String("15"))
            p.freeLength = height <= 21 ? QStringLiteral("400")
                           : height <= 31 ? QStringLiteral("600")
                           : height <= 41 ? QStringLiteral("800")
                                          : QStringLiteral("1000");
    }
    if (twin)
        p.key += QLatin1Char('D');
    // Has to follow the width branches, which fill freeLength without regard to aluminium; 27/42
    // ALU would otherwise keep "400".
    if (alu)
        p.freeLength.clear();
    // These five show the pictures of the hidden holder instead of files;
    // every other rail (the other aluminium rails share the steel section's
    // picture) has a file under its key.
    static const std::array<std::pair<const char*, const char*>, 5> holder{{
        {"27/42 ALU", "IM_27_4220_AL"},
        {"41/31/2,0 ALU", "IM_41_3120_AL"},
        {"41/41/1,5", "IM_41_4115"},
        {"41/62/3,0", "IM_41_6230"},
        {"41/62/3,0 D", "IM_41_6230D"},
    }};
    // The whole designation must match, so "41/41/1,5 ungelocht" is not built in. The key stays
    // filled for built-in pictures too, which means callers must look at builtIn before using it
    // as a file name.
    for (const auto& [name, image] : holder)
        if (designation == QLatin1String(name)) {
            p.builtIn = true;
            p.holderImage = QLatin1String(image);
        }
    return p;
}

QString rail_fire_hint(const QString& text1106, const QString& designation, const QString& freeLength)
{
    // The added ";" ends the last field like the others. The designation then goes between fields
    // 0 and 1, the free length between fields 1 and 2.
    const QString t = text1106 + QLatin1Char(';');
    return extract_field(t, 0) + designation + extract_field(t, 1) + freeLength + extract_field(t, 2);
}
