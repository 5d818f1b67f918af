// The deflection list read through its numbers gives every field exactly
// as reading the lines' texts does, for the lines of the beam stage and for
// those the support displacement stage writes again.
#include "testmain.h"

#include "BeamStage.h"
#include "DeflectionLine.h"
#include "NumberRoutines.h"
#include "RecalcRules.h"
#include "ResultScales.h"
#include "SysUtils.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

class TestDeflectionLine : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void readsAsTheText();
    void textAsFormatted_data();
    void textAsFormatted();
    void writtenAgainAsFromItsFields();
    void keyMadeBesideAsTheKinds();
    void pointsReadAsFromTheTexts();
};

void TestDeflectionLine::readsAsTheText()
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> unit(-1, 1);
    TStringList numbers;
    QStringList texts;
    const QString modulus[] = {QStringLiteral("3,5"), QStringLiteral(""), QStringLiteral(" 12 "), QStringLiteral("x")};
    for (int i = 0; i < 20000; ++i) {
        const double x = i < 100 ? -50 + i * 0.5 : i * 0.999 + unit(random) * 0.01;
        const double y = unit(random) * std::pow(10.0, int(unit(random) * 4));
        const double yTotal = i % 7 == 0 ? 0.00005 * (i % 3 - 1) : y + unit(random) * 1e-4;
        const double m = unit(random) * 1e5;
        const QString& w = modulus[i % 4];
        if (i % 5 == 0) {
            numbers.AddNumbers(deflection_line_numbers(x, y, yTotal, w, m, true));
            texts << FormatFloat("0000000.00", x) + ';' + FormatFloat("0.0000", y) + ';' + FormatFloat("0.0000", yTotal)
                    + ';' + w + ';' + FormatFloat("0.0000", m) + ';';
        } else {
            numbers.AddNumbers(deflection_line_numbers(x, y, yTotal, w, m));
            texts << beam_list_line(x, y, yTotal, w, m);
        }
    }
    const DeflectionListView fromNumbers(numbers);
    const DeflectionListView fromTexts(texts);
    QCOMPARE(fromNumbers.size(), fromTexts.size());
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int i = 0; i < fromTexts.size(); ++i)
        for (int k = 0; k <= 6; ++k) {
            QCOMPARE(fromNumbers.text(i, k), fromTexts.text(i, k));
            QCOMPARE(fromNumbers.field_is(i, k, QLatin1StringView("")), fromTexts.text(i, k).isEmpty());
            QCOMPARE(fromTexts.field_is(i, k, QLatin1StringView("")), fromTexts.text(i, k).isEmpty());
            QVERIFY2(same(fromNumbers.number(i, k), fromTexts.number(i, k)), qPrintable(texts[i]));
            if (k == 3 && i % 4 == 3) {
                QVERIFY_THROWS_EXCEPTION(EConvertError, fromNumbers.list_value(i, k));
                continue;
            }
            QVERIFY2(same(fromNumbers.list_value(i, k), fromTexts.list_value(i, k)), qPrintable(texts[i]));
            QVERIFY2(same(fromNumbers.list_value(i, k), list_field(texts[i], k)), qPrintable(texts[i]));
        }
    QCOMPARE(numbers.list(), texts);
}

void TestDeflectionLine::textAsFormatted_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(QLatin1Char(','));
    QTest::newRow("point") << QChar(QLatin1Char('.'));
}

// A line's text is what formatting its fields gives, also where the digits
// run long (the formatter makes those), a negative value rounds to zero
// (no minus sign), x has more than seven digits before the point, or the
// value is no number.
void TestDeflectionLine::textAsFormatted()
{
    QFETCH(QChar, separator);
    FormatSettings().DecimalSeparator = separator;
    const double values[] = {0, -0.0, 0.004, -0.004, -0.00004, 0.00005, -0.00005, 0.49999, 12345678.905, 1e9 + 0.5,
                             -1e10, 99999999999.5, 1e11, 3.5e14, -2e15, 1e300, 5e-300, 2.675, -1.005,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    TStringList numbers;
    QStringList texts;
    int k = 0;
    for (double a : values)
        for (double b : values) {
            const double x = k % 3 == 0 ? a : b * 0.5;
            const QString w = k % 2 ? QStringLiteral("12,5") : QString();
            numbers.AddNumbers(deflection_line_numbers(x, a, b, w, b - a, k % 5 == 0));
            texts << (k % 5 == 0 ? FormatFloat("0000000.00", x) + ';' + FormatFloat("0.0000", a) + ';'
                              + FormatFloat("0.0000", b) + ';' + w + ';' + FormatFloat("0.0000", b - a) + ';'
                                 : beam_list_line(x, a, b, w, b - a));
            ++k;
        }
    QCOMPARE(numbers.list(), texts);
}

// The support displacement stage writes a line again keeping its x, W and
// moment: the same numbers and text as making it anew from them.
void TestDeflectionLine::writtenAgainAsFromItsFields()
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    TStringList again;
    TStringList anew;
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, int(unit(random) * 12));
        const TLineNumbers line = deflection_line_numbers(std::fabs(unit(random)) * 1e5, unit(random), unit(random),
                                                          QStringLiteral("W"), unit(random) * scale);
        const double y = unit(random) * scale;
        const double yTotal = unit(random) * scale;
        again.AddNumbers(deflection_line_again(line, y, yTotal));
        anew.AddNumbers(deflection_line_numbers(deflection_line_x(line.values), y, yTotal, line.field,
                                                deflection_line_moment(line.values), true));
        QVERIFY(std::memcmp(again.Numbers(i)->values.data(), anew.Numbers(i)->values.data(),
                            sizeof line.values) == 0);
    }
    QCOMPARE(again.list(), anew.list());
    // The field after the moment is "*" in neither.
    const DeflectionListView view(again);
    QVERIFY(view.field_is(0, 5, QLatin1StringView("")));
    QVERIFY(!view.field_is(0, 5, QLatin1StringView("*")));
    QVERIFY(view.field_is(0, 3, QLatin1StringView("W")));
}

// The key made beside a line's values is the one the kind gives them, the
// values are the line's, and values said to be numbers are: negative x
// rounding to zero and not, x beyond seven digits, halves of the places
// and their neighbours, large values and no numbers in every field.
void TestDeflectionLine::keyMadeBesideAsTheKinds()
{
    std::mt19937_64 random(9);
    std::uniform_real_distribution<double> unit(-1, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0, -0.0, -0.004, -0.005, -0.006, 0.005, 0.015, 2.675, 9999999.994, 9999999.995,
                              1e7, 12345678.9, -12.5, 1e9, 1e11, 1e300, -inf, nan};
    for (int i = 0; i < 20000; ++i)
        xs.push_back(unit(random) * std::pow(10.0, int(unit(random) * 8)));
    for (int i = 0; i < 2000; ++i) {
        const double half = (std::floor(std::fabs(unit(random)) * 1e6) + 0.5) / 100;
        xs.insert(xs.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half});
    }
    const std::vector<double> others = {1, 0.00005, -0.00005, 0.00015, 2.5e-5, -123.45675, 1e7, 1e7 + 0.00005,
                                        1e15, -1e300, inf, nan};
    const auto same = [](const TLineValues& a, const TLineValues& b) {
        for (std::size_t k = 0; k < a.size(); ++k)
            if (std::memcmp(&a[k], &b[k], sizeof a[k]) != 0 && !(std::isnan(a[k]) && std::isnan(b[k])))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        const double y = others[i % others.size()];
        const double yTotal = others[(i / others.size()) % others.size()];
        const double moment = i % 3 == 0 ? others[(i / 7) % others.size()] : 3;
        const TKeyedLineValues keyed = deflection_line_keyed_values(x, y, yTotal, moment);
        const TLineValues values = deflection_line_values(x, y, yTotal, moment);
        QVERIFY2(same(keyed.values, values), qPrintable(QString::number(x, 'g', 17)));
        QVERIFY(!keyed.finite || line_values_finite(values));
        const TCarriedNumbers n{&kDeflectionLineKind, values, nullptr};
        long long key = -1;
        const bool hasKey = kDeflectionLineKind.orderKey(n, key);
        QCOMPARE(keyed.hasKey, hasKey);
        if (hasKey)
            QCOMPARE(keyed.key, key);
    }
}

// The points of a list of lines made from numbers, with runs of moduli,
// changes of modulus and lines set as text between them (some marked), are
// those read from the lines' texts, bit for bit.
void TestDeflectionLine::pointsReadAsFromTheTexts()
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    TStringList list;
    const QString modulus[] = {QStringLiteral("3,5"), QStringLiteral("4,829"), QStringLiteral(""), QStringLiteral("x")};
    for (int i = 0; i < 3000; ++i) {
        const double x = i * 1.001;
        const double y = unit(random) * 20;
        const double m = unit(random) * 1e5;
        const QString w = modulus[(i / 97) % 4];
        const TLineNumbers n = deflection_line_numbers(x, y, y * 1.1, w, m);
        if (i % 41 == 0 || i % 43 == 0) {
            // A line set as text; some of them marked, some with a modulus
            // of their own.
            TStringList made;
            made.AddNumbers(n);
            QString text = made.Strings(0);
            if (i % 43 == 0)
                text = text.replace(w.isEmpty() ? QStringLiteral(";;") : w + QLatin1Char(';'),
                                    w.isEmpty() ? QStringLiteral(";7,5;") : QStringLiteral("7,5;"));
            if (i % 2 == 0 && text.endsWith(QLatin1String(";;")))
                text.insert(text.size() - 1, QLatin1Char('*'));
            list.Add(text);
        } else {
            list.AddNumbers(n);
        }
    }
    const QStringList texts = list.list();
    const std::vector<DeflectionPoint> byText = parse_deflection_line(texts);
    const std::vector<DeflectionPoint> carried = parse_deflection_line(DeflectionListView(list));
    QCOMPARE(carried.size(), byText.size());
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    int marked = 0, ownModulus = 0;
    for (std::size_t i = 0; i < byText.size(); ++i) {
        const DeflectionPoint& a = byText[i];
        const DeflectionPoint& b = carried[i];
        QVERIFY2(same(a.x, b.x) && same(a.own, b.own) && same(a.total, b.total) && same(a.W, b.W) && same(a.M, b.M)
                     && a.marked == b.marked,
                 qPrintable(texts[int(i)]));
        marked += a.marked ? 1 : 0;
        ownModulus += a.W == 7.5 ? 1 : 0;
    }
    // The list holds what it is meant to.
    QVERIFY(marked > 10);
    QVERIFY(ownModulus > 10);
}

PONTIX_TEST_MAIN(TestDeflectionLine)
#include "tst_deflection_line.moc"
