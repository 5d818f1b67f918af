// A change window kept open while the element list deletes a row: on a
// three-level portal on the floor, a force's "Markiertes Element ändern"
// open, the floor deleted in the list, a refused x typed (left of the
// posts): the deleted floor came back under a new number. The change window
// wrote nothing; the portal's tool state, brought up to date after every
// repaint, placed a floor wherever none stood. A refusal writes nothing and
// a deletion stays deleted: after the refusal, given the program's timers
// their time, the list shows what it showed before.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QFile>

namespace change_after_delete {

using journey::Journey;

QString cell(const QString& row, int n)
{
    return row.section(QLatin1Char('|'), n, n);
}

// The list's row number (1 on) of the first row of kind `kind` at x, y.
int row_at(const QStringList& rows, const QString& kind, const QString& x, const QString& y)
{
    for (int r = 0; r < rows.size(); ++r)
        if (cell(rows[r], 7) == kind && cell(rows[r], 0) == x && cell(rows[r], 1) == y)
            return r + 1;
    return -1;
}

QString rows_text(const QStringList& rows)
{
    return QStringLiteral("\n  ") + rows.join(QStringLiteral("\n  "));
}

}  // namespace change_after_delete

class TestChangeAfterDelete : public QObject {
    Q_OBJECT
private slots:
    void a_refused_change_after_a_deletion_writes_nothing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_after_delete"), QStringLiteral("german")));
            return;
        }
        journey::Journey j(QStringLiteral("change_after_delete"));
        JOURNEY_RUN(j, {
            using namespace change_after_delete;
            journey::start_program_as_main(j);
            const QString file = journey::work_folder() + QStringLiteral("/portal_three_levels.stk");
            QFile::remove(file);
            j.check(QFile::copy(qEnvironmentVariable("PONTIX_SOURCE_DIR") + QStringLiteral("/tests/data/same_answer/portal_three_levels.stk"),
                                file),
                    QStringLiteral("the portal file was not copied"));
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            journey::open_construction(j, file);
            const QStringList opened = journey::listed(j);

            j.step(QStringLiteral("the top force's change window"));
            const int force = row_at(opened, QStringLiteral("KF"), QStringLiteral("1500"), QStringLiteral("1500"));
            j.check(force > 0, QStringLiteral("no force at x 1500, y 1500:%1").arg(rows_text(opened)));
            journey::mark_element_row(j, force);
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.settle(300);
            QWidget* window = j.find(QStringLiteral("DF_Kraft"));
            j.check(window && window->isVisible(), QStringLiteral("the force's change window did not open"));

            j.step(QStringLiteral("the floor deleted in the list, the window kept open"));
            journey::listed(j);
            journey::delete_listed_row(j, 4, QStringLiteral("Fußboden"), QStringLiteral("floor"));
            j.settle(300);
            j.check_modals();
            const QStringList deleted = journey::listed(j);
            j.check(deleted.size() == opened.size() - 1 && !deleted.join(QString()).contains(QStringLiteral("Fußboden")),
                    QStringLiteral("after the deletion the list shows:%1").arg(rows_text(deleted)));
            j.check(window->isVisible(), QStringLiteral("the deletion closed the change window"));

            j.step(QStringLiteral("x 900, left of the posts: refused"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.bring_to_front(window);
            j.type(QStringLiteral("Edit_x"), QStringLiteral("900"), Qt::Key_Tab, window);
            j.click(QStringLiteral("BitBtn1"), window);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.check_answered();
            j.check(said.contains(QStringLiteral("900")), QStringLiteral("the refusal reads \"%1\"").arg(said));
            // The element list's own timer follows a changed row count: given
            // its time, it must still show the rows as they were.
            j.settle_after_calculation();
            const QStringList after = journey::listed(j);
            j.check(after == deleted, QStringLiteral("after the refusal the list shows:%1\ninstead of:%2")
                                          .arg(rows_text(after), rows_text(deleted)));
            j.shot(QStringLiteral("refused"), j.main_window());
        });
    }
};

PONTIX_TEST_MAIN(TestChangeAfterDelete)
#include "tst_change_after_delete.moc"
