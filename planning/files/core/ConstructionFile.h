#pragma once
// The construction file: one construction as a text file of lines. The
// model below holds what a file says (header, project block, notes, the
// element records as text values, the edge-profile flags and the picture
// line); the writer turns it into lines, the reader turns bytes into it or
// refuses them with a reason. Nothing here touches a window or a table: the
// opening applies a model only once the whole file has been read and
// checked.
//
// Layout "03" (written; read), "02" (read only: 50-line records without LN
// and ZN). The first four characters of line 0 are the kind tag, which also
// names the layout:
//   0      tag + name ":" number ";" fire ";" load factor ";" page digits ";"
//   1      assembly
//   2-19   company, order, editor: six lines each
//   20     sender index (-1: none)
//   21-26  empty
//   27     A, then A lines of project remarks; B and its lines; C and its lines
//   E      element records (52 or 50 lines each), E = 30 + A + B + C
//   last   "STWA;l;r;f;c;" edge profiles, then "QXR_GRF__A;w;h;path;" picture
// Every file the program writes ends with these two closing lines, so a
// file without a picture line was cut off (at a record boundary, say, when
// the element records still come out whole: a load would be missing without
// a word) and is refused as incomplete, naming its last line. A file cut
// inside a record is refused as truncated, naming the record's last line.
//
// Number fields are refused outside a range by kind of field (field_range),
// far beyond anything a construction holds yet small enough that the
// statics cannot overflow with them (a 1E308 in a force once reached the
// calculation as NaN):
//   X, Y, X1, Y1 (coordinates, mm)            |v| <= 1 000 000 (1 km)
//   XL1, XL2, XL3 (positions along a part, mm)  |v| <= 1 000 000
//   Kraft1..Kraft3 (forces, kN; loads per m)    |v| <= 1 000 000 (1 GN)
//   W01..W35 (catalogue and section values: moduli N/mm², section values,
//             weights, spans, counts)           |v| <= 1E12
// The shipped samples hold at most 3 000 mm, 9 kN and 210 013 in these.
// A rail row (LK "NC7") brings its own section into the statics, so its
// values there are 0 (none: the catalogue's or the default stands) or
// within what a section can be, as a modulus of 1E-300 once showed a
// deflection of 300 digits:
//   W21 modulus E, N/mm²      1 000 .. 1 000 000
//   W11 Iy, cm⁴; W10 Wy, cm³  0,001 .. 1 000 000
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace construction_file {

// Every tag a reader accepts; the last one (";02;") is never written.
const QStringList& accepted_tags();
bool is_accepted_tag(const QString& tag);
// Lines per element record: 50 for ";02;", 52 for every other tag.
int record_length(const QString& tag);

// The values of an element record, by their line in the record. Line 22
// carries Text01 and XYPos together, so XYPos has an index of its own
// after the 52 lines.
enum Field {
    Bauteil = 0, X, Y, X1, Y1, Richtung, Kurzzeichen,
    Kraft1, XL1, Kraft2, XL2, Kraft3, XL3, LK,
    W01, W02, W03, W04, W05, W06, W07, W08,   // 14..21
    Text01 = 22, Text02 = 23,
    W10 = 24,                                  // W10..W35 are 24..49
    W35 = 49,
    LN = 50, ZN = 51,
    XYPos = 52,
    FieldCount = 53
};
// Column names of table ohne, by Field.
const QStringList& field_names();
// Fields taken over as text; every other one is a number.
constexpr bool is_text_field(int f)
{
    switch (f) {
    case Bauteil: case Richtung: case Kurzzeichen: case LK: case Text01: case Text02:
    case LN: case ZN: case XYPos:
        return true;
    default:
        return false;
    }
}

struct ElementRecord {
    std::array<QString, FieldCount> values;
    QString& operator[](int f) { return values[std::size_t(f)]; }
    const QString& operator[](int f) const { return values[std::size_t(f)]; }
    bool operator==(const ElementRecord&) const = default;
};

struct PictureLine {
    QString width, height, path;
    bool operator==(const PictureLine&) const = default;
};

struct ConstructionFile {
    QString tag = QStringLiteral(";03;");
    // Absent when line 0 does not name them (the opening leaves the fields).
    std::optional<QString> projectName;
    std::optional<QString> projectNumber;
    QString fireCode = QStringLiteral("0");
    QString loadFactor = QStringLiteral("135");
    QString pageDigits = QStringLiteral("00000000000");

    QString assembly;
    // Company, order, editor: the writer stores the first six lines of each,
    // trimmed; the reader returns them without trailing empty lines.
    std::array<QStringList, 3> blocks;
    int senderIndex = -1;
    QStringList remarks;       // project remarks
    QStringList note;          // file note
    QStringList calcRemarks;   // calculation remarks

    std::vector<ElementRecord> elements;
    // Absent when the file read had no edge-profile line: the boxes stay as
    // they are. A new model has both marker lines.
    std::optional<std::array<bool, 4>> edgeProfiles = std::array<bool, 4>{};
    // The first picture line, when there is one.
    std::optional<PictureLine> picture = PictureLine{};

    bool operator==(const ConstructionFile&) const = default;
};

// ---- writing

// The lines of the file. Values that would shift fields on reading (";" in
// name, number or Text01, ":" in the name) are written as ","; a line break
// or a lone CR in a value becomes a blank, and a value that starts like a
// marker line ("STWA", "QXR_GRF__A") gets a blank before it. So whatever
// the model holds reads back as the same model. A model without an
// edge-profile or picture line (read from a file that had none) writes none.
QStringList write_lines(const ConstructionFile& file);
// The lines of one element record of `length` lines (record_length of the tag).
void append_element_lines(QStringList& lines, const ElementRecord& r, int length);
// A value as a line of the file holds it (the rule above).
QString line_value(const QString& value);
// The bytes: UTF-8 with byte-order mark, CR LF after every line.
QByteArray encode(const QStringList& lines);

// ---- reading

enum class Refusal {
    None,
    NotConstructionFile,   // the kind tag is none of the accepted ones
    PdfFile,               // ... and the file is a PDF document
    BadHeader,             // the fire field is not a whole number nor a fire letter
    BadCount,              // a note count is not a whole number or runs past the end
    Truncated,             // the element block is not made of whole records
    Incomplete,            // no picture line: the file ends before the closing lines
    BadOrientation,        // a rail row whose orientation is not a whole number
    BadNumber,             // a number field that holds no number
    OutOfRange,            // a number field beyond field_range (field, text and range given)
    TooLarge,              // larger than any construction file can be
    Unreadable,            // the file cannot be opened or read
};

struct ReadResult {
    Refusal refusal = Refusal::None;
    int line = 0;          // 1-based line of the fault, 0 when none applies
    QString field;         // BadNumber, OutOfRange: the column; its text in `text`
    QString text;          // BadNumber, OutOfRange: the line; Unreadable: the system's reason
    double low = 0, high = 0;   // OutOfRange: the range the field takes (besides 0 for a rail's section)
    ConstructionFile file;
    // The number fields of each element as the reader took them
    // (file_number_value of the text), and Richtung as file_number reads
    // it; the other text fields hold 0. So applying the file need not read
    // them a second time. Empty when the file was refused.
    std::vector<std::array<double, FieldCount>> numbers;
    bool ok() const { return refusal == Refusal::None; }
};

// The largest file a construction can be. A construction of a thousand
// elements with long labels stays far below it; a file beyond it is refused
// unread rather than parsed in part.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Never throws; reads nothing past the input and allocates by what is there.
// The kind tag is checked before the rest is decoded. Every value comes back
// in the form the writer gives it (line_value; block and note lines trimmed),
// so read, write and read again give the same model.
ReadResult read_bytes(const QByteArray& bytes);
ReadResult read_lines(QStringList lines);
// The file at path: its size and its tag are checked before it is read whole.
ReadResult read_file(const QString& path);

// A number field as the file holds it, or nothing when it holds no number.
// Accepted: the empty line (0), an optional sign, digits with "," or "." as
// decimal separator, an optional exponent ("5,55111512312578E-17") and blanks
// around it. Refused: letters in the digits ("12abc34"), an exponent beyond
// the range of a double ("1E400"), "NaN", and "INF"/"-INF": no field of a
// construction can hold an infinite value (a rail of infinite length left
// an empty screen behind a failed open).
std::optional<double> file_number_value(const QString& text);
// The same, 0 for a text that holds no number (the reader refuses those).
double file_number(const QString& text);
// The largest size (|v|) a number field of an element record takes (the
// table in the head of this file); infinity for a text field.
double field_range(int field);
// The range of a rail row's section value (W10, W11, W21), none for others.
struct SectionRange {
    double low, high;
};
std::optional<SectionRange> rail_section_range(int field);

// ---- the header line as the opening applies it

struct FireSetting {
    int value = 0;            // 0: no fire case
    QChar letter;             // 'X', 'S', 'E' or another first character
    bool ok = true;           // false: not a whole number nor a fire letter
};
// fire code of line 0 ("0", "60", "X300°C", "E450°C" ...); closed tells
// whether a ";" followed it in the line.
FireSetting decode_fire_code(const QString& code, bool closed = true);

// What the fire field does to the fire choice.
struct FireApplication {
    bool fireCase = false;
    int firstIndex = -1;      // item chosen first (-1: none) ...
    int finalIndex = -1;      // ... then this one (-1: none chosen)
    QString buttonCaption;    // editor fire button; empty: left as it was
    bool choiceEnabled = true;
    QString freeTemperature;  // the free fire choice's edit; empty: untouched
};
FireApplication fire_application(const FireSetting& fire);

// The load factor's Tag for the field of line 0 (135, 140 or 150).
int load_factor_tag(const QString& field);
// The eleven page marks, all false when the digits are not eleven.
std::array<bool, 11> page_marks(const QString& digits);

// ---- writing the header from the program state

enum class Edition { Standard, Customer };
struct KindState {
    Edition edition = Edition::Standard;
    bool portalCeiling = false;   // SP_UP_DE
    bool portalFloor = false;     // SP_UP_FB
    bool pipeClamp = false;       // SP_RS_DE
    bool ceilingAnchors = false;  // DE_AN_Pontix
    bool customerWall = false;    // LW_PontixC
    bool customerWallToWall = false;
    bool customerCeiling = false;
    bool customerBearings = false;
};
// The kind tag, or the empty text when the customer edition has none of
// its kinds chosen (such a file could not be read: the save is refused).
QString kind_tag(const KindState& state);

// fire on, the fire choice's item, whether it is enabled, and the editor
// fire button's caption (for the free temperature).
QString fire_code(bool fireOn, int item, bool choiceEnabled, const QString& buttonCaption);
QString page_digits(const std::array<bool, 11>& checked);

}  // namespace construction_file
