#include "DF_RL_LBogenu.h"

#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "L_bogen.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PipeLineWeight.h"
#include "StdCtrls.h"
#include "DesignNumbers.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include "ADODB.h"

#include <algorithm>

FormRef<TDF_RL_LBogen> DF_RL_LBogen;

namespace {

const QStringList& plrl_bend_tables()
{
    static const QStringList t = {
        QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"), QStringLiteral("R035_10"),
        QStringLiteral("R036_10"), QStringLiteral("R043_10"), QStringLiteral("R039_10"), QStringLiteral("R042_10"),
        QStringLiteral("R037_10"), QStringLiteral("R038_10"), QStringLiteral("R046_10"), QStringLiteral("R047_10")};
    return t;
}

const QStringList& plrl_bend_items()
{
    static const QStringList t = {
        QStringLiteral("Gewinderohr DIN 2440"),       QStringLiteral("Siederohr (Stahl) DIN 2448"),
        QStringLiteral("Stahlrohr DIN 2458"),         QStringLiteral("Stahlrohr DIN 24151"),
        QStringLiteral("Kupferrohr DIN 1786"),        QStringLiteral("HDPE (Polyethylen)"),
        QStringLiteral("PE (Abflussrohr)"),           QStringLiteral("PP (Polypropylen)"),
        QStringLiteral("PVC-hart Reihe 3 DIN 8062"),  QStringLiteral("PVC-hart Reihe 5 DIN 8062-PN 16"),
        QStringLiteral("VA-Rohre DIN 2463"),          QStringLiteral("C-Stahl DIN EN 10305")};
    return t;
}

// The narrowest the size columns are (pixels of text): room for the German
// heads as the window was designed.
constexpr int plrl_head_room = 60;
constexpr int plrl_din_room = 95;

QString plrl_format(const char* pattern, double v)
{
    return FormatFloat(QString::fromLatin1(pattern), v);
}

}  // namespace

// What "Übernehmen" would take over; put back when the dialog is closed
// with its window button.
struct TDF_RL_LBogen::SavedState {
    int series = 0, row = 0, medium = 0, insulated = 1, unit = 0, thickness = 2, thicknessTag = 2;
    int material = 2, jacket = 0;
    QString density, thicknessText;
    std::vector<QStringList> rows;
};

TDF_RL_LBogen::TDF_RL_LBogen() : TDF_RL_LBogen("DF_RL_LBogen", plrl_bend_tables(), plrl_bend_items()) {}

const QStringList& TDF_RL_LBogen::bend_tables() { return plrl_bend_tables(); }
const QStringList& TDF_RL_LBogen::bend_items() { return plrl_bend_items(); }

void TDF_RL_LBogen::series_changed()
{
    // The module's pipe is gone until a row is chosen again.
    if (!LBogen)
        return;
    LBogen->Panel12->setVisible(false);
    LBogen->Edit2->setText(QString());
    LBogen->Edit1->setText(QString());
    LBogen->Panel24->setCaption(QString());
}

QStringList TDF_RL_LBogen::module_state() const
{
    if (!LBogen)
        return {};
    return {LBogen->Edit2->text(), LBogen->Edit1->text(), LBogen->Panel24->caption(),
            LBogen->Panel12->isVisibleTo(LBogen) ? QStringLiteral("1") : QStringLiteral("0")};
}

void TDF_RL_LBogen::restore_module_state(const QStringList& state)
{
    if (!LBogen || state.size() < 4)
        return;
    LBogen->Edit2->setText(state[0]);
    LBogen->Edit1->setText(state[1]);
    LBogen->Panel24->setCaption(state[2]);
    LBogen->Panel12->setVisible(state[3] == QLatin1String("1"));
}

TEdit* TDF_RL_LBogen::module_medium() const
{
    return LBogen ? LBogen->E_Medium : nullptr;
}

TDF_RL_LBogen::TDF_RL_LBogen(const char* name, const QStringList& tables, const QStringList& items)
    : tables_(tables)
{
    setObjectName(QLatin1String(name));
    setCaption(QStringLiteral("Auswahl Rohre"));
    setClientWidth(644);
    setClientHeight(363);
    Font().setName(QStringLiteral("Arial"));
    Font().setSize(8);

    // Left: series, designation, pipes, insulation.
    ComboBox1 = make_control<TComboBox>(this, "ComboBox1", 4, 4, 233, 21);
    ComboBox1->setStyle(csDropDownList);
    for (const QString& item : items)
        ComboBox1->items().Add(item);
    ComboBox1->setItemIndex(0);
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    Panel15 = make_control<TPanel>(this, "Panel15", 4, 29, 100, 21, QStringLiteral("Bezeichnung  "));
    Panel15->setAlignment(taRightJustify);
    Panel15->setBevelOuter(bvNone);
    Edit1 = make_control<TEdit>(this, "Edit1", 106, 29, 71, 21);
    Edit1->setMaxLength(10);

    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 4, 54, 332, 196);
    StringGrid1->setColCount(6);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setDrawingStyle(gdsGradient);
    StringGrid1->setRowHeights(0, 30);
    StringGrid1->setColWidths(0, 10);
    StringGrid1->setColWidths(1, 64);
    StringGrid1->setColWidths(2, 64);
    StringGrid1->setColWidths(3, 99);
    StringGrid1->setColWidths(4, -1);
    StringGrid1->setColWidths(5, -1);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnClick = [this](TObject*) {
        update_weight();
        StringGrid1->Invalidate();
    };

    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 4, 254, 80, 86, QStringLiteral("Isolierdicke"));
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(QStringLiteral("mm"));
    RadioGroup1->setItemIndex(0);
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    GroupBox1 = make_control<TGroupBox>(this, "GroupBox1", 88, 254, 248, 86, QStringLiteral("Isolierung"));
    ComboBox4 = make_control<TComboBox>(GroupBox1, "ComboBox4", 8, 16, 232, 21);
    ComboBox4->setStyle(csDropDownList);
    for (const char* t : {"Mineralwolle", "Schaumglas", "Kautschuk"})
        ComboBox4->items().Add(QString::fromUtf8(t));
    ComboBox4->setItemIndex(2);
    ComboBox4->OnChange = [this](TObject*) { update_weight(); };
    ComboBox5 = make_control<TComboBox>(GroupBox1, "ComboBox5", 8, 39, 232, 21);
    ComboBox5->setStyle(csDropDownList);
    for (const char* t : {"Blechmantel", "Alublech", "Kunststoff", "ohne"})
        ComboBox5->items().Add(QString::fromUtf8(t));
    ComboBox5->setItemIndex(0);
    ComboBox5->OnChange = [this](TObject*) { update_weight(); };
    ComboBox2 = make_control<TComboBox>(GroupBox1, "ComboBox2", 8, 62, 232, 21);
    ComboBox2->setTag(2);
    ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
    ComboBox2->OnKeyPress = [this](TObject* s, QChar& k) { ComboBox2KeyPress(s, k); };
    explain_refused_keys(ComboBox2, 1894);
    fill_thickness_list();

    // Right: the sketch with its read-outs, the medium and "Übernehmen".
    PaintBox1 = make_control<TPaintBox>(this, "PaintBox1", 341, 2, 302, 251);
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Edit2 = make_control<TEdit>(this, "Edit2", 341 + 130, 2 + 20, 50, 18);
    Edit2->setReadOnly(true);
    Edit2->setAlignment(taRightJustify);
    Panel10 = make_control<TPanel>(this, "Panel10", 341 + 48, 2 + 8, 44, 17, in_locale_decimals(QStringLiteral("0,0")));
    Panel9 = make_control<TPanel>(this, "Panel9", 341 + 208, 2 + 40, 88, 18, in_locale_decimals(QStringLiteral("0,00 kg/m")));
    Edit5 = make_control<TEdit>(this, "Edit5", 341 + 224, 2 + 240 - 18, 50, 18);
    Edit5->setReadOnly(true);
    Edit5->setAlignment(taRightJustify);
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 344, 258, 140, 24, QStringLiteral("Isoliert"));
    SpeedButton2->setTag(1);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 344, 288, 90, 24, QStringLiteral("Wasser"));
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Edit41 = make_control<TEdit>(this, "Edit41", 438, 289, 38, 21);
    Edit41->setAlignment(taCenter);
    Edit41->setText(plrl_format("0.0", 1));
    Edit41->setEnabled(false);
    Edit41->setColor(clBtnFace);
    Edit41->OnChange = [this](TObject*) { update_weight(); };
    // A typed density is taken through the shared check when the field is
    // left: a text that is no number in the user's format, or a density
    // below 0 or above any filling, is refused and the last good one comes back.
    guard_number_field(Edit41, [this] { return lookup_text(747) + QLatin1Char(' ') + SpeedButton1->caption(); },
                       NumberLimits{0, kMediumDensityMax, true, false, QStringLiteral("kg/dm^3")});
    Panel20 = make_control<TPanel>(this, "Panel20", 478, 289, 56, 21, QStringLiteral("kg/dm^3"));
    Panel20->setBevelOuter(bvNone);
    Button1 = make_control<TButton>(this, "Button1", 556, 286, 84, 28, QStringLiteral("Übernehmen"));
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 341, 644, 22);
    StatusBar1->setSimplePanel(true);

    OnActivate = [this](TObject* s) { FormActivate(s); };
}

double TDF_RL_LBogen::wall_density(int series) const
{
    switch (series) {
    case 4: return 8.96;    // copper
    case 5: return 0.95;    // HDPE
    case 6: return 1.0;     // PE
    case 7: return 0.93;    // PP
    case 8:
    case 9: return 1.38;    // PVC
    case 10: return 7.858;  // stainless steel
    default: return 7.85;
    }
}

QString TDF_RL_LBogen::module_medium_density() const
{
    const TEdit* e = module_medium();
    return e ? e->text() : Edit41->text();
}

void TDF_RL_LBogen::fill_thickness_list()
{
    ComboBox2->items().Clear();
    if (RadioGroup1->itemIndex() == 1) {
        for (const char* t : {"10", "20", "30", "40", "50", "75", "100"})
            ComboBox2->items().Add(QString::fromLatin1(t));
        ComboBox2->setStyle(csDropDown);
        ComboBox2->setItemIndex(0);
    } else {
        for (const char* t : {"25 %", "50 %", "100 % EnEV", "200 % EnEV"})
            ComboBox2->items().Add(QString::fromLatin1(t));
        ComboBox2->setStyle(csDropDownList);
        ComboBox2->setItemIndex(2);
    }
}

void TDF_RL_LBogen::show_medium(bool fromModule)
{
    switch (SpeedButton1->tag()) {
    case 0:
        SpeedButton1->setCaption(lookup_text(287));
        Edit41->setText(plrl_format("0.0", 1));
        Edit41->setEnabled(false);
        break;
    case 1:
        SpeedButton1->setCaption(lookup_text(106));
        Edit41->setText(plrl_format("0.0", 0));
        Edit41->setEnabled(false);
        break;
    case 2:
        SpeedButton1->setCaption(lookup_text(171));
        Edit41->setText(plrl_format("0.0", 1));
        Edit41->setColor(clWindow);
        Edit41->setEnabled(true);
        if (fromModule)
            Edit41->setText(plrl_format("0.0", parse_number(module_medium_density())));
        break;
    default:
        break;
    }
}

void TDF_RL_LBogen::show_insulation()
{
    const bool on = SpeedButton2->tag() == 1;
    SpeedButton2->setCaption(lookup_text(on ? 374 : 375));
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, ComboBox4, ComboBox5, ComboBox2, RadioGroup1})
        w->setVisible(on);
}

void TDF_RL_LBogen::FormActivate(TObject*)
{
    if (tag() == 0) {
        setTop(125);
        if (Graph01)
            setLeft(Graph01->left() + Graph01->width() - width() - 25);
        setTag(1);
    }
    setCaption(lookup_text(368) + QStringLiteral(" ") + lookup_text(218));
    Button1->setCaption(lookup_text(365));
    SpeedButton1->setCaption(lookup_text(287));
    SpeedButton2->setCaption(lookup_text(374));
    Panel15->setCaption(lookup_text(43) + QStringLiteral("  "));
    StatusBar1->setSimpleText(QStringLiteral("GEG ") + lookup_text(1109) + QStringLiteral(" 2020"));
    show_medium(true);
    ComboBox2->setItemIndex(ComboBox2->tag());
    if (reloads_series_on_activation())
        ComboBox1Change(this);
    fit_grid_columns();
    update_weight();
    StringGrid1->Invalidate();
}

void TDF_RL_LBogen::ComboBox1Change(TObject*)
{
    series_changed();
    const int series = ComboBox1->itemIndex();
    if (!DataModule1 || series < 0 || series >= tables_.size())
        return;   // no table behind the item: the grid keeps its rows
    TADOQuery* q = DataModule1->ADOQuery_SK_Rohr;
    q->Close();
    // The table name comes from the dialog's own fixed list, never from outside.
    q->setSQL(QStringLiteral("select * from ") + tables_[series]);
    q->Open();
    q->Last();
    const int n = q->RecordCount();
    q->First();
    StringGrid1->setRowCount(n + 1);
    for (int row = 1; !q->Eof() && row <= n; q->Next(), ++row) {
        StringGrid1->setCells(4, row, plrl_format("0.0", q->FieldByName(QStringLiteral("Durchmesser")).AsFloat()));
        StringGrid1->setCells(5, row, plrl_format("0.00", q->FieldByName(QStringLiteral("WS")).AsFloat()));
        StringGrid1->setCells(3, row, q->FieldByName(QStringLiteral("DIN")).AsString());
        // The visible columns show the same numbers.
        StringGrid1->setCells(1, row, StringGrid1->cells(4, row));
        StringGrid1->setCells(2, row, StringGrid1->cells(5, row));
    }
    q->Close();
    fit_grid_columns();
    update_weight();
    StringGrid1->Invalidate();
}

void TDF_RL_LBogen::fit_grid_columns()
{
    TStringGrid* g = StringGrid1;
    // Measured as the cells are drawn: with the grid's canvas in its font.
    TCanvas* cv = g->Canvas();
    cv->Font().Assign(g->Font());
    const auto widest = [g, cv](int col) {
        int w = 0;
        for (int r = 1; r < g->rowCount(); ++r)
            w = std::max(w, cv->TextWidth(g->cells(col, r)));
        return w;
    };
    // A head stands 2 pixels from the right edge, a value 4: w + 4 holds
    // either whole. The sizes shown are those of the hidden columns 4 and 5.
    const int mm = cv->TextWidth(QStringLiteral("mm"));
    for (const auto& [col, head] : {std::pair{1, 482}, std::pair{2, 283}}) {
        const int w = std::max({plrl_head_room, cv->TextWidth(lookup_text(head)), mm, widest(col + 3) + 2});
        g->setColWidths(col, w + 4);
    }
    // The standard's number stands 2 pixels in from the left.
    g->setColWidths(3, std::max({plrl_din_room, cv->TextWidth(QStringLiteral("DIN")), widest(3) + 2}) + 4);
}

void TDF_RL_LBogen::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    // The columns were sized for these texts before (fit_grid_columns):
    // a width changed while the grid paints would move the columns right
    // of it only at the next paint, the head over its neighbour till then.
    TCanvas* cv = StringGrid1->Canvas();
    const int R = StringGrid1->row();
    if (c == 0 && r == R) {
        cv->Brush().setColor(clBlack);
        cv->Pen().setColor(clBlack);
        cv->Polygon({TPoint{rect.Left + 2, rect.Top + 3}, TPoint{rect.Left + 7, rect.Top + 8},
                     TPoint{rect.Left + 2, rect.Top + 13}});
    }
    if (r == 0 && (c == 1 || c == 2)) {
        const QString head = lookup_text(c == 1 ? 482 : 283);
        const int w = std::max(cv->TextWidth(head), plrl_head_room);
        cv->Brush().setStyle(bsClear);
        cv->TextOut(rect.Right - w - 2, rect.Top + 2, head);
        cv->TextOut(rect.Right - cv->TextWidth(QStringLiteral("mm")) - 2, rect.Top + 15, QStringLiteral("mm"));
    }
    if (r == 0 && c == 3) {
        cv->Brush().setStyle(bsClear);
        cv->TextOut(rect.Left + 2, rect.Top + 2, QStringLiteral("DIN"));
    }
    if (c > 0 && r == R && r > 0) {
        cv->Brush().setColor(clYellow);
        cv->Pen().setColor(clBlack);
        cv->Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
        if (c == 3)
            cv->TextOut(rect.Left + 2, rect.Top + 2, StringGrid1->cells(3, r));
    }
    if ((c == 1 || c == 2) && r > 0) {
        // Right-aligned over whatever the grid drew.
        const QString text = StringGrid1->cells(c + 3, r);
        if (r != R) {
            cv->Brush().setColor(clWindow);
            cv->Pen().setColor(clWindow);
            cv->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        }
        cv->Brush().setStyle(bsClear);
        cv->TextOut(rect.Right - cv->TextWidth(text) - 4, rect.Top + 2, text);
    }
}

void TDF_RL_LBogen::update_weight()
{
    const int R = StringGrid1->row();
    PipeLineInput in;
    if (R >= 1 && R < StringGrid1->rowCount()) {
        in.D = parse_number(StringGrid1->cells(4, R));
        in.s = parse_number(StringGrid1->cells(5, R));
        Edit2->setText(StringGrid1->cells(4, R));
        Edit5->setText(StringGrid1->cells(5, R));
    }
    in.wallDensity = wall_density(ComboBox1->itemIndex());
    // The weight follows each keystroke, but only a density the check
    // reads reaches the module.
    double density = 0;
    const bool typed = read_typed_number(Edit41->text(), density);
    if (typed)
        density_ = density;
    in.mediumDensity = density_;
    if (TEdit* m = module_medium(); m && typed)
        m->setText(Edit41->text());
    medium_density_changed(in.mediumDensity);
    in.thickness = parse_number(ComboBox2->text());   // "100 % EnEV" holds 100
    in.unit = RadioGroup1->itemIndex();
    in.thicknessIndex = ComboBox2->itemIndex();
    in.insulated = SpeedButton2->tag() == 1;
    in.materialIndex = ComboBox4->itemIndex();
    in.jacketIndex = ComboBox5->itemIndex();
    const PipeLineWeight w = pipe_line_weight(in);
    Panel9->setCaption(plrl_format("0.00 kg/m", w.mass));
    Panel10->setCaption(plrl_format("0.0", w.t));
    PaintBox1->Invalidate();
}

void TDF_RL_LBogen::SpeedButton1Click(TObject*)
{
    const int tag = SpeedButton1->tag();
    if (tag < 0 || tag > 3)
        return;
    SpeedButton1->setTag(tag >= 2 ? 0 : tag + 1);
    Edit41->setColor(clBtnFace);
    Edit41->setEnabled(false);
    show_medium(false);
    update_weight();
    StringGrid1->Invalidate();
}

void TDF_RL_LBogen::SpeedButton2Click(TObject*)
{
    SpeedButton2->setTag(SpeedButton2->tag() == 0 ? 1 : 0);
    show_insulation();
    update_weight();
    StringGrid1->Invalidate();
}

void TDF_RL_LBogen::RadioGroup1Click(TObject*)
{
    fill_thickness_list();
    update_weight();
    StringGrid1->Invalidate();
}

void TDF_RL_LBogen::ComboBox2Change(TObject*)
{
    update_weight();
    StringGrid1->Invalidate();
    ComboBox2->setTag(ComboBox2->itemIndex());
}

void TDF_RL_LBogen::ComboBox2KeyPress(TObject*, QChar& Key)
{
    if (Key < QLatin1Char('0') || Key > QLatin1Char('9'))
        Key = QChar();
}

void TDF_RL_LBogen::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    const bool insulated = SpeedButton2->tag() == 1;
    c->Brush().setColor(clBtnFace);
    c->Pen().setColor(clBtnFace);
    c->Rectangle(0, 0, PaintBox1->width(), PaintBox1->height());
    c->Pen().setColor(clBlack);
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
    const int reach = insulated ? 105 : 60;
    c->MoveTo(150 - reach, 150);
    c->LineTo(150 + reach, 150);
    c->MoveTo(150, 150 - reach);
    c->LineTo(150, 150 + reach);
    c->Pen().setColor(clBlue);
    c->Brush().setColor(clBlue);
    if (insulated) {
        c->MoveTo(50, 150);
        c->LineTo(50, 28);
        c->Polygon({TPoint{50, 28}, TPoint{56, 31}, TPoint{56, 25}});
    }
    Panel10->setVisible(insulated);
    auto line = [c](int x1, int y1, int x2, int y2) {
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
    };
    line(190, 150, 190, 250);
    line(200, 150, 200, 250);
    line(180, 248, 280, 248);
    c->Polygon({TPoint{190, 248}, TPoint{184, 245}, TPoint{184, 251}});
    c->Polygon({TPoint{200, 248}, TPoint{206, 245}, TPoint{206, 251}});
    line(100, 150, 100, 25);
    line(200, 150, 200, 25);
    line(50, 28, 280, 28);
    c->Polygon({TPoint{100, 28}, TPoint{94, 31}, TPoint{94, 25}});
    c->Polygon({TPoint{200, 28}, TPoint{206, 31}, TPoint{206, 25}});
}

void TDF_RL_LBogen::Button1Click(TObject*)
{
    setModalResult(mrOk);
    if (!modal())
        Close();
}

TDF_RL_LBogen::SavedState TDF_RL_LBogen::saved_state() const
{
    SavedState s;
    s.series = ComboBox1->itemIndex();
    s.row = StringGrid1->row();
    s.medium = SpeedButton1->tag();
    s.insulated = SpeedButton2->tag();
    s.unit = RadioGroup1->itemIndex();
    s.thickness = ComboBox2->itemIndex();
    s.thicknessTag = ComboBox2->tag();
    s.thicknessText = ComboBox2->text();
    s.material = ComboBox4->itemIndex();
    s.jacket = ComboBox5->itemIndex();
    s.density = Edit41->text();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        s.rows.push_back(StringGrid1->Rows(r));
    return s;
}

void TDF_RL_LBogen::restore(const SavedState& s)
{
    ComboBox1->setItemIndex(s.series);
    StringGrid1->setRowCount(int(s.rows.size()));
    for (int r = 0; r < int(s.rows.size()); ++r)
        StringGrid1->setRows(r, s.rows[size_t(r)]);
    if (s.row >= 1 && s.row < StringGrid1->rowCount())
        StringGrid1->setRow(s.row);
    fit_grid_columns();
    SpeedButton1->setTag(s.medium);
    SpeedButton2->setTag(s.insulated);
    show_insulation();
    if (RadioGroup1->itemIndex() != s.unit)
        RadioGroup1->setItemIndex(s.unit);
    ComboBox2->setItemIndex(s.thickness);
    if (s.thickness < 0)
        ComboBox2->setText(s.thicknessText);
    ComboBox2->setTag(s.thicknessTag);
    ComboBox4->setItemIndex(s.material);
    ComboBox5->setItemIndex(s.jacket);
    show_medium(false);
    Edit41->setText(s.density);
    Edit41->setEnabled(s.medium == 2);
    Edit41->setColor(s.medium == 2 ? clWindow : clBtnFace);
    update_weight();
}

bool TDF_RL_LBogen::choose_pipe()
{
    const SavedState before = saved_state();
    const QStringList module = module_state();
    if (ShowModal() == mrOk)
        return true;
    // Closed with the window button: nothing is taken over, and the dialog
    // and its module show again what they held.
    restore(before);
    restore_module_state(module);
    return false;
}
