// The statics report lists every anchor row the anchor overview shows:
// sample KH03's cantilever bracket is fixed by two anchor rows (y 2060 and
// 1979), of which the overview names the bracket on the first only; the
// report's table "Ankerberechnung / Bemessungswerte" carries both, with the
// overview's figures.
#include "JourneyBuild.h"

#include <QRegularExpression>

class TestReportAnchorRows : public QObject {
    Q_OBJECT
private slots:
    /// The report of KH03 left out the bracket's second anchor row, whose
    /// designation cell the overview leaves empty.
    void every_anchor_row_of_the_overview()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_anchor_rows"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("report_anchor_rows"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();

            j.step(QStringLiteral("sample KH03, Ergebnisse + AUTO"));
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
            journey::results_and_auto(j);

            j.step(QStringLiteral("the anchor overview"));
            j.click(QStringLiteral("SpeedButton31"), main);
            QWidget* overview = j.find(QStringLiteral("Duebel"));
            j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
            j.shot(QStringLiteral("overview"), overview);
            auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), overview));
            j.check(grid != nullptr, QStringLiteral("the anchor overview shows no grid"));
            // Each anchor row as the report prints it: y, normal, shear and
            // resultant force.
            QStringList shown;
            for (int r = 2; r < grid->rowCount(); ++r)
                if (!grid->cells(2, r).trimmed().isEmpty())
                    shown << QStringList{grid->cells(2, r), grid->cells(5, r), grid->cells(6, r), grid->cells(7, r)}
                                 .join(QLatin1Char(' '));
            j.check(shown.size() == 2, QStringLiteral("the overview shows %1 anchor rows").arg(shown.size()));
            overview->close();

            j.step(QStringLiteral("the statics PDF"));
            const QString pdf = work + QStringLiteral("/KH03.pdf");
            journey::save_report_pdf(j, pdf, work + QStringLiteral("/KH03.st2"));
            const QString text = journey::pdf_text(pdf);
            const qsizetype table = text.indexOf(QStringLiteral("Ankerberechnung"));
            j.check(table >= 0, QStringLiteral("the report has no anchor table"));
            const QString rows = text.mid(table, text.indexOf(QStringLiteral("Hinweise"), table) - table);
            QStringList printed;
            static const QRegularExpression row(
                QStringLiteral("\\b0\\s+(\\d+)\\s+1 Anker\\s+(-?[0-9,]+)\\s+(-?[0-9,]+)\\s+(-?[0-9,]+)"));
            for (auto it = row.globalMatch(rows); it.hasNext();) {
                const auto m = it.next();
                printed << QStringList{m.captured(1), m.captured(2), m.captured(3), m.captured(4)}.join(QLatin1Char(' '));
            }
            j.check(printed == shown, QStringLiteral("the overview shows %1, the report prints %2")
                                          .arg(shown.join(QStringLiteral(" / ")), printed.join(QStringLiteral(" / "))));
        });
    }
};

PONTIX_TEST_MAIN(TestReportAnchorRows)
#include "tst_report_anchor_rows.moc"
