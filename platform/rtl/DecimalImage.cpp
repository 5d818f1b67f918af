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

int decimal_image_digits(double value, int significant_digits, char* digits, int& exponent)
{
    exponent = 0;
    if (value == 0.0)
        return 0;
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
