#pragma once
// A read-only grid over a data source: one row per record in the dataset's
// current order; its current row is the dataset's current record and a
// click on a row moves the shared cursor there.
#include "Controls.h"
#include "DB.h"

#include <functional>
#include <memory>
#include <vector>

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

class TDBGrid : public TControl {
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* source);

    // Without columns the grid shows every field under its name.
    TDBGridColumns Columns;
    // Applies changed column titles, widths and visibility.
    void LayoutChanged();

    // The text shown in a cell (row 0-based in the dataset's order).
    QString cell_text(int row, int column) const;
    int row_count() const;
    int current_row() const;           // -1 when there is none
    void click_row(int row, int column = 0);   // as a click by the user
    QTableView* table_view() const { return view_; }

    std::function<void(TColumn* Column)> OnCellClick;

private:
    class Model;
    class Link;
    TDataSet* dataset() const;
    std::vector<TColumn> shown_columns() const;
    void reset();
    void follow_cursor();
    void row_chosen(int row, int column);

    TDataSource* source_ = nullptr;
    QTableView* view_;
    Model* model_;
    Link* link_;
    bool syncing_ = false;
};
