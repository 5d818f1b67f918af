#include "SqlText.h"

#include <QRegularExpression>

namespace sql_text {
namespace {

// The text with string literals, quoted identifiers and comments replaced
// by blanks of the same length, so that positions still match.
QString masked(const QString& sql)
{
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
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            blank(i, j);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            blank(i, j);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

bool is_word_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QString first_word(const QString& maskedSql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\(*\\s*([A-Za-z]+)"));
    const auto m = re.match(maskedSql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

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

QString quote_identifier(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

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
        if (m.mid(i, 5).compare(QLatin1String("index"), Qt::CaseInsensitive) != 0)
            continue;
        const bool startOk = i == 0 || !is_word_char(m.at(i - 1));
        const bool endOk = i + 5 == m.size() || !is_word_char(m.at(i + 5));
        const bool quotedBefore = i > 0 && (m.at(i - 1) == QLatin1Char('"') || m.at(i - 1) == QLatin1Char('['));
        if (!startOk || !endOk || quotedBefore)
            continue;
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
        if ((i + 1 < m.size() && m.at(i + 1) == QLatin1Char(':')) || (i > 0 && m.at(i - 1) == QLatin1Char(':')))
            continue;
        int j = i + 1;
        while (j < m.size() && is_word_char(m.at(j)))
            ++j;
        if (j == i + 1)
            continue;
        const QString name = sql.mid(i + 1, j - i - 1);
        if (!names.contains(name, Qt::CaseInsensitive))
            names.push_back(name);
        i = j - 1;
    }
    return names;
}

bool returns_rows(const QString& sql)
{
    const QString verb = first_word(masked(sql));
    return verb == QLatin1String("SELECT") || verb == QLatin1String("WITH") || verb == QLatin1String("PRAGMA")
        || verb == QLatin1String("VALUES");
}

SelectShape analyse_select(const QString& sql)
{
    SelectShape shape;
    QString text = sql.trimmed();
    while (text.endsWith(QLatin1Char(';')))
        text = text.left(text.size() - 1).trimmed();
    const QString m = masked(text);
    static const QRegularExpression re(
        QStringLiteral("^\\s*select\\s+(.+?)\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*|\"[^\"]*\"|\\[[^\\]]*\\]|`[^`]*`)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto match = re.match(m);
    if (!match.hasMatch())
        return shape;
    const QString restMasked = match.captured(3);
    static const QRegularExpression restStart(QStringLiteral("^\\s*($|where\\b|order\\s+by\\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nested(QStringLiteral("\\b(select|join|union|intersect|except)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression distinct(QStringLiteral("^\\s*distinct\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!restStart.match(restMasked).hasMatch() || nested.match(restMasked).hasMatch()
        || nested.match(match.captured(1)).hasMatch() || distinct.match(match.captured(1)).hasMatch())
        return shape;
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(QStringLiteral("\\b(group\\s+by|having)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limit(QStringLiteral("\\blimit\\b"), QRegularExpression::CaseInsensitiveOption);
    if (grouped.match(restMasked).hasMatch())
        return shape;
    shape.singleTable = true;
    shape.columns = text.mid(match.capturedStart(1), match.capturedLength(1));
    shape.table = unquote(text.mid(match.capturedStart(2), match.capturedLength(2)));
    shape.rest = text.mid(match.capturedStart(3));
    shape.hasOrderBy = orderBy.match(restMasked).hasMatch();
    shape.canAddOrder = !limit.match(restMasked).hasMatch();
    return shape;
}

}
