#pragma once
// The project book's exchange file (.prb): tagged UTF-8 lines.
//
//   line 0      number of entries N ("0" for an empty book)
//   then N entries of nine values, each starting on its own line with its
//   four-character tag (";;K;" ... ";;H;") followed by the value's first
//   line; further lines of a multi-line value follow without a tag.
//
// A continuation line that starts with ";;" (or with backslashes followed by
// ";;") is written with one more leading backslash, so that user text can
// never be taken for the next tag; the reader removes it again.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct ProjectBookEntry {
    // In the file's order: Kundennummer, Projekt, Baugruppe, Firma, Auftrag,
    // Erstellt, Bemerkungen, Aktennotiz, Anmerkungen.
    std::array<QString, 9> values;
    bool operator==(const ProjectBookEntry&) const = default;
};

namespace project_book {

constexpr int value_count = 9;
// Column names of table projektbuch, in file order.
const std::array<QString, value_count>& column_names();
// Tags ";;K;", ";;A;" ... ";;H;", in file order.
const std::array<QString, value_count>& tags();

// The statement every use of the book opens.
QString sorted_statement();

// The file's lines (to be saved as UTF-8 with BOM, CR LF).
QStringList write_file(const std::vector<ProjectBookEntry>& entries);

struct ReadResult {
    bool ok = false;
    QString error;                        // why the file was refused, naming the line, in the language in use
    int line = 0;                         // the line at fault, counted from 1
    std::vector<ProjectBookEntry> entries;
};

// Reader of "Projektbuch laden": the whole file is read and checked before
// anything is returned, and only a whole file is taken: line 0 holds the
// count in plain decimal digits, every entry holds its nine tags in order,
// and nothing but blank lines follows the last entry. Anything else refuses
// the file, so that a damaged file cannot replace the book.
ReadResult read_file(const QStringList& lines);

// Reader of the automatic restore from the backup file: entries without a
// project-number line are still read entry by entry, a missing value stays
// empty, and the last value of an entry also ends at a ";;A;" line. The
// count is checked as in read_file, and a file that ends before the
// announced number of entries is refused.
ReadResult read_backup(const QStringList& lines);

// Values are stored with CR LF between their lines, as memos give them.
QString join_lines(const QStringList& lines);
QStringList split_lines(const QString& value);

}
