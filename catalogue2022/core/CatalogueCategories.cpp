/*
 * Turns a category, a radio index and a view into the finished content of the catalogue grid.
 * list_category drives the work: it opens the statement from category_statement, sorts the records
 * and has row_cells make one row of cells per record, following the column rules of view_layout.
 * Headings, remarks, pictures and widths come from separate functions that need no open query.
 * Several tables are indexed by the category's enum value, so the order of the enum binds them
 * together.
 */
#include "CatalogueCategories.h"

#include "ADODB.h"
#include "CatalogueKeys.h"
#include "SysUtils.h"

#include <stdexcept>

namespace {

// Tells row_cells how a cell gets its text and alignment. Each value has its own case in the
// switch there, so a new kind needs a case as well.
enum class Kind {
    Text,           // the field's text, left
    Number,         // the field's number with the pattern, right
    TextRight,      // the field's text, right (the rails' yield strength with its mark)
    TextOr,         // the field's text, or the fallback when it is empty; left
    Optional,       // "---" or the number with the pattern; right
    EmptyOrNumber,  // empty text, or the number with the pattern; right
    FixedText,      // the same text in every row
    FixedNumber,    // the same number in every row, with the pattern; right
    Torsion,        // the rails' torsion constant; right
    Position,       // end adapters: by record position
};

// One column rule of a view. The builders below and the braces in the layouts fill it by position,
// so reordering the members would silently shift their values.
struct Col {
    int col;
    Kind kind;
    const char* field = "";
    const char* pattern = "";
    const char* text = "";      // fallback or fixed text
    // For Position this holds the entry passed to end_adapter_value instead: 0 to 2 for a
    // dimension, 3 for the hole pattern.
    double value = 0;           // fixed number
    bool right = false;         // FixedText / Position: right-aligned
    bool dashOnSpecial = false; // rails: " - " on a special row
};

Col T(int c, const char* f) { return {c, Kind::Text, f}; }
Col N(int c, const char* f, const char* p) { return {c, Kind::Number, f, p}; }
// The empty string fills pattern, so that the fallback lands in text.
Col Or(int c, const char* f, const char* fallback) { return {c, Kind::TextOr, f, "", fallback}; }
Col Opt(int c, const char* f, const char* p) { return {c, Kind::Optional, f, p}; }
Col Fixed(int c, const char* text, bool right) { return {c, Kind::FixedText, "", "", text, 0, right}; }
Col FixedN(int c, double v, const char* p) { return {c, Kind::FixedNumber, "", p, "", v}; }
// Works on its own copy of the rule, so it can wrap a builder or a braced rule in the tables.
Col Special(Col c) { c.dashOnSpecial = true; return c; }

// Both ends are inclusive. Rules of one view may overlap; the later one is then meant to win.
struct WidthRule {
    int from, to, base;   // columns from..to get c + base
};

// count includes columns 0 and 1, which have no rule in cols: row_cells puts the designation in 1
// and leaves 0 alone. A count of 10 therefore means columns 0 to 9.
struct ViewLayout {
    int count;
    std::vector<WidthRule> widths;
    std::vector<Col> cols;
};

struct Layout {
    ViewLayout dim, stat;
};

// Both texts must begin alike up to the bolt size, because list_category recognises them by the
// prefix it cuts from M10.
const char* const M10 = "Plattenlochung f\u00fcr M10";
const char* const M12 = "Plattenlochung f\u00fcr M12";
// The profile the frame brackets fit: the 80-series frame profile.
const char* const FRAME_PROFILE = "TP T 80";

// Used for AKT and TKOT, whose dimension views differ only in the hole, 11 against 14. Hole and
// profile are constants; the other columns come from the record.
std::vector<Col> bracket_dimension(double hole)
{
    return {T(2, "Artikelnr"), N(3, "B", "0"), N(4, "H", "0"), N(5, "L", "0"), FixedN(6, hole, "0.0"),
            T(7, "Grundplatte"), Fixed(8, FRAME_PROFILE, false)};
}

// Only G is read from the record; all other columns repeat the same constants in each row. AKT
// passes 0.8 for column 5 and 125 for column 8, TKOT 2 and 225.
std::vector<Col> bracket_statics(double mn, double cwn, const char* holes)
{
    return {N(2, "G", "0.00"), FixedN(3, 30, "0"), FixedN(4, 10, "0"), FixedN(5, mn, "0.00"),
            FixedN(6, 70, "0.00"), FixedN(7, 70, "0.00"), FixedN(8, cwn, "0.00"), Fixed(9, holes, false)};
}

// Builds all layouts on the first call and keeps them until the program ends, so references to
// them stay valid. Blocks are stored by enum index, so their order here is free. A category
// without a block would have a count of 0, while row_cells needs at least 2 because it fills cell
// 1 in any case.
const Layout& layout(Category c)
{
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> s(category_count);
        // The first braces are the dimension view, the second the statics view, as in every block.
        // Column 9 falls under both width rules: base 60 comes first, then 130 replaces it.
        s[int(Category::AK)] = {
            {10, {{3, 9, 60}, {9, 9, 130}},
             {T(2, "Artikelnr"), N(3, "A", "0"), N(4, "B", "0"), N(5, "C", "0"), N(6, "S", "0"),
              N(7, "D1", "0.00"), N(8, "D2", "0.00"), T(9, "Material")}},
            {11, {{3, 9, 60}},
             {N(2, "G", "0.00"), N(3, "Wy", "0.00"), N(4, "Iy", "0.00"), N(5, "Fn", "0.00"),
              N(6, "Fx", "0.00"), N(7, "Mn", "0.00"), N(8, "Cn", "0.00"), N(9, "Cx", "0.00"),
              N(10, "Cwn", "0.00")}}};
        s[int(Category::FDS)] = {
            {7, {{2, 2, 80}, {3, 5, 60}, {6, 6, 130}},
             {T(2, "Artikelnr"), N(3, "B", "0"), N(4, "D", "0.00"), Fixed(5, "-", true), T(6, "Material")}},
            {4, {{2, 3, 60}}, {N(2, "G", "0.00"), N(3, "Fzul", "0.00")}}};
        s[int(Category::GW)] = {
            {5, {{2, 2, 80}, {3, 3, 60}}, {T(2, "Artikelnr"), Or(3, "DIN", "-"), T(4, "Material")}},
            {6, {{2, 5, 60}},
             {N(2, "G", "0.00"), N(3, "Wy", "0.00"), N(4, "Iy", "0.00"), N(5, "Fzul", "0.00")}}};
        // In the statics view columns 4, 7 and 13 carry the special flag and turn into dashes for
        // a special rail.
        s[int(Category::MS)] = {
            {10, {{2, 2, 80}, {3, 8, 60}},
             {T(2, "Artikelnr"), N(3, "B", "0"), N(4, "H", "0"), N(5, "L", "0.00"), N(6, "A", "0.00"),
              N(7, "E", "0.00"), {8, Kind::TextRight, "Fy"}, T(9, "Material")}},
            {14, {{2, 5, 60}},
             {N(2, "G", "0.00"), N(3, "Wy", "0.00"), Special(N(4, "Wply", "0.00")), N(5, "Iy", "0.00"),
              N(6, "Wz", "0.00"), Special(N(7, "Wplz", "0.00")), N(8, "Iz", "0.00"), N(9, "Fmax", "0.00"),
              N(10, "Mq", "0.00"), N(11, "Yi", "0.00"), N(12, "Zi", "0.00"),
              Special({13, Kind::Torsion, "It"})}}};
        s[int(Category::SMD)] = {
            {10, {{3, 6, 60}, {7, 8, 90}, {9, 9, 130}},
             {T(2, "Artikelnr"), N(3, "D", "0"), N(4, "L1", "0"), N(5, "L2", "0"), N(6, "L3", "0"),
              T(7, "Anker"), T(8, "System"), T(9, "Material")}},
            {7, {{3, 6, 80}},
             {N(2, "G", "0.00"), N(3, "Fn", "0.00"), N(4, "Mn", "0.00"), N(5, "Cn", "0.00"),
              N(6, "Cwn", "0.00")}}};
        s[int(Category::SK)] = {
            {5, {{3, 3, 60}, {4, 4, 130}}, {T(2, "Artikelnr"), N(3, "D", "0"), T(4, "Material")}},
            {6, {{3, 5, 80}},
             {N(2, "G", "0.00"), N(3, "Ix", "0.000"), N(4, "Fstzul", "0.00"), N(5, "CL", "0.00")}}};
        s[int(Category::SS)] = {
            {7, {{3, 5, 60}, {6, 6, 150}},
             {T(2, "Artikelnr"), N(3, "A", "0"), N(4, "B", "0"), N(5, "D", "0"), T(6, "Material")}},
            {6, {{3, 4, 80}, {5, 5, 120}},
             {N(2, "G", "0.00"), N(3, "Fstzul", "0.00"), N(4, "CL", "0.00"), T(5, "Schraube")}}};
        s[int(Category::UG)] = {
            {9, {{3, 6, 60}, {7, 7, 100}, {8, 8, 150}},
             {T(2, "Artikelnr"), N(3, "A", "0"), N(4, "B", "0"), N(5, "D", "0"), N(6, "L", "0"),
              T(7, "Gelenkbolzen"), T(8, "Material")}},
            {5, {{3, 4, 80}}, {N(2, "G", "0.00"), N(3, "Fstzul", "0.00"), Opt(4, "CL", "0.00")}}};
        // The statics rule for columns 3 to 5 must follow the one for 2 to 11, so that the three
        // text columns end up with base 80 and not 60.
        s[int(Category::WBD)] = {
            {10, {{3, 8, 60}, {9, 9, 150}},
             {T(2, "Artikelnr"), N(3, "A", "0"), N(4, "B", "0"), N(5, "S", "0"), N(6, "D1", "0"),
              N(7, "D2", "0"), N(8, "L", "0"), T(9, "Material")}},
            {12, {{2, 11, 60}, {3, 5, 80}},
             {N(2, "G", "0.00"), Or(3, "Grundplatte", "---"), Or(4, "Flanschbreite", "---"),
              Or(5, "Lochung", "---"), N(6, "Fn", "0.0"), N(7, "Fx", "0.0"), N(8, "Mn", "0.0"),
              N(9, "Cn", "0.0"), N(10, "Cx", "0.0"), N(11, "Cwn", "0.0")}}};
        // The fields ending in 3 (S3, Fy3, Cy3, ML3, Cw3) go through Opt because an article may
        // have no third value; their partners ending in 1 and 2 are printed as plain numbers.
        s[int(Category::WK)] = {
            {12, {{3, 10, 60}, {11, 11, 150}},
             {T(2, "Artikelnr"), N(3, "X", "0"), N(4, "Y", "0"), N(5, "D", "0"), N(6, "S1", "0"),
              N(7, "S2", "0"), Opt(8, "S3", "0"), N(9, "Y1", "0"), N(10, "Y2", "0"), T(11, "Material")}},
            {16, {{2, 15, 60}},
             {N(2, "G", "0.00"), N(3, "Fy1", "0.0"), N(4, "Fy2", "0.0"), Opt(5, "Fy3", "0.0"),
              N(6, "Fx", "0.0"), N(7, "Cy1", "0.0"), N(8, "Cy2", "0.0"), Opt(9, "Cy3", "0.0"),
              N(10, "ML1", "0.0"), N(11, "ML2", "0.0"), Opt(12, "ML3", "0.0"), N(13, "Cw1", "0.0"),
              N(14, "Cw2", "0.0"), Opt(15, "Cw3", "0.0")}}};
        s[int(Category::MW)] = {
            {7, {{3, 5, 60}, {6, 6, 150}},
             {T(2, "Artikelnr"), N(3, "B", "0"), N(4, "D", "0"), N(5, "S", "0"), T(6, "Material")}},
            {4, {{2, 3, 60}}, {N(2, "G", "0.00"), N(3, "Fzul", "0.0")}}};
        // Wply and Wplz use EmptyOrNumber, so a profile without these values shows a blank cell
        // where Opt would show dashes.
        s[int(Category::TPT)] = {
            {9, {{3, 6, 60}, {7, 7, 90}, {8, 8, 60}},
             {T(2, "Artikelnr"), N(3, "B", "0"), N(4, "H", "0"), N(5, "A", "0.00"), N(6, "e", "0.00"),
              T(7, "Material"), N(8, "fy", "0")}},
            {13, {{2, 12, 60}},
             {N(2, "G", "0.00"), N(3, "Wy", "0.00"), N(4, "Wz", "0.00"), N(5, "Iy", "0.00"),
              N(6, "Iz", "0.00"), {7, Kind::EmptyOrNumber, "Wply", "0.00"},
              {8, Kind::EmptyOrNumber, "Wplz", "0.00"}, N(9, "iiy", "0.00"), N(10, "iiz", "0.00"),
              N(11, "It", "0.00"), N(12, "EM", "0")}}};
        s[int(Category::AKT)] = {{9, {{3, 6, 60}, {7, 8, 90}}, bracket_dimension(11)},
                                 {10, {{3, 8, 60}, {9, 9, 120}}, bracket_statics(0.8, 125, M10)}};
        s[int(Category::TKOT)] = {{9, {{3, 6, 60}, {7, 8, 90}}, bracket_dimension(14)},
                                  {10, {{3, 8, 60}, {9, 9, 120}}, bracket_statics(2, 225, M12)}};
        // Dimensions and hole pattern are not read from the record: columns 3 to 5 ask
        // end_adapter_value for entries 0 to 2, and column 3 of the statics view asks for entry 3.
        s[int(Category::STAT)] = {
            {7, {{3, 5, 60}, {6, 6, 90}},
             {T(2, "Artikelnr"), {3, Kind::Position, "", "", "", 0, true}, {4, Kind::Position, "", "", "", 1, true},
              {5, Kind::Position, "", "", "", 2, true}, T(6, "Grundplatte")}},
            {4, {{3, 3, 130}}, {N(2, "G", "0.00"), {3, Kind::Position, "", "", "", 3, false}}}};
        return s;
    }();
    return layouts[int(c)];
}

const ViewLayout& view_layout(Category c, View v)
{
    return v == View::Dimension ? layout(c).dim : layout(c).stat;
}

// End adapters: dimensions and hole pattern by the record's position.
QString end_adapter_value(int position, int which)
{
    static const char* const table[4][4] = {
        {"160", "50", "11", nullptr}, {"60", "50", "11", nullptr},
        {"180", "62", "11", nullptr}, {"60", "62", "11", nullptr}};
    // Protects the table index, as positions count from 1. The entry is not checked, so callers
    // must pass 0 to 3.
    if (position < 1 || position > 4)
        return QString();
    // Has to come before the table lookup, whose fourth slot is null. Position 3 thus gives 180,
    // 62, 11 and the M12 pattern; the other positions have M10.
    if (which == 3)
        return QString::fromUtf8(position == 3 ? M12 : M10);
    return QLatin1String(table[position - 1][which]);
}

// Read by enum value and searched by category_of_code, so each code must be unique and stand at
// its category's place.
const char* const codes[category_count] = {"AK", "FDS", "GW", "MS", "SMD", "SK", "SS", "UG",
                                           "WBD", "WK", "MW", "TPT", "AKT", "TKOT", "STAT"};

}  // namespace

QString category_code(Category c)
{
    return QLatin1String(codes[int(c)]);
}

// The comparison is exact and case-sensitive; an unknown code gives an empty result, not a default
// category.
std::optional<Category> category_of_code(const QString& code)
{
    for (int i = 0; i < category_count; ++i)
        if (code == QLatin1String(codes[i]))
            return Category(i);
    return std::nullopt;
}

// Relies on the frame categories standing together at the end of the enum, from TPT on. A
// component category added behind TPT would be taken for a frame one.
bool is_frame_category(Category c)
{
    return int(c) >= int(Category::TPT);
}

// i is the index of the chosen radio item, so the statements must keep the order of the items. For
// the component categories an index outside their range gives an empty result, which list_category
// turns into an exception. The frame categories have one statement each and ignore i.
std::optional<Statement> category_statement(Category c, int i)
{
    auto fixed = [](const char* sql) { return std::optional<Statement>(Statement{QLatin1String(sql), {}}); };
    switch (c) {
    case Category::AK: {
        static const char* const s[] = {"select * from AK08_10 where Auswahl='AKE'",
                                        "select * from AK08_10 where Auswahl='AKS'",
                                        "select * from AK08_10 where Auswahl='AKF'", "select * from AK08_10"};
        // The range is tested before the array is read, since a radio group with nothing chosen
        // has index -1. Item 3 has no condition and lists the whole table.
        return i >= 0 && i < 4 ? fixed(s[i]) : std::nullopt;
    }
    case Category::FDS:
        return i == 0 ? fixed("select * from FDS_10 where B=48") : std::nullopt;
    case Category::GW: {
        static const char* const s[] = {"select * from GW05_10 where Auswahl='GWR'",
                                        "select * from GW05_10 where Auswahl='GWS'",
                                        "select * from GW05_10 where Auswahl='GWS' or Auswahl='GWR'"};
        return i >= 0 && i < 3 ? fixed(s[i]) : std::nullopt;
    }
    case Category::MS: {
        static const char* const s[] = {"select * from nc_21 where Auswahl='NCA' AND Archiv='0'",
                                        "select * from nc_21 where Auswahl='NCE' AND Archiv='0'",
                                        "select * from nc_21 where Auswahl='NCS' AND Archiv='0'",
                                        "select * from nc_21 where Auswahl='NCT' AND Archiv='0'",
                                        "select * from nc_21 where Auswahl LIKE 'NC%' AND Archiv='0' "
                                        "AND Artikelnr <> :excluded",
                                        "select * from nc_21 where Auswahl='NCP' AND Archiv='0'"};
        if (i < 0 || i > 5)
            return std::nullopt;
        // Only item 4, which spans all groups starting with NC, has a placeholder. The parameter
        // name must match the one after the colon in the statement; the other items return no
        // parameters.
        Statement st{QLatin1String(s[i]), {}};
        if (i == 4)
            st.params.push_back({QStringLiteral("excluded"), QStringLiteral(CATALOGUE_EXCLUDED_RAIL)});
        return st;
    }
    case Category::SMD:
        return i == 0 ? fixed("select * from smd05_10") : std::nullopt;
    case Category::SK:
        return i == 0 ? fixed("select * from SK05_10 where D=13") : std::nullopt;
    case Category::SS:
        return i == 0 ? fixed("select * from ST05_10") : std::nullopt;
    case Category::UG:
        return i == 0 ? fixed("select * from SU05_10") : std::nullopt;
    case Category::WBD:
        // Items 0 and 1 share one statement and differ only in the value bound to key; item 2
        // drops the condition.
        if (i == 0 || i == 1)
            return Statement{QStringLiteral("select * from wbd05_20 where Auswahl = :key"),
                             {{QStringLiteral("key"), i == 0 ? QStringLiteral(CATALOGUE_HOLDER_KEY_GALVANISED)
                                                             : QStringLiteral(CATALOGUE_HOLDER_KEY_TZN)}}};
        return i == 2 ? fixed("select * from wbd05_20") : std::nullopt;
    case Category::WK: {
        static const char* const s[] = {"select * from wk05_10 where \"Index\" < 8",
                                        "select * from wk05_10 where \"Index\" > 8 and \"Index\" < 11",
                                        "select * from wk05_10 where \"Index\" = 11 or \"Index\" = 20",
                                        "select * from wk05_10 where \"Index\" < 12 or \"Index\" = 20"};
        return i >= 0 && i < 4 ? fixed(s[i]) : std::nullopt;
    }
    // Reads the same table as FDS; only the condition separates the two, ID above 3 here and B
    // equal to 48 there.
    case Category::MW:
        return i == 0 ? fixed("select * from FDS_10 where ID >3") : std::nullopt;
    case Category::TPT:
        return fixed("select * from trastel_tpt where ID >1");
    case Category::AKT:
        return fixed("select * from trastel_akt where ID >1");
    case Category::TKOT:
        return fixed("select * from trastel_tkot");
    case Category::STAT:
        return fixed("select * from trastel_stat");
    }
    return std::nullopt;
}

// The field must be part of the category's result, because list_category sorts the opened records
// by it and not in the statement. For STAT the order also decides which dimensions a row gets.
QString sort_field(Category c)
{
    if (c == Category::AK)
        return QStringLiteral("Index");
    if (c == Category::MS)
        return QStringLiteral("Sort");
    return QStringLiteral("ID");
}

// Names the field that fills grid column 1, by enum value. FDS and MW share a field because they
// share a table, and the four frame categories all use Profil.
QString designation_field(Category c)
{
    static const char* const f[category_count] = {"Akonsole", "FDS", "Gewindestab", "Montageschiene", "SMD",
                                                  "Konsole", "Strebe", "UG", "WBD", "Wkonsole", "FDS",
                                                  "Profil", "Profil", "Profil", "Profil"};
    return QLatin1String(f[int(c)]);
}

int column_count(Category c, View v)
{
    return view_layout(c, v).count;
}

// Returns pairs of column and width in which a column may occur twice, so they have to be applied
// in order with the last one winning. With a unit of 5, the AK dimension view gives 10 for column
// 0, 125 for 1, 85 for 2, 65 for 3 to 9 and finally 135 for 9.
std::vector<std::pair<int, int>> column_widths(Category c, View v, int gridWidth)
{
    const int u = width_unit(gridWidth);
    // Column 0 keeps its 10 whatever the grid width. The entry for column 2 is a default that a
    // rule can replace: the FDS statics view brings it from u + 80 down to u + 60.
    std::vector<std::pair<int, int>> w{{0, 10}, {1, u + (is_frame_category(c) ? 130 : 120)}, {2, u + 80}};
    for (const WidthRule& r : view_layout(c, v).widths)
        for (int col = r.from; col <= r.to; ++col)
            w.push_back({col, u + r.base});
    return w;
}

// Only the looked-up word changes with the language; the parts joined to it, such as TP T, stay
// the same.
QString heading_cell(Category c, const CatalogueText& text)
{
    switch (c) {
    case Category::AK: return text(19) + QStringLiteral(" - L");
    case Category::FDS: return QStringLiteral("FDS ") + text(367);
    case Category::GW: return text(110);
    case Category::MS: return text(185);
    case Category::SMD: return text(248);
    case Category::SK: return text(249);
    case Category::SS: return text(250);
    case Category::UG: return text(267);
    case Category::WBD: return text(288);
    case Category::WK: return text(290);
    case Category::MW: return text(63);
    case Category::TPT: return text(703) + QStringLiteral(" TP T");
    case Category::AKT: return text(19) + QStringLiteral(" AK T");
    case Category::TKOT: return text(19) + QStringLiteral(" TKO T");
    case Category::STAT: return text(1) + QStringLiteral(" STA T");
    }
    return QString();
}

// The MS remark is put together from three texts, each under the sign it explains, so the signs
// stay outside the translated texts.
QString category_remark(Category c, const CatalogueText& text)
{
    switch (c) {
    case Category::AK:
        return text(720);
    case Category::MS:
        return QStringLiteral(">> Fmax \n - ") + text(721) + QStringLiteral(" \n\n")
             + QStringLiteral(">> Mq \n- ") + text(722) + QStringLiteral(" \n\n")
             + QStringLiteral(">> *) \n- ") + text(730) + QStringLiteral(" \n");
    // These three have no remark. TPT is not among them and takes the general text of the default
    // branch, like the remaining component categories.
    case Category::AKT:
    case Category::TKOT:
    case Category::STAT:
        return QString();
    default:
        return text(719);
    }
}

// Gives one step for each of the two picture boxes. leave is a default-built PictureStep without a
// picture name, so its effect rests on that type's defaults.
CategoryPictures category_pictures(Category c)
{
    auto show = [](const char* n) { return PictureStep{PictureStep::Show, QLatin1String(n)}; };
    const PictureStep hide{PictureStep::Hide, {}}, leave{};
    switch (c) {
    case Category::AK: return {show("AK_01"), show("AK_02")};
    case Category::FDS: return {show("FDS_01"), hide};
    case Category::GW: return {hide, hide};
    case Category::MS: return {leave, leave};
    case Category::SMD: return {show("SMD_01"), show("SMD_02")};
    case Category::SK: return {show("SK_01"), hide};
    case Category::SS: return {show("SStrebe"), hide};
    case Category::UG: return {show("UG"), hide};
    case Category::WBD:
    case Category::WK: return {show("WBD_01"), show("WBD_02")};
    case Category::MW: return {show("MWinkel"), hide};
    case Category::TPT: return {leave, hide};
    case Category::AKT:
    case Category::TKOT:
    case Category::STAT: return {leave, leave, true};
    }
    return {};
}

// Reads the record the data set stands on and does not move it. position counts from 1 and matters
// only for the end adapters. The result has one cell per grid column, so a cell's index is its
// column number, and cells without a rule keep their defaults.
std::vector<Cell> row_cells(Category c, View v, const TDataSet& record, int position)
{
    const ViewLayout& vl = view_layout(c, v);
    std::vector<Cell> cells(vl.count);
    cells[1] = {record.FieldByName(designation_field(c)).AsString(), false, true};
    // Category and view are tested first, so this check reads Artikelnr only for the rails in the
    // statics view.
    const bool special = c == Category::MS && v == View::Statics
                      && is_special_rail(record.FieldByName(QStringLiteral("Artikelnr")).AsString());
    for (const Col& col : vl.cols) {
        // Keeps a rule beyond the view's count from writing past the end of the vector.
        if (col.col >= vl.count)
            continue;
        Cell& cell = cells[col.col];
        cell.written = true;
        const QString field = QLatin1String(col.field);
        // Stands before the switch so that the fields are not even read: a special rail gets
        // dashes for Wply, Wplz and It, while its other columns are filled as usual.
        if (special && col.dashOnSpecial) {
            cell = {QStringLiteral(" - "), true, true};
            continue;
        }
        switch (col.kind) {
        case Kind::Text:
            cell.text = record.FieldByName(field).AsString();
            break;
        case Kind::Number:
            cell.text = FormatFloat(QLatin1String(col.pattern), record.FieldByName(field).AsFloat());
            cell.right = true;
            break;
        case Kind::TextRight:
            cell.text = record.FieldByName(field).AsString();
            cell.right = true;
            break;
        case Kind::TextOr: {
            const QString t = record.FieldByName(field).AsString();
            cell.text = t.isEmpty() ? QString::fromUtf8(col.text) : t;
            break;
        }
        case Kind::Optional:
            cell.text = optional_value_text(record.FieldByName(field).Value(), QLatin1String(col.pattern));
            cell.right = true;
            break;
        case Kind::EmptyOrNumber: {
            double value = 0;
            const QVariant raw = record.FieldByName(field).Value();
            // Without a number the text stays empty, yet the cell still counts as written, unlike
            // an end adapter cell past position 4.
            if (number_of(raw, value))
                cell.text = FormatFloat(QLatin1String(col.pattern), value);
            cell.right = true;
            break;
        }
        case Kind::FixedText:
            cell.text = QString::fromUtf8(col.text);
            cell.right = col.right;
            break;
        case Kind::FixedNumber:
            cell.text = FormatFloat(QLatin1String(col.pattern), col.value);
            cell.right = true;
            break;
        case Kind::Torsion:
            cell.text = torsion_text(record.FieldByName(field).AsFloat());
            cell.right = true;
            break;
        case Kind::Position:
            // The table knows four positions; from the fifth record on the cell is set back to
            // unwritten and gets no text.
            if (position > 4) {
                cell.written = false;
                break;
            }
            cell.text = end_adapter_value(position, int(col.value));
            cell.right = col.right;
            break;
        }
    }
    return cells;
}

// Reuses the caller's query, closing it before its text is replaced, and leaves it open
// afterwards. The rows are complete when it returns, so the caller need not read the records
// again. A statement without records gives a Listing with heading and widths but no rows.
Listing list_category(TADOQuery& query, Category c, int radioIndex, View v, int gridWidth,
                      const CatalogueText& text)
{
    if (query.Active())
        query.Close();
    query.SQL.Clear();
    const std::optional<Statement> st = category_statement(c, radioIndex);
    // Thrown before anything is opened; the query is then closed and its text empty.
    if (!st)
        throw std::runtime_error("The chosen item has no statement.");
    query.SQL.Add(st->sql);
    // The parameters come from the placeholders in the statement, so this must follow SQL.Add, and
    // the values must be set before Open.
    for (const auto& [name, value] : st->params)
        query.Parameters.ParamByName(name).setValue(value);
    query.Open();

    Listing out;
    out.category = c;
    out.view = v;
    out.colCount = column_count(c, v);
    out.widths = column_widths(c, v, gridWidth);
    // Needs the opened records, and must come before First so that r counts in sorted order;
    // end_adapter_value picks its dimensions by that number.
    query.setSort(sort_field(c));
    out.heading = heading_cell(c, text);
    const int n = query.RecordCount();
    query.First();
    // The hole pattern the viewer writes beside the frame brackets is its
    // own text: in the language in use, with the bolt as it stands.
    static const QString holes = QString::fromUtf8(M10).chopped(3);
    for (int r = 1; r <= n; ++r) {
        out.rows.push_back(row_cells(c, v, query, r));
        // Tests every cell of the row, whatever its category or column. The prefix is 19
        // characters long and ends in a space, so for the M12 text mid(18) keeps " M12", with the
        // space, behind text(80).
        for (Cell& cell : out.rows.back())
            if (cell.text.startsWith(holes))
                cell.text = text(80) + cell.text.mid(holes.size() - 1);
        query.Next();
    }
    return out;
}
