/*
 * Sizes a trestle that holds a pipe as a fixed point, and shows the clamp, hole pattern,
 * connection package, saw length, stresses and an order list for it. Typed values, a pipe picked
 * in the dialog and a pipe taken over from a bend or axial module all end in
 * compute_trestle_fixed_point(), which fills a TrestleInput, has compute_trestle() work it out and
 * writes the answer into the controls. Those controls are also state: red colours are read back as
 * faults, and Tags on Panel11, Edit4 and Button1 steer later steps. Timer1 redraws the pictures
 * once after a run, while Timer2 keeps buttons, menu and warning in step from activation until the
 * form closes.
 */
#include "F_punkte.h"

#include <QFontMetrics>

#include <algorithm>
#include <QScreen>

#include "ADODB.h"
#include "Axialu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "DialogHost.h"
#include "ExtCtrls.h"
#include "FixedPointFiles.h"
#include "FixedPointTexts.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "L_bogen.h"
#include "Menus.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Trestle.h"
#include "U_bogenu.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "datenmodul2.h"

#include <QPainter>

FormRef<TFestp_01> Festp_01;

namespace {


TPanel* trestle_value_panel(QWidget* parent, const char* name, int l, int t, int w = 90)
{
    TPanel* p = make_control<TPanel>(parent, name, l, t, w, 21);
    p->setAlignment(taRightJustify);
    p->setColor(clWhite);
    p->setBevelOuter(bvLowered);
    return p;
}

// The pattern decides the exact caption, trailing blanks included. Code that compares a caption
// with a number, such as calculated_saw_length(), has to use the same pattern as the code that
// wrote it.
QString trestle_format(const char* pattern, double v)
{
    return FormatFloat(QString::fromLatin1(pattern), v);
}

// The clamp panel keeps its right edge and its least width.
constexpr int kClampRight = 332;
// At its least width the panel starts at 332 - 110 = 222, the left edge of the value panels below
// it.
constexpr int kClampLeastWidth = 110;
// The anchor load's label: its text is fitted into this room in every
// language, not into what the last language's text left of it.
constexpr int kAnchorLoadLabelWidth = 210;

}  // namespace

// Draws one of the form's sketches by its name, always 160 x 120. LEER1 gives the blank picture,
// and so does a name no branch knows, so a misspelt name shows as an empty field instead of an
// error.
QImage trestle_picture(const QString& name)
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (name == QLatin1String("LEER1"))
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    if (name == QLatin1String("FEST45") || name == QLatin1String("FEST30")) {
        // Pipe on two struts leading down to the base plate.
        const int spread = name == QLatin1String("FEST45") ? 60 : 35;
        p.drawLine(10, 110, 150, 110);
        // Both struts start under the pipe at (80, 40) and end at height 108. A spread of 60 puts
        // the feet at x = 20 and 140, one of 35 at 45 and 115: the sketch tells the two types
        // apart but is not drawn to their exact angle.
        p.drawLine(80, 40, 80 - spread, 108);
        p.drawLine(80, 40, 80 + spread, 108);
        p.setBrush(Qt::lightGray);
        p.drawEllipse(QPoint(80, 32), 14, 14);
        p.drawText(QRect(0, 0, 160, 16), Qt::AlignCenter, name == QLatin1String("FEST45") ? QStringLiteral("A 45°") : QStringLiteral("B 30°"));
    } else if (name == QLatin1String("ABST_LST")) {
        p.drawLine(10, 60, 150, 60);
        for (int x : {20, 80, 140})
            p.drawLine(x, 60, x, 90);
        p.drawText(QRect(20, 92, 120, 20), Qt::AlignCenter, QStringLiteral("LST"));
    } else if (name == QLatin1String("FESTPUNKT")) {
        p.setBrush(Qt::lightGray);
        p.drawRect(20, 80, 120, 20);
        p.drawEllipse(QPoint(80, 45), 25, 25);
        p.drawText(QRect(0, 100, 160, 20), Qt::AlignCenter, QStringLiteral("H"));
    } else if (name == QLatin1String("FESTPUNKTSCHELLE")) {
        p.drawEllipse(QPoint(80, 55), 35, 35);
        p.drawRect(35, 85, 90, 12);
    } else if (name == QLatin1String("V_PAKET_GST") || name == QLatin1String("V_PAKET_GR")) {
        const int w = name == QLatin1String("V_PAKET_GR") ? 14 : 6;
        p.setBrush(Qt::lightGray);
        // Subtracting half the width keeps the bar centred on x = 80: a width of 14 starts at 73,
        // one of 6 at 77.
        p.drawRect(80 - w / 2, 15, w, 90);
        p.drawRect(50, 95, 60, 10);
    }
    return img;
}

// Builds the controls from the top down, then wires the handlers. The handlers come last so that
// the start texts set here do not run a calculation on a form whose panels are only partly
// created.
TFestp_01::TFestp_01()
{
    setObjectName(QStringLiteral("Festp_01"));
    setCaption(QStringLiteral("Festpunkt (Bockkonstruktion)"));
    setClientWidth(1000);
    setClientHeight(720);

    Panel34 = make_control<TPanel>(this, "Panel34", 0, 0, 1000, 28, QStringLiteral("Festpunkt Bockkonstruktion"));
    Panel34->Font().setSize(11);
    Panel9 = make_control<TPanel>(this, "Panel9", 0, 28, 330, 670);
    Panel14 = make_control<TPanel>(this, "Panel14", 330, 28, 340, 330);
    Panel15 = make_control<TPanel>(this, "Panel15", 330, 358, 340, 340);
    Panel55 = make_control<TPanel>(this, "Panel55", 670, 28, 330, 670);

    // Inputs
    int y = 8;
    // Lays out one input row and moves y on by 24 for the next, so the order of the calls is the
    // order on the form. The captions stay empty here; translate() writes them. The start text 0
    // counts as not given.
    const auto input = [&](TPanel** cap, const char* capName, TEdit** edit, const char* editName, const char* unit) {
        *cap = make_control<TPanel>(Panel9, capName, 8, y, 190, 21);
        (*cap)->setAlignment(taLeftJustify);
        *edit = make_control<TEdit>(Panel9, editName, 202, y, 80, 21);
        (*edit)->setAlignment(taRightJustify);
        (*edit)->setText(QStringLiteral("0"));
        make_control<TLabel>(Panel9, (std::string("Unit") + editName).c_str(), 286, y + 3, 40, 17, QString::fromLatin1(unit));
        y += 24;
    };
    // The caption before the one-letter buttons holds "fixed-point force
    // from" in every language; the buttons keep their right edge.
    Panel1 = make_control<TPanel>(Panel9, "Panel1", 8, y, 150, 24, QStringLiteral("Festpunktkraft aus"));
    SpeedButton1 = make_control<TSpeedButton>(Panel9, "SpeedButton1", 162, y, 50, 24, QStringLiteral("L"));
    SpeedButton2 = make_control<TSpeedButton>(Panel9, "SpeedButton2", 214, y, 50, 24, QStringLiteral("U"));
    SpeedButton3 = make_control<TSpeedButton>(Panel9, "SpeedButton3", 266, y, 50, 24, QStringLiteral("A"));
    // They stay off until Timer2Timer() finds a source window with a force to hand over;
    // take_over() reads that window and its dialog without checking for them.
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setEnabled(false);
    y += 30;
    input(&Panel71, "Panel71", &Edit1, "Edit1", "kN");
    input(&Panel69, "Panel69", &Edit2, "Edit2", "mm");
    input(&Panel67, "Panel67", &Edit3, "Edit3", "mm");
    input(&Panel65, "Panel65", &Edit4, "Edit4", "m");
    input(&Panel63, "Panel63", &Edit5, "Edit5", "mm");
    RadioGroup1 = make_control<TRadioGroup>(Panel9, "RadioGroup1", 8, y, 314, 60, QStringLiteral("Festpunkt - Typ"));
    RadioGroup1->items().Add(QStringLiteral("A: 45° große Festpunktkräfte"));
    RadioGroup1->items().Add(QStringLiteral("B: 30° beengter Platz"));
    RadioGroup1->setItemIndex(0);
    y += 66;
    CheckBox3 = make_control<TCheckBox>(Panel9, "CheckBox3", 8, y, 200, 20, special_support_type());
    Panel44 = make_control<TPanel>(Panel9, "Panel44", 8, y + 24, 190, 21, QStringLiteral("Zul. Spannung"));
    Panel19 = trestle_value_panel(Panel9, "Panel19", 202, y + 24, 80);
    // This caption is an input of the calculation, not just a display:
    // compute_trestle_fixed_point() parses it as the permissible stress. It has to match the
    // unticked CheckBox3 and must stay a bare number.
    Panel19->setCaption(QStringLiteral("160"));
    Label20 = make_control<TLabel>(Panel9, "Label20", 8, y + 48, 314, 34);
    Label20->setWordWrap(true);
    y += 88;
    Button1 = make_control<TButton>(Panel9, "Button1", 8, y, 120, 26, QStringLiteral("Auswahl"));
    Panel86 = make_control<TPanel>(Panel9, "Panel86", 8, y + 30, 314, 21, QStringLiteral("Siederohr DIN 2448 (EN 10220)"));
    Panel89 = make_control<TPanel>(Panel9, "Panel89", 8, y + 54, 314, 21, QStringLiteral("Durchmesser"));
    Panel91 = make_control<TPanel>(Panel9, "Panel91", 8, y + 78, 314, 21, QStringLiteral("Wandstärke"));
    Edit9 = make_control<TEdit>(Panel9, "Edit9", 8, y + 102, 100, 21);
    Edit7 = make_control<TEdit>(Panel9, "Edit7", 112, y + 102, 100, 21);
    Edit6 = make_control<TEdit>(Panel9, "Edit6", 216, y + 102, 106, 21);
    Edit9->setText(QStringLiteral("100 %"));
    Edit7->setText(QStringLiteral("Kautschuk"));
    Edit6->setText(QStringLiteral("Mantel Stahl"));
    for (TEdit* e : {Edit6, Edit7, Edit9})
        e->setReadOnly(true);
    Panel12 = make_control<TPanel>(Panel9, "Panel12", 8, y + 126, 314, 21);
    E_Medium = make_control<TEdit>(Panel9, "E_Medium", 8, y + 150, 40, 21);
    E_Medium->setText(QStringLiteral("1"));
    E_Medium->setVisible(false);

    // Results
    int r = 8;
    // Lays out one result row and moves r on by 24. Where cap is null the caller has already
    // placed its own label at the present r, so that label must be created before this call, not
    // after it.
    const auto result = [&](TPanel** cap, const char* capName, const QString& text, TPanel** p, const char* pName,
                            const char* unit) {
        if (cap) {
            *cap = make_control<TPanel>(Panel14, capName, 8, r, 210, 21, text);
            (*cap)->setAlignment(taLeftJustify);
        }
        // The value panels leave their units the room of the widest, N/mm^2.
        *p = trestle_value_panel(Panel14, pName, 222, r, 72);
        make_control<TLabel>(Panel14, (std::string("Unit") + pName).c_str(), 298, r + 3, 42, 17, QString::fromLatin1(unit));
        r += 24;
    };
    // This caption panel has to exist before show_clamp() is called below, because that method
    // measures its text and sets its width.
    Panel61 = make_control<TPanel>(Panel14, "Panel61", 8, r, 210, 21, QStringLiteral("Festpunktschelle"));
    // No clamp is looked for before a diameter is given: the panel starts
    // empty, without the red of a clamp not found.
    Panel11 = make_control<TPanel>(Panel14, "Panel11", kClampRight - kClampLeastWidth, r, kClampLeastWidth, 21);
    show_clamp(QString());
    // Tag 1 means that no clamp is shown, whether none was found or none was looked for; the red
    // colour tells the two apart. Timer1Timer() and translate() rely on it.
    Panel11->setTag(1);
    r += 24;
    result(&Panel42, "Panel42", QStringLiteral("Rohrgewicht G"), &Panel16, "Panel16", "kg/m");
    result(&Panel54, "Panel54", QStringLiteral("Gesamtfestpunktkraft"), &Panel17, "Panel17", "kN");
    Label19 = make_control<TLabel>(Panel14, "Label19", 8, r + 3, kAnchorLoadLabelWidth, 17, QStringLiteral("tats. Ankerlast = Kraft je Stütze"));
    result(nullptr, "", {}, &Panel28, "Panel28", "kN");
    result(&Panel41, "Panel41", QStringLiteral("Lochbild LB"), &Panel21, "Panel21", "mm");
    result(&Panel47, "Panel47", QStringLiteral("Lochbild LL"), &Panel22, "Panel22", "mm");
    Panel53 = make_control<TPanel>(Panel14, "Panel53", 8, r, 210, 21, QStringLiteral("Verbindungspaket"));
    Panel18 = trestle_value_panel(Panel14, "Panel18", 222, r, 110);
    r += 24;
    result(&Panel51, "Panel51", QStringLiteral("Sägelänge je Stütze"), &Panel20, "Panel20", "mm");
    Panel50 = make_control<TPanel>(Panel14, "Panel50", 8, r, 324, 21, QStringLiteral("Gesamtlänge"));
    r += 24;
    Label15 = make_control<TLabel>(Panel14, "Label15", 8, r + 3, 210, 17, QStringLiteral("Axialspannung im Rohr"));
    result(nullptr, "", {}, &Panel24, "Panel24", "N/mm^2");
    Label16 = make_control<TLabel>(Panel14, "Label16", 8, r + 3, 210, 17, QStringLiteral("Spannung in einer Stütze"));
    result(nullptr, "", {}, &Panel25, "Panel25", "N/mm^2");
    Label17 = make_control<TLabel>(Panel14, "Label17", 8, r + 3, 210, 17, QStringLiteral("Schlankheitsgrad einer Stütze"));
    result(nullptr, "", {}, &Panel26, "Panel26", "");
    Label18 = make_control<TLabel>(Panel14, "Label18", 8, r + 3, 210, 17, QStringLiteral("Sicherheit gegen Knicken"));
    result(nullptr, "", {}, &Panel27, "Panel27", "");
    // Panel30 and Panel32 are never shown. They hold values of the last run as text, and the
    // article in Panel32 is copied into the order list from there.
    Panel30 = make_control<TPanel>(Panel14, "Panel30", 0, 0, 10, 10);
    Panel32 = make_control<TPanel>(Panel14, "Panel32", 0, 0, 10, 10);
    Panel30->setVisible(false);
    Panel32->setVisible(false);

    Panel39 = make_control<TPanel>(Panel15, "Panel39", 8, 8, 380, 81);
    StringGrid1 = make_control<TStringGrid>(Panel39, "StringGrid1", 0, 0, 380, 81);
    StringGrid1->setColCount(4);
    StringGrid1->setRowCount(4);
    StringGrid1->setFixedCols(0);
    StringGrid1->setDefaultRowHeight(19);
    StringGrid1->setVisible(false);

    Image2 = make_control<TImage>(Panel55, "Image2", 8, 8, 160, 120);
    Image1 = make_control<TImage>(Panel55, "Image1", 168, 8, 160, 120);
    Image3 = make_control<TImage>(Panel55, "Image3", 8, 136, 160, 120);
    Image4 = make_control<TImage>(Panel55, "Image4", 168, 136, 160, 120);
    Image5 = make_control<TImage>(Panel55, "Image5", 8, 264, 160, 120);

    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 698, 1000, 22);
    for (int w : {100, 70, 400, 50})
        StatusBar1->AddPanel(w);
    // Timer1 fires once per start: each completed calculation enables it and its handler switches
    // it off again. Timer2 keeps ticking from FormActivate() until FormClose().
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    Timer2->setEnabled(false);

    // The five inputs share one pair of handlers, so a change in one of them recalculates the
    // whole trestle, and leaving one tidies the others too.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        e->OnChange = [this](TObject* s) { Edit1Change(s); };
        e->OnExit = [this](TObject* s) { Edit1Exit(s); };
        // Return leaves the field as Tab does, through the guard below.
        bind_field_keys(e, FieldKeys::ReturnTakes);
    }
    // What is no number or lies outside what the module calculates and
    // saves is refused, naming the field and the range; the field keeps its
    // last good value. Empty is a value not given yet.
    const auto caption = [](TControl* c) { return [c] { return c->caption().trimmed(); }; };
    // 0 stands for a value not given yet, as the module shows a new project.
    const auto limits = [](const fixedpoint_files::ValueRange& r) {
        return NumberLimits{r.min, r.max, true, false, QString::fromUtf8(r.unit)};
    };
    // The force acts in either direction (its size counts).
    inputs.add(Edit1, caption(Panel71), NumberLimits{-100000, 100000, true, false, QStringLiteral("kN")});
    inputs.add(Edit2, caption(Panel69), limits(fixedpoint_files::kDiameterRange));
    inputs.add(Edit3, caption(Panel67), limits(fixedpoint_files::kDiameterRange));
    inputs.add(Edit4, caption(Panel65), limits(fixedpoint_files::kPipeLengthRange));
    inputs.add(Edit5, caption(Panel63), limits(fixedpoint_files::kDiameterRange));
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->OnKeyPress = [this](TObject* s, QChar& k) { Edit5KeyPress(s, k); };
    // Edit5 (the distance H) has no filter of its own: the number keys of
    // its check hold back what is no part of a number, with their hint.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        explain_dropped_keys(e);
    CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// Runs on every change of an input and when the type is switched. The strut picture is replaced
// only if it no longer fits the chosen type, with typePicture remembering the angle on show, so
// typing a number does not redraw it each time.
void TFestp_01::Edit1Change(TObject*)
{
    if (RadioGroup1->itemIndex() == 0 && typePicture == 30) {
        Image2->Picture()->Bitmap()->setImage(trestle_picture(QStringLiteral("FEST45")));
        typePicture = 45;
    } else if (RadioGroup1->itemIndex() == 1 && typePicture == 45) {
        Image2->Picture()->Bitmap()->setImage(trestle_picture(QStringLiteral("FEST30")));
        typePicture = 30;
    }
    StatusBar1->Panels(0)->setText(lookup_text(347));
    compute_trestle_fixed_point();
}

// Rewrites the first four inputs with a fixed number of decimals: two for force and wall, one for
// diameter and pipe length. Edit5 shares this handler but keeps its text as typed. The closing
// call recalculates with the tidied values.
void TFestp_01::Edit1Exit(TObject*)
{
    // The values the guards accepted, not a tolerant reading of the text.
    const auto shown = [this](TEdit* e) { return inputs.value(e).value_or(parse_number(e->text())); };
    Edit1->setText(trestle_format("0.00", shown(Edit1)));
    Edit2->setText(trestle_format("0.0", shown(Edit2)));
    Edit3->setText(trestle_format("0.00", shown(Edit3)));
    Edit4->setText(trestle_format("0.0", shown(Edit4)));
    Edit1Change(this);
}

// Drops characters by code: 32 to 43, 47 and everything above 57. What passes is the digits (48 to
// 57), comma, minus and point (44 to 46), and control characters below 32, so that Backspace and
// Return still work.
void TFestp_01::Edit5KeyPress(TObject*, QChar& Key)
{
    const int c = Key.unicode();
    if ((c >= 32 && c <= 43) || c == 47 || c > 57)
        Key = QChar(0);
}

// The stress has to be written before the calculation starts, because the calculation reads it
// from Panel19 and not from the check box.
void TFestp_01::CheckBox3Click(TObject*)
{
    Panel19->setCaption(CheckBox3->checked() ? QStringLiteral("40") : QStringLiteral("160"));
    compute_trestle_fixed_point();
}

void TFestp_01::RadioGroup1Click(TObject*)
{
    Edit1Change(this);
    compute_trestle_fixed_point();
}

// Reads the inputs from the controls, lets compute_trestle() work on them and spreads the result
// over panels, colours, order list and sawLength_. With an input missing it empties the results
// and stops early. Each run sets every colour that construction_faulty() looks at, so no fault of
// an earlier run survives.
void TFestp_01::compute_trestle_fixed_point()
{
    TrestleInput in;
    in.Da = inputs(Edit2);
    in.s = inputs(Edit3);
    in.FP = inputs(Edit1);
    in.LST = inputs(Edit4);
    in.H = inputs(Edit5);
    in.type = RadioGroup1->itemIndex();
    in.sigmaZul = parse_number(Panel19->caption());
    in.G = pipe_weight();
    // Tag 1 on Edit4 is set by Button1Click() and says that the pipe length was reset along with
    // the pipe, so the calculation may put in its default. While the user is in the field, the
    // typed value counts instead.
    in.defaultSpan = Edit4->tag() == 1 && !Edit4->Focused();
    in.specialSupport = CheckBox3->checked();
    // Only rows 1 to 3 are emptied; row 0 holds the column heads that translate() writes. Rows the
    // run does not fill again, such as the clamp's when none is found, therefore stay blank.
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col <= 3; ++col)
            StringGrid1->setCells(col, row, QString());
    // The pipe's weight is shown whatever else is missing.
    Panel16->setCaption(trestle_format("0.00  ", in.G));
    // A diameter of 0 is one not given yet, as a new project shows it.
    calculated_ = !inputs.missing() && inputs(Edit2) > 0;
    // calculated_ outlives this call: Timer2Timer() keeps preview, PDF and print disabled while it
    // is false, and translate_results() then has nothing to write again.
    if (!calculated_) {
        // Nothing is judged before every input is there: no clamp looked
        // for, no field marked, no fault shown for what was not typed yet.
        show_clamp(QString());
        Panel11->setColor(clBtnFace);
        Panel11->setTag(1);
        // With these two and the panels below back to their plain colours, construction_faulty()
        // returns false. An unfinished input thus shows an empty order list, not the red warning.
        Edit2->setColor(clWindow);
        Edit5->setColor(clWindow);
        for (TPanel* p : {Panel17, Panel21, Panel22, Panel30, Panel32, Panel18, Panel20, Panel24, Panel25, Panel26,
                          Panel27, Panel28}) {
            p->setCaption(QString());
            p->setColor(clBtnFace);
        }
        Panel50->setCaption(lookup_text(107));
        // Without this the length of the previous pipe would stay stored while its panel is
        // already empty.
        sawLength_.reset();
        return;
    }

    // Without the data module the list of clamps stays empty and the calculation still runs, so
    // the other results do not depend on the database being there.
    if (DataModule2) {
        // The catalogue statement is constant; nothing typed enters it.
        TADOQuery* q = DataModule2->ADOQuery_ZEI_FPS;
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            // The clamps are kept in the order the query delivers them. The result names its clamp
            // by position in this list, so nothing may be sorted or removed between here and the
            // use of clampIndex.
            TrestleClamp c;
            c.D = q->FieldByName(QStringLiteral("D")).AsFloat();
            c.article = q->FieldByName(QStringLiteral("Artikel")).AsString();
            c.AK1 = q->FieldByName(QStringLiteral("AK1")).AsFloat();
            c.AK3 = q->FieldByName(QStringLiteral("AK3")).AsFloat();
            c.AK4 = q->FieldByName(QStringLiteral("AK4")).AsFloat();
            c.BK1 = q->FieldByName(QStringLiteral("BK1")).AsFloat();
            c.BK3 = q->FieldByName(QStringLiteral("BK3")).AsFloat();
            c.BK4 = q->FieldByName(QStringLiteral("BK4")).AsFloat();
            in.clamps.push_back(c);
        }
        q->Close();
    }
    const TrestleResult r = compute_trestle(in);
    const QString b = QStringLiteral(" ");

    // A negative index means that no clamp fits. The diameter field then turns red together with
    // the clamp panel, since the diameter is the value to change; both colours are set back in the
    // other branch.
    if (r.clampIndex >= 0) {
        show_clamp(trestle_format("D = 0 mm", r.D));
        StringGrid1->setCells(0, 1, QStringLiteral("  1"));
        StringGrid1->setCells(1, 1, QStringLiteral(" 1 ") + lookup_text(393));
        StringGrid1->setCells(2, 1, lookup_text(95) + QStringLiteral(" D = ") + trestle_format("0", r.D) + QStringLiteral(" mm"));
        StringGrid1->setCells(3, 1, in.clamps[r.clampIndex].article);
        Panel11->setColor(clBtnFace);
        Panel11->setTag(0);
        Edit2->setColor(clWindow);
    } else {
        show_clamp(lookup_text(394));
        Panel11->setColor(clRed);
        Panel11->setTag(1);
        Edit2->setColor(clRed);
    }
    Edit5->setColor(r.hTooSmall ? clRed : clWindow);
    Panel16->setCaption(trestle_format("0.00  ", in.G));
    Panel17->setCaption(trestle_format("0.00  ", r.FPtotal));
    // Without a hole pattern both fields are blanked, as the numbers of the previous run would
    // otherwise stay in sight.
    if (r.holePattern) {
        Panel21->setCaption(trestle_format("0  ", r.LB));
        Panel22->setCaption(trestle_format("0  ", r.LL));
    } else {
        Panel21->setCaption(QString());
        Panel22->setCaption(QString());
    }
    Panel30->setCaption(FloatToStr(r.perm));

    // The package number counts from 1 and 0 means none, so package 3 is in.packages[2]. The
    // pointer leads into the local input and is good only within this call; what must last is
    // copied into captions.
    const TrestlePackage* p = r.package ? &in.packages[r.package - 1] : nullptr;
    const QString designation = p ? p->designation : QString();
    Panel32->setCaption(p ? p->article : QString());
    // A missing package turns this panel red, which construction_faulty() counts as a fault. The
    // designation written next is also what Timer1Timer() compares to find the picture.
    Panel18->setColor(p ? clBtnFace : clRed);
    Panel18->setCaption(designation);
    StringGrid1->setCells(0, 2, QStringLiteral("  2"));
    StringGrid1->setCells(1, 2, QStringLiteral(" 1 ") + lookup_text(393));
    StringGrid1->setCells(2, 2, lookup_text(271) + b + designation);
    StringGrid1->setCells(3, 2, Panel32->caption());

    // Reset first, so that a run without a usable saw length leaves no old value behind for
    // calculated_saw_length().
    sawLength_.reset();
    if (r.sawOk) {
        // Stored unrounded, while the panel shows whole millimetres. The total demand is four such
        // lengths: 850 mm each makes 3400 mm in Panel50, and the order list gives the same total
        // in metres.
        sawLength_ = r.Lsaw;
        Panel20->setCaption(trestle_format("0  ", r.Lsaw));
        Panel20->setColor(clBtnFace);
        Panel50->setCaption(lookup_text(107) + QStringLiteral(" = ") + trestle_format("0", 4 * r.Lsaw) + QStringLiteral(" mm (")
                            + lookup_text(395) + QStringLiteral(")"));
        StringGrid1->setCells(0, 3, QStringLiteral("  3"));
        StringGrid1->setCells(1, 3, trestle_format(" 0.000 m", 4 * r.Lsaw / 1000));
        StringGrid1->setCells(2, 3, p ? lookup_text(p->threadTextNumber) + p->threadSize : QString());
        StringGrid1->setCells(3, 3, p ? p->threadArticle : QString());
    } else {
        Panel20->setCaption(QString());
        Panel20->setColor(clRed);
        Panel50->setCaption(lookup_text(107));
    }
    Panel24->setCaption(trestle_format("0  ", r.sigmaR));
    // The pipe stress is judged on every run, with or without a package.
    Panel24->setColor(r.pipeStressRed ? clRed : clBtnFace);
    Panel25->setCaption(p ? trestle_format("0.0  ", r.strutStress) : QStringLiteral("N/mm^2"));
    // Slenderness and strut stress belong to the chosen package and are shown only with one.
    // Buckling safety has a flag of its own, as it is not worked out in every case.
    Panel26->setCaption(p ? trestle_format("0.0  ", r.slenderness) : QString());
    Panel27->setCaption(r.bucklingComputed ? trestle_format("0.0  ", r.bucklingSafety) : QString());
    Panel28->setCaption(trestle_format("0.00  ", r.FS));
    if (Edit4->tag() == 1) {
        // The Tag is cleared before the text is written, so that a recalculation started by the
        // new text takes the length as a normal input and does not ask for the default again.
        Edit4->setTag(0);
        Edit4->setText(trestle_format("0.0", r.LST));
    }
    Edit4->setTag(0);
    // The pictures follow through the timer, one interval later, and not inside the calculation,
    // which runs on each keystroke.
    Timer1->setEnabled(true);
}

// Shares the row between the caption on the left and the clamp panel, whose right edge stays at
// 332. With Panel61 at 8 and a caption needing 120, room is 332 - 8 - 4 - 120 = 200: a text
// needing 150 gets 150 and the caption 170, while one needing 240 gets 200 and is shortened. The
// least width wins over room, so a caption needing 230 still leaves the clamp its 110.
void TFestp_01::show_clamp(const QString& text)
{
    // Wide enough for the clamp's diameter and for "Keine Schelle gefunden"
    // in the language in use, so the panel keeps one width while the
    // diameter is typed; the caption beside it keeps the room its own text
    // needs. Only where both cannot fit is the text shortened, whole in its hint.
    const QFontMetrics m(Panel11->font());
    const int margin = 12;
    const int need = std::max({kClampLeastWidth, m.horizontalAdvance(lookup_text(394)) + margin,
                               m.horizontalAdvance(text) + margin});
    const int captionNeed = QFontMetrics(Panel61->font()).horizontalAdvance(Panel61->caption()) + margin;
    const int room = kClampRight - Panel61->left() - 4 - captionNeed;
    const int width = std::max(kClampLeastWidth, std::min(need, room));
    Panel11->setBounds(kClampRight - width, Panel11->top(), width, Panel11->height());
    Panel61->setWidth(Panel11->left() - 4 - Panel61->left());
    show_caption_in_width(Panel11, text, width - 6);
}

// A weight taken over from another module comes first and holds until Button1Click() drops it.
// Otherwise the weight is the one in the pipe dialog's panel, or 0 when there is no diameter or no
// dialog.
double TFestp_01::pipe_weight() const
{
    if (takenOverWeight_)
        return *takenOverWeight_;
    // Without a diameter there is no pipe: the dialog's row is none of the
    // project's (after "Neu" it still stands on some pipe of its list).
    if (parse_number(Edit2->text()) <= 0)
        return 0;
    return DF_RL_FPunkt ? parse_number(DF_RL_FPunkt->Panel9->caption()) : 0;
}

// Takes the pipe from the dialog's present choice into the form and recalculates. With Tag 0 the
// dialog is opened first, and cancelling it changes nothing. With Tag 1 take_over() has already
// set the dialog, so it is read without being shown.
void TFestp_01::Button1Click(TObject*)
{
    TDF_RL_FPunkt* d = DF_RL_FPunkt;
    if (Button1->tag() == 0 && !d->choose_pipe())
        return;
    // Has to happen before the calculation below; pipe_weight() would otherwise return the weight
    // of the earlier pipe.
    takenOverWeight_.reset();
    Button1->setTag(0);
    const int row = d->StringGrid1->row();
    // Column 4 of the dialog's list is the outer diameter and column 5 the wall thickness, both
    // taken from the selected row.
    const double Da = parse_number(d->StringGrid1->cells(4, row));
    Edit2->setText(trestle_format("0.0", Da));
    Panel89->setCaption(lookup_text(482) + QStringLiteral(" ") + trestle_format("0.0", Da) + QStringLiteral(" mm"));
    const double s = parse_number(d->StringGrid1->cells(5, row));
    Edit3->setText(trestle_format("0.00", s));
    Panel91->setCaption(lookup_text(283) + QStringLiteral(" ") + trestle_format("0.00", s) + QStringLiteral(" mm"));
    Panel86->setCaption(d->ComboBox1->text());
    const QString thickness = thickness_text(d->ComboBox2->text(), d->RadioGroup1->itemIndex() == 1);
    Edit9->setText(thickness);
    Edit7->setText(d->ComboBox4->text());
    Edit6->setText(d->ComboBox5->text());
    const bool insulated = d->SpeedButton2->tag() != 0;
    // Without insulation the thickness text is replaced by 0 mm, and the three insulation fields
    // are greyed; the other two keep the dialog's choice.
    if (!insulated)
        Edit9->setText(QStringLiteral("0 mm"));
    for (TEdit* e : {Edit6, Edit7, Edit9})
        e->setEnabled(insulated);
    // Brings the dialog's weight panel up to date for the options just read. It must come before
    // the panel is parsed here and again by pipe_weight() during the calculation.
    d->update_weight();
    Panel16->setCaption(FloatToStr(parse_number(d->Panel9->caption())));
    Panel12->setCaption(medium_label(d->SpeedButton1->tag()));
    Edit4->setText(QStringLiteral("0"));
    // Set after the text and not before: a recalculation started by the new text clears the Tag at
    // its end, and the one called below would then miss the request for the default length.
    Edit4->setTag(1);
    compute_trestle_fixed_point();
    StatusBar1->Panels(0)->setText(lookup_text(347));
}

// Copies pipe, insulation, medium, force and weight from another module. The first three entries
// of the pipe list have the same positions in both dialogs; the entry at steelIndex becomes
// position 3 here. For an L-bend, position 2 stays 2 and 11 becomes 3, while 4 is refused with a
// message before anything is changed.
void TFestp_01::take_over(TForm* source, TDF_RL_LBogen* sourceDialog, int steelIndex, TPanel* force, TPanel* weight)
{
    (void)source;
    const int idx = sourceDialog->ComboBox1->itemIndex();
    int target = -1;
    if (idx >= 0 && idx <= 2)
        target = idx;
    else if (idx == steelIndex)
        target = 3;
    if (target < 0) {
        Application->MessageBox(lookup_text(487) + QStringLiteral(" - ") + lookup_text(607), lookup_text(86), MB_OK);
        // The trestle would be sized for another pipe: nothing is taken over.
        return;
    }
    TDF_RL_FPunkt* d = DF_RL_FPunkt;
    // The pipe list is chosen and its handler run before the row is set, because a row number
    // means a certain pipe only within the table of that list.
    d->ComboBox1->setItemIndex(target);
    d->ComboBox1Change(d);
    d->StringGrid1->setRow(sourceDialog->StringGrid1->row());
    d->SpeedButton2->setTag(sourceDialog->SpeedButton2->tag());
    d->SpeedButton1->setTag(sourceDialog->SpeedButton1->tag());
    d->RadioGroup1->setItemIndex(sourceDialog->RadioGroup1->itemIndex());
    d->ComboBox4->setItemIndex(sourceDialog->ComboBox4->itemIndex());
    d->ComboBox5->setItemIndex(sourceDialog->ComboBox5->itemIndex());
    d->ComboBox2->setItemIndex(sourceDialog->ComboBox2->itemIndex());
    d->Edit41->setText(sourceDialog->Edit41->text());
    // Tag 1 lets Button1Click() read the dialog without opening it, and it must return to 0 or the
    // user's next click would not open it either. The weight is stored only after this call, since
    // Button1Click() clears it.
    Button1->setTag(1);
    Button1Click(this);
    d->Button1Click(d);
    Button1->setTag(0);
    // The trestle carries the pipe the source module calculated: the
    // weight it shows is the weight the fixed-point force is sized with.
    takenOverWeight_ = parse_number(weight->caption());
    Edit1->setText(force->caption().trimmed());
    compute_trestle_fixed_point();
    // The calculation has just written the weight in its own format; the source module's text is
    // put back so that both windows show the same figure.
    Panel16->setCaption(weight->caption());
}

void TFestp_01::SpeedButton1Click(TObject*)
{
    // The 11 is the position of the C-steel entry in the bend's pipe list; it has to follow if
    // entries are added or moved there. The force comes from the hidden panel the bend fills for
    // the trestle.
    take_over(LBogen, DF_RL_LBogen, 11, LBogen->Panel25, LBogen->Panel22);
}

void TFestp_01::SpeedButton2Click(TObject*)
{
    take_over(UBogen, DF_RL_UBogen, 11, UBogen->Panel26, UBogen->Panel22);
}

void TFestp_01::SpeedButton3Click(TObject*)
{
    // The axial module's pipe list is shorter, so its C-steel entry is at position 5 and not 11.
    take_over(Axial, DF_RL_Axial, 5, Axial->Panel19, Axial->Panel13);
}

// Redraws the five pictures from what the last run left in the controls, then switches itself off
// until the next run.
void TFestp_01::Timer1Timer(TObject*)
{
    Image2->Picture()->Bitmap()->setImage(trestle_picture(RadioGroup1->itemIndex() == 1 ? QStringLiteral("FEST30") : QStringLiteral("FEST45")));
    Image1->Picture()->Bitmap()->setImage(trestle_picture(QStringLiteral("ABST_LST")));
    Image3->Picture()->Bitmap()->setImage(trestle_picture(QStringLiteral("FESTPUNKT")));
    // The clamp is drawn only if one was found and its diameter is at least 108. The full caption
    // is read, because the visible text may have been shortened to fit the panel.
    const bool clamp = Panel11->tag() != 1 && parse_number(caption_in_full(Panel11)) >= 108;
    Image4->Picture()->Bitmap()->setImage(trestle_picture(clamp ? QStringLiteral("FESTPUNKTSCHELLE") : QStringLiteral("LEER1")));
    QString package = QStringLiteral("LEER1");
    const auto& packages = trestle_packages();
    // The picture depends on the position in the package list: the first two entries get the
    // narrow bar, the later ones the wide bar. Reordering the list changes the pictures. An empty
    // designation matches nothing and leaves the picture blank.
    for (int i = 0; i < static_cast<int>(packages.size()); ++i)
        if (!Panel18->caption().isEmpty() && Panel18->caption() == packages[i].designation)
            package = i < 2 ? QStringLiteral("V_PAKET_GST") : QStringLiteral("V_PAKET_GR");
    Image5->Picture()->Bitmap()->setImage(trestle_picture(package));
    Timer1->setEnabled(false);
}

// The red colour of these six controls is the only record of a fault. Painting one of them red for
// another purpose would hide the order list and block printing.
bool TFestp_01::construction_faulty() const
{
    for (const TControl* c : std::initializer_list<const TControl*>{Panel11, Edit2, Edit5, Panel18, Panel20, Panel24})
        if (c->color() == clRed)
            return true;
    return false;
}

// Polls instead of being notified: the other modules' windows may be opened, recalculated or
// closed at any time, and the buttons follow at the next tick.
void TFestp_01::Timer2Timer(TObject*)
{
    // The source window must exist, show a force above 0 and have Tag 1. An empty force panel does
    // not qualify.
    const auto can_hand_over = [](TForm* w, TPanel* force) {
        return w && parse_number(force->caption()) > 0 && w->tag() == 1;
    };
    SpeedButton3->setEnabled(Axial && can_hand_over(Axial, Axial->Panel19));
    SpeedButton1->setEnabled(LBogen && can_hand_over(LBogen, LBogen->Panel25));
    SpeedButton2->setEnabled(UBogen && can_hand_over(UBogen, UBogen->Panel26));

    const bool faulty = construction_faulty();
    StringGrid1->setVisible(!faulty);
    // The items are looked up by object name, and a name not found is skipped without a message;
    // renaming a menu item means changing it here too. They need both a finished calculation and
    // no fault.
    if (ZelPlan && ZelPlan->FestpMenu)
        for (const char* name : {"Vorschauneu5", "SpeichernalsPDFneu5", "Druckenneu5"})
            if (TMenuItem* item = ZelPlan->FestpMenu->findChild<TMenuItem*>(QLatin1String(name)))
                item->setEnabled(!faulty && calculated_);
    if (faulty) {
        // The warning stands in the room the results panel shows of it (the
        // parts list beneath reaches past the panel's edge).
        Panel39->setWidth(std::min(380, Panel15->width() - 2 * Panel39->left()));
        show_caption_in_width(Panel39, lookup_text(7) + QStringLiteral(" - ") + lookup_text(271), Panel39->width() - 6);
        Panel39->setColor(clRed);
        Panel39->setHeight(25);
    } else {
        // Undoes all that the warning changed, the hint included, as a shortened text leaves its
        // full wording there.
        Panel39->setWidth(380);
        Panel39->setCaption(QString());
        Panel39->setHint(QString());
        Panel39->setColor(clBtnFace);
        Panel39->setHeight(StringGrid1->height());
    }
}

// Adds up rows and columns with one pixel of grid line each. Four rows of 19 make 80, plus 1 gives
// 81, the least height. Columns of 60, 50, 190 and 70 take 374 of 380 and need no scroll bar; if a
// head widens one by 10, the 384 no longer fit and the height becomes 97.
void TFestp_01::fit_order_list_height()
{
    // Every row in sight: where the columns need the sideways scroll bar,
    // the list grows by its height instead of hiding its last row under it.
    const int kScrollBar = 16;
    int rows = 0, columns = 0;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        rows += StringGrid1->rowHeights(r) + 1;
    for (int c = 0; c < StringGrid1->colCount(); ++c)
        columns += StringGrid1->colWidths(c) + 1;
    StringGrid1->setHeight(std::max(81, rows + 1) + (columns > StringGrid1->width() ? kScrollBar : 0));
    // The panel around it shows the list whole, or the warning in its place.
    if (StringGrid1->visible())
        Panel39->setHeight(StringGrid1->height());
}

void TFestp_01::translate_pipe_lists()
{
    TDF_RL_FPunkt* d = DF_RL_FPunkt;
    if (!d)
        return;
    // Only the words change, never the order: take_over() sets these entries by position, with
    // C-steel as number 3.
    rebuild_items(d->ComboBox1, {lookup_text(485) + QStringLiteral(" DIN 2448 (EN 10220)"),
                                 lookup_text(487) + QStringLiteral(" DIN 2458 (EN 10220)"),
                                 lookup_text(396) + QStringLiteral(" DIN 2440 (EN 10255)"),
                                 QStringLiteral("C-") + lookup_text(725) + QStringLiteral(" DIN EN 10305")});
    translate_pipe_dialog_lists(d);
}

// Prepares the form each time it becomes active. The fonts are set before translate(), which
// measures the column heads with the grid's font, and the pipe lists count as filled only at the
// end.
void TFestp_01::FormActivate(TObject*)
{
    TDF_RL_FPunkt* d = DF_RL_FPunkt;
    // Windows at 125 % scaling, 120 dpi, get the smaller font. The exact comparison works because
    // 120 / 96 = 1.25 has no rounding error in binary.
    const int size = screen()->logicalDotsPerInch() / 96.0 == 1.25 ? 7 : 8;
    Font().setSize(size);
    d->ComboBox1->Font().setSize(size);
    StringGrid1->Font().setSize(size);
    Timer2->setEnabled(true);
    d->ComboBox1Change(d);
    translate();
    pipeListsFilled = true;
}

// Writes all captions in the language in use and fits the widths that depend on them. It leaves
// the numbers alone; translate_results() renews results that contain words.
void TFestp_01::translate()
{
    // Each column at least as wide as its head in the language in use
    // (measured as the cells are drawn, with the grid's font); where the
    // heads need more room than the list has, it scrolls sideways.
    const int widths[] = {60, 50, 190, 70};
    const int heads[] = {397, 398, 43, 369};
    TCanvas* cv = StringGrid1->Canvas();
    cv->Font().Assign(StringGrid1->Font());
    for (int c = 0; c < 4; ++c) {
        const QString head = lookup_text(heads[c]);
        StringGrid1->setColWidths(c, std::max(widths[c], cv->TextWidth(head) + 8));
        StringGrid1->setCells(c, 0, head);
    }
    fit_order_list_height();
    const QString two = QStringLiteral("  ");
    Button1->setCaption(lookup_text(368));
    Panel1->setCaption(lookup_text(581));
    Panel71->setCaption(two + lookup_text(94) + QStringLiteral(" FP"));
    Panel69->setCaption(two + lookup_text(217) + QStringLiteral(" Da"));
    // Must be set before show_clamp() runs below, which divides the row by the width of this new
    // caption.
    Panel61->setCaption(two + lookup_text(95));
    // The clamp's text in this language, and the room it needs.
    if (Panel11->tag() == 1)
        show_clamp(Panel11->color() == clRed ? lookup_text(394) : QString());
    else
        show_clamp(caption_in_full(Panel11));
    Panel67->setCaption(two + lookup_text(283) + QStringLiteral(" s"));
    // The dimension texts of a chosen pipe are data of the project: only the
    // bare captions are translated, as the bends do.
    if (!Panel91->caption().endsWith(QStringLiteral(" mm")))
        Panel91->setCaption(lookup_text(283));
    if (!Panel89->caption().endsWith(QStringLiteral(" mm")))
        Panel89->setCaption(lookup_text(482));
    Panel65->setCaption(two + lookup_text(251) + QStringLiteral(" LST"));
    Panel63->setCaption(two + lookup_text(6) + QStringLiteral(" H"));
    Panel42->setCaption(lookup_text(219) + QStringLiteral(" G"));
    show_caption_in_width(Panel54, lookup_text(108), Panel17->left() - 2 - Panel54->left());
    Panel53->setCaption(lookup_text(271));
    Panel44->setCaption(lookup_text(309));
    show_caption_in_width(Panel51, lookup_text(225), Panel20->left() - 2 - Panel51->left());
    Panel41->setCaption(lookup_text(161) + QStringLiteral(" LB"));
    Panel47->setCaption(lookup_text(161) + QStringLiteral(" LL"));
    Label15->setCaption(lookup_text(22));
    Label16->setCaption(lookup_text(586));
    Label17->setCaption(lookup_text(587));
    Label18->setCaption(lookup_text(588));
    show_caption_in_width(Label19, lookup_text(589), kAnchorLoadLabelWidth);
    Label20->setCaption(lookup_text(590) + QStringLiteral(": ") + lookup_text(169) + QStringLiteral(" 160 N/mm^2;")
                        + lookup_text(591) + QStringLiteral(" ") + special_support_type() + QStringLiteral(" ") + lookup_text(169)
                        + QStringLiteral(" 40 N/mm^2"));
    CheckBox3->setCaption(special_support_type());
    RadioGroup1->setCaption(lookup_text(582));
    // The choice is saved and the handler taken off while the entries are replaced. Otherwise
    // emptying the list would lose the choice, and restoring it could start a recalculation in the
    // middle of the translation.
    const int type = RadioGroup1->itemIndex();
    const auto handler = RadioGroup1->OnClick;
    RadioGroup1->OnClick = nullptr;
    RadioGroup1->items().Clear();
    RadioGroup1->items().Add(QStringLiteral("A: 45° ") + lookup_text(583));
    RadioGroup1->items().Add(QStringLiteral("B: 30° ") + lookup_text(584));
    RadioGroup1->setItemIndex(type);
    RadioGroup1->OnClick = handler;
    translate_pipe_lists();
    // The medium of the pipe chosen, in brackets.
    const QString medium = Panel12->caption().mid(1, Panel12->caption().size() - 2);
    // The caption is touched only if it really is a text in brackets; an empty one fails the
    // comparison with "()". Once a tag has matched and the caption is rewritten, it normally no
    // longer equals the old text, so the remaining tags pass by.
    for (int tag : {0, 1, 2})
        if (Panel12->caption() == QStringLiteral("(") + medium + QStringLiteral(")")
            && stored_text_shown(medium, medium_text(tag)) != medium)
            Panel12->setCaption(medium_label(tag));
}

void TFestp_01::translate_results()
{
    // The results hold words of the language of their run (the total
    // demand, the order list): written again from the same inputs.
    if (calculated_)
        compute_trestle_fixed_point();
}

// Stops the polling, so the buttons and the warning stand still until FormActivate() starts it
// again.
void TFestp_01::FormClose(TObject*, TCloseAction&)
{
    if (DataModule1)
        DataModule1->ADOQuery_SK_Rohr->Close();
    Timer2->setEnabled(false);
}

// Hands out the saw length only while Panel20 still shows it in the format of the calculation. A
// stored 850.4 is shown as 850 and returned as 850.4; if the panel has since been given another
// text, the result is empty and the caller must not count on the stored number.
std::optional<double> TFestp_01::calculated_saw_length() const
{
    if (!sawLength_ || Panel20->caption() != trestle_format("0  ", *sawLength_))
        return std::nullopt;
    return sawLength_;
}
