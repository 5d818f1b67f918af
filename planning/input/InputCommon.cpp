#include "InputCommon.h"
#include "NumberField.h"

#include "ADODB.h"
#include "Menus.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "Dialogs.h"
#include "EditorRow.h"
#include "LoadsOnMember.h"
#include "NumberRoutines.h"
#include "Forms.h"
#include "SysUtils.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>
#include <QVariant>

namespace input {

QString text(int n)
{
    return lookup_text(n, 0);
}

int konstruk()
{
    return Statik1 ? Statik1->konstruk->caption().trimmed().toInt() : 0;
}

QString lage0_text()
{
    return datenformular ? datenformular->lage0->text() : QStringLiteral("2000");
}

QString lagex0_text()
{
    return datenformular ? datenformular->lagex0->text() : QStringLiteral("1000");
}

int lage0()
{
    return lage0_text().trimmed().toInt();
}

bool portal_kind()
{
    return konstruktionsauswahl
           && (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

bool fire_case()
{
    return ZelPlan && ZelPlan->feuer->tag() == 1;
}

TADOQuery& ohne()
{
    return *DataModule1->ADOQuery_BE_ohne;
}

void message(const QString& t, int caption)
{
    Application->MessageBox(t, text(caption), MB_OK);
}

QPoint beside_editor(const TForm* dialog)
{
    return {Graph01->left() + Graph01->width() - dialog->width() - 25, 125};
}

void place_beside_editor(TForm* dialog, int& placed)
{
    if (placed != 0 || !Graph01)
        return;
    const QPoint at = beside_editor(dialog);
    dialog->setTop(at.y());
    dialog->setLeft(at.x());
    placed = 1;
}

void end_placement()
{
    if (!Graph01)
        return;
    Graph01->PaintBox1->setTag(-1);
    Graph01->PaintBox1->setCursorId(crCross);
    Graph01->PaintBox4->setCursorId(crDefault);
}

void recalculate_if_auto()
{
    if (!ZelPlan || ZelPlan->Panel31->caption() != QLatin1String("Auto"))
        return;
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
}

void mark_changed()
{
    if (Graph01)
        Graph01->StatusBar1->Panels(0)->setText(text(347));
    // What was written can be undone.
    if (ZelPlan && DataModule1 && DataModule1->undoJournal.can_undo(*DataModule1->ADOQuery_BE_ohne)) {
        ZelPlan->N5->setEnabled(true);
        ZelPlan->SpeedButton13->setEnabled(true);
    }
}

void sort_ohne()
{
    if (ohne().Active())
        ohne().setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

void show_element_list()
{
    DBTeile->show_sized();
    DBTeile->Button2Click(nullptr);
    if (Graph01) {
        Graph01->PaintBox1->Invalidate();
        Graph01->PaintBox2->Invalidate();
    }
}

void refresh_after_placement()
{
    if (ZelPlan && ZelPlan->SpeedButton28->down())
        ZelPlan->SpeedButton28Click(nullptr);
    DBTeile->Button2Click(nullptr);
    mark_changed();
    sort_ohne();
    DBTeile->FormActivate(nullptr);
}

void refresh_after_change()
{
    show_element_list();
    DBTeile->Button2Click(nullptr);
    recalculate_if_auto();
}

}  // namespace input

// ------------------------------------------------------------ number fields

namespace {
const char* const kLastGood = "pontixLastGoodNumber";

bool in_range(double v, NumberRange range)
{
    switch (range) {
    case NumberRange::Positive: return v > 0;
    case NumberRange::NotNegative: return v >= 0;
    default: return true;
    }
}
}

void remember_number(TEdit* edit)
{
    edit->setProperty(kLastGood, edit->text());
}

void free_number_keys(TEdit* edit)
{
    edit->setNumbersOnly(false);
    edit->setMaxLength(0);
    if (!edit->hasRefusedKeysHint())
        edit->setRefusedKeysHint([] { return lookup_text(1661); });
}

double typed_number(const TEdit* edit, double fallback)
{
    double v = fallback;
    return read_typed_number(edit->text(), v) ? v : fallback;
}

void remember_on_entry(TEdit* edit)
{
    remember_number(edit);
    auto entered = edit->OnEnter;
    edit->OnEnter = [edit, entered](TObject* s) {
        remember_number(edit);
        if (entered)
            entered(s);
    };
}

namespace {

// The field shows the number its check took, written plainly: a field of
// whole numbers the whole number, a grouped "1.200" as 1200; so whatever
// reads the field later, strictly or tolerantly, reads that number.
void show_plainly(TEdit* edit, double value)
{
    double plain = 0;
    if (!TryStrToFloat(edit->text(), plain) || plain != value)
        edit->setText(FloatToStr(value));
}

// The field's last good value back, then the message: the message takes the
// focus, and leaving the field again must find a good value.
void refuse_number(TEdit* edit, const QString& message)
{
    const QVariant kept = edit->property(kLastGood);
    if (kept.isValid())
        edit->setText(kept.toString());
    Application->MessageBox(message, lookup_text(284), MB_OK | MB_ICONWARNING);
}

}  // namespace

bool accept_number(TEdit* edit, NumberRange range)
{
    double v = 0;
    const bool number = read_typed_number(edit->text(), v);
    if (number && in_range(v, range)) {
        show_plainly(edit, v);
        remember_number(edit);
        return true;
    }
    const QString typed = edit->text();
    refuse_number(edit, QStringLiteral("\"%1\": ").arg(typed) + lookup_text(number ? 1201 : 1200));
    return false;
}

void guard_number_field(TEdit* edit, NumberRange range, EmptyField empty)
{
    free_number_keys(edit);
    remember_number(edit);
    auto entered = edit->OnEnter;
    edit->OnEnter = [edit, entered](TObject* s) {
        remember_number(edit);
        if (entered)
            entered(s);
    };
    auto left = edit->OnExit;
    edit->OnExit = [edit, range, empty, left](TObject* s) {
        if (empty == EmptyField::Kept && edit->text().trimmed().isEmpty()) {
            remember_number(edit);
            return;
        }
        if (accept_number(edit, range) && left)
            left(s);
    };
}

QString number_refusal(const QString& field, const QString& typed, const NumberJudgement& j,
                       const NumberLimits& limits)
{
    return number_refusal_text([](int n) { return lookup_text(n); }, field, typed, j, limits);
}

bool accept_number(TEdit* edit, const QString& field, const NumberLimits& limits)
{
    const NumberJudgement j = judge_number(edit->text(), limits);
    if (j.verdict == NumberVerdict::Good) {
        show_plainly(edit, j.value);
        remember_number(edit);
        return true;
    }
    // The field shows again exactly what it held, also a start value its
    // range does not take (the force dialog's 0, an empty field): a value
    // put in its place would be one nobody typed, and the next accept would
    // take it. Such a value is refused in turn by the field's own message.
    refuse_number(edit, number_refusal(field, edit->text(), j, limits));
    return false;
}

void guard_number_field(TEdit* edit, std::function<QString()> field, const NumberLimits& limits, EmptyField empty)
{
    free_number_keys(edit);
    remember_number(edit);
    auto entered = edit->OnEnter;
    edit->OnEnter = [edit, entered](TObject* s) {
        remember_number(edit);
        if (entered)
            entered(s);
    };
    auto left = edit->OnExit;
    edit->OnExit = [edit, field = std::move(field), limits, empty, left](TObject* s) {
        // A field that is not shown was not typed into: the form that hid
        // it does not take its value.
        if (!edit->isVisible())
            return;
        if (empty == EmptyField::Kept && edit->text().trimmed().isEmpty()) {
            remember_number(edit);
            return;
        }
        if (accept_number(edit, field(), limits) && left)
            left(s);
    };
}

void explain_refused_keys(TControl* field, int text_no)
{
    field->setRefusedKeysHint([text_no] { return lookup_text(text_no); });
}

void explain_refused_keys_everywhere()
{
    TControl::setStandardRefusedKeysHint([](TControl::RefusedBy by, int maxLength) {
        return by == TControl::RefusedBy::DigitsOnly ? lookup_text(1894) : lookup_text(1895).arg(maxLength);
    });
}

void explain_separator_keys(TControl* field)
{
    field->setKeyFilterHint([] { return lookup_text(1896); });
}

void remember_on_entry(const std::vector<DialogNumber>& fields)
{
    for (const DialogNumber& f : fields) {
        free_number_keys(f.edit);
        remember_on_entry(f.edit);
    }
}

bool accept_numbers(const std::vector<DialogNumber>& fields)
{
    for (const DialogNumber& f : fields) {
        // A field its window does not show (a row the dialog's kind hides)
        // was not typed into and is not taken.
        if (!f.edit->isVisibleTo(f.edit->window()))
            continue;
        if (!accept_number(f))
            return false;
    }
    return true;
}

bool typed_since_entry(const TEdit* edit)
{
    const QVariant kept = edit->property(kLastGood);
    return kept.isValid() && kept.toString() != edit->text();
}

void check_on_exit(const std::vector<DialogNumber>& fields, std::function<void(TEdit*)> shown_again)
{
    static const char* const entered = "pontixEnteredNumber";
    for (const DialogNumber& f : fields) {
        auto enter = f.edit->OnEnter;
        f.edit->OnEnter = [edit = f.edit, enter](TObject* s) {
            edit->setProperty(entered, true);
            if (enter)
                enter(s);
        };
        auto left = f.edit->OnExit;
        f.edit->OnExit = [f, shown_again, left](TObject* s) {
            // Only a field the user was in is left by him, for another field
            // of its window: the message a refusal shows takes the focus
            // also from the field the Tab was moving it to, before that
            // field was entered; a click into the drawing takes the window's
            // values over itself, and that refuses what it does not take. A
            // field its window does not show (or a window closing) was not
            // left by the user either; a field he did not change says nothing.
            const bool wasIn = f.edit->property(entered).toBool();
            f.edit->setProperty(entered, false);
            QWidget* window = f.edit->window();
            if (wasIn && f.edit->isVisibleTo(window) && window->isVisible() && QApplication::activeWindow() == window
                && typed_since_entry(f.edit)) {
                const QString typed = f.edit->text();
                const bool accepted = accept_number(f);
                if (shown_again && f.edit->text() != typed)
                    shown_again(f.edit);
                if (!accepted)
                    return;
            }
            if (left)
                left(s);
        };
    }
}

bool accept_number(const DialogNumber& f)
{
    if (f.empty == EmptyField::Kept && f.edit->text().trimmed().isEmpty())
        return true;
    return accept_number(f.edit, f.name(), f.limits);
}

NumberLimits drawing_millimetres(bool whole)
{
    return {0, 100000, true, whole, QStringLiteral("mm")};
}

std::vector<DialogNumber> position_numbers(TEdit* x, TEdit* y, bool whole)
{
    const NumberLimits position = drawing_millimetres(whole);
    std::vector<DialogNumber> fields;
    if (x)
        fields.push_back({x, [] { return lookup_text(362) + QStringLiteral(" x"); }, position});
    if (y)
        fields.push_back({y, [] { return lookup_text(362) + QStringLiteral(" y"); }, position});
    return fields;
}

void show_action_factors(TRadioGroup* group)
{
    const int chosen = group->itemIndex();
    group->items().setText(FormatFloat(QStringLiteral("0.00"), 1.35) + QLatin1Char('\n')
                           + FormatFloat(QStringLiteral("0.00"), 1.50));
    group->setItemIndex(chosen);
}

bool refuse_load_past_bracket(const QString& field, double x, const QString& carrier, int side, double connection,
                              double top)
{
    if (carrier.isEmpty() || !datenformular || !DBTeile)
        return false;
    using F = ElementField;
    std::vector<EditorRow> rows;
    read_editor_rows(input::ohne(), rows);
    std::vector<ArmOfBracket> arms;
    for (const EditorRow& e : rows)
        if (auto arm = bracket_arm(e.LK, e.Bauteil, e.num(F::Richtung), e.num(F::Y1), e.num(F::XL1), e.num(F::XL2),
                                   e.num(F::XL3)))
            arms.push_back(*arm);
    const double face = parse_number(datenformular->lagex0->text());
    const double width = parse_number(DBTeile->Panel2->caption());
    const BracketLoad load{carrier, side, connection, top, x - face};
    if (!load_past_bracket_arm(load, arms, width))
        return false;
    const ArmOfBracket* arm = carrying_bracket(load, arms);
    const double end = bracket_arm_end(load, *arm, face, width);
    say_past_member_end(field, x, arm->designation, end);
    return true;
}

QString wall_member_designation()
{
    const QString shown = ZelPlan ? ZelPlan->Montageschiene->caption().trimmed() : QString();
    if (!shown.isEmpty() || !DataModule1 || !DataModule1->ADOQuery_BE_ohne->Active())
        return shown;
    TADOQuery& q = input::ohne();
    const int at = q.RecNo();
    std::vector<EditorRow> rows;
    read_editor_rows(q, rows);
    if (at > 0 && at <= q.RecordCount())
        q.setRecNo(at);
    for (const EditorRow& e : rows)
        if (e.LK == QLatin1String("WK"))
            return e.Bauteil;
    return shown;
}

void say_past_member_end(const QString& field, double x, const QString& member, double end)
{
    const QString whole = QStringLiteral("0");
    input::message(input::text(1900).arg(field, FormatFloat(whole, x), member, FormatFloat(whole, end)), 354);
}

bool refuse_load_off_member(const LoadSpan& load, const QString& member, double start, double end)
{
    if (member.isEmpty())
        return false;
    if (load.from < start) {
        const QString whole = QStringLiteral("0");
        input::message(input::text(2025).arg(load.field, FormatFloat(whole, load.from), member, FormatFloat(whole, start)),
                       354);
        return true;
    }
    const bool span = !load.endField.isEmpty();
    const double last = span ? load.to : load.from;
    if (last <= end)
        return false;
    say_past_member_end(span ? load.endField : load.field, last, member, end);
    return true;
}
