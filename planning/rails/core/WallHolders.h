#pragma once
// The wall holders that carry a rail follow a rail change: the first holder
// of the catalogue that lists the new rail gives its dimensions and loads.
#include "ElementRow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Element kind of the rail-mounted wall holder of the standard rail series
// (written by the wall-holder form) and its catalogue family key.
inline const QString rail_holder_kind = QStringLiteral("WBD41");
inline const QString rail_holder_family = QStringLiteral("WBS");

struct HolderCatalogueRow {
    QString designation;                  // WBD
    QString family;                       // Auswahl
    std::array<QString, 5> rails;         // MS1 .. MS5
    double A = 0, B = 0, D1 = 0, S = 0, D2 = 0, L = 0, L1 = 0, L2 = 0, WBDH = 0, G = 0;
    // Fn, Fx, Mn, Cn, Cx, Cwn of the load groups "", "q", "v".
    std::array<std::array<double, 6>, 3> loads{};
};
// The column names of the 18 load values, by group and position.
QString holder_load_column(int group, int position);

// The first holder of the family that lists the rail exactly (letter case
// and blanks count).
std::optional<HolderCatalogueRow> find_rail_holder(const std::vector<HolderCatalogueRow>& catalogue,
                                                   const QString& rail);

// A holder row of the element table as the change reads it.
struct HolderElement {
    double X = 0;       // X
    int direction = 0;  // Richtung
    double W07 = 0;     // load direction setting: 0, 1, 2 choose the load group
};
// The columns rewritten for one holder row (orientation code k).
ElementRow rewrite_rail_holder(const HolderCatalogueRow& holder, const HolderElement& row, int konstruk);
