#pragma once
// The statics warnings list: each warning once, however often a check that
// runs per section reports it.
#include <QString>
#include <QStringList>

// Whether the warning counts as already listed: some non-empty line's first
// 15 characters (the whole line when it is shorter) begin the text. So a
// longer variant of a listed warning is not added again, while a shorter
// text than a listed line still is.
bool warning_present(const QStringList& lines, const QString& text);

// Appends the warning unless it is present or collection is suppressed
// (the pipe-clamp construction kind); with flag 1 two empty lines follow it.
// Returns whether it was added.
bool add_warning_line(QStringList& lines, const QString& text, int flag, bool suppressed);
