#include "Grids.h"
#include "screenshot.h"
#include "testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <random>
#include <set>

class TestGrids : public QObject {
    Q_OBJECT
private slots:
    void cells_survive_shrink_and_growth();
    void rows_and_cols_as_lists();
    void clear_cells_matches_clearing_one_by_one();
    void repeated_clears_and_writes_match_one_by_one();
    void refills_with_the_same_text_match_one_by_one();
    void scroll_bars_follow_the_cell_extents();
    void scroll_layout_after_any_changes_as_built_fresh();
    void fill_cells_matches_setting_one_by_one();
    void column_cells_match_setting_one_by_one();
    void fixed_rows_follow_the_row_count();
    void owner_draw_gets_every_visible_cell_with_its_rect();
    void hidden_columns_take_no_room();
    void mouse_to_cell_data();
    void mouse_to_cell();
    void current_cell_from_code_and_by_mouse();
    void select_cell_can_refuse();
    void typed_cell_text_is_kept_when_editing_ends();
    void scrolled_grid_keeps_fixed_rows();
    void screenshot();

private:
    // Whether the first cols by rows cells of both grids read the same,
    // empty cells null in both.
    static bool same_cells(const TStringGrid& a, const TStringGrid& b, int cols, int rows)
    {
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                if (a.cells(c, r) != b.cells(c, r) || a.cells(c, r).isNull() != b.cells(c, r).isNull())
                    return false;
        return true;
    }
    // Cells c0..c1 by r0..r1 given the text: in one call on bulk, one by
    // one on loop; and the same for clearing.
    struct Box {
        int c0, r0, c1, r1;
    };
    static void fill_both(TStringGrid& bulk, TStringGrid& loop, Box b, const QString& text)
    {
        bulk.FillCells(b.c0, b.r0, b.c1, b.r1, text);
        for (int c = b.c0; c <= b.c1; ++c)
            for (int r = b.r0; r <= b.r1; ++r)
                loop.setCells(c, r, text);
    }
    static void clear_both(TStringGrid& bulk, TStringGrid& loop, Box b)
    {
        bulk.ClearCells(b.c0, b.r0, b.c1, b.r1);
        for (int c = b.c0; c <= b.c1; ++c)
            for (int r = b.r0; r <= b.r1; ++r)
                loop.setCells(c, r, QString());
    }
    // 4 columns of 64, 5 rows of 24, one fixed row and column, 1-px lines.
    static void shape(TStringGrid& g)
    {
        g.setBounds(0, 0, 400, 300);
        g.setColCount(4);
        g.setRowCount(5);
        g.setDefaultColWidth(64);
        g.setDefaultRowHeight(24);
    }
};

void TestGrids::cells_survive_shrink_and_growth()
{
    TStringGrid g;
    shape(g);
    g.setCells(3, 4, QStringLiteral("corner"));
    g.setCells(9, 9, QStringLiteral("beyond"));
    QCOMPARE(g.cells(3, 4), QStringLiteral("corner"));
    g.setRowCount(2);
    g.setColCount(2);
    g.setRowCount(5);
    g.setColCount(4);
    QCOMPARE(g.cells(3, 4), QStringLiteral("corner"));
    QCOMPARE(g.cells(9, 9), QStringLiteral("beyond"));
    QCOMPARE(g.cells(2, 2), QString());
    QCOMPARE(g.cells(-1, 0), QString());
}

void TestGrids::rows_and_cols_as_lists()
{
    TStringGrid g;
    shape(g);
    g.setRows(1, {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(g.Rows(1), (QStringList{"a", "b", "", ""}));
    g.setCells(3, 1, QStringLiteral("x"));
    g.setRows(1, {QStringLiteral("c")});
    QCOMPARE(g.cells(3, 1), QString());  // the row is replaced whole
    g.setCols(2, {QStringLiteral("h"), QStringLiteral("1")});
    QCOMPARE(g.Cols(2), (QStringList{"h", "1", "", "", ""}));
}

void TestGrids::clear_cells_matches_clearing_one_by_one()
{
    // Cells inside and around the grid, also in columns and rows beyond
    // its shape; the bulk clear must leave exactly what the loop leaves.
    struct Shape {
        int cols, rows;
    };
    for (const Shape shapeNow : {Shape{4, 5}, Shape{1, 1}, Shape{2, 9}, Shape{12, 3}}) {
        TStringGrid bulk, loop;
        for (TStringGrid* g : {&bulk, &loop}) {
            g->setColCount(12);
            g->setRowCount(12);
            for (int c = 0; c < 12; ++c)
                for (int r = 0; r < 12; ++r)
                    if ((c * 7 + r * 3) % 4 != 0)
                        g->setCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
            g->setCells(40, 2, QStringLiteral("far right"));
            g->setCells(1, 40, QStringLiteral("far down"));
            g->setColCount(shapeNow.cols);
            g->setRowCount(shapeNow.rows);
        }
        bulk.ClearCells();
        for (int c = 0; c < loop.colCount(); ++c)
            for (int r = 0; r < loop.rowCount(); ++r)
                loop.setCells(c, r, QString());
        for (int c = 0; c <= 40; ++c)
            for (int r = 0; r <= 40; ++r)
                QCOMPARE(bulk.cells(c, r), loop.cells(c, r));
    }
    // A rectangle of cells, reaching past the grid's shape and before its
    // first cell.
    struct Box {
        int c0, r0, c1, r1;
    };
    for (const Box box : {Box{0, 0, 3, 91}, Box{-2, 1, 2, 2}, Box{2, 3, 50, 50}, Box{5, 5, 4, 4}}) {
        TStringGrid bulk, loop;
        for (TStringGrid* g : {&bulk, &loop}) {
            g->setColCount(4);
            g->setRowCount(4);
            for (int c = 0; c < 12; ++c)
                for (int r = 0; r < 12; ++r)
                    if ((c + r) % 3 != 0)
                        g->setCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
        }
        bulk.ClearCells(box.c0, box.r0, box.c1, box.r1);
        for (int c = box.c0; c <= box.c1; ++c)
            for (int r = box.r0; r <= box.r1; ++r)
                loop.setCells(c, r, QString());
        for (int c = 0; c < 14; ++c)
            for (int r = 0; r < 14; ++r)
                QCOMPARE(bulk.cells(c, r), loop.cells(c, r));
    }
    // Writing the text a cell already holds leaves it as it is.
    TStringGrid g;
    g.setCells(1, 1, QStringLiteral("same"));
    g.setCells(1, 1, QStringLiteral("same"));
    QCOMPARE(g.cells(1, 1), QStringLiteral("same"));
    g.setCells(1, 1, QString());
    g.setCells(1, 1, QString());
    QCOMPARE(g.cells(1, 1), QString());
}

void TestGrids::repeated_clears_and_writes_match_one_by_one()
{
    // Grids are cleared again and again between writes and fills above,
    // inside and below the rows cleared before: a clear must always find
    // every text, whatever was written and cleared earlier.
    std::mt19937 rng(14);
    for (int round = 0; round < 40; ++round) {
        TStringGrid bulk, loop;
        const int startRows = 1 + static_cast<int>(rng() % 30);
        for (TStringGrid* g : {&bulk, &loop}) {
            g->setColCount(6);
            g->setRowCount(startRows);
        }
        for (int step = 0; step < 60; ++step) {
            const unsigned what = rng() % 5;
            if (what == 0) {
                bulk.ClearCells();
                for (int c = 0; c < loop.colCount(); ++c)
                    for (int r = 0; r < loop.rowCount(); ++r)
                        loop.setCells(c, r, QString());
            } else if (what == 1) {
                const int c0 = static_cast<int>(rng() % 8) - 1, r0 = static_cast<int>(rng() % 40) - 1;
                const int c1 = c0 + static_cast<int>(rng() % 4), r1 = r0 + static_cast<int>(rng() % 20);
                bulk.ClearCells(c0, r0, c1, r1);
                for (int c = c0; c <= c1; ++c)
                    for (int r = r0; r <= r1; ++r)
                        loop.setCells(c, r, QString());
            } else if (what == 2) {
                const int c0 = static_cast<int>(rng() % 8) - 1, r0 = static_cast<int>(rng() % 40) - 1;
                const int c1 = c0 + static_cast<int>(rng() % 4), r1 = r0 + static_cast<int>(rng() % 10);
                const QString text = rng() % 4 == 0 ? QString() : QStringLiteral("f%1").arg(step);
                bulk.FillCells(c0, r0, c1, r1, text);
                for (int c = c0; c <= c1; ++c)
                    for (int r = r0; r <= r1; ++r)
                        loop.setCells(c, r, text);
            } else {
                const int c = static_cast<int>(rng() % 8), r = static_cast<int>(rng() % 40);
                const QString text = rng() % 5 == 0 ? QString() : QString::number(step);
                bulk.setCells(c, r, text);
                loop.setCells(c, r, text);
            }
            if (rng() % 10 == 0) {
                const int rows = 1 + static_cast<int>(rng() % 40);
                bulk.setRowCount(rows);
                loop.setRowCount(rows);
            }
        }
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 42; ++r)
                QCOMPARE(bulk.cells(c, r), loop.cells(c, r));
    }
}

void TestGrids::refills_with_the_same_text_match_one_by_one()
{
    // A grid filled again and again with the same few texts (the same
    // string, or an equal one made apart), with single cells written and
    // ranges cleared in between, inside, at the edges of and around the
    // rows filled before: every cell must read as if set one by one.
    std::mt19937 rng(21);
    const QString blank = QStringLiteral(" ");
    const QString texts[] = {blank, QString(1, QLatin1Char(' ')), QStringLiteral("x"), QString()};
    for (int round = 0; round < 60; ++round) {
        TStringGrid bulk, loop;
        for (TStringGrid* g : {&bulk, &loop}) {
            g->setColCount(4);
            g->setRowCount(30);
        }
        for (int step = 0; step < 80; ++step) {
            const unsigned what = rng() % 6;
            const int c0 = static_cast<int>(rng() % 5) - 1, r0 = static_cast<int>(rng() % 34) - 2;
            const int c1 = c0 + static_cast<int>(rng() % 3), r1 = r0 + static_cast<int>(rng() % 24);
            if (what <= 2) {
                fill_both(bulk, loop, {c0, r0, c1, r1}, texts[what == 0 ? 0 : rng() % std::size(texts)]);
            } else if (what == 3) {
                clear_both(bulk, loop, {c0, r0, c1, r1});
            } else {
                const QString text = rng() % 3 == 0 ? QString() : rng() % 2 == 0 ? blank : QString::number(step);
                bulk.setCells(c0 + 1, r0 + 2, text);
                loop.setCells(c0 + 1, r0 + 2, text);
            }
            QVERIFY2(same_cells(bulk, loop, 7, 60), qPrintable(QStringLiteral("round %1, step %2").arg(round).arg(step)));
        }
    }
}

void TestGrids::scroll_bars_follow_the_cell_extents()
{
    // A scroll bar shows when the cells, each with its own width or height
    // and its grid line (a hidden one taking no room), do not fit.
    struct Case {
        int cols, rows, lineWidth;
        std::vector<std::pair<int, int>> widths, heights;   // (index, size)
    };
    const Case cases[] = {
        {4, 5, 1, {}, {}},
        {7, 14, 1, {}, {}},
        {6, 5, 1, {{1, -1}, {2, -1}}, {}},
        {5, 13, 1, {}, {{0, -1}, {3, 2}, {40, 500}}},
        {3, 3, 0, {{0, 250}, {9, 1000}}, {{1, 200}}},
        {9, 2, 2, {{-1, 900}, {8, 1}}, {{1, -2}}},
    };
    for (const Case& k : cases) {
        QWidget form;
        TStringGrid g(&form);
        g.setBounds(0, 0, 400, 300);
        g.setGridLineWidth(k.lineWidth);
        g.setColCount(k.cols);
        g.setRowCount(k.rows);
        for (const auto& [i, w] : k.widths)
            g.setColWidths(i, w);
        for (const auto& [i, h] : k.heights)
            g.setRowHeights(i, h);
        g.setColCount(k.cols);
        int width = 0, height = 0;
        for (int c = 0; c < k.cols; ++c)
            width += std::max(0, g.colWidths(c) + k.lineWidth);
        for (int r = 0; r < k.rows; ++r)
            height += std::max(0, g.rowHeights(r) + k.lineWidth);
        bool needV = false, needH = false;
        for (int pass = 0; pass < 2; ++pass) {
            needH = width > 400 - (needV ? 16 : 0);
            needV = height > 300 - (needH ? 16 : 0);
        }
        bool shownV = false, shownH = false;
        for (QScrollBar* bar : g.findChildren<QScrollBar*>())
            (bar->orientation() == Qt::Vertical ? shownV : shownH) = !bar->isHidden();
        QCOMPARE(shownH, needH);
        QCOMPARE(shownV, needV);
    }
}

namespace {

// The scroll bars and the view as a user sees them: which bars show, where
// they and the view stand, and the bars' ranges and positions (a hidden bar
// keeps what it last had: only that it is hidden counts).
QString grid_scroll_state(TStringGrid& g)
{
    QString out;
    for (QWidget* w : g.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) {
            out += QStringLiteral("[hidden %1]").arg(QString::fromLatin1(w->metaObject()->className()));
            continue;
        }
        const QRect r = w->geometry();
        out += QStringLiteral("[%1 %2 %3,%4 %5x%6").arg(QString::fromLatin1(w->metaObject()->className()))
                   .arg(w->isHidden()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        if (auto* bar = qobject_cast<QScrollBar*>(w))
            out += QStringLiteral(" %1 %2..%3 @%4").arg(int(bar->orientation())).arg(bar->minimum()).arg(bar->maximum()).arg(bar->value());
        out += QLatin1Char(']');
    }
    return out;
}

}   // namespace

void TestGrids::scroll_layout_after_any_changes_as_built_fresh()
{
    // A grid lays its bars out again only when something they depend on has
    // changed: after any run of changes, many of them setting what stands
    // already, its bars must stand as on a grid built afresh with the end
    // state.
    std::mt19937 rng(5);
    for (int sequence = 0; sequence < 60; ++sequence) {
        // Shown: a resize reaches the grid at once.
        QWidget form;
        TStringGrid g(&form);
        g.setBounds(0, 0, 300, 200);
        form.show();
        struct Sizes {
            std::vector<std::pair<int, int>> widths, heights;
            int defaultWidth = 64, defaultHeight = 24;
        } sizes;
        for (int step = 0; step < 40; ++step) {
            const int op = static_cast<int>(rng() % 12);
            const int small = static_cast<int>(rng() % 4);
            switch (op) {
            case 0: g.setColCount(small == 0 ? g.colCount() : 1 + static_cast<int>(rng() % 12)); break;
            case 1: g.setRowCount(small == 0 ? g.rowCount() : 1 + static_cast<int>(rng() % 30)); break;
            case 2: g.setFixedRows(static_cast<int>(rng() % 3)); break;
            case 3: g.setFixedCols(static_cast<int>(rng() % 3)); break;
            case 4: g.setTopRow(static_cast<int>(rng() % 20)); break;
            case 5: g.setLeftCol(static_cast<int>(rng() % 8)); break;
            case 6: {
                const int c = static_cast<int>(rng() % 8), w = small == 0 ? -1 : 20 + static_cast<int>(rng() % 150);
                g.setColWidths(c, w);
                sizes.widths.push_back({c, w});
                break;
            }
            case 7: {
                const int r = static_cast<int>(rng() % 20), h = 10 + static_cast<int>(rng() % 60);
                g.setRowHeights(r, h);
                sizes.heights.push_back({r, h});
                break;
            }
            case 8:
                sizes.defaultWidth = small == 0 ? g.defaultColWidth() : 30 + static_cast<int>(rng() % 60);
                g.setDefaultColWidth(sizes.defaultWidth);
                sizes.widths.clear();
                break;
            case 9: {
                // One side or both.
                const int w = small == 1 ? g.width() : 120 + static_cast<int>(rng() % 300);
                const int h = small == 0 ? g.height() : 80 + static_cast<int>(rng() % 200);
                g.setBounds(0, 0, w, h);
                break;
            }
            case 10: g.setScrollBars(static_cast<TScrollStyle>(rng() % 4)); break;
            default: g.Repaint(); break;
            }
        }
        QWidget freshForm;
        TStringGrid fresh(&freshForm);
        freshForm.show();
        fresh.setBounds(0, 0, g.width(), g.height());
        fresh.setDefaultColWidth(sizes.defaultWidth);
        for (const auto& [c, w] : sizes.widths)
            fresh.setColWidths(c, w);
        for (const auto& [r, h] : sizes.heights)
            fresh.setRowHeights(r, h);
        fresh.setColCount(g.colCount());
        fresh.setRowCount(g.rowCount());
        fresh.setFixedCols(g.fixedCols());
        fresh.setFixedRows(g.fixedRows());
        fresh.setScrollBars(g.scrollBars());
        fresh.setTopRow(g.topRow());
        fresh.setLeftCol(g.leftCol());
        QCOMPARE(fresh.topRow(), g.topRow());
        QCOMPARE(fresh.leftCol(), g.leftCol());
        QCOMPARE(grid_scroll_state(g), grid_scroll_state(fresh));
    }
}

void TestGrids::fill_cells_matches_setting_one_by_one()
{
    // Rectangles reaching past the grid's shape, before its first cell and
    // past the cells held so far; texts the cells hold already (the same
    // string or an equal one), other texts and the empty text.
    struct Box {
        int c0, r0, c1, r1;
    };
    const QString blank = QStringLiteral(" ");
    const QString equalBlank = QString(QLatin1Char(' '));
    for (const QString& text : {blank, equalBlank, QStringLiteral("x"), QString(), QStringLiteral("")}) {
        for (const Box box : {Box{0, 0, 3, 91}, Box{-2, 1, 2, 2}, Box{2, 3, 50, 50}, Box{5, 5, 4, 4}, Box{0, 0, 0, 0}}) {
            TStringGrid bulk, loop;
            for (TStringGrid* g : {&bulk, &loop}) {
                g->setColCount(4);
                g->setRowCount(4);
                for (int c = 0; c < 12; ++c)
                    for (int r = 0; r < 12; ++r)
                        if ((c + r) % 3 == 1)
                            g->setCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
                        else if ((c + r) % 3 == 2)
                            g->setCells(c, r, blank);
            }
            bulk.FillCells(box.c0, box.r0, box.c1, box.r1, text);
            for (int c = box.c0; c <= box.c1; ++c)
                for (int r = box.r0; r <= box.r1; ++r)
                    loop.setCells(c, r, text);
            for (int c = 0; c < 55; ++c)
                for (int r = 0; r < 95; ++r) {
                    QCOMPARE(bulk.cells(c, r), loop.cells(c, r));
                    QCOMPARE(bulk.cells(c, r).isNull(), loop.cells(c, r).isNull());
                }
        }
    }
}

void TestGrids::column_cells_match_setting_one_by_one()
{
    // Whole columns handed over again and again (a list refilled), partly
    // with the texts they hold, partly with others and with empty texts of
    // both kinds, among fills, clears and single writes inside, at the edges
    // of and past the rows handed over before: every cell must read as if
    // set one by one, and a fill after it must still find every cell.
    std::mt19937 rng(50);
    const QString blank = QStringLiteral(" ");
    for (int round = 0; round < 60; ++round) {
        TStringGrid bulk, loop;
        for (TStringGrid* g : {&bulk, &loop}) {
            g->setColCount(4);
            g->setRowCount(30);
        }
        for (int step = 0; step < 60; ++step) {
            const unsigned what = rng() % 6;
            const int c0 = static_cast<int>(rng() % 5), r0 = static_cast<int>(rng() % 34);
            const int c1 = c0 + static_cast<int>(rng() % 3), r1 = r0 + static_cast<int>(rng() % 24);
            if (what <= 2) {
                std::vector<QString> texts;
                for (int r = r0; r <= r1; ++r) {
                    const unsigned kind = rng() % 5;
                    texts.push_back(kind == 0   ? QString()
                                    : kind == 1 ? QStringLiteral("")
                                    : kind == 2 ? blank
                                    : kind == 3 ? loop.cells(c0, r)
                                                : QStringLiteral("%1/%2").arg(step).arg(r));
                }
                for (int r = r0; r <= r1; ++r)
                    loop.setCells(c0, r, texts[static_cast<std::size_t>(r - r0)]);
                bulk.setColumnCells(c0, r0, std::move(texts));
            } else if (what == 3) {
                fill_both(bulk, loop, {c0, r0, c1, r1}, blank);
            } else if (what == 4) {
                clear_both(bulk, loop, {c0, r0, c1, r1});
            } else {
                const QString text = rng() % 2 == 0 ? QString() : blank;
                bulk.setCells(c0, r0, text);
                loop.setCells(c0, r0, text);
            }
            QVERIFY2(same_cells(bulk, loop, 8, 60), qPrintable(QStringLiteral("round %1, step %2").arg(round).arg(step)));
        }
    }
    // Nothing before the first row or column.
    TStringGrid g;
    g.setColumnCells(-1, 0, {QStringLiteral("x")});
    g.setColumnCells(0, -1, {QStringLiteral("x")});
    QCOMPARE(g.cells(0, 0), QString());
}

void TestGrids::fixed_rows_follow_the_row_count()
{
    TStringGrid g;
    shape(g);
    g.setFixedRows(1);
    g.setRowCount(1);  // a single row cannot stay fixed
    QCOMPARE(g.fixedRows(), 0);
    QCOMPARE(g.row(), 0);
    g.setRowCount(6);
    g.setFixedRows(2);
    QCOMPARE(g.fixedRows(), 2);
    QCOMPARE(g.row(), 2);
}

void TestGrids::owner_draw_gets_every_visible_cell_with_its_rect()
{
    QWidget form;
    TStringGrid g(&form);
    shape(g);
    g.setColWidths(1, 100);
    g.setRowHeights(0, 35);
    std::map<std::pair<int, int>, TRect> seen;
    std::map<std::pair<int, int>, TGridDrawState> states;
    g.setRow(2);
    g.setCol(1);
    g.OnDrawCell = [&](TObject* sender, int c, int r, TRect rect, TGridDrawState state) {
        QCOMPARE(sender, static_cast<TObject*>(&g));
        seen[{c, r}] = rect;
        states[{c, r}] = state;
        // Owner drawing lands on the grid's canvas.
        g.Canvas()->Brush().setColor(clYellow);
        g.Canvas()->FillRect(Rect(rect.Left, rect.Top, rect.Left + 3, rect.Top + 3));
    };
    g.Repaint();
    QCOMPARE(int(seen.size()), 20);
    // Each cell: its width and height, then one pixel of grid line.
    QCOMPARE(seen[std::make_pair(0, 0)], Rect(0, 0, 64, 35));
    QCOMPARE(seen[std::make_pair(1, 0)], Rect(65, 0, 165, 35));
    QCOMPARE(seen[std::make_pair(2, 1)], Rect(166, 36, 230, 60));
    QCOMPARE(seen[std::make_pair(3, 4)], Rect(231, 111, 295, 135));
    QCOMPARE(states[std::make_pair(0, 2)], int(gdFixed));
    QCOMPARE(states[std::make_pair(1, 2)], int(gdSelected | gdFocused));
    QCOMPARE(states[std::make_pair(2, 2)], 0);
    QCOMPARE(g.CellRect(2, 1), Rect(166, 36, 230, 60));
    QCOMPARE(g.Canvas()->Pixels(166, 36), clYellow);
}

void TestGrids::hidden_columns_take_no_room()
{
    QWidget form;
    TStringGrid g(&form);
    shape(g);
    g.setColWidths(1, -1);
    g.setRowHeights(2, -1);
    std::set<std::pair<int, int>> seen;
    g.OnDrawCell = [&](TObject*, int c, int r, TRect, TGridDrawState) { seen.insert({c, r}); };
    g.Repaint();
    QVERIFY(!seen.count({1, 0}));
    QVERIFY(!seen.count({0, 2}));
    QCOMPARE(g.CellRect(2, 0), Rect(65, 0, 129, 24));
    QCOMPARE(g.CellRect(0, 3), Rect(0, 50, 64, 74));
}

void TestGrids::mouse_to_cell_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("first pixel") << QPoint(0, 0) << 0 << 0;
    QTest::newRow("last pixel of cell 0") << QPoint(63, 23) << 0 << 0;
    QTest::newRow("grid line counts to the cell before") << QPoint(64, 24) << 0 << 0;
    QTest::newRow("next cell") << QPoint(65, 25) << 1 << 1;
    QTest::newRow("last cell") << QPoint(259, 124) << 3 << 4;
    QTest::newRow("right of the cells") << QPoint(300, 10) << -1 << -1;
    QTest::newRow("below the cells") << QPoint(10, 200) << -1 << -1;
}

void TestGrids::mouse_to_cell()
{
    QFETCH(QPoint, at);
    QFETCH(int, col);
    QFETCH(int, row);
    TStringGrid g;
    shape(g);
    int c = 99, r = 99;
    g.MouseToCell(at.x(), at.y(), c, r);
    QCOMPARE(c, col);
    QCOMPARE(r, row);
}

void TestGrids::current_cell_from_code_and_by_mouse()
{
    QWidget form;
    form.resize(500, 400);
    TStringGrid g(&form);
    shape(g);
    form.show();
    int clicks = 0, selects = 0;
    g.OnClick = [&](TObject*) { ++clicks; };
    g.OnSelectCell = [&](TObject*, int, int, bool&) { ++selects; };
    g.setRow(3);  // the old grid asked and clicked here too
    QCOMPARE(g.row(), 3);
    QCOMPARE(clicks, 1);
    QCOMPARE(selects, 1);
    g.setRow(3);  // same row: nothing
    QCOMPARE(clicks, 1);
    QVERIFY_THROWS_EXCEPTION(Exception, g.setRow(5));

    // The program clears the selection with a rectangle of -1.
    g.setSelection(Rect(-1, -1, -1, -1));
    QCOMPARE(g.row(), -1);

    // A click on a cell makes it current and fires OnClick once.
    const TRect cell = g.CellRect(2, 1);
    QWidget* view = g.childAt(cell.Left + 5, cell.Top + 5);
    QVERIFY(view);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(cell.Left + 5, cell.Top + 5));
    QCOMPARE(g.col(), 2);
    QCOMPARE(g.row(), 1);
    QCOMPARE(clicks, 2);
    QCOMPARE(g.selection(), Rect(2, 1, 2, 1));
    // Arrow down moves on.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(g.row(), 2);
}

// Text typed into an editable cell belongs to the cell whether the user
// ends with Enter, leaves the cell for another control, or a button that
// takes no focus ends the editing before it reads the cell.
void TestGrids::typed_cell_text_is_kept_when_editing_ends()
{
    QWidget form;
    form.resize(300, 200);
    TStringGrid g(&form);
    g.setBounds(5, 5, 125, 62);
    g.setColCount(2);
    g.setRowCount(3);
    g.setFixedCols(0);
    g.setFixedRows(2);
    g.setDefaultRowHeight(18);
    g.setColWidths(0, 40);
    g.setColWidths(1, 80);
    g.setOptions(g.options() | goEditing);
    g.setCells(1, 2, QStringLiteral("3000"));
    QLineEdit other(&form);
    other.move(5, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, 60000));

    const auto type_over = [&](const QString& typed) {
        const TRect cell = g.CellRect(1, 2);
        QWidget* view = g.childAt(cell.Left + 5, cell.Top + 5);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(cell.Left + 5, cell.Top + 5));
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(g.editorMode());
        QLineEdit* editor = nullptr;
        for (auto* e : g.findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, typed);
    };
    type_over(QStringLiteral("2000,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(g.cells(1, 2), QStringLiteral("2000,5"));

    type_over(QStringLiteral("1,2,3"));
    other.setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(g.cells(1, 2), QStringLiteral("1,2,3"));
    QVERIFY(!g.editorMode());
    QVERIFY(other.hasFocus());

    type_over(QStringLiteral("12a"));
    g.setEditorMode(false);
    QCOMPARE(g.cells(1, 2), QStringLiteral("12a"));
    QVERIFY(!g.editorMode());
}

void TestGrids::select_cell_can_refuse()
{
    TStringGrid g;
    shape(g);
    g.OnSelectCell = [](TObject*, int, int r, bool& can) { can = r != 3; };
    g.setRow(3);
    QCOMPARE(g.row(), 1);
    g.setRow(4);
    QCOMPARE(g.row(), 4);
    // Row select spans the non-fixed columns.
    g.setOptions(g.options() | goRowSelect);
    g.setRow(2);
    QCOMPARE(g.selection(), Rect(1, 2, 3, 2));
}

void TestGrids::scrolled_grid_keeps_fixed_rows()
{
    QWidget form;
    TStringGrid g(&form);
    shape(g);
    g.setBounds(0, 0, 300, 100);
    g.setRowCount(50);
    std::set<int> rows;
    g.OnDrawCell = [&](TObject*, int, int r, TRect, TGridDrawState) { rows.insert(r); };
    g.setTopRow(20);
    g.Repaint();
    QVERIFY(rows.count(0));
    QVERIFY(rows.count(20));
    QVERIFY(!rows.count(1));
    QVERIFY(!rows.count(19));
    QCOMPARE(g.CellRect(1, 20).Top, 25);
    QCOMPARE(g.CellRect(1, 5), TRect{});
    QVERIFY(g.visibleRowCount() >= 2 && g.visibleRowCount() <= 3);
    // Choosing a row below the view scrolls it in.
    g.setRow(40);
    QVERIFY(g.topRow() > 20 && g.topRow() <= 40);
    QVERIFY(g.CellRect(1, 40).Bottom <= 100);
}

void TestGrids::screenshot()
{
    QWidget form;
    form.resize(420, 220);
    TStringGrid g(&form);
    g.setBounds(10, 10, 400, 200);
    g.setColCount(5);
    g.setRowCount(12);
    g.setRowHeights(0, 35);
    for (int c = 0; c < 5; ++c)
        g.setCells(c, 0, QStringLiteral("Col %1").arg(c));
    for (int r = 1; r < 12; ++r)
        for (int c = 0; c < 5; ++c)
            g.setCells(c, r, QString::number(r * 10 + c));
    g.OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState) {
        if (c != 4 || r == 0)
            return;
        TCanvas* cv = g.Canvas();
        cv->Brush().setColor(r % 2 ? clYellow : clSkyBlue);
        cv->Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
        cv->Brush().setColor(clBlack);
        cv->Polygon({Point(rect.Left + 2, rect.Top + 3), Point(rect.Left + 7, rect.Top + 8),
                     Point(rect.Left + 2, rect.Top + 13)});
        cv->Brush().setStyle(bsClear);
        const QString t = g.cells(c, r);
        cv->TextOut(rect.Right - cv->TextWidth(t) - 4, rect.Top + 2, t);
    };
    form.show();
    g.setRow(3);
    QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
    pontix_test::save_screenshot(&form, QStringLiteral("grids_owner_drawn"));
}

PONTIX_TEST_MAIN(TestGrids)
#include "tst_grids.moc"
