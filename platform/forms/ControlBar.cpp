/*
 * Paints the bar's background, then a raised frame and grab handle round each child widget that is
 * not hidden. Every frame is worked out from the child's current geometry at paint time, so no
 * band positions are stored.
 */
#include "ControlBar.h"

#include <QPainter>

TControlBar::TControlBar(QWidget* parent)
    : TControl(parent)
{
    resize(100, 50);
}

QRect TControlBar::bandRect(const QWidget* child) const
{
    // A child at x 20, y 5, sized 50 by 20, gives a band from (11, 3) to (71, 26), with its
    // grooves starting at x 14 and 17.
    return child->geometry().adjusted(-handleWidth, -2, 2, 2);
}

void TControlBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), to_qcolor(color()));
    const QColor light = Qt::white;
    const QColor dark = to_qcolor(clBtnShadow);
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden())
            continue;
        const QRect band = bandRect(w);
        p.setPen(light);
        p.drawLine(band.topLeft(), band.topRight());
        p.drawLine(band.topLeft(), band.bottomLeft());
        p.setPen(dark);
        p.drawLine(band.bottomLeft(), band.bottomRight());
        p.drawLine(band.topRight(), band.bottomRight());
        // The grab handle: two raised grooves.
        for (int x : {band.left() + 3, band.left() + 6}) {
            p.setPen(light);
            p.drawLine(x, band.top() + 3, x, band.bottom() - 3);
            p.setPen(dark);
            p.drawLine(x + 1, band.top() + 3, x + 1, band.bottom() - 3);
        }
    }
}
