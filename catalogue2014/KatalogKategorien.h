#pragma once
// The catalogue categories of the main window's list: for each, its panel,
// button, combo box and queries, its remarks and title, and the columns of
// its "Basisinformation" and "Zusatzinformation" layouts.
#include "CategoryRules.h"
#include "Graphics.h"
#include "PipeValues.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// How a grid cell's text comes from a record.
struct CellValue {
    enum Kind {
        Text,          // the field as text
        TidyText,      // the field as text, a blank before a comma put after it
        Pattern,       // the field as a number with `arg` ("0.00" ...)
        PlaceNumber,   // as Pattern, " - " for a value not above 0
        PlaceEmpty,    // as Pattern, " - " for an empty field
        PlaceText,     // the text, " - " when empty
        Literal,       // `arg` itself
        Norm,          // "DIN " and the text, " - " when empty
        NormOrEmpty,   // "DIN " and the text, empty when empty
        NumberText,    // a number stored as text, with `arg`, " - " when empty
        CatalogueRailYield,     // the yield strength of `Fy`
        RailMark,      // "*" for a cold-worked rail
        PipeDry,       // weight without water by the category's rule
        PipeWet,       // weight with water by the category's rule
    };
    Kind kind = Literal;
    QString field;
    QString arg;
};

struct ColumnDef {
    int col;
    int width;        // pixels; -1 hidden; 0 sized to its name
    QString name;     // "{369}" stands for text 369
    QString unit;
    CellValue value;
};

struct LayoutDef {
    std::vector<ColumnDef> columns;
    int minWidth = 50;
    std::vector<int> left;    // columns drawn left-aligned
    std::vector<int> right;   // columns drawn right-aligned
};

struct CategoryDef {
    int panel;
    const char* button;
    const char* caption;           // before the texts are applied
    int page;                      // of PageControl1
    int group;                     // CategoryPanelGroupN
    int combo;
    QStringList items;             // before the texts are applied
    // The items in the interface language ("{504}" stands for text 504), by
    // position: the query follows the item's index, never its text. Empty
    // where the items are catalogue designations ("DIN 1026").
    QStringList itemTexts;
    int startItem = 0;
    bool special = false;          // the user's special pipes (26) or beams (28)
    // The query by the combo box's item: its lines, and a bound parameter.
    std::function<QStringList(int item)> sql;
    QString paramName;
    QString paramValue;
    QString sort;                  // client-side order after opening
    std::function<QStringList(int item, bool basis, const std::function<QString(int)>& text)> remarks;
    QString title;                 // template, "{19} - L"
    QString designation;           // field into column 23
    LayoutDef basis;
    LayoutDef extra;               // empty: the basis layout serves both
    bool minOneRow = true;
    bool legend = false;
    PipeWeightRule pipeRule = PipeWeightRule::FromTable;
    std::optional<PictureCategory> pictures;
};

const std::vector<CategoryDef>& catalogue_categories();
const CategoryDef* category_of_panel(int panel);
// The layout a variant uses.
const LayoutDef& layout_of(const CategoryDef& def, bool basis);
// The combo box items of a category in the language of `text`: its item
// templates filled in, or its items as they stand where it has none.
QStringList category_items(const CategoryDef& def, const std::function<QString(int)>& text);
// "{443}({190} {287}" with the texts filled in.
QString expand_text_template(const QString& pattern, const std::function<QString(int)>& text);

// Excluded from the complete rail list: the unperforated rail, which no rod
// can pass; and the finish of the free-defined supports.
QString excluded_rail_article();
QString free_support_material();

// The sky blue of the cold-working legend and its marked cells.
TColor legend_colour();
