/*
 * Runs the dialog for a rectangular duct, from typed measures to the LKA row in the element list.
 * A change in a field leads to Edit1Change, which checks the measures and requests a repaint; the
 * paint draws the sketch, writes the loads into two labels and starts Timer2, which picks a rail
 * as traverse and rates its deflection. place_at appends a new row after OK, while change_row
 * fills the fields from a row that Button5Click writes back. Much state lives in controls: later
 * steps read loads, stress and the traverse mark from there, so a paint must have come first. The
 * form's tag is 1 while a placement is open, 0 after OK, 5 after cancelling, and the row number
 * during a change.
 */
#include "kanalu.h"
#include "NumberField.h"

#include <QFontMetrics>

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBTeile.h"
#include "DuctCalc.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "DesignNumbers.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"

#include <QPainter>

#include <cmath>
#include <tuple>

FormRef<Trechteckkanal> rechteckkanal;

namespace {
// The result may be null and the query may be closed, so callers check both before they read a
// record.
TADOQuery* rails()
{
    return DataModule1 ? DataModule1->ADOQuery_SK_NC : nullptr;
}

double number(const TEdit* e)
{
    return parse_number(e->text());
}

// Read as the check read it when it took the field; an empty edit counts as 0.
double strict_or_zero(const TEdit* e)
{
    return typed_number(e, 0);
}

// The same while the user types: a text that is no number yet counts as 0
// in the loads shown; OK and Änderung refuse it with the field's message.
double typed_or_zero(const TEdit* e)
{
    return typed_number(e, 0);
}

// Gives a refusal message the name the user sees beside the field. findChild also searches nested
// controls, so Label19 inside Panel19 is found; if there is no such control, the object name
// serves instead.
QString caption_of(const Trechteckkanal* f, const char* label)
{
    auto* c = dynamic_cast<TControl*>(f->findChild<QWidget*>(QLatin1String(label)));
    return c ? c->caption().trimmed() : QString::fromLatin1(label);
}

// The duct's dimensions, position and loads as typed: lengths and loads
// from 0 (the dialog starts at 0 until a duct is chosen), the offset Ay
// with its sign (below the rail a standing duct).
std::vector<DialogNumber> duct_numbers(Trechteckkanal* f)
{
    const NumberLimits length = drawing_millimetres();
    const NumberLimits amount{0, 100000, true, false, QString()};
    // EditKy is left out because it is not typed: it is disabled and filled by Edit1Change.
    const std::tuple<TEdit*, const char*, NumberLimits> fields[] = {
        {f->EditKB, "PanelKB", length},    {f->EditKH, "PanelKH", length},
        {f->EditKs, "PanelKs", length},    {f->EditKD, "PanelKD", length},
        {f->EditDichteKD, "PanelDichte", amount}, {f->EditKx, "PanelKx", length},
        {f->EditKSW, "PanelKSW", length},  {f->EditSk, "PanelSk", amount},
        {f->EditAy, "Label19", {-100000, 100000, true, false, QStringLiteral("mm")}},
        {f->EditTx, "Label17", length},    {f->EditSm, "Label35", amount}};
    std::vector<DialogNumber> out;
    // The caption is fetched when it is asked for, so it follows a change of language. label =
    // label copies the structured binding, which a lambda could not capture by plain name before
    // C++20. The entries hold pointers to the form and its edits and must not outlive them.
    for (const auto& [edit, label, limits] : fields)
        out.push_back({edit, [f, label = label] { return caption_of(f, label); }, limits});
    return out;
}

// Settles which rails select_rail can propose at all. Outside a fire case each rail with Traverse
// above 0 qualifies; in a fire case it must be marked HB, or HBN as well while TB_Profile is down.
QString rail_sql()
{
    QString sql = QStringLiteral("select * from NC_21 WHERE Traverse>0");
    if (!input::fire_case())
        return sql;
    if (ZelPlan && ZelPlan->TB_Profile->down())
        return sql + QStringLiteral(" AND (HBemessung = 'HB' OR HBemessung = 'HBN')");
    return sql + QStringLiteral(" AND HBemessung = 'HB'");
}

// A table of the duct row's values, read from the controls before the row
// is touched, so a conversion error leaves the row unchanged.
struct DuctRowValues {
    // Named after the columns: XL1 is KB, XL2 KH, W03 Ks, W04 KD, W05 Ay, W08 KSW, W10 the density
    // and Kraft1 Sk. W06 is the jacket's list index, W07 Sm and W02 the fittings. W11 is Tx less
    // 100 and W12 the traverse stress, both 0 without a traverse. Richtung is 1 for a standing
    // duct.
    QString Text01, Text02;
    double Kraft1 = 0, XL1 = 0, XL2 = 0, W01 = 0, W03 = 0, W04 = 0, W05 = 0, W07 = 0, W08 = 0, W10 = 0;
    double W11 = 0, W12 = 0;
    int W02 = 0, W06 = 0, x = 0, Richtung = 0;
};
}  // namespace

namespace {
// One frame of the hanging/standing button: the member in blue, the duct
// grey with its insulation, under the member on a traverse or on top of it.
void draw_duct_frame(QPainter& p, const QRect& r, bool hanging, bool greyed)
{
    const QColor member = greyed ? QColor(160, 160, 160) : QColor(0, 0, 255);
    const QColor duct = greyed ? QColor(215, 215, 215) : QColor(150, 150, 150);
    const QColor line = greyed ? QColor(140, 140, 140) : QColor(0, 0, 0);
    p.setPen(line);
    const int x = r.left();
    const int y = r.top();
    const int w = r.width();
    if (hanging) {
        // drawRect covers one pixel more than the height it is given: 15 from y + 14 ends at y +
        // 29, right above the traverse at y + 30. The standing duct ends at y + 27 in the same
        // way, on the member at y + 28.
        p.fillRect(x + 4, y + 3, w - 8, 5, member);
        p.drawLine(x + 9, y + 8, x + 9, y + 30);
        p.drawLine(x + w - 10, y + 8, x + w - 10, y + 30);
        p.fillRect(x + 6, y + 30, w - 12, 3, line);
        p.setBrush(duct);
        p.drawRect(x + 12, y + 14, w - 25, 15);
    } else {
        p.setBrush(duct);
        p.drawRect(x + 10, y + 10, w - 21, 17);
        p.fillRect(x + 4, y + 28, w - 8, 5, member);
    }
    p.setBrush(Qt::NoBrush);
}

// The button's four frames side by side: up (standing), greyed, pressed and
// down (hanging).
QImage duct_glyphs()
{
    const int w = 44, h = 36;
    // Four frames of 44 pixels make one picture 176 wide, which has to agree with setNumGlyphs(4)
    // in the constructor.
    QImage img(4 * w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    draw_duct_frame(p, QRect(0, 0, w, h), false, false);
    draw_duct_frame(p, QRect(w, 0, w, h), false, true);
    draw_duct_frame(p, QRect(2 * w, 0, w, h), true, false);
    draw_duct_frame(p, QRect(3 * w, 0, w, h), true, false);
    return img;
}

// The explanatory picture behind "Info": a duct hanging on a traverse under
// the member with the measures the fields name.
QImage duct_explanation(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    p.setFont(f);
    const int s = size;
    // The member with its two rods and the traverse.
    p.fillRect(s / 10, s / 10, s * 8 / 10, s / 20, QColor(0, 0, 255));
    p.setPen(QPen(Qt::black, 2));
    const int rodL = s * 2 / 10, rodR = s * 8 / 10, traverse = s * 3 / 4;
    p.drawLine(rodL, s * 3 / 20, rodL, traverse);
    p.drawLine(rodR, s * 3 / 20, rodR, traverse);
    p.fillRect(s * 3 / 20, traverse, s * 7 / 10, s / 40, Qt::black);
    // The duct with its insulation on the traverse.
    const QRect insulation(s * 3 / 10 - 8, s * 7 / 20 - 8, s * 4 / 10 + 16, traverse - s * 7 / 20 + 8);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 230, 150));
    p.drawRect(insulation);
    p.setBrush(QColor(170, 170, 170));
    // Leaves 8 pixels of insulation below the duct. With a size of 412 the traverse is at 309 and
    // the duct starts at 144 with a height of 157, while the insulation starts at 136 and is 173
    // high, reaching the traverse.
    const QRect duct(s * 3 / 10, s * 7 / 20, s * 4 / 10, traverse - s * 7 / 20 - 8);
    p.drawRect(duct);
    p.setBrush(Qt::NoBrush);
    // Measures.
    p.setPen(QColor(200, 0, 0));
    p.drawLine(duct.left(), duct.top() - 20, duct.right(), duct.top() - 20);
    p.drawText(QRect(duct.left(), duct.top() - 38, duct.width(), 16), Qt::AlignCenter, QStringLiteral("KB"));
    p.drawLine(duct.right() + 20, duct.top(), duct.right() + 20, duct.bottom());
    p.drawText(QRect(duct.right() + 24, duct.center().y() - 8, 40, 16), Qt::AlignLeft, QStringLiteral("KH"));
    p.drawText(QRect(insulation.left() - 30, insulation.top() + 4, 28, 16), Qt::AlignRight, QStringLiteral("Ks"));
    p.drawLine(rodL, traverse + 24, rodR, traverse + 24);
    p.drawText(QRect(rodL, traverse + 28, rodR - rodL, 16), Qt::AlignCenter, QStringLiteral("Tx"));
    p.drawLine(s / 12, s * 3 / 20, s / 12, duct.top());
    p.drawText(QRect(4, (s * 3 / 20 + duct.top()) / 2 - 8, s / 12 - 6, 16), Qt::AlignRight, QStringLiteral("Ay"));
    return img;
}
}  // namespace

// Creates all controls first and connects the handlers at the end. The texts set on the way
// therefore start no evaluation while other fields are still missing; the first one comes from
// place_at or change_row.
Trechteckkanal::Trechteckkanal()
{
    setObjectName(QStringLiteral("rechteckkanal"));
    setCaption(QStringLiteral("Auswahl Rechteckkanal"));
    setClientWidth(468);
    setClientHeight(575);

    auto label = [this](const char* name, int t, const QString& caption) {
        TPanel* p = make_control<TPanel>(this, name, 8, t, 60, 21, caption);
        p->setAlignment(taLeftJustify);
        return p;
    };
    make_control<TLabel>(this, "Label1", 8, 10, 80, 16, QStringLiteral("Bezeichnung"));
    Edit8 = make_control<TEdit>(this, "Edit8", 90, 8, 100, 21);
    Edit8->setMaxLength(10);
    // Each entry holds the address of a member pointer, so one loop creates the edit and fills the
    // member. The rows are 25 pixels apart from 36, which puts the ninth, EditSk, at 236.
    const struct {
        TEdit** edit;
        const char* name;
        const char* panel;
        const char* caption;
        const char* text;
        bool digits;
    } inputs[] = {
        {&EditKB, "EditKB", "PanelKB", " KB", "0", false},
        {&EditKH, "EditKH", "PanelKH", " KH", "0", false},
        {&EditKs, "EditKs", "PanelKs", " Ks", "0", false},
        {&EditKD, "EditKD", "PanelKD", " KD", "0", true},
        {&EditDichteKD, "EditDichteKD", "PanelDichte", " KD", "100", true},
        {&EditKx, "EditKx", "PanelKx", " Kx", "0", true},
        {&EditKy, "EditKy", "PanelKy", " Ky", "0", true},
        {&EditKSW, "EditKSW", "PanelKSW", " KSW", "1000", true},
        {&EditSk, "EditSk", "PanelSk", " Sk", "0", false},
    };
    int t = 36;
    for (const auto& in : inputs) {
        label(in.panel, t, QString::fromUtf8(in.caption));
        *in.edit = make_control<TEdit>(this, in.name, 70, t, 70, 21);
        (*in.edit)->setText(QLatin1String(in.text));
        (*in.edit)->setNumbersOnly(in.digits);
        (*in.edit)->setAlignment(taRightJustify);
        t += 25;
    }
    EditKy->setEnabled(false);
    Panel19 = make_control<TPanel>(this, "Panel19", 150, 36, 130, 21);
    make_control<TLabel>(Panel19, "Label19", 2, 3, 40, 16, QStringLiteral(" Ay"));
    EditAy = make_control<TEdit>(Panel19, "EditAy", 60, 0, 70, 21);
    EditAy->setText(QStringLiteral("0"));
    EditAy->setNumbersOnly(true);
    Panel17 = make_control<TPanel>(this, "Panel17", 150, 61, 130, 21);
    make_control<TLabel>(Panel17, "Label17", 2, 3, 40, 16, QStringLiteral(" Tx"));
    EditTx = make_control<TEdit>(Panel17, "EditTx", 60, 0, 70, 21);
    EditTx->setText(QStringLiteral("0"));
    EditTx->setNumbersOnly(true);
    // The jacket's label has the column's whole width, its list stands beside
    // the column: "Sheet jacket" and its translations are longer than the
    // German word the row was drawn for.
    make_control<TLabel>(this, "Label39", 150, 90, 138, 16, QStringLiteral(" Blechmantel"));
    ComboBox1 = make_control<TComboBox>(this, "ComboBox1", 290, 88, 70, 21);
    ComboBox1->items().setText(QStringLiteral("ohne\nStahl\nAlublech"));
    ComboBox1->setItemIndex(0);
    Panel35 = make_control<TPanel>(this, "Panel35", 150, 113, 130, 21);
    make_control<TLabel>(Panel35, "Label35", 2, 3, 40, 16, QStringLiteral(" Sm"));
    EditSm = make_control<TEdit>(Panel35, "EditSm", 60, 0, 70, 21);
    EditSm->setText(QStringLiteral("0"));
    Panel35->setVisible(false);
    CheckBox1 = make_control<TCheckBox>(this, "CheckBox1", 150, 140, 140, 20, QStringLiteral("mit Kanaleinbauten"));
    CheckBox1->setChecked(true);
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 290, 36, 60, 46);
    SpeedButton1->setNumGlyphs(4);
    SpeedButton1->setGlyph(duct_glyphs());
    // Alone in its group and allowed to be up, the button works as a switch: down means a hanging
    // duct, up a standing one.
    SpeedButton1->setGroupIndex(1);
    SpeedButton1->setAllowAllUp(true);
    SpeedButton1->setDown(true);
    Label8 = make_control<TLabel>(this, "Label8", 150, 166, 200, 16, in_locale_decimals(QStringLiteral("Belastung 0,00 kN/m")));
    Label20 = make_control<TLabel>(this, "Label20", 150, 186, 200, 16, in_locale_decimals(QStringLiteral("0,00 kN/KSW")));

    DBCtrlGrid1 = make_control<TPanel>(this, "DBCtrlGrid1", 290, 88, 170, 70);
    Label24 = make_control<TLabel>(DBCtrlGrid1, "Label24", 4, 4, 160, 16, QStringLiteral("Traverse"));
    DBText1 = make_control<TDBEdit>(DBCtrlGrid1, "DBText1", 4, 24, 110, 21);
    DBText1->setReadOnly(true);
    RailPrior = make_control<TSpeedButton>(DBCtrlGrid1, "RailPrior", 118, 24, 22, 21, QStringLiteral("▲"));
    RailNext = make_control<TSpeedButton>(DBCtrlGrid1, "RailNext", 142, 24, 22, 21, QStringLiteral("▼"));
    Panel51 = make_control<TPanel>(this, "Panel51", 290, 162, 170, 21);
    Panel10 = make_control<TPanel>(this, "Panel10", 290, 186, 170, 21, QStringLiteral("Biegespannung"));
    Edit2 = make_control<TEdit>(Panel10, "Edit2", 100, 0, 70, 21);
    Panel10->setVisible(false);
    // From here on come invisible controls that carry state. Panel9 takes the rail's name on OK,
    // CheckBox2 records whether the sketch has a traverse, and DBEdit1 follows the current rail so
    // that its OnChange renews the deflection rating.
    Panel9 = make_control<TPanel>(this, "Panel9", 0, 0, 4, 4);
    Panel9->setVisible(false);
    CheckBox2 = make_control<TCheckBox>(this, "CheckBox2", 0, 0, 4, 4, QStringLiteral("Tx"));
    CheckBox2->setVisible(false);
    Edit1 = make_control<TEdit>(this, "Edit1", 0, 0, 4, 4);
    Edit1->setVisible(false);
    DBEdit1 = make_control<TDBEdit>(this, "DBEdit1", 0, 0, 4, 4);
    DBEdit1->setReadOnly(true);
    DBEdit1->setVisible(false);
    if (DataModule1) {
        for (TDBEdit* e : {DBText1, DBEdit1}) {
            e->setDataSource(DataModule1->ADODataSource_SK_NC);
            e->setDataField(QStringLiteral("Montageschiene"));
        }
    }

    PaintBox1 = make_control<TPaintBox>(this, "PaintBox1", 8, 270, 284, 278);
    PaintBox1->setColor(clWhite);
    ScrollBar1 = make_control<TScrollBar>(this, "ScrollBar1", 8, 550, 284, 16);
    Label25 = make_control<TLabel>(this, "Label25", 300, 270, 160, 32,
                           QStringLiteral("Achtung! Im Brandfall Isolationsschicht einsetzen"));
    Label25->setWordWrap(true);
    Label26 = make_control<TLabel>(this, "Label26", 300, 306, 160, 32,
                           QStringLiteral("(z.B. Brandschutzplatte 35 mm)"));
    Label26->setWordWrap(true);
    Label25->setVisible(false);
    Label26->setVisible(false);
    Button2 = make_control<TButton>(this, "Button2", 300, 480, 80, 25, QStringLiteral("OK"));
    Button5 = make_control<TButton>(this, "Button5", 291, 480, 80, 25, QStringLiteral("Änderung"));
    Button5->setVisible(false);
    Button1 = make_control<TButton>(this, "Button1", 384, 480, 76, 25, QStringLiteral("Abbruch"));
    Button3 = make_control<TButton>(this, "Button3", 384, 512, 76, 25, QStringLiteral("Info"));
    Panel5 = make_control<TPanel>(this, "Panel5", 480, 8, 420, 560);
    Image1 = make_control<TImage>(Panel5, "Image1", 4, 30, 412, 412);
    {
        TBitmap info;
        info.setImage(duct_explanation(412));
        Image1->Picture()->setGraphic(&info);
    }
    Button4 = make_control<TButton>(Panel5, "Button4", 392, 4, 24, 22, QStringLiteral("X"));
    // The tag is the width of the dialog with the picture opened, used by Button3Click;
    // FormActivate sets it again to suit the screen.
    Button4->setTag(908);

    // Both timers stay off at first. FormActivate starts Timer1, which watches the chosen rail and
    // the fire notice; a paint starts Timer2, which runs the rail search once.
    Timer1 = new TTimer(this);
    Timer1->setInterval(500);
    Timer1->setEnabled(false);
    Timer2 = new TTimer(this);
    Timer2->setInterval(500);
    Timer2->setEnabled(false);

    const TNotifyEvent evaluate = [this](TObject* s) { Edit1Change(s); };
    for (TEdit* e : {EditKB, EditKH, EditKs, EditKD, EditDichteKD, EditSm, EditKx, EditKy, EditTx, EditKSW, EditSk,
                     Edit1})
        e->OnChange = evaluate;
    ScrollBar1->OnChange = evaluate;
    // Ay is evaluated on leaving the field, not while typing, because Edit1Change raises a value
    // below KD and would overwrite a number half typed.
    EditAy->OnExit = evaluate;
    CheckBox1->OnClick = evaluate;
    CheckBox1->OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { Edit1KeyDown(s, k, sh); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    DBEdit1->OnChange = [this](TObject* s) { DBEdit1Change(s); };
    // The buttons only move the record. The rating follows through DBEdit1, and Timer1Timer moves
    // the query back if the rail lies before the proposed one.
    RailPrior->OnClick = [](TObject*) {
        if (rails() && rails()->Active())
            rails()->Prior();
    };
    RailNext->OnClick = [](TObject*) {
        if (rails() && rails()->Active())
            rails()->Next();
    };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    remember_on_entry(duct_numbers(this));
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// ------------------------------------------------------------ reading

Trechteckkanal::Dims Trechteckkanal::dims() const
{
    return {number(EditKB), number(EditKH), number(EditKs), number(EditKD), number(EditAy), number(EditTx)};
}

// A missing panel or an empty caption gives 160.
double Trechteckkanal::allowed_stress() const
{
    auto* p = input::control<TPanel>(Statik1, "Panel11");
    const QString t = p ? p->caption().trimmed() : QString();
    return t.isEmpty() ? 160.0 : StrToFloat(t);
}

// Reads the load back from the label, so it has two decimals of a kN at most: 1.23 kN becomes 1230
// N. Until show_loads has run for new values, this is still the previous load.
double Trechteckkanal::span_load_N() const
{
    return parse_number(Label20->caption()) * 1000;
}

// An open query is kept unless reopen is set, and then neither the SQL nor the sort order changes.
// The sort order matters to select_rail, which takes the first rail that is strong enough.
void Trechteckkanal::open_rail_query(const QString& sort_key, bool reopen)
{
    TADOQuery* q = rails();
    if (!q || (q->Active() && !reopen))
        return;
    q->Close();
    q->setSQL(rail_sql());
    q->Open();
    q->setSort(sort_key);
}

// ------------------------------------------------------------ evaluation

void Trechteckkanal::Edit1Change(TObject*)
{
    // The paint box's tag passes the result of this check on: PaintBox1Paint decides by it between
    // sketch and message, and Button5Click refuses a change when it is 0.
    const Dims d = dims();
    PaintBox1->setTag(duct_dimensions_consistent(d.KB, d.KH, d.Ks) ? 1 : 0);
    // Below the threshold the duct needs no traverse, so the rail list is hidden. Tx is truncated
    // first, so a fraction of a millimetre never reaches the threshold.
    if (std::trunc(d.Tx) < traverse_threshold(d.KB, d.KD)) {
        DBCtrlGrid1->setVisible(false);
        // Without a traverse no rail has to carry the duct.
        Label24->setTag(0);
    } else {
        DBCtrlGrid1->setVisible(true);
        Label24->setCaption(input::text(606));
        Label24->setTag(0);
        DBText1->setVisible(true);
        // This first choice still rests on the load of the last paint and stores no stress.
        // Timer2Timer repeats it with the new load.
        select_rail(false);
    }
    int Ky = 0;
    if (!SpeedButton1->down()) {
        const double member = DBTeile ? parse_number(DBTeile->Panel2->caption()) : 0;
        Ky = duct_height(false, input::lage0(), member, d.KD, d.KH, d.Ay);
    } else {
        // A hanging duct needs an Ay of at least KD, as its insulation begins KD above the duct:
        // with KD 40 and Ay 0 the field is set to 40. EditAy has no OnChange, so setting the text
        // does not lead back here.
        if (d.Ay < d.KD)
            EditAy->setText(FormatFloat(QStringLiteral("0"), d.KD));
        Ky = duct_height(true, input::lage0(), 0, d.KD, d.KH, d.Ay);
    }
    // EditKy does have this method as its OnChange, so a new text can start a further pass with
    // the fields as they then stand.
    EditKy->setText(QString::number(Ky));
    const bool consistent = PaintBox1->tag() != 0;
    Button2->setEnabled(consistent);
    // A duct with impossible dimensions is no more stored by a change than
    // by a placement.
    Button5->setEnabled(consistent);
    // The repaint does more than draw: it recalculates the loads and starts the rail search.
    PaintBox1->Invalidate();
}

void Trechteckkanal::Edit1KeyDown(TObject* s, int& Key, TShiftState)
{
    if (Key == VK_RETURN)
        Edit1Change(s);
}

void Trechteckkanal::ComboBox1Change(TObject* s)
{
    // Sm is asked for only with a jacket. Hiding the panel does not clear the field, so its text
    // is there again when a jacket is chosen.
    Panel35->setVisible(ComboBox1->itemIndex() != 0);
    Edit1Change(s);
}

void Trechteckkanal::SpeedButton1Click(TObject* s)
{
    const bool hanging = SpeedButton1->down();
    Panel17->setVisible(hanging);
    Panel19->setVisible(hanging);
    // A negative Ay marks the standing duct: the sketch then draws upwards and read_values stores
    // Richtung 1. Both texts must be set before the evaluation below.
    EditAy->setText(hanging ? QStringLiteral("0") : QStringLiteral("-1"));
    if (!hanging)
        EditTx->setText(QStringLiteral("0"));
    Edit1Change(s);
}

namespace {
// Holds back the notifications of the rail query while it is walked, so
// the current rail is reported once, where the walk stopped.
struct QuietWalk {
    TADOQuery* q;
    // The destructor switches the notifications on again however the block is left, by an
    // exception too.
    explicit QuietWalk(TADOQuery* query) : q(query) { q->DisableControls(); }
    ~QuietWalk() { q->EnableControls(); }
};
}  // namespace

// Tries the rails in the query's sort order and leaves the record on the first whose stress from
// the span load, Tx and its Wy stays within the allowed value. It does nothing if the query is
// closed or open on a statement without Wy.
void Trechteckkanal::select_rail(bool with_stress)
{
    TADOQuery* q = rails();
    if (!q || !q->Active() || !q->FindField(QStringLiteral("Wy")))
        return;
    const double Q = span_load_N();
    const double Tx = number(EditTx);
    const double allowed = allowed_stress();
    double sigma = 0;
    bool found = false;
    {
        QuietWalk quiet(q);
        for (q->First(); !q->Eof(); q->Next()) {
            sigma = traverse_stress(Q, Tx, q->FieldByName(QStringLiteral("Wy")).AsFloat());
            if (sigma <= allowed) {
                found = true;
                break;
            }
        }
        // A walk without success ends behind the last record; this puts the query on a real one
        // again.
        if (!found)
            q->Last();
    }
    // Keeps the record number of the proposal as a lower limit. Timer1Timer brings the query back
    // to it when the user moves to an earlier rail, while later ones stay open to choice.
    DBCtrlGrid1->setTag(q->RecNo());
    if (!found) {
        Label24->setCaption(input::text(606) + QLatin1Char(' ') + input::text(607));
        // With this tag at 1, Button2Click refuses OK.
        Label24->setTag(1);
        DBText1->setVisible(false);
    } else if (with_stress) {
        Edit2->setText(FormatFloat(QStringLiteral("0.0"), sigma));
    }
}

// The hangers stand 50 mm inside each end of the traverse, so Tx - 100 is the distance between
// them and the duct must be narrower: with Tx 1000, KB has to be below 900. A standing duct, or an
// empty rail list, gets no rating.
bool Trechteckkanal::rating_applies(const Dims& d) const
{
    TADOQuery* q = rails();
    return q && q->Active() && !q->IsEmpty() && std::trunc(d.Tx) >= traverse_threshold(d.KB, d.KD)
           && SpeedButton1->down() && d.Tx - 100 > d.KB;
}

void Trechteckkanal::DBEdit1Change(TObject*)
{
    const Dims d = dims();
    if (!rating_applies(d))
        return;
    // The rail query is shared with the rail windows, which may have it open
    // on another statement while this dialog is hidden.
    const TField* iy = rails()->FindField(QStringLiteral("Iy"));
    if (!iy)
        return;
    const double Iy = iy->AsFloat();
    const double delta = traverse_deflection(span_load_N(), d.Tx, d.KB, Iy);
    const DeflectionRating r = rate_deflection(delta, d.Tx);
    // Both tables are indexed by the rating's value, so they must keep the order of
    // DeflectionRating.
    static const char* const names[] = {"<L/200", ">L/200", ">L/100"};
    static const TColor colours[] = {clLime, clYellow, clRed};
    Panel51->setColor(colours[int(r)]);
    Panel51->setCaption(input::text(440) + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.00"), delta)
                        + QStringLiteral(" mm ") + QLatin1String(names[int(r)]));
}

void Trechteckkanal::Timer2Timer(TObject* s)
{
    // The old rating is cleared first, so nothing stale remains when no rating applies. An
    // inactive dialog returns with the timer still running and tries again half a second later;
    // otherwise the timer is switched off and the work is done once per start.
    Panel51->setCaption(QString());
    Panel51->setColor(clBtnFace);
    if (!active())
        return;
    Timer2->setEnabled(false);
    const Dims d = dims();
    if (std::trunc(d.Tx) >= traverse_threshold(d.KB, d.KD)) {
        Label24->setCaption(input::text(606));
        Label24->setTag(0);
        DBText1->setVisible(true);
        // By now the paint has written the current load into Label20, and the stress goes into
        // Edit2, from where read_values stores it.
        select_rail(true);
    }
    // If the choice falls on the same rail, DBEdit1 has no new text to report, so the rating is
    // renewed directly.
    DBEdit1Change(s);
}

void Trechteckkanal::Timer1Timer(TObject*)
{
    // Runs every half second after the first activation. A record number below the one in
    // DBCtrlGrid1's tag means a rail ahead of the proposal, so the query is moved back to it.
    TADOQuery* q = rails();
    if (active() && q && q->Active() && q->RecNo() < DBCtrlGrid1->tag())
        q->setRecNo(DBCtrlGrid1->tag());
    const bool warn = input::fire_case() && number(EditKD) < 35;
    Label25->setVisible(warn);
    Label26->setVisible(warn);
}

// ------------------------------------------------------------ sketch and loads

void Trechteckkanal::show_loads()
{
    // The two labels written at the end are more than display: span_load_N and read_values take
    // the loads from their captions. Changing the format of the captions therefore touches the
    // calculation and the stored row.
    DuctInput in;
    in.KB = number(EditKB);
    in.KH = number(EditKH);
    in.Ks = number(EditKs);
    in.KD = number(EditKD);
    in.density = EditDichteKD->text().trimmed().isEmpty() ? 0 : number(EditDichteKD);
    in.jacket = ComboBox1->itemIndex();
    in.Sm = typed_or_zero(EditSm);
    // Emptiness is passed beside the number, so that duct_loads can tell a missing span from a
    // typed 0.
    in.span_empty = EditKSW->text().trimmed().isEmpty();
    in.KSW = number(EditKSW);
    in.Sk = typed_or_zero(EditSk);
    in.fittings = CheckBox1->checked();
    const DuctLoads l = duct_loads(in);
    Label8->setCaption(input::text(35) + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.00 kN/m"), l.per_metre));
    Label20->setCaption(FormatFloat(QStringLiteral("0.00 kN/KSW"), l.per_span));
}

void Trechteckkanal::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    // Impossible dimensions set both loads to zero and clear the traverse mark, so no figures of
    // an earlier duct remain to be read.
    if (PaintBox1->tag() != 1) {
        c->Brush().setStyle(bsClear);
        c->Font().setColor(clRed);
        c->TextOut(100, PaintBox1->height() / 2, input::text(399) + QStringLiteral("!!!"));
        c->Font().setColor(clBlack);
        Label8->setCaption(QStringLiteral("0.00 kN/m"));
        Label20->setCaption(QStringLiteral("0.00 kN/KSW"));
        CheckBox2->setChecked(false);
    } else {
        paint_sketch(c, dims());
    }
    // The search through the rails is left to the timer and does not run inside the paint.
    Timer2->setEnabled(true);
}

void Trechteckkanal::paint_sketch(TCanvas* c, const Dims& in)
{
    Dims d = in;
    const int W = PaintBox1->width(), H = PaintBox1->height();
    // dir is 1 for a duct drawn downwards from a member at the top and -1 for one drawn upwards
    // from a member at the bottom. In the second case Ay is set to 0, so the duct sits directly on
    // the member.
    const int dir = d.Ay >= 0 ? 1 : -1;
    if (dir < 0)
        d.Ay = 0;
    const int y0 = dir > 0 ? 40 : H - 40;
    c->Pen().setColor(clBlack);
    c->Pen().setWidth(1);
    c->Brush().setStyle(bsSolid);
    c->Brush().setColor(RGB(128, 128, 128));
    if (dir > 0)
        c->Rectangle(0, -5, W, 40);
    else
        c->Rectangle(0, H - 40, W, H + 5);
    auto* rail = input::control<TPanel>(ZelPlan, "Montageschiene");
    c->TextOut(100, dir > 0 ? 20 : H - 20, rail ? rail->caption() : QString());

    const double q = duct_sketch_scale(W, H, d.KB, d.KH, d.Ay);
    // Half the traverse in pixels plus 100 can be scrolled to either side: Tx 1000 at a scale of
    // 0.2 gives -200 to 200. The range is set before the position is read, as a narrower range may
    // move the position.
    const int range = int(std::trunc(d.Tx * q / 2 + 100));
    ScrollBar1->setMin(-range);
    ScrollBar1->setMax(range);
    const int x0 = W / 6 + ScrollBar1->position();
    // For a hanging duct Ay leads to the duct itself, and the insulation begins KD earlier: with
    // Ay 100 and KD 40 the grey rectangle starts at 60 and the black one at 100.
    const double a = SpeedButton1->down() ? d.Ay - d.KD : d.Ay;
    auto X = [&](double u) { return int(std::trunc(x0 + u * q)); };
    auto Y = [&](double v) { return int(std::trunc(y0 + v * q)); };

    // Walls of thickness Ks on both sides must leave an opening, or the inner rectangle would turn
    // inside out. Otherwise only the drawing of the duct is skipped; loads and hangers still
    // follow.
    if (2 * d.Ks < d.KB && 2 * d.Ks < d.KH) {
        c->Brush().setColor(RGB(128, 128, 128));
        c->Rectangle(X(-d.KD), Y(a), X(d.KB + d.KD), Y(a + dir * (d.KH + 2 * d.KD)));
        c->Brush().setColor(clBlack);
        c->Rectangle(X(0), Y(a + dir * d.KD), X(d.KB), Y(a + dir * (d.KD + d.KH)));
        // The red mark sits on the duct's upper left corner in both directions. Upwards, that
        // corner is the far end, a - KD - KH.
        const int ve = Y(dir > 0 ? a + d.KD : a - d.KD - d.KH);
        c->Brush().setColor(clRed);
        c->Ellipse(x0 - 2, ve - 3, x0 + 4, ve + 3);
        c->Brush().setColor(clWhite);
        c->Rectangle(X(d.Ks), Y(a + dir * (d.KD + d.Ks)), X(d.KB - d.Ks), Y(a + dir * (d.KD + d.KH - d.Ks)));
        c->MoveTo(X(d.Ks), Y(a + dir * (d.KD + d.KH - d.Ks)));
        c->LineTo(X(d.KB / 4 - d.Ks), Y(a + dir * (d.KD + d.KH / 4 - d.Ks)));
        c->LineTo(X(d.KB - d.Ks), Y(a + dir * (d.KD + d.Ks)));
    }
    show_loads();
    // Drawing also decides CheckBox2: paint_hangers sets or clears it, and read_values stores
    // traverse values only while it is checked.
    if (dir > 0)
        paint_hangers(c, d, x0, y0, q, a);
    else
        CheckBox2->setChecked(false);
}

void Trechteckkanal::paint_hangers(TCanvas* c, const Dims& d, int x0, int y0, double q, double a)
{
    auto X = [&](double u) { return int(std::trunc(x0 + u * q)); };
    auto Y = [&](double v) { return int(std::trunc(y0 + v * q)); };
    // A traverse is drawn from Tx = KB + 2 * KD + 200 on; with KB 500 and KD 50 that is 800. Below
    // this the two rods run to the sides of the duct, and clearing CheckBox2 keeps traverse values
    // out of the row.
    if (d.Tx < d.KB + 2 * d.KD + 200) {
        const int v = Y(a + d.KH / 2);
        const int right = X(d.KB);
        c->Pen().setColor(clBlack);
        c->MoveTo(x0 - 6, v);
        c->LineTo(x0, v);
        c->MoveTo(right + 6, v);
        c->LineTo(right, v);
        c->Pen().setColor(clBlue);
        c->Pen().setWidth(2);
        c->MoveTo(x0 - 2, y0);
        c->LineTo(x0 - 2, v);
        c->MoveTo(right + 2, y0);
        c->LineTo(right + 2, v);
        c->Pen().setWidth(1);
        c->Pen().setColor(clBlack);
        CheckBox2->setChecked(false);
        return;
    }
    // Distance from the insulation to a rod, which stands 50 inside the end of the traverse. With
    // Tx 1000, KB 500 and KD 50 it is 150: the rods stand at -200 and 700, so 900 apart, and the
    // traverse reaches from -250 to 750.
    const double overhang = (d.Tx - (2 * d.KD + d.KB)) / 2 - 50;
    const double bottom = a + d.KH + 2 * d.KD;
    c->Pen().setColor(clBlue);
    c->Pen().setWidth(2);
    for (int x : {X(-(d.KD + overhang)) - 2, X(overhang + d.KB + d.KD) + 2}) {
        c->MoveTo(x, y0);
        c->LineTo(x, Y(bottom));
    }
    c->Pen().setWidth(1);
    c->Brush().setColor(clBlue);
    c->Rectangle(X(-(overhang + 50 + d.KD)) - 2, Y(bottom), X(overhang + d.KB + d.KD + 50) + 2, Y(bottom + 40));
    c->Pen().setColor(clBlack);
    CheckBox2->setChecked(true);
}

// ------------------------------------------------------------ buttons

void Trechteckkanal::Button2Click(TObject*)
{
    // A refused value keeps the dialog open with its last good values.
    if (!accept_numbers(duct_numbers(this)))
        return;
    if (rails() && rails()->Active() && !rails()->IsEmpty())
        Panel9->setCaption(rails()->FieldByName(QStringLiteral("Montageschiene")).AsString());
    if (Label24->tag() == 1) {
        // No rail of the catalogue carries the duct as traverse: say so and
        // keep the values, so the user may change the traverse or cancel.
        setTag(5);
        input::message(input::text(606) + QLatin1Char(' ') + input::text(607), 360);
        return;
    }
    // Tag 0 is what place_at takes as acceptance; it has to be set before Close, since FormClose
    // turns any other value into 5.
    setTag(0);
    input::end_placement();
    // After a refusal the dialog stays open with tag 5, so closing it then counts as cancelling
    // unless a later OK succeeds.
    if (refused_off_member()) {
        setTag(5);
        return;
    }
    Close();
}

// Applies to konstruk 0 only and compares the duct's two ends with 0 and the member's end. A true
// result means that the user has been told, so callers just stop.
bool Trechteckkanal::refused_off_member()
{
    if (input::konstruk() != 0)
        return false;
    const int x = EditKx->text().trimmed().isEmpty() ? 0 : int(std::trunc(number(EditKx)));
    // The end is truncated after adding, not before: Kx 100.6 and KB 200.6 give 100 and 301. An
    // end exactly at the member's end is still accepted.
    const int x_end = EditKB->text().trimmed().isEmpty() ? 0 : int(std::trunc(number(EditKx) + number(EditKB)));
    const double rail_end = DBTeile ? parse_number(DBTeile->MS_Lang->caption()) : 0;
    if (x >= 0 && x_end <= rail_end)
        return false;
    // Said with the field and the rail's or bracket's end where the drawing
    // names the member that would carry the duct.
    const QString kx = caption_of(this, "PanelKx");
    const LoadSpan duct{kx, double(x), kx + QStringLiteral(" + ") + caption_of(this, "PanelKB"), double(x_end)};
    if (!refuse_load_off_member(duct, wall_member_designation(), 0, rail_end))
        input::message(input::text(353), 354);
    return true;
}

void Trechteckkanal::Button1Click(TObject*)
{
    setTag(5);
    Close();
}

void Trechteckkanal::Button3Click(TObject*)
{
    // The wider window uncovers Panel5, which starts at 480 and holds the explanatory picture. The
    // left edge is calculated after the width, so the right edge stays 25 pixels inside that of
    // Graph01.
    setWidth(Button4->tag());
    setTop(125);
    if (Graph01)
        setLeft(Graph01->left() + Graph01->width() - width() - 25);
}

void Trechteckkanal::Button4Click(TObject*)
{
    // The larger sizes apply at exactly 120 pixels per inch: 120 * 100 / 96 is 125. Other scalings
    // get the normal width.
    const bool large = Screen && Screen->pixelsPerInch() * 100 / 96 == 125;
    setWidth(large ? 545 : 480);
}

void Trechteckkanal::FormActivate(TObject*)
{
    const bool large = Screen && Screen->pixelsPerInch() * 100 / 96 == 125;
    Font().setSize(large ? 7 : 8);
    setWidth(large ? 545 : 480);
    Button4->setTag(large ? 1040 : 908);
    Timer1->setEnabled(true);
    // place_at and change_row open the query before they show the dialog, so this is for a showing
    // that finds it still closed.
    if (rails() && !rails()->Active())
        open_rail_query(QStringLiteral("Wy"), false);
    // The texts are replaced in the language in use, so the chosen item is remembered by its index
    // and set again.
    const int jacket = ComboBox1->itemIndex();
    ComboBox1->items().setText(input::text(190) + QLatin1Char('\n') + input::text(725) + QLatin1Char('\n')
                               + input::text(540));
    ComboBox1->setItemIndex(jacket);
    // The load line keeps its figure and unit under the heading of the
    // language in use (the design's line before the first calculation).
    if (const QStringList parts = Label8->caption().split(QLatin1Char(' ')); parts.size() >= 3)
        Label8->setCaption(input::text(35) + QLatin1Char(' ') + parts.mid(parts.size() - 2).join(QLatin1Char(' ')));
    EditKB->setHint(input::text(609));
    EditKH->setHint(input::text(610));
    EditKs->setHint(input::text(283));
    EditKD->setHint(input::text(125));
    EditDichteKD->setHint(input::text(747) + QStringLiteral("KD"));
    // The density's name before "KD" is longer in some languages than its
    // panel: shortened there, whole in the hint.
    if (auto* p = input::control<TPanel>(this, "PanelDichte")) {
        const QString kd = QStringLiteral("KD");
        show_caption_in_width(p, QLatin1Char(' ') + input::text(747),
                              p->width() - 6 - QFontMetrics(p->font()).horizontalAdvance(kd), kd);
    }
    EditSm->setHint(QLatin1Char(' ') + input::text(611));
    EditKx->setHint(input::text(296));
    EditKy->setHint(input::text(301));
    EditAy->setHint(input::text(6));
    EditTx->setHint(input::text(606));
    EditKSW->setHint(input::text(251));
    EditSk->setHint(input::text(112));
    // The rail list may stand beside the switch: a long text ("avec
    // équipements de gaine") shows shortened, whole as its hint.
    show_caption_in_width(CheckBox1, input::text(178), CheckBox1->width() - 24);
    if (auto* l = input::control<TLabel>(this, "Label1"))
        l->setCaption(input::text(43));
    if (auto* l = input::control<TLabel>(this, "Label39"))
        l->setCaption(QLatin1Char(' ') + input::text(539));
    Label25->setCaption(input::text(8) + QLatin1Char(' ') + input::text(608));
    Button5->setCaption(input::text(698));
    Button1->setCaption(input::text(513));
    Button3->setCaption(input::text(343));
    // With the anchor set in use the duct can only hang: the switch is put down and locked.
    const bool anchors = matrix4C && matrix4C->DE_AN_Pontix->down();
    if (anchors)
        SpeedButton1->setDown(true);
    SpeedButton1->setEnabled(!anchors);
    setTop(125);
    if (Graph01)
        setLeft(Graph01->left() + Graph01->width() - width() - 25);
}

void Trechteckkanal::FormClose(TObject*, TCloseAction&)
{
    // Anything but an accepted placement ends as 5, including a window closed by its frame while
    // the tag is still 1.
    if (tag() != 0)
        setTag(5);
    input::end_placement();
}

// ------------------------------------------------------------ rows

namespace {
// Collects the row's values without touching the element list. It relies on a finished paint,
// since the load, the stress and the traverse mark come from Label8, Edit2 and CheckBox2.
DuctRowValues read_values(const Trechteckkanal& f)
{
    DuctRowValues v;
    v.Text01 = f.Edit8->text();
    v.Kraft1 = strict_or_zero(f.EditSk);
    v.W06 = f.ComboBox1->itemIndex();
    v.W07 = strict_or_zero(f.EditSm);
    v.XL1 = number(f.EditKB);
    v.XL2 = number(f.EditKH);
    // Turns the kN/m shown into a mass per metre: 0.98 kN/m gives about 99.9 kg/m. The label's two
    // decimals limit its precision.
    v.W01 = parse_number(f.Label8->caption()) * 1000 / 9.81;
    v.W02 = f.CheckBox1->checked() ? 1 : 0;
    const double Tx = number(f.EditTx), Ay = number(f.EditAy);
    // The distance between the hangers is stored, not the traverse's length: Tx 1000 becomes 900,
    // and change_row adds the 100 again. Without a drawn traverse both values stay 0.
    if (Tx - 100 > 0 && f.CheckBox2->checked()) {
        v.W11 = Tx - 100;
        v.W12 = parse_number(f.Edit2->text());
    }
    v.W04 = number(f.EditKD);
    v.W05 = Ay;
    v.W03 = number(f.EditKs);
    v.W08 = number(f.EditKSW);
    v.W10 = number(f.EditDichteKD);
    TADOQuery* q = rails();
    // A rail is named only for a hanging duct narrower than the distance between its hangers;
    // otherwise Text02 stays empty.
    if (Tx - 100 > v.XL1 && Ay >= 0 && q && q->Active() && !q->IsEmpty())
        v.Text02 = q->FieldByName(QStringLiteral("Montageschiene")).AsString();
    v.x = int(std::trunc(number(f.EditKx)));
    v.Richtung = Ay < 0 ? 1 : 0;
    return v;
}

// The query must already be in edit or append state, and posting is left to the caller. X is
// written in any case, X1 and Y1 only with with_position.
void write_values(TADOQuery& q, const DuctRowValues& v, bool with_position)
{
    auto set = [&q](const char* name, double value) { q.FieldByName(QLatin1String(name)).setAsFloat(value); };
    q.FieldByName(QStringLiteral("Text01")).setAsString(v.Text01);
    set("Kraft1", v.Kraft1);
    set("W06", v.W06);
    set("W07", v.W07);
    set("XL1", v.XL1);
    set("XL2", v.XL2);
    set("XL3", 0);
    set("W01", v.W01);
    set("W02", v.W02);
    set("W11", v.W11);
    set("W12", v.W12);
    set("W04", v.W04);
    set("W05", v.W05);
    set("W03", v.W03);
    set("W08", v.W08);
    set("W10", v.W10);
    q.FieldByName(QStringLiteral("Text02")).setAsString(v.Text02);
    q.FieldByName(QStringLiteral("X")).setAsString(QString::number(v.x));
    if (with_position) {
        q.FieldByName(QStringLiteral("X1")).setAsString(QString::number(v.x));
        q.FieldByName(QStringLiteral("Y1")).setAsString(input::lage0_text());
    }
    q.FieldByName(QStringLiteral("Richtung")).setAsString(QString::number(v.Richtung));
}
}  // namespace

void Trechteckkanal::Button5Click(TObject*)
{
    if (!accept_numbers(duct_numbers(this)))
        return;
    if (PaintBox1->tag() == 0) {
        input::message(input::text(399) + QLatin1Char('!'), 354);
        return;
    }
    // A duct moved off its member is refused as a new one there is: the
    // window stays open with what was typed and the row stays as it was.
    if (refused_off_member())
        return;
    TADOQuery& q = input::ohne();
    const DuctRowValues v = read_values(*this);
    // The tag still holds the row number set by change_row, and seek turns it into the row to
    // write. A result outside 1 to RecordCount ends here with nothing written and the dialog still
    // open.
    const int target = element_change::seek(this, tag());
    if (target < 1 || target > q.RecordCount())
        return;
    q.setRecNo(target);
    q.Edit();
    write_values(q, v, true);
    q.Post();
    Edit8->setText(QString());
    if (DBTeile)
        DBTeile->Close();
    Close();
    setTag(-1);
    input::refresh_after_change();
    input::sort_ohne();
    DBTeile->FormActivate(nullptr);
}

// Looks at standing ducts only, those with Richtung 1, and compares X in whole millimetres. The
// walk moves the current record of the element list, so a caller must not count on its position
// afterwards.
bool Trechteckkanal::duct_at_same_place(int x) const
{
    TADOQuery& q = input::ohne();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("LK")).AsString() == QLatin1String("LKA")
            && std::lround(q.FieldByName(QStringLiteral("X")).AsFloat()) == x
            && q.FieldByName(QStringLiteral("Richtung")).AsInteger() == 1)
            return true;
    return false;
}

// Posts one complete row but neither sorts the list nor repaints the drawing; place_at does both
// after its loop. X1 and Y1 are written for konstruk 0 only.
void Trechteckkanal::append_row()
{
    const DuctRowValues v = read_values(*this);
    TADOQuery& q = input::ohne();
    q.Append();
    q.FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("LKA"));
    q.FieldByName(QStringLiteral("Kurzzeichen")).setAsString(input::text(455));
    q.FieldByName(QStringLiteral("Bauteil")).setAsString(input::text(455));
    write_values(q, v, input::konstruk() == 0);
    q.FieldByName(QStringLiteral("Y")).setAsString(QStringLiteral("160"));
    q.FieldByName(QStringLiteral("ZN")).setAsString(QStringLiteral("01"));
    q.Post();
}

void Trechteckkanal::place_at(int x_mm)
{
    EditKx->setText(QString::number(x_mm));
    setTag(1);
    // The dialog comes back as long as it is left open for a placement
    // (Tag 1); OK ends with Tag 0, Abbruch and closing with 5.
    while (tag() == 1) {
        // Renews the check, the traverse choice and the buttons for the new position before the
        // dialog appears.
        Edit1Change(this);
        open_rail_query(QStringLiteral("Traverse"), false);
        Button2->setVisible(true);
        Button5->setVisible(false);
        Button5->setLeft(291);
        setCaption(input::text(368) + QLatin1Char(' ') + input::text(207));
        ShowModal();
        // A showing that ended without the dialog's own closing counts as
        // closing it; it must not bring the dialog back for ever.
        if (tag() == 1)
            setTag(5);
        if (tag() == 5)
            break;
        const int x = int(std::trunc(number(EditKx)));
        // Two standing ducts may not share one position, while hanging ones are not compared. Tag
        // 0 then ends the loop without a row being appended.
        if (number(EditAy) < 0 && duct_at_same_place(x)) {
            input::message(input::text(927), 360);
            setTag(0);
            Close();
        } else {
            append_row();
            Edit8->setText(QString());
            input::mark_changed();
        }
    }
    // Cancelled or placed, the placement ends the same way.
    Edit8->setText(QString());
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    input::end_placement();
    input::sort_ohne();
    if (DBTeile)
        DBTeile->FormActivate(nullptr);
}

void Trechteckkanal::change_row(int D)
{
    // Opened anew in any case, so that the present fire conditions of rail_sql apply; place_at
    // keeps a query that is already open.
    open_rail_query(QStringLiteral("Traverse"), true);
    Button2->setVisible(false);
    Button5->setVisible(true);
    Button5->setLeft(291);
    // The tag carries the row number for Button5Click.
    setTag(D);
    TADOQuery& q = input::ohne();
    q.setRecNo(D);
    auto text = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsString(); };
    auto num = [&q](const char* f) { return parse_number(q.FieldByName(QLatin1String(f)).AsString()); };
    // Read everything first: the edits' change events move the rail query,
    // never ohne, but the values must come from one record. Every field
    // shows its value as stored, so that "Änderung" without a touch writes
    // the row back as it was: no rounding, and no default in place of a
    // stored 0 (an insulation density of 0 is a duct without insulation;
    // only a row without any density, as the drawing never leaves one,
    // shows the default).
    const QString text01 = text("Text01"), x1 = text("X1"), w10 = text("W10").trimmed();
    const double KB = num("XL1"), KH = num("XL2"), W02 = num("W02"), Richtung = num("Richtung");
    const double W11 = num("W11"), W04 = num("W04"), W05 = num("W05"), W03 = num("W03"), W08 = num("W08");
    const double Kraft1 = num("Kraft1"), W07 = num("W07"), W10 = num("W10");
    const int W06 = int(num("W06"));
    Edit8->setText(text01);
    EditKB->setText(FloatToStr(KB));
    EditKH->setText(FloatToStr(KH));
    CheckBox1->setChecked(W02 == 1);
    EditKx->setText(x1);
    // A standing duct (Richtung 1) has the traverse switch up; its handler
    // then shows or hides the traverse inputs.
    SpeedButton1->setDown(Richtung != 1);
    // Has to run before Tx and Ay are filled in: the handler overwrites Ay with 0 or -1 and, for a
    // standing duct, Tx with 0. The stored values set below then replace these.
    SpeedButton1Click(this);
    // Undoes the subtraction in read_values. A row without a traverse has W11 = 0 and shows 100,
    // which is stored as 0 again because Tx - 100 must be above 0.
    EditTx->setText(FloatToStr(W11 + 100));
    EditKD->setText(FloatToStr(W04));
    // Comes after KD on purpose: setting KD runs Edit1Change, which may raise Ay to KD, and the
    // stored Ay has to stand last.
    EditAy->setText(FloatToStr(W05));
    EditKs->setText(FloatToStr(W03));
    EditKSW->setText(FloatToStr(W08));
    EditSk->setText(FloatToStr(Kraft1));
    EditSm->setText(FloatToStr(W07));
    ComboBox1->setItemIndex(W06);
    ComboBox1Change(this);
    EditDichteKD->setText(w10.isEmpty() ? QStringLiteral("100") : FloatToStr(W10));
    // EditAy starts no evaluation when its text is set, so this pass takes up the stored Ay
    // together with all the other fields.
    Edit1Change(this);
    setCaption(input::text(698) + QLatin1Char(' ') + input::text(207));
    ShowModal();
}
