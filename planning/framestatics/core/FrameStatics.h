#pragma once
// Statics of a frame portal: two posts and one to three levels.
//
// The portal is laid out as one chain of members: post V1 from its fixing
// surface (ceiling or floor) up or down to level 1, level 1, post V2 back to
// its fixing surface, the posts cut at the joints of levels 2 and 3, with the
// fixed-end forces of every member and of levels 2 and 3. The chain is
// balanced by moment distribution with its joints held against sway (kept as
// the balancing record); the end values that count come from the portal
// solved as a plane frame that sways, levels 2 and 3 as members of it (see
// "the frame solve" below). From those end values the bending lines of posts
// and levels are integrated millimetre by millimetre with closed-form
// initial-parameter formulas, each member starting from the deflection and
// slope of the joint it leaves.
//
// Units: lengths and positions mm, forces N, moments N*mm (bending lines in
// N*m, as the lists carry them), E N/mm^2, Iy cm^4, Wy cm^3, weights kg/m
// (design values, already times 1.35). Between the steps the program hands
// numbers on as list and grid text; the functions below round them by the
// same patterns, so their results equal what the windows show.
//
// Every function is a plain function of its arguments: no windows, no state.
#include <QString>
#include <vector>

namespace framestatics {

enum class FrameVariant { None, Hung, Standing };  // hung from the ceiling, standing on the floor

// Half away from zero to `decimals` places, as the list and grid patterns round.
double round_to(double value, int decimals);

// A load on the levels: position from the left post (mm, whole), height
// coordinate (element y, whole mm), design force (N).
struct FrameLoad {
    int x = 0;
    int y = 0;
    double P = 0.0;
};

struct FrameSection {
    double Iy = 0.0;  // cm^4
    double Wy = 0.0;  // cm^3
    double G = 0.0;   // design weight, kg/m
};

struct FrameLevel {
    bool present = false;
    int H = 0;          // level height from the fixing surface, mm
    double d = 0.0;     // profile height in the bending plane, mm
    FrameSection section;
};

struct FramePortal {
    FrameVariant variant = FrameVariant::Hung;
    int levels = 1;                  // 1, 2 or 3 (connection points 2, 4, 6)
    double E = 210000.0;             // N/mm^2
    FrameSection post1, post2;
    FrameLevel level[3];             // level 1 (farthest from the fixing surface) .. level 3
    int L1 = 0;                      // span: length of level 1, mm
    int S1 = 0, S2 = 0;              // level-1 height as stored on post V1 / V2, mm
    int ceiling_y = 5000;            // y of the ceiling in the drawing, mm
    int post_height = 0;             // H of the portal form, mm
    int EB1 = 0;                     // level-1 height of the portal form, mm
    std::vector<FrameLoad> loads;    // point loads and distributed-load pieces
};

// Number of connection points of a portal: 2, 4 or 6.
inline int connection_points(const FramePortal& p) { return 2 * p.levels; }

// The load's distance from the fixing surface: ceiling y minus element y
// when hung, the element y when standing (and with no variant).
int load_height(const FrameLoad& load, FrameVariant variant, int ceiling_y);

// The level a load belongs to: index 0 (level 1) to levels - 1, the level
// whose axis (H + d/2 hung, H - d/2 standing, from the fixing surface) lies
// nearest to the load's height. With one level every load belongs to it.
// -1 when two axes lie equally near: the load is refused (see
// unassigned_loads), since a load records no level of its own, only its
// height. Each load thus counts on exactly one level, however close the
// levels lie.
int load_level(const FramePortal& portal, const FrameLoad& load);
// The loads that belong to no level (equally near to two level axes).
std::vector<FrameLoad> unassigned_loads(const FramePortal& portal);

// Loads that stand exactly on a post axis (x = 0 at post V1, x = span at
// post V2) go straight into that post at the joint of their level: they load
// neither the level's bending nor its fixed-end forces, but the post's
// normal force, its plate and its fixing reaction. Per level index, N.
struct PostJointLoads {
    double left[3] = {0, 0, 0};
    double right[3] = {0, 0, 0};
    double left_sum() const { return left[0] + left[1] + left[2]; }
    double right_sum() const { return right[0] + right[1] + right[2]; }
};
PostJointLoads post_joint_loads(const FramePortal& portal, int span);

// ------------------------------------------------------------- the chain
struct ChainMember {
    bool post = false;
    double start = 0, end = 0;  // chain coordinates, mm
    int length = 0;             // mm
    double RA = 0, RB = 0;      // end forces, N
    double MA = 0, MB = 0;      // fixed-end moments, N*mm
    double node_sum = 0;        // loads lying exactly at the member's start, N
};

struct LevelEndForces {
    double KL = 0, KR = 0;  // end forces at post V1 / V2, N
    double ML = 0, MR = 0;  // end moments, N*mm
};

struct FrameChain {
    int n = 0;                          // connection points
    std::vector<ChainMember> members;   // n + 1 members in chain order
    int level_member = 0;               // index of the level-1 member
    bool has_level2 = false, has_level3 = false;
    LevelEndForces level2, level3;
};

// Fixed-end forces of a beam clamped at both ends under a point load P at a
// from the start (b = L - a): start force, end force, start and end moment.
struct ClampedBeamEnds {
    double RA = 0, RB = 0, MA = 0, MB = 0;
};
ClampedBeamEnds clamped_point_load(double P, double a, double L);

// The unrolled frame with the fixed-end forces of every member and of
// levels 2 and 3. Each segment length is its end minus its start coordinate.
// Level 1 carries the loads that belong to it (load_level) strictly between
// the posts.
FrameChain unroll_frame(const FramePortal& portal);
// The fixed-end forces of level 2 (index 1) or 3 (index 2) over the span L:
// the loads that belong to the level strictly between the posts, and the
// level's own weight.
LevelEndForces level_fixed_end_forces(const FramePortal& portal, int index, int L);

// ------------------------------------------------- moment distribution
// End moments per chain member after balancing, and the extra end shear.
struct BalancedMember {
    double M_start_before = 0, M_end_before = 0;  // fixed-end moments that entered
    double M_start = 0, M_end = 0;                // balanced end moments, N*mm
    double dV = 0;                                 // extra shear: +dV at the start, -dV at the end, N
};

// Balances the chain's end moments in the fixed scheme of one first pass
// and eighteen backward-forward cycles, the outer ends clamped. Per member:
// length (mm), Iy (cm^4) and the fixed-end moments at start and end as the
// unrolled frame holds them. Member stiffness Iy/L; a joint whose
// stiffnesses are both 0 distributes nothing, a member of length 0 gets no
// extra shear.
std::vector<BalancedMember> distribute_moments(const std::vector<int>& lengths, const std::vector<double>& Iy,
                                               const std::vector<double>& M_start,
                                               const std::vector<double>& M_end);
// The same for a portal's chain: the level-2 and level-3 end moments enter
// at their joints in place of the posts' moments there, as the
// recalculation writes them.
std::vector<BalancedMember> distribute_moments(const FramePortal& portal, const FrameChain& chain);

// --------------------------------------------------------- bending lines
struct BendingPoint {
    double pos = 0;  // position label, mm (one decimal)
    double w = 0;    // deflection, mm (six decimals)
    double M = 0;    // bending moment -M/1000, N*m (six decimals)
    double phi = 0;  // slope, rad (eight decimals)
};
using BendingLine = std::vector<BendingPoint>;

struct FrameBending {
    BendingLine V1, V2, E1, E2, E3;
    std::vector<double> end_slopes;  // slope at the last step of each chain member
    std::vector<bool> slope_written;
    std::vector<QString> messages;   // members left out (E or Iy of 0): "V1", "E1" or "V2"
};

// What the bending of one chain member starts from.
struct BendingMemberInput {
    int start = 0;     // chain coordinate of the start, mm
    int length = 0;    // mm
    int end = 0;       // chain coordinate of the end, mm
    double RA = 0;     // end force at the start, N
    double M0 = 0;     // balanced moment at the start, N*mm
    double dV = 0;     // extra shear at the start, N
};
std::vector<BendingMemberInput> bending_inputs(const FrameChain& chain, const std::vector<BalancedMember>& balanced);

// Posts and level 1 (one line per millimetre). A post's line runs from its
// fixing (position 0) to level 1's joint, each segment with both of its
// ends, so the moments at the fixing and at the joints stand in it; then
// the joint line and the line of the post's free end. V2 in ascending
// position. Each member starts from the deflection and slope of the joint
// it leaves: post V1 clamped at its fixing, the level without deflection
// (the posts keep their length), post V2 from the sway of level 1's joint. A member with E or Iy of 0 gets a message and no line,
// and so do the members whose start slope it owes.
void bend_posts_and_level1(const FramePortal& portal, const std::vector<BendingMemberInput>& members,
                           FrameBending& out);

// Level 2 (index 1) or 3 (index 2) between the posts: span L (mm), end
// force and moment at post V1, slope of post V1 at the level's joint (the
// level starts there without deflection) and the slope cell at post V2;
// positions 0..L-1, or 0..L with `one_more`; the line at position p holds
// the state p + 1 mm from the joint. Returns false with a message for E or
// Iy of 0: the member left out, "E2" or "E3".
bool bend_level(const FramePortal& portal, int index, int L, double F0, double M0, double start_slope,
                double end_slope, bool one_more, BendingLine& line, QString* message);
// Levels 2 and 3 of a portal with their end forces and moments at post V1,
// from the slopes that the posts left in `out`.
void bend_levels_2_3(const FramePortal& portal, const FrameChain& chain, const LevelEndForces& level2,
                     const LevelEndForces& level3, FrameBending& out);

// ------------------------------------------------------- the frame solve
// The portal as one plane frame: both posts, every level as a member of its
// own, rigid joints, posts clamped at their fixing surface. The frame is free
// to sway, so a load that is not symmetric moves the joints sideways and the
// horizontal reactions of the two fixings balance.
//
// Method: direct stiffness with Euler-Bernoulli members that do not change
// length. The joints then do not move vertically, and the two joints of a
// level move sideways together: three unknowns per level (rotation at post
// V1, rotation at post V2, sway). The members are those of the unrolled
// chain (post segments, level 1) plus levels 2 and 3 over the same span; the
// loads enter as the fixed-end forces the chain carries.
//
// Signs follow the chain: a member runs from its chain start to its chain
// end (post V1 from its fixing to level 1, a level from post V1 to post V2,
// post V2 from level 1 to its fixing); end moments are anticlockwise on the
// member end, end forces act across the member towards its left side (the
// upward force on a level). Reactions are what a fixing exerts on its post,
// x to the right, y upward, moment anticlockwise. Units mm, N, N*mm, rad.
struct FixingReaction {
    double Rx = 0, Ry = 0, M = 0;  // N, N, N*mm
};

struct PortalFrameSolution {
    bool ok = false;                      // false: a member of length 0 or without stiffness
    std::vector<BalancedMember> members;  // per chain member: final end moments, dV = start force - fixed-end RA
    LevelEndForces level2, level3;        // final end forces and moments of levels 2 and 3
    double sway[3] = {0, 0, 0};           // horizontal displacement of the joints of level 1, 2, 3; mm, x right
    double rotation_left[3] = {0, 0, 0};  // joint rotations at post V1 / V2, rad, anticlockwise
    double rotation_right[3] = {0, 0, 0};
    // Post weights are not included: Ry is what the levels hand to the posts
    // plus the loads standing on the post axes (post_joint_loads).
    FixingReaction left, right;
};

// Solves the frame laid out by `chain` (member lengths, the fixed-end forces
// of level 1, and of levels 2 and 3 in `chain.level2` / `chain.level3`).
PortalFrameSolution solve_portal_frame(const FramePortal& portal, const FrameChain& chain);

// The whole statics: unroll, balance (the record of the chain balancing),
// solve the frame, bend from the frame's end values. When the frame cannot
// be solved (a member without length or stiffness) the chain balancing
// stands in and the bending reports the member.
struct FrameResults {
    FrameChain chain;
    std::vector<BalancedMember> record;    // chain balancing, joints held against sway
    PortalFrameSolution frame;
    std::vector<BalancedMember> balanced;  // final end moments and extra shear (frame, else record)
    LevelEndForces level2, level3;         // final end forces of levels 2 and 3
    FrameBending bending;
};
FrameResults run_frame_statics(const FramePortal& portal);

// A distributed load of total Q (N) from x over length L (mm): eleven pieces
// of Q/11 at the centres of eleven equal parts, positions rounded to whole mm.
std::vector<FrameLoad> distributed_load_pieces(int x, int y, double Q, double L);

}  // namespace framestatics
