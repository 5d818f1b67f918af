// The editor commands that write, delete or bring back rows of the element
// table: undo of deletions, the label drop, the pipe span table, one more
// element of the armed kind and the painting's write-back of single values.
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Stwrohru.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {
using Values = QList<std::pair<QString, QVariant>>;

// Every column of a row but its key, as stored.
QVariantList row_values(TADOQuery* q)
{
    QVariantList v;
    for (const QString& name : q->FieldNames())
        if (name != QLatin1String("ID"))
            v << q->FieldByName(name).Value();
    return v;
}

// The button's own state, whatever its tool row shows.
bool own_enabled(const QWidget* w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

// A row with a value in nearly every column, different for each n: reals
// with all their digits, negative values, texts with separators and
// umlauts, an empty text and columns left empty.
Values full_row(int n)
{
    Values v;
    const double d = n;
    v << std::pair{QStringLiteral("X"), QVariant(1000.25 * d)} << std::pair{QStringLiteral("Y"), QVariant(-160.5 * d)}
      << std::pair{QStringLiteral("X1"), QVariant(0.1 * 3 + d)} << std::pair{QStringLiteral("Y1"), QVariant(1.0 / 3 * d)}
      << std::pair{QStringLiteral("Bauteil"), QVariant(QStringLiteral("Rohr Ø %1; äöü").arg(n))}
      << std::pair{QStringLiteral("Richtung"), QVariant(d)}
      << std::pair{QStringLiteral("Kurzzeichen"), QVariant(QStringLiteral("K-%1").arg(n))}
      << std::pair{QStringLiteral("Kraft1"), QVariant(1.23456789012345 * d)}
      << std::pair{QStringLiteral("XL1"), QVariant(60.3)} << std::pair{QStringLiteral("Kraft2"), QVariant(-2.5e-7)}
      << std::pair{QStringLiteral("XL2"), QVariant(1e15 + d)} << std::pair{QStringLiteral("LK"), QVariant(QStringLiteral("RR"))};
    // Kraft3 and XL3 stay empty.
    for (int i = 1; i <= 8; ++i)
        v << std::pair{QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), QVariant(i * 10.0 + d + 0.01)};
    v << std::pair{QStringLiteral("Text01"), QVariant(QStringLiteral("Leitung %1").arg(n))}
      << std::pair{QStringLiteral("Text02"), QVariant(QString(""))};
    for (int i = 10; i <= 35; ++i)
        if (i != 22)  // one empty number column among the values
            v << std::pair{QStringLiteral("W%1").arg(i), QVariant(i * 100.0 + d / 7)};
    v << std::pair{QStringLiteral("LN"), QVariant(QStringLiteral("0%1").arg(n + 1))}
      << std::pair{QStringLiteral("ZN"), QVariant(QStringLiteral("01"))}
      << std::pair{QStringLiteral("XYPos"), QVariant(QStringLiteral("1;-100;-150;"))};
    // AN stays empty.
    return v;
}
}  // namespace

class TestPopupRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void undo_brings_back_every_column_last_deleted_first();
    void undo_waits_for_the_start_up();
    void label_drop_writes_only_the_listed_row_data();
    void label_drop_writes_only_the_listed_row();
    void release_without_a_drag_moves_no_label();
    void span_rows_name_their_own_pipe();
    void span_grid_follows_the_construction();
    void another_element_at_the_last_pointer_position();
    void load_correction_touches_only_listed_loads();
    void written_value_lands_in_the_current_row_data();
    void written_value_lands_in_the_current_row();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const Values& values);
    qint64 append_element(const QString& lk, double x, double y, double x1, double y1);
    int undo_rows();
    void select_list_row(qint64 id);
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestPopupRows::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestPopupRows::cleanupTestCase()
{
    destroy_all_forms();
}

void TestPopupRows::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    ohne()->Close();
    DataModule1->ADOQuery_BE_ohne1->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    DataModule1->ADOConnection_BE->Execute("delete from ohne1");
    ohne()->Open();
    ZelPlan->N5->setEnabled(false);
    ZelPlan->SpeedButton13->setEnabled(false);
    ZelPlan->SpeedButton28->setDown(false);
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit3->setText("0");
    Statik1->konstruk->setCaption("0");
    Statik1->Edit1->setText("50");
    Graph01->PaintBox1->setTag(-1);
    Graph01->ScrollBar2->setPosition(0);
    Graph01->textPos_x->setTag(0);
    Einstellungen->CheckBox3->setChecked(false);
    Einstellungen->CheckBox4->setChecked(false);
}

void TestPopupRows::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

qint64 TestPopupRows::append(const Values& values)
{
    ohne()->Append();
    for (const auto& [name, v] : values)
        ohne()->FieldByName(name).setValue(v);
    ohne()->Post();
    return ohne()->FieldByName("ID").AsInteger();
}

qint64 TestPopupRows::append_element(const QString& lk, double x, double y, double x1, double y1)
{
    return append({{"LK", lk}, {"Bauteil", "Element"}, {"X", x}, {"Y", y}, {"X1", x1}, {"Y1", y1}});
}

int TestPopupRows::undo_rows()
{
    TADOQuery q(DataModule1->ADOConnection_BE);
    q.setSQL("select * from ohne1");
    q.Open();
    return q.RecordCount();
}

// Makes the element's row the element list's current row, marked alone.
void TestPopupRows::select_list_row(qint64 id)
{
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    bool found = false;
    for (int r = 1; r < grid->rowCount(); ++r) {
        const bool it = grid->cells(12, r).toLongLong() == id;
        grid->setCells(0, r, it ? "*" : "");
        if (it) {
            grid->setRow(r);
            found = true;
        }
    }
    QVERIFY(found);
}

void TestPopupRows::undo_brings_back_every_column_last_deleted_first()
{
    std::vector<qint64> ids;
    std::vector<QVariantList> kept;
    for (int n = 1; n <= 3; ++n) {
        ids.push_back(append(full_row(n)));
        kept.push_back(row_values(ohne()));
    }
    append_element("KF", 5000, 160, 5000, 160);
    // The rows stand as an opened construction's: only what follows is undone.
    DataModule1->undoJournal.reset(*ohne());
    // Deleted one after another: the second, the third, the first.
    for (int i : {1, 2, 0}) {
        QVERIFY(ohne()->Locate("ID", ids[size_t(i)]));
        ohne()->Delete();
    }
    QCOMPARE(ohne()->RecordCount(), 1);
    QCOMPARE(undo_rows(), 3);
    QVERIFY(ZelPlan->N5->enabled());

    // Each undo puts back exactly the last deleted row with a new key; the
    // controls stay on while copies are left.
    for (int i : {0, 2, 1}) {
        const int before = ohne()->RecordCount();
        ZelPlan->SpeedButton13->Click();
        QCOMPARE(ohne()->RecordCount(), before + 1);
        QVERIFY(ohne()->Locate("Kurzzeichen", QStringLiteral("K-%1").arg(i + 1)));
        QCOMPARE(row_values(ohne()), kept[size_t(i)]);
        QVERIFY(ohne()->FieldByName("ID").AsInteger() != ids[size_t(i)]);
        const bool left = i != 1;
        QCOMPARE(ZelPlan->N5->enabled(), left);
        QCOMPARE(own_enabled(ZelPlan->SpeedButton13), left);
    }
    QCOMPARE(undo_rows(), 0);

    // A restored row deleted again is copied again and comes back again.
    QVERIFY(ohne()->Locate("Kurzzeichen", "K-2"));
    ohne()->Delete();
    QCOMPARE(undo_rows(), 1);
    QVERIFY(ZelPlan->N5->enabled());
    ZelPlan->N5Click(nullptr);
    QVERIFY(ohne()->Locate("Kurzzeichen", "K-2"));
    QCOMPARE(row_values(ohne()), kept[1]);
    QCOMPARE(ohne()->RecordCount(), 4);
    QVERIFY(!ZelPlan->N5->enabled());
}

void TestPopupRows::undo_waits_for_the_start_up()
{
    // Before the first start-up tick a deletion keeps no copy ...
    const qint64 id = append(full_row(1));
    ZelPlan->Timer2->setTag(0);
    QVERIFY(ohne()->Locate("ID", id));
    ohne()->Delete();
    QCOMPARE(undo_rows(), 0);
    QVERIFY(!ZelPlan->N5->enabled());
    // ... and the undo command restores nothing, even with copies present.
    ZelPlan->Timer2->setTag(1);
    append(full_row(2));
    ohne()->Delete();
    QCOMPARE(undo_rows(), 1);
    ZelPlan->Timer2->setTag(0);
    ZelPlan->N5Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 0);
    QCOMPARE(undo_rows(), 1);
    ZelPlan->Timer2->setTag(1);
    ZelPlan->N5Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 1);
}

void TestPopupRows::label_drop_writes_only_the_listed_row_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("dropX");
    QTest::addColumn<int>("dropY");
    QTest::addColumn<QStringList>("expected");  // field=text pairs of the dropped row
    // A force's offsets count from X and Y, a pipe's from X1 and Y1 (the
    // rows below hold other values in the pair that must not be used).
    QTest::newRow("force") << "KF" << 0 << 1230 << 420 << QStringList{"W04=0", "W05=230", "W06=80"};
    QTest::newRow("force turned") << "KF" << 1 << 1230 << 420 << QStringList{"W04=1", "W05=230", "W06=80"};
    QTest::newRow("force left of and above its point")
        << "KF" << 0 << 900 << 650 << QStringList{"W04=0", "W05=-100", "W06=-150"};
    QTest::newRow("pipe") << "RR" << 1 << 1900 << 1650 << QStringList{"XYPos=1;-100;-150;"};
    QTest::newRow("pipe horizontal label") << "RR" << 0 << 2300 << 1400 << QStringList{"XYPos=0;300;100;"};
}

void TestPopupRows::label_drop_writes_only_the_listed_row()
{
    QFETCH(QString, lk);
    QFETCH(int, direction);
    QFETCH(int, dropX);
    QFETCH(int, dropY);
    QFETCH(QStringList, expected);
    // Three elements of the kind; the list's order (by X1) differs from
    // the table's, and the one in the middle of the list is moved. The
    // whole parts of the reference point count.
    const bool pipe = lk == "RR";
    const qint64 last = pipe ? append_element(lk, 2500, 160, 2500, 1500) : append_element(lk, 2500, 500, 2500, 700);
    const qint64 id = pipe ? append_element(lk, 1500, 160, 2000.9, 1500.6) : append_element(lk, 1000.7, 500.9, 1800, 700);
    const qint64 first = pipe ? append_element(lk, 500, 160, 500, 1500) : append_element(lk, 500, 500, 500, 700);
    std::map<qint64, QVariantList> before;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        before[ohne()->FieldByName("ID").AsInteger()] = row_values(ohne());

    select_list_row(id);
    DBTeile->RadioGroup1->setItemIndex(direction);
    DBTeile->Button4Click(nullptr);
    QCOMPARE(Graph01->textPos_x->tag(), 1);
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, ssLeft, 20 + 12 * s, 100);
    // The drop position as the last movement left it.
    Graph01->textPos_x->setText(QString::number(dropX));
    Graph01->textPos_y->setText(QString::number(dropY));
    Graph01->PaintBox1MouseUp(Graph01->PaintBox1, mbLeft, 0, 20 + 12 * s, 100);

    for (qint64 other : {first, last}) {
        QVERIFY(ohne()->Locate("ID", other));
        QCOMPARE(row_values(ohne()), before[other]);
    }
    QVERIFY(ohne()->Locate("ID", id));
    QVariantList now = row_values(ohne());
    QVariantList was = before[id];
    QStringList names;
    for (const QString& name : ohne()->FieldNames())
        if (name != QLatin1String("ID"))
            names << name;
    for (const QString& e : expected) {
        const QString field = e.section('=', 0, 0);
        QCOMPARE(ohne()->FieldByName(field).AsString(), e.section('=', 1));
        const int at = int(names.indexOf(field));
        now[at] = was[at];
    }
    // Nothing else of the row changed.
    QCOMPARE(now, was);
    QCOMPARE(Graph01->textPos_x->tag(), 0);
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        QCOMPARE(DBTeile->StringGrid1->cells(0, r), QString());
}

void TestPopupRows::release_without_a_drag_moves_no_label()
{
    const qint64 a = append_element("KF", 1000, 500, 1000, 500);
    const qint64 b = append_element("KF", 3000, 500, 3000, 500);
    const int s = StrToInt(Statik1->Edit1->text());
    // The first force's label is dragged and dropped.
    select_list_row(a);
    DBTeile->Button4Click(nullptr);
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, ssLeft, 20 + 12 * s, 100);
    Graph01->textPos_x->setText("1230");
    Graph01->textPos_y->setText("420");
    Graph01->PaintBox1MouseUp(Graph01->PaintBox1, mbLeft, 0, 20 + 12 * s, 100);
    QVERIFY(ohne()->Locate("ID", a));
    QCOMPARE(ohne()->FieldByName("W05").AsInteger(), 230);

    // The second force's mode ends with a click that never moved: its row
    // keeps its label instead of taking the first one's drop position.
    select_list_row(b);
    DBTeile->Button4Click(nullptr);
    QVERIFY(ohne()->Locate("ID", b));
    const QVariantList kept = row_values(ohne());
    Graph01->PaintBox1MouseUp(Graph01->PaintBox1, mbLeft, 0, 20 + 40 * s, 100);
    QVERIFY(ohne()->Locate("ID", b));
    QCOMPARE(row_values(ohne()), kept);
    QCOMPARE(Graph01->textPos_x->tag(), 0);
    QVERIFY(!Graph01->LabelTP->visible());
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        QCOMPARE(DBTeile->StringGrid1->cells(0, r), QString());
}

// The span window writes a span back to the pipe whose X1, Y1,
// Kurzzeichen, diameter and medium code stand in the row: each row must
// name its own pipe and carry that pipe's span.
void TestPopupRows::span_rows_name_their_own_pipe()
{
    struct Pipe {
        double x1, y1;
        const char* kurz;
        double da;
        QVariant medium;
        double span;
    };
    const Pipe pipes[] = {
        {500, 1500, "St 50", 60.3, 0, 2500},
        {500, 1800, "St 50", 60.3, 1, 2700},  // same x, other height
        {1250.5, 1500, "Cu 28", 28, 2, 1800},
        {2000, 1500, "PE 110", 110, QVariant(), 1200},  // no medium
    };
    append_element("WD", 0, 160, 0, 0);
    for (const Pipe& p : pipes)
        append({{"LK", "RR"}, {"Bauteil", "Rohr"}, {"X", p.x1}, {"X1", p.x1}, {"Y", 160}, {"Y1", p.y1},
                {"Kurzzeichen", p.kurz}, {"XL1", p.da}, {"W01", p.medium}, {"W10", 1}, {"W04", p.span}});
    append_element("KF", 800, 160, 800, 500);
    ohne()->setSort("X1, Y1, Bauteil, Richtung");
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    Graph01->SttzweitefrRohrendern1Click(nullptr);
    QCOMPARE(host_->modalWindows().size(), 1);

    TStringGrid* grid = STWRohre->StringGrid1;
    QCOMPARE(grid->rowCount(), 5);
    int r = 1;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
        if (ohne()->FieldByName("LK").AsString() != "RR")
            continue;
        auto text = [&](const char* f) { return ohne()->FieldByName(f).AsString(); };
        const QString medium = text("W01");
        QCOMPARE(grid->cells(1, r), text("X1"));
        QCOMPARE(grid->cells(9, r), text("Y1"));
        QCOMPARE(grid->cells(2, r), text("Kurzzeichen"));
        QCOMPARE(grid->cells(3, r), text("XL1"));
        if (!medium.isEmpty())
            QCOMPARE(grid->cells(8, r), medium);
        QCOMPARE(grid->cells(6, r), text("W04"));
        ++r;
    }
    QCOMPARE(grid->cells(1, 3), QStringLiteral("1250,5"));
    QCOMPARE(grid->cells(6, 2), QStringLiteral("2700"));
}

void TestPopupRows::span_grid_follows_the_construction()
{
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    TStringGrid* grid = STWRohre->StringGrid1;
    for (double x : {500.0, 1000.0, 1500.0})
        append({{"LK", "RR"}, {"Bauteil", "Rohr"}, {"X", x}, {"X1", x}, {"Y1", 1500}, {"Kurzzeichen", "St 50"},
                {"XL1", 60.3}, {"W01", 0}, {"W04", 2500}});
    Graph01->SttzweitefrRohrendern1Click(nullptr);
    QCOMPARE(grid->rowCount(), 4);
    // Two pipes fewer: the rows of the gone pipes go with them.
    for (int i = 0; i < 2; ++i) {
        ohne()->Last();
        ohne()->Delete();
    }
    Graph01->SttzweitefrRohrendern1Click(nullptr);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->cells(1, 1), QStringLiteral("500"));
    // Without a pipe the one data row names none, so the window's buttons
    // find nothing to write a span into.
    ohne()->First();
    ohne()->Delete();
    Graph01->StatusBar1->Panels(0)->setText(QString());
    Graph01->SttzweitefrRohrendern1Click(nullptr);
    QCOMPARE(grid->rowCount(), 2);
    for (int c = 0; c < grid->colCount(); ++c)
        QCOMPARE(grid->cells(c, 1), QString());
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

void TestPopupRows::another_element_at_the_last_pointer_position()
{
    const int s = StrToInt(Statik1->Edit1->text());
    // Not armed: nothing is placed.
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, 20 + 25 * s, 100);
    Graph01->WeiteresBauteileinfgen1Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 0);
    QCOMPARE(Graph01->DATEN->tag(), 0);
    // A left wall placed by a click, then the right wall armed: the menu
    // places it where the pointer was last, not at its own (10, 10).
    Graph01->PaintBox1->setTag(50);
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, ssLeft, 20, 100);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 20, 100);
    QCOMPARE(ohne()->RecordCount(), 1);
    // The painting fits the scale to the construction.
    Graph01->PaintBox1->Repaint();
    const int fitted = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1->setTag(51);
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, 20 + 25 * fitted, 100);
    Graph01->WeiteresBauteileinfgen1Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 2);
    QVERIFY(ohne()->Locate("Bauteil", "Wand rechts"));
    QCOMPARE(ohne()->FieldByName("X").AsFloat(), 2500.0);
    QCOMPARE(Graph01->DATEN->tag(), 0);
}

// The load list's actions carried out from the canvas menu: a listed load
// to delete goes (with its undo copy), a listed load to adapt moves to its
// connector's height, and a load the list does not name stays as it is.
void TestPopupRows::load_correction_touches_only_listed_loads()
{
    append({{"LK", "WK"}, {"Bauteil", "Winkel"}, {"X", 1000}, {"X1", 1000}, {"Y1", 800}, {"LN", "02"}});
    append({{"LK", "WK"}, {"Bauteil", "Konsole"}, {"X", 2000}, {"X1", 2000}, {"Y1", 900}, {"LN", "03"}});
    const qint64 gone = append({{"LK", "KF"}, {"Bauteil", "Kraft"}, {"X", 1200}, {"X1", 1200}, {"Y", 300},
                                {"Y1", 300}, {"ZN", "02"}, {"Kraft1", 1.5}, {"W05", 30}});
    const qint64 unlisted = append({{"LK", "KF"}, {"Bauteil", "Kraft"}, {"X", 1400}, {"X1", 1400}, {"Y", 300},
                                    {"Y1", 300}, {"ZN", "02"}, {"Kraft1", 2}});
    const qint64 moved = append({{"LK", "KF"}, {"Bauteil", "Kraft"}, {"X", 2000}, {"X1", 2000}, {"Y", 500},
                                 {"Y1", 500}, {"ZN", "03"}, {"Kraft1", 3}});
    QVERIFY(ohne()->Locate("ID", gone));
    const QVariantList goneValues = row_values(ohne());
    QVERIFY(ohne()->Locate("ID", unlisted));
    const QVariantList unlistedValues = row_values(ohne());

    TStrings& lines = speicher->LB_LN_ZN->items();
    lines.Clear();
    lines.Add("00001;0;00;Traeger;0;NC;0;0;");
    lines.Add("00002;1000;800;Winkel;0;WK;0;0;");
    lines.Add("00003;2000;900;Konsole;0;WK;0;0;");
    host_->onShowModal([](QWidget* w) {
        if (w != auto_belastung)
            return int(mrCancel);
        TStringGrid* g = auto_belastung->StringGrid1;
        g->setRowCount(7);
        const char* rows[2][4] = {{"1200", "300", "02", "1"}, {"2000", "500", "03", "0"}};
        for (int i = 0; i < 2; ++i) {
            g->setCells(2, 5 + i, rows[i][0]);
            g->setCells(3, 5 + i, rows[i][1]);
            g->setCells(4, 5 + i, rows[i][2]);
            g->setCells(6, 5 + i, rows[i][3]);
        }
        auto_belastung->Button4Click(nullptr);
        return int(mrOk);
    });
    Graph01->Belastungen1->Click();
    QCOMPARE(host_->modalWindows().size(), 1);

    QCOMPARE(ohne()->RecordCount(), 4);
    QVERIFY(!ohne()->Locate("ID", gone));
    QVERIFY(ohne()->Locate("ID", unlisted));
    QCOMPARE(row_values(ohne()), unlistedValues);
    QVERIFY(ohne()->Locate("ID", moved));
    QCOMPARE(ohne()->FieldByName("Y").AsFloat(), 900.0);
    QCOMPARE(ohne()->FieldByName("Y1").AsFloat(), 900.0);
    QCOMPARE(ohne()->FieldByName("W18").AsFloat(), 900.0);
    QCOMPARE(ohne()->FieldByName("Text02").AsString(), QStringLiteral("Konsole"));
    QCOMPARE(ohne()->FieldByName("Kraft1").AsFloat(), 3.0);

    // The deleted load comes back whole.
    QCOMPARE(undo_rows(), 1);
    ZelPlan->N5Click(nullptr);
    QVERIFY(ohne()->Locate("X1", 1200.0));
    QCOMPARE(row_values(ohne()), goneValues);
}

void TestPopupRows::written_value_lands_in_the_current_row_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "," << 77.0;
    QTest::newRow("decimal comma") << "," << 2.5;
    QTest::newRow("negative fraction") << "," << -12.125;
    QTest::newRow("decimal point") << "." << 1234.75;
    QTest::newRow("small") << "," << 1e-11;
}

void TestPopupRows::written_value_lands_in_the_current_row()
{
    QFETCH(QString, separator);
    QFETCH(double, value);
    FormatSettings().DecimalSeparator = separator.at(0);
    FormatSettings().ThousandSeparator = separator == "," ? QLatin1Char('.') : QLatin1Char(',');
    for (double x : {500.0, 1000.0, 1500.0})
        append_element("NC", x, 160, x, 0);
    ohne()->setRecNo(2);
    const qint64 id = ohne()->FieldByName("ID").AsInteger();
    Graph01->store_element_value("W30", value);
    // The painting walks on from the same row.
    QCOMPARE(ohne()->RecNo(), 2);
    QCOMPARE(ohne()->FieldByName("ID").AsInteger(), id);
    QCOMPARE(ohne()->FieldByName("W30").AsFloat(), value);
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        if (ohne()->FieldByName("ID").AsInteger() != id)
            QVERIFY(ohne()->FieldByName("W30").IsNull());
    // What was written is in the table, not only in the query.
    TADOQuery q(DataModule1->ADOConnection_BE);
    q.setSQL("select W30 from ohne where W30 is not null");
    q.Open();
    QCOMPARE(q.RecordCount(), 1);
    QCOMPARE(q.FieldByName("W30").AsFloat(), value);
}

PONTIX_TEST_MAIN(TestPopupRows)
#include "tst_popup_rows.moc"
