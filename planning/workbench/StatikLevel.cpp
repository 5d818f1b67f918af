// The construction level and section: every change of either goes through
// these two handlers, which move all rows of the element table.
#include "Statik01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "LevelShift.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"

#include <cmath>

namespace {

const QString element_order = QStringLiteral("X1, Y1, Bauteil, Richtung");

LevelRow read_row(TADOQuery& q)
{
    LevelRow r;
    r.lk = q.FieldByName(QStringLiteral("LK")).AsString();
    r.bauteil = q.FieldByName(QStringLiteral("Bauteil")).AsString();
    r.richtung = int(std::lround(q.FieldByName(QStringLiteral("Richtung")).AsFloat()));
    r.y1 = q.FieldByName(QStringLiteral("Y1")).AsFloat();
    r.x1 = q.FieldByName(QStringLiteral("X1")).AsFloat();
    r.x = q.FieldByName(QStringLiteral("X")).AsFloat();
    r.w01 = q.FieldByName(QStringLiteral("W01")).AsFloat();
    r.w03 = q.FieldByName(QStringLiteral("W03")).AsFloat();
    r.w04 = q.FieldByName(QStringLiteral("W04")).AsFloat();
    r.xl1 = q.FieldByName(QStringLiteral("XL1")).AsFloat();
    r.xl2 = q.FieldByName(QStringLiteral("XL2")).AsFloat();
    r.w24 = q.FieldByName(QStringLiteral("W24")).AsFloat();
    r.w25 = q.FieldByName(QStringLiteral("W25")).AsFloat();
    return r;
}

// Positions are stored in whole millimetres.
double whole_mm(double v) { return StrToFloat(FormatFloat(QStringLiteral("0"), v)); }

// The IDs in the order of the sorted query: the rows are edited by ID, so a
// row that moves within the order is neither skipped nor moved twice.
std::vector<QVariant> row_ids(TADOQuery& q)
{
    std::vector<QVariant> ids;
    q.First();
    while (!q.Eof()) {
        ids.push_back(q.FieldByName(QStringLiteral("ID")).AsInteger());
        q.Next();
    }
    return ids;
}

bool level_down(TSpeedButton* b) { return b && b->down(); }
bool level_down(TToolButton* b) { return b && b->down(); }

QString refusal_reason(LevelRefusal why, const LevelMove& m)
{
    const QString mm = QStringLiteral(" mm");
    switch (why) {
    case LevelRefusal::below_minimum:
        return lookup_text(103) + QStringLiteral(" + 50") + mm;
    case LevelRefusal::too_near_ceiling:
        return lookup_text(59) + QLatin1Char(' ') + FloatToStr(m.ceiling) + QStringLiteral(" - 50") + mm + QStringLiteral(" = ")
            + FloatToStr(m.ceiling - 50) + mm;
    case LevelRefusal::above_ceiling:
        return lookup_text(59) + QLatin1Char(' ') + FloatToStr(m.ceiling) + mm;
    case LevelRefusal::pipe_clamp:
    case LevelRefusal::none:
        break;
    }
    return QString();
}

}  // namespace

void TStatik1::SpeedButton23Click(TObject*)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !datenformular)
        return;
    // Text that is no number, or a level outside the drawing, is refused
    // with the shared message naming what was typed; a level in the drawing
    // that the construction cannot take is refused below with its reason.
    // Either way the construction stays where it is.
    if (!accept_number(Edit3, lookup_text(680), drawing_millimetres(true)))
        return;
    ohne->setSort(element_order);

    LevelMove m;
    m.old_level = parse_number(datenformular->lage0->text());
    m.new_level = typed_number(Edit3);
    m.ceiling = parse_number(datenformular->Edit3->text());
    m.hanger_offset = DBTeile ? parse_number(DBTeile->Panel2->caption()) : 0;
    m.ceiling_anchor_or_portal = matrix4C && (level_down(matrix4C->DE_AN_Pontix) || level_down(matrix4C->P_U_Pontix));
    if (konstruktionsauswahl) {
        m.pipe_clamp = level_down(konstruktionsauswahl->SP_RS_DE);
        m.portal_ceiling = level_down(konstruktionsauswahl->SP_UP_DE);
        m.portal_floor = level_down(konstruktionsauswahl->SP_UP_FB);
    }

    const LevelRefusal why = check_level(m);
    if (why != LevelRefusal::none) {
        // The rows stay where they are, so the level they were built for
        // stays in force; placing at the refused level would put new
        // elements beside a construction that never moved.
        const QString old_text = datenformular->lage0->text();
        if (Edit3->text() != old_text)
            Edit3->setText(old_text);
        if (m.new_level != m.old_level) {
            QString text = lookup_text(680) + QLatin1Char(' ') + FloatToStr(m.new_level) + QStringLiteral(" mm: ")
                + lookup_text(409);
            const QString reason = refusal_reason(why, m);
            if (!reason.isEmpty())
                text += QStringLiteral("\n") + reason;
            Application->MessageBox(text, lookup_text(447), MB_OK | MB_ICONWARNING);
        }
        return;
    }
    datenformular->lage0->setText(FloatToStr(m.new_level));

    // A row is written only where a value changes: applying the level the
    // construction stands at already (Enter in the level field, the refresh
    // timer) changes nothing, and so neither marks the construction changed
    // nor says that parts were aligned.
    bool moved = false;
    bool changed = false;
    if (ohne->Active()) {
        for (const QVariant& id : row_ids(*ohne)) {
            if (!ohne->Locate(QStringLiteral("ID"), id))
                continue;
            LevelRow r = read_row(*ohne);
            const LevelRow before = r;
            moved = shift_row_level(r, m) || moved;
            const std::pair<const char*, double LevelRow::*> fields[] = {
                {"Y1", &LevelRow::y1}, {"W04", &LevelRow::w04}, {"W01", &LevelRow::w01}, {"W03", &LevelRow::w03},
                {"XL1", &LevelRow::xl1}, {"XL2", &LevelRow::xl2}, {"W24", &LevelRow::w24}};
            bool editing = false;
            for (const auto& [name, value] : fields) {
                if (r.*value == before.*value)
                    continue;
                if (!editing)
                    ohne->Edit();
                editing = true;
                const bool position = value == &LevelRow::y1 && r.lk != QLatin1String("WD");
                ohne->FieldByName(QString::fromLatin1(name)).setAsFloat(position ? whole_mm(r.*value) : r.*value);
            }
            if (editing) {
                ohne->Post();
                changed = true;
            }
        }
    }
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    if (moved && changed)
        Application->MessageBox(lookup_text(446), lookup_text(447), MB_OK);
    ohne->setSort(element_order);
}

void TStatik1::SpeedButton39Click(TObject*)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !datenformular)
        return;
    // The section is read as typed: a text that is no length in the drawing
    // is refused with its last good value back and moves nothing.
    if (!accept_number(Edit4, Label5->caption().remove(QLatin1Char(':')).simplified(), drawing_millimetres(true)))
        return;
    ohne->setSort(element_order);
    const double old_section = parse_number(datenformular->lagex0->text());
    const double new_section = typed_number(Edit4);
    datenformular->lagex0->setText(FloatToStr(new_section));
    if (ohne->Active()) {
        for (const QVariant& id : row_ids(*ohne)) {
            if (!ohne->Locate(QStringLiteral("ID"), id))
                continue;
            LevelRow r = read_row(*ohne);
            const LevelRow before = r;
            shift_row_section(r, old_section, new_section);
            ohne->Edit();
            ohne->FieldByName(QStringLiteral("W25")).setAsFloat(r.w25);
            if (r.x1 != before.x1)
                ohne->FieldByName(QStringLiteral("X1")).setAsFloat(whole_mm(r.x1));
            if (r.x != before.x)
                ohne->FieldByName(QStringLiteral("X")).setAsFloat(r.lk == QLatin1String("UG") ? whole_mm(r.x) : r.x);
            ohne->Post();
        }
    }
    ohne->setSort(element_order);
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}
