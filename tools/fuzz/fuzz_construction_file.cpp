// Construction files: any bytes are read or refused without a crash, and a
// file the reader accepts is written and read back as the same model.
#include "ConstructionFile.h"
#include "FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace construction_file;
    const ReadResult first = read_bytes(fuzz::bytes_of(data, size));
    if (!first.ok())
        return 0;
    const ReadResult again = read_bytes(encode(write_lines(first.file)));
    fuzz::check(again.ok(), "construction file", QStringLiteral("the written file is refused at line %1").arg(again.line));
    fuzz::check(again.file == first.file, "construction file", QStringLiteral("the written file reads as another model"));
    return 0;
}
