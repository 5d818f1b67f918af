#include "AxialCompensator.h"

#include "PipeMaterial.h"

#include <cmath>

namespace {
constexpr double kAxialQuarterPi = 0.7854;
constexpr double kAxialGravity = 9.81;
constexpr double kAxialSteelDensity = 7.85;   // kg/dm³, both steels
constexpr double kAxialBoreFactor = 1.3;      // thrust on the bore when no bellows area is given
}

double spring_rate_kn_per_mm(double c, int unit)
{
    switch (unit) {
    case 0: return c / 1000;     // N/mm
    case 1: return c;            // kN/mm
    case 2: return c / 10000;    // N/cm
    default: return 0;
    }
}

AxialResult compute_axial_compensator(const AxialInput& in)
{
    AxialResult r;
    r.di = in.D - 2 * in.s;
    const double dT = in.T_op - in.T_in;
    r.alpha = in.austenite ? 0.017 : 0.012;
    r.AbMm2 = in.AbUnit == 0 ? in.Ab * 100 : in.Ab;

    r.q = kAxialQuarterPi * (in.D * in.D - r.di * r.di) * kAxialSteelDensity / 1000;
    if (in.filled)
        r.q += kAxialQuarterPi * r.di * r.di * in.rhoMedium / 1000;
    r.q += in.insulationWeight;

    // 1 bar is exactly 0.1 N/mm²: p · 0.1 · A[mm²] gives N, /1000 kN. The
    // thrust is a pressure on an area, not a weight, so no gravity belongs
    // in it: the older factor 9.81/1000 per bar (a kilopond conversion) gave
    // a thrust 1.9 % lower than the pressure really exerts.
    if (r.AbMm2 > 0)
        r.FH = in.p * 0.1 * r.AbMm2 / 1000;
    else
        r.FH = in.p * 0.1 * (kAxialQuarterPi * r.di * r.di) / 1000 * kAxialBoreFactor;

    r.dL = in.L * dT * r.alpha;
    r.FF = in.c <= 0 ? 0 : std::fabs(spring_rate_kn_per_mm(in.c, in.cUnit) * r.dL);

    if (in.austenite) {
        r.sigmaAllow = allowable_stress_austenitic(in.T_op);
        r.operatingRed = in.T_op > 500;
    } else {
        r.sigmaAllow = allowable_stress_ferritic(in.T_op);
        r.operatingRed = in.T_op > 300;
    }
    if (in.specialSupport)
        r.sigmaAllow = 40;
    else if (r.sigmaAllow < 0)
        r.sigmaAllow = 0;

    r.FR = r.q * kAxialGravity / 1000 * in.L * in.mu;
    r.FP = r.FR + r.FH + r.FF;

    if (in.D > 0) {
        const double ring = kAxialQuarterPi * (in.D * in.D - r.di * r.di);
        r.axialStress = ring == 0 ? 0 : (r.FH + r.FF + r.FR) * 1000 / ring;
    }
    return r;
}
