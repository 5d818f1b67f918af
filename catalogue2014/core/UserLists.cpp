#include "UserLists.h"
#include "WholeFile.h"

#include "CatalogueText.h"
#include "Classes.h"
#include "FailureReason.h"
#include "SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

QString special_list_relative_path(const QString& fileName)
{
    return QStringLiteral("Individuelle Daten/") + fileName;
}

int special_list_field_count(SpecialListKind kind)
{
    return kind == SpecialListKind::Pipes ? special_pipe_field_count : special_beam_field_count;
}

QStringList special_list_fields(const QString& line, int count)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << extract_catalogue_field(line, i);
    return fields;
}

bool try_read_list_number(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int separators = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++separators;
        else if (!c.isDigit() && !(i == 0 && c == QLatin1Char('-')))
            return false;
    }
    if (separators > 1)
        return false;
    QString plain = t;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok && std::isfinite(value);
}

double read_list_number(const QString& text)
{
    double v = 0;
    if (!try_read_list_number(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

QString list_number(double value)
{
    QString text = FormatFloat(QStringLiteral("0.00"), value);
    text.replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
    return text;
}

namespace {

// An empty number field reads as 0, as the lists have always been read.
bool read_field_number(const QString& text, double& value)
{
    if (text.trimmed().isEmpty()) {
        value = 0;
        return true;
    }
    return try_read_list_number(text, value);
}

}  // namespace

QString special_pipe_record(const SpecialPipe& p)
{
    QStringList f;
    f << QStringLiteral("1") << list_number(p.D) << list_number(p.s) << p.designation << list_number(p.Ix)
      << list_number(p.Wx) << list_number(p.weightDry) << list_number(p.weightWet) << p.norm
      << QString::number(p.material) << QString() << QString() << QString();
    return f.join(QLatin1Char(';')) + QLatin1Char(';');
}

std::optional<SpecialPipe> read_special_pipe(const QString& line)
{
    const QStringList f = special_list_fields(line, special_pipe_field_count);
    SpecialPipe p;
    p.designation = f[3];
    p.norm = f[8];
    if (!read_field_number(f[1], p.D) || !read_field_number(f[2], p.s) || !read_field_number(f[4], p.Ix)
        || !read_field_number(f[5], p.Wx) || !read_field_number(f[6], p.weightDry)
        || !read_field_number(f[7], p.weightWet))
        return std::nullopt;
    if (f[9].trimmed().isEmpty()) {
        p.material = 0;
    } else {
        bool ok = false;
        p.material = f[9].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return p;
}

const SpecialBeamMaterial* special_beam_materials()
{
    static const SpecialBeamMaterial materials[special_beam_material_count] = {
        {"S235JR", 235, 210000}, {"S355MC", 355, 210000}, {"V4A", 240, 170000}, {"ALU", 80, 70000}};
    return materials;
}

int special_beam_material_index(const QString& name)
{
    for (int i = 0; i < special_beam_material_count; ++i)
        if (name == QLatin1String(special_beam_materials()[i].name))
            return i;
    return -1;
}

QString special_beam_record(const SpecialBeamRecord& b)
{
    QStringList f;
    f << QStringLiteral("1") << b.designation << list_number(b.weight) << b.material << list_number(b.Wy)
      << list_number(b.Wply) << list_number(b.Iy) << QString() << QString::number(b.fy) << QString::number(b.E);
    return f.join(QLatin1Char(';')) + QLatin1Char(';');
}

std::optional<SpecialBeamRecord> read_special_beam(const QString& line)
{
    const QStringList f = special_list_fields(line, special_beam_field_count);
    SpecialBeamRecord b;
    b.designation = f[1];
    b.material = f[3];
    double fy = 0, E = 0;
    if (!try_read_list_number(f[2], b.weight) || !try_read_list_number(f[4], b.Wy)
        || !read_field_number(f[5], b.Wply) || !try_read_list_number(f[6], b.Iy)
        || !read_field_number(f[8], fy) || !read_field_number(f[9], E))
        return std::nullopt;
    if (b.weight <= 0 || b.Wy <= 0 || b.Iy <= 0)
        return std::nullopt;
    b.fy = int(std::lround(fy));
    b.E = int(std::lround(E));
    return b;
}

bool special_beam_record_reads_back(const SpecialBeamRecord& beam)
{
    return read_special_beam(special_beam_record(beam)).has_value();
}

int special_beam_field(SpecialBeamValue value)
{
    switch (value) {
    case SpecialBeamValue::Weight: return 2;
    case SpecialBeamValue::Wy: return 4;
    case SpecialBeamValue::Wply: return 5;
    case SpecialBeamValue::Iy: return 6;
    case SpecialBeamValue::E: return 9;
    }
    return 0;
}

QString special_beam_unit(SpecialBeamValue value)
{
    switch (value) {
    case SpecialBeamValue::Weight: return QStringLiteral("kg/m");
    case SpecialBeamValue::Wy:
    case SpecialBeamValue::Wply: return QStringLiteral("cm^3");
    case SpecialBeamValue::Iy: return QStringLiteral("cm^4");
    case SpecialBeamValue::E: return QStringLiteral("N/mm^2");
    }
    return QString();
}

SpecialBeamJudgement judge_special_beam(const QStringList& texts)
{
    SpecialBeamJudgement j;
    for (int i = 0; i < special_beam_value_count; ++i) {
        const QString text = i < texts.size() ? texts[i] : QString();
        double v = 0;
        const bool number = try_read_list_number(text, v);
        if (number && v > 0) {
            j.values[i] = v;
            continue;
        }
        j.refused = SpecialBeamValue(i);
        j.text = text;
        j.number = number;
        j.value = number ? v : 0;
        return j;
    }
    return j;
}

SpecialBeamJudgement judge_special_beam_record(const QString& record)
{
    const QStringList f = special_list_fields(record, special_beam_field_count);
    QStringList texts;
    for (int i = 0; i < special_beam_value_count; ++i)
        texts << f[special_beam_field(SpecialBeamValue(i))];
    return judge_special_beam(texts);
}

QString special_beam_refusal(const std::function<QString(int)>& text, const QString& name,
                             const SpecialBeamJudgement& j, const QString& quoted)
{
    if (!j.refused)
        return QString();
    if (!j.number)
        return text(1951).arg(name, quoted);
    return text(1950).arg(name, FormatFloat(QStringLiteral("0.00"), j.value), special_beam_unit(*j.refused));
}

bool special_list_text_allowed(const QString& text)
{
    return !text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('\r'))
           && !text.contains(QLatin1Char('\n'));
}

int first_faulty_special_list_line(const QStringList& lines, SpecialListKind kind)
{
    const int count = special_list_field_count(kind);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        if (line.count(QLatin1Char(';')) != count || !line.endsWith(QLatin1Char(';')))
            return i + 1;
        const bool ok = kind == SpecialListKind::Pipes ? read_special_pipe(line).has_value()
                                                       : read_special_beam(line).has_value();
        if (!ok)
            return i + 1;
    }
    return 0;
}

bool special_list_lines_valid(const QStringList& lines, SpecialListKind kind)
{
    return first_faulty_special_list_line(lines, kind) == 0;
}

namespace {

// Eight integer digits with leading zeros and two decimals: for values from
// 0 to just under 1e8 the text order is the order of the numbers.
QString key_number(const QString& field)
{
    const double v = field.trimmed().isEmpty() ? 0.0 : read_list_number(field);
    QString digits = QString::number(std::fabs(v), 'f', 2);
    digits = digits.rightJustified(11, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + digits : digits;
}

QString key_text(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace

QString special_list_sort_key(const QString& line, SpecialListKind kind)
{
    if (kind == SpecialListKind::Pipes)
        return key_text(extract_catalogue_field(line, 3), 20) + QLatin1Char(';')
               + key_number(extract_catalogue_field(line, 1)) + QLatin1Char(';')
               + key_number(extract_catalogue_field(line, 2)) + QLatin1Char(';');
    return key_text(extract_catalogue_field(line, 1), 25) + QLatin1Char(';')
           + key_number(extract_catalogue_field(line, 4)) + QLatin1Char(';');
}

QStringList sorted_special_list(const QStringList& lines, SpecialListKind kind)
{
    // The key and the line travel together, so every line comes back whole,
    // whatever the length of its designation or numbers.
    std::vector<QString> keys;
    keys.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        keys.push_back(special_list_sort_key(line, kind) + line);
    std::vector<int> order(size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return CompareByLocale(keys[size_t(a)], keys[size_t(b)]) < 0; });
    QStringList out;
    for (const int i : order)
        out << lines.at(i);
    return out;
}

namespace {

ListLockReasons& lock_reason_source()
{
    static ListLockReasons source;
    return source;
}

}  // namespace

void set_list_lock_reasons(ListLockReasons reasons)
{
    lock_reason_source() = std::move(reasons);
}

QString list_lock_reason(ListLockFailure failure)
{
    if (const ListLockReasons& source = lock_reason_source()) {
        const QString text = source(failure);
        if (!text.isEmpty())
            return text;
    }
    return failure == ListLockFailure::HeldElsewhere ? QStringLiteral("locked by another program")
                                                     : QStringLiteral("the lock file cannot be written");
}

namespace {

// Why the lock file could not be made when no other program holds it: the
// lock's own error says only "not written". The same small file is made
// once more, so the system names the cause (a full disk, a read-only
// place, a file where the folder should be); 0 when it can be made now.
int lock_write_error(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    // As long as what a lock file holds (process, program and host).
    const QByteArray probe(64, '0');
    int error = 0;
    if (::write(fd, probe.constData(), size_t(probe.size())) != probe.size())
        error = errno != 0 ? errno : ENOSPC;
    ::close(fd);
    ::unlink(name.constData());
    return error;
}

}  // namespace

QStringList change_special_list_file(const ListReadPath& readPath, const QString& writePath, SpecialListKind kind,
                                     const std::optional<QString>& old, const std::optional<QString>& record)
{
    // Two windows or programs changing the list at the same moment would
    // each write the file as they read it, and one change would be lost:
    // the read, change and write are one step under a lock beside the file.
    QDir().mkpath(QFileInfo(writePath).absolutePath());
    QLockFile lock(writePath + QStringLiteral(".lock"));
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(10000))
    {
        QString reason;
        if (lock.error() == QLockFile::LockFailedError) {
            reason = list_lock_reason(ListLockFailure::HeldElsewhere);
        } else {
            const int error = lock_write_error(writePath + QStringLiteral(".lock"));
            reason = error != 0 ? system_failure_text(error) : list_lock_reason(ListLockFailure::NotWritable);
        }
        throw EInOutError(not_saved_message(writePath, reason), reason);
    }
    // Chosen only now: a path chosen before the lock may name the shipped
    // list while another program is writing the user's first copy.
    const QString from = readPath();
    TStringList current;
    if (QFileInfo(from).isFile())
        current.LoadFromFile(from);
    QStringList lines = current.list();
    const qsizetype at = old ? lines.indexOf(*old) : -1;
    if (at >= 0)
        lines.removeAt(at);
    if (record)
        lines.insert(at >= 0 ? at : lines.size(), *record);
    lines = sorted_special_list(lines, kind);
    TStringList out;
    for (const QString& line : lines)
        out.Add(line);
    out.SaveToFile(writePath);
    return lines;
}
