/*
 * Converts a catalogue rail and the form's texts into the element row for the construction, and
 * checks the typed length. place_rail is the centre: it settles the position texts first, then
 * material and height, then checks the numbers, and only after that fills the row. rail_direction
 * decides which section axis is used throughout. Results are returned by value, so the caller
 * applies them to the controls and the database.
 */
#include "RailElement.h"

#include "NumberRoutines.h"
#include "RailCatalogue.h"
#include "SysUtils.h"

#include <cmath>

QStringList spanning_member_kinds(int konstruk)
{
    QStringList kinds{QStringLiteral("MS"), QStringLiteral("STF"), QStringLiteral("NC7"), QStringLiteral("NC"),
                      QStringLiteral("SOT")};
    if (konstruk == 0)
        kinds << QStringLiteral("AK");
    return kinds;
}

int rail_direction(int lage, int konstruk)
{
    // The second modulo keeps negative values in range: for lage -1 the remainder is -1, and
    // adding 2 gives 1.
    const int d = ((lage % 2) + 2) % 2;
    return konstruk > 0 ? 1 - d : d;
}

RailMaterial rail_material(const QString& material)
{
    // Strip-galvanised and unknown materials share code 0; only the known flag tells them apart.
    // The match is on the full text.
    if (material == QLatin1String("S235JR, bandverzinkt"))
        return {0, true, QString()};
    if (material == rail_finish_material())
        return {1, true, QStringLiteral(" ") + rail_finish_name};
    if (material == QLatin1String("Edelstahl V4A"))
        return {2, true, QStringLiteral(" V4A")};
    if (material == QLatin1String("Aluminium"))
        return {3, true, QString()};
    return {};
}

RailPlacement place_rail(const RailCatalogueRow& rail, const RailPlacementInput& in)
{
    RailPlacement out;
    const int k = in.konstruk;
    const int dir = rail_direction(in.lage, k);
    out.x = in.x;
    out.y = in.y;
    out.lage0 = in.lage0;
    out.lagex0 = in.lagex0;
    if (in.change) {
        // When a row is rewritten, the stored line moves only if the typed value is above zero;
        // otherwise the old lage0 or lagex0 stays.
        if (parse_number(in.y) > 0 && k == 0)
            out.lage0 = FloatToStr(parse_number(in.y));
        if (parse_number(in.x) > 0 && k > 0)
            out.lagex0 = FloatToStr(parse_number(in.x));
    } else {
        if (k == 0)
            out.x = QStringLiteral("0");
        // For a new row, "0" counts as not yet set, so the first member fixes the line and later
        // ones keep it.
        if (in.lage0 == QLatin1String("0") && k == 0)
            out.lage0 = FloatToStr(parse_number(in.y));
        if (k > 0)
            out.lagex0 = FloatToStr(parse_number(in.x));
    }
    out.material = rail_material(rail.material);
    // Must be taken before the ceiling branch replaces out.y: W24 stores the typed height, Y1 the
    // final one.
    const QString yBefore = out.y;

    const double profile = dir == 0 ? rail.H : rail.B;
    if (k == 0 && !in.anchorCeiling) {
        out.y0 = int(std::trunc(StrToFloat(out.lage0)));
    } else if (k == 0) {
        // The rail hangs below the ceiling by its profile, with fractions dropped. A ceiling at
        // 2700 and a profile of 41.3 give 2700 - 41 = 2659, which also becomes the new lage0 and
        // y.
        out.y0 = int(std::trunc(StrToFloat(in.ceilingY) - std::trunc(profile)));
        out.lage0 = IntToStr(out.y0);
        out.y = out.lage0;
    } else if (k == 1) {
        out.y0 = int(std::trunc(StrToFloat(in.ceilingY)));
    } else {
        out.y0 = 0;
    }
    // The texts written into number columns must be numbers before the row
    // is touched (an empty text stores nothing).
    out.yield3 = rail.fy.left(3);
    // The converted values are discarded; the call is there for the EConvertError it raises on a
    // bad text.
    for (const QString& t : {out.x, out.y, yBefore, out.yield3, rail.articleNo})
        if (!t.trimmed().isEmpty())
            StrToFloat(t);
    const double length = parse_number(in.length);

    auto& r = out.row;
    r.push_back({QStringLiteral("W01"), out.material.code});
    r.push_back({QStringLiteral("W24"), yBefore});
    r.push_back({QStringLiteral("W22"), in.fireCase ? 1 : 0});
    r.push_back({QStringLiteral("W25"), out.x});
    r.push_back({QStringLiteral("Kurzzeichen"), in.shortName});
    r.push_back({QStringLiteral("Text01"), in.label});
    r.push_back({QStringLiteral("Bauteil"), rail.designation});
    r.push_back({QStringLiteral("LK"), rail_kind});
    r.push_back({QStringLiteral("X1"), out.x});
    r.push_back({QStringLiteral("Y1"), out.y});
    r.push_back({QStringLiteral("X"), 0.0});
    r.push_back({QStringLiteral("Y"), out.y0});
    r.push_back({QStringLiteral("Richtung"), dir});
    // The length is in mm and stored in m. W19 is the rail's weight by the same division: 3000 mm
    // at 2 kg/m gives 6.
    r.push_back({QStringLiteral("XL1"), length / 1000});
    r.push_back({QStringLiteral("XL2"), profile});
    r.push_back({QStringLiteral("Kraft1"), rail.Fmax});
    // W10, W11 and XL2 must follow the same dir, so that modulus, inertia and profile size belong
    // to one axis.
    r.push_back({QStringLiteral("W10"), dir == 0 ? rail.Wy : rail.Wz});
    r.push_back({QStringLiteral("W11"), dir == 0 ? rail.Iy : rail.Iz});
    r.push_back({QStringLiteral("W12"), rail.G});
    r.push_back({QStringLiteral("W21"), rail.EM});
    r.push_back({QStringLiteral("W27"), rail.articleNo});
    r.push_back({QStringLiteral("W19"), length * rail.G / 1000});
    r.push_back({QStringLiteral("W02"), out.yield3});
    r.push_back({QStringLiteral("W07"), rail.Yi});
    r.push_back({QStringLiteral("W08"), rail.A});
    return out;
}

QString rail_length_warning(const std::function<QString(int)>& text)
{
    return text(8) + QStringLiteral(" L ") + text(169) + QStringLiteral(" = 6000");
}

std::optional<RailLengthGate> rail_length_gate(const QString& length, bool customerEdition,
                                               const std::function<QString(int)>& text)
{
    if (length.length() <= 1)
        return std::nullopt;
    RailLengthGate g;
    if (!customerEdition)
        return g;
    g.touchEnabled = true;
    bool ok = false;
    // Only whole numbers up to 6000 pass: "6001" and "6000,5" both disable the panel and show the
    // warning. touchEnabled stays true in either case.
    const int n = length.trimmed().toInt(&ok);
    if (ok && n < 6001)
        return g;
    g.enabled = false;
    g.red = true;
    g.status = rail_length_warning(text);
    return g;
}
