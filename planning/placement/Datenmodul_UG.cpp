/*
 * Places a strut with universal joints: it previews the strut for a chosen angle, connection
 * element and orientation, shows its section values and slenderness, and writes it as an element
 * row. Panel4Click gathers the scene from the other forms, has joint_preview work out the geometry
 * and leaves leg and length in Edit4 and Edit7. Timer1Timer derives the slenderness from the
 * displayed length and section, and BitBtn1Click reads the same fields back when it stores the
 * joint. The fields and connection_element_index are thus the link between preview and stored row,
 * and changing how one is formatted changes what is saved.
 */
#include "Datenmodul_UG.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <cmath>

FormRef<TDatenmodul_UG> Datenmodul_UG;

namespace {

// Indexed by the orientation in Lage's tag, 0 to 7, so the order of the names must match the
// numbering of universal_joint_next_orientation.
const char* const joint_glyphs[] = {"ImageSTKU00", "ImageSTKU01", "ImageSTKU02", "ImageSTKU03",
                                    "ImageSTKU10", "ImageSTKU11", "ImageSTKU12", "ImageSTKU13"};

TLabel* ug_label(QWidget* parent, const char* name, const QString& caption, int l, int t, int w = 40)
{
    auto* x = new TLabel(parent);
    x->setObjectName(QLatin1String(name));
    x->setCaption(caption);
    x->setBounds(l, t, w, 16);
    return x;
}

}  // namespace

TDatenmodul_UG::TDatenmodul_UG()
{
    setObjectName(QStringLiteral("Datenmodul_UG"));
    setCaption(QStringLiteral("Datenmodul_UG"));
    Label14->setCaption(QStringLiteral("Länge (ges.)"));
    // The length is a result of the preview, so the user can read it but not type it.
    Edit7->setText(QStringLiteral("10"));
    Edit7->setReadOnly(true);
    Edit7->setColor(clSilver);
    // This hidden field carries the leg from the preview to BitBtn1Click.
    Edit4 = make_control<TEdit>(Panel1, "Edit4", 300, 5, 40, 22);
    Edit4->setVisible(false);
    DBGrid1->setHeight(104);
    DBGrid1->Columns.Clear();
    for (const auto& c : {std::pair{"UG", "Universalgelenk"}, std::pair{"Artikelnr", "Artikelnummer"}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        col.Title.Caption = QLatin1String(c.second);
        col.Width = col.FieldName == QLatin1String("UG") ? 120 : 80;
    }
    DBGrid1->LayoutChanged();
    Edit1->setText(QStringLiteral("300"));
    Label8 = ug_label(Panel3, "Label8", QStringLiteral("A ="), 8, 88, 24);
    PanelA = make_control<TPanel>(Panel3, "PanelA", 34, 86, 50, 18);
    PanelA->setCaption(QStringLiteral("0"));
    // Set 4 px above the line of its row, this 2 reads as an exponent, as does the 4 beside I.
    Label11 = ug_label(Panel3, "Label11", QStringLiteral("2"), 86, 84, 10);
    Label9 = ug_label(Panel3, "Label9", QStringLiteral("I ="), 8, 108, 24);
    PanelT = make_control<TPanel>(Panel3, "PanelT", 34, 106, 50, 18);
    PanelT->setCaption(QStringLiteral("0"));
    Label12 = ug_label(Panel3, "Label12", QStringLiteral("4"), 86, 104, 10);
    Label10 = ug_label(Panel3, "Label10", QStringLiteral("Winkel in ( ° )"), 8, 128, 90);
    Panel7 = make_control<TPanel>(Panel3, "Panel7", 100, 126, 40, 18);
    Panel7->setCaption(QStringLiteral("45"));
    TrackBar1 = make_control<TTrackBar>(Panel3, "TrackBar1", 2, 146, 144, 40);
    // The same limits of 15 and 75 degrees are enforced on the displayed angle in Timer1Timer;
    // change both together.
    TrackBar1->setMin(15);
    TrackBar1->setMax(75);
    TrackBar1->setPosition(45);
    TrackBar1->setFrequency(5);
    TrackBar1->setTickMarks(tmTopLeft);
    GroupBox1 = make_control<TGroupBox>(Panel2, "GroupBox1", 0, 104, 258, 62);
    GroupBox1->setCaption(QStringLiteral("Verbindungselement"));
    const char* captions[] = {"M10", "M12", "M16", "G1/2\"", "G3/4\"", "G1\"", "="};
    TRadioButton** buttons[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                                &RadioButton5, &RadioButton6, &RadioButton7};
    // Four buttons fit in a row: number 6, with i = 5, lands in the second column of the second
    // row, at left 68 and top 36. The order of the list is also the connection index that
    // checked_connection returns.
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(i + 1);
        TRadioButton* b = make_control<TRadioButton>(GroupBox1, name.constData(), 6 + (i % 4) * 62,
                                                     16 + (i / 4) * 20, 58, 18);
        b->setCaption(QString::fromUtf8(captions[i]));
        *buttons[i] = b;
    }
    RadioButton2->setChecked(true);
    // The handlers are attached only after the first choice and the slider's start value are set,
    // so neither can start a preview from a half-built form.
    for (TRadioButton** b : buttons) {
        (*b)->OnClick = [this](TObject* s) { TrackBar1Change(s); };
        bind_key_up(*b);
    }
    TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
    bind_key_up(TrackBar1);
    // Holds the placement state in its tag. The form's own tag is not free for that, since it
    // carries the id of the element to change.
    ansicht = make_control<TPanel>(GroupBox1, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    BitBtn2->setVisible(false);
    StatusBar1->Panels(0)->setWidth(170);
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_SU);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_SU);
    }
    // A tag of 0 or less means that a new joint is placed; a positive one is passed on as the id
    // to change.
    setTag(-1);
    close_on_escape(this);
}

TADOQuery* TDatenmodul_UG::catalogue() const
{
    return DataModule1 ? DataModule1->ADOQuery_SK_SU : nullptr;
}

// Gives the position of the checked button, 0 to 6, so the third button yields 2. If none is
// checked the result is 0, the same as for the first.
int TDatenmodul_UG::checked_connection() const
{
    const TRadioButton* b[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                               RadioButton5, RadioButton6, RadioButton7};
    int index = 0;
    for (int i = 0; i < 7; ++i)
        if (b[i]->checked())
            index = i;
    return index;
}

void TDatenmodul_UG::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    StatusBar1->setFont(f);
    // The timer keeps section and slenderness up to date while the form is open; FormClose stops
    // it.
    Timer1->setEnabled(true);
    if (TADOQuery* q = catalogue(); q && !q->Active())
        q->Open();
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    Label14->setCaption(placement::text(556));
    Label10->setCaption(placement::text(555) + QStringLiteral("(°)"));
    GroupBox1->setCaption(placement::text(554));
    BitBtn2->setCaption(placement::text(366));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 1) {
        placement::set_column_title(DBGrid1, 0, placement::text(267), 120);
        placement::set_column_title(DBGrid1, 1, placement::text(369), 80);
    }
    show_status_text_whole(StatusBar1, 0, placement::text(534));
    // The tag is read into a local and written back after the call, so a changed placement state
    // lasts until the next activation.
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
    // Before the pointer first moves over the drawing, a y the construction
    // fixes is shown as such already.
    show_y_field(false);
}

// The query closes before the timer stops, which Timer1Timer allows for by returning when the
// query is inactive.
void TDatenmodul_UG::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    if (TADOQuery* q = catalogue())
        q->Close();
    Timer1->setEnabled(false);
}

// Steps to the next orientation for the construction kind. The result indexes joint_glyphs without
// a check and so has to lie between 0 and 7.
void TDatenmodul_UG::LageClick(TObject*)
{
    const int t = universal_joint_next_orientation(Lage->tag(), placement::konstruk());
    Lage->setTag(t);
    placement::set_glyph(Lage, joint_glyphs[t]);
}

// Stores the joint from what the form displays: position fields, last previewed length and leg,
// section, angle and connection. After the number check a failure does not stop it early; the
// message, the clearing of the label and the refreshing of the lists all follow in one pass.
void TDatenmodul_UG::BitBtn1Click(TObject*)
{
    // The joint's place is stored in whole millimetres: the check rounds a
    // decimal and the field shows it ("1600,5" was stored as 1600 while the
    // field still read 1600,5).
    if (!accept_numbers(position_numbers(Edit1, Edit2, true)))
        return;
    TADOQuery* q = catalogue();
    if (q && !q->Active())
        q->Open();
    const bool have = q && q->Active() && !q->IsEmpty();
    const int k = placement::konstruk();
    UniversalJointInput in;
    in.konstruk = k;
    in.tag = Lage->tag();
    in.xText = Edit1->text();
    in.yText = Edit2->text();
    in.label = Edit3T->text();
    in.kindName = placement::text(267);
    in.length = parse_number(Edit7->text());
    in.leg = parse_number(Edit4->text());
    in.A = parse_number(PanelA->caption());
    in.I = parse_number(PanelT->caption());
    // This index was set by the last Panel4Click, so the row records the connection that was
    // previewed.
    in.connection = connection_element_index;
    in.angle = TrackBar1->position();
    in.lambda = strut_slenderness(in.length, in.A, in.I);
    if (have) {
        in.designation = q->FieldByName(QStringLiteral("UG")).AsString();
        in.Fstzul = q->FieldByName(QStringLiteral("Fstzul")).AsFloat();
        in.Cl = parse_number(q->FieldByName(QStringLiteral("CL")).AsString());
    }
    // A joint needs a positive length and one of the eight orientations; otherwise a message
    // appears and nothing is written.
    const bool precondition = in.length > 0 && in.tag >= 0 && in.tag <= 7;
    const qint64 changing = element_change::changing_id(this, tag() > 0 ? tag() : 0);
    // In construction 0 the joint is compared by its x, otherwise by the other leg of the right
    // triangle: length 500 and leg 300 give 400. Edit7 holds a rounded length, so it can fall just
    // below the leg (300 against 300.4); the max with 0 keeps the root defined.
    const double value = k == 0 ? parse_number(in.xText) : std::sqrt(std::max(0.0, in.length * in.length - in.leg * in.leg));
    // An element being changed is not checked, as it would otherwise meet its own row.
    const bool conflict =
        !changing && universal_joint_conflict(placement::element_rows(), k, value, universal_joint_code(in.tag));
    bool written = false;
    if (!conflict && precondition && have) {
        written = placement::write_row(universal_joint_row(in), changing);
        placement::clear_marks();
        placement::repaint_canvas();
    }
    if (conflict)
        placement::refuse(placement::text(927));
    if (!precondition)
        Application->MessageBox(placement::text(379), placement::text(380), MB_OK);
    Edit3T->setText(QString());
    placement::rebuild_list();
    placement::recalculate_if_down();
    placement::cross_cursor();
    // A change is a single step: the form closes after it, whether or not a row was written, while
    // placing new joints leaves it open.
    if (changing) {
        Close();
        placement::end_change();
    }
    // Forgets the changed id, so that the next joint is added as a new one.
    setTag(-1);
    if (written)
        input::mark_changed();
    input::sort_ohne();
}

void TDatenmodul_UG::BitBtn2Click(TObject* s)
{
    BitBtn1Click(s);
}

// Fills a JointScene from the other forms, settles x and y, lets joint_preview compute the strut
// and puts the results into the fields, then draws. It also runs after a key release and after a
// change of angle or connection.
void TDatenmodul_UG::Panel4Click(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !Statik1 || !Graph01 || !datenformular)
        return;
    if (!q->Active())
        q->Open();
    JointScene sc;
    sc.scale = parse_number(Statik1->Edit1->text());
    // Without a positive scale there is no way to turn millimetres into pixels.
    if (!(sc.scale > 0))
        return;
    sc.scroll = Graph01->ScrollBar2->position();
    sc.konstruk = placement::konstruk();
    sc.base = Statik1->Panel15->caption().toInt() + (Statik1->Panel12->caption().toInt() - 200);
    sc.lagex0 = placement::env("lagex0");
    // The reference x in XR comes from lagex0 for constructions 1 and up, and from another setting
    // for construction 0.
    sc.XR = sc.konstruk >= 1 ? sc.lagex0 : placement::env("Edit2");
    sc.ceiling = placement::env("Edit3");
    sc.floor = placement::env("Edit4");
    sc.e0 = placement::env("lage0");
    sc.rail = parse_number(DBTeile->Panel2->caption());
    sc.plinths = placement::plinths();
    show_y_field(true);
    connection_element_index = checked_connection();
    // The pointer moves x only until a key has been released in the form, and only while following
    // is on and BitBtn1 can be seen. The reading times 1000 gives millimetres.
    if (Edit1->tag() == 0 && placement::follow_pointer() && BitBtn1->isVisible())
        Edit1->setText(FloatToStr(parse_number(Graph01->Edit1->text()) * 1000));
    // A typed x the number check would refuse (no number, outside the
    // drawing) gives no preview: its place would lie beyond what an int of
    // the sketch holds, and "Übernehmen" refuses the x anyway.
    const NumberJudgement typed = judge_number(Edit1->text(), drawing_millimetres());
    if (typed.verdict != NumberVerdict::Good)
        return;
    const double x = typed.value;
    // The scale is pixels per 100 mm and the drawing starts 20 px in: x = 1500 at a scale of 10
    // gives 170.
    curx->setText(FormatFloat(QStringLiteral("0"), x * sc.scale / 100 + 20));
    const JointPreview v =
        joint_preview(sc, Lage->tag(), x, int(parse_number(curx->text())), parse_number(Panel7->caption()));
    // When the strut does not fit, the fields and the preview box are left as they were.
    if (!v.room)
        return;
    Edit4->setText(FloatToStr(v.leg));
    Edit7->setText(FormatFloat(QStringLiteral("0"), v.lengthRaw));
    if (v.ceilingEdit)
        Edit2->setText(FloatToStr(*v.ceilingEdit));
    Graph01->PaintBox3->setBounds(v.box.left, v.box.top, v.box.width, v.box.height);
    // The fields and the box are already updated here; the drawing itself waits until the pointer
    // reading is above 0.
    if (parse_number(Graph01->Edit1->text()) > 0) {
        const QString name = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("UG")).AsString();
        PartContext& pc = part_context();
        pc.set_draw_target(dtPreview);
        pc.select(psNormal);
        draw_universal_joint(pc, v.x0, v.y0, v.drawnLeg, v.length, name, connection_element_index, sc.scale,
                             universal_joint_code(Lage->tag()), 1);
        // The part context is shared with the editor's own drawing, so the target has to be put
        // back.
        pc.set_draw_target(dtEditor);
    }
}

// Settles what Edit2 shows and whether it can be typed. lage0 comes first, then a y fixed by the
// building, and last the pointer, if the caller asks for it.
void TDatenmodul_UG::show_y_field(bool pointer)
{
    if (!Graph01 || !datenformular)
        return;
    JointScene sc;
    sc.konstruk = placement::konstruk();
    sc.ceiling = placement::env("Edit3");
    // A joint whose end sits on the ceiling or the floor has the y of that
    // part: shown, never typed (a typed one was replaced at the next key,
    // and the joint placed at the ceiling's y all the same).
    const std::optional<double> buildingY = joint_building_y(sc, Lage->tag());
    const bool fixed = placement::env("lage0") > 0 || buildingY;
    if (placement::env("lage0") > 0)
        Edit2->setText(datenformular->lage0->text());
    else if (buildingY)
        Edit2->setText(FloatToStr(*buildingY));
    else if (pointer)
        Edit2->setText(FloatToStr(parse_number(Graph01->Edit7->text()) * 1000));
    // With a free y and no pointer the field keeps its text, state and colour, so the call from
    // FormActivate does not disturb it.
    if (fixed || pointer) {
        Edit2->setEnabled(!fixed);
        // A y the user cannot type looks so, as the strut's length does.
        Edit2->setColor(fixed ? clBtnFace : clWindow);
    }
}

void TDatenmodul_UG::Edit1KeyUp(TObject*, int& Key, TShiftState)
{
    // The tag stays at 1, so from now on Panel4Click takes x from the field instead of the
    // pointer.
    Edit1->setTag(1);
    Panel4Click(this);
    placement::repaint_preview_box();
    if (Key == 27)
        Close();
}

void TDatenmodul_UG::DBGrid1CellClick(TObject*)
{
    placement::repaint_preview_box();
}

void TDatenmodul_UG::DBEditBildChange(TObject*)
{
}

void TDatenmodul_UG::Edit1Change(TObject* s)
{
    TDatenmodul_SK::Edit1Change(s);
}

// Refreshes the angle's limits and colour, the section of the connection element and the
// slenderness from what the form shows at each tick.
void TDatenmodul_UG::Timer1Timer(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !q->Active())
        return;
    // The angle is read once, before it is corrected, so the colour follows the old value on this
    // tick and the corrected one on the next.
    const double a = parse_number(Panel7->caption());
    if (a < 15)
        Panel7->setCaption(QStringLiteral("15"));
    if (a > 75)
        Panel7->setCaption(QStringLiteral("75"));
    // Angles outside 30 to 60 degrees are allowed but marked red. The slider gives whole degrees,
    // for which this test and the next exclude each other: 29 is red, 30 silver.
    if (a < 30 || a > 60)
        Panel7->setColor(clRed);
    if (a > 29 && a < 61)
        Panel7->setColor(clSilver);
    const QString joint = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("UG")).AsString();
    if (const auto AI = connection_element_section(checked_connection(), joint)) {
        PanelA->setCaption(FormatFloat(QStringLiteral("0.00"), (*AI)[0]));
        PanelT->setCaption(FormatFloat(QStringLiteral("0.000"), (*AI)[1]));
    }
    show_slenderness(strut_slenderness(parse_number(Edit7->text()), parse_number(PanelA->caption()),
                                       parse_number(PanelT->caption())));
}

// Serves the slider and the seven connection buttons alike. The caption must be set first, because
// Panel4Click takes the angle from Panel7 and not from the slider.
void TDatenmodul_UG::TrackBar1Change(TObject*)
{
    Panel7->setCaption(QString::number(TrackBar1->position()));
    Panel4Click(this);
    placement::repaint_preview_box();
}
