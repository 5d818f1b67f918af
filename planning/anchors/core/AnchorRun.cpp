// The walk over the fixing points and its steps per fixing kind.
#include "AnchorCalc.h"
#include "AnchorRunState.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace anchors_detail {

// Compression does not load the anchor, so it drops out: N = 3, V = 4 gives 5, while N = -3, V = 4
// gives 4. V is returned with its sign.
double resultant(double N, double V)
{
    return N > 0 ? std::sqrt(V * V + N * N) : V;
}

QString f0(double v)
{
    return FormatFloat(QStringLiteral("0"), v);
}

QString f2(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

double line_x(const QString& line)
{
    return StrToFloat(extract_field(line, 0));
}

// Returns the stored value, whose sign is the reverse of the bending moment; callers negate it or
// take its magnitude.
double line_v(const QString& line)
{
    return StrToFloat(extract_field(line, 4));
}

// The reference holds only until the next append, which may move the rows. A step must finish one
// row before it starts another.
AnchorRow& Run::append()
{
    res.rows.emplace_back();
    return res.rows.back();
}

// Keeps the unrounded numbers beside the rounded texts, so both must be set together here or the
// overview and the row's numbers drift apart.
void Run::set_forces(AnchorRow& row, double N, double V, double R)
{
    row.N = N;
    row.V = V;
    row.R = R;
    row.cells[5] = f2(N);
    row.cells[6] = f2(V);
    row.cells[7] = f2(R);
}

QString Run::one_anchor() const
{
    return QStringLiteral("1 ") + in.texts.anchor;
}

QString Run::two_anchors() const
{
    return QStringLiteral("2 ") + in.texts.anchor;
}

// Fetches the list on first use and then hands out the run's own copy, which mark_first_point may
// change. While momentLineTaken is false the source must be set, since calling an empty
// std::function throws.
QStringList& Run::moment_line()
{
    if (!momentLineTaken) {
        res.momentLine = in.momentLineSource();
        momentLineTaken = true;
    }
    return res.momentLine;
}

void Run::warn_missing(const QString& designation)
{
    const QString text = designation + QStringLiteral(": ") + in.texts.missingPart + QStringLiteral(" (")
        + in.texts.catalogue + QLatin1Char(')');
    // Several fixings may use the same part; it is named once.
    if (!res.warnings.contains(text))
        res.warnings << text;
}

// The steel-profile box of the fixing side, or false for a side without one.
bool Run::t_profile(int S) const
{
    if (S != 0 && S != 1)
        return false;
    // The array holds left, right, floor, ceiling. A wall run reads index S, the other kinds 2 +
    // S, so S = 1 on a ceiling reads index 3.
    return in.tProfile[size_t((in.kind == 0 ? 0 : 2) + S)];
}

// End moment of a single fixing from the first points of the moment line.
double Run::end_moment()
{
    const QStringList& L = moment_line();
    const int n = L.size();
    if (n == 0)
        return 0;
    const double M0 = std::fabs(line_v(L[0]));
    if (n < 2)
        return M0;   // no second point: nothing to compare or extrapolate
    const double x1 = line_x(L[1]);
    double Mj = 0;
    double xj = x1;
    // Further records at x1 are passed over until x really grows, because xj - x1 is the divisor
    // below.
    for (int j = 2; j < n; ++j) {
        Mj = std::fabs(line_v(L[j]));
        xj = line_x(L[j]);
        if (xj > x1)
            break;
    }
    const double M1 = std::fabs(line_v(L[1]));
    double Me = M0 > M1 ? M0 : M1;
    // No point to the right of x1 leaves nothing to extrapolate from.
    if (xj != x1) {
        // Extends the straight line through the two magnitudes back to x = 0. With M1 = 100 at x1
        // = 200 and Mj = 80 at 400 this gives 100 + 20 * 200 / 200 = 120. It counts only for a
        // single section and only when it exceeds both M0 and M1.
        const double Mx = M1 + (M1 - Mj) * x1 / (xj - x1);
        if (Mx > Me && n_sections == 1)
            Me = Mx;
    }
    return Me;
}

// Line 0 of the moment line as an end value set here: fields 0 to 3 as
// read, the moment, and the mark "*".
void Run::mark_first_point(double value)
{
    QStringList& L = moment_line();
    if (L.isEmpty())
        return;
    QString line;
    for (int f = 0; f < 4; ++f)
        line += extract_field(L[0], f) + QLatin1Char(';');
    line += FormatFloat(QStringLiteral("0.0000"), value) + QStringLiteral(";*;");
    L.removeAt(0);
    L.insert(0, line);
    moment_line_changed();
}

// Prepares the two moment searches so that each fixing needs no walk over the whole list:
// momentIndex answers exact positions, the sorted momentByX with its two running arrays answers
// "up to x". Unreadable numbers are only noted here; the query that would have met them raises the
// error.
void Run::build_moment_index()
{
    const QStringList& L = moment_line();
    momentIndex.clear();
    momentIndex.reserve(size_t(L.size()));
    momentByX.clear();
    momentByX.reserve(size_t(L.size()));
    momentIndexBadLine = -1;
    for (int j = 0; j < L.size(); ++j) {
        double xj = 0;
        try {
            xj = line_x(L[j]);
        } catch (const EConvertError&) {
            // A search from the front stops here; nothing behind it is reached.
            momentIndexBadLine = j;
            break;
        }
        momentIndex.emplace(xj, j);   // keeps the first line of an x
        momentByX.emplace_back(xj, j);
    }
    std::sort(momentByX.begin(), momentByX.end());
    lastLineUpTo.resize(momentByX.size());
    firstBadMomentUpTo.resize(momentByX.size());
    int last = -1;
    int firstBad = std::numeric_limits<int>::max();
    for (size_t k = 0; k < momentByX.size(); ++k) {
        const int j = momentByX[k].second;
        last = std::max(last, j);
        double v = 0;
        if (!TryStrToFloat(extract_field(L[j], 4), v))
            firstBad = std::min(firstBad, j);
        lastLineUpTo[k] = last;
        firstBadMomentUpTo[k] = firstBad;
    }
    momentIndexBuilt = true;
}

// The first point exactly at x: the bending moment there, else 0.
double Run::moment_at(double x)
{
    if (!momentIndexBuilt)
        build_moment_index();
    const auto it = momentIndex.find(x);
    if (it != momentIndex.end())
        return -line_v(moment_line()[it->second]);
    // The search from the front meets the unreadable line before the end.
    if (momentIndexBadLine >= 0)
        line_x(moment_line()[momentIndexBadLine]);
    return 0;
}

// The bending moment of the last line (in the line's order) whose x is at
// most x, else 0, as a search over the whole line finds it: that search
// reads every x and the moment of every line it takes, so an unreadable x
// anywhere, or an unreadable moment of a line it takes, stops the run.
double Run::moment_of_last_up_to(double x)
{
    if (!momentIndexBuilt)
        build_moment_index();
    // Number of sorted points with x at most the limit; for points 0, 300, 500 and a limit of 400
    // it is 2. NaN compares false with everything, which would make upper_bound take all points,
    // so it is kept at 0.
    size_t taken = 0;
    if (!std::isnan(x))
        taken = size_t(std::upper_bound(momentByX.begin(), momentByX.end(), x,
                                        [](double b, const std::pair<double, int>& e) { return b < e.first; })
                       - momentByX.begin());
    const QStringList& L = moment_line();
    const int badX = momentIndexBadLine >= 0 ? momentIndexBadLine : std::numeric_limits<int>::max();
    // Called only for its exception. Of an unreadable moment and an unreadable x, the one earlier
    // in the list is reported, as a walk from the front would. With neither, both sides are int
    // max and the strict comparison fails.
    if (taken > 0 && firstBadMomentUpTo[taken - 1] < badX)
        line_v(L[firstBadMomentUpTo[taken - 1]]);
    if (momentIndexBadLine >= 0)
        line_x(L[momentIndexBadLine]);
    return taken > 0 ? -line_v(L[lastLineUpTo[taken - 1]]) : 0.0;
}

// ---------------------------------------------------------------------------
// Support elements

void Run::support_element(int row)
{
    // The reference stays valid while rows are appended, because the rows are a separate vector;
    // nothing may be added to res.sections during a step.
    AbschnRow& s = res.sections[size_t(row)];
    const int S = int(std::trunc(val(s.Richtung)));
    const double P = val(s.X3);
    const int a = in.kind;
    // Taken back from the text form of the total, so fhText must be set before this step runs; a
    // text that does not convert counts as 0.
    const double fh = StrToFloatDef(res.fhText, 0.0);
    double T = 0, V = 0;
    // On a wall construction X3 acts along the anchor; on ceilings and floors it is the shear, and
    // the horizontal total supplies the axial force. The latter two have opposite signs: fh = 2
    // with Richtung 0 gives T = -2 on a ceiling and 2 on a floor.
    if (a == 0) {
        if (S == 0)
            T = P;
        else if (S == 2)
            T = -P;
    } else if (a == 1) {
        if (S == 0) { V = P; T = -fh; }
        else if (S == 2) { V = P; T = fh; }
    } else if (a == 2) {
        if (S == 0) { V = P; T = fh; }
        else if (S == 2) { V = P; T = -fh; }
    }
    if (a == 0) {
        // Horizontal share of the element; with no count to divide by it
        // gets none.
        double Hs = 0;
        if (in.paintedA <= 0 && in.paintedB != 0)
            Hs = fh / in.paintedB;
        V = Hs;
        double e = 0;
        if (S == 0)
            e = in.ceilingY - in.railHeight - in.railEndOffset;
        else if (S == 2)
            e = in.railHeight;
        const double Mo = std::fabs(Hs * e);
        if (S == 0 || S == 2)
            T = T + Mo / 46;
        T = std::fabs(T);
        // Mo is in kN*mm and MO1 in kN*m, so 92 is stored as 0.092.
        s.MO1 = Mo * 0.001;
    } else if (a >= 1 && !moment_line().isEmpty()) {
        const double Me = end_moment();
        if (S == 0 || S == 2)
            T = T + Me / 46;
        T = std::fabs(T);
        s.MO1 = Me * 0.001;
        // With a single section the list's first record takes over the end moment found here, so
        // that later readers of the list see the same value. The sign follows the second record as
        // stored: a negative value there writes -Me.
        if (n_sections == 1) {
            const bool negative = moment_line().size() > 1 && line_v(moment_line()[1]) < 0;
            mark_first_point(negative ? -Me : Me);
        }
    }
    AnchorRow& r = append();
    r.cells[0] = s.Bauteil;
    r.cells[1] = f0(val(s.X));
    if (a == 0 && S == 0)
        r.cells[2] = f0(in.ceilingY);
    else if (a == 0 && S == 2)
        r.cells[2] = f0(0);
    else if (a >= 1)
        r.cells[2] = f0(val(s.Y));
    if (S == 0)
        r.cells[3] = in.texts.top;
    else if (S == 2)
        r.cells[3] = in.texts.bottom;
    r.cells[4] = one_anchor();
    // A compressed anchor carries the shear alone, as everywhere else.
    set_forces(r, T, V, resultant(T, V));
}

void Run::wall_support_element(int row)
{
    const AbschnRow& s = res.sections[size_t(row)];
    double V = val(s.X3);
    double Me = 0;
    // Moment of the table loads about x = 0, used only when there is no moment line; otherwise the
    // end moment replaces it.
    for (const auto& [force, x] : in.loads)
        Me += force * x;
    if (!moment_line().isEmpty())
        Me = end_moment();
    const double T = std::fabs(Me / 46);
    V = V + 0.0025;
    AnchorRow& r = append();
    r.cells[0] = s.Bauteil;
    r.cells[1] = f0(val(s.X));
    r.cells[2] = f0(val(s.Y));
    r.cells[3] = in.texts.wall;
    r.cells[4] = one_anchor();
    // T is a magnitude here, so the root can be taken without the compression case of resultant().
    set_forces(r, T, V, std::sqrt(V * V + T * T));
    // The list stores moments with reversed sign, hence -Me; a later moment_at for this point
    // returns Me. An empty list is left as it is.
    if (n_sections == 1)
        mark_first_point(-Me);
}

// ---------------------------------------------------------------------------
// Cantilever brackets

void Run::cantilever(int row)
{
    const AbschnRow& s = res.sections[size_t(row)];
    const QString& des = s.Bauteil;
    const int S = int(std::trunc(val(s.Richtung)));
    // Only generation 8 reads the AK08 table; any other value goes to the AK07 table.
    const int generation = int(std::trunc(parse_number(s.DB_JAHR)));
    const QString key7 = des.left(7);
    const AnchorDesignations& d = in.designations;
    const AnchorCatalogue& cat = in.catalogue;

    const bool frameCantilever = key7 == d.frameCantileverKey;
    const bool frameBeamBracket = key7 == d.frameBeamBracketKey;
    const bool tkoSize = key7 == d.tkoKeys[0] || key7 == d.tkoKeys[1];
    const bool twoAnchorFamily = frameCantilever || frameBeamBracket || tkoSize;

    double A = 0, B = 0;
    bool found = false;
    // The family decides the table, and the frame tables name the same two measures H and H1
    // instead of A and B. The lookup uses the full designation, not the seven-character key.
    if (frameCantilever || frameBeamBracket) {
        if (auto it = cat.frameBrackets.find(des); it != cat.frameBrackets.end()) {
            B = it->second.H1;
            A = it->second.H;
            found = true;
        }
    } else if (tkoSize) {
        if (auto it = cat.tko.find(des); it != cat.tko.end()) {
            B = it->second.B;
            A = it->second.A;
            found = true;
        }
    } else {
        const auto& table = generation == 8 ? cat.cantilevers8 : cat.cantilevers7;
        if (auto it = table.find(des); it != table.end()) {
            B = it->second.B;
            A = it->second.A;
            found = true;
        }
    }
    // Distances of the two anchor levels from the plate edge: A = 200 and B = 120 give 40 and 160.
    // Their difference is B, so B = 0 makes both equal and leads to the branch with a single
    // level.
    const double p1 = (A - B) / 2;
    const double p2 = B + p1;
    // Without plate geometry the anchors cannot be sized: say so instead of
    // dividing by a zero plate height.
    if (!found || (p1 == p2 && p1 == 0)) {
        warn_missing(des);
        return;
    }
    // The load is shared by two anchor rows, or by two anchors in the single-level case.
    const double V = val(s.X3) / 2;
    double Q = 0;
    if (S >= 0 && S <= 3)
        Q = moment_at(val(s.X1));
    const double fh = res.fh;
    // Integer division drops the half: an offset of 25 mm shifts the anchors by 12 mm.
    const int c2 = in.railEndOffset / 2;
    if (p1 < p2) {
        // The moment acts as a couple over the anchor distance, then both rows take half of the
        // horizontal total. Q = 600, distance 120 and fh = 4 with Richtung 0 give N1 = 5 + 2 = 7
        // and N2 = -5 + 2 = -3; Richtung 1 to 3 subtract the 2 instead.
        double N1 = Q / (p2 - p1);
        double N2 = -N1;
        if (S == 0) {
            N1 += fh / 2;
            N2 += fh / 2;
        } else if (S >= 1 && S <= 3) {
            N1 -= fh / 2;
            N2 -= fh / 2;
        }
        const double X = val(s.X), Y = val(s.Y);
        // Cut to whole millimetres before formatting, which would round instead: X = 1000 and B =
        // 125 give 937 and 1062.
        const double xm = std::trunc(X - B / 2), xp = std::trunc(X + B / 2);
        const double yp = std::trunc(Y + B / 2), ym = std::trunc(Y - B / 2);
        QString proposal = one_anchor();
        if (twoAnchorFamily)
            proposal = two_anchors();
        // Must come after the anchor count, which it replaces with the overview's note mark.
        if (frameBeamBracket && t_profile(S))
            proposal = QStringLiteral("2)");
        const bool ceilingOrFloor = in.kind == 1 || in.kind == 2;
        for (int k = 0; k < 2; ++k) {
            const double N = k == 0 ? N1 : N2;
            AnchorRow& r = append();
            if (k == 0)
                r.cells[0] = des;
            r.cells[1] = ceilingOrFloor ? f0(c2 + (k == 0 ? xm : xp)) : f0(X);
            r.cells[2] = ceilingOrFloor ? f0(Y) : f0(c2 + (k == 0 ? yp : ym));
            r.cells[4] = proposal;
            double R = resultant(N, V);
            // A row of these families stands for two anchors: N and V stay those of the row, R is
            // given per anchor.
            if (twoAnchorFamily)
                R = R / 2;
            set_forces(r, N, V, R);
        }
    } else if (p1 == p2) {
        // With one level there is no second row to form the couple, so the lever is three quarters
        // of p1: A = 160 and B = 0 give p1 = 80 and a lever of 60, and Q = 600 then gives 10.
        double N2 = Q / (0.75 * p1);
        if (S == 0)
            N2 += fh;
        else if (S >= 1 && S <= 3)
            N2 -= fh;
        AnchorRow& r = append();
        r.cells[0] = des;
        r.cells[1] = f0(val(s.X));
        r.cells[2] = f0(val(s.Y));
        r.cells[3] = in.texts.rightLeft;
        r.cells[4] = two_anchors();
        const double half = N2 / 2;
        set_forces(r, half, V, N2 > 0 ? std::sqrt(half * half + V * V) : V);
    }
}

// ---------------------------------------------------------------------------
// Struts, support brackets, universal joints and threaded rods

void Run::single_anchor(int row)
{
    const AbschnRow& s = res.sections[size_t(row)];
    const int S = int(std::trunc(val(s.Richtung)));
    const double X3 = val(s.X3);
    const int a = in.kind;
    const QString& LK = s.LK;
    double N = 0, V = 0, R = 0;
    QString place = QStringLiteral(" ");
    if (LK == QLatin1String("UG")) {
        // Y2 is an angle in radians, as the limits show.
        double phi = val(s.Y2);
        const double low = 3.14 * 15 / 180;
        const double high = 3.14 * 75 / 180;
        if (S >= 0 && S <= 3 && a == 0) {
            V = std::fabs(X3);
            // Near 0 and near a right angle the tangent makes N run away or vanish, so 15 and 75
            // degrees stand in. For a load of 1 and phi = 0 the magnitude of N is about 3.7.
            if (phi <= 0)
                phi = low;
            else if (phi >= 1.48)
                phi = high;
            N = (S == 0 || S == 1) ? -X3 / std::tan(phi) : X3 / std::tan(phi);
        } else if (S >= 0 && S <= 3 && (a == 1 || a == 2)) {
            // A rod angle without a tangent takes the wall construction's
            // replacement angle.
            if (std::tan(phi) == 0)
                phi = phi <= 0 ? low : high;
            V = std::fabs(X3);
            N = (S == 1 || S == 3) ? -X3 / std::tan(phi) : X3 / std::tan(phi);
        } else if (S >= 10 && S <= 13) {
            if (std::tan(phi) == 0)
                phi = phi <= 0 ? low : high;
            // For these directions X3 is the axial force itself and the angle yields the shear,
            // the reverse of the cases above.
            N = (S == 10 || S == 11) ? -X3 : X3;
            V = std::fabs(X3 / std::tan(phi));
        }
        R = resultant(N, V);
        if (S >= 0 && S <= 3)
            place = in.texts.wall;
        // Replaces the wall text set just before, so the order of these tests matters.
        if ((S == 0 || S == 1) && a == 1)
            place = in.texts.ceiling;
        if ((S == 2 || S == 3) && a == 2)
            place = in.texts.floor;
        if (S == 12 || S == 13)
            place = in.texts.top;
        if (S == 10 || S == 11)
            place = in.texts.bottom;
    } else if (LK == QLatin1String("ST")) {
        if (S == 0 || S == 1 || S == 4 || S == 5)
            N = -X3;
        else if (S == 2 || S == 3 || S == 6 || S == 7)
            N = X3;
        if (S >= 0 && S <= 7)
            V = std::fabs(X3);
        R = resultant(N, V);
        if (S >= 0 && S <= 3)
            place = in.texts.wall;
        else if (S == 4 || S == 5)
            place = in.texts.floorShort;
        else if (S == 6 || S == 7)
            place = in.texts.ceiling;
    } else if (LK == QLatin1String("SK")) {
        const bool neg = S == 10 || S == 11 || S == 20 || S == 21;
        const bool pos = S == 12 || S == 13 || S == 22 || S == 23;
        if (neg)
            N = -X3;
        else if (pos)
            N = X3;
        // A Richtung in neither group leaves all forces at 0, yet the row is still written below.
        if (neg || pos)
            V = std::fabs(X3);
        R = resultant(N, V);
        if (S >= 20 && S <= 23)
            place = in.texts.wall;
        else if (S == 12 || S == 13)
            place = in.texts.top;
        else if (S == 10 || S == 11)
            place = in.texts.bottom;
    } else {   // "GW", only with Richtung 0 (the run's test)
        N = X3;
        V = 0;
        // R keeps the sign of N, unlike resultant(), which would give 0 for a compressed rod.
        R = N;
        place = in.texts.top;
    }
    AnchorRow& r = append();
    r.cells[0] = s.Bauteil;
    r.cells[1] = f0(val(s.X));
    r.cells[2] = f0(val(s.Y));
    r.cells[3] = place;
    r.cells[4] = one_anchor();
    set_forces(r, N, V, R);
}

// ---------------------------------------------------------------------------
// Freely defined supports

namespace {
// Angle in degrees folded into the first quadrant, in radians.
double fold_angle(double alpha)
{
    // fmod keeps the sign of its argument, so a negative angle is lifted into 0 to 360 first: -30
    // becomes 330 and folds to 30; 240 folds to 60. Sine and cosine of the result are never
    // negative, which leaves the direction to the caller's sign.
    alpha = std::fmod(alpha, 360.0);
    if (alpha < 0)
        alpha += 360.0;
    double theta = alpha;
    if (alpha > 90 && alpha <= 180)
        theta = 180 - alpha;
    else if (alpha > 180 && alpha <= 270)
        theta = alpha - 180;
    else if (alpha > 270)
        theta = 360 - alpha;
    return theta * M_PI / 180;
}

// The joint type is the third character from the end. A shorter designation gives a null
// character, which matches neither type.
QChar joint_key(const QString& designation)
{
    const int n = designation.size();
    return n >= 3 ? designation[n - 3] : QChar();
}
}   // namespace

void Run::free_support(int row)
{
    const AbschnRow& s = res.sections[size_t(row)];
    // A second component means two supports share the force equally and pull in opposite
    // directions, hence the signs -1 and 1 below.
    const bool pair = !s.Bauteil2.isEmpty();
    double P = val(s.Fkvorh);
    if (pair)
        P = P / 2;

    struct Support {
        QString designation;
        QString col1, col2;   // texts as written for a "V" joint
        double pos1 = 0, pos2 = 0;
        double angle = 0;
        double sign = 1;
    };
    std::vector<Support> supports;
    supports.push_back({s.Bauteil, f0(val(s.FDS01)), f0(val(s.FDS02)), val(s.FDS01), val(s.FDS02),
                        val(s.Winkel), -1});
    if (pair) {
        Support second;
        // Bauteil2 packs the second support into one text: field 0 the designation, 1 and 2 the
        // position, 4 the angle. Unreadable numbers become 0 here instead of stopping the run.
        second.designation = extract_field(s.Bauteil2, 0);
        second.col1 = extract_field(s.Bauteil2, 1);
        second.col2 = extract_field(s.Bauteil2, 2);
        second.pos2 = std::trunc(StrToFloatDef(second.col2, 0.0));
        second.angle = StrToFloatDef(extract_field(s.Bauteil2, 4), 0.0);
        second.sign = 1;
        supports.push_back(second);
    }
    for (const Support& sup : supports) {
        const QChar key = joint_key(sup.designation);
        double d = 0;
        QString joint;
        if (key == QLatin1Char('V')) {
            d = 1;
            joint = in.designations.jointV;
        } else if (key == QLatin1Char('T')) {
            d = 2;
            joint = in.designations.jointT;
        } else {
            // No joint type: nothing to divide the force by.
            warn_missing(sup.designation);
            // Only this support is skipped; the other one of a pair still gets its rows.
            continue;
        }
        const double theta = fold_angle(sup.angle);
        // d is the number of anchors in the joint. P = 10 at 30 degrees on a "T" joint gives a
        // magnitude of 4.33 for N and 2.5 for V per anchor.
        const double N = sup.sign * P * std::cos(theta) / d;
        const double V = std::fabs(P * std::sin(theta)) / d;
        const double R = resultant(N, V);
        const int rows = d == 2 ? 2 : 1;
        for (int k = 0; k < rows; ++k) {
            AnchorRow& r = append();
            if (k == 0)
                r.cells[0] = sup.designation;
            r.cells[1] = sup.col1;
            // The two anchors of a "T" joint sit 50 mm either side of the position: 1000 gives 950
            // and 1050.
            r.cells[2] = d == 2 ? f0(sup.pos2 + (k == 0 ? -50 : 50)) : sup.col2;
            r.cells[3] = joint + QLatin1Char(' ');
            r.cells[4] = one_anchor();
            set_forces(r, N, V, R);
        }
    }
}

// ---------------------------------------------------------------------------
// Beam brackets

void Run::beam_bracket(int row)
{
    const AbschnRow& s = res.sections[size_t(row)];
    const bool second = s.LK == QLatin1String("STF2");
    const double e = second ? 370 : 230;
    // Four anchors, two above and two below, share the load and the horizontal total equally. The
    // moment adds a couple between the pairs: Q = 920 with e = 230 gives 2 per anchor, positive
    // above and negative below.
    const double V = val(s.X3) / 4;
    const double Q = moment_at(val(s.X1));
    const double N1 = Q / (2 * e) + res.fh / 4;
    const double N2 = -Q / (2 * e) + res.fh / 4;
    const double R1 = resultant(N1, V);
    const double R2 = resultant(N2, V);
    AnchorRow& top = append();
    top.cells[0] = in.designations.beamOnBracket[second ? 1 : 0];
    top.cells[1] = f0(val(s.X));
    top.cells[2] = f0(val(s.Y));
    top.cells[3] = in.texts.top;
    top.cells[4] = two_anchors();
    set_forces(top, 2 * N1, 2 * V, 2 * R1);
    AnchorRow& bottom = append();
    bottom.cells[3] = in.texts.bottom;
    bottom.cells[4] = two_anchors();
    set_forces(bottom, N2, V, R2);
}

}   // namespace anchors_detail

// ---------------------------------------------------------------------------

bool bolt_hint_needed(const QStringList& resultantTexts)
{
    // The least magnitude counts: a large negative value after a small one
    // must not hide the small one.
    double m = 2.0;
    for (const QString& text : resultantTexts) {
        if (text.isEmpty() || text == QLatin1String(" "))
            continue;
        const double v = std::fabs(parse_number(text));
        if (v < m)
            m = v;
    }
    // The start value lies above the limit, so a list without any number gives false. The texts "
    // ", "5.20", "-0.75" give 0.75 and thus the hint; exactly 0.80 does not.
    return m < 0.8;
}

QStringList moment_line_from_points(const std::vector<std::pair<double, double>>& points)
{
    // The point (1250, 300) becomes "0001250.00;0.0000;0.0000;0;-300.0000;;" where the decimal
    // sign is a point. x keeps two decimals, so moment_at finds a position only if it has no finer
    // digits. The points must come in rising x, since their order is kept.
    QStringList lines;
    for (const auto& [x, M] : points)
        lines << FormatFloat(QStringLiteral("0000000.00"), x) + QLatin1Char(';') + FormatFloat(QStringLiteral("0.0000"), 0)
                + QLatin1Char(';') + FormatFloat(QStringLiteral("0.0000"), 0) + QStringLiteral(";0;")
                + FormatFloat(QStringLiteral("0.0000"), -M) + QStringLiteral(";;");
    return lines;
}

AnchorRunResult run_anchor_calculation(const AnchorRunInput& in)
{
    anchors_detail::Run run(in);
    run.execute();
    // A member is not moved implicitly on return; without std::move all rows and lists would be
    // copied.
    return std::move(run.res);
}
