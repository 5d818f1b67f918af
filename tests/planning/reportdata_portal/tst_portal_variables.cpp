// The portal report's variables as the provider answers them from the
// frame windows: load rows, member tables, connection cells, profile
// headings, the parts lists with weight and screw note, and the holder
// forces.
#include "testmain.h"

#include "portal_fixture.h"
#include "program_windows.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "Grids.h"
#include "Pu_de_stu.h"
#include "Pu_tx_de_fbu.h"
#include "ReportRun.h"
#include "ReportVariables.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include "UserDataSet.h"

namespace {

// An invalid answer turns into the text "<unknown>", so a name the provider does not know cannot
// pass for a known variable whose text is empty. The comparisons with QString() in the tests below
// depend on this difference.
QString pv(const char* name)
{
    const QVariant v = report_variable(QLatin1String(name));
    return v.isValid() ? v.toString() : QStringLiteral("<unknown>");
}

// Moves the data set to the row the next pv() calls read. The data sets belong to DataModule1, so
// row and count outlive the call: with count left at -1 the end count set earlier stays in force,
// and the last row, which prints differently, is still found from it.
void pv_row(const char* dataSet, int row, int count = -1)
{
    UserDataSet& s = DataModule1->userDataSet(QLatin1String(dataSet));
    s.setRecNo(row);
    if (count >= 0)
        s.setRangeEndCount(count);
}

// Expected texts come from the same lookup the program uses. The tests therefore check which text
// number is chosen and how the pieces are joined, not the wording itself.
QString T(int n)
{
    return lookup_text(n, 10);
}

// Picks the series by the item's text, so the tests do not depend on the order of the radio
// buttons. If no item matches, the index stays as it was and the comparison at the end fails
// instead of letting a test go on quietly with another series.
void pv_series(const QString& item)
{
    TRadioGroup* g = Statik1->RadioGroup6;
    for (int i = 0; i < g->items().Count(); ++i)
        if (g->items()[i] == item)
            g->setItemIndex(i);
    QCOMPARE(g->items()[g->itemIndex()], item);
}

}  // namespace

// The tests share the program's global windows and data sets. init() rebuilds the portal before
// each test function. There is no cleanup() here, so a test that changes the decimal separator or
// the print language puts it back itself before it ends.
class PortalVariablesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Sends the per-user data folder into the temporary directory, away from the home of
        // whoever runs the tests. It is set before the windows start so that start-up code already
        // sees it.
        qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        // The comma is set once for the whole run and not in init(). The expected figures such as
        // "2,70" are written with it, so a test that switches to a point has to switch back.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }

    void init() { portal_fixture::set_up_two_level_portal(); }

    // Headings are filled while a portal construction is selected and go empty under another kind.
    // The connection cells do not go empty in that case: they fall back to text 607 with a line
    // feed, which keeps their second line.
    void headingsFollowTheConstructionKind()
    {
        QCOMPARE(pv("PU_konstruktion_ges"), T(1022));
        // The odd letter case is intended: the same variable is asked again below as
        // "PU_konstruktion". A lookup that minded the case would answer "<unknown>" to one of the
        // two.
        QCOMPARE(pv("pu_KONSTRUKTION"), T(1023));
        QCOMPARE(pv("PU_EW_yF"), T(701) + QStringLiteral(" (") + T(426) + QStringLiteral(")"));
        QCOMPARE(pv("ebene_E2"), T(680) + QStringLiteral(" 2"));
        QCOMPARE(pv("PU_PL_Eigengewicht"), QStringLiteral("Eigengewicht als Punktlast"));
        // Just the end of the path is compared, because the folder in front of it differs from one
        // run or machine to the next.
        QVERIFY(pv("bildpuDE_V2").endsWith(QStringLiteral("/vorschpuV2.bmp")));
        QVERIFY(pv("bildpuDE_E1").endsWith(QStringLiteral("/vorschpuE1.bmp")));

        // Another construction kind: neither portal button is down.
        konstruktionsauswahl->SP_LW->setDown(true);
        // Pressing SP_LW has to release both portal buttons. This is checked first, since with a
        // portal button still down the empty answers below would be asked under the wrong
        // condition.
        QVERIFY(!konstruktionsauswahl->SP_UP_DE->down() && !konstruktionsauswahl->SP_UP_FB->down());
        QCOMPARE(pv("PU_konstruktion_ges"), QString());
        QCOMPARE(pv("PU_konstruktion"), QString());
        QCOMPARE(pv("decke_A1"), T(607) + QStringLiteral("\n"));
        QCOMPARE(pv("FB_A2"), T(607) + QStringLiteral("\n"));
    }

    // A cell is the holder's caption without its leading blank, a line feed, text 1013, one blank
    // and the utilisation. The decke_ and FB_ cells read the same panels, and the construction
    // button decides which of the two families is filled; the other one shows the absent text.
    void connectionCellsByKindAndHangers()
    {
        Statik1->Panel285->setCaption(QStringLiteral(" WBD T 80"));
        Statik1->Panel286->setCaption(QStringLiteral(" <  80 %"));
        Statik1->Panel302->setCaption(QStringLiteral(" STA T 80"));
        Statik1->Panel305->setCaption(QStringLiteral(" <  50 %"));
        Statik1->Panel412->setCaption(QStringLiteral(" STA T 80-E"));
        Statik1->Panel411->setCaption(QStringLiteral(" <  20 %"));
        // Two blanks stand before "<": one joins the parts, the other is the caption's own leading
        // blank, which is kept here although the holder's name loses its own.
        const QString ceiling = QStringLiteral("WBD T 80\n") + T(1013) + QStringLiteral("  <  80 %");
        QCOMPARE(pv("decke_A1"), ceiling);
        // One way to write a percentage, whichever the workbench shows.
        Statik1->Panel286->setCaption(QStringLiteral("6,3%"));
        // "6,3%" has no leading blank, so just the joining one remains, and a blank is put in
        // before the percent sign: " 6,3 %".
        QCOMPARE(pv("decke_A1"), QStringLiteral("WBD T 80\n") + T(1013) + QStringLiteral(" 6,3 %"));
        Statik1->Panel286->setCaption(QStringLiteral(" <  80 %"));
        QCOMPARE(pv("FB_A1"), T(607) + QStringLiteral("\n"));
        // Switching the button swaps the two families without touching a panel: FB_A1 now gives
        // exactly the text decke_A1 gave before.
        konstruktionsauswahl->SP_UP_FB->setDown(true);
        QCOMPARE(pv("FB_A1"), ceiling);
        QCOMPARE(pv("decke_A1"), T(607) + QStringLiteral("\n"));

        const QString absent = T(607) + QStringLiteral("\n");
        const QString level2 = QStringLiteral("STA T 80-E\n") + T(1013) + QStringLiteral("  <  20 %");
        // The number of anchors decides how many levels are filled: 2 fill level 1, 4 add level 2
        // and 6 add level 3. Panels 302 and 305 feed the E1A1 cell, panels 412 and 411 the E2A1
        // cell.
        portal_fixture::set_anchors(2);
        QCOMPARE(pv("ebene_E2A1"), absent);
        QCOMPARE(pv("ebene_E3A1"), absent);
        QCOMPARE(pv("ebene_E1A1"), QStringLiteral("STA T 80\n") + T(1013) + QStringLiteral("  <  50 %"));
        portal_fixture::set_anchors(4);
        QCOMPARE(pv("ebene_E2A1"), level2);
        QCOMPARE(pv("ebene_E3A2"), absent);
        portal_fixture::set_anchors(6);
        QVERIFY(pv("ebene_E3A2") != absent);
        // With no anchors at all level 1 is still filled, so it does not depend on the count as
        // the higher levels do.
        portal_fixture::set_anchors(0);
        QVERIFY(pv("ebene_E1A2") != absent);
    }

    void captionsOfLevelsAndSections()
    {
        Statik1->Panel300->setCaption(QStringLiteral(" Trastel TP T 100"));
        // The caption is joined untrimmed here. Its leading blank and the joining one give the two
        // blanks after text 703, unlike the connection cells, where the holder's name is trimmed.
        QCOMPARE(pv("ansch_E1"), QStringLiteral("E1 = ") + T(703) + QStringLiteral("  Trastel TP T 100"));
        // The sections are named in the report's language, whatever the
        // workbench's captions read.
        Statik1->CategoryPanel28->setCaption(QStringLiteral("Abschnitt 2"));
        QCOMPARE(pv("abschnitt_A2_"), QStringLiteral("Abschnitt 2"));
        Drucken->Land1->setTag(1);
        // The panel still reads "Abschnitt 2" while the answers turn to "Section", which shows
        // that the caption is not their source.
        QCOMPARE(pv("abschnitt_A1_"), QStringLiteral("Section 1"));
        QCOMPARE(pv("abschnitt_A2_"), QStringLiteral("Section 2"));
        // The language tag sits on a shared window and would otherwise carry over into the next
        // test, whose expected texts are German.
        Drucken->Land1->setTag(0);
    }

    // A pipe row names its pipe and a second line; another load its own
    // designation and direction; the last row ends with two line feeds.
    void pointLoadRows()
    {
        pv_row("frxUser_PU02", 0, 2);
        QCOMPARE(pv("PU_PL_Bez01"), QStringLiteral("Rohr DN 100"));
        QCOMPARE(pv("PU_PL_Bez02"), QStringLiteral("Stahl ") + T(190) + QStringLiteral("\n"));
        QCOMPARE(pv("PU_PL_x"), QStringLiteral("1000"));
        QCOMPARE(pv("PU_PL_y"), QStringLiteral("4200"));
        QCOMPARE(pv("PU_PL_R"), QStringLiteral("y"));
        QCOMPARE(pv("PU_PL_Last"), QStringLiteral("2,70"));
        QCOMPARE(pv("PU_PL_yF"), QStringLiteral("1,35"));
        // No count is passed, so the 2 from the first call still holds and row 1 is the last row.
        // That is why its second designation is nothing but the two closing line feeds, while row
        // 0 ends with a single one.
        pv_row("frxUser_PU02", 1);
        QCOMPARE(pv("PU_PL_Bez01"), QStringLiteral("Last A"));
        QCOMPARE(pv("PU_PL_Bez02"), QStringLiteral("\n\n"));
        QCOMPARE(pv("PU_PL_R"), QStringLiteral("z"));
        QCOMPARE(pv("PU_PL_x"), QStringLiteral("1400"));
        QCOMPARE(pv("PU_PL_Last"), QStringLiteral("2,00"));
        // An insulation switch other than 0 or 1 prints the whole row.
        QString odd = portal_fixture::pipe_load_line();
        // Changes the field in front of the pipe's name from 0 to 2. Should the fixture's line
        // lack this pattern, replace() would leave it as it was, and the comparison with the whole
        // row would fail.
        odd.replace(QStringLiteral(";0;Rohr DN 100;"), QStringLiteral(";2;Rohr DN 100;"));
        portal_fixture::set_lines(berechnung_DE->LB_Bel_V, {odd});
        pv_row("frxUser_PU02", 0, 1);
        QCOMPARE(pv("PU_PL_Bez02"), odd + QStringLiteral("\n\n"));
        // A row beyond the list answers empty texts, not a conversion error.
        pv_row("frxUser_PU02", 5);
        QCOMPARE(pv("PU_PL_x"), QString());
        QCOMPARE(pv("PU_PL_Last"), QString());
    }

    // Start 0, length 500, 0.5 kN/m with γF 1.5 (375 N factored); a load of
    // length 0 prints "-" as its load per metre, not an infinite figure.
    void distributedLoadRows()
    {
        // The printed figures follow from the stored ones: 375 N / 1.5 = 250 N, shown as 0,250 kN,
        // and 0.25 kN over 0.5 m gives 0,500 kN/m. A start of 0 prints as 1000, so the end at 500
        // prints as 1500.
        pv_row("frxUser_PUSL", 0, 2);
        QCOMPARE(pv("PU_SL_Bez01"), QStringLiteral("Streckenlast 1"));
        QCOMPARE(pv("PU_SL_xa"), QStringLiteral("1000"));
        QCOMPARE(pv("PU_SL_xe"), QStringLiteral("1500"));
        QCOMPARE(pv("PU_SL_Last"), QStringLiteral("0,500"));
        QCOMPARE(pv("PU_SL_GLast"), QStringLiteral("0,250"));
        QCOMPARE(pv("PU_SL_EG"), QStringLiteral("1,50"));
        pv_row("frxUser_PUSL", 1);
        // The last row closes with one line feed on its designation, where the point loads use
        // two. Its zero length affects the load per metre alone: the total stays 0,250.
        QCOMPARE(pv("PU_SL_Bez01"), QStringLiteral("Streckenlast 2\n"));
        QCOMPARE(pv("PU_SL_Last"), QStringLiteral("-"));
        QCOMPARE(pv("PU_SL_xe"), QStringLiteral("1200"));
        QCOMPARE(pv("PU_SL_GLast"), QStringLiteral("0,250"));
    }

    // These variables answer a whole column at once, one line per member with a line feed after
    // the last one too, so no row is set before asking.
    void memberTables()
    {
        QCOMPARE(pv("PU_PLEG_yF"), QStringLiteral("1,35\n1,35\n"));
        QCOMPARE(pv("PU_SLEG_yF"), QStringLiteral("1,35\n1,35\n"));
        QCOMPARE(pv("PU_PL_bauteile_Bez"), QStringLiteral("A1 %1 Trastel TP T 80 x 1800\nA2 %1 Trastel TP T 80 x 1800\n").arg(T(703)));
        // The member list keeps its lines in order: level 2 (y 3000) first.
        QCOMPARE(pv("PU_SL_bauteile_Bez"), QStringLiteral("E2 %1 Trastel TP T 80 x 1000\nE1 %1 Trastel TP T 100 x 1000\n").arg(T(703)));
        // Posts of the 80 profile: 40 mm either side; x = 0 prints 500.
        QCOMPARE(pv("PU_PL_BT_x"), QStringLiteral("460\n1540\n"));
        QCOMPARE(pv("PU_SL_BT_x"), QStringLiteral("500\n500\n"));
        QCOMPARE(pv("PU_PL_BT_y"), QStringLiteral("5000\n5000\n"));
        // The beams' y depends on the holder named in Panel285, not on the beam's own profile:
        // 3000 - 50 = 2950 with the 100 holder, 3000 - 40 = 2960 with the 80 one. The second beam
        // moves from 3450 to 3460 as well, although its own profile is the 100.
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate100);
        QCOMPARE(pv("PU_SL_BT_y"), QStringLiteral("2950\n3450\n"));
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate80);
        QCOMPARE(pv("PU_SL_BT_y"), QStringLiteral("2960\n3460\n"));
        QCOMPARE(pv("PU_PL_BT_R"), QStringLiteral("y\ny\n"));
        QCOMPARE(pv("PU_SL_BT_R"), QStringLiteral("x\nx\n"));
        // 8.69/1.35 kg/m over 1.8 m: 0.114 kN; 14.51/1.35 over 1 m: 0.105 kN.
        QCOMPARE(pv("PU_PL_BT_EG"), QStringLiteral("0,114\n0,114\n"));
        QCOMPARE(pv("PU_SL_BT_EG"), QStringLiteral("0,063\n0,105\n"));

        // A post of the 100 profile sits 50 mm out.
        portal_fixture::set_lines(berechnung_DE->LB_MS, {QStringLiteral("000000;005000;001800;TP_V1;TP T 100;14,51;")});
        QCOMPARE(pv("PU_PL_BT_x"), QStringLiteral("450\n"));
        portal_fixture::set_lines(berechnung_DE->LB_MS, {});
        // No members means an empty text, without even a line feed.
        QCOMPARE(pv("PU_PL_BT_x"), QString());
    }

    // A level's heading names the holder at one end, the profile and the holder at the other end,
    // which is why two panels are set for each level. The weights are the stored ones without
    // their factor: 8.69 / 1.35 = 6,44 and 14.51 / 1.35 = 10,75 kg/m.
    void profileHeadings()
    {
        Statik1->Panel285->setCaption(QStringLiteral(" WBD T 80"));
        Statik1->Panel302->setCaption(QStringLiteral(" STA T 100"));
        Statik1->Panel308->setCaption(QStringLiteral(" STA T 100"));
        Statik1->Panel412->setCaption(QStringLiteral(" STA T 80-E"));
        Statik1->Panel407->setCaption(QStringLiteral(" STA T 80-E"));
        const QString weight80 = QStringLiteral("          ") + T(443) + QStringLiteral(" G = 6,44 kg/m / ") + T(247) +
                                 QStringLiteral(" fy,k = 355 N/mm^2");
        QCOMPARE(pv("profil_PU_DE_V1"), T(715) + QStringLiteral(" A1 = WBD T 80 / ") + T(199) + QStringLiteral(" TP T 80 / ") +
                                            T(149) + QStringLiteral(" L = 1800 / ") + T(72) + QStringLiteral(" [x]"));
        QCOMPARE(pv("profil_PU_DE_V1_D"), weight80);
        const QString e1 = T(680) + QStringLiteral(" E1 = STA T 100 / ") + T(199) + QStringLiteral(" TP T 100 / STA T 100 / ") +
                           T(149) + QStringLiteral(" L = 1000 / ") + T(72) + QStringLiteral(" [x]\n          ") + T(443) +
                           QStringLiteral(" G = 10,75 kg/m / ") + T(247) + QStringLiteral(" fy,k = 355 N/mm^2\n\n");
        const QString e2 = T(680) + QStringLiteral(" E2 = STA T 80-E / ") + T(199) + QStringLiteral(" TP T 80 / STA T 80-E / ") +
                           T(149) + QStringLiteral(" L = 1000 / ") + T(72) + QStringLiteral(" [x]\n") + weight80 +
                           QStringLiteral("\n\n");
        // The headings run by level number, E1 before E2, although the member list holds E2 first.
        // Each block ends with two line feeds and the whole text adds one more, hence the three at
        // the end of the text without members.
        QCOMPARE(pv("profil_PU_DE_E"), e1 + e2 + QStringLiteral("\n"));

        // Without members: empty profile, L = 1000, weight 0; level 1 only.
        portal_fixture::set_lines(berechnung_DE->LB_MS, {});
        // The two blanks before the slash mark the place where the missing profile's name would
        // stand.
        QVERIFY(pv("profil_PU_DE_V2").contains(T(199) + QStringLiteral("  / ") + T(149) + QStringLiteral(" L = 1000 / ")));
        QVERIFY(pv("profil_PU_DE_V2_D").contains(QStringLiteral("G = 0,00 kg/m")));
        const QString empty = pv("profil_PU_DE_E");
        QVERIFY(empty.startsWith(T(680) + QStringLiteral(" E1 = ")));
        QVERIFY(!empty.contains(QStringLiteral(" E2 = ")));
        QVERIFY(empty.endsWith(QStringLiteral("\n\n\n")));
    }

    // Two levels (4 anchors), post 1800, span 1000, 80 series.
    void partsListOfTwoLevels()
    {
        // Cut lengths are shorter than the system lengths: 1800 - 20 = 1780 for a post and 1000 -
        // 30 = 970 for a beam. The profile row adds up the pieces: (2·1780 + 2·970) / 1000 = 5,50
        // m.
        pv_series(frame_parts::kProfile80);
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate80);
        pv_row("frxUser_ST", 0, 2);
        QCOMPARE(pv("PU_Anzahl"), QStringLiteral("2"));
        QCOMPARE(pv("PU_menge"), QStringLiteral("1780"));
        QCOMPARE(pv("PU_einheit"), QStringLiteral("mm"));
        QCOMPARE(pv("PU_AN"), QStringLiteral("810001"));
        QCOMPARE(pv("PU_bezeichnung"), T(703) + QStringLiteral(" TP T 80"));
        // The level beams in one row with their count, as the parts window
        // shows them.
        pv_row("frxUser_ST", 1);
        QCOMPARE(pv("PU_Anzahl"), QStringLiteral("2"));
        QCOMPARE(pv("PU_menge"), QStringLiteral("970"));
        QCOMPARE(pv("PU_AN"), QStringLiteral("810001"));

        // Position, article, quantity, unit and designation of the four rows. The two holders
        // belong to the posts, and the four connectors are two for each of the two levels. Screws
        // are listed as a pack of 100, not as the number needed.
        const QStringList be[4] = {
            {QStringLiteral("1"), QStringLiteral("810001"), QStringLiteral("5,50"), QStringLiteral("m"),
             T(703) + QStringLiteral(" TP T 80")},
            {QStringLiteral("2"), QStringLiteral("820001"), QStringLiteral("2"), T(393), T(288) + QStringLiteral(" T 80-120")},
            {QStringLiteral("3"), QStringLiteral("820030"), QStringLiteral("4"), T(393), T(1) + QStringLiteral(" STA T 80")},
            {QStringLiteral("4"), frame_parts::kArticleScrew, QStringLiteral("100"), T(393),
             T(1018) + QStringLiteral(" ") + frame_parts::kScrew + QStringLiteral(" *)")}};
        for (int row = 0; row < 4; ++row) {
            pv_row("frxUser_BE", row, 4);
            const QStringList got = {pv("PU_position"), pv("PU_AN_B"), pv("PU_menge_B"), pv("PU_einheit_B"),
                                     pv("PU_bezeichnung_B")};
            QCOMPARE(got, be[row]);
        }
        // Beyond the four rows: "Stück" as the unit, the rest empty.
        pv_row("frxUser_BE", 4);
        QCOMPARE(pv("PU_einheit_B"), T(393));
        QCOMPARE(pv("PU_AN_B"), QString());
        QCOMPARE(pv("PU_menge_B"), QString());
        QCOMPARE(pv("PU_bezeichnung_B"), QString());

        // The footer in parts-list mode: 6.4 kg/m for the 80 series.
        PU_DE_ST->setTag(1);
        // 6.4·5.5 + 12.2 + 2.4·4 + 0.24 + 0.24·4 = 58.2
        QCOMPARE(pv("PU_gewicht"), QStringLiteral("58,2 kg ") + T(1021) + QStringLiteral(" \n"));
        // The "*)" picks up the mark behind the screw's name in the fourth row: 40 screws are
        // needed, and the pack holds 100. One level needs 24, as the test of the 100 series shows,
        // so the second level adds 16.
        QCOMPARE(pv("PU_info"), QStringLiteral("\n*) ") + T(1019) + QStringLiteral(" 40 ") + T(393) + QLatin1Char(' ') +
                                    T(1018) + QLatin1Char(' ') + frame_parts::kScrew + QStringLiteral(" \n") +
                                    T(1020) + QStringLiteral(" (100 ") + T(393) + QStringLiteral(")"));
    }

    // Under a decimal point the figures print with a point.
    void figuresFollowTheDecimalSeparator()
    {
        // The separator is read when a variable is asked, so the switch takes effect at once on
        // the same figures the comma tests expect.
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        PU_DE_ST->setTag(1);
        pv_row("frxUser_BE", 0, 4);
        QCOMPARE(pv("PU_menge_B"), QStringLiteral("5.50"));
        QVERIFY(pv("PU_gewicht").startsWith(QStringLiteral("58.2 kg ")));
        // initTestCase() sets the comma just once, so it has to be put back here for the tests
        // that follow.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }

    // The 100 series with 2 anchors: (2·1780 + 970)/1000 m at 10.8 kg/m,
    // 10.8·4.53 + 12.2 + 4.8 + 0.24 + 0.48 = 66.644 kg.
    void weightOfTheHundredSeries()
    {
        // Series, holder caption, anchor count and member list are separate inputs of the
        // provider. They are set together so that they describe the same portal, one of a single
        // level; a leftover from the 80 series would mix two constructions.
        pv_series(frame_parts::kProfile100);
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate100);
        portal_fixture::set_anchors(2);
        portal_fixture::set_members(frame_parts::kProfile100, {frame_parts::kProfile100});
        PU_DE_ST->setTag(1);
        QCOMPARE(pv("PU_gewicht"), QStringLiteral("66,6 kg ") + T(1021) + QStringLiteral(" \n"));
        pv_row("frxUser_BE", 0, 4);
        QCOMPARE(pv("PU_AN_B"), QStringLiteral("810003"));
        // One level leaves one beam: (2·1780 + 970) / 1000 = 4,53 m. The connectors drop from 4 to
        // 2 for the same reason.
        QCOMPARE(pv("PU_menge_B"), QStringLiteral("4,53"));
        QCOMPARE(pv("PU_bezeichnung_B"), T(703) + QStringLiteral(" TP T 100"));
        pv_row("frxUser_BE", 2);
        QCOMPARE(pv("PU_AN_B"), QStringLiteral("820063"));
        QCOMPARE(pv("PU_menge_B"), QStringLiteral("2"));
        QVERIFY(pv("PU_info").contains(QStringLiteral(" 24 ")));

        // The 100/160 series from the catalogue: its profile at 14.1 kg/m,
        // its holder and the plate connector of its levels, each with its
        // article: 14.1·4.53 + 12.2 + 4.8 + 0.24 + 0.48 = 81.593 kg.
        pv_series(frame_parts::kProfile100160);
        // Anchors and lengths stay as they were, so just the profile's share of the weight
        // changes: from 10.8·4.53 = 48.924 to 14.1·4.53 = 63.873 kg, which lifts 66.644 to 81.593.
        portal_fixture::set_members(frame_parts::kProfile100160, {frame_parts::kProfile100160});
        QCOMPARE(pv("PU_gewicht"), QStringLiteral("81,6 kg ") + T(1021) + QStringLiteral(" \n"));
        const QStringList rows[4] = {{"810004", "4,53", T(703) + QStringLiteral(" TP T 100/160")},
                                     {"820069", "2", T(288) + QStringLiteral(" T 100/160")},
                                     {"820068", "2", T(1) + QStringLiteral(" WDP T 100-140")},
                                     {frame_parts::kArticleScrew, "100", T(1018) + QStringLiteral(" ") + frame_parts::kScrew + QStringLiteral(" *)")}};
        for (int row = 0; row < 4; ++row) {
            pv_row("frxUser_BE", row);
            // The parentheses around the list are needed: the preprocessor does not treat braces
            // as grouping and would split the macro's arguments at the commas inside them.
            QCOMPARE((QStringList{pv("PU_AN_B"), pv("PU_menge_B"), pv("PU_bezeichnung_B")}), rows[row]);
        }
    }

    // Outside parts-list mode the footer follows the print range's order
    // list item (7): unticked, both are empty.
    void footerFollowsThePrintRange()
    {
        // Works outside parts-list mode and sets no tag itself, so PU_DE_ST must not carry the 1
        // of the parts-list tests when it starts.
        pv_series(frame_parts::kProfile80);
        TCheckListBox* range = Drucken->CheckListBox1;
        range->items().Clear();
        // Eight items are added so that index 7 exists and can be ticked.
        for (int i = 0; i < 8; ++i)
            range->items().Add(QStringLiteral("item %1").arg(i));
        range->setChecked(7, false);
        QCOMPARE(pv("PU_gewicht"), QString());
        QCOMPARE(pv("PU_info"), QString());
        range->setChecked(7, true);
        QVERIFY(pv("PU_gewicht").startsWith(QStringLiteral("58,2 kg")));
        QVERIFY(!pv("PU_info").isEmpty());
        range->setChecked(7, false);
        {
            // While a report run is in force the footer is filled although item 7 is unticked. The
            // inner block limits the run to this one check, so the short list below is again
            // judged by the range alone.
            ReportRunScope run(ReportRun{1, true, 0});
            QVERIFY(!pv("PU_gewicht").isEmpty());
        }
        // A short range list (parts-list mode's three items) has no item 7.
        range->items().Clear();
        for (int i = 0; i < 3; ++i)
            range->items().Add(QStringLiteral("item %1").arg(i));
        // Item 7 does not exist in this list, and that has to count as unticked rather than be
        // read past the end.
        QCOMPARE(pv("PU_gewicht"), QString());
    }

    void holderForces()
    {
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate100);
        // Holder A1: M 1.34 kNm, N 8 kN, V 2 kN; holder A2: M -0.67, N 4, V 1 (fixture).
        QCOMPARE(pv("Anker_trastel"), T(4));
        QCOMPARE(pv("Position"), T(1044));
        QCOMPARE(pv("Anzahl"), T(514));

        // Two rows per holder, 67 mm to either side of its centre: 950 gives 883 and 1017. Each
        // carries N/4 plus or minus M/(2·0.134 m): 8/4 = 2 and 1.34/0.268 = 5 give 7,00 and -3,00.
        // Shear is V/4 = 0,50, and the resultant is the root of 7² + 0.5², 7,02. A2's negative
        // moment enters by its size, so its first row has the larger force too. The name stands on
        // the first row alone.
        const QStringList expected[4] = {
            {QStringLiteral("WBD T 100-120"), QStringLiteral("883"), QStringLiteral("5000"), QStringLiteral("7,00"), QStringLiteral("0,50"), QStringLiteral("7,02")},
            {QString(), QStringLiteral("1017"), QStringLiteral("5000"), QStringLiteral("-3,00"), QStringLiteral("0,50"), QStringLiteral("3,04")},
            {QStringLiteral("WBD T 100-120"), QStringLiteral("1983"), QStringLiteral("5000"), QStringLiteral("3,50"), QStringLiteral("0,25"), QStringLiteral("3,51")},
            {QString(), QStringLiteral("2117"), QStringLiteral("5000"), QStringLiteral("-1,50"), QStringLiteral("0,25"), QStringLiteral("1,52")}};
        for (int row = 0; row < 4; ++row) {
            pv_row("frxUser_PUTrastel", row);
            const QStringList got = {pv("wbd_trastel"), pv("x_trastel"), pv("y_trastel"), pv("Normalkraft_trastel"),
                                     pv("Scherkraft_trastel"), pv("Res_kraft_trastel")};
            QCOMPARE(got, expected[row]);
        }
        // y stands on any row; the others are empty outside the four.
        pv_row("frxUser_PUTrastel", 4);
        QCOMPARE(pv("y_trastel"), QStringLiteral("5000"));
        QCOMPARE(pv("x_trastel"), QString());
        QCOMPARE(pv("Normalkraft_trastel"), QString());

        pv_row("frxUser_PUTrastel_anker", 0);
        QCOMPARE(pv("LE_wbd_trastel"), QStringLiteral("WBD T 100-120"));
        QCOMPARE(pv("LE_x_trastel"), QStringLiteral("950"));
        QCOMPARE(pv("LE_y_trastel"), QStringLiteral("5000"));
        QCOMPARE(pv("LE_Normalkraft_trastel"), QStringLiteral("8,00"));
        QCOMPARE(pv("LE_Scherkraft_trastel"), QStringLiteral("2,00"));
        // Not the resultant of 8 and 2, which would be 8,25, but the sum over the holder's screws:
        // 2·(7.018 + 3.041) = 20,12.
        QCOMPARE(pv("LE_Res_kraft_trastel"), QStringLiteral("20,12"));
        pv_row("frxUser_PUTrastel_anker", 1);
        QCOMPARE(pv("LE_x_trastel"), QStringLiteral("2050"));
        QCOMPARE(pv("LE_Normalkraft_trastel"), QStringLiteral("4,00"));
        pv_row("frxUser_PUTrastel_anker", 2);
        // There are two holders, so row 2 is past the end. Here y goes empty as well, unlike
        // y_trastel in the table above.
        QCOMPARE(pv("LE_y_trastel"), QString());
        QCOMPARE(pv("LE_wbd_trastel"), QString());

        // The 80 series' holder: 40 mm out, row 0 at 893.
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kWallPlate80);
        pv_row("frxUser_PUTrastel", 0);
        // The centre moves with the smaller holder: 1000 - 40 - 67 = 893, against 1000 - 50 - 67 =
        // 883 for the 100 series.
        QCOMPARE(pv("x_trastel"), QStringLiteral("893"));
        QCOMPARE(pv("wbd_trastel"), QStringLiteral("WBD T 80-120"));
        // The holder under its printed code counts as the 100 series' one.
        Statik1->Panel285->setCaption(QStringLiteral(" ") + frame_parts::kHolderPrinted100);
        QCOMPARE(pv("x_trastel"), QStringLiteral("883"));
    }

    // A text that is no number in the portal form raises out of the branch
    // (the report run stops with the message), it does not print a wrong 0.
    void badNumbersRaise()
    {
        // The third character is the letter o. Row 0 is the post's row, whose quantity is derived
        // from this height, so asking for it has to convert the text.
        PU_TX_DE_FB->Edit4->setText(QStringLiteral("18o0"));
        pv_row("frxUser_ST", 0);
        QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QStringLiteral("PU_menge")));
        // The force table does not read the post height.
        QCOMPARE(pv("Anker_trastel"), T(4));
    }

private:
    // Removed with the test object, thus after the last test. The windows are started on this path
    // and the user data folder lies below it, so it must last that long.
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(PortalVariablesTest)
#include "tst_portal_variables.moc"
