#pragma once
// Stage C1 of the statics: turns the element table of a construction into
// the calculation tables abschn (supports), kraft (point forces, moments)
// and QK (distributed loads), finds the beam member with its section values
// and span, and keeps the running weight sum of vertical members.
//
// Plain values in (the element rows in table order, the orientation, the
// fire choice, the environment texts and the catalogue rows), plain values
// out (the three tables in their final order, the member values and the
// texts the window shows). Units: positions and lengths in mm, forces in kN,
// distributed loads in kN/m, moments in kN*mm (numerically N*m), section
// values Iy in cm^4 and Wy in cm^3, E*I in N*m^2 (I * E / 100).
//
// A bracket on a vertical member, and the load it carries, reach the member
// as a couple of two opposite transverse forces whose moment is the weight
// or load times its lever from the member's axis (the rail height's middle;
// a load's x counts from the member's left face). A cantilever bracket
// without a row in the fixed weight table weighs its catalogue row's G at
// the middle of its arm. Bracket weights enter the running weight sum.
//
// Conversions follow the old run time: a value that the stage reads as
// text and converts strictly (the member's section values, a length that
// sets the span, the ceiling level, the running weight sum) raises
// EConvertError when it is empty or no number; the caller then keeps its
// tables unchanged.
#include "CalcTables.h"
#include "EditorRow.h"
#include "FireReduction.h"
#include "LoadsOnMember.h"

#include <QStringList>

#include <optional>
#include <vector>

struct CarrierCatalogue;

// A row of the mounting-rail section table.
struct RailSection {
    QString designation;  // Montageschiene
    double Iy = 0.0;      // cm^4
    double Wy = 0.0;      // cm^3
    double weight = 0.0;  // kg/m
};

// A row of a cantilever-bracket table.
struct CantileverSection {
    QString articleNumber;  // Artikelnr
    QString designation;    // Akonsole
    double Iy = 0.0;        // cm^4
    double Wy = 0.0;        // cm^3
    double G = 0.0;         // kg per piece
    double length = 0.0;    // mm
};

// Texts of the text store in the user's language.
struct LoadModelTexts {
    QString force = QStringLiteral("Kraft");                        // 147
    QString fixedBearing = QStringLiteral("Festlager");             // 88
    QString floatingBearing = QStringLiteral("Loslager");           // 162
    QString momentExceeded = QStringLiteral("Moment wird überschritten");  // 312
    QString traverse = QStringLiteral("Traverse");                  // 606
    QString doesNotHold = QStringLiteral("hält nicht");             // 114
    QString universalJoint = QStringLiteral("Universalgelenk");     // 267
    QString notPossible = QStringLiteral("nicht möglich");          // 409
};

struct LoadModelInput {
    int k = 0;                          // orientation: 0 wall, 1 ceiling, 2 floor
    std::vector<EditorRow> elements;    // ohne in its query order

    // Fire case
    bool fireOn = false;                // main window's fire flag (feuer Tag 1)
    bool fireImageVisible = false;      // the workbench's fire picture is shown
    bool fireChoiceVisible = false;     // fire design group visible
    bool fireChoiceEnabled = true;      // disabled only in the sprinkler design
    int fireItem = 2;                   // fire design item, -1 for none
    QString fireButtonCaption;          // the editor's fire button ("300 °C")

    // Environment
    QString ceilingText = QStringLiteral("0");   // ceiling level y, mm
    QString floorText = QStringLiteral("0");     // floor level y, mm
    QString mainRail;                            // designation of the main rail or bracket
    QString railHeightText = QStringLiteral("0");  // rail height on the bracket, mm, as last set
    QString allowedStressText = QStringLiteral("160");  // fy,zul, N/mm^2
    int yieldEditTag = 0;               // 1 once the user changed the yield strength

    // Member values before the run: a construction without a member (or a
    // member kind that writes none of them) keeps them.
    double memberLength = 0.0, memberStart = 0.0, memberEnd = 0.0, bendingStiffness = 0.0;

    // Catalogue
    std::vector<RailSection> rails;              // mounting-rail sections
    std::vector<CantileverSection> cantilevers;  // edition 7 table
    std::vector<CantileverSection> cantilevers8; // edition 8 table
    std::vector<ReductionRow> reduction;         // steel reduction by temperature
    const CarrierCatalogue* catalogue = nullptr; // designations; standard() when null

    LoadModelTexts texts;
};

struct LoadModelResult {
    // False only for an empty element table: the tables are then emptied.
    bool elementsPresent = false;
    std::vector<AbschnRow> abschn;      // in "X1, Y" order, no two rows at one X1
    std::vector<KraftRow> kraft;        // in load order, no two rows at one X1
    std::vector<QKRow> qk;              // as appended

    int memberFlag = 0;                 // 0 empty table, 1 member found, 100 none
    double memberLength = 0.0, memberStart = 0.0, memberEnd = 0.0, bendingStiffness = 0.0;

    // Texts for the controls; empty optionals leave a control as it was.
    std::optional<QString> IY, WY, GK;  // cm^4, cm^3, kN
    QString weightSum = QStringLiteral("0");     // running weight sum, kN
    std::optional<QString> ax1, ax2;    // member start and end, mm
    QString railText;                   // material or rail text of the construction
    QString elasticModulus = QStringLiteral("210000");  // N/mm^2
    std::optional<QString> yieldStrength;          // "355" for frame-system profiles
    std::optional<QString> loadLever;   // lever of the last load on a bracket, mm
    QString railHeightText;             // rail height on the bracket, mm

    QStringList warnings;               // in order; the window drops repeats
    bool showWarningsPage = false;
    // A member whose section values were not found: its designation. The
    // window stops the recalculation and names it.
    QString memberWithoutSection;
    // Holders whose orientation does not fit the construction (designation
    // and label): they get no support row, and the window stops the
    // recalculation and names them.
    QStringList misorientedHolders;
    // Loads, pipes and ducts the member carries only in part or not at all
    // (LoadsOnMember.h), in the order of the elements.
    std::vector<LoadOffMember> loadsOffMember;
};

LoadModelResult build_load_model(const LoadModelInput& in);

// Folds every support that shares its X1 with the one before into it (rows
// in "X1, Y" order afterwards); the survivor's Bauteil2 describes the last
// support folded into it.
void merge_coincident_supports(std::vector<AbschnRow>& abschn);
// Adds up the forces and moments of load rows at one position into the
// last of them; kraft must be in ascending X1 order.
void add_coincident_loads(std::vector<KraftRow>& kraft);

// Description of a support folded into a coincident one ("" for kinds whose
// values are not kept): designation and values, each closed by ";".
QString folded_support_description(const AbschnRow& row);
