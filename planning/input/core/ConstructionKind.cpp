#include "ConstructionKind.h"

namespace {
const ConstructionKindInfo kinds[] = {
    {"SP_LW", 1, "0", "2000", "0"},
    {"SP_LRW", 0, "0", "2000", "0"},
    {"SP_DE", 3, nullptr, "0", "1000"},
    {"SP_DEFB", 2, nullptr, "0", "1000"},
    {"SP_FB", 4, nullptr, "0", "1000"},
    {"SP_DE_AN", 5, "0", nullptr, "0"},
    {"SP_UP_FB", 7, nullptr, nullptr, nullptr},
    {"SP_UP_DE", 6, nullptr, nullptr, nullptr},
    {"SP_RS_DE", 8, nullptr, nullptr, nullptr},
};
}  // namespace

const ConstructionKindInfo& construction_kind_info(TConstructionKind kind)
{
    return kinds[int(kind)];
}

bool kind_of_code(int code, TConstructionKind& kind)
{
    for (int i = 0; i < 9; ++i)
        if (kinds[i].code == code) {
            kind = TConstructionKind(i);
            return true;
        }
    return false;
}

QString ceiling_floor_orientation(bool de_down, bool defb_down, bool fb_down, const QString& current)
{
    QString k = current;
    if (de_down)
        k = QStringLiteral("1");
    if (defb_down || fb_down)
        k = QStringLiteral("2");
    return k;
}
