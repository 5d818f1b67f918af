/*
 * Builds a form whose memo holds a German legal notice in three paragraphs and hands the notice
 * out as text, preferring the version in the text store. The memo is both the display and the
 * fallback, so changing its lines changes what notice() returns when the store has none.
 */
#include "handbuch.h"

#include "StdCtrls.h"
#include "TextLookup.h"

FormRef<Thandbuch> handbuch;

Thandbuch::Thandbuch()
{
    setObjectName(QStringLiteral("handbuch"));
    setCaption(QStringLiteral("handbuch"));
    setClientWidth(500);
    setClientHeight(400);

    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAlign(alClient);
    // Adjacent literals join, so only the commas part the entries: seven pieces give three, one
    // memo line each.
    const char* notice[] = {
        "Dieses Handbuch und die beschriebene Software sind urheberrechtlich geschützt. Vervielfältigung, "
        "Weitergabe oder Veröffentlichung, auch auszugsweise, nur mit schriftlicher Zustimmung des Herausgebers.",
        "Die Software darf nur von fachkundigen Personen zur Bemessung von Befestigungen der Haustechnik "
        "verwendet werden. Die Ergebnisse sind vor der Ausführung von einer verantwortlichen Fachkraft zu prüfen.",
        "Für Schäden, die aus der Verwendung der Software oder dieses Handbuchs entstehen, wird nur bei Vorsatz "
        "und grober Fahrlässigkeit gehaftet. Änderungen, die dem technischen Fortschritt dienen, bleiben "
        "vorbehalten."};
    // The entries are UTF-8 bytes, so the umlauts need fromUtf8.
    for (const char* line : notice)
        Memo1->lines().Add(QString::fromUtf8(line));
}

QString Thandbuch::notice() const
{
    // The notice in the manual's language where the store has it.
    const QString text = lookup_text(1425, 9);
    return text.isEmpty() ? Memo1->text() : text;
}
