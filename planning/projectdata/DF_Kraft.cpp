#include "DF_Kraft.h"
#include "StorePictures.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DialogHost.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "PlacementClose.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "speicher.h"

#include "Canvas.h"

#include <QFontMetrics>

#include <algorithm>

FormRef<TDF_Kraft> DF_Kraft;

namespace {

bool down(TSpeedButton* b)
{
    return b && b->down();
}

int whole(const QString& text)
{
    return StrToInt(text.trimmed());
}

std::vector<PointLoadRow> element_rows()
{
    std::vector<PointLoadRow> rows;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Active())
        return rows;
    for (ohne->First(); !ohne->Eof(); ohne->Next()) {
        PointLoadRow r;
        r.LK = ohne->FieldByName("LK").AsString();
        r.Bauteil = ohne->FieldByName("Bauteil").AsString();
        r.Y = ohne->FieldByName("Y").AsFloat();
        r.Richtung = ohne->FieldByName("Richtung").AsFloat();
        r.XL2 = ohne->FieldByName("XL2").AsFloat();
        r.W01 = ohne->FieldByName("W01").AsFloat();
        rows.push_back(r);
    }
    return rows;
}

QString capacity_question()
{
    return lookup_text(993) + QLatin1Char(' ') + lookup_text(313) + QStringLiteral("!\r\n") + lookup_text(365)
        + QLatin1Char('?');
}

QString capacity_refusal()
{
    return lookup_text(993) + QLatin1Char(' ') + lookup_text(313) + QStringLiteral("\r\n") + lookup_text(360)
        + QLatin1Char('!');
}

// Shows the messages of a decision in order; returns the answer to the
// capacity question (true when none was asked).
bool show_messages(const PointLoadDecision& d)
{
    bool yes = true;
    for (PointLoadMessage m : d.messages) {
        switch (m) {
        case PointLoadMessage::NoConnection:
            dialog_host().messageBox(lookup_text(353), lookup_text(354), MB_OK);
            break;
        case PointLoadMessage::CapacityQuestion:
            yes = dialog_host().messageBox(capacity_question(), lookup_text(354), MB_YESNO) == IDYES;
            break;
        case PointLoadMessage::CapacityRefused:
            dialog_host().messageBox(capacity_refusal(), lookup_text(354), MB_OK);
            break;
        case PointLoadMessage::NoBeam:
            dialog_host().messageBox(lookup_text(1014), lookup_text(284), MB_OK);
            break;
        }
    }
    return yes;
}

}

TDF_Kraft::TDF_Kraft()
{
    setObjectName(QStringLiteral("DF_Kraft"));
    setCaption(QStringLiteral("Kraft eingeben"));
    setClientWidth(640);
    setClientHeight(420);

    Panel24 = Panel3;
    Panel42 = Panel16;
    Panel17 = Panel14;

    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("Auto-Korrektur"));
    Button2->setBounds(300, 364, 110, 24);
    Button2->setVisible(false);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setCaption(QStringLiteral("Einwirkung"));
    RadioGroup1->items().Add(QStringLiteral("1,35"));
    RadioGroup1->items().Add(QStringLiteral("1,50"));
    RadioGroup1->setItemIndex(0);
    RadioGroup1->setBounds(450, 290, 180, 60);
    RadioGroup1->setVisible(false);

    ansicht = new TPanel(this);
    ansicht->setObjectName(QStringLiteral("ansicht"));
    ansicht->setVisible(false);

    Edit_x->setText(QStringLiteral("0"));
    Edit_y->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("0"));

    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    close_on_escape(this);
    remember_on_entry(number_fields());
    OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
}

std::vector<DialogNumber> TDF_Kraft::number_fields() const
{
    // Positions lie inside the drawing (a clicked one need not be whole
    // millimetres); the force is a magnitude, its direction is the
    // orientation button's.
    const NumberLimits position = drawing_millimetres();
    return {{Edit_x, [this] { return Panel17->caption().trimmed(); }, position},
            {Edit_y, [this] { return Panel17->caption().trimmed().section(QLatin1Char(' '), 0, -2) + QLatin1Char(' ') + Panel12->caption().trimmed(); }, position},
            {Edit5, [this] { return Panel42->caption().trimmed(); }, {0, 1000, false, false, QStringLiteral("kN")}}};
}

PointLoadInput TDF_Kraft::read_input() const
{
    PointLoadInput in;
    in.q = whole(Statik1->konstruk->caption());
    in.K = Statik1->Kraft_x->tag();
    in.lage = Lage->tag();
    if (down(konstruktionsauswahl->SP_UP_DE))
        in.portal = PortalKind::UnderCeiling;
    else if (down(konstruktionsauswahl->SP_UP_FB))
        in.portal = PortalKind::OnFloor;
    // Read as the check read them ("1e3" is no number to either).
    in.force = typed_number(Edit5);
    // A clicked position need not be whole millimetres: it is truncated.
    in.xTyped = typed_number(Edit_x);
    in.yTyped = typed_number(Edit_y);
    in.xEmpty = Edit_x->text().isEmpty();
    in.yEmpty = Edit_y->text().isEmpty();
    in.lage0 = parse_number(datenformular->lage0->text());
    in.lagex0 = parse_number(datenformular->lagex0->text());
    in.spanLength = parse_number(DBTeile->Panel2->caption());
    in.railsRightEnd = int(parse_number(DBTeile->MS_Lang->caption()));
    in.loadNumbersListed = speicher->LB_LN_ZN->items().Count() > 0;
    in.customerEdition = down(ZelPlan->SB_4C);
    in.fireCase = ZelPlan->feuer->tag() == 1;
    const QString readout = Graph01->Panel19->caption();
    in.readoutAvailable = readout.size() > 3;
    if (in.readoutAvailable)
        in.readoutCapacity = parse_number(readout.left(readout.size() - 3));
    in.rows = element_rows();
    const bool needsRail = in.q >= 1 && in.K == 0;
    if (needsRail) {
        in.railLength = whole(speicher->Lang->text());
        in.ceilingY = whole(datenformular->Edit3->text());
    }
    if (in.portal != PortalKind::None) {
        in.ceilingY = whole(datenformular->Edit3->text());
        in.portalSpan = whole(PU_TX_DE_FB->Edit5->text());
        TEdit* levels[] = {PU_TX_DE_FB->Edit_EB1, PU_TX_DE_FB->Edit_EB2, PU_TX_DE_FB->Edit_EB3};
        TEdit* depths[] = {berechnung_DE->TR_E1, berechnung_DE->TR_E2, berechnung_DE->TR_E3};
        TEdit* present[] = {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3};
        for (int k = 0; k < 3; ++k) {
            in.beamLevel[k] = whole(levels[k]->text());
            in.beamDepth[k] = whole(depths[k]->text());
            in.beamPresent[k] = present[k]->tag();
        }
    }
    return in;
}

void TDF_Kraft::show_orientation()
{
    const bool horizontalKinds =
        down(konstruktionsauswahl->SP_DE) || down(konstruktionsauswahl->SP_DEFB) || down(konstruktionsauswahl->SP_FB);
    const bool anchors = matrix4C && matrix4C->DE_AN_Pontix->down();
    const PointLoadOrientation o =
        point_load_orientation(Lage->tag(), Statik1 ? Statik1->Kraft_x->tag() : 0, horizontalKinds, anchors);
    Lage->setTag(o.lage);
    if (Graph01)
        Graph01->PaintBox1->setCursorId(o.cursor);
    TImage* glyphs[] = {speicher->ImageKRU, speicher->ImageKRO, speicher->ImageKRvL, speicher->ImageKRvR};
    const char* names[] = {"ImageKRU", "ImageKRO", "ImageKRvL", "ImageKRvR"};
    for (int i = 0; i < 4; ++i)
        if (o.glyph == QLatin1String(names[i])) {
            Lage->setGlyph(drawable_image(glyphs[i]->Picture()->Graphic()));
            // The dialog's picture shows the force's direction large.
            put_store_picture(Image1, QLatin1String(names[i]));
        }
    show_orientation_caption();
}

void TDF_Kraft::write_row(const PointLoadDecision& d)
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // Opened for a change, the dialog changes its force on every
    // "Übernehmen" until it is closed; it never adds one.
    const bool change = BitBtn2->tag() == 1 || element_change::bound(this);
    if (change) {
        const int record = element_change::bound(this) ? element_change::seek(this)
                           : changeId > 0                ? element_change::seek_id(changeId)
                                                         : tag();
        if (record < 1)
            return;
        ohne->setRecNo(record);
        ohne->Edit();
    } else {
        ohne->Append();
    }
    const auto field = [ohne](const char* name) -> TField& { return ohne->FieldByName(QString::fromUtf8(name)); };
    field("LK").setAsString(QStringLiteral("KF"));
    field("Kurzzeichen").setAsString(QStringLiteral("Kraft"));
    field("Text01").setAsString(Edit_BZ->text());
    field("Bauteil").setAsString(QStringLiteral("Kraft"));
    field("X1").setAsString(QString::number(d.x));
    field("Y1").setAsString(QString::number(d.y));
    field("X").setAsString(QString::number(d.x));
    field("Y").setAsString(QString::number(d.y));
    if (!change)
        field("Richtung").setAsFloat(d.direction);
    field("Kraft1").setAsFloat(d.force);
    field("W01").setAsFloat(parse_number(datenformular->lage0->text()) - d.y);
    const double lagex0 = parse_number(datenformular->lagex0->text());
    // A force on a bracket gets the bracket's number from the drawing: one
    // moved to another bracket must not keep the number of the one it left,
    // or the load correction would put it back there.
    if (!d.zn.isEmpty() || d.carrierFields)
        field("ZN").setAsString(d.zn);
    if (d.carrierFields) {
        field("Text02").setAsString(d.carrier);
        field("W14").setAsFloat(d.sizeCode);
        field("W15").setAsFloat(d.sizeCode);
        field("W16").setAsFloat(d.carrierDirection);
        field("W17").setAsFloat(d.xForOffsets - lagex0);
        field("W18").setAsFloat(d.y);
        field("W19").setAsFloat(d.forceTyped);
        field("W20").setAsFloat(d.connectionY);
        field("W21").setAsFloat(d.xForOffsets - lagex0);
    }
    if (down(konstruktionsauswahl->SP_UP_DE) || down(konstruktionsauswahl->SP_UP_FB)) {
        double factor = RadioGroup1->itemIndex() == 1 ? 1.5 : 1.35;
        if (ZelPlan->feuer->tag() == 1)
            factor = 1.0;
        field("W22").setAsFloat(factor);
    }
    try {
        ohne->Post();
    } catch (...) {
        // A force the disk did not take is not placed: left pending, the
        // next move through the table would post it again, and a write that
        // succeeded later would bring it back unasked.
        ohne->Cancel();
        throw;
    }
}

void TDF_Kraft::finish()
{
    // A dialog open for a change keeps showing its force as written.
    const bool changing = element_change::bound(this);
    if (!changing)
        Edit_BZ->setText(QString());
    const bool portal = down(konstruktionsauswahl->SP_UP_DE) || down(konstruktionsauswahl->SP_UP_FB);
    if (BitBtn2->tag() == 1 || changing) {
        DBTeile->Button2Click(nullptr);
        DBTeile->Close();
        ZelPlan->SpeedButton23Click(nullptr);
        Graph01->PaintBox1->setCursorId(crCross);
        if (ZelPlan->SpeedButton28->down())
            ZelPlan->SpeedButton28Click(nullptr);
        // Back to automatic recalculation: the button goes down and its
        // handler runs (a click would toggle it up again).
        if (ZelPlan->Panel31->caption() == QLatin1String("Auto")) {
            ZelPlan->SpeedButton28->setDown(true);
            ZelPlan->SpeedButton28Click(nullptr);
        }
    }
    if (portal) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28Click(nullptr);
    }
    Graph01->PaintBox1->Invalidate();
    BitBtn2->setTag(0);
    changeId = 0;
    setTag(-1);
    if (DataModule1->ADOQuery_BE_ohne->Active())
        DataModule1->ADOQuery_BE_ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // The element list shows the load at once, as it shows a placed holder.
    if (DBTeile)
        DBTeile->FormActivate(nullptr);
}

void TDF_Kraft::BitBtn1Click(TObject*)
{
    // A position or force that is no number, or none, is no load: nothing
    // is placed and the dialog stays open with the last good values.
    if (!accept_numbers(number_fields()))
        return;
    // The force it was opened to change is gone: said, nothing written.
    if (element_change::gone(this))
        return;
    try {
        const PointLoadInput in = read_input();
        const PointLoadDecision d = decide_point_load(in);
        // Beside a portal's posts no level carries the force, and on a wall
        // construction nothing before the member's start or past its end:
        // said with the field and the member's start or end, and the dialog
        // keeps what was typed.
        const LoadSpan at = load_at(Panel17->caption().trimmed(), in.xEmpty ? 0.0 : std::trunc(in.xTyped));
        if (in.portal != PortalKind::None &&
            refuse_load_off_member(at, portal_level_designation(in.rows, d.beam), 1000, in.portalSpan + 1000))
            return;
        if (in.q == 0 && in.portal == PortalKind::None && d.refusedBefore &&
            refuse_load_off_member(at, wall_member_designation(), 0, in.railsRightEnd))
            return;
        if (d.carrierFields && refuse_load_past_bracket(Panel17->caption().trimmed(), typed_number(Edit_x), d.carrier,
                                                        d.carrierDirection, d.connectionY, d.y))
            return;
        if (d.editXChanged)
            Edit_x->setText(QString::number(d.editX));
        if (d.editYChanged)
            Edit_y->setText(QString::number(d.editY));
        const bool yes = show_messages(d);
        if (d.store(yes))
            write_row(d);
    } catch (...) {
        // Whatever stopped the run, the dialog still leaves placement mode.
        finish();
        throw;
    }
    finish();
}

void TDF_Kraft::Button2Click(TObject*)
{
    const int lx = StrToInt(datenformular->lagex0->text().trimmed());
    const int railLength = StrToInt(speicher->Lang->text().trimmed());
    const int len = StrToInt(DBTeile->Panel2->caption().trimmed());
    const int x = Edit_x->text().isEmpty() ? lx : int(typed_number(Edit_x));
    const AutoCorrection c = auto_correct(x, lx, railLength, len);
    Edit_x->setText(QString::number(c.x));
    Edit_y->setText(QString::number(c.y));
    BitBtn1Click(nullptr);
}

void TDF_Kraft::FormActivate(TObject*)
{
    speak_field_labels();
    RadioGroup1->setVisible(down(konstruktionsauswahl->SP_UP_DE) || down(konstruktionsauswahl->SP_UP_FB));
    show_orientation_caption();
    // The action group speaks the language in use, as the line load's does,
    // and offers its factors in the user's number format.
    RadioGroup1->setCaption(lookup_text(701));
    show_action_factors(RadioGroup1);
    Panel24->setCaption(lookup_text(43));
    Panel42->setCaption(lookup_text(147) + QStringLiteral(" F"));
    Panel17->setCaption(lookup_text(145) + QStringLiteral(" x"));
    BitBtn1->setCaption(lookup_text(365));
    BitBtn2->setCaption(lookup_text(1008));
    Button2->setCaption(lookup_text(767));
    if (ansicht->tag() == 0 && Graph01) {
        move(Graph01->x() + Graph01->width() - width() - 25, 125);
        ansicht->setTag(1);
    }
    show_orientation();
}

void TDF_Kraft::FormClose(TObject*, TCloseAction&)
{
    end_placement_mode();
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    Edit_x->setText(QStringLiteral("0"));
    Edit_y->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("0"));
    Edit_BZ->setText(QString());
    Button2->setVisible(false);
    BitBtn2->setTag(0);
}

void TDF_Kraft::FormDeactivate(TObject*)
{
    if (!Graph01)
        return;
    Graph01->PaintBox3->setTag(0);
    Graph01->PaintBox1->Invalidate();
}

void TDF_Kraft::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() == 0 ? 1 : 0);
    show_orientation();
}

void TDF_Kraft::BitBtn2Click(TObject*)
{
    BitBtn2->setTag(0);
    Close();
}

void TDF_Kraft::Edit5KeyPress(TObject*, QChar& Key)
{
    if (Key == QLatin1Char('-'))
        Key = QChar();
}
