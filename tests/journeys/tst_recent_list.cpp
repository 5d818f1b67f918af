// The file menu's recent constructions: a construction saved under a name
// with a line break (made outside the program, opened by a double-click)
// became two entries of the list, "/…/zwei" and "Zeilen.st2", neither of
// which opened it. It is one entry that opens it, and a list written
// before, one plain path a line, still reads and opens as it did. An "&"
// in the name was read as a shortcut key's marker: the entry and the
// editor's title showed "ZeilenCo"; they show the name as it is.
#include "Journey.h"

#include "TextLookup.h"

namespace recent_list {

using journey::Journey;

const char* const kSample = "KH_03_Wandbefestigung_mit_AK.st2";
const char* const kOldSample = "KH_07_Wandmontage_SMD.st2";

QString broken_name()
{
    return QStringLiteral("zwei\nZeilen&Co.st2");
}

QStringList file_menu(int item)
{
    return {journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(item, 1))};
}

// Datei > Zuletzt gespeicherte Projekte, then the entry `choose` picks
// from the entries shown; returns the entries shown.
QStringList choose_recent(Journey& j, const std::function<QString(const QStringList&)>& choose)
{
    Journey::settle(1000);
    QWidget* bar = j.usable(QStringLiteral("ToolBar1"), j.main_window());
    QWidget* top = nullptr;
    const QString file = journey::plain(lookup_text(55, 1));
    for (auto* b : bar->findChildren<TToolButton*>())
        if (b->isVisible() && journey::plain(b->caption()) == file)
            top = b;
    j.check(top != nullptr, QStringLiteral("the menu row shows no \"%1\"").arg(file));
    QStringList shown;
    j.drop_menu(top, file, {QStringLiteral("Zuletzt gespeicherte Projekte")}, [&](const QStringList& entries) {
        shown = entries;
        return choose(entries);
    });
    Journey::settle(500);
    j.check_modals();
    return shown;
}

QString editor_title(Journey& j)
{
    return j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01")));
}

}  // namespace recent_list

using namespace recent_list;

class TestRecentList : public QObject {
    Q_OBJECT
private slots:
    /// A name with a line break and an "&" stays one entry of the recent
    /// list, shown as named, which opens it; the list written before reads
    /// as it did.
    void name_with_a_line_break_is_one_entry()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString broken = inst.work() + QLatin1Char('/') + broken_name();
            const QString old = inst.work() + QStringLiteral("/Alt.st2");
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/") + QLatin1String(kSample), broken));
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/") + QLatin1String(kOldSample), old));
            for (const QString& f : {broken, old})
                QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
            // The list as an earlier version wrote it: one plain path a line.
            const QString list = inst.user_data() + QStringLiteral("/Data/pontix300.qxr");
            QVERIFY(QDir().mkpath(QFileInfo(list).absolutePath()));
            QFile f(list);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\xEF\xBB\xBF" + old.toUtf8() + "\r\n");
            f.close();
            QVERIFY(inst.run(QStringLiteral("recent_list"), QStringLiteral("save"), QStringLiteral("de_DE.UTF-8"), broken));
            // Two entries, two lines: the old one as it stood.
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = f.readAll().split('\n');
            f.close();
            QCOMPARE(lines.size(), 3);   // two lines ended by CR LF
            QCOMPARE(lines.value(1), old.toUtf8() + '\r');
            QVERIFY(inst.run(QStringLiteral("recent_list"), QStringLiteral("open")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("save") && part != QLatin1String("open"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("recent_") + part);
        JOURNEY_RUN(j, {
            const QString broken = journey::work_folder() + QLatin1Char('/') + broken_name();
            const QString old = journey::work_folder() + QStringLiteral("/Alt.st2");
            journey::start_program_as_main(j);
            if (part == QLatin1String("save")) {
                j.step(QStringLiteral("the file given to the start opens"));
                j.wait_for_ticks([&] {
                    // The list shows once the file is open: until then there is nothing to read.
                    const QWidget* list = j.find(QStringLiteral("DBTeile"));
                    return list && list->isVisible() && journey::element_rows(j).size() > 2;
                }, QStringLiteral("the construction of the file"), 60000);
                j.step(QStringLiteral("Datei > Speichern"));
                j.choose_menu(file_menu(328));
                j.check(j.messages().isEmpty(), QStringLiteral("saving said: %1").arg(j.messages().join(QStringLiteral(" | "))));
                j.close_program();
                return;
            }
            // What the entry must read: the name on one line.
            const QString broken_shown = QStringLiteral("zwei\u21B5Zeilen&Co.st2");
            j.step(QStringLiteral("Datei > Zuletzt gespeicherte Projekte: the name with the line break"));
            const QStringList entries = choose_recent(j, [&](const QStringList& shown) {
                for (const QString& e : shown)
                    if (e.endsWith(broken_shown))
                        return e;
                return QString();
            });
            j.shot(QStringLiteral("opened"), j.main_window());
            j.check(entries.size() == 2 && entries.value(0).endsWith(broken_shown) && entries.value(1) == old,
                    QStringLiteral("the recent list shows %1").arg(entries.join(QStringLiteral(" | "))));
            j.check(j.messages().isEmpty(), QStringLiteral("opening said: %1").arg(j.messages().join(QStringLiteral(" | "))));
            j.check(editor_title(j) == lookup_text(311) + QLatin1Char(' ') + broken,
                    QStringLiteral("the editor is titled \"%1\"").arg(editor_title(j)));
            j.check(journey::element_rows(j).size() > 2, QStringLiteral("the opened construction shows no elements"));

            j.step(QStringLiteral("Datei > Zuletzt gespeicherte Projekte: the entry of the list written before"));
            j.answer_every_message(QMessageBox::No);
            choose_recent(j, [&](const QStringList& shown) { return shown.contains(old) ? old : QString(); });
            j.answer_every_message(QMessageBox::NoButton);
            j.check(editor_title(j) == lookup_text(311) + QLatin1Char(' ') + old,
                    QStringLiteral("the editor is titled \"%1\"").arg(editor_title(j)));
        });
    }
};

PONTIX_TEST_MAIN(TestRecentList)
#include "tst_recent_list.moc"
