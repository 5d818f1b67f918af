#include "CalcTables.h"

#include "BeamStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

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

// The order of a table by a fixed list of keys, each compared in turn.
// Without a NaN among the keys it is a strict weak order, so every stable
// sort gives one and the same result; with one, only the plain stable sort
// of the whole table is used, as it always was.
template <class Row, auto... Keys>
struct TableOrder {
    static bool before(const Row& a, const Row& b)
    {
        int c = 0;
        (void)(((c = compare(a.*Keys, b.*Keys)) != 0) || ...);
        return c < 0;
    }

    static bool numbers(const Row& r) { return (!calc_tables_not_a_number(r.*Keys) && ...); }

    // A stable sort. The tables are mostly sorted already with a few rows
    // added at the end: then the sorted tail is merged in, which gives the
    // same order (ties keep their order either way) with far fewer moves.
    // Returns false when a key is not a number (the order is then whatever
    // the stable sort made of it).
    static bool sort(std::vector<Row>& rows)
    {
        const auto less = [](const Row& a, const Row& b) { return before(a, b); };
        auto sortedUntil = rows.end();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (!numbers(*it)) {
                std::stable_sort(rows.begin(), rows.end(), less);
                return false;
            }
            if (sortedUntil == rows.end() && it != rows.begin() && before(*it, *(it - 1)))
                sortedUntil = it;
        }
        if (sortedUntil == rows.end())
            return true;
        if (rows.end() - sortedUntil <= 8) {
            std::stable_sort(sortedUntil, rows.end(), less);
            std::inplace_merge(rows.begin(), sortedUntil, rows.end(), less);
            return true;
        }
        std::stable_sort(rows.begin(), rows.end(), less);
        return true;
    }

    // True when every key is a number or empty and the rows are in order.
    static bool in_order(const std::vector<Row>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!numbers(rows[i]) || (i > 0 && before(rows[i], rows[i - 1])))
                return false;
        return true;
    }
};

// The order of the force rows, for the table's rows and for the beam
// stage's, which carry the same columns.
template <class Row>
using LoadOrder = TableOrder<Row, &Row::X1, &Row::Kraft, &Row::Moment, &Row::Querkraft, &Row::BE, &Row::Richtung>;
using KraftOrder = LoadOrder<KraftRow>;

template <class Row>
Row shear_row(double x, double q, double be)
{
    Row r;
    r.X1 = x;
    r.Querkraft = q;
    r.BE = be;
    return r;
}

// The kraft rows while the distributed loads are merged in, as long as
// they are in sort order with number keys and every X1 set: then the rows
// a load reaches lie together and are found by bisection, and a row put in
// between shifts an index list instead of the rows behind it. The results
// are those of a scan over every row followed by a stable sort.
template <class Row>
class ShearRows {
public:
    using Order = LoadOrder<Row>;

    explicit ShearRows(std::vector<Row>& kraft) : kraft_(kraft)
    {
        if (!Order::in_order(kraft) || (!kraft.empty() && !kraft.front().X1))
            return;
        rows_ = std::move(kraft);
        kraft.clear();
        order_.resize(rows_.size());
        std::iota(order_.begin(), order_.end(), std::uint32_t(0));
        active_ = true;
    }

    bool active() const { return active_; }
    std::size_t size() const { return order_.size(); }
    Row& at(std::size_t i) { return rows_[order_[i]]; }
    double x(std::size_t i) const { return *rows_[order_[i]].X1; }

    // The first position whose X1 is not below `value` (above it, when
    // `after` is set).
    std::size_t find_x(double value, bool after) const
    {
        std::size_t lo = 0, hi = order_.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (after ? !(value < x(mid)) : x(mid) < value)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

    // Puts `row` at the position a stable sort gives a row added last.
    void insert_sorted(const Row& row)
    {
        std::size_t lo = 0, hi = order_.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (!Order::before(row, at(mid)))
                lo = mid + 1;
            else
                hi = mid;
        }
        insert_at(lo, row);
    }

    void insert_at(std::size_t position, const Row& row)
    {
        rows_.push_back(row);
        order_.insert(order_.begin() + std::ptrdiff_t(position), std::uint32_t(rows_.size() - 1));
    }

    // The rows in their order back into the table; the plain path goes on
    // from there.
    void finish()
    {
        if (!active_)
            return;
        kraft_.clear();
        kraft_.reserve(order_.size());
        for (std::uint32_t slot : order_)
            kraft_.push_back(std::move(rows_[slot]));
        rows_.clear();
        order_.clear();
        active_ = false;
    }

private:
    std::vector<Row>& kraft_;
    std::vector<Row> rows_;
    std::vector<std::uint32_t> order_;
    bool active_ = false;
};
}  // namespace

bool sort_abschn(std::vector<AbschnRow>& rows)
{
    return TableOrder<AbschnRow, &AbschnRow::X1, &AbschnRow::X2, &AbschnRow::X3>::sort(rows);
}

void sort_abschn_by_x1_y(std::vector<AbschnRow>& rows)
{
    TableOrder<AbschnRow, &AbschnRow::X1, &AbschnRow::Y>::sort(rows);
}

bool sort_kraft(std::vector<KraftRow>& rows)
{
    return KraftOrder::sort(rows);
}

bool kraft_in_order(const std::vector<KraftRow>& rows)
{
    return KraftOrder::in_order(rows);
}

bool kraft_in_order_around(const std::vector<KraftRow>& rows, const std::vector<std::size_t>& changed)
{
    for (std::size_t i : changed) {
        if (i >= rows.size() || !KraftOrder::numbers(rows[i]))
            return false;
        if (i > 0 && KraftOrder::before(rows[i], rows[i - 1]))
            return false;
        if (i + 1 < rows.size() && KraftOrder::before(rows[i + 1], rows[i]))
            return false;
    }
    return true;
}

void sort_qk(std::vector<QKRow>& rows)
{
    TableOrder<QKRow, &QKRow::X1, &QKRow::Querkraft, &QKRow::BE, &QKRow::Richtung>::sort(rows);
}

namespace {
// The merge itself, for either kind of force row; the supports by their X1.
template <class Row>
void merge_shear_rows(std::vector<Row>& kraft, const std::vector<QKRow>& qk_rows, const std::vector<double>& supportX)
{
    using Order = LoadOrder<Row>;
    for (Row& r : kraft) {
        r.Querkraft = 0.0;
        r.BE = 0.0;
    }
    std::vector<QKRow> qk = qk_rows;
    sort_qk(qk);
    ShearRows<Row> fast(kraft);
    for (const QKRow& load : qk) {
        const double xs = val(load.X1);
        const double xe = xs + val(load.BE);
        const double q = val(load.Querkraft);
        bool at_start = false;
        bool at_end = false;
        bool first_inside_seen = false;
        double first_inside = q;
        double last_inside = 0.0;
        const auto reach = [&](Row& r) {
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
        };
        if (fast.active() && (std::isnan(xs) || std::isnan(xe)))
            fast.finish();
        if (fast.active()) {
            // Only rows from min(xs, xe) to max(xs, xe) can be reached.
            const std::size_t first = fast.find_x(std::min(xs, xe), false);
            std::size_t last = first;
            for (; last < fast.size() && fast.x(last) <= std::max(xs, xe); ++last)
                reach(fast.at(last));
            bool ordered = true;
            for (std::size_t i = first; i < last && ordered; ++i)
                ordered = Order::numbers(fast.at(i));
            for (std::size_t i = std::max<std::size_t>(first, 1); i < std::min(last + 1, fast.size()) && ordered; ++i)
                ordered = !Order::before(fast.at(i), fast.at(i - 1));
            const Row start = shear_row<Row>(xs, first_inside, xe - xs);
            const Row end = shear_row<Row>(xe, last_inside, 0.0);
            ordered = ordered && (at_start || Order::numbers(start)) && (at_end || Order::numbers(end));
            if (ordered) {
                if (!at_start)
                    fast.insert_sorted(start);
                if (!at_end)
                    fast.insert_sorted(end);
                continue;
            }
            fast.finish();
        } else {
            for (Row& r : kraft)
                reach(r);
        }
        if (!at_start)
            kraft.push_back(shear_row<Row>(xs, first_inside, xe - xs));
        if (!at_end)
            kraft.push_back(shear_row<Row>(xe, last_inside, 0.0));
        Order::sort(kraft);
    }
    for (const double supportAt : supportX) {
        const double xa = supportAt + 0.00005;
        if (fast.active()) {
            // Sorted by X1: only the last row not above xa can be followed
            // by one above it.
            if (std::isnan(xa))
                continue;
            const std::size_t next = fast.find_x(xa, true);
            if (next == 0 || next >= fast.size() || !(fast.x(next - 1) < xa))
                continue;
            Row split = shear_row<Row>(xa, val(fast.at(next - 1).Querkraft), 0.0);
            split.BE.reset();
            split.Kraft = 0.0;
            fast.insert_at(next, split);
            continue;
        }
        for (size_t i = 0; i + 1 < kraft.size(); ++i) {
            if (val(kraft[i].X1) < xa && val(kraft[i + 1].X1) > xa) {
                Row split = shear_row<Row>(xa, val(kraft[i].Querkraft), 0.0);
                split.BE.reset();
                split.Kraft = 0.0;
                kraft.insert(kraft.begin() + std::ptrdiff_t(i + 1), split);
                break;
            }
        }
    }
    fast.finish();
    for (size_t i = 0; i < kraft.size(); ++i) {
        if (val(kraft[i].Querkraft) == 0.0)
            continue;
        kraft[i].BE = i + 1 < kraft.size() ? val(kraft[i + 1].X1) - val(kraft[i].X1) : 0.0;
    }
}
}  // namespace

void merge_shear_forces(std::vector<KraftRow>& kraft, const std::vector<QKRow>& qk,
                        const std::vector<AbschnRow>& abschn)
{
    std::vector<double> supportX;
    supportX.reserve(abschn.size());
    for (const AbschnRow& support : abschn)
        supportX.push_back(val(support.X1));
    merge_shear_rows(kraft, qk, supportX);
}

void merge_shear_forces(std::vector<StageLoadRow>& loads, const std::vector<QKRow>& qk,
                        const std::vector<double>& supportX)
{
    merge_shear_rows(loads, qk, supportX);
    for (StageLoadRow& l : loads)
        l.source = -1;
}
