/*
 * Describes the catalogue categories as data: for each panel its button, combo box items, queries,
 * grid columns, alignment, remarks and pictures. Small helpers turn literals into cell values,
 * columns, queries and remark functions, and build puts them together into one list. That list is
 * made on the first call of catalogue_categories and then shared unchanged; category_of_panel and
 * layout_of hand out pointers and references into it. Nothing here opens a database: queries are
 * only text. Texts in the form {n} stay as they are until expand_text_template replaces them, so
 * the one list serves every interface language.
 */
#include "KatalogKategorien.h"

#include <QRegularExpression>

namespace {

// The value helpers differ mainly in the kind they set, which tells the reader of the table how to
// turn a database field into cell text. This one names a field and carries no pattern.
CellValue T(const char* f)
{
    return {CellValue::Text, QString::fromUtf8(f), {}};
}
CellValue TT(const char* f)
{
    return {CellValue::TidyText, QString::fromUtf8(f), {}};
}
// Adds a number pattern such as 0.00 to the field name.
CellValue P(const char* f, const char* pattern)
{
    return {CellValue::Pattern, QString::fromUtf8(f), QString::fromUtf8(pattern)};
}
// Takes the same arguments as P but sets the kind PlaceNumber, so exchanging the two in a column
// changes how the field is treated, not which field is read.
CellValue PN(const char* f, const char* pattern)
{
    return {CellValue::PlaceNumber, QString::fromUtf8(f), QString::fromUtf8(pattern)};
}
CellValue PE(const char* f, const char* pattern)
{
    return {CellValue::PlaceEmpty, QString::fromUtf8(f), QString::fromUtf8(pattern)};
}
CellValue PT(const char* f)
{
    return {CellValue::PlaceText, QString::fromUtf8(f), {}};
}
// The text goes into the third member, the one that holds the pattern elsewhere, and the field
// name stays empty. An empty literal makes a column without data.
CellValue L(const char* text)
{
    return {CellValue::Literal, {}, QString::fromUtf8(text)};
}
// The general form for kinds without a helper of their own. Field and argument may be left out, as
// for PipeDry and PipeWet, which name no field.
CellValue K(CellValue::Kind kind, const char* f = "", const char* arg = "")
{
    return {kind, QString::fromUtf8(f), QString::fromUtf8(arg)};
}
// The column number is given explicitly, so a layout may skip numbers, and its left and right
// lists refer to these numbers and not to positions in the vector.
ColumnDef C(int col, int width, const char* name, const char* unit, CellValue v)
{
    return {col, width, QString::fromUtf8(name), QString::fromUtf8(unit), v};
}
// Both ends are included: span(3, 7) gives 3, 4, 5, 6, 7. If from is larger than to, the result is
// empty.
std::vector<int> span(int from, int to)
{
    std::vector<int> v;
    for (int c = from; c <= to; ++c)
        v.push_back(c);
    return v;
}
// The first list is taken by value, so it can be extended and returned without touching the
// caller's. join(span(3, 7), {11}) gives 3 to 7 followed by 11.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
QStringList one(const QString& sql)
{
    return {sql};
}
// For categories whose combo box does not change the query. The text is converted once and kept
// inside the returned function, which ignores the item.
auto fixed(const char* sql)
{
    return [s = QString::fromUtf8(sql)](int) { return QStringList{s}; };
}
auto by_item(std::vector<const char*> lines)
{
    // The function keeps only pointers, which is fine for string literals because they last as
    // long as the program. Pointers to temporary text must not be passed in.
    return [lines](int item) {
        // An item outside the list, such as -1 for no selection, falls back to the first query.
        // The list must therefore hold at least one entry.
        const int i = item >= 0 && item < int(lines.size()) ? item : 0;
        return QStringList{QString::fromUtf8(lines[size_t(i)])};
    };
}
auto remarks(std::vector<int> numbers)
{
    // Only the numbers are kept; the texts are looked up at each call, so the remarks come in
    // whatever language the passed lookup serves.
    return [numbers](int, bool, const std::function<QString(int)>& text) {
        QStringList out;
        for (int n : numbers)
            out << text(n);
        return out;
    };
}
// The remark only for the combo box's "Alle" item.
auto remark_for_item(int allItem, int number)
{
    // The number of the item is its position in the combo box. When an item is added or moved,
    // allItem has to move with it.
    return [allItem, number](int item, bool, const std::function<QString(int)>& text) {
        return item == allItem ? QStringList{text(number)} : QStringList{};
    };
}
auto no_remarks()
{
    // Gives the category a function that returns no remarks, so d.remarks can be called like that
    // of any other category.
    return [](int, bool, const std::function<QString(int)>&) { return QStringList{}; };
}

// Common base of the six pipe panels 20 to 25, which differ only in names, tables, least width and
// weight rule. The entries of items and tables belong together by position, and itemTexts, where
// given, must follow the same order.
CategoryDef pipe_category(int panel, const char* button, const char* caption, int combo, QStringList items,
                          std::vector<const char*> tables, int minWidth, const char* normName, PipeWeightRule rule,
                          QStringList itemTexts = {})
{
    CategoryDef d;
    d.panel = panel;
    d.button = button;
    d.caption = caption;
    d.page = 3;
    d.group = 4;
    d.combo = combo;
    d.items = items;
    d.itemTexts = itemTexts;
    d.sql = [tables](int item) {
        // The item selects the table: on panel 22 item 1 gives select * from R044_10. An item out
        // of range takes the first table.
        const int i = item >= 0 && item < int(tables.size()) ? item : 0;
        return QStringList{QStringLiteral("select * from %1").arg(QLatin1String(tables[size_t(i)]))};
    };
    d.remarks = remarks({719});
    d.title = QStringLiteral("{542}");
    d.designation = QStringLiteral("Rohrbezeichnung");
    d.basis.minWidth = minWidth;
    // Every table named by the callers is read with this one set of columns, so a new pipe table
    // needs the fields Durchmesser, WS, Ix and Wx. Columns 6 and 7 name no field; they are filled
    // by their kind together with pipeRule.
    d.basis.columns = {C(2, 0, "{482}", "", P("Durchmesser", "0.00")), C(3, 0, "{283}", "mm", P("WS", "0.00")),
                       C(4, 70, "Ix", "cm^4", P("Ix", "0.00")),         C(5, 70, "Wx", "cm^3", P("Wx", "0.00")),
                       C(6, 0, "{443}({622}", "kg/m", K(CellValue::PipeDry)),
                       C(7, 0, "{443}({623}", "kg/m", K(CellValue::PipeWet)),
                       C(8, -1, "", "", L("")), C(9, -1, "", "", L("")), C(10, -1, "", "", L("")),
                       C(11, 100, normName, "", K(CellValue::NormOrEmpty, "DIN"))};
    d.basis.left = {11};
    d.basis.right = span(2, 7);
    // The weights of columns 6 and 7 depend on this rule, which each caller chooses for its
    // material.
    d.pipeRule = rule;
    return d;
}

// Each block fills one definition and appends a copy, so a block can be changed without touching
// its neighbours. Page and group go together: 0 with 3, 2 with 5, 3 with 4 and 4 with 6. Panel
// numbers must stay unique, because category_of_panel returns the first match.
std::vector<CategoryDef> build()
{
    std::vector<CategoryDef> all;

    // ------------------------------------------------------------ Korvane
    {
        CategoryDef d;
        d.panel = 7;
        d.button = "SpeedAK";
        d.caption = "Auslegerkonsole";
        d.page = 0;
        d.group = 3;
        d.combo = 7;
        d.items = {"Edelstahl", "Stahl galv. verzinkt", "Stahl, tZn", "Alle"};
        d.itemTexts = {"{71}", "{504}", "{734}", "{506}"};
        // Counted from 0, so the list opens on Stahl galv. verzinkt, which is the AKS query.
        d.startItem = 1;
        // The queries stand in the order of the items above. The last one drops the Auswahl filter
        // but still leaves out archived records. Index is quoted because it is a reserved word in
        // SQL.
        d.sql = by_item({"select * from ak08_10 where Auswahl='AKE' and Archiv=0 ORDER BY \"Index\"",
                         "select * from ak08_10 where Auswahl='AKS' and Archiv=0 ORDER BY \"Index\"",
                         "select * from ak08_10 where Auswahl='AKF' and Archiv=0 ORDER BY \"Index\"",
                         "select * from ak08_10 where Archiv=0 ORDER BY \"Index\""});
        d.remarks = remarks({720});
        d.title = QStringLiteral("{19} - L");
        d.designation = QStringLiteral("Akonsole");
        // The basis and extra layouts use the same column numbers for different values: column 3
        // is A here and Wy in the extra layout. Each layout therefore carries its own alignment
        // lists.
        d.basis.columns = {C(2, 100, "{369}", " ", T("Artikelnr")), C(3, 50, "A", "mm", P("A", "0")),
                           C(4, 50, "B", "mm", P("B", "0")),          C(5, 50, "C", "mm", P("C", "0")),
                           C(6, 50, "S", "mm", P("S", "0")),          C(7, 50, "D1", "mm", P("D1", "0.0")),
                           C(9, -1, "", "", L("-1")),                 C(11, 50, "D2", "mm", P("D2", "0.0")),
                           C(12, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 12};
        d.basis.right = join(span(3, 7), {11});
        d.extra.columns = {C(2, 60, "G", "kg", P("G", "0.00")),    C(3, 60, "Wy", "cm^3", P("Wy", "0.00")),
                           C(4, 60, "Iy", "cm^4", P("Iy", "0.00")),  C(5, 60, "Fn", "kN", P("Fn", "0")),
                           C(6, 60, "Fx", "kN", P("Fx", "0")),       C(7, 60, "Mn", "kNm", P("Mn", "0.00")),
                           C(9, -1, "", "", L("-1")),                C(11, 60, "Cn", "kN/mm", P("Cn", "0.0")),
                           C(12, 60, "Cx", "kNm", P("Cx", "0.0")),   C(13, 60, "Cwn", "kNm", P("Cwn", "0.0"))};
        d.extra.right = join(span(2, 7), span(11, 13));
        d.pictures = PictureCategory::CantileverBrackets;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 13;
        d.button = "SpeedButton25";
        d.caption = "Frei def. St\u00FCtze";
        d.page = 0;
        d.group = 3;
        d.combo = 8;
        d.items = {"Alle"};
        d.itemTexts = {"{506}"};
        // The name after the colon must equal paramName below, and paramValue supplies the value.
        // Passing it as a parameter keeps quotes and commas in the material out of the query text.
        d.sql = fixed("select * from FDS_10 where Material=:material");
        d.paramName = QStringLiteral("material");
        d.paramValue = free_support_material();
        d.remarks = remarks({719});
        d.title = QStringLiteral("{367}");
        d.designation = QStringLiteral("FDS");
        d.basis.columns = {C(2, 100, "{369}", "", T("Artikelnr")), C(3, 50, "B", "mm", P("B", "0")),
                           C(4, 50, "D", "mm", P("D", "0.0")),        C(5, 50, "S", "mm", PN("S", "0.0")),
                           C(6, 200, "{370}", "", TT("Material")),    C(9, -1, "", "", T("Grafik"))};
        d.basis.left = {2, 6};
        d.basis.right = span(3, 5);
        // The picture field stays in column 9 in both layouts, so it can be found there whichever
        // layout is shown.
        d.extra.columns = {C(2, 50, "G", "kg", P("G", "0.00")), C(3, 50, "Fzul", "kN", P("Fzul", "0.0")),
                           C(9, -1, "", "", T("Grafik")), C(12, -1, "", "", T("Material"))};
        d.extra.right = {2, 3};
        d.pictures = PictureCategory::FreeSupports;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 14;
        d.button = "SpeedGW";
        d.caption = "Gewindestab";
        d.page = 0;
        d.group = 3;
        d.combo = 9;
        d.items = {"Gewinderohr", "Gewindestab", "Gewindestift", "Alle"};
        d.itemTexts = {"{396}", "{109}", "{1334}", "{506}"};
        // Item 3 is Alle, the last entry, so this category opens on the combined list.
        d.startItem = 3;
        d.sql = by_item({"select * from gw05_10 where Auswahl='GWR'", "select * from gw05_10 where Auswahl='GWS'",
                         "select * from gw05_10 where Auswahl='GWT'",
                         "select * from gw05_10 where Auswahl='GWS' or Auswahl='GWR'"});
        // The remark belongs to item 3, Alle; with a single kind selected the list of remarks is
        // empty.
        d.remarks = remark_for_item(3, 719);
        d.title = QStringLiteral("{110}");
        d.designation = QStringLiteral("Gewindestab");
        d.basis.minWidth = 60;
        d.basis.columns = {C(2, -1, "{369}", "", T("Artikelnr")), C(3, -1, "L", "mm", P("L", "0")),
                           C(4, 0, "{1102}", "", K(CellValue::Norm, "DIN")), C(5, 200, "{370}", "", T("Material")),
                           C(8, -1, "", "", L("-1")), C(9, -1, "", "", P("Grafik", "0")), C(10, -1, "", "", L(""))};
        d.basis.left = {2, 4, 5};
        d.basis.right = {3};
        d.extra.columns = {C(2, 0, "G", "kg/m", P("G", "0.00")),    C(3, 0, "Wy", "cm^3", P("Wy", "0.000")),
                           C(4, 0, "Iy", "cm^4", P("Iy", "0.000")),  C(5, 0, "Fzul", "kN", P("Fzul", "0.00")),
                           C(8, -1, "", "", L("-1")), C(9, -1, "", "", P("Grafik", "0")), C(10, -1, "", "", L(""))};
        d.extra.right = span(2, 5);
        d.pictures = PictureCategory::ThreadedRods;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 10;
        d.button = "SpeedButton15";
        d.caption = "Montageschiene";
        d.page = 0;
        d.group = 3;
        d.combo = 10;
        d.items = {"ALU", "Edelstahl", "Stahl, bandverzinkt", "Stahl, ZnMg", "Alle"};
        // An entry without braces, such as ALU, is shown unchanged, while an entry with two
        // numbers joins two texts around the comma.
        d.itemTexts = {"ALU", "{71}", "{725}, {24}", "{725}, ZnMg", "{506}"};
        d.startItem = 2;
        // Archiv is compared with the text '0' here but with the number 0 in ak08_10, so each form
        // has to stay with its own table. Only the last query contains :excluded.
        d.sql = by_item({"select * from nc_21 where Auswahl='NCA' AND Archiv='0'",
                         "select * from nc_21 where Auswahl='NCE' AND Archiv='0'",
                         "select * from nc_21 where Auswahl='NCS' AND Archiv='0'",
                         "select * from nc_21 where Auswahl='NCT' AND Archiv='0'",
                         "select * from nc_21 where Auswahl LIKE 'NC%' AND Archiv='0' AND Artikelnr <> :excluded"});
        d.paramName = QStringLiteral("excluded");
        d.paramValue = excluded_rail_article();
        // None of the queries above has an ORDER BY; the order is asked for through this field
        // name instead.
        d.sort = QStringLiteral("Sort");
        // The two remarks explain Fmax and Mq, which are columns 12 and 13 of the extra layout. In
        // the basis layout neither column exists, so no remark is returned.
        d.remarks = [](int, bool basis, const std::function<QString(int)>& text) {
            return basis ? QStringList{}
                         : QStringList{QStringLiteral("Fmax - ") + text(721), QStringLiteral("Mq - ") + text(722)};
        };
        // This is the only category here that sets the flag.
        d.legend = true;
        d.title = QStringLiteral("{185}");
        d.designation = QStringLiteral("Montageschiene");
        // The field Fy is used twice, in hidden column 10 as RailMark and in visible column 11 as
        // CatalogueRailYield. A change to that field in the table affects both.
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")),   C(3, 0, "B", "mm", P("B", "0")),
                           C(4, 0, "H", "mm", P("H", "0")),          C(5, 0, "L", "m", P("L", "0.00")),
                           C(6, 0, "{739}", "cm^2", P("A", "0.00")), C(7, 0, "e", "cm", P("E", "0.00")),
                           C(8, -1, "", "", P("Grafik", "0")),       C(9, -1, "", "", P("Lochbild", "0")),
                           C(10, -1, "", "", K(CellValue::RailMark, "Fy")),
                           C(11, 0, "fy", "N/mm^2", K(CellValue::CatalogueRailYield, "Fy")),
                           C(12, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 12};
        d.basis.right = join(span(3, 7), {11});
        // Wply, Wplz and It use the kind PlaceEmpty and the remaining columns the plain pattern,
        // so they must not be switched to P for the sake of uniformity.
        d.extra.columns = {C(2, 0, "G", "kg", P("G", "0.00")),       C(3, 0, "Wy", "cm^3", P("Wy", "0.00")),
                           C(4, 0, "Wply", "cm^3", PE("Wply", "0.00")), C(5, 0, "Iy", "cm^4", P("Iy", "0.00")),
                           C(6, 0, "Wz", "cm^3", P("Wz", "0.00")),     C(7, 0, "Wplz", "cm^3", PE("Wplz", "0.00")),
                           C(8, -1, "", "", P("Grafik", "0")),         C(9, -1, "", "", P("Lochbild", "0")),
                           C(11, 0, "Iz", "cm^4", P("Iz", "0.00")),    C(12, 0, "Fmax", "kN", P("Fmax", "0.00")),
                           C(13, 0, "Mq", "Nm", P("Mq", "0.00")),      C(14, 0, "iy", "cm", P("Yi", "0.00")),
                           C(15, 0, "iz", "cm", P("Zi", "0.00")),      C(16, 0, "It", "cm^4", PE("It", "0.000"))};
        d.extra.right = join(span(2, 7), span(11, 16));
        d.pictures = PictureCategory::Rails;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 8;
        d.button = "SpeedSMD";
        d.caption = "SMD-Element";
        d.page = 0;
        d.group = 3;
        d.combo = 13;
        d.items = {"Stahl, galv. verzinkt"};
        d.itemTexts = {"{504}"};
        d.sql = fixed("select * from smd05_10");
        d.remarks = remarks({719});
        // Fixed text and a numbered text can be mixed: the part before the brace is kept and only
        // {76} is replaced.
        d.title = QStringLiteral("SMD-{76}");
        d.designation = QStringLiteral("SMD");
        // Grafik stands in column 8 and Grafik1 in column 9, and the extra layout repeats both in
        // the same places.
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")), C(3, 0, "D", "mm", P("D", "0")),
                           C(4, 0, "L1", "mm", P("L1", "0")),     C(5, 0, "L2", "mm", P("L2", "0")),
                           C(6, 0, "L3", "mm", P("L3", "0")),     C(7, 0, "{740}", "", T("Anker")),
                           C(8, -1, "", "", P("Grafik", "0")),    C(9, -1, "", "", P("Grafik1", "0")),
                           C(10, -1, "", "", L("")),              C(11, 0, "{741}", "", T("System")),
                           C(12, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 7, 11, 12};
        d.basis.right = span(3, 6);
        d.extra.columns = {C(2, 0, "G", "kg", P("G", "0.00")),          C(3, 0, "Fn [kN]", "kN", P("Fn", "0.0")),
                           C(4, 0, "Mn [kNm]", "kNm", P("Mn", "0.0")),   C(5, 0, "Cn [kN/mm]", "kN/mm", P("Cn", "0.0")),
                           C(6, 0, "Cwn [kNm]", "kNm", P("Cwn", "0.0")), C(7, -1, "", "", L("")),
                           C(8, -1, "", "", P("Grafik", "0")),           C(9, -1, "", "", P("Grafik1", "0")),
                           C(10, -1, "", "", L(""))};
        d.extra.right = span(2, 6);
        d.pictures = PictureCategory::SupportElements;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 9;
        d.button = "SpeedSK";
        d.caption = "St\u00FCtzkonsole";
        d.page = 0;
        d.group = 3;
        d.combo = 14;
        d.items = {"Stahl, galv. verzinkt"};
        d.itemTexts = {"{504}"};
        // Only the records with D = 13 are listed, and the single combo box item does not alter
        // that.
        d.sql = fixed("select * from sk05_10 where D=13");
        d.remarks = remarks({719});
        d.title = QStringLiteral("{249}");
        d.designation = QStringLiteral("Konsole");
        // Grafik1 is in column 8 and Grafik in column 9 here, the reverse of panels 8 and 15.
        // Copying a block between these categories must take care of the order.
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")), C(3, 0, "D", "mm", P("D", "0")),
                           C(4, -1, "", "", L("")),               C(5, -1, "", "", L("")),
                           C(6, 200, "{370}", "", T("Material")), C(7, -1, "", "", L("")),
                           C(8, -1, "", "", P("Grafik1", "0")),   C(9, -1, "", "", P("Grafik", "0")),
                           C(10, -1, "", "", L(""))};
        d.basis.left = {2, 6};
        d.basis.right = {3};
        d.extra.columns = {C(2, 0, "G", "kg", P("G", "0.00")),          C(3, 0, "Ix", "cm^4", P("Ix", "0.000")),
                           C(4, 0, "Fstzul", "kN", P("Fstzul", "0.0")),  C(5, 0, "CL", "kN/mm", P("CL", "0.0")),
                           C(6, -1, "", "", L("")),                      C(7, -1, "", "", L("")),
                           C(8, -1, "", "", P("Grafik1", "0")),          C(9, -1, "", "", P("Grafik", "0")),
                           C(10, -1, "", "", L(""))};
        d.extra.right = span(2, 5);
        d.pictures = PictureCategory::SupportBrackets;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 18;
        d.button = "SpeedST";
        d.caption = "St\u00FCtzstrebe";
        d.page = 0;
        d.group = 3;
        d.combo = 15;
        d.items = {"Alle"};
        d.itemTexts = {"{506}"};
        d.sql = fixed("select * from st05_10");
        d.remarks = remarks({719});
        d.title = QStringLiteral("{251}");
        d.designation = QStringLiteral("Strebe");
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")), C(3, 0, "A", "mm", P("A", "0")),
                           C(4, 0, "B", "mm", P("B", "0")),       C(5, 0, "D", "mm", P("D", "0")),
                           C(6, 200, "{370}", "", T("Material")), C(7, -1, "", "", L("")),
                           C(8, -1, "", "", P("Grafik1", "0")),   C(9, -1, "", "", P("Grafik", "0")),
                           C(10, -1, "", "", L(""))};
        d.basis.left = {2, 6};
        d.basis.right = span(3, 5);
        // Column 5 holds the text of Schraube between numeric columns, which is why this extra
        // layout needs a left list as well.
        d.extra.columns = {C(2, 0, "G", "kg", P("G", "0.00")),         C(3, 0, "Fstzul", "kN", P("Fstzul", "0.0")),
                           C(4, 0, "CL", "kN/mm", P("CL", "0.0")),      C(5, 200, "{743} WK", "", T("Schraube")),
                           C(6, -1, "", "", L("")),                     C(7, -1, "", "", L("")),
                           C(8, -1, "", "", P("Grafik1", "0")),         C(9, -1, "", "", P("Grafik", "0")),
                           C(10, -1, "", "", L(""))};
        d.extra.left = {5};
        d.extra.right = span(2, 4);
        d.pictures = PictureCategory::Struts;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 15;
        d.button = "SpeedSU";
        d.caption = "Universalgelenk";
        d.page = 0;
        d.group = 3;
        d.combo = 16;
        d.items = {"Alle"};
        d.itemTexts = {"{506}"};
        d.sql = fixed("select * from su05_10");
        d.remarks = remarks({719});
        d.title = QStringLiteral("{267}");
        d.designation = QStringLiteral("UG");
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")), C(3, 0, "A", "mm", P("A", "0")),
                           C(4, 0, "B", "mm", P("B", "0")),       C(5, 0, "D", "mm", P("D", "0")),
                           C(6, 0, "L", "mm", P("L", "0")),       C(7, 0, "{742}", "", T("Gelenkbolzen")),
                           C(8, -1, "", "", P("Grafik", "0")),    C(9, -1, "", "", P("Grafik1", "0")),
                           C(10, -1, "", "", L("")),              C(11, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 7, 11};
        d.basis.right = span(3, 6);
        // CL uses the kind NumberText instead of the plain pattern, the only column in the table
        // to do so. Columns 5 to 7 are blank and hidden here though the basis layout fills them.
        d.extra.columns = {C(2, 0, "G", "kg", P("G", "0.00")),  C(3, 0, "Fstzul", "kN", P("Fstzul", "0.00")),
                           C(4, 0, "CL", "kN/mm", K(CellValue::NumberText, "CL", "0.00")),
                           C(5, -1, "", "", L("")),              C(6, -1, "", "", L("")), C(7, -1, "", "", L("")),
                           C(8, -1, "", "", P("Grafik", "0")),   C(9, -1, "", "", P("Grafik1", "0")),
                           C(10, -1, "", "", L(""))};
        d.extra.right = span(2, 6);
        d.pictures = PictureCategory::UniversalJoints;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 16;
        d.button = "SpeedButton9";
        d.caption = "WBD-Halter";
        d.page = 0;
        d.group = 3;
        d.combo = 17;
        d.items = {"Stahl", "Stahl, tZn", "Alle"};
        d.itemTexts = {"{725}", "{734}", "{506}"};
        // The two materials are told apart by record number alone: 12 falls to the first query, 13
        // to the second. Records inserted or renumbered in the table can therefore change sides.
        d.sql = by_item({"select * from wbd05_10 where \"Index\"<13", "select * from wbd05_10 where \"Index\">12",
                         "select * from wbd05_10"});
        // Item 2 is Alle in this combo box.
        d.remarks = remark_for_item(2, 719);
        d.title = QStringLiteral("{288}");
        d.designation = QStringLiteral("WBD");
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")), C(3, 0, "A", "mm", P("A", "0")),
                           C(4, 0, "B", "mm", P("B", "0")),       C(5, 0, "S", "mm", P("S", "0.0")),
                           C(6, 0, "D1", "mm", P("D1", "0.0")),   C(7, 0, "D2", "mm", P("D2", "0.0")),
                           C(9, -1, "", "", P("Grafik1", "0")),   C(11, 0, "L", "mm", P("L", "0.0")),
                           C(12, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 12};
        d.basis.right = join(span(3, 7), {9, 11});
        // Columns 3 to 5 are taken as text through PT and so stand in the left list; the numeric
        // columns go to the right one.
        d.extra.columns = {C(2, 0, "G [kg]", "kg", P("G", "0.00")),   C(3, 0, "{736}", "mm", PT("Grundplatte")),
                           C(4, 0, "{737}", "mm", PT("Flanschbreite")), C(5, 0, "{738}", "", PT("Lochung")),
                           C(6, 0, "Fn [kN]", "kN", P("Fn", "0.0")),   C(7, 0, "Fx", "kN", P("Fx", "0.0")),
                           C(9, -1, "", "", P("Grafik1", "0")),        C(11, 0, "Mn", "kNm", P("Mn", "0.0")),
                           C(12, 0, "Cn [kN/mm]", "kN/mm", P("Cn", "0.0")), C(13, 0, "Cx", "kN/mm", P("Cx", "0.0")),
                           C(14, 0, "Cwn", "kNm", P("Cwn", "0.0"))};
        d.extra.left = {3, 4, 5};
        d.extra.right = join({2, 6, 7, 9}, span(11, 18));
        d.pictures = PictureCategory::Holders;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 17;
        d.button = "SpeedWK";
        d.caption = "Winkelkonsole";
        d.page = 0;
        d.group = 3;
        d.combo = 18;
        d.items = {"Stahl, feuerverzinkt", "Stahl, tZn", "Edelstahl", "Alle"};
        d.itemTexts = {"{735}", "{734}", "{71}", "{506}"};
        // The last query has no filter, so Alle also shows records whose Auswahl is none of the
        // three codes.
        d.sql = by_item({"select * from wk05_10 where Auswahl='WKF'", "select * from wk05_10 where Auswahl='WKT'",
                         "select * from wk05_10 where Auswahl='WKV'", "select * from wk05_10"});
        d.remarks = remarks({719});
        d.title = QStringLiteral("{290}");
        d.designation = QStringLiteral("Wkonsole");
        // Columns 5, 15 and 16 are blank and hidden in this layout because the extra layout uses
        // the same numbers for Fy3, M3 and Cw1.
        d.basis.columns = {C(2, 0, "{369}", "", T("Artikelnr")), C(3, 0, "X", "mm", P("X", "0")),
                           C(4, 0, "Y", "mm", P("Y", "0.0")),     C(5, -1, "", "", L("")),
                           C(6, 0, "D", "mm", P("D", "0.0")),     C(7, 0, "S1", "mm", P("S1", "0.0")),
                           C(9, -1, "", "", P("Grafik1", "0")),   C(11, 0, "S2", "mm", P("S2", "0.0")),
                           C(12, 0, "S3", "mm", PN("S3", "0.0")), C(13, 0, "Y1", "mm", P("Y1", "0.0")),
                           C(14, 0, "Y2", "mm", P("Y2", "0.0")),  C(15, -1, "", "", L("")),
                           C(16, -1, "", "", L("")),              C(17, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 17};
        d.basis.right = join(join(span(3, 7), {9}), span(11, 16));
        // Headings and field names are not the same throughout: M1 to M3 are read from ML1 to ML3.
        // The third value of each group uses PN, as S3 does in the basis layout.
        d.extra.columns = {C(2, 0, "G", "kg", P("G", "0.00")),        C(3, 0, "Fy1", "kN", P("Fy1", "0.0")),
                           C(4, 0, "Fy2", "kN", P("Fy2", "0.0")),      C(5, 0, "Fy3", "kN", PN("Fy3", "0.0")),
                           C(6, 0, "Fx", "kN", P("Fx", "0.0")),        C(7, 0, "Cy1", "kN/mm", P("Cy1", "0.0")),
                           C(9, -1, "", "", P("Grafik1", "0")),        C(11, 0, "Cy2", "kN/mm", P("Cy2", "0.0")),
                           C(12, 0, "Cy3", "kN/mm", PN("Cy3", "0.0")), C(13, 0, "M1", "kNm", P("ML1", "0.0")),
                           C(14, 0, "M2", "kNm", P("ML2", "0.0")),     C(15, 0, "M3", "kNm", PN("ML3", "0.0")),
                           C(16, 0, "Cw1", "kNm", P("Cw1", "0.0")),    C(17, 0, "Cw2", "kNm", P("Cw2", "0.0")),
                           C(18, 0, "Cw3", "kNm", PN("Cw3", "0.0"))};
        d.extra.right = join(join(span(2, 7), {9}), span(11, 18));
        d.pictures = PictureCategory::AngleBrackets;
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 19;
        d.button = "SpeedButton8";
        d.caption = "Montagewinkel";
        d.page = 0;
        d.group = 3;
        d.combo = 19;
        d.items = {"Stahl, galv. verzinkt"};
        d.itemTexts = {"{504}"};
        // Reads the same table as panel 13 but with a fixed material. The blank before the comma
        // is part of the compared text, so tidying it would change which records match.
        d.sql = fixed("select * from FDS_10 where Material='Stahl ,galvanisch verzinkt'");
        d.remarks = remarks({719});
        d.title = QStringLiteral("{367}");
        d.designation = QStringLiteral("FDS");
        d.basis.columns = {C(2, 100, "{369}", "", T("Artikelnr")), C(3, 50, "B", "mm", P("B", "0")),
                           C(4, 50, "D", "mm", P("D", "0.0")),        C(5, 50, "S", "mm", PN("S", "0.0")),
                           C(6, 200, "{370}", "", TT("Material")),    C(9, -1, "", "", T("Grafik"))};
        d.basis.left = {2, 6};
        d.basis.right = span(3, 5);
        d.extra.columns = {C(2, 50, "G", "kg", P("G", "0.00")), C(3, 50, "Fzul", "kN", P("Fzul", "0.0")),
                           C(9, -1, "", "", T("Grafik"))};
        d.extra.right = {2, 3};
        d.pictures = PictureCategory::MountingAngles;
        all.push_back(d);
    }

    // ------------------------------------------------------------ Profiles
    auto beams = [](int panel, const char* button, const char* caption, int combo, QStringList items,
                    std::vector<const char*> tables) {
        // Shared by the beam panels 30 and 31. It sets no itemTexts, so the item names are shown
        // as written in every language, and no extra columns, so both views use the basis layout.
        CategoryDef d;
        d.panel = panel;
        d.button = button;
        d.caption = caption;
        d.page = 2;
        d.group = 5;
        d.combo = combo;
        d.items = items;
        // The statement comes as two list entries without a blank at the join, so they must be put
        // together with a line break or a space. The fields are listed by name, and a new column
        // below needs its field added here too.
        d.sql = [tables](int item) {
            const int i = item >= 0 && item < int(tables.size()) ? item : 0;
            return QStringList{QStringLiteral("select Profil, Material, H, B, A, G, Wy, Wz, Wply, Wplz, Iy, Iz"),
                               QStringLiteral("from %1").arg(QLatin1String(tables[size_t(i)]))};
        };
        d.remarks = no_remarks();
        d.title = QStringLiteral("{199}");
        d.designation = QStringLiteral("Profil");
        d.basis.minWidth = 60;
        d.basis.columns = {C(2, 0, "H", "mm", P("H", "0.0")),       C(3, 0, "B", "mm", P("B", "0.0")),
                           C(4, 0, "A", "cm^2", P("A", "0.00")),     C(5, 0, "G", "kg/m", P("G", "0.00")),
                           C(6, 0, "Wy", "cm^3", P("Wy", "0.00")),   C(7, 0, "Wz", "cm^3", P("Wz", "0.00")),
                           C(8, -1, "", "", L("")), C(9, -1, "", "", L("")), C(10, -1, "", "", L("")),
                           C(11, 0, "Wply", "cm^3", P("Wply", "0.00")), C(12, 0, "Wplz", "cm^3", P("Wplz", "0.00")),
                           C(13, 0, "Iy", "cm^4", P("Iy", "0.00")),  C(14, 0, "Iz", "cm^4", P("Iz", "0.00")),
                           C(15, 200, "{370}", "", T("Material"))};
        d.basis.left = {15};
        d.basis.right = join(span(2, 7), span(11, 14));
        return d;
    };
    // Four names and four tables belong together by position: item 2, the IPBI series, reads
    // i10253_10.
    all.push_back(beams(31, "SpeedIP", "I - Tr\u00E4ger", 31,
                        {"DIN 1025 T1 (I)", "DIN 1025 T2 (IPB)", "DIN 1025 T3 (IPBI)", "DIN 1025 T5 (IPE)"},
                        {"i10251_10", "i10252_10", "i10253_10", "i10255_10"}));
    all.push_back(beams(30, "SpeedUP", "U - Tr\u00E4ger", 30, {"DIN 1026"}, {"u1026_10"}));
    {
        CategoryDef d;
        d.panel = 29;
        d.button = "SpeedButton4";
        d.caption = "Zelmor Tr\u00E4ger";
        d.page = 2;
        d.group = 5;
        d.combo = 29;
        d.items = {"Alle"};
        d.itemTexts = {"{506}"};
        d.sql = fixed("select * from nolv_10");
        d.remarks = no_remarks();
        d.title = QStringLiteral("{199}");
        d.designation = QStringLiteral("Profil");
        // Columns 2 and 3 are blank and hidden here, while the extra layout uses them for G and
        // Wy.
        d.basis.columns = {C(2, -1, "", "", L("")), C(3, -1, "", "", L("")),
                           C(4, 0, "{739}", "cm^2", P("A", "0")), C(5, 0, "e", "cm", P("E", "0.00")),
                           C(6, 0, "fy", "N/mm^2", P("Fy", "0.00")), C(7, 200, "{370}", "", T("Material"))};
        d.basis.left = {2, 7};
        d.basis.right = join(span(3, 6), {11});
        d.extra.columns = {C(2, 0, "G", "kg/m", P("G", "0.00")),     C(3, 0, "Wy", "cm^3", P("Wy", "0.00")),
                           C(4, 0, "Wply", "cm^3", P("Wply", "0.00")), C(5, 0, "Iy", "cm^4", P("Iy", "0.00")),
                           C(6, 0, "Wz", "cm^3", P("Wz", "0.00")),     C(7, 0, "Wplz", "cm^3", P("Wplz", "0.00")),
                           C(11, 0, "Iz", "cm^4", P("Iz", "0.00")),    C(12, 0, "iy", "cm", P("Yi", "0.00")),
                           C(13, 0, "iz", "cm", P("Zi", "0.00")),      C(14, 0, "It", "cm^4", P("It", "0.00"))};
        d.extra.right = join(span(2, 7), span(11, 14));
        all.push_back(d);
    }
    {
        CategoryDef d;
        d.panel = 28;
        d.button = "SpeedButton5";
        d.caption = "Sondertr\u00E4ger";
        d.page = 2;
        d.group = 5;
        d.combo = 28;
        d.items = {"Benutzerdefiniert"};
        d.itemTexts = {"{552}"};
        // A special category has no query and no columns, because its rows come from the user's
        // own list file through special_loader. The basis layout only gives the alignment of the
        // columns that loader fills, so the two must be changed together.
        d.special = true;
        d.basis.left = {2, 8, 9};
        d.basis.right = span(3, 7);
        all.push_back(d);
    }

    // ------------------------------------------------------------ Pipes
    all.push_back(pipe_category(25, "SpeedButton16", "Stahl", 25,
                                {"DIN 2440 (EN 10255)", "DIN 2448 (EN 10220)", "DIN 2458 (EN 10220)", "DIN 24151",
                                 "VA DIN 17455", "DIN EN 10305"},
                                {"R031_10", "R032_10", "R033_10", "R035_10", "R046_10", "R047_10"}, 60, "{1102}",
                                PipeWeightRule::WaterAdded));
    all.push_back(pipe_category(24, "SpeedButton13", "Kupfer", 24, {"DIN EN 1057"}, {"R036_10"}, 50, "{1102}",
                                PipeWeightRule::FromTable));
    // The German names serve as plain items, but the itemTexts at the end take their place in the
    // combo box and insert text 545 in the interface language.
    all.push_back(pipe_category(23, "SpeedButton17", "Guss", 23, {"GA (Abfl.) DIN 19500", "SML (Abfl.) DIN 19522"},
                                {"R041_10", "R040_10"}, 50, "{1102}", PipeWeightRule::FromTable,
                                {"GA ({545}) DIN 19500", "SML ({545}) DIN 19522"}));
    // The only pipe panel whose weights follow ComputedSteel; the other five use FromTable or
    // WaterAdded.
    all.push_back(pipe_category(22, "SpeedButton14", "Sprinkler", 22, {"Gewinderohr", "Siederohr"},
                                {"R045_10", "R044_10"}, 50, "{1102}", PipeWeightRule::ComputedSteel, {"{396}", "{485}"}));
    all.push_back(pipe_category(21, "SpeedButton7", "PVC-hart", 21, {"R3 DIN 8062", "R5 DIN 8062 - PN 16"},
                                {"R037_10", "R038_10"}, 50, "{1102}", PipeWeightRule::FromTable));
    // The table numbers do not rise with the items: PE is R039_10 and PP is R042_10. The order
    // follows the combo box and must not be sorted.
    all.push_back(pipe_category(20, "SpeedButton6", "HDPE, PP, PE", 20,
                                {"HDPE (Polyethylen)", "PE (Abflussrohr)", "PP (Polypropylen)"},
                                {"R043_10", "R039_10", "R042_10"}, 50, "{1102}", PipeWeightRule::WaterAdded,
                                {"HDPE ({1335})", "PE ({545})", "PP ({549})"}));
    {
        CategoryDef d;
        d.panel = 26;
        d.button = "SpeedButton18";
        d.caption = "Sonderrohre";
        d.page = 3;
        d.group = 4;
        d.combo = 26;
        d.items = {"Sonderrohre"};
        d.itemTexts = {"{726}"};
        // Filled by special_loader like panel 28, but with the pipe columns: numbers in 2 to 7 on
        // the right, the text columns 8 and 9 on the left.
        d.special = true;
        d.basis.left = {8, 9};
        d.basis.right = span(2, 7);
        all.push_back(d);
    }

    // ------------------------------------------------------------ Materials
    {
        CategoryDef d;
        d.panel = 36;
        d.button = "SpeedButton19";
        d.caption = "Material";
        d.page = 4;
        d.group = 6;
        d.combo = 36;
        d.items = {"Alle"};
        d.itemTexts = {"{506}"};
        // As for the beams, the statement is split into two entries that need a separator between
        // them. Stahlsorte is selected for the designation column, the other six fields for the
        // columns below.
        d.sql = [](int) {
            return QStringList{QStringLiteral("select Stahlsorte, Bezeichnung, WerkstoffNr, Fy, EModul, G, Dichte"),
                               QStringLiteral("from WE_10")};
        };
        d.remarks = no_remarks();
        d.designation = QStringLiteral("Stahlsorte");
        // All fields but Dichte are taken as text, so Fy, EModul and G appear as the table holds
        // them, without a number pattern.
        d.basis.columns = {C(2, 80, "{43}", "", T("Bezeichnung")), C(3, 70, "{459}", "", T("WerkstoffNr")),
                           C(4, 60, "fy", "N/mm^2", T("Fy")),         C(5, 90, "{70}", "N/mm^2", T("EModul")),
                           C(6, 90, "{746} G", "N/mm^2", T("G")),     C(7, 80, "{747}", "g/cm^3 ", P("Dichte", "0.00"))};
        d.basis.left = {2};
        d.basis.right = span(3, 7);
        // The only category here that turns this off.
        d.minOneRow = false;
        all.push_back(d);
    }
    (void)one;
    return all;
}

}  // namespace

const std::vector<CategoryDef>& catalogue_categories()
{
    // A local static is built on the first call, and C++ guarantees that this happens once even if
    // threads meet here. The list is never changed afterwards, so pointers to its entries stay
    // valid while the program runs.
    static const std::vector<CategoryDef> all = build();
    return all;
}

// Searches the list from the front. Panels without a definition, for example 11, give a null
// pointer, so callers must test the result before using it.
const CategoryDef* category_of_panel(int panel)
{
    for (const CategoryDef& d : catalogue_categories())
        if (d.panel == panel)
            return &d;
    return nullptr;
}

// A category without extra columns, such as the beams of panel 31, answers with its basis layout
// for either view. The result refers into def, so def must outlive it.
const LayoutDef& layout_of(const CategoryDef& def, bool basis)
{
    return basis || def.extra.columns.empty() ? def.basis : def.extra;
}

QStringList category_items(const CategoryDef& def, const std::function<QString(int)>& text)
{
    // Without itemTexts the names are language-independent and returned as they are.
    if (def.itemTexts.isEmpty())
        return def.items;
    QStringList out;
    // The order is kept, because the position in the result is the item number that the query and
    // remark functions receive.
    for (const QString& pattern : def.itemTexts)
        out << expand_text_template(pattern, text);
    return out;
}

// Copies the text between the placeholders and puts the looked-up text in place of each one. For
// {725}, {24} the first match ends at 5 and the second runs from 7 to 11, so the comma and blank
// between them are kept and nothing is left to append at the end.
QString expand_text_template(const QString& pattern, const std::function<QString(int)>& text)
{
    // Only digits between braces count as a placeholder; other braces pass through unchanged. The
    // expression is static so that it is compiled once and not for each text.
    static const QRegularExpression number(QStringLiteral("\\{(\\d+)\\}"));
    QString out;
    qsizetype at = 0;
    auto it = number.globalMatch(pattern);
    while (it.hasNext()) {
        const auto m = it.next();
        out += pattern.mid(at, m.capturedStart() - at);
        out += text(m.captured(1).toInt());
        // Moves past the closing brace, so the next piece of plain text starts behind the
        // placeholder.
        at = m.capturedEnd();
    }
    return out + pattern.mid(at);
}

// The value for :excluded in the Alle query of panel 10. It is returned as text and removes one
// article from that list only; the queries for a single material do not use it.
QString excluded_rail_article()
{
    return QStringLiteral("210105");
}

// The value for :material in the query of panel 13. It is compared with the whole Material field,
// so spelling, blanks and comma must agree with the table.
QString free_support_material()
{
    return QStringLiteral("Stahl S235 JR, ZnMg");
}

TColor legend_colour()
{
    return RGB(166, 202, 240);
}
