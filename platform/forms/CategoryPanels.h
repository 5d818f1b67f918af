#pragma once
// A vertical stack of collapsible panels that scrolls when it is taller than
// the group. Expanding a panel, by a click on its header or from code, fires
// its OnExpand at once, before the call returns and after the panel counts
// as expanded; collapsing fires OnCollapse.
#include "Controls.h"

#include <vector>

class QScrollArea;
class TCategoryPanel;
class TImageList;

class TCategoryPanelGroup : public TControl {
public:
    explicit TCategoryPanelGroup(QWidget* parent = nullptr);
    ~TCategoryPanelGroup() override;

    int PanelCount() const { return int(panels_.size()); }
    TCategoryPanel* Panels(int index) const;  // in stacking order
    TImageList* images() const { return images_; }
    void setImages(TImageList* list);
    TFont& HeaderFont() { return headerFont_; }
    int headerHeight() const { return headerHeight_; }
    void setHeaderHeight(int h);

    void CollapseAll();
    void ExpandAll();
    // Re-stacks the panels top to bottom and fits the scrolled area.
    void Realign();

private:
    friend class TCategoryPanel;
    QWidget* stack() const { return stack_; }
    void add_panel(TCategoryPanel* p);
    void remove_panel(TCategoryPanel* p);
    void move_to_end(TCategoryPanel* p);

    QScrollArea* area_;
    QWidget* stack_;
    std::vector<TCategoryPanel*> panels_;
    TImageList* images_ = nullptr;
    TFont headerFont_;
    int headerHeight_ = 24;
};

class TCategoryPanel : public TControl {
public:
    explicit TCategoryPanel(TCategoryPanelGroup* group);
    ~TCategoryPanel() override;

    TCategoryPanelGroup* panelGroup() const { return group_; }
    // Controls of the panel go here, below the header.
    QWidget* client() const { return client_; }

    bool collapsed() const { return collapsed_; }
    void setCollapsed(bool v);
    void Expand() { setCollapsed(false); }
    void Collapse() { setCollapsed(true); }
    // The height when expanded; a collapsed panel shows only its header.
    int expandedHeight() const { return expandedHeight_; }
    void setPanelHeight(int h);
    void setCaption(const QString& text) override;
    void setVisible(bool v) override;
    int collapsedImageIndex() const { return collapsedImageIndex_; }
    void setCollapsedImageIndex(int i) { collapsedImageIndex_ = i; update(); }
    int expandedImageIndex() const { return expandedImageIndex_; }
    void setExpandedImageIndex(int i) { expandedImageIndex_ = i; update(); }
    // Puts the panel at the bottom of the stack.
    void MoveToEnd();

    TNotifyEvent OnExpand;
    TNotifyEvent OnCollapse;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TCategoryPanelGroup;
    void place_client();
    TCategoryPanelGroup* group_;
    QWidget* client_;
    bool collapsed_ = false;
    int expandedHeight_ = 200;
    int collapsedImageIndex_ = -1;
    int expandedImageIndex_ = -1;
    QString cutCaptionHint_;  // the whole caption, as the hint, while it shows shortened
};
