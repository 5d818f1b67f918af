#pragma once
// Paint box and image: controls that show a canvas's backing image, so the
// program may draw into them at any time, as it did on the old platform.
#include "Canvas.h"
#include "Controls.h"

#include <memory>

class QImage;
class TPopupMenu;

// Shows its canvas. A paint (Invalidate, Repaint, the control shown or
// resized) clears the canvas to the control's colour and calls OnPaint;
// what code draws outside OnPaint stays until that next paint. After a
// resize the canvas takes the new size when it is next drawn into or read,
// not at every resize: a size that goes and comes back before then costs
// nothing.
class TPaintBox : public TControl {
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    ~TPaintBox() override;

    TCanvas* Canvas()
    {
        if (!painting_ && image_->size() != imageSize_)
            fit_image();
        return canvas_.get();
    }

    void Invalidate() override;
    void Repaint() override;
    void Refresh() override { Repaint(); }

    TNotifyEvent OnPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void render();
    void fit_image();
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    // The size of the last resize the control was told of (a hidden control
    // is told when it shows) or of the last paint: the size the image takes.
    QSize imageSize_{0, 0};
    bool needsPaint_ = true;
    // What was drawn is kept, where it fits, in the image of the new size:
    // set when the control was resized right after a paint.
    bool keepDrawn_ = false;
    bool painting_ = false;
};

// Shows a picture, plain, stretched (optionally keeping proportions) or
// centred. Its canvas draws into the picture's bitmap; an empty picture gets
// a white bitmap of the control's size on first use of the canvas.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The picture, put in first by a pending drawer (see setPictureDrawer).
    TPicture* Picture()
    {
        if (drawer_)
            draw_pending_picture();
        return picture_.get();
    }
    TCanvas* Canvas();
    // Puts the picture in by drawing it when it is first used (read through
    // Picture() or Canvas(), painted, or sized by autoSize) rather than now:
    // a window may hold many pictures that are never shown or read. A control
    // that sizes itself to its picture gets it at once.
    void setPictureDrawer(std::function<void(TImage*)> drawer);

    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    bool proportional() const { return proportional_; }
    void setProportional(bool v);
    bool center() const { return center_; }
    void setCenter(bool v);
    // The control takes the picture's size; an emptied picture leaves the
    // last size.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);

    TPopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void pictureChanged();
    void draw_pending_picture();
    QRect target_rect(int w, int h) const;
    std::unique_ptr<TPicture> picture_;
    std::function<void(TImage*)> drawer_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool autoSize_ = false;
    bool transparent_ = false;
    TPopupMenu* popupMenu_ = nullptr;
};
