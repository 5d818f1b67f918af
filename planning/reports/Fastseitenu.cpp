/*
 * Lays out nine list blocks in a three by three grid and refills the lists on a button click. A
 * handler clears its list, gathers its input from the database queries or from captions, grids and
 * tags of other windows, and hands that to a build function. The finished lines reach the list
 * through fastseiten_fill. Nothing is cached here, so a list is as current as the windows and
 * queries were at its click, and those windows must exist by then.
 */
#include "Fastseitenu.h"

#include "Abschnitteu.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "NumberRoutines.h"
#include "ReportRowLists.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"
#include "speicher.h"

#include "ADODB.h"
#include "ComCtrls.h"

#include <cmath>

FormRef<Tfastseiten> fastseiten;

namespace {

// One block of the form: a caption panel, the list, a panel with the
// builder button at its right.
template <class List>
List* fastseiten_block(Tfastseiten* form, int column, int row, const char* name, const char* caption,
                       TButton*& button, const char* buttonName, const char* buttonCaption)
{
    // One grid cell, gaps included. Column 1, row 2 starts at left 388, top 358; there the caption
    // takes 20 pixels, the list 126 (178 - 52) and the foot begins at 146 (178 - 32), directly
    // below the list. Three columns need 1158 and three rows 534 pixels, which fits the client
    // size set in the constructor.
    const int w = 386, h = 178;
    const int left = column * w + 2, top = row * h + 2;
    auto* head = new TPanel(form);
    head->setObjectName(QStringLiteral("Panel_") + QLatin1String(name));
    head->setBounds(left, top, w - 4, 20);
    head->setCaption(QString::fromUtf8(caption));
    auto* list = new List(form);
    list->setObjectName(QLatin1String(name));
    list->setBounds(left, top + 20, w - 4, h - 52);
    auto* foot = new TPanel(form);
    foot->setObjectName(QStringLiteral("Foot_") + QLatin1String(name));
    foot->setBounds(left, top + h - 32, w - 4, 28);
    // The button belongs to the foot panel, not the form, so its bounds count from the panel's
    // corner: left 252, width 126, which leaves 4 of the panel's 382 pixels at the right.
    button = new TButton(foot);
    button->setObjectName(QLatin1String(buttonName));
    button->setCaption(QString::fromUtf8(buttonCaption));
    button->setBounds(w - 4 - 130, 2, 126, 24);
    return list;
}

// Runs the build into a separate string list and copies the lines over afterwards, so the builders
// need to know nothing of list boxes. The build must append to the list it is given, since those
// lines are what survives a failure.
template <class Fill>
void fastseiten_fill(TStrings& target, Fill&& build)
{
    // A build that stops on a conversion error keeps what it had built.
    QStringList lines;
    try {
        build(lines);
    } catch (...) {
        target.Clear();
        for (const QString& l : lines)
            target.Add(l);
        // Thrown on after the copy, so the caller still learns that the list is incomplete.
        throw;
    }
    target.Clear();
    for (const QString& l : lines)
        target.Add(l);
}

// Gives the builders a text lookup with exactly two arguments, number and mode; lookup_text itself
// is also called with one.
QString fastseiten_text(int n, int mode)
{
    return lookup_text(n, mode);
}

// The handlers call this after clearing their list, so a caption that StrToInt rejects leaves the
// list empty rather than showing the previous construction's lines.
int fastseiten_orientation()
{
    return StrToInt(Statik1->konstruk->caption());
}

// A column the query does not have arrives here as null and counts as 0, so a row is still built
// without it.
double fastseiten_float(TField* f)
{
    return f ? f->AsFloat() : 0.0;
}

QString fastseiten_string(TField* f)
{
    return f ? f->AsString() : QString();
}

// Copies the load query into plain rows, so the builders work without a database. The fields are
// looked up once before the loop, not per record. The query is opened if needed and stays open,
// with its cursor behind the last record.
std::vector<LoadListRow> fastseiten_load_rows()
{
    std::vector<LoadListRow> rows;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    if (!q->Active())
        q->Open();
    auto field = [q](const char* name) { return q->FindField(QLatin1String(name)); };
    TField *lk = field("LK"), *kz = field("Kurzzeichen"), *bt = field("Bauteil"), *t1 = field("Text01"),
           *t2 = field("Text02");
    TField *x1 = field("X1"), *y1 = field("Y1"), *xl1 = field("XL1"), *xl2 = field("XL2"), *ri = field("Richtung"),
           *k1 = field("Kraft1"), *k2 = field("Kraft2");
    TField* w[20] = {};
    // Two digits padded with zero give W01 to W19. Slot 0 of the array stays unused, so the index
    // equals the column number.
    for (int i = 1; i <= 19; ++i)
        w[i] = q->FindField(QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')));
    // Keeps controls bound to the query from following the cursor through every record;
    // EnableControls after the loop must match it.
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next()) {
        LoadListRow r;
        r.LK = fastseiten_string(lk);
        r.Kurzzeichen = fastseiten_string(kz);
        r.Bauteil = fastseiten_string(bt);
        r.Text01 = fastseiten_string(t1);
        r.Text02 = fastseiten_string(t2);
        r.X1 = fastseiten_float(x1);
        r.Y1 = fastseiten_float(y1);
        r.XL1 = fastseiten_float(xl1);
        r.XL2 = fastseiten_float(xl2);
        r.Richtung = fastseiten_float(ri);
        r.Kraft1 = fastseiten_float(k1);
        r.Kraft2 = fastseiten_float(k2);
        // Maps column number to row member by position. The null entries at 9 and 15 to 18 are
        // numbers LoadListRow gets no value for here, and the loop below skips them. A new member
        // must go into the slot of its own number, or the values after it shift.
        double* dest[] = {nullptr, &r.W01, &r.W02, &r.W03, &r.W04, &r.W05, &r.W06, &r.W07, &r.W08, nullptr,
                          &r.W10, &r.W11, &r.W12, &r.W13, &r.W14, nullptr, nullptr, nullptr, nullptr, &r.W19};
        for (int i = 1; i <= 19; ++i)
            if (dest[i])
                *dest[i] = fastseiten_float(w[i]);
        rows.push_back(r);
    }
    q->EnableControls();
    return rows;
}

// The same walk as for the loads, over the query of the sections: fields looked up once, missing
// columns read as empty text or 0.
std::vector<SupportListRow> fastseiten_support_rows()
{
    std::vector<SupportListRow> rows;
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    if (!q->Active())
        q->Open();
    auto field = [q](const char* name) { return q->FindField(QLatin1String(name)); };
    TField *lk = field("LK"), *bt = field("Bauteil"), *tx = field("Text"), *bt2 = field("Bauteil2"),
           *mxx = field("MXX"), *d = field("D");
    TField *wi = field("Winkel"), *x = field("X"), *y = field("Y"), *x1 = field("X1"), *y1 = field("Y1"),
           *db1 = field("DB1"), *fx = field("Fx"), *x3 = field("X3"), *mo1 = field("MO1"), *ri = field("Richtung"),
           *c3 = field("C3"), *mo2 = field("MO2");
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next()) {
        SupportListRow r;
        r.LK = fastseiten_string(lk);
        r.Bauteil = fastseiten_string(bt);
        r.Text = fastseiten_string(tx);
        r.Bauteil2 = fastseiten_string(bt2);
        // MXX and D stay text, unlike the figures below, so the builder gets them as the field
        // delivers them and no conversion takes place here.
        r.MXX = fastseiten_string(mxx);
        r.D = fastseiten_string(d);
        r.Winkel = fastseiten_float(wi);
        r.X = fastseiten_float(x);
        r.Y = fastseiten_float(y);
        r.X1 = fastseiten_float(x1);
        r.Y1 = fastseiten_float(y1);
        r.DB1 = fastseiten_float(db1);
        r.Fx = fastseiten_float(fx);
        r.X3 = fastseiten_float(x3);
        r.MO1 = fastseiten_float(mo1);
        r.Richtung = fastseiten_float(ri);
        r.C3 = fastseiten_float(c3);
        r.MO2 = fastseiten_float(mo2);
        rows.push_back(r);
    }
    q->EnableControls();
    return rows;
}

// Wraps a grid as a function of column and row, in that order. It keeps the pointer and reads a
// cell when called, so the grid must live as long as the function is used.
RowListCell fastseiten_grid(TStringGrid* grid)
{
    return [grid](int c, int r) { return grid->cells(c, r); };
}

}  // namespace

// The block calls also create the buttons, through the reference they take, so the click handlers
// can be connected only after them.
Tfastseiten::Tfastseiten()
{
    setObjectName(QStringLiteral("fastseiten"));
    setCaption(QStringLiteral("fastseiten"));
    setClientWidth(1160);
    setClientHeight(536);

    LB_PL = fastseiten_block<TListBox>(this, 0, 0, "LB_PL", "Punktlasten - Bezeichnung;x;y;Richtung;Last;Moment;",
                                       PL01, "PL01", "Punktlasten");
    LB_SL = fastseiten_block<TListBox>(this, 0, 1, "LB_SL",
                                       "Streckenlasten - Bezeichnung;xa;xe;Last;GLast;Eigengewicht;", SL01, "SL01",
                                       "Streckenlastlasten");
    // A sample line showing the field order, with a semicolon after each field. The first click on
    // the block's button clears it.
    LB_SL->items().Add(QStringLiteral("Bez01;xa;xe;Last;GLast;EG;"));
    LB_LaBe = fastseiten_block<TListBox>(this, 0, 2, "LB_LaBe",
                                         "Lager Befestigungen - Bezeichnung;x;y;dy;Fx;Fy;Moment;", LaBe01, "LaBe01",
                                         "Lager+Befestigung");
    LB_LaBe->items().Add(QStringLiteral("Bez01;x;y;dy;Fx;Fy;Moment;"));
    LB_BeBe = fastseiten_block<TListBox>(this, 1, 0, "LB_BeBe", "Belastung Befestigungselemente", BeBe01, "BeBe01",
                                         "Belast_Befestigung");
    LB_BeBe->setMultiSelect(true);
    LB_BeBe->items().Add(QStringLiteral("Bez01;x;y;Fyzul;Fyvorh;Moment;Fxzul;Fxvorh;"));
    LB_FW = fastseiten_block<TListBox>(this, 1, 1, "LB_FW", "Fehler und Warnungen", FehlerWarnungen,
                                       "FehlerWarnungen", "FehlerWarnungen");
    LB_FW->items().Add(QStringLiteral("LB_FW"));
    LB_Knick = fastseiten_block<TListBox>(this, 1, 2, "LB_Knick", "Knickung", Knick01, "Knick01", "Knickung");
    LB_Knick->items().Add(QStringLiteral("Bez01;x;y;Lang;Fzul;Fvorh;;"));
    LB_anker = fastseiten_block<TListBox>(this, 2, 0, "LB_anker", "Anker", Anker, "Anker", "Anker");
    LB_anker->items().Add(QStringLiteral("Anker"));
    LB_HW = fastseiten_block<TListBox>(this, 2, 1, "LB_HW", "Hinweise", Hinweise, "Hinweise", "Hinweise");
    LB_HW->setMultiSelect(true);
    LB_HW->items().Add(QStringLiteral("Hinweis"));
    ListBox2 = fastseiten_block<TListBox>(this, 2, 2, "ListBox2", "", Button3, "Button3", "");
    ListBox2->items().Add(QStringLiteral("Bez01;x;y;Lang;Fzul;Fvorh;;"));

    PL01->OnClick = [this](TObject* s) { PL01Click(s); };
    SL01->OnClick = [this](TObject* s) { SL01Click(s); };
    LaBe01->OnClick = [this](TObject* s) { LaBe01Click(s); };
    FehlerWarnungen->OnClick = [this](TObject* s) { FehlerWarnungenClick(s); };
    BeBe01->OnClick = [this](TObject* s) { BeBe01Click(s); };
    Knick01->OnClick = [this](TObject* s) { Knick01Click(s); };
    Button3->OnClick = [this](TObject* s) { Knick01Click(s); };
    Anker->OnClick = [this](TObject* s) { AnkerClick(s); };
    Hinweise->OnClick = [this](TObject* s) { HinweiseClick(s); };
}

void Tfastseiten::PL01Click(TObject*)
{
    LB_PL->items().Clear();
    PointLoadListInput in;
    in.k = fastseiten_orientation();
    // Cuts the decimals toward zero instead of rounding: a parsed 112.7 becomes 112.
    in.ductDistance = int(std::trunc(parse_number(DBTeile->Panel2->caption())));
    in.text = fastseiten_text;
    const std::vector<LoadListRow> rows = fastseiten_load_rows();
    fastseiten_fill(LB_PL->items(), [&](QStringList& out) { build_point_load_list(rows, in, out); });
}

void Tfastseiten::SL01Click(TObject*)
{
    LB_SL->items().Clear();
    DistributedLoadListInput in;
    in.k = fastseiten_orientation();
    // Distributed loads are listed for orientation 0 alone. The list was cleared before this test,
    // so another orientation ends with an empty list and not with old lines.
    if (in.k != 0)
        return;
    // The two weights go over as the text of their input fields; making numbers of them is left to
    // the builder.
    in.railWeightText = speicher->GK->text();
    in.anchorCeiling = matrix4C->DE_AN_Pontix->down();
    in.ceilingWeightText = berechnung_DE->Edit2->text();
    in.text = fastseiten_text;
    const std::vector<LoadListRow> rows = fastseiten_load_rows();
    fastseiten_fill(LB_SL->items(), [&](QStringList& out) { build_distributed_load_list(rows, in, out); });
}

void Tfastseiten::LaBe01Click(TObject*)
{
    LB_LaBe->items().Clear();
    SupportListInput in;
    in.k = fastseiten_orientation();
    // Two separate conditions: the fire window's tag and the tag of the switch in the main window.
    // The builder receives both and can tell a fire case that is loaded from one that is switched
    // on.
    in.fireCaseLoaded = brand->tag() == 1;
    in.fireCaseOn = ZelPlan->feuer->tag() == 1;
    in.text = fastseiten_text;
    const std::vector<SupportListRow> rows = fastseiten_support_rows();
    fastseiten_fill(LB_LaBe->items(), [&](QStringList& out) { build_support_list(rows, in, out); });
}

void Tfastseiten::FehlerWarnungenClick(TObject* Sender)
{
    LB_FW->items().Clear();
    // Must run before the row count and the cells of this window's grid are taken below, so that
    // they come from the state after its activation.
    abschnitte->FormActivate(Sender);
    WarningListInput in;
    in.warnings = Statik1->Memo1->lines().list();
    in.utilisationText = brand->Panel19->caption();
    in.fireCaseOn = ZelPlan->feuer->tag() == 1;
    in.fireDurationText = brand->Panel16->caption();
    in.fireClassCaption = Graph01->SpeedButtonbrand->caption();
    in.deflectionRows = abschnitte->StringGrid1->rowCount();
    in.deflectionCell = fastseiten_grid(abschnitte->StringGrid1);
    in.text = fastseiten_text;
    fastseiten_fill(LB_FW->items(), [&](QStringList& out) { build_warning_list(in, out); });
}

void Tfastseiten::BeBe01Click(TObject*)
{
    LB_BeBe->items().Clear();
    TStringGrid* grid = KBelastungen->StringGrid1;
    // The row count is taken inside the build, together with the cells, so both describe the same
    // state of the grid.
    fastseiten_fill(LB_BeBe->items(), [&](QStringList& out) {
        build_fixing_load_list(grid->rowCount(), fastseiten_grid(grid), fastseiten_text, out);
    });
}

// Serves Knick01 and Button3 alike; either one refills LB_Knick. The builder gets the grid but no
// text lookup, unlike the one for the fixing loads.
void Tfastseiten::Knick01Click(TObject*)
{
    LB_Knick->items().Clear();
    TStringGrid* grid = knick->StringGrid1;
    fastseiten_fill(LB_Knick->items(),
                    [&](QStringList& out) { build_buckling_list(grid->rowCount(), fastseiten_grid(grid), out); });
}

void Tfastseiten::AnkerClick(TObject*)
{
    LB_anker->items().Clear();
    AnchorListInput in;
    in.gridRows = Duebel->StringGrid1->rowCount();
    // The stored cells: the report's variables halve the resultant of the
    // profile holder themselves, as the overview shows it.
    in.cell = fastseiten_grid(Duebel->StringGrid1);
    // Both conditions are needed: with the fire window's tag at 1 but RG_brand disabled, the flag
    // stays false.
    in.skipAll = brand->tag() == 1 && Statik1->RG_brand->enabled();
    in.text = fastseiten_text;
    fastseiten_fill(LB_anker->items(), [&](QStringList& out) { build_anchor_list(in, out); });
}

// Reads the same anchor grid as AnkerClick, but passes on the fire window's tag alone, without
// asking RG_brand.
void Tfastseiten::HinweiseClick(TObject*)
{
    LB_HW->items().Clear();
    NoteListInput in;
    in.gridRows = Duebel->StringGrid1->rowCount();
    in.cell = fastseiten_grid(Duebel->StringGrid1);
    in.fireCaseLoaded = brand->tag() == 1;
    in.text = fastseiten_text;
    fastseiten_fill(LB_HW->items(), [&](QStringList& out) { build_note_list(in, out); });
}
