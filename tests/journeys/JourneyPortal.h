#pragma once
// The portal window as a user types into it: a dimension field left with
// a value it refuses, or one it takes, and whether the window stands in
// front of the program where the user looks for it.
#include "JourneyBuild.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace journey {

// Types into a field of the portal window and leaves it with Tab; the
// message that comes is answered and returned.
inline QString portal_field_refused(Journey& j, QWidget* portal, const QString& field, const QString& typed)
{
    QString said;
    const qsizetype before = j.messages().size();
    j.answer_message(QMessageBox::Ok, &said);
    j.type(field, typed, Qt::Key_Tab, portal);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message on \"%1\" in %2").arg(typed, field));
    j.check_answered();
    j.check(j.messages().size() == before + 1,
            QStringLiteral("\"%1\" in %2 gave %3 messages: %4")
                .arg(typed, field)
                .arg(j.messages().size() - before)
                .arg(j.messages().mid(before).join(QStringLiteral("; "))));
    return said;
}

// Types a value the field takes: no message, and the field shows it.
inline void portal_field_taken(Journey& j, QWidget* portal, const QString& field, const QString& typed)
{
    const qsizetype before = j.messages().size();
    j.type(field, typed, Qt::Key_Tab, portal);
    j.check_modals();
    j.check(j.messages().size() == before, QStringLiteral("\"%1\" in %2 was answered: %3")
                                               .arg(typed, field, j.messages().mid(before).join(QStringLiteral("; "))));
    const QString shown = j.read(field, portal);
    j.check(shown == typed, QStringLiteral("%1 shows \"%2\" for the typed \"%3\"").arg(field, shown, typed));
}

// Opens a level's group on the workbench's side panel ("Ebene 2": group
// CategoryPanel20, box CheckBoxEB2) and ticks the level.
inline void tick_portal_level(Journey& j, QWidget* statics, const char* group, const char* box)
{
    wait_offered(j, QLatin1String(group), statics);
    QWidget* panel = j.usable(QLatin1String(group), statics);
    j.click_point(panel, QPoint(panel->width() / 2, 12));   // opens the level's group
    j.click(QLatin1String(box), statics);
}

// The share of the window's pixels that the screen shows as the window
// draws them: near 1 when it stands in front, low when another window
// covers it.
inline double share_shown_in_front(QWidget* window)
{
    Journey::settle(200);
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QPoint at = window->mapToGlobal(QPoint(0, 0));
    const QImage seen = screen->grabWindow(0, at.x(), at.y(), window->width(), window->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int w = std::min(seen.width(), drawn.width()), h = std::min(seen.height(), drawn.height());
    if (w <= 0 || h <= 0)
        return 0;
    qint64 same = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (seen.pixel(x, y) == drawn.pixel(x, y))
                ++same;
    return double(same) / (double(window->width()) * window->height());
}

// The window a desktop keeps `window` above (its WM_TRANSIENT_FOR, read
// from the X server as the window manager reads it); 0 for none.
inline quint64 kept_above(QWidget* window)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_TRANSIENT_FOR")});
    p.waitForFinished(30000);
    const QString said = QString::fromLatin1(p.readAllStandardOutput());
    const qsizetype hash = said.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return 0;
    bool ok = false;
    const quint64 id = said.mid(hash + 1).trimmed().toULongLong(&ok, 16);
    return ok ? id : 0;
}

// The saved portal of three levels (posts at X 500 and 1 500, span 1 000 mm)
// with the force of level 1 moved right of post V2 (X 1 700: x 2 200 as the
// element list and the ruler show it), written to `file`.
inline bool write_portal_with_force_beside_the_posts(const QString& file)
{
    QFile in(qEnvironmentVariable("PONTIX_SOURCE_DIR") + QStringLiteral("/tests/data/same_answer/portal_three_levels.stk"));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = in.readAll().split('\n');
    // Records of 52 lines after the three counted note blocks from line 28
    // on: the force at y 1 500 (LK at +13, X +1, Y +2, X1 +3).
    int at = 27;
    for (int block = 0; block < 3; ++block)
        at += 1 + lines.value(at).trimmed().toInt();
    int force = -1;
    for (; at + 52 <= lines.size(); at += 52)
        if (lines[at + 13].trimmed() == "KF" && lines[at + 2].trimmed() == "1500")
            force = at;
    if (force < 0)
        return false;
    lines[force + 1] = "1700\r";
    lines[force + 3] = "1700\r";
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(lines.join('\n')) > 0;
}

// A portal file as an older build or another desktop saved it: each member
// row of key `lk` gets the designation, section height, Wy, Iy and weight per
// metre given (a record's lines: Bauteil at +0, W01 at +14, W10..W12 at
// +24..+26). False when the file holds no such row.
struct SavedProfile {
    const char* designation;
    const char* height;
    const char* Wy;
    const char* Iy;
    const char* kgPerMetre;
};
inline bool rewrite_portal_members(const QString& file, const QStringList& keys, const SavedProfile& p)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    int at = 27;
    for (int block = 0; block < 3; ++block)
        at += 1 + lines.value(at).trimmed().toInt();
    int changed = 0;
    for (; at + 52 <= lines.size(); at += 52) {
        if (!keys.contains(QString::fromLatin1(lines[at + 13].trimmed())))
            continue;
        const std::pair<int, const char*> fields[] = {{0, p.designation}, {14, p.height}, {24, p.Wy}, {25, p.Iy}, {26, p.kgPerMetre}};
        for (const auto& [offset, value] : fields)
            lines[at + offset] = QByteArray(value) + '\r';
        ++changed;
    }
    QFile out(file);
    return changed > 0 && out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(lines.join('\n')) > 0;
}

// Scrolls the results page down until `panel` stands whole in view, as a
// user pages down to a level's figures.
inline void bring_result_into_view(Journey& j, QWidget* statics, const QString& panel)
{
    QWidget* shown = j.find(panel, statics);
    QScrollArea* results = nullptr;
    for (QWidget* w = shown; w && !results; w = w->parentWidget())
        results = qobject_cast<QScrollArea*>(w);
    j.check(results, QStringLiteral("the results page does not scroll"));
    auto in_view = [&] {
        QWidget* view = results->viewport();
        const QRect r(shown->mapTo(view, QPoint(0, 0)), shown->size());
        // Its whole height within the scrolled area; its right edge may lie under the scroll bar.
        return shown->isVisible() && r.top() >= 0 && r.bottom() < view->height() && r.left() < view->width();
    };
    QScrollBar* bar = results->verticalScrollBar();
    for (int page = 0; page < 20 && !in_view() && bar->isVisible(); ++page)
        j.click_point(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));   // a page down
    j.check(in_view(), QStringLiteral("%1 does not come into view").arg(panel));
}

// Opens a group of the workbench's side panel for the portal ("Stützen",
// "Ebene 1" ...) and picks a profile series in its list.
inline void choose_portal_series(Journey& j, QWidget* statics, const char* group, const char* list, const QString& series)
{
    wait_offered(j, QLatin1String(group), statics);
    QWidget* panel = j.usable(QLatin1String(group), statics);
    QWidget* items = j.find(QLatin1String(list), statics);
    if (!items || !items->isVisible())
        j.click_point(panel, QPoint(panel->width() / 2, 12));   // opens the group
    click_radio_item(j, QLatin1String(list), statics, series);
}

}  // namespace journey
