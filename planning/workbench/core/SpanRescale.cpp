/*
 * Reads a typed span, scales a support load to it and formats a pipe's x for display.
 */
#include "SpanRescale.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

NewSpan read_new_span(const QString& text)
{
    NewSpan n;
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return n;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v <= 0) {
        n.kind = NewSpan::refused;
        return n;
    }
    n.kind = NewSpan::set;
    n.span = v;
    return n;
}

std::optional<double> rescaled_load(double load, double old_span, double new_span)
{
    // The negated test also turns away NaN, which a plain old_span <= 0 would let through to the
    // division.
    if (!(old_span > 0))
        return std::nullopt;
    return load * new_span / old_span;
}

QString shown_pipe_x(const QString& cell, bool u_portal)
{
    const double x = cell.trimmed().isEmpty() ? 0 : parse_number(cell);
    return FormatFloat(QStringLiteral("0"), u_portal ? x + 500 : x);
}
