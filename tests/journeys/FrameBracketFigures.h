#pragma once
// The frame system's cantilever and beam brackets as a catalogue viewer's
// statics table shows them, held against the frame-part catalogue that the
// planning program places them from and against the figures every bracket of
// its kind carries, whatever its length: Fn 30 kN, Fx 10 kN, Cn and Cx
// 70 kN/mm; cantilevers Mn 0,8 kNm and Cwn 125 kNm, beam brackets Mn 2,0 kNm
// and Cwn 225 kNm.
#include "JourneyViewer.h"

#include <array>

namespace journey {

// Grid columns of Fn, Fx, Mn, Cn, Cx and Cwn.
using BracketColumns = std::array<int, 6>;

inline QStringList bracket_figure_disagreements(const std::vector<RowCheck>& rows, int designationColumn,
                                                const BracketColumns& columns, bool cantilever,
                                                const std::vector<Record>& frameParts)
{
    static const char* const names[6] = {"Fn", "Fx", "Mn", "Cn", "Cx", "Cwn"};
    const std::array<double, 6> figures = cantilever ? std::array<double, 6>{30, 10, 0.8, 70, 70, 125}
                                                     : std::array<double, 6>{30, 10, 2.0, 70, 70, 225};
    QStringList out;
    if (rows.empty())
        out << QStringLiteral("no bracket is shown");
    for (const RowCheck& row : rows) {
        const QString designation = row.cells.value(designationColumn).trimmed();
        const Record* part = nullptr;
        for (const Record& r : frameParts)
            if (r.value(QStringLiteral("Profil")) == designation)
                part = &r;
        if (!part) {
            out << QStringLiteral("%1 is not in the frame-part catalogue").arg(designation);
            continue;
        }
        for (int i = 0; i < 6; ++i) {
            const QString cell = row.cells.value(columns[size_t(i)]).trimmed();
            const double shown = cell_number(cell);
            if (!(std::abs(shown - figures[size_t(i)]) < 1e-9))
                out << QStringLiteral("%1 %2: \"%3\", not %4").arg(designation, QLatin1String(names[i]), cell)
                           .arg(figures[size_t(i)]);
            // The catalogue holds Fn, Fx, Cn and Cwn; Mn and Cx are the kind's.
            const QString field = QLatin1String(names[i]);
            if (part->contains(field) && !(std::abs(part->value(field).toDouble() - shown) < 1e-9))
                out << QStringLiteral("%1 %2: \"%3\" on screen, %4 in the frame-part catalogue")
                           .arg(designation, field, cell, part->value(field));
        }
    }
    return out;
}

}  // namespace journey
