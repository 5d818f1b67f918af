/*
 * Puts a classic control interface over Qt widgets: most controls here own one inner widget,
 * forward properties to it and turn its signals into events such as OnClick and OnChange, while
 * labels paint themselves. Memo, combo box and list box hold their texts in a line list whose
 * OnChange callback tells the control to copy the lines into the widget. That copy compares with
 * what is already there, or is put off until the widget is needed, because filling Qt widgets is
 * slow. Code that changes a widget for the program blocks its signals or raises a flag where the
 * change must not look like the user's. A sorted line list moves single lines into place by binary
 * search and relies on the other lines being in order already.
 */
#include "StdCtrls.h"

#include "Forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTimer>
#include <QLabel>

#include <algorithm>

namespace {

// The order of sorted lists: without regard to case. Where the texts first
// differ in two characters that have no case (digits, signs, separators),
// those decide as they are; the comparison without regard to case would
// come to the same.
bool sorts_before(const QString& a, const QString& b)
{
    // Skips the part both texts share exactly, then lets the first difference decide. "a10" and
    // "a9" differ at '1' and '9', both without case, so "a10" sorts first.
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    qsizetype i = 0;
    while (i < n && pa[i] == pb[i])
        ++i;
    // One text is the start of the other: "ab" sorts before "abc". Equal texts give false both
    // ways, which a strict ordering needs.
    if (i == n)
        return a.size() < b.size();
    const char16_t ca = pa[i].unicode();
    const char16_t cb = pb[i].unicode();
    // Setting bit 0x20 maps 'A'..'Z' onto 'a'..'z', so one range test covers both cases.
    // Characters from 0x80 up count as having case and go to the full comparison.
    const auto caseless = [](char16_t c) { return c < 0x80 && !((c | 0x20) >= u'a' && (c | 0x20) <= u'z'); };
    if (caseless(ca) && caseless(cb))
        return ca < cb;
    // "Abc" and "abc" come out equal here, so neither sorts before the other and their present
    // order stands.
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

Qt::Alignment horizontal(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Base (field) and text colours of an input widget from the control's colours.
void apply_input_colors(QWidget* w, TColor color, TColor textColor)
{
    // setColor without a colour group sets the active, inactive and disabled states alike, so a
    // disabled field keeps these colours too.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, to_qcolor(color));
    p.setColor(QPalette::Text, to_qcolor(textColor));
    w->setPalette(p);
}

void apply_text_color(QWidget* w, TColor textColor)
{
    // Both text roles are set, so the colour holds whichever of the two the style uses for this
    // widget.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, to_qcolor(textColor));
    p.setColor(QPalette::ButtonText, to_qcolor(textColor));
    w->setPalette(p);
}

// Line list of a text widget: a final line break opens no empty line.
QStringList split_widget_text(const QString& text)
{
    // Splitting an empty text would give one empty line, but an empty widget has no lines.
    if (text.isEmpty())
        return {};
    // "a\nb\n" splits into "a", "b" and "", and the last is dropped, leaving two lines. "a\n\n"
    // keeps one empty line after "a".
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Makes the widget's items equal to lines, touching only what differs at the end.
template <class Widget>
void sync_items(Widget* w, const QStringList& lines)
{
    // Keeps the common start and rebuilds the rest. Items a, b, c against lines a, x, c share one
    // item: c and b are removed, then x and c are added. Appending one line to a long list
    // therefore adds just one item.
    const int n = w->count();
    int same = 0;
    while (same < n && same < lines.size() && w->itemText(same) == lines[same])
        ++same;
    // Removes from the end so that the indexes still to be visited stay valid.
    for (int i = n - 1; i >= same; --i)
        w->removeItem(i);
    for (int i = same; i < lines.size(); ++i)
        w->addItem(lines[i]);
}

// Adapts QListWidget to the interface of sync_items.
struct ListAdapter {
    QListWidget* list;
    int count() const { return list->count(); }
    QString itemText(int i) const { return list->item(i)->text(); }
    // takeItem hands the item over to the caller, so it must be deleted here.
    void removeItem(int i) { delete list->takeItem(i); }
    void addItem(const QString& s) { list->addItem(s); }
};

}  // namespace

// --------------------------------------------------------- TNotifyingStrings

void TNotifyingStrings::sort_lines()
{
    sort_lines_by(sorts_before);
}

void TNotifyingStrings::setKeepSorted(bool v)
{
    // Switching sorting off leaves the lines in their present order and tells nobody; switching it
    // on sorts at once and notifies the owner.
    keepSorted_ = v;
    if (v)
        changed();
}

void TNotifyingStrings::changed()
{
    // Sorting comes before the callback, so the owner copies the lines in their final order.
    if (keepSorted_)
        sort_lines();
    if (OnChange)
        OnChange();
}

inline bool TNotifyingStrings::line_before(int a, int b) const
{
    return lines_before(a, b, sorts_before);
}

// Moves line i to its sorted place among the first count lines and returns its new index. With a,
// c, d, b and i = 3, b sorts before c but not before a, so it moves to index 1.
int TNotifyingStrings::move_into_place(int i, int count)
{
    // The other lines are in order (every change sorts); a moved line goes
    // after its equals, as a stable sort would put it.
    const bool afterPrevious = i == 0 || !line_before(i, i - 1);
    // Together with the test before it, this spares the search when both neighbours already fit.
    const bool beforeNext = i + 1 == count || !line_before(i + 1, i);
    if (afterPrevious && beforeNext)
        return i;
    // The first of the other lines that line i sorts before.
    const auto other = [i](int k) { return k < i ? k : k + 1; };
    // lo and hi count positions in the list without line i, which other() maps back to real
    // indexes. hi starts at count - 1, the number of other lines, meaning "after them all". The
    // result is also the index line i has once it is taken out and put back.
    int lo = 0, hi = count - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        // A strict "before" sends equal lines to the left part, so the search ends behind the last
        // equal one.
        if (line_before(i, other(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    move_line(i, lo);
    return lo;
}

// The new line stands last when this is called. The returned index is where it ended up, which in
// a sorted list need not be the end.
int TNotifyingStrings::appended()
{
    if (!keepSorted_)
        return TStrings::appended();
    const int index = move_into_place(Count() - 1, Count());
    if (OnChange)
        OnChange();
    return index;
}

void TNotifyingStrings::appended_lines(int first)
{
    if (!keepSorted_)
        return TStrings::appended_lines(first);
    // As if each had been added alone: the lines after it are not there yet.
    // One that sorts after the line before it stays where it is. A line
    // whose key placed it after the line before it when it was added is
    // passed over, unless that line has moved away since: then the line
    // before it is another one.
    const std::vector<int>& unordered = out_of_key_order();
    // next walks once through the listed indexes and relies on their rising order. moved says that
    // the line just handled left its place, so the following line has a new neighbour and must be
    // compared whether listed or not.
    std::size_t next = 0;
    bool moved = false;
    for (int i = first - 1;;) {
        if (moved) {
            ++i;
        } else {
            while (next < unordered.size() && unordered[next] <= i)
                ++next;
            if (next == unordered.size())
                break;
            // Jumps straight to the next listed line. Take a, c, e with b, d appended and just
            // index 3 listed: b moves to index 1, giving a, b, c, e, d. Because of that move index
            // 4 is compared as well, and d goes before e.
            i = unordered[next];
        }
        // Reached when the last line was itself moved and no line follows it.
        if (i >= Count())
            break;
        moved = line_before(i, i - 1);
        if (moved)
            move_into_place(i, i + 1);
    }
    if (OnChange)
        OnChange();
}

void TNotifyingStrings::replaced(int i)
{
    if (!keepSorted_)
        return TStrings::replaced(i);
    // A changed line can be wrong towards either neighbour, and the bounds tests cover the first
    // and last line. In a, m, z, changing m to zz leaves it after a but puts z before it, so it
    // moves to the end.
    if ((i > 0 && line_before(i, i - 1)) || (i + 1 < Count() && line_before(i + 1, i)))
        move_into_place(i, Count());
    if (OnChange)
        OnChange();
}

// A sorted list leaves such a line where it is, as replaced() would find.
void TNotifyingStrings::replaced_in_place(int i)
{
    // An unsorted list treats this as an ordinary replacement.
    if (!keepSorted_)
        return replaced(i);
    if (OnChange)
        OnChange();
}

// Lines that kept their places: nothing to sort, only the owner to tell.
void TNotifyingStrings::replaced_lines_in_place()
{
    if (OnChange)
        OnChange();
}

// -------------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent)
    : TControl(parent)
{
    // With the parent's colour in use, paintEvent fills no background and the parent shows
    // through.
    setParentColor(true);
    resize(65, 13);
}

void TLabel::setCaption(const QString& text)
{
    // The same text keeps the size it has; a wrapping label is measured
    // again, as its width may have changed since.
    if (!wordWrap_ && text == caption())
        return;
    // The caption must be stored first, because adjust_size() measures caption().
    TControl::setCaption(text);
    adjust_size();
}

void TLabel::setAlignment(TAlignment a) { alignment_ = a; update(); }
void TLabel::setAutoSize(bool v) { autoSize_ = v; adjust_size(); }
// adjust_size() returns without repainting when autoSize_ is off, yet the text still breaks
// differently, hence the extra update().
void TLabel::setWordWrap(bool v) { wordWrap_ = v; adjust_size(); update(); }
void TLabel::setTransparent(bool v) { transparent_ = v; update(); }
void TLabel::setLayout(TTextLayout l) { layout_ = l; update(); }

void TLabel::fontChanged()
{
    TControl::fontChanged();
    adjust_size();
}

// Used for both measuring and painting, so the label is sized for the layout it is drawn with.
// With TextShowMnemonic a "&" underlines the next letter instead of being printed, and takes no
// width.
int TLabel::text_flags() const
{
    int flags = int(horizontal(alignment_)) | Qt::TextShowMnemonic;
    flags |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TLabel::adjust_size()
{
    if (!autoSize_)
        return;
    const QFontMetrics fm(Font().qfont());
    // A wrapping label keeps its width and changes its height; 100000 stands for "no limit" in the
    // measuring rectangle. An empty caption still leaves it one line high.
    if (wordWrap_) {
        const QRect r = fm.boundingRect(QRect(0, 0, qMax(1, width()), 100000), text_flags(), caption());
        resize(width(), qMax(fm.height(), r.height()));
    } else {
        // Without wrapping the width follows the text, and an empty caption leaves a width of 1
        // rather than 0.
        const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), text_flags(), caption());
        resize(qMax(1, r.width()), fm.height());
    }
    update();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_ && !parentColor())
        p.fillRect(rect(), to_qcolor(color()));
    p.setFont(Font().qfont());
    // A disabled label is greyed here because it paints its own text and no inner widget does it.
    p.setPen(to_qcolor(isEnabled() ? Font().color() : clGrayText));
    p.drawText(rect(), text_flags(), caption());
}

// --------------------------------------------------------------- TStaticText

TStaticText::TStaticText(QWidget* parent)
    : TLabel(parent)
{
}

void TStaticText::setBorderStyle(TStaticBorderStyle s)
{
    borderStyle_ = s;
    update();
}

void TStaticText::paintEvent(QPaintEvent* e)
{
    // The label paints first, as its background would otherwise cover the frame.
    TLabel::paintEvent(e);
    if (borderStyle_ == sbsNone)
        return;
    QPainter p(this);
    p.setPen(to_qcolor(borderStyle_ == sbsSunken ? clBtnShadow : clBlack));
    // A one-pixel outline reaches one pixel past the rectangle's width and height. For a 65 by 13
    // control the rectangle becomes 64 by 12, so the line runs through pixels 0 to 64 and 0 to 12.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --------------------------------------------------------------------- TEdit

namespace {
// MaxLength and NumbersOnly limit what the user types, never what the
// program writes: a validator is consulted for typing and pasting only,
// while QLineEdit's own length limit would also cut setText.
class EditInputRule : public QValidator {
public:
    explicit EditInputRule(QObject* parent) : QValidator(parent) {}
    State validate(QString& text, int&) const override
    {
        // An empty text passes, so the field can be cleared. isDigit() accepts decimal digits of
        // other scripts as well, not just 0 to 9. This rule is tested first: a text that breaks
        // both rules is reported as DigitsOnly.
        if (digitsOnly && std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isDigit(); })) {
            refusedBy = TEdit::RefusedBy::DigitsOnly;
            return Invalid;
        }
        // A maxLength of 0 means no limit.
        if (maxLength > 0 && text.size() > maxLength) {
            refusedBy = TEdit::RefusedBy::Length;
            return Invalid;
        }
        return Acceptable;
    }
    // The fields are public because TEdit's setters write them straight into the installed rule.
    int maxLength = 0;
    bool digitsOnly = false;
    // The rule that refused the last text it was asked about.
    mutable TEdit::RefusedBy refusedBy = TEdit::RefusedBy::DigitsOnly;
};

// Returns the edit's rule, installing it the first time a limit is set; an edit without limits has
// no validator. The edit is the rule's parent and frees it. validator() returns a const pointer,
// hence the cast.
EditInputRule* input_rule(QLineEdit* edit)
{
    auto* rule = dynamic_cast<EditInputRule*>(const_cast<QValidator*>(edit->validator()));
    if (!rule) {
        rule = new EditInputRule(edit);
        edit->setValidator(rule);
    }
    return rule;
}
}

TEdit::TEdit(QWidget* parent)
    : TControl(parent)
    , edit_(new QLineEdit(this))
{
    setInner(edit_);
    setColor(clWindow);
    resize(121, 21);
    // textChanged also reports texts set by the program, so setText() fires OnChange when the text
    // really changes.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { fire(OnChange); });
    // validate() has just noted which rule refused the text, and the rejection signal follows it,
    // so refusedBy belongs to this input.
    QObject::connect(edit_, &QLineEdit::inputRejected, edit_, [this] {
        if (const auto* rule = dynamic_cast<const EditInputRule*>(edit_->validator()))
            inputRuleRefused(rule->refusedBy, maxLength_);
    });
}

QString TEdit::text() const { return edit_->text(); }
void TEdit::setText(const QString& text) { edit_->setText(text); }

void TEdit::setMaxLength(int n)
{
    // Negative lengths become 0, which the rule takes as no limit.
    maxLength_ = qMax(0, n);
    input_rule(edit_)->maxLength = maxLength_;
}

void TEdit::setNumbersOnly(bool v)
{
    numbersOnly_ = v;
    input_rule(edit_)->digitsOnly = v;
}


bool TEdit::readOnly() const { return edit_->isReadOnly(); }
void TEdit::setReadOnly(bool v) { edit_->setReadOnly(v); }

void TEdit::setAlignment(TAlignment a)
{
    alignment_ = a;
    edit_->setAlignment(horizontal(a) | Qt::AlignVCenter);
}

void TEdit::SelectAll() { edit_->selectAll(); }

int TEdit::selStart() const
{
    // selectionStart() is -1 without a selection, so the cursor position stands in for it.
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void TEdit::setSelStart(int pos)
{
    // Moving the cursor drops the selection, so callers set the start before the length.
    edit_->setCursorPosition(qBound(0, pos, int(edit_->text().size())));
}

int TEdit::selLength() const { return int(edit_->selectedText().size()); }

void TEdit::setSelLength(int n)
{
    // The start is read before the selection changes. Afterwards selStart() gives the same start,
    // so the length can be set again without moving it.
    const int start = selStart();
    edit_->setSelection(start, qMax(0, n));
}

QString TEdit::selText() const { return edit_->selectedText(); }

void TEdit::colorChanged() { apply_input_colors(edit_, color(), Font().color()); }

void TEdit::fontChanged()
{
    TControl::fontChanged();
    // The text colour belongs to the font but lives in the inner widget's palette, so a font
    // change has to apply the colours again.
    colorChanged();
}

// --------------------------------------------------------------------- TMemo

TMemo::TMemo(QWidget* parent)
    : TControl(parent)
{
    // No editor exists yet: these settings are kept in the memo and handed over when
    // plainTextEdit() makes the editor.
    setColor(clWindow);
    resize(185, 89);
    setScrollBars(ssNone);
    lines_.OnChange = [this] { lines_changed(); };
}

// Makes the editor on first use and then gives it what was set before: colours, wrapping, scroll
// bars, read-only state, tab stop and text. A new setting that can change before the editor exists
// must be applied here as well as in its setter.
QPlainTextEdit* TMemo::plainTextEdit() const
{
    if (edit_)
        return edit_;
    auto* self = const_cast<TMemo*>(this);
    // A widget made now would join the window's tab order at its end: the
    // editor is put where the memo stands, after the field that came before
    // it (or, first in its window, before all that came after it).
    QWidget* window = self->window();
    const auto takes_focus = [self, window](QWidget* w) {
        // The memo and the window are left out because they are where the walks through the focus
        // chain stop.
        return w != self && w != window && w->focusPolicy() != Qt::NoFocus;
    };
    // The focus chain is a ring, so this loop ends at a field that takes focus or on reaching the
    // memo or the window. In the latter case no field comes before the memo.
    QWidget* preceding = self->previousInFocusChain();
    while (preceding != self && preceding != window && !takes_focus(preceding))
        preceding = preceding->previousInFocusChain();
    // Collected before the editor is made, so the editor itself cannot be in the list.
    std::vector<QWidget*> following;
    if (!takes_focus(preceding))
        for (QWidget* w = self->nextInFocusChain(); w != self && w != window; w = w->nextInFocusChain())
            if (takes_focus(w))
                following.push_back(w);
    edit_ = new QPlainTextEdit(self);
    self->setInner(edit_);
    if (takes_focus(preceding)) {
        QWidget::setTabOrder(preceding, edit_);
    } else {
        // With no field to go after, the order is chained anew from the editor on. For following
        // fields A and B the calls are editor to A, then A to B.
        QWidget* last = edit_;
        for (QWidget* w : following) {
            QWidget::setTabOrder(last, w);
            last = w;
        }
    }
    apply_input_colors(edit_, color(), self->Font().color());
    edit_->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    apply_scroll_bars();
    if (readOnly_)
        edit_->setReadOnly(true);
    // tabStop_ is empty until the program sets it, and the editor then keeps its own focus policy.
    // A false value takes the memo out of the tab order but still lets a click focus it.
    if (tabStop_)
        edit_->setFocusPolicy(*tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
    if (!shown_.isEmpty()) {
        self->syncing_ = true;
        edit_->setPlainText(shown_);
        self->syncing_ = false;
    }
    // Connected after the text is filled in, so the first filling is not mistaken for the user's
    // typing.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [self] { self->widget_changed(); });
    return edit_;
}

void TMemo::showEvent(QShowEvent* e)
{
    // The editor is made before the base class handles the event, so a memo is complete when it
    // first appears.
    plainTextEdit();
    TControl::showEvent(e);
}

namespace {
// The memos whose lines changed within an update and wait to be shown.
std::vector<TMemo*>& memos_to_show()
{
    // One list shared by the memos, holding plain pointers it does not own. A memo enters it once,
    // guarded by pending_, and leaves it when shown or destroyed.
    static std::vector<TMemo*> memos;
    return memos;
}
}  // namespace

TMemo::~TMemo()
{
    // A memo destroyed in the middle of an update must leave the list, or
    // show_lines_of_updating_memos() would call a freed object.
    std::erase(memos_to_show(), this);
}

void TMemo::lines_changed()
{
    // Within an update the widget waits, and a hundred changes cost one layout. OnChange below
    // still fires for each change.
    if (updating_ > 0) {
        if (!pending_) {
            pending_ = true;
            memos_to_show().push_back(this);
        }
    } else {
        show_lines();
    }
    fire(OnChange);
}

void TMemo::show_lines()
{
    // shown_ is recorded even without an editor, because plainTextEdit() fills a new editor from
    // it.
    shown_ = lines_.list().join(QLatin1Char('\n'));
    if (!edit_)
        return;
    // setPlainText emits textChanged; the flag makes widget_changed() ignore it, so the program's
    // text is not read back as an edit.
    syncing_ = true;
    edit_->setPlainText(shown_);
    syncing_ = false;
}

void TMemo::show_pending_lines()
{
    if (!pending_)
        return;
    pending_ = false;
    std::erase(memos_to_show(), this);
    // Laying the text out again costs far more than comparing it.
    if (lines_.list().join(QLatin1Char('\n')) != shown_)
        show_lines();
}

void TMemo::EndUpdate()
{
    // Nested updates show their text when the outermost one ends. The test for > 0 keeps a surplus
    // EndUpdate from making the counter negative.
    if (updating_ > 0 && --updating_ == 0)
        show_pending_lines();
}

void TMemo::show_lines_of_updating_memos()
{
    // Works on a copy, because show_pending_lines() erases entries from the shared list during the
    // loop. The updates themselves stay open, and later changes register the memo again.
    const std::vector<TMemo*> memos = memos_to_show();
    for (TMemo* m : memos)
        m->show_pending_lines();
}

void TMemo::widget_changed()
{
    if (syncing_)
        return;
    // The way back, from the widget to the lines. shown_ keeps the text as typed, while the line
    // list drops a final line break: "a\n" is one line.
    shown_ = edit_->toPlainText();
    lines_.assign_quietly(split_widget_text(shown_));
    fire(OnChange);
}

bool TMemo::readOnly() const { return readOnly_; }

void TMemo::setReadOnly(bool v)
{
    readOnly_ = v;
    if (edit_)
        edit_->setReadOnly(v);
}

void TMemo::setWordWrap(bool v)
{
    wordWrap_ = v;
    if (edit_)
        edit_->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::setScrollBars(TScrollStyle s)
{
    scrollBars_ = s;
    apply_scroll_bars();
}

void TMemo::apply_scroll_bars() const
{
    if (!edit_)
        return;
    const bool h = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    const bool v = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    // The bars are either permanently there or permanently absent; Qt's default of showing them
    // when needed is not used.
    edit_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool TMemo::tabStop() const { return plainTextEdit()->focusPolicy() != Qt::NoFocus; }

void TMemo::setTabStop(bool v)
{
    tabStop_ = v;
    if (edit_)
        edit_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMemo::colorChanged()
{
    if (edit_)
        apply_input_colors(edit_, color(), Font().color());
}

// ----------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(QWidget* parent)
    : TControl(parent)
    , box_(new QCheckBox(this))
{
    setInner(box_);
    setParentColor(true);
    resize(97, 17);
    // stateChanged reports changes made by the program too, so setChecked() and setState() fire
    // OnClick when they change the state.
    QObject::connect(box_, &QCheckBox::stateChanged, box_, [this] { fire(OnClick); });
}

void TCheckBox::setCaption(const QString& text)
{
    TControl::setCaption(text);
    box_->setText(text);
}

bool TCheckBox::checked() const { return box_->checkState() == Qt::Checked; }
void TCheckBox::setChecked(bool v) { box_->setCheckState(v ? Qt::Checked : Qt::Unchecked); }

TCheckBoxState TCheckBox::state() const
{
    switch (box_->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::setState(TCheckBoxState s)
{
    box_->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool TCheckBox::allowGrayed() const { return box_->isTristate(); }
void TCheckBox::setAllowGrayed(bool v) { box_->setTristate(v); }

void TCheckBox::Click()
{
    // The order is unchecked, checked, grayed, unchecked. OnClick is not fired here because the
    // state change brings it through stateChanged.
    if (allowGrayed())
        setState(state() == cbUnchecked ? cbChecked : state() == cbChecked ? cbGrayed : cbUnchecked);
    else
        setChecked(!checked());
}

void TCheckBox::colorChanged() { apply_text_color(box_, Font().color()); }

// -------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(QWidget* parent)
    : TControl(parent)
    , button_(new QRadioButton(this))
{
    setInner(button_);
    setParentColor(true);
    resize(113, 17);
    // Siblings exclude each other here, not inside Qt: each button sits
    // alone in its own control.
    button_->setAutoExclusive(false);
    QObject::connect(button_, &QRadioButton::clicked, button_, [this] {
        // With auto-exclusion off, Qt toggles the button before this signal, so a click on the
        // checked button has just unchecked it. That is put back without firing OnClick.
        if (!button_->isChecked()) {  // a click on the checked button changes nothing
            button_->setChecked(true);
            return;
        }
        // Undoes Qt's own check first: setChecked() returns early when the state already matches,
        // and would then neither clear the siblings nor fire OnClick.
        button_->setChecked(false);
        setChecked(true);
    });
}

void TRadioButton::setCaption(const QString& text)
{
    TControl::setCaption(text);
    button_->setText(text);
}

bool TRadioButton::checked() const { return button_->isChecked(); }

void TRadioButton::setChecked(bool v)
{
    if (button_->isChecked() == v)
        return;
    button_->setChecked(v);
    // Unchecking by the program leaves the siblings alone and fires no event.
    if (!v)
        return;
    if (parentWidget()) {
        // The group is the set of radio buttons that are direct children of the same parent. They
        // are cleared through their inner buttons, so they fire no events, and OnClick comes last,
        // when one button is checked.
        for (QObject* o : parentWidget()->children()) {
            auto* other = dynamic_cast<TRadioButton*>(o);
            if (other && other != this)
                other->button_->setChecked(false);
        }
    }
    fire(OnClick);
}

// ----------------------------------------------------------------- TComboBox

namespace {
// The closed box: an owner-drawn box shows its current item as the owner
// draws it, inside the box's text field.
class ComboWidget : public QComboBox {
public:
    ComboWidget(TComboBox* owner) : QComboBox(owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!owner_->owner_drawn()) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Without text and icon the style draws just the frame, arrow and empty field, which
        // leaves the field to the owner.
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        if (currentIndex() < 0)
            return;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState state = odComboBoxEdit;
        if (hasFocus())
            state |= odFocused;
        if (!isEnabled())
            state |= odDisabled;
        owner_->draw_item(&painter, currentIndex(), field, state);
    }

private:
    TComboBox* owner_;
};

// The opened list of an owner-drawn box: each item drawn by its owner, one
// item height tall.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(TComboBox* owner) : QStyledItemDelegate(owner), owner_(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The delegate stays installed once set, so it asks again at each call and falls back to
        // Qt's drawing when the style or the handler no longer calls for owner drawing.
        if (!owner_->owner_drawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected)
            state |= odSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= odFocused;
        if (!(option.state & QStyle::State_Enabled))
            state |= odDisabled;
        owner_->draw_item(painter, index.row(), option.rect, state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width still comes from Qt; only the height is the owner's.
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (owner_->owner_drawn())
            s.setHeight(owner_->itemHeight());
        return s;
    }

private:
    TComboBox* owner_;
};
}  // namespace

TComboBox::TComboBox(QWidget* parent)
    : TControl(parent)
    , combo_(new ComboWidget(this))
    , canvas_(std::make_unique<TCanvas>())
{
    setInner(combo_);
    // Editable through a line edit of its own: the same box as
    // setEditable(true) gives, without making its drop-down list before it
    // is first opened (a window has many boxes that are never opened).
    auto* edit = new QLineEdit(combo_);
    edit->setPalette(combo_->palette());
    combo_->setLineEdit(edit);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    resize(145, 21);
    items_.OnChange = [this] { items_changed(); };
    // activated comes from the user's choice, not from setItemIndex(), and also when the same item
    // is chosen again. OnClick fires before OnChange.
    QObject::connect(combo_, qOverload<int>(&QComboBox::activated), combo_, [this] {
        fire(OnClick);
        fire(OnChange);
    });
    // textEdited reports typing only, so setText() fires no OnChange here, unlike in TEdit.
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this] { fire(OnChange); });
}

void TComboBox::items_changed()
{
    if (sorted_)
        items_.sort_lines();
    // Rebuilding the items can change the edit's text, so it is saved first. It is written back
    // when no item is current; otherwise the box shows the current item's text.
    const QString text = combo_->currentText();
    const QSignalBlocker block(combo_);
    sync_items(combo_, items_.list());
    if (style_ != csDropDownList && combo_->isEditable())
        combo_->setEditText(combo_->currentIndex() >= 0 ? combo_->currentText() : text);
}

int TComboBox::itemIndex() const { return combo_->currentIndex(); }

void TComboBox::setItemIndex(int i)
{
    const QSignalBlocker block(combo_);
    // A box that is not editable has no line edit; QSignalBlocker accepts the null pointer.
    const QSignalBlocker blockEdit(combo_->lineEdit());
    // An index outside the list clears the selection: 5 in a box of three items becomes -1.
    combo_->setCurrentIndex(i >= 0 && i < combo_->count() ? i : -1);
}

QString TComboBox::text() const { return combo_->currentText(); }

void TComboBox::setText(const QString& text)
{
    const QSignalBlocker block(combo_);
    const int i = items_.IndexOf(text);
    if (!combo_->isEditable()) {
        combo_->setCurrentIndex(i);
    } else {
        // A typed text that names an item selects it, as the old box did.
        combo_->setCurrentIndex(i);
        // Must follow setCurrentIndex, which puts the item's own text into the edit; this way the
        // caller's exact text stays.
        combo_->setEditText(text);
    }
}

bool TComboBox::owner_drawn() const
{
    // Without a handler the box is drawn by Qt even in an owner-drawn style, so it does not come
    // out blank.
    return (style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) && OnDrawItem;
}

void TComboBox::setItemHeight(int h)
{
    itemHeight_ = qMax(1, h);
    combo_->update();
}

void TComboBox::apply_owner_draw()
{
    const bool ownerDraw = style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
    const bool installed = dynamic_cast<OwnerDrawDelegate*>(combo_->itemDelegate()) != nullptr;
    // Installed once at most. It is not taken out when the style changes back, since it checks
    // owner_drawn() itself.
    if (ownerDraw && !installed)
        combo_->setItemDelegate(new OwnerDrawDelegate(this));
    combo_->update();
}

// Draws one item for both the closed box and the opened list. The canvas is shared between calls,
// so font, pen and brush are reset here and nothing a handler set for one item carries over to the
// next.
void TComboBox::draw_item(QPainter* painter, int index, const QRect& rect, TOwnerDrawState state)
{
    painter->save();
    painter->setClipRect(rect);
    TCanvas& cv = *canvas_;
    cv.attach_painter(painter);
    cv.Font().Assign(Font());
    cv.Pen().setColor(clBlack);
    cv.Pen().setStyle(psSolid);
    cv.Pen().setWidth(1);
    cv.Brush().setStyle(bsSolid);
    cv.Brush().setColor((state & odSelected) ? clHighlight : clWindow);
    if (state & odSelected)
        cv.Font().setColor(clHighlightText);
    // QRect's right() and bottom() are the last pixels inside, while TRect ends one past them: a
    // rectangle at x = 2 with width 100 has right() 101 and gives 102.
    const TRect r{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    cv.FillRect(r);
    dispatch_event([&] { OnDrawItem(this, index, r, state); });
    // The painter belongs to the caller and ends with its paint, so the canvas must let go of it
    // here.
    cv.attach_painter(nullptr);
    painter->restore();
}

void TComboBox::setStyle(TComboBoxStyle s)
{
    style_ = s;
    apply_owner_draw();
    // Read before setEditable, which can disturb the current item, and set again at the end.
    const int index = combo_->currentIndex();
    const bool editable = s == csDropDown || s == csSimple;
    if (editable == combo_->isEditable())
        return;
    const QSignalBlocker block(combo_);
    combo_->setEditable(editable);
    if (editable) {
        combo_->setInsertPolicy(QComboBox::NoInsert);
        // Turning editing on gives the box a new line edit, and the connection made in the
        // constructor went with the old one.
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this] { fire(OnChange); });
    }
    combo_->setCurrentIndex(index);
}

int TComboBox::dropDownCount() const { return combo_->maxVisibleItems(); }
void TComboBox::setDropDownCount(int n) { combo_->setMaxVisibleItems(qMax(1, n)); }

void TComboBox::setSorted(bool v)
{
    sorted_ = v;
    // Sorting and refilling happen in items_changed(); switching sorting off leaves the order as
    // it is.
    if (v)
        items_changed();
}

void TComboBox::Clear()
{
    // Emptying the list alone would leave a typed text standing, because items_changed() writes it
    // back when no item is current. Index and text are therefore cleared after it.
    items_.Clear();
    const QSignalBlocker block(combo_);
    combo_->setCurrentIndex(-1);
    if (combo_->isEditable())
        combo_->setEditText(QString());
}

// ------------------------------------------------------------------ TListBox

TListBox::TListBox(QWidget* parent)
    : TControl(parent)
    , list_(new QListWidget(this))
{
    setInner(list_);
    setColor(clWindow);
    resize(121, 97);
    items_.OnChange = [this] { items_changed(); };
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this] { fire(OnClick); });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this] { fire(OnDblClick); });
}

void TListBox::items_changed()
{
    // Marks the widget as out of date and posts at most one refresh, so adding a thousand lines in
    // a row leads to one fill. Methods that read or change items must call sync_if_stale() first.
    stale_ = true;
    if (syncPosted_)
        return;
    syncPosted_ = true;
    // list_ is the timer's context object, so the call is dropped if the list is destroyed before
    // the event loop gets to it.
    QTimer::singleShot(0, list_, [this] {
        syncPosted_ = false;
        // A hidden list is filled when it is shown or read: many lists are
        // never seen, and filling a Qt list costs far more than the lines.
        if (list_->isVisible())
            sync_if_stale();
    });
}

void TListBox::sync_if_stale() const
{
    if (!stale_)
        return;
    // Cleared before the fill, so a read that happens during it does not start a second one.
    stale_ = false;
    sync_widget();
}

void TListBox::sync_widget() const
{
    // Refilling can shift the current row; with the signals blocked this does not look like the
    // user's doing.
    const QSignalBlocker block(list_);
    ListAdapter adapter{list_};
    sync_items(&adapter, items_.list());
}

QListWidget* TListBox::listWidget() const
{
    sync_if_stale();
    return list_;
}

bool TListBox::eventFilter(QObject* watched, QEvent* e)
{
    // A paint or show before the event loop turned (a grab, a modal start)
    // shows the current lines.
    if (watched == list_ && (e->type() == QEvent::Paint || e->type() == QEvent::Show))
        sync_if_stale();
    return TControl::eventFilter(watched, e);
}

int TListBox::itemIndex() const
{
    // Until the widget has caught up, its row would refer to the old lines.
    sync_if_stale();
    return list_->currentRow();
}

void TListBox::setItemIndex(int i)
{
    sync_if_stale();
    const QSignalBlocker block(list_);
    // Tested after the sync, so lines added just before count. Qt keeps the current row and the
    // selection apart, hence both are cleared.
    if (i < 0 || i >= list_->count()) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    // ClearAndSelect drops other selected rows, which matters in a multi-select list.
    list_->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}

void TListBox::setMultiSelect(bool v)
{
    multiSelect_ = v;
    list_->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::selected(int i) const
{
    sync_if_stale();
    const QListWidgetItem* item = list_->item(i);
    // item() gives null for an index outside the list, which reads as not selected.
    return item && item->isSelected();
}

void TListBox::setSelected(int i, bool v)
{
    sync_if_stale();
    if (QListWidgetItem* item = list_->item(i)) {
        const QSignalBlocker block(list_);
        item->setSelected(v);
    }
}

int TListBox::selCount() const
{
    sync_if_stale();
    return int(list_->selectedItems().size());
}

void TListBox::colorChanged() { apply_input_colors(list_, color(), Font().color()); }

// ------------------------------------------------------------- TCheckListBox

TCheckListBox::TCheckListBox(QWidget* parent)
    : TListBox(parent)
{
    QObject::connect(list_, &QListWidget::itemChanged, list_, [this] {
        // itemChanged covers more than the user's ticks: flags, colours and check states set by
        // the program raise it too. settingChecks_ marks those, so OnClickCheck is left for the
        // user.
        if (!settingChecks_)
            fire(OnClickCheck);
    });
}

void TCheckListBox::sync_widget() const
{
    // The base's signal block ends when its call returns, so item changes made after it would
    // reach the itemChanged handler. The flag must stay up until the loop is done.
    settingChecks_ = true;
    TListBox::sync_widget();
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        if (!(item->flags() & Qt::ItemIsUserCheckable)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    settingChecks_ = false;
}

bool TCheckListBox::checked(int i) const
{
    sync_if_stale();
    const QListWidgetItem* item = list_->item(i);
    return item && item->checkState() == Qt::Checked;
}

void TCheckListBox::setChecked(int i, bool v)
{
    sync_if_stale();
    if (QListWidgetItem* item = list_->item(i)) {
        settingChecks_ = true;
        item->setCheckState(v ? Qt::Checked : Qt::Unchecked);
        settingChecks_ = false;
    }
}

bool TCheckListBox::itemEnabled(int i) const
{
    sync_if_stale();
    const QListWidgetItem* item = list_->item(i);
    return item && (item->flags() & Qt::ItemIsEnabled);
}

void TCheckListBox::setItemEnabled(int i, bool v)
{
    sync_if_stale();
    if (QListWidgetItem* item = list_->item(i)) {
        // Both setFlags and setForeground below raise itemChanged, so the flag spans the two.
        settingChecks_ = true;
        item->setFlags(v ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
        // The control's text colour is set for every state of its palette,
        // which would print a locked item like any other: it is greyed here.
        item->setForeground(v ? QBrush() : QBrush(QApplication::palette().color(QPalette::Disabled, QPalette::Text)));
        settingChecks_ = false;
    }
}

// ------------------------------------------------------------------- TButton

TButton::TButton(QWidget* parent)
    : TControl(parent)
    , button_(new QPushButton(this))
{
    setInner(button_);
    // Otherwise Qt could make a button in a dialog the default one just because it has the focus;
    // here setDefault() decides.
    button_->setAutoDefault(false);
    resize(75, 25);
    // The user's click takes the same path as a call of Click(), so the modal result is set in
    // both cases.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Click(); });
}

void TButton::setCaption(const QString& text)
{
    TControl::setCaption(text);
    button_->setText(text);
}

// A property that was never set reads as false.
bool TButton::isDefault() const { return property("pontix_default").toBool(); }

void TButton::setDefault(bool v)
{
    setProperty("pontix_default", v);
    button_->setDefault(v);
}

bool TButton::isCancel() const { return property("pontix_cancel").toBool(); }
void TButton::setCancel(bool v) { setProperty("pontix_cancel", v); }

void TButton::Click()
{
    // A result of 0 means the button does not touch the form. The result is set before OnClick, so
    // the handler finds it in place and can still set another.
    if (modalResult_ != 0) {
        if (TForm* form = parent_form(this))
            form->setModalResult(modalResult_);
    }
    fire(OnClick);
}

// ----------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(QWidget* parent)
    : TControl(parent)
    , box_(new QGroupBox(this))
{
    setInner(box_);
    setParentColor(true);
    resize(185, 105);
}

void TGroupBox::setCaption(const QString& text)
{
    TControl::setCaption(text);
    box_->setTitle(text);
}

// ---------------------------------------------------------------- TScrollBar

TScrollBar::TScrollBar(QWidget* parent)
    : TControl(parent)
    , bar_(new QScrollBar(Qt::Horizontal))
{
    setInner(bar_);
    bar_->setRange(0, 100);
    bar_->setPageStep(1);
    resize(121, 17);
    // Fires for setPosition() as well as for the user, whenever the value changes.
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] { fire(OnChange); });
    QObject::connect(bar_, &QScrollBar::actionTriggered, bar_, [this](int action) {
        // actionTriggered comes before the value changes, so a handler can still alter the move.
        if (!OnScroll)
            return;
        TScrollCode code = scPosition;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
        case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
        case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
        case QAbstractSlider::SliderToMinimum: code = scTop; break;
        case QAbstractSlider::SliderToMaximum: code = scBottom; break;
        case QAbstractSlider::SliderMove: code = scTrack; break;
        default: break;
        }
        // sliderPosition() already holds the proposed place while value() is still the old one.
        // From 10 with a step of 1, line down offers 11; a handler that sets pos back to 10 keeps
        // the bar where it was, and OnChange does not fire.
        int pos = bar_->sliderPosition();
        dispatch_event([&] { OnScroll(this, code, pos); });
        bar_->setSliderPosition(pos);
    });
}

void TScrollBar::setKind(TScrollBarKind k)
{
    kind_ = k;
    bar_->setOrientation(k == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
}

int TScrollBar::min() const { return bar_->minimum(); }
void TScrollBar::setMin(int v) { bar_->setMinimum(v); }
int TScrollBar::max() const { return bar_->maximum(); }
// Qt pulls the position into the new range: with 0 to 100 and position 80, a maximum of 50 moves
// it to 50 and fires OnChange. A maximum below the minimum takes the minimum down with it.
void TScrollBar::setMax(int v) { bar_->setMaximum(v); }
int TScrollBar::position() const { return bar_->value(); }
void TScrollBar::setPosition(int v) { bar_->setValue(v); }
int TScrollBar::smallChange() const { return bar_->singleStep(); }
void TScrollBar::setSmallChange(int v) { bar_->setSingleStep(v); }
int TScrollBar::largeChange() const { return bar_->pageStep(); }
void TScrollBar::setLargeChange(int v) { bar_->setPageStep(v); }
