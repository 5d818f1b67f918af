#include "PortalPartsList.h"

#include "FrameOrder.h"
#include "SysUtils.h"
#include "TextLookup.h"

#include <cmath>

namespace {

// A part's name before its designation. Where the name ends in the kind
// code the designation begins with (the French "Embase STA" before
// "STA T 100"), the code is printed once.
QString named_part(const QString& name, const QString& designation)
{
    const QString code = name.section(QLatin1Char(' '), -1);
    if (name.contains(QLatin1Char(' ')) && designation.startsWith(code + QLatin1Char(' ')))
        return name.left(name.size() - code.size()) + designation;
    return name + QLatin1Char(' ') + designation;
}

// Rows of equal designation add up; the first keeps its place.
struct Grouped {
    QString designation, article;
    double amount = 0;
    double kgPerMetre = 0;
};

void add_to(std::vector<Grouped>& groups, const QString& designation, const QString& article, double amount,
            double kgPerMetre = 0)
{
    for (Grouped& g : groups)
        if (g.designation == designation) {
            g.amount += amount;
            return;
        }
    groups.push_back({designation, article, amount, kgPerMetre});
}

}  // namespace

PortalPartsList portal_parts_list(const PortalPartsInput& in, int textMode)
{
    namespace fo = frame_order;
    auto text = [textMode](int n) { return lookup_text(n, textMode); };
    const QString piece = text(393);
    const bool generated = !in.levels.empty();
    const int p = in.postHeight - 20;
    const int b = in.span - 30;
    const int levels = int(in.levels.size());
    const int a = generated ? 2 * levels : 2;

    PortalPartsList out;
    const auto beam = [&](const QString& profile) { return text(703) + QLatin1Char(' ') + profile; };
    out.sawRows.push_back({generated ? QStringLiteral("2") : QString(), in.post.article,
                           FormatFloat(QStringLiteral("0"), p), QStringLiteral("mm"), beam(in.post.designation), QString()});
    std::vector<Grouped> beams;
    for (const PortalOrderedProfile& l : in.levels)
        add_to(beams, l.designation, l.article, 1);
    if (beams.empty())
        beams.push_back({in.post.designation, in.post.article, 0, 0});
    for (const Grouped& g : beams)
        out.sawRows.push_back({generated ? FormatFloat(QStringLiteral("0"), g.amount) : QString(), g.article,
                               FormatFloat(QStringLiteral("0"), b), QStringLiteral("mm"), beam(g.designation), QString()});

    // The catalogue's masses weigh as the list has always printed them:
    // rounded to one decimal (6.4 and 10.8 kg/m for the 80 and 100 series).
    const auto mass = [](double g) { return std::round(g * 10) / 10; };
    std::vector<Grouped> metres;
    add_to(metres, in.post.designation, in.post.article, generated ? 2.0 * p / 1000.0 : 0, mass(in.post.kgPerMetre));
    for (const PortalOrderedProfile& l : in.levels)
        add_to(metres, l.designation, l.article, b / 1000.0, mass(l.kgPerMetre));
    double weight = 0;
    for (const Grouped& g : metres) {
        out.orderRows.push_back({QString(), g.article, FormatFloat(QStringLiteral("0.00"), g.amount), QStringLiteral("m"),
                                 beam(g.designation), QString()});
        out.profileMetres += g.amount;
        weight += g.kgPerMetre * g.amount;
    }
    // The order list names the holder after the text "WBD-Halter", so the
    // kind word of its code is left out.
    QString holder = in.holder.designation;
    if (holder.startsWith(QLatin1String("WBD")))
        holder = holder.mid(3);
    out.orderRows.push_back({QString(), in.holder.article, QStringLiteral("2"), piece, text(288) + holder, QString()});
    std::vector<Grouped> adapters;
    for (const PortalOrderedPart& e : in.endAdapters)
        add_to(adapters, e.designation, e.article, generated ? 2 : 0);
    if (!generated && !adapters.empty())
        adapters.front().amount = 2;
    for (const Grouped& g : adapters)
        out.orderRows.push_back({QString(), g.article, FormatFloat(QStringLiteral("0"), g.amount), piece,
                                 named_part(text(1), g.designation), QString()});
    out.orderRows.push_back({QString(), in.screw.article, QString::number(fo::kScrewPack), piece,
                             text(1018) + QLatin1Char(' ') + in.screw.designation + QStringLiteral(" *)"), QString()});

    out.endAdapters = a;
    out.screwsNeeded = fo::screws_needed(a);
    out.statusLine = QStringLiteral("*) ") + text(1019) + QLatin1Char(' ') + FormatFloat(QStringLiteral("0"), out.screwsNeeded)
                     + QLatin1Char(' ') + piece + QLatin1Char(' ') + text(1018) + QLatin1Char(' ') + in.screw.designation
                     + QStringLiteral(" - ") + text(1020);
    out.weight = weight + fo::parts_weight_without_profile(a);
    out.weightLine = FormatFloat(QStringLiteral("0.0 kg "), out.weight) + text(1021);
    return out;
}
