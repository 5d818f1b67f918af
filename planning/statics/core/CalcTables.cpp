#include "CalcTables.h"

#include <algorithm>
#include <cmath>

namespace {
// Empty values sort before every number, as the database's sort puts them.
int compare(const Num& a, const Num& b)
{
    if (!a && !b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    if (*a < *b)
        return -1;
    if (*a > *b)
        return 1;
    return 0;
}

bool calc_tables_not_a_number(const Num& n)
{
    return n && std::isnan(*n);
}

// A stable sort. The tables are mostly sorted already with a few rows
// added at the end: then the sorted tail is merged in, which gives the
// same order (ties keep their order either way) with far fewer moves.
template <class Row, class... Keys>
void sort_by(std::vector<Row>& rows, Keys... keys)
{
    const auto before = [&](const Row& a, const Row& b) {
        for (auto key : {keys...}) {
            const int c = compare(a.*key, b.*key);
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    bool numbers = true;
    for (const Row& r : rows)
        for (auto key : {keys...})
            numbers = numbers && !calc_tables_not_a_number(r.*key);
    const auto sortedUntil = numbers ? std::is_sorted_until(rows.begin(), rows.end(), before) : rows.begin();
    if (sortedUntil == rows.end())
        return;
    if (numbers && rows.end() - sortedUntil <= 8) {
        std::stable_sort(sortedUntil, rows.end(), before);
        std::inplace_merge(rows.begin(), sortedUntil, rows.end(), before);
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), before);
}

KraftRow shear_row(double x, double q, double be)
{
    KraftRow r;
    r.X1 = x;
    r.Querkraft = q;
    r.BE = be;
    return r;
}
}  // namespace

void sort_abschn(std::vector<AbschnRow>& rows)
{
    sort_by(rows, &AbschnRow::X1, &AbschnRow::X2, &AbschnRow::X3);
}

void sort_abschn_by_x1_y(std::vector<AbschnRow>& rows)
{
    sort_by(rows, &AbschnRow::X1, &AbschnRow::Y);
}

void sort_kraft(std::vector<KraftRow>& rows)
{
    sort_by(rows, &KraftRow::X1, &KraftRow::Kraft, &KraftRow::Moment, &KraftRow::Querkraft, &KraftRow::BE,
            &KraftRow::Richtung);
}

void sort_qk(std::vector<QKRow>& rows)
{
    sort_by(rows, &QKRow::X1, &QKRow::Querkraft, &QKRow::BE, &QKRow::Richtung);
}

void merge_shear_forces(std::vector<KraftRow>& kraft, const std::vector<QKRow>& qk_rows,
                        const std::vector<AbschnRow>& abschn)
{
    for (KraftRow& r : kraft) {
        r.Querkraft = 0.0;
        r.BE = 0.0;
    }
    std::vector<QKRow> qk = qk_rows;
    sort_qk(qk);
    for (const QKRow& load : qk) {
        const double xs = val(load.X1);
        const double xe = xs + val(load.BE);
        const double q = val(load.Querkraft);
        bool at_start = false;
        bool at_end = false;
        bool first_inside_seen = false;
        double first_inside = q;
        double last_inside = 0.0;
        for (KraftRow& r : kraft) {
            const double x = val(r.X1);
            if (x == xs) {
                at_start = true;
                r.Querkraft = val(r.Querkraft) + q;
                r.BE = xe - xs;
            } else if (xs < x && x < xe) {
                if (!first_inside_seen) {
                    first_inside = val(r.Querkraft) + q;
                    first_inside_seen = true;
                }
                last_inside = val(r.Querkraft);
                r.Querkraft = val(r.Querkraft) + q;
                r.BE = xe - x;
            } else if (x == xe) {
                at_end = true;
                r.BE = xe - xs;
            }
        }
        if (!at_start)
            kraft.push_back(shear_row(xs, first_inside, xe - xs));
        if (!at_end)
            kraft.push_back(shear_row(xe, last_inside, 0.0));
        sort_kraft(kraft);
    }
    for (const AbschnRow& support : abschn) {
        const double xa = val(support.X1) + 0.00005;
        for (size_t i = 0; i + 1 < kraft.size(); ++i) {
            if (val(kraft[i].X1) < xa && val(kraft[i + 1].X1) > xa) {
                KraftRow split = shear_row(xa, val(kraft[i].Querkraft), 0.0);
                split.BE.reset();
                split.Kraft = 0.0;
                kraft.insert(kraft.begin() + std::ptrdiff_t(i + 1), split);
                break;
            }
        }
    }
    for (size_t i = 0; i < kraft.size(); ++i) {
        if (val(kraft[i].Querkraft) == 0.0)
            continue;
        kraft[i].BE = i + 1 < kraft.size() ? val(kraft[i + 1].X1) - val(kraft[i].X1) : 0.0;
    }
}
