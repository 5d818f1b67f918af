#include "DB.h"
#include "VariantKind.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

const QVariant& null_value()
{
    static const QVariant v;
    return v;
}

bool is_null(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// is_null for a value a dataset holds: such a value is either invalid or
// made from a number or text, so only other kinds need the general test.
inline bool stored_is_null(const QVariant& v)
{
    switch (variant_type_id(v)) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::QString:
        return false;
    default:
        return v.isNull();
    }
}

bool is_number(const QVariant& v)
{
    switch (variant_type_id(v)) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool is_integral(const QVariant& v)
{
    return is_number(v) && variant_type_id(v) != QMetaType::Double && variant_type_id(v) != QMetaType::Float;
}

// Rounds half to even, as the old run-time's Round did.
long long round_even(double d)
{
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        throw EConvertError(QStringLiteral("%1 is not a valid integer value").arg(d));
    return static_cast<long long>(std::nearbyint(d));
}

bool text_is_true(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    const QChar c = t.at(0).toUpper();
    return c == QLatin1Char('T') || c == QLatin1Char('Y') || c == QLatin1Char('J')
        || (t.at(0).isDigit() && t != QLatin1String("0"));
}

// Order of the client-side sort: empty first, numbers before texts, texts
// without regard to case (as the old provider compared them).
int compare_values(const QVariant& a, const QVariant& b)
{
    // Two numbers of the calculation tables: the common case, decided
    // without the general checks below (which give the same answer).
    if (variant_type_id(a) == QMetaType::Double && variant_type_id(b) == QMetaType::Double) {
        const double x = *static_cast<const double*>(a.constData());
        const double y = *static_cast<const double*>(b.constData());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool an = is_null(a), bn = is_null(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const bool anum = is_number(a), bnum = is_number(b);
    if (anum && bnum) {
        if (is_integral(a) && is_integral(b)) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (anum != bnum)
        return anum ? -1 : 1;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

QString strip_identifier(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2
        && ((name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            || (name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

// ---------------------------------------------------------------- TField

TField::TField(TDataSet* dataSet, int index, const QString& name, TFieldType type)
    : dataSet_(dataSet), index_(index), name_(name), type_(type)
{
}

QString TField::text_of(const QVariant& v) const
{
    if (is_null(v))
        return QString();
    if (type_ == ftBoolean || variant_type_id(v) == QMetaType::Bool)
        return is_number(v) ? (v.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False"))
                            : v.toString();
    if (is_integral(v))
        return IntToStr(v.toLongLong());
    if (is_number(v))
        return FloatToStr(v.toDouble());
    return v.toString();
}

double TField::float_of(const QVariant& v) const
{
    if (is_null(v))
        return 0.0;
    if (is_number(v))
        return v.toDouble();
    const QString text = v.toString();
    if (text.trimmed().isEmpty())
        return 0.0;
    return StrToFloat(text);
}

QString TField::AsString() const
{
    const QVariant& v = dataSet_->current_value(index_);
    switch (variant_type_id(v)) {
    case QMetaType::QString:
        return *static_cast<const QString*>(v.constData());
    case QMetaType::UnknownType:
        return QString();   // an empty field, as text_of reads it
    default:
        return text_of(v);
    }
}

bool TField::TextIsEmpty(bool trimmed) const
{
    // As text_of: numbers and flags always show something.
    const QVariant& v = dataSet_->current_value(index_);
    switch (variant_type_id(v)) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Double:
    case QMetaType::LongLong:
        return false;
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(v.constData());
        if (!trimmed)
            return text.isEmpty();
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    }
    default:
        break;
    }
    if (stored_is_null(v))
        return true;
    if (type_ == ftBoolean || variant_type_id(v) == QMetaType::Bool) {
        if (is_number(v))
            return false;
    } else if (is_integral(v) || is_number(v)) {
        return false;
    }
    const QString text = v.toString();
    return trimmed ? text.trimmed().isEmpty() : text.isEmpty();
}

double TField::AsFloat() const
{
    const QVariant& v = dataSet_->current_value(index_);
    switch (variant_type_id(v)) {
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    case QMetaType::UnknownType:
        return 0.0;   // an empty field, as float_of reads it
    default:
        return float_of(v);
    }
}

int TField::AsInteger() const
{
    const QVariant& v = dataSet_->current_value(index_);
    if (variant_type_id(v) == QMetaType::LongLong)   // a key, a count: as the general path reads it
        return int(*static_cast<const qlonglong*>(v.constData()));
    if (stored_is_null(v))
        return 0;
    if (is_integral(v))
        return int(v.toLongLong());
    if (is_number(v))
        return int(round_even(v.toDouble()));
    const QString text = v.toString();
    if (text.trimmed().isEmpty())
        return 0;
    return StrToInt(text);
}

bool TField::AsBoolean() const
{
    const QVariant& v = dataSet_->current_value(index_);
    if (stored_is_null(v))
        return false;
    if (is_number(v))
        return v.toDouble() != 0.0;
    return text_is_true(v.toString());
}

QVariant TField::Value() const
{
    const QVariant& v = dataSet_->current_value(index_);
    return stored_is_null(v) ? QVariant() : v;
}

bool TField::IsNull() const
{
    return stored_is_null(dataSet_->current_value(index_));
}

// Converts a value given by the program into what the column stores; a
// text for a number column is read with the locale's decimal separator.
QVariant TField::to_stored(const QVariant& v) const
{
    if (is_null(v))
        return QVariant();
    switch (type_) {
    case ftString:
        return is_number(v) ? QVariant(text_of(v)) : QVariant(v.toString());
    case ftFloat:
        if (is_number(v))
            return QVariant(v.toDouble());
        if (v.toString().trimmed().isEmpty())
            return QVariant();
        return QVariant(StrToFloat(v.toString()));
    case ftInteger:
        if (is_integral(v))
            return QVariant(v.toLongLong());
        if (is_number(v))
            return QVariant(round_even(v.toDouble()));
        if (v.toString().trimmed().isEmpty())
            return QVariant();
        return QVariant(qlonglong(StrToInt(v.toString())));
    case ftBoolean:
        if (is_number(v))
            return QVariant(qlonglong(v.toDouble() != 0.0 ? 1 : 0));
        if (v.toString().trimmed().isEmpty())
            return QVariant();
        return QVariant(qlonglong(text_is_true(v.toString()) ? 1 : 0));
    case ftUnknown:
        break;
    }
    return v;
}

void TField::setValue(const QVariant& value)
{
    dataSet_->set_current_value(index_, to_stored(value));
}

QVariant TField::stored_of_text(const QString& text) const
{
    // A text column stores the text, an empty text empties a number or
    // flag column (as setValue would).
    if (type_ == ftString)
        return QVariant(text);
    if (text.isEmpty() && (type_ == ftFloat || type_ == ftInteger || type_ == ftBoolean))
        return QVariant();
    return to_stored(QVariant(text));
}

QVariant TField::stored_of_float(double value) const
{
    // A number column stores the number as it is (as setValue would).
    if (type_ == ftFloat)
        return QVariant(value);
    return to_stored(QVariant(value));
}

void TField::setAsString(const QString& text)
{
    dataSet_->set_current_value(index_, stored_of_text(text));
}

void TField::setAsFloat(double value)
{
    dataSet_->set_current_value(index_, stored_of_float(value));
}

void TField::setAsInteger(int value)
{
    setValue(QVariant(qlonglong(value)));
}

void TField::setAsBoolean(bool value)
{
    if (type_ == ftString)
        setValue(QVariant(value ? QStringLiteral("True") : QStringLiteral("False")));
    else
        setValue(QVariant(qlonglong(value ? 1 : 0)));
}

void TField::Clear()
{
    dataSet_->set_current_value(index_, QVariant());
}

// ---------------------------------------------------------------- TDataLink

TDataLink::~TDataLink()
{
    if (linkedTo_)
        linkedTo_->remove_link(this);
}

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet() = default;

TDataSet::~TDataSet()
{
    for (TDataLink* link : links_) {
        link->linkedTo_ = nullptr;
        link->data_set_destroyed();
    }
}

void TDataSet::add_link(TDataLink* link)
{
    if (!link || link->linkedTo_ == this)
        return;
    if (link->linkedTo_)
        link->linkedTo_->remove_link(link);
    links_.push_back(link);
    link->linkedTo_ = this;
}

void TDataSet::remove_link(TDataLink* link)
{
    auto it = std::find(links_.begin(), links_.end(), link);
    if (it != links_.end()) {
        links_.erase(it);
        link->linkedTo_ = nullptr;
    }
}

template <class F>
void TDataSet::notify(F f)
{
    if (disableCount_ > 0 || links_.empty())
        return;
    if (links_.size() == 1) {
        f(links_.front());
        return;
    }
    const std::vector<TDataLink*> copy = links_;
    for (TDataLink* link : copy)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            f(link);
}

bool TDataSet::notifications_observed() const
{
    if (disableCount_ > 0)
        return false;
    return std::any_of(links_.begin(), links_.end(), [](const TDataLink* l) { return l->observed(); });
}

void TDataSet::fire(const TDataSetNotifyEvent& e)
{
    if (e)
        e(this);
}

void TDataSet::DisableControls()
{
    ++disableCount_;
}

void TDataSet::EnableControls()
{
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0)
        notify([](TDataLink* l) { l->data_set_changed(); });
}

[[noreturn]] void TDataSet::raise_inactive()
{
    throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::check_active() const
{
    if (state_ == dsInactive)
        raise_inactive();
}

void TDataSet::setActive(bool on)
{
    if (on)
        Open();
    else
        Close();
}

void TDataSet::Open()
{
    if (Active()) {
        if (!needs_reopen())
            return;
        Close();
    }
    fire(BeforeOpen);
    Snapshot snap = load_snapshot();
    columns_ = std::move(snap.columns);
    rows_ = std::move(snap.rows);
    fields_.clear();
    fieldLookup_.clear();
    for (int i = 0; i < int(columns_.size()); ++i)
        fields_.push_back(std::make_unique<TField>(this, i, columns_[i].name, columns_[i].type));
    index_fields();
    static quint64 openings = 0;
    fieldsGeneration_ = ++openings;
    nextSeq_ = 0;
    for (auto& r : rows_)
        r->seq = nextSeq_++;
    state_ = dsBrowse;
    cur_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    retarget_ = false;
    sortText_.clear();
    sortKeys_.clear();
    sortParsed_ = false;
    notify([](TDataLink* l) { l->active_changed(); });
    fire(AfterOpen);
    scrolled();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    fire(BeforeClose);
    state_ = dsInactive;
    fieldsGeneration_ = 0;
    if (!keep_rows(rows_))
        release_rows(rows_);
    rows_.clear();
    fields_.clear();
    fieldLookup_.clear();
    fieldTable_.clear();
    fieldKeys_.clear();
    columns_.clear();
    buffer_ = Row();
    modifiedFields_.clear();
    modified_ = false;
    retarget_ = false;
    sortText_.clear();
    sortKeys_.clear();
    sortParsed_ = false;
    cur_ = 0;
    bof_ = eof_ = true;
    notify([](TDataLink* l) { l->active_changed(); });
    after_close();
    fire(AfterClose);
}

// ---- rows

std::vector<std::unique_ptr<TDataSet::Row>>& TDataSet::spare_rows()
{
    static std::vector<std::unique_ptr<Row>> spare;
    return spare;
}

std::unique_ptr<TDataSet::Row> TDataSet::new_row()
{
    auto& spare = spare_rows();
    if (spare.empty())
        return std::make_unique<Row>();
    std::unique_ptr<Row> row = std::move(spare.back());
    spare.pop_back();
    return row;
}

void TDataSet::release_rows(std::vector<std::unique_ptr<Row>>& rows)
{
    // Enough for the tables of a few windows (some 4 MB at most); more
    // rows, and rows of wider tables, are freed.
    constexpr std::size_t kSpareRowsKept = 2048;
    constexpr std::size_t kSpareRowWidth = 64;
    auto& spare = spare_rows();
    for (auto& r : rows) {
        if (spare.size() >= kSpareRowsKept)
            break;
        if (r->values.capacity() > kSpareRowWidth)
            continue;
        r->values.clear();
        r->rowid = 0;
        r->seq = 0;
        spare.push_back(std::move(r));
    }
    rows.clear();
}

// ---- cursor

int TDataSet::RecordCount() const
{
    return Active() ? int(rows_.size()) : 0;
}

int TDataSet::RecNo() const
{
    if (!Active() || rows_.empty())
        return state_ == dsInsert ? 1 : 0;
    if (state_ == dsInsert)
        return insertAt_ + 1;
    return cur_ + 1;
}

// A move while editing: changes made so far are posted; an untouched edit
// follows the cursor (the old program puts a row into edit state and then
// moves to the record it means to overwrite); an untouched insert is dropped.
void TDataSet::prepare_move()
{
    check_active();
    retarget_ = false;
    if (state_ == dsEdit) {
        if (modified_)
            Post();
        else
            retarget_ = true;
    } else if (state_ == dsInsert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
    fire(BeforeScroll);
}

void TDataSet::finish_move()
{
    if (retarget_) {
        retarget_ = false;
        if (rows_.empty()) {
            state_ = dsBrowse;
            notify([](TDataLink* l) { l->editing_changed(); });
        } else {
            buffer_ = *rows_[cur_];
            modifiedFields_.assign(columns_.size(), false);
        }
    }
    scrolled();
}

void TDataSet::scrolled()
{
    if (disableCount_ > 0)
        return;
    notify([](TDataLink* l) { l->data_set_scrolled(); });
    fire(AfterScroll);
}

void TDataSet::First()
{
    prepare_move();
    cur_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    finish_move();
}

void TDataSet::Last()
{
    prepare_move();
    cur_ = rows_.empty() ? 0 : int(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.empty();
    finish_move();
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

void TDataSet::MoveBy(int distance)
{
    // prepare_move and finish_move, with their common case (resting on the
    // rows) decided here: a walk over the rows moves thousands of times.
    if (state_ != dsBrowse) {
        prepare_move();
    } else {
        retarget_ = false;
        if (BeforeScroll)
            BeforeScroll(this);
    }
    const int n = int(rows_.size());
    if (n == 0) {
        bof_ = eof_ = true;
    } else {
        const int target = cur_ + distance;
        if (target >= n) {
            cur_ = n - 1;
            eof_ = true;
            bof_ = false;
        } else if (target < 0) {
            cur_ = 0;
            bof_ = true;
            eof_ = false;
        } else {
            if (distance != 0) {
                bof_ = false;
                eof_ = false;
            }
            cur_ = target;
        }
    }
    if (retarget_) {
        finish_move();
    } else if (disableCount_ == 0) {
        if (!links_.empty())
            notify([](TDataLink* l) { l->data_set_scrolled(); });
        if (AfterScroll)
            AfterScroll(this);
    }
}

void TDataSet::setRecNo(int recNo)
{
    check_active();
    if (recNo < 1 || recNo > int(rows_.size()))
        return;
    prepare_move();
    cur_ = recNo - 1;
    bof_ = eof_ = false;
    finish_move();
}

bool TDataSet::Locate(const QString& fieldNames, const QVariant& values, TLocateOptions options)
{
    check_active();
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVariantList keys;
    if (names.size() == 1)
        keys.push_back(values.typeId() == QMetaType::QVariantList && values.toList().size() == 1
                           ? values.toList().front()
                           : values);
    else
        keys = values.toList();
    if (keys.size() != names.size())
        throw EDatabaseError(QStringLiteral("Locate: %1 field(s) but %2 value(s)")
                                 .arg(names.size())
                                 .arg(keys.size()));
    std::vector<TField*> fields;
    for (const QString& n : names)
        fields.push_back(&FieldByName(n.trimmed()));

    const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    auto matches = [&](const Row& row) {
        for (size_t k = 0; k < fields.size(); ++k) {
            const TField* f = fields[k];
            const QVariant& stored = row.values[f->Index()];
            const QVariant& key = keys[int(k)];
            if (is_null(key) || is_null(stored)) {
                if (is_null(key) != is_null(stored))
                    return false;
                continue;
            }
            if ((f->DataType() == ftFloat || f->DataType() == ftInteger) && is_number(stored)) {
                double want = 0;
                if (is_number(key))
                    want = key.toDouble();
                else if (!TryStrToFloat(key.toString(), want))
                    return false;
                if (stored.toDouble() != want)
                    return false;
                continue;
            }
            const QString have = f->text_of(stored);
            const QString want = is_number(key) ? f->text_of(key) : key.toString();
            const bool ok = (options & loPartialKey) ? have.startsWith(want, cs)
                                                     : QString::compare(have, want, cs) == 0;
            if (!ok)
                return false;
        }
        return true;
    };
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (matches(*rows_[i])) {
            prepare_move();
            cur_ = i;
            bof_ = eof_ = false;
            finish_move();
            return true;
        }
    }
    return false;
}

// ---- sort

void TDataSet::setSort(const QString& sortText)
{
    check_active();
    if (state_ == dsEdit || state_ == dsInsert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
    // The same order again (a stage re-sorting after its writes): the keys
    // are known already; the rows are sorted all the same.
    if (sortParsed_ && sortText == sortText_) {
        apply_sort();
        return;
    }
    std::vector<SortKey> keys;
    for (const QString& part : sortText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = part.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        bool descending = false;
        if (words.size() > 1) {
            const QString dir = words.back().toUpper();
            if (dir == QLatin1String("DESC") || dir == QLatin1String("ASC")) {
                descending = dir == QLatin1String("DESC");
                words.pop_back();
            }
        }
        const TField& f = FieldByName(strip_identifier(words.join(QLatin1Char(' '))));
        keys.push_back({f.Index(), descending});
    }
    sortKeys_ = std::move(keys);
    sortText_ = sortText;
    sortParsed_ = true;
    apply_sort();
}

void TDataSet::apply_sort()
{
    const qint64 currentSeq = rows_.empty() ? -1 : rows_[cur_]->seq;
    // The order is total (equal keys go by seq), so rows already in it
    // (posted in place while the sort was set) need no sorting.
    if (sortKeys_.empty()) {
        const auto bySeq = [](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) { return a->seq < b->seq; };
        if (!std::is_sorted(rows_.begin(), rows_.end(), bySeq))
            std::sort(rows_.begin(), rows_.end(), bySeq);
    } else {
        const auto byKeys = [this](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) {
            for (const SortKey& k : sortKeys_) {
                const int c = compare_values(a->values[k.field], b->values[k.field]);
                if (c != 0)
                    return k.descending ? c > 0 : c < 0;
            }
            return a->seq < b->seq;
        };
        if (!std::is_sorted(rows_.begin(), rows_.end(), byKeys))
            std::sort(rows_.begin(), rows_.end(), byKeys);
    }
    rowsInSortOrder_ = true;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i]->seq == currentSeq)
            cur_ = i;
    notify([](TDataLink* l) { l->data_set_changed(); });
}

// Where a posted new row goes while a sort is set: behind the rows with
// equal keys (it is the newest), so that the table stays in order for
// every later reader.
int TDataSet::sorted_position(const Row& row) const
{
    const auto before = [this](const Row& a, const std::unique_ptr<Row>& b) {
        for (const SortKey& k : sortKeys_) {
            const int c = compare_values(a.values[k.field], b->values[k.field]);
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    };
    // Rows posted in order (a table rebuilt from sorted rows) go behind the
    // last one: the place the search below finds, after one comparison, as
    // long as no edit has put the rows out of order.
    if (rows_.empty() || (rowsInSortOrder_ && !before(row, rows_.back())))
        return int(rows_.size());
    auto it = std::upper_bound(rows_.begin(), rows_.end(), row, before);
    return int(it - rows_.begin());
}

// ---- changes

bool TDataSet::CanModify() const
{
    return Active() && backend_can_modify();
}

void TDataSet::begin_change(TDataSetState newState, int insertAt)
{
    if (!backend_can_modify())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    state_ = newState;
    insertAt_ = insertAt;
    modified_ = false;
    retarget_ = false;
    modifiedFields_.assign(columns_.size(), false);
    if (newState == dsInsert) {
        buffer_ = Row();
        buffer_.values.assign(columns_.size(), QVariant());
    } else {
        buffer_ = *rows_[cur_];
    }
    notify([](TDataLink* l) { l->editing_changed(); });
}

void TDataSet::Append()
{
    check_active();
    if (state_ == dsEdit || state_ == dsInsert)
        Post();
    fire(BeforeInsert);
    begin_change(dsInsert, int(rows_.size()));
    fire(AfterInsert);
}

void TDataSet::Insert()
{
    check_active();
    if (state_ == dsEdit || state_ == dsInsert)
        Post();
    fire(BeforeInsert);
    begin_change(dsInsert, rows_.empty() ? 0 : cur_);
    fire(AfterInsert);
}

void TDataSet::Edit()
{
    check_active();
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    if (rows_.empty()) {
        Insert();
        return;
    }
    fire(BeforeEdit);
    begin_change(dsEdit, cur_);
    fire(AfterEdit);
}

void TDataSet::Post()
{
    check_active();
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    notify([](TDataLink* l) { l->update_data(); });
    fire(BeforePost);
    if (state_ == dsEdit) {
        if (modified_) {
            write_update(buffer_, modifiedFields_);
            *rows_[cur_] = std::move(buffer_);   // buffer_ is dropped below
            rowsInSortOrder_ = false;
        }
    } else {
        Row stored = write_insert(buffer_, modifiedFields_);
        stored.seq = nextSeq_++;
        const int pos = sortKeys_.empty() ? std::min(insertAt_, int(rows_.size())) : sorted_position(stored);
        rows_.insert(rows_.begin() + pos, std::make_unique<Row>(std::move(stored)));
        cur_ = pos;
    }
    state_ = dsBrowse;
    modified_ = false;
    retarget_ = false;
    bof_ = eof_ = false;
    buffer_ = Row();
    notify([](TDataLink* l) {
        l->editing_changed();
        l->data_set_changed();
    });
    fire(AfterPost);
}

void TDataSet::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    fire(BeforeCancel);
    state_ = dsBrowse;
    modified_ = false;
    retarget_ = false;
    buffer_ = Row();
    notify([](TDataLink* l) {
        l->editing_changed();
        l->data_set_changed();
    });
    fire(AfterCancel);
}

void TDataSet::Delete()
{
    check_active();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (state_ == dsEdit) {
        // Pending changes are dropped; the hook below sees the stored row.
        state_ = dsBrowse;
        modified_ = false;
        buffer_ = Row();
        notify([](TDataLink* l) { l->editing_changed(); });
    }
    fire(BeforeDelete);
    fire(BeforeScroll);
    write_delete(*rows_[cur_]);
    rows_.erase(rows_.begin() + cur_);
    if (cur_ >= int(rows_.size()))
        cur_ = rows_.empty() ? 0 : int(rows_.size()) - 1;
    bof_ = eof_ = rows_.empty();
    notify([](TDataLink* l) { l->data_set_changed(); });
    fire(AfterDelete);
    scrolled();
}

void TDataSet::delete_all_rows()
{
    check_active();
    const int m = int(rows_.size());
    const bool handlers = BeforeDelete || AfterDelete || BeforeScroll || AfterScroll;
    if (handlers || state_ != dsBrowse || cur_ != 0 || m == 0 || !write_delete_all(rows_)) {
        for (int i = 0; i < m; ++i)
            Delete();
        return;
    }
    // The table is written; the rows leave one by one as Delete would,
    // where anything follows the notifications.
    if (!notifications_observed()) {
        release_rows(rows_);
        cur_ = 0;
        bof_ = eof_ = true;
        return;
    }
    while (!rows_.empty()) {
        rows_.erase(rows_.begin());
        cur_ = 0;
        bof_ = eof_ = rows_.empty();
        notify([](TDataLink* l) { l->data_set_changed(); });
        scrolled();
    }
}

// ---- fields

TField& TDataSet::Fields(int i) const
{
    if (i < 0 || i >= int(fields_.size()))
        throw EDatabaseError(QStringLiteral("Field index %1 out of range").arg(i));
    return *fields_[i];
}

namespace {

inline unsigned field_name_char(unsigned c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

template <class Ch>
quint32 field_name_hash(const Ch* s, qsizetype n, bool& ascii)
{
    quint32 h = 2166136261u;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned c = static_cast<unsigned>(s[i]);
        if (c >= 128) {
            ascii = false;
            return 0;
        }
        h = (h ^ field_name_char(c)) * 16777619u;
    }
    return h;
}

} // namespace

void TDataSet::index_fields()
{
    fieldTable_.clear();
    fieldKeys_.clear();
    std::size_t size = 8;
    while (size < 2 * fields_.size())
        size *= 2;
    std::vector<int> table(size, 0);
    fieldKeys_.reserve(fields_.size());
    for (const auto& f : fields_) {
        // The key: the name folded as a case-blind compare folds it. A
        // name whose key is not ASCII can match no ASCII name: it is found
        // by the slow path only.
        bool ascii = true;
        field_name_hash(f->name_.utf16(), f->name_.size(), ascii);
        QString key = ascii ? f->name_ : f->name_.toCaseFolded();
        bool keyAscii = true;
        const quint32 h = field_name_hash(key.utf16(), key.size(), keyAscii);
        fieldKeys_.push_back(FieldKey{keyAscii ? std::move(key) : QString(), ascii});
        if (!keyAscii)
            continue;
        std::size_t slot = h & (size - 1);
        while (table[slot] != 0)
            slot = (slot + 1) & (size - 1);   // a later field of an equal key lies further on
        table[slot] = f->index_ + 1;
    }
    fieldTable_ = std::move(table);
}

// The first field whose name equals an ASCII name without regard to case;
// ascii is cleared (and nullptr returned) when the name is not ASCII, for
// the slow path to answer.
template <class Ch>
TField* TDataSet::find_ascii(const Ch* name, qsizetype size, bool& ascii) const
{
    if (fieldTable_.empty()) {
        ascii = false;
        return nullptr;
    }
    const quint32 h = field_name_hash(name, size, ascii);
    if (!ascii)
        return nullptr;
    const std::size_t mask = fieldTable_.size() - 1;
    for (std::size_t slot = h & mask; fieldTable_[slot] != 0; slot = (slot + 1) & mask) {
        const int index = fieldTable_[slot] - 1;
        const FieldKey& key = fieldKeys_[std::size_t(index)];
        if (key.text.size() != size)
            continue;
        const ushort* p = key.text.utf16();
        qsizetype i = 0;
        while (i < size && field_name_char(p[i]) == field_name_char(static_cast<unsigned>(name[i])))
            ++i;
        if (i != size)
            continue;
        TField* f = fields_[std::size_t(index)].get();
        if (key.asciiName)
            return f;
        QString asked(size, Qt::Uninitialized);
        for (qsizetype k = 0; k < size; ++k)
            asked[k] = QChar(static_cast<ushort>(name[k]));
        if (QString::compare(f->name_, asked, Qt::CaseInsensitive) == 0)
            return f;
    }
    return nullptr;
}

TField* TDataSet::find_field_slow(const QString& name) const
{
    if (const auto hit = fieldLookup_.constFind(name); hit != fieldLookup_.cend())
        return *hit;
    TField* found = nullptr;
    for (const auto& f : fields_)
        if (QString::compare(f->FieldName(), name, Qt::CaseInsensitive) == 0) {
            found = f.get();
            break;
        }
    fieldLookup_.insert(name, found);
    return found;
}

TField* TDataSet::FindField(const QString& name) const
{
    bool ascii = true;
    TField* f = find_ascii(name.utf16(), name.size(), ascii);
    return ascii ? f : find_field_slow(name);
}

TField* TDataSet::FindField(QLatin1StringView name) const
{
    bool ascii = true;
    TField* f = find_ascii(reinterpret_cast<const uchar*>(name.data()), name.size(), ascii);
    return ascii ? f : find_field_slow(QString(name));
}

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* f = FindField(name))
        return *f;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

TField& TDataSet::FieldByName(QLatin1StringView name) const
{
    if (TField* f = FindField(name))
        return *f;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(QString(name)));
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (const auto& f : fields_)
        names.push_back(f->FieldName());
    return names;
}

const QVariant& TDataSet::value_at(int row, int field) const
{
    if (row < 0 || row >= int(rows_.size()) || field < 0 || field >= int(columns_.size()))
        return null_value();
    if ((state_ == dsEdit) && row == cur_)
        return buffer_.values[field];
    return rows_[row]->values[field];
}

const QVariant& TDataSet::current_value_otherwise(int field) const
{
    if (state_ == dsInactive)
        raise_inactive();
    if (state_ == dsEdit || state_ == dsInsert)
        return buffer_.values[field];
    if (rows_.empty())
        return null_value();
    return rows_[cur_]->values[field];
}

void TDataSet::set_current_value(int field, QVariant stored)
{
    check_active();
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    buffer_.values[field] = std::move(stored);
    modifiedFields_[field] = true;
    modified_ = true;
    TField* f = fields_[field].get();
    notify([f](TDataLink* l) { l->record_changed(f); });
}

// ---------------------------------------------------------------- TRowWriter

// Whether the steps of writing a row reach nothing but the dataset itself:
// then a row can be written without them. The steps would run no handler
// and tell no control; the dataset must be resting on its rows (browse).
bool TDataSet::writes_unobserved(bool append) const
{
    if (state_ != dsBrowse || !backend_can_modify())
        return false;
    if (!append && rows_.empty())
        return false;   // Edit inserts then
    if (BeforeInsert || AfterInsert || BeforeEdit || AfterEdit || BeforePost || AfterPost)
        return false;
    return !notifications_observed();
}

TRowWriter::~TRowWriter()
{
    // Rows held are written; a row begun and never posted stays being
    // inserted or edited.
    try {
        flush();
    } catch (...) {
    }
    if (direct_) {
        try {
            to_dataset();
        } catch (...) {
        }
    }
}

void TRowWriter::begin()
{
    if (direct_)
        to_dataset();
    TDataSet& ds = *ds_;
    const bool append = mode_ != EditRows;
    if (!ds.writes_unobserved(append)) {
        // The steps find every row posted before in the dataset.
        flush();
        if (append)
            ds.Append();
        else
            ds.Edit();
        return;
    }
    const std::size_t n = ds.columns_.size();
    if (append) {
        row_.rowid = 0;
        row_.seq = 0;
        row_.values.clear();
        row_.values.resize(n);
    } else {
        edits_.clear();
    }
    modified_.assign(n, false);
    changed_ = false;
    direct_ = true;
}

// Takes the value by swapping (the caller's variable gets the slot's old
// value): a moving assignment of a QVariant costs a call more.
void TRowWriter::set(TField* field, QVariant& stored)
{
    const int i = field->Index();
    if (mode_ != EditRows) {
        row_.values[std::size_t(i)].swap(stored);
    } else if (modified_[std::size_t(i)]) {
        for (auto& e : edits_)
            if (e.first == i)
                e.second.swap(stored);
    } else {
        edits_.emplace_back(i, QVariant());
        edits_.back().second.swap(stored);
    }
    modified_[std::size_t(i)] = true;
    changed_ = true;
}

// Makes the field's value in place, as set() would leave it. A slot of a
// new row not set yet holds the empty value begin() put there, which owns
// nothing: it is built over without a call to its destructor.
template <class T> void TRowWriter::put(int i, const T& value)
{
    const std::size_t k = std::size_t(i);
    if (mode_ != EditRows) {
        QVariant& slot = row_.values[k];
        if (modified_[k])
            slot = QVariant(value);
        else
            new (&slot) QVariant(value);
    } else if (modified_[k]) {
        for (auto& e : edits_)
            if (e.first == i)
                e.second = QVariant(value);
    } else {
        edits_.emplace_back(i, value);
    }
    modified_[k] = true;
    changed_ = true;
}

void TRowWriter::put_null(int i)
{
    const std::size_t k = std::size_t(i);
    if (mode_ != EditRows) {
        if (modified_[k])
            row_.values[k] = QVariant();
        // else the slot holds the empty value already
    } else if (modified_[k]) {
        for (auto& e : edits_)
            if (e.first == i)
                e.second = QVariant();
    } else {
        edits_.emplace_back(i, QVariant());
    }
    modified_[k] = true;
    changed_ = true;
}

void TRowWriter::set_float(TField* field, double value)
{
    if (!direct_ || field->DataSet() != ds_) {
        to_dataset();
        field->setAsFloat(value);
        return;
    }
    try {
        // A number column stores the number as it is (stored_of_float).
        if (field->DataType() == ftFloat) {
            put(field->Index(), value);
            return;
        }
        QVariant stored = field->stored_of_float(value);
        set(field, stored);
    } catch (...) {
        to_dataset();
        throw;
    }
}

void TRowWriter::set_text(TField* field, const QString& text)
{
    if (!direct_ || field->DataSet() != ds_) {
        to_dataset();
        field->setAsString(text);
        return;
    }
    try {
        switch (text_store(field->DataType(), text)) {
        case TextStore::AsItIs:
            put(field->Index(), text);
            return;
        case TextStore::Empty:
            put_null(field->Index());
            return;
        case TextStore::Converted:
            break;
        }
        QVariant stored = field->stored_of_text(text);
        set(field, stored);
    } catch (...) {
        to_dataset();
        throw;
    }
}

// Hands the row held here to the dataset, in the state the steps would
// have left it: inserting or editing the row, with the fields set so far.
void TRowWriter::to_dataset()
{
    if (!direct_)
        return;
    // The rows posted before go first; one of them failing drops this one.
    flush();
    if (!direct_)
        return;
    direct_ = false;
    TDataSet& ds = *ds_;
    ds.retarget_ = false;
    ds.modified_ = changed_;
    ds.modifiedFields_ = modified_;
    if (mode_ != EditRows) {
        ds.state_ = dsInsert;
        ds.insertAt_ = int(ds.rows_.size());
        ds.buffer_ = std::move(row_);
    } else {
        ds.state_ = dsEdit;
        ds.insertAt_ = ds.cur_;
        ds.buffer_ = *ds.rows_[std::size_t(ds.cur_)];
        for (auto& e : edits_)
            ds.buffer_.values[std::size_t(e.first)] = std::move(e.second);
        edits_.clear();
    }
}

void TRowWriter::post()
{
    if (!direct_) {
        ds_->Post();
        return;
    }
    TDataSet& ds = *ds_;
    if (mode_ == AppendRowsInBulk) {
        // Rows setting other fields go in a statement of their own.
        if (heldCount_ > 0 && heldModified_ != modified_)
            flush();
        if (!direct_)
            return;   // a row held before failed: this one is dropped
        if (held_.size() <= heldCount_)
            held_.emplace_back();
        TDataSet::Row& slot = held_[heldCount_++];
        // The slot's emptied storage stays here for the next row begun.
        slot.values.swap(row_.values);
        if (heldCount_ == 1)
            heldModified_ = modified_;
        direct_ = false;
        if (heldCount_ == kBulkRows)
            flush();
        return;
    }
    if (mode_ == AppendRows) {
        TDataSet::Row stored;
        try {
            stored = ds.write_insert(row_, modified_);
        } catch (...) {
            to_dataset();
            throw;
        }
        direct_ = false;
        add_posted(stored);
        row_ = TDataSet::Row();
        row_.values.swap(stored.values);
    } else {
        if (changed_) {
            // The row itself takes the values while they are written, and
            // gets its own back if the table refuses them.
            TDataSet::Row& row = *ds.rows_[std::size_t(ds.cur_)];
            for (auto& e : edits_)
                row.values[std::size_t(e.first)].swap(e.second);
            ds.rowsInSortOrder_ = false;
            try {
                ds.write_update(row, modified_);
            } catch (...) {
                for (auto& e : edits_)
                    row.values[std::size_t(e.first)].swap(e.second);
                to_dataset();
                throw;
            }
        }
        direct_ = false;
        ds.insertAt_ = ds.cur_;
        edits_.clear();
    }
    browse_after_post(modified_);
}

// The row goes into a spare row object; the spare's value storage is left
// in stored, for the next row.
void TRowWriter::add_posted(TDataSet::Row& stored)
{
    TDataSet& ds = *ds_;
    stored.seq = ds.nextSeq_++;
    const int pos = ds.sortKeys_.empty() ? int(ds.rows_.size()) : ds.sorted_position(stored);
    ds.insertAt_ = int(ds.rows_.size());
    std::unique_ptr<TDataSet::Row> kept = TDataSet::new_row();
    kept->rowid = stored.rowid;
    kept->seq = stored.seq;
    kept->values.swap(stored.values);
    ds.rows_.insert(ds.rows_.begin() + pos, std::move(kept));
    ds.cur_ = pos;
}

void TRowWriter::inserting(TDataSet::Row& row, const TDataSet::ModifiedFields& modified)
{
    TDataSet& ds = *ds_;
    ds.retarget_ = false;
    ds.modified_ = std::find(modified.begin(), modified.end(), char(1)) != modified.end();
    ds.modifiedFields_ = modified;
    ds.state_ = dsInsert;
    ds.insertAt_ = int(ds.rows_.size());
    ds.buffer_ = std::move(row);
}

void TRowWriter::finish()
{
    flush();
}

void TRowWriter::flush()
{
    if (heldCount_ == 0)
        return;
    TDataSet& ds = *ds_;
    const std::size_t n = heldCount_;
    heldCount_ = 0;
    std::size_t written = 0;   // by the backend, several a statement
    std::size_t added = 0;     // into the dataset
    try {
        ds.write_inserts(held_.data(), n, heldModified_, written);
        for (; added < n; ++added) {
            TDataSet::Row& row = held_[added];
            if (added < written) {
                add_posted(row);
                continue;
            }
            TDataSet::Row stored = ds.write_insert(row, heldModified_);
            add_posted(stored);
            row.values.swap(stored.values);
        }
    } catch (...) {
        // The rows before went in as posted; the one at fault is being
        // inserted, as its own Post would have left it; the rest, and a row
        // begun meanwhile, are dropped.
        for (; added < written && added < n; ++added)
            add_posted(held_[added]);
        if (added > 0) {
            ds.modified_ = false;
            ds.bof_ = ds.eof_ = false;
        }
        if (added < n) {
            inserting(held_[added], heldModified_);
            for (std::size_t i = added; i < n; ++i)
                held_[i].values.clear();
        }
        direct_ = false;
        throw;
    }
    browse_after_post(heldModified_);
}

// A posted row leaves the dataset browsing with the cursor on it, as Post does.
void TRowWriter::browse_after_post(const TDataSet::ModifiedFields& modified)
{
    TDataSet& ds = *ds_;
    ds.modifiedFields_ = modified;
    ds.state_ = dsBrowse;
    ds.modified_ = false;
    ds.retarget_ = false;
    ds.bof_ = ds.eof_ = false;
    ds.buffer_ = TDataSet::Row();
}
