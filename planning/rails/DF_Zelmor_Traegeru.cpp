#include "DF_Zelmor_Traegeru.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "FirmBeams.h"
#include "Grids.h"
#include "InputCommon.h"
#include "RailsData.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "PaintControls.h"
#include "speicher.h"
#include "speicher_Traeger.h"

FormRef<TDF_Zelmor_Traeger> DF_Zelmor_Traeger;

namespace {

TPanel* hidden_panel(QWidget* parent, const char* name)
{
    auto* p = new TPanel(parent);
    p->setObjectName(QLatin1String(name));
    p->Hide();
    return p;
}

// The beam's position and length, judged by the shared check.
std::vector<DialogNumber> beam_numbers(TDF_Zelmor_Traeger* f)
{
    std::vector<DialogNumber> fields = position_numbers(f->Edit_x, nullptr);
    fields.push_back({f->Edit2, [] { return input::text(149) + QStringLiteral(" L"); },
                      {0, 100000, false, false, QStringLiteral("mm")}});
    return fields;
}

}  // namespace

TDF_Zelmor_Traeger::TDF_Zelmor_Traeger()
{
    setObjectName(QStringLiteral("DF_Zelmor_Traeger"));
    setCaption(QStringLiteral("Auswahl Zelmor-Träger"));
    setClientWidth(640);
    setClientHeight(420);

    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setNumbersOnly(true);
    Edit2->setBounds(420, 300, 80, 22);
    Panel48 = new TPanel(this);
    Panel48->setObjectName(QStringLiteral("Panel48"));
    Panel48->setCaption(QStringLiteral("S235JR"));
    Panel48->setBounds(420, 330, 80, 22);
    Panel10 = hidden_panel(this, "Panel10");
    Panel_BT = hidden_panel(this, "Panel_BT");
    Panel55 = hidden_panel(this, "Panel55");
    ansicht = hidden_panel(this, "ansicht");
    Panel1->setTag(-1);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };
    StringGrid1->OnClick = [this](TObject*) { StringGrid1->Invalidate(); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject*, TCloseAction&) {
        input::end_placement();
        Panel1->setTag(-1);
        input::sort_ohne();
    };
    close_on_escape(this);
    // A refusal puts back what the field held when it was entered, not a
    // value left from an earlier opening of the dialog.
    remember_on_entry(beam_numbers(this));
}

void TDF_Zelmor_Traeger::prepare_change(int recNo, const QString& profile, const QString& length, int orientation)
{
    Panel10->setTag(10);
    Panel1->setTag(recNo);
    Panel_BT->setCaption(profile);
    keptLength_ = length;
    keptOrientation_ = orientation;
}

void TDF_Zelmor_Traeger::show_orientation()
{
    const bool vertical = Lage->tag() == 1;
    // The button and the picture show which way the section is turned.
    Lage->setGlyph(drawable_image((vertical ? speicher->ImageTv : speicher->ImageTh)->Picture()->Graphic()));
    TImage* beam = vertical ? speicher_Traeger->IM_Zelmorv : speicher_Traeger->IM_Zelmorh;
    Image1->setStretch(beam->stretch());
    Image1->setProportional(true);
    Image1->setTransparent(beam->transparent());
    Image1->Picture()->Assign(beam->Picture());
    StringGrid1->setColWidths(4, vertical ? -1 : 50);
    StringGrid1->setColWidths(5, vertical ? -1 : 50);
    StringGrid1->setColWidths(6, vertical ? 50 : -1);
    StringGrid1->setColWidths(7, vertical ? 50 : -1);
}

void TDF_Zelmor_Traeger::LageClick(TObject*)
{
    const int k = input::konstruk();
    if ((Lage->tag() > 2 && k != 0) || (Lage->tag() > 0 && k == 0))
        Lage->setTag(-1);
    Lage->setTag(Lage->tag() + 1);
    Edit_x->setText(QStringLiteral("0"));
    Edit_y->setText(input::lage0_text());
    if (Lage->tag() > 1)
        Lage->setTag(0);
    show_orientation();
}

void TDF_Zelmor_Traeger::FormActivate(TObject*)
{
    // Activated again while open (the desktop hands the activation back, a
    // language switch repaints the words), the window keeps the beam, length
    // and orientation as the user or a change left them; opening it, or a
    // change being prepared, sets them up.
    const bool setUp = opens_now(this) || Panel10->tag() > 0;
    if (setUp)
        changing_ = Panel10->tag() > 0;
    speak_field_labels();
    TStringGrid* g = StringGrid1;
    g->setColCount(13);
    g->setRowHeights(0, 32);
    g->setRowHeights(1, -1);
    g->setColWidths(0, 12);
    g->setColWidths(1, -1);
    g->setColWidths(2, 80);
    g->setColWidths(3, 60);
    for (int c = 8; c <= 12; ++c)
        g->setColWidths(c, -1);
    Edit_x->setReadOnly(false);
    Edit_y->setReadOnly(false);
    if (setUp)
        set_up_choice();
    setCaption(text_of(changing_ ? 698 : 368) + " " + text_of(232));
    BitBtn1->setCaption(text_of(changing_ ? 366 : 365));
    Panel10->setTag(0);
    if (auto* p = input::control<TPanel>(this, "Panel17"))
        p->setCaption(text_of(362) + " x");
    Panel12->setCaption(QStringLiteral(" y"));
    Panel15->setCaption(text_of(180));
    Panel100->setCaption(text_of(180));
    Lage->setHint(text_of(503));
    Lage->setCaption(QString());
    BitBtn2->setCaption(text_of(513));
    if (setUp) {
        Lage->setTag(changing_ && keptOrientation_ >= 0 ? keptOrientation_ - 1 : -1);
        LageClick(nullptr);
        keptLength_.clear();
        keptOrientation_ = -1;
    }
}

// The beams of the catalogue into the grid, the length and the chosen row:
// a change keeps the row's length and selects its profile.
void TDF_Zelmor_Traeger::set_up_choice()
{
    TStringGrid* g = StringGrid1;
    TADOQuery* q = DataModule1->ADOQuery_SK_DM;
    q->Close();
    q->setSQL(QStringLiteral("select * from NOLV_10"));
    q->Open();
    g->setRowCount(q->RecordCount() + 2);
    int r = 2;
    for (q->First(); !q->Eof(); q->Next(), ++r) {
        g->setCells(2, r, q->FieldByName(QStringLiteral("Profil")).AsString());
        int c = 8;
        for (const char* f : {"G", "Wy", "Iy", "Wz", "Iz"})
            g->setCells(c++, r, FormatFloat(QStringLiteral("0.00"), q->FieldByName(QLatin1String(f)).AsFloat()));
    }
    Edit2->setText(changing_ && !keptLength_.isEmpty()
                       ? keptLength_
                       : firm_beam_length_proposal(datenformular->Edit1->text(), datenformular->Edit2->text()));
    if (input::konstruk() == 0)
        Edit_y->setText(input::lage0_text());
    int row = std::max(g->row(), 2);
    if (changing_)
        for (int i = 2; i < g->rowCount(); ++i)
            if (g->cells(2, i) == Panel_BT->caption())
                row = i;
    g->setRow(std::min(row, g->rowCount() - 1));
}

void TDF_Zelmor_Traeger::BitBtn1Click(TObject*)
{
    if (!accept_numbers(beam_numbers(this)))
        return;
    const int k = input::konstruk();
    TADOQuery* q = DataModule1->ADOQuery_SK_DM;
    if (!q->Active())
        q->Open();
    // Opened for a change, the dialog changes its beam on every
    // "Übernehmen" and never adds one; a beam deleted meanwhile is said to
    // be gone.
    if (element_change::gone(this))
        return;
    const bool change = Panel1->tag() > 0 || element_change::bound(this);
    if (!change && blocking_member(existing_elements(&input::ohne()), firm_beam_blocking_kinds(), 0)) {
        show_member_refusal();
        end_dialog();
        return;
    }
    q->setRecNo(StringGrid1->row() - 1);
    Panel55->setTag(q->RecNo());
    FirmBeamRow b{q->FieldByName(QStringLiteral("Profil")).AsString(), q->FieldByName(QStringLiteral("G")).AsString(),
                  q->FieldByName(QStringLiteral("Wy")).AsString(), q->FieldByName(QStringLiteral("Iy")).AsString(),
                  q->FieldByName(QStringLiteral("Wz")).AsString(), q->FieldByName(QStringLiteral("Iz")).AsString()};
    FirmBeamInput in;
    in.orientation = Lage->tag();
    in.konstruk = k;
    in.fireCase = input::fire_case();
    in.x = Edit_x->text();
    in.length = Edit2->text();
    in.label = Edit_BZ->text();
    in.lage0 = datenformular->lage0->text();
    in.lagex0 = datenformular->lagex0->text();
    in.ceilingY = datenformular->Edit3->text();
    const int record = change ? element_change::seek(this, Panel1->tag()) : 0;
    if (change && record < 1) {
        end_dialog();
        return;
    }
    post_row(&input::ohne(), firm_beam_row(b, in), record);
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(nullptr);
    if (change)
        input::recalculate_if_auto();
    end_dialog();
}

void TDF_Zelmor_Traeger::end_dialog()
{
    input::end_placement();
    Panel1->setTag(-1);
    input::sort_ohne();
    Close();
}

void TDF_Zelmor_Traeger::BitBtn2Click(TObject*)
{
    end_dialog();
}

void TDF_Zelmor_Traeger::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    cv->Brush().setColor(r == 0 || c == 0 ? clBtnFace : clWindow);
    cv->FillRect(rect);
    auto right = [&](const QString& t, int y) { cv->TextOut(rect.Right - 5 - cv->TextWidth(t), y, t); };
    if (r == 0) {
        static const int head[8][2] = {{0, 0}, {0, 0}, {201, 0}, {443, 133}, {0, 52}, {0, 53}, {0, 52}, {0, 53}};
        if (c == 2)
            right(text_of(201), rect.Top + 2);
        else if (c == 3) {
            right(text_of(443), rect.Top + 2);
            right(text_of(133), rect.Top + 17);
        } else if (c >= 4 && c <= 7) {
            right(c % 2 == 0 ? QStringLiteral("Wy") : QStringLiteral("Iy"), rect.Top + 2);
            right(text_of(head[c][1]), rect.Top + 17);
        }
        return;
    }
    if (c == 0 && r == StringGrid1->row()) {
        cv->Brush().setColor(clBlack);
        cv->Polygon({{rect.Left + 2, rect.Top + 3}, {rect.Left + 7, rect.Top + 8}, {rect.Left + 2, rect.Top + 13}});
    } else if (c == 2) {
        cv->TextOut(rect.Left + 2, rect.Top + 2, StringGrid1->cells(2, r));
    } else if (c >= 3 && c <= 7) {
        right(StringGrid1->cells(c + 5, r), rect.Top + 2);
    }
}
