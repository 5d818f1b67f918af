#include "DF_RL_RSchelleu.h"

#include "ExtCtrls.h"
#include "LanguageRegistry.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"

FormRef<TDF_RL_RSchelle> DF_RL_RSchelle;

namespace {

// The workbench's pipe-clamp read-outs, where the workbench has them.
template <class T>
T* rschelle_workbench(const char* name)
{
    return Statik1 ? find_named_as<T>(Statik1, QString::fromLatin1(name)) : nullptr;
}

}  // namespace

TDF_RL_RSchelle::TDF_RL_RSchelle()
    : TDF_RL_LBogen("DF_RL_RSchelle", {QStringLiteral("R032_10")},
                    {QStringLiteral("Siederohr (Stahl) DIN 2448"), QString()})
{
    Font().setName(QStringLiteral("Tahoma"));
    ComboBox2->OnKeyPress = nullptr;
}

QString TDF_RL_RSchelle::module_medium_density() const
{
    const TPanel* p = rschelle_workbench<TPanel>("Panel431");
    return p ? p->caption().left(4) : Edit41->text();
}

void TDF_RL_RSchelle::medium_density_changed(double density)
{
    if (TPanel* p = rschelle_workbench<TPanel>("Panel431"))
        p->setCaption(FormatFloat(QStringLiteral("0.00"), density) + QStringLiteral(" kg/dm^3"));
}

void TDF_RL_RSchelle::insulation_changed(bool insulated)
{
    if (TPanel* p = rschelle_workbench<TPanel>("Panel445"))
        p->setCaption(insulated ? QStringLiteral("Isolierung") : QStringLiteral("keine Isolierung"));
    if (TGroupBox* g = rschelle_workbench<TGroupBox>("GroupBox1"))
        g->setVisible(insulated);
}
