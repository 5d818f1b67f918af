#include "Axialu.h"

#include <QFontMetrics>
#include <QScreen>

#include "AxialCompensator.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DF_RL_Axialu.h"
#include "ExtCtrls.h"
#include "FixedPointFiles.h"
#include "FixedPointTexts.h"
#include "ModulePage.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Sonderrohreu.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "datenmodul1.h"

#include "ADODB.h"

FormRef<TAxial> Axial;

namespace {

const int kAxialBellowsDN[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};
const int kAxialBellowsArea[] = {630, 630, 950, 1500, 2000, 3200, 5300, 6800, 11000, 16000, 23000, 41000, 62500, 87000};

TPanel* axial_result_panel(QWidget* parent, const char* name, int l, int t, int w = 90)
{
    TPanel* p = make_control<TPanel>(parent, name, l, t, w, 21);
    p->setAlignment(taRightJustify);
    p->setColor(clWhite);
    p->setBevelOuter(bvLowered);
    return p;
}

QString axial_pad(int v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char(' '));
}

}  // namespace

TAxial::TAxial()
{
    setObjectName(QStringLiteral("Axial"));
    setCaption(QStringLiteral("Festpunktberechnung Axialkompensator"));
    setClientWidth(1000);
    setClientHeight(720);

    Panel34 = make_control<TPanel>(this, "Panel34", 0, 0, 1000, 28, caption());
    Panel34->Font().setSize(11);

    CategoryPanel1 = make_control<TGroupBox>(this, "CategoryPanel1", 8, 34, 290, 420, QStringLiteral("Auswahl Rohr"));
    Button1 = make_control<TButton>(CategoryPanel1, "Button1", 8, 20, 120, 26, QStringLiteral("Auswahl"));
    Panel36 = make_control<TPanel>(CategoryPanel1, "Panel36", 8, 52, 274, 21, QStringLiteral("Siederohr DIN 2448 (EN 10220)"));
    Panel39 = make_control<TPanel>(CategoryPanel1, "Panel39", 8, 76, 274, 21, QStringLiteral("Durchmesser"));
    Panel30 = make_control<TPanel>(CategoryPanel1, "Panel30", 8, 100, 274, 21, QStringLiteral("Wandstärke"));
    Panel57 = make_control<TPanel>(CategoryPanel1, "Panel57", 8, 124, 274, 21);
    Panel27 = make_control<TPanel>(CategoryPanel1, "Panel27", 8, 150, 120, 21, QStringLiteral("Rohrwerkstoff"));
    SpeedButton1 = make_control<TSpeedButton>(CategoryPanel1, "SpeedButton1", 132, 148, 40, 24, QStringLiteral("F"));
    SpeedButton2 = make_control<TSpeedButton>(CategoryPanel1, "SpeedButton2", 174, 148, 40, 24, QStringLiteral("VA"));
    SpeedButton3 = make_control<TSpeedButton>(CategoryPanel1, "SpeedButton3", 216, 148, 40, 24, QStringLiteral("Cu"));
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setGroupIndex(1);
    SpeedButton1->setDown(true);
    SpeedButton3->setVisible(false);
    SpeedButton3->setEnabled(false);
    Panel20 = make_control<TPanel>(CategoryPanel1, "Panel20", 8, 176, 274, 21, QStringLiteral("St (Ferrit)    "));
    Panel126 = make_control<TPanel>(CategoryPanel1, "Panel126", 8, 204, 140, 24, QStringLiteral("Sonderrohre"));
    Button3 = make_control<TButton>(CategoryPanel1, "Button3", 152, 202, 120, 26, QStringLiteral("Auswahl"));
    CheckBox1 = make_control<TCheckBox>(CategoryPanel1, "CheckBox1", 8, 234, 200, 20, QStringLiteral("mit Isolierung"));
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);
    CheckBox2a = make_control<TCheckBox>(CategoryPanel1, "CheckBox2a", 8, 234, 200, 20, QStringLiteral("Rohr mit Wasser gefüllt"));
    CheckBox2a->setChecked(true);
    CheckBox2a->setEnabled(false);
    CheckBox2a->setVisible(false);
    GroupBox2 = make_control<TGroupBox>(CategoryPanel1, "GroupBox2", 8, 256, 274, 94, QStringLiteral("Isolierung"));
    Edit7 = make_control<TEdit>(GroupBox2, "Edit7", 8, 18, 258, 21);
    Edit6 = make_control<TEdit>(GroupBox2, "Edit6", 8, 42, 258, 21);
    Edit5 = make_control<TEdit>(GroupBox2, "Edit5", 8, 66, 258, 21);
    Edit7->setText(QStringLiteral("100 %"));
    Edit6->setText(QStringLiteral("Kautschuk"));
    Edit5->setText(QStringLiteral("Mantel Stahl"));
    for (TEdit* e : {Edit5, Edit6, Edit7})
        e->setReadOnly(true);
    Panel121 = make_control<TPanel>(CategoryPanel1, "Panel121", 8, 358, 150, 21, QStringLiteral("Rohrgewicht pro m"));
    Panel13 = axial_result_panel(CategoryPanel1, "Panel13", 160, 358, 70);
    Panel13->setCaption(FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral("  "));
    Label32 = make_control<TLabel>(CategoryPanel1, "Label32", 160, 382, 120, 17, QStringLiteral("(mit Wasser)"));
    Panel14 = make_control<TPanel>(CategoryPanel1, "Panel14", 240, 358, 40, 21);
    Panel14->setVisible(false);
    E_Medium = make_control<TEdit>(Panel14, "E_Medium", 0, 0, 40, 21);
    E_Medium->setText(QStringLiteral("1"));

    Label12 = make_control<TLabel>(this, "Label12", 306, 37, 320, 17, QStringLiteral("  Rohrdaten"));
    int y = 60;
    const auto input = [&](TPanel** cap, const char* capName, const QString& text, TEdit** edit, const char* editName,
                           const char* unit) {
        if (cap) {
            *cap = make_control<TPanel>(this, capName, 306, y, 200, 21, text);
            (*cap)->setAlignment(taLeftJustify);
        }
        *edit = make_control<TEdit>(this, editName, 510, y, 80, 21);
        (*edit)->setAlignment(taRightJustify);
        if (unit)
            make_control<TLabel>(this, (std::string("Unit") + editName).c_str(), 594, y + 3, 40, 17, QString::fromUtf8(unit));
        y += 24;
    };
    input(&Panel109, "Panel109", QStringLiteral("Rohraußendurchmesser"), &Edit2, "Edit2", "mm");
    input(&Panel112, "Panel112", QStringLiteral("Wanddicke"), &Edit1, "Edit1", "mm");
    input(&Panel118, "Panel118", QStringLiteral("Rohrlänge L (wirksam)"), &Edit12, "Edit12", "m");
    Label29 = make_control<TLabel>(this, "Label29", 306, y + 3, 200, 17, QStringLiteral("Temperatur Betrieb"));
    input(nullptr, "", {}, &Edit16, "Edit16", "°C");
    Label30 = make_control<TLabel>(this, "Label30", 306, y + 3, 200, 17, QStringLiteral("Temperatur Einbau"));
    input(nullptr, "", {}, &Edit15, "Edit15", "°C");
    Label20 = make_control<TLabel>(this, "Label20", 306, y + 3, 200, 17, QStringLiteral("Kompensator-"));
    y += 20;
    Label33 = make_control<TLabel>(this, "Label33", 306, y + 3, 200, 17, QStringLiteral("Kompensator Federrate *)"));
    input(nullptr, "", {}, &Edit13, "Edit13", nullptr);
    // The two unit lists end short of the results column at 660.
    ComboBox2 = make_control<TComboBox>(this, "ComboBox2", 594, y - 24, 64, 21);
    for (const char* t : {"N/mm", "kN/mm", "N/cm"})
        ComboBox2->items().Add(QString::fromLatin1(t));
    ComboBox2->setStyle(csDropDownList);
    ComboBox2->setItemIndex(0);
    Label22 = make_control<TLabel>(this, "Label22", 306, y + 3, 200, 17, QStringLiteral("Balgquerschnitt *)"));
    input(nullptr, "", {}, &Edit4, "Edit4", nullptr);
    ComboBox3 = make_control<TComboBox>(this, "ComboBox3", 594, y - 24, 64, 21);
    for (const char* t : {"cm^2", "mm^2"})
        ComboBox3->items().Add(QString::fromLatin1(t));
    ComboBox3->setStyle(csDropDownList);
    ComboBox3->setItemIndex(0);
    Label18 = make_control<TLabel>(this, "Label18", 306, y + 3, 200, 17, QStringLiteral("Prüf- (Betriebs-) druck"));
    input(nullptr, "", {}, &Edit3, "Edit3", "bar");
    Label16 = make_control<TLabel>(this, "Label16", 306, y + 3, 320, 17, QStringLiteral("*) Herstellerangaben eintragen"));
    y += 24;
    CheckBox3 = make_control<TCheckBox>(this, "CheckBox3", 306, y, 320, 20, special_support_type());
    Edit2->setReadOnly(true);
    Edit1->setReadOnly(true);
    Edit2->setColor(clBtnFace);
    Edit1->setColor(clBtnFace);

    CategoryPanel2 = make_control<TGroupBox>(this, "CategoryPanel2", 306, 380, 320, 118, QStringLiteral("Reibungskoeffizient"));
    ComboBox7 = make_control<TComboBox>(CategoryPanel2, "ComboBox7", 8, 20, 304, 22);
    fill_friction_list(ComboBox7);
    Panel47 = make_control<TPanel>(CategoryPanel2, "Panel47", 8, 48, 200, 21, QStringLiteral("Koeffizient μₒ"));
    Panel53 = axial_result_panel(CategoryPanel2, "Panel53", 212, 48, 60);
    Panel53->setCaption(FormatFloat(QStringLiteral("0.00"), 0.18));
    Panel52 = make_control<TPanel>(CategoryPanel2, "Panel52", 8, 72, 304, 24, QStringLiteral(" Eingabe Koeffizient μₒ"));
    Panel52->setAlignment(taLeftJustify);
    Edit8 = make_control<TEdit>(Panel52, "Edit8", 180, 2, 60, 20);
    Edit8->setText(QStringLiteral("0"));
    Button2 = make_control<TButton>(Panel52, "Button2", 244, 1, 56, 22, QStringLiteral("OK"));
    Panel52->setVisible(false);
    Panel54 = make_control<TPanel>(CategoryPanel2, "Panel54", 8, 96, 304, 18);
    Panel54->setVisible(false);

    // Results
    Panel14 = make_control<TPanel>(this, "Panel14r", 660, 34, 332, 22, QStringLiteral("  Ergebnisse"));
    int r = 60;
    const auto result = [&](TLabel** lab, const char* labName, const QString& text, TPanel** p, const char* pName,
                            const char* unit) {
        if (lab)
            *lab = make_control<TLabel>(this, labName, 660, r + 3, 196, 17, text);
        *p = axial_result_panel(this, pName, 860, r);
        make_control<TLabel>(this, (std::string("Unit") + pName).c_str(), 954, r + 3, 46, 17, QString::fromUtf8(unit));
        r += 24;
    };
    result(&Label3, "Label3", QStringLiteral("Längenänderung L/2"), &Panel16, "Panel16", "mm");
    result(&Label14, "Label14", QStringLiteral("Hydrostatische Kraft FH"), &Panel15, "Panel15", "kN");
    result(&Label4, "Label4", QStringLiteral("Federkraft FF"), &Panel17, "Panel17", "kN");
    result(&Label5, "Label5", QStringLiteral("Reibkraft FR"), &Panel18, "Panel18", "kN");
    result(&Label6, "Label6", QStringLiteral("Festpunktkraft FP"), &Panel19, "Panel19", "kN");
    result(&Label23, "Label23", QStringLiteral("Axialspannung im Rohr"), &Panel12, "Panel12", "N/mm^2");
    result(&Label37, "Label37", QStringLiteral("Zulässige Spannung"), &Panel21, "Panel21", "N/mm^2");
    Panel42 = make_control<TPanel>(this, "Panel42", 660, r, 196, 21, QStringLiteral("Temp. ausd. Koeffizient"));
    Panel24 = axial_result_panel(this, "Panel24", 860, r);
    make_control<TLabel>(this, "UnitPanel24", 954, r + 3, 46, 17, QStringLiteral("mm/mK"));
    Panel16->setCaption(FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral("  "));
    Panel21->setCaption(QStringLiteral("160   "));

    // Help table of bellows cross-sections
    Panel23 = make_control<TPanel>(this, "Panel23", 660, 290, 232, 22, QStringLiteral("Orientierung Balgquerschnitt"));
    Panel25 = make_control<TPanel>(Panel23, "Panel25", 210, 1, 20, 20, QStringLiteral("X"));
    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 660, 312, 232, 160);
    StringGrid1->setColCount(2);
    StringGrid1->setRowCount(15);
    StringGrid1->setFixedCols(0);
    Panel23->setVisible(false);
    StringGrid1->setVisible(false);

    Panel5 = make_control<TPanel>(this, "Panel5", 8, 504, 990, 190, QStringLiteral("Wählen Sie bitte ein Rohr nach Tabelle aus >>>"));
    PaintBox1 = make_control<TPaintBox>(Panel5, "PaintBox1", 2, 2, 986, 186);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 698, 1000, 22);
    for (int w : {100, 70, 400, 50})
        StatusBar1->AddPanel(w);
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);

    // Events
    for (TEdit* e : {Edit2, Edit1, Edit12, Edit16, Edit15, Edit13, Edit4, Edit3}) {
        e->OnChange = [this](TObject* s) { Edit2Change(s); };
        e->OnClick = [this](TObject* s) { Edit2Click(s); };
        e->OnKeyUp = [this](TObject*, int&, TShiftState) { StatusBar1->Panels(0)->setText(lookup_text(347)); };
    }
    for (TComboBox* c : {ComboBox2, ComboBox3})
        c->OnChange = [this](TObject* s) { Edit2Change(s); };
    for (TCheckBox* c : {CheckBox1, CheckBox2a, CheckBox3})
        c->OnClick = [this](TObject* s) { Edit2Change(s); };
    StringGrid1->OnClick = [this](TObject* s) { Edit2Change(s); };
    const std::pair<TEdit*, void (TAxial::*)(TObject*)> exits[] = {
        {Edit2, &TAxial::Edit2Exit},   {Edit12, &TAxial::Edit12Exit}, {Edit16, &TAxial::Edit16Exit},
        {Edit15, &TAxial::Edit15Exit}, {Edit13, &TAxial::Edit13Exit}, {Edit4, &TAxial::Edit4Exit},
        {Edit3, &TAxial::Edit3Exit}};
    for (const auto& [e, h] : exits) {
        const auto handler = h;
        e->OnExit = [this, handler](TObject* s) { (this->*handler)(s); };
        // Return leaves the field as Tab does, through the guard below;
        // Escape takes back what was typed.
        bind_field_keys(e);
    }
    // What is no number or lies outside what the module calculates and
    // saves is refused, naming the field and the range; the field keeps its
    // last good value. Empty is a value not given yet.
    const auto caption = [](TControl* c) { return [c] { return c->caption().trimmed(); }; };
    const auto limits = [](const fixedpoint_files::ValueRange& r, bool minIncluded) {
        return NumberLimits{r.min, r.max, minIncluded, false, QString::fromUtf8(r.unit)};
    };
    inputs.add(Edit12, caption(Panel118), limits(fixedpoint_files::kPipeLengthRange, false));
    inputs.add(Edit16, caption(Label29), limits(fixedpoint_files::kTemperatureRange, true));
    inputs.add(Edit15, caption(Label30), limits(fixedpoint_files::kTemperatureRange, true));
    // The manufacturer's spring rate and bellows area, in the unit chosen
    // beside them: not negative, and below what any unit of them reaches.
    // Left empty they are not given: no spring force, the thrust on the
    // bore; an empty pressure is none.
    const auto none = ModuleInputs::Empty::IsNone;
    inputs.add(Edit13, caption(Label33), NumberLimits{0, 1e7, true, false, QString()}, none);
    inputs.add(Edit4, caption(Label22), NumberLimits{0, 1e7, true, false, QString()}, none);
    inputs.add(Edit3, caption(Label18), limits(fixedpoint_files::kPressureRange, true), none);
    for (TEdit* e : {Edit2, Edit1, Edit12}) {
        e->OnKeyPress = [this](TObject* s, QChar& k) { Edit2KeyPress(s, k); };
        explain_dropped_keys(e);
    }
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    ComboBox7->OnChange = [this](TObject* s) { ComboBox7Change(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { StringGrid1SelectCell(s, c, r, can); };
    Panel25->OnClick = [this](TObject* s) { Panel25Click(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    put_on_scrolled_page(this, StatusBar1);
}

AxialInput TAxial::axial_input() const
{
    AxialInput in;
    in.D = parse_number(Edit2->text());
    in.s = parse_number(Edit1->text());
    in.L = inputs(Edit12);
    in.T_op = inputs(Edit16);
    in.T_in = inputs(Edit15);
    in.c = inputs(Edit13);
    in.cUnit = ComboBox2->itemIndex();
    in.Ab = inputs(Edit4);
    in.AbUnit = ComboBox3->itemIndex();
    in.p = inputs(Edit3);
    in.austenite = SpeedButton2->down();
    in.specialSupport = CheckBox3->checked();
    in.mu = parse_number(Panel53->caption());
    in.filled = CheckBox2a->checked();
    const int medium = DF_RL_Axial ? DF_RL_Axial->SpeedButton1->tag() : 0;
    in.rhoMedium = medium == 1 ? 0 : medium == 2 ? typed_number(DF_RL_Axial->Edit41) : 1;
    if (DF_RL_Axial && CheckBox1->checked())
        in.insulationWeight = insulation_weight(in.D, insulation_of_dialog(DF_RL_Axial, true)).weight;
    return in;
}

void TAxial::compute_axial_compensator()
{
    if (inputs.missing()) {
        for (TPanel* p : {Panel15, Panel16, Panel17, Panel18, Panel19, Panel12, Panel21})
            p->setCaption(QString());
        return;
    }
    const AxialResult r = ::compute_axial_compensator(axial_input());
    const QString two = QStringLiteral("0.00  ");
    Panel15->setCaption(FormatFloat(two, r.FH));
    Panel16->setCaption(FormatFloat(two, r.dL / 2));
    Panel17->setCaption(FormatFloat(two, r.FF));
    Edit16->setColor(r.operatingRed ? clRed : clWindow);
    Panel21->setCaption(CheckBox3->checked() ? QStringLiteral("40") : FormatFloat(QStringLiteral("0"), r.sigmaAllow));
    Panel24->setCaption(FormatFloat(QStringLiteral("0.0000  "), r.alpha));
    Panel18->setCaption(FormatFloat(two, r.FR));
    Panel19->setCaption(FormatFloat(two, r.FP));
    Panel12->setCaption(FormatFloat(QStringLiteral("0.0  "), r.axialStress));
}

void TAxial::Edit2Change(TObject*)
{
    compute_axial_compensator();
    Panel5->setCaption(QString());
    PaintBox1->Invalidate();
    StatusBar1->Panels(0)->setText(lookup_text(347));
    GroupBox2->setVisible(CheckBox1->checked());
    if (DF_RL_Axial)
        DF_RL_Axial->RadioGroup1->setVisible(CheckBox1->checked());
}

void TAxial::Edit2Click(TObject*)
{
    Panel5->setCaption(QString());
    PaintBox1->Invalidate();
}

namespace {
void axial_reformat(TEdit* e, const char* pattern, std::optional<double> accepted = std::nullopt)
{
    // The value the guard accepted, not a tolerant reading of the text.
    e->setText(FormatFloat(QString::fromLatin1(pattern), accepted.value_or(parse_number(e->text()))));
}
}

void TAxial::Edit2Exit(TObject*) { axial_reformat(Edit2, "0.0"); }
void TAxial::show_no_pipe()
{
    Panel39->setCaption(lookup_text(482));
    Panel30->setCaption(lookup_text(283));
    Panel13->setCaption(FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral("  "));
}

void TAxial::Edit12Exit(TObject*) { axial_reformat(Edit12, "0.00", inputs.value(Edit12)); }
void TAxial::Edit16Exit(TObject*) { axial_reformat(Edit16, "0", inputs.value(Edit16)); }
void TAxial::Edit15Exit(TObject*) { axial_reformat(Edit15, "0", inputs.value(Edit15)); }
void TAxial::Edit13Exit(TObject*) { axial_reformat(Edit13, ComboBox2->itemIndex() == 1 ? "0.00" : "0", inputs.value(Edit13)); }
void TAxial::Edit4Exit(TObject*) { axial_reformat(Edit4, "0", inputs.value(Edit4)); }
void TAxial::Edit3Exit(TObject*) { axial_reformat(Edit3, "0.0", inputs.value(Edit3)); }

void TAxial::Edit2KeyPress(TObject*, QChar& Key)
{
    const int c = Key.unicode();
    if ((c >= 32 && c <= 43) || c == 47 || c > 57)
        Key = QChar(0);
}

void TAxial::SpeedButton1Click(TObject*)
{
    Panel20->setCaption(QStringLiteral("St (") + lookup_text(350) + QStringLiteral(")"));
    Edit2Change(this);
}

void TAxial::SpeedButton2Click(TObject*)
{
    Panel20->setCaption(QStringLiteral("St (") + lookup_text(351) + QStringLiteral(")"));
    Edit2Change(this);
}

void TAxial::Button1Click(TObject*)
{
    TDF_RL_Axial* d = DF_RL_Axial;
    if (!d->choose_pipe())
        return;
    if (d->ComboBox1->itemIndex() == 4) {
        SpeedButton2->setDown(true);
        SpeedButton2Click(this);
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(true);
    } else {
        SpeedButton1->setDown(true);
        SpeedButton1Click(this);
        SpeedButton1->setEnabled(true);
        SpeedButton2->setEnabled(true);
    }
    Panel5->setCaption(QString());
    const int row = d->StringGrid1->row();
    const double D = parse_number(d->StringGrid1->cells(4, row));
    const double s = parse_number(d->StringGrid1->cells(5, row));
    Edit2->setText(FormatFloat(QStringLiteral("0.0"), D));
    Panel39->setCaption(lookup_text(482) + QStringLiteral(" ") + FormatFloat(QStringLiteral("0.0"), D) + QStringLiteral(" mm"));
    Edit1->setText(FormatFloat(QStringLiteral("0.00"), s));
    Panel30->setCaption(lookup_text(283) + QStringLiteral(" ") + FormatFloat(QStringLiteral("0.00"), s) + QStringLiteral(" mm"));
    Panel36->setCaption(d->ComboBox1->text());
    Edit7->setText(thickness_text(d->ComboBox2->text(), d->RadioGroup1->itemIndex() == 1));
    Edit6->setText(d->ComboBox4->text());
    Edit5->setText(d->ComboBox5->text());
    CheckBox1->setChecked(d->SpeedButton2->tag() == 1);
    d->update_weight();
    Panel13->setCaption(FloatToStr(parse_number(d->Panel9->caption())));
    Label32->setCaption(medium_label(d->SpeedButton1->tag()));
    if (Edit15->text().isEmpty())
        Edit15->setText(FormatFloat(QStringLiteral("0"), 20));
    if (Edit16->text().isEmpty())
        Edit16->setText(FormatFloat(QStringLiteral("0"), 80));
    Panel57->setCaption(QString());
    PaintBox1->Invalidate();
    compute_axial_compensator();
    StatusBar1->Panels(0)->setText(lookup_text(347));
}

void TAxial::Button3Click(TObject*)
{
    sonderrohre->ToolButton1->setEnabled(false);
    sonderrohre->ToolButton2->setEnabled(false);
    sonderrohre->ToolButton3->setEnabled(true);
    // Only a hand-over changes the module; "Abbrechen" leaves it as it was.
    const bool handedOver = sonderrohre->ShowModal() == mrOk;
    PaintBox1->Invalidate();
    compute_axial_compensator();
    if (handedOver)
        StatusBar1->Panels(0)->setText(lookup_text(347));
}

void TAxial::ComboBox7Change(TObject*)
{
    Panel52->setVisible(false);
    Panel54->setVisible(false);
    const int item = ComboBox7->itemIndex();
    if (item >= 0 && item <= 8) {
        Panel53->setCaption(FormatFloat(QStringLiteral("0.00"), friction_coefficient(item)));
    } else if (item == 9) {
        Panel52->setVisible(true);
        Panel54->setVisible(true);
        Panel53->setCaption(FormatFloat(QStringLiteral("0.00"), 0.18));
        Edit8->setText(FormatFloat(QStringLiteral("0.00"), 0.18));
        Panel54->setCaption(friction_range_text());
    }
    Edit2Change(this);
}

void TAxial::Button2Click(TObject*)
{
    const double x = Edit8->text().isEmpty() ? 0 : parse_number(Edit8->text());
    if (x >= 0 && x <= 1)
        Panel53->setCaption(FormatFloat(QStringLiteral("0.00"), x));
    // The friction force follows the coefficient shown at once.
    Edit2Change(this);
}

void TAxial::Timer1Timer(TObject*)
{
    if (Edit4->Focused()) {
        StringGrid1->setVisible(true);
        Panel23->setVisible(true);
        StringGrid1->setColWidths(0, 50);
        StringGrid1->setColWidths(1, 160);
        StringGrid1->setRowHeights(0, 20);
        for (int i = 0; i < 14; ++i) {
            StringGrid1->setCells(0, i + 1, axial_pad(kAxialBellowsDN[i], 5));
            StringGrid1->setCells(1, i + 1, axial_pad(kAxialBellowsArea[i], 9));
        }
        StringGrid1->setCells(0, 0, QStringLiteral("    DN"));
        StringGrid1->setCells(1, 0, lookup_text(346) + QStringLiteral(" [mm^2]"));
    }
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit12, Edit13, Edit15, Edit16})
        if (e->Focused())
            StringGrid1->setVisible(false);
}

void TAxial::StringGrid1SelectCell(TObject*, int, int ARow, bool&)
{
    if (ARow < 1)
        return;
    Edit4->setText(StringGrid1->cells(1, ARow));
    ComboBox3->setItemIndex(1);
    Edit4Exit(this);
}

void TAxial::Panel25Click(TObject*)
{
    StringGrid1->setVisible(false);
    Panel23->setVisible(false);
}

void TAxial::translate_pipe_lists()
{
    TDF_RL_Axial* d = DF_RL_Axial;
    if (!d)
        return;
    rebuild_items(d->ComboBox1,
                  {lookup_text(485) + QStringLiteral(" DIN 2448 (EN 10220)"), lookup_text(487) + QStringLiteral(" DIN 2458 (EN 10220)"),
                   lookup_text(396) + QStringLiteral(" DIN 2440 (EN 10255)"), lookup_text(487) + QStringLiteral(" DIN 24151"),
                   lookup_text(486) + QStringLiteral(" DIN 2463"), QStringLiteral("C-") + lookup_text(725) + QStringLiteral(" DIN EN 10305")});
    rebuild_items(d->ComboBox5, {lookup_text(539), lookup_text(540), lookup_text(541), lookup_text(190)});
    rebuild_items(d->ComboBox4, {lookup_text(175), lookup_text(101), lookup_text(130)});
    translate_pipe_dialog_lists(d);
    rebuild_items(d->ComboBox5, {lookup_text(539), lookup_text(540), lookup_text(541), lookup_text(190)});
}

void TAxial::FormActivate(TObject*)
{
    TDF_RL_Axial* d = DF_RL_Axial;
    const int size = screen()->logicalDotsPerInch() / 96.0 == 1.25 ? 7 : 8;
    Font().setSize(size);
    d->ComboBox1->Font().setSize(size);
    StringGrid1->Font().setSize(size);
    Timer1->setEnabled(true);
    const QString prompt = Panel5->caption(), dText = Edit2->text(), sText = Edit1->text();
    // Coming back to the window (after a dialog it opened, say) changes
    // nothing: the fields put back below leave the change mark as it was.
    const QString mark = StatusBar1->Panels(0)->text();
    CategoryPanel1->setCaption(lookup_text(1338));
    CategoryPanel2->setCaption(lookup_text(1045));
    Button1->setCaption(lookup_text(368));
    Button3->setCaption(lookup_text(368));
    Panel5->setCaption(lookup_text(401) + QStringLiteral(" >>>"));
    Label12->setCaption(QStringLiteral("  ") + lookup_text(496));
    Panel14->setCaption(QStringLiteral("  ") + lookup_text(78));
    Panel23->setCaption(QStringLiteral("  ") + lookup_text(488));
    Panel47->setCaption(friction_coefficient_caption());
    Panel52->setCaption(friction_entry_caption());
    Panel109->setCaption(lookup_text(215));
    Panel112->setCaption(lookup_text(283));
    // The dimension texts of a chosen pipe are data of the project: only the
    // bare captions are translated, as the bends do.
    if (!Panel30->caption().endsWith(QStringLiteral(" mm")))
        Panel30->setCaption(lookup_text(283));
    if (!Panel39->caption().endsWith(QStringLiteral(" mm")))
        Panel39->setCaption(lookup_text(482));
    Panel121->setCaption(lookup_text(493));
    Panel27->setCaption(lookup_text(223));
    // The caption has its panel's width less the bevels.
    show_caption_in_width(Panel42, lookup_text(259), Panel42->width() - 6);
    Panel118->setCaption(lookup_text(706));
    Label29->setCaption(lookup_text(260));
    Label30->setCaption(lookup_text(261));
    Label33->setCaption(lookup_text(491) + QStringLiteral(" *)"));
    Label20->setCaption(lookup_text(490) + QStringLiteral("-"));
    Label22->setCaption(lookup_text(492) + QStringLiteral(" *)"));
    Label18->setCaption(lookup_text(202));
    Label16->setCaption(QStringLiteral("*) ") + lookup_text(463));
    Label37->setCaption(lookup_text(310));
    Label14->setCaption(lookup_text(123) + QStringLiteral(" FH"));
    Label4->setCaption(lookup_text(84) + QStringLiteral(" FF"));
    Label5->setCaption(lookup_text(210) + QStringLiteral(" FR"));
    // The result labels reach up to their value panels.
    const int labelRoom = Panel16->left() - 4 - Label3->left();
    show_caption_in_width(Label3, lookup_text(489), labelRoom);
    show_caption_in_width(Label6, lookup_text(94), labelRoom - QFontMetrics(Label6->font()).horizontalAdvance(QStringLiteral(" FP")),
                          QStringLiteral(" FP"));
    Label23->setCaption(lookup_text(22));
    Panel126->setCaption(lookup_text(726));
    CheckBox1->setCaption(lookup_text(499));
    CheckBox2a->setCaption(lookup_text(497));
    Label32->setCaption(medium_label(d->SpeedButton1->tag()));
    GroupBox2->setCaption(lookup_text(126));
    CheckBox3->setCaption(special_support_type());

    translate_pipe_lists();
    pipeListsFilled = true;
    d->ComboBox1Change(d);
    Panel5->setCaption(prompt);
    Edit2->setText(dText);
    Edit1->setText(sText);
    d->StringGrid1->setColWidths(0, 10);
    d->StringGrid1->setColWidths(4, -1);
    d->StringGrid1->setCol(4);
    show_status_text_whole(StatusBar1, 1, lookup_text(500) + QStringLiteral(":"));
    StatusBar1->Panels(3)->setText(lookup_text(120) + QStringLiteral(":") + lookup_text(502));
    ComboBox7Change(this);
    StatusBar1->Panels(0)->setText(mark);
}

void TAxial::FormClose(TObject*, TCloseAction&)
{
    if (DataModule1)
        DataModule1->ADOQuery_SK_Rohr->Close();
    Timer1->setEnabled(false);
}

void TAxial::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    c->Font().setName(QStringLiteral("Arial"));
    if (!Panel5->caption().isEmpty())
        return;
    Panel5->setColor(clBlack);
    PaintBox1->setColor(clBlack);
    c->Brush().setColor(clBlack);
    c->Brush().setStyle(bsSolid);
    c->FillRect(TRect{0, 0, PaintBox1->width(), PaintBox1->height()});
    const int w = PaintBox1->width() - 10, y = PaintBox1->height() / 2;
    const int x1 = 2 * w / 5, x2 = 3 * w / 5;
    const auto line = [c](int a, int b, int d, int e) {
        c->MoveTo(a, b);
        c->LineTo(d, e);
    };
    const auto tri = [c](int a, int b, int d, int e, int g, int h) {
        c->Polygon({TPoint{a, b}, TPoint{d, e}, TPoint{g, h}});
    };
    c->Pen().setWidth(1);
    c->Pen().setColor(clYellow);
    c->Pen().setStyle(psDashDot);
    line(5, y, w + 5, y);
    c->Pen().setWidth(2);
    c->Pen().setColor(clWhite);
    c->Pen().setStyle(psSolid);
    line(20, y - 25, w - 15, y - 25);
    line(20, y + 25, w - 15, y + 25);
    for (int i = 0; i < w / 5; i += 10) {
        c->Brush().setColor(i == 0 || i > w / 5 - 10 ? clSilver : clBlack);
        c->RoundRect(x1 + i, y - 35, x1 + i + 6, y + 35, 3, 3);
    }
    c->Pen().setColor(clYellow);
    c->Brush().setColor(clYellow);
    tri(30, y - 25, 36, y - 38, 24, y - 38);
    tri(30, y + 25, 36, y + 38, 24, y + 38);
    tri(w - 25, y + 25, w - 31, y + 38, w - 19, y + 38);
    tri(w - 25, y - 25, w - 31, y - 38, w - 19, y - 38);
    tri(30, 18, 36, 5, 24, 5);
    tri(30, 21, 36, 34, 24, 34);
    c->Font().setSize(14);
    c->Brush().setStyle(bsClear);
    c->Pen().setColor(clWhite);
    c->Pen().setWidth(1);
    c->Font().setColor(clWhite);
    c->TextOut(40, 10, lookup_text(93));
    line(30, y + 35, 30, y + 75);
    line(w - 25, y + 35, w - 25, y + 75);
    line(30, y + 70, w - 25, y + 70);
    line(x1, y - 35, x1, y - 53);
    line(x1 + 10, y - 35, x1 + 10, y - 53);
    line(x1 - 20, y - 50, x1 + 25, y - 50);
    line(x2, y - 35, x2, y - 53);
    line(x2 - 10, y - 35, x2 - 10, y - 53);
    line(x2 - 20, y - 50, x2 + 25, y - 50);
    tri(30, y + 70, 36, y + 72, 36, y + 68);
    tri(w - 25, y + 70, w - 31, y + 72, w - 31, y + 68);
    tri(x1, y - 50, x1 - 6, y - 48, x1 - 6, y - 52);
    tri(x1 + 10, y - 50, x1 + 16, y - 48, x1 + 16, y - 52);
    tri(x2, y - 50, x2 + 6, y - 48, x2 + 6, y - 52);
    tri(x2 - 10, y - 50, x2 - 16, y - 48, x2 - 16, y - 52);
    c->Font().setSize(10);
    const double L = parse_number(Edit12->text());
    c->TextOut(w / 2 - 15, y + 55, L <= 0 ? QStringLiteral("L") : FormatFloat(QStringLiteral("0"), L * 1000));
    const double half = parse_number(Panel16->caption());
    const QString dl = half <= 0 ? QStringLiteral("delta L/2") : FormatFloat(QStringLiteral("0.00"), half);
    c->TextOut(x1 - 20, y - 67, dl);
    c->TextOut(x2 - 20, y - 67, dl);
}
