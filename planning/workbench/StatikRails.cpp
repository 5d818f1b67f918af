// The spanning member: the rail from the catalogue, the manufacturer's
// beams and the standard steel beams, and the material of the building
// elements chosen on the structure tree.
#include "Statik01.h"
#include "ChangeBinding.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenNCu.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Vorauswahlu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

namespace {
// The one article the standard edition leaves out of its plain rail list.
const char* const excluded_rail_article = "210105";
}

// Most of the handlers here prepare a placement in the drawing: they leave a mode number in the
// tag of Graph01's PaintBox1, set the tag of Panel6, and either open a catalogue form or only
// change cursors. PageControl1MouseDown ends such a mode by putting the tag back to -1. The rest
// serves the structure tree: the selected node gives a key, the key picks one of four check boxes,
// and the tree is rebuilt from those boxes.
void TStatik1::SpeedButton52Click(TObject*)
{
    close_element_dialogs();
    const int k = StrToInt(konstruk->caption());
    if (Graph01)
        Graph01->PaintBox1->setTag(512);
    Panel6->setTag(1);
    TDatenmodul_NC* form = Datenmodul_NC;
    if (!form)
        return;
    form->Edit1->setEnabled(k > 0);
    form->Edit1->setColor(clWindow);
    form->SpeedButton5->setDown(true);
    form->Edit2a->setEnabled(true);
    form->BitBtn2->setVisible(false);
    form->BitBtn1->setEnabled(true);
    // There is no break, so the last WD row with an X above 0 wins: rows with 0, 250 and 300 leave
    // 300 in Edit6. Without such a row Edit6 keeps its text.
    if (TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr; ohne && ohne->Active())
        for (ohne->First(); !ohne->Eof(); ohne->Next())
            if (ohne->FieldByName(QStringLiteral("LK")).AsString() == QLatin1String("WD")
                && ohne->FieldByName(QStringLiteral("X")).AsFloat() > 0)
                form->Edit6->setText(ohne->FieldByName(QStringLiteral("X")).AsString());
    form->setCaption(lookup_text(349));
    form->Lage->setTag(k == 0 ? -1 : 0);
    form->LageClick(this);
    form->Show();
    form->setTag(0);
    form->Panel5->setVisible(true);

    // Each variant starts at the asterisk because "select " goes into the SQL as a line of its own
    // further down. This one stands when neither button below is down.
    QString line = QStringLiteral("* from NC_21 where Archiv = '0' AND Auswahl <> 'NCP'");
    const bool standard = ZelPlan && ZelPlan->SB_4S->down();
    if (standard) {
        // With tag 1 a pressed TB_Profile decides before RG_brand is looked at. HB rails appear in
        // all three lists; HBN or HBS rails join them in one list each.
        if (ZelPlan->feuer->tag() == 1) {
            if (ZelPlan->TB_Profile->down())
                line = QStringLiteral("* from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBN') AND Auswahl <> 'NCP'");
            else if (!RG_brand->enabled())
                line = QStringLiteral("* from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBS')  AND Auswahl <> 'NCP'");
            else
                line = QStringLiteral("* from NC_21 where Archiv = '0' AND HBemessung = 'HB'  AND Auswahl <> 'NCP'");
        } else {
            // Only this branch drops the excluded article; the three lists above select by
            // HBemessung alone.
            line = QStringLiteral("* from NC_21 where Archiv = '0' AND Artikelnr <> '%1' AND Auswahl <> 'NCP'")
                       .arg(QLatin1String(excluded_rail_article));
        }
    } else if (vorauswahl && vorauswahl->SpeedButton4C_DEV->down()) {
        // The bound is strict: a B of 27 is left out, 28 stays.
        line = QStringLiteral("* from NC_21 where Archiv = '0' AND B > 27 AND Auswahl <> 'NCP'");
    }
    if (TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_NC : nullptr) {
        // The query is closed before its text changes, and the sort order is set once the new rows
        // are open.
        q->Close();
        q->SQL.Clear();
        q->SQL.Add(QStringLiteral("select "));
        q->SQL.Add(line);
        q->Open();
        q->setSort(QStringLiteral("Sort"));
    }
    form->Panel1->setCaption(QString());
    form->SpeedButton5->setTag(0);
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void TStatik1::SpeedButton46Click(TObject*)
{
    Panel6->setTag(0);
    if (Graph01)
        Graph01->PaintBox1->setTag(530);
    if (TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_DM : nullptr) {
        q->Close();
        q->SQL.Clear();
        q->SQL.Add(QStringLiteral("select * from NOLV_10"));
        q->Open();
    }
    TDF_Zelmor_Traeger* form = DF_Zelmor_Traeger;
    if (!form)
        return;
    // The tag of ansicht marks that the form has been placed, so later openings leave its position
    // alone. The right edge lands 25 inside that of Graph01: left 100, width 1000 and a form 300
    // wide give 775.
    if (form->ansicht->tag() == 0 && Graph01) {
        form->setTop(125);
        form->setLeft(Graph01->left() + Graph01->width() - form->width() - 25);
        form->ansicht->setTag(1);
    }
    element_change::unbind(form);
    form->Panel1->setTag(-1);
    form->Lage->setTag(-1);
    form->LageClick(this);
    form->Edit_BZ->setText(QString());
    if (Graph01) {
        Graph01->PaintBox1->setTag(530);
        Graph01->PaintBox1->setCursorId(82);
    }
    form->Show();
}

// Shared by the six beam buttons, which open no form. The page is used unchecked and must not be
// null.
void TStatik1::arm_steel_beam(int mode, int cursor, TTabSheet* page)
{
    Panel6->setTag(0);
    if (Graph01) {
        Graph01->PaintBox1->setTag(mode);
        Graph01->PaintBox1->setCursorId(cursor);
        Graph01->PaintBox4->setCursorId(cursor);
    }
    page->setCursorId(cursor);
}

void TStatik1::SpeedButton19Click(TObject*) { arm_steel_beam(532, 79, TabSheet4); }
void TStatik1::SpeedButton22Click(TObject*) { arm_steel_beam(529, 79, TabSheet4); }
void TStatik1::SpeedButton29Click(TObject*) { arm_steel_beam(533, 79, TabSheet4); }
void TStatik1::SpeedButton25Click(TObject*) { arm_steel_beam(531, 79, TabSheet4); }
void TStatik1::SpeedButton21Click(TObject*) { arm_steel_beam(534, 80, TabSheet4); }
void TStatik1::SpeedButton28Click(TObject*) { arm_steel_beam(520, 77, TabSheet1); }

QString TStatik1::selected_building_key() const
{
    QString key;
    TTreeNodes* nodes = TreeView2->Items();
    // CategoryPanel8Click adds one key to ListBox1 per tree node in the same order, so one index
    // serves both. The first and last nodes are skipped: of 8 nodes, 1 to 6 are tested, and fewer
    // than 3 give an empty key.
    for (int i = 1; i <= nodes->Count() - 2; ++i)
        if (nodes->Item(i)->selected() && i < ListBox1->items().Count())
            key = ListBox1->items().Strings(i);
    // Only the part before the first blank counts, so a key "Decke 2" would be read as "Decke".
    const int blank = int(key.indexOf(QLatin1Char(' ')));
    return blank < 0 ? key : key.left(blank);
}

void TStatik1::TreeView2Click(TObject*)
{
    const QString key = selected_building_key();
    // These four keys must match the ones set_building_material maps to check boxes. The one with
    // ß needs fromUtf8, since Latin-1 would read its two bytes as two characters.
    const bool building = key == QLatin1String("Wand_links") || key == QLatin1String("Wand_rechts")
        || key == QLatin1String("Decke") || key == QString::fromUtf8("Fußboden");
    TreeView2->setPopupMenu(building ? PopupMenu1 : nullptr);
}

void TStatik1::set_building_material(bool steel)
{
    // Read first, because the rebuild at the end clears both the tree and the key list.
    const QString key = selected_building_key();
    TCheckBox* box = nullptr;
    if (key == QLatin1String("Wand_links"))
        box = CheckBox10;
    else if (key == QLatin1String("Wand_rechts"))
        box = CheckBox11;
    else if (key == QString::fromUtf8("Fußboden"))
        box = CheckBox12;
    else if (key == QLatin1String("Decke"))
        box = CheckBox13;
    // Any other key changes no box, yet the steps after this block still run.
    if (box) {
        box->setChecked(steel);
        if (ZelPlan)
            ZelPlan->NeuzeichnenClick(this);
    }
    // This button is what auto_recalculation_on reads. It is released before its handler is
    // called, so the handler meets it up, and the next page change then clears the results.
    if (ZelPlan) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28Click(this);
    }
    // Must follow the check box change, as the rebuild takes each element's steel or concrete
    // state from the boxes.
    CategoryPanel8Click(this);
}

void TStatik1::IProfilStahl1Click(TObject*) { set_building_material(true); }
void TStatik1::BetonC20251Click(TObject*) { set_building_material(false); }
