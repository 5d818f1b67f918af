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
    // The file was not opened, or its calculation stopped at a check or an
    // error: "refused" in the JSON says why.
    bool refused = false;
};

// In a session of the program's windows (see OffscreenSession).
Outcome check_file(const QString& path);

}
