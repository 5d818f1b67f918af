#pragma once
// The building around the construction as the environment store's change
// check compares it: the codes of the walls, ceiling and floor and the kinds
// of the three plinth slots. The values themselves are derived by the
// editor's painting from the building rows (LK = "WD") of the element table.
#include <QString>

#include <array>

namespace building_environment {

// The state the change check compares.
struct ChangeState {
    std::array<int, 4> codes{-1, -1, -1, -1};                  // WL, WR, WD, WF
    std::array<QString, 3> plinthKinds{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    bool operator==(const ChangeState&) const = default;
};

}
