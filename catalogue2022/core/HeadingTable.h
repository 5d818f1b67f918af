#pragma once
// The two-line column headings of the catalogue grid (value name above,
// unit below) by category code, view and column, from column 2 on.
#include "CatalogueCategories.h"

#include <QString>

#include <optional>

struct HeadingEntry {
    const char* code;
    View view;
    int col;
    int textNumber;       // > 0: the first line is this text of the store
    const char* literal;  // the first line (after the text, when both are given)
    const char* unit;     // second line, "" for none
    bool left;            // both lines left-aligned; else right-aligned
};

// Every entry of the table.
const std::vector<HeadingEntry>& heading_entries();

struct Heading {
    QString first, second;
    bool left = false;
};
// The heading of a column, its text numbers resolved in the current
// language; none for a code, view or column without an entry.
std::optional<Heading> column_heading(const QString& code, View view, int col, const CatalogueText& text);
