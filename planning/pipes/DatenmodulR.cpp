/*
 * Lets the user choose a pipe, its medium, insulation and support span, shows the load, and writes
 * the pipe as a row of the construction's table. Choosing a series fills the grid; the input
 * handlers mostly just arm a one-second timer, whose tick copies the chosen row into hidden
 * fields, computes the load and runs the span check. Those fields, the grid's hidden columns and
 * the buttons' tags are the state that the sketch, the hover picture and the apply share.
 * Button1Click finishes a pending tick, checks and writes; Button2Click sends an existing row down
 * the same path.
 */
#include "DatenmodulR.h"
#include "FoundationRoutines.h"
#include "NumberField.h"

#include <QFontMetrics>

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Image_BT.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "OhneRow.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PipePlacement.h"
#include "PlacementClose.h"
#include "PointLoad.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "speicher.h"
#include "speicher_paint01.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Folders.h"

#include <QFileInfo>

#include <cmath>
#include <initializer_list>

FormRef<TDatenmodulR> DatenmodulR;

using namespace pipes;

namespace {

QString dmr_format(const char* pattern, double v)
{
    return FormatFloat(QString::fromLatin1(pattern), v);
}

// A text whose first character sorts after "0" counts; an empty text, "0"
// or one that starts with "-" or "." gives the fallback.
double dmr_counted(const QString& text, double fallback)
{
    return text > QLatin1String("0") ? parse_number(text) : fallback;
}

// Cuts toward zero instead of rounding: a parsed 12.9 gives 12 and -12.9 gives -12.
int dmr_int(const QString& text)
{
    return int(std::trunc(parse_number(text)));
}

// The user's pipe list: the copy in the per-user folder first, else the one
// beside the program.
QString dmr_user_list_path()
{
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : QString();
    return user_file(program, QStringLiteral("Individuelle Daten/roodb\u02dc.rdba"), UserFileAccess::Read);
}

// Gives 1 while SP_UP_DE is down, 2 while SP_UP_FB is down, and 0 for neither or without the form.
// Callers use it both as a yes/no for a portal and, where it is compared with 2, to tell the two
// kinds apart.
int dmr_portal()
{
    if (!konstruktionsauswahl)
        return 0;
    if (konstruktionsauswahl->SP_UP_DE->down())
        return 1;
    return konstruktionsauswahl->SP_UP_FB->down() ? 2 : 0;
}

// Empty without the editor. Callers test the first three characters for "SMD" or hand the whole
// text to pipe_sits_on_member.
QString dmr_member()
{
    return ZelPlan ? ZelPlan->Montageschiene->caption() : QString();
}

// The hover drawing hands the canvas back to the editor however it ends.
struct DmrHoverTarget {
    PartContext& pc;
    explicit DmrHoverTarget(PartContext& c) : pc(c) { pc.set_draw_target(dtHover); }
    ~DmrHoverTarget() { pc.set_draw_target(dtEditor); }
};

void dmr_set_text(TADOQuery* q, const char* field, const QString& value)
{
    q->FieldByName(QLatin1String(field)).setAsString(value);
}

void dmr_set_number(TADOQuery* q, const char* field, double value)
{
    q->FieldByName(QLatin1String(field)).setAsFloat(value);
}

}  // namespace

namespace {
// The pipe's position and the support span it must bridge, as typed; the
// height it is shifted to counts where the user may type it (without a
// member to sit on), not where the window writes it from the construction.
// That height is stored as the field reads, in whole millimetres: a
// decimal is rounded and shown, never kept as the user's text.
std::vector<DialogNumber> pipe_numbers(TDatenmodulR* f, bool withShift)
{
    // The field names are built from the label captions when they are asked for, so they follow a
    // language change made by set_texts. The functions hold the form's pointer, so the list must
    // not be used after the form is gone.
    std::vector<DialogNumber> fields{
        {f->Edit1, [f] { return f->Label1->caption().trimmed() + QStringLiteral(" x"); }, drawing_millimetres()},
        {f->Edit3, [f] { return f->Label2->caption().trimmed(); }, {0, 100000, false, true, QStringLiteral("mm")}}};
    // Button1Click passes the enabled state of Edit6 here, so a height the window wrote itself is
    // not checked as typed input.
    if (withShift)
        fields.push_back({f->Edit6, [f] { return f->Label1->caption().trimmed() + QStringLiteral(" y"); },
                          drawing_millimetres(true)});
    return fields;
}
}  // namespace

// Creates the controls with their start values first and attaches the handlers afterwards. The
// order matters in two places: Timer1 has to exist before RadioGroup1Click is called, and the
// start texts and list positions are set while no handler listens.
TDatenmodulR::TDatenmodulR()
{
    setObjectName(QStringLiteral("DatenmodulR"));
    setCaption(QStringLiteral("Datenmodul - Rohre"));
    Font().setName(QStringLiteral("Arial"));

    ComboBox1 = make_control<TComboBox>(this, "ComboBox1", 8, 8, 338, 21);
    ComboBox1->setStyle(csDropDownList);
    ComboBox2 = make_control<TComboBox>(this, "ComboBox2", 350, 8, 60, 21);
    for (const QString& m : pipe_materials())
        ComboBox2->items().Add(m);
    // A hidden holder of the pipe material. ComboBox1Change or StringGrid1SelectCell sets its
    // position, Timer1Timer copies its text into Panel8 at the same place, and the density and the
    // stored material code are looked up by that text.
    ComboBox2->setVisible(false);
    Panel8 = make_control<TPanel>(this, "Panel8", 350, 8, 64, 21);
    Panel9 = make_control<TPanel>(this, "Panel9", 418, 8, 230, 21, QStringLiteral("Belastung"));
    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 8, 34, 338, 170);
    // The first pipe stands in row 4, below four fixed rows. Of the thirteen columns only 0, 1, 3
    // and 4 are shown; fit_grid_columns hides the others, which still carry data for the
    // calculation.
    StringGrid1->setColCount(13);
    StringGrid1->setRowCount(5);
    StringGrid1->setFixedCols(2);
    StringGrid1->setFixedRows(4);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setOptions(DefaultGridOptions | goFixedColClick | goFixedRowClick);
    // Hidden: the outside diameter of the chosen row, from which the load, the sketch and the
    // stored pipe are made.
    Edit2 = make_control<TEdit>(this, "Edit2", 350, 300, 60, 21);
    Edit2->setText(QStringLiteral("300"));
    Edit2->setReadOnly(true);
    Edit2->setVisible(false);
    // Hidden: the designation of the chosen row, which Button1Click passes on to pipe_designation.
    Panel7a = make_control<TPanel>(this, "Panel7a", 350, 324, 60, 21);
    Panel7a->setVisible(false);

    Label2 = make_control<TLabel>(this, "Label2", 8, 212, 70, 17, QStringLiteral("Stützweite"));
    Edit3 = make_control<TEdit>(this, "Edit3", 80, 210, 60, 21);
    Edit3->setText(QStringLiteral("1000"));
    Edit3->setNumbersOnly(true);
    Panel13 = make_control<TPanel>(this, "Panel13", 144, 210, 14, 21);
    Panel14 = make_control<TPanel>(this, "Panel14", 160, 210, 14, 21);
    Panel14->setHint(QStringLiteral("Grün - Stützweitenkontrolle ein"));
    // From the span buttons to the list: room for "distance" in every language.
    Panel27 = make_control<TPanel>(this, "Panel27", 176, 210, 66, 21, QStringLiteral("Abstand "));
    Panel27->setBevelOuter(bvNone);
    ComboBox3 = make_control<TComboBox>(this, "ComboBox3", 244, 210, 102, 21);
    for (const char* t : {"50", "100", "150", "200", "300", "500", "750", "1000"})
        ComboBox3->items().Add(QString::fromLatin1(t));
    ComboBox3->setItemIndex(2);
    Label1 = make_control<TLabel>(this, "Label1", 8, 238, 70, 17, QStringLiteral("Koordinate"));
    Edit1 = make_control<TEdit>(this, "Edit1", 80, 236, 60, 21);
    Edit1->setText(QStringLiteral("0"));
    Edit1->setHint(QStringLiteral("X-Koordinate"));
    Edit1->setNumbersOnly(true);
    Edit6 = make_control<TEdit>(this, "Edit6", 144, 236, 60, 21);
    Edit6->setText(QStringLiteral("0"));
    Edit6->setHint(QStringLiteral("Verschieben um Y"));
    Edit6->setNumbersOnly(true);
    Edit6->setEnabled(false);
    Panel18 = make_control<TPanel>(this, "Panel18", 206, 236, 78, 21, QStringLiteral("Bezeichnung "));
    Panel18->setBevelOuter(bvNone);
    Edit9 = make_control<TEdit>(this, "Edit9", 286, 236, 60, 21);
    Edit9->setMaxLength(10);

    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 8, 262, 80, 24, QStringLiteral("Wasser"));
    Edit4 = make_control<TEdit>(this, "Edit4", 92, 263, 90, 21);
    Edit4->setText(dmr_format("0.0", 1) + QStringLiteral(" kg/dm^3"));
    Edit4->setEnabled(false);
    Edit4->setColor(clBtnFace);
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 188, 262, 158, 24, QStringLiteral("Nicht isoliert"));
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 8, 290, 80, 60, QStringLiteral("Isolierdicke"));
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(QStringLiteral("mm"));
    RadioGroup1->setItemIndex(0);
    Label11 = make_control<TLabel>(this, "Label11", 92, 292, 110, 17, QStringLiteral("Isolierung"));
    ComboBox6 = make_control<TComboBox>(this, "ComboBox6", 92, 314, 120, 21);
    ComboBox4 = make_control<TComboBox>(this, "ComboBox4", 216, 290, 130, 21);
    ComboBox4->setStyle(csDropDownList);
    ComboBox5 = make_control<TComboBox>(this, "ComboBox5", 216, 314, 130, 21);
    ComboBox5->setStyle(csDropDownList);
    for (const char* t : {"Mineralwolle", "Schaumglas", "Kautschuk"})
        ComboBox4->items().Add(QString::fromUtf8(t));
    ComboBox4->setItemIndex(2);
    for (const char* t : {"Mantel Stahl", "Mantel Alu", "Mantel Kunststoff", "ohne"})
        ComboBox5->items().Add(QString::fromUtf8(t));
    ComboBox5->setItemIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, RadioGroup1, ComboBox4, ComboBox5, ComboBox6})
        w->setVisible(false);
    SpeedButton5 = make_control<TSpeedButton>(this, "SpeedButton5", 8, 356, 100, 26, QStringLiteral("Sprinkler VdS"));
    SpeedButton6 = make_control<TSpeedButton>(this, "SpeedButton6", 110, 356, 100, 26, QStringLiteral("Sprinkler FM"));
    for (TSpeedButton* b : {SpeedButton5, SpeedButton6}) {
        b->setGroupIndex(5);
        b->setEnabled(false);
    }
    SpeedButton5->setDown(true);
    Button1 = make_control<TButton>(this, "Button1", 222, 354, 124, 30, QStringLiteral("Übernehmen"));
    Button2 = make_control<TButton>(this, "Button2", 222, 354, 124, 30, QStringLiteral("Ändern"));
    Button2->setVisible(false);

    PaintBox1 = make_control<TPaintBox>(this, "PaintBox1", 350, 34, 300, 260);
    Lage = make_control<TSpeedButton>(this, "Lage", 350, 300, 40, 40, QStringLiteral("        "));
    Lage->setHint(QStringLiteral("Lage"));
    SpeedButton3 = make_control<TSpeedButton>(this, "SpeedButton3", 392, 300, 20, 40, QStringLiteral(">"));
    LageRX = make_control<TSpeedButton>(this, "LageRX", 0, 0, 1, 1);
    LageRX->setVisible(false);
    // The wall thickness of the chosen row; like the diameter it is read-only and follows the
    // grid.
    Edit5 = make_control<TEdit>(this, "Edit5", 576, 300, 70, 21);
    Edit5->setText(QStringLiteral("5"));
    Edit5->setReadOnly(true);
    Edit5->setAlignment(taRightJustify);
    // The safety factor in the user's decimal separator.
    Panel5 = make_control<TPanel>(this, "Panel5", 0, 0, 1, 1, FormatFloat(QStringLiteral("0.0"), 1.0));
    Panel5->setVisible(false);
    // Hidden: the load per millimetre of span, handed from Timer1Timer to Edit3Change as text.
    Panel11 = make_control<TPanel>(this, "Panel11", 0, 0, 1, 1);
    Panel11->setVisible(false);
    // Hidden: the insulation thickness worked out by the last tick, which the sketch writes above
    // its dimension line.
    Edit_si = make_control<TEdit>(this, "Edit_si", 0, 0, 1, 1);
    Edit_si->setVisible(false);
    Memo1 = make_control<TMemo>(this, "Memo1", 0, 0, 1, 1);
    Memo1->setVisible(false);
    // Hidden: its click handler draws the hover picture and fills in the position fields.
    Panel6 = make_control<TPanel>(this, "Panel6", 0, 0, 1, 1);
    Panel6->setVisible(false);
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 1, 1);
    ansicht->setVisible(false);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 388, 656, 20);
    StatusBar1->setSimplePanel(true);
    StatusBar1->setSimpleText(QStringLiteral("GEG Gebäudeenergiegesetz 2020"));
    // One tick evaluates whatever was changed since the last one. The timer starts switched off
    // and is enabled by arm().
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    setClientWidth(656);
    setClientHeight(408);
    // Fills the thickness list for the preset unit. It ends in arm(), which needs Timer1, so it
    // cannot move above the timer's creation.
    RadioGroup1Click(this);
    // Replaces the German start texts by those of the language in use. It keeps the list
    // positions, so the presets 2 for the insulation material and 0 for the jacket survive.
    rebuild_lists();

    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { StringGrid1SelectCell(s, c, r, ok); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    // A click into a fixed column chooses that row as well, as the designation in column 1 is
    // fixed. Rows 0 to 3 are heads and leave the choice as it is.
    StringGrid1->OnFixedCellClick = [this](TObject*, int, int r) {
        if (r > 3)
            StringGrid1->setRow(r);
        arm();
    };
    // Column 2 is the first one after the fixed columns; a series change and the activation set
    // the cell cursor there too.
    StringGrid1->OnExit = [this](TObject*) { StringGrid1->setCol(2); };
    // Leaving the canvas for the form: the hover picture goes and is drawn
    // anew when the cursor comes back.
    const auto leave_canvas = [](TObject*, TShiftState, int, int) {
        if (Image_BT)
            Image_BT->Hide();
        // Panel6Click draws a new picture only while this reads "0", and sets it to "1" once it
        // has run.
        if (ZelPlan)
            ZelPlan->Panel22->setCaption(QStringLiteral("0"));
    };
    StringGrid1->OnMouseMove = leave_canvas;
    StatusBar1->OnMouseMove = leave_canvas;
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
    for (TComboBox* c : {ComboBox4, ComboBox5, ComboBox6})
        c->OnChange = [this](TObject*) {
            PaintBox1->Invalidate();
            arm();
        };
    Edit_si->OnChange = [this](TObject*) {
        PaintBox1->Invalidate();
        arm();
    };
    Edit5->OnChange = Edit_si->OnChange;
    // A new diameter drops the designation, which belonged to the old one. Code that sets both
    // must therefore write Edit2 first and Panel7a after it, as Timer1Timer and Edit3KeyUp do.
    Edit2->OnChange = [this](TObject*) {
        Panel7a->setCaption(QString());
        PaintBox1->Invalidate();
        arm();
    };
    Edit4->OnChange = [this](TObject*) { arm(); };
    SpeedButton5->OnClick = [this](TObject*) { arm(); };
    SpeedButton6->OnClick = [this](TObject*) { arm(); };
    Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
    // These inputs share one key handler: Escape closes the window from each of them, and other
    // keys repaint the sketch.
    for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, ComboBox1, ComboBox2,
                                                        ComboBox3})
        c->OnKeyUp = [this](TObject* s, int& k, TShiftState st) { Edit3KeyUp(s, k, int(st)); };
    Edit9->OnKeyPress = [this](TObject* s, QChar& k) { Edit9KeyPress(s, k); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    close_on_escape(this);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton3->OnClick = [this](TObject* s) { LageClick(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Panel6->OnClick = [this](TObject* s) { Panel6Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // The shift field is included although it starts disabled, because Panel6Click can enable it
    // later.
    remember_on_entry(pipe_numbers(this, true));
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// Decides whether the series list holds the two sprinkler entries. The positions after them depend
// on it, so each lookup of a series by list position has to pass this value along.
bool TDatenmodulR::sprinkler_option() const
{
    return Einstellungen && Einstellungen->CheckBox5->checked();
}

// Asks for an evaluation at the next tick rather than computing at once, so several quick changes
// cost one calculation. Button1Click reads the same enabled state to see that a choice has not
// been taken in yet.
void TDatenmodulR::arm()
{
    Timer1->setEnabled(true);
}

// Refills the lists in the language in use. The position is kept, not the text, since the texts
// change with the language while the order does not.
void TDatenmodulR::rebuild_lists()
{
    const int keep = ComboBox1->itemIndex();
    ComboBox1->items().Clear();
    const QString t545 = lookup_text(545);
    QStringList items = {lookup_text(485) + QStringLiteral(" DIN 2448 (EN 10220)"),
                         lookup_text(487) + QStringLiteral(" DIN 2458 (EN 10220)"),
                         lookup_text(396) + QStringLiteral(" DIN 2440 (EN 10255)"),
                         lookup_text(487) + QStringLiteral(" DIN 24151"),
                         lookup_text(544) + QStringLiteral(" DIN EN 1057"),
                         t545 + QStringLiteral(", ") + lookup_text(546) + QStringLiteral(" 3, DIN 8062"),
                         lookup_text(547) + QStringLiteral(", ") + lookup_text(546) + QStringLiteral(" 5, DIN 8062-PN 16"),
                         QStringLiteral("GA (") + t545 + QStringLiteral(") DIN 19500"),
                         QStringLiteral("HDPE (") + lookup_text(548) + QStringLiteral(")"),
                         QStringLiteral("PE (") + t545 + QStringLiteral(")"),
                         QStringLiteral("PP (") + lookup_text(549) + QStringLiteral(")"),
                         QStringLiteral("SML (") + t545 + QStringLiteral(") DIN 19522")};
    // The twelve series above take positions 0 to 11. With the option the sprinkler pipes stand at
    // 12 and 13, which Timer1Timer relies on, and the three entries below move from 12 to 14 up to
    // 14 to 16.
    if (sprinkler_option()) {
        items << lookup_text(550) + QStringLiteral("(") + lookup_text(485) + QStringLiteral(")");
        items << lookup_text(550) + QStringLiteral("(") + lookup_text(396) + QStringLiteral(")");
    }
    items << lookup_text(551) + QStringLiteral(" DIN 2463") << QStringLiteral("C-") + lookup_text(725) + QStringLiteral(" DIN EN 10305")
          << lookup_text(552);
    for (const QString& i : items)
        ComboBox1->items().Add(i);
    ComboBox1->setItemIndex(keep);
    const int k4 = ComboBox4->itemIndex(), k5 = ComboBox5->itemIndex();
    ComboBox4->items().Clear();
    for (int n : {175, 101, 130})
        ComboBox4->items().Add(lookup_text(n));
    ComboBox4->setItemIndex(k4);
    ComboBox5->items().Clear();
    for (int n : {166, 165, 167, 190})
        ComboBox5->items().Add(lookup_text(n));
    ComboBox5->setItemIndex(k5);
}

void TDatenmodulR::set_texts()
{
    // The sprinkler kinds: the word in the language in force, the rule
    // sets by their names.
    if (const QString sprinkler = lookup_text(543); !sprinkler.isEmpty()) {
        SpeedButton5->setCaption(sprinkler + QStringLiteral(" VdS"));
        SpeedButton6->setCaption(sprinkler + QStringLiteral(" FM"));
    }
    Label1->setCaption(lookup_text(362));
    Panel18->setCaption(lookup_text(43) + QStringLiteral(" "));
    // The label stands between the shift field and the designation's field,
    // ending before the latter however long the word is in this language
    // ("Denominazione" lost its D); a longer word takes its room from the
    // field's left, whose right edge stays.
    {
        // Worked from the design positions: the shift field ends at 204, so the label starts at
        // 206 and the designation field ends at 346. A word of 90 pixels becomes 94 with its
        // margin, the field then starts at 206 + 94 + 2 = 302 instead of 286, the label is 94 wide
        // and the field keeps 44. A word of 60 changes nothing: 272 is less than 286.
        const int labelLeft = Edit6->left() + Edit6->width() + 2;
        const int fieldRight = Edit9->left() + Edit9->width();
        const int word = QFontMetrics(Panel18->font()).horizontalAdvance(Panel18->caption()) + 4;
        const int fieldLeft = std::max(Edit9->left(), labelLeft + word + 2);
        Panel18->setAlignment(taRightJustify);
        Panel18->setBounds(labelLeft, Panel18->top(), fieldLeft - 2 - labelLeft, Panel18->height());
        Edit9->setBounds(fieldLeft, Edit9->top(), fieldRight - fieldLeft, Edit9->height());
    }
    Lage->setHint(lookup_text(503));
    Label2->setCaption(lookup_text(251));
    Label11->setCaption(lookup_text(126));
    Panel27->setCaption(lookup_text(6) + QStringLiteral(" "));
    Button2->setCaption(lookup_text(366));
    Button1->setCaption(lookup_text(365));
    // The insulation unit's group is narrow: a longer title ("Insulation
    // thickness") is shortened with its whole text as the hint, as in the
    // clamp and special pipe windows, instead of being clipped.
    show_caption_in_width(RadioGroup1, lookup_text(125), RadioGroup1->width() - 20);
    StatusBar1->setSimpleText(QStringLiteral("GEG ") + lookup_text(1109) + QStringLiteral(" 2020"));
}

// ------------------------------------------------------------ series

void TDatenmodulR::ComboBox1Change(TObject*)
{
    // Loads the pipes of the chosen series into the grid from row 4 on, either from the user's own
    // list or from the series' database table, and then evaluates at once instead of waiting for a
    // tick.
    const bool option = sprinkler_option();
    const PipeSeries series = pipe_series(ComboBox1->itemIndex(), option);
    if (series.user) {
        // The user's list has no material of its own for the whole series; StringGrid1SelectCell
        // takes it from the chosen row's column 11.
        ComboBox2->setItemIndex(-1);
        Memo1->lines().Clear();
        const QString path = dmr_user_list_path();
        if (QFileInfo::exists(path)) {
            Memo1->lines().LoadFromFile(path);
            const int n = Memo1->lines().Count();
            // Four rows more than pipes, for the fixed rows: ten lines in the list give fourteen
            // rows.
            StringGrid1->setRowCount(n + 4);
            for (int j = 0; j < n; ++j)
                StringGrid1->setRows(j + 4, user_pipe_cells(Memo1->lines()[j]));
        }
    } else if (!series.table.isEmpty() && DataModule1) {
        // The query is closed before its text is replaced and stays open afterwards. Timer1Timer
        // and the pending-tick step of Button1Click only work while it is active; FormClose closes
        // it.
        TADOQuery* q = DataModule1->ADOQuery_SK_Rohr;
        q->Close();
        // The table comes from the fixed series list, never from outside.
        q->setSQL(QStringLiteral("select * from ") + series.table);
        q->Open();
        // A table without records leaves just the four fixed rows, which is why row 4 is selected
        // further down only if there are more than four.
        StringGrid1->setRowCount(q->RecordCount() + 4);
        int row = 4;
        for (q->First(); !q->Eof(); q->Next(), ++row) {
            auto num = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
            StringGrid1->setCells(1, row, q->FieldByName(QStringLiteral("Rohrbezeichnung")).AsString());
            // From here on the grid's text is what counts. The tick reads diameter and wall back
            // from columns 3 and 4, so a wall of 2.876 in the table is calculated and stored as
            // 2.88.
            StringGrid1->setCells(3, row, dmr_format("0.0", num("Durchmesser")));
            StringGrid1->setCells(4, row, dmr_format("0.00", num("WS")));
            StringGrid1->setCells(5, row, dmr_format("0.00", num("Gewicht_ow")));
            // Columns 6 and 7 are hidden but feed the span check. Edit3Change reads them with
            // StrToFloat, so they have to be written in the user's number format, as FormatFloat
            // does.
            StringGrid1->setCells(6, row, dmr_format("0.00", num("Ix")));
            StringGrid1->setCells(7, row, dmr_format("0.00", num("Wx")));
            StringGrid1->setCells(8, row, dmr_format("0.00", num("Gewicht_mw")));
            StringGrid1->setCells(9, row, q->FieldByName(QStringLiteral("DIN")).AsString());
        }
        ComboBox2->setItemIndex(pipe_material_index(series.material));
    }
    // Rows 0 to 3 are heads and must not count as the chosen pipe.
    if (StringGrid1->row() < 4 && StringGrid1->rowCount() > 4)
        StringGrid1->setRow(4);
    StringGrid1->setCol(2);
    fit_grid_columns();
    StringGrid1->Invalidate();
    // Called directly so that sizes, weight and line load belong to the new series when the
    // handler ends. Edit3Change follows on its own because the tick runs it only while the window
    // is active.
    Timer1Timer(this);
    Edit3Change(this);
}

// Works with ARow, the row about to be chosen, because the grid still reports the old one during
// this event. The sizes wait for the tick, when row() has moved on.
void TDatenmodulR::StringGrid1SelectCell(TObject*, int, int ARow, bool&)
{
    StringGrid1->Invalidate();
    if (pipe_series(ComboBox1->itemIndex(), sprinkler_option()).user) {
        const QString m = user_pipe_material(StringGrid1->cells(11, ARow));
        // Reached only for a row that names a known material; otherwise the material set before
        // stays.
        if (!m.isEmpty())
            ComboBox2->setItemIndex(pipe_material_index(m));
    }
    arm();
}

// Sets widths and heads of the shown columns and hides the rest. It has to run again whenever the
// rows, the language or the font change, since the widths are measured from the texts.
void TDatenmodulR::fit_grid_columns()
{
    TStringGrid* g = StringGrid1;
    // Measured as the cells are drawn: with the grid's canvas in its font.
    TCanvas* cv = g->Canvas();
    cv->Font().Assign(g->Font());
    // The widest value of a column among the pipe rows; with no pipes it is 0 and the minimum
    // widths below decide.
    const auto widest = [g, cv](int col) {
        int w = 0;
        for (int r = 4; r < g->rowCount(); ++r)
            w = std::max(w, cv->TextWidth(g->cells(col, r)));
        return w;
    };
    const int mm = cv->TextWidth(QStringLiteral("mm"));
    // Column 0 only carries the row pointer, a triangle reaching from 2 to 7 pixels.
    g->setColWidths(0, 10);
    // The designation stands 2 pixels in from the left, the sizes and their
    // heads 4 pixels in from the right.
    g->setColWidths(1, std::max({100, cv->TextWidth(lookup_text(542)), widest(1)}) + 5);
    g->setCells(1, 2, lookup_text(542));
    g->setCells(1, 3, QString());
    for (const auto& [col, head] : {std::pair{3, 482}, std::pair{4, 283}}) {
        // For example a head of 62 pixels over values of 40 gives max(50, 62, 40) + 5 = 67; with
        // nothing wider than 50 the column is 55 wide. The 5 covers the 4 pixels
        // StringGrid1DrawCell leaves at the right.
        g->setColWidths(col, std::max({50, cv->TextWidth(lookup_text(head)), mm, widest(col)}) + 5);
        g->setCells(col, 2, lookup_text(head));
        g->setCells(col, 3, QStringLiteral("mm"));
    }
    // Rows 2 and 3 keep the head texts but are not shown; StringGrid1DrawCell paints those texts
    // into rows 0 and 1.
    g->setRowHeights(2, -1);
    g->setRowHeights(3, -1);
    g->setColWidths(2, -1);
    // Hiding them does not empty them: the span check reads columns 6 and 7, and the user's pipes
    // have their material in 11.
    for (int col = 5; col <= 12; ++col)
        g->setColWidths(col, -1);
}

void TDatenmodulR::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    // The heads and widths were set before (fit_grid_columns): a width
    // changed while the grid paints would move the columns right of it
    // only at the next paint.
    TStringGrid* g = StringGrid1;
    TCanvas* cv = g->Canvas();
    // Keeps the choice out of the heads, so that the highlight and the pointer below mark a real
    // pipe.
    if (g->row() < 4 && g->rowCount() > 4)
        g->setRow(4);
    const int R = g->row();
    if (r == R && c >= 2)
        cv->Brush().setColor(clYellow);
    // The black pointer in front of the chosen row.
    if (r == R && c == 0) {
        cv->Brush().setColor(clBlack);
        cv->Polygon({TPoint{rect.Left + 2, rect.Top + 3}, TPoint{rect.Left + 7, rect.Top + 8},
                     TPoint{rect.Left + 2, rect.Top + 13}});
    }
    if (c >= 2 && r >= 1) {
        if (r != R)
            cv->Brush().setColor(r < 4 ? clBtnFace : clWindow);
        // Drawn one pixel beyond the cell on each side, so that neighbouring cells share a border
        // line.
        cv->Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
    }
    // With a clear brush the texts are written without a filled box over the cell's colour.
    cv->Brush().setStyle(bsClear);
    if (r <= 1) {
        // The two shown head rows take their text from two rows further down: row 0 shows row 2,
        // the name, and row 1 shows row 3, the unit.
        const QString t = g->cells(c, r + 2);
        if (c == 1)
            cv->TextOut(rect.Left + 2, rect.Top + 2, t);
        else if (c >= 2 && c <= 4)
            cv->TextOut(rect.Right - cv->TextWidth(t) - 4, rect.Top + 2, t);
    } else if (r >= 4 && c >= 2 && c <= 4) {
        const QString t = g->cells(c, r);
        cv->TextOut(rect.Right - cv->TextWidth(t) - 4, rect.Top + 2, t);
    }
}

// ------------------------------------------------------------ inputs

void TDatenmodulR::SpeedButton1Click(TObject*)
{
    // Steps the medium through 0, 1, 2 and back to 0. The tag is the state: it picks the colour in
    // the sketch, goes to the hover drawing and is stored in W01. Densities are preset to 1 for 0
    // and 0 for 1; only at 2 may the user type one.
    const int tag = SpeedButton1->tag() >= 2 ? 0 : SpeedButton1->tag() + 1;
    SpeedButton1->setTag(tag);
    Edit4->setColor(clBtnFace);
    Edit4->setEnabled(false);
    const QString unit = QStringLiteral(" kg/dm^3");
    if (tag == 0) {
        SpeedButton1->setCaption(lookup_text(287));
        Edit4->setText(dmr_format("0.0", 1) + unit);
    } else if (tag == 1) {
        SpeedButton1->setCaption(lookup_text(106));
        Edit4->setText(dmr_format("0.0", 0) + unit);
    } else {
        SpeedButton1->setCaption(lookup_text(171));
        Edit4->setText(dmr_format("0.0", 1) + unit);
        Edit4->setColor(clWindow);
        Edit4->setEnabled(true);
    }
    PaintBox1->Invalidate();
    arm();
}

// Switches the insulation on or off through the tag, which the calculation, the sketch and the
// stored row read. The insulation controls are only hidden when it is off and keep their choices
// for the next time.
void TDatenmodulR::SpeedButton2Click(TObject*)
{
    SpeedButton2->setTag(SpeedButton2->tag() == 1 ? 0 : 1);
    const bool on = SpeedButton2->tag() == 1;
    SpeedButton2->setCaption(lookup_text(on ? 374 : 375));
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, ComboBox4, ComboBox5, ComboBox6, RadioGroup1})
        w->setVisible(on);
    PaintBox1->Invalidate();
    arm();
}

// Exchanges the thickness list with its unit. Millimetres are a free entry with suggestions,
// starting at "10 mm"; percentages can only be picked from the list, starting at "100 %", because
// there the position is passed on along with the number.
void TDatenmodulR::RadioGroup1Click(TObject*)
{
    ComboBox6->items().Clear();
    if (RadioGroup1->itemIndex() == 1) {
        for (const char* t : {"10 mm", "20 mm", "30 mm", "40 mm", "50 mm", "75 mm", "100 mm"})
            ComboBox6->items().Add(QString::fromLatin1(t));
        ComboBox6->setStyle(csDropDown);
        ComboBox6->setItemIndex(0);
    } else {
        for (const char* t : {"25 %", "50 %", "100 % EnEV", "200 % EnEV"})
            ComboBox6->items().Add(QString::fromLatin1(t));
        ComboBox6->setStyle(csDropDownList);
        ComboBox6->setItemIndex(2);
    }
    arm();
}

void TDatenmodulR::ComboBox3Change(TObject*)
{
    // A negative distance is turned positive: -150 typed becomes 150. Zero stays, and Panel6Click
    // treats it as a case of its own.
    const double a = parse_number(ComboBox3->text());
    if (a < 0)
        ComboBox3->setText(FloatToStr(-a));
    arm();
}

// Shared by the inputs. After a key that moves through a list, the chosen row's sizes are taken
// over at once, so the sketch does not lag behind until the tick.
void TDatenmodulR::Edit3KeyUp(TObject*, int& Key, int)
{
    if (Key == VK_ESCAPE) {
        Close();
        return;
    }
    if (Key == 33 || Key == 34 || Key == VK_UP || Key == VK_DOWN) {
        const int R = StringGrid1->row();
        Edit5->setText(StringGrid1->cells(4, R));
        Edit2->setText(StringGrid1->cells(3, R));
        // After Edit2, whose change handler empties this caption.
        Panel7a->setCaption(StringGrid1->cells(1, R));
    }
    PaintBox1->Invalidate();
}

void TDatenmodulR::Edit9KeyPress(TObject*, QChar& Key)
{
    // ";" ends the fields of the stored rows.
    if (Key == QLatin1Char(';'))
        Key = QLatin1Char(':');
}

// -------------------------------------------------------------- load

void TDatenmodulR::Timer1Timer(TObject*)
{
    // The evaluation the input handlers ask for. The chosen row goes into the size fields, these
    // and the other controls into a PipeLoadInput, and the result of pipe_load into Panel9 as text
    // and as newtons in its tag, into Panel11 as line load and into Edit_si as thickness. Without
    // an open catalogue query there is nothing to evaluate.
    if (!DataModule1 || !DataModule1->ADOQuery_SK_Rohr->Active())
        return;   // stays armed
    const int R = StringGrid1->row();
    Edit5->setText(StringGrid1->cells(4, R));
    Edit2->setText(StringGrid1->cells(3, R));
    // Has to follow Edit2, because a changed diameter clears this caption.
    Panel7a->setCaption(StringGrid1->cells(1, R));
    const bool option = sprinkler_option();
    const int series = ComboBox1->itemIndex();
    // Positions 12 and 13 are sprinkler pipes only while the option is on; without it other series
    // stand there, so both conditions are needed.
    const bool sprinkler = option && (series == 12 || series == 13);
    SpeedButton5->setEnabled(sprinkler);
    SpeedButton6->setEnabled(sprinkler);
    // Zero or less counts as 1 here. The field turns red below 100, the same bound Button1Click
    // sets: 99 is red and refused, 100 is accepted.
    const double L0 = typed_number(Edit3) <= 0 ? 1 : typed_number(Edit3);
    Edit3->setColor(L0 < 100 ? clRed : clWindow);

    PipeLoadInput in;
    // Without a chosen size the calculation goes on with a diameter of 5 and a wall of 0.1 instead
    // of zeros.
    in.D = dmr_counted(Edit2->text(), 5);
    in.s = dmr_counted(Edit5->text(), 0.1);
    // An empty span or a plain "0" is calculated as 1000, while a small entry such as "0.5" is
    // raised to 1.
    in.L = Edit3->text() > QLatin1String("0") ? std::max(1.0, typed_number(Edit3)) : 1000.0;
    fill_pipe_choice(in, sprinkler);
    in.safetyFactor = parse_number(Panel5->caption());
    const PipeLoad load = pipe_load(in);
    Panel9->setCaption(lookup_text(35) + QStringLiteral(" ") + dmr_format("#,##0.000 kN", load.G));
    // The tag keeps the load as a number beside the formatted text: Button1Click divides it by
    // 1000 to compare kN with the member's limit, so 220 counts as 0.22 kN.
    Panel9->setTag(load.newtons);
    int n = 0;
    // Shown while the user types: a length of more digits than a number
    // holds is refused when the pipe is taken, not here on every tick.
    if (!Edit3->text().isEmpty())
        n = std::max(1, StrToIntDef(Edit3->text(), 1));
    // Newtons per millimetre: 0.22 kN over 1000 mm gives 220 / 1000 = 0.22. Edit3Change multiplies
    // by 1000 again to get 220 N per metre. The lower bound of 1 above keeps the division away
    // from zero.
    Panel11->setCaption(FloatToStr(n > 0 ? load.G * 1000 / n : load.G * 1000));
    Panel8->setCaption(ComboBox2->text());
    Edit_si->setText(dmr_format("0.0", load.t));
    // The span check reads Panel8 and Panel11, so it must come after both have been set.
    if (isActiveWindow())
        Edit3Change(this);
    // Must stay the last step: Edit3Change and the change handlers of the fields set above call
    // arm() again, and without this the timer would keep ticking.
    Timer1->setEnabled(false);
}

// Collects the choices that are the same for the shown load and the stored row, so Timer1Timer and
// Button1Click cannot drift apart. The callers set diameter, wall and length themselves.
void TDatenmodulR::fill_pipe_choice(PipeLoadInput& in, bool sprinkler) const
{
    in.pipeDensity = pipe_material_density(ComboBox2->text());
    // The field reads like "1.0 kg/dm^3"; only its first six characters go to the parser.
    in.mediumDensity = parse_number(Edit4->text().left(6));
    in.insulated = SpeedButton2->tag() == 1;
    in.unit = RadioGroup1->itemIndex();
    // Both the number and the list position are handed over: millimetres are a typed value, while
    // the percentages are list entries.
    in.thicknessEntry = parse_number(ComboBox6->text());
    in.thicknessIndex = ComboBox6->itemIndex();
    in.materialIndex = ComboBox4->itemIndex();
    in.jacketIndex = ComboBox5->itemIndex();
    in.sprinkler = sprinkler;
    in.vds = SpeedButton5->down();
}

// Compares the typed span with the longest one allowed for the chosen pipe and its line load, and
// marks and locks the window accordingly. The check takes part only if it is switched on in the
// settings and span_check_applies agrees for this series and material.
void TDatenmodulR::Edit3Change(TObject*)
{
    const bool option = sprinkler_option();
    const int i = ComboBox1->itemIndex();
    bool applies = Einstellungen && Einstellungen->CheckBox7->checked() && span_check_applies(i, option, Panel8->caption());
    bool tooLong = false;
    if (applies) {
        const int R = StringGrid1->row();
        // A row without section values counts as 0 instead of failing in StrToFloat.
        const double Ix = StrToFloat(StringGrid1->cells(6, R).isEmpty() ? QStringLiteral("0") : StringGrid1->cells(6, R));
        const double Wx = StrToFloat(StringGrid1->cells(7, R).isEmpty() ? QStringLiteral("0") : StringGrid1->cells(7, R));
        // From N per millimetre to N per metre, as the allowed span comes in metres.
        const double q = parse_number(Panel11->caption()) * 1000;
        // A line load of 0 has no span to compare: the check is skipped.
        const std::optional<double> allowed = allowed_span_m(pipe_modulus(i, option), Ix, Wx, q);
        if (!allowed)
            applies = false;
        else
            tooLong = (Edit3->text().isEmpty() ? 0.0 : typed_number(Edit3) / 1000.0) > *allowed;
    }
    // A span of 3500 is compared as 3.5 m. Against an allowed 3.2 m the left mark turns red and
    // the right one disappears; within the limit the right one is green. When the check does not
    // apply, both show the plain button colour.
    Panel13->setColor(applies && tooLong ? clRed : clBtnFace);
    Panel14->setVisible(!(applies && tooLong));
    Panel14->setColor(applies ? clGreen : clBtnFace);
    // Both buttons lie on the same spot, and only the visible one is locked or released.
    // Button1Click reads this enabled state after a forced tick to learn the result of the check.
    for (TButton* b : {Button1, Button2})
        if (b->isVisibleTo(this))
            b->setEnabled(!(applies && tooLong));
    arm();
}

// ------------------------------------------------------- orientation

void TDatenmodulR::show_orientation_glyph()
{
    // Shows the picture for the orientation in the tag. Position 0 has a picture of its own for
    // SMD members, and a tag outside 0 to 3 leaves the button as it is.
    if (!speicher)
        return;
    const bool smd = dmr_member().left(3) == QLatin1String("SMD");
    TImage* pictures[] = {smd ? speicher->ImageRR5 : speicher->ImageRR1, speicher->ImageRR2, speicher->ImageRR3,
                          speicher->ImageRR4};
    const int o = Lage->tag();
    if (o >= 0 && o <= 3 && pictures[o])
        Lage->setGlyph(drawable_image(pictures[o]->Picture()->Graphic()));
}

void TDatenmodulR::LageClick(TObject*)
{
    const int c = Statik1 ? dmr_int(Statik1->konstruk->caption()) : 0;
    const QString r = dmr_member().left(3);
    // Each reset sets -1, which the final + 1 turns into 0. For kind 0 the orientation alternates
    // between 0 and 1, for higher kinds it runs 0, 1, 2, 3 and back to 0, and on an SMD member it
    // always ends at 0.
    int tag = Lage->tag();
    if (tag > 0 && c == 0)
        tag = -1;
    if (tag > 2 && c > 0)
        tag = -1;
    if (tag >= 0 && r == QLatin1String("SMD"))
        tag = -1;
    Lage->setTag(tag + 1);
    show_orientation_glyph();
    arm();
}

void TDatenmodulR::PaintBox1Paint(TObject*)
{
    // A schematic section around the centre 150, 150: the circles have fixed sizes whatever pipe
    // is chosen, and only the written dimensions follow it.
    TCanvas* c = PaintBox1->Canvas();
    const bool insulated = SpeedButton2->tag() == 1;
    c->Brush().setColor(clBtnFace);
    c->Pen().setColor(clBtnFace);
    c->Rectangle(0, 0, PaintBox1->width(), PaintBox1->height());
    c->Pen().setColor(clBlack);
    // The circles go from the outside in, because each smaller one is painted over the larger:
    // insulation, pipe wall, medium.
    if (insulated) {
        c->Brush().setColor(clGray);
        c->Brush().setStyle(bsDiagCross);
        c->Ellipse(50, 50, 250, 250);
    }
    c->Brush().setColor(clGray);
    c->Brush().setStyle(bsSolid);
    c->Ellipse(100, 100, 200, 200);
    const int medium = SpeedButton1->tag();
    c->Brush().setColor(medium == 0 ? clAqua : medium == 1 ? clOlive : clSilver);
    c->Ellipse(110, 110, 190, 190);
    c->Pen().setColor(clYellow);
    // The centre lines reach just past the outermost circle, whose radius is 100 with insulation
    // and 50 without.
    const int reach = insulated ? 105 : 60;
    auto line = [c](int x1, int y1, int x2, int y2) {
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
    };
    line(150 - reach, 150, 150 + reach, 150);
    line(150, 150 - reach, 150, 150 + reach);
    c->Pen().setColor(clBlue);
    c->Brush().setColor(clBlue);
    if (insulated) {
        line(50, 150, 50, 28);
        c->Polygon({TPoint{50, 28}, TPoint{56, 30}, TPoint{56, 26}});
        c->Brush().setStyle(bsClear);
        c->Font().setSize(8);
        c->TextOut(75 - c->TextWidth(Edit_si->text()) / 2, 12, Edit_si->text());
        // The text was written with a clear brush; the arrowheads that follow need the blue
        // filling again.
        c->Brush().setColor(clBlue);
    }
    line(190, 150, 190, 250);
    line(200, 150, 200, 250);
    line(180, 248, 280, 248);
    c->Polygon({TPoint{190, 248}, TPoint{184, 246}, TPoint{184, 250}});
    c->Polygon({TPoint{200, 248}, TPoint{206, 246}, TPoint{206, 250}});
    line(100, 150, 100, 25);
    line(200, 150, 200, 25);
    line(50, 28, 280, 28);
    c->Polygon({TPoint{100, 28}, TPoint{94, 30}, TPoint{94, 26}});
    c->Polygon({TPoint{200, 28}, TPoint{206, 30}, TPoint{206, 26}});
    c->Font().setSize(8);
    c->Brush().setStyle(bsClear);
    // Read back from the fields and formatted anew, starting from 0 so that an empty field still
    // gets a dimension.
    double D = 0, s = 0;
    TryStrToFloat(Edit2->text(), D);
    TryStrToFloat(Edit5->text(), s);
    const QString dText = dmr_format("0.0", D);
    c->TextOut(150 - c->TextWidth(dText) / 2, 12, dText);
    c->TextOut(220, 234, dmr_format("0.00", s));
}

// The hover picture at the editor's cursor and the position inputs.
void TDatenmodulR::Panel6Click(TObject*)
{
    // Works in two parts: first the picture of the pipe that follows the cursor, then the X and Y
    // fields from the cursor, the member's data or the portal levels. Workbench, drawing area and
    // editor must all exist.
    if (!Statik1 || !Graph01 || !ZelPlan)
        return;
    const int c = dmr_int(Statik1->konstruk->caption());
    // The drawing scale in per cent; anything below 1 is raised to 1.
    const double S = std::max(1.0, parse_number(Statik1->Edit1->text()));
    int o = Lage->tag();
    // A pipe of 108 x 3 stands in while no size has been taken over; Button1Click uses the same
    // values.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("108"));
    if (Edit5->text().isEmpty())
        Edit5->setText(QStringLiteral("3"));
    const double D = parse_number(Edit2->text());
    const double s = parse_number(Edit5->text());
    double a = parse_number(ComboBox3->text());
    const double t = insulation_thickness(D, parse_number(ComboBox6->text()), RadioGroup1->itemIndex(),
                                          ComboBox6->itemIndex());
    // Such a pipe has neither distance nor orientation, whatever the controls show. Button1Click
    // stores zeros for both in the same case.
    if (pipe_sits_on_member(dmr_member())) {
        a = 0;
        o = 0;
    }
    double off = 0;
    // Without a distance the pipe is moved by its own outside radius in drawing units. With D =
    // 108 at 50 per cent this is 54 * 50 / 100 = 27, and 20 mm of insulation add another 10.
    if (a == 0) {
        off = D / 2 * S / 100;
        if (SpeedButton2->tag() == 1)
            off += t * S / 100;
    }
    // Drawn once per visit to the canvas: leaving it for the form sets the caption back to "0",
    // and until then the finished picture is kept.
    if (ZelPlan->Panel22->caption() == QLatin1String("0") && Image_BT) {
        const PreviewSize p = pipe_preview_size(D, t, a, S, o, off);
        Image_BT->setWidth(p.width);
        Image_BT->setHeight(p.height);
        Image_BT->Image1->setBounds(0, 0, p.width, p.height);
        // Replaces the picture of the previous hover before the pipe is drawn into it.
        if (speicher_paint01)
            Image_BT->Image1->Picture()->Assign(speicher_paint01->Image1->Picture());
        // Lives until the end of this block, so the canvas is back with the editor before the
        // position fields are filled.
        DmrHoverTarget target(part_context());
        draw_pipe(target.pc, p.x, p.y, D, s, t, SpeedButton1->tag(), int(std::trunc(a)), SpeedButton2->tag(), o, S, 0,
                  o <= 1 ? QStringLiteral("1;0;0;") : QStringLiteral("0;0;0;"), 0, QString());
    }
    ZelPlan->Panel22->setCaption(QStringLiteral("1"));

    double my = 0;
    TryStrToFloat(Graph01->Edit7->text(), my);
    // The cursor read-outs are turned into millimetres: 1.25 becomes 1250.
    my *= 1000;
    // Only with this setting does the cursor write into the position fields; otherwise what the
    // user typed stays.
    const bool mouse = Einstellungen && Einstellungen->CheckBox4->checked();
    const int portal = dmr_portal();
    double lage0 = 0;
    TryStrToFloat(datenformular ? datenformular->lage0->text() : QString(), lage0);
    int levels[3] = {0, 0, 0};
    bool exists[3] = {false, false, false};
    if (PU_TX_DE_FB && berechnung_DE) {
        TEdit* heights[3] = {PU_TX_DE_FB->Edit_EB1, PU_TX_DE_FB->Edit_EB2, PU_TX_DE_FB->Edit_EB3};
        TEdit* flags[3] = {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3};
        // In orientation 1 the portal levels are shifted by 80 or 100. With 80 a level at 2500
        // counts as 2580, or as 2420 for portal kind 2 without a height from the data form.
        const int A = Statik1->RadioGroup6->itemIndex() == 0 ? 80 : 100;
        for (int k = 0; k < 3; ++k) {
            levels[k] = dmr_int(heights[k]->text());
            exists[k] = flags[k]->tag() == 1;
            if (Lage->tag() == 1)
                levels[k] += portal == 2 && lage0 <= 0 ? -A : A;
        }
    }
    // The data form gives a height: the user may not type one. On a portal it is counted down from
    // the height h: with h = 3000 and the cursor at 600, level 2400 is looked for, and if 2500
    // comes back, 500 is written. If no level comes back, the field keeps its text.
    if (lage0 > 0) {
        Edit6->setEnabled(false);
        if (portal != 0) {
            const int h = datenformular ? dmr_int(datenformular->Edit3->text()) : 0;
            if (const auto e = snapped_level_height(levels, exists, h - my))
                Edit6->setText(dmr_format("0", h - *e));
        } else {
            Edit6->setText(datenformular->lage0->text());
        }
    } else {
        // Without a given height, portal kind 2 still takes its height from the levels and locks
        // the field. In the remaining cases the user may type, and the enabled field tells
        // Button1Click to check the number.
        if (portal == 2) {
            if (const auto e = snapped_level_height(levels, exists, my))
                Edit6->setText(dmr_format("0", *e));
            Edit6->setEnabled(false);
        } else {
            Edit6->setEnabled(true);
            if (mouse)
                Edit6->setText(FloatToStr(my));
        }
        if (c > 0 && mouse) {
            double mx = 0;
            TryStrToFloat(Graph01->Edit1->text(), mx);
            Edit1->setText(FloatToStr(mx * 1000));
        }
    }
    double mx = 0;
    TryStrToFloat(Graph01->Edit1->text(), mx);
    // Positions left of the origin are written as 0.
    mx = std::max(0.0, mx * 1000);
    if (mouse)
        Edit1->setText(FloatToStr(mx));
}

// ---------------------------------------------------------- placement


void TDatenmodulR::Button1Click(TObject*)
{
    // Takes the pipe over, new or changed. The order is: number check, pending tick, load limit,
    // length, duplicate, position on the carrier, writing the row, closing steps. Some refusals
    // return and leave the window as it is; others only prevent the writing and still run the
    // closing steps.
    if (!DataModule1)
        return;
    if (!accept_numbers(pipe_numbers(this, Edit6->isEnabled())))
        return;
    // The sizes of the chosen row (hidden diameter, wall) and the load
    // read-out follow the grid a tick after a choice: taken over before it,
    // the pipe was written with the sizes of the row chosen earlier (a pipe
    // taken over at once in its change window got the first row's, its load
    // 0,22 -> 0,03 kN under its own designation). A choice still waiting for
    // its tick is taken in now: what the form shows counts.
    if (Timer1->enabled() && DataModule1->ADOQuery_SK_Rohr->Active()) {
        Timer1Timer(this);
        // The span check the tick ran refuses the chosen size: said, as the
        // red mark beside the span shows it.
        const TButton* pressed = Button2->isVisibleTo(this) ? Button2 : Button1;
        if (!pressed->enabled()) {
            Application->MessageBox(lookup_text(890), lookup_text(378), MB_OK);
            return;
        }
    }
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    const bool option = sprinkler_option();
    const int kind = Statik1 ? dmr_int(Statik1->konstruk->caption()) : 0;
    const int portal = dmr_portal();
    const QString member = dmr_member();
    // Opened for a change, the dialog never adds a pipe.
    const bool changing = Button2->tag() == 1 || element_change::bound(this);
    // A window opened for one pipe carries its ID, so the right row is known even if Button2Click
    // did not set it.
    if (element_change::bound(this))
        changeId = int(element_change::bound_id(this));
    // From here on the hidden fields are read as they stand, so empty ones get the same 108 x 3
    // that the hover picture uses.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("108"));
    if (Edit5->text().isEmpty())
        Edit5->setText(QStringLiteral("3"));
    const double D = parse_number(Edit2->text());
    const double s = parse_number(Edit5->text());
    double L = typed_number(Edit3);
    if (L <= 0)
        L = 1;
    const QString designation = pipe_designation(Panel7a->caption(), lookup_text(214), D, s);
    bool refused = false;
    bool written = false;

    // Point-load capacity of the member.
    if (!q->Active())
        q->Open();
    // One pass over the construction's rows gives two extracts: members for the load class,
    // carriers for finding what holds the pipe.
    std::vector<MemberRow> members;
    std::vector<CarrierRow> carriers;
    for (const OhneRow& r : read_ohne_rows(*q)) {
        members.push_back({r.LK, r.Bauteil});
        carriers.push_back({r.LK, r.Bauteil, r.Text02, r.Y, r.XL2, r.W01, r.Richtung});
    }
    const int cls = member_class(members);
    const bool customer = ZelPlan && ZelPlan->SB_4C->down();
    // With SB_4C down an overload is refused outright; without it the user is asked and may go on.
    if (cls != 0) {
        const double limit = point_load_limit(cls, customer, Graph01 ? Graph01->Panel19->caption() : QString());
        // Back from the newtons kept in the tag, so the comparison is free of the rounded,
        // translated text of the caption.
        const double load = Panel9->tag() / 1000.0;
        // Class 0 skips this check altogether, and it applies to kind 0 outside the fire case
        // only.
        if (load > limit && kind == 0 && !input::fire_case()) {
            if (customer) {
                Application->MessageBox(lookup_text(993) + QStringLiteral(" ") + lookup_text(313) + QStringLiteral("\n") +
                                            lookup_text(360) + QStringLiteral("!"),
                                        lookup_text(354), MB_OK);
                // Does not return: the position is still checked and the closing steps still run,
                // only the row is not written.
                refused = true;
            } else if (Application->MessageBox(lookup_text(993) + QStringLiteral(" ") + lookup_text(313) +
                                                   QStringLiteral("!\n") + lookup_text(365) + QStringLiteral("?"),
                                               lookup_text(354), MB_YESNO) == IDNO) {
                refused = true;
            }
        }
    }

    // The smallest whole span accepted is 100; a shorter one ends in the message at the else
    // branch, and nothing is written.
    if (L > 99) {
        // 0 lets the pipe be written, 1 means the user declined a second pipe at the same place,
        // and -1 means the position was refused.
        int state = 0;
        const double x = typed_number(Edit1);
        const double y = parse_number(Edit6->text());
        if (!changing && kind == 0) {
            for (q->First(); !q->Eof(); q->Next()) {
                // On a portal X is stored 500 less than it is typed, so 500 is added for the
                // comparison: a stored 700 meets a typed 1200. A pipe counts as a duplicate if X
                // and Y1 are equal and its kind is "RR".
                const double X = q->FieldByName(QStringLiteral("X")).AsFloat() + (portal ? 500 : 0);
                if (X == x && q->FieldByName(QStringLiteral("Y1")).AsFloat() == y &&
                    q->FieldByName(QStringLiteral("LK")).AsString() == QLatin1String("RR")) {
                    if (Application->MessageBox(lookup_text(376), lookup_text(214) + QStringLiteral(" ") + lookup_text(372),
                                                MB_YESNO) == IDNO)
                        state = 1;
                    break;
                }
            }
        }
        // Gathers what resolve_pipe_carrier needs to find the rail, bracket or portal level for
        // this position. Values of forms that do not exist keep the defaults of CarrierInput.
        CarrierInput ci;
        ci.kind = kind;
        ci.portal = portal;
        ci.orientation = Lage->tag();
        ci.xText = Edit1->text();
        ci.yText = Edit6->text();
        ci.memberPrefix = member.left(3);
        if (datenformular) {
            TryStrToFloat(datenformular->lagex0->text(), ci.memberX);
            ci.ceilingY = dmr_int(datenformular->Edit3->text());
        }
        if (DBTeile)
            TryStrToFloat(DBTeile->MS_Lang->caption(), ci.railLength);
        if (PU_TX_DE_FB && berechnung_DE) {
            ci.portalSpan = dmr_int(PU_TX_DE_FB->Edit5->text());
            TEdit* heights[3] = {PU_TX_DE_FB->Edit_EB1, PU_TX_DE_FB->Edit_EB2, PU_TX_DE_FB->Edit_EB3};
            TEdit* depths[3] = {berechnung_DE->TR_E1, berechnung_DE->TR_E2, berechnung_DE->TR_E3};
            TEdit* flags[3] = {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3};
            for (int k = 0; k < 3; ++k) {
                ci.levelHeight[k] = dmr_int(heights[k]->text());
                ci.levelDepth[k] = dmr_int(depths[k]->text());
                ci.levelExists[k] = flags[k]->tag() == 1;
            }
        }
        const TPipeCarrier carrier = resolve_pipe_carrier(ci, carriers);
        // A pipe before the start or past the end of the rail, bracket or
        // portal level that would carry it is refused as the force window
        // refuses it, naming the field and where the member starts or ends;
        // the window stays open with what was typed.
        const QString xField = Label1->caption().trimmed() + QStringLiteral(" x");
        if (!carrier.accepted && kind == 0 && portal == 0 &&
            refuse_load_off_member(load_at(xField, std::trunc(x)), wall_member_designation(), 0, ci.railLength))
            return;
        if (!carrier.accepted && kind == 0 && portal != 0) {
            std::vector<PointLoadRow> rows;
            // The scan moves the record position of the shared query, so it is put back afterwards
            // if it named a valid record.
            const int recNo = q->RecNo();
            for (q->First(); !q->Eof(); q->Next())
                rows.push_back({q->FieldByName(QStringLiteral("LK")).AsString(),
                                q->FieldByName(QStringLiteral("Bauteil")).AsString()});
            if (recNo > 0 && recNo <= q->RecordCount())
                q->setRecNo(recNo);
            // A level is checked from 1000 in the typed X: with a span of 4000 it reaches from
            // 1000 to 5000.
            if (refuse_load_off_member(load_at(xField, std::trunc(x)), portal_level_designation(rows, carrier.level), 1000,
                                       ci.portalSpan + 1000))
                return;
        }
        // Kinds 1 and 2 with orientation 0 or 1 hang the pipe on a bracket. Its load is checked at
        // half the attachment height: a bracket at 2000 with an attachment of 100 gives 2050, the
        // height later stored in W20.
        const bool besideMember = (kind == 1 || kind == 2) && Lage->tag() <= 1;
        if (carrier.accepted && besideMember &&
            refuse_load_past_bracket(xField, x, carrier.carrier_designation, carrier.carrier_direction,
                                     carrier.carrier_y + carrier.attachment_height / 2, carrier.carrier_y))
            return;
        // The height found for the carrier replaces the typed one. It goes into the field because
        // Y1 is stored from there further down.
        if (carrier.supportY)
            Edit6->setText(FloatToStr(*carrier.supportY));
        if (!carrier.accepted && changing) {
            // Refused for its position, a change keeps its window and values.
            Application->MessageBox(lookup_text(carrier.message), lookup_text(354), MB_OK);
            return;
        }
        // A new pipe refused for its position is reported, but the closing steps follow all the
        // same. A row still being edited is given up first.
        if (!carrier.accepted) {
            if (kind == 0 && portal == 0 && q->State() != dsBrowse)
                q->Cancel();
            Application->MessageBox(lookup_text(carrier.message), lookup_text(354), MB_OK);
            state = -1;
        }

        // True only once the query stands on a fresh or found row in edit state. A change whose ID
        // is missing or no longer found writes nothing, so no other row can be hit.
        bool ready = false;
        if (state == 0 && !refused) {
            if (!changing) {
                q->Append();
                ready = true;
            } else if (changeId != 0 && element_change::seek_id(changeId) > 0) {
                q->Edit();
                ready = true;
            }
        }
        if (ready) {
            // A value the table refuses ends the apply with the appended or
            // edited row given up, so the construction keeps no half-made pipe.
            try {
                const PipeSeries series = pipe_series(ComboBox1->itemIndex(), option);
                const int o = Lage->tag();
                const bool sitsOn = pipe_sits_on_member(member);
                PipeLoadInput in;
                in.D = D, in.s = s, in.L = L;
                // The weight is worked out again from the current inputs instead of being read
                // from the display. Whether it is a sprinkler pipe comes from the series itself
                // here.
                fill_pipe_choice(in, series.sprinkler);
                const PipeLoad w = pipe_row_weight(in);
                const int xi = int(std::trunc(x));

                dmr_set_number(q, "W24", carrier.carrier_y);
                // A pipe changed in place keeps its short name (see
                // placement::write_row): taken over unchanged in another
                // language than its file's, it stays unchanged.
                if (!changing || q->FieldByName(QStringLiteral("Kurzzeichen")).AsString().isEmpty())
                    dmr_set_text(q, "Kurzzeichen", lookup_text(214));
                dmr_set_text(q, "Text01", Edit9->text());
                if (portal)
                    dmr_set_number(q, "Kraft3", carrier.level);
                dmr_set_text(q, "XL1", FloatToStr(D));
                dmr_set_text(q, "XL2", FloatToStr(s));
                dmr_set_text(q, "W04", FloatToStr(L));
                dmr_set_text(q, "Bauteil", designation);
                dmr_set_number(q, "W05", parse_number(Panel5->caption()));
                dmr_set_number(q, "W12", series.code);
                // A negative value means the series has none; W11 is then left alone, as W10 is
                // for a material without a code.
                if (series.special >= 0)
                    dmr_set_number(q, "W11", series.special);
                if (const auto code = pipe_material_code(ComboBox2->text()))
                    dmr_set_number(q, "W10", *code);
                if (series.sprinkler)
                    dmr_set_text(q, "Text02", SpeedButton5->down() ? QStringLiteral("VdS") : QStringLiteral("FM"));
                // Sprinkler pipes are stored with a density of 7.85 whatever material is set.
                dmr_set_text(q, "W02", FloatToStr(series.sprinkler ? 7.85 : in.pipeDensity));
                dmr_set_text(q, "W08", FloatToStr(in.mediumDensity));
                const int medium = SpeedButton1->tag();
                dmr_set_text(q, "W01", QString::number(medium == 0 || medium == 1 ? medium : 2));
                dmr_set_text(q, "W03", QString::number(SpeedButton2->tag()));
                // Orientation and distance are stored as 0 for a pipe that sits on the member,
                // matching what the hover picture showed.
                dmr_set_text(q, "Richtung", QString::number(sitsOn ? 0 : o));
                dmr_set_text(q, "W07", sitsOn ? QStringLiteral("0") : ComboBox3->text());
                // The portal's offset of 500 is taken off: 1200 typed is stored as 700. The
                // duplicate check adds it back.
                if (portal)
                    dmr_set_number(q, "X1", xi - 500);
                else
                    dmr_set_text(q, "X1", Edit1->text());
                // On a bracket at 2000 with an attachment height of 100, orientation 0 stores 2100
                // in Y1 and orientation 1 stores 2000. In the other cases the field's height
                // counts.
                const bool vertical = kind == 1 || kind == 2;
                if (vertical && o == 0)
                    dmr_set_text(q, "Y1", FloatToStr(carrier.carrier_y + carrier.attachment_height));
                else if (vertical && o == 1)
                    dmr_set_text(q, "Y1", QString::number(carrier.carrier_y));
                else
                    dmr_set_text(q, "Y1", Edit6->text());
                // X depends on the kind: the typed position less 500 on a portal, the distance
                // from the ceiling for kind 1 (3000 - 2000 = 1000), the bracket's own height for
                // kind 2, and the typed position otherwise.
                if (portal)
                    dmr_set_number(q, "X", xi - 500);
                else if (kind == 1)
                    dmr_set_text(q, "X", QString::number(int(std::trunc(double(ci.ceilingY - carrier.carrier_y)))));
                else if (kind == 2)
                    dmr_set_text(q, "X", QString::number(carrier.carrier_y));
                else
                    dmr_set_text(q, "X", QString::number(xi));
                dmr_set_text(q, "Y", QString::number(carrier.carrier_y));
                dmr_set_text(q, "LK", QStringLiteral("RR"));
                dmr_set_text(q, "W06", QString::number(ComboBox5->itemIndex()));
                // The sign carries the unit: 30 mm is stored as -30, while 50 % is stored as 50.
                dmr_set_text(q, "W13", FloatToStr(in.unit == 1 ? -in.thicknessEntry : in.thicknessEntry));
                dmr_set_text(q, "W14", QString::number(ComboBox4->itemIndex()));
                dmr_set_number(q, "W28", RadioGroup1->itemIndex());
                dmr_set_number(q, "W26", ComboBox6->itemIndex());
                dmr_set_number(q, "W27", w.t);
                dmr_set_text(q, "Kraft1", FloatToStr(w.G));
                // The bracket that carries the pipe is recorded with the row: its designation,
                // direction and height, the load, and the pipe's distance from the member. On an
                // SMD member that distance is 0 and W21 is not written.
                if (vertical && o <= 1) {
                    dmr_set_text(q, "Text02", carrier.carrier_designation);
                    dmr_set_number(q, "W15", arm_code(carrier.carrier_designation));
                    dmr_set_number(q, "W16", carrier.carrier_direction);
                    const bool smd = member.left(3) == QLatin1String("SMD");
                    dmr_set_number(q, "W17", smd ? 0 : x - ci.memberX);
                    dmr_set_number(q, "W18", carrier.carrier_y);
                    dmr_set_number(q, "W19", w.G);
                    dmr_set_text(q, "W20", FloatToStr(carrier.carrier_y + carrier.attachment_height / 2));
                    if (!smd)
                        dmr_set_number(q, "W21", x - ci.memberX);
                }
                // On the rail the number is "01"; on a portal it is made from the level, so level
                // 2 gives "02".
                if (kind == 0)
                    dmr_set_text(q, "ZN", portal ? QStringLiteral("0%1").arg(carrier.level) : QStringLiteral("01"));
                else
                    // The drawing numbers a pipe after the bracket it lies
                    // on: one moved to another bracket must not keep the
                    // number of the one it left, or the load correction
                    // would put it back there.
                    dmr_set_text(q, "ZN", QString());
                // The same text that Panel6Click gives the hover drawing for this orientation.
                dmr_set_text(q, "XYPos", o <= 1 ? QStringLiteral("1;0;0;") : QStringLiteral("0;0;0;"));
                q->Post();
                // Set only after the row has been posted, as the construction is marked changed by
                // it.
                written = true;
            } catch (...) {
                // Only a row still open has anything to give up. The error is passed on, so the
                // closing steps below do not run after it.
                if (q->State() != dsBrowse)
                    q->Cancel();
                throw;
            }
        }
    } else {
        Application->MessageBox(lookup_text(377), lookup_text(378), MB_OK);
    }

    // Closing steps of every run.
    if (changing) {
        // After a change the parts window is brought up to date and this one closes; FormClose
        // then ends the placement and closes the catalogue query.
        if (DBTeile)
            DBTeile->Button2Click(this);
        Close();
    }
    Edit9->setText(QString());
    // Setting the button's state does not run its click handler, so the handler is called
    // explicitly.
    if (portal && ZelPlan) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28Click(this);
    }
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    if (ZelPlan && ZelPlan->SpeedButton28->down())
        ZelPlan->SpeedButton28Click(this);
    // A refused pipe leaves the construction as it was: not marked changed.
    if (Graph01 && written)
        Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    // Sorting moves rows, so a record number taken before no longer names the same pipe; rows to
    // change are found by their ID.
    q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    if (DBTeile)
        DBTeile->FormActivate(this);
}

void TDatenmodulR::Button2Click(TObject*)
{
    // The tag makes Button1Click change a row instead of adding one. The guard below takes tag and
    // ID back even if writing fails with an exception; otherwise the next new pipe would be
    // treated as a change.
    Button2->setTag(1);
    struct Reset {
        TDatenmodulR* f;
        ~Reset()
        {
            f->Button2->setTag(0);
            f->changeId = 0;
        }
    } reset{this};
    if (DBTeile && DataModule1) {
        TStringGrid* list = DBTeile->StringGrid1;
        TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
        // Opened for a change, the dialog changes its own pipe, whatever the
        // list marks now; a pipe deleted meanwhile is said to be gone.
        if (element_change::bound(this)) {
            if (!element_change::gone(this) && locate_ohne_id(*q, int(element_change::bound_id(this)))) {
                Button1->setTag(q->RecNo());
                changeId = int(element_change::bound_id(this));
                Button1Click(this);
            }
        }
        // Otherwise the element list keeps each row's ID beside it: the
        // marked pipe is found by it, whatever order the list and the query
        // have.
        for (int r = 1; !element_change::bound(this) && r < list->rowCount(); ++r) {
            // Marked rows carry "*" in column 0. An ID that is empty or unreadable becomes 0 and
            // is skipped, as are parts other than pipes.
            if (list->cells(0, r) != QLatin1String("*"))
                continue;
            const int id = list->cells(12, r).toInt();
            if (id == 0 || !locate_ohne_id(*q, id))
                continue;
            if (q->FieldByName(QStringLiteral("LK")).AsString() != QLatin1String("RR"))
                continue;
            Button1->setTag(q->RecNo());
            changeId = id;
            Button1Click(this);
            // One pipe per click: Button1Click has refreshed the parts window by now, so the marks
            // of the list may no longer fit.
            break;
        }
    }
    // Cleared already here, so the handlers of the other windows called below do not run in change
    // mode.
    Button2->setTag(0);
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(this);
    if (DBTeile)
        DBTeile->Button2Click(this);
    if (ZelPlan && ZelPlan->Panel31->caption() == QLatin1String("Auto")) {
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(this);
    }
}

// ------------------------------------------------------ window events

void TDatenmodulR::FormActivate(TObject*)
{
    // A screen scaled to 125 per cent gets a smaller font and a larger form
    // so that the fixed layout still fits.
    const bool scaled = Screen && Screen->pixelsPerInch() * 100 == 125 * 96;
    // The test is for exactly 125 per cent: 120 pixels per inch give 12000 on both sides, while
    // 144 give 14400 and keep the normal size.
    const int size = scaled ? 7 : 8;
    Font().setSize(size);
    for (TControl* c : std::initializer_list<TControl*>{ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5,
                                                        ComboBox6, StringGrid1})
        c->Font().setSize(size);
    // The heights are of the client area: the buttons at the foot stand above
    // the status line, which a window height counting the title bar cut.
    if (scaled) {
        setWidth(760);
        setHeight(464);
        Edit2->setLeft(125);
        Edit5->setTop(230);
    } else {
        setHeight(408);
        setWidth(656);
    }
    // A window tag of 1 protects a designation already filled in from being cleared at activation.
    if (tag() != 1)
        Edit9->setText(QString());
    if (Graph01)
        Graph01->PaintBox3->setTag(1);
    // SMD members know only orientation 0, the same rule LageClick keeps.
    if (dmr_member().left(3) == QLatin1String("SMD"))
        Lage->setTag(0);
    // The button shows the orientation the pipe will be placed in, also
    // before its first click.
    show_orientation_glyph();
    set_texts();
    // A tag of 1 asks for a fresh start: texts, first pipe, position and orientation are set once,
    // and the tag is cleared at the end so that later activations leave the user's choices alone.
    if (ComboBox1->tag() == 1) {
        // Only kind 0 without a portal takes its height from the data form here.
        const bool kindWithDefault = Statik1 && dmr_int(Statik1->konstruk->caption()) == 0 && dmr_portal() == 0;
        if (kindWithDefault && datenformular)
            Edit6->setText(datenformular->lage0->text());
        rebuild_lists();
        SpeedButton2->setCaption(lookup_text(SpeedButton2->tag() == 1 ? 374 : 375));
        Panel27->setCaption(lookup_text(6));
        if (SpeedButton1->tag() == 0)
            SpeedButton1->setCaption(lookup_text(287));
        StringGrid1->setCol(2);
        if (StringGrid1->rowCount() > 4)
            StringGrid1->setRow(4);
        StringGrid1->Invalidate();
        // Placed beside the drawing the first time only, 25 pixels inside its right edge; the tag
        // remembers it, so a window the user moved stays where it is.
        if (ansicht->tag() == 0) {
            setTop(125);
            if (Graph01)
                setLeft(Graph01->left() + Graph01->width() - width() - 25);
            ansicht->setTag(1);
        }
        // With this button down the pipe starts in orientation 1, and the picture set above has to
        // be renewed.
        if (matrix4C && matrix4C->DE_AN_Pontix->down()) {
            Lage->setTag(1);
            LageRX->setTag(0);
            show_orientation_glyph();
        }
        ComboBox1->setTag(0);
    }
    // Comes after the font size and the lists have been set, since both change the widths
    // measured.
    fit_grid_columns();
    arm();
}

void TDatenmodulR::FormDeactivate(TObject*)
{
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

void TDatenmodulR::FormClose(TObject*, TCloseAction&)
{
    // Closing ends the pipe placement; the pipe catalogue query is closed too.
    end_placement_mode();
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    if (DataModule1)
        DataModule1->ADOQuery_SK_Rohr->Close();
    // With the query closed a tick would return before switching the timer off, so it is stopped
    // here.
    Timer1->setEnabled(false);
}
