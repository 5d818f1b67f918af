#include "CeilingNumbers.h"

#include "DecimalImage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ceiling {

namespace {

double image_value(const rtl::DecimalImage& image)
{
    if (image.is_zero())
        return 0.0;
    // "0.<digits>e<exponent>" read back without the C library, whose
    // decimal point follows the process's locale.
    char text[64];
    char* p = text;
    *p++ = '0';
    *p++ = '.';
    const std::size_t n = std::min(image.digits.size(), sizeof text - 16);
    p = std::copy_n(image.digits.data(), n, p);
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, image.exponent).ptr;
    double v = 0;
    std::from_chars(text, p, v);
    return image.negative ? -v : v;
}

}

double round_decimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // Fast path: away from a half-way point neither the 15-digit image nor
    // the scaling can change the rounded integer, and an integer divided by
    // a power of ten is the double nearest to the decimal text.
    static const double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    if (decimals >= 0 && decimals <= 10) {
        const double y = std::fabs(value) * powers[decimals];
        if (y < 1e14) {
            const double whole = std::floor(y);
            const double frac = y - whole;
            if (std::fabs(frac - 0.5) > y * 4e-15 + 1e-9) {
                const double r = (frac > 0.5 ? whole + 1 : whole) / powers[decimals];
                return value < 0 ? -r : r;
            }
        }
    }
    return image_value(rtl::round_to_decimals(rtl::decimal_image(value, 15), decimals));
}

double round_general(double value)
{
    if (!std::isfinite(value))
        return value;
    return image_value(rtl::decimal_image(value, 15));
}

int round_whole(double value)
{
    return static_cast<int>(round_decimals(value, 0));
}

}
