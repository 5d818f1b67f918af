/*
 * Builds and runs a fixed-point window for a pipe bend: it creates the controls in code, collects
 * their values into a BendInput and shows material data and results in panels. An input change, a
 * material click or a friction choice ends in Edit2Change, which calculates, repaints the drawing
 * and sets the change mark. Several captions are storage as well as display: bend_input reads the
 * pipe weight and the friction coefficient back from their panels, and FormActivate reads the
 * change mark from the status bar. The flag lBend_ picks the captions that carry force and leg
 * marks. FormActivate has to restore what its own refilling disturbs, so its order of steps
 * matters.
 */
#include "BendWindow.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>

#include "Buttons.h"
#include "ComCtrls.h"
#include "DF_RL_LBogenu.h"
#include "ExtCtrls.h"
#include "FixedPointFiles.h"
#include "FixedPointTexts.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Sonderrohreu.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

namespace {

// Appended to the material captions; in the right-justified panels it keeps the number off the
// right edge.
const QString kBendBlanks = QStringLiteral("    ");

// A sunken white field for a calculated value. White is also the resting colour that inputs_given
// gives the results back when an input is missing.
TPanel* bend_result_panel(QWidget* parent, const char* name, int l, int t, int w = 90)
{
    TPanel* p = make_control<TPanel>(parent, name, l, t, w, 21);
    p->setAlignment(taRightJustify);
    p->setColor(clWhite);
    p->setBevelOuter(bvLowered);
    return p;
}

// The label sits 3 pixels below t, so a label and a 21-pixel panel given the same t line up as one
// row.
TLabel* bend_label(QWidget* parent, const char* name, int l, int t, const QString& caption, int w = 170)
{
    TLabel* x = make_control<TLabel>(parent, name, l, t + 3, w, 17, caption);
    return x;
}

}  // namespace

// The caption is set before build(), because build() copies it into the title panel Panel34.
TBendWindow::TBendWindow(const char* name, const QString& caption)
{
    setObjectName(QLatin1String(name));
    setCaption(caption);
    setClientWidth(1000);
    setClientHeight(790);
    build();
}

// Creates the controls first and connects the events last, so the starting values set on the way,
// such as the tick in CheckBox1, do not start a calculation on a half-built window. friction_ is
// not assigned here and has to be set before the first activation, since friction_changed reads
// it.
void TBendWindow::build()
{
    Panel34 = make_control<TPanel>(this, "Panel34", 0, 0, kResultLeft + kResultWidth + 8, 28, caption());
    Panel34->Font().setSize(11);

    // Pipe: choice, description, material
    CategoryPanel1 = make_control<TGroupBox>(this, "CategoryPanel1", 8, 34, 290, 420, QStringLiteral("Auswahl Rohr"));
    Button1 = make_control<TButton>(CategoryPanel1, "Button1", 8, 20, 120, 26, QStringLiteral("Auswahl"));
    Panel36 = make_control<TPanel>(CategoryPanel1, "Panel36", 8, 52, 274, 21, QStringLiteral("Siederohr DIN 2448 (EN 10220)"));
    Panel39 = make_control<TPanel>(CategoryPanel1, "Panel39", 8, 76, 274, 21, QStringLiteral("Durchmesser"));
    Panel30 = make_control<TPanel>(CategoryPanel1, "Panel30", 8, 100, 274, 21, QStringLiteral("Wandstärke"));
    Panel13 = make_control<TPanel>(CategoryPanel1, "Panel13", 8, 124, 274, 21);
    Label13 = bend_label(CategoryPanel1, "Label13", 8, 150, QStringLiteral("Werkstoff"));
    // Each entry holds the address of a member pointer, so the loop below can create a button and
    // store it in its member in one step.
    struct Btn { TSpeedButton** b; const char* n; const char* c; };
    const Btn buttons[] = {{&SpeedButton1, "SpeedButton1", "F"},   {&SpeedButton2, "SpeedButton2", "VA"},
                           {&SpeedButton3, "SpeedButton3", "Cu"},  {&SpeedButton4, "SpeedButton4", "HDPE"},
                           {&SpeedButton5, "SpeedButton5", "PP"},  {&SpeedButton7, "SpeedButton7", "PVC"},
                           {&SpeedButton8, "SpeedButton8", "PE"}};
    int x = 8;
    // Seven buttons of 38 pixels at a step of 39 start at 8, 47 and so on up to 242, so the last
    // ends at 280, inside the 290 of the group box. The common group index makes them exclude one
    // another; they stay disabled until choose_material releases the ones that suit the pipe.
    for (const Btn& b : buttons) {
        *b.b = make_control<TSpeedButton>(CategoryPanel1, b.n, x, 172, 38, 24, QString::fromLatin1(b.c));
        (*b.b)->setGroupIndex(1);
        (*b.b)->setEnabled(false);
        x += 39;
    }
    // One button is down from the start, so bend_input finds a metal even before a pipe is chosen.
    SpeedButton1->setDown(true);
    Panel20 = make_control<TPanel>(CategoryPanel1, "Panel20", 8, 200, 274, 21, QStringLiteral("St (Ferrit)    "));
    Panel126 = make_control<TPanel>(CategoryPanel1, "Panel126", 8, 228, 140, 24, QStringLiteral("Sonderrohre"));
    Button3 = make_control<TButton>(CategoryPanel1, "Button3", 152, 226, 120, 26, QStringLiteral("Auswahl"));
    CheckBox1 = make_control<TCheckBox>(CategoryPanel1, "CheckBox1", 8, 258, 200, 20, QStringLiteral("mit Isolierung"));
    CheckBox1->setChecked(true);
    // Not for the user to click here: Button1Click takes the state over from the pipe dialog.
    CheckBox1->setEnabled(false);
    GroupBox2 = make_control<TGroupBox>(CategoryPanel1, "GroupBox2", 8, 280, 274, 94, QStringLiteral("Isolierung"));
    Edit7 = make_control<TEdit>(GroupBox2, "Edit7", 8, 18, 258, 21);
    Edit6 = make_control<TEdit>(GroupBox2, "Edit6", 8, 42, 258, 21);
    Edit5 = make_control<TEdit>(GroupBox2, "Edit5", 8, 66, 258, 21);
    Edit7->setText(QStringLiteral("100 %"));
    Edit6->setText(QStringLiteral("Kautschuk"));
    Edit5->setText(QStringLiteral("Mantel Stahl"));
    for (TEdit* e : {Edit5, Edit6, Edit7})
        e->setReadOnly(true);
    Panel121 = make_control<TPanel>(CategoryPanel1, "Panel121", 8, 382, 150, 21, QStringLiteral("Rohrgewicht pro m"));
    // Holds the weight that bend_input parses back, so it starts with a number instead of an empty
    // caption.
    Panel22 = bend_result_panel(CategoryPanel1, "Panel22", 160, 382, 70);
    Panel22->setCaption(FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral("  "));
    Label32 = bend_label(CategoryPanel1, "Label32", 160, 400, QStringLiteral("(mit Wasser)"), 120);
    E_Medium = make_control<TEdit>(CategoryPanel1, "E_Medium", 240, 382, 40, 21);
    E_Medium->setText(QStringLiteral("1"));
    E_Medium->setVisible(false);

    // Inputs and friction
    Panel10 = make_control<TPanel>(this, "Panel10", 306, 34, 320, 22, QStringLiteral("  Rohrdaten"));
    Panel10->setAlignment(taLeftJustify);
    int y = 60;
    // Creates one caption and edit row and moves y on by 24, so the order of the calls is the
    // order on screen. The unit labels further down have fixed tops, each 3 below its row: the
    // rows start at 60, 84 up to 180 and the units at 63, 87 up to 183. Whoever inserts or moves a
    // row must move these too.
    const auto input = [&](TPanel** cap, const char* capName, const QString& text, TEdit** edit, const char* editName) {
        *cap = make_control<TPanel>(this, capName, 306, y, 200, 21, text);
        (*cap)->setAlignment(taLeftJustify);
        *edit = make_control<TEdit>(this, editName, 510, y, 80, 21);
        (*edit)->setAlignment(taRightJustify);
        y += 24;
    };
    input(&Panel109, "Panel109", QStringLiteral("Rohraußendurchmesser"), &Edit2, "Edit2");
    input(&Panel112, "Panel112", QStringLiteral("Wandstärke"), &Edit1, "Edit1");
    input(&Panel118, "Panel118", QStringLiteral("Rohrlänge L (wirksam)"), &Edit12, "Edit12");
    input(&Panel115, "Panel115", QStringLiteral("Schenkellänge LA"), &Edit13, "Edit13");
    // The temperature rows need no member for their caption panel. Its text is emptied and a label
    // on it carries the wording instead; FormActivate translates that label and the input check
    // names the field by it.
    TPanel* capT = nullptr;
    input(&capT, "PanelT1", QStringLiteral("Temperatur(Betrieb)"), &Edit16, "Edit16");
    capT->setCaption(QString());
    Label29 = bend_label(capT, "Label29", 2, 0, QStringLiteral("Temperatur(Betrieb)"));
    input(&capT, "PanelT2", QStringLiteral("Temperatur(Einbau)"), &Edit15, "Edit15");
    capT->setCaption(QString());
    Label30 = bend_label(capT, "Label30", 2, 0, QStringLiteral("Temperatur(Einbau)"));
    Edit2->setReadOnly(true);
    Edit1->setReadOnly(true);
    // Grey like the form, because diameter and wall come from the pipe choice and are not typed.
    Edit2->setColor(clBtnFace);
    Edit1->setColor(clBtnFace);
    make_control<TLabel>(this, "LabelUnit1", 594, 63, 40, 17, QStringLiteral("mm"));
    make_control<TLabel>(this, "LabelUnit2", 594, 87, 40, 17, QStringLiteral("mm"));
    make_control<TLabel>(this, "LabelUnit3", 594, 111, 40, 17, QStringLiteral("m"));
    make_control<TLabel>(this, "LabelUnit4", 594, 135, 40, 17, QStringLiteral("m"));
    make_control<TLabel>(this, "LabelUnit5", 594, 159, 40, 17, QStringLiteral("°C"));
    make_control<TLabel>(this, "LabelUnit6", 594, 183, 40, 17, QStringLiteral("°C"));

    // The note shows whole (three lines in German): the panel reaches to the
    // results column, and the friction box below stands closer together.
    Panel122 = make_control<TPanel>(this, "Panel122", 306, 206, 346, 60);
    CheckBox2 = make_control<TCheckBox>(Panel122, "CheckBox2", 4, 2, 300, 18, QStringLiteral("senkrechter Dehnschenkel L"));
    Memo1 = make_control<TMemo>(Panel122, "Memo1", 4, 20, 338, 38);
    // Qt's default document margin is 4; the smaller margin and the 7-point font leave more of the
    // 38 pixels to the text.
    Memo1->plainTextEdit()->document()->setDocumentMargin(1);
    Memo1->Font().setSize(7);
    Memo1->setReadOnly(true);
    // Enabled only while CheckBox2 is ticked; CheckBox2Click keeps the two in step.
    Memo1->setEnabled(false);

    CategoryPanel2 = make_control<TGroupBox>(this, "CategoryPanel2", 306, 268, 320, 110, QStringLiteral("Reibungskoeffizient"));
    Panel47 = make_control<TPanel>(CategoryPanel2, "Panel47", 8, 44, 200, 21, QStringLiteral("Koeffizient μₒ"));
    Panel53 = bend_result_panel(CategoryPanel2, "Panel53", 212, 44, 60);
    // The coefficient used in the calculation is the one in this caption, so it needs a valid
    // number from the start.
    Panel53->setCaption(FormatFloat(QStringLiteral("0.00"), 0.18));
    Panel52 = make_control<TPanel>(CategoryPanel2, "Panel52", 8, 66, 304, 24, QStringLiteral(" Eingabe Koeffizient μₒ"));
    Panel52->setAlignment(taLeftJustify);
    Edit8 = make_control<TEdit>(Panel52, "Edit8", 180, 2, 60, 20);
    Edit8->setText(QStringLiteral("0"));
    Button2 = make_control<TButton>(Panel52, "Button2", 244, 1, 56, 22, QStringLiteral("OK"));
    // The free entry and its range text appear only for item 9 of the friction list, see
    // friction_changed.
    Panel52->setVisible(false);
    Panel54 = make_control<TPanel>(CategoryPanel2, "Panel54", 8, 90, 304, 18);
    Panel54->setVisible(false);

    // Material values
    Label35 = bend_label(this, "Label35", 306, 384, QStringLiteral("E-Modul"));
    Panel23 = bend_result_panel(this, "Panel23", 510, 384, 80);
    Label36 = bend_label(this, "Label36", 306, 408, QStringLiteral("Koeffizient βL"));
    Panel24 = bend_result_panel(this, "Panel24", 510, 408, 80);
    Label37 = bend_label(this, "Label37", 306, 432, QStringLiteral("Zulässige Spannung"));
    Panel27 = bend_result_panel(this, "Panel27", 510, 432, 80);
    Label50 = make_control<TLabel>(this, "Label50", 594, 435, 50, 17, QStringLiteral("N/mm^2"));
    make_control<TLabel>(this, "LabelUnitE", 594, 387, 60, 17, QStringLiteral("kN/mm^2"));
    make_control<TLabel>(this, "LabelUnitA", 594, 411, 60, 17, QStringLiteral("10^-6/K"));

    // Results
    Panel14 = make_control<TPanel>(this, "Panel14", kResultLeft, 34, kResultWidth, 22, QStringLiteral("  Ergebnisse"));
    Panel14->setAlignment(taLeftJustify);
    Label3 = bend_label(this, "Label3", kResultLeft, 60, QStringLiteral("Längenänderung ΔL ="), kResultLabelWidth);
    Panel16 = bend_result_panel(this, "Panel16", kResultPanelLeft, 60);
    Label14 = bend_label(this, "Label14", kResultLeft, 84, QStringLiteral("Längenänderung ΔLA ="), kResultLabelWidth);
    Panel21 = bend_result_panel(this, "Panel21", kResultPanelLeft, 84);
    Label2 = bend_label(this, "Label2", kResultLeft, 108, QStringLiteral("minimale Schenkellänge"), kResultLabelWidth);
    Panel15 = bend_result_panel(this, "Panel15", kResultPanelLeft, 108);
    Label4 = bend_label(this, "Label4", kResultLeft, 132, QStringLiteral("Biegekraft FP1"), kResultLabelWidth);
    Panel17 = bend_result_panel(this, "Panel17", kResultPanelLeft, 132);
    Label5 = bend_label(this, "Label5", kResultLeft, 156, QStringLiteral("Reibkraft FP1"), kResultLabelWidth);
    Panel18 = bend_result_panel(this, "Panel18", kResultPanelLeft, 156);
    Label6 = bend_label(this, "Label6", kResultLeft, 180, QStringLiteral("Festpunktkraft FP1x"), kResultLabelWidth);
    Panel19 = bend_result_panel(this, "Panel19", kResultPanelLeft, 180);
    // Only the first entry names std::tuple, which fixes the element type; the bare braces after
    // it convert to that type. The tops are again the row tops plus 3.
    for (const auto& [n, t, u] : {std::tuple{"LabelR1", 63, "mm"}, {"LabelR2", 87, "mm"}, {"LabelR3", 111, "m"},
                                  {"LabelR4", 135, "kN"}, {"LabelR5", 159, "kN"}, {"LabelR6", 183, "kN"}})
        make_control<TLabel>(this, n, kResultUnitLeft, t, 36, 17, QString::fromLatin1(u));
    Panel25 = make_control<TPanel>(this, "Panel25", 0, 0, 10, 10);
    Panel25->setVisible(false);
    Panel26 = make_control<TPanel>(this, "Panel26", 0, 0, 10, 10, QStringLiteral("0"));
    Panel26->setVisible(false);
    Panel12 = make_control<TPanel>(this, "Panel12", 0, 0, 10, 10);
    // Starts hidden and white; white is also the state inputs_given puts it back to.
    Panel12->setColor(clWhite);
    Panel12->setVisible(false);
    Panel28 = make_control<TPanel>(this, "Panel28", kResultLeft, 350, kResultWidth, 24);
    // Text in red below the results. inputs_given empties it together with the results it belongs
    // to.
    Panel28->Font().setColor(clRed);

    Panel5n = make_control<TPanel>(this, "Panel5n", 8, 460, 600, 303);
    PaintBox1 = make_control<TPaintBox>(Panel5n, "PaintBox1", 16, 0, 568, 303);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 768, 1000, 22);
    // The panels are addressed by index elsewhere: 0 holds the change mark, 1 a fixed label and 3
    // the hint that Timer1Timer renews.
    for (int w : {100, 70, 400, 50})
        StatusBar1->AddPanel(w);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    // Events
    for (TEdit* e : {Edit2, Edit1, Edit12, Edit13, Edit15, Edit16})
        e->OnChange = [this](TObject* s) { Edit2Change(s); };
    CheckBox1->OnClick = [this](TObject* s) { Edit2Change(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit12->OnExit = [this](TObject* s) { Edit12Exit(s); };
    Edit13->OnExit = [this](TObject* s) { Edit13Exit(s); };
    Edit15->OnExit = [this](TObject* s) { Edit15Exit(s); };
    Edit16->OnExit = [this](TObject* s) { Edit16Exit(s); };
    // Lengths and temperatures refuse what is no number or lies outside what
    // the module calculates and saves (a pipe length also what is not above
    // 0) and keep their last good value; a field left empty, as "Neu" leaves
    // it, is a value not given yet.
    const auto caption = [](TControl* c) { return [c] { return c->caption().trimmed(); }; };
    const auto limits = [](const fixedpoint_files::ValueRange& r, bool minIncluded) {
        return NumberLimits{r.min, r.max, minIncluded, false, QString::fromUtf8(r.unit)};
    };
    // The field's name is handed over as a function that reads the caption when asked, so a
    // message uses the language in force and not the one at start-up. Both lengths share one
    // range, but L must lie above its lower limit while LA may equal it.
    inputs.add(Edit12, caption(Panel118), limits(fixedpoint_files::kPipeLengthRange, false));
    inputs.add(Edit13, caption(Panel115), limits(fixedpoint_files::kPipeLengthRange, true));
    inputs.add(Edit15, caption(Label30), limits(fixedpoint_files::kTemperatureRange, true));
    inputs.add(Edit16, caption(Label29), limits(fixedpoint_files::kTemperatureRange, true));
    for (TEdit* e : {Edit2, Edit1, Edit12, Edit13, Edit15, Edit16})
        bind_field_keys(e);
    // Both length fields share one key filter; the temperatures do not pass through it.
    Edit12->OnKeyPress = [this](TObject* s, QChar& k) { Edit12KeyPress(s, k); };
    Edit13->OnKeyPress = [this](TObject* s, QChar& k) { Edit12KeyPress(s, k); };
    explain_dropped_keys(Edit12);
    explain_dropped_keys(Edit13);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TBendWindow::write(TPanel* p, const char* pattern, double v)
{
    p->setCaption(FormatFloat(QString::fromLatin1(pattern), v));
}

// The text of status panel 0 is itself the changed flag: FormActivate takes any text there as
// "changed", so text 347 must not be empty in any language.
void TBendWindow::mark_changed()
{
    StatusBar1->Panels(0)->setText(lookup_text(347));
}

// Takes the four typed values from the input check, and the rest from what the window shows. The
// weight and the friction coefficient therefore enter the calculation with the rounding of their
// captions.
BendInput TBendWindow::bend_input() const
{
    BendInput in;
    in.T_op = inputs(Edit16);
    in.T_inst = inputs(Edit15);
    in.L = inputs(Edit12);
    in.LA = inputs(Edit13);
    in.D = parse_number(Edit2->text());
    in.s = parse_number(Edit1->text());
    in.w = parse_number(Panel22->caption());
    in.mu = parse_number(Panel53->caption());
    // The plastics have no value of their own here and give None; what still tells them apart for
    // material_data is the series index below.
    in.metal = SpeedButton1->down()   ? MetalButton::Ferritic
               : SpeedButton2->down() ? MetalButton::Austenitic
               : SpeedButton3->down() ? MetalButton::Copper
                                      : MetalButton::None;
    // The series is the position in the dialog's pipe list, so that list's order is part of the
    // calculation. Without a dialog the first series, 0, applies.
    in.series = pipe_dialog() ? pipe_dialog()->ComboBox1->itemIndex() : 0;
    in.vertical = CheckBox2->checked();
    return in;
}

// Returns true and touches nothing if no input is missing. Otherwise it blanks the given result
// panels, keeps the material values as far as they can be known, and returns false, so the caller
// can stop before calculating with gaps.
bool TBendWindow::inputs_given(std::initializer_list<TPanel*> results)
{
    if (!inputs.missing())
        return true;
    // The material values are shown for the temperatures once both are
    // given; the label of the stress row follows the material alone.
    if (inputs.value(Edit15) && inputs.value(Edit16)) {
        update_material_data(*inputs.value(Edit15), *inputs.value(Edit16));
    } else {
        const BendInput in = bend_input();
        // Only isStress is used from this result, so the equal temperatures of 20 do not reach the
        // display.
        const MaterialData m = material_data(in.metal, in.series, 20, 20);
        Label37->setCaption(lookup_text(m.isStress ? 310 : 82));
        Label50->setVisible(m.isStress);
        for (TPanel* p : {Panel23, Panel24, Panel27})
            p->setCaption(QString());
    }
    for (TPanel* p : results) {
        p->setCaption(QString());
        p->setColor(clWhite);
    }
    // The message and the colour of Panel12 go too, so that no verdict outlasts the numbers it was
    // made for.
    Panel28->setCaption(QString());
    Panel12->setColor(clWhite);
    return false;
}

// Looks up the material for the temperatures passed in, not for those in bend_input, and shows it.
// It also stores diameter, wall and expansion values in bend_values, so a call changes shared
// state as well as the display.
MaterialData TBendWindow::update_material_data(double T_inst, double T_op)
{
    const BendInput in = bend_input();
    const MaterialData m = material_data(in.metal, in.series, T_inst, T_op);
    // The row changes its meaning with the material: text 310 with the unit N/mm^2 if the value is
    // a stress, otherwise text 82 without that unit.
    Label37->setCaption(lookup_text(m.isStress ? 310 : 82));
    Label50->setVisible(m.isStress);
    Panel27->setCaption(FormatFloat(QStringLiteral("0"), m.panelValue) + kBendBlanks);
    // Three outcomes: red, the normal window colour, or Unchanged, which leaves the colour from
    // the earlier call standing.
    if (m.operatingMark != TemperatureMark::Unchanged)
        Edit16->setColor(m.operatingMark == TemperatureMark::Red ? clRed : clWindow);
    Panel24->setCaption(FloatToStr(m.alpha) + kBendBlanks);
    Panel23->setCaption(m.eText + kBendBlanks);
    bend_values.D = in.D;
    bend_values.s = in.s;
    bend_values.alpha = m.alpha;
    bend_values.alphaK = m.alphaK;
    return m;
}

// Puts the pipe panel back to the state without a pipe. The captions lose their " mm" ending, and
// by that FormActivate knows it may translate them.
void TBendWindow::show_no_pipe()
{
    Panel39->setCaption(lookup_text(482));
    Panel30->setCaption(lookup_text(283));
    Panel13->setCaption(QString());
    Panel22->setCaption(FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral("  "));
    bend_values = BendValues{};
}

// The common end of input changes. The mark comes after the calculation, and the two visibility
// steps keep the insulation box of the L bend and the dialog's insulation choice in line with
// CheckBox1.
void TBendWindow::Edit2Change(TObject*)
{
    compute();
    PaintBox1->Invalidate();
    mark_changed();
    if (lBend_)
        GroupBox2->setVisible(CheckBox1->checked());
    if (pipe_dialog())
        pipe_dialog()->RadioGroup1->setVisible(CheckBox1->checked());
}

void TBendWindow::exit_edit(TEdit* edit, const char* pattern)
{
    // The value the guard accepted, not a tolerant reading of the text.
    edit->setText(FormatFloat(QString::fromLatin1(pattern), inputs.value(edit).value_or(parse_number(edit->text()))));
}

void TBendWindow::Edit2Exit(TObject*)
{
    // The diameter is read before exit_edit shortens the text to one decimal. The norm in Panel13
    // belongs to a pipe from the list and is cleared.
    bend_values.D = parse_number(Edit2->text());
    exit_edit(Edit2, "0.0");
    Panel13->setCaption(QString());
}

void TBendWindow::Edit1Exit(TObject*)
{
    bend_values.s = parse_number(Edit1->text());
    exit_edit(Edit1, "0.00");
    Panel13->setCaption(QString());
}

void TBendWindow::Edit12Exit(TObject*) { exit_edit(Edit12, "0.00"); }
void TBendWindow::Edit13Exit(TObject*) { exit_edit(Edit13, "0.00"); }
void TBendWindow::Edit15Exit(TObject*) { exit_edit(Edit15, "0"); }
void TBendWindow::Edit16Exit(TObject*) { exit_edit(Edit16, "0"); }

// Lets through control keys below 32 such as Backspace, the digits 48 to 57, and the comma, minus
// and point (44 to 46). So "+" (43), "/" (47) and letters are dropped by setting the key to 0. A
// minus passes here, which leaves negative lengths to the range check.
void TBendWindow::Edit12KeyPress(TObject*, QChar& Key)
{
    const int c = Key.unicode();
    if ((c >= 32 && c <= 43) || c == 47 || c > 57)
        Key = QChar(0);
}

// A panelValue of 0 means no preset and leaves Panel27 as it is. The button must already be down
// when this runs, because bend_input takes the metal from the buttons and not from the text passed
// here.
void TBendWindow::material_click(const QString& text, double panelValue, bool runsCalculation)
{
    Panel20->setCaption(text + kBendBlanks);
    if (panelValue > 0)
        Panel27->setCaption(FormatFloat(QStringLiteral("0"), panelValue) + kBendBlanks);
    if (runsCalculation)
        compute();
    Edit2Change(this);
}

// "St (Ferrit)": the steel's structure in the language in force.
static QString bend_steel_grade(int text, const char* german)
{
    // If the language has no entry, the German word is used, so the brackets do not stay empty.
    const QString structure = lookup_text(text);
    return QStringLiteral("St (") + (structure.isEmpty() ? QString::fromUtf8(german) : structure) + QLatin1Char(')');
}

void TBendWindow::SpeedButton1Click(TObject*) { material_click(bend_steel_grade(350, "Ferrit"), 0, true); }
void TBendWindow::SpeedButton2Click(TObject*) { material_click(bend_steel_grade(351, "Austenit"), 0, true); }
// From here on the materials bring a preset for Panel27, shown without decimals. It stands only
// until update_material_data runs and writes its own value there.
void TBendWindow::SpeedButton3Click(TObject*) { material_click(QStringLiteral("Cu"), 35, false); }
void TBendWindow::SpeedButton4Click(TObject*) { material_click(QStringLiteral("HDPE"), 26, false); }
void TBendWindow::SpeedButton5Click(TObject*) { material_click(QStringLiteral("PP"), 30, false); }
void TBendWindow::SpeedButton7Click(TObject*) { material_click(QStringLiteral("PVC"), 33.5, false); }
void TBendWindow::SpeedButton8Click(TObject*) { material_click(QStringLiteral("PE"), 26, false); }

// Maps a material number to its button. The order is neither that of the button numbers nor that
// on screen: 4 is SpeedButton8 (PE), 5 is SpeedButton5 (PP) and 6 is SpeedButton7 (PVC). A number
// outside 0 to 6 gives the ferritic button; the bound 7 must follow the length of the array.
TSpeedButton* TBendWindow::material_button(int material) const
{
    TSpeedButton* const b[] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                               SpeedButton8, SpeedButton5, SpeedButton7};
    return material >= 0 && material < 7 ? b[material] : SpeedButton1;
}

// Leaves only the given button usable, or also both steel buttons if the pipe exists in either
// steel, and then acts as if the user had clicked it.
void TBendWindow::choose_material(TSpeedButton* button, bool steelSwitchable)
{
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7,
                            SpeedButton8})
        b->setEnabled(b == button);
    if (steelSwitchable) {
        SpeedButton1->setEnabled(true);
        SpeedButton2->setEnabled(true);
    }
    // Down first, then the click: the handler leads to a calculation that depends on which button
    // is down.
    button->setDown(true);
    button->Click();
}

void TBendWindow::CheckBox2Click(TObject*)
{
    Memo1->setEnabled(CheckBox2->checked());
    Edit2Change(this);
}

// Items 0 to 8 bring their coefficient from the table; item 9 opens the free entry and starts it
// at 0.18. With nothing selected (-1) the coefficient shown stays, but the window is still
// recalculated and marked as changed.
void TBendWindow::friction_changed()
{
    Panel52->setVisible(false);
    Panel54->setVisible(false);
    const int item = friction_->itemIndex();
    if (item >= 0 && item <= 8) {
        write(Panel53, "0.00", friction_coefficient(item));
    } else if (item == 9) {
        Panel52->setVisible(true);
        Panel54->setVisible(true);
        write(Panel53, "0.00", 0.18);
        Edit8->setText(FormatFloat(QStringLiteral("0.00"), 0.18));
        Panel54->setCaption(friction_range_text());
    }
    Edit2Change(this);
}

// Takes over the free coefficient. An empty field counts as 0; a value outside 0 to 1, say 1.2,
// leaves the earlier coefficient in place. Since the caption is what gets read back, an entry of
// 0.123 is shown and calculated as 0.12.
void TBendWindow::Button2Click(TObject*)
{
    double v = 0;
    if (!Edit8->text().isEmpty())
        v = parse_number(Edit8->text());
    if (v >= 0 && v <= 1)
        write(Panel53, "0.00", v);
    // The results follow the coefficient shown at once.
    Edit2Change(this);
}

// Takes a pipe over from the dialog. If the user cancels, it returns before anything has changed.
void TBendWindow::Button1Click(TObject*)
{
    TDF_RL_LBogen* d = pipe_dialog();
    if (!d->choose_pipe())
        return;
    // The numbers are positions in the list that translate_pipe_lists fills, so both must change
    // together. Series 0 to 3 and 11 fall to the default, the ferritic button, with the switch to
    // VA left open; series 10 is fixed to VA.
    switch (d->ComboBox1->itemIndex()) {
    case 4: choose_material(SpeedButton3, false); break;
    case 5: choose_material(SpeedButton4, false); break;
    case 6: choose_material(SpeedButton8, false); break;
    case 7: choose_material(SpeedButton5, false); break;
    case 8:
    case 9: choose_material(SpeedButton7, false); break;
    case 10: choose_material(SpeedButton2, false); break;
    default: choose_material(SpeedButton1, true); break;
    }
    Panel5n->setCaption(QString());
    const int row = d->StringGrid1->row();
    // Of the dialog's grid, column 4 is the diameter, 5 the wall and 3 the norm.
    const double D = parse_number(d->StringGrid1->cells(4, row));
    bend_values.D = D;
    Edit2->setText(FormatFloat(QStringLiteral("0.0"), D));
    // The ending " mm" is more than a unit: FormActivate leaves a caption with it untouched, so
    // the chosen size survives a language switch.
    Panel39->setCaption(lookup_text(482) + QStringLiteral(" ") + FormatFloat(QStringLiteral("0.0"), D) + QStringLiteral(" mm"));
    const double s = parse_number(d->StringGrid1->cells(5, row));
    bend_values.s = s;
    Edit1->setText(FormatFloat(QStringLiteral("0.00"), s));
    Panel30->setCaption(lookup_text(283) + QStringLiteral(" ") + FormatFloat(QStringLiteral("0.00"), s) + QStringLiteral(" mm"));
    const QString norm = d->StringGrid1->cells(3, row);
    Panel13->setCaption(norm.isEmpty() ? QString() : QStringLiteral("DIN ") + norm);
    Panel36->setCaption(d->ComboBox1->text());
    Edit7->setText(thickness_text(d->ComboBox2->text(), d->RadioGroup1->itemIndex() == 1));
    Edit6->setText(d->ComboBox4->text());
    Edit5->setText(d->ComboBox5->text());
    CheckBox1->setChecked(d->SpeedButton2->tag() == 1);
    // The dialog must renew its weight first, since the next line reads it from the dialog's
    // Panel9.
    d->update_weight();
    Panel22->setCaption(FloatToStr(parse_number(d->Panel9->caption())));
    Label32->setCaption(medium_label(d->SpeedButton1->tag()));
    // Starting temperatures of 20 and 80 go only into empty fields, so values already typed
    // survive a new pipe choice.
    if (Edit15->text().isEmpty())
        Edit15->setText(FormatFloat(QStringLiteral("0"), 20));
    if (Edit16->text().isEmpty())
        Edit16->setText(FormatFloat(QStringLiteral("0"), 80));
    PaintBox1->Invalidate();
    // choose_material has already calculated above, but with the diameter, wall and weight of the
    // earlier pipe. This run, after all fields are filled, gives the results for the new one.
    compute();
    mark_changed();
}

void TBendWindow::Button3Click(TObject*)
{
    // Only the button belonging to this window is released, so the special pipe can be handed over
    // here and not to another module. It has to happen before ShowModal, which returns only when
    // the dialog closes.
    sonderrohre->ToolButton1->setEnabled(specialPipeButton_ == 1);
    sonderrohre->ToolButton2->setEnabled(specialPipeButton_ == 2);
    sonderrohre->ToolButton3->setEnabled(false);
    // Only a hand-over changes the module; "Abbrechen" leaves it as it was.
    const bool handedOver = sonderrohre->ShowModal() == mrOk;
    PaintBox1->Invalidate();
    compute();
    if (handedOver)
        mark_changed();
}

// Shows text 345 for an operating temperature above 100 with any material other than the two
// steels: copper at 110 brings it up, at exactly 100 it does not. Otherwise each tick empties the
// panel.
void TBendWindow::Timer1Timer(TObject*)
{
    const bool hint = parse_number(Edit16->text()) > 100 && !SpeedButton1->down() && !SpeedButton2->down();
    StatusBar1->Panels(3)->setText(hint ? lookup_text(345) : QString());
}

// Refills the pipe series in the language in force. Only the wording may differ between languages:
// Button1Click and bend_input work with the positions, so an entry inserted in the middle would
// shift the materials.
void TBendWindow::translate_pipe_lists()
{
    TDF_RL_LBogen* d = pipe_dialog();
    if (!d)
        return;
    rebuild_items(d->ComboBox1,
                  {lookup_text(485) + QStringLiteral(" DIN 2448 (EN 10220)"), lookup_text(487) + QStringLiteral(" DIN 2458 (EN 10220)"),
                   lookup_text(396) + QStringLiteral(" DIN 2440 (EN 10255)"), lookup_text(487) + QStringLiteral(" DIN 24151"),
                   lookup_text(544) + QStringLiteral(" DIN EN 1057"), QStringLiteral("HDPE (") + lookup_text(548) + QStringLiteral(")"),
                   QStringLiteral("PE (") + lookup_text(545) + QStringLiteral(")"), QStringLiteral("PP (") + lookup_text(549) + QStringLiteral(")"),
                   lookup_text(545) + QStringLiteral(", ") + lookup_text(546) + QStringLiteral(" 3, DIN 8062"),
                   lookup_text(547) + QStringLiteral(", ") + lookup_text(546) + QStringLiteral(" 5, DIN 8062-PN 16"),
                   lookup_text(551) + QStringLiteral(" DIN 2463"), QStringLiteral("C-") + lookup_text(725) + QStringLiteral(" DIN EN 10305")});
    translate_pipe_dialog_lists(d);
}

void TBendWindow::FormActivate(TObject*)
{
    TDF_RL_LBogen* d = pipe_dialog();
    // Activation recalculates what the window shows but changes no input:
    // the change mark stays as it was (in the language now chosen), or every
    // return to the window would offer an unchanged project for saving.
    const bool changed = !StatusBar1->Panels(0)->text().isEmpty();
    // 120 dpi gives exactly 1.25, a value a double holds without error, so the direct comparison
    // works. At that scaling the font is one point smaller.
    const int size = screen()->logicalDotsPerInch() / 96.0 == 1.25 ? 7 : 8;
    Font().setSize(size);
    d->ComboBox1->Font().setSize(size);
    d->StringGrid1->Font().setSize(size);
    Timer1->setEnabled(true);
    // These three texts are kept aside and put back after the lists are refilled, so that an
    // activation does not lose the pipe shown.
    const QString frame = Panel5n->caption(), dText = Edit2->text(), sText = Edit1->text();
    // An interim value: friction_changed near the end replaces it by that of the selected item,
    // and it remains only if nothing is selected.
    write(Panel53, "0.00", 0.18);
    d->ComboBox1Change(d);

    const QString blank = QStringLiteral(" ");
    CategoryPanel1->setCaption(lookup_text(1338));
    CategoryPanel2->setCaption(lookup_text(1045));
    GroupBox2->setCaption(lookup_text(126));
    Button1->setCaption(lookup_text(368));
    Button3->setCaption(lookup_text(368));
    Panel109->setCaption(lookup_text(215));
    Label13->setCaption(lookup_text(459));
    Panel112->setCaption(lookup_text(283));
    // The dimension texts of the chosen pipe are data of the project: only
    // the bare captions are translated.
    if (!Panel30->caption().endsWith(QStringLiteral(" mm")))
        Panel30->setCaption(lookup_text(283));
    if (!Panel39->caption().endsWith(QStringLiteral(" mm")))
        Panel39->setCaption(lookup_text(482));
    Label29->setCaption(lookup_text(260));
    Label30->setCaption(lookup_text(261));
    Panel121->setCaption(lookup_text(493));
    Label32->setCaption(medium_label(d->SpeedButton1->tag()));
    Panel115->setCaption(lookup_text(619) + QStringLiteral(" LA"));
    Panel118->setCaption(lookup_text(706));
    Label35->setCaption(lookup_text(70));
    Label36->setCaption(lookup_text(138) + QStringLiteral(" βL"));
    Panel126->setCaption(lookup_text(726));
    // Only the German starting text is replaced here. After that the label belongs to
    // update_material_data, which may have switched it to text 82.
    if (Label37->caption() == QStringLiteral("Zulässige Spannung"))
        Label37->setCaption(lookup_text(310));
    Panel10->setCaption(QStringLiteral("  ") + lookup_text(496));
    Panel14->setCaption(QStringLiteral("  ") + lookup_text(78));
    CheckBox1->setCaption(lookup_text(499));
    Memo1->setText(lookup_text(420));
    const QString delta = lookup_text(489) + blank + lookup_text(1098);
    // The fixed-point force reaches up to its value panel, its mark kept.
    const auto show_force = [](TLabel* label, const QString& mark) {
        show_caption_in_width(label, lookup_text(94), kResultLabelWidth - QFontMetrics(label->font()).horizontalAdvance(mark), mark);
    };
    // The friction coefficient's label and its free entry, in both bends.
    Panel47->setCaption(friction_coefficient_caption());
    Panel52->setCaption(friction_entry_caption());
    // The L bend has a second leg and marks its lengths and forces with L, LA, FP1 and FP1x;
    // otherwise the plain words are shown.
    if (lBend_) {
        Label3->setCaption(delta + QStringLiteral("L ="));
        Label14->setCaption(delta + QStringLiteral("LA ="));
        Label4->setCaption(lookup_text(45) + QStringLiteral(" FP1"));
        Label5->setCaption(lookup_text(210) + QStringLiteral(" FP1"));
        show_force(Label6, QStringLiteral(" FP1x"));
        Label2->setCaption(lookup_text(176));
    } else {
        Label3->setCaption(lookup_text(489));
        Label4->setCaption(lookup_text(45));
        Label5->setCaption(lookup_text(210));
        show_force(Label6, QString());
        Label2->setCaption(lookup_text(176));
    }
    // Runs after the shared captions, so what it sets is not overwritten by them.
    translate_captions();

    translate_pipe_lists();
    pipeListsFilled = true;

    Panel5n->setCaption(frame);
    Edit2->setText(dText);
    Edit1->setText(sText);
    show_status_text_whole(StatusBar1, 1, lookup_text(500) + QStringLiteral(":"));
    // Stays only until the next tick of Timer1, which writes the same panel.
    StatusBar1->Panels(3)->setText(lookup_text(120) + QStringLiteral(":") + lookup_text(502));
    // This calculates through Edit2Change and thereby also sets the change mark, so the mark must
    // be restored after it. Swapping the two lines would leave the project marked as changed after
    // each activation.
    friction_changed();
    StatusBar1->Panels(0)->setText(changed ? lookup_text(347) : QString());
}
