#pragma once
// The floating placement preview.
#include "Forms.h"

class TImage;

class TImage_BT : public TForm {
public:
    TImage_BT();

    TImage* Image1;
};

extern FormRef<TImage_BT> Image_BT;
