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

// Field k's text as the line's text shows it, ended by its semicolon;
// -1 when its digits do not fit.
int deflection_field_units(char16_t* out, double v, int k, char16_t separator)
{
    const int n = PutFixedDigits(out, v, k == 0 ? 2 : 4, k == 0 ? 7 : 1, separator);
    if (n < 0)
        return -1;
    out[n] = u';';
    return n + 1;
}

// Below 0, 0 or above 0 as the two texts compare character by character, a
// text that begins the other first.
int deflection_units_order(const char16_t* a, int na, const char16_t* b, int nb)
{
    for (int i = 0; i < na && i < nb; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return na < nb ? -1 : na > nb ? 1 : 0;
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
        char16_t ta[48], tb[48];
        const int na = deflection_field_units(ta, a.values[k], k, separator);
        const int nb = deflection_field_units(tb, b.values[k], k, separator);
        if (na < 0 || nb < 0)
            return kLineOrderUnknown;
        if (const int order = deflection_units_order(ta, na, tb, nb); order != 0)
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
