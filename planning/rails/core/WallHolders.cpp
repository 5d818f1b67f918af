/*
 * Finds the wall holder that fits a rail and recomputes the holder's element row from its
 * catalogue data. The row's W07 and the construction code k together select the load group, while
 * direction and k decide to which side the holder extends. The catalogue and the existing row are
 * only read; the caller gets new columns to write.
 */
#include "WallHolders.h"

QString holder_load_column(int group, int position)
{
    // Group 1 with position 3 gives "Cnq". Both numbers index the tables directly, so position
    // must lie in 0 to 5 and group in 0 to 2.
    static const char* names[] = {"Fn", "Fx", "Mn", "Cn", "Cx", "Cwn"};
    static const char* suffix[] = {"", "q", "v"};
    return QString::fromLatin1(names[position]) + QString::fromLatin1(suffix[group]);
}

std::optional<HolderCatalogueRow> find_rail_holder(const std::vector<HolderCatalogueRow>& catalogue,
                                                   const QString& rail)
{
    for (const auto& h : catalogue) {
        if (h.family != rail_holder_family)
            continue;
        // Empty rail slots are skipped, so an empty rail name finds nothing. The first fitting
        // holder in catalogue order wins.
        for (const auto& r : h.rails)
            if (!r.isEmpty() && r == rail)
                return h;
    }
    return std::nullopt;
}

ElementRow rewrite_rail_holder(const HolderCatalogueRow& h, const HolderElement& row, int k)
{
    const int w07 = int(row.W07);
    const bool known_group = w07 >= 0 && w07 <= 2;
    // The holder form turns the holder on ceiling and floor constructions:
    // there the normal direction carries the cross values and the reverse.
    int group = w07;
    // Groups 0 and 1 swap while 2 stays. W07 is not among the rewritten columns, so a second run
    // picks the same group again instead of swapping back.
    if (k >= 1 && (w07 == 0 || w07 == 1))
        group = 1 - w07;
    // A W07 outside 0 to 2 gives zero loads rather than an index beyond the table.
    auto load = [&](int position) { return known_group ? h.loads[size_t(group)][size_t(position)] : 0.0; };
    const double B = known_group && group == 1 ? 0.0 : h.B;
    ElementRow r{
        {QStringLiteral("Bauteil"), h.designation},
        {QStringLiteral("Kraft1"), load(0)},
        {QStringLiteral("Kraft2"), load(1)},
        {QStringLiteral("Kraft3"), load(2)},
        {QStringLiteral("W02"), h.A},
        {QStringLiteral("W03"), B},
        {QStringLiteral("W04"), h.S},
        {QStringLiteral("W05"), h.D2},
        {QStringLiteral("W06"), h.D1},
        {QStringLiteral("W29"), h.G},
        {QStringLiteral("W10"), load(3)},
        {QStringLiteral("W11"), load(4)},
        {QStringLiteral("W12"), load(5)},
        {QStringLiteral("W13"), h.L},
        {QStringLiteral("W14"), h.L1},
        {QStringLiteral("W15"), h.L2},
        {QStringLiteral("W16"), h.WBDH},
    };
    const int a = row.direction;
    // The direction codes that point along plus or minus X depend on the construction. With X =
    // 100 and L1 = 30, plus puts XL1 at 130 and minus at 70. For other combinations the three XL
    // columns are left out of the row.
    const bool plus = (a == 0 && k == 0) || (a == 2 && k == 1) || (a == 3 && k == 2);
    const bool minus = (a == 1 && k == 0) || (a == 3 && k == 1) || (a == 2 && k == 2);
    if (plus || minus) {
        const double s = plus ? 1 : -1;
        r.push_back({QStringLiteral("XL1"), row.X + s * h.L1});
        r.push_back({QStringLiteral("XL2"), row.X + s * h.L});
        r.push_back({QStringLiteral("XL3"), row.X + s * h.L2});
    }
    return r;
}
