#include "MessageText.h"

QString message_excerpt(const QString& text, int limit)
{
    if (text.size() <= limit)
        return text;
    // Never split a character written as a surrogate pair.
    const int cut = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.left(cut) + QStringLiteral("...");
}
