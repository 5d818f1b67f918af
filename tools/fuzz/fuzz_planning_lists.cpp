// The user's pipe and special beam lists as the planning program reads
// them: any line gives the thirteen grid cells of a pipe, the ten fields of
// a beam, and section values that are either all numbers above zero or
// refused with a message naming the line.
#include "FuzzCheck.h"
#include "PipePlacement.h"
#include "TextLookup.h"
#include "UserBeamList.h"

#include <cmath>
#include <cstdint>

// A refused beam is named in the user's language: the texts are loaded
// once, from the tree's own lists.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    load_program_text_store(QStringLiteral(PONTIX_FUZZ_TEXTS));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes_of(data, size));
    int number = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        ++number;
        const QStringList cells = pipes::user_pipe_cells(line);
        fuzz::check(cells.size() == 13, "pipe list", QStringLiteral("%1 cells").arg(cells.size()));
        (void)pipes::user_pipe_material(cells[1]);
        const SpecialBeamFields fields = split_special_beam_line(line);
        const SpecialBeamValuesRead read = read_special_beam_values(special_beam_of(fields), number);
        if (read.ok) {
            const SpecialBeamValues& v = read.values;
            for (double x : {v.G, v.Wy, v.Wply, v.Iy, v.E})
                fuzz::check(std::isfinite(x) && x > 0, "beam list",
                            QStringLiteral("a value %1 is accepted in: ").arg(x) + line);
        } else {
            fuzz::check(!read.error.isEmpty(), "beam list", QStringLiteral("refused without a message: ") + line);
        }
    }
    return 0;
}
