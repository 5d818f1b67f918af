#pragma once
// Construction files for the open benchmarks: rows of wall brackets and
// forces as a file written elsewhere holds them (their extents never match
// what the paint finds, so the open writes every force's extents back),
// written to disk and opened through the main window's reader.
#include "Buttons.h"
#include "ConstructionFile.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"

#include <QFile>

namespace bench_construction_files {

inline construction_file::ConstructionFile file_of_rows(int rows)
{
    using namespace construction_file;
    ConstructionFile f;
    f.projectName = QStringLiteral("Halle 3");
    f.projectNumber = QStringLiteral("4711");
    f.remarks = {QStringLiteral("Bemerkung")};
    for (int i = 0; i < rows; ++i) {
        ElementRecord r;
        r[LK] = i % 2 ? QStringLiteral("KF") : QStringLiteral("WK");
        r[Bauteil] = QStringLiteral("Teil %1").arg(i);
        for (int k = X; k <= XL3; ++k)
            if (k != Richtung && k != Kurzzeichen)
                r[k] = FloatToStr(i * 1.25 + k);
        r[Richtung] = QStringLiteral("0");
        for (int k = W10; k <= W35; ++k)
            r[k] = FloatToStr(k * 0.5);
        r[Text01] = QStringLiteral("F%1").arg(i);
        f.elements.push_back(r);
    }
    f.edgeProfiles = std::array<bool, 4>{};
    f.picture = PictureLine{};
    return f;
}

inline void write(const QString& path, const construction_file::ConstructionFile& f)
{
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(construction_file::encode(construction_file::write_lines(f)));
}

// The open as the file dialog's route runs it.
inline void open(const QString& path)
{
    Graph01->OpenDialog1->FileName = path;
    ZelPlan->SpeedButton14->setTag(0);
    ZelPlan->SpeedButton14Click(ZelPlan);
}

}  // namespace bench_construction_files
