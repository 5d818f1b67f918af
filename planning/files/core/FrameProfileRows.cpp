#include "FrameProfileRows.h"

#include "FrameParts.h"

namespace frame_profile_rows {

namespace {

bool is_portal_member(const QString& lk)
{
    for (const char* k : {"TP_V1", "TP_V2", "TP_E1", "TP_E2", "TP_E3"})
        if (lk == QLatin1String(k))
            return true;
    return false;
}

const CatalogueProfile* find(const std::vector<CatalogueProfile>& catalogue, const QString& designation)
{
    const QString key = frame_parts::is_profile80(designation) ? frame_parts::kProfile80 : designation;
    const CatalogueProfile* found = nullptr;
    // A later row with the same designation wins, as the portal's generation takes it.
    for (const CatalogueProfile& p : catalogue)
        if (p.designation == key)
            found = &p;
    return found;
}

bool bends_about_z(const SavedRow& row, const CatalogueProfile& p)
{
    if (row.LK != QLatin1String("STF"))
        return row.Bauteil == frame_parts::kProfile8030;
    if (p.H != p.B && row.XL2 == p.H)
        return false;
    if (p.H != p.B && row.XL2 == p.B)
        return true;
    return row.W02 == 1;
}

}  // namespace

std::optional<ProfileValues> catalogue_values(const SavedRow& row, const std::vector<CatalogueProfile>& catalogue)
{
    const bool portal = is_portal_member(row.LK);
    const QString designation = row.Bauteil.trimmed();
    if (!portal && !(row.LK == QLatin1String("STF") && frame_parts::is_frame_profile(designation)))
        return std::nullopt;
    const CatalogueProfile* p = find(catalogue, designation);
    if (!p)
        return std::nullopt;
    const bool z = bends_about_z({row.LK, designation, row.W02, row.XL2}, *p);
    ProfileValues v;
    v.W10 = z ? p->Wz : p->Wy;
    v.W11 = z ? p->Iz : p->Iy;
    v.W12 = p->G;
    if (portal)
        v.W21 = p->E;
    if (v.W10 <= 0 || v.W11 <= 0 || v.W12 <= 0 || (portal && p->E <= 0))
        return std::nullopt;
    return v;
}

}  // namespace frame_profile_rows
