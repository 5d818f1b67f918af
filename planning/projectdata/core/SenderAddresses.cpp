#include "SenderAddresses.h"

#include <array>

namespace sender_addresses {

namespace {

struct Branch {
    const char* name;
    const char* street;
    const char* town;
    int number;         // last digits of the example telephone numbers
    const char* mail;   // local part at example.com
    bool extraLine;     // the two blocks with an eighth, empty line
};

// Invented branches: streets, numbers (reserved 000000 block) and mail
// domains (example.com) name nobody.
const std::array<Branch, branch_count> branches{{
    {"Zentrale Musterstadt", "Beispielweg 1", "10999 Musterstadt", 10, "zentrale", false},
    {"Nord", "Hafenstraße 12", "20999 Nordhafen", 11, "nord", false},
    {"Ost", "Lindenallee 7", "01999 Ostheim", 12, "ost", false},
    {"West", "Am Werkhof 3", "40999 Westfeld", 13, "west", false},
    {"Süd", "Bergstraße 45", "80999 Südhausen", 14, "sued", true},
    {"Mitte", "Marktplatz 2", "60999 Mittelstadt", 15, "mitte", false},
    {"Nordwest", "Deichweg 9", "28999 Marschdorf", 16, "nordwest", false},
    {"Nordost", "Seeufer 21", "18999 Küstenort", 17, "nordost", false},
    {"Südwest", "Rebenweg 5", "79999 Weinau", 18, "suedwest", false},
    {"Südost", "Talstraße 30", "94999 Waldmünster", 19, "suedost", false},
    {"Rhein-Ruhr", "Kanalstraße 14", "45999 Zechenfeld", 20, "rhein-ruhr", false},
    {"Rhein-Main", "Brückenweg 8", "65999 Flussbach", 21, "rhein-main", false},
    {"Sachsen", "Erzgasse 4", "09999 Bergstadt", 22, "sachsen", false},
    {"Franken", "Schlossberg 6", "90999 Burgfelden", 23, "franken", false},
    {"Österreich", "Alpenstraße 11", "A-1999 Bergwien", 24, "oesterreich", false},
    {"Schweiz", "Seestrasse 19", "CH-8999 Seedorf", 25, "schweiz", true},
    {"Benelux", "Dijkweg 2", "NL-9999 Polderstad", 26, "benelux", false},
    {"Export", "Weltweg 100", "10998 Musterstadt", 27, "export", false},
}};

QStringList make_lines(const Branch& b)
{
    QStringList lines{QStringLiteral("Zelmor Befestigungstechnik GmbH - ") + QString::fromUtf8(b.name),
                      QString::fromUtf8(b.street),
                      QString::fromUtf8(b.town),
                      QStringLiteral("Telefon: +49 30 000000-%1").arg(b.number),
                      QStringLiteral("Telefax: +49 30 000000-%1").arg(b.number + 50),
                      QStringLiteral("E-Mail: %1@example.com").arg(QString::fromUtf8(b.mail)),
                      QString()};
    if (b.extraLine)
        lines << QString();
    return lines;
}

}

const QStringList& branch_names()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Branch& b : branches)
            n << QString::fromUtf8(b.name);
        return n;
    }();
    return names;
}

const QStringList& block_lines(int i)
{
    static const std::array<QStringList, branch_count> blocks = [] {
        std::array<QStringList, branch_count> a;
        for (int k = 0; k < branch_count; ++k)
            a[k] = make_lines(branches[k]);
        return a;
    }();
    return blocks.at(i);
}

QString block(int i)
{
    return block_lines(i).join(QStringLiteral("\r\n"));
}

int branch_of_sender(const QStringList& senderLines, int fallback)
{
    int found = fallback;
    if (senderLines.size() < 3)
        return found;
    for (int i = 0; i < branch_count; ++i)
        if (block_lines(i).at(2) == senderLines.at(2))
            found = i;
    return found;
}

}
