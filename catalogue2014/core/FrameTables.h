#pragma once
// The frame-system page: its six text catalogues and the basic and extra
// table each fills into the frame grid.
//
// A catalogue is a text file of lines whose fields each end with ";". Line 0
// holds in field 1 the number n of table lines that follow; line 1 carries
// the column titles, lines 2 to n one part each. Values are shown exactly as
// they stand in the file.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

enum class FrameKind { Profiles, CantileverBrackets, BeamBrackets, EndAdapters, Holders, RailAdapters };
constexpr int frame_kind_count = 6;

// The catalogue file of a kind in "DBLumdo_3" ("trastel_tptXX1.qxrdb" ...).
QString frame_catalogue_file(FrameKind kind);

// The frame system's smallest beam profile: its model code, and the German
// designation that a profile catalogue field must equal to be shown in the
// user's language (text 703 "Trägerprofil", a blank and the code).
QString smallest_profile_code();
QString smallest_profile_german();

struct FrameCell {
    int col;
    int row;
    QString text;
};

struct FrameTable {
    int colCount = 4;
    int rowCount = 3;
    std::vector<std::pair<int, int>> widths;   // column, pixels (-1 hidden)
    std::vector<FrameCell> cells;              // in the order they are written
    int currentCol = 3;                        // a hidden column
};

// The count line 0 announces and the lines that follow it in the file; a
// catalogue whose two differ is damaged. Raises EConvertError when the count
// is not a whole number.
struct FrameLineCounts {
    int announced = 0;
    int present = 0;
    bool disagree() const { return announced != present; }
};
FrameLineCounts frame_line_counts(const QStringList& lines);

// Texts by number in the current language.
using FrameText = std::function<QString(int)>;

// The frame catalogues are written in German: a column title, finish or
// remark of theirs that the texts hold ("Oberfläche", "feuerverzinkt",
// "Werte mit Lochung", "Auskraglänge 400 mm") in the current language; any
// other field (a part's name, a steel grade, a number) as it stands, and so
// is a field whose text is empty.
QString frame_catalogue_wording(const QString& field, const FrameText& text);

// The table of a kind from the catalogue's lines; `extra` chooses the extra
// table ("Zusatzinformation"). Cells the kind fixes (dimensions, loads,
// remarks) overwrite the catalogue's fields; numbers written with a pattern
// use the user's decimal separator. Raises EConvertError when line 0's count
// is not a whole number. The lines read are bounded by the lines present (and
// the table's own rows, which an absent line leaves empty), never by the count
// alone: a count of millions over one line must not take minutes.
FrameTable frame_table(FrameKind kind, bool extra, const QStringList& lines, const FrameText& text);

// The frame catalogues hold their numbers with a decimal comma ("4,85"); shown
// with the user's decimal separator, like the numbers of every other page.
// Any other text comes back as it is.
QString frame_cell_text(const QString& text, QChar decimalSeparator);

// How the frame grid draws a table's columns in rows 1 and on, and which
// column's text is the current row's remark.
struct FrameColumns {
    std::vector<int> left;
    std::vector<int> right;
    int remark = -1;
};
FrameColumns frame_columns(FrameKind kind, bool extra);
// The beam-bracket system's table (column 2 left also in row 0).
FrameColumns beam_bracket_columns();

// Pictures of a kind's current row: a file of "DBLumdo_3" for the left
// picture and a picture name for the right one (empty: hidden). A row the
// kind does not list shows none.
struct FramePictures {
    QString file;
    QString picture;
};
FramePictures frame_pictures(FrameKind kind, bool extra, int row);
