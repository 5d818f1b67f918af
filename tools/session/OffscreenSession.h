#pragma once
// The planning program's windows started offscreen for a tool, as the
// program has them after its start: the text store of the installation,
// every window, the German texts, and copies of the installation's
// databases in a scratch folder (the tool never writes the installation).
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tool_session {

// Called once before the QApplication is made: the offscreen platform,
// a runtime folder of its own when the session has none, and a message
// handler that drops the offscreen platform's notes about raised windows.
void prepare_offscreen();

class OffscreenSession {
public:
    // Starts the windows on copies of `install`'s databases; ok() says
    // whether the copies could be made.
    explicit OffscreenSession(const QString& install);
    ~OffscreenSession();
    OffscreenSession(const OffscreenSession&) = delete;
    OffscreenSession& operator=(const OffscreenSession&) = delete;

    bool ok() const { return ok_; }
    QString work() const { return work_.path(); }

private:
    QTemporaryDir work_;
    bool ok_ = false;
};

}
