#include "FWD_XXX.h"

#include "ExtCtrls.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PointDialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

#include <cmath>

FormRef<TFWD_80_600> FWD_80_600;

namespace {
// The free temperature: whole degrees within the range the reduction
// factors of steel are known for.
NumberLimits free_temperature()
{
    return {80, 600, true, true, QStringLiteral("°C")};
}
}  // namespace

TFWD_80_600::TFWD_80_600()
{
    setObjectName(QStringLiteral("FWD_80_600"));
    setCaption(QStringLiteral("Variable Heißbemessung"));
    setClientWidth(498);
    setClientHeight(205);
    setBorderStyle(bsDialog);
    setPosition(poScreenCenter);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setBounds(8, 8, 482, 140);
    RadioGroup1->setCaption(QStringLiteral("Temperaturbereich"));
    RadioGroup1->setColumns(3);
    QStringList items;
    for (int t : {80, 100, 120, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600})
        items << QStringLiteral("%1 °C").arg(t);
    items << QStringLiteral("80...600") + QString(13, QLatin1Char(' ')) + QStringLiteral("°C");
    RadioGroup1->items().setText(items.join(QLatin1Char('\n')));
    RadioGroup1->setItemIndex(13);
    // Over the blank gap of the free item (third column, fourth line).
    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(394, 95, 40, 21);
    Edit1->setAlignment(taRightJustify);
    Edit1->setText(QStringLiteral("600"));
    // No digits-only rule: a refused comma joined "250,5" into 2505, which
    // was then held to 600 °C without a word. The shared check on
    // "Übernehmen" sees what was typed: "250,5" is 251 °C and shown, a
    // temperature outside 80 to 600 °C gets the range message.
    free_number_keys(Edit1);
    remember_on_entry(Edit1);
    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setBounds(300, 164, 92, 28);
    Button2->setCaption(QStringLiteral("Übernehmen"));
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setBounds(398, 164, 92, 28);
    Button1->setCaption(QStringLiteral("Abbrechen"));

    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnShow = [this](TObject*) {
        shownIndex_ = RadioGroup1->itemIndex();
        shownText_ = Edit1->text();
        shown_ = true;
    };
    // "Abbrechen" and the window's close button: nothing typed or chosen stays.
    OnClose = [this](TObject*, TCloseAction&) {
        if (shown_ && tag() != 1) {
            RadioGroup1->setItemIndex(shownIndex_);
            Edit1->setText(shownText_);
        }
        shown_ = false;
    };
}

// The texts in the language in use, each time the dialog shows.
void TFWD_80_600::FormActivate(TObject*)
{
    setCaption(lookup_text(1358));
    RadioGroup1->setCaption(lookup_text(1359));
    Button2->setCaption(lookup_text(365));
    Button1->setCaption(lookup_text(1331));
    // What the caller put in the field is its value until one is taken.
    remember_number(Edit1);
}

void TFWD_80_600::RadioGroup1Click(TObject*)
{
    const int i = RadioGroup1->itemIndex();
    if (i < 0 || i > 12)
        return;
    Edit1->setText(FloatToStr(parse_number(RadioGroup1->items().Strings(i))));
}

void TFWD_80_600::Button2Click(TObject*)
{
    // Whatever item is chosen, the field must hold a temperature: a text
    // refused keeps the dialog open with its previous value back.
    if (!accept_number(Edit1, RadioGroup1->caption(), free_temperature()))
        return;
    setTag(1);
    Close();
}

void TFWD_80_600::Button1Click(TObject*)
{
    setTag(0);
    Close();
}

int TFWD_80_600::temperature() const
{
    const int i = RadioGroup1->itemIndex();
    const QString item = i >= 0 ? RadioGroup1->items().Strings(i) : QString();
    return hot_design_temperature(i, item, Edit1->text());
}
