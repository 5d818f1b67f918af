// The fire-protection guide as a user opens it: "Kataloge" page, the guide
// button, a flag. The document that reaches the desktop is the one the
// installation ships in that language, copied by the start into the user's
// update folder; nothing is laid there by the test.
#include "Journey.h"

#include "Folders.h"

#include <QCryptographicHash>

namespace {

struct Flag {
    const char* button;  // flag button of the language choice
    const char* code;    // the document's language code
    const char* name;    // the guide's name in that language, as its pages print it
};

const Flag flags[] = {
    {"Buttondeu", "DE", "Brandschutzleitfaden"},
    {"Buttoneng", "EN", "Fire protection guide"},
    {"Buttonpolen", "PL", "Poradnik ochrony przeciwpożarowej"},
    {"Buttonfranz", "FR", "Guide de protection incendie"},
    {"Buttontsche", "CZ", "Průvodce požární ochranou"},
    {"Buttonung", "HU", "Tűzvédelmi útmutató"},
    {"Buttonspan", "ES", "Guía de protección contra incendios"},
};

QByteArray digest(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class TestFireGuide : public QObject {
    Q_OBJECT
private slots:
    /// "Kat" page -> "Brandschutzleitfaden" -> German flag showed only "Der
    /// Brandschutzleitfaden „…/pontixupdate/BSLF_DE.pdf“ ist nicht
    /// vorhanden.": the installation held no guide in any language.
    void each_flag_opens_the_shipped_guide()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("fire_guide"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("fire_guide"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/Data/");
            const QString update = user_data_folder() + QStringLiteral("/pontixupdate/");
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Kataloge"), main);

            for (const Flag& flag : flags) {
                const QString code = QLatin1String(flag.code);
                j.step(QStringLiteral("guide button, flag %1").arg(code));
                const qsizetype before = journey::opened_on_desktop().size();
                const qsizetype said = j.messages().size();
                j.answer_window(QStringLiteral("bslf_auswahl"),
                                [&j, &flag](QWidget* w) { j.click(QLatin1String(flag.button), w); });
                j.click(QStringLiteral("SpeedButton66"), main);
                // A message instead (the guide missing) ends the wait at once.
                j.wait_for([&] {
                    return (journey::opened_on_desktop().size() > before || j.messages().size() > said)
                           && !j.answers_pending();
                }, QStringLiteral("the guide %1 to be opened").arg(code));
                j.check_answered();
                j.check(j.messages().size() == said,
                        QStringLiteral("the guide button said \"%1\"").arg(j.messages().mid(said).join(QLatin1Char(' '))));
                const QString opened = journey::opened_on_desktop().constLast();
                const QString expected = update + QStringLiteral("BSLF_%1.pdf").arg(code);
                j.check(opened == expected, QStringLiteral("opened %1, not %2").arg(opened, expected));
                const QByteArray installed = digest(shipped + QStringLiteral("BSLF_%1.pdf").arg(code));
                j.check(!installed.isEmpty(), QStringLiteral("the installation holds no BSLF_%1.pdf").arg(code));
                j.check(digest(opened) == installed,
                        QStringLiteral("the opened %1 is not the installation's guide").arg(opened));
                const QString text = journey::pdf_text(opened);
                const QString name = QString::fromUtf8(flag.name);
                j.check(text.contains(name), QStringLiteral("the guide %1 does not read \"%2\"").arg(code, name));
            }

            j.step(QStringLiteral("guide button, cancelled"));
            const qsizetype before = journey::opened_on_desktop().size();
            j.answer_window(QStringLiteral("bslf_auswahl"), [&j](QWidget* w) { j.click(QStringLiteral("Button1"), w); });
            j.click(QStringLiteral("SpeedButton66"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the language choice"));
            j.check_answered();
            j.check(journey::opened_on_desktop().size() == before, QStringLiteral("a cancelled choice opened a document"));
        });
    }
};

PONTIX_TEST_MAIN(TestFireGuide)
#include "tst_fire_guide.moc"
