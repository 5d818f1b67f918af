/*
 * Checks menu items against the Qt objects behind them: a change made through an item must show on
 * its QAction or QMenu, and a click from code, from the action or from a key must reach the item's
 * OnClick. Apart from the conversion of shortcut texts, each test builds its own menu and items,
 * so no state passes between tests and their order does not matter. Handlers count their calls in
 * local variables, which the test then compares.
 */
#include "Forms.h"
#include "Menus.h"
#include "screenshot.h"
#include "testmain.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with shortCutTexts by the _data suffix and runs that test once per row.
    void shortCutTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shortCut");
        QTest::newRow("Ctrl+Z") << "Ctrl+Z" << (scCtrl | 'Z');
        QTest::newRow("F1") << "F1" << VK_F1;
        QTest::newRow("F2") << "F2" << VK_F2;
        // The text column has Ctrl before Shift because the way back is compared exactly; the row
        // name is only a label.
        QTest::newRow("Shift+Ctrl+S") << "Ctrl+Shift+S" << (scCtrl | scShift | 'S');
        QTest::newRow("nothing") << "" << 0;
    }
    void shortCutTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, shortCut);
        QCOMPARE(TextToShortCut(text), shortCut);
        // Both directions use the same row, so a text must be spelled just as ShortCutToText
        // writes it, and the empty text must give 0 and come back empty.
        QCOMPARE(ShortCutToText(shortCut), text);
    }

    void itemsBuildTheMenu()
    {
        TForm form;
        TMainMenu menu(&form);
        auto* file = new TMenuItem;
        file->setCaption("&Datei");
        menu.Items()->Add(file);
        auto* open = new TMenuItem;
        open->setCaption("Ö&ffnen");
        auto* line = new TMenuItem;
        line->setCaption("-");
        auto* quit = new TMenuItem;
        quit->setCaption("&Beenden");
        file->Add(open);
        file->Add(quit);
        // At this point open is at 0 and quit at 1; inserting at 1 moves quit to 2, where the
        // action list must have it too.
        file->Insert(1, line);
        QCOMPARE(file->count(), 3);
        QVERIFY(file->items(1)->isLine());
        QVERIFY(file->items(1)->action()->isSeparator());
        QCOMPARE(file->menu()->actions().size(), 3);
        QCOMPARE(file->menu()->actions().at(2), quit->action());
        // The caption is "&Datei": the search has to skip the ampersand and ignore case.
        QVERIFY(menu.Items()->Find("datei") == file);
        int clicks = 0;
        quit->OnClick = [&](TObject* sender) {
            QVERIFY(sender == quit);
            ++clicks;
        };
        // The action and the item are two ways into the same handler, one call each, so the count
        // reaches 2 and must stay there once the item is disabled.
        quit->action()->trigger();
        quit->Click();
        QCOMPARE(clicks, 2);
        quit->setEnabled(false);
        quit->Click();
        QCOMPARE(clicks, 2);
        // This removes open, so the pointer is not used again; line moves from 1 to 0.
        file->Delete(0);
        QCOMPARE(file->count(), 2);
        QCOMPARE(file->menu()->actions().size(), 2);
        QVERIFY(file->items(0) == line);
    }

    // Hidden command items are still run by code; only a disabled one is not.
    void hiddenItemStillClicks()
    {
        TPopupMenu menu;
        auto* item = new TMenuItem;
        menu.Items()->Add(item);
        int clicks = 0;
        item->OnClick = [&](TObject*) { ++clicks; };
        item->setVisible(false);
        // While the item is hidden only its own enabled state is asked; the action's is compared
        // after the item is visible again.
        QVERIFY(item->enabled());
        item->Click();
        QCOMPARE(clicks, 1);
        item->setEnabled(false);
        // Showing the item must not enable it again, neither on the item nor on its action.
        item->setVisible(true);
        QVERIFY(!item->enabled());
        QVERIFY(!item->action()->isEnabled());
        item->Click();
        QCOMPARE(clicks, 1);
        item->setEnabled(true);
        QVERIFY(item->action()->isEnabled());
    }

    void radioItemsOfAGroupExcludeEachOther()
    {
        TPopupMenu menu;
        TMenuItem* items[3];
        // A reference to the pointer, so that the new item lands in the array.
        for (auto*& item : items) {
            item = new TMenuItem;
            item->setRadioItem(true);
            item->setGroupIndex(1);
            item->setAutoCheck(true);
            menu.Items()->Add(item);
        }
        items[0]->setChecked(true);
        // AutoCheck lets the click check item 2, and the shared group index then unchecks item 0.
        items[2]->Click();
        QVERIFY(!items[0]->checked());
        QVERIFY(items[2]->checked());
        QVERIFY(items[2]->action()->isChecked());
        QVERIFY(!items[0]->action()->isChecked());
    }

    void shortCutWorksWhileTheOwnerIsActive()
    {
        TForm form;
        form.resize(200, 100);
        TMainMenu menu(&form);
        auto* edit = new TMenuItem;
        edit->setCaption("&Bearbeiten");
        menu.Items()->Add(edit);
        auto* undo = new TMenuItem;
        undo->setCaption("&Rückgängig");
        undo->setShortCut(ShortCut('Z', ssCtrl));
        edit->Add(undo);
        int undos = 0;
        undo->OnClick = [&](TObject*) { ++undos; };
        form.Show();
        // Window shortcuts fire only in the active window, so the key must not be sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&form, 60000));
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undos, 1);
        undo->setVisible(false);
        QVERIFY(!undo->visible());
    }

    void popupDoesNotBlock()
    {
        TForm form;
        TPopupMenu popup(&form);
        auto* cancel = new TMenuItem;
        cancel->setCaption("&Abbruch");
        popup.Items()->Add(cancel);
        int popups = 0;
        popup.OnPopup = [&](TObject*) { ++popups; };
        // Nothing closes the menu until the end of the test, so a call that waited for the user
        // would hang here.
        popup.Popup(10, 10);
        QCOMPARE(popups, 1);
        QCOMPARE(popup.popupCount(), 1);
        popup.Items()->menu()->close();
    }

    // A "-" item of a context menu is drawn as the line the toolkit draws
    // for a separator, in a style that shows the texts of titled sections too.
    void popupLinesAreSeparators()
    {
        TForm form;
        TPopupMenu popup(&form);
        for (const char* caption : {"Löschen", "-", "Einfügen"}) {
            auto* item = new TMenuItem;
            item->setCaption(QString::fromUtf8(caption));
            popup.Items()->Add(item);
        }
        QVERIFY(popup.Items()->items(1)->isLine());
        QCOMPARE(popup.Items()->items(1)->caption(), QStringLiteral("-"));
        QMenu expected;
        expected.addAction(QString::fromUtf8("Löschen"));
        expected.addSeparator();
        expected.addAction(QString::fromUtf8("Einfügen"));
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        QMenu* shown = popup.Items()->menu();
        // The same style, font and sizing on both menus leave the items as the only possible cause
        // of a difference in size or pixels.
        for (QMenu* m : {shown, &expected}) {
            m->setStyle(fusion.get());
            m->setFont(form.font());
            m->adjustSize();
        }
        QCOMPARE(shown->sizeHint(), expected.sizeHint());
        QCOMPARE(shown->grab().toImage(), expected.grab().toImage());
        pontix_test::save_screenshot(shown, QStringLiteral("menus_popup_separator"));
        // setStyle takes no ownership: the unique_ptr deletes the style at the end of this scope,
        // before popup is destroyed, so the menu lets go of it first.
        shown->setStyle(nullptr);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
PONTIX_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
