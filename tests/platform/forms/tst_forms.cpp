/*
 * Drives forms, their controls and the global Application and Screen through creation, modal
 * showing, closing, activation, keys, alignment and embedding. Where a ScriptedDialogHost is on
 * the stack, the function given to onShowModal runs in place of the modal loop: it acts as the
 * user, and what it returns becomes the result of ShowModal(). Two modal tests have no such host;
 * they run the real loop and click from inside it with timers. Application and Screen outlive a
 * single test, so tests that change the main form, the resolution or the cursor put them back.
 */
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "testmain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <memory>

namespace {

// The dialog shared by the modal and keyboard tests: an edit, a button that ends it with mrOk, and
// a cancel button that ends it with mrCancel.
class TDialogForm : public TForm {
public:
    TDialogForm()
    {
        // The scripted host lists modal windows by this object name, so
        // showModalReturnsScriptResultAndClosesTheForm depends on it.
        setObjectName("DialogForm");
        setBounds(0, 0, 300, 200);
        Edit1 = new TEdit(this);
        Button1 = new TButton(this);
        Button1->setCaption("OK");
        Button1->setModalResult(mrOk);
        Button2 = new TButton(this);
        Button2->setCaption("Abbrechen");
        Button2->setModalResult(mrCancel);
        Button2->setCancel(true);
        // Counts how often the form was closed. A test that sets its own OnClose replaces this
        // handler, and closes then stays at 0.
        OnClose = [this](TObject*, TCloseAction&) { ++closes; };
    }
    TEdit* Edit1;
    TButton* Button1;
    TButton* Button2;
    int closes = 0;
};

class TCreatedForm : public TForm {
public:
    // The handler is set in the constructor so that it is in place when CreateForm() runs
    // OnCreate, before the caller gets a chance to set one.
    TCreatedForm() { OnCreate = [this](TObject*) { creationText = caption() + "!"; }; }
    QString creationText;
};

}  // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Qt Test calls this after each test function and each data row, so a test that leaves
        // another cursor set on the shared Screen fails here and does not disturb the next one.
        QCOMPARE(Screen->cursor(), crDefault);
    }

    void exceptionInHandlerIsShownAndNextEventRuns_data()
    {
        // Chooses what the handler throws: 0 an EConvertError, 1 a std::runtime_error, 2 a plain
        // int, which carries no text and so gives an empty message.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("rtl exception") << 0 << "\"abc\" ist kein gültiger Wert";
        QTest::newRow("std exception") << 1 << "kaputt";
        QTest::newRow("not a std exception") << 2 << "";
    }
    void exceptionInHandlerIsShownAndNextEventRuns()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ScriptedDialogHost host;
        Application->setTitle("Pontix");
        TPanel panel;
        int runs = 0;
        panel.OnClick = [&](TObject*) {
            ++runs;
            // The first click throws and the second does not. The exception has to be caught
            // inside Click(); if it came through, the test function would be left before the
            // second click.
            if (runs == 1) {
                if (kind == 0) throw EConvertError(message);
                if (kind == 1) throw std::runtime_error(message.toStdString());
                throw 42;
            }
        };
        panel.Click();
        panel.Click();
        QCOMPARE(runs, 2);
        // One box for two clicks: the run without an exception must show nothing.
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, message);
        QCOMPARE(host.messages()[0].caption, QString("Pontix"));
        QCOMPARE(host.messages()[0].flags, MB_OK | MB_ICONERROR);
        QVERIFY(host.unexpected().isEmpty());
    }

    void createFormSetsReferenceBeforeOnCreate()
    {
        TCreatedForm* form = nullptr;
        TForm* seen = nullptr;
        // CreateForm() takes the pointer itself by reference, makes the form and stores it there.
        Application->CreateForm(form);
        QVERIFY(form);
        QVERIFY(Application->mainForm() == form);  // first form created
        // OnCreate runs once, even when Create() is called again.
        form->OnCreate = [&](TObject*) { seen = form; };
        // OnCreate has already run inside CreateForm(), so the handler set just now must not be
        // called and seen stays null.
        form->Create();
        QVERIFY(!seen);
        // Taken back before the delete, so that Application is not left with a pointer to a
        // deleted main form.
        Application->setMainForm(nullptr);
        delete form;
    }

    void showModalReturnsScriptResultAndClosesTheForm()
    {
        ScriptedDialogHost host;
        TDialogForm form;
        int shows = 0;
        form.OnShow = [&](TObject*) { ++shows; };
        // The host passes the shown form as a plain QWidget; the cast is valid because the one
        // form shown here is a TDialogForm.
        host.onShowModal([&](QWidget* w) {
            auto* f = static_cast<TDialogForm*>(w);
            f->Edit1->setText("12,5");
            f->Button1->Click();
            // Click() has copied the button's mrOk into the form's modal result, which is handed
            // on as the result of the showing.
            return f->modalResult();
        });
        QCOMPARE(form.ShowModal(), int(mrOk));
        QCOMPARE(form.modalResult(), int(mrOk));
        QCOMPARE(form.Edit1->text(), QString("12,5"));
        QCOMPARE(shows, 1);
        QCOMPARE(form.closes, 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(host.modalWindows(), QStringList{"DialogForm"});
        // The deferred end of the modal showing must not close the form again.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(form.closes, 1);
    }

    void unscriptedModalCallsAreReportedAndDoNotBlock()
    {
        ScriptedDialogHost host;
        TDialogForm form;
        // Without a script the host answers with the choice that does nothing: mrCancel for a form
        // and, below, IDNO for a yes/no box. Both are reported, hence two entries in unexpected().
        QCOMPARE(form.ShowModal(), int(mrCancel));
        QCOMPARE(Application->MessageBox("Speichern?", "Frage", MB_YESNO), IDNO);
        QCOMPARE(host.unexpected().size(), 2);
        // An OK box needs no script: it is acknowledged and recorded.
        QCOMPARE(Application->MessageBox("Fertig", "Info", MB_OK), IDOK);
        QCOMPARE(host.unexpected().size(), 2);
    }

    void modalShowingEndsWithModalResultInTheRealHost()
    {
        // The real host runs a local loop; a timer sets the result from
        // inside, as soon as the loop runs.
        TDialogForm form;
        QTimer::singleShot(0, &form, [&] { form.Button2->Click(); });
        QCOMPARE(form.ShowModal(), int(mrCancel));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.closes, 1);
    }

    void onCloseCanRefuseToEndTheModalShowing()
    {
        TDialogForm form;
        int attempts = 0;
        // The first close is refused with caNone, after which the modal loop must go on; the
        // second keeps the default action and ends it. A loop that ended at the first click would
        // leave attempts at 1.
        form.OnClose = [&](TObject*, TCloseAction& action) {
            if (++attempts == 1)
                action = caNone;
        };
        // The second click comes once the loop has gone on after the first.
        QTimer::singleShot(0, &form, [&] {
            form.Button1->Click();
            QTimer::singleShot(0, &form, [&] { form.Button1->Click(); });
        });
        QCOMPARE(form.ShowModal(), int(mrOk));
        QCOMPARE(attempts, 2);
    }

    void closeRunsOnCloseAlsoWhenHidden_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("visibleAfter");
        QTest::newRow("caHide") << int(caHide) << false;
        QTest::newRow("caNone") << int(caNone) << true;
        QTest::newRow("caFree") << int(caFree) << false;
    }
    void closeRunsOnCloseAlsoWhenHidden()
    {
        QFETCH(int, action);
        QFETCH(bool, visibleAfter);
        // A QPointer turns null when its form is deleted, which lets the test see whether caFree
        // really deleted it.
        QPointer<TForm> form = new TForm;
        int closes = 0;
        form->OnClose = [&](TObject*, TCloseAction& a) {
            ++closes;
            a = TCloseAction(action);
        };
        form->Close();  // hidden form: OnClose still runs
        QCOMPARE(closes, 1);
        form->Show();
        form->Close();
        QCOMPARE(closes, 2);
        // Deferred deletions normally wait for the event loop, which does not run here, so they
        // are delivered by hand before the form is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (action == caFree) {
            QVERIFY(form.isNull());
            return;
        }
        QCOMPARE(form->isVisible(), visibleAfter);
        // With caHide and caNone the form still exists and belongs to the test.
        delete form;
    }

    void activationReturnsToTheOwnerAfterAModalChild()
    {
        ScriptedDialogHost host;
        TForm owner;
        TDialogForm child;
        int ownerActivations = 0, ownerDeactivations = 0, childActivations = 0;
        owner.OnActivate = [&](TObject*) { ++ownerActivations; };
        owner.OnDeactivate = [&](TObject*) { ++ownerDeactivations; };
        child.OnActivate = [&](TObject*) { ++childActivations; };
        owner.Show();
        QCOMPARE(ownerActivations, 1);
        QVERIFY(Screen->activeForm() == &owner);
        host.onShowModal([&](QWidget*) {
            // QVERIFY leaves its function with a plain return, which does not compile in a
            // function that returns int. The inner function without a result makes it usable here.
            [&] { QVERIFY(Screen->activeForm() == &child); }();
            return int(mrOk);
        });
        child.ShowModal();
        QCOMPARE(childActivations, 1);
        QCOMPARE(ownerDeactivations, 1);
        // The owner is activated once by its own Show() and once more when the child has gone; in
        // between it was deactivated once.
        QCOMPARE(ownerActivations, 2);
        QVERIFY(Screen->activeForm() == &owner);
        QVERIFY(owner.active());
    }

    void hidingEndsWhenEarlierActiveWindowsFormACycle()
    {
        TForm a, b;
        a.Show();
        b.Show();
        a.Show();  // a -> b -> a: each was active before the other
        b.Hide();
        a.Hide();              // must not search the cycle for ever
        // With both forms hidden, neither may be left as the active one.
        QVERIFY(Screen->activeForm() == nullptr);
    }

    // The desktop's keyboard focus (not the program's own active form): a
    // window that holds it and is taken inside another window, as the start
    // window is taken into the main window, left the toolkit counting the
    // main window as focused, so the main window's own activation when it
    // showed was dropped and the program had no active window.
    void windowTakenInWithTheFocusLeavesTheFocusToTheReceivingWindow_data()
    {
        // Covers both orders: the receiving window is shown either before or after it takes in the
        // other one.
        QTest::addColumn<bool>("receiverShown");
        QTest::newRow("receiving window shown afterwards") << false;
        QTest::newRow("receiving window shown before") << true;
    }
    void windowTakenInWithTheFocusLeavesTheFocusToTheReceivingWindow()
    {
        QFETCH(bool, receiverShown);
        TForm main;
        main.setBounds(0, 0, 400, 300);
        main.winId();  // made, not shown, as the main window during the start
        if (receiverShown)
            main.Show();
        TForm start;
        start.setBounds(0, 0, 200, 100);
        start.Show();
        // The start window must really hold the desktop's focus before it is taken in, otherwise
        // the case is not tested. The limit is in milliseconds, so up to a minute.
        QVERIFY(QTest::qWaitForWindowActive(&start, 60000));
        start.setEmbeddedIn(&main);
        if (!receiverShown)
            main.Show();
        QVERIFY(QTest::qWaitForWindowActive(&main, 60000));
        QCOMPARE(QApplication::activeWindow(), &main);
        QVERIFY(start.isVisible());
        // An embedded form is no longer a window of its own, so window() leads to the form that
        // holds it.
        QCOMPARE(start.window(), &main);
    }

    void keyPreviewLetsTheFormSeeKeysFirst_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("with KeyPreview") << true;
        QTest::newRow("without") << false;
    }
    void keyPreviewLetsTheFormSeeKeysFirst()
    {
        QFETCH(bool, preview);
        TDialogForm form;
        form.setKeyPreview(preview);
        QList<int> formKeys;
        QString typed;
        form.OnKeyUp = [&](TObject*, int& key, TShiftState) { formKeys << key; };
        // Key is passed by reference, and setting it to 0 uses the key up. With the preview the
        // edit gets "a" out of A and X, without it "ax".
        form.OnKeyDown = [&](TObject*, int& key, TShiftState) {
            if (key == 'X')
                key = 0;  // swallowed before the edit sees it
        };
        form.Edit1->OnChange = [&](TObject*) { typed = form.Edit1->text(); };
        form.Show();
        form.Edit1->SetFocus();
        QVERIFY(QTest::qWaitForWindowActive(&form, 60000));
        // The keys go to the Qt line edit inside the TEdit, since that is the widget that takes
        // the typing.
        QWidget* target = form.Edit1->lineEdit();
        QTest::keyClick(target, Qt::Key_F1);
        QTest::keyClick(target, Qt::Key_A);
        QTest::keyClick(target, Qt::Key_X);
        if (preview) {
            // X is in the list although its press was swallowed: the release is an event of its
            // own, and OnKeyUp does not change it.
            QCOMPARE(formKeys, (QList<int>{VK_F1, 'A', 'X'}));
            QCOMPARE(typed, QString("a"));
        } else {
            QVERIFY(formKeys.isEmpty());
            QCOMPARE(typed, QString("ax"));
        }
    }

    void escapeClicksTheCancelButton()
    {
        ScriptedDialogHost host;
        TDialogForm form;
        host.onShowModal([&](QWidget*) {
            form.Edit1->SetFocus();
            QTest::keyClick(form.Edit1->lineEdit(), Qt::Key_Escape);
            // Lets events posted by the key press run before the result is read.
            QCoreApplication::processEvents();
            return form.modalResult();
        });
        QCOMPARE(form.ShowModal(), int(mrCancel));
        QCOMPARE(form.closes, 1);
    }

    /// Enter on a focused button did nothing, and a dialog without a cancel
    /// button could not be left with Escape.
    void enterAndEscapeInADialog_data()
    {
        QTest::addColumn<bool>("okIsDefault");
        QTest::addColumn<bool>("cancelMarked");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter in the edit: the default button") << true << true << "edit" << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("Enter on the keypad") << true << true << "edit" << int(Qt::Key_Enter) << int(mrOk);
        // Nothing reacts to the key here, so the result stays mrNone and the form is closed by the
        // script below.
        QTest::newRow("Enter in the edit without default") << false << true << "edit" << int(Qt::Key_Return) << int(mrNone);
        // The focused button goes before the default button: OK is the default, yet the result is
        // mrCancel.
        QTest::newRow("Enter on the focused cancel button") << true << true << "cancel" << int(Qt::Key_Return) << int(mrCancel);
        QTest::newRow("Enter on the focused OK button") << false << true << "ok" << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("Enter on a check box: the default button") << true << true << "check" << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("Escape: the cancel button") << true << true << "edit" << int(Qt::Key_Escape) << int(mrCancel);
        // With no button marked as cancel, Escape itself has to end the dialog with mrCancel.
        QTest::newRow("Escape without a cancel button") << true << false << "ok" << int(Qt::Key_Escape) << int(mrCancel);
    }
    void enterAndEscapeInADialog()
    {
        QFETCH(bool, okIsDefault);
        QFETCH(bool, cancelMarked);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, result);
        ScriptedDialogHost host;
        TDialogForm form;
        form.Button1->setDefault(okIsDefault);
        form.Button2->setCancel(cancelMarked);
        // An unmarked button also loses its modal result, so the mrCancel expected in the last row
        // cannot come from a click on it.
        form.Button2->setModalResult(cancelMarked ? mrCancel : mrNone);
        auto* check = new TCheckBox(&form);
        int cancelClicks = 0;
        form.Button2->OnClick = [&](TObject*) { ++cancelClicks; };
        host.onShowModal([&](QWidget*) {
            QWidget* target = focus == "edit"     ? static_cast<QWidget*>(form.Edit1->lineEdit())
                              : focus == "ok"     ? static_cast<QWidget*>(form.Button1->pushButton())
                              : focus == "cancel" ? static_cast<QWidget*>(form.Button2->pushButton())
                                                  : static_cast<QWidget*>(check->findChild<QCheckBox*>());
            // A widget has the focus only inside the active window, so the form is made active
            // before the focus is set and checked.
            QApplication::setActiveWindow(&form);
            target->setFocus();
            if (!target->hasFocus())
                return int(mrAbort);  // the key would not go where the user put it
            QTest::keyClick(target, Qt::Key(key));
            QCoreApplication::processEvents();
            // The result is read before Close(), so that closing the form cannot change the mrNone
            // that one row expects. The form is closed by hand only when the key has not set a
            // result.
            const int shown = form.modalResult();
            if (shown == mrNone)
                form.Close();
            return shown;
        });
        QCOMPARE(form.ShowModal(), result);
        // Enter on the check box goes to the default button and must not toggle the box.
        QCOMPARE(check->checked(), false);
        // The conditional binds last, so the whole "or" chooses between 1 and 0. One click is
        // expected in the two rows where the cancel button is focused or reached by Escape, and
        // none in the others.
        QCOMPARE(cancelClicks, focus == "cancel" || (key == Qt::Key_Escape && cancelMarked) ? 1 : 0);
    }

    // Escape leaves a window that is not a dialog as it is.
    void escapeKeepsAWindowThatIsNoDialog()
    {
        TDialogForm form;
        // Without a cancel button Escape would still end a modal form, as the last row of
        // enterAndEscapeInADialog_data shows. This form is opened with Show(), so the key must do
        // nothing.
        form.Button2->setCancel(false);
        form.Show();
        form.Edit1->SetFocus();
        QTest::keyClick(form.Edit1->lineEdit(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QCOMPARE(form.closes, 0);
    }

    void screenDefaultsAndCursorRegistry()
    {
        QCOMPARE(Screen->pixelsPerInch(), 96);
        Screen->setPixelsPerInch(120);
        // Divided by 96.0 and not 96, because whole-number division would give 1 instead of 1.25.
        QCOMPARE(Screen->pixelsPerInch() / 96.0, 1.25);
        // Put back, since sizes in later tests would otherwise be worked out with the changed
        // Screen.
        Screen->setPixelsPerInch(96);
        QVERIFY(Screen->workAreaWidth() > 0);
        QVERIFY(Screen->monitorCount() >= 1);
        QCOMPARE(Screen->cursors(crCross).shape(), Qt::CrossCursor);
        QCOMPARE(Screen->cursors(crHourGlass).shape(), Qt::WaitCursor);
        QCOMPARE(Screen->cursors(crNone).shape(), Qt::BlankCursor);
        QVERIFY(!Screen->hasCursor(68));
        // A program can register a cursor under a number of its own; a control then finds it by
        // that number, as the panel does below.
        Screen->setCursors(68, QCursor(Qt::SizeVerCursor));
        QCOMPARE(Screen->cursors(68).shape(), Qt::SizeVerCursor);
        TPanel panel;
        panel.setCursorId(68);
        QCOMPARE(panel.cursor().shape(), Qt::SizeVerCursor);
        Screen->setCursor(crHourGlass);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // crDefault takes the override cursor away altogether instead of setting an arrow, so the
        // widgets' own cursors show again.
        Screen->setCursor(crDefault);
        QVERIFY(!QApplication::overrideCursor());
    }

    void alignedPanelsRestackWhenShownHiddenOrMoved()
    {
        TForm form;
        form.setBounds(0, 0, 400, 300);
        // The panels are declared after the form and so are destroyed before it. In the other
        // order the form would delete its children, which live on the stack.
        TPanel a(&form), b(&form), c(&form), bottom(&form), client(&form);
        // As a designed form gives them: height 30, tops in stacking order.
        int top = 0;
        for (TPanel* p : {&a, &b, &c, &bottom}) {
            p->setBounds(0, top, 100, 30);
            top += 30;
        }
        a.setAlign(alTop);
        b.setAlign(alTop);
        c.setAlign(alTop);
        bottom.setAlign(alBottom);
        client.setAlign(alClient);
        QCOMPARE(a.top(), 0);
        QCOMPARE(b.top(), 30);
        QCOMPARE(c.top(), 60);
        QCOMPARE(bottom.top(), 270);
        // The client panel gets what the others leave: it starts below three panels of 30, at 90,
        // and 300 - 90 - 30 = 180 is its height.
        QCOMPARE(client.geometry(), QRect(0, 90, 400, 180));
        b.Hide();
        // A hidden panel gives up its space, so c moves from 60 to 30 and the client area starts
        // at 60 instead of 90.
        QCOMPARE(c.top(), 30);
        QCOMPARE(client.top(), 60);
        b.Show();
        // Shown again, b returns to its place between a and c and is not put at the end.
        QCOMPARE(b.top(), 30);
        QCOMPARE(c.top(), 60);
        // Moving a panel below the stack makes it the last of its kind.
        a.setTop(1000);
        // The top that was set counts only for the order: a with 1000 comes after b and c, and the
        // stack is then closed up to 0, 30 and 60.
        QCOMPARE(b.top(), 0);
        QCOMPARE(c.top(), 30);
        QCOMPARE(a.top(), 60);
        form.setWidth(500);
        QCOMPARE(a.width(), 500);
        QCOMPARE(client.width(), 500);
    }

    void formPropertiesReachTheWindow()
    {
        TForm form;
        form.setCaption("Statik");
        QCOMPARE(form.windowTitle(), QString("Statik"));
        form.setClientWidth(509);
        form.setClientHeight(223);
        QCOMPARE(form.size(), QSize(509, 223));
        form.setBorderStyle(bsNone);
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        form.setBorderStyle(bsToolWindow);
        // Qt::Tool consists of several bits, some of which other window types have too, so all of
        // them are compared instead of testing for any.
        QVERIFY((form.windowFlags() & Qt::Tool) == Qt::Tool);
        form.setAlphaBlend(true);
        form.setAlphaBlendValue(0);
        QCOMPARE(form.windowOpacity(), 0.0);
        // Values above 255 are cut to 255, which is an opacity of 1.0; the 0 before gave 0.0.
        form.setAlphaBlendValue(300);
        QCOMPARE(form.alphaBlendValue(), 255);
        QCOMPARE(form.windowOpacity(), 1.0);
        form.setPosition(poScreenCenter);
        form.Show();
        const QRect area = Screen->workAreaRect();
        // Centred in the work area, whose left edge need not be 0. With an area from 0 to 1920
        // this gives (1920 - 509) / 2 = 705, rounded down.
        QCOMPARE(form.x(), area.x() + (area.width() - 509) / 2);
    }

    void embeddedFormIsAChildOfTheMainClient()
    {
        QWidget mainClient;
        mainClient.resize(800, 600);
        TForm tool;
        tool.setBounds(700, 10, 100, 50);
        tool.setEmbeddedIn(&mainClient);
        QVERIFY(tool.parentWidget() == &mainClient);
        QVERIFY(!tool.isWindow());
        // Embedding keeps the numbers of the bounds, but they now count from the corner of the
        // main client and not from the screen's.
        QCOMPARE(tool.geometry(), QRect(700, 10, 100, 50));
        int activations = 0;
        tool.OnActivate = [&](TObject*) { ++activations; };
        mainClient.show();
        tool.Show();
        QVERIFY(tool.isVisible());
        // An embedded form is not a window to the desktop, yet showing it must still run its
        // OnActivate, once.
        QCOMPARE(activations, 1);
        // Null takes the form out again and makes it a window of its own.
        tool.setEmbeddedIn(nullptr);
        QVERIFY(tool.isWindow());
    }
};

PONTIX_TEST_MAIN(TestForms)
#include "tst_forms.moc"
