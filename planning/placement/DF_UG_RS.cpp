/*
 * Turns an angle, a connection element and a universal joint into the length, section values and
 * slenderness of a strut, and hands the choice to the workbench. FormActivate fetches the height
 * from the workbench; TrackBar1Change derives the length from height and angle; RadioGroup1Click
 * then takes the section values and computes the slenderness. The captions and edit texts are the
 * only state between these steps, so each step reads what an earlier one displayed. BitBtn1Click
 * reads the same captions back, which means a change of their number format also changes what is
 * handed over.
 */
#include "DF_UG_RS.h"
#include "PlacementClose.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "NumberRoutines.h"
#include "PlacementCommon.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenmodul1.h"

#include <cmath>

FormRef<TDF_UG_RS> DF_UG_RS;

namespace {

// Returns the label so that the caller can keep it in a field; the "x =" and "h =" labels are
// never touched again, so their pointers are dropped.
TLabel* rs_label(QWidget* parent, const char* name, const QString& caption, int l, int t, int w = 40)
{
    auto* x = make_control<TLabel>(parent, name, l, t, w, 16);
    x->setCaption(caption);
    return x;
}

}  // namespace

// Builds all controls with German captions, which FormActivate partly replaces by the texts of the
// current language. The event handlers are assigned at the end, so presetting the element and the
// angle here cannot start a calculation on a half-built form.
TDF_UG_RS::TDF_UG_RS()
{
    setObjectName(QStringLiteral("DF_UG_RS"));
    setCaption(QStringLiteral("DF_UG_RS"));
    setClientWidth(514);
    setClientHeight(241);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 514, 32);
    Panel1->setBevelOuter(bvNone);
    Lage = make_control<TSpeedButton>(Panel1, "Lage", 2, 2, 75, 28);
    Lage->setVisible(false);
    Label14 = rs_label(Panel1, "Label14", QStringLiteral("Länge (ges.)"), 8, 9, 70);
    Edit7 = make_control<TEdit>(Panel1, "Edit7", 80, 5, 60, 22);
    Edit7->setText(QStringLiteral("500"));
    Edit7->setReadOnly(true);
    Edit7->setColor(clSilver);
    Label5 = rs_label(Panel1, "Label5", QStringLiteral("mm"), 144, 9, 24);
    Label18 = rs_label(Panel1, "Label18", QStringLiteral("Bezeichnung"), 180, 9, 70);
    Edit3T = make_control<TEdit>(Panel1, "Edit3T", 254, 5, 90, 22);
    Edit3T->setMaxLength(10);
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 0, 32, 258, 104);
    // The order counts: FormActivate sets the translated titles by column position, 0 for the
    // joint and 1 for the article number.
    for (const auto& c : {std::pair{"UG", "Universalgelenk"}, std::pair{"Artikelnr", "Artikelnummer"}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        col.Title.Caption = QLatin1String(c.second);
        col.Width = col.FieldName == QLatin1String("UG") ? 120 : 80;
    }
    DBGrid1->LayoutChanged();
    Image1 = make_control<TImage>(this, "Image1", 262, 36, 90, 90);
    Image1->setStretch(true);
    placement::set_picture(Image1, "ImageSTKU00");
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 0, 138, 258, 62);
    RadioGroup1->setCaption(QStringLiteral("Verbindungselement"));
    RadioGroup1->setColumns(4);
    // RadioGroup1Click passes the position in this list, not the text, to
    // connection_element_section. A new or moved entry therefore has to match the positions that
    // function expects. The text itself is only used on accepting, as the caption for the
    // workbench.
    for (const char* item : {"M10", "M12", "M16", "G1/2\"", "G3/4\"", "G1\"", "="})
        RadioGroup1->items().Add(QString::fromUtf8(item));
    RadioGroup1->setItemIndex(1);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 262, 160, 96, 28);
    BitBtn1->setCaption(QStringLiteral("Ü&bernehmen"));
    Panel3 = make_control<TPanel>(this, "Panel3", 366, 32, 148, 168);
    Label1 = rs_label(Panel3, "Label1", QStringLiteral("Koordinate:"), 8, 4, 80);
    rs_label(Panel3, "Label2", QStringLiteral("x ="), 8, 26, 24);
    Edit1 = make_control<TEdit>(Panel3, "Edit1", 34, 22, 70, 22);
    Edit1->setText(QStringLiteral("300"));
    Edit1->setReadOnly(true);
    Edit1->setColor(clSilver);
    rs_label(Panel3, "Label3", QStringLiteral("h ="), 8, 50, 24);
    Edit2 = make_control<TEdit>(Panel3, "Edit2", 34, 46, 70, 22);
    Edit2->setText(QStringLiteral("0"));
    Edit2->setReadOnly(true);
    Edit2->setColor(clSilver);
    Label8 = rs_label(Panel3, "Label8", QStringLiteral("A ="), 8, 74, 24);
    PanelA = make_control<TPanel>(Panel3, "PanelA", 34, 72, 50, 18);
    Label11 = rs_label(Panel3, "Label11", QStringLiteral("2"), 86, 70, 10);
    Label9 = rs_label(Panel3, "Label9", QStringLiteral("I ="), 8, 94, 24);
    PanelT = make_control<TPanel>(Panel3, "PanelT", 34, 92, 50, 18);
    Label12 = rs_label(Panel3, "Label12", QStringLiteral("4"), 86, 90, 10);
    Label10 = rs_label(Panel3, "Label10", QStringLiteral("Winkel in ( ° )"), 8, 114, 90);
    Panel7 = make_control<TPanel>(Panel3, "Panel7", 100, 112, 40, 18);
    Panel7->setCaption(QStringLiteral("45"));
    TrackBar1 = make_control<TTrackBar>(Panel3, "TrackBar1", 2, 130, 144, 36);
    // The angle can only lie between 30 and 60 degrees. The start position 45 has to agree with
    // the caption given to Panel7 above until TrackBar1Change first overwrites it.
    TrackBar1->setMin(30);
    TrackBar1->setMax(60);
    TrackBar1->setPosition(45);
    TrackBar1->setFrequency(5);
    TrackBar1->setTickMarks(tmTopLeft);
    ansicht01 = make_control<TPanel>(Panel3, "ansicht01", 0, 0, 4, 4);
    ansicht01->setVisible(false);
    Panel8 = make_control<TPanel>(this, "Panel8", 0, 200, 514, 22);
    Panel5 = make_control<TPanel>(Panel8, "Panel5", 2, 1, 120, 20);
    Panel5->setCaption(QStringLiteral("  Lambda ="));
    Panel5->setAlignment(taLeftJustify);
    Panel6 = make_control<TPanel>(Panel5, "Panel6", 70, 0, 50, 20);
    Panel6->setCaption(QStringLiteral("0"));
    Panel9 = make_control<TPanel>(Panel8, "Panel9", 124, 1, 380, 20);
    ansicht = make_control<TPanel>(Panel8, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    DBEditBild = make_control<TDBEdit>(this, "DBEditBild", 0, 0, 10, 10);
    DBEditBild->setVisible(false);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 222, 514, 19);
    for (int w : {170, 60, 60, 50})
        StatusBar1->AddPanel(w);
    StatusBar1->Panels(0)->setText(QStringLiteral("Mit Klick in Tabelle auswählen"));
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_SU);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_SK);
        DBEditBild->setDataField(QStringLiteral("Grafik"));
    }
    OnActivate = [this](TObject* s) { FormActivate(s); };
    TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    DBGrid1->OnCellClick = [this](TColumn*) { DBGrid1CellClick(DBGrid1); };
    close_on_escape(this);
}

// Runs at each activation, not just the first, so that a height or language changed in the
// meantime is picked up before anything is computed.
void TDF_UG_RS::FormActivate(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_SU;
    if (!q->Active())
        q->Open();
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    Label14->setCaption(placement::text(556));
    Label10->setCaption(placement::text(555) + QStringLiteral("(°)"));
    RadioGroup1->setCaption(placement::text(554));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 1) {
        placement::set_column_title(DBGrid1, 0, placement::text(267), 120);
        placement::set_column_title(DBGrid1, 1, placement::text(369), 80);
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
    // The tag of the hidden panel carries the placement state from one activation to the next; the
    // local variable takes it to place_beside_editor and brings the result back.
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
    if (Statik1) {
        // The height is the difference of two workbench fields: 3000 in Edit22 and 2600 in Edit24
        // give 400. Without a workbench Edit2 keeps its last value, which is 0 at the start.
        const double h = parse_number(Statik1->Edit22->text()) - parse_number(Statik1->Edit24->text());
        Edit2->setText(FloatToStr(h));
    }
    // TrackBar1Change has to come last: it sets the length from the height just read and then
    // calls RadioGroup1Click itself, so the slenderness finally shown belongs to the new length.
    RadioGroup1Click(this);
    TrackBar1Change(this);
}

void TDF_UG_RS::TrackBar1Change(TObject*)
{
    Panel7->setCaption(QString::number(TrackBar1->position()));
    // Edit7 must be written before RadioGroup1Click runs, because the slenderness is computed from
    // the text of that field.
    Edit7->setText(pipe_clamp_strut(parse_number(Edit2->text()), TrackBar1->position()).lengthText);
    RadioGroup1Click(this);
}

// Fetches area and moment of inertia for the element and joint, shows them and derives the
// slenderness from the shown values. The joint is the current record of the query, or an empty
// text while the query is closed or has no rows.
void TDF_UG_RS::RadioGroup1Click(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_SU;
    const QString joint = q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("UG")).AsString() : QString();
    if (const auto AI = connection_element_section(RadioGroup1->itemIndex(), joint)) {
        PanelA->setCaption(FormatFloat(QStringLiteral("0.00"), (*AI)[0]));
        PanelT->setCaption(FormatFloat(QStringLiteral("0.000"), (*AI)[1]));
    }
    // The input is the displayed text, so the area counts with two decimals and the moment of
    // inertia with three. No result is treated as 0, which shows "0" without a warning.
    const auto lambda = strut_slenderness(parse_number(Edit7->text()), parse_number(PanelA->caption()),
                                          parse_number(PanelT->caption()));
    const double l = lambda.value_or(0);
    Panel6->setCaption(FormatFloat(QStringLiteral("0"), l));
    // The limit is tested on the unrounded value while the panel shows a whole number: exactly 200
    // stays plain, whereas 200.4 is displayed as 200 but turns red and brings up the warning text.
    Panel6->setColor(l > 200 ? clRed : clBtnFace);
    Panel9->setCaption(l > 200 ? placement::text(384) : QString());
}

void TDF_UG_RS::BitBtn1Click(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_SK_SU;
    const QString joint = q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("UG")).AsString() : QString();
    // Tags hold only whole numbers, so both section values travel in thousandths: a caption of
    // 0.500 becomes 500 and 1.250 becomes 1250. Whoever reads the tags has to divide by 1000
    // again; the slenderness goes over unscaled.
    const int I = int(std::trunc(parse_number(PanelT->caption()) * 1000));
    const int A = int(std::trunc(parse_number(PanelA->caption()) * 1000));
    const int lambda = int(std::trunc(parse_number(Panel6->caption())));
    const QString element = RadioGroup1->itemIndex() >= 0 ? RadioGroup1->items()[RadioGroup1->itemIndex()] : QString();
    const QString angle = Panel7->caption() + QStringLiteral("°");
    // Both columns take the choice, whichever button opened the dialog: the
    // pipe clamp's two struts carry the same joint.
    if (Statik1) {
        // Each tag holds a number that its caption does not show: the joint panels carry the
        // moment of inertia, the element panels the area and the angle panels the slenderness.
        // Caption and tag have to be set together, or text and number would stem from different
        // choices.
        const struct {
            TPanel* panel;
            QString caption;
            int tag;
        } out[] = {{Statik1->Panel453, joint, I},   {Statik1->Panel458, joint, I},
                   {Statik1->Panel455, element, A}, {Statik1->Panel456, element, A},
                   {Statik1->Panel454, angle, lambda}, {Statik1->Panel457, angle, lambda}};
        for (const auto& o : out)
            if (o.panel) {
                o.panel->setCaption(o.caption);
                o.panel->setTag(o.tag);
            }
    }
    Close();
}

void TDF_UG_RS::DBGrid1CellClick(TObject*)
{
}
