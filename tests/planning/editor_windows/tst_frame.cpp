/*
 * Tests the editor window around its canvas: layout, ruler, scrolling, timers, the update notice,
 * popup menus and the dragging of labels. The cases mostly call event handlers or fire timers by
 * hand, so the outcome does not hang on real time, and then read captions, pixels, recorded
 * drawing or table rows. All cases work on the same program windows, created once, and on one
 * element table that is emptied before each data row. Settings that init does not reset are put
 * back by the case that changed them. The one real transfer runs against a small HTTP server
 * inside the test process.
 */
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "DF_Zelmor_Traegeru.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Image_BT.h"
#include "InfoBox.h"
#include "LanguageRegistry.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Stwrohru.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"
#include "datenmodul1.h"
#include "speicher.h"
#include "speicher_paint01.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {
// Answers every GET with one file, as the manufacturer's server would.
class VersionServer : public QObject {
public:
    QByteArray body;
    // The requested paths in order of arrival, which lets a test check both the address asked for
    // and the number of requests.
    QStringList paths;

    bool listen()
    {
        // One signal may stand for several waiting connections, hence the loop until none is left.
        // The sockets belong to the server and go with it at the latest.
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
        // Port 0 lets the system pick a free one, so parallel runs do not collide. The port is
        // known only after this call, so base() must not be used earlier.
        return server_.listen(QHostAddress(QHostAddress::LocalHost), 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    // Takes the path from the request line: "GET /install/versionN.txt HTTP/1.1" split at blanks
    // has the path as its second piece. The method and the headers are not looked at.
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        paths << QString::fromLatin1(request.split(' ').value(1));
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\n\r\n" + body);
        // Closes only after the pending bytes are written, so the answer still goes out whole.
        socket->disconnectFromHost();
    }
    QTcpServer server_;
};

// Asks for the data folder on every call, so it follows the folder that initTestCase sets up. It
// must not be used before that.
QString version_file()
{
    return QDir(user_data_folder()).filePath("versioninternet.txt");
}

TColor pixel(TPaintBox* box, int x, int y)
{
    return box->Canvas()->Pixels(x, y);
}
}  // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void created_layout_puts_the_ruler_under_the_canvas();
    void ruler_marks_metres_data();
    void ruler_marks_metres();
    void dragging_the_ruler_sizes_the_canvas_data();
    void dragging_the_ruler_sizes_the_canvas();
    void vertical_scroll_sets_offset_and_range_data();
    void vertical_scroll_sets_offset_and_range();
    void preview_outlines_a_range_being_marked();
    void tool_state_refresh_data();
    void tool_state_refresh();
    void capacity_symbol_fire_case_and_pending_row();
    void update_notice_data();
    void update_notice();
    void update_notice_ends_at_tick_16();
    void update_notice_downloads_the_version_file();
    void fade_in_closes_up();
    void frame_handlers();
    void activation_font_size_data();
    void activation_font_size();
    void popup_menus_as_the_language_pass_leaves_them();
    void popup_commands_open_their_windows();
    void another_element_of_the_armed_kind();
    void span_table_without_pipes_shows_no_stale_pipe();
    void label_of_an_element_gone_from_the_table_is_not_stored_elsewhere();
    void label_drag_with_a_scale_below_one();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    void append(const QString& lk, const QString& bauteil, double x);
    void run_notice_ticks(int from, int to);
    QTemporaryDir dir_;
    QTemporaryDir home_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestFrame::initTestCase()
{
    // Keeps a proxy configured on the machine from catching the request to the local test server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    // The version file of the update notice goes to a data folder of our own.
    qputenv("XDG_DATA_HOME", home_.path().toUtf8());
    // The notice tests write the version file straight into this folder, and saving a file does
    // not create the folder for it.
    QDir().mkpath(user_data_folder());
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    // These timers are fired by the tests themselves. Left running, they could change buttons and
    // symbols between two checks.
    Graph01->Timer1->setEnabled(false);
    Graph01->Timer3->setEnabled(false);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestFrame::cleanupTestCase()
{
    destroy_all_forms();
}

// Empties the element table and returns the settings most cases rely on: scale 50, wall
// construction, no placement mode, ruler at 0 and no fire case. Row counts in the tests can
// therefore start from zero.
void TestFrame::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->Edit1->setText("50");
    Statik1->konstruk->setCaption("0");
    Graph01->PaintBox1->setTag(-1);
    Graph01->ScrollBar2->setPosition(0);
    Graph01->StatusBar1->Panels(0)->setText(QString());
    // The update notice appears in this panel, and several cases expect it to stay empty, so a
    // text from the row before must be gone.
    Graph01->StatusBar1->Panels(4)->setText(QString());
    ZelPlan->feuer->setTag(0);
    datenformular->CheckBox2->setChecked(false);
}

void TestFrame::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestFrame::append(const QString& lk, const QString& bauteil, double x)
{
    pontix_test::append_element(ohne(), lk, bauteil, x);
}

void TestFrame::created_layout_puts_the_ruler_under_the_canvas()
{
    // The windows already exist, so the handler is run again to get the layout it creates, free of
    // any resizing since. Dragging the ruler relies on the same call to restore the layout.
    Graph01->FormCreate(nullptr);
    const int h = compute_panel_height();
    QCOMPARE(Statik1->Panel12->caption(), QString::number(h));
    QCOMPARE(Graph01->Panel4a->height(), h - 10);
    QCOMPARE(Graph01->Panel4a->y(), 22 + 24);
    QCOMPARE(Graph01->Panel3->y(), Graph01->Panel4a->y() + Graph01->Panel4a->height());
    // The result diagram takes the rest of the window down to the status strip.
    QCOMPARE(Graph01->Panel2a->y(), Graph01->Panel3->y() + 42);
    QVERIFY(Graph01->Panel2a->height() > 0);
    QVERIFY(Graph01->PaintBox4->isHidden());
}

// The zero mark sits at 20 minus the scroll position: 100 gives -80 and -200 gives 220. On the
// portal it would be 520, less 250 pixels for the 500 mm, so 270. The next metre is 500 pixels
// further on, at scale 50.
void TestFrame::ruler_marks_metres_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("one");
    QTest::newRow("p 0") << 0 << false << 20 << 520;
    QTest::newRow("p 100") << 100 << false << -80 << 420;
    QTest::newRow("p -200") << -200 << false << 220 << 720;
    // A portal's ruler counts from 500 mm left of the model's zero.
    QTest::newRow("portal, p -500") << -500 << true << 270 << 770;
}

void TestFrame::ruler_marks_metres()
{
    QFETCH(int, scroll);
    QFETCH(bool, portal);
    QFETCH(int, zero);
    QFETCH(int, one);
    Graph01->ScrollBar2->setPosition(scroll);
    konstruktionsauswahl->SP_UP_FB->setDown(portal);
    TPaintBox* ruler = Graph01->PaintBox2;
    ruler->Repaint();
    // Released before the first check, because a failing comparison leaves the function at once
    // and init does not reset this button.
    konstruktionsauswahl->SP_UP_FB->setDown(false);
    // Red metre marks at the labels, black ticks every 100 mm below them.
    if (zero >= 0)
        QCOMPARE(pixel(ruler, zero, 2), clRed);
    QCOMPARE(pixel(ruler, one, 2), clRed);
    // 50 pixels are 100 mm at this scale: a black tick low in the ruler at y 10, but nothing up at
    // y 2 where the metre marks reach. Halfway between two ticks, at 25 pixels, the ruler is
    // blank.
    QCOMPARE(pixel(ruler, one + 50, 2), clWhite);
    QCOMPARE(pixel(ruler, one + 50, 10), clBlack);
    QCOMPARE(pixel(ruler, one + 25, 10), clWhite);
    // Drawn in the ruler's off-screen buffer, sized to the ruler.
    QCOMPARE(speicher_paint01->Image_PB02->width(), ruler->width());
    QCOMPARE(speicher_paint01->Image_PB02->Picture()->width(), ruler->width());
}

void TestFrame::dragging_the_ruler_sizes_the_canvas_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("grow");   // -1: no change; else the canvas grows by it
    QTest::newRow("down") << int(ssLeft) << 30 << 30;
    QTest::newRow("up") << int(ssLeft) << -40 << -40;
    QTest::newRow("no button") << 0 << 30 << -1;
}

void TestFrame::dragging_the_ruler_sizes_the_canvas()
{
    QFETCH(int, buttons);
    QFETCH(int, y);
    QFETCH(int, grow);
    Graph01->Panel4a->setHeight(300);
    Statik1->Panel12->setCaption("300");
    // Read after the panel is resized. The drag counts from the height of the paint box, which
    // need not equal the 300 given to the panel around it.
    const int canvas = Graph01->PaintBox1->height();
    // The pointer's y is relative to the ruler, so it is at the same time the distance by which
    // the ruler is to move: 30 makes the canvas 30 pixels taller, -40 makes it 40 shorter.
    Graph01->PaintBox2MouseMove(Graph01->PaintBox2, TShiftState(buttons), 5, y);
    if (grow == -1) {
        QCOMPARE(Graph01->Panel4a->height(), 300);
        QCOMPARE(Statik1->Panel12->caption(), QStringLiteral("300"));
        // Without a pressed button the pointer merely crosses the ruler, and neither the panel nor
        // the stored height may change.
        return;
    }
    QCOMPARE(Graph01->Panel4a->height(), canvas + grow);
    QCOMPARE(Statik1->Panel12->caption(), QString::number(canvas + grow));
    // Far up leaves a canvas of 100 pixels.
    Graph01->PaintBox2MouseMove(Graph01->PaintBox2, ssLeft, 5, -5000);
    QCOMPARE(Graph01->Panel4a->height(), 100);
    QCOMPARE(Statik1->Panel12->caption(), QStringLiteral("100"));
    Graph01->FormCreate(nullptr);
}

void TestFrame::vertical_scroll_sets_offset_and_range_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("offset");
    QTest::newRow("start") << 320 << "80";
    QTest::newRow("top") << -600 << "1000";
}

// The offsets fit 400 - position: 320 gives 80 and -600 gives 1000. The range is the same in both
// rows, from -3 * 300 to 3 * 300 + 80. Of its span of 1880, a tenth is the large step of 188 and a
// fiftieth, 37.6 cut to 37, the small one.
void TestFrame::vertical_scroll_sets_offset_and_range()
{
    QFETCH(int, position);
    QFETCH(QString, offset);
    Graph01->Edit4->setText("300");
    Graph01->Edit5->setText("80");
    int pos = position;
    Graph01->ScrollBar1->OnScroll(Graph01->ScrollBar1, scPosition, pos);
    QCOMPARE(Statik1->Panel15->caption(), offset);
    QCOMPARE(Graph01->ScrollBar1->min(), -900);
    QCOMPARE(Graph01->ScrollBar1->max(), 980);
    QCOMPARE(Graph01->ScrollBar1->largeChange(), 188);
    QCOMPARE(Graph01->ScrollBar1->smallChange(), 37);
}

void TestFrame::preview_outlines_a_range_being_marked()
{
    TPaintBox* box = Graph01->PaintBox3;
    box->setBounds(40, 40, 120, 80);
    TCanvas* c = box->Canvas();
    // Mode -2 is a range being marked and has to give exactly one outline, while 1000 stands for a
    // mode without one.
    for (int mode : {-2, 1000}) {
        Graph01->PaintBox1->setTag(mode);
        // Drops what the pass before recorded, so the outlines are counted for one paint only.
        c->clearRecording();
        c->startRecording();
        box->OnPaint(box);
        c->stopRecording();
        int outlines = 0;
        for (const CanvasOp& op : c->recording()) {
            if (op.name == "Rectangle") {
                ++outlines;
                QCOMPARE(op.penStyle, psDash);
                // The rectangle is in the box's own coordinates, so it starts at 0, 0 although the
                // box sits at 40, 40.
                QCOMPARE(op.args, std::vector<int>({0, 0, 120, 80}));
            }
        }
        QCOMPARE(outlines, mode == -2 ? 1 : 0);
        // The dashed pen must not leak into whatever is drawn next on this canvas.
        QCOMPARE(c->Pen().style(), psSolid);
    }
}

void TestFrame::tool_state_refresh_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("disabled");   // palette buttons switched off
    QTest::newRow("wall, no frame parts") << 0 << true << 0.0 << 0 << "";
    QTest::newRow("wall, frame parts") << 0 << true << 0.0 << 1 << "SpeedButton14 SpeedButton52";
    QTest::newRow("ceiling, frame parts")
        << 1 << false << 2400.0 << 2
        << "SpeedButton4 SpeedButton56 SpeedButton55 SpeedButton14 SpeedButton9 SpeedButton52";
    QTest::newRow("no ceiling, frame parts") << 1 << false << 0.0 << 1 << "";
}

// Sets up kind, wall, ceiling and number of frame parts, runs the refresh once and compares all
// six buttons with the list of those to be switched off. An empty list names no button, so all six
// must be enabled.
void TestFrame::tool_state_refresh()
{
    QFETCH(int, k);
    QFETCH(bool, wall);
    QFETCH(double, ceiling);
    QFETCH(int, parts);
    QFETCH(QString, disabled);
    const std::vector<TSpeedButton*> palette = {Statik1->SpeedButton4,  Statik1->SpeedButton56, Statik1->SpeedButton55,
                                                Statik1->SpeedButton14, Statik1->SpeedButton9,  Statik1->SpeedButton52};
    // All on first, so a button found disabled was switched off by this refresh and not by the row
    // before.
    for (TSpeedButton* b : palette)
        b->setEnabled(true);
    Statik1->konstruk->setCaption(QString::number(k));
    datenformular->CheckBox2->setChecked(wall);
    datenformular->Edit3->setText(FloatToStr(ceiling));
    datenformular->ListBox1->items().Clear();
    for (int i = 0; i < parts; ++i)
        datenformular->ListBox1->items().Add("1;2;3;TXWBD");
    Statik1->CheckBox10->setChecked(true);
    Graph01->Timer1->setEnabled(true);
    Graph01->Timer1->fire();
    for (TSpeedButton* b : palette)
        QCOMPARE(b->isEnabled(), !disabled.split(' ').contains(b->objectName()));
    // Without frame parts the steel profile marks of the building elements go.
    QCOMPARE(Statik1->CheckBox10->checked(), parts > 0);
    // It runs once; the canvas paint runs it again.
    QVERIFY(!Graph01->Timer1->enabled());
    // init leaves the part list and the ceiling alone, so they are cleared here for the cases that
    // follow.
    datenformular->ListBox1->items().Clear();
    datenformular->Edit3->setText("0");
}

void TestFrame::capacity_symbol_fire_case_and_pending_row()
{
    append("NC7", "41/41/2,5", 500);
    ohne()->setSort("X1, Y1, Bauteil, Richtung");
    Graph01->Timer3->fire();
    QVERIFY(!Graph01->Image2->isHidden());
    ZelPlan->feuer->setTag(1);
    Graph01->Timer3->fire();
    QVERIFY(Graph01->Image2->isHidden());
    // In the fire case the symbol's panel shrinks to a single pixel as well.
    QCOMPARE(Graph01->Panel12->width(), 1);
    ZelPlan->feuer->setTag(0);
    // A row a dialog is still writing stays unposted and in place.
    ohne()->Append();
    ohne()->FieldByName("LK").setAsString("KF");
    Graph01->Timer3->fire();
    QCOMPARE(ohne()->State(), dsInsert);
    QCOMPARE(ohne()->FieldByName("LK").AsString(), QStringLiteral("KF"));
    // Throws the half-written row away, so the count of 1 shows that the timer had not posted it
    // behind the dialog's back.
    ohne()->Cancel();
    QCOMPARE(ohne()->RecordCount(), 1);
}

// Fires the notice timer once for each tick from the first to the last, both included. The timer
// keeps its tick number in its tag, so setting the tag lets a test start in the middle: 2 to 14
// makes 13 ticks and skips the fetch.
void TestFrame::run_notice_ticks(int from, int to)
{
    Graph01->Timer5->setTag(from);
    Graph01->Timer5->setEnabled(true);
    for (int t = from; t <= to; ++t)
        Graph01->Timer5->fire();
}

// The file names major, minor and build with leading zeros, so 5-5-009 is shown as 5.5.9. In
// 5-4-020 the build 20 is above the installed 8, yet the lower minor number decides and no notice
// appears. A star before the build adds the blinking button.
void TestFrame::update_notice_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("blinks");
    QTest::newRow("newer build") << "5.5.8" << "5-5-009\r\n12.04.2027" << "Version 5.5.9 - Datum 12.04.2027" << false;
    QTest::newRow("older minor") << "5.5.8" << "5-4-020\r\n12.04.2027" << "" << false;
    QTest::newRow("major from 3") << "3.9.100" << "4-0-001\r\n12.04.2027" << "" << false;
    QTest::newRow("no answer text") << "5.5.8" << "000" << "" << false;
    QTest::newRow("empty file") << "5.5.8" << "" << "" << false;
    QTest::newRow("star asks to blink") << "5.5.8" << "5-6*001\r\n01.05.2027" << "Version 5.6.1 - Datum 01.05.2027"
                                        << true;
}

void TestFrame::update_notice()
{
    QFETCH(QString, installed);
    QFETCH(QString, file);
    QFETCH(QString, notice);
    QFETCH(bool, blinks);
    TStrings version;
    version.setText(file);
    // Puts the file where a finished download would have left it, so the rows need no server.
    version.SaveToFile(version_file());
    InfoBox->Label4->setCaption(installed);
    speicher->Memo1u->lines().setText("005");
    ZelPlan->ToolButton8->setVisible(false);
    Graph01->Timer4->setEnabled(false);
    Graph01->Panel20->setVisible(true);
    // From tick 2 on: the file is already there.
    run_notice_ticks(2, 14);
    const QString shown = Graph01->StatusBar1->Panels(4)->text();
    if (notice.isEmpty()) {
        QCOMPARE(shown, QString());
        // Without a notice the timer goes on, since the wait ends only at tick 16. With one it
        // stops at once and the panel goes.
        QVERIFY(Graph01->Timer5->enabled());
        QVERIFY(!Graph01->Panel20->isHidden());
    } else {
        QCOMPARE(shown, notice + " ist im Internet vorhanden");
        QVERIFY(!Graph01->Timer5->enabled());
        QVERIFY(Graph01->Panel20->isHidden());
    }
    QCOMPARE(Graph01->Timer4->enabled(), blinks);
    // Asks whether the button would show inside its window, whatever the state of the window
    // itself.
    QCOMPARE(ZelPlan->ToolButton8->isVisibleTo(ZelPlan), blinks);
    if (blinks) {
        // Thirty ticks are enough for the blinking to end by itself, and it has to end on the
        // resting picture 0.
        for (int i = 0; i < 30; ++i)
            Graph01->Timer4->fire();
        QVERIFY(!Graph01->Timer4->enabled());
        QCOMPARE(ZelPlan->ToolButton8->imageIndex(), 0);
    }
    Graph01->Timer4->setEnabled(false);
    Graph01->Timer5->setEnabled(false);
    // A file left behind would look like a finished download to the test that waits for one to
    // appear.
    QFile::remove(version_file());
}

void TestFrame::update_notice_ends_at_tick_16()
{
    // No server answer: nothing is fetched, the notice stays empty.
    speicher->Memo1u->lines().setText("000");
    Graph01->Panel20->setVisible(true);
    // Sixteen ticks, 0 to 15, pass without an end. The next one, fired by hand below, finds the
    // count at 16 and closes the notice.
    run_notice_ticks(0, 15);
    QVERIFY(Graph01->Timer5->enabled());
    QVERIFY(!Graph01->Panel20->isHidden());
    Graph01->Timer5->fire();
    QVERIFY(!Graph01->Timer5->enabled());
    QVERIFY(Graph01->Panel20->isHidden());
    QCOMPARE(Graph01->Timer5->tag(), 16);
    QCOMPARE(Graph01->StatusBar1->Panels(4)->text(), QString());
}

void TestFrame::update_notice_downloads_the_version_file()
{
    VersionServer server;
    server.body = "5-5-009\r\n12.04.2027\r\n";
    QVERIFY(server.listen());
    const QString configured = ZelPlan->updateServer;
    ZelPlan->updateServer = server.base();
    // The wait below looks only for the file's existence, so an old one would end it before
    // anything was fetched.
    QFile::remove(version_file());
    InfoBox->Label4->setCaption("5.5.8");
    speicher->Memo1u->lines().setText("005");
    run_notice_ticks(0, 1);
    // Keeps the event loop turning while it waits, which both the download and the server need in
    // this single thread. The limit of 60 seconds matters only when no file arrives.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(version_file()), 60000);
    QCOMPARE(server.paths, QStringList({"/install/versionN.txt"}));
    // Continues from the count the timer already holds. run_notice_ticks would set the tag anew.
    for (int t = 2; t <= 14; ++t)
        Graph01->Timer5->fire();
    QCOMPARE(Graph01->StatusBar1->Panels(4)->text(),
             QStringLiteral("Version 5.5.9 - Datum 12.04.2027 ist im Internet vorhanden"));
    // The fetched file goes at tick 15.
    Graph01->Timer5->fire();
    QVERIFY(!QFile::exists(version_file()));
    ZelPlan->updateServer = configured;
    Graph01->Timer5->setEnabled(false);
}

void TestFrame::fade_in_closes_up()
{
    Graph01->PaintBox1->setCursorId(crHourGlass);
    Graph01->Panel4a->setCursorId(crHourGlass);
    // Starts shortly before full opacity to save ticks. The numbers fit steps of one: five ticks
    // lead from 250 to 255, and the sixth finds the window opaque, stops the timer and gives back
    // the cursors.
    Graph01->Timer2->setTag(250);
    Graph01->Timer2->setEnabled(true);
    for (int i = 0; i < 5; ++i)
        Graph01->Timer2->fire();
    QVERIFY(Graph01->Timer2->enabled());
    QCOMPARE(Graph01->Panel4a->cursorId(), crHourGlass);
    Graph01->Timer2->fire();
    QCOMPARE(Graph01->alphaBlendValue(), 255);
    QVERIFY(!Graph01->Timer2->enabled());
    QCOMPARE(Graph01->PaintBox1->cursorId(), crDefault);
    QCOMPARE(Graph01->Panel4a->cursorId(), crDefault);
}

void TestFrame::frame_handlers()
{
    // The developer button writes the result panel's height.
    Graph01->Button2->Click();
    QCOMPARE(Graph01->Panel2->caption(), QString::number(Graph01->Panel2a->height()));
    // The hidden toggle keeps its state.
    for (bool down : {false, true}) {
        // Tried from both states, since a click that always released or always pressed the button
        // would pass with one of them.
        Graph01->SpeedButton1a->setDown(down);
        Graph01->SpeedButton1a->Click();
        QCOMPARE(Graph01->SpeedButton1a->down(), down);
    }
    // The fire-case button leads to the element palette.
    Statik1->PageControl1->setActivePageIndex(1);
    Graph01->SpeedButtonbrand->Click();
    QCOMPARE(Statik1->PageControl1->activePageIndex(), 0);
    // The read-out strip ends the hover picture.
    Image_BT->Show();
    ZelPlan->Panel22->setCaption("1");
    Graph01->Panel6->OnMouseMove(Graph01->Panel6, 0, 3, 3);
    QVERIFY(!Image_BT->isVisible());
    QCOMPARE(ZelPlan->Panel22->caption(), QString());
    ZelPlan->Panel22->setCaption("1");
    Graph01->FormResize(nullptr);
    QCOMPARE(ZelPlan->Panel22->caption(), QString());
    // The off-screen image window shows on the developer button only.
    QVERIFY(!zwspeicher->isVisible());
    Graph01->Button1->Click();
    QVERIFY(zwspeicher->isVisible());
    // A report painting run by a timer meanwhile moves the image to the
    // window's corner; its size stays.
    QCOMPARE(zwspeicher->Image1->size(), QSize(660, 780));
    zwspeicher->Hide();
    // F2 released in a read-out opens the about box; other keys do nothing.
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    // 65 is the letter A and 113 is F2. Each key goes to the edit field and to the form, so F2
    // opens the box twice, which uses up the two scripts above, and A must open nothing.
    for (int key : {65, 113}) {
        Graph01->Edit7->OnKeyUp(Graph01->Edit7, key, 0);
        Graph01->OnKeyUp(Graph01, key, 0);
    }
    QCOMPARE(host_->modalWindows(), QStringList({InfoBox->objectName(), InfoBox->objectName()}));
}

void TestFrame::activation_font_size_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("size");
    QTest::newRow("96 dpi") << 96 << 8;
    QTest::newRow("120 dpi") << 120 << 7;
    QTest::newRow("144 dpi") << 144 << 8;
}

// The sizes do not grow with the resolution: only the 120 dpi row expects 7, the rows on either
// side 8.
void TestFrame::activation_font_size()
{
    QFETCH(int, ppi);
    QFETCH(int, size);
    const int kept = Screen->pixelsPerInch();
    Screen->setPixelsPerInch(ppi);
    // Emptied so that the text checked below must have been set by this activation.
    Graph01->Image2->setHint(QString());
    Graph01->FormActivate(nullptr);
    // Restored before the comparisons, because a failed one would leave the changed resolution to
    // all later cases.
    Screen->setPixelsPerInch(kept);
    QCOMPARE(Graph01->Font().size(), size);
    QCOMPARE(Graph01->Image2->hint(), QStringLiteral("Punkttragfähigkeit"));
}

void TestFrame::popup_menus_as_the_language_pass_leaves_them()
{
    apply_language();
    struct Item {
        TMenuItem* item;
        QString caption;
        bool visible;
    };
    // The first seven entries stand in the order of the canvas menu and are compared with it by
    // index further down. The last two belong to the correction submenu and the second popup menu,
    // so new entries must not be put in between carelessly.
    const Item items[] = {
        {Graph01->Abbruch1, "Abbruch", true},
        {Graph01->N7, "-", true},
        {Graph01->N6, "-", false},
        {Graph01->Datenbankaufrufen1, "Datenbank aufrufen", true},
        {Graph01->SttzweitefrRohrendern1, "Rohrstützweite", true},
        {Graph01->N1, "-", true},
        {Graph01->AutoKorrektur1, "Auto-Korrektur", true},
        {Graph01->Belastungen1, "Belastungen", true},
        {Graph01->MS_aendern, "Markiertes Element ändern", true},
    };
    for (const Item& i : items) {
        QCOMPARE(i.item->caption(), i.caption);
        QCOMPARE(i.item->visible(), i.visible);
    }
    // The canvas menu in its order, the load command in the correction submenu.
    TMenuItem* canvas = Graph01->PopupMenu1->Items();
    // Counts the hidden separator N6 too: it is invisible but still has its place in the menu.
    QCOMPARE(canvas->count(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(canvas->items(i), items[i].item);
    // The hidden commands are in no menu, yet run when clicked from code.
    QCOMPARE(Graph01->BTndern1->caption(), QStringLiteral("Markiertes Element ändern"));
    QVERIFY(Graph01->BTndern1->enabled());
    QVERIFY(Graph01->WeiteresBauteileinfgen1->enabled());
    QCOMPARE(Graph01->AutoKorrektur1->items(0), Graph01->Belastungen1);
    QCOMPARE(Graph01->PopupMenu2->Items()->items(0), Graph01->MS_aendern);
}

void TestFrame::popup_commands_open_their_windows()
{
    host_->onShowModal([](QWidget*) { return int(mrCancel); });
    Graph01->Belastungen1->Click();
    QCOMPARE(host_->modalWindows(), QStringList({auto_belastung->objectName()}));
    // The element list is shown; its change command closes it and opens the
    // change of the marked element.
    append("NC7", "41/41", 0);
    append("STF", "STF 120", 0);
    Graph01->Datenbankaufrufen1->Click();
    QVERIFY(DBTeile->isVisible());
    TStringGrid* grid = DBTeile->StringGrid1;
    // Finds the row by its kind in column 8 and marks it with a star in column 0, so the test does
    // not depend on how the list is sorted. Row 0 holds the headings.
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(8, r) == "STF")
            grid->setCells(0, r, "*");
    Graph01->MS_aendern->Click();
    QVERIFY(!DBTeile->isVisible());
    QVERIFY(DF_Zelmor_Traeger->isVisible());
    QCOMPARE(DF_Zelmor_Traeger->Panel_BT->caption(), QStringLiteral("STF 120"));
    DF_Zelmor_Traeger->Hide();
}

// The pointer move comes first to give the command a position. The table starts empty, so the
// single WD row found afterwards is the one the command added.
void TestFrame::another_element_of_the_armed_kind()
{
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, 20, 100);
    Graph01->PaintBox1->setTag(50);
    Graph01->WeiteresBauteileinfgen1->Click();
    int walls = 0;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        walls += ohne()->FieldByName("LK").AsString() == "WD";
    QCOMPARE(walls, 1);
    QCOMPARE(Graph01->DATEN->tag(), 0);
}

// Fills the grid with a leftover pipe while the table holds only a rail. The dialog must open with
// the heading and one blank row, which is the 2 expected for the row count.
void TestFrame::span_table_without_pipes_shows_no_stale_pipe()
{
    append("NC", "41/21/2,0", 0);
    TStringGrid* grid = STWRohre->StringGrid1;
    grid->setRowCount(3);
    grid->setCells(1, 1, "500");
    grid->setCells(6, 1, "2500");
    // Stays at -1 if the dialog never opens, so that failure differs from a wrong number of rows.
    int rows = -1;
    host_->onShowModal([&](QWidget*) {
        rows = grid->rowCount();
        return int(mrOk);
    });
    ZelPlan->SpeedButton28->setDown(false);
    Graph01->SttzweitefrRohrendern1->Click();
    QCOMPARE(rows, 2);
    QCOMPARE(grid->cells(1, 1), QString());
    QCOMPARE(grid->cells(6, 1), QString());
    // Placed at 10, 10 first; its first activation puts it beside the editor.
    QCOMPARE(STWRohre->top(), 125);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

// The list still shows Kraft A in row 1 while the table now has Kraft B in first place. Releasing
// the mouse must recognise that the marked element is gone and not write the label position, W05
// and W06, into the row that took its place.
void TestFrame::label_of_an_element_gone_from_the_table_is_not_stored_elsewhere()
{
    append("KF", "Kraft A", 1000);
    append("KF", "Kraft B", 2000);
    ohne()->setSort("X1, Y1, Bauteil, Richtung");
    // Fills the list from the table, so it has to run while both forces are still there.
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    grid->setRow(1);
    grid->setCells(0, 1, "*");
    // The first force leaves the table behind the list's back.
    ohne()->First();
    ohne()->Delete();
    // Puts the canvas in label-moving mode, with the target position waiting in the two text
    // fields.
    Graph01->textPos_x->setTag(1);
    Graph01->LabelTP->setVisible(true);
    Graph01->textPos_x->setText("1230");
    Graph01->textPos_y->setText("420");
    Graph01->PaintBox1MouseUp(Graph01->PaintBox1, mbLeft, 0, 0, 0);
    ohne()->First();
    QCOMPARE(ohne()->FieldByName("Bauteil").AsString(), QStringLiteral("Kraft B"));
    QVERIFY(ohne()->FieldByName("W05").IsNull());
    QVERIFY(ohne()->FieldByName("W06").IsNull());
    // The mode ends all the same and no mark stays.
    QCOMPARE(Graph01->textPos_x->tag(), 0);
    QVERIFY(!Graph01->LabelTP->isVisibleTo(Graph01));
    QCOMPARE(grid->cells(0, 1), QString());
}

// With a scale of 0 the usual conversion would divide by zero. Counted as 1, pixel 120 gives (120
// - 20) * 100 / 1 = 10000, where scale 50 would give 200.
void TestFrame::label_drag_with_a_scale_below_one()
{
    append("KF", "Kraft", 1000);
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setRow(1);
    Graph01->textPos_x->setTag(1);
    Statik1->Edit1->setText("0");
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, ssLeft, 120, 100);
    // Taken as one pixel per 100 mm.
    QCOMPARE(Graph01->textPos_x->text(), QStringLiteral("10000"));
    Statik1->Edit1->setText("50");
    // init resets the scale but not the label mode, so it is ended here.
    Graph01->textPos_x->setTag(0);
    Graph01->LabelTP->setVisible(false);
}

PONTIX_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
