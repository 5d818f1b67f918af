#pragma once
// What the point-load dialog decides before it stores a force: direction
// and sign, the element that carries it, the move onto the mounting rail,
// the range, the point bearing capacity and, in the U-portal kinds, the
// beam that carries it. Plain values in, plain values out: the dialog reads
// its controls and those of the other windows, calls decide_point_load,
// asks the questions the result lists and writes the row.
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The rows of the element table that the carrier search and the capacity
// test look at, in the query's current order.
struct PointLoadRow {
    QString LK;
    QString Bauteil;
    double Y = 0.0;
    double Richtung = 0.0;
    double XL2 = 0.0;
    double W01 = 0.0;
};

// Catalogue designations the search and the size code compare with.
struct CarrierCatalogue {
    // Angle brackets in the order of the size codes 100, 150, 200, 230, 320, 550.
    // The sizes go by the arm: size 4 is the bracket with the 200 mm arm
    // ("WK 200/300", code 230), size 5 the one with the 300 mm arm ("WK
    // 300/200", code 320), whatever order the catalogue lists them in; every
    // size table of the statics and the anchors is keyed that way.
    std::array<QString, 6> angleBrackets;
    QString secondCantileverPrefix;    // two letters
    QString slideShoe;                 // the frame-system slide shoe
    QString slideShoeSeries;           // its seven-character series prefix
    QString connector80;               // the 80-series connector
    QString connector80E;              // ... and its E variant
    QString connectorSeries;           // their seven-character series prefix
    // Five characters of the designations the beam placements write into
    // the rows of kind "STF": the frame-system profiles ("TP T 80" ...) and
    // the firm's own beams ("STF 100", "STF 120").
    QString frameProfilePrefix;
    QString slideBeamPrefix;

    // What the statics key to designations.
    std::array<QString, 2> largestAngleBrackets;   // angle-bracket sizes 7 and 8
    QString smallBracketRail;          // rail profile of angle-bracket sizes 4 to 6
    QString largeBracketRail;          // rail profile of angle-bracket sizes 7 and 8
    std::array<QString, 4> frameBeamProfiles;      // frame-system beam profiles, as the profile table lists them
    QString nc7Coating;                // coating text of a coated special rail
    QString secondHolderKind;          // kind code of the heavier rail series' holder
    QString frameAdapter41;            // frame-system adapter to a 41 mm rail
    QString frameAdapter80;            // seven-character prefix of the 80-series adapter
    QString frameCantilever80;         // seven-character prefix of the 80-series cantilever bracket
    std::array<QString, 10> cantileverSeries;      // designation prefixes; the arm length in mm follows
    std::array<QString, 5> struts;                 // strut sizes 1 to 5
    std::array<QString, 5> supportElements;        // threads M10, M12, M16, 1/2", 3/4"
    std::array<QString, 3> supportConsoles;        // 1/2", 3/4" and 1" sizes
    std::array<QString, 4> universalJoints;        // threads M8, M10, M12, M16

    // Angle-bracket size 1..8 of a designation, 0 for none.
    int angle_bracket_size(const QString& designation) const;
    // The designation of angle-bracket size 1..8.
    QString angle_bracket(int size) const;
    // The arm of angle-bracket size 1..8 in mm, as its designation gives it
    // ("WK 300/200": 300): where loads on it can stand, from its wall or
    // column face; 0 for no size. Placement, load windows and statics all
    // end the bracket here.
    static double angle_bracket_arm(int size);
    static const CarrierCatalogue& standard();
};

enum class PortalKind { None, UnderCeiling, OnFloor };   // SP_UP_DE, SP_UP_FB

struct PointLoadInput {
    int q = 0;                 // construction orientation (TStatik1.konstruk)
    int K = 0;                 // 0 vertical, 1 horizontal force (Kraft_x.Tag)
    int lage = 0;              // orientation button 0 or 1
    PortalKind portal = PortalKind::None;

    double force = 0.0;        // kN as typed
    double xTyped = 0.0;       // mm, Edit_x parsed
    double yTyped = 0.0;       // mm, Edit_y parsed
    bool xEmpty = false;
    bool yEmpty = false;

    double lage0 = 2000.0;     // default component height, mm
    double lagex0 = 1000.0;    // default section start, mm
    double spanLength = 0.0;   // TDBTeile.Panel2, mm
    int railsRightEnd = 0;     // TDBTeile.MS_Lang, mm
    int railLength = 0;        // Tspeicher.Lang, mm
    int ceilingY = 0;          // Tdatenformular.Edit3, mm
    bool loadNumbersListed = false;   // Tspeicher.LB_LN_ZN has lines

    bool customerEdition = false;
    bool fireCase = false;
    // TGraph01.Panel19 reads a number and a three-character unit; when its
    // text is longer than three characters, the number in front of the unit.
    bool readoutAvailable = false;
    double readoutCapacity = 0.0;

    int portalSpan = 0;                          // TPU_TX_DE_FB.Edit5
    std::array<int, 3> beamLevel{};              // Edit_EB1..3
    std::array<int, 3> beamDepth{};              // Tberechnung_DE.TR_E1..3
    std::array<int, 3> beamPresent{};            // Tags of EditE1..3

    std::vector<PointLoadRow> rows;
};

enum class PointLoadMessage {
    NoConnection,        // text 353 / title 354, OK
    CapacityQuestion,    // 993 313 ! 365 ? / 354, Yes/No
    CapacityRefused,     // 993 313 / 360 ! / 354, OK
    NoBeam,              // 1014 / 284, OK
};

struct PointLoadDecision {
    // Messages in the order they are shown. Every check runs, also after an
    // earlier one has refused.
    std::vector<PointLoadMessage> messages;
    bool refusedBefore = false;   // a refusal by a check other than the capacity
    bool overCapacity = false;    // the force exceeds the capacity (question or refusal)

    int direction = 0;           // Richtung 0..3
    double force = 0.0;          // kN with the sign of the direction
    double forceTyped = 0.0;
    int x = 0;                   // stored x, mm
    int y = 0;                   // stored y, mm
    int supportStatus = 0;       // 0 none, 1 carrier, 2 moved onto the rail, 3 no rail in reach
    bool editXChanged = false;   // the move onto the rail rewrote Edit_x / Edit_y
    bool editYChanged = false;
    int editX = 0;
    int editY = 0;
    double xForOffsets = 0.0;    // Edit_x as finally shown, for W17/W21

    QString carrier;             // Text02
    int carrierDirection = -1;   // W16
    double connectionY = 0.0;    // W20
    int sizeCode = 0;            // W14, W15
    bool carrierFields = false;  // Text02, W14..W21 are written
    int beam = 0;                // U-portal beam carrying the force
    QString zn;                  // "" = not written

    // Whether the force is stored, given the answer to the capacity question
    // (ignored when none was asked). "Yes" overrides only that question.
    bool store(bool capacityAnswerYes) const;
};

PointLoadDecision decide_point_load(const PointLoadInput& in,
                                    const CarrierCatalogue& catalogue = CarrierCatalogue::standard());

// A load on a portal whose typed x lies beside its posts (the portal stands
// from x = 1000 to its span + 1000 on the canvas, span in mm) rests on no
// level: the end of the levels nearer to x, for naming it; nothing for a
// load between the posts or on a post's axis.
std::optional<int> portal_end_passed(double xTyped, int span);
// The designation of portal level `level` (1 to 3; level 1 for any other
// number) among the element rows, empty when it has no row.
QString portal_level_designation(const std::vector<PointLoadRow>& rows, int level);

// Size code of a carrier designation (W14, W15).
int carrier_size_code(const QString& carrier, const CarrierCatalogue& catalogue = CarrierCatalogue::standard());

// The capacity in kN that applies, or 0 when no rail with a point capacity is drawn.
double point_capacity(const PointLoadInput& in, const CarrierCatalogue& catalogue = CarrierCatalogue::standard());

// "Auto-Korrektur": the position moved onto the rail (x into [lx, lx + len], y := rail length).
struct AutoCorrection {
    int x = 0;
    int y = 0;
};
AutoCorrection auto_correct(int x, int lx, int railLength, int spanLength);

// Direction shown by the orientation button and the canvas cursor.
struct PointLoadOrientation {
    int lage = 0;
    int cursor = 68;
    QString glyph;   // ImageKRU, ImageKRO, ImageKRvL, ImageKRvR
};
// horizontalKinds: SP_DE, SP_DEFB or SP_FB is down; anchorCeiling: DE_AN_Pontix is down.
PointLoadOrientation point_load_orientation(int lage, int K, bool horizontalKinds, bool anchorCeiling);
