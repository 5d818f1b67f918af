// The number readers: any text is read or refused without a crash; a number
// the strict reader accepts is written in the general format and reads back
// to a value that writes the same text again.
#include "FuzzCheck.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes_of(data, size));
    (void)parse_number(text);
    double value = 0;
    if (!TryStrToFloat(text, value) || !std::isfinite(value))
        return 0;
    const QString written = FloatToStr(value);
    double again = 0;
    fuzz::check(TryStrToFloat(written, again), "numbers", QStringLiteral("the written number is refused: ") + written);
    fuzz::check(FloatToStr(again) == written, "numbers", QStringLiteral("the number changes: ") + written);
    return 0;
}
