#include "DE_gew_msu.h"
#include "PlacementClose.h"

#include "ADODB.h"
#include "CeilingSuspension.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "RailsData.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"

FormRef<TDE_gew_ms> DE_gew_ms;

namespace {

TEdit* number_edit(QWidget* parent, const char* name, const QString& text, int l, int t)
{
    auto* e = new TEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setText(text);
    e->setBounds(l, t, 60, 22);
    return e;
}

TDBGrid* list(QWidget* parent, const char* name, const char* field, int l, int t, int h)
{
    auto* g = new TDBGrid(parent);
    g->setObjectName(QLatin1String(name));
    TColumn& c = g->Columns.Add();
    c.FieldName = QLatin1String(field);
    c.Title.Caption = QLatin1String(field);
    c.Width = 140;
    g->LayoutChanged();
    g->setBounds(l, t, 180, h);
    return g;
}

RodCatalogueRow rod_of_current(TDataSet* q)
{
    RodCatalogueRow r;
    auto n = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
    r.designation = q->FieldByName(QStringLiteral("Gewindestab")).AsString();
    r.Wy = n("Wy"), r.Iy = n("Iy"), r.G = n("G"), r.Fzul = n("Fzul");
    r.F30 = n("F30"), r.F60 = n("F60"), r.F90 = n("F90"), r.F120 = n("F120");
    return r;
}

}  // namespace

TDE_gew_ms::TDE_gew_ms()
{
    setObjectName(QStringLiteral("DE_gew_ms"));
    setCaption(QString());
    setClientWidth(820);
    setClientHeight(470);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setBounds(0, 0, 600, 430);
    Edit1 = number_edit(this, "Edit1", QStringLiteral("2500"), 25, 72);
    Edit3 = number_edit(this, "Edit3", QStringLiteral("2000"), 25, 402);
    Edit2 = number_edit(this, "Edit2", QStringLiteral("1000"), 270, 367);
    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBounds(610, 110, 200, 288);
    DBGrid1 = list(this, "DBGrid1", "Gewindestab", 615, 5, 100);
    DBGrid2 = list(Panel3, "DBGrid2", "Montageschiene", 5, 5, 278);
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_GW);
        DBGrid2->setDataSource(DataModule1->ADODataSource_SK_NC);
    }
    DBEdit1 = new TDBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    if (DataModule1)
        DBEdit1->setDataSource(DataModule1->ADODataSource_SK_NC);
    DBEdit1->setDataField(QStringLiteral("H"));
    DBEdit1->Hide();
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setBounds(10, 430, 300, 36);
    Edit4 = new TEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setBounds(320, 430, 0, 22);
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Übernehmen"));
    Button1->setBounds(615, 430, 95, 28);
    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("Abbrechen"));
    Button2->setBounds(715, 430, 95, 28);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
    // No digits-only rule: a refused comma joined "2000,5" into 20005. The
    // shared check on "Übernehmen" sees and names what was typed.
    remember_on_entry(dimensions());
}

std::vector<DialogNumber> TDE_gew_ms::dimensions()
{
    // Whole millimetres, as the rows are written: "2000,5" is 2001 and
    // shown. The sketch names the three; the window's own limits (rod and
    // rail lengths) follow as its red marks.
    const NumberLimits mm = drawing_millimetres(true);
    return {{Edit1, [] { return text_of(363) + QLatin1Char(' ') + text_of(59); }, mm},
            {Edit3, [] { return text_of(363) + QLatin1Char(' ') + text_of(185); }, mm},
            {Edit2, [] { return text_of(149) + QLatin1Char(' ') + text_of(185); }, mm}};
}

void TDE_gew_ms::FormActivate(TObject*)
{
    const bool scaled = Screen->pixelsPerInch() / 96.0 == 1.25;
    Font().setSize(scaled ? 7 : 8);
    Panel3->setHeight(scaled ? 250 : 288);
    Edit4->setWidth(0);
    // Activated again while open (the desktop hands the activation back, a
    // language switch repaints the words), the window keeps the rod, the
    // rail and the dimensions the user chose.
    const bool opening = opens_now(this);
    if (opening)
        open_catalogues();
    DBGrid2->Columns[0].Title.Caption = text_of(185);
    DBGrid1->Columns[0].Title.Caption = text_of(109);
    DBGrid1->LayoutChanged();
    DBGrid2->LayoutChanged();
    Memo1->Clear();
    Memo1->lines().Add(text_of(109) + " " + text_of(169) + " L = 3000");
    Memo1->lines().Add(text_of(185) + " " + text_of(169) + " L = 6000");
    Button1->setCaption(text_of(365));
    Button2->setCaption(text_of(1008));
    // The dimensions shown are the values in force until others are taken.
    if (opening)
        for (const DialogNumber& d : dimensions())
            remember_number(d.edit);
}

// The rods and rails the generator offers, on their first choices.
void TDE_gew_ms::open_catalogues()
{
    TADOQuery* rods = DataModule1->ADOQuery_SK_GW;
    rods->Close();
    rods->setSQL(QStringLiteral("select * from GW05_10 where Auswahl='GWS'"));
    rods->Open();
    rods->setRecNo(2);
    TADOQuery* rails = DataModule1->ADOQuery_SK_NC;
    rails->Close();
    rails->SQL.Clear();
    rails->SQL.Add(QStringLiteral("select "));
    // The article left out is the short stock length of the 41/41 rail.
    rails->SQL.Add(QStringLiteral("* from NC_21 where Auswahl='NCS' AND Archiv = '0' AND L > 2 AND "
                                  "Artikelnr <> '210105' AND B > 27"));
    rails->Open();
    rails->setSort(QStringLiteral("Sort"));
    rails->First();
}

void TDE_gew_ms::Button1Click(TObject*)
{
    // A text that is no number, or lies outside the drawing, is refused
    // with the shared message and its previous value back: nothing written.
    if (!accept_numbers(dimensions()))
        return;
    const SuspensionInput in{Edit1->text(), Edit3->text(), Edit2->text(), text_of(109), text_of(185)};
    TADOQuery* rails = DataModule1->ADOQuery_SK_NC;
    if (!rails->Active())
        rails->Open();
    const SuspensionCheck c = check_suspension(in, rails->FieldByName(QStringLiteral("H")).AsFloat());
    Edit1->setColor(c.heightsValid ? clWindow : clRed);
    Edit3->setColor(c.heightsValid ? clWindow : clRed);
    Edit2->setColor(c.lengthValid ? clWindow : clRed);
    if (!c.valid()) {
        Button1->setEnabled(false);
        Edit4->SetFocus();
        return;
    }
    Button1->setEnabled(true);
    write_rows(c.hr, c);
    Close();
    input::mark_changed();
    ZelPlan->NeuzeichnenClick(nullptr);
    matrix4C->Timer1->setEnabled(true);
    ZelPlan->PageControl1->setActivePageIndex(0);
}

void TDE_gew_ms::write_rows(int hr, const SuspensionCheck& c)
{
    TADOQuery& ohne = input::ohne();
    TADOQuery* rods = DataModule1->ADOQuery_SK_GW;
    TADOQuery* rails = DataModule1->ADOQuery_SK_NC;
    if (!rods->Active())
        rods->Open();
    const SuspensionInput in{Edit1->text(), Edit3->text(), Edit2->text(), text_of(109), text_of(185)};
    const auto rows = suspension_rows(c, in, rod_of_current(rods), rail_of_current(rails));
    // The element line moves to the rail's height before the rows are
    // written (the level routine shifts every row present by the change, so
    // it must not see the new ones). The move and the four rows are one
    // transaction: a failed write leaves the rows, the line and its height
    // as they were.
    TEdit* level = input::control<TEdit>(Statik1, "Edit3");
    const QString levelBefore = level ? level->text() : QString();
    const QString lineBefore = datenformular->lage0->text();
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->BeginTrans();
    try {
        if (level) {
            level->setText(Edit3->text());
            if (auto* ok = input::control<TSpeedButton>(Statik1, "SpeedButton23"))
                ok->Click();
        }
        datenformular->lage0->setText(IntToStr(hr));
        for (const ElementRow& row : rows)
            post_row(&ohne, row);
        db->CommitTrans();
    } catch (...) {
        db->RollbackTrans();
        if (level)
            level->setText(levelBefore);
        datenformular->lage0->setText(lineBefore);
        ohne.Close();
        ohne.Open();
        throw;
    }
    rods->Close();
    ZelPlan->Edit1->setText(rails->FieldByName(QStringLiteral("Fy")).AsString().left(3));
    ZelPlan->Edit1->setTag(0);
}

void TDE_gew_ms::Button2Click(TObject*)
{
    Close();
}

void TDE_gew_ms::Edit4Exit(TObject*)
{
    Button1->setEnabled(true);
    for (TEdit* e : {Edit1, Edit3, Edit2})
        e->setColor(clWindow);
}

void TDE_gew_ms::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsFDiagonal);
    c->Rectangle(-2, -2, PaintBox1->width() + 2, 20);
    c->Brush().setColor(clSkyBlue);
    c->Brush().setStyle(bsSolid);
    c->Rectangle(90, 20, 110, 310);
    c->Rectangle(490, 20, 510, 310);
    c->Pen().setStyle(psDashDot);
    c->MoveTo(100, 15), c->LineTo(100, 350);
    c->MoveTo(500, 15), c->LineTo(500, 350);
    c->Pen().setStyle(psSolid);
    c->MoveTo(50, 350), c->LineTo(50, 380);
    c->MoveTo(550, 350), c->LineTo(550, 380);
    c->MoveTo(50, 378), c->LineTo(550, 378);
    Edit2->setTop(378 - Edit2->height() / 2);
    c->Rectangle(50, 310, 550, 350);
    c->MoveTo(15, 350), c->LineTo(50, 350);
    c->MoveTo(20, 350), c->LineTo(20, 400);
    c->MoveTo(20, 20), c->LineTo(20, 70);
    Edit3->setTop(Edit3->height() + 380);
    Edit1->setTop(Edit1->height() + 50);
    c->Brush().setColor(clBlack);
    for (const auto& arrow : {std::vector<TPoint>{{20, 20}, {22, 27}, {18, 27}},
                              std::vector<TPoint>{{20, 350}, {22, 357}, {18, 357}},
                              std::vector<TPoint>{{50, 378}, {57, 380}, {57, 376}},
                              std::vector<TPoint>{{550, 378}, {543, 380}, {543, 376}}})
        c->Polygon(arrow);
    Button1->setEnabled(true);
}
