#include "Pu_anpassenu.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Berechnung_deu.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PortalFromRows.h"
#include "PortalUpdate.h"
#include "Pu_tx_de_fbu.h"
#include "RailsData.h"
#include "Speicher_trastelu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QApplication>

#include <cmath>

FormRef<Tpu_anpassen> pu_anpassen;

namespace fp = frame_parts;

namespace {

TToolButton* editor_tool(TToolBar* bar, const char* name, const QString& caption, int image)
{
    auto* b = new TToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setCaption(caption);
    b->setImageIndex(image);
    return b;
}

TEdit* editor_value_row(QWidget* parent, const char* name, const char* label, int top)
{
    auto* l = make_control<TPanel>(parent, (QByteArray(name) + "_L").constData(), 8, top, 55, 21);
    l->setCaption(QLatin1String(label));
    l->setAlignment(taRightJustify);
    auto* e = make_control<TEdit>(parent, name, 66, top, 64, 21);
    e->setText(QStringLiteral("0"));
    e->setAlignment(taRightJustify);
    auto* u = make_control<TPanel>(parent, (QByteArray(name) + "_U").constData(), 132, top, 30, 21);
    u->setCaption(QStringLiteral("mm"));
    return e;
}

// The two series buttons of one member, in a box of their own so that the
// pairs do not exclude each other.
void editor_series_pair(QWidget* parent, const char* n80, const char* n100, int top, TRadioButton*& b80,
                 TRadioButton*& b100)
{
    auto* box = make_control<TPanel>(parent, (QByteArray(n80) + "_box").constData(), 8, top, 170, 20);
    box->setCaption(QString());
    b80 = make_control<TRadioButton>(box, n80, 4, 0, 70, 20);
    b80->setCaption(QStringLiteral("80"));
    b80->setChecked(true);
    b80->setEnabled(false);
    b100 = make_control<TRadioButton>(box, n100, 80, 0, 70, 20);
    b100->setCaption(QStringLiteral("100"));
    b100->setEnabled(false);
}

TCheckBox* editor_member_switch(QWidget* parent, const char* name, const QString& caption, int top, bool checked,
                         bool enabled)
{
    auto* c = make_control<TCheckBox>(parent, name, 8, top, 180, 20);
    c->setCaption(caption);
    c->setChecked(checked);
    c->setEnabled(enabled);
    return c;
}

int editor_int(const TEdit* e, int empty)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? empty : StrToIntDef(t, empty);
}

int editor_trunc(double v)
{
    return int(std::trunc(v));
}

bool editor_hung()
{
    if (konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down())
        return true;
    if (konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down())
        return false;
    return PU_TX_DE_FB && PU_TX_DE_FB->tag() == 1;
}

}  // namespace

Tpu_anpassen::Tpu_anpassen()
{
    setObjectName(QStringLiteral("pu_anpassen"));
    setCaption(QStringLiteral("Portal / U-Joch"));
    setClientWidth(1050);
    setClientHeight(761);
    Font().setName(QStringLiteral("Segoe UI"));
    Font().setHeight(-12);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(40);
    ToolBar1->setAlign(alTop);
    ToolBar1->setShowCaptions(true);
    ToolBar1->setButtonWidth(97);
    ToolButton2 = editor_tool(ToolBar1, "ToolButton2", QStringLiteral("Ebene"), 32);
    ToolButton2->setStyle(tbsCheck);
    ToolButton2->setDown(true);
    ToolButton3 = editor_tool(ToolBar1, "ToolButton3", QStringLiteral("Abschnitt"), 55);
    ToolButton3->setStyle(tbsCheck);
    ToolButton3->setDown(true);
    ToolButton6 = editor_tool(ToolBar1, "ToolButton6", QStringLiteral("Vorschau"), 0);
    ToolButton7 = editor_tool(ToolBar1, "ToolButton7", QStringLiteral("Zurücksetzen"), 0);
    ToolButton5 = editor_tool(ToolBar1, "ToolButton5", QStringLiteral("Übernehmen"), 0);
    ToolButton5->setEnabled(false);
    ToolButton4 = editor_tool(ToolBar1, "ToolButton4", QString(), -1);
    ToolButton4->setStyle(tbsSeparator);
    ToolButton4->setWidth(8);
    ToolButton1 = editor_tool(ToolBar1, "ToolButton1", QStringLiteral("Abbrechen"), 28);
    ToolButton8 = editor_tool(ToolBar1, "ToolButton8", QStringLiteral("Neuzeichnen"), 46);
    ToolButton1->OnClick = [this](TObject* s) { ToolButton1Click(s); };
    ToolButton2->OnClick = [this](TObject* s) { ToolButton2Click(s); };
    ToolButton3->OnClick = [this](TObject* s) { ToolButton3Click(s); };
    ToolButton5->OnClick = [this](TObject* s) { ToolButton5Click(s); };
    ToolButton6->OnClick = [this](TObject* s) { ToolButton6Click(s); };
    ToolButton7->OnClick = [this](TObject* s) { ToolButton7Click(s); };
    ToolButton8->OnClick = [this](TObject* s) { ToolButton8Click(s); };

    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 0, 100, 20);
    StatusBar1->setAlign(alBottom);
    StatusBar1->setSimplePanel(true);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 40, 200, 700);
    Panel1->setAlign(alLeft);
    Panel1->setCaption(QString());
    CategoryPanelGroup1 = make_control<TCategoryPanelGroup>(Panel1, "CategoryPanelGroup1", 0, 0, 200, 700);
    CategoryPanelGroup1->setAlign(alClient);
    CategoryPanelGroup1->setHeaderHeight(18);
    CategoryPanel1 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel1->setObjectName(QStringLiteral("CategoryPanel1"));
    CategoryPanel1->setCaption(QStringLiteral("Ebene 1 - 3"));
    CategoryPanel1->setPanelHeight(330);
    CategoryPanel2 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel2->setObjectName(QStringLiteral("CategoryPanel2"));
    CategoryPanel2->setCaption(QStringLiteral("Abschnitt 1 - 2"));
    CategoryPanel2->setPanelHeight(170);
    CategoryPanel3 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel3->setObjectName(QStringLiteral("CategoryPanel3"));
    CategoryPanel3->setCaption(QStringLiteral("Bauteile"));
    CategoryPanel3->setPanelHeight(200);
    for (TCategoryPanel* p : {CategoryPanel1, CategoryPanel2, CategoryPanel3}) {
        p->setCollapsedImageIndex(15);
        p->setExpandedImageIndex(16);
    }

    QWidget* lv = CategoryPanel1->client();
    CheckBox1 = editor_member_switch(lv, "CheckBox1", QStringLiteral("Trastel Ebene 1"), 4, true, false);
    editor_series_pair(lv, "RB_T80_1", "RB_T100_1", 26, RB_T80_1, RB_T100_1);
    Edit2 = editor_value_row(lv, "Edit2", "y = ", 50);
    Edit1 = editor_value_row(lv, "Edit1", "L = ", 74);
    CheckBox2 = editor_member_switch(lv, "CheckBox2", QStringLiteral("Trastel Ebene 2"), 110, false, true);
    editor_series_pair(lv, "RB_T80_2", "RB_T100_2", 132, RB_T80_2, RB_T100_2);
    Edit3 = editor_value_row(lv, "Edit3", "y = ", 156);
    CheckBox3 = editor_member_switch(lv, "CheckBox3", QStringLiteral("Trastel Ebene 3"), 192, false, false);
    editor_series_pair(lv, "RB_T80_3", "RB_T100_3", 214, RB_T80_3, RB_T100_3);
    Edit4 = editor_value_row(lv, "Edit4", "y = ", 238);

    QWidget* sc = CategoryPanel2->client();
    CheckBox4 = editor_member_switch(sc, "CheckBox4", QStringLiteral("Trastel Abschnitt 1"), 4, true, false);
    editor_series_pair(sc, "RB_T80_A1", "RB_T100_A1", 26, RB_T80_A1, RB_T100_A1);
    Edit5 = editor_value_row(sc, "Edit5", "h = ", 50);
    CheckBox5 = editor_member_switch(sc, "CheckBox5", QStringLiteral("Trastel Abschnitt 2"), 84, true, false);
    editor_series_pair(sc, "RB_T80_A2", "RB_T100_A2", 106, RB_T80_A2, RB_T100_A2);

    QWidget* pt = CategoryPanel3->client();
    CheckBox6 = editor_member_switch(pt, "CheckBox6", QStringLiteral("Bauteile anpassen"), 4, true, true);
    RadioGroup1 = make_control<TRadioGroup>(pt, "RadioGroup1", 8, 28, 180, 50);
    RadioGroup1->setCaption(QStringLiteral("Trastel"));
    RadioGroup1->setColumns(2);
    RadioGroup1->items().Add(QStringLiteral("80"));
    RadioGroup1->items().Add(QStringLiteral("100"));
    Image3 = make_control<TImage>(pt, "Image3", 8, 84, 180, 110);
    Image3->setStretch(true);

    Panel8 = make_control<TPanel>(this, "Panel8", 1000, 40, 50, 700);
    Panel8->setAlign(alRight);
    Panel8->setCaption(QString());
    Panel56 = make_control<TPanel>(Panel8, "Panel56", 0, 0, 50, 160);
    Panel56->setVisible(false);
    const char* hidden[7] = {"I80", "W80", "G80", "I100", "W100", "G100", "HH"};
    TPanel** holders[7] = {&I80, &W80, &G80, &I100, &W100, &G100, &HH};
    for (int i = 0; i < 7; ++i) {
        *holders[i] = make_control<TPanel>(Panel56, hidden[i], 0, 20 * i, 50, 20);
        (*holders[i])->setCaption(QLatin1String(hidden[i]));
    }
    Panel6 = make_control<TPanel>(this, "Panel6", 200, 40, 800, 700);
    Panel6->setAlign(alClient);
    Panel6->setColor(clWhite);   // the button highlight colour of the standard scheme
    Panel6->setCaption(QString());
    Panel7 = make_control<TPanel>(Panel6, "Panel7", 0, 0, 800, 41);
    Panel7->setAlign(alBottom);
    Panel7->setCaption(QString());
    PaintBox1 = make_control<TPaintBox>(Panel6, "PaintBox1", 0, 0, 800, 659);
    PaintBox1->setAlign(alClient);
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };

    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->OnChange = [this](TObject* s) { Edit2Change(s); };
    for (TCheckBox* c : {CheckBox2, CheckBox3, CheckBox6})
        c->OnClick = [this](TObject* s) { Edit2Change(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    // No digits-only rule: a refused comma joined "2000,5" into 20005. Each
    // value is checked when its field is left, and all of them again by
    // "Vorschau" and "Übernehmen" (a tool button takes no focus).
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        free_number_keys(e);
        remember_on_entry(e);
        e->OnExit = [this, e](TObject*) { judge_on_exit(e); };
    }
}

namespace {

std::vector<PortalTableRow> editor_table_rows()
{
    TADOQuery& ohne = input::ohne();
    std::vector<PortalTableRow> rows;
    for (ohne.First(); !ohne.Eof(); ohne.Next()) {
        auto n = [&](const char* f) { return ohne.FieldByName(QLatin1String(f)).AsFloat(); };
        PortalTableRow row{ohne.RecNo(), ohne.FieldByName(QStringLiteral("LK")).AsString(),
                           ohne.FieldByName(QStringLiteral("Bauteil")).AsString(), n("Y"), n("Y1"), n("Richtung"), {}};
        row.levelHeights = {ohne.FieldByName(QStringLiteral("W15")).AsString(), ohne.FieldByName(QStringLiteral("W14")).AsString(),
                            ohne.FieldByName(QStringLiteral("W13")).AsString()};
        rows.push_back(row);
    }
    return rows;
}

// A level's y field, named by its group and the letter beside it.
std::function<QString()> level_y_name(int level)
{
    return [level] { return input::text(680) + QStringLiteral(" %1, y").arg(level); };
}

}  // namespace

std::vector<DialogNumber> Tpu_anpassen::frame_numbers()
{
    // The ranges are those of the window that sets a new portal up, for the
    // series chosen here and the levels switched on: a level on the floor
    // line, above the level over it or beside the posts' ends is refused
    // here as there. This window holds levels as y of the drawing, which
    // under a ceiling runs against the height.
    const bool hung = editor_hung();
    const int c = portal_fixing_y(hung, editor_table_rows());
    const PortalDimensions d =
        editor_dimensions({Edit1->text(), Edit5->text(), {Edit2->text(), Edit3->text(), Edit4->text()}}, hung, c);
    const int item = RadioGroup1->itemIndex();
    const QString series = item == 0 ? fp::kProfile80 : item == 1 ? fp::kProfile100 : QString();
    const PortalVariant v = hung ? PortalVariant::Ceiling : PortalVariant::Floor;
    const bool level2 = CheckBox2->checked(), level3 = level2 && CheckBox3->checked();
    auto range = [&](PortalField f) { return portal_field_limits(f, series, d, v, level2, level3); };
    auto level = [&](PortalField f) { return editor_level_limits(range(f), hung, c); };
    // Named by their group and the letter beside them.
    std::vector<DialogNumber> fields{
        {Edit2, level_y_name(1), level(PortalField::Level1)},
        {Edit1, [] { return input::text(680) + QStringLiteral(" 1-3, L"); }, range(PortalField::Span)}};
    // A level switched off is not built: what its field holds is not taken.
    if (level2)
        fields.push_back({Edit3, level_y_name(2), level(PortalField::Level2)});
    if (level3)
        fields.push_back({Edit4, level_y_name(3), level(PortalField::Level3)});
    fields.push_back({Edit5, [] { return input::text(715) + QStringLiteral(" 1-2, h"); }, range(PortalField::PostHeight)});
    return fields;
}

bool Tpu_anpassen::frame_judged()
{
    if (!accept_numbers(frame_numbers()))
        return false;
    const bool hung = editor_hung();
    const int c = portal_fixing_y(hung, editor_table_rows());
    const PortalDimensions d =
        editor_dimensions({Edit1->text(), Edit5->text(), {Edit2->text(), Edit3->text(), Edit4->text()}}, hung, c);
    const bool level2 = CheckBox2->checked();
    const PortalCheck check = check_portal(d, hung ? PortalVariant::Ceiling : PortalVariant::Floor, level2,
                                           level2 && CheckBox3->checked());
    if (check.ok())
        return true;
    input::message(portal_check_refusal(check), 284);
    return false;
}

void Tpu_anpassen::judge_on_exit(TEdit* edit)
{
    // Only a field the user left for another one of this window: a closing
    // window or a message taking the focus judges nothing.
    if (!edit->isVisible() || QApplication::activeWindow() != this || !typed_since_entry(edit))
        return;
    for (const DialogNumber& f : frame_numbers())
        if (f.edit == edit) {
            accept_number(f);
            return;
        }
    // A level switched off is not built, yet what its field holds must be a
    // number: switching the level on takes it as it stands.
    if (edit == Edit3)
        accept_number({Edit3, level_y_name(2), drawing_millimetres(true)});
    else if (edit == Edit4)
        accept_number({Edit4, level_y_name(3), drawing_millimetres(true)});
}

QString Tpu_anpassen::member_rows_stamp() const
{
    TADOQuery& ohne = input::ohne();
    QString stamp;
    for (ohne.First(); !ohne.Eof(); ohne.Next()) {
        const QString lk = ohne.FieldByName(QStringLiteral("LK")).AsString();
        if (!lk.startsWith(QLatin1String("TP_")))
            continue;
        stamp += lk;
        for (const char* f : {"Bauteil", "X1", "Y", "XL1"})
            stamp += QLatin1Char('|') + ohne.FieldByName(QLatin1String(f)).AsString();
        stamp += QLatin1Char(';');
    }
    return stamp;
}

void Tpu_anpassen::FormActivate(TObject*)
{
    setCaption(input::text(1320));
    Timer1->setEnabled(true);
    // Another construction than the one this window last showed (opened,
    // new, undone): it opens on the rows as they stand, with its own levels.
    const QString rows = member_rows_stamp();
    const bool anew = rows != seenRows_;
    if (anew) {
        seenRows_ = rows;
        ToolButton6->setTag(0);
        for (TCheckBox* level : {CheckBox3, CheckBox2})
            level->setChecked(false);
        ToolButton5->setEnabled(false);
        PaintBox1->Invalidate();
    }
    TADOQuery& ohne = input::ohne();
    for (ohne.First(); !ohne.Eof(); ohne.Next()) {
        if (ohne.FieldByName(QStringLiteral("LK")).AsString() != QLatin1String("TP_V1"))
            continue;
        // The series chosen stays while the window is activated again (a
        // click on it from another window); opened, it shows the stored one.
        const QString b = ohne.FieldByName(QStringLiteral("Bauteil")).AsString();
        if (fp::is_profile80(b)) {
            if (anew)
                RadioGroup1->setItemIndex(0);
            HH->setCaption(QStringLiteral("80"));
        } else if (b == fp::kProfile100) {
            if (anew)
                RadioGroup1->setItemIndex(1);
            HH->setCaption(QStringLiteral("100"));
        }
    }
    if (!DataModule1)
        return;
    TADOQuery* q = DataModule1->ADOQuery_TPT;
    q->Close();
    DataModule1->ADOConnection_SM->setConnected(false);
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("select * from trastel_TPTXX"));
    DataModule1->ADOConnection_SM->setConnected(true);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString p = q->FieldByName(QStringLiteral("Profil")).AsString();
        auto v = [q](const char* f) { return FloatToStr(q->FieldByName(QLatin1String(f)).AsFloat()); };
        if (p == fp::kProfile80) {
            I80->setCaption(v("Iy"));
            W80->setCaption(v("Wy"));
            G80->setCaption(v("G"));
        } else if (p == fp::kProfile100) {
            I100->setCaption(v("Iy"));
            W100->setCaption(v("Wy"));
            G100->setCaption(v("G"));
        }
    }
    q->Close();
}

void Tpu_anpassen::FormClose(TObject*)
{
    Timer1->setEnabled(false);
    // Closed, the window holds no preview: opened again (on this
    // construction or another one opened meanwhile) "Übernehmen" waits for
    // the next "Vorschau".
    ToolButton6->setTag(0);
    ToolButton5->setEnabled(false);
    // Opened again, it starts from the rows as they stand then.
    seenRows_.clear();
}

void Tpu_anpassen::RadioGroup1Click(TObject*)
{
    const int i = RadioGroup1->itemIndex();
    if ((i == 0 && RB_T100_A1->checked()) || (i == 1 && RB_T80_A1->checked()))
        ToolButton5->setEnabled(false);
}

void Tpu_anpassen::Edit2Change(TObject*)
{
    ToolButton5->setEnabled(false);
}

void Tpu_anpassen::Timer1Timer(TObject*)
{
    if (CheckBox2->checked()) {
        CheckBox3->setEnabled(true);
    } else {
        CheckBox3->setEnabled(false);
        CheckBox3->setChecked(false);
    }
}

void Tpu_anpassen::ToolButton1Click(TObject*)
{
    ToolButton6->setTag(0);
    Close();
}

void Tpu_anpassen::ToolButton2Click(TObject*)
{
    CategoryPanel1->setCollapsed(!ToolButton2->down());
}

void Tpu_anpassen::ToolButton3Click(TObject*)
{
    CategoryPanel2->setCollapsed(!ToolButton3->down());
}

void Tpu_anpassen::ToolButton6Click(TObject*)
{
    // A frame the check refuses is no frame to preview.
    if (!frame_judged())
        return;
    ToolButton6->setTag(1);
    PaintBox1->Invalidate();
    // "Übernehmen" applies exactly the frame of this preview, which needs a series.
    ToolButton5->setEnabled(RadioGroup1->itemIndex() == 0 || RadioGroup1->itemIndex() == 1);
}

void Tpu_anpassen::ToolButton7Click(TObject*)
{
    ToolButton6->setTag(0);
    PaintBox1->Invalidate();
    ToolButton5->setEnabled(false);
}

void Tpu_anpassen::ToolButton8Click(TObject* Sender)
{
    ToolButton7Click(Sender);
}

void Tpu_anpassen::ToolButton5Click(TObject*)
{
    if (ToolButton6->tag() != 1) {
        Close();
        return;
    }
    if (!frame_judged())
        return;
    PortalEditInput in;
    in.seriesItem = RadioGroup1->itemIndex();
    if (in.seriesItem >= 0 && in.seriesItem < RadioGroup1->items().Count())
        in.seriesText = RadioGroup1->items()[in.seriesItem];
    in.L = Edit1->text();
    in.y1 = Edit2->text();
    in.y2 = Edit3->text();
    in.y3 = Edit4->text();
    in.h = Edit5->text();
    in.level2 = CheckBox2->checked();
    in.level3 = CheckBox3->checked();
    in.adaptOthers = CheckBox6->checked();
    in.s80 = {W80->caption(), I80->caption(), G80->caption()};
    in.s100 = {W100->caption(), I100->caption(), G100->caption()};
    in.HH = HH->caption();
    in.rb100 = {RB_T100_1->checked(), RB_T100_2->checked(), RB_T100_3->checked()};
    in.hung = editor_hung();
    if (PU_TX_DE_FB)
        in.eb = {PU_TX_DE_FB->Edit_EB1->text(), PU_TX_DE_FB->Edit_EB2->text(), PU_TX_DE_FB->Edit_EB3->text()};

    TADOQuery& ohne = input::ohne();
    const PortalEditResult r = update_portal(in, editor_table_rows());
    if (!r.ok()) {
        QString why;
        switch (r.refusal) {
        case PortalEditRefusal::NoSeries: why = QStringLiteral("Trastel: ") + input::text(409); break;
        case PortalEditRefusal::Level3WithoutLevel2: why = input::text(1926); break;
        case PortalEditRefusal::BadSection: why = input::text(1925).arg(r.detail); break;
        default: why = input::text(1036) + QStringLiteral(": ") + r.detail; break;
        }
        input::message(why, 284);
        return;
    }
    // Rows keep their numbers while rewritten and moved; deleted rows go
    // from the highest number down; new rows are appended last.
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->BeginTrans();
    try {
        // Each row rewritten can be undone (a row not noted was taken for
        // the last placement: undo deleted the portal's level instead).
        auto rewrite = [&](int recNo, const ElementRow& row) {
            ohne.setRecNo(recNo);
            DataModule1->undoJournal.note_change(ohne);
            post_row(&ohne, row, recNo);
        };
        for (const auto& [recNo, row] : r.rewrites)
            rewrite(recNo, row);
        for (const auto& [recNo, row] : r.moved)
            rewrite(recNo, row);
        for (int recNo : r.deleted) {
            ohne.setRecNo(recNo);
            ohne.Delete();
        }
        for (const ElementRow& row : r.added)
            post_row(&ohne, row);
        db->CommitTrans();
    } catch (...) {
        db->RollbackTrans();
        ohne.Close();
        ohne.Open();
        throw;
    }
    if (!r.panel7.isEmpty())
        Panel7->setCaption(r.panel7);
    // The portal window's levels, the series, the level flags and the
    // labels follow the rows as now stored, as opening the saved file makes
    // them.
    portal_state_from_rows();
    Close();
    // The element list and the results show the frame as now stored, as
    // after every other change window: a rewrite of the rows changes no
    // count, which the list's watch alone would not see.
    input::mark_changed();
    if (DBTeile)
        DBTeile->FormActivate(nullptr);
    input::recalculate_if_auto();
}

void Tpu_anpassen::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    const int H = PaintBox1->height(), W = PaintBox1->width();
    const bool hung = editor_hung();
    const bool preview = ToolButton6->tag() == 1;
    TADOQuery& ohne = input::ohne();
    double s = 0.5;
    int C = 2000;
    for (ohne.First(); !ohne.Eof(); ohne.Next()) {
        if (ohne.FieldByName(QStringLiteral("LK")).AsString() != QLatin1String("TP_V1"))
            continue;
        if (hung)
            C = editor_trunc(ohne.FieldByName(QStringLiteral("Y")).AsFloat());
        const int h = preview ? editor_int(Edit5, 0) : editor_trunc(ohne.FieldByName(QStringLiteral("XL1")).AsFloat());
        s = editor_sketch_scale(H, h);
    }
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsBDiagonal);
    if (hung)
        c->Rectangle(-5, -5, W + 5, 10);
    else
        c->Rectangle(-5, H - 10, W, H + 5);
    if (speicher_Trastel)
        Image3->Picture()->Assign((hung ? speicher_Trastel->Image_DE : speicher_Trastel->Image_FB)->Picture());
    c->Brush().setStyle(bsClear);

    const int item = RadioGroup1->itemIndex();
    auto series_of = [item](const QString& bauteil) {
        if (!fp::is_profile80(bauteil) && bauteil != fp::kProfile100)
            return QString();
        return item == 0 ? fp::kProfile80 : item == 1 ? fp::kProfile100 : QString();
    };
    auto plate_of = [](const QString& d) { return d == fp::kProfile80 ? fp::kWallPlate80 : fp::kWallPlate100; };
    auto connector_of = [](const QString& d) { return d == fp::kProfile80 ? fp::kConnector80 : fp::kConnector100; };
    PartContext& pc = part_context();
    painting = true;
    auto draw_level = [&](const QString& d, int y, int L) {
        const int yn = hung ? editor_trunc((C - y) * s + 10) : editor_trunc(H - y * s);
        draw_frame_profile(pc, d, 80, yn, 0, s, L, 0);
        draw_frame_end_adapter(pc, connector_of(d), 80, yn, 0, s, 125, 0);
        draw_frame_end_adapter(pc, connector_of(d), editor_trunc(L * s + 80), yn, 0, s, 125, 1);
        const bool is80 = d == fp::kProfile80;
        for (TRadioButton* b : {RB_T80_1, RB_T80_2, RB_T80_3, RB_T80_A1, RB_T80_A2})
            b->setChecked(is80);
        for (TRadioButton* b : {RB_T100_1, RB_T100_2, RB_T100_3, RB_T100_A1, RB_T100_A2})
            b->setChecked(!is80);
    };
    const QString level_caption = QStringLiteral("Trastel ");
    QString anySeries;
    try {
        for (ohne.First(); !ohne.Eof(); ohne.Next()) {
            const QString lk = ohne.FieldByName(QStringLiteral("LK")).AsString();
            const QString d = series_of(ohne.FieldByName(QStringLiteral("Bauteil")).AsString());
            auto num = [&](const char* f) { return ohne.FieldByName(QLatin1String(f)).AsFloat(); };
            if (!d.isEmpty())
                anySeries = d;
            if (lk == QLatin1String("TP_V1") || lk == QLatin1String("TP_V2")) {
                const bool right = lk == QLatin1String("TP_V2");
                const int h = preview ? editor_int(Edit5, 0) : editor_trunc(num("XL1"));
                if (!preview && !right) {
                    Edit5->setText(IntToStr(h));
                    remember_number(Edit5);   // the stored value is the one in force
                }
                const double e = right ? (preview ? editor_int(Edit1, 100) : num("X1") - 500) : 0.0;
                const int x = right ? editor_trunc(80 + e * s) : 80;
                (right ? CheckBox5 : CheckBox4)->setCaption(level_caption + d + (right ? "_V2" : "_V1"));
                if (d.isEmpty())
                    continue;
                if (hung) {
                    draw_frame_profile(pc, d, x, 10, 0, s, h, right ? 11 : 10);
                    draw_frame_wall_connector(pc, plate_of(d), x, 10, 0, s, 0, right ? 1 : 0);
                } else {
                    draw_frame_profile(pc, d, x, H - 10, 0, s, h, right ? 13 : 12);
                    draw_frame_wall_connector(pc, plate_of(d), right ? x : 79, H - 10, 0, s, 0, right ? 3 : 2);
                }
                continue;
            }
            const int level = lk == QLatin1String("TP_E1") ? 1 : lk == QLatin1String("TP_E2") ? 2
                              : lk == QLatin1String("TP_E3") ? 3 : 0;
            if (level == 0 || (preview && level > 1))
                continue;
            TEdit* yEdit = level == 1 ? Edit2 : level == 2 ? Edit3 : Edit4;
            TCheckBox* box = level == 1 ? CheckBox1 : level == 2 ? CheckBox2 : CheckBox3;
            const int y = preview ? editor_int(yEdit, 0) : editor_trunc(num("Y"));
            const int L = preview ? editor_int(Edit1, 0) : editor_trunc(num("XL1"));
            if (!preview) {
                // The stored values are the ones in force until others are taken.
                yEdit->setText(IntToStr(y));
                remember_number(yEdit);
                if (level == 1) {
                    Edit1->setText(IntToStr(L));
                    remember_number(Edit1);
                } else {
                    box->setChecked(true);
                }
            }
            box->setCaption(level_caption + d + QStringLiteral(" E%1").arg(level));
            if (!d.isEmpty())
                draw_level(d, y, L);
        }
        // In the preview the switched-on levels 2 and 3 lie on top.
        if (preview && ohne.RecordCount() > 0) {
            if (CheckBox2->checked()) {
                CheckBox2->setCaption(level_caption + anySeries + QStringLiteral(" E2"));
                if (!anySeries.isEmpty())
                    draw_level(anySeries, editor_int(Edit3, 0), editor_int(Edit1, 0));
            }
            if (CheckBox3->checked()) {
                CheckBox3->setCaption(level_caption + anySeries + QStringLiteral(" E3"));
                if (!anySeries.isEmpty())
                    draw_level(anySeries, editor_int(Edit4, 0), editor_int(Edit1, 0));
            }
        }
    } catch (...) {
        painting = false;
        throw;
    }
    painting = false;
}
