// The pipe-data, insulation, friction and result lines of the L-bend, U-bend
// and axial-compensator reports. A value line reads the module whose report
// is prepared; where several modules count as current (the preview items'
// Tags of a manual export), each is read in the order L-bend, U-bend, axial
// compensator: a value set per module ends with the last one, a suffix per
// module is appended by each.
#include "ReportVariables.h"

#include "Axialu.h"
#include "Buttons.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "ExtCtrls.h"
#include "FixedPointPipeValues.h"
#include "L_bogen.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Zelpl01.h"

namespace {

enum class FppModule { LBend, UBend, Axial };

// The controls of one module that the pipe-data lines read. The bends share
// their window design; the axial compensator names some roles differently
// and lacks others (null).
struct FppControls {
    FppModule module = FppModule::LBend;
    TEdit* diameter = nullptr;        // mm
    TEdit* wall = nullptr;            // mm
    TEdit* length = nullptr;          // m
    TEdit* leg = nullptr;             // m, bends only
    TEdit* operating = nullptr;       // °C
    TEdit* installation = nullptr;    // °C
    TPanel* standard = nullptr;       // pipe standard, bends only
    TPanel* material = nullptr;
    TPanel* modulus = nullptr;        // kN/mm², bends only
    TPanel* expansion = nullptr;
    TPanel* allowable = nullptr;      // N/mm² (plastic: factor C)
    TPanel* weight = nullptr;         // kg/m
    TCheckBox* insulated = nullptr;
    TPanel* minimumLeg = nullptr;     // m, bends only
    TPanel* lengthChange = nullptr;   // mm
    TPanel* bending = nullptr;        // kN, bends only
    TPanel* friction = nullptr;       // kN
    TPanel* fixedPoint = nullptr;     // kN
    TDF_RL_LBogen* dialog = nullptr;  // the module's pipe-line dialog
};

FppControls fpp_bend_controls(FppModule module, TBendWindow* w, TDF_RL_LBogen* dialog)
{
    FppControls c;
    c.module = module;
    c.diameter = w->Edit2;
    c.wall = w->Edit1;
    c.length = w->Edit12;
    c.leg = w->Edit13;
    c.operating = w->Edit16;
    c.installation = w->Edit15;
    c.standard = w->Panel13;
    c.material = w->Panel20;
    c.modulus = w->Panel23;
    c.expansion = w->Panel24;
    c.allowable = w->Panel27;
    c.weight = w->Panel22;
    c.insulated = w->CheckBox1;
    c.minimumLeg = w->Panel15;
    c.lengthChange = w->Panel16;
    c.bending = w->Panel17;
    c.friction = w->Panel18;
    c.fixedPoint = w->Panel19;
    c.dialog = dialog;
    return c;
}

FppControls fpp_axial_controls()
{
    FppControls c;
    c.module = FppModule::Axial;
    c.diameter = Axial->Edit2;
    c.wall = Axial->Edit1;
    c.length = Axial->Edit12;
    c.operating = Axial->Edit16;
    c.installation = Axial->Edit15;
    c.material = Axial->Panel20;
    c.expansion = Axial->Panel24;
    c.allowable = Axial->Panel21;
    c.weight = Axial->Panel13;
    c.insulated = Axial->CheckBox1;
    c.lengthChange = Axial->Panel16;
    c.friction = Axial->Panel18;
    c.fixedPoint = Axial->Panel19;
    c.dialog = DF_RL_Axial;
    return c;
}

// The modules whose report is prepared, in the order they are tested.
std::vector<FppControls> fpp_current_modules()
{
    std::vector<FppControls> modules;
    if (LBogen && report_module_is(2))
        modules.push_back(fpp_bend_controls(FppModule::LBend, LBogen, DF_RL_LBogen));
    if (UBogen && report_module_is(3))
        modules.push_back(fpp_bend_controls(FppModule::UBend, UBogen, DF_RL_UBogen));
    if (Axial && report_module_is(4))
        modules.push_back(fpp_axial_controls());
    return modules;
}

QString fpp_text(int n)
{
    return lookup_text(n, 10);
}

double fpp_number(const TEdit* e)
{
    return e ? parse_number(e->text()) : 0.0;
}

double fpp_number(const TPanel* p)
{
    return p ? parse_number(p->caption()) : 0.0;
}

// The trimmed caption with its unit.
QString fpp_with_unit(const TPanel* p, const char* unit)
{
    return Trim(p ? p->caption() : QString()) + QLatin1String(unit);
}

bool fpp_is_bend(const FppControls& m)
{
    return m.module != FppModule::Axial;
}

int fpp_series(const FppControls& m)
{
    return m.dialog ? m.dialog->ComboBox1->itemIndex() : -1;
}

bool fpp_lbend_vertical_leg()
{
    return LBogen && LBogen->CheckBox2->checked();
}

// A value line: each current module for which `value` gives a text sets it.
void fpp_add_value(ReportBranchTable& table, const char* name,
                   std::function<std::optional<QString>(const FppControls&)> value)
{
    table.add(QLatin1String(name), [value](ReportCall& call) {
        for (const FppControls& m : fpp_current_modules())
            if (std::optional<QString> v = value(m))
                call.W = *v;
        call.set(call.W);
    });
}

// A line that answers the same whatever report is prepared.
void fpp_add_fixed(ReportBranchTable& table, const char* name, std::function<QString()> value)
{
    table.add(QLatin1String(name), [value](ReportCall& call) { call.set(value()); });
}

// A friction line of one module, read whatever report is prepared.
QString fpp_friction_text(const TPanel* coefficient, const TComboBox* list)
{
    if (!coefficient || !list)
        return QString();
    return fixed_point_friction_text(coefficient->caption(), list->itemIndex(), list->text(), fpp_text(1054));
}

const QString kFppLengthsL = QStringLiteral("fixedPointPipe.L");
const QString kFppLengthsLA = QStringLiteral("fixedPointPipe.LA");
const QString kFppLengthsDx = QStringLiteral("fixedPointPipe.dx");

// The lengths of the current fixed-point module: the L-bend's unless a
// U-bend or axial report is prepared. The block runs on every call; only the
// three length lines read what it prepares, so other names skip the work.
void fpp_prepare_lengths(ReportCall& call)
{
    const bool read = call.name.compare(QLatin1String("LB_L"), Qt::CaseInsensitive) == 0
                      || call.name.compare(QLatin1String("LB_LA"), Qt::CaseInsensitive) == 0
                      || call.name.compare(QLatin1String("LB_dx"), Qt::CaseInsensitive) == 0;
    if (!read)
        return;
    std::vector<FixedPointModuleLengths> modules;
    if (LBogen)
        modules.push_back({LBogen->Edit12->text(), LBogen->Edit13->text(), LBogen->Panel16->caption(), true});
    if (UBogen && report_module_is(3))
        modules.push_back({UBogen->Edit12->text(), UBogen->Edit13->text(), UBogen->Panel16->caption(), true});
    if (Axial && report_module_is(4))
        modules.push_back({Axial->Edit12->text(), QString(), Axial->Panel16->caption(), false});
    const FixedPointPipeLengthTexts t = fixed_point_pipe_lengths(modules);
    call.shared.insert(kFppLengthsL, t.L);
    call.shared.insert(kFppLengthsLA, t.LA);
    call.shared.insert(kFppLengthsDx, t.dx);
}

}  // namespace

void add_fixed_point_pipe_branches(ReportBranchTable& t)
{
    t.add_block(QStringLiteral("festpunkte"), fpp_prepare_lengths);
    t.add(QStringLiteral("LB_L"), [](ReportCall& c) { c.set(c.shared.value(kFppLengthsL)); });
    t.add(QStringLiteral("LB_LA"), [](ReportCall& c) { c.set(c.shared.value(kFppLengthsLA)); });
    t.add(QStringLiteral("LB_dx"), [](ReportCall& c) { c.set(c.shared.value(kFppLengthsDx)); });

    using V = std::optional<QString>;
    using M = const FppControls&;

    // The axial report names no pipe standard: its label is left out with it.
    t.add(QStringLiteral("LB_rohrauswahl"), [](ReportCall& call) {
        bool axial = false;
        for (const FppControls& m : fpp_current_modules())
            axial = !fpp_is_bend(m);
        call.set(axial ? QString() : fpp_text(216));
    });
    fpp_add_value(t, "LB_rohrauswahl_text", [](M m) -> V {
        if (!fpp_is_bend(m))
            return std::nullopt;
        const QString standard = m.standard->caption();
        return standard.isEmpty() ? QStringLiteral("-----") : standard;
    });
    fpp_add_fixed(t, "LB_rohr_AD", [] { return fpp_text(215); });
    fpp_add_value(t, "LB_rohr_AD_text",
                  [](M m) -> V { return FormatFloat(QStringLiteral("0.0 mm"), fpp_number(m.diameter)); });
    fpp_add_fixed(t, "LB_rohr_WS", [] { return fpp_text(283); });
    fpp_add_value(t, "LB_rohr_WS_text",
                  [](M m) -> V { return FormatFloat(QStringLiteral("0.00 mm"), fpp_number(m.wall)); });
    fpp_add_fixed(t, "LB_rohr_L", [] { return fpp_text(221) + QStringLiteral(" L"); });
    fpp_add_value(t, "LB_rohr_L_text",
                  [](M m) -> V { return FormatFloat(QStringLiteral("0 mm"), fpp_number(m.length) * 1000); });
    t.add(QStringLiteral("LB_rohr_LA"), [](ReportCall& c) {
        c.W = fpp_text(221);
        for (const FppControls& m : fpp_current_modules())
            if (fpp_is_bend(m))
                c.W += QStringLiteral(" LA");
        c.set(c.W);
    });
    // A leg shorter than the minimum is said in words beside it, as the
    // module marks it: the report must not pass for a proof that holds.
    fpp_add_value(t, "LB_rohr_LA_text", [](M m) -> V {
        if (!fpp_is_bend(m))
            return std::nullopt;
        const QString leg = FormatFloat(QStringLiteral("0 mm"), fpp_number(m.leg) * 1000);
        if (!fixed_point_leg_short(m.leg->text(), m.minimumLeg->caption()))
            return leg;
        return leg + QStringLiteral(" - ")
               + fpp_text(2108).arg(FormatFloat(QStringLiteral("0 mm"), fpp_number(m.minimumLeg) * 1000));
    });
    fpp_add_fixed(t, "LB_rohrwerkstoff", [] { return fpp_text(223); });
    fpp_add_value(t, "LB_rohrwerkstoff_text", [](M m) -> V { return m.material->caption(); });
    fpp_add_fixed(t, "LB_rohr_TB", [] { return fpp_text(260); });
    fpp_add_value(t, "LB_rohr_TB_text",
                  [](M m) -> V { return FormatFloat(QStringLiteral("0 °C"), fpp_number(m.operating)); });
    fpp_add_fixed(t, "LB_rohr_TE", [] { return fpp_text(261); });
    fpp_add_value(t, "LB_rohr_TE_text",
                  [](M m) -> V { return FormatFloat(QStringLiteral("0 °C"), fpp_number(m.installation)); });
    fpp_add_fixed(t, "LB_rohr_EM", [] { return fpp_text(70); });
    fpp_add_value(t, "LB_rohr_EM_text", [](M m) -> V {
        if (!fpp_is_bend(m))
            return std::nullopt;
        return fpp_with_unit(m.modulus, " kN/mm^2");
    });
    fpp_add_value(t, "LB_rohr_ZS", [](M m) -> V {
        return fpp_is_bend(m) && fixed_point_is_plastic_series(fpp_series(m)) ? fpp_text(82) : fpp_text(310);
    });
    fpp_add_value(t, "LB_rohr_ZS_text", [](M m) -> V {
        if (!fpp_is_bend(m))
            return fpp_with_unit(m.allowable, " N/mm^2");
        const bool plastic = fixed_point_is_plastic_series(fpp_series(m));
        return FormatFloat(plastic ? QStringLiteral("0") : QStringLiteral("0 N/mm^2"), fpp_number(m.allowable));
    });
    fpp_add_fixed(t, "LB_eigen_text", [] {
        const bool lbendOpen = ZelPlan && ZelPlan->SpeedButton33->down();
        return fpp_lbend_vertical_leg() && lbendOpen ? QStringLiteral("1) ") + fpp_text(420) : QString();
    });
    fpp_add_fixed(t, "LB_rohr_G", [] { return fpp_text(220); });
    fpp_add_value(t, "LB_rohr_G_text", [](M m) -> V { return fpp_with_unit(m.weight, " kg/m"); });
    fpp_add_value(t, "LB_rohr_Dichte_text", [](M m) -> V {
        if (!m.dialog)
            return std::nullopt;
        return fpp_text(747) + QStringLiteral(" ") + m.dialog->SpeedButton1->caption() + QStringLiteral(" - ")
               + Trim(m.dialog->Edit41->text()) + QStringLiteral(" kg/dm^3");
    });
    fpp_add_value(t, "LB_rohr_ISO", [](M m) -> V {
        FixedPointInsulation ins;
        ins.insulated = m.insulated->checked();
        if (m.dialog) {
            ins.jacket = m.dialog->ComboBox5->itemIndex();
            if (m.module == FppModule::Axial)
                ins.jacketTexts = {539, 540, 541};
            ins.material = m.dialog->ComboBox4->itemIndex();
            ins.thickness = m.dialog->ComboBox2->text();
        }
        return fixed_point_insulation_text(ins, fpp_text);
    });
    t.add(QStringLiteral("LB_rohr_Koe"), [](ReportCall& c) {
        c.W = fpp_text(138) + QStringLiteral(" βL");
        for (const FppControls& m : fpp_current_modules())
            if (!fpp_is_bend(m))
                c.W = fpp_text(259);
        c.set(c.W);
    });
    fpp_add_value(t, "LB_rohr_Koe_text", [](M m) -> V {
        return fpp_with_unit(m.expansion, fpp_is_bend(m) ? " * 10E-6/K" : " mm/(m*K)");
    });
    fpp_add_fixed(t, "LB_rohr_RKO", [] { return fpp_text(1045) + QStringLiteral(" ") + fpp_text(1046); });
    fpp_add_fixed(t, "LB_rohr_RKO_text",
                  [] { return LBogen ? fpp_friction_text(LBogen->Panel53, LBogen->ComboBox1) : QString(); });
    fpp_add_fixed(t, "AX_rohr_RKO_text",
                  [] { return Axial ? fpp_friction_text(Axial->Panel53, Axial->ComboBox7) : QString(); });
    fpp_add_fixed(t, "UB_rohr_RKO_text",
                  [] { return UBogen ? fpp_friction_text(UBogen->Panel53, UBogen->ComboBox2) : QString(); });
    fpp_add_fixed(t, "FP_ergebnisse", [] { return fpp_text(78); });
    fpp_add_fixed(t, "FP_bestellliste", [] { return fpp_text(397); });
    fpp_add_fixed(t, "LB_rohr_BK", [] { return fpp_text(45); });
    fpp_add_value(t, "LB_rohr_BK_text", [](M m) -> V {
        if (!fpp_is_bend(m))
            return std::nullopt;
        return fpp_with_unit(m.bending, " kN");
    });
    fpp_add_fixed(t, "LB_rohr_BK2", [] { return fpp_text(45); });
    fpp_add_value(t, "LB_rohr_BK2_text", [](M m) -> V {
        if (m.module != FppModule::LBend)
            return std::nullopt;
        return fpp_with_unit(LBogen->Panel80, " kN");
    });
    // The axial compensator's friction force carries its symbol.
    const auto frictionHeading = [](ReportCall& c) {
        c.W = fpp_text(210);
        for (const FppControls& m : fpp_current_modules())
            if (!fpp_is_bend(m))
                c.W += QStringLiteral(" FR");
        c.set(c.W);
    };
    t.add(QStringLiteral("LB_rohr_RK"), frictionHeading);
    fpp_add_value(t, "LB_rohr_RK_text", [](M m) -> V { return fpp_with_unit(m.friction, " kN"); });
    t.add(QStringLiteral("LB_rohr_RK2"), frictionHeading);
    fpp_add_value(t, "LB_rohr_RK2_text", [](M m) -> V {
        if (m.module != FppModule::LBend)
            return std::nullopt;
        return fpp_with_unit(LBogen->Panel84, " kN");
    });
    fpp_add_fixed(t, "LB_rohr_EG",
                  [] { return fpp_text(72) + (fpp_lbend_vertical_leg() ? QStringLiteral(" 1)") : QString()); });
    fpp_add_value(t, "LB_rohr_EG_text", [](M m) -> V {
        if (m.module != FppModule::LBend)
            return std::nullopt;
        return fpp_with_unit(LBogen->Panel93, " kN");
    });
    fpp_add_fixed(t, "FP1", [] { return fpp_text(93); });
    fpp_add_fixed(t, "FP2", [] { return fpp_text(93) + QStringLiteral(" FP2"); });
    // The L-bend's forces at FP2 under the names its window gives them: the
    // fixed-point force FP2y, the force FP2x (and FP1y at FP1).
    t.add(QStringLiteral("LB_rohr_FPK2x"), [](ReportCall& c) {
        c.W = fpp_text(94);
        for (const FppControls& m : fpp_current_modules())
            if (m.module == FppModule::LBend)
                c.W += QStringLiteral(" FP2y");
        c.set(c.W);
    });
    t.add(QStringLiteral("LB_rohr_FPK"), [](ReportCall& c) {
        c.W = fpp_text(94);
        for (const FppControls& m : fpp_current_modules()) {
            if (m.module == FppModule::LBend)
                c.W += QStringLiteral(" FP1x");
            else if (m.module == FppModule::Axial)
                c.W += QStringLiteral(" FP");
        }
        c.set(c.W);
    });
    fpp_add_fixed(t, "LB_rohr_QK", [] { return fpp_text(147) + QStringLiteral(" FP1y"); });
    fpp_add_value(t, "LB_rohr_QK_text", [](M m) -> V {
        if (m.module != FppModule::LBend)
            return std::nullopt;
        return fpp_with_unit(LBogen->Panel97, " kN");
    });
    fpp_add_fixed(t, "LB_rohr_QK2", [] { return fpp_text(147) + QStringLiteral(" FP2x"); });
    // The L-bend's transverse force FP2x belongs to the L-bend's report only:
    // a ticked vertical leg of the L-bend must not put it into a U-bend or
    // axial report.
    fpp_add_value(t, "LB_rohr_QK2_text", [](M m) -> V {
        if (m.module != FppModule::LBend)
            return std::nullopt;
        return fpp_with_unit(LBogen->Panel101, " kN");
    });
    fpp_add_value(t, "LB_rohr_FPK2x_text", [](M m) -> V {
        if (m.module != FppModule::LBend)
            return std::nullopt;
        return fpp_with_unit(LBogen->Panel89, " kN");
    });
    fpp_add_value(t, "LB_rohr_FPK_text", [](M m) -> V { return fpp_with_unit(m.fixedPoint, " kN"); });
    fpp_add_value(t, "LB_rohr_LE", [](M m) -> V {
        return m.module == FppModule::LBend ? fpp_text(150) : fpp_text(150) + QStringLiteral("/2");
    });
    fpp_add_value(t, "LB_rohr_LE_text", [](M m) -> V { return fpp_with_unit(m.lengthChange, " mm"); });
    fpp_add_fixed(t, "LB_rohr_mLA", [] { return fpp_text(176) + QStringLiteral(" LA"); });
    t.add(QStringLiteral("LB_rohr_mLA_text"), [](ReportCall& c) {
        double minimum = 0;
        for (const FppControls& m : fpp_current_modules())
            if (fpp_is_bend(m))
                minimum = fpp_number(m.minimumLeg);
        c.set(FormatFloat(QStringLiteral("0 mm"), minimum * 1000));
    });

    // The axial compensator's own lines read its window whatever report is prepared.
    fpp_add_fixed(t, "AX_rohr_FK", [] { return fpp_text(84) + QStringLiteral(" FF"); });
    fpp_add_fixed(t, "AX_rohr_FK_text", [] { return Axial ? fpp_with_unit(Axial->Panel17, " kN") : QString(); });
    fpp_add_fixed(t, "AX_rohr_PD", [] { return fpp_text(202); });
    fpp_add_fixed(t, "AX_rohr_PD_text", [] {
        return Axial ? FormatFloat(QStringLiteral("0.0 bar"), fpp_number(Axial->Edit3)) : QString();
    });
    fpp_add_fixed(t, "AX_rohr_BQ", [] { return fpp_text(23); });
    fpp_add_fixed(t, "AX_rohr_BQ_text", [] {
        return Axial ? fixed_point_bellows_area_text(Axial->Edit4->text(), Axial->ComboBox3->itemIndex(),
                                                     fpp_number(Axial->Panel15), fpp_number(Axial->Edit3), fpp_text(1450))
                     : QString();
    });
    fpp_add_fixed(t, "AX_rohr_FR", [] { return fpp_text(85); });
    fpp_add_fixed(t, "AX_rohr_FR_text", [] {
        return Axial ? fixed_point_spring_rate_text(Axial->Edit13->text(), Axial->ComboBox2->itemIndex()) : QString();
    });
    fpp_add_fixed(t, "AX_rohr_FH", [] { return fpp_text(123) + QStringLiteral(" FH"); });
    fpp_add_fixed(t, "AX_rohr_FH_text", [] {
        return Axial ? FormatFloat(QStringLiteral("0.00 kN"), fpp_number(Axial->Panel15)) : QString();
    });
    fpp_add_fixed(t, "AX_rohr_AS", [] { return fpp_text(22); });
    fpp_add_fixed(t, "AX_rohr_AS_text", [] {
        return Axial ? FormatFloat(QStringLiteral("0.0 N/mm^2"), fpp_number(Axial->Panel12)) : QString();
    });
}
