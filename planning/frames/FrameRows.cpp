#include "FrameRows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ChangeBinding.h"
#include "InputCommon.h"
#include "PaintControls.h"
#include "speicher.h"

#include <QString>

int frame_change_record(const TForm* dialog, qint64 id, int recNo)
{
    if (element_change::bound(dialog))
        return element_change::seek(dialog);
    if (id > 0)
        return element_change::seek_id(id);
    return recNo;
}

void frame_orientation_glyph(TSpeedButton* button, TImage* picture)
{
    if (!button || !picture || picture->Picture()->empty())
        return;
    button->setGlyph(picture->Picture()->Bitmap()->toImage());
}

TImage* frame_orientation_picture(int orientation)
{
    if (!speicher)
        return nullptr;
    switch (orientation) {
    case 0: return speicher->ImageWBD1;
    case 1: return speicher->ImageWBD2;
    case 2: return speicher->ImageWBD3;
    case 3: return speicher->ImageWBD4;
    default: return nullptr;
    }
}
