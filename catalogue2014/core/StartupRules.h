#pragma once
// Where the catalogue program finds its files, which language it shows and
// how large its main window opens.
#include <QRect>
#include <QString>

// The installation folder: the program's own folder, or its parent when the
// program lies in the installation's "Data" folder.
QString catalogue_install_folder(const QString& programFolder);

// The language code kept between activations, from a locale identifier (its
// low 16 bits): German 10/11, English 20-23, Polish 30, other listed locales
// 40 and above; a locale not listed keeps `previous`.
int catalogue_language_tag(int localeId, int previous);
// The language file of a tag: "SP001.qxr" German (below 20), "SP003.qxr"
// Polish (30), "SP002.qxr" English otherwise.
QString catalogue_language_file(int tag);
// The language of the toolkit's own texts for the same tag: German below 20,
// Polish for 30, English otherwise.
QString catalogue_toolkit_language(int tag);
// 1 when the tag is above 19 (not German), else 0.
int catalogue_language_flag(int tag);

// The main window: 800 x 600 at the work area's top left, or the whole work
// area when the screen is wider than 800 and higher than 600.
QRect catalogue_main_window_rect(int screenWidth, int screenHeight, const QRect& workArea);

// Width of a column sized to its name: the name's width plus 5 pixels, at
// least `minimum`.
int computed_column_width(int nameWidth, int minimum);
