// A portal saved and opened again is the portal that was saved, whatever
// build wrote the file: one on TP T 100/160 posts whose rows weigh the posts
// as TP T 100 (10,75 kg/m) prints them in its profile headings and
// self-weights at the 100/160 profile's own weight per metre, as its parts
// list weighs them, and names their own plate; an 80-series portal whose
// level 1 is the flat TP T 80/30 opens as an 80-series portal (header, the
// results page's parts, the parts list and the anchors), not as a 100-series
// one.
#include "JourneyPortal.h"

#include "ADODB.h"
#include "ExtCtrls.h"
#include "SysUtils.h"
#include "datenmodul1.h"

#include "../support/report_pages.h"

using journey::Journey;

namespace portal_reopened {

// Datei > Speichern als PDF of the portal report: "weiter" in the print
// dialog once it offers it; the construction, saved before, is not asked for.
report_pages::PdfText portal_pdf(Journey& j, const QString& pdf)
{
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
        j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                   QStringLiteral("\"weiter\" in the print dialog"), 20000);
        j.click(QStringLiteral("Button4"), w);
    });
    j.answer_file(pdf);
    j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(236, 0))});
    j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF %1").arg(pdf), 40000);
    j.check_answered();
    return report_pages::read(pdf);
}

void calculate(Journey& j)
{
    journey::results_and_auto(j);
    journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
    j.settle(500);
}

// Datei > Speichern unter, as `file`.
void save_as(Journey& j, const QString& file)
{
    j.step(QStringLiteral("Datei > Speichern unter %1").arg(QFileInfo(file).fileName()));
    j.answer_file(file);
    j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(329, 0))});
    j.wait_for([&] { return QFileInfo(file).size() > 0 && !j.answers_pending(); }, QStringLiteral("the saved file"));
    j.check_answered();
}

// A standing portal of one level with 1 kN in the middle of its span, on
// posts of the series `posts` chosen on the frame page, saved as `file`.
void build_and_save(Journey& j, const QString& posts, const QString& file)
{
    j.step(QStringLiteral("a standing portal on %1 posts, 1 kN on its level").arg(posts));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
    journey::click_radio_item(j, QStringLiteral("RadioGroup6"), statics, posts);
    journey::take_portal_over(j, portal);
    journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
    save_as(j, file);
}

// The catalogue's weight per metre of a frame profile, kg/m: what the parts
// list weighs the profile at.
double catalogue_weight(const QString& profile)
{
    TADOQuery q(DataModule1->ADOConnection_SM);
    q.setSQL(QStringLiteral("select G from trastel_TPTXX where Profil = '%1'").arg(profile));
    q.Open();
    const double g = q.RecordCount() > 0 ? q.FieldByName(QStringLiteral("G")).AsFloat() : 0;
    q.Close();
    return g;
}

// The page holding `text`, or nothing.
QString page_with(const report_pages::PdfText& pdf, const QString& text)
{
    for (const QString& page : pdf.pages)
        if (page.contains(text))
            return page;
    return QString();
}

}  // namespace portal_reopened

namespace pr = portal_reopened;

class TestPortalReopened : public QObject {
    Q_OBJECT
private slots:
    /// A portal file with TP T 100/160 posts weighed as TP T 100: the parts
    /// list weighed the posts at 14,1 kg/m, the self-weight page of the same
    /// PDF at 10,75 kg/m, and the posts' headings named the TP T 100 and its
    /// plate.
    void posts_of_100_160_weigh_their_own()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_reopened"), QStringLiteral("posts_100_160")));
            return;
        }
        if (journey::part() != QLatin1String("posts_100_160"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_reopened_posts"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString file = journey::work_folder() + QStringLiteral("/posts.st2");
            pr::build_and_save(j, QStringLiteral("TP T 100"), file);
            j.check(journey::rewrite_portal_members(file, {QStringLiteral("TP_V1"), QStringLiteral("TP_V2")},
                                                    {"TP T 100/160", "160", "80.7536", "646.029", "10.7513"}),
                    QStringLiteral("the saved portal has no posts"));

            journey::open_construction(j, file);
            pr::calculate(j);
            const report_pages::PdfText pdf = pr::portal_pdf(j, journey::work_folder() + QStringLiteral("/posts.pdf"));
            for (int p = 1; p <= pdf.count(); ++p)
                report_pages::keep_png(journey::work_folder() + QStringLiteral("/posts.pdf"), p, QStringLiteral("posts_p%1").arg(p));

            j.step(QStringLiteral("the posts' weight per metre: the catalogue's, which the parts list weighs"));
            const double g = pr::catalogue_weight(QStringLiteral("TP T 100/160"));
            j.check(g > 0, QStringLiteral("the catalogue holds no TP T 100/160"));
            j.check(pdf.all().contains(QStringLiteral("Trägerprofil TP T 100/160")),
                    QStringLiteral("the parts list orders no TP T 100/160:\n%1").arg(pdf.all()));
            const QString perMetre = FormatFloat(QStringLiteral("0.00"), g);
            for (const char* post : {"A1", "A2"}) {
                const QString heading = QStringLiteral("Abschnitt %1 = WBD T 100/160 / Profil TP T 100/160 / Länge L = 1800")
                                            .arg(QLatin1String(post));
                const QString page = pr::page_with(pdf, heading);
                const qsizetype at = page.indexOf(heading);
                const QString weight = report_pages::value_after(page.mid(at), QStringLiteral("Gewicht G"));
                j.check(at >= 0 && weight == perMetre,
                        QStringLiteral("post %1 is printed with %2 kg/m, the parts list weighs %3 kg/m:\n%4")
                            .arg(QLatin1String(post), weight, perMetre, page.isEmpty() ? pdf.all() : page));
            }

            j.step(QStringLiteral("the posts' self-weights and names on the loads page"));
            const QString selfWeight = FormatFloat(QStringLiteral("0.000"), g * 9.81 * 1.8 / 1000);
            const QRegularExpression row(QStringLiteral("(A[12]) Trägerprofil Trastel TP T 100/160 x 1800\\s+\\d+\\s+0\\s+y\\s+([0-9,]+)"));
            int rows = 0;
            for (auto it = row.globalMatch(pdf.all()); it.hasNext(); ++rows) {
                const auto m = it.next();
                j.check(m.captured(2) == selfWeight, QStringLiteral("post %1 weighs %2 kN, by its weight per metre %3 kN")
                                                         .arg(m.captured(1), m.captured(2), selfWeight));
            }
            j.check(rows == 2, QStringLiteral("%1 posts of TP T 100/160 on the loads page:\n%2").arg(rows).arg(pdf.all()));
            for (const char* post : {"A1", "A2"})
                j.check(pdf.all().contains(QStringLiteral("%1 = Trägerprofil Trastel TP T 100/160").arg(QLatin1String(post))),
                        QStringLiteral("the loads page names post %1 otherwise:\n%2").arg(QLatin1String(post), pdf.all()));
        });
    }

    /// An 80-series portal whose level 1 is the flat TP T 80/30 reopened as
    /// a 100-series portal: header "Profil Trastel 100", parts "Trastel TP T
    /// 100", "WBD T 100", "STA T 100", anchors "WBD T 100-120".
    void flat_level_keeps_the_80_series()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_reopened"), QStringLiteral("flat_level")));
            return;
        }
        if (journey::part() != QLatin1String("flat_level"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_reopened_flat"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString file = journey::work_folder() + QStringLiteral("/flat.st2");
            pr::build_and_save(j, QStringLiteral("TP T 80"), file);
            j.check(journey::rewrite_portal_members(file, {QStringLiteral("TP_E1")},
                                                    {"TP T 80/30", "30", "5.74627", "8.61941", "4.35604"}),
                    QStringLiteral("the saved portal has no level 1"));

            journey::open_construction(j, file);
            pr::calculate(j);
            QWidget* statics = j.find(QStringLiteral("Statik1"));

            j.step(QStringLiteral("the header and the results page's parts"));
            const QString header = j.read(QStringLiteral("Panel15"), j.find(QStringLiteral("Graph01")));
            j.check(header == QLatin1String("Profil Trastel 80"), QStringLiteral("the header reads \"%1\"").arg(header));
            const struct {
                const char* panel;
                const char* part;
            } parts[] = {{"Panel289", "Trastel TP T 80"}, {"Panel292", "Trastel TP T 80"}, {"Panel285", "WBD T 80"},
                         {"Panel296", "WBD T 80"},        {"Panel300", "Trastel TP T 80/30"}, {"Panel302", "STA T 80/30-E"},
                         {"Panel308", "STA T 80/30-E"}};
            // The labels the reports, parts list and anchors read; the page
            // shows those of the connection rows.
            for (const auto& p : parts) {
                auto* label = dynamic_cast<TPanel*>(j.find(QLatin1String(p.panel), statics));
                const QString shown = label ? label->caption().trimmed() : QString();
                j.check(shown == QLatin1String(p.part), QStringLiteral("%1 reads \"%2\", not \"%3\"")
                                                             .arg(QLatin1String(p.panel), shown, QLatin1String(p.part)));
            }

            j.step(QStringLiteral("the PDF: parts list and anchors of the 80 series"));
            const report_pages::PdfText pdf = pr::portal_pdf(j, journey::work_folder() + QStringLiteral("/flat.pdf"));
            const QString text = pdf.all();
            for (const char* part : {"WBD T 80-120", "Trägerprofil TP T 80/30", "STA T 80/30-E"})
                j.check(text.contains(QString::fromUtf8(part)), QStringLiteral("the PDF names no %1:\n%2").arg(QString::fromUtf8(part), text));
            for (const char* part : {"TP T 100", "WBD T 100", "STA T 100"})
                j.check(!text.contains(QLatin1String(part)), QStringLiteral("the PDF names %1:\n%2").arg(QLatin1String(part), text));
        });
    }
};

PONTIX_TEST_MAIN(TestPortalReopened)
#include "tst_portal_reopened.moc"
