#pragma once
// The glossary of abbreviations, symbols and units: its fixed table, the
// sizes of its grid at a zoom factor, how a text is split into a main part
// and a raised or lowered part, and the layout of a printed page in printer
// pixels. Widths of texts come from the caller, who owns the fonts.
#include <QString>

#include <functional>
#include <vector>

struct GlossaryEntry {
    QString abbreviation;
    QString unit;
    QString explanation;
};

// The 99 entries in their order; blank entries separate the initial letters.
const std::vector<GlossaryEntry>& glossary_entries();
// Text numbers of the explanations, parallel to the entries; 0 keeps the
// table's own text.
const std::vector<int>& glossary_explanation_texts();
// Without leading and trailing blanks and control characters.
QString glossary_trim(const QString& text);

// ---- screen

// Zoom of the box item: 0 to 4 give 1.0, 1.25, 1.5, 1.75, 2.0; others 1.0.
double glossary_zoom(int itemIndex);

// Pixel sizes of the grid at zoom z, each truncated towards zero.
struct GlossaryGridSizes {
    int fontSize = 8;            // points
    int smallFontSize = 7;       // raised and lowered parts
    int rowHeight = 24;
    int headerRowHeight = 28;
    int abbreviationWidthOnActivation = 70;  // column 1 after activation
    int abbreviationWidth = 60;  // column 1 after a resize or zoom
    int unitWidth = 60;          // column 2
};
GlossaryGridSizes glossary_grid_sizes(double z);

// ---- splitting

enum class GlossaryMedium { Screen, Paper };

// A text as a main part and a raised or lowered part (empty when the text
// stays whole).
struct GlossarySplit {
    QString main;
    QString part;
};
// "Ffi" -> "F" and lowered "fi"; "Mb", "index d", "index k" alike; the gamma
// of gammaCaption followed by "fi" -> the untrimmed caption and "fi".
GlossarySplit glossary_split_abbreviation(const QString& trimmed, const QString& gammaCaption);
// "N/mm^2" -> "N/mm " and raised " 2" on screen, "N/mm" on paper; likewise
// "kN/mm^2", "cm^4", "cm^3".
GlossarySplit glossary_split_unit(const QString& trimmed, GlossaryMedium medium);

// One piece of an explanation, x relative to the column's text origin.
struct GlossaryPiece {
    QString text;
    int x = 0;
    bool raised = false;
};
using GlossaryWidth = std::function<int(const QString& text)>;
// The explanation in pieces with their places, widths measured at the normal
// size. On paper the word for shear force is the caller's (in the current
// language); on screen it stays German. Screen places include the 2-pixel
// indent the grid gives its texts.
std::vector<GlossaryPiece> glossary_explanation_pieces(const QString& trimmed, GlossaryMedium medium,
                                                       const QString& shearForceWord,
                                                       const GlossaryWidth& width);

// ---- paper

constexpr int glossary_rows_per_page = 50;
// Pages for n entries: n / 50 rounded up.
int glossary_page_count(int entries);
// "Seite 1/2": the word, a blank, the page, "/" and the total.
QString glossary_page_label(const QString& pageWord, int page, int pages);

// Texts of the page head, in the current language.
struct GlossaryPageTexts {
    QString title;         // "Abkürzungsverzeichnis"
    QString abbreviation;  // column headings
    QString unit;
    QString explanation;
    QString norm;          // "Norm", printed in parentheses
    QString pageWord;      // "Seite"
    QString shearForce;    // "Scherkraft"
    QString gammaCaption;  // "γ "
};

struct GlossaryPrintText {
    int x = 0, y = 0;   // top-left corner, printer pixels
    QString text;
    int height = 0;     // font cell height, printer pixels
    bool bold = false;
};
struct GlossaryPrintLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penWidth = 1;
};
struct GlossaryPrintPage {
    std::vector<GlossaryPrintText> texts;
    std::vector<GlossaryPrintLine> lines;
    int logoLeft = 0, logoTop = 0, logoRight = 0, logoBottom = 0;  // stretched logo
    int firstEntry = 0;  // index of the page's first entry
    int entryCount = 0;  // entries on the page
};
// Width of a text at a font height in printer pixels, bold or not.
using GlossaryPrintWidth = std::function<int(const QString& text, int height, bool bold)>;

// Page `page` (from 1) of the entries on an A4 sheet with px and py printer
// pixels per millimetre.
GlossaryPrintPage glossary_print_page(const std::vector<GlossaryEntry>& entries, int page, double px, double py,
                                      const GlossaryPageTexts& texts, const GlossaryPrintWidth& width);
