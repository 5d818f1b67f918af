#pragma once
// What a user sees of a window, control by control, to compare two moments
// of a session (File > New against a fresh start).
#include "Journey.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QMap>
#include <QTest>
#include <QToolTip>

namespace journey {

// The form a control belongs to, by name.
inline QString form_of(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (dynamic_cast<TForm*>(p))
            return p->objectName();
    return QString();
}

// Everything a user sees of a window and the windows shown inside it: each
// shown control's text, tick, pressed state, items, whether it can be used,
// and where it stands, by form and designer name. The drawing itself and
// what follows the clock stay out.
// With `forms`, only the controls of those forms (by name) count.
inline QMap<QString, QString> window_face(QWidget* window, const QStringList& forms = {})
{
    QMap<QString, QString> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || !dynamic_cast<TControl*>(w) || !w->isVisibleTo(window) || !w->isVisible())
            continue;
        const QString form = form_of(w);
        // The editor's pointer read-outs and the ruler's marker follow the
        // mouse, not the construction.
        if (form == QLatin1String("Graph01")
            && (name == QLatin1String("Edit1") || name == QLatin1String("Edit7") || name == QLatin1String("Image1")))
            continue;
        if (!forms.isEmpty() && (!forms.contains(form) || (dynamic_cast<TForm*>(w) && !forms.contains(name))))
            continue;
        // The main window's date and the workbench's autosave read-out
        // follow the clock, not the construction.
        if (name.startsWith(QLatin1String("PaintBox")) || (name == QLatin1String("Panel3") && form == QLatin1String("ZelPlan"))
            || ((name == QLatin1String("Panel61") || name == QLatin1String("ProgressBar1")) && form == QLatin1String("Statik1")))
            continue;
        QString seen = journey::shown_text(w).trimmed();
        if (auto* c = dynamic_cast<TCheckBox*>(w))
            seen += c->checked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (auto* b = dynamic_cast<TSpeedButton*>(w))
            seen += b->down() ? QStringLiteral(" (down)") : QString();
        if (auto* b = dynamic_cast<TToolButton*>(w))
            seen += b->down() ? QStringLiteral(" (down)") : QString();
        if (auto* r = dynamic_cast<TRadioGroup*>(w))
            seen += QStringLiteral(" {%1} #%2").arg(r->items().list().join(QLatin1Char('|'))).arg(r->itemIndex());
        if (auto* c = dynamic_cast<TComboBox*>(w))
            seen += QStringLiteral(" {%1}").arg(c->items().list().join(QLatin1Char('|')));
        // A status line shows its panels' texts (the load sum, the next step).
        if (auto* bar = dynamic_cast<TStatusBar*>(w)) {
            QStringList panels;
            for (int i = 0; i < bar->panelCount(); ++i)
                panels << bar->Panels(i)->text();
            seen += QStringLiteral(" [%1] %2").arg(panels.join(QLatin1Char('|')), bar->simpleText());
        }
        if (!w->isEnabled())
            seen += QStringLiteral(" (disabled)");
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        seen += QStringLiteral(" @%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        QString key = form_of(w) + QLatin1Char('.') + name;
        while (out.contains(key))
            key += QLatin1Char('\'');
        out.insert(key, seen);
    }
    return out;
}

inline QStringList face_differences(const QMap<QString, QString>& want, const QMap<QString, QString>& got)
{
    QStringList out;
    for (auto it = want.begin(); it != want.end(); ++it)
        if (got.value(it.key(), QStringLiteral("<not shown>")) != it.value())
            out << QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(it.key(), got.value(it.key(), QStringLiteral("<not shown>")), it.value());
    for (auto it = got.begin(); it != got.end(); ++it)
        if (!want.contains(it.key()))
            out << QStringLiteral("%1: \"%2\" shown, not shown on a fresh start").arg(it.key(), it.value());
    return out;
}

// The start's update strip below the editor goes a few seconds after the
// start, whatever the construction: a face is read once it has gone.
inline void wait_start_strip_gone(Journey& j)
{
    j.wait_for_ticks([&j] {
        QWidget* strip = j.find(QStringLiteral("Panel20"), j.find(QStringLiteral("Graph01")));
        return !strip || !strip->isVisible();
    }, QStringLiteral("the update strip to go"));
}

// The tip the pointer brings up over `name` in `window`, as the user reads it.
inline QString tip_over(Journey& j, QWidget* window, const QString& name)
{
    QWidget* w = j.find(name, window);
    j.check(w && w->isVisible(), QStringLiteral("%1 is not shown").arg(name));
    // Tips show over the active window only: a pointer that comes while the
    // window manager has not yet handed the activation over brings none.
    j.check(Journey::bring_to_front(window), QStringLiteral("the window of %1 did not come to the front").arg(name));
    // The last tip fades out after a moment: until it has gone it still
    // shows its own text.
    QToolTip::hideText();
    j.wait_for([] { return !QToolTip::isVisible(); }, QStringLiteral("the last tip to go"));
    // From outside the button, as a pointer comes: a move to where it
    // already stands brings no tip.
    journey::mouse_move(window, QPoint(2, 2));
    journey::mouse_move(w, QPoint(w->width() / 2, w->height() / 2));
    j.wait_for([] { return QToolTip::isVisible() && !QToolTip::text().isEmpty(); },
               QStringLiteral("the tip over %1").arg(name));
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip;
}

// A face as lines, to keep it for the next run.
inline QStringList face_lines(const QMap<QString, QString>& face)
{
    QStringList out;
    for (auto it = face.begin(); it != face.end(); ++it)
        out << it.key() + QLatin1Char('\t') + QString(it.value()).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}
inline QMap<QString, QString> face_of_lines(const QStringList& lines)
{
    QMap<QString, QString> out;
    for (const QString& l : lines)
        if (l.contains(QLatin1Char('\t')))
            out.insert(l.section(QLatin1Char('\t'), 0, 0), l.section(QLatin1Char('\t'), 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    return out;
}

// What the start shows, page by page: the first page, then the building
// page with the structure tree and the building's palette.
inline QStringList start_faces(Journey& j)
{
    QWidget* main = j.main_window();
    wait_start_strip_gone(j);
    j.settle(1000);
    QStringList out = face_lines(window_face(main));
    j.shot(QStringLiteral("start"), main);
    // The empty drawing itself: its scale, its height and its rulers.
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    const QImage drawn = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    pontix_test::save_screenshot(canvas, QStringLiteral("carried_%1_drawing").arg(part()));
    out << QStringLiteral("drawing\t%1x%2 %3").arg(drawn.width()).arg(drawn.height())
               .arg(qHashBits(drawn.constBits(), size_t(drawn.sizeInBytes())));
    // The building page as the tool row's button shows it, whatever it offers.
    j.click(QStringLiteral("SpeedButton18"), main);
    j.settle(1000);
    j.shot(QStringLiteral("building_page"), main);
    for (const QString& l : face_lines(window_face(main)))
        out << QStringLiteral("building page: ") + l;
    return out;
}

}  // namespace journey
