#include "StaticsReportRules.h"

#include <algorithm>

namespace {

void statics_pages(StaticsPageSelection& s, std::initializer_list<int> pages, bool visible)
{
    for (int p : pages)
        s.visible[p] = visible;
}

void statics_guide_pages_hidden(StaticsPageSelection& s)
{
    for (int i = 0; i < kStaticsGuideChapters; ++i)
        s.visible[kStaticsGuideFirstPage + i] = false;
}

// Where the folder part of a path ends (after its last separator), 0 without one.
int statics_name_start(const QString& path)
{
    return int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')))) + 1;
}

}  // namespace

StaticsPageSelection statics_page_selection(const StaticsPageInput& in)
{
    StaticsPageSelection s;
    s.fireErrorFlag = in.fireErrorFlag;
    const bool errorState = (in.warningLines > 2 && in.errorDisplay) || in.bucklingFlag;
    const bool fireStressHolds = in.fireCase && in.maxBendingStress <= in.allowedStress;
    if (errorState && !fireStressHolds) {
        statics_pages(s, {3, 4, 5}, false);
        statics_guide_pages_hidden(s);
    } else if (in.fireCase) {
        if (in.warningLines > 2)
            s.fireErrorFlag = true;
        if (in.fireUtilisation > 1)
            statics_pages(s, {3, 4, 5}, false);
        else
            statics_pages(s, {8, 9, 10}, false);
        if (s.fireErrorFlag) {
            statics_pages(s, {2, 3, 4, 5}, false);
            statics_pages(s, {8, 9, 10}, true);
        }
        for (int i = 0; i < kStaticsGuideChapters; ++i)
            s.visible[kStaticsGuideFirstPage + i] = in.guideChapters[i];
    } else {
        statics_pages(s, {8, 9, 10}, false);
        statics_guide_pages_hidden(s);
    }
    s.visible[11] = in.projectPicture;
    s.visible[in.customerEdition ? 1 : 2] = false;
    return s;
}

StaticsFireCounts statics_fire_counts(bool fireCase, double fireUtilisation, bool fireErrorFlag, int warningRows,
                                      int warningLines)
{
    StaticsFireCounts c;
    c.warnings = warningRows;
    if (!fireCase)
        return c;
    const bool holds = fireUtilisation <= 1;
    c.holds = holds ? 1 : 0;
    c.exceeded = holds ? 0 : 1;
    // The fire case's own sentence (or the alarm) heads the list; every
    // warning the workbench shows follows it, the exceeded stress among
    // them: a proof that names only one failed check passes for one that
    // holds in the others.
    const bool named = !holds || fireErrorFlag || warningLines > 0;
    c.warnings = named ? std::max(1, warningRows) : 0;
    return c;
}

QString statics_pdf_title(const QString& fileName)
{
    return fileName.mid(statics_name_start(fileName)) + QStringLiteral(".pdf");
}

QString statics_pdf_proposal(const QString& fileName)
{
    const int start = statics_name_start(fileName);
    QString name = fileName.mid(start);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return fileName.left(start) + name + QStringLiteral(".pdf");
}

QStringList report_refusal_reasons(const QStringList& warnings, const QStringList& componentLines,
                                   const QString& overloaded)
{
    QStringList why;
    for (const QString& line : warnings)
        if (!line.trimmed().isEmpty())
            why << line.trimmed();
    for (const QString& line : componentLines) {
        const QStringList f = line.split(QLatin1Char(';'));
        QStringList exceeded;
        for (int i = 4; i < f.size(); ++i)
            if (f[i] == overloaded && !f[i - 1].trimmed().isEmpty())
                exceeded << f[i - 1].trimmed();
        if (!exceeded.isEmpty() && f.size() > 2)
            why << f[0].trimmed() + QStringLiteral(" (") + f[1].trimmed() + QStringLiteral(", ") + f[2].trimmed()
                       + QStringLiteral("): ") + exceeded.join(QStringLiteral(", "));
    }
    return why;
}

RefusalCause report_refusal_cause(const QStringList& reasons, const RefusalMarks& marks, bool runRefused)
{
    if (reasons.isEmpty())
        return runRefused ? RefusalCause::Stopped : RefusalCause::Limits;
    const auto any = [&](auto&& test) { return std::any_of(reasons.begin(), reasons.end(), test); };
    if (any([&](const QString& r) { return marks.missingMember.contains(r); }))
        return RefusalCause::MissingMember;
    if (!marks.unstable.isEmpty() && any([&](const QString& r) { return r.startsWith(marks.unstable); }))
        return RefusalCause::Unstable;
    const auto offMember = [&](const QString& r) {
        return std::any_of(marks.loadOffMemberEnds.begin(), marks.loadOffMemberEnds.end(),
                           [&](const QString& end) { return !end.isEmpty() && r.endsWith(end); });
    };
    return std::all_of(reasons.begin(), reasons.end(), offMember) ? RefusalCause::LoadOnNoMember
                                                                  : RefusalCause::Limits;
}

RefusalTexts report_refusal_texts(RefusalCause cause, RefusalTarget target)
{
    const bool pdf = target == RefusalTarget::Pdf;
    RefusalTexts t;
    switch (cause) {
    case RefusalCause::Stopped:
        t.head = 461;
        break;
    case RefusalCause::Limits:
        t.head = pdf ? 964 : 923;
        break;
    case RefusalCause::Unstable:
        t.head = pdf ? 2100 : 2103;
        break;
    case RefusalCause::MissingMember:
        t.head = pdf ? 2101 : 2104;
        break;
    case RefusalCause::LoadOnNoMember:
        t.head = pdf ? 2102 : 2105;
        break;
    }
    t.cancelled = pdf ? 1910 : target == RefusalTarget::Print ? 67 : 2106;
    return t;
}
