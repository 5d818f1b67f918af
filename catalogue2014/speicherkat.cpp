#include "speicherkat.h"

#include "ExtCtrls.h"
#include "Folders.h"
#include "HMkatalog.h"
#include "StartupRules.h"
#include "StdCtrls.h"

Tspeicherkat* speicherkat = nullptr;

Tspeicherkat::Tspeicherkat()
{
    setObjectName(QStringLiteral("speicherkat"));
    auto memo = [this](const char* name, int top) {
        auto* m = make_control<TMemo>(this, name, 5, top, 300, 60);
        m->setWordWrap(false);
        return m;
    };
    MemoSP = memo("MemoSP", 5);
    Memodbib = memo("Memodbib", 70);
    Memodbib->lines().Add(QStringLiteral("*.dbib"));
    MemoSonder1 = memo("MemoSonder1", 135);
    ListBox1 = make_control<TListBox>(this, "ListBox1", 310, 5, 120, 120);
    // Known from the start: the frame-system pages read their catalogues
    // below it, whenever they are first opened.
    Panel1 = make_control<TPanel>(this, "Panel1", 310, 130, 200, 20);
    Panel1->setCaption(catalogue_install_folder(catalogue_program_folder()));
}
