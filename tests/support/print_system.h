#pragma once
// A print system of the test's own: a print server started in a folder of
// the test, answering on a socket there and nowhere else, with PDF printers
// whose printed jobs land as PDF files in a folder of the test. The
// machine's own print system and printers are neither seen nor touched;
// the one thing written outside the folder is the PDF printer's settings
// file, which its back end reads only from the system's print settings
// folder: one file named after this print system, removed at the end.
//
// The PDF back end works only under a server run by root; where that or the
// packages are missing, unavailable() says why.
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace pontix_test {

class PrintSystem {
public:
    static constexpr const char* kServer = "/usr/sbin/cupsd";
    static constexpr const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
    static constexpr const char* kPdfModel = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    static constexpr const char* kBackendSettings = "/etc/cups";

    // Why no print system of the test's own can run here; empty when it can.
    static QString unavailable()
    {
        for (const char* f : {kServer, kPdfBackend, kPdfModel})
            if (!QFileInfo::exists(QLatin1String(f)))
                return QStringLiteral("%1 is not installed").arg(QLatin1String(f));
        if (QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty())
            return QStringLiteral("lpadmin is not installed");
        if (geteuid() != 0)
            return QStringLiteral("the PDF printer's back end runs only under a print server started by root");
        return {};
    }

    PrintSystem() = default;
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;
    ~PrintSystem() { stop(); }

    // Starts the server; false with the reason in error() when it does not answer.
    bool start()
    {
        if (const QString why = unavailable(); !why.isEmpty())
            return fail(why);
        // The filters run as another user and read the jobs from the spool:
        // the folder is open to read. The server's socket path must stay
        // short, whatever the temporary folder's name.
        remove_stale_settings();
        QString base = QDir::tempPath();
        if (base.size() > 60)
            base = QStringLiteral("/tmp");
        QByteArray pattern = QFile::encodeName(base + QStringLiteral("/pontix-print-XXXXXX"));
        if (!mkdtemp(pattern.data()))
            return fail(QStringLiteral("no folder for the print system"));
        root_ = QFile::decodeName(pattern);
        QFile::setPermissions(root_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                         | QFileDevice::ExeOther);
        for (const char* d : {"etc", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
            QDir().mkpath(path(QLatin1String(d)));
        write(path(QStringLiteral("etc/cupsd.conf")),
              QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nBrowseLocalProtocols none\nDefaultAuthType None\n"
                             "WebInterface No\nPreserveJobFiles Yes\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket()));
        write(path(QStringLiteral("etc/cups-files.conf")),
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/spool/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\nServerBin /usr/lib/cups\n"
                             "DataDir /usr/share/cups\nSystemGroup root\n")
                  .arg(root_));
        server_.setProgram(QLatin1String(kServer));
        server_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("etc/cupsd.conf")),
                              QStringLiteral("-s"), path(QStringLiteral("etc/cups-files.conf"))});
        server_.setProcessChannelMode(QProcess::MergedChannels);
        // The server ends with the test, even one that crashed or was killed.
        server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server_.start();
        if (!server_.waitForStarted(60000))
            return fail(QStringLiteral("the print server did not start: %1").arg(server_.errorString()));
        QDeadlineTimer until(60000);
        while (!answers()) {
            if (server_.state() != QProcess::Running || until.hasExpired())
                return fail(QStringLiteral("the print server does not answer: %1 %2")
                                .arg(QString::fromLocal8Bit(server_.readAll()), log()));
            QTest::qWait(100);
        }
        return true;
    }

    // Starts the server, points this process at it and sets up one PDF
    // printer of that name as the default: the world of a test that prints.
    bool start_with_pdf_printer(const QString& name)
    {
        if (!start())
            return false;
        use();
        return addPdfPrinter(name, true);
    }

    // The address that makes a program use this print system (CUPS_SERVER).
    QString socket() const { return root_ + QStringLiteral("/cups.sock"); }
    // Points this process, and the programs it starts, at this print system.
    void use() const
    {
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        qputenv("PONTIX_TEST_PRINT_SYSTEM", QFile::encodeName(socket()));
    }

    // A PDF printer whose jobs land in outputFolder(); the system's
    // default printer when asked.
    bool addPdfPrinter(const QString& name, bool asDefault)
    {
        const QString instance = QFileInfo(root_).fileName();
        settings_ = QStringLiteral("%1/cups-pdf-%2.conf").arg(QLatin1String(kBackendSettings), instance);
        if (!write(settings_, QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nLog %3\n")
                                  .arg(outputFolder(), path(QStringLiteral("pdf-spool")), path(QStringLiteral("log")))))
            return fail(QStringLiteral("cannot write %1").arg(settings_));
        if (!admin({QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("cups-pdf:/") + instance, QStringLiteral("-P"), QLatin1String(kPdfModel)}))
            return false;
        return !asDefault || admin({QStringLiteral("-d"), name});
    }

    bool removePrinter(const QString& name) { return admin({QStringLiteral("-x"), name}); }

    bool running() const { return server_.state() == QProcess::Running; }
    QString outputFolder() const { return path(QStringLiteral("out")); }
    // The documents as the programs handed them to the print system, kept
    // after printing (one file per job, "d<job>-001").
    QString spoolFolder() const { return path(QStringLiteral("spool")); }
    static QStringList jobs_in(const QString& spool)
    {
        QStringList files = QDir(spool).entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
        for (QString& f : files)
            f = spool + QLatin1Char('/') + f;
        return files;
    }

    // The PDF files the printers wrote, oldest first, once every job has
    // ended and at least `count` are there; what there is when `ms` run out.
    QStringList printed(int count, int ms = 120000) const { return printed_in(outputFolder(), socket(), count, ms); }

    // The same for a program started with this print system (it knows the
    // folder and the server's address from its parent).
    static QStringList printed_in(const QString& folder, const QString& server, int count, int ms = 120000)
    {
        QDeadlineTimer until(ms);
        QStringList files;
        for (;;) {
            files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
            if ((files.size() >= count && pending_jobs(server) == 0) || until.hasExpired())
                break;
            QTest::qWait(200);
        }
        for (QString& f : files)
            f = folder + QLatin1Char('/') + f;
        return files;
    }

    // Jobs not yet ended (held, waiting, printing).
    static int pending_jobs(const QString& server)
    {
        const QString out = run_on(server, QStringLiteral("lpstat"), {QStringLiteral("-o")});
        return int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

    QString error() const { return error_; }
    QString log() const
    {
        QFile f(path(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(4000)) : QString();
    }

    // Stops the server and takes the printer's settings file away.
    void stop()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(60000)) {
                server_.kill();
                server_.waitForFinished(5000);
            }
        }
        if (!settings_.isEmpty())
            QFile::remove(settings_);
        settings_.clear();
        if (!root_.isEmpty() && qEnvironmentVariableIsEmpty("PONTIX_KEEP_PRINT_SYSTEM"))
            QDir(root_).removeRecursively();
        root_.clear();
    }

private:
    QString path(const QString& rel) const { return root_ + QLatin1Char('/') + rel; }

    bool fail(const QString& why)
    {
        error_ = why;
        return false;
    }

    // The PDF printer settings of print systems whose test ended without
    // stopping them (their folder is gone).
    static void remove_stale_settings()
    {
        const QDir settings{QString::fromLatin1(kBackendSettings)};
        for (const QString& f : settings.entryList({QStringLiteral("cups-pdf-pontix-print-*.conf")}, QDir::Files)) {
            const QString folder = f.mid(9, f.size() - 9 - 5);
            if (!QFileInfo::exists(QDir::tempPath() + QLatin1Char('/') + folder)
                && !QFileInfo::exists(QStringLiteral("/tmp/") + folder))
                QFile::remove(settings.filePath(f));
        }
    }

    static bool write(const QString& file, const QString& text)
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(text.toLocal8Bit());
        f.close();
        return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }

    QString run(const QString& tool, const QStringList& args, int* exitCode = nullptr) const
    {
        return run_on(socket(), tool, args, exitCode);
    }
    // A tool of the print system, asking that server only.
    static QString run_on(const QString& server, const QString& tool, const QStringList& args, int* exitCode = nullptr)
    {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), server);
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        p.waitForFinished(60000);
        if (exitCode)
            *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLocal8Bit(p.readAll());
    }

    bool admin(const QStringList& args)
    {
        int code = 0;
        const QString out = run(QStringLiteral("lpadmin"), args, &code);
        return code == 0 || fail(QStringLiteral("lpadmin %1: %2").arg(args.join(QLatin1Char(' ')), out));
    }

    bool answers() const
    {
        if (!QFileInfo::exists(socket()))
            return false;
        int code = 0;
        run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &code);
        return code == 0;
    }

    QString root_;
    QString settings_;
    QString error_;
    QProcess server_;
};

}  // namespace pontix_test
