#pragma once
// The placement forms of single frame parts (holder, beam bracket, end
// adapters, rail adapter, cantilever, frame profile): the place check, the
// length rules and the row written. Every number is parsed before a row is
// produced, so a refused input never leaves a half-filled row.
//
// Lengths in mm (XL1 of a frame profile in m), forces in kN.
#include "ElementRow.h"
#include "NumberRule.h"

#include <QString>
#include <QStringList>

#include <vector>

// Kinds of the frame part form (its Tag).
enum FramePartKind { fpkHolder = 1, fpkBeamBracket = 20, fpkEndAdapter = 30, fpkEndAdapterA = 31,
                     fpkEndAdapterE = 32, fpkRailAdapter = 40 };

// A row of the element table as the place checks see it.
struct PlacedPart {
    QString LK, Text02;
    double X1 = 0, Y1 = 0, Richtung = 0;
};

// Index of the first part at the place of a new one (-1 none). At the walls
// (orientation c 0) a part blocks the same x and orientation; at ceiling and
// floor the same y and orientation, and a cantilever or frame holder that
// points sideways (Richtung > 1) blocks y - 220 < Y1 < y + 220.
// holderKind2 is the second kind code of the wall holder form.
int frame_place_conflict(const std::vector<PlacedPart>& rows, int c, int x, int y, int orientation,
                         const QString& holderKind2);

// Length edits of the frame part form: the rail (Edit3) and the profile
// (Edit4), each a whole number of millimetres from 1 to 500. Each is read as
// its field's check reads a typed number (the user's number format; a
// decimal rounded half away from zero to whole millimetres), so the length
// written is the one the field accepted: an empty text, "1,2,3", "1e3" or a
// hexadecimal "$1F4" is no valid length. "Übernehmen" is enabled only while
// both are valid.
NumberLimits frame_part_length_limits();
struct FramePartLengths {
    bool railValid = false, profileValid = false;
    int rail = 0, profile = 0;   // mm, as read; 0 when not valid
    bool buttonEnabled() const { return railValid && profileValid; }
};
FramePartLengths frame_part_lengths(const QString& rail, const QString& profile);

// The catalogue row of trastel_wbd.
struct FramePartCatalogueRow {
    QString Profil, Artikelnummer;
    double Sortierung = 0, Fn = 0, Fx = 0, B = 0, H = 0, S = 0, B1 = 0, H1 = 0, G = 0, Cn = 0, Cwn = 0, L = 0;
};

class TDataSet;
// The current record of an open query on the frame-part table; an empty row
// when the query is closed, empty or missing.
FramePartCatalogueRow frame_part_catalogue_row(TDataSet* q);

struct FramePlacementEnv {
    int c = 0;                // construction orientation (konstruk): 0 walls, 1 ceiling, 2 floor
    QString lage0;            // default element height, mm (text)
    QString lagex0;           // default element x, mm (text)
    QString rightWallX;       // Tdatenformular.Edit2
    QString ceilingY;         // Tdatenformular.Edit3
};

enum class FramePartRefusal { None, BadPosition, Occupied, ProfileLength, BadLength };

struct FramePartInput {
    int kind = fpkHolder;
    QString x, y;             // Edit1, Edit2
    QString designation;      // Edit6 (free text)
    QString railLength;       // Edit3
    QString profileLength;    // Edit4
    bool doubleRail = false;  // ComboBox2 shows the double rail
    int orientation = 0;      // Lage.Tag
    QString kurzzeichen;      // by kind, built by the form
    bool change = false;      // overwrite the row being changed: no place or length check
};

struct FramePartDecision {
    FramePartRefusal refusal = FramePartRefusal::None;
    int blocking = -1;        // the part at the place
    ElementRow row;
    bool ok() const { return refusal == FramePartRefusal::None; }
};

// LK, Text02 of a kind.
QString frame_part_lk(int kind);
QString frame_part_text02(int kind);

FramePartDecision decide_frame_part(const FramePartInput& in, const FramePartCatalogueRow& cat,
                                    const FramePlacementEnv& env, const std::vector<PlacedPart>& rows,
                                    const QString& holderKind2);

// The frame cantilever form: same check (always at the place of the new
// part), no length rule.
struct CantileverInput {
    QString x, y, designation, kurzzeichen;
    int orientation = 0;
    bool change = false;
};
FramePartDecision decide_frame_cantilever(const CantileverInput& in, const FramePartCatalogueRow& cat,
                                          const FramePlacementEnv& env, const std::vector<PlacedPart>& rows,
                                          const QString& holderKind2);

// ---- single frame profile ("STF")

struct FrameProfileCatalogueRow {
    QString Profil, Artikelnummer;
    double H = 0, B = 0, Iy = 0, Wy = 0, Iz = 0, Wz = 0, fy = 0, G = 0;
};

struct FrameProfileInput {
    QString x;                // Edit1
    QString length;           // Edit6, mm
    QString designation;      // Edit7
    QString kurzzeichen;      // text 263
    int orientation = 0;      // Lage.Tag: 0 strong axis, 1 weak axis
    bool fire = false;        // the fire case is on
    bool anchorCeiling = false;   // construction kind: ceiling with anchors
    bool change = false;
};

enum class FrameProfileRefusal { None, BadNumber, RailPresent };

struct FrameProfileDecision {
    FrameProfileRefusal refusal = FrameProfileRefusal::None;
    ElementRow row;
    bool setsLevel = false;   // anchor ceiling: lage0 and the y edit become `level`
    QString level;
    bool ok() const { return refusal == FrameProfileRefusal::None; }
};

// kinds[i] is the LK of row i of the element table.
FrameProfileDecision decide_frame_profile(const FrameProfileInput& in, const FrameProfileCatalogueRow& cat,
                                          const FramePlacementEnv& env, const std::vector<QString>& kinds);

// The orientation (0 strong axis, 1 weak axis) of a stored profile row, for
// its change window. An unsymmetric profile is told by the section height it
// carries (XL2, mm): a build before the orientation was stored wrote a flat
// 80/30 with orientation 0 and XL2 30. Otherwise W02 says.
int stored_frame_profile_orientation(const FrameProfileCatalogueRow& cat, double W02, double XL2);

// ---- the orientation button "Lage" of the frame part and cantilever forms

struct LageInput {
    int tag = -1;             // Lage.Tag before the press
    int kind = fpkHolder;     // frame part kind; ignored for the cantilever
    bool cantilever = false;  // the cantilever form's rules
    int c = 0;                // construction orientation
    QStringList framePartLines;   // Tdatenformular.ListBox1
    int limit = 1;            // Tdatenformular.Edit18
    QString rightWallX, ceilingY, floorY, lage0, lagex0;   // captions of the environment
    QString currentY;         // the cantilever form's y edit (its y preset depends on it)
};
struct LageResult {
    int tag = 0;              // the new orientation
    bool presetX = false, presetY = false;
    QString x, y;             // presets of the position edits
};
LageResult lage_step(const LageInput& in);
