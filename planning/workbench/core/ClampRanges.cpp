/*
 * Finds the pipe clamp for an outer diameter in a fixed table and builds its record, length and
 * label. The loop runs through the whole table and carries values from row to row, so the result
 * depends on the table's order.
 */
#include "ClampRanges.h"

#include <iterator>

namespace {

// The limit is inclusive and alone decides the match. The range is display text and can end below
// it, as with 510 against 508 mm.
struct ClampRow {
    double limit;
    const char* record;
    const char* range;
    const char* screw;  // nullptr: the screw of the row above
    int length;
};

// From the largest limit down; each row that fits overwrites the one before,
// so the smallest limit not below D decides.
const ClampRow rows[] = {
    {521, "6;631;M16 x 60", "513 - 521 mm ", "(M16 x 60)", 581}, {510, "6;619;M16 x 60", "500 - 508 mm ", nullptr, 569},
    {421, "6;532;M16 x 60", "411 - 419 mm ", nullptr, 482},      {409, "5;520;M16 x 60", "399 - 407 mm ", nullptr, 470},
    {370, "5;482;M16 x 60", "360 - 368 mm ", nullptr, 432},      {358, "5;471;M16 x 60", "348 - 356 mm ", nullptr, 421},
    {326, "5;440;M16 x 60", "316 - 324 mm ", nullptr, 390},      {305, "4;374;M12 x 45", "297 - 303 mm ", "(M12 x 45)", 385},
    {286, "4;355;M12 x 45", "278 - 284 mm ", nullptr, 326},      {275, "4;344;M12 x 45", "267 - 273 mm ", nullptr, 315},
    {252, "4;321;M12 x 45", "244 - 250 mm ", nullptr, 292},      {227, "4;296;M12 x 45", "219 - 225 mm ", nullptr, 267},
    {218, "4;287;M12 x 45", "207 - 216 mm ", nullptr, 258},      {206, "4;276;M12 x 45", "199 - 205 mm ", nullptr, 247},
    {196, "4;265;M12 x 45", "188 - 194 mm ", nullptr, 236},      {186, "4;255;M12 x 45", "176 - 184 mm ", nullptr, 226},
    {175, "4;243;M12 x 40", "167 - 173 mm ", "(M12 x 40)", 214}, {166, "4;235;M12 x 40", "159 - 165 mm ", nullptr, 206},
    {157, "4;225;M12 x 40", "149 - 155 mm ", nullptr, 196},      {148, "4;218;M12 x 40", "140 - 148 mm ", nullptr, 189},
    {140, "4;210;M12 x 40", "133 - 140 mm ", nullptr, 181},      {131, "3;184;M10 x 30", "124 - 129 mm ", "(M10 x 30)", 162},
    {118, "3;171;M10 x 30", "110 - 116 mm ", nullptr, 149},      {109, "3;163;M10 x 30", "102 - 108 mm ", nullptr, 141},
    {95, "3;149;M10 x 30", "88 - 93 mm ", nullptr, 127},         {87, "3;143;M10 x 30", "82 - 87 mm ", nullptr, 121},
    {81, "3;137;M10 x 30", "76 - 81 mm ", nullptr, 115},         {74, "3;114;M8 x 20", "67 - 72 mm ", "(M8 x 20)", 96},
    {66, "3;108;M8 x 20", "60 - 65 mm ", nullptr, 90},           {59, "3;101;M8 x 20", "54 - 59 mm ", nullptr, 83},
    {53, "3;91;M8 x 20", "48 - 53 mm ", nullptr, 73},            {45, "3;82;M8 x 20", "40 - 45 mm ", nullptr, 64},
    {35, "3;71;M8 x 20", "31 - 35 mm ", nullptr, 53},
};

}  // namespace

ClampChoice clamp_for_diameter(double D, const ClampWords& words)
{
    const QString nl = QStringLiteral("\n");
    QString heading, record, range, screw_line, screw, length;
    for (const ClampRow& r : rows) {
        // With D = 114.3 the rows from 521 down to 118 fit and 109 and smaller are skipped, which
        // leaves "3;171;M10 x 30" and length 149.
        if (D > r.limit)
            continue;
        // This is the first row and fits whenever any row does, so the headings are set once. If
        // the largest limit changes, this number must change with it.
        if (r.limit == 521) {
            heading = words.range + QStringLiteral(" ") + nl;
            screw_line = words.screws + QStringLiteral(" ") + nl;
        }
        record = QLatin1String(r.record);
        range = QString::fromUtf8(r.range) + nl;
        // A row without a screw keeps the last one seen: 118 takes "(M10 x 30)" from row 131.
        if (r.screw)
            screw = QLatin1String(r.screw);
        length = QString::number(r.length);
    }
    // Small diameters, zero and negative values also pass the row for 35, so its texts are
    // replaced here after the loop.
    if (D <= 30) {
        record = QStringLiteral("0;0;M8 x 20");
        heading = words.none;
        range = nl;
        screw_line = nl;
        screw.clear();
    }
    ClampChoice c;
    c.record = record;
    c.length = length;
    // Heading, range and screw line bring their own line breaks; only the screw needs one added.
    c.label = heading + range + screw_line + screw + nl + words.spacing;
    return c;
}
