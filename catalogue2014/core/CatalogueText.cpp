/*
 * Cuts lines and fields out of loaded texts and reads typed numbers, answering bad input with an
 * empty string or 0 instead of an error.
 */
#include "CatalogueText.h"

#include <charconv>
#include <string>

// Walks from one ";" to the next. For "a;b;c" field 1 is "b"; field 2 is empty, because no ";"
// ends the "c".
QString extract_catalogue_field(const QString& record, int n)
{
    if (n < 0)
        return {};
    qsizetype start = 0;
    for (int i = 0;; ++i) {
        const qsizetype end = record.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            return {};
        if (i == n)
            return record.mid(start, end - start);
        start = end + 1;
    }
}

QString catalogue_line(const QStringList& lines, int n)
{
    if (n < 0 || n >= lines.size())
        return {};
    return lines.at(n).left(4096);
}

double parse_catalogue_number(const QString& text)
{
    std::string built;
    bool separatorKept = false;
    bool somethingKept = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            built += char(c.unicode());
            somethingKept = true;
        } else if (c == QLatin1Char('-')) {
            // Dropped characters do not count as something before the sign: "a-5" gives -5.
            if (!somethingKept) {
                built += '-';
                somethingKept = true;
            }
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (!separatorKept) {
                built += '.';
                separatorKept = true;
                somethingKept = true;
            }
        }
    }
    // A lone minus sign or point stands for 0.
    if ((!separatorKept && (built.empty() || built == "-")) || (separatorKept && built == "."))
        return 0.0;
    // The longest valid prefix, as the C library's decimal conversion takes it.
    double value = 0;
    // Reads the point built above whatever the locale. "-," becomes "-.", which is refused and
    // gives 0, as does a number too large for a double.
    const auto [ptr, ec] = std::from_chars(built.data(), built.data() + built.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0.0;
}
