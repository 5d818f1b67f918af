#pragma once
// The names the report variable provider answers, in the order it walks
// them. Templates may use these names only; any other name stays unknown,
// so that the report engine marks a typo in a template.
#include <QString>

#include <vector>

// Every name in walking order. Two entries can differ only in letter case
// ("koordinaten", "Koordinaten") or stand twice ("Anzahl").
const std::vector<QString>& report_variable_chain();

// True when the name matches a chain name without regard to letter case.
bool is_report_variable(const QString& name);
// Two names are one when they differ at most in the case of the letters A
// to Z: the chain's names are plain ASCII, and a name with another letter
// whose case folds onto one of them ("\u017F" onto "s") is a different name.
bool report_names_equal(const QString& a, const QString& b);
