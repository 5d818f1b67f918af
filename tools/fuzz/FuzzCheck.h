#pragma once
// What every fuzz target shares: a failed check aborts with a message, which
// libFuzzer reports as a finding and saves the input that caused it.
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char* target, const QString& why)
{
    std::fprintf(stderr, "%s: %s\n", target, why.toLocal8Bit().constData());
    std::abort();
}

inline void check(bool ok, const char* target, const QString& why)
{
    if (!ok)
        fail(target, why);
}

inline QByteArray bytes_of(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzz
