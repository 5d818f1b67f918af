#include "DeflectionLine.h"

#include "BeamStage.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {

QString deflection_line_formatted(const TCarriedNumbers& n)
{
    if (n.values[4] == 0)
        return beam_list_line(n.values[0], n.values[1], n.values[2], n.field(), n.values[3]);
    return FormatFloat("0000000.00", n.values[0]) + ';' + FormatFloat("0.0000", n.values[1]) + ';'
        + FormatFloat("0.0000", n.values[2]) + ';' + n.field() + ';' + FormatFloat("0.0000", n.values[3]) + ';';
}

// values[4] is 1 for a line written again, which ends in one semicolon.
// The numbers are written from their digits, as FormatFloat writes them.
QString deflection_line_text(const TCarriedNumbers& n)
{
    const QString& field = n.field();
    const char16_t separator = FormatSettings().DecimalSeparator.unicode();
    char16_t head[96];
    int at = 0;
    const auto put = [&](double v, int places, int integerDigits) {
        const int k = PutFixedDigits(head + at, v, places, integerDigits, separator);
        if (k < 0)
            return false;
        at += k;
        head[at++] = u';';
        return true;
    };
    if (!put(n.values[0], 2, 7) || !put(n.values[1], 4, 1) || !put(n.values[2], 4, 1))
        return deflection_line_formatted(n);
    char16_t tail[40];
    const int tailLength = PutFixedDigits(tail, n.values[3], 4, 1, separator);
    if (tailLength < 0)
        return deflection_line_formatted(n);
    const qsizetype ends = n.values[4] == 0 ? 2 : 1;
    QString text(at + field.size() + 1 + tailLength + ends, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    std::copy(head, head + at, out);
    out += at;
    std::copy(field.utf16(), field.utf16() + field.size(), out);
    out += field.size();
    *out++ = u';';
    std::copy(tail, tail + tailLength, out);
    out += tailLength;
    for (qsizetype k = 0; k < ends; ++k)
        *out++ = u';';
    return text;
}

bool deflection_line_key(const TCarriedNumbers& n, long long& key)
{
    return deflection_line_key_of(n.values, key);
}

// Field k of two lines compared as its texts ended by their semicolons
// compare, character by character: [-]digits, the separator, the places
// and the semicolon. A minus sign sorts before a digit; integer parts of
// one length align the rest, so the digits decide as numbers; else the
// shorter integer part meets the longer's digits and, where those begin
// alike, the separator meets a digit.
int deflection_field_order(double va, double vb, int k, char16_t separator)
{
    const int places = k == 0 ? 2 : 4;
    const int integerDigits = k == 0 ? 7 : 1;
    long long da = 0, db = 0;
    if (!FormattedDigits(va, places, da) || !FormattedDigits(vb, places, db))
        return kLineOrderUnknown;
    const bool minusA = da != 0 && std::signbit(va);
    const bool minusB = db != 0 && std::signbit(vb);
    if (minusA != minusB)
        return minusA ? -1 : 1;
    if (da == db)
        return 0;
    const long long scale = k == 0 ? 100 : 10000;
    const long long ia = da / scale;
    const long long ib = db / scale;
    const auto length = [integerDigits](long long v) {
        int n = 1;
        for (; v >= 10; v /= 10)
            ++n;
        return std::max(n, integerDigits);
    };
    const int la = length(ia);
    const int lb = length(ib);
    if (la == lb)
        return da < db ? -1 : 1;
    const auto lead = [](long long v, int drop) {
        for (; drop > 0; --drop)
            v /= 10;
        return v;
    };
    const long long headA = la < lb ? ia : lead(ia, la - lb);
    const long long headB = la < lb ? lead(ib, lb - la) : ib;
    if (headA != headB)
        return headA < headB ? -1 : 1;
    // The shorter one's separator against a digit of the longer.
    const bool separatorFirst = separator < u'0';
    return (la < lb) == separatorFirst ? -1 : 1;
}

// The texts "x;y;yTotal;W;M;;" of two lines sharing W are compared as the
// sorted list compares them: at the first character in which they differ,
// by its code when neither that character has a case. The fields before
// and after W are digits, a minus sign, the decimal separator and
// semicolons, so with a separator that has no case the first field whose
// text differs decides, and it does so as its text ended by its semicolon
// does (each such text ends in its only semicolon: none begins another).
// Fields of equal values show equal texts; the others are written as the
// line's text writes them. The line written again, one semicolon shorter,
// sorts first among lines showing the same fields.
int deflection_lines_ends_order(const TCarriedNumbers& a, const TCarriedNumbers& b)
{
    const bool againA = a.values[4] != 0;
    const bool againB = b.values[4] != 0;
    if (againA == againB)
        return 0;
    return againA ? -1 : 1;
}

// The fields from k on, the ones before showing equal values.
[[gnu::noinline]] int deflection_fields_order(const TCarriedNumbers& a, const TCarriedNumbers& b, int k,
                                              char16_t separator)
{
    const auto caseless = separator < 0x80 && !((separator | 0x20) >= u'a' && (separator | 0x20) <= u'z')
        && !(separator >= u'0' && separator <= u'9') && separator != u';' && separator != u'-';
    if (!caseless)
        return kLineOrderUnknown;
    // Below 1e10 every field is written from its digits, as the text writes
    // it (above, the text may be made otherwise).
    for (int f = 0; f < 4; ++f)
        if (!(std::fabs(a.values[f]) < 1e10) || !(std::fabs(b.values[f]) < 1e10))
            return kLineOrderUnknown;
    for (; k < 4; ++k) {
        if (a.values[k] == b.values[k])
            continue;
        if (const int order = deflection_field_order(a.values[k], b.values[k], k, separator); order != 0)
            return order;
    }
    return deflection_lines_ends_order(a, b);
}

int deflection_line_order(const TCarriedNumbers& a, const TCarriedNumbers& b, char16_t separator)
{
    // Lines of one list share their field's text when it is the same.
    if (a.fieldText != b.fieldText && a.field() != b.field())
        return kLineOrderUnknown;
    int k = 0;
    while (k < 4 && a.values[k] == b.values[k])
        ++k;
    // Equal values make equal texts but for their ends.
    if (k == 4)
        return deflection_lines_ends_order(a, b);
    return deflection_fields_order(a, b, k, separator);
}

}  // namespace

const TLineKind kDeflectionLineKind{deflection_line_text, deflection_line_key, deflection_line_order, true};

bool deflection_line_takes(const QString& sectionModulus)
{
    return !sectionModulus.contains(QLatin1Char(';'));
}

TLineNumbers deflection_line_numbers(double x, double y, double yTotal, const QString& sectionModulus, double moment,
                                     bool rewritten)
{
    TLineNumbers n;
    n.kind = &kDeflectionLineKind;
    n.values = deflection_line_values(x, y, yTotal, moment, rewritten);
    n.field = sectionModulus;
    return n;
}

TLineNumbers deflection_line_again(const TLineNumbers& line, double y, double yTotal)
{
    TLineNumbers n;
    n.kind = &kDeflectionLineKind;
    n.values = deflection_line_again_values(line.values, y, yTotal);
    n.field = line.field;
    return n;
}



// ----------------------------------------------------------------- the view

QString DeflectionListView::line(int i) const
{
    return list_ ? list_->Strings(i) : lines_->at(i);
}

QString DeflectionListView::text(int i, int k) const
{
    // The section modulus and the empty fields after the moment without
    // making the line's text.
    if (const TCarriedNumbers* n = numbers(i)) {
        if (k == 3)
            return n->field();
        if (k > 4)
            return QString();
    }
    return extract_field(line(i), k);
}

bool DeflectionListView::field_text_is(int i, int k, QLatin1StringView s) const
{
    if (const TCarriedNumbers* n = numbers(i)) {
        if (k == 3)
            return n->field() == s;
        if (k > 4)
            return s.isEmpty();
    }
    return extract_field(line(i), k) == s;
}

double DeflectionListView::list_value_of_text(int i, int k) const
{
    const QString f = text(i, k).trimmed();
    return f.isEmpty() ? 0.0 : StrToFloat(f);
}

double DeflectionListView::number(int i, int k) const
{
    double v = 0;
    if (const TCarriedNumbers* n = numbers(i); n && numbers_field(*n, k, v))
        return v;
    return parse_number(text(i, k));
}
