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

namespace {

// Each form is created by the application object, which fires its OnCreate
// before the next one is built: a later constructor may rely on every
// earlier instance.
template <class T>
void create(T*& instance)
{
    Application->CreateForm(instance);
}

template <class T>
void destroy(T*& instance)
{
    T* form = instance;
    instance = nullptr;
    delete form;
}

}

void create_all_forms()
{
    create(ZelPlan);
    create(InfoBox);
    create(Statik1);
    create(Graph01);
    create(Festp_01);
    create(Eingabe01);
    create(WERBUNG);
    create(druckoption);
    create(DBTeile);
    create(KBelastungen);
    create(Duebel);
    create(knick);
    create(speicher);
    create(Anschrift);
    create(Drucken);
    create(DataModule1);
    create(DataModule2);
    create(Bauteil1a);
    create(datenformular);
    create(DatenmodulR);
    create(rechteckkanal);
    create(Axial);
    create(zelmoradresse);
    create(Einstellungen);
    create(Warnung);
    create(vorauswahl);
    create(zwspeicher);
    create(adresse);
    create(brand);
    create(projektstatik);
    create(projektUBogen);
    create(projektzwischen);
    create(projektaxial1);
    create(projektFP1);
    create(Datenmodul_WK);
    create(Datenmodul_MS);
    create(progress);
    create(system100120);
    create(pfadang);
    create(bearbeiter);
    create(Fahnen);
    create(abschnitte);
    create(UBogen);
    create(sprachspeicher);
    create(fastseiten);
    create(archiv);
    create(moment);
    create(traeger10251);
    create(LBogen);
    create(Datenmodul_Wand);
    create(Datenmodul_SK);
    create(Datenmodul_SMD);
    create(Datenmodul_UG);
    create(Datenmodul_GW);
    create(Datenmodul_WBD);
    create(Datenmodul_AK);
    create(Datenmodul_ST);
    create(Datenmodul_FDG);
    create(Datenmodul_TPTXX);
    create(datenmodulTrastel);
    create(Lager);
    create(Datenmodul_MWS);
    create(qbelastung);
    create(Datenmodul_NC);
    create(Kurzzeichen);
    create(EingMS);
    create(STWRohre);
    create(traeger1026);
    create(Eingabe02);
    create(wand);
    create(Datenmodul_So);
    create(auto_belastung);
    create(B1);
    create(B2);
    create(B3);
    create(B4);
    create(B5);
    create(handbuch);
    create(projektLBogen1);
    create(kunden_logo);
    create(matrix4C);
    create(zelmoredit);
    create(zelmorbild);
    create(DE_gew_ms);
    create(speicher_Trastel);
    create(auswahlfenster);
    create(DF_AK_TXX);
    create(DF_Zelmor_Traeger);
    create(speicher_Traeger);
    create(verformung);
    create(konstruktionsauswahl);
    create(bolzenanker);
    create(berechnung_DE);
    create(PU_TX_DE_FB);
    create(PU_Image);
    create(zelmor_bauteile);
    create(DF_AK_STXX);
    create(DF_Kraft);
    create(PU_DE_ST);
    create(DB_Speicher);
    create(benutzerdefinierteES);
    create(umrechnung);
    create(auslastung_trastel);
    create(DF_RL_LBogen);
    create(DF_RL_UBogen);
    create(DF_RL_Axial);
    create(BSLF);
    create(bslf_auswahl);
    create(progress_bslf);
    create(DF_RL_RSchelle);
    create(DF_UG_RS);
    create(FWD_80_600);
    create(auswahl_Land);
    create(profilhalter);
    create(speicher_paint01);
    create(speicher_paint04);
    create(speicher_paint_graph);
    create(Image_BT);
    create(etc);
    create(DF_RL_FPunkt);
    create(BT_berechnung);
    create(sonderrohre);
    create(pu_anpassen);

    // Every report asks the one provider for its variables.
    install_report_variable_provider();
}

void destroy_all_forms()
{
    destroy(pu_anpassen);
    destroy(sonderrohre);
    destroy(BT_berechnung);
    destroy(DF_RL_FPunkt);
    destroy(etc);
    destroy(Image_BT);
    destroy(speicher_paint_graph);
    destroy(speicher_paint04);
    destroy(speicher_paint01);
    destroy(profilhalter);
    destroy(auswahl_Land);
    destroy(FWD_80_600);
    destroy(DF_UG_RS);
    destroy(DF_RL_RSchelle);
    destroy(progress_bslf);
    destroy(bslf_auswahl);
    destroy(BSLF);
    destroy(DF_RL_Axial);
    destroy(DF_RL_UBogen);
    destroy(DF_RL_LBogen);
    destroy(auslastung_trastel);
    destroy(umrechnung);
    destroy(benutzerdefinierteES);
    destroy(DB_Speicher);
    destroy(PU_DE_ST);
    destroy(DF_Kraft);
    destroy(DF_AK_STXX);
    destroy(zelmor_bauteile);
    destroy(PU_Image);
    destroy(PU_TX_DE_FB);
    destroy(berechnung_DE);
    destroy(bolzenanker);
    destroy(konstruktionsauswahl);
    destroy(verformung);
    destroy(speicher_Traeger);
    destroy(DF_Zelmor_Traeger);
    destroy(DF_AK_TXX);
    destroy(auswahlfenster);
    destroy(speicher_Trastel);
    destroy(DE_gew_ms);
    destroy(zelmorbild);
    destroy(zelmoredit);
    destroy(matrix4C);
    destroy(kunden_logo);
    destroy(projektLBogen1);
    destroy(handbuch);
    destroy(B5);
    destroy(B4);
    destroy(B3);
    destroy(B2);
    destroy(B1);
    destroy(auto_belastung);
    destroy(Datenmodul_So);
    destroy(wand);
    destroy(Eingabe02);
    destroy(traeger1026);
    destroy(STWRohre);
    destroy(EingMS);
    destroy(Kurzzeichen);
    destroy(Datenmodul_NC);
    destroy(qbelastung);
    destroy(Datenmodul_MWS);
    destroy(Lager);
    destroy(datenmodulTrastel);
    destroy(Datenmodul_TPTXX);
    destroy(Datenmodul_FDG);
    destroy(Datenmodul_ST);
    destroy(Datenmodul_AK);
    destroy(Datenmodul_WBD);
    destroy(Datenmodul_GW);
    destroy(Datenmodul_UG);
    destroy(Datenmodul_SMD);
    destroy(Datenmodul_SK);
    destroy(Datenmodul_Wand);
    destroy(LBogen);
    destroy(traeger10251);
    destroy(moment);
    destroy(archiv);
    destroy(fastseiten);
    destroy(sprachspeicher);
    destroy(UBogen);
    destroy(abschnitte);
    destroy(Fahnen);
    destroy(bearbeiter);
    destroy(pfadang);
    destroy(system100120);
    destroy(progress);
    destroy(Datenmodul_MS);
    destroy(Datenmodul_WK);
    destroy(projektFP1);
    destroy(projektaxial1);
    destroy(projektzwischen);
    destroy(projektUBogen);
    destroy(projektstatik);
    destroy(brand);
    destroy(adresse);
    destroy(zwspeicher);
    destroy(vorauswahl);
    destroy(Warnung);
    destroy(Einstellungen);
    destroy(zelmoradresse);
    destroy(Axial);
    destroy(rechteckkanal);
    destroy(DatenmodulR);
    destroy(datenformular);
    destroy(Bauteil1a);
    destroy(DataModule2);
    destroy(DataModule1);
    destroy(Drucken);
    destroy(Anschrift);
    destroy(speicher);
    destroy(knick);
    destroy(Duebel);
    destroy(KBelastungen);
    destroy(DBTeile);
    destroy(druckoption);
    destroy(WERBUNG);
    destroy(Eingabe01);
    destroy(Festp_01);
    destroy(Graph01);
    destroy(Statik1);
    destroy(InfoBox);
    destroy(ZelPlan);
    if (Application)
        Application->setMainForm(nullptr);
}
