// Why a file could not be used, in the program's words: every system error a
// user meets becomes one reason, worded by the program's texts, never by the
// C library in the desktop's language.
#include "Classes.h"
#include "FailureReason.h"
#include "SysUtils.h"
#include "WholeFile.h"
#include "file_size_limit.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <cerrno>
#include <clocale>

#include <unistd.h>

class TestFailureReason : public QObject {
    Q_OBJECT

private slots:
    // Both settings outlive a test. They are cleared here and not at the end of each test, because
    // a failed check returns early and would skip that.
    void cleanup()
    {
        set_failure_reason_texts({});
        set_not_read_message({});
    }

    // Several errors may share one reason: a full disk and an exhausted quota read the same to the
    // user, as do EACCES and EPERM.
    void system_errors_become_reasons_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");   // without the program's texts
        QTest::newRow("no space") << int(ENOSPC) << "The disk is full";
        QTest::newRow("quota") << int(EDQUOT) << "The disk is full";
        QTest::newRow("file-size limit") << int(EFBIG) << "The file is too large";
        QTest::newRow("read-only disk") << int(EROFS) << "The storage location is read-only";
        QTest::newRow("no permission") << int(EACCES) << "No permission for this file or folder";
        QTest::newRow("not permitted") << int(EPERM) << "No permission for this file or folder";
        QTest::newRow("missing") << int(ENOENT) << "The file or folder does not exist";
        QTest::newRow("a folder") << int(EISDIR) << "This is a folder, not a file";
        QTest::newRow("a file in the path") << int(ENOTDIR) << "Part of the path is not a folder";
        QTest::newRow("long name") << int(ENAMETOOLONG) << "The name is too long";
        QTest::newRow("busy") << int(EBUSY) << "The file is in use";
        QTest::newRow("device") << int(EIO) << "The disk could not be read or written";
        QTest::newRow("too many open") << int(EMFILE) << "Too many files are open";
        QTest::newRow("memory") << int(ENOMEM) << "Not enough memory";
        // An error without a reason of its own keeps its number in the text. The number is taken
        // from the macro, since its value can differ between systems.
        QTest::newRow("anything else") << int(EPROTO) << QStringLiteral("Operating system error %1").arg(EPROTO);
    }
    void system_errors_become_reasons()
    {
        QFETCH(int, number);
        QFETCH(QString, words);
        QCOMPARE(system_failure_text(number), words);
    }

    /// The program's words win over the C library's, whatever language the
    /// desktop speaks (the process's messages locale set to German here,
    /// where the C library says "Die Datei ist zu groß").
    void the_programs_words_are_used()
    {
        // Passing nullptr only asks for the current locale. The answer is copied into a QByteArray
        // because the next setlocale call may overwrite the returned string.
        const QByteArray before = std::setlocale(LC_MESSAGES, nullptr);
        const bool german = std::setlocale(LC_MESSAGES, "de_DE.UTF-8") != nullptr;
        // Only one reason gets words. The empty string for the others stands for "no words", which
        // the ENOSPC check below relies on.
        set_failure_reason_texts([](FailureReason r) {
            return r == FailureReason::FileTooLarge ? QStringLiteral("Filen er for stor") : QString();
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.qxr"));
        TStringList list;
        // The lines add up to nearly 1000 bytes, well past the 64 given to FileSizeLimit, so the
        // save must fail.
        for (int i = 0; i < 100; ++i)
            list.Add(QStringLiteral("Zeile %1").arg(i));
        QString reason;
        {
            // Lives only in this block, so the limit is gone before anything else is written.
            pontix_test::FileSizeLimit full(64);
            QVERIFY(full.active());
            try {
                list.SaveToFile(path);
            } catch (const EInOutError& e) {
                // Takes the bare reason without the file name. If nothing is thrown, the string
                // stays empty and the comparison below fails.
                reason = e.reason();
            }
        }
        // A reason the program has no words for keeps the English ones.
        const QString unworded = system_failure_text(ENOSPC);
        // The locale goes back first, because the checks that follow may return. For the same
        // reason a missing German locale is reported only afterwards.
        std::setlocale(LC_MESSAGES, before.constData());
        QVERIFY2(german, "the locale de_DE.UTF-8 is missing: the C library's German words cannot be shown up");
        QCOMPARE(reason, QStringLiteral("Filen er for stor"));
        QCOMPARE(unworded, QStringLiteral("The disk is full"));
    }

    /// A file that cannot be opened is asked why on its path: missing, a
    /// folder, a missing folder on the way, a file where a folder should be.
    void open_failures_name_their_cause_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<int>("reason");
        // The reason is stored as an int and turned back into a FailureReason for the comparison.
        QTest::newRow("missing file") << "missing" << false << int(FailureReason::NotFound);
        QTest::newRow("missing folder") << "missing folder" << false << int(FailureReason::NotFound);
        QTest::newRow("folder, read") << "folder" << false << int(FailureReason::IsFolder);
        QTest::newRow("folder, write") << "folder" << true << int(FailureReason::IsFolder);
        QTest::newRow("file as folder") << "file as folder" << false << int(FailureReason::NotFolder);
        QTest::newRow("unreadable") << "unreadable" << false << int(FailureReason::NoPermission);
        QTest::newRow("read-only folder") << "read-only folder" << true << int(FailureReason::NoPermission);
    }
    // Builds the situation named by the row around the path a.stk, lets the open fail, and then
    // asks for the cause. With no special set-up the file is simply missing.
    void open_failures_name_their_cause()
    {
        QFETCH(QString, what);
        QFETCH(bool, writing);
        QFETCH(int, reason);
        // Root may read and write regardless of permission bits, so in these two rows the open
        // would succeed.
        if ((what == QLatin1String("unreadable") || what == QLatin1String("read-only folder")) && ::geteuid() == 0)
            QSKIP("permissions do not bind root");
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("a.stk"));
        if (what == QLatin1String("missing folder"))
            path = dir.filePath(QStringLiteral("fehlt/a.stk"));
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        // Both rows need a real file at a.stk. One takes away the right to read it; the other asks
        // for a.stk/b.stk, which uses the file as if it were a folder.
        if (what == QLatin1String("file as folder") || what == QLatin1String("unreadable")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            if (what == QLatin1String("unreadable"))
                QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            else
                path += QStringLiteral("/b.stk");
        }
        if (what == QLatin1String("read-only folder"))
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile file(path);
        QVERIFY(!file.open(writing ? QIODevice::WriteOnly : QIODevice::ReadOnly));
        // The direction matters: in the read-only folder a.stk does not exist either, but for
        // writing the cause is the missing permission and not the missing file.
        const QString words = file_failure_text(file, 0, writing);
        // Restored before the comparison so that the temporary folder can be removed even when the
        // check fails.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Both sides use the current wording, so this test pins the reason alone; the English
        // words are pinned by system_errors_become_reasons.
        QCOMPARE(words, failure_reason_text(FailureReason(reason)));
    }

    /// A list that cannot be read says so in the program's words: the file
    /// and the reason, not "Cannot open file".
    void unreadable_list_said_in_the_programs_words()
    {
        set_failure_reason_texts([](FailureReason r) {
            return r == FailureReason::NotFound ? QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden") : QString();
        });
        // The two-argument arg() fills both places in one pass, so a percent sign in the path
        // cannot be taken for a placeholder. The full stop belongs to this sentence, which is why
        // the reason has none.
        set_not_read_message([](const QString& path, const QString& reason) {
            return QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2.").arg(path, reason);
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fehlt.qxr"));
        TStringList list;
        QString said;
        try {
            list.LoadFromFile(path);
        } catch (const EInOutError& e) {
            said = e.message();
        }
        // The path is expected in the system's own notation, which on Unix is the same as Qt's.
        QCOMPARE(said, QStringLiteral("Die Datei %1 kann nicht gelesen werden: Die Datei oder der Ordner ist nicht vorhanden.")
                           .arg(QDir::toNativeSeparators(path)));
    }
};

PONTIX_TEST_MAIN(TestFailureReason)
#include "tst_failure_reason.moc"
