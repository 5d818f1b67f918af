// The fire-case block of the statics report: headings, the characteristic
// values of the hot design, the legend of the deflection-limit formula and
// the sentences on that limit; outside the fire case all of it is empty.
#include "ReportVariables.h"

#include "Brandu.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FireCaseFigures.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zfl01.h"

namespace {

QString fire_text(int n)
{
    return lookup_text(n, 10);
}

bool fire_case_on()
{
    return brand && brand->tag() == 1;
}

QString fire_choice()
{
    return Graph01 ? Graph01->SpeedButtonbrand->caption() : QString();
}

// A branch that answers only in the fire case.
void add_fire_branch(ReportBranchTable& table, const char* name, std::function<QString()> answer)
{
    table.add(QLatin1String(name), [answer = std::move(answer)](ReportCall& c) {
        c.set(fire_case_on() ? answer() : QString());
    });
}

void add_fire_heading(ReportBranchTable& table, const char* name, int n, const char* tail)
{
    add_fire_branch(table, name, [n, tail] { return fire_text(n) + QString::fromUtf8(tail); });
}

}  // namespace

void add_fire_case_branches(ReportBranchTable& t)
{
    add_fire_heading(t, "belastung_brandfall", 37, "");
    add_fire_heading(t, "kennwerte", 132, "");
    add_fire_heading(t, "h_bemessung", 117, "");
    add_fire_heading(t, "feu_sicherheit", 229, " Sfi");
    add_fire_heading(t, "feu_faktor", 81, " = Wpl / Wel");
    add_fire_heading(t, "feu_abmind_ky", 5, " ky, theta");
    add_fire_heading(t, "feu_vollplast", 275, " Mpl, theta, R");
    add_fire_heading(t, "feu_elast", 75, " Mel");
    add_fire_heading(t, "feu_abmind_kE", 5, " kE, theta");
    add_fire_heading(t, "feu_verh", 272, " ky, theta / kE, theta");
    add_fire_branch(t, "feuerwiderstandsdauer",
                    [] { return fire_text(fire_choice_is_duration(fire_choice()) ? 96 : 620); });
    add_fire_heading(t, "ausnutzungsgrad", 20, "\n\n");

    // Characteristic values, copied from the fire-case window's captions or
    // computed from them.
    add_fire_branch(t, "kennwerte_FD", [] {
        const QString choice = fire_choice();
        if (fire_choice_is_duration(choice))
            return QStringLiteral("= ") + brand->Panel16->caption() + QStringLiteral(" min");
        return QStringLiteral("= ") + choice;
    });
    add_fire_branch(t, "kennwerte_SB", [] { return QStringLiteral("= ") + brand->Panel8->caption(); });
    add_fire_branch(t, "kennwerte_FA", [] {
        const double wel = StrToFloat(brand->Panel12->caption());
        if (!(wel > 0))
            return QString();
        return fire_section_factor_text(StrToFloat(brand->Panel5->caption()), wel);
    });
    add_fire_branch(t, "kennwerte_Ay", [] {
        return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), parse_number(brand->Panel9->caption()));
    });
    add_fire_branch(t, "kennwerte_VB", [] { return QStringLiteral("= ") + brand->Panel3->caption() + QStringLiteral(" Nm"); });
    add_fire_branch(t, "kennwerte_EG", [] {
        return fire_elastic_moment_text(StrToFloat(brand->Panel12->caption()), StrToFloat(brand->Panel7->caption()));
    });
    add_fire_branch(t, "kennwerte_AE", [] {
        return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), parse_number(brand->Panel17->caption()));
    });
    add_fire_branch(t, "kennwerte_VH", [] {
        return fire_reduction_ratio_text(StrToFloat(brand->Panel9->caption()), StrToFloat(brand->Panel17->caption()));
    });
    add_fire_branch(t, "kennwerte_AB", [] { return QStringLiteral("= ") + brand->Panel19->caption() + QStringLiteral(" %\n \n"); });

    // The deflection limit of the fire case: its formula's legend, then
    // either the two sentences that it is met or the one that it is not.
    add_fire_branch(t, "formelbrand", [] {
        return fire_text(1064) + QStringLiteral(" \n") + fire_text(1065) + QStringLiteral(" \n") + fire_text(1066);
    });
    add_fire_branch(t, "zul_verformung", [] {
        if (!fire_deflection_limit_met(StrToFloat(brand->Edit2->text())))
            return QString();
        return fire_text(1067) + QStringLiteral(". \n\n") + fire_text(1068) + QStringLiteral(" ") + brand->Edit1->text()
            + QStringLiteral(" mm");
    });
    add_fire_branch(t, "zul_verformung_2", [] {
        if (!fire_deflection_limit_met(StrToFloat(brand->Edit2->text())))
            return QString();
        return fire_text(1069) + QStringLiteral("\n") + fire_text(1070) + QStringLiteral("\n\n");
    });
    add_fire_branch(t, "zul_verformung_3", [] {
        return fire_deflection_limit_met(StrToFloat(brand->Edit2->text())) ? QString() : fire_text(1071);
    });

    t.add(QStringLiteral("festpunkte"), [](ReportCall& c) { c.set(fire_text(93)); });
}
