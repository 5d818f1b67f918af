#pragma once
// Constructions the report tests print, built the way the program's own
// windows leave them: a frame portal of the 100 series and a pipe clamp
// from the design pre-selection.
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Vorauswahlu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QString>

namespace pontix_test {

// The portal window's and the workbench's fields for a portal of posts
// 1800 mm and a span of 1000 mm, levels at 1500, 1000 and 500 mm, with the
// labels the workbench shows for the 100 series and the frame profiles'
// yield strength.
inline void portal_report_fields()
{
    datenformular->Edit3->setText("5000");
    datenformular->lage0->setText("5000");
    PU_TX_DE_FB->Edit4->setText("1800");
    PU_TX_DE_FB->Edit5->setText("1000");
    PU_TX_DE_FB->Edit_EB1->setText("1500");
    PU_TX_DE_FB->Edit_EB2->setText("1000");
    PU_TX_DE_FB->Edit_EB3->setText("500");
    Statik1->RadioGroup6->setItemIndex(1);
    for (TPanel* p : {Statik1->Panel300, Statik1->Panel386, Statik1->Panel391, Statik1->Panel289, Statik1->Panel292})
        p->setCaption(portal_profile_label(frame_parts::kProfile100));
    Statik1->Panel302->setCaption(portal_part_label(frame_parts::kConnector100));
    Statik1->Panel308->setCaption(portal_part_label(frame_parts::kConnector100));
    ZelPlan->Edit1->setText("355");
}

// A member of the portal with the section values of a TP T 100.
inline void portal_member(const char* lk, double x, double y, double xl1)
{
    append_element(DataModule1->ADOQuery_BE_ohne, QLatin1String(lk), QStringLiteral("TP T 100"), x,
                   {{"Y", y}, {"Y1", y}, {"XL1", xl1}, {"W01", 100}, {"W10", 42.5267}, {"W11", 212.634},
                    {"W12", 10.7513}, {"W21", 210000}, {"W13", 500}, {"W14", 1000}, {"W15", 1500}});
}

// A pipe clamp at the ceiling as the pre-selection builds it into an empty
// construction: a pipe of 114.3 mm hung 2000 mm below the ceiling on a
// threaded rod with two braces, with the user's forces fx and fy (kN).
inline void pipe_clamp_from_preselection(const QString& fx, const QString& fy)
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    ohne->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne->Open();
    Statik1->Edit29->setText(fx);
    Statik1->Edit30->setText(fy);
    Statik1->Edit22->setText("2400");
    Statik1->Edit24->setText("2000");
    Statik1->Edit25->setText("1000");
    Statik1->Panel421->setCaption("114,3");
    Statik1->Panel460->setCaption("3;171;M10 x 30;");
    Statik1->Panel443->setCaption("149 mm");
    vorauswahl->SpeedButton8->setDown(true);
    vorauswahl->SpeedButton8Click(vorauswahl);
    Graph01->PaintBox1->Repaint();
}

}  // namespace pontix_test
