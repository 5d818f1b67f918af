#pragma once
// Project files of the four fixed-point calculations: ".fpl" (L-bend),
// ".fpu" (U-bend), ".fpa" (axial compensator) and ".fpb" (trestle).
//
// A file is UTF-8 text with a byte-order mark, one record per line, every
// line ended by CR LF. The fixed lines come first (15 for the bends, 17 for
// the axial compensator and the trestle), then the project block: project
// name ":" project number, the assembly group, and seven memo blocks (a count
// line n, then the memo's n lines; an empty memo is "1" and one empty line).
//
// Control texts are stored as the controls show them (numbers with the
// user's decimal separator); list positions, tags and codes as whole numbers.
//
// The readers are plain functions from the file's bytes to a complete record
// or a refusal with its reason: they never throw, never look past the last
// line, and their work is bounded by the size of the file. Only a complete
// record is meant to be applied. The writers build the lines; save_project_file
// replaces the file in one step.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fixedpoint_files {

enum class FileKind { LBend, UBend, Axial, Trestle };

// The exact first line of each kind ("... fpl - Datei").
QString header_line(FileKind kind);
// Lines with a fixed place before the project block (15 or 17).
int fixed_line_count(FileKind kind);

// The series list position of a pipe-line dialog and the code stored for it:
// positions 0, 1, 2 are stored as 1, 2, 0; the others as themselves.
int series_code_from_index(int index);
// The inverse; a negative code counts as 0.
int series_index_from_code(int code);

// The project data of a module's project form. Memos in file order:
// Firma, Bearbeiter, Absender, Bemerkungen zum Projekt, Auftrag,
// Aktennotiz, Anmerkungen zur Berechnung.
struct ProjectBlock {
    QString name;       // "Projekt"
    QString number;     // "Projekt-Nr"
    QString assembly;   // "Baugruppe"
    std::array<QStringList, 7> memos;

    // What a read found of the block; a file may end before it or inside it
    // at a memo's count line, and what it does not hold keeps its value.
    bool hasNameLine = false;
    bool hasNumber = false;       // the name line held a ":"
    bool hasAssemblyLine = false;
    int memosRead = 0;            // memos 0 .. memosRead-1 come from the file
};
// Indexes of the memos whose whole text is trimmed after reading.
bool memo_is_trimmed(int index);

// Line 1 of .fpl, .fpu and .fpa: the insulation flags and choices.
struct InsulationLine {
    QString flags;          // field 0, or the whole line in the short form
    bool shortForm = false; // the older line of flags only
    // Dialog list positions: jacket, insulation material, thickness unit,
    // thickness (-1: no selection). The short form gives the defaults.
    int jacket = 0, material = 2, unit = 0, thickness = 2;
};

// Line 14 of .fpl, .fpu and .fpa: series, friction, weight and medium.
struct PipeLine {
    bool shortForm = false;  // the series code alone; the rest keeps its value
    int seriesCode = 0;
    QString friction;        // μ₀ as shown
    int frictionIndex = 0;
    QString weight;          // kg/m as shown
    int medium = 0;          // 0 water, 1 gas, 2 other medium
    bool hasDensity = true;  // older files have no density field
    QString density;         // kg/dm³ as shown
};
// The density that a read pipe line gives: the stored one, else 0 for gas
// and 1 for every other medium.
double pipe_line_density(const PipeLine& pipe);

struct BendFile {
    InsulationLine insulation;
    QString diameter;        // D, mm
    QString wall;            // s, mm
    QString standard;        // pipe standard designation
    QString legLength;       // LA, m
    QString pipeLength;      // L, m
    QString materialCode;    // "0" to "6", empty for none
    QString operatingTemperature, installationTemperature;   // °C
    QString materialName, modulus, expansion, allowableStress;
    PipeLine pipe;
    ProjectBlock project;
};

struct AxialFile {
    InsulationLine insulation;
    QString diameter, wall;
    QString weight;          // kg/m, line 4
    double springRate = 0;   // kN/mm
    QString pipeLength;      // L, m
    QString materialCode;    // "0" ferritic, "1" stainless, empty for none
    QString operatingTemperature, installationTemperature;
    QString materialName, expansion;
    double bellowsArea = 0;  // mm²
    QString pressure;        // bar
    PipeLine pipe;
    QString specialSupport;  // "1" ticked
    QString allowableStress;
    ProjectBlock project;
};

// Line 16 of .fpb: the insulation settings of the trestle's dialog.
struct TrestleInsulation {
    bool present = false;    // an empty line resets the dialog's choices
    int unit = 0, material = 0, jacket = 0, thickness = 2;
    QString typedThickness;  // the thickness typed in millimetres (unit 1)
    QString weight;          // the dialog's weight caption
    int insulated = 0;       // the dialog's insulation Tag
};

struct TrestleFile {
    QString insulationFlag;  // "1": the insulation texts are enabled
    QString diameter, force, wall, span, distance;
    int trestleType = 0;     // 0 type A, 1 type B
    int seriesCode = 0;
    QString specialSupport;
    TrestleInsulation insulation;
    ProjectBlock project;
};

// What the modules can calculate with: a value outside is refused on reading
// and never written. Units as the file stores them.
struct ValueRange {
    double min = 0;
    double max = 0;
    const char* unit = "";
};
inline constexpr ValueRange kTemperatureRange{-273, 1000, "°C"};
inline constexpr ValueRange kDiameterRange{0, 10000, "mm"};        // D, s, H
inline constexpr ValueRange kPipeLengthRange{0, 10000, "m"};       // L, LA, LST
inline constexpr ValueRange kPressureRange{-1, 1000, "bar"};
inline constexpr ValueRange kSpringRateRange{0, 1000, "kN/mm"};
inline constexpr ValueRange kBellowsAreaRange{0, 1e7, "mm²"};

// A value of a record outside its range; line counts from 1.
struct OutOfRange {
    int line = 0;
    double value = 0;
    ValueRange range;
};
// The first value of a record outside its range, if any. The readers refuse
// such a file; the writer must not write such a record.
std::optional<OutOfRange> out_of_range(const BendFile& file);
std::optional<OutOfRange> out_of_range(const AxialFile& file);
std::optional<OutOfRange> out_of_range(const TrestleFile& file);

// The largest file the readers take. A project file holds about thirty lines
// and the project notes; a file of 8 MB is none, and is refused unread.
inline constexpr qint64 kMaxProjectFileBytes = 8 * 1024 * 1024;

// A read: the record, or the reason why the file was refused.
template <class Record>
struct ReadResult {
    std::optional<Record> record;
    QString error;
    int line = 0;                      // the line the refusal names (from 1), 0: none
    std::optional<OutOfRange> outOfRange;   // the value refused for its range
    bool ok() const { return record.has_value(); }
};

ReadResult<BendFile> read_bend_file(const QByteArray& bytes, FileKind kind);
ReadResult<AxialFile> read_axial_file(const QByteArray& bytes);
ReadResult<TrestleFile> read_trestle_file(const QByteArray& bytes);

QStringList bend_file_lines(const BendFile& file, FileKind kind);
QStringList axial_file_lines(const AxialFile& file);
QStringList trestle_file_lines(const TrestleFile& file);

// UTF-8 with byte-order mark, CR LF after every line.
QByteArray encode_lines(const QStringList& lines);

// The spring rate in kN/mm from the typed text and its unit (0 N/mm,
// 1 kN/mm, 2 N/cm); empty text is 0. Nothing when the text is no number.
std::optional<double> spring_rate_kn_per_mm(const QString& text, int unit);
// Line 6 of .fpa: the spring rate in kN/mm with the decimals it needs to
// read back exactly (at least three).
QString spring_rate_text(double knPerMm);
// The stored spring rate as the module shows it after reading: N/mm, with
// its decimals (12,5 stays 12,5).
QString spring_rate_n_per_mm_text(double knPerMm);
// The bellows cross-section in mm² from the typed text and its unit
// (0 cm², 1 mm²); empty text is 0. Nothing when the text is no number.
std::optional<double> bellows_area_mm2(const QString& text, int unit);

// The proposed save-as name: number "_" yymmdd "_" marker "_" assembly,
// where number and assembly are left out when they hold "/", and the date
// comes from "yyyy-mm-dd". Marker: "FPL", "FPU", "FPA", "FPB".
QString proposed_file_name(const QString& number, const QString& startDate, const QString& marker,
                           const QString& assembly);

// Writes the bytes to the path in one step: the old file stays whole when
// the write fails. Returns the reason of a failure, empty on success.
QString save_project_file(const QString& path, const QByteArray& bytes);

// A number with "." or "," as decimal separator (a file written under
// either locale); nothing when the text is no number.
std::optional<double> read_decimal(const QString& text);
// A whole number: an optional sign and digits; nothing otherwise.
std::optional<int> read_whole_number(const QString& text);

}  // namespace fixedpoint_files
