#pragma once
// Number and string conversions with the semantics the program was written
// against: locale separators, rounding half away from zero, strict parsing.
#include <QString>

#include <stdexcept>

// Base of the run-time's exceptions; what() carries the message as UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// Raised by the strict conversions on text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised where a file cannot be read or written and the caller asked to know.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Separators used by formatting and strict parsing. Set once from the user's
// locale at start; tests set them explicitly.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");
};
TFormatSettings& FormatSettings();
// Reads the separators of the user's locale (LC_NUMERIC / LANG) into FormatSettings().
void LoadFormatSettingsFromLocale();

QString IntToStr(long long value);
QString FloatToStr(double value);                             // general format, 15 significant digits
QString FormatFloat(const QString& pattern, double value);   // "0.00", "#,##0.00", "0.#######" ...
int StrToInt(const QString& text);                            // raises EConvertError
double StrToFloat(const QString& text);                       // raises EConvertError; DecimalSeparator only
int StrToIntDef(const QString& text, int fallback);
double StrToFloatDef(const QString& text, double fallback);
bool TryStrToFloat(const QString& text, double& value);

// What a fixed-point FormatFloat text of a finite value holds, without
// making the text: with `decimals` places ("0.0000": 4) the digits shown,
// as an integer (12.34567 with 2 places: 1235; the sign left out), and the
// value StrToFloat reads back from that text. Both are exact: they equal
// formatting and reading back, to the last bit. FormattedDigits is false
// when the digits do not fit in 15.
bool FormattedDigits(double value, int decimals, long long& digits);
double FormattedValue(double value, int decimals);

QString Trim(const QString& s);       // strips blanks and control characters at both ends
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
// 1-based, as the old run-time counts: Copy("Pontix", 2, 3) == "ont"; Pos returns 0 when absent.
QString Copy(const QString& s, int index, int count);
int Pos(const QString& sub, const QString& s);
