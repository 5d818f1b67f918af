/*
 * Builds the planning window and answers its undo and fixed-point commands. The constructor
 * creates the controls, gives them their start state, attaches the handlers and then calls five
 * set-up methods that finish the form. The fixed-point buttons all lead to start_fixed_point()
 * with a different number, and the undo button shares the handler of the undo menu item. Undo
 * works on two queries of DataModule1 through its undoJournal, then brings the drawing window, the
 * portal state and the calculated results into line with the rows.
 */
#include "Zelpl01.h"
#include "PortalFromRows.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "ADODB.h"
#include "DBTeile.h"
#include "FoundationRoutines.h"
#include "UndoRestore.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "ApplyLanguage.h"
#include "Axialu.h"
#include "F_punkte.h"
#include "L_bogen.h"
#include "U_bogenu.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"

#include <tuple>

FormRef<TZelPlan> ZelPlan;

// The order in here matters: toolbars come before the buttons constructed on them, start values
// before the handlers that would react to them, and the set-up methods at the end, when the member
// pointers assigned here can be used.
TZelPlan::TZelPlan()
{
    setObjectName(QStringLiteral("ZelPlan"));
    setCaption(QStringLiteral("Pontix"));
    setClientWidth(1200);
    setClientHeight(160);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(24);
    ToolBar1->setAlign(alTop);

    ToolBar2 = new TToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setHeight(30);
    ToolBar2->setAlign(alTop);

    // The tool buttons are constructed on ToolBar2 rather than on the form, so the toolbar must
    // already exist.
    ToolButton6 = new TToolButton(ToolBar2);
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));
    ToolButton6->setCaption(QStringLiteral("Teilsicherheitsbeiwerte"));

    ToolButton1 = new TToolButton(ToolBar2);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setCaption(QStringLiteral("γM"));

    ToolButton3 = new TToolButton(ToolBar2);
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton3->setCaption(QStringLiteral("γF"));

    ToolButton7 = new TToolButton(ToolBar2);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));

    ToolButton8 = new TToolButton(ToolBar2);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));
    ToolButton8->setVisible(false);

    // A tbsCheck button keeps its state: one click presses it, the next releases it. The buttons
    // above without this style act only at the moment of the click.
    TB_Profile = new TToolButton(ToolBar2);
    TB_Profile->setObjectName(QStringLiteral("TB_Profile"));
    TB_Profile->setStyle(tbsCheck);

    FWD_UG = new TToolButton(ToolBar2);
    FWD_UG->setObjectName(QStringLiteral("FWD_UG"));
    FWD_UG->setStyle(tbsCheck);

    L_Lager = new TToolButton(ToolBar2);
    L_Lager->setObjectName(QStringLiteral("L_Lager"));
    L_Lager->setStyle(tbsCheck);
    L_Lager->setVisible(false);

    TB_Fehler = new TToolButton(ToolBar2);
    TB_Fehler->setObjectName(QStringLiteral("TB_Fehler"));
    TB_Fehler->setStyle(tbsCheck);
    TB_Fehler->setHint(QStringLiteral("Fehleranzeige in Vorschau und Druck"));
    TB_Fehler->setVisible(false);
    // Pressed although hidden: code that asks for its state finds it on, and the user cannot
    // switch it off while it is invisible.
    TB_Fehler->setDown(true);

    SaveDialog2 = new TSaveDialog(this);
    SaveDialog2->setObjectName(QStringLiteral("SaveDialog2"));
    // The part before the bar is the text the user sees, the part after it is the file mask.
    SaveDialog2->Filter = QStringLiteral("PDF-Datei  |*.pdf");
    SaveDialog2->DefaultExt = QStringLiteral("PDF");
    // The flag is added with |= so that options the dialog already has survive; a plain assignment
    // would drop them. It makes the dialog ask before an existing file is chosen.
    SaveDialog2->Options |= ofOverwritePrompt;

    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The top of 54 is the height of the two toolbars, 24 + 30. If either height changes, this
    // number has to follow.
    PageControl1->setBounds(0, 54, 1200, 80);

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The panels in this row are 110 wide with a gap of 6, so each Left is 116 more than the one
    // before: 8, 124, 240, 356 and so on.
    Panel3->setBounds(8, 8, 110, 22);

    Panel7 = new TPanel(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setBounds(124, 8, 110, 22);

    Panel13 = new TPanel(this);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    Panel13->setBounds(240, 8, 110, 22);

    Panel17 = new TPanel(this);
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel17->setBounds(356, 8, 110, 22);

    Panel18 = new TPanel(this);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Panel18->setBounds(472, 8, 110, 22);

    // Shown once the design pre-selection is done.
    Panel16 = new TPanel(this);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setBounds(588, 8, 110, 22);
    Panel16->setVisible(false);

    Montageschiene = new TPanel(this);
    Montageschiene->setObjectName(QStringLiteral("Montageschiene"));
    Montageschiene->setBounds(472, 32, 110, 22);
    Montageschiene->setVisible(false);

    Panel20 = new TPanel(this);
    Panel20->setObjectName(QStringLiteral("Panel20"));
    Panel20->setBounds(588, 8, 110, 22);
    Panel20->setCaption(QStringLiteral("235"));  // the yield strength in force until a rail sets its own

    Panel22 = new TPanel(this);
    Panel22->setObjectName(QStringLiteral("Panel22"));
    Panel22->setBounds(704, 8, 110, 22);

    Panel28 = new TPanel(this);
    Panel28->setObjectName(QStringLiteral("Panel28"));
    Panel28->setBounds(820, 8, 110, 22);

    Panel31 = new TPanel(this);
    Panel31->setObjectName(QStringLiteral("Panel31"));
    Panel31->setBounds(936, 8, 110, 22);

    feuer = new TPanel(this);
    feuer->setObjectName(QStringLiteral("feuer"));
    feuer->setBounds(1052, 8, 110, 22);
    feuer->setVisible(false);

    // Each tuple holds the address of a member pointer, so the assignment through slot fills
    // feuer1, kontroll, ax1 or ax2 itself and not a copy. The literals decay to const char*, which
    // gives all four tuples the same type, as the braced list requires. Names and captions arrive
    // as run-time pointers, so QLatin1String is used where QStringLiteral would need a literal; it
    // also means that new entries must stay within Latin-1. These panels start hidden and get no
    // bounds here.
    for (auto [slot, name, caption] : {std::tuple{&feuer1, "feuer1", ""}, std::tuple{&kontroll, "kontroll", ""},
                                       std::tuple{&ax1, "ax1", "ax1"}, std::tuple{&ax2, "ax2", "ax2"}}) {
        *slot = new TPanel(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setCaption(QLatin1String(caption));
        (*slot)->setVisible(false);
    }

    Panel19 = new TPanel(this);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    Panel19->setCaption(QString());
    Panel19->setVisible(false);

    Edit3 = new TEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setText(QStringLiteral("3"));
    Edit3->setVisible(false);

    BS_OF = new TImage(this);
    BS_OF->setObjectName(QStringLiteral("BS_OF"));
    BS_OF->setTag(-1);
    // The picture is scaled to the 38 by 22 area set below, whatever its own size.
    BS_OF->setStretch(true);
    BS_OF->setBounds(1150, 2, 38, 22);

    Image4 = new TImage(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setBounds(8, 36, 48, 32);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setBounds(62, 36, 160, 120);

    // This row continues the 116 step, from 228 to 692. ComboBox2x then ends at 692 + 110 = 802,
    // and with the gap of 6 the first speed button starts at 808.
    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(228, 36, 110, 22);
    Edit1->setText(QStringLiteral("0"));

    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setBounds(344, 36, 110, 22);
    Edit2->setVisible(false);

    pfad_dat = new TEdit(this);
    pfad_dat->setObjectName(QStringLiteral("pfad_dat"));
    pfad_dat->setText(QStringLiteral("pfad_dat"));
    pfad_dat->setBounds(460, 36, 110, 22);
    pfad_dat->setVisible(false);

    pontix_daten = new TEdit(this);
    pontix_daten->setObjectName(QStringLiteral("pontix_daten"));
    pontix_daten->setBounds(576, 36, 110, 22);
    pontix_daten->setVisible(false);

    ComboBox2x = new TComboBox(this);
    ComboBox2x->setObjectName(QStringLiteral("ComboBox2x"));
    ComboBox2x->setBounds(692, 36, 110, 22);

    SpeedButton5 = new TSpeedButton(this);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setBounds(808, 36, 32, 28);

    SpeedButton13 = new TSpeedButton(this);
    SpeedButton13->setObjectName(QStringLiteral("SpeedButton13"));
    SpeedButton13->setBounds(846, 36, 32, 28);

    SpeedButton14 = new TSpeedButton(this);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    SpeedButton14->setBounds(884, 36, 32, 28);
    // The button "KH01" opens sample 1 on a plain click, the first one too:
    // the reader sets the Tag back to 1 after every opening.
    SpeedButton14->setTag(1);

    // A group index other than 0 lets a speed button stay down, and AllowAllUp lets a second click
    // release it. With no other button of this constructor in group 25, the result is an
    // independent on/off switch. SpeedButton28, SpeedButton58, SpeedButton64 and ButtonPunkt are
    // set up the same way, each with its own group number; giving two of them the same number
    // would make one release the other.
    SpeedButton25 = new TSpeedButton(this);
    SpeedButton25->setObjectName(QStringLiteral("SpeedButton25"));
    SpeedButton25->setGroupIndex(25);
    SpeedButton25->setAllowAllUp(true);
    SpeedButton25->setBounds(922, 36, 32, 28);

    SpeedButton26 = new TSpeedButton(this);
    SpeedButton26->setObjectName(QStringLiteral("SpeedButton26"));
    SpeedButton26->setBounds(960, 36, 32, 28);

    SpeedButton28 = new TSpeedButton(this);
    SpeedButton28->setObjectName(QStringLiteral("SpeedButton28"));
    SpeedButton28->setGroupIndex(28);
    SpeedButton28->setAllowAllUp(true);
    SpeedButton28->setBounds(998, 36, 32, 28);

    SpeedButton31 = new TSpeedButton(this);
    SpeedButton31->setObjectName(QStringLiteral("SpeedButton31"));
    SpeedButton31->setBounds(1036, 36, 32, 28);

    SpeedButton58 = new TSpeedButton(this);
    SpeedButton58->setObjectName(QStringLiteral("SpeedButton58"));
    SpeedButton58->setGroupIndex(58);
    SpeedButton58->setAllowAllUp(true);
    SpeedButton58->setBounds(1074, 36, 32, 28);

    SpeedButton64 = new TSpeedButton(this);
    SpeedButton64->setObjectName(QStringLiteral("SpeedButton64"));
    SpeedButton64->setGroupIndex(64);
    SpeedButton64->setAllowAllUp(true);
    SpeedButton64->setBounds(1112, 36, 32, 28);

    SpeedButton66 = new TSpeedButton(this);
    SpeedButton66->setObjectName(QStringLiteral("SpeedButton66"));
    SpeedButton66->setBounds(1150, 36, 32, 28);

    ButtonPunkt = new TSpeedButton(this);
    ButtonPunkt->setObjectName(QStringLiteral("ButtonPunkt"));
    ButtonPunkt->setGroupIndex(65);
    ButtonPunkt->setAllowAllUp(true);
    // Second row of buttons: PaintBox1 ends at 36 + 120 = 156, and the gap of 6 gives 162. Across,
    // the step is 32 + 6 = 38, so the buttons stand at 8, 46, 84 and so on.
    ButtonPunkt->setBounds(8, 162, 32, 28);

    // SB_4S and SB_4C share group 4 and do not set AllowAllUp, so they act as a pair of
    // alternatives: pressing one releases the other, and a click on the pressed one leaves it
    // down. That is why one of them has to be pressed from the start.
    SB_4S = new TSpeedButton(this);
    SB_4S->setObjectName(QStringLiteral("SB_4S"));
    SB_4S->setGroupIndex(4);
    SB_4S->setDown(true);
    SB_4S->setBounds(46, 162, 32, 28);

    SB_4C = new TSpeedButton(this);
    SB_4C->setObjectName(QStringLiteral("SB_4C"));
    SB_4C->setGroupIndex(4);
    SB_4C->setBounds(84, 162, 32, 28);

    // SpeedButton33, SpeedButton1, SpeedButton3 and SpeedButton8 form group 1 with AllowAllUp, so
    // at most one is down and none need be. AllowAllUp should be the same on all members of a
    // group.
    SpeedButton33 = new TSpeedButton(this);
    SpeedButton33->setObjectName(QStringLiteral("SpeedButton33"));
    SpeedButton33->setGroupIndex(1);
    SpeedButton33->setAllowAllUp(true);
    SpeedButton33->setBounds(122, 162, 32, 28);

    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGroupIndex(1);
    SpeedButton1->setAllowAllUp(true);
    SpeedButton1->setBounds(160, 162, 32, 28);

    SpeedButton3 = new TSpeedButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setGroupIndex(1);
    SpeedButton3->setAllowAllUp(true);
    SpeedButton3->setBounds(198, 162, 32, 28);

    SpeedButton8 = new TSpeedButton(this);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton8->setGroupIndex(1);
    SpeedButton8->setAllowAllUp(true);
    SpeedButton8->setBounds(236, 162, 32, 28);

    SpeedButton56 = new TSpeedButton(this);
    SpeedButton56->setObjectName(QStringLiteral("SpeedButton56"));
    SpeedButton56->setBounds(274, 162, 32, 28);

    SpeedButton57 = new TSpeedButton(this);
    SpeedButton57->setObjectName(QStringLiteral("SpeedButton57"));
    SpeedButton57->setBounds(312, 162, 32, 28);

    SpeedButton62 = new TSpeedButton(this);
    SpeedButton62->setObjectName(QStringLiteral("SpeedButton62"));
    SpeedButton62->setBounds(350, 162, 32, 28);

    // The ampersand marks the access key. "Speichern &unter" uses the u because "&Speichern"
    // already has the S.
    Neu2 = new TMenuItem(this);
    Neu2->setObjectName(QStringLiteral("Neu2"));
    Neu2->setCaption(QStringLiteral("&Neu"));

    ffnen2 = new TMenuItem(this);
    ffnen2->setObjectName(QStringLiteral("ffnen2"));
    ffnen2->setCaption(QStringLiteral("&Öffnen"));

    Speichern2 = new TMenuItem(this);
    Speichern2->setObjectName(QStringLiteral("Speichern2"));
    Speichern2->setCaption(QStringLiteral("&Speichern"));

    Speichernunter2 = new TMenuItem(this);
    Speichernunter2->setObjectName(QStringLiteral("Speichernunter2"));
    Speichernunter2->setCaption(QStringLiteral("Speichern &unter"));

    N5 = new TMenuItem(this);
    N5->setObjectName(QStringLiteral("N5"));
    N5->setCaption(QStringLiteral("&Rückgängig"));

    KonstruktionZSP1 = new TMenuItem(this);
    KonstruktionZSP1->setObjectName(QStringLiteral("KonstruktionZSP1"));

    KonstruktionZSP2 = new TMenuItem(this);
    KonstruktionZSP2->setObjectName(QStringLiteral("KonstruktionZSP2"));

    p11 = new TMenuItem(this);
    p11->setObjectName(QStringLiteral("p11"));

    p21 = new TMenuItem(this);
    p21->setObjectName(QStringLiteral("p21"));

    p31 = new TMenuItem(this);
    p31->setObjectName(QStringLiteral("p31"));

    Vorschau1 = new TMenuItem(this);
    Vorschau1->setObjectName(QStringLiteral("Vorschau1"));

    Vorschauneu1 = new TMenuItem(this);
    Vorschauneu1->setObjectName(QStringLiteral("Vorschauneu1"));
    Vorschauneu2 = new TMenuItem(this);
    Vorschauneu2->setObjectName(QStringLiteral("Vorschauneu2"));
    Vorschauneu3 = new TMenuItem(this);
    Vorschauneu3->setObjectName(QStringLiteral("Vorschauneu3"));
    Vorschauneu4 = new TMenuItem(this);
    Vorschauneu4->setObjectName(QStringLiteral("Vorschauneu4"));
    Vorschauneu5 = new TMenuItem(this);
    Vorschauneu5->setObjectName(QStringLiteral("Vorschauneu5"));
    Memo2 = new TMemo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setVisible(false);

    SpeichernalsPDFneu1 = new TMenuItem(this);
    SpeichernalsPDFneu1->setObjectName(QStringLiteral("SpeichernalsPDFneu1"));

    Druckenneu1 = new TMenuItem(this);
    Druckenneu1->setObjectName(QStringLiteral("Druckenneu1"));

    Ausl_Trastel = new TMenuItem(this);
    Ausl_Trastel->setObjectName(QStringLiteral("Ausl_Trastel"));

    Hilfe6 = new TMenuItem(this);
    Hilfe6->setObjectName(QStringLiteral("Hilfe6"));

    Info2 = new TMenuItem(this);
    Info2->setObjectName(QStringLiteral("Info2"));

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // The Tag of this timer has a second use: N5Click() does nothing while it is below 1. Whoever
    // changes the Tag also switches undo on or off.
    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10);

    Timer3 = new TTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(10);

    // Edit1 received its text "0" before this line, so the start value does not run Edit1Change().
    // Attaching the handler earlier would call it while later controls are still missing.
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    // Bound to OnChange in spite of the handler's name, so it answers a changed selection and not
    // a mere click on the box.
    ComboBox2x->OnChange = [this](TObject* s) { ComboBox2xClick(s); };
    SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
    SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
    SpeedButton26->OnClick = [this](TObject* s) { SpeedButton26Click(s); };
    SpeedButton28->OnClick = [this](TObject* s) { SpeedButton28Click(s); };
    SpeedButton31->OnClick = [this](TObject* s) { SpeedButton31Click(s); };
    SB_4S->OnClick = [this](TObject* s) { SB_4SClick(s); };
    // Both buttons of group 4 run the same handler, so SB_4SClick() has to find out for itself
    // which one applies, from the sender or from the button states.
    SB_4C->OnClick = [this](TObject* s) { SB_4SClick(s); };
    SpeedButton33->OnClick = [this](TObject* s) { SpeedButton33Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
    SpeedButton56->OnClick = [this](TObject* s) { SpeedButton56Click(s); };
    SpeedButton57->OnClick = [this](TObject* s) { SpeedButton57Click(s); };
    SpeedButton62->OnClick = [this](TObject* s) { SpeedButton62Click(s); };
    Neu2->OnClick = [this](TObject* s) { Neu2Click(s); };
    ffnen2->OnClick = [this](TObject* s) { ffnen2Click(s); };
    Speichern2->OnClick = [this](TObject* s) { Speichern2Click(s); };
    Speichernunter2->OnClick = [this](TObject* s) { Speichernunter2Click(s); };
    N5->OnClick = [this](TObject* s) { N5Click(s); };
    KonstruktionZSP1->OnClick = [this](TObject* s) { KonstruktionZSP1Click(s); };
    KonstruktionZSP2->OnClick = [this](TObject* s) { KonstruktionZSP2Click(s); };
    p11->OnClick = [this](TObject* s) { p11Click(s); };
    p21->OnClick = [this](TObject* s) { p21Click(s); };
    p31->OnClick = [this](TObject* s) { p31Click(s); };
    Vorschau1->OnClick = [this](TObject* s) { Vorschau1Click(s); };
    Vorschauneu1->OnClick = [this](TObject* s) { Vorschauneu1Click(s); };
    SpeichernalsPDFneu1->OnClick = [this](TObject* s) { SpeichernalsPDFneu1Click(s); };
    Druckenneu1->OnClick = [this](TObject* s) { Druckenneu1Click(s); };
    Ausl_Trastel->OnClick = [this](TObject* s) { Ausl_TrastelClick(s); };
    Hilfe6->OnClick = [this](TObject* s) { Hilfe6Click(s); };
    Info2->OnClick = [this](TObject* s) { Info2Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    Timer3->OnTimer = [this](TObject* s) { Timer3Timer(s); };

    // These calls come after all controls and handlers above. Moved further up, a method that
    // touches a control could meet a pointer not yet assigned, and a handler it sets could be
    // overwritten by the list above.
    build_frame();
    create_file_controls();
    create_recalculation_controls();
    bind_fixed_point_commands();
    bind_module_report_commands();
}


// Passes straight on to the menu command, so button and menu item cannot drift apart; N5Click()
// also enables and disables the two together.
void TZelPlan::SpeedButton13Click(TObject* Sender)
{
    N5Click(Sender);
}


// The argument follows the position of the four buttons from left to right, not the numbers in
// their names: SpeedButton33 passes 0, SpeedButton1 passes 1, SpeedButton3 passes 2 and
// SpeedButton8 passes 3.
void TZelPlan::SpeedButton33Click(TObject*)
{
    start_fixed_point(0);
}

void TZelPlan::SpeedButton1Click(TObject*)
{
    start_fixed_point(1);
}

// Passes 2 as the third button of the group; the 3 belongs to SpeedButton8.
void TZelPlan::SpeedButton3Click(TObject*)
{
    start_fixed_point(2);
}

void TZelPlan::SpeedButton8Click(TObject*)
{
    start_fixed_point(3);
}

// The work runs in a fixed order: release what could react to changed rows, let the journal undo,
// refresh buttons, sorting and drawing, and speak to the user last. While the Tag of Timer2 is
// below 1, or without DataModule1, it returns silently and changes nothing.
void TZelPlan::N5Click(TObject*)
{
    // Undo takes back the user's last step on the construction, whatever it
    // was: a placement, a change or a deletion (one deleted element per
    // command). Where it cannot, it says so.
    if (Timer2->tag() < 1 || !DataModule1)
        return;
    // This query is used as it stands, neither opened nor closed here, so it must already be open.
    // Only the second one, ohne1, is opened for the length of this call.
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    TADOQuery* ohne1 = DataModule1->ADOQuery_BE_ohne1;
    ohne1->Open();
    // The restored row must not start a recalculation.
    SpeedButton28->setDown(false);
    // Both switches must be up before undo() touches the rows; releasing them afterwards would
    // come too late. In the VCL a pressed group button ignores being set up unless AllowAllUp is
    // on, which the constructor sets for both. Nothing here presses them again, so they stay
    // released after the undo.
    SpeedButton25->setDown(false);
    // A dialog left open could go on showing, or write back, values of an element that the undo
    // changes or removes.
    close_element_dialogs();
    if (DBTeile)
        DBTeile->Close();
    // The outcome is kept because several later steps depend on it: portal state, status text and
    // clearing of results follow only a successful undo, and the other two outcomes each bring a
    // message.
    const element_undo::UndoOutcome outcome = DataModule1->undoJournal.undo(*ohne, *ohne1);
    // Asked after the undo, so it describes what is left in the journal. Asked before, it would
    // leave both controls enabled after the last step had been taken back.
    const bool more = DataModule1->undoJournal.can_undo(*ohne);
    N5->setEnabled(more);
    SpeedButton13->setEnabled(more);
    // X1 decides first, then Y1, then Bauteil and Richtung: an element at X1 = 0, Y1 = 5 comes
    // before one at X1 = 2, Y1 = 1. The sort is set before portal_state_from_rows() runs.
    ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // A portal's levels, series and labels are those of the rows undone to.
    if (outcome == element_undo::UndoOutcome::Undone)
        portal_state_from_rows();
    if (Graph01) {
        // The status text belongs to a successful undo only, while the repaint below is requested
        // for every outcome.
        if (outcome == element_undo::UndoOutcome::Undone)
            Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
        Graph01->PaintBox1->Invalidate();
    }
    // Closed before the message boxes, which wait for the user; otherwise the query would stay
    // open as long as a box is on screen.
    ohne1->Close();
    // Undo recalculates nothing: figures of the construction before it are
    // not shown as this one's.
    if (outcome == element_undo::UndoOutcome::Undone)
        if (auto* statics = Statik1.existing())
            statics->clear_stale_results();
    // A successful undo opens no box. With nothing to undo the box is a plain notice, and for
    // ElementGone it carries the warning icon. By this point the buttons, the sorting and the
    // query are already settled, so the waiting box holds up none of them.
    if (outcome == element_undo::UndoOutcome::Nothing)
        Application->MessageBox(lookup_text(1641), lookup_text(335), MB_OK);
    else if (outcome == element_undo::UndoOutcome::ElementGone)
        Application->MessageBox(lookup_text(1642), lookup_text(335), MB_OK | MB_ICONWARNING);
}









