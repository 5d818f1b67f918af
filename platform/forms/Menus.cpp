/*
 * Builds menus as a tree of items, each of which drives one Qt action and, once it has children, a
 * Qt submenu. Setters keep the item's own state and push it to the action; a triggered action
 * comes back through Click, which settles the check mark before it calls the handler. The list of
 * children, the Qt menu and the parent links change together in attach, Remove and the destructor.
 * Shortcuts travel as one integer, a virtual key in the low byte plus modifier flags, and are
 * translated to and from Qt key sequences here.
 */
#include "Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace {

int qt_key_of(int vk)
{
    // Both sides number the function keys in a row, so the offset carries over: VK_F1 + 4 becomes
    // Qt::Key_F1 + 4, which is F5.
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + (vk - VK_F1);
    // Digits and capital letters have the same codes in both sets.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

QKeySequence key_sequence(TShortCut s)
{
    // A key with no Qt counterpart, 0 included, gives an empty sequence whatever the modifiers;
    // setShortCut(0) thus clears a shortcut.
    const int key = qt_key_of(s & 0xFF);
    if (!key)
        return {};
    int mods = 0;
    if (s & scShift) mods |= Qt::ShiftModifier;
    if (s & scCtrl) mods |= Qt::ControlModifier;
    if (s & scAlt) mods |= Qt::AltModifier;
    return QKeySequence(key | mods);
}

// Doubled ampersands are parked as \x01 while the single ones go, so "Save && E&xit" becomes "Save
// & Exit".
QString without_accelerator(QString s)
{
    s.replace(QLatin1String("&&"), QLatin1String("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

}  // namespace

TShortCut ShortCut(int virtualKey, TShiftState shift)
{
    TShortCut s = virtualKey & 0xFF;
    if (shift & ssShift) s |= scShift;
    if (shift & ssCtrl) s |= scCtrl;
    if (shift & ssAlt) s |= scAlt;
    return s;
}

TShortCut TextToShortCut(const QString& text)
{
    const QKeySequence seq = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (seq.isEmpty())
        return 0;
    // Only the first chord counts: "Ctrl+K, Ctrl+C" gives Ctrl+K.
    const QKeyCombination combo = seq[0];
    const int vk = virtual_key(combo.key());
    if (!vk)
        return 0;
    TShiftState shift = 0;
    if (combo.keyboardModifiers() & Qt::ShiftModifier) shift |= ssShift;
    if (combo.keyboardModifiers() & Qt::ControlModifier) shift |= ssCtrl;
    if (combo.keyboardModifiers() & Qt::AltModifier) shift |= ssAlt;
    return ShortCut(vk, shift);
}

QString ShortCutToText(TShortCut shortCut)
{
    return key_sequence(shortCut).toString(QKeySequence::PortableText);
}

// ------------------------------------------------------------------ TMenuItem

TMenuItem::TMenuItem(QObject* owner)
    : QObject(owner)
    , action_(new QAction(this))
{
    // Qt emits triggered on activation, not on setChecked, so updating the check mark from Click
    // does not call Click again.
    QObject::connect(action_, &QAction::triggered, this, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    // Clearing parent_ first keeps the child's destructor from erasing itself from items_ while
    // this loop walks it.
    for (TMenuItem* item : items_) {
        item->parent_ = nullptr;
        delete item;
    }
    items_.clear();
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The submenu was made without a Qt parent, so nothing else deletes it; the action is a child
    // object and goes with the item.
    delete menu_;
}

void TMenuItem::setCaption(const QString& text)
{
    caption_ = text;
    action_->setSeparator(isLine());
    // A separator with a text is a titled section to some styles, which
    // then draw the "-" as an item of its own.
    action_->setText(isLine() ? QString() : text);
    if (menu_)
        menu_->setTitle(text);
}

// Qt disables a hidden action; the item's own flag keeps a hidden item
// clickable from code, as hidden command items are used.
bool TMenuItem::enabled() const { return enabled_; }
void TMenuItem::setEnabled(bool v)
{
    enabled_ = v;
    action_->setEnabled(v);
}
bool TMenuItem::visible() const { return action_->isVisible(); }
void TMenuItem::setVisible(bool v)
{
    action_->setVisible(v);
    action_->setEnabled(enabled_);
}

void TMenuItem::setHint(const QString& text)
{
    hint_ = text;
    action_->setStatusTip(text);
    action_->setToolTip(text);
}

void TMenuItem::update_checkable()
{
    // A Qt action shows a mark only while checkable, so a plain item becomes checkable for as long
    // as it is checked.
    action_->setCheckable(checked_ || radioItem_ || autoCheck_);
    action_->setChecked(checked_);
}

void TMenuItem::setChecked(bool v)
{
    checked_ = v;
    // Checking a radio item clears its checked radio siblings of the same groupIndex_; other
    // groups and plain items keep their marks. Unchecking one may leave the group with none.
    if (v && radioItem_ && parent_) {
        for (TMenuItem* other : parent_->items_) {
            if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_ && other->checked_) {
                other->checked_ = false;
                other->update_checkable();
            }
        }
    }
    update_checkable();
}

void TMenuItem::setRadioItem(bool v)
{
    radioItem_ = v;
    update_checkable();
}

void TMenuItem::setShortCut(TShortCut s)
{
    shortCut_ = s;
    action_->setShortcut(key_sequence(s));
    action_->setShortcutContext(Qt::WindowShortcut);
}

TMenuItem* TMenuItem::items(int i) const
{
    return i >= 0 && i < count() ? items_[i] : nullptr;
}

// Looks at direct children only and returns the first match, ignoring case and accelerator marks.
TMenuItem* TMenuItem::Find(const QString& caption) const
{
    const QString wanted = without_accelerator(caption);
    for (TMenuItem* item : items_) {
        if (without_accelerator(item->caption_).compare(wanted, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void TMenuItem::ensure_menu()
{
    if (menu_)
        return;
    menu_ = new QMenu;
    menu_->setTitle(caption_);
    action_->setMenu(menu_);
}

QWidget* TMenuItem::shortcut_owner() const
{
    return parent_ ? parent_->shortcut_owner() : nullptr;
}

// Qt fires an action's shortcut in a window only if a widget there holds the action. A subtree
// built before it is attached has no owner yet, hence the walk over all descendants when its top
// item joins.
void TMenuItem::register_shortcuts(TMenuItem* item)
{
    QWidget* owner = shortcut_owner();
    if (!owner)
        return;
    owner->addAction(item->action_);
    for (TMenuItem* child : item->items_)
        register_shortcuts(child);
}

void TMenuItem::attach(int index, TMenuItem* item)
{
    // Leaving the old parent comes first, so the index counts the children without the item:
    // moving A in A, B, C to index 3 clamps to 2 and puts it last.
    if (item->parent_)
        item->parent_->Remove(item);
    ensure_menu();
    index = std::clamp(index, 0, count());
    // Must be read before items_ changes; null makes Qt append, which keeps the menu in the order
    // of items_.
    QAction* before = index < count() ? items_[index]->action_ : nullptr;
    menu_->insertAction(before, item->action_);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    item->setParent(this);
    register_shortcuts(item);
}

void TMenuItem::Add(TMenuItem* item) { attach(count(), item); }
void TMenuItem::Insert(int index, TMenuItem* item) { attach(index, item); }

void TMenuItem::Delete(int index)
{
    if (TMenuItem* item = items(index))
        delete item;  // its destructor takes it out of the list
}

// Takes the item out without deleting it: it ends with no parent object, and the caller owns it.
// An item that is not a direct child is left alone.
void TMenuItem::Remove(TMenuItem* item)
{
    const int i = IndexOf(item);
    if (i < 0)
        return;
    items_.erase(items_.begin() + i);
    if (menu_)
        menu_->removeAction(item->action_);
    if (QWidget* owner = shortcut_owner())
        owner->removeAction(item->action_);
    item->parent_ = nullptr;
    item->setParent(nullptr);
}

void TMenuItem::Clear()
{
    // Ends only because each deleted item takes itself out of items_.
    while (count() > 0)
        Delete(count() - 1);
}

void TMenuItem::Click()
{
    // Flips the item's own flag rather than reading the action, so a click from code and one from
    // Qt, which has already toggled the action, end in the same state.
    if (autoCheck_)
        setChecked(!checked_);
    else
        update_checkable();  // Qt toggled the action on its own
    if (OnClick && enabled())
        dispatch_event([this] { OnClick(this); });
}

// ------------------------------------------------------------- TRootMenuItem

TRootMenuItem::TRootMenuItem(QObject* owner, QWidget* shortcutOwner)
    : TMenuItem(owner)
    , shortcutOwner_(shortcutOwner)
{
}

// --------------------------------------------------------------------- TMenu

TMenu::TMenu(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
    , root_(new TRootMenuItem(this, owner))
{
}

void TPopupMenu::Popup(int x, int y)
{
    ++popupCount_;
    if (OnPopup)
        dispatch_event([this] { OnPopup(this); });
    // Read after OnPopup, so items the handler adds to an empty menu still show; a menu that never
    // had an item has no Qt menu and shows nothing.
    if (Items()->menu())
        Items()->menu()->popup(QPoint(x, y));
}
