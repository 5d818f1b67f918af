// Deflection lines sharing their x are ordered by their numbers exactly as
// the sorted list box orders their texts: without regard to case, equal
// lines in the order added.
#include "testmain.h"

#include "DeflectionLine.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

// How a sorted list orders the two texts: below 0 when a goes first even
// when added last, above 0 when b does, 0 when both stay as added.
int deflection_texts_order(const QString& a, const QString& b)
{
    TNotifyingStrings list;
    list.setKeepSorted(true);
    list.Add(b);
    list.Add(a);
    const bool aFirst = list.Strings(0) == a && list.Strings(0) != b;
    TNotifyingStrings again;
    again.setKeepSorted(true);
    again.Add(a);
    again.Add(b);
    const bool bFirst = again.Strings(0) == b && again.Strings(0) != a;
    return aFirst ? -1 : bFirst ? 1 : 0;
}

// A value drawn to make texts that differ late, in their length, sign or
// rounding, or not at all.
double deflection_order_value(std::mt19937_64& random, double base)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> pick(0, 11);
    switch (pick(random)) {
    case 0: return base;
    case 1: return -base;
    case 2: return 0.0;
    case 3: return -0.0;
    case 4: return base + 0.00004;                       // rounds alike, or not
    case 5: return std::round(base * 1e4) / 1e4 + 0.00005;   // a half
    case 6: return unit(random) * 0.00006;               // near zero, either sign
    case 7: return base * 10;                            // one more digit
    case 8: return unit(random) * std::pow(10.0, int(unit(random) * 6));
    case 9: return unit(random) * 2e10;                  // beyond the digits written
    case 10: return base * (1 + 1e-15);
    default: return unit(random) * 100;
    }
}

}  // namespace

class TestDeflectionLineOrder : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormatSettings().DecimalSeparator = QLatin1Char(','); }
    void ordersAsTheTexts_data();
    void ordersAsTheTexts();
    void fieldsAsTheirTexts();
};

void TestDeflectionLineOrder::ordersAsTheTexts_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(u',');
    QTest::newRow("point") << QChar(u'.');
    QTest::newRow("colon") << QChar(u':');   // above the digits
    QTest::newRow("letter") << QChar(u'd');  // has a case: left to the texts
}

void TestDeflectionLineOrder::ordersAsTheTexts()
{
    QFETCH(QChar, separator);
    FormatSettings().DecimalSeparator = separator;
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> pick(0, 3);
    const QString moduli[] = {QStringLiteral("12,5"), QStringLiteral("Wx"), QString()};
    int decided = 0;
    for (int i = 0; i < 20000; ++i) {
        // Lines at one x, and some at x a little apart that show alike.
        const double x = std::floor(std::fabs(unit(random)) * 1e5) / 100;
        const double xb = pick(random) == 0 ? x + 0.001 : x;
        const double base = unit(random) * std::pow(10.0, int(unit(random) * 4));
        const QString& w = moduli[i % 3];
        const QString& wb = pick(random) == 0 ? moduli[(i + 1) % 3] : w;
        const TLineNumbers a = deflection_line_numbers(x, deflection_order_value(random, base),
                                                       deflection_order_value(random, base), w,
                                                       deflection_order_value(random, base * 100), pick(random) == 0);
        const TLineNumbers b = deflection_line_numbers(xb, deflection_order_value(random, base),
                                                       deflection_order_value(random, base), wb,
                                                       deflection_order_value(random, base * 100), pick(random) == 0);
        const int order = kDeflectionLineKind.orderAlike(a.carried(), b.carried(), separator.unicode());
        if (order == kLineOrderUnknown)
            continue;
        ++decided;
        const QString ta = kDeflectionLineKind.text(a.carried());
        const QString tb = kDeflectionLineKind.text(b.carried());
        const int texts = deflection_texts_order(ta, tb);
        if ((order < 0 ? -1 : order > 0 ? 1 : 0) != texts)
            QFAIL(qPrintable(QStringLiteral("%1 | %2: %3, texts %4").arg(ta, tb).arg(order).arg(texts)));
        // Seen from the other side.
        const int reverse = kDeflectionLineKind.orderAlike(b.carried(), a.carried(), separator.unicode());
        QCOMPARE(reverse < 0 ? -1 : reverse > 0 ? 1 : 0, -texts);
    }
    // Most pairs are told by their numbers; a separator with a case, none
    // but the lines alike in every field.
    if (separator == QChar(u'd'))
        QVERIFY(decided < 5000);
    else
        QVERIFY(decided > 5000);
}

// Pairs of one field that meet each case of its texts: signs, zero shown
// without its sign, integer parts of other lengths beginning alike or not.
void TestDeflectionLineOrder::fieldsAsTheirTexts()
{
    const double pairs[][2] = {{1.5, 15.5},       {15.5, 1.5},         {-1.5, -15.5},     {2.5, 15.5},
                               {9.0, 10.0},       {-0.00004, 0.00004}, {0.00004, -0.00004}, {-0.0001, 0.0001},
                               {-0.0, 0.00001},   {12.34565, 12.3456}, {-3.0, 3.0},       {0.5, -0.00001},
                               {99999.5, 9.9999}, {-99999.5, -9.9999}, {1.00001, 1.00004}, {123.4, 12.34}};
    const QString w = QStringLiteral("W");
    for (const QChar separator : {QChar(u','), QChar(u':')}) {
        FormatSettings().DecimalSeparator = separator;
        for (const auto& p : pairs)
            for (int k = 0; k < 4; ++k) {
                TLineValues va{100.25, 1, 2, 3, 0};
                TLineValues vb = va;
                va[std::size_t(k)] = p[0];
                vb[std::size_t(k)] = p[1];
                // A later field that would order them the other way.
                if (k < 3) {
                    va[std::size_t(k) + 1] = 9;
                    vb[std::size_t(k) + 1] = 1;
                }
                const TLineNumbers a = deflection_line_numbers(va[0], va[1], va[2], w, va[3]);
                const TLineNumbers b = deflection_line_numbers(vb[0], vb[1], vb[2], w, vb[3]);
                const int order = kDeflectionLineKind.orderAlike(a.carried(), b.carried(), separator.unicode());
                const QString ta = kDeflectionLineKind.text(a.carried());
                const QString tb = kDeflectionLineKind.text(b.carried());
                QVERIFY2(order != kLineOrderUnknown, qPrintable(ta + " | " + tb));
                QVERIFY2((order < 0 ? -1 : order > 0 ? 1 : 0) == deflection_texts_order(ta, tb),
                         qPrintable(ta + " | " + tb));
            }
    }
}

PONTIX_TEST_MAIN(TestDeflectionLineOrder)
#include "tst_deflection_line_order.moc"
