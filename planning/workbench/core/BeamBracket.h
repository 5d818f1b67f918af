#pragma once
// The brackets of the firm's beam system (sizes 100 and 120): which
// catalogue rows the placement dialog lists, and the element row that a
// chosen bracket becomes. Plain values in, the row out.
#include "PipeClampBuilder.h"

#include <QString>
#include <QStringList>

// The size filter of the dialog: 100, 120, or 13 for both sizes.
// Empty for any other filter (no size chosen yet).
QString beam_bracket_query(int size_filter);

struct BeamBracketPlacement {
    QStringList cells;        // the chosen grid row, 24 columns as listed
    bool turned = false;      // orientation: false upright, true turned
    bool bracket_kind = true; // placed as the system's bracket (kind, key and short name)
    int construction = 0;     // 0 wall kinds, above 0 ceiling and floor kinds
    QString x, y;             // position, mm, as typed
    QString level;            // the construction level, mm (wall kinds lie on it)
    QString label;            // "Bezeichnung"
    QString status;           // the dialog's status text
    QString short_name;       // "Trägerkonsole"
};

RowFields beam_bracket_row(const BeamBracketPlacement& p);
