#include "LoadsOnMember.h"

#include "PointLoad.h"

#include <algorithm>
#include <cmath>

namespace {
// The dialogs store whole millimetres; a member's length comes from metres
// times 1000 and may miss its whole value by a rounding step.
constexpr double kTolerance = 0.5;
}

bool place_on_member(double place, const MemberExtent& member)
{
    if (place < member.start - kTolerance || place > member.end + kTolerance)
        return false;
    if (member.supports != 1)
        return true;
    const OneSupportRule& rule = member.oneSupport;
    const double xs = member.supportX;
    // As the beam analysis takes them: a load left of the support on a
    // carried left side or into the reaction of a holder that takes such
    // loads; one on the support or right of it on a carried right side.
    if (place < xs)
        return rule.leftSide || rule.holderOffset > 0;
    return rule.rightSide;
}

std::vector<LoadOffMember> loads_off_member(const std::vector<LoadPlacement>& loads, const MemberExtent& member)
{
    std::vector<LoadOffMember> out;
    if (!member.present || !(member.end > member.start))
        return out;
    for (const LoadPlacement& load : loads) {
        if (load.pastArm) {
            out.push_back({load, LoadReach::Nothing, {}, {}, 0, 0});
            continue;
        }
        int on = 0;
        for (int i = 0; i < load.count; ++i)
            on += place_on_member(load.places[i], member) ? 1 : 0;
        if (load.count == 0 || on == load.count)
            continue;
        out.push_back({load, on == 0 ? LoadReach::Nothing : LoadReach::Partly, {}, {}, 0, 0});
    }
    return out;
}

bool part_on_member(double& from, double& to, const MemberExtent& member)
{
    from = std::max(from, member.start);
    to = std::min(to, member.end);
    return to > from;
}

std::optional<ArmOfBracket> bracket_arm(const QString& lk, const QString& designation, double direction, double y1,
                                        double xl1, double xl2, double xl3)
{
    // An angle bracket's loads rest at its own height (the placement sets
    // them there); its arm is its size's, not a stored length.
    if (lk == QLatin1String("WK")) {
        const double length = CarrierCatalogue::angle_bracket_arm(CarrierCatalogue::standard().angle_bracket_size(designation));
        if (!(length > 0))
            return std::nullopt;
        return ArmOfBracket{designation, int(std::trunc(direction)), y1, length};
    }
    const bool cantilever = lk == QLatin1String("AK"), frame = lk == QLatin1String("TXWBD");
    const double length = cantilever ? xl1 : frame ? xl3 : 0;
    if (!(length > 0))
        return std::nullopt;
    return ArmOfBracket{designation, int(std::trunc(direction)), y1 + xl2, length};
}

const ArmOfBracket* carrying_bracket(const BracketLoad& load, const std::vector<ArmOfBracket>& arms)
{
    const ArmOfBracket* found = nullptr;
    for (const ArmOfBracket& arm : arms) {
        // A slide shoe on a doubled rail is stored with a "D" after its name.
        const bool named = arm.designation == load.carrier || arm.designation + QLatin1Char('D') == load.carrier;
        const bool level = (load.connection + 100 > arm.top && load.connection - 100 < arm.top) || load.top == arm.top;
        if (named && arm.side == load.side && level
            && (!found || std::fabs(arm.top - load.top) < std::fabs(found->top - load.top)))
            found = &arm;
    }
    return found;
}

double bracket_arm_end(const BracketLoad& load, const ArmOfBracket& arm, double face, double memberWidth)
{
    return load.lever > 0 ? face + memberWidth + arm.length : face - arm.length;
}

bool load_past_bracket_arm(const BracketLoad& load, const std::vector<ArmOfBracket>& arms, double memberWidth)
{
    const ArmOfBracket* arm = carrying_bracket(load, arms);
    if (!arm || !(arm->length > 0))
        return false;
    const double lever = load.lever > 0 ? load.lever - memberWidth : -load.lever;
    return lever > arm->length + kTolerance;
}
