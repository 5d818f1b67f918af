#pragma once
// The status lines and the pointer's read-outs as a face's lines, for the
// journeys that compare File > New with a fresh start.
#include "JourneyFace.h"

#include <utility>

namespace journey {

// What the status lines and the pointer's read-outs show before the pointer
// comes over the drawing: the editor's status line where it stands, the
// workbench's autosave notice (a construction with a file shows "Speichern"
// there until its next save) and the x and y read-outs.
inline QStringList status_and_readouts(Journey& j)
{
    QWidget* main = j.main_window();
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    // The start's update strip stands below the editor for a few seconds,
    // the status line above it.
    wait_start_strip_gone(j);
    QStringList out;
    out << QStringLiteral("read-outs as they stand\t%1 / %2").arg(shown_text(j.find(QStringLiteral("Edit1"), editor)),
                                                                  shown_text(j.find(QStringLiteral("Edit7"), editor)));
    for (const auto& [form, name] : {std::pair{"Graph01", "StatusBar1"}, std::pair{"Statik1", "Panel26"}, std::pair{"Statik1", "Panel61"}}) {
        QWidget* w = j.find(QLatin1String(name), j.find(QLatin1String(form)));
        const QRect r = w ? QRect(w->mapTo(main, QPoint(0, 0)), w->size()) : QRect();
        out << QStringLiteral("status %1.%2\t%3 \"%4\" @%5,%6 %7x%8")
                   .arg(QLatin1String(form), QLatin1String(name), w && w->isVisible() ? QStringLiteral("shown") : QStringLiteral("not shown"),
                        w ? shown_text(w).trimmed() : QString())
                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return out;
}

}  // namespace journey
