// Files a program writes where the installation names a folder of its own go
// to the per-user folder; readers prefer that copy and fall back to the
// shipped one.
#include "Folders.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

class TestUserFiles : public QObject {
    Q_OBJECT
private slots:
    void written_below_the_user_folder()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        QCOMPARE(user_file(QString(), "Individuelle Daten/roodb\u02DC.rdba", UserFileAccess::Write),
                 home.path() + "/Qxr_Pontix_DATA_E/Individuelle Daten/roodb\u02DC.rdba");
    }
    void read_from_the_user_copy_first()
    {
        QTemporaryDir home, program;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        const QString rel = QStringLiteral("Individuelle Daten/soodb\u02DC.sdba");
        QCOMPARE(user_file(program.path(), rel, UserFileAccess::Read), program.path() + "/" + rel);
        QDir().mkpath(QFileInfo(user_file(program.path(), rel, UserFileAccess::Write)).absolutePath());
        QFile f(user_file(program.path(), rel, UserFileAccess::Write));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(user_file(program.path(), rel, UserFileAccess::Read), user_file(program.path(), rel, UserFileAccess::Write));
    }
};

PONTIX_TEST_MAIN(TestUserFiles)
#include "tst_user_files.moc"
