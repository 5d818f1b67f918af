// The shipped sample constructions are what tools/samples builds from their
// recipes: the tool, run on the built installation, writes every one of
// them again byte for byte. A sample edited by hand, a recipe the program
// no longer follows without a message, or a change of what the program
// writes for the same clicks shows here.
#include "testmain.h"
#include "screenshot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TestRebuild : public QObject {
    Q_OBJECT
private slots:
    void every_sample_rebuilds_byte_identical();
};

void TestRebuild::every_sample_rebuilds_byte_identical()
{
    const QDir shipped(pontix_test::source_dir() + QStringLiteral("/data/install/Samples"));
    const QStringList constructions = shipped.entryList({QStringLiteral("*.st2"), QStringLiteral("*.stk")}, QDir::Files, QDir::Name);
    QVERIFY(constructions.size() >= 25);
    QTemporaryDir out;
    QVERIFY(out.isValid());

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/samples"),
               {pontix_test::install_dir(), out.path()});
    QVERIFY2(tool.waitForStarted(), qPrintable(tool.errorString()));
    QVERIFY(tool.waitForFinished(500000));
    const QString said = QString::fromUtf8(tool.readAll());
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, qPrintable(said));

    QStringList differing;
    for (const QString& name : constructions) {
        QFile a(shipped.filePath(name));
        QFile b(QDir(out.path()).filePath(name));
        if (!b.open(QIODevice::ReadOnly)) {
            differing << name + QStringLiteral(": not built");
            continue;
        }
        QVERIFY(a.open(QIODevice::ReadOnly));
        const QByteArray want = a.readAll(), got = b.readAll();
        if (want == got)
            continue;
        int at = 0;
        while (at < want.size() && at < got.size() && want[at] == got[at])
            ++at;
        const int line = int(want.left(at).count('\n')) + 1;
        differing << QStringLiteral("%1: differs from byte %2 (line %3): shipped \"%4\", built \"%5\"")
                         .arg(name)
                         .arg(at)
                         .arg(line)
                         .arg(QString::fromLatin1(want.mid(at, 40)), QString::fromLatin1(got.mid(at, 40)));
    }
    // Nothing built that is not shipped: a recipe without its file.
    for (const QString& name : QDir(out.path()).entryList(QDir::Files))
        if (!constructions.contains(name))
            differing << name + QStringLiteral(": built, not shipped");
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
}

PONTIX_TEST_MAIN(TestRebuild)
#include "tst_rebuild.moc"
