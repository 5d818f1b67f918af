/*
 * Runs a dialog that picks a special beam from a text list and asks for its length. Each
 * activation loads the list through the hidden Memo1 into StringGrid2, one beam per row, and
 * chosen_beam() turns the selected row back into a beam. Accepting needs both a chosen beam and a
 * length that take_length() approves; the result stays in the grid and in takenLength_. The flag
 * takenOver_ links the buttons to the close handler, which reports a cancel through the tag of
 * Kurzzeichen unless the flag was set before closing.
 */
#include "DatenSO.h"

#include "Buttons.h"
#include "Classes.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "InputCommon.h"
#include "Kurzzeichen.h"
#include "NumberField.h"
#include "RailsData.h"
#include "UserBeamList.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Folders.h"
#include "Werbungu.h"

#include <QDir>
#include <QFile>

FormRef<TDatenmodul_So> Datenmodul_So;

namespace {

// The grid shows the material (field 3) before the weight (field 2).
int grid_column(int field)
{
    // The swap is its own inverse, so the same call serves for filling the grid and for reading it
    // back: field 2 goes to column 3, field 3 to column 2, and field 5 stays in column 5.
    return field == 2 ? 3 : field == 3 ? 2 : field;
}

}  // namespace

TDatenmodul_So::TDatenmodul_So()
{
    setObjectName(QStringLiteral("Datenmodul_So"));
    setCaption(QStringLiteral("Auswahl Sonderträger"));
    setClientWidth(560);
    setClientHeight(360);

    StringGrid2 = new TStringGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setBounds(5, 5, 550, 230);
    StringGrid2->setColCount(10);
    StringGrid2->setRowCount(2);
    StringGrid2->setFixedCols(1);
    StringGrid2->setFixedRows(1);
    StringGrid2->setDefaultRowHeight(18);
    StringGrid2->setOptions(StringGrid2->options() | goRowSelect);

    Panel7 = new TPanel(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setCaption(QStringLiteral("Koordinaten"));
    Panel7->setBounds(5, 240, 160, 20);
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(5, 262, 125, 62);
    StringGrid1->setColCount(2);
    StringGrid1->setRowCount(3);
    StringGrid1->setFixedCols(0);
    // The x and y rows are fixed, so goEditing leaves them for display and the length row 2 takes
    // the input.
    StringGrid1->setFixedRows(2);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setColWidths(0, 40);
    StringGrid1->setColWidths(1, 80);
    StringGrid1->setOptions(StringGrid1->options() | goEditing);
    StringGrid1->setCells(0, 0, QStringLiteral("x = "));
    StringGrid1->setCells(0, 1, QStringLiteral("y = "));
    StringGrid1->setCells(0, 2, QStringLiteral("L = "));
    for (int r = 0; r < 3; ++r) {
        auto* mm = new TLabel(this);
        mm->setCaption(QStringLiteral("mm"));
        // The step of 19 is the row height of 18 plus one pixel of grid line, so the labels at
        // 264, 283 and 302 stay level with their rows.
        mm->setBounds(134, 264 + r * 19, 30, 16);
    }
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->Hide();
    Panel4 = new TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setCaption(QStringLiteral("Graph->Paint3"));
    Panel4->Hide();
    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setBounds(330, 320, 110, 28);
    BitBtn2 = new TBitBtn(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("Abbruch"));
    BitBtn2->setBounds(445, 320, 110, 28);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnShow = [this](TObject*) {
        // Reset on each showing, otherwise an earlier takeover would hide a later cancel. The
        // length text is saved as the value to return to when an entry is refused.
        takenOver_ = false;
        lengthBefore_ = StringGrid1->cells(1, 2);
    };
    // Closing without "Übernehmen" cancels the placement.
    OnClose = [this](TObject*, TCloseAction&) {
        // Every way of closing passes here, the window's own close button included, so the flag
        // must already be right when Close() is called.
        if (!takenOver_ && Kurzzeichen)
            Kurzzeichen->setTag(5);
    };
    StringGrid2->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid2DrawCell(s, c, r, rect, st); };
    StringGrid2->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { StringGrid2SelectCell(s, c, r, ok); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };
    StringGrid1->OnExit = [this](TObject* s) { StringGrid1Exit(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

QString TDatenmodul_So::list_path() const
{
    // The catalogue program keeps the user's list in the user's data folder;
    // a list shipped with the installation is read when the user has none.
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : QString();
    return user_file(program, QStringLiteral("Individuelle Daten/") + special_beam_file, UserFileAccess::Read);
}

void TDatenmodul_So::FormActivate(TObject*)
{
    // 120 dpi gives 120 / 96 = 1.25, which a double holds exactly, so the equality test is
    // reliable; that scale gets the smaller font.
    const int size = Screen->pixelsPerInch() / 96.0 == 1.25 ? 7 : 8;
    Font().setSize(size);
    StringGrid2->Font().setSize(size);
    setCaption(text_of(368) + " " + text_of(235));
    Panel7->setCaption(text_of(145));
    BitBtn1->setCaption(text_of(365));
    BitBtn2->setCaption(text_of(513));
    const QString path = list_path();
    if (QFile::exists(path)) {
        // The list is read as UTF-8, as the catalogue program writes it.
        Memo1->lines().LoadFromFile(path);
        const int n = Memo1->lines().Count();
        StringGrid2->setRowCount(n + 1);
        for (int line = 0; line < n; ++line) {
            const SpecialBeamFields f = split_special_beam_line(Memo1->lines()[line]);
            // This n counts fields and hides the line count outside. Field 0 is not shown, as
            // column 0 only carries the row marker.
            for (int n = 1; n < 10; ++n)
                StringGrid2->setCells(grid_column(n), line + 1, f[size_t(n)]);
        }
    }
    // The form's tag remembers that it was positioned once, so later activations leave it where
    // the user moved it.
    if (tag() == 0) {
        int placed = 0;
        input::place_beside_editor(this, placed);
        setTag(1);
    }
}

std::optional<SpecialBeam> TDatenmodul_So::chosen_beam() const
{
    const int r = StringGrid2->row();
    // The blank test also covers the initial two-row grid, whose row 1 stays empty when no list
    // file exists.
    if (StringGrid2->rowCount() < 2 || r < 1 || StringGrid2->cells(1, r).trimmed().isEmpty())
        return std::nullopt;
    SpecialBeamFields f;
    for (int n = 1; n < 10; ++n)
        f[size_t(n)] = StringGrid2->cells(grid_column(n), r);
    return special_beam_of(f);
}

void TDatenmodul_So::BitBtn1Click(TObject*)
{
    if (!chosen_beam()) {
        // An empty list gives nothing to place; the placement may still be cancelled.
        input::message(text_of(235) + " " + text_of(607), 360);
        return;
    }
    // On a refused length the dialog stays open with the old value restored, and nothing is marked
    // as changed.
    if (!take_length())
        return;
    // Must come before Close(), because the close handler treats an unset flag as a cancel.
    takenOver_ = true;
    setModalResult(mrOk);
    Close();
    input::mark_changed();
}

namespace {

// The beam spans between the walls: a length above 0 inside the drawing.
NumberLimits beam_length_limits()
{
    return {0, 100000, false, false, QStringLiteral("mm")};
}

}  // namespace

bool TDatenmodul_So::take_length()
{
    // What the user typed into the cell counts even while its editor is open.
    StringGrid1->setEditorMode(false);
    const QString typed = StringGrid1->cells(1, 2);
    // A good entry is stored in takenLength_, written back in its normal number form and becomes
    // the new fallback. If 2500 was accepted last and the next entry is refused, the cell shows
    // 2500 again.
    const NumberJudgement j = judge_number(typed, beam_length_limits());
    if (j.verdict == NumberVerdict::Good) {
        takenLength_ = j.value;
        StringGrid1->setCells(1, 2, FloatToStr(j.value));
        lengthBefore_ = StringGrid1->cells(1, 2);
        return true;
    }
    // The cell is restored before the message appears; the message still quotes the refused text,
    // which was copied into typed.
    StringGrid1->setCells(1, 2, lengthBefore_);
    Application->MessageBox(number_refusal(QStringLiteral("L"), typed, j, beam_length_limits()), lookup_text(284),
                            MB_OK | MB_ICONWARNING);
    return false;
}

void TDatenmodul_So::BitBtn2Click(TObject*)
{
    takenOver_ = false;
    setModalResult(mrCancel);
    Close();
}

void TDatenmodul_So::StringGrid2SelectCell(TObject*, int, int, bool&)
{
    // Highlight and marker depend on the current row, so the row being left needs repainting as
    // well as the one entered.
    StringGrid2->Invalidate();
}

void TDatenmodul_So::StringGrid2DrawCell(TObject*, int c, int r, TRect rect, int)
{
    TCanvas* cv = StringGrid2->Canvas();
    // Headings and widths are set at the first drawing of the header, when the canvas can measure
    // text. The tag is set first so that redraws caused by these changes do not start the set-up
    // again.
    if (r == 0 && StringGrid2->tag() == 0) {
        StringGrid2->setTag(1);
        StringGrid2->setColWidths(0, 10);
        const struct { int col; QString text; int limit; int width; } heads[] = {
            {1, text_of(43), 70, 75}, {2, text_of(370), 40, 45}, {3, QStringLiteral("G [kg/m]"), 50, 55},
            {4, QStringLiteral("Wy [cm^3]"), 50, 55}, {5, QStringLiteral("Wply [cm^3]"), 50, 55},
            {6, QStringLiteral("Iy [cm^4]"), 50, 55}};
        for (const auto& h : heads) {
            StringGrid2->setCells(h.col, 0, h.text);
            const int w = cv->TextWidth(h.text);
            // Short headings get a fixed width, long ones their own width plus 5. In column 2 a
            // heading 38 wide gives 45, one 52 wide gives 57.
            StringGrid2->setColWidths(h.col, w < h.limit ? h.width : w + 5);
        }
        // These columns are only hidden: chosen_beam() still reads their cells to build the beam.
        for (int hidden : {7, 8, 9})
            StringGrid2->setColWidths(hidden, -1);
    }
    const QString t = StringGrid2->cells(c, r);
    const bool current = r == StringGrid2->row() && r > 0;
    cv->Brush().setColor(r == 0 || c == 0 ? clBtnFace : (current && c >= 1 ? clYellow : clWindow));
    if (c > 0 && r > 0)
        cv->Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
    else
        cv->FillRect(rect);
    if (c == 0 && current) {
        cv->Brush().setColor(clBlack);
        // The triangle marks the current row; its points from 2 to 7 across fit the 10 pixel wide
        // column 0.
        cv->Polygon({{rect.Left + 2, rect.Top + 3}, {rect.Left + 7, rect.Top + 8}, {rect.Left + 2, rect.Top + 13}});
    }
    // With a clear brush the text leaves the yellow or white background visible; the solid style
    // is put back for the next cell.
    cv->Brush().setStyle(bsClear);
    // Columns up to 2, material included, are left-aligned; the figures after them end 4 pixels
    // before the right edge so that they line up.
    if (c <= 2)
        cv->TextOut(rect.Left + 2, rect.Top + 2, t);
    else
        cv->TextOut(rect.Right - 4 - cv->TextWidth(t), rect.Top + 2, t);
    cv->Brush().setStyle(bsSolid);
}

void TDatenmodul_So::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    // Only the length value gets the window colour, which shows where typing is possible.
    cv->Brush().setColor(r < 2 || c == 0 ? clBtnFace : clWindow);
    cv->Rectangle(rect);
    const QString t = StringGrid1->cells(c, r);
    cv->Brush().setStyle(bsClear);
    cv->TextOut(rect.Right - 2 - cv->TextWidth(t), rect.Top + 4, t);
    cv->Brush().setStyle(bsSolid);
}

void TDatenmodul_So::StringGrid1Exit(TObject*)
{
    // A selection outside the grid removes the highlight from the length cell once the focus has
    // left.
    StringGrid1->setSelection({-1, -1, -1, -1});
}
