// Texts cut by their controls, in German and in English, on the windows
// where users found them cut: the fire-case panel of the building page,
// the editor's strip after a construction was opened, the pipe dialog with
// its buttons at the foot, and the L-bend window with its note, opened from
// its sample. Every text of these windows is measured with the font it is
// painted in (see cut_texts.h).
#include "Journey.h"
#include "cut_texts.h"

namespace {

// The caption of the page of the main window's page control that holds a
// control, as the user reads it on the tab.
QString tab_of(journey::Journey& j, const QString& control)
{
    auto* pc = dynamic_cast<TPageControl*>(j.find(QStringLiteral("PageControl1"), j.main_window()));
    j.check(pc != nullptr, QStringLiteral("the main window shows no pages"));
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i)->findChild<QWidget*>(control))
            return journey::plain(pc->Pages(i)->caption()).trimmed();
    j.fail(QStringLiteral("%1 is on no page").arg(control));
}

}

class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void texts_fit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8");
    }

    /// The fire-resistance label, the L-bend note and the pipe dialog's
    /// bottom buttons were cut.
    void texts_fit()
    {
        QFETCH(QString, language);
        const QString tag = language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("window_texts"), tag, language));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("texts_") + tag);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QStringList cut;
            // Left out: the L-bend drawing, laid out for a window of
            // at least 906 pixels' height. The desktop's window manager
            // maximises the main window; this bare X server leaves it at
            // its designed 768.
            const auto known = [](QWidget* w) {
                const QString parent = w->parentWidget() ? w->parentWidget()->objectName() : QString();
                return w->objectName() == QLatin1String("PaintBox1") && parent == QLatin1String("Panel5n");
            };
            auto collect = [&](QWidget* window, const QString& label) {
                j.shot(label, window);
                for (const QString& c : pontix_test::describe_cut_texts(pontix_test::cut_texts(window, known)))
                    cut << label + QStringLiteral(": ") + c;
            };

            j.step(QStringLiteral("a wall-to-wall construction with the fire case"));
            j.click(QStringLiteral("SpeedButton26"), main);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design preselection did not open"));
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.click(QStringLiteral("SpeedButton34"), kinds);
            j.settle(500);
            QWidget* fire = j.find(QStringLiteral("LabelFWD"), main);
            j.check(fire && fire->isVisible(), QStringLiteral("the fire-case panel is not shown"));
            collect(main, QStringLiteral("fire_case"));

            j.step(QStringLiteral("open the rail between two walls"));
            j.answer_message(QMessageBox::No);   // the new construction is not kept
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            j.check_answered();
            collect(main, QStringLiteral("opened"));

            j.step(QStringLiteral("the pipe dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            collect(pipes, QStringLiteral("pipe_dialog"));
            j.press_key(pipes, Qt::Key_Escape, QStringLiteral("the pipe dialog"));

            j.step(QStringLiteral("the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), tab_of(j, QStringLiteral("SpeedButton47")), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));
            collect(main, QStringLiteral("lbend"));

            j.check(cut.isEmpty(), QStringLiteral("cut texts:\n%1").arg(cut.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
