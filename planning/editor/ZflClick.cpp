// Mouse input of the editor canvas: pointer tracking, placement by click,
// the elements the canvas writes itself and range marking.
#include "Zfl01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DatenWD.h"
#include "EditorAccess.h"
#include "EditorGeometry.h"
#include "Eing_01.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kurzzeichen.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"

#include <cmath>

namespace {
const QString kListSort = QStringLiteral("X1, Y1, Bauteil, Richtung");

int scale_now()
{
    return std::max(1, StrToIntDef(Statik1->Edit1->text().trimmed(), 1));
}

int kind_now()
{
    return StrToInt(Statik1->konstruk->caption());
}

bool portal_kind()
{
    return konstruktionsauswahl &&
           (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

bool coordinate_option()
{
    return Einstellungen && Einstellungen->CheckBox4->checked();
}

TADOQuery* ohne()
{
    return DataModule1->ADOQuery_BE_ohne;
}

// Position texts handed to the placement forms (millimetres).
QString pos_text(TEdit* readout)
{
    return FloatToStr(parse_number(readout->text()) * 1000);
}
QString pos0_text(TEdit* readout)
{
    return FormatFloat(QStringLiteral("0"), StrToFloat(readout->text()) * 1000);
}

void set_field(TADOQuery* q, const char* name, const QString& text)
{
    q->FieldByName(QLatin1String(name)).setAsString(text);
}
}  // namespace

// ------------------------------------------------------------ pointer

void TGraph01::PaintBox1MouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    const int s = scale_now();
    const double P = ScrollBar2->position();
    const int mode = PaintBox1->tag();

    drag_label(Shift, X, Y);
    const int m = ruler_marker(X, s, P);
    if (m != ruler_marker_x) {
        Image1->setLeft(int(m + 14 - P));
        ruler_marker_x = m;
    }
    Edit1->setText(readout_text(pointer_x_m(X, P, s, portal_kind())));
    const int lage0 = datenformular ? StrToIntDef(datenformular->lage0->text(), 0) : 0;
    Edit7->setText(readout_text(
        pointer_y_m(Y, StrToInt(Statik1->Panel12->caption()), StrToInt(Statik1->Panel15->caption()), s, lage0)));

    if (mode > 0 && coordinate_option() && Statik1->Panel6->tag() == 4 && DF_Kraft) {
        const double x = parse_number(Edit1->text()) * 1000;
        DF_Kraft->Edit_x->setText(portal_kind() ? FormatFloat(QStringLiteral("0"), x) : FloatToStr(x));
        DF_Kraft->Edit_y->setText(FloatToStr(parse_number(Edit7->text()) * 1000));
    }
    if (mode == -2) {
        PaintBox3->setWidth(X - PaintBox3->left());
        PaintBox3->setHeight(Y - PaintBox3->top());
    }
    // A scale typed while a dialog is open takes effect with a full redraw.
    if (Statik1->Panel6->tag() >= 1 && ZelPlan) {
        const int typed = StrToInt(Statik1->Edit1->text().trimmed());
        if (typed != Statik1->Edit1->tag()) {
            ZelPlan->NeuzeichnenClick(this);
            Statik1->Edit1->setTag(typed);
        }
    }
}

// ------------------------------------------------------------ click

void TGraph01::PaintBox1MouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y)
{
    range_step(Shift, X, Y);
    const int mode = PaintBox1->tag();
    if (mode > 0)
        StatusBar1->Panels(0)->setText(lookup_text(347, 0));
    if ((Shift & ssLeft) || DATEN->tag() == 1)
        place_by_mode(mode);
}

void TGraph01::PaintBox1DblClick(TObject* Sender)
{
    // A double click on the canvas changes the marked element.
    if (PaintBox1->tag() <= 0)
        BTndern1Click(Sender);
}

bool TGraph01::range_step(TShiftState Shift, int X, int)
{
    const int mode = PaintBox1->tag();
    const bool option = Einstellungen && Einstellungen->CheckBox3->checked();
    const int s = scale_now();
    const double P = ScrollBar2->position();
    if (mode <= 0 && PaintBox3->tag() == 0 && option && (Shift & ssLeft)) {
        if (DBTeile) {
            DBTeile->FormActivate(this);
            TStringGrid* grid = DBTeile->StringGrid1;
            for (int r = 1; r < grid->rowCount(); ++r)
                grid->setCells(0, r, QString());
        }
        PaintBox3->setLeft(X);
        PaintBox3->setTag(1);
        PaintBox3->Invalidate();
        PaintBox1->setTag(-2);
        rangeStartX_ = raw_click_mm(X, P, s);
        return true;
    }
    PaintBox3->setTag(0);
    if (mode == -2 && option && DBTeile) {
        rangeEndX_ = raw_click_mm(X, P, s);
        TStringGrid* grid = DBTeile->StringGrid1;
        std::vector<double> xs;
        for (int r = 1; r < grid->rowCount(); ++r)
            xs.push_back(parse_number(grid->cells(1, r)));
        const std::vector<bool> marks = marks_in_range(xs, rangeStartX_, rangeEndX_);
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i])
                grid->setCells(0, int(i) + 1, QStringLiteral("*"));
    }
    if (mode <= 0)
        PaintBox1->setTag(-1);
    PaintBox3->Invalidate();
    PaintBox1->Repaint();
    return false;
}

void TGraph01::end_mode()
{
    PaintBox1->setTag(-1);
    PaintBox1->setCursorId(crCross);
    PaintBox4->setCursorId(crDefault);
}

void TGraph01::finish_canvas_placement()
{
    PaintBox1->Invalidate();
    end_mode();
    ohne()->setSort(kListSort);
}

void TGraph01::place_by_mode(int mode)
{
    if (mode >= 50 && mode <= 56) {
        place_building_body(mode);
    } else if (mode == 100 || mode == 200) {
        if (!Lager)
            return;
        const int k = kind_now();
        Lager->Edit1->setText(QString());
        if (k == 0) {
            Lager->Edit2->setText(pos0_text(Edit1));
            Lager->Edit3->setText(datenformular->lage0->text());
        } else {
            Lager->Edit2->setText(datenformular->lagex0->text());
            Lager->Edit3->setText(pos0_text(Edit7));
        }
        Lager->ShowModal();
        end_mode();
    } else if (mode == 210 || mode == 211) {
        if (kind_now() != 0)
            return;
        const QString x0 = pos0_text(Edit1);
        const int member = DBTeile ? StrToIntDef(DBTeile->Panel2->caption(), 0) : 0;
        bool more = false;
        if (mode == 210 && bolzenanker) {
            bolzenanker->Edit_x->setText(x0);
            bolzenanker->Edit_y->setText(
                QString::number(StrToIntDef(datenformular->lage0->text(), 0) + member));
            bolzenanker->BitBtn1Click(this);
            more = bolzenanker->CheckBox1->checked();
            if (more)
                bolzenanker->Show();
        } else if (mode == 211 && profilhalter) {
            profilhalter->Edit_x->setText(x0);
            profilhalter->Edit_y->setText(
                QString::number(StrToIntDef(datenformular->Edit3->text(), 0) - member));
            profilhalter->BitBtn1Click(this);
            more = profilhalter->CheckBox1->checked();
            if (more)
                profilhalter->Show();
        }
        if (!more) {
            PaintBox1->setTag(-1);
            PaintBox1->setCursorId(crCross);
        }
        PaintBox4->setCursorId(crDefault);
    } else if (mode == 250) {
        place_fixed_clamping();
    } else if (mode == 550) {
        finish_canvas_placement();
    } else if (mode == 1000) {
        place_point_load();
    } else if (mode == 1100 && qbelastung) {
        if (portal_kind()) {
            qbelastung->setTag(-1);
            qbelastung->beendenClick(this);
        } else {
            qbelastung->Edit1->setText(QString::number(snapped_x_mm(ruler_marker_x, scale_now())));
            qbelastung->Edit2->setText(QStringLiteral("0"));
            qbelastung->Edit3->setText(QStringLiteral("0"));
            qbelastung->setCaption(lookup_text(368, 0) + QLatin1Char(' ') + lookup_text(245, 0));
            qbelastung->beenden->setCaption(lookup_text(365, 0));
            qbelastung->BitBtn1->setCaption(lookup_text(513, 0));
            qbelastung->setTag(-1);
            qbelastung->ShowModal();
        }
        PaintBox1->setTag(-1);
        PaintBox1->Invalidate();
        PaintBox1->setCursorId(crCross);
        PaintBox4->setCursorId(crDefault);
    } else if (mode == 1500 || mode == 1501) {
        place_moment_or_force(mode);
    }
}

void TGraph01::place_building_body(int mode)
{
    TDatenmodul_Wand* form = Datenmodul_Wand;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    if (mode == 51 || mode == 54 || mode == 55 || mode == 56)
        x = pos_text(Edit1);
    if (mode == 56)
        y = pos_text(Edit7);
    if (mode == 52 || mode == 53 || mode == 55) {
        double h = 500;
        const double typed = parse_number(form->Edit2->text());
        if (typed > 0)
            h = typed;
        const double level = parse_number(mode == 53 ? datenformular->Edit4->text() : datenformular->Edit3->text());
        if (level > 0)
            h = level;
        y = FloatToStr(h);
    }
    form->setTag(mode);
    form->Edit1->setText(x);
    form->Edit2->setText(y);
    form->BitBtn1Click(this);
    form->setTag(0);
    end_mode();
}

void TGraph01::place_point_load()
{
    const QString typed = DF_Kraft->Edit5->text();
    const int k = kind_now();
    DF_Kraft->Edit_x->setText(pos_text(Edit1));
    if (!coordinate_option() || k == 1 || k == 2)
        DF_Kraft->Edit_y->setText(pos_text(Edit7));
    DF_Kraft->BitBtn1Click(this);
    if (portal_kind()) {
        Statik1->Einzelkraft_sekrechtClick(this);
        DF_Kraft->Edit5->setText(typed);
    } else {
        DF_Kraft->Show();
    }
}

void TGraph01::place_fixed_clamping()
{
    enum State { NoWall, NoCeiling, NoFloor, Free, Occupied } state = NoWall;
    const int side = R1->tag();
    TADOQuery* q = ohne();
    auto occupied = [&](auto test) {
        for (q->First(); !q->Eof(); q->Next())
            if (test())
                return true;
        return false;
    };
    auto lk = [&] { return q->FieldByName(QStringLiteral("LK")).AsString(); };
    const int h = StrToIntDef(datenformular->Edit3->text().trimmed(), 0);
    if (side == 10) {
        state = h <= 0 ? NoCeiling : Free;
        if (state == Free && occupied([&] { return q->FieldByName("Y").AsFloat() == h && lk() == "FF"; }))
            state = Occupied;
    } else if (side == 11) {
        state = datenformular->CheckBox1->checked() ? Free : NoFloor;
        if (state == Free && occupied([&] { return q->FieldByName("Y").AsFloat() == 0 && lk() == "FF"; }))
            state = Occupied;
    } else if (side == 0 || side == 1) {
        const double wall = side == 0 ? env_left_wall_x : env_right_wall_x;
        if (wall >= 0) {
            state = Free;
            if (occupied([&] {
                    return q->FieldByName("X").AsFloat() == wall && (lk() == "FF" || lk() == "AK" || lk() == "TXWBD");
                }))
                state = Occupied;
        } else if (side == 1) {
            state = Occupied;  // no right wall: nothing written, nothing shown
            finish_canvas_placement();
            return;
        }
    }
    if (state == Free) {
        const QString lage0 = datenformular->lage0->text();
        const QString lagex0 = datenformular->lagex0->text();
        const QString ceiling = datenformular->Edit3->text();
        q->Append();
        set_field(q, "Text01", lookup_text(87, 0));
        set_field(q, "Bauteil", lookup_text(449, 0));
        set_field(q, "LK", QStringLiteral("FF"));
        switch (side) {
        case 0:
            set_field(q, "X", FloatToStr(env_left_wall_x));
            set_field(q, "Y", QStringLiteral("160"));
            set_field(q, "X1", QStringLiteral("0"));
            set_field(q, "Y1", lage0);
            set_field(q, "Richtung", QStringLiteral("0"));
            break;
        case 1:
            set_field(q, "X", FloatToStr(env_right_wall_x));
            set_field(q, "Y", QStringLiteral("160"));
            set_field(q, "X1", FloatToStr(env_right_wall_x));
            set_field(q, "Y1", lage0);
            set_field(q, "Richtung", QStringLiteral("1"));
            break;
        case 10:
            set_field(q, "X", lagex0);
            set_field(q, "Y", ceiling);
            set_field(q, "X1", lagex0);
            set_field(q, "Y1", ceiling);
            set_field(q, "Richtung", QStringLiteral("10"));
            break;
        default:
            set_field(q, "X", lagex0);
            q->FieldByName("Y").setAsFloat(0);
            set_field(q, "X1", lagex0);
            q->FieldByName("Y1").setAsFloat(0);
            set_field(q, "Richtung", QStringLiteral("11"));
            break;
        }
        q->Post();
    } else if (state == Occupied) {
        Application->MessageBox(lookup_text(449, 0) + QLatin1Char(' ') + lookup_text(372, 0), lookup_text(360, 0),
                                MB_OK);
    } else if (state == NoWall && side == 0) {
        Application->MessageBox(lookup_text(450, 0), lookup_text(451, 0), MB_OK);
    } else if (state == NoCeiling) {
        Application->MessageBox(lookup_text(59, 0) + QLatin1Char(' ') + lookup_text(607, 0), lookup_text(451, 0),
                                MB_OK);
    } else if (state == NoFloor) {
        Application->MessageBox(lookup_text(103, 0) + QLatin1Char(' ') + lookup_text(607, 0), lookup_text(451, 0),
                                MB_OK);
    }
    finish_canvas_placement();
}

// Moment (1500) and horizontal force (1501). The label dialog's Tag is the
// cancel flag of both dialogs: 5 after the dialog means cancelled.
void TGraph01::place_moment_or_force(int mode)
{
    const QString xg = QString::number(snapped_x_mm(ruler_marker_x, scale_now()));
    Kurzzeichen->setTag(1);
    double P = 0, e = 0, M = 0;
    auto num = [](TEdit* ed) { return ed->text().trimmed().isEmpty() ? 0.0 : parse_number(ed->text()); };
    if (mode == 1500) {
        moment->Edit4->setText(xg);
        moment->setTag(-1);
        moment->OK->setCaption(lookup_text(365, 0));
        moment->ShowModal();
        if (Kurzzeichen->tag() == 5)
            return;
        P = num(moment->Edit1);
        e = num(moment->Edit2);
        M = num(moment->Edit3) * 1000;
    } else {
        Eingabe01->Edit1->setText(xg);
        Eingabe01->ShowModal();
        if (Kurzzeichen->tag() == 5)
            return;
        P = num(Eingabe01->Edit_Kraft);
    }
    const int k = kind_now();
    auto append = [&](const QString& lk, const QString& label, int text_no, TEdit* name, TEdit* xedit,
                      bool negative, double kraft1, double xl1, double kraft2, bool with_arm) {
        TADOQuery* q = ohne();
        const double x = parse_number(xedit->text());
        q->Append();
        set_field(q, "LK", lk);
        set_field(q, "Kurzzeichen", label);
        set_field(q, "Bauteil", lookup_text(text_no, 0));
        set_field(q, "Text01", name->text());
        set_field(q, "X", FloatToStr(x));
        set_field(q, "Y", QStringLiteral("160"));
        if (k == 0) {
            set_field(q, "X1", FloatToStr(x));
            set_field(q, "Y1", datenformular->lage0->text());
        }
        set_field(q, "Richtung", negative ? QStringLiteral("1") : QStringLiteral("0"));
        set_field(q, "Kraft1", FloatToStr(kraft1));
        if (with_arm) {
            set_field(q, "XL1", FloatToStr(xl1));
            set_field(q, "Kraft2", FloatToStr(kraft2));
        }
        q->Post();
    };
    if (mode == 1500 && M != 0 && (P == 0 || e == 0))
        append("MO", "Moment", 182, moment->Edit5, moment->Edit4, M < 0, M, 0, 0, false);
    if (mode == 1500 && M != 0 && P != 0 && e != 0)
        append("MOK", "Moment", 182, moment->Edit5, moment->Edit4, P < 0, M, e, P, true);
    // A force without arm and moment from the moment dialog is a horizontal
    // force at the moment dialog's own position and designation.
    if (mode == 1500 && P != 0 && e == 0 && M == 0)
        append("MOK", "Kraft", 147, moment->Edit5, moment->Edit4, P < 0, 0, 0, P, true);
    if (mode == 1501 && P != 0)
        append("MOK", "Kraft", 147, Eingabe01->Edit3, Eingabe01->Edit1, P < 0, 0, 0, P, true);
    finish_canvas_placement();
}

// ------------------------------------------------------------ ruler and preview

void TGraph01::PaintBox2Paint(TObject*)
{
    // Metre ruler under the canvas: a tick every 100 mm, a label every metre.
    TCanvas* c = PaintBox2->Canvas();
    const int s = scale_now();
    const double P = ScrollBar2->position();
    c->Pen().setColor(clBlack);
    c->Brush().setStyle(bsClear);
    c->Font().setSize(7);
    const int w = PaintBox2->width();
    for (int mm = 0;; mm += 100) {
        const int x = 20 + screen_x(mm, s, P);
        if (x > w)
            break;
        if (x < 0)
            continue;
        const bool metre = mm % 1000 == 0;
        c->MoveTo(x, 0);
        c->LineTo(x, metre ? 10 : 5);
        if (metre)
            c->TextOut(x + 2, 10, QString::number(mm / 1000));
    }
}

void TGraph01::PaintBox3Paint(TObject*)
{
    // The building-body dialog draws its element as the placement preview.
    const int mode = PaintBox1->tag();
    if (mode >= 50 && mode <= 56 && Datenmodul_Wand) {
        Datenmodul_Wand->Panel4Click(this);
        return;
    }
    if (PaintBox3->tag() != 1)
        return;
    // The rectangle of a pending range marking.
    TCanvas* c = PaintBox3->Canvas();
    c->Brush().setStyle(bsClear);
    c->Pen().setColor(clBlue);
    c->Pen().setStyle(psDot);
    c->Rectangle(0, 0, PaintBox3->width(), PaintBox3->height());
    c->Pen().setStyle(psSolid);
}
