#include "SingleInstance.h"
#include "file_size_limit.h"
#include "testmain.h"

#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

const char* child_variable = "PONTIX_TEST_LOCK_FOLDER";
const char* child_token = "CHILD-HOLDS-LOCK";

}

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondAcquireFails();
    void otherProcessHoldsTheLock();
    void lockOfKilledProcessIsTakenOver();
    void refusal_names_its_cause_data();
    void refusal_names_its_cause();
    void childHoldsLock();

private:
    // Starts this test program as a second process that takes the lock in
    // folder and keeps it until killed.
    bool start_holder(QProcess& child, const QString& folder);
};

bool TestSingleInstance::start_holder(QProcess& child, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(child_variable), folder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("singleinstance"), QStringLiteral("childHoldsLock")});
    QByteArray output;
    QDeadlineTimer deadline(60000);
    while (!output.contains(child_token) && !deadline.hasExpired() && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(200);
        output += child.readAll();
    }
    return output.contains(child_token);
}

void TestSingleInstance::secondAcquireFails()
{
    QTemporaryDir dir;
    SingleInstance first(SingleInstance::default_name(), dir.path());
    SingleInstance second(SingleInstance::default_name(), dir.path());
    QCOMPARE(first.lock_path(), dir.filePath(QStringLiteral("Qxr_Pontix_Qxr.lock")));
    QVERIFY(first.acquire());
    QVERIFY(first.acquire());   // holding it already
    QVERIFY(first.held());
    QVERIFY(!second.acquire());
    first.release();
    QVERIFY(!first.held());
    QVERIFY(second.acquire());
}

void TestSingleInstance::otherProcessHoldsTheLock()
{
    QTemporaryDir dir;
    QProcess child;
    QVERIFY(start_holder(child, dir.path()));
    SingleInstance instance(SingleInstance::default_name(), dir.path());
    QVERIFY(!instance.acquire());
    child.kill();
    child.waitForFinished(60000);
}

void TestSingleInstance::lockOfKilledProcessIsTakenOver()
{
    QTemporaryDir dir;
    QProcess child;
    QVERIFY(start_holder(child, dir.path()));
    child.kill();   // no chance to remove its lock file
    QVERIFY(child.waitForFinished(60000));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Qxr_Pontix_Qxr.lock"))));

    SingleInstance instance(SingleInstance::default_name(), dir.path());
    QVERIFY(instance.acquire());
}

void TestSingleInstance::refusal_names_its_cause_data()
{
    QTest::addColumn<bool>("holderRuns");
    QTest::addColumn<bool>("leftover");
    QTest::addColumn<QString>("folder");   // "full" or "read-only"; empty: writable
    QTest::addColumn<int>("refusal");
    using R = SingleInstance::Refusal;
    QTest::newRow("another copy runs") << true << true << QString() << int(R::AnotherCopy);
    QTest::newRow("leftover lock, full folder") << false << true << QStringLiteral("full") << int(R::DiskFull);
    QTest::newRow("no lock, full folder") << false << false << QStringLiteral("full") << int(R::DiskFull);
    QTest::newRow("leftover lock, read-only folder") << false << true << QStringLiteral("read-only") << int(R::FolderNotWritable);
    QTest::newRow("no lock, read-only folder") << false << false << QStringLiteral("read-only") << int(R::FolderNotWritable);
}

/// A lock that cannot be made or taken over is "another copy runs" only
/// while the copy it names runs; else the folder is at fault (a lock left
/// by a crash in a read-only or full runtime folder), and a full one is
/// told from one that cannot be written.
void TestSingleInstance::refusal_names_its_cause()
{
    QFETCH(bool, holderRuns);
    QFETCH(bool, leftover);
    QFETCH(QString, folder);
    QFETCH(int, refusal);
    if (folder == QLatin1String("read-only") && ::geteuid() == 0)
        QSKIP("a read-only folder does not bind root; the full folder rows cover the same refusal");
    QTemporaryDir dir;
    QProcess child;
    if (leftover) {
        QVERIFY(start_holder(child, dir.path()));
        if (!holderRuns) {
            child.kill();   // its lock file stays
            QVERIFY(child.waitForFinished(60000));
        }
    }
    if (folder == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    bool acquired = false;
    SingleInstance instance(SingleInstance::default_name(), dir.path());
    {
        std::optional<pontix_test::FileSizeLimit> full;
        if (folder == QLatin1String("full"))
            QVERIFY(full.emplace(0).active());
        acquired = instance.acquire();
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (holderRuns) {
        child.kill();
        child.waitForFinished(60000);
    }
    QVERIFY(!acquired);
    QCOMPARE(int(instance.refusal()), refusal);
    QCOMPARE(instance.folder(), QFileInfo(dir.path()).absoluteFilePath());
    // Once the folder can be written again, the leftover lock is taken over.
    if (!holderRuns)
        QVERIFY(instance.acquire());
}

// Runs only as the child of the tests above.
void TestSingleInstance::childHoldsLock()
{
    const QString folder = qEnvironmentVariable(child_variable);
    if (folder.isEmpty())
        QSKIP("runs only as the lock holder of another test");
    SingleInstance instance(SingleInstance::default_name(), folder);
    QVERIFY(instance.acquire());
    std::printf("%s\n", child_token);
    std::fflush(stdout);
    for (;;)
        QThread::msleep(100);
}

PONTIX_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
