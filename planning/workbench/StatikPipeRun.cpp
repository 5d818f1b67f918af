// Page 12 of the workbench: a straight pipe run on statics bearings, turned
// into pipe and bearing rows of the element table.
#include "Statik01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PipeRun.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

namespace {

void pipe_run_changed(TStatik1* s)
{
    s->Panel42->setColor(clRed);
}

PipeRunPipe pipe_run_selected_pipe(TStringGrid* g)
{
    const int r = g->row();
    PipeRunPipe p;
    p.designation = g->cells(4, r);
    p.D = parse_number(g->cells(1, r));
    p.s = parse_number(g->cells(2, r));
    p.Ix = parse_number(g->cells(5, r));
    p.Wx = parse_number(g->cells(6, r));
    p.empty_weight = parse_number(g->cells(7, r));
    return p;
}

// The run's length, and the count of sliding bearings where this write
// places them, through the dialogs' shared number check: a refusal names the
// field, puts back its previous value and writes nothing. Checked whether or
// not their category is open, for the write reads them either way.
bool pipe_run_numbers_accepted(TStatik1* s, PipeRunWrite mode)
{
    std::vector<DialogNumber> fields;
    NumberLimits length = drawing_millimetres(true);
    length.minIncluded = false;
    fields.push_back({s->Edit6, [] { return lookup_text(221); }, length});
    // No more bearings than the drawing holds at their closest spacing of
    // 10 mm; an empty count places none.
    if (mode != PipeRunWrite::pipe && s->CheckBox8->checked())
        fields.push_back({s->Edit10, [] { return lookup_text(514) + QLatin1Char(' ') + lookup_text(162); },
                          {0, 10000, true, true, QString()}, EmptyField::Kept});
    // The bearings' places stand in the drawing; their spacing is at least
    // the closest the drawing holds (an empty first place is 0, an empty
    // spacing the closest).
    if (mode != PipeRunWrite::pipe && s->CheckBox7->checked())
        fields.push_back({s->Edit5, [] { return lookup_text(88) + QStringLiteral(" x"); }, drawing_millimetres()});
    if (mode != PipeRunWrite::pipe && s->CheckBox8->checked()) {
        fields.push_back({s->Edit7, [] { return lookup_text(162) + QStringLiteral(" x"); }, drawing_millimetres(),
                          EmptyField::Kept});
        fields.push_back({s->Edit11, [] { return lookup_text(162) + QStringLiteral(" dx"); },
                          {pipe_run_min_spacing, 100000, true, false, QStringLiteral("mm")}, EmptyField::Kept});
    }
    for (const DialogNumber& f : fields)
        if (!accept_number(f))
            return false;
    return true;
}

}  // namespace

void TStatik1::ComboBox2Change(TObject*)
{
    pipe_run_changed(this);
    const QString table = pipe_series_table(ComboBox2->itemIndex());
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_Rohr : nullptr;
    if (table.isEmpty() || !q)
        return;
    q->Close();
    // The table name comes from the fixed list of series, never from input.
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("select * from ") + table);
    q->Open();
    StringGrid1->setRowCount(std::max(1, q->RecordCount()));
    for (int c = 0; c < StringGrid1->colCount(); ++c)
        StringGrid1->setCells(c, 0, QString());
    int r = 0;
    const auto number = [q](const char* field, const char* pattern) {
        return FormatFloat(QLatin1String(pattern), parse_number(q->FieldByName(QLatin1String(field)).AsString()));
    };
    for (q->First(); !q->Eof(); q->Next(), ++r) {
        StringGrid1->setCells(1, r, number("Durchmesser", "0.0"));
        StringGrid1->setCells(2, r, number("WS", "0.00"));
        StringGrid1->setCells(3, r, q->FieldByName(QStringLiteral("DIN")).AsString());
        StringGrid1->setCells(4, r, q->FieldByName(QStringLiteral("Rohrbezeichnung")).AsString());
        StringGrid1->setCells(5, r, number("Ix", "0.00"));
        StringGrid1->setCells(6, r, number("Wx", "0.00"));
        StringGrid1->setCells(7, r, number("Gewicht_ow", "0.00"));
    }
    q->Close();
    StringGrid1->setCol(4);
    // The current column is hidden; the marker column stays in view.
    StringGrid1->setLeftCol(0);
}

void TStatik1::ComboBox3Change(TObject*)
{
    pipe_run_changed(this);
    const bool medium = ComboBox3->itemIndex() == 2;
    Edit12->setText(FormatFloat(QStringLiteral("0.0"), ComboBox3->itemIndex() == 1 ? 0 : 1));
    Edit12->setReadOnly(!medium);
    Edit12->setEnabled(medium);
    Edit12->setColor(medium ? clWindow : clBtnFace);
}

void TStatik1::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TStringGrid* g = StringGrid1;
    if (g->tag() == 0) {
        g->setTag(1);
        g->setColWidths(0, 10);
        g->setColWidths(1, 75);
        g->setColWidths(2, 75);
        for (TPanel* p : {Panel40, Panel41, Panel45, Panel46})
            p->setWidth(76);
        Panel40->setCaption(lookup_text(482));
        Panel41->setCaption(lookup_text(283));
        const QString mm = QStringLiteral("[") + lookup_text(180) + QStringLiteral("] ");
        Panel45->setCaption(mm);
        Panel46->setCaption(mm);
        for (int c = 3; c <= 7; ++c)
            g->setColWidths(c, -1);
    }
    TCanvas* c = g->Canvas();
    if (!c)
        return;
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clWindow);
    const bool selected = ARow == g->row();
    if (selected && ACol >= 1)
        c->Brush().setColor(clYellow);
    if (selected && ACol == 0) {
        c->Brush().setColor(clBlack);
        c->Polygon({Point(Rect.Left + 2, Rect.Top + 3), Point(Rect.Left + 7, Rect.Top + 8),
                    Point(Rect.Left + 2, Rect.Top + 13)});
    }
    if (ACol >= 1) {
        c->Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
        const QString t = g->cells(ACol, ARow);
        if (ACol <= 2)
            c->TextOut(Rect.Right - c->TextWidth(t) - 4, Rect.Top + 2, t);
        else if (ACol == 3)
            c->TextOut(Rect.Left + 2, Rect.Top + 2, t);
    }
}

void TStatik1::StringGrid1SelectCell(TObject*, int, int, bool&)
{
    pipe_run_changed(this);
    StringGrid1->Invalidate();
}

void TStatik1::Edit13Change(TObject*)
{
    pipe_run_changed(this);
}

void TStatik1::Button3Click(TObject* Sender)
{
    Button5->setTag(1);
    Button5Click(Sender);
}

void TStatik1::Button4Click(TObject* Sender)
{
    Button5->setTag(2);
    Button5Click(Sender);
}

void TStatik1::Button5Click(TObject* Sender)
{
    PipeRunInput in;
    const int mode = Button5->tag();
    // The next write is a full one again, whatever this one meets.
    Button5->setTag(0);
    in.mode = mode == 1 ? PipeRunWrite::pipe : mode == 2 ? PipeRunWrite::bearings : PipeRunWrite::all;
    in.series = ComboBox2->itemIndex();
    // Without a series there is no pipe to read its size from.
    if (in.mode != PipeRunWrite::bearings && (in.series < 0 || StringGrid1->cells(4, StringGrid1->row()).isEmpty())) {
        Application->MessageBox(lookup_text(368) + QStringLiteral(": ") + lookup_text(218), lookup_text(8),
                                MB_OK | MB_ICONWARNING);
        return;
    }
    if (!pipe_run_numbers_accepted(this, in.mode))
        return;
    in.pipe = pipe_run_selected_pipe(StringGrid1);
    in.length = StrToInt(Edit6->text().trimmed());
    in.name = Edit13->text();
    in.filling = ComboBox3->itemIndex();
    in.density_text = Edit12->text();
    in.insulation_item = ComboBox4->itemIndex();
    in.jacket_item = ComboBox5->itemIndex();
    in.thickness_text = ComboBox6->text();
    in.thickness_unit_item = ComboBox7->itemIndex();
    in.insulated = CheckBox9->checked();
    in.restraint_start = CheckBox5->checked();
    in.restraint_end = CheckBox6->checked();
    in.fixed_bearing = CheckBox7->checked();
    in.fixed_x_text = Edit5->text();
    in.sliding_bearings = CheckBox8->checked();
    in.sliding_x_text = Edit7->text();
    in.sliding_count_text = Edit10->text();
    in.sliding_dx_text = Edit11->text();
    in.level_text = datenformular ? datenformular->lage0->text() : QStringLiteral("0");
    in.construction = StrToInt(konstruk->caption());
    in.restraint_text = lookup_text(87);
    in.clamping_text = lookup_text(449);
    in.fixed_text = lookup_text(88);
    in.sliding_text = lookup_text(162);
    in.run_text = lookup_text(1030);
    // Built before anything is deleted: bad input leaves the rows as they were.
    const PipeRunResult r = build_pipe_run(in);

    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Active())
        ohne->Open();
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->BeginTrans();
    try {
        ohne->First();
        while (!ohne->Eof()) {
            if (pipe_run_replaces(in.mode, ohne->FieldByName(QStringLiteral("LK")).AsString()))
                ohne->Delete();
            else
                ohne->Next();
        }
        for (const RowFields& row : r.rows) {
            ohne->Append();
            for (const auto& [name, value] : row) {
                TField& f = ohne->FieldByName(name);
                if (value.typeId() == QMetaType::QString)
                    f.setAsString(value.toString());
                else
                    f.setAsFloat(value.toDouble());
            }
            ohne->Post();
        }
        db->CommitTrans();
    } catch (...) {
        db->RollbackTrans();
        ohne->Close();
        ohne->Open();
        throw;
    }
    if (in.mode != PipeRunWrite::bearings && ZelPlan)
        ZelPlan->Panel18->setCaption(pipe_series_suffix(in.series));
    Panel42->setColor(clLime);
    if (Graph01) {
        Graph01->PaintBox1->Invalidate();
        if (TStatusPanel* p = Graph01->StatusBar1->Panels(0))
            p->setText(lookup_text(347));
    }
    if (ZelPlan && ZelPlan->SpeedButton28->down())
        ZelPlan->SpeedButton28Click(Sender);
}
