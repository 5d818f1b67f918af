#pragma once
// TStringList: the list of lines behind memos, list boxes and the program's
// text files (UTF-8 with byte-order mark and CR LF when written).
#include <QString>
#include <QStringList>

#include "SysUtils.h"

#include <array>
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

struct TLineNumbers;

// How lines of one kind are made from their numbers.
struct TLineKind {
    // The line's text.
    QString (*text)(const TLineNumbers& numbers) = nullptr;
    // A key that orders two lines of this kind made with one decimal
    // separator as their texts sort (without regard to case) whenever the
    // two keys differ; false when the line has none and its text must
    // decide.
    bool (*orderKey)(const TLineNumbers& numbers, long long& key) = nullptr;
    // For two lines of this kind with equal keys (made with one decimal
    // separator): below 0, 0 or above 0 as their texts compare, when the
    // numbers tell it; kLineOrderUnknown leaves it to the texts.
    int (*orderAlike)(const TLineNumbers& a, const TLineNumbers& b) = nullptr;
    // The key depends on values[0] alone: a line given new values with the
    // same values[0] keeps the key it has.
    bool keyOfFirstValue = false;
};
inline constexpr int kLineOrderUnknown = 2;

using TLineValues = std::array<double, 5>;

// The numbers a line was made from, carried beside it: a calculation can
// hand a long list on to the next one without formatting and reading back
// every line, and the text is made only when somebody reads the line.
struct TLineNumbers {
    const TLineKind* kind = nullptr;
    TLineValues values{};
    QString field;   // a field carried as text
};

class TStrings {
public:
    virtual ~TStrings() = default;

    int Count() const { return int(lines_.size()); }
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
    void setNumbers(int i, const TLineNumbers& numbers) { setNumbers(i, TLineNumbers(numbers)); }
    void setNumbers(int i, TLineNumbers&& numbers);
    // Many lines made from numbers, added as AddNumbers adds them one after
    // the other: the same texts, in the same places (a sorted list puts
    // each after its equals); the owner is told of the change once. Lines
    // that come in order cost one comparison each.
    void AddNumberLines(std::vector<TLineNumbers> numbers);
    // The same for lines of one kind sharing their text field, one per row
    // of values.
    void AddNumberLines(const TLineKind* kind, const QString& field, const std::vector<TLineValues>& values)
    {
        AddNumberLines(kind, field, int(values.size()), [&values](int k) { return values[std::size_t(k)]; });
    }
    // The same with `count` rows, row k as values(k) gives it: a long list
    // needs no list of rows beside it.
    template <class Values>
    void AddNumberLines(const TLineKind* kind, const QString& field, int count, Values values)
    {
        if (count <= 0)
            return;
        const int first = begin_number_lines(count);
        const QChar separator = FormatSettings().DecimalSeparator;
        for (int k = 0; k < count; ++k)
            put_number_line(first + k, kind, field, values(k), separator);
        appended_lines(first);
    }
    // Line i, made from numbers, made from other values of its kind and
    // field, as setNumbers with those does. Raises EStringListError for a
    // line set as text.
    void setNumberValues(int i, const TLineValues& values);
    // The numbers line i was made from, or null for a line set as text.
    const TLineNumbers* Numbers(int i) const
    {
        if (i < 0 || i >= Count())
            index_error(i);
        if (carried_.empty())
            return nullptr;
        const Carried& c = carried_[std::size_t(i)];
        return c.numbers.kind ? &c.numbers : nullptr;
    }

    // Reads a text file: UTF-8 (with or without BOM) or UTF-16 with BOM.
    // Raises EInOutError when the file cannot be read.
    void LoadFromFile(const QString& path);
    // Writes UTF-8 with BOM and CR LF, whole. Raises EInOutError on failure.
    void SaveToFile(const QString& path) const;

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
    // appended() would have, one after the other.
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
    // Keeps the carried numbers in step when lines move.
    void move_line(int from, int to);
    void sort_lines_by(bool (*before)(const QString&, const QString&));
    void forget_numbers();

    // Lines made from numbers hold no text until it is made.
    mutable QStringList lines_;

private:
    struct Carried {
        TLineNumbers numbers;
        QChar decimalSeparator;
        mutable bool made = true;
        bool hasKey = false;   // the kind's order key, taken once
        long long key = 0;
    };
    [[noreturn]] static void index_error(int i);
    // Room for `count` more lines at the end; the index of the first.
    int begin_number_lines(int count);
    void put_number_line(int i, const TLineKind* kind, const QString& field, const TLineValues& values,
                         QChar decimalSeparator);
    // lines_before for lines whose keys cannot tell their order.
    bool lines_before_alike(int a, int b, bool (*before)(const QString&, const QString&)) const;
    void set_carried(int i, TLineNumbers numbers, QChar decimalSeparator);
    // Line i's carried numbers were just put in c: the rest follows from them.
    void carried_set(int i, Carried& c, QChar decimalSeparator, bool keepKey = false);
    // Whether line i, with its key, sorts strictly after line i - 1 and
    // before line i + 1 by their keys alone.
    bool keyed_between_neighbours(int i) const;
    void make_text(int i) const;
    // Empty while no line carries numbers; then one entry per line.
    std::vector<Carried> carried_;
    mutable int unmade_ = 0;
};

class TStringList : public TStrings {
};

// Sorts ascending as a sorted list box does: without regard to case, by the
// collation of the user's locale. Items that compare equal keep their order.
void SortByLocale(QStringList& items);
// The comparison SortByLocale orders by: below 0, 0 or above 0.
int CompareByLocale(const QString& a, const QString& b);
