// A language chosen with the flag button and back: the statics pipe dialog,
// left open through both switches, shows its lists, title and buttons in
// the language in force and keeps the series the user chose. After French
// or Polish and back to German its series list stayed French
// ("HDPE (Polyéthylène rigide)") until another series was chosen.
#include "Journey.h"
#include "JourneyFace.h"
#include "TextLookup.h"

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void pipe_dialog_follows_the_switch_back_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("code");
        QTest::newRow("French") << QStringLiteral("Image_FR") << QStringLiteral("FR");
        QTest::newRow("Polish") << QStringLiteral("Image_PL") << QStringLiteral("PL");
    }

    void pipe_dialog_follows_the_switch_back()
    {
        QFETCH(QString, flag);
        QFETCH(QString, code);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("language_switch"), code));
            return;
        }
        if (journey::part() != code)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("switch_") + code);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const auto series_items = [](TComboBox* box) {
                QStringList items;
                for (int i = 0; i < box->items().Count(); ++i)
                    items << box->items().Strings(i);
                return items;
            };

            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);

            j.step(QStringLiteral("choose the language ") + code);
            journey::choose_language(j, flag);

            j.step(QStringLiteral("the pipe dialog: choose HDPE"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            auto* series = dynamic_cast<TComboBox*>(j.find(QStringLiteral("ComboBox1"), pipes));
            j.check(series != nullptr, QStringLiteral("the pipe dialog shows no series list"));
            const QString foreignHdpe = QStringLiteral("HDPE (") + lookup_text(548) + QStringLiteral(")");
            {
                // The list opened by a click, the item clicked in it.
                auto* box = series->findChild<QComboBox*>();
                j.check(box && box->findText(foreignHdpe) >= 0, QStringLiteral("the series list has no \"%1\"").arg(foreignHdpe));
                j.check_on_screen(box, QStringLiteral("ComboBox1"));
                journey::mouse_click(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
                j.settle();
                QAbstractItemView* view = box->view();
                j.wait_for([view] { return view->isVisible(); }, QStringLiteral("the series list to open"));
                // Down the list with the arrow key to the item, Return takes it.
                for (int i = box->currentIndex(); i < box->findText(foreignHdpe); ++i)
                    journey::key_click(view, Qt::Key_Down);
                journey::key_click(view, Qt::Key_Return);
                j.settle(300);
            }
            const int chosen = series->itemIndex();
            const QStringList foreignItems = series_items(series);
            const QString foreignTitle = pipes->windowTitle();
            const std::initializer_list<int> seriesWords = {485, 487, 396, 544, 545, 547, 548, 549, 551};
            QHash<int, QString> foreignWords;
            for (int n : seriesWords)
                foreignWords.insert(n, lookup_text(n));
            j.check(chosen >= 0 && series->text() == foreignHdpe, QStringLiteral("the list shows \"%1\"").arg(series->text()));
            j.shot(QStringLiteral("pipe_dialog"), pipes);

            j.step(QStringLiteral("back to German, the pipe dialog still open"));
            journey::choose_language(j, QStringLiteral("Image_DE"));
            j.check(pipes->isVisible(), QStringLiteral("the switch closed the pipe dialog"));
            const QString hdpe = QStringLiteral("HDPE (Polyethylen hart)");
            j.check(lookup_text(548) == QLatin1String("Polyethylen hart"), QStringLiteral("the program is not back in German"));
            j.check(series->itemIndex() == chosen && series->text() == hdpe,
                    QStringLiteral("the series list shows \"%1\" at %2, not \"%3\" at %4")
                        .arg(series->text()).arg(series->itemIndex()).arg(hdpe).arg(chosen));
            // The store's words of the series, as the other language wrote
            // them, are gone; the German ones stand in their place.
            const QStringList items = series_items(series);
            const QString all = items.join(QLatin1Char('|'));
            QStringList left;
            for (int n : seriesWords)
                if (foreignWords.value(n) != lookup_text(n) && all.contains(foreignWords.value(n)))
                    left << foreignWords.value(n);
                else if (!all.contains(lookup_text(n)))
                    left << QStringLiteral("no \"%1\"").arg(lookup_text(n));
            j.check(left.isEmpty(), QStringLiteral("the series list: %1").arg(left.join(QStringLiteral(", "))));
            j.check(items.contains(hdpe) && items.size() == foreignItems.size(),
                    QStringLiteral("the series list reads %1").arg(items.join(QStringLiteral(" | "))));
            j.check(pipes->windowTitle() != foreignTitle || foreignTitle.startsWith(lookup_text(368)),
                    QStringLiteral("the dialog's title stayed \"%1\"").arg(foreignTitle));
            j.shot(QStringLiteral("pipe_dialog_back_DE"), pipes);
        });
    }

    /// The fixed-point modules show the chosen pipe's wall thickness as
    /// "Wanddicke 2,90 mm". To English and back it read "Wandstärke
    /// 2,90 mm": the switch back took the English words for the other
    /// German word of the same meaning.
    void pipe_dimensions_keep_their_words_through_a_switch()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("language_switch"), QStringLiteral("dimensions")));
            return;
        }
        if (journey::part() != QLatin1String("dimensions"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("switch_dimensions"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            QWidget* main = j.main_window();
            // Each module's sample, read on its own page.
            const struct {
                const char* sample;
                const char* window;
                const char* panel;
            } modules[] = {{"SpeedButton47", "LBogen", "Panel30"}, {"SpeedButton49", "Axial", "Panel30"},
                           {"SpeedButton50", "Festp_01", "Panel91"}};
            QStringList wrong;
            for (const auto& m : modules) {
                j.step(QStringLiteral("the sample of %1").arg(QLatin1String(m.window)));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
                j.wait_for([&] { QWidget* b = j.find(QLatin1String(m.sample), main); return b && b->isVisible() && b->isEnabled(); },
                           QStringLiteral("the sample's button"));
                j.click(QLatin1String(m.sample), main);
                j.settle(500);
                QWidget* module = j.find(QLatin1String(m.window));
                j.check(module && module->isVisible(), QStringLiteral("%1 did not open").arg(QLatin1String(m.window)));
                const QString before = j.read(QLatin1String(m.panel), module);
                j.check(before.startsWith(lookup_text(283) + QLatin1Char(' ')) && before.endsWith(QLatin1String(" mm")),
                        QStringLiteral("%1 shows \"%2\"").arg(QLatin1String(m.window), before));
                j.step(QStringLiteral("to English and back"));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
                journey::choose_language(j, QStringLiteral("Image_EN"));
                journey::choose_language(j, QStringLiteral("Image_DE"));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Festpunkte"), main);
                j.settle(300);
                const QString after = j.read(QLatin1String(m.panel), module);
                if (after != before)
                    wrong << QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(QLatin1String(m.window), after, before);
            }
            j.check(wrong.isEmpty(), QStringLiteral("the switch changed the words:\n%1").arg(wrong.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
