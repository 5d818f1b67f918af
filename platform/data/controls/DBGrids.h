#pragma once
// A read-only grid over a data source: one row per record in the dataset's
// current order; its current row is the dataset's current record and a
// click on a row moves the shared cursor there. Cells may be owner drawn.
#include "Canvas.h"
#include "Controls.h"
#include "DB.h"
#include "Grids.h"

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QRect;
class QTableView;
class TDataSource;

struct TColumnTitle {
    QString Caption;
    TAlignment Alignment = taLeftJustify;
};

class TColumn {
public:
    QString FieldName;
    TColumnTitle Title;
    int Width = 64;
    TAlignment Alignment = taLeftJustify;
    bool Visible = true;
    TColor Color = clWindow;
};

class TDBGridColumns {
public:
    TColumn& Add();
    int Count() const { return int(items_.size()); }
    TColumn& Items(int i) const;
    TColumn& operator[](int i) const { return Items(i); }
    void Clear();

private:
    friend class TDBGrid;
    std::vector<std::unique_ptr<TColumn>> items_;
    std::function<void()> changed_;
};

using TDrawColumnCellEvent = std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                                TGridDrawState State)>;

class TDBGrid : public TControl {
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* source);

    // Without columns the grid shows every field under its name.
    TDBGridColumns Columns;
    // Applies changed column titles, widths and visibility. A column is
    // at least as wide as its title.
    void LayoutChanged();

    // The text shown in a cell (row 0-based in the dataset's order).
    QString cell_text(int row, int column) const;
    int row_count() const;
    int current_row() const;           // -1 when there is none
    void click_row(int row, int column = 0);   // as a click by the user
    QTableView* table_view() const { return view_; }

    std::function<void(TColumn* Column)> OnCellClick;

    // Owner drawing. OnDrawColumnCell is called for every visible data
    // cell with its rectangle in the grid's client coordinates; DataCol is
    // the index in Columns. Canvas() is valid during the call, and
    // painted_row()/painted_text() give the row being painted, so the
    // handler reads that row's values without moving the shared cursor
    // (moving it would fire every data-aware control on each paint).
    bool DefaultDrawing() const { return defaultDrawing_; }
    void setDefaultDrawing(bool v);
    TDrawColumnCellEvent OnDrawColumnCell;
    void DefaultDrawColumnCell(const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    // Carries the grid's font outside a paint too, so text widths measured
    // on it match what the cells draw.
    TCanvas* Canvas() { return canvas_.get(); }
    // The row being painted (0-based); the current row outside a paint.
    int painted_row() const { return paintedRow_ >= 0 ? paintedRow_ : current_row(); }
    // Display text of a field of the painted row ("" for an unknown field).
    QString painted_text(const QString& fieldName) const;

protected:
    void fontChanged() override;

private:
    class Model;
    class Link;
    class Delegate;
    bool owner_drawn() const { return !defaultDrawing_ || bool(OnDrawColumnCell); }
    void paint_cell(QPainter* painter, const QRect& cellRect, int row, int column, bool selected, bool focused);
    int data_col_of(int shownColumn) const;
    TDataSet* dataset() const;
    std::vector<TColumn> shown_columns() const;
    void reset();
    void fit_columns();
    void follow_cursor();
    void row_chosen(int row, int column);

    TDataSource* source_ = nullptr;
    QTableView* view_;
    Model* model_;
    Link* link_;
    bool syncing_ = false;
    bool defaultDrawing_ = true;
    int paintedRow_ = -1;
    std::unique_ptr<QImage> cellImage_;
    std::unique_ptr<TCanvas> canvas_;
};
