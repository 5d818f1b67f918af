#include "UndoJournal.h"

#include "DB.h"
#include "ElementUndo.h"
#include "UndoRestore.h"

#include <algorithm>
#include <utility>

namespace element_undo {

namespace {

const QString kId = QStringLiteral("ID");

// The IDs of the rows, without moving the cursor.
std::vector<qint64> ids_of(const TDataSet& ohne)
{
    std::vector<qint64> ids;
    if (!ohne.Active())
        return ids;
    const int field = int(ohne.FieldNames().indexOf(kId));
    if (field < 0)
        return ids;
    for (int r = 0; r < ohne.RecordCount(); ++r)
        ids.push_back(ohne.value_at(r, field).toLongLong());
    return ids;
}

qint64 max_id(const TDataSet& ohne)
{
    const std::vector<qint64> ids = ids_of(ohne);
    return ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
}

std::vector<QVariant> values_of(const TDataSet& ohne)
{
    std::vector<QVariant> v;
    for (const QString& name : columns())
        v.push_back(ohne.FieldByName(name).Value());
    return v;
}

// Deletes the row ohne stands on without an undo copy: taking a step back
// is no deletion the user could undo.
void delete_quietly(TDataSet& ohne)
{
    const auto copy = std::exchange(ohne.BeforeDelete, nullptr);
    try {
        ohne.Delete();
    } catch (...) {
        ohne.BeforeDelete = copy;
        throw;
    }
    ohne.BeforeDelete = copy;
}

}  // namespace

void Journal::reset(const TDataSet& ohne)
{
    steps_.clear();
    knownMaxId_ = max_id(ohne);
}

void Journal::note_restore(const TDataSet& ohne, int replaced)
{
    std::vector<qint64> rows = ids_of(ohne);
    knownMaxId_ = std::max(knownMaxId_, max_id(ohne));
    if (!rows.empty())
        steps_.push_back({Step::Restored, 0, {}, std::move(rows), replaced > 0});
}

void Journal::note_placements(const TDataSet& ohne)
{
    std::vector<qint64> ids = ids_of(ohne);
    std::sort(ids.begin(), ids.end());
    for (qint64 id : ids)
        if (id > knownMaxId_)
            steps_.push_back({Step::Placed, id, {}, {}, false});
    if (!ids.empty())
        knownMaxId_ = std::max(knownMaxId_, ids.back());
}

void Journal::note_change(const TDataSet& ohne)
{
    note_placements(ohne);
    if (!ohne.Active() || ohne.IsEmpty())
        return;
    steps_.push_back({Step::Changed, ohne.FieldByName(kId).AsInteger(), values_of(ohne), {}, false});
}

void Journal::note_deletion(const TDataSet& ohne)
{
    note_placements(ohne);
    const qint64 id = ohne.Active() && !ohne.IsEmpty() ? ohne.FieldByName(kId).AsInteger() : 0;
    steps_.push_back({Step::Deleted, id, {}, {}, false});
}

void Journal::drop_unchanged(TDataSet& ohne)
{
    while (!steps_.empty() && steps_.back().kind == Step::Changed) {
        const Step& s = steps_.back();
        if (!ohne.Locate(kId, s.id) || values_of(ohne) != s.before)
            return;
        steps_.pop_back();
    }
}

bool Journal::can_undo(const TDataSet& ohne)
{
    note_placements(ohne);
    return !steps_.empty();
}

void Journal::renamed(qint64 was, qint64 now)
{
    for (Step& earlier : steps_) {
        if (earlier.id == was)
            earlier.id = now;
        std::replace(earlier.rows.begin(), earlier.rows.end(), was, now);
    }
}

UndoOutcome Journal::undo_deletion(const Step& s, TDataSet& ohne, TDataSet& ohne1)
{
    const qint64 before = max_id(ohne);
    if (restore_last_deleted(ohne1, ohne) == 0)
        return UndoOutcome::ElementGone;
    // The element comes back under a new ID: the earlier steps that name it
    // name the new one.
    const qint64 now = max_id(ohne);
    if (s.id > 0 && now > before)
        renamed(s.id, now);
    return UndoOutcome::Undone;
}

void Journal::undo_restore(const Step& s, TDataSet& ohne)
{
    // A restored row the user deleted since is gone already.
    for (qint64 id : s.rows)
        if (ohne.Locate(kId, id))
            delete_quietly(ohne);
}

UndoOutcome Journal::undo(TDataSet& ohne, TDataSet& ohne1)
{
    note_placements(ohne);
    drop_unchanged(ohne);
    if (steps_.empty())
        return UndoOutcome::Nothing;
    const Step s = std::move(steps_.back());
    steps_.pop_back();
    UndoOutcome outcome = UndoOutcome::Undone;
    switch (s.kind) {
    case Step::Deleted:
        outcome = undo_deletion(s, ohne, ohne1);
        break;
    case Step::Restored:
        undo_restore(s, ohne);
        // The restore deleted the rows before it; the one deleted last
        // comes back in the same step, so each step shows a row of the
        // construction the restore replaced and none twice.
        if (s.replacedRows && !steps_.empty() && steps_.back().kind == Step::Deleted) {
            const Step deleted = std::move(steps_.back());
            steps_.pop_back();
            undo_deletion(deleted, ohne, ohne1);
        }
        break;
    case Step::Placed:
        if (!ohne.Locate(kId, s.id))
            outcome = UndoOutcome::ElementGone;
        else
            delete_quietly(ohne);
        break;
    case Step::Changed: {
        if (!ohne.Locate(kId, s.id)) {
            outcome = UndoOutcome::ElementGone;
            break;
        }
        ohne.Edit();
        const QStringList& names = columns();
        for (int i = 0; i < names.size(); ++i)
            ohne.FieldByName(names.at(i)).setValue(s.before[std::size_t(i)]);
        ohne.Post();
        break;
    }
    }
    // What the undo itself appended (a restored row) is no placement.
    knownMaxId_ = std::max(knownMaxId_, max_id(ohne));
    return outcome;
}

}  // namespace element_undo
