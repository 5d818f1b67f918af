#pragma once
// The viewer's product categories as data: for each category its code, its
// statement per radio item (fixed text; catalogue keys bound as parameters),
// sort field, heading cell, designation field, column counts, column widths
// and cell contents of both views, pictures and remark. list_category() runs
// one category on a query and returns what the grid shows, so every number
// can be checked without a window.
#include "CellRules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class TADOQuery;
class TDataSet;

enum class Category { AK, FDS, GW, MS, SMD, SK, SS, UG, WBD, WK, MW, TPT, AKT, TKOT, STAT };
constexpr int category_count = 15;
// Component categories in the order of their tool buttons (index 0 = AK).
constexpr int component_category_count = 11;

enum class View { Dimension, Statics };

QString category_code(Category c);
// Exact, case-sensitive match of a code ("AK" ... "STAT").
std::optional<Category> category_of_code(const QString& code);
bool is_frame_category(Category c);

// One statement with its named parameters (":name" in the text).
struct Statement {
    QString sql;
    std::vector<std::pair<QString, QString>> params;
};
// The statement of the radio item; none for an index without one. The frame
// categories have one statement whatever the item.
std::optional<Statement> category_statement(Category c, int radioIndex);
QString sort_field(Category c);
QString designation_field(Category c);

int column_count(Category c, View v);
// Widths in the order they are set, each as (column, pixels), for a grid of
// the given width: columns 0 to 2 first, then the view's own.
std::vector<std::pair<int, int>> column_widths(Category c, View v, int gridWidth);

using CatalogueText = std::function<QString(int)>;
// The text of cell (1, 0).
QString heading_cell(Category c, const CatalogueText& text);
// The remark below "Bemerkungen".
QString category_remark(Category c, const CatalogueText& text);

// What a category's loader does with one picture box.
struct PictureStep {
    enum Kind { Leave, Show, Hide } kind = Leave;
    QString picture;   // for Show
};
struct CategoryPictures {
    PictureStep image01, image02;
    bool runRowPictures = false;   // the frame brackets and adapters
};
CategoryPictures category_pictures(Category c);

// One cell of a listing: its text and whether it is right-aligned by
// blanks; a cell not written keeps what the grid held.
struct Cell {
    QString text;
    bool right = false;
    bool written = false;
};

// The cells of the record the dataset stands on, indexed by column (0 and
// columns beyond the view stay unwritten). position counts records from 1.
std::vector<Cell> row_cells(Category c, View v, const TDataSet& record, int position);

// What a loader puts into the grid.
struct Listing {
    Category category = Category::AK;
    View view = View::Dimension;
    int colCount = 0;
    std::vector<std::pair<int, int>> widths;
    QString heading;
    std::vector<std::vector<Cell>> rows;   // rows[r - 1] is grid row r
};

// Closes the query, gives it the category's statement, opens it, sorts it
// and reads every record. Throws the data layer's error when the statement
// fails and std::runtime_error when the radio item has no statement.
Listing list_category(TADOQuery& query, Category c, int radioIndex, View v, int gridWidth,
                      const CatalogueText& text);
