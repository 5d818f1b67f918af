#include "FormCreation.h"

#include "Abkuerzung.h"
#include "Abschnitteu.h"
#include "adresse.h"
#include "Anschrift.h"
#include "archiv.h"
#include "Auslastung_trastelu.h"
#include "Auswahl_landu.h"
#include "auswahlfensteru.h"
#include "Auto_belastungu.h"
#include "Axialu.h"
#include "B1u.h"
#include "B2u.h"
#include "B3u.h"
#include "B4u.h"
#include "B5u.h"
#include "Bauteil1a.h"
#include "bearbeiter.h"
#include "benutzerdefinierteES.h"
#include "Berechnung_deu.h"
#include "bolzenankeru.h"
#include "Brandu.h"
#include "Bslf_auswahlu.h"
#include "Bslfu.h"
#include "Bt_brechnungu.h"
#include "DatenAK.h"
#include "DatenFDG.h"
#include "datenforu.h"
#include "DatenGW.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenmodulR.h"
#include "DatenMWS.h"
#include "DatenNCu.h"
#include "DatenSO.h"
#include "DatenSS.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DatenWBD.h"
#include "DatenWD.h"
#include "DatenWK.h"
#include "DB_Speicheru.h"
#include "DBTeile.h"
#include "DE_gew_msu.h"
#include "DF_AK_STXXu.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_RSchelleu.h"
#include "DF_RL_UBogenu.h"
#include "DF_UG_RS.h"
#include "DF_Zelmor_Traegeru.h"
#include "Druck1.h"
#include "Druckop.h"
#include "Duebelu.h"
#include "Eing_01.h"
#include "Eing_02.h"
#include "Eing_ms.h"
#include "Einstellungen.h"
#include "F_punkte.h"
#include "Fahnenu.h"
#include "Fastseitenu.h"
#include "FWD_XXX.h"
#include "ReportVariables.h"
#include "handbuch.h"
#include "Image_BT.h"
#include "InfoBox.h"
#include "kanalu.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "konstruktionsauswahlu.h"
#include "kunden_logo.h"
#include "Kurzzeichen.h"
#include "L_bogen.h"
#include "Lageru.h"
#include "matrix4Cu.h"
#include "Momentu1.h"
#include "Ms_tr_251.h"
#include "Ms_tr_26.h"
#include "pfadang.h"
#include "profilhalteru.h"
#include "progress.h"
#include "progress_bslf.h"
#include "projektaxial1.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektstatik.h"
#include "projektUBogen.h"
#include "projektzwischen.h"
#include "Pu_anpassenu.h"
#include "Pu_de_stu.h"
#include "Pu_imageu.h"
#include "Pu_tx_de_fbu.h"
#include "Qbelastungu.h"
#include "Sonderrohreu.h"
#include "speicher.h"
#include "speicher_paint01.h"
#include "speicher_paint04.h"
#include "speicher_paint_graph.h"
#include "speicher_Traeger.h"
#include "Speicher_trastelu.h"
#include "Sprachspeicheru.h"
#include "Statik01.h"
#include "Stwrohru.h"
#include "system100120.h"
#include "U_bogenu.h"
#include "Umrechnungu.h"
#include "verformung.h"
#include "Vorauswahlu.h"
#include "wand.h"
#include "Warnungu.h"
#include "Werbungu.h"
#include "zelmor_bauteile.h"
#include "zelmoradresse.h"
#include "zelmorbild.h"
#include "zelmoredit.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"

#include "Forms.h"
#include "FoundationRoutines.h"
#include "ApplyLanguage.h"
#include "LanguageRegistry.h"

#include <algorithm>
#include <iterator>

namespace {

template <class T>
ProgramWindow window(FormRef<T>& ref)
{
    ProgramWindow w;
    w.ref = &ref;
    w.get = [&ref]() -> TForm* { return ref.get(); };
    w.existing = [&ref]() -> TForm* { return ref.existing(); };
    w.destroy = [&ref] {
        T* form = ref.existing();
        ref.disarm();
        ref = nullptr;
        delete form;
    };
    return w;
}

// Each form is created by the application object, which fires its OnCreate
// before the next one is built: a later constructor may rely on every
// earlier instance.
std::vector<ProgramWindow> all_windows()
{
    return {
        window(ZelPlan),
        window(InfoBox),
        window(Statik1),
        window(Graph01),
        window(Festp_01),
        window(Eingabe01),
        window(WERBUNG),
        window(druckoption),
        window(DBTeile),
        window(KBelastungen),
        window(Duebel),
        window(knick),
        window(speicher),
        window(Anschrift),
        window(Drucken),
        window(DataModule1),
        window(DataModule2),
        window(Bauteil1a),
        window(datenformular),
        window(DatenmodulR),
        window(rechteckkanal),
        window(Axial),
        window(zelmoradresse),
        window(Einstellungen),
        window(Warnung),
        window(vorauswahl),
        window(zwspeicher),
        window(adresse),
        window(brand),
        window(projektstatik),
        window(projektUBogen),
        window(projektzwischen),
        window(projektaxial1),
        window(projektFP1),
        window(Datenmodul_WK),
        window(Datenmodul_MS),
        window(progress),
        window(system100120),
        window(pfadang),
        window(bearbeiter),
        window(Fahnen),
        window(abschnitte),
        window(UBogen),
        window(sprachspeicher),
        window(fastseiten),
        window(archiv),
        window(moment),
        window(traeger10251),
        window(LBogen),
        window(Datenmodul_Wand),
        window(Datenmodul_SK),
        window(Datenmodul_SMD),
        window(Datenmodul_UG),
        window(Datenmodul_GW),
        window(Datenmodul_WBD),
        window(Datenmodul_AK),
        window(Datenmodul_ST),
        window(Datenmodul_FDG),
        window(Datenmodul_TPTXX),
        window(datenmodulTrastel),
        window(Lager),
        window(Datenmodul_MWS),
        window(qbelastung),
        window(Datenmodul_NC),
        window(Kurzzeichen),
        window(EingMS),
        window(STWRohre),
        window(traeger1026),
        window(Eingabe02),
        window(wand),
        window(Datenmodul_So),
        window(auto_belastung),
        window(B1),
        window(B2),
        window(B3),
        window(B4),
        window(B5),
        window(handbuch),
        window(projektLBogen1),
        window(kunden_logo),
        window(matrix4C),
        window(zelmoredit),
        window(zelmorbild),
        window(DE_gew_ms),
        window(speicher_Trastel),
        window(auswahlfenster),
        window(DF_AK_TXX),
        window(DF_Zelmor_Traeger),
        window(speicher_Traeger),
        window(verformung),
        window(konstruktionsauswahl),
        window(bolzenanker),
        window(berechnung_DE),
        window(PU_TX_DE_FB),
        window(PU_Image),
        window(zelmor_bauteile),
        window(DF_AK_STXX),
        window(DF_Kraft),
        window(PU_DE_ST),
        window(DB_Speicher),
        window(benutzerdefinierteES),
        window(umrechnung),
        window(auslastung_trastel),
        window(DF_RL_LBogen),
        window(DF_RL_UBogen),
        window(DF_RL_Axial),
        window(BSLF),
        window(bslf_auswahl),
        window(progress_bslf),
        window(DF_RL_RSchelle),
        window(DF_UG_RS),
        window(FWD_80_600),
        window(auswahl_Land),
        window(profilhalter),
        window(speicher_paint01),
        window(speicher_paint04),
        window(speicher_paint_graph),
        window(Image_BT),
        window(etc),
        window(DF_RL_FPunkt),
        window(BT_berechnung),
        window(sonderrohre),
        window(pu_anpassen),
    };
}

// Made at start, each for what the start relies on: the main window comes
// first and becomes the main form; the start window and the five banner
// windows show as they are made. The others have timers that serve other
// windows from the start, whether or not the user ever opens them: the print
// options load the stored print switches that every report reads; the
// element list's two-second watch tells the first step in the status line
// and recalculates when the element count changes; the portal results'
// sequence runs once after the start; the component load view shows or
// hides the workbench button "Belastung - Bauteile" with its list. Every
// other window's timers serve only their own window.
bool made_at_start(const ProgramWindow& w)
{
    const FormRefBase* at_start[] = {&ZelPlan,     &WERBUNG, &B1,          &B2,           &B3, &B4, &B5,
                                     &druckoption, &DBTeile, &PU_TX_DE_FB, &BT_berechnung};
    return std::find(std::begin(at_start), std::end(at_start), w.ref) != std::end(at_start);
}

}

const std::vector<ProgramWindow>& program_windows()
{
    static const std::vector<ProgramWindow> windows = all_windows();
    return windows;
}

void create_all_forms(FormMaking making)
{
    // A window made after the language was applied catches up on it, and
    // one made after the docking takes its place in the main window.
    FormRefBase::set_made_hook([](TForm* form) {
        apply_language_to_window(form);
        const bool fixedPoint = form == LBogen.existing() || form == UBogen.existing() || form == Axial.existing()
                                || form == Festp_01.existing();
        if (!fixedPoint)
            return;
        // The language translates these with the editor's texts.
        if (language_applied())
            translate_fixed_point_window(form);
        if (TZelPlan* main = ZelPlan.existing())
            main->dock_late_window(form);
    });
    for (const ProgramWindow& w : program_windows()) {
        // Armed in the order of the list: a constructor run from here finds
        // the windows after its own still empty, as when every window was
        // made at start.
        w.ref->arm();
        if (making == FormMaking::all_at_start || made_at_start(w))
            w.get();
        else if (w.ref == &sprachspeicher)
            // The text-store window installs where every text is looked up
            // when it is made; without it the lookup is installed in its place.
            install_language_sources();
    }

    // Every report asks the one provider for its variables.
    install_report_variable_provider();
}

void destroy_all_forms()
{
    const std::vector<ProgramWindow>& windows = program_windows();
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        w->destroy();
    FormRefBase::set_made_hook(nullptr);
    if (Application)
        Application->setMainForm(nullptr);
}
