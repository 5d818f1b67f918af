#include "StartupRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <initializer_list>

QString catalogue_install_folder(const QString& programFolder)
{
    QString folder = QDir::cleanPath(programFolder);
    if (QFileInfo(folder).fileName() == QLatin1String("Data")) {
        const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
        folder = slash > 0 ? folder.left(slash) : QStringLiteral("/");
    }
    return folder;
}

int catalogue_language_tag(int localeId, int previous)
{
    struct Entry {
        int tag;
        std::initializer_list<int> ids;
    };
    static const Entry table[] = {
        {10, {1031, 3079, 4103}},
        {11, {2055, 5127}},
        {20, {2057, 3081, 4105, 5129, 6153, 8201, 10249, 11273, 17417, 18441}},
        {21, {1033, 9225, 12297, 13321}},
        {22, {7177}},
        {23, {16393}},
        {30, {1045}},
        {40, {1049}},
        {50, {1036, 2060, 5132, 6156}},
        {51, {3084}},
        {52, {4108}},
        {60, {1029}},
        {70, {1038}},
        {80, {2058, 3082, 4106, 5130, 6154, 7178, 8202, 9226, 10250, 11274, 12298, 13322, 14346, 15370,
              16394, 17418, 18442, 19466, 20490, 21514, 22538}},
    };
    const int id = localeId & 0xFFFF;
    for (const Entry& e : table)
        if (std::find(e.ids.begin(), e.ids.end(), id) != e.ids.end())
            return e.tag;
    return previous;
}

QString catalogue_language_file(int tag)
{
    if (tag < 20)
        return QStringLiteral("SP001.qxr");
    if (tag == 30)
        return QStringLiteral("SP003.qxr");
    return QStringLiteral("SP002.qxr");
}

QString catalogue_toolkit_language(int tag)
{
    if (tag < 20)
        return QStringLiteral("de");
    if (tag == 30)
        return QStringLiteral("pl");
    return QStringLiteral("en");
}

int catalogue_language_flag(int tag)
{
    return tag > 19 ? 1 : 0;
}

QRect catalogue_main_window_rect(int screenWidth, int screenHeight, const QRect& workArea)
{
    QRect r(workArea.left(), workArea.top(), 800, 600);
    if (screenWidth > 800 && screenHeight > 600)
        r.setSize(workArea.size());
    return r;
}

int computed_column_width(int nameWidth, int minimum)
{
    return std::max(nameWidth + 5, minimum);
}
