#pragma once
// One row of the element table ohne as the input dialogs and the element
// list read it: plain values, so the rules run without a database.
#include <QString>

#include <vector>

class TDataSet;
class TField;

struct OhneRow {
    int ID = 0;
    QString LK, Bauteil, Kurzzeichen, Text01, Text02, LN, ZN, XYPos;
    double X = 0, Y = 0, X1 = 0, Y1 = 0, Richtung = 0;
    double Kraft1 = 0, Kraft2 = 0, Kraft3 = 0, XL1 = 0, XL2 = 0, XL3 = 0;
    double W01 = 0, W04 = 0, W06 = 0, W08 = 0, W15 = 0, W17 = 0, W18 = 0, W21 = 0;
    bool W21_empty = true;   // the load's offset sits in W17 when W21 is empty
    bool W04_empty = true;
};

// The current record of an open ohne query.
OhneRow read_ohne_row(const TDataSet& ohne);
// The same for loops over many records: the fields are found by name once.
// Valid while the dataset stays open as it was when made.
class OhneRowReader {
public:
    explicit OhneRowReader(const TDataSet& ohne);
    OhneRow read() const;
    // Only what the element list shows: ID, LK, Bauteil, Kurzzeichen,
    // Text01, Text02, LN, ZN, XYPos, X1, Y1, Richtung, Kraft1, Kraft2, XL1
    // and W04; every other value stays as an OhneRow starts.
    OhneRow read_listed() const;

private:
    const TField* ID;
    const TField *LK, *Bauteil, *Kurzzeichen, *Text01, *Text02, *LN, *ZN, *XYPos;
    const TField *X, *Y, *X1, *Y1, *Richtung, *Kraft1, *Kraft2, *Kraft3, *XL1, *XL2, *XL3;
    const TField *W01, *W04, *W06, *W08, *W15, *W17, *W18, *W21;
};
// Every record from the first; the query is left on its last record.
std::vector<OhneRow> read_ohne_rows(TDataSet& ohne);
// Moves the query to the row with this ID; false when there is none.
bool locate_ohne_id(TDataSet& ohne, int id);
