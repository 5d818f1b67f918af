#pragma once
// Shared pieces of the statics stages of the editor window: the calculation
// tables as rows, written in one transaction, and the warning routine of
// the stages.
#include "CalcTables.h"

#include <functional>
#include <vector>

struct DeflectionPoint;

class TADOQuery;

// The rows of abschn and kraft as the open queries present them.
std::vector<AbschnRow> read_abschn_rows(TADOQuery& q);
std::vector<KraftRow> read_kraft_rows(TADOQuery& q);

// Replaces the three calculation tables by the rows given, in one
// transaction of the working database: an error leaves them as they were.
// The queries of abschn and kraft are open afterwards, sorted "X1, Y" and
// "X1, Kraft, Moment, Querkraft, BE, Richtung".
void write_calculation_tables(const std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                              const std::vector<QKRow>& qk);

// Empties the three calculation tables: they belong to the construction
// whose run wrote them, and a kind whose run does not write them (a ceiling
// rail on anchors) must not read another construction's rows.
void clear_calculation_tables();

// The force rows of the load model handed to the beam analysis of the same
// run in memory (and its distributed loads, which are written as well): while a handover is open, write_calculation_tables leaves
// the kraft table empty and holds its rows (those whose values the table
// gives back unchanged, in the table's order), the beam analysis takes them
// instead of reading them back and writes the table once, merged. Rows not
// taken are written when the handover closes, so the table then holds what
// it would have held all along.
class KraftHandover {
public:
    KraftHandover();
    ~KraftHandover();
    KraftHandover(const KraftHandover&) = delete;
    KraftHandover& operator=(const KraftHandover&) = delete;
    // Writes the rows still held and holds no more.
    void close();
};
// The rows held for the beam analysis, or nullptr.
const std::vector<KraftRow>* held_kraft_rows();
// The distributed loads the load model wrote (they stay in their table),
// for the beam analysis of the same run instead of reading them back; or
// nullptr.
const std::vector<QKRow>* held_qk_rows();
// The beam analysis has written the kraft table itself.
void release_held_kraft_rows();

// Writes changed abschn rows back row by row (same count and order as read),
// in one commit.
void write_abschn_rows(TADOQuery& q, const std::vector<AbschnRow>& rows);

// Runs a stage's row writes to the working database as one transaction:
// the same rows, one commit instead of one per row. A failure keeps the
// rows written before it, as single commits would have. Inside an open
// transaction the writes simply join it.
void write_in_one_commit(const std::function<void()>& writes);

// Shows the warnings page of the workbench and the editor's warning status.
void show_statics_warnings_page(bool status_text);

// Names on the warnings page a load that the calculated member carries only
// in part or not at all (the results leave that part out): its place and
// name as the element list shows them (X1, Y1 in mm, Bauteil, Text01).
void name_load_off_member(const QString& designation, const QString& label, double x, double y, bool partly);

// A portal without both posts or without its level-1 beam: its run is
// refused, saying so on the warnings page.
bool portal_lacks_a_member();

// After a language switch: the warnings page and the editor's warning
// status speak the new language. A construction with warnings is
// calculated again, which gives its warnings anew in that language: with
// automatic recalculation on, the run that gave them; with it off, the run
// that was refused and turned it off, refused again. The repeated run's
// messages were read in the run before: they are not shown again, and its
// questions get the answer that led to the state on screen (a run going on
// despite a limit: yes; a refused one: no). Lines that a run with it off
// keeps (a portal's, the pipe clamp's) are not a refusal's and stay as
// they were given.
void renew_statics_warnings_in_language();

// The end of a run with automatic recalculation outside the fire case: a
// warning refuses the statics PDF, so the run ends on the warnings page
// with the status text, and the user sees why before asking for the proof.
void show_warnings_that_refuse_the_pdf();

// Some runs check their results while painting them: a portal's members in
// the editor's painting, a ceiling rail's moments and deflections in its
// results diagram. Such a run says which painting completes its checks;
// that painting, the first after the run, then ends the run as above.
enum class PaintedChecks { None, PortalMembers, CeilingDiagram };
void await_painted_checks(PaintedChecks which);
void painted_checks_done(PaintedChecks which);
// The painting the last run still awaits (None once it came): a run is
// over only when this is None.
PaintedChecks awaited_painted_checks();

// Rates the deflection of the member sections (member length a in mm) from
// the deflection list and the support rows: writes the section lines, the
// worst rating with its colour and place on the workbench, and its
// warnings. The result views call it; reports may call it without a paint.
// `points`: the deflection line already read, when the caller has it (the
// list's lines are then not read again).
void rate_member_deflections(int a, const std::vector<DeflectionPoint>* points = nullptr);

// Writes a rating's section lines, its worst rating with its colour and
// place on the workbench, and its warnings: what the results page and the
// report print of the deflection, for the rail and the ceiling rail alike.
struct RatingResult;
void show_deflection_rating(const RatingResult& r);

// The results overview beside a vertical member: mode 0 draws on the
// editor's side paint box, -1 into the off-screen report picture; L is the
// member length in mm.
void draw_result_overview(int mode, double L);
// Fills the results page's read-outs (largest deflection, moments, bending
// stress with its colour and warning) from the last run's deflection line,
// whether or not the result diagram is shown.
void show_result_readouts();
// The largest bending stress (N/mm^2) of the last run's deflection line as
// the results page shows it in the fire case: |M / W| with the member's
// plastic modulus from the fire-case window, rounded as the read-out is.
double fire_case_bending_stress();
