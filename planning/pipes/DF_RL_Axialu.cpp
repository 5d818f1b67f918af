#include "DF_RL_Axialu.h"

#include "Axialu.h"
#include "Grids.h"
#include "StdCtrls.h"

FormRef<TDF_RL_Axial> DF_RL_Axial;

TDF_RL_Axial::TDF_RL_Axial()
    : TDF_RL_LBogen("DF_RL_Axial",
                    {QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"),
                     QStringLiteral("R035_10"), QStringLiteral("R046_10"), QStringLiteral("R047_10")},
                    {QStringLiteral("Gewinderohr DIN 2440"), QStringLiteral("Siederohr (Stahl) DIN 2448"),
                     QStringLiteral("Stahlrohr DIN 2458"), QStringLiteral("Stahlrohr DIN 24151"),
                     QStringLiteral("VA-Rohr DIN 2463"), QStringLiteral("C-Stahl DIN EN 10305")})
{
    StringGrid1->OnExit = [this](TObject* s) { StringGrid1Exit(s); };
}

double TDF_RL_Axial::wall_density(int series) const
{
    return series == 4 ? 7.858 : 7.85;
}

void TDF_RL_Axial::StringGrid1Exit(TObject*)
{
    StringGrid1->setCol(4);
}

TEdit* TDF_RL_Axial::module_medium() const
{
    return Axial ? Axial->E_Medium : nullptr;
}
