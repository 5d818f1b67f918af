#pragma once
// An element's kind (its LK text) compared with a literal kind.
#include <QString>

#include <cstddef>

// Whether the kind is the literal, as QString == QLatin1String tells it,
// without a library call for each of the many kinds of the same length
// that are not: the statics ask every element for a dozen kinds.
template <std::size_t N>
bool kind_is(const QString& kind, const char (&literal)[N])
{
    if (kind.size() != qsizetype(N - 1))
        return false;
    const QChar* d = kind.constData();
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (d[i].unicode() != static_cast<unsigned char>(literal[i]))
            return false;
    return true;
}
