#pragma once
// The building elements (walls, ceiling, floor, plinths, concrete beams):
// their kinds and the rules by which a new one is refused or written as a
// row of the element table with LK = "WD".
#include <QString>

#include <optional>
#include <vector>

struct BuildingKind {
    int code;             // 50..56: dialog Tag and canvas placement mode
    int positionMode;     // 0..6
    QString name;         // Bauteil
    QString symbol;       // Kurzzeichen
    int captionText;      // text number of the caption word
};

namespace building_body {

const std::vector<BuildingKind>& kinds();
// The kind of a dialog Tag; any other value gives "Wand links".
const BuildingKind& kind_of(int code);
bool is_plinth(const BuildingKind& kind);

// Existing building rows of the element table, in the query's order.
struct ExistingElement {
    QString LK;
    QString Bauteil;
    double X = 0.0;
    double W03 = 0.0;
};

enum class Refusal {
    None = 0,
    WallExists = 1,
    PlinthOverlaps = 2,
    ThreePlinths = 3,
    FloorExists = 4,
    CeilingExists = 5,
    RightWallNotRight = 6,   // a right wall at or left of the left wall
};

struct NewElement {
    int code = 50;
    double x = 0.0;        // Edit1, mm
    double y = 0.0;        // Edit2, mm
    double width = 0.0;    // Edit3 (B), mm
    double height = 0.0;   // Edit4 (H), mm
    int plinthCount = 0;   // Tdatenformular.Edit6
};

Refusal check(const NewElement& element, const std::vector<ExistingElement>& existing);
// Whether a right wall at x (mm) stands right of the left wall: the left
// wall's x where there is one, else 0, where a left wall always stands.
bool right_of_left_wall(double x, const std::vector<ExistingElement>& existing);
// Text numbers of a refusal's message: the message is the texts joined by a blank.
std::vector<int> refusal_texts(Refusal refusal);

// The columns written for an accepted element. W06 is the construction
// kind's code, or none with SP_RS_DE.
struct ElementRow {
    QString Bauteil;
    QString Kurzzeichen;
    int X = 0;
    double X1 = 0.0;
    double Y1 = 0.0;
    std::optional<double> W02, W03, W04;
    double edit2 = 0.0;   // what Edit2 shows afterwards (ceiling at least 25, floor 0)
};
ElementRow element_row(const NewElement& element);

constexpr double min_ceiling_y = 25.0;

// Placement preview of the plinth kinds: box size in pixels at scale s.
struct PreviewBox {
    int width = 0;
    int height = 0;
};
PreviewBox preview_box(double widthB, double heightH, double scale);

// Construction-kind code stored in W06: SP_LRW 0, SP_LW 1, SP_DEFB 2, SP_DE 3,
// SP_FB 4, SP_DE_AN 5, SP_UP_DE 6, SP_UP_FB 7; SP_RS_DE or none: no value.
std::optional<int> construction_kind_code(const QString& downButton);

}
