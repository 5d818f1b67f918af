/*
 * Builds what the main window borrows: its menu, the thirteen tool-bar pictures, and a database
 * connection with one query and a data source on top. The menu is handed to the main window as its
 * owner; the destructor frees the rest, each object before the one it refers to.
 */
#include "Datenmodul.h"

#include "CataloguePictures.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "Forms.h"
#include "Menus.h"

#include <QImage>
#include <QPainter>

TDataModule1* DataModule1 = nullptr;

namespace {

// Tool-bar pictures 0 to 10 are the categories' own drawings, small; 11 and
// 12 the two views (a dimensioned part, a part under load).
QImage toolbar_picture(int index)
{
    // The position here is the picture number that the tool buttons ask for, so a new order needs
    // the same change in toolImage of the main window: button 11 asks for 4 and gets "MWinkel".
    static const char* const category[] = {"AK_01", "FDS_01", "TB_GW", "TB_MS", "MWinkel", "SK_01",
                                           "SMD_01", "SStrebe", "UG", "WBD_01", "TB_WK"};
    QImage out(56, 26, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (index < 11) {
        const QImage src = catalogue_picture(QLatin1String(category[index]));
        // The drawing keeps its proportions and is centred on the white ground. A source of 350 by
        // 250 would shrink to 36 by 26 and start at x = (56 - 36) / 2 = 10.
        const QImage small = src.scaled(out.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage((out.width() - small.width()) / 2, (out.height() - small.height()) / 2, small);
        return out;
    }
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(184, 196, 208));
    p.drawRect(QRectF(14, 10, 28, 10));
    if (index == 11) {
        // Dimension line with arrows above the part.
        p.drawLine(QPointF(14, 5), QPointF(42, 5));
        p.drawLine(QPointF(14, 2), QPointF(14, 8));
        p.drawLine(QPointF(42, 2), QPointF(42, 8));
    } else {
        // A load arrow onto the part.
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(QPointF(28, 0), QPointF(28, 8));
        p.drawLine(QPointF(24, 5), QPointF(28, 9));
        p.drawLine(QPointF(32, 5), QPointF(28, 9));
    }
    return out;
}

}  // namespace

TDataModule1::TDataModule1(TForm* mainWindow)
    : mainWindow_(mainWindow)
{
    MainMenu1 = new TMainMenu(mainWindow);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Datei1 = new TMenuItem(MainMenu1);
    Datei1->setCaption(QStringLiteral("Datei"));
    MainMenu1->Items()->Add(Datei1);
    Beenden1 = new TMenuItem(Datei1);
    Beenden1->setName(QStringLiteral("Beenden1"));
    Beenden1->setCaption(QStringLiteral("Beenden"));
    Beenden1->OnClick = [this](TObject* s) { Beenden1Click(s); };
    Datei1->Add(Beenden1);
    Hilfe1 = new TMenuItem(MainMenu1);
    Hilfe1->setName(QStringLiteral("Hilfe1"));
    Hilfe1->setCaption(QStringLiteral("Hilfe"));
    MainMenu1->Items()->Add(Hilfe1);

    ImageList1 = new TImageList(56, 26);
    // Pictures are added in index order, because the list knows them only by position.
    for (int i = 0; i < 13; ++i) {
        TBitmap b;
        b.setImage(toolbar_picture(i));
        ImageList1->Add(&b);
    }

    ADOConnection1 = new TADOConnection();
    ADOConnection1->LoginPrompt = false;
    ADOQuery1 = new TADOQuery(ADOConnection1);
    DataSource1 = new TDataSource();
    DataSource1->setDataSet(ADOQuery1);
}

TDataModule1::~TDataModule1()
{
    delete DataSource1;
    delete ADOQuery1;
    delete ADOConnection1;
    delete ImageList1;
}

void TDataModule1::Beenden1Click(TObject*)
{
    // Closing goes through the window, so its own close handling applies.
    mainWindow_->Close();
}
