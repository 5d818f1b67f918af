#pragma once
// The standard controls over Qt widgets. Setting a value from code fires
// what the old library fired: TEdit::setText -> OnChange, TCheckBox::setChecked
// -> OnClick, TRadioButton::setChecked(true) -> OnClick, TComboBox and
// TListBox::setItemIndex -> nothing.
#include "Canvas.h"
#include "Classes.h"
#include "Controls.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

enum TTextLayout { tlTop, tlCenter, tlBottom };

// A line list that tells its owner about every change, so a widget can follow it.
class TNotifyingStrings : public TStrings {
public:
    std::function<void()> OnChange;
    // Replaces the lines without telling the owner (the widget changed them).
    void assign_quietly(const QStringList& lines)
    {
        forget_numbers();
        lines_ = lines;
    }
    // Sorts without regard to case, as the old sorted lists did.
    void sort_lines();
    // A sorted list sorts itself on every change, before OnChange; an added
    // line is inserted in place, so filling a long list stays cheap.
    bool keepsSorted() const { return keepSorted_; }
    void setKeepSorted(bool v);

protected:
    void changed() override;
    int appended() override;
    void appended_lines(int first) override;
    void replaced(int i) override;
    void replaced_in_place(int i) override;
    void replaced_lines_in_place() override;

private:
    // Moves line i, the only one out of order among the first `count`
    // lines, to where it belongs among them.
    int move_into_place(int i, int count);
    // Whether line a sorts before line b; lines whose numbers give
    // different keys are ordered without making their texts.
    bool line_before(int a, int b) const;
    bool keepSorted_ = false;
};

class TLabel : public TControl {
public:
    explicit TLabel(QWidget* parent = nullptr);

    void setCaption(const QString& text) override;
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment a);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    TTextLayout layout() const { return layout_; }
    void setLayout(TTextLayout l);

protected:
    void paintEvent(QPaintEvent* e) override;
    void fontChanged() override;
    int text_flags() const;
    void adjust_size();

private:
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    TTextLayout layout_ = tlTop;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TLabel {
public:
    explicit TStaticText(QWidget* parent = nullptr);
    TStaticBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TStaticBorderStyle s);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TStaticBorderStyle borderStyle_ = sbsNone;
};

class TEdit : public TControl {
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);  // fires OnChange when the text changes
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);           // 0 = no limit
    bool numbersOnly() const { return numbersOnly_; }
    void setNumbersOnly(bool v);
    // A key its digits-only rule or length limit refuses is said below it
    // (TControl::setRefusedKeysHint, the standard hint).
    bool readOnly() const;
    void setReadOnly(bool v);
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment a);
    void SelectAll();
    int selStart() const;
    void setSelStart(int pos);
    int selLength() const;
    void setSelLength(int n);
    QString selText() const;
    void Clear() { setText(QString()); }

    QLineEdit* lineEdit() const { return edit_; }

    TNotifyEvent OnChange;

protected:
    void colorChanged() override;
    void fontChanged() override;

private:
    QLineEdit* edit_;
    int maxLength_ = 0;
    bool numbersOnly_ = false;
    TAlignment alignment_ = taLeftJustify;
};


class TMemo : public TControl {
public:
    explicit TMemo(QWidget* parent = nullptr);

    // The lines; an empty memo has none.
    TStrings& lines() { return lines_; }
    const TStrings& lines() const { return lines_; }
    QString text() const { return lines_.Text(); }
    void setText(const QString& text) { lines_.setText(text); }
    void Clear() { lines_.Clear(); }
    bool readOnly() const;
    void setReadOnly(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    TScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(TScrollStyle s);
    bool tabStop() const;
    void setTabStop(bool v);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }

    // The Qt editor; made when the memo is first shown or this is first
    // asked for: many memos only hold values and are never seen.
    QPlainTextEdit* plainTextEdit() const;

    // Between BeginUpdate and the matching EndUpdate the lines change
    // without the widget: it is given them once, at the end, and not at all
    // when it shows them already (a memo cleared and filled again with the
    // same lines is not laid out again). OnChange follows every change as
    // before. Updates nest.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    // Every memo within an update shows its lines now (before anything
    // waits for the user).
    static void show_lines_of_updating_memos();
    ~TMemo() override;

    TNotifyEvent OnChange;

protected:
    void colorChanged() override;
    void showEvent(QShowEvent* e) override;

private:
    void lines_changed();
    void widget_changed();
    void show_lines();
    void show_pending_lines();
    void apply_scroll_bars() const;
    mutable QPlainTextEdit* edit_ = nullptr;
    TNotifyingStrings lines_;
    QString shown_;   // the text the widget was last given, or holds since
    int updating_ = 0;
    bool pending_ = false;   // lines changed within an update, not shown yet
    bool wordWrap_ = true;
    bool syncing_ = false;
    TScrollStyle scrollBars_ = ssNone;
    int maxLength_ = 0;
    bool readOnly_ = false;
    std::optional<bool> tabStop_;   // as the editor has it, unless set
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TControl {
public:
    explicit TCheckBox(QWidget* parent = nullptr);

    void setCaption(const QString& text) override;
    bool checked() const;
    void setChecked(bool v);  // fires OnClick when the state changes
    TCheckBoxState state() const;
    void setState(TCheckBoxState s);
    bool allowGrayed() const;
    void setAllowGrayed(bool v);
    // As a click of the user: toggles, which fires OnClick.
    void Click() override;

protected:
    void colorChanged() override;

private:
    QCheckBox* box_;
};

class TRadioButton : public TControl {
public:
    explicit TRadioButton(QWidget* parent = nullptr);

    void setCaption(const QString& text) override;
    bool checked() const;
    // Checking unchecks the sibling radio buttons and fires OnClick.
    void setChecked(bool v);
    void Click() override { setChecked(true); }

private:
    QRadioButton* button_;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// State of an owner-drawn item: odComboBoxEdit marks the item drawn in the
// closed box rather than in the opened list.
enum TOwnerDrawStateFlag { odSelected = 1, odDisabled = 4, odFocused = 16, odComboBoxEdit = 4096 };
using TOwnerDrawState = int;
using TDrawItemEvent = std::function<void(TObject* Control, int Index, TRect Rect, TOwnerDrawState State)>;

class TComboBox : public TControl {
public:
    explicit TComboBox(QWidget* parent = nullptr);

    TStrings& items() { return items_; }
    int itemIndex() const;
    void setItemIndex(int i);  // out of range -> -1; fires nothing
    QString text() const;
    void setText(const QString& text);
    TComboBoxStyle style() const { return style_; }
    void setStyle(TComboBoxStyle s);
    int dropDownCount() const;
    void setDropDownCount(int n);
    bool sorted() const { return sorted_; }
    void setSorted(bool v);
    void Clear();

    QComboBox* comboBox() const { return combo_; }

    // Owner drawing (styles csOwnerDrawFixed and csOwnerDrawVariable with
    // OnDrawItem set): every item, in the opened list and in the closed box,
    // is drawn by OnDrawItem on Canvas() inside Rect, over the background
    // (highlight when selected); the item texts are not shown.
    TCanvas* Canvas() { return canvas_.get(); }
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h);
    bool owner_drawn() const;
    // Draws item `index` with `painter` inside `rect` as the list or the
    // closed box shows it.
    void draw_item(QPainter* painter, int index, const QRect& rect, TOwnerDrawState state);

    TNotifyEvent OnChange;  // the user chose an item or typed
    TDrawItemEvent OnDrawItem;

private:
    void items_changed();
    void apply_owner_draw();
    QComboBox* combo_;
    std::unique_ptr<TCanvas> canvas_;
    int itemHeight_ = 16;
    TNotifyingStrings items_;
    TComboBoxStyle style_ = csDropDown;
    bool sorted_ = false;
};

class TListBox : public TControl {
public:
    explicit TListBox(QWidget* parent = nullptr);

    TStrings& items() { return items_; }
    int itemIndex() const;
    void setItemIndex(int i);  // out of range -> -1; fires nothing
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool v);
    bool selected(int i) const;
    void setSelected(int i, bool v);
    int selCount() const;
    bool sorted() const { return items_.keepsSorted(); }
    void setSorted(bool v) { items_.setKeepSorted(v); }
    int Count() const { return items_.Count(); }
    void Clear() { items_.Clear(); }

    // The Qt list, brought up to date with the lines first.
    QListWidget* listWidget() const;

protected:
    // The lines changed: the Qt list follows when the event loop next turns,
    // or earlier when it is read or painted, so long runs of Add stay linear.
    void items_changed();
    virtual void sync_widget() const;
    void sync_if_stale() const;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void colorChanged() override;
    QListWidget* list_;
    TNotifyingStrings items_;

private:
    bool multiSelect_ = false;
    mutable bool stale_ = false;
    bool syncPosted_ = false;
};

class TCheckListBox : public TListBox {
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    bool checked(int i) const;
    void setChecked(int i, bool v);  // fires nothing
    // A disabled item shows its check greyed and cannot be toggled by the
    // user; setChecked still changes it.
    bool itemEnabled(int i) const;
    void setItemEnabled(int i, bool v);

    TNotifyEvent OnClickCheck;  // the user ticked or unticked an item

protected:
    void sync_widget() const override;

private:
    mutable bool settingChecks_ = false;
};

class TButton : public TControl {
public:
    explicit TButton(QWidget* parent = nullptr);

    void setCaption(const QString& text) override;
    int modalResult() const { return modalResult_; }
    void setModalResult(int r) { modalResult_ = r; }
    // Enter clicks the default button, Escape the cancel button of the form.
    bool isDefault() const;
    void setDefault(bool v);
    bool isCancel() const;
    void setCancel(bool v);
    // Sets the form's ModalResult (when non-zero) and fires OnClick.
    void Click() override;

    QPushButton* pushButton() const { return button_; }

protected:
    QPushButton* button_;

private:
    int modalResult_ = 0;
};

class TGroupBox : public TControl {
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    void setCaption(const QString& text) override;

private:
    QGroupBox* box_;
};

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop,
                   scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode, int& ScrollPos)>;

class TScrollBar : public TControl {
public:
    explicit TScrollBar(QWidget* parent = nullptr);

    TScrollBarKind kind() const { return kind_; }
    void setKind(TScrollBarKind k);
    int min() const;
    void setMin(int v);
    int max() const;
    void setMax(int v);
    int position() const;
    void setPosition(int v);  // fires OnChange when the position changes
    int smallChange() const;
    void setSmallChange(int v);
    int largeChange() const;
    void setLargeChange(int v);

    QScrollBar* scrollBar() const { return bar_; }

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;  // the user moves the bar

private:
    QScrollBar* bar_;
    TScrollBarKind kind_ = sbHorizontal;
};
