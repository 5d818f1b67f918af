#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DatenAK.h"
#include "DatenGW.h"
#include "DatenMWS.h"
#include "DatenTrastel.h"
#include "DatenWD.h"
#include "Dialogs.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Image_BT.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QHash>
#include <QTemporaryDir>

#include <functional>

// What the pointer feeds into the open placement dialog while it moves
// over the editor canvas. The dialogs later write their rows from these
// edits, so every value is checked as exact text.
//
// Geometry used throughout: scale 50 (one pixel is 2 mm), no scroll,
// panel height 200 and vertical base 1500, so that with member level 0
//   x (m) = (X + 0.5 - 20) / 500      y (m) = (1500 - Y) / 500,
// both shown rounded to 100 mm. X 520 is x 1.0 m (1.5 m on a portal),
// Y 700 is y 1.6 m, Y 800 is 1.4 m, Y 250 is 2.5 m, Y 300 is 2.4 m.
// Portal levels 1500, 1000 and 500 mm, ceiling at 4000 mm.
class TestHoverFeed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void values_fed_data();
    void values_fed();
    void read_outs_data();
    void read_outs();
    void preview_refreshes_only_on_a_new_read_out();
    void preview_box_shows_only_where_a_form_draws_data();
    void preview_box_shows_only_where_a_form_draws();
    void scale_being_retyped_raises_nothing();
    void frame_part_cursor_by_orientation();

private:
    void move(int X, int Y) { Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, X, Y); }
    void set_kind(const QString& kind);
    QHash<QString, std::function<QString()>> probes() const;
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

namespace {
QString enabled(TControl* c)
{
    return c->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
}

// Every edit the pointer may write, preset so that an edit left alone is
// told from one written.
QList<TEdit*> fed_edits()
{
    return {DF_Kraft->Edit_x,      DF_Kraft->Edit_y,        qbelastung->Edit1,       qbelastung->Edit6,
            Datenmodul_MWS->Edit1, Datenmodul_AK->Edit1,    Datenmodul_AK->Edit2,    Datenmodul_Wand->Edit1,
            Datenmodul_Wand->Edit2, Datenmodul_SMD->curx,   Datenmodul_UG->curx,     Datenmodul_GW->curx,
            datenmodulTrastel->Edit2, DF_AK_TXX->Edit_y};
}
}  // namespace

QHash<QString, std::function<QString()>> TestHoverFeed::probes() const
{
    auto text = [](TEdit* e) { return [e] { return e->text(); }; };
    return {
        {"Kraft.x", text(DF_Kraft->Edit_x)},
        {"Kraft.y", text(DF_Kraft->Edit_y)},
        {"q.x", text(qbelastung->Edit1)},
        {"q.y", text(qbelastung->Edit6)},
        {"q.y.enabled", [] { return enabled(qbelastung->Edit6); }},
        {"q.beenden", [] { return enabled(qbelastung->beenden); }},
        {"MWS.x", text(Datenmodul_MWS->Edit1)},
        {"AK.x", text(Datenmodul_AK->Edit1)},
        {"AK.y", text(Datenmodul_AK->Edit2)},
        {"Wand.x", text(Datenmodul_Wand->Edit1)},
        {"Wand.y", text(Datenmodul_Wand->Edit2)},
        {"SMD.curx", text(Datenmodul_SMD->curx)},
        {"UG.curx", text(Datenmodul_UG->curx)},
        {"GW.curx", text(Datenmodul_GW->curx)},
        {"Trastel.y", text(datenmodulTrastel->Edit2)},
        {"AKTXX.y", text(DF_AK_TXX->Edit_y)},
    };
}

void TestHoverFeed::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
    Statik1->CheckBox1->setChecked(false);
}

void TestHoverFeed::cleanupTestCase()
{
    destroy_all_forms();
}

void TestHoverFeed::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    set_kind("wall");
    datenformular->lage0->setText("0");
    datenformular->lagex0->setText("1000");
    datenformular->Edit3->setText("4000");
    Statik1->Edit1->setText("50");
    Statik1->Edit1->setTag(50);  // no redraw for a changed scale
    Statik1->Panel12->setCaption("200");
    Statik1->Panel15->setCaption("1500");
    Statik1->RadioGroup6->setItemIndex(1);  // 100 series
    Graph01->ScrollBar2->setPosition(0);
    Graph01->PaintBox1->setTag(-1);
    Graph01->PaintBox3->setTag(0);
    Graph01->PaintBox3->setVisible(false);
    Graph01->PaintBox3->setBounds(0, 0, 120, 120);
    Statik1->Panel6->setTag(0);
    Einstellungen->CheckBox4->setChecked(true);
    ZelPlan->Panel22->setCaption("1");  // no hover symbol drawn
    Image_BT->Hide();
    PU_TX_DE_FB->Edit_EB1->setText("1500");
    PU_TX_DE_FB->Edit_EB2->setText("1000");
    PU_TX_DE_FB->Edit_EB3->setText("500");
    for (TEdit* e : {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3})
        e->setTag(1);
    qbelastung->SpeedButton2->setDown(false);
    qbelastung->Edit6->setEnabled(false);
    qbelastung->beenden->setEnabled(false);
    DF_Kraft->Edit5->setText("2");
    DF_Kraft->Lage->setTag(0);
    DBTeile->Panel2->setCaption("41");
    for (TEdit* e : fed_edits())
        e->setText("untouched");
    // The first movement of every case counts as a new read-out.
    Graph01->Edit8->setText("-1");
    Graph01->Edit11->setText("-1");
}

void TestHoverFeed::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    Graph01->PaintBox1->setTag(-1);
    Graph01->PaintBox3->setVisible(false);
    Statik1->Panel6->setTag(0);
    set_kind("wall");
    for (auto* b : {Datenmodul_AK->Lage, Datenmodul_Wand->Lage, datenmodulTrastel->Lage, DF_AK_TXX->Lage})
        b->setTag(0);
    datenmodulTrastel->setTag(0);
}

// Construction kinds by the workbench's kind code and the pre-selection's
// button: the frame portals count as horizontal (code 0).
void TestHoverFeed::set_kind(const QString& kind)
{
    static const QHash<QString, QPair<QString, TSpeedButton* Tkonstruktionsauswahl::*>> kinds = {
        {"wall", {"0", &Tkonstruktionsauswahl::SP_LRW}},
        {"ceiling", {"1", &Tkonstruktionsauswahl::SP_DE}},
        {"floor", {"2", &Tkonstruktionsauswahl::SP_FB}},
        {"portal floor", {"0", &Tkonstruktionsauswahl::SP_UP_FB}},
        {"portal ceiling", {"0", &Tkonstruktionsauswahl::SP_UP_DE}},
    };
    const auto k = kinds.value(kind);
    Statik1->konstruk->setCaption(k.first);
    (konstruktionsauswahl->*k.second)->setDown(true);
}

// (construction kind, dialog code with its placement mode, pointer, option
// and the dialog's state) -> the exact texts in the dialog's edits.
void TestHoverFeed::values_fed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("setup");  // extra state: "key=value;..."
    QTest::addColumn<QStringList>("expected");

    // Point load: general number format off the portals.
    QTest::newRow("wall, point load")
        << "wall" << 4 << 1000 << 520 << 700 << true << "" << QStringList{"Kraft.x=1000", "Kraft.y=1600"};
    QTest::newRow("ceiling, point load")
        << "ceiling" << 4 << 1000 << 770 << 800 << true << "" << QStringList{"Kraft.x=1500", "Kraft.y=1400"};
    QTest::newRow("wall, point load below the base line")
        << "wall" << 4 << 1000 << 520 << 1600 << true << "" << QStringList{"Kraft.x=1000", "Kraft.y=-200"};
    QTest::newRow("wall, point load left of the margin is at 0")
        << "wall" << 4 << 1000 << 10 << 700 << true << "" << QStringList{"Kraft.x=0", "Kraft.y=1600"};
    QTest::newRow("wall, point load, option off")
        << "wall" << 4 << 1000 << 520 << 700 << false << ""
        << QStringList{"Kraft.x=untouched", "Kraft.y=untouched"};
    // The member level lowers the y measured from the base line.
    QTest::newRow("wall, member level 2000")
        << "wall" << 4 << 1000 << 520 << 700 << true << "lage0=2000" << QStringList{"Kraft.y=3600"};
    QTest::newRow("wall, scrolled by 100 pixels")
        << "wall" << 4 << 1000 << 420 << 700 << true << "scroll=100" << QStringList{"Kraft.x=1000"};

    // Point load on a portal standing on the floor: x half a metre on,
    // y snapped to the level or just under its profile (90 mm lower).
    QTest::newRow("portal floor, on level 1")
        << "portal floor" << 4 << 1000 << 520 << 700 << true << "" << QStringList{"Kraft.x=1500", "Kraft.y=1500"};
    QTest::newRow("portal floor, under level 1")
        << "portal floor" << 4 << 1000 << 520 << 800 << true << "" << QStringList{"Kraft.y=1360"};
    QTest::newRow("portal floor, under level 1, pulling up, 80 series")
        << "portal floor" << 4 << 1000 << 520 << 800 << true << "Kraft.Edit5=-2;series=0"
        << QStringList{"Kraft.y=1470"};
    QTest::newRow("portal floor, under level 1, turned, 100 series")
        << "portal floor" << 4 << 1000 << 520 << 800 << true << "Kraft.Lage=1" << QStringList{"Kraft.y=1450"};
    QTest::newRow("portal floor, near no level keeps the value")
        << "portal floor" << 4 << 1000 << 520 << 500 << true << "" << QStringList{"Kraft.y=untouched"};
    QTest::newRow("portal floor, left of the margin")
        << "portal floor" << 4 << 1000 << 10 << 700 << true << "" << QStringList{"Kraft.x=500"};
    // Portal from the ceiling: heights measured down from the ceiling.
    QTest::newRow("portal ceiling, on level 1")
        << "portal ceiling" << 4 << 1000 << 520 << 250 << true << "" << QStringList{"Kraft.x=1500", "Kraft.y=2500"};
    QTest::newRow("portal ceiling, under level 1")
        << "portal ceiling" << 4 << 1000 << 520 << 300 << true << "" << QStringList{"Kraft.y=2360"};
    // Level 2 at 1600 would give 2400; switched off, level 1 still counts.
    QTest::newRow("portal ceiling, level 2 off")
        << "portal ceiling" << 4 << 1000 << 520 << 300 << true << "EB2=1600;E2=0" << QStringList{"Kraft.y=2360"};
    QTest::newRow("portal ceiling, level 2 on wins")
        << "portal ceiling" << 4 << 1000 << 520 << 300 << true << "EB2=1600" << QStringList{"Kraft.y=2400"};
    QTest::newRow("portal, point load, option off")
        << "portal floor" << 4 << 1000 << 520 << 700 << false << ""
        << QStringList{"Kraft.x=untouched", "Kraft.y=untouched"};

    // Distributed load.
    QTest::newRow("portal floor, distributed load")
        << "portal floor" << 14 << 1100 << 520 << 700 << true << ""
        << QStringList{"q.x=1500", "q.y=1500", "q.y.enabled=off", "q.beenden=on"};
    QTest::newRow("portal ceiling, distributed load on the profile")
        << "portal ceiling" << 14 << 1100 << 520 << 300 << true << "q.raised=1"
        << QStringList{"q.x=1500", "q.y=2400", "q.y.enabled=off", "q.beenden=on"};
    QTest::newRow("portal ceiling, distributed load on the 80 profile")
        << "portal ceiling" << 14 << 1100 << 520 << 300 << true << "q.raised=1;series=0"
        << QStringList{"q.y=2420"};
    QTest::newRow("portal, distributed load, option off")
        << "portal floor" << 14 << 1100 << 520 << 700 << false << ""
        << QStringList{"q.x=untouched", "q.y=untouched", "q.y.enabled=on", "q.beenden=on"};
    QTest::newRow("wall, distributed load")
        << "wall" << 14 << 1100 << 520 << 700 << true << ""
        << QStringList{"q.x=untouched", "q.y=untouched", "q.y.enabled=on", "q.beenden=off"};

    // Mounting angle.
    QTest::newRow("wall, mounting angle") << "wall" << 13 << 1300 << 520 << 700 << true << "" << QStringList{"MWS.x=1000"};
    QTest::newRow("floor, mounting angle") << "floor" << 13 << 1300 << 770 << 700 << true << ""
                                          << QStringList{"MWS.x=1500"};
    QTest::newRow("mounting angle, option off")
        << "wall" << 13 << 1300 << 520 << 700 << false << "" << QStringList{"MWS.x=untouched"};

    // Cantilever bracket: the member's x (plus the rail for orientation 0).
    QTest::newRow("ceiling, cantilever pointing right")
        << "ceiling" << 11 << 400 << 520 << 700 << true << "AK.Lage=0" << QStringList{"AK.x=1041", "AK.y=1600"};
    QTest::newRow("floor, cantilever pointing left")
        << "floor" << 11 << 400 << 520 << 800 << true << "AK.Lage=2" << QStringList{"AK.x=1000", "AK.y=1400"};
    QTest::newRow("ceiling, cantilever, option off")
        << "ceiling" << 11 << 400 << 520 << 700 << false << "AK.Lage=0"
        << QStringList{"AK.x=1041", "AK.y=untouched"};
    QTest::newRow("ceiling, hanging cantilever")
        << "ceiling" << 11 << 400 << 520 << 700 << true << "AK.Lage=1"
        << QStringList{"AK.x=untouched", "AK.y=untouched"};
    QTest::newRow("wall, cantilever") << "wall" << 11 << 400 << 520 << 700 << true << "AK.Lage=0"
                                      << QStringList{"AK.x=untouched", "AK.y=untouched"};

    // Building body: x for the upright kinds, y for ceiling and beam.
    QTest::newRow("right wall") << "wall" << 5 << 51 << 520 << 700 << true << "Wand.Lage=1"
                                << QStringList{"Wand.x=1000", "Wand.y=untouched"};
    QTest::newRow("ceiling body") << "wall" << 5 << 52 << 520 << 700 << true << "Wand.Lage=2"
                                  << QStringList{"Wand.x=untouched", "Wand.y=1600"};
    QTest::newRow("concrete beam") << "wall" << 5 << 56 << 520 << 700 << true << "Wand.Lage=6"
                                   << QStringList{"Wand.x=1000", "Wand.y=1600"};
    QTest::newRow("concrete beam, option off") << "wall" << 5 << 56 << 520 << 700 << false << "Wand.Lage=6"
                                               << QStringList{"Wand.x=untouched", "Wand.y=untouched"};

    // Support forms: the pointer's pixel x; the universal joint always.
    QTest::newRow("support element") << "wall" << 7 << 600 << 520 << 700 << true << "" << QStringList{"SMD.curx=520"};
    QTest::newRow("support element, option off")
        << "wall" << 7 << 600 << 520 << 700 << false << "" << QStringList{"SMD.curx=20"};
    QTest::newRow("universal joint, option off")
        << "wall" << 8 << 900 << 520 << 700 << false << "" << QStringList{"UG.curx=520"};
    QTest::newRow("threaded rod") << "wall" << 9 << 650 << 520 << 700 << true << "" << QStringList{"GW.curx=520"};
    QTest::newRow("threaded rod, option off")
        << "wall" << 9 << 650 << 520 << 700 << false << "" << QStringList{"GW.curx=20"};

    // Frame-system parts: the height on ceiling and floor.
    QTest::newRow("ceiling, frame connector") << "ceiling" << 0 << 450 << 520 << 700 << true << "Trastel=30"
                                              << QStringList{"Trastel.y=1600"};
    QTest::newRow("floor, connection piece") << "floor" << 0 << 450 << 520 << 800 << true << "Trastel=40"
                                             << QStringList{"Trastel.y=1400"};
    QTest::newRow("wall, frame connector") << "wall" << 0 << 450 << 520 << 700 << true << "Trastel=30"
                                           << QStringList{"Trastel.y=untouched"};
    QTest::newRow("ceiling, frame holder") << "ceiling" << 0 << 450 << 520 << 700 << true << "Trastel=1"
                                           << QStringList{"Trastel.y=untouched"};
    QTest::newRow("frame cantilever") << "wall" << 0 << 451 << 520 << 700 << true << ""
                                      << QStringList{"AKTXX.y=1600"};
    QTest::newRow("frame cantilever, option off") << "wall" << 0 << 451 << 520 << 700 << false << ""
                                                  << QStringList{"AKTXX.y=untouched"};
}

void TestHoverFeed::values_fed()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(int, mode);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(bool, option);
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);

    set_kind(kind);
    Einstellungen->CheckBox4->setChecked(option);
    for (const QString& item : setup.split(';', Qt::SkipEmptyParts)) {
        const QString key = item.section('=', 0, 0);
        const QString value = item.section('=', 1);
        if (key == "lage0")
            datenformular->lage0->setText(value);
        else if (key == "scroll")
            Graph01->ScrollBar2->setPosition(value.toInt());
        else if (key == "series")
            Statik1->RadioGroup6->setItemIndex(value.toInt());
        else if (key == "Kraft.Edit5")
            DF_Kraft->Edit5->setText(value);
        else if (key == "Kraft.Lage")
            DF_Kraft->Lage->setTag(value.toInt());
        else if (key == "EB2")
            PU_TX_DE_FB->Edit_EB2->setText(value);
        else if (key == "E2")
            berechnung_DE->EditE2->setTag(value.toInt());
        else if (key == "q.raised")
            qbelastung->SpeedButton2->setDown(value == "1");
        else if (key == "AK.Lage")
            Datenmodul_AK->Lage->setTag(value.toInt());
        else if (key == "Wand.Lage")
            Datenmodul_Wand->Lage->setTag(value.toInt());
        else if (key == "Trastel")
            datenmodulTrastel->setTag(value.toInt());
        else
            QFAIL(qPrintable("unknown setup " + key));
    }
    // The catalogue queries stay closed: no hover symbol is drawn.
    DataModule1->ADOQuery_SK_AK->Close();
    Statik1->Panel6->setTag(code);
    Graph01->PaintBox1->setTag(mode);
    move(X, Y);

    const auto probe = probes();
    for (const QString& item : expected) {
        const QString key = item.section('=', 0, 0);
        QVERIFY2(probe.contains(key), qPrintable(key));
        QCOMPARE(key + "=" + probe.value(key)(), item);
    }
    // Restore what only some rows change.
    qbelastung->SpeedButton2->setDown(false);
    DF_Kraft->Edit5->setText("2");
    DF_Kraft->Lage->setTag(0);
    berechnung_DE->EditE2->setTag(1);
    PU_TX_DE_FB->Edit_EB2->setText("1000");
}

// The read-outs themselves, in metres with the second decimal always 0:
// the position the click hands on.
void TestHoverFeed::read_outs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("wall") << "wall" << 520 << 700 << "1,00" << "1,60";
    // (1000.5 - 20) / 500 = 1.961: shown rounded, not cut.
    QTest::newRow("rounded to 100 mm") << "wall" << 1000 << 700 << "2,00" << "1,60";
    QTest::newRow("left of the margin") << "wall" << 10 << 700 << "0,00" << "1,60";
    QTest::newRow("below the base line") << "ceiling" << 520 << 1600 << "1,00" << "-0,20";
    QTest::newRow("portal on the floor") << "portal floor" << 520 << 700 << "1,50" << "1,60";
    QTest::newRow("portal from the ceiling") << "portal ceiling" << 10 << 700 << "0,50" << "1,60";
}

void TestHoverFeed::read_outs()
{
    QFETCH(QString, kind);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(QString, x);
    QFETCH(QString, y);
    set_kind(kind);
    move(X, Y);
    QCOMPARE(Graph01->Edit1->text(), x);
    QCOMPARE(Graph01->Edit7->text(), y);
}

// A few pixels within the same 100 mm change neither the read-out nor the
// support element's pixel x; the next 100 mm does.
void TestHoverFeed::preview_refreshes_only_on_a_new_read_out()
{
    Statik1->Panel6->setTag(7);
    Graph01->PaintBox1->setTag(600);
    move(520, 700);
    QCOMPARE(Datenmodul_SMD->curx->text(), QStringLiteral("520"));
    QCOMPARE(Graph01->Edit8->text(), QStringLiteral("1,00"));
    move(530, 700);
    QCOMPARE(Graph01->Edit1->text(), QStringLiteral("1,00"));
    QCOMPARE(Datenmodul_SMD->curx->text(), QStringLiteral("520"));
    // The preview puts the element on the 100 mm grid: 1,12 m → 1100 mm.
    move(580, 700);
    QCOMPARE(Datenmodul_SMD->curx->text(), QStringLiteral("570"));
    // The support element also follows a new height at the same x.
    move(580, 800);
    QCOMPARE(Graph01->Edit11->text(), QStringLiteral("1,40"));
    QCOMPARE(Datenmodul_SMD->curx->text(), QStringLiteral("570"));
    Datenmodul_SMD->curx->setText("untouched");
    move(590, 800);
    QCOMPARE(Datenmodul_SMD->curx->text(), QStringLiteral("untouched"));
}

// The preview box comes up wherever the pending form draws its element
// into it, also for the building body; where nothing is drawn it stays
// hidden.
void TestHoverFeed::preview_box_shows_only_where_a_form_draws_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plinth") << 5 << 54 << true;
    QTest::newRow("support bracket") << 6 << 800 << true;
    QTest::newRow("point load") << 4 << 1000 << false;
    QTest::newRow("mounting angle") << 13 << 1300 << false;
}

void TestHoverFeed::preview_box_shows_only_where_a_form_draws()
{
    QFETCH(int, code);
    QFETCH(int, mode);
    QFETCH(bool, shown);
    Datenmodul_Wand->Edit3->setText("200");
    Datenmodul_Wand->Edit4->setText("300");
    Statik1->Panel6->setTag(code);
    Graph01->PaintBox1->setTag(mode);
    move(520, 700);
    QCOMPARE(Graph01->PaintBox3->isVisibleTo(Graph01), shown);
    if (mode == 54) {
        // The plinth 200 by 300 mm at scale 50, standing at the pointer.
        QCOMPARE(Graph01->PaintBox3->width(), 100);
        QCOMPARE(Graph01->PaintBox3->height(), 150);
    }
}

// A scale that is no whole number ends the movement with the conversion
// error before any read-out is written with another scale than the
// drawing's.
// While the scale box is being retyped it is empty for a moment: the
// pointer raises nothing and reads at the scale the painting then draws
// with (1 %), so read-out and drawing still agree.
void TestHoverFeed::scale_being_retyped_raises_nothing()
{
    move(520, 700);
    QCOMPARE(Graph01->Edit1->text(), QStringLiteral("1,00"));
    Statik1->Edit1->setText("");
    move(1020, 700);
    QCOMPARE(Graph01->Edit1->text(), QStringLiteral("100,10"));
    Statik1->Edit1->setText("50");
}

void TestHoverFeed::frame_part_cursor_by_orientation()
{
    Graph01->PaintBox1->setTag(450);
    for (int o = 0; o < 4; ++o) {
        datenmodulTrastel->Lage->setTag(o);
        move(520, 700);
        QCOMPARE(Graph01->PaintBox1->cursorId(), 61 + o);
    }
    Graph01->PaintBox1->setTag(451);
    DF_AK_TXX->Lage->setTag(2);
    move(520, 700);
    QCOMPARE(Graph01->PaintBox1->cursorId(), 63);
}

PONTIX_TEST_MAIN(TestHoverFeed)
#include "tst_hover_feed.moc"
