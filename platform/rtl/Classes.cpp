#include "Classes.h"
#include "FailureReason.h"
#include "WholeFile.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

void check_index(int i, int count)
{
    if (i < 0 || i >= count)
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

// Bytes 0x80..0x9F of the Windows Western code page; the rest is Latin-1.
const char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString decode_cp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += (b >= 0x80 && b < 0xA0) ? QChar(cp1252_high[b - 0x80]) : QChar(b);
    }
    return text;
}

// Byte-order mark first; without one, UTF-8 when the bytes are valid UTF-8,
// else the Windows code page older files were written in.
QString decode_text_file(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? decode_cp1252(bytes) : text;
}

QStringList split_lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A final line break ends the last line; it does not open an empty one.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QString TStrings::Strings(int i) const
{
    check_index(i, Count());
    return line_text(i);
}

void TStrings::setStrings(int i, const QString& s)
{
    check_index(i, Count());
    if (carries_numbers()) {
        Carried& c = carried_[std::size_t(i)];
        if (c.unmade)
            --unmade_;
        c = Carried{};
        fill_texts();
    }
    lines_[i] = s;
    replaced(i);
}

int TStrings::Add(const QString& s)
{
    fill_texts();
    lines_.append(s);
    if (carries_numbers())
        carried_.emplace_back();
    return appended();
}

void TStrings::Insert(int i, const QString& s)
{
    if (i != Count())
        check_index(i, Count());
    fill_texts();
    lines_.insert(i, s);
    if (carries_numbers())
        carried_.insert(carried_.begin() + i, Carried{});
    changed();
}

void TStrings::Delete(int i)
{
    check_index(i, Count());
    if (i < lines_.size())
        lines_.removeAt(i);
    if (carries_numbers()) {
        if (carried_[std::size_t(i)].unmade)
            --unmade_;
        carried_.erase(carried_.begin() + i);
    }
    changed();
}

void TStrings::Clear()
{
    if (Count() == 0)
        return;
    lines_.clear();
    forget_numbers();
    changed();
}

int TStrings::IndexOf(const QString& s) const
{
    make_texts();
    for (int i = 0; i < Count(); ++i)
        if (lines_.at(i).compare(s, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TStrings::Text() const
{
    make_texts();
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

void TStrings::setText(const QString& text)
{
    lines_ = split_lines(text);
    forget_numbers();
    changed();
}

TStrings::TStrings(const TStrings& other)
    : lines_(other.lines_)
    , carried_(other.carried_)
    , unmade_(other.unmade_)
{
    for (Carried& c : carried_)
        if (c.numbers.kind)
            c.numbers.fieldText = held_field(*c.numbers.fieldText);
}

TStrings& TStrings::operator=(const TStrings& other)
{
    if (&other != this) {
        TStrings copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void TStrings::take(TStrings& other) noexcept
{
    // A deque handed on keeps its texts where they are.
    lines_ = std::move(other.lines_);
    carried_ = std::move(other.carried_);
    unmade_ = other.unmade_;
    fields_ = std::move(other.fields_);
    lastField_ = other.lastField_;
    other.lines_.clear();
    other.carried_.clear();
    other.unmade_ = 0;
    other.fields_.clear();
    other.lastField_ = nullptr;
}

void TStrings::Assign(const TStrings& other)
{
    if (&other == this)
        return;
    other.make_texts();
    lines_ = other.lines_;
    forget_numbers();
    carried_ = other.carried_;
    // The copy holds its own field texts.
    for (Carried& c : carried_)
        if (c.numbers.kind)
            c.numbers.fieldText = held_field(*c.numbers.fieldText);
    changed();
}

// ------------------------------------------------------- lines from numbers

void TStrings::forget_numbers()
{
    carried_.clear();
    unmade_ = 0;
    fields_.clear();
    lastField_ = nullptr;
}

void TStrings::index_error(int i)
{
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

const QString* TStrings::hold_field(const QString& field)
{
    // Few texts are held at a time (a list's lines share one or two); a
    // long search is not worth it when many are, a second copy is.
    int looked = 0;
    for (auto it = fields_.rbegin(); it != fields_.rend() && looked < 32; ++it, ++looked)
        if (it->size() == field.size() && it->isNull() == field.isNull() && *it == field)
            return lastField_ = &*it;
    fields_.push_back(field);
    return lastField_ = &fields_.back();
}

void TStrings::set_carried(int i, const TLineNumbers& numbers, char16_t decimalSeparator)
{
    if (!carries_numbers())
        carried_.resize(std::size_t(Count()));
    Carried& c = carried_[std::size_t(i)];
    if (c.unmade)
        --unmade_;
    c.numbers.kind = numbers.kind;
    c.numbers.values = numbers.values;
    c.numbers.fieldText = held_field(numbers.field);
    c.decimalSeparator = decimalSeparator;
    carried_set(i, c, false);
}

void TStrings::carried_not_numbers(int i, Carried& c)
{
    make_text(i);
    c = Carried{};
}

int TStrings::AddNumbers(const TLineNumbers& numbers)
{
    // A line made from numbers needs no text yet.
    if (carries_numbers())
        carried_.emplace_back();
    else
        lines_.append(QString());
    set_carried(Count() - 1, numbers, FormatSettings().DecimalSeparator.unicode());
    return appended();
}

void TStrings::AddNumberLines(const std::vector<TLineNumbers>& numbers)
{
    if (numbers.empty())
        return;
    const int first = begin_number_lines(int(numbers.size()));
    const char16_t separator = FormatSettings().DecimalSeparator.unicode();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const TLineNumbers& n = numbers[k];
        put_number_line(first + int(k), n.kind, held_field(n.field), n.values, separator);
    }
    note_out_of_key_order(first);
    appended_lines(first);
}

void TStrings::note_out_of_key_order(int first)
{
    for (int i = first_not_keyed_after(std::max(first, 1)); i < Count(); i = first_not_keyed_after(i + 1))
        outOfKeyOrder_.push_back(i);
}

int TStrings::begin_number_lines(int count)
{
    const int first = Count();
    const std::size_t total = std::size_t(first) + std::size_t(count);
    outOfKeyOrder_.clear();
    // The new lines get no text: lines_ ends before them. The lines before,
    // if none carried numbers yet, carry none.
    carried_.resize(std::size_t(first));
    carried_.reserve(total);
    return first;
}

void TStrings::abandon_number_lines(int first)
{
    for (std::size_t k = std::size_t(first); k < carried_.size(); ++k)
        if (carried_[k].unmade)
            --unmade_;
    carried_.resize(std::size_t(first));
    if (lines_.size() > first)
        lines_.resize(first);
}

bool TStrings::quietly_ordered_alike(const Carried& other, const Carried& c, const TLineValues& values,
                                     bool otherAfter, char16_t decimalSeparator)
{
    const TLineKind* kind = c.numbers.kind;
    if (other.numbers.kind != kind || !kind->orderAlike)
        return false;
    // Neither sorts before the one it stands before.
    const TCarriedNumbers now{kind, values, c.numbers.fieldText};
    const int order = otherAfter ? kind->orderAlike(other.numbers, now, decimalSeparator)
                                 : kind->orderAlike(now, other.numbers, decimalSeparator);
    return order != kLineOrderUnknown && order >= 0;
}

void TStrings::setNumberValues(int i, const TLineValues& values)
{
    put_number_values(i, values, FormatSettings().DecimalSeparator.unicode(), false);
}

bool TStrings::put_number_values(int i, const TLineValues& values, char16_t decimalSeparator, bool quiet)
{
    if (i < 0 || i >= Count())
        index_error(i);
    if (!carries_numbers() || !carried_[std::size_t(i)].numbers.kind)
        throw EStringListError(QStringLiteral("List line %1 carries no numbers").arg(i));
    if (i < lines_.size() && !lines_.at(i).isNull())
        lines_[i] = QString();
    Carried& c = carried_[std::size_t(i)];
    if (c.unmade)
        --unmade_;
    const bool keepKey = c.numbers.kind->keyOfFirstValue
        && std::memcmp(&c.numbers.values[0], &values[0], sizeof values[0]) == 0;
    c.numbers.values = values;
    c.decimalSeparator = decimalSeparator;
    carried_set(i, c, keepKey);
    // carried_set drops the numbers of a line that is not all numbers.
    if (keepKey && c.numbers.kind && keyed_between_neighbours(i)) {
        if (quiet)
            return true;
        replaced_in_place(i);
    } else {
        replaced(i);
    }
    return false;
}

bool TStrings::keyed_between_neighbours(int i) const
{
    const Carried& c = carried_[std::size_t(i)];
    if (!c.hasKey)
        return false;
    if (i > 0) {
        const Carried& p = carried_[std::size_t(i - 1)];
        if (!p.hasKey || p.decimalSeparator != c.decimalSeparator || !(p.key < c.key))
            return false;
    }
    if (std::size_t(i) + 1 < carried_.size()) {
        const Carried& n = carried_[std::size_t(i + 1)];
        if (!n.hasKey || n.decimalSeparator != c.decimalSeparator || !(c.key < n.key))
            return false;
    }
    return true;
}

void TStrings::setNumbers(int i, const TLineNumbers& numbers)
{
    if (i < 0 || i >= Count())
        index_error(i);
    if (i < lines_.size())
        lines_[i] = QString();
    set_carried(i, numbers, FormatSettings().DecimalSeparator.unicode());
    replaced(i);
}

void TStrings::make_text(int i) const
{
    const Carried& c = carried_[std::size_t(i)];
    // The text as it would have been made when the line was set.
    TFormatSettings& settings = FormatSettings();
    const QChar now = settings.DecimalSeparator;
    settings.DecimalSeparator = QChar(c.decimalSeparator);
    fill_texts();
    lines_[i] = c.numbers.kind->text(c.numbers);
    settings.DecimalSeparator = now;
    c.unmade = false;
    --unmade_;
}

void TStrings::make_texts() const
{
    fill_texts();
    if (unmade_ == 0)
        return;
    for (int i = 0; i < Count(); ++i)
        if (carried_[std::size_t(i)].unmade)
            make_text(i);
}

const QString& TStrings::line_text(int i) const
{
    if (unmade_ > 0 && carried_[std::size_t(i)].unmade)
        make_text(i);
    if (i >= lines_.size()) {
        static const QString none;
        return none;
    }
    return lines_.at(i);
}

bool TStrings::order_key(int i, long long& key) const
{
    if (!carries_numbers())
        return false;
    const Carried& c = carried_[std::size_t(i)];
    key = c.key;
    return c.hasKey;
}

bool TStrings::lines_before_alike(int a, int b, bool (*before)(const QString&, const QString&)) const
{
    // Keys and numbers tell the order of lines made with one separator
    // only: with two, the separators may be what the texts differ in first.
    if (carries_numbers() && carried_[std::size_t(a)].hasKey && carried_[std::size_t(b)].hasKey
        && carried_[std::size_t(a)].decimalSeparator == carried_[std::size_t(b)].decimalSeparator) {
        const Carried& ca = carried_[std::size_t(a)];
        const Carried& cb = carried_[std::size_t(b)];
        if (ca.key != cb.key)
            return ca.key < cb.key;
        // Alike lines whose numbers tell their order.
        if (ca.numbers.kind == cb.numbers.kind && ca.numbers.kind->orderAlike) {
            const int order = ca.numbers.kind->orderAlike(ca.numbers, cb.numbers, ca.decimalSeparator);
            if (order != kLineOrderUnknown)
                return order < 0;
        }
    }
    // Making b's text may give lines_ room for it, which moves a's: a's
    // is held apart.
    const QString textA = line_text(a);
    return before(textA, line_text(b));
}

void TStrings::move_line(int from, int to)
{
    // Lines without texts after lines_'s end move without it.
    if (std::min(from, to) < lines_.size()) {
        if (std::max(from, to) >= lines_.size())
            fill_texts();
        lines_.move(from, to);
    }
    if (carries_numbers()) {
        // Only the lines in between shift, not the rest of a long list.
        const auto at = [this](int k) { return carried_.begin() + k; };
        if (from > to)
            std::rotate(at(to), at(from), at(from + 1));
        else if (from < to)
            std::rotate(at(from), at(from + 1), at(to + 1));
    }
}

void TStrings::sort_lines_by(bool (*before)(const QString&, const QString&))
{
    if (!carries_numbers()) {
        if (!std::is_sorted(lines_.begin(), lines_.end(), before))
            std::stable_sort(lines_.begin(), lines_.end(), before);
        return;
    }
    bool sorted = true;
    for (int i = 1; i < Count() && sorted; ++i)
        sorted = !lines_before(i, i - 1, before);
    if (sorted)
        return;
    make_texts();
    std::vector<int> order(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        order[std::size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return before(lines_[a], lines_[b]); });
    QStringList lines;
    std::vector<Carried> carried;
    lines.reserve(Count());
    carried.reserve(carried_.size());
    for (int i : order) {
        lines << lines_[i];
        carried.push_back(carried_[std::size_t(i)]);
    }
    lines_ = lines;
    carried_ = std::move(carried);
}

void TStrings::LoadFromFile(const QString& path)
{
    QFile file(path);
    const auto refuse = [&file, &path](int errorNumber) {
        const QString why = file_failure_text(file, errorNumber, false);
        return EInOutError(not_read_message(path, why), why);
    };
    if (!file.open(QIODevice::ReadOnly))
        throw refuse(errno);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw refuse(errno);
    lines_ = split_lines(decode_text_file(bytes));
    forget_numbers();
    changed();
}

// Written whole: a failed write never leaves half a file behind.
QByteArray TStrings::file_bytes() const
{
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += Text().toUtf8();
    return bytes;
}

void TStrings::SaveToFile(const QString& path) const
{
    const QString why = write_file_whole(path, file_bytes());
    if (!why.isEmpty())
        throw EInOutError(not_saved_message(path, why), why);
}

int CompareByLocale(const QString& a, const QString& b)
{
    // One collator per locale: making one for every comparison is slow.
    static QCollator collator;
    static QString localeName;
    if (localeName.isEmpty() || localeName != QLocale().name()) {
        localeName = QLocale().name();
        collator = QCollator(QLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator.compare(a, b);
}

void SortByLocale(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return CompareByLocale(a, b) < 0; });
}
