#include "zelmoradresse.h"

#include "SenderAddresses.h"
#include "StdCtrls.h"

FormRef<Tzelmoradresse> zelmoradresse;

Tzelmoradresse::Tzelmoradresse()
{
    setObjectName(QStringLiteral("zelmoradresse"));
    setCaption(QStringLiteral("Zelmor Adressen"));
    setClientWidth(6 * 210 + 8);
    setClientHeight(3 * 130 + 40);

    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Immer 7 Zeilen verwenden"));
    Label1->setBounds(8, 8, 200, 16);

    for (int i = 0; i < sender_addresses::branch_count; ++i) {
        auto* m = new TMemo(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(i));
        m->setWordWrap(false);
        m->setBounds(8 + (i % 6) * 210, 32 + (i / 6) * 130, 204, 124);
        TStringList block;
        for (const QString& line : sender_addresses::block_lines(i))
            block.Add(line);
        m->lines().Assign(block);
        Memo[size_t(i)] = m;
    }
}

int Tzelmoradresse::branch_of(const QStringList& senderLines, int fallback) const
{
    if (senderLines.size() < 3)
        return fallback;
    int found = fallback;
    for (size_t i = 0; i < Memo.size(); ++i) {
        const TStrings& block = Memo[i]->lines();
        if (block.Count() > 2 && block.Strings(2) == senderLines.at(2))
            found = int(i);
    }
    return found;
}
