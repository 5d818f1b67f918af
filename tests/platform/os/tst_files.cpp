/*
 * Runs the file, folder, program start and document calls against real files in a temporary
 * folder. A test writes its inputs with write_file, makes the call, then checks both the returned
 * OsResult and what is on the disk, so a wrong report fails as well as a wrong effect. init gives
 * every test a new folder and path() places names inside it, so leftovers of one test cannot
 * affect the next. The URL opener is state outside the test object, which is why cleanup resets
 * it.
 */
#include "test_files.h"
#include "Files.h"
#include "Processes.h"
#include "FailureReason.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Creates or truncates the file. The QFile closes at the end of the scope, so the bytes can be
// read as soon as this returns. A failed QVERIFY leaves this helper only: the test is marked as
// failed but the caller runs on.
void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using test_files::read_file;

}

// Qt Test runs the private slots in the order declared here. It calls init and cleanup around
// every test and every data row, and takes a slot ending in _data as the table for the slot of the
// same name.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning the new folder destroys the previous one, which deletes it with its contents.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    // Runs after a failed test too. The opener set in openDocument refers to local variables of
    // that test and must not outlive it.
    void cleanup() { set_url_opener({}); }

    void existence();
    void copyOverwritesWhole();
    void copyFailures();
    void copyOfReadOnlyInstallationIsTheOwners();
    void moveOverwritesAndRemovesSource();
    void moveFailure();
    void deleteFile();
    void makeFolder();
    void quietFormsIgnoreFailure();
    void startProgram();
    void startProgramFailures_data();
    void startProgramFailures();
    void argumentsAreNotShellText();
    void openDocument();

private:
    // Builds the name only; the file need not exist.
    QString path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFiles::existence()
{
    write_file(path("a.qxr"), "x");
    QVERIFY(file_exists(path("a.qxr")));
    // Files and folders are told apart: an existing folder is not a file, and further down an
    // existing file is not a folder.
    QVERIFY(!file_exists(dir_->path()));
    QVERIFY(!file_exists(path("none")));
    QVERIFY(!file_exists(QString()));
    QVERIFY(directory_exists(dir_->path()));
    QVERIFY(!directory_exists(path("a.qxr")));
}

void TestFiles::copyOverwritesWhole()
{
    write_file(path("pontix_BE.db"), "new database");
    // The old content has 24 characters, the new one 12. A copy that wrote over it without
    // truncating would leave "new database longer copy".
    write_file(path("copy˜.db"), "an older and longer copy");
    const OsResult result = copy_file(path("pontix_BE.db"), path("copy˜.db"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(read_file(path("copy˜.db")), QByteArray("new database"));
    QCOMPARE(read_file(path("pontix_BE.db")), QByteArray("new database"));

    // A program stays executable; nothing else is left in the folder.
    write_file(path("Lumdo2022"), "#!/bin/true\n");
    QFile::setPermissions(path("Lumdo2022"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(copy_file(path("Lumdo2022"), path("Lumdo2022.copy")).ok);
    QVERIFY(QFileInfo(path("Lumdo2022.copy")).isExecutable());
    // The four are the two databases, the program and its copy. A temporary file left behind by
    // copying would make it five.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 4);

    // Copying a file onto itself succeeds and keeps the content. Truncating the target before
    // reading the source would empty it.
    QVERIFY(copy_file(path("pontix_BE.db"), path("pontix_BE.db")).ok);
    QCOMPARE(read_file(path("pontix_BE.db")), QByteArray("new database"));
}

void TestFiles::copyFailures()
{
    OsResult result = copy_file(path("missing.db"), path("x.db"));
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(path("missing.db")), qPrintable(result.error));
    // A missing source must not leave an empty target behind.
    QVERIFY(!QFile::exists(path("x.db")));

    write_file(path("a.db"), "a");
    result = copy_file(path("a.db"), path("no folder/x.db"));
    QVERIFY(!result.ok);
    // Here the source is fine and the target cannot be made, so the message has to name the
    // target's place.
    QVERIFY(result.error.contains(QStringLiteral("no folder")));

    // A folder in the target's place stays as it is.
    QVERIFY(QDir().mkpath(path("busy")));
    QVERIFY(!copy_file(path("a.db"), path("busy")).ok);
    QVERIFY(directory_exists(path("busy")));
}

// A read-only installation (files at 0444, 0555) gives copies the user can
// write: the working databases are opened for writing. The mode bits are
// read, not tried: a test run as root could write any file.
void TestFiles::copyOfReadOnlyInstallationIsTheOwners()
{
    // In octal the modes are 0444, 0505 and 0400. With read and write added for the owner, the
    // copies are expected at 0644, 0705 and 0600.
    const struct {
        const char* name;
        QFile::Permissions mode;
    } rows[] = {
        {"pontix_BE.db", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther},
        {"Lumdo2014", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther},
        {"pontixA05.bmp", QFile::ReadOwner},
    };
    for (const auto& row : rows) {
        const QString from = path(QLatin1String(row.name));
        write_file(from, "bytes");
        QVERIFY(QFile::setPermissions(from, row.mode));
        const QString to = path(QLatin1String(row.name) + QStringLiteral(".copy"));
        const OsResult result = copy_file(from, to);
        QVERIFY2(result.ok, qPrintable(result.error));
        // The User flags describe what the current user may do and so depend on who runs the test.
        // They are masked out, leaving the owner, group and other bits to compare.
        QCOMPARE(QFile::permissions(to) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 row.mode | QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(read_file(to), QByteArray("bytes"));
        // The source keeps its mode; only the copy becomes writable.
        QCOMPARE(QFile::permissions(from) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), row.mode);
    }

    // A copy an earlier start left read-only is mended in place.
    const QString old = path("pontix_PRO.db");
    write_file(old, "book");
    QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(make_owner_writable(old).ok);
    // 0440 becomes 0640: the owner gains writing and the group's right to read stays.
    QCOMPARE(QFile::permissions(old) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(read_file(old), QByteArray("book"));
    QVERIFY(!make_owner_writable(path("missing.db")).ok);
}

void TestFiles::moveOverwritesAndRemovesSource()
{
    write_file(path("BSLF_DE.pdf"), "guide");
    write_file(path("old.pdf"), "old");
    const OsResult result = move_file(path("BSLF_DE.pdf"), path("old.pdf"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!QFile::exists(path("BSLF_DE.pdf")));
    QCOMPARE(read_file(path("old.pdf")), QByteArray("guide"));
}

void TestFiles::moveFailure()
{
    // A failed move keeps the source: nothing is lost.
    write_file(path("guide.pdf"), "guide");
    // The target's folder does not exist, and a move does not create it.
    const OsResult result = move_file(path("guide.pdf"), path("missing folder/guide.pdf"));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(read_file(path("guide.pdf")), QByteArray("guide"));
    QVERIFY(!move_file(path("none.pdf"), path("x.pdf")).ok);
}

void TestFiles::deleteFile()
{
    write_file(path("S1_13_01.png"), "p");
    QVERIFY(delete_file(path("S1_13_01.png")).ok);
    QVERIFY(!QFile::exists(path("S1_13_01.png")));
    // Deleting a name that is already gone is reported as a failure that names the file, not
    // passed over as done.
    const OsResult again = delete_file(path("S1_13_01.png"));
    QVERIFY(!again.ok);
    QVERIFY(again.error.contains(QStringLiteral("S1_13_01.png")));
    // Folders are not files.
    QVERIFY(!delete_file(dir_->path()).ok);
    // The folder is empty by now, so a delete that also took empty folders would have removed it.
    QVERIFY(directory_exists(dir_->path()));
}

void TestFiles::makeFolder()
{
    // None of the three levels exists yet; one call has to make them all.
    const QString nested = path("Qxr_Pontix_DATA_E/update/Dokumentation");
    QVERIFY(make_folder(nested).ok);
    QVERIFY(directory_exists(nested));
    QVERIFY(make_folder(nested).ok);   // already there

    write_file(path("file"), "x");
    // A plain file stands where the parent folder would have to be, so nothing can be made below
    // it.
    const OsResult result = make_folder(path("file/sub"));
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(path("file/sub")));
    QVERIFY(!make_folder(QString()).ok);
}

void TestFiles::quietFormsIgnoreFailure()
{
    // There is no result to check here. The missing source must neither stop the test nor leave a
    // target, while the folder call still does its work.
    copy_file_quiet(path("none"), path("x"));
    move_file_quiet(path("none"), path("x"));
    delete_file_quiet(path("none"));
    make_folder_quiet(path("q/r"));
    QVERIFY(!QFile::exists(path("x")));
    QVERIFY(directory_exists(path("q/r")));
}

void TestFiles::startProgram()
{
    qint64 pid = 0;
    const OsResult result = start_program(QStringLiteral("/bin/true"), {}, {}, &pid);
    QVERIFY2(result.ok, qPrintable(result.error));
    // pid started at 0, so a positive value shows that the call filled it in.
    QVERIFY(pid > 0);
    // Found on the search path as well.
    QVERIFY(start_program(QStringLiteral("true")).ok);
}

void TestFiles::startProgramFailures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("reason");   // FailureReason; -1: none to tell
    QTest::newRow("missing path") << "/no/such/Lumdo2014" << int(FailureReason::NotFound);
    QTest::newRow("missing on search path") << "no-such-program-pontix" << int(FailureReason::NotFound);
    QTest::newRow("empty") << "" << -1;
    // PLAIN is a placeholder. This table is built before init makes the folder for the row, so the
    // real path can only be put in by the test itself.
    QTest::newRow("not executable") << "PLAIN" << int(FailureReason::NoPermission);
}

void TestFiles::startProgramFailures()
{
    QFETCH(QString, program);
    QFETCH(int, reason);
    if (program == QLatin1String("PLAIN")) {
        program = path("plain.qxr");
        // The file is created without execute permission: it is found but cannot be started,
        // unlike the missing ones.
        write_file(program, "not a program");
    }
    const OsResult result = start_program(program);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // Every string contains the empty string, so for an empty name this check would prove nothing.
    if (!program.isEmpty())
        QVERIFY2(result.error.contains(program), qPrintable(result.error));
    // The cause for the caller to word in the user's language, not the
    // toolkit's English.
    if (reason >= 0) {
        QCOMPARE(result.cause, OsFailure::NotStarted);
        QCOMPARE(int(failure_reason_of(result.errorNumber)), reason);
        QCOMPARE(result.subject, QDir::toNativeSeparators(program));
    }
}

void TestFiles::argumentsAreNotShellText()
{
    // One argument with a blank and a semicolon names one file; no shell
    // splits it or runs a second command.
    const OsResult result = start_program(QStringLiteral("touch"), {QStringLiteral("a b;touch c")}, dir_->path());
    // ok tells only that touch was started. It runs on its own, hence the wait for its file below.
    QVERIFY2(result.ok, qPrintable(result.error));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("a b;touch c")), 60000);
    // A shell would have read "touch a b;touch c" and made the files a, b and c.
    QVERIFY(!QFile::exists(path("c")));
    QVERIFY(!QFile::exists(path("a")));
}

void TestFiles::openDocument()
{
    QList<QUrl> opened;
    bool answer = true;
    // Records the URL instead of starting a viewer. answer is captured by reference, so changing
    // it later decides what the opener reports.
    set_url_opener([&](const QUrl& url) {
        opened << url;
        return answer;
    });
    write_file(path("Bericht 1.pdf"), "%PDF");
    QVERIFY(open_document(path("Bericht 1.pdf")).ok);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path("Bericht 1.pdf"))});

    OsResult result = open_document(path("missing.pdf"));
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(QStringLiteral("missing.pdf")));
    // Still one: the missing document was refused without asking the opener.
    QCOMPARE(opened.size(), 1);

    answer = false;
    // The file exists, so the failure comes from the opener's false, which must reach the caller.
    QVERIFY(!open_document(path("Bericht 1.pdf")).ok);
    QVERIFY(!open_url(QUrl(QStringLiteral("https://example.invalid/"))).ok);
    answer = true;
    QVERIFY(open_url(QUrl(QStringLiteral("https://example.invalid/handbuch"))).ok);
    QCOMPARE(opened.last(), QUrl(QStringLiteral("https://example.invalid/handbuch")));
    // answer is true again, so this refusal is due to the empty URL and not to the opener.
    QVERIFY(!open_url(QUrl()).ok);
}

PONTIX_TEST_MAIN(TestFiles)
#include "tst_files.moc"
