#include "SingleInstance.h"
#include "testmain.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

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
    child.waitForFinished();
}

void TestSingleInstance::lockOfKilledProcessIsTakenOver()
{
    QTemporaryDir dir;
    QProcess child;
    QVERIFY(start_holder(child, dir.path()));
    child.kill();   // no chance to remove its lock file
    QVERIFY(child.waitForFinished());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Qxr_Pontix_Qxr.lock"))));

    SingleInstance instance(SingleInstance::default_name(), dir.path());
    QVERIFY(instance.acquire());
}

// Runs only as the child of the two tests above.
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
