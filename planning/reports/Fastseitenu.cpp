#include "Fastseitenu.h"

#include "StdCtrls.h"

#include <utility>

Tfastseiten* fastseiten = nullptr;

Tfastseiten::Tfastseiten()
{
    setObjectName(QStringLiteral("fastseiten"));
    setCaption(QStringLiteral("fastseiten"));
    setClientWidth(700);
    setClientHeight(500);

    PL01 = new TButton(this);
    PL01->setObjectName(QStringLiteral("PL01"));
    PL01->setBounds(8, 8, 110, 22);

    SL01 = new TButton(this);
    SL01->setObjectName(QStringLiteral("SL01"));
    SL01->setBounds(124, 8, 110, 22);

    LaBe01 = new TButton(this);
    LaBe01->setObjectName(QStringLiteral("LaBe01"));
    LaBe01->setBounds(240, 8, 110, 22);

    FehlerWarnungen = new TButton(this);
    FehlerWarnungen->setObjectName(QStringLiteral("FehlerWarnungen"));
    FehlerWarnungen->setBounds(356, 8, 110, 22);

    BeBe01 = new TButton(this);
    BeBe01->setObjectName(QStringLiteral("BeBe01"));
    BeBe01->setBounds(472, 8, 110, 22);

    Anker = new TButton(this);
    Anker->setObjectName(QStringLiteral("Anker"));
    Anker->setBounds(8, 36, 110, 22);

    Hinweise = new TButton(this);
    Hinweise->setObjectName(QStringLiteral("Hinweise"));
    Hinweise->setBounds(124, 36, 110, 22);

    int listLeft = 8;
    for (auto [list, name] : {std::pair{&LB_PL, "LB_PL"}, {&LB_SL, "LB_SL"}, {&LB_LaBe, "LB_LaBe"},
                              {&LB_FW, "LB_FW"}, {&LB_BeBe, "LB_BeBe"}, {&LB_Knick, "LB_Knick"},
                              {&LB_anker, "LB_anker"}, {&LB_HW, "LB_HW"}}) {
        *list = new TListBox(this);
        (*list)->setObjectName(QLatin1String(name));
        (*list)->setBounds(listLeft, 70, 80, 420);
        listLeft += 86;
    }

    PL01->OnClick = [this](TObject* s) { PL01Click(s); };
    SL01->OnClick = [this](TObject* s) { SL01Click(s); };
    LaBe01->OnClick = [this](TObject* s) { LaBe01Click(s); };
    FehlerWarnungen->OnClick = [this](TObject* s) { FehlerWarnungenClick(s); };
    BeBe01->OnClick = [this](TObject* s) { BeBe01Click(s); };
    Anker->OnClick = [this](TObject* s) { AnkerClick(s); };
    Hinweise->OnClick = [this](TObject* s) { HinweiseClick(s); };
}

void Tfastseiten::PL01Click(TObject*)
{
    // builds the row list of its report section
}

void Tfastseiten::SL01Click(TObject*)
{
    // builds the row list of its report section
}

void Tfastseiten::LaBe01Click(TObject*)
{
    // builds the row list of its report section
}

void Tfastseiten::FehlerWarnungenClick(TObject*)
{
    // builds the row list of its report section
}

void Tfastseiten::BeBe01Click(TObject*)
{
    // builds the row list of its report section
}

void Tfastseiten::AnkerClick(TObject*)
{
    // builds the row list of its report section
}

void Tfastseiten::HinweiseClick(TObject*)
{
    // builds the row list of its report section
}
