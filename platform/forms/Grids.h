#pragma once
// String grid painted by ourselves, so owner drawing gets every cell with
// the old rectangles: a cell occupies its column width by its row height,
// followed by a grid line of one pixel; a width or height below 0 hides the
// column or row. Fixed rows and columns stay while the rest scrolls by whole
// cells.
#include "Canvas.h"
#include "Controls.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class GridView;
class TPopupMenu;

enum TGridOption {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goDrawFocusSelected = 1 << 5,
    goRowSizing = 1 << 6,
    goColSizing = 1 << 7,
    goRowMoving = 1 << 8,
    goColMoving = 1 << 9,
    goEditing = 1 << 10,
    goTabs = 1 << 11,
    goRowSelect = 1 << 12,
    goAlwaysShowEditor = 1 << 13,
    goThumbTracking = 1 << 14,
    goFixedColClick = 1 << 15,
    goFixedRowClick = 1 << 16,
};
using TGridOptions = int;
constexpr TGridOptions DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TFixedCellClickEvent = std::function<void(TObject* Sender, int ACol, int ARow)>;

class TStringGrid : public TControl {
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    int colCount() const { return colCount_; }
    void setColCount(int n);
    int rowCount() const { return rowCount_; }
    void setRowCount(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);

    // Cells keep their text when the grid shrinks and grows back.
    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    // Empties every cell of the current columns and rows, as setCells with
    // an empty text on each of them would; cells beyond keep their text.
    void ClearCells();
    // The same on the cells fromCol..toCol by fromRow..toRow, inside the
    // grid's shape or not.
    void ClearCells(int fromCol, int fromRow, int toCol, int toRow);
    // Gives the cells fromCol..toCol by fromRow..toRow the one text, as
    // setCells with it on each of them would, inside the grid's shape or not.
    void FillCells(int fromCol, int fromRow, int toCol, int toRow, const QString& text);
    // Gives the cells of column col from row fromRow on the texts, in
    // order, as setCells with each of them would, inside the grid's shape
    // or not; the texts are moved in and the grid repainted once. For lists
    // refilled whole: no cell is compared with what it held.
    void setColumnCells(int col, int fromRow, std::vector<QString>&& texts);
    QStringList Rows(int row) const;
    void setRows(int row, const QStringList& texts);
    QStringList Cols(int col) const;
    void setCols(int col, const QStringList& texts);

    int defaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int w);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);
    int colWidths(int col) const;
    void setColWidths(int col, int w);
    int rowHeights(int row) const;
    void setRowHeights(int row, int h);
    int gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int w);

    // The current cell. Setting it from code asks OnSelectCell and fires
    // OnClick, as the old grid did; a refused cell stays unselected.
    int row() const { return row_; }
    void setRow(int r);
    int col() const { return col_; }
    void setCol(int c);
    TRect selection() const { return selection_; }
    void setSelection(const TRect& cells);

    int topRow() const { return topRow_; }
    void setTopRow(int r);
    int leftCol() const { return leftCol_; }
    void setLeftCol(int c);
    int visibleRowCount() const;
    int visibleColCount() const;

    TGridOptions options() const { return options_; }
    void setOptions(TGridOptions o);
    bool defaultDrawing() const { return defaultDrawing_; }
    void setDefaultDrawing(bool v) { defaultDrawing_ = v; Invalidate(); }
    TGridDrawingStyle drawingStyle() const { return drawingStyle_; }
    void setDrawingStyle(TGridDrawingStyle s) { drawingStyle_ = s; Invalidate(); }
    TScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(TScrollStyle s);
    TColor fixedColor() const { return fixedColor_; }
    void setFixedColor(TColor c) { fixedColor_ = c; Invalidate(); }

    // Shown where the grid is clicked with the right mouse button.
    TPopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    // The canvas owner drawing paints on; valid inside OnDrawCell.
    TCanvas* Canvas() { return canvas_.get(); }
    // Client rectangle of a cell (empty when it is scrolled out or hidden).
    TRect CellRect(int col, int row) const;
    // Whether the current cell is being edited; ended, the cell keeps what
    // was typed into it (a button that takes no focus from the editor ends
    // it so before it reads the cell).
    bool editorMode() const;
    void setEditorMode(bool on);
    // Cell under a client point; -1 where there is none.
    void MouseToCell(int x, int y, int& col, int& row) const;

    void Invalidate() override;
    void Repaint() override;
    void Refresh() override { Repaint(); }

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TFixedCellClickEvent OnFixedCellClick;
    TMouseEvent OnMouseWheelDown;  // unused by us; kept for forms that bind it

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class GridView;
    void render_to(QImage& image);
    void draw_cell(int c, int r, const TRect& rect);
    TGridDrawState state_of(int c, int r) const;
    int col_extent(int c) const;
    int row_extent(int r) const;
    void clamp_view();
    void update_scrollbars();
    bool move_current(int c, int r, bool fireClick);
    void mouse_press(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void key_press(int key, Qt::KeyboardModifiers mods);
    void start_editor(const QString& initial, bool replace);
    // Closes the in-place editor, its text kept when `commit`; the grid
    // takes the focus back when `refocus`.
    void end_editor(bool commit, bool refocus = true);

    // What the scroll bars and the view were last laid out for: a layout
    // asked for again by an unchanged grid (a count set to what it is, a
    // repaint) leaves them as they stand.
    struct ScrollLayout {
        int colCount, rowCount, fixedCols, fixedRows, topRow, leftCol;
        int defaultColWidth, defaultRowHeight, gridLineWidth, width, height;
        TScrollStyle scrollBars;
        unsigned sizes;
        bool operator==(const ScrollLayout&) const = default;
    };
    ScrollLayout scroll_layout() const;
    std::optional<ScrollLayout> laidOut_;
    unsigned sizesChanged_ = 0;   // counts the changes of colWidths_ and rowHeights_

    GridView* view_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    TPopupMenu* popupMenu_ = nullptr;
    // Texts by column and row; an empty cell holds the null text. Cells
    // beyond the grid's shape keep their text for when it grows back.
    std::vector<std::vector<QString>> cells_;
    // Per column of cells_, the rows [first, end) outside of which no cell
    // holds a text (it may be wider than the texts are): clearing looks only
    // there.
    struct TextRows {
        int first = 0;
        int end = 0;
    };
    std::vector<TextRows> textRows_;
    // Per column, rows [first, end) that all hold `text`, the text a fill
    // last put there; filling them with it again looks at none of them.
    // Every other write into the run shortens it. Columns past the end, and
    // runs with end <= first, know of none.
    struct FilledRows {
        QString text;
        int first = 0;
        int end = 0;
    };
    std::vector<FilledRows> filledRows_;
    // Row `row` of column `col` changes its text.
    void leave_filled_rows(std::size_t col, int row);
    // Column col of cells_, made with its bookkeeping when it is not there
    // yet: a new column knows of no text, from row `row` on.
    std::vector<QString>& column_at(std::size_t col, int row);
    // Rows [first, end) of column col may hold a text now.
    void may_hold_texts(std::size_t col, int first, int end);
    std::map<int, int> colWidths_;
    std::map<int, int> rowHeights_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    int row_ = 1;
    int col_ = 1;
    TRect selection_{1, 1, 1, 1};
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    TGridOptions options_ = DefaultGridOptions;
    bool defaultDrawing_ = true;
    TGridDrawingStyle drawingStyle_ = gdsThemed;
    TScrollStyle scrollBars_ = ssBoth;
    TColor fixedColor_ = clBtnFace;
    int editCol_ = -1;
    int editRow_ = -1;
};
