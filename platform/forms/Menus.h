#pragma once
// Main and popup menus over QAction and QMenu. A main menu's short cuts work
// while its owner's window is active; a popup shows without blocking, and
// tests click its items directly.
#include "Controls.h"

#include <QObject>

#include <vector>

class QAction;
class QMenu;

// Short cuts in the old encoding: a virtual key plus these bits.
constexpr int scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
using TShortCut = int;
TShortCut ShortCut(int virtualKey, TShiftState shift);
// "Ctrl+Z", "F1", "Shift+Ctrl+S" ...; 0 for text that names no key.
TShortCut TextToShortCut(const QString& text);
QString ShortCutToText(TShortCut shortCut);

class TMenuItem : public QObject, public TObject {
public:
    explicit TMenuItem(QObject* owner = nullptr);
    ~TMenuItem() override;

    // "-" makes the item a separator; "&" marks the accelerator.
    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    bool enabled() const;
    void setEnabled(bool v);
    bool visible() const;
    void setVisible(bool v);
    bool checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of its group.
    void setChecked(bool v);
    bool radioItem() const { return radioItem_; }
    void setRadioItem(bool v);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int g) { groupIndex_ = g; }
    bool autoCheck() const { return autoCheck_; }
    void setAutoCheck(bool v) { autoCheck_ = v; }
    TShortCut shortCut() const { return shortCut_; }
    void setShortCut(TShortCut s);
    QString hint() const { return hint_; }
    void setHint(const QString& text);
    int tag() const { return tag_; }
    void setTag(int v) { tag_ = v; }
    QString name() const { return objectName(); }
    void setName(const QString& n) { setObjectName(n); }
    bool isLine() const { return caption_ == QLatin1String("-"); }

    // Sub-items; the item takes ownership of what is added.
    int count() const { return int(items_.size()); }
    TMenuItem* items(int i) const;
    TMenuItem* Find(const QString& caption) const;  // without "&", without regard to case
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Delete(int index);  // removes and frees the item
    void Remove(TMenuItem* item);  // takes the item out without freeing it
    void Clear();
    TMenuItem* parentItem() const { return parent_; }

    // As the user's choice of the item: fires OnClick (auto-check first).
    void Click();

    QAction* action() const { return action_; }
    // The sub-menu, created with the first sub-item.
    QMenu* menu() const { return menu_; }

    TNotifyEvent OnClick;

protected:
    // Where short cuts of new items are registered (the owning window).
    virtual QWidget* shortcut_owner() const;

private:
    void ensure_menu();
    void attach(int index, TMenuItem* item);
    void register_shortcuts(TMenuItem* item);
    void update_checkable();

    QString caption_;
    QString hint_;
    QAction* action_;
    QMenu* menu_ = nullptr;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    bool checked_ = false;
    bool enabled_ = true;
    bool radioItem_ = false;
    bool autoCheck_ = false;
    int groupIndex_ = 0;
    int tag_ = 0;
    TShortCut shortCut_ = 0;
};

// Root of a menu; its owner window receives the short cuts.
class TRootMenuItem : public TMenuItem {
public:
    TRootMenuItem(QObject* owner, QWidget* shortcutOwner);

protected:
    QWidget* shortcut_owner() const override { return shortcutOwner_; }

private:
    QWidget* shortcutOwner_;
};

class TMenu : public QObject, public TObject {
public:
    explicit TMenu(QWidget* owner = nullptr);
    TMenuItem* Items() { return root_; }
    const TMenuItem* Items() const { return root_; }
    QWidget* owner() const { return owner_; }

private:
    QWidget* owner_;
    TRootMenuItem* root_;
};

class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;
    // Shows the menu at the screen position without waiting for a choice.
    void Popup(int x, int y);
    int popupCount() const { return popupCount_; }
    TNotifyEvent OnPopup;

private:
    int popupCount_ = 0;
};
