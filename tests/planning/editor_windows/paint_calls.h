#pragma once
// Recorded drawing calls of the painting tests, as text.
#include "Canvas.h"

#include <QStringList>

#include <vector>

namespace paint_calls {
inline QStringList calls_of(const std::vector<CanvasOp>& ops)
{
    QStringList out;
    for (const CanvasOp& op : ops)
        out << op.toString();
    return out;
}

// Whether `needle` occurs as consecutive calls in `haystack`.
inline bool contains_run(const QStringList& haystack, const QStringList& needle)
{
    if (needle.isEmpty())
        return false;
    for (qsizetype i = 0; i + needle.size() <= haystack.size(); ++i)
        if (haystack.mid(i, needle.size()) == needle)
            return true;
    return false;
}
}
