#include "Berechnung_deu.h"

#include "Grids.h"
#include "StdCtrls.h"

#include <tuple>

Tberechnung_DE* berechnung_DE = nullptr;

Tberechnung_DE::Tberechnung_DE()
{
    setObjectName(QStringLiteral("berechnung_DE"));
    setCaption(QStringLiteral("berechnung_DE"));
    setClientWidth(600);
    setClientHeight(450);

    EditE1 = new TEdit(this);
    EditE1->setObjectName(QStringLiteral("EditE1"));
    EditE1->setText(QStringLiteral("0"));
    EditE1->setBounds(8, 8, 110, 22);

    EditE2 = new TEdit(this);
    EditE2->setObjectName(QStringLiteral("EditE2"));
    EditE2->setText(QStringLiteral("0"));
    EditE2->setBounds(124, 8, 110, 22);

    EditE3 = new TEdit(this);
    EditE3->setObjectName(QStringLiteral("EditE3"));
    EditE3->setText(QStringLiteral("0"));
    EditE3->setBounds(240, 8, 110, 22);

    TR_E1 = new TEdit(this);
    TR_E1->setObjectName(QStringLiteral("TR_E1"));
    TR_E1->setText(QStringLiteral("0"));
    TR_E1->setBounds(356, 8, 110, 22);

    TR_E2 = new TEdit(this);
    TR_E2->setObjectName(QStringLiteral("TR_E2"));
    TR_E2->setText(QStringLiteral("0"));
    TR_E2->setBounds(472, 8, 110, 22);

    TR_E3 = new TEdit(this);
    TR_E3->setObjectName(QStringLiteral("TR_E3"));
    TR_E3->setText(QStringLiteral("0"));
    TR_E3->setBounds(8, 36, 110, 22);

    int left = 8;
    for (auto [slot, name, text] : {std::tuple{&Edit1, "Edit1", "210000.00"}, std::tuple{&Edit2, "Edit2", "0"},
                                    std::tuple{&Edit3, "Edit3", "0"}, std::tuple{&Edit4, "Edit4", "0"}}) {
        *slot = new TEdit(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setText(QLatin1String(text));
        (*slot)->setBounds(left, 64, 110, 22);
        left += 116;
    }

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(8, 92, 584, 110);
    StringGrid1->setColCount(5);
    StringGrid1->setRowCount(5);

    StringGrid2 = new TStringGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setBounds(8, 208, 584, 110);
    StringGrid2->setColCount(5);
    StringGrid2->setRowCount(100);

    StringGrid3 = new TStringGrid(this);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setBounds(8, 324, 584, 100);
    StringGrid3->setColCount(5);
    StringGrid3->setRowCount(5);

    StringGrid4 = new TStringGrid(this);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    StringGrid4->setBounds(600, 324, 300, 100);
    StringGrid4->setColCount(4);
    StringGrid4->setRowCount(8);
    StringGrid4->setCells(1, 0, QStringLiteral("zul"));
    StringGrid4->setCells(2, 0, QStringLiteral("vorh"));
    StringGrid4->setCells(3, 0, QStringLiteral("%"));
    {
        const char* labels[8] = {"", "WBD_M_A1", "WBD_N_A1", "WBD_V_A1", "", "WBD_M_A2", "WBD_N_A2", "WBD_V_A2"};
        for (int r = 1; r < 8; ++r)
            StringGrid4->setCells(0, r, QLatin1String(labels[r]));
    }

    Berechnung_Pontix = new TButton(this);
    Berechnung_Pontix->setObjectName(QStringLiteral("Berechnung_Pontix"));
    Berechnung_Pontix->setCaption(QStringLiteral("Berechnung"));
    Berechnung_Pontix->setBounds(124, 36, 110, 22);
    Berechnung_Pontix->OnClick = [this](TObject* s) { Berechnung_PontixClick(s); };

    momentenvergleich_Pontix = new TButton(this);
    momentenvergleich_Pontix->setObjectName(QStringLiteral("momentenvergleich_Pontix"));
    momentenvergleich_Pontix->setCaption(QStringLiteral("Momentenvergleich"));
    momentenvergleich_Pontix->setBounds(240, 36, 110, 22);
    momentenvergleich_Pontix->OnClick = [this](TObject* s) { momentenvergleich_PontixClick(s); };
    create_engine_steps();
    create_frame_controls();
}

void Tberechnung_DE::Berechnung_PontixClick(TObject*)
{
}

void Tberechnung_DE::momentenvergleich_PontixClick(TObject*)
{
}
