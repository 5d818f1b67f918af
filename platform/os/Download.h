#pragma once
// HTTP(S) services over the network: a reachability test, a small text fetch
// and a file download. All run on the event loop with a time-out; the
// blocking forms run a local event loop until the answer is in. The server's
// address is the caller's setting. Nothing fetched here is ever run.
#include <QString>

#include <functional>
#include <memory>

class QUrl;

struct HttpResult {
    bool ok = false;
    int status = 0;          // HTTP status code, 0 when no answer came
    bool timed_out = false;
    bool cancelled = false;
    QString error;           // empty on success
};

struct TextResult : HttpResult {
    QString text;            // the answer as UTF-8 text, without byte-order mark
};

constexpr int default_network_timeout_ms = 30000;

// True when the server gives any HTTP answer (also an error status) within
// the time-out. Sends a HEAD request.
bool reachable(const QUrl& url, int timeout_ms = default_network_timeout_ms);
void check_reachable(const QUrl& url, int timeout_ms, std::function<void(bool)> done);

// Fetches a small text such as a version file. Status 400 and above fail.
TextResult fetch_text(const QUrl& url, int timeout_ms = default_network_timeout_ms);
void fetch_text_async(const QUrl& url, int timeout_ms, std::function<void(const TextResult&)> done);

// A download of one URL into one file. The data go to a temporary file in
// the target's folder, renamed to the target only when the whole answer
// arrived with a success status; otherwise the target is left as it was.
class Download {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;   // total -1 when unknown
    using Finished = std::function<void(const HttpResult&)>;

    Download(const QUrl& url, const QString& target_file);
    ~Download();   // aborts a running transfer
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Longest silence allowed before the transfer is given up.
    void set_timeout(int ms);
    void set_progress(Progress progress);
    // Called once at the end; it must not destroy this Download.
    void set_finished(Finished finished);

    void start();
    void cancel();
    bool running() const;
    bool done() const;
    // Starts when needed and waits in a local event loop for the end.
    HttpResult wait();
    const HttpResult& result() const;

private:
    struct Job;
    std::unique_ptr<Job> job_;
};
