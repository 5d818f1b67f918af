#pragma once
// Pieces of the texts that messages quote.
#include <QString>

// The start of an offending text, to quote it in a message: at most limit
// characters, followed by "..." when the text was longer (a damaged file's
// line can be megabytes long).
QString message_excerpt(const QString& text, int limit = 80);
