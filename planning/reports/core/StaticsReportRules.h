#pragma once
// The rules of the statics report that need no window: which template
// pages it prints, the row counts of its fire-case blocks, and the names of
// the PDF file it writes.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Template pages the rules switch: 1 and 2 the two edition variants, 3 to 5
// the result pages, 8 to 10 the fire-case pages, 11 the project picture and
// 13 to 23 the chapters of the fire-protection guide.
constexpr int kStaticsReportPages = 24;
constexpr int kStaticsGuideFirstPage = 13;
constexpr int kStaticsGuideChapters = 11;

struct StaticsPageInput {
    bool fireCase = false;          // calculated for the fire case
    double maxBendingStress = 0;    // N/mm^2
    double allowedStress = 0;       // N/mm^2
    int warningLines = 0;           // lines of the workbench's warnings list
    bool errorDisplay = true;       // warnings count as errors of the report
    bool bucklingFlag = false;      // a slenderness above 200 was found
    double fireUtilisation = 0;     // u; at most 1 holds
    bool fireErrorFlag = false;     // the fire case could not be calculated
    std::array<bool, kStaticsGuideChapters> guideChapters{};  // chapters ticked
    bool projectPicture = false;    // the picture choice is ticked
    bool customerEdition = false;   // the customer edition's button is down
};

struct StaticsPageSelection {
    // For each page index: shown, left out, or the template's own setting.
    std::array<std::optional<bool>, kStaticsReportPages> visible{};
    // The fire-case error flag after the selection (the selection sets it
    // when the fire case has more than two warnings).
    bool fireErrorFlag = false;
};

StaticsPageSelection statics_page_selection(const StaticsPageInput& in);

// Rows of the warnings block (UserPage2_4) and of the two fire-case result
// blocks (UserPage4_8: u holds, UserPage4_9: u exceeded).
struct StaticsFireCounts {
    int warnings = 0;
    // Outside the fire case none: a count left by an earlier fire-case
    // report would print its deflection limit in this one.
    int holds = 0;
    int exceeded = 0;
};
// warningRows: lines of the report's warnings list; warningLines: lines of
// the workbench's warnings.
StaticsFireCounts statics_fire_counts(bool fireCase, double fireUtilisation, bool fireErrorFlag, int warningRows,
                                      int warningLines);

// The PDF's title: the bare name of the construction file + ".pdf", at any
// folder depth ("/Daten/Halle 3.stk" -> "Halle 3.stk.pdf").
QString statics_pdf_title(const QString& fileName);
// The file name proposed in the save dialog: the construction file's base
// name with its dots as "_", in the same folder, + ".pdf"
// ("Daten.alt/Bau.stk" -> "Daten.alt/Bau_stk.pdf").
QString statics_pdf_proposal(const QString& fileName);

// Why a report is refused, one reason a line: each warning of the
// workbench's list that says anything, then each component of the
// component load list with a check whose verdict is `overloaded`, named
// with its place and the checks it fails. A component line reads
// "component;x = ..;y = ..;<check>;<verdict>;<check>;<verdict>...".
QStringList report_refusal_reasons(const QStringList& warnings, const QStringList& componentLines,
                                   const QString& overloaded);

// What stops a report, as the first line of its refusal names it.
enum class RefusalCause {
    Stopped,         // the calculation stopped and left no warning to name
    Limits,          // a limit is exceeded (any warning that is none of the below)
    Unstable,        // the construction is not stable
    MissingMember,   // a member the construction needs is missing
    LoadOnNoMember,  // loads that no member carries, and nothing else
};

// The words by which the warnings list says those causes, in the language
// the warnings were written in.
struct RefusalMarks {
    QString unstable;              // the start of the "not stable" line
    QStringList missingMember;     // whole lines that name a missing member
    QStringList loadOffMemberEnds; // endings of the lines naming a load on no member
};

// The cause a refusal names for `reasons` (report_refusal_reasons): a
// missing member before instability before exceeded limits; loads on no
// member only when nothing else is named. Without a reason: Stopped when
// the run was refused, else Limits.
RefusalCause report_refusal_cause(const QStringList& reasons, const RefusalMarks& marks, bool runRefused);

// Where a refused report was to go; each says in its own words that it is
// not made.
enum class RefusalTarget { Preview, Print, Pdf };

// Text numbers of a refusal: its first line for `cause` and its last line
// (what is cancelled) for `target`.
struct RefusalTexts {
    int head = 0;
    int cancelled = 0;
};
RefusalTexts report_refusal_texts(RefusalCause cause, RefusalTarget target);
