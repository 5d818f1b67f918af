#pragma once
// Small number helpers the statics cores share.
#include <cmath>

// Whole part of a value, cut toward zero, as the old integer conversions of
// the result tables do.
inline int trunc_int(double v)
{
    return int(std::trunc(v));
}
