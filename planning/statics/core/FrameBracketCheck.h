#pragma once
// Deflection of the frame-system parts of the 80 series that stand out
// from a vertical member (cantilever brackets, slide shoes, connectors):
// the rotation of the member at the part's level plus the part's own
// bending under its load and the loads hung further out must stay within
// 1/100 of the lever; slide shoes and connectors have a moment limit too.
// E*I in kN*cm2, lengths mm, moments kNm.
#include <QString>
#include <QStringList>

#include <vector>

struct CarrierCatalogue;

struct FrameBracketRow {
    QString Text02, Bauteil;
    double X1 = 0, Y1 = 0, XL1 = 0, XL3 = 0, W15 = 0, W19 = 0, W20 = 0;
    // Where a part's arm runs and where a load stands on it (see
    // LoadsOnMember.h): a load whose lever lies past the arm of the part
    // that carries it hangs in the air and is left out of the check.
    QString LK;
    double Richtung = 0, XL2 = 0, W16 = 0, W17 = 0, W18 = 0;
};

// A point of the member's deflection line: position from the ceiling or
// floor (mm) and deflection (mm).
struct MemberDeflection {
    double position = 0, deflection = 0;
};

struct FrameBracketInput {
    int c = 0;               // 1 ceiling, 2 floor
    double ceilingY = 0;     // mm
    double lagex0 = 0;       // x of the vertical member, mm
    std::vector<FrameBracketRow> rows;          // ohne
    std::vector<MemberDeflection> line;         // the deflection list
    QString momentTooLarge = QStringLiteral("Moment zu groß");   // 761
    QString warning = QStringLiteral("Warnung!");                // 284
};

struct FrameBracketResult {
    QStringList lines;       // the sorted work list
    QStringList warnings;
    bool showWarningsPage = false;
};

FrameBracketResult check_frame_brackets(const FrameBracketInput& in, const CarrierCatalogue& catalogue);

// Lever of a load at x p from the member at m: beyond the 80 mm profile's
// face on the right, negative on the left.
int load_lever(int p, int m);
