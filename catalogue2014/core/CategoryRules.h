#pragma once
// Rules of single catalogue values: the mounting rails' yield strength with
// its cold-working mark, and the picture shown for a category and its keys.
#include <QString>

// A rail's `Fy` text: up to three characters are the yield strength, a
// longer text is three digits raised by cold working ("275*"). A text that
// is no such number (empty included) is not read: `readable` false.
struct CatalogueRailYield {
    bool readable = false;
    int fy = 0;                 // N/mm^2
    bool coldWorked = false;
};
CatalogueRailYield catalogue_rail_yield(const QString& fyText);
// The painter's test on a rail row's column 10: a text longer than three
// characters stands for its third character.
bool rail_cold_work_marked(const QString& column10);

// A key of a grid row as a whole number: an empty cell counts as -1; any
// other text that is no whole number raises EConvertError.
int picture_key_number(const QString& cell);

// One picture area: hidden, or shown with a picture; an empty name keeps the
// picture the area already holds.
struct PictureShow {
    bool visible = false;
    QString name;
};

// The Korvane categories with pictures, by their panel.
enum class PictureCategory {
    CantileverBrackets,    // CategoryPanel7
    FreeSupports,          // CategoryPanel13
    MountingAngles,        // CategoryPanel19
    AngleBrackets,         // CategoryPanel17
    Holders,               // CategoryPanel16
    Rails,                 // CategoryPanel10
    ThreadedRods,          // CategoryPanel14
    SupportElements,       // CategoryPanel8
    UniversalJoints,       // CategoryPanel15
    Struts,                // CategoryPanel18
    SupportBrackets,       // CategoryPanel9
};
struct CategoryPictures {
    PictureShow left;      // Image5
    PictureShow right;     // Image6
};
// The two pictures of a category for a row's keys A (column 9) and B
// (column 8); `basis` is true while "Basisinformation" is pressed. Rail and
// angle-bracket keys raise EConvertError when they are no whole number.
CategoryPictures category_pictures(PictureCategory category, const QString& keyA, const QString& keyB,
                                   bool basis);
