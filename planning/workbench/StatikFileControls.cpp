// The controls of the workbench that a new construction resets and a
// construction file restores, with the handlers the opening runs.
#include "Statik01.h"

#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"

void TStatik1::create_file_controls()
{
    // The position in this array becomes the item index that the click handler works with. Index
    // 2, "80...600 °C", is the free temperature, so inserting or reordering entries changes which
    // case a click selects.
    const char* const fire_items[] = {"300 °C", "600 °C", "80...600 °C", "FWD_30", "FWD_60", "FWD_90", "FWD_120"};
    // The degree sign is not ASCII, so the texts are decoded explicitly as UTF-8.
    for (const char* item : fire_items)
        RG_brand->items().Add(QString::fromUtf8(item));
    RG_brand->setBounds(40, 0, 250, 90);
    RG_brand->setColumns(4);
    RG_brand->OnClick = [this](TObject* s) { RG_brandClick(s); };

    Panelbrad = make_control<TPanel>(TabSheet1, "Panelbrad", 0, 92, 290, 20);
    Panelbrad->setVisible(false);
    Label4 = make_control<TLabel>(TabSheet1, "Label4", 8, 120, 120, 16);
    Label6 = make_control<TLabel>(TabSheet1, "Label6", 140, 120, 120, 16);
    Panel7 = make_control<TPanel>(this, "Panel7", 0, 0, 60, 20);
    Panel7->setVisible(false);
    CategoryPanel17 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel17->setObjectName(QStringLiteral("CategoryPanel17"));
    CategoryPanel17->setCaption(QStringLiteral("Verankerung"));
    CategoryPanel17->setVisible(false);
    CategoryPanelGroup9 = new TCategoryPanelGroup(TabSheet14);
    CategoryPanelGroup9->setObjectName(QStringLiteral("CategoryPanelGroup9"));
    Edit29 = make_control<TEdit>(TabSheet15, "Edit29", 8, 8, 60, 21);
    Edit30 = make_control<TEdit>(TabSheet15, "Edit30", 8, 34, 60, 21);
    CheckBoxEB2 = make_control<TCheckBox>(TabSheet14, "CheckBoxEB2", 8, 8, 120, 17);
    CheckBoxEB2->setCaption(QStringLiteral("Ebene 2"));
    CheckBoxEB3 = make_control<TCheckBox>(TabSheet14, "CheckBoxEB3", 8, 28, 120, 17);
    CheckBoxEB3->setCaption(QStringLiteral("Ebene 3"));
    // The array holds the addresses of the member pointers, so the loop below fills the members
    // themselves. Entry i here and entry i in part_names must name the same panel, and the literal
    // 13 has to change together with both lists.
    TPanel** parts[] = {&Panel285, &Panel289, &Panel292, &Panel296, &Panel300, &Panel302, &Panel308,
                        &Panel386, &Panel391, &Panel396, &Panel402, &Panel407, &Panel412};
    const char* const part_names[] = {"Panel285", "Panel289", "Panel292", "Panel296", "Panel300", "Panel302", "Panel308",
                                      "Panel386", "Panel391", "Panel396", "Panel402", "Panel407", "Panel412"};
    // Steps of 22 with a panel height of 20 leave a gap of two: i = 0 gives 52 and i = 12 gives 52
    // + 264 = 316.
    for (int i = 0; i < 13; ++i)
        *parts[i] = make_control<TPanel>(TabSheet14, part_names[i], 8, 52 + 22 * i, 200, 20);
}

void TStatik1::RG_brandClick(TObject*)
{
    // A negative index means that nothing is chosen; leaving here keeps it from indexing the item
    // list and from starting the ZelPlan handler.
    const int item = RG_brand->itemIndex();
    if (item < 0)
        return;
    // The free temperature shows its degrees, not the item's text.
    if (item != 2 && Graph01)
        Graph01->SpeedButtonbrand->setCaption(RG_brand->items()[item]);
    // This runs for the free temperature too, although its caption was left alone above.
    if (ZelPlan)
        ZelPlan->SpeedButton28Click(this);
}

void TStatik1::allesauf1Click(TObject*)
{
    close_element_dialogs();
}

void TStatik1::SpeedButton23Click(TObject*)
{
    if (datenformular)
        datenformular->lage0->setText(Edit3->text());
}
