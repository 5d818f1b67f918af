// The statics report's system-data page (rail, length, weight, section
// values, partial factors, yield strength, permissible stress, modulus),
// the headings of the load and bearing tables, the errors-and-warnings block
// and the remarks on the calculation. The block after "ms" computes the
// rail's weight and section values on every call, because the names after
// it read them.
#include "ReportVariables.h"

#include "Axialu.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "ComCtrls.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Fastseitenu.h"
#include "Graphics.h"
#include "L_bogen.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "SystemDataValues.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "matrix4Cu.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "projektstatik.h"
#include "speicher.h"

namespace {

// Keys of what the block after "ms" leaves for the later names.
const QString kSysX1 = QStringLiteral("rail.x1");
const QString kSysX2 = QStringLiteral("rail.x2");
const QString kSysG = QStringLiteral("rail.G");
const QString kSysWe = QStringLiteral("rail.We");
const QString kSysIe = QStringLiteral("rail.Ie");
const QString kSysWpl = QStringLiteral("rail.Wpl");

QString sys_text(int n)
{
    return lookup_text(n, 10);
}

bool sys_ceiling_with_anchors()
{
    return matrix4C && matrix4C->DE_AN_Pontix->down();
}

bool sys_fire_case()
{
    return report_fire_case();
}

QString sys_rail_line()
{
    return Graph01 ? Graph01->Panel15->caption() : QString();
}

QString sys_first_rail_record()
{
    return berechnung_DE ? report_line(berechnung_DE->LB_MS->items().list(), 0) : QString();
}

QString sys_number(double v)
{
    return QString::number(v, 'g', 17);
}

double sys_shared_number(const ReportCall& c, const QString& key)
{
    return c.shared.value(key).toDouble();
}

void sys_rail_block(ReportCall& c)
{
    double g = 0;
    double x1 = 0;
    double x2 = 0;
    if (sys_ceiling_with_anchors()) {
        g = StrToFloat(berechnung_DE->Edit2->text());
        // The ceiling engine writes the rail's record when it calculates;
        // before that there is no length, and the weight stays unscaled.
        const QString record = sys_first_rail_record();
        x2 = record.isEmpty() ? 0.0 : StrToFloat(extract_field(record, 2));
    } else {
        g = StrToFloat(speicher ? speicher->GK->text() : QStringLiteral("0"));
        x1 = parse_number(ZelPlan ? ZelPlan->ax1->caption() : QString());
        x2 = parse_number(ZelPlan ? ZelPlan->ax2->caption() : QString());
    }
    c.shared.insert(kSysX1, sys_number(x1));
    c.shared.insert(kSysX2, sys_number(x2));
    c.shared.insert(kSysG, system_data_weight_per_metre(system_data_scaled_weight(g, x1, x2)));
    if (sys_ceiling_with_anchors()) {
        c.shared.insert(kSysWe, berechnung_DE->Edit4->text());
        c.shared.insert(kSysIe, berechnung_DE->Edit3->text());
    } else {
        c.shared.insert(kSysWe, speicher ? speicher->WY->text() : QString());
        c.shared.insert(kSysIe, speicher ? speicher->IY->text() : QString());
    }
    const double wpl = StrToFloat(brand ? brand->Panel5->caption() : QStringLiteral("0")) / 1000.0;
    c.shared.insert(kSysWpl, sys_number(wpl));
}

void sys_fixed(ReportBranchTable& t, const char* name, int n)
{
    t.add(QLatin1String(name), [n](ReportCall& c) { c.set(sys_text(n)); });
}

QString sys_rail_length(const ReportCall& c)
{
    const int leg = system_data_bracket_leg(system_data_designation(sys_rail_line()), CarrierCatalogue::standard());
    if (leg > 0)
        return QStringLiteral("L = %1 mm").arg(leg);
    return FormatFloat(QStringLiteral("L = 0 mm"), sys_shared_number(c, kSysX2) - sys_shared_number(c, kSysX1));
}

QString sys_weight(const ReportCall& c)
{
    if (sys_ceiling_with_anchors())
        return QStringLiteral("G = ") + extract_field(sys_first_rail_record(), 5) + QStringLiteral(" kg/m");
    const CarrierCatalogue& catalogue = CarrierCatalogue::standard();
    const QString railLine = sys_rail_line();
    // A cantilever bracket and the angle brackets are pieces of fixed length:
    // their weight is that of the piece.
    if (system_data_is_cantilever(railLine, catalogue))
        return QStringLiteral("G = ")
               + FormatFloat(QStringLiteral("0.000"), StrToFloat(speicher->GK->text()) * 1000.0 / 9.81)
               + QStringLiteral(" kg");
    if (system_data_bracket_leg(system_data_designation(railLine), catalogue) > 0)
        return FormatFloat(QStringLiteral("0.00"), StrToFloat(speicher->GK->text()) * 1000.0 / 9.81)
               + QStringLiteral(" kg/m");
    return QStringLiteral("G = ") + c.shared.value(kSysG) + QStringLiteral(" kg/m");
}

QString sys_load_factor()
{
    if (sys_fire_case() || !ZelPlan)
        return QString();
    QString w = sys_text(701) + system_data_load_factor_piece(ZelPlan->ToolButton3->caption());
    switch (ZelPlan->ToolButton3->tag()) {
    case 135:
        w += QLatin1Char('(') + sys_text(426) + QLatin1Char(')');
        break;
    case 140:
        w += QLatin1Char('(') + sys_text(427) + QLatin1Char(')');
        break;
    case 150:
        w += QLatin1Char('(') + sys_text(428) + QLatin1Char(')');
        break;
    default:
        break;
    }
    return w;
}

QString sys_yield_strength()
{
    // The fire case designs with the fire check's strength, at most 235 N/mm^2
    // whatever cold forming raised the rail's to: the proof prints the value
    // its moments were computed with.
    const bool fire = sys_fire_case() && parse_number(brand->Panel7->caption()) > 0;
    const double fy = fire ? StrToFloat(brand->Panel7->caption())
                           : StrToFloat(ZelPlan ? ZelPlan->Panel20->caption() : QStringLiteral("0"));
    QString w = sys_text(247) + QStringLiteral(" fy,k = ") + FormatFloat(QStringLiteral("0.0"), fy)
                + QStringLiteral(" N/mm^2");
    // The remark must not depend on the decimal separator of the locale.
    if (system_data_is_cold_formed(fy))
        w += QLatin1Char(' ') + sys_text(424);
    return w;
}

QString sys_modulus()
{
    QString w;
    if (!sys_fire_case()) {
        const QString e = sys_ceiling_with_anchors() ? berechnung_DE->Edit1->text()
                                                     : (brand ? brand->Panel10->caption() : QString());
        // The modulus is the calculation's: before the first one it is not
        // known, and the report says so rather than guess a material.
        const QString modulus = Trim(e).isEmpty() ? QStringLiteral("-")
                                                  : FormatFloat(QStringLiteral("0"), StrToFloat(e) / 1000.0);
        w = sys_text(70) + QStringLiteral(" = ") + modulus + QStringLiteral(" kN/mm^2");
    }
    return w + QLatin1Char('\n');
}

QString sys_limits_exceeded()
{
    return sys_text(8) + QLatin1Char(' ') + sys_text(923);
}

QString sys_cover_alarm()
{
    CoverAlarmInput in;
    in.warningLines = Statik1 ? Statik1->Memo1->lines().Count() : 0;
    in.errorDisplayOn = ZelPlan && ZelPlan->TB_Fehler->down();
    // The portal and pipe-clamp covers ask too: the rail's result panels
    // may hold no figure then, which is no stress at all, not a failed
    // report.
    in.maxStress = StrToFloatDef(Statik1 ? Statik1->maxBS->caption() : QString(), 0);
    in.allowedStress = StrToFloatDef(Statik1 ? Statik1->Panel11->caption() : QString(), 0);
    in.fireSwitchedOn = ZelPlan && ZelPlan->feuer->tag() == 1;
    in.fireDeflectionRatio = StrToFloatDef(brand ? brand->Edit2->text() : QString(), 0);
    in.fireCase = sys_fire_case();
    return system_data_cover_alarm(in) ? sys_limits_exceeded() : QString();
}

// The warnings rows, whether the list form keeps them in a list or a memo.
const TStrings& sys_rows(TListBox* list)
{
    return list->items();
}
[[maybe_unused]] const TStrings& sys_rows(TMemo* memo)
{
    return memo->lines();
}

QString sys_warnings_text()
{
    QString w;
    if (report_module_is(1) && fastseiten) {
        const int row = report_rec_no(QStringLiteral("UserPage2_4"));
        const QString line = sys_rows(fastseiten->LB_FW).Strings(row);
        w.clear();
        // The alarm and the whole warnings text stand once, under the
        // page's heading: the list's first row is its empty opening line.
        // Added to every row, they printed the alarm after each warning.
        if (row > 0)
            return line;
        QString fireDeflection;
        if (sys_fire_case()) {
            const double e = StrToFloat(brand->Edit2->text());
            if (e > 1.0)
                fireDeflection = QLatin1Char('\n')
                                 + sys_text(1891).arg(brand->Edit1->text(),
                                                      FormatFloat(QStringLiteral("0.0 %"), e * 100.0 - 100.0))
                                 + QStringLiteral(" \n");
        }
        w = fireDeflection;
        if (ZelPlan && ZelPlan->Panel11->caption() == QLatin1String("1"))
            w = lookup_text(7, 0) + QLatin1Char('\n') + (Statik1 ? Statik1->Memo1->text() : QString());
        // The exceeded fire deflection is a failed check of its own: it
        // follows the alarm rather than giving way to it.
        if (Statik1 && Statik1->Memo1->lines().Count() >= 3)
            w = lookup_text(7, 0) + fireDeflection;
        w = line + w;
    }
    // A pipe module's window is asked only when its report runs: asking
    // would make it.
    auto faultPanel = [](int m) -> TPanel* {
        switch (m) {
        case 2: return LBogen ? LBogen->Panel15 : nullptr;
        case 3: return UBogen ? UBogen->Panel15 : nullptr;
        default: return Axial ? Axial->Panel15 : nullptr;
        }
    };
    for (int m = 2; m <= 4; ++m) {
        if (report_module_is(m)) {
            TPanel* panel = faultPanel(m);
            w = panel && panel->color() != clWhite ? sys_text(7) : QString();
        }
    }
    if (report_module_is(5)) {
        const bool fault = Festp_01
                           && (Festp_01->Panel20->color() == clRed || Festp_01->Panel25->color() == clRed
                               || Festp_01->Edit5->color() == clRed);
        w = fault ? sys_text(7) : QString();
    }
    return w;
}

QString sys_calculation_remarks()
{
    QString w;
    if (report_module_is(1) && projektstatik) {
        const TStrings& lines = projektstatik->Memo5->lines();
        if (lines.Count() > 0 && druckoption && druckoption->CheckBox7->checked())
            w = report_line(lines.list(), report_rec_no(QStringLiteral("UserPage2_5")));
    }
    // Only the running module's project window: asking for one makes it.
    auto projectForm = [](int m) -> Tprojektstatik* {
        switch (m) {
        case 2: return projektLBogen1;
        case 3: return projektUBogen;
        case 4: return projektaxial1;
        default: return projektFP1;
        }
    };
    for (int m = 2; m <= 5; ++m) {
        if (report_module_is(m)) {
            Tprojektstatik* form = projectForm(m);
            if (form)
                w = form->Memo5->text();
        }
    }
    return w;
}

}  // namespace

void add_system_data_branches(ReportBranchTable& t)
{
    sys_fixed(t, "systemdaten", 255);
    sys_fixed(t, "profil", 199);
    t.add(QStringLiteral("teilsicherheitsbeiwert"), [](ReportCall& c) {
        c.set(sys_fire_case() ? QString() : sys_text(423));
    });
    t.add(QStringLiteral("werkstoffkennwert"), [](ReportCall& c) {
        c.set(sys_fire_case() ? sys_text(289) + QStringLiteral(" [20°]") : sys_text(289));
    });
    t.add(QStringLiteral("ms"), [](ReportCall& c) {
        const QString designation = system_data_designation(sys_rail_line());
        c.set(sys_fire_case() ? designation + QStringLiteral(" (") + brand->Panel6->caption() + QLatin1Char(')')
                              : designation);
    });
    t.add_block(QStringLiteral("ms"), sys_rail_block);
    t.add(QStringLiteral("ms_WpLast"), [](ReportCall& c) {
        c.set(sys_fire_case() ? FormatFloat(QStringLiteral("Wpl = 0.00 cm^3"), sys_shared_number(c, kSysWpl))
                              : QString());
    });
    t.add(QStringLiteral("ms_Lang"), [](ReportCall& c) { c.set(sys_rail_length(c)); });
    t.add(QStringLiteral("ms_EG"), [](ReportCall& c) { c.set(sys_text(177) + QStringLiteral(" [x]")); });
    t.add(QStringLiteral("gewicht"), [](ReportCall& c) { c.set(sys_weight(c)); });
    t.add(QStringLiteral("ms_WeLast"), [](ReportCall& c) {
        c.set(QStringLiteral("Wel = ") + FormatFloat(QStringLiteral("0.00"), StrToFloat(c.shared.value(kSysWe)))
              + QStringLiteral(" cm^3"));
    });
    t.add(QStringLiteral("ms_ieLast"), [](ReportCall& c) {
        c.set(QStringLiteral("Iel = ") + FormatFloat(QStringLiteral("0.00"), StrToFloat(c.shared.value(kSysIe)))
              + QStringLiteral(" cm^4"));
    });
    t.add(QStringLiteral("koordinate_x"), [](ReportCall& c) {
        QString p;
        if (c.k == 0)
            p = QStringLiteral("0");
        else if (c.k >= 1 && datenformular)
            p = datenformular->lagex0->text();
        c.set(QStringLiteral("x = ") + p + QStringLiteral(" mm"));
    });
    t.add(QStringLiteral("yM"), [](ReportCall& c) {
        c.set(sys_fire_case() || !ZelPlan ? QString() : sys_text(436) + ZelPlan->ToolButton1->caption().right(6));
    });
    t.add(QStringLiteral("ms_yF"), [](ReportCall& c) { c.set(sys_load_factor()); });
    t.add(QStringLiteral("streckgrenze"), [](ReportCall& c) { c.set(sys_yield_strength()); });
    t.add(QStringLiteral("zulbiegespannung"), [](ReportCall& c) {
        c.set(sys_text(307) + QLatin1Char(' ') + (Graph01 ? Graph01->Panel14->caption() : QString()));
    });
    t.add(QStringLiteral("emodul"), [](ReportCall& c) { c.set(sys_modulus()); });
    sys_fixed(t, "punktlasten", 204);
    sys_fixed(t, "streckenlasten", 246);
    sys_fixed(t, "lager_befestigung", 154);
    sys_fixed(t, "fehler_warnungen", 86);
    t.add(QStringLiteral("fehler_Deckblatt"), [](ReportCall& c) { c.set(sys_cover_alarm()); });
    t.add(QStringLiteral("fehler_RS"), [](ReportCall& c) {
        c.set(Statik1 && Statik1->Memo1->lines().Count() >= 1 ? sys_limits_exceeded() : QString());
    });
    t.add(QStringLiteral("fehler_warnungen_text"), [](ReportCall& c) { c.set(sys_warnings_text()); });
    sys_fixed(t, "anmerkung_zur_berechnung", 17);
    t.add(QStringLiteral("anmerkung_zur_berechnung_text"), [](ReportCall& c) { c.set(sys_calculation_remarks()); });
}
