#pragma once
// Rules of the program's start: the file named on the command line, the
// language chosen from the user's locale, the texts and sizes the start-up
// sequence derives. Plain functions, no windows.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// ----------------------------------------------------- command-line file

// The module that opens a file given on the command line, by the file's
// last three letters (without regard to case).
enum class CommandFileKind { None, Construction, Construction2, LBend, UBend, Axial, Trestle };

CommandFileKind command_file_kind(const QString& path);
// The first argument when it names a file the program opens (arguments[0]
// is the program itself); empty otherwise. The file need not exist.
QString command_line_file(const QStringList& arguments);
// The first argument when it names a file the program does not open by its
// ending (an option, starting with "-", is none); empty otherwise.
QString command_line_file_not_opened(const QStringList& arguments);
// What the main window's pfad_dat shows: the file, or "pfad_dat" for none.
QString pfad_dat_text(const QString& command_file);
QString no_command_file_text();

// ----------------------------------------------------- locale and language

// Message of the single-instance refusal in the language of the user's
// locale (language identifier = low 16 bits of the locale identifier).
QString single_instance_message(int language_id);
QString single_instance_title();
// Message when the lock of the single instance cannot be made or taken
// over although no other copy runs: the folder that cannot be written, in
// the same languages.
QString single_instance_folder_message(int language_id, const QString& folder);

// What the first start-up tick takes from the user's locale.
struct LocaleLanguage {
    int ui_language;      // the main window's flag index
    int settings_index;   // settings language index 0 to 11
};
std::optional<LocaleLanguage> locale_language(int language_id);
// Locale code 10 to 120, or `unchanged` for an identifier not listed.
int locale_code(int language_id, int unchanged);
// Selecting settings language index i sets the locale code 10 × (i + 1).
int settings_language_code(int settings_index);
// UI language (flag index) of a settings language index; -1 for an index
// outside 0 to 11.
int settings_index_ui_language(int settings_index);

// --------------------------------------------------------- start-up texts

// A recent-list path longer than 100 characters shows its last 101; a line
// break in it shows as "↵", so that the entry reads as one line.
QString recent_menu_caption(const QString& line);
// "Pontix " + the first three characters of the version text.
QString short_product_caption(const QString& version);

// Banner height from the start window's height and the main window's top
// offset: a fifth of what remains, stepped down to 200/180/160/140/120.
int banner_height(int start_window_height, int top_offset);
// Width of a banner of design width w at height h.
int banner_width(int design_width, int height);
struct BannerPlace {
    int left;
    int top;
};
// Places of TB1 … TB5 in the start window (width W, height H) for banners
// of height h, with the widths of TB3 and TB5 given.
std::vector<BannerPlace> banner_places(int start_width, int start_height, int h, int tb3_width, int tb5_width);

// ------------------------------------------------------ periodic commands

// Autosave intervals by the settings' item index (0 to 4); -1 for none.
int autosave_interval_ms(int item_index);

// One tick of the autosave timer.
struct AutosaveTick {
    int counter = 0;              // the timer's Tag after the tick
    int interval_ms = -1;         // new interval, -1 to leave it
    bool save = false;
    // The workbench's autosave notice: left as it is, hidden and emptied, or shown.
    enum Indicator { Leave, Hide, Show } indicator = Leave;
    bool set_indicator_text = false;  // text 328 into the notice
};
AutosaveTick autosave_tick(int counter, const QString& project_path, bool autosave_on, int interval_item);

// Height of the element list window for n rows beside an editor of the
// given height.
int element_list_height(int rows, int editor_height);

// "Einwirkung γF" + " = 1,40 (kombiniert)", with the run-time's separators.
QString load_factor_caption(const QString& prefix, double factor, const QString& kind);

// ---------------------------------------------------------------- docking

struct DockRect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct DockInput {
    int left = 0, top = 0;                  // of the main window
    int width = 0, height = 0;              // of the main window, frame included
    int client_width = 0, client_height = 0;
    int top_offset = 0;                     // the main window's Tag
    int statics_width = 0;                  // width of the statics workbench
};
struct DockLayout {
    DockRect start, editor, statics, module;    // module: the four fixed-point windows
    int lbend_panel7 = 0, lbend_panel9 = 0;
    int third = 0;                          // U-bend and axial Panel7/Panel8
    int trestle_panel9 = 0, trestle_panel15 = 0, trestle_panel14 = 0, trestle_panel55 = 0;
};
DockLayout dock_layout(const DockInput& in);
// The main window never gets smaller than 1200 × 768.
int minimum_main_width();
int minimum_main_height();
