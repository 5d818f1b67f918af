// Warnings, buckling, anchors and notes of the statics report.
#include "ReportRowLists.h"

#include "SysUtils.h"

QString row_list_spacer()
{
    // Ten semicolons make ten empty fields, the same width as a buckling or anchor row.
    return QStringLiteral(";;;;;;;;;;");
}

QString row_list_line(const QStringList& fields)
{
    QString line;
    for (QString f : fields) {
        // A semicolon ends each field, the last one included, so one inside a text would shift the
        // columns after it: {"a;b", "c"} becomes "a,b;c;".
        f.replace(QLatin1Char(';'), QLatin1Char(','));
        line += f;
        line += QLatin1Char(';');
    }
    return line;
}

void build_warning_list(const WarningListInput& in, QStringList& out)
{
    const RowListText& t = in.text;
    // The list opens and closes with an empty line even when there is nothing to warn about.
    out << QString();
    if (!in.warnings.isEmpty()) {
        out << in.warnings;
        out << QString();
    }
    // The utilisation is read on every build, also without a fire case.
    const double utilisation = StrToFloat(in.utilisationText);
    // The line needs all three: more than 100 percent, the fire case on and one of the four
    // classes below. Exactly 100 gives no warning.
    if (utilisation > 100 && in.fireCaseOn) {
        static const QStringList classes = {QStringLiteral("FWD_30"), QStringLiteral("FWD_60"),
                                            QStringLiteral("FWD_90"), QStringLiteral("FWD_120")};
        if (classes.contains(in.fireClassCaption))
            out << t(61, 10) + QLatin1Char(' ') + in.fireDurationText + QLatin1Char(' ') + t(173, 10);
    }
    for (int r = 1; r < in.deflectionRows; ++r) {
        const QString cls = in.deflectionCell(6, r);
        // Rows without a class are left before their ratio cell is converted to a number.
        if (cls.isEmpty())
            continue;
        const double ratio = StrToFloat(in.deflectionCell(8, r));
        // Both ends are excluded: a ratio of 0 or of 100 and more gives no line.
        if (ratio > 0 && ratio < 100)
            out << cls + QLatin1Char(' ') + t(440, 10) + QLatin1Char(' ') + t(674, 10) + QStringLiteral(" [")
                       + t(715, 10) + QLatin1Char(' ') + in.deflectionCell(2, r) + QStringLiteral(" - ")
                       + in.deflectionCell(4, r) + QLatin1Char(']');
    }
    out << QString();
}

void build_buckling_list(int gridRows, const RowListCell& cell, QStringList& out)
{
    for (int r = 1; r < gridRows; ++r)
        out << row_list_line({cell(0, r), cell(1, r), cell(2, r), cell(3, r), cell(4, r), cell(5, r), QString(),
                              QString(), QString(), QString()});
    // The test looks at the whole list, so entries the caller had already put there bring the
    // spacers as well.
    if (!out.isEmpty())
        out << row_list_spacer() << row_list_spacer();
}

void build_anchor_list(const AnchorListInput& in, QStringList& out)
{
    const RowListText& t = in.text;
    // Rows 0 and 1 are not read; skipAll yields no rows at all.
    for (int r = 2; r < in.gridRows && !in.skipAll; ++r) {
        // A bracket with two anchor rows names itself on the first only, so
        // a row is an anchor's when any of its cells holds something; the
        // blank row the overview ends with (or an empty overview) is none.
        bool blank = true;
        for (int c = 0; c <= 7 && blank; ++c)
            blank = in.cell(c, r).trimmed().isEmpty();
        if (blank)
            continue;
        // The grid holds the German words; any other text passes through unchanged.
        QString position = in.cell(3, r);
        if (position == QLatin1String("oben"))
            position = t(189, 10);
        else if (position == QLatin1String("unten"))
            position = t(268, 10);
        QString count = in.cell(4, r);
        // "2)" is a footnote mark, not a number. It also starts with a 2, so without this test it
        // would be replaced by text 4 and the reader would lose the reference to the note.
        if (count != QLatin1String("2)")) {
            if (count.startsWith(QLatin1Char('1')))
                count = t(3, 10);
            else if (count.startsWith(QLatin1Char('2')))
                count = t(4, 10);
        }
        out << row_list_line({in.cell(0, r), in.cell(1, r), in.cell(2, r), position + QLatin1Char(' ') + count,
                              in.cell(5, r), in.cell(6, r), in.cell(7, r), QString(), QString(), QString()});
    }
    if (!out.isEmpty())
        out << row_list_spacer() << row_list_spacer();
}

void build_note_list(const NoteListInput& in, QStringList& out)
{
    const RowListText& t = in.text;
    // Both marks are gathered over all rows first, because the footnote depends on the combination
    // and not on the row that comes first. With a fire case loaded no row is read and the footnote
    // stays empty.
    bool screwMark = false, setMark = false;
    for (int r = 2; r < in.gridRows && !in.fireCaseLoaded; ++r) {
        if (in.cell(4, r) == QLatin1String("2)"))
            setMark = true;
        if (in.cell(3, r) == QLatin1String("1)"))
            screwMark = true;
    }
    QString footnote;
    // The "2)" mark takes precedence and brings the explanation of "1)" along, whether or not a
    // "1)" was found.
    if (setMark)
        footnote = QStringLiteral("1) ") + t(227, 10) + QStringLiteral("     2) ") + t(762, 10);
    else if (screwMark)
        footnote = QStringLiteral("1) ") + t(227, 10);
    // Two entries are added in every case, the first of them possibly empty.
    out << footnote << QStringLiteral("\n");
}
