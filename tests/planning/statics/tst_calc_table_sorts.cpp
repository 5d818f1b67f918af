// The client-side sorts of the calculation tables are stable whatever the
// rows look like: a sorted table with a few rows added, or rows in any
// order, with empty values and ties, comes out as a stable sort puts it.
#include "testmain.h"

#include "CalcTables.h"

#include <algorithm>
#include <random>

class TestCalcTableSorts : public QObject {
    Q_OBJECT
private slots:
    void kraftSortIsStable();
};

void TestCalcTableSorts::kraftSortIsStable()
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 9);
    auto value = [&]() -> Num {
        const int p = pick(random);
        if (p == 0)
            return std::nullopt;
        return double(pick(random) % 4);
    };
    auto reference = [](std::vector<KraftRow> rows) {
        auto key = [](const Num& n) { return n ? std::make_pair(1, *n) : std::make_pair(0, 0.0); };
        std::stable_sort(rows.begin(), rows.end(), [&](const KraftRow& a, const KraftRow& b) {
            return std::make_tuple(key(a.X1), key(a.Kraft), key(a.Moment), key(a.Querkraft), key(a.BE), key(a.Richtung))
                < std::make_tuple(key(b.X1), key(b.Kraft), key(b.Moment), key(b.Querkraft), key(b.BE), key(b.Richtung));
        });
        return rows;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<KraftRow> rows;
        const int n = round % 40;
        for (int i = 0; i < n; ++i) {
            KraftRow r;
            r.X1 = value();
            r.Kraft = value();
            r.Querkraft = value();
            r.Bezeichnung = QString::number(i);
            rows.push_back(r);
        }
        // Half the rounds: sorted, then a few rows added at the end.
        if (round % 2 == 0) {
            rows = reference(rows);
            for (int i = 0; i < round % 7; ++i) {
                KraftRow r;
                r.X1 = value();
                r.Bezeichnung = QStringLiteral("added %1").arg(i);
                rows.push_back(r);
            }
        }
        const std::vector<KraftRow> expected = reference(rows);
        sort_kraft(rows);
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].Bezeichnung, expected[i].Bezeichnung);
    }
}

PONTIX_TEST_MAIN(TestCalcTableSorts)
#include "tst_calc_table_sorts.moc"
