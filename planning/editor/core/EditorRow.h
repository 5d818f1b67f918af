#pragma once
// One row of the element table ohne as plain values, so that the painting
// passes and their rules can run (and be tested) without the query.
// Numeric fields remember whether they were empty: several rules treat an
// empty field differently from a 0.
#include <QString>

#include <array>
#include <vector>

class TDataSet;

enum class ElementField : int {
    X, Y, X1, Y1, Richtung, Kraft1, Kraft2, Kraft3, XL1, XL2, XL3,
    W01, W02, W03, W04, W05, W06, W07, W08,
    W10, W11, W12, W13, W14, W15, W16, W17, W18, W19, W20, W21, W22, W23, W24, W25,
    W26, W27, W28, W29, W30, W31, W32, W33, W34, W35,
    Count
};

struct EditorRow {
    qint64 id = 0;
    QString LK, Bauteil, Kurzzeichen, Text01, Text02, LN, ZN, AN, XYPos;
    std::array<double, size_t(ElementField::Count)> value{};
    std::array<bool, size_t(ElementField::Count)> present{};

    // The value, 0 when empty.
    double num(ElementField f) const { return value[size_t(f)]; }
    bool has(ElementField f) const { return present[size_t(f)]; }
    void set(ElementField f, double v)
    {
        value[size_t(f)] = v;
        present[size_t(f)] = true;
    }
    // Truncated toward zero.
    int trunc(ElementField f) const;
    // Rounded to the nearest whole number, halves to even: the reading of a
    // field value with a default.
    int rounded(ElementField f) const;
};

// Field name of the value column ("W01" ...).
const char* element_field_name(ElementField f);

// Reads the current record of a dataset over ohne.
EditorRow read_editor_row(const TDataSet& ohne);
// Reads every record in the dataset's current order; the cursor ends after
// the last record.
std::vector<EditorRow> read_editor_rows(TDataSet& ohne);
// The same into rows, replacing what they held; their storage is reused.
void read_editor_rows(TDataSet& ohne, std::vector<EditorRow>& rows);

// Half-to-even rounding of the old run time's Round.
int round_half_even(double v);
