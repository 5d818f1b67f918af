#include "file_size_limit.h"
#include "testmain.h"

#include "Classes.h"
#include "FailureReason.h"
#include "FixedPointFiles.h"
#include "SysUtils.h"
#include "screenshot.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace fixedpoint_files;

Q_DECLARE_METATYPE(FileKind)

namespace {

ProjectBlock full_project()
{
    ProjectBlock p;
    p.name = QStringLiteral("Halle: Nord");   // a ":" inside the name
    p.number = QStringLiteral("A-1");
    p.assembly = QStringLiteral("B2");
    p.memos = {QStringList{QStringLiteral("Muster GmbH"), QStringLiteral("Abt. Technik")},
               QStringList{QStringLiteral("F. Meier")},
               QStringList{QStringLiteral("Absender 1"), QString(), QStringLiteral("Absender 3")},
               QStringList{QStringLiteral("Bemerkung")},
               QStringList{QStringLiteral("Auftrag 17")},
               QStringList{QStringLiteral("Notiz a"), QStringLiteral("Notiz b")},
               QStringList{QStringLiteral("Anmerkung")}};
    p.hasNameLine = p.hasNumber = p.hasAssemblyLine = true;
    p.memosRead = 7;
    return p;
}

BendFile full_bend()
{
    BendFile f;
    f.insulation.flags = QStringLiteral("10");
    f.insulation.jacket = 1, f.insulation.material = 0, f.insulation.unit = 0, f.insulation.thickness = 3;
    f.diameter = QStringLiteral("60,3");
    f.wall = QStringLiteral("2,90");
    f.standard = QStringLiteral("DIN EN 10255");
    f.legLength = QStringLiteral("1,5");
    f.pipeLength = QStringLiteral("12");
    f.materialCode = QStringLiteral("0");
    f.operatingTemperature = QStringLiteral("80");
    f.installationTemperature = QStringLiteral("10");
    f.materialName = QStringLiteral("St 37");
    f.modulus = QStringLiteral("205");
    f.expansion = QStringLiteral("11,6");
    f.allowableStress = QStringLiteral("160");
    f.pipe.seriesCode = 1;
    f.pipe.friction = QStringLiteral("0,18");
    f.pipe.frictionIndex = 4;
    f.pipe.weight = QStringLiteral("6,43");
    f.pipe.medium = 0;
    f.pipe.density = QStringLiteral("1,00");
    f.project = full_project();
    return f;
}

AxialFile full_axial()
{
    AxialFile f;
    f.insulation.flags = QStringLiteral("1");
    f.insulation.jacket = 0, f.insulation.material = 2, f.insulation.unit = 1, f.insulation.thickness = -1;
    f.diameter = QStringLiteral("114,3");
    f.wall = QStringLiteral("3,60");
    f.weight = QStringLiteral("22,16");
    f.springRate = 0.1;
    f.pipeLength = QStringLiteral("30");
    f.materialCode = QStringLiteral("1");
    f.operatingTemperature = QStringLiteral("90");
    f.installationTemperature = QStringLiteral("10");
    f.materialName = QStringLiteral("1.4541");
    f.expansion = QStringLiteral("0,0166");
    f.bellowsArea = 1250;
    f.pressure = QStringLiteral("10");
    f.pipe.seriesCode = 5;
    f.pipe.friction = QStringLiteral("0,30");
    f.pipe.frictionIndex = 9;
    f.pipe.weight = QStringLiteral("22,16");
    f.pipe.medium = 2;
    f.pipe.density = QStringLiteral("0,85");
    f.specialSupport = QStringLiteral("1");
    f.allowableStress = QStringLiteral("40");
    f.project = full_project();
    return f;
}

TrestleFile full_trestle()
{
    TrestleFile f;
    f.insulationFlag = QStringLiteral("1");
    f.diameter = QStringLiteral("168,3");
    f.force = QStringLiteral("25,00");
    f.wall = QStringLiteral("4,50");
    f.span = QStringLiteral("6,0");
    f.distance = QStringLiteral("350");
    f.trestleType = 1;
    f.seriesCode = 3;
    f.specialSupport = QStringLiteral("0");
    f.insulation.present = true;
    f.insulation.unit = 1, f.insulation.material = 2, f.insulation.jacket = 0, f.insulation.thickness = -1;
    f.insulation.typedThickness = QStringLiteral("40");
    f.insulation.weight = QStringLiteral("38,12 kg/m");
    f.insulation.insulated = 1;
    f.project = full_project();
    return f;
}

void compare_project(const ProjectBlock& a, const ProjectBlock& b)
{
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.number, b.number);
    QCOMPARE(a.assembly, b.assembly);
    QCOMPARE(a.memosRead, b.memosRead);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(a.memos[size_t(i)], b.memos[size_t(i)]);
}

void compare_pipe(const PipeLine& a, const PipeLine& b)
{
    QCOMPARE(a.shortForm, b.shortForm);
    QCOMPARE(a.seriesCode, b.seriesCode);
    QCOMPARE(a.friction, b.friction);
    QCOMPARE(a.frictionIndex, b.frictionIndex);
    QCOMPARE(a.weight, b.weight);
    QCOMPARE(a.medium, b.medium);
    QCOMPARE(a.hasDensity, b.hasDensity);
    QCOMPARE(a.density, b.density);
}

void compare_insulation(const InsulationLine& a, const InsulationLine& b)
{
    QCOMPARE(a.flags, b.flags);
    QCOMPARE(a.shortForm, b.shortForm);
    QCOMPARE(a.jacket, b.jacket);
    QCOMPARE(a.material, b.material);
    QCOMPARE(a.unit, b.unit);
    QCOMPARE(a.thickness, b.thickness);
}

QByteArray bytes_of(const QStringList& lines)
{
    return encode_lines(lines);
}

QString read_error(FileKind kind, const QByteArray& bytes)
{
    switch (kind) {
    case FileKind::LBend:
    case FileKind::UBend: return read_bend_file(bytes, kind).error;
    case FileKind::Axial: return read_axial_file(bytes).error;
    case FileKind::Trestle: return read_trestle_file(bytes).error;
    }
    return {};
}

bool reads(FileKind kind, const QByteArray& bytes)
{
    switch (kind) {
    case FileKind::LBend:
    case FileKind::UBend: return read_bend_file(bytes, kind).ok();
    case FileKind::Axial: return read_axial_file(bytes).ok();
    case FileKind::Trestle: return read_trestle_file(bytes).ok();
    }
    return false;
}

QStringList full_lines(FileKind kind)
{
    switch (kind) {
    case FileKind::LBend:
    case FileKind::UBend: return bend_file_lines(full_bend(), kind);
    case FileKind::Axial: return axial_file_lines(full_axial());
    case FileKind::Trestle: return trestle_file_lines(full_trestle());
    }
    return {};
}

// Reads the bytes as the kind and writes the record again; false when the
// reader refuses the bytes.
bool stable_write(FileKind kind, const QByteArray& bytes, QByteArray& written)
{
    switch (kind) {
    case FileKind::LBend:
    case FileKind::UBend: {
        const auto r = read_bend_file(bytes, kind);
        if (r.ok())
            written = encode_lines(bend_file_lines(*r.record, kind));
        return r.ok();
    }
    case FileKind::Axial: {
        const auto r = read_axial_file(bytes);
        if (r.ok())
            written = encode_lines(axial_file_lines(*r.record));
        return r.ok();
    }
    case FileKind::Trestle: {
        const auto r = read_trestle_file(bytes);
        if (r.ok())
            written = encode_lines(trestle_file_lines(*r.record));
        return r.ok();
    }
    }
    return false;
}

// The shipped samples, one of each kind.
struct Sample {
    const char* name;
    FileKind kind;
};
const Sample samples[] = {{"FP_31_L-Bogen.fpl", FileKind::LBend},
                          {"FP_32_U-Bogen.fpu", FileKind::UBend},
                          {"FP_33_Axialkompensator.fpa", FileKind::Axial},
                          {"FP_34_Bock.fpb", FileKind::Trestle}};

QDir samples_dir()
{
    return QDir(pontix_test::source_dir() + QStringLiteral("/data/install/Samples"));
}

FileKind kind_of_suffix(const QString& suffix)
{
    if (suffix == QLatin1String("fpu"))
        return FileKind::UBend;
    if (suffix == QLatin1String("fpa"))
        return FileKind::Axial;
    if (suffix == QLatin1String("fpb"))
        return FileKind::Trestle;
    return FileKind::LBend;
}

}  // namespace

class TestFixedPointFiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void series_codes_map_both_ways()
    {
        QCOMPARE(series_code_from_index(0), 1);
        QCOMPARE(series_code_from_index(1), 2);
        QCOMPARE(series_code_from_index(2), 0);
        QCOMPARE(series_code_from_index(7), 7);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(series_index_from_code(series_code_from_index(i)), i);
        QCOMPARE(series_index_from_code(-4), 2);
    }

    void bend_round_trip_keeps_every_field()
    {
        for (FileKind kind : {FileKind::LBend, FileKind::UBend}) {
            const BendFile f = full_bend();
            const QByteArray bytes = encode_lines(bend_file_lines(f, kind));
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            QVERIFY(bytes.endsWith("\r\n"));
            const auto r = read_bend_file(bytes, kind);
            QVERIFY2(r.ok(), qPrintable(r.error));
            const BendFile& g = *r.record;
            compare_insulation(g.insulation, f.insulation);
            QCOMPARE(g.diameter, f.diameter);
            QCOMPARE(g.wall, f.wall);
            QCOMPARE(g.standard, f.standard);
            QCOMPARE(g.legLength, f.legLength);
            QCOMPARE(g.pipeLength, f.pipeLength);
            QCOMPARE(g.materialCode, f.materialCode);
            QCOMPARE(g.operatingTemperature, f.operatingTemperature);
            QCOMPARE(g.installationTemperature, f.installationTemperature);
            QCOMPARE(g.materialName, f.materialName);
            QCOMPARE(g.modulus, f.modulus);
            QCOMPARE(g.expansion, f.expansion);
            QCOMPARE(g.allowableStress, f.allowableStress);
            compare_pipe(g.pipe, f.pipe);
            compare_project(g.project, f.project);
            // Written again, the same bytes.
            QCOMPARE(encode_lines(bend_file_lines(g, kind)), bytes);
        }
    }

    void bend_lines_are_the_documented_ones()
    {
        const QStringList l = bend_file_lines(full_bend(), FileKind::LBend);
        QCOMPARE(l[0], QStringLiteral("Qxr Hard- und Software Festpunkt fpl - Datei"));
        QCOMPARE(l[1], QStringLiteral("10;1;0;0;3;"));
        QCOMPARE(l[14], QStringLiteral("1:0,18:4:6,43:0:1,00:"));
        QCOMPARE(l[15], QStringLiteral("Halle: Nord:A-1"));
        QCOMPARE(l[16], QStringLiteral("B2"));
        QCOMPARE(l[17], QStringLiteral("2"));
        QCOMPARE(bend_file_lines(full_bend(), FileKind::UBend)[0],
                 QStringLiteral("Qxr Hard- und Software Festpunkt fpu - Datei"));
    }

    void axial_round_trip_keeps_every_field()
    {
        const AxialFile f = full_axial();
        const QByteArray bytes = encode_lines(axial_file_lines(f));
        const auto r = read_axial_file(bytes);
        QVERIFY2(r.ok(), qPrintable(r.error));
        const AxialFile& g = *r.record;
        compare_insulation(g.insulation, f.insulation);
        QCOMPARE(g.diameter, f.diameter);
        QCOMPARE(g.wall, f.wall);
        QCOMPARE(g.weight, f.weight);
        QCOMPARE(g.springRate, f.springRate);
        QCOMPARE(g.pipeLength, f.pipeLength);
        QCOMPARE(g.materialCode, f.materialCode);
        QCOMPARE(g.operatingTemperature, f.operatingTemperature);
        QCOMPARE(g.installationTemperature, f.installationTemperature);
        QCOMPARE(g.materialName, f.materialName);
        QCOMPARE(g.expansion, f.expansion);
        QCOMPARE(g.bellowsArea, f.bellowsArea);
        QCOMPARE(g.pressure, f.pressure);
        compare_pipe(g.pipe, f.pipe);
        QCOMPARE(g.specialSupport, f.specialSupport);
        QCOMPARE(g.allowableStress, f.allowableStress);
        compare_project(g.project, f.project);
        QCOMPARE(encode_lines(axial_file_lines(g)), bytes);
        const QStringList l = axial_file_lines(f);
        QCOMPARE(l[1], QStringLiteral("1;0;2;1;-1;"));
        QCOMPARE(l[5], QStringLiteral("0,100"));
        QCOMPARE(l[12], QStringLiteral("1250"));
    }

    void trestle_round_trip_keeps_every_field()
    {
        const TrestleFile f = full_trestle();
        const QByteArray bytes = encode_lines(trestle_file_lines(f));
        const auto r = read_trestle_file(bytes);
        QVERIFY2(r.ok(), qPrintable(r.error));
        const TrestleFile& g = *r.record;
        QCOMPARE(g.insulationFlag, f.insulationFlag);
        QCOMPARE(g.diameter, f.diameter);
        QCOMPARE(g.force, f.force);
        QCOMPARE(g.wall, f.wall);
        QCOMPARE(g.span, f.span);
        QCOMPARE(g.distance, f.distance);
        QCOMPARE(g.trestleType, f.trestleType);
        QCOMPARE(g.seriesCode, f.seriesCode);
        QCOMPARE(g.specialSupport, f.specialSupport);
        QCOMPARE(g.insulation.present, true);
        QCOMPARE(g.insulation.unit, 1);
        QCOMPARE(g.insulation.material, 2);
        QCOMPARE(g.insulation.jacket, 0);
        QCOMPARE(g.insulation.thickness, -1);
        QCOMPARE(g.insulation.typedThickness, QStringLiteral("40"));
        QCOMPARE(g.insulation.weight, QStringLiteral("38,12 kg/m"));
        QCOMPARE(g.insulation.insulated, 1);
        compare_project(g.project, f.project);
        QCOMPARE(encode_lines(trestle_file_lines(g)), bytes);
        const QStringList l = trestle_file_lines(f);
        for (int i = 8; i <= 13; ++i)
            QVERIFY(l[i].isEmpty());
        QCOMPARE(l[16], QStringLiteral("1;2;0;-1;40;38,12 kg/m;1;"));
        // The typed thickness is stored only for the millimetre unit.
        TrestleFile percent = f;
        percent.insulation.unit = 0;
        QCOMPARE(trestle_file_lines(percent)[16], QStringLiteral("0;2;0;-1;;38,12 kg/m;1;"));
    }

    void empty_memos_give_31_lines_and_read_back_empty()
    {
        BendFile f = full_bend();
        f.project = ProjectBlock{};
        const QStringList lines = bend_file_lines(f, FileKind::LBend);
        QCOMPARE(lines.size(), 31);
        for (int i = 17; i < 31; i += 2) {
            QCOMPARE(lines[i], QStringLiteral("1"));
            QVERIFY(lines[i + 1].isEmpty());
        }
        const auto r = read_bend_file(encode_lines(lines), FileKind::LBend);
        QVERIFY(r.ok());
        const ProjectBlock& p = r.record->project;
        QCOMPARE(p.memosRead, 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(p.memos[size_t(i)], memo_is_trimmed(i) ? QStringList() : QStringList{QString()});
        // Saving again gives the same 31 lines.
        QCOMPARE(bend_file_lines(*r.record, FileKind::LBend), lines);
        QCOMPARE(axial_file_lines(AxialFile{}).size(), 33);
    }

    void trimmed_memos_lose_their_outer_blanks()
    {
        QStringList l = bend_file_lines(full_bend(), FileKind::LBend);
        // Memo "Bemerkungen zum Projekt" with blank lines around its text.
        const int at = l.indexOf(QStringLiteral("Bemerkung"));
        l[at] = QStringLiteral("  Bemerkung ");
        l.insert(at, QString());
        l[at - 1] = QStringLiteral("2");
        const auto r = read_bend_file(encode_lines(l), FileKind::LBend);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.record->project.memos[3], QStringList{QStringLiteral("Bemerkung")});
    }

    void save_as_proposals()
    {
        const QString date = QStringLiteral("2026-12-11");
        QCOMPARE(proposed_file_name(QStringLiteral("A-1"), date, QStringLiteral("FPA"), QStringLiteral("B2")),
                 QStringLiteral("A-1_261211_FPA_B2"));
        QCOMPARE(proposed_file_name(QStringLiteral("A/1"), date, QStringLiteral("FPA"), QStringLiteral("B2")),
                 QStringLiteral("_261211_FPA_B2"));
        QCOMPARE(proposed_file_name(QStringLiteral("P-17"), date, QStringLiteral("FPB"), QStringLiteral("Halle 3")),
                 QStringLiteral("P-17_261211_FPB_Halle 3"));
        QCOMPARE(proposed_file_name(QStringLiteral(" A-1"), date, QStringLiteral("FPL"), QStringLiteral("B/2")),
                 QStringLiteral("A-1_261211_FPL_"));
    }

    void project_line_splits_at_its_last_colon_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("hasNumber");
        QTest::newRow("plain") << "Halle:A-1" << "Halle" << "A-1" << true;
        QTest::newRow("colon in name") << "Halle: Nord:A-1" << "Halle: Nord" << "A-1" << true;
        QTest::newRow("no number") << "Halle:" << "Halle" << "" << true;
        QTest::newRow("no colon") << "Halle" << "Halle" << "" << false;
    }
    void project_line_splits_at_its_last_colon()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, hasNumber);
        QStringList l = bend_file_lines(full_bend(), FileKind::LBend).mid(0, 15);
        l << line;
        const auto r = read_bend_file(encode_lines(l), FileKind::LBend);
        QVERIFY(r.ok());
        QCOMPARE(r.record->project.name, name);
        QCOMPARE(r.record->project.number, number);
        QCOMPARE(r.record->project.hasNumber, hasNumber);
        QVERIFY(!r.record->project.hasAssemblyLine);
        QCOMPARE(r.record->project.memosRead, 0);
    }

    void a_file_may_end_before_or_inside_its_project_block()
    {
        const QStringList full = bend_file_lines(full_bend(), FileKind::LBend);
        // Exactly the fixed lines.
        auto r = read_bend_file(encode_lines(full.mid(0, 15)), FileKind::LBend);
        QVERIFY(r.ok());
        QVERIFY(!r.record->project.hasNameLine);
        // Ends before the count line of the third memo: two memos read.
        r = read_bend_file(encode_lines(full.mid(0, 17 + 3 + 2)), FileKind::LBend);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.record->project.memosRead, 2);
        // A negative count empties its memo and ends the block.
        QStringList neg = full.mid(0, 17);
        neg << QStringLiteral("-1") << QStringLiteral("7") << QStringLiteral("x");
        r = read_bend_file(encode_lines(neg), FileKind::LBend);
        QVERIFY(r.ok());
        QCOMPARE(r.record->project.memosRead, 1);
        QVERIFY(r.record->project.memos[0].isEmpty());
    }

    void older_line_forms_still_read()
    {
        QStringList l = bend_file_lines(full_bend(), FileKind::LBend);
        l[0] = QStringLiteral("Qxr Hard- und Software Festpunkt fpp - Datei");
        l[1] = QStringLiteral("11");
        l[14] = QStringLiteral("3");
        auto r = read_bend_file(encode_lines(l), FileKind::LBend);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(r.record->insulation.shortForm);
        QCOMPARE(r.record->insulation.flags, QStringLiteral("11"));
        QCOMPARE(r.record->insulation.jacket, 0);
        QCOMPARE(r.record->insulation.material, 2);
        QCOMPARE(r.record->insulation.unit, 0);
        QCOMPARE(r.record->insulation.thickness, 2);
        QVERIFY(r.record->pipe.shortForm);
        QCOMPARE(series_index_from_code(r.record->pipe.seriesCode), 3);
        // The older header belongs to the L-bend alone.
        QVERIFY(!read_bend_file(encode_lines(l), FileKind::UBend).ok());

        // Five fields: the density follows the medium.
        for (int medium : {0, 1, 2}) {
            l[14] = QStringLiteral("0:0,18:4:3,25:%1:").arg(medium);
            r = read_bend_file(encode_lines(l), FileKind::LBend);
            QVERIFY(r.ok());
            QVERIFY(!r.record->pipe.hasDensity);
            QCOMPARE(pipe_line_density(r.record->pipe), medium == 1 ? 0.0 : 1.0);
            QCOMPARE(series_index_from_code(r.record->pipe.seriesCode), 2);
        }
        // The axial compensator's short insulation line is the flag alone.
        QStringList a = axial_file_lines(full_axial());
        a[1] = QStringLiteral("1");
        const auto ra = read_axial_file(encode_lines(a));
        QVERIFY(ra.ok());
        QVERIFY(ra.record->insulation.shortForm);
        QCOMPARE(ra.record->insulation.thickness, 2);
    }

    void numbers_read_with_either_separator()
    {
        QStringList a = axial_file_lines(full_axial());
        a[5] = QStringLiteral("0.100");
        a[12] = QStringLiteral("1250.0");
        auto r = read_axial_file(encode_lines(a));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.record->springRate, 0.1);
        QCOMPARE(r.record->bellowsArea, 1250.0);
        // A long number line is rewritten in the module's pattern.
        a[6] = QStringLiteral("12.3456789");
        a[8] = QStringLiteral("80,0000001");
        r = read_axial_file(encode_lines(a));
        QVERIFY(r.ok());
        QCOMPARE(r.record->pipeLength, QStringLiteral("12,35"));
        QCOMPARE(r.record->operatingTemperature, QStringLiteral("80"));
    }

    void spring_rate_and_bellows_units()
    {
        // 1 N/cm = 0.0001 kN/mm.
        QCOMPARE(*spring_rate_kn_per_mm(QStringLiteral("1000"), 2), 0.1);
        QCOMPARE(FormatFloat(QStringLiteral("0.000"), *spring_rate_kn_per_mm(QStringLiteral("1000"), 2)),
                 QStringLiteral("0,100"));
        QCOMPARE(FormatFloat(QStringLiteral("0"), 1000 * 0.1), QStringLiteral("100"));
        QCOMPARE(FormatFloat(QStringLiteral("0.000"), *spring_rate_kn_per_mm(QStringLiteral("5"), 0)),
                 QStringLiteral("0,005"));
        QCOMPARE(*spring_rate_kn_per_mm(QStringLiteral("2,5"), 1), 2.5);
        QCOMPARE(*spring_rate_kn_per_mm(QString(), 0), 0.0);
        QVERIFY(!spring_rate_kn_per_mm(QStringLiteral("abc"), 0));
        QCOMPARE(*bellows_area_mm2(QStringLiteral("12,5"), 0), 1250.0);
        QCOMPARE(*bellows_area_mm2(QStringLiteral("1250"), 1), 1250.0);
        QVERIFY(!bellows_area_mm2(QStringLiteral("12 cm"), 0));
    }

    void cp1252_without_bom_reads()
    {
        QStringList l = bend_file_lines(full_bend(), FileKind::LBend);
        l[10] = QStringLiteral("Stahl geschweißt");
        l[21] = QStringLiteral("Müller");
        QByteArray bytes;
        for (const QString& line : l)
            bytes += line.toLatin1() + "\r\n";
        const auto r = read_bend_file(bytes, FileKind::LBend);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.record->materialName, QStringLiteral("Stahl geschweißt"));
        QCOMPARE(r.record->project.memos[1], QStringList{QStringLiteral("Müller")});
    }

    void refusals_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        for (FileKind kind : {FileKind::LBend, FileKind::UBend, FileKind::Axial, FileKind::Trestle}) {
            const QStringList full = full_lines(kind);
            const QString tag = header_line(kind).mid(33, 3);
            // Wrong header: another kind's, and a changed blank.
            QStringList wrong = full;
            wrong[0] = header_line(kind == FileKind::LBend ? FileKind::UBend : FileKind::LBend);
            QTest::addRow("%s other header", qPrintable(tag)) << kind << bytes_of(wrong);
            wrong[0] = header_line(kind) + QLatin1Char(' ');
            QTest::addRow("%s header with blank", qPrintable(tag)) << kind << bytes_of(wrong);
            QTest::addRow("%s empty", qPrintable(tag)) << kind << QByteArray();
            // A cut at every fixed line.
            for (int n = 1; n < fixed_line_count(kind); ++n)
                QTest::addRow("%s cut at %d", qPrintable(tag), n) << kind << bytes_of(full.mid(0, n));
            // A count past the end, in the first and in the last memo.
            const int p = fixed_line_count(kind);
            QStringList past = full;
            past[p + 2] = QStringLiteral("500");
            QTest::addRow("%s first memo count past end", qPrintable(tag)) << kind << bytes_of(past);
            past = full;
            past[past.size() - 2] = QStringLiteral("2");
            QTest::addRow("%s last memo count past end", qPrintable(tag)) << kind << bytes_of(past);
            // Undecodable bytes.
            QByteArray bad = bytes_of(full);
            bad.append("\xC3\x28");
            QTest::addRow("%s invalid UTF-8", qPrintable(tag)) << kind << bad;
            QByteArray nul = bytes_of(full);
            nul.insert(60, '\0');
            QTest::addRow("%s NUL byte", qPrintable(tag)) << kind << nul;
            QByteArray undefined = bytes_of(full).mid(3);
            undefined.append("\x81");
            QTest::addRow("%s byte without cp1252 character", qPrintable(tag)) << kind << undefined;
            // Random bytes.
            QRandomGenerator gen(17u + uint(kind));
            QByteArray random(300, '\0');
            for (char& c : random)
                c = char(gen.bounded(256));
            QTest::addRow("%s random", qPrintable(tag)) << kind << random;
        }
        // Fields that must be whole numbers.
        auto bend = [](int line, const QString& text) {
            QStringList l = bend_file_lines(full_bend(), FileKind::LBend);
            l[line] = text;
            return bytes_of(l);
        };
        QTest::newRow("fpl jacket not whole") << FileKind::LBend << bend(1, QStringLiteral("10;x;0;0;3;"));
        QTest::newRow("fpl thickness empty") << FileKind::LBend << bend(1, QStringLiteral("10;1;0;0;;"));
        QTest::newRow("fpl series code") << FileKind::LBend << bend(14, QStringLiteral("a:0,18:4:6,43:0:1,00:"));
        QTest::newRow("fpl friction index") << FileKind::LBend << bend(14, QStringLiteral("1:0,18:4,5:6,43:0:1:"));
        QTest::newRow("fpl medium empty") << FileKind::LBend << bend(14, QStringLiteral("1:0,18:4:6,43::1,00:"));
        QTest::newRow("fpl short code") << FileKind::LBend << bend(14, QStringLiteral("x"));
        QTest::newRow("fpl short code empty") << FileKind::LBend << bend(14, QString());
        auto axial = [](int line, const QString& text) {
            QStringList l = axial_file_lines(full_axial());
            l[line] = text;
            return bytes_of(l);
        };
        QTest::newRow("fpa spring rate") << FileKind::Axial << axial(5, QStringLiteral("0,1x"));
        QTest::newRow("fpa bellows") << FileKind::Axial << axial(12, QString());
        QTest::newRow("fpa long length") << FileKind::Axial << axial(6, QStringLiteral("12 Meter lang"));
        QTest::newRow("fpa unit") << FileKind::Axial << axial(1, QStringLiteral("1;0;2;mm;2;"));
        auto trestle = [](int line, const QString& text) {
            QStringList l = trestle_file_lines(full_trestle());
            l[line] = text;
            return bytes_of(l);
        };
        QTest::newRow("fpb series code") << FileKind::Trestle << trestle(14, QStringLiteral("R031"));
        QTest::newRow("fpb insulation tag") << FileKind::Trestle << trestle(16, QStringLiteral("0;2;0;2;;5 kg/m;;"));
    }
    void refusals()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, bytes);
        QVERIFY(!reads(kind, bytes));
        QVERIFY(!read_error(kind, bytes).isEmpty());
    }

    /// 12,5 N/mm came back as 13 and 1,5 N/mm as 2: the stored kN/mm value
    /// had three decimals and the reader showed whole N/mm.
    void spring_rate_reads_back_as_typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12,5 N/mm") << "12,5" << 0 << "0,0125" << "12,5";
        QTest::newRow("1,5 N/mm") << "1,5" << 0 << "0,0015" << "1,5";
        QTest::newRow("150 N/mm") << "150" << 0 << "0,150" << "150";
        QTest::newRow("0,25 N/mm") << "0,25" << 0 << "0,00025" << "0,25";
        QTest::newRow("2,5 kN/mm") << "2,5" << 1 << "2,500" << "2500";
        QTest::newRow("1000 N/cm") << "1000" << 2 << "0,100" << "100";
        QTest::newRow("12,3456789 N/mm") << "12,3456789" << 0 << "0,0123456789" << "12,3456789";
        QTest::newRow("empty") << "" << 0 << "0,000" << "0";
    }
    void spring_rate_reads_back_as_typed()
    {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(QString, line);
        QFETCH(QString, shown);
        AxialFile f = full_axial();
        f.springRate = *spring_rate_kn_per_mm(typed, unit);
        const QStringList lines = axial_file_lines(f);
        QCOMPARE(lines[5], line);
        const auto r = read_axial_file(encode_lines(lines));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(spring_rate_n_per_mm_text(r.record->springRate), shown);
    }

    void older_spring_rates_still_read()
    {
        QStringList a = axial_file_lines(full_axial());
        a[5] = QStringLiteral("0,013");
        const auto r = read_axial_file(encode_lines(a));
        QVERIFY(r.ok());
        QCOMPARE(spring_rate_n_per_mm_text(r.record->springRate), QStringLiteral("13"));
    }

    /// A count "l" (for 1), "abc", "nan" or "1.9" was read leniently and every
    /// later memo shifted into the wrong field.
    void memo_counts_must_be_whole_numbers_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<int>("memo");
        QTest::addColumn<QString>("count");
        for (FileKind kind : {FileKind::LBend, FileKind::UBend, FileKind::Axial, FileKind::Trestle}) {
            const QString tag = header_line(kind).mid(33, 3);
            for (const char* count : {"l", "abc", "nan", "1.9", "1,9", "", "2x", "1e0", "inf"})
                QTest::addRow("%s first memo \"%s\"", qPrintable(tag), count) << kind << 0 << QString::fromLatin1(count);
            QTest::addRow("%s last memo \"l\"", qPrintable(tag)) << kind << 6 << QStringLiteral("l");
        }
    }
    void memo_counts_must_be_whole_numbers()
    {
        QFETCH(FileKind, kind);
        QFETCH(int, memo);
        QFETCH(QString, count);
        QStringList l = full_lines(kind);
        // The count lines of the full project: memos of 2, 1, 3, 1, 1, 2, 1 lines.
        const int sizes[7] = {2, 1, 3, 1, 1, 2, 1};
        int at = fixed_line_count(kind) + 2;
        for (int m = 0; m < memo; ++m)
            at += 1 + sizes[m];
        QCOMPARE(l[at], QString::number(sizes[memo]));
        l[at] = count;
        const QByteArray bytes = bytes_of(l);
        QVERIFY(!reads(kind, bytes));
        int line = 0;
        switch (kind) {
        case FileKind::LBend:
        case FileKind::UBend: line = read_bend_file(bytes, kind).line; break;
        case FileKind::Axial: line = read_axial_file(bytes).line; break;
        case FileKind::Trestle: line = read_trestle_file(bytes).line; break;
        }
        QCOMPARE(line, at + 1);
        // Written as whole numbers, the same counts read.
        l[at] = QString::number(sizes[memo]);
        QVERIFY(reads(kind, bytes_of(l)));
    }

    /// A fuzzer found an axial file whose temperature of 2,6·10²⁴³ °C was read,
    /// written back as 244 digits and then refused.
    void values_outside_the_modules_ranges_are_refused_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("fpa fuzzer temperature") << FileKind::Axial << 8 << "2622222222622222222222E222" << false;
        QTest::newRow("fpa 1000 °C") << FileKind::Axial << 8 << "1000" << true;
        QTest::newRow("fpa 1001 °C") << FileKind::Axial << 9 << "1001" << false;
        QTest::newRow("fpa -273 °C") << FileKind::Axial << 9 << "-273" << true;
        QTest::newRow("fpa -274 °C") << FileKind::Axial << 9 << "-274" << false;
        QTest::newRow("fpa length 123456789") << FileKind::Axial << 6 << "123456789" << false;
        QTest::newRow("fpa length 10000 m") << FileKind::Axial << 6 << "10000" << true;
        QTest::newRow("fpa length 10001 m") << FileKind::Axial << 6 << "10001" << false;
        QTest::newRow("fpa pressure 1001 bar") << FileKind::Axial << 13 << "1001" << false;
        QTest::newRow("fpa spring rate 1e300") << FileKind::Axial << 5 << "1e300" << false;
        QTest::newRow("fpa spring rate 1001 kN/mm") << FileKind::Axial << 5 << "1001" << false;
        QTest::newRow("fpa spring rate negative") << FileKind::Axial << 5 << "-0,005" << false;
        QTest::newRow("fpa bellows 1e20") << FileKind::Axial << 12 << "1e20" << false;
        QTest::newRow("fpl temperature") << FileKind::LBend << 8 << "99999" << false;
        QTest::newRow("fpl temperature with unit") << FileKind::LBend << 8 << "80 °C" << true;
        QTest::newRow("fpl leg length") << FileKind::LBend << 5 << "-1,5" << false;
        QTest::newRow("fpu diameter") << FileKind::UBend << 2 << "123456789" << false;
        QTest::newRow("fpb span") << FileKind::Trestle << 5 << "20000" << false;
        QTest::newRow("fpb distance") << FileKind::Trestle << 6 << "350" << true;
    }
    void values_outside_the_modules_ranges_are_refused()
    {
        QFETCH(FileKind, kind);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QStringList l = full_lines(kind);
        l[index] = text;
        const QByteArray bytes = bytes_of(l);
        QCOMPARE(reads(kind, bytes), accepted);
        if (accepted)
            return;
        if (kind == FileKind::Axial) {
            const auto r = read_axial_file(bytes);
            QCOMPARE(r.line, index + 1);
            QVERIFY(r.outOfRange);
        }
    }

    /// What a reader accepts, the writer writes so that it is accepted again
    /// and written again byte for byte: the four samples under random edits.
    void read_write_read_is_stable()
    {
        const QDir dir = samples_dir();
        const QStringList pool = {QString(), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1"),
                                  QStringLiteral("2622222222622222222222E222"), QStringLiteral("1e300"),
                                  QStringLiteral("12.3456789"), QStringLiteral("80,0000001"),
                                  QStringLiteral("99999999"), QStringLiteral("-0,0"), QStringLiteral("1:2:3"),
                                  QStringLiteral(";;;;"), QStringLiteral("1;0;2;0;2;"),
                                  QStringLiteral("0:0,18:4:3,25:1:"), QStringLiteral("-1:x:9:y:2:0,85:"),
                                  QStringLiteral("Müller: Nord"), QStringLiteral("  "), QStringLiteral("nan"),
                                  QStringLiteral("1000"), QStringLiteral("0,0125")};
        QRandomGenerator gen(4711);
        int accepted = 0;
        for (const auto& sample : samples) {
            QFile file(dir.filePath(QLatin1String(sample.name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList original = split_lines(QString::fromUtf8(file.readAll().mid(3)));
            for (int round = 0; round < 400; ++round) {
                QStringList l = original;
                const int edits = 1 + int(gen.bounded(3));
                for (int e = 0; e < edits; ++e) {
                    const int at = 1 + int(gen.bounded(l.size() - 1));
                    if (gen.bounded(4) == 0) {
                        QString random;
                        for (int c = int(gen.bounded(30)); c > 0; --c)
                            random += QChar(ushort(32 + gen.bounded(224)));
                        l[at] = random;
                    } else {
                        l[at] = pool[int(gen.bounded(pool.size()))];
                    }
                }
                const QByteArray first = bytes_of(l);
                QByteArray written;
                if (!stable_write(sample.kind, first, written))
                    continue;
                ++accepted;
                QByteArray again;
                QVERIFY2(stable_write(sample.kind, written, again),
                         qPrintable(QStringLiteral("%1 round %2: %3")
                                        .arg(QLatin1String(sample.name))
                                        .arg(round)
                                        .arg(read_error(sample.kind, written))));
                QCOMPARE(again, written);
            }
        }
        // The edits leave enough files readable for the check to mean something.
        QVERIFY(accepted > 400);
        // The fuzzer's file itself is refused on the first reading.
        QFile file(dir.filePath(QStringLiteral("FP_33_Axialkompensator.fpa")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList l = split_lines(QString::fromUtf8(file.readAll().mid(3)));
        l[8] = QStringLiteral("2622222222622222222222E222");
        const auto r = read_axial_file(bytes_of(l));
        QVERIFY(!r.ok());
        QCOMPARE(r.line, 9);
        QVERIFY(r.outOfRange);
        QCOMPARE(r.outOfRange->range.min, kTemperatureRange.min);
        QCOMPARE(r.outOfRange->range.max, kTemperatureRange.max);
    }

    void trestle_line_16_may_be_empty()
    {
        QStringList l = trestle_file_lines(full_trestle());
        l[16] = QString();
        l[7] = QStringLiteral("1,9");
        const auto r = read_trestle_file(encode_lines(l));
        QVERIFY(r.ok());
        QVERIFY(!r.record->insulation.present);
        QCOMPARE(r.record->trestleType, 1);
    }

    // Every file of the seed corpus is read or refused as its name says,
    // and so is every cut of it.
    void seed_corpus()
    {
        const QDir dir(pontix_test::source_dir() + QStringLiteral("/tests/planning/pipes/core/corpus"));
        const QStringList files = dir.entryList(QDir::Files);
        QVERIFY(files.size() >= 8);
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const FileKind kind = kind_of_suffix(QFileInfo(name).suffix());
            QVERIFY2(reads(kind, bytes) == name.startsWith(QLatin1String("ok_")), qPrintable(name));
            for (qsizetype cut = 0; cut < bytes.size(); cut += 7)
                reads(kind, bytes.left(cut));
        }
    }

    void shipped_samples_read()
    {
        const QDir dir = samples_dir();
        for (const auto& s : samples) {
            QFile file(dir.filePath(QLatin1String(s.name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), s.name);
            const QByteArray bytes = file.readAll();
            QVERIFY2(reads(s.kind, bytes), qPrintable(read_error(s.kind, bytes)));
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        }
    }

    void failed_save_keeps_the_old_file()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Bogen.fpl"));
        const QByteArray old(600, 'a');
        QVERIFY(save_project_file(path, old).isEmpty());
        QVERIFY(!save_project_file(tmp.filePath(QStringLiteral("missing/Bogen.fpl")), "x").isEmpty());
        // A full disk: the old file stays whole, nothing else is left, and
        // the reason is worded by the program, not the C library.
        QString why;
        {
            pontix_test::FileSizeLimit full(200);
            QVERIFY(full.active());
            why = save_project_file(path, QByteArray(700, 'b'));
        }
        QCOMPARE(why, failure_reason_text(FailureReason::FileTooLarge));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Bogen.fpl")});
    }
};

PONTIX_TEST_MAIN(TestFixedPointFiles)
#include "tst_fixedpoint_files.moc"
