#include "FixedPointTexts.h"

#include "DF_RL_LBogenu.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

namespace {

// The coefficient of each item and the words after it: a text of the store
// (0 for none) and what follows it. Items 2, 3, 4 and 6 name the firm's own
// slide sets, slide piece and slide element, whose type names stay as the
// catalogue writes them.
struct FrictionItem {
    double coefficient;
    const char* before;
    int text;
    const char* german;   // the words before a language is chosen
    const char* after;
};
const FrictionItem kFrictionList[kFrictionItems] = {
    {0.02, "", 1426, "Rollreibung", ""},
    {0.07, "Zelmor ", 1427, "Gleitsätze mit Gleitbeschichtung", ""},
    {0.15, "Zelmor ", 1428, "Gleitsatz", " GS-K 20"},
    {0.16, "Zelmor ", 1429, "Gleitstück", " GT 40"},
    {0.18, "Zelmor ", 1430, "Gleitsätze", " GS 30 / GS-L 30"},
    {0.20, "Zelmor ", 1466, "Gleitlager", " (Nolvat)"},
    {0.23, "Zelmor ", 1431, "Gleitelement", " GE 60"},
    {0.30, "", 1432, "Stahl auf Stahl", " (DIN EN 13480-3)"},
    {0.35, "", 1433, "Stahl auf Beton", ""},
    {0.18, "", 1054, "Tastatureingabe", ""},
};

}  // namespace

double friction_coefficient(int item)
{
    return item >= 0 && item < kFrictionItems ? kFrictionList[item].coefficient : 0;
}

QString friction_item_text(int item)
{
    if (item < 0 || item >= kFrictionItems)
        return QString();
    const FrictionItem& f = kFrictionList[item];
    const QString word = lookup_text(f.text);
    const QString words = QString::fromUtf8(f.before) + (word.isEmpty() ? QString::fromUtf8(f.german) : word)
                          + QString::fromUtf8(f.after);
    // The last item is the free entry: no coefficient in front.
    if (item == kFrictionItems - 1)
        return words;
    return FormatFloat(QStringLiteral("0.00"), f.coefficient) + QStringLiteral(" - ") + words;
}

QString friction_coefficient_caption()
{
    return lookup_text(138) + QStringLiteral(" ") + lookup_text(1046);
}

QString friction_entry_caption()
{
    return lookup_text(1048) + QStringLiteral(" ") + friction_coefficient_caption();
}

QString friction_range_text()
{
    const QString b = QStringLiteral(" ");
    return lookup_text(1059) + b + FormatFloat(QStringLiteral("0.00"), 0) + b + lookup_text(357) + b
           + FormatFloat(QStringLiteral("0.00"), 1);
}

QStringList friction_item_texts()
{
    QStringList items;
    for (int i = 0; i < kFrictionItems; ++i)
        items << friction_item_text(i);
    return items;
}

void fill_friction_list(TComboBox* list)
{
    for (const QString& t : friction_item_texts())
        list->items().Add(t);
    list->setStyle(csDropDownList);
    list->setItemIndex(4);
}

void rebuild_items(TComboBox* list, const QStringList& items)
{
    const int keep = list->itemIndex();
    list->items().Clear();
    for (const QString& t : items)
        list->items().Add(t);
    list->setItemIndex(keep);
}

void translate_pipe_dialog_lists(TDF_RL_LBogen* dialog)
{
    rebuild_items(dialog->ComboBox5, {lookup_text(166), lookup_text(165), lookup_text(167), lookup_text(190)});
    rebuild_items(dialog->ComboBox4, {lookup_text(175), lookup_text(101), lookup_text(130)});
    dialog->GroupBox1->setCaption(lookup_text(126));
    // The narrow unit group shows what fits of its title, the whole as its hint.
    // Within the frame's corners on both sides of the title.
    show_caption_in_width(dialog->RadioGroup1, lookup_text(125), dialog->RadioGroup1->width() - 16);
    const int keep = dialog->RadioGroup1->itemIndex();
    dialog->RadioGroup1->items().Clear();
    dialog->RadioGroup1->items().Add(QStringLiteral("%"));
    dialog->RadioGroup1->items().Add(lookup_text(180));
    if (keep >= 0) {
        const auto handler = dialog->RadioGroup1->OnClick;
        dialog->RadioGroup1->OnClick = nullptr;   // the thickness list keeps its choice
        dialog->RadioGroup1->setItemIndex(keep);
        dialog->RadioGroup1->OnClick = handler;
    }
    // The grid's heads in this language, in the module's font size.
    dialog->fit_grid_columns();
}

InsulationInput insulation_of_dialog(const TDF_RL_LBogen* dialog, bool insulated)
{
    InsulationInput in;
    in.insulated = insulated;
    in.unitIndex = dialog->RadioGroup1->itemIndex();
    if (in.unitIndex == 0)
        in.thickness = percent_of_thickness_item(dialog->ComboBox2->text());
    else if (in.unitIndex == 1)
        in.thickness = parse_number(dialog->ComboBox2->text());
    in.materialIndex = dialog->ComboBox4->itemIndex();
    in.jacketIndex = dialog->ComboBox5->itemIndex();
    return in;
}

QString thickness_text(const QString& text, bool inMm)
{
    if (!inMm)
        return text;
    return text.isEmpty() ? QStringLiteral("0 mm") : text + QStringLiteral(" mm");
}

int medium_text(int tag)
{
    return tag == 1 ? 106 : tag == 2 ? 171 : 623;
}

QString medium_label(int tag)
{
    return QStringLiteral("(") + lookup_text(medium_text(tag)) + QStringLiteral(")");
}

QString special_support_type()
{
    return lookup_text(2056) + QStringLiteral(" SL 100");
}
