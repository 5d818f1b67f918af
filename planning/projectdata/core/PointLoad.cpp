#include "PointLoad.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double near_distance = 101.0;   // mm, strict on both sides
constexpr int rail_reach = 200;           // mm around the rail's end and span

int trunc_int(double v)
{
    return int(std::trunc(v));
}

bool is_vertical_code(int code)
{
    return code == 0 || code == 1;
}

int direction_code(const PointLoadInput& in, double P)
{
    int code = 0;
    if (in.q == 0)
        code = in.lage;
    else if (P >= 0)
        code = in.K == 1 ? (in.lage == 0 ? 2 : 3) : (in.lage == 0 ? 0 : 1);
    if (in.portal == PortalKind::UnderCeiling) {
        if (P >= 0 || in.lage == 0)
            code = 0;
        if (P < 0 || in.lage == 1)
            code = 1;
    }
    return code;
}

double apply_sign_rule(const PointLoadInput& in, int code, double P)
{
    if (in.lage == 1 && in.K == 0 && code == 1 && P >= 0)
        P = -P;
    if (in.lage == 1 && in.K == 1 && code == 3 && P >= 0)
        P = -P;
    if (code == 0 && P < 0)
        P = -P;
    return P;
}

bool angle_bracket_case(int x, double mid, int w, int q)
{
    const bool right = x > mid;
    const bool up = w == 0 || w == 1;
    const bool side = w == 2 || w == 3;
    return (right && up && q == 2) || (right && side && q == 1) || (!right && side && q == 2)
        || (!right && up && q == 1);
}

struct Search {
    int status = 0;
    int code = 0;
    int y = 0;
    QString carrier;
    int carrierDirection = -1;
    double connectionY = 0.0;
};

void take_cantilever_type(const PointLoadRow& row, double P, Search& s)
{
    s.status = 1;
    s.y = trunc_int(row.Y);
    if (P >= 0) {
        s.y = trunc_int(s.y + row.XL2);
        s.connectionY = s.y - row.XL2 / 2;
    } else {
        s.connectionY = s.y + row.XL2 / 2;
    }
    s.carrier = row.Bauteil;
    s.carrierDirection = trunc_int(row.Richtung);
}

void search_carrier(const PointLoadInput& in, const CarrierCatalogue& cat, int x, double P, Search& s)
{
    const double mid = in.lagex0 + in.spanLength / 2;
    const double xe = in.xTyped;
    for (const PointLoadRow& row : in.rows) {
        const bool near = std::fabs(s.y - row.Y) < near_distance;
        const int w = trunc_int(row.Richtung);
        const bool cantileverSide = (xe > mid && w == 0) || (xe < mid && w == 1);
        if (row.LK == QLatin1String("SMD")) {
            s.status = 1;
            s.code = P >= 0 ? 2 : 3;
        }
        if (!near)
            continue;
        if (row.LK == QLatin1String("WK") && angle_bracket_case(x, mid, w, in.q)) {
            s.status = 1;
            s.y = trunc_int(row.Y);
            s.carrier = row.Bauteil;
            s.carrierDirection = w;
        } else if (row.LK == QLatin1String("AK") && cantileverSide && in.q >= 1) {
            take_cantilever_type(row, P, s);
        } else if (row.LK == QLatin1String("TXWBD") && cantileverSide && in.q >= 1) {
            if (row.Bauteil == cat.slideShoe) {
                take_cantilever_type(row, P, s);
                if (row.W01 == 1)
                    s.carrier += QLatin1Char('D');
            } else if (row.Bauteil == cat.connector80 || row.Bauteil == cat.connector80E) {
                take_cantilever_type(row, P, s);
            }
        }
    }
}

int beam_number(const PointLoadInput& in, int y)
{
    int beam = 0;
    for (int k = 0; k < 3; ++k) {
        const int level = in.portal == PortalKind::UnderCeiling ? in.ceilingY - in.beamLevel[k] : in.beamLevel[k];
        if (y < level + 101 && y > level - 101 - in.beamDepth[k] && in.beamPresent[k] == 1)
            beam = k + 1;
    }
    if (in.beamPresent[0] == 1 && in.beamPresent[1] == 0 && in.beamPresent[2] == 0)
        beam = 1;
    return beam;
}

}

const CarrierCatalogue& CarrierCatalogue::standard()
{
    static const CarrierCatalogue c{
        {QStringLiteral("WK 100/100"), QStringLiteral("WK 150/150"), QStringLiteral("WK 200/200"),
         QStringLiteral("WK 200/300"), QStringLiteral("WK 300/200"), QStringLiteral("WK 550/350")},
        QStringLiteral("KA"),
        QStringLiteral("GS T 80"),
        QStringLiteral("GS T 80"),
        QStringLiteral("VB T 80"),
        QStringLiteral("VB T 80-E"),
        QStringLiteral("VB T 80"),
        QStringLiteral("TP T "),
        QStringLiteral("STF 1"),
        {QStringLiteral("WK 725/400"), QStringLiteral("WK 880/450")},
        QStringLiteral("41/41/2,5"),
        QStringLiteral("41/62/3,0"),
        {QStringLiteral("TP T 80"), QStringLiteral("TP T 80/30"), QStringLiteral("TP T 100"),
         QStringLiteral("TP T 100/160")},
        QStringLiteral(" - tZn"),
        QStringLiteral("WBD41"),
        QStringLiteral("SA T 80-41"),
        QStringLiteral("STA T 8"),
        QStringLiteral("AK T 80"),
        {QStringLiteral("AK 27-"), QStringLiteral("AK 41-"), QStringLiteral("AK 41-L-"), QStringLiteral("AK 41/41-"),
         QStringLiteral("AK 27 F-"), QStringLiteral("AK 41/62-"), QStringLiteral("AK 41/62 F-"), QStringLiteral("KA 41-"),
         QStringLiteral("KA 41 F-"), QStringLiteral("KA 41 D-")},
        {QStringLiteral("ST 41-300"), QStringLiteral("ST 41-450"), QStringLiteral("ST 41-600"),
         QStringLiteral("ST 41-750"), QStringLiteral("ST 41-900")},
        {QStringLiteral("SMD M10"), QStringLiteral("SMD M12"), QStringLiteral("SMD M16"),
         QStringLiteral("SMD G 1/2\""), QStringLiteral("SMD G 3/4\"")},
        {QStringLiteral("SK 18"), QStringLiteral("SK 25"), QStringLiteral("SK 33,7")},
        {QStringLiteral("UG M8"), QStringLiteral("UG M10"), QStringLiteral("UG M12"), QStringLiteral("UG M16")},
    };
    return c;
}

int CarrierCatalogue::angle_bracket_size(const QString& designation) const
{
    for (int size = 1; size <= 8; ++size)
        if (designation == angle_bracket(size))
            return size;
    return 0;
}

double CarrierCatalogue::angle_bracket_arm(int size)
{
    static const double arms[] = {100, 150, 200, 200, 300, 550, 725, 880};
    return size >= 1 && size <= 8 ? arms[size - 1] : 0.0;
}

QString CarrierCatalogue::angle_bracket(int size) const
{
    if (size >= 1 && size <= 6)
        return angleBrackets[size_t(size - 1)];
    if (size == 7 || size == 8)
        return largestAngleBrackets[size_t(size - 7)];
    return QString();
}

int carrier_size_code(const QString& carrier, const CarrierCatalogue& cat)
{
    static const std::array<int, 6> codes{100, 150, 200, 230, 320, 550};
    int code = 0;
    for (size_t i = 0; i < codes.size(); ++i)
        if (carrier == cat.angleBrackets[i])
            code = codes[i];
    const QString first2 = carrier.left(2);
    const QString first7 = carrier.left(7);
    if (first2 == QLatin1String("AK") || first2 == cat.secondCantileverPrefix || first7 == cat.slideShoeSeries
        || first7 == cat.connectorSeries)
        code = 9999;
    return code;
}

double point_capacity(const PointLoadInput& in, const CarrierCatalogue& cat)
{
    int flag = 0;
    for (const PointLoadRow& row : in.rows) {
        if (row.LK == QLatin1String("NC7"))
            flag = 2;
        else if (row.LK == QLatin1String("1025"))
            flag = 1;
        else if (row.LK == QLatin1String("STF") && row.Bauteil.startsWith(cat.frameProfilePrefix))
            flag = 2;
        else if (row.LK == QLatin1String("STF") && row.Bauteil.startsWith(cat.slideBeamPrefix))
            flag = 1;
    }
    if (flag == 0)
        return 0.0;
    double limit = in.customerEdition ? 10.0 : 30.0;
    if (flag == 2 && in.readoutAvailable)
        limit = in.readoutCapacity;
    return limit;
}

bool PointLoadDecision::store(bool capacityAnswerYes) const
{
    if (refusedBefore)
        return false;
    for (PointLoadMessage m : messages) {
        if (m == PointLoadMessage::NoBeam || m == PointLoadMessage::CapacityRefused)
            return false;
        if (m == PointLoadMessage::CapacityQuestion && !capacityAnswerYes)
            return false;
    }
    return true;
}

PointLoadDecision decide_point_load(const PointLoadInput& in, const CarrierCatalogue& cat)
{
    PointLoadDecision d;
    const bool portal = in.portal != PortalKind::None;
    double P = in.force;
    d.forceTyped = P;
    int x = trunc_int(in.xTyped);
    if (portal)
        x -= 500;
    Search s;
    s.y = trunc_int(in.yTyped);

    s.code = direction_code(in, P);
    P = apply_sign_rule(in, s.code, P);

    // Carrier search: vertical forces in ceiling and floor constructions.
    if (in.q >= 1 && is_vertical_code(s.code))
        search_carrier(in, cat, x, P, s);

    // Move onto the rail when nothing carries the force.
    int editX = trunc_int(in.xTyped);
    int editY = trunc_int(in.yTyped);
    if (in.q >= 1 && is_vertical_code(s.code) && s.status == 0 && in.loadNumbersListed) {
        const int yy = in.yEmpty ? 0 : editY;
        const int xx = in.xEmpty ? 0 : editX;
        const int len = trunc_int(in.spanLength);
        const int lx = trunc_int(in.lagex0);
        const int R = in.q == 2 ? in.railLength : in.ceilingY - in.railLength;
        s.status = 3;
        if (R - rail_reach <= yy && yy <= R + rail_reach && lx - rail_reach <= xx && xx <= lx + len + rail_reach) {
            d.editYChanged = true;
            editY = R;
            s.y = R;
            if (xx < lx) {
                x = lx;
                d.editXChanged = true;
                editX = lx;
            }
            if (xx > lx + len) {
                x = lx + len;
                d.editXChanged = true;
                editX = lx + len;
            }
            s.status = 2;
        }
    }
    if (in.q >= 1 && is_vertical_code(s.code) && (s.status == 0 || s.status == 3)) {
        d.messages.push_back(PointLoadMessage::NoConnection);
        d.refusedBefore = true;
    }

    // Range of the wall construction kinds and of the portals.
    if (in.q == 0) {
        const int xx = in.xEmpty ? 0 : editX;
        const int len = trunc_int(in.spanLength);
        const int yy = in.yEmpty ? trunc_int(in.lage0) : editY;
        s.y = yy;
        if (in.lage0 <= yy && yy <= in.lage0 + len + 75)
            s.y = trunc_int(in.lage0);
        const int low = portal ? 1000 : 0;
        const int high = portal ? in.portalSpan + 1000 : in.railsRightEnd;
        if (xx < low || xx > high) {
            d.messages.push_back(PointLoadMessage::NoConnection);
            d.refusedBefore = true;
        }
    }

    // Point bearing capacity, on the force's magnitude in either direction.
    const double limit = point_capacity(in, cat);
    if (limit > 0 && std::fabs(P) > limit && in.q == 0 && !in.fireCase) {
        d.overCapacity = true;
        d.messages.push_back(in.customerEdition ? PointLoadMessage::CapacityRefused
                                                : PointLoadMessage::CapacityQuestion);
    }

    if (portal) {
        d.beam = beam_number(in, s.y);
        if (d.beam == 0)
            d.messages.push_back(PointLoadMessage::NoBeam);
    }

    d.direction = s.code;
    d.force = P;
    d.x = x;
    d.y = s.y;
    d.supportStatus = s.status;
    d.editX = editX;
    d.editY = editY;
    d.xForOffsets = d.editXChanged ? double(editX) : in.xTyped;
    d.carrier = s.carrier;
    d.carrierDirection = s.carrierDirection;
    d.connectionY = s.connectionY;
    if (in.q == 0)
        d.zn = QStringLiteral("01");
    d.carrierFields = in.q >= 1 && is_vertical_code(s.code);
    if (d.carrierFields) {
        d.sizeCode = carrier_size_code(s.carrier, cat);
        if (s.status == 2)
            d.zn = QStringLiteral("01");
    }
    if (portal)
        d.zn = QStringLiteral("%1").arg(d.beam, 2, 10, QLatin1Char('0'));
    return d;
}

std::optional<int> portal_end_passed(double xTyped, int span)
{
    const int x = trunc_int(xTyped);
    const int start = 1000, end = span + 1000;
    if (x >= start && x <= end)
        return std::nullopt;
    return x < start ? start : end;
}

QString portal_level_designation(const std::vector<PointLoadRow>& rows, int level)
{
    const QString lk = QStringLiteral("TP_E%1").arg(level >= 1 && level <= 3 ? level : 1);
    QString designation;
    for (const PointLoadRow& r : rows)
        if (r.LK == lk)
            designation = r.Bauteil;
    return designation;
}

AutoCorrection auto_correct(int x, int lx, int railLength, int spanLength)
{
    AutoCorrection c;
    c.x = std::max(std::min(x, lx + spanLength), lx);
    c.y = railLength;
    return c;
}

PointLoadOrientation point_load_orientation(int lage, int K, bool horizontalKinds, bool anchorCeiling)
{
    PointLoadOrientation o;
    o.lage = lage;
    if (lage == 1 && anchorCeiling) {
        // A ceiling construction with anchors takes forces downwards only.
        o.lage = 0;
        o.glyph = QStringLiteral("ImageKRU");
        return o;
    }
    if (o.lage == 0) {
        o.cursor = 68;
        o.glyph = QStringLiteral("ImageKRU");
        if (horizontalKinds && K == 1) {
            o.cursor = 69;
            o.glyph = QStringLiteral("ImageKRvL");
        }
    } else {
        o.cursor = 67;
        o.glyph = QStringLiteral("ImageKRO");
        if (horizontalKinds && K == 1) {
            o.cursor = 71;
            o.glyph = QStringLiteral("ImageKRvR");
        }
    }
    return o;
}
