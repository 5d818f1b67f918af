// Writing a file whole: a write that fails at any point leaves the old file
// and nothing else, and says why in the system's words.
#include "Classes.h"
#include "FailureReason.h"
#include "SysUtils.h"
#include "WholeFile.h"
#include "file_size_limit.h"
#include "test_files.h"
#include "testmain.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

using pontix_test::FileSizeLimit;

namespace {

// A save of `path` killed halfway, in a process of its own: it leaves its
// temporary beside the file, as a crash or a power cut does.
bool kill_a_save_halfway(const QString& path)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        WholeFileWriter w(path);
        w.write("halb");
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void writes_and_replaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.qxr"));
        QCOMPARE(write_file_whole(path, "eins"), QString());
        QCOMPARE(test_files::read_file(path), QByteArray("eins"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(write_file_whole(path, "zwei"), QString());
        QCOMPARE(test_files::read_file(path), QByteArray("zwei"));
        // The replaced file keeps its permissions; only it is in the folder.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions(QFile::ReadGroup));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.qxr")});
    }

    void a_link_is_followed_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("relative");
        for (int links : {1, 2, 3})
            for (bool relative : {false, true})
                QTest::addRow("%d link(s), %s", links, relative ? "relative" : "absolute") << links << relative;
    }
    /// Saving through a chain of two links made the middle link a regular
    /// file and left the real file old.
    void a_link_is_followed()
    {
        QFETCH(int, links);
        QFETCH(bool, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/real.stk"));
        QCOMPARE(write_file_whole(real, "alt"), QString());
        // link0 -> link1 -> ... -> real/real.stk
        QStringList chain;
        for (int i = 0; i < links; ++i)
            chain << dir.filePath(QStringLiteral("link%1.stk").arg(i));
        for (int i = 0; i < links; ++i) {
            const QString to = i + 1 < links ? chain[i + 1] : real;
            const QString written = relative ? QDir(dir.path()).relativeFilePath(to) : to;
            QVERIFY(QFile::link(written, chain[i]));
        }
        QCOMPARE(write_file_whole(chain.front(), "neu"), QString());
        for (const QString& link : chain)
            QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
        QCOMPARE(test_files::read_file(real), QByteArray("neu"));
        QCOMPARE(test_files::read_file(chain.front()), QByteArray("neu"));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("real.stk")});
        // A string list saved through the chain takes the same way.
        TStringList list;
        list.Add(QStringLiteral("Zeile"));
        list.SaveToFile(chain.front());
        for (const QString& link : chain)
            QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(test_files::read_file(real).contains("Zeile"));
    }

    void full_disk_keeps_the_old_file_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        for (int limit : {0, 1, 200, 2000, 4096})
            QTest::addRow("limit %d", limit) << limit << limit + 524;
        QTest::addRow("large file, limit 4096") << 4096 << 100000;
    }
    void full_disk_keeps_the_old_file()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wand.stk"));
        const QByteArray old(size, 'a');
        const QByteArray next(size + 1, 'b');
        QCOMPARE(write_file_whole(path, old), QString());
        QString why;
        {
            FileSizeLimit full{rlim_t(limit)};
            QVERIFY(full.active());
            why = write_file_whole(path, next);
        }
        QCOMPARE(why, failure_reason_text(FailureReason::FileTooLarge));
        QCOMPARE(test_files::read_file(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wand.stk")});
    }

    // A save killed between writing and renaming leaves its temporary file;
    // the next save or open of that file removes such leftovers, and only
    // them: another file's temporaries, look-alike names and the temporary
    // of a save still at work stay.
    void stale_temporaries_data()
    {
        QTest::addColumn<bool>("byOpen");
        QTest::addRow("next save") << false;
        QTest::addRow("next open") << true;
    }
    void stale_temporaries()
    {
        QFETCH(bool, byOpen);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.st2"));
        QCOMPARE(write_file_whole(path, "alt"), QString());
        QVERIFY(kill_a_save_halfway(path));
        QVERIFY(kill_a_save_halfway(path));
        QStringList killed = QDir(dir.path()).entryList({QStringLiteral("big.st2.*.tmp")}, QDir::Files | QDir::Hidden);
        QCOMPARE(killed.size(), 2);
        const auto leave = [&](const QString& name) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("fremd");
        };
        leave(QStringLiteral("other.st2.0a1b2c3d.tmp"));
        leave(QStringLiteral("big.st2.notmine.tmp"));
        leave(QStringLiteral("big.st2.0A1B2C3D.tmp"));
        // A save of the same file at work in the meantime.
        WholeFileWriter running(path);
        QVERIFY(running.write("laufend"));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (byOpen) {
            remove_stale_temporaries(path);
            QCOMPARE(test_files::read_file(path), QByteArray("alt"));
        } else {
            QCOMPARE(write_file_whole(path, "neu"), QString());
            QCOMPARE(test_files::read_file(path), QByteArray("neu"));
        }
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QStringList expected = before;
        for (const QString& k : killed)
            expected.removeAll(k);
        QCOMPARE(left, expected);
        // The running save ends as if nothing happened.
        QVERIFY(running.commit());
        QCOMPARE(test_files::read_file(path), QByteArray("laufend"));
        left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("big.st2"), QStringLiteral("big.st2.0A1B2C3D.tmp"),
                                    QStringLiteral("big.st2.notmine.tmp"), QStringLiteral("other.st2.0a1b2c3d.tmp")}));
    }

    // The leftovers of a file opened through a link lie beside the file the
    // link names.
    void stale_temporaries_through_a_link()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/wand.stk"));
        const QString link = dir.filePath(QStringLiteral("wand.stk"));
        QCOMPARE(write_file_whole(real, "alt"), QString());
        QVERIFY(QFile::link(real, link));
        QVERIFY(kill_a_save_halfway(link));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
        remove_stale_temporaries(link);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("wand.stk")});
    }

    void string_list_save_says_why()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pontix300.qxr"));
        TStringList list;
        list.Add(QStringLiteral("alt"));
        list.SaveToFile(path);
        const QByteArray old = test_files::read_file(path);
        list.Clear();
        for (int i = 0; i < 100; ++i)
            list.Add(QStringLiteral("/home/nutzer/Projekte/Halle %1.stk").arg(i));
        try {
            FileSizeLimit full{200};
            list.SaveToFile(path);
            QFAIL("no EInOutError");
        } catch (const EInOutError& e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
            QCOMPARE(e.reason(), failure_reason_text(FailureReason::FileTooLarge));
        }
        QCOMPARE(test_files::read_file(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pontix300.qxr")});
    }

    void failures_before_the_first_byte()
    {
        QTemporaryDir dir;
        // No such folder; a folder standing where the file should be.
        QVERIFY(!write_file_whole(dir.filePath(QStringLiteral("fehlt/a.stk")), "x").isEmpty());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("belegt.stk"))));
        QVERIFY(!write_file_whole(dir.filePath(QStringLiteral("belegt.stk")), "x").isEmpty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("belegt.stk"))).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!write_file_whole(QString(), "x").isEmpty());
    }

    // A file in a folder that could not be made names why the folder is
    // missing, not "No such file or directory".
    void a_missing_folder_names_its_cause_data()
    {
        QTest::addColumn<QString>("blocker");   // what stands in the way
        QTest::addColumn<int>("expected");
        QTest::newRow("a file where the folder should be") << QStringLiteral("file") << int(ENOTDIR);
        QTest::newRow("a folder without write access") << QStringLiteral("read-only") << int(EACCES);
        QTest::newRow("only the folder missing") << QStringLiteral("none") << int(ENOENT);
    }

    void a_missing_folder_names_its_cause()
    {
        QFETCH(QString, blocker);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        if (blocker == QLatin1String("file")) {
            QFile f(home);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(home));
        }
        if (blocker == QLatin1String("read-only")) {
            // Permissions do not bind root; the file in the way does.
            if (::geteuid() == 0)
                QSKIP("root writes into any folder");
            QVERIFY(QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QString path = home + QStringLiteral("/.local/share/Qxr/Data/pontix11.qxr");
        TStringList list;
        list.Add(QStringLiteral("Sprache=1"));
        try {
            list.SaveToFile(path);
            QFAIL("no EInOutError");
        } catch (const EInOutError& e) {
            QCOMPARE(e.reason(), failure_reason_text(failure_reason_of(expected)));
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

PONTIX_TEST_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
