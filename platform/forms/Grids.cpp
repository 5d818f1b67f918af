#include "Grids.h"

#include "Menus.h"

#include <QContextMenuEvent>
#include <QImage>
#include <cmath>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

// The painted area of the grid; mouse and keys go to the grid.
class GridView : public QWidget {
public:
    explicit GridView(TStringGrid* grid)
        : QWidget(grid)
        , grid_(grid)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        vbar = new QScrollBar(Qt::Vertical, grid);
        hbar = new QScrollBar(Qt::Horizontal, grid);
        vbar->hide();
        hbar->hide();
        QObject::connect(vbar, &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing)
                grid_->setTopRow(v);
        });
        QObject::connect(hbar, &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing)
                grid_->setLeftCol(v);
        });
    }

    QImage image;  // the grid's canvas draws here
    QScrollBar* vbar = nullptr;
    QScrollBar* hbar = nullptr;
    QLineEdit* editor = nullptr;
    bool syncing = false;
    bool rendering = false;
    int sizingCol = -1;
    int sizingStart = 0;
    int sizingWidth = 0;
    int pressedFixedCol = -1;
    int pressedFixedRow = -1;

    void render()
    {
        if (width() <= 0 || height() <= 0)
            return;
        // As many pixels as the screen shows for the grid: sharp at a scale
        // of 1,5 or 2 too; the grid draws in units.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = ratio == 1.0 ? size()
                                          : QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
        if (image.size() != pixels || image.devicePixelRatio() != ratio) {
            image = QImage(pixels, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
        }
        rendering = true;
        grid_->render_to(image);
        rendering = false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        render();
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        setFocus();
        grid_->mouse_press(e->position().toPoint().x(), e->position().toPoint().y(), e->button(), e->modifiers());
        grid_->TControl::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        if (sizingCol >= 0) {
            grid_->setColWidths(sizingCol, std::max(1, sizingWidth + p.x() - sizingStart));
            return;
        }
        grid_->TControl::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        sizingCol = -1;
        if (pressedFixedCol >= 0 && grid_->OnFixedCellClick) {
            int c = -1, r = -1;
            grid_->MouseToCell(p.x(), p.y(), c, r);
            if (c == pressedFixedCol && r == pressedFixedRow)
                dispatch_event([&] { grid_->OnFixedCellClick(grid_, c, r); });
        }
        pressedFixedCol = pressedFixedRow = -1;
        grid_->TControl::mouseReleaseEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (TPopupMenu* menu = grid_->popupMenu()) {
            menu->Popup(e->globalPos().x(), e->globalPos().y());
            e->accept();
            return;
        }
        QWidget::contextMenuEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        grid_->TControl::mouseDoubleClickEvent(e);
        if ((grid_->options() & goEditing) && grid_->row() >= grid_->fixedRows())
            grid_->start_editor(grid_->cells(grid_->col(), grid_->row()), false);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        const int steps = e->angleDelta().y() / 120;
        grid_->setTopRow(grid_->topRow() - steps * 3);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        grid_->TControl::keyPressEvent(e);
        grid_->key_press(e->key(), e->modifiers());
        if ((grid_->options() & goEditing) && !e->text().isEmpty() && e->text().at(0).isPrint()
            && !(e->modifiers() & Qt::ControlModifier))
            grid_->start_editor(e->text(), true);
    }
    void keyReleaseEvent(QKeyEvent* e) override { grid_->TControl::keyReleaseEvent(e); }

private:
    TStringGrid* grid_;
};

TStringGrid::TStringGrid(QWidget* parent)
    : TControl(parent)
    , canvas_(std::make_unique<TCanvas>())
{
    view_ = new GridView(this);
    canvas_->attach(&view_->image);
    canvas_->OnChange = [this] {
        if (!view_->rendering)
            view_->update();
    };
    canvas_->Font().Assign(Font());
    clickOnMouseUp_ = false;  // the grid clicks when the current cell is chosen
    setColor(clWindow);
    resize(320, 120);
    setMouseTracking(true);  // OnMouseMove also without a pressed button
}

TStringGrid::~TStringGrid() = default;

// ------------------------------------------------------------------ content

QString TStringGrid::cells(int col, int row) const
{
    if (col < 0 || row < 0 || static_cast<std::size_t>(col) >= cells_.size())
        return QString();
    const std::vector<QString>& column = cells_[static_cast<std::size_t>(col)];
    return static_cast<std::size_t>(row) < column.size() ? column[static_cast<std::size_t>(row)] : QString();
}

// Called for every cell written: mostly a column without a run.
inline void TStringGrid::leave_filled_rows(std::size_t col, int row)
{
    if (col >= filledRows_.size())
        return;
    FilledRows& run = filledRows_[col];
    if (row < run.first || row >= run.end)
        return;
    // The longer side of the row stays a run.
    if (row - run.first >= run.end - row - 1)
        run.end = row;
    else
        run.first = row + 1;
}

inline std::vector<QString>& TStringGrid::column_at(std::size_t col, int row)
{
    if (col >= cells_.size()) {
        cells_.resize(col + 1);
        textRows_.resize(col + 1, {row, row});
    }
    return cells_[col];
}

inline void TStringGrid::may_hold_texts(std::size_t col, int first, int end)
{
    TextRows& rows = textRows_[col];
    rows.first = std::min(rows.first, first);
    rows.end = std::max(rows.end, end);
}

void TStringGrid::setCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0)
        return;
    const auto c = static_cast<std::size_t>(col), r = static_cast<std::size_t>(row);
    // A cell that keeps its text asks for no repaint: grids are often
    // cleared or refilled whole while most of their cells stay as they are.
    if (text.isEmpty()) {
        if (c >= cells_.size() || r >= cells_[c].size() || cells_[c][r].isNull())
            return;
        cells_[c][r] = QString();
        leave_filled_rows(c, row);
    } else {
        std::vector<QString>& column = column_at(c, row);
        if (r >= column.size())
            column.resize(r + 1);
        if (column[r] == text)
            return;
        column[r] = text;
        leave_filled_rows(c, row);
        may_hold_texts(c, row, row + 1);
    }
    // A hidden grid is not repainted: asking would only find that out again
    // for every cell written.
    if (view_->isVisible())
        view_->update();
}

void TStringGrid::ClearCells()
{
    ClearCells(0, 0, colCount_ - 1, rowCount_ - 1);
}

void TStringGrid::ClearCells(int fromCol, int fromRow, int toCol, int toRow)
{
    bool changed = false;
    const int lastCol = std::min(toCol, static_cast<int>(cells_.size()) - 1);
    for (int c = std::max(fromCol, 0); c <= lastCol; ++c) {
        std::vector<QString>& column = cells_[static_cast<std::size_t>(c)];
        TextRows& rows = textRows_[static_cast<std::size_t>(c)];
        // Only the rows that can hold a text are looked at.
        const int firstRow = std::max({fromRow, 0, rows.first});
        const int lastRow = std::min({toRow, static_cast<int>(column.size()) - 1, rows.end - 1});
        for (int r = firstRow; r <= lastRow; ++r)
            if (!column[static_cast<std::size_t>(r)].isNull()) {
                column[static_cast<std::size_t>(r)] = QString();
                leave_filled_rows(static_cast<std::size_t>(c), r);
                changed = true;
            }
        // The rows cleared hold no text now: where they take in the first
        // or the last rows that could, those rows drop out.
        if (fromRow <= rows.first && toRow >= rows.end - 1)
            rows.end = rows.first;
        else if (fromRow <= rows.first && toRow >= rows.first)
            rows.first = toRow + 1;
        else if (toRow >= rows.end - 1 && fromRow <= rows.end - 1)
            rows.end = fromRow;
    }
    if (changed)
        view_->update();
}

void TStringGrid::FillCells(int fromCol, int fromRow, int toCol, int toRow, const QString& text)
{
    // Cleared in one pass over the rows that can hold a text.
    if (text.isEmpty()) {
        ClearCells(fromCol, fromRow, toCol, toRow);
        return;
    }
    // A cell that holds the text already is passed over, as setCells would
    // leave it; every other cell is written by setCells, which keeps the
    // grid's bookkeeping. A grid filled again with the same text mostly
    // holds that very string.
    const qsizetype size = text.size();
    const QChar* const data = text.constData();
    // The texts are short: compared here unit by unit, as the string
    // comparison would, without a call for each cell.
    auto holdsText = [size, data](const QString& cell) {
        if (cell.size() != size)
            return false;
        const QChar* const units = cell.constData();
        if (units == data)
            return true;
        for (qsizetype i = 0; i < size; ++i)
            if (units[i] != data[i])
                return false;
        return true;
    };
    const int from = std::max(fromRow, 0);
    if (toRow < from)
        return;
    for (int c = std::max(fromCol, 0); c <= toCol; ++c) {
        const auto col = static_cast<std::size_t>(c);
        // The rows a fill with this text left as they are need no look.
        FilledRows before;
        if (col < filledRows_.size() && filledRows_[col].first < filledRows_[col].end
            && holdsText(filledRows_[col].text))
            before = filledRows_[col];
        const int skipFrom = std::max(from, before.first), skipEnd = std::min(toRow + 1, before.end);
        auto fill = [&](int r, int end) {
            if (col < cells_.size()) {
                // The rows the column holds already; writing one of them
                // moves neither the column nor the grid's columns.
                const std::vector<QString>& column = cells_[col];
                const int held = static_cast<int>(std::min<long long>(end, static_cast<long long>(column.size())));
                for (; r < held; ++r) {
                    if (!holdsText(column[static_cast<std::size_t>(r)]))
                        setCells(c, r, text);
                }
            }
            if (r >= end)
                return;
            // The rows past the column's end are new: they take the text at
            // once, the rows between stay empty, as writing them one by one
            // would leave them.
            std::vector<QString>& column = column_at(col, r);
            if (column.size() < static_cast<std::size_t>(r))
                column.resize(static_cast<std::size_t>(r));
            column.resize(static_cast<std::size_t>(end), text);
            may_hold_texts(col, r, end);
            if (view_->isVisible())
                view_->update();
        };
        if (skipFrom < skipEnd) {
            fill(from, skipFrom);
            fill(skipEnd, toRow + 1);
        } else {
            fill(from, toRow + 1);
        }
        // Every row of the range holds the text now; a run of it that
        // meets the range grows by the range.
        if (filledRows_.size() <= col)
            filledRows_.resize(col + 1);
        FilledRows& run = filledRows_[col];
        run.text = text;
        if (before.first < before.end && before.first <= toRow + 1 && from <= before.end) {
            run.first = std::min(from, before.first);
            run.end = std::max(toRow + 1, before.end);
        } else {
            run.first = from;
            run.end = toRow + 1;
        }
    }
}

void TStringGrid::setColumnCells(int col, int fromRow, std::vector<QString>&& texts)
{
    if (col < 0 || fromRow < 0 || texts.empty())
        return;
    const auto c = static_cast<std::size_t>(col);
    const int end = fromRow + static_cast<int>(texts.size());
    std::vector<QString>& column = column_at(c, fromRow);
    if (column.size() < static_cast<std::size_t>(end))
        column.resize(static_cast<std::size_t>(end));
    auto at = column.begin() + fromRow;
    for (QString& text : texts) {
        // An empty cell holds the null text, whatever empty text came.
        if (text.isEmpty())
            *at = QString();
        else
            *at = std::move(text);
        ++at;
    }
    // The rows written may all hold a text now; a run of one fill's text
    // keeps only its longer part outside of them.
    may_hold_texts(c, fromRow, end);
    if (c < filledRows_.size()) {
        FilledRows& run = filledRows_[c];
        if (run.first < end && fromRow < run.end) {
            if (fromRow - run.first >= run.end - end)
                run.end = fromRow;
            else
                run.first = end;
        }
    }
    if (view_->isVisible())
        view_->update();
}

QStringList TStringGrid::Rows(int row) const
{
    QStringList out;
    for (int c = 0; c < colCount_; ++c)
        out << cells(c, row);
    return out;
}

void TStringGrid::setRows(int row, const QStringList& texts)
{
    for (int c = 0; c < std::max<int>(colCount_, texts.size()); ++c)
        setCells(c, row, c < texts.size() ? texts[c] : QString());
}

QStringList TStringGrid::Cols(int col) const
{
    QStringList out;
    for (int r = 0; r < rowCount_; ++r)
        out << cells(col, r);
    return out;
}

void TStringGrid::setCols(int col, const QStringList& texts)
{
    for (int r = 0; r < std::max<int>(rowCount_, texts.size()); ++r)
        setCells(col, r, r < texts.size() ? texts[r] : QString());
}

// ------------------------------------------------------------------- shape

void TStringGrid::setColCount(int n)
{
    colCount_ = std::max(1, n);
    if (fixedCols_ >= colCount_)
        fixedCols_ = colCount_ - 1;
    col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
    selection_.Right = std::min(selection_.Right, colCount_ - 1);
    clamp_view();
    Invalidate();
}

void TStringGrid::setRowCount(int n)
{
    rowCount_ = std::max(1, n);
    // A single row cannot stay fixed: it becomes a normal row.
    if (fixedRows_ >= rowCount_)
        fixedRows_ = rowCount_ - 1;
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    selection_.Bottom = std::min(selection_.Bottom, rowCount_ - 1);
    clamp_view();
    Invalidate();
}

void TStringGrid::setFixedCols(int n)
{
    fixedCols_ = std::clamp(n, 0, colCount_ - 1);
    col_ = std::max(col_, fixedCols_);
    clamp_view();
    Invalidate();
}

void TStringGrid::setFixedRows(int n)
{
    fixedRows_ = std::clamp(n, 0, rowCount_ - 1);
    row_ = std::max(row_, fixedRows_);
    clamp_view();
    Invalidate();
}

void TStringGrid::setDefaultColWidth(int w)
{
    defaultColWidth_ = w;
    colWidths_.clear();
    ++sizesChanged_;
    Invalidate();
}

void TStringGrid::setDefaultRowHeight(int h)
{
    defaultRowHeight_ = h;
    rowHeights_.clear();
    ++sizesChanged_;
    Invalidate();
}

int TStringGrid::colWidths(int col) const
{
    const auto it = colWidths_.find(col);
    return it == colWidths_.end() ? defaultColWidth_ : it->second;
}

void TStringGrid::setColWidths(int col, int w)
{
    // A width set again as it is changes no layout.
    const auto it = colWidths_.find(col);
    if (it != colWidths_.end() && it->second == w)
        return;
    colWidths_[col] = w;
    ++sizesChanged_;
    Invalidate();
}

int TStringGrid::rowHeights(int row) const
{
    const auto it = rowHeights_.find(row);
    return it == rowHeights_.end() ? defaultRowHeight_ : it->second;
}

void TStringGrid::setRowHeights(int row, int h)
{
    rowHeights_[row] = h;
    ++sizesChanged_;
    Invalidate();
}

void TStringGrid::setGridLineWidth(int w)
{
    gridLineWidth_ = std::max(0, w);
    Invalidate();
}

void TStringGrid::setOptions(TGridOptions o)
{
    options_ = o;
    if (options_ & goRowSelect)
        setSelection(Rect(fixedCols_, row_, colCount_ - 1, row_));
    Invalidate();
}

void TStringGrid::setScrollBars(TScrollStyle s)
{
    scrollBars_ = s;
    Invalidate();
}

int TStringGrid::col_extent(int c) const
{
    // A width of -1 and its grid line together take no room: a hidden column.
    return std::max(0, colWidths(c) + gridLineWidth_);
}

int TStringGrid::row_extent(int r) const
{
    return std::max(0, rowHeights(r) + gridLineWidth_);
}

// ------------------------------------------------------------- the view

TStringGrid::ScrollLayout TStringGrid::scroll_layout() const
{
    return {colCount_,        rowCount_,         fixedCols_,     fixedRows_, topRow_,  leftCol_,
            defaultColWidth_, defaultRowHeight_, gridLineWidth_, width(),    height(), scrollBars_,
            sizesChanged_};
}

void TStringGrid::update_scrollbars()
{
    // The layout depends on nothing but these: laid out for them already,
    // the bars and the view stand as this would set them.
    const ScrollLayout layout = scroll_layout();
    if (laidOut_ && *laidOut_ == layout)
        return;
    laidOut_ = layout;
    // Scroll bars show where the cells do not fit; the view takes the rest.
    const int sb = 16;
    bool needV = false, needH = false;
    // The extents of all columns and rows: cells of the default size
    // together, those of a size of their own one by one.
    auto total_extent = [this](const std::map<int, int>& own, int count, int byDefault) {
        int total = 0, others = count;
        for (const auto& [i, size] : own)
            if (i >= 0 && i < count) {
                total += std::max(0, size + gridLineWidth_);
                --others;
            }
        return total + others * std::max(0, byDefault + gridLineWidth_);
    };
    const int totalWidth = total_extent(colWidths_, colCount_, defaultColWidth_);
    const int totalHeight = total_extent(rowHeights_, rowCount_, defaultRowHeight_);
    for (int pass = 0; pass < 2; ++pass) {
        const int w = width() - (needV ? sb : 0), h = height() - (needH ? sb : 0);
        needH = (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && totalWidth > w;
        needV = (scrollBars_ == ssVertical || scrollBars_ == ssBoth) && totalHeight > h;
    }
    const int vw = std::max(0, width() - (needV ? sb : 0));
    const int vh = std::max(0, height() - (needH ? sb : 0));
    view_->setGeometry(0, 0, vw, vh);
    view_->syncing = true;
    view_->vbar->setVisible(needV);
    view_->hbar->setVisible(needH);
    if (needV) {
        view_->vbar->setGeometry(vw, 0, sb, vh);
        view_->vbar->setRange(fixedRows_, std::max(fixedRows_, rowCount_ - std::max(1, visibleRowCount())));
        view_->vbar->setValue(topRow_);
    }
    if (needH) {
        view_->hbar->setGeometry(0, vh, vw, sb);
        view_->hbar->setRange(fixedCols_, std::max(fixedCols_, colCount_ - std::max(1, visibleColCount())));
        view_->hbar->setValue(leftCol_);
    }
    view_->syncing = false;
}

int TStringGrid::visibleRowCount() const
{
    int y = 0;
    for (int r = 0; r < fixedRows_; ++r)
        y += row_extent(r);
    int n = 0;
    for (int r = topRow_; r < rowCount_; ++r) {
        y += row_extent(r);
        if (y > view_->height())
            break;
        ++n;
    }
    return n;
}

int TStringGrid::visibleColCount() const
{
    int x = 0;
    for (int c = 0; c < fixedCols_; ++c)
        x += col_extent(c);
    int n = 0;
    for (int c = leftCol_; c < colCount_; ++c) {
        x += col_extent(c);
        if (x > view_->width())
            break;
        ++n;
    }
    return n;
}

void TStringGrid::clamp_view()
{
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
}

void TStringGrid::setTopRow(int r)
{
    topRow_ = r;
    clamp_view();
    Invalidate();
}

void TStringGrid::setLeftCol(int c)
{
    leftCol_ = c;
    clamp_view();
    Invalidate();
}

TRect TStringGrid::CellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return {};
    if ((col >= fixedCols_ && col < leftCol_) || (row >= fixedRows_ && row < topRow_))
        return {};
    int x = 0;
    for (int c = 0; c < fixedCols_ && c < col; ++c)
        x += col_extent(c);
    for (int c = leftCol_; c < col; ++c)
        x += col_extent(c);
    int y = 0;
    for (int r = 0; r < fixedRows_ && r < row; ++r)
        y += row_extent(r);
    for (int r = topRow_; r < row; ++r)
        y += row_extent(r);
    if (x >= view_->width() || y >= view_->height())
        return {};
    return Rect(x, y, x + colWidths(col), y + rowHeights(row));
}

void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    col = row = -1;
    auto find = [](int pos, int fixed, int first, int count, auto extent) {
        int at = 0;
        for (int i = 0; i < count; ++i) {
            const int idx = i < fixed ? i : first + (i - fixed);
            if (idx >= count)
                break;
            const int e = extent(idx);
            if (pos >= at && pos < at + e)
                return idx;
            at += e;
        }
        return -1;
    };
    if (x < 0 || y < 0 || x >= view_->width() || y >= view_->height())
        return;
    col = find(x, fixedCols_, leftCol_, colCount_, [this](int c) { return col_extent(c); });
    row = find(y, fixedRows_, topRow_, rowCount_, [this](int r) { return row_extent(r); });
    if (col < 0 || row < 0)
        col = row = -1;
}

TGridDrawState TStringGrid::state_of(int c, int r) const
{
    if (c < fixedCols_ || r < fixedRows_)
        return gdFixed;
    TGridDrawState s = 0;
    if (c == col_ && r == row_)
        s |= gdFocused;
    const bool inSel = c >= std::min(selection_.Left, selection_.Right)
        && c <= std::max(selection_.Left, selection_.Right)
        && r >= std::min(selection_.Top, selection_.Bottom) && r <= std::max(selection_.Top, selection_.Bottom);
    if (inSel)
        s |= gdSelected;
    return s;
}

void TStringGrid::draw_cell(int c, int r, const TRect& rect)
{
    const TGridDrawState state = state_of(c, r);
    // The focused cell is not shown highlighted unless the options say so.
    const bool highlight = (state & gdSelected)
        && (!(state & gdFocused) || (options_ & (goDrawFocusSelected | goRowSelect)));
    TCanvas& cv = *canvas_;
    cv.Font().Assign(Font());
    cv.Brush().setStyle(bsSolid);
    cv.Brush().setColor((state & gdFixed) ? fixedColor_ : color());
    if (highlight) {
        cv.Brush().setColor(clHighlight);
        cv.Font().setColor(clHighlightText);
    }
    if (defaultDrawing_) {
        cv.FillRect(rect);
        cv.TextRect(rect, rect.Left + 2, rect.Top + 2, cells(c, r));
    }
    if (OnDrawCell)
        dispatch_event([&] { OnDrawCell(this, c, r, rect, state); });
}

void TStringGrid::render_to(QImage& image)
{
    {
        QPainter p(&image);
        p.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), to_qcolor(color()));
    }
    const QSize units = image.deviceIndependentSize().toSize();
    const int w = units.width(), h = units.height();
    // Column and row positions on screen: fixed ones first, then from the
    // first scrolled-in one on, until the view is full.
    std::vector<std::pair<int, int>> cols, rows;
    int x = 0;
    for (int c = 0; c < colCount_ && x < w; ++c) {
        if (c >= fixedCols_ && c < leftCol_)
            continue;
        cols.emplace_back(c, x);
        x += col_extent(c);
    }
    int y = 0;
    for (int r = 0; r < rowCount_ && y < h; ++r) {
        if (r >= fixedRows_ && r < topRow_)
            continue;
        rows.emplace_back(r, y);
        y += row_extent(r);
    }
    for (auto [r, ry] : rows) {
        for (auto [c, cx] : cols) {
            const int cw = colWidths(c), rh = rowHeights(r);
            if (cw <= 0 || rh <= 0)
                continue;
            draw_cell(c, r, Rect(cx, ry, cx + cw, ry + rh));
        }
    }
    // Grid lines in the pixel after each cell.
    if (gridLineWidth_ <= 0)
        return;
    QPainter p(&image);
    for (auto [c, cx] : cols) {
        const bool fixed = c < fixedCols_;
        const int lx = cx + std::max(0, colWidths(c));
        if (col_extent(c) > 0 && (options_ & (fixed ? goFixedVertLine : goVertLine)))
            p.fillRect(QRect(lx, 0, gridLineWidth_, y), to_qcolor(fixed ? clGray : clSilver));
    }
    for (auto [r, ry] : rows) {
        const bool fixed = r < fixedRows_;
        const int ly = ry + std::max(0, rowHeights(r));
        if (row_extent(r) > 0 && (options_ & (fixed ? goFixedHorzLine : goHorzLine)))
            p.fillRect(QRect(0, ly, x, gridLineWidth_), to_qcolor(fixed ? clGray : clSilver));
    }
}

void TStringGrid::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    update_scrollbars();
}

void TStringGrid::Invalidate()
{
    update_scrollbars();
    view_->update();
}

void TStringGrid::Repaint()
{
    // Draws at once, so code that paints and then looks sees the result.
    update_scrollbars();
    if (!isHidden())
        view_->render();
    view_->update();
}

// -------------------------------------------------------- current cell

void TStringGrid::setSelection(const TRect& cells)
{
    // Taken as given, also outside the grid: the program sets (-1,-1,-1,-1)
    // to show no selection at all.
    selection_ = cells;
    anchorCol_ = cells.Left;
    anchorRow_ = cells.Top;
    col_ = cells.Right;
    row_ = cells.Bottom;
    Invalidate();
}

bool TStringGrid::move_current(int c, int r, bool fireClick)
{
    bool can = true;
    if (OnSelectCell)
        dispatch_event([&] { OnSelectCell(this, c, r, can); });
    if (can) {
        col_ = (options_ & goRowSelect) ? std::max(fixedCols_, c) : c;
        row_ = r;
        anchorCol_ = col_;
        anchorRow_ = r;
        selection_ = (options_ & goRowSelect) ? Rect(fixedCols_, r, colCount_ - 1, r) : Rect(c, r, c, r);
        // Scroll the current cell into view.
        if (r >= fixedRows_ && r < topRow_)
            topRow_ = r;
        else if (r >= fixedRows_) {
            auto bottom_of_r = [&] {
                int y = 0;
                for (int i = 0; i < fixedRows_; ++i)
                    y += row_extent(i);
                for (int i = topRow_; i < r; ++i)
                    y += row_extent(i);
                return y + rowHeights(r);
            };
            while (topRow_ < r && bottom_of_r() > view_->height())
                ++topRow_;
        }
        if (c >= fixedCols_ && c < leftCol_)
            leftCol_ = c;
        Invalidate();
    }
    if (fireClick)
        Click();
    return can;
}

void TStringGrid::setRow(int r)
{
    if (r == row_)
        return;
    if (r < 0 || r >= rowCount_)
        throw Exception(QStringLiteral("Grid index out of range"));
    move_current(col_ < 0 ? fixedCols_ : col_, r, true);
}

void TStringGrid::setCol(int c)
{
    if (c == col_)
        return;
    if (c < 0 || c >= colCount_)
        throw Exception(QStringLiteral("Grid index out of range"));
    move_current(c, row_ < 0 ? fixedRows_ : row_, true);
}

void TStringGrid::mouse_press(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    if (view_->editor)
        end_editor(true);
    int c = -1, r = -1;
    MouseToCell(x, y, c, r);
    if (c < 0)
        return;
    if ((options_ & goColSizing) && r < fixedRows_) {
        const TRect cr = CellRect(c, r);
        if (std::abs(x - cr.Right) <= 3 || std::abs(x - cr.Left) <= 3) {
            view_->sizingCol = std::abs(x - cr.Right) <= 3 ? c : c - 1;
            view_->sizingStart = x;
            view_->sizingWidth = colWidths(view_->sizingCol);
            if (view_->sizingCol >= 0)
                return;
            view_->sizingCol = -1;
        }
    }
    if (c < fixedCols_ || r < fixedRows_) {
        view_->pressedFixedCol = c;
        view_->pressedFixedRow = r;
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if ((mods & Qt::ShiftModifier) && (options_ & goRangeSelect) && !(options_ & goRowSelect)) {
        col_ = c;
        row_ = r;
        selection_ = Rect(std::min(anchorCol_, c), std::min(anchorRow_, r), std::max(anchorCol_, c),
                          std::max(anchorRow_, r));
        Invalidate();
        Click();
        return;
    }
    move_current(c, r, true);
}

void TStringGrid::key_press(int key, Qt::KeyboardModifiers)
{
    if (view_->editor)
        return;
    int c = std::max(col_, fixedCols_), r = std::max(row_, fixedRows_);
    switch (key) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= std::max(1, visibleRowCount() - 1); break;
    case Qt::Key_PageDown: r += std::max(1, visibleRowCount() - 1); break;
    case Qt::Key_Home: c = fixedCols_; break;
    case Qt::Key_End: c = colCount_ - 1; break;
    case Qt::Key_F2:
        if (options_ & goEditing)
            start_editor(cells(col_, row_), false);
        return;
    default: return;
    }
    r = std::clamp(r, fixedRows_, rowCount_ - 1);
    c = std::clamp(c, fixedCols_, colCount_ - 1);
    if (r != row_ || c != col_)
        move_current(c, r, true);
}

void TStringGrid::start_editor(const QString& initial, bool replace)
{
    if (view_->editor || col_ < fixedCols_ || row_ < fixedRows_)
        return;
    const TRect r = CellRect(col_, row_);
    if (r.Width() <= 0)
        return;
    editCol_ = col_;
    editRow_ = row_;
    auto* ed = new QLineEdit(view_);
    view_->editor = ed;
    ed->setFrame(false);
    ed->setFont(Font().qfont());
    ed->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    ed->setText(initial);
    if (!replace)
        ed->selectAll();
    QObject::connect(ed, &QLineEdit::returnPressed, ed, [this] { end_editor(true); });
    // Leaving the cell for another control keeps what was typed, as Enter
    // does; the focus stays where the user put it.
    QObject::connect(ed, &QLineEdit::editingFinished, ed, [this, ed] {
        if (view_->editor == ed && !ed->hasFocus())
            end_editor(true, false);
    });
    ed->show();
    ed->setFocus();
}

bool TStringGrid::editorMode() const
{
    return view_->editor != nullptr;
}

void TStringGrid::setEditorMode(bool on)
{
    if (on && (options_ & goEditing))
        start_editor(cells(col_, row_), false);
    else if (!on)
        end_editor(true, false);
}

void TStringGrid::end_editor(bool commit, bool refocus)
{
    QLineEdit* ed = view_->editor;
    if (!ed)
        return;
    view_->editor = nullptr;
    if (commit)
        setCells(editCol_, editRow_, ed->text());
    ed->hide();
    ed->deleteLater();
    if (refocus)
        view_->setFocus();
}
