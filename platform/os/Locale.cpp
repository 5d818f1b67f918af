/*
 * Turns a POSIX locale name into a numeric identifier by two lookups. The name is split into
 * language and territory in a fixed letter case, the pair is looked up first, and the language
 * alone decides when the pair is not listed. user_locale_id() runs this on the name found in the
 * environment.
 */
#include "Locale.h"

#include <QHash>

namespace {

// Built on the first call and shared afterwards. Keys must be spelled as split_locale_name()
// leaves them, lower-case language and upper-case territory, or the lookup misses them.
const QHash<QString, int>& territory_ids()
{
    static const QHash<QString, int> ids = {
        // German
        {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103}, {"de_LI", 5127},
        // English
        {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129},
        {"en_IE", 6153}, {"en_ZA", 7177}, {"en_JM", 8201}, {"en_029", 9225}, {"en_BZ", 10249},
        {"en_TT", 11273}, {"en_ZW", 12297}, {"en_PH", 13321}, {"en_IN", 16393}, {"en_MY", 17417},
        {"en_SG", 18441},
        // French
        {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108}, {"fr_LU", 5132},
        {"fr_MC", 6156},
        // Spanish (modern sort for Spain)
        {"es_ES", 3082}, {"es_MX", 2058}, {"es_GT", 4106}, {"es_CR", 5130}, {"es_PA", 6154},
        {"es_DO", 7178}, {"es_VE", 8202}, {"es_CO", 9226}, {"es_PE", 10250}, {"es_AR", 11274},
        {"es_EC", 12298}, {"es_CL", 13322}, {"es_UY", 14346}, {"es_PY", 15370}, {"es_BO", 16394},
        {"es_SV", 17418}, {"es_HN", 18442}, {"es_NI", 19466}, {"es_PR", 20490}, {"es_US", 21514},
        {"es_419", 22538},
        // Italian
        {"it_IT", 1040}, {"it_CH", 2064},
        // Portuguese, Dutch, Norwegian
        {"pt_BR", 1046}, {"pt_PT", 2070}, {"nl_NL", 1043}, {"nl_BE", 2067},
        {"nb_NO", 1044}, {"nn_NO", 2068},
    };
    return ids;
}

// The main identifier of each language, used for territories not listed above.
const QHash<QString, int>& language_ids()
{
    // "nb" and "no" both give 1044, so either spelling of the language works without a territory.
    static const QHash<QString, int> ids = {
        {"de", 1031}, {"en", 1033}, {"fr", 1036}, {"es", 3082}, {"it", 1040},
        {"pl", 1045}, {"ru", 1049}, {"cs", 1029}, {"hu", 1038}, {"lv", 1062},
        {"sk", 1051}, {"sl", 1060}, {"nl", 1043}, {"nb", 1044}, {"no", 1044},
        {"nn", 2068}, {"pt", 1046}, {"sv", 1053}, {"da", 1030}, {"fi", 1035},
        {"tr", 1055}, {"ro", 1048}, {"hr", 1050}, {"el", 1032}, {"uk", 1058},
        {"bg", 1026}, {"lt", 1063}, {"et", 1061}, {"ja", 1041}, {"zh", 2052},
    };
    return ids;
}

// "de_DE.UTF-8@euro" or "de-de" -> language "de", territory "DE".
void split_locale_name(const QString& name, QString& language, QString& territory)
{
    QString base = name;
    // The cut must come before the search for the separator: "C.UTF-8" would otherwise be split at
    // the dash of its character set. A name without a mark stays whole.
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype cut = base.indexOf(mark);
        if (cut >= 0)
            base.truncate(cut);
    }
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Only the first separator splits: "zh_Hans_CN" gives "zh" and "HANS_CN", which is not in the
    // territory table and so falls back to the language.
    const qsizetype sep = base.indexOf(QLatin1Char('_'));
    language = (sep < 0 ? base : base.left(sep)).toLower();
    territory = sep < 0 ? QString() : base.mid(sep + 1).toUpper();
}

}

QString user_locale_name()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty reads like one that is not set, and the next one is
        // tried.
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

int windows_locale_id(const QString& posix_name)
{
    QString language, territory;
    split_locale_name(posix_name, language, territory);
    // The language is already lower case here, so "C.UTF-8" arrives as "c". An empty name is
    // treated the same way.
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
        return 1033;
    // Without a territory the key is "de_", which no entry matches, so the language table answers.
    const auto exact = territory_ids().constFind(language + QLatin1Char('_') + territory);
    if (exact != territory_ids().constEnd())
        return *exact;
    // "de_BE" ends here with 1031, the entry of "de".
    return language_ids().value(language, unknown_locale_id);
}

int user_locale_id()
{
    return windows_locale_id(user_locale_name());
}

int language_id(int locale_id)
{
    // The tables' values fit in 16 bits and pass unchanged; 0x10407 would become 0x0407, which is
    // 1031.
    return locale_id & 0xFFFF;
}
