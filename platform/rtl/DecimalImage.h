#pragma once
// The decimal image of a double as the old run-time saw it: at most 15
// significant digits, rounded half away from zero. Formatting rounds this
// image again, so 2.01 * 1000 prints as 2010 and not 2009.99...
#include <string>

namespace rtl {

struct DecimalImage {
    bool negative = false;
    std::string digits;   // significant digits, no leading or trailing zeros
    int exponent = 0;     // value = 0.<digits> * 10^exponent

    bool is_zero() const { return digits.empty(); }
};

// Finite values only.
DecimalImage decimal_image(double value, int significant_digits);
// The digits of decimal_image(value, significant_digits) written into
// digits (room for 20 characters) instead of a string: returns their
// count (0 for zero) and sets exponent as DecimalImage has it. The sign
// is left to the caller.
int decimal_image_digits(double value, int significant_digits, char* digits, int& exponent);
// Rounds half away from zero to the given number of decimal places.
DecimalImage round_to_decimals(const DecimalImage& image, int decimals);

}
