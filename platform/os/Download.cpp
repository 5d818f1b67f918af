/*
 * Runs HTTP requests on the Qt event loop through one job type that owns its access manager, reply
 * and silence timer. Whatever ends a started request, be it the answer, a network error, the
 * time-out or a cancel, passes through the job's finish step, which makes one result of it and
 * reports it. The asynchronous calls put the job on the heap and delete it after the report; the
 * blocking text and reachability calls keep it on the stack and run a local event loop. A download
 * adds a file writer that takes the data as they arrive and is committed only after a successful
 * answer.
 */
#include "Download.h"
#include "WholeFile.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// One HTTP request on its own access manager, with a time-out on silence.
// It reports exactly once through on_finished.
class HttpJob : public QObject {
public:
    enum Method { Head, Get };

    std::function<bool(const QByteArray&)> on_data;   // false stops the transfer
    std::function<void(qint64, qint64)> on_progress;
    std::function<void(HttpResult)> on_finished;

    HttpJob(const QUrl& url, Method method, int timeout_ms)
        : url_(url), method_(method), timeout_ms_(timeout_ms)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { stop(Stop::TimedOut); });
    }

    ~HttpJob() override
    {
        if (reply_) {
            // Disconnected first, because abort() emits finished and would otherwise call finish()
            // on an object being destroyed.
            reply_->disconnect(this);
            reply_->abort();
            reply_->deleteLater();
        }
    }

    void start()
    {
        QNetworkRequest request(url_);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Pontix"));
        reply_ = method_ == Head ? manager_.head(request) : manager_.get(request);
        connect(reply_, &QNetworkReply::readyRead, this, [this] { take_data(); });
        connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            // Signals that still arrive after a stop must not start the timer again or report
            // progress.
            if (stop_ != Stop::None || finished_)
                return;
            timer_.start(timeout_ms_);
            // An unknown total and a total of 0 both go out as -1, so a receiver that checks for
            // -1 can divide by the rest.
            if (on_progress)
                on_progress(received, total > 0 ? total : -1);
        });
        connect(reply_, &QNetworkReply::finished, this, [this] { finish(); });
        // The first interval covers connecting; progress and data start it anew. The limit is
        // therefore on silence, not on the whole transfer: at 30000 ms a download may take ten
        // minutes if no gap reaches 30 s.
        timer_.start(timeout_ms_);
    }

    // Reports a failure before any request was made, from the event loop.
    void fail_later(const QString& error)
    {
        // With the job as its context, the call is dropped if the job is destroyed first.
        QTimer::singleShot(0, this, [this, error] {
            HttpResult result;
            result.error = error;
            report(result);
        });
    }

    void cancel() { stop(Stop::Cancelled); }
    bool finished() const { return finished_; }

private:
    enum class Stop { None, Cancelled, TimedOut, WriteFailed };

    void stop(Stop why)
    {
        // The first reason stands: a time-out after a cancel does not replace it. Without a reply
        // there is nothing to abort.
        if (finished_ || !reply_ || stop_ != Stop::None)
            return;
        // Set before abort(), because the finished signal that abort() emits leads to finish(),
        // which reads the reason.
        stop_ = why;
        reply_->abort();
    }

    void take_data()
    {
        timer_.start(timeout_ms_);
        const QByteArray data = reply_->readAll();
        if (on_data && !data.isEmpty() && !on_data(data))
            stop(Stop::WriteFailed);
    }

    void finish()
    {
        if (finished_)
            return;
        timer_.stop();
        // Data may still be waiting when the reply finishes, so they are taken before the result
        // is made, and a failed write here still counts. After a stop or an error nothing more is
        // passed on.
        if (stop_ == Stop::None && reply_->error() == QNetworkReply::NoError)
            take_data();
        HttpResult result;
        // Stays 0 when no HTTP answer came, which is what the reachability tests go by.
        result.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.cancelled = stop_ == Stop::Cancelled;
        result.timed_out = stop_ == Stop::TimedOut;
        result.error = error_text(result.status);
        result.ok = result.error.isEmpty();
        // This runs inside the reply's own signal, so the reply is deleted later. Its status and
        // error texts must have been read by now.
        reply_->deleteLater();
        reply_ = nullptr;
        report(result);
    }

    QString error_text(int status) const
    {
        // The job's own reason comes first, since an aborted reply also carries an error of its
        // own. Next comes the HTTP status, then the network error. Status 404 gives "HTTP 404 Not
        // Found", or "HTTP 404" when the server sends no reason.
        switch (stop_) {
        case Stop::Cancelled:
            return QStringLiteral("The transfer was cancelled");
        case Stop::TimedOut:
            return QStringLiteral("No answer from %1 within %2 s").arg(url_.host()).arg(timeout_ms_ / 1000.0);
        case Stop::WriteFailed:
            return QStringLiteral("The received data could not be written");
        case Stop::None:
            break;
        }
        if (status >= 400) {
            const QString reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed();
        }
        if (reply_->error() != QNetworkReply::NoError)
            return reply_->errorString();
        return {};
    }

    void report(const HttpResult& result)
    {
        // Set before the callback, so that a finished signal or a stop arriving during it has no
        // effect.
        finished_ = true;
        if (on_finished)
            on_finished(result);
    }

    QUrl url_;
    Method method_;
    int timeout_ms_;
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    QTimer timer_;
    // Why the job itself ended the transfer; None leaves the verdict to the reply.
    Stop stop_ = Stop::None;
    bool finished_ = false;
};

// Runs until the job has reported.
void wait_for(HttpJob& job)
{
    // The report comes only once, so a loop entered after it would wait for a quit that never
    // comes.
    if (job.finished())
        return;
    QEventLoop loop;
    auto report = job.on_finished;
    job.on_finished = [&loop, report](HttpResult result) {
        // The caller's handler runs before the loop quits, so its results are stored when
        // wait_for() returns.
        if (report)
            report(result);
        loop.quit();
    };
    loop.exec();
}

QString decode_text(const QByteArray& bytes)
{
    // Works on the complete body, so a character whose bytes came in two chunks is decoded whole.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

}

// ---------------------------------------------------------------------------

void check_reachable(const QUrl& url, int timeout_ms, std::function<void(bool)> done)
{
    auto* job = new HttpJob(url, HttpJob::Head, timeout_ms);
    job->on_finished = [job, done = std::move(done)](HttpResult result) {
        // Any HTTP answer shows the server is there, also an error status.
        if (done)
            done(result.status > 0);
        // The handler running here is a member of the job, so deleting the job at once would
        // destroy it in mid-call.
        job->deleteLater();
    };
    job->start();
}

bool reachable(const QUrl& url, int timeout_ms)
{
    HttpJob job(url, HttpJob::Head, timeout_ms);
    bool answered = false;
    job.on_finished = [&answered](HttpResult result) { answered = result.status > 0; };
    job.start();
    wait_for(job);
    return answered;
}

void fetch_text_async(const QUrl& url, int timeout_ms, std::function<void(const TextResult&)> done)
{
    auto* job = new HttpJob(url, HttpJob::Get, timeout_ms);
    // Shared by the two handlers, because this function returns before the first data arrive; it
    // goes when the job drops them.
    auto body = std::make_shared<QByteArray>();
    job->on_data = [body](const QByteArray& data) {
        body->append(data);
        return true;
    };
    job->on_finished = [job, body, done = std::move(done)](HttpResult result) {
        TextResult text;
        // Assigns only the HttpResult part. The text stays empty unless the request succeeded, so
        // the body of an error page is not handed out as the answer.
        static_cast<HttpResult&>(text) = result;
        if (result.ok)
            text.text = decode_text(*body);
        if (done)
            done(text);
        job->deleteLater();
    };
    job->start();
}

TextResult fetch_text(const QUrl& url, int timeout_ms)
{
    HttpJob job(url, HttpJob::Get, timeout_ms);
    QByteArray body;
    TextResult text;
    job.on_data = [&body](const QByteArray& data) {
        body.append(data);
        return true;
    };
    job.on_finished = [&text, &body](HttpResult result) {
        static_cast<HttpResult&>(text) = result;
        if (result.ok)
            text.text = decode_text(body);
    };
    job.start();
    wait_for(job);
    return text;
}

// ---------------------------------------------------------------------------

struct Download::Job {
    QUrl url;
    QString target;
    int timeout_ms = default_network_timeout_ms;
    Progress progress;
    Finished finished;
    std::unique_ptr<WholeFileWriter> file;
    // Set by the first start() and kept, so it also marks the download as started. Declared after
    // file, it is destroyed first, and no data can reach a writer that is gone.
    std::unique_ptr<HttpJob> http;
    HttpResult result;
    bool done = false;
};

Download::Download(const QUrl& url, const QString& target_file)
    : job_(std::make_unique<Job>())
{
    job_->url = url;
    job_->target = target_file;
}

// The unfinished temporary file is dropped with the save file.
Download::~Download() = default;

void Download::set_timeout(int ms)
{
    // Read when start() creates the request; a later change has no effect on it.
    job_->timeout_ms = ms;
}

void Download::set_progress(Progress progress)
{
    job_->progress = std::move(progress);
}

void Download::set_finished(Finished finished)
{
    job_->finished = std::move(finished);
}

void Download::start()
{
    // One object serves one transfer: a second start() does nothing, even after the end.
    if (job_->http)
        return;
    Job& job = *job_;
    job.http = std::make_unique<HttpJob>(job.url, HttpJob::Get, job.timeout_ms);
    job.file = std::make_unique<WholeFileWriter>(job.target);
    // A failed write returns false, which makes the job stop the transfer.
    job.http->on_data = [&job](const QByteArray& data) { return job.file->write(data); };
    job.http->on_progress = [&job](qint64 received, qint64 total) {
        if (job.progress)
            job.progress(received, total);
    };
    job.http->on_finished = [&job](HttpResult result) {
        // A writer's error replaces the transfer's more general text. The commit is tried only
        // after a successful answer, and if it fails, the whole download fails.
        if (!job.file->ok() || (result.ok && !job.file->commit())) {
            result.ok = false;
            result.error = QStringLiteral("Cannot write \"%1\": %2").arg(job.target, job.file->error());
        }
        if (!result.ok)
            job.file.reset();
        job.result = result;
        // Result and done are set before the callback, so it can already query them on the
        // Download.
        job.done = true;
        if (job.finished)
            job.finished(result);
    };
    // Even this early failure is reported from the event loop, so the finished callback does not
    // run inside start().
    if (!job.file->ok()) {
        job.http->fail_later(QStringLiteral("Cannot create \"%1\": %2").arg(job.target, job.file->error()));
        return;
    }
    job.http->start();
}

void Download::cancel()
{
    if (job_->http && !job_->done)
        job_->http->cancel();
}

bool Download::running() const
{
    return job_->http && !job_->done;
}

bool Download::done() const
{
    return job_->done;
}

HttpResult Download::wait()
{
    // Has no effect on a transfer already started, and guarantees that the job exists for the next
    // line. After the end the stored result comes back at once.
    start();
    wait_for(*job_->http);
    return job_->result;
}

const HttpResult& Download::result() const
{
    return job_->result;
}
