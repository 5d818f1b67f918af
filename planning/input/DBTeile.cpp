#include "DBTeile.h"
#include "FoundationRoutines.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ElementKind.h"
#include "ElementListRules.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "InputCommon.h"
#include "Menus.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Brandu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "Vorauswahlu.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <vector>

FormRef<TDBTeile> DBTeile;

namespace {

constexpr int kColumns = 14;
const int column_widths[kColumns] = {0, 40, 40, 20, 40, 150, 100, 20, -1, -1, -1, -1, -1, -1};

bool DataModule1_ready()
{
    return DataModule1 && DataModule1->ADOQuery_BE_ohne->Active();
}

int font_size()
{
    return Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8;
}

QString heading(int c)
{
    switch (c) {
    case 1: return QStringLiteral(" x [mm]");
    case 2: return QStringLiteral(" y [mm]");
    case 3: return QStringLiteral("LN");
    case 4: return QStringLiteral("IKB");
    case 5: return QLatin1Char(' ') + input::text(76);
    case 6: return QLatin1Char(' ') + input::text(43);
    case 7: return QStringLiteral("ZN");
    case 12: return QStringLiteral("ID");
    case 0: return QString();
    default: return QStringLiteral(" ");
    }
}

}  // namespace

TDBTeile::TDBTeile()
{
    setObjectName(QStringLiteral("DBTeile"));
    setCaption(QStringLiteral("Datenbank Elemente"));
    setClientWidth(620);
    setClientHeight(246);
    setLeft(208);
    setTop(400);
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);

    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 0, 30, 620, 170);
    StringGrid1->setColCount(kColumns);
    StringGrid1->setFixedCols(0);
    StringGrid1->setRowCount(2);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->Font().setName(QStringLiteral("Arial"));
    StringGrid1->Font().setSize(8);
    StringGrid1->setOptions(DefaultGridOptions | goColSizing);
    StringGrid1->setDefaultDrawing(false);

    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 4, 4, 23, 22);
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 28, 4, 23, 22);
    SpeedButton3 = make_control<TSpeedButton>(this, "SpeedButton3", 52, 4, 23, 22);
    SpeedButton4 = make_control<TSpeedButton>(this, "SpeedButton4", 76, 4, 23, 22);
    SpeedButton1->setCaption(QStringLiteral("|<"));
    SpeedButton2->setCaption(QStringLiteral("<"));
    SpeedButton3->setCaption(QStringLiteral(">"));
    SpeedButton4->setCaption(QStringLiteral(">|"));

    // Widths for the longest of the languages ("change the marked
    // element"), the row keeping its right edge.
    Button3 = make_control<TButton>(this, "Button3", 108, 3, 172, 24);
    Button3->setCaption(QStringLiteral("Markiertes Element ändern"));
    Button2 = make_control<TButton>(this, "Button2", 284, 3, 160, 24);
    Button2->setCaption(QStringLiteral("Markierungen aufheben"));
    Button1 = make_control<TButton>(this, "Button1", 448, 3, 168, 24);
    Button1->setCaption(QStringLiteral("Markierte Elemente löschen"));
    Button1->setVisible(false);

    Panel5 = make_control<TPanel>(this, "Panel5", 600, 206, 16, 16);
    Panel5->setCaption(QString());
    Panel6 = make_control<TPanel>(this, "Panel6", 580, 206, 16, 16);
    Panel6->setVisible(false);

    Panel7 = make_control<TPanel>(this, "Panel7", 4, 200, 440, 26);
    Panel7->setVisible(false);
    RadioGroup1 = make_control<TRadioGroup>(Panel7, "RadioGroup1", 0, 0, 130, 26);
    RadioGroup1->setCaption(QStringLiteral("Textausrichtung"));
    RadioGroup1->setColumns(2);
    RadioGroup1->items().setText(QStringLiteral("0°\n90°"));
    Button4 = make_control<TButton>(Panel7, "Button4", 134, 1, 130, 24);
    Button4->setCaption(QStringLiteral("Textposition ändern"));
    Button4->setHint(QStringLiteral("mit linker Maustaste verschieben"));
    Button5 = make_control<TButton>(Panel7, "Button5", 268, 1, 84, 24);
    Button5->setCaption(QStringLiteral("Zurücksetzen"));
    Button6 = make_control<TButton>(Panel7, "Button6", 356, 1, 80, 24);
    Button6->setCaption(QStringLiteral("Abbrechen"));

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->AddPanel(145);
    StatusBar1->AddPanel(250);
    StatusBar1->AddPanel(50);
    StatusBar1->setHeight(19);
    StatusBar1->setAlign(alBottom);

    Panel2 = make_control<TPanel>(this, "Panel2", 8, 8, 110, 22);
    Panel2->setVisible(false);
    MS_Lang = make_control<TPanel>(this, "MS_Lang", 124, 8, 110, 22);
    MS_Lang->setVisible(false);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    RadioGroup1->setItemIndex(1);

    StringGrid1->OnClick = [this](TObject* s) { StringGrid1Click(s); };
    StringGrid1->OnDblClick = [this](TObject* s) { Button3Click(s); };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { StringGrid1SelectCell(s, c, r, ok); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { StringGrid1KeyDown(s, k, sh); };
    StringGrid1->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { StringGrid1KeyUp(s, k, sh); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
    Button6->OnClick = [this](TObject* s) { Button6Click(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    OnActivate = [this](TObject* s) {
        const QScopedValueRollback<bool> activating(activating_, true);
        FormActivate(s);
    };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

bool TDBTeile::row_marked(int r) const
{
    return StringGrid1->cells(0, r) == QLatin1String("*");
}

std::set<int> TDBTeile::marked_ids() const
{
    std::set<int> ids;
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        if (row_marked(r) && !StringGrid1->cells(12, r).isEmpty())
            ids.insert(StringGrid1->cells(12, r).toInt());
    return ids;
}

void TDBTeile::clear_marks()
{
    StringGrid1->ClearCells(0, 1, 0, StringGrid1->rowCount() - 1);
}

void TDBTeile::FormActivate(TObject*)
{
    const int size = font_size();
    Font().setSize(size);
    StatusBar1->Font().setSize(size);
    StringGrid1->Font().setSize(size);
    // The grid's context menu belongs to the editor window, which the list
    // may outlive at the start: taken when the list shows.
    if (Graph01)
        StringGrid1->setPopupMenu(Graph01->PopupMenu2);
    if (ZelPlan && ZelPlan->Timer2->tag() > 0 && DataModule1_ready()) {
        // Marks belong to elements: a rebuild that reorders the rows takes
        // each mark along with the ID it was set on.
        const std::set<int> ids = marked_ids();
        StringGrid1->setColCount(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            StringGrid1->setColWidths(c, column_widths[c]);
            StringGrid1->setCells(c, 0, heading(c));
        }
        TADOQuery& q = input::ohne();
        q.setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
        q.First();
        const int n = q.RecordCount();
        StringGrid1->setRowCount(std::max(2, n + 1));
        for (int c = 0; c < kColumns; ++c)
            StringGrid1->setCells(c, 1, QString());
        // The rows are made column by column and handed to the grid whole:
        // one write per column instead of one per cell.
        std::array<std::vector<QString>, kColumns - 1> columns;
        for (std::vector<QString>& column : columns)
            column.reserve(std::size_t(n));
        std::vector<int> marked_rows;
        const bool portal = input::portal_kind();
        const TextById text = input::text;
        const OhneRowReader reader(q);
        for (int i = 0; i < n; ++i) {
            OhneRow row = reader.read_listed();
            // Names placed under another language show in the one in use.
            row.Kurzzeichen = stored_part_name_shown(row.Kurzzeichen);
            row.Bauteil = stored_part_name_shown(row.Bauteil);
            // A restraint's two names: read apart, since a language may
            // write both alike ("Encastrement").
            if (row.LK == element_kind::FixedEnd) {
                row.Bauteil = stored_text_shown(row.Bauteil, 449);
                row.Text01 = stored_text_shown(row.Text01, 87);
            }
            ElementListCells cells = element_list_cells(row, portal, text);
            // The label direction of other kinds is not written: the cell
            // keeps what it held.
            if (row.LK != element_kind::Force && row.LK != element_kind::Pipe)
                cells[12] = StringGrid1->cells(13, i + 1);
            for (int c = 0; c < kColumns - 1; ++c)
                columns[std::size_t(c)].push_back(std::move(cells[std::size_t(c)]));
            if (ids.count(row.ID))
                marked_rows.push_back(i + 1);
            q.Next();
        }
        for (int c = 1; c < kColumns; ++c)
            StringGrid1->setColumnCells(c, 1, std::move(columns[std::size_t(c - 1)]));
        StringGrid1->ClearCells(0, 1, 0, std::max(1, n));
        for (int r : marked_rows)
            StringGrid1->setCells(0, r, QStringLiteral("*"));
        // Every writer of the rows rebuilds the list: the sum of the loads
        // in the status line counts what was just placed, not only at the
        // next tick of the watch.
        show_next_step();
    }
    // On a desktop with a window manager the activation may come after the
    // press that activated the list, which has already marked its row; a
    // selection now would move that mark to the first row. An activation
    // therefore selects only a row kept for it.
    if (activating_ && Panel6->tag() <= 0) {
        set_texts();
        return;
    }
    int r = Panel6->tag();
    if (r >= StringGrid1->rowCount())
        r = StringGrid1->rowCount() - 1;
    if (r < 2)
        r = 1;
    StringGrid1->setRow(r);
    StringGrid1->setCol(8);
    Panel6->setTag(0);
    set_texts();
}

void TDBTeile::set_texts()
{
    setCaption(input::text(56) + QLatin1Char(' ') + input::text(576));
    Button3->setCaption(input::text(580));
    Button2->setCaption(input::text(579));
    Button1->setCaption(input::text(578));
    StatusBar1->Panels(1)->setText(input::text(577));
    // The text panel of a marked force or pipe.
    RadioGroup1->setCaption(input::text(769));
    Button4->setCaption(input::text(2151));
    Button4->setHint(input::text(2152));
    Button5->setCaption(input::text(337));
    Button6->setCaption(input::text(1331));
}

void TDBTeile::StringGrid1Click(TObject*)
{
    const int r = StringGrid1->row();
    if (Panel5->tag() == 0 || Panel5->tag() == -1) {
        if (Panel5->tag() == 0)
            clear_marks();
        if (StringGrid1->tag() == 0 && row_marked(r)) {
            StringGrid1->setCells(0, r, QString());
            --markCounter_;
        } else if (StringGrid1->tag() == 0 && StringGrid1->cells(0, r).isEmpty()) {
            StringGrid1->setCells(0, r, QStringLiteral("*"));
            ++markCounter_;
        }
        if (markCounter_ <= 0) {
            Button1->setVisible(false);
            Button2->setVisible(false);
        }
        StringGrid1->setTag(0);
        StringGrid1->Invalidate();
        if (Graph01)
            Graph01->PaintBox1->Invalidate();
    }
    if (Panel5->caption().isEmpty())
        Panel5->setTag(0);
}

void TDBTeile::StringGrid1KeyDown(TObject*, int& Key, TShiftState)
{
    if (Key == 17) {
        Panel5->setTag(-1);
        Panel5->setCaption(QStringLiteral("*"));
    }
}

void TDBTeile::StringGrid1KeyUp(TObject*, int& Key, TShiftState)
{
    if (Key == 17) {
        Panel5->setTag(0);
        Panel5->setCaption(QString());
    }
}

void TDBTeile::StringGrid1MouseWheelDown(TObject*)
{
    Panel5->setTag(1);
}

void TDBTeile::navigate(int row)
{
    StringGrid1->setTag(1);
    StringGrid1->setRow(row);
}

void TDBTeile::SpeedButton1Click(TObject*)
{
    navigate(1);
}

void TDBTeile::SpeedButton2Click(TObject*)
{
    const int r = StringGrid1->row();
    navigate(r > 1 ? r - 1 : r);
}

void TDBTeile::SpeedButton3Click(TObject*)
{
    const int r = StringGrid1->row();
    navigate(r < StringGrid1->rowCount() - 1 ? r + 1 : r);
}

void TDBTeile::SpeedButton4Click(TObject*)
{
    navigate(StringGrid1->rowCount() - 1);
}

void TDBTeile::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TCanvas* c = StringGrid1->Canvas();
    c->Pen().setColor(clBtnFace);
    c->Brush().setColor(clBtnFace);
    c->Brush().setStyle(bsSolid);
    c->Rectangle(Rect);
    if (ACol == 1 || ACol == 2) {
        c->Pen().setColor(clBlack);
        c->Rectangle(Rect);
    }
    if (row_marked(ARow) && ARow > 0) {
        c->Pen().setColor(clBlack);
        c->Brush().setColor(clYellow);
        c->Rectangle(Rect);
    }
    const QString t = StringGrid1->cells(ACol, ARow);
    const int x = ACol <= 2 ? Rect.Right - c->TextWidth(t) - 5 : Rect.Left + 2;
    c->Brush().setStyle(bsClear);
    c->TextOut(x, Rect.Top + 2, t);
    Button1->setVisible(true);
    Button2->setVisible(true);
}

void TDBTeile::Button2Click(TObject*)
{
    clear_marks_and_paint(false);
}

void TDBTeile::clear_marks_and_paint(bool through_box)
{
    clear_marks();
    StringGrid1->Invalidate();
    if (Graph01) {
        if (through_box && Graph01->PaintBox1->isVisible())
            Graph01->PaintBox1->Repaint();
        else
            Graph01->PaintBox1Paint(Graph01->PaintBox1);
    }
    Button1->setVisible(false);
    Button2->setVisible(false);
}

void TDBTeile::Button1Click(TObject*)
{
    TADOQuery& q = input::ohne();
    const int k = input::konstruk();
    const int kept = StringGrid1->row();
    q.setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    const std::vector<OhneRow> rows = read_ohne_rows(q);
    std::set<int> marked;
    for (int i = 0; i < int(rows.size()); ++i)
        if (row_marked(i + 1) && StringGrid1->cells(12, i + 1).toInt() == rows[size_t(i)].ID)
            marked.insert(i);
    // Deleted by ID: the grid may be older than the table, and a position
    // alone could name another element. The data module keeps an undo copy
    // of every row before it goes.
    for (int i : rows_to_delete(rows, marked, k))
        if (locate_ohne_id(q, rows[size_t(i)].ID))
            q.Delete();
    clear_marks();
    input::show_element_list();
    FormActivate(nullptr);
    StringGrid1->setRow(std::min(kept, StringGrid1->rowCount() - 1));
    StringGrid1->setCol(8);
    Button2Click(nullptr);
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    input::mark_changed();
    if (Statik1)
        Statik1->CategoryPanel8Click(nullptr);
}

void TDBTeile::Button3Click(TObject*)
{
    if (konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down())
        return;
    int r = StringGrid1->row();
    if (brand && brand->tag() == 1)
        if (auto* p = input::control<TPanel>(Graph01, "Panel14"))
            p->setCaption(QString());
    Close();
    if (Graph01)
        Graph01->BTndern1->Click();
    r = std::min(r, StringGrid1->rowCount() - 1);
    StringGrid1->setRow(r);
    Panel6->setTag(r);
    StringGrid1->setCol(8);
}

void TDBTeile::StringGrid1SelectCell(TObject*, int, int, bool&)
{
    Panel7->setVisible(false);
    if (auto* l = input::control<QWidget>(Graph01, "LabelTP"))
        l->setVisible(false);
    Timer2->setEnabled(true);
}

void TDBTeile::Timer2Timer(TObject*)
{
    if (auto* p = input::control<TControl>(Graph01, "textPos_x"))
        p->setTag(0);
    int marks = 0;
    for (int r = 1; r < StringGrid1->rowCount(); ++r)
        marks += row_marked(r);
    const int r = StringGrid1->row();
    const QString lk = StringGrid1->cells(8, r);
    if ((lk == element_kind::Force || lk == element_kind::Pipe) && marks == 1) {
        Panel7->setVisible(true);
        const QString d = StringGrid1->cells(13, r);
        // Only the user's own choice of a direction writes it: shown here,
        // a force that never had one would get a 0 written into it and its
        // construction would read as changed by a mere look at the list.
        const QScopedValueRollback<bool> showing(showingDirection_, true);
        RadioGroup1->setItemIndex(d == QLatin1String("0") || d.isEmpty() ? 0 : 1);
    } else {
        Panel7->setVisible(false);
    }
    Timer2->setEnabled(false);
}

void TDBTeile::set_label_reset_state()
{
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    if (auto* l = input::control<QWidget>(Graph01, "LabelTP"))
        l->setVisible(false);
    if (auto* p = input::control<TControl>(Graph01, "textPos_x"))
        p->setTag(0);
}

void TDBTeile::RadioGroup1Click(TObject*)
{
    if (showingDirection_ || !DataModule1_ready() || StringGrid1->cells(12, StringGrid1->row()).isEmpty())
        return;
    if (auto* p = input::control<TControl>(Graph01, "textPos_x"))
        p->setTag(1);
    TADOQuery& q = input::ohne();
    q.setRecNo(StringGrid1->row());
    const QString lk = q.FieldByName(QStringLiteral("LK")).AsString();
    // Showing a marked row's label direction sets the group as well: a
    // direction the row already has is not written again (an empty field
    // rewritten as 0 would change the construction without a user's act).
    const int wanted = RadioGroup1->itemIndex();
    if (lk == element_kind::Force) {
        const QString w04 = q.FieldByName(QStringLiteral("W04")).AsString().trimmed();
        const int held = w04.isEmpty() || parse_number(w04) == 0 ? 0 : 1;
        if (held != wanted) {
            q.Edit();
            q.FieldByName(QStringLiteral("W04")).setAsInteger(wanted);
            q.Post();
        }
    } else if (lk == element_kind::Pipe) {
        const QString pos = q.FieldByName(QStringLiteral("XYPos")).AsString();
        const QString first = pos.isEmpty() ? QStringLiteral("1") : pos.section(QLatin1Char(';'), 0, 0).trimmed();
        const int held = first == QLatin1String("0") || first.isEmpty() ? 0 : 1;
        if (held != wanted) {
            q.Edit();
            q.FieldByName(QStringLiteral("XYPos")).setAsString(pipe_label_with_direction(pos, wanted));
            q.Post();
        }
    }
    set_label_reset_state();
}

void TDBTeile::Button4Click(TObject*)
{
    if (Graph01)
        Graph01->Abbruch1->Click();
    if (auto* p = input::control<TControl>(Graph01, "textPos_x"))
        p->setTag(1);
    if (auto* l = input::control<TControl>(Graph01, "LabelTP")) {
        l->setCaption(QString());
        l->setVisible(true);
    }
}

void TDBTeile::Button5Click(TObject*)
{
    if (!DataModule1_ready() || StringGrid1->cells(12, StringGrid1->row()).isEmpty())
        return;
    TADOQuery& q = input::ohne();
    q.setRecNo(StringGrid1->row());
    const QString lk = q.FieldByName(QStringLiteral("LK")).AsString();
    if (lk == element_kind::Force) {
        q.Edit();
        for (const char* f : {"W04", "W05", "W06"})
            q.FieldByName(QLatin1String(f)).setAsInteger(0);
        q.Post();
    } else if (lk == element_kind::Pipe) {
        q.Edit();
        q.FieldByName(QStringLiteral("XYPos")).setAsString(QStringLiteral("1;0;0;"));
        q.Post();
    }
    set_label_reset_state();
}

void TDBTeile::Button6Click(TObject*)
{
    if (auto* l = input::control<QWidget>(Graph01, "LabelTP"))
        l->setVisible(false);
    if (auto* p = input::control<TControl>(Graph01, "textPos_x"))
        p->setTag(0);
}

void TDBTeile::FormClose(TObject*, TCloseAction&)
{
    Button6Click(nullptr);
}

void TDBTeile::Timer1Timer(TObject*)
{
    if (!ZelPlan || ZelPlan->Timer2->tag() < 1 || !DataModule1_ready())
        return;
    TADOQuery& q = input::ohne();
    // A row left half-written by a failed handler must not be posted by
    // the walk below.
    if (q.State() != dsBrowse)
        return;
    if (q.RecordCount() != lastCount_ && ZelPlan->SpeedButton28->down()) {
        // Counted before the run: a run that fails (a full disk) has said
        // so once and is not started again at every tick.
        lastCount_ = q.RecordCount();
        ZelPlan->SpeedButton28Click(nullptr);
        lastCount_ = q.RecordCount();
    }
    show_next_step();
}

void TDBTeile::show_next_step()
{
    if (!ZelPlan || ZelPlan->Timer2->tag() < 1 || !DataModule1_ready())
        return;
    TADOQuery& q = input::ohne();
    if (q.State() != dsBrowse)
        return;
    const int k = input::konstruk();
    // An empty drawing has no forces to sum: the status line tells the
    // first step instead, and the next one while a construction between two
    // walls has only its left wall.
    // Only a construction chosen as such: opened files of wall fixings carry
    // the wall-to-wall kind code with their left wall alone.
    // A kind chosen but nothing placed yet (the anchors kind places no
    // wall) is past the first step: the sums stand there, at zero.
    // Read without making the preselection: this runs every two seconds
    // from the start, and a preselection never made has chosen nothing.
    const Tvorauswahl* preselection = vorauswahl.existing();
    const bool kind_chosen = preselection && preselection->tag() == 1;
    const bool right_wall_to_come = preselection && preselection->right_wall_to_come();
    const bool fire_case = ZelPlan->feuer->tag() == 1;
    const QString status = element_list_status(k, kind_chosen, right_wall_to_come, q.RecordCount() == 0 ? std::vector<OhneRow>{} : read_ohne_rows(q),
                                               input::text, fire_case);
    if (k < 0 || !Graph01)
        return;
    TStatusBar* bar = Graph01->StatusBar1;
    show_status_text_whole(bar, bar->Panels(3) ? 3 : bar->panelCount() - 1, status);
}

void TDBTeile::show_in_main_window()
{
    if (ZelPlan) {
        const int margin = 20;
        const int mainLeft = ZelPlan->left();
        const int mainTop = ZelPlan->top();
        const int mainWidth = ZelPlan->clientWidth();
        const int mainHeight = ZelPlan->clientHeight();
        // Below the editor's top edge when it shows, else below the bars.
        int top = Graph01 && Graph01->embedded() ? Graph01->top() + 30 : 120;
        top = std::clamp(top, 0, std::max(0, mainHeight - height() - margin));
        const int left = std::max(0, mainWidth - width() - margin);
        setLeft(mainLeft + left);
        setTop(mainTop + top);
    }
    Show();
}

void TDBTeile::show_sized()
{
    const int rows = DataModule1_ready() ? input::ohne().RecordCount() : 0;
    int n = rows;
    int h = 250;
    const int editor_height = Graph01 ? Graph01->clientHeight() : 600;
    n = std::min(n, (editor_height - 280) / 19 + 5);
    if (n > 6)
        h = 19 * n + 136;
    setHeight(std::max(h, 275));
    if (Graph01)
        setTop(Graph01->top() + 30);
    if (Screen)
        setLeft(Screen->workAreaWidth() - 626);
    Show();
}
