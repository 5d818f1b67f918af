// The project book's exchange file and its backup: any text is read or
// refused without a crash, and a book the reader accepts is written and read
// back as the same entries.
#include "Classes.h"
#include "FuzzCheck.h"
#include "ProjectBookFile.h"
#include "TextLookup.h"

#include <cstdint>

// A refusal names its line in the user's language: the texts are loaded
// once, from the tree's own lists.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    load_program_text_store(QStringLiteral(PONTIX_FUZZ_TEXTS));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = split_lines(decode_text_file(fuzz::bytes_of(data, size)));
    for (const bool backup : {false, true}) {
        const project_book::ReadResult first = backup ? project_book::read_backup(lines) : project_book::read_file(lines);
        if (!first.ok)
            continue;
        const project_book::ReadResult again = project_book::read_file(project_book::write_file(first.entries));
        fuzz::check(again.ok, "project book", QStringLiteral("the written book is refused: ") + again.error);
        fuzz::check(again.entries == first.entries, "project book", QStringLiteral("the written book reads as other entries"));
    }
    return 0;
}
