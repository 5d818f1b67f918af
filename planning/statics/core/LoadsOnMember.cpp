#include "LoadsOnMember.h"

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
        int on = 0;
        for (int i = 0; i < load.count; ++i)
            on += place_on_member(load.places[i], member) ? 1 : 0;
        if (load.count == 0 || on == load.count)
            continue;
        out.push_back({load, on == 0 ? LoadReach::Nothing : LoadReach::Partly, {}, {}, 0, 0});
    }
    return out;
}
