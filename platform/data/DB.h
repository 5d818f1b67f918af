#pragma once
// Datasets: a snapshot of result rows held in memory with one cursor that
// every window using the dataset shares. The current record is shared
// state: a handler that walks the rows leaves the cursor where it stopped.
//
// Field values keep the old conversions: numbers read as text use the
// locale's decimal separator, an empty field reads as 0 or "", and text
// that is not a number raises EConvertError when read as one.
#include "SysUtils.h"
#include "VariantKind.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// Raised by datasets and connections: a missing file, an SQL error, an
// operation in the wrong state, an unknown field name.
// What the system gave as the cause of a failed statement or connection,
// where a user can do something about it; a missing or unreadable database
// file names the file.
enum class DatabaseFailure { Other, DiskFull, ReadOnly, Missing, Unreadable };

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    EDatabaseError(const QString& message, DatabaseFailure cause, const QString& file = QString())
        : Exception(message), cause_(cause), file_(file) {}
    DatabaseFailure cause() const { return cause_; }
    const QString& file() const { return file_; }

private:
    DatabaseFailure cause_ = DatabaseFailure::Other;
    QString file_;
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// The storage of a dataset row's values. A value that is empty or a number
// owns nothing, so dropping it needs no call into the library (which a
// table of many rows would otherwise pay for every field); any other value
// is destroyed as ever.
template <class T> struct RowValueAllocator {
    using value_type = T;
    RowValueAllocator() noexcept = default;
    template <class U> RowValueAllocator(const RowValueAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
    template <class U> void destroy(U* p)
    {
        if constexpr (std::is_same_v<U, QVariant>) {
            switch (variant_type_id(*p)) {
            case QMetaType::UnknownType:
            case QMetaType::Double:
            case QMetaType::LongLong:
                return;
            default:
                break;
            }
        }
        p->~U();
    }
    template <class U> bool operator==(const RowValueAllocator<U>&) const noexcept { return true; }
};
using RowValues = std::vector<QVariant, RowValueAllocator<QVariant>>;

enum TFieldType { ftUnknown, ftString, ftInteger, ftFloat, ftBoolean };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

class TDataSet;

// One column of the current record. Owned by its dataset; valid while the
// dataset is open.
class TField {
public:
    TField(TDataSet* dataSet, int index, const QString& name, TFieldType type);

    QString FieldName() const { return name_; }
    int Index() const { return index_; }
    TFieldType DataType() const { return type_; }
    TDataSet* DataSet() const { return dataSet_; }

    QString AsString() const;
    // Whether AsString() (trimmed, if asked) is empty, without making the
    // text of a number.
    bool TextIsEmpty(bool trimmed = false) const;
    double AsFloat() const;
    int AsInteger() const;
    bool AsBoolean() const;
    QVariant Value() const;     // null QVariant for an empty field
    bool IsNull() const;

    // For loops that read many rows: whether the field is empty (IsNull,
    // and so TextIsEmpty too) or holds a number (then AsFloat is value, and
    // the field is neither null nor empty as text); Other for anything
    // else, which the reads above answer.
    enum class Content { Empty, Number, Other };
    Content read_number(double& value) const;
    // The same for a value the dataset stores (see current_values).
    static Content number_in(const QVariant& stored, double& value);

    void setAsString(const QString& text);
    void setAsFloat(double value);
    void setAsInteger(int value);
    void setAsBoolean(bool value);
    void setValue(const QVariant& value);
    void Clear();

    // The text form of a stored value by this field's rules (used by grids
    // to show rows other than the current one).
    QString text_of(const QVariant& stored) const;

    // What setAsFloat and setAsString store (conversion errors raised
    // here), without setting anything.
    QVariant stored_of_float(double value) const;
    QVariant stored_of_text(const QString& text) const;

private:
    friend class TDataSet;
    QVariant to_stored(const QVariant& value) const;
    double float_of(const QVariant& stored) const;

    TDataSet* dataSet_;
    int index_;
    QString name_;
    TFieldType type_;
};

// Receives a dataset's notifications; data sources and data-aware controls
// register as links, so that every window follows the one shared cursor.
class TDataLink {
public:
    virtual ~TDataLink();
    virtual void active_changed() {}            // opened or closed
    virtual void data_set_changed() {}          // rows changed (post, delete, sort, cancel)
    virtual void data_set_scrolled() {}         // the current record moved
    virtual void record_changed(TField*) {}     // a field of the current record was set
    virtual void editing_changed() {}           // the state went into or out of edit/insert
    virtual void update_data() {}               // before Post: controls write pending text
    virtual void data_set_destroyed() {}        // the dataset is going away
    // Whether anything acts on the notifications above (a data source
    // without controls or handlers does not).
    virtual bool observed() const { return true; }

private:
    friend class TDataSet;
    TDataSet* linkedTo_ = nullptr;
};

class TDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;

    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void setActive(bool on);
    TDataSetState State() const { return state_; }

    // Cursor (record numbers are 1-based in the current order).
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecNo() const;
    void setRecNo(int recNo);     // a number outside 1..RecordCount leaves the cursor
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    // fieldNames separated by ";", one value per name (a QVariantList for several).
    bool Locate(const QString& fieldNames, const QVariant& values, TLocateOptions options = 0);

    // Client-side order: "X1, Y1, Bauteil, Richtung", a key may end in DESC.
    // Stable: rows with equal keys keep the order in which they were read
    // or added, whatever order was set before. "" restores that order.
    QString Sort() const { return sortText_; }
    void setSort(const QString& sortText);

    // Changes, written through to the table at once.
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Delete as many times as there are rows (on the first row: all rows
    // go), with the same rows gone from the table and the same notifications
    // to the controls; the table is written in as few statements as the
    // rows' keys allow. With a delete or scroll handler set, or not on the
    // first row in browse state, that loop itself.
    void delete_all_rows();
    bool Modified() const { return modified_; }
    bool CanModify() const;

    // Fields of the current record.
    int FieldCount() const { return int(fields_.size()); }
    TField& Fields(int i) const;
    TField& FieldByName(const QString& name) const;   // raises "Field 'x' not found"
    TField* FindField(const QString& name) const;     // nullptr when absent
    // The same for a name given as Latin-1 text (a literal): no QString is
    // made for a lookup.
    TField& FieldByName(QLatin1StringView name) const;
    TField* FindField(QLatin1StringView name) const;
    QStringList FieldNames() const;
    // A number new for every opening of any dataset (0 while closed): the
    // fields found by name stay the same while it stays the same.
    quint64 fields_generation() const { return fieldsGeneration_; }

    // Notifications to data-aware controls are held back while disabled
    // (nestable); AfterScroll is held back too.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    void add_link(TDataLink* link);
    void remove_link(TDataLink* link);

    // Random access for grids: the stored value of row (0-based, current
    // order) and field, without moving the cursor.
    const QVariant& value_at(int row, int field) const;
    int current_index() const { return cur_; }
    // The stored values of the current record by field number, while the
    // dataset rests on a record (browse state, rows present): what the
    // fields read. nullptr otherwise. Valid until the cursor moves or the
    // rows change.
    const QVariant* current_values() const
    {
        return state_ == dsBrowse && !rows_.empty() ? rows_[std::size_t(cur_)]->values.data() : nullptr;
    }

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeScroll, AfterScroll;

protected:
    struct Row {
        qint64 rowid = 0;
        qint64 seq = 0;   // order in which the row was read or added
        RowValues values;
    };
    struct Column {
        QString name;
        TFieldType type;
    };
    struct Snapshot {
        std::vector<Column> columns;
        std::vector<std::unique_ptr<Row>> rows;   // as the dataset keeps them
    };

    // Which fields of the record were set (one flag a field).
    using ModifiedFields = std::vector<char>;

    // A row for the backend to fill: one given up by a closed dataset where
    // there is one (its values empty, their storage kept), else a new one.
    static std::unique_ptr<Row> new_row();
    // Gives the rows up, emptied, for new_row (a recalculation closes and
    // fills the same tables again and again).
    static void release_rows(std::vector<std::unique_ptr<Row>>& rows);

    // The backend: read the rows, write one change through.
    virtual Snapshot load_snapshot() = 0;
    virtual void write_update(const Row& row, const ModifiedFields& modified) = 0;
    // Inserts the row and returns it as stored (new key, defaults); may take
    // the values out of row, which the caller drops afterwards.
    virtual Row write_insert(Row& row, const ModifiedFields& modified) = 0;
    virtual void write_delete(const Row& row) = 0;
    // Inserts rows, in this order, several in one statement where the table
    // allows it; each row written is left as write_insert returns it, in
    // place. written counts the rows from the first that went in, also when
    // it raises. A statement the table refuses is undone and ends the call:
    // its rows and the rest go one by one through write_insert, so that a
    // refused row fails with its own error.
    virtual void write_inserts(Row* rows, std::size_t count, const ModifiedFields& modified, std::size_t& written)
    {
        (void)rows;
        (void)count;
        (void)modified;
        written = 0;
    }
    // Deletes all these rows from the table at once; false when it cannot.
    virtual bool write_delete_all(const std::vector<std::unique_ptr<Row>>&) { return false; }
    virtual bool backend_can_modify() const = 0;
    // Close gives the rows here first: true when the backend took them (to
    // open with again while they are provably the rows a read would give).
    virtual bool keep_rows(std::vector<std::unique_ptr<Row>>& rows)
    {
        (void)rows;
        return false;
    }
    virtual void after_close() {}
    // An open dataset whose source changed is reopened by Open.
    virtual bool needs_reopen() const { return false; }

private:
    friend class TField;
    friend class TRowWriter;
    bool writes_unobserved(bool append) const;
    static std::vector<std::unique_ptr<Row>>& spare_rows();
    const QVariant& current_value(int field) const
    {
        if (state_ == dsBrowse && !rows_.empty())
            return rows_[std::size_t(cur_)]->values[std::size_t(field)];
        return current_value_otherwise(field);
    }
    const QVariant& current_value_otherwise(int field) const;
    void set_current_value(int field, QVariant stored);

    void check_active() const;
    [[noreturn]] static void raise_inactive();
    void prepare_move();
    void finish_move();
    void begin_change(TDataSetState newState, int insertAt);
    void apply_sort();
    int sorted_position(const Row& row) const;
    void place_cursor(int index);
    void scrolled();
    void fire(const TDataSetNotifyEvent& e);
    template <class F> void notify(F f);
    bool notifications_observed() const;

    void index_fields();
    template <class Ch> TField* find_ascii(const Ch* name, qsizetype size, bool& ascii) const;
    TField* find_field_slow(const QString& name) const;

    std::vector<std::unique_ptr<TField>> fields_;
    quint64 fieldsGeneration_ = 0;
    // Field lookup without regard to case: an open-addressed table of field
    // numbers (+1) by the hash of the ASCII-lowered folded name. A name asked
    // for with other characters takes the slow path, whose answers are kept
    // by the name as asked.
    std::vector<int> fieldTable_;
    struct FieldKey {
        QString text;     // the folded name when ASCII, else empty
        bool asciiName;   // the name itself is ASCII
    };
    std::vector<FieldKey> fieldKeys_;
    mutable QHash<QString, TField*> fieldLookup_;
    std::vector<Column> columns_;
    // Rows by pointer, so that a row posted into the middle moves pointers only.
    std::vector<std::unique_ptr<Row>> rows_;
    TDataSetState state_ = dsInactive;
    int cur_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    qint64 nextSeq_ = 0;

    // The record being edited or inserted; rows_ is changed only by Post.
    Row buffer_;
    ModifiedFields modifiedFields_;
    bool modified_ = false;
    int insertAt_ = 0;
    bool retarget_ = false;   // an untouched edit follows the cursor to the next record

    QString sortText_;
    bool sortParsed_ = false;   // sortKeys_ hold sortText_ read against the current fields
    struct SortKey {
        int field;
        bool descending;
    };
    std::vector<SortKey> sortKeys_;
    // The rows stand in the order of sortKeys_: sorted since, and no row
    // edited in place (new rows keep the order).
    bool rowsInSortOrder_ = false;

    std::vector<TDataLink*> links_;
    int disableCount_ = 0;
};

inline TField::Content TField::read_number(double& value) const
{
    return number_in(dataSet_->current_value(index_), value);
}

inline TField::Content TField::number_in(const QVariant& v, double& value)
{
    switch (variant_type_id(v)) {
    case QMetaType::UnknownType:
        return Content::Empty;
    case QMetaType::Double:
        value = *static_cast<const double*>(v.constData());
        return Content::Number;
    default:
        return Content::Other;
    }
}

// Writes rows with the steps of Append (or Edit), setAsFloat/setAsString
// and Post, row after row, and leaves the dataset, the table and every row
// as those steps would: the same statements, rows, order, values and
// cursor. Where nothing follows the steps (no event handler of the dataset
// set, no control or handler behind its data sources), a row is put
// together here and written at once; otherwise the steps themselves run.
// Between begin() and post() the row is set through the writer only; a
// failure there leaves the dataset inserting or editing the row, as the
// steps would have.
//
// AppendRowsInBulk appends too, but holds the rows posted where nothing
// follows the steps and writes them several at a time, at a later post()
// or at finish(): until then they are neither in the dataset nor in the
// table, and the dataset is not to be used meanwhile. Each row ends as
// Append and Post would leave it: the same row, row id, values, place in
// the dataset and cursor. A row the table refuses raises its own error at
// the post() or finish() that writes it; the rows before it are written,
// the dataset is left inserting it, and the rows after it are dropped.
// Meant for writes inside a transaction (outside one, each row is written
// alone, as with AppendRows).
class TRowWriter {
public:
    enum Mode { AppendRows, EditRows, AppendRowsInBulk };
    TRowWriter(TDataSet& dataSet, Mode mode) : ds_(&dataSet), mode_(mode) {}
    // Writes the rows held (bulk); a failure of the rows it writes is lost
    // there: call finish().
    ~TRowWriter();
    TRowWriter(const TRowWriter&) = delete;
    TRowWriter& operator=(const TRowWriter&) = delete;

    void begin();   // Append(), or Edit() of the current record
    void setAsFloat(TField* field, double value)
    {
        // A number column of a new row held here stores the number as it is
        // (stored_of_float); nothing there can fail.
        if (mode_ != EditRows && direct_ && field->DataSet() == ds_ && field->DataType() == ftFloat)
            append_put(field->Index(), value);
        else
            set_float(field, value);
    }
    void setAsString(TField* field, const QString& text)
    {
        if (mode_ != EditRows && direct_ && field->DataSet() == ds_) {
            switch (text_store(field->DataType(), text)) {
            case TextStore::AsItIs:
                append_put(field->Index(), text);
                return;
            case TextStore::Empty:
                append_null(field->Index());
                return;
            case TextStore::Converted:
                break;
            }
        }
        set_text(field, text);
    }
    void post();    // Post()
    // Bulk: writes the rows held, so that the table and the dataset hold
    // every row posted. Nothing to do otherwise.
    void finish();

private:
    // How a text goes into a column (stored_of_text): a text column stores
    // it as it is, an empty text empties a number or flag column, anything
    // else is converted by the field.
    enum class TextStore { AsItIs, Empty, Converted };
    static TextStore text_store(TFieldType type, const QString& text)
    {
        if (type == ftString)
            return TextStore::AsItIs;
        if (text.isEmpty() && (type == ftFloat || type == ftInteger || type == ftBoolean))
            return TextStore::Empty;
        return TextStore::Converted;
    }
    void set_float(TField* field, double value);
    void set_text(TField* field, const QString& text);
    // A field of the new row made in place, as set() would leave it. A slot
    // not set yet holds the empty value begin() put there, which owns
    // nothing: it is built over without a call to its destructor.
    template <class T> void append_put(int field, const T& value)
    {
        const std::size_t k = std::size_t(field);
        QVariant& slot = row_.values[k];
        if (modified_[k])
            slot = QVariant(value);
        else
            new (&slot) QVariant(value);
        modified_[k] = true;
        changed_ = true;
    }
    void append_null(int field) noexcept
    {
        const std::size_t k = std::size_t(field);
        if (modified_[k])
            row_.values[k] = QVariant();
        modified_[k] = true;
        changed_ = true;
    }
    void set(TField* field, QVariant& stored);
    template <class T> void put(int field, const T& value);
    void put_null(int field);
    void to_dataset();
    void browse_after_post(const TDataSet::ModifiedFields& modified);
    // Bulk: the rows held, written; on a failure the dataset is left
    // inserting the row at fault and the rest are dropped.
    void flush();
    // A row as stored goes into the dataset where Post puts it.
    void add_posted(TDataSet::Row& stored);
    // The dataset is left inserting this row, as a failed Post leaves it.
    void inserting(TDataSet::Row& row, const TDataSet::ModifiedFields& modified);

    TDataSet* ds_;
    Mode mode_;
    bool direct_ = false;    // the row being written is held here
    bool changed_ = false;   // a field of it was set
    TDataSet::Row row_;      // appending: the new row
    // editing: the values set, by field, kept apart until the row is written
    std::vector<std::pair<int, QVariant>> edits_;
    TDataSet::ModifiedFields modified_;
    // Bulk: the rows posted and not written yet, all with the same fields set.
    static constexpr std::size_t kBulkRows = 16;
    std::vector<TDataSet::Row> held_;
    std::size_t heldCount_ = 0;
    TDataSet::ModifiedFields heldModified_;
};
