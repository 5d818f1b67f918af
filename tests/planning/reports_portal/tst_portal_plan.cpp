// The plain rules of the frame-portal reports: parts list, utilisation
// labels and marks, data-set rows, pages, scales and PDF names.
#include "testmain.h"
#include "screenshot.h"

#include "FrameOrder.h"
#include "PortalPartsList.h"
#include "PortalReportPlan.h"
#include "ReportTemplate.h"
#include "ReportVariableNames.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "UtilisationMarks.h"

#include <cmath>

class TestPortalPlan : public QObject {
    Q_OBJECT

    // A portal of `levels` levels on posts of `post`, each level of the
    // profile `levelProfile` (the post's when empty): the catalogue's values
    // (the 100/160 profile's article and mass as the catalogue holds them).
    static PortalPartsInput portal(int levels, const char* post = "TP T 100", const char* levelProfile = "")
    {
        const auto profile = [](const QString& d) {
            const double g = d == QLatin1String("TP T 80") ? 6.43629 : d == QLatin1String("TP T 100") ? 10.7513 : 14.0954;
            const QString article = d == QLatin1String("TP T 80") ? QStringLiteral("810001")
                                    : d == QLatin1String("TP T 100") ? QStringLiteral("810003") : QStringLiteral("810004");
            return PortalOrderedProfile{d, article, g};
        };
        PortalPartsInput in;
        in.postHeight = 1800;
        in.span = 1000;
        in.post = profile(QLatin1String(post));
        const QString level = *levelProfile ? QLatin1String(levelProfile) : QLatin1String(post);
        const PortalOrderedPart adapter = level == QLatin1String("TP T 100/160")
                                              ? PortalOrderedPart{QStringLiteral("WDP T 100-140"), QStringLiteral("820068")}
                                              : PortalOrderedPart{QStringLiteral("STA T 100"), QStringLiteral("A-adapter")};
        for (int k = 0; k < levels; ++k) {
            in.levels.push_back(profile(level));
            in.endAdapters.push_back(adapter);
        }
        if (levels == 0)
            in.endAdapters.push_back(adapter);
        in.holder = {QStringLiteral("WBD T 100-120"), QStringLiteral("A-holder")};
        in.screw = {QStringLiteral("GFS T 8x16"), QStringLiteral("A-screw")};
        return in;
    }

private slots:
    void initTestCase()
    {
        load_program_text_store(QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/texts")));
        LanguageSources german;
        german.ui_language = [] { return 0; };
        german.print_country = [] { return 0; };
        set_language_sources(german);
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }

    // One level, span 1000, post 1800, 100 series: the worked example.
    void parts_list_one_level_100()
    {
        const PortalPartsList l = portal_parts_list(portal(1));
        QCOMPARE(int(l.sawRows.size()), 2);
        QCOMPARE(int(l.orderRows.size()), 4);
        QCOMPARE(l.sawRows[0][0], QStringLiteral("2"));
        QCOMPARE(l.sawRows[0][2], QStringLiteral("1780"));
        QCOMPARE(l.sawRows[0][3], QStringLiteral("mm"));
        QCOMPARE(l.sawRows[1][0], QStringLiteral("1"));
        QCOMPARE(l.sawRows[1][2], QStringLiteral("970"));
        QCOMPARE(l.sawRows[0][4], QStringLiteral("Trägerprofil TP T 100"));
        QCOMPARE(l.sawRows[0][1], QStringLiteral("810003"));
        QCOMPARE(l.orderRows[1][1], QStringLiteral("A-holder"));
        QCOMPARE(l.orderRows[2][1], QStringLiteral("A-adapter"));
        QCOMPARE(l.orderRows[3][1], QStringLiteral("A-screw"));
        QCOMPARE(l.orderRows[0][2], QStringLiteral("4,53"));
        QCOMPARE(l.orderRows[0][3], QStringLiteral("m"));
        QCOMPARE(l.orderRows[1][2], QStringLiteral("2"));
        QCOMPARE(l.orderRows[1][3], QStringLiteral("Stück"));
        QCOMPARE(l.orderRows[1][4], QStringLiteral("WBD-Halter T 100-120"));
        QCOMPARE(l.orderRows[2][2], QStringLiteral("2"));
        QCOMPARE(l.orderRows[2][4], QStringLiteral("Stirnadapter STA T 100"));
        QCOMPARE(l.orderRows[3][2], QStringLiteral("100"));
        QVERIFY(l.orderRows[3][4].startsWith(QStringLiteral("Gewindeformschraube ")));
        QVERIFY(l.orderRows[3][4].endsWith(QStringLiteral(" *)")));
        QCOMPARE(l.screwsNeeded, 24);
        QVERIFY(l.statusLine.startsWith(QStringLiteral("*) Erforderlich 24 Stück Gewindeformschraube ")));
        QVERIFY(l.statusLine.endsWith(QStringLiteral(" - Wir empfehlen Ihnen die Bestellung einer Verpackungseinheit")));
        QVERIFY(std::abs(l.weight - 66.644) < 1e-9);
        QCOMPARE(l.weightLine, QStringLiteral("66,6 kg Gewicht aus Profil und Verbindungselementen"));
        // Every column 0 of the order list stays for the window's position.
        for (const PortalPartsRow& row : l.orderRows)
            QVERIFY(row[0].isEmpty() && row[5].isEmpty());
    }

    // In French the adapter's name ends in its code ("Embase STA"): the
    // order list names "Embase STA T 100", not the code twice.
    void parts_list_names_the_adapter_code_once()
    {
        LanguageSources french;
        french.ui_language = [] { return 6; };
        french.print_country = [] { return 6; };
        set_language_sources(french);
        const PortalPartsList l = portal_parts_list(portal(1));
        LanguageSources german;
        german.ui_language = [] { return 0; };
        german.print_country = [] { return 0; };
        set_language_sources(german);
        QCOMPARE(l.orderRows[2][4], QStringLiteral("Embase STA T 100"));
    }

    // Weight per series at the catalogue's mass rounded to one decimal (6.4,
    // 10.8 and 14.1 kg/m); the level beams grouped by profile, one row with
    // their count, as the report prints them too.
    void parts_list_table_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("saw");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("screws");
        QTest::addColumn<double>("weight");
        // L = (2*1780 + k*970) / 1000
        QTest::newRow("80 one level") << 1 << "TP T 80" << ""
                                      << QStringList{"2|810001|1780|TP T 80", "1|810001|970|TP T 80"}
                                      << QStringList{"810001|4,53|TP T 80", "A-holder|2|", "A-adapter|2|STA T 100", "A-screw|100|"}
                                      << 24 << 6.4 * 4.53 + 12.2 + 4.8 + 0.24 + 0.48;
        QTest::newRow("100 two levels") << 2 << "TP T 100" << ""
                                        << QStringList{"2|810003|1780|TP T 100", "2|810003|970|TP T 100"}
                                        << QStringList{"810003|5,50|TP T 100", "A-holder|2|", "A-adapter|4|STA T 100", "A-screw|100|"}
                                        << 40 << 10.8 * 5.5 + 12.2 + 9.6 + 0.24 + 0.96;
        QTest::newRow("100 three levels") << 3 << "TP T 100" << ""
                                          << QStringList{"2|810003|1780|TP T 100", "3|810003|970|TP T 100"}
                                          << QStringList{"810003|6,47|TP T 100", "A-holder|2|", "A-adapter|6|STA T 100", "A-screw|100|"}
                                          << 56 << 10.8 * 6.47 + 12.2 + 14.4 + 0.24 + 1.44;
        // The 100/160 series from the catalogue: its own profile, article
        // and weight, its levels joined by the plate connector.
        QTest::newRow("100/160 three levels")
            << 3 << "TP T 100/160" << ""
            << QStringList{"2|810004|1780|TP T 100/160", "3|810004|970|TP T 100/160"}
            << QStringList{"810004|6,47|TP T 100/160", "A-holder|2|", "820068|6|WDP T 100-140", "A-screw|100|"}
            << 56 << 14.1 * 6.47 + 12.2 + 14.4 + 0.24 + 1.44;
        // 100/160 posts with levels of the 100 profile: each profile its row.
        QTest::newRow("100/160 posts, 100 levels")
            << 2 << "TP T 100/160" << "TP T 100"
            << QStringList{"2|810004|1780|TP T 100/160", "2|810003|970|TP T 100"}
            << QStringList{"810004|3,56|TP T 100/160", "810003|1,94|TP T 100", "A-holder|2|", "A-adapter|4|STA T 100", "A-screw|100|"}
            << 40 << 14.1 * 3.56 + 10.8 * 1.94 + 12.2 + 9.6 + 0.24 + 0.96;
        // No level rows: no quantities in the saw list, no profile metres.
        QTest::newRow("no level") << 0 << "TP T 100" << ""
                                  << QStringList{"|810003|1780|TP T 100", "|810003|970|TP T 100"}
                                  << QStringList{"810003|0,00|TP T 100", "A-holder|2|", "A-adapter|2|STA T 100", "A-screw|100|"}
                                  << 24 << 12.2 + 4.8 + 0.24 + 0.48;
    }
    void parts_list_table()
    {
        QFETCH(int, levels);
        QFETCH(QString, post);
        QFETCH(QString, level);
        QFETCH(QStringList, saw);
        QFETCH(QStringList, order);
        QFETCH(int, screws);
        QFETCH(double, weight);
        const PortalPartsList l = portal_parts_list(portal(levels, qPrintable(post), qPrintable(level)));
        QStringList sawShown, orderShown;
        for (const PortalPartsRow& r : l.sawRows)
            sawShown << QStringList{r[0], r[1], r[2], r[4].section(QLatin1Char(' '), 1)}.join(QLatin1Char('|'));
        for (const PortalPartsRow& r : l.orderRows)
            orderShown << QStringList{r[1], r[2], r[4].startsWith(QStringLiteral("Trägerprofil ")) || r[4].startsWith(QStringLiteral("Stirnadapter "))
                                                      ? r[4].section(QLatin1Char(' '), 1)
                                                      : QString()}.join(QLatin1Char('|'));
        QCOMPARE(sawShown, saw);
        QCOMPARE(orderShown, order);
        QCOMPARE(l.screwsNeeded, screws);
        QVERIFY2(std::abs(l.weight - weight) < 1e-9, qPrintable(QString::number(l.weight, 'g', 12)));
        QVERIFY(l.weight > 0);
    }

    // Label rounded up to a whole per cent; the colour from the same value.
    void utilisation_labels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("cls");
        QTest::newRow("80") << 80.0 << " 80 " << int(UtilisationClass::Lime);
        QTest::newRow("80.3") << 80.3 << " 81 " << int(UtilisationClass::Yellow);
        QTest::newRow("100") << 100.0 << " 100 " << int(UtilisationClass::Yellow);
        QTest::newRow("100.2") << 100.2 << " 101 " << int(UtilisationClass::Red);
        QTest::newRow("0") << 0.0 << " 0 " << int(UtilisationClass::Lime);
        QTest::newRow("negative") << -3.0 << " 0 " << int(UtilisationClass::Lime);
        QTest::newRow("12.01") << 12.01 << " 13 " << int(UtilisationClass::Lime);
    }
    void utilisation_labels()
    {
        QFETCH(double, value);
        QFETCH(QString, label);
        QFETCH(int, cls);
        QCOMPARE(utilisation_mark_label(value), label);
        QCOMPARE(int(utilisation_colour_class(value)), cls);
    }

    void utilisation_geometry()
    {
        UtilisationGeometry g;
        g.floor = true;
        g.span = 1000;
        g.postHeight = 1800;
        g.levelHeight = {{1500, -1, -1}};
        g.anchors = 2;
        const double s = std::min(1800.0 / 2000, 2000.0 / 2300) / 3;
        QVERIFY(std::abs(utilisation_mark_scale(1000, 1800) - s) < 1e-12);
        std::vector<UtilisationMark> marks = utilisation_marks(g);
        // One level: two posts, one level bar, two half-discs, two domes.
        QCOMPARE(int(marks.size()), 7);
        QCOMPARE(marks[0].value, uvPostV1);
        QCOMPARE(marks[1].value, uvPostV2);
        QCOMPARE(marks[2].value, uvLevel1);
        QCOMPARE(marks[3].value, uvConnA1E1);
        QCOMPARE(marks[4].value, uvConnA2E1);
        QCOMPARE(marks[5].value, uvBaseA1);
        QCOMPARE(marks[6].value, uvBaseA2);
        // Floor: V2 60 s wide, V1 40 s.
        QVERIFY(std::abs((marks[0].right - marks[0].left) - 40 * s) <= 1);
        QVERIFY(std::abs((marks[1].right - marks[1].left) - 60 * s) <= 1);
        const int C = int(std::lround(500 * s));
        const int G = int(std::lround(1000 * s + C));
        QCOMPARE(marks[2].left, C);
        QCOMPARE(marks[2].right, G);
        QCOMPARE(marks[2].labelY, int(std::lround(700 - s * 1450)));
        QCOMPARE(marks[0].bottom, 700);
        QCOMPARE(marks[0].top, int(std::lround(700 - 1800 * s)));
        QCOMPARE(int(marks[3].polygon.size()), 11);
        QCOMPARE(marks[3].polygon[5], (UtilisationPoint{C + 25, marks[2].labelY}));
        QCOMPARE(marks[4].polygon[5], (UtilisationPoint{G - 25, marks[2].labelY}));
        // The floor dome stands on the floor line, bulging upwards.
        QCOMPARE(marks[5].polygon[5].y, 700 - 25);
        // Ceiling: both posts 40 s; the dome hangs below the ceiling line.
        g.floor = false;
        g.anchors = 6;
        g.levelHeight = {{1500, 1000, 500}};
        marks = utilisation_marks(g);
        QCOMPARE(int(marks.size()), 2 + 3 + 6 + 2);
        QVERIFY(std::abs((marks[1].right - marks[1].left) - 40 * s) <= 1);
        QCOMPARE(marks[0].top, int(std::lround(100 * s)));
        QCOMPARE(marks[4].labelY, int(std::lround((500 + 150) * s)));
        QCOMPARE(marks[10].value, uvConnA2E3);
        const UtilisationMark& dome = marks.back();
        QCOMPARE(dome.polygon[5].y, int(std::lround(100 * s)) + 25);
    }

    void data_set_counts_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<bool>("partsList");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("pu01");
        QTest::addColumn<int>("st");
        QTest::addColumn<int>("be");
        // The parts rows are those of the portal's parts list (two saw rows,
        // four order rows for one profile; more for 100/160 posts on levels
        // of another profile).
        QTest::newRow("one level") << 2 << false << true << 1 << 2 << 4;
        QTest::newRow("two levels") << 4 << false << true << 1 << 2 << 4;
        QTest::newRow("three levels") << 6 << false << true << 1 << 2 << 4;
        QTest::newRow("two profiles") << 6 << false << true << 1 << 3 << 6;
        QTest::newRow("not calculated") << 0 << false << true << 1 << 0 << 0;
        QTest::newRow("odd count") << 5 << false << true << 1 << 0 << 0;
        QTest::newRow("order list unticked") << 6 << false << false << 1 << 0 << 0;
        QTest::newRow("parts list, unticked") << 6 << true << false << 0 << 2 << 4;
        QTest::newRow("parts list, not calculated") << 0 << true << true << 0 << 0 << 0;
    }
    void data_set_counts()
    {
        QFETCH(int, anchors);
        QFETCH(bool, partsList);
        QFETCH(bool, ticked);
        QFETCH(int, pu01);
        QFETCH(int, st);
        QFETCH(int, be);
        const bool twoProfiles = QByteArray(QTest::currentDataTag()) == "two profiles";
        const PortalDataSetCounts c =
            portal_data_set_counts({anchors, 7, 3, partsList, ticked, twoProfiles ? 3 : 2, twoProfiles ? 6 : 4});
        QCOMPARE(c.pu01, pu01);
        QCOMPARE(c.pu02, 7);
        QCOMPARE(c.pusl, 3);
        QCOMPARE(c.st, st);
        QCOMPARE(c.be, be);
        QCOMPARE(c.pu03, 1);
    }

    // Visible pages 1 to 16 as a string of 0 and 1; pages the rules leave
    // alone (the template's own setting) show as "-". The covers are only
    // ever hidden: the one of the other edition.
    void pages_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<bool>("partsList");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("pages");
        //                                                         1234567890123456
        QTest::newRow("one level") << 2 << false << false << false << "-0-----00-000000";
        QTest::newRow("two levels") << 4 << false << false << false << "-0------0-000000";
        QTest::newRow("three levels") << 6 << false << false << false << "-0--------000000";
        QTest::newRow("customer") << 6 << false << false << true << "0---------000000";
        QTest::newRow("limits exceeded") << 2 << true << false << false << "-000000000------";
        QTest::newRow("parts list") << 6 << false << true << false << "-010000001000000";
        QTest::newRow("parts list, limits") << 2 << true << true << false << "-010000001000000";
        QTest::newRow("not calculated") << 0 << false << false << false << "-0--------000000";
    }
    void pages()
    {
        QFETCH(int, anchors);
        QFETCH(bool, limits);
        QFETCH(bool, partsList);
        QFETCH(bool, customer);
        QFETCH(QString, pages);
        const std::map<int, bool> v = portal_page_visibility({anchors, limits, partsList, customer});
        QString got;
        for (int i = 1; i <= 16; ++i) {
            const auto it = v.find(i);
            got += it == v.end() ? QLatin1Char('-') : it->second ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(got, pages);
        QVERIFY(v.find(0) == v.end());
    }

    void scales()
    {
        QCOMPARE(portal_overview_scale(1000, 1800), std::min(0.9, 2000.0 / 2300));
        QCOMPARE(portal_level_scale(1000), 1980.0 / 1650);
        QCOMPARE(portal_level_scale(100), 2.25);
        // Posts below 1800 mm are drawn at the scale of 1800 mm.
        QCOMPARE(portal_post_scale(1200), portal_post_scale(1800));
        QCOMPARE(portal_post_scale(2500), 2400.0 / 3000);
    }

    // The templates name only variables the provider knows, and the portal
    // templates hold the pages the page rules address.
    void templates_use_known_names()
    {
        const char* files[] = {"pontix_puDE", "pontix_puFB", "pontix_RS", "pontix_IF_RE", "pontix_IF_AB"};
        for (const char* name : files) {
            QString error;
            const QString path = QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/%1.xml").arg(QLatin1String(name)));
            const auto t = report::load_report_template(path, error);
            QVERIFY2(t, qPrintable(error));
            QStringList unknown;
            auto check = [&unknown](const report::TemplateText& text) {
                for (const report::TextPiece& p : text)
                    if (p.variable && !is_report_variable(p.text) && p.text != QLatin1String("Page")
                        && p.text != QLatin1String("TotalPages"))
                        unknown << p.text;
            };
            auto check_band = [&check](const report::Band& b) {
                for (const report::ReportObject& o : b.objects) {
                    if (const auto* tx = std::get_if<report::TextObject>(&o))
                        check(tx->text);
                    else if (const auto* pic = std::get_if<report::PictureObject>(&o))
                        check(pic->file);
                }
            };
            for (const report::PageTemplate& page : t->pages) {
                for (const auto& b : {page.header, page.footer})
                    if (b)
                        check_band(*b);
                for (const report::FlowBand& f : page.flow) {
                    if (const auto* b = std::get_if<report::Band>(&f)) {
                        check_band(*b);
                    } else {
                        const auto& d = std::get<report::DataBand>(f);
                        check_band(d.body);
                        if (d.header)
                            check_band(*d.header);
                        if (d.footer)
                            check_band(*d.footer);
                    }
                }
            }
            QVERIFY2(unknown.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + unknown.join(u',')));
            if (QByteArray(name).startsWith("pontix_pu")) {
                QCOMPARE(int(t->pages.size()), 17);
                QVERIFY(!t->pages[0].visible);
            }
        }
    }

    void pdf_names()
    {
        QCOMPARE(portal_pdf_proposal(QStringLiteral("/home/u/Daten.alt/Bau.stk")),
                 QStringLiteral("/home/u/Daten.alt/Bau_stk.pdf"));
        QCOMPARE(portal_pdf_proposal(QStringLiteral("/p/a.b.stk")), QStringLiteral("/p/a_b_stk.pdf"));
        QCOMPARE(portal_pdf_title(QStringLiteral("/p/a.b.stk")), QStringLiteral("a.b.stk.pdf"));
        QCOMPARE(portal_pdf_title(QStringLiteral("/1/2/3/4/5/6/7/8/9/10/11/12/x.stk")), QStringLiteral("x.stk.pdf"));
        QCOMPARE(portal_pdf_title(QStringLiteral("x.stk")), QStringLiteral("x.stk.pdf"));
    }
};

PONTIX_TEST_MAIN(TestPortalPlan)
#include "tst_portal_plan.moc"
