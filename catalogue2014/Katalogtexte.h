#pragma once
// The catalogue program's texts: line n of the language file loaded at the
// main window's activation, and the texts put onto every window.
#include <QString>

// Text n of the current language file; "" beyond its end. The flag (1 when
// the language is not German) does not change the result.
QString lookup_catalogue_text(int n, int flag);
void apply_catalogue_texts();
