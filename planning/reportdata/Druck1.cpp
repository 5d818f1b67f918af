#include "Druck1.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fahnenu.h"
#include "FlagPictures.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "FoundationRoutines.h"
#include "NumberRoutines.h"
#include "Printers.h"
#include "ReportTexts.h"
#include "Pu_de_stu.h"
#include "Statik01.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"
#include "projektstatik.h"

#include <QFontMetrics>

#include <algorithm>
#include <iterator>
#include <utility>

FormRef<TDrucken> Drucken;

namespace {

// Sizes of the dialog's layout.
constexpr int druck_margin = 8;
constexpr int druck_bar_height = 40;
constexpr int druck_button_width = 80;
constexpr int druck_button_height = 27;
constexpr int druck_printer_box_height = 50;
constexpr int druck_copies_box_width = 133;
constexpr int druck_copies_box_height = 62;

// Text numbers of the print range: the normal report and the frame parts list.
constexpr int druck_normal_range[] = {58, 255, 183, 559, 12, 40, 17};
constexpr int druck_parts_list_range[] = {58, 124, 397};

QString druck_range_text(int n)
{
    return QStringLiteral(" - ") + lookup_text(n);
}

}

TDrucken::TDrucken()
{
    setObjectName(QStringLiteral("Drucken"));
    setCaption(QStringLiteral("Drucken"));
    setClientWidth(455);
    setClientHeight(242);
    designWidth_ = width();
    setBorderStyle(bsDialog);
    setPosition(poScreenCenter);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    GroupBox1 = new TGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("Drucker"));

    ComboBox1 = new TComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setStyle(csDropDownList);

    Panel8 = new TPanel(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setBevelOuter(bvNone);
    Panel8->setCaption(QString());

    GroupBox2 = new TGroupBox(Panel8);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setCaption(QStringLiteral("Druckbereich"));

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

    Panel2 = new TPanel(GroupBox2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setCaption(QString());
    Panel2->setVisible(false);

    CheckBox1 = new TCheckBox(Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setCaption(QStringLiteral("Deckblatt"));
    CheckBox1->setBounds(12, 8, 240, 20);
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);

    CheckBox2 = new TCheckBox(Panel2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setCaption(QStringLiteral("Festpunktberechnung"));
    CheckBox2->setBounds(12, 30, 240, 20);
    CheckBox2->setChecked(true);
    CheckBox2->setEnabled(false);

    GroupBox3 = new TGroupBox(Panel8);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setCaption(QStringLiteral("Exemplare der Statik"));

    Label2 = new TLabel(GroupBox3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Anzahl:"));
    Label2->setBounds(10, 30, 50, 17);

    Edit1 = new TEdit(GroupBox3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("1"));
    Edit1->setNumbersOnly(true);
    Edit1->setAlignment(taCenter);
    Edit1->setBounds(64, 26, 56, 22);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(bvNone);
    Panel1->setCaption(QString());

    Land1 = new TBitBtn(Panel1);
    Land1->setObjectName(QStringLiteral("Land1"));
    Land1->setCaption(QStringLiteral(">>"));
    Land1->Font().setStyle(fsBold);
    Land1->setGlyph(flag_picture(QStringLiteral("DE"), QSize(40, 22)));
    Land1->setTag(0);
    Land1->setLayout(blGlyphRight);

    Button4 = new TButton(Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setCaption(QStringLiteral("weiter"));

    Button1 = new TButton(Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));

    Button3 = new TButton(Panel1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("Abbruch"));
    Button3->setCancel(true);  // Escape cancels

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(1000);

    Land1->OnClick = [this](TObject* s) { Land1Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    CheckListBox1->OnClickCheck = [this](TObject* s) { CheckListBox1ClickCheck(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    setHeight(294);
    // The printers are asked for when the dialog opens, not here: asking
    // the print system would cost the start of every session.
    arrange();
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnResize = [this](TObject*) { arrange(); };
    // Made after the start chose a language, the dialog takes that language's
    // print country at once, as the start and the language choice give it
    // to a dialog made before.
    if (ZelPlan.existing() && ZelPlan->BS_OF && ZelPlan->BS_OF->tag() >= 0)
        preset_print_country(ZelPlan->BS_OF->tag());
}

void TDrucken::arrange()
{
    // Top: the printer; bottom: the flag and the buttons above the status
    // bar; between them the range and copies part, when it shows.
    const int barTop = height() - StatusBar1->height() - druck_bar_height;

    // The copies box holds its title ("Exemplare Bockkonstruktion") and the
    // count's label before its field in every language: it grows, and the
    // range box keeps its room by a wider window.
    const QFontMetrics metrics(GroupBox3->font());
    const int label = QFontMetrics(Label2->font()).horizontalAdvance(Label2->caption());
    Edit1->setLeft(std::max(64, Label2->left() + label + 6));
    Label2->setWidth(std::max(50, label));
    const int copiesWidth = std::max({druck_copies_box_width, metrics.horizontalAdvance(GroupBox3->caption()) + 24,
                                      Edit1->left() + Edit1->width() + 10});
    const int extra = copiesWidth - druck_copies_box_width;
    if (width() != designWidth_ + extra)
        setWidth(designWidth_ + extra);
    const int w = width();
    GroupBox1->setBounds(druck_margin, druck_margin, w - 2 * druck_margin,
                         std::clamp(barTop - 2 * druck_margin, 0, druck_printer_box_height));
    ComboBox1->setBounds(10, 18, GroupBox1->width() - 20, 22);
    Panel1->setBounds(0, barTop, w, druck_bar_height);
    const int panelTop = GroupBox1->top() + GroupBox1->height() + 4;
    Panel8->setBounds(druck_margin, panelTop, w - 2 * druck_margin, std::max(0, barTop - panelTop - 2));
    const int rangeWidth = Panel8->width() - copiesWidth - druck_margin;
    GroupBox2->setBounds(0, 0, rangeWidth, Panel8->height());
    CheckListBox1->setBounds(8, 18, rangeWidth - 16, std::max(0, Panel8->height() - 26));
    Panel2->setBounds(CheckListBox1->left(), CheckListBox1->top(), CheckListBox1->width(),
                      CheckListBox1->height());
    GroupBox3->setBounds(rangeWidth + druck_margin, 0, copiesWidth, druck_copies_box_height);

    // The visible buttons stand right-aligned, from the right "Abbruch",
    // "OK", "weiter"; the flag at the left end.
    const int buttonTop = (druck_bar_height - druck_button_height) / 2;
    Land1->setBounds(druck_margin, buttonTop - 2, 76, druck_button_height + 4);
    int right = w - druck_margin;
    for (TButton* b : {Button3, Button1, Button4}) {
        if (!b->visible())
            continue;
        b->setBounds(right - druck_button_width, buttonTop, druck_button_width, druck_button_height);
        right -= druck_button_width + 6;
    }
}

void TDrucken::Land1Click(TObject*)
{
    if (!Fahnen)
        return;
    Fahnen->setLeft(left());
    Fahnen->setTop(top() + 120);
    Fahnen->ShowModal();
}

void TDrucken::FormShow(TObject*)
{
    // A new showing: prepare again at its activation, and count the close
    // box as "cancelled" whatever a caller left in Tag.
    preparedThisShowing_ = false;
    setTag(0);
    arrange();
}

bool TDrucken::parts_list_mode()
{
    return PU_DE_ST && PU_DE_ST->tag() == 1;
}

bool TDrucken::portal_kind()
{
    return konstruktionsauswahl &&
           (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

void TDrucken::fill_print_range()
{
    CheckListBox1->items().Clear();
    const int mode = PU_DE_ST ? PU_DE_ST->tag() : 0;
    if (mode == 0) {
        for (int n : druck_normal_range)
            CheckListBox1->items().Add(druck_range_text(n));
        CheckListBox1->items().Add(druck_range_text(portal_kind() ? 397 : 15));
        for (int i = 0; i < CheckListBox1->Count(); ++i) {
            CheckListBox1->setChecked(i, i < project_remarks_item || i == appendix_item);
            CheckListBox1->setItemEnabled(i, i >= project_remarks_item);
        }
        // The remarks are printed when there are any; the options follow.
        const bool projectRemarks = projektstatik && projektstatik->Memo7->lines().Count() > 0;
        const bool calculationRemarks = projektstatik && projektstatik->Memo5->lines().Count() > 0;
        CheckListBox1->setChecked(project_remarks_item, projectRemarks);
        CheckListBox1->setChecked(calculation_remarks_item, calculationRemarks);
        if (druckoption) {
            druckoption->CheckBox6->setChecked(projectRemarks);
            druckoption->CheckBox7->setChecked(calculationRemarks);
        }
    } else if (mode == 1) {
        for (int n : druck_parts_list_range)
            CheckListBox1->items().Add(druck_range_text(n));
        for (int i = 0; i < CheckListBox1->Count(); ++i) {
            CheckListBox1->setChecked(i, true);
            CheckListBox1->setItemEnabled(i, false);
        }
    }
}

void TDrucken::FormActivate(TObject*)
{
    if (preparedThisShowing_)
        return;
    // Only a showing counts: a direct call on the hidden dialog prepares
    // each time.
    preparedThisShowing_ = isVisible();
    fill_print_range();
    fill_printers();
    Edit1->setText(QStringLiteral("1"));
    GroupBox2->setCaption(lookup_text(558));
    Button3->setCaption(lookup_text(513));
    Button4->setCaption(lookup_text(560));
    Label2->setCaption(lookup_text(514));
    // The fixed-point print range: the cover sheet and the calculation.
    if (!lookup_text(58).isEmpty()) {
        CheckBox1->setCaption(lookup_text(58));
        CheckBox2->setCaption(lookup_text(421));
    }
    if (ZelPlan)
        preset_print_country(ZelPlan->BS_OF->tag());
    if (portal_kind()) {
        // "weiter" comes back once the portal calculation has finished.
        Button4->setVisible(false);
        Timer1->setEnabled(true);
    }
    arrange();
}

void TDrucken::FormClose(TObject*, TCloseAction&)
{
    Timer1->setEnabled(false);
}

void TDrucken::preset_print_country(int uiLanguage)
{
    if (!Fahnen)
        return;
    // The print country starts as the country of the user-interface language,
    // with the flag of the matching button of the country choice. Slovenian
    // takes the Slovenian print country the choice offers.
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

void TDrucken::CheckListBox1ClickCheck(TObject*)
{
    // The remarks items decide the options' remarks switches; the parts
    // list has no remarks.
    if (parts_list_mode() || !druckoption || CheckListBox1->Count() <= calculation_remarks_item)
        return;
    druckoption->CheckBox6->setChecked(CheckListBox1->checked(project_remarks_item));
    druckoption->CheckBox7->setChecked(CheckListBox1->checked(calculation_remarks_item));
}

void TDrucken::Timer1Timer(TObject*)
{
    if (!portal_kind())
        return;
    // "weiter" only while the frame portal's calculation is not running.
    Button4->setVisible(!(Statik1 && Statik1->ProgressBar2->visible()));
    arrange();
}

void TDrucken::fill_printers()
{
    // Asked at every showing: a printer set up since the last printout
    // shows, one taken away is gone.
    ComboBox1->items().Clear();
    const QStringList printers = installed_printers();
    for (const QString& name : printers)
        ComboBox1->items().Add(name);
    ComboBox1->setItemIndex(printers.isEmpty() ? -1 : current_printer_index());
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
    // The window is titled for what the user chose ("Speichern als PDF"
    // says where the run goes), while the portal and utilisation reports
    // ask for no printer and no copies: their controls are the preview's.
    setCaption(lookup_text(captions[int(target)]));
    if (family == Family::Portal || family == Family::Utilisation)
        target = Target::Preview;
    target_ = target;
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
    // The utilisation view needs no range: the dialog shrinks to its
    // printer and button bars; the other reports show the whole dialog.
    if (family == Family::Utilisation) {
        Panel8->setVisible(false);
        setHeight(100);
    } else if (!Panel8->visible()) {
        Panel8->setVisible(true);
        setHeight(271);
    }
    setTag(0);
    arrange();
}

bool TDrucken::confirm()
{
    setTag(0);
    // Nothing to print on: the user learns it at once, in one message,
    // rather than from a choice with nothing in it.
    if (target_ == Target::Print) {
        fill_printers();
        if (ComboBox1->items().Count() == 0) {
            ShowMessage(report_text(ReportText::NoPrinter));
            return false;
        }
    }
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
    // Not opened yet (or nothing chosen): the printer the list would show first.
    return ComboBox1->itemIndex() >= 0 ? ComboBox1->text() : current_printer();
}
