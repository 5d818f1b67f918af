#pragma once
// Common controls: status bar, progress bar, up-down, tree view, page
// control with tab sheets, tool bar with tool buttons, image list and scroll
// box. Setting a value from code fires what the old controls fired: a page
// control's ActivePageIndex or TabIndex set from code fires nothing, nor does
// a tool button's Down; Click() fires OnClick.
#include "Canvas.h"
#include "Controls.h"

#include <memory>
#include <vector>

class QImage;
class QProgressBar;
class QScrollArea;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
class TEdit;
class TPopupMenu;
class TMainMenu;
class TMenuItem;
class TabRow;

// ------------------------------------------------------------- image list

class TImageList {
public:
    TImageList(int width = 16, int height = 16);
    ~TImageList();

    int width() const { return width_; }
    void setWidth(int w) { width_ = w; }
    int height() const { return height_; }
    void setHeight(int h) { height_ = h; }
    int Count() const { return int(images_.size()); }

    // A bitmap wider than the list's width adds one image per slice.
    // Returns the index of the first image added (-1 for none).
    int Add(const TBitmap* image);
    // As Add, with every pixel of the given colour left transparent.
    int AddMasked(const TBitmap* image, TColor maskColor);
    void Clear();
    // Copies image index into bitmap (sized to the list's image size).
    bool GetBitmap(int index, TBitmap* bitmap) const;
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;
    QImage image(int index) const;

private:
    int width_;
    int height_;
    std::vector<QImage> images_;
};

// ------------------------------------------------------------- status bar

class TStatusBar;

class TStatusPanel {
public:
    QString text() const { return text_; }
    void setText(const QString& t);
    int width() const { return width_; }
    void setWidth(int w);

private:
    friend class TStatusBar;
    TStatusBar* owner_ = nullptr;
    QString text_;
    int width_ = 50;
};

class TStatusBar : public TControl {
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    ~TStatusBar() override;

    TStatusPanel* AddPanel(int width = 50);
    TStatusPanel* Panels(int index);  // nullptr out of range
    int panelCount() const { return int(panels_.size()); }
    bool simplePanel() const { return simplePanel_; }
    void setSimplePanel(bool v);
    QString simpleText() const { return simpleText_; }
    void setSimpleText(const QString& t);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    bool simplePanel_ = false;
    QString simpleText_;
};

// ----------------------------------------------------------- progress bar

class TProgressBar : public TControl {
public:
    explicit TProgressBar(QWidget* parent = nullptr);
    int min() const { return min_; }
    void setMin(int v);
    int max() const { return max_; }
    void setMax(int v);
    int position() const { return position_; }
    void setPosition(int v);  // kept inside Min..Max

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sync();
    QProgressBar* bar_;
    bool barBehind_ = false;  // the inner bar waits for the next showing
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

// --------------------------------------------------------------- track bar

enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };

// A slider over Min..Max. Position set from code fires OnChange when the
// value changes, as a drag does.
class TTrackBar : public TControl {
public:
    explicit TTrackBar(QWidget* parent = nullptr);
    int min() const { return min_; }
    void setMin(int v);
    int max() const { return max_; }
    void setMax(int v);
    int position() const { return position_; }
    void setPosition(int v);  // kept inside Min..Max
    int frequency() const { return frequency_; }
    void setFrequency(int v);
    int pageSize() const { return pageSize_; }
    void setPageSize(int v);
    TTickMark tickMarks() const { return tickMarks_; }
    void setTickMarks(TTickMark m);

    TNotifyEvent OnChange;

private:
    void sync();
    QSlider* slider_;
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int frequency_ = 1;
    int pageSize_ = 2;
    TTickMark tickMarks_ = tmBottomRight;
    bool syncing_ = false;
};

// ----------------------------------------------------------------- up-down

enum TUDOrientation { udHorizontal, udVertical };
enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TUpDown : public TControl {
public:
    explicit TUpDown(QWidget* parent = nullptr);
    int min() const { return min_; }
    void setMin(int v);
    int max() const { return max_; }
    void setMax(int v);
    int position() const { return position_; }
    // Kept inside Min..Max; shows in the associated edit; fires nothing.
    void setPosition(int v);
    int increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }
    TUDOrientation orientation() const { return orientation_; }
    void setOrientation(TUDOrientation o);
    TEdit* associate() const { return associate_; }
    void setAssociate(TEdit* edit);

    // One step as a press of the button (asks OnChanging, fires OnClick).
    void Step(TUDBtnType button);

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layout_buttons();
    void show_in_associate();
    QWidget* next_;
    QWidget* prev_;
    TEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    TUDOrientation orientation_ = udVertical;
};

// --------------------------------------------------------------- tree view

class TTreeView;

class TTreeNode {
public:
    QString text() const;
    void setText(const QString& t);
    void* data() const { return data_; }
    void setData(void* d) { data_ = d; }
    bool expanded() const;
    void setExpanded(bool v);
    bool selected() const;
    void setSelected(bool v);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int i) { selectedIndex_ = i; }
    // A disabled node shows greyed and cannot be selected.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    TTreeNode* parent() const;
    int Count() const;
    TTreeNode* Item(int i) const;
    int level() const;
    void Expand(bool recurse = false);
    void Collapse(bool recurse = false);

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeView* tree_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
    void* data_ = nullptr;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    bool enabled_ = true;
};

class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView* tree) : tree_(tree) {}
    void Clear();
    // A new node at the level of sibling (root level for nullptr).
    TTreeNode* Add(TTreeNode* sibling, const QString& text);
    TTreeNode* AddObject(TTreeNode* sibling, const QString& text, void* data);
    TTreeNode* AddChild(TTreeNode* parent, const QString& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const QString& text, void* data);
    void Delete(TTreeNode* node);
    // All nodes in display order, as the old Items[i] counted them.
    int Count() const;
    TTreeNode* Item(int index) const;
    TTreeNode* GetFirstNode() const;

private:
    TTreeView* tree_;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
// Before a control's popup menu shows; Handled = true shows none.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

class TTreeView : public TControl {
public:
    explicit TTreeView(QWidget* parent = nullptr);
    ~TTreeView() override;

    TTreeNodes* Items() { return &items_; }
    TTreeNode* selected() const;
    void setSelected(TTreeNode* node);  // fires OnChange when it changes
    TImageList* images() const { return images_; }
    void setImages(TImageList* list);
    TPopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(TPopupMenu* m) { popupMenu_ = m; }
    // With it, a right click first selects the node under the pointer.
    bool rightClickSelect() const { return rightClickSelect_; }
    void setRightClickSelect(bool v) { rightClickSelect_ = v; }
    // The node at a point of the control, nullptr for none.
    TTreeNode* GetNodeAt(int x, int y) const;
    // As the user's request for the context menu at a point of the control
    // (a right click, the menu key): the node there is selected when right
    // clicks select, OnContextPopup is asked, then the popup menu shows.
    void ContextPopup(TPoint at);

    TTVChangedEvent OnChange;
    TContextPopupEvent OnContextPopup;

private:
    friend class TTreeNodes;
    friend class TTreeNode;
    TTreeNode* node_of(QTreeWidgetItem* item) const;
    TTreeNode* make_node(QTreeWidgetItem* item, const QString& text, void* data);
    void forget(QTreeWidgetItem* item);
    void refresh_icon(TTreeNode* node);
    QTreeWidget* tree_;
    TTreeNodes items_;
    std::vector<std::unique_ptr<TTreeNode>> nodes_;
    TImageList* images_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    bool rightClickSelect_ = false;
};

// ------------------------------------------------------------ page control

class TPageControl;

class TTabSheet : public TControl {
public:
    explicit TTabSheet(TPageControl* pageControl = nullptr);
    ~TTabSheet() override;

    TPageControl* pageControl() const { return pageControl_; }
    void setPageControl(TPageControl* pc);
    void setCaption(const QString& text) override;
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v);
    int pageIndex() const;
    void setPageIndex(int index);
    // Index among the shown tabs; -1 while the tab is hidden.
    int tabIndex() const;
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int i);

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
    int imageIndex_ = -1;
};

using TDrawTabEvent = std::function<void(TObject* Control, int TabIndex, const TRect& Rect, bool Active)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TControl {
public:
    explicit TPageControl(QWidget* parent = nullptr);
    ~TPageControl() override;

    int PageCount() const { return int(pages_.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* activePage() const { return active_; }
    void setActivePage(TTabSheet* page);   // fires nothing
    int activePageIndex() const;
    void setActivePageIndex(int index);     // fires nothing
    // The active page's index among the shown tabs (-1 when its tab is hidden).
    int tabIndex() const;
    void setTabIndex(int index);            // fires nothing
    int tabCount() const;                   // shown tabs

    bool ownerDraw() const { return ownerDraw_; }
    void setOwnerDraw(bool v);
    int tabWidth() const { return tabWidth_; }
    void setTabWidth(int w);
    int tabHeight() const { return tabHeight_; }
    void setTabHeight(int h);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    TImageList* images() const { return images_; }
    void setImages(TImageList* list);

    // The tab row's canvas (owner drawing paints tabs on it).
    TCanvas* Canvas();
    // Client rectangle of a shown tab.
    TRect TabRect(int tabIndex) const;
    // Index of the shown tab at a client point, -1 for none.
    int IndexOfTabAt(int x, int y) const;
    // Chooses a tab as the user does: asks OnChanging, switches, fires OnChange.
    void SelectTabByUser(int tabIndex);
    // Draws the tab row now (owner drawing runs).
    void Repaint();

    TDrawTabEvent OnDrawTab;
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TTabSheet;
    friend class TabRow;
    void add_page(TTabSheet* page);
    void remove_page(TTabSheet* page);
    void move_page(TTabSheet* page, int index);
    std::vector<TTabSheet*> shown_pages() const;
    void layout_pages();
    void render_tabs(QImage& image);
    int tab_row_height() const;
    std::vector<TRect> tab_rects(int width) const;

    TabRow* row_;
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    bool ownerDraw_ = false;
    int tabWidth_ = 0;
    int tabHeight_ = 0;
    bool multiLine_ = false;
    TImageList* images_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
};

// ---------------------------------------------------------------- tool bar

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolBar;

class TToolButton : public TControl {
public:
    explicit TToolButton(TToolBar* toolBar = nullptr);
    ~TToolButton() override;

    TToolButtonStyle style() const { return style_; }
    void setStyle(TToolButtonStyle s);
    bool down() const { return down_; }
    void setDown(bool v);  // fires nothing; a grouped button releases its group
    bool grouped() const { return grouped_; }
    void setGrouped(bool v) { grouped_ = v; }
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool v) { allowAllUp_ = v; }
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    TPopupMenu* dropdownMenu() const { return dropdownMenu_; }
    void setDropdownMenu(TPopupMenu* m) { dropdownMenu_ = m; }
    TMenuItem* menuItem() const { return menuItem_; }
    void setMenuItem(TMenuItem* item) { menuItem_ = item; }
    void setCaption(const QString& text) override;
    void setVisible(bool v) override;

    // As a press by the user: a check button toggles, then OnClick.
    void Click() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class TToolBar;
    TToolBar* toolBar() const;
    TToolButtonStyle style_ = tbsButton;
    bool down_ = false;
    bool grouped_ = false;
    bool allowAllUp_ = false;
    int imageIndex_ = -1;
    TPopupMenu* dropdownMenu_ = nullptr;
    TMenuItem* menuItem_ = nullptr;
    // The caption's width as last measured by the bar, and the caption it
    // was measured for: the bar lays out again on every caption change, and
    // measuring every caption each time made that quadratic.
    QString measuredCaption_;
    int measuredWidth_ = -1;
};

class TToolBar : public TControl {
public:
    explicit TToolBar(QWidget* parent = nullptr);
    ~TToolBar() override;

    int ButtonCount() const;
    TToolButton* Buttons(int index) const;
    TImageList* images() const { return images_; }
    void setImages(TImageList* list);
    bool showCaptions() const { return showCaptions_; }
    void setShowCaptions(bool v);
    int buttonWidth() const { return buttonWidth_; }
    void setButtonWidth(int w);
    int buttonHeight() const { return buttonHeight_; }
    void setButtonHeight(int h);
    bool flat() const { return flat_; }
    void setFlat(bool v) { flat_ = v; update(); }

    // Shows the menu's top items as buttons; setting it again (also the same
    // menu) rebuilds them, so changed captions show. nullptr removes them.
    TMainMenu* menu() const { return menu_; }
    void setMenu(TMainMenu* menu);

    // Places the buttons left to right in the order they were added.
    void arrange();

private:
    friend class TToolButton;
    void add_button(TToolButton* b);
    void remove_button(TToolButton* b);
    std::vector<TToolButton*> buttons_;
    std::vector<TToolButton*> menuButtons_;
    QFont measuredFont_;   // the font the buttons' cached widths belong to
    TMainMenu* menu_ = nullptr;
    TImageList* images_ = nullptr;
    bool showCaptions_ = false;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool flat_ = true;
};

// -------------------------------------------------------------- scroll box

class TControlScrollBar {
public:
    int position() const;
    void setPosition(int v);
    int range() const { return range_; }
    void setRange(int v);
    bool visible() const { return visible_; }
    void setVisible(bool v);

private:
    friend class TScrollBox;
    class TScrollBox* box_ = nullptr;
    bool horizontal_ = false;
    int range_ = 0;
    bool visible_ = true;
};

// Children are placed on client(); their coordinates are those of the
// scrolled area. The range is the children's extent unless set.
class TScrollBox : public TControl {
public:
    explicit TScrollBox(QWidget* parent = nullptr);
    ~TScrollBox() override;

    QWidget* client() const { return client_; }
    TControlScrollBar* HorzScrollBar() { return &horz_; }
    TControlScrollBar* VertScrollBar() { return &vert_; }
    // Fits the client to the children and the ranges.
    void Realign();
    void ScrollInView(QWidget* child);

private:
    friend class TControlScrollBar;
    QScrollArea* area_;
    QWidget* client_;
    TControlScrollBar horz_;
    TControlScrollBar vert_;
};
