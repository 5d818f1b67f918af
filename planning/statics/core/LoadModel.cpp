#include "LoadModel.h"
#include "StaticsNumbers.h"
#include "ElementKindIs.h"
#include "BeamSupportKinds.h"
#include "MemberChecks.h"
#include "FrameSections.h"

#include "PointLoad.h"
#include "SysUtils.h"
#include "NumberRoutines.h"

#include <algorithm>
#include <cmath>

using F = ElementField;

namespace {
const double kSteelModulus = 2100.0;  // E / 100 of steel, N/mm^2 / 100

// One entry of the self-weight table of cantilever brackets: series (1..10),
// arm length in mm, weight force in kN and lever in mm.
struct CantileverWeight {
    int series;
    int arm;
    double G;
    double e;
};

const std::vector<CantileverWeight>& cantilever_weights()
{
    static const std::vector<CantileverWeight> table = [] {
        std::vector<CantileverWeight> t;
        const std::vector<CantileverWeight> s1 = {{1, 190, 0.0037, 58}, {1, 250, 0.0044, 83}, {1, 310, 0.0049, 109},
                                                   {1, 555, 0.0073, 220}, {1, 795, 0.0092, 336}};
        const std::vector<CantileverWeight> s8 = {{8, 200, 0.0075, 68},  {8, 260, 0.0090, 98},
                                                   {8, 320, 0.0109, 127}, {8, 445, 0.0133, 186},
                                                   {8, 570, 0.0160, 247}, {8, 820, 0.0221, 369},
                                                   {8, 1010, 0.0260, 462}};
        t.insert(t.end(), s1.begin(), s1.end());
        for (const auto& [arm, G, e] : std::vector<std::tuple<int, double, double>>{
                 {200, 0.0025, 58}, {250, 0.0029, 83}, {300, 0.0034, 109}, {500, 0.0049, 220}, {700, 0.0065, 336}})
            t.push_back({2, arm, G, e});
        for (const auto& [arm, G, e] : std::vector<std::tuple<int, double, double>>{
                 {200, 0.0023, 58}, {250, 0.0026, 83}, {300, 0.0030, 109}, {500, 0.0044, 220}, {700, 0.0058, 336}})
            t.push_back({3, arm, G, e});
        for (const auto& [arm, G, e] : std::vector<std::tuple<int, double, double>>{
                 {300, 0.0043, 130}, {500, 0.0064, 230}, {700, 0.0084, 330}, {800, 0.0096, 370}})
            t.push_back({4, arm, G, e});
        for (CantileverWeight w : s1) {
            w.series = 5;
            t.push_back(w);
        }
        t.push_back({6, 320, 0.0137, 144});
        t.push_back({6, 570, 0.0225, 256});
        t.push_back({7, 320, 0.0139, 144});
        t.push_back({7, 570, 0.0222, 256});
        t.insert(t.end(), s8.begin(), s8.end());
        for (CantileverWeight w : s8) {
            w.series = 9;
            t.push_back(w);
        }
        for (const auto& [arm, G, e] : std::vector<std::tuple<int, double, double>>{
                 {320, 0.0154, 127}, {445, 0.0200, 186}, {570, 0.0256, 247}, {820, 0.0352, 369}, {1010, 0.0454, 462}})
            t.push_back({10, arm, G, e});
        return t;
    }();
    return table;
}

// Self weight G (kN), lever e, divisor a and fixing points a1, a2 (mm) of
// the angle-bracket sizes 1 to 6.
struct BracketCouple {
    double G, e, a, a1, a2;
};
const BracketCouple kBracketCouples[6] = {{0.00159, 31, 50, 25, 75},   {0.00568, 47, 100, 25, 125},
                                          {0.01166, 65, 150, 30, 180}, {0.02217, 67, 210, 40, 250},
                                          {0.02217, 103, 160, 40, 200}, {0.0441, 183, 270, 50, 320}};

// Working record of one force couple on a vertical member.
struct ForceCouple {
    double G = 0, e = 0, P = 0, a1 = 0, a2 = 0, M = 0, hc = 0;
    int R2 = 0;
    QString kind = QStringLiteral("WK");
};

class Builder {
public:
    Builder(const LoadModelInput& in, LoadModelResult& out)
        : in_(in), out_(out), cat_(in.catalogue ? *in.catalogue : CarrierCatalogue::standard())
    {
    }

    void run();

private:
    const LoadModelInput& in_;
    LoadModelResult& out_;
    const CarrierCatalogue& cat_;
    const EditorRow* row_ = nullptr;
    double Iy_ = 0, Wy_ = 0, w_ = 0;
    double kyHalf_ = 0;
    // kraft as the last order_kraft left it: in order with number keys,
    // apart from the rows changed or added since (kraftChanged_). Then a
    // sort only has to look at those rows to know it would move nothing.
    bool kraftInOrder_ = false;
    std::vector<size_t> kraftChanged_;
    // The number of abschn rows when the bearings last sorted them in
    // order with number keys (kAbschnUnsorted when they did not). While the
    // elements are taken the rows only grow: with no row added since, a
    // sort would move nothing.
    static constexpr size_t kAbschnUnsorted = size_t(-1);
    size_t abschnSorted_ = kAbschnUnsorted;

    int k() const { return in_.k; }
    const EditorRow& r() const { return *row_; }
    double num(F f) const { return r().num(f); }
    bool has(F f) const { return r().has(f); }
    // The element value as the table receives a text copy: empty stays empty.
    Num text_copy(F f) const { return has(f) ? Num(num(f)) : std::nullopt; }
    // The old AsString of a numeric column.
    QString text(F f) const { return has(f) ? FloatToStr(num(f)) : QString(); }
    // A strict conversion of the value's text: empty raises.
    double strict(F f) const { return StrToFloat(text(f)); }
    // The element's kind is the literal (as QString == QLatin1String, without
    // the call: every element asks a dozen kinds).
    template <std::size_t N>
    bool is(const char (&lk)[N]) const
    {
        return kind_is(r().LK, lk);
    }
    bool is_frame_beam(const QString& b) const
    {
        for (const QString& p : cat_.frameBeamProfiles)
            if (!p.isEmpty() && b == p)
                return true;
        return false;
    }

    void add_to_weight_sum(double delta)
    {
        out_.weightSum = FormatFloat(QStringLiteral("0.000"), StrToFloat(out_.weightSum) + delta);
    }
    // Ceiling constructions lose, floor constructions gain the weight.
    void weigh(double w)
    {
        if (k() == 1)
            add_to_weight_sum(-w);
        else if (k() == 2)
            add_to_weight_sum(w);
    }
    void set_span(double start, double length)
    {
        out_.memberLength = length;
        out_.memberStart = start;
        out_.memberEnd = start + length;
        out_.ax1 = FloatToStr(start);
        out_.ax2 = FloatToStr(start + length);
    }
    void warn(const QString& text)
    {
        out_.warnings << text;
        out_.showWarningsPage = true;
    }
    KraftRow force_row() const
    {
        KraftRow row;
        row.Bezeichnung = in_.texts.force;
        return row;
    }
    void kraft_changed(const KraftRow* row) { kraftChanged_.push_back(size_t(row - out_.kraft.data())); }
    // Where the current element's load went on the member axis.
    void placed_at(double place)
    {
        const int index = int(row_ - in_.elements.data());
        if (placements_.empty() || placements_.back().element != index) {
            placements_.emplace_back();
            placements_.back().element = index;
        }
        placements_.back().add(place);
    }
    void duct_end_at(double x);
    void judge_loads_on_member();
    std::vector<LoadPlacement> placements_;
    // The arms of the brackets beside a vertical member, and whether the
    // current element is a load on one of them past its end.
    std::vector<ArmOfBracket> arms_;
    void collect_bracket_arms();
    bool load_past_arm() const;
    void drop_loads_off_member();
    // The member the beam analysis will take: the rail or beam C1 found, or
    // the angle bracket that C5 makes the member when there is none.
    MemberExtent calculated_member() const;
    // sort_kraft, skipped when the changed rows already stand in order.
    void order_kraft()
    {
        if (!kraftInOrder_ || !kraft_in_order_around(out_.kraft, kraftChanged_))
            kraftInOrder_ = sort_kraft(out_.kraft);
        kraftChanged_.clear();
    }

    // The cantilever bracket's row in the catalogue of its edition (W26),
    // by designation and, where the element names one, article number;
    // the last row that fits, nullptr when none does.
    const CantileverSection* catalogue_cantilever() const;
    void detect_beam_member();
    void set_member_values(double Iy, double Wy, double EI);
    void set_member_span();
    void prepare_angle_bracket();
    void append_angle_bracket_supports();
    void append_holder_supports();
    void append_cantilever_support();
    void append_support_member_rows();
    void append_bearing_rows();
    void add_point_load_rows();
    bool compute_force_couple(ForceCouple& c, int& m);
    void append_force_couple_rows(ForceCouple& c, int m);
    void append_load_element_rows();
    void append_duct_end_loads();
    void move_support_elements();
    void place_auxiliary_rows();
    void merge_coincident_rows();
};

void Builder::set_member_values(double Iy, double Wy, double EI)
{
    Iy_ = Iy;
    Wy_ = Wy;
    out_.IY = FloatToStr(Iy);
    out_.WY = FloatToStr(Wy);
    out_.bendingStiffness = EI;
    out_.memberFlag = 1;
}

const CantileverSection* Builder::catalogue_cantilever() const
{
    const int s = has(F::W26) ? trunc_int(num(F::W26)) : 0;
    const CantileverSection* found = nullptr;
    for (const CantileverSection& c : s == 8 ? in_.cantilevers8 : in_.cantilevers) {
        const QString a = r().AN.isEmpty() ? QString() : c.articleNumber;
        if (c.designation == r().Bauteil && a == r().AN)
            found = &c;
    }
    return found;
}

void Builder::detect_beam_member()
{
    const int R = trunc_int(num(F::Richtung));
    if (is("MS")) {
        bool found = false;
        for (const RailSection& s : in_.rails) {
            if (s.designation != r().Bauteil)
                continue;
            w_ = s.weight;
            set_member_values(s.Iy, s.Wy, s.Iy * kSteelModulus);
            found = true;
        }
        out_.memberFlag = 1;
        if (!found)
            out_.memberWithoutSection = r().Bauteil;
    } else if (is("RLT")) {
        const double E = num(F::W21);
        w_ = num(F::Kraft1);
        out_.elasticModulus = FloatToStr(E);
        set_member_values(num(F::W11), num(F::W10), E * num(F::W11) / 100.0);
    } else if (is("NC") || is("STF") || is("NC7") || is("1025")) {
        double Efac = kSteelModulus;
        const int code = trunc_int(num(F::W01));
        if (code == 2)
            out_.railText = QStringLiteral(" V4A");
        if (is("NC7")) {
            if (code == 1)
                out_.railText = cat_.nc7Coating;
            const QString e = text(F::W21);
            if (e.size() >= 4) {
                out_.elasticModulus = e;
                Efac = StrToFloat(e) / 100.0;
            } else {
                out_.elasticModulus = QStringLiteral("210000");
            }
        }
        if (is("STF") && is_frame_beam(r().Bauteil)) {
            if (in_.yieldEditTag == 0)
                out_.yieldStrength = QStringLiteral("355");
            out_.railText = QStringLiteral(" ");
        }
        const double Iy = strict(F::W11);
        const double Wy = strict(F::W10);
        w_ = strict(F::W12);
        set_member_values(Iy, Wy, Efac * Iy);
    } else if ((is("SMD") && (num(F::Richtung) == 3 || k() >= 1)) || (is("GW") && num(F::Richtung) == 1)) {
        const double Iy = strict(F::W02);
        const double Wy = strict(F::W01);
        w_ = strict(F::W03);
        set_member_values(Iy, Wy, Iy * kSteelModulus);
    } else if (is("SOT")) {
        const double Iy = strict(F::W11);
        const double Wy = strict(F::W10);
        w_ = strict(F::W12);
        const double E = strict(F::W14);
        out_.elasticModulus = FloatToStr(E);
        set_member_values(Iy, Wy, E * Iy / 100.0);
    } else if (is("AK") && ((k() == 0 && R == 0) || (k() == 1 && R == 2) || (k() == 2 && R == 3))) {
        double Iy = 0, Wy = 0;
        bool found = false;
        if (const CantileverSection* c = catalogue_cantilever()) {
            Iy = c->Iy;
            Wy = c->Wy;
            w_ = c->length != 0 ? c->G * 1000.0 / c->length : 0.0;
            found = true;
        }
        if (r().Text02 == QLatin1String("TXAK") || r().Text02 == QLatin1String("TXTKO")) {
            Wy = frame_profile_80().Wy;
            Iy = frame_profile_80().Iy;
            w_ = num(F::W08);
            found = true;
        }
        if (r().Text02 == QLatin1String("TKO10")) {
            Wy = num(F::W04);
            Iy = num(F::W05);
            w_ = num(F::W19);
            found = true;
        }
        set_member_values(Iy, Wy, Iy * kSteelModulus);
        // Without section values every bending term would divide by zero.
        if (!found || Iy <= 0)
            out_.memberWithoutSection = r().Bauteil;
    }
}

void Builder::set_member_span()
{
    if (!is("MS") && !is("NC") && !is("NC7") && !is("STF") && !is("SOT") && !is("1025") && !is("RLT"))
        return;
    double L = num(F::XL1);
    if (!is("SOT"))
        L *= 1000.0;
    set_span(0.0, L);
    out_.ax1 = QStringLiteral("0");
    const double GK = is("RLT") ? w_ * L / 1000.0 : w_ * 9.81 * 0.001 * 0.001 * L;
    w_ = GK;
    out_.GK = FloatToStr(GK);
    weigh(GK);
    const int c = (!has(F::W01) || is("RLT")) ? 0 : trunc_int(num(F::W01));
    if ((c == 1 || c == 2) && is("STF") && !is_frame_beam(r().Bauteil)) {
        AbschnRow row;
        row.X1 = text_copy(F::X);
        row.Richtung = text_copy(F::Richtung);
        row.Bauteil = QStringLiteral("FF");
        row.LK = c == 1 ? QStringLiteral("STF1") : QStringLiteral("STF2");
        out_.abschn.push_back(row);
    }
}

void Builder::prepare_angle_bracket()
{
    // The five sizes that carry a rail-end piece; the span ends at the arm.
    const int size = cat_.angle_bracket_size(in_.mainRail);
    if (size >= 4) {
        const bool large = size >= 7;
        out_.ax2 = QString::number(CarrierCatalogue::angle_bracket_arm(size));
        out_.railText = QStringLiteral(" - ") + (large ? cat_.largeBracketRail : cat_.smallBracketRail);
        out_.railHeightText = large ? QStringLiteral("42") : QStringLiteral("25");
    }
    const double theta = bracket_design_temperature(in_.fireItem, in_.fireButtonCaption);
    kyHalf_ = interpolate_ky(in_.reduction, theta) / 2.0;
}

void Builder::append_angle_bracket_supports()
{
    const QString orientation = text(F::Richtung);
    const int size = cat_.angle_bracket_size(r().Bauteil);
    const bool small = size >= 1 && size <= 3;
    const bool large = size >= 4;
    const bool largest = size == 8;
    const bool fire = in_.fireImageVisible;
    const bool sprinkler = !in_.fireChoiceEnabled;
    const bool doubled = trunc_int(num(F::W35)) == 1;
    const double m = doubled ? 2 * 0.75 : 1.0;
    const double c1 = num(F::Kraft1) * m, c2 = num(F::Kraft2) * m, c3 = num(F::Kraft3) * m;
    const double cw1 = num(F::W31) * m, cw2 = num(F::W32) * m, cw3 = num(F::W33) * m;
    const double y = kyHalf_;
    const double f = in_.fireItem < 3 ? steel_strength_factor(fire_duration_value(in_.fireItem, in_.fireButtonCaption))
                                      : 1.0;
    const double f300 = steel_strength_factor(300);
    const bool forward = kind_is(orientation, "0") || kind_is(orientation, "2");
    const bool backward = kind_is(orientation, "1") || kind_is(orientation, "3");

    auto base = [&] {
        AbschnRow row;
        row.LK = r().LK;
        row.Richtung = text_copy(F::Richtung);
        row.X = num(F::X1);
        row.Y = num(F::Y1);
        row.D = doubled ? 1.0 : 0.0;
        row.Bauteil = r().Bauteil;
        row.Text = r().Text01;
        return row;
    };
    auto row_small = [&] {
        AbschnRow row = base();
        const double xl1 = num(F::XL1), xl2 = num(F::XL2);
        row.X1 = forward ? xl1 + (xl2 - xl1) / 2 + 0.1 : xl1 - (xl1 - xl2) / 2 - 0.1;
        row.C1 = c1;
        row.C2 = c2;
        row.Cw1 = cw1;
        row.X2 = fire ? Num(num(F::W05) * y * f) : text_copy(F::W05);
        row.Y3 = fire ? Num(0.0) : text_copy(F::W06);
        row.Fxzul = text_copy(F::W08);
        out_.abschn.push_back(row);
    };
    auto row_first = [&] {
        AbschnRow row = base();
        if (fire) {
            double x = trunc_int(num(F::XL1));
            if (largest)
                x += forward ? 10 : -10;
            row.X1 = x;
        } else {
            row.X1 = text_copy(F::XL1);
        }
        row.C1 = c1;
        row.Cw1 = cw1;
        row.X2 = fire ? Num(num(F::W05) * y * f) : text_copy(F::W05);
        row.Fxzul = fire ? Num(num(F::W08) * y * f) : text_copy(F::W08);
        out_.abschn.push_back(row);
        if (sprinkler) {
            AbschnRow second = base();
            second.X1 = text_copy(F::XL2);
            second.C1 = c2;
            second.Cw1 = cw2;
            second.X2 = f300 * (num(F::W06) * y);
            second.Fxzul = f300 * (num(F::W08) * y);
            out_.abschn.push_back(second);
        }
    };
    auto row_second = [&] {
        AbschnRow row = base();
        row.X1 = text_copy(F::XL2);
        row.C1 = c2;
        row.Cw1 = cw2;
        row.X2 = text_copy(F::W06);
        row.Fxzul = text_copy(F::W08);
        out_.abschn.push_back(row);
    };
    auto row_third = [&] {
        AbschnRow row = base();
        row.X1 = text_copy(F::XL3);
        row.C1 = c3;
        row.Cw1 = cw3;
        row.X2 = text_copy(F::W07);
        row.Fxzul = text_copy(F::W08);
        out_.abschn.push_back(row);
    };
    auto point_one = [&] {
        if (small)
            row_small();
        else
            row_first();
    };
    if (forward) {
        point_one();
        if (large && !fire)
            row_second();
        if (largest && !fire)
            row_third();
    } else if (backward) {
        if (largest && !fire)
            row_third();
        if (large && !fire)
            row_second();
        point_one();
    }
}

void Builder::append_holder_supports()
{
    const int R = trunc_int(num(F::Richtung));
    // A holder turned against the construction has no side to carry the
    // member on; a row without a position would read as a support at x = 0.
    auto place = [&](AbschnRow& row, double offset) {
        const double x = num(F::X);
        int side = -1;  // 0: + offset, 1: - offset
        if (k() == 0 && (R == 0 || R == 1))
            side = R;
        else if (k() == 1 && (R == 2 || R == 3))
            side = R == 2 ? 0 : 1;
        else if (k() == 2 && (R == 2 || R == 3))
            side = R == 2 ? 1 : 0;
        if (side < 0) {
            out_.misorientedHolders << (r().Text01.isEmpty() ? r().Bauteil : r().Bauteil + QLatin1Char(' ') + r().Text01);
            return false;
        }
        row.Richtung = double(side);
        row.X1 = side == 0 ? x + offset : x - offset;
        return true;
    };
    const QString key = r().Text02;
    if (is("TXWBD")) {
        if (key == QLatin1String("TXSA-41") || key == QLatin1String("TXSTA-E") || key == QLatin1String("TXSTA-0"))
            return;
        const double offset = r().Bauteil.left(8) == cat_.connector80.left(8) ? 125.0 : 180.0;
        AbschnRow row;
        row.Bauteil = r().Bauteil;
        row.LK = QStringLiteral("TXWBD");
        row.C1 = num(F::W10);
        row.Cw1 = 220.0;
        row.X2 = text_copy(F::Kraft1);
        row.X = num(F::X1);
        row.Y = num(F::Y1);
        row.Fxzul = text_copy(F::Kraft2);
        row.Text = r().Text01;
        row.Lage = QStringLiteral("0");
        if (place(row, offset))
            out_.abschn.push_back(row);
    } else if (is("WBD") || r().LK == cat_.secondHolderKind) {
        AbschnRow row;
        row.Lage = text(F::W07);
        row.C1 = num(F::W10);
        row.Cw1 = text_copy(F::W12);
        row.X2 = text_copy(F::Kraft1);
        row.Bauteil = r().Bauteil;
        row.LK = QStringLiteral("WBD");
        row.X = num(F::X1);
        row.Y = num(F::Y1);
        row.Fxzul = text_copy(F::Kraft2);
        row.Text = r().Text01;
        if (!place(row, 40.0))
            return;
        if (k() == 1 || k() == 2)
            weigh(num(F::W29) / 100.0);
        out_.abschn.push_back(row);
    }
}

void Builder::append_cantilever_support()
{
    const int R = trunc_int(num(F::Richtung));
    if (!is("AK") || !((k() == 0 && R == 0) || (k() == 1 && R == 2) || (k() == 2 && R == 3)))
        return;
    const double L = strict(F::XL1);
    const double start = k() == 0 ? strict(F::X) : 0.0;
    set_span(start, L);
    double w = w_ * 9.81 * 0.001 * 0.001;
    w = w * L;
    if (r().Text02 == QLatin1String("TKO10"))
        w = num(F::W19) * 9.81 * 0.001;
    if (r().Text02 == QLatin1String("TXAK"))
        w = num(F::W08) * 9.81 * 0.001;
    if (r().Text02 == QLatin1String("TXTKO"))
        w = num(F::W08) * 9.81 * 0.001;
    w_ = w;
    out_.GK = FloatToStr(w);
    weigh(w);
    AbschnRow row;
    row.Richtung = text_copy(F::Richtung);
    row.X1 = num(F::X);
    row.X = num(F::X1);
    row.Y = num(F::Y1);
    row.C1 = num(F::W10);
    row.Cw1 = text_copy(F::W12);
    row.X2 = text_copy(F::Kraft1);
    row.Bauteil = r().Bauteil;
    row.LK = r().LK;
    row.Fxzul = text_copy(F::Kraft2);
    row.Text = r().Text01;
    row.DB_JAHR = text(F::W26);
    out_.abschn.push_back(row);
}

void Builder::append_support_member_rows()
{
    if (!is("SMD") && !is("ST") && !is("SK") && !is("GW") && !is("MWS") && !is("FDS") && !is("UG"))
        return;
    const bool fire_chosen = in_.fireOn && in_.fireChoiceVisible;
    auto fire_force = [&](AbschnRow& row, F normal) {
        if (!fire_chosen) {
            row.X2 = text_copy(normal);
            return;
        }
        static const F by_item[] = {F::W11, F::W12, F::W13, F::W14};
        if (in_.fireItem >= 3 && in_.fireItem <= 6)
            row.X2 = text_copy(by_item[in_.fireItem - 3]);
    };
    auto common = [&](AbschnRow& row) {
        row.Richtung = text_copy(F::Richtung);
        row.Bauteil = r().Bauteil;
        row.LK = r().LK;
    };
    const double x = num(F::X);
    AbschnRow row;
    if (is("SMD")) {
        const double L = num(F::XL1);
        if (num(F::Richtung) == 3 && k() == 0) {
            set_span(strict(F::X), L);
            w_ = w_ * 9.81 * 0.001 * 0.001;
            w_ = w_ * L + 0.025;
            out_.GK = FloatToStr(w_);
        } else if (k() >= 1) {
            set_span(0.0, L);
            out_.ax1 = QStringLiteral("0");
            w_ = w_ * 9.81 * 0.001 * 0.001 * L + 0.025;
            out_.GK = FloatToStr(w_);
            weigh(w_);
        }
        double L1 = num(F::W04);
        if (L1 <= 0)
            L1 = 60;
        if (k() == 0)
            row.X1 = num(F::Richtung) == 3 ? x + L1 : x;
        else
            row.X1 = L1;
        row.L1 = L1;
        row.Richtung = text_copy(F::Richtung);
        row.C1 = num(F::W10);
        fire_force(row, F::Kraft1);
        row.Bauteil = r().Bauteil;
        row.LK = r().LK;
        row.Fklang = text_copy(F::XL1);
        row.Text = r().Text01;
        row.X = num(F::X1);
        row.Y = num(F::Y1);
    } else if (is("ST") || is("SK")) {
        row.X1 = x;
        common(row);
        row.Fklang = text_copy(F::XL2);
        row.C1 = num(F::W10);
        row.Text = r().Text01;
        row.X = num(F::X1);
        row.Y = num(F::Y1);
        // The five-digit constant of the old program, not sqrt(2) in full.
        row.X2 = num(F::Kraft1) / 1.41421;
        if (is("SK"))
            row.Lamda = num(F::W13);
    } else if (is("GW")) {
        if (num(F::Richtung) == 1) {
            const double L = num(F::XL1);
            set_span(strict(F::X), L);
            w_ = w_ * 9.81 * 0.001 * 0.001 * L;
            out_.GK = FloatToStr(w_);
        }
        row.X1 = x;
        common(row);
        fire_force(row, F::W05);
        row.Fklang = text_copy(F::XL1);
        row.Text = r().Text01;
        row.X = num(F::X1);
        row.Y = num(F::Y1);
    } else if (is("MWS")) {
        row.X1 = x;
        common(row);
        row.Fxzul = num(F::Kraft1);
        row.X2 = num(F::Kraft1);
        row.Text = r().Text01;
        row.X = num(F::X1);
        row.Y = num(F::Y1);
    } else if (is("FDS")) {
        row.X1 = x;
        row.X = x;
        row.Y = num(F::Y);
        common(row);
        row.Fklang = num(F::XL1);
        row.FDS01 = num(F::W01);
        row.FDS02 = num(F::W02);
        const double alpha = num(F::W03) * M_PI / 180.0;
        const double P = num(F::Kraft1);
        row.Fxzul = std::fabs(P * std::cos(alpha));
        row.X2 = std::fabs(P * std::sin(alpha));
        row.Winkel = num(F::W03);
        row.IY = num(F::W08);
        row.Aquerschnitt = num(F::W12);
        row.Emodul = num(F::W11);
        row.C3 = num(F::W12);
        row.C1 = num(F::W10);
        row.Lamda = num(F::W13);
    } else if (is("UG")) {
        const double a = num(F::W03);
        const double Lg = num(F::XL1);
        row.X1 = k() >= 1 ? a : x;
        row.X = x;
        row.Y = num(F::Y);
        common(row);
        row.Fklang = Lg;
        row.C1 = num(F::W10);
        row.Y3 = num(F::W01);
        row.C3 = num(F::W02);
        row.Text = r().Text01;
        row.Winkel = text_copy(F::W11);
        static const char* threads[] = {"M10", "M12", "M16", "G1/2", "G3/4", "G1", "="};
        const int t = trunc_int(num(F::W08));
        row.MXX = t >= 0 && t <= 6 ? QLatin1String(threads[t]) : QString();
        row.Lamda = num(F::W13);
        if (Lg != 0 && std::fabs(a) > std::fabs(Lg)) {
            // An offset beyond the joint's length leaves no angle: the joint
            // keeps no forces and the check lists it as not checkable.
            warn(in_.texts.universalJoint + QLatin1Char(' ') + r().Bauteil + QStringLiteral(": ")
                 + in_.texts.notPossible);
        } else {
            double phi = 0.0;
            if (Lg != 0)
                phi = std::acos(a / Lg);
            // The seven-digit constant of the old program, not 2 pi in full.
            if (k() >= 1)
                phi = 6.283185 - phi;
            row.Y2 = phi;
            row.X2 = StrToFloat(FloatToStr(std::fabs(std::sin(phi) * num(F::Kraft1))));
            row.Fxzul = StrToFloat(FloatToStr(std::fabs(std::cos(phi) * num(F::Kraft1))));
        }
    } else {
        return;
    }
    out_.abschn.push_back(row);
}

void Builder::append_bearing_rows()
{
    const bool fl = is("FL"), ll = is("LL"), ff = is("FF");
    if (fl || ll || ff) {
        const int t = trunc_int(num(F::Y));
        AbschnRow row;
        auto position = [&]() -> Num {
            if (k() == 1)
                return double(StrToInt(in_.ceilingText) - t);
            if (k() == 2)
                return double(StrToInt(in_.floorText) + t);
            return text_copy(F::X);
        };
        row.X1 = position();
        row.X = num(F::X1);
        row.Y = num(F::Y1);
        row.LK = r().LK;
        row.Text = r().Text01;
        if (fl) {
            row.Bauteil = in_.texts.fixedBearing;
        } else if (ll) {
            row.Bauteil = in_.texts.floatingBearing;
        } else {
            row.Bauteil = QStringLiteral("FF");
            if (k() == 0)
                row.Richtung = text_copy(F::Richtung);
            else if (t == 0)
                row.Richtung = 1.0;
            else if (t > 0)
                row.Richtung = 0.0;
        }
        out_.abschn.push_back(row);
    }
    if (out_.abschn.size() != abschnSorted_)
        abschnSorted_ = sort_abschn(out_.abschn) ? out_.abschn.size() : kAbschnUnsorted;
}

void Builder::add_point_load_rows()
{
    auto& kraft = out_.kraft;
    const bool kf = is("KF"), rr = is("RR");
    const QString dir = text(F::Richtung);
    auto position = [&] { return k() == 1 ? StrToFloat(in_.ceilingText) - num(F::Y) : num(F::Y); };
    auto find = [&](double p) -> KraftRow* {
        for (KraftRow& row : kraft)
            if (val(row.X1) == p)
                return &row;
        return nullptr;
    };
    if (k() == 0 && (kf || rr)) {
        KraftRow* row = !kraft.empty() && val(kraft.back().X1) == num(F::X) ? &kraft.back() : nullptr;
        if (!row) {
            kraft.push_back(force_row());
            row = &kraft.back();
        }
        const double old = row->Kraft ? *row->Kraft : 0.0;
        row->Richtung = kind_is(dir, "0") ? 0.0 : 1.0;
        row->X1 = num(F::X);
        row->Kraft = num(F::Kraft1) + old;
        row->Bezeichnung = in_.texts.force;
        kraft_changed(row);
        placed_at(num(F::X));
    }
    if (k() >= 1 && kf && (kind_is(dir, "2") || kind_is(dir, "3"))) {
        const double p = position();
        KraftRow* row = find(p);
        if (!row) {
            kraft.push_back(force_row());
            row = &kraft.back();
        }
        const double old = row->Kraft ? *row->Kraft : 0.0;
        row->Richtung = kind_is(dir, "2") ? 2.0 : 3.0;
        row->X1 = p;
        row->Kraft = num(F::Kraft1) + old;
        row->Bezeichnung = in_.texts.force;
        kraft_changed(row);
        placed_at(p);
    }
    const double R = num(F::Richtung);
    if (k() >= 1 && rr && (R == 2 || R == 3)) {
        const double p = position();
        double M = num(F::Kraft1) * num(F::W07) * (R == 2 ? -1.0 : 1.0);
        if (k() == 1)
            M = -M;
        KraftRow* row = find(p);
        if (!row) {
            kraft.push_back(force_row());
            row = &kraft.back();
        }
        row->X1 = p;
        row->Moment = M + val(row->Moment);
        row->Bezeichnung = in_.texts.force;
        kraft_changed(row);
        placed_at(p);
    }
    if (k() >= 1 && (rr || (kf && (R == 0 || R == 1))))
        weigh(num(F::Kraft1));
    order_kraft();
}

bool Builder::compute_force_couple(ForceCouple& c, int& m)
{
    const int R = trunc_int(num(F::Richtung));
    const double Rn = num(F::Richtung);
    const bool wk = is("WK"), ak = is("AK"), tx = is("TXWBD"), load = is("KF") || is("RR");
    if (k() < 1)
        return false;
    if (!(wk || (ak && (R == 0 || R == 1)) || (tx && (R == 0 || R == 1))
          || (load && num(F::W17) != 0 && (Rn == 0 || Rn == 1))))
        return false;
    c = ForceCouple();
    m = int(out_.kraft.size());
    // The member takes a bracket's couple as the moment about its own
    // axis: the levers below run from the bracket's root at the member's
    // face, so half the rail height is added for the couple's force. What
    // the bracket itself must carry (the frame-system moment M) stays at
    // the root.
    const double toAxis = parse_number(out_.railHeightText) / 2;
    if (ak) {
        const double h = num(F::XL2) / 2;
        bool weighed = false;
        for (const CantileverWeight& w : cantilever_weights()) {
            if (r().Bauteil == cat_.cantileverSeries[size_t(w.series - 1)] + QString::number(w.arm)) {
                c.G = w.G;
                c.e = w.e;
                weighed = true;
            }
        }
        // A bracket the weight table does not know weighs what its
        // catalogue row says, as it does where it is the member itself,
        // at the middle of its arm.
        if (!weighed) {
            if (const CantileverSection* cs = catalogue_cantilever()) {
                c.G = cs->G * 9.81 / 1000;
                c.e = cs->length / 2;
            }
        }
        c.P = c.G * (c.e + toAxis) / 100;
        if (k() == 1) {
            c.a1 = 50 - h;
            c.a2 = -h - 50;
        } else {
            c.a1 = -h - 50;
            c.a2 = 50 - h;
        }
        if (r().Text02 == QLatin1String("TXAK")) {
            c.G = num(F::W19) / 100;
            c.e = num(F::XL1) / 2;
            c.P = c.G * (c.e + toAxis) / 160;
            c.M = c.G * c.e / 1000;
            c.a1 = k() == 1 ? 40 : -40;
            c.a2 = k() == 1 ? -120 : 120;
        }
        c.R2 = R;
    } else if (wk) {
        const int size = cat_.angle_bracket_size(r().Bauteil);
        if (size >= 1 && size <= 6) {
            const BracketCouple& b = kBracketCouples[size - 1];
            c.G = b.G;
            c.e = b.e;
            c.a1 = b.a1;
            c.a2 = b.a2;
            c.P = b.G * (b.e + toAxis) / b.a;
        }
        c.R2 = R;
    } else if (tx) {
        const QString key = r().Text02;
        if (key == QLatin1String("TXSA-41") || key == QLatin1String("TXSTA-E") || key == QLatin1String("TXSTA-0")) {
            const double L = StrToFloat(text(F::XL3)) / 1000.0;
            const int n = trunc_int(num(F::W01));
            const QString& b = r().Bauteil;
            if (b == cat_.frameAdapter41 && (n == 0 || n == 1)) {
                c.G = (n == 0 ? 0.0231516 : 0.0463032) * L;
                c.P = c.G * L / 0.16;
                c.a1 = 49;
                c.a2 = -111;
            } else if (b == cat_.connector80) {
                c.G = 0.062784 * L;
                c.P = c.G * L / 0.16;
                c.a1 = 40;
                c.a2 = -120;
            } else if (b == cat_.connector80E) {
                c.G = 0.062784 * L;
                c.P = c.G * L / 0.15;
                c.a1 = -90;
                c.a2 = -150;
            }
            c.R2 = R;
            if (c.R2 == 0)
                c.P = -c.P;
        }
    } else if (load) {
        const int carrier = trunc_int(num(F::W15));
        c.R2 = trunc_int(num(F::W16));
        c.e = num(F::W17);
        c.hc = num(F::W20);
        c.G = num(F::W19);
        // The load's x is measured from the member's left face; its lever
        // on the bracket runs from the face it stands beside, its lever on
        // the member from the member's axis.
        const double fromAxis = std::fabs(c.e - toAxis);
        if (c.e > 0)
            c.e = c.e - parse_number(out_.railHeightText);
        c.e = std::fabs(c.e);
        out_.loadLever = FloatToStr(c.e);
        struct LoadCarrier {
            int code;
            double a, a1, a2;
        };
        static const LoadCarrier carriers[] = {{100, 50, 25, 75},   {150, 100, 25, 125}, {200, 150, 30, 180},
                                               {230, 210, 40, 250}, {320, 160, 40, 200}, {550, 270, 50, 320}};
        for (const LoadCarrier& lc : carriers) {
            if (lc.code == carrier) {
                c.P = c.G * fromAxis / lc.a;
                c.a1 = lc.a1;
                c.a2 = lc.a2;
            }
        }
        if (carrier == 9999) {
            c.P = c.G * fromAxis / 100;
            c.a1 = k() == 1 ? 50 : -50;
            c.a2 = k() == 1 ? -50 : 50;
            c.kind = QStringLiteral("AK");
        }
        const QString T7 = r().Text02.left(7);
        auto frame = [&](double a1, double a2) {
            c.P = c.G * fromAxis / 160;
            c.a1 = a1;
            c.a2 = a2;
            c.kind = QStringLiteral("AK");
            c.M += c.G * c.e / 1000;
        };
        if (!cat_.frameCantilever80.isEmpty() && T7 == cat_.frameCantilever80)
            frame(-80, 80);
        if (!cat_.frameAdapter80.isEmpty() && T7 == cat_.frameAdapter80)
            frame(-111, 49);
        if (r().Text02 == cat_.connector80)
            frame(-80, 80);
        if (r().Text02 == cat_.connector80E)
            frame(150, 90);
    }
    if (wk || ak || tx)
        weigh(c.G);
    return true;
}

void Builder::append_force_couple_rows(ForceCouple& c, int m)
{
    const bool load = is("KF") || is("RR");
    const bool wk_carried = is("WK") || (load && c.kind == QLatin1String("WK"));
    const bool ak_carried = is("AK") || (load && c.kind == QLatin1String("AK"));
    auto flip = [&](bool force, bool points) {
        if (force)
            c.P = -c.P;
        if (points) {
            c.a1 = -c.a1;
            c.a2 = -c.a2;
        }
    };
    if (k() == 2) {
        if (c.R2 == 1 && ak_carried)
            flip(true, false);
        if (c.R2 == 0 && wk_carried)
            flip(true, true);
        if (c.R2 == 2 && wk_carried)
            flip(false, true);
        if (c.R2 == 3)
            flip(true, false);
    } else if (k() == 1) {
        if (c.R2 == 0 && ak_carried)
            flip(true, false);
        if (c.R2 == 0 && wk_carried)
            flip(false, true);
        if (c.R2 == 1 && wk_carried)
            flip(true, false);
        if (c.R2 == 2 && wk_carried)
            flip(true, true);
    }
    const double Y = num(F::Y);
    const QString T7 = r().Text02.left(7);
    const double H = k() == 1 ? StrToFloat(in_.ceilingText) : 0.0;
    if (k() == 2) {
        c.a1 = Y - c.a1;
        c.a2 = Y - c.a2;
    } else if (k() == 1) {
        c.a1 = H - Y + c.a1;
        c.a2 = H - Y + c.a2;
    }
    auto points = [&](double f1, double f2) {
        // Floor positions; a ceiling measures from the ceiling down, so its
        // points are H minus the floor values, exchanged.
        if (k() == 2) {
            c.a1 = f1;
            c.a2 = f2;
        } else {
            c.a1 = H - f2;
            c.a2 = H - f1;
        }
    };
    if (c.kind == QLatin1String("AK") && T7.isEmpty())
        points(c.hc + 50, c.hc - 50);
    if ((T7 == QLatin1String("TXAK") || (!cat_.frameCantilever80.isEmpty() && T7 == cat_.frameCantilever80)) && load)
        points(Y + 40, Y - 120);
    if (!cat_.frameAdapter80.isEmpty() && T7 == cat_.frameAdapter80)
        points(c.hc + 71, c.hc - 89);
    if (r().Text02 == cat_.connector80)
        points(c.hc + 80, c.hc - 80);
    if (r().Text02 == cat_.connector80E)
        points(c.hc + 110, c.hc + 50);

    auto& kraft = out_.kraft;
    for (const auto& [position, force] : {std::pair{c.a1, c.P}, std::pair{c.a2, -c.P}}) {
        KraftRow* row = nullptr;
        for (int i = 0; i < m && i < int(kraft.size()); ++i) {
            if (val(kraft[size_t(i)].X1) == position) {
                row = &kraft[size_t(i)];
                break;
            }
        }
        double total = force;
        if (row) {
            total += val(row->Kraft);
        } else {
            kraft.push_back(force_row());
            row = &kraft.back();
        }
        row->X1 = position;
        row->Richtung = 0.0;
        row->Kraft = total;
        row->Bezeichnung = in_.texts.force;
        kraft_changed(row);
    }
    if (std::fabs(c.M) > 0.8)
        warn(in_.texts.momentExceeded);
}

void Builder::append_load_element_rows()
{
    auto& kraft = out_.kraft;
    if (is("LKA")) {
        const int R = trunc_int(num(F::Richtung));
        const double Gh = num(F::W01) * (num(F::W08) / 1000.0) / 1000.0 * 9.81 / 2.0;
        if (R == 0) {
            QString s = text(F::W12);
            if (s.isEmpty())
                s = QStringLiteral("0");
            const double v = StrToFloat(s);
            const double lim = StrToFloat(in_.allowedStressText);
            if (s > QLatin1String("0") && v > lim)
                warn(in_.texts.traverse + QLatin1Char(' ') + in_.texts.doesNotHold);
            const int d = trunc_int((trunc_int(num(F::W11)) - num(F::XL1)) / 2.0);
            double x = d > 0 ? num(F::X) - d : num(F::X);
            if (num(F::W05) < 0)
                x += num(F::XL3);
            KraftRow* row = !kraft.empty() && val(kraft.back().X1) == num(F::X) ? &kraft.back() : nullptr;
            if (!row) {
                kraft.push_back(force_row());
                row = &kraft.back();
            }
            const double old = row->Kraft ? *row->Kraft : 0.0;
            row->Richtung = 0.0;
            row->X1 = x;
            row->Kraft = Gh + old;
            row->Bezeichnung = in_.texts.force;
            kraft_changed(row);
            placed_at(x);
        } else if (R == 1) {
            const double b = num(F::XL1) / 5.0;
            for (double x : {num(F::X), num(F::X) + num(F::XL1) - b}) {
                QKRow q;
                q.Richtung = 0.0;
                q.X1 = x;
                q.BE = b;
                q.Querkraft = Gh / (b / 1000.0);
                q.Bezeichnung = QStringLiteral("QK");
                out_.qk.push_back(q);
            }
            placed_at(num(F::X));
            placed_at(num(F::X) + num(F::XL1));
        }
    }
    if (is("MO") || is("MOK")) {
        const double last = kraft.empty() ? 0.0 : val(kraft.back().X1);
        if (is("MO") || num(F::XL1) != 0) {
            KraftRow* row = nullptr;
            double old = 0.0;
            if (!kraft.empty() && num(F::X) == last) {
                row = &kraft.back();
                old = val(row->Moment);
            } else {
                kraft.push_back(force_row());
                row = &kraft.back();
            }
            row->Richtung = kind_is(text(F::Richtung), "0") ? 0.0 : 1.0;
            row->X1 = text_copy(F::X);
            row->Moment = num(F::Kraft1) + old;
            row->Bezeichnung = in_.texts.force;
            kraft_changed(row);
            placed_at(num(F::X));
        }
        out_.weightSum = FloatToStr(StrToFloat(out_.weightSum) + num(F::Kraft2));
    }
    if (is("QK")) {
        QKRow q;
        q.Richtung = 0.0;
        q.X1 = num(F::X);
        q.BE = num(F::XL1);
        q.Querkraft = num(F::Kraft1);
        q.Bezeichnung = QStringLiteral("QK");
        out_.qk.push_back(q);
        placed_at(num(F::X));
        placed_at(num(F::X) + num(F::XL1));
    }
    order_kraft();
}

void Builder::append_duct_end_loads()
{
    auto& kraft = out_.kraft;
    for (const EditorRow& element : in_.elements) {
        row_ = &element;
        if (!is("LKA") || num(F::Richtung) != 0)
            continue;
        const double Gh = num(F::W01) * (num(F::W08) / 1000.0) / 1000.0 * 9.81 / 2.0;
        const double w11 = num(F::W11), xl1 = num(F::XL1);
        double x = (w11 > xl1 && num(F::W05) >= 0) ? num(F::X) + xl1 + (w11 - xl1) / 2 : num(F::X) + xl1;
        if (num(F::W05) < 0)
            x -= num(F::XL3);
        KraftRow* row = nullptr;
        for (KraftRow& candidate : kraft) {
            if (val(candidate.X1) == x) {
                row = &candidate;
                break;
            }
        }
        double old = 0.0;
        if (row) {
            old = row->Kraft ? *row->Kraft : 0.0;
        } else {
            kraft.push_back(force_row());
            row = &kraft.back();
        }
        row->Richtung = 0.0;
        row->X1 = x;
        row->Kraft = Gh + old;
        row->Bezeichnung = in_.texts.force;
        kraft_changed(row);
        order_kraft();
        duct_end_at(x);
    }
}

void Builder::move_support_elements()
{
    auto& abschn = out_.abschn;
    if (k() >= 1 && abschn.size() > 1) {
        for (AbschnRow& row : abschn)
            if (row.LK == QLatin1String("SMD"))
                row.X1 = 0.0;
        sort_abschn(abschn);
    }
}

void Builder::place_auxiliary_rows()
{
    auto& abschn = out_.abschn;
    auto& kraft = out_.kraft;
    order_kraft();
    auto zero_row = [&](double x) {
        KraftRow row = force_row();
        row.X1 = x;
        row.Richtung = 0.0;
        row.Kraft = 0.0;
        kraft.push_back(row);
        kraft_changed(&kraft.back());
    };

    // Angle brackets standing alone: their screw points follow the first
    // one at the bracket's own distances.
    if (out_.memberFlag == 100) {
        int s = 0;
        double x = 0;
        static const std::pair<int, double> distances[] = {{5, 200}, {4, 135}, {6, 380}, {7, 460}, {8, 250}};
        for (AbschnRow& row : abschn) {
            bool t = false;
            if (row.LK == QLatin1String("WK") && s == 0) {
                x = val(row.X1);
                s = 1;
                t = true;
            }
            for (const auto& [size, distance] : distances) {
                if (row.Bauteil == cat_.angle_bracket(size) && s == 1 && !t) {
                    x += distance;
                    row.X1 = StrToFloat(FloatToStr(x));
                    s = 2;
                    t = true;
                }
            }
            if (row.Bauteil == cat_.angle_bracket(8) && s == 2 && !t) {
                x += 360;
                row.X1 = StrToFloat(FloatToStr(x));
                s = 3;
            }
        }
        sort_abschn(abschn);
    }

    // A load standing exactly on an end support of a continuous beam moves
    // off it.
    const int na = int(abschn.size());
    if (!kraft.empty()) {
        double xk = val(kraft.front().X1);
        for (int i = 0; i < na; ++i) {
            if (val(abschn[size_t(i)].X1) == xk && na > 2 && (i == 0 || i == na - 1)) {
                xk += i == 0 ? 0.0001 : -0.0001;
                kraft.front().X1 = xk;
                kraft_changed(&kraft.front());
            }
        }
        order_kraft();
    }

    // Zero loads where the beam analysis needs a load point.
    const int nk = int(kraft.size());
    if (na == 1 && nk == 0 && out_.memberFlag == 1)
        zero_row(out_.memberStart + (out_.memberEnd - out_.memberStart) / 2);
    for (int i = 0; i + 1 < na; ++i) {
        const double xa = val(abschn[size_t(i)].X1);
        const double xb = val(abschn[size_t(i + 1)].X1);
        bool loaded = false;
        for (int j = 0; j < nk && !loaded; ++j) {
            const double x = val(kraft[size_t(j)].X1);
            loaded = xa < x && x < xb;
        }
        if (!loaded)
            zero_row(xa + (xb - xa) / 2);
    }
    order_kraft();

    const double kf = kraft.empty() ? 0.0 : val(kraft.front().X1);
    const double kl = kraft.empty() ? 0.0 : val(kraft.back().X1);
    const double af = abschn.empty() ? 0.0 : val(abschn.front().X1);
    const double al = abschn.empty() ? 0.0 : val(abschn.back().X1);
    // The member's own ends: an angle bracket standing alone has none in
    // the tables yet (they hold the last run's), and a load row at the
    // middle of an overhang it does not have would run its beam on.
    const MemberExtent member = calculated_member();
    const double start = member.present ? member.start : out_.memberStart;
    const double end = member.present ? member.end : out_.memberEnd;
    if (kf >= af && start < af) {
        zero_row(start + (af - start) / 2);
        order_kraft();
    }
    if (kl <= al && end >= al) {
        zero_row(end - (end - al) / 2);
        order_kraft();
    }
}

void Builder::merge_coincident_rows()
{
    merge_coincident_supports(out_.abschn);
    merge_shear_forces(out_.kraft, out_.qk, out_.abschn);
    add_coincident_loads(out_.kraft);
}

void Builder::run()
{
    const int n = int(in_.elements.size());
    out_.memberLength = in_.memberLength;
    out_.memberStart = in_.memberStart;
    out_.memberEnd = in_.memberEnd;
    out_.bendingStiffness = in_.bendingStiffness;
    out_.railHeightText = in_.railHeightText;
    out_.elementsPresent = n >= 1;
    if (n < 1)
        return;
    // Most elements add a load; room for them at once.
    out_.kraft.reserve(std::size_t(n) + 4);
    placements_.reserve(std::size_t(n));
    for (const EditorRow& element : in_.elements) {
        row_ = &element;
        detect_beam_member();
    }
    collect_bracket_arms();
    if (out_.memberFlag == 0)
        out_.memberFlag = 100;
    if (k() == 0) {
        KraftRow seed = force_row();
        seed.X1 = 0.0;
        seed.Kraft = 0.0;
        seed.Richtung = 0.0;
        out_.kraft.push_back(seed);
    }
    for (const EditorRow& element : in_.elements) {
        row_ = &element;
        set_member_span();
        if (is("WK") && k() == 0) {
            prepare_angle_bracket();
            append_angle_bracket_supports();
        }
        append_holder_supports();
        append_cantilever_support();
        append_support_member_rows();
        append_bearing_rows();
        if (load_past_arm()) {
            // Hanging in the air beyond its bracket: no weight, no couple.
            LoadPlacement off;
            off.element = int(row_ - in_.elements.data());
            off.pastArm = true;
            placements_.push_back(off);
            continue;
        }
        add_point_load_rows();
        ForceCouple couple;
        int m = 0;
        if (compute_force_couple(couple, m))
            append_force_couple_rows(couple, m);
        append_load_element_rows();
    }
    move_support_elements();
    append_duct_end_loads();
    drop_loads_off_member();
    place_auxiliary_rows();
    merge_coincident_rows();
    judge_loads_on_member();
}

void Builder::collect_bracket_arms()
{
    if (k() < 1)
        return;
    for (const EditorRow& e : in_.elements)
        if (auto arm = bracket_arm(e.LK, e.Bauteil, e.num(F::Richtung), e.num(F::Y1), e.num(F::XL1), e.num(F::XL2),
                                   e.num(F::XL3)))
            arms_.push_back(*arm);
}

bool Builder::load_past_arm() const
{
    const double R = num(F::Richtung);
    if (k() < 1 || arms_.empty() || !(is("KF") || is("RR")) || num(F::W17) == 0 || !(R == 0 || R == 1))
        return false;
    const BracketLoad load{r().Text02, trunc_int(num(F::W16)), num(F::W20), num(F::W18), num(F::W17)};
    return load_past_bracket_arm(load, arms_, parse_number(out_.railHeightText));
}

// What lies beyond the member's ends is carried by nothing: the beam
// analysis would run the member on to the farthest load it is given (a
// duct half past a rail's end made a cantilever the construction does not
// have, with a moment at the wall holder). A point load there goes; of a
// distributed one the part on the member stays, at its intensity.
void Builder::drop_loads_off_member()
{
    MemberExtent member = calculated_member();
    if (!member.present || !(member.end > member.start))
        return;
    std::vector<double> off;
    for (const LoadPlacement& p : placements_)
        for (int i = 0; i < p.count; ++i)
            if (!place_on_member(p.places[i], member))
                off.push_back(p.places[i]);
    if (off.empty())
        return;
    auto& kraft = out_.kraft;
    const auto offMember = [&off](const KraftRow& row) {
        return std::find(off.begin(), off.end(), val(row.X1)) != off.end();
    };
    const std::size_t before = kraft.size();
    kraft.erase(std::remove_if(kraft.begin(), kraft.end(), offMember), kraft.end());
    if (kraft.size() != before) {
        // Row positions moved: the next sort looks at the whole table.
        kraftInOrder_ = false;
        kraftChanged_.clear();
    }
    auto& qk = out_.qk;
    for (auto it = qk.begin(); it != qk.end();) {
        double from = val(it->X1), to = from + val(it->BE);
        if (!part_on_member(from, to, member)) {
            it = qk.erase(it);
            continue;
        }
        it->X1 = from;
        it->BE = to - from;
        ++it;
    }
}

void Builder::duct_end_at(double x)
{
    const int index = int(row_ - in_.elements.data());
    for (LoadPlacement& p : placements_)
        if (p.element == index)
            p.add(x);
}

MemberExtent Builder::calculated_member() const
{
    MemberExtent member;
    member.present = out_.memberFlag == 1;
    member.start = out_.memberStart;
    member.end = out_.memberEnd;
    // Without a rail or beam, a large angle bracket at the wall is the
    // member of the beam analysis (stage C5): its arm carries what stands
    // on it, and nothing beyond.
    if (out_.memberFlag == 100 && k() == 0) {
        const BracketMember bracket = find_bracket_member(out_.abschn, cat_);
        if (bracket.kind == BracketMemberKind::LargeBracket) {
            member.present = true;
            member.start = bracket.memberStart;
            member.end = bracket.memberEnd;
        }
    }
    return member;
}

void Builder::judge_loads_on_member()
{
    MemberExtent member = calculated_member();
    member.supports = int(out_.abschn.size());
    if (member.supports == 1) {
        const AbschnRow& s = out_.abschn.front();
        const BeamSupportRow support{val(s.X1), s.LK, s.Bauteil, trunc_int(val(s.Richtung))};
        member.oneSupport = one_support_setup(support, k(), member.start, member.end).rule;
        member.supportX = val(s.X1);
    }
    out_.loadsOffMember = loads_off_member(placements_, member);
    for (LoadOffMember& off : out_.loadsOffMember) {
        const EditorRow& e = in_.elements[size_t(off.load.element)];
        off.designation = e.Bauteil;
        off.label = e.Text01;
        off.x = e.num(F::X1);
        off.y = e.num(F::Y1);
    }
}
}  // namespace

void merge_coincident_supports(std::vector<AbschnRow>& abschn)
{
    // A sentinel beyond every support gives the last pair a successor.
    AbschnRow sentinel;
    sentinel.X1 = double(abschn.empty() ? 0 : trunc_int(val(abschn.back().X1))) + 10;
    sentinel.Y = 0.0;
    abschn.push_back(sentinel);
    sort_abschn_by_x1_y(abschn);
    const int n = int(abschn.size());
    size_t c = 0;
    for (int step = 0; step < n - 1 && c + 1 < abschn.size(); ++step) {
        if (val(abschn[c].X1) == val(abschn[c + 1].X1)) {
            const QString description = folded_support_description(abschn[c + 1]);
            abschn.erase(abschn.begin() + std::ptrdiff_t(c + 1));
            abschn[c].Bauteil2 = description;
        } else {
            ++c;
        }
    }
    abschn.pop_back();
}

void add_coincident_loads(std::vector<KraftRow>& kraft)
{
    for (size_t i = 1; i < kraft.size();) {
        if (val(kraft[i].X1) == val(kraft[i - 1].X1)) {
            kraft[i].Kraft = val(kraft[i].Kraft) + val(kraft[i - 1].Kraft);
            kraft[i].Moment = val(kraft[i].Moment) + val(kraft[i - 1].Moment);
            kraft.erase(kraft.begin() + std::ptrdiff_t(i - 1));
        } else {
            ++i;
        }
    }
}

LoadModelResult build_load_model(const LoadModelInput& in)
{
    LoadModelResult out;
    Builder(in, out).run();
    return out;
}

QString folded_support_description(const AbschnRow& row)
{
    auto f = [](const char* pattern, const Num& v) {
        return QLatin1Char(';') + FormatFloat(QLatin1String(pattern), val(v));
    };
    if (row.LK == QLatin1String("FDS"))
        return row.Bauteil + f("0", row.FDS01) + f("0", row.FDS02) + f("0", row.Richtung) + f("0", row.Winkel)
               + f("0", row.Fklang) + f("0.000", row.IY) + f("0.000", row.C1) + f("0", row.Emodul)
               + f("0.000", row.Aquerschnitt) + f("0.0", row.Lamda) + f("0.000", row.X2) + f("0.000", row.X3)
               + f("0.000", row.Fxzul) + f("0", row.Y) + QLatin1Char(';');
    if (row.LK == QLatin1String("MWS"))
        return row.Bauteil + f("0", row.Richtung) + f("0", row.Y) + f("0.000", row.X3) + f("0.00", row.X2)
               + QLatin1Char(';');
    return QString();
}
