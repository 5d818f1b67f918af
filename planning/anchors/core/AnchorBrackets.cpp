// The walk over the fixing points, the angle brackets and the holders.
#include "AnchorCalc.h"
#include "AnchorRunState.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace anchors_detail {

namespace {
// Directions 0 and 2 form one group, 1 and 3 the other; the group decides the sign of the
// horizontal force share. Any other direction belongs to neither and gets no share.
bool rising(int o)
{
    return o == 0 || o == 2;
}
bool falling(int o)
{
    return o == 1 || o == 3;
}
}   // namespace

// Works on a copy of the input sections in res, sends each row to the routine for its LK code and
// lets those routines append the anchor rows. What depends on the finished rows, the bolt hint and
// the component list, follows the walk.
void Run::execute()
{
    res.sections = in.sections;
    if (!in.momentLineSource) {
        res.momentLine = in.momentLine;
        momentLineTaken = true;
    }
    n_sections = int(res.sections.size());
    // Duebel serves as a mark during the walk: a large bracket sets it on the rows whose loads it
    // has taken over. A value left from before would make angle_bracket skip a row that still
    // needs its anchors.
    for (AbschnRow& s : res.sections)
        s.Duebel = 0.0;
    // The total is needed before the walk, because the bracket and holder routines read res.fh
    // while they write their rows.
    const double fh = horizontal_force_total(res.sections, in.loadModelHorizontal);
    res.fh = fh;
    res.fhText = FloatToStr(fh);
    dy1 = 0;
    dy2 = 0;

    const bool tag100 = in.standaloneBracket;
    int cur = 0;
    for (int i = 0; i < n_sections; ++i, ++cur) {
        auto is = [&](const char* lk) { return res.sections[size_t(cur)].LK == QLatin1String(lk); };
        auto dir = [&] { return val(res.sections[size_t(cur)].Richtung); };
        if (is("WK") && tag100) {
            // The first WK row settles the standalone case. Setting i to n_sections ends the walk
            // after this pass, and the other rows serve only as suppliers of support loads.
            cur = standalone_angle_bracket(cur);
            i = n_sections;
        }
        if (tag100)
            continue;
        if (is("WK"))
            angle_bracket(cur);
        if (is("WBD") || is("TXWBD"))
            holder(cur);
        // Direction 3 sends an SMD row to the wall routine, every other direction to the ordinary
        // one, so exactly one of the two handles it.
        if (is("SMD") && dir() != 3)
            support_element(cur);
        if (is("SMD") && dir() == 3)
            wall_support_element(cur);
        if (is("AK"))
            cantilever(cur);
        if (is("ST") || is("SK") || is("UG"))
            single_anchor(cur);
        if (is("FDS"))
            free_support(cur);
        if (is("GW") && dir() == 0)
            single_anchor(cur);
        if (is("STF1") || is("STF2"))
            beam_bracket(cur);
    }

    QStringList resultants;
    // Column 7 holds the resultants, which are complete only once every section has written its
    // rows.
    for (const AnchorRow& r : res.rows)
        resultants << r.cells[7];
    res.boltHint = bolt_hint_needed(resultants);
    res.noteVisible = res.boltHint;
    if (in.kind >= 1)
        component_list();
}

// ---------------------------------------------------------------------------
// Angle brackets on a rail

void Run::angle_bracket(int row)
{
    AbschnRow& s = res.sections[size_t(row)];
    double p = val(s.X1);
    // The direction and the mark are read once at the start; the size then selects the branch: 1
    // to 3 small, 4 to 7 large with two supports, above that three supports. Each branch yields M
    // in kN*mm, V per anchor and the anchor distance h for bracket_tensions.
    const int o = int(std::trunc(val(s.Richtung)));
    const int u = int(std::trunc(val(s.Duebel)));
    const double D = val(s.D);
    const int size = in.designations.angle_bracket_size(s.Bauteil);
    if (size == 0)
        return;
    const int c = in.railEndOffset;
    // The vertical load is shared by two anchors on a single bracket and by four on a doubled one.
    const double q = D == 0 ? 2 : 4;
    double M = 0, V = 0, h = 0;

    if (size <= 3) {
        struct Small { double k1, k2, h, s, k1one, sone; int dyLow1, dyLow2, dyHigh1, dyHigh2; };
        // In each row the two low offsets, and likewise the two high ones, lie exactly h apart,
        // and dy1 is the greater of the two. Size 1 has -25 and -75, or 75 and 25, with h = 50.
        // The large tables below follow the same rule, so h and the offsets must be changed
        // together.
        static const Small table[3] = {{25, 75, 50, 25, 50, 50, -25, -75, 75, 25},
                                       {25, 125, 100, 25, 75, 75, -25, -125, 125, 25},
                                       {30, 180, 150, 30, 105, 105, -30, -180, 180, 30}};
        const Small& t = table[size - 1];
        const double Fa = val(s.X3);
        const double Fb = val(s.C3);
        double k1 = t.k1, k2 = t.k2;
        h = t.h;
        p = rising(o) ? p - t.s : p + t.s;
        if (n_sections == 1) {
            // With a single section the load Fa acts midway between the two usual levers: for size
            // 1 that is (25 + 75) / 2 = 50. Fb then has no lever but still counts in V.
            k1 = t.k1one;
            k2 = 0;
            p = rising(o) ? p - t.sone + t.s : p + t.sone - t.s;
        }
        if (o == 0 || o == 1) {
            // The offsets are kept in members because bracket_tensions reads them. Directions 2
            // and 3 also add the rail end offset, so c = 40 and size 1 give 115 and 65.
            dy1 = t.dyLow1;
            dy2 = t.dyLow2;
        } else if (o == 2 || o == 3) {
            dy1 = c + t.dyHigh1;
            dy2 = c + t.dyHigh2;
        }
        V = (Fa + Fb) / q;
        // For size 1 on a rail with several sections, Fa = 2 and Fb = 1 give M = 2 * 25 + 1 * 75 =
        // 125 before the rail's moment is added, and V = 1.5 on a single bracket.
        M = Fa * k1 + Fb * k2;
        // The rail's own bending moment at the bracket.
        // Alone, at the near end of the arm; else at its far end.
        const double w = falling(o) ? -k2 : k2;
        double E1 = 0, E2 = 0;
        if (n_sections == 1)
            E1 = moment_of_last_up_to(k1);
        else
            E2 = moment_of_last_up_to(p + w);
        M = M + E1 + E2;
    } else if (size <= 7) {
        // A nonzero mark means that an earlier large bracket has already counted this row's load
        // as its partner, so writing rows here would size the same load twice.
        if (u != 0)
            return;
        struct Large { double k1, k2, h; int dyLow1, dyLow2, dyHigh1, dyHigh2; };
        static const Large table[4] = {{40, 200, 210, -40, -250, 250, 40},
                                       {40, 250, 160, -40, -200, 200, 40},
                                       {40, 440, 270, -50, -320, 320, 50},
                                       {40, 630, 280, -60, -340, 340, 60}};
        const Large& t = table[size - 4];
        const double Fa = val(s.X3);
        double Fb = 0;
        s.Duebel = 1.0;
        const bool fireNoPartner = in.fireCase && in.fireChoiceEnabled;
        if (!in.fireCase) {
            // Outside the fire case the partner is the next later row with any size from 4 to 7,
            // not necessarily the same one. Marking it keeps it from getting a plate of its own
            // when the walk reaches it.
            for (int j = row + 1; j < n_sections; ++j) {
                const int other = in.designations.angle_bracket_size(res.sections[size_t(j)].Bauteil);
                if (other >= 4 && other <= 7) {
                    Fb = val(res.sections[size_t(j)].X3);
                    res.sections[size_t(j)].Duebel = 1.0;
                    break;
                }
            }
        } else if (!in.fireChoiceEnabled && row + 1 < n_sections) {
            // In the fire case without the choice the partner is the directly following row,
            // whatever its kind.
            Fb = val(res.sections[size_t(row + 1)].X3);
            res.sections[size_t(row + 1)].Duebel = 1.0;
        }
        if (fireNoPartner)
            Fb = 0;
        double k1 = t.k1, k2 = t.k2;
        h = t.h;
        // For the falling directions the first support sits at the far end of the arm. With size
        // 4, Fa = 3 and Fb = 1, M is 3 * 40 + 1 * 200 = 320 when rising and 3 * 200 + 1 * 40 = 640
        // when falling.
        if (falling(o))
            std::swap(k1, k2);
        if (o == 0 || o == 1) {
            dy1 = t.dyLow1;
            dy2 = t.dyLow2;
        } else if (o == 2 || o == 3) {
            dy1 = c + t.dyHigh1;
            dy2 = c + t.dyHigh2;
        }
        // This stands after the swap, so the long lever applies in both direction groups.
        if (fireNoPartner)
            k1 = t.k2;   // the whole support force at the long lever
        V = (Fa + Fb) / q;
        M = Fa * k1 + Fb * k2;
    } else {
        if (u != 0)
            return;
        const double Fa = val(s.X3);
        double Fb = 0, Fc = 0;
        s.Duebel = 1.0;
        int count = 0;
        // Size 8 carries up to three supports, so at most two later rows of that size are taken as
        // partners and marked.
        for (int j = row + 1; j < n_sections && count < 2; ++j) {
            AbschnRow& other = res.sections[size_t(j)];
            if (in.designations.angle_bracket_size(other.Bauteil) != 8)
                continue;
            if (!in.fireCase) {
                if (count == 0)
                    Fb = val(other.X3);
                else if (count == 1)
                    Fc = val(other.X3);
            } else if (count == 0) {
                // In the fire case a single partner is taken and acts at the outer lever. Raising
                // count here, and again below, brings it to 2 and ends the search, so Fb stays 0.
                Fc = val(other.X3);
                count = 1;
            }
            other.Duebel = 1.0;
            ++count;
        }
        const bool fireNoPartner = in.fireCase && in.fireChoiceEnabled;
        if (fireNoPartner)
            Fb = 0;
        double k1 = 40, k2 = 350, k3 = 680;
        // Only the outer levers change places; the middle one stays at 350. Loads of 2, 3 and 1
        // give M = 80 + 1050 + 680 = 1810 when rising and 1360 + 1050 + 40 = 2450 when falling.
        if (falling(o)) {
            k1 = 680;
            k3 = 40;
        }
        h = 390;
        if (o == 0 || o == 1) {
            dy1 = -80;
            dy2 = -470;
        } else if (o == 2 || o == 3) {
            dy1 = c + 470;
            dy2 = c + 80;
        }
        if (fireNoPartner)
            k2 = 0;
        V = (Fa + Fb + Fc) / q;
        M = Fa * k1 + Fb * k2 + Fc * k3;
    }
    bracket_tensions(row, o, D, M, h, V);
}

// Stores the moment on the row and writes the anchor rows of the plate:
// two for a single bracket (D = 0), four for a doubled one (D = 1).
void Run::bracket_tensions(int row, int o, double D, double M, double h, double V)
{
    AbschnRow& s = res.sections[size_t(row)];
    s.MO1 = M / 1000;
    // The moment becomes a pair of equal and opposite forces h apart. M = 320 and h = 200 give 1.6
    // and -1.6; a horizontal force of 1 in a rising direction then adds 0.5 to each, leaving 2.1
    // and -1.1.
    double N1 = M / h;
    double N2 = -N1;
    double N3 = N2;
    double N4 = N1;
    const double fh = res.fh;
    if (D == 0) {
        if (rising(o)) {
            N1 += fh / 2;
            N2 += fh / 2;
        } else if (falling(o)) {
            N1 -= fh / 2;
            N2 -= fh / 2;
        }
    } else {
        // Four anchors share the horizontal force, so each takes a quarter, with the same sign
        // rule as for the single bracket.
        const double share = rising(o) ? fh / 4 : falling(o) ? -fh / 4 : 0;
        N1 += share;
        N2 += share;
        N3 += share;
        N4 += share;
    }
    const double X = val(s.X);
    const double Y = val(s.Y);
    auto add = [&](bool named, const QString& name, double offset, double N) {
        AnchorRow& r = append();
        if (named)
            r.cells[0] = name;
        r.cells[1] = f0(X);
        // The fraction is cut off after the offset is added: 1000.7 with an offset of -25 becomes
        // 975.
        r.cells[2] = f0(std::trunc(Y + offset));
        r.cells[3] = QString();
        r.cells[4] = one_anchor();
        set_forces(r, N, V, resultant(N, V));
    };
    if (D == 0) {
        add(true, s.Bauteil, dy1, N1);
        add(false, QString(), dy2, N2);
    } else if (D == 1) {
        // The second plate mirrors the offsets about Y. With dy1 = -25 and dy2 = -75 the rows
        // stand at +75, +25, -25 and -75, carrying N4, N3, N1 and N2. Only the first row bears the
        // name.
        add(true, s.Bauteil + QStringLiteral(" D"), -dy2, N4);
        add(false, QString(), -dy1, N3);
        add(false, QString(), dy1, N1);
        add(false, QString(), dy2, N2);
    }
}

// ---------------------------------------------------------------------------
// One large angle bracket without a rail: its arm is the member

int Run::standalone_angle_bracket(int row)
{
    const AbschnRow& wk = res.sections[size_t(row)];
    const QString designation = wk.Bauteil;
    const int o = int(std::trunc(val(wk.Richtung)));
    const double D = val(wk.D);
    // For a doubled bracket the flag is raised and the moment is still stored further down, but no
    // anchor rows are written.
    if (D != 0)
        res.doubledStandaloneRefused = true;
    const int size = in.designations.angle_bracket_size(designation);
    if (size < 4)
        return row;
    // Supports of the arm in order from the first row; a support that the
    // table lacks counts as 0 rather than repeating the last one.
    const int needed = size == 8 ? 3 : 2;
    double F[3] = {0, 0, 0};
    int last = 0;
    for (int k = 0; k < needed; ++k)
        if (k < n_sections) {
            // Loads come from the top of the section list, not from the bracket's own row. last
            // ends on the final support found, and that row receives MO1 and supplies X and Y;
            // size 8 with two sections gives F[2] = 0 and last = 1.
            F[k] = val(res.sections[size_t(k)].X3);
            last = k;
        }
    struct Arm { double k1, k2, k3, h; int dyLow1, dyLow2, dyHigh1, dyHigh2; };
    // Index 0 is size 4. Anchor distances and offsets equal those of the rail brackets, while the
    // levers beyond the first differ. A k3 of 0 belongs to the two-support sizes.
    static const Arm table[5] = {{40, 175, 0, 210, -40, -250, 250, 40},
                                 {40, 240, 0, 160, -40, -200, 200, 40},
                                 {40, 420, 0, 270, -50, -320, 320, 50},
                                 {40, 500, 0, 280, -60, -340, 340, 60},
                                 {40, 290, 650, 390, -80, -470, 470, 80}};
    const Arm& t = table[size - 4];
    const int c = in.railEndOffset;
    if (o == 0 || o == 1) {
        dy1 = t.dyLow1;
        dy2 = t.dyLow2;
    } else if (o == 2 || o == 3) {
        dy1 = c + t.dyHigh1;
        dy2 = c + t.dyHigh2;
    }
    const double V = (F[0] + F[1] + F[2]) / 2;
    // The levers are not exchanged for the falling directions; the direction affects only the
    // offsets and the sign of the horizontal share. Size 4 with loads 2 and 1 gives M = 80 + 175 =
    // 255, so MO1 is 0.255 and N1 starts at 255 / 210, about 1.21.
    const double M = F[0] * t.k1 + F[1] * t.k2 + F[2] * t.k3;
    AbschnRow& s = res.sections[size_t(last)];
    s.MO1 = M / 1000;
    double N1 = M / t.h;
    double N2 = -N1;
    if (rising(o)) {
        N1 += res.fh / 2;
        N2 += res.fh / 2;
    } else if (falling(o)) {
        N1 -= res.fh / 2;
        N2 -= res.fh / 2;
    }
    if (D == 0) {
        const double X = val(s.X), Y = val(s.Y);
        for (int k = 0; k < 2; ++k) {
            const double N = k == 0 ? N1 : N2;
            AnchorRow& r = append();
            if (k == 0)
                r.cells[0] = designation;
            r.cells[1] = f0(X);
            r.cells[2] = f0(std::trunc(Y + (k == 0 ? dy1 : dy2)));
            r.cells[3] = QString();
            r.cells[4] = one_anchor();
            set_forces(r, N, V, resultant(N, V));
        }
    }
    return last;
}

// ---------------------------------------------------------------------------
// Wall and ceiling holders of the rail system and the frame system

namespace {
// Builds one line of the moment list: five fields, each closed by a semicolon. Padding x to seven
// whole digits gives lines of equal x width, so 1250 starts as 0001250.
QString moment_point(double x, double f1, double f2, double f3, double v)
{
    return FormatFloat(QStringLiteral("0000000.00"), x) + QLatin1Char(';') + FormatFloat(QStringLiteral("0.0000"), f1)
        + QLatin1Char(';') + FormatFloat(QStringLiteral("0.0000"), f2) + QLatin1Char(';')
        + FormatFloat(QStringLiteral("0.00"), f3) + QLatin1Char(';') + FormatFloat(QStringLiteral("0.0000"), v)
        + QLatin1Char(';');
}

// Replaces the last field and carries x and the three middle fields over; a middle field that
// cannot be read becomes 0.
QString rewritten(const QString& line, double v)
{
    auto num = [&](int f) { return StrToFloatDef(extract_field(line, f), 0.0); };
    return moment_point(line_x(line), num(1), num(2), num(3), v);
}
}   // namespace

// Adjusts the moment line at a holder and derives its anchor rows from it. Direction 0 is treated
// as the start of the rail and 1 as its end. The plate sizes give z1 and z2: equal values mean one
// line of anchors, z1 below z2 means two lines.
void Run::holder(int row)
{
    AbschnRow& s = res.sections[size_t(row)];
    const bool frame = s.LK == QLatin1String("TXWBD");
    const QString& des = s.Bauteil;
    const int lage = int(std::trunc(StrToFloatDef(s.Lage, 0.0)));
    double O = val(s.X1);
    const int S = int(std::trunc(val(s.Richtung)));
    const double P = val(s.X3);
    const int a = in.kind;
    const AnchorCatalogue& cat = in.catalogue;

    double z1 = 0, z2 = 0, sp = 0, k = 0, d = 0;
    bool found = false;
    if (frame) {
        if (des.startsWith(QLatin1String("WBD")))
            d = 180;
        else if (des.startsWith(QLatin1String("STA")))
            d = 125;
        // O moves outward by the clamped length d. With d = 180 and a position of 1000, the start
        // gives 820 and the clamped stretch runs from 820 to 1000; the end gives 1180.
        if (S == 0)
            O -= d;
        else if (S == 1)
            O += d;
        if (auto it = cat.frameParts.find(des); it != cat.frameParts.end()) {
            // z1 is the edge distance and z2 the far anchor line: H = 200 and H1 = 120 give 40 and
            // 160, so z2 - z1 is the spacing of 120.
            z1 = (it->second.H - it->second.H1) / 2;
            z2 = it->second.H1 + z1;
            sp = it->second.H1;
            k = 40;
            found = true;
        }
    } else {
        d = 40;
        if (S == 0)
            O -= 40;
        else if (S == 1)
            O += 40;
        if (auto it = cat.wbd05.find(des); it != cat.wbd05.end()) {
            k = 40;
            // With lage 1 the anchors form one line at half of A, yet the spacing sp keeps the
            // value B.
            const double along = lage == 1 ? 0 : it->second.B;
            sp = it->second.B;
            if (along == 0) {
                z1 = z2 = it->second.A / 2;
            } else {
                z1 = (it->second.A - it->second.B) / 2;
                z2 = it->second.B + z1;
            }
            found = true;
        } else if (auto it3 = cat.wbd03.find(des); it3 != cat.wbd03.end()) {
            k = 40;
            if (it3->second.KDA == 0) {
                z1 = z2 = it3->second.KPA / 2;
                sp = it3->second.KAR;
            } else {
                z1 = (it3->second.KPA - it3->second.KDA) / 2;
                z2 = it3->second.KDA + z1;
                sp = it3->second.KDA;
            }
            found = true;
        }
    }

    const double V = std::fabs(P) / 2;
    double Q = P * k;
    // L refers to the shared list, so the edits below are also what later holders see. Both
    // direction branches need at least two points, since the first reads L[1].
    QStringList& L = moment_line();
    const int n = L.size();
    const bool prefixWBD = des.startsWith(QLatin1String("WBD"));
    const bool prefixSTA = des.startsWith(QLatin1String("STA"));
    // The moment runs out linearly inside the clamped length of rail.
    if (S == 0 && n >= 2) {
        double vref = line_v(L[1]);
        if (frame)
            for (int j = 0; j < n; ++j) {
                const double x = line_x(L[j]);
                // On a frame the reference moment comes from the first point beyond the clamped
                // length, not from the second point of the line.
                if ((x >= 180 && prefixWBD) || (x >= 125 && prefixSTA)) {
                    vref = line_v(L[j]);
                    break;
                }
            }
        for (int j = 0; j < n; ++j) {
            const double x = line_x(L[j]);
            if (O <= x && x < O + d) {
                // The value equals vref at the inner edge and falls by P per mm towards O. With P
                // = 2, d = 40 and vref = 100, the middle of the stretch gets 60 and x = O gets 20.
                L[j] = rewritten(L[j], vref - P * (O + d - x));
                moment_line_changed();
            }
        }
        if (!frame) {
            for (int j = 0; j < n; ++j)
                if (line_x(L[j]) >= O + 40) {
                    // The first point at or past O + 40 lies outside the rewritten stretch and so
                    // keeps its earlier value. If that is 100 with P = 2, then Q = 80 - 100 = -20.
                    Q -= line_v(L[j]);
                    break;
                }
        } else {
            // This must follow the loop above, because it picks up the end value as rewritten
            // there.
            Q = -line_v(L[0]);
        }
    } else if (S == 1 && n >= 2) {
        double vref = line_v(L[n - 1]);
        if (frame) {
            const double xref = line_x(L[n - 1]) - (prefixWBD ? 180 : prefixSTA ? 125 : 0);
            // Searches backwards for the last point before the clamped length, leaving the first
            // two points out. Without a match, vref stays at the value of the final point.
            for (int j = n - 1; j >= 2; --j)
                if (line_x(L[j]) < xref) {
                    vref = line_v(L[j]);
                    break;
                }
        }
        for (int j = 0; j < n; ++j) {
            const double x = line_x(L[j]);
            if (O - d < x && x <= O) {
                L[j] = rewritten(L[j], vref - P * (x - O + d));
                moment_line_changed();
            }
        }
        if (!frame) {
            for (int j = 0; j < n; ++j)
                if (line_x(L[j]) >= O - 40) {
                    Q -= line_v(L[j]);
                    break;
                }
        } else {
            Q = -line_v(L[n - 1]);
        }
    }

    s.MO1 = 0.0;
    // The shifted position is written back to the section, so running holder twice on one row
    // would shift it twice.
    s.X1 = O;

    // Without the plate geometry there is no lever and no spacing to size
    // the anchors with.
    if (!found || (z1 == z2 && z1 == 0)) {
        warn_missing(des);
        return;
    }
    const double fh = res.fh;
    const int c2 = in.railEndOffset / 2;
    const double X = val(s.X), Y = val(s.Y);
    if (z1 < z2) {
        // Q = 240 and a spacing of 120 give 2 and -2. For kind 0 at the start, a horizontal force
        // of 1 then makes them 2.5 and -1.5; kinds 1 and 2 use the opposite sign.
        double N1 = Q / (z2 - z1);
        double N2 = -N1;
        double share = 0;
        if (a == 0)
            share = S == 0 ? fh / 2 : S == 1 ? -fh / 2 : 0;
        else if (a == 1 || a == 2)
            share = S == 0 ? -fh / 2 : S == 1 ? fh / 2 : 0;
        N1 += share;
        N2 += share;
        const bool connectorA = des == in.designations.frameConnectorA;
        QString proposal = one_anchor();
        // Apart from connector A, each row of a frame part stands for two anchors, so the
        // resultant is halved below while N and V are passed on per row.
        if (frame && !connectorA)
            proposal = t_profile(S) ? QStringLiteral("2)") : two_anchors();
        for (int r = 0; r < 2; ++r) {
            const double N = r == 0 ? N1 : N2;
            AnchorRow& row_ = append();
            if (r == 0)
                row_.cells[0] = des;
            // Kind 0 spreads the two rows along Y, the other kinds along X. Half the rail end
            // offset is added on the spread axis only.
            if (a == 0) {
                row_.cells[1] = f0(X);
                row_.cells[2] = f0(c2 + std::trunc(r == 0 ? Y + sp / 2 : Y - sp / 2));
            } else {
                row_.cells[1] = f0(c2 + std::trunc(r == 0 ? X - sp / 2 : X + sp / 2));
                row_.cells[2] = f0(Y);
            }
            row_.cells[3] = QString();
            row_.cells[4] = proposal;
            double R = resultant(N, V);
            if (frame && !connectorA)
                R = R / 2;
            set_forces(row_, N, V, R);
        }
    } else if (z1 == z2) {
        // With one line of anchors the lever is three quarters of z1: Q = 120 and z1 = 80 give 120
        // / 60 = 2.
        double T = Q / (0.75 * z1);
        if (a == 0) {
            if (S == 0) {
                T += fh;
                if (T < 0)
                    T = fh;
            } else if (S == 1) {
                // The mirror of the start of the rail: the horizontal force
                // relieves this pair, and a pair pressed by the moment keeps
                // the horizontal force alone. Clearing every positive
                // tension here would drop the moment's pull on the anchors
                // of a holder at the end of the rail.
                T -= fh;
                if (T < 0)
                    T = -fh;
            }
        } else if (a == 1 || a == 2) {
            if (S == 0)
                T -= fh;
            else if (S == 1)
                T += fh;
        }
        AnchorRow& r = append();
        r.cells[0] = des;
        if (a == 0) {
            r.cells[1] = f0(X);
            r.cells[2] = f0(Y + c2);
            r.cells[3] = in.texts.rightLeft;
        } else {
            r.cells[1] = f0(X + c2);
            r.cells[2] = f0(Y);
        }
        r.cells[4] = two_anchors();
        const double half = T / 2;
        // N and V are written for the pair, the resultant for one anchor. T = 6 and V = 4 give the
        // row 6, 8 and sqrt(9 + 16) = 5; a pair without tension keeps V alone.
        set_forces(r, T, 2 * V, T > 0 ? std::sqrt(half * half + V * V) : V);
    }
}

}   // namespace anchors_detail

// Adds the signed horizontal forces, so opposite ones cancel. Rows without an Fx are passed over,
// and an empty list returns the load model's share alone: 0.5, no value and 1.2 with a share of
// 0.3 make 2.0.
double horizontal_force_total(const std::vector<AbschnRow>& sections, double loadModelHorizontal)
{
    double fh = 0;
    for (const AbschnRow& s : sections)
        if (s.Fx)
            fh += *s.Fx;
    return fh + loadModelHorizontal;
}
