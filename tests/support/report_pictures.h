#pragma once
// Report pages compared with the pictures a person checked and kept under
// tests/data/report_pictures: a page rendered from the PDF with pdftoppm
// matches when every dark pixel of either picture has a dark pixel of the
// other within a few pixels (fonts and anti-aliasing move edges, a missing
// member or label does not). On a mismatch the differing pixels are written
// in red over a pale copy of the kept picture, beside the rendered page.
// PONTIX_UPDATE_PICTURES=1 writes the rendered pages as the kept pictures.
#include "report_pages.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace report_pictures {

inline QString kept_folder()
{
    return QDir(qEnvironmentVariable("PONTIX_SOURCE_DIR")).filePath(QStringLiteral("tests/data/report_pictures"));
}

inline QString scratch_folder(const QString& pdf)
{
    const QString folder = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    return folder.isEmpty() ? QFileInfo(pdf).absolutePath() : folder;
}

// Page `page` (from 1) of the PDF at 40 dpi, kept in the scratch folder.
inline QImage render(const QString& pdf, int page, const QString& name)
{
    const QString folder = scratch_folder(pdf);
    QDir().mkpath(folder);
    const QString base = QDir(folder).filePath(name);
    report_pages::tool(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                        QString::number(page), QStringLiteral("-l"), QString::number(page),
                        QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline bool dark(QRgb p)
{
    return qGray(p) < 160;
}

// Dark pixels of `a` with no dark pixel of `b` within `reach` pixels, in
// the rows from `top` to `bottom`.
inline int unmatched(const QImage& a, const QImage& b, int reach, QImage* marks, int top, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom && y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!dark(a.pixel(x, y)))
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < b.width() && v < b.height() && dark(b.pixel(u, v));
                }
            if (!found) {
                ++n;
                if (marks)
                    marks->setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    return n;
}

// The places on page `page` where the PDF prints a piece (at least four
// characters) of one of `texts`, at 40 dpi: from the word's left edge to
// the page's right edge, so a longer or shorter text is covered whole.
inline QList<QRect> printed_places(const QString& pdf, int page, const QStringList& texts, int width)
{
    QList<QRect> places;
    if (texts.isEmpty())
        return places;
    const QString boxes = report_pages::tool(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const double scale = 40.0 / 72.0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (text.size() < 4 || std::none_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(text); }))
            continue;
        const int left = int(m.captured(1).toDouble() * scale) - 3;
        const int top = int(m.captured(2).toDouble() * scale) - 3;
        const int bottom = int(m.captured(4).toDouble() * scale) + 3;
        places << QRect(QPoint(std::max(left, 0), std::max(top, 0)), QPoint(width - 1, bottom));
    }
    return places;
}

inline void blank(QImage& image, const QList<QRect>& places)
{
    for (const QRect& r : places)
        for (int y = std::max(r.top(), 0); y <= r.bottom() && y < image.height(); ++y)
            for (int x = std::max(r.left(), 0); x <= r.right() && x < image.width(); ++x)
                image.setPixel(x, y, qRgb(255, 255, 255));
}

// Empty when the page matches its kept picture `name`.png; else what
// differs, and the diff picture `name`-diff.png is in the scratch folder.
// The footer (the last 9 % of the page) is left out: it names the file,
// which lies in a scratch folder of another name on every run. Where the
// page prints one of `variable` (a path of the run's own folders, as long
// as that folder's name), those places are left out too.
inline QString compare(const QString& pdf, int page, const QString& name, int reach = 2, int allowed = 12,
                       const QStringList& variable = {})
{
    QImage shown = render(pdf, page, name);
    if (shown.isNull())
        return QStringLiteral("page %1 of %2 was not rendered").arg(page).arg(pdf);
    const QString keptPath = QDir(kept_folder()).filePath(name + QStringLiteral(".png"));
    if (qEnvironmentVariableIntValue("PONTIX_UPDATE_PICTURES") == 1) {
        QDir().mkpath(kept_folder());
        shown.save(keptPath);
        return {};
    }
    QImage kept = QImage(keptPath).convertToFormat(QImage::Format_RGB32);
    if (kept.isNull())
        return QStringLiteral("no kept picture %1").arg(keptPath);
    if (kept.size() != shown.size())
        return QStringLiteral("%1: %2x%3 against the kept %4x%5")
            .arg(name)
            .arg(shown.width())
            .arg(shown.height())
            .arg(kept.width())
            .arg(kept.height());
    const QList<QRect> places = printed_places(pdf, page, variable, shown.width());
    blank(shown, places);
    blank(kept, places);
    QImage marks(kept.size(), QImage::Format_RGB32);
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) {
            const int g = 255 - (255 - qGray(kept.pixel(x, y))) / 4;
            marks.setPixel(x, y, qRgb(g, g, g));
        }
    const int bottom = int(kept.height() * 0.91);
    const int missing = unmatched(kept, shown, reach, &marks, 0, bottom);
    const int extra = unmatched(shown, kept, reach, &marks, 0, bottom);
    if (missing + extra <= allowed)
        return {};
    const QString diff = QDir(scratch_folder(pdf)).filePath(name + QStringLiteral("-diff.png"));
    marks.save(diff);
    return QStringLiteral("%1: %2 dark pixels of the kept picture missing, %3 new ones (see %4)")
        .arg(name)
        .arg(missing)
        .arg(extra)
        .arg(diff);
}

}  // namespace report_pictures
