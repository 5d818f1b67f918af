/*
 * Carries dataset notifications out to the widgets and typed text back into the fields.
 * TDataSource is itself a link on one dataset: it relays each notification to its clients first
 * and fires its own events afterwards. Text controls listen through a TFieldDataLink, whose
 * callbacks reload the shown text or write it back; typing must first win edit state through that
 * link before it counts as a modification. The navigator listens through a private link to enable
 * its buttons and calls the dataset directly. Links and sources hold plain pointers to each other,
 * so each destructor has to deregister itself.
 */
#include "DBCtrls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

// ---------------------------------------------------------------- TDataSource

TDataSource::~TDataSource()
{
    // Clients take data_set_destroyed from a source to mean that the source itself is going: they
    // drop their pointer to it and go blank. Loss of the dataset alone reaches them as
    // active_changed.
    each_client([](TDataLink* c) { c->data_set_destroyed(); });
    if (dataSet_)
        dataSet_->remove_link(this);
}

void TDataSource::setDataSet(TDataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->remove_link(this);
    // The pointer changes before active_changed, because the clients read DataSet() again while
    // they handle that call.
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->add_link(this);
    active_changed();
}

void TDataSource::add_client(TDataLink* client)
{
    // Null and repeated clients are ignored, so a client gets each notification once.
    if (client && std::find(clients_.begin(), clients_.end(), client) == clients_.end())
        clients_.push_back(client);
}

void TDataSource::remove_client(TDataLink* client)
{
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

// Calls f on a copy of the list, because a callback may add or remove clients. Membership is
// looked up again before each call: with clients A, B, C, if A's callback removes B, then B is
// skipped and C is still called. A client added during the pass waits for the next notification.
template <class F>
void TDataSource::each_client(F f)
{
    if (clients_.empty())
        return;
    const std::vector<TDataLink*> copy = clients_;
    for (TDataLink* c : copy)
        if (std::find(clients_.begin(), clients_.end(), c) != clients_.end())
            f(c);
}

void TDataSource::data_change(TField* field)
{
    if (OnDataChange)
        dispatch_event([&] { OnDataChange(this, field); });
}

void TDataSource::active_changed()
{
    each_client([](TDataLink* c) { c->active_changed(); });
    if (OnStateChange)
        dispatch_event([&] { OnStateChange(this); });
    // A null field tells the handler that the whole record may differ, not one field.
    data_change(nullptr);
}

void TDataSource::data_set_changed()
{
    each_client([](TDataLink* c) { c->data_set_changed(); });
    data_change(nullptr);
}

void TDataSource::data_set_scrolled()
{
    each_client([](TDataLink* c) { c->data_set_scrolled(); });
    data_change(nullptr);
}

void TDataSource::record_changed(TField* field)
{
    each_client([field](TDataLink* c) { c->record_changed(field); });
    data_change(field);
}

void TDataSource::editing_changed()
{
    each_client([](TDataLink* c) { c->editing_changed(); });
    if (OnStateChange)
        dispatch_event([&] { OnStateChange(this); });
}

void TDataSource::update_data()
{
    each_client([](TDataLink* c) { c->update_data(); });
}

void TDataSource::data_set_destroyed()
{
    // Cleared without remove_link, as the dataset is already going away. It must be null before
    // the clients run, so that they find no dataset and show nothing.
    dataSet_ = nullptr;
    each_client([](TDataLink* c) { c->active_changed(); });
}

// ---------------------------------------------------------------- TFieldDataLink

TFieldDataLink::~TFieldDataLink()
{
    if (source_)
        source_->remove_client(this);
}

void TFieldDataLink::setDataSource(TDataSource* source)
{
    if (source == source_)
        return;
    if (source_)
        source_->remove_client(this);
    source_ = source;
    if (source_)
        source_->add_client(this);
    // Reloads even when the new source is null, which empties the control.
    reload(nullptr);
}

TField* TFieldDataLink::Field() const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || FieldName.isEmpty())
        return nullptr;
    return ds->FindField(FieldName);
}

bool TFieldDataLink::Editing() const
{
    TDataSet* ds = DataSet();
    return ds && (ds->State() == dsEdit || ds->State() == dsInsert);
}

// Returns true at once when the dataset is already in edit or insert state. Otherwise the source
// must allow AutoEdit, the dataset must be modifiable and the field must exist. The state is read
// again after ds->Edit() instead of being taken for granted.
bool TFieldDataLink::Edit()
{
    if (Editing())
        return true;
    TDataSet* ds = DataSet();
    if (!ds || !source_->AutoEdit || !ds->CanModify() || !Field())
        return false;
    ds->Edit();
    return Editing();
}

void TFieldDataLink::editing_changed()
{
    if (on_editing_change)
        on_editing_change();
}

void TFieldDataLink::update_data()
{
    if (on_update_data)
        on_update_data();
}

void TFieldDataLink::data_set_destroyed()
{
    // Must precede the reload: Field() then finds no source and returns null, so the control is
    // blanked without touching the dying source.
    source_ = nullptr;
    reload(nullptr);
}

void TFieldDataLink::reload(TField* field)
{
    if (on_data_change)
        on_data_change(field);
}

// ---------------------------------------------------------------- TDBTextControl

TDBTextControl::TDBTextControl(QWidget* parent) : TControl(parent)
{
    // Both callbacks capture this; link_ is a member, so they do not outlive the control.
    link_.on_data_change = [this](TField* changed) { load(changed); };
    link_.on_update_data = [this] { write_back(); };
}

void TDBTextControl::setDataSource(TDataSource* source)
{
    link_.setDataSource(source);
}

void TDBTextControl::setDataField(const QString& name)
{
    link_.FieldName = name;
    load(nullptr);
}

void TDBTextControl::setMaxLength(int length)
{
    // Only stores the limit; the edit and the memo each enforce it in their own way.
    maxLength_ = length;
}

void TDBTextControl::setReadOnly(bool on)
{
    readOnly_ = on;
}

// Shows the field of the current record, unless the change is to another
// field while this control holds typed text.
void TDBTextControl::load(TField* changed)
{
    TField* f = link_.Field();
    // A change to another field leaves this control alone. A null argument means a move or a
    // reload and goes on to replace the text, typed or not.
    if (changed && changed != f)
        return;
    // The bound field changed while unsaved typing is held: the typing stays.
    if (changed && modified_)
        return;
    modified_ = false;
    QString text;
    if (f) {
        try {
            text = f->AsString();
        } catch (const std::exception&) {
            text.clear();
        }
    }
    // Setting the text makes the inner widget signal a change; the flag keeps that from being
    // taken for typing.
    loading_ = true;
    show_text(text);
    loading_ = false;
}

void TDBTextControl::user_typed()
{
    if (loading_)
        return;
    if (readOnly_ || !link_.Edit()) {
        load(nullptr);  // the dataset cannot take the change: show the stored value again
        return;
    }
    modified_ = true;
}

void TDBTextControl::write_back()
{
    // Reached both from the dataset's update_data and when the line edit finishes editing, so a
    // second call with nothing new typed must do nothing.
    if (!modified_)
        return;
    TField* f = link_.Field();
    if (!f || !link_.Editing())
        return;
    // Cleared before the field is set: if the field reports the change back, load() then shows the
    // stored form instead of holding on to the typed one.
    modified_ = false;
    f->setAsString(Text());
}

// ---------------------------------------------------------------- TDBEdit

TDBEdit::TDBEdit(QWidget* parent) : TDBTextControl(parent), edit_(new QLineEdit(this))
{
    setInner(edit_);
    // Qt emits textEdited for the user's edits only, while textChanged also follows setText; so
    // OnChange fires on record moves too, but user_typed() does not run for them.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString&) { user_typed(); });
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString&) { fire(OnChange); });
    QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] { dispatch_event([this] { write_back(); }); });
    // Only the length limit refuses here (no validator): said below the field.
    QObject::connect(edit_, &QLineEdit::inputRejected, edit_, [this] {
        if (MaxLength() > 0)
            inputRuleRefused(RefusedBy::Length, MaxLength());
    });
}

QString TDBEdit::Text() const
{
    return edit_->text();
}

void TDBEdit::show_text(const QString& text)
{
    // An equal text is not set again, since setText would move the cursor to the end.
    if (edit_->text() != text)
        edit_->setText(text);
}

void TDBEdit::setMaxLength(int length)
{
    TDBTextControl::setMaxLength(length);
    // Zero or less means no limit of its own; 32767 is QLineEdit's default maximum.
    edit_->setMaxLength(length > 0 ? length : 32767);
}

void TDBEdit::setReadOnly(bool on)
{
    TDBTextControl::setReadOnly(on);
    edit_->setReadOnly(on);
}

// ---------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(QWidget* parent) : TDBTextControl(parent), edit_(new QPlainTextEdit(this))
{
    setInner(edit_);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { text_changed(); });
}

QString TDBMemo::Text() const
{
    // Lines are stored with CR LF, as the program's memos hand them on.
    return edit_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TDBMemo::show_text(const QString& text)
{
    QString plain = text;
    // The pairs go first. Replacing single CRs first would turn CR LF into two line breaks.
    // "a\r\nb\rc" becomes three lines.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Skipped for equal text, as setPlainText resets the cursor and the undo history.
    if (edit_->toPlainText() != plain)
        edit_->setPlainText(plain);
}

void TDBMemo::setReadOnly(bool on)
{
    TDBTextControl::setReadOnly(on);
    edit_->setReadOnly(on);
}

void TDBMemo::text_changed()
{
    if (!loading_) {
        // The memo widget has no length limit, so excess is cut after the fact: with a limit of 5,
        // a pasted "abcdefg" becomes "abcde".
        if (MaxLength() > 0 && edit_->toPlainText().size() > MaxLength()) {
            const bool wasLoading = loading_;
            // setPlainText below enters this method again; with the flag set, that inner call only
            // fires OnChange. The cursor is then put at the end, because setPlainText leaves it at
            // the start.
            loading_ = true;
            edit_->setPlainText(edit_->toPlainText().left(MaxLength()));
            edit_->moveCursor(QTextCursor::End);
            loading_ = wasLoading;
            inputRuleRefused(RefusedBy::Length, MaxLength());
        }
        user_typed();
    }
    fire(OnChange);
}

// ---------------------------------------------------------------- TDBNavigator

class TDBNavigator::Link : public TDataLink {
public:
    explicit Link(TDBNavigator* owner) : owner_(owner) {}
    void active_changed() override { owner_->update_buttons(); }
    void data_set_changed() override { owner_->update_buttons(); }
    void data_set_scrolled() override { owner_->update_buttons(); }
    void editing_changed() override { owner_->update_buttons(); }
    void data_set_destroyed() override
    {
        // The source is leaving, so the pointer goes before button_enabled() can read it.
        owner_->source_ = nullptr;
        owner_->update_buttons();
    }

private:
    TDBNavigator* owner_;
};

TDBNavigator::TDBNavigator(QWidget* parent) : TControl(parent), link_(new Link(this))
{
    // Indexed by TNavigateBtn, so the order must follow the enum.
    static const char* const glyphs[] = {"|\u25C0", "\u25C0", "\u25B6", "\u25B6|", "+", "\u2212", "\u25B2", "\u2713", "\u2715", "\u21BB"};
    for (int b = nbFirst; b <= nbRefresh; ++b) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(glyphs[b]));
        // A click leaves the focus in the control being edited.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, button,
                         [this, b] { dispatch_event([this, b] { BtnClick(TNavigateBtn(b)); }); });
        buttons_[b] = button;
    }
    // Comes after the loop, because a resize leads to layout_buttons(), which dereferences every
    // entry of buttons_.
    setBounds(0, 0, 240, 25);
    update_buttons();
}

TDBNavigator::~TDBNavigator()
{
    // The source must forget the link before it is deleted.
    if (source_)
        source_->remove_client(link_);
    delete link_;
}

void TDBNavigator::setDataSource(TDataSource* source)
{
    if (source_)
        source_->remove_client(link_);
    source_ = source;
    if (source_)
        source_->add_client(link_);
    update_buttons();
}

void TDBNavigator::setVisibleButtons(TNavButtonSet buttons)
{
    visible_ = buttons;
    layout_buttons();
}

void TDBNavigator::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    layout_buttons();
}

// The visible buttons share the width, as the old navigator laid them out.
void TDBNavigator::layout_buttons()
{
    int count = 0;
    for (int b = nbFirst; b <= nbRefresh; ++b)
        count += (visible_ & nav_button(TNavigateBtn(b))) ? 1 : 0;
    int x = 0, i = 0;
    for (int b = nbFirst; b <= nbRefresh; ++b) {
        QToolButton* button = buttons_[b];
        const bool shown = visible_ & nav_button(TNavigateBtn(b));
        button->setVisible(shown);
        if (!shown)
            continue;
        ++i;
        // Each right edge is computed from the full width, so rounding leaves no gap at the end: 3
        // buttons in 100 pixels end at 33, 66 and 100.
        const int right = count ? width() * i / count : 0;
        button->setGeometry(x, 0, right - x, height());
        x = right;
    }
}

bool TDBNavigator::button_enabled(TNavigateBtn b) const
{
    TDataSet* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return false;
    const bool editing = ds->State() == dsEdit || ds->State() == dsInsert;
    const bool canModify = ds->CanModify();
    switch (b) {
    case nbFirst:
    case nbPrior:
        // While a record is being edited, the move buttons stay enabled even at the ends of the
        // data.
        return !ds->Bof() || editing;
    case nbNext:
    case nbLast:
        return !ds->Eof() || editing;
    case nbInsert:
        return canModify;
    case nbDelete:
        return canModify && !ds->IsEmpty();
    case nbEdit:
        return canModify && !editing;
    case nbPost:
    case nbCancel:
        return editing;
    case nbRefresh:
        return !editing;
    }
    return false;
}

void TDBNavigator::update_buttons()
{
    for (int b = nbFirst; b <= nbRefresh; ++b)
        buttons_[b]->setEnabled(button_enabled(TNavigateBtn(b)));
}

// Does not ask button_enabled(), so a call from code acts even when the button is grey. An
// exception from BeforeAction or from the dataset leaves at once, and OnClick does not run.
void TDBNavigator::BtnClick(TNavigateBtn b)
{
    TDataSet* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds)
        return;
    if (BeforeAction)
        BeforeAction(this, b);
    switch (b) {
    case nbFirst: ds->First(); break;
    case nbPrior: ds->Prior(); break;
    case nbNext: ds->Next(); break;
    case nbLast: ds->Last(); break;
    case nbInsert: ds->Insert(); break;
    case nbDelete: ds->Delete(); break;
    case nbEdit: ds->Edit(); break;
    case nbPost: ds->Post(); break;
    case nbCancel: ds->Cancel(); break;
    case nbRefresh: {
        // Refreshing closes and reopens the dataset, so the position is saved first and restored
        // by record number.
        const int recNo = ds->RecNo();
        ds->Close();
        ds->Open();
        ds->setRecNo(recNo);
        break;
    }
    }
    if (OnClick)
        OnClick(this, b);
    update_buttons();
}
