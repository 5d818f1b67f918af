/*
 * Builds the converter window from a name table, one category panel for each of five quantity
 * families, and converts a typed value into the units of its family. The constructor runs
 * build_family for each family index and then gives the controls in families_ their member names
 * as well. Typing a value or choosing an input unit leads to convert, while choosing an output
 * unit only recolours rows. Each activation renews the captions and refills the families still
 * untouched.
 */
#include "Umrechnungu.h"

#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include "TextLookup.h"
#include "UnitConversion.h"


FormRef<Tumrechnung> umrechnung;

namespace {

// Object names of one family's controls. The outputs stand in unit order, and build_family reads
// one pair per unit, so there must be at least unit_count pairs.
struct FamilyNames {
    const char* category;
    int captionText;
    const char* input;
    const char* inputUnit;
    const char* spacer;
    const char* outputUnit;
    const char* inputHeader;
    const char* outputHeader;
    const char* inputLabel;
    std::vector<std::pair<const char*, const char*>> outputs;   // edit, row panel
};

// Entry k belongs to UnitFamily(k). The order inside outputs matters twice: convert writes result
// j into edit j, and the constructor picks the named edits by position.
const std::vector<FamilyNames>& names()
{
    static const std::vector<FamilyNames> n{
        {"CategoryPanel1", 149, "Edit1", "RadioGroup1", "Panel10", "RadioGroup2", "Panel7", "Panel15", "Panel11",
         {{"Emm", "Panel21"}, {"Ecm", "Panel28"}, {"Edm", "Panel26"}, {"Em", "Panel24"}, {"Ekm", "Panel17"}}},
        {"CategoryPanel2", 1051, "Edit7", "RadioGroup4", "Panel58", "RadioGroup3", "Panel57", "Panel37", "Panel59",
         {{"Emm2", "Panel41"}, {"Ecm2", "Panel48"}, {"Edm2", "Panel46"}, {"Em2", "Panel44"}}},
        {"CategoryPanel3", 1052, "Edit8", "RadioGroup6", "Panel85", "RadioGroup5", "Panel84", "Panel64", "Panel86",
         {{"EditNpromm2", "Panel68"}, {"EditNprocm2", "Panel75"}, {"EditkNpromm2", "Panel73"},
          {"EditkNprocm2", "Panel71"}, {"Editmbar", "Panel100"}, {"Editbar", "Panel98"}, {"EditPa", "Panel96"},
          {"EdithPa", "Panel94"}, {"EditkPa", "Panel92"}, {"EditMPa", "Panel90"}, {"EditGPa", "Panel66"}}},
        {"CategoryPanel4", 1053, "Edit6", "RadioGroup8", "Panel132", "RadioGroup7", "Panel131", "Panel113", "Panel133",
         {{"EditNpromm", "Panel115"}, {"EditdaNpromm", "Panel122"}, {"EditkNpromm", "Panel120"},
          {"EditNprocm", "Panel118"}, {"EditdaNprocm", "Panel139"}, {"EditkNprocm", "Panel141"}}},
        {"CategoryPanel5", 620, "Edit15", "RadioGroup10", "Panel166", "RadioGroup9", "Panel165", "Panel147", "Panel167",
         {{"Edit_C", "Panel149"}, {"Edit_F", "Panel156"}, {"Edit_K", "Panel154"}}}};
    return n;
}

// TColor keeps red in the lowest byte: 0 * 65536 + 192 * 256 + 255 = 49407.
constexpr TColor marked_row_colour = TColor(49407);   // red 255, green 192, blue 0

TPanel* new_panel(QWidget* parent, const char* name, int l, int t, int w, int h, const QString& caption = {})
{
    auto* p = new TPanel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setBounds(l, t, w, h);
    p->setCaption(caption);
    return p;
}

// The text is set before build_family attaches a change handler, so creating an edit converts
// nothing.
TEdit* new_edit(QWidget* parent, const char* name, int l, int t, int w)
{
    auto* e = new TEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setBounds(l, t, w, 21);
    e->setAlignment(taRightJustify);
    e->setText(converter_empty_text());
    return e;
}

// Unit 0 is preselected, which needs the items added first; no click handler is attached yet.
TRadioGroup* new_units(QWidget* parent, const char* name, int l, int t, const QStringList& items)
{
    auto* g = new TRadioGroup(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setCaption(QStringLiteral("Einheit"));
    for (const QString& i : items)
        g->items().Add(i);
    // The height grows with the list: five items give 26 * 5 + 30 = 160.
    g->setBounds(l, t, 110, 26 * int(items.size()) + 30);
    g->setItemIndex(0);
    return g;
}

} // namespace

Tumrechnung::Tumrechnung()
{
    setObjectName(QStringLiteral("umrechnung"));
    setCaption(QStringLiteral("Umrechnung von Einheiten"));
    setClientWidth(884);
    setClientHeight(602);
    setPosition(poScreenCenter);
    setBorderIcons(biSystemMenu);

    Panel1 = new_panel(this, "Panel1", 0, 0, 884, 24);
    Panel1->setAlign(alTop);
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAlign(alBottom);
    CategoryPanelGroup1 = new TCategoryPanelGroup(this);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->setAlign(alClient);

    // The vector gets its full size first, because build_family fills the elements in place and
    // the handlers find them by index.
    families_.resize(5);
    for (int k = 0; k < 5; ++k)
        build_family(k, 0);
    // There is no range check here: edit(2, 10) relies on the third family having at least eleven
    // units.
    auto edit = [this](int k, int i) { return families_[size_t(k)].outputs[size_t(i)]; };
    CategoryPanel1 = families_[0].category; CategoryPanel2 = families_[1].category;
    CategoryPanel3 = families_[2].category; CategoryPanel4 = families_[3].category;
    CategoryPanel5 = families_[4].category;
    Edit1 = families_[0].input; Edit7 = families_[1].input; Edit8 = families_[2].input;
    Edit6 = families_[3].input; Edit15 = families_[4].input;
    // The numbering is not uniform: the first family has the lower number on the input side, the
    // other four have it on the output side.
    RadioGroup1 = families_[0].inputUnit; RadioGroup2 = families_[0].outputUnit;
    RadioGroup4 = families_[1].inputUnit; RadioGroup3 = families_[1].outputUnit;
    RadioGroup6 = families_[2].inputUnit; RadioGroup5 = families_[2].outputUnit;
    RadioGroup8 = families_[3].inputUnit; RadioGroup7 = families_[3].outputUnit;
    RadioGroup10 = families_[4].inputUnit; RadioGroup9 = families_[4].outputUnit;
    Emm = edit(0, 0); Ecm = edit(0, 1); Edm = edit(0, 2); Em = edit(0, 3); Ekm = edit(0, 4);
    Emm2 = edit(1, 0); Ecm2 = edit(1, 1); Edm2 = edit(1, 2); Em2 = edit(1, 3);
    EditNpromm2 = edit(2, 0); EditNprocm2 = edit(2, 1); EditkNpromm2 = edit(2, 2); EditkNprocm2 = edit(2, 3);
    Editmbar = edit(2, 4); Editbar = edit(2, 5); EditPa = edit(2, 6); EdithPa = edit(2, 7);
    EditkPa = edit(2, 8); EditMPa = edit(2, 9); EditGPa = edit(2, 10);
    EditNpromm = edit(3, 0); EditdaNpromm = edit(3, 1); EditkNpromm = edit(3, 2);
    EditNprocm = edit(3, 3); EditdaNprocm = edit(3, 4); EditkNprocm = edit(3, 5);
    Edit_C = edit(4, 0); Edit_F = edit(4, 1); Edit_K = edit(4, 2);

    for (int k = 1; k < 5; ++k)
        families_[size_t(k)].category->Collapse();
    CategoryPanel1->Expand();

    // Attached last, when every family is complete, since FormActivate walks all of them.
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
}

// Creates the controls of family k from names()[k], then attaches the handlers. They capture the
// index k and look the family up at each call, so they hold no reference into the vector.
void Tumrechnung::build_family(int k, int)
{
    const FamilyNames& n = names()[size_t(k)];
    Family& f = families_[size_t(k)];
    f.kind = k;
    const UnitFamily unitFamily = UnitFamily(k);
    f.category = new TCategoryPanel(CategoryPanelGroup1);
    f.category->setObjectName(QString::fromLatin1(n.category));
    const int units = unit_count(unitFamily);
    // Five units give 60 + 130 + 20 = 210, enough for the last output row, which ends at 39 + 104
    // + 21 = 164.
    f.category->setPanelHeight(60 + 26 * units + 20);
    QWidget* c = f.category->client();

    // Input column: header, spacer, input row; the unit group beside it.
    f.inputHeader = new_panel(c, n.inputHeader, 10, 4, 300, 25, QStringLiteral("Eingabe"));
    f.spacer = new_panel(c, n.spacer, 10, 29, 300, 10);
    // Never seen; only its top and height count, as input_unit_chosen places the input row below
    // it.
    f.spacer->setVisible(false);
    f.inputLabel = new_panel(c, n.inputLabel, 10, 39, 300, 21);
    f.input = new_edit(f.inputLabel, n.input, 170, 0, 130);
    f.inputUnit = new_units(c, n.inputUnit, 320, 4, unit_items(unitFamily, true));

    // Output column: one row per unit, 26 px apart; the unit group only marks a row.
    f.outputHeader = new_panel(c, n.outputHeader, 450, 4, 280, 25, QStringLiteral("Ausgabe"));
    // Row 0 starts at 39, level with the input row; row 2 starts at 91, which the input row meets
    // when the spacer is 62 high (29 + 62).
    for (int i = 0; i < units; ++i) {
        const auto& [editName, rowName] = n.outputs[size_t(i)];
        TPanel* row = new_panel(c, rowName, 450, 4 + 35 + 26 * i, 280, 21);
        f.rows.push_back(row);
        f.outputs.push_back(new_edit(row, editName, 2, 0, 276));
    }
    f.outputUnit = new_units(c, n.outputUnit, 740, 4, unit_items(unitFamily));

    // Only the input edit has a change handler, so the results convert writes start no further
    // conversion. filling_ keeps show_empty_state from counting as typing.
    f.input->OnChange = [this, k](TObject*) {
        if (!filling_)
            convert(families_[size_t(k)]);
    };
    f.inputUnit->OnClick = [this, k](TObject*) { input_unit_chosen(families_[size_t(k)]); };
    f.outputUnit->OnClick = [this, k](TObject*) { output_unit_chosen(families_[size_t(k)]); };
}

void Tumrechnung::convert(Family& f)
{
    if (f.outputs.empty())
        return;
    // From here on FormActivate leaves this family's values alone.
    f.untouched = false;
    const auto results = convert_units(UnitFamily(f.kind), f.inputUnit->itemIndex(), converter_input_value(f.input->text()));
    // Stops at the shorter of the two lists, so a differing count cannot run past either.
    for (size_t j = 0; j < results.size() && j < f.outputs.size(); ++j)
        f.outputs[j]->setText(format_converted(results[j]));
}

void Tumrechnung::input_unit_chosen(Family& f)
{
    // No selection (-1) is placed like the first unit.
    const int i = std::max(f.inputUnit->itemIndex(), 0);
    f.spacer->setHeight(input_spacer_height(i));
    // The spacer must have its new height before this, as the row's top is derived from it.
    f.inputLabel->setTop(f.spacer->top() + f.spacer->height());
    convert(f);
}

void Tumrechnung::output_unit_chosen(Family& f)
{
    // Every row is repainted, which also clears the earlier mark; an index of -1 marks none.
    for (size_t j = 0; j < f.rows.size(); ++j)
        f.rows[j]->setColor(int(j) == f.outputUnit->itemIndex() ? marked_row_colour : clBtnFace);
}

void Tumrechnung::show_empty_state(Family& f)
{
    const QString zero = converter_empty_text();
    // Without the flag, setting the input would run convert and clear untouched, and later
    // activations would no longer refresh the separators.
    filling_ = true;
    f.input->setText(zero);
    for (TEdit* e : f.outputs)
        e->setText(zero);
    filling_ = false;
}

void Tumrechnung::FormActivate(TObject*)
{
    // The separators follow the format settings in force now, also when
    // they changed since the window was made.
    for (Family& f : families_) {
        if (f.untouched)
            show_empty_state(f);
        // Needed here too: the preselected unit was set before its click handler existed, so its
        // row is not marked yet.
        output_unit_chosen(f);
    }
    setCaption(lookup_text(1049));
    // Text numbers in family order, matching the index into families_.
    const int captions[] = {149, 1051, 1052, 1053, 620};
    for (size_t k = 0; k < families_.size(); ++k) {
        Family& f = families_[k];
        f.category->setCaption(lookup_text(captions[k]));
        f.inputHeader->setCaption(lookup_text(1048));
        f.outputHeader->setCaption(lookup_text(787));
        const QString name = lookup_text(captions[k]);
        // The edit covers the label panel from 170 on, so the last three families show at most ten
        // characters of the name plus the dots.
        f.inputLabel->setCaption(k < 2 ? name : name.left(10) + QStringLiteral(" ..."));
        f.inputUnit->setCaption(lookup_text(1050));
        f.outputUnit->setCaption(lookup_text(1050));
    }
}

void Tumrechnung::FormResize(TObject*)
{
    // setWidth may bring another resize, which ends here because 900 is no longer below the limit.
    if (width() < 900)
        setWidth(900);
}
