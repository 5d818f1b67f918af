// The user's own pipe and beam lists of the catalogue viewers: any line is read or
// refused without a crash; a record the reader accepts is written, and the
// written record reads back and writes to the same text (numbers are kept
// with two decimals, so the first writing may round).
#include "FuzzCheck.h"
#include "UserLists.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes_of(data, size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    (void)first_faulty_special_list_line(lines, SpecialListKind::Pipes);
    (void)first_faulty_special_list_line(lines, SpecialListKind::Beams);
    for (const QString& line : lines) {
        if (const auto pipe = read_special_pipe(line); pipe && special_list_text_allowed(pipe->designation)
                                                        && special_list_text_allowed(pipe->norm)) {
            const QString written = special_pipe_record(*pipe);
            const auto again = read_special_pipe(written);
            fuzz::check(again.has_value(), "own pipes", QStringLiteral("the written record is refused: ") + written);
            fuzz::check(special_pipe_record(*again) == written, "own pipes", QStringLiteral("the record changes: ") + written);
        }
        if (const auto beam = read_special_beam(line); beam && special_list_text_allowed(beam->designation)
                                                        && special_list_text_allowed(beam->material)
                                                        && special_beam_record_reads_back(*beam)) {
            const QString written = special_beam_record(*beam);
            const auto again = read_special_beam(written);
            fuzz::check(again.has_value(), "own beams", QStringLiteral("the written record is refused: ") + written);
            fuzz::check(special_beam_record(*again) == written, "own beams", QStringLiteral("the record changes: ") + written);
        }
    }
    try {
        (void)sorted_special_list(lines, SpecialListKind::Pipes);
    } catch (const std::exception&) {
    }
    return 0;
}
