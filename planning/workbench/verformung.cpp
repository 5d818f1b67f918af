/*
 * Shows the displacement values of the fire case, one framed row per value, with a note below. The
 * constructor builds the rows into rows_ and lays them out; speak() replaces the German design
 * texts and lays the rows out anew, on showing and on each activation. Four of the values are
 * written from outside, while FormActivate takes the total from Statik1.
 */
#include "verformung.h"

#include "ExtCtrls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

#include <QFontMetrics>

#include <algorithm>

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

    // The order of the calls below is the order in rows_, on which both the stacking in lay_out()
    // and the text numbers in speak() rely.
    const auto row = [this](const char* name, const char* label, bool visible) {
        auto* frame = make_control<TPanel>(this, (QByteArray("Row") + name).constData(), 4, 4, 412, 34);
        auto* l = make_control<TLabel>(frame, (QByteArray("Label") + name).constData(), 6, 2, 320, 30,
                                       QString::fromUtf8(label));
        l->setWordWrap(true);
        auto* value = make_control<TPanel>(frame, name, 330, 6, 76, 22);
        value->setBevelOuter(bvLowered);
        value->setCaption(QString());
        frame->setVisible(visible);
        rows_.push_back({frame, l, value});
        return value;
    };
    Panel14 = row("Panel14", "Verformung 750°", false);
    Panel11 = row("Panel11", "Verschiebung nach EC3, Basiswert für elastische Grenzdurchbiegung", true);
    Panel7 = row("Panel7", "Verschiebung nach EC3, plastisch mit Vergrößerungsfaktor", true);
    Panel8 = row("Panel8", "Verschiebung nach EC3, plastisch mit Vergrößerungsfaktor und Verformungszuschlag "
                           "entsprechend aktueller Forschungsergebnisse", true);
    Panel15 = row("Panel15", "Gesamtverschiebung des Systems (siehe Hinweis)", true);
    note_ = make_control<TLabel>(this, "Label6", 8, 4, 404, 30,
                                 QString::fromUtf8("Hinweis: Die Absenkung der Auflager erhöht die senkrechte "
                                                   "Gesamtverschiebung des Trägerprofils ggf. zusätzlich."));
    note_->setWordWrap(true);
    lay_out();

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnShow = [this](TObject*) { speak(); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void Tverformung::speak()
{
    // Before a language is chosen the store answers nothing: the design
    // texts stay.
    if (lookup_text(1408).isEmpty())
        return;
    setCaption(lookup_text(1408));
    // Indexed like rows_: the 0 is a placeholder for row 0, whose caption is put together
    // separately, and row 1 takes 1409.
    const int texts[] = {0, 1409, 1410, 1411, 1412};
    rows_[0].label->setCaption(lookup_text(1033) + QString::fromUtf8(" 750°"));
    for (std::size_t i = 1; i < rows_.size(); ++i)
        rows_[i].label->setCaption(lookup_text(texts[i]));
    note_->setCaption(lookup_text(1413));
    lay_out();
}

void Tverformung::lay_out()
{
    // Each row is as high as its wrapped text, so that no language loses
    // the end of a long caption.
    int top = 4;
    for (const Row& r : rows_) {
        const QFontMetrics metrics(r.label->font());
        const int text = metrics.boundingRect(QRect(0, 0, r.label->width(), 10000), Qt::TextWordWrap,
                                              r.label->caption()).height();
        // A text 45 high gives a row of 51, a label of 47 and a value panel at (51 - 22) / 2 = 14;
        // short texts keep the minimum of 34.
        const int height = std::max(34, text + 6);
        r.frame->setBounds(4, top, 412, height);
        r.label->setBounds(6, 2, 320, height - 4);
        r.value->setBounds(330, (height - 22) / 2, 76, 22);
        // isVisibleTo() asks about the row's own setting, so it also works from the constructor,
        // before the window is shown, when isVisible() would be false for every row. A hidden row
        // takes up no height.
        if (r.frame->isVisibleTo(this))
            top += height + 2;
    }
    const QFontMetrics metrics(note_->font());
    const int note = metrics.boundingRect(QRect(0, 0, 404, 10000), Qt::TextWordWrap, note_->caption()).height();
    note_->setBounds(8, top + 2, 404, note + 4);
    setClientHeight(top + note + 12);
}

void Tverformung::FormActivate(TObject*)
{
    speak();
    if (!Statik1)
        return;
    // Empty while nothing was calculated for the construction on screen.
    const QString largest = Statik1->maxD->caption().trimmed();
    Panel15->setCaption(largest.isEmpty() ? QString()
                                          : FormatFloat(QStringLiteral("0"), StrToFloat(largest)) + QStringLiteral(" mm"));
}

void Tverformung::FormClose(TObject*, TCloseAction&)
{
    // Emptied so that old results do not reappear at the next opening. Panel15 is not among them,
    // as FormActivate sets it anew whenever Statik1 exists.
    for (TPanel* p : {Panel14, Panel11, Panel7, Panel8})
        p->setCaption(QString());
}
