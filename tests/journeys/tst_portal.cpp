// A frame portal on the floor with two levels, built from its kind picture:
// level 2 ticked on the frame page, the portal taken over from the portal
// window, 1 kN on level 1 and 2 kN on level 2, both in the middle of the
// span. "Ergebnisse + AUTO": every section shows its smallest moment at or
// below its largest, the results page is laid out for two levels (level 2
// open, level 3 closed, the connection rows of two levels), the plate
// forces are those of a hand calculation, and the statics PDF prints the
// connection utilisations and plate forces shown on screen; the saved
// portal gives constructioncheck the member rows of the screen. A language
// switch and back leaves the connection rows named after the floor.
#include "JourneyBuild.h"

#include "CategoryPanels.h"
#include "TextLookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Self weight of the frame profile TP T 100 (10,75 kg/m) over the two
// posts of 1800 mm and the two level beams of 1000 mm; kN.
double portal_self_weight_kN()
{
    return 10.75 * 9.81 / 1e6 * (2 * 1800 + 2 * 1000);
}

// Loads in the middle of the span: by symmetry each floor plate carries
// half of everything, as design value with the load factor 1,35 that the
// frame check applies to every action.
double portal_plate_force_by_hand_kN()
{
    return 1.35 * (1.0 + 2.0 + portal_self_weight_kN()) / 2;
}

struct MomentPair {
    const char* what;
    const char* min;
    const char* max;
};
const MomentPair kPortalMoments[] = {
    {"section 1", "Panel215", "Panel217"},
    {"section 2", "Panel185", "Panel184"},
    {"level 1", "Panel275", "Panel277"},
    {"level 2", "Panel361", "Panel237"},
};

// Utilisation shown for post 1 and post 2 of a connection row, with the
// row's name in the PDF.
struct Connection {
    const char* pdfRow;
    const char* post1;
    const char* post2;
};
const Connection kPortalConnections[] = {
    {"Fußboden", "Panel286", "Panel298"},
    {"Ebene 1", "Panel305", "Panel309"},
    {"Ebene 2", "Panel411", "Panel406"},
};


// The portal's member rows as the frame page shows them, in the form
// tools/constructioncheck prints them: per member the portal has (the group
// of a level it lacks is disabled), its seven read-outs.
QJsonArray shown_portal_rows(journey::Journey& j, QWidget* statics)
{
    struct Member {
        const char* category;
        const char* panels[7];
    };
    static const Member members[] = {
        {"CategoryPanel23", {"Panel215", "Panel217", "Panel210", "Panel208", "Panel203", "Panel202", "Panel290"}},
        {"CategoryPanel28", {"Panel185", "Panel184", "Panel196", "Panel194", "Panel243", "Panel188", "Panel295"}},
        {"CategoryPanel26", {"Panel275", "Panel277", "Panel270", "Panel268", "Panel278", "Panel262", "Panel301a"}},
        {"CategoryPanel24", {"Panel361", "Panel237", "Panel230", "Panel376", "Panel280", "Panel381", "Panel385"}},
        {"CategoryPanel25", {"Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390"}},
    };
    const char* const keys[] = {"momentMin", "momentMax", "stress", "allowedStress", "deflection", "ratio", "utilisation"};
    QJsonArray rows;
    for (const Member& m : members) {
        auto* category = dynamic_cast<TCategoryPanel*>(j.find(QLatin1String(m.category), statics));
        if (!category || category->isHidden() || !category->isEnabled())
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("member"), category->caption());
        for (int q = 0; q < 7; ++q)
            o.insert(QLatin1String(keys[q]), j.read(QLatin1String(m.panels[q]), statics).trimmed());
        rows.append(o);
    }
    return rows;
}

}

class TestPortal : public QObject {
    Q_OBJECT
private slots:
    /// Portal results: a section showed its smallest moment above its
    /// largest, and the layout by level count was not built.
    void two_level_portal_results_by_level_and_as_printed()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            // The frame check applies the permanent load factor: the button
            // names it, even where it cannot be changed.
            const QString factor = j.read(QStringLiteral("ToolButton3"), main);
            j.check(factor == QString::fromUtf8("Einwirkung \u03b3F = 1,35 (st\u00e4ndig)"),
                    QStringLiteral("the load-factor button reads \"%1\"").arg(factor));

            j.step(QStringLiteral("add level 2 on the frame page"));
            journey::wait_offered(j, QStringLiteral("CategoryPanel20"), statics);
            QWidget* level2 = j.usable(QStringLiteral("CategoryPanel20"), statics);
            j.click_point(level2, QPoint(level2->width() / 2, 12));   // opens the level's group
            j.click(QStringLiteral("CheckBoxEB2"), statics);
            j.shot(QStringLiteral("portal_window"), portal);
            j.check(j.read(QStringLiteral("Edit_EB2"), portal) == QLatin1String("1000"),
                    QStringLiteral("level 2 stands at %1").arg(j.read(QStringLiteral("Edit_EB2"), portal)));

            j.step(QStringLiteral("take the portal over"));
            journey::take_portal_over(j, portal);

            j.step(QStringLiteral("1 kN on level 1, 2 kN on level 2"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("2"));
            j.shot(QStringLiteral("loaded"), main);

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, statics);
            j.shot(QStringLiteral("results"), main);

            j.step(QStringLiteral("every section: smallest moment at or below the largest"));
            for (const MomentPair& m : kPortalMoments) {
                const QString lo = j.read(QString::fromLatin1(m.min), statics), hi = j.read(QString::fromLatin1(m.max), statics);
                j.check(journey::shown_number(lo) <= journey::shown_number(hi) && journey::shown_number(hi) != 0,
                        QStringLiteral("%1 shows min %2 and max %3 kNm").arg(QLatin1String(m.what), lo, hi));
            }

            j.step(QStringLiteral("the results laid out for two levels"));
            auto category = [&](const char* name) {
                auto* p = dynamic_cast<TCategoryPanel*>(j.find(QString::fromLatin1(name), statics));
                j.check(p && p->isVisible(), QStringLiteral("%1 is not shown").arg(QLatin1String(name)));
                return p;
            };
            TCategoryPanel* results2 = category("CategoryPanel24");
            TCategoryPanel* results3 = category("CategoryPanel25");
            TCategoryPanel* connections = category("CategoryPanel29");
            j.check(results2->isEnabled() && !results2->collapsed(), QStringLiteral("the level-2 results are closed"));
            j.check(!results3->isEnabled() && results3->collapsed(), QStringLiteral("the level-3 results are open"));
            j.check(connections->height() == 255, QStringLiteral("the connections stand %1 high").arg(connections->height()));
            for (const char* row : {"Panel408", "Panel403"})
                j.check(j.find(QString::fromLatin1(row), statics)->isVisible(), QStringLiteral("%1 is hidden").arg(QLatin1String(row)));
            for (const char* row : {"Panel397", "Panel392"})
                j.check(!j.find(QString::fromLatin1(row), statics)->isVisible(), QStringLiteral("%1 is shown").arg(QLatin1String(row)));

            const QJsonArray shownRows = shown_portal_rows(j, statics);
            QStringList shownUse;
            for (const Connection& c : kPortalConnections)
                shownUse << j.read(QString::fromLatin1(c.post1), statics) << j.read(QString::fromLatin1(c.post2), statics);

            j.step(QStringLiteral("save the statics PDF"));
            const QString pdf = journey::work_folder() + QStringLiteral("/portal.pdf");
            // "weiter" shows once the results sequence has ended.
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
                // Titled for what the user chose, not "Vorschau".
                j.check(w->windowTitle() == QLatin1String("Speichern als PDF"),
                        QStringLiteral("the PDF's print dialog is titled \"%1\"").arg(w->windowTitle()));
                j.shot(QStringLiteral("portal_pdf_dialog"), w);
                j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                           QStringLiteral("\"weiter\" in the print dialog"), 20000);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_message(QMessageBox::Yes);   // save the construction first
            j.answer_file(journey::work_folder() + QStringLiteral("/portal.st2"));
            j.answer_file(pdf);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"), 40000);
            j.check_answered();
            const QString text = journey::pdf_text(pdf);

            j.step(QStringLiteral("the connection utilisations: screen and PDF"));
            QStringList printedUse;
            for (const Connection& c : kPortalConnections) {
                const QRegularExpression re(QRegularExpression::escape(QString::fromUtf8(c.pdfRow))
                                            + QStringLiteral("\\s+\\S+ T 100\\s+\\S+ T 100\\s+Auslastung\\s+([0-9,]+\\s*%)\\s+Auslastung\\s+([0-9,]+\\s*%)"));
                const auto m = re.match(text);
                printedUse << (m.hasMatch() ? m.captured(1) : QString()) << (m.hasMatch() ? m.captured(2) : QString());
            }
            j.check(printedUse == shownUse, QStringLiteral("screen %1, PDF %2").arg(shownUse.join(QStringLiteral(" / ")), printedUse.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("the saved portal through constructioncheck"));
            QJsonObject checked;
            {
                // The checking tool opens the file just saved and calculates it
                // as "Ergebnisse + AUTO" does: its member rows are the screen's.
                const QString saved = journey::work_folder() + QStringLiteral("/portal.st2");
                checked = journey::construction_check(j, saved);
                const QJsonArray printedRows = checked.value(QStringLiteral("portal")).toArray();
                j.check(printedRows.size() >= 4 && printedRows == shownRows,
                        QStringLiteral("screen %1, constructioncheck %2")
                            .arg(QString::fromUtf8(QJsonDocument(shownRows).toJson(QJsonDocument::Compact)),
                                 QString::fromUtf8(QJsonDocument(printedRows).toJson(QJsonDocument::Compact))));
            }

            j.step(QStringLiteral("the anchor overview"));
            QStringList shownAnchorForces;
            // The overview opens as a modal window without a button of its
            // own: read, then closed with its close box.
            j.answer_window(QStringLiteral("Duebel"), [&j, &shownAnchorForces](QWidget* w) {
                j.shot(QStringLiteral("anchor_overview"), w);
                auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), w));
                j.check(grid && grid->isVisible(), QStringLiteral("the anchor overview shows no grid"));
                for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
                    if (!grid->cells(1, r).trimmed().isEmpty())
                        shownAnchorForces << grid->cells(5, r).trimmed();
                w->close();
            });
            j.click(QStringLiteral("SpeedButton31"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the anchor overview"));
            j.check_answered();
            j.check(shownAnchorForces.size() == 4, QStringLiteral("the overview lists the anchors %1").arg(shownAnchorForces.join(QStringLiteral(", "))));
            QStringList checkedAnchorForces;
            for (const QJsonValue& row : checked.value(QStringLiteral("anchors")).toArray())
                if (!row.toArray().at(1).toString().isEmpty())
                    checkedAnchorForces << row.toArray().at(5).toString();
            j.check(checkedAnchorForces == shownAnchorForces, QStringLiteral("anchor forces: screen %1, constructioncheck %2")
                                                                  .arg(shownAnchorForces.join(QStringLiteral(" / ")), checkedAnchorForces.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("the anchor forces: screen and PDF"));
            // The anchors' table ends where the per-support table's heading
            // "Lager" stands on a line of its own.
            const qsizetype anchorsFrom = text.indexOf(QStringLiteral("2 Anker"));
            const qsizetype anchorsTo = text.indexOf(
                QRegularExpression(QStringLiteral("^\\s*Lager\\s*$"), QRegularExpression::MultilineOption), std::max<qsizetype>(0, anchorsFrom));
            j.check(anchorsFrom >= 0 && anchorsTo > anchorsFrom, QStringLiteral("the PDF prints no anchor table"));
            QStringList printedAnchorForces;
            const QRegularExpression anchorLine(QStringLiteral("\\b\\d+\\s+0\\s+([0-9,]+)\\s+[0-9,]+\\s+[0-9,]+"));
            for (auto it = anchorLine.globalMatch(text.mid(anchorsFrom, anchorsTo - anchorsFrom)); it.hasNext();)
                printedAnchorForces << it.next().captured(1);
            j.check(printedAnchorForces == shownAnchorForces,
                    QStringLiteral("screen %1, PDF %2").arg(shownAnchorForces.join(QStringLiteral(" / ")), printedAnchorForces.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("the plate forces: PDF and hand calculation"));
            const double hand = portal_plate_force_by_hand_kN();
            for (const char* x : {"950", "2050"}) {
                const QRegularExpression re(QStringLiteral("WBD T 100-120\\s+%1\\s+0\\s+([0-9,]+)\\s").arg(QLatin1String(x)));
                const auto m = re.match(text);
                j.check(m.hasMatch() && std::abs(journey::shown_number(m.captured(1)) - hand) < 0.006,
                        QStringLiteral("the plate at %1 carries %2 kN, by hand %3 kN").arg(QLatin1String(x), m.captured(1)).arg(hand, 0, 'f', 2));
            }

            j.step(QStringLiteral("English and back: the connection rows still name the floor"));
            // The rows follow the portal's kind in every language; a switch
            // once renamed them after the ceiling whatever the portal stood on.
            for (const char* flag : {"Image_EN", "Image_DE"}) {
                journey::choose_language(j, QString::fromLatin1(flag));
                for (const auto& [panel, post] : {std::pair{"Panel201", " A1 "}, std::pair{"Panel341", " A2 "}}) {
                    const QString expected = lookup_text(1013) + QLatin1String(post) + lookup_text(103);
                    const QString shown = j.read(QString::fromLatin1(panel), statics);
                    j.check(shown == expected, QStringLiteral("after %1 %2 reads \"%3\", not \"%4\"")
                                                   .arg(QLatin1String(flag), QLatin1String(panel), shown, expected));
                }
                // The factor buttons' heading leads the tool row in the
                // language in force.
                const QString heading = j.read(QStringLiteral("ToolButton6"), main);
                j.check(heading == lookup_text(423) && j.find(QStringLiteral("ToolButton6"), main)->isVisible(),
                        QStringLiteral("after %1 the factors' heading reads \"%2\"").arg(QLatin1String(flag), heading));
            }
            j.shot(QStringLiteral("connections_after_switch"), statics);
        });
    }
};

PONTIX_TEST_MAIN(TestPortal)
#include "tst_portal.moc"
