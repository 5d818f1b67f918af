#pragma once
// The change of a marked element, split by element group: the record the
// walk stands on and what the kind tests read of it.
#include <QHash>
#include <QString>

struct EditorRow;
class TADOQuery;
class TSpeedButton;

struct ChangeTarget {
    int D = 0;                  // record number of the row in ADOQuery_BE_ohne
    int C = 0;                  // construction orientation: 0 wall, 1 ceiling, 2 floor
    const EditorRow* row = nullptr;
    QString gridBauteil;        // column 5 of the element list's row D
    QHash<QString, QString> texts;  // every column of the row as its field text

    // The column's value as the field gives it as text.
    QString text(const char* column) const { return texts.value(QLatin1String(column)); }
};

// "Änderung" and the element's name.
QString change_caption(const QString& name);
// Moves a catalogue query to the first record whose key column equals the
// value; without one it stays on the last record.
void scan_catalogue(TADOQuery* q, const QString& key, const QString& value);
// A caption or edit text read as a number, its fraction cut off.
int integer_of_text(const QString& text);
// Shows orientation index i: the Lage click advances the Tag by one.
void show_orientation(TSpeedButton* lage, int i);

// Brackets, rods, struts and rails (ZflChange2.cpp).
void change_support_bracket(const ChangeTarget& t);
void change_free_support(const ChangeTarget& t);
void change_universal_joint(const ChangeTarget& t);
void change_support_element(const ChangeTarget& t);
void change_angle_bracket(const ChangeTarget& t);
void change_strut(const ChangeTarget& t);
void change_threaded_rod(const ChangeTarget& t);
void change_cantilever_bracket(const ChangeTarget& t);
void change_mounting_angle(const ChangeTarget& t);
void change_rail_cantilever(const ChangeTarget& t);
void change_mounting_rail(const ChangeTarget& t);
