#include "speicher.h"

#include "PaintControls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StorePictures.h"

Tspeicher* speicher = nullptr;

Tspeicher::Tspeicher()
{
    setObjectName(QStringLiteral("speicher"));
    setCaption(QStringLiteral("speicher"));
    setClientWidth(700);
    setClientHeight(500);

    // Pictures at their design sizes, in rows.
    auto picture = [this](const char* name, int left, int top, int width, int height) {
        auto* image = new TImage(this);
        image->setObjectName(QString::fromLatin1(name));
        image->setBounds(left, top, width, height);
        put_store_picture(image);
        return image;
    };
    ImageTab0 = picture("ImageTab0", 8, 8, 40, 15);
    ImageTabFeuer = picture("ImageTabFeuer", 54, 8, 40, 15);
    ImageTab1 = picture("ImageTab1", 100, 8, 40, 15);
    ImageTab2 = picture("ImageTab2", 146, 8, 40, 15);
    ImageTab4 = picture("ImageTab4", 192, 8, 40, 15);
    ImageTab5 = picture("ImageTab5", 238, 8, 40, 15);
    Imagezelmor = picture("Imagezelmor", 284, 8, 40, 15);
    ImageKnick = picture("ImageKnick", 334, 8, 16, 16);
    ImageAnker = picture("ImageAnker", 356, 8, 16, 16);
    Imagebslf_DE = picture("Imagebslf_DE", 382, 8, 44, 19);
    Imagebslf_PL = picture("Imagebslf_PL", 432, 8, 44, 19);
    S4 = picture("S4", 486, 8, 48, 48);
    Ovrik = picture("Ovrik", 540, 8, 48, 48);
    ImageKRU = picture("ImageKRU", 8, 34, 25, 25);
    ImageKRO = picture("ImageKRO", 39, 34, 25, 25);
    ImageKRvL = picture("ImageKRvL", 70, 34, 25, 25);
    ImageKRvR = picture("ImageKRvR", 101, 34, 25, 25);

    Label14 = new TLabel(this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setCaption(QStringLiteral("Länge MS"));
    Label14->setBounds(140, 64, 130, 17);

    Lang = new TEdit(this);
    Lang->setObjectName(QStringLiteral("Lang"));
    Lang->setText(QStringLiteral("0"));
    Lang->setBounds(276, 62, 110, 22);

    Label16 = new TLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setCaption(QStringLiteral("Zuordnung LN + ZN"));
    Label16->setBounds(392, 64, 140, 17);

    LB_LN_ZN = new TListBox(this);
    LB_LN_ZN->setObjectName(QStringLiteral("LB_LN_ZN"));
    LB_LN_ZN->setBounds(8, 84, 160, 80);

    ListBoxAufruf = new TListBox(this);
    ListBoxAufruf->setObjectName(QStringLiteral("ListBoxAufruf"));
    ListBoxAufruf->setBounds(174, 84, 160, 80);

    Label15 = new TLabel(this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setBounds(340, 84, 140, 17);

    Memo1u = new TMemo(this);
    Memo1u->setObjectName(QStringLiteral("Memo1u"));
    Memo1u->setBounds(486, 84, 180, 80);

    create_shared_values();
}

namespace {

template <class T>
T* shared_control(QWidget* owner, const char* name, int left, int top, int width, int height)
{
    auto* c = new T(owner);
    c->setObjectName(QString::fromLatin1(name));
    c->setBounds(left, top, width, height);
    return c;
}

}  // namespace

void Tspeicher::create_shared_values()
{
    IY = shared_control<TEdit>(this, "IY", 8, 180, 60, 22);
    WY = shared_control<TEdit>(this, "WY", 74, 180, 60, 22);
    GK = shared_control<TEdit>(this, "GK", 140, 180, 60, 22);
    Edit_w05 = shared_control<TEdit>(this, "Edit_w05", 206, 180, 60, 22);
    Edit_x_w05 = shared_control<TEdit>(this, "Edit_x_w05", 272, 180, 60, 22);
    for (TEdit* e : {IY, WY, GK, Edit_w05, Edit_x_w05})
        e->setText(QStringLiteral("0"));
    Lang->setText(QStringLiteral("0"));
    Panel1 = shared_control<TPanel>(this, "Panel1", 338, 180, 60, 22);
    Panel1->setCaption(QStringLiteral("0"));

    LB_LN_ZN->setSorted(true);
    ListBoxAufruf->setSorted(true);
    ListB_XYV = shared_control<TListBox>(this, "ListB_XYV", 8, 210, 120, 60);
    ListB_XYV->setSorted(true);
    ListB_XYV->items().Add(QStringLiteral("11;22;33;"));
    ListBox_DB = shared_control<TListBox>(this, "ListBox_DB", 134, 210, 120, 60);
    ListBox_DB->setSorted(true);
    ListBox_DB->items().Add(QStringLiteral("x-mm;y-mm;Bauteil;Moment-kNm;DB mm;Winkel-RAD;L/100;ist-L/100;"));
    LB_ZSP = shared_control<TListBox>(this, "LB_ZSP", 260, 210, 120, 60);

    Abschnitte_xx = shared_control<TMemo>(this, "Abschnitte_xx", 386, 210, 90, 60);
    Memo_AKWK = shared_control<TMemo>(this, "Memo_AKWK", 482, 210, 90, 60);
    Memo_AKWK->setText(QStringLiteral("Memo_AKWK"));
    Memo1 = shared_control<TMemo>(this, "Memo1", 578, 210, 90, 60);
    MemoGRF = shared_control<TMemo>(this, "MemoGRF", 8, 280, 90, 60);
    MemoGRF->setText(QStringLiteral("GRF"));
    Memodbib = shared_control<TMemo>(this, "Memodbib", 104, 280, 90, 60);
    Memodbib->setText(QStringLiteral("Memodbib"));
    Memo1u->setText(QStringLiteral("Memo1"));
    Memo_kunde = shared_control<TMemo>(this, "Memo_kunde", 200, 280, 90, 60);
    Memo_kunde->setText(QStringLiteral("Memo_kunde"));
    for (TMemo* m : {Abschnitte_xx, Memo1, Memodbib, Memo1u})
        m->setWordWrap(false);
    Label15->setCaption(QStringLiteral("Anzahl"));
    Image1 = shared_control<TImage>(this, "Image1", 296, 280, 105, 105);
    Image1->setStretch(true);
}
