/*
 * Builds the texts of the cover page, title block and footer from plain strings. The sender block
 * is split by key words: one function keeps the lines without them, another extracts the contact
 * lines, and a third supplies the labels beside those. The last two must walk the block in the
 * same order, or a label would stand beside the wrong number. Texts in the report's language come
 * through a callback, so the functions hold no language state.
 */
#include "TitleBlockValues.h"

#include <utility>

#include "SysUtils.h"

QString title_block_number_part(const QString& projectNumber)
{
    const QString n = Trim(projectNumber);
    return n.isEmpty() ? QString() : n + QLatin1Char(' ');
}

QStringList title_block_letterhead_lines(const QStringList& senderLines)
{
    QStringList out;
    for (const QString& line : senderLines)
        if (!line.isEmpty() && !line.contains(QLatin1Char('@')) && !line.contains(QLatin1String("Telefon"))
            && !line.contains(QLatin1String("Telefax")))
            out << line;
    return out;
}

QStringList title_block_contact_lines(const QStringList& senderLines)
{
    QStringList out;
    // The words form the outer loop, so telephone lines precede fax lines however the sender block
    // orders them.
    for (const char* word : {"Telefon", "Telefax"})
        for (const QString& line : senderLines)
            if (line.contains(QLatin1String(word)))
                out << line.mid(8);
    // The mail line without a label of its own ("E-Mail: "): the label
    // column beside it names it in the report's language.
    for (const QString& line : senderLines)
        if (const qsizetype at = line.indexOf(QLatin1Char('@')); at >= 0) {
            // The search runs backwards from the "@", so the text is cut at the nearest colon
            // before it. A blank after that colon is kept.
            const qsizetype colon = line.lastIndexOf(QLatin1Char(':'), at);
            out << (colon >= 0 ? line.mid(colon + 1) : line);
        }
    return out;
}

QStringList title_block_contact_labels(const QStringList& senderLines, const QString& phone, const QString& fax,
                                       const QString& mail)
{
    QStringList out;
    // Repeats the two passes of title_block_contact_lines; a change to the matching there has to
    // be made here too.
    for (const auto& [word, label] : {std::pair<const char*, const QString&>{"Telefon", phone}, {"Telefax", fax}})
        for (const QString& line : senderLines)
            if (line.contains(QLatin1String(word)))
                out << label;
    for (const QString& line : senderLines)
        if (line.contains(QLatin1Char('@')))
            out << mail;
    return out;
}

QString title_block_maker()
{
    return QStringLiteral("Zelmor Befestigungstechnik GmbH");
}

QString title_block_company_line()
{
    return title_block_maker() + QStringLiteral(" \u00b7 Beispielweg 1 \u00b7 10999 Musterstadt");
}

// The two names differ from their eighth character on, so nine tell them apart. A shorter sender
// text matches neither and gets the maker's name.
QString title_block_footer_company(const QString& senderFirstNine)
{
    // The two subsidiaries trade under names of their own.
    for (const QString& subsidiary :
         {QStringLiteral("Zelmor Montagesysteme GmbH"), QStringLiteral("Zelmor Rohrtechnik GmbH")})
        if (senderFirstNine == subsidiary.left(9))
            return subsidiary + QLatin1Char(' ');
    return title_block_maker() + QStringLiteral("  ");
}

QString title_block_footer_path(const QString& path)
{
    if (path.size() < 101)
        return path;
    // A path of 120 characters loses the 29 between its first 15 and last 76.
    return path.left(15) + QStringLiteral("  ...  ") + path.right(76);
}

QString title_block_design_basis(bool fireCase, const QString& fireChoice, int specialDesign,
                                 const std::function<QString(int)>& text)
{
    if (!fireCase)
        return text(700) + QLatin1Char(' ') + text(998);
    // With no special design the code stays "000" and the fire duration's text stands. A special
    // design is tested later and replaces that text; with neither, the result is empty.
    QString code = QStringLiteral("000");
    if (specialDesign == 0)
        code = QStringLiteral("300");
    else if (specialDesign == 1)
        code = QStringLiteral("600");
    else if (specialDesign == 2)
        code = QStringLiteral("XXX");
    const QString head = text(51) + QStringLiteral(" - ") + text(696) + QLatin1Char('\n');
    QString w;
    if (fireChoice == QLatin1String("FWD_30") || fireChoice == QLatin1String("FWD_60")
        || fireChoice == QLatin1String("FWD_90") || fireChoice == QLatin1String("FWD_120"))
        w = head + text(1032) + QLatin1Char(' ') + text(321) + QLatin1Char('\n') + text(1009);
    if (code == QLatin1String("300"))
        w = head + text(1083) + QLatin1Char('\n') + text(1082);
    if (code == QLatin1String("600"))
        w = head + text(1084) + QLatin1Char('\n') + text(1082);
    if (code == QLatin1String("XXX"))
        w = head + text(1085) + QLatin1Char('\n') + text(1082);
    return w;
}
