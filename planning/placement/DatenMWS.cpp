/*
 * Places a mounting angle chosen from a two-entry catalogue file. Each activation reads the file,
 * fills the grid and restores the orientation; the grid handlers keep and paint the selection, and
 * BitBtn1Click turns the selected row, the typed x and the derived y into an element row. The grid
 * is also the data store: rows 2 and 3 hold the heads, rows 4 and 5 the angles, and hidden columns
 * carry values that are read back on placing. Without a loaded catalogue nothing can be placed.
 */
#include "DatenMWS.h"
#include "PlacementClose.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "Canvas.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PlacementCommon.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "speicher.h"

#include <cmath>
#include <QFileInfo>
#include <QFontMetrics>

#include <algorithm>

FormRef<TDatenmodul_MWS> Datenmodul_MWS;

namespace {

// Indexed by the orientation 0 to 3, the same number that is stored as "Richtung" and added to the
// cursor ID, so the order must not change.
const char* const mounting_glyphs[] = {"Image21", "Image22", "Image23", "Image24"};

QString catalogue_path()
{
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : QString();
    return program + QStringLiteral("/DBLumdo_3/_1020.qxrdb");
}

// Falls back to "0" so that the height calculation still receives a number when DBTeile does not
// exist.
QString rail_height_text()
{
    return DBTeile ? DBTeile->Panel2->caption() : QStringLiteral("0");
}

}  // namespace

TDatenmodul_MWS::TDatenmodul_MWS()
{
    setObjectName(QStringLiteral("Datenmodul_MWS"));
    setCaption(QStringLiteral("Auswahl Montagewinkel S"));
    setClientWidth(512);
    setClientHeight(202);
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 512, 32);
    Panel1->setBevelOuter(bvNone);
    SpeedButton1 = make_control<TSpeedButton>(Panel1, "SpeedButton1", 2, 2, 28, 28);
    placement::set_turn_glyph(SpeedButton1);
    Lage = make_control<TSpeedButton>(Panel1, "Lage", 32, 2, 75, 28);
    Lage->setCaption(QStringLiteral("&Lage"));
    Label18 = make_control<TLabel>(Panel1, "Label18", 112, 9, 70, 16);
    Label18->setCaption(QStringLiteral("Bezeichnung"));
    Edit3T = make_control<TEdit>(Panel1, "Edit3T", 184, 5, 90, 22);
    Edit3T->setMaxLength(10);
    TImage** images[] = {&Image2, &Image3, &Image4, &Image5};
    const char* names[] = {"Image2", "Image3", "Image4", "Image5"};
    for (int i = 0; i < 4; ++i) {
        *images[i] = make_control<TImage>(Panel1, names[i], 300 + i * 18, 8, 16, 16);
        (*images[i])->setVisible(false);
    }
    ansicht = make_control<TPanel>(Panel1, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 0, 32, 272, 148);
    StringGrid1->setFixedCols(2);
    StringGrid1->setFixedRows(2);
    StringGrid1->setDefaultRowHeight(18);
    Panel4 = make_control<TPanel>(this, "Panel4", 272, 32, 96, 148);
    Image1 = make_control<TImage>(Panel4, "Image1", 3, 4, 90, 90);
    BitBtn1 = make_control<TBitBtn>(Panel4, "BitBtn1", 3, 110, 90, 28);
    BitBtn1->setCaption(QStringLiteral("Ü&bernehmen"));
    Panel3 = make_control<TPanel>(this, "Panel3", 368, 32, 144, 148);
    Label1 = make_control<TLabel>(Panel3, "Label1", 8, 8, 80, 16);
    Label1->setCaption(QStringLiteral("Koordinate:"));
    make_control<TLabel>(Panel3, "Label2", 8, 34, 26, 16)->setCaption(QStringLiteral("x ="));
    Edit1 = make_control<TEdit>(Panel3, "Edit1", 34, 30, 70, 22);
    Edit1->setText(QStringLiteral("0"));
    // Bound to the shared check, which reads what was typed and names it
    // when it refuses it; a refused value gives the field its last one back.
    free_number_keys(Edit1);
    remember_on_entry(Edit1);
    make_control<TLabel>(Panel3, "Label3", 8, 62, 26, 16)->setCaption(QStringLiteral("y ="));
    Edit2 = make_control<TEdit>(Panel3, "Edit2", 34, 58, 70, 22);
    Edit2->setText(QStringLiteral("0"));
    // y is not typed: mounting_angle_height derives it from orientation, lage0 and rail height, so
    // the field is for display only.
    Edit2->setEnabled(false);
    Edit2->setColor(clSilver);
    make_control<TLabel>(Panel3, "Label4", 108, 34, 30, 16)->setCaption(QStringLiteral("mm"));
    make_control<TLabel>(Panel3, "Label5", 108, 62, 30, 16)->setCaption(QStringLiteral("mm"));
    Panel6 = make_control<TPanel>(Panel3, "Panel6", 8, 90, 120, 20);
    Panel6->setCaption(QStringLiteral("MWS"));
    StatusBar1 = make_control<TStatusBar>(this, "StatusBar1", 0, 182, 512, 20);
    StatusBar1->AddPanel(200)->setText(QStringLiteral("Mit Klick in Tabelle auswählen"));

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    StringGrid1->OnClick = [this](TObject* s) { StringGrid1Click(s); };
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        StringGrid1DrawCell(s, c, r, rect, st);
    };
    // Both pictures start with orientation 0. LageClick later changes only the one on the button;
    // Image1 keeps this picture.
    placement::set_glyph(Lage, mounting_glyphs[0]);
    placement::set_picture(Image1, mounting_glyphs[0]);
    setTag(-1);
    // Sets the window far down at first; FormActivate positions it through place_beside_editor.
    setTop(5000);
    close_on_escape(this);
}

void TDatenmodul_MWS::FormActivate(TObject*)
{
    QFont f = font();
    f.setPointSize(placement::form_font_size());
    setFont(f);
    // A pending change keeps the caption that says so.
    if (tag() > 0)
        setCaption(placement::text(698) + QLatin1Char(' ') + placement::text(63));
    else
        setCaption(placement::text(368) + QLatin1Char(' ') + placement::text(63) + QStringLiteral(" S"));
    const QString lage0 = datenformular ? datenformular->lage0->text() : QStringLiteral("0");
    Edit2->setText(mounting_angle_height(Lage->tag(), lage0, rail_height_text()));

    // The catalogue file of the installation; without its four lines the
    // form has nothing to offer.
    TStringList lines;
    const QString path = catalogue_path();
    // Stays empty both when the file is missing and when the parser rejects its content; the two
    // cases are handled alike below.
    std::optional<AngleCatalogue> catalogue;
    if (QFileInfo::exists(path)) {
        lines.LoadFromFile(path);
        catalogue = parse_angle_catalogue(lines.list(), FormatSettings().DecimalSeparator);
    }
    // The copy is made in either case, so a missing file leaves the memo empty instead of holding
    // the lines of an earlier activation.
    if (speicher)
        speicher->Memodbib->lines().Assign(lines);
    // Kept as a member because BitBtn1Click tests it again before it reads any cell.
    loaded_ = catalogue.has_value();
    BitBtn1->setEnabled(loaded_);
    StringGrid1->setColCount(12);
    StringGrid1->setRowCount(6);
    // A width of -1 hides a column. Only 0, 1, 3, 5 and 7 are shown; 4 and 6 still hold catalogue
    // values, and the load is later read from hidden column 6.
    const int widths[] = {10, 60, -1, 85, -1, 70, -1, 50, -1, -1, -1, -1};
    for (int c = 0; c < 12; ++c)
        StringGrid1->setColWidths(c, widths[c]);
    // The head rows are hidden where they are stored; StringGrid1DrawCell paints their text into
    // the fixed rows 0 and 1.
    StringGrid1->setRowHeights(2, -1);
    StringGrid1->setRowHeights(3, -1);
    // Activation can happen many times, so the list and all cells are emptied first; otherwise
    // designations would pile up and old texts would survive a failed load.
    designations_.clear();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 12; ++c)
            StringGrid1->setCells(c, r, QString());
    if (!loaded_) {
        placement::refuse(QStringLiteral("%1:\n%2").arg(placement::text(63), path));
    } else {
        for (int i = 0; i < 2; ++i) {
            // QStringList::value gives an empty string for an index past the end, so a short head
            // line leaves blank cells and does not fail.
            const QStringList& h = catalogue->headers[size_t(i)];
            const int r = i + 2;
            StringGrid1->setCells(1, r, h.value(1));
            StringGrid1->setCells(3, r, h.value(9));
            StringGrid1->setCells(4, r, h.value(2));
            StringGrid1->setCells(5, r, h.value(3));
            StringGrid1->setCells(6, r, h.value(10));
            StringGrid1->setCells(7, r, h.value(8));
        }
        // The catalogue file writes its first head in German; the
        // program's own word stands there in every language.
        StringGrid1->setCells(1, 2, placement::text(43));
        // Like the head before it, this has to come after the loop, which would otherwise put the
        // file's text back. Row 3 keeps what the file says.
        StringGrid1->setCells(3, 2, placement::text(369));
        StringGrid1->setCells(7, 2, placement::text(443));
        StringGrid1->setCells(5, 2, placement::text(1087));
        // The heads are painted into the two fixed rows (from rows 2 and 3):
        // each column takes its longest head whole; the grid scrolls.
        for (int c : {1, 3, 5, 7})
            for (int r : {2, 3})
                StringGrid1->setColWidths(
                    c, std::max(StringGrid1->colWidths(c), QFontMetrics(StringGrid1->font()).horizontalAdvance(StringGrid1->cells(c, r)) + 8));
        // Angle i goes to row i + 4 and to position i of designations_; the preselection below and
        // the row limits in BitBtn1Click rest on this offset.
        for (int i = 0; i < 2; ++i) {
            const MountingAngle& a = catalogue->angles[size_t(i)];
            const int r = i + 4;
            StringGrid1->setCells(1, r, a.designation);
            StringGrid1->setCells(3, r, a.article);
            StringGrid1->setCells(4, r, a.hidden);
            StringGrid1->setCells(5, r, a.profile);
            StringGrid1->setCells(6, r, a.loadText);
            StringGrid1->setCells(7, r, a.weightText);
            designations_ << a.designation;
        }
    }
    // Columns 0 and 1 are fixed, so 2 is the first column that can be current.
    StringGrid1->setCol(2);
    // Panel6 carries a designation to preselect: the second angle has index 1 and selects row 5.
    // With no match the row stays, unless it lies among the heads.
    const int pre = designations_.indexOf(Panel6->caption());
    if (pre >= 0)
        StringGrid1->setRow(4 + pre);
    else if (StringGrid1->row() < 4)
        StringGrid1->setRow(4);
    // Used once and emptied, so a later activation keeps the row the user has chosen.
    Panel6->setCaption(QString());
    // LageClick adds one, so 2 goes to 1 and back to 2, and 0 goes to -1 and back to 0. This
    // refreshes glyph, cursor and y without turning the angle.
    Lage->setTag(Lage->tag() - 1);
    LageClick(this);
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(placement::text(503));
    // The label has the room up to the field beside it.
    show_caption_in_width(Label18, placement::text(43), Edit3T->left() - Label18->left() - 2);
    BitBtn1->setCaption(placement::text(365));
    Label1->setCaption(placement::text(362));
    StatusBar1->Panels(0)->setText(placement::text(534));
    int placed = ansicht->tag();
    placement::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TDatenmodul_MWS::StringGrid1DrawCell(TObject*, int col, int row, TRect rect, TGridDrawState)
{
    TCanvas* c = StringGrid1->Canvas();
    if (!c)
        return;
    const int R = StringGrid1->row();
    // Each cell starts from the window colour; the selected row turns yellow from column 2 on, and
    // column 0 gets a small black arrow instead.
    c->Brush().setColor(clWindow);
    if (row == R && col > 1)
        c->Brush().setColor(clYellow);
    if (row == R && col == 0) {
        c->Brush().setColor(clBlack);
        c->Pen().setColor(clBlack);
        c->Polygon({TPoint(rect.Left + 2, rect.Top + 3), TPoint(rect.Left + 7, rect.Top + 8),
                    TPoint(rect.Left + 2, rect.Top + 13)});
    }
    // The box is drawn before the text, since its fill would cover anything written earlier. It
    // reaches one pixel past the cell on each side.
    if (col > 1 && row > 0)
        c->Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
    auto right_aligned = [&](const QString& t) {
        c->TextOut(rect.Right - c->TextWidth(t) - 4, rect.Top + 2, t);
    };
    if (col == 3 && row > 3)
        c->TextOut(rect.Left + 2, rect.Top + 2, StringGrid1->cells(col, row));
    // Fixed rows 0 and 1 show the heads stored two rows further down: cell (3, 0) shows the text
    // of (3, 2).
    if ((col == 1 || col == 3) && row <= 1)
        c->TextOut(rect.Left + 2, rect.Top + 2, StringGrid1->cells(col, row + 2));
    if (col >= 5 && row <= 1)
        right_aligned(StringGrid1->cells(col, row + 2));
    if (col >= 5 && row >= 4)
        right_aligned(StringGrid1->cells(col, row));
}

void TDatenmodul_MWS::StringGrid1Click(TObject*)
{
    // The header rows can never be the selection.
    if (StringGrid1->row() < 4 && StringGrid1->rowCount() > 4)
        StringGrid1->setRow(4);
    // The yellow bar and the arrow span a whole row, so the old and the new row both need
    // repainting, not just the clicked cell.
    StringGrid1->Invalidate();
}

void TDatenmodul_MWS::LageClick(TObject*)
{
    // Cycles through 0 to 3: 3 becomes -1 and then 0. The result indexes mounting_glyphs, so the
    // tag must not be below -1.
    int t = Lage->tag() >= 3 ? -1 : Lage->tag();
    ++t;
    Lage->setTag(t);
    placement::set_glyph(Lage, mounting_glyphs[t]);
    // The canvas cursor shows the orientation to be placed, with IDs 84 to 87; placing or closing
    // the form puts the cross back.
    if (Graph01)
        Graph01->PaintBox1->setCursorId(84 + t);
    const QString lage0 = datenformular ? datenformular->lage0->text() : QStringLiteral("0");
    Edit2->setText(mounting_angle_height(t, lage0, rail_height_text()));
}

void TDatenmodul_MWS::BitBtn1Click(TObject*)
{
    if (!loaded_ || designations_.size() < 2)
        return;
    const int t = Lage->tag();
    int R = StringGrid1->row();
    // Only rows 4 and 5 hold angles; any other selection falls back to the first one.
    if (R < 4 || R > 5)
        R = 4;
    const QString designation = StringGrid1->cells(1, R);
    // Column 6 is hidden, but it is where the load text was put on activation.
    const double load = parse_number(StringGrid1->cells(6, R));
    const double weight = parse_number(StringGrid1->cells(7, R));
    // An empty x would be 0, one beyond the drawing overflows the whole
    // millimetres: the shared check refuses both before anything is placed.
    if (!accept_numbers(position_numbers(Edit1, nullptr)))
        return;
    // The x the check accepted, read as it read it; y is the program's own.
    const int x = int(std::round(typed_number(Edit1)));
    const int y = mounting_angle_mm(Edit2->text());
    const qint64 changing = element_change::changing_id(this, tag() > 0 ? tag() : 0);
    // The row's own ID goes along with the position, so that a change can be told from a second
    // angle at the same place.
    const bool conflict = mounting_angle_conflict(placement::element_rows(), x, y, changing);
    bool written = false;
    if (!conflict) {
        // Y and Y1 differ here: Y takes lage0, while Y1 takes the height derived for this
        // orientation. X and X1 are the same.
        const ElementRow row = {
            {QStringLiteral("LK"), QStringLiteral("MWS")},
            {QStringLiteral("Kurzzeichen"), placement::text(63)},
            {QStringLiteral("Text01"), Edit3T->text()},
            {QStringLiteral("Bauteil"), designation},
            {QStringLiteral("X"), x},
            {QStringLiteral("X1"), x},
            {QStringLiteral("Y"), placement::env("lage0")},
            {QStringLiteral("Y1"), y},
            {QStringLiteral("Richtung"), t},
            {QStringLiteral("Kraft1"), load},
            {QStringLiteral("W01"), weight},
        };
        written = placement::write_row(row, changing);
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(nullptr);
    } else {
        placement::refuse(placement::text(927));
    }
    placement::cross_cursor();
    // The ID alone decides, so a refused change also closes both forms and ends here.
    if (changing) {
        Close();
        DBTeile->Close();
        if (ZelPlan)
            ZelPlan->SpeedButton23Click(nullptr);
        placement::recalculate_if_auto();
    }
    placement::clear_marks();
    // Cleared only now, after the ID was used; the next "Übernehmen" then adds a new angle.
    setTag(-1);
    if (written)
        input::mark_changed();
    input::sort_ohne();
}

void TDatenmodul_MWS::FormClose(TObject*, TCloseAction&)
{
    // Placement stays armed: the next canvas click places another angle.
    placement::cross_cursor();
}
