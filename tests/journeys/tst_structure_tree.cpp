// The workbench's structure tree as a user meets it: its headings greyed,
// its building elements with the picture of their material, and the
// material menu a right click on a wall brings up. The menu never showed:
// the tree kept it, but nothing showed it.
#include "JourneyBuild.h"

#include <QApplication>
#include <QMenu>
#include <QTreeWidget>
#include <QWindow>

// Named, not anonymous: the journeys build as one unit.
namespace structure_tree {

using journey::Journey;

QTreeWidget* tree_view(Journey& j)
{
    QWidget* tree = j.usable(QStringLiteral("TreeView2"), j.find(QStringLiteral("Statik1")));
    auto* view = tree->findChild<QTreeWidget*>();
    j.check(view != nullptr, QStringLiteral("the structure shows no tree"));
    return view;
}

QTreeWidgetItem* shown_node(Journey& j, const QString& text)
{
    QTreeWidget* view = tree_view(j);
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        if ((*it)->text(0).trimmed() == text) {
            view->scrollToItem(*it);
            return *it;
        }
    j.fail(QStringLiteral("the structure shows no \"%1\"").arg(text));
}

// The picture before a node's text, as the tree paints it.
QImage picture_of(Journey& j, const QString& text)
{
    QTreeWidgetItem* item = shown_node(j, text);
    const QIcon icon = item->icon(0);
    j.check(!icon.isNull(), QStringLiteral("\"%1\" shows no picture").arg(text));
    return icon.pixmap(16, 16).toImage();
}

// A right click on a node through the window, as the desktop delivers it;
// the menu that comes up, or nullptr when none comes.
QMenu* right_click(Journey& j, const QString& text, bool expectMenu)
{
    QTreeWidget* view = tree_view(j);
    QTreeWidgetItem* item = shown_node(j, text);
    const QPoint at = view->visualItemRect(item).center();
    QWidget* target = view->viewport();
    QWidget* window = target->window();
    journey::mouse_move(target, at);
    journey::mouse_click(window->windowHandle(), Qt::RightButton, Qt::NoModifier, target->mapTo(window, at));
    QMenu* menu = nullptr;
    const auto shown = [&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    };
    if (expectMenu)
        j.wait_for(shown, QStringLiteral("the menu of \"%1\"").arg(text));
    else if (Journey::comes_within(1000, shown))
        return menu;
    return expectMenu ? menu : nullptr;
}

QStringList offered(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            out << journey::plain(a->text()) + (a->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
    return out;
}

void choose(Journey& j, QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (journey::plain(a->text()) == text) {
            journey::mouse_click(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
            j.settle_after_calculation();
            j.check_modals();
            return;
        }
    j.fail(QStringLiteral("the menu offers no \"%1\": %2").arg(text, offered(menu).join(QStringLiteral(", "))));
}

QImage drawing(Journey& j)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    return canvas->grab().toImage();
}

}  // namespace structure_tree

using namespace structure_tree;

class TestStructureTree : public QObject {
    Q_OBJECT
private slots:
    /// A right click on "Wand links x=0" or the floor showed nothing, so a
    /// wall or floor could not be declared steel or concrete; the tree had
    /// no pictures, and its headings looked as usable as the walls.
    void right_click_changes_the_floors_material()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("structure_tree"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("structure_tree"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            // The steel material is offered for the frame system's parts: a
            // frame profile on a holder on the floor.
            journey::frame_profile_on_floor_holder(j);
            const QStringList tree = journey::structure_tree(j);
            j.shot(QStringLiteral("tree"), j.main_window());
            const QString floor = QStringLiteral("Fußboden y=0");
            for (const QString& node : {QStringLiteral("Baukörper"), floor, QStringLiteral("Elemente")})
                j.check(tree.contains(node), QStringLiteral("the structure reads %1").arg(tree.join(QStringLiteral("; "))));

            j.step(QStringLiteral("the headings greyed, the floor not"));
            const QColor greyed = tree_view(j)->palette().color(QPalette::Disabled, QPalette::Text);
            for (const QString& heading : {QStringLiteral("Baukörper"), QStringLiteral("Elemente")})
                j.check(shown_node(j, heading)->foreground(0).color() == greyed,
                        QStringLiteral("\"%1\" is not shown greyed").arg(heading));
            j.check(shown_node(j, floor)->foreground(0).color() != greyed, QStringLiteral("the floor is shown greyed"));
            const QImage concrete = picture_of(j, floor);
            j.check(picture_of(j, QStringLiteral("Baukörper")) != concrete, QStringLiteral("the floor shows the building body's picture"));

            j.step(QStringLiteral("a right click on a heading brings no menu"));
            if (QMenu* none = right_click(j, QStringLiteral("Baukörper"), false)) {
                const QStringList items = offered(none);
                none->close();
                j.fail(QStringLiteral("the building body's heading brought a menu: %1").arg(items.join(QStringLiteral(", "))));
            }

            j.step(QStringLiteral("a right click on the floor"));
            const QImage before = drawing(j);
            QMenu* menu = right_click(j, floor, true);
            j.shot(QStringLiteral("menu"), menu);
            j.check(offered(menu) == QStringList({QStringLiteral("Beton C20/25"), QStringLiteral("I-Profil Stahl")}),
                    QStringLiteral("the menu offers %1").arg(offered(menu).join(QStringLiteral(", "))));
            j.check(tree_view(j)->currentItem() == shown_node(j, floor), QStringLiteral("the right click did not choose the floor"));

            j.step(QStringLiteral("I-Profil Stahl"));
            choose(j, menu, QStringLiteral("I-Profil Stahl"));
            j.shot(QStringLiteral("steel"), j.main_window());
            const QImage steel = picture_of(j, floor);
            j.check(steel != concrete, QStringLiteral("the floor still shows the concrete picture"));
            j.check(drawing(j) != before, QStringLiteral("the drawing did not follow the steel floor"));

            j.step(QStringLiteral("back to Beton C20/25"));
            choose(j, right_click(j, floor, true), QStringLiteral("Beton C20/25"));
            j.check(picture_of(j, floor) == concrete, QStringLiteral("the floor does not show concrete again"));
            j.check(drawing(j) == before, QStringLiteral("the drawing of the concrete floor is not the one before"));
        });
    }
};

PONTIX_TEST_MAIN(TestStructureTree)
#include "tst_structure_tree.moc"
