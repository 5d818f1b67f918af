// The frame-system page: its six text catalogues, the basic and extra
// tables, the beam-bracket system from the catalogue database, the grid's
// painting and the pictures of the current part.
#include "HMkatalog.h"

#include "ADODB.h"
#include "Buttons.h"
#include "CataloguePictures.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DataModule1.h"
#include "ExtCtrls.h"
#include "FrameTables.h"
#include "Grids.h"
#include "Katalogtexte.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "speicherkat.h"

#include <QDir>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The panel number must be 1 to 6, because it indexes the array directly and is not checked.
TSpeedButton* frame_button(THMkatalog* m, int panel)
{
    TSpeedButton* buttons[] = {m->SpeedButton26, m->SpeedButton27, m->SpeedButton30,
                               m->SpeedButton31, m->SpeedButton32, m->SpeedButton33};
    return buttons[panel - 1];
}

// The base folder is kept as the caption of Panel1 on speicherkat. The text catalogues and the
// picture files are both looked up below it.
QString catalogue_folder()
{
    return QDir(speicherkat->Panel1->caption()).filePath(QStringLiteral("DBLumdo_3"));
}

// One column with its width in the basic and in the extra view, where -1 hides it. A title in
// braces is a catalogue text number, and an empty field name leaves the cells blank.
struct BracketColumn {
    const char* title;
    int basicWidth;
    int extraWidth;
    const char* field;
};
// Columns 1 to 23 of the beam-bracket table; column 1 takes text 27.
const BracketColumn bracket_columns[] = {
    {"", 100, 100, "Akonsole"},          {"{523}", 80, -1, "Artikelnr"},    {"L [mm]", 50, -1, "Lang"},
    {"H [mm]", 50, -1, "Hoch"},          {"A [mm]", 50, -1, "A"},           {"B [mm]", 50, -1, "B"},
    {"C [mm]", 50, -1, "C"},             {"S [mm]", -1, -1, "S"},           {"D1 [mm]", 50, -1, "D1"},
    {"D2 [mm]", 50, -1, "D2"},           {"", -1, -1, ""},                  {"G [Kg]", -1, 50, "G"},
    {"Wy [cm^3]", -1, -1, "Wy"},         {"Wx [cm^3]", -1, -1, "Wx"},       {"Iy [cm^4]", -1, -1, "Iy"},
    {"Ix [cm^4]", -1, -1, "Ix"},         {"Fn [kN]", -1, 60, "Fn"},         {"Fx [kN]", -1, 60, "Fx"},
    {"Fq [kN]", -1, 60, "Fq"},           {"Cn [kN/mm]", -1, 65, "Cn"},      {"Cx [kN/mm]", -1, 65, "Cx"},
    {"Cq [kN/mm]", -1, 65, "Cq"},        {"Cwn [kNm]", -1, 65, "Cwn"},
};

// A shown column at least as wide as its title in the language in use.
void fit_titles(TStringGrid* grid)
{
    // Titles are measured in the grid's own font with 8 pixels to spare: a title 70 pixels wide
    // turns a column of 60 into 78. Hidden columns have no positive width and stay hidden.
    const QFontMetrics metrics(grid->font());
    for (int c = 1; c < grid->colCount(); ++c)
        if (grid->colWidths(c) > 0)
            grid->setColWidths(c, std::max(grid->colWidths(c), metrics.horizontalAdvance(grid->cells(c, 0)) + 8));
}

}  // namespace

// Returns the panel number less one, so that the result can be cast to FrameKind, or -1 if none of
// the six is open. The lowest open panel wins, which is why the handlers close the others first.
int THMkatalog::frame_kind_expanded() const
{
    for (int p = 1; p <= 6; ++p)
        if (!CategoryPanel(p)->collapsed())
            return p - 1;
    return -1;
}

// Everything in both groups is closed first, the wanted panel too, so a panel that was already
// open is expanded afresh.
void THMkatalog::FrameButtonClick(int panel)
{
    for (TCategoryPanelGroup* g : {CategoryPanelGroup1, CategoryPanelGroup2})
        for (int i = 0; i < g->PanelCount(); ++i)
            g->Panels(i)->setCollapsed(true);
    CategoryPanel(panel)->Expand();
}

void THMkatalog::FramePanelExpand(int panel)
{
    frame_button(this, panel)->setDown(true);
    PageControl1->setActivePageIndex(1);
    TStrings& store = speicherkat->Memodbib->lines();
    // The store must hold the new file before SpeedButton29Click runs, because the table is built
    // from these lines.
    store.Clear();
    const QString path = QDir(catalogue_folder()).filePath(frame_catalogue_file(FrameKind(panel - 1)));
    store.LoadFromFile(path);
    // The others must close before the table is built. If panel 2 were still open when panel 4
    // expands, frame_kind_expanded would return 1 instead of 3.
    for (int p = 1; p <= 6; ++p)
        if (p != panel)
            CategoryPanel(p)->setCollapsed(true);
    // With panel 11 still open, SpeedButton29Click would go on to its second part and put the
    // bracket table over this one.
    CategoryPanel(11)->setCollapsed(true);
    SpeedButton29Click(this);
    // The table shows the lines the file holds; a count that says otherwise
    // marks a damaged catalogue, which the user is told of once.
    const FrameLineCounts counts = frame_line_counts(store.list());
    if (counts.disagree())
        Application->MessageBox(lookup_catalogue_text(1404, language_flag())
                                    .arg(QDir::toNativeSeparators(path))
                                    .arg(counts.announced)
                                    .arg(counts.present),
                                caption(), MB_OK | MB_ICONWARNING);
}

// Rebuilds the grid for whatever panel is open: a frame table from Memodbib in the first part, the
// bracket table of panel 11 in the second. SpeedButton28 selects the view of the first and
// SpeedButton29 that of the second.
void THMkatalog::SpeedButton29Click(TObject*)
{
    StringGrid1->setColCount(4);
    StringGrid1->setRowCount(3);
    const int kind = frame_kind_expanded();
    if (kind >= 0) {
        const int flag = language_flag();
        FrameTable t;
        // A number that cannot be converted is reported again with the path of its catalogue, so
        // the user learns which file is concerned. The grid has only been cut down to four columns
        // and three rows by then.
        try {
            t = frame_table(FrameKind(kind), SpeedButton28->down(), speicherkat->Memodbib->lines().list(),
                            [flag](int n) { return lookup_catalogue_text(n, flag); });
        } catch (const EConvertError& e) {
            const QString path = QDir(catalogue_folder()).filePath(frame_catalogue_file(FrameKind(kind)));
            throw EConvertError(lookup_catalogue_text(1405, flag).arg(QDir::toNativeSeparators(path), e.message()));
        }
        // The default width is set before the single widths, since in the VCL it applies to all
        // columns and would undo them.
        StringGrid1->setDefaultColWidth(64);
        StringGrid1->setColCount(t.colCount);
        StringGrid1->setRowCount(t.rowCount);
        for (const auto& [c, w] : t.widths)
            if (c < t.colCount)
                StringGrid1->setColWidths(c, w);
        // Cells outside the announced size are dropped instead of being written past the grid.
        for (const FrameCell& cell : t.cells)
            if (cell.row < t.rowCount && cell.col < t.colCount)
                StringGrid1->setCells(cell.col, cell.row,
                                      frame_cell_text(cell.text, FormatSettings().DecimalSeparator));
        // This has to follow the cells, because the widths are measured from the titles in row 0.
        fit_titles(StringGrid1);
        StringGrid1->setCol(t.currentCol);
        StringGrid1->Invalidate();
        show_frame_pictures();
    }
    if (!CategoryPanel(11)->collapsed()) {
        const int flag = language_flag();
        StringGrid1->setDefaultColWidth(-1);
        StringGrid1->setColWidths(0, 10);
        StringGrid1->setColCount(25);
        StringGrid1->setRowCount(2);
        StringGrid1->setCells(1, 0, lookup_catalogue_text(27, flag));
        StringGrid1->setColWidths(1, 100);
        const bool basic = SpeedButton29->down();
        // Both views share one column numbering: the basic view shows 2 to 11 and hides 12 to 23,
        // the extra view does the reverse. Column c is entry c - 1 of bracket_columns.
        for (int c = 2; c <= 23; ++c) {
            const BracketColumn& b = bracket_columns[c - 1];
            QString title = QString::fromUtf8(b.title);
            if (title == QLatin1String("{523}"))
                title = lookup_catalogue_text(523, flag);
            if (basic && c <= 11) {
                StringGrid1->setCells(c, 0, title);
                StringGrid1->setColWidths(c, b.basicWidth);
            } else if (!basic && c >= 12) {
                StringGrid1->setCells(c, 0, title);
                StringGrid1->setColWidths(c, b.extraWidth);
            } else {
                StringGrid1->setColWidths(c, -1);
            }
        }
        // In the extra view this hides column 24, which the loop does not reach.
        StringGrid1->setColWidths(basic ? 12 : 24, -1);
        fit_titles(StringGrid1);
        StringGrid1->setCol(11);
        // Only titles and widths are set so far; the rows come from the database in this call.
        ComboBox11Change(this);
    }
}

void THMkatalog::SpeedButton34Click(TObject*)
{
    FrameButtonClick(11);
    // Setting the item in code does not raise the change event in the VCL, so ComboBox11Change is
    // called directly below.
    ComboBox(11)->setItemIndex(1);
    SpeedButton29Click(this);
    ComboBox11Change(this);
}

void THMkatalog::SpeedButton35Click(TObject*)
{
    FrameButtonClick(11);
    ComboBox(11)->setItemIndex(0);
    SpeedButton29Click(this);
    ComboBox11Change(this);
}

void THMkatalog::CategoryPanel11Expand(TObject*)
{
    // With these six closed frame_kind_expanded returns -1, and the table, the painting and the
    // pictures all take the bracket branch.
    for (int p = 1; p <= 6; ++p)
        CategoryPanel(p)->setCollapsed(true);
    CategoryPanel(12)->setCollapsed(true);
    SpeedButton29Click(this);
}

// Chooses the query from the combo box text, copies the result to the grid row by row and
// refreshes the pictures. A text that matches neither system adds no query, so count stays 0 and
// the grid shows one blank row.
void THMkatalog::ComboBox11Change(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_ZEI_AL;
    q->Close();
    q->SQL.Clear();
    int count = 0;
    const QString item = ComboBox(11)->text();
    if (item == QLatin1String("TKO 100")) {
        SpeedButton35->setDown(true);
        PageControl1->setActivePageIndex(1);
        // Both systems share one table and are told apart by Auswahl: 49 still belongs to this
        // one, 50 to the next.
        q->SQL.Add(QStringLiteral("select * from TRAGER_10 where Auswahl < 50 and Auswahl > 0"));
    } else if (item == QLatin1String("TKO 120")) {
        SpeedButton34->setDown(true);
        PageControl1->setActivePageIndex(1);
        q->SQL.Add(QStringLiteral("select * from TRAGER_10 where Auswahl < 100 and Auswahl >49"));
    }
    if (q->SQL.Count() > 0) {
        q->Open();
        count = q->RecordCount();
        q->First();
    }
    // One title row; a grid keeps at least one row below it.
    StringGrid1->setRowCount(std::max(2, count + 1));
    for (int r = 1; r <= count; ++r) {
        for (int c = 1; c <= 23; ++c) {
            // Column 11 has no field name and is left blank, as FieldByName would fail on an empty
            // name.
            const char* field = bracket_columns[c - 1].field;
            StringGrid1->setCells(c, r, *field ? q->FieldByName(QLatin1String(field)).AsString() : QString());
        }
        Memo2->setText(QString());
        q->Next();
    }
    // The row that must stay below the title may still hold the last system's values.
    if (count == 0)
        for (int c = 1; c <= 23; ++c)
            StringGrid1->setCells(c, 1, QString());
    q->Close();
    StringGrid1->Invalidate();
    show_frame_pictures();
}

// Paints a cell in layers: the row marker in column 0, the filled frame, the text on its side, and
// lastly the remark beside the grid. Without an open frame or bracket panel it stops after the
// marker.
void THMkatalog::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    const int current = StringGrid1->row();
    cv->Pen().setColor(clBlack);
    cv->Brush().setStyle(bsSolid);
    cv->Brush().setColor(ACol > 1 && ARow == current ? RGB(255, 255, 0) : clWindow);
    if (ACol == 0 && ARow == current) {
        // The marker needs a black fill, and the row colour is put back for the drawing that
        // follows.
        const TColor keep = cv->Brush().color();
        cv->Brush().setColor(clBlack);
        cv->Polygon({Point(Rect.Left + 2, Rect.Top + 3), Point(Rect.Left + 7, Rect.Top + 8),
                     Point(Rect.Left + 2, Rect.Top + 13)});
        cv->Brush().setColor(keep);
    }
    const int kind = frame_kind_expanded();
    const bool brackets = kind < 0 && !CategoryPanel(11)->collapsed();
    if (kind < 0 && !brackets)
        return;
    const FrameColumns cols = brackets ? beam_bracket_columns() : frame_columns(FrameKind(kind), SpeedButton28->down());
    // The rectangle reaches one pixel beyond the cell on each side, so neighbouring frames overlap
    // into single lines.
    if (ACol > 1 && ARow > 0)
        cv->Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
    // A column named in neither list gets no text from this method.
    const bool left = std::find(cols.left.begin(), cols.left.end(), ACol) != cols.left.end();
    const bool right = std::find(cols.right.begin(), cols.right.end(), ACol) != cols.right.end();
    const QString t = StringGrid1->cells(ACol, ARow);
    // The grid hands a cell of its selection over with the highlight's white
    // text; every value here stands in black on the row's own colour.
    cv->Font().setColor(clBlack);
    if ((ARow > 0 || (brackets && ACol == 2)) && left)
        cv->TextOut(Rect.Left + 2, Rect.Top + 2, t);
    if (ARow > 0 && right)
        cv->TextOut(Rect.Right - cv->TextWidth(t) - 4, Rect.Top + 2, t);
    // Tied to column 2 so that it runs for one cell of the row only. The text is compared first,
    // so repeated painting does not keep setting the memo.
    if (ARow == current && ARow > 0 && ACol == 2 && cols.remark >= 0) {
        const QString remark = StringGrid1->cells(cols.remark, ARow);
        if (Memo2->text().trimmed() != remark.trimmed())
            Memo2->setText(remark);
    }
}

void THMkatalog::StringGrid1Click(TObject*)
{
    // The yellow row and the marker follow the current row, so the old and the new row both need
    // painting.
    StringGrid1->Invalidate();
    show_frame_pictures();
}

// A click on a fixed cell makes its row the current one; the title row is left out because it is
// no record.
void THMkatalog::StringGrid1FixedCellClick(TObject*, int, int ARow)
{
    if (ARow == 0)
        return;
    StringGrid1->setRow(ARow);
    StringGrid1->Invalidate();
}

void THMkatalog::show_frame_pictures()
{
    // Both pictures are hidden first, so a part without a picture does not keep showing the one
    // before it.
    Image3->Hide();
    Image4->Hide();
    const int kind = frame_kind_expanded();
    if (kind >= 0) {
        // The current row's remark, also before the grid is painted.
        const int remark = frame_columns(FrameKind(kind), SpeedButton28->down()).remark;
        if (remark < StringGrid1->colCount())
            Memo2->setText(StringGrid1->cells(remark, StringGrid1->row()));
        const FramePictures p = frame_pictures(FrameKind(kind), SpeedButton28->down(), StringGrid1->row());
        // No file name means no picture at all; the second picture appears only together with the
        // first.
        if (!p.file.isEmpty()) {
            Image3->Picture()->LoadFromFile(QDir(catalogue_folder()).filePath(p.file));
            Image3->Show();
            if (!p.picture.isEmpty()) {
                Image4->Picture()->Bitmap()->setImage(catalogue_picture(p.picture));
                Image4->Show();
            }
        }
    }
    // The bracket system has two fixed pictures that do not depend on the current row.
    if (PageControl1->activePageIndex() == 1 && !CategoryPanel(11)->collapsed()) {
        Image3->Show();
        Image4->Show();
        Image3->Picture()->Bitmap()->setImage(catalogue_picture(QStringLiteral("TKOset_01")));
        Image4->Picture()->Bitmap()->setImage(catalogue_picture(QStringLiteral("TKOset_02")));
    }
}
