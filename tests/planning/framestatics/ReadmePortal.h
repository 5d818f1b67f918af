#pragma once
// The figures the README states for the worked portal of framecheck (the
// last case of tools/framecheck/example.json), read from the README itself,
// so that the tests that hold them to framecheck, to the frame model and to
// the results page cannot drift from what the README promises.
#include <QFile>
#include <QRegularExpression>
#include <QString>

struct ReadmePortal {
    bool found = false;
    double I_cm4 = 0, G = 0;            // the catalogue's I of posts and level, the level's design weight kg/m
    double chord = 0, page = 0;         // level: against the chord, on the page, mm
    QString pageShown;                  // as the page shows it ("0,46")
    double post[2] = {0, 0};            // posts' largest sway, mm
    QString postShown[2];
    double nominalChord = 0, nominalPost[2] = {0, 0};
};

// A shown figure ("0,46") as a number, whichever decimal sign it is written with.
inline double readme_shown_number(const QString& shown)
{
    QString t = shown;
    return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

inline ReadmePortal readme_portal(const QString& readmePath)
{
    ReadmePortal r;
    QFile f(readmePath);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    // The paragraph is wrapped: any run of white space counts as one blank.
    const QString text = QString::fromUtf8(f.readAll()).simplified();
    static const QRegularExpression re(QStringLiteral(
        "The last case of `tools/framecheck/example\\.json` is a hung TP T 100 portal \\([^()]*?"
        "I ([0-9.]+) cm⁴, the level's design weight ([0-9.]+) kg/m\\): "
        "([0-9.]+) mm against the chord, ([0-9.]+) mm on the page \\(shown \"([0-9,.]+)\"\\), "
        "posts ([0-9.]+) / ([0-9.]+) mm \\(shown \"([0-9,.]+)\" / \"([0-9,.]+)\"\\)\\. "
        "With the nominal geometry \\([^()]*\\) the same load gives ([0-9.]+) mm and ([0-9.]+) / ([0-9.]+) mm\\."));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return r;
    r.found = true;
    r.I_cm4 = m.captured(1).toDouble();
    r.G = m.captured(2).toDouble();
    r.chord = m.captured(3).toDouble();
    r.page = m.captured(4).toDouble();
    r.pageShown = m.captured(5);
    r.post[0] = m.captured(6).toDouble();
    r.post[1] = m.captured(7).toDouble();
    r.postShown[0] = m.captured(8);
    r.postShown[1] = m.captured(9);
    r.nominalChord = m.captured(10).toDouble();
    r.nominalPost[0] = m.captured(11).toDouble();
    r.nominalPost[1] = m.captured(12).toDouble();
    return r;
}
