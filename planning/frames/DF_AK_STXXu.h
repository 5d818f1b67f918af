#pragma once
// The second frame cantilever bracket dialog.
#include "auswahlfensteru.h"

class TDF_AK_STXX : public Tauswahlfenster {
public:
    TDF_AK_STXX();

    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern FormRef<TDF_AK_STXX> DF_AK_STXX;
