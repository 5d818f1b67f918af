#pragma once
// Fetching a text of the store by number in the language a mode selects:
// the user-interface language, a reduced set of five languages, the print
// country's language, or the user-interface language padded with blanks to
// a pixel width. Nothing is cached: every call reads the indices anew.
#include <QString>

#include <functional>

class TextStore;

// Where the lookup reads its state. The windows install these at start-up:
// the main window's flag index, the print dialog's country index and a
// measurer on the statics window's canvas.
struct LanguageSources {
    std::function<int()> ui_language;                 // -1 until start-up chose one
    std::function<int()> print_country;               // 0 to 17
    std::function<int(const QString&)> text_width;    // pixels
};
void set_language_sources(const LanguageSources& sources);
const LanguageSources& language_sources();

// The program's store, read on first use from text_store_folder(): German
// and English at once, each other list when it is first looked up.
const TextStore& program_text_store();
// Reads the store from another folder (tests, a relocated installation).
void load_program_text_store(const QString& folder);
// <program folder>/Data/texts, or the installation tree named by
// PONTIX_INSTALL_DIR when the program runs from elsewhere (tests).
QString text_store_folder();

// List (TextStore::List) for an index, or -1 when the index selects none.
int ui_language_list(int ui_language);
int reduced_set_list(int ui_language);
int print_country_list(int print_country);
// The language code ("de", "en", "pl" ...) of an interface language index,
// for the toolkit's own texts; empty for an index that selects none.
QString ui_language_code(int ui_language);

// Everything one lookup depends on, for a lookup without global state.
struct LookupContext {
    const TextStore* store = nullptr;
    int ui_language = -1;
    int print_country = 0;
    std::function<int(const QString&)> text_width;
};

// Text n: mode below 9 in the UI language, 9 in the reduced set, 10 in the
// print country's language, above 10 in the UI language padded with blanks
// to at least mode pixels. An index that selects no list gives an empty
// text. Text 0 is the list's code. A number outside the list raises
// EStringListError.
QString lookup_text(const LookupContext& context, int n, int mode);
QString lookup_text(int n, int mode = 0);
