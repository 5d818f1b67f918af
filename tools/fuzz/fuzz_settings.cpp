// The user settings file: any lines are read without a crash, and what was
// read is written and read back as the same settings.
#include "Classes.h"
#include "FuzzCheck.h"
#include "UserSettings.h"

#include <cstdint>

namespace {

bool same(const UserSettings& a, const UserSettings& b)
{
    return a.pixel_offset == b.pixel_offset && a.mouse_window == b.mouse_window && a.language == b.language
           && a.mouse_contact == b.mouse_contact && a.sprinkler == b.sprinkler && a.autosave == b.autosave
           && a.autosave_interval == b.autosave_interval && a.span_check == b.span_check
           && a.name_proposal == b.name_proposal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = split_lines(decode_text_file(fuzz::bytes_of(data, size)));
    const UserSettings first = read_settings_lines(lines, UserSettings{});
    const UserSettings again = read_settings_lines(settings_file_lines(first), UserSettings{});
    fuzz::check(same(first, again), "settings", QStringLiteral("the written settings read as other settings"));
    return 0;
}
