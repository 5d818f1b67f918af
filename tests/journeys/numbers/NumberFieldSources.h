#pragma once
// Which edits of which window the program reads as numbers, found in the
// program's own sources when the journey runs: an edit whose text goes to a
// number reader (StrToFloat, StrToInt, parse_number ...) or that the shared
// number check guards. A field added to a window tomorrow is walked
// tomorrow, without a list to keep.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace number_journey {

struct SourceFields {
    QHash<QString, QSet<QString>> byClass;   // form class → names of its number edits
    QHash<QString, QString> baseOf;          // form class → the form class it derives from
    // Windows that only the hidden developer page shows (views of the
    // program's stores, not windows a user types into).
    QSet<QString> developerViews;
};

inline QString read_source(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Reads every window source below the folders (cores hold no window).
inline SourceFields number_fields_in_sources(const QString& root, const QStringList& folders)
{
    QStringList sources;
    QStringList headers;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.contains(QLatin1String("/core/")))
                continue;
            (f.endsWith(QLatin1String(".h")) ? headers : sources) << f;
        }
    }
    SourceFields out;
    // The global reference of each window: `extern FormRef<TStatik1> Statik1;`.
    QHash<QString, QString> classOfInstance;
    static const QRegularExpression instance(QStringLiteral(R"(FormRef<\s*(\w+)\s*>\s+(\w+)\s*;)"));
    static const QRegularExpression derives(QStringLiteral(R"(class\s+(T\w+)\s*(?:final\s*)?:\s*public\s+(T\w+))"));
    for (const QString& h : headers) {
        const QString text = read_source(h);
        for (auto m = instance.globalMatch(text); m.hasNext();) {
            const auto x = m.next();
            classOfInstance.insert(x.captured(2), x.captured(1));
        }
        for (auto m = derives.globalMatch(text); m.hasNext();) {
            const auto x = m.next();
            out.baseOf.insert(x.captured(1), x.captured(2));
        }
    }
    // `Owner->Edit1` where the owner is a window's reference names that
    // window; any other owner (`f->`, `this->`, none) is a window of the
    // file the read stands in.
    const QString edit = QStringLiteral(R"((?:(\w+)\s*->\s*)?(\w+))");
    const QList<QRegularExpression> reads = {
        // The text handed to a reader of numbers.
        QRegularExpression(QStringLiteral(R"(\b(?:StrToFloat|StrToInt|StrToFloatDef|StrToIntDef|TryStrToFloat|TryStrToInt|parse_number|judge_number)\s*\(\s*)")
                           + edit + QStringLiteral(R"(\s*->\s*(?:text|Text)\s*\(\s*\))")),
        // The edit handed whole to the shared reader of typed numbers.
        QRegularExpression(QStringLiteral(R"(\btyped_number\s*\(\s*)") + edit + QStringLiteral(R"(\s*[,)])")),
        // The text handed to a calculation's input as text (`in.span_text =
        // Edit26->text()`): the calculation reads it as a number.
        QRegularExpression(QStringLiteral(R"(\.\w+_text\s*=\s*)") + edit + QStringLiteral(R"(\s*->\s*text\s*\(\s*\))")),
        // The text handed to one of the program's own readers of a typed
        // number (the sprinkler factor, the moment's force, arm and moment,
        // the mounting angle's position).
        QRegularExpression(QStringLiteral(R"(\b(?:sprinkler_factor_from_text|typed_value|mounting_angle_mm)\s*\(\s*)")
                           + edit + QStringLiteral(R"(\s*->\s*(?:text|Text)\s*\(\s*\))")),
        // A field the shared check guards, keeps or judges (a hint on
        // refused keys alone is no sign of a number: text fields with a
        // length limit give one too).
        QRegularExpression(QStringLiteral(R"(\b(?:accept_number|guard_number_field|remember_number|remember_on_entry)\s*\(\s*)")
                           + edit + QStringLiteral(R"(\s*[,)])")),
        // A field of a dialog's list for the shared check: {Edit1, [..] {...}, limits}.
        QRegularExpression(QStringLiteral(R"(\{\s*)") + edit + QStringLiteral(R"(\s*,\s*\[)")),
        // The position fields of a placement form.
        QRegularExpression(QStringLiteral(R"(\bposition_numbers\s*\(\s*)") + edit + QStringLiteral(R"(\s*,)")),
        QRegularExpression(QStringLiteral(R"(\bposition_numbers\s*\(\s*[^,()]+,\s*)") + edit + QStringLiteral(R"(\s*\))")),
    };
    // Who shows which window: the developer page's buttons apart.
    static const QRegularExpression shows(QStringLiteral(R"(\b(\w+)\s*->\s*(?:Show|ShowModal|setVisible\s*\(\s*true)\b)"));
    QSet<QString> shownByUser;
    QSet<QString> shownByDeveloper;
    for (const QString& s : sources)
        for (const QString& line : read_source(s).split(QLatin1Char('\n')))
            for (auto m = shows.globalMatch(line); m.hasNext();)
                (line.contains(QLatin1String("button(\"Button")) ? shownByDeveloper : shownByUser).insert(m.next().captured(1));
    for (const QString& inst : shownByDeveloper - shownByUser)
        if (classOfInstance.contains(inst))
            out.developerViews.insert(classOfInstance.value(inst));
    static const QRegularExpression defines(QStringLiteral(R"(\b(T\w+)::~?\w+\s*\()"));
    for (const QString& s : sources) {
        const QString text = read_source(s);
        QSet<QString> own;
        // Only the program's own classes: a call such as TForm::Show()
        // in a file names no window of that file.
        for (auto m = defines.globalMatch(text); m.hasNext();)
            if (const QString c = m.next().captured(1); out.baseOf.contains(c))
                own.insert(c);
        for (const QRegularExpression& re : reads)
            for (auto m = re.globalMatch(text); m.hasNext();) {
                const auto x = m.next();
                const QString name = x.captured(2);
                if (name == QLatin1String("nullptr") || name == QLatin1String("this"))
                    continue;
                const QString owner = classOfInstance.value(x.captured(1));
                if (!owner.isEmpty())
                    out.byClass[owner].insert(name);
                else
                    for (const QString& c : own)
                        out.byClass[c].insert(name);
            }
    }
    return out;
}

// The edits a window of this class reads as numbers, its base forms' included.
inline QSet<QString> number_fields_of(const SourceFields& s, QString cls)
{
    QSet<QString> out;
    for (int depth = 0; !cls.isEmpty() && depth < 8; ++depth) {
        out.unite(s.byClass.value(cls));
        cls = s.baseOf.value(cls);
    }
    return out;
}

}  // namespace number_journey
