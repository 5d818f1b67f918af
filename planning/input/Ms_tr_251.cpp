#include "Ms_tr_251.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "Ms_tr_26.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PointDialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QFontMetrics>

FormRef<Ttraeger10251> traeger10251;

namespace {
// A rolled I section, 25 x 25 pixels: teal with a black outline on grey,
// upright (web vertical) or turned by 90 degrees.
void draw_section(TImage* image, bool turned)
{
    TBitmap* b = image->Picture()->Bitmap();
    b->SetSize(25, 25);
    TCanvas* c = b->Canvas();
    c->Brush().setColor(clGray);
    c->FillRect(TRect{0, 0, 25, 25});
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clTeal);
    std::vector<TPoint> p{{4, 3}, {21, 3}, {21, 7}, {14, 7}, {14, 18}, {21, 18}, {21, 22},
                          {4, 22}, {4, 18}, {11, 18}, {11, 7}, {4, 7}};
    // Turns each corner by 90 degrees inside the 25-pixel square: (4, 3) becomes (3, 21) and (21,
    // 3) becomes (3, 4), so the top flange ends up on the left.
    if (turned)
        for (TPoint& q : p)
            q = TPoint{q.Y, 25 - q.X};
    c->Polygon(p);
}

// The profile's length: above 0, whole millimetres in the drawing.
NumberLimits profile_length()
{
    return {0, 100000, false, true, QStringLiteral("mm")};
}

// The LK values that count as a member. "1025" is the one append_profile_row writes, so a
// construction that has a profile takes no second one from place_profile.
const char* const kMemberKinds[] = {"AK", "MS", "NC", "NC7", "SOT", "STF", "1025"};

// Stops at the first match, which leaves the shared query on another record than before; without
// rows the result is false.
bool member_present()
{
    TADOQuery& q = input::ohne();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString lk = q.FieldByName(QStringLiteral("LK")).AsString();
        for (const char* k : kMemberKinds)
            if (lk == QLatin1String(k))
                return true;
    }
    return false;
}

// Builds the row from the catalogue's current record, the series and the entries of the dialog
// that was shown. The fields have to be set between Append and Post, which stores them together.
void append_profile_row(int mode, const SteelSeries& s, Ttraeger10251* shown)
{
    TADOQuery& cat = *DataModule1->ADOQuery_SK_I1025;
    const bool turned = shown->Lage->tag() == 1;
    auto c = [&cat](const char* f) { return cat.FieldByName(QLatin1String(f)).AsFloat(); };
    const QString series = (s.channel ? QStringLiteral("U ") : QString()) + input::text(199)
                           + QLatin1String(s.suffix);
    // Edit2 is read-only and starts at "0"; its value, parsed and formatted again, goes to X, and
    // to X1 as well when konstruk is 0.
    const QString x = FloatToStr(parse_number(shown->Edit2->text()));
    TADOQuery& q = input::ohne();
    q.Append();
    auto set = [&q](const char* f, double v) { q.FieldByName(QLatin1String(f)).setAsFloat(v); };
    q.FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("1025"));
    q.FieldByName(QStringLiteral("Kurzzeichen")).setAsString(series);
    q.FieldByName(QStringLiteral("Text01")).setAsString(QString());
    // The length goes from millimetres to metres, so 1000 in Edit1 gives 1 in XL1. W10 and W11
    // take Wz and Iz for a turned section, Wy and Iy for an upright one: the same pair the grid
    // shows.
    q.FieldByName(QStringLiteral("Bauteil")).setAsString(cat.FieldByName(QStringLiteral("Profil")).AsString());
    set("XL1", typed_number(shown->Edit1) / 1000);
    set("XL2", c("H"));
    set("XL3", c("B"));
    set("W10", turned ? c("Wz") : c("Wy"));
    set("W11", turned ? c("Iz") : c("Iy"));
    set("W12", c("G"));
    set("W20", s.w20);
    if (mode == 533)
        set("W15", c("Index"));
    if (mode == 529)
        set("W08", 0);
    q.FieldByName(QStringLiteral("X")).setAsString(x);
    q.FieldByName(QStringLiteral("Y")).setAsString(QStringLiteral("160"));
    // With konstruk 0 the row takes the dialog's x and lage0_text. Any other value takes X1 from
    // lagex0_text, and Y1 from datenformular only for 1 and while that form exists; otherwise Y1
    // is "0".
    const int k = input::konstruk();
    if (k == 0) {
        q.FieldByName(QStringLiteral("X1")).setAsString(x);
        q.FieldByName(QStringLiteral("Y1")).setAsString(input::lage0_text());
    } else {
        q.FieldByName(QStringLiteral("X1")).setAsString(input::lagex0_text());
        q.FieldByName(QStringLiteral("Y1")).setAsString(k == 1 && datenformular ? datenformular->Edit3->text()
                                                                                : QStringLiteral("0"));
    }
    q.FieldByName(QStringLiteral("Richtung")).setAsString(turned ? QStringLiteral("1") : QStringLiteral("0"));
    set("W22", input::fire_case() ? 1 : 0);
    q.Post();
}
}  // namespace

Ttraeger10251::Ttraeger10251()
{
    setObjectName(QStringLiteral("traeger10251"));
    setCaption(QStringLiteral("I Profil DIN 1025 "));
    setClientWidth(506);
    setClientHeight(330);
    if (Screen)
        setTop(Screen->height() / 2);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 506, 24);
    DBGrid1 = make_control<TDBGrid>(this, "DBGrid1", 4, 28, 340, 250);
    // The order is fixed, because other code addresses the columns by index: FormActivate titles
    // and sizes 0 and 1, LageClick shows 2 and 3 for the upright section or 4 and 5 for the turned
    // one. The last two start hidden because Lage starts upright.
    const struct {
        const char* field;
        const char* title;
        int width;
        bool visible;
    } columns[] = {{"Profil", "Profil", 80, true},      {"G", "Gewicht [kg/m]", 80, true},
                   {"Wy", "W [cm^3]", 60, true},        {"Iy", "I [cm^4]", 60, true},
                   {"Wz", "W [cm^3]", 60, false},       {"Iz", "I [cm^4]", 60, false}};
    for (const auto& col : columns) {
        TColumn& c = DBGrid1->Columns.Add();
        c.FieldName = QLatin1String(col.field);
        c.Title.Caption = QString::fromUtf8(col.title);
        c.Width = col.width;
        c.Visible = col.visible;
    }
    if (DataModule1)
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_I1025);
    Panel4 = make_control<TPanel>(this, "Panel4", 350, 28, 150, 22, QStringLiteral("Länge des Profils"));
    Panel6 = make_control<TPanel>(this, "Panel6", 350, 52, 100, 24);
    Edit1 = make_control<TEdit>(Panel6, "Edit1", 2, 1, 96, 22);
    Edit1->setText(QStringLiteral("1000"));
    // No digits-only rule: the check on "OK" sees and names what was typed.
    free_number_keys(Edit1);
    remember_on_entry(Edit1);
    Edit1->setAlignment(taRightJustify);
    Panel5 = make_control<TPanel>(this, "Panel5", 452, 52, 48, 24, QStringLiteral("mm  "));
    Lage = make_control<TBitBtn>(this, "Lage", 350, 84, 70, 32, QStringLiteral("&Lage"));
    Lage->setHint(QStringLiteral("Lage des Profils ändern"));
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 424, 84, 32, 32, QStringLiteral("↻"));
    SpeedButton1->setFlat(true);
    Image1 = make_control<TImage>(this, "Image1", 460, 84, 25, 25);
    Image2 = make_control<TImage>(this, "Image2", 460, 110, 25, 25);
    draw_section(Image1, false);
    draw_section(Image2, true);
    // The hidden images are the store for the two bitmaps that Lage takes as its glyph, here and
    // in LageClick.
    Image1->setVisible(false);
    Image2->setVisible(false);
    Lage->setGlyph(Image1->Picture()->Bitmap()->toImage());
    Label2 = make_control<TLabel>(this, "Label2", 350, 126, 80, 16, QStringLiteral("x-Koordinate"));
    Edit2 = make_control<TEdit>(this, "Edit2", 430, 124, 70, 21);
    Label3 = make_control<TLabel>(this, "Label3", 350, 152, 80, 16, QStringLiteral("y-Koordinate"));
    Edit3 = make_control<TEdit>(this, "Edit3", 430, 150, 70, 21);
    for (TEdit* e : {Edit2, Edit3}) {
        e->setText(QStringLiteral("0"));
        e->setReadOnly(true);
        e->setColor(clSilver);
    }
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 350, 250, 72, 28, QStringLiteral("Abbrechen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 428, 250, 72, 28, QStringLiteral("OK"));
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 306, 506, 24);
    StatusBar1->setSimplePanel(true);
    StatusBar1->setSimpleText(QStringLiteral("Profil wählen mit Click in die Profiltabelle"));
    // Hidden from the user; its Tag carries the placement value from one FormActivate to the next.
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Ttraeger10251::LageClick(TObject*)
{
    const bool turned = Lage->tag() != 1;
    Lage->setTag(turned ? 1 : 0);
    Lage->setGlyph((turned ? Image2 : Image1)->Picture()->Bitmap()->toImage());
    DBGrid1->Columns[2].Visible = !turned;
    DBGrid1->Columns[3].Visible = !turned;
    DBGrid1->Columns[4].Visible = turned;
    DBGrid1->Columns[5].Visible = turned;
    DBGrid1->LayoutChanged();
    Panel1->setCaption(QString::number(Lage->tag()));
}

void Ttraeger10251::BitBtn2Click(TObject*)
{
    // A length that is no number or out of range is refused, its previous
    // value back, and the dialog stays open: nothing is placed.
    if (!accept_number(Edit1, Panel4->caption().trimmed(), profile_length()))
        return;
    // The I dialog's Tag is the one accepted flag of both profile dialogs.
    traeger10251->setTag(1);
    Close();
}

void Ttraeger10251::BitBtn1Click(TObject*)
{
    Close();
    traeger10251->setTag(0);
}

void Ttraeger10251::FormActivate(TObject*)
{
    // 120 pixels per inch give 120 * 100 / 96 = 125, the one scale that gets font size 7; 96 give
    // 100 and keep 8.
    const bool large = Screen && Screen->pixelsPerInch() * 100 / 96 == 125;
    const int size = large ? 7 : 8;
    Font().setSize(size);
    for (TControl* c : std::initializer_list<TControl*>{BitBtn1, BitBtn2, Label2, Label3, Panel1, Panel4, Panel5})
        c->Font().setSize(size);
    // The texts are fetched again at each activation. This caption is also the field name that
    // BitBtn2Click hands to the length check for its refusal message.
    Panel4->setCaption(input::text(453));
    Label2->setCaption(QStringLiteral("x-") + input::text(362));
    Label3->setCaption(QStringLiteral("y-") + input::text(362));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(input::text(503));
    BitBtn1->setCaption(input::text(513));
    StatusBar1->setSimpleText(input::text(629));
    DBGrid1->Columns[0].Title.Caption = input::text(199);
    DBGrid1->Columns[1].Title.Caption = input::text(443) + QStringLiteral(" [kg/m]");
    const QFontMetrics fm(DBGrid1->font());
    // The width follows the title just set, with 4 pixels to spare and 84 as the minimum: a title
    // 100 pixels wide gives 104, one of 60 gives 84.
    for (int i : {0, 1})
        DBGrid1->Columns[i].Width = std::max(84, int(fm.horizontalAdvance(DBGrid1->Columns[i].Title.Caption)) + 4);
    DBGrid1->LayoutChanged();
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void Ttraeger10251::place_profile(int mode)
{
    // A mode without a series gives null and ends the run before anything has changed.
    const SteelSeries* s = steel_series(mode);
    if (!s || !traeger10251 || !traeger1026 || !DataModule1)
        return;
    // Cleared before the dialog shows, so that an "OK" from an earlier run cannot count for this
    // one.
    traeger10251->setTag(0);
    // Without datenformular both values are 0. The conversion to int cuts decimals off, so a
    // parsed 12.7 becomes 12.
    const int left = datenformular ? int(parse_number(datenformular->Edit1->text())) : 0;
    const int right = datenformular ? int(parse_number(datenformular->Edit2->text())) : 0;
    const QString length = QString::number(proposed_profile_length(left, right));
    // Both dialogs get the length, whichever one is shown. remember_number has to come after
    // setText, since it keeps the present text as the value a refused entry falls back to. The
    // cast gives both list entries the same pointer type, which the loop needs.
    for (Ttraeger10251* d : {traeger10251.get(), static_cast<Ttraeger10251*>(traeger1026.get())}) {
        d->Edit1->setText(length);
        remember_number(d->Edit1);
    }
    TADOQuery& cat = *DataModule1->ADOQuery_SK_I1025;
    // The query is closed before its SQL changes and reopened with the rows of the chosen series.
    cat.Close();
    cat.setSQL(QLatin1String(s->sql));
    cat.Open();
    Ttraeger10251* shown = s->channel ? traeger1026 : traeger10251;
    shown->ShowModal();
    // The check for an existing member comes only after "OK": the user then gets a message in
    // place of a new row.
    if (traeger10251->tag() == 1) {
        if (member_present())
            input::message(input::text(185) + QLatin1Char(' ') + input::text(372), 360);
        else
            append_profile_row(mode, *s, shown);
    }
    cat.Close();
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}
