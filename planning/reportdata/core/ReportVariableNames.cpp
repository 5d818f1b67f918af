// The report variables in the order the provider asks them. Generated once
// from the family lists; keep the order: a name that stands twice (in two
// letter cases, or twice alike) runs every branch it matches, the later
// one standing.
#include "ReportVariableNames.h"

namespace {

const char* const kReportChainNames[] = {
    // units, cover page, title block and footer
    "mm", "kN", "kNm", "Lagerkraft", "planungssystem", "bild_Logo", "DM_kund", "telkund", "tf_kund",
    "statik_portal", "statik", "bemessung", "projekt", "projektangabe", "baugruppe",
    "baugruppenangabe", "firma", "firmenangabe", "auftrag", "auftragsangabe", "bearbeiter",
    "bearbeiterangabe", "bildschrift", "DM04", "telfax", "tf_info", "nachweis", "blatt",
    "unterschrift", "brandstempel", "diesernachweis", "fuss", "Qxr", "zahl", "projektangabe_02",
    "projektangabe_portal", "seite_s", "seitedat",
    // system data, material, warnings and remarks
    "systemdaten", "profil", "teilsicherheitsbeiwert", "werkstoffkennwert", "ms", "ms_WpLast",
    "ms_Lang", "ms_EG", "gewicht", "ms_WeLast", "ms_ieLast", "koordinate_x", "yM", "ms_yF",
    "streckgrenze", "zulbiegespannung", "emodul", "punktlasten", "streckenlasten",
    "lager_befestigung", "fehler_warnungen", "fehler_Deckblatt", "fehler_RS",
    "fehler_warnungen_text", "anmerkung_zur_berechnung", "anmerkung_zur_berechnung_text",
    // statics rows: point loads, distributed loads, bearings
    "PL_Bez", "PL_xB", "PL_yB", "richtung", "PL_LastB", "PL_MB", "koordinaten", "Last", "Moment",
    "PL_Bez01", "PL_Bez02", "PL_x", "PL_y", "PL_R", "PL_Last", "PL_M", "SL_qLast", "SL_GLastB",
    "SL_xB", "SL_yB", "SL_qB", "SL_GB", "SL_Bez01", "SL_xa", "SL_xe", "SL_Last", "SL_GLast",
    "SL_EG", "LaBe_Bez01", "LaBe_x", "LaBe_y", "LaBe_dy", "LaBe_Fx", "LaBe_Fy", "LaBe_Mom",
    "LaBe_Ort", "LaBe_LK", "LaBe_xB", "LaBe_yB", "LaBe_dyB", "LaBe_FxB", "LaBe_FyB", "LaBe_M",
    // fire case and deflection limits
    "belastung_brandfall", "kennwerte", "h_bemessung", "feu_sicherheit", "feu_faktor",
    "feu_abmind_ky", "feu_vollplast", "feu_elast", "feu_abmind_kE", "feu_verh",
    "feuerwiderstandsdauer", "ausnutzungsgrad", "kennwerte_FD", "kennwerte_SB", "kennwerte_FA",
    "kennwerte_Ay", "kennwerte_VB", "kennwerte_EG", "kennwerte_AE", "kennwerte_VH", "kennwerte_AB",
    "formelbrand", "formelbrand_zeichen", "zul_verformung", "zul_verformung_2", "zul_verformung_3",
    "festpunkte",
    // fixed-point reports: pipe data
    "LB_L", "LB_LA", "LB_dx", "LB_rohrauswahl", "LB_rohrauswahl_text", "LB_rohr_AD",
    "LB_rohr_AD_text", "LB_rohr_WS", "LB_rohr_WS_text", "LB_rohr_L", "LB_rohr_L_text", "LB_rohr_LA",
    "LB_rohr_LA_text", "LB_rohrwerkstoff", "LB_rohrwerkstoff_text", "LB_rohr_TB", "LB_rohr_TB_text",
    "LB_rohr_TE", "LB_rohr_TE_text", "LB_rohr_EM", "LB_rohr_EM_text", "LB_rohr_ZS",
    "LB_rohr_ZS_text", "LB_eigen_text", "LB_rohr_G", "LB_rohr_G_text", "LB_rohr_Dichte_text",
    "LB_rohr_ISO", "LB_rohr_Koe", "LB_rohr_Koe_text", "LB_rohr_RKO", "LB_rohr_RKO_text",
    "AX_rohr_RKO_text", "UB_rohr_RKO_text", "FP_ergebnisse", "FP_bestellliste", "LB_rohr_BK",
    "LB_rohr_BK_text", "LB_rohr_BK2", "LB_rohr_BK2_text", "LB_rohr_RK", "LB_rohr_RK_text",
    "LB_rohr_RK2", "LB_rohr_RK2_text", "LB_rohr_EG", "LB_rohr_EG_text", "FP1", "FP2",
    "LB_rohr_FPK2x", "LB_rohr_FPK", "LB_rohr_QK", "LB_rohr_QK_text", "LB_rohr_QK2",
    "LB_rohr_QK2_text", "LB_rohr_FPK2x_text", "LB_rohr_FPK_text", "LB_rohr_LE", "LB_rohr_LE_text",
    "LB_rohr_mLA", "LB_rohr_mLA_text", "AX_rohr_FK", "AX_rohr_FK_text", "AX_rohr_PD",
    "AX_rohr_PD_text", "AX_rohr_BQ", "AX_rohr_BQ_text", "AX_rohr_FR", "AX_rohr_FR_text",
    "AX_rohr_FH", "AX_rohr_FH_text", "AX_rohr_AS", "AX_rohr_AS_text",
    // trestle fixed point and order list
    "FP_rohr_FP", "FP_rohr_FP_text", "FP_rohr_AD", "FP_rohr_AD_text", "FP_rohr_WS",
    "FP_rohr_WS_text", "FP_rohr_SW", "FP_rohr_SW_text", "FP_rohr_AS", "FP_rohr_AS_text",
    "FP_rohr_ISO", "FP_rohr_ISO_text", "FP_rohr_Bauform", "FP_rohr_Bauform_text", "FP_rohr_G",
    "FP_rohr_G_text", "FP_rohr_GFK", "FP_rohr_GFK_text", "FP_rohr_LL", "FP_rohr_LL_text",
    "FP_rohr_LB", "FP_rohr_LB_text", "FP_rohr_ZS", "FP_rohr_ZS_text", "FP_rohr_VPK",
    "FP_rohr_VPK_text", "FP_rohr_SL", "FP_rohr_SL_text", "FP_rohr_GBedarf", "FP_rohr_GBedarf_text",
    "FP_rohr_AxialS", "FP_rohr_AxialS_text", "FP_rohr_Max", "FP_rohr_Anker", "FP_rohr_Anker_text",
    "FP_rohr_BL", "FP_rohr_Menge", "Menge", "Einheit", "FP_rohr_Bezeichnung", "Bezeichnung",
    "FP_rohr_AN", "Artikelnummer", "Anzahl", "FP_rohr_BL01", "FP_rohr_Menge01", "FP_rohr_BZ01",
    "FP_rohr_AN01", "FP_rohr_BL02", "FP_rohr_Menge02", "FP_rohr_BZ02", "FP_rohr_AN02",
    "FP_rohr_BL03", "FP_rohr_Menge03", "FP_rohr_BZ03", "FP_rohr_AN03", "FP_rohr_Schelle",
    // drawings, fire-protection guide pages, stresses and deflections
    "konstruktion_mit_momentenverlauf", "bild01", "BSLF_23", "BSLF_41", "BSLF_62", "BSLF_63",
    "BSLF_71", "BSLF_72", "BSLF_81", "BSLF_92", "BSLF_93", "BSLF_95", "BSLF_99",
    "beanspruchung_verformung", "biedurch_text", "biedurch_max", "PU_biedurch_max",
    "PU_biedurch_maxE2", "PU_biedurch_maxE3", "PUV1_biedurch_max", "PUV2_biedurch_max",
    "PU_biedurch_min", "PU_biedurch_minE2", "PU_biedurch_minE3", "PUV1_biedurch_min",
    "PUV2_biedurch_min", "biedurch_min", "biedurch_gesamt",
    // loads on fixings, buckling, anchors, notes, remarks, path
    "belastung_befestigungselemente", "BeBe_bauteil", "BeBe_F1B", "BeBe_F2B", "BeBe_M1B",
    "BeBe_F3B", "BeBe_F4B", "BeBe_kN", "BeBe_kNm", "BeBe_Bez01", "BeBe_x", "BeBe_y", "BeBe_F1",
    "BeBe_F2", "BeBe_M1", "BeBe_F3", "BeBe_F4", "Knickung", "kn_LangB", "kn_zul", "kn_vorh",
    "kn_mm", "kn_Bez01", "kn_x", "kn_y", "kn_Lang", "kn_F1", "kn_F2", "Anker", "ankerberechnung",
    "anker_NK", "anker_scher", "anker_res", "anker_Bez01", "anker_x", "anker_y", "anker_01",
    "anker_F1", "anker_F2", "anker_F3", "hinweis_B", "hinweis_text", "bemerkungen_B",
    "bemerkungen_text", "bemerkungen_portal", "bemerkungen_portal_text", "pfad_B", "pfad_text",
    "pfad_portal", "pfad_portal_text", "anlagen", "bild02", "bildpuDE", "PU_fehler_warnungen_text",
    "PU_anmerkung_zur_berechnung_text",
    // portal report: drawings, loads, levels, connections, profiles
    "PU_konstruktion_ges", "PU_konstruktion", "bildpuDE_E1", "bildpuDE_E2", "bildpuDE_E3",
    "PU_punktlasten", "PU_PL_Bez01", "PU_Last", "PU_PL_Bez02", "PU_PL_x", "PU_PL_y", "PU_PL_R",
    "PU_PL_Last", "PU_PL_yF", "PU_PLEG_yF", "PU_SLEG_yF", "PU_EW_yF", "PU_Eigengewicht",
    "PU_PL_Eigengewicht", "PU_SL_Eigengewicht", "PU_kopf_bezeichnung", "PU_kopf_bauteil",
    "PU_kopf_streckenlast", "PU_PL_bauteile_Bez", "PU_SL_bauteile_Bez",
    "PU_PL_BT_x", "PU_SL_BT_x", "PU_PL_BT_y", "PU_SL_BT_y", "PU_PL_BT_R", "PU_SL_BT_R",
    "PU_PL_BT_EG", "PU_SL_BT_EG", "PU_streckenlasten", "PU_SL_Bez01", "PU_SL_xa", "PU_SL_xe",
    "PU_SL_Last", "PU_SL_GLast", "PU_SL_EG", "Trastel_E1", "ansch_E1", "ansch_E2", "ansch_E3",
    "ansch_V1", "ansch_V2", "abschnitt_A1_", "abschnitt_A2_", "Trastel_Verbindungen", "ebene_En",
    "decke_En", "decke_A1", "decke_A2", "ebene_E3", "ebene_E3A1", "ebene_E3A2", "ebene_E2",
    "ebene_E2A1", "ebene_E2A2", "ebene_E1", "ebene_E1A1", "ebene_E1A2", "FB_En", "FB_A1", "FB_A2",
    "bildpuDE_V1", "Trastel_V1", "bildpuDE_V2", "Trastel_V2", "profil_PU_DE_V1",
    "profil_PU_DE_V1_D", "profil_PU_DE_V2", "profil_PU_DE_V2_D", "profil_PU_DE_E",
    "profil_PU_DE_E1", "profil_PU_DE_E2", "profil_PU_DE_E3", "PU_ausgelassen",
    // portal report: parts list and frame forces
    "PU_Anzahl", "PU_AN", "PU_menge", "PU_einheit", "PU_bezeichnung", "PU_position", "PU_AN_B",
    "PU_menge_B", "PU_einheit_B", "PU_bezeichnung_B", "PU_gewicht", "PU_info", "PU_saegeliste", "PU_bestellliste",
    "wbd_trastel",
    "LE_wbd_trastel", "x_trastel", "LE_x_trastel", "LE_y_trastel", "y_trastel", "Anker_trastel",
    "Normalkraft", "Lager", "Anzahl", "Position", "Normalkraft_trastel", "LE_Normalkraft_trastel",
    "Scherkraft", "Scherkraft_trastel", "LE_Scherkraft_trastel", "Res_kraft", "Res_kraft_trastel",
    "LE_Res_kraft_trastel",
    // manual: frame, contents, first chapters
    "handbuch", "kv", "ausgabe", "inhaber", "k_zeile", "f_zeile", "seite", "inhalt", "verzeichnis", "u001",
    "text001", "u002", "text002", "text003", "text004", "u003", "text006", "text007", "text008",
    "text009", "u004", "text010", "u005", "text011", "text012", "text013", "text014", "text015",
    "text016", "u007", "text020", "text021", "text022", "text023", "text024", "text025", "text026",
    // manual: later chapters
    "u008", "text027", "text028", "Koordinaten", "text029", "text030", "text031", "text032",
    "text033", "text034", "text035", "text036", "text037", "text038", "image140301", "text039",
    "text043", "text044", "text045", "text046", "text047", "text048", "text049", "text050",
    "text040", "text041", "text042", "image01301", "image01302", "image01303", "image01304",
    "image01305", "image01306", "image01307", "image01308", "image01309", "text051", "text052",
    "image01401", "image01402", "image01403", "image01404", "image01405", "image01406", "text053",
    "text054", "image01501", "image01502", "image01503", "image01504", "image01505", "image01506",
    "image01507", "image01508", "image01509", "image01510", "image01511", "text055", "text056",
    "text057", "text058", "text059", "text060", "text061", "text062", "text063", "text064",
    "text065", "text066", "text067", "text068", "u009", "text078", "text069", "text070", "text071",
    "text072", "text073", "text074", "text075", "text076", "text077", "text079", "text080",
    "text018_1", "text081", "text082", "text083", "text084", "text085", "text086", "text087",
    "text088", "text089", "text090", "text091", "text092", "text093", "text094", "text095",
    "text096", "text097", "text098", "text099", "text100", "text101", "text102", "text103",
    "text104", "text105", "text106", "text107", "text108", "text109", "text110", "text111",
    "text112", "text113", "text114", "text115", "text116", "text117", "text118", "text119",
    "text120", "text121", "text122", "text123", "text124", "text125", "text126", "text127",
    "text128", "text129", "u010", "text130", "text131", "text132", "text133", "text134", "text135",
    "text136", "text137", "text138", "text139", "text140", "text141", "text142", "text143",
    "text144", "text145", "text146", "u011", "text147", "text148", "text149", "text150", "text151",
    "text152", "text153", "text154", "text155", "text156", "text157", "u012",
    // the information documents of the catalogue page: pipe clamps, fire protection
    "IF_RE_titel", "IF_RE_u0", "IF_RE_text0", "IF_RE_u1", "IF_RE_text1", "IF_RE_u2", "IF_RE_text2", "IF_RE_u3",
    "IF_RE_text3", "IF_RE_u4", "IF_RE_text4", "IF_RE_u5", "IF_RE_text5",
    "IF_AB_titel", "IF_AB_u0", "IF_AB_text0", "IF_AB_u1", "IF_AB_text1", "IF_AB_u2", "IF_AB_text2", "IF_AB_u3",
    "IF_AB_text3", "IF_AB_u4", "IF_AB_text4", "IF_AB_u5", "IF_AB_text5",
    // materials, pipe-clamp report, L-bend picture
    "stahl", "sml", "kupfer", "kunststoff", "rohrausw", "ms_RS", "RS_bezeichnung", "RS_x", "RS_y", "RS_Decke",
    "RS_Fehler", "IM_LBogen",
};

}  // namespace

const std::vector<QString>& report_variable_chain()
{
    static const std::vector<QString> chain = [] {
        std::vector<QString> names;
        names.reserve(std::size(kReportChainNames));
        for (const char* name : kReportChainNames)
            names.push_back(QString::fromLatin1(name));
        return names;
    }();
    return chain;
}

bool is_report_variable(const QString& name)
{
    for (const QString& chained : report_variable_chain())
        if (report_names_equal(chained, name))
            return true;
    return false;
}

bool report_names_equal(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a.at(i).unicode()) != lower(b.at(i).unicode()))
            return false;
    return true;
}
