// The user's special pipe list on a full disk: the older catalogue viewer
// runs with the user's folders on a small disk of their own, a first pipe is
// in the list, then the disk fills and a second pipe is added. The message names
// the list, the full disk and that the list as it was stays; the list is
// unchanged.
#include "FilledDisk.h"
#include "JourneyViewer.h"

#include "Classes.h"
#include "KatalogStart.h"
#include "UserLists.h"

namespace {

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One special pipe typed into the pipe dialog, as a user adds it with "+";
// it is refused with a message, which is answered with OK, and the dialog
// that stays open is cancelled.
void add_refused_pipe(journey::Journey& j, QWidget* main, const QString& name)
{
    j.answer_window(QStringLiteral("rohrben"), [&j, name](QWidget* w) {
        j.type(QStringLiteral("Edit1"), QStringLiteral("100"), Qt::Key_Tab, w);
        j.type(QStringLiteral("Edit2"), QStringLiteral("5"), Qt::Key_Tab, w);
        j.type(QStringLiteral("Edit3"), name, Qt::Key_Tab, w);
        auto radios = j.find(QStringLiteral("RadioGroup1"), w)->findChildren<QAbstractButton*>();
        j.check(!radios.isEmpty(), QStringLiteral("the dialog offers no material"));
        j.click(radios.first(), QStringLiteral("the first material"));
        j.wait_for([&] { return j.find(QStringLiteral("Button1"), w)->isEnabled(); },
                   QStringLiteral("the dialog to take the values"));
        j.click(QStringLiteral("Button1"), w);
        if (w->isVisible())
            j.click(QStringLiteral("BitBtn2"), w);
    });
    j.answer_message(QMessageBox::Ok);
    j.click(QStringLiteral("BitBtn2"), main);
    j.wait_for([&] {
        QWidget* dialog = j.find(QStringLiteral("rohrben"));
        return dialog && !dialog->isVisible() && !j.answers_pending();
    }, QStringLiteral("the pipe dialog to close"));
    j.check_answered();
}

}  // namespace

class TestListOnFullDisk : public QObject {
    Q_OBJECT
private slots:
    void full_disk_is_named_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");   // %1 the list
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8")
                                << QStringLiteral("Die Datei %1 wurde nicht gespeichert: Der Datenträger ist voll. "
                                                  "Die bisherige Datei bleibt unverändert.");
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8")
                                 << QStringLiteral("The file %1 was not saved: The disk is full. "
                                                   "The previous file is unchanged.");
    }
    /// A special pipe added on a full disk said "die Sperrdatei kann nicht
    /// geschrieben werden": the lock file beside the list could not be
    /// written because the disk was full, which the message did not say.
    void full_disk_is_named()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString why = inst.on_own_disk();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(inst.run(QStringLiteral("list_on_full_disk"), tag, language));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("list_on_full_disk_") + tag);
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("a list the user keeps"));
            journey::use_journey_home();
            const QString list = user_data_folder() + QLatin1Char('/') + special_list_relative_path(special_pipe_file);
            TStringList kept;
            kept.Add(special_pipe_record({88.9, 3.2, QStringLiteral("Kept"), 52.4, 11.8, 6.76, 11.9, QString(), 0}));
            QDir().mkpath(QFileInfo(list).absolutePath());
            kept.SaveToFile(list);
            const QByteArray before = file_bytes(list);
            j.check(before.contains("Kept"), QStringLiteral("the list %1 was not written").arg(list));
            QWidget* main = journey::open_special_pipes_2014(j, start_catalogue_program);

            j.step(QStringLiteral("the disk full, a second special pipe"));
            journey::FilledDisk disk(qEnvironmentVariable("PONTIX_JOURNEY_HOME"));
            j.check(disk.full(), QStringLiteral("the disk did not fill"));
            add_refused_pipe(j, main, QStringLiteral("Lost"));
            disk.free();
            j.check(j.messages().size() == 1, QStringLiteral("%1 messages instead of one: %2")
                                                  .arg(j.messages().size())
                                                  .arg(j.messages().join(QStringLiteral(" | "))));
            const QString expected = said.arg(QDir::toNativeSeparators(list));
            j.check(j.messages().value(0) == expected,
                    QStringLiteral("the message reads \"%1\", not \"%2\"").arg(j.messages().value(0), expected));
            j.check(file_bytes(list) == before, QStringLiteral("the list changed on the full disk"));
            j.shot(QStringLiteral("list"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestListOnFullDisk)
#include "tst_list_on_full_disk.moc"
