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

QString firecase_text(int n)
{
    return lookup_text(n, 10);
}

bool firecase_on()
{
    return report_fire_case();
}

QString firecase_choice()
{
    return Graph01 ? Graph01->SpeedButtonbrand->caption() : QString();
}

bool firecase_not_calculated(const TPanel* p)
{
    return Trim(p->caption()).isEmpty();
}

// A branch that answers only in the fire case.
void add_firecase_branch(ReportBranchTable& table, const char* name, std::function<QString()> answer)
{
    table.add(QLatin1String(name), [answer = std::move(answer)](ReportCall& c) {
        c.set(firecase_on() ? answer() : QString());
    });
}

void add_firecase_heading(ReportBranchTable& table, const char* name, int n, const char* tail)
{
    add_firecase_branch(table, name, [n, tail] { return firecase_text(n) + QString::fromUtf8(tail); });
}

}  // namespace

void add_fire_case_branches(ReportBranchTable& t)
{
    add_firecase_heading(t, "belastung_brandfall", 37, "");
    add_firecase_heading(t, "kennwerte", 132, "");
    add_firecase_heading(t, "h_bemessung", 117, "");
    add_firecase_heading(t, "feu_sicherheit", 229, " Sfi");
    add_firecase_heading(t, "feu_faktor", 81, " = Wpl / Wel");
    add_firecase_heading(t, "feu_abmind_ky", 5, " ky, theta");
    add_firecase_heading(t, "feu_vollplast", 275, " Mpl, theta, R");
    add_firecase_heading(t, "feu_elast", 75, " Mel");
    add_firecase_heading(t, "feu_abmind_kE", 5, " kE, theta");
    add_firecase_heading(t, "feu_verh", 272, " ky, theta / kE, theta");
    add_firecase_branch(t, "feuerwiderstandsdauer",
                    [] { return firecase_text(fire_choice_is_duration(firecase_choice()) ? 96 : 620); });
    add_firecase_heading(t, "ausnutzungsgrad", 20, "\n\n");

    // Characteristic values, copied from the fire-case window's captions or
    // computed from them.
    add_firecase_branch(t, "kennwerte_FD", [] {
        const QString choice = firecase_choice();
        if (fire_choice_is_duration(choice))
            return QStringLiteral("= ") + brand->Panel16->caption() + QStringLiteral(" min");
        return QStringLiteral("= ") + choice;
    });
    // The window's fixed caption is written with a decimal comma: the report
    // prints the number with the separator of every other number in it.
    add_firecase_branch(t, "kennwerte_SB", [] {
        return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.0"), parse_number(brand->Panel8->caption()));
    });
    // Wel is written by the fire-case calculation; before it has run the
    // values that need it are left open.
    add_firecase_branch(t, "kennwerte_FA", [] {
        if (firecase_not_calculated(brand->Panel12))
            return QString();
        const double wel = StrToFloat(brand->Panel12->caption());
        if (!(wel > 0))
            return QString();
        return fire_section_factor_text(StrToFloat(brand->Panel5->caption()), wel);
    });
    add_firecase_branch(t, "kennwerte_Ay", [] {
        return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), parse_number(brand->Panel9->caption()));
    });
    add_firecase_branch(t, "kennwerte_VB", [] { return QStringLiteral("= ") + brand->Panel3->caption() + QStringLiteral(" Nm"); });
    add_firecase_branch(t, "kennwerte_EG", [] {
        if (firecase_not_calculated(brand->Panel12))
            return QStringLiteral("-");
        return fire_elastic_moment_text(StrToFloat(brand->Panel12->caption()), StrToFloat(brand->Panel7->caption()));
    });
    add_firecase_branch(t, "kennwerte_AE", [] {
        return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), parse_number(brand->Panel17->caption()));
    });
    add_firecase_branch(t, "kennwerte_VH", [] {
        return fire_reduction_ratio_text(StrToFloat(brand->Panel9->caption()), StrToFloat(brand->Panel17->caption()));
    });
    add_firecase_branch(t, "kennwerte_AB", [] { return QStringLiteral("= ") + brand->Panel19->caption() + QStringLiteral(" %\n \n"); });

    // The deflection limit of the fire case: its formula's legend, then
    // either the two sentences that it is met or the one that it is not.
    add_firecase_branch(t, "formelbrand", [] {
        return firecase_text(1064) + QStringLiteral(" \n") + firecase_text(1065) + QStringLiteral(" \n") + firecase_text(1066);
    });
    // The symbol of that limit in the report's language ("d zul"), written
    // by the template before its formula and atop the legend.
    add_firecase_branch(t, "formelbrand_zeichen", [] { return firecase_text(1893); });
    add_firecase_branch(t, "zul_verformung", [] {
        if (!fire_deflection_limit_met(StrToFloat(brand->Edit2->text())))
            return QString();
        return firecase_text(1067) + QStringLiteral(". \n\n") + firecase_text(1068) + QStringLiteral(" ") + brand->Edit1->text()
            + QStringLiteral(" mm");
    });
    add_firecase_branch(t, "zul_verformung_2", [] {
        if (!fire_deflection_limit_met(StrToFloat(brand->Edit2->text())))
            return QString();
        return firecase_text(1069) + QStringLiteral("\n") + firecase_text(1070) + QStringLiteral("\n\n");
    });
    add_firecase_branch(t, "zul_verformung_3", [] {
        return fire_deflection_limit_met(StrToFloat(brand->Edit2->text())) ? QString() : firecase_text(1071);
    });

    t.add(QStringLiteral("festpunkte"), [](ReportCall& c) { c.set(firecase_text(93)); });
}
