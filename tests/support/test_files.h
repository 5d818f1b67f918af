#pragma once
// Small file helpers the tests share.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace test_files {
// The file's bytes; empty when it cannot be read.
inline QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}
