#pragma once
// Journeys through the catalogue viewers: the viewer started as its entry
// starts it, from a private copy of the installation (the journey's program
// stands in the installation's program place; a viewer reads only the folder
// it stands in and the user's folders), and what its grid shows held row by
// row against the catalogue database read here on its own, with SQLite.
#include "Journey.h"

#include "ComCtrls.h"
#include "Folders.h"
#include "cut_texts.h"
#include "visible_texts.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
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
    j.check(QTest::qWaitForWindowExposed(main, Journey::kDesktopDeadlineMs),
            QStringLiteral("%1 showed no main window within %2 s").arg(QLatin1String(program)).arg(Journey::kDesktopDeadlineMs / 1000));
    Journey::settle(500);
}

// Lumdo2014 started as its entry starts it, on its pipe tab with the
// special pipes shown (SpeedButton18); returns its main window.
inline QWidget* open_special_pipes_2014(Journey& j, void (*start)())
{
    start_viewer_as_main(j, "Lumdo2014", start);
    QWidget* main = j.find(QStringLiteral("HMkatalog"));
    j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
    auto* pc = dynamic_cast<TPageControl*>(j.usable(QStringLiteral("PageControl1"), main));
    j.check(pc && pc->PageCount() > 3, QStringLiteral("the top bar has no pipe tab"));
    j.click_tab(QStringLiteral("PageControl1"), plain(pc->Pages(3)->caption()).trimmed(), main);
    j.click(QStringLiteral("SpeedButton18"), main);
    Journey::settle(100);
    return main;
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

// Text without any blank, for comparing what a grid tidies.
inline QString without_blanks(QString s)
{
    return s.remove(QRegularExpression(QStringLiteral("\\s")));
}

// True when the record explains the cell: one of its fields' texts (a
// prefix like "DIN " and the blanks the grid tidies aside), or a number equal
// to one of its numbers as far as the cell shows decimals.
inline bool record_explains(const Record& record, const QString& cell)
{
    const QString shown = cell.trimmed();
    int decimals = 0;
    const double value = cell_number(shown, &decimals);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) + 1e-9;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const QString field = it.value().trimmed();
        if (field.isEmpty())
            continue;
        if (field == shown)
            return true;
        bool ok = false;
        const double number = field.toDouble(&ok);
        if (std::isfinite(value)) {
            if (ok && std::abs(number - value) <= halfUnit)
                return true;
        } else if (!ok && without_blanks(shown).endsWith(without_blanks(field))) {
            return true;
        }
    }
    return false;
}

// One shown row: its grid row and its cells by column.
struct RowCheck {
    int row;
    QStringList cells;
};

// The rows a grid shows from `firstRow` on, every column.
inline std::vector<RowCheck> shown_rows(TStringGrid* grid, int firstRow)
{
    std::vector<RowCheck> rows;
    for (int r = firstRow; r < grid->rowCount(); ++r) {
        RowCheck row{r, {}};
        for (int c = 0; c < grid->colCount(); ++c)
            row.cells << grid->cells(c, r);
        rows.push_back(row);
    }
    return rows;
}

// How a category's rows are held against its table.
struct CategoryRows {
    QString category;
    QString designationField;
    int designationColumn = 1;
    QStringList fixedTexts;        // texts the viewer writes whatever the record
    QList<int> computedColumns;    // values the viewer computes from several fields
};

// Holds every shown row of a category against its records: the designation
// names a record, and every other cell with a value is that record's (a
// field's text or number), a placeholder ("-", "---"), a fixed text, or a
// value the category shows in the same column of another of its rows (the
// values a viewer writes by position or as the same number in every row). A
// cell left from the category shown before fails; the message names the
// category, the row and the cell.
inline QStringList disagreements(const CategoryRows& c, const std::vector<RowCheck>& rows,
                                 const std::vector<Record>& records)
{
    QStringList out;
    for (const RowCheck& row : rows) {
        const QString designation = row.cells.value(c.designationColumn).trimmed();
        std::vector<const Record*> named;
        for (const Record& r : records)
            if (r.value(c.designationField).trimmed() == designation)
                named.push_back(&r);
        if (named.empty()) {
            out << QStringLiteral("%1 row %2: \"%3\" is no record of the catalogue").arg(c.category).arg(row.row).arg(designation);
            continue;
        }
        QStringList unexplained;
        for (int col = 1; col < row.cells.size(); ++col) {
            const QString cell = row.cells[col].trimmed();
            if (col == c.designationColumn || c.computedColumns.contains(col) || cell.isEmpty()
                || cell == QLatin1String("-") || cell == QLatin1String("---") || c.fixedTexts.contains(cell))
                continue;
            bool ok = false;
            for (const Record* r : named)
                ok = ok || record_explains(*r, cell);
            for (const RowCheck& other : rows)
                ok = ok || (other.row != row.row && other.cells.value(col).trimmed() == cell);
            if (!ok)
                unexplained << QStringLiteral("column %1 \"%2\"").arg(col).arg(cell);
        }
        if (!unexplained.isEmpty())
            out << QStringLiteral("%1 row %2 (%3): %4").arg(c.category).arg(row.row).arg(designation, unexplained.join(QStringLiteral(", ")));
    }
    return out;
}

// The frame profiles' perforated sections, as a viewer shows them (two
// decimals, decimal comma): TP T 80 A 4,8549 cm^2, I 63,49 cm^4, W 15,87 cm^3,
// i 3,59 cm; TP T 80/30 A 2,69, Iy 35,0, Iz 6,74, Wy = 35,0 / 4, Wz = 6,74 /
// 1,5, iy 3,63, iz = sqrt(6,74 / 2,69); TP T 100 A 7,8, i 4,8, I = A i^2 =
// 179,71, W = I / 5; TP T 100/160 A 14,74, iy 6,16, iz 4,36, Iy = A iy^2 =
// 559,32, Iz = A iz^2 = 280,20, Wy = Iy / 8, Wz = Iz / 5.
struct FrameProfileFigures {
    const char* designation;
    const char *A, *Wy, *Wz, *Iy, *Iz, *iy, *iz;
};
inline const std::vector<FrameProfileFigures>& frame_profile_figures()
{
    static const std::vector<FrameProfileFigures> all{
        {"TP T 80", "4,85", "15,87", "15,87", "63,49", "63,49", "3,59", "3,59"},
        {"TP T 80/30", "2,69", "8,75", "4,49", "35,00", "6,74", "3,63", "1,58"},
        {"TP T 100", "7,80", "35,94", "35,94", "179,71", "179,71", "4,80", "4,80"},
        {"TP T 100/160", "14,74", "69,91", "56,04", "559,32", "280,20", "6,16", "4,36"}};
    return all;
}
using FrameFigure = const char* FrameProfileFigures::*;

// Where a grid's shown rows differ from the profiles' figures: each profile
// has one row (its designation, as `shown` gives it, in `designationColumn`)
// whose cells in `columns` read the figure with the user's separator.
inline QStringList frame_figure_disagreements(const std::vector<RowCheck>& rows, int designationColumn,
                                              const std::vector<std::pair<int, FrameFigure>>& columns,
                                              QChar separator, const std::function<QString(const QString&)>& shown)
{
    QStringList out;
    for (const FrameProfileFigures& f : frame_profile_figures()) {
        const QString name = shown(QLatin1String(f.designation));
        const RowCheck* row = nullptr;
        for (const RowCheck& r : rows)
            if (r.cells.value(designationColumn).trimmed() == name)
                row = &r;
        if (!row) {
            out << QStringLiteral("no row shows %1").arg(name);
            continue;
        }
        for (const auto& [col, figure] : columns) {
            const QString want = QString::fromLatin1(f.*figure).replace(QLatin1Char(','), separator);
            if (row->cells.value(col).trimmed() != want)
                out << QStringLiteral("%1, column %2: \"%3\", not %4").arg(name).arg(col).arg(row->cells.value(col).trimmed(), want);
        }
    }
    return out;
}

// What a user reads on a shown window, as "window.control<TAB>text" lines:
// the shown controls' texts and hints, and of each shown grid its first
// `headingRows` rows in the columns it shows (every grid: its fixed rows
// when `headingRows` is 0).
inline QStringList read_on_screen(QWidget* window, int headingRows = 0)
{
    QStringList out;
    const QString name = window->objectName();
    pontix_test::add_shown(out, name, window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QString where = name + QLatin1Char('.') + w->objectName();
        pontix_test::add_shown(out, where, shown_text(w));
        pontix_test::add_shown(out, where, w->toolTip());
        if (auto* r = dynamic_cast<TRadioGroup*>(w))
            pontix_test::add_shown(out, where, r->items());
        if (auto* g = dynamic_cast<TStringGrid*>(w)) {
            const int rows = std::min(g->rowCount(), headingRows > 0 ? headingRows : g->fixedRows());
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    if (g->colWidths(c) > 0)
                        pontix_test::add_shown(out, where, g->cells(c, r));
        }
    }
    out.removeDuplicates();
    return out;
}

// Texts of a language list whose line differs in the list in use, by their
// plain form; a text or a word the list in use writes itself is none.
inline std::map<QString, int> foreign_texts(const QStringList& other, const QStringList& used)
{
    std::map<QString, int> foreign;
    for (int n = 1; n < other.size() && n < used.size(); ++n) {
        const QString o = pontix_test::plain_text(other[n]);
        if (o.size() > 1 && o != o.toUpper() && o != pontix_test::plain_text(used[n]))
            foreign.emplace(o, n);
    }
    static const QRegularExpression wordBreak(QStringLiteral("[^\\w]+"));
    for (const QString& line : used) {
        foreign.erase(pontix_test::plain_text(line));
        for (const QString& word : line.split(wordBreak, Qt::SkipEmptyParts))
            foreign.erase(word);
    }
    return foreign;
}

// Lines read on screen that belong to another language: a text of
// `foreign`, and away from German (`germanForeign`) a German letter or
// function word; `fixed` lines stay as they are in every language.
inline QStringList language_strays(const QStringList& shown, const std::map<QString, int>& foreign,
                                   const std::set<QString>& fixed, bool germanForeign)
{
    QStringList found = pontix_test::strays_in(shown, foreign, fixed,
                                               germanForeign ? pontix_test::german_function_words() : QStringList());
    static const QRegularExpression germanLetters(QStringLiteral("[\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df]"));
    if (germanForeign)
        for (const QString& line : shown)
            if (!fixed.count(line) && line.section(QLatin1Char('\t'), 1).contains(germanLetters))
                found << line + QStringLiteral("  (German letters)");
    return found;
}

}  // namespace journey
