#include "DatenmodulR.h"

#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Zfl01.h"

TDatenmodulR* DatenmodulR = nullptr;

TDatenmodulR::TDatenmodulR()
{
    setObjectName(QStringLiteral("DatenmodulR"));
    setCaption(QStringLiteral("Auswahl Rohr"));
    setClientWidth(640);
    setClientHeight(480);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setCaption(QStringLiteral("1,0"));
    Panel5->setBounds(8, 8, 110, 22);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodulR::FormClose(TObject*, TCloseAction&)
{
    // Closing ends the pipe placement; the pipe catalogue query is closed here too.
    if (Graph01) {
        Graph01->PaintBox1->setTag(-1);
        Graph01->PaintBox1->setCursorId(crDefault);
    }
    Timer1->setEnabled(false);
}
