#pragma once
// Hidden picture holder of the editor.
#include "Forms.h"

class Tspeicher_paint_graph : public TForm {
public:
    Tspeicher_paint_graph();
};

extern FormRef<Tspeicher_paint_graph> speicher_paint_graph;
