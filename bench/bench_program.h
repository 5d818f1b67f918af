#pragma once
// What the benchmarks of the planning program share: its windows on copies
// of the built databases, and a main that runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "datenmodul1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace bench_program {

// Text store and every form, the data modules on copies of the four built
// databases in `folder`.
inline void start_windows(const QString& folder)
{
    load_program_text_store(QDir(QStringLiteral(PONTIX_INSTALL_DIR)).filePath(QStringLiteral("Data/texts")));
    create_all_forms();
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = QStringLiteral(PONTIX_INSTALL_DIR "/") + QLatin1String(f);
        QFile::copy(from, QDir(folder).filePath(QFileInfo(from).fileName()));
    }
    DataModule1->setConnectionStrings(folder);
}

inline int run(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_program
