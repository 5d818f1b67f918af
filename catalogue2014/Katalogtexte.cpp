/*
 * Puts the words of the loaded language file onto the catalogue's windows. The file's lines lie in
 * the memo of the hidden store speicherkat; lookup_catalogue_text fetches one by its number, and
 * apply_catalogue_texts sets the results as captions, hints, filters and list items. It writes
 * straight into the main window, the data module, the information box and the two own-list
 * dialogs, so these must exist before it is called. It can run again whenever the language
 * changes; between runs it remembers only the two names last proposed for a new pipe and a new
 * beam.
 */
#include "Katalogtexte.h"

#include "Buttons.h"
#include "Dialogs.h"
#include "CatalogueText.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DataModule1.h"
#include "ExtCtrls.h"
#include "HMkatalog.h"
#include "InfoBox.h"
#include "KatalogKategorien.h"
#include "Menus.h"
#include "Sondertraeger.h"
#include "StdCtrls.h"
#include "rohrben.h"
#include "speicherkat.h"

#include <QFontMetrics>

#include <algorithm>

// Before the store exists the answer is the same empty string as for a number outside the file, so
// a caller cannot tell the two apart.
QString lookup_catalogue_text(int n, int)
{
    if (!speicherkat)
        return {};
    // Numbers count from 0: text 1 is the second line of the memo. A line inserted or removed in a
    // language file therefore shifts all the texts after it.
    return catalogue_line(speicherkat->MemoSP->lines().list(), n);
}

void apply_catalogue_texts()
{
    THMkatalog* m = HMkatalog;
    const int flag = m->language_flag();
    auto T = [flag](int n) { return lookup_catalogue_text(n, flag); };
    // A number for which the main window has no panel is passed over, so the calls below need no
    // check of their own.
    auto panel = [m](int n, const QString& caption) {
        if (TCategoryPanel* p = m->CategoryPanel(n))
            p->setCaption(caption);
    };

    DataModule1->Datei1->setCaption(T(55));
    DataModule1->Beenden1->setCaption(T(333));
    DataModule1->Hilfe1->setCaption(T(342));
    DataModule1->Info1->setCaption(T(343));
    // Taken off and put on again so that the toolbar takes up the menu with its new words; the
    // four menu captions above must be set before this.
    m->ToolBar1->setMenu(nullptr);
    m->ToolBar1->setMenu(DataModule1->MainMenu1);
    // The product name is fixed; what follows it is read from the information box, whose Label4
    // must be filled by then.
    m->setCaption(QStringLiteral("Pontix Katalog ") + InfoBox->Label4->caption());
    InfoBox->Label1->setCaption(T(602));
    // SpeedButton1 and SpeedButton29 are the same choice in two places, as are SpeedButton2 and
    // SpeedButton28; each pair shares one text, used as caption and hint.
    const std::pair<TSpeedButton*, int> information[] = {
        {m->SpeedButton1, 1547}, {m->SpeedButton29, 1547}, {m->SpeedButton2, 1548}, {m->SpeedButton28, 1548}};
    for (const auto& [button, n] : information) {
        button->setCaption(T(n));
        button->setHint(T(n));
    }
    // The two views' buttons as wide as their captions in the language in
    // use ("Informacje podstawowe" is wider than the German word).
    const std::pair<TSpeedButton*, TSpeedButton*> views[] = {{m->SpeedButton1, m->SpeedButton2},
                                                             {m->SpeedButton29, m->SpeedButton28}};
    for (const auto& [basic, extra] : views) {
        // The text's width plus 16 pixels, but at least 110: a caption of 90 pixels gives 110, one
        // of 130 gives 146. The captions must already be set, since they are what is measured.
        const auto fit = [](TSpeedButton* b) {
            return std::max(110, QFontMetrics(b->font()).horizontalAdvance(b->caption()) + 16);
        };
        basic->setWidth(fit(basic));
        // Placed one pixel after the first button's new right edge, so the first must get its
        // width before this. With the first at 4 and 146 wide, the second starts at 151.
        extra->setLeft(basic->left() + basic->width() + 1);
        extra->setWidth(fit(extra));
    }
    m->TabSheet6->setCaption(T(723));
    m->TabSheet7->setCaption(T(218));
    m->TabSheet8->setCaption(T(459));
    // Blanks at the front of a caption indent it within its panel; they are not part of the
    // language file's text.
    m->Panel9->setCaption(QStringLiteral("  ") + T(474));
    m->Panel27->setCaption(QStringLiteral("  ") + T(474));
    m->Panel7->setCaption(QString(22, QLatin1Char(' ')) + T(730));
    // The first argument is the panel's number, the second the text's. Several panels share a
    // text: 1 and 12 both show 703, 3 and 11 both show 702, so a changed line shows in more than
    // one place.
    panel(1, T(703));
    panel(2, T(19));
    panel(3, T(702));
    panel(4, T(1));
    panel(5, T(288));
    panel(6, T(66));
    panel(11, T(702));
    m->SpeedButton34->setHint(T(702) + QStringLiteral(" TKO 120"));
    m->SpeedButton35->setHint(T(702) + QStringLiteral(" TKO 100"));
    panel(12, T(703));
    m->SpeedAK->setHint(T(19));
    panel(7, T(19));
    panel(13, T(367));
    m->SpeedGW->setHint(T(110));
    panel(14, T(110));
    panel(10, T(185));
    m->SpeedSMD->setHint(T(248));
    panel(8, T(248));
    m->SpeedSK->setHint(T(249));
    panel(9, T(249));
    m->SpeedST->setHint(T(250));
    panel(18, T(250));
    m->SpeedSU->setHint(T(267));
    panel(15, T(267));
    m->SpeedWK->setHint(T(290));
    panel(17, T(290));
    m->SpeedButton8->setHint(T(63));
    panel(19, T(63));
    // Panels 31 and 30 carry the same text; only the letter in front tells them apart.
    panel(31, QStringLiteral("I - ") + T(263));
    panel(30, QStringLiteral("U - ") + T(263));
    m->SpeedButton4->setCaption(T(232));
    panel(29, T(232));
    m->SpeedButton5->setCaption(T(235));
    panel(28, T(235));
    m->SpeedButton9->setHint(T(288));
    panel(16, T(288));
    m->SpeedButton15->setHint(T(185));
    m->SpeedButton25->setHint(T(367));
    m->SpeedButton13->setCaption(T(498));
    panel(24, T(498));
    m->SpeedButton16->setCaption(T(725));
    panel(25, T(725));
    m->SpeedButton17->setCaption(T(113));
    panel(23, T(113));
    panel(22, T(543));
    panel(21, T(728));
    m->SpeedButton18->setCaption(T(726));
    panel(26, T(726));
    panel(36, T(370));
    // The items select their queries by position: the same positions in the
    // interface language, the chosen one kept.
    for (const CategoryDef& def : catalogue_categories()) {
        TComboBox* box = m->ComboBox(def.combo);
        if (!box || def.itemTexts.isEmpty())
            continue;
        // Read before the list is emptied and set again only when all items are back, because an
        // index needs its item to be there. This holds only while category_items gives the items
        // in the same order for each language.
        const int chosen = box->itemIndex();
        box->items().Clear();
        for (const QString& item : category_items(def, T))
            box->items().Add(item);
        box->setItemIndex(chosen);
    }
    // What the window definitions write in German; the frame-system kinds
    // are named by their product and model code.
    m->SpeedIP->setHint(QStringLiteral("I - ") + T(723));
    m->SpeedUP->setHint(QStringLiteral("U - ") + T(723));
    m->SpeedButton14->setCaption(T(543));
    m->SpeedButton7->setCaption(T(728));
    m->SpeedButton19->setCaption(T(370));
    const std::pair<TSpeedButton*, QString> kinds[] = {
        {m->SpeedButton26, T(703) + QStringLiteral(" TP T")}, {m->SpeedButton27, T(19) + QStringLiteral(" AK T")},
        {m->SpeedButton30, T(702) + QStringLiteral(" TKO T")}, {m->SpeedButton31, T(1) + QStringLiteral(" STA T")},
        {m->SpeedButton32, T(288) + QStringLiteral(" WBD T")}, {m->SpeedButton33, T(66) + QStringLiteral(" SA T")}};
    for (const auto& [button, hint] : kinds)
        button->setHint(hint);
    m->sonder->setCaption(T(1370));
    m->Panel3->setCaption(QStringLiteral("    ") + T(1371));
    m->BitBtn3->setCaption(T(1372));
    m->BitBtn4->setCaption(T(1373));
    m->OpenDialogS1->Title = T(726);
    // The user reads the part before the bar; the part after it is the pattern that picks the
    // files and must stay the same in all languages.
    m->OpenDialogS1->Filter = T(726) + QStringLiteral("|*.rdba");
    m->OpenDialogT1->Title = T(235);
    m->OpenDialogT1->Filter = T(235) + QStringLiteral("|*.sdba");
    m->Panel34->setCaption(T(459));
    m->Panel44->setCaption(T(230));
    m->Panel68->setCaption(T(723));
    m->Panel69->setCaption(T(218));

    // The names the dialogs propose for a new pipe or beam: in the language
    // in use, unless the user wrote his own.
    static QString pipeName = QStringLiteral("Rohr"), beamName = QStringLiteral("Sondertr\u00e4ger");
    // The field is replaced only while it still holds the name last proposed. At the first run
    // that is "Rohr"; after a change to a language whose text 214 is "Pipe", the next run looks
    // for "Pipe". A name the user typed matches neither and stays, and an empty text never blanks
    // the field.
    if (rohrben->Edit3->text() == pipeName && !T(214).isEmpty())
        rohrben->Edit3->setText(T(214));
    if (Sondertraeger->Edit1->text() == beamName && !T(235).isEmpty())
        Sondertraeger->Edit1->setText(T(235));
    // Updated after the comparisons above, which need the former language's name. When the file
    // has no such text the old name is kept, so that a later run still recognises it in the field.
    if (!T(214).isEmpty())
        pipeName = T(214);
    if (!T(235).isEmpty())
        beamName = T(235);

    rohrben->setCaption(T(726));
    rohrben->Label1->setCaption(T(217) + QStringLiteral(" [mm]"));
    rohrben->Label2->setCaption(T(283) + QStringLiteral(" [mm]"));
    rohrben->Label3->setCaption(T(542));
    rohrben->Label8->setCaption(T(443) + QStringLiteral(" [kg]"));
    // One text, not "ohne" and "Wasser" put together: other languages
    // decline the noun ("bez wody", not "bez Woda").
    rohrben->Label9->setCaption(T(622));
    rohrben->Label10->setCaption(T(623));
    rohrben->RadioGroup1->setCaption(T(370));
    // New items leave no material chosen until the user picks one.
    rohrben->RadioGroup1->items().Clear();
    rohrben->RadioGroup1->setItemIndex(-1);
    // Four items come from the language file; the alloy's designation is fixed here.
    for (const QString& item : {T(725), T(71), T(498), QStringLiteral("CuNiFe"), T(541)})
        rohrben->RadioGroup1->items().Add(item);
    rohrben->SaveDialog1->Title = T(1376);
    rohrben->SaveDialog1->Filter = T(726) + QStringLiteral("|*.rdba");
    rohrben->GroupBox1->setCaption(T(733));
    rohrben->Button1->setCaption(T(365));
    rohrben->Button2->setCaption(T(328) + QLatin1Char(' ') + T(483));
    rohrben->BitBtn2->setCaption(T(513));

    // Only words are replaced in this dialog. The symbols Wpl,y, Wy and Iy, the units and the
    // names of the materials stay as the dialog's constructor set them.
    Sondertraeger->setCaption(T(235));
    Sondertraeger->Label1->setCaption(T(43));
    Sondertraeger->RadioGroup1->setCaption(T(459));
    // The "=" at the end is cut off again by own_list_number_name when the caption names its field
    // in a message.
    Sondertraeger->Label10->setCaption(T(443) + QStringLiteral(" ="));
    Sondertraeger->Button2->setCaption(T(328) + QLatin1Char(' ') + T(235));
    Sondertraeger->BitBtn1->setCaption(T(365));
    Sondertraeger->BitBtn2->setCaption(T(513));
    Sondertraeger->SaveDialog1->Filter = T(235) + QStringLiteral("|*.sdba");
}
