#pragma once
// The calculation tables of the statics as plain rows: abschn (one row per
// support), kraft (one row per load position) and QK (one row per
// distributed load). The load model builds them in memory and the window
// writes them in one transaction; the checks read and change them.
//
// A numeric column may be empty (std::nullopt): a writer that copies an
// element value as text leaves the column empty when the value is empty,
// and readers tell an empty value from 0 where it matters. Positions are in
// mm along the member axis; forces in kN; moments in kN*mm (numerically N*m);
// distributed loads in kN/m.
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

using Num = std::optional<double>;

// The value, 0 when empty (the old AsFloat of an empty column).
inline double val(const Num& n)
{
    return n.value_or(0.0);
}

struct AbschnRow {
    Num X1, X2, X3, X, Y, Y1, Y2, Y3;
    QString LK, Bauteil, Bauteil2, Text;
    Num Richtung, C1, C2, C3, Cw1, D, Fxzul, Fx, Fklang, Fkvorh, Fkzul, Lamda, L1, IY, Aquerschnitt, Emodul,
        FDS01, FDS02, Winkel;
    QString MXX, Lage, DB_JAHR;
    Num MO1, MO2, Duebel, DB1;
};

struct KraftRow {
    Num X1, Kraft, Moment, Querkraft, BE, Richtung;
    QString Bezeichnung;
};

struct QKRow {
    Num X1, BE, Querkraft, Richtung;
    QString Bezeichnung;
};

// Client-side sorts: empty values first, then ascending; stable.
// "X1, X2, X3". Returns false when a key is NaN (the rows are then as the
// stable sort left them, not in order).
bool sort_abschn(std::vector<AbschnRow>& rows);
void sort_abschn_by_x1_y(std::vector<AbschnRow>& rows);  // "X1, Y"
// "X1, Kraft, Moment, Querkraft, BE, Richtung". Returns false when a key is
// NaN (the rows are then as the stable sort left them, not in order).
bool sort_kraft(std::vector<KraftRow>& rows);
void sort_qk(std::vector<QKRow>& rows);                  // "X1, Querkraft, BE, Richtung"

// For rows that were in sort_kraft's order with number keys before the
// rows at `changed` were changed or added: true when they still are, that
// is when each changed row's keys are numbers and it stands in order with
// its neighbours (sort_kraft would then leave every row where it is).
bool kraft_in_order_around(const std::vector<KraftRow>& rows, const std::vector<std::size_t>& changed);
// True when every key is a number or empty and the rows stand in
// sort_kraft's order (each row not before the one ahead of it).
bool kraft_in_order(const std::vector<KraftRow>& rows);

// Turns the distributed loads of QK into a piecewise-constant intensity on
// the kraft rows: afterwards every kraft row's Querkraft is the summed
// intensity on the stretch that begins at it and BE that stretch's length
// (0 on the last row). Stretches are split 0.00005 mm behind every support
// that lies strictly between two kraft rows (split rows carry Kraft 0).
// kraft must be in ascending X1 order; it stays so. Repeatable: every call
// starts by clearing Querkraft and BE.
void merge_shear_forces(std::vector<KraftRow>& kraft, const std::vector<QKRow>& qk,
                        const std::vector<AbschnRow>& abschn);

struct StageLoadRow;
// The same on the beam analysis stage's force rows, with the supports at
// supportX; every row comes back as one the stage added (no source row).
void merge_shear_forces(std::vector<StageLoadRow>& loads, const std::vector<QKRow>& qk,
                        const std::vector<double>& supportX);
