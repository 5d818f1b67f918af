// Each program starts from the installation tree and shows its main window.
// A PNG of every window is kept under build/screenshots as a test artefact.
#include "screenshot.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A fresh home: the start makes its per-user folder and lock there.
bool make_home(const QTemporaryDir& home)
{
    return home.isValid() && QDir().mkpath(home.path() + "/run")
           && QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the program of the installation tree in that home with the given
// settings; true when it ended normally with code 0.
bool run_program(const QString& program, const QTemporaryDir& home, const QStringList& settings)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("PONTIX_SCREENSHOTS");
    for (const QString& s : settings)
        env.insert(s.section('=', 0, 0), s.section('=', 1));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(pontix_test::install_dir());
    p.start(QDir(pontix_test::install_dir()).filePath(program), {});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

class TestStart : public QObject {
    Q_OBJECT
private slots:
    void program_shows_a_window_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("Pontix") << "Pontix";
        QTest::newRow("Lumdo2022") << "Lumdo2022";
        QTest::newRow("Lumdo2014") << "Lumdo2014";
    }
    void program_shows_a_window()
    {
        QFETCH(QString, program);
        const QString exe = QDir(pontix_test::install_dir()).filePath(program);
        QVERIFY2(QFileInfo::exists(exe), qPrintable(exe));
        const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOT_DIR");
        QFile::remove(QDir(shots).filePath(program + ".png"));

        QTemporaryDir home;
        QVERIFY(make_home(home));
        if (program == "Lumdo2022") {
            // The viewer reads the catalogue copy that Pontix keeps in the per-user folder.
            const QString userFolder = home.path() + "/data/Qxr_Pontix_DATA_E";
            QVERIFY(QDir().mkpath(userFolder));
            QVERIFY(QFile::copy(QDir(pontix_test::install_dir()).filePath("DBLumdo_3/pontix_SK1.db"),
                                userFolder + "/pontix_SK1.db"));
        }
        QVERIFY(run_program(program, home, {"PONTIX_SCREENSHOTS=" + shots, "PONTIX_EXIT_AFTER_SHOW=1"}));
        const QFileInfo png(QDir(shots).filePath(program + ".png"));
        QVERIFY2(png.exists() && png.size() > 0, qPrintable(png.filePath()));
    }

    // A session started and ended as the user ends it leaves no temporary
    // picture and no database log in the per-user folder, also none that an
    // earlier session left behind.
    void session_leaves_no_leftovers()
    {
        QTemporaryDir home;
        QVERIFY(make_home(home));
        const QString userFolder = home.path() + "/data/Qxr_Pontix_DATA_E";
        QVERIFY(QDir().mkpath(userFolder));
        for (const char* name : {"vorschbm03.bmp", "vorschpuDE.bmp", "IM_LBogen.bmp", "uxxxx.bmp", "S1_13_01.png"}) {
            QFile f(userFolder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1000, 'x'));
        }
        QVERIFY(run_program("Pontix", home, {"PONTIX_CLOSE_WHEN_READY=1"}));
        // The session did use its working database there.
        QVERIFY(!QDir(userFolder).entryList({"*.db"}, QDir::Files).isEmpty());
        const QStringList left =
            QDir(userFolder).entryList({"*.bmp", "*.png", "*-wal", "*-shm", "*-journal", "*.tmp"}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }
};

PONTIX_TEST_MAIN(TestStart)
#include "tst_start.moc"
