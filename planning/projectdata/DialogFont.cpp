#include "DialogFont.h"

#include "Forms.h"

int dialog_font_size()
{
    return Screen && Screen->pixelsPerInch() == 120 ? 7 : 8;
}

void apply_dialog_font(std::initializer_list<TControl*> controls)
{
    const int size = dialog_font_size();
    for (TControl* c : controls)
        if (c)
            c->Font().setSize(size);
}
