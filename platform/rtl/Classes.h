#pragma once
// TStringList: the list of lines behind memos, list boxes and the program's
// text files (UTF-8 with byte-order mark and CR LF when written).
#include <QString>
#include <QStringList>

#include "SysUtils.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <type_traits>
#include <vector>

// Raised on a list index out of range.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// The decoding LoadFromFile uses: a byte-order mark decides; without one the
// bytes are UTF-8 when they are valid UTF-8, else Windows-1252.
QString decode_text_file(const QByteArray& bytes);
QString decode_cp1252(const QByteArray& bytes);
// Lines split at CR LF, LF or CR; a final line break opens no further line.
QStringList split_lines(const QString& text);

struct TCarriedNumbers;

// How lines of one kind are made from their numbers.
struct TLineKind {
    // The line's text.
    QString (*text)(const TCarriedNumbers& numbers) = nullptr;
    // A key that orders two lines of this kind made with one decimal
    // separator as their texts sort (without regard to case) whenever the
    // two keys differ; false when the line has none and its text must
    // decide.
    bool (*orderKey)(const TCarriedNumbers& numbers, long long& key) = nullptr;
    // For two lines of this kind with equal keys, both made with this
    // decimal separator: below 0, 0 or above 0 as their texts compare, when
    // the numbers tell it; kLineOrderUnknown leaves it to the texts.
    int (*orderAlike)(const TCarriedNumbers& a, const TCarriedNumbers& b, char16_t decimalSeparator) = nullptr;
    // The key depends on values[0] alone: a line given new values with the
    // same values[0] keeps the key it has.
    bool keyOfFirstValue = false;
};
inline constexpr int kLineOrderUnknown = 2;

using TLineValues = std::array<double, 5>;

// What a rewrite gave a line (TStrings::setNumberValuesOf): nothing, new
// values, or new values it knows to be numbers (neither NaN nor infinite).
enum class TLineRewrite { Kept, Values, NumberValues };

// A line's values with the order key their kind's orderKey gives them,
// made beside them where that is cheaper (TStrings::AddNumberLines).
struct TKeyedLineValues {
    TLineValues values{};
    long long key = 0;
    bool hasKey = false;
    // All values are known to be numbers (not NaN or infinite): nothing
    // to look at.
    bool finite = false;
};

// Whether all values are numbers: v - v is 0 for a number and NaN for any
// other, and a NaN in a sum stays.
inline bool line_values_finite(const TLineValues& v)
{
    return (v[0] - v[0]) + (v[1] - v[1]) + (v[2] - v[2]) + (v[3] - v[3]) + (v[4] - v[4]) == 0;
}

// The numbers a line is made from, carried beside it: a calculation can
// hand a long list on to the next one without formatting and reading back
// every line, and the text is made only when somebody reads the line.
struct TLineNumbers {
    const TLineKind* kind = nullptr;
    TLineValues values{};
    QString field;   // a field carried as text

    // A view of these numbers, valid while they live.
    TCarriedNumbers carried() const;
};

// The numbers a list line carries, as the list holds them: the field text
// is held once by the list for all its lines made with it. Valid until the
// list changes.
struct TCarriedNumbers {
    const TLineKind* kind = nullptr;
    TLineValues values{};
    const QString* fieldText = nullptr;

    const QString& field() const { return *fieldText; }
    // A copy that holds its own field.
    TLineNumbers numbers() const { return TLineNumbers{kind, values, *fieldText}; }
};

inline TCarriedNumbers TLineNumbers::carried() const
{
    return TCarriedNumbers{kind, values, &field};
}

class TStrings {
public:
    TStrings() = default;
    // A copy holds its own field texts; a move takes them along, where
    // they stay.
    TStrings(const TStrings& other);
    TStrings& operator=(const TStrings& other);
    TStrings(TStrings&& other) noexcept { take(other); }
    TStrings& operator=(TStrings&& other) noexcept
    {
        if (&other != this)
            take(other);
        return *this;
    }
    virtual ~TStrings() = default;

    // Once lines carry numbers, carried_ holds one entry per line; lines_
    // may end early, its missing lines having no text yet.
    int Count() const { return carried_.empty() ? int(lines_.size()) : int(carried_.size()); }
    QString Strings(int i) const;                // raises EStringListError-like Exception out of range
    void setStrings(int i, const QString& s);
    QString operator[](int i) const { return Strings(i); }
    int Add(const QString& s);
    void Insert(int i, const QString& s);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& s) const;         // without regard to case, -1 when absent
    QString Text() const;                        // lines joined, each ended by CR LF
    void setText(const QString& text);           // split on CR LF, LF or CR
    const QStringList& list() const
    {
        make_texts();
        return lines_;
    }
    void Assign(const TStrings& other);

    // A line made from numbers: added at the end (a sorted list puts it in
    // its place), or in place of line i. Its text is what kind->text makes,
    // with the decimal separator of this moment. A line whose numbers are
    // not all finite is made into its text at once and carries none.
    int AddNumbers(const TLineNumbers& numbers);
    void setNumbers(int i, const TLineNumbers& numbers);
    // Many lines made from numbers, added as AddNumbers adds them one after
    // the other: the same texts, in the same places (a sorted list puts
    // each after its equals); the owner is told of the change once. Lines
    // that come in order cost one comparison each.
    void AddNumberLines(const std::vector<TLineNumbers>& numbers);
    // The same for lines of one kind sharing their text field, one per row
    // of values.
    void AddNumberLines(const TLineKind* kind, const QString& field, const std::vector<TLineValues>& values)
    {
        AddNumberLines(kind, field, int(values.size()), [&values](int k) { return values[std::size_t(k)]; });
    }
    // The same with `count` rows, row k as values(k) gives it: a long list
    // needs no list of rows beside it. values(k) may give TKeyedLineValues,
    // its key the one kind->orderKey gives those values.
    template <class Values>
    void AddNumberLines(const TLineKind* kind, const QString& field, int count, Values values)
    {
        if (count <= 0)
            return;
        const int first = begin_number_lines(count);
        const char16_t separator = FormatSettings().DecimalSeparator.unicode();
        const QString* text = held_field(field);
        try {
            if constexpr (std::is_same_v<std::decay_t<decltype(values(0))>, TKeyedLineValues>) {
                put_keyed_lines(first, count, kind, text, separator, values);
            } else {
                for (int k = 0; k < count; ++k)
                    put_number_line(first + k, kind, text, values(k), separator);
                note_out_of_key_order(first);
            }
        } catch (...) {
            abandon_number_lines(first);
            throw;
        }
        appended_lines(first);
    }
    // Line i, made from numbers, made from other values of its kind and
    // field, as setNumbers with those does. Raises EStringListError for a
    // line set as text.
    void setNumberValues(int i, const TLineValues& values);
    // Lines from `from` to `to` - 1 rewritten one after the other, as a loop
    // over them would: rewrite(i, numbers, values) sees line i's numbers
    // (null for a line set as text) and returns true to give the line the
    // values it put into `values`, as setNumberValues gives them; it may
    // also change line i itself (setStrings, setNumbers) and return false.
    // It may return a TLineRewrite instead: Values for true, Kept for
    // false, NumberValues for values it knows to be numbers.
    // A line that keeps its place is given its values without telling the
    // owner, who is told once at the end; one that moves moves at once.
    // Not inlined into its caller: its loop keeps its values in registers.
    template <class Rewrite>
    [[gnu::noinline]] void setNumberValuesOf(int from, int to, Rewrite rewrite)
    {
        if (from < to && (from < 0 || to > Count()))
            index_error(from < 0 ? from : to - 1);
        const char16_t separator = FormatSettings().DecimalSeparator.unicode();
        bool untold = false;
        for (int i = from; i < to; ++i) {
            // Lines keep their count: rewrite changes line i alone.
            const TCarriedNumbers* numbers = nullptr;
            if (!carried_.empty() && carried_[std::size_t(i)].numbers.kind)
                numbers = &carried_[std::size_t(i)].numbers;
            TLineValues values;
            const auto given = rewrite(i, numbers, values);
            bool knownNumbers = false;
            if constexpr (std::is_same_v<std::decay_t<decltype(given)>, TLineRewrite>) {
                if (given == TLineRewrite::Kept)
                    continue;
                knownNumbers = given == TLineRewrite::NumberValues;
            } else {
                if (!given)
                    continue;
            }
            if (quietly_in_place(i, values, separator, knownNumbers)
                || put_number_values(i, values, separator, true))
                untold = true;
        }
        if (untold)
            replaced_lines_in_place();
    }
    // The numbers line i was made from, or null for a line set as text.
    const TCarriedNumbers* Numbers(int i) const
    {
        if (i < 0 || i >= Count())
            index_error(i);
        if (carried_.empty())
            return nullptr;
        const Carried& c = carried_[std::size_t(i)];
        return c.numbers.kind ? &c.numbers : nullptr;
    }
    // The lines from `from` on made from numbers, up to the first one set
    // as text or to `to`, each given to read(i, numbers) in turn, as a loop
    // over Numbers(i) would; where that first line set as text stands (`to`
    // when there is none). read must not change the list.
    template <class Read>
    int readNumberLines(int from, int to, Read read) const
    {
        if (from < to && (from < 0 || to > Count()))
            index_error(from < 0 ? from : to - 1);
        if (carried_.empty())
            return from;
        const Carried* c = carried_.data();
        int i = from;
        for (; i < to && c[i].numbers.kind; ++i)
            read(i, c[i].numbers);
        return i;
    }

    // Reads a text file: UTF-8 (with or without BOM) or UTF-16 with BOM.
    // Raises EInOutError when the file cannot be read.
    void LoadFromFile(const QString& path);
    // Writes UTF-8 with BOM and CR LF, whole. Raises EInOutError on failure.
    void SaveToFile(const QString& path) const;
    // The bytes SaveToFile writes.
    QByteArray file_bytes() const;

protected:
    virtual void changed() {}
    // Add's hook: the new line stands last. A list that keeps itself in order
    // moves it into place and returns where it now stands.
    virtual int appended()
    {
        changed();
        return Count() - 1;
    }
    // AddNumberLines' hook: the lines from `first` on are new, in the order
    // given. A list that keeps itself in order moves each into place as
    // appended() would have, one after the other; out_of_key_order() names
    // the new lines to look at.
    virtual void appended_lines(int first)
    {
        Q_UNUSED(first);
        changed();
    }
    // setStrings' hook: line i was replaced.
    virtual void replaced(int i)
    {
        Q_UNUSED(i);
        changed();
    }
    // setNumberValues' hook for a line that provably keeps its place: its
    // order key stayed and lies strictly between its neighbours' keys (all
    // made with one decimal separator), so a sorted list would not move it.
    virtual void replaced_in_place(int i) { replaced(i); }
    // setNumberValuesOf's hook, once for all the lines it gave new values
    // in place (each as replaced_in_place would have found it).
    virtual void replaced_lines_in_place() { changed(); }
    // Makes the text of every line that has none yet; of line i.
    void make_texts() const;
    const QString& line_text(int i) const;
    // A key ordering line i as its text sorts, when its numbers give one.
    bool order_key(int i, long long& key) const;
    // Whether line a sorts before line b by `before` on their texts; lines
    // made with one decimal separator whose numbers give different keys are
    // ordered without their texts.
    bool lines_before(int a, int b, bool (*before)(const QString&, const QString&)) const
    {
        if (!carried_.empty()) {
            const Carried& ca = carried_[std::size_t(a)];
            const Carried& cb = carried_[std::size_t(b)];
            if (ca.hasKey && cb.hasKey && ca.key != cb.key && ca.decimalSeparator == cb.decimalSeparator)
                return ca.key < cb.key;
        }
        return lines_before_alike(a, b, before);
    }
    bool carries_numbers() const { return !carried_.empty(); }
    // The first line from i on (i at least 1) that its key does not place
    // strictly after the line before it (keys, both made with one decimal
    // separator); Count() when there is none. lines_before(j, j - 1) is
    // false for every line j skipped.
    int first_not_keyed_after(int i) const
    {
        const int count = Count();
        if (carried_.empty())
            return i < count ? i : count;
        const Carried* c = carried_.data();
        for (; i < count; ++i) {
            const Carried& p = c[i - 1];
            const Carried& n = c[i];
            if (!(p.hasKey & n.hasKey) || p.decimalSeparator != n.decimalSeparator || !(p.key < n.key))
                return i;
        }
        return count;
    }
    // During appended_lines: the new lines (at least 1), ascending, that
    // their keys did not place strictly after the line before them when
    // they were added (keys made with one decimal separator). Every other
    // new line j sorted after line j - 1 then: it still does unless line
    // j - 1 was moved away since.
    const std::vector<int>& out_of_key_order() const { return outOfKeyOrder_; }
    // Keeps the carried numbers in step when lines move.
    void move_line(int from, int to);
    void sort_lines_by(bool (*before)(const QString&, const QString&));
    void forget_numbers();

    // The lines' texts. Lines made from numbers hold none until it is made:
    // while the list carries numbers, lines_ may be shorter than the list,
    // the lines after its end having no text (null).
    mutable QStringList lines_;
    // Gives every line its place in lines_ (null where it has no text).
    void fill_texts() const
    {
        if (lines_.size() < Count())
            lines_.resize(Count());
    }

private:
    // Plain data, so that a long list is made, moved and dropped without
    // a step per line; all zero is a line set as text. One line fills one
    // cache line: the lists' loops walk long lists of them.
    struct alignas(64) Carried {
        TCarriedNumbers numbers;
        // The kind's order key, taken once; a key that does not fit is
        // not taken (the line is ordered as one without).
        std::int32_t key = 0;
        char16_t decimalSeparator = 0;
        mutable bool unmade = false;   // its text is still to be made
        bool hasKey = false;
    };
    static bool key_fits(long long key) { return std::int32_t(key) == key; }
    [[noreturn]] static void index_error(int i);
    // Takes other's lines, leaving it empty.
    void take(TStrings& other) noexcept;
    // The list's own copy of a field text, shared by every line made with
    // it: the last one asked for, or found among those held.
    const QString* held_field(const QString& field)
    {
        if (lastField_ && lastField_->size() == field.size() && lastField_->isNull() == field.isNull()
            && (lastField_->constData() == field.constData() || *lastField_ == field))
            return lastField_;
        return hold_field(field);
    }
    const QString* hold_field(const QString& field);
    // Room for `count` more lines at the end; the index of the first.
    // Their numbers follow with put_number_line, one after the other.
    int begin_number_lines(int count);
    // AddNumberLines' loop for values that come with their keys: the lines
    // their keys do not place after the line before are noted on the way.
    // A function of its own, so that the loop keeps its values in
    // registers. carried_ has room for all `count`.
    template <class Values>
    [[gnu::noinline]] void put_keyed_lines(int first, int count, const TLineKind* kind, const QString* text,
                                           char16_t separator, Values& values)
    {
        bool keyedBefore = first > 0 && carried_[std::size_t(first - 1)].hasKey
            && carried_[std::size_t(first - 1)].decimalSeparator == separator;
        long long keyBefore = keyedBefore ? carried_[std::size_t(first - 1)].key : 0;
        for (int k = 0; k < count; ++k) {
            const TKeyedLineValues v = values(k);
            const bool keyed = v.hasKey && key_fits(v.key);
            Carried& c = carried_.emplace_back(
                Carried{{kind, v.values, text}, keyed ? std::int32_t(v.key) : 0, separator, true, keyed});
            ++unmade_;
            if (!v.finite && !line_values_finite(v.values))
                carried_not_numbers(first + k, c);
            if (!(keyedBefore && c.hasKey && keyBefore < c.key) && first + k > 0)
                outOfKeyOrder_.push_back(first + k);
            keyedBefore = c.hasKey;
            keyBefore = c.key;
        }
    }
    // Drops the lines from `first` on again (their numbers failed).
    void abandon_number_lines(int first);
    // Notes the lines from `first` on that out_of_key_order names.
    void note_out_of_key_order(int first);
    // Line i, the next of those, made from numbers: each slot is written
    // once.
    void put_number_line(int i, const TLineKind* kind, const QString* field, const TLineValues& values,
                         char16_t decimalSeparator)
    {
        Carried& c = carried_.emplace_back(Carried{{kind, values, field}, 0, decimalSeparator, false, false});
        carried_set(i, c, false);
    }
    // Line i given new values when it provably keeps its place (as a
    // sorted list would find, its neighbours ordered before and after it by
    // their keys or, where a key is shared, by the kind's numbers) and all
    // is plain: its key, made from the same x, stays, the values are
    // numbers, its text was not made. False, and nothing changed,
    // otherwise.
    bool quietly_in_place(int i, const TLineValues& values, char16_t decimalSeparator, bool knownNumbers)
    {
        // carried_ holds one entry per line, or none.
        const std::size_t count = carried_.size();
        if (count == 0)
            return false;
        Carried* const lines = carried_.data();
        Carried& c = lines[i];
        if (!c.numbers.kind || !c.hasKey || !c.numbers.kind->keyOfFirstValue
            || std::memcmp(&c.numbers.values[0], &values[0], sizeof values[0]) != 0 || has_text(i, c)
            || (!knownNumbers && !line_values_finite(values)))
            return false;
        if (i > 0 && !quietly_ordered(lines[i - 1], c, values, false, decimalSeparator))
            return false;
        if (std::size_t(i) + 1 < count && !quietly_ordered(lines[i + 1], c, values, true, decimalSeparator))
            return false;
        if (!c.unmade) {
            c.unmade = true;
            ++unmade_;
        }
        c.numbers.values = values;
        c.decimalSeparator = decimalSeparator;
        return true;
    }
    // Whether line i (carried as c) holds a text: a line whose text is
    // still to be made holds none.
    bool has_text(int i, const Carried& c) const
    {
        return !c.unmade && i < lines_.size() && !lines_.at(i).isNull();
    }
    // Whether line c, with its key and the new `values`, stays where it is
    // beside `other`, the line before it or (`otherAfter`) after it: other
    // does not sort after it, or before it, by their keys or by the kind's
    // numbers for a shared key. False when only the texts could tell.
    static bool quietly_ordered(const Carried& other, const Carried& c, const TLineValues& values, bool otherAfter,
                                char16_t decimalSeparator)
    {
        if (!other.hasKey || other.decimalSeparator != decimalSeparator)
            return false;
        if (other.key != c.key)
            return otherAfter ? c.key < other.key : other.key < c.key;
        return quietly_ordered_alike(other, c, values, otherAfter, decimalSeparator);
    }
    static bool quietly_ordered_alike(const Carried& other, const Carried& c, const TLineValues& values,
                                      bool otherAfter, char16_t decimalSeparator);
    // setNumberValues with the separator given; true when the line kept
    // its place and, with `quiet`, the owner was not told.
    bool put_number_values(int i, const TLineValues& values, char16_t decimalSeparator, bool quiet);
    // lines_before for lines whose keys cannot tell their order.
    bool lines_before_alike(int a, int b, bool (*before)(const QString&, const QString&)) const;
    void set_carried(int i, const TLineNumbers& numbers, char16_t decimalSeparator);
    // Line i's carried numbers and separator were just put in c: the rest
    // follows from them.
    void carried_set(int i, Carried& c, bool keepKey)
    {
        c.unmade = true;
        ++unmade_;
        if (!keepKey) {
            long long key = 0;
            c.hasKey = c.numbers.kind && c.numbers.kind->orderKey && c.numbers.kind->orderKey(c.numbers, key)
                && key_fits(key);
            c.key = c.hasKey ? std::int32_t(key) : 0;
        }
        if (!line_values_finite(c.numbers.values))
            carried_not_numbers(i, c);
    }
    // Not a number: the text is all there is to read.
    void carried_not_numbers(int i, Carried& c);
    // Whether line i, with its key, sorts strictly after line i - 1 and
    // before line i + 1 by their keys alone.
    bool keyed_between_neighbours(int i) const;
    void make_text(int i) const;
    // Empty while no line carries numbers; then one entry per line.
    std::vector<Carried> carried_;
    mutable int unmade_ = 0;
    // The field texts the lines carry; a deque keeps them where they are.
    std::deque<QString> fields_;
    const QString* lastField_ = nullptr;
    std::vector<int> outOfKeyOrder_;
};

class TStringList : public TStrings {
};

// Sorts ascending as a sorted list box does: without regard to case, by the
// collation of the user's locale. Items that compare equal keep their order.
void SortByLocale(QStringList& items);
// The comparison SortByLocale orders by: below 0, 0 or above 0.
int CompareByLocale(const QString& a, const QString& b);
