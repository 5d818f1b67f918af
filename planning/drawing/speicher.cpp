#include "speicher.h"

#include "PaintControls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

Tspeicher* speicher = nullptr;

Tspeicher::Tspeicher()
{
    setObjectName(QStringLiteral("speicher"));
    setCaption(QStringLiteral("speicher"));
    setClientWidth(700);
    setClientHeight(500);

    ImageTab0 = new TImage(this);
    ImageTab0->setObjectName(QStringLiteral("ImageTab0"));
    ImageTab0->setBounds(8, 8, 48, 32);

    ImageTabFeuer = new TImage(this);
    ImageTabFeuer->setObjectName(QStringLiteral("ImageTabFeuer"));
    ImageTabFeuer->setBounds(62, 8, 48, 32);

    ImageTab1 = new TImage(this);
    ImageTab1->setObjectName(QStringLiteral("ImageTab1"));
    ImageTab1->setBounds(116, 8, 48, 32);

    ImageTab2 = new TImage(this);
    ImageTab2->setObjectName(QStringLiteral("ImageTab2"));
    ImageTab2->setBounds(170, 8, 48, 32);

    ImageTab4 = new TImage(this);
    ImageTab4->setObjectName(QStringLiteral("ImageTab4"));
    ImageTab4->setBounds(224, 8, 48, 32);

    ImageTab5 = new TImage(this);
    ImageTab5->setObjectName(QStringLiteral("ImageTab5"));
    ImageTab5->setBounds(278, 8, 48, 32);

    Imagezelmor = new TImage(this);
    Imagezelmor->setObjectName(QStringLiteral("Imagezelmor"));
    Imagezelmor->setBounds(332, 8, 48, 32);

    S4 = new TImage(this);
    S4->setObjectName(QStringLiteral("S4"));
    S4->setBounds(386, 8, 48, 32);

    Ovrik = new TImage(this);
    Ovrik->setObjectName(QStringLiteral("Ovrik"));
    Ovrik->setBounds(440, 8, 48, 32);

    ImageKnick = new TImage(this);
    ImageKnick->setObjectName(QStringLiteral("ImageKnick"));
    ImageKnick->setBounds(494, 8, 48, 32);

    ImageAnker = new TImage(this);
    ImageAnker->setObjectName(QStringLiteral("ImageAnker"));
    ImageAnker->setBounds(548, 8, 48, 32);

    Imagebslf_DE = new TImage(this);
    Imagebslf_DE->setObjectName(QStringLiteral("Imagebslf_DE"));
    Imagebslf_DE->setBounds(602, 8, 48, 32);

    Imagebslf_PL = new TImage(this);
    Imagebslf_PL->setObjectName(QStringLiteral("Imagebslf_PL"));
    Imagebslf_PL->setBounds(8, 46, 48, 32);

    ImageKRU = new TImage(this);
    ImageKRU->setObjectName(QStringLiteral("ImageKRU"));
    ImageKRU->setBounds(62, 46, 48, 32);

    ImageKRO = new TImage(this);
    ImageKRO->setObjectName(QStringLiteral("ImageKRO"));
    ImageKRO->setBounds(116, 46, 48, 32);

    ImageKRvL = new TImage(this);
    ImageKRvL->setObjectName(QStringLiteral("ImageKRvL"));
    ImageKRvL->setBounds(170, 46, 48, 32);

    ImageKRvR = new TImage(this);
    ImageKRvR->setObjectName(QStringLiteral("ImageKRvR"));
    ImageKRvR->setBounds(224, 46, 48, 32);

    Label14 = new TLabel(this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setCaption(QStringLiteral("Länge MS"));
    Label14->setBounds(278, 46, 140, 17);

    Lang = new TEdit(this);
    Lang->setObjectName(QStringLiteral("Lang"));
    Lang->setText(QStringLiteral("0"));
    Lang->setBounds(424, 46, 110, 22);

    Label16 = new TLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setCaption(QStringLiteral("Zuordnung LN + ZN"));
    Label16->setBounds(540, 46, 140, 17);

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
