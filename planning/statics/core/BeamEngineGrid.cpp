/*
 * Turns a member's span table into the texts of the engine's input grid, and a row of the engine's
 * result texts back into end moments by span number. One private function fills the input cells;
 * both public forms take theirs from it, one as a nested table, one through a callback. The own
 * row and the read-back both choose span 0 or 1 as their first span, so header codes, column
 * groups and span numbers have to stay in step.
 */
#include "BeamEngineGrid.h"

#include "SysUtils.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace {

// The same value often stands in two cells of the grid (a span's end is the
// next span's start, missing entries are zeros): its text is made once and
// shared, keyed by the format and the value's bits (-0 and 0 apart), found
// again through an open-addressed table of the texts made.
class EngineGridTextMemo {
public:
    // Room for `cells` texts at most.
    explicit EngineGridTextMemo(std::size_t cells)
    {
        std::size_t size = 16;
        // The size stays a power of two so that size - 1 works as a mask, and at least twice the
        // cells: 39 cells give 128 slots.
        while (size < 2 * cells)
            size *= 2;
        slots_.assign(size, -1);
        made_.reserve(cells);
    }
    QString operator()(const QString& format, double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>(
                            (bits ^ (bits >> 31) ^ reinterpret_cast<std::uintptr_t>(&format)) * 0x9E3779B97F4A7C15ull
                            >> 40)
            & mask;
        // Probing ends only at a match or a free slot; the half-full limit below guarantees that a
        // free one exists.
        for (;; i = (i + 1) & mask) {
            const int k = slots_[i];
            if (k < 0)
                break;
            const Made& m = made_[static_cast<std::size_t>(k)];
            // The format counts by its address, not its text, so callers pass the same string
            // object each time and keep it alive as long as the memo.
            if (m.bits == bits && m.format == &format)
                return m.text;
        }
        if (2 * (made_.size() + 1) > slots_.size())
            return FormatFloat(format, v);   // more texts than announced: made each time
        slots_[i] = static_cast<int>(made_.size());
        made_.push_back({&format, bits, FormatFloat(format, v)});
        return made_.back().text;
    }

private:
    struct Made {
        const QString* format;
        std::uint64_t bits;
        QString text;
    };
    std::vector<Made> made_;
    std::vector<int> slots_;   // index into made_, -1 free
};

}   // namespace

int engine_end_code(bool firstFixed, bool lastFixed)
{
    return (firstFixed ? 1 : 0) + (lastFixed ? 2 : 0);
}

// One label column, then three columns per group; each end that is not fixed adds a pseudo span to
// the e - 1 real ones. Three supports give 13 columns for code 0, 10 for 1 or 2, and 7 for 3.
int engine_column_count(int e, int endCode)
{
    switch (endCode) {
    case 0: return 3 * e + 4;
    case 3: return 3 * e - 2;
    default: return 3 * e + 1;
    }
}

namespace {

// The input grid's texts, column after column, four rows each (N columns).
std::vector<QString> engine_input_texts(const BeamSpanData& d, int f, double memberEnd, int& N)
{
    const int e = d.supports;
    N = engine_column_count(e, f);
    std::vector<QString> g(static_cast<std::size_t>(N) * kEngineInputRows);
    auto cell = [&](int c, int r) -> QString& {
        return g[static_cast<std::size_t>(c) * kEngineInputRows + static_cast<std::size_t>(r)];
    };
    const bool firstFixed = f == 1 || f == 3, lastFixed = f == 2 || f == 3;
    // The span type codes of the header row.
    const QString type1 = QStringLiteral("1(L)"), type2 = QStringLiteral("2(L)"), type3 = QStringLiteral("3(L)"),
                  type5 = QStringLiteral("5(L)"), type6 = QStringLiteral("6(L)");
    for (int c = 1; c < N; c += 3) {
        cell(c, 0) = QStringLiteral("L");
        if (c + 2 < N)
            cell(c + 2, 0) = QStringLiteral("R");
        // Later conditions overwrite earlier ones, so their order matters. With three supports and
        // neither end fixed the groups read 5(L), 2(L), 3(L), 6(L); with only the first fixed, the
        // second group gets 1(L) and then 3(L).
        QString code;
        if (c == 1)
            code = firstFixed ? type1 : type5;
        if (c == 4)
            code = firstFixed ? type1 : type2;
        if (c > 4 && c < N - 6)
            code = type1;
        if (N == c + 3)
            code = lastFixed ? type1 : type6;
        if (N == c + 6)
            code = lastFixed ? type1 : type3;
        if (c + 1 < N)
            cell(c + 1, 0) = code;
    }
    cell(0, 1) = QStringLiteral("x =");
    cell(0, 2) = QStringLiteral("Kräfte N");
    cell(0, 3) = QStringLiteral("Momente Nmm");
    const std::size_t size = d.spanStart.size();
    // The length of spanStart bounds every list, which relies on all of them being sized alike; a
    // span number outside the table reads as zero.
    auto at = [&](const std::vector<double>& v, int n) { return n >= 0 && static_cast<std::size_t>(n) < size ? v[static_cast<std::size_t>(n)] : 0.0; };
    const QString whole = QStringLiteral("0"), fine = QStringLiteral("0.0000000");
    EngineGridTextMemo text(static_cast<std::size_t>(N) * 3);
    int n = firstFixed ? 1 : 0;
    for (int c = 1; c < N; c += 3, ++n) {
        cell(c, 1) = text(whole, at(d.spanStart, n));
        if (c + 1 < N)
            cell(c + 1, 1) = text(whole, at(d.spanEnd, n) - at(d.spanStart, n));
        if (c + 2 < N)
            cell(c + 2, 1) = text(whole, at(d.spanEnd, n));
        cell(c, 2) = text(fine, at(d.reactionLeft, n));
        if (c + 2 < N)
            cell(c + 2, 2) = text(fine, at(d.reactionRight, n));
        cell(c, 3) = text(fine, at(d.momentLeft, n));
        // The grid holds the right end moment with the opposite sign to momentRight, the sense
        // finalMomentRight has as well.
        if (c + 2 < N)
            cell(c + 2, 3) = text(fine, -at(d.momentRight, n));
    }
    cell(N - 1, 1) = FloatToStr(memberEnd);
    return g;
}

}   // namespace

GridTexts engine_input_grid(const BeamSpanData& d, int f, double memberEnd)
{
    int N = 0;
    std::vector<QString> texts = engine_input_texts(d, f, memberEnd, N);
    GridTexts g(static_cast<std::size_t>(N), std::vector<QString>(kEngineInputRows));
    for (std::size_t c = 0; c < g.size(); ++c)
        for (std::size_t r = 0; r < kEngineInputRows; ++r)
            g[c][r] = std::move(texts[c * kEngineInputRows + r]);
    return g;
}

int engine_input_cells(const BeamSpanData& d, int endCode, double memberEnd,
                       const std::function<void(int, int, const QString&)>& put)
{
    int N = 0;
    const std::vector<QString> texts = engine_input_texts(d, endCode, memberEnd, N);
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < static_cast<int>(kEngineInputRows); ++r)
            put(c, r, texts[static_cast<std::size_t>(c) * kEngineInputRows + static_cast<std::size_t>(r)]);
    return N;
}

std::vector<std::pair<int, QString>> engine_own_row(const BeamSpanData& d, const GridTexts& input)
{
    return engine_own_row(d, input.size() > 2 && input[2][0] == QLatin1String("1(L)"));
}

std::vector<std::pair<int, QString>> engine_own_row(const BeamSpanData& d, bool firstSpanHeld)
{
    std::vector<std::pair<int, QString>> out;
    const int e = d.supports;
    int n = firstSpanHeld ? 1 : 0;
    // Writes at most e groups: for three supports columns 1, 4 and 7, which are spans 0 to 2, or 1
    // to 3 when the first end is held.
    for (int c = 1; c < 3 * e; c += 3, ++n) {
        if (static_cast<std::size_t>(n) >= d.finalMomentLeft.size())
            break;
        out.push_back({c, FloatToStr(d.finalMomentLeft[static_cast<std::size_t>(n)])});
        out.push_back({c + 2, FloatToStr(-d.finalMomentRight[static_cast<std::size_t>(n)])});
    }
    return out;
}

std::optional<EngineMoments> engine_moments(const QStringList& headers, const QStringList& row90, int e)
{
    static const QStringList codes{"1(L)", "2(L)", "3(L)", "5(L)", "6(L)"};
    bool any = false;
    for (const QString& t : row90)
        any = any || !t.trimmed().isEmpty();
    if (!any)
        return std::nullopt;
    EngineMoments m;
    m.finalLeft.assign(static_cast<std::size_t>(e + 2), 0.0);
    m.finalRight.assign(static_cast<std::size_t>(e + 2), 0.0);
    int n = headers.size() > 2 && headers[2] == QLatin1String("1(L)") ? 1 : 0;
    // The bound takes in e code columns: for three supports 2, 5 and 8, so a fourth group with its
    // code in column 11 is not read. The left moment stands one column before the code, the right
    // one after it.
    for (int c = 0; c <= 3 * e - 1 && c < headers.size(); ++c) {
        if (!codes.contains(headers[c]) || c < 1 || c + 1 >= row90.size())
            continue;
        if (n >= e + 2)
            break;
        const double l = StrToFloat(row90[c - 1]);
        const double r = StrToFloat(row90[c + 1]);
        m.finalLeft[static_cast<std::size_t>(n)] = l;
        m.finalRight[static_cast<std::size_t>(n)] = r;
        m.row96.push_back({c - 1, FloatToStr(l)});
        // Negated like the right moments of the own row, so both rows show the same sense.
        m.row96.push_back({c + 1, FloatToStr(-r)});
        ++n;
    }
    return m;
}
