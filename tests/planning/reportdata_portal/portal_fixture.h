#pragma once
// A two-level frame portal hung from the ceiling, as the frame statics and
// the member check leave it in the windows: post 1800, span 1000, 80 series,
// four anchors, members, a pipe and a point load, two distributed loads and
// the holder loads of the member check.
#include "ADODB.h"
#include "Berechnung_deu.h"
#include "datenmodul1.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "Grids.h"
#include "Pu_de_stu.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"

#include <QStringList>

namespace portal_fixture {

inline void set_lines(TListBox* list, const QStringList& lines)
{
    list->items().Clear();
    for (const QString& l : lines)
        list->items().Add(l);
}

inline void set_anchors(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("000000;000000;TP T 80;E%1;").arg(i / 2 + 1);
    set_lines(berechnung_DE->LB_Anker, l);
}

// The pipe row of the point loads: fields 0..19.
inline QString pipe_load_line()
{
    QStringList f;
    for (int i = 0; i < 20; ++i)
        f << QString();
    f[0] = QStringLiteral("000000");
    f[1] = QStringLiteral("004200");
    f[2] = QStringLiteral("3645,0000");
    f[3] = QStringLiteral("RR");
    f[4] = QStringLiteral("x");
    f[7] = QStringLiteral("1,35");
    f[14] = QStringLiteral("0");
    f[15] = QStringLiteral("Rohr DN 100");
    f[19] = QStringLiteral("Stahl");
    return f.join(QLatin1Char(';')) + QLatin1Char(';');
}

// The portal's members in the element table, as its generation writes
// them: two posts of `post`, one level row per profile in `levels`.
inline void set_members(const QString& post, const QStringList& levels)
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Active())
        ohne->Open();
    while (!ohne->IsEmpty()) {
        ohne->First();
        ohne->Delete();
    }
    auto add = [ohne](const QString& lk, const QString& profile) {
        ohne->Append();
        ohne->FieldByName(QStringLiteral("LK")).setAsString(lk);
        ohne->FieldByName(QStringLiteral("Bauteil")).setAsString(profile);
        ohne->Post();
    };
    add(QStringLiteral("TP_V1"), post);
    add(QStringLiteral("TP_V2"), post);
    for (int k = 0; k < levels.size(); ++k)
        add(QStringLiteral("TP_E%1").arg(k + 1), levels[k]);
}

inline void set_up_two_level_portal()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    konstruktionsauswahl->SP_UP_DE->setDown(true);
    set_anchors(4);
    set_members(frame_parts::kProfile80, {frame_parts::kProfile80, frame_parts::kProfile80});
    PU_TX_DE_FB->Edit4->setText(QStringLiteral("1800"));
    PU_TX_DE_FB->Edit5->setText(QStringLiteral("1000"));
    datenformular->Edit3->setText(QStringLiteral("5000"));
    PU_DE_ST->setTag(0);
    TRadioGroup* series = Statik1->RadioGroup6;
    for (int i = 0; i < series->items().Count(); ++i)
        if (series->items()[i] == frame_parts::kProfile80)
            series->setItemIndex(i);
    Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate80);
    Statik1->Panel296->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate80);
    set_lines(berechnung_DE->LB_MS,
              {QStringLiteral("000000;005000;001800;TP_V1;TP T 80;8,69;81,855;20,464;80;210000;0;0;0;"),
               QStringLiteral("001000;005000;001800;TP_V2;TP T 80;8,69;81,855;20,464;80;210000;0;0;0;"),
               QStringLiteral("000000;003500;001000;TP_E1;TP T 100;14,51;212,634;42,527;100;210000;0;0;1500;"),
               QStringLiteral("000000;003000;001000;TP_E2;TP T 80;8,69;81,855;20,464;80;210000;0;1800;0;")});
    set_lines(berechnung_DE->LB_Bel_V,
              {pipe_load_line(), QStringLiteral("000400;004200;3000,0000;Last A;z;-;;1,50;")});
    set_lines(berechnung_DE->LB_SL_VE,
              {QStringLiteral("000000;003500;375,0000;Streckenlast 1;y;-;;1,50;500;375,000;0;"),
               QStringLiteral("000200;003500;375,0000;Streckenlast 2;y;-;;1,50;0;375,000;0;")});
    TStringGrid* g = berechnung_DE->StringGrid4;
    // Holder A1: M 1340 Nm, N 8000 N, V 2000 N; holder A2: M -670, N 4000, V 1000.
    const char* values[8] = {"", "1340,0", "8000,0", "2000,0", "", "-670,0", "4000,0", "1000,0"};
    for (int r = 1; r < 8; ++r)
        g->setCells(2, r, QLatin1String(values[r]));
}

}  // namespace portal_fixture
