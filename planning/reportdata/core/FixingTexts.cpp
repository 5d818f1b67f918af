#include "FixingTexts.h"

#include "SysUtils.h"

QString fixing_qualifier(const QString& text)
{
    return text.mid(3);
}

QString fixing_halved_force_text(double force_kN)
{
    return FormatFloat(QStringLiteral("0.000"), force_kN / 2);
}

QString fixing_memo_text(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}
