/*
 * Keeps a list of number fields with their limits and judges a field's text anew at each query, so
 * no stored number can differ from what the field shows. The same fields get their Return and
 * Escape keys here, built on a snapshot of the text kept as a property of the edit.
 */
#include "ModuleInputs.h"

#include "NumberField.h"
#include "StdCtrls.h"
#include "TextLookup.h"


void ModuleInputs::add(TEdit* edit, std::function<QString()> name, const NumberLimits& limits, Empty empty)
{
    // The guard takes the name before the next line moves it into the list; in the other order it
    // would get an empty function.
    guard_number_field(edit, name, limits, EmptyField::Kept);
    fields_.push_back({edit, std::move(name), limits, empty});
}

const ModuleInputs::Field* ModuleInputs::field(const TEdit* edit) const
{
    for (const Field& f : fields_)
        if (f.edit == edit)
            return &f;
    return nullptr;
}

std::optional<double> ModuleInputs::value(const TEdit* edit) const
{
    const Field* f = field(edit);
    if (!f)
        return std::nullopt;
    const NumberJudgement j = judge_number(edit->text(), f->limits);
    if (j.verdict == NumberVerdict::Empty && f->empty == Empty::IsNone)
        return 0.0;
    if (j.verdict != NumberVerdict::Good)
        return std::nullopt;
    return j.value;
}

TEdit* ModuleInputs::missing(const TEdit* skip) const
{
    for (const Field& f : fields_)
        if (f.edit != skip && !value(f.edit))
            return f.edit;
    return nullptr;
}

namespace {
// The text the field showed before the user typed into it.
const char* const kBeforeTyping = "pontixBeforeTyping";
}

void bind_field_keys(TEdit* edit, FieldKeys keys)
{
    const auto remember = [edit] { edit->setProperty(kBeforeTyping, edit->text()); };
    if (keys == FieldKeys::EscapeUndoes) {
        // An enter handler already set is kept and called after the snapshot; one assigned later
        // would replace both.
        auto entered = edit->OnEnter;
        edit->OnEnter = [remember, entered](TObject* s) {
            remember();
            if (entered)
                entered(s);
        };
    }
    edit->OnKeyDown = [edit, keys, remember](TObject*, int& key, TShiftState) {
        if (key == VK_RETURN) {
            if (edit->OnExit)
                edit->OnExit(edit);
            // Taken after the exit handler, which may rewrite the text, so Escape returns to the
            // value as accepted.
            remember();
        } else if (key == VK_ESCAPE && keys == FieldKeys::EscapeUndoes) {
            const QVariant before = edit->property(kBeforeTyping);
            if (before.isValid() && edit->text() != before.toString())
                edit->setText(before.toString());
            key = 0;
        }
    };
}

void explain_dropped_keys(TEdit* edit)
{
    edit->setRefusedKeysHint([] { return lookup_text(1661); });
}
