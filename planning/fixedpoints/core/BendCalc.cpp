/*
 * Works out how the legs of an L-bend or U-bend expand with temperature and what forces that puts
 * on the fixed points. Both entry functions take modulus, expansion coefficient and stress from
 * material_data, then run three separately guarded steps: minimum leg length, bending, friction.
 * The friction step adds the bending forces into the fixed-point forces, so it must come last;
 * where bending was skipped they count as 0.
 */
#include "BendCalc.h"

#include <cmath>

namespace {

constexpr double kBendGravity = 9.80665;       // m/s²
constexpr double kPiOver64 = 0.0490875;    // second moment of a ring
constexpr double kForceFloor = 0.01;       // kN, least bending force of an L-bend

bool pipe_ok(double D, double s)
{
    return D > 0 && D > 2 * s && s > 0;
}

// Minimum leg length (m) for a driving length Lmm (mm) that changes by dLmm.
double minimum_leg(const MaterialData& m, bool plastic, double Lmm, double dT, double D, double dLmm)
{
    // For plastics m.sigma holds the material factor C, not a stress: D = 110 mm, a change of 50
    // mm and C = 26 give √5500 · 26 / 1000 = 1.93 m.
    if (plastic)
        return std::sqrt(D * std::fabs(dLmm)) * m.sigma / 1000;
    // The 1000 under the root joins E from kN to N (·1000) with the result from mm to m (/1000²).
    // dT must come in as an absolute value, or the root has no real result.
    return std::sqrt(3 * m.E * m.alphaK / 1000 / (2 * m.sigma)) * std::sqrt(Lmm * dT * D);
}

double ring_inertia(double D, double s)
{
    const double d = D - 2 * s;
    return (D * D * D * D - d * d * d * d) * kPiOver64;
}

}  // namespace

LBendResult compute_l_bend(const BendInput& in)
{
    LBendResult r;
    const double L = in.L * 1000, LA = in.LA * 1000;
    r.lengthConditionFailed = L < LA && LA > 0 && L > 0;
    r.material = material_data(in.metal, in.series, in.T_inst, in.T_op);
    const MaterialData& m = r.material;
    double w = in.w;
    if (w < 0)
        w = 0, r.weightReset = true;

    r.dL = L * m.alphaK * (in.T_op - in.T_inst);
    r.dLA = LA * m.alphaK * (in.T_op - in.T_inst);
    const double dT = std::fabs(in.T_op - in.T_inst);
    const bool plastic = is_plastic_series(in.series);

    // sigma is 0 for a metal series with no metal button pressed; it is a divisor in the minimum
    // leg only, so the bending step goes without this test.
    if (L > 0 && pipe_ok(in.D, in.s) && LA > 0 && m.sigma > 0) {
        r.laMinComputed = true;
        r.laMin = minimum_leg(m, plastic, L, dT, in.D, r.dL);
        r.laMinRed = r.laMin * 1000 > LA;
    }

    if (L > 0 && pipe_ok(in.D, in.s) && LA > 0) {
        r.bendingComputed = true;
        r.I = ring_inertia(in.D, in.s);
        // The expansion of each leg bends the other one.
        r.B2 = std::max(3 * m.E * r.I * (LA * m.alphaK * dT) / (L * L * L), kForceFloor);
        r.B1 = std::max(3 * m.E * r.I * (L * m.alphaK * dT) / (LA * LA * LA), kForceFloor);
        r.FR = std::sqrt(r.B1 * r.B1 + r.B2 * r.B2);
    }

    if (L > 0 && LA > 0) {
        r.frictionComputed = true;
        // One 1000 turns L from mm into m, the other N into kN: 20 kg/m, mu 0.3 and 10 m give
        // 0.588 kN.
        r.R1 = in.vertical ? 0 : w * in.mu * L * kBendGravity / 1000 / 1000;
        r.R2 = w * in.mu * LA * kBendGravity / 1000 / 1000;
        r.FP1x = r.R1 + r.B1;
        r.FP2x = in.vertical ? r.B1 : r.R1 + r.B1;
        r.FP2y = r.R2 + r.B2;
        r.FP1y = in.vertical ? r.B2 : r.R2 + r.B2;
        // Replaces the FP1x set above: the resultant FR takes the place of B1 and the leg's weight
        // is added.
        if (in.vertical && in.active) {
            r.W = w * L * kBendGravity / 1000 / 1000;   // own weight of the vertical leg
            r.FP1x = r.R1 + r.FR + r.W;
        }
    }
    return r;
}

UBendResult compute_u_bend(const BendInput& in)
{
    UBendResult r;
    const double H = in.L * 1000 / 2, LA = in.LA * 1000;
    r.material = material_data(in.metal, in.series, in.T_inst, in.T_op);
    const MaterialData& m = r.material;
    double w = in.w;
    if (w < 0)
        w = 0, r.weightReset = true;

    r.dH = H * m.alphaK * (in.T_op - in.T_inst);
    r.dLA = LA * m.alphaK * (in.T_op - in.T_inst);
    const double dT = std::fabs(in.T_op - in.T_inst);

    if (H > 0 && pipe_ok(in.D, in.s) && LA > 0 && m.sigma > 0) {
        r.laMinComputed = true;
        r.laMin = minimum_leg(m, is_plastic_series(in.series), H, dT, in.D, r.dH);
        r.laMinRed = r.laMin * 1000 > LA;
    }
    if (H > 0 && pipe_ok(in.D, in.s) && LA > 0) {
        r.bendingComputed = true;
        r.I = ring_inertia(in.D, in.s);
        r.B1 = 3 * m.E * r.I * (LA * m.alphaK * dT) / (H * H * H);
        r.B2 = 3 * m.E * r.I * (H * m.alphaK * dT) / (LA * LA * LA);
        r.FB = std::sqrt(r.B1 * r.B1 + r.B2 * r.B2);
    }
    if (H > 0 && LA > 0) {
        r.frictionComputed = true;
        r.R = w * in.mu * H * kBendGravity / 1000 / 1000;
        r.FP = r.R + r.FB;
    }
    return r;
}
