#include "PlacementClose.h"

#include "PaintControls.h"
#include "Zfl01.h"

void end_placement_mode()
{
    if (Graph01)
        Graph01->PaintBox1->setTag(-1);
}
