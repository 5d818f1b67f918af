#include "Stwrohru.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "SpanRescale.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

FormRef<TSTWRohre> STWRohre;

namespace {
constexpr int id_column = 10;

// The new span: whole millimetres of the drawing; 0 or empty changes none.
NumberLimits new_span_limits()
{
    return drawing_millimetres(true);
}
}

TSTWRohre::TSTWRohre()
{
    setObjectName(QStringLiteral("STWRohre"));
    setCaption(QStringLiteral("Rohrstützweite"));
    setClientWidth(720);
    setClientHeight(360);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 720, 8);
    Panel1->setAlign(alTop);
    ansicht = make_control<TPanel>(Panel1, "ansicht", 0, 0, 10, 8);
    ansicht->setVisible(false);
    Panel3 = make_control<TPanel>(this, "Panel3", 0, 8, 150, 330);
    Panel3->setAlign(alLeft);
    Label1 = make_control<TLabel>(Panel3, "Label1", 8, 8, 140, 16, QStringLiteral("Neue Stützweite"));
    Label2 = make_control<TLabel>(Panel3, "Label2", 8, 26, 140, 16, QStringLiteral("für ausgewählte Rohre"));
    Edit1 = make_control<TEdit>(Panel3, "Edit1", 8, 48, 80, 22);
    Edit1->setAlignment(taRightJustify);
    Edit1->setText(QStringLiteral("0"));
    // No digits-only rule: a refused comma joined "2000,5" into 20005. The
    // shared check sees what was typed when the field is left and when the
    // span is set ("2000,5" is 2001 mm and shown).
    guard_number_field(Edit1, [this] { return span_field_name(); }, new_span_limits(), EmptyField::Kept);
    BitBtn3 = make_control<TBitBtn>(Panel3, "BitBtn3", 8, 80, 134, 26, QStringLiteral("Alles markieren"));
    BitBtn1 = make_control<TBitBtn>(Panel3, "BitBtn1", 8, 112, 134, 26, QStringLiteral("Stützweite ändern"));
    BitBtn2 = make_control<TBitBtn>(Panel3, "BitBtn2", 8, 144, 134, 26, QStringLiteral("Übernehmen"));
    BitBtn2->setVisible(false);
    Panel2 = make_control<TPanel>(this, "Panel2", 150, 8, 570, 330);
    Panel2->setAlign(alClient);
    StringGrid1 = make_control<TStringGrid>(Panel2, "StringGrid1", 0, 0, 570, 330);
    StringGrid1->setColCount(id_column + 1);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setColWidths(id_column, -1);
    StringGrid1->setAlign(alClient);
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 338, 720, 22);
    StatusBar1->setAlign(alBottom);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { StringGrid1SelectCell(s, c, r, ok); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
    // U-portals are drawn 500 mm to the right of their stored x.
    StringGrid1->OnDrawCell = [this](TObject*, int c, int r, TRect rect, TGridDrawState) {
        if (c != 1 || r < 1)
            return;
        const bool portal = konstruktionsauswahl
            && (konstruktionsauswahl->SP_UP_FB->down() || konstruktionsauswahl->SP_UP_DE->down());
        TCanvas* canvas = StringGrid1->Canvas();
        const bool marked = StringGrid1->cells(0, r) == QLatin1String("*");
        canvas->Pen().setColor(clBlack);
        canvas->Brush().setColor(marked ? clYellow : clBtnFace);
        canvas->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        const QString shown = shown_pipe_x(StringGrid1->cells(1, r), portal);
        canvas->TextOut(rect.Right - canvas->TextWidth(shown) - 5, rect.Top + 2, shown);
    };
}

void TSTWRohre::FormActivate(TObject*)
{
    Font().setSize(Screen->pixelsPerInch() * 100 == 125 * 96 ? 7 : 8);
    setCaption(lookup_text(682));
    Label1->setCaption(lookup_text(684));
    Label2->setCaption(lookup_text(685));
    BitBtn1->setCaption(lookup_text(683));
    BitBtn2->setCaption(lookup_text(365));
    BitBtn3->setCaption(lookup_text(716));
    // The span shown is the value in force until another is taken.
    remember_number(Edit1);
    if (ansicht->tag() == 0 && Graph01) {
        setTop(125);
        setLeft(Graph01->left() + Graph01->width() - width() - 25);
        ansicht->setTag(1);
    }
}

void TSTWRohre::repaint_marks()
{
    StringGrid1->Invalidate();
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

void TSTWRohre::FormClose(TObject*, TCloseAction&)
{
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        StringGrid1->setCells(0, r, QString());
    repaint_marks();
}

void TSTWRohre::StringGrid1SelectCell(TObject*, int, int ARow, bool&)
{
    if (ARow < 1)
        return;
    StringGrid1->setCells(0, ARow, StringGrid1->cells(0, ARow) == QLatin1String("*") ? QString() : QStringLiteral("*"));
    BitBtn2->setVisible(false);
    repaint_marks();
}

void TSTWRohre::BitBtn3Click(TObject*)
{
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        StringGrid1->setCells(0, r, QStringLiteral("*"));
    repaint_marks();
}

QString TSTWRohre::span_field_name() const
{
    return Label1->caption().trimmed();
}

void TSTWRohre::BitBtn1Click(TObject* Sender)
{
    // The button takes no focus from the field: the check runs here too.
    // A text it refuses changes no pipe.
    if (!Edit1->text().trimmed().isEmpty() && !accept_number(Edit1, span_field_name(), new_span_limits()))
        return;
    const NewSpan n = read_new_span(Edit1->text());
    // A span of 0 would leave the pipe without load.
    if (n.kind == NewSpan::refused) {
        Application->MessageBox(lookup_text(251, 9) + QStringLiteral(": ") + Edit1->text() + QStringLiteral(" mm ")
                                    + lookup_text(409),
                                lookup_text(8), MB_OK | MB_ICONWARNING);
        return;
    }
    if (n.kind == NewSpan::set)
        for (int r = 1; r < StringGrid1->rowCount(); ++r)
            if (StringGrid1->cells(0, r) == QLatin1String("*"))
                StringGrid1->setCells(6, r, QString::number(n.span));
    BitBtn2Click(Sender);
    if (ZelPlan && ZelPlan->SpeedButton28->down())
        ZelPlan->SpeedButton28Click(Sender);
}

// Every row of the grid is written back to its pipe, found by its ID.
void TSTWRohre::BitBtn2Click(TObject*)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !ohne->Active())
        return;
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        const QString id = StringGrid1->cells(id_column, r).trimmed();
        if (id.isEmpty() || !ohne->Locate(QStringLiteral("ID"), id.toLongLong()))
            continue;
        const double span = parse_number(StringGrid1->cells(6, r));
        const double load = ohne->FieldByName(QStringLiteral("Kraft1")).AsFloat();
        const double old_span = ohne->FieldByName(QStringLiteral("W04")).AsFloat();
        const std::optional<double> scaled = rescaled_load(load, old_span, span);
        if (!scaled)
            continue;
        ohne->Edit();
        ohne->FieldByName(QStringLiteral("W04")).setAsFloat(span);
        ohne->FieldByName(QStringLiteral("Kraft1")).setAsFloat(*scaled);
        ohne->FieldByName(QStringLiteral("W19")).setAsFloat(*scaled);
        ohne->Post();
    }
}
