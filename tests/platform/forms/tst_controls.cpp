#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ControlSearch.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "screenshot.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Which events a value set from code fires: exactly what the old library fired.
    void settersFireTheOldEvents_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("expected");
        QTest::newRow("TEdit::setText fires OnChange") << 0 << 1;
        QTest::newRow("TEdit::setText with the same text fires nothing") << 1 << 0;
        QTest::newRow("TCheckBox::setChecked fires OnClick") << 2 << 1;
        QTest::newRow("TRadioGroup::setItemIndex fires OnClick") << 3 << 1;
        QTest::newRow("TRadioGroup::setItemIndex(-1) fires nothing") << 4 << 0;
        QTest::newRow("TComboBox::setItemIndex fires nothing") << 5 << 0;
        QTest::newRow("TSpeedButton::setDown fires nothing") << 6 << 0;
        QTest::newRow("TSpeedButton::Click fires OnClick") << 7 << 1;
        QTest::newRow("TListBox::setItemIndex fires nothing") << 8 << 0;
        QTest::newRow("TRadioButton::setChecked fires OnClick") << 9 << 1;
        QTest::newRow("TScrollBar::setPosition fires OnChange") << 10 << 1;
    }
    void settersFireTheOldEvents()
    {
        QFETCH(int, which);
        QFETCH(int, expected);
        TForm form;
        int events = 0;
        auto count = [&](TObject*) { ++events; };
        switch (which) {
        case 0:
        case 1: {
            auto* e = new TEdit(&form);
            e->setText("0,00");
            e->OnChange = count;
            e->setText(which == 0 ? "1,00" : "0,00");
            break;
        }
        case 2: {
            auto* c = new TCheckBox(&form);
            c->OnClick = count;
            c->setChecked(true);
            c->setChecked(true);
            break;
        }
        case 3:
        case 4: {
            auto* g = new TRadioGroup(&form);
            g->items().Add("mm");
            g->items().Add("cm");
            g->OnClick = count;
            g->setItemIndex(which == 3 ? 1 : -1);
            g->setItemIndex(which == 3 ? 1 : -1);
            break;
        }
        case 5: {
            auto* c = new TComboBox(&form);
            c->items().Add("5");
            c->items().Add("10");
            c->OnChange = count;
            c->OnClick = count;
            c->setItemIndex(1);
            break;
        }
        case 6:
        case 7: {
            auto* b = new TSpeedButton(&form);
            b->setGroupIndex(1);
            b->OnClick = count;
            if (which == 6) b->setDown(true); else b->Click();
            QVERIFY(b->down());
            break;
        }
        case 8: {
            auto* l = new TListBox(&form);
            l->items().Add("a");
            l->OnClick = count;
            l->setItemIndex(0);
            break;
        }
        case 9: {
            auto* r = new TRadioButton(&form);
            r->OnClick = count;
            r->setChecked(true);
            r->setChecked(true);
            break;
        }
        case 10: {
            auto* s = new TScrollBar(&form);
            s->setMin(-600);
            s->setMax(900);
            s->OnChange = count;
            s->setPosition(320);
            QCOMPARE(s->position(), 320);
            break;
        }
        }
        QCOMPARE(events, expected);
    }

    void editTypingFiresKeyPressWhichMayChangeOrSwallowTheKey()
    {
        TForm form;
        auto* edit = new TEdit(&form);
        edit->setMaxLength(5);
        int changes = 0;
        edit->OnChange = [&](TObject*) { ++changes; };
        edit->OnKeyPress = [](TObject*, QChar& key) {
            if (key == '-') key = QChar();       // swallowed
            if (key == '.') key = ',';           // replaced
        };
        form.Show();
        QTest::keyClicks(edit->lineEdit(), "1-2.5678");
        QCOMPARE(edit->text(), QString("12,56"));  // at most 5 characters
        QCOMPARE(changes, 5);
        edit->SelectAll();
        QCOMPARE(edit->selLength(), 5);
        edit->setSelStart(1);
        edit->setSelLength(2);
        QCOMPARE(edit->selText(), QString("2,"));
        // The limit holds for typing only: text written by the program stays whole.
        edit->setText("Montageschiene");
        QCOMPARE(edit->text(), QString("Montageschiene"));
    }

    void numbersOnlyEditTakesDigitsOnly()
    {
        TForm form;
        auto* edit = new TEdit(&form);
        edit->setNumbersOnly(true);
        edit->setAlignment(taRightJustify);
        form.Show();
        QTest::keyClicks(edit->lineEdit(), "1a2-3");
        QCOMPARE(edit->text(), QString("123"));
        QVERIFY(edit->lineEdit()->alignment() & Qt::AlignRight);
        edit->setMaxLength(4);
        QTest::keyClicks(edit->lineEdit(), "456");
        QCOMPARE(edit->text(), QString("1234"));  // both limits at once
    }

    /// A key a field's filter drops, or its digits-only rule or length limit
    /// refuses, was dropped unseen: "2000,5" became 20005 without a word.
    /// The field's hint stands below it, also after the user went on to the
    /// next field, until the field is entered again; a key it takes shows none.
    void refusedKeyShowsTheFieldsHintUntilTheFieldIsEnteredAgain()
    {
        TForm form;
        form.resize(300, 200);
        auto* filtered = new TEdit(&form);
        filtered->setObjectName("filtered");
        filtered->OnKeyPress = [](TObject*, QChar& key) {
            if (key.unicode() >= 32 && !key.isDigit())
                key = QChar();
        };
        auto* digits = new TEdit(&form);
        digits->setObjectName("digits");
        digits->setTop(60);
        digits->setNumbersOnly(true);
        digits->setMaxLength(3);
        auto* other = new TEdit(&form);
        other->setTop(120);
        for (TEdit* e : {filtered, digits})
            e->setRefusedKeysHint([] { return QStringLiteral("Nur Ziffern"); });
        form.Show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        filtered->lineEdit()->setFocus();
        QTest::keyClicks(filtered->lineEdit(), "12");
        QCOMPARE(filtered->shownRefusedKeysHint(), QString());   // taken keys say nothing
        QTest::keyClicks(filtered->lineEdit(), "a");
        QCOMPARE(filtered->text(), QString("12"));
        QCOMPARE(filtered->shownRefusedKeysHint(), QString("Nur Ziffern"));
        auto* label = form.findChild<QLabel*>("filtered_refusedKeysHint");
        QVERIFY(label && label->isVisible());
        QVERIFY(label->geometry().top() >= filtered->geometry().bottom());   // below the field
        other->lineEdit()->setFocus();
        QTest::keyClicks(other->lineEdit(), "x");
        QCOMPARE(filtered->shownRefusedKeysHint(), QString("Nur Ziffern"));   // stays as the user goes on
        filtered->lineEdit()->setFocus();
        QCOMPARE(filtered->shownRefusedKeysHint(), QString());                 // entered again: gone

        digits->lineEdit()->setFocus();
        QTest::keyClicks(digits->lineEdit(), "1,5");
        QCOMPARE(digits->text(), QString("15"));
        QCOMPARE(digits->shownRefusedKeysHint(), QString("Nur Ziffern"));
        digits->lineEdit()->setFocus();
        other->lineEdit()->setFocus();
        digits->lineEdit()->setFocus();
        QCOMPARE(digits->shownRefusedKeysHint(), QString());
        QTest::keyClicks(digits->lineEdit(), "99");
        QCOMPARE(digits->text(), QString("159"));
        QCOMPARE(digits->shownRefusedKeysHint(), QString("Nur Ziffern"));   // the length limit too

        // Closing the form takes the hint away; shown again, it is not there.
        form.hide();
        form.Show();
        QCOMPARE(digits->shownRefusedKeysHint(), QString());
        // A field without a hint of its own drops as before, unseen.
        QTest::keyClicks(other->lineEdit(), "1");
        QCOMPARE(other->shownRefusedKeysHint(), QString());
    }

    // A field without a hint of its own answers a key its digits-only rule
    // or length limit refuses with the program's standard hint, told which
    // rule refused; a key filter's own hint answers the filter's keys only.
    void standardHintAnswersTheRuleThatRefused()
    {
        QStringList asked;
        TEdit::setStandardRefusedKeysHint([&asked](TEdit::RefusedBy by, int maxLength) {
            const QString said = by == TEdit::RefusedBy::DigitsOnly ? QStringLiteral("nur Ziffern")
                                                                     : QStringLiteral("höchstens %1").arg(maxLength);
            asked << said;
            return said;
        });
        TForm form;
        form.setClientWidth(300);
        form.setClientHeight(300);
        auto* digits = new TEdit(&form);
        digits->setNumbersOnly(true);
        digits->setMaxLength(3);
        auto* name = new TEdit(&form);
        name->setTop(60);
        name->setMaxLength(4);
        name->OnKeyPress = [](TObject*, QChar& key) {
            if (key == QLatin1Char('_'))
                key = QChar();
        };
        name->setKeyFilterHint([] { return QStringLiteral("kein _"); });
        auto* own = new TEdit(&form);
        own->setTop(120);
        own->setNumbersOnly(true);
        own->setRefusedKeysHint([] { return QStringLiteral("eigener"); });
        form.Show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        struct Case {
            TEdit* edit;
            const char* typed;
            const char* kept;
            const char* hint;
        };
        const Case cases[] = {
            {digits, "1a", "1", "nur Ziffern"},
            {digits, "23,", "123", "nur Ziffern"},   // digits-only decides before the length
            {digits, "4", "123", "höchstens 3"},
            {name, "a_", "a", "kein _"},
            {name, "bcd", "abcd", "kein _"},          // the filter's hint still shows
            {name, "e", "abcd", "höchstens 4"},       // the length is not the filter's
            {own, "1x", "1", "eigener"},
        };
        for (const Case& c : cases) {
            c.edit->lineEdit()->setFocus();
            QTest::keyClicks(c.edit->lineEdit(), c.typed);
            QCOMPARE(c.edit->text(), QString::fromUtf8(c.kept));
            QCOMPARE(c.edit->shownRefusedKeysHint(), QString::fromUtf8(c.hint));
        }
        QCOMPARE(asked.size(), 4);   // not for the filter's key, nor for the field with a hint of its own
        TEdit::setStandardRefusedKeysHint({});
        form.hide();
        form.Show();
        QTest::keyClicks(digits->lineEdit(), "x");
        QCOMPARE(digits->shownRefusedKeysHint(), QString());   // none set: nothing to say
    }

    /// A drop-down box whose key filter drops a key said nothing: typed in,
    /// picked from the list or typed over alike, the key went unseen.
    void dropDownBoxSaysWhyItsFilterRefusesAKey()
    {
        TForm form;
        form.setClientWidth(300);
        form.setClientHeight(300);
        auto* typed = new TComboBox(&form);
        typed->setObjectName("typed");
        auto* listed = new TComboBox(&form);
        listed->setObjectName("listed");
        listed->setTop(60);
        listed->setStyle(csDropDownList);
        for (TComboBox* c : {typed, listed}) {
            c->items().Add(QStringLiteral("10"));
            c->items().Add(QStringLiteral("20"));
            c->OnKeyPress = [](TObject*, QChar& key) {
                if (key < QLatin1Char('0') || key > QLatin1Char('9'))
                    key = QChar();
            };
            c->setRefusedKeysHint([] { return QStringLiteral("Nur Ziffern"); });
        }
        auto* other = new TEdit(&form);
        other->setTop(120);
        form.Show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Keys go where the focus is: the box, which hands them to its line.
        typed->comboBox()->setFocus();
        typed->comboBox()->lineEdit()->end(false);
        QTest::keyClicks(typed->comboBox(), "5");
        QCOMPARE(typed->shownRefusedKeysHint(), QString());   // a digit is taken and says nothing
        QTest::keyClicks(typed->comboBox(), "a");
        QCOMPARE(typed->text(), QString("105"));
        QCOMPARE(typed->shownRefusedKeysHint(), QString("Nur Ziffern"));
        auto* label = form.findChild<QLabel*>("typed_refusedKeysHint");
        QVERIFY(label && label->geometry().top() >= typed->geometry().bottom());   // below the box
        other->lineEdit()->setFocus();
        QCOMPARE(typed->shownRefusedKeysHint(), QString("Nur Ziffern"));   // stays as the user goes on
        typed->comboBox()->setFocus();
        QCOMPARE(typed->shownRefusedKeysHint(), QString());                 // entered again: gone

        listed->setItemIndex(1);
        listed->comboBox()->setFocus();
        QTest::keyClick(listed->comboBox(), ',');
        QCOMPARE(listed->itemIndex(), 1);
        QCOMPARE(listed->shownRefusedKeysHint(), QString("Nur Ziffern"));
        form.hide();
        form.Show();
        QCOMPARE(listed->shownRefusedKeysHint(), QString());   // the window closed: gone
    }

    /// A memo of a window that was never shown gets its editor when the
    /// window is first shown: what was set before is there, and Tab still
    /// goes from the field before it into the memo and on to the field after.
    void memoMadeOnFirstShowKeepsItsSettingsAndTabPlace()
    {
        TForm form;
        form.setBounds(0, 0, 400, 300);
        auto* before = new TEdit(&form);
        before->setBounds(8, 8, 100, 21);
        auto* memo = new TMemo(&form);
        memo->setBounds(8, 40, 200, 80);
        auto* after = new TEdit(&form);
        after->setBounds(8, 130, 100, 21);
        memo->lines().Add("Zeile 1");
        memo->lines().Add("Zeile 2");
        memo->setReadOnly(true);
        memo->setWordWrap(false);
        memo->setScrollBars(ssVertical);
        QVERIFY(memo->readOnly());

        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPlainTextEdit* edit = memo->plainTextEdit();
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->toPlainText(), QString("Zeile 1\nZeile 2"));
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        before->lineEdit()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(before->lineEdit()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        // A read-only memo passes Tab on.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(after->lineEdit()));

        // First in its window: Tab goes from it to the fields made after it.
        TForm second;
        second.setBounds(0, 0, 300, 200);
        auto* first = new TMemo(&second);
        first->setBounds(8, 8, 200, 60);
        first->setReadOnly(true);
        auto* next = new TEdit(&second);
        next->setBounds(8, 80, 100, 21);
        auto* last = new TEdit(&second);
        last->setBounds(8, 110, 100, 21);
        second.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        first->plainTextEdit()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first->plainTextEdit()));
        QTest::keyClick(first->plainTextEdit(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next->lineEdit()));
        QTest::keyClick(next->lineEdit(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(last->lineEdit()));
        QTest::keyClick(last->lineEdit(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first->plainTextEdit()));

        // Typed text reaches the lines as before.
        memo->setReadOnly(false);
        edit->setPlainText("neu");
        QCOMPARE(memo->lines().Count(), 1);
        QCOMPARE(memo->lines().Strings(0), QString("neu"));
    }

    void memoLinesFollowTheWidgetBothWays()
    {
        TForm form;
        auto* memo = new TMemo(&form);
        QCOMPARE(memo->lines().Count(), 0);
        int changes = 0;
        memo->OnChange = [&](TObject*) { ++changes; };
        memo->lines().Add("Zeile 1");
        memo->lines().Add("");
        memo->lines().Add("Zeile 3");
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString("Zeile 1\n\nZeile 3"));
        QCOMPARE(memo->lines().Count(), 3);
        QCOMPARE(changes, 3);
        memo->lines().setText("a\r\nb\r\n");
        QCOMPARE(memo->lines().Count(), 2);  // the final line break opens no line
        memo->plainTextEdit()->setPlainText("x\ny\nz");
        QCOMPARE(memo->lines().Count(), 3);
        QCOMPARE(memo->lines().Strings(2), QString("z"));
        memo->Clear();
        QCOMPARE(memo->lines().Count(), 0);
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString());
    }

    // Within an update the lines change without the widget; at its end the
    // widget shows them, unless it shows that text already. A message box
    // within an update sees the lines as they are.
    void memoUpdateShowsItsLinesOnceAtTheEnd()
    {
        ScriptedDialogHost host;
        TForm form;
        auto* memo = new TMemo(&form);
        memo->setReadOnly(true);
        memo->lines().Add("Warnung A");
        memo->lines().Add("Warnung B");
        QSignalSpy laidOut(memo->plainTextEdit(), &QPlainTextEdit::textChanged);
        int changes = 0;
        memo->OnChange = [&](TObject*) { ++changes; };
        const QString before = memo->plainTextEdit()->toPlainText();

        // Cleared and filled again with the same lines: the widget is left alone.
        memo->BeginUpdate();
        memo->Clear();
        memo->lines().Add("Warnung A");
        memo->BeginUpdate();   // nested
        memo->lines().Add("Warnung B");
        memo->EndUpdate();
        QCOMPARE(memo->plainTextEdit()->toPlainText(), before);
        memo->EndUpdate();
        QCOMPARE(changes, 3);
        QCOMPARE(laidOut.count(), 0);
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString("Warnung A\nWarnung B"));

        // Other lines: shown once, at the end.
        memo->BeginUpdate();
        memo->Clear();
        memo->lines().Add("Warnung C");
        QCOMPARE(memo->plainTextEdit()->toPlainText(), before);
        QCOMPARE(memo->text(), QString("Warnung C\r\n"));
        memo->EndUpdate();
        QCOMPARE(laidOut.count(), 1);
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString("Warnung C"));

        // Emptied.
        memo->BeginUpdate();
        memo->Clear();
        memo->EndUpdate();
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString());

        // A message box shows the lines first; the end of the update then
        // has nothing left to do.
        memo->BeginUpdate();
        memo->lines().Add("Warnung D");
        Application->MessageBox("Hinweis", "Pontix", MB_OK);
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString("Warnung D"));
        const int shown = laidOut.count();
        memo->EndUpdate();
        QCOMPARE(laidOut.count(), shown);

        // The widget changed in between (the user typed): the memo's lines
        // are what it shows, and the same lines given again are not laid out.
        memo->plainTextEdit()->setPlainText("getippt");
        QCOMPARE(memo->text(), QString("getippt\r\n"));
        const int typed = laidOut.count();
        memo->BeginUpdate();
        memo->Clear();
        memo->lines().Add("getippt");
        memo->EndUpdate();
        QCOMPARE(laidOut.count(), typed);

        // Without an update every change shows at once, as before.
        memo->lines().Add("Warnung E");
        QCOMPARE(memo->plainTextEdit()->toPlainText(), QString("getippt\nWarnung E"));
    }

    // A list nobody sees is filled when it is shown or read, not when the
    // event loop turns; one on screen follows at the next turn.
    void hiddenListsAreFilledWhenShownOrRead()
    {
        TForm form;
        auto* hidden = new TListBox(&form);
        auto* read = new TListBox(&form);
        for (TListBox* l : {hidden, read})
            for (const char* s : {"eins", "zwei", "drei"})
                l->items().Add(s);
        auto* innerHidden = hidden->findChild<QListWidget*>();
        auto* innerRead = read->findChild<QListWidget*>();
        QCoreApplication::processEvents();
        QCOMPARE(innerHidden->count(), 0);
        read->setItemIndex(2);
        QCOMPARE(innerRead->count(), 3);
        QCOMPARE(read->itemIndex(), 2);

        form.Show();
        QCOMPARE(innerHidden->count(), 3);
        hidden->items().Add("vier");
        QCoreApplication::processEvents();
        QCOMPARE(innerHidden->count(), 4);
        QCOMPARE(innerHidden->item(3)->text(), QString("vier"));
        form.Hide();
    }

    void listsKeepItemsSortedAndIndexInRange()
    {
        TForm form;
        auto* list = new TListBox(&form);
        list->setSorted(true);
        for (const char* s : {"beta", "Alpha", "gamma", "-5", "10"})
            list->items().Add(s);
        QCOMPARE(list->items().list(), (QStringList{"-5", "10", "Alpha", "beta", "gamma"}));
        QCOMPARE(list->listWidget()->item(2)->text(), QString("Alpha"));
        list->setItemIndex(7);
        QCOMPARE(list->itemIndex(), -1);
        list->setItemIndex(3);
        QCOMPARE(list->itemIndex(), 3);
        list->setMultiSelect(true);
        list->setSelected(0, true);
        QVERIFY(list->selected(0));
        list->items().Clear();
        QCOMPARE(list->listWidget()->count(), 0);

        // Added and replaced lines go where the order wants them, after their
        // equals; the Qt list follows at its next paint, before the event loop turns.
        list->items().setText("b1\nd\nf");
        QCOMPARE(list->items().Add("E"), 2);
        QCOMPARE(list->items().Add("B1"), 1);
        list->items().setStrings(0, "g");
        QCOMPARE(list->items().list(), (QStringList{"B1", "d", "E", "f", "g"}));
        list->items().setStrings(4, "e");
        QCOMPARE(list->items().list(), (QStringList{"B1", "d", "E", "e", "f"}));
        auto* inner = list->findChild<QListWidget*>();
        list->resize(120, 120);
        list->grab();
        QCOMPARE(inner->count(), 5);
        QCOMPARE(inner->item(3)->text(), QString("e"));
        list->items().Delete(0);
        QCOMPARE(list->itemIndex(), -1);
        QCOMPARE(inner->count(), 4);

        auto* combo = new TComboBox(&form);
        combo->setStyle(csDropDownList);
        combo->items().Add("5 min");
        combo->items().Add("10 min");
        combo->setItemIndex(5);
        QCOMPARE(combo->itemIndex(), -1);
        combo->setItemIndex(1);
        QCOMPARE(combo->text(), QString("10 min"));
        int changes = 0, clicks = 0;
        combo->OnChange = [&](TObject*) { ++changes; };
        combo->OnClick = [&](TObject*) { ++clicks; };
        emit combo->comboBox()->activated(0);  // the user's choice
        QCOMPARE(changes, 1);
        QCOMPARE(clicks, 1);
    }

    void checkListBoxReportsOnlyUserChecks()
    {
        TForm form;
        auto* list = new TCheckListBox(&form);
        for (int i = 0; i < 8; ++i)
            list->items().Add(QString("Teil %1").arg(i));
        int checks = 0;
        list->OnClickCheck = [&](TObject*) { ++checks; };
        list->setChecked(7, true);
        QVERIFY(list->checked(7));
        QCOMPARE(checks, 0);
        list->listWidget()->item(3)->setCheckState(Qt::Checked);  // as the user's tick
        QCOMPARE(checks, 1);
        QVERIFY(list->checked(3));
    }

    void lockedCheckListItemShowsItsCheckButIgnoresClicks()
    {
        TForm form;
        form.setBounds(0, 0, 200, 200);
        auto* list = new TCheckListBox(&form);
        list->setBounds(0, 0, 200, 200);
        for (int i = 0; i < 3; ++i)
            list->items().Add(QString("Teil %1").arg(i));
        list->setChecked(0, true);
        list->setItemEnabled(0, false);
        QVERIFY(!list->itemEnabled(0));
        QVERIFY(list->itemEnabled(1));
        int checks = 0;
        list->OnClickCheck = [&](TObject*) { ++checks; };
        form.Show();
        QListWidget* w = list->listWidget();
        const auto click_first_check = [&] {
            const QRect r = w->visualItemRect(w->item(0));
            QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
        };
        click_first_check();
        QVERIFY2(list->checked(0), "a locked item keeps its check");
        QCOMPARE(checks, 0);
        // Code still sets a locked item, and unlocking gives it back to the user.
        list->setChecked(0, false);
        QVERIFY(!list->checked(0));
        QCOMPARE(checks, 0);
        list->setItemEnabled(0, true);
        click_first_check();
        QVERIFY(list->checked(0));
        QCOMPARE(checks, 1);
    }

    void radioButtonsOfOneParentExcludeEachOther()
    {
        TForm form;
        TRadioButton* r[3];
        for (auto*& b : r)
            b = new TRadioButton(&form);
        auto* other = new TPanel(&form);
        auto* elsewhere = new TRadioButton(other);
        elsewhere->setChecked(true);
        r[0]->setChecked(true);
        r[2]->setChecked(true);
        QVERIFY(!r[0]->checked());
        QVERIFY(r[2]->checked());
        QVERIFY(elsewhere->checked());
        form.Show();
        QTest::mouseClick(static_cast<QRadioButton*>(r[1]->findChild<QRadioButton*>()), Qt::LeftButton);
        QVERIFY(r[1]->checked());
        QVERIFY(!r[2]->checked());
    }

    void speedButtonGroups()
    {
        TForm form;
        TSpeedButton* b[3];
        for (auto*& x : b) {
            x = new TSpeedButton(&form);
            x->setGroupIndex(1);
        }
        auto* loose = new TSpeedButton(&form);
        int clicks = 0;
        b[1]->OnClick = [&](TObject*) { ++clicks; };
        b[0]->setDown(true);
        b[1]->Click();
        QVERIFY(!b[0]->down());
        QVERIFY(b[1]->down());
        QCOMPARE(clicks, 1);
        // Without AllowAllUp the down button of a group stays down.
        b[1]->Click();
        QVERIFY(b[1]->down());
        b[1]->setDown(false);
        QVERIFY(b[1]->down());
        QCOMPARE(clicks, 2);
        b[0]->setAllowAllUp(true);  // the group shares it
        QVERIFY(b[1]->allowAllUp());
        b[1]->Click();
        QVERIFY(!b[1]->down());
        // Without a group a button never stays down.
        loose->setDown(true);
        QVERIFY(!loose->down());
        // A user's click goes through the same rules.
        form.Show();
        QTest::mouseClick(b[2], Qt::LeftButton);
        QVERIFY(b[2]->down());
    }

    /// A disabled kind in the design pre-selection looked like one to click:
    /// a button with one picture painted it in full colour while disabled.
    void disabledSpeedButtonShowsItsPictureGreyed()
    {
        TForm form;
        form.setClientWidth(60);
        form.setClientHeight(40);
        auto* b = new TSpeedButton(&form);
        b->setBounds(0, 0, 40, 30);
        QImage glyph(20, 20, QImage::Format_ARGB32);
        glyph.fill(Qt::transparent);
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x)
                glyph.setPixelColor(x, y, QColor(0, 0, 255));
        b->setGlyph(glyph);
        form.Show();
        const auto colours = [b] {
            const QImage shown = b->grab().toImage();
            int blue = 0;
            int coloured = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    blue += c == QColor(0, 0, 255);
                    coloured += c.hsvSaturation() > 40;
                }
            return std::pair{blue, coloured};
        };
        QCOMPARE(colours().first, 100);
        b->setEnabled(false);
        QCOMPARE(colours(), (std::pair{0, 0}));
        // The picture is still there, only faded: not a blank button.
        const QImage disabled = b->grab().toImage();
        QVERIFY(disabled.pixelColor(20, 15) != disabled.pixelColor(2, 2));
        b->setEnabled(true);
        QCOMPARE(colours().first, 100);
    }

    void radioGroupItemsAndColumns()
    {
        TForm form;
        form.setBounds(0, 0, 300, 200);
        auto* g = new TRadioGroup(&form);
        g->setBounds(10, 10, 200, 100);
        g->setColumns(2);
        for (int i = 0; i < 14; ++i)
            g->items().Add(QString::number(80 + 40 * i));
        QCOMPARE(g->itemIndex(), -1);
        g->setItemIndex(20);  // beyond the end: the last item, as the old group did
        QCOMPARE(g->itemIndex(), 13);
        QVERIFY(g->button(13)->isChecked());
        QCOMPARE(g->button(7)->x(), g->button(0)->x() + (200 - 10) / 2);
        int clicks = 0;
        g->OnClick = [&](TObject*) { ++clicks; };
        form.Show();
        QTest::mouseClick(g->button(2), Qt::LeftButton, {}, QPoint(6, g->button(2)->height() / 2));
        QCOMPARE(g->itemIndex(), 2);
        QCOMPARE(clicks, 1);
        QVERIFY(!g->button(13)->isChecked());
        g->items().Clear();
        QCOMPARE(g->itemIndex(), -1);
    }

    void buttonModalResultAndBitBtnKinds()
    {
        ScriptedDialogHost host;
        TForm form;
        auto* ok = new TBitBtn(&form);
        ok->setKind(bkOK);
        auto* abort = new TBitBtn(&form);
        abort->setKind(bkAbort);
        QCOMPARE(ok->caption(), QString("OK"));
        QCOMPARE(ok->modalResult(), int(mrOk));
        QCOMPARE(abort->modalResult(), int(mrAbort));
        ok->setCaption("Übernehmen");  // the text store's caption
        QCOMPARE(ok->pushButton()->text(), QString("Übernehmen"));
        abort->setLayout(blGlyphRight);
        QCOMPARE(abort->pushButton()->layoutDirection(), Qt::RightToLeft);
        int clicks = 0;
        abort->OnClick = [&](TObject*) {
            ++clicks;
            QCOMPARE(form.modalResult(), int(mrAbort));  // set before OnClick, as before
        };
        host.onShowModal([&](QWidget*) {
            abort->Click();
            return form.modalResult();
        });
        QCOMPARE(form.ShowModal(), int(mrAbort));
        QCOMPARE(clicks, 1);
    }

    void timerTicksOnlyWhileEnabled()
    {
        TTimer timer;
        int ticks = 0;
        timer.setInterval(5);
        timer.OnTimer = [&](TObject* sender) {
            ++ticks;
            auto* t = static_cast<TTimer*>(sender);
            t->setTag(t->tag() + 1);
            if (t->tag() == 3)
                t->setEnabled(false);
        };
        timer.fire();
        QCOMPARE(ticks, 1);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 60000);
        // A timer started after the third tick, due later than the next
        // tick would be: the clock gives overdue timers in the order they
        // fall due, so had the timer run on, it would have ticked first.
        bool later = false;
        QTimer::singleShot(4 * timer.interval(), Qt::PreciseTimer, [&later] { later = true; });
        QTRY_VERIFY_WITH_TIMEOUT(later, 60000);
        QCOMPARE(ticks, 3);
        QCOMPARE(timer.tag(), 3);
    }

    // An owner-drawn box shows its items as its OnDrawItem draws them, in
    // the opened list and in the closed box; the other styles show the
    // item texts and never call it.
    void comboBoxItemsAreOwnerDrawn_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("owner drawn, fixed height") << int(csOwnerDrawFixed) << true;
        QTest::newRow("owner drawn, variable height") << int(csOwnerDrawVariable) << true;
        QTest::newRow("drop-down list") << int(csDropDownList) << false;
        QTest::newRow("drop-down") << int(csDropDown) << false;
    }
    void comboBoxItemsAreOwnerDrawn()
    {
        QFETCH(int, style);
        QFETCH(bool, drawn);
        TForm form;
        form.setBounds(0, 0, 200, 120);
        auto* combo = new TComboBox(&form);
        combo->setBounds(10, 10, 120, 22);
        combo->setStyle(TComboBoxStyle(style));
        combo->items().setText(QStringLiteral("Lager\nLL"));
        combo->setItemIndex(0);
        const QColor colours[] = {QColor(255, 0, 0), QColor(0, 160, 0)};
        struct Call {
            int index;
            TRect rect;
            int state;
        };
        std::vector<Call> calls;
        combo->OnDrawItem = [&](TObject* control, int index, TRect rect, int state) {
            QCOMPARE(control, static_cast<TObject*>(combo));
            calls.push_back({index, rect, state});
            TCanvas* c = combo->Canvas();
            c->Brush().setColor(index == 0 ? TColor(0x0000FF) : TColor(0x00A000));
            c->FillRect(TRect{rect.Left + 2, rect.Top + 2, rect.Left + 30, rect.Bottom - 2});
        };
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
        auto shows = [](const QImage& img, const QColor& c) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == c)
                        return true;
            return false;
        };

        QImage closed = combo->grab().toImage();
        QCOMPARE(shows(closed, colours[0]), drawn);
        QCOMPARE(calls.empty(), !drawn);
        if (drawn) {
            QVERIFY(calls.back().state & odComboBoxEdit);
            QCOMPARE(calls.back().index, 0);
            combo->setItemIndex(1);
            closed = combo->grab().toImage();
            QVERIFY(shows(closed, colours[1]));
            QVERIFY(!shows(closed, colours[0]));
        }

        calls.clear();
        QComboBox* box = combo->comboBox();
        box->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), 60000);
        const QImage list = box->view()->viewport()->grab().toImage();
        QCOMPARE(shows(list, colours[0]) && shows(list, colours[1]), drawn);
        if (drawn) {
            bool both[2] = {false, false};
            for (const Call& c : calls) {
                QVERIFY(!(c.state & odComboBoxEdit));
                QCOMPARE(c.rect.Height(), combo->itemHeight());
                both[c.index] = true;
            }
            QVERIFY(both[0] && both[1]);
            pontix_test::save_screenshot(box->view()->window(), QStringLiteral("owner_drawn_combo_list"));
        } else {
            QVERIFY(calls.empty());
        }
        box->hidePopup();
    }

    void panelPaintsItsColourAndCaption()
    {
        TForm form;
        form.setColor(clBtnFace);
        auto* panel = new TPanel(&form);
        panel->setBounds(0, 0, 80, 30);
        panel->setColor(49407);
        QCOMPARE(to_qcolor(panel->color()), QColor(0xFF, 0xC0, 0x00));
        const QImage img = panel->grab().toImage();
        QCOMPARE(img.pixelColor(40, 5), QColor(0xFF, 0xC0, 0x00));
        panel->setParentColor(true);
        QCOMPARE(panel->shown_color(), clBtnFace);
    }

    void labelSizesItselfToItsCaption()
    {
        QWidget form;
        TLabel label(&form);
        label.setCaption(QStringLiteral("kurz"));
        const int shortWidth = label.width();
        label.setCaption(QStringLiteral("eine viel längere Beschriftung"));
        const int longWidth = label.width();
        QVERIFY(longWidth > shortWidth);
        label.setCaption(QStringLiteral("eine viel längere Beschriftung"));
        QCOMPARE(label.width(), longWidth);
        label.setCaption(QStringLiteral("kurz"));
        QCOMPARE(label.width(), shortWidth);
        // A wrapping label measures its lines again at its new width, even
        // for the caption it already shows.
        label.setWordWrap(true);
        label.setWidth(40);
        label.setCaption(QStringLiteral("eine viel längere Beschriftung"));
        const int narrowHeight = label.height();
        label.setWidth(400);
        label.setCaption(QStringLiteral("eine viel längere Beschriftung"));
        QVERIFY(label.height() < narrowHeight);
    }

    // The controls carry no meta-object of their own: the toolkit's search
    // for a kind hands back every widget, the edit's line and the scroll
    // box's area among them, and a fixed-point window read and wrote the
    // Tag of such a widget as if it were a control.
    void controlsBelowAreOnlyControlsOfTheKind()
    {
        TForm form;
        auto* edit = make_control<TEdit>(&form, "Edit1", 8, 8, 120, 21);
        make_control<TScrollBox>(&form, "ScrollBox1", 8, 40, 200, 100);
        auto* panel = make_control<TPanel>(&form, "Panel1", 220, 8, 150, 60);
        make_control<TSpeedButton>(panel, "InPanel", 4, 4, 40, 22);
        make_control<TSpeedButton>(&form, "SB1", 380, 8, 60, 22);
        make_control<TSpeedButton>(&form, "SB2", 442, 8, 60, 22);
        edit->setTag(7);

        int toolkitOwn = 0;
        for (QWidget* w : form.findChildren<QWidget*>())
            toolkitOwn += dynamic_cast<TControl*>(w) ? 0 : 1;
        QVERIFY2(toolkitOwn >= 2, "the form holds widgets of the toolkit's own below its controls");

        const auto names = [](const auto& list) {
            QStringList n;
            for (const auto* c : list)
                n << c->objectName();
            n.sort();
            return n;
        };
        const QList<TControl*> all = controls_below<TControl>(&form);
        QCOMPARE(names(all), QStringList({"Edit1", "InPanel", "Panel1", "SB1", "SB2", "ScrollBox1"}));
        int tags = 0;
        for (TControl* c : all)
            tags += c->tag();
        QCOMPARE(tags, 7);
        QCOMPARE(names(controls_below<TSpeedButton>(&form, Qt::FindDirectChildrenOnly)), QStringList({"SB1", "SB2"}));
        QCOMPARE(names(controls_below<TSpeedButton>(panel)), QStringList({"InPanel"}));
    }

    void oneOfEachControl()
    {
        TForm form;
        form.setCaption("Alle Steuerelemente");
        form.setBounds(0, 0, 560, 330);
        auto* label = new TLabel(&form);
        label->setBounds(8, 8, 100, 13);
        label->setCaption("&Beschriftung");
        label->Font().setStyle(fsBold);
        auto* edit = new TEdit(&form);
        edit->setBounds(8, 28, 121, 21);
        edit->setText("0,00");
        edit->setAlignment(taRightJustify);
        auto* memo = new TMemo(&form);
        memo->setBounds(8, 56, 185, 60);
        memo->lines().Add("Warnung 1");
        memo->lines().Add("Warnung 2");
        memo->setColor(clSilver);
        auto* check = new TCheckBox(&form);
        check->setBounds(8, 124, 150, 17);
        check->setCaption("Brandschutz");
        check->setChecked(true);
        auto* radio = new TRadioButton(&form);
        radio->setBounds(8, 146, 150, 17);
        radio->setCaption("Variante A");
        radio->setChecked(true);
        auto* combo = new TComboBox(&form);
        combo->setBounds(8, 170, 145, 21);
        combo->items().Add("M10");
        combo->setItemIndex(0);
        auto* list = new TListBox(&form);
        list->setBounds(8, 198, 121, 60);
        list->items().Add("Eintrag 1");
        list->items().Add("Eintrag 2");
        auto* button = new TButton(&form);
        button->setBounds(8, 266, 75, 25);
        button->setCaption("&Übernehmen");
        auto* bit = new TBitBtn(&form);
        bit->setBounds(90, 266, 90, 25);
        bit->setKind(bkOK);
        auto* panel = new TPanel(&form);
        panel->setBounds(210, 8, 150, 41);
        panel->setCaption("Panel17");
        panel->setColor(49407);
        auto* group = new TGroupBox(&form);
        group->setBounds(210, 56, 150, 60);
        group->setCaption("Gruppe");
        auto* rg = new TRadioGroup(&form);
        rg->setBounds(210, 124, 150, 80);
        rg->setCaption("Einheit");
        rg->setColumns(2);
        for (const char* s : {"mm", "cm", "m", "kN"})
            rg->items().Add(s);
        rg->setItemIndex(0);
        auto* bevel = new TBevel(&form);
        bevel->setBounds(210, 212, 150, 40);
        auto* sb1 = new TSpeedButton(&form);
        sb1->setBounds(380, 8, 60, 22);
        sb1->setCaption("Ein");
        sb1->setGroupIndex(1);
        sb1->setDown(true);
        auto* sb2 = new TSpeedButton(&form);
        sb2->setBounds(442, 8, 60, 22);
        sb2->setCaption("Aus");
        sb2->setGroupIndex(1);
        sb2->setFlat(true);
        auto* scroll = new TScrollBar(&form);
        scroll->setBounds(380, 40, 150, 17);
        auto* stat = new TStaticText(&form);
        stat->setBounds(380, 70, 100, 17);
        stat->setCaption("Statischer Text");
        stat->setBorderStyle(sbsSunken);
        auto* clb = new TCheckListBox(&form);
        clb->setBounds(380, 96, 150, 60);
        clb->items().Add(" - Anlage");
        clb->setChecked(0, true);
        form.Show();
        QVERIFY(label->width() > 40);  // AutoSize fits the caption
        const QImage img = form.grab().toImage();
        QCOMPARE(img.pixelColor(300, 12), QColor(0xFF, 0xC0, 0x00));
        pontix_test::save_screenshot(&form, "forms_controls");
    }
};

PONTIX_TEST_MAIN(TestControls)
#include "tst_controls.moc"
