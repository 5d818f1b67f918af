#include "ChangeRules.h"

#include <cmath>

int support_bracket_orientation(int richtung)
{
    if (richtung >= 20 && richtung <= 23)
        return richtung - 20;
    if (richtung >= 10 && richtung <= 13)
        return richtung - 6;
    return richtung;
}

int joint_orientation(int richtung)
{
    if (richtung >= 0 && richtung <= 3)
        return richtung;
    if (richtung >= 10 && richtung <= 13)
        return richtung - 6;
    return 0;
}

int angle_bracket_orientation(int H, int V, int C)
{
    int I = H;
    if (C == 2) {
        const int floor_map[] = {2, 0, 3, 1};
        if (H >= 0 && H <= 3)
            I = floor_map[H];
    } else if (C == 1) {
        if (H == 0)
            I = 3;
        else if (H == 3)
            I = 0;
    }
    if (V == 1 && (I == 0 || I == 1))
        I += 4;
    return I;
}

int length_in_mm(double metres)
{
    if (!std::isfinite(metres))
        return 0;
    const double mm = std::round(metres * 1000.0 * 1e6) / 1e6;
    return static_cast<int>(std::trunc(mm));
}

int pipe_series_index(int S, int A, bool sprinkler)
{
    struct Rule {
        int A, S1, S2, off, on;
    };
    // Each stored series/special-series pair names one series of the list,
    // whose place depends on whether the sprinkler series are listed.
    static const Rule rules[] = {
        {0, 13, 15, 14, 16}, {3, 14, 16, 14, 16}, {0, 12, 14, 12, 14}, {2, 12, 14, 12, 14},
        {1, 13, 15, 13, 15}, {4, 12, 12, 12, 12}, {5, 13, 13, 12, 13},
    };
    for (const Rule& r : rules)
        if (A == r.A && (S == r.S1 || S == r.S2)) {
            S = sprinkler ? r.on : r.off;
            break;
        }
    switch (S) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    default: return S;
    }
}

ForceDirection single_force_direction(int C, int H)
{
    if (C == 0 && (H == 0 || H == 1))
        return {true, 0, H};
    if (C > 0 && H >= 0 && H <= 3)
        return {true, H / 2, H % 2};
    return {};
}

namespace {
// Designations of the frame-system catalogue.
const QString plate_prefix = QStringLiteral("WBD T ");
const QString beam_bracket_code = QStringLiteral("TKO T 80");
const QString connection_piece_code = QStringLiteral("SA T 80-41");
const QString connector_code = QStringLiteral("STA T 80");
}  // namespace

int frame_part_kind(const QString& designation, const QString& text02)
{
    int kind = 0;
    if (designation.left(8) == beam_bracket_code)
        kind = 20;
    if (designation.startsWith(plate_prefix))
        kind = 1;
    if (designation == connection_piece_code)
        kind = 40;
    // The A and E variants carry their own designations in the catalogue.
    if (designation == connector_code || designation == connector_code + QLatin1String("-A")
        || designation == connector_code + QLatin1String("-E")) {
        if (text02 == QLatin1String("TXSTA-A"))
            kind = 31;
        else if (text02 == QLatin1String("TXSTA-E"))
            kind = 32;
        else
            kind = 30;
    }
    return kind;
}

bool is_frame_profile(const QString& designation)
{
    return designation.startsWith(QLatin1String("Tra")) || designation.left(4) == QLatin1String("TP T");
}

bool is_firm_beam(const QString& designation)
{
    return designation.left(3) == QLatin1String("STF");
}

int frame_cantilever_row(const QString& designation)
{
    if (designation == QLatin1String("AK T 80-400"))
        return 2;
    if (designation == QLatin1String("AK T 80-800"))
        return 3;
    return 0;
}

QString beam_of_bracket(const QString& designation)
{
    const QString head = designation.left(7);
    if (head == QLatin1String("TKO 100"))
        return QStringLiteral("STF 100");
    if (head == QLatin1String("TKO 120"))
        return QStringLiteral("STF 120");
    return {};
}
