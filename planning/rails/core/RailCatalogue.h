#pragma once
// The mounting-rail catalogue as the rail form shows it: the statements of
// the six family filters, the painting rules of the catalogue grid, the
// axis pair shown for an orientation and the per-rail picture and
// fire-case free length. The statements are fixed texts: nothing typed or
// read from a file ever becomes part of them.
#include <QString>
#include <QStringList>

#include <functional>

// The six family filter buttons, left to right on the form.
enum class RailFilter {
    Alu,        // SpeedButton6, 'NCA'
    Strip,      // SpeedButton2, 'NCS' strip-galvanised
    Finish,     // SpeedButton3, 'NCT' high-corrosion-protection finish
    Stainless,  // SpeedButton4, 'NCE'
    All,        // SpeedButton5, every current rail except 'NCP'
    Extra,      // SpeedButton7, 'NCP'
};

enum class RailQueryVariant { None, Plain, HbHbn, HbHbs, Hb, Wider27 };

// What decides the statement's variant (controls of other windows).
struct RailQueryState {
    bool standardEdition = true;      // SB_4S down
    bool customerEdition = false;     // SB_4C down
    bool fireCase = false;            // TZelPlan.feuer.Tag = 1
    bool extraHotParts = false;       // TB_Profile down
    bool fireChoiceEnabled = true;    // TStatik1.RG_brand enabled
    bool ceilingSuspension = false;   // Tvorauswahl.SpeedButton4C_DEV down
};

// The high-corrosion-protection finish and its material text.
inline const QString rail_finish_name = QStringLiteral("ZnMg");
QString rail_finish_material();   // "S235JR, ZnMg"

RailQueryVariant rail_query_variant(const RailQueryState& state);
// The second line of the statement ("* from NC_21 where ..."); empty for None.
QString rail_query_line(RailFilter filter, RailQueryVariant variant);
// The statement's lines: "select " and, unless no edition is down, the line.
QStringList rail_query_lines(RailFilter filter, const RailQueryState& state);

// Painting of one catalogue grid cell (column index 0..3).
struct RailCellPaint {
    bool fillSkyBlue = false;   // cold-worked stock length (column 2)
    bool fillWindow = false;    // finish column (column 1)
    bool ownText = false;       // the text below is drawn right-aligned
    QString text;
    bool separator = false;     // 2-px black line under the row
};
// language: TZelPlan.ComboBox2x.Tag; text: lookup_text in the current language.
RailCellPaint rail_cell_paint(int column, const QString& lengthText, const QString& finish, double id,
                              RailFilter filter, int language, const std::function<QString(int)>& text);
// Catalogue IDs under which a filter draws a group separator.
bool rail_group_separator(RailFilter filter, int id);

// 0: Iy/Wy, 1: Iz/Wz, -1: leave the labels as they are (construction
// orientation code below 0). The same pair the take-over writes.
int rail_section_axis(int konstruk, int lage);
// "I  = 12,34 cm^4" / "W = 5,60 cm^3".
QString rail_inertia_label(double value);
QString rail_modulus_label(double value);
// Yield strength: the label text and whether the rail is cold-worked.
struct RailYield {
    QString label;   // "fy = 275 N/mm^2"
    bool coldWorked = false;
};
RailYield rail_yield(const QString& fyText);

// Picture and fire-case free length of a rail designation.
struct RailPicture {
    bool known = false;      // the designation has an entry
    bool builtIn = false;    // a picture of the hidden holder, no file
    QString holderImage;     // the holder's image of a built-in picture
    QString key;             // file key (without extension)
    QString freeLength;      // "300" ... "1250" mm, or empty
};
RailPicture rail_picture(const QString& designation);
// Label4 of the fire-case hint from text 1106 (fields split at ";").
QString rail_fire_hint(const QString& text1106, const QString& designation, const QString& freeLength);
