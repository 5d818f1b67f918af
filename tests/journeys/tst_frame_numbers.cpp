// The frame system's number fields take what is typed, on a German
// desktop: the end adapter's profile length refuses "1,2,3", "1e3",
// "2000,5" and the rest in the program's words and keeps its value (a
// digits-only rule with a limit of three characters made them profiles of
// 123, 13 and 200 mm), "250,4" is a profile of 250 mm that the field shows;
// the portal's post height keeps its yellow mark while a text the field
// refuses stands in it. The same on an English desktop, with the decimal
// point.
#include "JourneyBuild.h"

#include "StdCtrls.h"
#include "TextLookup.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace frame_numbers {

using journey::Journey;

using journey::listed;
using journey::says;

// The colour the field is painted in, read on the screen beside its text
// (the numbers stand at the right).
QColor shown_colour(QWidget* field)
{
    auto* e = dynamic_cast<TEdit*>(field);
    QWidget* painted = e ? static_cast<QWidget*>(e->lineEdit()) : field;
    const QImage picture = painted->grab().toImage();
    return picture.pixelColor(4, picture.height() / 2);
}

bool yellow(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }

struct Refusal {
    const char* typed;
    int message;   // the store's row: 1580 no number, 1581 empty, 1582 out of range
};

// The journey's rows: a German and an English desktop.
void languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("german") << QStringLiteral("de_DE.UTF-8");
    QTest::newRow("english") << QStringLiteral("en_GB.UTF-8");
}

}  // namespace frame_numbers

class TestFrameNumbers : public QObject {
    Q_OBJECT
private slots:
    void portal_mark_follows_the_field_data() { frame_numbers::languages(); }

    /// The portal's post height took a hexadecimal "$708" as 1800 mm while
    /// it was typed and lost its yellow mark; refused on leaving, the short
    /// post came back unmarked.
    void portal_mark_follows_the_field()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("portal_") + QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("frame_numbers"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        const bool english = language.startsWith(QLatin1String("en"));
        // 2000 grouped in the user's format.
        const QString grouped = english ? QStringLiteral("2,000") : QStringLiteral("2.000");
        journey::Journey j(QStringLiteral("frame_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("choose the kind: frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            QWidget* post = j.find(QStringLiteral("Edit4"), portal);

            // A post shorter than level 1 needs can stand in the field only
            // when level 1 is raised past it: a short post typed is refused
            // on leaving the field.
            j.step(QStringLiteral("level 1 raised to 1800 mm: the posts of 1800 mm are short"));
            j.type(QStringLiteral("Edit_EB1"), QStringLiteral("1800"), Qt::Key_Tab, portal);
            j.settle(200);
            j.check_modals();
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("Button3"), portal);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the post height's refusal"));
            j.settle(200);
            j.check_answered();
            j.check(portal->isVisible(), QStringLiteral("the portal window closed on a post too short"));
            j.check(frame_numbers::yellow(frame_numbers::shown_colour(post)), QStringLiteral("the short post is not marked"));

            j.step(QStringLiteral("\"%1\" typed, not yet left: a post of 2000 mm").arg(grouped));
            j.type(QStringLiteral("Edit4"), grouped, Qt::Key_End, portal);
            j.shot(QStringLiteral("grouped"), portal);
            j.check(!frame_numbers::yellow(frame_numbers::shown_colour(post)), QStringLiteral("\"%1\" (2000 mm) keeps the mark of a short post").arg(grouped));
            journey::key_click(QApplication::focusWidget(), Qt::Key_Tab);
            j.settle(200);
            j.check_modals();
            j.check(j.read(QStringLiteral("Edit4"), portal) == QLatin1String("2000"),
                    QStringLiteral("the field shows \"%1\" for %2").arg(j.read(QStringLiteral("Edit4"), portal), grouped));

            j.step(QStringLiteral("1700 typed: refused on leaving"));
            j.type(QStringLiteral("Edit4"), QStringLiteral("1700"), Qt::Key_End, portal);
            said.clear();
            j.answer_message(QMessageBox::Ok, &said);
            journey::key_click(QApplication::focusWidget(), Qt::Key_Tab);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the post height's refusal"));
            j.settle(200);
            j.check_answered();
            // Level 1 at 1800 mm on the floor takes posts of 1855 mm and more.
            const QString least = english ? QStringLiteral("1,855") : QStringLiteral("1.855");
            j.check(said.contains(QStringLiteral("1700")) && said.contains(least),
                    QStringLiteral("the message was \"%1\"").arg(said));
            j.check(j.read(QStringLiteral("Edit4"), portal) == QLatin1String("2000"),
                    QStringLiteral("the refused field shows \"%1\"").arg(j.read(QStringLiteral("Edit4"), portal)));
            j.check(!frame_numbers::yellow(frame_numbers::shown_colour(post)), QStringLiteral("the post of 2000 mm is marked short"));

            j.step(QStringLiteral("level 1 raised to 2000 mm: the posts are short again"));
            j.type(QStringLiteral("Edit_EB1"), QStringLiteral("2000"), Qt::Key_Tab, portal);
            j.settle(200);
            j.check_modals();
            said.clear();
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("Button3"), portal);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the post height's refusal"));
            j.settle(200);
            j.check_answered();
            j.check(frame_numbers::yellow(frame_numbers::shown_colour(post)), QStringLiteral("the short post is not marked"));

            j.step(QStringLiteral("\"$708\", no number, refused on leaving"));
            said.clear();
            j.answer_message(QMessageBox::Ok, &said);
            j.type(QStringLiteral("Edit4"), QStringLiteral("$708"), Qt::Key_Tab, portal);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of \"$708\""));
            j.settle(200);
            j.check_answered();
            j.shot(QStringLiteral("hexadecimal"), portal);
            j.check(frame_numbers::says(said, 1580) && said.contains(QStringLiteral("$708")),
                    QStringLiteral("the message was \"%1\"").arg(said));
            j.check(j.read(QStringLiteral("Edit4"), portal) == QLatin1String("2000"),
                    QStringLiteral("the field shows \"%1\"").arg(j.read(QStringLiteral("Edit4"), portal)));
            j.check(frame_numbers::yellow(frame_numbers::shown_colour(post)), QStringLiteral("the short post came back without its mark"));

        });
    }

    void end_adapter_length_as_typed_data() { frame_numbers::languages(); }

    /// The end adapter's profile length took "1,2,3" as 123 mm, "1e3" as
    /// 13 mm and "2000,5" as 200 mm (a digits-only field of three characters).
    void end_adapter_length_as_typed()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("lengths_") + QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("frame_numbers"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        const bool english = language.startsWith(QLatin1String("en"));
        journey::Journey j(QStringLiteral("frame_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            // The end adapter is offered once the frame has a part.
            QWidget* statics = journey::frame_profile_on_floor_holder(j);
            j.click(QStringLiteral("SpeedButton9"), j.main_window());
            journey::wait_offered(j, QStringLiteral("SpeedButton44"), statics);
            j.step(QStringLiteral("the end adapter's window"));
            j.click(QStringLiteral("SpeedButton44"), statics);
            QWidget* form = j.find(QStringLiteral("datenmodulTrastel"));
            j.check(form && form->isVisible(), QStringLiteral("the end adapter's window did not open"));
            j.check(j.find(QStringLiteral("Edit4"), form)->isVisible(), QStringLiteral("the profile length is not offered"));
            const QString name = j.read(QStringLiteral("Panel9"), form).trimmed().remove(QLatin1Char('=')).trimmed();
            const QStringList before = frame_numbers::listed(j);

            // "2000,5": a number outside the range in German, no number in English.
            const frame_numbers::Refusal refusals[] = {{"1,2,3", 1580}, {"--5", 1580}, {"12a", 1580},     {"1e3", 1580},
                                        {"", 1581},      {"0", 1582},   {"-1", 1582},      {"2000,5", english ? 1580 : 1582},
                                        {"1000", 1582},  {"99999999999", 1582}};
            for (const frame_numbers::Refusal& r : refusals) {
                const QString typed = QString::fromUtf8(r.typed);
                j.step(QStringLiteral("type \"%1\" as the profile length").arg(typed));
                const QString kept = j.read(QStringLiteral("Edit4"), form);
                QString said;
                j.answer_message(QMessageBox::Ok, &said);
                j.type(QStringLiteral("Edit4"), typed, Qt::Key_Tab, form);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of \"%1\"").arg(typed));
                j.settle(200);
                j.check_answered();
                QString picture = typed;
                picture.replace(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")), QStringLiteral("_"));
                j.shot(QStringLiteral("refused_%1").arg(picture), form);
                j.check(frame_numbers::says(said, r.message) && said.contains(typed) && said.contains(name)
                            && said.contains(english ? QStringLiteral("1 to 500 mm") : QStringLiteral("1 bis 500 mm")),
                        QStringLiteral("typed \"%1\": the message was \"%2\"").arg(typed, said));
                j.check(j.read(QStringLiteral("Edit4"), form) == kept,
                        QStringLiteral("typed \"%1\": the field shows \"%2\", not \"%3\"")
                            .arg(typed, j.read(QStringLiteral("Edit4"), form), kept));
                j.check(j.find(QStringLiteral("BitBtn1"), form)->isEnabled(),
                        QStringLiteral("typed \"%1\": Übernehmen is not offered with the kept value").arg(typed));
            }
            j.check(frame_numbers::listed(j) == before, QStringLiteral("a refused length placed a part"));

            const QString decimals = english ? QStringLiteral("250.4") : QStringLiteral("250,4");
            j.step(QStringLiteral("the profile length \"%1\"").arg(decimals));
            j.type(QStringLiteral("Edit4"), decimals, Qt::Key_Tab, form);
            j.shot(QStringLiteral("rounded"), form);
            j.check(j.read(QStringLiteral("Edit4"), form) == QLatin1String("250"),
                    QStringLiteral("the field shows \"%1\" for %2 in whole millimetres").arg(j.read(QStringLiteral("Edit4"), form), decimals));
            j.click(QStringLiteral("BitBtn1"), form);
            j.settle(500);
            j.check_modals();
            const QStringList after = frame_numbers::listed(j);
            j.shot(QStringLiteral("placed"), j.main_window());
            j.check(after.filter(QRegularExpression(QStringLiteral("\\|TXWBD\\|"))).size()
                        == before.filter(QRegularExpression(QStringLiteral("\\|TXWBD\\|"))).size() + 1,
                    QStringLiteral("no end adapter was placed:\n  %1").arg(after.join(QStringLiteral("\n  "))));
        });
    }
};

PONTIX_TEST_MAIN(TestFrameNumbers)
#include "tst_frame_numbers.moc"
