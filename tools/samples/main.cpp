// Builds the shipped sample constructions the way a user does: the design
// pre-selection, the element palette, the placement forms and clicks on the
// editor canvas, all offscreen; each construction is saved with the
// program's own writer. Run by hand when a sample should change:
//
//   samples <built installation folder> <output folder> [name filter]
//
// The installation folder is the build's Pontix folder (databases, texts);
// the output folder is data/install/Samples of the source tree. With
// PONTIX_SCREENSHOTS set, a picture of the editor with each sample goes
// into that folder.
#include "SampleBuilder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The offscreen platform warns about every raised window; nothing else is dropped.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet_offscreen);
    // A runtime folder of its own when the session has none.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: samples <installation folder> <output folder> [name filter]\n");
        return 2;
    }
    const QString install = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    return sample_tool::run(install, output, filter);
}
