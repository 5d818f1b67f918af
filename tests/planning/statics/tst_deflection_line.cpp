// The deflection list read through its numbers gives every field exactly
// as reading the lines' texts does, for the lines of the beam stage and for
// those the support displacement stage writes again.
#include "testmain.h"

#include "BeamStage.h"
#include "DeflectionLine.h"
#include "NumberRoutines.h"
#include "RecalcRules.h"
#include "SysUtils.h"

#include <cstring>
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

PONTIX_TEST_MAIN(TestDeflectionLine)
#include "tst_deflection_line.moc"
