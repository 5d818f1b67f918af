/*
 * Offers elements of superseded catalogue series and passes the placing on to the forms used for
 * the current catalogue. The cantilever path only sets a tag on Datenmodul_AK and calls the
 * workbench's own click handler. The rail path prepares Datenmodul_NC itself, replaces the
 * statement of the shared query ADOQuery_SK_NC and then closes this window. State travels through
 * tags and shared queries, so the order of the assignments in the click handlers matters.
 */
#include "archiv.h"
#include "PlacementClose.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DatenAK.h"
#include "DatenNCu.h"
#include "DialogFont.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

FormRef<Tarchiv> archiv;

namespace {

// Placement mode of the mounting rail on the editor canvas.
constexpr int rail_placement_mode = 512;

TSpeedButton* archive_button(Tarchiv* form, const char* name, const char* caption, int top)
{
    auto* b = new TSpeedButton(form);
    b->setObjectName(QString::fromUtf8(name));
    b->setCaption(QString::fromUtf8(caption));
    b->setBounds(8, top, 264, 30);
    return b;
}

// The number is parsed from the caption of konstruk. An empty or non-numeric caption gives 0, the
// same as a missing Statik1, and 0 is treated as a wall construction below.
int construction_orientation()
{
    return Statik1 ? Statik1->konstruk->caption().trimmed().toInt() : 0;
}

// The length of the rail follows the building: the last wall or plinth
// with a position to the right of the origin gives it.
void preset_rail_length()
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // With the query closed, Edit6 keeps the text it already has.
    if (!ohne->Active())
        return;
    // There is no break, so each matching row overwrites Edit6 and the last one in query order
    // wins, not the largest: X values 0, 4500, 3000 leave 3000. The loop also leaves the query's
    // cursor at the end.
    for (ohne->First(); !ohne->Eof(); ohne->Next())
        if (ohne->FieldByName("LK").AsString() == QLatin1String("WD") && ohne->FieldByName("X").AsFloat() > 0)
            Datenmodul_NC->Edit6->setText(ohne->FieldByName("X").AsString());
}

}

Tarchiv::Tarchiv()
{
    setObjectName(QStringLiteral("archiv"));
    setCaption(QStringLiteral("Archiv - Datenbank"));
    setBorderStyle(bsToolWindow);
    setClientWidth(280);
    setClientHeight(150);

    SpeedButton5 = archive_button(this, "SpeedButton5", "Auslegerkonsole - bis 2007", 8);
    SpeedButton4 = archive_button(this, "SpeedButton4", "Montageschiene - bis 03/2007", 42);
    // Both rail buttons sit at top 42, so only one of them may be visible.
    SpeedButton4->setVisible(false);
    SpeedButton6 = archive_button(this, "SpeedButton6", "Montageschiene - bis 2013", 42);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("&Schließen"));
    BitBtn1->setBounds(172, 112, 100, 28);

    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    close_on_escape(this);
}

void Tarchiv::FormActivate(TObject*)
{
    // Runs on each activation and replaces the captions set in the constructor with numbered
    // texts.
    apply_dialog_font({this, SpeedButton4, SpeedButton5, SpeedButton6});
    const QString until = QStringLiteral(" ") + lookup_text(357);
    SpeedButton5->setCaption(lookup_text(19) + until + QStringLiteral(" 2007"));
    SpeedButton4->setCaption(lookup_text(185) + until + QStringLiteral(" 03/2007"));
    SpeedButton6->setCaption(lookup_text(185) + until + QStringLiteral(" 11/2009"));
    BitBtn1->setCaption(lookup_text(481));
    setCaption(lookup_text(480));
}

void Tarchiv::SpeedButton4Click(TObject*)
{
    // The series of 03/2007 is no longer offered.
}

void Tarchiv::SpeedButton5Click(TObject* Sender)
{
    // The workbench's cantilever choice reads the flag and builds its query
    // on the archive table.
    Datenmodul_AK->archiv->setTag(1);
    // The handler runs inside this call, so the tag has to be set before it.
    Statik1->Panel22Click(Sender);
}

// The hot-design button counts only in the fire case: (false, true) still selects all rows marked
// 2009. In the fire case 'HB' rows are always included, and 'HBN' rows join them only while the
// button is down.
QString Tarchiv::archived_rail_statement(bool fireCase, bool hotDesignProfiles)
{
    if (!fireCase)
        return QStringLiteral("select * from NC_21 where Archiv = '2009'");
    if (hotDesignProfiles)
        return QStringLiteral("select * from NC_21 WHERE Archiv = '2009' AND (HBemessung = 'HB' OR HBemessung = 'HBN')");
    return QStringLiteral("select * from NC_21 WHERE Archiv = '2009' AND HBemessung = 'HB'");
}

void Tarchiv::SpeedButton6Click(TObject*)
{
    close_element_dialogs();
    const int q = construction_orientation();
    Graph01->PaintBox1->setTag(rail_placement_mode);
    Statik1->Panel6->setTag(1);

    TDatenmodul_NC* rail = Datenmodul_NC;
    // Edit1 accepts input only for orientation 1 and above; for a wall construction it is locked.
    rail->Edit1->setEnabled(q >= 1);
    rail->Edit1->setColor(clWindow);
    rail->Edit2a->setEnabled(true);
    rail->BitBtn2->setVisible(false);
    rail->BitBtn1->setEnabled(true);
    preset_rail_length();
    rail->setCaption(lookup_text(368) + QStringLiteral(" ") + lookup_text(185));
    // The orientation handler advances the tag: wall constructions get 0,
    // ceiling and floor constructions 1.
    rail->Lage->setTag(q == 0 ? -1 : 0);
    // Called directly to apply the orientation from the tag seeded one step too low: q = 0 seeds
    // -1 and ends at 0, q = 2 seeds 0 and ends at 1.
    rail->LageClick(rail->Lage);
    rail->Show();
    rail->setTag(0);
    rail->Panel5->setVisible(false);

    TADOQuery* nc = DataModule1->ADOQuery_SK_NC;
    // The statement is exchanged while the query is closed, and Clear comes first because Add
    // appends to the existing text. Nothing here restores the former statement, so the query stays
    // on the archived rails after this window has closed.
    nc->Close();
    nc->SQL.Clear();
    nc->SQL.Add(archived_rail_statement(ZelPlan->feuer->tag() == 1, ZelPlan->TB_Profile->down()));
    nc->Open();

    Graph01->PaintBox3->Invalidate();
    rail->Panel1->setCaption(lookup_text(348) + QStringLiteral(" 2013"));
    Close();
}

void Tarchiv::BitBtn1Click(TObject*)
{
    Close();
}
