// The deflection list box as the support displacement stage rewrites it:
// the lines given their new deflections at once end as giving them one
// after the other does, and as rewriting the lines' texts does, in texts,
// order, numbers and the items the list box shows; the list box is told.
#include "testmain.h"

#include "BeamStage.h"
#include "DeflectionLine.h"
#include "Forms.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QListWidget>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// A list as the beam stage fills it: runs of lines at one x (supports and
// loads: alike lines, and lines whose moment jumps), a line at a negative
// x and beyond seven digits (no key), lines made into text.
struct DeflectionListCase {
    std::vector<BeamSample> samples;
    std::vector<BeamSample> rewritten;   // the new y and yTotal of line j
    std::vector<bool> rewrite;
};

DeflectionListCase deflection_list_case(unsigned seed)
{
    DeflectionListCase c;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_real_distribution<double> unit(-1, 1);
    double x = -2.5;
    for (int j = 0; j < 600; ++j) {
        BeamSample s;
        const int p = pick(random);
        if (j == 0 || p >= 30)
            x += 0.5 + pick(random) * 0.37;
        s.x = j == 300 ? 12345678.5 : x;
        const bool alike = p < 15 && j > 0;
        const BeamSample& before = j > 0 ? c.samples.back() : s;
        s.y = alike ? before.y : unit(random) * 3;
        s.yTotal = alike ? before.yTotal : s.y + unit(random) * 1e-3;
        s.moment = alike || p < 20 ? before.moment + (p < 20 && !alike ? 1.5 : 0) : unit(random) * 500;
        c.samples.push_back(s);
    }
    for (std::size_t j = 0; j < c.samples.size(); ++j) {
        BeamSample s = c.samples[j];
        const int p = pick(random);
        // Mostly new deflections; some the same, so that alike lines stay
        // alike (and one written again sorts before its twin not written
        // again); a few that are no number.
        if (p < 30) {
            s.y = c.samples[j].y;
        } else {
            s.y = unit(random) * 4;
            s.yTotal = p < 33 ? std::numeric_limits<double>::quiet_NaN() : s.y + unit(random) * 1e-3;
        }
        c.rewritten.push_back(s);
        c.rewrite.push_back(pick(random) >= 20);
    }
    return c;
}

// The moment of the line before line j, as it reads.
double deflection_list_moment_before(const TStrings& list, int j)
{
    const TCarriedNumbers* previous = list.Numbers(j - 1);
    return previous ? deflection_line_fields(*previous).moment : StrToFloat(extract_field(list[j - 1], 4));
}

// What the stage does to a line set as text: its x and W stay, and its
// moment, but for the last line, which takes the one of the line before.
QString deflection_list_text_again(const TStrings& list, int j, const BeamSample& s)
{
    const QString old = list[j];
    QString moment = extract_field(old, 4);
    if (j == list.Count() - 1)
        moment = FormatFloat("0.0000", deflection_list_moment_before(list, j));
    return extract_field(old, 0) + ';' + FormatFloat("0.0000", s.y) + ';' + FormatFloat("0.0000", s.yTotal) + ';'
        + extract_field(old, 3) + ';' + moment + ';';
}

// atOnce rewrites as the support displacement stage does, telling the
// list which new values are numbers; atOnceTrueFalse only whether it gave
// the line new values.
enum class DeflectionListWay { texts, oneByOne, atOnce, atOnceTrueFalse };

TListBox* deflection_list_box(TForm& form, const DeflectionListCase& c, bool sorted, DeflectionListWay way)
{
    auto* box = new TListBox(&form);
    box->setSorted(sorted);
    const QString w = QStringLiteral("12,5");
    if (way == DeflectionListWay::texts) {
        for (const BeamSample& s : c.samples)
            box->items().Add(beam_list_line(s.x, s.y, s.yTotal, w, s.moment));
    } else if (way == DeflectionListWay::oneByOne) {
        box->items().AddNumberLines(&kDeflectionLineKind, w, int(c.samples.size()), [&c](int k) {
            const BeamSample& s = c.samples[std::size_t(k)];
            return deflection_line_values(s.x, s.y, s.yTotal, s.moment);
        });
    } else {
        // As the beam stage adds them: with their keys made beside them.
        box->items().AddNumberLines(&kDeflectionLineKind, w, int(c.samples.size()), [&c](int k) {
            const BeamSample& s = c.samples[std::size_t(k)];
            return deflection_line_keyed_values(s.x, s.y, s.yTotal, s.moment);
        });
    }
    if (way != DeflectionListWay::texts) {
        // A line replaced by its text, and lines whose text was read.
        box->items().setStrings(40, box->items()[40]);
        for (int i = 100; i < 110; ++i)
            (void)box->items().Strings(i);
    }
    return box;
}

void deflection_list_rewrite(TStrings& list, const DeflectionListCase& c, DeflectionListWay way)
{
    const int n = list.Count();
    if (way == DeflectionListWay::atOnce) {
        list.setNumberValuesOf(0, n, [&](int j, const TCarriedNumbers* numbers, TLineValues& values) {
            if (!c.rewrite[std::size_t(j)])
                return TLineRewrite::Kept;
            const BeamSample& s = c.rewritten[std::size_t(j)];
            if (!numbers) {
                list.setStrings(j, deflection_list_text_again(list, j, s));
                return TLineRewrite::Kept;
            }
            if (j == n - 1) {
                list.setNumbers(j, deflection_line_numbers(numbers->values[0], s.y, s.yTotal, numbers->field(),
                                                           deflection_list_moment_before(list, j), true));
                return TLineRewrite::Kept;
            }
            return deflection_line_again_values(numbers->values, s.y, s.yTotal, values) ? TLineRewrite::NumberValues
                                                                                         : TLineRewrite::Values;
        });
        return;
    }
    if (way == DeflectionListWay::atOnceTrueFalse) {
        list.setNumberValuesOf(0, n, [&](int j, const TCarriedNumbers* numbers, TLineValues& values) {
            if (!c.rewrite[std::size_t(j)])
                return false;
            const BeamSample& s = c.rewritten[std::size_t(j)];
            if (!numbers) {
                list.setStrings(j, deflection_list_text_again(list, j, s));
                return false;
            }
            if (j == n - 1) {
                list.setNumbers(j, deflection_line_numbers(numbers->values[0], s.y, s.yTotal, numbers->field(),
                                                           deflection_list_moment_before(list, j), true));
                return false;
            }
            values = deflection_line_again_values(numbers->values, s.y, s.yTotal);
            return true;
        });
        return;
    }
    for (int j = 0; j < n; ++j) {
        if (!c.rewrite[std::size_t(j)])
            continue;
        const BeamSample& s = c.rewritten[std::size_t(j)];
        const TCarriedNumbers* numbers = list.Numbers(j);
        if (way == DeflectionListWay::texts || !numbers) {
            list.setStrings(j, deflection_list_text_again(list, j, s));
        } else if (j == n - 1) {
            list.setNumbers(j, deflection_line_numbers(numbers->values[0], s.y, s.yTotal, numbers->field(),
                                                       deflection_list_moment_before(list, j), true));
        } else {
            list.setNumberValues(j, deflection_line_again_values(numbers->values, s.y, s.yTotal));
        }
    }
}

bool deflection_list_same_numbers(const TCarriedNumbers* a, const TCarriedNumbers* b)
{
    if (!a || !b)
        return !a && !b;
    return a->kind == b->kind && std::memcmp(a->values.data(), b->values.data(), sizeof a->values) == 0
        && a->field() == b->field();
}

}  // namespace

class TestDeflectionList : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void rewrittenAtOnceAsOneByOne_data();
    void rewrittenAtOnceAsOneByOne();
};

void TestDeflectionList::rewrittenAtOnceAsOneByOne_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u})
        for (bool sorted : {true, false})
            QTest::addRow("seed %u, %s", seed, sorted ? "sorted" : "unsorted") << sorted << seed;
}

void TestDeflectionList::rewrittenAtOnceAsOneByOne()
{
    QFETCH(bool, sorted);
    QFETCH(unsigned, seed);
    const DeflectionListCase c = deflection_list_case(seed);
    TForm form;
    TListBox* texts = deflection_list_box(form, c, sorted, DeflectionListWay::texts);
    TListBox* single = deflection_list_box(form, c, sorted, DeflectionListWay::oneByOne);
    TListBox* bulk = deflection_list_box(form, c, sorted, DeflectionListWay::atOnce);
    TListBox* plain = deflection_list_box(form, c, sorted, DeflectionListWay::atOnceTrueFalse);
    // Read as texts before the rewrite: the one list given the lines one by
    // one (its lines go the general way), not the one given them at once,
    // whose lines, their texts not made, mostly keep their places unseen.
    QCOMPARE(single->items().list(), texts->items().list());
    QCOMPARE(single->listWidget()->count(), texts->listWidget()->count());

    auto& bulkLines = static_cast<TNotifyingStrings&>(bulk->items());
    int told = 0;
    bulkLines.OnChange = [&told, old = bulkLines.OnChange] {
        ++told;
        old();
    };
    deflection_list_rewrite(texts->items(), c, DeflectionListWay::texts);
    deflection_list_rewrite(single->items(), c, DeflectionListWay::oneByOne);
    deflection_list_rewrite(bulk->items(), c, DeflectionListWay::atOnce);
    deflection_list_rewrite(plain->items(), c, DeflectionListWay::atOnceTrueFalse);
    QVERIFY(told >= 1);

    QCOMPARE(bulk->items().Count(), single->items().Count());
    for (int i = 0; i < bulk->items().Count(); ++i)
        QVERIFY2(deflection_list_same_numbers(bulk->items().Numbers(i), single->items().Numbers(i))
                     && deflection_list_same_numbers(plain->items().Numbers(i), single->items().Numbers(i)),
                 qPrintable(QStringLiteral("line %1").arg(i)));
    QCOMPARE(bulk->items().list(), single->items().list());
    QCOMPARE(plain->items().list(), single->items().list());
    QCOMPARE(bulk->items().list(), texts->items().list());
    QListWidget* shown = bulk->listWidget();
    QListWidget* expected = texts->listWidget();
    QCOMPARE(shown->count(), expected->count());
    for (int i = 0; i < shown->count(); ++i)
        QCOMPARE(shown->item(i)->text(), expected->item(i)->text());
}

PONTIX_TEST_MAIN(TestDeflectionList)
#include "tst_deflection_list.moc"
