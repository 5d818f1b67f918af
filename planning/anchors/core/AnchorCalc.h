#pragma once
// The anchor calculation: loads per anchor at every fixing of rails,
// brackets, holders and supports to the building, and for ceiling and floor
// constructions the load of every fixed component with its capacity check.
//
// Plain inputs, plain results, no windows and no hidden state: the window
// reads its controls and tables into AnchorRunInput, calls run_anchor_
// calculation and writes AnchorRunResult back, so the same support forces
// can be fed by a test, a benchmark or an independent finite-element model.
//
// Units: forces in kN, lengths in mm, moments in kN*mm; AbschnRow::MO1 in kN*m.
//
// The moment line is the beam analysis' list of points along the rail in
// rising x, one ";"-closed record per point: field 0 x (mm), fields 1 and 2
// deflections, field 3 a section value, field 4 the bending moment at x with
// its sign reversed (kN*mm). Its numbers are read with the locale's strict
// conversion (a field that is no number raises EConvertError). A harness
// that has (x, M) points builds the list with moment_line_from_points.
//
// Anchor rows: one per anchor or anchor pair, eight texts as the anchor
// overview shows them (component, x, y, place, proposal, N, V, R per anchor;
// " " where the step writes nothing, numbers formatted "0" and "0.00")
// plus the three numbers unrounded. Tension N is negative for compression;
// the resultant is sqrt(V^2 + N^2) for N > 0 and V otherwise unless a step
// says otherwise.
#include "CalcTables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The texts the calculation writes, by their numbers in the text store.
// Default: the German texts; the window passes the current language.
struct AnchorTexts {
    QString anchor = QStringLiteral("Anker");                    // 11
    QString twoAnchors = QStringLiteral("2 Anker");              // 4
    QString ceiling = QStringLiteral("Decke");                   // 59
    QString floorShort = QStringLiteral("Fußb.");                // 102
    QString floor = QStringLiteral("Fußboden");                  // 103
    QString overloaded = QStringLiteral("überlastet");           // 115
    QString catalogue = QStringLiteral("Katalog");               // 129
    QString top = QStringLiteral("oben");                        // 189
    QString rightLeft = QStringLiteral("rechts/links");          // 209
    QString bottom = QStringLiteral("unten");                    // 268
    QString wall = QStringLiteral("Wand");                       // 280
    QString missingPart = QStringLiteral("Bauteil nicht vorhanden");   // 380
};

// Designations of the firm's components by the role the calculation gives
// them; one designation per part, shared with the placements and the statics.
struct AnchorDesignations {
    std::array<QString, 8> angleBrackets;     // angle-bracket sizes 1 to 8
    std::array<int, 6> angleBracketCodes{{100, 150, 200, 230, 320, 550}};   // sizes 1 to 6

    // Cantilever families by the first seven characters.
    QString frameCantileverKey;     // frame-system cantilever bracket
    QString frameBeamBracketKey;    // frame-system beam bracket (steel-profile note)
    std::array<QString, 2> tkoKeys; // the two standard TKO beam-bracket sizes

    QString frameConnectorA;        // frame connector fixed with one anchor per row
    QString wallBasePlate;          // the frame portal's wall base plate
    std::array<QString, 2> beamOnBracket;   // beam on the first / second TKO size ("STF1", "STF2")
    QString jointV;                 // joint with one anchor (key "V")
    QString jointT;                 // joint with two anchors (key "T")

    // Component capacity checks.
    struct CantileverType {
        QString prefix;             // eight characters
        QString shortName;          // named in warnings
        double momentLimit = 0;     // kN*mm
        double shownLimit = -1;     // kN*m shown when exceeded; < 0: the catalogue's Mn
        double forceLimit = -1;     // kN; < 0: no force check
    };
    std::array<CantileverType, 8> cantileverTypes;
    QString frameCantileverPrefix;      // seven characters of a load's carrier
    QString frameConnectionPiecePrefix; // seven characters
    QString frameConnectorPrefix;       // seven characters
    QString frameConnectionPiece;
    QString frameConnectionPieceD;
    QString frameConnector;
    QString frameConnectorE;
    QString shortFrameCantilever;
    QString longFrameCantilever;
    // What a frame cantilever of either length carries at its fixing: the
    // force sum in kN and the moment sum in kN*mm (the catalogue's Fn and Mn).
    double frameCantileverForceLimit = 30;
    double frameCantileverMomentLimit = 800;

    // Size 1..8 of an angle-bracket designation, 0 for none.
    int angle_bracket_size(const QString& designation) const;
    // The designation carrying a size code (100 ... 550), empty for none.
    QString angle_bracket_of_code(int code) const;

    static const AnchorDesignations& standard();
};

// Plate geometry read from the catalogue, per designation (mm).
struct HolderPlate05 { double A = 0, B = 0; };                 // WBD05_20
struct HolderPlate03 { double KPA = 0, KDA = 0, KAR = 0; };   // WBD03_10
struct FramePlate { double H = 0, H1 = 0; };                   // trastel_wbd
struct BracketPlate { double A = 0, B = 0; };                  // AK08_10, AK07_10, TRAGER_10
struct CantileverCapacity { double Mn = 0, Fn = 0; };          // AK08_10: kN*m, kN

// The catalogue rows the calculation needs, keyed by the designation as
// stored (exact, case-sensitive). A designation without an entry is not in
// the catalogue.
struct AnchorCatalogue {
    std::map<QString, HolderPlate05> wbd05;
    std::map<QString, HolderPlate03> wbd03;
    std::map<QString, FramePlate> frameParts;        // any Sortierung (holders)
    std::map<QString, FramePlate> frameBrackets;     // Sortierung > 9 (cantilever family)
    std::map<QString, BracketPlate> cantilevers8;    // AK08_10
    std::map<QString, BracketPlate> cantilevers7;    // AK07_10
    std::map<QString, BracketPlate> tko;             // TRAGER_10
    std::map<QString, CantileverCapacity> capacities;   // AK08_10 by component text
};

// A row of the element table as the component load list reads it.
struct ComponentElement {
    QString LK, Bauteil, Text02;
    double X1 = 0, Y1 = 0, Richtung = 0, XL1 = 0, XL2 = 0, XL3 = 0;
    double W15 = 0, W16 = 0, W17 = 0, W18 = 0, W19 = 0, W20 = 0;
};

struct AnchorRunInput {
    int kind = 0;                           // 0 wall, 1 ceiling, 2 floor construction
    std::vector<AbschnRow> sections;        // abschn in "X1, X2, X3" order
    double loadModelHorizontal = 0;         // horizontal force of the load model (kN)
    bool standaloneBracket = false;         // one angle bracket without a rail is the member
    int railEndOffset = 0;                  // c (mm)
    bool fireCase = false;
    bool fireChoiceEnabled = false;
    QStringList momentLine;
    // When set, gives the moment line in its place the first time the run
    // needs it (a long list is then not copied for runs that never read it).
    std::function<QStringList()> momentLineSource;
    int paintedA = 1;                       // painting count B6a
    int paintedB = 0;                       // painting count B6b
    double ceilingY = 0;                    // mm
    double railHeight = 2000;               // the rail's height lage0 (mm)
    std::vector<std::pair<double, double>> loads;   // (force kN, x mm) of the load table
    std::array<bool, 4> tProfile{};         // steel T-profile at left, right, floor, ceiling
    std::vector<ComponentElement> elements; // the element table, for the component load list
    AnchorCatalogue catalogue;
    AnchorDesignations designations = AnchorDesignations::standard();
    AnchorTexts texts;
};

struct AnchorRow {
    std::array<QString, 8> cells{{" ", " ", " ", " ", " ", " ", " ", " "}};
    double N = 0, V = 0, R = 0;
};

struct AnchorRunResult {
    double fh = 0;                  // horizontal force total (kN)
    QString fhText;                 // ... in the general number format
    std::vector<AnchorRow> rows;
    std::vector<AbschnRow> sections;    // with Duebel, MO1 and moved X1 written
    QStringList momentLine;             // with the lines the holders and supports rewrote; empty when not read
    bool boltHint = false;              // a resultant per anchor below 0.8 kN
    bool noteVisible = false;           // the overview's note is shown (hint or component rows)
    bool doubledStandaloneRefused = false;   // message 694, automatic recalculation off
    QStringList warnings;               // fixings that could not be calculated
    QStringList componentLines;         // the component load list
    QStringList overloadWarnings;       // each: warnings list, warnings page, recalculation off
};

AnchorRunResult run_anchor_calculation(const AnchorRunInput& in);

// The horizontal force total Fh (kN): the Fx of every row that has one plus
// the load model's horizontal force. The run shows it in the editor; an
// earlier stage that needs this run's value can compute it the same way.
double horizontal_force_total(const std::vector<AbschnRow>& sections, double loadModelHorizontal);

// Whether the hint on bolt sizing shows for these column-7 texts: the least
// absolute resultant is below 0.8 kN (blank and empty texts are skipped).
bool bolt_hint_needed(const QStringList& resultantTexts);

// A moment line from (x mm, bending moment kN*mm) points, in the beam
// analysis' record format (deflections and section value 0).
QStringList moment_line_from_points(const std::vector<std::pair<double, double>>& points);

// The wall-plate anchors of a frame portal from the frame check's plate
// results (moment N*mm, normal and shear force N; first and second plate):
// rows 2 to 5 of the overview, columns 0 to 7 ("" where nothing is written).
// anchorX: x of the four anchor rows (mm; the outer and inner pair of the
// first plate, then the inner and outer pair of the second), and `plate`
// the plate's designation, both those of the portal's series.
struct FramePlateForces { double M = 0, N = 0, V = 0; };
std::array<AnchorRow, 4> frame_plate_rows(const FramePlateForces& first, const FramePlateForces& second,
                                          int ceilingY, const std::array<int, 4>& anchorX, const QString& plate,
                                          const QString& twoAnchors);
