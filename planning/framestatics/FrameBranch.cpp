// The frame steps of the hidden calculation form: each reads the form's
// lists, grids and edits, runs its step of the frame statics core and
// writes the results back in the lines and cells the later steps, the
// member check and the report pictures read.
#include "Berechnung_deu.h"
#include "Buttons.h"

#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "FrameChecks.h"
#include "FrameLists.h"
#include "FrameMemberCheck.h"
#include "FrameStatics.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "PortalMembers.h"
#include "Pu_tx_de_fbu.h"
#include "StaticsAccess.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include "ADODB.h"

using namespace framestatics;

namespace {

// Hung is asked first, so it would win if both buttons were down. None comes back when neither is
// pressed or the choice form does not exist yet, so a caller gets a usable variant at any time.
FrameVariant branch_variant()
{
    if (konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down())
        return FrameVariant::Hung;
    if (konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down())
        return FrameVariant::Standing;
    return FrameVariant::None;
}

// Without the data form the ceiling counts as 0; with it, an edit that holds no whole number makes
// StrToInt raise instead of falling back to 0.
int branch_ceiling_y()
{
    return datenformular ? StrToInt(datenformular->Edit3->text()) : 0;
}

QString branch_ff(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

// A grid cell as a number; an empty cell counts as 0.
double branch_cell(TStringGrid* g, int c, int r)
{
    const QString t = g->cells(c, r);
    return t.isEmpty() ? 0.0 : StrToFloat(t);
}

// Replaces the whole contents, which also removes the box's own name that branch_list puts into a
// new box.
void branch_set_lines(TListBox* box, const QStringList& lines)
{
    box->items().Clear();
    for (const QString& l : lines)
        box->items().Add(l);
}

// Adds behind what the box already holds. Step 1 empties the boxes, so a bending run needs a step
// 1 before it, or the points of two runs would stand one after the other in the same list.
void branch_append(TListBox* box, const BendingLine& line, const QString& wy)
{
    for (const BendingPoint& p : line)
        box->items().Add(bending_line_text(p, wy));
}

// Walks the query once from its first record and keeps the rows the frame steps can use. The walk
// moves the query's cursor and leaves it behind the last record read. Without the data module the
// result is empty.
std::vector<FrameElementRow> branch_element_rows()
{
    std::vector<FrameElementRow> rows;
    if (!DataModule1)
        return rows;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    const int n = q->RecordCount();
    q->First();
    auto num = [q](const char* name) {
        // A column the query lacks reads as 0 here and as empty text in txt, so a missing column
        // does not stop the step.
        TField* f = q->FindField(QLatin1String(name));
        return f ? f->AsFloat() : 0.0;
    };
    auto txt = [q](const char* name) {
        TField* f = q->FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    };
    for (int i = 0; i < n; ++i) {
        FrameElementRow r;
        r.LK = txt("LK");
        // LK is read first and decides alone, so the other columns are fetched just for rows that
        // count: TP_V1 and KF pass, a bare TP does not.
        const bool wanted = r.LK.startsWith(QLatin1String("TP_")) || r.LK == QLatin1String("KF")
            || r.LK == QLatin1String("QK") || r.LK == QLatin1String("RR");
        if (wanted) {
            r.Bauteil = txt("Bauteil");
            r.Text01 = txt("Text01");
            r.Text02 = txt("Text02");
            r.Richtung = txt("Richtung");
            r.W22 = txt("W22");
            r.X = num("X");
            r.X1 = num("X1");
            r.Y = num("Y");
            r.Y1 = num("Y1");
            r.XL1 = num("XL1");
            r.XL2 = num("XL2");
            r.Kraft1 = num("Kraft1");
            r.Kraft3 = num("Kraft3");
            r.W01 = num("W01");
            r.W03 = num("W03");
            r.W04 = num("W04");
            r.W06 = num("W06");
            r.W07 = num("W07");
            r.W08 = num("W08");
            r.W10 = num("W10");
            r.W11 = num("W11");
            r.W12 = num("W12");
            r.W13 = num("W13");
            r.W14 = num("W14");
            r.W15 = num("W15");
            r.W21 = num("W21");
            r.W27 = num("W27");
            rows.push_back(r);
        }
        // Stands outside the test, because a skipped row must move the cursor on as well.
        q->Next();
    }
    return rows;
}

// The portal as the bending steps read it from the form's edits.
FramePortal branch_portal(Tberechnung_DE* f)
{
    FramePortal p;
    p.variant = branch_variant();
    const int n = f->LB_Anker->items().Count();
    // Two anchor entries make one level: 2, 4 and 6 entries give 1, 2 and 3 levels.
    p.levels = n / 2;
    p.E = StrToFloat(f->Edit1->text());
    // Iy and G come back from the edits step 1 wrote. The middle value stays 0 here; Wy has its
    // own edits, 12 to 16, and is taken from them where it is needed.
    p.post1 = {StrToFloat(f->Edit6->text()), 0, StrToFloat(f->Edit17->text())};
    p.post2 = {StrToFloat(f->Edit7->text()), 0, StrToFloat(f->Edit18->text())};
    TEdit* iy[3] = {f->Edit8, f->Edit10, f->Edit11};
    TEdit* g[3] = {f->Edit19, f->Edit20, f->Edit21};
    TEdit* h[3] = {f->EditE1, f->EditE2, f->EditE3};
    TEdit* t[3] = {f->TR_E1, f->TR_E2, f->TR_E3};
    // The edits of absent levels are parsed too, so they must hold numbers even for a frame with
    // one level. The "0" that new section edits start with serves this.
    for (int i = 0; i < 3; ++i) {
        p.level[i].present = i < p.levels;
        p.level[i].section = {StrToFloat(iy[i]->text()), 0, StrToFloat(g[i]->text())};
        p.level[i].H = StrToInt(h[i]->text());
        p.level[i].d = StrToInt(t[i]->text());
    }
    p.ceiling_y = branch_ceiling_y();
    // Without this form the post height and EB1 keep the values a new FramePortal starts with.
    if (PU_TX_DE_FB) {
        p.post_height = StrToInt(PU_TX_DE_FB->Edit4->text());
        p.EB1 = StrToInt(PU_TX_DE_FB->Edit_EB1->text());
    }
    // The first three fields of a line are two whole numbers and a decimal one. Step 1 must have
    // filled the box: a new one holds its own name, which StrToInt does not accept.
    for (int i = 0; i < f->LB_Bel->items().Count(); ++i) {
        const QString line = f->LB_Bel->items()[i];
        p.loads.push_back({StrToInt(extract_field(line, 0)), StrToInt(extract_field(line, 1)),
                           StrToFloat(extract_field(line, 2))});
    }
    return p;
}

// The unrolled frame as step 1 left it in the grid: member coordinates,
// the fixed-end forces of level 1 and the loads on its joint; levels 2 and 3
// get their fixed-end forces anew from the load list (the grid's joint cells
// and the level edits may hold other values by now).
FrameChain branch_chain(TStringGrid* g1, int n, const FramePortal& portal)
{
    FrameChain chain;
    chain.n = n;
    // The chain has n + 1 members with level 1 in the middle: for n = 4, members 0 and 1 belong to
    // post V1, member 2 is the level, and members 3 and 4 belong to post V2.
    chain.level_member = n / 2;
    for (int j = 0; j <= n; ++j) {
        // Column 0 holds the captions; after it each member takes three columns for start, length
        // and end. Member 2 has mid = 8 and so the columns 7, 8 and 9.
        const int mid = 3 * j + 2;
        ChainMember m;
        m.post = j != chain.level_member;
        m.start = StrToFloat(g1->cells(mid - 1, 1));
        m.length = StrToInt(g1->cells(mid, 1));
        m.end = StrToFloat(g1->cells(mid + 1, 1));
        // Just the level member takes forces, moments and the joint sum from the grid; in a post
        // segment these fields keep their defaults.
        if (!m.post) {
            m.RA = branch_cell(g1, mid - 1, 2);
            m.RB = branch_cell(g1, mid + 1, 2);
            m.MA = branch_cell(g1, mid - 1, 3);
            m.MB = branch_cell(g1, mid + 1, 3);
            m.node_sum = branch_cell(g1, mid - 1, 5);
        }
        chain.members.push_back(m);
    }
    // The upper levels span the same two posts, so the length of level 1 serves for them too.
    const int L = chain.members[static_cast<size_t>(chain.level_member)].length;
    if (n >= 4) {
        chain.has_level2 = true;
        chain.level2 = level_fixed_end_forces(portal, 1, L);
    }
    if (n >= 6) {
        chain.has_level3 = true;
        chain.level3 = level_fixed_end_forces(portal, 2, L);
    }
    return chain;
}

void branch_level_edits(Tberechnung_DE* f, int index, const LevelEndForces& e)
{
    // index is 1 for level 2 and 2 for level 3, hence the index - 1 below. Level 1 keeps its
    // values in the grid and has no row here, so 0 must not be passed. The order within a row has
    // to match that of v.
    TEdit* edits[2][4] = {{f->Edit_KE2L, f->Edit_KE2R, f->Edit_ME2L, f->Edit_ME2R},
                          {f->Edit_KE3L, f->Edit_KE3R, f->Edit_ME3L, f->Edit_ME3R}};
    const double v[4] = {e.KL, e.KR, e.ML, e.MR};
    for (int k = 0; k < 4; ++k)
        edits[index - 1][k]->setText(branch_ff("0.00000000", v[k]));
}

// A hidden edit is the store for one number between the steps. Its start text lets StrToFloat read
// it before a step has written to it.
TEdit* branch_edit(QWidget* owner, const char* name, const char* text)
{
    auto* e = new TEdit(owner);
    e->setObjectName(QLatin1String(name));
    e->setText(QLatin1String(text));
    e->setVisible(false);
    return e;
}

// The name as first entry means a new box counts one item, not none, until step 1 clears it.
// Readers must not take that entry for a result line.
TListBox* branch_list(QWidget* owner, const char* name)
{
    auto* l = new TListBox(owner);
    l->setObjectName(QLatin1String(name));
    l->setVisible(false);
    l->items().Add(QLatin1String(name));
    return l;
}

}  // namespace

// Reads the edits and lists anew at each call, so the portal is that of the last step run. While
// the form does not exist the caller gets a default portal.
FramePortal form_portal()
{
    return berechnung_DE ? branch_portal(berechnung_DE) : FramePortal{};
}

// The member check adds these loads to the connector forces of a post; span is the length of level
// 1 as it stands in the result table.
PostJointLoads form_post_joint_loads(int span)
{
    return berechnung_DE ? post_joint_loads(branch_portal(berechnung_DE), span) : PostJointLoads{};
}

// Creates the controls the steps store their values in and ties the steps to their buttons. The
// three Trastel buttons must exist before this call, since their OnClick is set here. The steps
// build on each other: berechnung, then mom_vergleich, then biegung, and last Button9 for two
// levels or Button7 for three.
void Tberechnung_DE::create_frame_controls()
{
    LB_MS = branch_list(this, "LB_MS");
    LB_Bel = branch_list(this, "LB_Bel");
    LB_Bel_V = branch_list(this, "LB_Bel_V");
    LB_SL_VE = branch_list(this, "LB_SL_VE");
    LB_V1 = branch_list(this, "LB_V1");
    LB_V2 = branch_list(this, "LB_V2");
    LB_E1 = branch_list(this, "LB_E1");
    LB_E2 = branch_list(this, "LB_E2");
    LB_E3 = branch_list(this, "LB_E3");
    Edit6 = branch_edit(this, "Edit6", "0");
    Edit7 = branch_edit(this, "Edit7", "0");
    Edit8 = branch_edit(this, "Edit8", "0");
    Edit10 = branch_edit(this, "Edit10", "0");
    Edit11 = branch_edit(this, "Edit11", "0");
    Edit12 = branch_edit(this, "Edit12", "0");
    Edit13 = branch_edit(this, "Edit13", "0");
    Edit14 = branch_edit(this, "Edit14", "0");
    Edit15 = branch_edit(this, "Edit15", "0");
    Edit16 = branch_edit(this, "Edit16", "0");
    Edit17 = branch_edit(this, "Edit17", "0");
    Edit18 = branch_edit(this, "Edit18", "0");
    Edit19 = branch_edit(this, "Edit19", "0");
    Edit20 = branch_edit(this, "Edit20", "0");
    Edit21 = branch_edit(this, "Edit21", "0");
    Edit_KE2L = branch_edit(this, "Edit_KE2L", "0");
    Edit_KE2R = branch_edit(this, "Edit_KE2R", "0");
    Edit_KE3L = branch_edit(this, "Edit_KE3L", "0");
    Edit_KE3R = branch_edit(this, "Edit_KE3R", "0");
    faktorE1 = branch_edit(this, "faktorE1", "1");
    korrekturE1 = branch_edit(this, "korrekturE1", "1");
    Panel13 = new TPanel(this);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    Panel13->setVisible(false);
    // The pairs hold the addresses of the form's pointers, so the loop can fill them. The object
    // names below run in parallel and must keep the same order.
    const std::pair<TButton**, const char*> buttons[] = {
        {&Button9, "anzahl_STA=4"}, {&Button7, "anzahl_STA=6"}, {&darstellung_biegung, "darstellung_biegung"}};
    const char* names[] = {"Button9", "Button7", "darstellung_biegung"};
    int i = 0;
    for (const auto& [slot, caption] : buttons) {
        *slot = new TButton(this);
        (*slot)->setObjectName(QLatin1String(names[i++]));
        (*slot)->setCaption(QLatin1String(caption));
        (*slot)->setVisible(false);
    }
    Button9->OnClick = [this](TObject* s) { Button9Click(s); };
    Button7->OnClick = [this](TObject* s) { Button7Click(s); };
    darstellung_biegung->OnClick = [this](TObject* s) { darstellung_biegungClick(s); };
    berechnung_Trastel->OnClick = [this](TObject* s) { berechnung_TrastelClick(s); };
    mom_vergleich_Trastel->OnClick = [this](TObject* s) { mom_vergleich_TrastelClick(s); };
    biegung_Trastel->OnClick = [this](TObject* s) { biegung_TrastelClick(s); };
    // The form exists from start-up on: from now on the editor's painting
    // checks every frame member it draws.
    frame_member_check_hook() = check_frame_member;
}

// Step 1 turns the element rows into the lists, the section edits and the unrolled frame in
// StringGrid1. The lists and edits are written before the anchor count is tested, so they are new
// even when no frame can be unrolled.
void Tberechnung_DE::berechnung_TrastelClick(TObject*)
{
    for (TListBox* l : {LB_MS, LB_Anker, LB_Bel, LB_Bel_V, LB_SL_VE, LB_V1, LB_V2, LB_E1, LB_E2, LB_E3})
        l->items().Clear();
    // Zeroes the extreme values, so that those of an earlier run do not stay on the page when this
    // step ends early.
    if (Statik1)
        for (TPanel* p : {Statik1->maxD, Statik1->minD, Statik1->maxM, Statik1->minM, Statik1->maxBS})
            p->setCaption(branch_ff("0.00", 0));

    const std::vector<FrameElementRow> rows = branch_element_rows();
    const FrameLists L = build_frame_lists(rows, [](int n) { return lookup_text(n, 10); });
    branch_set_lines(LB_MS, L.LB_MS);
    branch_set_lines(LB_Anker, L.LB_Anker);
    branch_set_lines(LB_Bel, L.LB_Bel);
    branch_set_lines(LB_Bel_V, L.LB_Bel_V);
    branch_set_lines(LB_SL_VE, L.LB_SL_VE);
    // E, like the sections and level heights below, is overwritten only when the rows supplied it;
    // otherwise the edit keeps its text.
    if (L.E_set)
        Edit1->setText(branch_ff("0.00", L.E));
    auto member = [](const MemberEdits& m, TEdit* iy, TEdit* wy, TEdit* g) {
        if (!m.set)
            return;
        iy->setText(branch_ff("0.000", m.Iy));
        wy->setText(branch_ff("0.000", m.Wy));
        g->setText(branch_ff("0.000", m.G));
    };
    member(L.v1, Edit6, Edit12, Edit17);
    member(L.v2, Edit7, Edit13, Edit18);
    member(L.e[0], Edit8, Edit14, Edit19);
    member(L.e[1], Edit10, Edit15, Edit20);
    member(L.e[2], Edit11, Edit16, Edit21);
    TEdit* heights[3] = {EditE1, EditE2, EditE3};
    TEdit* profiles[3] = {TR_E1, TR_E2, TR_E3};
    for (int i = 0; i < 3; ++i)
        if (L.level_set[i]) {
            heights[i]->setText(branch_ff("0", L.H[i]));
            profiles[i]->setText(branch_ff("0", L.d[i]));
        }
    if (L.pipe_seen)
        Panel13->setCaption(L.pipe_line);

    // The unrolled frame.
    const int n = LB_Anker->items().Count();
    // The unrolled chain exists for one, two or three levels. More than 6 anchor entries bring a
    // warning, while 0, 1, 3 or 5 end the step without one; in either case StringGrid1 keeps its
    // old contents.
    if (n != 2 && n != 4 && n != 6) {
        if (n > 6)
            add_statics_warning(lookup_text(1538), 0);
        return;
    }
    // Built from the lists at hand and not from the edits, which hold Iy and G rounded to three
    // decimals. The later steps do go through the edits, by way of branch_portal.
    const FramePortal portal = portal_from_lists(L, branch_variant(), branch_ceiling_y(), 0, 0);
    // A load midway between two levels would count on either; it is left
    // out, and the user is told so.
    for (const FrameLoad& load : unassigned_loads(portal))
        add_statics_warning(lookup_text(1591).arg(load.x).arg(load.y), 0);
    // A load beside the posts loads no member; it is named as a load off
    // any other member is.
    const std::vector<LoadOffMember> off = loads_off_levels(rows, portal.L1);
    for (const LoadOffMember& o : off)
        name_load_off_member(o.designation, o.label, o.x, o.y, o.reach != LoadReach::Nothing);
    // Called once after the loop, and not at all when every load lies on a level.
    if (!off.empty())
        show_statics_warnings_page(true);
    const FrameChain chain = unroll_frame(portal);
    TStringGrid* g = StringGrid1;
    // Three columns for each of the n + 1 members and one for the captions: 3(n + 1) + 1 = 3n + 4,
    // so 10 columns for n = 2 and 22 for n = 6.
    const int cols = 3 * n + 4;
    // Row 5 takes the joint sum, so six rows are the least. One line in LB_MS gives 1 + 5 = 6; an
    // empty list leaves the step below before a cell is written.
    g->setRowCount(LB_MS->items().Count() + 5);
    g->setColCount(cols);
    g->setColWidths(0, 100);
    if (LB_MS->items().Count() == 0)
        return;
    g->setCells(0, 0, QStringLiteral("x0=") + extract_field(LB_MS->items()[0], 0));
    g->setCells(0, 1, frame_profile_prefix());
    g->setCells(0, 2, QStringLiteral("Kräfte N"));
    g->setCells(0, 3, QStringLiteral("Momente Nmm"));
    for (size_t j = 0; j < chain.members.size(); ++j) {
        const ChainMember& m = chain.members[j];
        const int u = 3 * static_cast<int>(j) + 1;
        g->setCells(u, 0, QStringLiteral("L"));
        g->setCells(u + 1, 0, QStringLiteral("1(L)"));
        g->setCells(u + 2, 0, QStringLiteral("R"));
        g->setCells(u, 1, FloatToStr(m.start));
        g->setCells(u + 1, 1, FloatToStr(m.length));
        g->setCells(u + 2, 1, FloatToStr(m.end));
        // Eight decimals, because the next steps read these texts back as their input.
        g->setCells(u, 2, branch_ff("0.00000000", m.RA));
        g->setCells(u + 2, 2, branch_ff("0.00000000", m.RB));
        g->setCells(u, 3, branch_ff("0.00000000", m.MA));
        g->setCells(u + 2, 3, branch_ff("0.00000000", m.MB));
        g->setCells(u, 5, branch_ff("0.00000000", m.node_sum));
    }
    // These fixed-end values are a start: the next step replaces them if it can solve the portal
    // as a frame.
    if (chain.has_level2) {
        Edit_KE2L->setText(branch_ff("0.00000000", chain.level2.KL));
        Edit_KE2R->setText(branch_ff("0.00000000", chain.level2.KR));
        Edit_ME2L->setText(branch_ff("0.00000000", chain.level2.ML));
        Edit_ME2R->setText(branch_ff("0.00000000", chain.level2.MR));
    }
    if (chain.has_level3) {
        Edit_KE3L->setText(branch_ff("0.00000000", chain.level3.KL));
        Edit_KE3R->setText(branch_ff("0.00000000", chain.level3.KR));
        Edit_ME3L->setText(branch_ff("0.00000000", chain.level3.ML));
        Edit_ME3R->setText(branch_ff("0.00000000", chain.level3.MR));
    }
}

// The chain balancing goes into the record of StringGrid2; the result table
// StringGrid3 and the edits of levels 2 and 3 take the end values of the
// portal solved as a frame that sways.
void Tberechnung_DE::mom_vergleich_TrastelClick(TObject*)
{
    const int c = LB_Anker->items().Count();
    if (c != 2 && c != 4 && c != 6)
        return;
    TStringGrid* g1 = StringGrid1;
    const int cols = g1->colCount();
    const int members = c + 1;
    // The grid must be at least as wide as the present anchor count needs, 16 columns for 4
    // entries. A grid left over from a smaller frame ends the step here.
    if (cols < 3 * members + 1)
        return;
    // Iy per member: post V1 segments, level 1, post V2 segments.
    std::vector<int> lengths;
    std::vector<double> iy, ms, me;
    for (int j = 0; j < members; ++j) {
        const int mid = 3 * j + 2;
        lengths.push_back(StrToInt(g1->cells(mid, 1)));
        // For c = 4 the members 0 and 1 take Iy from Edit6, member 2 from Edit8, and members 3 and
        // 4 from Edit7, the same order as in the chain.
        TEdit* e = j < c / 2 ? Edit6 : j == c / 2 ? Edit8 : Edit7;
        iy.push_back(StrToFloat(e->text()));
        ms.push_back(StrToFloat(g1->cells(mid - 1, 3)));
        me.push_back(StrToFloat(g1->cells(mid + 1, 3)));
    }
    const std::vector<BalancedMember> record = distribute_moments(lengths, iy, ms, me);
    // The end values that count come from the portal solved as a frame that
    // sways; the chain balancing stays as the record and stands in only when
    // the frame cannot be solved.
    const FramePortal portal = branch_portal(this);
    const FrameChain chain = branch_chain(g1, c, portal);
    const PortalFrameSolution frame = solve_portal_frame(portal, chain);
    const std::vector<BalancedMember>& b = frame.ok ? frame.members : record;

    // The balancing record: the moments that entered and the balanced ones in row 150.
    TStringGrid* g2 = StringGrid2;
    // The record needs as many columns as the chain, and more than 150 rows, since the balanced
    // moments go to row 150.
    g2->setColCount(cols);
    g2->setRowCount(160);
    g2->setColWidths(0, 100);
    g2->setCells(0, 0, QStringLiteral("Momente ausg"));
    for (int x = 1; x < cols; ++x) {
        g2->setCells(x, 0, g1->cells(x, 3));
        g2->setCells(x, 3, g1->cells(x, 3));
    }
    TStringGrid* g3 = StringGrid3;
    g3->setColCount(cols);
    g3->setRowCount(8);
    g3->setColWidths(0, 100);
    // The null entry marks row 1, which takes the profile prefix instead of a fixed caption. The
    // texts hold umlauts, hence fromUtf8.
    const char* captions[7] = {"x = 300", nullptr, "Kräfte N", "Momente Nmm", "Momente neu", "Kräfte + ", "Winkel"};
    for (int r = 0; r < 7; ++r)
        g3->setCells(0, r, captions[r] ? QString::fromUtf8(captions[r]) : frame_profile_prefix());
    // Positions, forces and fixed-end moments are copied over, so that the bending step and the
    // member check find them in the same table as the end values.
    for (int x = 1; x < cols; ++x)
        for (int r = 0; r < 4; ++r)
            g3->setCells(x, r, g1->cells(x, r));
    for (int j = 0; j < members; ++j) {
        const int s = 3 * j + 1, e = 3 * j + 3;
        const BalancedMember& m = b[static_cast<size_t>(j)];
        // Row 150 takes the chain balancing even when the solved frame supplies the end values in
        // StringGrid3.
        g2->setCells(s, 150, FloatToStr(record[static_cast<size_t>(j)].M_start));
        g2->setCells(e, 150, FloatToStr(record[static_cast<size_t>(j)].M_end));
        g3->setCells(s, 4, FloatToStr(m.M_start));
        g3->setCells(e, 4, FloatToStr(m.M_end));
        // The shear from the end moments is equal and opposite at the two ends, so it adds no net
        // load to the member. The check adds this row to the forces of row 2.
        g3->setCells(s, 5, FloatToStr(m.dV));
        g3->setCells(e, 5, FloatToStr(-m.dV));
    }
    // Levels 2 and 3 now carry their end values in the frame; their bending
    // lines and connector checks read them here.
    if (frame.ok && chain.has_level2)
        branch_level_edits(this, 1, frame.level2);
    if (frame.ok && chain.has_level3)
        branch_level_edits(this, 2, frame.level3);
}

// Step 3 bends the posts and level 1 from the result table and leaves the slopes at the member
// ends in row 6, which the steps for levels 2 and 3 start from.
void Tberechnung_DE::biegung_TrastelClick(TObject*)
{
    const int n = LB_Anker->items().Count();
    if (n != 2 && n != 4 && n != 6)
        return;
    const FramePortal p = branch_portal(this);
    TStringGrid* g3 = StringGrid3;
    std::vector<BendingMemberInput> in;
    for (int j = 0; j <= n; ++j) {
        const int c = 3 * j + 2;
        // This caption comes with the copy made in step 2. If it is absent the table does not fit
        // the anchor count, and the step ends before a line is appended.
        if (g3->cells(c, 0) != QLatin1String("1(L)"))
            return;
        BendingMemberInput m;
        // StrToInt wants whole millimetres. Step 1 writes positions with FloatToStr, so a start of
        // 300 reads back as "300", while one with decimals would raise here.
        m.start = StrToInt(g3->cells(c - 1, 1));
        m.length = StrToInt(g3->cells(c, 1));
        m.end = StrToInt(g3->cells(c + 1, 1));
        m.RA = branch_cell(g3, c - 1, 2);
        m.M0 = branch_cell(g3, c - 1, 4);
        m.dV = branch_cell(g3, c - 1, 5);
        in.push_back(m);
    }
    FrameBending out;
    bend_posts_and_level1(p, in, out);
    branch_append(LB_V1, out.V1, Edit12->text());
    branch_append(LB_E1, out.E1, Edit14->text());
    // The statics give post V2's lines in rising positions, and at a joint
    // in the order a walk up the post meets them; a sort by text would put
    // a joint's lines in the order of their figures.
    LB_V2->setSorted(false);
    branch_append(LB_V2, out.V2, Edit13->text());
    // The slope goes into the member's end column, column 3 for member 0 and column 6 for member
    // 1. A member that could not be bent gets no slope here.
    for (size_t j = 0; j < out.slope_written.size(); ++j)
        if (out.slope_written[j])
            g3->setCells(3 * static_cast<int>(j) + 3, 6, FloatToStr(out.end_slopes[j]));
    for (const QString& member : out.messages)
        add_statics_warning(lookup_text(1539).arg(member), 0);
}

namespace {

// One level between the posts; the slope cells come from the bending of the
// posts, which leaves them empty when it could not bend a member.
void branch_level(Tberechnung_DE* f, int index, int lengthCol, int startCol, int endCol, bool oneMore)
{
    TStringGrid* g3 = f->StringGrid3;
    if (g3->cells(startCol, 6).isEmpty() || g3->cells(endCol, 6).isEmpty())
        return;
    const FramePortal p = branch_portal(f);
    TEdit* force = index == 1 ? f->Edit_KE2L : f->Edit_KE3L;
    TEdit* moment = index == 1 ? f->Edit_ME2L : f->Edit_ME3L;
    TEdit* wy = index == 1 ? f->Edit15 : f->Edit16;
    BendingLine line;
    QString message;
    // On failure the level's list receives nothing and the message names what could not be bent,
    // so no half line reaches the check.
    if (!bend_level(p, index, StrToInt(g3->cells(lengthCol, 1)), StrToFloat(force->text()),
                    StrToFloat(moment->text()), StrToFloat(g3->cells(startCol, 6)), StrToFloat(g3->cells(endCol, 6)),
                    oneMore, line, &message)) {
        add_statics_warning(lookup_text(1539).arg(message), 0);
        return;
    }
    branch_append(index == 1 ? f->LB_E2 : f->LB_E3, line, wy->text());
}

}  // namespace

// Two levels, so five members: column 8 holds the length of level 1, which level 2 shares. Column
// 3 is the end of the first V1 segment and column 12 the end of the first V2 segment, the two
// joints where level 2 meets the posts.
void Tberechnung_DE::Button9Click(TObject*)
{
    branch_level(this, 1, 8, 3, 12, false);
}

// Three levels, so seven members with the shared length in column 11. Level 2 runs between the
// joints at columns 6 and 15, level 3 between those at 3 and 18. The last argument makes the lines
// one millimetre longer, which the level check allows for.
void Tberechnung_DE::Button7Click(TObject*)
{
    branch_level(this, 1, 11, 6, 15, true);
    branch_level(this, 2, 11, 3, 18, true);
}

void Tberechnung_DE::darstellung_biegungClick(TObject*)
{
    // No step presses it; it leaves nothing behind.
}
