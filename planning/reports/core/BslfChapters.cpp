#include "BslfChapters.h"

const std::array<BslfChapter, bslf_chapter_count>& bslf_chapters()
{
    static const std::array<BslfChapter, bslf_chapter_count> chapters = {{
        {2, 3, 1072, ""}, {4, 1, 1073, ""}, {6, 2, 1074, " (1)"}, {6, 3, 1074, " (2)"},
        {7, 1, 1075, ""}, {7, 2, 1076, ""}, {8, 1, 1077, ""},     {9, 2, 1078, ""},
        {9, 3, 1079, ""}, {9, 5, 1080, ""}, {9, 9, 1081, ""},
    }};
    return chapters;
}

QString bslf_chapter_number(const BslfChapter& c)
{
    return QStringLiteral("%1.%2").arg(c.chapter).arg(c.page);
}

QString bslf_chapter_label(const BslfChapter& c, const QString& title)
{
    return bslf_chapter_number(c) + QStringLiteral(" - ") + title + QLatin1String(c.suffix);
}
