// The load on every fixed component of a ceiling or floor construction and
// its capacity check.
#include "AnchorCalc.h"
#include "AnchorRunState.h"

#include "LoadsOnMember.h"
#include "SysUtils.h"

#include <cmath>

namespace anchors_detail {

namespace {
// One fixed component with the sums gathered for it. y is the height at which loads are matched,
// baseY the height printed for "AK" and "TXWBD" components. forceSum and momentSum collect load
// lines with W15 == 9999, bracketLoad and bracketMoment those with an angle size; sizeCode 0 means
// no such line matched.
struct Slot {
    QString text, kind;
    double x = -1, y = -1, baseY = -1, orientation = -1, ownWeight = 0;
    double forceSum = 0, momentSum = 0, bracketLoad = 0, bracketMoment = 0;
    int sizeCode = 0;
};

// A bracket's moment in kN*mm divided by divisor gives the force in kN that is held against
// permissible. For code 150 a moment of 600 gives 600 / 100 = 6, above the permissible 5; a moment
// of 500 gives exactly 5 and passes.
struct SizeRule { int code; double divisor; double permissible; };
const SizeRule kSizes[6] = {{100, 50, 2}, {150, 100, 5}, {200, 150, 4}, {230, 210, 20}, {320, 140, 12}, {550, 270, 12}};

// W15 has to equal a code exactly. 9999 is not in kSizes, so a load line enters one kind of sum in
// component_list() and not both.
bool angle_code(double w15)
{
    for (const SizeRule& s : kSizes)
        if (w15 == s.code)
            return true;
    return false;
}

QString kN(double v)
{
    return FormatFloat(QStringLiteral("0.00 kN"), v);
}
QString kNm(double v)
{
    return FormatFloat(QStringLiteral("0.00 kNm"), v);
}
}   // namespace

// Works in three passes: collect the components, add the loads that match each one's height and
// orientation, then append one row and one semicolon-separated text line per component with its
// limits checked. Forces are in kN; moments stay in kN*mm and are divided by 1000 only for
// printing.
void Run::component_list()
{
    const AnchorDesignations& d = in.designations;
    const double c = in.railEndOffset;
    const QString& T115 = in.texts.overloaded;

    // Gathering: every component fixed to the building, in the table's order.
    std::vector<Slot> components;
    for (const ComponentElement& e : in.elements) {
        const int o = int(std::trunc(e.Richtung));
        const QString first7 = e.Bauteil.left(7);
        const bool wk = e.LK == QLatin1String("WK");
        const bool ak = e.LK == QLatin1String("AK") && (o == 0 || o == 1);
        const bool frame = e.LK == QLatin1String("TXWBD")
            && (first7 == d.frameConnectionPiecePrefix || first7 == d.frameConnectorPrefix) && (o == 0 || o == 1);
        // "WK" is taken at any orientation, "AK" and the two frame families just at 0 or 1.
        if (!wk && !ak && !frame)
            continue;
        Slot s;
        s.y = e.Y1;
        s.baseY = 0;
        if (ak) {
            // Loads are looked for at Y1 + XL2 while the row prints the base: Y1 = 2000 and XL2 =
            // 400 print 2000 but match loads around 2400.
            s.baseY = e.Y1;
            s.y = e.Y1 + e.XL2;
        }
        if (frame) {
            // The connection piece has to match by its full name, the connector by its prefix. A
            // connector with XL3 = 500 weighs 500 * 0.001 * 0.62784 = 0.314 kN; other pieces keep
            // 0.
            if (e.Bauteil == d.frameConnectionPiece)
                s.ownWeight = e.XL3 * 0.001 * 0.0231516;
            else if (first7 == d.frameConnectorPrefix)
                s.ownWeight = e.XL3 * 0.001 * 0.62784;
            s.baseY = e.Y1;
            s.y = e.Y1 + e.XL2;
        }
        s.x = e.X1;
        s.orientation = o;
        s.text = e.Bauteil;
        s.kind = e.LK;
        components.push_back(s);
    }

    // A load past the end of its bracket's arm hangs in the air: it loads
    // no component (the load model names it on the warnings page).
    std::vector<ArmOfBracket> arms;
    // The arms have to be complete before the sums start, since pastArm reads this list for every
    // load.
    for (const ComponentElement& e : in.elements)
        if (auto arm = bracket_arm(e.LK, e.Bauteil, e.Richtung, e.Y1, e.XL1, e.XL2, e.XL3))
            arms.push_back(*arm);
    const auto pastArm = [&](const ComponentElement& e) {
        return load_past_bracket_arm({e.Text02, int(std::trunc(e.W16)), e.W20, e.W18, e.W17}, arms, c);
    };

    // Load sums.
    for (Slot& s : components) {
        // Each load is tried against every component, so a load within reach of two components of
        // the same orientation counts in full for both.
        for (const ComponentElement& e : in.elements) {
            if (pastArm(e))
                continue;
            // The height window is open at both ends: for y = 1000 a W20 of 1099 matches and 1100
            // does not. A W18 equal to y matches whatever W20 says.
            if (((e.W20 + 100 > s.y && e.W20 - 100 < s.y) || s.y == e.W18) && s.orientation == e.W16 && e.W15 == 9999) {
                s.forceSum += e.W19;
                double lever = e.W17;
                // The rail end offset comes off a positive lever only; with an offset of 30, W17 =
                // 400 leaves 370. Zero and negative levers stay as they are.
                if (lever > 0)
                    lever -= c;
                // These tests are independent of each other: a carrier meeting two of them has its
                // lever divided twice. A lever of 320 on a frame cantilever counts as 200.
                const QString carrier7 = e.Text02.left(7);
                if (carrier7 == d.frameCantileverPrefix)
                    lever = lever / 1.6;
                if (carrier7 == d.frameConnectionPiecePrefix)
                    lever = lever / 1.6;
                if (e.Text02 == d.frameConnector)
                    lever = lever / 1.6;
                if (e.Text02 == d.frameConnectorE)
                    lever = lever / 1.5;
                s.momentSum += e.W19 * lever;
            }
            // Angle bracket lines are matched by their own Y1, within less than 50, and their
            // lever is not divided by a carrier factor.
            if (e.Y1 + 50 > s.y && e.Y1 - 50 < s.y && s.orientation == e.W16 && angle_code(e.W15)) {
                double load = e.W19;
                if (e.LK == QLatin1String("WK"))
                    load = e.W19 * 9.81 / 1000;   // the bracket's own mass in kg
                // The last matching line decides the size against which the whole bracket sum is
                // checked.
                s.sizeCode = int(e.W15);
                s.bracketLoad += load;
                double lever = e.W17;
                if (lever > 0)
                    lever -= c;
                s.bracketMoment += load * lever;
            }
        }
    }

    auto overload = [&](const QString& name) {
        const QString text = name + QLatin1Char(' ') + T115;
        res.overloadWarnings << text;
    };

    for (Slot& s : components) {
        // A component with a negative height gets neither a row nor a check.
        if (s.y < 0)
            continue;
        AnchorRow& r = append();
        r.cells[0] = s.text;
        r.cells[1] = f0(s.x);
        // The mark in this cell points to the note below the table, so the note has to be switched
        // on with it.
        r.cells[3] = QStringLiteral("1)");
        r.cells[4] = QString();
        res.noteVisible = true;
        const QString head = s.text + QStringLiteral(";x = ") + f0(s.x) + QStringLiteral(";y = ") + f0(s.y);
        if (s.kind == QLatin1String("AK") || s.kind == QLatin1String("TXWBD")) {
            r.cells[2] = f0(s.baseY);
            // The sign goes after summing, so opposing loads cancel first; the component's own
            // weight is then added to what remains.
            double N = std::fabs(s.forceSum);
            if (s.text == d.shortFrameCantilever)
                N += 0.034;
            else if (s.text == d.longFrameCantilever)
                N += 0.058;
            else if (s.text == d.frameConnectionPiece || s.text == d.frameConnectorE || s.text == d.frameConnector)
                N += s.ownWeight;
            r.cells[6] = f2(N);
            const double M = std::fabs(s.momentSum);
            // A lever arm of 100 mm turns the moment into tension: 500 kN*mm give 5 kN.
            const double tension = M / 100;
            const auto capIt = in.catalogue.capacities.find(s.text);
            // A component missing from the catalogue gets a default capacity. That affects the
            // printed numbers; the comparisons below use the limits of the designations.
            const CantileverCapacity cap = capIt != in.catalogue.capacities.end() ? capIt->second : CantileverCapacity{};

            QString momentText, forceText;
            bool overloaded = false;
            const QString P = s.text.left(8);
            for (const AnchorDesignations::CantileverType& t : d.cantileverTypes) {
                if (P != t.prefix)
                    continue;
                // A moment equal to the limit passes. The printed limit is shownLimit, or the
                // catalogue's Mn when shownLimit is negative, so it can differ from the number
                // compared here.
                if (M > t.momentLimit) {
                    momentText = QStringLiteral(";Mn = ") + kNm(M / 1000) + QStringLiteral(" > ")
                        + kNm(t.shownLimit >= 0 ? t.shownLimit : cap.Mn) + QLatin1Char(';') + T115 + QLatin1Char(';');
                    overloaded = true;
                } else {
                    // Two semicolons stand in for the overload text, so the force fields that
                    // follow keep their place in the line.
                    momentText = QStringLiteral(";Mn = ") + kNm(M / 1000) + QStringLiteral(" <= ") + kNm(cap.Mn)
                        + QStringLiteral(";;");
                }
                // A negative forceLimit means that this type has no force check; its force text
                // stays empty.
                if (t.forceLimit >= 0) {
                    if (N > t.forceLimit) {
                        forceText = QStringLiteral(";Fn = ") + kN(N) + QStringLiteral(" > ") + kN(cap.Fn)
                            + QLatin1Char(';') + T115 + QLatin1Char(';');
                        overloaded = true;
                    } else {
                        forceText = QStringLiteral(";Fn = ") + kN(N) + QStringLiteral(" <= ") + kN(cap.Fn)
                            + QStringLiteral(";;");
                    }
                }
                // One warning per component, even when moment and force are both exceeded.
                if (overloaded)
                    overload(t.shortName);
                break;
            }
            double addition = 0;
            // Frame cantilevers have limits of their own, and their texts replace whatever the
            // loop above set. The addition raises the tension after the check: M = 200 on the
            // short one gives 2 + 0.045 kN.
            if (s.text == d.shortFrameCantilever || s.text == d.longFrameCantilever) {
                addition = s.text == d.shortFrameCantilever ? 0.045 : 0.075;
                bool frameOverloaded = false;
                const double Fn = d.frameCantileverForceLimit, Mn = d.frameCantileverMomentLimit;
                forceText = QStringLiteral(";Fn = ") + kN(N);
                if (N <= Fn) {
                    forceText += QStringLiteral(" <= ") + kN(Fn) + QStringLiteral(";;");
                } else {
                    forceText += QStringLiteral(" > ") + kN(Fn) + QLatin1Char(';') + T115 + QLatin1Char(';');
                    frameOverloaded = true;
                }
                momentText = QStringLiteral(";Mn = ") + kNm(M / 1000);
                if (M > Mn) {
                    momentText += QStringLiteral(" > ") + kNm(Mn / 1000) + QLatin1Char(';') + T115 + QLatin1Char(';');
                    frameOverloaded = true;
                } else {
                    momentText += QStringLiteral(" <= ") + kNm(Mn / 1000) + QStringLiteral(";;");
                }
                // An overloaded frame cantilever is warned like every other component.
                if (frameOverloaded)
                    overload(s.text);
            }
            r.cells[5] = f2(tension + addition);
            r.N = tension + addition;
            r.V = N;
            res.componentLines << head + momentText + forceText;
        } else {   // "WK"
            r.cells[2] = f0(s.y);
            const double load = std::fabs(s.bracketLoad);
            r.cells[6] = f2(load);
            const double V = std::fabs(s.bracketMoment);
            // Without a known size the divisor 50 applies; the loop then finds no rule, so there
            // is no check and no limit text.
            double equivalent = V / 50;
            QString sizeText;
            for (const SizeRule& rule : kSizes) {
                if (rule.code != s.sizeCode)
                    continue;
                equivalent = V / rule.divisor;
                if (equivalent > rule.permissible) {
                    // An exceeded limit goes into the field right after y, where cantilevers have
                    // their moment; a kept one goes three fields further, where they have their
                    // force.
                    sizeText = QStringLiteral(";Fy <= ") + kN(rule.permissible) + QLatin1Char(';') + T115
                        + QStringLiteral(";;;;");
                    overload(d.angle_bracket_of_code(rule.code));
                } else {
                    sizeText = QStringLiteral(";;;;Fy <= ") + kN(rule.permissible) + QStringLiteral(";;;;;;");
                }
                break;
            }
            r.cells[5] = f2(std::fabs(equivalent));
            r.N = std::fabs(equivalent);
            r.V = load;
            res.componentLines << head + sizeText;
        }
    }
}

}   // namespace anchors_detail

// Turns the forces on two plates into four anchor rows, two per plate. The moment adds tension to
// the outer rows 0 and 3 and takes it from the inner rows 1 and 2, where the result may become
// negative.
std::array<AnchorRow, 4> frame_plate_rows(const FramePlateForces& first, const FramePlateForces& second, int ceilingY,
                                          const std::array<int, 4>& anchorX, const QString& plate,
                                          const QString& twoAnchors)
{
    using anchors_detail::f0;
    using anchors_detail::f2;
    std::array<AnchorRow, 4> rows;
    for (AnchorRow& r : rows)
        r.cells.fill(QString());
    auto fill = [&](AnchorRow& r, int x, double N, double v) {
        r.cells[1] = f0(x);
        r.cells[2] = f0(ceilingY);
        r.cells[4] = twoAnchors;
        r.N = N;
        r.V = v;
        r.R = std::sqrt(N * N + v * v);
        r.cells[5] = f2(N);
        r.cells[6] = f2(v);
        r.cells[7] = f2(r.R);
    };
    // The two anchor rows of a plate lie 134 mm apart.
    auto split = [](const FramePlateForces& f, double& r, double& n, double& v) {
        // The moment is carried by a pair of forces 0.134 m apart, each shared by two anchors,
        // while N and V spread over four. M = 268 and N = 4000 give r = 0.268 / 0.134 / 2 = 1 and
        // n = 1, so the rows get 2 and 0 kN.
        r = f.M / 1000 / 0.134 / 2;
        n = f.N / 1000 / 4;
        v = f.V / 1000 / 4;
    };
    double r, n, v;
    split(first, r, n, v);
    rows[0].cells[0] = plate;
    fill(rows[0], anchorX[0], n + r, v);
    fill(rows[1], anchorX[1], n - r, v);
    // Overwrites r, n and v, so the first plate's rows have to be filled before this.
    split(second, r, n, v);
    rows[2].cells[0] = plate;
    fill(rows[2], anchorX[2], n - r, v);
    fill(rows[3], anchorX[3], n + r, v);
    return rows;
}
