/*
 * Turns the rows of the element list and the state of a few switches into an ordered list of
 * button changes for two windows. tool_facts condenses the rows into flags and one count;
 * tool_actions picks the rule function for the tool set, which writes its changes through one
 * Builder whose list is returned. No window is touched here, so a result depends on the arguments
 * alone. One control can occur several times with different values: ceiling_customer enables
 * SpeedButton52 for the ceiling and disables it again for a rail. The order of the entries must
 * therefore be kept.
 */
#include "ToolState.h"

#include "ElementKind.h"

namespace ek = element_kind;

// The list is built on the first call and shared afterwards. tool_facts looks for Bauteil in it by
// exact text, so a designation with other spacing or case does not count as a frame beam.
const QStringList& frame_beam_designations()
{
    static const QStringList names{QStringLiteral("TP T 80"), QStringLiteral("TP T 100")};
    return names;
}

ToolFacts tool_facts(const std::vector<ToolRow>& rows)
{
    ToolFacts f;
    // A list that is empty or holds only the headings runs no pass and leaves all flags false and
    // the count at 0.
    for (size_t i = 1; i < rows.size(); ++i) {
        const ToolRow& r = rows[i];
        // Walls, ceiling and floor share one LK and differ in Kurzzeichen, so the short sign is
        // looked at only inside this branch. Each flag is or-ed in: once a row has set it, later
        // rows cannot clear it.
        if (r.LK == ek::Building) {
            f.left_wall |= r.Kurzzeichen == QLatin1String("WaL");
            f.ceiling |= r.Kurzzeichen == QLatin1String("WaD");
            f.floor |= r.Kurzzeichen == QLatin1String("WaF");
        }
        f.cantilever |= r.LK == ek::Cantilever;
        f.rail |= r.LK == ek::Rail;
        // The comparison adds 0 or 1, which makes this a count where the others are flags;
        // lrw_customer tells one holder from two.
        f.wall_holders += r.LK == ek::StandardHolder;
        f.wall_bracket |= r.LK == ek::AngleBracket;
        f.frame_beam |= r.LK == ek::BeamProfile && frame_beam_designations().contains(r.Bauteil);
    }
    return f;
}

const char* tool_set_button(ToolSet set)
{
    // Indexed by the value of the enum, so the names must stand in the order of ToolSet:
    // Decke_PontixC is 2 and takes the third name. A new set needs its name at the same position,
    // or the index hits a neighbour or runs past the end.
    static const char* names[] = {"LW_PontixC", "LRW_PontixC", "Decke_PontixC", "Lager_PontixC", "LW_Pontix",
                                  "LRW_Pontix", "DE_AN_Pontix", "P_U_Pontix", "DE_RSchelle"};
    return names[int(set)];
}

// The three sets excluded here are those whose rules in tool_actions take no facts, so their list
// can be made without reading the element list first.
bool tool_set_scans(ToolSet set)
{
    return set != ToolSet::LW_Pontix && set != ToolSet::LRW_Pontix && set != ToolSet::DE_RSchelle;
}

namespace {

// Collects the actions in the order of the calls. The window letter belongs to a control's
// identity, since both windows use the same names: SpeedButton52 under 'M' and under 'W' are two
// different buttons.
class Builder {
public:
    ToolActions out;
    void on(char w, std::initializer_list<const char*> names, bool v)
    {
        for (const char* n : names)
            out.push_back({w, QLatin1String(n), ToolAction::Enabled, v, {}});
    }
    void show(char w, std::initializer_list<const char*> names, bool v)
    {
        for (const char* n : names)
            out.push_back({w, QLatin1String(n), ToolAction::Visible, v, {}});
    }
    void picture(const char* name, const char* pic)
    {
        out.push_back({'M', QLatin1String(name), ToolAction::Picture, 0, QLatin1String(pic)});
    }
    void width(const char* name, int px) { out.push_back({'M', QLatin1String(name), ToolAction::Width, px, {}}); }
    void tree_menu(bool v) { out.push_back({'W', QStringLiteral("TreeView2"), ToolAction::TreeMenu, v, {}}); }
    void loads(bool v) { on('W', {"Einzelkraft_sekrecht", "Rohre_R", "SpeedButton7", "Belastung_q"}, v); }
    // Kraft_x and Moment_M are kept out of loads, so the customer sets and the portal leave them
    // untouched and only the anchor set switches all six.
    void six_loads(bool v)
    {
        loads(v);
        on('W', {"Kraft_x", "Moment_M"}, v);
    }
    // A flag other than 0 or 1 adds no entry, so the button keeps the picture it has.
    void pipe_picture(int flag)
    {
        if (flag == 1)
            picture("SpeedButton19", "ImageRohr");
        else if (flag == 0)
            picture("SpeedButton19", "ImageRaute");
    }
    // The main window's starting state for the customer sets, the anchor set and LRW_Pontix. With
    // anchors true, SpeedButton52, SpeedButton53 and SpeedButton2 go off; nothing else depends on
    // it. It also takes back what portal changes: SpeedButton64 visible, SpeedButton62 enabled
    // with its list picture, and CategoryPanel18 in place of CategoryPanel7.
    void common(const ToolContext& c, bool anchors)
    {
        on('M', {"SpeedButton21", "SpeedButton19"}, true);
        show('M', {"SpeedButton64"}, false);
        pipe_picture(c.pipe_line_flag);
        on('M', {"SpeedButton52", "SpeedButton53", "SpeedButton2"}, !anchors);
        on('M', {"SpeedButton24"}, true);
        on('M', {"SpeedButton31"}, true);
        picture("SpeedButton31", "ImageAnker");
        on('M', {"SpeedButton27"}, true);
        picture("SpeedButton27", "ImageKnick");
        on('M', {"SpeedButton62"}, false);
        picture("SpeedButton62", "Imageohne");
        on('M', {"SpeedButton65"}, false);
        // The button is narrowed to one pixel rather than hidden; portal gives it 20 pixels again.
        width("SpeedButton65", 1);
        show('W', {"CategoryPanel7"}, true);
        show('W', {"CategoryPanel18"}, false);
    }
};

// The blocks do not exclude each other, and where two name the same button the later entry stands
// last. With a wall bracket but neither rail nor cantilever, the first block enables SpeedButton10
// and SpeedButton15, and the bracket block disables them again, leaving SpeedButton52 and two of
// the four loads.
void lw_customer(Builder& b, const ToolFacts& f)
{
    if (f.left_wall)
        b.show('W', {"wand_r", "SpeedButton30", "SpeedButton31"}, false);
    const bool holder = f.wall_holders > 0;
    if (!f.cantilever && !f.rail) {
        b.on('W', {"SpeedButton10", "SpeedButton52", "SpeedButton15"}, true);
        b.on('W', {"SpeedButton5", "SpeedButton9", "SpeedButton14"}, false);
        b.loads(false);
    }
    if (f.rail && !holder && !f.wall_bracket) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton52"}, false);
        b.on('W', {"SpeedButton9", "SpeedButton14", "SpeedButton15"}, true);
    }
    if (f.rail && (holder || f.wall_bracket)) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton52", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton9"}, true);
    }
    // If a rail stands beside the bracket, the loads(true) at the end enables SpeedButton7 and
    // Belastung_q after this block has disabled them.
    if (f.wall_bracket && (!f.rail || !f.cantilever)) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton9", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton52", "Einzelkraft_sekrecht", "Rohre_R"}, true);
        b.on('W', {"SpeedButton7", "Belastung_q"}, false);
    }
    if (f.cantilever && !holder && !f.wall_bracket) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton52", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton9"}, true);
    }
    if (f.cantilever || f.rail)
        b.loads(true);
}

// The number of holders on the rail decides here: with none or one, SpeedButton14 and
// SpeedButton15 can be used, with two only SpeedButton14 remains.
void lrw_customer(Builder& b, const ToolFacts& f)
{
    if (f.left_wall) {
        b.show('W', {"wand_r"}, true);
        b.show('W', {"SpeedButton30", "SpeedButton31"}, false);
    }
    if (!f.cantilever && !f.rail) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton9", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton52"}, true);
        b.loads(false);
    }
    if (f.rail && f.wall_holders <= 1) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton52", "SpeedButton9"}, false);
        b.on('W', {"SpeedButton14", "SpeedButton15"}, true);
    }
    if (f.rail && f.wall_holders == 2) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton52", "SpeedButton9", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton14"}, true);
    }
    if (f.cantilever || f.rail)
        b.loads(true);
}

// Two questions are answered one after the other: the ceiling settles what is shown, then the rail
// settles what can be used. The rail's entries come later and prevail, so with a rail but no
// ceiling the loads are first switched off and then on.
void ceiling_customer(Builder& b, const ToolFacts& f)
{
    if (!f.ceiling) {
        b.show('W', {"wand_l", "wand_r", "SpeedButton31"}, false);
        b.show('W', {"SpeedButton30"}, true);
        b.on('W', {"SpeedButton26", "SpeedButton27", "SpeedButton10", "SpeedButton9", "SpeedButton14",
                   "SpeedButton15", "SpeedButton5"},
             false);
        b.on('W', {"SpeedButton52"}, true);
        b.loads(false);
    } else {
        b.show('W', {"wand_r", "SpeedButton31"}, false);
        b.show('W', {"SpeedButton30"}, true);
        b.on('W', {"SpeedButton26", "SpeedButton27"}, false);
        b.on('W', {"SpeedButton52"}, true);
    }
    if (!f.rail) {
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton9", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton52"}, true);
        b.loads(false);
    } else {
        b.on('W', {"SpeedButton10", "SpeedButton52", "SpeedButton9", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton5"}, true);
        b.loads(true);
    }
}

// The two rail branches differ in the loads, off without a rail and on with one. SpeedButton30 is
// hidden in all cases, unlike in ceiling_customer, which shows it.
void bearing_customer(Builder& b, const ToolFacts& f)
{
    static const std::initializer_list<const char*> bearings = {"SpeedButton2", "SpeedButton17", "SpeedButton1",
                                                                 "SpeedButton13"};
    if (!f.ceiling) {
        b.show('W', {"wand_l", "wand_r", "SpeedButton30", "SpeedButton31"}, false);
        b.on('W', {"SpeedButton26", "SpeedButton27", "SpeedButton10", "SpeedButton9", "SpeedButton14",
                   "SpeedButton15", "SpeedButton5"},
             false);
        b.on('W', {"SpeedButton52"}, true);
        b.loads(false);
        b.on('W', bearings, false);
    }
    if (!f.rail) {
        b.show('W', {"SpeedButton30"}, false);
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton9", "SpeedButton14", "SpeedButton15"}, false);
        b.on('W', {"SpeedButton52"}, true);
        b.loads(false);
        b.on('W', bearings, true);
    } else {
        b.show('W', {"SpeedButton30"}, false);
        b.on('W', {"SpeedButton10", "SpeedButton5", "SpeedButton9", "SpeedButton14", "SpeedButton15"}, false);
        b.loads(true);
        b.on('W', bearings, true);
    }
}

// Starts with nearly the whole palette disabled and then opens the few buttons the state permits.
// A frame beam opens SpeedButton20 and SpeedButton48, a rail SpeedButton52 and SpeedButton18. With
// both in the list the rail's pair prevails, because its block comes last.
void anchors(Builder& b, const ToolFacts& f)
{
    b.show('W', {"SpeedButton30"}, true);
    b.show('W', {"wand_l", "wand_r"}, false);
    b.on('W', {"SpeedButton31", "SpeedButton10", "SpeedButton4", "SpeedButton5", "SpeedButton16", "SpeedButton55",
               "SpeedButton3", "SpeedButton9", "SpeedButton56", "SpeedButton14", "SpeedButton15", "SpeedButton2",
               "SpeedButton17", "SpeedButton1", "SpeedButton13", "SpeedButton6", "SpeedButton8", "SpeedButton53",
               "SpeedButton54"},
         false);
    if (!f.ceiling) {
        b.on('W', {"SpeedButton52", "SpeedButton18", "SpeedButton20"}, false);
        b.six_loads(false);
    } else {
        if (!f.rail && !f.frame_beam) {
            b.on('W', {"SpeedButton52", "SpeedButton20"}, true);
            b.on('W', {"SpeedButton18", "SpeedButton48"}, false);
        }
        // The next block enables four of these six again once a rail or a frame beam can take a
        // load.
        b.six_loads(false);
    }
    if (f.rail || f.frame_beam) {
        b.on('W', {"Einzelkraft_sekrecht", "SpeedButton7", "Rohre_R", "Belastung_q"}, true);
        b.on('W', {"Kraft_x", "Moment_M"}, false);
    } else {
        b.six_loads(false);
    }
    if (f.frame_beam) {
        b.on('W', {"SpeedButton52", "SpeedButton18"}, false);
        b.on('W', {"SpeedButton20", "SpeedButton48"}, true);
    }
    if (f.rail) {
        b.on('W', {"SpeedButton20", "SpeedButton48"}, false);
        b.on('W', {"SpeedButton52", "SpeedButton18"}, true);
    }
}

// Does without common and sets the main window's buttons itself. The two portal switches are
// tested separately; with neither down, only the tree menu and the two category panels change.
void portal(Builder& b, const ToolFacts& f, const ToolContext& c)
{
    b.tree_menu(false);
    b.show('W', {"CategoryPanel7"}, false);
    b.show('W', {"CategoryPanel18"}, true);
    // Used by both portal kinds. Whatever is changed here has to be reset in common and in
    // lw_standard as well, or it would stay after a change to another tool set.
    auto module_buttons = [&] {
        b.show('M', {"SpeedButton64"}, true);
        b.on('M', {"SpeedButton24"}, false);
        b.on('M', {"SpeedButton31"}, true);
        b.picture("SpeedButton31", "ImageAnker");
        b.on('M', {"SpeedButton27"}, false);
        b.picture("SpeedButton27", "Imageohne");
        b.on('M', {"SpeedButton62"}, true);
        b.picture("SpeedButton62", "ST_Liste");
        b.on('M', {"SpeedButton65"}, true);
        b.width("SpeedButton65", 20);
    };
    if (c.portal_on_floor) {
        b.show('W', {"SpeedButton31"}, true);
        b.show('W', {"SpeedButton27", "SpeedButton32", "wand_l", "wand_r", "SpeedButton30"}, false);
        module_buttons();
        if (!f.floor) {
            // This entry asks for something to be done instead of setting a property: the floor is
            // to be placed. Once tool_facts finds a WaF row, the other branch applies and the
            // request is not repeated.
            b.out.push_back({'W', QStringLiteral("SpeedButton31"), ToolAction::PlaceFloor, 1, {}});
            b.loads(false);
        } else {
            b.on('W', {"Einzelkraft_sekrecht", "Rohre_R", "Belastung_q"}, true);
            b.on('W', {"SpeedButton7"}, false);
        }
    }
    if (c.portal_from_ceiling) {
        b.on('M', {"SpeedButton21", "SpeedButton19"}, false);
        b.picture("SpeedButton19", "Imageohne");
        b.on('M', {"SpeedButton52", "SpeedButton53", "SpeedButton2"}, false);
        module_buttons();
        b.show('W', {"SpeedButton31", "SpeedButton27", "SpeedButton32", "wand_l", "wand_r", "SpeedButton30"}, false);
        // Unlike the floor, a missing ceiling is not placed from here; the loads just stay off.
        if (!f.ceiling) {
            b.loads(false);
        } else {
            b.on('W', {"Einzelkraft_sekrecht", "Rohre_R", "Belastung_q"}, true);
            b.on('W', {"SpeedButton7"}, false);
        }
    }
}

void lw_standard(Builder& b, const ToolContext& c)
{
    b.show('M', {"SpeedButton64"}, false);
    b.tree_menu(true);
    b.show('W', {"CategoryPanel7"}, true);
    b.show('W', {"CategoryPanel18"}, false);
    // Both blocks below begin with these entries and then differ in SpeedButton9, SpeedButton52,
    // SpeedButton53 and the workbench's SpeedButton46.
    auto enabling = [&] {
        b.on('M', {"SpeedButton21", "SpeedButton19"}, true);
        b.pipe_picture(c.pipe_line_flag);
        b.on('M', {"SpeedButton2", "SpeedButton24", "SpeedButton31"}, true);
        b.picture("SpeedButton31", "ImageAnker");
        b.on('M', {"SpeedButton27"}, true);
        b.picture("SpeedButton27", "ImageKnick");
        b.on('M', {"SpeedButton62"}, false);
        b.picture("SpeedButton62", "Imageohne");
        b.on('M', {"SpeedButton65"}, false);
        b.width("SpeedButton65", 1);
    };
    if (c.fire_picture || c.fire_flag) {
        enabling();
        b.on('M', {"SpeedButton9", "SpeedButton52", "SpeedButton53"}, false);
        b.on('W', {"SpeedButton46"}, false);
    }
    if (!c.fire_picture || !c.fire_flag) {
        enabling();
        b.on('M', {"SpeedButton9"}, true);
        // These buttons depend on konstruk being 0 here, whereas the block above disables them for
        // any konstruk.
        const bool walls = c.konstruk == 0;
        b.on('M', {"SpeedButton52", "SpeedButton53"}, walls);
        b.on('W', {"SpeedButton46"}, walls);
    }
}

// The tree menu goes off in any case. The other entries need the clamp switch down; without it the
// buttons keep the state they have.
void pipe_clamp(Builder& b, const ToolContext& c)
{
    b.tree_menu(false);
    if (!c.pipe_clamp)
        return;
    b.on('M', {"SpeedButton2", "SpeedButton9", "SpeedButton21", "SpeedButton52", "SpeedButton53"}, false);
    b.on('M', {"SpeedButton19", "SpeedButton20"}, true);
    b.picture("SpeedButton19", "ImageRS");
    b.on('W', {"Kraft_x", "Einzelkraft_sekrecht"}, false);
}

}  // namespace

// Each call begins with an empty Builder. Where common is used, it comes before the set's own
// rules; LW_Pontix, P_U_Pontix and DE_RSchelle leave it out and set the main window's buttons in
// their own functions.
ToolActions tool_actions(ToolSet set, const ToolFacts& f, const ToolContext& c)
{
    Builder b;
    switch (set) {
    case ToolSet::LW_PontixC:
        b.tree_menu(false);
        b.common(c, false);
        lw_customer(b, f);
        break;
    case ToolSet::LRW_PontixC:
        b.tree_menu(false);
        b.common(c, false);
        lrw_customer(b, f);
        break;
    case ToolSet::Decke_PontixC:
        b.tree_menu(false);
        b.common(c, false);
        ceiling_customer(b, f);
        break;
    case ToolSet::Lager_PontixC:
        b.tree_menu(false);
        b.common(c, false);
        bearing_customer(b, f);
        break;
    case ToolSet::LW_Pontix:
        lw_standard(b, c);
        break;
    // There is no tree menu entry for this set, so the menu stays as the previous set left it.
    case ToolSet::LRW_Pontix:
        b.common(c, false);
        break;
    case ToolSet::DE_AN_Pontix:
        b.tree_menu(false);
        b.common(c, true);
        anchors(b, f);
        break;
    case ToolSet::P_U_Pontix:
        portal(b, f, c);
        break;
    case ToolSet::DE_RSchelle:
        pipe_clamp(b, c);
        break;
    }
    return b.out;
}
