#include "MomentDistribution.h"

#include "SysUtils.h"

#include <algorithm>

#include <utility>

namespace ceiling {

namespace {

const QString kCode1 = QStringLiteral("1(L)");
const QString kCode2 = QStringLiteral("2(L)");
const QString kCode3 = QStringLiteral("3(L)");
const QString kCode5 = QStringLiteral("5(L)");
const QString kCode6 = QStringLiteral("6(L)");

bool is_span_code(const QString& t)
{
    return t == kCode1 || t == kCode2 || t == kCode3 || t == kCode5 || t == kCode6;
}

QString eight(double v)
{
    return FormatFloat(QStringLiteral("0.00000000"), v);
}

// A grid of texts whose writes outside its columns have no effect and whose
// reads there give the empty text, as the worksheet's cells behind the last
// span do.
// The rows of the set-up and the distribution factors.
constexpr int kSheetHeadRows = 8;

class SheetGrid {
public:
    // A column holds the set-up rows and further cells up to the last one
    // written; the rows below read as the empty text until the sheet is
    // handed over whole.
    SheetGrid(int cols, int rows) : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols))
    {
        for (std::vector<QString>& column : cells_)
            column.resize(static_cast<std::size_t>(std::min(rows_, kSheetHeadRows)));
    }
    const QString& text(int c, int r) const
    {
        static const QString none;
        if (c < 0 || c >= cols_ || r < 0 || r >= rows_)
            return none;
        const std::vector<QString>& column = cells_[static_cast<std::size_t>(c)];
        return static_cast<std::size_t>(r) < column.size() ? column[static_cast<std::size_t>(r)] : none;
    }
    void set(int c, int r, const QString& t)
    {
        if (c < 0 || c >= cols_ || r < 0 || r >= rows_)
            return;
        std::vector<QString>& column = cells_[static_cast<std::size_t>(c)];
        if (static_cast<std::size_t>(r) >= column.size()) {
            // The whole column once the cycles reach it.
            column.reserve(static_cast<std::size_t>(rows_));
            column.resize(static_cast<std::size_t>(r) + 1);
        }
        column[static_cast<std::size_t>(r)] = t;
    }
    // An empty cell counts as 0; any other text must be a number.
    double v(int c, int r) const
    {
        const QString& t = text(c, r);
        return t.isEmpty() ? 0.0 : StrToFloat(t);
    }
    void put(int c, int r, double x) { set(c, r, eight(x)); }
    // Hands the cells over at the end of the run: every column with all its
    // rows, or (a run that stopped early) with the rows written.
    GridCells take(bool whole)
    {
        if (whole)
            for (std::vector<QString>& column : cells_)
                column.resize(static_cast<std::size_t>(rows_));
        return std::move(cells_);
    }

private:
    int cols_, rows_;
    GridCells cells_;
};

struct DistributionRun {
    SheetGrid g1, g2;
    int p;

    const QString& code(int c) const { return g2.text(c, 0); }
    void both(int c, int r, const QString& t)
    {
        g1.set(c, r, t);
        g2.set(c, r, t);
    }
    // Balances the joint a | b with the unbalanced moment su: the code
    // column gets the "Su=" text in row suRow, the distributed moments go
    // to row outRow. Returns (da, db).
    std::pair<double, double> balance(int codeCol, int suRow, int a, int b, int outRow, double su)
    {
        g2.set(codeCol, suRow, QStringLiteral("Su=") + eight(su));
        const double da = -su * g2.v(a, 5);
        const double db = -su * g2.v(b, 5);
        g2.put(a, outRow, da);
        g2.put(b, outRow, db);
        return {da, db};
    }
    void sum_row(int target, std::initializer_list<int> from)
    {
        g2.set(0, target, QStringLiteral("Summe"));
        for (int n = 0; n < p; ++n) {
            if (!is_span_code(code(n)))
                continue;
            for (int c : {n - 1, n + 1}) {
                double s = 0;
                for (int r : from)
                    s += g2.v(c, r);
                g2.put(c, target, s);
            }
        }
    }
};

int span_length(const SheetGrid& g, int c, QString& error)
{
    const int len = StrToInt(g.text(c, 1));
    if (len == 0 && error.isEmpty())
        error = QStringLiteral("Spannweite 0 mm");
    return len;
}

}

DistributionSheet run_moment_distribution(const GridCells& input, const QString& iyText)
{
    DistributionSheet out;
    const int p = static_cast<int>(input.size());
    DistributionRun run{SheetGrid(p, 4), SheetGrid(p, 100), p};
    // 1. Set-up.
    for (int c = 0; c < p; ++c)
        for (int r = 0; r < 4; ++r) {
            const auto& col = input[static_cast<std::size_t>(c)];
            const QString t = r < static_cast<int>(col.size()) ? col[static_cast<std::size_t>(r)] : QString();
            run.g1.set(c, r, t);
            run.g2.set(c, r, t);
        }
    run.g2.set(0, 4, QStringLiteral("Iy"));
    run.g2.set(0, 5, QStringLiteral("Verteilung"));
    run.g2.set(0, 6, QStringLiteral("MO Nmm"));
    const double Iy = StrToFloat(iyText);
    QString iy;   // the same text in every span's column, made once
    for (int c = 0; c < p; ++c)
        if (is_span_code(run.code(c))) {
            if (iy.isNull())
                iy = FormatFloat(QStringLiteral("0.0000"), Iy);
            run.g2.set(c, 4, iy);
        }

    // 2. Overhangs and distribution factors. A code that would reach in
    // front of the first column, a span of length 0 and Iy = 0 leave the
    // factors undefined: the run stops with a message instead.
    QString& error = out.error;
    if (Iy == 0) {
        out.input = run.g1.take(true);
        out.sheet = run.g2.take(false);
        return out;
    }
    for (int r = 2; r < p - 3 && error.isEmpty(); ++r) {
        const QString code = run.code(r);
        if (!is_span_code(code))
            continue;
        if ((code == kCode2 || code == kCode3) && r < 5) {
            error = code + QStringLiteral(" in Spalte ") + QString::number(r);
            break;
        }
        if (code == kCode2) {
            const QString x = run.g1.text(r - 1, 1);
            run.both(r - 3, 1, x);
            run.both(r - 2, 1, x);
            run.both(r - 2, 3, eight(-StrToFloat(run.g1.text(r - 1, 3))));
        }
        if (code == kCode3) {
            const int e = StrToInt(run.g1.text(r + 4, 1));
            const int s = StrToInt(run.g1.text(r + 1, 1));
            run.both(r + 2, 1, run.g1.text(r + 1, 1));
            run.both(r + 3, 1, FormatFloat(QStringLiteral("0"), e - s));
            run.both(r + 2, 3, eight(-StrToFloat(run.g1.text(r + 1, 3))));
        }
        if (code == kCode2 || code == kCode1) {
            const int l1 = span_length(run.g2, r, error);
            const int l2 = span_length(run.g2, r + 3, error);
            if (!error.isEmpty())
                break;
            const double k1 = Iy / l1 * (code == kCode2 ? 0.75 : 1.0);
            const double k2 = Iy / l2;
            run.g2.put(r + 1, 5, k1 / (k1 + k2));
            run.g2.put(r + 2, 5, k2 / (k1 + k2));
        }
        if (code == kCode3) {
            const int l1 = span_length(run.g2, r - 3, error);
            const int l2 = span_length(run.g2, r, error);
            if (!error.isEmpty())
                break;
            // Behind a left overhang the span before stands on a pinned
            // support as well: its far end carries the overhang's known
            // moment and does not restrain the joint, so it counts with
            // three quarters of its stiffness like this span.
            const double k1 = Iy / l1 * (run.code(r - 3) == kCode2 ? 0.75 : 1.0);
            const double k2 = 0.75 * Iy / l2;
            run.g2.put(r - 2, 5, k1 / (k1 + k2));
            run.g2.put(r - 1, 5, k2 / (k1 + k2));
        }
    }
    if (!error.isEmpty()) {
        out.input = run.g1.take(true);
        out.sheet = run.g2.take(false);
        return out;
    }

    SheetGrid& g = run.g2;
    // 3. Starting moments.
    for (int c = 1; c < p; ++c)
        g.set(c, 7, g.text(c, 3));
    // 4. Opening sweep, left to right.
    g.set(0, 7, QStringLiteral("0"));
    for (int H = 1; H < p; ++H) {
        const QString code = run.code(H);
        if (code == kCode5) {
            g.put(H + 1, 7, -g.v(H + 2, 7));
            g.put(H + 1, 8, 0);
        } else if (code == kCode2) {
            g.put(H + 1, 8, 0.5 * g.v(H - 1, 7));
            // Two spans between two overhangs: the right overhang's moment
            // at the last support reaches the joint as well, so that the
            // single balance of this joint is the exact one.
            if (run.code(H + 3) == kCode3)
                g.put(H + 2, 8, 0.5 * g.v(H + 4, 7));
            const int a = H + 1, b = H + 2;
            const double su = g.v(a, 7) + g.v(b, 7) + g.v(a, 8) + g.v(b, 8);
            const auto [da, db] = run.balance(H, 8, a, b, 9, su);
            (void)da;
            if (run.code(H + 3) != kCode3)
                g.put(H + 4, 8, 0.5 * db);
        } else if (code == kCode1) {
            if (run.code(H + 3) == kCode3)
                g.put(H + 2, 8, 0.5 * g.v(H + 4, 7));
            const int a = H + 1, b = H + 2;
            const double su = g.v(a, 7) + g.v(b, 7) + g.v(a, 8) + g.v(b, 8);
            const auto [da, db] = run.balance(H, 8, a, b, 9, su);
            if (run.code(H + 3) == kCode1)
                g.put(H + 4, 8, 0.5 * db);
            g.put(H - 1, 11, 0.5 * da);
        }
    }
    run.sum_row(10, {7, 8, 9});

    // 5. Nineteen cycles of a right-to-left and a left-to-right sweep.
    int h = 11;
    for (int l = 0; l <= 18; ++l) {
        g.set(0, h, FormatFloat(QStringLiteral("0"), l) + QStringLiteral("<--"));
        for (int M = p - 1; M >= 5; --M) {
            const QString code = run.code(M);
            if (code == kCode6) {
                g.put(M - 1, h, -g.v(M - 2, h));
                g.put(M - 1, h + 1, 0);
            } else if (code == kCode1) {
                const double su = g.v(M - 1, h) + g.v(M - 1, h + 1);
                const auto [da, db] = run.balance(M, h + 1, M - 2, M - 1, h + 2, su);
                g.put(M + 1, h + 4, 0.5 * db);
                if (run.code(M - 3) == kCode1)
                    g.put(M - 4, h + 1, 0.5 * da);
            }
        }
        run.sum_row(h + 3, {h - 1, h, h + 1, h + 2});
        g.set(0, h + 4, FormatFloat(QStringLiteral("0"), l) + QStringLiteral("-->"));
        for (int M = 1; M <= p - 4; ++M) {
            const QString code = run.code(M);
            if (code == kCode5) {
                g.put(M + 1, h + 4, -g.v(M + 2, h + 4));
                g.put(M + 1, h + 5, 0);
            } else if (code == kCode1) {
                const double su = g.v(M + 1, h + 4) + g.v(M + 1, h + 5);
                const auto [da, db] = run.balance(M, h + 5, M + 1, M + 2, h + 6, su);
                g.put(M - 1, h + 8, 0.5 * da);
                if (run.code(M + 3) == kCode1)
                    g.put(M + 4, h + 5, 0.5 * db);
            }
        }
        run.sum_row(h + 7, {h + 3, h + 4, h + 5, h + 6});
        if (l == 9) {
            // The worksheet has 100 rows: the second half of the cycles
            // reuses rows 19 to 91 behind a copy of the last ones.
            for (int c = 0; c < p; ++c)
                for (int r = 82; r <= 91; ++r)
                    g.set(c, r - 72, g.text(c, r));
            h = 19;
        } else {
            h += 8;
        }
    }
    out.input = run.g1.take(true);
    out.sheet = g.take(true);
    out.balanced = true;
    return out;
}

BalancedRail distribute_rail_moments(const std::vector<RailSpan>& spans, double Iy)
{
    const int p = 3 * static_cast<int>(spans.size()) + 1;
    GridCells input(static_cast<std::size_t>(p), std::vector<QString>(4));
    auto cell = [&](int c, int r) -> QString& { return input[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; };
    cell(0, 1) = QStringLiteral("x =");
    cell(0, 2) = QStringLiteral("Kräfte N");
    cell(0, 3) = QStringLiteral("Momente Nmm");
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const int c = 3 * static_cast<int>(k) + 1;
        const RailSpan& s = spans[k];
        cell(c, 0) = QStringLiteral("L");
        cell(c + 1, 0) = s.code;
        cell(c + 2, 0) = QStringLiteral("R");
        cell(c, 1) = FormatFloat(QStringLiteral("0"), s.xLeft);
        cell(c + 1, 1) = FormatFloat(QStringLiteral("0"), s.xRight - s.xLeft);
        cell(c + 2, 1) = FormatFloat(QStringLiteral("0"), s.xRight);
        cell(c, 2) = cell(c + 2, 2) = FormatFloat(QStringLiteral("0.0000000"), 0);
        cell(c, 3) = eight(s.momentLeft);
        cell(c + 2, 3) = eight(s.momentRight);
    }
    const DistributionSheet sheet = run_moment_distribution(input, FormatFloat(QStringLiteral("0.000"), Iy));
    BalancedRail out;
    out.error = sheet.error;
    out.balanced = sheet.balanced;
    if (!out.balanced)
        return out;
    auto num = [&](int c, int r) {
        const QString& t = sheet.sheet[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        return t.isEmpty() ? 0.0 : StrToFloat(t);
    };
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const int c = 3 * static_cast<int>(k) + 1;
        out.factorLeft.push_back(num(c, 5));
        out.factorRight.push_back(num(c + 2, 5));
        out.left.push_back(num(c, 90));
        out.right.push_back(num(c + 2, 90));
    }
    return out;
}

}
