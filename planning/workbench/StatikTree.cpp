// The structure tree of the building body and the result tree's reset.
#include "Statik01.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "StructureTree.h"
#include "TextLookup.h"
#include "datenforu.h"

void TStatik1::CategoryPanel8Click(TObject*)
{
    TreeView2->Items()->Clear();
    ListBox1->items().Clear();
    if (!datenformular)
        return;
    BuildingBody body;
    const auto marker = [](TPanel* p) { return int(parse_number(p->caption())); };
    body.left_wall = marker(datenformular->WL) == 10;
    body.right_wall = marker(datenformular->WR) == 20;
    body.ceiling = marker(datenformular->WD) == 30;
    body.floor = marker(datenformular->WF) == 40;
    body.right_wall_x = parse_number(datenformular->Edit2->text());
    body.ceiling_y = parse_number(datenformular->Edit3->text());
    const TPanel* types[] = {datenformular->sockel1, datenformular->sockel2, datenformular->sockel3};
    const TEdit* xs[] = {datenformular->Edit5, datenformular->Edit9, datenformular->Edit12};
    for (int i = 0; i < 3; ++i) {
        body.plinth_types[size_t(i)] = types[i]->caption();
        body.plinth_x[size_t(i)] = parse_number(xs[i]->text());
    }
    body.steel_left = CheckBox10->checked();
    body.steel_right = CheckBox11->checked();
    body.steel_floor = CheckBox12->checked();
    body.steel_ceiling = CheckBox13->checked();

    TTreeNode* root = nullptr;
    TTreeNode* last_child = nullptr;
    for (const StructureNode& n : structure_nodes(body)) {
        const QString text = lookup_text(n.text_number) + n.suffix;
        TTreeNode* node = nullptr;
        if (n.level == 1)
            node = last_child ? TreeView2->Items()->Add(last_child, text) : TreeView2->Items()->AddChild(root, text);
        else
            node = TreeView2->Items()->Add(root, text);
        if (n.level == 1)
            last_child = node;
        else if (!root)
            root = node;
        node->setImageIndex(n.picture);
        node->setSelectedIndex(n.picture);
        ListBox1->items().Add(n.key);
    }
    if (root)
        root->Expand(true);
}

void TStatik1::reset_building_tree()
{
    TreeView1->Items()->Clear();
    TreeView1->Items()->Add(nullptr, lookup_text(352));
}
