#pragma once
// The poppler tools as the report tests use them: page count, text of a
// page, and a page rendered to a picture to look for ink.
#include "report_pages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace modules_pdf {

using report_pages::tool;

inline QString info(const QString& pdf, const QString& key)
{
    const QString out = tool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

inline int pages(const QString& pdf)
{
    return info(pdf, QStringLiteral("Pages")).toInt();
}

// Text of one page (from 1), or of all pages with page 0.
inline QString text(const QString& pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    return tool(QStringLiteral("pdftotext"), args);
}

// Renders a page at 50 dpi into the screenshot folder (PONTIX_SCREENSHOTS)
// or beside the PDF, under the name given, and returns the picture.
inline QImage render(const QString& pdf, int page, const QString& name)
{
    QString folder = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QFileInfo(pdf).absolutePath();
    QDir().mkpath(folder);
    const QString base = QDir(folder).filePath(name);
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// Share of non-white pixels in a part of the picture given as fractions of
// its width and height.
inline double ink(const QImage& image, const QRectF& part)
{
    if (image.isNull())
        return 0;
    const int x0 = int(part.left() * image.width()), x1 = int(part.right() * image.width());
    const int y0 = int(part.top() * image.height()), y1 = int(part.bottom() * image.height());
    int dark = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++all;
            if (qGray(image.pixel(x, y)) < 200)
                ++dark;
        }
    return all ? double(dark) / all : 0;
}

}  // namespace modules_pdf
