// The shared routines that act on windows, and the small shared windows.
#include "desktop_answers.h"
#include "testmain.h"
#include "screenshot.h"

#include "DF_AK_STXXu.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "DF_Zelmor_Traegeru.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Image_BT.h"
#include "InfoBox.h"
#include "Kurzzeichen.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "bolzenankeru.h"
#include "konstruktionsauswahlu.h"
#include "progress_bslf.h"
#include "zelmor_bauteile.h"

#include "Buttons.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QDir>
#include <QFontMetrics>

// Lets a pointer to the dialog base class travel through a test data column: addColumn() and
// QFETCH need a registered type. It has to stand outside any function and before its first use.
Q_DECLARE_METATYPE(Tauswahlfenster*)

class TestSmallWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
        create_all_forms();
        ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
        install_language_sources();
    }
    void cleanupTestCase() { destroy_all_forms(); }
    void init() { ZelPlan->BS_OF->setTag(0); }

    // Two letters dropped from "1a2b" still give one message, so the message belongs to the call
    // and not to the character. A point is turned into a comma and counts as a correction, too.
    void filter_shows_its_message_once_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("messages");
        QTest::newRow("clean") << "12,5" << "12,5" << 0;
        QTest::newRow("point") << "12.5" << "12,5" << 1;
        QTest::newRow("letters") << "1a2b" << "12" << 1;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void filter_shows_its_message_once()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, messages);
        ScriptedDialogHost host;
        QCOMPARE(filter_numeric_input(typed), kept);
        // Clean and empty input must pass silently, hence the count is compared even when it is 0.
        QCOMPARE(int(host.messages().size()), messages);
        if (messages) {
            QCOMPARE(host.messages()[0].text, QStringLiteral("Bitte nur ( - / 0...9 / , ) eingeben!"));
            QCOMPARE(host.messages()[0].caption, QStringLiteral("Fehler"));
        }
    }

    void abbreviation_edit_is_cleaned()
    {
        // The first point becomes the decimal comma, the second is dropped, and so are the blank
        // and the unit: "-1.2.3 mm" ends as "-1,23". The function takes no argument and changes
        // the field in place.
        Kurzzeichen->Edit6->setText("-1.2.3 mm");
        normalize_abbreviation_number();
        QCOMPARE(Kurzzeichen->Edit6->text(), QStringLiteral("-1,23"));
    }

    // The two pairs fix the rule: the panel gets the main window's height less 550, so 900 gives
    // 350 and 1100 gives 550.
    void panel_height_follows_the_main_window()
    {
        ZelPlan->setHeight(900);
        QCOMPARE(compute_panel_height(), 350);
        ZelPlan->setHeight(1100);
        QCOMPARE(compute_panel_height(), 550);
    }

    void fit_uses_the_main_window_font()
    {
        const QString text = QStringLiteral("Angaben zur Rohrleitung");
        const int full = text_width_in(ZelPlan->Font(), text);
        // A width exactly equal to the text's own counts as fitting, so nothing is cut.
        QCOMPARE(fit_text_to_width(text, full), text);
        const QString cut = fit_text_to_width(text, full / 2);
        // The cut text is a true beginning of the original, without an ellipsis, unlike what
        // show_caption_in_width() produces.
        QVERIFY(!cut.isEmpty() && text.startsWith(cut) && cut.size() < text.size());
        QVERIFY(text_width_in(ZelPlan->Font(), cut) <= full / 2);
    }

    // A caption in a fixed room shows whole when it fits; otherwise it ends
    // in "…" inside the room and the whole text is the hint. The mark after
    // it stays whole either way, and a text that fits again drops the hint.
    void caption_in_width_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("spare");   // pixels beyond (or short of) the text's width
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits exactly") << "Festpunktkraft" << " FP" << 0 << true;
        QTest::newRow("room to spare") << "Change in length" << "" << 40 << true;
        QTest::newRow("one pixel short") << "Temp. expansion coefficient" << "" << -1 << false;
        QTest::newRow("half the room, with mark") << "Сила в неподвижной точке" << " FP2y" << -60 << false;
    }
    void caption_in_width()
    {
        QFETCH(QString, text);
        QFETCH(QString, mark);
        QFETCH(int, spare);
        QFETCH(bool, whole);
        // Starts with a foreign caption and hint, so that a value the function forgets to replace
        // shows up in the checks.
        TLabel label(nullptr);
        label.setCaption(QStringLiteral("before"));
        label.setHint(QStringLiteral("an old hint"));
        const QFontMetrics metrics(label.font());
        // The room is measured for the text alone. The mark is added beyond it, which is why "fits
        // exactly" with the mark " FP" and 0 spare pixels must still show whole.
        const int room = metrics.horizontalAdvance(text) + spare;
        show_caption_in_width(&label, text, room, mark);
        const QString shown = label.caption();
        QVERIFY(shown.endsWith(mark));
        // Takes the mark off again by its length, so the rest can be judged against the room; an
        // empty mark takes off nothing.
        const QString part = shown.left(shown.size() - mark.size());
        if (whole) {
            QCOMPARE(part, text);
            QCOMPARE(label.toolTip(), QString());
        } else {
            QVERIFY2(part.endsWith(QChar(0x2026)), qPrintable(shown));
            // Without its last character, the ellipsis, the shown part must be an unchanged
            // beginning of the text.
            QVERIFY2(text.startsWith(part.chopped(1)), qPrintable(shown));
            QVERIFY2(metrics.horizontalAdvance(part) <= room, qPrintable(shown));
            QCOMPARE(label.toolTip(), text);
        }
        // The same label is used again, now with a text short enough for the room in every row:
        // the hint left by a cut text must disappear.
        show_caption_in_width(&label, QStringLiteral("kurz"), room, mark);
        QCOMPARE(label.caption(), QStringLiteral("kurz") + mark);
        QCOMPARE(label.toolTip(), QString());
    }

    void warnings_go_to_the_statics_window()
    {
        Statik1->Memo1->Clear();
        // Must be up, because warnings are not collected while this button is down, as the next
        // test shows.
        konstruktionsauswahl->SP_RS_DE->setDown(false);
        add_statics_warning("Kraft eingeben", 1);
        add_statics_warning("Kraft eingeben", 1);
        add_statics_warning("Kraft", 0);
        // The repeated warning appears once, and "Kraft" is still added although it is contained
        // in "Kraft eingeben", so whole lines are compared. The blank lines come from the calls
        // with 1; the call with 0 adds none.
        QCOMPARE(Statik1->Memo1->lines().list(), (QStringList{"Kraft eingeben", "", "", "Kraft"}));
    }

    void pipe_clamp_kind_collects_nothing()
    {
        Statik1->Memo1->Clear();
        auto* clamp = konstruktionsauswahl->SP_RS_DE;
        // A speed button without a group springs back and cannot stay down, so it is given one if
        // it has none.
        if (clamp->groupIndex() == 0)
            clamp->setGroupIndex(99);
        clamp->setDown(true);
        QVERIFY(clamp->down());
        add_statics_warning("Zul. Kräfte werden überschritten", 0);
        QCOMPARE(Statik1->Memo1->lines().Count(), 0);
        // The last pressed button of a group can be released only when the group allows all
        // buttons to be up. Without this the button would stay down and later warnings would be
        // swallowed.
        clamp->setAllowAllUp(true);
        clamp->setDown(false);
    }

    void closing_the_placement_dialogs_clears_the_mode()
    {
        // Any value other than -1 will do; it stands for a placement mode still in force.
        Graph01->PaintBox1->setTag(5);
        DF_Kraft->Show();
        close_element_dialogs();
        QVERIFY(!DF_Kraft->isVisible());
        QCOMPARE(Graph01->PaintBox1->tag(), -1);
        // Also with nothing showing.
        Graph01->PaintBox1->setTag(3);
        close_element_dialogs();
        QCOMPARE(Graph01->PaintBox1->tag(), -1);
    }

    void second_orientation_button_clicks_lage_data()
    {
        QTest::addColumn<Tauswahlfenster*>("dialog");
        // DF_Kraft binds its second button straight to its orientation
        // handler, which has the same effect but bypasses the spy.
        QTest::newRow("base window") << auswahlfenster.get();
        // Cast to the base class because all rows share one column type.
        QTest::newRow("bolzenanker") << static_cast<Tauswahlfenster*>(bolzenanker);
        QTest::newRow("DF_AK_TXX") << static_cast<Tauswahlfenster*>(DF_AK_TXX);
        QTest::newRow("DF_AK_STXX") << static_cast<Tauswahlfenster*>(DF_AK_STXX);
        QTest::newRow("DF_Zelmor_Traeger") << static_cast<Tauswahlfenster*>(DF_Zelmor_Traeger);
    }
    void second_orientation_button_clicks_lage()
    {
        QFETCH(Tauswahlfenster*, dialog);
        QVERIFY(dialog);
        // Kept so that the dialog's real handler can be put back after the spy.
        const TNotifyEvent own = dialog->Lage->OnClick;
        int clicks = 0;
        TObject* sender = nullptr;
        dialog->Lage->OnClick = [&](TObject* s) {
            ++clicks;
            sender = s;
        };
        dialog->SpeedButton1->Click();
        QCOMPARE(clicks, 1);
        // The sender must be Lage and not the button that was clicked: the second button passes
        // its click on through the first.
        QCOMPARE(sender, static_cast<TObject*>(dialog->Lage));
        // The spy refers to local variables of this function, so it must not stay attached once
        // the function returns.
        dialog->Lage->OnClick = own;
    }

    void about_box_closes_on_ok_focus_but_not_on_showing()
    {
        InfoBox->Show();
        QVERIFY(QTest::qWaitForWindowExposed(InfoBox, 60000));
        // Showing gives the window the focus, which goes to a control of it.
        QVERIFY(pontix_test::take_desktop_answers());
        QVERIFY(InfoBox->isVisible());
        QCOMPARE(InfoBox->Panel8->caption(), QStringLiteral("Produktname"));
        QCOMPARE(InfoBox->Panel7->caption(), QStringLiteral("Version"));
        // Focus alone closes the window, without a click. The events are processed next so that
        // the focus change takes effect before the window is checked.
        InfoBox->Button1->SetFocus();
        QCoreApplication::processEvents();
        QVERIFY(!InfoBox->isVisible());
        // The second way out: the window can be shown again after closing, and an ordinary click
        // closes it as well.
        InfoBox->Show();
        InfoBox->Button1->Click();
        QVERIFY(!InfoBox->isVisible());
    }

    void about_box_texts_follow_the_language()
    {
        ZelPlan->BS_OF->setTag(1);
        // Activation sets the texts without the window being shown, using the language tag set
        // just before.
        InfoBox->FormActivate(InfoBox);
        QCOMPARE(InfoBox->Panel7->caption(), lookup_text(273));
        QCOMPARE(InfoBox->Label4->caption(), QStringLiteral("5.5.8"));
    }

    // These forms are built together with all others in initTestCase(), and creating them must not
    // put them on the screen.
    void hidden_holders_never_show()
    {
        QVERIFY(!progress_bslf->isVisible());
        QVERIFY(!zelmor_bauteile->isVisible());
        QCOMPARE(Image_BT->cursorId(), crNone);
    }
};

PONTIX_TEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
