// A save on a full disk: the user's folder takes no more bytes while a
// command writes. The failure is said once, with its cause; after OK the
// program stands where it stood (the construction and its change mark
// kept) and takes the next command. Each row is one way of saving.
#include "JourneyBuild.h"
#include "../support/file_size_limit.h"

#include "ComCtrls.h"
#include "TextLookup.h"

#include <QFileDialog>
#include <cerrno>
#include <cstring>
#include <QLineEdit>

namespace {

// The change mark as the editor's status line shows it.
QString change_mark_shown(journey::Journey& j)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    TStatusPanel* panel = bar ? bar->Panels(0) : nullptr;
    return panel ? panel->text() : QString();
}

}

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void failed_save_is_said_once_data()
    {
        QTest::addColumn<QStringList>("menu");
        // The answer to a question whether to save the construction first.
        QTest::addColumn<int>("saveFirst");
        // What the one message must say besides the cause.
        QTest::addColumn<int>("saying");
        const QStringList pdf{QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")};
        QTest::newRow("statics PDF, not saved first") << pdf << int(QMessageBox::No) << 1801;
        QTest::newRow("statics PDF, saved first") << pdf << int(QMessageBox::Yes) << 0;
        QTest::newRow("construction save") << QStringList{QStringLiteral("Datei"), QStringLiteral("Speichern")}
                                           << int(QMessageBox::NoButton) << 0;
        QTest::newRow("construction save as") << QStringList{QStringLiteral("Datei"), QStringLiteral("Speichern unter")}
                                              << int(QMessageBox::NoButton) << 0;
    }
    /// With the disk full, "Speichern als PDF" > "Weiter" said "disk full,
    /// no PDF made" and then showed a new error box after every OK; nothing
    /// else could be reached until space was freed.
    void failed_save_is_said_once()
    {
        QFETCH(QStringList, menu);
        QFETCH(int, saveFirst);
        QFETCH(int, saying);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("full_disk"), QString::fromUtf8(QTest::currentDataTag())));
            return;
        }
        if (journey::part() != QString::fromUtf8(QTest::currentDataTag()))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("full_disk"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString construction = journey::work_folder() + QStringLiteral("/full.st2");
            const QString pdf = journey::work_folder() + QStringLiteral("/full.pdf");
            const bool toPdf = menu.last() == QLatin1String("Speichern als PDF");
            j.step(QStringLiteral("a ceiling rail on two anchors, saved"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("1000"), {QStringLiteral("45"), QStringLiteral("955")});
            journey::place_point_force(j, QStringLiteral("300"), QStringLiteral("2459"), QStringLiteral("1"));
            j.answer_file(construction);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
            j.wait_for([&] { return QFileInfo(construction).size() > 0 && !j.answers_pending(); },
                       QStringLiteral("the construction's file"));
            j.check_answered();
            QFile saved(construction);
            j.check(saved.open(QIODevice::ReadOnly), QStringLiteral("the construction's file cannot be read"));
            const QByteArray onDisk = saved.readAll();
            saved.close();

            j.step(QStringLiteral("a second force: the construction is changed"));
            journey::place_point_force(j, QStringLiteral("600"), QStringLiteral("2459"), QStringLiteral("1"));
            j.settle_after_calculation();
            const QString changed = change_mark_shown(j);
            j.check(changed == lookup_text(347), QStringLiteral("the change mark reads \"%1\"").arg(changed));

            j.step(QStringLiteral("%1 with the disk full").arg(menu.join(QStringLiteral(" > "))));
            // Every window the command opens is answered as a user does;
            // every message with OK.
            QStringList said;
            int questions = 0;
            j.answer_modals_by([&](QWidget* w) {
                if (w->objectName() == QLatin1String("Drucken")) {
                    j.click(QStringLiteral("Button4"), w);
                    return true;
                }
                if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
                    auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (!edit)
                        return false;
                    edit->selectAll();
                    QTest::keyClicks(edit, toPdf ? pdf : construction);
                    QTest::keyClick(edit, Qt::Key_Return);
                    return true;
                }
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box)
                    return false;
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    ++questions;
                    QAbstractButton* answer = box->button(QMessageBox::StandardButton(saveFirst));
                    QTest::mouseClick(answer ? answer : yes, Qt::LeftButton);
                    return true;
                }
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    said << box->text();
                    j.shot(QStringLiteral("said_%1").arg(said.size()), box);
                    QTest::mouseClick(ok, Qt::LeftButton);
                    return true;
                }
                return false;
            });
            {
                pontix_test::FileSizeLimit full(1);
                j.check(full.active(), QStringLiteral("the disk cannot be made full"));
                j.choose_menu(menu);
                j.wait_for([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); },
                           QStringLiteral("the failure to be said"));
                // A user's pause: nothing more comes.
                j.check(!journey::Journey::comes_within(5000, [&] { return said.size() > 1 || QApplication::activeModalWidget(); }),
                        QStringLiteral("after \"%1\" came more: %2").arg(said.value(0), said.mid(1).join(QStringLiteral(" | "))));
            }
            j.answer_modals_by({});
            j.check_modals();
            j.check(said.size() == 1, QStringLiteral("said %1 times: %2").arg(said.size()).arg(said.join(QStringLiteral(" | "))));
            // The stand-in for a full disk refuses a write as too large.
            const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
            j.check(said[0].contains(lookup_text(1802)) || said[0].contains(tooLarge),
                    QStringLiteral("the message names no cause: %1").arg(said[0]));
            if (saying)
                j.check(said[0].contains(lookup_text(saying)), QStringLiteral("the message misses \"%1\": %2").arg(lookup_text(saying), said[0]));
            j.check(!QFileInfo::exists(pdf), QStringLiteral("a PDF was left"));

            j.step(QStringLiteral("the program stands where it stood"));
            j.settle_after_calculation();
            QFile after(construction);
            j.check(after.open(QIODevice::ReadOnly) && after.readAll() == onDisk,
                    QStringLiteral("the saved construction's file changed"));
            after.close();
            const QString still = change_mark_shown(j);
            j.check(still == lookup_text(347), QStringLiteral("the change mark reads \"%1\"").arg(still));

            j.step(QStringLiteral("with space again, File > Speichern"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern")});
            j.wait_for([&] { return change_mark_shown(j).isEmpty(); }, QStringLiteral("the change mark to go"));
            j.check_modals();
            QFile now(construction);
            j.check(now.open(QIODevice::ReadOnly) && now.readAll() != onDisk,
                    QStringLiteral("the second force did not reach the file"));
            j.shot(QStringLiteral("saved_again"), main);
        });
    }

    void fixed_point_save_is_said_once_data()
    {
        QTest::addColumn<QString>("sampleButton");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("L-bend") << "SpeedButton47" << "LBogen" << "Edit12" << "15";
        QTest::newRow("trestle") << "SpeedButton50" << "Festp_01" << "Edit1" << "30";
    }
    /// A fixed-point project saved on a full disk: one message, the project
    /// as typed, and saved once space is there again.
    void fixed_point_save_is_said_once()
    {
        QFETCH(QString, sampleButton);
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("full_disk"), QString::fromUtf8(QTest::currentDataTag())));
            return;
        }
        if (journey::part() != QString::fromUtf8(QTest::currentDataTag()))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("full_disk_fixed_point"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a sample, changed"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(sampleButton, main);
            j.settle(500);
            QWidget* w = j.find(window);
            j.check(w && w->isVisible(), QStringLiteral("the module window %1 did not open").arg(window));
            j.type(field, typed, Qt::Key_Tab, w);
            j.settle(300);
            const QString shown = j.read(field, w);

            j.step(QStringLiteral("Datei > Speichern unter with the disk full"));
            const QString file = journey::work_folder() + QStringLiteral("/project.fp");
            QStringList said;
            j.answer_modals_by([&](QWidget* m) {
                if (auto* dlg = qobject_cast<QFileDialog*>(m)) {
                    auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (!edit)
                        return false;
                    edit->selectAll();
                    QTest::keyClicks(edit, file);
                    QTest::keyClick(edit, Qt::Key_Return);
                    return true;
                }
                auto* box = qobject_cast<QMessageBox*>(m);
                QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
                if (!ok)
                    return false;
                said << box->text();
                QTest::mouseClick(ok, Qt::LeftButton);
                return true;
            });
            {
                pontix_test::FileSizeLimit full(1);
                j.check(full.active(), QStringLiteral("the disk cannot be made full"));
                j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
                j.wait_for([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); },
                           QStringLiteral("the failure to be said"));
                j.check(!journey::Journey::comes_within(5000, [&] { return said.size() > 1 || QApplication::activeModalWidget(); }),
                        QStringLiteral("after \"%1\" came more: %2").arg(said.value(0), said.mid(1).join(QStringLiteral(" | "))));
            }
            j.answer_modals_by({});
            j.check_modals();
            j.check(said.size() == 1, QStringLiteral("said %1 times: %2").arg(said.size()).arg(said.join(QStringLiteral(" | "))));
            j.check(j.read(field, w) == shown, QStringLiteral("the field shows \"%1\", typed was \"%2\"").arg(j.read(field, w), shown));

            j.step(QStringLiteral("with space again, Datei > Speichern unter"));
            j.answer_file(file);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
            j.wait_for([&] { return !j.answers_pending() && QFileInfo(file).size() > 0; }, QStringLiteral("the project's file"));
            j.check_answered();
        });
    }
};

PONTIX_TEST_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
