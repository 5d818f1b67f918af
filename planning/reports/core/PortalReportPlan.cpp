/*
 * Derives everything a portal report needs to be set up from plain numbers and flags: row counts,
 * page switches, picture scales and PDF names. The functions share no state and can be called in
 * any order. The data-set counts ask portal_level_count whether a portal was calculated at all,
 * while the page rules look at the anchor count directly.
 */
#include "PortalReportPlan.h"

#include <algorithm>

int portal_level_count(int anchors)
{
    switch (anchors) {
    case 2: return 1;
    case 4: return 2;
    case 6: return 3;
    default: return 0;
    }
}

PortalDataSetCounts portal_data_set_counts(const PortalDataSetInput& in)
{
    PortalDataSetCounts c;
    c.pu01 = in.partsListMode ? 0 : 1;
    c.pu02 = in.pointLoads;
    c.pusl = in.distributedLoads;
    const int levels = portal_level_count(in.anchors);
    // Nothing of an earlier report may stand in the lists of a portal that
    // was not calculated.
    c.st = levels > 0 ? in.sawRows : 0;
    c.be = levels > 0 ? in.orderRows : 0;
    if (!in.partsListMode && !in.orderListTicked)
        c.st = c.be = 0;
    c.pu03 = 1;
    return c;
}

std::map<int, bool> portal_page_visibility(const PortalPageInput& in)
{
    // Later rules overwrite earlier ones, so the order of the blocks matters.
    std::map<int, bool> pages;
    auto set = [&pages](int from, int to, bool visible) {
        for (int i = from; i <= to; ++i)
            pages[i] = visible;
    };
    if (in.anchors == 2)
        set(8, 9, false);
    else if (in.anchors == 4)
        set(9, 9, false);
    // With 4 anchors inside the limits, pages 9 and 11 to 16 are hidden and 3 to 8 keep the
    // template's setting.
    if (in.limitsExceeded)
        set(3, 10, false);
    else
        set(11, 16, false);
    // Must follow the limits rule: pages 3 and 10 are switched on again even when that rule has
    // just hidden them.
    if (in.partsListMode) {
        set(3, 3, true);
        set(4, 9, false);
        set(10, 10, true);
        set(11, 16, false);
    }
    if (in.customerEdition)
        set(1, 1, false);
    else
        set(2, 2, false);
    return pages;
}

double portal_overview_scale(int span, int postHeight)
{
    // The tighter direction wins: span 3000 and height 2500 give min(0.45, 0.667) = 0.45.
    return std::min(1800.0 / (span + 1000), 2000.0 / (postHeight + 500));
}

double portal_level_scale(int span)
{
    return std::min(1980.0 / (span + 650), 2250.0 / 1000);
}

double portal_post_scale(int postHeight)
{
    // Posts under 1800 mm are drawn at the scale of 1800, 2400 / 2300 = 1.04.
    return std::min(2000.0 / 1200, 2400.0 / (std::max(postHeight, 1800) + 500));
}

QString portal_pdf_proposal(const QString& constructionPath)
{
    // Without a slash lastIndexOf gives -1, so the directory part is empty and the whole path is
    // the base name.
    const qsizetype slash = constructionPath.lastIndexOf(QLatin1Char('/'));
    QString base = constructionPath.mid(slash + 1);
    base.replace(QLatin1Char('.'), QLatin1Char('_'));
    return constructionPath.left(slash + 1) + base + QStringLiteral(".pdf");
}

QString portal_pdf_title(const QString& constructionPath)
{
    return constructionPath.mid(constructionPath.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral(".pdf");
}
