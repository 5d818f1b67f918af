/*
 * Answers questions about SQL text by scanning words, without a full parser. The readers first
 * pass the text through masked(), which blanks literals, quoted names and comments but keeps the
 * length, so a keyword inside them is not found and a position in the masked copy is also valid in
 * the original. They look for keywords in the masked copy and cut their results out of the
 * original, which keeps spelling and quoted content. Nothing is stored between calls. A text that
 * does not fit the expected pattern gives a negative, empty or unchanged result rather than an
 * error.
 */
#include "SqlText.h"

#include <QStringView>

#include <initializer_list>
#include <vector>

namespace sql_text {
namespace {

// The text with string literals, quoted identifiers and comments replaced
// by blanks of the same length, so that positions still match.
QString masked(const QString& sql)
{
    // Characters are only overwritten, never inserted or removed; the readers depend on this when
    // they apply masked positions to the original text.
    QString out = sql;
    const int n = sql.size();
    int i = 0;
    auto blank = [&](int from, int to) {
        for (int k = from; k < to && k < n; ++k)
            out[k] = QLatin1Char(' ');
    };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == close) {
                    // A doubled quote is an escaped one and does not end the literal: 'it''s' is
                    // blanked as a whole. Brackets have no such escape, so the first ] closes.
                    if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Keep the quote characters so that a quoted name stays a word boundary.
            blank(i + 1, j);
            // Steps past the closing quote. Without one, j is n: the rest of the text is blanked
            // and the loop ends.
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            // The comment marks are blanked too, so a comment separates words just as a blank
            // does. The line break stays.
            blank(i, j);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            // A block comment that is never closed runs to the end of the text.
            j = j < 0 ? n : j + 2;
            blank(i, j);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

// Letters of any script count, so a keyword inside a longer non-English name is not taken for a
// word of its own.
bool is_word_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool is_ascii_letter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// The blanks that separate SQL words: SQLite knows no others.
bool is_blank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

int skip_spaces(QStringView s, int i)
{
    while (i < s.size() && is_blank(s[i]))
        ++i;
    return i;
}

// Compares without regard to case and checks no word boundary: "select" also matches at the start
// of "selected". Callers test the neighbouring characters or use is_word. A word reaching past the
// end of the text does not match.
bool word_at(QStringView s, int i, QLatin1StringView word)
{
    return i + word.size() <= s.size() && s.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The words of a text (runs of letters, digits and '_'), in order. Every
// reader below works on these, so that its cost grows with the text's
// length and never with the length of a blank run or a literal.
struct Word {
    // Half-open range: end is the position after the last character, so end - start is the length.
    int start;
    int end;
};

std::vector<Word> words_of(QStringView s)
{
    std::vector<Word> words;
    int i = 0;
    while (i < s.size()) {
        if (!is_word_char(s[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < s.size() && is_word_char(s[i]))
            ++i;
        words.push_back({start, i});
    }
    return words;
}

// A Word is a complete run of word characters, so equal length plus equal text means a whole-word
// match.
bool is_word(QStringView s, const Word& w, QLatin1StringView word)
{
    return w.end - w.start == word.size() && word_at(s, w.start, word);
}

// Expects a before b. Punctuation between them, including the quote characters masked() keeps,
// makes this false; a masked comment counts as blanks.
bool only_spaces_between(QStringView s, const Word& a, const Word& b)
{
    if (b.start == a.end)
        return false;
    for (int i = a.end; i < b.start; ++i)
        if (!is_blank(s[i]))
            return false;
    return true;
}

// Whether the words hold "first" followed, across blanks only, by "second".
bool has_pair(QStringView s, const std::vector<Word>& words, QLatin1StringView first, QLatin1StringView second)
{
    // Only neighbouring words are compared, and k + 1 < size() also covers an empty list, where
    // size() - 1 would wrap around.
    for (size_t k = 0; k + 1 < words.size(); ++k)
        if (is_word(s, words[k], first) && is_word(s, words[k + 1], second)
            && only_spaces_between(s, words[k], words[k + 1]))
            return true;
    return false;
}

bool has_any_word(QStringView s, const std::vector<Word>& words, std::initializer_list<QLatin1StringView> list)
{
    for (const Word& w : words)
        for (QLatin1StringView word : list)
            if (is_word(s, w, word))
                return true;
    return false;
}

// Expects masked text, so that a leading comment is skipped as blanks. Opening brackets before the
// verb are passed over: "(select 1)" gives "SELECT". The result is upper case, which the callers'
// comparisons rely on, and empty if no ASCII letter stands there.
QString first_word(const QString& maskedSql)
{
    const QStringView s(maskedSql);
    int i = skip_spaces(s, 0);
    while (i < s.size() && s[i] == QLatin1Char('('))
        ++i;
    i = skip_spaces(s, i);
    const int start = i;
    while (i < s.size() && is_ascii_letter(s[i]))
        ++i;
    return s.mid(start, i - start).toString().toUpper();
}

// The end of a table name starting at i (a plain name or one quoted with
// "", [] or ``), or -1. The no_close_from_* positions remember where a
// search for a closing character found none, so no stretch is searched twice.
int table_name_end(QStringView s, int i, int& no_close_from_quote, int& no_close_from_bracket,
                   int& no_close_from_backtick)
{
    if (i >= s.size())
        return -1;
    const QChar c = s[i];
    const char16_t u = c.unicode();
    // A plain name takes ASCII letters, digits and '_' and cannot start with a digit. It ends at
    // the first other character, which then belongs to the text after the table.
    if (is_ascii_letter(c) || u == u'_') {
        int j = i + 1;
        while (j < s.size()) {
            const char16_t v = s[j].unicode();
            if (!(is_ascii_letter(s[j]) || (v >= u'0' && v <= u'9') || v == u'_'))
                break;
            ++j;
        }
        return j;
    }
    int* no_close = nullptr;
    QChar close;
    if (u == u'"') {
        no_close = &no_close_from_quote;
        close = QLatin1Char('"');
    } else if (u == u'[') {
        no_close = &no_close_from_bracket;
        close = QLatin1Char(']');
    } else if (u == u'`') {
        no_close = &no_close_from_backtick;
        close = QLatin1Char('`');
    } else {
        return -1;
    }
    if (*no_close >= 0 && i + 1 >= *no_close)
        return -1;
    // In masked text a doubled quote inside the name is already blank, so the first closing
    // character found is the real end.
    const qsizetype j = s.indexOf(close, i + 1);
    if (j < 0) {
        *no_close = i + 1;
        return -1;
    }
    return int(j) + 1;
}

// Takes the name from the original text with its quotes still on: "a""b" becomes a"b. A name
// without a matching pair of quotes comes back as it is.
QString unquote(const QString& name)
{
    if (name.size() >= 2
        && ((name.front() == QLatin1Char('"') && name.back() == QLatin1Char('"'))
            || (name.front() == QLatin1Char('[') && name.back() == QLatin1Char(']'))
            || (name.front() == QLatin1Char('`') && name.back() == QLatin1Char('`'))))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name;
}

} // namespace

// True when the text has exactly one bare AUTOINCREMENT and it directly follows PRIMARY KEY, with
// ASC or DESC allowed between.
bool declares_autoincrement_key(const QString& createTable)
{
    const QString maskedText = masked(createTable);
    const QStringView s(maskedText);
    const std::vector<Word> words = words_of(s);
    int found = 0;
    bool keyed = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!is_word(s, words[k], QLatin1StringView("autoincrement")))
            continue;
        ++found;
        std::size_t j = k;
        // Steps back over the sort direction. In "id INTEGER PRIMARY KEY DESC AUTOINCREMENT" k is
        // 5 and j becomes 4, so words 3 and 2 are KEY and PRIMARY, as they would be without DESC.
        if (j >= 1 && only_spaces_between(s, words[j - 1], words[j])
            && (is_word(s, words[j - 1], QLatin1StringView("asc"))
                || is_word(s, words[j - 1], QLatin1StringView("desc"))))
            --j;
        keyed = j >= 2 && is_word(s, words[j - 1], QLatin1StringView("key"))
            && is_word(s, words[j - 2], QLatin1StringView("primary"))
            && only_spaces_between(s, words[j - 1], words[j]) && only_spaces_between(s, words[j - 2], words[j - 1]);
    }
    // keyed describes the last occurrence, so it counts only when there is just one.
    return found == 1 && keyed;
}

// Inner quotes are doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString quote_identifier(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Puts quotes around the bare word index, a keyword in SQLite, so that it reads as a column name:
// "SELECT Index FROM t" becomes "SELECT "Index" FROM t". Other statements return unchanged, since
// in CREATE INDEX the word is the keyword itself.
QString quote_index_column(const QString& sql)
{
    const QString m = masked(sql);
    const QString verb = first_word(m);
    if (verb != QLatin1String("SELECT") && verb != QLatin1String("INSERT") && verb != QLatin1String("UPDATE")
        && verb != QLatin1String("DELETE") && verb != QLatin1String("WITH"))
        return sql;
    QString out;
    out.reserve(sql.size() + 8);
    int last = 0;
    for (int i = 0; i + 5 <= m.size(); ++i) {
        if (!word_at(m, i, QLatin1StringView("index")))
            continue;
        // Whole words only: IndexNr and INDEXED stay as they are.
        const bool startOk = i == 0 || !is_word_char(m.at(i - 1));
        const bool endOk = i + 5 == m.size() || !is_word_char(m.at(i + 5));
        const bool quotedBefore = i > 0 && (m.at(i - 1) == QLatin1Char('"') || m.at(i - 1) == QLatin1Char('['));
        if (!startOk || !endOk || quotedBefore)
            continue;
        // Copies from the original, not the masked text, so literals and the case of the word
        // survive.
        out += sql.mid(last, i - last);
        out += QLatin1Char('"') + sql.mid(i, 5) + QLatin1Char('"');
        last = i + 5;
    }
    out += sql.mid(last);
    return out;
}

QStringList parameter_names(const QString& sql)
{
    const QString m = masked(sql);
    QStringList names;
    for (int i = 0; i < m.size(); ++i) {
        if (m.at(i) != QLatin1Char(':'))
            continue;
        // Both colons of a "::" are skipped, the first by its right neighbour and the second by
        // its left.
        if ((i + 1 < m.size() && m.at(i + 1) == QLatin1Char(':')) || (i > 0 && m.at(i - 1) == QLatin1Char(':')))
            continue;
        int j = i + 1;
        while (j < m.size() && is_word_char(m.at(j)))
            ++j;
        if (j == i + 1)
            continue;
        const QString name = sql.mid(i + 1, j - i - 1);
        // Names differing only in case are one parameter: ":a + :A" gives just "a", the first
        // spelling.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.push_back(name);
        // The loop's own increment then lands on j, the first character after the name.
        i = j - 1;
    }
    return names;
}

// Decided by the first word alone; the rest of the statement is not looked at.
bool returns_rows(const QString& sql)
{
    const QString verb = first_word(masked(sql));
    return verb == QLatin1String("SELECT") || verb == QLatin1String("WITH") || verb == QLatin1String("PRAGMA")
        || verb == QLatin1String("VALUES");
}

// Splits a plain SELECT on one table into its parts. "SELECT a, b FROM t WHERE a=1" gives columns
// "a, b", table "t" and rest " WHERE a=1", leading blank included. For anything else shape is
// returned as constructed.
SelectShape analyse_select(const QString& sql)
{
    SelectShape shape;
    // Drop blanks and semicolons at the end, blanks at the start.
    int to = int(sql.size());
    while (to > 0 && (sql.at(to - 1).isSpace() || sql.at(to - 1) == QLatin1Char(';')))
        --to;
    int from = 0;
    while (from < to && sql.at(from).isSpace())
        ++from;
    const QString text = sql.mid(from, to - from);
    const QString maskedText = masked(text);
    const QStringView m(maskedText);
    const int n = int(m.size());

    // "select" <blanks> columns <blanks> "from" <blanks> table rest: the
    // columns run to the first "from" that is followed by a table name.
    int i = skip_spaces(m, 0);
    if (!word_at(m, i, QLatin1StringView("select")))
        return shape;
    i += 6;
    const int columnsStart = skip_spaces(m, i);
    if (columnsStart == i || columnsStart >= n)
        return shape;
    int columnsEnd = -1;
    int tableStart = -1;
    int tableEnd = -1;
    int noQuote = -1;
    int noBracket = -1;
    int noBacktick = -1;
    // Starts one character in, so the column list is never empty.
    i = columnsStart + 1;
    while (i < n) {
        if (!is_blank(m[i])) {
            ++i;
            continue;
        }
        const int blanksStart = i;
        i = skip_spaces(m, i);
        if (!word_at(m, i, QLatin1StringView("from")) || i + 4 >= n || !is_blank(m[i + 4]))
            continue;
        const int nameStart = skip_spaces(m, i + 4);
        const int nameEnd = table_name_end(m, nameStart, noQuote, noBracket, noBacktick);
        // "from (" has no table name, so the search goes on. In "select a from (select b from t)"
        // the inner FROM matches, and the SELECT now inside the columns rejects the statement
        // below.
        if (nameEnd < 0)
            continue;
        columnsEnd = blanksStart;
        tableStart = nameStart;
        tableEnd = nameEnd;
        break;
    }
    if (columnsEnd < 0)
        return shape;

    const QStringView columnsMasked = m.mid(columnsStart, columnsEnd - columnsStart);
    const QStringView restMasked = m.mid(tableEnd);
    const std::vector<Word> columnWords = words_of(columnsMasked);
    const std::vector<Word> restWords = words_of(restMasked);

    // The rest is empty or starts with WHERE or ORDER BY.
    const int restFirst = skip_spaces(restMasked, 0);
    // An alias, a comma with a second table or a dotted schema name leaves something else at the
    // start of the rest and is refused here.
    const bool restOk = restFirst == restMasked.size()
        || (!restWords.empty() && restWords.front().start == restFirst
            && (is_word(restMasked, restWords.front(), QLatin1StringView("where"))
                || (restWords.size() > 1 && is_word(restMasked, restWords[0], QLatin1StringView("order"))
                    && is_word(restMasked, restWords[1], QLatin1StringView("by"))
                    && only_spaces_between(restMasked, restWords[0], restWords[1]))));
    const std::initializer_list<QLatin1StringView> nestedWords = {
        QLatin1StringView("select"), QLatin1StringView("join"), QLatin1StringView("union"),
        QLatin1StringView("intersect"), QLatin1StringView("except")};
    const bool distinct = !columnWords.empty() && columnWords.front().start == skip_spaces(columnsMasked, 0)
        && is_word(columnsMasked, columnWords.front(), QLatin1StringView("distinct"));
    // With a join, a set operation, a nested select or DISTINCT, a result row need not stand for
    // one row of the table.
    if (!restOk || has_any_word(restMasked, restWords, nestedWords)
        || has_any_word(columnsMasked, columnWords, nestedWords) || distinct)
        return shape;
    if (has_pair(restMasked, restWords, QLatin1StringView("group"), QLatin1StringView("by"))
        || has_any_word(restMasked, restWords, {QLatin1StringView("having")}))
        return shape;
    shape.singleTable = true;
    shape.columns = text.mid(columnsStart, columnsEnd - columnsStart);
    shape.table = unquote(text.mid(tableStart, tableEnd - tableStart));
    shape.rest = text.mid(tableEnd);
    shape.hasOrderBy = has_pair(restMasked, restWords, QLatin1StringView("order"), QLatin1StringView("by"));
    // SQL allows no ORDER BY after LIMIT, and one put before it would change which rows the limit
    // keeps.
    shape.canAddOrder = !has_any_word(restMasked, restWords, {QLatin1StringView("limit")});
    return shape;
}

}
