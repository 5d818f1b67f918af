// The canvas after opening a construction, with the windows shown: once the
// events are processed the user sees the picture a full paint of the opened
// construction draws, its write-backs (one commit for a paint) done before.
#include "desktop_answers.h"
#include "testmain.h"
#include "ChangeMark.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ConstructionFile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace pontix_test;
namespace cf = construction_file;

namespace {

QString samples_folder()
{
    return QDir(source_dir()).filePath(QStringLiteral("data/install/Samples"));
}

// Forces along a rail as a file written elsewhere holds them: their
// extents never match, so the open's paint writes every one back.
cf::ConstructionFile forces_file(int rows)
{
    cf::ConstructionFile f;
    f.projectName = QStringLiteral("Halle 3");
    for (int i = 0; i < rows; ++i) {
        cf::ElementRecord r;
        r[cf::LK] = i % 2 ? QStringLiteral("KF") : QStringLiteral("WK");
        r[cf::Bauteil] = QStringLiteral("Teil %1").arg(i);
        for (int k = cf::X; k <= cf::XL3; ++k)
            if (k != cf::Richtung && k != cf::Kurzzeichen)
                r[k] = FloatToStr(i * 12.5 + k);
        r[cf::Richtung] = QStringLiteral("0");
        r[cf::Text01] = QStringLiteral("F%1").arg(i);
        f.elements.push_back(r);
    }
    return f;
}

// Everything the open left for the event loop, and what that left in turn.
void process_events()
{
    QVERIFY(pontix_test::take_desktop_answers());
}

// The program's timers (the start-up's, which makes a new construction, and
// those an open starts for later) would change the editor between the two
// pictures compared on a slow machine: they are no part of the open.
void stop_timers()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QObject* o : top->findChildren<QObject*>())
            if (auto* t = dynamic_cast<TTimer*>(o))
                t->setEnabled(false);
}

QImage shown_canvas()
{
    return Graph01->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestOpenPaint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opened_canvas_is_a_full_paint_data();
    void opened_canvas_is_a_full_paint();

private:
    QTemporaryDir dir_;
    QTemporaryDir program_;
};

void TestOpenPaint::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    WERBUNG->Edit1->setText(program_.path());
    QDir(program_.path()).mkpath(QStringLiteral("Data"));
    ohne()->Open();
    ZelPlan->resize(1280, 900);
    ZelPlan->Show();
    Graph01->resize(1100, 650);
    Graph01->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Graph01.get(), 60000));
    stop_timers();
    process_events();
}

void TestOpenPaint::cleanupTestCase()
{
    destroy_all_forms();
}

void TestOpenPaint::opened_canvas_is_a_full_paint_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("customer");
    const QString forces = dir_.filePath(QStringLiteral("kraefte.stk"));
    QFile out(forces);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(cf::encode(cf::write_lines(forces_file(60))));
    out.close();
    QTest::newRow("forces written elsewhere") << forces << false;
    for (const QString& name : QDir(samples_folder()).entryList({"*.st2", "*.stk"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << QDir(samples_folder()).filePath(name)
                                        << name.startsWith(QLatin1String("G2BSP"));
}

// Opened through the file dialog's route, the events processed: the canvas
// shows what one more full paint draws.
void TestOpenPaint::opened_canvas_is_a_full_paint()
{
    QFETCH(QString, path);
    QFETCH(bool, customer);
    ScriptedDialogHost host;
    ZelPlan->SB_4C->setDown(customer);
    ZelPlan->SB_4S->setDown(!customer);
    // The edition set by hand: the construction as it stands is the one started.
    change_mark::construction_started();
    Graph01->OpenDialog1->FileName = path;
    ZelPlan->SpeedButton14->setTag(0);
    ZelPlan->SpeedButton14Click(ZelPlan);
    stop_timers();
    QStringList said;
    for (const auto& m : host.messages())
        said << m.text;
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    QVERIFY(ohne()->RecordCount() > 0);
    process_events();
    const QImage opened = shown_canvas();
    save_screenshot(Graph01, QStringLiteral("opened_") + QFileInfo(path).completeBaseName());

    Graph01->PaintBox1->Invalidate();
    process_events();
    const QImage again = shown_canvas();
    QCOMPARE(opened.size(), again.size());
    int differing = 0;
    for (int y = 0; y < opened.height(); ++y)
        for (int x = 0; x < opened.width(); ++x)
            differing += opened.pixel(x, y) != again.pixel(x, y);
    QCOMPARE(differing, 0);
}

PONTIX_TEST_MAIN(TestOpenPaint)
#include "tst_open_paint.moc"
