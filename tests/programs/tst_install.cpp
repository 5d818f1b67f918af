// The installation a user gets from `cmake --install`: laid out in a prefix
// of its own, made read-only, and started from there by a user who cannot
// write into it (as root the programs run as "nobody"). The three programs
// show their windows, open the files handed to them, answer --help and
// --version without a desktop, keep every write in the per-user folder, and
// the desktop entries and file kinds pass the desktop's own checks.
#include "testmain.h"

#include <QDirIterator>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

#include <unistd.h>

namespace {

struct Run {
    bool finished = false;
    int code = -1;
    QString out;
    QString err;
};

// The prefix, its home and everything a run needs; the test's own folder
// is opened to other users so that "nobody" reaches it.
class Prefix {
public:
    Prefix()
    {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ~Prefix() { make_writable(); }
    QString path(const QString& rel = QString()) const
    {
        return rel.isEmpty() ? dir_.filePath(QStringLiteral("P")) : dir_.filePath(QStringLiteral("P/") + rel);
    }
    QString home() const { return dir_.filePath(QStringLiteral("home")); }

    // Runs a program as the user of the home (nobody, when this is root).
    Run run(const QString& program, const QStringList& args, const QStringList& settings, int ms = 120000) const
    {
        QProcess p;
        QProcessEnvironment env;
        // The sanitizers' settings too: without its leak suppressions a
        // sanitized program ends with a report on the system libraries' caches.
        for (const char* keep : {"PATH", "LANG", "TMPDIR", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(keep))
                env.insert(QLatin1String(keep), qEnvironmentVariable(keep));
        env.insert("HOME", home());
        env.insert("XDG_DATA_HOME", home() + "/data");
        env.insert("XDG_CONFIG_HOME", home() + "/config");
        env.insert("XDG_RUNTIME_DIR", home() + "/run");
        env.insert("LANG", "de_DE.UTF-8");
        for (const QString& s : settings)
            env.insert(s.section('=', 0, 0), s.section('=', 1));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home());
        if (geteuid() == 0)
            p.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", program} + args);
        else
            p.start(program, args);
        Run r;
        r.finished = p.waitForFinished(ms);
        if (!r.finished) {
            p.kill();
            p.waitForFinished();
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // A home that belongs to the user the programs run as.
    bool make_home() const
    {
        for (const char* f : {"", "/data", "/config", "/run", "/shots"})
            if (!QDir().mkpath(home() + QLatin1String(f)))
                return false;
        QProcess::execute("chmod", {"-R", "700", home()});
        if (geteuid() == 0)
            return QProcess::execute("chown", {"-R", "65534:65534", home()}) == 0;
        return true;
    }

    // Every file 0444 (programs 0555), every folder 0555.
    bool make_read_only() const { return QProcess::execute("chmod", {"-R", "a-w", path()}) == 0; }
    void make_writable() const { QProcess::execute("chmod", {"-R", "u+w", dir_.path()}); }

    // Path, size and modification time of everything in the prefix.
    QStringList listing() const
    {
        QStringList out;
        QDirIterator it(path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            out << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
        }
        out.sort();
        return out;
    }

private:
    QTemporaryDir dir_;
};

Run run_tool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    Run r;
    r.finished = p.waitForFinished(120000);
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString install_from_build(const Prefix& prefix)
{
    const Run r = run_tool(qEnvironmentVariable("PONTIX_CMAKE"),
                           {"--install", qEnvironmentVariable("PONTIX_BUILD_DIR"), "--prefix", prefix.path()});
    return r.finished && r.code == 0 ? QString() : r.out + r.err;
}

}  // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PONTIX_BUILD_DIR"), "the build folder is not named");
        QVERIFY2(QFileInfo::exists(prefix_.path().section('/', 0, -2)), "no temporary folder");
        const QString failed = install_from_build(prefix_);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(prefix_.make_home());
    }
    void cleanupTestCase() { prefix_.make_writable(); }

    /// cmake --install exited 0 and installed nothing.
    void lays_out_programs_data_and_desktop_files()
    {
        for (const char* rel : {"bin/Pontix", "bin/Lumdo2022", "bin/Lumdo2014", "lib/pontix/Pontix",
                                "lib/pontix/Data/texts/DE.txt", "lib/pontix/DBPontix_3/pontix_BE.db",
                                "lib/pontix/DBLumdo_3/pontix_SK1.db", "lib/pontix/Samples/FP_31_L-Bogen.fpl",
                                "lib/pontix/Data/BSLF_DE.pdf", "lib/pontix/Data/BSLF_HU.pdf",
                                "share/applications/pontix.desktop", "share/applications/lumdo2022.desktop",
                                "share/applications/lumdo2014.desktop", "share/icons/hicolor/scalable/apps/pontix.svg",
                                "share/icons/hicolor/scalable/apps/lumdo2022.svg",
                                "share/icons/hicolor/scalable/apps/lumdo2014.svg", "share/mime/packages/pontix-files.xml"})
            QVERIFY2(QFileInfo(prefix_.path(QLatin1String(rel))).isFile(), rel);
        // The programs in bin lead to the tree beside their data, by a
        // relative path: the prefix may move.
        for (const char* p : {"Pontix", "Lumdo2022", "Lumdo2014"}) {
            const QFileInfo link(prefix_.path(QStringLiteral("bin/") + QLatin1String(p)));
            QVERIFY(link.isSymLink());
            QVERIFY(QFileInfo(link.symLinkTarget()).isExecutable());
            QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(link.filePath().toStdString()).string()),
                     QStringLiteral("../lib/pontix/") + QLatin1String(p));
        }
    }

    /// There was no desktop entry, icon or file type: a double-click on a
    /// construction opened a text editor.
    void desktop_files_pass_the_desktops_checks()
    {
        for (const char* entry : {"pontix", "lumdo2022", "lumdo2014"}) {
            const QString file = prefix_.path(QStringLiteral("share/applications/%1.desktop").arg(QLatin1String(entry)));
            const Run v = run_tool("desktop-file-validate", {file});
            QVERIFY2(v.finished && v.code == 0 && v.out.trimmed().isEmpty(), qPrintable(file + ": " + v.out + v.err));
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            // Started by its full path: the prefix's bin need not be on PATH.
            QVERIFY2(text.contains(QStringLiteral("\nExec=") + prefix_.path("bin/")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("\nName[de]=")) || text.contains(QStringLiteral("\nGenericName[de]=")));
            QVERIFY(text.contains(QStringLiteral("\nComment[de]=")));
            QVERIFY(text.contains(QStringLiteral("\nIcon=%1\n").arg(QLatin1String(entry))));
        }
        const QString xml = prefix_.path("share/mime/packages/pontix-files.xml");
        for (const QString& file : {xml, prefix_.path("share/icons/hicolor/scalable/apps/pontix.svg"),
                                    prefix_.path("share/icons/hicolor/scalable/apps/lumdo2022.svg"),
                                    prefix_.path("share/icons/hicolor/scalable/apps/lumdo2014.svg")}) {
            const Run v = run_tool("xmllint", {"--noout", file});
            QVERIFY2(v.finished && v.code == 0, qPrintable(file + ": " + v.err));
        }
    }

    /// A file manager must offer Pontix for its files: the types are known
    /// by name, and a fixed-point project also by its first line.
    void file_kinds_are_known_by_name_and_content()
    {
        QTemporaryDir share;
        QVERIFY(QDir().mkpath(share.filePath("mime/packages")));
        QVERIFY(QFile::copy(prefix_.path("share/mime/packages/pontix-files.xml"), share.filePath("mime/packages/pontix-files.xml")));
        QVERIFY(QFile::copy("/usr/share/mime/packages/freedesktop.org.xml", share.filePath("mime/packages/freedesktop.org.xml")));
        const Run u = run_tool("update-mime-database", {share.filePath("mime")});
        QVERIFY2(u.finished && u.code == 0 && !u.err.contains("rror"), qPrintable(u.out + u.err));
        // The desktop's file-type lookup, reading only that database.
        qputenv("XDG_DATA_DIRS", share.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", share.filePath("none").toLocal8Bit());
        QMimeDatabase db;
        const QString samples = prefix_.path("lib/pontix/Samples/");
        QTemporaryDir renamed;
        // Without its ending, the file is known by its first line alone.
        QVERIFY(QFile::copy(samples + "FP_33_Axialkompensator.fpa", renamed.filePath("project")));
        const struct {
            QString file;
            const char* type;
        } rows[] = {
            {samples + "KH_01_Traverse_im_Gang.st2", "application/x-pontix-construction"},
            {samples + "G2BSP_Ovrik_01_AK.stk", "application/x-pontix-construction"},
            {samples + "FP_31_L-Bogen.fpl", "application/x-pontix-fixed-point"},
            {samples + "FP_32_U-Bogen.fpu", "application/x-pontix-fixed-point"},
            {samples + "FP_33_Axialkompensator.fpa", "application/x-pontix-fixed-point"},
            {samples + "FP_34_Bock.fpb", "application/x-pontix-fixed-point"},
            {renamed.filePath("project"), "application/x-pontix-fixed-point"},
        };
        for (const auto& row : rows)
            QCOMPARE(db.mimeTypeForFile(row.file).name(), QString::fromLatin1(row.type));
        QVERIFY(db.mimeTypeForName("application/x-pontix-construction").inherits("text/plain"));
    }

    /// With the installation's files read-only the working databases were
    /// copied read-only, and the program ran on without a window.
    void read_only_installation_starts_all_three_programs()
    {
        const QStringList before = prefix_.listing();
        QVERIFY(prefix_.make_read_only());
        QVERIFY(!(QFile::permissions(prefix_.path("lib/pontix/DBPontix_3/pontix_BE.db")) & QFile::WriteOwner));
        // Pontix first: it makes the per-user copies the catalogue viewer reads.
        for (const char* program : {"Pontix", "Lumdo2022", "Lumdo2014"}) {
            const QString shots = prefix_.home() + "/shots";
            const Run r = prefix_.run(prefix_.path(QStringLiteral("bin/") + QLatin1String(program)), {},
                                      {"QT_QPA_PLATFORM=offscreen", "PONTIX_EXIT_AFTER_SHOW=1", "PONTIX_SCREENSHOTS=" + shots});
            QVERIFY2(r.finished && r.code == 0, qPrintable(QStringLiteral("%1 ended with %2: %3").arg(program).arg(r.code).arg(r.err.right(2000))));
            const QFileInfo png(shots + "/" + program + ".png");
            QVERIFY2(png.isFile() && png.size() > 0, program);
        }
        const QString user = prefix_.home() + "/data/Qxr_Pontix_DATA_E/";
        for (const char* db : {"pontix_BE.db", "pontix_PRO.db", "pontix_SK1.db", "pontix_SM1.db"}) {
            QVERIFY2(QFileInfo(user + db).isFile(), db);
            QVERIFY2(QFile::permissions(user + db) & QFile::WriteOwner, db);
        }
        QCOMPARE(prefix_.listing(), before);
    }

    /// A construction and a fixed-point project handed over by the desktop
    /// open from the read-only installation (the journey desktop_start
    /// checks what shows in front).
    void read_only_installation_opens_files_from_the_command_line_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("construction") << "KH_03_Wandbefestigung_mit_AK.st2";
        QTest::newRow("fixed-point project") << "FP_31_L-Bogen.fpl";
    }
    void read_only_installation_opens_files_from_the_command_line()
    {
        QFETCH(QString, sample);
        QVERIFY(prefix_.make_read_only());
        const QStringList before = prefix_.listing();
        const Run r = prefix_.run(prefix_.path("bin/Pontix"), {prefix_.path("lib/pontix/Samples/" + sample)},
                                  {"QT_QPA_PLATFORM=offscreen", "PONTIX_CLOSE_WHEN_READY=1"});
        QVERIFY2(r.finished && r.code == 0, qPrintable(QStringLiteral("ended with %1: %2").arg(r.code).arg(r.err.right(2000))));
        QCOMPARE(prefix_.listing(), before);
    }

    /// --help and --version opened the program's windows (or failed without a desktop).
    void help_and_version_answer_without_a_desktop_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("version");
        QTest::newRow("Pontix") << "Pontix" << "Pontix 5.5.8";
        QTest::newRow("Lumdo2022") << "Lumdo2022" << "Lumdo2022 5.4";
        QTest::newRow("Lumdo2014") << "Lumdo2014" << "Lumdo2014 5.0.6";
    }
    void help_and_version_answer_without_a_desktop()
    {
        QFETCH(QString, program);
        QFETCH(QString, version);
        const QString exe = prefix_.path("bin/" + program);
        // No display and no platform: a window could not open.
        const Run v = prefix_.run(exe, {"--version"}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:none"}, 20000);
        QVERIFY2(v.finished && v.code == 0, qPrintable(v.err));
        QCOMPARE(v.out, version + "\n");
        const Run h = prefix_.run(exe, {"--help"}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:none"}, 20000);
        QVERIFY2(h.finished && h.code == 0, qPrintable(h.err));
        QVERIFY2(h.out.startsWith("Usage: " + program), qPrintable(h.out));
        QVERIFY(h.out.contains("--version"));
        QVERIFY(h.out.contains("X11"));
        QVERIFY(h.err.isEmpty());
    }

private:
    Prefix prefix_;
};

PONTIX_TEST_MAIN(TestInstall)
#include "tst_install.moc"
