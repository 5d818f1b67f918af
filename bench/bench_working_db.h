#pragma once
// A private copy of the working database the build lays out beside the
// benchmarks, and a connection to it.
#include "ADODB.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>

namespace bench_working_db {

struct WorkingDb {
    QTemporaryDir dir;
    QString path;
    TADOConnection conn;

    WorkingDb()
    {
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const QString shipped =
            QString::fromStdString((exe.parent_path() / "Pontix/DBPontix_3/pontix_BE.db").string());
        path = dir.path() + QStringLiteral("/pontix_BE.db");
        if (!QFile::copy(shipped, path))
            throw std::runtime_error("the built pontix_BE.db was not found beside the benchmarks");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        conn.setConnectionString(path);
    }
};

} // namespace bench_working_db
