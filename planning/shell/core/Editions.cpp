#include "Editions.h"

#include <QStringList>

QString edition_title(Edition edition)
{
    return edition == Edition::Standard ? QStringLiteral("Pontix") : QStringLiteral("Ovrik");
}

std::optional<Edition> edition_of_type_tag(const QString& tag)
{
    static const QStringList customer{";C3;", ";C4;", ";C5;", ";C6;"};
    static const QStringList standard{";03;", ";S4;", ";07;", ";08;", ";09;"};
    if (customer.contains(tag, Qt::CaseInsensitive))
        return Edition::Customer;
    if (standard.contains(tag, Qt::CaseInsensitive))
        return Edition::Standard;
    return std::nullopt;
}

QString manual_file_name(Edition edition)
{
    return edition == Edition::Standard ? QStringLiteral("handbuch_Pontix.pdf")
                                        : QStringLiteral("handbuch_Ovrik.pdf");
}

std::optional<bool> manual_page_shown(Edition edition, int p)
{
    auto within = [p](int a, int b) { return p >= a && p <= b; };
    if (edition == Edition::Standard) {
        if (within(1, 12) || within(16, 20) || within(22, 40))
            return true;
        if (p == 15 || p == 21)
            return false;
        return std::nullopt;
    }
    if (within(1, 15) || within(18, 21) || within(23, 36))
        return true;
    if (p == 16 || p == 17 || p == 22 || within(37, 40))
        return false;
    return std::nullopt;
}

QString guide_file_for_choice(int choice)
{
    static const char* files[] = {"BSLF_DE.pdf", "BSLF_EN.pdf", "BSLF_PL.pdf", "BSLF_DE.pdf", "BSLF_FR.pdf",
                                  "BSLF_CZ.pdf", "BSLF_HU.pdf", "BSLF_ES.pdf", "BSLF_DE.pdf"};
    return choice >= 0 && choice <= 8 ? QString::fromLatin1(files[choice]) : QString();
}
