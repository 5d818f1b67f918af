// Report templates: any bytes are parsed into a template or refused with a
// message, never a crash or a read past the input.
#include "FuzzCheck.h"
#include "ReportTemplate.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    const auto parsed = report::parse_report_template(fuzz::bytes_of(data, size), QStringLiteral("fuzz.xml"), error);
    fuzz::check(parsed.has_value() || !error.isEmpty(), "report template", QStringLiteral("refused without a message"));
    return 0;
}
