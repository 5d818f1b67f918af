// One decimal separator per screen: under a locale with a decimal point and
// under one with a decimal comma, the four fixed-point windows (each opened
// from its sample), the statics results page, the element list and the
// statics PDF show every number with the locale's separator.
#include "Journey.h"
#include "JourneyBuild.h"
#include "TextLookup.h"
#include "ComCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "visible_texts.h"

#include <QRegularExpression>

namespace {

// Numbers written with the other separator: digits, the separator, digits,
// standing alone (not part of a longer dotted or dashed code).
QStringList other_separator_numbers(const QString& text, QChar decimal)
{
    const QChar other = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const QRegularExpression number(QStringLiteral("(?<![\\w.,/-])-?\\d+%1\\d+(?![\\w.,/-]*\\d)")
                                        .arg(QRegularExpression::escape(QString(other))));
    QStringList found;
    auto it = number.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

// Text with what is not a number of the program taken out: material
// numbers ("1.4301"), versions and dates ("5.5.8", "15.12.2026"), standards
// ("EN 10220", "DIN 2448"), and pipe sizes ("76,1 x 2,9"), which are the
// catalogue's designations and stand as the catalogue names them.
QString without_codes(QString text)
{
    static const QRegularExpression code(
        QStringLiteral("\\b1\\.4\\d{3}\\b|\\b\\d+\\.\\d+\\.\\d+\\b|\\b(EN|DIN)( EN)? \\d[\\d-]*"
                       "|\\d+[.,]?\\d* x \\d+[.,]?\\d*"));
    return text.remove(code);
}

// Every text a window shows: captions, hints, list items, read-only texts
// (as the language check reads them) and, beyond those, what stands in its
// edits and in every cell of its grids.
QStringList shown_texts(QWidget* window)
{
    QStringList out = pontix_test::visible_texts(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QString where = window->objectName() + QLatin1Char('.') + w->objectName() + QLatin1Char('\t');
        if (auto* e = dynamic_cast<TEdit*>(w))
            out << where + e->text();
        if (auto* m = dynamic_cast<TMemo*>(w))
            out << where + m->lines().list().join(QLatin1Char(' '));
        if (auto* g = dynamic_cast<TStringGrid*>(w))
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    if (g->colWidths(c) > 0)
                        out << where + g->cells(c, r);
    }
    return out;
}

}  // namespace

class TestNumberFormats : public QObject {
    Q_OBJECT
private slots:
    void one_separator_per_screen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8");
        QTest::newRow("Polish") << QStringLiteral("pl_PL.UTF-8");
        QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8");
    }

    /// Under an English locale the L-bend showed "LA 1,5" and "13,18" beside
    /// "60.3", the axial window "114,3" beside "114.3 mm", the friction list
    /// "0,18" beside "0.18", the statics PDF "dy 0,00" in the row of
    /// "Fx 0.00"; under Polish or French the same fields the other way.
    void one_separator_per_screen()
    {
        QFETCH(QString, language);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("number_formats"), tag, language));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("numbers_") + tag);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QChar decimal = FormatSettings().DecimalSeparator;
            QStringList wrong;
            auto collect = [&](const QString& where, const QStringList& texts) {
                for (const QString& t : texts) {
                    const QStringList numbers = other_separator_numbers(without_codes(t), decimal);
                    if (!numbers.isEmpty())
                        wrong << QStringLiteral("%1: \"%2\"").arg(where, t.simplified());
                }
            };

            const struct Module {
                const char* label;
                const char* sample;
                const char* window;
            } modules[] = {{"lbend", "SpeedButton47", "LBogen"}, {"ubend", "SpeedButton48", "UBogen"},
                           {"axial", "SpeedButton49", "Axial"}, {"trestle", "SpeedButton50", "Festp_01"}};
            for (const Module& m : modules) {
                const QString sample = QString::fromLatin1(m.sample);
                j.step(QStringLiteral("the %1 sample").arg(QLatin1String(m.label)));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, sample), main);
                j.click(sample, main);
                QWidget* module = nullptr;
                j.wait_for([&] {
                    module = j.find(QString::fromLatin1(m.window));
                    return module && module->isVisible();
                }, QStringLiteral("the %1 window").arg(QLatin1String(m.window)));
                j.settle(300);
                j.shot(QLatin1String(m.label), main);
                collect(QLatin1String(m.label), shown_texts(module));
            }

            j.step(QStringLiteral("the sample KH03 calculated"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton29")), main);
            j.click(QStringLiteral("SpeedButton29"), main);
            j.settle(300);
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
            journey::press_results_and_auto(j);
            collect(QStringLiteral("element list"), journey::element_rows(j));
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.click(QStringLiteral("SpeedButton7"), main);
            j.wait_for([&] { return j.find(QStringLiteral("Panel11"), statics)->isVisible(); },
                       QStringLiteral("the results page"));
            j.settle(300);
            j.shot(QStringLiteral("results"), main);
            collect(QStringLiteral("results"), shown_texts(statics));

            const QString pdf = journey::work_folder() + QStringLiteral("/KH03.pdf");
            const QString text = journey::save_statics_pdf(j, {lookup_text(55), lookup_text(236)},
                                                           journey::work_folder() + QStringLiteral("/KH03.st2"), pdf);
            j.check(!text.trimmed().isEmpty(), QStringLiteral("the PDF holds no text"));
            collect(QStringLiteral("PDF"), text.split(QLatin1Char('\n')));

            j.check(wrong.isEmpty(), QStringLiteral("numbers with the other separator (%1):\n%2")
                                         .arg(QString(decimal), wrong.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestNumberFormats)
#include "tst_number_formats.moc"
