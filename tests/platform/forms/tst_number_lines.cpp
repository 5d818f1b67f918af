// Lines made from numbers: the list behaves as if their texts had been
// added, in content and (for a sorted list box) in order, whatever is done
// to it; the numbers stay readable beside the lines.
#include "testmain.h"

#include "Classes.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

QString number_lines_text(const TLineNumbers& n)
{
    return FormatFloat(QStringLiteral("0000000.00"), n.values[0]) + QLatin1Char(';')
        + FormatFloat(QStringLiteral("0.0000"), n.values[1]) + QLatin1Char(';') + n.field;
}

bool number_lines_key(const TLineNumbers& n, long long& key)
{
    long long digits = 0;
    if (!FormattedDigits(n.values[0], 2, digits) || digits > 999999999 || (digits != 0 && n.values[0] < 0))
        return false;
    key = digits;
    return true;
}

bool number_lines_shown_alike(double a, double b, int places)
{
    long long da = 0, db = 0;
    return FormattedDigits(a, places, da) && FormattedDigits(b, places, db) && da == db
        && (da == 0 || std::signbit(a) == std::signbit(b));
}

int number_lines_order(const TLineNumbers& a, const TLineNumbers& b)
{
    if (a.field == b.field && number_lines_shown_alike(a.values[0], b.values[0], 2)
        && number_lines_shown_alike(a.values[1], b.values[1], 4))
        return 0;
    return kLineOrderUnknown;
}

const TLineKind number_lines_kind{number_lines_text, number_lines_key, number_lines_order};

TLineNumbers number_line(double x, double y, const QString& field = QStringLiteral("a"))
{
    TLineNumbers n;
    n.kind = &number_lines_kind;
    n.values = {x, y, 0, 0, 0};
    n.field = field;
    return n;
}

}  // namespace

class TestNumberLines : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void sameAsTheTexts_data();
    void sameAsTheTexts();
    void keptBesideTheLines();
    void textOfTheMomentOfAdding();
};

void TestNumberLines::sameAsTheTexts_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::newRow("sorted") << true;
    QTest::newRow("unsorted") << false;
}

// Random edits on two list boxes, one given texts, one numbers: equal line
// for line after every step. The positions include equal ones (the rest of
// the text decides), negative ones and large ones (no key: the text
// decides), and values that are no number (kept as text).
void TestNumberLines::sameAsTheTexts()
{
    QFETCH(bool, sorted);
    TForm form;
    auto* texts = new TListBox(&form);
    auto* numbers = new TListBox(&form);
    texts->setSorted(sorted);
    numbers->setSorted(sorted);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 99);
    const double specials[] = {-12.5, -0.004, 0.004, 1e7, 12345678.9, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 0.005, 999999.995};
    auto value = [&]() -> double {
        const int p = pick(random);
        if (p < 8)
            return specials[p];
        if (p < 30)
            return double(pick(random));   // many equal positions
        return pick(random) * 37.123456 + pick(random) * 0.00049;
    };
    for (int step = 0; step < 3000; ++step) {
        const int op = pick(random);
        const TLineNumbers n = number_line(value(), value(), pick(random) < 50 ? QStringLiteral("a") : QStringLiteral("B"));
        const int count = texts->items().Count();
        if (op < 55 || count == 0) {
            const int a = texts->items().Add(number_lines_text(n));
            const int b = numbers->items().AddNumbers(n);
            QCOMPARE(b, a);
        } else if (op < 80) {
            const int i = pick(random) % count;
            texts->items().setStrings(i, number_lines_text(n));
            numbers->items().setNumbers(i, n);
        } else if (op < 90) {
            const int i = pick(random) % count;
            texts->items().Delete(i);
            numbers->items().Delete(i);
        } else if (op < 95) {
            const int i = pick(random) % count;
            texts->items().setStrings(i, QStringLiteral("text %1").arg(step));
            numbers->items().setStrings(i, QStringLiteral("text %1").arg(step));
        } else {
            const int i = pick(random) % count;
            QCOMPARE(numbers->items().Strings(i), texts->items().Strings(i));
        }
        QCOMPARE(numbers->items().Count(), texts->items().Count());
        if (step % 100 == 0)
            QCOMPARE(numbers->items().list(), texts->items().list());
    }
    QCOMPARE(numbers->items().list(), texts->items().list());
    QCOMPARE(numbers->items().Text(), texts->items().Text());
    QCOMPARE(numbers->items().IndexOf(texts->items()[5]), texts->items().IndexOf(texts->items()[5]));
}

void TestNumberLines::keptBesideTheLines()
{
    TStringList list;
    list.Add(QStringLiteral("first"));
    QCOMPARE(list.Numbers(0), nullptr);
    list.AddNumbers(number_line(12.345, 1));
    QVERIFY(list.Numbers(1));
    QCOMPARE(list.Numbers(1)->values[0], 12.345);
    QCOMPARE(list[1], QStringLiteral("0000012,35;1,0000;a"));
    QVERIFY(list.Numbers(1));   // made into text, still carried

    // A value that is no number: the line is its text alone.
    list.AddNumbers(number_line(std::nan(""), 1));
    QCOMPARE(list.Numbers(2), nullptr);
    QVERIFY(list[2].startsWith(QStringLiteral("NAN;")));

    // Replaced as text: nothing carried any more.
    list.setStrings(1, QStringLiteral("other"));
    QCOMPARE(list.Numbers(1), nullptr);

    // A copy carries them too; an insert keeps them beside their lines.
    list.setNumbers(0, number_line(5, 2));
    list.Insert(0, QStringLiteral("top"));
    QCOMPARE(list.Numbers(1)->values[0], 5.0);
    TStringList copy;
    copy.Assign(list);
    QCOMPARE(copy.list(), list.list());
    QCOMPARE(copy.Numbers(1)->values[1], 2.0);
    copy.setText(QStringLiteral("x\ny"));
    QCOMPARE(copy.Numbers(0), nullptr);
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.Numbers(9));
}

// The text is made later but as it would have been made when the line was
// added: with the decimal separator of that moment.
void TestNumberLines::textOfTheMomentOfAdding()
{
    TStringList list;
    list.AddNumbers(number_line(1.5, 2.25));
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    list.AddNumbers(number_line(1.5, 2.25));
    QCOMPARE(list[0], QStringLiteral("0000001,50;2,2500;a"));
    QCOMPARE(list[1], QStringLiteral("0000001.50;2.2500;a"));
    QCOMPARE(FormatSettings().DecimalSeparator, QLatin1Char('.'));
}

PONTIX_TEST_MAIN(TestNumberLines)
#include "tst_number_lines.moc"
