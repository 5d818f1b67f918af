// The recalculation run of the main window: it closes the placement forms,
// dispatches on the construction kind, runs the calculation stages in their
// fixed order behind the progress window and ends with the limits, the
// result positions, the fire-case check and the frame bracket check.
#include "Zelpl01.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Duebelu.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "FrameMemberCheck.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "PaintControls.h"
#include "PointLoad.h"
#include "Pu_tx_de_fbu.h"
#include "RecalcRules.h"
#include "RecalcStages.h"
#include "Statik01.h"
#include "StaticsAccess.h"
#include "StoredValues.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "progress.h"
#include "speicher.h"

#include <QScopeGuard>

#include <optional>

#include <cmath>

namespace {
bool auto_on()
{
    return ZelPlan->SpeedButton28->down();
}

void set_progress(int position)
{
    progress->ProgressBar1->setPosition(position);
}

// The fields of every ohne row the run's rules read, from the first row.
std::vector<ElementLine> element_lines()
{
    std::vector<ElementLine> rows;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    if (!q->Active())
        return rows;
    q->First();
    if (q->Eof())
        return rows;
    // The fields are looked up once; they follow the current row.
    const TField& lk = q->FieldByName(QStringLiteral("LK"));
    const TField& bauteil = q->FieldByName(QStringLiteral("Bauteil"));
    const TField& x = q->FieldByName(QStringLiteral("X"));
    const TField& x1 = q->FieldByName(QStringLiteral("X1"));
    const TField& xl1 = q->FieldByName(QStringLiteral("XL1"));
    rows.reserve(size_t(q->RecordCount()));
    for (; !q->Eof(); q->Next()) {
        if (const QVariant* v = q->current_values())
            rows.push_back({stored_text(v, lk), stored_text(v, bauteil), stored_number(v, x), stored_number(v, x1),
                            stored_number(v, xl1)});
        else
            rows.push_back({lk.AsString(), bauteil.AsString(), x.AsFloat(), x1.AsFloat(), xl1.AsFloat()});
    }
    return rows;
}

// A memo that holds no line is left alone: setting a control's text to the
// text it has changes nothing and tells nobody, as with the old controls.
void empty_memo(TMemo* memo)
{
    if (memo->lines().Count() > 0)
        memo->setText(QString());
}

void empty_grid_headings()
{
    KBelastungen->Panel1->setCaption(QString());
    knick->Panel1->setCaption(QString());
}

// What a refused run leaves on the pages: no figure. The results page and
// its diagram, the deflection line the overview and the report read, the
// anchor overview and the bearing reactions are emptied as by File > New;
// the warnings say why. The buckling grid and the component load list stay:
// a member too slender or a component overloaded is named there with the
// figures that refused it.
void clear_refused_figures()
{
    speicher->ListB_XYV->items().Clear();
    Statik1->show_no_results();
    clear_anchor_overview();
    if (auto* bearings = KBelastungen.existing())
        bearings->StringGrid1->setRowCount(2);
}

// ---------------------------------------------------------------- branches
void copy_moment(TEdit* from, int column)
{
    berechnung_DE->StringGrid1->setCells(column, 3,
                                         FormatFloat(QStringLiteral("0.00000000"), StrToFloat(from->text())));
}

}  // namespace

namespace {
// The portal's members as the rows hold them, and the first that the
// portal windows would not have made, in the user's words; empty when
// every member is one they make.
QString portal_member_refused_words()
{
    std::vector<PortalMemberLine> lines;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    if (!q->Active())
        return {};
    const int at = q->RecNo();
    // An empty value reads 0, as the portal's windows read it.
    const auto number = [q](const char* field) {
        double v = 0;
        return TryStrToFloat(q->FieldByName(QLatin1String(field)).AsString().trimmed(), v) ? v : 0.0;
    };
    // The portal window writes its ceiling's place as Y1 alone.
    for (q->First(); !q->Eof(); q->Next())
        lines.push_back({q->FieldByName(QStringLiteral("LK")).AsString(), q->FieldByName(QStringLiteral("Bauteil")).AsString(),
                         number("Y") != 0 ? number("Y") : number("Y1"), number("Richtung")});
    if (at > 0 && at <= q->RecordCount())
        q->setRecNo(at);
    const PortalMemberRefusal r = portal_member_refusal(lines);
    QString why;
    switch (r.fault) {
    case PortalMemberFault::None:
        return {};
    case PortalMemberFault::UnknownProfile:
        why = lookup_text(2143, 0);
        break;
    case PortalMemberFault::Orientation:
        why = lookup_text(2144, 0).arg(FloatToStr(r.richtung));
        break;
    case PortalMemberFault::LevelAtFixing:
        why = lookup_text(2145, 0);
        break;
    }
    return lookup_text(2142, 0).arg(r.member, r.designation, FormatFloat(QStringLiteral("0"), r.y), why);
}
}  // namespace

bool portal_lacks_a_member()
{
    bool v1 = false, v2 = false, e1 = false;
    for (const ElementLine& r : element_lines()) {
        v1 = v1 || r.LK == QLatin1String("TP_V1");
        v2 = v2 || r.LK == QLatin1String("TP_V2");
        e1 = e1 || r.LK == QLatin1String("TP_E1");
    }
    return !(v1 && v2 && e1);
}

namespace {
// Returns true when the run ends here.
bool portal_branch(TObject* Sender)
{
    bool endRun = false;
    if (auto_on()) {
        TStringGrid* g2 = berechnung_DE->StringGrid2;
        for (int r = 0; r < g2->rowCount(); ++r)
            for (int c = 0; c < g2->colCount(); ++c)
                g2->setCells(c, r, QString());
        // A member the portal windows would not make (a saved file's) is
        // named, and nothing is calculated from it.
        const QString refusedMember = portal_member_refused_words();
        if (!portal_lacks_a_member() && refusedMember.isEmpty()) {
            Statik1->Panel171->setColor(clLime);
            Statik1->Panel258->setCaption(QStringLiteral("0"));
            PU_TX_DE_FB->Timer2->setTag(-1);
            PU_TX_DE_FB->Timer2->setEnabled(true);
            if (!konstruktionsauswahl->SP_RS_DE->down())
                empty_memo(Statik1->Memo1);
            berechnung_DE->berechnung_Trastel->Click();
            const int n = berechnung_DE->LB_Anker->items().Count();
            show_portal_result_layout(n);
            if (n == 4) {
                copy_moment(berechnung_DE->Edit_ME2L, 3);
                copy_moment(berechnung_DE->Edit_ME2R, 12);
            } else if (n == 6) {
                copy_moment(berechnung_DE->Edit_ME2L, 6);
                copy_moment(berechnung_DE->Edit_ME2R, 15);
                copy_moment(berechnung_DE->Edit_ME3L, 3);
                copy_moment(berechnung_DE->Edit_ME3R, 18);
            }
            berechnung_DE->mom_vergleich_Trastel->Click();
            berechnung_DE->biegung_Trastel->Click();
            if (n == 4)
                berechnung_DE->Button9Click(Sender);
            else if (n == 6)
                berechnung_DE->Button7Click(Sender);
            ZelPlan->NeuzeichnenClick(Sender);
        } else {
            // Refused without figures; the warnings page says why.
            ZelPlan->SpeedButton28->setDown(false);
            if (!konstruktionsauswahl->SP_RS_DE->down())
                empty_memo(Statik1->Memo1);
            add_statics_warning(lookup_text(142, 0) + QLatin1Char('!'), 0);
            add_statics_warning(refusedMember.isEmpty() ? lookup_text(1913, 0) : refusedMember, 0);
            show_statics_warnings_page(true);
        }
        empty_grid_headings();
        endRun = true;
        Statik1->PaintBoxDEFB->Repaint();
    }
    if (!auto_on())
        Statik1->show_no_portal_results();
    // A refused run shows no verdict: the results' heading passes the
    // portal only when a run checked it, and the drawing loses the moment
    // lines the last painting drew from the run before.
    if (endRun && !auto_on()) {
        Statik1->Panel171->setColor(clBtnFace);
        ZelPlan->NeuzeichnenClick(Sender);
    }
    return endRun;
}

// The lengths a rail takes in its placement form: whole millimetres above
// 0 up to 99 999.
constexpr double kRailLengthMin = 1, kRailLengthMax = 99999;

// The length in mm of the last rail row of a ceiling construction (the
// rail the edge check measures), or nothing without a rail row.
std::optional<double> ceiling_rail_length(const std::vector<ElementLine>& rows)
{
    const CarrierCatalogue& catalogue = CarrierCatalogue::standard();
    std::optional<double> length;
    for (const ElementLine& r : rows)
        if (r.LK == QLatin1String("NC7") || (r.LK == QLatin1String("STF") && r.Bauteil == catalogue.frameBeamProfiles[0])
            || r.Bauteil == catalogue.frameBeamProfiles[2])
            length = r.XL1 * 1000.0;
    return length;
}

// A refused run of the ceiling construction shows no figures: automatic
// recalculation goes off, so the main sequence clears the results page and
// the warnings as it does for every run with it off, and the bearing grid
// that the chain's last step writes is emptied as by File > New.
void refuse_anchor_run()
{
    ZelPlan->SpeedButton28->setDown(false);
    clear_refused_figures();
    berechnung_DE->LB_XYZ->items().Clear();
}

// True when the chain ran to its results (the run ends there); a refused
// run goes on through the main sequence with automatic recalculation off.
bool anchor_branch()
{
    // The warnings and their once-per-run flags of the last run go, as in
    // the main sequence: a warning that no longer holds stayed on the page
    // (and refused the proof), and a flag left set kept a stress warning
    // that holds again from being given.
    if (!konstruktionsauswahl->SP_RS_DE->down())
        empty_memo(Statik1->Memo1);
    for (TPanel* f : {datenformular->Fehler01, datenformular->Fehler02, datenformular->Fehler03,
                      datenformular->Fehler04, datenformular->Fehler05, datenformular->Fehler06,
                      datenformular->Fehler07})
        f->setTag(0);
    const std::vector<ElementLine> rows = element_lines();
    const AnchorEdgeCheck a = check_anchor_edges(rows, CarrierCatalogue::standard());
    // A rail of no length (or one no rail form gives) is refused for its
    // length, not for the anchors' distance from ends it does not have.
    const std::optional<double> railLength = ceiling_rail_length(rows);
    const bool railLengthBad = railLength && !(*railLength >= kRailLengthMin && *railLength <= kRailLengthMax);
    if (railLengthBad) {
        ZelPlan->SpeedButton28->setDown(false);
        const QString range = QStringLiteral("#,##0.###");
        Application->MessageBox(lookup_text(829, 0) + QStringLiteral(": ")
                                    + lookup_text(1401, 0).arg(FormatFloat(range, *railLength),
                                                               FormatFloat(range, kRailLengthMin),
                                                               FormatFloat(range, kRailLengthMax), QStringLiteral("mm")),
                                lookup_text(354, 0), MB_OK);
    } else if (!a.edgeOk) {
        ZelPlan->SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(1015, 0) + QStringLiteral(" = 45 mm"), lookup_text(354, 0), MB_OK);
    }
    if (a.count < 2) {
        ZelPlan->SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(1016, 0) + QStringLiteral(" = 2"), lookup_text(354, 0), MB_OK);
    }
    bool ran = false;
    if (a.count >= 2 && a.edgeOk && !railLengthBad) {
        // A step that refuses the construction (two anchors at one place,
        // no stiffness) has said why; the later steps would write results
        // of nothing and the diagram would rate them.
        ran = true;
        for (TButton* b : {berechnung_DE->berechnung_DE_AN_a, berechnung_DE->biegung_a, berechnung_DE->mom_korr,
                           berechnung_DE->kraft_anker, berechnung_DE->Button1}) {
            b->Click();
            if (!berechnung_DE->ceiling_chain().ok) {
                ran = false;
                break;
            }
        }
    }
    if (!ran)
        refuse_anchor_run();
    empty_grid_headings();
    return ran;
}

// --------------------------------------------------------- main sequence
// The element rows the rules of one run read, read once when first asked:
// the rules between them change no element.
class RunElements {
public:
    const std::vector<ElementLine>& rows()
    {
        if (!read_) {
            rows_ = element_lines();
            read_ = true;
        }
        return rows_;
    }

private:
    std::vector<ElementLine> rows_;
    bool read_ = false;
};

// True when the construction was refused as not stable.
bool check_stability(int c, int& h, RunElements& elements)
{
    // Arm of the wall's angle bracket.
    double armLimit = 0;
    const ElementLine* outside = nullptr;
    bool memberMissing = false;
    if (c == 0) {
        const std::vector<ElementLine>& rows = elements.rows();
        if (ZelPlan->ax2->caption() == QLatin1String("ax2")) {
            const BracketArm arm = angle_bracket_arm(rows, CarrierCatalogue::standard());
            if (arm.found) {
                ZelPlan->ax2->setCaption(arm.ax2);
                armLimit = arm.armLimit;
                ZelPlan->Panel18->setCaption(arm.railSuffix);
                DBTeile->Panel2->setCaption(arm.railHeight);
            }
        } else {
            armLimit = StrToFloat(ZelPlan->ax2->caption());
        }
        // Angle brackets without their rail lack a member: that is said,
        // not that the far wall's bracket lies off the near one's arm.
        memberMissing = angle_brackets_without_member(rows);
        outside = memberMissing ? nullptr : element_outside_arm(rows, armLimit);
        if (outside || memberMissing)
            h = 0;
    }
    if (h == 0 && StrToInt(Graph01->B6b->caption()) == 0) {
        ZelPlan->SpeedButton28->setDown(false);
        Statik1->Panel19->setCaption(QStringLiteral("???") + lookup_text(153, 0) + QStringLiteral("???"));
        Statik1->PageControl1->setActivePageIndex(8);
        ZelPlan->SpeedButton28->setDown(false);
        // The warnings page keeps what the box said, and what is missing:
        // the element beyond the bracket's arm, or a support or fixing.
        add_statics_warning(lookup_text(142, 0) + QLatin1Char('!'), 0);
        if (memberMissing)
            add_statics_warning(lookup_text(937, 0), 0);
        else if (outside)
            add_statics_warning(lookup_text(1912, 0).arg(stored_part_name_shown(outside->Bauteil),
                                                         FormatFloat(QStringLiteral("0"), outside->X),
                                                         FormatFloat(QStringLiteral("0"), armLimit)),
                                0);
        else
            add_statics_warning(lookup_text(1911, 0), 0);
        show_statics_warnings_page(true);
        Application->MessageBox(lookup_text(memberMissing ? 937 : 142, 0), lookup_text(7, 0), MB_OK);
        return true;
    }
    return false;
}

// True when the fire case refused the supports.
bool check_fire_supports(RunElements& elements)
{
    int oneSupport = 0;
    const bool fireChosen = Statik1->Image_brand->visible();
    if (fireChosen && DataModule1->ADOQuery_BE_ABSCHN->RecordCount() < 2 && Statik1->RG_brand->enabled()) {
        ZelPlan->SpeedButton28->setDown(false);
        const QString msg = lookup_text(408, 0) + QStringLiteral(" 1 ") + lookup_text(153, 0) + QLatin1Char(' ')
            + lookup_text(409, 0);
        Application->MessageBox(msg, lookup_text(7, 0), MB_OK);
        add_statics_warning(msg, 0);
        Statik1->minD->setCaption(QStringLiteral("0.00"));
        oneSupport = 1;
    }
    ZelPlan->Panel11->setCaption(FormatFloat(QStringLiteral("0"), oneSupport));
    if (!fireChosen)
        return oneSupport == 1;
    const FireSupportRule f = fire_support_rule(elements.rows());
    if (f.fails && Statik1->RG_brand->enabled()) {
        ZelPlan->SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(1012, 0), lookup_text(7, 0), MB_OK);
        // The warnings page names the cause, not the box's title.
        add_statics_warning(lookup_text(1012, 0), 0);
        return true;
    }
    return oneSupport == 1;
}

// True when the run got as far as drawing its moment and deflection diagram.
bool run_stages(TObject* Sender, int c)
{
    Statik1->Panel19->setCaption(QString());
    Graph01->Steuerung2->setTag(0);
    // The load model's force rows go to the beam analysis in memory; they
    // are written here when the beam analysis does not follow.
    KraftHandover handover;
    if (auto_on())
        Graph01->C1Click(Sender);
    int h = DataModule1->ADOQuery_BE_ABSCHN->Active() ? DataModule1->ADOQuery_BE_ABSCHN->RecordCount() : 0;
    set_progress(15);
    RunElements elements;
    // Both checks run, so the warnings page names every cause; a refused
    // construction stays refused: the bracket stage below must not switch
    // the calculation on again and fill the pages from it.
    const bool unstable = check_stability(c, h, elements);
    const bool refused = check_fire_supports(elements) || unstable;
    if (!auto_on())
        handover.close();
    set_progress(20);
    if (Graph01->Steuerung->tag() == 100 && !refused)
        Graph01->C5Click(Sender);
    set_progress(30);
    if (auto_on())
        Graph01->BitBtn2Click(Sender);
    handover.close();
    set_progress(35);
    if (auto_on())
        Graph01->BitBtn12Click(Sender);
    set_progress(40);
    if (auto_on())
        Graph01->C6Click(Sender);
    const auto late = [] { return auto_on() || ZelPlan->kontroll->tag() == 1; };
    set_progress(50);
    if (late())
        ZelPlan->knick_BelastClick(Sender);
    set_progress(60);
    if (late())
        ZelPlan->D_BerechnungClick(Sender);
    set_progress(70);
    if (late())
        Graph01->C7Click(Sender);
    set_progress(75);
    if (late()) {
        ZelPlan->K_BelastClick(Sender);
        ZelPlan->set_statics_stages_complete(true);
    }
    set_progress(80);
    const bool drawn = late();
    if (drawn)
        Graph01->PaintBox4->setVisible(true);
    // Support force limits.
    if (c > 0)
        ZelPlan->SpeedButton58->setVisible(false);
    else if (ZelPlan->SB_4S->down())
        ZelPlan->SpeedButton58->setVisible(true);
    if (c == 0)
        check_support_force_limits(Sender);
    return drawn;
}

void show_result_positions(int c)
{
    // Without a deflection line no calculation stands behind the page:
    // its places stay empty like its values, not "0 mm".
    if (speicher->ListB_XYV->items().Count() == 0) {
        for (TLabel* l : {Statik1->BL1, Statik1->BL2, Statik1->DL1, Statik1->DL2})
            l->setCaption(QString());
        return;
    }
    const QString prefix = lookup_text(c == 0 ? 33 : 34, 0);
    const QString ceiling = datenformular->Edit3->text().trimmed();
    const double ceilingY = c == 1 && !ceiling.isEmpty() ? StrToFloat(ceiling) : 0.0;
    const ResultPositions p = result_positions(speicher->ListB_XYV->items(), c, ceilingY,
                                               ZelPlan->Montageschiene->caption().left(3), prefix);
    Statik1->BL1->setCaption(p.BL1);
    Statik1->BL2->setCaption(p.BL2);
    Statik1->DL1->setCaption(p.DL1);
    Statik1->DL2->setCaption(p.DL2);
    if (p.maxM)
        Statik1->maxM->setCaption(*p.maxM);
    if (p.minM)
        Statik1->minM->setCaption(*p.minM);
}

void closing_steps(TObject* Sender, int c, bool drawn, bool refused)
{
    // A stage that refused the construction released automatic
    // recalculation: no page shows a figure of it (the stages before the
    // refusal wrote some, the later ones none), only why it was refused.
    // The buckling check's refusal runs the late stages on purpose: their
    // figures are the construction's own, shown to find the fault. A pipe
    // clamp has no member for the stages, which always release the button:
    // its figures come from its own statics, run before them.
    if (refused && ZelPlan->kontroll->tag() != 1 && !konstruktionsauswahl->SP_RS_DE->down())
        clear_refused_figures();
    ZelPlan->kontroll->setTag(0);
    ZelPlan->NeuzeichnenClick(Sender);
    set_progress(85);
    ZelPlan->SpeedButton28->setTag(0);
    if (auto_on()) {
        empty_grid_headings();
        Statik1->rotknick->setTag(0);
        Statik1->rotkbelast->setTag(0);
    } else {
        // Without automatic recalculation the workbench's results count as
        // troubleshooting values: its page change says so. That change
        // clears the figures, which the lines below write again from this
        // run; a diagram this run drew stays with them, one of an earlier
        // run does not.
        Statik1->PageControl1Change(Sender);
        if (drawn)
            Graph01->PaintBox4->setVisible(true);
    }
    show_result_positions(c);
    set_progress(90);
    if (auto_on() && ZelPlan->feuer->tag() == 1 && Statik1->RG_brand->visible())
        evaluate_fire_case(Sender);
    // The results page shows the run's numbers (those of the fire
    // case once it is evaluated) whether or not the diagram that used to
    // fill them is shown. A fire case that misses its duration releases
    // automatic recalculation, yet its figures and their warnings (the
    // stress, the deflection) are this run's: the screen's painting and the
    // report would otherwise be the first to give them, the report too late
    // for its warnings page.
    const bool fireEvaluated = ZelPlan->feuer1->tag() == 1;
    if ((auto_on() || fireEvaluated) && ZelPlan->statics_stages_complete())
        show_result_readouts();
    // Outside the fire case any warning refuses the statics PDF. Whichever
    // stage gave it (some say nothing on their own, the deflection band's
    // among them), the run ends on the warnings page with the status text,
    // so the user sees why before asking for the proof.
    if (auto_on())
        show_warnings_that_refuse_the_pdf();
    set_progress(100);
    if (auto_on())
        Graph01->PaintBox4->setVisible(true);
    progress->Hide();
    if (!auto_on())
        progress->setTag(0);
    if (c > 0 && auto_on())
        ZelPlan->AKT80_L100->Click();
}

void run_recalculation(TObject* Sender)
{
    close_element_dialogs();
    // Set again only when the stages get through the bearing reactions; the
    // run without automatic recalculation that a refused bearing force
    // starts clears it as well.
    ZelPlan->set_statics_stages_complete(false);
    knick->Panel3->setCaption(QStringLiteral("0"));
    // The fire window starts with tag 0: made only when the fire case is on.
    const int fireCase = ZelPlan->feuer->tag() != 0 ? 1 : 0;
    if (fireCase != 0 || brand.existing())
        brand->setTag(fireCase);
    speicher->Memo_AKWK->lines().Clear();
    if (matrix4C->DE_AN_Pontix->down()) {
        ZelPlan->SpeedButton25->setDown(true);
        // The profile-holder case of this run (the anchor rows' names and
        // their shown resultant) is read from the palette's profile-holder
        // button, whose state follows the construction only at the tool
        // timer's next tick: right after an opening it still stood as the
        // kind left it with no rows, and a rail on anchors was calculated as
        // a beam on profile holders. The state is brought up to date first.
        matrix4C->DE_AN_PontixClick(matrix4C);
    }

    // Whatever this run's branch calculates writes the overview's rows anew.
    clear_anchor_overview();
    const bool pipeClamp = konstruktionsauswahl->SP_RS_DE->down();
    if (pipeClamp)
        run_pipe_clamp_statics();
    // A painting still awaited from an earlier run checks nothing of this one.
    await_painted_checks(PaintedChecks::None);
    bool endRun = false;
    // A portal or a ceiling rail on anchors ends its run here; its checks
    // come with the painting of its results, which then ends the run as
    // the others end (warnings page and status text).
    const bool portal = konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down();
    const bool anchors = matrix4C->DE_AN_Pontix->down() && auto_on();
    if ((portal || anchors) && auto_on())
        if (TStatusPanel* p = Graph01->StatusBar1->Panels(2))
            p->setText(QString());
    if (portal)
        endRun = portal_branch(Sender);
    if (endRun && auto_on())
        await_painted_checks(PaintedChecks::PortalMembers);
    if (!endRun && anchors) {
        endRun = anchor_branch();
        if (endRun && auto_on())
            await_painted_checks(PaintedChecks::CeilingDiagram);
    }
    if (!endRun && matrix4C->P_U_Pontix->down()) {
        empty_grid_headings();
        endRun = true;
    }
    if (endRun) {
        if (auto_on())
            show_warnings_that_refuse_the_pdf();
        return;
    }

    Statik1->Button6->setEnabled(false);
    if (progress->tag() == 0) {
        progress->Show();
        progress->setTag(1);
    }
    set_progress(10);
    const int c = StrToInt(Statik1->konstruk->caption());
    DataModule1->ADOQuery_BE_ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    ZelPlan->feuer1->setTag(0);
    if (TStatusPanel* p = Graph01->StatusBar1->Panels(2))
        p->setText(QString());
    if (!pipeClamp)
        empty_memo(Statik1->Memo1);
    ZelPlan->ax1->setCaption(QStringLiteral("ax1"));
    ZelPlan->ax2->setCaption(QStringLiteral("ax2"));
    for (TPanel* f : {datenformular->Fehler01, datenformular->Fehler02, datenformular->Fehler03,
                      datenformular->Fehler04, datenformular->Fehler05, datenformular->Fehler06,
                      datenformular->Fehler07})
        f->setTag(0);
    if (Statik1->PageControl1->activePageIndex() == 8)
        Statik1->PageControl1->setActivePageIndex(6);
    // Without a run nothing is rated: no place of a rating either.
    if (!auto_on() && !Statik1->Memo4->text().isEmpty())
        Statik1->Memo4->setText(QString());

    bool drawn = false;
    const bool calculating = auto_on() && ZelPlan->SpeedButton28->tag() == 0;
    if (calculating)
        drawn = run_stages(Sender, c);
    else
        Graph01->PaintBox4->setVisible(false);
    closing_steps(Sender, c, drawn, calculating && !auto_on());
}
}  // namespace

void TZelPlan::SpeedButton28Click(TObject* Sender)
{
    // The run clears the warnings and gives them again one by one: the
    // memo shows them once, at the end, and a run that ends with the
    // warnings it shows leaves it alone.
    TMemo* const warnings = Statik1.existing() ? Statik1->Memo1 : nullptr;
    if (warnings)
        warnings->BeginUpdate();
    const auto showWarnings = qScopeGuard([warnings] {
        if (warnings)
            warnings->EndUpdate();
    });
    try {
        run_recalculation(Sender);
    } catch (...) {
        // A run that an error ended must not leave its progress window
        // standing over the editor: the next run shows it again.
        progress->Hide();
        progress->setTag(0);
        // Nor the zeros its first stage wrote, nor figures of an earlier
        // run: the results page shows that nothing was calculated.
        if (Statik1.existing()) {
            speicher->ListB_XYV->items().Clear();
            Graph01->PaintBox4->setVisible(false);
            Statik1->show_no_results();
        }
        throw;
    }
}

void TZelPlan::Edit1Change(TObject*)
{
    // A cleared edit holds no yield strength yet; the next value recomputes.
    if (Edit1->text().trimmed().isEmpty() || !Graph01 || !Statik1)
        return;
    const double fy = StrToFloat(Edit1->text());
    const double T = parse_number(Graph01->SpeedButtonbrand->caption());
    const double fyzul = allowable_yield_stress(fy, ToolButton1->tag(), ToolButton3->tag(), feuer->tag() == 1,
                                                Statik1->RG_brand->itemIndex(), T);
    Panel20->setCaption(FormatFloat(QStringLiteral("0.0"), fy));
    // Without a member's yield strength no allowable stress exists yet: the
    // header shows none rather than a zero no design gave.
    const bool none = fy <= 0 && feuer->tag() != 1;
    Graph01->Panel14->setCaption(none ? QString()
                                      : permitted_yield_symbol() + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.0 N/mm^2"), fyzul));
    Statik1->Panel11->setCaption(FormatFloat(QStringLiteral("0.0"), fyzul));
}

void TZelPlan::create_recalculation_controls()
{
    Panel11 = new TPanel(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setCaption(QStringLiteral("0"));
    Panel11->setVisible(false);
    const std::pair<TButton**, const char*> buttons[] = {
        {&K_Belast, "K_Belast"}, {&knick_Belast, "knick_Belast"}, {&D_Berechnung, "D_Berechnung"},
        {&AKT80_L100, "AKT80_L100"}};
    for (const auto& [slot, name] : buttons) {
        *slot = new TButton(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setCaption(QLatin1String(name));
        (*slot)->setVisible(false);
    }
    D_Berechnung->setCaption(QStringLiteral("Anker_Berechnung"));
    K_Belast->OnClick = [this](TObject* s) { K_BelastClick(s); };
    knick_Belast->OnClick = [this](TObject* s) { knick_BelastClick(s); };
    D_Berechnung->OnClick = [this](TObject* s) { D_BerechnungClick(s); };
    AKT80_L100->OnClick = [this](TObject* s) { AKT80_L100Click(s); };
}

void Tberechnung_DE::create_engine_steps()
{
    const std::pair<TButton**, const char*> steps[] = {
        {&berechnung_Trastel, "berechnung_Trastel"}, {&mom_vergleich_Trastel, "mom_vergleich_Trastel"},
        {&biegung_Trastel, "biegung_Trastel"},       {&berechnung_DE_AN_a, "berechnung_DE_AN_a"},
        {&biegung_a, "biegung_a"},                   {&mom_korr, "mom_korr"},
        {&kraft_anker, "kraft_anker"},               {&Button1, "Button1"}};
    for (const auto& [slot, name] : steps) {
        *slot = new TButton(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setCaption(QLatin1String(name));
        (*slot)->setVisible(false);
    }
    kraft_anker->setCaption(QStringLiteral("Kräfte und Anker"));
    Button1->setCaption(QStringLiteral("Graph01->PB4 neu"));
    LB_Anker = new TListBox(this);
    LB_Anker->setObjectName(QStringLiteral("LB_Anker"));
    LB_Anker->setVisible(false);
    const std::pair<TEdit**, const char*> edits[] = {
        {&Edit_ME2L, "Edit_ME2L"}, {&Edit_ME2R, "Edit_ME2R"}, {&Edit_ME3L, "Edit_ME3L"}, {&Edit_ME3R, "Edit_ME3R"}};
    for (const auto& [slot, name] : edits) {
        *slot = new TEdit(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setText(QStringLiteral("0"));
        (*slot)->setVisible(false);
    }
}

