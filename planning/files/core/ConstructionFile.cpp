#include "ConstructionFile.h"

#include "Classes.h"
#include "FailureReason.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <QFile>

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace construction_file {

namespace {

const QString edgeMarker = QStringLiteral("STWA");
const QString pictureMarker = QStringLiteral("QXR_GRF__A");

// A whole number as the strict conversion reads it; no exception.
bool strict_int(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

int truncated_int(double v)
{
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return int(v);
}

// Separators of line 0 and of line 22 cannot stand inside a value.
QString without(QString text, const QString& characters)
{
    for (const QChar c : characters)
        text.replace(c, QLatin1Char(','));
    return text;
}

QStringList without_trailing_empty(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

const QStringList& accepted_tags()
{
    static const QStringList tags{QStringLiteral(";03;"), QStringLiteral(";S4;"), QStringLiteral(";07;"),
                                  QStringLiteral(";08;"), QStringLiteral(";09;"), QStringLiteral(";C3;"),
                                  QStringLiteral(";C4;"), QStringLiteral(";C5;"), QStringLiteral(";C6;"),
                                  QStringLiteral(";02;")};
    return tags;
}

bool is_accepted_tag(const QString& tag)
{
    return accepted_tags().contains(tag);
}

int record_length(const QString& tag)
{
    return tag == QLatin1String(";02;") ? 50 : 52;
}

const QStringList& field_names()
{
    static const QStringList names = [] {
        QStringList n{QStringLiteral("Bauteil"), QStringLiteral("X"),      QStringLiteral("Y"),
                      QStringLiteral("X1"),      QStringLiteral("Y1"),     QStringLiteral("Richtung"),
                      QStringLiteral("Kurzzeichen"), QStringLiteral("Kraft1"), QStringLiteral("XL1"),
                      QStringLiteral("Kraft2"),  QStringLiteral("XL2"),    QStringLiteral("Kraft3"),
                      QStringLiteral("XL3"),     QStringLiteral("LK")};
        for (int i = 1; i <= 8; ++i)
            n << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
        n << QStringLiteral("Text01") << QStringLiteral("Text02");
        for (int i = 10; i <= 35; ++i)
            n << QStringLiteral("W%1").arg(i);
        n << QStringLiteral("LN") << QStringLiteral("ZN") << QStringLiteral("XYPos");
        return n;
    }();
    return names;
}

// ---- writing

QString line_value(const QString& value)
{
    QString v = value;
    if (v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'))) {
        v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // "QXR_GRF__A" needs no test of its own: the reader tests its first four
    // characters only after they failed to be "STWA".
    if (v.startsWith(edgeMarker) || v.startsWith(pictureMarker))
        v.prepend(QLatin1Char(' '));
    return v;
}

void append_element_lines(QStringList& lines, const ElementRecord& r, int length)
{
    for (int f = 0; f < length; ++f) {
        if (f == Text01)
            lines << line_value(without(r[Text01], QStringLiteral(";")) + QLatin1Char(';') + r[XYPos] + QLatin1Char(';'));
        else
            lines << line_value(r[f]);
    }
}

QStringList write_lines(const ConstructionFile& file)
{
    QStringList lines;
    lines.reserve(32 + file.remarks.size() + file.note.size() + file.calcRemarks.size()
                  + 52 * qsizetype(file.elements.size()));
    // A header that named nothing (no ";" after the tag) is written so again.
    const bool bareHeader = !file.projectName && !file.projectNumber && file.fireCode == QLatin1String("0")
                            && file.loadFactor.isEmpty() && file.pageDigits.isEmpty();
    QString header = file.tag;
    if (!bareHeader) {
        header += without(file.projectName.value_or(QString()), QStringLiteral(";:"));
        if (file.projectNumber)
            header += QLatin1Char(':') + without(*file.projectNumber, QStringLiteral(";"));
        header += QLatin1Char(';') + file.fireCode + QLatin1Char(';') + file.loadFactor + QLatin1Char(';')
                  + file.pageDigits + QLatin1Char(';');
    }
    lines << line_value(header);
    lines << line_value(file.assembly);
    for (const QStringList& block : file.blocks)
        for (int i = 0; i < 6; ++i)
            lines << (i < block.size() ? line_value(Trim(block.at(i))) : QString());
    lines << QString::number(file.senderIndex);
    for (int i = 0; i < 6; ++i)
        lines << QString();
    for (const QStringList* notes : {&file.remarks, &file.note, &file.calcRemarks}) {
        lines << QString::number(notes->size());
        for (const QString& l : *notes)
            lines << line_value(Trim(l));
    }
    const int L = record_length(file.tag);
    for (const ElementRecord& r : file.elements)
        append_element_lines(lines, r, L);
    if (file.edgeProfiles) {
        QString edge = edgeMarker + QLatin1Char(';');
        for (bool on : *file.edgeProfiles)
            edge += (on ? QStringLiteral("1;") : QStringLiteral("0;"));
        lines << edge;
    }
    if (file.picture) {
        const PictureLine& picture = *file.picture;
        QString line = pictureMarker + QLatin1Char(';') + picture.width + QLatin1Char(';') + picture.height
                       + QLatin1Char(';') + picture.path + QLatin1Char(';');
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << line;
    }
    return lines;
}

QByteArray encode(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// ---- reading

namespace {

// The field read as the C reading does, with "," taken as ".": its verdict
// on a number that overflows, underflows or has more digits than a double
// holds is the one the reader keeps.
std::optional<double> c_reading(QStringView t)
{
    bool ok = false;
    const double v = t.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v == 0.0 ? 0.0 : v;   // "-0" reads as plain zero
}

bool is_digit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Nearly every field is a short decimal ("12,5", "-300", "0"): with at most
// fifteen digits, both the digits and the power of ten are exact doubles,
// and their quotient, being one rounding, is the correctly rounded value
// the conversion would give. Those are read so at once; every other form
// takes the full way.
inline std::optional<double> short_decimal(QStringView t)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char16_t* p = t.utf16();
    const char16_t* const end = p + t.size();
    const bool negative = *p == u'-';
    if (negative || *p == u'+')
        ++p;
    if (end - p > 16)
        return std::nullopt;
    std::uint64_t digits = 0;
    const char16_t* const whole = p;
    for (; p != end && unsigned(*p - u'0') <= 9; ++p)
        digits = digits * 10 + unsigned(*p - u'0');
    qsizetype count = p - whole;
    qsizetype behind = 0;
    if (p != end && (*p == u',' || *p == u'.')) {
        const char16_t* const fraction = ++p;
        for (; p != end && unsigned(*p - u'0') <= 9; ++p)
            digits = digits * 10 + unsigned(*p - u'0');
        behind = p - fraction;
        count += behind;
    }
    if (p != end || count == 0 || count > 15)
        return std::nullopt;
    if (digits == 0)
        return 0.0;   // "-0" as plain zero
    const double v = double(digits) / powers[behind];
    return negative ? -v : v;
}

// Blanks that trimming takes off may only be these.
bool maybe_blank(QChar c)
{
    return c.unicode() <= u' ' || c.unicode() >= 0x80;
}

std::optional<double> any_number_in(QStringView t);

std::optional<double> number_in(QStringView text)
{
    QStringView t = text;
    if (!t.isEmpty() && (maybe_blank(t.front()) || maybe_blank(t.back())))
        t = t.trimmed();
    if (t.isEmpty())
        return 0.0;
    if (const std::optional<double> v = short_decimal(t))
        return v;
    return any_number_in(t);
}

// Every form a field may hold, t trimmed and not empty. Files hold some
// fifty number fields a row, so the form is checked by one pass over the
// characters rather than a pattern, and the digits are read by the
// correctly rounded conversion of the standard library. Only what that
// conversion does not answer plainly (a value out of its range) goes the
// slow way.
[[gnu::noinline]] std::optional<double> any_number_in(QStringView t)
{
    // Digits, one decimal separator of either kind, an exponent: nothing else.
    QVarLengthArray<char, 64> c;
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (t[i] == u'-')
        c.append('-');
    if (t[i] == u'-' || t[i] == u'+')
        ++i;
    int digits = 0;
    bool nonZero = false;
    auto take_digits = [&] {
        for (; i < n && is_digit(t[i]); ++i, ++digits) {
            c.append(char(t[i].unicode()));
            nonZero = nonZero || t[i] != u'0';
        }
    };
    take_digits();
    if (i < n && (t[i] == u'.' || t[i] == u',')) {
        c.append('.');
        ++i;
        take_digits();
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        c.append('e');
        ++i;
        if (i < n && (t[i] == u'-' || t[i] == u'+'))
            c.append(char(t[i++].unicode()));
        const qsizetype exponentStart = i;
        for (; i < n && is_digit(t[i]); ++i)
            c.append(char(t[i].unicode()));
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    if (!nonZero)
        return 0.0;   // zero whatever the exponent, "-0" as plain zero
    double v = 0.0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), v);
    if (error == std::errc() && end == c.data() + c.size() && std::isfinite(v) && v != 0.0)
        return v;
    return c_reading(t);
}
}  // namespace

std::optional<double> file_number_value(const QString& text)
{
    return number_in(text);
}

double file_number(const QString& text)
{
    return file_number_value(text).value_or(0.0);
}

std::optional<SectionRange> rail_section_range(int f)
{
    if (f == W10 || f == W10 + 1)   // Wy, Iy
        return SectionRange{1e-3, 1e6};
    if (f == W10 + 11)              // E
        return SectionRange{1e3, 1e6};
    return std::nullopt;
}

double field_range(int f)
{
    if (is_text_field(f) || f < 0 || f >= FieldCount)
        return std::numeric_limits<double>::infinity();
    switch (f) {
    case X: case Y: case X1: case Y1:
    case XL1: case XL2: case XL3:
        return 1e6;
    case Kraft1: case Kraft2: case Kraft3:
        return 1e6;
    default:
        return 1e12;
    }
}

namespace {

// The kind tag from the first bytes alone: a file of another kind is
// refused before it is decoded whole.
std::optional<Refusal> tag_refusal(const QByteArray& head)
{
    const QString line0 = split_lines(decode_text_file(head.left(64))).value(0);
    if (is_accepted_tag(line0.left(4)))
        return std::nullopt;
    return line0.mid(1, 3) == QLatin1String("PDF") ? Refusal::PdfFile : Refusal::NotConstructionFile;
}

ReadResult refused(Refusal why, int line = 0)
{
    ReadResult r;
    r.refusal = why;
    r.line = line;
    return r;
}

}  // namespace

namespace {

// The lines of a text as views into it, cut where split_lines cuts: at CR
// LF, CR or LF, a final line break opening no further line. The text is
// decoded once and no line is copied before the model keeps it.
std::vector<QStringView> line_views(QStringView text)
{
    std::vector<QStringView> lines;
    // Lines of values are short: room for most files at once.
    lines.reserve(std::size_t(text.size() / 4 + 1));
    const char16_t* const end = text.utf16() + text.size();
    const char16_t* start = text.utf16();
    // A line ends at p; the LF of a CR LF ends nothing more. True when
    // the break was a CR LF.
    auto cut = [&](const char16_t* p) {
        if (p < start)
            return false;
        lines.emplace_back(start, p);
        start = p + 1;
        if (*p != u'\r' || start == end || *start != u'\n')
            return false;
        ++start;
        return true;
    };
    const char16_t* p = start;
#if defined(__SSE2__)
    // Eight characters at a time: one bit for each CR or LF among them.
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; end - p >= 8; p += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned found = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, cr), _mm_cmpeq_epi16(chunk, lf))))
                         & 0x5555u;
        for (; found != 0; found &= found - 1) {
            const int at = std::countr_zero(found) / 2;
            // The LF of a CR LF is the next bit, unless in the next eight.
            if (cut(p + at) && at < 7)
                found &= found - 1;
        }
    }
#endif
    for (; p != end; ++p)
        if (*p == u'\r' || *p == u'\n')
            cut(p);
    if (start < end)
        lines.emplace_back(start, end);
    return lines;
}

// Lines cut from a text hold no line break; lines handed over may.
enum class Breaks { None, Possible };
ReadResult read_views(const std::vector<QStringView>& lines, Breaks breaks);

}  // namespace

ReadResult read_bytes(const QByteArray& bytes)
{
    if (const std::optional<Refusal> why = tag_refusal(bytes))
        return refused(*why, 1);
    const QString text = decode_text_file(bytes);
    return read_views(line_views(text), Breaks::None);
}

ReadResult read_file(const QString& path)
{
    QFile in(path);
    if (path.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        ReadResult r = refused(Refusal::Unreadable);
        r.text = path.isEmpty() ? QString() : file_failure_text(in, errno, false);
        return r;
    }
    const qint64 size = in.size();
    if (size > kMaxFileBytes)
        return refused(Refusal::TooLarge);
    if (const std::optional<Refusal> why = tag_refusal(in.peek(64)))
        return refused(*why, 1);
    // Read to the end and no further than the limit: a file that grows
    // meanwhile is refused rather than read in part. A read takes memory
    // for as much as it asks: the size the file has, and a byte more to
    // see it grow; only a file that did grow is read on.
    QByteArray bytes = in.read(size + 1);
    if (bytes.size() > size && in.error() == QFileDevice::NoError)
        bytes += in.read(kMaxFileBytes + 1 - bytes.size());
    if (in.error() != QFileDevice::NoError) {
        ReadResult r = refused(Refusal::Unreadable);
        r.text = file_failure_text(in, errno, false);
        return r;
    }
    if (bytes.size() > kMaxFileBytes)
        return refused(Refusal::TooLarge);
    return read_bytes(bytes);
}

ReadResult read_lines(QStringList lines)
{
    std::vector<QStringView> views;
    views.reserve(std::size_t(lines.size()));
    for (const QString& l : lines)
        views.emplace_back(l);
    return read_views(views, Breaks::Possible);
}

namespace {

// Whether line_value would change the line: a line break in it (only a
// line handed over by itself can hold one), or a marker at its start.
bool changed_by_line_value(QStringView text, Breaks breaks)
{
    if (breaks == Breaks::Possible)
        for (const QChar c : text)
            if (c == u'\r' || c == u'\n')
                return true;
    const char16_t first = text.front().unicode();
    return (first == u'S' && text.startsWith(edgeMarker)) || (first == u'Q' && text.startsWith(pictureMarker));
}

// Equal texts; most lines differ in length from the line they are held
// against, so that is asked first.
bool same_text(const QString& held, QStringView line)
{
    if (held.size() != line.size())
        return false;
    const char16_t* a = QStringView(held).utf16();
    const char16_t* b = line.utf16();
    for (qsizetype i = 0; i < line.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The values of a record in one block of memory, so that a record costs
// one allocation rather than one per value. Each value is a string of its
// own to whoever holds it: copied, changed or kept after the others are
// gone, it behaves as any string does (a change copies it first while the
// block is shared, and the block goes with the last value that holds it).
// Like every string's, its characters end with a '\0'.
class ValueBlock {
public:
    explicit ValueBlock(qsizetype characters)
        : block_(characters, Qt::Uninitialized), next_(block_.data_ptr().data()),
          end_(next_ + characters)
    {
    }
    QString take(QStringView text)
    {
        Q_ASSERT(next_ + text.size() + 1 <= end_);
        std::copy_n(text.utf16(), text.size(), next_);
        next_[text.size()] = u'\0';
        QString::DataPointer value = block_.data_ptr();   // holds the block too
        value.setBegin(next_);
        value.size = text.size();
        next_ += text.size() + 1;
        return QString(std::move(value));
    }

private:
    QString block_;
    char16_t* next_;
    char16_t* const end_;
};

// The refusal of a file that ends after its last line, n, without the
// closing lines; kept out of the reading loop's way.
[[gnu::cold, gnu::noinline]] ReadResult incomplete(qint64 n)
{
    ReadResult r;
    r.refusal = Refusal::Incomplete;
    r.line = int(std::min<qint64>(n, std::numeric_limits<int>::max()));
    return r;
}

ReadResult read_views(const std::vector<QStringView>& lines, Breaks breaks)
{
    ReadResult result;
    ConstructionFile& file = result.file;
    file.edgeProfiles.reset();
    file.picture.reset();
    const qint64 n = qint64(lines.size());
    auto line = [&](qint64 i) { return i >= 0 && i < n ? lines[std::size_t(i)].toString() : QString(); };
    auto refuse = [&](Refusal why, qint64 at) {
        ReadResult r;
        r.refusal = why;
        r.line = int(std::min<qint64>(at + 1, std::numeric_limits<int>::max()));
        return r;
    };

    const QString line0 = line(0);
    file.tag = line0.left(4);
    if (!is_accepted_tag(file.tag))
        return refuse(line0.mid(1, 3) == QLatin1String("PDF") ? Refusal::PdfFile : Refusal::NotConstructionFile, 0);

    // Header: name ":" number ";" fire ";" load factor ";" pages ";".
    file.pageDigits = extract_field(line0 + QStringLiteral(";;;"), 5);
    const QString text = line0.mid(4);
    const qsizetype p = text.indexOf(QLatin1Char(';'));
    if (p < 0) {
        file.fireCode = QStringLiteral("0");
        file.loadFactor = QString();
    } else {
        const QString head = text.left(p);
        const qsizetype colon = head.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            file.projectName = head.left(colon);
            file.projectNumber = head.mid(colon + 1);
        } else {
            file.projectName = head;
        }
        const QString rest = text.mid(p + 1);
        const qsizetype q = rest.indexOf(QLatin1Char(';'));
        if (q < 0) {
            file.fireCode = rest;
            file.loadFactor = QString();
            if (!decode_fire_code(rest, false).ok)
                return refuse(Refusal::BadHeader, 0);
        } else {
            file.fireCode = rest.left(q);
            const QString after = rest.mid(q + 1);
            const qsizetype r = after.indexOf(QLatin1Char(';'));
            file.loadFactor = r < 0 ? after : after.left(r);
            if (!decode_fire_code(file.fireCode, true).ok)
                return refuse(Refusal::BadHeader, 0);
        }
    }

    // Project block.
    file.assembly = line_value(line(1));
    for (int b = 0; b < 3; ++b) {
        QStringList block;
        for (int i = 0; i < 6; ++i)
            block << line_value(Trim(line(2 + 6 * b + i)));
        file.blocks[std::size_t(b)] = without_trailing_empty(block);
    }
    const std::optional<double> sender = file_number_value(line(20));
    if (!sender) {
        ReadResult r = refuse(Refusal::BadNumber, 20);
        r.text = line(20);
        return r;
    }
    file.senderIndex = std::max(-1, truncated_int(*sender));

    // The three counted note blocks: every count is checked against the
    // lines present before a line of its block is read.
    qint64 at = 27;
    for (QStringList* notes : {&file.remarks, &file.note, &file.calcRemarks}) {
        qint64 count = 0;
        if (!strict_int(line(at), count) || count < 0 || at + count >= n)
            return refuse(Refusal::BadCount, at);
        notes->reserve(qsizetype(count));
        for (qint64 i = at + 1; i <= at + count; ++i)
            *notes << line_value(Trim(line(i)));
        at += count + 1;
    }
    const qint64 E = at;

    // Marker pass over every line: the edge-profile line and the picture
    // lines come out before the records are cut. A line that follows an
    // edge-profile line is tested as a picture line only; the line that
    // follows a picture line is not tested.
    std::vector<qint64> removed;   // lines taken out, in file order
    // Nearly every line is a value: its first character rules it out.
    auto starts = [&lines](qint64 at, const QString& marker) {
        const QStringView v = lines[std::size_t(at)];
        return !v.isEmpty() && v.front() == marker.front() && v.startsWith(marker);
    };
    for (qint64 s = 0; s < n;) {
        if (starts(s, edgeMarker)) {
            const QString edge = line(s);
            std::array<bool, 4> flags{};
            for (int k = 0; k < 4; ++k)
                flags[std::size_t(k)] = extract_field(edge, k + 1) == QLatin1String("1");
            file.edgeProfiles = flags;
            removed.push_back(s);
            if (++s >= n)
                break;
        }
        if (starts(s, pictureMarker)) {
            if (!file.picture) {
                const QString picture = line(s) + QStringLiteral(";;;");
                file.picture = PictureLine{extract_field(picture, 1), extract_field(picture, 2),
                                           extract_field(picture, 3)};
            }
            removed.push_back(s);
            if (++s >= n)
                break;
        }
        ++s;
    }
    // The line of the file the k-th line left stands on.
    auto file_line = [&removed](qint64 k) {
        for (const qint64 r : removed)
            if (r <= k)
                ++k;
        return k;
    };

    // Element records: whole records only, so a truncated file is refused
    // rather than read with a short last row.
    const qint64 m = n - qint64(removed.size());
    const int L = record_length(file.tag);
    if (E > m)
        return refuse(Refusal::BadCount, 27);
    const qint64 block = m - E;
    if (block % L != 0)
        return refuse(Refusal::Truncated, file_line(m - 1));
    // Whole records, but not the closing lines the writer ends every file
    // with: a cut at a record boundary.
    if (!file.picture)
        return incomplete(n);
    file.elements.reserve(std::size_t(block / L));
    result.numbers.reserve(std::size_t(block / L));
    // The lines left, one after the other from line E on.
    qint64 next = file_line(E);
    std::size_t nextRemoved = std::size_t(std::lower_bound(removed.begin(), removed.end(), next) - removed.begin());
    std::array<QStringView, FieldCount> gathered;
    for (qint64 i = E; i < m; i += L) {
        // A record's lines stand together unless a marker line was taken
        // out between them.
        for (; nextRemoved < removed.size() && removed[nextRemoved] == next; ++nextRemoved)
            ++next;
        const QStringView* text = &lines[std::size_t(next)];
        if (nextRemoved < removed.size() && removed[nextRemoved] < next + L) {
            for (int f = 0; f < L; ++f, ++next) {
                for (; nextRemoved < removed.size() && removed[nextRemoved] == next; ++nextRemoved)
                    ++next;
                gathered[std::size_t(f)] = lines[std::size_t(next)];
            }
            text = gathered.data();
        } else {
            next += L;
        }
        // Most lines repeat the same line of the record before (zeros, the
        // kind, the labels): the value kept there, and its number, are
        // taken over. The rules below change a line only by a blank before
        // a marker, and leave a line that begins with a blank as it is, so
        // a line equal to the value kept would be given that value again.
        const std::size_t before = file.elements.size();
        const ElementRecord* previous = before > 0 ? &file.elements[before - 1] : nullptr;
        const std::array<double, FieldCount>* previousNumbers = before > 0 ? &result.numbers[before - 1] : nullptr;
        ElementRecord& r = file.elements.emplace_back();
        std::array<double, FieldCount>& numbers = result.numbers.emplace_back();

        // First what each value is: taken over, a text of its own (a line
        // the rules change), or a line kept as it stands, which goes into
        // the record's block.
        struct Kept {
            int field;
            QStringView text;
        };
        QVarLengthArray<Kept, FieldCount> kept;
        qsizetype blockSize = 0;
        // Text values as line_value gives them; number fields as they stand.
        auto keep = [&](int f, QStringView value) {
            if (value.isEmpty()) {
                r[f] = value.toString();
            } else if (!is_text_field(f) || !changed_by_line_value(value, breaks)) {
                kept.append(Kept{f, value});
                blockSize += value.size() + 1;
            } else {
                r[f] = line_value(value.toString());
            }
        };
        QVarLengthArray<char16_t, 64> position;
        for (int f = 0; f < L; ++f) {
            const QStringView line = text[f];
            if (f != Text01 && previous && same_text((*previous)[f], line)) {
                r[f] = QString((*previous)[f]);   // a copy moved in: no call
                numbers[std::size_t(f)] = (*previousNumbers)[std::size_t(f)];
                continue;
            }
            if (f == Text01) {
                // Text01 and the three position fields, cut at ";"; a field
                // the line lacks is empty.
                std::array<QStringView, 4> part;
                QStringView rest = line;
                for (QStringView& p : part) {
                    const qsizetype semicolon = rest.indexOf(u';');
                    p = semicolon < 0 ? rest : rest.left(semicolon);
                    rest = semicolon < 0 ? QStringView() : rest.mid(semicolon + 1);
                }
                keep(Text01, part[0]);
                if (!part[1].isEmpty() || !part[2].isEmpty() || !part[3].isEmpty()) {
                    for (int k = 1; k <= 3; ++k) {
                        position.append(part[std::size_t(k)].utf16(), part[std::size_t(k)].size());
                        position.append(u';');
                    }
                    kept.append(Kept{XYPos, QStringView(position.data(), position.size())});
                    blockSize += position.size() + 1;
                }
            } else if (is_text_field(f)) {
                // A line right after a marker line is not tested as one.
                keep(f, line);
                if (f == Richtung)
                    numbers[Richtung] = number_in(line).value_or(0.0);
            } else {
                const std::optional<double> v = number_in(line);
                if (!v) {
                    ReadResult bad = refuse(Refusal::BadNumber, file_line(i + f));
                    bad.field = field_names().at(f);
                    bad.text = line.toString();
                    return bad;
                }
                if (std::fabs(*v) > field_range(f)) {
                    ReadResult bad = refuse(Refusal::OutOfRange, file_line(i + f));
                    bad.field = field_names().at(f);
                    bad.text = line.toString();
                    bad.low = -field_range(f);
                    bad.high = field_range(f);
                    return bad;
                }
                numbers[std::size_t(f)] = *v;
                keep(f, line);
            }
        }
        if (blockSize > 0) {
            ValueBlock values(blockSize);
            for (const Kept& k : kept)
                r[k.field] = values.take(k.text);
        }
        qint64 orientation = 0;
        if (r[LK] == QLatin1String("NC7") && !strict_int(r[Richtung], orientation))
            return refuse(Refusal::BadOrientation, file_line(i + Richtung));
        if (r[LK] == QLatin1String("NC7"))
            for (const int f : {int(W10), W10 + 1, W10 + 11}) {
                const double v = numbers[std::size_t(f)];
                const SectionRange range = *rail_section_range(f);
                if (v != 0 && (v < range.low || v > range.high)) {
                    ReadResult bad = refuse(Refusal::OutOfRange, file_line(i + f));
                    bad.field = field_names().at(f);
                    bad.text = r[f];
                    bad.low = range.low;
                    bad.high = range.high;
                    return bad;
                }
            }
    }
    return result;
}

}  // namespace

// ---- header

FireSetting decode_fire_code(const QString& code, bool closed)
{
    FireSetting fire;
    fire.letter = code.isEmpty() ? QChar() : code.at(0);
    qint64 value = 0;
    if (closed && (fire.letter == QLatin1Char('X') || fire.letter == QLatin1Char('S')
                   || fire.letter == QLatin1Char('E'))) {
        // The letter and the next three characters: "E80°C" gives 80.
        fire.value = truncated_int(parse_number(code.mid(1, 3)));
        return fire;
    }
    fire.ok = strict_int(code, value);
    fire.value = fire.ok ? int(value) : 0;
    return fire;
}

FireApplication fire_application(const FireSetting& fire)
{
    FireApplication a;
    if (fire.value == 0)
        return a;
    a.fireCase = true;
    const int v = fire.value;
    if (v == 30 || v == 60 || v == 90 || v == 120) {
        const int k = v == 30 ? 0 : v == 60 ? 1 : v == 90 ? 2 : 3;
        a.buttonCaption = QStringLiteral("FWD_%1").arg(v);
        a.firstIndex = k;
        a.finalIndex = k + 3;
    } else if (v == 300 && (fire.letter == QLatin1Char('X') || fire.letter == QLatin1Char('S'))) {
        a.buttonCaption = QStringLiteral("300 °C");
        a.finalIndex = 0;
        a.choiceEnabled = fire.letter == QLatin1Char('X');
    } else if (v == 600 && fire.letter == QLatin1Char('X')) {
        a.buttonCaption = QStringLiteral("600 °C");
        a.finalIndex = 1;
    } else if (v >= 80 && v <= 600 && fire.letter == QLatin1Char('E')) {
        a.freeTemperature = FormatFloat(QStringLiteral("0"), v);
        a.finalIndex = 2;
        a.buttonCaption = a.freeTemperature + QStringLiteral(" °C");
    }
    return a;
}

int load_factor_tag(const QString& field)
{
    if (field == QLatin1String("140"))
        return 140;
    if (field == QLatin1String("150"))
        return 150;
    return 135;
}

std::array<bool, 11> page_marks(const QString& digits)
{
    std::array<bool, 11> marks{};
    if (digits.size() == 11)
        for (int i = 0; i < 11; ++i)
            marks[std::size_t(i)] = digits.at(i) == QLatin1Char('1');
    return marks;
}

QString kind_tag(const KindState& s)
{
    if (s.edition == Edition::Standard) {
        if (s.portalCeiling)
            return QStringLiteral(";07;");
        if (s.portalFloor)
            return QStringLiteral(";08;");
        if (s.pipeClamp)
            return QStringLiteral(";09;");
        return s.ceilingAnchors ? QStringLiteral(";S4;") : QStringLiteral(";03;");
    }
    if (s.customerWall)
        return QStringLiteral(";C3;");
    if (s.customerWallToWall)
        return QStringLiteral(";C4;");
    if (s.customerCeiling)
        return QStringLiteral(";C5;");
    if (s.customerBearings)
        return QStringLiteral(";C6;");
    return QString();
}

QString fire_code(bool fireOn, int item, bool choiceEnabled, const QString& buttonCaption)
{
    if (!fireOn)
        return QStringLiteral("0");
    switch (item) {
    case 0: return choiceEnabled ? QStringLiteral("X300°C") : QStringLiteral("S300°C");
    case 1: return QStringLiteral("X600°C");
    case 2: return QStringLiteral("E") + QString::number(truncated_int(parse_number(buttonCaption))) + QStringLiteral("°C");
    case 3: return QStringLiteral("30");
    case 4: return QStringLiteral("60");
    case 5: return QStringLiteral("90");
    case 6: return QStringLiteral("120");
    default: return QStringLiteral("90");
    }
}

QString page_digits(const std::array<bool, 11>& checked)
{
    QString digits;
    for (bool on : checked)
        digits += on ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

}  // namespace construction_file
