#pragma once
// The user's locale as the numeric locale identifier the program's language
// tables are keyed by (1031 German/Germany, 2057 English/United Kingdom ...).
#include <QString>

// Locale identifier for a locale without one of its own.
constexpr int unknown_locale_id = 0x1000;

// The locale that governs messages: LC_ALL, else LC_MESSAGES, else LANG,
// else "C".
QString user_locale_name();
// "de_DE.UTF-8@euro" -> 1031. A language without its territory in the table
// gets the language's main identifier; an unknown language unknown_locale_id.
// "C" and "POSIX" count as English (United States).
int windows_locale_id(const QString& posix_name);
int user_locale_id();
// The language identifier: the low 16 bits of a locale identifier.
int language_id(int locale_id);
