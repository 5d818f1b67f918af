#pragma once
// A bar of movable bands: each visible child is one band, drawn raised with
// a grab handle at its left; the bands keep the bounds their form gives them
// after the handle's room. Used as a window's top bar holding a tool bar and
// page tabs.
#include "Controls.h"

class TControlBar : public TControl {
public:
    explicit TControlBar(QWidget* parent = nullptr);

    // Width of the grab handle in front of every band.
    static constexpr int handleWidth = 9;
    // The band rectangle of a child (its bounds with the handle before it).
    QRect bandRect(const QWidget* child) const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
