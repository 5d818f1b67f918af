// Reading a run of lines made from numbers at once gives what a loop over
// Numbers(i) gives: the same lines, the same numbers, and it stops at the
// first line set as text.
#include "Classes.h"
#include "SysUtils.h"
#include "testmain.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

QString number_run_text(const TCarriedNumbers& n)
{
    return FormatFloat(QStringLiteral("0.00"), n.values[0]) + QLatin1Char(';') + n.field();
}

const TLineKind number_run_kind{number_run_text, nullptr, nullptr, false};

// The lines from `from` on as Numbers(i) reads them, up to the first set
// as text; where that one stands.
int number_run_by_index(const TStrings& list, int from, int to, std::vector<std::pair<int, TLineValues>>& seen)
{
    int i = from;
    for (; i < to; ++i) {
        const TCarriedNumbers* n = list.Numbers(i);
        if (!n)
            break;
        seen.push_back({i, n->values});
    }
    return i;
}

}  // namespace

class TestNumberLineRuns : public QObject {
    Q_OBJECT

private slots:
    void runsAsNumbersReadsThem();
    void listWithoutNumbers();
    void outOfRangeRaises();
};

// Lists of lines made from numbers, lines set as text, lines whose numbers
// were no numbers (made into text at once) and lines made into text later:
// from every start to every end, the same lines as Numbers(i) gives.
void TestNumberLineRuns::runsAsNumbersReadsThem()
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int round = 0; round < 60; ++round) {
        TStringList list;
        for (int i = 0; i < round % 13; ++i) {
            const int what = pick(random);
            const double x = pick(random) * 1.5;
            if (what < 55)
                list.AddNumbers(TLineNumbers{&number_run_kind, {x, 1, 2, 3, 4}, QStringLiteral("f")});
            else if (what < 70)
                list.AddNumbers(TLineNumbers{&number_run_kind, {std::nan(""), 1, 2, 3, 4}, QStringLiteral("f")});
            else
                list.Add(QStringLiteral("text %1").arg(i));
        }
        if (round % 3 == 0 && list.Count() > 0)
            list.setStrings(list.Count() / 2, QStringLiteral("replaced"));
        if (round % 5 == 0 && list.Count() > 0)
            (void)list.Strings(0);   // a line whose text was made still carries its numbers
        const int count = list.Count();
        for (int from = 0; from <= count; ++from) {
            for (int to = from; to <= count; ++to) {
                std::vector<std::pair<int, TLineValues>> expected, got;
                const int expectedEnd = number_run_by_index(list, from, to, expected);
                const int end = list.readNumberLines(from, to, [&](int i, const TCarriedNumbers& n) {
                    QCOMPARE(&n, list.Numbers(i));
                    got.push_back({i, n.values});
                });
                QCOMPARE(end, expectedEnd);
                QVERIFY(got == expected);
            }
        }
    }
}

void TestNumberLineRuns::listWithoutNumbers()
{
    TStringList list;
    int calls = 0;
    const auto count = [&calls](int, const TCarriedNumbers&) { ++calls; };
    QCOMPARE(list.readNumberLines(0, 0, count), 0);
    list.Add(QStringLiteral("a"));
    list.Add(QStringLiteral("b"));
    QCOMPARE(list.readNumberLines(0, 2, count), 0);
    QCOMPARE(list.readNumberLines(1, 2, count), 1);
    QCOMPARE(list.readNumberLines(2, 2, count), 2);
    QCOMPARE(calls, 0);
}

void TestNumberLineRuns::outOfRangeRaises()
{
    TStringList list;
    list.AddNumbers(TLineNumbers{&number_run_kind, {1, 0, 0, 0, 0}, QStringLiteral("f")});
    const auto none = [](int, const TCarriedNumbers&) {};
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.readNumberLines(0, 2, none));
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.readNumberLines(-1, 1, none));
    QCOMPARE(list.readNumberLines(0, 1, none), 1);
}

PONTIX_TEST_MAIN(TestNumberLineRuns)
#include "tst_number_line_runs.moc"
