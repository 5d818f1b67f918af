#pragma once
// Data sources and data-aware controls. A data source stands between one
// dataset and the controls of any number of windows; every control shows
// the dataset's one shared current record and follows its cursor.
#include "Controls.h"
#include "DB.h"

#include <functional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class TDataSource : public TObject, public TDataLink {
public:
    TDataSource() = default;
    ~TDataSource() override;
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    void setDataSet(TDataSet* dataSet);
    TDataSetState State() const { return dataSet_ ? dataSet_->State() : dsInactive; }
    bool AutoEdit = true;   // typing into a control puts the dataset into edit state

    // Field is the field that changed, or nullptr when the record moved or
    // the rows changed.
    std::function<void(TObject* Sender, TField* Field)> OnDataChange;
    TNotifyEvent OnStateChange;

    void add_client(TDataLink* client);
    void remove_client(TDataLink* client);
    bool observed() const override { return !clients_.empty() || OnDataChange || OnStateChange; }

private:
    void active_changed() override;
    void data_set_changed() override;
    void data_set_scrolled() override;
    void record_changed(TField* field) override;
    void editing_changed() override;
    void update_data() override;
    void data_set_destroyed() override;
    template <class F> void each_client(F f);
    void data_change(TField* field);

    TDataSet* dataSet_ = nullptr;
    std::vector<TDataLink*> clients_;
};

// Binds one control to one field of a data source.
class TFieldDataLink : public TDataLink {
public:
    ~TFieldDataLink() override;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    QString FieldName;
    TDataSet* DataSet() const { return source_ ? source_->DataSet() : nullptr; }
    TField* Field() const;       // nullptr while closed or for an unknown name
    bool Editing() const;
    // Puts the dataset into edit state when the source allows; returns
    // whether the control may change the field.
    bool Edit();

    std::function<void(TField* changed)> on_data_change;   // reload the control
    std::function<void()> on_update_data;                  // write the control into the field
    std::function<void()> on_editing_change;

private:
    void active_changed() override { reload(nullptr); }
    void data_set_changed() override { reload(nullptr); }
    void data_set_scrolled() override { reload(nullptr); }
    void record_changed(TField* field) override { reload(field); }
    void editing_changed() override;
    void update_data() override;
    void data_set_destroyed() override;
    void reload(TField* field);

    TDataSource* source_ = nullptr;
};

// Shared behaviour of the edit and the memo: show the field, put the
// dataset into edit state on typing, write back before Post.
class TDBTextControl : public TControl {
public:
    explicit TDBTextControl(QWidget* parent);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void setDataSource(TDataSource* source);
    QString DataField() const { return link_.FieldName; }
    void setDataField(const QString& name);
    TField* Field() const { return link_.Field(); }
    int MaxLength() const { return maxLength_; }
    virtual void setMaxLength(int length);
    bool ReadOnly() const { return readOnly_; }
    virtual void setReadOnly(bool on);

    virtual QString Text() const = 0;
    TNotifyEvent OnChange;   // the text changed, by typing or by a record move

protected:
    virtual void show_text(const QString& text) = 0;
    void user_typed();       // called by the inner widget on a change by the user
    void write_back();
    bool loading_ = false;

private:
    void load(TField* changed);
    TFieldDataLink link_;
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool modified_ = false;
};

class TDBEdit : public TDBTextControl {
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    QString Text() const override;
    void setMaxLength(int length) override;
    void setReadOnly(bool on) override;
    QLineEdit* line_edit() const { return edit_; }

protected:
    void show_text(const QString& text) override;

private:
    QLineEdit* edit_;
};

class TDBMemo : public TDBTextControl {
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    QString Text() const override;
    void setReadOnly(bool on) override;
    QPlainTextEdit* text_edit() const { return edit_; }

protected:
    void show_text(const QString& text) override;

private:
    void text_changed();
    QPlainTextEdit* edit_;
};

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TNavButtonSet = int;   // bits 1 << TNavigateBtn
constexpr TNavButtonSet nav_button(TNavigateBtn b) { return 1 << b; }
constexpr TNavButtonSet nbAllButtons = (1 << (nbRefresh + 1)) - 1;

class TDBNavigator : public TControl {
public:
    explicit TDBNavigator(QWidget* parent = nullptr);
    ~TDBNavigator() override;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    TNavButtonSet VisibleButtons() const { return visible_; }
    void setVisibleButtons(TNavButtonSet buttons);

    // Acts on the dataset as a click on the button does (exceptions pass to
    // the caller; a click by the user shows them in the exception box).
    void BtnClick(TNavigateBtn button);
    bool button_enabled(TNavigateBtn button) const;
    QToolButton* button(TNavigateBtn b) const { return buttons_[b]; }

    // BeforeAction may raise to stop the action.
    std::function<void(TObject* Sender, TNavigateBtn Button)> BeforeAction;
    std::function<void(TObject* Sender, TNavigateBtn Button)> OnClick;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    class Link;
    void update_buttons();
    void layout_buttons();
    TDataSource* source_ = nullptr;
    Link* link_;
    TNavButtonSet visible_ = nbAllButtons;
    QToolButton* buttons_[nbRefresh + 1] = {};
};
