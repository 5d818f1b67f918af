// The portal report's drawings, load rows, member self-weights, level and
// connection captions and profile headings. Everything is read from the
// frame statics' lists of Tberechnung_DE, the frame panels of TStatik1 and
// the construction kind buttons, at the moment the report asks.
#include "ReportVariables.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "NumberRoutines.h"
#include "PortalLoadNumbers.h"
#include "PortalPartsNumbers.h"
#include "PortalReportPlan.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "StoredNames.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include "Report.h"
#include "UserDataSet.h"

#include <array>
#include <vector>

#include <QRegularExpression>

namespace {

// Registers the named values of a portal report as closures in a ReportBranchTable; registration
// itself reads no window or list. When the report asks for a name, its closure reads list lines,
// panel captions or button states afresh and sets one string. Load values follow the current
// record of their band, while member tables return a whole column as one string with a line feed
// after each member. Both sources are field-separated text lines, so the field numbers used here
// must match what fills those lists. Missing windows mostly lead to empty text, defaults or the
// absent cell.
QString portal_text(int n)
{
    return lookup_text(n, 10);
}

QString portal_f(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

const QString kPortalNewLine = QStringLiteral("\n");

// False as well when the selection window does not exist. This and portal_standing can both be
// false, and then both construction headings are empty and the ceiling and floor cells all show
// the absent text.
bool portal_hung()
{
    return konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down();
}

bool portal_standing()
{
    return konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down();
}

// Returns the lines by value, so a caller loops over its own list; a null list box gives no lines,
// which callers treat as an empty portal.
QStringList portal_lines(TListBox* list)
{
    return list ? list->items().list() : QStringList();
}

// Fields read directly from these lines: 2 is the length, 3 the member key, 4 the profile and 5 a
// weight that already contains kPortalPermanentFactor.
QStringList portal_members_list()
{
    return portal_lines(berechnung_DE ? berechnung_DE->LB_MS : nullptr);
}

// Decides which upper-level cells are filled: from 4 entries level 2 appears, from 6 also level 3.
// A missing window counts as 0.
int portal_hangers()
{
    return berechnung_DE ? berechnung_DE->LB_Anker->items().Count() : 0;
}

QString portal_caption(TPanel* p)
{
    return p ? p->caption() : QString();
}

// The current line of a load list and whether it is the band's last row.
struct PortalRow {
    QString line;
    // Whether the record number points into the list. The band takes its row count from the data
    // set, not from this list, so the two are checked separately.
    bool exists = false;
    bool last = false;
};

PortalRow portal_row(TListBox* list, const char* dataSet)
{
    PortalRow r;
    const QStringList lines = portal_lines(list);
    const int rec = report_rec_no(QLatin1String(dataSet));
    // Record numbers count from 0, so with 3 lines the numbers 0 to 2 exist and 3 gives an empty
    // cell in the callers.
    r.exists = rec >= 0 && rec < lines.size();
    r.line = report_line(lines, rec);
    // Stays 0 when the data module or the data set is not found; a row numbered 0 or higher is
    // then not taken for the last one.
    int count = 0;
    if (DataModule1)
        if (UserDataSet* set = DataModule1->frxReport1->findDataSet(QLatin1String(dataSet)))
            count = set->RecordCount();
    // With a count of 3, record 2 is the last. The closing blank lines of the load tables depend
    // on this.
    r.last = rec + 1 == count;
    return r;
}

PortalRow portal_point_row()
{
    return portal_row(berechnung_DE ? berechnung_DE->LB_Bel_V : nullptr, "frxUser_PU02");
}

PortalRow portal_line_row()
{
    return portal_row(berechnung_DE ? berechnung_DE->LB_SL_VE : nullptr, "frxUser_PUSL");
}

// ---- member tables: one entry per post or level beam, each closed by LF

using PortalEntry = std::function<QString(const PortalMember&)>;

// Entries keep the order of the member list, and lines that are neither post nor beam are skipped.
// The columns of one table are built by separate calls, so they line up only while each entry
// yields exactly one line: an entry must not contain a line feed itself.
QString portal_member_table(bool posts, const PortalEntry& entry)
{
    QString w;
    for (const QString& line : portal_members_list()) {
        const QString key = extract_field(line, 3);
        if (posts ? portal_is_post(key) : portal_is_beam(key))
            w += entry(portal_member(line)) + kPortalNewLine;
    }
    return w;
}

// Offset of a post's entry from its printed x: half the 100 profile, else 40.
int portal_post_offset(const QString& profile)
{
    return profile == frame_parts::kProfile100 ? 50 : 40;
}

// ---- connection cells

// The workbench writes some utilisations "6,3%", others "5,8 %": the
// report prints every percentage one way, with a blank before the sign.
QString portal_percent(QString text)
{
    // Static, so the pattern is built once. It needs a digit before the sign: "6,3%" and "6,3   %"
    // both become "6,3 %", while a percent sign without a digit in front stays as it is.
    static const QRegularExpression sign(QStringLiteral("(\\d)\\s*%"));
    return text.replace(sign, QStringLiteral("\\1 %"));
}

// Two lines: the connection's name, then the utilisation. Only the name is trimmed; the
// utilisation goes through portal_percent.
QString portal_connection_cell(TPanel* name, TPanel* utilisation)
{
    return portal_caption(name).trimmed() + kPortalNewLine + portal_text(1013) + QLatin1Char(' ') +
           portal_percent(portal_caption(utilisation));
}

// Ends with a line feed so that it spans two lines like portal_connection_cell, the second one
// empty.
QString portal_absent_cell()
{
    return portal_text(607) + kPortalNewLine;
}

// ---- profile headings

QString portal_weight_line(double w)
{
    return QString(10, QLatin1Char(' ')) + portal_text(443) + QStringLiteral(" G = ") + portal_f("0.00", w) +
           QStringLiteral(" kg/m / ") + portal_text(247) + QStringLiteral(" fy,k = ") +
           portal_f("0", kPortalYieldStrength) + QStringLiteral(" N/mm^2");
}

// If several lines carry the key, the last one wins. With no match the heading is still printed,
// with an empty profile and a length of 1000.
QString portal_post_heading(const char* key, const char* label, TPanel* holder)
{
    QString profile;
    int length = 1000;
    for (const QString& line : portal_members_list()) {
        if (extract_field(line, 3) == QLatin1String(key)) {
            profile = extract_field(line, 4);
            length = StrToInt(extract_field(line, 2));
        }
    }
    return portal_text(715) + QLatin1String(label) + portal_caption(holder).trimmed() + QStringLiteral(" / ") +
           portal_text(199) + QLatin1Char(' ') + profile + QStringLiteral(" / ") + portal_text(149) +
           QStringLiteral(" L = ") + portal_f("0", length) + QStringLiteral(" / ") + portal_text(72) +
           QStringLiteral(" [x]");
}

QString portal_post_weight(const char* key)
{
    double w = 0;
    // Field 5 includes the permanent load factor, so it is divided out again to print the plain
    // weight per metre. Without a matching line the weight prints as 0.00.
    for (const QString& line : portal_members_list())
        if (extract_field(line, 3) == QLatin1String(key))
            w = StrToFloat(extract_field(line, 5)) / kPortalPermanentFactor;
    return portal_weight_line(w);
}

// The profile heading of each level (index 0 to 2): empty for a level 2 or
// 3 the member list does not hold.
std::array<QString, 3> portal_level_blocks()
{
    struct Level {
        QString profile;
        int length = 1000;
        double weight = 0;
        bool present = false;
    };
    Level levels[3];
    // Level 1 counts as present even if the member list is empty; its heading then shows the
    // defaults: no profile, length 1000 and weight 0.
    levels[0].present = true;
    for (const QString& line : portal_members_list()) {
        const int k = portal_level_of(extract_field(line, 3));
        // 0 marks a line that belongs to no level, such as a post. It must be skipped before k - 1
        // is used as the index into the three levels.
        if (k == 0)
            continue;
        Level& l = levels[k - 1];
        l.profile = extract_field(line, 4);
        l.length = StrToInt(extract_field(line, 2));
        l.weight = StrToFloat(extract_field(line, 5)) / kPortalPermanentFactor;
        l.present = true;
    }
    TStatik1* s = Statik1;
    // Holder panels at section A1 for levels 1, 2 and 3 in that order; a2 holds those of section
    // A2. They are the same name panels the ebene_ cells read, so a change of panel must be made
    // in both places.
    TPanel* a1[3] = {s ? s->Panel302 : nullptr, s ? s->Panel412 : nullptr, s ? s->Panel402 : nullptr};
    TPanel* a2[3] = {s ? s->Panel308 : nullptr, s ? s->Panel407 : nullptr, s ? s->Panel396 : nullptr};
    std::array<QString, 3> blocks;
    for (int k = 0; k < 3; ++k) {
        const Level& l = levels[k];
        if (!l.present)
            continue;
        // The arg call applies to its own literal only, so a percent sign in a caption or profile
        // is left alone. The two line feeds at the end separate the blocks when they are joined;
        // the single-level pages trim them off.
        blocks[size_t(k)] = portal_text(680) + QStringLiteral(" E%1 = ").arg(k + 1) + portal_caption(a1[k]).trimmed() +
                            QStringLiteral(" / ") + portal_text(199) + QLatin1Char(' ') + l.profile + QStringLiteral(" / ") +
                            portal_caption(a2[k]).trimmed() + QStringLiteral(" / ") + portal_text(149) +
                            QStringLiteral(" L = ") + portal_f("0", l.length) + QStringLiteral(" / ") + portal_text(72) +
                            QStringLiteral(" [x]") + kPortalNewLine + portal_weight_line(l.weight) + QStringLiteral("\n\n");
    }
    return blocks;
}

QString portal_level_headings()
{
    const std::array<QString, 3> blocks = portal_level_blocks();
    // Blocks of absent levels are empty strings, so a portal with one level leaves no gaps for the
    // other two.
    return blocks[0] + blocks[1] + blocks[2] + kPortalNewLine;
}

void add_portal_headings(ReportBranchTable& t)
{
    // Despite its name the value is worked out at each request, so it follows the current buttons
    // and report language. The stored closure holds value by copy because the table outlives this
    // function; only the registering lambdas may capture by reference.
    auto fixed = [&t](const char* name, std::function<QString()> value) {
        t.add(QLatin1String(name), [value](ReportCall& c) { c.set(value()); });
    };
    auto text = [&fixed](const char* name, int n) { fixed(name, [n] { return portal_text(n); }); };

    fixed("PU_konstruktion_ges", [] { return portal_hung() || portal_standing() ? portal_text(1022) : QString(); });
    fixed("PU_konstruktion", [] { return portal_hung() || portal_standing() ? portal_text(1023) : QString(); });
    text("PU_punktlasten", 1024);
    text("PU_Last", 1025);
    fixed("PU_EW_yF", [] { return portal_text(701) + QStringLiteral(" (") + portal_text(426) + QStringLiteral(")"); });
    text("PU_Eigengewicht", 72);
    text("PU_PL_Eigengewicht", 1288);
    text("PU_SL_Eigengewicht", 1289);
    // The column heads of the load and dead-weight tables.
    text("PU_kopf_bezeichnung", 1285);
    text("PU_kopf_bauteil", 1286);
    text("PU_kopf_streckenlast", 1287);
    text("PU_streckenlasten", 1026);
    text("Trastel_E1", 1027);
    text("Trastel_Verbindungen", 1028);
    text("ebene_En", 680);
    text("decke_En", 59);
    fixed("ebene_E3", [] { return portal_text(680) + QStringLiteral(" 3"); });
    fixed("ebene_E2", [] { return portal_text(680) + QStringLiteral(" 2"); });
    fixed("ebene_E1", [] { return portal_text(680) + QStringLiteral(" 1"); });
    text("FB_En", 103);
    text("Trastel_V1", 1027);
    text("Trastel_V2", 1027);

    for (const char* name : {"bildpuDE_E1", "bildpuDE_E2", "bildpuDE_E3", "bildpuDE_V1", "bildpuDE_V2"}) {
        // The first 9 characters, "bildpuDE_", are cut off: "bildpuDE_E1" gives "vorschpuE1.bmp".
        // A new name in the list must have a prefix of the same length.
        const QString file = QStringLiteral("vorschpu") + QLatin1String(name).mid(9) + QStringLiteral(".bmp");
        t.add(QLatin1String(name), [file](ReportCall& c) { c.set(c.data_file(file)); });
    }
}

void add_portal_load_rows(ReportBranchTable& t)
{
    // Fetches the current row once per request and leaves the cell empty when the band has more
    // rows than the list, so the value functions can count on an existing line.
    auto point = [&t](const char* name, std::function<QString(const PortalRow&)> value) {
        t.add(QLatin1String(name), [value](ReportCall& c) {
            const PortalRow r = portal_point_row();
            c.set(r.exists ? value(r) : QString());
        });
    };
    auto f = [](const PortalRow& r, int n) { return extract_field(r.line, n); };
    // "RR" in field 3 marks a load from a pipe. Its name then comes from field 15 and its
    // direction is fixed to y; other loads take both from fields 3 and 4.
    auto pipe = [f](const PortalRow& r) { return f(r, 3) == QLatin1String("RR"); };

    // A force's or a distributed load's name is the program's own word, kept
    // German in the file: shown in the print language.
    point("PU_PL_Bez01", [f, pipe](const PortalRow& r) { return pipe(r) ? f(r, 15) : stored_name_shown(f(r, 3), portal_text); });
    // Registered without the point helper because the blank lines after the last row must be added
    // even when that row has no list entry. For a pipe, field 14 picks the form: "0" puts text 190
    // after field 19, "1" prints field 19 alone, and other values print the whole list line. Loads
    // that are not pipes add no text of their own.
    t.add(QStringLiteral("PU_PL_Bez02"), [f, pipe](ReportCall& c) {
        const PortalRow r = portal_point_row();
        QString w;
        if (r.exists && pipe(r)) {
            if (f(r, 14) == QLatin1String("0"))
                w = f(r, 19) + QLatin1Char(' ') + portal_text(190) + kPortalNewLine;
            else if (f(r, 14) == QLatin1String("1"))
                w = f(r, 19) + kPortalNewLine;
            else
                w = r.line;
        }
        if (r.last)
            w += QStringLiteral("\n\n");
        c.set(w);
    });
    // Load positions are shifted by 1000 for printing: a stored -250 appears as 750. The line
    // loads use the same shift, whereas the member tables add 500 to their x.
    point("PU_PL_x", [f](const PortalRow& r) { return portal_f("0", StrToInt(f(r, 0)) + 1000); });
    point("PU_PL_y", [f](const PortalRow& r) { return portal_f("0", StrToInt(f(r, 1))); });
    point("PU_PL_R", [f, pipe](const PortalRow& r) { return pipe(r) ? QStringLiteral("y") : f(r, 4); });
    // Field 7 is the factor that PU_PL_yF prints beside it; it is handed over together with the
    // load of field 2.
    point("PU_PL_Last", [f](const PortalRow& r) {
        return portal_f("0.00", portal_point_load(StrToFloat(f(r, 2)), StrToFloat(f(r, 7))));
    });
    point("PU_PL_yF", [f](const PortalRow& r) { return f(r, 7); });

    auto line = [&t](const char* name, std::function<QString(const PortalRow&)> value) {
        t.add(QLatin1String(name), [value](ReportCall& c) {
            const PortalRow r = portal_line_row();
            c.set(r.exists ? value(r) : QString());
        });
    };
    // Kept apart from the line helper for the same reason as PU_PL_Bez02: the closing line feed
    // depends on the last row, not on a list entry being there.
    t.add(QStringLiteral("PU_SL_Bez01"), [f](ReportCall& c) {
        const PortalRow r = portal_line_row();
        c.set((r.exists ? stored_name_shown(f(r, 3), portal_text) : QString()) + (r.last ? kPortalNewLine : QString()));
    });
    line("PU_SL_xa", [f](const PortalRow& r) { return portal_f("0", StrToInt(f(r, 0)) + 1000); });
    // The end is start plus length plus the shift: start 200 and length 600 print as 1800, against
    // 1200 in PU_SL_xa.
    line("PU_SL_xe",
         [f](const PortalRow& r) { return portal_f("0", StrToInt(f(r, 0)) + StrToInt(f(r, 8)) + 1000); });
    // A load without length has no load per metre: "-" rather than an
    // infinite figure.
    line("PU_SL_Last", [f](const PortalRow& r) {
        const std::optional<double> q =
            portal_line_load(StrToFloat(f(r, 9)), StrToInt(f(r, 8)), StrToFloat(f(r, 7)));
        return q ? portal_f("0.000", *q) : QStringLiteral("-");
    });
    // The total needs only the load of field 9 and the factor of field 7, not the length, so it is
    // also printed for a load without length.
    line("PU_SL_GLast", [f](const PortalRow& r) {
        return portal_f("0.000", portal_line_total(StrToFloat(f(r, 9)), StrToFloat(f(r, 7))));
    });
    line("PU_SL_EG", [f](const PortalRow& r) { return portal_f("0.00", StrToFloat(f(r, 7))); });
}

void add_portal_member_tables(ReportBranchTable& t)
{
    auto table = [&t](const char* name, bool posts, PortalEntry entry) {
        t.add(QLatin1String(name), [posts, entry](ReportCall& c) { c.set(portal_member_table(posts, entry)); });
    };
    // The same figure for each member, repeated so that the factor column has as many lines as its
    // neighbours.
    const PortalEntry factor = [](const PortalMember&) { return portal_f("0.00", kPortalPermanentFactor); };
    table("PU_PLEG_yF", true, factor);
    table("PU_SLEG_yF", false, factor);
    auto designation = [](const QString& label, const PortalMember& m) {
        return label + portal_text(703) + QStringLiteral(" Trastel ") + m.profile + QStringLiteral(" x ") +
               portal_f("0", m.length);
    };
    // Any post whose key is not "TP_V1" is labelled A2; PU_PL_BT_x splits the posts by the same
    // test.
    table("PU_PL_bauteile_Bez", true, [designation](const PortalMember& m) {
        return designation(m.key == QLatin1String("TP_V1") ? QStringLiteral("A1 ") : QStringLiteral("A2 "), m);
    });
    table("PU_SL_bauteile_Bez", false, [designation](const PortalMember& m) {
        return designation(QStringLiteral("E%1 ").arg(portal_level_of(m.key)), m);
    });
    table("PU_PL_BT_x", true, [](const PortalMember& m) {
        const double x = m.x + 500;
        // The first post moves left and the other right by this offset. At a stored x of 0 the
        // base is 500, so with the 100 profile they print as 450 and 550, with another profile as
        // 460 and 540.
        const int d = portal_post_offset(m.profile);
        return portal_f("0", m.key == QLatin1String("TP_V1") ? x - d : x + d);
    });
    table("PU_SL_BT_x", false, [](const PortalMember& m) { return portal_f("0", m.x + 500); });
    table("PU_PL_BT_y", true, [](const PortalMember& m) { return portal_f("0", m.y); });
    // Not registered through the table helper, because the holder caption has to be read at each
    // request, before the loop over the beams.
    t.add(QStringLiteral("PU_SL_BT_y"), [](ReportCall& c) {
        // The beams hang the holder's offset below their line; one offset
        // for all, from the holder of section A1.
        const int d = portal_holder_offset(portal_caption(Statik1 ? Statik1->Panel285 : nullptr).trimmed());
        c.set(portal_member_table(false, [d](const PortalMember& m) { return portal_f("0", m.y - d); }));
    });
    table("PU_PL_BT_R", true, [](const PortalMember&) { return QStringLiteral("y"); });
    table("PU_SL_BT_R", false, [](const PortalMember&) { return QStringLiteral("x"); });
    const PortalEntry selfWeight = [](const PortalMember& m) { return portal_f("0.000", portal_member_self_weight(m)); };
    table("PU_PL_BT_EG", true, selfWeight);
    table("PU_SL_BT_EG", false, selfWeight);
}

void add_portal_captions(ReportBranchTable& t)
{
    // Takes a pointer to member rather than a panel, so Statik1 may still be null at registration
    // and is looked up at each request. The label is stored as a bare pointer and must therefore
    // be a string literal.
    auto member = [&t](const char* name, const char* label, TPanel* TStatik1::*panel) {
        t.add(QLatin1String(name), [label, panel](ReportCall& c) {
            c.set(QLatin1String(label) + portal_text(703) + QLatin1Char(' ') +
                  portal_caption(Statik1 ? Statik1->*panel : nullptr));
        });
    };
    member("ansch_E1", "E1 = ", &TStatik1::Panel300);
    member("ansch_E2", "E2 = ", &TStatik1::Panel386);
    member("ansch_E3", "E3 = ", &TStatik1::Panel391);
    member("ansch_V1", "A1 = ", &TStatik1::Panel289);
    member("ansch_V2", "A2 = ", &TStatik1::Panel292);
    // The workbench's group captions read "Abschnitt 1" in the program's
    // language; the report names the sections in its own.
    t.add(QStringLiteral("abschnitt_A1_"), [](ReportCall& c) { c.set(portal_text(715) + QStringLiteral(" 1")); });
    t.add(QStringLiteral("abschnitt_A2_"), [](ReportCall& c) { c.set(portal_text(715) + QStringLiteral(" 2")); });

    // condition: whether the cell shows the connection, else "nicht vorhanden"
    auto cell = [&t](const char* name, std::function<bool()> condition, TPanel* TStatik1::*nameP,
                     TPanel* TStatik1::*utilP) {
        t.add(QLatin1String(name), [condition, nameP, utilP](ReportCall& c) {
            // The condition is asked at each request, so a cell follows the current construction.
            // A missing Statik1 also gives the absent text.
            if (condition() && Statik1)
                c.set(portal_connection_cell(Statik1->*nameP, Statik1->*utilP));
            else
                c.set(portal_absent_cell());
        });
    };
    auto always = [] { return true; };
    // Builds a condition with its threshold copied in; the hangers are counted when the cell is
    // asked for, not here.
    auto hangers = [](int least) { return [least] { return portal_hangers() >= least; }; };
    // The decke_ cells and the FB_ cells further down read the same panels. The construction
    // button decides which pair shows the connection, and the other pair prints the absent text.
    cell("decke_A1", portal_hung, &TStatik1::Panel285, &TStatik1::Panel286);
    cell("decke_A2", portal_hung, &TStatik1::Panel296, &TStatik1::Panel298);
    cell("ebene_E3A1", hangers(6), &TStatik1::Panel402, &TStatik1::Panel401);
    cell("ebene_E3A2", hangers(6), &TStatik1::Panel396, &TStatik1::Panel395);
    cell("ebene_E2A1", hangers(4), &TStatik1::Panel412, &TStatik1::Panel411);
    cell("ebene_E2A2", hangers(4), &TStatik1::Panel407, &TStatik1::Panel406);
    cell("ebene_E1A1", always, &TStatik1::Panel302, &TStatik1::Panel305);
    cell("ebene_E1A2", always, &TStatik1::Panel308, &TStatik1::Panel309);
    cell("FB_A1", portal_standing, &TStatik1::Panel285, &TStatik1::Panel286);
    cell("FB_A2", portal_standing, &TStatik1::Panel296, &TStatik1::Panel298);

    // The heading and its weight line are two separate values here, unlike the level headings,
    // which contain both. The holder is the panel that decke_A1 and FB_A1 also show.
    t.add(QStringLiteral("profil_PU_DE_V1"), [](ReportCall& c) {
        c.set(portal_post_heading("TP_V1", " A1 = ", Statik1 ? Statik1->Panel285 : nullptr));
    });
    t.add(QStringLiteral("profil_PU_DE_V1_D"), [](ReportCall& c) { c.set(portal_post_weight("TP_V1")); });
    t.add(QStringLiteral("profil_PU_DE_V2"), [](ReportCall& c) {
        c.set(portal_post_heading("TP_V2", " A2 = ", Statik1 ? Statik1->Panel296 : nullptr));
    });
    t.add(QStringLiteral("profil_PU_DE_V2_D"), [](ReportCall& c) { c.set(portal_post_weight("TP_V2")); });
    t.add(QStringLiteral("profil_PU_DE_E"), [](ReportCall& c) { c.set(portal_level_headings()); });
    // Each level's page carries the heading of its own level only.
    for (int k = 0; k < 3; ++k)
        t.add(QStringLiteral("profil_PU_DE_E%1").arg(k + 1),
              [k](ReportCall& c) { c.set(portal_level_blocks()[size_t(k)].trimmed()); });
    // The pages a report of a portal beyond its limits leaves out, said on
    // its warnings page: the anchors, the self-weight and the upper levels.
    t.add(QStringLiteral("PU_ausgelassen"), [](ReportCall& c) {
        // Without the window the level count is 0, which falls to text 1920, the same as for a
        // single level; 2 levels pick 1921 and 3 or more pick 1922.
        const int levels = berechnung_DE ? portal_level_count(berechnung_DE->LB_Anker->items().Count()) : 0;
        c.set(portal_text(levels >= 3 ? 1922 : levels == 2 ? 1921 : 1920));
    });
}

}  // namespace

// Can run before the windows exist, since the four groups only store closures and the window
// pointers are checked at each request.
void add_portal_branches(ReportBranchTable& table)
{
    add_portal_headings(table);
    add_portal_load_rows(table);
    add_portal_member_tables(table);
    add_portal_captions(table);
}
