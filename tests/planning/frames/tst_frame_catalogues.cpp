// The shipped frame-system text catalogues, read as the programs read them,
// against the frame-system tables of the catalogue databases.
#include "testmain.h"

#include "ADODB.h"
#include "CatalogueText.h"
#include "Classes.h"
#include "ElementRow.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "FrameSections.h"
#include "SysUtils.h"

#include <QDir>

#include <cmath>

namespace pontix_test {
QString install_dir();
}

namespace {

struct CataloguePart {
    QString designation, article;
};

// Every part line of a catalogue: line 0 gives the number n of table lines,
// line 1 the titles, lines 2..n the parts (designation field 1, article 2).
std::vector<CataloguePart> catalogue_parts(const QString& path)
{
    TStringList lines;
    lines.LoadFromFile(path);
    const int n = StrToInt(extract_catalogue_field(lines.Strings(0), 1));
    std::vector<CataloguePart> parts;
    for (int i = 2; i <= n; ++i) {
        const QString line = i < lines.Count() ? lines.Strings(i) : QString();
        parts.push_back({extract_catalogue_field(line, 1), extract_catalogue_field(line, 2)});
    }
    return parts;
}

// The designation behind the translated form of the smallest profile.
QString catalogue_designation(const QString& shown)
{
    return shown == frame_parts::kProfile80Old ? frame_parts::kProfile80 : shown;
}

// A value of a text catalogue as the viewer shows it, decimal comma.
double catalogue_number(const QString& field)
{
    bool ok = false;
    const double v = QString(field).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : -1;
}

// A frame profile's perforated section as the frame system's documentation
// gives it (A cm^2, I cm^4, W cm^3, radii cm; y the strong axis): where it
// gives an area and a radius, I = A i^2; where it gives no modulus, W = I
// over half the depth about that axis; the 80/30's iz, not given, is
// sqrt(Iz / A). The weight per metre is the whole tube's, kg/m: 7.85 kg/dm^3
// times B x H less the inside (walls 2,65 and 3,55 mm).
struct NetSection {
    const char* designation;
    double A, Iy, Iz, Wy, Wz, iy, iz, G;
};
double tube_weight(double b, double h, double wall)
{
    return 7.85e-3 * (b * h - (b - 2 * wall) * (h - 2 * wall));
}
const NetSection kNetSections[] = {
    {"TP T 80", 4.8549, 63.49, 63.49, 15.87, 15.87, 3.59, 3.59, tube_weight(80, 80, 2.65)},
    {"TP T 80/30", 2.69, 35.0, 6.74, 35.0 / 4, 6.74 / 1.5, 3.63, std::sqrt(6.74 / 2.69), tube_weight(30, 80, 2.65)},
    {"TP T 100", 7.8, 7.8 * 4.8 * 4.8, 7.8 * 4.8 * 4.8, 7.8 * 4.8 * 4.8 / 5, 7.8 * 4.8 * 4.8 / 5, 4.8, 4.8,
     tube_weight(100, 100, 3.55)},
    {"TP T 100/160", 14.74, 14.74 * 6.16 * 6.16, 14.74 * 4.36 * 4.36, 14.74 * 6.16 * 6.16 / 8,
     14.74 * 4.36 * 4.36 / 5, 6.16, 4.36, tube_weight(100, 160, 3.55)},
};
const NetSection& net_section(const QString& designation)
{
    for (const NetSection& s : kNetSections)
        if (designation == QLatin1String(s.designation))
            return s;
    qFatal("no such frame profile");
}

// Within the six significant digits the catalogue keeps.
bool same_value(double got, double want)
{
    return std::abs(got - want) <= 5e-6 * std::abs(want);
}

struct FrameTables {
    TADOConnection sk1, sm1;
    FrameTables()
    {
        const QString dir = pontix_test::install_dir() + QStringLiteral("/DBLumdo_3/");
        sk1.setConnectionString(dir + QStringLiteral("pontix_SK1.db"));
        sm1.setConnectionString(dir + QStringLiteral("pontix_SM1.db"));
        // The installed catalogue is shared with every other test running
        // at the time: a writing connection would switch its journal mode
        // and lock the readers out meanwhile.
        sk1.setReadOnly(true);
        sm1.setReadOnly(true);
    }
    // Rows of the frame-system table `table` with this designation and article number.
    int count(TADOConnection& db, const QString& table, const QString& designation, const QString& article)
    {
        TADOQuery q(&db);
        const QString articleColumn = table == QLatin1String("trastel_wbd") || table == QLatin1String("trastel_TPTXX")
                                          ? QStringLiteral("Artikelnummer")
                                          : QStringLiteral("Artikelnr");
        q.setSQL(QStringLiteral("select * from %1 where Profil = :p and %2 = :a").arg(table, articleColumn));
        q.Parameters.ParamByName(QStringLiteral("p")).setValue(designation);
        q.Parameters.ParamByName(QStringLiteral("a")).setValue(article);
        q.Open();
        return q.RecordCount();
    }
    bool known(const QString& designation, const QString& article)
    {
        for (const char* t : {"trastel_wbd", "trastel_TPTXX"})
            if (count(sm1, QLatin1String(t), designation, article) > 0)
                return true;
        for (const char* t : {"trastel_tpt", "trastel_akt", "trastel_tkot", "trastel_stat"})
            if (count(sk1, QLatin1String(t), designation, article) > 0)
                return true;
        return false;
    }
};

}  // namespace

class FrameCataloguesTest : public QObject {
    Q_OBJECT
private slots:
    void every_part_is_in_the_databases()
    {
        const QDir dir(pontix_test::install_dir() + QStringLiteral("/DBLumdo_3"));
        // The frame-system catalogues; other text catalogues share the folder.
        const QStringList files = dir.entryList({QStringLiteral("trastel_*.qxrdb")}, QDir::Files, QDir::Name);
        const QStringList expected = {
            QStringLiteral("trastel_aktXX.qxrdb"),  QStringLiteral("trastel_satXX.qxrdb"),
            QStringLiteral("trastel_statXX.qxrdb"), QStringLiteral("trastel_tkotXX.qxrdb"),
            QStringLiteral("trastel_tptXX.qxrdb"),  QStringLiteral("trastel_tptXX1.qxrdb"),
            QStringLiteral("trastel_wbdtXX.qxrdb")};
        for (const QString& f : expected)
            QVERIFY2(files.contains(f), qPrintable(f));
        FrameTables db;
        for (const QString& f : files) {
            const auto parts = catalogue_parts(dir.filePath(f));
            QVERIFY2(!parts.empty(), qPrintable(f));
            for (const CataloguePart& p : parts) {
                QVERIFY2(!p.designation.isEmpty() && !p.article.isEmpty(), qPrintable(f));
                QVERIFY2(db.known(catalogue_designation(p.designation), p.article),
                         qPrintable(f + QStringLiteral(": ") + p.designation + QLatin1Char(' ') + p.article));
            }
        }
    }

    // The planning program's profile catalogue names each profile as the
    // portal rows and the drawing do, and is a UTF-8 file with BOM and CR LF.
    void profile_catalogue_for_the_planning_program()
    {
        const QString path = pontix_test::install_dir() + QStringLiteral("/DBLumdo_3/trastel_tptXX.qxrdb");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("\r\n"));
        QVERIFY(!bytes.contains("\n\n"));
        QStringList names;
        for (const CataloguePart& p : catalogue_parts(path))
            names << p.designation;
        QCOMPARE(names, (QStringList{frame_parts::kProfile80, frame_parts::kProfile8030, frame_parts::kProfile100,
                                     frame_parts::kProfile100160}));
        TStringList lines;
        lines.LoadFromFile(path);
        // Field 5 is the cross-section area, field 20 the remark.
        QCOMPARE(extract_catalogue_field(lines.Strings(1), 5), QStringLiteral("A [cm^2]"));
        QVERIFY(!extract_catalogue_field(lines.Strings(2), 20).isEmpty());
    }

    // One part, one set of values: the end adapters A and E of the frame-part
    // table agree with the viewer's end-adapter table.
    void end_adapters_agree()
    {
        FrameTables db;
        TADOQuery stat(&db.sk1);
        stat.setSQL(QStringLiteral("select * from trastel_stat"));
        stat.Open();
        int compared = 0;
        for (stat.First(); !stat.Eof(); stat.Next()) {
            TADOQuery wbd(&db.sm1);
            wbd.setSQL(QStringLiteral("select * from trastel_wbd where Artikelnummer = :a"));
            wbd.Parameters.ParamByName(QStringLiteral("a")).setValue(stat.FieldByName(QStringLiteral("Artikelnr")).AsString());
            wbd.Open();
            if (wbd.IsEmpty())
                continue;
            ++compared;
            const QString name = stat.FieldByName(QStringLiteral("Profil")).AsString();
            QCOMPARE(wbd.FieldByName(QStringLiteral("Profil")).AsString(), name);
            QCOMPARE(wbd.FieldByName(QStringLiteral("B")).AsFloat(), stat.FieldByName(QStringLiteral("B")).AsFloat());
            QCOMPARE(wbd.FieldByName(QStringLiteral("H")).AsFloat(), stat.FieldByName(QStringLiteral("H")).AsFloat());
            QCOMPARE(wbd.FieldByName(QStringLiteral("G")).AsFloat(), stat.FieldByName(QStringLiteral("G")).AsFloat());
        }
        QCOMPARE(compared, 5);
        TADOQuery a(&db.sm1);
        a.setSQL(QStringLiteral("select * from trastel_wbd where Sortierung = 31"));
        a.Open();
        QCOMPARE(a.FieldByName(QStringLiteral("Profil")).AsString(), frame_parts::kConnector80A);
        QCOMPARE(a.FieldByName(QStringLiteral("B")).AsFloat(), 180.0);
        QCOMPARE(a.FieldByName(QStringLiteral("H")).AsFloat(), 62.0);
        QCOMPARE(a.FieldByName(QStringLiteral("G")).AsFloat(), 1.1);
    }

    // Every place that holds a frame profile's values holds its perforated
    // section: both databases, both text catalogues (two decimals, as the
    // viewer shows them) and the statics' own table for the members that
    // carry no catalogue row.
    void profiles_hold_their_perforated_section_data()
    {
        QTest::addColumn<QString>("designation");
        for (const NetSection& s : kNetSections)
            QTest::newRow(s.designation) << QString::fromLatin1(s.designation);
    }
    void profiles_hold_their_perforated_section()
    {
        QFETCH(QString, designation);
        const NetSection& want = net_section(designation);
        FrameTables db;
        const std::pair<TADOConnection*, const char*> tables[] = {{&db.sm1, "trastel_TPTXX"}, {&db.sk1, "trastel_tpt"}};
        for (const auto& [conn, table] : tables) {
            TADOQuery q(conn);
            q.setSQL(QStringLiteral("select * from %1 where Profil = :p").arg(QLatin1String(table)));
            q.Parameters.ParamByName(QStringLiteral("p")).setValue(designation);
            q.Open();
            QVERIFY2(q.RecordCount() == 1, table);
            auto n = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsFloat(); };
            const std::pair<const char*, double> values[] = {{"A", want.A},   {"Iy", want.Iy}, {"Iz", want.Iz},
                                                             {"Wy", want.Wy}, {"Wz", want.Wz}, {"G", want.G}};
            for (const auto& [field, value] : values)
                QVERIFY2(same_value(n(field), value),
                         qPrintable(QStringLiteral("%1.%2 holds %3, not %4").arg(QLatin1String(table), QLatin1String(field))
                                        .arg(n(field)).arg(value)));
            if (QLatin1String(table) == QLatin1String("trastel_tpt")) {
                QVERIFY(same_value(n("iiy"), want.iy) && same_value(n("iiz"), want.iz));
                // The holes weaken the plastic moduli and the torsion constant too.
                QVERIFY(n("Wply") >= n("Wy") && n("Wply") < 1.5 * n("Wy"));
                QVERIFY(n("Wplz") >= n("Wz") && n("Wplz") < 1.5 * n("Wz"));
                QVERIFY(n("It") > 0);
            }
        }
        for (const char* file : {"trastel_tptXX.qxrdb", "trastel_tptXX1.qxrdb"}) {
            TStringList lines;
            lines.LoadFromFile(pontix_test::install_dir() + QStringLiteral("/DBLumdo_3/") + QLatin1String(file));
            int found = 0;
            for (int i = 2; i < lines.Count(); ++i) {
                if (catalogue_designation(extract_catalogue_field(lines.Strings(i), 1)) != designation)
                    continue;
                ++found;
                auto f = [&](int k) { return catalogue_number(extract_catalogue_field(lines.Strings(i), k)); };
                // A 5, G 9, Wy 10, Wz 11, Iy 12, Iz 13, iy 16, iz 17
                const std::pair<int, double> values[] = {{5, want.A},   {9, want.G},   {10, want.Wy}, {11, want.Wz},
                                                         {12, want.Iy}, {13, want.Iz}, {16, want.iy}, {17, want.iz}};
                for (const auto& [k, value] : values)
                    QVERIFY2(std::abs(f(k) - value) <= 0.005 + 1e-9,
                             qPrintable(QStringLiteral("%1 field %2: %3, not %4").arg(QLatin1String(file)).arg(k).arg(f(k)).arg(value)));
            }
            QVERIFY2(found == 1, file);
        }
        const FrameSection* own = frame_profile_section(designation);
        QVERIFY(own);
        const std::pair<double, double> values[] = {{own->A, want.A},   {own->Iy, want.Iy}, {own->Iz, want.Iz},
                                                    {own->Wy, want.Wy}, {own->Wz, want.Wz}, {own->iy, want.iy},
                                                    {own->iz, want.iz}};
        for (const auto& [got, value] : values)
            QVERIFY2(same_value(got, value), qPrintable(QStringLiteral("the statics hold %1, not %2").arg(got).arg(value)));
    }

    // The program takes Iy and Wy as the strong axis of every frame profile
    // and H as the section height about it; only a portal level of the
    // 80/30 turns to z. Each table and text catalogue of the profiles says so.
    void frame_profiles_are_strong_about_y()
    {
        FrameTables db;
        const std::pair<TADOConnection*, const char*> tables[] = {{&db.sm1, "trastel_TPTXX"},
                                                                  {&db.sk1, "trastel_tpt"}};
        for (const auto& [conn, table] : tables) {
            TADOQuery q(conn);
            q.setSQL(QStringLiteral("select * from %1 where Profil <> '-'").arg(QLatin1String(table)));
            q.Open();
            QVERIFY2(q.RecordCount() == 4, table);
            for (q.First(); !q.Eof(); q.Next()) {
                auto n = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsFloat(); };
                const QString what = QLatin1String(table) + QStringLiteral(": ") + q.FieldByName(QStringLiteral("Profil")).AsString();
                QVERIFY2(n("Iy") >= n("Iz") && n("Wy") >= n("Wz") && n("H") >= n("B"), qPrintable(what));
            }
        }
        for (const char* file : {"trastel_tptXX.qxrdb", "trastel_tptXX1.qxrdb"}) {
            TStringList lines;
            lines.LoadFromFile(pontix_test::install_dir() + QStringLiteral("/DBLumdo_3/") + QLatin1String(file));
            QCOMPARE(extract_catalogue_field(lines.Strings(1), 3), QStringLiteral("B [mm]"));
            QCOMPARE(extract_catalogue_field(lines.Strings(1), 12), QStringLiteral("Iy [cm^4]"));
            const int n = StrToInt(extract_catalogue_field(lines.Strings(0), 1));
            QCOMPARE(n, 5);
            for (int i = 2; i <= n; ++i) {
                auto f = [&](int k) { return catalogue_number(extract_catalogue_field(lines.Strings(i), k)); };
                // B 3, H 4, Wy 10, Wz 11, Iy 12, Iz 13
                const QString what = QLatin1String(file) + QStringLiteral(": ") + lines.Strings(i);
                QVERIFY2(f(3) > 0 && f(4) >= f(3) && f(10) >= f(11) && f(12) >= f(13), qPrintable(what));
            }
        }
    }

    // A portal level of the 80/30 lies flat: 30 mm high, bent about its weak
    // axis, with the values of its perforated section.
    void portal_level_of_80_30_is_weak()
    {
        FrameTables db;
        TADOQuery q(&db.sm1);
        q.setSQL(QStringLiteral("select * from trastel_TPTXX"));
        q.Open();
        std::vector<FrameProfileRow> catalogue;
        for (q.First(); !q.Eof(); q.Next()) {
            auto n = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsFloat(); };
            catalogue.push_back({q.FieldByName(QStringLiteral("Profil")).AsString(), n("Iy"), n("Wy"), n("Iz"),
                                 n("Wz"), n("G"), n("E")});
        }
        PortalChoice c;
        c.postSeries = QStringLiteral("80");
        c.levelSeries = {QStringLiteral("80/30"), QStringLiteral("80"), QStringLiteral("80")};
        const PortalGeneration g = generate_portal({QStringLiteral("1800"), QStringLiteral("1000"),
                                                    QStringLiteral("1500"), QStringLiteral("0"), QStringLiteral("0")},
                                                   c, catalogue);
        QVERIFY(g.ok());
        QCOMPARE(g.rows.size(), size_t(3));
        const ElementRow& level = g.rows[2];
        QCOMPARE(row_value(level, QStringLiteral("LK")).toString(), QStringLiteral("TP_E1"));
        QCOMPARE(row_value(level, QStringLiteral("Bauteil")).toString(), frame_parts::kProfile8030);
        QCOMPARE(row_value(level, QStringLiteral("W01")).toInt(), 30);
        // Flat: bent about its weak axis, Iz 6,74 cm^4 and Wz 6,74 / 1,5 cm^3.
        const NetSection& flat = net_section(frame_parts::kProfile8030);
        QVERIFY(same_value(row_value(level, QStringLiteral("W11")).toDouble(), flat.Iz));
        QVERIFY(same_value(row_value(level, QStringLiteral("W10")).toDouble(), flat.Wz));
        // The posts keep the 80's strong axis (a square section).
        QVERIFY(same_value(row_value(g.rows[0], QStringLiteral("W11")).toDouble(), net_section(frame_parts::kProfile80).Iy));
    }

    // Every frame part the program names by designation is a catalogue part.
    void named_parts_are_catalogue_parts()
    {
        namespace fp = frame_parts;
        FrameTables db;
        const QString names[] = {fp::kProfile80, fp::kProfile8030, fp::kProfile100, fp::kProfile100160,
                                 fp::kWallPlate80, fp::kWallPlate100, fp::kWallPlate100160, fp::kConnector80,
                                 fp::kConnector80E, fp::kConnector80A, fp::kConnector8030, fp::kConnector100,
                                 fp::kConnector100E, fp::kConnector10080, fp::kConnector10080E,
                                 fp::kPlateConnector100, fp::kCantilever400, fp::kCantilever800, fp::kRailAdapter};
        for (const QString& n : names) {
            int rows = 0;
            for (const char* t : {"trastel_wbd", "trastel_TPTXX"}) {
                TADOQuery q(&db.sm1);
                q.setSQL(QStringLiteral("select * from %1 where Profil = :p").arg(QLatin1String(t)));
                q.Parameters.ParamByName(QStringLiteral("p")).setValue(n);
                q.Open();
                rows += q.RecordCount();
            }
            QVERIFY2(rows == 1, qPrintable(n));
        }
    }
};

PONTIX_TEST_MAIN(FrameCataloguesTest)
#include "tst_frame_catalogues.moc"
