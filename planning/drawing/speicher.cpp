/*
 * Builds a form whose controls serve as a store: pictures, and edits, lists and memos with
 * starting values, all reachable through the form's fields. The constructor creates the first
 * pictures and a few controls, then calls one method for the shared values and one for the
 * component pictures. The first of these also sets up controls the constructor made, so it cannot
 * run earlier.
 */
#include "speicher.h"

#include "PaintControls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StorePictures.h"

FormRef<Tspeicher> speicher;

Tspeicher::Tspeicher()
{
    setObjectName(QStringLiteral("speicher"));
    setCaption(QStringLiteral("speicher"));
    setClientWidth(700);
    setClientHeight(560);

    // Pictures at their design sizes, in rows.
    auto picture = [this](const char* name, int left, int top, int width, int height) {
        // put_store_picture is handed nothing but the image, so the name and size are set before
        // the call.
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
    Imagebslf_DE = picture("Imagebslf_DE", 382, 8, guide_picture_width, guide_picture_height);
    Imagebslf_PL = picture("Imagebslf_PL", 432, 8, guide_picture_width, guide_picture_height);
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

    // Must follow the controls above: it uses Lang, Label15, LB_LN_ZN, ListBoxAufruf and Memo1u
    // without creating them.
    create_shared_values();
    create_component_pictures();
}

namespace {

// Creates a control of type T with its object name and bounds, and leaves text and other
// properties to the caller. T must be constructible from the owner widget.
template <class T>
T* shared_control(QWidget* owner, const char* name, int left, int top, int width, int height)
{
    auto* c = new T(owner);
    c->setObjectName(QString::fromLatin1(name));
    c->setBounds(left, top, width, height);
    return c;
}

}  // namespace

// Adds the remaining value controls and gives the starting contents. Numeric fields start as the
// text 0 rather than empty, so a reader finds a number in them before anything is entered.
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

    // These two lists come from the constructor and become sorted only here. In a sorted list a
    // new entry goes to its place in text order, so code must not count on it being last.
    LB_LN_ZN->setSorted(true);
    ListBoxAufruf->setSorted(true);
    ListB_XYV = shared_control<TListBox>(this, "ListB_XYV", 8, 210, 120, 60);
    ListB_XYV->setSorted(true);
    ListB_XYV->items().Add(QStringLiteral("11;22;33;"));
    ListBox_DB = shared_control<TListBox>(this, "ListBox_DB", 134, 210, 120, 60);
    // The single starting entry holds column titles separated by semicolons. It is an ordinary
    // item, so code that walks the list meets it along with the data.
    ListBox_DB->setSorted(true);
    ListBox_DB->items().Add(QStringLiteral("x-mm;y-mm;Bauteil;Moment-kNm;DB mm;Winkel-RAD;L/100;ist-L/100;"));
    // Unlike the other lists, this one is not set to sorted here.
    LB_ZSP = shared_control<TListBox>(this, "LB_ZSP", 260, 210, 120, 60);

    Abschnitte_xx = shared_control<TMemo>(this, "Abschnitte_xx", 386, 210, 90, 60);
    Memo_AKWK = shared_control<TMemo>(this, "Memo_AKWK", 482, 210, 90, 60);
    // This memo, MemoGRF, Memodbib and Memo1u start with a word in them, so having text does not
    // mean that they have been filled.
    Memo_AKWK->setText(QStringLiteral("Memo_AKWK"));
    Memo1 = shared_control<TMemo>(this, "Memo1", 578, 210, 90, 60);
    MemoGRF = shared_control<TMemo>(this, "MemoGRF", 8, 280, 90, 60);
    MemoGRF->setText(QStringLiteral("GRF"));
    Memodbib = shared_control<TMemo>(this, "Memodbib", 104, 280, 90, 60);
    Memodbib->setText(QStringLiteral("Memodbib"));
    Memo1u->setText(QStringLiteral("Memo1"));
    Memo_kunde = shared_control<TMemo>(this, "Memo_kunde", 200, 280, 90, 60);
    // No installation fills the customer's address block: left empty, the
    // customer edition's reports print no address rather than this memo's name.
    Memo_kunde->setText(QString());
    // Without wrapping, a long entry stays on one displayed line. The other memos keep their
    // default.
    for (TMemo* m : {Abschnitte_xx, Memo1, Memodbib, Memo1u})
        m->setWordWrap(false);
    Label15->setCaption(QStringLiteral("Anzahl"));
    // Ends at 385, just above the component pictures that start at 400; making it taller would run
    // into them.
    Image1 = shared_control<TImage>(this, "Image1", 296, 280, 105, 105);
    Image1->setStretch(true);
}

// Lays the pictures out from left to right in the order of the calls, so inserting or moving a
// call shifts those that follow.
void Tspeicher::create_component_pictures()
{
    // In rows below the shared values, each picture at its design size.
    int left = 8, top = 400;
    auto picture = [this, &left, &top](const char* name, int width, int height) {
        // The limit of 692 leaves the left margin's 8 pixels free on the right of the 700 wide
        // form. Pictures of 25 pixels advance by 31, so 22 fit: the last ends at 684, and the next
        // would reach 715 and wraps.
        if (left + width > 692) {
            left = 8;
            // The step suits pictures up to 25 pixels high with a gap of 6. Taller ones would
            // overlap the next row if they wrapped.
            top += 31;
        }
        auto* image = shared_control<TImage>(this, name, left, top, width, height);
        put_store_picture(image);
        left += width + 6;
        return image;
    };
    Image21 = picture("Image21", 25, 25);
    Image22 = picture("Image22", 25, 25);
    Image23 = picture("Image23", 25, 25);
    Image24 = picture("Image24", 25, 25);
    Image25 = picture("Image25", 25, 25);
    Image26 = picture("Image26", 25, 25);
    ImageSTKU00 = picture("ImageSTKU00", 25, 25);
    ImageSTKU01 = picture("ImageSTKU01", 25, 25);
    ImageSTKU02 = picture("ImageSTKU02", 25, 25);
    ImageSTKU03 = picture("ImageSTKU03", 25, 25);
    ImageSTKU10 = picture("ImageSTKU10", 25, 25);
    ImageSTKU11 = picture("ImageSTKU11", 25, 25);
    ImageSTKU12 = picture("ImageSTKU12", 25, 25);
    ImageSTKU13 = picture("ImageSTKU13", 25, 25);
    ImageSMD1 = picture("ImageSMD1", 25, 25);
    ImageSMD3 = picture("ImageSMD3", 25, 25);
    ImageSMD4 = picture("ImageSMD4", 25, 25);
    ImageGW1 = picture("ImageGW1", 25, 25);
    ImageGW2 = picture("ImageGW2", 25, 25);
    ImageWBD1 = picture("ImageWBD1", 25, 25);
    ImageWBD2 = picture("ImageWBD2", 25, 25);
    ImageWBD3 = picture("ImageWBD3", 25, 25);
    ImageWBD4 = picture("ImageWBD4", 25, 25);
    ImageTPT01 = picture("ImageTPT01", 25, 25);
    ImageTPT02 = picture("ImageTPT02", 25, 25);
    ImageTPT03 = picture("ImageTPT03", 25, 25);
    ImageRR1 = picture("ImageRR1", 25, 25);
    ImageRR2 = picture("ImageRR2", 25, 25);
    ImageRR3 = picture("ImageRR3", 25, 25);
    ImageRR4 = picture("ImageRR4", 25, 25);
    ImageRR5 = picture("ImageRR5", 25, 25);
    ImageRR6 = picture("ImageRR6", 25, 25);
    ImageRR11 = picture("ImageRR11", 25, 25);
    ImageRR21 = picture("ImageRR21", 25, 25);
    ImageRR31 = picture("ImageRR31", 25, 25);
    ImageRR41 = picture("ImageRR41", 25, 25);
    ImageTh = picture("ImageTh", 25, 25);
    ImageTv = picture("ImageTv", 25, 25);
    Image31 = picture("Image31", 15, 15);
    Image32 = picture("Image32", 15, 15);
    Image33 = picture("Image33", 15, 15);
    Image34 = picture("Image34", 15, 15);
    ImageRohr = picture("ImageRohr", 16, 16);
    ImageRaute = picture("ImageRaute", 16, 16);
    Imageohne = picture("Imageohne", 16, 16);
    ST_Liste = picture("ST_Liste", 16, 16);
    // Fills the second row exactly: it starts at 676 and ends at 692, which the test still
    // accepts. One more picture before it would push it to a new row.
    ImageRS = picture("ImageRS", 16, 16);
    // Starts a fresh row for the taller pictures. All six fit beside each other, ending at 484, so
    // the 31 pixel step never applies to them.
    left = 8;
    top += 31;
    ImageS2 = picture("ImageS2", 40, 40);
    Image01 = picture("Image01", 80, 50);
    Image02 = picture("Image02", 80, 50);
    Image01C = picture("Image01C", 80, 50);
    Image02C = picture("Image02C", 80, 50);
    Image_W_DE = picture("Image_W_DE", 80, 50);
}
