/*
 * Answers questions about LK codes from two fixed lists, each built at its first use and shared by
 * later calls.
 */
#include "ElementKind.h"

namespace element_kind {

const QStringList& all()
{
    static const QStringList codes{
        Building, Rail, CantileverRail, OldRail, SteelProfile, SpecialBeam, BeamProfile, PipeRun,
        Cantilever, AngleBracket, SupportBracket, Strut, ThreadedRod, UniversalJoint, SupportElement,
        MountingAngle, FreeSupport, StandardHolder, OldHolder, FramePlate, Force, EccentricForce, Moment,
        DistributedLoad, Pipe, Duct, FixedEnd, FloatingBearing, FixedBearing, Anchor, ProfileHolder,
        PortalBeam1, PortalBeam2, PortalBeam3, PortalPost1, PortalPost2};
    return codes;
}

// Letter case counts: "nc7" is unknown although "NC7" is listed.
bool is_known(const QString& code)
{
    return all().contains(code, Qt::CaseSensitive);
}

// Portal beams and posts are known codes but do not count as spanning members here.
bool is_spanning_member(const QString& code)
{
    static const QStringList members{Cantilever, OldRail, CantileverRail, Rail, SpecialBeam, BeamProfile,
                                     SteelProfile};
    return members.contains(code, Qt::CaseSensitive);
}

}  // namespace element_kind
