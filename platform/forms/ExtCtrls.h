#pragma once
// Panels, radio groups, bevels and timers.
#include "Classes.h"
#include "Controls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QObject>

#include <vector>

class QGroupBox;
class QRadioButton;
class QTimer;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TControl {
public:
    explicit TPanel(QWidget* parent = nullptr);

    void setCaption(const QString& text) override;
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment a);
    // Off: an "&" in the caption is shown as itself, not as the marker of a
    // keyboard shortcut (a caption that shows a file name or typed text).
    bool showAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool v) { showAccelChar_ = v; update(); }
    TBevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut b);
    TBevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut b);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    // bsNone or bsSingle (a black frame).
    TFormBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TFormBorderStyle s);
    // The colour painted: the parent's when ParentColor is set.
    TColor shown_color() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TAlignment alignment_ = taCenter;
    bool showAccelChar_ = true;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    TFormBorderStyle borderStyle_ = bsNone;
};

class TRadioGroup : public TControl {
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void setCaption(const QString& text) override;
    TStrings& items() { return items_; }
    int itemIndex() const { return itemIndex_; }
    // Selects an item (beyond the last: the last; below 0: none); fires
    // OnClick when an item becomes selected.
    void setItemIndex(int i);
    int columns() const { return columns_; }
    void setColumns(int n);
    // The button of item i (for tests and for hints on single items).
    QRadioButton* button(int i) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void fontChanged() override;

private:
    void items_changed();
    void arrange_buttons();
    void button_clicked(int i);

    QGroupBox* box_;
    TNotifyingStrings items_;
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
public:
    explicit TBevel(QWidget* parent = nullptr);
    TBevelShape shape() const { return shape_; }
    void setShape(TBevelShape s);
    TBevelStyle style() const { return style_; }
    void setStyle(TBevelStyle s);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// A timer that ticks OnTimer every Interval milliseconds while Enabled.
class TTimer : public QObject, public TObject {
public:
    explicit TTimer(QObject* owner = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    int interval() const { return interval_; }
    void setInterval(int ms);  // restarts the count when enabled
    int tag() const { return tag_; }
    void setTag(int v) { tag_ = v; }

    // One tick now, as the timer would give it (for tests).
    void fire();

    TNotifyEvent OnTimer;

private:
    void update_timer();
    QTimer* timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    int tag_ = 0;
};
