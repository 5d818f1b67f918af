#pragma once
// The frame of the checking tools (beamcheck, framecheck, ceilingcheck):
// read a JSON file of named cases (an object, or an array of cases with a
// "name"), run every case and print the results as one JSON object. A case
// the tool refuses gets {"error": why} in place of its results; the other
// cases still run, and the tool exits with 1 so that a script sees it.
//
// Every input number must be finite and at most kLargestInput in size (no
// length, force, modulus or section value of a building comes near it), and
// every result finite and at most kLargestResult: a case whose calculation
// runs out of the range of a double (a modulus of 1E-300, say) is refused
// rather than printed as null, 0 or a number of no meaning. A file without
// a case says so and exits with 1, and so does a file that names two cases
// alike (two keys of the object, two "name"s of the array, or a "name" that
// is the number an unnamed case is shown under): the results are keyed by
// name, so one of the two would be lost without a word.
#include "SysUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <QSet>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace casefile {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr double kLargestInput = 1e12;
inline constexpr double kLargestResult = 1e15;

inline double number(const QJsonValue& v, const char* what)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw Refusal(std::string(what) + " is not a number");
    if (std::abs(v.toDouble()) > kLargestInput)
        throw Refusal(std::string(what) + " is larger than 1E12 in size");
    return v.toDouble();
}

// True when every number in v is finite and within kLargestResult.
inline bool results_in_range(const QJsonValue& v)
{
    if (v.isDouble())
        return std::isfinite(v.toDouble()) && std::abs(v.toDouble()) <= kLargestResult;
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            if (!results_in_range(e))
                return false;
    } else if (v.isObject()) {
        for (const QJsonValue& e : v.toObject())
            if (!results_in_range(e))
                return false;
    }
    return true;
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

// The keys of the top-level object of a JSON text that parses, in file
// order and with repeats: a parsed object keeps only one value per key.
inline QStringList top_level_keys(const QByteArray& json)
{
    QStringList keys;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = json.size();
    while (i < n) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = i++;
            while (i < n && json[i] != '"')
                i += json[i] == '\\' ? 2 : 1;
            ++i;   // past the closing quote
            if (depth != 1)
                continue;
            qsizetype after = i;
            while (after < n && (json[after] == ' ' || json[after] == '\t' || json[after] == '\n' || json[after] == '\r'))
                ++after;
            if (after < n && json[after] == ':')
                keys << QJsonDocument::fromJson("[" + json.mid(start, i - start) + "]").array().at(0).toString();
            continue;
        }
        if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        ++i;
    }
    return keys;
}

// The first name that two cases share, if any.
inline std::optional<QString> repeated_name(const QStringList& names)
{
    QSet<QString> seen;
    for (const QString& name : names) {
        if (seen.contains(name))
            return name;
        seen.insert(name);
    }
    return std::nullopt;
}

// The names the cases are shown under: an unnamed case of an array under
// its place, counted from 1.
inline QStringList case_names(const QJsonArray& cases)
{
    QStringList names;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString name = cases[i].toObject().value("name").toString();
        names << (name.isEmpty() ? QString::number(i + 1) : name);
    }
    return names;
}

using CaseRunner = std::function<QJsonObject(const QJsonObject&)>;

inline QJsonObject guarded(const CaseRunner& run, const QJsonValue& v)
{
    try {
        if (!v.isObject())
            throw Refusal("a case must be an object");
        // QJsonValue keeps an infinite or NaN result, which the text then
        // shows as null.
        QJsonObject out = run(v.toObject());
        if (!results_in_range(out))
            throw Refusal("the calculation overflows: a result is not finite or larger than 1E15 in size");
        return out;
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
    use_c_numeric_locale();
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
    const QByteArray text = f.readAll();
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    if (pe.error != QJsonParseError::NoError) {
        err << tool << ": " << args[1] << ": " << pe.errorString() << " at offset " << pe.offset << "\n";
        return 1;
    }
    QJsonObject result;
    if ((doc.isObject() && doc.object().isEmpty()) || (doc.isArray() && doc.array().isEmpty()) || doc.isNull()) {
        err << tool << ": " << args[1] << ": no case in the file\n";
        return 1;
    }
    const std::optional<QString> repeated =
        repeated_name(doc.isObject() ? top_level_keys(text) : case_names(doc.array()));
    if (repeated) {
        err << tool << ": " << args[1] << ": two cases are named \"" << *repeated << "\"; give each case a name of its own\n";
        return 1;
    }
    if (doc.isObject()) {
        const QJsonObject cases = doc.object();
        for (auto it = cases.begin(); it != cases.end(); ++it)
            result.insert(it.key(), guarded(run, it.value()));
    } else {
        const QJsonArray cases = doc.array();
        const QStringList names = case_names(cases);
        for (qsizetype i = 0; i < cases.size(); ++i)
            result.insert(names[i], guarded(run, cases[i]));
    }
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Indented);
    int refused = 0;
    for (const QJsonValue& v : result)
        refused += v.toObject().contains(QLatin1String("error")) ? 1 : 0;
    if (refused > 0) {
        err << tool << ": " << refused << " of " << result.size() << " cases refused\n";
        return 1;
    }
    return 0;
}

}  // namespace casefile
