#pragma once
// Rows of the element table that give a test construction its kind. The
// painting takes the construction kind from the building-body rows (field
// W06) and presses that kind's button on every paint; a construction with
// elements but no such row is laid out between two walls. A test that
// wants another kind therefore needs the building row a real construction
// of that kind has, not a kind set by hand.
#include "ADODB.h"

#include <QString>
#include <QVariantMap>

namespace pontix_test {

// The W06 codes of the construction kinds.
enum KindCode {
    kind_two_walls = 0,
    kind_left_wall = 1,
    kind_ceiling_floor = 2,
    kind_ceiling = 3,
    kind_floor = 4,
    kind_ceiling_anchors = 5,
    kind_portal_ceiling = 6,
    kind_portal_floor = 7,
    kind_pipe_clamp_ceiling = 8,
};

struct KindRow {
    const char* bauteil;
    const char* kurzzeichen;
};

// The building element a construction of that kind is fixed to: the left
// wall for the wall kinds, the floor for the kinds standing on it, the
// ceiling for the kinds hung from it.
inline KindRow kind_row_of(int code)
{
    switch (code) {
    case kind_two_walls:
    case kind_left_wall:
        return {"Wand links", "WaL"};
    case kind_ceiling_floor:
    case kind_floor:
    case kind_portal_floor:
        return {"Fussboden", "WaF"};
    default:
        return {"Decke", "WaD"};
    }
}

// Appends that building row with the kind code in W06 and returns its ID.
// level is the ceiling or floor level W04 in mm (a wall ignores it).
// member_x > 0 stores the x of a vertical member (W25), which the painting
// takes over the default the kind button writes; member_y > 0 likewise the
// height of a horizontal member (W24).
inline qint64 append_kind_row(TADOQuery* ohne, int code, double level = 0, double member_x = 0,
                              double member_y = 0)
{
    const KindRow r = kind_row_of(code);
    ohne->Append();
    ohne->FieldByName("LK").setAsString(QStringLiteral("WD"));
    ohne->FieldByName("Bauteil").setAsString(QLatin1String(r.bauteil));
    ohne->FieldByName("Kurzzeichen").setAsString(QLatin1String(r.kurzzeichen));
    ohne->FieldByName("X").setAsFloat(0);
    ohne->FieldByName("X1").setAsFloat(0);
    ohne->FieldByName("Y").setAsFloat(0);
    ohne->FieldByName("Y1").setAsFloat(0);
    if (code != kind_two_walls && code != kind_left_wall)
        ohne->FieldByName("W04").setAsFloat(level);
    ohne->FieldByName("W06").setAsFloat(code);
    if (member_x > 0)
        ohne->FieldByName("W25").setAsFloat(member_x);
    if (member_y > 0)
        ohne->FieldByName("W24").setAsFloat(member_y);
    ohne->Post();
    return ohne->FieldByName("ID").AsInteger();
}

// Appends an element row at x (X and X1) with further fields: a text value
// is stored as text, any other as a number. Returns the row's ID.
inline qint64 append_element(TADOQuery* ohne, const QString& lk, const QString& bauteil, double x,
                             const QVariantMap& fields = {})
{
    ohne->Append();
    ohne->FieldByName("LK").setAsString(lk);
    ohne->FieldByName("Bauteil").setAsString(bauteil);
    ohne->FieldByName("X").setAsFloat(x);
    ohne->FieldByName("X1").setAsFloat(x);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value().typeId() == QMetaType::QString)
            ohne->FieldByName(it.key()).setAsString(it.value().toString());
        else
            ohne->FieldByName(it.key()).setAsFloat(it.value().toDouble());
    }
    ohne->Post();
    return ohne->FieldByName("ID").AsInteger();
}

// The kind code of a konstruk value as tests set it: 0 wall, 1 hung from
// the ceiling, 2 standing on the floor.
inline int kind_code_of_orientation(int k)
{
    return k == 1 ? kind_ceiling : k == 2 ? kind_floor : kind_two_walls;
}

}  // namespace pontix_test
