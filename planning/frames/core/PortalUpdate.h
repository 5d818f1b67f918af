#pragma once
// The portal and U-yoke editor: the scale of its sketch and the update of a
// frame already in the element table (members rewritten in place, levels 2
// and 3 added or removed, loads on a level moved with it). Plain values in,
// the row changes out; the editor reads its controls and applies them.
//
// Lengths in mm; section values as text of the editor's hidden panels.
#include "ElementRow.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

// Pixels per mm of the editor's sketch for a post of h mm in a box H px high.
double editor_sketch_scale(int H, int h);
// y pixel of a level at y mm: from the box's bottom on the floor, from the
// ceiling line 10 px down under a ceiling at C mm.
int editor_level_y(bool hung, int H, double s, int C, int y);
// y pixel of the free end of a post of h mm (floor: standing on y = H - 10).
int editor_post_end_y(bool hung, int H, double s, int h);

struct SeriesValues {
    QString W, I, G;   // hidden panels W80/I80/G80 or W100/I100/G100
};

struct PortalEditInput {
    int seriesItem = -1;      // RadioGroup1: 0 the 80 series, 1 the 100 series, -1 none
    QString seriesText;       // its item text
    QString L, y1, y2, y3, h; // Edit1 .. Edit5
    bool level2 = false, level3 = false, adaptOthers = false;   // CheckBox2, CheckBox3, CheckBox6
    SeriesValues s80, s100;
    QString HH;               // series of the stored left post, "80" or "100"
    std::array<bool, 3> rb100{{false, false, false}};   // RB_T100_1 .. RB_T100_3 checked
    bool hung = false;        // construction kind: hung from the ceiling
    std::array<QString, 3> eb;   // Edit_EB1 .. Edit_EB3 of the portal form before the update
};

struct PortalTableRow {
    int recNo = 0;   // 1-based, table order
    QString LK, Bauteil;
    double Y = 0, Y1 = 0, Richtung = 0;
    // W15, W14, W13 as stored: the heights of levels 1 to 3 from the fixing
    // surface (also of a level not built, as its portal was set up).
    std::array<QString, 3> levelHeights;
};

// The fixing surface of a frame already in the table, as y, mm: 0 for a
// portal on the floor; under a ceiling the ceiling row's y (else the top of
// the left post, else the height a hung portal is generated under).
int portal_fixing_y(bool hung, const std::vector<PortalTableRow>& rows);

enum class PortalEditRefusal { None, NoSeries, BadNumber, BadSection, Level3WithoutLevel2 };

struct PortalEditResult {
    PortalEditRefusal refusal = PortalEditRefusal::None;
    QString detail;
    int c = 0;                                       // reference: ceiling y, or 0 on the floor
    std::vector<std::pair<int, ElementRow>> rewrites;   // member rows, in table order
    std::vector<ElementRow> added;                   // new TP_E2 / TP_E3 rows
    std::vector<int> addedLevels;                    // 2 or 3, per added row
    std::vector<int> deleted;                        // record numbers, highest first
    std::array<int, 3> levelFlags{{-1, -1, -1}};     // new EditE1..3 tag, -1 unchanged
    std::vector<std::pair<int, ElementRow>> moved;   // loads moved with their level
    bool writeLevelHeights = false;
    std::array<QString, 3> levelHeights;             // new Edit_EB1..3
    QString panel7;                                  // read-out of the last distributed load
    std::vector<std::pair<QString, QString>> labels; // results-page panel, text (added levels)
    bool ok() const { return refusal == PortalEditRefusal::None; }
};

// Every input is checked before any change is produced. A level not built
// after the update keeps the height its rows hold: what was not changed is
// written back as it stood.
PortalEditResult update_portal(const PortalEditInput& in, const std::vector<PortalTableRow>& rows);
