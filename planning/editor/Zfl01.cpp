/*
 * Builds the editor window in code and handles its simpler events. The constructor creates and
 * aligns the controls and attaches the handlers afterwards. Scrolling only invalidates the paint
 * boxes, which then redraw themselves. Computed element values are written to the current record
 * of a shared query, one edit per batch. The update notice is a sequence driven by Timer5, whose
 * tag counts the ticks: fetch the version file, load it into a shared memo, compare versions, show
 * the notice or tidy up.
 */
#include "Zfl01.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Download.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "FrameTools.h"
#include "Image_BT.h"
#include "InfoBox.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "UpdateNotice.h"
#include "speicher.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "ADODB.h"
#include "Zwischenspeicheru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

FormRef<TGraph01> Graph01;

double env_left_wall_x = -1;
double env_right_wall_x = -1;
double env_ceiling_y = -1;
double env_floor_y = -1;
double ruler_marker_x = 0;

namespace {
// The Qt parent owns the control, so nothing here deletes one. The object name is also the key by
// which control_text, control_int and the other by-name helpers find a control: renaming one here
// still compiles, but such a read then quietly returns its fallback.
template <class T>
T* make(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(name));
    c->setBounds(l, t, w, h);
    return c;
}

TPanel* panel(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* p = make<TPanel>(parent, name, l, t, w, h);
    p->setCaption(caption);
    return p;
}

// Hidden panels and edits serve as named variables: code keeps values in their caption, text or
// tag. The 40 by 20 bounds are mere filler, since the control is not shown.
TPanel* hidden_panel(QWidget* parent, const char* name, const QString& caption)
{
    auto* p = panel(parent, name, caption, 0, 0, 40, 20);
    p->setVisible(false);
    return p;
}

TEdit* edit(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* e = make<TEdit>(parent, name, l, t, w, h);
    e->setText(text);
    return e;
}

// For values read as text. One that is read as a number needs a number as its start text, because
// StrToFloat and StrToInt raise EConvertError on anything else.
TEdit* hidden_edit(QWidget* parent, const char* name, const QString& text)
{
    auto* e = edit(parent, name, text, 0, 0, 40, 20);
    e->setVisible(false);
    return e;
}

// Owner and menu are separate: the owner keeps the item alive and findable by name, while Add is
// what makes the menu list it. A caption of a single hyphen makes a separator line.
TMenuItem* item(TMenu* menu, QObject* owner, const char* name, const QString& caption, bool visible = true)
{
    auto* i = new TMenuItem(owner);
    i->setObjectName(QLatin1String(name));
    i->setCaption(caption);
    menu->Items()->Add(i);
    i->setVisible(visible);
    return i;
}

// A menu command that no menu shows.
TMenuItem* command(QObject* owner, const char* name, const QString& caption)
{
    auto* i = new TMenuItem(owner);
    i->setObjectName(QLatin1String(name));
    i->setCaption(caption);
    return i;
}

// The interval is set before the timer is enabled, so one created running begins with its own
// interval instead of the default.
TTimer* timer(QObject* owner, const char* name, int interval, bool enabled)
{
    auto* t = new TTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    t->setEnabled(enabled);
    return t;
}
}  // namespace

// A parent must exist before the controls placed on it, so moving a make call above the line that
// creates its panel would pass an unset pointer. The bounds given here are start values; an
// aligned control is resized by its alignment.
TGraph01::TGraph01()
{
    setObjectName(QStringLiteral("Graph01"));
    setCaption(QStringLiteral("Projekt -unbenannt-"));
    setBorderStyle(bsNone);
    setBorderIcons(0);
    Font().setName(QStringLiteral("Arial"));
    // A negative height is the character height in pixels. At 96 dpi it matches 8 points: 8 * 96 /
    // 72 = 10.67, rounded to 11. FormActivate later sets the size in points.
    Font().setHeight(-11);
    setClientWidth(1309);
    setClientHeight(750);
    // Keys reach the window itself and the two read-outs, each once.
    setKeyPreview(false);

    Panel10 = panel(this, "Panel10", QString(), 0, 0, 1309, 22);
    Panel10->setAlign(alTop);
    Panel34 = panel(Panel10, "Panel34", QStringLiteral("Projekt -unbenannt-"), 2, 1, 500, 20);
    // The header shows the file's path and the project's typed name.
    Panel34->setShowAccelChar(false);
    textPos_x = hidden_edit(Panel10, "textPos_x", QStringLiteral("0"));
    textPos_y = edit(Panel10, "textPos_y", QStringLiteral("0"), 510, 1, 50, 20);
    textPos_y->setVisible(false);
    Edit8 = hidden_edit(Panel10, "Edit8", QString());
    Edit11 = hidden_edit(Panel10, "Edit11", QString());

    Panel6 = panel(this, "Panel6", QString(), 0, 22, 1309, 24);
    Panel6->setAlign(alTop);
    Panel8 = panel(Panel6, "Panel8", QStringLiteral("   y[m]"), 0, 2, 50, 20);
    Panel1 = panel(Panel6, "Panel1", QStringLiteral(" x-Koordinate"), 54, 2, 90, 20);
    Edit1 = edit(Panel6, "Edit1", QString(), 146, 2, 60, 20);
    Edit1->setHint(QStringLiteral("Koordinatenlänge"));
    Edit1->setReadOnly(true);
    Panel6a = panel(Panel6, "Panel6a", QStringLiteral(" y-Koordinate"), 230, 2, 90, 20);
    Edit7 = edit(Panel6, "Edit7", QString(), 322, 2, 60, 20);
    Edit7->setReadOnly(true);
    // Writes to Edit1 and Edit7, so both must have been created by now.
    reset_pointer_readouts();
    Panel9 = panel(Panel6, "Panel9", QString(), 410, 2, 600, 20);
    SpeedButtonbrand = make<TSpeedButton>(Panel9, "SpeedButtonbrand", 0, 0, 70, 20);
    SpeedButtonbrand->setCaption(QStringLiteral("30"));
    SpeedButtonbrand->setHint(QStringLiteral("Feuerwiderstandsdauer einstellen"));
    SpeedButtonbrand->setVisible(false);
    Panel15 = panel(Panel9, "Panel15", QStringLiteral("Bauteil"), 74, 0, 260, 20);
    Panel12 = panel(Panel9, "Panel12", QString(), 338, 0, 120, 20);
    Image2 = make<TImage>(Panel12, "Image2", 2, 2, 16, 16);
    Image2->setHint(QStringLiteral("Punkttragfähigkeit"));
    // The picture name is passed separately because the image's own object name, Image2, is not
    // the name of the picture.
    put_store_picture(Image2, QStringLiteral("IM_Punktlast"));
    Panel19 = panel(Panel12, "Panel19", QStringLiteral("kN"), 20, 0, 98, 20);
    Panel19->setHint(QStringLiteral("Punkttragfähigkeit"));
    Panel19->setShowHint(true);
    Panel14 = panel(Panel9, "Panel14", QStringLiteral("fy zul ="), 462, 0, 130, 20);

    Panel20 = panel(this, "Panel20", QString(), 0, 0, 1309, 18);
    Panel20->setAlign(alBottom);
    StatusBar1 = make<TStatusBar>(this, "StatusBar1", 0, 0, 1309, 20);
    // The five widths create panels 0 to 4. Panel 3, 350 wide, shows the sum of forces, and panel
    // 4 later takes the update notice, so the order and number of widths must fit those indexes.
    for (int w : {70, 50, 250, 350, 50})
        StatusBar1->AddPanel(w);
    StatusBar1->Panels(3)->setText(QStringLiteral("Summe aller Kräfte:"));
    StatusBar1->setAlign(alBottom);

    // The result diagram fills what the canvas and the ruler leave.
    Panel2a = panel(this, "Panel2a", QString(), 0, 290, 1309, 280);
    Panel2a->setAlign(alBottom);
    PaintBox4 = make<TPaintBox>(Panel2a, "PaintBox4", 0, 0, 1309, 280);
    PaintBox4->setHint(QStringLiteral("Darstellung Momente und Durchbiegung"));
    PaintBox4->setAlign(alClient);
    PaintBox4->setVisible(false);

    // The ruler sits directly below the canvas: dragging it sizes the canvas.
    Panel3 = panel(this, "Panel3", QString(), 0, 248, 1309, 42);
    PaintBox2 = make<TPaintBox>(Panel3, "PaintBox2", 0, 0, 1309, 25);
    PaintBox2->setAlign(alTop);
    PaintBox2->setCursor(Qt::SplitVCursor);
    Image1 = make<TImage>(Panel3, "Image1", 14, 0, 12, 12);
    put_store_picture(Image1, QStringLiteral("IM_Lineal"));
    Image4 = make<TImage>(Panel3, "Image4", 0, 0, 8, 8);
    Image4->setVisible(false);
    ScrollBar2 = make<TScrollBar>(Panel3, "ScrollBar2", 0, 25, 1309, 17);
    ScrollBar2->setMin(-500);
    ScrollBar2->setMax(100);
    ScrollBar2->setSmallChange(10);
    ScrollBar2->setLargeChange(10);
    ScrollBar2->setPosition(0);
    ScrollBar2->setAlign(alBottom);

    Panel4a = panel(this, "Panel4a", QString(), 0, 46, 1309, 202);
    Panel4a->setAlign(alTop);
    // Aligned after the canvas area, so that it stacks below it.
    Panel3->setTop(Panel4a->top() + Panel4a->height());
    Panel3->setAlign(alTop);
    Panel5 = panel(Panel4a, "Panel5", QString(), 0, 0, 310, 202);
    Panel5->setAlign(alRight);
    PaintBox5 = make<TPaintBox>(Panel5, "PaintBox5", 0, 0, 290, 202);
    PaintBox5->setAlign(alClient);
    Panel7 = panel(Panel5, "Panel7", QString(), 0, 0, 310, 5);
    Panel7->setAlign(alTop);
    ScrollBar1 = make<TScrollBar>(Panel5, "ScrollBar1", 0, 0, 17, 202);
    ScrollBar1->setKind(sbVertical);
    ScrollBar1->setMin(-600);
    ScrollBar1->setMax(900);
    // The position comes after the limits. A VCL scroll bar starts with the range 0 to 100, and in
    // that range 320 would be cut to 100.
    ScrollBar1->setPosition(320);
    ScrollBar1->setSmallChange(20);
    ScrollBar1->setLargeChange(20);
    ScrollBar1->setAlign(alRight);
    // The canvas takes the client area that the right-aligned Panel5 leaves: 1309 - 310 = 999
    // pixels at the start size.
    PaintBox1 = make<TPaintBox>(Panel4a, "PaintBox1", 0, 0, 999, 202);
    PaintBox1->setHint(QStringLiteral("Zeichenfläche - Ablegen der Bauteile"));
    PaintBox1->setColor(clWhite);
    PaintBox1->setTag(-1);
    PaintBox1->setCursorId(crCross);
    PaintBox1->setAlign(alClient);
    PaintBox3 = make<TPaintBox>(Panel4a, "PaintBox3", 0, 0, 120, 120);
    PaintBox3->setTag(0);
    PaintBox3->setVisible(false);
    Image3 = make<TImage>(Panel4a, "Image3", 0, 0, 100, 100);
    Image3->setVisible(false);
    LabelTP = make<TLabel>(Panel4a, "LabelTP", 0, 0, 80, 16);
    LabelTP->setCaption(QStringLiteral("Textposition"));
    LabelTP->setVisible(false);

    LKName = hidden_panel(this, "LKName", QString());
    Edit4 = hidden_edit(this, "Edit4", QStringLiteral("300"));
    Edit5 = hidden_edit(this, "Edit5", QStringLiteral("80"));
    Edit6 = hidden_edit(this, "Edit6", QStringLiteral("0"));
    // The horizontal reach that widen raises. It reads this text with StrToFloat and replaces it
    // when the new reach is larger, so the field must hold a number from the start; with 0, the
    // first positive reach is taken.
    Edit8a = hidden_edit(this, "Edit8a", QStringLiteral("0"));
    B6a = hidden_panel(this, "B6a", QStringLiteral("1"));
    B6b = hidden_panel(this, "B6b", QStringLiteral("0"));
    summek = hidden_edit(this, "summek", QString());
    // Its tag is a flag: WeiteresBauteileinfgen1Click sets it to 1 while it runs the canvas's
    // mouse-down handler.
    DATEN = hidden_panel(this, "DATEN", QString());
    R1 = make<TButton>(this, "R1", 0, 0, 20, 20);
    R1->setVisible(false);
    Nolvat = hidden_panel(this, "Nolvat", QString());
    // A hidden parent hides its children, so the buttons placed on it need no setVisible of their
    // own. Their click handlers are attached below all the same.
    Panel16 = hidden_panel(this, "Panel16", QString());
    Sp2 = make<TBitBtn>(Panel16, "Sp2", 0, 0, 80, 24);
    Sp2->setCaption(QStringLiteral("&Sp unter"));
    BitBtn5 = make<TBitBtn>(Panel16, "BitBtn5", 0, 0, 80, 24);
    BitBtn5->setCaption(QStringLiteral("Ö&ffnen"));
    Button2 = make<TButton>(Panel16, "Button2", 0, 0, 75, 25);
    Button2->setCaption(QStringLiteral("Button2"));
    C1 = make<TBitBtn>(Panel16, "C1", 0, 0, 40, 24);
    C1->setCaption(QStringLiteral("C1"));
    BitBtn2 = make<TBitBtn>(Panel16, "BitBtn2", 0, 0, 40, 24);
    BitBtn2->setCaption(QStringLiteral("C2n1"));
    BitBtn12 = make<TBitBtn>(Panel16, "BitBtn12", 0, 0, 40, 24);
    BitBtn12->setCaption(QStringLiteral("C3"));
    C5 = make<TBitBtn>(Panel16, "C5", 0, 0, 40, 24);
    C5->setCaption(QStringLiteral("C5"));
    C6 = make<TBitBtn>(Panel16, "C6", 0, 0, 40, 24);
    C6->setCaption(QStringLiteral("C6"));
    C7 = make<TBitBtn>(Panel16, "C7", 0, 0, 40, 24);
    C7->setCaption(QStringLiteral("C7"));
    Steuerung = hidden_panel(this, "Steuerung", QStringLiteral("Steuerung"));
    Steuerung2 = hidden_panel(this, "Steuerung2", QStringLiteral("Steuerung2"));
    // Differs from Nolvat only in the case of the first letter. C++ names and Qt object names are
    // both case-sensitive, so these are two separate controls and must not be merged or swapped.
    nolvat = hidden_panel(this, "nolvat", QStringLiteral("nolvat"));
    Edit2 = hidden_edit(this, "Edit2", QStringLiteral("0"));
    Edit3 = hidden_edit(this, "Edit3", QStringLiteral("0"));
    Panel2 = hidden_panel(this, "Panel2", QString());
    Button1 = make<TButton>(this, "Button1", 0, 0, 75, 25);
    Button1->setCaption(QStringLiteral("zwspeicher"));
    Button1->setVisible(false);
    SpeedButton1a = make<TSpeedButton>(this, "SpeedButton1a", 0, 0, 23, 22);
    SpeedButton1a->setVisible(false);
    // A group index above 0 together with AllowAllUp lets a single button latch on one click and
    // release on the next. That is the change SpeedButton1aClick reverses.
    SpeedButton1a->setGroupIndex(1);
    SpeedButton1a->setAllowAllUp(true);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Abbruch1 = item(PopupMenu1, this, "Abbruch1", QStringLiteral("&Abbruch"));
    // The two hidden commands are run from code only. They stay out of the
    // menu: an item hidden in a menu could not be clicked from code either.
    WeiteresBauteileinfgen1 = command(this, "WeiteresBauteileinfgen1", QStringLiteral("&Weiteres Bauteil einfügen"));
    N7 = item(PopupMenu1, this, "N7", QStringLiteral("-"));
    BTndern1 = command(this, "BTndern1", QStringLiteral("Markiertes Element ändern"));
    N6 = item(PopupMenu1, this, "N6", QStringLiteral("-"), false);
    Datenbankaufrufen1 = item(PopupMenu1, this, "Datenbankaufrufen1", QStringLiteral("Datenbank &aufrufen"));
    SttzweitefrRohrendern1 =
        item(PopupMenu1, this, "SttzweitefrRohrendern1", QStringLiteral("&Stützweite für Rohre "));
    N1 = item(PopupMenu1, this, "N1", QStringLiteral("-"));
    AutoKorrektur1 = item(PopupMenu1, this, "AutoKorrektur1", QStringLiteral("Auto - Korrektur "));
    // Added below AutoKorrektur1 and not to the popup itself, so it appears as a submenu entry.
    // The click handler belongs to this entry; its parent only opens the submenu.
    Belastungen1 = new TMenuItem(this);
    Belastungen1->setObjectName(QStringLiteral("Belastungen1"));
    Belastungen1->setCaption(QStringLiteral("Belastungen"));
    AutoKorrektur1->Add(Belastungen1);
    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MS_aendern = item(PopupMenu2, this, "MS_aendern", QStringLiteral("Markiertes Element än&dern"));
    // This item and Speichernunter1 are owned by the window but added to no menu here; their click
    // handlers are attached below.
    Speichern1 = new TMenuItem(this);
    Speichern1->setObjectName(QStringLiteral("Speichern1"));
    Speichern1->setCaption(QStringLiteral("&Speichern"));
    Speichernunter1 = new TMenuItem(this);
    Speichernunter1->setObjectName(QStringLiteral("Speichernunter1"));
    Speichernunter1->setCaption(QStringLiteral("Speichern &unter"));
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));

    // Timer1 and Timer3 are enabled before their handlers are attached. Ticks are delivered by the
    // event loop, so none can arrive while the constructor is still running. Timer4 stays off
    // until show_update_notice needs it for a blinking notice.
    Timer1 = timer(this, "Timer1", 5000, true);
    Timer2 = timer(this, "Timer2", 5, false);
    Timer3 = timer(this, "Timer3", 1000, true);
    Timer4 = timer(this, "Timer4", 1000, false);
    Timer5 = timer(this, "Timer5", 1000, false);

    // Geometry beside the workbench, below the main window's tool bar.
    const int top = ZelPlan ? ZelPlan->tag() : 0;
    // On a work area 208 pixels wide or less, or without a Screen, the window keeps the client
    // size of 1309 by 750 set above.
    if (Screen && Screen->workAreaWidth() > 208) {
        const EditorBounds b = editor_bounds(Screen->workAreaWidth(), Screen->workAreaHeight(), top);
        // The height has a lower limit of 200: a computed height of 150 becomes 200, while 600
        // stays as it is.
        setBounds(b.left, b.top, b.width, std::max(200, b.height));
    }

    // Handlers are attached after texts, positions and bounds are set; otherwise setBounds or
    // setPosition could call FormResize or a scroll handler on a half-built window. The lambdas
    // hold a bare this pointer, which is valid because the window owns the controls that carry
    // them.
    Sp2->OnClick = [this](TObject* s) { Sp2Click(s); };
    BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
    C1->OnClick = [this](TObject* s) { C1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    BitBtn12->OnClick = [this](TObject* s) { BitBtn12Click(s); };
    C5->OnClick = [this](TObject* s) { C5Click(s); };
    C6->OnClick = [this](TObject* s) { C6Click(s); };
    C7->OnClick = [this](TObject* s) { C7Click(s); };
    PaintBox4->OnPaint = [this](TObject* s) { PaintBox4Paint(s); };
    PaintBox5->OnPaint = [this](TObject* s) { PaintBox5Paint(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    PaintBox1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PaintBox1MouseDown(s, b, sh, x, y);
    };
    PaintBox1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PaintBox1MouseUp(s, b, sh, x, y);
    };
    PaintBox1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { PaintBox1MouseMove(s, sh, x, y); };
    PaintBox1->OnDblClick = [this](TObject* s) { PaintBox1DblClick(s); };
    PaintBox2->OnPaint = [this](TObject* s) { PaintBox2Paint(s); };
    PaintBox3->OnPaint = [this](TObject* s) { PaintBox3Paint(s); };
    ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
    ScrollBar2->OnChange = [this](TObject* s) { ScrollBar2Change(s); };
    BTndern1->OnClick = [this](TObject* s) { BTndern1Click(s); };
    MS_aendern->OnClick = [this](TObject* s) { MS_aendernClick(s); };
    Abbruch1->OnClick = [this](TObject* s) { Abbruch1Click(s); };
    WeiteresBauteileinfgen1->OnClick = [this](TObject* s) { WeiteresBauteileinfgen1Click(s); };
    SttzweitefrRohrendern1->OnClick = [this](TObject* s) { SttzweitefrRohrendern1Click(s); };
    Datenbankaufrufen1->OnClick = [this](TObject* s) { Datenbankaufrufen1Click(s); };
    Belastungen1->OnClick = [this](TObject* s) { Belastungen1Click(s); };
    Speichern1->OnClick = [this](TObject* s) { Speichern1Click(s); };
    Speichernunter1->OnClick = [this](TObject* s) { Speichernunter1Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    Timer3->OnTimer = [this](TObject* s) { Timer3Timer(s); };
    Timer4->OnTimer = [this](TObject* s) { Timer4Timer(s); };
    Timer5->OnTimer = [this](TObject* s) { Timer5Timer(s); };
    OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    // With key preview off, a key typed in a read-out does not pass through the window first, so
    // these two edits need the handler themselves for F1 and F2 to work there.
    for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit7})
        c->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // The canvas's context menu opens on the right button.
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point relative to the canvas, but Popup wants screen coordinates. With
    // the canvas at (100, 200) on the screen, a click at (10, 10) opens the menu at (110, 210).
    QObject::connect(PaintBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QPoint global = PaintBox1->mapToGlobal(at);
        PopupMenu1->Popup(global.x(), global.y());
    });
    OnResize = [this](TObject* s) { FormResize(s); };
    PaintBox2->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { PaintBox2MouseMove(s, sh, x, y); };
    // Kept apart from OnChange: this event stands for scrolling by the user, whereas OnChange also
    // follows a position set by code. Only ScrollBar1 needs the distinction.
    ScrollBar1->OnScroll = [this](TObject* s, TScrollCode c, int& pos) { ScrollBar1Scroll(s, int(c), pos); };
    SpeedButtonbrand->OnClick = [this](TObject* s) { SpeedButton4xClick(s); };
    SpeedButton1a->OnClick = [this](TObject* s) { SpeedButton1aClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    // Leaving the canvas for the strips around it ends the hover picture.
    for (TControl* c : std::initializer_list<TControl*>{Panel6, Panel8, Panel1, Edit1, Panel6a, Edit7, Panel9,
                                                        SpeedButtonbrand, Panel15, Panel12, Panel19, Panel14, Panel3,
                                                        Panel5, PaintBox5, Panel2a, PaintBox4})
        c->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Panel6MouseMove(s, sh, x, y); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    create_file_controls();
}

// Wraps one value as a batch of one, so single and multiple writes share the same checks and the
// same counter. The span points at a local pair, which lives until the call returns.
void TGraph01::store_element_value(const QString& field, double value)
{
    const std::pair<QString, double> one{field, value};
    store_element_values({&one, 1});
}

// Writes all the given fields to the record the query currently stands on. No row is searched for,
// so the caller must have moved ADOQuery_BE_ohne to the element it means.
void TGraph01::store_element_values(std::span<const std::pair<QString, double>> values)
{
    // An empty batch leaves before the query is touched, so write_extents may call this with no
    // changed values. The write also needs the main window, a positive tag on its Timer2, and the
    // data module.
    if (values.empty() || !ZelPlan || ZelPlan->Timer2->tag() <= 0 || !DataModule1)
        return;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // A closed query, or one past its last row, has no record to edit, so the values are dropped
    // without an error.
    if (!ohne->Active() || ohne->Eof())
        return;
    // One Edit and one Post enclose the whole loop, so two changed extents cost a single write.
    // The values are stored as FloatToStr text, the same form holds_extent compares with to skip
    // unchanged ones.
    ohne->Edit();
    for (const auto& [field, value] : values)
        ohne->FieldByName(field).setAsString(FloatToStr(value));
    ohne->Post();
    // Counts posted batches, not fields: two extents written together add 1.
    ++elementWrites_;
}

void TGraph01::ScrollBar1Change(TObject*)
{
    // The user's scroll has set the vertical base (ScrollBar1Scroll); the
    // paint's own fit of the base is not undone by a position set from code.
    PaintBox1->Invalidate();
}

// Without Statik1 the scale counts as not automatic, so the ruler is invalidated here together
// with the canvas.
void TGraph01::ScrollBar2Change(TObject*)
{
    PaintBox1->Invalidate();
    // With the automatic scale the canvas paint renews the ruler itself.
    if (!Statik1 || !Statik1->CheckBox1->checked())
        PaintBox2->Invalidate();
}

// Runs the canvas's mouse-down handler directly, as a left click at (10, 10) with no shift keys.
// The handler has returned before the tag goes back to 0, so the flag covers this one call and no
// real click.
void TGraph01::WeiteresBauteileinfgen1Click(TObject* Sender)
{
    DATEN->setTag(1);
    PaintBox1MouseDown(Sender, mbLeft, 0, 10, 10);
    DATEN->setTag(0);
}

namespace {
// The download, the load and the removal all take the path from here, so they cannot drift apart.
QString version_file()
{
    return join_path(user_data_folder(), QStringLiteral("versioninternet.txt"));
}

QUrl version_url()
{
    // The server is read when the download starts, so updateServer must be set by then. The path
    // appended below begins with a slash, so the server text should end without one.
    const QString server = ZelPlan ? ZelPlan->updateServer : QString();
    return QUrl(server + QStringLiteral("/install/versionN.txt"));
}

// Tells the user about a newer version than the installed one.
void show_update_notice(TGraph01* g, const QString& memo)
{
    // The installed version is taken from the caption of the about box, so without that window
    // there is nothing to compare with.
    if (!InfoBox)
        return;
    const OfferedVersion offered = offered_version(memo);
    // Leaving here keeps Timer5 running, so its later ticks still remove the file and hide
    // Panel20. When a notice is shown, Panel20 is hidden and the timer stopped right below
    // instead.
    if (!is_newer(installed_version(InfoBox->Label4->caption()), offered.version))
        return;
    const QString text = notice_text(memo, offered.version, lookup_text(273, 0), lookup_text(57, 0));
    g->StatusBar1->Panels(4)->setText(text + QLatin1Char(' ') + lookup_text(771, 0));
    g->Panel20->setVisible(false);
    g->Timer5->setEnabled(false);
    // The blinking part is optional: the offer must ask for it, and the tool button belongs to the
    // main window. The text in the status bar appears either way.
    if (offered.blink && ZelPlan) {
        ZelPlan->ToolButton8->setVisible(true);
        g->Timer4->setEnabled(true);
    }
}
}  // namespace

// The update notice: once the start window found the manufacturer's server
// answering ("005"), the version file fetched at start-up is read and
// compared with the installed version.
void TGraph01::Timer5Timer(TObject*)
{
    // The tag is the step counter. Step 1 starts the download and step 13 reads the result, which
    // leaves 12 ticks of 1000 ms, or 12 seconds, for the transfer. Steps without a branch only
    // count on.
    const int t = Timer5->tag();
    TStrings* memo = speicher ? &speicher->Memo1u->lines() : nullptr;
    if (t == 1 && memo && memo->Text().trimmed() == QLatin1String("005")) {
        start_version_download();
    } else if (t == 13 && memo && memo->Text().trimmed() == QLatin1String("005")) {
        // The memo first holds the server's answer and then the file's text. Clearing it before
        // the file is looked for means that a missing file leaves it empty, and the next tick then
        // shows no notice.
        memo->Clear();
        if (QFileInfo::exists(version_file())) {
            try {
                memo->LoadFromFile(version_file());
            } catch (const Exception&) {
                memo->Clear();  // an unreadable file is no notice
            }
        }
    } else if (t == 14 && memo && !memo->Text().trimmed().isEmpty()) {
        show_update_notice(this, memo->Text());
    } else if (t == 15) {
        // QFile::remove merely returns false when there is no such file, so a failed download
        // needs no check here.
        QFile::remove(version_file());
    } else if (t >= 16) {
        Timer5->setEnabled(false);
        Panel20->setVisible(false);
    }
    // Counting ends at 16, so if the timer is enabled again with this tag, it goes straight to the
    // closing branch and starts no second download.
    if (t <= 15)
        Timer5->setTag(t + 1);
}

// Forwards to the key-up handler. Attaching it next to OnKeyUp would run the command twice for one
// key press.
void TGraph01::FormKeyDown(TObject* Sender, int& Key, TShiftState Shift)
{
    FormKeyUp(Sender, Key, Shift);
}

void TGraph01::FormKeyUp(TObject* Sender, int& Key, TShiftState)
{
    // F1 opens the manual and F2 the about box, as in the main window.
    if (!ZelPlan)
        return;
    if (Key == VK_F1)
        ZelPlan->Hilfe6Click(Sender);
    else if (Key == VK_F2)
        ZelPlan->Info2Click(Sender);
}

void TGraph01::FormActivate(TObject*)
{
    // True only at exactly 125 % scaling, which is 120 dpi: 120 * 100 = 12000 = 125 * 96.
    // Multiplying both sides avoids an integer division that would round. At 144 dpi the product
    // is 14400, so the size stays 8.
    const bool large_fonts = Screen && Screen->pixelsPerInch() * 100 == 125 * 96;
    Font().setSize(large_fonts ? 7 : 8);
    // Replaces the fixed hint from the constructor with the entry of the text table, again on each
    // activation.
    Image2->setHint(lookup_text(993, 0));
}

// Empties the main window's Panel22 as Panel6MouseMove does. The check for ZelPlan matters because
// a resize can arrive while no main window exists.
void TGraph01::FormResize(TObject*)
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QString());
}

// Shared by all the strips wired in the constructor, so it ignores sender and position. It runs on
// every mouse move there and therefore has to stay cheap and harmless to repeat.
void TGraph01::Panel6MouseMove(TObject*, TShiftState, int, int)
{
    if (Image_BT)
        Image_BT->Hide();
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QString());
}

void TGraph01::SpeedButton4xClick(TObject*)
{
    // The fire-case button leads to the element palette.
    if (Statik1)
        Statik1->PageControl1->setActivePageIndex(0);
}

void TGraph01::SpeedButton1aClick(TObject*)
{
    // A toggle that keeps its state: the click undoes the change of Down.
    SpeedButton1a->setDown(!SpeedButton1a->down());
}

void TGraph01::Button1Click(TObject*)
{
    if (zwspeicher)
        zwspeicher->Show();
}

void TGraph01::Button2Click(TObject*)
{
    // Copies the current height of the diagram area, Panel2a, into the caption of the hidden
    // Panel2, where it can be read as text.
    Panel2->setCaption(QString::number(Panel2a->height()));
}

// The version file arrives in the background; the notice reads it some
// ticks later, and a download that failed leaves no file to read.
void TGraph01::start_version_download()
{
    // The folder must exist before the download writes into it. mkpath creates missing parent
    // folders too and succeeds when the folder is already there.
    QDir().mkpath(user_data_folder());
    // Held in a member so that the transfer outlives this function; a local object would be
    // destroyed on return. A second call would drop this reference to the earlier download.
    versionDownload_ = std::make_shared<Download>(version_url(), version_file());
    // Set before start, so that the limit already applies to this transfer.
    versionDownload_->set_timeout(10000);
    versionDownload_->start();
}

// Puts the x read-out at 1 and the y read-out at 0, the values they also show before the pointer
// has moved.
void TGraph01::reset_pointer_readouts()
{
    Edit1->setText(QStringLiteral("1"));
    Edit7->setText(QStringLiteral("0"));
}
