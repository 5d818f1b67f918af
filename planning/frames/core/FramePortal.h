#pragma once
// The frame portal: the dimension checks of the portal form and the rows a
// portal is generated as. Plain values in (the edit texts, the workbench's
// choices, the catalogue rows), rows, labels, flags and refusals out; the
// form reads its controls, calls these and writes what comes back.
//
// Units: lengths in mm; section values as the catalogue stores them (I in
// cm^4, W in cm^3, G in kg/m, E in N/mm^2).
#include "ElementRow.h"
#include "NumberRule.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// Form Tag of the portal form: standing on the floor or hung from the ceiling.
enum class PortalVariant { Floor = 0, Ceiling = 1 };

// y of the ceiling under which a hung portal is generated, mm.
constexpr int kPortalCeilingY = 5000;
// x of the left post of a generated portal, mm.
constexpr int kPortalLeftX = 500;
// Smallest clear distance between two levels, mm.
constexpr int kLevelSpacing = 210;
// Post length beyond level 1 that the end connector needs, mm.
constexpr int post_margin(PortalVariant v) { return v == PortalVariant::Floor ? 55 : 165; }

// Edit texts of the portal form.
struct PortalDimensions {
    QString postHeight;   // Edit4
    QString span;         // Edit5
    QString eb1, eb2, eb3;   // Edit_EB1 .. Edit_EB3: heights from the fixing surface
};

// ---- checks of "Übernehmen" and of the edits

enum class PortalFault { None, BadNumber, PostHeight, Spacing };
struct PortalCheck {
    PortalFault fault = PortalFault::None;
    int post = 0, eb1 = 0, eb2 = 0, eb3 = 0;   // as read (empty = 0)
    bool ok() const { return fault == PortalFault::None; }
};
// Levels 2 and 3 as the workbench has them. The post-height fault wins over
// the spacing fault; a difference of exactly 210 mm passes.
PortalCheck check_portal(const PortalDimensions& d, PortalVariant v, bool level2, bool level3);

// Whether the post-height edit loses its yellow mark: the same comparison as
// the check, so the mark goes exactly when the check passes. Here and in
// the checks below, an edit's text is read as the field reads a typed
// number: the user's number format (German "1.800" is 1800), a decimal
// rounded half away from zero to whole millimetres; "1e3", "1,2,3" or a
// hexadecimal "$708" is no number.
bool post_height_passes(const QString& postHeight, const QString& eb1, PortalVariant v);

// The one range each dimension edit of the portal form takes, whole
// millimetres, as its refusal names it: the span 500 .. 4000 mm for the 100
// series and 500 .. 3000 mm for the 80 series, the level-1 height 300 .. 4000
// and 300 .. 3000 mm; a series without a range of its own takes what the
// drawing holds (0 .. 100 000 mm). The post height reaches from level 1 +
// the connector's margin (55 mm on the floor, 165 mm from the ceiling) to
// 100 000 mm; a level-1 text that is no number counts as 0 there.
NumberLimits span_limits(const QString& postSeries);
NumberLimits level1_limits(const QString& postSeries);
NumberLimits post_height_limits(const QString& eb1, PortalVariant v);
// Level 1 as its field judges it on leaving: its series' range, and within
// it at least 210 mm above level 2 when the workbench has level 2 (a level-2
// text that is no number sets no bound; where the bound leaves no height,
// the series' range alone is judged and "Übernehmen" names the conflict).
// The posts set no bound: they follow level 1, and "Übernehmen" refuses
// posts too short for it.
NumberLimits level1_field_limits(const QString& postSeries, const PortalDimensions& d, bool level2);
// Levels 2 and 3 (`level`) lie above the fixing surface (more than 0 mm
// from it), below the posts (no higher than the post height less the
// connector's margin) and in order: at least 210 mm below the level above
// them, and level 2 at least 210 mm above level 3 when the workbench has
// level 3. A neighbour whose text is no number sets no bound.
NumberLimits lower_level_limits(int level, const PortalDimensions& d, PortalVariant v, bool level3);

// The five dimension fields of a portal, as both portal windows judge them:
// the window that sets up a new portal and the editor of a portal already
// built take the same range for the same field.
enum class PortalField { Span, PostHeight, Level1, Level2, Level3 };
// The range `field` takes while the other fields hold `d`, the post series
// is `postSeries` (a series item or a profile designation) and the portal
// has levels 2 and 3 as given.
NumberLimits portal_field_limits(PortalField field, const QString& postSeries, const PortalDimensions& d, PortalVariant v,
                                 bool level2, bool level3);

// The editor of a built portal holds its levels as positions y of the
// element table, mm: on the floor y is the level's height; under a ceiling
// at y = c the height is c - y. Its fields as heights from the fixing
// surface (a text that is no whole number stays as it is, to be refused as
// such), and a height range as the range of y (whole millimetres).
struct PortalEditorFields {
    QString span, postHeight;
    std::array<QString, 3> y;   // levels 1, 2, 3
};
PortalDimensions editor_dimensions(const PortalEditorFields& f, bool hung, int c);
NumberLimits editor_level_limits(const NumberLimits& heights, bool hung, int c);

// ---- generation

struct FrameProfileRow {
    QString profil;
    double Iy = 0, Wy = 0, Iz = 0, Wz = 0, G = 0, E = 0;
};

struct PortalChoice {
    PortalVariant variant = PortalVariant::Floor;
    QString postSeries;                    // TStatik1.RadioGroup6 item
    std::array<QString, 3> levelSeries;    // RadioGroup3, RadioGroup4, RadioGroup5 items
    bool level2 = false, level3 = false;   // CheckBoxEB2, CheckBoxEB3
};

enum class GenerationRefusal { None, BadNumber, Level3WithoutLevel2, SeriesNotAllowed, ProfileMissing };

// The values a generated member carries for its profile.
struct MemberSection {
    QString designation;
    int height = 0;                 // W01
    double W = 0, I = 0, G = 0, E = 0;
};

struct PortalGeneration {
    GenerationRefusal refusal = GenerationRefusal::None;
    QString detail;                 // the edit, member or profile refused
    std::vector<ElementRow> rows;   // in write order: ceiling row (hung), V1, V2, E1, E2, E3
    std::array<int, 3> levelFlags{{0, 0, 0}};   // EditE1..EditE3 tags
    QString base;                   // lage0 and the workbench's Edit3: "0" or "5000"
    QString level1Height;           // Edit22 of the calculation form
    std::vector<std::pair<QString, QString>> labels;   // results-page panel, text
    bool ok() const { return refusal == GenerationRefusal::None; }
};

// Section values the catalogue gives a profile (Iz, Wz for 80/30); a profile
// without a row, or with a zero value, is missing.
bool section_of(const std::vector<FrameProfileRow>& catalogue, const QString& designation, MemberSection& out);

// Everything is checked before any row is produced: a refusal produces no
// rows at all. The ceiling row comes first for a hung portal.
// The workbench's labels of the portal's parts: " Trastel " + a profile,
// or a blank + a part; the wall plate of a post profile and the connector of
// a level profile, as the labels and the parts list name them.
QString portal_profile_label(const QString& designation);
QString portal_part_label(const QString& designation);
// The designation a label of either kind names: the label without its
// blanks and without the " Trastel " of a profile label.
QString portal_label_designation(const QString& label);
QString portal_wall_plate_of(const QString& post);
QString portal_level_connector_of(const QString& level);

PortalGeneration generate_portal(const PortalDimensions& d, const PortalChoice& c,
                                 const std::vector<FrameProfileRow>& catalogue);

// The workbench's labels of a portal with posts of `post` and levels of
// `levels` (empty: the level is absent): each member and part named by its
// own profile, as a portal is generated and as it is opened again.
std::vector<std::pair<QString, QString>> portal_labels(const QString& post, const std::array<QString, 3>& levels);

// The post series a portal's level 1 stands for, as a saved portal is read
// back: the 80 profile's series for the 80 and the 80/30 profile (the flat
// profile belongs to the 80 series), the 100 profile's for any other.
QString portal_series_of_level1(const QString& level1);

// Rows of an earlier portal that a new portal replaces: its member rows and
// the ceiling row its generation wrote.
struct ExistingPortalRow {
    int recNo = 0;   // 1-based
    QString LK, Bauteil, Kurzzeichen;
    double W06 = 0;
};
std::vector<int> replaced_portal_rows(const std::vector<ExistingPortalRow>& rows);

// ---- the preview of the portal form (window pixels, height h of the box)

struct PortalSketch {
    std::array<int, 3> editTop;   // Edit_EB1, Edit_EB2, Edit_EB3
    std::array<int, 3> markY;     // the mark beside each level's edit
    std::array<int, 3> levelY;    // the level drawn for level 1, 2, 3
};
PortalSketch portal_sketch(PortalVariant v, int h);
