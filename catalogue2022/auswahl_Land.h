#pragma once
// The language dialog of the catalogue viewer: twelve languages, each a row
// with its flag; a choice sets the language and closes the dialog, and the
// closing rewrites the component panels' texts.
#include "Forms.h"

#include <array>

class TButton;
class TImage;
class TPanel;
class TStatusBar;

class Tauswahl_Land : public TForm {
public:
    Tauswahl_Land();

    // Rows in the order of the language index 0 (Deutsch) to 11 (Slovenija).
    std::array<TPanel*, 12> Row{};
    std::array<TImage*, 12> Flag{};
    TButton* Button1;
    TStatusBar* StatusBar1;

    // The flag handlers (Image_DEClick ... Image_SlowenienClick).
    void choose_language(int index);
    // Sets the language and its flag without closing anything (the start).
    void take_language(int index);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern Tauswahl_Land* auswahl_Land;
