#include "CeilingNumbers.h"

#include "DecimalImage.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ceiling {

namespace {

double image_value(const rtl::DecimalImage& image)
{
    if (image.is_zero())
        return 0.0;
    const std::string text = "0." + image.digits + "e" + std::to_string(image.exponent);
    const double v = std::strtod(text.c_str(), nullptr);
    return image.negative ? -v : v;
}

}

double round_decimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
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
