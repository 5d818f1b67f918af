#pragma once
// One saved construction through the planning program's own windows:
// opened with File > Open, calculated with "Ergebnisse + AUTO", and what
// the user then reads (results page, bearing and anchor grids, portal
// rows, warnings page, every message box) gathered as JSON.
#include <QJsonObject>
#include <QString>

namespace construction_check {

struct Outcome {
    QJsonObject json;
    // Why the file was not opened, or why its calculation stopped (at a
    // check, an error, or a deadline that passed); also "refused" in the
    // JSON. A refusal without a reason does not exist: refused() is true
    // exactly when a reason is given.
    QString refusal;
    bool refused() const { return !refusal.isEmpty(); }
};

// In a session of the program's windows (see OffscreenSession).
Outcome check_file(const QString& path);

}
