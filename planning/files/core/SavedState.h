#pragma once
// Whether a document differs from what was last saved or opened: decided
// from what the writer would write now, not from which handler ran. A
// digest of the writer's lines is kept at every save, open and New and
// compared with the digest of the lines as they would be written now.
#include "ConstructionFile.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace saved_state {

// The digest of the bytes the writer makes of these lines: equal lines,
// equal digests; any other line, another digest.
QByteArray lines_digest(const QStringList& lines);

// The digest of a construction as the writer would write it. Left out is
// what the drawing derives from the rest and writes back whenever it paints
// (each element's extents W30 and W34, the members' and loads' numbers LN
// and ZN): a paint changes nothing of the user's, and whatever the user
// changes changes more than these. Nor does the order of the elements
// count, which follows the table's sort. A construction without elements is
// the empty construction, whatever its header: a drawing without elements
// cannot be saved, so there is nothing to offer for saving (nor to lose).
QByteArray construction_digest(const construction_file::ConstructionFile& file);
// The same in two steps, for a caller that keeps the digests of rows that
// did not change: each element's digest (record of `length` lines), then
// the construction's of its header (its elements are not read) and the
// elements' digests.
QByteArray element_digest(construction_file::ElementRecord record, int length);
QByteArray construction_digest(const construction_file::ConstructionFile& header, std::vector<QByteArray> elements);

// The state of one document.
class SavedState {
public:
    // What was just saved, opened or started new.
    void remember(const QByteArray& digest)
    {
        saved_ = digest;
        declined_.clear();
    }
    // Nothing remembered yet: a document never started has nothing to lose.
    bool known() const { return !saved_.isEmpty(); }
    void forget()
    {
        saved_.clear();
        declined_.clear();
    }
    bool changed(const QByteArray& now) const { return known() && now != saved_; }

    // The user answered "No" to saving exactly this content: a later way
    // out does not ask again until the content changes.
    void decline(const QByteArray& now) { declined_ = now; }
    bool declined(const QByteArray& now) const { return !declined_.isEmpty() && declined_ == now; }

private:
    QByteArray saved_;
    QByteArray declined_;
};

}  // namespace saved_state
