#pragma once
// The numbers of the forces at a frame portal's two wall/ceiling holders,
// as the portal report prints them (its parts lists are PortalPartsList's).
// Plain values in (span, holder codes, holder loads),
// plain values out; the report variables read the windows and format.
//
// Units: lengths in mm unless a name says m; forces in kN, moments in kNm.
#include <QString>

#include <array>

// Offset of a holder from its post, mm: 50 for the 100 series' holder (also
// under its printed code with the 80/120 adapter), otherwise 40. holderCode
// is the holder's part code as the workbench shows it (trimmed).
int portal_holder_offset(const QString& holderCode);

// x of anchor row 0..3 (two anchors 134 mm apart at each holder; rows 0 and
// 1 at holder A1, 2 and 3 at holder A2) and of holder row 0..1, printed
// with the report's offset of 1000 mm. Other rows have no position.
constexpr int kPortalReportOffset = 1000;
constexpr int kPortalAnchorHalfPitch = 67;
bool portal_anchor_x(int row, int span, int offset, int& x);
bool portal_holder_x(int row, int span, int offset, int& x);

// The loads of one holder from the frame member check.
struct PortalHolderLoads {
    double M = 0;  // kNm
    double N = 0;  // kN
    double V = 0;  // kN
};

// Forces per anchor (rows 0..3) and per holder (rows 0..1). The moment
// splits over the anchor pitch of 0.134 m; the holder totals are twice the
// sum of its two anchor rows, as the report's table has always shown them.
struct PortalAnchorForces {
    std::array<double, 4> normal{}, shear{}, resultant{};
    std::array<double, 2> holderNormal{}, holderShear{}, holderResultant{};
};
PortalAnchorForces portal_anchor_forces(const PortalHolderLoads& a1, const PortalHolderLoads& a2);
