/*
 * Dialog for a pipe given by typed outer diameter and wall, with material, filling and insulation
 * chosen beside a cross-section sketch. Changes to these run into Edit1Change, which asks for a
 * repaint and calls update_weight; that reads the controls, has custom_pipe_weight calculate and
 * writes the results to Panel9 and Panel10. A take-over button copies the figures into the L-bend,
 * U-bend or axial window and ends the dialog. The controls hold much of the state: the tags of
 * SpeedButton1 and SpeedButton2 stand for filling and insulation, and ToolButton3 being enabled
 * shortens the material list.
 */
#include "Sonderrohreu.h"

#include "Axialu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FixedPointTexts.h"
#include "FoundationRoutines.h"
#include "L_bogen.h"
#include "ModuleInputs.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PipeLineWeight.h"
#include "CustomPipe.h"
#include "StdCtrls.h"
#include "DesignNumbers.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"

#include <QFontMetrics>

#include <algorithm>

FormRef<Tsonderrohre> sonderrohre;

namespace {

const char* const kSpecialPercentItems[] = {"25 %", "50 %", "100 % EnEV", "200 % EnEV"};
const char* const kSpecialMmItems[] = {"10", "20", "30", "40", "50", "75", "100"};

void fill_special_list(TComboBox* box, std::initializer_list<QString> items)
{
    // Cleared first, so filling a list again does not double its entries.
    box->items().Clear();
    for (const QString& t : items)
        box->items().Add(t);
}

}  // namespace

// Builds the controls, fills them with start values and attaches most handlers last, so that
// setting those values does not start a calculation on a half-built window. FormActivate later
// replaces most of the captions with texts of the current language.
Tsonderrohre::Tsonderrohre()
{
    setObjectName(QStringLiteral("sonderrohre"));
    setCaption(QStringLiteral("Sonderrohre"));
    setClientWidth(624);
    setClientHeight(356);
    setPosition(poScreenCenter);

    ToolBar1 = make_control<TToolBar>(this, "ToolBar1", 0, 0, 624, 30);
    ToolBar1->setShowCaptions(true);
    const auto tool = [this](const char* name, const QString& caption) {
        TToolButton* b = new TToolButton(ToolBar1);
        b->setObjectName(QLatin1String(name));
        b->setCaption(caption);
        b->setWidth(110);
        return b;
    };
    ToolButton1 = tool("ToolButton1", QStringLiteral("Übernehmen"));
    ToolButton2 = tool("ToolButton2", QStringLiteral("Übernehmen"));
    ToolButton3 = tool("ToolButton3", QStringLiteral("Übernehmen"));
    ToolButton4 = tool("ToolButton4", QStringLiteral("Abbrechen"));
    // The dialog starts out with the L-bend as the one target that can be chosen.
    ToolButton2->setEnabled(false);
    ToolButton3->setEnabled(false);

    PaintBox1 = make_control<TPaintBox>(this, "PaintBox1", 8, 36, 302, 251);
    PaintBox1->setColor(clWhite);
    // The positions are the corner of PaintBox1 (8, 36) plus a place in the sketch. Edit2 thus
    // lies above the diameter line at y 28, Edit5 above the wall line at y 248 and Panel10 above
    // the insulation line. Moving the paint box or a dimension line means moving these too.
    Edit2 = make_control<TEdit>(this, "Edit2", 8 + 120, 36 + 2, 60, 18);
    Edit5 = make_control<TEdit>(this, "Edit5", 8 + 212, 36 + 228, 40, 18);
    Edit2->setText(QStringLiteral("300"));
    Edit5->setText(QStringLiteral("5"));
    // Both fields only mirror Edit1 and Edit3; PaintBox1Paint copies the texts over.
    for (TEdit* e : {Edit2, Edit5}) {
        e->setReadOnly(true);
        e->setColor(clWhite);
    }
    Panel10 = make_control<TPanel>(this, "Panel10", 8 + 4, 36 + 4, 40, 18);
    Panel10->setColor(clWhite);
    Panel9 = make_control<TPanel>(this, "Panel9", 8, 292, 302, 24, in_locale_decimals(QStringLiteral("0,000 kN")));
    Panel9->Font().setStyle(fsBold);

    Panel109 = make_control<TPanel>(this, "Panel109", 318, 36, 200, 21, QStringLiteral("Rohraußendurchmesser"));
    Edit1 = make_control<TEdit>(this, "Edit1", 522, 36, 70, 21);
    Edit1->setText(QStringLiteral("114"));
    Panel112 = make_control<TPanel>(this, "Panel112", 318, 60, 200, 21, QStringLiteral("Wanddicke"));
    Edit3 = make_control<TEdit>(this, "Edit3", 522, 60, 70, 21);
    Edit3->setText(QStringLiteral("4"));
    make_control<TLabel>(this, "LabelMm1", 596, 39, 24, 17, QStringLiteral("mm"));
    make_control<TLabel>(this, "LabelMm2", 596, 63, 24, 17, QStringLiteral("mm"));
    Panel15 = make_control<TPanel>(this, "Panel15", 318, 84, 200, 21, QStringLiteral("Bezeichnung  "));
    Edit4 = make_control<TEdit>(this, "Edit4", 522, 84, 70, 21);
    Edit4->setMaxLength(10);
    // Hidden, as RadioGroup2 takes up the same place from y 84 down. The hand-over still reads the
    // text of Edit4 as the designation.
    Panel15->setVisible(false);
    Edit4->setVisible(false);

    RadioGroup2 = make_control<TRadioGroup>(this, "RadioGroup2", 318, 84, 298, 92, QStringLiteral("Material"));
    RadioGroup2->setColumns(2);
    // fill_materials puts back the index it found, so the first material is chosen after it.
    fill_materials();
    RadioGroup2->setItemIndex(0);

    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 318, 180, 100, 24, QStringLiteral("Wasser"));
    Edit41 = make_control<TEdit>(this, "Edit41", 422, 181, 50, 21);
    Edit41->setText(in_locale_decimals(QStringLiteral("1,0")));
    Edit41->setEnabled(false);
    Edit41->setColor(clBtnFace);
    make_control<TLabel>(this, "LabelRho", 476, 184, 60, 17, QStringLiteral("kg/dm^3"));
    // A typed density is taken through the shared check when the field is
    // left: a text that is no number in the user's format, or a density
    // below 0 or above any filling, is refused and the last good one comes back.
    guard_number_field(Edit41, [this] { return lookup_text(747) + QLatin1Char(' ') + SpeedButton1->caption(); },
                       NumberLimits{0, kMediumDensityMax, true, false, QStringLiteral("kg/dm^3")});
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 318, 208, 100, 24, QStringLiteral("Isoliert"));
    // Tag 1 means insulated, 0 bare; the weight, the sketch and the hand-over all read it.
    SpeedButton2->setTag(1);

    GroupBox1 = make_control<TGroupBox>(this, "GroupBox1", 318, 236, 298, 114, QStringLiteral("Isolierung"));
    RadioGroup1 = make_control<TRadioGroup>(GroupBox1, "RadioGroup1", 6, 16, 120, 92, QStringLiteral("Isolierdicke"));
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(QStringLiteral("mm"));
    RadioGroup1->setItemIndex(0);
    ComboBox2 = make_control<TComboBox>(GroupBox1, "ComboBox2", 132, 20, 158, 22);
    for (const char* t : kSpecialPercentItems)
        ComboBox2->items().Add(QString::fromLatin1(t));
    // FormActivate selects the entry at this index again: "100 % EnEV" in the percent list, "30"
    // in the millimetre list.
    ComboBox2->setTag(2);
    ComboBox2->setItemIndex(2);
    ComboBox4 = make_control<TComboBox>(GroupBox1, "ComboBox4", 132, 50, 158, 22);
    fill_special_list(ComboBox4, {QStringLiteral("Mineralwolle"), QStringLiteral("Schaumglas"), QStringLiteral("Kautschuk")});
    ComboBox4->setStyle(csDropDownList);
    ComboBox4->setItemIndex(2);
    ComboBox5 = make_control<TComboBox>(GroupBox1, "ComboBox5", 132, 80, 158, 22);
    fill_special_list(ComboBox5, {QStringLiteral("Mantel Stahl"), QStringLiteral("Mantel Alu"), QStringLiteral("Mantel Kunststoff"),
                     QStringLiteral("ohne")});
    ComboBox5->setStyle(csDropDownList);
    ComboBox5->setItemIndex(0);

    for (TEdit* e : {Edit1, Edit3}) {
        e->OnChange = [this](TObject* s) { Edit1Change(s); };
        e->OnKeyPress = [this](TObject* s, QChar& k) { Edit1KeyPress(s, k); };
    }
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
    // A dimension keeps its last good value for a refusal, and a key the
    // filter drops says so at the field: digits and the separators only, no
    // sign (a diameter or wall is never negative).
    for (TEdit* e : {Edit1, Edit3}) {
        remember_on_entry(e);
        explain_refused_keys(e, 1897);
    }
    // bind_field_keys wraps the enter handler it finds, so a handler for OnEnter has to be set
    // before this call. The exit handler is looked up when Return is pressed and may be set at any
    // time.
    bind_field_keys(Edit1);
    bind_field_keys(Edit3);
    for (TComboBox* c : {ComboBox2, ComboBox4, ComboBox5})
        c->OnChange = [this](TObject* s) { Edit1Change(s); };
    RadioGroup2->OnClick = [this](TObject* s) { Edit1Change(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    ToolButton1->OnClick = [this](TObject* s) { ToolButton1Click(s); };
    ToolButton2->OnClick = [this](TObject* s) { ToolButton2Click(s); };
    ToolButton3->OnClick = [this](TObject* s) { ToolButton3Click(s); };
    ToolButton4->OnClick = [this](TObject* s) { ToolButton4Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

// Refills the material list in the current language. The position in the list is the material
// number given to custom_pipe_weight, and 1 is tested as VA in the hand-over, so the order must
// stay as it is. While ToolButton3 is enabled the list ends after F and VA.
void Tsonderrohre::fill_materials()
{
    const int keep = RadioGroup2->itemIndex();
    const auto handler = RadioGroup2->OnClick;
    // Detached while the list is rebuilt, so that clearing and selecting do not start a
    // calculation with a passing index. The caller has to bring the weight up to date itself, as
    // FormActivate does.
    RadioGroup2->OnClick = nullptr;
    RadioGroup2->items().Clear();
    RadioGroup2->items().Add(QStringLiteral("F - ") + lookup_text(725));
    RadioGroup2->items().Add(QStringLiteral("VA - ") + lookup_text(71));
    if (!ToolButton3->enabled()) {
        RadioGroup2->items().Add(QStringLiteral("Cu - ") + lookup_text(498));
        RadioGroup2->items().Add(QStringLiteral("HDPE - ") + lookup_text(548));
        RadioGroup2->items().Add(QStringLiteral("PE - ") + lookup_text(545));
        RadioGroup2->items().Add(QStringLiteral("PP - ") + lookup_text(549));
        RadioGroup2->items().Add(QStringLiteral("PVC - ") + lookup_text(728));
        RadioGroup2->setItemIndex(keep);
    } else {
        // The index kept from the long list, say 4 for PE, could lie beyond these two entries.
        RadioGroup2->setItemIndex(0);
    }
    RadioGroup2->OnClick = handler;
    fit_materials();
}

void Tsonderrohre::fit_materials()
{
    // Two columns, each as wide as the longest material of this language
    // with its button: the group, and the window with it, grow to the right.
    int widest = 0;
    const QFontMetrics metrics(RadioGroup2->font());
    for (int i = 0; i < RadioGroup2->items().Count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(RadioGroup2->items().Strings(i)));
    constexpr int button_room = 28;   // the round button and its gap
    // With a widest text of 150 pixels the group becomes 2 * (150 + 28) + 18 = 374 wide and the
    // window 318 + 374 + 8 = 700. Up to 112 pixels the group keeps its 298 and the window its 624.
    const int width = std::max(298, 2 * (widest + button_room) + 18);
    RadioGroup2->setWidth(width);
    const int client = std::max(624, RadioGroup2->left() + width + 8);
    setClientWidth(client);
    ToolBar1->setWidth(client);
}

// Shared by the dimension fields, the lists and the buttons, so the sender is ignored. The repaint
// is merely requested here and comes later; the weight is worked out at once.
void Tsonderrohre::Edit1Change(TObject*)
{
    PaintBox1->Invalidate();
    update_weight();
}

namespace {

// Diameter and wall are taken through the shared check: a text that is no
// number in the user's format ("1,2,3", a comma in English) is refused and
// the last good value comes back, instead of a tolerant reading of it.
void take_dimension(TEdit* edit, TPanel* label)
{
    const NumberLimits limits{0, 10000, false, false, QStringLiteral("mm")};
    if (accept_number(edit, label->caption().trimmed(), limits))
        edit->setText(FormatFloat(QStringLiteral("0.0"), judge_number(edit->text(), limits).value));
}

}  // namespace

void Tsonderrohre::Edit1Exit(TObject*)
{
    take_dimension(Edit1, Panel109);
}

void Tsonderrohre::Edit3Exit(TObject*)
{
    take_dimension(Edit3, Panel112);
}

// Lets through control codes below 32 such as backspace, the comma (44), the point (46) and the
// digits (48 to 57). Setting the key to 0 drops it, so typing "1e3" leaves "13".
void Tsonderrohre::Edit1KeyPress(TObject*, QChar& Key)
{
    const int c = Key.unicode();
    if ((c >= 32 && c <= 43) || c == 45 || c == 47 || c > 57)
        Key = QChar(0);
}

void Tsonderrohre::SpeedButton2Click(TObject*)
{
    // The tag is switched first, because the caption, the visibility and the recalculation below
    // all follow from it.
    SpeedButton2->setTag(SpeedButton2->tag() == 1 ? 0 : 1);
    const bool on = SpeedButton2->tag() == 1;
    SpeedButton2->setCaption(lookup_text(on ? 374 : 375));
    for (TControl* c : std::initializer_list<TControl*>{GroupBox1, ComboBox4, ComboBox5, ComboBox2, RadioGroup1})
        c->setVisible(on);
    Edit1Change(this);
}

// Brings caption, density and colour of the filling into line with the tag of SpeedButton1: 0
// fixes the density at 1, 1 fixes it at 0, and 2 opens the field for typing, starting from 1. Each
// call writes the density of the state anew, also when FormActivate calls it.
void Tsonderrohre::set_medium_state()
{
    const int tag = SpeedButton1->tag();
    Edit41->setColor(clBtnFace);
    Edit41->setEnabled(false);
    if (tag == 0) {
        SpeedButton1->setCaption(lookup_text(287));
        Edit41->setText(FormatFloat(QStringLiteral("0.0"), 1));
    } else if (tag == 1) {
        SpeedButton1->setCaption(lookup_text(106));
        Edit41->setText(FormatFloat(QStringLiteral("0.0"), 0));
    } else {
        SpeedButton1->setCaption(lookup_text(171));
        Edit41->setText(FormatFloat(QStringLiteral("0.0"), 1));
        Edit41->setColor(clWhite);
        Edit41->setEnabled(true);
    }
}

void Tsonderrohre::SpeedButton1Click(TObject*)
{
    // Steps through the fillings 0, 1, 2 and back to 0; set_medium_state reads the new tag.
    SpeedButton1->setTag((SpeedButton1->tag() + 1) % 3);
    set_medium_state();
    Edit1Change(this);
}

// Swaps the thickness list to suit the unit. Millimetres allow a typed value besides the listed
// ones and start at 10; percentages can just be picked and start at "100 % EnEV". The text chosen
// before is lost with the swap.
void Tsonderrohre::RadioGroup1Click(TObject*)
{
    ComboBox2->items().Clear();
    if (RadioGroup1->itemIndex() == 1) {
        for (const char* t : kSpecialMmItems)
            ComboBox2->items().Add(QString::fromLatin1(t));
        ComboBox2->setStyle(csDropDown);
        ComboBox2->setItemIndex(0);
    } else {
        for (const char* t : kSpecialPercentItems)
            ComboBox2->items().Add(QString::fromLatin1(t));
        ComboBox2->setStyle(csDropDownList);
        ComboBox2->setItemIndex(2);
    }
    Edit1Change(this);
}

// Calculates the weight per metre and the insulation thickness from the controls as they stand. It
// runs on changes, on each repaint, on activation and before a hand-over, so it must not itself
// ask for a repaint.
void Tsonderrohre::update_weight()
{
    CustomPipeInput in;
    // Read tolerantly: a field emptied while the user retypes it is no error.
    in.D = parse_number(Edit1->text());
    in.s = parse_number(Edit3->text());
    in.material = RadioGroup2->itemIndex();
    // Only a density the check reads counts, and reaches the L-bend.
    double density = 0;
    const bool typed = read_typed_number(Edit41->text(), density);
    // While the field holds no readable number, the last density read stays in force, so the
    // weight does not jump during typing.
    if (typed)
        density_ = density;
    in.rhoMedium = density_;
    in.insulated = SpeedButton2->tag() == 1;
    // Tells the calculation whether the thickness below is in millimetres or a percentage; the
    // number alone does not show it.
    in.thicknessInMm = RadioGroup1->itemIndex() == 1;
    in.thickness = parse_number(ComboBox2->text());
    in.insulationMaterial = ComboBox4->itemIndex();
    in.jacket = ComboBox5->itemIndex();
    const CustomPipeResult r = custom_pipe_weight(in);
    // special_hand_over reads the weight back from this caption, so the format, with the number
    // first, is more than display.
    Panel9->setCaption(FormatFloat(QStringLiteral("0.00 kg/m"), r.weight));
    Panel10->setCaption(FormatFloat(QStringLiteral("0.0"), r.t));
    // The L-bend follows the density while the dialog is still open, provided it is the target,
    // its window exists and the text is a readable number.
    if (ToolButton1->enabled() && LBogen && typed)
        LBogen->E_Medium->setText(Edit41->text());
}

// Paints the cross-section from the outside in, since each filled circle covers the middle of the
// one before: insulation 200 pixels across, pipe 100, filling 80. The circles have fixed sizes and
// do not follow the typed dimensions; the figures beside them do.
void Tsonderrohre::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    const bool insulated = SpeedButton2->tag() == 1;
    c->Pen().setColor(clBlack);
    if (insulated) {
        c->Brush().setColor(clGray);
        c->Brush().setStyle(bsDiagCross);
        c->Ellipse(50, 50, 250, 250);
    }
    Edit2->setText(Edit1->text());
    Edit5->setText(Edit3->text());
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clGray);
    c->Brush().setStyle(bsSolid);
    c->Ellipse(100, 100, 200, 200);
    const int medium = SpeedButton1->tag();
    c->Brush().setColor(medium == 0 ? clAqua : medium == 1 ? clOlive : clSilver);
    c->Ellipse(110, 110, 190, 190);
    c->Pen().setColor(clYellow);
    const auto line = [c](int x0, int y0, int x1, int y1) {
        c->MoveTo(x0, y0);
        c->LineTo(x1, y1);
    };
    const auto triangle = [c](int x0, int y0, int x1, int y1, int x2, int y2) {
        c->Polygon({TPoint{x0, y0}, TPoint{x1, y1}, TPoint{x2, y2}});
    };
    // The centre lines reach beyond the outermost circle: 45 to 255 around the insulation at 50 to
    // 250, or 90 to 210 around the bare pipe at 100 to 200.
    if (insulated) {
        line(45, 150, 255, 150);
        line(150, 45, 150, 255);
        c->Pen().setColor(clBlue);
        // Extension line from the edge of the insulation up to the dimension line at y 28. Its
        // arrow points left to x 50; the arrow at x 100, drawn further down, closes the insulation
        // thickness.
        line(50, 150, 50, 28);
        c->Brush().setColor(clBlue);
        triangle(50, 28, 56, 31, 56, 25);
        Panel10->setVisible(true);
    } else {
        line(90, 150, 210, 150);
        line(150, 90, 150, 210);
        Panel10->setVisible(false);
    }
    c->Pen().setColor(clBlue);
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsSolid);
    // Wall thickness: extension lines at x 190 and 200, the inner and outer edge of the pipe. The
    // gap of 10 pixels is too narrow for arrows, so they stand outside and point inwards.
    line(190, 150, 190, 250);
    line(200, 150, 200, 250);
    line(180, 248, 280, 248);
    triangle(190, 248, 184, 245, 184, 251);
    triangle(200, 248, 206, 245, 206, 251);
    line(100, 150, 100, 25);
    line(200, 150, 200, 25);
    // One line carries two dimensions: 50 to 100 is the insulation, 100 to 200 the outer diameter.
    line(50, 28, 280, 28);
    triangle(100, 28, 94, 31, 94, 25);
    triangle(200, 28, 206, 31, 206, 25);
    update_weight();
}

// Sets the texts in the current language each time the window becomes active, and picks up a
// target button enabled or disabled since then. Lists are rebuilt before the closing
// update_weight, which reads their selected entries.
void Tsonderrohre::FormActivate(TObject*)
{
    setCaption(lookup_text(726));
    for (TToolButton* b : {ToolButton1, ToolButton2, ToolButton3})
        b->setCaption(lookup_text(365));
    ToolButton4->setCaption(lookup_text(1331));
    RadioGroup2->setCaption(lookup_text(370));
    Panel15->setCaption(lookup_text(43) + QStringLiteral("  "));
    Panel109->setCaption(lookup_text(215));
    Panel112->setCaption(lookup_text(283));
    set_medium_state();
    SpeedButton2->setCaption(lookup_text(SpeedButton2->tag() == 1 ? 374 : 375));
    GroupBox1->setCaption(lookup_text(126));
    // The thickness title within the frame's corners, else shortened with
    // the whole title as its hint.
    show_caption_in_width(RadioGroup1, lookup_text(125), RadioGroup1->width() - 16);
    const int unit = RadioGroup1->itemIndex();
    const auto handler = RadioGroup1->OnClick;
    // Without this, choosing the unit again could run RadioGroup1Click, which refills ComboBox2
    // and selects its default.
    RadioGroup1->OnClick = nullptr;
    RadioGroup1->items().Clear();
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(lookup_text(180));
    RadioGroup1->setItemIndex(unit);
    RadioGroup1->OnClick = handler;
    // Position, not text, goes to custom_pipe_weight as jacket and insulation material, so both
    // lists must keep the order the constructor gave them.
    rebuild_items(ComboBox5, {lookup_text(166), lookup_text(165), lookup_text(167), lookup_text(190)});
    rebuild_items(ComboBox4, {lookup_text(175), lookup_text(101), lookup_text(130)});
    ComboBox2->setItemIndex(ComboBox2->tag());
    // Depends on whether ToolButton3 is enabled at this moment, so a change of target shows in the
    // list from here on.
    fill_materials();
    update_weight();
}

namespace {

// What the hand-over writes into a module window.
struct SpecialHandOverTarget {
    // The hand-over calls fill this struct by position, and neighbouring members often share a
    // type: two swapped panels would compile and show the wrong figures. Each pointer is used
    // without a check and must point to a living control.
    TPanel* diameter;
    TPanel* wall;
    TPanel* series;
    TEdit* thickness;
    TEdit* insulationMaterial;
    TEdit* jacket;
    TCheckBox* insulated;
    TPanel* weight;
    TLabel* medium;
    // D and s take the bare numbers, whereas the panels for diameter and wall above get a caption
    // with name and unit.
    TEdit* D;
    TEdit* s;
    TPanel* designation;
};

}  // namespace

// Writes the pipe into the controls of the target, then ends the dialog. Any setting of the
// target's material has to be done before this call.
static void special_hand_over(Tsonderrohre* w, const SpecialHandOverTarget& t)
{
    const double D = parse_number(w->Edit1->text());
    const double s = parse_number(w->Edit3->text());
    const QString blank = QStringLiteral(" ");
    t.diameter->setCaption(lookup_text(482) + blank + FormatFloat(QStringLiteral("0.0"), D) + QStringLiteral(" mm"));
    t.wall->setCaption(lookup_text(283) + blank + FormatFloat(QStringLiteral("0.00"), s) + QStringLiteral(" mm"));
    t.series->setCaption(lookup_text(726) + blank + w->Edit4->text());
    t.thickness->setText(thickness_text(w->ComboBox2->text(), w->RadioGroup1->itemIndex() == 1));
    t.insulationMaterial->setText(w->ComboBox4->text());
    t.jacket->setText(w->ComboBox5->text());
    t.insulated->setChecked(w->SpeedButton2->tag() == 1);
    // Brings Panel9 up to date before it is read below; a density typed into Edit41 counts from
    // the next run of update_weight.
    w->update_weight();
    // The weight goes over as shown, rounded to two decimals and without its unit: "12.50 kg/m"
    // becomes "12.5".
    t.weight->setCaption(FloatToStr(parse_number(w->Panel9->caption())));
    t.medium->setCaption(medium_label(w->SpeedButton1->tag()));
    t.D->setText(FormatFloat(QStringLiteral("0.0"), D));
    // The same number is written with two decimals here, so a wall of 4 arrives as "4.00" with a
    // decimal point.
    t.s->setText(FormatFloat(QStringLiteral("0.00"), s));
    t.designation->setCaption(w->Edit4->text());
    w->setModalResult(mrOk);
    // The modal result ends a modal dialog; a window shown without that has to be closed
    // explicitly.
    if (!w->modal())
        w->Close();
}

// Common to the L-bend and the U-bend, which share the controls of TBendWindow. Material 1 is VA,
// the second entry of the list.
static void hand_over_to_bend(Tsonderrohre* w, TBendWindow* b)
{
    const int material = w->RadioGroup2->itemIndex();
    b->choose_material(b->material_button(material), material == 1);
    // The comma joins both calls into one statement, so both depend on the condition.
    if (material == 1)
        b->SpeedButton2->setEnabled(true), b->SpeedButton1->setEnabled(true);
    // The order follows SpecialHandOverTarget. Panel22 takes the weight here and Panel13 the
    // designation, while in the axial window Panel13 takes the weight and Panel57 the designation.
    special_hand_over(w, {b->Panel39, b->Panel30, b->Panel36, b->Edit7, b->Edit6, b->Edit5, b->CheckBox1, b->Panel22,
                  b->Label32, b->Edit2, b->Edit1, b->Panel13});
}

void Tsonderrohre::ToolButton1Click(TObject*)
{
    hand_over_to_bend(this, LBogen);
}

void Tsonderrohre::ToolButton2Click(TObject*)
{
    hand_over_to_bend(this, UBogen);
}

// The axial window knows just two materials: VA presses its SpeedButton2, F its SpeedButton1. The
// matching click handler is called explicitly, so that the window carries out its own change of
// material.
void Tsonderrohre::ToolButton3Click(TObject*)
{
    TAxial* a = Axial;
    const bool va = RadioGroup2->itemIndex() == 1;
    TSpeedButton* b = va ? a->SpeedButton2 : a->SpeedButton1;
    b->setDown(true);
    if (va)
        a->SpeedButton2Click(a);
    else
        a->SpeedButton1Click(a);
    // Set after the click handler, so these states stand whatever the handler did: SpeedButton2
    // can be used just for a VA pipe.
    a->SpeedButton1->setEnabled(true);
    a->SpeedButton2->setEnabled(va);
    special_hand_over(this, {a->Panel39, a->Panel30, a->Panel36, a->Edit7, a->Edit6, a->Edit5, a->CheckBox1, a->Panel13,
                     a->Label32, a->Edit2, a->Edit1, a->Panel57});
}

void Tsonderrohre::ToolButton4Click(TObject*)
{
    // Ends the dialog without copying the pipe into a target; as in the hand-over, a window not
    // shown modally is closed explicitly.
    setModalResult(mrCancel);
    if (!modal())
        Close();
}
