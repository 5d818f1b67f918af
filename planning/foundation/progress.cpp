#include "progress.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

FormRef<Tprogress> progress;

Tprogress::Tprogress()
{
    setObjectName(QStringLiteral("progress"));
    setCaption(QStringLiteral("progress"));
    setClientWidth(400);
    setClientHeight(17);
    setBorderStyle(bsNone);
    setPosition(poScreenCenter);
    // Shown over the window the user works in while a calculation or a file
    // load runs; the keyboard focus stays with that window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setBounds(0, 0, 250, 17);

    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("  plaese wait a moment  "));
    Label1->setBounds(254, 1, 146, 15);
}
