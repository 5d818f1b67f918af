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

DecimalImage decimal_image(double value, int significant_digits)
{
    DecimalImage image;
    image.negative = std::signbit(value);
    if (value == 0.0)
        return image;
    // 18 correctly rounded digits first, as the old run-time's conversion
    // produced, then half away from zero to the wanted precision.
    // (to_chars gives printf's exact "%.17e" digits, several times faster;
    // the statics format thousands of numbers a run.)
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                       std::chars_format::scientific, 17);
    *written.ptr = '\0';
    image.digits.reserve(18);
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            image.digits += *p;
    const char* e = std::strchr(buffer, 'e');
    image.exponent = std::atoi(e + 1) + 1;
    round_digits(image, significant_digits);
    strip_zeros(image);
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
