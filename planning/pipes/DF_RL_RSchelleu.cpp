#include "DF_RL_RSchelleu.h"

#include "ExtCtrls.h"
#include "FixedPointTexts.h"
#include "FoundationRoutines.h"
#include "TextLookup.h"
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
    // Its lists and captions follow the language each time it becomes
    // active, as the window's own texts do.
    OnActivate = [this](TObject* s) {
        apply_texts();
        FormActivate(s);
    };
}

void TDF_RL_RSchelle::apply_texts()
{
    rebuild_items(ComboBox1, {lookup_text(485) + QStringLiteral(" (") + lookup_text(725) + QStringLiteral(") DIN 2448")});
    // The clamp's jackets are the workbench's words for them.
    rebuild_items(ComboBox5, {lookup_text(539), lookup_text(540), lookup_text(541), lookup_text(190)});
    rebuild_items(ComboBox4, {lookup_text(175), lookup_text(101), lookup_text(130)});
    // The narrow unit group shows what fits of its title, the whole as its hint.
    GroupBox1->setCaption(lookup_text(126));
    show_caption_in_width(RadioGroup1, lookup_text(125), RadioGroup1->width() - 12);
    const int keep = RadioGroup1->itemIndex();
    const auto handler = RadioGroup1->OnClick;
    RadioGroup1->OnClick = nullptr;   // the thickness list keeps its choice
    RadioGroup1->items().Clear();
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(lookup_text(180));
    RadioGroup1->setItemIndex(keep);
    RadioGroup1->OnClick = handler;
    fit_grid_columns();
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
