/*
 * Derives what the catalogue shows from cells of its tables. The first functions read a rail's
 * yield strength and its cold-work mark; category_pictures turns a category and up to two key
 * cells into a left and a right picture. Visibility and name are set apart, so a picture can be
 * visible while its name is left unset.
 */
#include "CategoryRules.h"

#include "SysUtils.h"

#include <algorithm>
#include <initializer_list>

// The first three characters are the strength, and anything after them marks cold working: "240"
// gives 240 without the mark, "240K" gives 240 with it.
CatalogueRailYield catalogue_rail_yield(const QString& fyText)
{
    CatalogueRailYield y;
    const QString digits = fyText.size() <= 3 ? fyText : fyText.left(3);
    bool ok = false;
    const int fy = digits.trimmed().toInt(&ok);
    // The comparison with the trimmed text also refuses blanks: " 35" holds a number but is
    // returned as not readable.
    if (!ok || digits.trimmed() != digits)
        return y;
    y.readable = true;
    y.fy = fy;
    y.coldWorked = fyText.size() > 3;
    return y;
}

bool rail_cold_work_marked(const QString& column10)
{
    // In a text longer than three characters only the third counts, so "12*4" is marked. A shorter
    // one must be the star alone: "12*" is not marked.
    const QString mark = column10.size() > 3 ? column10.mid(2, 1) : column10;
    return mark == QLatin1String("*");
}

int picture_key_number(const QString& cell)
{
    // An empty cell becomes -1, which the tests below treat like 0: no picture.
    if (cell.isEmpty())
        return -1;
    return StrToInt(cell);
}

namespace {

bool one_of(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

PictureShow shown(const QString& name)
{
    return {true, name};
}

}  // namespace

CategoryPictures category_pictures(PictureCategory category, const QString& keyA, const QString& keyB,
                                   bool basis)
{
    CategoryPictures p;
    switch (category) {
    case PictureCategory::CantileverBrackets:
        p.left = shown(QStringLiteral("AK02"));
        p.right = shown(QStringLiteral("AK02_1"));
        break;
    case PictureCategory::FreeSupports:
        // Visible whatever the key is; only the name depends on it. Keys are compared as text
        // here, so "01" does not match "1".
        p.left.visible = true;
        if (keyA == QLatin1String("1"))
            p.left.name = QStringLiteral("FDG01_1");
        else if (keyA == QLatin1String("2") || keyA == QLatin1String("3"))
            p.left.name = QStringLiteral("FDG01_2");
        break;
    case PictureCategory::MountingAngles:
        p.left.visible = true;
        if (keyA == QLatin1String("4") || keyA == QLatin1String("5"))
            p.left.name = QStringLiteral("MW30");
        else if (keyA == QLatin1String("6"))
            p.left.name = QStringLiteral("MW60");
        break;
    case PictureCategory::AngleBrackets: {
        const int n = picture_key_number(keyA);
        // Keys 36 to 43 have a picture each. Any other key above 0, such as 50, leaves the place
        // visible without a name.
        p.left.visible = n > 0;
        if (n >= 36 && n <= 43)
            p.left.name = QStringLiteral("WK_%1").arg(n);
        p.right = shown(basis ? QStringLiteral("WK02") : QStringLiteral("WK02_2"));
        break;
    }
    case PictureCategory::Holders:
        p.left = shown(QStringLiteral("WBD_HALTER"));
        p.right = shown(QStringLiteral("AK02_1"));
        break;
    case PictureCategory::Rails: {
        const int n = picture_key_number(keyA);
        const int m = picture_key_number(keyB);
        // 200 and 201 have a picture only on the right. Several rails share one on the left: 12
        // uses NCLoch_9 and 27 uses NCLoch_16.
        p.left.visible = !(n < 1 || n == 200 || n == 201);
        if (one_of(n, {1, 3, 5, 7}))
            p.left.name = QStringLiteral("NCLoch_%1").arg(n);
        else if (one_of(n, {9, 12}))
            p.left.name = QStringLiteral("NCLoch_9");
        else if (one_of(n, {16, 19, 21, 24, 27, 30, 33}))
            p.left.name = QStringLiteral("NCLoch_16");
        // The right side has a picture for each listed number: 5 gives NCGraf_5, 134 gives
        // IM_Rail134. A number in neither list, such as 12, is visible without a name.
        p.right.visible = m > 0;
        if (one_of(m, {2, 5, 6, 8, 10, 11, 13, 14, 15, 17, 18, 20, 22, 23, 25, 26, 28, 29, 31, 32, 34, 35}))
            p.right.name = QStringLiteral("NCGraf_%1").arg(m);
        else if (one_of(m, {4, 134, 135, 200, 201}))
            p.right.name = QStringLiteral("IM_Rail%1").arg(m);
        break;
    }
    // Sets neither picture, so the result is returned as it was constructed.
    case PictureCategory::ThreadedRods:
        break;
    case PictureCategory::SupportElements:
        p.left = shown(basis ? QStringLiteral("SMD01_1") : QStringLiteral("SMD01_2"));
        break;
    case PictureCategory::UniversalJoints:
        p.left = shown(QStringLiteral("UG01_1"));
        break;
    case PictureCategory::Struts:
        p.left.visible = true;
        if (keyA == QLatin1String("1"))
            p.left.name = QStringLiteral("ST01_1");
        break;
    case PictureCategory::SupportBrackets:
        p.left.visible = true;
        if (keyA == QLatin1String("1"))
            p.left.name = QStringLiteral("SK45_1");
        else if (keyA == QLatin1String("2"))
            p.left.name = QStringLiteral("SK90_1");
        break;
    }
    return p;
}
