/*
 * Checks downloads, text fetches, reachability and checksum comparison against a small HTTP server
 * running inside the test itself. The server works in the same thread as the tests and answers
 * only while events are processed, which happens inside the waiting calls. It can hold back part
 * of an answer and call on_held, which lets a test act in the middle of a transfer without
 * depending on timing. The server and the large test file serve the whole run, while the target
 * folder is new for each test.
 */
#include "test_files.h"
#include "Checksum.h"
#include "Download.h"
#include "Files.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// The time-out given to a request the local server answers: far beyond
// what a busy machine needs (an answer ends the waiting at once).
constexpr int kAnswerMs = 60000;

// A tiny HTTP server on 127.0.0.1 that answers from a table of paths.
// "/silent" never answers; "/slow/<path>" sends the first part of <path> at
// once and holds back the rest until the test releases it; anything
// unknown is 404.
class LocalServer : public QObject {
public:
    // Bodies by full path, including the leading slash. The table is looked up when a request
    // arrives.
    QMap<QString, QByteArray> files;
    QStringList requests;   // "GET /path"

    bool listen()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
        // Port 0 lets the system pick a free port. Addresses from url() are therefore valid only
        // after this call.
        return server_.listen(QHostAddress(QHostAddress::LocalHost), 0);
    }

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = pending_[socket];
        // A request may arrive in pieces, so the bytes are collected per socket until the blank
        // line that ends an HTTP header.
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The first line reads like "GET /path HTTP/1.1". value() gives an empty array for a part
        // that is not there, where an index would be out of range.
        const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
        request.clear();
        const QByteArray method = first.value(0);
        const QString path = QString::fromLatin1(first.value(1));
        requests << QString::fromLatin1(method) + QLatin1Char(' ') + path;
        // The socket stays open, so the client sees silence and not a closed connection. The
        // request has been recorded by then.
        if (path == QLatin1String("/silent"))
            return;
        const bool slow = path.startsWith(QLatin1String("/slow/"));
        // Cutting five characters removes "/slow" and keeps the next slash: "/slow/install/x"
        // becomes "/install/x".
        const QString file = slow ? path.mid(5) : path;
        const bool found = files.contains(file);
        QByteArray body = found ? files.value(file) : QByteArray("not here");
        QByteArray rest;
        if (slow) {
            // Of the large file's 3145745 bytes, 65536 go out at once and 3080209 are held back. A
            // body of 64 KiB or less leaves no rest and is answered like any other.
            rest = body.mid(64 * 1024);
            body.truncate(64 * 1024);
        }
        QByteArray answer = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
        answer += "Content-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\n\r\n";
        // The length announced has to cover the held part too; otherwise the client would take the
        // first part for the complete file.
        answer.replace("Content-Length: " + QByteArray::number(body.size()),
                       "Content-Length: " + QByteArray::number(body.size() + rest.size()));
        // An answer to HEAD has the same header, length included, but no body.
        if (method != "HEAD")
            answer += body;
        socket->write(answer);
        if (rest.isEmpty()) {
            // The socket closes only after the bytes already written have gone out.
            socket->disconnectFromHost();
            return;
        }
        held_.append({socket, rest});
        socket->flush();
        // Called from the event loop once serve() has returned, because the callback may cancel
        // the download or release the rest of this very answer.
        if (on_held)
            QTimer::singleShot(0, this, [this] { on_held(); });
    }

public:
    // Called once the first part of a "/slow/" answer is sent.
    std::function<void()> on_held;

    // Sends the rest of every answer held back so far.
    void release_held()
    {
        // A client that cancelled may have closed its socket or caused it to be deleted, so both
        // are checked before writing.
        for (const auto& [socket, rest] : std::as_const(held_))
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(rest);
                socket->disconnectFromHost();
            }
        // Forgetting the entries keeps a later call from sending the same rest twice.
        held_.clear();
    }

private:
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
    // QPointer turns null when its socket is deleted, which a plain pointer would not show.
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
};

QByteArray payload(int size)
{
    // Left uninitialised because the loop sets each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

using test_files::read_file;

// Computed with Qt directly, as a value independent of the checksum functions under test.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}

class TestDownload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test talks to 127.0.0.1 only, never through a proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Must come before any test asks for an address, since the port is not known earlier.
        QVERIFY(server_.listen());
        server_.files.insert(QStringLiteral("/install/Pontix_Installation_005-003-004.bin"), big_);
        // The text starts with a UTF-8 byte order mark. The literal is split after it because the
        // digits that follow would otherwise be read as part of the last hex escape.
        server_.files.insert(QStringLiteral("/install/versionsnummer5.txt"), QByteArray("\xEF\xBB\xBF" "005-003-004\r\n"));
    }
    void init()
    {
        // Runs before each test and each data row; replacing the pointer deletes the previous
        // folder with its files.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void downloadWithProgress();
    void downloadNotFoundKeepsTarget();
    void downloadTimesOut();
    void downloadCancelled();
    void downloadIntoMissingFolder();
    void fetchText();
    void reachableOnAnyAnswer();
    void checksum_data();
    void checksum();

private:
    QString target() const { return dir_->filePath(QStringLiteral("Pontix_Install_005-003-004.bin")); }

    LocalServer server_;
    // The extra 17 bytes make the size no multiple of a usual block, so the last block is a
    // partial one.
    const QByteArray big_ = payload(3 * 1024 * 1024 + 17);
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestDownload::downloadWithProgress()
{
    Download download(server_.url(QStringLiteral("/install/Pontix_Installation_005-003-004.bin")), target());
    QList<QPair<qint64, qint64>> steps;
    int finished_calls = 0;
    download.set_progress([&](qint64 received, qint64 total) { steps.append({received, total}); });
    download.set_finished([&](const HttpResult&) { ++finished_calls; });
    // wait() also starts the download, as nothing has started it before.
    const HttpResult result = download.wait();
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.status, 200);
    QCOMPARE(finished_calls, 1);
    QVERIFY(download.done());
    QVERIFY(!download.running());
    QCOMPARE(read_file(target()), big_);
    QVERIFY(!steps.isEmpty());
    QCOMPARE(steps.last(), (QPair<qint64, qint64>(big_.size(), big_.size())));
    for (int i = 1; i < steps.size(); ++i)
        QVERIFY(steps[i].first >= steps[i - 1].first);
    // Only the finished file is left, with no partial file beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QFileInfo(target()).fileName()});
}

void TestDownload::downloadNotFoundKeepsTarget()
{
    QFile old(target());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier download");
    old.close();
    Download download(server_.url(QStringLiteral("/install/missing.bin")), target());
    const HttpResult result = download.wait();
    QVERIFY(!result.ok);
    QCOMPARE(result.status, 404);
    QVERIFY2(result.error.contains(QStringLiteral("404")), qPrintable(result.error));
    // The error page's body must not replace the file that was there.
    QCOMPARE(read_file(target()), QByteArray("earlier download"));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 1);
}

void TestDownload::downloadTimesOut()
{
    // The time-out counts silence, not the whole transfer.
    // The rest of the answer comes once the first part is sent.
    Download slow(server_.url(QStringLiteral("/slow/install/Pontix_Installation_005-003-004.bin")), target());
    slow.set_timeout(2000);
    // The rest follows as soon as the first part is out, so the silence stays far below the two
    // seconds allowed.
    server_.on_held = [this] { server_.release_held(); };
    QVERIFY(slow.wait().ok);
    server_.on_held = nullptr;
    // The checks below expect an empty folder.
    QVERIFY(delete_file(target()).ok);

    Download download(server_.url(QStringLiteral("/silent")), target());
    download.set_timeout(300);
    QElapsedTimer clock;
    clock.start();
    const HttpResult result = download.wait();
    QVERIFY(!result.ok);
    QVERIFY(result.timed_out);
    // Status 0 means that no HTTP answer arrived at all.
    QCOMPARE(result.status, 0);
    QVERIFY(!result.error.isEmpty());
    // Far more than the 300 ms set, to allow for a busy machine, yet short enough to show that the
    // time-out took effect.
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!QFile::exists(target()));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 0);
}

void TestDownload::downloadCancelled()
{
    // The server holds back most of the file; the cancel comes once the
    // first part is sent, while the transfer runs.
    Download download(server_.url(QStringLiteral("/slow/install/Pontix_Installation_005-003-004.bin")), target());
    int finished_calls = 0;
    download.set_finished([&](const HttpResult&) { ++finished_calls; });
    // The callback refers to a local object, so it has to be cleared before this function ends.
    server_.on_held = [&download] { download.cancel(); };
    // Started explicitly so that running() can be checked; wait() then joins the transfer already
    // under way.
    download.start();
    QVERIFY(download.running());
    const HttpResult result = download.wait();
    server_.on_held = nullptr;
    // Empties the server's list, so the rest of this answer does not linger into a later test.
    server_.release_held();
    QVERIFY(!result.ok);
    QVERIFY(result.cancelled);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(finished_calls, 1);
    QVERIFY(!QFile::exists(target()));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 0);
}

void TestDownload::downloadIntoMissingFolder()
{
    Download download(server_.url(QStringLiteral("/install/versionsnummer5.txt")), dir_->filePath(QStringLiteral("no/x.txt")));
    const HttpResult result = download.wait();
    QVERIFY(!result.ok);
    // The message has to name the file that could not be written.
    QVERIFY(result.error.contains(QStringLiteral("no/x.txt")));
}

void TestDownload::fetchText()
{
    const TextResult text = fetch_text(server_.url(QStringLiteral("/install/versionsnummer5.txt")), kAnswerMs);
    QVERIFY2(text.ok, qPrintable(text.error));
    // The byte order mark is removed, but the line end stays, so callers have to trim it
    // themselves.
    QCOMPARE(text.text, QStringLiteral("005-003-004\r\n"));

    const TextResult missing = fetch_text(server_.url(QStringLiteral("/install/versionsnummer9.txt")), kAnswerMs);
    QVERIFY(!missing.ok);
    QCOMPARE(missing.status, 404);
    // The server sends "not here" with its 404, and that text must not be passed off as the
    // requested one.
    QVERIFY(missing.text.isEmpty());

    TextResult later;
    bool called = false;
    fetch_text_async(server_.url(QStringLiteral("/install/versionsnummer5.txt")), kAnswerMs, [&](const TextResult& r) {
        later = r;
        called = true;
    });
    // The callback writes to local variables, and it runs only while events are processed here.
    QTRY_VERIFY_WITH_TIMEOUT(called, kAnswerMs);
    QCOMPARE(later.text, QStringLiteral("005-003-004\r\n"));
}

void TestDownload::reachableOnAnyAnswer()
{
    QVERIFY(reachable(server_.url(QStringLiteral("/")), kAnswerMs));   // a 404 is an answer
    // Only the header is asked for, so checking a large file does not transfer it.
    QVERIFY(server_.requests.contains(QStringLiteral("HEAD /")));
    QVERIFY(!reachable(server_.url(QStringLiteral("/silent")), 300));

    // A port nobody listens on.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = closed.serverPort();
    // Listening and closing again yields a port number that was free a moment ago, so a connection
    // to it is refused.
    closed.close();
    QVERIFY(!reachable(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), kAnswerMs));

    bool answer = false, called = false;
    check_reachable(server_.url(QStringLiteral("/install/versionsnummer5.txt")), kAnswerMs, [&](bool ok) {
        answer = ok;
        called = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(called, kAnswerMs);
    QVERIFY(answer);
}

void TestDownload::checksum_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("matches");
    const QString right = sha256(big_);
    const QString wrong = sha256("something else");
    // The name target() uses. A line naming another file does not count, even when its checksum is
    // right.
    const QString name = QStringLiteral("Pontix_Install_005-003-004.bin");
    QTest::newRow("bare hex") << right << true;
    QTest::newRow("bare hex upper case") << right.toUpper() + "\r\n" << true;
    QTest::newRow("line with name") << right + "  " + name + "\n" << true;
    QTest::newRow("binary marker") << right + " *" + name << true;
    QTest::newRow("several lines") << wrong + "  other.bin\n" + right + "  " + name + "\n" << true;
    QTest::newRow("mismatch") << wrong << false;
    QTest::newRow("mismatch with name") << wrong + "  " + name << false;
    QTest::newRow("only another file") << right + "  other.bin" << false;
    QTest::newRow("not a checksum") << "<html>error</html>" << false;
    // 63 of the 64 digits: a matching beginning is not enough.
    QTest::newRow("truncated hex") << right.left(63) << false;
    QTest::newRow("empty") << "" << false;
}

void TestDownload::checksum()
{
    QFETCH(QString, published);
    QFETCH(bool, matches);
    QFile file(target());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(big_);
    file.close();
    QCOMPARE(sha256_of_file(target()), sha256(big_));
    const OsResult result = verify_checksum(target(), published);
    QCOMPARE(result.ok, matches);
    // The error text is empty exactly when the check succeeds.
    QCOMPARE(result.error.isEmpty(), matches);
}

PONTIX_TEST_MAIN(TestDownload)
#include "tst_download.moc"
