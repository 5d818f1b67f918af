// The client-side sorts of the calculation tables are stable whatever the
// rows look like: a sorted table with a few rows added, or rows in any
// order, with empty values and ties, comes out as a stable sort puts it.
// The shear merge and the check that skips a sort give what the plain
// sort of the whole table after every change gave, row for row and bit
// for bit, on tables of every kind (unsorted, ties, empty and NaN keys).
#include "testmain.h"

#include "BeamStage.h"
#include "CalcTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {
int sorts_compare(const Num& a, const Num& b)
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

bool sorts_before(const KraftRow& a, const KraftRow& b)
{
    for (auto key : {&KraftRow::X1, &KraftRow::Kraft, &KraftRow::Moment, &KraftRow::Querkraft, &KraftRow::BE,
                     &KraftRow::Richtung}) {
        const int c = sorts_compare(a.*key, b.*key);
        if (c != 0)
            return c < 0;
    }
    return false;
}

// The sort as it always was: a plain stable sort of the whole table.
void sorts_reference_sort(std::vector<KraftRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), sorts_before);
}

// The shear merge as it always was: a scan over every row and a sort of
// the whole table per distributed load, a scan per support.
void sorts_reference_merge(std::vector<KraftRow>& kraft, const std::vector<QKRow>& qk_rows,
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
        bool at_start = false, at_end = false, first_inside_seen = false;
        double first_inside = q, last_inside = 0.0;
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
        auto row = [](double x, double qq, double be) {
            KraftRow r;
            r.X1 = x;
            r.Querkraft = qq;
            r.BE = be;
            return r;
        };
        if (!at_start)
            kraft.push_back(row(xs, first_inside, xe - xs));
        if (!at_end)
            kraft.push_back(row(xe, last_inside, 0.0));
        sorts_reference_sort(kraft);
    }
    for (const AbschnRow& support : abschn) {
        const double xa = val(support.X1) + 0.00005;
        for (size_t i = 0; i + 1 < kraft.size(); ++i) {
            if (val(kraft[i].X1) < xa && val(kraft[i + 1].X1) > xa) {
                KraftRow split;
                split.X1 = xa;
                split.Querkraft = val(kraft[i].Querkraft);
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

// Bit for bit, NaN and the sign of zero included.
QString sorts_bits(const Num& n)
{
    if (!n)
        return QStringLiteral("-");
    quint64 bits = 0;
    std::memcpy(&bits, &*n, sizeof bits);
    return QString::number(bits, 16);
}

QString sorts_row(const KraftRow& r)
{
    return QStringList{r.Bezeichnung, sorts_bits(r.X1), sorts_bits(r.Kraft), sorts_bits(r.Moment),
                       sorts_bits(r.Querkraft), sorts_bits(r.BE), sorts_bits(r.Richtung)}
        .join(QLatin1Char('|'));
}

QStringList sorts_table(const std::vector<KraftRow>& rows)
{
    QStringList out;
    for (const KraftRow& r : rows)
        out << sorts_row(r);
    return out;
}

// Values from a small set, so that ties are common; empty, NaN, infinite
// and -0 values when asked for.
struct SortsValues {
    std::mt19937 random;
    bool odd = false;

    explicit SortsValues(unsigned seed) : random(seed) {}

    Num operator()(int spread)
    {
        std::uniform_int_distribution<int> pick(0, 99);
        const int p = pick(random);
        if (odd && p < 3)
            return std::numeric_limits<double>::quiet_NaN();
        if (odd && p < 5)
            return p == 3 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        if (odd && p < 8)
            return -0.0;
        if (p < 15)
            return std::nullopt;
        return double(pick(random) % spread) * 50.0;
    }
};
}  // namespace

class TestCalcTableSorts : public QObject {
    Q_OBJECT
private slots:
    void kraftSortIsStable();
    void kraftSortWithNotANumber();
    void inOrderAroundChangedRows_data();
    void inOrderAroundChangedRows();
    void shearMergeAsBefore();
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
        QVERIFY(sort_kraft(rows));
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].Bezeichnung, expected[i].Bezeichnung);
    }
}

// A NaN key makes the order no order at all: the table then comes out as
// the plain stable sort of the whole table leaves it, and the sort says so.
void TestCalcTableSorts::kraftSortWithNotANumber()
{
    SortsValues value(5);
    value.odd = true;
    int withNaN = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<KraftRow> rows;
        for (int i = 0; i < round % 30; ++i) {
            KraftRow r;
            r.X1 = value(6);
            r.Kraft = value(3);
            r.Moment = value(2);
            r.Bezeichnung = QString::number(i);
            rows.push_back(r);
        }
        if (round % 3 == 0)
            sorts_reference_sort(rows);
        bool nan = false;
        for (const KraftRow& r : rows)
            for (const Num* n : {&r.X1, &r.Kraft, &r.Moment})
                nan = nan || (*n && std::isnan(**n));
        withNaN += nan ? 1 : 0;
        std::vector<KraftRow> expected = rows;
        sorts_reference_sort(expected);
        QCOMPARE(sort_kraft(rows), !nan);
        QCOMPARE(sorts_table(rows), sorts_table(expected));
    }
    QVERIFY(withNaN > 50);
}

void TestCalcTableSorts::inOrderAroundChangedRows_data()
{
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<bool>("inOrder");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("nothing changed") << QList<double>{1, 2, 3} << QList<int>{} << true;
    QTest::newRow("added last, in order") << QList<double>{1, 2, 3} << QList<int>{2} << true;
    QTest::newRow("added last, a tie") << QList<double>{1, 2, 2} << QList<int>{2} << true;
    QTest::newRow("added last, out of order") << QList<double>{1, 3, 2} << QList<int>{2} << false;
    QTest::newRow("first changed, too large") << QList<double>{4, 2, 3} << QList<int>{0} << false;
    QTest::newRow("middle changed, in place") << QList<double>{1, 2.5, 3} << QList<int>{1} << true;
    QTest::newRow("middle changed, past next") << QList<double>{1, 3.5, 3} << QList<int>{1} << false;
    QTest::newRow("middle changed, before previous") << QList<double>{1, 0.5, 3} << QList<int>{1} << false;
    QTest::newRow("two changed, in order") << QList<double>{1, 2, 3, 4} << QList<int>{1, 3} << true;
    QTest::newRow("two changed, second out") << QList<double>{1, 2, 5, 4} << QList<int>{1, 3} << false;
    QTest::newRow("changed twice") << QList<double>{1, 2, 3} << QList<int>{1, 1} << true;
    QTest::newRow("changed row NaN") << QList<double>{1, nan} << QList<int>{1} << false;
    QTest::newRow("only row") << QList<double>{7} << QList<int>{0} << true;
    QTest::newRow("index beyond the table") << QList<double>{1, 2} << QList<int>{2} << false;
}

void TestCalcTableSorts::inOrderAroundChangedRows()
{
    QFETCH(QList<double>, x);
    QFETCH(QList<int>, changed);
    QFETCH(bool, inOrder);
    std::vector<KraftRow> rows;
    for (double v : x) {
        KraftRow r;
        r.X1 = v;
        r.Kraft = 0.0;
        rows.push_back(r);
    }
    std::vector<std::size_t> at;
    for (int i : changed)
        at.push_back(std::size_t(i));
    QCOMPARE(kraft_in_order_around(rows, at), inOrder);
}

void TestCalcTableSorts::shearMergeAsBefore()
{
    for (int round = 0; round < 1500; ++round) {
        SortsValues value(unsigned(round) + 1);
        value.odd = round % 5 == 4;
        std::mt19937& random = value.random;
        std::uniform_int_distribution<int> pick(0, 99);
        std::vector<KraftRow> kraft;
        const int nk = round % 23;
        for (int i = 0; i < nk; ++i) {
            KraftRow r;
            r.X1 = value(12);
            // Most tables come with every position set.
            if (!value.odd && round % 3 != 0 && !r.X1)
                r.X1 = double(i) * 50.0;
            r.Kraft = pick(random) < 60 ? Num(0.0) : value(3);
            r.Moment = value(2);
            r.Querkraft = value(3);
            r.BE = value(3);
            r.Richtung = value(2);
            r.Bezeichnung = QStringLiteral("k%1").arg(i);
            kraft.push_back(r);
        }
        // Two rounds in three come sorted, as the load model hands them on.
        if (round % 3 != 0)
            sorts_reference_sort(kraft);
        std::vector<QKRow> qk;
        for (int i = 0; i < round % 9; ++i) {
            QKRow q;
            q.X1 = value(12);
            q.BE = pick(random) < 10 ? Num(-50.0 * (1 + pick(random) % 3)) : value(5);
            q.Querkraft = pick(random) < 10 ? value(3) : Num(0.25 * (1 + pick(random) % 7));
            q.Richtung = 0.0;
            q.Bezeichnung = QStringLiteral("QK");
            qk.push_back(q);
        }
        std::vector<AbschnRow> abschn;
        for (int i = 0; i < round % 6; ++i) {
            AbschnRow a;
            a.X1 = pick(random) < 50 ? Num(double(pick(random) % 12) * 50.0) : value(12);
            abschn.push_back(a);
        }
        // The beam stage's rows, with their source rows and the supports
        // by position, come back as the table's rows do, none with a source.
        std::vector<StageLoadRow> loads;
        for (const KraftRow& r : kraft) {
            StageLoadRow& l = loads.emplace_back();
            l.source = int(loads.size()) - 1;
            l.X1 = r.X1;
            l.Kraft = r.Kraft;
            l.Moment = r.Moment;
            l.Querkraft = r.Querkraft;
            l.BE = r.BE;
            l.Richtung = r.Richtung;
            l.Bezeichnung = r.Bezeichnung;
        }
        std::vector<double> supportX;
        for (const AbschnRow& a : abschn)
            supportX.push_back(val(a.X1));
        std::vector<KraftRow> expected = kraft;
        sorts_reference_merge(expected, qk, abschn);
        merge_shear_forces(kraft, qk, abschn);
        QCOMPARE(sorts_table(kraft), sorts_table(expected));
        merge_shear_forces(loads, qk, supportX);
        std::vector<KraftRow> merged;
        for (const StageLoadRow& l : loads) {
            QCOMPARE(l.source, -1);
            KraftRow& r = merged.emplace_back();
            r.X1 = l.X1;
            r.Kraft = l.Kraft;
            r.Moment = l.Moment;
            r.Querkraft = l.Querkraft;
            r.BE = l.BE;
            r.Richtung = l.Richtung;
            r.Bezeichnung = l.Bezeichnung;
        }
        QCOMPARE(sorts_table(merged), sorts_table(expected));
    }
}

PONTIX_TEST_MAIN(TestCalcTableSorts)
#include "tst_calc_table_sorts.moc"
