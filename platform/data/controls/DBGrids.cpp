/*
 * Shows a dataset's rows in a Qt table and keeps its cursor and the table's current row in step.
 * The model stores nothing: it asks the grid for counts and texts, and the grid reads them from
 * the dataset on demand. Dataset notifications arrive through Link and become a reset, a cursor
 * move or a row repaint; clicks and arrow keys go the other way through row_chosen(). The syncing_
 * flag keeps the grid's own selection changes from returning as user choices. With owner drawing,
 * Delegate passes each cell to paint_cell(), which draws it on a shared image and copies that part
 * to the view.
 */
#include "DBGrids.h"

#include "DBCtrls.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace {

Qt::Alignment qt_alignment(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignCenter;
    case taLeftJustify:
        break;
    }
    // Left alignment shares this return with any value outside the enum.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// ---------------------------------------------------------------- columns

TColumn& TDBGridColumns::Add()
{
    // Each column is held by its own pointer, so a reference returned earlier stays valid when the
    // list grows; Clear() ends it. The callback below runs while the new column still has its
    // defaults.
    items_.push_back(std::make_unique<TColumn>());
    if (changed_)
        changed_();
    return *items_.back();
}

TColumn& TDBGridColumns::Items(int i) const
{
    if (i < 0 || i >= int(items_.size()))
        throw Exception(QStringLiteral("Column index %1 out of range").arg(i));
    return *items_[i];
}

void TDBGridColumns::Clear()
{
    items_.clear();
    if (changed_)
        changed_();
}

// ---------------------------------------------------------------- model

class TDBGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TDBGrid* grid) : grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Qt asks for the children of cells as well; a flat table answers 0 for them.
        return parent.isValid() ? 0 : grid_->row_count();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(grid_->shown_columns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return grid_->cell_text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) {
            // Model column numbers count the visible columns only, so they index shown_columns()
            // and not Columns.
            const std::vector<TColumn> columns = grid_->shown_columns();
            if (index.column() < int(columns.size()))
                return QVariant::fromValue(qt_alignment(columns[index.column()].Alignment));
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const std::vector<TColumn> columns = grid_->shown_columns();
        if (orientation != Qt::Horizontal || section < 0 || section >= int(columns.size()))
            return {};
        const TColumn& c = columns[section];
        // A column without a caption is headed by its field name.
        if (role == Qt::DisplayRole)
            return c.Title.Caption.isEmpty() ? c.FieldName : c.Title.Caption;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(qt_alignment(c.Title.Alignment));
        return {};
    }
    void refresh()
    {
        // A model reset makes the view drop its current index and selection, so the caller has to
        // bring the cursor back, as reset() does.
        beginResetModel();
        endResetModel();
    }
    void row_changed(int row)
    {
        // The row may be -1 or already beyond the end; such a change needs no repaint.
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

private:
    TDBGrid* grid_;
};

class TDBGrid::Link : public TDataLink {
public:
    explicit Link(TDBGrid* grid) : grid_(grid) {}
    void active_changed() override { grid_->reset(); }
    void data_set_changed() override { grid_->reset(); }
    void data_set_scrolled() override { grid_->follow_cursor(); }
    void record_changed(TField*) override
    {
        // Only the current record can have changed here, so its row is repainted without a reset,
        // and scroll position and selection stay.
        TDataSet* ds = grid_->dataset();
        if (ds)
            grid_->model_->row_changed(ds->current_index());
    }
    void data_set_destroyed() override
    {
        // Cleared first, so the reset finds no dataset and leaves an empty table.
        grid_->source_ = nullptr;
        grid_->reset();
    }

private:
    TDBGrid* grid_;
};

// Hands the cells to the grid's owner drawing when it is in use.
class TDBGrid::Delegate : public QStyledItemDelegate {
public:
    // Owned by the view it paints for.
    explicit Delegate(TDBGrid* grid) : QStyledItemDelegate(grid->view_), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!grid_->owner_drawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const bool focused = grid_->view_->currentIndex() == index;
        grid_->paint_cell(painter, option.rect, index.row(), index.column(), selected, focused);
    }

private:
    TDBGrid* grid_;
};

// ---------------------------------------------------------------- grid

namespace {

// A data grid chooses its row by a click or the arrow keys. Qt's table
// would also jump to the first row whose text begins with the letters or
// digits typed into it, so the digits a user meant for the field beside
// (typed while the grid still had the focus) silently chose another
// catalogue row; the grids this program was laid out for have no such search.
class DataGridView : public QTableView {
public:
    using QTableView::QTableView;
    // Does nothing on purpose, so typed characters never move the current row.
    void keyboardSearch(const QString&) override {}
};

} // namespace


TDBGrid::TDBGrid(QWidget* parent)
    : TControl(parent), view_(new DataGridView(this)), model_(new Model(this)), link_(new Link(this)),
      cellImage_(std::make_unique<QImage>()), canvas_(std::make_unique<TCanvas>())
{
    // The image is still empty here; paint_cell() enlarges it and attaches it again when the first
    // cell is drawn.
    canvas_->attach(cellImage_.get());
    canvas_->Font().Assign(Font());
    view_->setItemDelegate(new Delegate(this));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->setDefaultSectionSize(18);
    view_->verticalHeader()->setFixedWidth(12);
    // setModel does not take ownership; with this parent the model is deleted together with the
    // view.
    model_->setParent(view_);
    setInner(view_);
    Columns.changed_ = [this] { LayoutChanged(); };
    // A mouse click can arrive twice: first as a change of current row, which moves the dataset,
    // then as clicked, which finds the row already current and only reports the column.
    QObject::connect(view_, &QTableView::clicked, view_,
                     [this](const QModelIndex& i) { dispatch_event([this, i] { row_chosen(i.row(), i.column()); }); });
    // Must follow setModel, which gives the view a new selection model. Column -1 marks a move
    // without a click, for which OnCellClick does not fire.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, view_,
                     [this](const QModelIndex& now, const QModelIndex&) {
                         if (!syncing_ && now.isValid())
                             dispatch_event([this, now] { row_chosen(now.row(), -1); });
                     });
}

TDBGrid::~TDBGrid()
{
    // The source must forget the link before it is deleted.
    if (source_)
        source_->remove_client(link_);
    delete link_;
}

TDataSet* TDBGrid::dataset() const
{
    return source_ ? source_->DataSet() : nullptr;
}

void TDBGrid::setDataSource(TDataSource* source)
{
    if (source_)
        source_->remove_client(link_);
    source_ = source;
    if (source_)
        source_->add_client(link_);
    reset();
}

// Returns copies of the visible columns in order. Without defined columns it makes one for each
// dataset field; defined columns that are all hidden give an empty list, not the automatic ones.
std::vector<TColumn> TDBGrid::shown_columns() const
{
    std::vector<TColumn> out;
    if (Columns.Count() == 0) {
        if (TDataSet* ds = dataset()) {
            for (const QString& name : ds->FieldNames()) {
                TColumn c;
                c.FieldName = name;
                out.push_back(c);
            }
        }
        return out;
    }
    for (const auto& c : Columns.items_)
        if (c->Visible)
            out.push_back(*c);
    return out;
}

int TDBGrid::row_count() const
{
    TDataSet* ds = dataset();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

// Zero-based row of the current record, or -1 when there is none to select.
int TDBGrid::current_row() const
{
    TDataSet* ds = dataset();
    return ds && ds->Active() && !ds->IsEmpty() ? ds->current_index() : -1;
}

QString TDBGrid::cell_text(int row, int column) const
{
    TDataSet* ds = dataset();
    const std::vector<TColumn> columns = shown_columns();
    if (!ds || !ds->Active() || column < 0 || column >= int(columns.size()))
        return QString();
    const TField* f = ds->FindField(columns[column].FieldName);
    if (!f)
        return QString();
    // The row is passed to the dataset instead of moving its cursor there, since painting must not
    // change the current record.
    return f->text_of(ds->value_at(row, f->Index()));
}

void TDBGrid::LayoutChanged()
{
    reset();
}

void TDBGrid::reset()
{
    // The reset clears the view's current row, which must not be taken for a choice by the user.
    syncing_ = true;
    model_->refresh();
    // Follows the refresh, because the header has to know the new columns before their widths can
    // be set.
    fit_columns();
    syncing_ = false;
    follow_cursor();
}

void TDBGrid::fit_columns()
{
    const std::vector<TColumn> columns = shown_columns();
    // A column's width is its cells' width; the grid line comes on top,
    // as owner drawing code measures its text against the cell. A head
    // longer than that (a translated title) widens its column rather than
    // being cut: the header paints the heads of the current row's columns
    // in bold, and its size hint measures them so, margins included. A
    // grid too narrow for all its columns then scrolls sideways.
    const QHeaderView* header = view_->horizontalHeader();
    // With Width 64 and a head that needs 50, the column gets 65; with a head that needs 80, it
    // gets 80.
    for (int i = 0; i < int(columns.size()); ++i)
        view_->setColumnWidth(i, std::max(columns[i].Width + 1, header->sectionSizeHint(i)));
}

void TDBGrid::follow_cursor()
{
    const int row = current_row();
    syncing_ = true;
    if (row < 0) {
        view_->clearSelection();
    } else {
        // Keeps the column the user was in. After a reset the current index is invalid and its
        // column is -1, which becomes 0.
        const QModelIndex i = model_->index(row, std::max(0, view_->currentIndex().column()));
        // This emits currentRowChanged; without syncing_ it would come back through row_chosen()
        // to the dataset.
        view_->setCurrentIndex(i);
        view_->scrollTo(i);
    }
    syncing_ = false;
}

void TDBGrid::click_row(int row, int column)
{
    row_chosen(row, column);
}

void TDBGrid::row_chosen(int row, int column)
{
    TDataSet* ds = dataset();
    if (!ds || !ds->Active())
        return;
    // Rows count from 0 and RecNo from 1, so row 0 is record 1. Choosing the current row again
    // does not touch the dataset's position.
    if (row != ds->current_index())
        ds->setRecNo(row + 1);
    if (column >= 0 && OnCellClick) {
        const std::vector<TColumn> columns = shown_columns();
        // shown_columns() holds copies, so the real column is looked up for the handler. With
        // automatic columns there is none, and the handler gets nullptr.
        TColumn* chosen = nullptr;
        if (Columns.Count() > 0 && column < int(columns.size()))
            for (const auto& c : Columns.items_)
                if (c->Visible && c->FieldName == columns[column].FieldName)
                    chosen = c.get();
        OnCellClick(chosen);
    }
}

// ---------------------------------------------------------------- owner drawing

void TDBGrid::fontChanged()
{
    TControl::fontChanged();
    canvas_->Font().Assign(Font());
    // The heads are measured in the font they are painted in.
    fit_columns();
}

void TDBGrid::setDefaultDrawing(bool v)
{
    defaultDrawing_ = v;
    // The view cannot know that its cells now look different, so a repaint is asked for.
    view_->viewport()->update();
}

// Turns a visible position into an index in Columns. With A, hidden B and C, position 1 gives 2,
// because seen advances only on visible columns; a position past the last visible one gives -1.
int TDBGrid::data_col_of(int shownColumn) const
{
    if (Columns.Count() == 0)
        return shownColumn;
    int seen = -1;
    for (int i = 0; i < Columns.Count(); ++i)
        if (Columns[i].Visible && ++seen == shownColumn)
            return i;
    return -1;
}

QString TDBGrid::painted_text(const QString& fieldName) const
{
    TDataSet* ds = dataset();
    // Reads the row being painted, which is often not the dataset's current one. A row outside the
    // records gives an empty text.
    const int row = painted_row();
    if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount())
        return QString();
    const TField* f = ds->FindField(fieldName);
    return f ? f->text_of(ds->value_at(row, f->Index())) : QString();
}

void TDBGrid::paint_cell(QPainter* painter, const QRect& cellRect, int row, int column, bool selected,
                         bool focused)
{
    const int dataCol = data_col_of(column);
    if (dataCol < 0)
        return;
    // The canvas works in the grid's client coordinates, as the cell
    // rectangles handed to the handler are.
    const QPoint offset = view_->viewport()->mapTo(this, QPoint(0, 0));
    // With the viewport at (12, 20) inside the grid, a cell at (0, 0) is drawn at (12, 20) of the
    // image.
    const QRect r = cellRect.translated(offset);
    // The image grows when a cell does not fit and takes at least the grid's size, so that most
    // cells need no new one. The canvas must be attached again after the replacement.
    if (cellImage_->width() < r.right() + 1 || cellImage_->height() < r.bottom() + 1) {
        *cellImage_ = QImage(std::max(width(), r.right() + 1), std::max(height(), r.bottom() + 1),
                             QImage::Format_RGB32);
        canvas_->attach(cellImage_.get());
    }
    // Stands in when no columns are defined. It lives only for this call, so a handler must not
    // keep the pointer.
    TColumn automatic;
    TColumn* col = &automatic;
    if (Columns.Count() > 0)
        col = &Columns[dataCol];
    else if (TDataSet* ds = dataset(); ds && dataCol < ds->FieldCount())
        automatic.FieldName = ds->Fields(dataCol).FieldName();

    const TGridDrawState state = (selected ? gdSelected : 0) | (focused ? gdFocused : 0);
    TCanvas& cv = *canvas_;
    // Font, pen and brush are set anew for each cell, because a handler may have changed them
    // while drawing the one before. The highlight colour has to come after the font is assigned.
    cv.Font().Assign(Font());
    cv.Pen().setColor(clBlack);
    cv.Pen().setWidth(1);
    cv.Pen().setStyle(psSolid);
    cv.Pen().setMode(pmCopy);
    cv.Brush().setStyle(bsSolid);
    cv.Brush().setColor(selected ? clHighlight : col->Color);
    if (selected)
        cv.Font().setColor(clHighlightText);
    // QRect's right() is the last pixel inside, while TRect's Right lies one past it: a cell at 10
    // with width 50 has right() 59 and Right 60.
    const TRect rect = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    // The image is shared by all cells: start each one on its own background.
    {
        // The block ends this painter before the canvas draws, since an image takes one active
        // painter at a time.
        QPainter p(cellImage_.get());
        p.fillRect(r, to_qcolor(cv.Brush().color()));
    }
    // Tells painted_text() which row to read while the default drawing and the handler run.
    paintedRow_ = row;
    // The default drawing comes first, so the handler paints over it.
    if (defaultDrawing_)
        DefaultDrawColumnCell(rect, dataCol, col, state);
    if (OnDrawColumnCell)
        dispatch_event([&] { OnDrawColumnCell(this, rect, dataCol, col, state); });
    paintedRow_ = -1;
    // cellRect is in viewport coordinates and r in those of the image; both have the same size, so
    // nothing is scaled.
    painter->drawImage(cellRect, *cellImage_, r);
}

void TDBGrid::DefaultDrawColumnCell(const TRect& Rect, int, TColumn* Column, TGridDrawState)
{
    TCanvas& cv = *canvas_;
    // The text comes from Column, not from the column number; without a Column the cell text is
    // empty.
    const QString text = Column ? painted_text(Column->FieldName) : QString();
    int x = Rect.Left + 2;
    const TAlignment a = Column ? Column->Alignment : taLeftJustify;
    // Text keeps 2 pixels from the edge it is aligned to. For a cell from 0 to 100 and a text 30
    // wide, x is 2 when left-aligned, 68 when right-aligned and 35 when centred.
    if (a == taRightJustify)
        x = Rect.Right - cv.TextWidth(text) - 2;
    else if (a == taCenter)
        x = Rect.Left + (Rect.Width() - cv.TextWidth(text)) / 2;
    cv.TextRect(Rect, x, Rect.Top + 2, text);
}
