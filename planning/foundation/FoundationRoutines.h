#pragma once
// The shared routines that read or write a window: they take the control
// that the rule names and call the plain functions of the core.
#include "NumberRoutines.h"
#include "StaticsWarnings.h"
#include "TextLookup.h"

#include <QString>

#include <vector>

class TControl;
class TSpeedButton;
class TStatusBar;

class TFont;

// Installs the sources of lookup_text: the main window's flag index, the
// print dialog's country index and the statics window's font for widths.
void install_language_sources();
// Number of the store text the report engine shows for one of its texts.
enum class ReportText;
int report_text_number(ReportText t);

// Width of a text in pixels in a font, as a canvas with that font measures it.
int text_width_in(const TFont& font, const QString& text);

// The numeric input filter of the holder dialog: returns the cleaned text and
// shows text 924 once when a character had to be refused.
QString filter_numeric_input(QString text);
// Cleans the x-coordinate edit of the element-label dialog in place.
void normalize_abbreviation_number();
// The permitted yield strength's symbol ("fy,zul") in the language in force;
// the German symbol before a language is chosen.
QString permitted_yield_symbol();
// The file type of a PDF file in the save dialogs' filters ("PDF-Datei").
QString pdf_file_type();
// Cuts the text to width pixels in the main window's font.
QString fit_text_to_width(QString text, int width);
// Shows `text` followed by `suffix` on `control`: whole when `text` is at
// most `width` pixels wide in the control's font; otherwise its longest
// leading part that fits together with "…", and the whole text becomes the
// control's hint, so a user can still read it.
void show_caption_in_width(TControl* control, const QString& text, int width, const QString& suffix = {});
// The whole text of a caption shown by show_caption_in_width: its hint when
// the caption was shortened, else the caption.
QString caption_in_full(const TControl* control);
// Lays `buttons` side by side from `left` across `room` pixels, none over
// the next: each as wide as its caption needs, the room left shared out
// evenly. When the captions cannot all fit, each button gets an even share
// and shows its caption shortened, whole in its hint. The captions are
// set before, anew at each call.
void lay_out_button_row(const std::vector<TSpeedButton*>& buttons, int left, int room);
// Shows `text` in status panel `index` of `bar`, widening the panel when
// the text needs more room than the panel has.
void show_status_text_whole(TStatusBar* bar, int index, const QString& text);
// The drawing window's result-panel height for the main window's height.
int compute_panel_height();

// Adds a warning to the statics window's warnings list (see add_warning_line).
void add_statics_warning(const QString& text, int flag);
// Closes every placement dialog (their close handlers run even when hidden)
// and clears the editor's placement mode.
void close_element_dialogs();

// A part's name as a placement stored it, in the interface language of
// that moment ("Stützelement", "Montageschiene", "Loslager"): in the
// language in use when it is one of the store's part names in a language
// read so far, else as stored (a catalogue designation, the user's label).
QString stored_part_name_shown(const QString& stored);
// `stored` in the language in use when it is text n of the store in a
// language read so far, else as stored.
QString stored_text_shown(const QString& stored, int n);
