#include "testmain.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DatenAK.h"
#include "DatenNCu.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "Menus.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Pu_de_stu.h"
#include "Statik01.h"
#include "Zfl01.h"
#include "archiv.h"
#include "project_fixture.h"
#include "zelmorbild.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

// The archive window and the project picture.
class TestArchiveAndPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void archive_shows_its_texts();
    void archived_rails_data();
    void archived_rails();
    void archived_cantilevers_keep_the_window_open();
    void new_picture_state_data();
    void new_picture_state();
    void open_picture_fits_and_cancel_keeps_it();
    void paste_leaves_the_clipboard();
    void save_and_close_write_white_backed_bitmaps();
    void appendix_choice_ticks_the_print_page();
    void construction_picture_path_data();
    void construction_picture_path();

private:
    void append_wall(double x);
    QString picture_file(int w, int h);
    QTemporaryDir dir_;
};

void TestArchiveAndPicture::initTestCase()
{
    project_fixture::set_up(dir_);
}

void TestArchiveAndPicture::cleanupTestCase()
{
    destroy_all_forms();
}

void TestArchiveAndPicture::init()
{
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne->Open();
    ZelPlan->feuer->setTag(0);
    ZelPlan->TB_Profile->setDown(false);
    zelmorbild->ToolButton1Click(nullptr);
}

void TestArchiveAndPicture::append_wall(double x)
{
    auto* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Append();
    ohne->FieldByName("LK").setAsString("WD");
    ohne->FieldByName("Bauteil").setAsString("Wand rechts");
    ohne->FieldByName("X").setAsFloat(x);
    ohne->Post();
}

QString TestArchiveAndPicture::picture_file(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir_.filePath(QStringLiteral("bild_%1x%2.png").arg(w).arg(h));
    image.save(path);
    return path;
}

void TestArchiveAndPicture::archive_shows_its_texts()
{
    archiv->Show();
    archiv->FormActivate(nullptr);
    QCOMPARE(archiv->caption(), QStringLiteral("Archiv - Datenbank"));
    QCOMPARE(archiv->SpeedButton5->caption(), QStringLiteral("Auslegerkonsole bis 2007"));
    QCOMPARE(archiv->SpeedButton6->caption(), QStringLiteral("Montageschiene bis 11/2009"));
    QCOMPARE(archiv->BitBtn1->caption(), QStringLiteral("Schließen"));
    QVERIFY(!archiv->SpeedButton4->visible());
    pontix_test::save_screenshot(archiv, "projectdata_archive");
    // The button without an action leaves the construction unchanged.
    Graph01->StatusBar1->Panels(0)->setText(QString());
    archiv->SpeedButton4->Click();
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
    QVERIFY(archiv->visible());
    archiv->BitBtn1->Click();
    QVERIFY(!archiv->visible());
}

void TestArchiveAndPicture::archived_rails_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("fire");
    QTest::addColumn<bool>("hotProfiles");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("rows");
    QTest::newRow("wall") << 0 << 0 << false << "select * from NC_21 where Archiv = '2009'" << 6;
    QTest::newRow("ceiling, fire") << 1 << 1 << false
                                   << "select * from NC_21 WHERE Archiv = '2009' AND HBemessung = 'HB'" << 5;
    QTest::newRow("floor, fire, hot-design profiles")
        << 2 << 1 << true
        << "select * from NC_21 WHERE Archiv = '2009' AND (HBemessung = 'HB' OR HBemessung = 'HBN')" << 6;
    QTest::newRow("wall, hot-design profiles without fire") << 0 << 0 << true
                                                            << "select * from NC_21 where Archiv = '2009'" << 6;
}

void TestArchiveAndPicture::archived_rails()
{
    QFETCH(int, q);
    QFETCH(int, fire);
    QFETCH(bool, hotProfiles);
    QFETCH(QString, sql);
    QFETCH(int, rows);
    Statik1->konstruk->setCaption(QString::number(q));
    ZelPlan->feuer->setTag(fire);
    ZelPlan->TB_Profile->setDown(hotProfiles);
    if (q == 0) {
        append_wall(1500);
        append_wall(2750);
        append_wall(0);
    }
    Datenmodul_NC->Edit6->setText("1000");
    Datenmodul_NC->Panel5->setVisible(true);
    Datenmodul_NC->BitBtn2->setVisible(true);
    archiv->Show();
    archiv->SpeedButton6->Click();

    QVERIFY(!archiv->visible());
    QVERIFY(Datenmodul_NC->visible());
    QCOMPARE(Graph01->PaintBox1->tag(), 512);
    QCOMPARE(Statik1->Panel6->tag(), 1);
    QCOMPARE(Datenmodul_NC->Edit1->enabled(), q >= 1);
    QCOMPARE(Datenmodul_NC->Lage->tag(), q == 0 ? 0 : 1);
    QCOMPARE(Datenmodul_NC->Edit6->text(), QString(q == 0 ? "2750" : "1000"));
    QVERIFY(!Datenmodul_NC->Panel5->visible());
    QVERIFY(!Datenmodul_NC->BitBtn2->visible());
    QCOMPARE(Datenmodul_NC->caption(), QStringLiteral("Auswahl Montageschiene"));
    QCOMPARE(Datenmodul_NC->Panel1->caption(), QStringLiteral("Archiv DB bis 2013"));
    TADOQuery* nc = DataModule1->ADOQuery_SK_NC;
    QCOMPARE(nc->SQL.list(), QStringList({sql}));
    QVERIFY(nc->Active());
    QCOMPARE(nc->RecordCount(), rows);
    Datenmodul_NC->Hide();
}

void TestArchiveAndPicture::archived_cantilevers_keep_the_window_open()
{
    Datenmodul_AK->archiv->setTag(0);
    archiv->Show();
    archiv->SpeedButton5->Click();
    QCOMPARE(Datenmodul_AK->archiv->tag(), 1);
    QVERIFY(archiv->visible());
    archiv->SpeedButton4Click(nullptr);
    QVERIFY(archiv->visible());
    archiv->Hide();
}

void TestArchiveAndPicture::new_picture_state_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("resized");
    QTest::newRow("Neu") << "ToolButton1" << true;
    QTest::newRow("Grafik löschen") << "ToolButton3" << false;
    QTest::newRow("Löschen") << "Lschen1" << false;
}

void TestArchiveAndPicture::new_picture_state()
{
    QFETCH(QString, command);
    QFETCH(bool, resized);
    zelmorbild->Show();
    zelmorbild->restore_picture(picture_file(400, 300));
    QVERIFY(zelmorbild->CheckBox1->checked());
    const int shownHeight = zelmorbild->Image1->height();
    if (command == "ToolButton1")
        zelmorbild->ToolButton1Click(nullptr);
    else if (command == "ToolButton3")
        zelmorbild->ToolButton3Click(nullptr);
    else
        zelmorbild->Lschen1Click(nullptr);
    QVERIFY(zelmorbild->Image2->Picture()->empty());
    QVERIFY(zelmorbild->Image1->Picture()->empty());
    QVERIFY(!zelmorbild->CheckBox1->checked());
    QVERIFY(!zelmorbild->CheckBox1->enabled());
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), QStringLiteral("Unbenannt"));
    QCOMPARE(zelmorbild->Image1->height(), resized ? zelmorbild->Panel3->height() : shownHeight);
    zelmorbild->Hide();
}

void TestArchiveAndPicture::open_picture_fits_and_cancel_keeps_it()
{
    const QString file = picture_file(400, 300);
    zelmorbild->Show();
    zelmorbild->FormActivate(nullptr);
    zelmorbild->Image1->setWidth(448);
    ScriptedDialogHost host;
    host.answerFile(file);
    zelmorbild->ToolButton2Click(nullptr);
    QCOMPARE(host.fileRequests().at(0).kind, FileDialogRequest::OpenPicture);
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), file);
    QVERIFY(zelmorbild->CheckBox1->checked());
    QVERIFY(zelmorbild->CheckBox1->enabled());
    QCOMPARE(zelmorbild->Edit_W->text(), QStringLiteral("400"));
    QCOMPARE(zelmorbild->Edit_H->text(), QStringLiteral("300"));
    QCOMPARE(zelmorbild->Image1->width(), 448);
    QCOMPARE(zelmorbild->Image1->height(), 336);
    pontix_test::save_screenshot(zelmorbild, "projectdata_picture");

    // Cancelling keeps the picture and the path the construction stores.
    host.answerFileCancel();
    zelmorbild->ToolButton2Click(nullptr);
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), file);
    QCOMPARE(zelmorbild->Image2->Picture()->width(), 400);

    // A file the picture class cannot read raises its error; nothing changes.
    const QString broken = dir_.filePath("kaputt.png");
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();
    host.answerFile(broken);
    QVERIFY_THROWS_EXCEPTION(std::exception, zelmorbild->ToolButton2Click(nullptr));
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), file);
    zelmorbild->Hide();
}

void TestArchiveAndPicture::paste_leaves_the_clipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    zelmorbild->Show();
    zelmorbild->restore_picture(picture_file(40, 30));
    clipboard->setText("Notiz des Benutzers");
    ScriptedDialogHost host;
    zelmorbild->Einfgen1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Cannot find image in clipboard!"));
    QCOMPARE(clipboard->text(), QStringLiteral("Notiz des Benutzers"));
    QCOMPARE(zelmorbild->Image2->Picture()->width(), 40);

    QImage pasted(120, 60, QImage::Format_RGB32);
    pasted.fill(Qt::green);
    clipboard->setImage(pasted);
    zelmorbild->Einfgen1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(zelmorbild->Image2->Picture()->width(), 120);
    QCOMPARE(zelmorbild->Edit_W->text(), QStringLiteral("120"));
    QVERIFY(zelmorbild->CheckBox1->checked());
    QCOMPARE(clipboard->image().size(), QSize(120, 60));
    // The pasted picture has no file: the old path must not come back with
    // the construction.
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), QStringLiteral("Unbenannt"));
    zelmorbild->Hide();
}

void TestArchiveAndPicture::save_and_close_write_white_backed_bitmaps()
{
    QImage withAlpha(50, 20, QImage::Format_ARGB32);
    withAlpha.fill(Qt::transparent);
    const QString source = dir_.filePath("durchsichtig.png");
    withAlpha.save(source);
    zelmorbild->Show();
    zelmorbild->restore_picture(source);
    const QString target = dir_.filePath("gespeichert.bmp");
    {
        ScriptedDialogHost host;
        host.answerFile(target);
        zelmorbild->ToolButton4Click(nullptr);
        host.answerFileCancel();
        zelmorbild->ToolButton4Click(nullptr);
    }
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), target);
    QImage saved(target);
    QCOMPARE(saved.size(), QSize(50, 20));
    QCOMPARE(saved.pixelColor(10, 10), QColor(Qt::white));

    const QString report = Tzelmorbild::report_picture_path();
    QCOMPARE(report, project_fixture::user_data(dir_) + "/pontixA05.bmp");
    QFile::remove(report);
    zelmorbild->Close();
    QCOMPARE(QImage(report).size(), QSize(50, 20));
    // Also without a picture: a white rectangle of the last size.
    zelmorbild->ToolButton1Click(nullptr);
    QFile::remove(report);
    zelmorbild->Show();
    zelmorbild->Beenden1->Click();
    QVERIFY(!zelmorbild->visible());
    const QImage blank(report);
    QCOMPARE(blank.size(), QSize(50, 20));
    QCOMPARE(blank.pixelColor(0, 0), QColor(Qt::white));
}

void TestArchiveAndPicture::appendix_choice_ticks_the_print_page()
{
    TCheckListBox* pages = Drucken->CheckListBox1;
    while (pages->Count() < 8)
        pages->items().Add(QStringLiteral("Seite"));
    pages->setChecked(7, false);
    PU_DE_ST->setTag(0);
    zelmorbild->restore_picture(picture_file(40, 30));
    QVERIFY(pages->checked(7));
    zelmorbild->CheckBox1->Click();
    QVERIFY(!pages->checked(7));
    // The frame parts list in its print mode keeps the page list as it is.
    PU_DE_ST->setTag(1);
    zelmorbild->CheckBox1->Click();
    QVERIFY(!pages->checked(7));
    PU_DE_ST->setTag(0);
}

void TestArchiveAndPicture::construction_picture_path_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message");
    QTest::newRow("picture") << "picture" << true << "";
    QTest::newRow("missing file") << "missing" << false << "Datei nicht gefunden";
    QTest::newRow("text file") << "text" << false << "Dateiformat wird nicht unterstützt";
    QTest::newRow("folder") << "folder" << false << "Dateiformat wird nicht unterstützt";
    QTest::newRow("no path") << "empty" << false << "";
}

void TestArchiveAndPicture::construction_picture_path()
{
    QFETCH(QString, kind);
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    QString path;
    if (kind == "picture") {
        path = picture_file(400, 300);
    } else if (kind == "missing") {
        path = dir_.filePath("weg.bmp");
    } else if (kind == "text") {
        path = dir_.filePath("notiz.bmp");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
    } else if (kind == "folder") {
        path = dir_.path();
    }
    zelmorbild->restore_picture(picture_file(40, 30));
    ScriptedDialogHost host;
    QCOMPARE(zelmorbild->restore_picture(path), loaded);
    QCOMPARE(zelmorbild->StatusBar1->simpleText(), loaded ? path : QStringLiteral("Unbenannt"));
    QCOMPARE(zelmorbild->CheckBox1->checked(), loaded);
    QCOMPARE(zelmorbild->Image2->Picture()->empty(), !loaded);
    if (message.isEmpty()) {
        QVERIFY(host.messages().empty());
    } else {
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY(host.messages()[0].text.startsWith(message));
        QVERIFY(host.messages()[0].text.endsWith(path));
    }
}

PONTIX_TEST_MAIN(TestArchiveAndPicture)
#include "tst_archive_picture.moc"
