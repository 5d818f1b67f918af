#include "verformung.h"

#include "ExtCtrls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"

FormRef<Tverformung> verformung;

Tverformung::Tverformung()
{
    setObjectName(QStringLiteral("verformung"));
    setCaption(QStringLiteral("Verformungskomponenten im Brandfall"));
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(420);
    setClientHeight(230);

    int top = 4;
    const auto row = [this, &top](const char* name, const char* label, bool visible) {
        auto* frame = make_control<TPanel>(this, (QByteArray("Row") + name).constData(), 4, top, 412, 34);
        auto* l = make_control<TLabel>(frame, (QByteArray("Label") + name).constData(), 6, 2, 320, 30,
                                       QString::fromUtf8(label));
        l->setWordWrap(true);
        auto* value = make_control<TPanel>(frame, name, 330, 6, 76, 22);
        value->setBevelOuter(bvLowered);
        value->setCaption(QString());
        frame->setVisible(visible);
        if (visible)
            top += 36;
        return value;
    };
    Panel14 = row("Panel14", "Verformung 750°", false);
    Panel11 = row("Panel11", "Verschiebung nach EC3, Basiswert für elastische Grenzdurchbiegung", true);
    Panel7 = row("Panel7", "Verschiebung nach EC3, plastisch mit Vergrößerungsfaktor", true);
    Panel8 = row("Panel8", "Verschiebung nach EC3, plastisch mit Vergrößerungsfaktor und Verformungszuschlag "
                           "entsprechend aktueller Forschungsergebnisse", true);
    Panel15 = row("Panel15", "Gesamtverschiebung des Systems (siehe Hinweis)", true);
    auto* note = make_control<TLabel>(this, "Label6", 8, top + 2, 404, 30,
                                      QString::fromUtf8("Hinweis: Die Absenkung der Auflager erhöht die senkrechte "
                                                        "Gesamtverschiebung des Trägerprofils ggf. zusätzlich."));
    note->setWordWrap(true);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void Tverformung::FormActivate(TObject*)
{
    if (Statik1)
        Panel15->setCaption(FormatFloat(QStringLiteral("0"), StrToFloat(Statik1->maxD->caption())) + QStringLiteral(" mm"));
}

void Tverformung::FormClose(TObject*, TCloseAction&)
{
    for (TPanel* p : {Panel14, Panel11, Panel7, Panel8})
        p->setCaption(QString());
}
