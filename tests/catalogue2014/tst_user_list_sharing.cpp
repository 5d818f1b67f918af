// The user's own pipe and beam lists changed by several programs at once,
// and what a list accepts being read again.
#include "UserLists.h"
#include "Classes.h"
#include "testmain.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The parent test passes the list's path and a name prefix to its child processes through these
// two variables. In an ordinary run the path is unset, so child_adds_beams skips itself and writes
// nothing.
const char* list_variable = "PONTIX_TEST_USER_LIST";
const char* prefix_variable = "PONTIX_TEST_USER_LIST_PREFIX";
constexpr int adds_per_process = 150;

// Writer and checker both build their records here, so the parent can look for the exact text a
// child stored. Only the name and Wy vary.
QString beam_line(const QString& name, double Wy)
{
    return special_beam_record({name, 12.5, QStringLiteral("S235JR"), Wy, 0, 50, 235, 210000});
}

}  // namespace

class TestUserListSharing : public QObject {
    Q_OBJECT
private slots:
    void two_programs_adding_at_once_keep_every_entry();
    void child_adds_beams();
    void beam_values_written_as_zero_are_refused_data();
    void beam_values_written_as_zero_are_refused();
};

// Run as a second program by the test above: adds its beams one change at a
// time, as a user adding them in the window does.
void TestUserListSharing::child_adds_beams()
{
    const QString path = qEnvironmentVariable(list_variable);
    if (path.isEmpty())
        QSKIP("started by two_programs_adding_at_once_keep_every_entry");
    const QString prefix = qEnvironmentVariable(prefix_variable);
    // One call per beam gives the two processes many chances to overlap, which a single batched
    // change would not. For prefix Beam1, i = 7 adds "Beam1 007" with Wy 8.
    for (int i = 0; i < adds_per_process; ++i)
        change_special_list_file([&path] { return path; }, path, SpecialListKind::Beams, std::nullopt,
                                 beam_line(QStringLiteral("%1 %2").arg(prefix).arg(i, 3, 10, QLatin1Char('0')), 1 + i));
}

void TestUserListSharing::two_programs_adding_at_once_keep_every_entry()
{
    QTemporaryDir dir;
    // QTemporaryDir creates only its own folder, so the subfolder does not exist yet when the
    // children make their first change.
    const QString path = dir.filePath(QStringLiteral("Individuelle Daten/list.sdba"));
    QProcess first, second;
    int n = 0;
    // Both children are started before either is waited for; waiting inside this loop would run
    // them one after the other and test no sharing.
    for (QProcess* child : {&first, &second}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(list_variable), path);
        env.insert(QString::fromLatin1(prefix_variable), QStringLiteral("Beam%1").arg(++n));
        child->setProcessEnvironment(env);
        // Merging stderr into stdout lets readAll() below show the child's whole output when it
        // fails.
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("user_list_sharing"), QStringLiteral("child_adds_beams")});
    }
    for (QProcess* child : {&first, &second}) {
        QVERIFY(child->waitForFinished(120000));
        QVERIFY2(child->exitCode() == 0, child->readAll().constData());
    }
    TStringList list;
    list.LoadFromFile(path);
    // A child that skipped would also exit with 0, so the count matters. With 300 lines in total
    // and each of the 300 distinct expected lines found below, none is lost, doubled or altered.
    QCOMPARE(list.Count(), 2 * adds_per_process);
    for (int p = 1; p <= 2; ++p)
        for (int i = 0; i < adds_per_process; ++i)
            QVERIFY(list.list().contains(beam_line(QStringLiteral("Beam%1 %2").arg(p).arg(i, 3, 10, QLatin1Char('0')), 1 + i)));
    QVERIFY(special_list_lines_valid(list.list(), SpecialListKind::Beams));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
}

void TestUserListSharing::beam_values_written_as_zero_are_refused_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("Wy");
    QTest::addColumn<double>("Iy");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ordinary") << 12.5 << 115.02 << 500.0 << true;
    // Values are written with two decimals: 0.005 becomes "0.01", while 0.0049 becomes "0.00" and
    // would read back as zero. Each refused row spoils just one column, so a failure points to
    // that field.
    QTest::newRow("smallest written above 0") << 0.005 << 0.005 << 0.005 << true;
    QTest::newRow("weight 0.004") << 0.004 << 115.02 << 500.0 << false;
    QTest::newRow("Wy 0.0049") << 12.5 << 0.0049 << 500.0 << false;
    QTest::newRow("Iy 1e-9") << 12.5 << 115.02 << 1e-9 << false;
    QTest::newRow("Wy 0") << 12.5 << 0.0 << 500.0 << false;
    QTest::newRow("weight negative") << -1.0 << 115.02 << 500.0 << false;
}

// Whatever the window accepts, the list writes in a form its readers accept
// again; a list that refuses its own record could no longer be opened whole.
void TestUserListSharing::beam_values_written_as_zero_are_refused()
{
    QFETCH(double, weight);
    QFETCH(double, Wy);
    QFETCH(double, Iy);
    QFETCH(bool, accepted);
    const SpecialBeamRecord beam{QStringLiteral("B"), weight, QStringLiteral("V4A"), Wy, 115.02, Iy, 240, 170000};
    QCOMPARE(special_beam_record_reads_back(beam), accepted);
    if (accepted)
        QVERIFY(special_list_lines_valid({special_beam_record(beam)}, SpecialListKind::Beams));
}

PONTIX_TEST_MAIN(TestUserListSharing)
#include "tst_user_list_sharing.moc"
