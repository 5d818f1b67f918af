// FloatToStr and the decimal image take a short way for most values; the
// text and the digits must be those of the 18-digit way, kept here as the
// reference, for every double.
#include "DecimalImage.h"
#include "SysUtils.h"
#include "testmain.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

void texts_strip_zeros(rtl::DecimalImage& image)
{
    const auto last = image.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        image.digits.clear();
        image.exponent = 0;
        return;
    }
    image.digits.erase(last + 1);
    const auto first = image.digits.find_first_not_of('0');
    image.digits.erase(0, first);
    image.exponent -= static_cast<int>(first);
}

// 18 correctly rounded digits, then half away from zero to the precision.
rtl::DecimalImage reference_image(double value, int significant_digits)
{
    rtl::DecimalImage image;
    image.negative = std::signbit(value);
    if (value == 0.0)
        return image;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                       std::chars_format::scientific, 17);
    *written.ptr = '\0';
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            image.digits += *p;
    image.exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    const int keep = significant_digits;
    if (keep < 0) {
        image.digits.clear();
    } else if (static_cast<std::size_t>(keep) < image.digits.size()) {
        const bool up = image.digits[keep] >= '5';
        image.digits.erase(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && image.digits[i] == '9')
                image.digits[i--] = '0';
            if (i >= 0) {
                ++image.digits[i];
            } else {
                image.digits.insert(image.digits.begin(), '1');
                ++image.exponent;
            }
        }
        texts_strip_zeros(image);
    }
    texts_strip_zeros(image);
    return image;
}

// The old FloatToStr: the text built piece by piece from the image.
QString reference_float_to_str(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const rtl::DecimalImage image = reference_image(value, 15);
    if (image.is_zero())
        return QStringLiteral("0");
    const QChar separator = FormatSettings().DecimalSeparator;
    const int point = image.exponent;
    const int n = static_cast<int>(image.digits.size());
    QString text;
    if (point <= 15 && point >= -4) {
        if (point <= 0) {
            text = QStringLiteral("0") + separator + QString(-point, QLatin1Char('0'))
                   + QString::fromLatin1(image.digits.data(), n);
        } else {
            for (int i = 0; i < point; ++i)
                text += QLatin1Char(i < n ? image.digits[i] : '0');
            if (n > point)
                text += separator + QString::fromLatin1(image.digits.data() + point, n - point);
        }
    } else {
        text = QLatin1Char(image.digits[0]);
        if (n > 1)
            text += separator + QString::fromLatin1(image.digits.data() + 1, n - 1);
        text += QLatin1Char('E') + QString::number(image.exponent - 1);
    }
    if (image.negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

// Values that matter: signed zeros, halves, the borders of fixed notation,
// powers of ten and their neighbours, the ends of the range, short
// decimals as people type them, and random bit patterns of every exponent.
std::vector<double> texts_values()
{
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, 0.05, 0.15, 0.25, 1e15, 999999999999999.0,
                                  999999999999999.4, 999999999999999.5, 1e16, 1e-5, 0.00001, 0.000099999999999999,
                                  9.99999999999999e-6, 1e-4, 123456789012345678.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3,
                                  2.01 * 1000, 1.005, 1.0000000000000002, 0.9999999999999999,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(), 5e-324, 2.2250738585072009e-308,
                                  1e308, 1e-308, 4.35, 4.345, 1234.5678, 0.000123456789012345,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int e = -320; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 5 * p, 9.99999999999999 * p,
                         9.999999999999995 * p, 9.9999999999999995 * p})
            values.push_back(v);
    }
    std::mt19937_64 rng(20261214);
    for (int i = 0; i < 60000; ++i) {
        const std::uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    std::uniform_int_distribution<long long> mantissa(0, 999999999999999LL);
    std::uniform_int_distribution<int> places(0, 20);
    std::uniform_int_distribution<int> length(1, 17);
    for (int i = 0; i < 60000; ++i) {
        long long m = mantissa(rng);
        for (int k = length(rng); k < 15; ++k)
            m /= 10;
        const double v = static_cast<double>(m) / std::pow(10.0, places(rng));
        values.push_back(i % 2 ? -v : v);
        values.push_back(v + 0.5);
        values.push_back(std::nextafter(v, 1e300));
    }
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> scale(-12, 18);
    for (int i = 0; i < 60000; ++i)
        values.push_back(unit(rng) * std::pow(10.0, scale(rng)));
    return values;
}

}  // namespace

class TestNumberTexts : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void imagesAsTheReference()
    {
        const std::vector<double> values = texts_values();
        for (double v : values) {
            if (!std::isfinite(v))
                continue;
            for (int significant : {1, 2, 7, 14, 15, 16, 17, 18}) {
                const rtl::DecimalImage want = reference_image(v, significant);
                const rtl::DecimalImage got = rtl::decimal_image(v, significant);
                char digits[20];
                int exponent = 0;
                const int n = rtl::decimal_image_digits(v, significant, digits, exponent);
                if (got.digits != want.digits || got.exponent != want.exponent || got.negative != want.negative
                    || std::string(digits, n) != want.digits || exponent != want.exponent)
                    QFAIL(qPrintable(QStringLiteral("%1 (%2 digits): %3e%4 vs %5e%6")
                                         .arg(v, 0, 'g', 17)
                                         .arg(significant)
                                         .arg(QString::fromStdString(got.digits))
                                         .arg(got.exponent)
                                         .arg(QString::fromStdString(want.digits))
                                         .arg(want.exponent)));
            }
        }
    }

    void floatToStrAsTheReference()
    {
        const std::vector<double> values = texts_values();
        for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
            FormatSettings().DecimalSeparator = separator;
            for (double v : values) {
                const QString got = FloatToStr(v);
                const QString want = reference_float_to_str(v);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("%1: %2 vs %3").arg(v, 0, 'g', 17).arg(got, want)));
            }
        }
    }

    // A few texts written out, so that the reference itself is held.
    void floatToStrTexts()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        QCOMPARE(FloatToStr(-0.0), QStringLiteral("0"));
        QCOMPARE(FloatToStr(2.01 * 1000), QStringLiteral("2010"));
        QCOMPARE(FloatToStr(999999999999999.0), QStringLiteral("999999999999999"));
        QCOMPARE(FloatToStr(1e15), QStringLiteral("1E15"));
        QCOMPARE(FloatToStr(0.0001), QStringLiteral("0,0001"));
        QCOMPARE(FloatToStr(0.00001), QStringLiteral("0,00001"));
        QCOMPARE(FloatToStr(0.000009), QStringLiteral("9E-6"));
        QCOMPARE(FloatToStr(-1.0 / 3), QStringLiteral("-0,333333333333333"));
        QCOMPARE(FloatToStr(5e-324), QStringLiteral("4,94065645841247E-324"));
        QCOMPARE(FloatToStr(std::numeric_limits<double>::max()), QStringLiteral("1,79769313486232E308"));
    }
};

PONTIX_TEST_MAIN(TestNumberTexts)
#include "tst_number_texts.moc"
