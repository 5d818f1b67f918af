#pragma once
// The steel-beam element form.
#include "Forms.h"

class TBitBtn;
class TPanel;

class Tsystem100120 : public TForm {
public:
    Tsystem100120();

    TPanel* Panel5;

    TPanel* Panel1; // Tag: record to overwrite
    TPanel* Panel4; // designation; Tag 1: change
    TBitBtn* BitBtn1; // Übernehmen
};

extern Tsystem100120* system100120;
