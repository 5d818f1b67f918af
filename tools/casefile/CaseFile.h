#pragma once
// The frame of the checking tools (beamcheck, framecheck): read a JSON file
// of named cases (an object, or an array of cases with a "name"), run every
// case and print the results as one JSON object. A case the tool refuses
// gets {"error": why} in place of its results; the other cases still run.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace casefile {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline double number(const QJsonValue& v, const char* what)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw Refusal(std::string(what) + " is not a number");
    return v.toDouble();
}

inline QJsonArray array(const QJsonObject& o, const char* key, bool required)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return {};
    if (!v.isArray())
        throw Refusal(std::string(key) + " must be an array");
    return v.toArray();
}

using CaseRunner = std::function<QJsonObject(const QJsonObject&)>;

inline QJsonObject guarded(const CaseRunner& run, const QJsonValue& v)
{
    try {
        if (!v.isObject())
            throw Refusal("a case must be an object");
        return run(v.toObject());
    } catch (const std::exception& ex) {
        QJsonObject o;
        o.insert("error", QString::fromStdString(ex.what()));
        return o;
    }
}

// The whole program: `tool` names it in its messages.
inline int run_case_file(int argc, char** argv, const char* tool, const CaseRunner& run)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: " << tool << " CASES.json\n";
        return 2;
    }
    QFile f(args[1]);
    if (!f.open(QIODevice::ReadOnly)) {
        err << tool << ": cannot read " << args[1] << "\n";
        return 1;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError) {
        err << tool << ": " << args[1] << ": " << pe.errorString() << " at offset " << pe.offset << "\n";
        return 1;
    }
    QJsonObject result;
    if (doc.isObject()) {
        const QJsonObject cases = doc.object();
        for (auto it = cases.begin(); it != cases.end(); ++it)
            result.insert(it.key(), guarded(run, it.value()));
    } else {
        const QJsonArray cases = doc.array();
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const QString name = cases[i].toObject().value("name").toString();
            result.insert(name.isEmpty() ? QString::number(i + 1) : name, guarded(run, cases[i]));
        }
    }
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace casefile
