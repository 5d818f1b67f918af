// The two information documents of the catalogue page (pipe clamps, fire
// protection): their title, headings and paragraphs in the interface
// language. They are read beside the catalogues, not printed for a
// construction, so they follow the screen rather than the print country.
#include "ReportVariables.h"

#include "TextLookup.h"

namespace {

struct InformationDocument {
    const char* prefix;
    int title;
    // Heading and paragraph of each section, the unnumbered first one and
    // the five numbered ones.
    int sections[6][2];
};

const InformationDocument kInformationDocuments[] = {
    {"IF_RE_", 1001, {{1380, 1381}, {1382, 1383}, {1384, 1385}, {1386, 1387}, {1388, 1389}, {1390, 1391}}},
    {"IF_AB_", 1392, {{1393, 1394}, {1395, 1396}, {1397, 1398}, {1399, 1451}, {1452, 1453}, {1454, 1455}}},
};

void add_information_text(ReportBranchTable& t, const QString& name, int n)
{
    t.add(name, [n](ReportCall& c) { c.set(lookup_text(n)); });
}

}  // namespace

void add_information_branches(ReportBranchTable& t)
{
    for (const InformationDocument& d : kInformationDocuments) {
        const QString prefix = QLatin1String(d.prefix);
        add_information_text(t, prefix + QStringLiteral("titel"), d.title);
        for (int s = 0; s < 6; ++s) {
            add_information_text(t, prefix + QStringLiteral("u%1").arg(s), d.sections[s][0]);
            add_information_text(t, prefix + QStringLiteral("text%1").arg(s), d.sections[s][1]);
        }
    }
}
