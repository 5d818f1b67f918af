#pragma once
// Speed buttons (grouped, with Down) and buttons with a picture.
#include "StdCtrls.h"

#include <QImage>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A flat-capable button that can stay down. Buttons of one parent with the
// same GroupIndex (> 0) exclude each other; setDown fires nothing, a click
// (by the user or Click()) moves Down as the old button did and fires OnClick.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    bool down() const { return down_; }
    // Without a group a button never stays down; the down button of a group
    // goes up from code only when AllowAllUp is set.
    void setDown(bool v);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool v);
    bool flat() const { return flat_; }
    void setFlat(bool v);
    // The picture; with NumGlyphs > 1 it holds that many frames side by side
    // (up, disabled, pressed, down).
    const QImage& glyph() const { return glyph_; }
    void setGlyph(const QImage& image);
    int numGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int n);
    TButtonLayout layout() const { return layout_; }
    void setLayout(TButtonLayout l);
    int spacing() const { return spacing_; }
    void setSpacing(int s);
    int margin() const { return margin_; }
    void setMargin(int m);

    void Click() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void release_group_siblings();
    QImage glyph_frame() const;

    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool flat_ = false;
    bool hover_ = false;
    bool pressing_ = false;
    QImage glyph_;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    int spacing_ = 4;
    int margin_ = -1;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
                   bkIgnore, bkAll };

class TBitBtn : public TButton {
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    TBitBtnKind kind() const { return kind_; }
    // Sets the caption, modal result and picture of the kind.
    void setKind(TBitBtnKind k);
    const QImage& glyph() const { return glyph_; }
    void setGlyph(const QImage& image);
    TButtonLayout layout() const { return layout_; }
    void setLayout(TButtonLayout l);

    // A close button closes its form; the others act as TButton.
    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
    QImage glyph_;
    TButtonLayout layout_ = blGlyphLeft;
};
