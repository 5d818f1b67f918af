#include "FramePortal.h"

#include "FrameParts.h"
#include "NumberRule.h"
#include "SysUtils.h"

#include <algorithm>
#include <limits>

namespace fp = frame_parts;

namespace {

// A whole number of an edit; empty gives `empty`. Read as the portal's
// fields take a typed number (the user's number format, grouped thousands,
// a decimal rounded half away from zero to whole millimetres), so a mark or
// check judges the number the field takes when the user leaves it. False
// for any other text ("1,2,3", "1e3", a hexadecimal "$5DC") and for a
// number beyond the range of a whole number.
bool portal_whole(const QString& text, int empty, int& out)
{
    if (text.trimmed().isEmpty()) {
        out = empty;
        return true;
    }
    const NumberLimits whole{double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()), true, true,
                             QString()};
    const NumberJudgement j = judge_number(text, whole);
    if (j.verdict != NumberVerdict::Good)
        return false;
    out = int(j.value);
    return true;
}

// The drawing's extent: what a dimension of a series without a range of its
// own may be.
constexpr int kDrawingMillimetres = 100000;

NumberLimits portal_millimetres(int lo, int hi)
{
    return {double(lo), double(hi), true, true, QStringLiteral("mm")};
}

// Upper end of the span and the level-1 height for the post series; 0 for a
// series without a range.
int portal_series_top(const QString& postSeries)
{
    const QString p = fp::profile_of_series(postSeries);
    if (p == fp::kProfile100)
        return 4000;
    if (p == fp::kProfile80)
        return 3000;
    return 0;
}

NumberLimits portal_series_range(const QString& postSeries, int lo)
{
    const int top = portal_series_top(postSeries);
    return top > 0 ? portal_millimetres(lo, top) : portal_millimetres(0, kDrawingMillimetres);
}

// Label panels of each level: profile, connector at post 1, at post 2.
struct PortalLevelPanels {
    const char* profile;
    const char* a1;
    const char* a2;
};
constexpr PortalLevelPanels kPortalLevelPanels[3] = {
    {"Panel300", "Panel302", "Panel308"}, {"Panel386", "Panel412", "Panel407"}, {"Panel391", "Panel402", "Panel396"}};

}  // namespace

QString portal_profile_label(const QString& designation)
{
    return QStringLiteral(" Trastel ") + designation;
}

QString portal_part_label(const QString& designation)
{
    return QLatin1Char(' ') + designation;
}

QString portal_label_designation(const QString& label)
{
    const QString t = label.trimmed();
    const QLatin1String brand("Trastel ");
    return t.startsWith(brand) ? t.mid(brand.size()).trimmed() : t;
}

QString portal_wall_plate_of(const QString& post)
{
    if (post == fp::kProfile80)
        return fp::kWallPlate80;
    if (post == fp::kProfile100)
        return fp::kWallPlate100;
    return fp::kWallPlate100160;
}

// The part joining a level of this profile to the posts, as the labels name it.
QString portal_level_connector_of(const QString& level)
{
    if (level == fp::kProfile8030)
        return fp::kConnector8030;
    if (level == fp::kProfile80)
        return fp::kConnector80;
    if (level == fp::kProfile100)
        return fp::kConnector100;
    return fp::kPlateConnector100;
}

PortalCheck check_portal(const PortalDimensions& d, PortalVariant v, bool level2, bool level3)
{
    PortalCheck c;
    if (!portal_whole(d.eb1, 0, c.eb1) || !portal_whole(d.eb2, 0, c.eb2) || !portal_whole(d.eb3, 0, c.eb3)
        || !portal_whole(d.postHeight, 0, c.post)) {
        c.fault = PortalFault::BadNumber;
        return c;
    }
    if (c.post < c.eb1 + post_margin(v)) {
        c.fault = PortalFault::PostHeight;
        return c;
    }
    if (level2) {
        bool spacing = c.eb1 - kLevelSpacing < c.eb2;
        if (level3)
            spacing = spacing || c.eb1 - kLevelSpacing < c.eb3 || c.eb2 - kLevelSpacing < c.eb3;
        if (spacing)
            c.fault = PortalFault::Spacing;
    }
    return c;
}

bool post_height_passes(const QString& postHeight, const QString& eb1, PortalVariant v)
{
    int post = 0, level = 0;
    if (!portal_whole(postHeight, 0, post) || !portal_whole(eb1, 0, level))
        return false;
    return post >= level + post_margin(v);
}

NumberLimits span_limits(const QString& postSeries)
{
    return portal_series_range(postSeries, 500);
}

NumberLimits level1_limits(const QString& postSeries)
{
    return portal_series_range(postSeries, 300);
}

NumberLimits level1_field_limits(const QString& postSeries, const PortalDimensions& d, bool level2)
{
    const NumberLimits series = level1_limits(postSeries);
    NumberLimits l = series;
    int below = 0;
    if (level2 && !d.eb2.trimmed().isEmpty() && portal_whole(d.eb2, 0, below) && double(below + kLevelSpacing) > l.min) {
        l.min = below + kLevelSpacing;
        l.minIncluded = true;
    }
    return l.min <= l.max ? l : series;
}

NumberLimits post_height_limits(const QString& eb1, PortalVariant v)
{
    int level = 0;
    if (!portal_whole(eb1, 0, level))
        level = 0;
    level = std::clamp(level, 0, kDrawingMillimetres);
    return portal_millimetres(std::min(level + post_margin(v), kDrawingMillimetres), kDrawingMillimetres);
}

NumberLimits lower_level_limits(int level, const PortalDimensions& d, PortalVariant v, bool level3)
{
    // Above the fixing surface: a level at 0 would lie on the floor or
    // ceiling line itself.
    NumberLimits l{0, double(kDrawingMillimetres), false, true, QStringLiteral("mm")};
    auto bound_above = [&](const QString& text, int less) {
        int value = 0;
        if (!text.trimmed().isEmpty() && portal_whole(text, 0, value))
            l.max = std::min(l.max, double(value - less));
    };
    bound_above(d.postHeight, post_margin(v));
    bound_above(level == 2 ? d.eb1 : d.eb2, kLevelSpacing);
    int below = 0;
    if (level == 2 && level3 && !d.eb3.trimmed().isEmpty() && portal_whole(d.eb3, 0, below) && below > 0) {
        l.min = below + kLevelSpacing;
        l.minIncluded = true;
    }
    return l;
}

NumberLimits portal_field_limits(PortalField field, const QString& postSeries, const PortalDimensions& d, PortalVariant v,
                                 bool level2, bool level3)
{
    switch (field) {
    case PortalField::Span: return span_limits(postSeries);
    case PortalField::PostHeight: return post_height_limits(d.eb1, v);
    case PortalField::Level1: return level1_field_limits(postSeries, d, level2);
    case PortalField::Level2: return lower_level_limits(2, d, v, level3);
    case PortalField::Level3: return lower_level_limits(3, d, v, false);
    }
    return portal_millimetres(0, kDrawingMillimetres);
}

PortalDimensions editor_dimensions(const PortalEditorFields& f, bool hung, int c)
{
    auto height = [&](const QString& y) {
        int value = 0;
        if (!hung || y.trimmed().isEmpty() || !portal_whole(y, 0, value))
            return y;
        return IntToStr(c - value);
    };
    return {f.postHeight, f.span, height(f.y[0]), height(f.y[1]), height(f.y[2])};
}

NumberLimits editor_level_limits(const NumberLimits& heights, bool hung, int c)
{
    if (!hung)
        return heights;
    // y = c - height turns the range round; a height that must lie above
    // its lowest value puts y a whole millimetre below c - that value.
    NumberLimits y = heights;
    y.min = c - heights.max;
    y.minIncluded = true;
    y.max = heights.minIncluded ? c - heights.min : c - heights.min - 1;
    return y;
}

bool section_of(const std::vector<FrameProfileRow>& catalogue, const QString& designation, MemberSection& out)
{
    const FrameProfileRow* found = nullptr;
    // A later row with the same designation wins, as in the catalogue pass.
    for (const FrameProfileRow& r : catalogue)
        if (r.profil == designation)
            found = &r;
    out = MemberSection{};
    out.designation = designation;
    out.height = fp::profile_height(designation);
    if (!found)
        return false;
    const bool weak = designation == fp::kProfile8030;
    out.W = weak ? found->Wz : found->Wy;
    out.I = weak ? found->Iz : found->Iy;
    out.G = found->G;
    out.E = found->E;
    // E·I enters the frame statics as a divisor: a zero cannot be generated.
    return out.W > 0 && out.I > 0 && out.G > 0 && out.E > 0;
}

PortalGeneration generate_portal(const PortalDimensions& d, const PortalChoice& c,
                                 const std::vector<FrameProfileRow>& catalogue)
{
    PortalGeneration g;
    auto refuse = [&](GenerationRefusal r, const QString& detail) {
        g.refusal = r;
        g.detail = detail;
        return g;
    };

    int span = 0, post = 0, eb1 = 0, eb2 = 0, eb3 = 0;
    const std::pair<const QString*, const char*> edits[] = {
        {&d.span, "Edit5"}, {&d.postHeight, "Edit4"}, {&d.eb1, "Edit_EB1"}, {&d.eb2, "Edit_EB2"}, {&d.eb3, "Edit_EB3"}};
    int* values[] = {&span, &post, &eb1, &eb2, &eb3};
    const int empties[] = {1000, -1, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        const bool ok = portal_whole(*edits[i].first, empties[i], *values[i]);
        if (!ok || *values[i] < 0)
            return refuse(GenerationRefusal::BadNumber, QLatin1String(edits[i].second));
    }
    // Without level 2 the frame statics would read level 3 as level 2.
    if (c.level3 && !c.level2)
        return refuse(GenerationRefusal::Level3WithoutLevel2, QString());

    const QString postProfile = fp::profile_of_series(c.postSeries);
    if (postProfile.isEmpty() || postProfile == fp::kProfile8030)
        return refuse(GenerationRefusal::SeriesNotAllowed, c.postSeries);
    MemberSection postSection;
    if (!section_of(catalogue, postProfile, postSection))
        return refuse(GenerationRefusal::ProfileMissing, postProfile);

    const bool present[3] = {true, c.level2, c.level3};
    std::array<MemberSection, 3> levelSection;
    for (int n = 0; n < 3; ++n) {
        if (!present[n])
            continue;
        const QString p = fp::profile_of_series(c.levelSeries[n]);
        if (p.isEmpty())
            return refuse(GenerationRefusal::SeriesNotAllowed, c.levelSeries[n]);
        if (!section_of(catalogue, p, levelSection[n]))
            return refuse(GenerationRefusal::ProfileMissing, p);
    }

    const bool hung = c.variant == PortalVariant::Ceiling;
    const int base = hung ? kPortalCeilingY : 0;
    const int richtung = hung ? 1 : 0;
    g.base = IntToStr(base);
    g.level1Height = IntToStr(eb1);
    if (hung)
        g.rows.push_back({{QStringLiteral("LK"), QStringLiteral("WD")},
                          {QStringLiteral("Bauteil"), QStringLiteral("Decke")},
                          {QStringLiteral("X1"), 0},
                          {QStringLiteral("Y1"), kPortalCeilingY},
                          {QStringLiteral("W04"), kPortalCeilingY},
                          {QStringLiteral("W06"), 6},
                          {QStringLiteral("Kurzzeichen"), QStringLiteral("WaD")}});

    auto member = [&](int x, int y, int length, const MemberSection& s, const char* lk, const char* ln) {
        return ElementRow{{QStringLiteral("X"), x},
                          {QStringLiteral("X1"), x},
                          {QStringLiteral("Y"), y},
                          {QStringLiteral("Y1"), y},
                          {QStringLiteral("XL1"), length},
                          {QStringLiteral("W13"), eb3},
                          {QStringLiteral("W14"), eb2},
                          {QStringLiteral("W15"), eb1},
                          {QStringLiteral("Richtung"), richtung},
                          {QStringLiteral("W01"), s.height},
                          {QStringLiteral("W12"), s.G},
                          {QStringLiteral("W10"), s.W},
                          {QStringLiteral("W11"), s.I},
                          {QStringLiteral("W21"), s.E},
                          {QStringLiteral("Bauteil"), s.designation},
                          {QStringLiteral("LK"), QLatin1String(lk)},
                          {QStringLiteral("LN"), QLatin1String(ln)}};
    };
    g.rows.push_back(member(kPortalLeftX, base, post, postSection, "TP_V1", "11"));
    g.rows.push_back(member(kPortalLeftX + span, base, post, postSection, "TP_V2", "12"));

    const int heights[3] = {eb1, eb2, eb3};
    const char* keys[3] = {"TP_E1", "TP_E2", "TP_E3"};
    const char* numbers[3] = {"01", "02", "03"};
    std::array<QString, 3> levelProfiles;
    for (int n = 0; n < 3; ++n) {
        if (!present[n])
            continue;
        const MemberSection& s = levelSection[n];
        const int y = hung ? kPortalCeilingY - heights[n] : heights[n];
        g.rows.push_back(member(kPortalLeftX, y, span, s, keys[n], numbers[n]));
        g.levelFlags[n] = 1;
        levelProfiles[size_t(n)] = s.designation;
    }
    g.labels = portal_labels(postProfile, levelProfiles);
    return g;
}

std::vector<std::pair<QString, QString>> portal_labels(const QString& post, const std::array<QString, 3>& levels)
{
    const QString plate = portal_part_label(portal_wall_plate_of(post));
    std::vector<std::pair<QString, QString>> labels = {{QStringLiteral("Panel289"), portal_profile_label(post)},
                                                       {QStringLiteral("Panel285"), plate},
                                                       {QStringLiteral("Panel292"), portal_profile_label(post)},
                                                       {QStringLiteral("Panel296"), plate}};
    for (int n = 0; n < 3; ++n) {
        const QString& designation = levels[size_t(n)];
        if (designation.isEmpty())
            continue;
        const QString profile = portal_profile_label(designation);
        const QString connector = portal_part_label(portal_level_connector_of(designation));
        // Level 1 of the 80 and 100 series names the profile and connector of
        // the upper levels too; each level written afterwards names its own.
        const bool sameSeries = designation == fp::kProfile80 || designation == fp::kProfile100;
        const int last = (n == 0 && sameSeries) ? 2 : n;
        for (int m = n; m <= last; ++m) {
            labels.emplace_back(QLatin1String(kPortalLevelPanels[m].profile), profile);
            labels.emplace_back(QLatin1String(kPortalLevelPanels[m].a1), connector);
            labels.emplace_back(QLatin1String(kPortalLevelPanels[m].a2), connector);
        }
    }
    return labels;
}

QString portal_series_of_level1(const QString& level1)
{
    const QString d = level1.trimmed();
    return fp::is_profile80(d) || d == fp::kProfile8030 ? fp::kProfile80 : fp::kProfile100;
}

std::vector<int> replaced_portal_rows(const std::vector<ExistingPortalRow>& rows)
{
    static const QStringList members = {QStringLiteral("TP_V1"), QStringLiteral("TP_V2"), QStringLiteral("TP_E1"),
                                        QStringLiteral("TP_E2"), QStringLiteral("TP_E3")};
    std::vector<int> out;
    for (const ExistingPortalRow& r : rows) {
        const bool member = members.contains(r.LK, Qt::CaseInsensitive);
        const bool portalCeiling = r.LK.compare(QLatin1String("WD"), Qt::CaseInsensitive) == 0
                                   && r.Bauteil == QLatin1String("Decke") && int(r.W06) == 6;
        if (member || portalCeiling)
            out.push_back(r.recNo);
    }
    return out;
}

PortalSketch portal_sketch(PortalVariant v, int h)
{
    PortalSketch s;
    if (v == PortalVariant::Ceiling) {
        s.editTop = {410, 275, 140};
        s.markY = {h - 90, h - 225, h - 360};
        s.levelY = {435, 300, 165};
    } else {
        s.editTop = {50, 180, 310};
        s.markY = {h - 450, h - 320, h - 190};
        s.levelY = {70, 200, 335};
    }
    return s;
}
