#include "GlossaryLayout.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QString kGlossaryResultant = QStringLiteral("resultierende Kraft = SQRT ( Normalkraft^2 + Scherkraft^2)");
const QString kGlossaryModulus = QString::fromUtf8("Elastizitätsmodul (für Stahl = 210 kN/mm^2)");

int glossary_trunc(double v)
{
    return int(std::trunc(v));
}

}  // namespace

const std::vector<GlossaryEntry>& glossary_entries()
{
    static const std::vector<GlossaryEntry> entries = [] {
        struct Row {
            const char* abbreviation;
            const char* unit;
            const char* explanation;
        };
        static const Row rows[] = {
            {"A2", "", "nichtbrennbarer Baustoff (Baustoffklasse A2)"},
            {"A4", "", "nichtrostender Stahl der Stahlgruppe A4"},
            {"AK", "", "Auslegerkonsole"},
            {"", "", ""},
            {"BK", "", "Bockkonstruktion (Festpunkt)"},
            {"BMZ", "", "Brandmeldezentrale"},
            {"BWD", "", "Brandwanddurchführung"},
            {"", "", ""},
            {"c", "kN/mm", "Federkonstante"},
            {"C 20/25", "N/mm^2", "Betonfestigkeit"},
            {"cw", "kNm", "Federwinkel (Einheit entspricht: kNm/radiant)"},
            {"", "", ""},
            {"DIN", "", "Deutsches Institut für Normung"},
            {"dy", "mm", "Absenkung (deflection); neutrale Bedeutung: Verschiebung"},
            {"", "", ""},
            {"E", "kN/mm^2", "Elastizitätsmodul (für Stahl = 210 kN/mm^2)"},
            {"ELT", "", "Elektrotechnik, elektrische Anlagen"},
            {"E-Modul", "kN/mm^2", "Elastizitätsmodul (Werkstoffkenngröße)"},
            {"EN", "", "Europäische Norm"},
            {"ETA", "", "Europäische Technische Bewertung"},
            {"ETB", "", "Eingeführte Technische Baubestimmungen"},
            {"EC 3", "", "Eurocode 3: Bemessung und Konstruktion von Stahlbauten"},
            {"", "", ""},
            {"", "", ""},
            {"Ffi", "kN", "Krafteinwirkung im Brandfall"},
            {"Fxx", "min", "Feuerwiderstandsdauer, i.d.R. (F15) F30; F60; F90; F120; (F180; F240)"},
            {"FFB", "", "Fertigfußboden"},
            {"fy,k", "N/mm^2", "charakteristische Streckgrenze, erhöht durch Kaltverfestigung"},
            {"fy,zul", "N/mm^2", "zulässige Streckgrenze"},
            {"", "", ""},
            {"G", "kN", "Gewicht (veraltet in kg)"},
            {"G'", "kN/m", "spezifisches Gewicht [je m]"},
            {"", "", ""},
            {"HR", "", "Heizungsrohrleitung"},
            {"HV", "", "Hauptverteilung"},
            {"", "", ""},
            {"Iel", "cm^4", "Trägheitsmoment, elastisch"},
            {"IKB", "", "Installationskanal mit Brandschutzanforderung"},
            {"ISO", "", "Internationale Organisation für Normung"},
            {"index d", "", "Designwerte = Bemessungswerte"},
            {"index k", "", "charakteristische = tatsächliche Werte"},
            {"", "", ""},
            {"LA", "", "Länge des Biegeschenkels am L-Bogen"},
            {"LAR", "", "Leitungsanlagen-Richtlinie"},
            {"LBO", "", "Landesbauordnung"},
            {"LTB", "", "Liste der Technischen Baubestimmungen"},
            {"", "", ""},
            {"Mb", "Nm", "Biegemoment"},
            {"MBO", "", "Musterbauordnung"},
            {"MHHR", "", "Muster-Hochhaus-Richtlinie"},
            {"MLAR", "", "Muster-Leitungsanlagen-Richtlinie"},
            {"MPA", "", "Materialprüfanstalt"},
            {"MRA", "", "maschinelle Rauchabzugsanlage"},
            {"MS", "", "Montageschiene"},
            {"", "", ""},
            {"NRA", "", "natürliche Rauchabzugsanlage"},
            {"NRWG", "", "natürliches Rauch- und Wärmeabzugsgerät"},
            {"", "", ""},
            {"OK", "", "Oberkante"},
            {"", "", ""},
            {"PPVO", "", "Prüfpflichtverordnung für technische Anlagen"},
            {"", "", ""},
            {"q-Last", "kN/m", "Streckenlast"},
            {"", "", ""},
            {"RAA", "", "Rauchabzugsanlage"},
            {"RbALei", "", "Richtlinie über den Brandschutz von Leitungsanlagen"},
            {"res. Kraft", "kN", "resultierende Kraft = SQRT ( Normalkraft^2 + Scherkraft^2)"},
            {"Rohr G", "DIN 2440", "Gewinderohr"},
            {"Rohr S", "DIN 2448", "Siederohr"},
            {"RS", "", "Rohrschelle"},
            {"RSW", "", "Rohrstützweite"},
            {"RWA", "", "Rauch- und Wärmeabzugsanlage"},
            {"", "", ""},
            {"SBI", "", "Brandprüfung Single Burning Item (DIN EN 13823)"},
            {"", "", ""},
            {"TAB", "", "Technische Anschlussbedingungen"},
            {"", "", ""},
            {"UK", "", "Unterkante"},
            {"", "", ""},
            {"Wel", "", "Wandelement, tragende Wand der Befestigung"},
            {"Wel", "cm^3", "Widerstandsmoment, elastisch"},
            {"Wpl", "cm^3", "Widerstandsmoment, plastisch"},
            {"WA", "", "Wandanschluss"},
            {"WK", "", "Winkelkonsole"},
            {"WUM", "", "Wandumlenkung der Montageschiene"},
            {"", "", ""},
            {"ZiE", "", "Zustimmung im Einzelfall"},
            {"", "", ""},
            {"x", "m", "Koordinatenachse waagerecht (Eingabewert in mm)"},
            {"xqa", "mm", "Streckenlast Anfang"},
            {"xqe", "mm", "Streckenlast Ende"},
            {"", "", ""},
            {"y", "m", "Koordinatenachse senkrecht (Eingabewert in mm)"},
            {"", "", ""},
            {"γM", "-", "Teilsicherheitsbeiwert nach EC 3 auf Widerstandsseite (Material)"},
            {"γF", "-", "Teilsicherheitsbeiwert nach EC 3 auf Einwirkungsseite (Kräfte, Rohre u.a.)"},
            {"γfi", "", "Teilsicherheitsbeiwert für den Brandfall"},
            {"Ψ", "sprch: psi", "Kombinationsbeiwert"},
            {"", "", ""},
        };
        std::vector<GlossaryEntry> out;
        out.reserve(std::size(rows));
        for (const Row& r : rows)
            out.push_back({QString::fromUtf8(r.abbreviation), QString::fromUtf8(r.unit),
                           QString::fromUtf8(r.explanation)});
        return out;
    }();
    return entries;
}

const std::vector<int>& glossary_explanation_texts()
{
    // Entry by entry: the text number of the explanation; 0 where the
    // explanation names a German regulation, institute or procedure by its
    // own name, or the entry is blank.
    static const std::vector<int> texts{
        1203, 1204, 19, 0, 1205, 1206, 1207, 0, 1053, 41, 1208, 0,
        0, 1209, 0, 1210, 1211, 1212, 1213, 1214, 0, 1215, 0, 0,
        1216, 1217, 1218, 1219, 1220, 0, 1221, 1222, 0, 1223, 1224, 0,
        1225, 1226, 1227, 1228, 1229, 0, 1230, 0, 0, 0, 0, 1231,
        0, 0, 0, 1232, 1233, 185, 0, 1234, 1235, 0, 1236, 0,
        0, 0, 245, 0, 1237, 0, 1238, 396, 485, 222, 682, 1239,
        0, 1240, 0, 0, 0, 1241, 0, 1242, 1243, 1244, 1245, 290,
        1246, 0, 0, 0, 1247, 1248, 1249, 0, 1250, 0, 1434, 1435,
        1436, 1437, 0,
    };
    return texts;
}

QString glossary_trim(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

double glossary_zoom(int itemIndex)
{
    static const double zooms[] = {1.0, 1.25, 1.5, 1.75, 2.0};
    return itemIndex >= 0 && itemIndex < 5 ? zooms[itemIndex] : 1.0;
}

GlossaryGridSizes glossary_grid_sizes(double z)
{
    GlossaryGridSizes s;
    s.fontSize = glossary_trunc(8 * z);
    s.smallFontSize = glossary_trunc(7 * z);
    s.rowHeight = glossary_trunc(24 * z);
    s.headerRowHeight = glossary_trunc(28 * z);
    s.abbreviationWidthOnActivation = glossary_trunc(70 * z);
    s.abbreviationWidth = glossary_trunc(60 * z);
    s.unitWidth = glossary_trunc(60 * z);
    return s;
}

GlossarySplit glossary_split_abbreviation(const QString& trimmed, const QString& gammaCaption)
{
    if (trimmed == QLatin1String("Ffi"))
        return {QStringLiteral("F"), QStringLiteral("fi")};
    if (trimmed == QLatin1String("index d"))
        return {QStringLiteral("index"), QStringLiteral(" d")};
    if (trimmed == QLatin1String("index k"))
        return {QStringLiteral("index"), QStringLiteral(" k")};
    if (trimmed == QLatin1String("Mb"))
        return {QStringLiteral("M"), QStringLiteral("b")};
    if (trimmed == glossary_trim(gammaCaption) + QLatin1String("fi"))
        return {gammaCaption, QStringLiteral("fi")};
    return {trimmed, QString()};
}

GlossarySplit glossary_split_unit(const QString& trimmed, GlossaryMedium medium)
{
    const QString gap = medium == GlossaryMedium::Screen ? QStringLiteral(" ") : QString();
    if (trimmed == QLatin1String("N/mm^2"))
        return {QStringLiteral("N/mm") + gap, QStringLiteral(" 2")};
    if (trimmed == QLatin1String("kN/mm^2"))
        return {QStringLiteral("kN/mm") + gap, QStringLiteral(" 2")};
    if (trimmed == QLatin1String("cm^4"))
        return {QStringLiteral("cm") + gap, QStringLiteral(" 4")};
    if (trimmed == QLatin1String("cm^3"))
        return {QStringLiteral("cm") + gap, QStringLiteral(" 3")};
    return {trimmed, QString()};
}

std::vector<GlossaryPiece> glossary_explanation_pieces(const QString& trimmed, GlossaryMedium medium,
                                                       const QString& shearForceWord,
                                                       const GlossaryWidth& width)
{
    const bool screen = medium == GlossaryMedium::Screen;
    std::vector<GlossaryPiece> texts;
    if (trimmed == kGlossaryResultant) {
        if (screen)
            texts = {{QStringLiteral("resultierende Kraft = SQRT ( Normalkraft "), 0, false},
                     {QStringLiteral(" 2"), 0, true},
                     {QStringLiteral(" + Scherkraft "), 0, false},
                     {QStringLiteral(" 2"), 0, true},
                     {QStringLiteral(")"), 0, false}};
        else
            texts = {{QStringLiteral("resultierende Kraft = SQRT ( Normalkraft"), 0, false},
                     {QStringLiteral(" 2"), 0, true},
                     {QStringLiteral(" + ") + shearForceWord, 0, false},
                     {QStringLiteral(" 2"), 0, true},
                     {QStringLiteral(")"), 0, false}};
    } else if (trimmed == kGlossaryModulus) {
        texts = {{screen ? QString::fromUtf8("Elastizitätsmodul (für Stahl = 210 kN/mm ")
                         : QString::fromUtf8("Elastizitätsmodul (für Stahl = 210 kN/mm"),
                  0, false},
                 {QStringLiteral(" 2"), 0, true},
                 {QStringLiteral(")"), 0, false}};
    } else if (trimmed.contains(QLatin1String("^2"))) {
        // The same written in another language: every "^2" a raised 2.
        const QStringList parts = trimmed.split(QStringLiteral("^2"));
        for (int i = 0; i < parts.size(); ++i) {
            QString part = parts[i];
            if (i + 1 < parts.size() && screen)
                part += QLatin1Char(' ');
            if (!part.isEmpty() || i + 1 < parts.size())
                texts.push_back({part, 0, false});
            if (i + 1 < parts.size())
                texts.push_back({QStringLiteral(" 2"), 0, true});
        }
    } else {
        return {{trimmed, screen ? 2 : 0, false}};
    }
    // Each piece follows the ones before it. On screen the first piece and
    // the middle text of the resultant keep the grid's 2-pixel indent.
    QString before;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        GlossaryPiece& p = texts[i];
        p.x = i == 0 ? 0 : width(before);
        if (screen && (i == 0 || (i == 2 && texts.size() == 5)))
            p.x += 2;
        before += p.text;
    }
    return texts;
}

int glossary_page_count(int entries)
{
    return entries <= 0 ? 0 : (entries + glossary_rows_per_page - 1) / glossary_rows_per_page;
}

QString glossary_page_label(const QString& pageWord, int page, int pages)
{
    return pageWord + QLatin1Char(' ') + QString::number(page) + QLatin1Char('/') + QString::number(pages);
}

GlossaryPrintPage glossary_print_page(const std::vector<GlossaryEntry>& entries, int page, double px, double py,
                                      const GlossaryPageTexts& texts, const GlossaryPrintWidth& width)
{
    GlossaryPrintPage out;
    const auto X = [px](double mm) { return glossary_trunc(mm * px); };
    const auto Y = [py](double mm) { return glossary_trunc(mm * py); };
    const int x1 = X(20), x2 = X(45), x3 = X(75), xr = X(200);
    const int normal = Y(4), small = Y(3.5);
    const auto text = [&out](int x, int y, const QString& s, int h, bool bold) {
        out.texts.push_back({x, y, s, h, bold});
    };

    // Head.
    text(x1, Y(23), texts.title + QStringLiteral("  etc"), Y(10), true);
    out.logoLeft = X(200 - 45);
    out.logoTop = Y(15);
    out.logoRight = xr;
    out.logoBottom = Y(33);
    out.lines.push_back({x1, Y(34), xr, Y(34), 1});
    out.lines.push_back({x1, Y(34), X(200 - 55), Y(34), std::max(1, Y(1))});
    text(x1, Y(40), texts.abbreviation, normal, true);
    text(x2, Y(40), texts.unit, normal, true);
    text(x3, Y(40), texts.explanation, normal, true);
    text(x2, Y(45), QLatin1Char('(') + texts.norm + QLatin1Char(')'), normal, false);
    const int pages = glossary_page_count(int(entries.size()));
    const QString label = glossary_page_label(texts.pageWord, page, pages);
    text(xr - width(label, normal, false), Y(45), label, normal, false);
    out.lines.push_back({x1, Y(50), xr, Y(50), 1});

    // Foot.
    text(x1, Y(285), QStringLiteral("2020-06"), normal, false);
    const QString id = texts.title + QStringLiteral("_etc_2020-06-05.xls");
    const int footHeight = Y(3);
    text(xr - width(id, footHeight, false), Y(285), id, footHeight, false);

    // Rows.
    out.firstEntry = glossary_rows_per_page * (page - 1);
    const auto widthNormal = [&width, normal](const QString& s) { return width(s, normal, false); };
    for (int k = 0; k < glossary_rows_per_page; ++k) {
        const int i = out.firstEntry + k;
        if (i < 0 || i >= int(entries.size()))
            break;
        ++out.entryCount;
        const GlossaryEntry& e = entries[std::size_t(i)];
        const int top = Y(52 + 4.6 * k), lowered = Y(53.5 + 4.6 * k), raised = Y(51.5 + 4.6 * k);

        const GlossarySplit a = glossary_split_abbreviation(glossary_trim(e.abbreviation), texts.gammaCaption);
        if (!a.main.isEmpty())
            text(x1, top, a.main, normal, false);
        if (!a.part.isEmpty())
            text(x1 + widthNormal(a.main), lowered, a.part, small, false);

        const GlossarySplit u = glossary_split_unit(glossary_trim(e.unit), GlossaryMedium::Paper);
        if (!u.main.isEmpty())
            text(x2, top, u.main, normal, false);
        if (!u.part.isEmpty())
            text(x2 + widthNormal(u.main), raised, u.part, small, false);

        for (const GlossaryPiece& p : glossary_explanation_pieces(glossary_trim(e.explanation), GlossaryMedium::Paper,
                                                                  texts.shearForce, widthNormal))
            if (!p.text.isEmpty())
                text(x3 + p.x, p.raised ? raised : top, p.text, p.raised ? small : normal, false);
    }
    return out;
}
