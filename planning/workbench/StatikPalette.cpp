// The element palette: each button arms the editor canvas for one element
// kind (placement mode, previewed group, cursor) and prepares that kind's
// placement form with its catalogue query.
#include "Statik01.h"
#include "StorePictures.h"
#include "ChangeBinding.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DatenAK.h"
#include "DatenGW.h"
#include "DatenMWS.h"
#include "DatenSS.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DatenWBD.h"
#include "DatenWD.h"
#include "DatenWK.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenmodulR.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "archiv.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "profilhalteru.h"
#include "speicher.h"
#include "system100120.h"

#include <QFileInfo>
#include <cmath>

namespace {

// arm() honours this for the mode as well. The value has to stay outside the real groups, modes
// and cursor ids; -1 would not do, because the predefined cursor ids such as crCross are negative.
constexpr int keep = -100000;  // leave the group or cursor as it is

// A control of a placement form found by its designer name; nullptr while
// the form does not have it or has it as another kind of control. The
// controls carry no meta-object of their own, so findChild<T*> alone would
// hand back any widget of that name cast to T.
template <class T>
T* form_control(QWidget* form, const char* name)
{
    // findChild searches nested children too, so a control inside a panel of the form is found. A
    // missing form, a missing name and a wrong type all end in nullptr, which callers have to
    // test.
    return form ? dynamic_cast<T*>(form->findChild<QWidget*>(QLatin1String(name))) : nullptr;
}

// Sets the orientation button's Tag and clicks it, as the forms advance
// their orientation from that Tag.
void reset_orientation(TSpeedButton* lage, int tag = -1)
{
    if (!lage)
        return;
    // The Tag has to be in place before the click, since the click handler starts from it. The
    // default -1 is one below the first orientation value 0.
    lage->setTag(tag);
    lage->Click();
}

QString selection_caption(int element_text)
{
    return lookup_text(368) + QLatin1Char(' ') + lookup_text(element_text);
}

// True implies that ZelPlan exists, so callers dereference it inside a fire-case branch without
// testing it again.
bool fire_case_on() { return ZelPlan && ZelPlan->feuer->tag() == 1; }

void set_edit_state(TEdit* e, bool enabled)
{
    if (!e)
        return;
    e->setEnabled(enabled);
    e->setColor(enabled ? clWhite : clSilver);
}

// Leaves the query closed with its new text. Callers bind parameters and open it afterwards;
// Panel22Click and SpeedButton15Click set the text without opening the query themselves.
void replace_sql(TADOQuery* q, const QStringList& lines)
{
    if (!q)
        return;
    q->Close();
    q->SQL.Clear();
    for (const QString& l : lines)
        q->SQL.Add(l);
}

void set_preview_flag()
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void repaint_editor_preview()
{
    if (Graph01)
        Graph01->PaintBox3->Invalidate();
}

}  // namespace

// The group is kept on the workbench's own Panel6 and is set even without the editor, while mode
// and cursor live on the editor's PaintBox1. Each argument can be skipped with keep, so a handler
// may arm in several steps, as SpeedButton12Click does with its cursor first and mode 451 later.
void TStatik1::arm(int group, int mode, int cursor)
{
    if (group != keep)
        Panel6->setTag(group);
    if (!Graph01)
        return;
    if (mode != keep)
        Graph01->PaintBox1->setTag(mode);
    if (cursor != keep)
        Graph01->PaintBox1->setCursorId(cursor);
}

// Both buttons are released before the handler of SpeedButton28 is called, so that it runs with
// the button already up.
void TStatik1::recalculation_off_once()
{
    if (!ZelPlan)
        return;
    ZelPlan->SpeedButton25->setDown(false);
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SpeedButton28Click(this);
}

// --- building elements ---------------------------------------------------

void TStatik1::arm_building_element(int code, int lage_before)
{
    // Closing has to come before arming: the close handlers clear the placement mode and would
    // wipe out the code set on the next line.
    close_element_dialogs();
    arm(5, code, keep);
    if (!Datenmodul_Wand)
        return;
    // The same code goes to the canvas as its mode and to the form as its Tag, so the two must
    // agree. The callers pass code - 51 as lage_before, for example 53 with 2, which gives each
    // element kind its own starting orientation.
    Datenmodul_Wand->setTag(code);
    reset_orientation(Datenmodul_Wand->Lage, lage_before);
}

// Runs the form's BitBtn1 handler at once without showing the form, so the values already in it
// are used. SpeedButton31Click works the same way, while codes 51 and 52 show the form for input.
void TStatik1::wand_lClick(TObject*)
{
    arm_building_element(50, -1);
    if (Datenmodul_Wand)
        Datenmodul_Wand->BitBtn1Click(this);
}

void TStatik1::wand_rClick(TObject*)
{
    arm_building_element(51, 0);
    if (Datenmodul_Wand)
        Datenmodul_Wand->Show();
}

void TStatik1::SpeedButton30Click(TObject*)
{
    arm_building_element(52, 1);
    if (Datenmodul_Wand)
        Datenmodul_Wand->Show();
}

void TStatik1::SpeedButton31Click(TObject*)
{
    arm_building_element(53, 2);
    if (Datenmodul_Wand)
        Datenmodul_Wand->BitBtn1Click(this);
}

namespace {
void show_block_dialog()
{
    if (!Datenmodul_Wand)
        return;
    // Both fields are set back to 200 at each opening, so sizes typed for an earlier block do not
    // carry over to the next one.
    Datenmodul_Wand->Edit3->setText(QStringLiteral("200"));
    Datenmodul_Wand->Edit4->setText(QStringLiteral("200"));
    Datenmodul_Wand->Show();
}
}  // namespace

void TStatik1::SpeedButton32Click(TObject*)
{
    arm_building_element(54, 3);
    show_block_dialog();
}

void TStatik1::SpeedButton26Click(TObject*)
{
    arm_building_element(55, 4);
    show_block_dialog();
}

void TStatik1::SpeedButton27Click(TObject*)
{
    arm_building_element(56, 5);
    show_block_dialog();
}

// --- bearings and restraints ----------------------------------------------

void TStatik1::arm_bearing(int kind, int mode, int cursor_wall, int cursor_other)
{
    // 0 stands for a wall construction. The number decides the cursor here, while the mode stays
    // the same for all construction kinds.
    const int k = StrToInt(konstruk->caption());
    arm(0, mode, k == 0 ? cursor_wall : cursor_other);
    if (!Lager)
        return;
    // The form learns the bearing kind from this Tag, because two buttons share each canvas mode:
    // kinds 0 and 1 use mode 100, kinds 10 and 11 use mode 200.
    Lager->Panel7->setTag(kind);
    Lager->Button2->setVisible(true);
    Lager->Button1->setVisible(false);
}

void TStatik1::SpeedButton1Click(TObject*) { arm_bearing(0, 100, 40, 43); }
// On a wall construction this arms mode 100 with cursor 41, on any other with cursor 42; the form
// gets kind 1 in both cases.
void TStatik1::SpeedButton13Click(TObject*) { arm_bearing(1, 100, 41, 42); }
void TStatik1::SpeedButton2Click(TObject*) { arm_bearing(10, 200, 44, 47); }
void TStatik1::SpeedButton17Click(TObject*) { arm_bearing(11, 200, 45, 46); }

void TStatik1::arm_restraint(int side)
{
    arm(0, 250, crCross);
    // The four restraint buttons share mode 250, so the Tag of R1 is what tells them apart.
    if (Graph01)
        Graph01->R1->setTag(side);
}

void TStatik1::SpeedButton6Click(TObject*) { arm_restraint(0); }
void TStatik1::SpeedButton8Click(TObject*) { arm_restraint(1); }
void TStatik1::SpeedButton53Click(TObject*) { arm_restraint(10); }
void TStatik1::SpeedButton54Click(TObject*) { arm_restraint(11); }

// Anchor and profile holder at the ceiling: the form opens at the level of
// the construction plus the hanger offset.
void TStatik1::arm_support_holder(int mode, int cursor)
{
    const int k = StrToInt(konstruk->caption());
    arm(0, mode, keep);
    // The mode also selects the form: 210 opens bolzenanker, any other value profilhalter. The
    // casts give both branches the common type that the conditional operator needs.
    TForm* form = mode == 210 ? static_cast<TForm*>(bolzenanker) : static_cast<TForm*>(profilhalter);
    if (form) {
        if (auto* ok = form_control<TBitBtn>(form, "BitBtn1"))
            ok->setCaption(lookup_text(365));
        if (auto* y = form_control<TEdit>(form, "Edit_y")) {
            // Level and offset are cut to whole numbers separately before they are added: 2500.9
            // and 120.9 give 2500 + 120 = 2620, not 2621.
            const int level = int(parse_number(datenformular ? datenformular->lage0->text() : QString()));
            const int offset = int(parse_number(DBTeile ? DBTeile->Panel2->caption() : QString()));
            y->setText(FormatFloat(QStringLiteral("0"), level + offset));
        }
        form->Show();
    }
    // The special cursor is set for a wall construction; for other kinds the canvas keeps the
    // cursor it had.
    if (k == 0)
        arm(keep, keep, cursor);
}

void TStatik1::SpeedButton18Click(TObject*) { arm_support_holder(210, 66); }
void TStatik1::SpeedButton48Click(TObject*) { arm_support_holder(211, 65); }

// --- components ------------------------------------------------------------

void TStatik1::SpeedButton14Click(TObject*)
{
    StrToInt(konstruk->caption());
    close_element_dialogs();
    arm(10, 560, keep);

    // The rail of the construction: the first rail row with a designation.
    QString rail;
    if (TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr; ohne && ohne->Active()) {
        // A rail row with an empty Bauteil does not end the search, because the loop runs until
        // rail has text. Next() still runs after the hit, so the shared query is left one row past
        // it.
        for (ohne->First(); !ohne->Eof() && rail.isEmpty(); ohne->Next()) {
            const QString lk = ohne->FieldByName(QStringLiteral("LK")).AsString();
            if (lk == QLatin1String("NC7") || lk == QLatin1String("NC"))
                rail = ohne->FieldByName(QStringLiteral("Bauteil")).AsString();
        }
    }
    // Drops the two letters and the character after them, so "NC 40" becomes "40". The catalogue
    // columns MS1 to MS5 are compared with this shortened text.
    if (rail.startsWith(QLatin1String("NC")))
        rail = rail.mid(3);

    TDatenmodul_WBD* form = Datenmodul_WBD;
    // The canvas is already armed at this point; without the form just the catalogue and
    // orientation steps are left out.
    if (!form)
        return;
    if (auto* bottom = form_control<TPanel>(form, "Panel7"))
        bottom->setCaption(QStringLiteral("  ") + lookup_text(185) + QStringLiteral(": ") + rail);
    form->Show();

    // The family of the pressed button; the rail designation enters the
    // statement only as a bound value.
    QString family = QStringLiteral("WBS");
    const std::pair<const char*, const char*> families[] = {
        {"SpeedButton4", "WBT"}, {"SpeedButton5", "WBE"}, {"SpeedButton6", "WBF"}};
    // WBS stays in force when none of the three buttons is down. The loop does not stop at a hit,
    // so a later pressed button would replace an earlier one.
    for (const auto& [button, key] : families)
        if (auto* b = form_control<TSpeedButton>(form, button); b && b->down())
            family = QLatin1String(key);
    if (TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_WBD : nullptr) {
        QStringList sql{QStringLiteral("select * from wbd05_20 where (Auswahl=:family)")};
        // Added when a rail was found; otherwise the whole family is listed. The outer brackets
        // keep the OR terms together, since AND binds more tightly and the family condition would
        // otherwise cover just the first term.
        if (!rail.isEmpty())
            sql << QStringLiteral(" AND ((MS1=:rail1) OR (MS2=:rail2) OR (MS3=:rail3) OR (MS4=:rail4) OR (MS5=:rail5))");
        replace_sql(q, sql);
        // Values are bound after the new statement is in place, because its parameters come from
        // that text, and before Open() runs it. The five rail parameters all receive the same
        // designation.
        q->Parameters.ParamByName(QStringLiteral("family")).setValue(family);
        if (!rail.isEmpty())
            for (int i = 1; i <= 5; ++i)
                q->Parameters.ParamByName(QStringLiteral("rail%1").arg(i)).setValue(rail);
        q->Open();
    }
    reset_orientation(form_control<TSpeedButton>(form, "Lage"));
    if (auto* position = form_control<TSpeedButton>(form, "NQVLage"))
        position->setTag(0);
}

void TStatik1::Panel22Click(TObject*)
{
    const int k = StrToInt(konstruk->caption());
    close_element_dialogs();
    arm(11, 400, keep);
    TDatenmodul_AK* form = Datenmodul_AK;
    if (!form)
        return;
    // The archiv Tag picks the catalogue: 1 reads AK07_10, any other value reads AK08_10 limited
    // to rows with Archiv=0. Panel8 shows the matching "07" or "08".
    const bool archive = form->archiv->tag() == 1;
    const char* coatings[] = {"SpeedButton2", "SpeedButton5", "SpeedButton6"};
    const char* keys[] = {"AKS", "AKF", "AKE"};
    QString where;
    // With no coating button down, where stays empty and the statements below carry no filter on
    // Auswahl. If several were down, the last one in the list would count.
    for (int i = 0; i < 3; ++i)
        if (auto* b = form_control<TSpeedButton>(form, coatings[i]); b && b->down())
            where = QLatin1String(keys[i]);
    QString from;
    if (!archive) {
        // Index is quoted because it is a reserved word in SQL. The text put in for %1 is one of
        // the three fixed keys above, not user input.
        from = where.isEmpty() ? QStringLiteral("from AK08_10 where Archiv=0 ORDER BY \"Index\"")
                               : QStringLiteral("from AK08_10 where (Auswahl='%1') and Archiv=0 ORDER BY \"Index\"").arg(where);
        form->Panel8->setCaption(QStringLiteral("08"));
    } else {
        from = where.isEmpty() ? QStringLiteral("from AK07_10") : QStringLiteral("from AK07_10 where (Auswahl='%1')").arg(where);
        form->Panel8->setCaption(QStringLiteral("07"));
    }
    replace_sql(DataModule1 ? DataModule1->ADOQuery_SK_AK : nullptr, {QStringLiteral("select * "), from});

    form->Show();
    // A Tag above 0 means the form is open to change an existing element, not to place a new one;
    // title and confirm button follow from it.
    const bool change = form->tag() > 0;
    form->setCaption(change ? lookup_text(698) + QLatin1Char(' ') + lookup_text(19) : selection_caption(19));
    form->BitBtn1->setCaption(change ? lookup_text(698) : lookup_text(365));
    reset_orientation(form->Lage);
    // The picture label shows the bracket on the wall, or hung from the
    // ceiling or floor beam; its caption stays "Normal".
    form->NQVLage->setCaption(lookup_text(386));
    form->NQVLage->setGlyph(store_picture(k == 0 ? QStringLiteral("AK_N") : QStringLiteral("AK_V"), 56, 56));
}

void TStatik1::SpeedButton10Click(TObject* Sender)
{
    // The palette's bracket always offers the current catalogue.
    if (Datenmodul_AK)
        Datenmodul_AK->archiv->setTag(0);
    // Has to follow the reset above, because Panel22Click reads the archiv Tag to pick its table.
    // Clicking Panel22 directly keeps whichever catalogue was last selected.
    Panel22Click(Sender);
    set_preview_flag();
}

void TStatik1::SpeedButton11Click(TObject*)
{
    Panel6->setTag(0);
    PageControl1->setCursorId(crDefault);
    TabSheet1->setCursorId(crDefault);
    if (archiv)
        archiv->Show();
}

void TStatik1::SpeedButton15Click(TObject*)
{
    const int k = StrToInt(konstruk->caption());
    close_element_dialogs();
    arm(2, 300, keep);
    TDatenmodul_WK* form = Datenmodul_WK;
    if (!form)
        return;
    // One of the two fields is open at a time: Edit1 on a wall construction, Edit2 on the others.
    set_edit_state(form->Edit1, k == 0);
    set_edit_state(form->Edit2, k != 0);
    form->BitBtn2->setVisible(false);
    form->BitBtn1->setEnabled(true);
    form->setCaption(selection_caption(290));
    // The bracket's projection limits what fits the construction.
    QString condition;
    const bool fire_locked = !RG_brand->enabled();
    // The first matching branch wins. Any kind above 0 takes KOX < 725 whatever the fire state;
    // LW_PontixC takes KOX > 50 even when the fire group is locked; LW_Pontix takes 210 when it is
    // locked and 50 when it is not. A wall construction with neither button down and no lock gets
    // the full list.
    if (k > 0)
        condition = QStringLiteral("WHERE KOX < 725");
    else if (matrix4C && matrix4C->LW_PontixC->down())
        condition = QStringLiteral("WHERE KOX > 50");
    else if (matrix4C && matrix4C->LW_Pontix->down())
        condition = fire_locked ? QStringLiteral("WHERE KOX > 210") : QStringLiteral("WHERE KOX > 50");
    else if (fire_locked)
        condition = QStringLiteral("WHERE KOX > 210");
    QStringList sql{QStringLiteral("SELECT * "), QStringLiteral("FROM WK03_10")};
    if (!condition.isEmpty())
        sql << condition;
    replace_sql(DataModule1 ? DataModule1->ADOQuery_SK_WK : nullptr, sql);
    form->Show();
    set_preview_flag();
}

void TStatik1::SpeedButton55Click(TObject*)
{
    close_element_dialogs();
    arm(7, 600, keep);
    TDatenmodul_SMD* form = Datenmodul_SMD;
    if (!form)
        return;
    set_edit_state(form->Edit1, true);
    form->BitBtn2->setVisible(false);
    form->BitBtn1->setEnabled(true);
    form->setCaption(selection_caption(248));
    if (TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_SMD : nullptr) {
        // In the fire case the list is cut to rows with Auswahl below 4.
        replace_sql(q, {fire_case_on() ? QStringLiteral("select * from SMD05_10 where Auswahl < 4")
                                    : QStringLiteral("select * from SMD05_10")});
        q->Open();
    }
    form->Show();
    repaint_editor_preview();
}

void TStatik1::SpeedButton5Click(TObject*)
{
    close_element_dialogs();
    arm(9, 650, keep);
    TDatenmodul_GW* form = Datenmodul_GW;
    if (!form)
        return;
    set_edit_state(form->Edit1, true);
    form->BitBtn1->setCaption(lookup_text(365));
    form->setCaption(selection_caption(110));
    // The statement is settled in three steps: the normal list, then the fire list in its place,
    // then the SB_4C list. In the fire case TB_Profile widens the choice from HB to HB and HBN.
    QString sql = QStringLiteral("select * from GW05_10 where Auswahl='GWS' or Auswahl='GWR'");
    if (fire_case_on())
        sql = ZelPlan->TB_Profile->down()
            ? QStringLiteral("select * from GW05_10 where Auswahl='GWF' and (HBemessung='HBN' or HBemessung='HB')")
            : QStringLiteral("select * from GW05_10 where Auswahl='GWF' and HBemessung='HB'");
    // Being last, this replaces either earlier statement, so with SB_4C down the GWS rows are
    // offered even in the fire case.
    if (ZelPlan && ZelPlan->SB_4C->down())
        sql = QStringLiteral("select * from GW05_10 where Auswahl='GWS'");
    if (TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_GW : nullptr) {
        replace_sql(q, {sql});
        q->Open();
    }
    form->Show();
    repaint_editor_preview();
}

void TStatik1::SpeedButton3Click(TObject*)
{
    close_element_dialogs();
    arm(6, 800, keep);
    TDatenmodul_SK* form = Datenmodul_SK;
    if (!form)
        return;
    set_edit_state(form->Edit1, true);
    form->BitBtn2->setVisible(false);
    form->BitBtn1->setEnabled(true);
    form->setCaption(selection_caption(249));
    form->Show();
    repaint_editor_preview();
}

void TStatik1::SpeedButton9Click(TObject*)
{
    close_element_dialogs();
    arm(12, 700, keep);
    TDatenmodul_ST* form = Datenmodul_ST;
    if (!form)
        return;
    // A placement ends any change the dialog was open for.
    element_change::unbind(form);
    form->BitBtn1->setCaption(lookup_text(365));
    form->setCaption(lookup_text(383));
    form->Show();
    reset_orientation(form->Lage);
    set_preview_flag();
}

void TStatik1::SpeedButton56Click(TObject*)
{
    const int k = StrToInt(konstruk->caption());
    close_element_dialogs();
    arm(8, 900, keep);
    TDatenmodul_UG* form = Datenmodul_UG;
    if (!form)
        return;
    set_edit_state(form->Edit1, true);
    form->BitBtn2->setVisible(false);
    form->BitBtn1->setVisible(true);
    form->setCaption(selection_caption(442));
    // A negative construction number leaves the form in its last orientation.
    if (k >= 0)
        reset_orientation(form->Lage);
    form->Show();
    repaint_editor_preview();
}

void TStatik1::SpeedButton4Click(TObject*)
{
    close_element_dialogs();
    // The group, and with it the previewed element, stays as it was. The cursor is also set on
    // PaintBox4 and TabSheet4, because arm() reaches PaintBox1 alone.
    arm(keep, 1600, 83);
    if (Graph01)
        Graph01->PaintBox4->setCursorId(83);
    TabSheet4->setCursorId(83);
    // The handler is called just when the button was down, unlike recalculation_off_once(), which
    // calls it in every case.
    if (ZelPlan && ZelPlan->SpeedButton28->down()) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28Click(this);
    }
}

void TStatik1::SpeedButton16Click(TObject*)
{
    close_element_dialogs();
    arm(13, 350, keep);
    if (Datenmodul_MWS) {
        Datenmodul_MWS->setCaption(selection_caption(63));
        Datenmodul_MWS->Show();
    }
}

// --- loads -------------------------------------------------------------------

void TStatik1::Einzelkraft_sekrechtClick(TObject*)
{
    close_element_dialogs();
    recalculation_off_once();
    arm(4, 1000, 68);
    // Vertical and horizontal forces share group 4 and mode 1000. They differ in the cursor, 68 or
    // 81, and in this Tag, which Kraft_xClick sets to 1 on its way into kraftwClick.
    Kraft_x->setTag(0);
    if (!DF_Kraft)
        return;
    DF_Kraft->BitBtn1->setVisible(true);
    DF_Kraft->Edit_BZ->setText(QString());
    DF_Kraft->setCaption(selection_caption(147));
    DF_Kraft->Lage->setTag(0);
    DF_Kraft->Show();
}

void TStatik1::Kraft_xClick(TObject* Sender)
{
    Kraft_x->setTag(0);
    const int k = StrToInt(konstruk->caption());
    if (k == 0) {
        // On a wall construction the horizontal force is a moment form with
        // a zero lever arm.
        arm(0, 1501, 81);
        if (moment) {
            // The form is shared with Moment_MClick, so the lever arm is fixed at 0 and greyed out
            // here, and that handler has to open it again. Mode 1501 instead of 1500 marks the
            // force on the canvas.
            moment->Edit3->setVisible(false);
            moment->Edit2->setText(QStringLiteral("0"));
            moment->Edit2->setColor(clSilver);
            moment->Edit2->setReadOnly(true);
        }
    } else {
        // The Tag was cleared at the top of the handler and is set again for constructions other
        // than walls, before kraftwClick arms the canvas and shows the force form.
        Kraft_x->setTag(1);
        kraftwClick(Sender);
    }
}

void TStatik1::kraftwClick(TObject*)
{
    close_element_dialogs();
    arm(4, 1000, 81);
    if (!DF_Kraft)
        return;
    DF_Kraft->BitBtn1->setVisible(true);
    DF_Kraft->Edit_BZ->setText(QString());
    DF_Kraft->setCaption(selection_caption(147));
    DF_Kraft->Show();
}

void TStatik1::Belastung_qClick(TObject*)
{
    arm(14, 1100, 50);
    if (!qbelastung)
        return;
    qbelastung->SpeedButton3->setDown(true);
    qbelastung->beenden->setCaption(lookup_text(365));
    // The load form opens at once for the two portal constructions; for the others the canvas is
    // armed and the form prepared but not shown.
    if (konstruktionsauswahl && (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down())) {
        qbelastung->show_texts();
        qbelastung->Show();
    }
}

void TStatik1::Moment_MClick(TObject*)
{
    arm(0, 1500, 70);
    if (moment) {
        // Takes back the field states that Kraft_xClick leaves on the shared form. The text in
        // Edit2 is not touched.
        moment->Edit3->setVisible(true);
        moment->Edit2->setColor(clWhite);
        moment->Edit2->setReadOnly(false);
    }
}

void TStatik1::Rohre_RClick(TObject*)
{
    // Closing the other dialogs first: their close handlers clear the
    // placement mode, which is armed afterwards.
    close_element_dialogs();
    recalculation_off_once();
    arm(3, 1200, crCross);
    TDatenmodulR* form = DatenmodulR;
    if (!form)
        return;
    if (auto* change = form_control<TButton>(form, "Button2"))
        change->setVisible(false);
    form->Button1->setLeft(222);
    form->Button1->setVisible(true);
    form->setCaption(selection_caption(214));
    form->Edit1->setEnabled(true);
    // An open pipe query is left as it is, so its rows are not fetched again. It has to be open
    // before the ComboBox1 handler is called below.
    if (DataModule1 && DataModule1->ADOQuery_SK_Rohr && !DataModule1->ADOQuery_SK_Rohr->Active())
        DataModule1->ADOQuery_SK_Rohr->Open();
    form->ComboBox1->setItemIndex(0);
    // The handler is called by hand so that the form matches the first entry even if that entry
    // was already selected; an unset handler is skipped.
    if (form->ComboBox1->OnChange)
        form->ComboBox1->OnChange(form->ComboBox1);
    form->ComboBox1->setTag(1);
    set_preview_flag();
    form->Show();
}

void TStatik1::SpeedButton7Click(TObject*)
{
    arm(0, 1300, 78);
    if (Graph01)
        Graph01->PaintBox4->setCursorId(78);
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_SK_NC : nullptr;
    if (!q)
        return;
    QString sql = QStringLiteral("select * from NC_21 WHERE Traverse>0");
    // The brackets around the OR are needed: without them AND would bind first and rows with HBN
    // would be listed even where Traverse is 0.
    if (fire_case_on())
        sql += ZelPlan->TB_Profile->down() ? QStringLiteral(" AND (HBemessung = 'HB' OR HBemessung = 'HBN')")
                                           : QStringLiteral(" AND HBemessung = 'HB'");
    replace_sql(q, {sql});
    q->Open();
    // The sort acts on the opened rows, so it follows Open().
    q->setSort(QStringLiteral("Traverse"));
}

// --- rails, frame parts, beam brackets ----------------------------------------

void TStatik1::SpeedButton20Click(TObject*)
{
    TDatenmodul_TPTXX* d = Datenmodul_TPTXX;
    // A placement ends any change the dialog was open for (a change binds
    // it again once this has shown it).
    element_change::unbind(d);
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    if (d && datenformular) {
        // The profile starts where the construction kind puts its member:
        // wall to wall, under the ceiling or on the floor.
        const int k = StrToInt(konstruk->caption());
        // -1 means that no length could be derived. It counts as below 1 further down and so leads
        // to the default length.
        double length = -1;
        if (k == 0) {
            d->Edit1->setText(QStringLiteral("0"));
            d->Edit2->setText(datenformular->lage0->text());
            // Wall positions 500 and 3500.7 give trunc(3000.7) = 3000.
            length = std::trunc(parse_number(datenformular->Edit2->text()) - parse_number(datenformular->Edit1->text()));
        } else if (k == 1 || k == 2) {
            d->Edit1->setText(datenformular->lagex0->text());
            // Kind 1 puts the member at the ceiling height from Edit3, kind 2 at height 0. Both
            // take that same ceiling height as the proposed length.
            d->Edit2->setText(k == 1 ? datenformular->Edit3->text() : QStringLiteral("0"));
            length = std::trunc(parse_number(datenformular->Edit3->text()));
        }
        // A length below 1, as with two equal wall positions, is replaced by 1000. Other
        // construction kinds keep what Edit6 already holds.
        if (k >= 0 && k <= 2)
            d->Edit6->setText(length < 1 ? QStringLiteral("1000") : FormatFloat(QStringLiteral("0"), length));
        // A Tag other than 0 is a length handed over for one opening. It overrides the derived
        // length and is cleared at once, so the next opening derives its own again.
        if (d->Panel1->tag() != 0) {
            d->Edit6->setText(FormatFloat(QStringLiteral("0"), d->Panel1->tag()));
            d->Panel1->setTag(0);
        }
        if (speicher && WERBUNG) {
            // Cleared before the file test, so a missing catalogue leaves the list empty instead
            // of showing the previous contents.
            speicher->Memodbib->lines().Clear();
            const QString catalogue = WERBUNG->Edit1->text() + QStringLiteral("/DBLumdo_3/trastel_tptXX.qxrdb");
            if (QFileInfo::exists(catalogue))
                speicher->Memodbib->lines().LoadFromFile(catalogue);
        }
        d->setCaption(lookup_text(368) + QLatin1Char(' ') + lookup_text(703) + QStringLiteral(" Trastel"));
    }
    arm(keep, 2000, keep);
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
    if (d)
        d->Show();
}

void TStatik1::SpeedButton12Click(TObject*)
{
    TDF_AK_TXX* d = DF_AK_TXX;
    if (!d)
        return;
    // The form is placed beside the editor's right edge once, and the ansicht Tag remembers that,
    // so a position the user gives it later is kept. With the editor at 100, 1200 wide, and a form
    // 300 wide, left becomes 100 + 1200 - 300 - 25 = 975.
    if (d->ansicht->tag() == 0) {
        d->setTop(125);
        if (Graph01)
            d->setLeft(Graph01->left() + Graph01->width() - d->width() - 25);
        d->ansicht->setTag(1);
    }
    element_change::unbind(d);
    d->Panel1->setTag(-1);
    // Same start value as in reset_orientation(), but the form's handler is called directly with
    // the button as its sender.
    d->Lage->setTag(-1);
    d->LageClick(d->Lage);
    arm(keep, keep, crCross);
    d->Edit_BZ->setText(QString());
    arm(keep, 451, keep);
    d->Show();
}

void TStatik1::arm_frame_part(int kind)
{
    TdatenmodulTrastel* d = datenmodulTrastel;
    // Without the form nothing is armed, so the canvas keeps its previous mode, unlike the
    // handlers that arm first.
    if (!d)
        return;
    element_change::unbind(d);
    d->Panel1->setTag(-1);
    d->Lage->setTag(-1);
    d->LageClick(d->Lage);
    // All six frame buttons share mode 450, so the kind in the form's Tag is what separates them.
    d->setTag(kind);
    arm(keep, keep, crCross);
    d->Edit6->setText(QString());
    d->Show();
    arm(keep, 450, keep);
}

void TStatik1::SpeedButton40Click(TObject*) { arm_frame_part(20); }
void TStatik1::SpeedButton41Click(TObject*) { arm_frame_part(40); }
void TStatik1::SpeedButton42Click(TObject*) { arm_frame_part(31); }
void TStatik1::SpeedButton45Click(TObject*) { arm_frame_part(32); }
void TStatik1::SpeedButton44Click(TObject*) { arm_frame_part(30); }
void TStatik1::SpeedButton43Click(TObject*) { arm_frame_part(1); }

void TStatik1::SpeedButton49Click(TObject*)
{
    if (!system100120)
        return;
    // Tag and captions have to be set first, because ShowModal() does not return until the dialog
    // is closed. The Tag separates this use, 12, from the one in SpeedButton50Click, 11.
    system100120->setTag(12);
    system100120->setCaption(selection_caption(702));
    system100120->ShowModal();
}

void TStatik1::SpeedButton50Click(TObject*)
{
    if (!system100120)
        return;
    system100120->setTag(11);
    // Panel5 with Tag 10 marks a change of an existing part; it switches both the title and the
    // button text.
    const bool change = system100120->Panel5->tag() == 10;
    system100120->setCaption((change ? lookup_text(698) : lookup_text(368)) + QLatin1Char(' ') + lookup_text(263));
    system100120->BitBtn1->setCaption(change ? lookup_text(366) : lookup_text(365));
    system100120->ShowModal();
}

void TStatik1::allesauf1Click(TObject*)
{
    close_element_dialogs();
    // A dialog not made yet starts in the orientation the reset gives.
    QWidget* forms[] = {Datenmodul_WK.existing(),  Datenmodul_GW.existing(),  Datenmodul_SK.existing(),
                        Datenmodul_MS.existing(),  Datenmodul_SMD.existing(), Datenmodul_UG.existing()};
    // Forms that do not exist are null here and are skipped. A form without a "Lage" button yields
    // nullptr, which reset_orientation() ignores.
    for (QWidget* f : forms)
        if (f)
            reset_orientation(form_control<TSpeedButton>(f, "Lage"));
}
