#include "testmain.h"
#include "ChangeMark.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ConstructionFile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <sqlite3.h>

#include <QTemporaryDir>

using namespace pontix_test;
namespace cf = construction_file;

namespace open_table {

struct Source {
    const char* name;
    int sample;      // sample number, 0: a file of the test opened through the dialog
    bool customer;
    const char* file;
};

// In this order, each opened over the construction the one before left.
const Source sources[] = {
    {"KH01", 1, false, "KH_01_Traverse_im_Gang.st2"},
    {"KH02", 2, false, "KH_02_Rohrtrasse.st2"},
    {"KH03", 3, false, "KH_03_Wandbefestigung_mit_AK.st2"},
    {"KH04", 4, false, "KH_04_Wandbefestigung_fuer_ELT_mit_SK.st2"},
    {"KH05", 5, false, "KH_05_Wandbefestigung_mit_UG_Zugstrebe.st2"},
    {"KH06", 6, false, "KH_06_Lueftungskanal_oben_unten.st2"},
    {"KH07", 7, false, "KH_07_Wandmontage_SMD.st2"},
    {"KH08", 8, false, "KH_08_Begleitschiene.st2"},
    {"KH09", 9, false, "KH_09_Baukoerper.st2"},
    {"KV11", 11, false, "KV_11_Kragarm_unter_Decke.st2"},
    {"KV12", 12, false, "KV_12_Bodenstuetze_mit_Auslegern.st2"},
    {"KV13", 13, false, "KV_13_Boden_Decke_Stuetze.st2"},
    {"KF21", 21, false, "KF_21_F30_MS_auf_Fest-_und_Loslager.st2"},
    {"KF22", 22, false, "KF_22_F60_MS_mit_verteilten_Lasten.st2"},
    {"KF23", 23, false, "KF_23_F90_MS_an_Gewindestaeben.st2"},
    {"KF24", 24, false, "KF_24_F120_Traverse_auf_WK.st2"},
    {"C01", 1, true, "G2BSP_Ovrik_01_AK.stk"},
    {"C02", 2, true, "G2BSP_Ovrik_02_AK_mit_DruckStrebe.stk"},
    {"C03", 3, true, "G2BSP_Ovrik_03_AK_mit_ZugStrebe.stk"},
    {"C04", 4, true, "G2BSP_Ovrik_04_WK_mit_MS.stk"},
    {"C05", 5, true, "G2BSP_Ovrik_05_WBD.stk"},
    {"C06", 6, true, "G2BSP_Ovrik_06_MS_auf_Lager.stk"},
    {"C07", 7, true, "G2BSP_Ovrik_07_MS_verschiedene_Rohre.stk"},
    {"C08", 8, true, "G2BSP_Ovrik_08_MS_mit_Lueftungskanal.stk"},
    {"C09", 9, true, "G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"},
    {"mixed03", 0, false, nullptr},
    {"mixed02", 0, false, nullptr},
};

QString shipped(const char* file)
{
    return QDir(source_dir()).filePath(QStringLiteral("data/install/Samples/") + QLatin1String(file));
}

QString golden_folder()
{
    return QDir(source_dir()).filePath(QStringLiteral("tests/planning/files_samples/open_table"));
}

// A value as the test writes it down: its kind and every digit it holds.
QString stored_text(sqlite3_stmt* s, int c)
{
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL:
        return QStringLiteral("null");
    case SQLITE_INTEGER:
        return QStringLiteral("i:") + QString::number(sqlite3_column_int64(s, c));
    case SQLITE_FLOAT:
        return QStringLiteral("r:") + QString::number(sqlite3_column_double(s, c), 'g', 17);
    default:
        return QStringLiteral("t:")
               + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    }
}

QString held_text(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("null");
    case QMetaType::Double:
        return QStringLiteral("r:") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QStringLiteral("i:") + QString::number(v.toLongLong());
    case QMetaType::QString:
        return QStringLiteral("t:") + v.toString();
    default:
        return QStringLiteral("?") + QLatin1String(v.typeName()) + QLatin1Char(':') + v.toString();
    }
}

// The element table as stored (every column but the key, in the order the
// rows were added), the rows as the element query holds them, and what the
// opening shows of the rail.
QStringList recording()
{
    QStringList out;
    sqlite3* db = DataModule1->ADOConnection_BE->handle();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "select * from ohne order by ID", -1, &s, nullptr) != SQLITE_OK)
        return {QStringLiteral("cannot read ohne")};
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            if (QLatin1String(sqlite3_column_name(s, c)) != QLatin1String("ID"))
                cells << QLatin1String(sqlite3_column_name(s, c)) + QLatin1Char('=') + stored_text(s, c);
        out << QStringLiteral("table ") + cells.join(QLatin1Char('|'));
    }
    sqlite3_finalize(s);

    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    out << QStringLiteral("query rows %1 at %2 sort %3").arg(q->RecordCount()).arg(q->RecNo()).arg(q->Sort());
    const int id = q->FieldByName(QStringLiteral("ID")).Index();
    for (int r = 0; r < q->RecordCount(); ++r) {
        QStringList cells;
        for (int f = 0; f < q->FieldCount(); ++f)
            if (f != id)
                cells << q->Fields(f).FieldName() + QLatin1Char('=') + held_text(q->value_at(r, f));
        out << QStringLiteral("query ") + cells.join(QLatin1Char('|'));
    }
    out << QStringLiteral("material ") + ZelPlan->Panel18->caption() << QStringLiteral("article ") + Graph01->Panel17->caption()
        << QStringLiteral("yield ") + ZelPlan->Edit1->text();
    return out;
}

// The rows of every standard sample in one construction, three times over,
// some number fields
// in the other forms a file may hold them: "." as separator, blanks, empty,
// a signed zero, an exponent.
cf::ConstructionFile mixed_file(const QString& tag, std::size_t rows)
{
    cf::ConstructionFile mixed;
    mixed.tag = tag;
    mixed.projectName = QStringLiteral("Gemischt");
    mixed.projectNumber = QStringLiteral("17");
    for (int round = 0; round < 3; ++round) {
        for (const Source& src : sources) {
            if (!src.file || src.customer)
                continue;
            QFile in(shipped(src.file));
            if (!in.open(QIODevice::ReadOnly))
                return {};
            const cf::ReadResult read = cf::read_bytes(in.readAll());
            for (const cf::ElementRecord& r : read.file.elements)
                mixed.elements.push_back(r);
        }
    }
    const QString forms[] = {QStringLiteral("1.5"), QStringLiteral(" 7 "), QString(), QStringLiteral("-0"),
                             QStringLiteral("2,5E-3"), QStringLiteral("+12,25")};
    for (std::size_t i = 0; i < mixed.elements.size(); i += 7)
        for (int k = 0; k < 6; ++k)
            mixed.elements[i][cf::W03 + k] = forms[(i / 7 + std::size_t(k)) % 6];
    if (mixed.elements.size() > rows)
        mixed.elements.resize(rows);
    mixed.edgeProfiles = std::array<bool, 4>{true, false, false, true};
    return mixed;
}

}  // namespace open_table

using namespace open_table;

class TestOpenTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opens_to_the_recorded_table();
    void row_refused_by_the_table_leaves_no_half_construction();

private:
    void open(const Source& s);
    QTemporaryDir dir_;
    QTemporaryDir program_;
};

void TestOpenTable::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    WERBUNG->Edit1->setText(program_.path());
    QDir(program_.path()).mkpath(QStringLiteral("Samples"));
    QDir(program_.path()).mkpath(QStringLiteral("Data"));
    for (const Source& s : sources)
        if (s.file)
            QVERIFY(QFile::copy(shipped(s.file), program_.filePath(QStringLiteral("Samples/") + QLatin1String(s.file))));
    for (const auto& [name, tag, rows] : {std::tuple{"mixed03", ";03;", std::size_t(400)},
                                          std::tuple{"mixed02", ";02;", std::size_t(60)}}) {
        const cf::ConstructionFile f = mixed_file(QLatin1String(tag), rows);
        QVERIFY(f.elements.size() >= std::min<std::size_t>(rows, 100));
        QFile out(dir_.filePath(QLatin1String(name) + QStringLiteral(".stk")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(cf::encode(cf::write_lines(f)));
    }
    DataModule1->ADOQuery_BE_ohne->Open();
    ZelPlan->resize(1280, 900);
    ZelPlan->Show();
    Graph01->resize(1100, 650);
    Graph01->Show();
}

void TestOpenTable::cleanupTestCase()
{
    destroy_all_forms();
}

void TestOpenTable::open(const Source& s)
{
    (s.customer ? ZelPlan->SB_4C : ZelPlan->SB_4S)->setDown(true);
    (s.customer ? ZelPlan->SB_4S : ZelPlan->SB_4C)->setDown(false);
    // The edition set by hand: the construction as it stands is the one started.
    change_mark::construction_started();
    if (s.sample == 0) {
        Graph01->OpenDialog1->FileName = dir_.filePath(QLatin1String(s.name) + QStringLiteral(".stk"));
        ZelPlan->SpeedButton14->setTag(0);
    } else {
        ZelPlan->SpeedButton14->setTag(s.sample);
    }
    ZelPlan->SpeedButton14Click(ZelPlan);
}

// Every sample and two files of several hundred varied rows, opened one
// after the other: the element table, every column of every row, and the
// rows the element query holds are the ones recorded before the opening
// was made faster.
void TestOpenTable::opens_to_the_recorded_table()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);
    const QString writeTo = qEnvironmentVariable("PONTIX_GOLDEN_WRITE");
    QStringList failures;
    for (const Source& s : sources) {
        ScriptedDialogHost host;
        open(s);
        QVERIFY2(host.messages().empty(), s.name);
        const QStringList got = recording();
        QVERIFY2(got.size() > 4, s.name);
        if (!writeTo.isEmpty()) {
            QFile f(QDir(writeTo).filePath(QLatin1String(s.name) + QStringLiteral(".txt")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(got.join(QLatin1Char('\n')).toUtf8() + '\n');
            continue;
        }
        QFile f(QDir(golden_folder()).filePath(QLatin1String(s.name) + QStringLiteral(".txt")));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QStringList expected = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!expected.isEmpty() && expected.last().isEmpty())
            expected.removeLast();
        int shown = 0;
        for (qsizetype i = 0; i < std::max(got.size(), expected.size()) && shown < 6; ++i) {
            const QString g = i < got.size() ? got[i] : QStringLiteral("<none>");
            const QString e = i < expected.size() ? expected[i] : QStringLiteral("<none>");
            if (g != e) {
                failures << QStringLiteral("%1 line %2:\n  got      %3\n  expected %4").arg(QLatin1String(s.name)).arg(i + 1).arg(g, e);
                ++shown;
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// A row the table refuses half way through a file of several hundred rows:
// the message names the file and that the working data were not stored,
// none of its rows stays (neither in the table nor in the element query,
// which agree), no transaction is left open, and the next file opens as
// usual.
void TestOpenTable::row_refused_by_the_table_leaves_no_half_construction()
{
    TADOConnection* db = DataModule1->ADOConnection_BE;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    cf::ConstructionFile f = mixed_file(QStringLiteral(";03;"), 300);
    f.elements[250][cf::Bauteil] = QStringLiteral("refused");
    const QString path = dir_.filePath(QStringLiteral("refused.stk"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(cf::encode(cf::write_lines(f)));
    out.close();
    db->Execute(QStringLiteral("CREATE TRIGGER refuse_row BEFORE INSERT ON ohne WHEN NEW.Bauteil = 'refused' "
                               "BEGIN SELECT RAISE(ABORT, 'row refused'); END"));
    {
        ScriptedDialogHost host;
        change_mark::construction_started();
        Graph01->OpenDialog1->FileName = path;
        ZelPlan->SpeedButton14->setTag(0);
        ZelPlan->SpeedButton14Click(ZelPlan);
        QCOMPARE(host.messages().size(), std::size_t(1));
        // The file and what failed, in the program's words: the database's
        // own words of the refusal name nothing the user can act on.
        QCOMPARE(host.messages().front().text,
                 QStringLiteral("Datei ") + path + QStringLiteral("\nDie Arbeitsdaten des Programms konnten nicht gespeichert werden."));
    }
    db->Execute(QStringLiteral("DROP TRIGGER refuse_row"));
    QVERIFY(!db->InTransaction());
    QCOMPARE(q->RecordCount(), 0);
    QCOMPARE(db->Execute(QStringLiteral("UPDATE ohne SET X = X")), 0);

    ScriptedDialogHost host;
    open(sources[0]);
    QVERIFY(host.messages().empty());
    QVERIFY(q->RecordCount() > 0);
    QVERIFY(!db->InTransaction());
}

PONTIX_TEST_MAIN(TestOpenTable)
#include "tst_open_table.moc"
