/*
 * Maps a support's kind code, part designation and direction to settings for the beam analysis, by
 * plain comparisons with no state kept between calls. For a member on one support,
 * one_support_setup starts from a default rule and lets one block after another adjust it, so a
 * later block can override an earlier one. It draws on the two designation lookups for bracket
 * sizes and holder offsets. The bracket formulas at the end take the size number or the span
 * length and leave applying the result to the caller.
 */
#include "BeamSupportKinds.h"

#include <algorithm>

FramePart frame_part_of(const QString& designation)
{
    // Only the start of the designation counts, so whatever follows the series number is ignored.
    // The comparison is case-sensitive, and the cantilever needs its hyphen: "AK T 80" alone gives
    // None.
    if (designation.startsWith(QLatin1String("WBD T 80")))
        return FramePart::Holder80;
    if (designation.startsWith(QLatin1String("VB T 80")))
        return FramePart::Connector80;
    if (designation.startsWith(QLatin1String("TKO T 80")))
        return FramePart::BeamBracket80;
    if (designation.startsWith(QLatin1String("AK T 80-")))
        return FramePart::Cantilever80;
    return FramePart::None;
}

int small_angle_bracket_size(const QString& designation)
{
    if (designation == QLatin1String("WK 100/100"))
        return 1;
    if (designation == QLatin1String("WK 150/150"))
        return 2;
    if (designation == QLatin1String("WK 200/200"))
        return 3;
    return 0;
}

OneSupportSetup one_support_setup(const BeamSupportRow& s, int k, double memberStart, double memberEnd)
{
    OneSupportSetup out;
    OneSupportRule& rule = out.rule;
    rule.crossShear = true;
    const int r = s.direction;
    const QString& lk = s.kind;
    const bool fixedEnd = s.part == QLatin1String("FF");

    // On a wall, direction 0 continues to the right and 1 to the left; ceiling and floor go right
    // whatever the direction. Other wall directions set no side here.
    if (fixedEnd) {
        if (k >= 1 || r == 0)
            rule.rightSide = true;
        else if (r == 1)
            rule.leftSide = true;
        // Must follow the direction test, because it clears the left side again: STF1 on a wall
        // with direction 1 ends up on the right only.
        if (lk == QLatin1String("STF1") || lk == QLatin1String("STF2")) {
            rule.rightSide = true;
            rule.leftSide = false;
        }
    }
    const int size = small_angle_bracket_size(s.part);
    if (size > 0) {
        rule.rightSide = rule.leftSide = true;
        out.moveSupport = true;
        out.newX = size == 3 ? 30 : 25;
    }
    if (lk == QLatin1String("AK"))
        rule.rightSide = true;
    if (lk == QLatin1String("GW") && r == 1)
        rule.rightSide = true;
    if (lk == QLatin1String("SMD") && (r == 3 || k >= 1)) {
        rule.rightSide = true;
        out.fixedPoints.push_back(0);
    }
    if (lk == QLatin1String("WBD") || lk == QLatin1String("TXWBD")) {
        // The fixed point lies at the member end the side points to: memberEnd for the left side,
        // memberStart for the right. Only direction 0 can get a holder offset.
        if (r != 0) {
            rule.leftSide = true;
            out.fixedPoints.push_back(memberEnd);
        } else {
            rule.rightSide = true;
            if (lk == QLatin1String("TXWBD")) {
                const FramePart fp = frame_part_of(s.part);
                if (fp == FramePart::Holder80)
                    rule.holderOffset = 180;
                else if (fp == FramePart::Connector80)
                    rule.holderOffset = 125;
            }
            out.fixedPoints.push_back(memberStart);
        }
    }

    // How the deflection line starts on either side.
    const bool ownLeft = k == 0
        && (lk == QLatin1String("WBD") || (lk == QLatin1String("TXWBD") && r == 1) || lk == QLatin1String("FF") || fixedEnd
            || (lk == QLatin1String("WK") && (r == 1 || r == 3)));
    // Own needs a wall (k 0); on ceiling and floor the left side takes the difference.
    rule.leftMoment = ownLeft ? OneSupportMoment::Own : OneSupportMoment::Difference;
    rule.rightMoment = OneSupportMoment::Difference;
    // Direction 3 counts for every kind on a wall, direction 1 only for WK. The SMD case comes
    // afterwards because it replaces this choice, and it does so for any k.
    if (k == 0 && ((lk == QLatin1String("WK") && r == 1) || r == 3))
        rule.rightMoment = OneSupportMoment::OtherSide;
    if (lk == QLatin1String("SMD") && r == 3)
        rule.rightMoment = OneSupportMoment::Own;

    // The tests from here on name different kinds, so one support adds at most one refusal. SMD is
    // refused exactly where the block above gave it no side: on a wall with a direction other than
    // 3.
    if (lk == QLatin1String("SMD") && r != 3 && k == 0)
        out.refusals.push_back(kTextSupportElement);
    if (lk == QLatin1String("ST"))
        out.refusals.push_back(250);
    if (lk == QLatin1String("SK"))
        out.refusals.push_back(249);
    if (lk == QLatin1String("MWS"))
        out.refusals.push_back(63);
    if (lk == QLatin1String("FDS"))
        out.refusals.push_back(367);
    if (lk == QLatin1String("UG"))
        out.refusals.push_back(267);
    if (lk == QLatin1String("GW") && r == 0)
        out.refusals.push_back(109);
    if (lk == QLatin1String("LL"))
        out.refusals.push_back(162);
    if (lk == QLatin1String("FL"))
        out.refusals.push_back(88);
    return out;
}

bool holds_first_of_two(const BeamSupportRow& s, int k)
{
    return s.part == QLatin1String("FF") || s.kind == QLatin1String("AK") || (s.kind == QLatin1String("SMD") && k > 0);
}

bool holds_last_of_two(const BeamSupportRow& s)
{
    return s.part == QLatin1String("FF") || s.kind == QLatin1String("AK");
}

bool holds_first_of_many(const BeamSupportRow& s, int k)
{
    // Unlike with two supports, AK does not hold here, while WBD and TXWBD do on ceiling and
    // floor.
    const bool holder = s.kind == QLatin1String("SMD") || s.kind == QLatin1String("WBD") || s.kind == QLatin1String("TXWBD");
    return s.part == QLatin1String("FF") || (holder && k > 0);
}

bool holds_last_of_many(const BeamSupportRow& s)
{
    return s.part == QLatin1String("FF");
}

double bracket_couple_factor(double length)
{
    // Zero up to 1000 mm, then 0.55 more per metre, capped at 1.5 from about 3727 mm. A span of
    // 2000 mm gives 0.55.
    return std::clamp(0.55 * length / 1000 - 0.55, 0.0, 1.5);
}

double bracket_couple_force(double R, double W, double factor)
{
    // For positive R and W and a factor of 0 or more the result is negative, since the first term
    // stays below R. With R 2, W 10 and factor 0.55 it is 1 - 3.1 = -2.1.
    return R * W / (W + 100 / W) - R * (factor + 1);
}

double bracket_support_shift(int size)
{
    return 25.0 * size;
}

double bracket_far_row_shift(int size)
{
    // Size 0 still gives 10, so other parts have to be excluded before the call.
    return 25.0 * size + 10;
}
