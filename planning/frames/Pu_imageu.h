#pragma once
// Hidden holder of the frame result pictures.
#include "Forms.h"

class TPU_Image : public TForm {
public:
    TPU_Image();
};

extern TPU_Image* PU_Image;
