#include "ShellFiles.h"

QString update_folder(const QString& data_folder)
{
    return data_folder + QStringLiteral("/pontixupdate");
}

std::vector<StartupCopy> startup_copies(const QString& p, const QString& d)
{
    return {{p + QStringLiteral("/DBPontix_3/pontix_BE.db"), d + QStringLiteral("/pontix_BE.db"), false},
            {p + QStringLiteral("/DBLumdo_3/pontix_SK1.db"), d + QStringLiteral("/pontix_SK1.db"), false},
            {p + QStringLiteral("/DBLumdo_3/pontix_SM1.db"), d + QStringLiteral("/pontix_SM1.db"), false},
            {p + QStringLiteral("/DBPontix_3/pontix_PRO.db"), d + QStringLiteral("/pontix_PRO.db"), true},
            {p + QStringLiteral("/DBPontix_3/pontixA05.bmp"), d + QStringLiteral("/pontixA05.bmp"), true}};
}

QStringList guide_file_names()
{
    return {"BSLF_DE.pdf", "BSLF_ES.pdf", "BSLF_CZ.pdf", "BSLF_PL.pdf", "BSLF_FR.pdf", "BSLF_EN.pdf", "BSLF_HU.pdf"};
}

QStringList shutdown_data_files()
{
    QStringList names{"uxxxx.bmp", "Lxxxx.bmp"};
    const struct { int group; int last; } pictures[] = {{13, 9}, {14, 6}, {15, 11}};
    for (const auto& p : pictures)
        for (int i = 1; i <= p.last; ++i)
            names << QStringLiteral("S1_%1_%2.png").arg(p.group).arg(i, 2, 10, QLatin1Char('0'));
    names << "bslf_2_3.bmp" << "bslf_2_3.png" << "Lumdo2021.exe" << "Lumdo2022.exe";
    // The pictures the reports draw for their pages, made anew by every run.
    names << "S1_11_01.png" << "S1_11_01C.png" << "vorschbm03.bmp" << "vorschau_brand.bmp" << "IM_LBogen.bmp" << "vorschpuDE.bmp" << "vorschpuDE_01.bmp"
          << "vorschpuE1.bmp" << "vorschpuE2.bmp" << "vorschpuE3.bmp" << "vorschpuV1.bmp" << "vorschpuV2.bmp";
    return names;
}

