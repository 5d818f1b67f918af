#pragma once
// What the benchmarks of the planning program share: its windows on copies
// of the built databases, and a main that runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "HeapReuse.h"
#include "SysUtils.h"
#include "datenmodul1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace bench_program {

// The installation tree the build lays out beside the benchmarks, unless the
// environment names another. Found at run time rather than compiled in, so a
// clone in another folder compiles the same text and hits the compiler cache.
inline QString install_dir()
{
    const QString env = qEnvironmentVariable("PONTIX_INSTALL_DIR");
    return env.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Pontix")) : env;
}

// Text store and every form, the data modules on copies of the four built
// databases in `folder`.
inline void start_windows(const QString& folder)
{
    load_program_text_store(QDir(install_dir()).filePath(QStringLiteral("Data/texts")));
    create_all_forms();
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = install_dir() + QLatin1Char('/') + QLatin1String(f);
        QFile::copy(from, QDir(folder).filePath(QFileInfo(from).fileName()));
    }
    DataModule1->setConnectionStrings(folder);
}

// Runs the benchmarks with the heap kept as the program keeps it.
inline int run(int argc, char** argv)
{
    keep_freed_memory_for_reuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    use_c_numeric_locale();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_program
