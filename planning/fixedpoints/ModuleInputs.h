#pragma once
// The typed inputs of a fixed-point module and the rule all four modules
// keep: a result is computed only from what the fields show. Each field is
// guarded (leaving it with a text that is no number in its range says so
// and puts the last good value back) and listed here; while a listed field
// is empty or holds what is no number in its range, the module shows no
// results until it holds one again.
// The values come from the text as shown, read as the guard reads it, never
// from a tolerant reading that would make "1e3" a 13.
#include "NumberRule.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TEdit;

class ModuleInputs {
public:
    // Guards `edit` (named as the user reads it beside the edit) and lists
    // it as an input of the results. An empty field stays empty on leaving,
    // as "Neu" leaves it: a value not given yet, unless `emptyIsNone` (a
    // manufacturer's value the calculation does without when it is left
    // empty, as the bellows area: the calculation then takes 0).
    enum class Empty { NotGiven, IsNone };
    void add(TEdit* edit, std::function<QString()> name, const NumberLimits& limits, Empty empty = Empty::NotGiven);

    // The value the field shows, when it holds a number in its range.
    std::optional<double> value(const TEdit* edit) const;
    // The value, 0 while the field holds none (the module then shows no results).
    double operator()(const TEdit* edit) const { return value(edit).value_or(0.0); }

    // The first listed field, in the order added, that holds no number in
    // its range; `skip` is left out (a field the module fills itself).
    TEdit* missing(const TEdit* skip = nullptr) const;

private:
    struct Field {
        TEdit* edit;
        std::function<QString()> name;
        NumberLimits limits;
        Empty empty;
    };
    const Field* field(const TEdit* edit) const;
    std::vector<Field> fields_;
};

// The keys of a module's input field. Return takes the field's value as
// leaving it does (its exit handler, with its check). With `EscapeUndoes`,
// Escape takes back the edit's last change: what was typed since the field
// was entered or its value last taken with Return; the window stays open.
enum class FieldKeys { ReturnTakes, EscapeUndoes };
void bind_field_keys(TEdit* edit, FieldKeys keys = FieldKeys::EscapeUndoes);

// A key filter that drops keys says so at the field, as a tip, instead of
// dropping them silently (typed "1e3" would otherwise show "13" unexplained).
void explain_dropped_keys(TEdit* edit);
