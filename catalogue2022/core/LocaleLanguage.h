#pragma once
// The viewer's interface language taken from the user's locale, by the
// primary language of a Windows-style language identifier (the low ten bits:
// 0x07 German, 0x09 English ...). Returns the language index of the flag
// dialog (0 German, 1 English, 2 Polish, 3 Italian, 4 Russian, 5 Czech,
// 6 French, 7 Latvian, 8 Hungarian, 9 Spanish, 10 Slovak, 11 Slovenian);
// a language the viewer does not offer gives English.
int catalogue_language_of_locale(int language_id);
