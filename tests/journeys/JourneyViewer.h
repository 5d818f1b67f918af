#pragma once
// Journeys through the catalogue viewers: the viewer started as its entry
// starts it, from a private copy of the installation (the journey's program
// stands in the installation's program place; a viewer reads only the folder
// it stands in and the user's folders), and what its grid shows held row by
// row against the catalogue database read here on its own, with SQLite.
#include "Journey.h"

#include "Folders.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <vector>

namespace journey {

// Starts a viewer as its entry does (the number format of the locale, then
// the entry's start) and shows its main window as the message loop would.
inline void start_viewer_as_main(Journey& j, const char* program, void (*start)())
{
    j.step(QStringLiteral("start %1").arg(QLatin1String(program)));
    use_journey_home();
    QApplication::setApplicationName(QLatin1String(program));
    LoadFormatSettingsFromLocale();
    start();
    TForm* main = Application->mainForm();
    j.check(main != nullptr, QStringLiteral("%1 made no main window").arg(QLatin1String(program)));
    main->Show();
    Journey::settle(500);
}

// What the planning program's start leaves in the user's folder: its own
// copies of the catalogue databases.
inline void place_user_catalogue()
{
    use_journey_home();
    const QString from = program_folder() + QStringLiteral("/DBLumdo_3/");
    QDir().mkpath(user_data_folder());
    for (const char* f : {"pontix_SK1.db", "pontix_SM1.db"}) {
        const QString target = user_data_folder() + QLatin1Char('/') + QLatin1String(f);
        QFile::remove(target);
        QFile::copy(from + QLatin1String(f), target);
    }
}

// One record of a catalogue table: field name to its text (numbers as SQLite
// writes them, "" for NULL).
using Record = QHash<QString, QString>;

// Every record of a table, read straight from the database file.
inline std::vector<Record> catalogue_records(const QString& file, const QString& table)
{
    std::vector<Record> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    // The table's name is one of the test's own constants.
    const QByteArray sql = QStringLiteral("select * from \"%1\"").arg(table).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            Record r;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                r.insert(QString::fromUtf8(sqlite3_column_name(st, c)), text ? QString::fromUtf8(text) : QString());
            }
            out.push_back(r);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// A number as a grid shows it, with a decimal comma or point; NaN otherwise.
inline double cell_number(const QString& cell, int* decimals = nullptr)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,]([0-9]+))?$"));
    const auto m = number.match(cell.trimmed());
    if (!m.hasMatch())
        return std::nan("");
    if (decimals)
        *decimals = int(m.captured(2).size());
    QString t = cell.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// True when the record explains the cell: the same text as one of its
// fields, or a number equal to one of its numbers as far as the cell shows
// decimals.
inline bool record_explains(const Record& record, const QString& cell)
{
    const QString shown = cell.trimmed();
    int decimals = 0;
    const double value = cell_number(shown, &decimals);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) + 1e-9;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.value().trimmed() == shown)
            return true;
        bool ok = false;
        const double field = it.value().toDouble(&ok);
        if (ok && std::isfinite(value) && std::abs(field - value) <= halfUnit)
            return true;
    }
    return false;
}

// What one shown row of a category must agree with.
struct RowCheck {
    int row;
    QStringList cells;   // columns 1 to the last shown
};

// The rows a grid shows below its headings, columns 1 to the last.
inline std::vector<RowCheck> shown_rows(TStringGrid* grid)
{
    std::vector<RowCheck> rows;
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r) {
        RowCheck row{r, {}};
        for (int c = 1; c < grid->colCount(); ++c)
            row.cells << grid->cells(c, r);
        rows.push_back(row);
    }
    return rows;
}

// Holds every shown row of a category against its table: the designation in
// column 1 names a record of the table, and every other cell with a value is
// that record's (a field's text or number), a placeholder ("-", "---"), or a
// value the category shows in the same column of another of its rows (the
// values the viewer writes by position or as the same fixed number in
// every row, or one of `fixedTexts`). A cell left from the category shown
// before fails; the message names the category, the row and the cell.
inline QStringList disagreements(const QString& category, const std::vector<RowCheck>& rows,
                                 const std::vector<Record>& records, const QString& designationField,
                                 const QStringList& fixedTexts = {})
{
    QStringList out;
    for (const RowCheck& row : rows) {
        const QString designation = row.cells.value(0).trimmed();
        std::vector<const Record*> named;
        for (const Record& r : records)
            if (r.value(designationField).trimmed() == designation)
                named.push_back(&r);
        if (named.empty()) {
            out << QStringLiteral("%1 row %2: \"%3\" is no record of the catalogue").arg(category).arg(row.row).arg(designation);
            continue;
        }
        QStringList unexplained;
        for (int c = 1; c < row.cells.size(); ++c) {
            const QString cell = row.cells[c].trimmed();
            if (cell.isEmpty() || cell == QLatin1String("-") || cell == QLatin1String("---") || fixedTexts.contains(cell))
                continue;
            bool ok = false;
            for (const Record* r : named)
                ok = ok || record_explains(*r, cell);
            for (const RowCheck& other : rows)
                ok = ok || (other.row != row.row && other.cells.value(c).trimmed() == cell);
            if (!ok)
                unexplained << QStringLiteral("column %1 \"%2\"").arg(c + 1).arg(cell);
        }
        if (!unexplained.isEmpty())
            out << QStringLiteral("%1 row %2 (%3): %4").arg(category).arg(row.row).arg(designation, unexplained.join(QStringLiteral(", ")));
    }
    return out;
}

}  // namespace journey
