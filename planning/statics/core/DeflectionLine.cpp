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

// A value shows the same text with the given places when the digits shown
// and, unless they are all zero, the signs agree.
bool deflection_same_shown(double a, double b, int places)
{
    // Equal values show equal digits (and no sign when those are all zero)
    // wherever the digits fit, as they always do below 1e10.
    if (a == b && std::fabs(a) < 1e10)
        return true;
    long long da = 0, db = 0;
    if (!FormattedDigits(a, places, da) || !FormattedDigits(b, places, db) || da != db)
        return false;
    return da == 0 || std::signbit(a) == std::signbit(b);
}

// Lines showing the same fields are equal but for their ends: the line
// written again, one semicolon shorter, is a prefix of the other and sorts
// first.
int deflection_line_order(const TCarriedNumbers& a, const TCarriedNumbers& b)
{
    // Lines of one list share their field's text when it is the same.
    const bool alike = (a.fieldText == b.fieldText || a.field() == b.field()) && deflection_same_shown(a.values[0], b.values[0], 2)
        && deflection_same_shown(a.values[1], b.values[1], 4) && deflection_same_shown(a.values[2], b.values[2], 4)
        && deflection_same_shown(a.values[3], b.values[3], 4);
    if (!alike)
        return kLineOrderUnknown;
    if (a.values[4] == b.values[4])
        return 0;
    return a.values[4] != 0 ? -1 : 1;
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
