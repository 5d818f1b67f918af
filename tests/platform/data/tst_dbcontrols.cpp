// Data-aware controls on the project book: the grid mirrors the rows and
// the shared cursor, typing into an edit writes the field on Post, and the
// navigator acts on the dataset.
#include "DBCtrls.h"
#include "DBGrids.h"
#include "Forms.h"
#include "dbfixture.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using dbfixture::exec;
using dbfixture::scalar;

namespace {

// A fresh project book in its own temporary directory, so what one test posts or deletes never
// reaches the next. Member order matters: query takes the address of conn, so conn must exist
// first. Destruction runs backwards, so source, query and conn are gone before dir removes the
// directory.
struct ProjectBook {
    QTemporaryDir dir;
    QString path;
    TADOConnection conn;
    TADOQuery query{&conn};
    TDataSource source;

    // Creates the table from the project's own SQL script, adds two rows and wires connection,
    // query and source together. The query stays closed, so a test can bind its controls first and
    // then watch what Open does to them.
    ProjectBook()
    {
        path = dir.path() + QStringLiteral("/pontix_PRO.db");
        exec(path, dbfixture::read_source(QStringLiteral("data/db/pontix_PRO.sql")));
        // The rows go in against their sort order, so 2024-001 (Schule) comes first only through
        // the query's order by. Row 0 is therefore Schule and row 1 Klinik in all tests. The \r\n
        // is a real line break inside Firma, which the memo tests rely on.
        exec(path, QStringLiteral("INSERT INTO projektbuch (Kundennummer, Projekt, Baugruppe, Firma) VALUES "
                                  "('2024-002', 'Klinik', 'Keller', 'Haustechnik Nord'),"
                                  "('2024-001', 'Schule', 'Dach', 'Firma A\r\nAbteilung B');"));
        conn.setConnectionString(path);
        query.SQL.Add(QStringLiteral("select * from projektbuch order by Kundennummer, Projekt, Baugruppe"));
        source.setDataSet(&query);
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own. Every one builds its own ProjectBook, so
// they don't depend on the order they run in.
class TestDBControls : public QObject {
    Q_OBJECT

private slots:
    // Checks the link between grid and dataset in both directions: Next must move the grid's
    // current row, and a click in the grid must move the dataset.
    void grid_shows_rows_and_follows_the_cursor()
    {
        ProjectBook book;
        QWidget window;
        window.resize(640, 300);
        TDBGrid grid(&window);
        grid.setBounds(0, 0, 620, 200);
        TColumn& number = grid.Columns.Add();
        number.FieldName = QStringLiteral("Kundennummer");
        number.Width = 150;
        number.Alignment = taRightJustify;
        grid.Columns.Add().FieldName = QStringLiteral("Projekt");
        TColumn& group = grid.Columns.Add();
        group.FieldName = QStringLiteral("Baugruppe");
        group.Title.Caption = QStringLiteral("Gruppe");
        grid.LayoutChanged();
        grid.setDataSource(&book.source);
        book.query.Open();
        window.show();

        QCOMPARE(grid.row_count(), 2);
        QCOMPARE(grid.cell_text(0, 0), QStringLiteral("2024-001"));
        QCOMPARE(grid.cell_text(1, 1), QStringLiteral("Klinik"));
        auto* model = grid.table_view()->model();
        // The third column has a title of its own, so the header shows Gruppe and not the field
        // name Baugruppe.
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Gruppe"));
        QCOMPARE(grid.table_view()->columnWidth(0), 151);  // the cells plus the grid line
        QCOMPARE(grid.current_row(), 0);

        book.query.Next();
        QCOMPARE(grid.table_view()->currentIndex().row(), 1);
        TColumn* clicked = nullptr;
        grid.OnCellClick = [&](TColumn* c) { clicked = c; };
        // Grid rows count from 0 and RecNo from 1, so a click on row 0 gives RecNo 1. The second
        // argument is the column, and the handler must receive the grid's own column object, hence
        // the comparison of addresses.
        grid.click_row(0, 1);
        QCOMPARE(book.query.RecNo(), 1);
        QCOMPARE(clicked, &grid.Columns[1]);
        pontix_test::save_screenshot(&window, QStringLiteral("dbgrid_project_book"));
    }

    /// Keys typed while the grid has the focus (the digits meant for the
    /// field beside it) choose no other row: a row is chosen by a click or
    /// the arrow keys.
    void typed_keys_choose_no_row()
    {
        ProjectBook book;
        QWidget window;
        window.resize(640, 300);
        TDBGrid grid(&window);
        grid.setBounds(0, 0, 620, 200);
        grid.Columns.Add().FieldName = QStringLiteral("Kundennummer");
        grid.Columns.Add().FieldName = QStringLiteral("Projekt");
        grid.LayoutChanged();
        grid.setDataSource(&book.source);
        book.query.Open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Starts from a known row, so any later move can only come from the keys.
        grid.click_row(0, 0);
        grid.table_view()->setFocus();
        QCOMPARE(book.query.FieldByName(QStringLiteral("Kundennummer")).AsString(), QStringLiteral("2024-001"));

        // By default a Qt item view searches the current column for typed text. 2024-002 is
        // exactly the number in row 1, so that search would carry the shared cursor there; the
        // grid must stay on row 0.
        QTest::keyClicks(grid.table_view(), QStringLiteral("2024-002"));
        QTest::keyClicks(grid.table_view(), QStringLiteral("K"));
        QCOMPARE(grid.current_row(), 0);
        QCOMPARE(book.query.FieldByName(QStringLiteral("Kundennummer")).AsString(), QStringLiteral("2024-001"));

        // Switching off the search must not cost the arrow keys: Down goes from row 0 to row 1 and
        // takes the dataset along.
        QTest::keyClick(grid.table_view(), Qt::Key_Down);
        QCOMPARE(book.query.FieldByName(QStringLiteral("Kundennummer")).AsString(), QStringLiteral("2024-002"));
    }

    // Owner drawing gets each visible cell once, with its rectangle in the
    // grid's coordinates and the painted row's values, and what it draws
    // is what the grid shows; the shared cursor stays where it was.
    void owner_drawing_paints_every_cell_without_moving_the_cursor()
    {
        ProjectBook book;
        QWidget window;
        window.resize(420, 160);
        TDBGrid grid(&window);
        grid.setBounds(0, 0, 400, 140);
        // A head shorter than the column: the width stays the one given.
        TColumn& number = grid.Columns.Add();
        number.FieldName = QStringLiteral("Kundennummer");
        number.Title.Caption = QStringLiteral("Nr.");
        // The hidden column sits between the visible ones, so the two ways of counting differ:
        // data columns 0 and 2 are shown as columns 0 and 1.
        TColumn& hidden = grid.Columns.Add();
        hidden.FieldName = QStringLiteral("Firma");
        hidden.Visible = false;
        TColumn& project = grid.Columns.Add();
        project.FieldName = QStringLiteral("Projekt");
        project.Width = 120;
        grid.LayoutChanged();
        grid.setDataSource(&book.source);
        book.query.Open();
        // With the cursor on the last row, painting row 0 needs values from a record that isn't
        // the current one. That is where a grid that moved the cursor to read them would be
        // noticed.
        book.query.Last();
        // The edit shares the source and serves as a witness: a cursor moved during painting would
        // change its text from Klinik to Schule and back.
        TDBEdit edit(&window);
        edit.setDataSource(&book.source);
        edit.setDataField(QStringLiteral("Projekt"));
        edit.setBounds(0, 142, 100, 18);
        // The counters are attached after Open and Last, so those moves aren't counted and both
        // must still be 0 after the paint.
        int scrolls = 0, editChanges = 0;
        book.query.AfterScroll = [&](TDataSet*) { ++scrolls; };
        edit.OnChange = [&](TObject*) { ++editChanges; };

        struct Call {
            int row;
            int dataCol;
            TRect rect;
            QString number;
            bool canvasValid;
        };
        std::vector<Call> calls;
        // Records each call for the checks below and paints one cell. A failing QCOMPARE in here
        // returns from the handler only; the test function itself runs on, though the failure is
        // still recorded.
        grid.OnDrawColumnCell = [&](TObject* sender, const TRect& r, int dataCol, TColumn* column, TGridDrawState) {
            QCOMPARE(sender, &grid);
            QCOMPARE(column, &grid.Columns[dataCol]);
            calls.push_back({grid.painted_row(), dataCol, r, grid.painted_text(QStringLiteral("Kundennummer")),
                             grid.Canvas()->image() != nullptr});
            // The row is picked by its painted value, so the red cell appears in the right place
            // only if painted_text belongs to the row being drawn.
            if (dataCol == 2 && grid.painted_text(QStringLiteral("Projekt")) == QLatin1String("Klinik")) {
                grid.Canvas()->Brush().setColor(clRed);
                grid.Canvas()->FillRect(Rect(r.Left, r.Top, r.Right, r.Bottom));
            }
        };
        window.show();
        // grab renders the window at once, so the handler has run for the cells before calls is
        // examined.
        const QImage shot = window.grab().toImage();

        QCOMPARE(int(calls.size()), 4);  // 2 rows x 2 visible columns
        auto* view = grid.table_view();
        // visualRect answers in viewport coordinates while the handler's rectangle is in the
        // grid's; this offset turns one into the other.
        const QPoint offset = view->viewport()->mapTo(&grid, QPoint(0, 0));
        for (const Call& c : calls) {
            QVERIFY(c.canvasValid);
            QVERIFY(c.dataCol == 0 || c.dataCol == 2);
            const int shown = c.dataCol == 0 ? 0 : 1;
            const QRect v = view->visualRect(view->model()->index(c.row, shown)).translated(offset);
            QCOMPARE(c.rect.Left, v.left());
            QCOMPARE(c.rect.Top, v.top());
            // The column's width; the grid line follows it (likewise the row).
            QCOMPARE(c.rect.Width(), c.dataCol == 0 ? 64 : 120);
            QCOMPARE(c.rect.Height(), view->rowHeight(c.row) - 1);
            QCOMPARE(c.number, c.row == 0 ? QStringLiteral("2024-001") : QStringLiteral("2024-002"));
            // Four calls with no row and column pair repeated mean that no cell was drawn twice at
            // the expense of another.
            const int n = int(std::count_if(calls.begin(), calls.end(),
                                            [&](const Call& o) { return o.row == c.row && o.dataCol == c.dataCol; }));
            QCOMPARE(n, 1);
        }
        // Row 1 (Klinik), shown column 1, is red in the grab; row 0 is not.
        const QPoint red = grid.mapTo(&window, view->visualRect(view->model()->index(1, 1)).center() + offset);
        const QPoint plain = grid.mapTo(&window, view->visualRect(view->model()->index(0, 1)).center() + offset);
        QCOMPARE(shot.pixelColor(red), QColor(Qt::red));
        QVERIFY(shot.pixelColor(plain) != QColor(Qt::red));

        QCOMPARE(book.query.RecNo(), 2);
        QCOMPARE(scrolls, 0);
        QCOMPARE(editChanges, 0);
        QCOMPARE(grid.painted_row(), 1);  // outside a paint: the current row
        pontix_test::save_screenshot(&window, QStringLiteral("dbgrid_owner_drawing"));
    }

    // Without default drawing only what the handler draws shows; with it,
    // DefaultDrawColumnCell writes the field's text in the column's alignment.
    void default_drawing_can_be_switched_off()
    {
        ProjectBook book;
        TDBGrid grid;
        grid.setBounds(0, 0, 300, 100);
        TColumn& number = grid.Columns.Add();
        number.FieldName = QStringLiteral("Kundennummer");
        number.Width = 120;
        grid.LayoutChanged();
        grid.setDataSource(&book.source);
        book.query.Open();
        std::vector<CanvasOp> texts;
        // Records the canvas operations of one default-drawn cell at a time. They are copied to
        // texts before clearRecording empties the list, so the next cell starts from nothing.
        grid.OnDrawColumnCell = [&](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState s) {
            grid.Canvas()->startRecording();
            grid.DefaultDrawColumnCell(r, col, c, s);
            for (const CanvasOp& op : grid.Canvas()->recording())
                texts.push_back(op);
            grid.Canvas()->stopRecording();
            grid.Canvas()->clearRecording();
        };
        grid.setDefaultDrawing(false);
        grid.show();
        grid.grab();
        // Two rows of one column give two operations, so default drawing puts exactly one text
        // operation on the canvas per cell.
        QCOMPARE(int(texts.size()), 2);
        QCOMPARE(texts[0].name, QStringLiteral("TextRect"));
        QCOMPARE(texts[0].text, QStringLiteral("2024-001"));
        QCOMPARE(texts[1].text, QStringLiteral("2024-002"));
    }

    // Edit and memo write to different fields of the same record, and one Post must store both.
    void edit_writes_back_on_post()
    {
        ProjectBook book;
        TDBEdit edit;
        edit.setDataSource(&book.source);
        edit.setDataField(QStringLiteral("Projekt"));
        edit.setMaxLength(60);
        TDBMemo memo;
        memo.setDataSource(&book.source);
        memo.setDataField(QStringLiteral("Firma"));
        int changes = 0;
        // Attached before Open, so loading Schule and then moving to Klinik both count. The check
        // below asks for at least 2, leaving room for more than one change per load.
        edit.OnChange = [&](TObject*) { ++changes; };
        book.query.Open();
        QCOMPARE(edit.Text(), QStringLiteral("Schule"));
        // The stored \r\n arrives in the memo as a single \n.
        QCOMPARE(memo.text_edit()->toPlainText(), QStringLiteral("Firma A\nAbteilung B"));
        book.query.Next();
        QCOMPARE(edit.Text(), QStringLiteral("Klinik"));  // follows the shared cursor
        QVERIFY(changes >= 2);

        edit.line_edit()->setFocus();
        edit.line_edit()->selectAll();
        QTest::keyClicks(edit.line_edit(), QStringLiteral("Klinikum"));
        // Typing alone puts the dataset into edit state; nobody calls Edit.
        QCOMPARE(book.query.State(), dsEdit);
        memo.text_edit()->selectAll();
        QTest::keyClicks(memo.text_edit(), QStringLiteral("Neu"));
        // Neither control is told to commit first, so Post itself has to collect the text still
        // pending in them. The result is read back through the file's path, not through the query
        // that wrote it.
        book.query.Post();
        QCOMPARE(scalar(book.path, QStringLiteral("select Projekt || '|' || Firma from projektbuch where Kundennummer = '2024-002'")),
                 QStringLiteral("Klinikum|Neu"));

        // Cancel shows the stored value again.
        QTest::keyClicks(edit.line_edit(), QStringLiteral("XYZ"));
        QCOMPARE(book.query.State(), dsEdit);
        // What comes back is the posted Klinikum, not the Klinik first loaded.
        book.query.Cancel();
        QCOMPARE(edit.Text(), QStringLiteral("Klinikum"));
    }

    /// The project number's field dropped "_" and its 16th character
    /// without a word: a data field said nothing when it refused a key.
    void edit_says_why_it_refuses_a_key()
    {
        ProjectBook book;
        TForm window;
        window.setClientWidth(300);
        window.setClientHeight(200);
        auto* number = new TDBEdit(&window);
        number->setObjectName("number");
        number->setDataSource(&book.source);
        number->setDataField(QStringLiteral("Kundennummer"));
        // 2024-001 has 8 characters, so a limit of 10 leaves room for exactly two more.
        number->setMaxLength(10);
        // Setting the key to a null character is how a handler refuses it.
        number->OnKeyPress = [](TObject*, QChar& key) {
            if (key == QLatin1Char('_'))
                key = QChar();
        };
        number->setKeyFilterHint([] { return QStringLiteral("kein _"); });
        auto* firm = new TDBMemo(&window);
        firm->setTop(60);
        firm->setDataSource(&book.source);
        firm->setDataField(QStringLiteral("Firma"));
        // Firma counts 19 characters with its line break as one, so C still fits and D is refused.
        firm->setMaxLength(20);
        QStringList asked;
        // This hint is set on the class and not on one control, so it serves edit and memo alike.
        // It holds a reference to asked and must be taken out again before the test ends.
        TControl::setStandardRefusedKeysHint([&asked](TControl::RefusedBy by, int maxLength) {
            asked << QStringLiteral("%1 %2").arg(by == TControl::RefusedBy::Length ? "Länge" : "Ziffern").arg(maxLength);
            return QStringLiteral("höchstens %1").arg(maxLength);
        });
        book.query.Open();
        window.Show();
        window.activateWindow();
        // Keyboard focus only takes effect in an active window, and the hints depend on focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        number->line_edit()->setFocus();
        number->line_edit()->end(false);
        QTest::keyClicks(number->line_edit(), QStringLiteral("_"));
        QCOMPARE(number->Text(), QStringLiteral("2024-001"));
        QCOMPARE(number->shownRefusedKeysHint(), QStringLiteral("kein _"));
        QTest::keyClicks(number->line_edit(), QStringLiteral("ab"));
        QCOMPARE(number->shownRefusedKeysHint(), QStringLiteral("kein _"));   // taken keys leave it
        // The text is full at 10 characters, so c is refused for its length and the standard hint
        // replaces the field's own.
        QTest::keyClicks(number->line_edit(), QStringLiteral("c"));
        QCOMPARE(number->Text(), QStringLiteral("2024-001ab"));
        QCOMPARE(number->shownRefusedKeysHint(), QStringLiteral("höchstens 10"));

        firm->text_edit()->setFocus();
        firm->text_edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(firm->text_edit(), QStringLiteral("CD"));
        QCOMPARE(firm->text_edit()->toPlainText().size(), 20);
        QCOMPARE(firm->shownRefusedKeysHint(), QStringLiteral("höchstens 20"));
        // Just two questions were asked: the refused _ was answered by the field's own hint and
        // never reached the standard one.
        QCOMPARE(asked, (QStringList{QStringLiteral("Länge 10"), QStringLiteral("Länge 20")}));
        number->line_edit()->setFocus();
        QCOMPARE(number->shownRefusedKeysHint(), QString());   // entered again: gone
        TControl::setStandardRefusedKeysHint({});
        // The accepted keys left the record in edit state; Cancel drops them before the controls
        // and the dataset go.
        book.query.Cancel();
    }

    // Buttons are used in two ways, by a real click and through BtnClick; both must act on the
    // dataset, and the enabled state must follow it.
    void navigator_acts_on_the_dataset()
    {
        ProjectBook book;
        TDBNavigator nav;
        nav.setVisibleButtons(nbAllButtons & ~nav_button(nbRefresh));
        nav.setDataSource(&book.source);
        QVERIFY(!nav.button_enabled(nbFirst));
        book.query.Open();
        // The navigator itself is never shown, so isVisible would be false for every button;
        // isVisibleTo asks only whether this one is hidden within it.
        QVERIFY(!nav.button(nbRefresh)->isVisibleTo(&nav));
        QVERIFY(!nav.button(nbPrior)->isEnabled());  // on the first record
        QVERIFY(nav.button(nbNext)->isEnabled());
        nav.button(nbLast)->click();
        QCOMPARE(book.query.RecNo(), 2);
        QVERIFY(!nav.button(nbNext)->isEnabled());

        nav.BtnClick(nbInsert);
        QCOMPARE(book.query.State(), dsInsert);
        QVERIFY(nav.button(nbPost)->isEnabled());
        book.query.FieldByName(QStringLiteral("Kundennummer")).setAsString(QStringLiteral("2024-003"));
        nav.BtnClick(nbPost);
        QCOMPARE(scalar(book.path, QStringLiteral("select count(*) from projektbuch")), QStringLiteral("3"));

        book.query.First();
        // An exception from BeforeAction must stop the action before the dataset is touched. It's
        // raised through BtnClick and not a mouse click, since Qt doesn't support exceptions
        // passing through its event handling.
        nav.BeforeAction = [](TObject*, TNavigateBtn b) {
            if (b == nbDelete)
                throw Exception(QStringLiteral("not confirmed"));
        };
        QVERIFY_THROWS_EXCEPTION(Exception, nav.BtnClick(nbDelete));
        QCOMPARE(book.query.RecordCount(), 3);
        // Without the handler the same call deletes: three rows after the insert become two in the
        // file.
        nav.BeforeAction = nullptr;
        nav.BtnClick(nbDelete);
        QCOMPARE(scalar(book.path, QStringLiteral("select count(*) from projektbuch")), QStringLiteral("2"));
    }
};

PONTIX_TEST_MAIN(TestDBControls)
#include "tst_dbcontrols.moc"
