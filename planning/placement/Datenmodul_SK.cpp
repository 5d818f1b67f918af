#include "Datenmodul_SK.h"
#include "NumberField.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PlacementClose.h"
#include "PlacementCommon.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QLineEdit>

#include <cmath>

FormRef<TDatenmodul_SK> Datenmodul_SK;

namespace {

const char* const strut_glyphs[] = {"ImageSTKU00", "ImageSTKU01", "ImageSTKU02", "ImageSTKU03",
                                    "ImageSTKU10", "ImageSTKU11", "ImageSTKU12", "ImageSTKU13"};

}  // namespace

TDatenmodul_SK::TDatenmodul_SK()
{
    setObjectName(QStringLiteral("Datenmodul_SK"));
    setCaption(QStringLiteral("Datenmodul Stützkonsole"));
    Label14 = make_control<TLabel>(Panel1, "Label14", 296, 9, 130, 16);
    Label14->setCaption(QStringLiteral("Länge der Stützkonsole"));
    Edit7 = make_control<TEdit>(Panel1, "Edit7", 430, 5, 50, 22);
    Edit7->setText(QStringLiteral("0"));
    // The strut length is what the preview finds for the bracket's place:
    // shown and stored, never typed (a typed one was overwritten at once).
    Edit7->setReadOnly(true);
    Edit7->setColor(clBtnFace);
    Label5 = make_control<TLabel>(Panel1, "Label5", 484, 9, 24, 16);
    Label5->setCaption(QStringLiteral("mm"));
    curx = make_control<TEdit>(Panel3, "curx", 70, 150, 40, 18);
    curx->setText(QStringLiteral("0"));
    curx->setVisible(false);
    Label13 = make_control<TLabel>(Panel3, "Label13", 8, 150, 50, 16);
    Label13->setCaption(QStringLiteral("curx:="));
    Label13->setVisible(false);
    Panel8 = make_control<TPanel>(Panel2, "Panel8", 0, 166, 363, 24);
    DBGrid1->setHeight(166);
    // The slenderness strip spans the foot of the body; the buttons sit above it.
    BitBtn2->setTop(98);
    BitBtn1->setTop(132);
    Panel5 = make_control<TPanel>(Panel8, "Panel5", 2, 2, 120, 20);
    Panel5->setCaption(QStringLiteral("  Lambda ="));
    Panel5->setAlignment(taLeftJustify);
    Panel6 = make_control<TPanel>(Panel5, "Panel6", 70, 0, 50, 20);
    Panel6->setCaption(QStringLiteral("0"));
    Panel9 = make_control<TPanel>(Panel8, "Panel9", 124, 2, 236, 20);
    Panel9->setCaption(QString());
    ansicht01 = make_control<TPanel>(Panel1, "ansicht01", 0, 0, 4, 4);
    ansicht01->setVisible(false);
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Edit2->setEnabled(true);
    Edit2->setColor(clWindow);
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    bind_key_up(Edit7);
    DBGrid1->Columns.Clear();
    for (const auto& c : {std::pair{"Konsole", 120}, std::pair{"Artikelnummer", 80}}) {
        TColumn& col = DBGrid1->Columns.Add();
        col.FieldName = QLatin1String(c.first);
        col.Title.Caption = QString::fromUtf8(c.second == 120 ? "Stützkonsole" : "Art.-Nr.");
        col.Width = c.second;
    }
    DBGrid1->LayoutChanged();
    if (DataModule1) {
        DBGrid1->setDataSource(DataModule1->ADODataSource_SK_SK);
        DBEditBild->setDataSource(DataModule1->ADODataSource_SK_SK);
    }
    FormCreate(this);
    close_on_escape(this);
}

TADOQuery* TDatenmodul_SK::catalogue() const
{
    return DataModule1 ? DataModule1->ADOQuery_SK_SK : nullptr;
}

void TDatenmodul_SK::FormCreate(TObject*)
{
    placement::set_glyph(Lage, strut_glyphs[0]);
    // A fixed picture of the component: the catalogue rows carry none.
    placement::set_picture(Image1, strut_glyphs[0]);
}

void TDatenmodul_SK::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    StatusBar1->setFont(f);
    if (TADOQuery* q = catalogue(); q && !q->Active())
        q->Open();
    Label1->setCaption(placement::text(362));
    Label18->setCaption(placement::text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    // The label has the room up to the field beside it.
    show_caption_in_width(Label14, placement::text(553), Edit7->left() - Label14->left() - 4);
    BitBtn2->setCaption(placement::text(366));
    BitBtn1->setCaption(placement::text(365));
    if (DBGrid1->Columns.Count() > 1) {
        DBGrid1->Columns[0].Title.Caption = placement::text(2055);
        DBGrid1->Columns[1].Title.Caption = placement::text(523);
        DBGrid1->LayoutChanged();
    }
    StatusBar1->Panels(0)->setText(placement::text(534));
    int placed = ansicht01->tag();
    placement::place_beside_editor(this, placed);
    ansicht01->setTag(placed);
}

void TDatenmodul_SK::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    if (TADOQuery* q = catalogue())
        q->Close();
}

void TDatenmodul_SK::LageClick(TObject*)
{
    int t = Lage->tag() > 6 ? -1 : Lage->tag();
    ++t;
    Lage->setTag(t);
    placement::set_glyph(Lage, strut_glyphs[t]);
}

void TDatenmodul_SK::SpeedButton1Click(TObject* s)
{
    TDatenmodul_SK::LageClick(s);
}

void TDatenmodul_SK::BitBtn1Click(TObject*)
{
    if (!accept_numbers(position_numbers(Edit1, Edit2)))
        return;
    TADOQuery* q = catalogue();
    if (q && !q->Active())
        q->Open();
    const bool have = q && q->Active() && !q->IsEmpty();
    const double s = parse_number(Edit7->text());
    int t = Lage->tag();
    const bool write = s > 0;
    if (write)
        t = support_bracket_code(t);
    const qint64 changing = BitBtn2->tag();
    const bool conflict =
        support_bracket_conflict(placement::element_rows(), parse_number(Edit1->text()), t, changing);
    bool written = false;
    if (!conflict && write && have) {
        const ElementRow row = support_bracket_row(
            q->FieldByName(QStringLiteral("Konsole")).AsString(), q->FieldByName(QStringLiteral("Fzul")).AsFloat(),
            q->FieldByName(QStringLiteral("Ix")).AsFloat(), q->FieldByName(QStringLiteral("C")).AsFloat(), s,
            Edit1->text(), Edit2->text(), t, int(parse_number(Panel6->caption())), Edit3T->text(),
            placement::text(249));
        written = placement::write_row(row, changing);
    }
    Edit3T->setText(QString());
    placement::clear_marks();
    if (conflict)
        placement::refuse(placement::text(927));
    else if (!write)
        Application->MessageBox(placement::text(379), placement::text(380), MB_OK);
    if (written)
        input::mark_changed();
    input::sort_ohne();
}

void TDatenmodul_SK::BitBtn2Click(TObject*)
{
    BitBtn2->setTag(1);
    placement::change_marked(this, QStringLiteral("SK"), [this](qint64 id) {
        BitBtn2->setTag(int(id));
        BitBtn1Click(BitBtn2);
    });
    BitBtn2->setTag(0);
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(nullptr);
    placement::clear_marks();
    Close();
    placement::recalculate_if_auto();
}

void TDatenmodul_SK::Panel4Click(TObject*)
{
    if (!Statik1 || !Graph01 || !datenformular)
        return;
    SupportBracketScene sc;
    sc.scale = parse_number(Statik1->Edit1->text());
    if (!(sc.scale > 0))
        return;
    sc.scroll = Graph01->ScrollBar2->position();
    sc.Hc = Statik1->Panel12->caption().toInt() - 200;
    sc.Yc = Statik1->Panel15->caption().toInt();
    sc.y0 = placement::env("lage0");
    if (sc.y0 > 0) {
        Edit2->setEnabled(false);
        Edit2->setText(datenformular->lage0->text());
    } else {
        Edit2->setEnabled(true);
        Edit2->setText(FloatToStr(parse_number(Graph01->Edit7->text()) * 1000));
    }
    const int R = support_bracket_code(Lage->tag());
    sc.rail = parse_number(DBTeile->Panel2->caption());
    sc.rightWall = placement::env("Edit2");
    sc.ceiling = placement::env("Edit3");
    sc.floor = placement::env("Edit4");
    sc.plinths = placement::plinths();
    if (Edit1->tag() == 0 && placement::follow_pointer() && BitBtn1->isEnabled())
        Edit1->setText(FloatToStr(parse_number(Graph01->Edit1->text()) * 1000));
    // A typed x the number check would refuse (no number, outside the
    // drawing) gives no preview: the strut length shown stays the last one
    // found, and "Übernehmen" refuses the x.
    const NumberJudgement typed = judge_number(Edit1->text(), drawing_millimetres());
    if (typed.verdict != NumberVerdict::Good)
        return;
    const double x = typed.value;
    curx->setText(FormatFloat(QStringLiteral("0"), x * sc.scale / 100 + 20));
    const int cx = int(parse_number(curx->text()));
    const SupportBracketPreview v = support_bracket_preview(sc, R, x, cx);
    if (v.wallReached) {
        Edit1->setText(FormatFloat(QStringLiteral("0"), sc.rightWall));
        return;
    }
    TPaintBox* box = Graph01->PaintBox3;
    box->setBounds(v.box.left, v.box.top, v.box.width, v.box.height);
    if (v.drawAlways || parse_number(Graph01->Edit1->text()) > 0) {
        PartContext& pc = part_context();
        pc.set_draw_target(dtPreview);
        pc.select(psNormal);
        draw_support_console(pc, v.anchorX, v.anchorY, v.drawnLength, sc.scale, R, 1);
        pc.set_draw_target(dtEditor);
    }
    // x is shown in whole millimetres, but not while the user types it:
    // rewritten at each key, "2000,5" became 2001 before it was complete.
    if ((Edit1->tag() == 1 || R == 11) && !Edit1->lineEdit()->hasFocus())
        Edit1->setText(FormatFloat(QStringLiteral("0"), x));
    Edit7->setText(QString::number(v.strutLength));
}

void TDatenmodul_SK::Edit1KeyUp(TObject*, int& Key, TShiftState)
{
    Edit1->setTag(1);
    Panel4Click(this);
    placement::repaint_preview_box();
    if (Key == 27)
        Close();
}

void TDatenmodul_SK::DBEditBildChange(TObject*)
{
}

void TDatenmodul_SK::Edit1Change(TObject*)
{
    if (placement::follow_pointer() || !Graph01)
        return;
    Graph01->Edit1->setText(FormatFloat(QStringLiteral("0.00"), parse_number(Edit1->text()) / 1000));
}

void TDatenmodul_SK::show_slenderness(std::optional<double> lambda)
{
    if (!lambda) {
        Panel6->setCaption(QStringLiteral("0"));
        Panel6->setColor(clBtnFace);
        Panel9->setCaption(QString());
        return;
    }
    Panel6->setCaption(FormatFloat(QStringLiteral("0"), *lambda));
    const bool tooSlender = *lambda > 200;
    Panel6->setColor(tooSlender ? clRed : clBtnFace);
    Panel9->setCaption(tooSlender ? placement::text(384) : QString());
}

void TDatenmodul_SK::Timer1Timer(TObject*)
{
    TADOQuery* q = catalogue();
    if (!q || !q->Active() || q->IsEmpty())
        return;
    const auto AI = support_bracket_section(q->FieldByName(QStringLiteral("Konsole")).AsString());
    show_slenderness(strut_slenderness(parse_number(Edit7->text()), AI[0], AI[1]));
}
