#pragma once
// A hidden data-only form.
#include "Forms.h"

class TDB_Speicher : public TForm {
public:
    TDB_Speicher();
};

extern FormRef<TDB_Speicher> DB_Speicher;
