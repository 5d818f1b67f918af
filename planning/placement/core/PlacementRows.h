#pragma once
// The rows the bracket and holder placement forms write into the element
// table, and the rules that refuse a placement. Plain inputs in, the column
// writes and the verdict out; the forms read their controls, call these and
// post the result. Lengths in mm unless a name says otherwise.
#include "ElementRow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// One row of the element table as the conflict scans compare it.
struct PlacedElement {
    qint64 id = 0;
    QString lk;
    double X = 0, Y = 0, X1 = 0, Y1 = 0, W03 = 0;
    int richtung = 0;  // integer part of Richtung
};

// ---------------------------------------------------------------- angle bracket

// The eight bracket sizes of the catalogue, recognised by their designation.
struct BracketSize {
    int size = 0;          // 1..8, equal to the catalogue's picture number
    double width = 0;      // preview width, mm
    double height = 0;     // preview height, mm
    QString drawingKey;    // key of the drawing routine
    double mass = 0;       // kg (W19)
    int loadW15 = 0;       // W15 of loads at its height; 0: left unchanged
};
const BracketSize* bracket_size_of(const QString& designation);

// Next orientation code of the "Lage" button: 0..5 on wall constructions,
// 0..3 on ceiling and floor constructions.
int angle_bracket_next_orientation(int tag, int konstruk);
// Stored Richtung of a form orientation (pairs 4 and 5 fold onto 0 and 1;
// ceiling and floor constructions turn the bracket).
int angle_bracket_stored_orientation(int tag, int konstruk);
// The form orientation of a stored row (inverse of the above; W35 1 is a pair).
int angle_bracket_form_orientation(int richtung, int w35, int konstruk);
// A bracket height on ceiling and floor constructions stays 200 mm clear of
// the floor and, when there is a ceiling, of the ceiling.
double angle_bracket_height(double y, double ceilingY);

struct AngleBracketCatalogueRow {
    QString designation;
    double KS1 = 0, KS2 = 0, KSM = 0;
    double Cy1 = 0, Cy2 = 0, Cy3 = 0;
    double Fy1 = 0, Fy2 = 0, Fy3 = 0, Fx = 0;
    double Cw1 = 0, Cw2 = 0, Cw3 = 0;
};
struct AngleBracketInput {
    int tag = 0;           // form orientation 0..5
    int konstruk = 0;      // 0 wall, 1 ceiling, 2 floor construction
    QString xText, yText;  // the coordinate edits
    QString label;         // free designation (Text01)
    QString kindName;      // Kurzzeichen in the current language
    double ceilingY = 0;   // "Decke y="
    double lagex0 = 0;     // the member's x on ceiling and floor constructions
    double railHeight = 0; // rail profile height
    bool fireCase = false;
};
struct AngleBracketPlacement {
    int stored = 0;     // Richtung
    bool pair = false;
    double x = 0, y = 0;
    QString yText;      // what the y edit shows after the limits
    int P = 0, H = 0;
    ElementRow row;
};
AngleBracketPlacement angle_bracket_placement(const AngleBracketCatalogueRow& c, const AngleBracketInput& in);

// A bracket, holder, load bearing or mounting angle already at the place:
// the same x on wall constructions; the same y and orientation otherwise.
// The row with exemptId (the one being changed) never counts.
bool angle_bracket_conflict(const std::vector<PlacedElement>& rows, int konstruk, double x, double y, int stored,
                            qint64 exemptId);
enum class WallCheck { ok, missingLeft, missingRight };
// On a wall construction the wall at the bracket's side must stand at its x
// (walls read as whole millimetres; NaN for a wall that is not there).
WallCheck angle_bracket_wall_check(int tag, double x, double leftWallX, double rightWallX);
// The column update of a single force or pipe at the bracket's height.
std::optional<ElementRow> load_update_at_bracket(const QString& designation, int stored);

// ---------------------------------------------------------------- threaded rod

struct ThreadedRodCatalogueRow {
    QString designation;
    double Wy = 0, Iy = 0, G = 0, Fzul = 0, F30 = 0, F60 = 0, F90 = 0, F120 = 0;
};
struct ThreadedRodInput {
    int orientation = 0;  // 0 hanging, 1 from the left wall
    QString xText, yText, lengthText, label, kindName;
    bool fireCase = false;
};
ElementRow threaded_rod_row(const ThreadedRodCatalogueRow& c, const ThreadedRodInput& in);
// Why a rod is refused: 0 none, else the text number of the kind in the way.
// A rod being moved (its id in `moving`) is not in its own way.
int threaded_rod_conflict(const std::vector<PlacedElement>& rows, double x, int orientation, qint64 moving = 0);

// ---------------------------------------------------------------- support bracket

// Richtung of the eight form orientations (20..23 side, 10..13 floor/ceiling).
int support_bracket_code(int tag);
int support_bracket_tag(int richtung);
ElementRow support_bracket_row(const QString& designation, double Fzul, double Ix, double C, double strutLength,
                               const QString& xText, const QString& yText, int code, int lambda,
                               const QString& label, const QString& kindName);
bool support_bracket_conflict(const std::vector<PlacedElement>& rows, double x, int code, qint64 exemptId);

// Slenderness of a strut of the given length (mm) and section A (cm²),
// I (cm⁴); none when the section is unknown (A or I not above 0).
std::optional<double> strut_slenderness(double lengthMm, double A, double I);
// Section of the bracket tube by model name.
std::array<double, 2> support_bracket_section(const QString& model);

// ---------------------------------------------------------------- universal joint

// A and I (cm², cm⁴) of connection element 0..5; 6 ("=") takes the joint's
// own thread, recognised by its designation; none when unknown.
std::optional<std::array<double, 2>> connection_element_section(int index, const QString& jointDesignation);
int universal_joint_code(int tag);
int universal_joint_tag(int richtung);
int universal_joint_next_orientation(int tag, int konstruk);
struct UniversalJointInput {
    int tag = 0, konstruk = 0;
    QString xText, yText, label, kindName, designation;
    double Fstzul = 0, Cl = 0;
    double length = 0;   // total strut length L (Edit7)
    double leg = 0;      // leg d (Edit4)
    double A = 0, I = 0;
    int connection = 0;
    int angle = 45;
    std::optional<double> lambda;
};
ElementRow universal_joint_row(const UniversalJointInput& in);
// A joint of the same orientation closer than 10 mm (by x on wall
// constructions, by the other leg otherwise).
bool universal_joint_conflict(const std::vector<PlacedElement>& rows, int konstruk, double value, int code);

// ---------------------------------------------------------------- strut dialog

struct JointStrut {
    double length = 0;   // mm
    QString lengthText;  // "0"
};
// Length of a strut over the height h at the given angle, π taken as 3.1416.
JointStrut pipe_clamp_strut(double h, int angleDegrees);

// ---------------------------------------------------------------- support element

// The threaded rod of the element's thread (empty for an unknown element).
QString support_element_rod(const QString& designation);
// Next orientation: 0 from the ceiling, 2 from the floor, 3 from the left
// wall; 3 only without a rail profile (railHeight 0).
int support_element_next_orientation(int tag, int konstruk, double lage0, double railHeight);
// What stands in the way on wall constructions: 0 none, 927 a support
// element of that orientation, else the text number of the kind in the way.
int support_element_conflict(const std::vector<PlacedElement>& rows, double x, int orientation, qint64 exemptId);
struct SupportElementInput {
    QString designation, label, kindName, xText, yText;
    int orientation = 0, konstruk = 0;
    double lage0 = 0, ceilingY = 0, length = 0;
    double Fn = 0, Mn = 0, Cn = 0, F30 = 0, F60 = 0, F90 = 0, F120 = 0, L1 = 0;
    double rodWy = 0, rodIy = 0, rodG = 0;
    bool fireCase = false;
};
ElementRow support_element_row(const SupportElementInput& in);

// ---------------------------------------------------------------- cantilever bracket

int cantilever_direction(int tag);  // codes 1 and 2 swap
int cantilever_next_orientation(int tag, int konstruk, double ceilingY);
struct CantileverInput {
    QString designation, article, selection, generation, label, kindName;
    double Fn = 0, Fx = 0, Mn = 0, Cn = 0, Cx = 0, Cwn = 0, A = 0, B = 0, Lang = 0, Hoch = 0, G = 0;
    int tag = 0, konstruk = 0;
    double x = 0, y = 0, lage0 = 0, lagex0 = 0, ceilingY = 0;
};
ElementRow cantilever_row(const CantileverInput& in);
bool cantilever_conflict(const std::vector<PlacedElement>& rows, double x, double y, int direction);

// ---------------------------------------------------------------- rail cantilever

struct RailCantileverInput {
    QString designation, material, Wy, Wz, Iy, Iz;
    double G = 0;                // kg/m
    int tag = 0, konstruk = 0;
    QString xText, yText, lengthText, label, kindName;
    double lage0 = 0, ceilingY = 0;
    bool fireCase = false;
};
int rail_material_code(const QString& material);
// Profile dimension of a rail designation: characters 4 and 5 (7 and 8 after
// a "-" at 3), doubled for a double rail ending in "D"; 0 without digits.
double rail_profile_dimension(const QString& designation);
ElementRow rail_cantilever_row(const RailCantileverInput& in);

// ---------------------------------------------------------------- support strut

struct SupportStrutPosition {
    QString xText, yText;
};
// Edits of orientation 0..3 (left/right wall, below/above the member).
SupportStrutPosition support_strut_position(int tag, double lage0, double A, double railHeight,
                                            const QString& rightWallText);
int support_strut_next_orientation(int tag, double rightWallX);

// ---------------------------------------------------------------- holder

struct HolderLoads {
    std::array<double, 6> values{};  // Fn, Fx, Mn, Cn, Cx, Cwn of the chosen set
    bool crossSet = false;           // B is written as 0
    bool known = false;
};
// The load set of direction d: the holder turns on ceiling and floor
// constructions, which swaps directions 0 and 1.
HolderLoads holder_load_set(const std::array<std::array<double, 6>, 3>& sets, int direction, int konstruk);
int holder_direction(int tag);
struct HolderPosition {
    double X = 0, Y = 0;
    std::optional<std::array<double, 3>> XL;  // XL1, XL2, XL3
};
HolderPosition holder_position(int konstruk, int direction, double x, double y, double lage0, double ceilingY,
                               double L1, double L, double L2);
// 0 free, 1 a holder in the same direction, 2 a bracket on the same wall.
int holder_conflict(const std::vector<PlacedElement>& rows, int direction);

// ---------------------------------------------------------------- mounting angle

struct MountingAngle {
    QString designation, profile, article, hidden;
    double load = 0, weight = 0;
    QString loadText, weightText;
};
struct AngleCatalogue {
    std::array<QStringList, 2> headers;  // fields of the two heading lines
    std::vector<MountingAngle> angles;   // the two angles
};
// The angle catalogue from the file's lines; none when it has fewer than
// four lines.
std::optional<AngleCatalogue> parse_angle_catalogue(const QStringList& lines, QChar decimalSeparator);
// A canvas x in mm as whole millimetres (rounded); empty is 0.
int mounting_angle_mm(const QString& text);
QString mounting_angle_height(int tag, const QString& lage0, const QString& railHeight);
bool mounting_angle_conflict(const std::vector<PlacedElement>& rows, int x, int y, qint64 exemptId);
