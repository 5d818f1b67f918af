#pragma once
// Hidden tool state by construction kind.
#include "Forms.h"

class TToolBar;
class TToolButton;

class Tmatrix4C : public TForm {
public:
    Tmatrix4C();

    TToolBar* ToolBar1;
    TToolButton* DE_AN_Pontix;
};

extern Tmatrix4C* matrix4C;
