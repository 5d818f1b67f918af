/*
 * Keeps a warning list free of repeats by exact, case-sensitive comparison.
 */
#include "PaintWarnings.h"

bool append_warning_once(QStringList& lines, const QString& text)
{
    if (lines.contains(text))
        return false;
    lines.append(text);
    return true;
}
