#pragma once
// The small rules around saving and the construction store: the recent
// constructions list, the save counter, the proposed file name and the
// records of the in-memory store.
#include <QString>
#include <QStringList>

namespace file_rules {

// The recent list after a save: the current file goes on top unless it is
// empty or already one of the first three lines (exact, letter case
// counts); the list keeps three lines.
QStringList recent_after_save(QStringList list, const QString& current);
// The same when the editor closes: the file goes on top, taken out of the
// lines below (exact, letter case counts).
QStringList recent_after_close(QStringList list, const QString& current);

// The recent list's file holds one line per construction. A path with a
// line break (CR or LF) would become two lines, neither naming the file:
// such a path is stored as its file URL ("file:///...%0A..."), every other
// path as it stands, as older lists hold them (a path starts with "/", so
// the two forms are never taken for each other).
QString recent_line(const QString& path);
// The path a line of the list names, in either form.
QString recent_path(const QString& line);

// The counter line after one more "Speichern unter": at least five digits
// with leading zeros ("00041" -> "00042", "99999" -> "100000"); an empty or
// unreadable line, or one at or above kMaxSaveCounter, counts from 0.
inline constexpr qint64 kMaxSaveCounter = 999999999;
QString next_counter(const QString& line);

// number + "_" + yymmdd + "_STK_" + assembly, trimmed; a number or an
// assembly holding "/" gives that part empty. startDay is "yyyy-mm-dd".
QString proposed_file_name(const QString& number, const QString& startDay, const QString& assembly);

// ---- construction store

// Columns of a store record, in record order (52, no ID, AN or XYPos).
const QStringList& store_columns();
// "orientation;fire;"
QString store_header(int orientation, int fire);
struct StoreHeader {
    int orientation = 0;
    int fire = 0;
};
// From the first store line; an empty store or a field that is no whole
// number gives 0.
StoreHeader read_store_header(const QStringList& store);
// The values in store_columns() order, each followed by ";". A ";" inside a
// value would move every later field, so it is stored as ",".
QString store_record(const QStringList& values);

enum class StoreFilter { None, Fire, Edition };
// Whether a record of this kind comes back: the fire filter drops the kinds
// without a fire design, the edition filter keeps the customer edition's
// kinds (cantilever brackets only with its wall kind).
bool store_takes(const QString& lk, StoreFilter filter, bool customerWallDown);

}  // namespace file_rules
