#pragma once
// Hidden store of the frame system: the floor-or-ceiling flag of the frame
// being painted and the frame profile and portal pictures.
#include "Forms.h"

class TButton;
class TEdit;
class TImage;

class Tspeicher_Trastel : public TForm {
public:
    Tspeicher_Trastel();

    TEdit* EditDEFB;  // "DE" (hung from the ceiling) or "FB" (on the floor)
    TImage* IM_80v;
    TImage* IM_100v;
    TImage* IM_160100v;
    TImage* IM_80h;
    TImage* IM_100h;
    TImage* IM_100160h;
    TImage* Image_FB;
    TImage* Image_DE;
    TImage* IM_3080h;
    TImage* IM_8030h;
    TImage* IM_8030v;
    TImage* IM_160100h;
    TButton* Button1;  // "Auswahl Trastel"
    // Puts the section of the profile chosen in the frame profile form into
    // that form's preview, by article number, orientation and construction.
    void Button1Click(TObject* Sender);
};

// The store's picture for a profile article, construction orientation k and
// orientation tag t; nullptr when the preview keeps its picture.
TImage* frame_profile_picture(const QString& article, int k, int t);

extern FormRef<Tspeicher_Trastel> speicher_Trastel;
