#include "progress_bslf.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

FormRef<Tprogress_bslf> progress_bslf;

Tprogress_bslf::Tprogress_bslf()
{
    setObjectName(QStringLiteral("progress_bslf"));
    setCaption(QStringLiteral("progress_bslf"));
    setClientWidth(400);
    setClientHeight(17);
    setBorderStyle(bsNone);
    setPosition(poScreenCenter);
    // Shown over the window the user works in while a calculation or a file
    // load runs; the keyboard focus stays with that window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setPosition(50);
    ProgressBar1->setBounds(0, 0, 250, 17);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(254, 0, 146, 17);
    Edit1->setStyleSheet(QStringLiteral("border: none"));
}
