#include "PortalFromRows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "CategoryPanels.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "FramePortal.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenmodul1.h"

#include <array>

namespace {

struct PortalRows {
    QString post;                   // TP_V1's designation
    QString postHeight;             // TP_V1's length
    std::array<QString, 3> levels;  // TP_E1 .. TP_E3 designations; empty: no such level
    QString span;                   // TP_E1's length
    std::array<QString, 3> heights; // TP_E1's W15, W14, W13: levels from the fixing surface
};

PortalRows read_portal_rows(TADOQuery* ohne)
{
    namespace fp = frame_parts;
    PortalRows p;
    const int at = ohne->RecNo();
    for (ohne->First(); !ohne->Eof(); ohne->Next()) {
        const QString lk = ohne->FieldByName(QStringLiteral("LK")).AsString();
        QString profile = ohne->FieldByName(QStringLiteral("Bauteil")).AsString().trimmed();
        if (fp::is_profile80(profile))
            profile = fp::kProfile80;
        const QString length = FormatFloat(QStringLiteral("0"), ohne->FieldByName(QStringLiteral("XL1")).AsFloat());
        if (lk == QLatin1String("TP_E1")) {
            p.levels[0] = profile;
            p.span = length;
            p.heights = {ohne->FieldByName(QStringLiteral("W15")).AsString(), ohne->FieldByName(QStringLiteral("W14")).AsString(),
                         ohne->FieldByName(QStringLiteral("W13")).AsString()};
        } else if (lk == QLatin1String("TP_E2")) {
            p.levels[1] = profile;
        } else if (lk == QLatin1String("TP_E3")) {
            p.levels[2] = profile;
        } else if (lk == QLatin1String("TP_V1")) {
            p.post = profile;
            p.postHeight = length;
        }
    }
    if (at >= 1 && at <= ohne->RecordCount())
        ohne->setRecNo(at);
    return p;
}

}  // namespace

void portal_state_from_rows()
{
    if (!DataModule1 || !Statik1 || !DataModule1->ADOQuery_BE_ohne->Active())
        return;
    const PortalRows p = read_portal_rows(DataModule1->ADOQuery_BE_ohne);
    if (p.levels[0].isEmpty())
        return;
    TPU_TX_DE_FB* window = PU_TX_DE_FB;
    // The workbench's series and level boxes show the portal window as a
    // user's choice does; rebuilt from the rows it stays as it stood.
    const TPU_TX_DE_FB::HeldHidden held(window && !window->isVisible() ? window : nullptr);
    if (window) {
        window->Edit5->setText(p.span);
        window->Edit_EB1->setText(p.heights[0]);
        window->Edit_EB2->setText(p.heights[1]);
        window->Edit_EB3->setText(p.heights[2]);
        if (!p.postHeight.isEmpty())
            window->Edit4->setText(p.postHeight);
    }
    // The post series follows level 1: the flat 80/30 profile is of the 80
    // series, as the 80 profile.
    const int series = Statik1->RadioGroup6->items().IndexOf(portal_series_of_level1(p.levels[0]));
    if (series >= 0)
        Statik1->RadioGroup6->setItemIndex(series);
    Statik1->CheckBoxEB2->setChecked(!p.levels[1].isEmpty());
    Statik1->CheckBoxEB3->setChecked(!p.levels[2].isEmpty());
    Statik1->CategoryPanelGroup9->setEnabled(false);
    if (berechnung_DE) {
        berechnung_DE->EditE1->setTag(1);
        berechnung_DE->EditE2->setTag(p.levels[1].isEmpty() ? 0 : 1);
        berechnung_DE->EditE3->setTag(p.levels[2].isEmpty() ? 0 : 1);
    }
    // The labels the portal window wrote when it built the portal: every
    // member and part by its own profile (posts of 100/160 with their plate,
    // a level of 80/30 with its connector), which the reports, the parts
    // list and the anchors read.
    const QString post = p.post.isEmpty() ? portal_series_of_level1(p.levels[0]) : p.post;
    for (const auto& [panel, text] : portal_labels(post, p.levels))
        if (auto* label = Statik1->findChild<TPanel*>(panel))
            label->setCaption(text);
}
