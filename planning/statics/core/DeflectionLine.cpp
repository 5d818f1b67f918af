#include "DeflectionLine.h"

#include "BeamStage.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// values[4] is 1 for a line written again, which ends in one semicolon.
QString deflection_line_text(const TLineNumbers& n)
{
    if (n.values[4] == 0)
        return beam_list_line(n.values[0], n.values[1], n.values[2], n.field, n.values[3]);
    return FormatFloat("0000000.00", n.values[0]) + ';' + FormatFloat("0.0000", n.values[1]) + ';'
        + FormatFloat("0.0000", n.values[2]) + ';' + n.field + ';' + FormatFloat("0.0000", n.values[3]) + ';';
}

// Lines whose x shows as seven digits, the point and two more sort by those
// digits: the texts differ first in one of them.
bool deflection_line_key(const TLineNumbers& n, long long& key)
{
    long long digits = 0;
    if (!FormattedDigits(n.values[0], 2, digits) || digits > 999999999)
        return false;
    // A negative x shows its minus sign unless it rounds to zero.
    if (digits != 0 && n.values[0] < 0)
        return false;
    key = digits;
    return true;
}

// A value shows the same text with the given places when the digits shown
// and, unless they are all zero, the signs agree.
bool deflection_same_shown(double a, double b, int places)
{
    long long da = 0, db = 0;
    if (!FormattedDigits(a, places, da) || !FormattedDigits(b, places, db) || da != db)
        return false;
    return da == 0 || std::signbit(a) == std::signbit(b);
}

// Lines showing the same fields are equal but for their ends: the line
// written again, one semicolon shorter, is a prefix of the other and sorts
// first.
int deflection_line_order(const TLineNumbers& a, const TLineNumbers& b)
{
    const bool alike = a.field == b.field && deflection_same_shown(a.values[0], b.values[0], 2)
        && deflection_same_shown(a.values[1], b.values[1], 4) && deflection_same_shown(a.values[2], b.values[2], 4)
        && deflection_same_shown(a.values[3], b.values[3], 4);
    if (!alike)
        return kLineOrderUnknown;
    if (a.values[4] == b.values[4])
        return 0;
    return a.values[4] != 0 ? -1 : 1;
}

}  // namespace

const TLineKind kDeflectionLineKind{deflection_line_text, deflection_line_key, deflection_line_order};

bool deflection_line_takes(const QString& sectionModulus)
{
    return !sectionModulus.contains(QLatin1Char(';'));
}

TLineNumbers deflection_line_numbers(double x, double y, double yTotal, const QString& sectionModulus, double moment,
                                     bool rewritten)
{
    TLineNumbers n;
    n.kind = &kDeflectionLineKind;
    // Kept as the text reads back: the text made from these is the same as
    // from the values given (formatting a read-back value shows the same
    // digits), and a reader takes them as they stand.
    n.values = {FormattedValue(x, 2), FormattedValue(y, 4), FormattedValue(yTotal, 4), FormattedValue(moment, 4),
                rewritten ? 1.0 : 0.0};
    n.field = sectionModulus;
    return n;
}

DeflectionLineFields deflection_line_fields(const TLineNumbers& n)
{
    return {n.values[0], n.values[1], n.values[2], n.values[3]};
}

// ----------------------------------------------------------------- the view

namespace {

// Field k of a line made from numbers, as its text reads back; false for
// the section modulus (a text) and the empty fields after the moment.
bool deflection_numbers_field(const TLineNumbers& n, int k, double& value)
{
    switch (k) {
    case 0: value = n.values[0]; return true;
    case 1: value = n.values[1]; return true;
    case 2: value = n.values[2]; return true;
    case 4: value = n.values[3]; return true;
    default: return false;
    }
}

}  // namespace

int DeflectionListView::size() const
{
    return list_ ? list_->Count() : int(lines_->size());
}

const TLineNumbers* DeflectionListView::numbers(int i) const
{
    return list_ ? list_->Numbers(i) : nullptr;
}

QString DeflectionListView::line(int i) const
{
    return list_ ? list_->Strings(i) : lines_->at(i);
}

QString DeflectionListView::text(int i, int k) const
{
    // The section modulus and the empty fields after the moment without
    // making the line's text.
    if (const TLineNumbers* n = numbers(i)) {
        if (k == 3)
            return n->field;
        if (k > 4)
            return QString();
    }
    return extract_field(line(i), k);
}

double DeflectionListView::list_value(int i, int k) const
{
    double v = 0;
    if (const TLineNumbers* n = numbers(i); n && deflection_numbers_field(*n, k, v))
        return v;
    const QString f = text(i, k).trimmed();
    return f.isEmpty() ? 0.0 : StrToFloat(f);
}

double DeflectionListView::number(int i, int k) const
{
    double v = 0;
    if (const TLineNumbers* n = numbers(i); n && deflection_numbers_field(*n, k, v))
        return v;
    return parse_number(text(i, k));
}
