// The undo journal of the element table: the user's placements, changes and
// deletions taken back the last first, on a copy of the working database.
#include "testmain.h"

#include "ADODB.h"
#include "ElementUndo.h"
#include "UndoJournal.h"

#include <QFile>
#include <QTemporaryDir>

namespace pontix_test {
QString install_dir();
}

using element_undo::Journal;
using element_undo::UndoOutcome;

class TestUndoJournal : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void steps_come_back_last_first();
    void a_change_that_wrote_nothing_is_passed_over();
    void an_element_gone_without_a_deletion_is_said();
    void what_stood_at_the_reset_stays();
    void a_restore_is_taken_back_row_by_row_and_nothing_twice();
    void a_restore_over_nothing_is_one_step();

private:
    qint64 place(const QString& bauteil, double x);
    void change_x(qint64 id, double x);
    void remove(qint64 id);
    // As the construction store's restore: every row deleted from the first
    // on, then the stored rows written anew.
    void restore(const QStringList& stored);
    QStringList elements();   // "Bauteil@X1", by ID
    UndoOutcome undo() { return journal_.undo(*ohne_, *ohne1_); }

    QTemporaryDir dir_;
    std::unique_ptr<TADOConnection> db_;
    std::unique_ptr<TADOQuery> ohne_, ohne1_;
    Journal journal_;
};

void TestUndoJournal::init()
{
    const QString file = dir_.filePath(QStringLiteral("pontix_BE.db"));
    QFile::remove(file);
    QVERIFY(QFile::copy(pontix_test::install_dir() + QStringLiteral("/DBPontix_3/pontix_BE.db"), file));
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    db_ = std::make_unique<TADOConnection>();
    db_->setConnectionString(file);
    db_->Open();
    db_->Execute(QStringLiteral("delete from ohne"));
    db_->Execute(QStringLiteral("delete from ohne1"));
    ohne_ = std::make_unique<TADOQuery>(db_.get());
    ohne_->setSQL(QStringLiteral("select * from ohne"));
    ohne_->Open();
    ohne1_ = std::make_unique<TADOQuery>(db_.get());
    ohne1_->setSQL(QStringLiteral("select * from ohne1"));
    ohne1_->Open();
    // As the data module does before every deletion.
    ohne_->BeforeDelete = [this](TDataSet*) {
        element_undo::copy_current(*ohne_, *ohne1_);
        journal_.note_deletion(*ohne_);
    };
    journal_.reset(*ohne_);
}

void TestUndoJournal::cleanup()
{
    ohne1_.reset();
    ohne_.reset();
    db_.reset();
    journal_ = Journal();
}

qint64 TestUndoJournal::place(const QString& bauteil, double x)
{
    ohne_->Append();
    ohne_->FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("KF"));
    ohne_->FieldByName(QStringLiteral("Bauteil")).setAsString(bauteil);
    ohne_->FieldByName(QStringLiteral("X1")).setAsFloat(x);
    ohne_->Post();
    return ohne_->FieldByName(QStringLiteral("ID")).AsInteger();
}

void TestUndoJournal::change_x(qint64 id, double x)
{
    QVERIFY(ohne_->Locate(QStringLiteral("ID"), id));
    journal_.note_change(*ohne_);
    ohne_->Edit();
    ohne_->FieldByName(QStringLiteral("X1")).setAsFloat(x);
    ohne_->Post();
}

void TestUndoJournal::remove(qint64 id)
{
    QVERIFY(ohne_->Locate(QStringLiteral("ID"), id));
    ohne_->Delete();
}

void TestUndoJournal::restore(const QStringList& stored)
{
    ohne_->First();
    const int replaced = ohne_->RecordCount();
    for (int n = replaced; n > 0; --n)
        ohne_->Delete();
    for (const QString& e : stored) {
        ohne_->Append();
        ohne_->FieldByName(QStringLiteral("Bauteil")).setAsString(e.section(QLatin1Char('@'), 0, 0));
        ohne_->FieldByName(QStringLiteral("X1")).setAsFloat(e.section(QLatin1Char('@'), 1).toDouble());
        ohne_->Post();
    }
    journal_.note_restore(*ohne_, replaced);
}

QStringList TestUndoJournal::elements()
{
    QStringList out;
    for (ohne_->First(); !ohne_->Eof(); ohne_->Next())
        out << ohne_->FieldByName(QStringLiteral("Bauteil")).AsString() + QLatin1Char('@')
                   + ohne_->FieldByName(QStringLiteral("X1")).AsString();
    out.sort();
    return out;
}

void TestUndoJournal::steps_come_back_last_first()
{
    const qint64 a = place(QStringLiteral("A"), 1200);
    const qint64 b = place(QStringLiteral("B"), 400);
    change_x(a, 1000);
    remove(b);
    const QStringList afterChange{QStringLiteral("A@1000"), QStringLiteral("B@400")};
    QVERIFY(journal_.can_undo(*ohne_));

    QCOMPARE(undo(), UndoOutcome::Undone);   // the deletion: B comes back
    QCOMPARE(elements(), afterChange);
    // B restored under a new ID is still the B placed before: a change of
    // A, then the placement of B come back in turn.
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), (QStringList{QStringLiteral("A@1200"), QStringLiteral("B@400")}));
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), QStringList{QStringLiteral("A@1200")});
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), QStringList());
    QVERIFY(!journal_.can_undo(*ohne_));
    QCOMPARE(undo(), UndoOutcome::Nothing);
    // Taking a placement back is no deletion: the undo table holds no copy.
    QCOMPARE(ohne1_->RecordCount(), 0);
}

void TestUndoJournal::a_change_that_wrote_nothing_is_passed_over()
{
    const qint64 a = place(QStringLiteral("A"), 1200);
    change_x(a, 1000);
    change_x(a, 1000);   // pressed again with the same values
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), QStringList{QStringLiteral("A@1200")});
}

void TestUndoJournal::an_element_gone_without_a_deletion_is_said()
{
    const qint64 a = place(QStringLiteral("A"), 1200);
    change_x(a, 1000);
    const auto copy = std::exchange(ohne_->BeforeDelete, nullptr);
    remove(a);
    ohne_->BeforeDelete = copy;
    QCOMPARE(undo(), UndoOutcome::ElementGone);
    QCOMPARE(elements(), QStringList());
}

void TestUndoJournal::what_stood_at_the_reset_stays()
{
    place(QStringLiteral("A"), 1200);
    journal_.reset(*ohne_);   // as opening a construction
    QVERIFY(!journal_.can_undo(*ohne_));
    QCOMPARE(undo(), UndoOutcome::Nothing);
    QCOMPARE(elements(), QStringList{QStringLiteral("A@1200")});
    place(QStringLiteral("B"), 400);
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), QStringList{QStringLiteral("A@1200")});
}

void TestUndoJournal::a_restore_is_taken_back_row_by_row_and_nothing_twice()
{
    place(QStringLiteral("A"), 1200);
    place(QStringLiteral("B"), 400);
    const QStringList stored{QStringLiteral("A@1200"), QStringLiteral("B@400")};
    place(QStringLiteral("C"), 1600);   // work after the store
    restore(stored);
    QCOMPARE(elements(), stored);

    // A restored row deleted and brought back is still the restore's: it
    // goes with the restore's other rows.
    ohne_->Last();
    remove(ohne_->FieldByName(QStringLiteral("ID")).AsInteger());
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), stored);

    // Each step brings back one replaced row, the last deleted first; the
    // first also takes the restored rows away.
    const QList<QStringList> steps{
        {QStringLiteral("C@1600")},
        {QStringLiteral("B@400"), QStringLiteral("C@1600")},
        {QStringLiteral("A@1200"), QStringLiteral("B@400"), QStringLiteral("C@1600")},
        {QStringLiteral("A@1200"), QStringLiteral("B@400")},   // C's placement
    };
    for (const QStringList& expected : steps) {
        QCOMPARE(undo(), UndoOutcome::Undone);
        QCOMPARE(elements(), expected);
    }
    QCOMPARE(ohne1_->RecordCount(), 0);
}

void TestUndoJournal::a_restore_over_nothing_is_one_step()
{
    const qint64 a = place(QStringLiteral("A"), 1200);
    remove(a);
    restore({QStringLiteral("B@400")});
    // The restore took nothing away: its undo only removes its row, and
    // the deletion before it is a step of its own.
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), QStringList());
    QCOMPARE(undo(), UndoOutcome::Undone);
    QCOMPARE(elements(), QStringList{QStringLiteral("A@1200")});
}

PONTIX_TEST_MAIN(TestUndoJournal)
#include "tst_undojournal.moc"
