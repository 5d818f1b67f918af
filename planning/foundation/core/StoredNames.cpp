#include "StoredNames.h"

QString stored_name_shown(const QString& stored, const std::function<QString(int)>& text)
{
    static const struct {
        const char* name;
        const char* prefix;
        int number;
    } names[] = {{"Kraft", "", 147}, {"Streckenlast", "", 245}, {"Rohrschelle", "", 222}, {"UG-Rohrschelle", "UG-", 222}};
    for (const auto& n : names)
        if (stored == QLatin1String(n.name))
            return QLatin1String(n.prefix) + text(n.number);
    return stored;
}
