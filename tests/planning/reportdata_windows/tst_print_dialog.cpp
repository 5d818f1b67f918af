/*
 * Drives the print dialog as a report command would and checks what a showing prepares: the
 * country, the list of report parts with its locks and ticks, the copies and the answer in Tag. A
 * scripted host replaces the modal loop, so a lambda acts as the user while the dialog counts as
 * open. The inputs are states of other windows, such as language, mode, construction kind and
 * remarks; init resets them before each test because the forms live through the whole run. Tests
 * marked as needing a printer are skipped where the test's own print system cannot run.
 */
#include "testmain.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fahnenu.h"
#include "PaintControls.h"
#include "Pu_de_stu.h"
#include "Statik01.h"
#include "konstruktionsauswahlu.h"
#include "print_fixture.h"
#include "print_system.h"
#include "ReportTexts.h"
#include "projektstatik.h"

#include <QListWidget>

#include <functional>

// The print dialog as a report command shows it: its preparation at each
// showing, the print range per mode, the country, the answer in Tag.
class TestPrintDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void country_follows_the_interface_language_data();
    void country_follows_the_interface_language();
    void print_range_per_mode_and_kind_data();
    void print_range_per_mode_and_kind();
    void remarks_items_follow_the_remarks_and_mirror_into_the_options();
    void parts_list_range_leaves_the_options_alone();
    void copies_read_one_at_every_showing();
    void answer_per_button_and_close_box_data();
    void answer_per_button_and_close_box();
    void returning_from_the_country_choice_keeps_the_choices();
    void portal_kind_offers_weiter_once_the_calculation_ends();
    void set_up_per_command();
    void locked_items_look_greyed();
    void screenshots();

private:
    // Shows the dialog as a report command does; `act` plays the user.
    int show(const std::function<int()>& act);
    QStringList range_texts() const;
    void set_portal(bool portal);
    QTemporaryDir dir_;
    // The test's own print system with one PDF printer, where it can run.
    pontix_test::PrintSystem print_;
    // The construction kind that was pressed when the windows were created. set_portal(false) goes
    // back to it, so it must be found before the first init runs; initTestCase checks that.
    TSpeedButton* kindBefore_ = nullptr;
};

namespace {
const QString kPrinter = QStringLiteral("Pontix_PDF");
}

// The print command shows the dialog only where there is a printer.
#define NEED_PRINTER()                                                                   \
    do {                                                                                 \
        if (!print_.running())                                                           \
            QSKIP(qPrintable(pontix_test::PrintSystem::unavailable()));                  \
    } while (0)

// The print system is started and put to use before the windows are created. Where it is
// unavailable this step is left out without a failure, and the tests that do not need a printer
// still run.
void TestPrintDialog::initTestCase()
{
    if (pontix_test::PrintSystem::unavailable().isEmpty()) {
        QVERIFY2(print_.start(), qPrintable(print_.error()));
        print_.use();
        QVERIFY2(print_.addPdfPrinter(kPrinter, true), qPrintable(print_.error()));
    }
    print_fixture::set_up(dir_);
    // Looks for the kind button that is down at the start. The portal button SP_UP_DE is in the
    // list too, so the search takes whatever the program presets.
    for (TSpeedButton* b : {konstruktionsauswahl->SP_LW, konstruktionsauswahl->SP_LRW, konstruktionsauswahl->SP_DE,
                            konstruktionsauswahl->SP_DEFB, konstruktionsauswahl->SP_FB, konstruktionsauswahl->SP_DE_AN,
                            konstruktionsauswahl->SP_UP_FB, konstruktionsauswahl->SP_UP_DE,
                            konstruktionsauswahl->SP_RS_DE})
        if (b->down())
            kindBefore_ = b;
    QVERIFY(kindBefore_);
}

void TestPrintDialog::cleanupTestCase()
{
    destroy_all_forms();
}

// The neutral state for a test: language 0, mode 0, no portal kind, no running calculation and no
// remarks. A test then sets just what it is about.
void TestPrintDialog::init()
{
    ZelPlan->BS_OF->setTag(0);
    PU_DE_ST->setTag(0);
    set_portal(false);
    Statik1->ProgressBar2->setVisible(false);
    projektstatik->Memo7->Clear();
    projektstatik->Memo5->Clear();
}

// Qt Test calls this after a failed test as well, so a test that stops halfway does not pass on
// its mode, language or kind.
void TestPrintDialog::cleanup()
{
    set_portal(false);
    PU_DE_ST->setTag(0);
    ZelPlan->BS_OF->setTag(0);
}

// Presses one button in either direction and raises none, so it relies on the kind buttons
// releasing each other.
void TestPrintDialog::set_portal(bool portal)
{
    (portal ? konstruktionsauswahl->SP_UP_DE : kindBefore_)->setDown(true);
}

// The host must exist before confirm() is called, and it ends with this function, so a script
// serves one call of show. The scripts return mrCancel even after pressing a button, because the
// answer is read from Tag and not from the modal result.
int TestPrintDialog::show(const std::function<int()>& act)
{
    ScriptedDialogHost host;
    host.onShowModal([&](QWidget*) { return act(); });
    Drucken->confirm();
    return Drucken->tag();
}

QStringList TestPrintDialog::range_texts() const
{
    QStringList texts;
    for (int i = 0; i < Drucken->CheckListBox1->Count(); ++i)
        texts << Drucken->CheckListBox1->items().Strings(i);
    return texts;
}

// Each row pairs a language tag with the country tag and the flag button expected for it. The two
// numberings differ: language 2 leads to country 8, language 10 to country 16.
void TestPrintDialog::country_follows_the_interface_language_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("flag");
    QTest::newRow("German") << 0 << 0 << "Buttondeu";
    QTest::newRow("Polish") << 2 << 8 << "Buttonpolen";
    QTest::newRow("Russian") << 4 << 14 << "ButtonRus";
    QTest::newRow("French") << 6 << 2 << "Buttonfranz";
    QTest::newRow("Slovak") << 10 << 16 << "SB_Slovensko";
}

void TestPrintDialog::country_follows_the_interface_language()
{
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(QString, flag);
    ZelPlan->BS_OF->setTag(language);
    // No row expects 9, so a matching tag afterwards can only have been set by the showing.
    Drucken->Land1->setTag(9);
    show([] { return mrCancel; });
    QCOMPARE(Drucken->Land1->tag(), country);
    auto* button = Fahnen->findChild<TSpeedButton*>(flag);
    QVERIFY(button);
    // Two empty pictures would compare equal below, so the flag has to have one.
    QVERIFY(!button->glyph().isNull());
    QCOMPARE(Drucken->Land1->glyph(), button->glyph());
}

void TestPrintDialog::print_range_per_mode_and_kind_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("locked");
    const QStringList normal{" - Deckblatt",
                             " - Systemdaten",
                             " - Moment und Biegelinie",
                             " - Belastung der Befestigungen",
                             " - Ankerberechnung",
                             " - Bemerkungen zum Projekt",
                             " - Anmerkungen zur Berechnung"};
    // The first five parts are locked; the two remarks items and the last item are left to the
    // user. The last item is the one whose text depends on the construction kind.
    const QList<bool> normalLocks{true, true, true, true, true, false, false, false};
    QTest::newRow("normal") << 0 << false << (normal + QStringList{" - Anlage zum Projekt"}) << normalLocks;
    QTest::newRow("normal, portal") << 0 << true << (normal + QStringList{" - Bestellliste"}) << normalLocks;
    const QStringList partsList{" - Deckblatt", " - Information zur Konstruktion", " - Bestellliste"};
    QTest::newRow("parts list") << 1 << false << partsList << QList<bool>{true, true, true};
    QTest::newRow("parts list, portal") << 1 << true << partsList << QList<bool>{true, true, true};
    // A mode other than 0 and 1 leaves the list empty.
    QTest::newRow("other mode") << 2 << false << QStringList() << QList<bool>();
}

void TestPrintDialog::print_range_per_mode_and_kind()
{
    QFETCH(int, mode);
    QFETCH(bool, portal);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, locked);
    PU_DE_ST->setTag(mode);
    set_portal(portal);
    // Whatever an earlier showing left: the range is built anew.
    Drucken->CheckListBox1->setChecked(0, false);
    Drucken->CheckListBox1->setChecked(7, false);
    show([] { return mrCancel; });
    QCOMPARE(range_texts(), texts);
    // For the empty list of mode 2 the loop does not run, and the comparison of the texts above is
    // the whole check.
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(!Drucken->CheckListBox1->itemEnabled(i), locked.at(i));
        // Without remarks only the two remarks items are unticked.
        QCOMPARE(Drucken->CheckListBox1->checked(i), mode == 1 || (i != 5 && i != 6));
    }
}

void TestPrintDialog::remarks_items_follow_the_remarks_and_mirror_into_the_options()
{
    // Memo5 holds the calculation remarks and decides item 6; Memo7 holds the project remarks and
    // decides item 5. The option switches are numbered one higher than the items: item 5 goes with
    // CheckBox6, item 6 with CheckBox7.
    projektstatik->Memo5->lines().Add("Berechnet nach Norm");
    // Both switches start opposite to what the memos call for, so the showing has to change them
    // both.
    druckoption->CheckBox6->setChecked(true);
    druckoption->CheckBox7->setChecked(false);
    // Starting from true makes the checks after the showing fail if the script never ran.
    bool sixAfterToggle = true;
    bool sevenAfterToggle = true;
    show([&] {
        // QVERIFY returns without a value when it fails, which a lambda returning int cannot do.
        // The checks therefore sit in an inner lambda without a result, and the outer one still
        // closes the dialog.
        [&] {
        QVERIFY2(!Drucken->CheckListBox1->checked(5), "no project remarks");
        QVERIFY2(Drucken->CheckListBox1->checked(6), "calculation remarks");
        QVERIFY(!druckoption->CheckBox6->checked());
        QVERIFY(druckoption->CheckBox7->checked());
        // The user unticks item 6, as a click does.
        Drucken->CheckListBox1->listWidget()->item(6)->setCheckState(Qt::Unchecked);
        sixAfterToggle = druckoption->CheckBox6->checked();
        sevenAfterToggle = druckoption->CheckBox7->checked();
        // A locked item does not take a click.
        QVERIFY(!(Drucken->CheckListBox1->listWidget()->item(0)->flags() & Qt::ItemIsEnabled));
        }();
        return mrCancel;
    });
    QVERIFY(!sixAfterToggle);
    QVERIFY(!sevenAfterToggle);

    // Both remarks present: both items and both switches ticked.
    projektstatik->Memo7->lines().Add("Halle 3");
    show([] { return mrCancel; });
    QVERIFY(Drucken->CheckListBox1->checked(5));
    QVERIFY(Drucken->CheckListBox1->checked(6));
    QVERIFY(druckoption->CheckBox6->checked());
    QVERIFY(druckoption->CheckBox7->checked());
}

void TestPrintDialog::parts_list_range_leaves_the_options_alone()
{
    PU_DE_ST->setTag(1);
    // With both memos empty, mode 0 would switch CheckBox6 off. That it stays on shows that the
    // parts list does not write to the options.
    druckoption->CheckBox6->setChecked(true);
    druckoption->CheckBox7->setChecked(false);
    show([] {
        // Even an item changed from code does not reach the options.
        Drucken->CheckListBox1->listWidget()->item(2)->setCheckState(Qt::Unchecked);
        return mrCancel;
    });
    QVERIFY(druckoption->CheckBox6->checked());
    QVERIFY(!druckoption->CheckBox7->checked());
}

void TestPrintDialog::copies_read_one_at_every_showing()
{
    NEED_PRINTER();
    Drucken->prepare_for(TDrucken::Target::Print, TDrucken::Family::Statics);
    QString seen;
    show([&] {
        // Read before the script types its own number, so this is the value the showing put there.
        seen = Drucken->Edit1->text();
        Drucken->Edit1->setText("7");
        Drucken->Button4->Click();
        return mrCancel;
    });
    QCOMPARE(seen, QStringLiteral("1"));
    QCOMPARE(Drucken->copies(), 7);
    // The 7 from the first showing must not come back: the field reads 1 again although the dialog
    // object is the same.
    show([&] {
        seen = Drucken->Edit1->text();
        return mrCancel;
    });
    QCOMPARE(seen, QStringLiteral("1"));
    QVERIFY(Drucken->Edit1->numbersOnly());
}

// In each row the tag before is the opposite of the tag expected, so a button that leaves Tag
// alone fails. An empty button name stands for the close box.
void TestPrintDialog::answer_per_button_and_close_box_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tagBefore");
    QTest::addColumn<int>("tag");
    QTest::newRow("weiter") << "Button4" << 0 << 1;
    QTest::newRow("OK") << "Button1" << 0 << 1;
    QTest::newRow("Abbruch") << "Button3" << 1 << 0;
    QTest::newRow("close box after an answer 1") << "" << 1 << 0;
    QTest::newRow("Escape") << "Escape" << 1 << 0;
}

void TestPrintDialog::answer_per_button_and_close_box()
{
    QFETCH(QString, button);
    QFETCH(int, tagBefore);
    QFETCH(int, tag);
    // The preparation for printing hides this button, and the "OK" row needs it on the dialog.
    Drucken->Button1->setVisible(true);
    Drucken->setTag(tagBefore);
    bool endAsked = false;
    ScriptedDialogHost host;
    host.onShowModal([&](QWidget*) {
        if (button == "Escape")
            QTest::keyClick(Drucken, Qt::Key_Escape);
        else if (!button.isEmpty())
            Drucken->findChild<TButton*>(button)->Click();
        // Records whether the action itself asked the dialog to end. For the close box nothing is
        // pressed and the result stays mrNone; the script's mrCancel then plays the closing.
        endAsked = Drucken->modalResult() != mrNone;
        return mrCancel;
    });
    // Shown without the command's reset: the close box still cancels.
    Drucken->ShowModal();
    QCOMPARE(endAsked, !button.isEmpty());
    QCOMPARE(Drucken->tag(), tag);
    QVERIFY(!Drucken->isVisible());
    QVERIFY(host.unexpected().isEmpty());
}

void TestPrintDialog::returning_from_the_country_choice_keeps_the_choices()
{
    NEED_PRINTER();
    ZelPlan->BS_OF->setTag(0);
    Drucken->prepare_for(TDrucken::Target::Print, TDrucken::Family::Statics);
    ScriptedDialogHost host;
    int activationsSeen = 0;
    // The dialog's own handler is kept and called from the counting one, so activation still does
    // its work while being counted.
    const TNotifyEvent activate = Drucken->OnActivate;
    Drucken->OnActivate = [&](TObject* s) {
        ++activationsSeen;
        activate(s);
    };
    // The scripts are used in the order of the showings: this one for the print dialog, the next
    // for the country window. Clicking Land1 opens that window from inside this script, so both
    // must be registered before confirm() runs.
    host.onShowModal([&](QWidget*) {
        Drucken->Edit1->setText("3");
        Drucken->CheckListBox1->listWidget()->item(7)->setCheckState(Qt::Unchecked);
        Drucken->Land1->Click();
        Drucken->Button4->Click();
        return mrCancel;
    });
    QWidget* choice = nullptr;
    host.onShowModal([&](QWidget* w) {
        choice = w;
        Fahnen->Buttonital->Click();
        return mrCancel;
    });
    const bool goOn = Drucken->confirm();
    // The counting handler refers to local variables of this test. It has to be replaced before
    // the first check, which could leave the function early.
    Drucken->OnActivate = activate;
    QVERIFY(goOn);
    QCOMPARE(choice, static_cast<QWidget*>(Fahnen));
    QCOMPARE(host.modalWindows(), QStringList({"Drucken", "Fahnen"}));
    QVERIFY2(activationsSeen >= 2, "the country choice hands the activation back");
    // Language 0 would preset country 0 and a fresh preparation would put the copies back to 1.
    // The 4, the 3 and the unticked item 7 show that the second activation did not prepare the
    // dialog again.
    QCOMPARE(Drucken->Land1->tag(), 4);
    QCOMPARE(Drucken->Land1->glyph(), Fahnen->Buttonital->glyph());
    QCOMPARE(Drucken->copies(), 3);
    QVERIFY(!Drucken->CheckListBox1->checked(7));
}

void TestPrintDialog::portal_kind_offers_weiter_once_the_calculation_ends()
{
    set_portal(true);
    // A visible progress bar is the sign that the calculation is still running.
    Statik1->ProgressBar2->setVisible(true);
    Drucken->prepare_for(TDrucken::Target::Preview, TDrucken::Family::Portal);
    show([] {
        [&] {
            QVERIFY(!Drucken->Button4->visible());
            QVERIFY(Drucken->Button3->visible());
            QVERIFY(Drucken->Timer1->enabled());
            QCOMPARE(Drucken->CheckListBox1->items().Strings(7), QStringLiteral(" - Bestellliste"));
            // fire() runs the timer's tick directly, so the test does not wait for real time. The
            // bar is switched off, on and off again to show that "weiter" follows it in both
            // directions, and the last tick leaves the button ready for the click.
            Drucken->Timer1->fire();
            QVERIFY2(!Drucken->Button4->visible(), "the calculation still runs");
            Statik1->ProgressBar2->setVisible(false);
            Drucken->Timer1->fire();
            QVERIFY(Drucken->Button4->visible());
            Statik1->ProgressBar2->setVisible(true);
            Drucken->Timer1->fire();
            QVERIFY(!Drucken->Button4->visible());
            Statik1->ProgressBar2->setVisible(false);
            Drucken->Timer1->fire();
        }();
        Drucken->Button4->Click();
        return mrCancel;
    });
    QCOMPARE(Drucken->tag(), 1);
    QVERIFY2(!Drucken->Timer1->enabled(), "closing stops the watch");

    // Another kind: the tick leaves "weiter" alone and the timer stays off.
    set_portal(false);
    // Visible button and visible bar together are the case in which a portal tick would hide
    // "weiter". The tick is fired by hand because the timer itself is off for this kind.
    Drucken->Button4->setVisible(true);
    Statik1->ProgressBar2->setVisible(true);
    show([] {
        [&] {
            QVERIFY(Drucken->Button4->visible());
            QVERIFY(!Drucken->Timer1->enabled());
            Drucken->Timer1->fire();
            QVERIFY(Drucken->Button4->visible());
        }();
        return mrCancel;
    });
}

// Goes through the commands in sequence on the same dialog, so each preparation also has to undo
// what the one before it hid or resized.
void TestPrintDialog::set_up_per_command()
{
    using T = TDrucken::Target;
    using F = TDrucken::Family;
    Drucken->prepare_for(T::Print, F::Statics);
    QCOMPARE(Drucken->caption(), QStringLiteral("Drucken"));
    QVERIFY(Drucken->ComboBox1->visible() && Drucken->Edit1->visible() && Drucken->Label2->visible());
    QCOMPARE(Drucken->GroupBox1->caption(), QStringLiteral("Drucker"));
    QCOMPARE(Drucken->GroupBox3->caption(), QStringLiteral("Exemplare der Statik"));
    // With no printer on the system the print command says so, once, and
    // shows no dialog with an empty choice.
    if (print_.running())
        QVERIFY2(print_.removePrinter(kPrinter), qPrintable(print_.error()));
    {
        ScriptedDialogHost host;
        // No script is registered with this host, since no dialog may open. confirm() has to
        // return false after the one message.
        QVERIFY(!Drucken->confirm());
        QVERIFY(host.modalWindows().isEmpty());
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages().front().text, report_text(ReportText::NoPrinter));
        QVERIFY(Drucken->printer().isEmpty());
    }
    // A printer set up meanwhile is there at the next showing, without a
    // new start of the program.
    if (print_.running()) {
        // Adding the printer again also serves the later tests, which need it on the print system.
        QVERIFY2(print_.addPdfPrinter(kPrinter, true), qPrintable(print_.error()));
        show([] { return mrCancel; });
        QCOMPARE(Drucken->ComboBox1->items().Count(), 1);
        QCOMPARE(Drucken->printer(), kPrinter);
        QVERIFY(!Drucken->Button1->visible());
    }

    // The last argument selects the fixed-point report; 4 gives the caption with
    // "Axialkompensator".
    Drucken->prepare_for(T::Pdf, F::FixedPoint, 4);
    QCOMPARE(Drucken->caption(), QStringLiteral("Speichern als PDF"));
    QVERIFY(!Drucken->CheckListBox1->visible());
    // isHidden() asks for the panel's own state. isVisible() would be false here in any case,
    // because the dialog is not on the screen.
    QVERIFY(!Drucken->Panel2->isHidden());
    QCOMPARE(Drucken->GroupBox3->caption(), QStringLiteral("Exemplare Axialkompensator"));
    QCOMPARE(Drucken->Panel2->caption(), QStringLiteral("Kompletter Ausdruck"));

    // The utilisation view: no range part, a low dialog; the next report
    // brings the whole dialog back.
    Drucken->prepare_for(T::Preview, F::Utilisation);
    QCOMPARE(Drucken->caption(), QStringLiteral("Vorschau"));
    QVERIFY(!Drucken->Panel8->visible());
    QCOMPARE(Drucken->height(), 100);
    // In the low dialog the button must still end above the status bar.
    QVERIFY(Drucken->Button4->geometry().bottom() < Drucken->StatusBar1->geometry().top());
    // A portal report saved as PDF: titled for the save, no printer or
    // copies asked for.
    Drucken->prepare_for(T::Pdf, F::Portal);
    QCOMPARE(Drucken->caption(), QStringLiteral("Speichern als PDF"));
    QVERIFY(!Drucken->ComboBox1->visible() && !Drucken->Edit1->visible());
    QVERIFY(Drucken->Panel8->visible());
    // Preparing the utilisation view set the height to 100, so 271 shows that the full size is
    // restored.
    QCOMPARE(Drucken->height(), 271);
    QVERIFY(Drucken->CheckListBox1->visible());
}

// The darkest grey of an item's text as the list shows it.
int darkest_text(QListWidget* list, int row)
{
    // Takes the picture from the drawn list and not from its colour settings, so it measures what
    // the user sees. The darkest pixel is used because the smoothed edges of letters blend into
    // the background and would blur an average.
    const QImage shown = list->viewport()->grab().toImage();
    QRect r = list->visualItemRect(list->item(row));
    r.setLeft(r.left() + 24);  // the text, not the check box
    int darkest = 255;
    for (int y = r.top(); y <= r.bottom() && y < shown.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    return darkest;
}

/// The pages every report holds are ticked and locked, and look it: their
/// texts are grey beside the black of the items the user may choose.
void TestPrintDialog::locked_items_look_greyed()
{
    NEED_PRINTER();
    Drucken->prepare_for(TDrucken::Target::Print, TDrucken::Family::Statics);
    // If the list is missing or the locks are not as expected, the script returns early and both
    // stay -1. The second check then fails, since -1 is not above -1 + 60.
    int locked = -1, free = -1;
    show([&]() -> int {
        auto* list = Drucken->CheckListBox1->findChild<QListWidget*>();
        if (!list || Drucken->CheckListBox1->itemEnabled(0) || !Drucken->CheckListBox1->itemEnabled(5))
            return mrCancel;
        locked = darkest_text(list, 0);
        free = darkest_text(list, 5);
        return mrCancel;
    });
    QVERIFY2(free < 80, qPrintable(QString::number(free)));
    // The distance is relative to the free item: with black text at 0 the locked text must be at
    // least 61.
    QVERIFY2(locked > free + 60, qPrintable(QStringLiteral("locked %1, free %2").arg(locked).arg(free)));
}

// Makes pictures of five states of the dialog and compares nothing. The order matters, as each
// picture builds on the mode and kind left by the step before.
void TestPrintDialog::screenshots()
{
    NEED_PRINTER();
    projektstatik->Memo7->lines().Add("Halle 3");
    Drucken->prepare_for(TDrucken::Target::Print, TDrucken::Family::Statics);
    show([] {
        pontix_test::save_screenshot(Drucken, "print_dialog_normal");
        return mrCancel;
    });
    PU_DE_ST->setTag(1);
    Drucken->prepare_for(TDrucken::Target::Preview, TDrucken::Family::Portal);
    show([] {
        pontix_test::save_screenshot(Drucken, "print_dialog_parts_list");
        return mrCancel;
    });
    PU_DE_ST->setTag(0);
    set_portal(true);
    // The bar is shown so that the picture has the portal dialog during a calculation, without
    // "weiter".
    Statik1->ProgressBar2->setVisible(true);
    show([] {
        pontix_test::save_screenshot(Drucken, "print_dialog_portal");
        return mrCancel;
    });
    Statik1->ProgressBar2->setVisible(false);
    set_portal(false);
    Drucken->prepare_for(TDrucken::Target::Pdf, TDrucken::Family::FixedPoint, 3);
    show([] {
        pontix_test::save_screenshot(Drucken, "print_dialog_fixed_point");
        return mrCancel;
    });
    Drucken->prepare_for(TDrucken::Target::Preview, TDrucken::Family::Utilisation);
    show([] {
        pontix_test::save_screenshot(Drucken, "print_dialog_utilisation");
        return mrCancel;
    });
    // Leaves the dialog prepared for the ordinary statics report instead of the low utilisation
    // view.
    Drucken->prepare_for(TDrucken::Target::Preview, TDrucken::Family::Statics);
}

PONTIX_TEST_MAIN(TestPrintDialog)
#include "tst_print_dialog.moc"
