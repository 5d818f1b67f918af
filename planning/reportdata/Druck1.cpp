#include "Druck1.h"

#include "Buttons.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fahnenu.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "FoundationRoutines.h"
#include "NumberRoutines.h"
#include "Printers.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "projektstatik.h"

#include <iterator>
#include <utility>

TDrucken* Drucken = nullptr;

TDrucken::TDrucken()
{
    setObjectName(QStringLiteral("Drucken"));
    setCaption(QStringLiteral("Drucken"));
    setClientWidth(455);
    setClientHeight(242);
    setBorderStyle(bsDialog);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("Drucker"));
    GroupBox1->setBounds(8, 8, 439, 48);

    ComboBox1 = new TComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setBounds(8, 18, 420, 22);

    Panel8 = new TPanel(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setBounds(8, 60, 439, 140);

    GroupBox2 = new TGroupBox(Panel8);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setCaption(QStringLiteral("Druckbereich"));
    GroupBox2->setBounds(0, 0, 300, 140);

    CheckListBox1 = new TCheckListBox(GroupBox2);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->items().Add(QStringLiteral(" - Deckblatt"));
    CheckListBox1->items().Add(QStringLiteral(" - Systemdaten"));
    CheckListBox1->items().Add(QStringLiteral(" - Moment und Biegelinie"));
    CheckListBox1->items().Add(QStringLiteral(" - Belastung der Befestigungen"));
    CheckListBox1->items().Add(QStringLiteral(" - Ankerberechnung"));
    CheckListBox1->items().Add(QStringLiteral(" - Bemerkungen zum Projekt"));
    CheckListBox1->items().Add(QStringLiteral(" - Anmerkungen zur Berechnung"));
    CheckListBox1->items().Add(QStringLiteral(" - Anlage"));
    CheckListBox1->setBounds(6, 16, 288, 118);

    Panel2 = new TPanel(Panel8);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setBounds(0, 0, 300, 140);
    Panel2->setVisible(false);

    CheckBox1 = new TCheckBox(Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setCaption(QStringLiteral("Deckblatt"));
    CheckBox1->setBounds(12, 30, 260, 20);
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);

    CheckBox2 = new TCheckBox(Panel2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setCaption(QStringLiteral("Festpunktberechnung"));
    CheckBox2->setBounds(12, 56, 260, 20);
    CheckBox2->setChecked(true);
    CheckBox2->setEnabled(false);

    GroupBox3 = new TGroupBox(Panel8);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setCaption(QStringLiteral("Exemplare der Statik"));
    GroupBox3->setBounds(306, 0, 133, 60);

    Label2 = new TLabel(GroupBox3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Anzahl:"));
    Label2->setBounds(8, 26, 50, 17);

    Edit1 = new TEdit(GroupBox3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("1"));
    Edit1->setBounds(62, 22, 60, 22);

    Land1 = new TBitBtn(this);
    Land1->setObjectName(QStringLiteral("Land1"));
    Land1->setCaption(QStringLiteral(">>"));
    Land1->setTag(0);
    Land1->setLayout(blGlyphRight);
    Land1->setBounds(8, 206, 70, 28);

    Button4 = new TButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setCaption(QStringLiteral("weiter"));
    Button4->setBounds(195, 206, 80, 28);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));
    Button1->setBounds(281, 206, 80, 28);

    Button3 = new TButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("Abbruch"));
    Button3->setBounds(367, 206, 80, 28);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    Land1->OnClick = [this](TObject* s) { Land1Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };

    setHeight(294);
    fill_printers();
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TDrucken::Land1Click(TObject*)
{
    if (!Fahnen)
        return;
    Fahnen->setLeft(left());
    Fahnen->setTop(top() + 120);
    Fahnen->ShowModal();
}

void TDrucken::FormActivate(TObject*)
{
    if (ZelPlan)
        preset_print_country(ZelPlan->BS_OF->tag());
    if (projektstatik)
        tick_remarks(projektstatik->Memo7->lines().Count() > 0, projektstatik->Memo5->lines().Count() > 0);
}

void TDrucken::preset_print_country(int uiLanguage)
{
    if (!Fahnen)
        return;
    // The print country starts as the country of the user-interface language,
    // with the flag of the matching button of the country choice.
    const std::pair<int, TSpeedButton*> countries[] = {
        {0, Fahnen->Buttondeu},    {1, Fahnen->Buttoneng},     {8, Fahnen->Buttonpolen},
        {4, Fahnen->Buttonital},   {14, Fahnen->ButtonRus},    {5, Fahnen->Buttontsche},
        {2, Fahnen->Buttonfranz},  {15, Fahnen->ButtonLV},     {3, Fahnen->Buttonung},
        {7, Fahnen->Buttonspan},   {16, Fahnen->SB_Slovensko}, {17, Fahnen->SB_Slowenien},
    };
    if (uiLanguage < 0 || uiLanguage >= int(std::size(countries)))
        return;
    Land1->setTag(countries[uiLanguage].first);
    Land1->setGlyph(countries[uiLanguage].second->glyph());
}

void TDrucken::tick_remarks(bool projectRemarks, bool calculationRemarks)
{
    // Items 5 and 6 of the print range are the project and the calculation
    // remarks: printed only when there is something to print.
    if (CheckListBox1->Count() <= 6)
        return;
    CheckListBox1->setChecked(5, projectRemarks);
    CheckListBox1->setChecked(6, calculationRemarks);
    if (!druckoption)
        return;
    if (!projectRemarks)
        druckoption->CheckBox6->setChecked(false);
    if (!calculationRemarks)
        druckoption->CheckBox7->setChecked(false);
}

void TDrucken::fill_printers()
{
    ComboBox1->items().Clear();
    const QStringList printers = installed_printers();
    for (const QString& name : printers)
        ComboBox1->items().Add(name);
    if (!printers.isEmpty()) {
        ComboBox1->setItemIndex(current_printer_index());
        return;
    }
    // Nothing to print on: one entry that says so, so that the choice is not blank.
    ComboBox1->items().Add(lookup_text(517) + QLatin1Char(' ') + lookup_text(607));
    ComboBox1->setItemIndex(0);
}

void TDrucken::Button1Click(TObject*)
{
    set_current_printer_index(ComboBox1->itemIndex());
    setTag(1);
    Close();
}

void TDrucken::Button3Click(TObject*)
{
    setTag(0);
    Close();
}

void TDrucken::Button4Click(TObject*)
{
    setTag(1);
    Close();
}

void TDrucken::prepare_for(Target target, Family family, int fixedPointModule)
{
    const int captions[] = {330, 68, 236};
    setCaption(lookup_text(captions[int(target)]));
    const bool print = target == Target::Print;
    Button1->setVisible(false);
    Button4->setVisible(true);
    ComboBox1->setVisible(print);
    GroupBox1->setCaption(print ? lookup_text(517) : QString());
    GroupBox3->setCaption(print ? lookup_text(418) : QString());
    Label2->setVisible(print);
    Edit1->setVisible(print);
    const bool fixedPoint = family == Family::FixedPoint;
    CheckListBox1->setVisible(!fixedPoint);
    Panel2->setVisible(fixedPoint);
    if (fixedPoint) {
        const int names[] = {148, 266, 21, 50};
        if (fixedPointModule >= 2 && fixedPointModule <= 5)
            GroupBox3->setCaption(lookup_text(417) + QLatin1Char(' ') + lookup_text(names[fixedPointModule - 2]));
        Panel2->setCaption(fixedPointModule >= 3 && fixedPointModule <= 5 ? lookup_text(139) : QString());
    }
    setTag(0);
}

bool TDrucken::confirm()
{
    setTag(0);
    ShowModal();
    return tag() == 1;
}

int TDrucken::copies() const
{
    try {
        return int(parse_number(Edit1->text()));
    } catch (...) {
        return 0;
    }
}

QString TDrucken::printer() const
{
    return ComboBox1->text();
}
