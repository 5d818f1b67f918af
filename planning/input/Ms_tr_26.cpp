#include "Ms_tr_26.h"

#include "DBGrids.h"

FormRef<Ttraeger1026> traeger1026;

Ttraeger1026::Ttraeger1026()
{
    setObjectName(QStringLiteral("traeger1026"));
    setCaption(QStringLiteral("U Formstahl DIN 1026"));
    for (int i : {4, 5})
        DBGrid1->Columns[i].Alignment = taRightJustify;
    DBGrid1->LayoutChanged();
}
