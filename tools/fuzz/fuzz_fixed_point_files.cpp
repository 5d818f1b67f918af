// The four fixed-point project files: any bytes are read or refused without
// a crash, and a project the reader accepts is written and read back to the
// same bytes (the records are compared through what the writer makes).
#include "FixedPointFiles.h"
#include "FuzzCheck.h"

#include <cstdint>

namespace {

using namespace fixedpoint_files;

template <class Read, class Write>
void round_trip(const char* kind, const QByteArray& bytes, Read read, Write write)
{
    const auto first = read(bytes);
    if (!first.ok())
        return;
    const QByteArray written = encode_lines(write(*first.record));
    const auto again = read(written);
    fuzz::check(again.ok(), kind, QStringLiteral("the written file is refused: ") + again.error);
    fuzz::check(encode_lines(write(*again.record)) == written, kind, QStringLiteral("the written file reads as another project"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every input goes to all four readers: one corpus serves them all.
    const QByteArray bytes = fuzz::bytes_of(data, size);
    for (const FileKind k : {FileKind::LBend, FileKind::UBend})
        round_trip(k == FileKind::LBend ? ".fpl" : ".fpu", bytes,
                   [k](const QByteArray& b) { return read_bend_file(b, k); },
                   [k](const BendFile& f) { return bend_file_lines(f, k); });
    round_trip(".fpa", bytes, read_axial_file, axial_file_lines);
    round_trip(".fpb", bytes, read_trestle_file, trestle_file_lines);
    return 0;
}
