// Stage C1 of the statics: the calculation model of the construction.
#include "Zfl01.h"

#include "ADODB.h"
#include "BeamSolverState.h"
#include "Dialogs.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "ElementKindIs.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "LoadModel.h"
#include "Menus.h"
#include "PaintControls.h"
#include "PointLoad.h"
#include "StaticsAccess.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "speicher.h"

namespace {
// Catalogue rows the load model keys to designations. Each query is read
// whole and closed again, as the stage leaves it.
std::vector<RailSection> rail_sections()
{
    std::vector<RailSection> rows;
    TADOQuery* q = DataModule1->ADOQuery_SK_MS03;
    // Unlike the two readers below, this one sets no SQL: it runs whatever statement the query
    // component already holds. An open query is reused as it stands, so First() is needed to
    // rewind it from whatever row it was left on.
    if (!q->Active())
        q->Open();
    q->First();
    // Eof straight after First() means the table is empty; the function then returns an empty list
    // and looks up no fields.
    if (!q->Eof()) {
        // The fields are looked up once; they follow the current row.
        const TField& rail = q->FieldByName(QStringLiteral("Montageschiene"));
        const TField& iy = q->FieldByName(QStringLiteral("Iy"));
        const TField& wy = q->FieldByName(QStringLiteral("Wy"));
        const TField& weight = q->FieldByName(QStringLiteral("Gewicht"));
        for (; !q->Eof(); q->Next())
            rows.push_back({rail.AsString(), iy.AsFloat(), wy.AsFloat(), weight.AsFloat()});
    }
    // Closing makes the next call find the query inactive and open it again, so each calculation
    // reads the catalogue anew.
    q->Close();
    return rows;
}

// Serves several catalogue tables through one query component, so the table named in sql must have
// all six columns looked up below. The rows are copied out before the query closes, which lets a
// second call replace the statement without touching the first result.
std::vector<CantileverSection> cantilever_sections(const QString& sql)
{
    std::vector<CantileverSection> rows;
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    // The query may still be open on another statement; it has to be closed before the new SQL is
    // set and opened.
    q->Close();
    q->setSQL(sql);
    q->Open();
    q->First();
    if (!q->Eof()) {
        const TField& article = q->FieldByName(QStringLiteral("Artikelnr"));
        const TField& bracket = q->FieldByName(QStringLiteral("Akonsole"));
        const TField& iy = q->FieldByName(QStringLiteral("Iy"));
        const TField& wy = q->FieldByName(QStringLiteral("Wy"));
        const TField& g = q->FieldByName(QStringLiteral("G"));
        const TField& length = q->FieldByName(QStringLiteral("Lang"));
        for (; !q->Eof(); q->Next())
            rows.push_back({article.AsString(), bracket.AsString(), iy.AsFloat(), wy.AsFloat(), g.AsFloat(),
                            length.AsFloat()});
    }
    q->Close();
    return rows;
}

std::vector<ReductionRow> reduction_rows()
{
    std::vector<ReductionRow> rows;
    // Without the data module the list stays empty, the same result as for an empty table.
    if (!DataModule2)
        return rows;
    TADOQuery* q = DataModule2->ADOQuery_ZEI_AL;
    q->Close();
    q->setSQL(QStringLiteral("SELECT * from abmindfaktor"));
    q->Open();
    q->First();
    if (!q->Eof()) {
        const TField& temperature = q->FieldByName(QStringLiteral("Temperatur"));
        const TField& ky = q->FieldByName(QStringLiteral("Ky"));
        for (; !q->Eof(); q->Next())
            rows.push_back({temperature.AsFloat(), ky.AsFloat()});
    }
    q->Close();
    return rows;
}

// Whether some element is of the kind.
template <std::size_t N>
bool has_kind(const std::vector<EditorRow>& rows, const char (&kind)[N])
{
    for (const EditorRow& r : rows)
        if (kind_is(r.LK, kind))
            return true;
    return false;
}

// The partial safety factors follow the fire case.
void set_partial_factors()
{
    // Tag 1 on feuer marks the fire case. Both factors are then shown as 1.0, and tag 100 on
    // ToolButton3 records that fire put them there.
    if (ZelPlan->feuer->tag() == 1) {
        ZelPlan->ToolButton1->setCaption(lookup_text(436, 0) + QStringLiteral(" = ")
                                         + FormatFloat(QStringLiteral("0.0"), 1.0));
        ZelPlan->ToolButton3->setCaption(lookup_text(701, 0) + QStringLiteral(" = ")
                                         + FormatFloat(QStringLiteral("0.00"), 1.0));
        ZelPlan->ToolButton3->setTag(100);
        ZelPlan->Edit1->setText(QStringLiteral("0"));
        return;
    }
    ZelPlan->ToolButton1->setCaption(lookup_text(436, 0) + QStringLiteral(" = ")
                                     + FormatFloat(QStringLiteral("0.0"), 1.1));
    ZelPlan->ToolButton3->setEnabled(true);
    ZelPlan->SpeedButton55->setEnabled(true);
    // Only the mark left by the fire branch is undone; any other tag, and the caption of F1351,
    // stay as they are. Example: a fire run sets 100, the next run without fire finds 100,
    // restores the caption and sets 135, and a third run finds 135 and changes nothing.
    if (ZelPlan->ToolButton3->tag() == 100) {
        ZelPlan->F1351->setCaption(ZelPlan->F1352->caption());
        ZelPlan->ToolButton3->setTag(135);
    }
}

// Gathers what the model needs from the forms, the solver state and the catalogues into one value,
// so that build_load_model gets its input in a single argument. The element rows are taken over by
// move.
LoadModelInput load_model_input(int k, std::vector<EditorRow> rows)
{
    LoadModelInput in;
    in.k = k;
    // From here on the rows live in in.elements; the parameter has been moved from, so the kind
    // checks below must ask in.elements.
    in.elements = std::move(rows);
    in.fireOn = ZelPlan->feuer->tag() == 1;
    in.fireImageVisible = Statik1->Image_brand->visible();
    in.fireChoiceVisible = Statik1->RG_brand->visible();
    in.fireChoiceEnabled = Statik1->RG_brand->enabled();
    in.fireItem = Statik1->RG_brand->itemIndex();
    in.fireButtonCaption = Graph01->SpeedButtonbrand->caption();
    in.ceilingText = datenformular->Edit3->text();
    in.floorText = datenformular->Edit4->text();
    in.mainRail = ZelPlan->Montageschiene->caption();
    in.railHeightText = DBTeile->Panel2->caption();
    in.allowedStressText = Statik1->Panel11->caption();
    in.yieldEditTag = ZelPlan->Edit1->tag();
    const TBeamSolverState& st = beam_solver_state();
    // These four values make a round trip: they go in as the solver state holds them, and
    // show_load_model writes the result's values back to the same place.
    in.memberLength = st.memberLength;
    in.memberStart = st.memberStart;
    in.memberEnd = st.memberEnd;
    in.bendingStiffness = st.bendingStiffness;
    // Catalogue tables are read only for the kinds that look them up.
    if (has_kind(in.elements, "MS"))
        in.rails = rail_sections();
    if (has_kind(in.elements, "AK")) {
        in.cantilevers = cantilever_sections(QStringLiteral("select * from AK07_10"));
        // INDEX is a keyword in common SQL dialects, so the column name is quoted. The rows keep
        // this order in the list.
        in.cantilevers8 = cantilever_sections(QStringLiteral("select * from AK08_10 ORDER BY \"Index\""));
    }
    // The reduction table needs both conditions: construction 0 and at least one WK element.
    // Otherwise in.reduction stays empty.
    if (k == 0 && has_kind(in.elements, "WK"))
        in.reduction = reduction_rows();
    LoadModelTexts& t = in.texts;
    t.force = lookup_text(147, 0);
    t.fixedBearing = lookup_text(88, 0);
    t.floatingBearing = lookup_text(162, 0);
    t.momentExceeded = lookup_text(312, 0);
    t.traverse = lookup_text(606, 0);
    t.doesNotHold = lookup_text(114, 0);
    t.universalJoint = lookup_text(267, 0);
    t.notPossible = lookup_text(409, 0);
    return in;
}

// Each load the member does not carry, by its place and name: the results
// leave it out, so the proof must not pass for one that holds.
void name_loads_off_member(const std::vector<LoadOffMember>& loads)
{
    // The last argument is true when the load still reaches the member in some way, and false when
    // its reach is Nothing.
    for (const LoadOffMember& off : loads)
        name_load_off_member(off.designation, off.label, off.x, off.y, off.reach != LoadReach::Nothing);
    if (!loads.empty())
        show_statics_warnings_page(true);
}

void show_load_model(const LoadModelResult& r)
{
    // The solver state is updated before the forms, and without conditions, unlike the optional
    // fields below.
    TBeamSolverState& st = beam_solver_state();
    st.memberLength = r.memberLength;
    st.memberStart = r.memberStart;
    st.memberEnd = r.memberEnd;
    st.bendingStiffness = r.bendingStiffness;
    // An optional value that is not set leaves its field untouched, so the text from before stays.
    // This holds for every guarded field in this function.
    if (r.IY)
        speicher->IY->setText(*r.IY);
    if (r.WY)
        speicher->WY->setText(*r.WY);
    if (r.GK)
        speicher->GK->setText(*r.GK);
    Graph01->Edit2->setText(r.weightSum);
    if (r.ax1)
        ZelPlan->ax1->setCaption(*r.ax1);
    if (r.ax2)
        ZelPlan->ax2->setCaption(*r.ax2);
    ZelPlan->Panel18->setCaption(r.railText);
    // Replaces the 210000 that C1Click enters as the starting value.
    brand->Panel10->setCaption(r.elasticModulus);
    if (r.yieldStrength)
        ZelPlan->Edit1->setText(*r.yieldStrength);
    if (r.loadLever)
        ZelPlan->Panel17->setCaption(*r.loadLever);
    DBTeile->Panel2->setCaption(r.railHeightText);
    for (const QString& w : r.warnings)
        add_statics_warning(w, 0);
    if (r.showWarningsPage)
        show_statics_warnings_page(false);
    name_loads_off_member(r.loadsOffMember);
}
}  // namespace

void TGraph01::C1Click(TObject*)
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    const int k = StrToInt(Statik1->konstruk->caption());
    // Clears the previous run's outputs before anything is computed. If the construction turns out
    // to be empty, the early return below leaves these zeros standing instead of old results.
    Edit2->setText(QStringLiteral("0"));
    ZelPlan->Panel18->setCaption(QString());
    brand->Panel10->setCaption(QStringLiteral("210000"));
    set_partial_factors();
    beam_solver_state().clear_arrays();
    for (TPanel* p : {Statik1->maxD, Statik1->minD, Statik1->maxM, Statik1->minM, Statik1->maxBS})
        p->setCaption(FormatFloat(QStringLiteral("0.00"), 0));
    Steuerung->setTag(0);

    // Reading all rows can move the dataset's cursor, so the current record is remembered and
    // restored afterwards. The range check skips the restore when there was no current record or
    // the number no longer fits the record count.
    const int recNo = ohne->RecNo();
    std::vector<EditorRow> rows = read_editor_rows(*ohne);
    if (recNo > 0 && recNo <= ohne->RecordCount())
        ohne->setRecNo(recNo);
    const LoadModelResult r = build_load_model(load_model_input(k, std::move(rows)));
    // The three tables change together or not at all; an emptied
    // construction leaves no rows of the one before.
    write_calculation_tables(r.abschn, r.kraft, r.qk);
    // This check has to come after the tables are written, so that an empty construction clears
    // them too. Steuerung then keeps the tag 0 set above.
    if (!r.elementsPresent)
        return;
    // Flag 100 releases SpeedButton28 and marks it with tag 1; the flag itself is also passed on
    // in Steuerung's tag.
    if (r.memberFlag == 100) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28->setTag(1);
    }
    Steuerung->setTag(r.memberFlag);
    show_load_model(r);
    // Misoriented holders are only reported by name, joined with commas; the function carries on,
    // so one click can also bring the message about the missing section.
    if (!r.misorientedHolders.isEmpty()) {
        ZelPlan->SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(1340, 0) + QStringLiteral(": ") + r.misorientedHolders.join(QStringLiteral(", ")),
                                lookup_text(141, 0), MB_OK);
    }
    // By this point the tables are written and the results shown; releasing SpeedButton28 is what
    // this branch changes besides the message.
    if (!r.memberWithoutSection.isEmpty()) {
        // Without its section values the member cannot be analysed: the
        // recalculation stops here instead of computing with E*I 0.
        ZelPlan->SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(461, 0) + QStringLiteral(": ") + r.memberWithoutSection + QLatin1Char(' ')
                                    + lookup_text(409, 0),
                                lookup_text(141, 0), MB_OK);
    }
}
