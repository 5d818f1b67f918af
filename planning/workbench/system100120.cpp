/*
 * Lets the user pick a beam bracket from the catalogue and writes it to the element table, as a
 * new row or over an existing one. The caller sets the size in Panel5 and the mode in Panel1 and
 * Panel4 before showing the form; FormActivate then fills the grid for that size. The grid is also
 * the data store: columns without a visible width hold section values that LageClick shows and
 * BitBtn1Click hands to beam_bracket_row. Lage's Tag carries the orientation between the two.
 */
#include "system100120.h"

#include "StorePictures.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "BeamBracket.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "Grids.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QFontMetrics>

#include <algorithm>

FormRef<Tsystem100120> system100120;

namespace {
// Catalogue columns of the grid after the designation, with their patterns;
// an empty pattern copies the text, a null field the constant fy.
struct BracketColumn {
    const char* field;
    const char* pattern;
};
// The order fixes the grid columns, since fill_grid writes the first entry to column 1: Iy lands
// in 6, Ix in 7, the entry without a field in 10 and Artikelnr in 15. The 23 entries fill columns
// 1 to 23 of 24, and code that reads cells by number depends on these places.
const BracketColumn bracket_columns[] = {
    {"Akonsole", ""}, {"Lang", "0"},    {"Hoch", "0"},   {"Wy", "0.00"},  {"Wx", "0.00"}, {"Iy", "0.00"},
    {"Ix", "0.00"},   {"G", "0.00"},    {"Material", ""}, {nullptr, ""},   {"A", "0"},     {"B", "0"},
    {"C", "0"},       {"S", "0"},       {"Artikelnr", ""}, {"Fn", "0.0"},  {"Cn", "0.0"},  {"Mn", "0.00"},
    {"Cx", "0.0"},    {"Cq", "0.0"},    {"Cwn", "0.0"},  {"Fq", "0.0"},   {"Fx", "0.0"},
};
}  // namespace

Tsystem100120::Tsystem100120()
{
    setObjectName(QStringLiteral("system100120"));
    setCaption(QStringLiteral("Auswahl Trägerkonsole"));
    setClientWidth(520);
    setClientHeight(330);
    Font().setName(QStringLiteral("Arial"));

    Panel5 = make_control<TPanel>(this, "Panel5", 0, 0, 40, 20);
    Panel5->setTag(100);
    Panel5->setVisible(false);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 40, 20);
    Panel1->setTag(-1);
    Panel1->setVisible(false);
    Panel4 = make_control<TPanel>(this, "Panel4", 0, 0, 160, 20);
    Panel4->setVisible(false);
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 40, 20);
    ansicht->setVisible(false);

    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 8, 8, 300, 250);
    StringGrid1->setColCount(24);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedRows(1);
    StringGrid1->setFixedCols(0);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setOptions(StringGrid1->options() & ~goRangeSelect);

    Image1 = make_control<TImage>(this, "Image1", 316, 8, 196, 120);
    Label1 = make_control<TLabel>(this, "Label1", 316, 136, 90, 16, QStringLiteral("Koordinate"));
    make_control<TLabel>(this, "LabelX", 316, 158, 24, 16, QStringLiteral("x ="));
    Edit1 = make_control<TEdit>(this, "Edit1", 344, 156, 70, 21);
    // Bound to the shared check, which reads what was typed and names it
    // when it refuses it; a refused value gives the field its last one back.
    free_number_keys(Edit1);
    remember_on_entry(Edit1);
    Edit1->setText(QStringLiteral("0"));
    make_control<TLabel>(this, "LabelY", 418, 158, 24, 16, QStringLiteral("y ="));
    Edit2 = make_control<TEdit>(this, "Edit2", 442, 156, 70, 21);
    Edit2->setReadOnly(true);
    Label16 = make_control<TLabel>(this, "Label16", 316, 186, 90, 16, QStringLiteral("Bezeichnung"));
    Edit7 = make_control<TEdit>(this, "Edit7", 410, 184, 102, 21);
    Edit7->setMaxLength(10);
    Lage = make_control<TSpeedButton>(this, "Lage", 316, 214, 60, 40);
    Lage->setHint(QStringLiteral("Lage"));
    Lage->setShowHint(true);
    // The orientation button's two glyphs: the beam turned and upright.
    Image5 = make_control<TImage>(this, "Image5", 0, 0, 32, 32);
    Image5->setVisible(false);
    put_store_picture(Image5, QStringLiteral("IM_Zelmorv"));
    Image6 = make_control<TImage>(this, "Image6", 0, 0, 32, 32);
    Image6->setVisible(false);
    put_store_picture(Image6, QStringLiteral("IM_Zelmorh"));
    Label17 = make_control<TLabel>(this, "Label17", 384, 212, 128, 16);
    Label15 = make_control<TLabel>(this, "Label15", 384, 228, 128, 16);
    Label5 = make_control<TLabel>(this, "Label5", 384, 244, 128, 16);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 402, 270, 110, 28, QStringLiteral("Übernehmen"));
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 310, 520, 20);
    StatusBar1->setAlign(alBottom);
    StatusBar1->AddPanel(300);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    StringGrid1->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { StringGrid1SelectCell(s, c, r, can); };
}

// Either mark is enough: the form's own Tag 12 or Panel5's Tag 13. The answer decides column
// widths, the unit of G, the picture and bracket_kind.
bool Tsystem100120::wide() const
{
    return tag() == 12 || Panel5->tag() == 13;
}

void Tsystem100120::fill_grid()
{
    TStringGrid* g = StringGrid1;
    const bool w = wide();
    for (int c = 0; c < 24; ++c) {
        // Columns 0 and 1, and 8 and 15 in the wide case, get a real width further down. The
        // others keep -1, yet their cells are filled and read by number.
        g->setColWidths(c, -1);
        g->setCells(c, 0, QString());
    }
    g->setColWidths(0, 10);
    // The designation's column holds its head whole ("Профиль").
    g->setColWidths(1, std::max(w ? 80 : 50, QFontMetrics(g->font()).horizontalAdvance(lookup_text(199)) + 6));
    if (w) {
        g->setColWidths(8, 60);
        g->setColWidths(15, 140);
    }
    g->setCells(1, 0, lookup_text(199));
    g->setCells(2, 0, QStringLiteral("L [mm]"));
    g->setCells(3, 0, QStringLiteral("H [mm]"));
    g->setCells(4, 0, QStringLiteral("W [cm^3]"));
    g->setCells(5, 0, QStringLiteral("W [cm^3]"));
    g->setCells(6, 0, QStringLiteral("I [cm^4]"));
    g->setCells(8, 0, w ? QStringLiteral("G [kg]") : QStringLiteral("G [kg/m]"));
    g->setCells(9, 0, lookup_text(370));
    g->setCells(15, 0, lookup_text(523));

    const QString sql = beam_bracket_query(Panel5->tag());
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_TS : nullptr;
    // One fixed row and one blank row are set up first, so an empty query text or an absent data
    // module leaves an empty list, not old rows.
    g->setRowCount(2);
    for (int c = 0; c < 24; ++c)
        g->setCells(c, 1, QString());
    if (sql.isEmpty() || !q)
        return;
    q->Close();
    q->setSQL(sql);
    q->Open();
    q->setSort(QStringLiteral("Auswahl"));
    // Five records need six rows with the heading; with none, the minimum of 2 keeps the blank row
    // below the fixed one.
    g->setRowCount(std::max(2, q->RecordCount() + 1));
    int r = 1;
    for (q->First(); !q->Eof(); q->Next(), ++r) {
        int c = 1;
        for (const BracketColumn& col : bracket_columns) {
            QString text;
            if (!col.field)
                text = QStringLiteral("235");
            else if (!*col.pattern)
                text = q->FieldByName(QLatin1String(col.field)).AsString();
            else
                text = FormatFloat(QLatin1String(col.pattern), q->FieldByName(QLatin1String(col.field)).AsFloat());
            g->setCells(c++, r, text);
        }
    }
    q->Close();
}

void Tsystem100120::FormActivate(TObject*)
{
    // Whole-number form of a 125 % scaling test: 120 pixels per inch gives 12000 on both sides and
    // takes size 7.
    const int size = Screen->pixelsPerInch() * 100 == 125 * 96 ? 7 : 8;
    Font().setSize(size);
    fill_grid();
    if (datenformular)
        Edit2->setText(datenformular->lage0->text());
    if (wide())
        put_store_picture(Image1, QStringLiteral("TKO_1X"));
    // LageClick flips the Tag, so setting 1 here makes the call end at 0, upright, with the glyph
    // and captions set.
    Lage->setTag(1);
    LageClick(this);
    StringGrid1->setCol(11);
    StringGrid1->setLeftCol(0);
    // An empty caption asks for no preselection. Otherwise the first row with that designation
    // becomes current; without a match the row stays as it was.
    if (!Panel4->caption().isEmpty())
        for (int r = 1; r < StringGrid1->rowCount(); ++r)
            if (StringGrid1->cells(1, r) == Panel4->caption()) {
                StringGrid1->setRow(r);
                break;
            }
    if (Panel4->tag() == 1 && DBTeile)
        DBTeile->Close();
    Label1->setCaption(lookup_text(362));
    Label16->setCaption(lookup_text(43));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(lookup_text(503));
    if (Panel4->tag() != 1)
        BitBtn1->setCaption(lookup_text(365));
    if (TStatusPanel* p = StatusBar1->Panels(0))
        p->setText(lookup_text(534));
    // Done once, at the first activation with a Graph01, so a window the user moved stays put
    // later. With Graph01 at 0 and 1200 wide, a dialog 530 wide goes to 1200 - 530 - 25 = 645.
    if (ansicht->tag() == 0 && Graph01) {
        setTop(125);
        setLeft(Graph01->left() + Graph01->width() - width() - 25);
        ansicht->setTag(1);
    }
}

void Tsystem100120::LageClick(TObject*)
{
    const int r = StringGrid1->row();
    // Holds the state being switched to, not the present one: Tag 1, turned, makes this true and
    // the Tag becomes 0.
    const bool upright = Lage->tag() != 0;
    Lage->setTag(upright ? 0 : 1);
    TImage* glyph = upright ? Image6 : Image5;
    if (glyph->Picture() && !glyph->Picture()->empty())
        Lage->setGlyph(drawable_image(glyph->Picture()->Graphic()));
    // Upright reads Iy and Wy from columns 6 and 4, turned reads Ix and Wx from columns 7 and 5.
    Label17->setCaption(QStringLiteral("I   = ") + StringGrid1->cells(upright ? 6 : 7, r) + QStringLiteral(" cm^4"));
    Label15->setCaption(QStringLiteral("W = ") + StringGrid1->cells(upright ? 4 : 5, r) + QStringLiteral(" cm^3"));
    Label5->setCaption(QStringLiteral("fy = ") + StringGrid1->cells(10, r) + QStringLiteral(" N/mm^2"));
}

void Tsystem100120::BitBtn1Click(TObject* Sender)
{
    // An empty x would put the bracket on the left wall, a huge one far
    // outside the drawing: the shared check refuses both, nothing is placed.
    if (!accept_numbers(position_numbers(Edit1, nullptr)))
        return;
    BeamBracketPlacement p;
    const int r = StringGrid1->row();
    // Column 0 is copied too, so that an index into p.cells equals the grid column number.
    for (int c = 0; c < StringGrid1->colCount(); ++c)
        p.cells << StringGrid1->cells(c, r);
    p.turned = Lage->tag() == 1;
    p.bracket_kind = wide();
    p.construction = Statik1 ? StrToInt(Statik1->konstruk->caption()) : 0;
    p.x = Edit1->text();
    p.y = Edit2->text();
    p.level = datenformular ? datenformular->lage0->text() : p.y;
    p.label = Edit7->text();
    p.status = StatusBar1->simpleText();
    p.short_name = lookup_text(702);
    const RowFields row = beam_bracket_row(p);

    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Active())
        ohne->Open();
    const double x = parse_number(p.x), y = parse_number(p.y);
    bool occupied = false;
    // A position counts as taken only by a row with LK "AK" and exactly equal X1 and Y1; a bracket
    // at 1000 does not block one at 1001.
    for (ohne->First(); !ohne->Eof() && !occupied; ohne->Next())
        occupied = ohne->FieldByName(QStringLiteral("LK")).AsString() == QLatin1String("AK")
            && ohne->FieldByName(QStringLiteral("X1")).AsFloat() == x
            && ohne->FieldByName(QStringLiteral("Y1")).AsFloat() == y;
    // Kept in a local because Panel1's Tag is reset before the last use below.
    const bool change = Panel1->tag() > 0 || element_change::bound(this);
    const int record = change ? element_change::seek(this, Panel1->tag()) : 0;
    // A change needs a record that is still found and ignores occupied, as the row's own old
    // position would count as taken. A new bracket needs a free position. Otherwise a message
    // appears and nothing is written, but the dialog still closes.
    if ((change && record > 0) || (!change && !occupied)) {
        if (change) {
            ohne->setRecNo(record);
            ohne->Edit();
        } else {
            ohne->Append();
        }
        for (const auto& [name, value] : row) {
            TField& f = ohne->FieldByName(name);
            if (value.typeId() == QMetaType::QString)
                f.setAsString(value.toString());
            else
                f.setAsFloat(value.toDouble());
        }
        ohne->Post();
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(Sender);
    } else {
        Application->MessageBox(lookup_text(927), lookup_text(360), MB_OK);
    }
    // Back to placing: a record number left here would make the next use change that row again.
    Panel1->setTag(-1);
    if (Graph01) {
        Graph01->PaintBox1->setCursorId(crCross);
        if (TStatusPanel* panel = Graph01->StatusBar1->Panels(0))
            panel->setText(lookup_text(347));
    }
    Close();
    if (change && ZelPlan) {
        if (DBTeile)
            DBTeile->Close();
        ZelPlan->SpeedButton23Click(Sender);
        if (ZelPlan->Panel31->caption() == QLatin1String("Auto")) {
            ZelPlan->SpeedButton28->setDown(true);
            ZelPlan->SpeedButton28Click(Sender);
        }
    }
    // Called, not clicked: a failure here (a full disk) ends the command
    // with its one message instead of a box of its own before it goes on.
    if (DBTeile)
        DBTeile->clear_marks_and_paint(false);
    ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

// Runs through OnClose and clears the preselection, the change mode and the button caption, so a
// caller must set them again before each opening that needs them.
void Tsystem100120::FormClose(TObject*)
{
    setCaption(lookup_text(368) + QLatin1Char(' ') + lookup_text(702));
    Panel4->setCaption(QString());
    BitBtn1->setCaption(lookup_text(365));
    Panel4->setTag(0);
}

void Tsystem100120::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TCanvas* c = StringGrid1->Canvas();
    if (!c)
        return;
    c->Pen().setColor(clBlack);
    const bool current = ARow == StringGrid1->row() && ARow > 0;
    c->Brush().setColor(ARow == 0 || ACol == 0 ? clBtnFace : current ? clYellow : clWindow);
    if (ARow > 0 && ACol >= 1)
        c->Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
    else
        c->FillRect(Rect);
    // The marker of the current row is a triangle pointing right. A cell at left 0, top 18 gets
    // the corners (2,21), (7,26) and (2,31), which fit the width 10 and height 18 set for the
    // grid.
    if (current && ACol == 0) {
        c->Brush().setColor(clBlack);
        c->Polygon({Point(Rect.Left + 2, Rect.Top + 3), Point(Rect.Left + 7, Rect.Top + 8),
                    Point(Rect.Left + 2, Rect.Top + 13)});
        return;
    }
    const QString t = StringGrid1->cells(ACol, ARow);
    if (ACol == 1 || ACol == 9 || ACol == 15)
        c->TextOut(Rect.Left + 2, Rect.Top + 2, t);
    else if (ACol == 2 || ACol == 3 || ACol == 8)
        c->TextOut(Rect.Right - c->TextWidth(t) - 4, Rect.Top + 2, t);
}

// The yellow mark covers the entire row, so the whole grid is repainted, which clears it from the
// row left behind as well. CanSelect stays as passed in, so no selection is refused here.
void Tsystem100120::StringGrid1SelectCell(TObject*, int, int, bool&)
{
    StringGrid1->Invalidate();
}
