/*
 * Turns support rows and beam moments into the text cells of the reaction grid, then tests those
 * cells against limits for frame parts. Moments arrive either as stations, which SupportMoments
 * matches to the rows in one pass, or already matched; both ways end in
 * bearing_reactions_at_moments. That function first writes MO1 into the caller's rows and then
 * reads it back for the grid, so the two steps cannot be swapped. check_frame_parts works on the
 * finished grid and parses its cells again, which ties it to the column layout and number format
 * used here.
 */
#include "BearingReactions.h"

#include "NumberRoutines.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
QString fmt(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

QString fmt0(double v)
{
    return FormatFloat(QStringLiteral("0"), v);
}

// An allowable force shows empty when it is 0.
QString fmt_or_empty(double v)
{
    return v == 0 ? QString() : fmt(v);
}

// MO1 is kept as its four-decimal text would read back.
double four_decimals(double v)
{
    // A moment of 1.23456 becomes 1.2346, and the grid's two-decimal text is made from that
    // rounded value.
    return StrToFloat(FormatFloat(QStringLiteral("0.0000"), v));
}

double field_number(const QString& record, int n)
{
    const QString f = extract_field(record, n).trimmed();
    return f.isEmpty() ? 0.0 : StrToFloat(f);
}

double cell_number(const QString& cell)
{
    // An allowable force that fmt_or_empty left blank reads back as 0.
    const QString t = cell.trimmed();
    return t.isEmpty() ? 0.0 : StrToFloat(t);
}

bool is(const QString& lk, std::initializer_list<const char*> kinds)
{
    for (const char* k : kinds)
        if (lk == QLatin1String(k))
            return true;
    return false;
}

}  // namespace

namespace {
bool takes_load_moment(const AbschnRow& row)
{
    // Both the query for needed loads and the moment step use this test, so they agree on which
    // rows read the loads. The direction is cut to a whole number first.
    const int richtung = int(std::trunc(val(row.Richtung)));
    return (row.LK == QLatin1String("SMD") && richtung == 3) || (row.LK == QLatin1String("GW") && richtung == 1);
}
}  // namespace

bool bearing_reactions_need_loads(const std::vector<AbschnRow>& abschn)
{
    return std::any_of(abschn.begin(), abschn.end(), takes_load_moment);
}

double support_element_capacity(const QString& designation, const CarrierCatalogue& catalogue)
{
    // Paired by index with the catalogue's support elements, so both must keep the same order and
    // the catalogue list must not be longer than this array.
    static const double capacity[] = {2.40, 2.40, 4.30, 4.50, 6.50};
    for (size_t i = 0; i < catalogue.supportElements.size(); ++i)
        if (designation == catalogue.supportElements[i])
            return capacity[i];
    return 0.0;
}

// Taken in ascending order, each position is reached no earlier than the
// one before: every station is looked at against the next position only,
// and a station answers every further position it reaches as well.
SupportMoments::SupportMoments(const std::vector<AbschnRow>& abschn)
{
    at_.reserve(abschn.size());
    for (const AbschnRow& row : abschn)
        at_.push_back(val(row.X1));
    ascending_.reserve(at_.size());
    // NaN positions are left out: they would break the sort's ordering and no station can reach
    // them. Their rows stay unanswered.
    for (std::size_t k = 0; k < at_.size(); ++k)
        if (!std::isnan(at_[k]))
            ascending_.push_back(k);
    std::stable_sort(ascending_.begin(), ascending_.end(),
                     [this](std::size_t a, std::size_t b) { return at_[a] < at_[b]; });
    found_.assign(at_.size(), 0.0);
    answered_.assign(at_.size(), false);
    if (!ascending_.empty())
        target_ = at_[ascending_[0]];
}

void SupportMoments::reach(double x, double M)
{
    // The caller has already compared x with the first open position, so the body runs once before
    // any test. With positions 500 and 1000 and stations at 0, 600 and 1200, the one at 600
    // answers 500 and the one at 1200 answers 1000.
    do {
        found_[ascending_[next_]] = M;
        answered_[ascending_[next_]] = true;
        ++next_;
    } while (next_ < ascending_.size() && x >= at_[ascending_[next_]]);
    target_ = next_ < ascending_.size() ? at_[ascending_[next_]] : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> SupportMoments::moments(bool anyStation, double lastM) const
{
    // Rows without an answer keep this fill value. The answered flags are needed because a found
    // moment of 0 is a valid answer.
    std::vector<double> out(at_.size(), anyStation ? lastM : 0.0);
    for (std::size_t k = 0; k < at_.size(); ++k)
        if (answered_[k])
            out[k] = found_[k];
    return out;
}

BearingResult bearing_reactions(std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                                const std::vector<MomentStation>& stations, const BearingInput& in,
                                const CarrierCatalogue& catalogue)
{
    SupportMoments walk(abschn);
    for (const MomentStation& s : stations)
        walk.take(s.x, s.M);
    // back() must not be called on an empty list, hence the second test.
    return bearing_reactions_at_moments(abschn, kraft,
                                        walk.moments(!stations.empty(), stations.empty() ? 0.0 : stations.back().M),
                                        in, catalogue);
}

BearingResult bearing_reactions_at_moments(std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                                           const std::vector<double>& moments, const BearingInput& in,
                                           const CarrierCatalogue& catalogue)
{
    BearingResult out;
    // Step 1: fixing moments.
    for (std::size_t i = 0; i < abschn.size(); ++i) {
        AbschnRow& row = abschn[i];
        const int richtung = int(std::trunc(val(row.Richtung)));
        // Indexed without a check: moments must hold one value per row, in the same order.
        const double M = moments[i];
        const bool loadMoment = takes_load_moment(row);
        // Kinds named in neither list, such as WK, keep the MO1 they came with.
        if (is(row.LK, {"ST", "SK", "UG", "LL", "FL"}) || (row.LK == QLatin1String("GW") && richtung != 1))
            row.MO1 = 0.0;
        if (is(row.LK, {"AK", "WBD", "FF", "TXWBD"}) || loadMoment)
            row.MO1 = four_decimals(M / 1000.0);
        // Replaces the beam moment just written. Loads of 2 kN at 500 mm and 3 kN at 1000 mm give
        // S = 4000 kN*mm and MO1 = 4.0 kNm. S is the same for every such row, so writing summek
        // again changes nothing.
        if (loadMoment) {
            double S = 0.0;
            for (const KraftRow& k : kraft)
                S += val(k.Kraft) * val(k.X1);
            out.summekSet = true;
            out.summek = FloatToStr(S);
            row.MO1 = four_decimals(S / 1000.0);
        }
    }
    // MO1 and summek are complete by now; the grid stays empty and both breach flags stay false.
    if (in.pipeClamp)
        return out;

    // Step 3: the grid rows.
    std::vector<GridRow>& g = out.rows;
    for (const AbschnRow& row : abschn) {
        const QString& lk = row.LK;
        QString name = row.Bauteil.isEmpty() ? QString() : row.Bauteil + QLatin1Char(' ') + row.Text;
        double factor = 1.0;
        if (row.D && *row.D == 1) {
            name += QStringLiteral(" D");
            factor = 1.75;
        }
        const bool merged = !row.Bauteil2.isEmpty();
        // r1 is the support's first row and r2 its last own row; they are equal unless a bracket
        // takes two rows. A merged component follows at r2 + 1. Indices are used because resize
        // can move the rows.
        const size_t r1 = g.size();
        const int size = catalogue.angle_bracket_size(row.Bauteil);
        const bool twoRows = in.c == 0 && lk == QLatin1String("WK") && size >= 1 && size <= 3;
        const size_t r2 = twoRows ? r1 + 1 : r1;
        g.resize(r2 + 1 + (merged ? 1 : 0));
        if (twoRows) {
            // The second fixing point lies 50 mm per size step away, backwards for directions 1
            // and 3. Size 2 at X1 1000 gives 900 with direction 1 and 1100 with direction 0.
            const double o = 50.0 * size;
            const int rr = int(std::trunc(val(row.Richtung)));
            const double w = (rr == 1 || rr == 3) ? -1.0 : 1.0;
            g[r1][0] = g[r2][0] = name;
            g[r1][1] = fmt0(val(row.X1));
            g[r2][1] = fmt0(in.fire ? val(row.X1) : val(row.X1) + w * o);
            g[r1][2] = g[r2][2] = fmt0(val(row.Y));
        } else {
            g[r1][0] = lk == QLatin1String("MWS") ? in.mountingAngle + QLatin1Char(' ') + name : name;
            g[r1][1] = fmt0(in.c == 0 && lk == QLatin1String("WK") ? val(row.X1) : val(row.X));
            g[r1][2] = fmt0(val(row.Y));
        }
        // Allowable vertical force.
        const double Vzul = val(row.X2) * factor;
        const QString vzulText = fmt_or_empty(Vzul);
        // Set when column 8 already holds a vertical force text, so that the horizontal allowable
        // below does not overwrite it.
        bool col8Written = false;
        if (lk == QLatin1String("SMD")) {
            const double cap = support_element_capacity(row.Bauteil, catalogue);
            const QString t = cap > 0 ? fmt(cap) : vzulText;
            g[r2][3] = t;
            g[r2][8] = t;
            col8Written = true;
        } else {
            if (lk == QLatin1String("SK") || lk == QLatin1String("ST")) {
                g[r2][8] = vzulText;
                col8Written = true;
            }
            g[r1][3] = vzulText;
        }
        // Existing vertical force.
        double V = val(row.X3);
        if (merged && (lk == QLatin1String("FDS") || lk == QLatin1String("MWS")))
            V /= 2;
        g[r1][4] = fmt(V);
        // An allowable of 0 means no limit to test. With X2 3 and D 1 the limit is 5.25, so a
        // force of 5 is no breach.
        if (V > Vzul && Vzul > 0)
            out.verticalBreach = true;
        // Fixing moment.
        const double Mf = lk == QLatin1String("FDS") ? 0.0 : val(row.MO1);
        // Only WK leaves a zero moment blank; other kinds show it as a number.
        g[r1][5] = (Mf == 0 && lk == QLatin1String("WK")) ? QString() : fmt(Mf);
        // Second fixing point.
        const bool noSecond = lk == QLatin1String("UG") || lk == QLatin1String("FDS");
        const double Yzul = noSecond ? 0.0 : val(row.Y3);
        const double C = noSecond ? 0.0 : val(row.C3);
        // Without a second row these values are not shown, but the breach test below still uses
        // them.
        if (twoRows) {
            g[r2][3] = fmt_or_empty(Yzul);
            g[r2][4] = fmt(C);
        }
        if (C > Yzul && Yzul > 0)
            out.verticalBreach = true;
        // Horizontal forces.
        const double Hzul = val(row.Fxzul);
        if (!col8Written) {
            g[r2][8] = fmt_or_empty(Hzul);
            if (twoRows)
                g[r1][8] = fmt_or_empty(Hzul);
        }
        double Fh = val(row.Fx);
        if (merged && lk == QLatin1String("FDS"))
            Fh /= 2;
        g[r1][9] = fmt(Fh);
        // The first row carries the whole horizontal force of a two-row bracket.
        if (twoRows)
            g[r2][9] = fmt(0);
        if (std::fabs(Fh) > Hzul && Hzul > 0)
            out.horizontalBreach = true;
        // Second component of a merged support. Its moment cells hold a
        // zero in the user's format, so they read back in any locale.
        if (merged) {
            // The row already exists from the resize above. For merged kinds other than FDS and
            // MWS it stays blank.
            GridRow& s = g[r2 + 1];
            const QString& rec = row.Bauteil2;
            if (lk == QLatin1String("FDS")) {
                // FDS and MWS never take two rows, so r2 is the support's first row here and its
                // force cells are repeated for the second component.
                s = {extract_field(rec, 0), fmt0(val(row.X)), extract_field(rec, 14), fmt(field_number(rec, 11)),
                     g[r2][4], fmt(0), QString(), fmt(0), fmt(field_number(rec, 13)), g[r2][9]};
            } else if (lk == QLatin1String("MWS")) {
                s = {in.mountingAngle + QLatin1Char(' ') + extract_field(rec, 0), fmt0(val(row.X)),
                     extract_field(rec, 2), fmt(field_number(rec, 4)), g[r2][4], fmt(0), QString(), fmt(0),
                     fmt(field_number(rec, 4)), g[r2][9]};
            }
        }
    }
    return out;
}

FramePartResult check_frame_parts(std::vector<GridRow>& rows, const FramePartInput& in,
                                  const CarrierCatalogue& catalogue)
{
    FramePartResult out;
    if (in.listCount == 0)
        return out;
    enum Part { None, Cantilever, Connector, WallPlate, BeamBracket };
    // Both sides of each comparison are cut to seven characters, so the rest of the designation
    // plays no part.
    const QString cantilever = catalogue.frameCantilever80.left(7);
    const QString connector = catalogue.connectorSeries.left(7);
    const QString wallPlate = QStringLiteral("WBD T 8");
    const QString beamBracket = QStringLiteral("TKO T 8");
    // Each flag lets its warning through once per call, however many rows exceed a limit.
    bool forceFlag = false, momentFlag = false;
    for (GridRow& row : rows) {
        const int x = int(std::trunc(cell_number(row[1])));
        const int y = int(std::trunc(cell_number(row[2])));
        const QString code = row[0].left(7);
        const double Fv = cell_number(row[4]);
        const double Mabs = std::fabs(cell_number(row[5]));
        double limit = cell_number(row[3]);
        struct Side {
            bool matches;
            bool left;
            bool tProfile;
        };
        // A part in a corner matches several sides and is tested once for each, for example at x 0
        // and y equal to ceilingY.
        const Side sides[] = {{x == 0, true, in.tLeft},
                              {x == in.rightWallX, false, in.tRight},
                              {y == in.ceilingY, false, in.tCeiling},
                              {in.floor && y == 0, false, in.tFloor}};
        for (const Side& side : sides) {
            if (!side.matches)
                continue;
            Part part = None;
            if (code == wallPlate)
                part = WallPlate;
            else if (code == beamBracket)
                part = BeamBracket;
            else if (code == connector)
                part = Connector;
            else if (side.left && code == cantilever)
                part = Cantilever;
            if (part == None)
                continue;
            // Has to come before the force test: 2.8 kN passes a limit of 3.0 but not 2.6. The
            // lowered limit also stays in force for the row's remaining sides.
            if (side.tProfile) {
                row[3] = fmt(2.6);
                limit = 2.6;
            }
            if (Fv > limit && !forceFlag) {
                out.warnings << QStringLiteral("Fy zul ") + in.forceExceeded;
                forceFlag = true;
                out.showWarningsPage = true;
            }
            // Skips only the moment test. Leaving the loop instead would keep later rows from
            // getting their 2.60 and their force test.
            if (momentFlag)
                continue;
            // Limits in kNm, compared with the moment's magnitude; the last value is for the beam
            // bracket.
            const double mLimit = part == Cantilever ? 0.8 : part == Connector ? 0.75 : part == WallPlate ? 1.7 : 2.0;
            if (Mabs > mLimit) {
                // The seven-character code goes in front of the text on the left wall and for
                // connectors on any side.
                const bool named = side.left || part == Connector;
                out.warnings << (named ? code + QStringLiteral(" - ") + in.momentExceeded : in.momentExceeded);
                out.showWarningsPage = true;
                momentFlag = true;
            }
        }
    }
    return out;
}
