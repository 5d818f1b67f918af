#pragma once
// The eighteen sender address blocks, one memo per branch office in the
// order of the sender choice.
#include "Forms.h"

#include <QStringList>

#include <array>

class TLabel;
class TMemo;

class Tzelmoradresse : public TForm {
public:
    Tzelmoradresse();

    std::array<TMemo*, 18> Memo{};   // Memo0 ... Memo17
    TLabel* Label1;

    // The branch whose block has the same third line as the sender text;
    // the last such block wins; fallback when none matches.
    int branch_of(const QStringList& senderLines, int fallback) const;
};

extern FormRef<Tzelmoradresse> zelmoradresse;
