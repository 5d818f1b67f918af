#pragma once
// The firm's branch offices offered as sender of the printouts: one name per
// branch for the choice list and one address block per branch. The third
// line of a block (post code and town) tells the blocks apart.
#include <QString>
#include <QStringList>

namespace sender_addresses {

constexpr int branch_count = 18;
// The branch whose choice keeps the print options' logo button visible.
constexpr int logo_branch = 4;

const QStringList& branch_names();
// The block of branch i (0..17), lines joined by CR LF, trailing empty lines kept.
QString block(int i);
const QStringList& block_lines(int i);

// The branch whose block's third line equals the third line of text; the
// last such branch wins; fallback when none matches.
int branch_of_sender(const QStringList& senderLines, int fallback = 0);

}
