#pragma once
// The archive window: places cantilever brackets and mounting rails of
// catalogue series that are no longer current, through the same placement
// forms the statics workbench uses for the current catalogue.
#include "Forms.h"

#include <QString>

class TBitBtn;
class TSpeedButton;

class Tarchiv : public TForm {
public:
    Tarchiv();

    TSpeedButton* SpeedButton5;   // archived cantilever brackets
    TSpeedButton* SpeedButton4;   // hidden, no action
    TSpeedButton* SpeedButton6;   // archived mounting rails
    TBitBtn* BitBtn1;             // "Schließen"

    void FormActivate(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

    // The catalogue statement of the archived rails for the fire case and
    // the hot-design button of the main window.
    static QString archived_rail_statement(bool fireCase, bool hotDesignProfiles);
};

extern FormRef<Tarchiv> archiv;
