#pragma once
// The text store's rows that word why a file could not be used.
#include "FailureReason.h"

// Rows 1870 to 1882 follow the order of the reasons; the picture's is 1885.
inline int failure_reason_text_number(FailureReason reason)
{
    return reason == FailureReason::NoPicture ? 1885 : 1870 + int(reason);
}
// "The file %1 cannot be read: %2."
constexpr int not_read_text_number = 1883;
