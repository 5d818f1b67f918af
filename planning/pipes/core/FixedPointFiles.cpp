/*
 * Turns the project files of four fixed point calculations (two bends, axial, trestle) into
 * records and back. A reader sends the bytes through fpf_lines, which decodes them and checks
 * header and minimum length, then takes fields by line position, parses the project block behind
 * the fixed lines and ends in fpf_checked, which sets the record if the checked values are in
 * range. A refusal leaves the record unset and gives an error text, from field parsing onward also
 * a line number from 1. The writers emit the same positions as a line list, which encode_lines
 * turns into bytes. The functions at the end convert units and build a file name.
 */
#include "FixedPointFiles.h"

#include "Classes.h"
#include "NumberRoutines.h"
#include "SysUtils.h"
#include "WholeFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace fixedpoint_files {

QString header_line(FileKind kind)
{
    const char* word = "fpl";
    switch (kind) {
    case FileKind::LBend: word = "fpl"; break;
    case FileKind::UBend: word = "fpu"; break;
    case FileKind::Axial: word = "fpa"; break;
    case FileKind::Trestle: word = "fpb"; break;
    }
    return QStringLiteral("Qxr Hard- und Software Festpunkt %1 - Datei").arg(QLatin1String(word));
}

// The readers index the list without further checks up to [14] for the bends and [16] for the
// other two, relying on this count having been enforced by fpf_lines. It is also the index at
// which the project block starts, so the literal 15 and 17 passed to fpf_project must change with
// it.
int fixed_line_count(FileKind kind)
{
    return kind == FileKind::LBend || kind == FileKind::UBend ? 15 : 17;
}

// The first three list positions are stored rotated: 0, 1, 2 become codes 1, 2, 0, and later
// positions equal their code. series_index_from_code is the inverse, so both switches must be
// changed together. A negative index passes through unchanged.
int series_code_from_index(int index)
{
    switch (index) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    default: return index;
    }
}

int series_index_from_code(int code)
{
    // A negative code is read as code 0 and so selects list position 2; a stored -1 therefore does
    // not come back as -1.
    if (code < 0)
        code = 0;
    switch (code) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    default: return code;
    }
}

// The index counts from 0, so these are the memos 4, 6 and 7 of the error texts. fpf_project
// strips blank space and blank lines from both ends of these memos and keeps the others as they
// stand.
bool memo_is_trimmed(int index)
{
    return index == 3 || index == 5 || index == 6;
}

// A pipe line without a density field gets a default by medium: 0.0 for medium 1, 1.0 for the
// others. A density that is present is read leniently with parse_number.
double pipe_line_density(const PipeLine& pipe)
{
    if (!pipe.hasDensity)
        return pipe.medium == 1 ? 0.0 : 1.0;
    return parse_number(pipe.density);
}

// The strict counterpart of parse_number: the whole text must be one number, with comma or point
// as the decimal sign. "12,5" gives 12.5, while "1.234,5", "12 mm" and an empty text give no
// value.
std::optional<double> read_decimal(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d{1,3})?\\s*$"));
    if (text.size() > 64 || !number.match(text).hasMatch())
        return std::nullopt;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The pattern allows three exponent digits, so a text such as "1e999" matches it and is
    // refused here because no double can hold it.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> read_whole_number(const QString& text)
{
    // Nine digits at most keep the value inside an int: 999999999 is below 2147483647, while ten
    // digits could overflow.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d{1,9}\\s*$"));
    if (text.size() > 32 || !whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

namespace {

const QString fpf_colon = QStringLiteral(":");
const QString fpf_semicolon = QStringLiteral(";");

// The file's text: a byte-order mark decides; without one the file is an
// older one in the Windows code page. Bytes that no text holds refuse it.
std::optional<QString> fpf_decode(const QByteArray& bytes, QString& error)
{
    QString text;
    auto strict = [&](QStringDecoder::Encoding enc, qsizetype skip) -> bool {
        QStringDecoder decoder(enc, QStringDecoder::Flag::Stateless);
        text = decoder(QByteArrayView(bytes).sliced(skip));
        // The decoder converts when its result is assigned to the string, so the error state must
        // be asked after that line. Without this check, malformed bytes would stay in the text as
        // replacement characters.
        return !decoder.hasError();
    };
    bool ok = true;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        ok = strict(QStringDecoder::Utf8, 3);
    else if (bytes.startsWith("\xFF\xFE"))
        ok = strict(QStringDecoder::Utf16LE, 2);
    else if (bytes.startsWith("\xFE\xFF"))
        ok = strict(QStringDecoder::Utf16BE, 2);
    else {
        // Five bytes have no character in code page 1252.
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
                ok = false;
                break;
            }
        }
        if (ok)
            text = decode_cp1252(bytes);
    }
    // A zero character passes all the decoders. The test catches binary data and also UTF-16 text
    // without a byte-order mark, where Latin letters carry a zero byte and would otherwise be
    // taken for code page 1252.
    if (ok && text.contains(QChar(0)))
        ok = false;
    if (!ok) {
        error = QStringLiteral("the file holds bytes that are no text");
        return std::nullopt;
    }
    return text;
}

// The lines of a file and the common first checks: the text, the header and
// the fixed lines.
std::optional<QStringList> fpf_lines(const QByteArray& bytes, FileKind kind, QString& error)
{
    const std::optional<QString> text = fpf_decode(bytes, error);
    if (!text)
        return std::nullopt;
    QStringList lines = split_lines(*text);
    // For the L bend a second header with "fpp" is accepted too. The writer uses header_line, so
    // such a file carries "fpl" once it is saved again.
    const bool header = !lines.isEmpty() &&
                        (lines[0] == header_line(kind) ||
                         (kind == FileKind::LBend &&
                          lines[0] == QStringLiteral("Qxr Hard- und Software Festpunkt fpp - Datei")));
    if (!header) {
        error = QStringLiteral("the first line is not the header of this kind of file");
        return std::nullopt;
    }
    if (lines.size() < fixed_line_count(kind)) {
        error = QStringLiteral("the file ends at line %1, inside its fixed lines").arg(lines.size());
        return std::nullopt;
    }
    return lines;
}

// On failure `out` keeps its value and `error` quotes at most 40 characters of the text. Callers
// chain these calls with && or ||, which stop at the first failure, so the message names the first
// bad field.
bool fpf_whole(const QString& text, int& out, const QString& what, QString& error)
{
    const std::optional<int> v = read_whole_number(text);
    if (!v) {
        error = QStringLiteral("%1 is not a whole number: \"%2\"").arg(what, text.left(40));
        return false;
    }
    out = *v;
    return true;
}

bool fpf_decimal(const QString& text, double& out, const QString& what, QString& error)
{
    const std::optional<double> v = read_decimal(text);
    if (!v) {
        error = QStringLiteral("%1 is not a number: \"%2\"").arg(what, text.left(40));
        return false;
    }
    out = *v;
    return true;
}

// Line 1 of the bends and the axial compensator; `shortLength` is the
// longest line that holds the flags alone.
bool fpf_insulation(const QString& line, int shortLength, InsulationLine& out, QString& error)
{
    out = InsulationLine{};
    // The limit is 2 for the bends and 1 for the axial file, so a two-character line is flags
    // alone in one and a field list in the other. The short form is remembered and the writers
    // give the line back unchanged.
    if (line.size() <= shortLength) {
        out.flags = line;
        out.shortForm = true;
        return true;
    }
    out.flags = extract_field(line, 0);
    // Messages count fields from 1 while extract_field counts from 0, hence field 1 is reported as
    // "field 2".
    const QString what = QStringLiteral("line 2, field %1");
    return fpf_whole(extract_field(line, 1), out.jacket, what.arg(2), error) &&
           fpf_whole(extract_field(line, 2), out.material, what.arg(3), error) &&
           fpf_whole(extract_field(line, 3), out.unit, what.arg(4), error) &&
           fpf_whole(extract_field(line, 4), out.thickness, what.arg(5), error);
}

bool fpf_pipe(const QString& line, PipeLine& out, QString& error)
{
    out = PipeLine{};
    // A full line needs whole numbers in fields 1, 3 and 5, so the shortest is "1::0::0" with
    // seven characters. Anything up to five characters can therefore be just the series code.
    if (line.size() <= 5) {
        out.shortForm = true;
        return fpf_whole(line, out.seriesCode, QStringLiteral("the series code of line 15"), error);
    }
    const QString what = QStringLiteral("line 15, field %1");
    if (!fpf_whole(extract_field_sep(line, 0, fpf_colon), out.seriesCode, what.arg(1), error) ||
        !fpf_whole(extract_field_sep(line, 2, fpf_colon), out.frictionIndex, what.arg(3), error) ||
        !fpf_whole(extract_field_sep(line, 4, fpf_colon), out.medium, what.arg(5), error))
        return false;
    out.friction = extract_field_sep(line, 1, fpf_colon);
    out.weight = extract_field_sep(line, 3, fpf_colon);
    // The appended "-1:" serves as a default for the sixth field. A line ending in "0:" after the
    // medium becomes "0:-1:" and yields "-1", meaning no density; in "0:0,8:" the sixth field is
    // "0,8" and the addition lands behind it.
    const QString density = extract_field_sep(line + QStringLiteral("-1:"), 5, fpf_colon);
    out.hasDensity = density != QStringLiteral("-1");
    out.density = out.hasDensity ? density : QString();
    return true;
}

// The project block from line p on. A file may end before the block or at a
// memo's count line; a count that asks for more lines than remain refuses
// the file.
bool fpf_project(const QStringList& lines, int p, ProjectBlock& out, QString& error, int& line)
{
    out = ProjectBlock{};
    const int n = lines.size();
    if (p >= n)
        return true;
    // A project name may hold ":"; the number is what follows the last one.
    const QString& head = lines[p];
    const int colon = head.lastIndexOf(QLatin1Char(':'));
    // These flags and memosRead record how far the block reached, so that a caller can tell an
    // absent part from an empty one. Without a colon the whole line is the name and hasNumber
    // stays false.
    out.hasNameLine = true;
    if (colon < 0) {
        out.name = head;
    } else {
        out.name = head.left(colon);
        out.number = head.mid(colon + 1);
        out.hasNumber = true;
    }
    if (p + 1 >= n)
        return true;
    out.hasAssemblyLine = true;
    out.assembly = lines[p + 1];
    int at = p + 2;
    // `at` is the index of the next count line, followed by that many text lines. Reaching the end
    // of the list at a count line is a regular end, leaving memosRead below 7.
    for (int m = 0; m < 7 && at < n; ++m) {
        // A count that is no whole number would shift every later memo into
        // the wrong field.
        const std::optional<int> whole = read_whole_number(lines[at]);
        if (!whole) {
            error = QStringLiteral("the count of memo %1 in line %2 is not a whole number: \"%3\"")
                        .arg(m + 1)
                        .arg(at + 1)
                        .arg(lines[at].left(20));
            line = at + 1;
            return false;
        }
        const double counted = *whole;
        ++at;
        // A negative count ends the block: this memo is empty but counted as read, and the lines
        // behind it are ignored.
        if (counted < 0) {
            out.memos[m].clear();
            out.memosRead = m + 1;
            break;
        }
        const double remaining = n - at;
        // With two lines left, a count of 2 passes and a count of 3 is refused. The test must
        // precede the cut, since mid() would quietly return fewer lines than asked for.
        if (counted >= remaining + 1) {
            error = QStringLiteral("memo %1 asks for %2 lines, the file holds %3 more")
                        .arg(m + 1)
                        .arg(lines[at - 1].left(20))
                        .arg(n - at);
            // `at` has already moved past the count line, so as a number from 1 it names that line
            // without the + 1 needed above.
            line = at;
            return false;
        }
        const int count = static_cast<int>(counted);
        QStringList memo = lines.mid(at, count);
        at += count;
        if (memo_is_trimmed(m)) {
            // Trimming the joined text removes blank lines at the ends but keeps those in between.
            // A memo of blank lines alone becomes an empty list.
            const QString whole = Trim(memo.join(QStringLiteral("\r\n")));
            memo = whole.isEmpty() ? QStringList() : split_lines(whole);
        }
        out.memos[m] = memo;
        out.memosRead = m + 1;
    }
    return true;
}

void fpf_write_project(QStringList& lines, const ProjectBlock& project)
{
    // The colon is written even when the number is empty. The reader splits at the last colon, so
    // a name such as "A:B" survives the round trip.
    lines << project.name + fpf_colon + project.number;
    lines << project.assembly;
    for (const QStringList& memo : project.memos) {
        // An empty memo is stored as the count 1 and one empty line. Read back, a memo that
        // memo_is_trimmed names is empty again, while the others hold one empty line.
        if (memo.isEmpty()) {
            lines << QStringLiteral("1") << QString();
            continue;
        }
        lines << QString::number(memo.size());
        lines << memo;
    }
}

// The order flags, jacket, material, unit, thickness must match the field indexes in
// fpf_insulation. The trestle file orders its insulation fields differently and does not use this
// function.
QString fpf_insulation_text(const InsulationLine& ins)
{
    return ins.flags + fpf_semicolon + QString::number(ins.jacket) + fpf_semicolon + QString::number(ins.material) +
           fpf_semicolon + QString::number(ins.unit) + fpf_semicolon + QString::number(ins.thickness) +
           fpf_semicolon;
}

QString fpf_pipe_text(const PipeLine& pipe)
{
    if (pipe.shortForm)
        return QString::number(pipe.seriesCode);
    // Without a density the sixth field is left out altogether, which is how fpf_pipe recognises
    // its absence on the next reading.
    return QString::number(pipe.seriesCode) + fpf_colon + pipe.friction + fpf_colon +
           QString::number(pipe.frictionIndex) + fpf_colon + pipe.weight + fpf_colon + QString::number(pipe.medium) +
           fpf_colon + (pipe.hasDensity ? pipe.density + fpf_colon : QString());
}

// A number line that the old program rewrote when it was longer than 8
// characters (a value some other program wrote with many decimals).
bool fpf_short_number(QString& text, const char* pattern, const QString& what, QString& error)
{
    // Texts of up to 8 characters pass unchecked and unchanged. A longer one must be a strict
    // number and is rounded to the pattern: "80,000000001" with "0" becomes "80".
    if (text.size() <= 8)
        return true;
    double v = 0;
    if (!fpf_decimal(text, v, what, error))
        return false;
    text = FormatFloat(QString::fromLatin1(pattern), v);
    return true;
}

// Returns the reader's own local result by reference; the reader returns it by value, so the copy
// is made before the local ends.
template <class Record>
ReadResult<Record>& fpf_refused(ReadResult<Record>& result, int line)
{
    result.line = line;
    return result;
}

struct FpfValue {
    int line;             // from 1
    double value;
    ValueRange range;
};

std::optional<OutOfRange> fpf_first_out_of_range(std::initializer_list<FpfValue> values)
{
    // Both limits belong to the range. The negated form also reports NaN, for which a test with <
    // and > would find nothing wrong. The first hit is returned, so the list order decides which
    // line the user is told about.
    for (const FpfValue& v : values)
        if (!(v.value >= v.range.min && v.value <= v.range.max))
            return OutOfRange{v.line, v.value, v.range};
    return std::nullopt;
}

// A record is taken only with every value inside what the module calculates.
template <class Record>
ReadResult<Record>& fpf_checked(ReadResult<Record>& result, const Record& f)
{
    // The overload of out_of_range follows from the record type. This is the sole place where the
    // readers' result gets its record, so a reader must end here to succeed.
    if (const std::optional<OutOfRange> out = out_of_range(f)) {
        result.error = QStringLiteral("the value %1 of line %2 lies outside %3 to %4 %5")
                           .arg(out->value)
                           .arg(out->line)
                           .arg(out->range.min)
                           .arg(out->range.max)
                           .arg(QString::fromUtf8(out->range.unit));
        result.line = out->line;
        result.outOfRange = out;
        return result;
    }
    result.record = f;
    return result;
}

}  // namespace

// Text lines hold what the controls show and the modules read them leniently
// (parse_number), so the check reads them the same way.
std::optional<OutOfRange> out_of_range(const BendFile& f)
{
    return fpf_first_out_of_range({{3, parse_number(f.diameter), kDiameterRange},
                                   {4, parse_number(f.wall), kDiameterRange},
                                   {6, parse_number(f.legLength), kPipeLengthRange},
                                   {7, parse_number(f.pipeLength), kPipeLengthRange},
                                   {9, parse_number(f.operatingTemperature), kTemperatureRange},
                                   {10, parse_number(f.installationTemperature), kTemperatureRange}});
}

std::optional<OutOfRange> out_of_range(const AxialFile& f)
{
    // Spring rate and bellows area are compared directly because read_axial_file has already
    // parsed them strictly into doubles.
    return fpf_first_out_of_range({{3, parse_number(f.diameter), kDiameterRange},
                                   {4, parse_number(f.wall), kDiameterRange},
                                   {6, f.springRate, kSpringRateRange},
                                   {7, parse_number(f.pipeLength), kPipeLengthRange},
                                   {9, parse_number(f.operatingTemperature), kTemperatureRange},
                                   {10, parse_number(f.installationTemperature), kTemperatureRange},
                                   {13, f.bellowsArea, kBellowsAreaRange},
                                   {14, parse_number(f.pressure), kPressureRange}});
}

std::optional<OutOfRange> out_of_range(const TrestleFile& f)
{
    return fpf_first_out_of_range({{3, parse_number(f.diameter), kDiameterRange},
                                   {5, parse_number(f.wall), kDiameterRange},
                                   {6, parse_number(f.span), kPipeLengthRange},
                                   {7, parse_number(f.distance), kDiameterRange}});
}

// Both bends share one layout; `kind` just decides which header is accepted. Most fields stay text
// as the file holds them, and the numbers in them are judged at the end by fpf_checked.
ReadResult<BendFile> read_bend_file(const QByteArray& bytes, FileKind kind)
{
    ReadResult<BendFile> result;
    const std::optional<QStringList> read = fpf_lines(bytes, kind, result.error);
    if (!read)
        return result;
    const QStringList& l = *read;
    BendFile f;
    if (!fpf_insulation(l[1], 2, f.insulation, result.error))
        return fpf_refused(result, 2);
    f.diameter = l[2];
    f.wall = l[3];
    f.standard = l[4];
    f.legLength = l[5];
    f.pipeLength = l[6];
    f.materialCode = l[7];
    f.operatingTemperature = l[8];
    f.installationTemperature = l[9];
    f.materialName = l[10];
    f.modulus = l[11];
    f.expansion = l[12];
    f.allowableStress = l[13];
    if (!fpf_pipe(l[14], f.pipe, result.error))
        return fpf_refused(result, 15);
    // fpf_project sets the line itself, because the place of a bad memo count varies. Going
    // through fpf_refused with a fixed number would overwrite it.
    if (!fpf_project(l, 15, f.project, result.error, result.line))
        return result;
    return fpf_checked(result, f);
}

QStringList bend_file_lines(const BendFile& f, FileKind kind)
{
    QStringList lines;
    lines << header_line(kind);
    lines << (f.insulation.shortForm ? f.insulation.flags : fpf_insulation_text(f.insulation));
    // The order must match l[2] to l[13] in read_bend_file; one entry more or less would shift the
    // pipe line and the project block.
    lines << f.diameter << f.wall << f.standard << f.legLength << f.pipeLength << f.materialCode
          << f.operatingTemperature << f.installationTemperature << f.materialName << f.modulus << f.expansion
          << f.allowableStress;
    lines << fpf_pipe_text(f.pipe);
    fpf_write_project(lines, f.project);
    return lines;
}

ReadResult<AxialFile> read_axial_file(const QByteArray& bytes)
{
    ReadResult<AxialFile> result;
    const std::optional<QStringList> read = fpf_lines(bytes, FileKind::Axial, result.error);
    if (!read)
        return result;
    const QStringList& l = *read;
    AxialFile f;
    QString& e = result.error;
    if (!fpf_insulation(l[1], 1, f.insulation, e))
        return fpf_refused(result, 2);
    f.diameter = l[2];
    f.wall = l[3];
    f.weight = l[4];
    // Spring rate and bellows area are kept as doubles and must be strict numbers, so an empty
    // line refuses the file here.
    if (!fpf_decimal(l[5], f.springRate, QStringLiteral("the spring rate of line 6"), e))
        return fpf_refused(result, 6);
    f.pipeLength = l[6];
    f.materialCode = l[7];
    f.operatingTemperature = l[8];
    f.installationTemperature = l[9];
    f.materialName = l[10];
    f.expansion = l[11];
    if (!fpf_decimal(l[12], f.bellowsArea, QStringLiteral("the bellows cross-section of line 13"), e))
        return fpf_refused(result, 13);
    f.pressure = l[13];
    // These four run before fpf_checked, so the range check judges the rounded text that the
    // record will hold.
    if (!fpf_short_number(f.pipeLength, "0.00", QStringLiteral("the pipe length of line 7"), e))
        return fpf_refused(result, 7);
    if (!fpf_short_number(f.operatingTemperature, "0", QStringLiteral("the temperature of line 9"), e))
        return fpf_refused(result, 9);
    if (!fpf_short_number(f.installationTemperature, "0", QStringLiteral("the temperature of line 10"), e))
        return fpf_refused(result, 10);
    if (!fpf_short_number(f.pressure, "0", QStringLiteral("the pressure of line 14"), e))
        return fpf_refused(result, 14);
    if (!fpf_pipe(l[14], f.pipe, e))
        return fpf_refused(result, 15);
    f.specialSupport = l[15];
    f.allowableStress = l[16];
    if (!fpf_project(l, 17, f.project, e, result.line))
        return result;
    return fpf_checked(result, f);
}

QStringList axial_file_lines(const AxialFile& f)
{
    QStringList lines;
    lines << header_line(FileKind::Axial);
    lines << (f.insulation.shortForm ? f.insulation.flags : fpf_insulation_text(f.insulation));
    // The spring rate goes through spring_rate_text to keep small values, while the bellows area
    // is written without decimals, so 1250.4 is stored as 1250.
    lines << f.diameter << f.wall << f.weight << spring_rate_text(f.springRate) << f.pipeLength
          << f.materialCode << f.operatingTemperature << f.installationTemperature << f.materialName << f.expansion
          << FormatFloat(QStringLiteral("0"), f.bellowsArea) << f.pressure;
    lines << fpf_pipe_text(f.pipe);
    lines << f.specialSupport << f.allowableStress;
    fpf_write_project(lines, f.project);
    return lines;
}

ReadResult<TrestleFile> read_trestle_file(const QByteArray& bytes)
{
    ReadResult<TrestleFile> result;
    const std::optional<QStringList> read = fpf_lines(bytes, FileKind::Trestle, result.error);
    if (!read)
        return result;
    const QStringList& l = *read;
    QString& e = result.error;
    TrestleFile f;
    f.insulationFlag = l[1];
    f.diameter = l[2];
    f.force = l[3];
    f.wall = l[4];
    f.span = l[5];
    f.distance = l[6];
    // The number is clamped before the cast, because converting a double outside the range of int
    // is undefined behaviour. The fraction is cut off, not rounded.
    f.trestleType = static_cast<int>(std::trunc(std::clamp(parse_number(l[7]), -1e9, 1e9)));
    if (!fpf_whole(l[14], f.seriesCode, QStringLiteral("the series code of line 15"), e))
        return fpf_refused(result, 15);
    f.specialSupport = l[15];
    const QString& ins = l[16];
    if (!ins.isEmpty()) {
        TrestleInsulation& t = f.insulation;
        t.present = true;
        const QString what = QStringLiteral("line 17, field %1");
        if (!fpf_whole(extract_field(ins, 0), t.unit, what.arg(1), e) ||
            !fpf_whole(extract_field(ins, 1), t.material, what.arg(2), e) ||
            !fpf_whole(extract_field(ins, 2), t.jacket, what.arg(3), e) ||
            !fpf_whole(extract_field(ins, 3), t.thickness, what.arg(4), e) ||
            !fpf_whole(extract_field(ins, 6), t.insulated, what.arg(7), e))
            return fpf_refused(result, 17);
        t.typedThickness = extract_field(ins, 4);
        t.weight = extract_field(ins, 5);
    }
    if (!fpf_project(l, 17, f.project, e, result.line))
        return result;
    return fpf_checked(result, f);
}

QStringList trestle_file_lines(const TrestleFile& f)
{
    QStringList lines;
    lines << header_line(FileKind::Trestle) << f.insulationFlag << f.diameter << f.force << f.wall << f.span
          << f.distance << QString::number(f.trestleType);
    for (int i = 8; i <= 13; ++i)
        lines << QString();
    lines << QString::number(f.seriesCode);
    lines << f.specialSupport;
    const TrestleInsulation& t = f.insulation;
    // The typed thickness is written for unit 1 alone. Otherwise its field is empty but keeps its
    // semicolon, so weight and the insulated flag remain fields 6 and 7.
    if (!t.present)
        lines << QString();
    else
        lines << QString::number(t.unit) + fpf_semicolon + QString::number(t.material) + fpf_semicolon +
                 QString::number(t.jacket) + fpf_semicolon + QString::number(t.thickness) + fpf_semicolon +
                 (t.unit == 1 ? t.typedThickness : QString()) + fpf_semicolon + t.weight + fpf_semicolon +
                 QString::number(t.insulated) + fpf_semicolon;
    fpf_write_project(lines, f.project);
    return lines;
}

QByteArray encode_lines(const QStringList& lines)
{
    // fpf_decode needs this mark to recognise UTF-8. Without it the file would be read as code
    // page 1252 and an umlaut would come back as two wrong characters.
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QString spring_rate_text(double knPerMm)
{
    // Three decimals at least, as older files have them, and as many more as
    // the value needs: 12,5 N/mm is 0,0125 kN/mm and must not come back as 13.
    return FormatFloat(QStringLiteral("0.000###############"), knPerMm);
}

QString spring_rate_n_per_mm_text(double knPerMm)
{
    // Twelve decimals at most hide the rounding noise of the multiplication: 0.0125 kN/mm shows as
    // 12.5 N/mm.
    return FormatFloat(QStringLiteral("0.############"), knPerMm * 1000.0);
}

// An empty text counts as 0, an unreadable one gives no value. Unit 0 is N/mm, unit 2 is N/cm, and
// any other unit takes the number as kN/mm: 12.5 with unit 0 and 125 with unit 2 both give 0.0125.
std::optional<double> spring_rate_kn_per_mm(const QString& text, int unit)
{
    double v = 0;
    if (!text.isEmpty()) {
        const std::optional<double> read = read_decimal(text);
        if (!read)
            return std::nullopt;
        v = *read;
    }
    // 1 N/mm = 0.001 kN/mm; 1 N/cm = 0.1 N/mm = 0.0001 kN/mm.
    if (unit == 0)
        return v / 1000.0;
    if (unit == 2)
        return v / 10000.0;
    return v;
}

std::optional<double> bellows_area_mm2(const QString& text, int unit)
{
    double v = 0;
    if (!text.isEmpty()) {
        const std::optional<double> read = read_decimal(text);
        if (!read)
            return std::nullopt;
        v = *read;
    }
    // Unit 0 is cm², so 12.5 becomes 1250 mm²; any other unit leaves the number as it is.
    return unit == 0 ? v * 100.0 : v;
}

QString proposed_file_name(const QString& number, const QString& startDate, const QString& marker,
                           const QString& assembly)
{
    // A slash would act as a folder separator in the file name, so a number or assembly holding
    // one is dropped whole. The underscores stay, and the name then starts or ends with one.
    const QString a = number.contains(QLatin1Char('/')) ? QString() : number;
    const QString b = assembly.contains(QLatin1Char('/')) ? QString() : assembly;
    // The positions fit a date written as YYYY-MM-DD and give YYMMDD. A shorter text yields fewer
    // digits, since mid() returns an empty string past the end.
    const QString date = startDate.mid(2, 2) + startDate.mid(5, 2) + startDate.mid(8, 2);
    return Trim(a + QStringLiteral("_") + date + QStringLiteral("_") + marker + QStringLiteral("_") + b);
}

QString save_project_file(const QString& path, const QByteArray& bytes)
{
    return write_file_whole(path, bytes);
}

}  // namespace fixedpoint_files
