#pragma once
// The user's special pipe and special beam lists: the one record format that
// the catalogue program writes and the planning program reads.
//
// A list is a text file below "Individuelle Daten", one record per line,
// every field ended by ";". Numbers are written with two decimals and a
// decimal point whatever the user's number settings, so a list moves between
// machines; readers accept a point or a comma, which older lists carry.
//
// Pipe record, 13 fields: 0 "1"; 1 outside diameter D, mm; 2 wall thickness
// s, mm; 3 designation; 4 Ix, cm^4; 5 Wx, cm^3; 6 weight without water and
// 7 with water, kg/m; 8 norm; 9 material index (0 steel, 1 stainless steel,
// 2 copper, 3 CuNiFe, 4 plastic, -1 none); 10 to 12 empty.
// Beam record, 10 fields: 0 "1"; 1 designation; 2 weight, kg/m; 3 material
// ("S235JR", "S355MC", "V4A", "ALU"); 4 Wy, cm^3; 5 Wpl,y, cm^3; 6 Iy, cm^4;
// 7 empty; 8 yield strength and 9 modulus of elasticity, N/mm^2.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// File names below the program's "Individuelle Daten" (U+02DC small tilde).
inline const QString special_pipe_file = QStringLiteral("roodb\u02DC.rdba");
inline const QString special_beam_file_name = QStringLiteral("soodb\u02DC.sdba");
// The same with the folder, relative to the program or the per-user folder.
QString special_list_relative_path(const QString& fileName);

enum class SpecialListKind { Pipes, Beams };
constexpr int special_pipe_field_count = 13;
constexpr int special_beam_field_count = 10;
int special_list_field_count(SpecialListKind kind);

// Fields of a record: exactly `count` texts, missing ones empty; text after
// the last ";" is not a field.
QStringList special_list_fields(const QString& line, int count);

// A number of a list: "12.50" or "12,50" (no thousands separators, blanks at
// either end allowed). Raises EConvertError on any other text.
double read_list_number(const QString& text);
bool try_read_list_number(const QString& text, double& value);
// Two decimals, decimal point: the form every number of a list is written in.
QString list_number(double value);

struct SpecialPipe {
    double D = 0;            // mm
    double s = 0;            // mm
    QString designation;
    double Ix = 0;           // cm^4
    double Wx = 0;           // cm^3
    double weightDry = 0;    // kg/m
    double weightWet = 0;    // kg/m
    QString norm;
    int material = -1;       // 0..4, -1 none
};
QString special_pipe_record(const SpecialPipe& pipe);
// The pipe of a record; nullopt when a number field is not a number or the
// material index is not an integer. Empty number fields read as 0, an empty
// material index as steel (0).
std::optional<SpecialPipe> read_special_pipe(const QString& line);

struct SpecialBeamMaterial {
    const char* name;
    int fy;     // N/mm^2
    int E;      // N/mm^2
};
// "S235JR" 235/210000, "S355MC" 355/210000, "V4A" 240/170000, "ALU" 80/70000.
const SpecialBeamMaterial* special_beam_materials();
constexpr int special_beam_material_count = 4;
// Index of a material name, -1 when it is none of the four.
int special_beam_material_index(const QString& name);

struct SpecialBeamRecord {
    QString designation;
    double weight = 0;   // kg/m
    QString material;
    double Wy = 0;       // cm^3
    double Wply = 0;     // cm^3
    double Iy = 0;       // cm^4
    int fy = 0;          // N/mm^2
    int E = 0;           // N/mm^2
};
QString special_beam_record(const SpecialBeamRecord& beam);
// The beam of a record; nullopt when a number is not readable or when the
// weight, Wy or Iy is not above 0 (a beam the statics cannot use).
std::optional<SpecialBeamRecord> read_special_beam(const QString& line);

// Whether the record written for a beam is read again as a beam: a weight,
// Wy or Iy under 0.005 is written as "0.00", which no reader takes.
bool special_beam_record_reads_back(const SpecialBeamRecord& beam);

// The values of a special beam that the planning program's statics divide
// by, in the order they are judged. Both programs judge a beam alike, on
// the texts of its record: the planning program places no beam and the
// catalogue program stores none unless each value is a number above 0 as
// the list holds it (the catalogue program writes two decimals, so a typed
// 0.004 is stored, and judged, as 0.00).
enum class SpecialBeamValue { Weight, Wy, Wply, Iy, E };
constexpr int special_beam_value_count = 5;
// The record field (from 0) that holds the value.
int special_beam_field(SpecialBeamValue value);
// The unit the value is written in ("kg/m", "cm^3", "cm^4", "N/mm^2").
QString special_beam_unit(SpecialBeamValue value);

struct SpecialBeamJudgement {
    std::optional<SpecialBeamValue> refused;   // the first value refused; none when the beam is usable
    QString text;          // the refused field's text as the list holds it
    bool number = false;   // the refused text is a number (then not above 0)
    double value = 0;      // that number
    double values[special_beam_value_count] = {};   // every value, in the order above, when none is refused
};
// Judges the texts of the value fields, in the order of SpecialBeamValue.
SpecialBeamJudgement judge_special_beam(const QStringList& texts);
// Judges a record of the list (or one about to be written).
SpecialBeamJudgement judge_special_beam_record(const QString& record);
// Why a judged beam is refused, in the user's words: the field as the
// window names it and the number in the desktop's format with its unit
// (text 1950), or the text that is no number, as `quoted` gives it (text
// 1951). `text` reads the program's text store by number.
QString special_beam_refusal(const std::function<QString(int)>& text, const QString& name,
                             const SpecialBeamJudgement& judgement, const QString& quoted);

// Whether a text may stand in a designation or norm field: a ";" or a line
// break would shift every later field of the record.
bool special_list_text_allowed(const QString& text);

// Whether every line of an opened file is a record of the kind: the field
// count ends exactly after the kind's last field and the numbers read.
// An empty line counts as an empty record.
bool special_list_lines_valid(const QStringList& lines, SpecialListKind kind);
// The number (from 1) of the first line that is no record of the kind; 0 when
// every line is one.
int first_faulty_special_list_line(const QStringList& lines, SpecialListKind kind);

// The order a list is kept in: pipes by designation (first 20 characters),
// then D, then s, then the whole line; beams by designation (first 25
// characters), then Wy, then the line. Designations compare without regard to
// case by the user's locale. Every line comes back unchanged. Raises
// EConvertError when a number field that the key needs is not a number.
QStringList sorted_special_list(const QStringList& lines, SpecialListKind kind);
// The sort key of one line (exposed for tests).
QString special_list_sort_key(const QString& line, SpecialListKind kind);

// One change of a list file, made on the file as it is now rather than on a
// copy read earlier: a second catalogue window, or the planning program, may
// have written the file since. The whole change holds a lock file beside
// writePath (".lock"), so changes from several windows or programs at once
// are all kept. Under the lock, readPath() names the file to start from (the
// user's own list once it exists, else the one shipped with the program:
// which one depends on what another program wrote just before) and that file
// is read (a missing file is an empty list); the first line equal to `old`
// is taken out when given, and `record`, when given, takes its place (or is
// added at the end when `old` is not found or not given). The list is sorted
// and written to writePath, and returned as written. Raises EInOutError when
// it cannot be written or the lock is not had within 10 s, and EConvertError
// when a line cannot be sorted.
using ListReadPath = std::function<QString()>;
QStringList change_special_list_file(const ListReadPath& readPath, const QString& writePath, SpecialListKind kind,
                                     const std::optional<QString>& old, const std::optional<QString>& record);

// Why a change could not take the list's lock: another program holds it,
// or the lock file cannot be written beside the list (used when the system
// names no cause; a full disk or a read-only place is said as such, in the
// words of FailureReason.h). The catalogue program
// sets the words from its language file, so the reason in the not-saved
// message reads in the interface language; until then (or where a text is
// missing) they are English.
enum class ListLockFailure { HeldElsewhere, NotWritable };
using ListLockReasons = std::function<QString(ListLockFailure)>;
void set_list_lock_reasons(ListLockReasons reasons);
QString list_lock_reason(ListLockFailure failure);
