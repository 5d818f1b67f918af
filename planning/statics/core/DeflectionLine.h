#pragma once
// The lines of the deflection list, "x;y;yTotal;W;M;;": x with two places
// and seven digits before the point, the deflections on rigid supports and
// with the support displacements and the sagging moment with four places,
// W the member's section modulus as its text. The beam stage adds them from
// its numbers and the later stages read the numbers back, each exactly as
// reading the line's text gives it; the text is made only for a reader of
// the text.
#include "Classes.h"

#include <QString>

extern const TLineKind kDeflectionLineKind;

// rewritten: a line written again by the support displacement stage, the
// same fields ended by one semicolon ("x;y;yTotal;W;M;").
TLineNumbers deflection_line_numbers(double x, double y, double yTotal, const QString& sectionModulus,
                                     double moment, bool rewritten = false);
// Its values alone, for lines sharing their section modulus
// (TStrings::AddNumberLines with kDeflectionLineKind). Kept as the text
// reads back: the text made from these is the same as from the values
// given (formatting a read-back value shows the same digits), and a reader
// takes them as they stand.
inline TLineValues deflection_line_values(double x, double y, double yTotal, double moment, bool rewritten = false)
{
    TLineValues v;
    FormattedValues(x, 2, y, 4, v[0], v[1]);
    FormattedValues(yTotal, 4, moment, 4, v[2], v[3]);
    v[4] = rewritten ? 1.0 : 0.0;
    return v;
}
// A section modulus text that would shift the fields after it is kept out of
// lines made from numbers.
bool deflection_line_takes(const QString& sectionModulus);

// The fields of a line as its text reads back (StrToFloat, parse_number and
// list_field agree on them): x, y, yTotal and M; W stays text.
struct DeflectionLineFields {
    double x = 0, y = 0, yTotal = 0, moment = 0;
};
inline DeflectionLineFields deflection_line_fields(const TLineValues& v) { return {v[0], v[1], v[2], v[3]}; }
inline DeflectionLineFields deflection_line_fields(const TCarriedNumbers& n) { return deflection_line_fields(n.values); }

// The line's x and moment (for a line written again with some fields
// changed).
inline double deflection_line_x(const TLineValues& v) { return v[0]; }
inline double deflection_line_moment(const TLineValues& v) { return v[3]; }

// A line made from numbers written again by the support displacement stage
// with new deflections; its x, W and moment stay as it carries them (the
// same as deflection_line_numbers with those: they read back as they are).
TLineNumbers deflection_line_again(const TLineNumbers& line, double y, double yTotal);
// The order key of a line with these values, as kDeflectionLineKind gives
// it: lines whose x shows as seven digits, the point and two more sort by
// those digits (the texts differ first in one of them).
inline bool deflection_line_key_of(const TLineValues& values, long long& key)
{
    long long digits = 0;
    if (!FormattedDigits(values[0], 2, digits) || digits > 999999999)
        return false;
    // A negative x shows its minus sign unless it rounds to zero.
    if (digits != 0 && values[0] < 0)
        return false;
    key = digits;
    return true;
}
// deflection_line_values with that key, for a long list added at once.
// The key comes from the digits x shows, worked out with its value: the
// value read back shows the same digits.
inline TKeyedLineValues deflection_line_keyed_values(double x, double y, double yTotal, double moment)
{
    TKeyedLineValues v;
    long long digits = 0;
    bool shown = false;
    double values[4];
    v.finite = FormattedFourValuesAndDigits(x, 2, y, 4, yTotal, 4, moment, 4, values, digits, shown);
    v.values = {values[0], values[1], values[2], values[3], 0.0};
    // As deflection_line_key_of finds it.
    v.hasKey = shown && digits <= 999999999 && !(digits != 0 && v.values[0] < 0);
    v.key = v.hasKey ? digits : 0;
    return v;
}

// Its values alone (TStrings::setNumberValues), from the line's values.
// Put into v: true when they are numbers, the line's values being numbers
// (as those a line carries are).
inline bool deflection_line_again_values(const TLineValues& line, double y, double yTotal, TLineValues& v)
{
    v[0] = line[0];
    const bool numbers = FormattedValues(y, 4, yTotal, 4, v[1], v[2]);
    v[3] = line[3];
    v[4] = 1.0;
    return numbers;
}
inline TLineValues deflection_line_again_values(const TLineValues& line, double y, double yTotal)
{
    TLineValues v;
    deflection_line_again_values(line, y, yTotal, v);
    return v;
}

// The deflection list as its readers see it, line by line and field by
// field: a line made from numbers gives them without its text, exactly as
// reading the text would; any other line is read from its text.
class DeflectionListView {
public:
    explicit DeflectionListView(const TStrings& list) : list_(&list) {}
    explicit DeflectionListView(const QStringList& lines) : lines_(&lines) {}

    int size() const { return list_ ? list_->Count() : int(lines_->size()); }
    // The list seen, or null for plain lines.
    const TStrings* strings() const { return list_; }
    // Field k as list_field reads it: trimmed, empty as 0, else StrToFloat
    // (which raises on a field that is not a number).
    double list_value(int i, int k) const
    {
        double v = 0;
        if (const TCarriedNumbers* n = numbers(i); n && numbers_field(*n, k, v))
            return v;
        return list_value_of_text(i, k);
    }
    // Field k as parse_number reads it: anything not a number, and -0, as 0.
    double number(int i, int k) const;
    // Line i's x, y, yTotal and moment (fields 0, 1, 2 and 4) as list_value
    // and number read them, and true, when the line carries its numbers:
    // its fields after the moment are then empty. False for a line read
    // from its text.
    bool numbers_of(int i, DeflectionLineFields& fields) const
    {
        const TCarriedNumbers* n = numbers(i);
        if (!n)
            return false;
        fields = deflection_line_fields(*n);
        return true;
    }
    // Field k's text.
    QString text(int i, int k) const;
    // Whether field k's text is s; a line made from numbers tells it for
    // the section modulus and the fields after the moment without its text.
    bool field_is(int i, int k, QLatin1StringView s) const
    {
        const TCarriedNumbers* n = numbers(i);
        if (n && k > 4)
            return s.isEmpty();
        return field_text_is(i, k, s);
    }

private:
    const TCarriedNumbers* numbers(int i) const { return list_ ? list_->Numbers(i) : nullptr; }
    // Field k of a line made from numbers, as its text reads back; false for
    // the section modulus (a text) and the empty fields after the moment.
    static bool numbers_field(const TCarriedNumbers& n, int k, double& value)
    {
        switch (k) {
        case 0: value = n.values[0]; return true;
        case 1: value = n.values[1]; return true;
        case 2: value = n.values[2]; return true;
        case 4: value = n.values[3]; return true;
        default: return false;
        }
    }
    double list_value_of_text(int i, int k) const;
    bool field_text_is(int i, int k, QLatin1StringView s) const;
    QString line(int i) const;
    const TStrings* list_ = nullptr;
    const QStringList* lines_ = nullptr;
};
