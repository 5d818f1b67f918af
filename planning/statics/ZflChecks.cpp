// The checks after the beam analysis: C5 (an angle bracket standing
// without a rail), C6 (buckling) and C7 (horizontal force on the supports).
#include "Zfl01.h"

#include "ADODB.h"
#include "AnchorCalc.h"
#include "BeamSolverState.h"
#include "Dialogs.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "MemberChecks.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "StaticsAccess.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <cmath>

void TGraph01::C5Click(TObject*)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    const BracketMember m = find_bracket_member(read_abschn_rows(*q), CarrierCatalogue::standard());
    if (m.kind == BracketMemberKind::SmallBracket) {
        ZelPlan->SpeedButton28->setDown(false);
        Application->MessageBox(lookup_text(464, 0), lookup_text(141, 0), MB_OK);
        return;
    }
    if (m.kind != BracketMemberKind::LargeBracket)
        return;
    TBeamSolverState& st = beam_solver_state();
    st.memberStart = m.memberStart;
    st.memberEnd = m.memberEnd;
    ZelPlan->Panel18->setCaption(m.railText);
    speicher->GK->setText(FloatToStr(m.weight));
    speicher->IY->setText(FloatToStr(m.Iy));
    speicher->WY->setText(FloatToStr(m.Wy));
    berechnung_DE->Edit3->setText(FloatToStr(m.Iy));
    berechnung_DE->Edit4->setText(FloatToStr(m.Wy));
    berechnung_DE->Edit2->setText(FormatFloat(QStringLiteral("0.00000"), m.weight));
    berechnung_DE->Edit1->setText(FormatFloat(QStringLiteral("0.00"), 210000));
    st.bendingStiffness = m.bendingStiffness;
    ZelPlan->SpeedButton28->setDown(true);
    Steuerung->setTag(1);
    Steuerung2->setTag(100);
}

namespace {

// The axial force of a support element in a ceiling or floor construction
// (kN): this run's horizontal force total, as the anchor calculation adds
// it up after this stage (the horizontal forces this stage writes plus the
// load model's weight sum). The editor's Fh field still holds the previous
// run's value, or another construction's, at this point.
double support_axial_force(const std::vector<AbschnRow>& rows, int k)
{
    if (k == 0)
        return 0;
    std::vector<AbschnRow> withForces = rows;
    check_buckling(withForces, k, 0, CarrierCatalogue::standard());
    return horizontal_force_total(withForces, parse_number(Graph01->Edit2->text()));
}

}  // namespace

void TGraph01::C6Click(TObject*)
{
    const int k = int(std::trunc(StrToFloat(Statik1->konstruk->caption())));
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    ZelPlan->Panel19->setCaption(QString());
    std::vector<AbschnRow> rows = read_abschn_rows(*q);
    const BucklingResult r = check_buckling(rows, k, support_axial_force(rows, k), CarrierCatalogue::standard());
    write_abschn_rows(*q, rows);
    if (r.overloaded) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->kontroll->setTag(1);
        show_statics_warnings_page(true);
        if (datenformular->Fehler03->tag() == 0) {
            datenformular->Fehler03->setTag(1);
            add_statics_warning(lookup_text(284, 0), 0);
            add_statics_warning(lookup_text(465, 0) + QLatin1Char(' ') + lookup_text(100, 0) + QStringLiteral("! ")
                                    + lookup_text(141, 0),
                                0);
        }
    }
    if (r.tooSlender) {
        ZelPlan->SpeedButton28->setDown(false);
        show_statics_warnings_page(false);
        if (datenformular->Fehler07->tag() == 0) {
            datenformular->Fehler07->setTag(1);
            add_statics_warning(lookup_text(141, 0) + QStringLiteral(" (") + lookup_text(466, 0)
                                    + QStringLiteral(" > 200)"),
                                0);
        }
    }
    if (!r.markedStrut.isEmpty())
        ZelPlan->Panel19->setCaption(r.markedStrut);
    if (r.slenderConsole) {
        show_statics_warnings_page(false);
        knick->Panel3->setTag(1);
        knick->Show();
    }
    if (!r.notCheckable.isEmpty()) {
        // A member whose forces are no finite numbers is no passed check.
        ZelPlan->SpeedButton28->setDown(false);
        show_statics_warnings_page(true);
        for (const QString& member : r.notCheckable)
            add_statics_warning(lookup_text(466, 0) + QStringLiteral(": ") + member + QLatin1Char(' ')
                                    + lookup_text(409, 0) + QStringLiteral("! ") + lookup_text(141, 0),
                                0);
    }
}

void TGraph01::C7Click(TObject*)
{
    const int k = StrToInt(Statik1->konstruk->caption());
    const double Hh = parse_number(Edit3->text());
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    std::vector<AbschnRow> rows = read_abschn_rows(*q);
    const HorizontalShareResult r =
        share_horizontal_force(rows, k, Hh, B6a->caption(), B6b->caption(), CarrierCatalogue::standard());
    if (!r.unstable) {
        Statik1->Panel19->setCaption(QString());
    } else {
        Statik1->Panel19->setCaption(lookup_text(146, 0) + QStringLiteral("???"));
        ZelPlan->SpeedButton28->setDown(false);
        show_statics_warnings_page(true);
        if (datenformular->Fehler02->tag() == 0) {
            datenformular->Fehler02->setTag(1);
            add_statics_warning(lookup_text(284, 0), 0);
            add_statics_warning(lookup_text(142, 0) + QLatin1Char('!'), 0);
        }
    }
    write_abschn_rows(*q, rows);
    TStringGrid* grid = KBelastungen->StringGrid1;
    for (const HorizontalShareCell& cell : r.cells)
        grid->setCells(cell.column, cell.row, cell.text);
    // The grid still holds the previous run's rows here; the bearing
    // reactions refill it and mark its breaches. Marking now would warn
    // about forces of a construction that no longer exists.
}
