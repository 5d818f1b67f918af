// The member checks of the recalculation: bearing reactions, buckling of
// struts and rods, the support force limits, the frame-system brackets and
// the pipe clamp at the ceiling.
#include "Zelpl01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "FoundationRoutines.h"
#include "RecalcRules.h"
#include "RecalcStages.h"
#include "StaticsAccess.h"
#include "SysUtils.h"
#include "BearingReactions.h"
#include "Brandu.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DeflectionLine.h"
#include "ExtCtrls.h"
#include "FrameBracketCheck.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "PipeClampStatics.h"
#include "PointLoad.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "StrutBuckling.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <algorithm>
#include <cmath>

namespace {
// Reads the button's state at the moment of the call, so the bearing and buckling checks follow
// the construction chosen when they run.
bool pipe_clamp()
{
    return konstruktionsauswahl->SP_RS_DE->down();
}

// Widens the grid to at least ten columns, the length of a reaction row, and never narrows it. A
// grid that is already wider keeps its columns, which is why callers that clear it go by
// colCount().
TStringGrid* reaction_grid()
{
    TStringGrid* g = KBelastungen->StringGrid1;
    if (g->colCount() < 10)
        g->setColCount(10);
    return g;
}

// Gives the buckling grid at least the seven columns a result row fills. The seventh carries data
// too, although write_knick_header gives it no visible width.
TStringGrid* knick_grid()
{
    TStringGrid* g = knick->StringGrid1;
    if (g->colCount() < 7)
        g->setColCount(7);
    return g;
}

// Blank or space-only text counts as 0. Any other text must be a number StrToFloat accepts, as
// nothing here catches a failed conversion.
double strict_or_zero(const QString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : StrToFloat(text.trimmed());
}

// The rail rows of a section query from its first row on, the fields
// looked up once.
void append_rail_profiles(TADOQuery* q, std::vector<RailProfile>& rows)
{
    // Rows are appended, so a caller can collect several queries into one list. An empty query
    // returns before any field is looked up. The field references stay bound to the query and give
    // the values of whichever row Next() has reached; afterwards the query stands at its end.
    q->First();
    if (q->Eof())
        return;
    const TField& rail = q->FieldByName(QStringLiteral("Montageschiene"));
    const TField& yi = q->FieldByName(QStringLiteral("Yi"));
    const TField& zi = q->FieldByName(QStringLiteral("Zi"));
    const TField& a = q->FieldByName(QStringLiteral("A"));
    const TField& wy = q->FieldByName(QStringLiteral("Wy"));
    const TField& wz = q->FieldByName(QStringLiteral("Wz"));
    for (; !q->Eof(); q->Next())
        rows.push_back({rail.AsString(), yi.AsFloat(), zi.AsFloat(), a.AsFloat(), wy.AsFloat(), wz.AsFloat()});
}

// Closes the query, gives it new SQL and opens it again, so one query object can serve several
// filters in turn. The rows are copied out, and a list returned earlier survives the next call.
std::vector<RailProfile> rail_profiles(TADOQuery* q, const QString& sql)
{
    std::vector<RailProfile> rows;
    q->Close();
    q->setSQL(sql);
    q->Open();
    append_rail_profiles(q, rows);
    return rows;
}

void write_knick_header(TStringGrid* g)
{
    g->setColWidths(0, 150);
    g->setCells(0, 0, lookup_text(27, 0));
    g->setCells(1, 0, QStringLiteral("x [mm]"));
    g->setCells(2, 0, QStringLiteral("y [mm]"));
    g->setCells(3, 0, lookup_text(149, 0));
    g->setCells(4, 0, QStringLiteral("Fk ") + lookup_text(277, 0) + QStringLiteral(" [kN]"));
    g->setCells(5, 0, QStringLiteral("Fk ") + lookup_text(305, 0) + QStringLiteral(" [kN]"));
    // The headings measured in the window's font, as text_width_in does.
    const TFont& font = ZelPlan->Font();
    // Each column gets the width of its heading but at least 60, the first at least 120, plus 4
    // for spacing. A heading 45 wide gives 64, one 90 wide gives 94.
    for (int c = 0; c <= 5; ++c)
        g->setColWidths(c, std::max(font.text_width(g->cells(c, 0)), c == 0 ? 120 : 60) + 4);
    // The negative width hides the seventh column while its cells can still be written and read.
    g->setColWidths(6, -1);
}
}  // namespace

// Rates the section rows against the support limits and acts on the kind of breach: 0 leaves the
// run as it is, 1 can be accepted by the user, and any other kind ends the calculation. Accepting
// means SpeedButton28 is pressed again; refusing means the recalculation is started once more with
// the button released.
void check_support_force_limits(TObject* Sender)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    if (!q->Active())
        return;
    const SupportLimitResult r =
        check_support_limits(read_abschn_rows(*q), ZelPlan->SB_4S->down(), ZelPlan->SB_4C->down());
    // Showing and hiding are separate results. Hiding is applied last and would win if both were
    // set; with neither set the button keeps its state.
    if (r.showButton58)
        ZelPlan->SpeedButton58->setVisible(true);
    if (r.hideButton58)
        ZelPlan->SpeedButton58->setVisible(false);
    if (r.kind == 0)
        return;
    // Released before any message or rerun. SpeedButton28Click called below finds automatic
    // recalculation off, skips the stages and so does not reach this check again; with the button
    // still down the two would call each other repeatedly.
    ZelPlan->SpeedButton28->setDown(false);
    const QString exceeded = lookup_text(994, 0) + QLatin1Char(' ') + lookup_text(313, 0);
    const QString aborted = lookup_text(360, 0) + QLatin1Char('!');
    if (ZelPlan->feuer->tag() != 0) {
        // In the fire case the run stops at a breach; the user is told why
        // instead of finding automatic recalculation switched off.
        Application->MessageBox(exceeded + QStringLiteral("\n") + r.detail + aborted, lookup_text(354, 0), MB_OK);
        return;
    }
    if (r.kind == 1) {
        const QString msg = exceeded + QStringLiteral("!\n") + r.detail + lookup_text(365, 0) + QLatin1Char('?');
        // With SpeedButton58 up, a breach of kind 1 passes without a question: automatic
        // recalculation goes back on and the calling run continues.
        if (!ZelPlan->SpeedButton58->down()) {
            ZelPlan->SpeedButton28->setDown(true);
            return;
        }
        // Yes restores the button and lets the current run go on. No leaves it released and falls
        // through to the rerun below.
        if (Application->MessageBox(msg, lookup_text(354, 0), MB_YESNO) == IDYES) {
            ZelPlan->SpeedButton28->setDown(true);
            return;
        }
        ZelPlan->SpeedButton28Click(Sender);
        return;
    }
    Application->MessageBox(exceeded + QStringLiteral("\n") + r.detail + aborted, lookup_text(354, 0), MB_OK);
    ZelPlan->SpeedButton28Click(Sender);
}

// Gathers the element rows, the workbench entries and the previous panel texts into one input,
// lets pipe_clamp_statics calculate, then spreads the result over panels, grids and warning memo.
// run_recalculation calls it before the stages of the main sequence.
void run_pipe_clamp_statics()
{
    ClampInput in;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    for (q->First(); !q->Eof(); q->Next()) {
        ClampElement e;
        const auto f = [q](const char* name) -> TField& { return q->FieldByName(QLatin1String(name)); };
        e.LK = f("LK").AsString();
        e.Bauteil = f("Bauteil").AsString();
        // X is taken both as text here and as a number below, and so is XL1; Y goes along as text
        // alone.
        e.Xtext = f("X").AsString();
        e.Ytext = f("Y").AsString();
        e.XL1text = f("XL1").AsString();
        e.X = f("X").AsFloat();
        e.Richtung = f("Richtung").AsFloat();
        e.Kraft1 = f("Kraft1").AsFloat();
        e.Kraft2 = f("Kraft2").AsFloat();
        e.W01 = f("W01").AsFloat();
        e.W02 = f("W02").AsFloat();
        e.W11 = f("W11").AsFloat();
        e.XL1 = f("XL1").AsFloat();
        in.elements.push_back(e);
    }
    TStatik1* s = Statik1;
    // The position in this array is the index into the captions for reading and for writing back.
    // Changing the order would put texts of one panel on another unless pipe_clamp_statics changes
    // with it.
    TPanel* panels[] = {s->PanelRSlinks, s->PanelRSrechts, s->PanelRSyL, s->PanelRSyR, s->PanelRSy, s->PanelRS_LR};
    for (int i = 0; i < 6; ++i)
        in.previous.captions[size_t(i)] = panels[i]->caption();
    in.D = parse_number(s->Panel421->caption());
    // Cuts the decimals off toward zero, without rounding: 1250.7 becomes 1250.
    in.xC = int(std::trunc(parse_number(s->Edit25->text())));
    in.Fx = parse_number(s->Edit29->text());
    const CarrierCatalogue& cat = CarrierCatalogue::standard();
    for (size_t i = 0; i < 5; ++i)
        in.supportElements[i] = cat.supportElements[i];
    in.slendernessLeft = s->Panel457->tag();
    in.slendernessRight = s->Panel454->tag();
    TStringGrid* kg = knick_grid();
    TStringGrid* bg = reaction_grid();
    // Row 1 has to be read before the calculation, because the first buckling result is written
    // over that same row further down.
    for (int c = 0; c < 7; ++c)
        in.knickRow1[size_t(c)] = kg->cells(c, 1);
    in.tension = lookup_text(303, 0);
    in.buckling = lookup_text(617, 0);
    in.lengthZero = lookup_text(149, 0);

    const ClampResult r = pipe_clamp_statics(in);
    for (int i = 0; i < 6; ++i)
        panels[i]->setCaption(r.panels.captions[size_t(i)]);
    // Five rows leave rows 0 and 1 as they were and make room for three result rows, 2 to 4, which
    // are blanked first. If the calculation writes no grids, those blanks are what remains.
    bg->setRowCount(5);
    kg->setRowCount(5);
    for (int row = 2; row <= 4; ++row) {
        for (int c = 0; c < bg->colCount(); ++c)
            bg->setCells(c, row, QString());
        for (int c = 0; c < kg->colCount(); ++c)
            kg->setCells(c, row, QString());
    }
    if (r.gridsWritten) {
        // Reactions start below two heading rows, so result k goes to row k + 2 and the three fill
        // rows 2 to 4.
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 10; ++c)
                bg->setCells(c, k + 2, r.reactions[size_t(k)][size_t(c)]);
        KBelastungen->Panel1->setCaption(QString());
        // The buckling grid has a single heading row: result k goes to row k + 1, rows 1 to 3, and
        // the fifth row is dropped.
        kg->setRowCount(4);
        write_knick_header(kg);
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 7; ++c)
                kg->setCells(c, k + 1, r.knick[size_t(k)][size_t(c)]);
        knick->Panel1->setCaption(QString());
    }
    // Replaces the whole memo, also with an empty text, so a warning from the previous run goes.
    // The main sequence does not empty this memo for a pipe clamp, which keeps the text set here.
    s->Memo1->setText(r.warning);
    // The grids tell the workbench about breached rows once they are filled,
    // whether they are shown or not.
    KBelastungen->mark_breaches();
    knick->mark_breaches();
}

// Walks the deflection line for the fixing moments, derives the bearing reactions from them,
// stores the section rows and fills the reaction grid, then checks the frame parts and gives the
// warnings. It needs the deflection list of the current run, so it has to follow the stage that
// fills it. For a pipe clamp it stops once the rows are stored and the grid is reset.
void TZelPlan::K_BelastClick(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    std::vector<AbschnRow> rows = read_abschn_rows(*q);
    // The deflection list's lines are the stations of the fixing moments,
    // walked once in the list's order.
    SupportMoments walk(rows);
    const TStrings& list = speicher->ListB_XYV->items();
    const DeflectionListView line(list);
    const int lineCount = line.size();
    for (int i = 0; i < lineCount; ++i) {
        // A line made from numbers gives its position and moment as the
        // view reads them.
        i = list.readNumberLines(i, lineCount, [&walk](int, const TCarriedNumbers& n) {
            const DeflectionLineFields f = deflection_line_fields(n);
            walk.take(f.x, f.moment);
        });
        if (i == lineCount)
            break;
        // Text lines hold the position in column 0 and the moment in column 4, the same two values
        // the number lines give as x and moment.
        const double x = line.list_value(i, 0);
        walk.take(x, line.list_value(i, 4));
    }
    double lastM = 0.0;
    // An empty list has no last line to read, so lastM stays 0. The flag passed to moments() tells
    // that case from a real last moment of 0.
    if (lineCount > 0) {
        const auto* n = list.Numbers(lineCount - 1);
        lastM = n ? deflection_line_fields(*n).moment : line.list_value(lineCount - 1, 4);
    }
    const std::vector<double> moments = walk.moments(lineCount > 0, lastM);
    BearingInput in;
    in.c = StrToInt(Statik1->konstruk->caption());
    in.pipeClamp = pipe_clamp();
    in.fire = brand->tag() == 1;
    in.mountingAngle = lookup_text(63, 0);
    const CarrierCatalogue& cat = CarrierCatalogue::standard();
    // The loads are read only when a row takes its fixing moment from them;
    // the load table is left on its first row either way.
    TADOQuery* kraft = DataModule1->ADOQuery_BE_KRAFT;
    std::vector<KraftRow> loads;
    if (bearing_reactions_need_loads(rows)) {
        loads = read_kraft_rows(*kraft);
    } else {
        if (!kraft->Active())
            kraft->Open();
        kraft->First();
    }
    BearingResult r = bearing_reactions_at_moments(rows, loads, moments, in, cat);
    // Without a new value the field keeps the text it had.
    if (r.summekSet)
        Graph01->summek->setText(r.summek);
    write_abschn_rows(*q, rows);

    TStringGrid* g = reaction_grid();
    // Two heading rows come on top of the section rows: three sections make five grid rows, with
    // data in rows 2 to 4. A pipe clamp counts as no rows, which leaves the headings alone.
    const int n = in.pipeClamp ? 0 : int(rows.size());
    g->setRowCount(n + 2);
    g->ClearCells(0, 0, g->colCount() - 1, n + 1);
    g->setCells(0, 0, lookup_text(27, 0));
    g->setCells(0, 1, QString());
    g->setColWidths(0, std::max(text_width_in(ZelPlan->Font(), g->cells(0, 0)), 130) + 4);
    Graph01->StatusBar1->setColor(clBtnFace);
    if (in.pipeClamp)
        return;

    FramePartInput fp;
    fp.listCount = datenformular->ListBox1->items().Count();
    // Both edits must hold whole numbers here, whereas the buckling check reads the ceiling edit
    // through strict_or_zero and accepts a blank.
    fp.rightWallX = StrToInt(datenformular->Edit2->text());
    fp.ceilingY = StrToInt(datenformular->Edit3->text());
    fp.floor = datenformular->CheckBox1->checked();
    fp.tLeft = Statik1->CheckBox10->checked();
    fp.tRight = Statik1->CheckBox11->checked();
    fp.tFloor = Statik1->CheckBox12->checked();
    fp.tCeiling = Statik1->CheckBox13->checked();
    fp.forceExceeded = lookup_text(313, 0);
    fp.momentExceeded = lookup_text(312, 0);
    const FramePartResult frame = check_frame_parts(r.rows, fp, cat);

    // The result may have more lines than there are sections. Three sections with five result
    // lines need seven grid rows, not five.
    g->setRowCount(std::max(n + 2, int(r.rows.size()) + 2));
    for (size_t i = 0; i < r.rows.size(); ++i)
        for (int c = 0; c < 10; ++c)
            g->setCells(c, int(i) + 2, r.rows[i][size_t(c)]);

    // Shared by both breach kinds: puts the status text in the third panel, if there is one, and
    // opens the warnings page.
    const auto status = [] {
        if (TStatusPanel* p = Graph01->StatusBar1->Panels(2))
            p->setText(lookup_text(285, 0));
        Statik1->PageControl1->setActivePageIndex(8);
    };
    if (r.verticalBreach) {
        status();
        // The tag lets this pair of warnings through once per run; run_recalculation sets it back
        // to 0 at the start of the main sequence. The status text and page change above happen
        // regardless.
        if (datenformular->Fehler01->tag() == 0) {
            datenformular->Fehler01->setTag(1);
            add_statics_warning(lookup_text(284, 0), 0);
            add_statics_warning(lookup_text(411, 0) + QLatin1Char(' ') + lookup_text(325, 0), 0);
        }
    }
    if (r.horizontalBreach) {
        Statik1->Panel19->setCaption(lookup_text(412, 0) + QStringLiteral("??"));
        status();
        if (datenformular->Fehler05->tag() == 0) {
            datenformular->Fehler05->setTag(1);
            add_statics_warning(lookup_text(284, 0), 0);
            add_statics_warning(lookup_text(413, 0), 0);
        }
    }
    for (const QString& w : frame.warnings)
        add_statics_warning(w, 0);
    if (frame.showWarningsPage)
        Statik1->PageControl1->setActivePageIndex(8);
    KBelastungen->mark_breaches();
}

// Collects the member's data, has check_strut_buckling rate the struts and, where it applies, the
// column, then lists the rows and reports breaches. A breach releases SpeedButton28, and
// run_stages then skips the later stages unless the tag of kontroll is 1.
void TZelPlan::knick_BelastClick(TObject*)
{
    StrutBucklingInput in;
    in.k = StrToInt(Statik1->konstruk->caption());
    in.pipeClamp = pipe_clamp();
    in.extraAxial = parse_number(Graph01->Edit2->text());
    in.lkName = Graph01->LKName->caption();
    in.mainMember = Montageschiene->caption();
    in.tension = lookup_text(303, 0);
    // The rail tables and element rows are read for a column alone, meaning k of at least 1 and
    // one of these four names. In other cases those inputs keep their defaults and the database
    // reads are spared.
    const bool column = in.k >= 1
        && (in.lkName == QLatin1String("NC") || in.lkName == QLatin1String("NC7") || in.lkName == QLatin1String("AK")
            || in.lkName == QLatin1String("STF"));
    if (column) {
        in.IY = strict_or_zero(speicher->IY->text());
        in.Lang = strict_or_zero(speicher->Lang->text());
        in.ax1 = strict_or_zero(ax1->caption());
        in.ax2 = strict_or_zero(ax2->caption());
        in.lagex0 = strict_or_zero(datenformular->lagex0->text());
        in.ceilingY = strict_or_zero(datenformular->Edit3->text());
        in.sectionDepth = strict_or_zero(DBTeile->Panel2->caption());
        TADOQuery* nc = DataModule1->ADOQuery_SK_NC;
        const QString all = QStringLiteral("select * from NC_21 where Archiv = '0'");
        const bool fire = feuer->tag() == 1;
        in.columnRails = rail_profiles(nc, all);
        const QString hbn =
            QStringLiteral("select * from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBN')");
        const QString hb = QStringLiteral("select * from NC_21 where Archiv = '0' AND (HBemessung = 'HB')");
        // In the fire case the filter depends on TB_Profile: a rail marked HBN counts here if that
        // button is down, while the bracket list below takes HB and HBN either way. Outside the
        // fire case both lists are copies of the unfiltered one, which saves two queries.
        in.railRows = fire ? rail_profiles(nc, TB_Profile->down() ? hbn : hb) : in.columnRails;
        in.bracketRows = fire ? rail_profiles(nc, hbn) : in.columnRails;
        TADOQuery* older = DataModule1->ADOQuery_SK_MS05;
        older->Close();
        older->Open();
        append_rail_profiles(older, in.olderRails);
        TADOQuery* earlier = DataModule1->ADOQuery_SK_MS03;
        // This query is left open or closed as it was found, since other code may be using it; the
        // one above is always reopened to read it afresh.
        const bool earlierOpen = earlier->Active();
        if (!earlierOpen)
            earlier->Open();
        append_rail_profiles(earlier, in.earlierRails);
        if (!earlierOpen)
            earlier->Close();
        TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
        q->First();
        if (!q->Eof()) {
            // The fields are looked up once; they follow the current row.
            const auto f = [q](const char* name) -> const TField& { return q->FieldByName(QLatin1String(name)); };
            const TField &lk = f("LK"), &text02 = f("Text02"), &bauteil = f("Bauteil"), &zn = f("ZN");
            const TField &richtung = f("Richtung"), &xl1 = f("XL1"), &y1 = f("Y1"), &kraft1 = f("Kraft1");
            const TField &w07 = f("W07"), &w10 = f("W10"), &w17 = f("W17"), &w18 = f("W18"), &w19 = f("W19");
            for (; !q->Eof(); q->Next()) {
                EccentricRow e;
                e.LK = lk.AsString();
                e.Text02 = text02.AsString();
                e.Bauteil = bauteil.AsString();
                e.ZN = zn.AsString();
                e.Richtung = int(std::trunc(richtung.AsFloat()));
                e.XL1 = xl1.AsFloat();
                e.Y1 = y1.AsFloat();
                e.Kraft1 = kraft1.AsFloat();
                e.W07 = w07.AsFloat();
                e.W10 = w10.AsFloat();
                e.W17 = w17.AsFloat();
                e.W18 = w18.AsFloat();
                e.W19 = w19.AsFloat();
                in.ohne.push_back(e);
            }
        }
    }
    const StrutBucklingResult r =
        check_strut_buckling(read_abschn_rows(*DataModule1->ADOQuery_BE_ABSCHN), in, CarrierCatalogue::standard());

    TStringGrid* g = knick_grid();
    // Rows 0 to 199 are blanked before the grid shrinks to its heading. A pipe clamp skips this,
    // because its rows were already written by run_pipe_clamp_statics and must stay.
    if (!in.pipeClamp) {
        g->setRowCount(200);
        g->FillCells(0, 0, 6, 199, QStringLiteral(" "));
        g->setRowCount(1);
        write_knick_header(g);
    }
    // New rows go below whatever the grid holds: from row 1 after the reset above, or from row 4
    // when the pipe clamp has left four rows.
    int row = g->rowCount();
    for (const KnickRow& k : r.rows) {
        g->setRowCount(row + 1);
        for (int c = 0; c < 7; ++c)
            g->setCells(c, row, k[size_t(c)]);
        ++row;
    }
    // Cleared before the early returns, so no path leaves the utilisation line of an earlier run
    // standing.
    Statik1->Memo2->lines().Clear();
    const QString title = lookup_text(136, 0);
    if (!r.notCheckable.isEmpty()) {
        SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(466, 0) + QStringLiteral(": ") + r.notCheckable + QLatin1Char(' ')
                                    + lookup_text(409, 0),
                                title, MB_OK);
    }
    if (r.columnBreach) {
        SpeedButton28->setDown(false);
        Application->MessageBox(Montageschiene->caption(), title, MB_OK);
    }
    // The grid marks its breached rows after the run's own messages, as its
    // next painting would.
    if (!r.columnChecked) {
        knick->mark_breaches();
        return;
    }
    Statik1->Memo2->setVisible(r.memoShown);
    // Ends here without looking at the eccentric and slenderness breaches, which are reported
    // together with a visible memo.
    if (!r.memoShown) {
        knick->mark_breaches();
        return;
    }
    if (!r.utilisation.isEmpty())
        Statik1->Memo2->lines().Add(lookup_text(507, 0) + QStringLiteral(" (") + r.utilisation + QStringLiteral(") ")
                                    + lookup_text(415, 0));
    // Switches automatic recalculation off, shows the box, then empties the memo so that the new
    // warning replaces its contents. The box and the warning take separate texts because the
    // slenderness warning also names the limit of 200.
    const auto breach = [&](const QString& text, const QString& warning) {
        SpeedButton28->setDown(false);
        Application->MessageBox(text, title, MB_OK);
        Statik1->Memo1->setText(QString());
        add_statics_warning(warning, 0);
    };
    if (r.eccentricBreach) {
        const QString t = lookup_text(141, 0) + QStringLiteral(" (") + lookup_text(416, 0) + QLatin1Char(')');
        breach(t, t);
    }
    if (r.slenderBreach) {
        const QString t = lookup_text(141, 0) + QStringLiteral(" (") + lookup_text(466, 0) + QLatin1Char(')');
        breach(t, t + QStringLiteral(" > 200"));
    }
    knick->mark_breaches();
}

// Feeds the element rows and the deflection line to the bracket check and lists its lines in
// ListBox_DB, which is emptied first so no old lines remain. closing_steps triggers it last, for
// constructions with c above 0 and automatic recalculation still on.
void TZelPlan::AKT80_L100Click(TObject*)
{
    FrameBracketInput in;
    in.c = StrToInt(Statik1->konstruk->caption());
    speicher->ListBox_DB->items().Clear();
    in.ceilingY = strict_or_zero(datenformular->Edit3->text());
    in.lagex0 = strict_or_zero(datenformular->lagex0->text());
    in.warning = lookup_text(284, 0);
    in.momentTooLarge = lookup_text(761, 0);
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    q->First();
    if (!q->Eof()) {
        // The fields are looked up once; they follow the current row.
        const auto f = [q](const char* name) -> const TField& { return q->FieldByName(QLatin1String(name)); };
        const TField &text02 = f("Text02"), &bauteil = f("Bauteil"), &x1 = f("X1"), &y1 = f("Y1"), &xl1 = f("XL1");
        const TField &xl3 = f("XL3"), &w15 = f("W15"), &w19 = f("W19"), &w20 = f("W20");
        const TField &lk = f("LK"), &richtung = f("Richtung"), &xl2 = f("XL2"), &w16 = f("W16"), &w17 = f("W17");
        const TField& w18 = f("W18");
        // The values are matched to the row's members by position. Most are plain numbers, so a
        // swapped pair would compile and give wrong results; a new field must be placed in the
        // same spot here and in the struct.
        for (; !q->Eof(); q->Next())
            in.rows.push_back({text02.AsString(), bauteil.AsString(), x1.AsFloat(), y1.AsFloat(), xl1.AsFloat(),
                               xl3.AsFloat(), w15.AsFloat(), w19.AsFloat(), w20.AsFloat(), lk.AsString(),
                               richtung.AsFloat(), xl2.AsFloat(), w16.AsFloat(), w17.AsFloat(), w18.AsFloat()});
    }
    const DeflectionListView line(speicher->ListB_XYV->items());
    in.line.reserve(std::size_t(line.size()));
    for (int i = 0; i < line.size(); ++i) {
        // Takes position and total deflection, columns 0 and 2 of a text line, whereas the bearing
        // reactions use the moment in column 4. Lines made from numbers skip the text parsing.
        if (DeflectionLineFields f; line.numbers_of(i, f))
            in.line.push_back({f.x, f.yTotal});
        else
            in.line.push_back({line.list_value(i, 0), line.list_value(i, 2)});
    }
    const FrameBracketResult r = check_frame_brackets(in, CarrierCatalogue::standard());
    for (const QString& line : r.lines)
        speicher->ListBox_DB->items().Add(line);
    if (r.showWarningsPage)
        Statik1->PageControl1->setActivePageIndex(8);
    for (const QString& w : r.warnings)
        add_statics_warning(w, 0);
}
