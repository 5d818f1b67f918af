// The structure tree of the building body and the result tree's reset.
#include "Statik01.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "StructureTree.h"
#include "TextLookup.h"
#include "datenforu.h"

#include <QImage>
#include <QPainter>

namespace {

// The tree's pictures at the indices the nodes name: the building body (6),
// the elements (0), each building element in concrete (17 to 20), as
// plinth or concrete beam (21 to 23) and as steel profile (24 to 27).
TImageList* structure_pictures()
{
    static TImageList list(16, 16);
    if (list.Count() > 0)
        return &list;
    constexpr int count = 28;
    QImage strip(16 * count, 16, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    QPainter p(&strip);
    const QColor concrete(176, 176, 170), grain(110, 110, 104), steel(58, 96, 150);
    const auto at = [](int index, int x, int y, int w, int h) { return QRect(16 * index + x, y, w, h); };
    const auto slab = [&](QRect r) {
        p.fillRect(r, concrete);
        p.setPen(grain);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        for (int y = r.top() + 2; y < r.bottom(); y += 3)
            for (int x = r.left() + 1 + (y / 3) % 2; x < r.right(); x += 3)
                p.drawPoint(x, y);
    };
    // A steel profile along the element: two flanges and the web between.
    const auto profile = [&](QRect r, bool upright) {
        p.fillRect(r, Qt::white);
        if (upright) {
            p.fillRect(QRect(r.left(), r.top(), 2, r.height()), steel);
            p.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), steel);
            p.fillRect(QRect(r.center().x(), r.top(), 1, r.height()), steel);
        } else {
            p.fillRect(QRect(r.left(), r.top(), r.width(), 2), steel);
            p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), steel);
            p.fillRect(QRect(r.left(), r.center().y(), r.width(), 1), steel);
        }
    };
    // 0: the elements, a rail with its slots.
    p.fillRect(at(0, 1, 6, 14, 5), QColor(214, 160, 40));
    p.setPen(QColor(120, 84, 10));
    p.drawRect(at(0, 1, 6, 13, 4));
    for (int x = 3; x < 14; x += 4)
        p.fillRect(at(0, x, 8, 2, 1), QColor(120, 84, 10));
    // 6: the building body, walls under a ceiling on a floor.
    p.setPen(grain);
    p.drawRect(at(6, 1, 2, 13, 12));
    p.fillRect(at(6, 1, 2, 14, 2), concrete);
    p.fillRect(at(6, 1, 13, 14, 2), concrete);
    p.fillRect(at(6, 1, 2, 2, 13), concrete);
    p.fillRect(at(6, 13, 2, 2, 13), concrete);
    slab(at(17, 0, 1, 16, 6));     // ceiling
    slab(at(18, 0, 10, 16, 6));    // floor
    slab(at(19, 1, 0, 6, 16));     // left wall
    slab(at(20, 9, 0, 6, 16));     // right wall
    slab(at(21, 0, 0, 16, 4));     // plinth at the ceiling
    slab(at(21, 5, 4, 6, 5));
    slab(at(22, 0, 0, 16, 4));     // concrete beam under the ceiling
    slab(at(22, 4, 4, 8, 10));
    slab(at(23, 0, 12, 16, 4));    // plinth on the floor
    slab(at(23, 5, 7, 6, 5));
    profile(at(24, 0, 1, 16, 6), false);
    profile(at(25, 0, 10, 16, 6), false);
    profile(at(26, 1, 0, 6, 16), true);
    profile(at(27, 9, 0, 6, 16), true);
    p.end();
    TBitmap bitmap;
    bitmap.setImage(strip);
    list.Add(&bitmap);
    return &list;
}

}  // namespace

void TStatik1::setup_structure_tree()
{
    TreeView2->setImages(structure_pictures());
    TreeView2->setRightClickSelect(true);
    // A right click chooses the node and asks for its menu as a click on it
    // does: the material menu for a wall, the floor or the ceiling, none
    // for the other nodes, also after a click on one of them took it away.
    TreeView2->OnContextPopup = [this](TObject* sender, TPoint at, bool& handled) {
        TTreeNode* node = TreeView2->GetNodeAt(at.X, at.Y);
        if (!node || !node->enabled()) {
            handled = true;
            return;
        }
        TreeView2Click(sender);
    };
}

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
        node->setEnabled(n.enabled);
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
