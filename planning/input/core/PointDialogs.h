#pragma once
// Checks and row values of the small placement dialogs: anchor, profile
// holder, bearing, horizontal force, moment, DIN steel profile and the
// variable hot design temperature.
#include "OhneRow.h"

#include <QString>

#include <optional>
#include <vector>

// ---------------------------------------------------------------- anchors

enum class PointRefusal { None, Occupied, NoCarrier, NearCarrierEnd };

// The least distance of an anchor or profile holder from either end of the
// rail or beam it fixes, mm: the ceiling calculation refuses a construction
// with one nearer, so the placement refuses it already.
constexpr int kFixingEndClearance = 45;

// Anchor (holders = false) or profile holder (holders = true) at x. The
// carrier is the last rail row (anchor) or the last beam profile row
// (holder); x beyond its length (m) refuses, and so does x nearer to one of
// its ends than kFixingEndClearance. A support or anchor at the same x
// refuses; in change mode the row being moved does not count.
PointRefusal check_point_fixing(const std::vector<OhneRow>& rows, int x, bool holders, int changed_id = 0);

// --------------------------------------------------------------- bearings

// Refused when a support (FF, LL, FL) stands at the same position: x for
// wall kinds (konstruk 0), y for the others; the changed row not counted.
bool bearing_position_taken(const std::vector<OhneRow>& rows, int konstruk, int position, int changed_id = 0);

struct BearingCode {
    QString LK, name;
    int direction = 0;
};
// Bearing code 0, 1 (floating), 10, 11 (fixed).
BearingCode bearing_of_code(int code);

// ----------------------------------------------------------------- moment

struct MomentInput {
    double P = 0, a = 0, M = 0;   // kN, mm, kNm
};
// The row the canvas click appends after the moment dialog.
enum class MomentRowKind { None, Moment, EccentricMoment, HorizontalForce };
MomentRowKind moment_row_kind(const MomentInput& in);
// A number being typed into the moment dialog, read as the dialog's check
// reads it: empty, "-" and "+" (typing has only begun) count as 0; nullopt
// for a text that is no number ("1,2,3", "12a"), on which the field that
// follows the others is left as it stands.
std::optional<double> typed_value(const QString& text);
// M from P and a; P from M and a (0 when a is 0).
double moment_of(double P, double a);
double force_of(double M, double a);

// --------------------------------------------------- distributed load

struct DistributedLoadInput {
    int konstruk = 0;
    bool portal_from_ceiling = false, portal_on_floor = false;
    QString x, b, y, F;           // Edit1, Edit2, Edit6, Edit4 as typed
    double member_end = 0;        // MS_Lang of the element list, mm
    // portal kinds
    double portal_span = 1000;    // Edit5 of the portal form
    double ceiling_y = 0;         // Edit3 of the environment
    double level_height[3] = {0, 0, 0};
    double level_profile[3] = {100, 100, 100};
    bool level_exists[3] = {false, false, false};
    // load limit
    bool limited_member = false;  // a rail, steel profile or beam family row
    bool customer_edition = false;
    bool fire = false;
};

struct DistributedLoadCheck {
    int message = 0;     // 0 none, 353, 1094, 1 (end adapter)
    int level = 0;
    bool over_limit = false;
    double limit = 0;
};
// Numbers in the system's strict format; raises EConvertError on bad text.
DistributedLoadCheck check_distributed_load(const DistributedLoadInput& in);
bool limited_member_present(const std::vector<OhneRow>& rows);

// ----------------------------------------------------- steel profiles

struct SteelSeries {
    const char* sql;
    const char* suffix;   // after text 199 "Profil"
    bool channel;         // "U " in front
    int w20;
};
// Placement modes 529, 531 to 534; nullptr for another mode.
const SteelSeries* steel_series(int mode);
// Length proposal: right wall x - left wall x when positive, else 1000.
int proposed_profile_length(int left_wall, int right_wall);

// ------------------------------------------ variable hot design temperature

// Item 0 to 12 give the temperature of their text; item 13 the free field,
// fewer than two characters count as 80, clamped to 80 ... 600.
int hot_design_temperature(int item, const QString& item_text, const QString& free_text);
