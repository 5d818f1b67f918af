#pragma once
// The archive window.
#include "Forms.h"

class TBitBtn;
class TSpeedButton;

class Tarchiv : public TForm {
public:
    Tarchiv();

    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TBitBtn* BitBtn1;

    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern Tarchiv* archiv;
