// parse_number and clean_number_text read short texts without building
// strings; what they give must be what the plain reading by QString gives,
// kept here as the reference: the same value to the bit, the same text.
#include "testmain.h"

#include "NumberRoutines.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>

namespace {

// The plain reading: keep digits, a leading minus and the first separator
// in a QString, then let QString read it.
QString reference_cleaned(const QString& text, QChar decimal_mark)
{
    QString out;
    bool kept = false;
    bool separated = false;
    for (QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            out += c;
            kept = true;
        } else if (c == QLatin1Char('-')) {
            if (!kept)
                out += c;
            kept = true;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (!separated)
                out += decimal_mark;
            kept = true;
            separated = true;
        }
    }
    if (!separated && (out.isEmpty() || out == QLatin1String("-")))
        return QStringLiteral("0");
    if (separated && out.size() == 1)
        return QStringLiteral("0");
    return out;
}

double reference_parse_number(const QString& text)
{
    bool ok = false;
    const double value = reference_cleaned(text, QLatin1Char('.')).toDouble(&ok);
    if (!ok || value == 0.0)
        return 0.0;
    return value;
}

bool same_bits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A random text from pieces that matter to the scan.
QString reading_random_text(QRandomGenerator& rng)
{
    static const QString alphabet = QStringLiteral("0123456789012345678901234567890123456789-.,+eE kN\t;\u00e4\u0660\u2212");
    QString s;
    const int len = rng.bounded(90);
    for (int k = 0; k < len; ++k)
        s += alphabet[rng.bounded(int(alphabet.size()))];
    return s;
}

// A random number written as people type them: digits, a point or comma,
// sometimes a sign, blanks or a unit.
QString reading_random_number(QRandomGenerator& rng)
{
    QString s;
    if (rng.bounded(4) == 0)
        s += QLatin1Char(' ');
    if (rng.bounded(3) == 0)
        s += QLatin1Char('-');
    const int whole = rng.bounded(25);
    for (int k = 0; k < whole; ++k)
        s += QLatin1Char(char('0' + rng.bounded(10)));
    if (rng.bounded(4) != 0) {
        s += rng.bounded(2) ? QLatin1Char('.') : QLatin1Char(',');
        const int places = rng.bounded(45);
        for (int k = 0; k < places; ++k)
            s += QLatin1Char(char('0' + rng.bounded(10)));
    }
    if (rng.bounded(5) == 0)
        s += QStringLiteral(" kN");
    return s;
}

}  // namespace

class TestNumberReading : public QObject {
    Q_OBJECT

private slots:
    void asTheReference_data()
    {
        QTest::addColumn<QString>("text");
        const char* cases[] = {
            "", "-", ".", ",", "-.", "-,", "--", "..", "0", "-0", "-0.0", "0,000", "-,0", "5.", ".5", "-.5", "-5,",
            "00012", "1.234,5", " 1 234,5 kN", "12-3", "1-", "-1-2", "a1b2c3", "1e5", "1E-5", "+7", "inf", "-inf",
            "nan", "NaN", "0.5", "2.5", "0.1", "0.3", "1234567890123456789", "9007199254740993",
            "0.1000000000000000055511151231257827", "179769313486231570000000000000000000000000000",
            "0.00000000000000000000000000000000000000000000000000000000000001",
            "1.7976931348623157", "2.2250738585072014", "4.9406564584124654",
            "1.00000000000000011102230246251565404236316680908203125",
            "1.000000000000000111022302462515654042363166809082031250001", "\u0661\u0662", "\u2212" "5",
            "3 ; 4", "\t-\t12.5\t",
        };
        for (const char* c : cases)
            QTest::newRow(c) << QString::fromUtf8(c);
        // Around the length where the short reading gives way to the long one.
        for (int len : {62, 63, 64, 65, 66, 200, 400}) {
            QString digits(len, QLatin1Char('9'));
            QTest::addRow("%d nines", len) << digits;
            QTest::addRow("-%d nines", len) << QLatin1Char('-') + digits;
            QString fraction = QStringLiteral("0.") + QString(len - 3, QLatin1Char('0')) + QLatin1Char('7');
            QTest::addRow("fraction of %d", len) << fraction;
            QTest::addRow("-fraction of %d", len) << QLatin1Char('-') + fraction;
            QTest::addRow("%d with junk", len) << QString(len, QLatin1Char('x')) + QStringLiteral("1,5");
        }
        // Far beyond a double's range, both ways.
        QTest::newRow("overflow") << QString(400, QLatin1Char('9'));
        QTest::newRow("underflow") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('1');
    }

    void asTheReference()
    {
        QFETCH(QString, text);
        const double got = ::parse_number(text);
        const double want = reference_parse_number(text);
        QVERIFY2(same_bits(got, want), qPrintable(QStringLiteral("%1: %2 vs %3").arg(text).arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
        QCOMPARE(::clean_number_text(text), reference_cleaned(text, QLatin1Char(',')));
    }

    // Many random texts and numbers: the same value to the bit and the same
    // cleaned text.
    void randomTextsAsTheReference()
    {
        QRandomGenerator rng(20261214);
        for (int i = 0; i < 40000; ++i) {
            const QString text = (i % 2) ? reading_random_text(rng) : reading_random_number(rng);
            const double got = ::parse_number(text);
            const double want = reference_parse_number(text);
            if (!same_bits(got, want))
                QFAIL(qPrintable(QStringLiteral("%1: %2 vs %3").arg(text).arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
            if (::clean_number_text(text) != reference_cleaned(text, QLatin1Char(',')))
                QFAIL(qPrintable(text));
        }
    }

    // Every double written with its 17 digits, in fixed form where it is
    // short enough, reads back as the reference reads it.
    void randomDoublesAsTheReference()
    {
        QRandomGenerator rng(7);
        for (int i = 0; i < 20000; ++i) {
            const int exponent = rng.bounded(-40, 40);
            const double value = (rng.generateDouble() - 0.5) * std::pow(10.0, exponent);
            const QString text = QString::number(value, 'f', rng.bounded(0, 45));
            const double got = ::parse_number(text);
            const double want = reference_parse_number(text);
            if (!same_bits(got, want))
                QFAIL(qPrintable(QStringLiteral("%1: %2 vs %3").arg(text).arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
        }
    }
};

PONTIX_TEST_MAIN(TestNumberReading)
#include "tst_number_reading.moc"
