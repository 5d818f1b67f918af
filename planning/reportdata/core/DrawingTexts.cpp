#include "DrawingTexts.h"

const std::vector<GuidePage>& guide_pages()
{
    static const std::vector<GuidePage> pages = {
        {"BSLF_23", 2, 3}, {"BSLF_41", 4, 1}, {"BSLF_62", 6, 2}, {"BSLF_63", 6, 3},
        {"BSLF_71", 7, 1}, {"BSLF_72", 7, 2}, {"BSLF_81", 8, 1}, {"BSLF_92", 9, 2},
        {"BSLF_93", 9, 3}, {"BSLF_95", 9, 5}, {"BSLF_99", 9, 9},
    };
    return pages;
}

QString guide_page_language(int printCountry)
{
    switch (printCountry) {
    case 0:
    case 3:
    case 6:
    case 9:
        return QStringLiteral("DE");
    case 2:
        return QStringLiteral("FR");
    case 5:
        return QStringLiteral("CZ");
    case 7:
        return QStringLiteral("ES");
    case 8:
        return QStringLiteral("PL");
    case 1:
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
        return QStringLiteral("EN");
    default:
        return QString();
    }
}

QString guide_page_file_name(const GuidePage& page, const QString& language)
{
    return QStringLiteral("BSLF_%1_%2_%3.bslf").arg(page.chapter).arg(page.page).arg(language);
}

QString guide_page_copy_name(const GuidePage& page)
{
    return QStringLiteral("bslf_%1_%2.png").arg(page.chapter).arg(page.page);
}

QString drawing_designation(QString designation, const QString& profileWord, const QString& specialWord)
{
    static const QString profile = QStringLiteral("Profil");
    static const QString special = QStringLiteral("Sonderträger");
    // A designation already in the report's language ("Profilo 41/62" in
    // Italian) begins with the German letters too and stays as it is.
    if (designation.left(profile.size()) == profile && !designation.startsWith(profileWord))
        designation = profileWord + designation.mid(profile.size());
    if (designation.left(special.size()) == special && !designation.startsWith(specialWord))
        designation = specialWord + designation.mid(special.size());
    return designation;
}

QString deflection_sentence_tail(const QString& memoText, bool norway, const QString& totalLengthText)
{
    if (!norway)
        return QStringLiteral(" ") + memoText;
    const int bracket = memoText.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        return QStringLiteral(" inna avsnitt ") + memoText.mid(bracket);
    return QStringLiteral(" ") + totalLengthText;
}
