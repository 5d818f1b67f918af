#include "DecimalImage.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rtl {

namespace {

void strip_zeros(DecimalImage& image)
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

// Keeps the first `keep` digits and rounds half away from zero on the next.
void round_digits(DecimalImage& image, int keep)
{
    if (keep < 0) {
        image.digits.clear();
        return;
    }
    if (static_cast<std::size_t>(keep) >= image.digits.size())
        return;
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
    strip_zeros(image);
}

}

namespace {

// 10^0 .. 10^22, exact as doubles.
constexpr double kImagePowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The 15-digit image of a magnitude m in [1e-8, 1e15) by arithmetic, for
// the common case; -1 where it cannot tell, and the digits then decide.
// With P = m * 10^k in (1e14, 1e15) (exact 10^k, so P's 15 integer digits
// are the first 15 digits of m), the 18-digit image is P rounded to three
// places, half to even; rounding that half away from zero at the 15th
// digit adds one to floor(P) exactly when the fraction of P is at least
// 0.4995 (a fraction from 0.9995 on carries into the whole part, which
// is the same). t = fl(P) and r = P - t (exact by fma) give that fraction
// as (t - floor(t)) + r, where t - floor(t) has at most six binary places,
// so 1000 times it less 499.5 is exact; r moves it by at most 1/16. Too
// near the border to tell with the rounded 1000 r: the digits decide.
int decimal_image_15_by_arithmetic(double m, char* digits, int& exponent)
{
    if (!(m >= 1e-8 && m < 1e15))
        return -1;
    int k = 0;
    double t = m;
    while (t < 1e14) {
        if (++k > 22)
            return -1;
        t = m * kImagePowers[k];
    }
    if (!(t > 1e14 && t < 1e15 - 1))
        return -1;
    const double whole = std::floor(t);
    const double r = std::fma(m, kImagePowers[k], -t);
    const double fromBorder = (t - whole) * 1000.0 - 499.5;
    bool up = false;
    if (r == 0) {
        up = fromBorder >= 0;
    } else {
        const double s = fromBorder + 1000.0 * r;
        if (s > 1e-9)
            up = true;
        else if (s < -1e-9)
            up = false;
        else
            return -1;
    }
    long long d = static_cast<long long>(whole) + (up ? 1 : 0);
    exponent = 15 - k;
    if (d == 1000000000000000LL) {
        digits[0] = '1';
        ++exponent;
        return 1;
    }
    for (int i = 14; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
    int n = 15;
    while (n > 0 && digits[n - 1] == '0')
        --n;
    return n;
}

}  // namespace

int decimal_image_digits(double value, int significant_digits, char* digits, int& exponent)
{
    exponent = 0;
    if (value == 0.0)
        return 0;
    if (significant_digits == 15) {
        const int n = decimal_image_15_by_arithmetic(std::fabs(value), digits, exponent);
        if (n > 0)
            return n;
    }
    // 18 correctly rounded digits first, as the old run-time's conversion
    // produced, then half away from zero to the wanted precision. (to_chars
    // gives printf's exact "%.17e" digits, several times faster; the
    // statics format thousands of numbers a run, so the digits are rounded
    // in place rather than in a string.)
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 17);
    const char* p = buffer;
    int n = 0;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    int e = 0;
    bool negative = false;
    if (p < written.ptr) {
        ++p;
        if (p < written.ptr && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        for (; p < written.ptr; ++p)
            e = e * 10 + (*p - '0');
    }
    exponent = (negative ? -e : e) + 1;
    // Keep the first significant_digits digits, rounding half away from
    // zero on the next one.
    const int keep = significant_digits;
    if (keep < 0) {
        n = 0;
    } else if (keep < n) {
        const bool up = digits[keep] >= '5';
        n = keep;
        if (up) {
            int i = n - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                std::memmove(digits + 1, digits, static_cast<std::size_t>(n));
                digits[0] = '1';
                ++n;
                ++exponent;
            }
        }
    }
    // No trailing zeros, and none in front (moving the exponent).
    while (n > 0 && digits[n - 1] == '0')
        --n;
    if (n == 0) {
        exponent = 0;
        return 0;
    }
    int first = 0;
    while (digits[first] == '0')
        ++first;
    if (first > 0) {
        std::memmove(digits, digits + first, static_cast<std::size_t>(n - first));
        n -= first;
        exponent -= first;
    }
    return n;
}

DecimalImage decimal_image(double value, int significant_digits)
{
    DecimalImage image;
    image.negative = std::signbit(value);
    char digits[20];
    const int n = decimal_image_digits(value, significant_digits, digits, image.exponent);
    image.digits.assign(digits, static_cast<std::size_t>(n));
    return image;
}

DecimalImage round_to_decimals(const DecimalImage& image, int decimals)
{
    DecimalImage rounded = image;
    if (rounded.is_zero())
        return rounded;
    round_digits(rounded, rounded.exponent + decimals);
    if (rounded.is_zero())
        rounded.exponent = 0;
    return rounded;
}

}
