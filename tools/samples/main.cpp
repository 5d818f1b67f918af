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
#include "OffscreenSession.h"
#include "SysUtils.h"
#include "SampleBuilder.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    tool_session::prepare_offscreen();
    QApplication app(argc, argv);
    use_c_numeric_locale();
    if (argc < 3) {
        std::fprintf(stderr, "usage: samples <installation folder> <output folder> [name filter]\n");
        return 2;
    }
    const QString install = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    return sample_tool::run(install, output, filter);
}
