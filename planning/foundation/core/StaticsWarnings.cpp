#include "StaticsWarnings.h"

namespace {
constexpr int compared_length = 15;
}

bool warning_present(const QStringList& lines, const QString& text)
{
    for (const QString& line : lines) {
        // The blank lines after a flagged warning must never block a later one.
        if (line.isEmpty())
            continue;
        if (text.startsWith(line.left(compared_length)))
            return true;
    }
    return false;
}

bool add_warning_line(QStringList& lines, const QString& text, int flag, bool suppressed)
{
    if (suppressed || warning_present(lines, text))
        return false;
    lines.append(text);
    if (flag == 1)
        lines << QString() << QString();
    return true;
}
