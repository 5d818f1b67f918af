#pragma once
// The toolkit's own texts (file, folder and print dialogs, the standard
// buttons, the edit fields' context menus) in the interface language: Qt's
// translations as the system installs them (on Debian the package
// qt6-translations-l10n, in Qt's translations folder).
#include <QString>

#include <vector>

// A text of the toolkit that its translation for a language leaves out (the
// file dialog's "Folder" in its type column under most languages), written
// by the program in that language: `context` and `source` as the toolkit
// asks for it, `text` the words to show.
struct ToolkitText {
    const char* context;
    const char* source;
    QString text;
};

// Switches the toolkit's texts to a language ("de", "pl", "en" ...); English
// and a language without a translation leave them English. `missing` fills
// the gaps of that translation; where it has a text of its own, that one
// shows. Calling it again with the same language only renews `missing`.
// True when a translation is in use.
bool use_toolkit_language(const QString& language, const std::vector<ToolkitText>& missing = {});
// The language of the user's locale, for the texts shown before a program
// has chosen its interface language.
bool use_toolkit_language_of_locale();
// The language in use ("" for the toolkit's own English).
QString toolkit_language();
// Where the translations are looked for.
QString toolkit_translations_folder();
