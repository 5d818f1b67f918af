// The fire-protection guide: the chapter selection keeps the ticks of the
// construction when it is shown, and the language choice tells the guide
// button which version to open.
#include "testmain.h"
#include "program_windows.h"

#include "Bslf_auswahlu.h"
#include "ConstructionFile.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "projektstatik.h"

// Drives two windows of the running program: the chapter list BSLF and the language choice
// bslf_auswahl, called directly and through the buttons that open them. Both are globals that live
// from initTestCase to cleanupTestCase, so ticks and tags carry over from one test to the next. Qt
// Test runs the slots in the order they are declared, and labels relies on that: it expects an
// unticked list and has to stay ahead of the tests that tick chapters. stored_field needs no
// window and checks the text form of the ticks.
class TestFireGuidePages : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QList<bool> ticks() const
    {
        QList<bool> out;
        for (int i = 0; i < BSLF->CheckListBox1->items().Count(); ++i)
            out << BSLF->CheckListBox1->checked(i);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        // Tag 0 selects German, which the literal labels in the tests below expect; tag 1 selects
        // English.
        ZelPlan->BS_OF->setTag(0);
    }
    void cleanupTestCase()
    {
        set_dialog_host(nullptr);
        ZelPlan->BS_OF->setTag(0);
        destroy_all_forms();
    }

    void labels()
    {
        BSLF->FormActivate(BSLF);
        const TStrings& items = BSLF->CheckListBox1->items();
        QCOMPARE(items.Count(), 11);
        QCOMPARE(items.Strings(0), QString::fromUtf8("2.3 - Übersicht und Hinweise zu Normänderungen"));
        QCOMPARE(items.Strings(2), QString::fromUtf8("6.2 - Gebrauchslasten und max. Zuglast im Brandfall (1)"));
        QCOMPARE(items.Strings(3), QString::fromUtf8("6.3 - Gebrauchslasten und max. Zuglast im Brandfall (2)"));
        QCOMPARE(items.Strings(10), QString::fromUtf8("9.9 - Brandschutzgerechte Wanddurchführungen"));
        QCOMPARE(ticks(), QList<bool>(11, false));
    }

    // The ticks a construction file restored are still there when the user
    // opens the selection, in another language too; the labels follow it.
    void activation_keeps_the_ticks()
    {
        // The first and the last of the eleven items are among them, so a loop that misses either
        // end would show.
        for (int i : {0, 4, 5, 10})
            BSLF->CheckListBox1->setChecked(i, true);
        const QList<bool> restored = ticks();
        ScriptedDialogHost host;
        set_dialog_host(&host);
        QStringList shown;
        // The host calls this in place of a modal loop, so the window's activation and the click
        // that accepts it have to be made by hand. The labels are copied out here because the
        // German activation further down replaces them.
        host.onShowModal([&shown](QWidget* w) {
            auto* f = static_cast<TBSLF*>(w);
            f->FormActivate(f);
            shown = f->CheckListBox1->items().list();
            f->SpeedButton6->Click();
            return int(mrOk);
        });
        ZelPlan->BS_OF->setTag(1);
        // Has to be read while the tag is still 1. The check that it differs from the German text
        // keeps the label comparison from passing without any change of language.
        const QString english = lookup_text(1072);
        projektstatik->ToolButton4Click(projektstatik);
        // Tag and host are put back before the first check, since a failing QCOMPARE leaves the
        // method at once and later tests would start in English with a host that has gone out of
        // scope.
        ZelPlan->BS_OF->setTag(0);
        set_dialog_host(nullptr);
        QCOMPARE(host.modalWindows(), QStringList{QStringLiteral("BSLF")});
        QCOMPARE(ticks(), restored);
        QCOMPARE(shown.size(), 11);
        QVERIFY(english != QString::fromUtf8("Übersicht und Hinweise zu Normänderungen"));
        QCOMPARE(shown.at(0), QStringLiteral("2.3 - ") + english);
        QCOMPARE(shown.at(3).right(4), QStringLiteral(" (2)"));
        QVERIFY(!BSLF->isVisible());
        // Back in German: German labels, the same ticks.
        BSLF->FormActivate(BSLF);
        QCOMPARE(BSLF->CheckListBox1->items().Strings(4), QStringLiteral("7.1 - Profile / Herleitung der Randbedingungen"));
        QCOMPARE(ticks(), restored);
    }

    // The construction file's field: eleven characters, item 0 first; any
    // other length leaves every chapter unticked.
    void stored_field_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<bool>>("ticks");
        const QList<bool> none(11, false);
        QList<bool> some = none;
        some[0] = some[4] = some[10] = true;
        // The characters 0, 4 and 10 are 1, giving those three ticks. The next two rows are this
        // text one character shorter and one longer.
        QTest::newRow("eleven") << QStringLiteral("10001000001") << some;
        QTest::newRow("ten") << QStringLiteral("1000100000") << none;
        QTest::newRow("twelve") << QStringLiteral("100010000011") << none;
        QTest::newRow("empty") << QString() << none;
    }
    void stored_field()
    {
        QFETCH(QString, field);
        // This local hides the member function ticks(), so the comparison below is with the data
        // column and not with the window.
        QFETCH(QList<bool>, ticks);
        const std::array<bool, 11> marks = construction_file::page_marks(field);
        QCOMPARE(QList<bool>(marks.begin(), marks.end()), ticks);
        // Only a field of the right length can make the round trip; the others were turned into
        // eleven unticked marks and their text is lost.
        if (field.size() == 11)
            QCOMPARE(construction_file::page_digits(marks), field);
    }

    void tick_all_and_none()
    {
        BSLF->SpeedButton2->Click();
        QCOMPARE(ticks(), QList<bool>(11, true));
        BSLF->SpeedButton1->Click();
        QCOMPARE(ticks(), QList<bool>(11, false));
        QCOMPARE(BSLF->SpeedButton2->caption(), QString::fromUtf8("Alles Auswählen"));
        QCOMPARE(BSLF->SpeedButton6->caption(), QString::fromUtf8("Übernehmen"));
    }

    void language_choice()
    {
        Tbslf_auswahl* f = bslf_auswahl;
        // No button in the table below sets 3, so a tag changed by the activation could not go
        // unnoticed.
        f->setTag(3);
        f->FormActivate(f);
        QCOMPARE(f->tag(), 3);  // activation sets texts only
        QCOMPARE(f->caption(), lookup_text(709));
        QCOMPARE(f->Buttoneng->hint(), lookup_text(595));
        QCOMPARE(f->Buttonniederl->hint(), lookup_text(598));
        QCOMPARE(f->Buttontsche->hint(), QStringLiteral("CZ"));
        QCOMPARE(f->Button1->caption(), lookup_text(513));
        QVERIFY(!f->Buttonital->isEnabled() && !f->ButtonLV->isEnabled());
        // isHidden and not isVisible: the window is not shown yet, so isVisible would be false for
        // its other buttons too.
        QVERIFY(f->Buttonkroat->isHidden() && f->Buttondanm->isHidden() && f->Buttonschwed->isHidden());

        struct Case {
            TSpeedButton* button;
            int tag;
        };
        for (const Case& c : {Case{f->Buttondeu, 0}, Case{f->Buttoneng, 1}, Case{f->Buttonpolen, 2},
                              Case{f->Buttonfranz, 4}, Case{f->Buttontsche, 5}, Case{f->Buttonung, 6},
                              Case{f->Buttonspan, 7}}) {
            // Shown anew for each button, because a click closes the window and the visibility
            // check would otherwise prove nothing.
            f->Show();
            c.button->Click();
            QCOMPARE(f->tag(), c.tag);
            QVERIFY(!f->isVisible());
        }
        f->Show();
        f->Button1->Click();
        QCOMPARE(f->tag(), -1);

        // Closed by the frame: the guide button's preset -1 stands, no
        // document opens and nothing is said.
        ScriptedDialogHost host;
        set_dialog_host(&host);
        host.onShowModal([](QWidget* w) {
            static_cast<TForm*>(w)->Close();
            return int(mrCancel);
        });
        // The cancel button has just left -1 behind. With 6 in its place, the -1 found afterwards
        // must come from the guide button's own preset.
        f->setTag(6);
        ZelPlan->SpeedButton66Click(ZelPlan);
        set_dialog_host(nullptr);
        QCOMPARE(f->tag(), -1);
        QVERIFY(host.messages().empty());
    }

    void screenshot()
    {
        BSLF->CheckListBox1->setChecked(1, true);
        BSLF->CheckListBox1->setChecked(7, true);
        BSLF->Show();
        // Activating after the ticks are set refills the labels, so the check on item 7 also
        // covers a window that is already on screen.
        BSLF->FormActivate(BSLF);
        pontix_test::save_screenshot(BSLF, QStringLiteral("fire_guide_chapters"));
        BSLF->Hide();
        QVERIFY(BSLF->CheckListBox1->checked(7));
        bslf_auswahl->Show();
        pontix_test::save_screenshot(bslf_auswahl, QStringLiteral("fire_guide_language"));
        bslf_auswahl->Hide();
    }
};

PONTIX_TEST_MAIN(TestFireGuidePages)
#include "tst_fire_guide_pages.moc"
