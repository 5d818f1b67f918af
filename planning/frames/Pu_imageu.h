#pragma once
// Hidden holder of the frame result pictures.
#include "Forms.h"

class TImage;

class TPU_Image : public TForm {
public:
    TPU_Image();

    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
};

extern FormRef<TPU_Image> PU_Image;
