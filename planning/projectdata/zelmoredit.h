#pragma once
// A small rich-text editor form; no command shows it.
#include "Forms.h"

class TComboBox;
class TMainMenu;
class TMemo;
class TMenuItem;
class TToolBar;

class Tzelmoredit : public TForm {
public:
    Tzelmoredit();

    TToolBar* ToolBar1;
    TComboBox* FontName;
    TComboBox* FontSize;
    TMemo* RichEdit1;
    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Beenden1;

    void Beenden1Click(TObject* Sender);
};

extern FormRef<Tzelmoredit> zelmoredit;
