#pragma once
// The two editions of the program: what depends on which one is active.
#include <QString>

#include <optional>

enum class Edition { Standard, Customer };

// "Pontix" or "Ovrik": the about box's title and the caption's prefix.
QString edition_title(Edition edition);
// The edition a construction file's type tag (";C4;", ";S4;" ...) belongs to;
// nullopt for a tag of neither.
std::optional<Edition> edition_of_type_tag(const QString& tag);
// "handbuch_Pontix.pdf" or "handbuch_Ovrik.pdf".
QString manual_file_name(Edition edition);
// Whether page `position` of the manual template is shown; nullopt where
// the template's own setting stands.
std::optional<bool> manual_page_shown(Edition edition, int position);
// Fire-protection guide file for the language dialog's choice; empty on cancel.
QString guide_file_for_choice(int choice);
