// Opening a construction whose project picture cannot be decoded.
#include "testmain.h"
#include "program_windows.h"

#include "ConstructionFile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "DBTeile.h"
#include "datenmodul1.h"
#include "zelmorbild.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace pontix_test;

class TestOpenPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        WERBUNG->Edit1->setText(program_.path());
        QDir(program_.path()).mkpath(QStringLiteral("Data"));
        QFile::copy(QDir(install_dir()).filePath("Data/pontix11n.qxr"), program_.path() + "/Data/pontix11n.qxr");
        Graph01->resize(1100, 650);
        Graph01->Show();
    }
    void cleanupTestCase() { destroy_all_forms(); }

    /// A picture that exists but cannot be decoded broke off the opening
    /// half-way: the fire case was not re-applied, the parts list not
    /// refreshed, the remembered window edge not set.
    void cut_picture_leaves_the_opening_whole()
    {
        ScriptedDialogHost host;
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        ZelPlan->BS_OF->setTag(0);
        // A PNG cut in the middle: its header still promises a picture.
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        const QString picture = dir_.filePath(QStringLiteral("bild.png"));
        {
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(png.left(png.size() / 2));
        }
        construction_file::ConstructionFile file;
        file.projectName = QStringLiteral("Halle 3");
        file.projectNumber = QStringLiteral("4711");
        file.picture = construction_file::PictureLine{QStringLiteral("400"), QStringLiteral("300"), picture};
        QStringList lines = construction_file::write_lines(file);
        lines[0] = QStringLiteral(";03;Halle 3:4711;X300°C;100;11111111111;");
        const QString path = dir_.filePath(QStringLiteral("brand.stk"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(construction_file::encode(lines));
        }
        DataModule1->ADOQuery_BE_ohne->Close();
        DataModule1->ADOQuery_BE_ohne->Open();
        ZelPlan->SB_4S->setDown(true);
        ZelPlan->feuer->setTag(0);
        ZelPlan->Tag_x->setTag(0);
        DBTeile->Hide();
        Graph01->OpenDialog1->FileName = path;
        ZelPlan->SpeedButton14->setTag(0);
        ZelPlan->SpeedButton14Click(ZelPlan);

        // One warning that names the file, and the placeholder.
        QCOMPARE(host.messages().size(), size_t(1));
        QVERIFY2(host.messages()[0].text.startsWith(lookup_text(947)), qPrintable(host.messages()[0].text));
        QVERIFY(host.messages()[0].text.contains(picture));
        QVERIFY(zelmorbild->Image2->Picture()->empty());
        QCOMPARE(zelmorbild->StatusBar1->simpleText(), lookup_text(419));
        // The opening ran to its end: fire case, parts list, window edge.
        QCOMPARE(Statik1->RG_brand->itemIndex(), 0);
        QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("300 °C"));
        QVERIFY(DBTeile->isVisible());
        QCOMPARE(ZelPlan->Tag_x->tag(), 700);
        QVERIFY(host.unexpected().isEmpty());
    }

private:
    QTemporaryDir dir_;
    QTemporaryDir program_;
};

PONTIX_TEST_MAIN(TestOpenPicture)
#include "tst_open_picture.moc"
