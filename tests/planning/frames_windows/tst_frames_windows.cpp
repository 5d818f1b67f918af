// The frame windows as a user drives them: the portal form's checks,
// generation and preview, the results page sequence, the frame part form,
// the portal editor and the parts list.
#include "testmain.h"

#include "program_windows.h"
#include "typed_text.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DF_AK_TXXu.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FrameParts.h"
#include "Grids.h"
#include "PaintControls.h"
#include "Pu_anpassenu.h"
#include "Pu_de_stu.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QTemporaryDir>

namespace {

// Stand-ins for the workbench's frame page where it does not have them yet.
template <class T>
T* frames_workbench_control(const char* name)
{
    if (auto* c = Statik1->findChild<T*>(QLatin1String(name)))
        return c;
    auto* c = new T(Statik1);
    c->setObjectName(QLatin1String(name));
    c->setVisible(false);
    return c;
}

}  // namespace

class FramesWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        ZelPlan->Timer2->setTag(1);
        for (const char* name : {"RadioGroup3", "RadioGroup4", "RadioGroup5"}) {
            auto* g = frames_workbench_control<TRadioGroup>(name);
            g->items().Clear();
            g->items().Add(QStringLiteral("80"));
            g->items().Add(QStringLiteral("100"));
        }
        frames_workbench_control<TCheckBox>("CheckBoxEB1");
        for (const char* name : {"Panel201", "Panel341", "Panel361", "Panel236", "Panel216"})
            frames_workbench_control<TPanel>(name);
    }
    void cleanupTestCase() { destroy_all_forms(); }
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        ZelPlan->BS_OF->setTag(0);
        ohne().Close();
        DataModule1->ADOConnection_BE->Execute(QStringLiteral("delete from ohne"));
        DataModule1->ADOConnection_BE->Execute(QStringLiteral("delete from ohne1"));
        ohne().Open();
        Statik1->konstruk->setCaption(QStringLiteral("0"));
        Statik1->RadioGroup6->setItemIndex(0);
        for (const char* name : {"RadioGroup3", "RadioGroup4", "RadioGroup5"})
            Statik1->findChild<TRadioGroup*>(QLatin1String(name))->setItemIndex(0);
        Statik1->CheckBoxEB2->setChecked(false);
        Statik1->CheckBoxEB3->setChecked(false);
        PU_TX_DE_FB->setTag(0);
        PU_TX_DE_FB->Edit4->setText(QStringLiteral("1800"));
        PU_TX_DE_FB->Edit5->setText(QStringLiteral("1000"));
        PU_TX_DE_FB->Edit_EB1->setText(QStringLiteral("1500"));
        PU_TX_DE_FB->Edit_EB2->setText(QStringLiteral("1000"));
        PU_TX_DE_FB->Edit_EB3->setText(QStringLiteral("500"));
        datenformular->lage0->setText(QStringLiteral("2000"));
        konstruktionsauswahl->SP_UP_DE->setDown(false);
        konstruktionsauswahl->SP_UP_FB->setDown(true);
    }

    void post_height_refused_with_its_message()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Edit4->setText(QStringLiteral("1554"));
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Ebene 1 (Stirnadapter) Anschluss - nicht möglich\n"
                                                         "Vorhandener Wert 1554 zu klein"));
        QCOMPARE(host.messages()[0].caption, QStringLiteral("Warnung!"));
        QCOMPARE(PU_TX_DE_FB->Edit4->color(), clYellow);
        QCOMPARE(ohne().RecordCount(), 0);
        // The mark goes at the value the check passes.
        PU_TX_DE_FB->Edit4->setText(QStringLiteral("1555"));
        QCOMPARE(PU_TX_DE_FB->Edit4->color(), clWindow);
    }

    /// The span refused "-1" as outside 0 .. 100 000 mm and 5000 as outside
    /// 500 ... 4000 mm, then showed 1000 instead of the 1200 it held; a post
    /// height of 0 passed its field. Each field names the one range it takes
    /// (the span and level 1 by the post series, here the 80 series; the
    /// post height from level 1 + 55 mm) and keeps what it held.
    void dimension_fields_name_their_one_range()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Show();
        const QString span = QStringLiteral("Stützweite: %1 mm liegt außerhalb des erlaubten Bereichs. "
                                            "Erlaubt: 500 bis 3.000 mm. Der bisherige Wert bleibt.");
        const QString level = QStringLiteral("Ebene 1 H: %1 mm liegt außerhalb des erlaubten Bereichs. "
                                             "Erlaubt: 300 bis 3.000 mm. Der bisherige Wert bleibt.");
        const QString post = QStringLiteral("Höhe: %1 mm liegt außerhalb des erlaubten Bereichs. "
                                            "Erlaubt: 1.555 bis 100.000 mm. Der bisherige Wert bleibt.");
        const struct {
            TEdit* edit;
            const char* held;
            const char* typed;
            QString said;   // empty: taken as typed
        } rows[] = {
            {PU_TX_DE_FB->Edit5, "1200", "-1", span.arg(QStringLiteral("-1"))},
            {PU_TX_DE_FB->Edit5, "1200", "0", span.arg(QStringLiteral("0"))},
            {PU_TX_DE_FB->Edit5, "1200", "5000", span.arg(QStringLiteral("5000"))},
            {PU_TX_DE_FB->Edit5, "1200", "3001", span.arg(QStringLiteral("3001"))},
            {PU_TX_DE_FB->Edit5, "1200", "abc",
             QStringLiteral("Stützweite: „abc“ ist keine Zahl. Erlaubt: 500 bis 3.000 mm. Der bisherige Wert bleibt.")},
            {PU_TX_DE_FB->Edit5, "1200", "3000", {}},
            {PU_TX_DE_FB->Edit5, "1200", "500", {}},
            {PU_TX_DE_FB->Edit_EB1, "1400", "3100", level.arg(QStringLiteral("3100"))},
            {PU_TX_DE_FB->Edit_EB1, "1400", "-1", level.arg(QStringLiteral("-1"))},
            {PU_TX_DE_FB->Edit_EB1, "1400", "299", level.arg(QStringLiteral("299"))},
            {PU_TX_DE_FB->Edit_EB1, "1500", "300", {}},
            {PU_TX_DE_FB->Edit4, "1700", "0", post.arg(QStringLiteral("0"))},
            {PU_TX_DE_FB->Edit4, "1700", "1554", post.arg(QStringLiteral("1554"))},
            {PU_TX_DE_FB->Edit4, "1700", "1555", {}},
            {PU_TX_DE_FB->Edit4, "1700", "2.000", {}},
        };
        for (const auto& r : rows) {
            PU_TX_DE_FB->Edit_EB1->setText(QStringLiteral("1500"));
            r.edit->setText(QString::fromLatin1(r.held));
            host.clear();
            r.edit->OnEnter(r.edit);
            r.edit->setText(QString::fromLatin1(r.typed));
            r.edit->OnExit(r.edit);
            const QString what = r.edit->objectName() + QLatin1Char(' ') + QLatin1String(r.typed);
            if (r.said.isEmpty()) {
                QVERIFY2(host.messages().empty(), qPrintable(what));
                QCOMPARE(r.edit->text(), QString::fromLatin1(r.typed).remove(QLatin1Char('.')));   // "2.000" is 2000
                continue;
            }
            QVERIFY2(host.messages().size() == 1, qPrintable(what));
            QCOMPARE(host.messages()[0].text, r.said);
            QCOMPARE(host.messages()[0].caption, QStringLiteral("Warnung!"));
            QCOMPARE(r.edit->text(), QString::fromLatin1(r.held));
        }
        PU_TX_DE_FB->Hide();
    }

    /// Tab from level 1 lands on the post height: raised level 1 makes the
    /// post too short, but passing through the field refuses nothing the
    /// user did not type there; "Übernehmen" names the fault.
    void post_height_passed_through_is_not_refused()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Show();
        PU_TX_DE_FB->Edit_EB1->OnEnter(PU_TX_DE_FB->Edit_EB1);
        PU_TX_DE_FB->Edit_EB1->setText(QStringLiteral("2000"));
        PU_TX_DE_FB->Edit_EB1->OnExit(PU_TX_DE_FB->Edit_EB1);
        PU_TX_DE_FB->Edit4->OnEnter(PU_TX_DE_FB->Edit4);
        PU_TX_DE_FB->Edit4->OnExit(PU_TX_DE_FB->Edit4);
        QVERIFY(host.messages().empty());
        QCOMPARE(PU_TX_DE_FB->Edit4->text(), QStringLiteral("1800"));
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Ebene 1 (Stirnadapter) Anschluss - nicht möglich\n"
                                                         "Vorhandener Wert 1800 zu klein"));
        // A post typed too short for the raised level is refused with the
        // range it now has; the field shows again the 1800 it held, not a
        // value of the range nobody typed.
        host.clear();
        PU_TX_DE_FB->Edit4->OnEnter(PU_TX_DE_FB->Edit4);
        PU_TX_DE_FB->Edit4->setText(QStringLiteral("1900"));
        PU_TX_DE_FB->Edit4->OnExit(PU_TX_DE_FB->Edit4);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Höhe: 1900 mm liegt außerhalb des erlaubten Bereichs. "
                                                         "Erlaubt: 2.055 bis 100.000 mm. Der bisherige Wert bleibt."));
        QCOMPARE(PU_TX_DE_FB->Edit4->text(), QStringLiteral("1800"));
        PU_TX_DE_FB->Hide();
    }

    /// Leaving level 2 looks at level 1 too: after another post series was
    /// chosen it may lie outside that series' range, with no value of its
    /// own to keep; it names the range and takes the start height.
    void level1_checked_on_leaving_another_level()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Show();
        PU_TX_DE_FB->Edit_EB1->setText(QStringLiteral("3100"));
        PU_TX_DE_FB->Edit_EB2->OnEnter(PU_TX_DE_FB->Edit_EB2);
        PU_TX_DE_FB->Edit_EB2->OnExit(PU_TX_DE_FB->Edit_EB2);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Ebene 1 H = 300 ... 3000 mm"));
        QCOMPARE(PU_TX_DE_FB->Edit_EB1->text(), QStringLiteral("1500"));
        host.clear();
        PU_TX_DE_FB->Edit_EB3->OnEnter(PU_TX_DE_FB->Edit_EB3);
        PU_TX_DE_FB->Edit_EB3->OnExit(PU_TX_DE_FB->Edit_EB3);
        QVERIFY(host.messages().empty());
        PU_TX_DE_FB->Hide();
    }

    // The portal's dimensions are read as whole numbers wherever the portal
    // is drawn, calculated or reported: left empty, or with more digits than
    // a number holds, each field refuses on leaving it, in the program's
    // words naming the field, and shows its previous value again.
    void portal_dimensions_refused_on_leaving()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Show();
        struct Field {
            TEdit* edit;
            QString name;
        };
        const Field fields[] = {{PU_TX_DE_FB->Edit4, lookup_text(363)},
                                {PU_TX_DE_FB->Edit5, lookup_text(251)},
                                {PU_TX_DE_FB->Edit_EB1, lookup_text(680) + QStringLiteral(" 1 H")},
                                {PU_TX_DE_FB->Edit_EB2, lookup_text(680) + QStringLiteral(" 2 H")},
                                {PU_TX_DE_FB->Edit_EB3, lookup_text(680) + QStringLiteral(" 3 H")}};
        for (const Field& f : fields) {
            for (const char* typed : {"", "99999999999"}) {
                host.clear();
                if (f.edit->OnEnter)
                    f.edit->OnEnter(f.edit);
                const QString previous = f.edit->text();
                f.edit->setText(QString::fromLatin1(typed));
                if (f.edit->OnExit)
                    f.edit->OnExit(f.edit);
                QCOMPARE(int(host.messages().size()), 1);
                const QString said = host.messages()[0].text;
                QVERIFY2(said.startsWith(f.name + QLatin1Char(':')), qPrintable(said));
                QCOMPARE(f.edit->text(), previous);
            }
        }
        PU_TX_DE_FB->Hide();
    }

    /// A post series the catalogue does not hold is refused where it is
    /// chosen, naming it, and the series taken before stays chosen; every
    /// series the workbench offers is taken.
    void post_series_unknown_to_the_catalogue_is_refused()
    {
        ScriptedDialogHost host;
        TRadioGroup* series = Statik1->RadioGroup6;
        series->items().Clear();
        for (const QString& item : {frame_parts::kProfile80, frame_parts::kProfile100, frame_parts::kProfile100160,
                                    QStringLiteral("TP T 120")})
            series->items().Add(item);
        for (int i = 0; i < 3; ++i) {
            series->setItemIndex(i);
            QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
        }
        series->setItemIndex(3);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("TP T 120 ist im Katalog nicht vorhanden. Die bisherige Reihe bleibt."));
        QCOMPARE(series->itemIndex(), 2);
    }

    void spacing_refused_with_its_message()
    {
        ScriptedDialogHost host;
        Statik1->CheckBoxEB2->setChecked(true);
        PU_TX_DE_FB->Edit_EB2->setText(QStringLiteral("1291"));
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Ebene 1 ... 3 Lage der Bauteile überprüfen oder korrigieren\n"
                                                         "Abstand > 210 mm"));
        QCOMPARE(ohne().RecordCount(), 0);
    }

    // A second "Übernehmen" replaces the portal instead of doubling it; the
    // replaced rows are kept as undo copies.
    void second_portal_replaces_the_first()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Button3->Click();
        QVERIFY(host.messages().empty());
        QCOMPARE(ohne().RecordCount(), 3);
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(ohne().RecordCount(), 3);
        QCOMPARE(count_kind(QStringLiteral("TP_E1")), 1);
        TADOQuery undo(DataModule1->ADOConnection_BE);
        undo.setSQL(QStringLiteral("select * from ohne1"));
        undo.Open();
        QCOMPARE(undo.RecordCount(), 3);
        QCOMPARE(berechnung_DE->EditE1->tag(), 1);
        QCOMPARE(berechnung_DE->EditE2->tag(), 0);
        QCOMPARE(Statik1->Panel289->caption(), QStringLiteral(" Trastel TP T 80"));
        QCOMPARE(datenformular->lage0->text(), QStringLiteral("0"));
    }

    void ceiling_portal_then_floor_portal()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->setTag(1);
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        konstruktionsauswahl->SP_UP_DE->setDown(true);
        Statik1->CheckBoxEB2->setChecked(true);
        Statik1->CheckBoxEB3->setChecked(true);
        PU_TX_DE_FB->Button3->Click();
        QVERIFY(host.messages().empty());
        QCOMPARE(ohne().RecordCount(), 6);
        QCOMPARE(count_kind(QStringLiteral("WD")), 1);
        QCOMPARE(datenformular->lage0->text(), QStringLiteral("5000"));
        QCOMPARE(berechnung_DE->EditE3->tag(), 1);
        QVERIFY(find_kind(QStringLiteral("TP_E3")));
        QCOMPARE(ohne().FieldByName(QStringLiteral("Y1")).AsInteger(), 4500);
        // The same portal standing on the floor replaces the hung one with its ceiling.
        PU_TX_DE_FB->setTag(0);
        Statik1->CheckBoxEB3->setChecked(false);
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(count_kind(QStringLiteral("WD")), 0);
        QCOMPARE(ohne().RecordCount(), 4);
        QCOMPARE(berechnung_DE->EditE3->tag(), 0);
    }

    void level_3_without_level_2_writes_nothing()
    {
        ScriptedDialogHost host;
        Statik1->CheckBoxEB3->setChecked(true);   // the preview would clear it
        PU_TX_DE_FB->Button1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages().front().text, QStringLiteral("Ebene 3 ohne Ebene 2 nicht möglich"));
        QCOMPARE(ohne().RecordCount(), 0);
    }

    // The reset leaves no verdict on the page; the release comes at tick 6.
    void results_page_sequence()
    {
        Statik1->Panel202->setCaption(QStringLiteral("< L/200"));
        Statik1->Panel202->setColor(clLime);
        Statik1->findChild<TPanel*>(QStringLiteral("Panel361"))->setCaption(QStringLiteral("4,20"));
        Statik1->Panel258->setCaption(QStringLiteral("0"));
        PU_TX_DE_FB->Timer2->setTag(-1);
        PU_TX_DE_FB->Timer2->setEnabled(true);
        PU_TX_DE_FB->Timer2->fire();
        QCOMPARE(Statik1->Panel202->caption(), QString());
        QVERIFY(Statik1->Panel202->color() != clLime);
        QCOMPARE(Statik1->findChild<TPanel*>(QStringLiteral("Panel361"))->caption(), QString());
        QCOMPARE(Statik1->findChild<TPanel*>(QStringLiteral("Panel216"))->caption(), QStringLiteral("Biegemomente M d"));
        for (int i = 0; i < 4; ++i)
            PU_TX_DE_FB->Timer2->fire();
        QCOMPARE(Statik1->Panel258->caption(), QStringLiteral("0"));
        PU_TX_DE_FB->Timer2->fire();
        QCOMPARE(Statik1->Panel258->caption(), QStringLiteral("1"));
        for (int i = 0; i < 6; ++i)
            PU_TX_DE_FB->Timer2->fire();
        QVERIFY(!PU_TX_DE_FB->Timer2->enabled());
        QCOMPARE(PU_TX_DE_FB->Timer2->tag(), 11);
    }

    void preview_of_the_ceiling_portal()
    {
        PU_TX_DE_FB->setTag(1);
        Statik1->CheckBoxEB2->setChecked(true);
        Statik1->CheckBoxEB3->setChecked(true);
        PU_TX_DE_FB->Show();
        PU_TX_DE_FB->Timer1Timer(nullptr);
        QCOMPARE(PU_TX_DE_FB->PaintBox1->width(), 600);
        QCOMPARE(PU_TX_DE_FB->PaintBox1->height(), 500);
        PU_TX_DE_FB->PaintBox1Paint(nullptr);
        QCOMPARE(PU_TX_DE_FB->Edit_EB3->top(), 140);
        QCOMPARE(PU_TX_DE_FB->Edit_EB2->top(), 275);
        QCOMPARE(PU_TX_DE_FB->Edit_EB1->top(), 410);
        QVERIFY(PU_TX_DE_FB->Edit_EB3->isVisible());
        QCOMPARE(DBTeile->tag(), 0);
        // The shared draw target is the editor's again after the preview,
        // whatever it held before.
        DBTeile->setTag(5);
        PU_TX_DE_FB->PaintBox1Paint(nullptr);
        QCOMPARE(DBTeile->tag(), 0);
        pontix_test::save_screenshot(PU_TX_DE_FB, QStringLiteral("frames_portal_form"));
        // Level 2 cleared: level 3 goes with it.
        Statik1->CheckBoxEB2->setChecked(false);
        PU_TX_DE_FB->PaintBox1Paint(nullptr);
        QVERIFY(!Statik1->CheckBoxEB3->checked());
        QVERIFY(!PU_TX_DE_FB->Edit_EB3->isVisible());
        PU_TX_DE_FB->Close();
    }

    void frame_part_lengths_and_refusal()
    {
        ScriptedDialogHost host;
        datenmodulTrastel->Panel1->setTag(-1);
        datenmodulTrastel->setTag(30);
        datenmodulTrastel->Show();
        QVERIFY(datenmodulTrastel->Panel2->isVisible());
        datenmodulTrastel->Edit3->setText(QStringLiteral("0"));
        QVERIFY(!datenmodulTrastel->BitBtn1->isEnabled());
        datenmodulTrastel->Edit3->setText(QStringLiteral("500"));
        datenmodulTrastel->Edit4->setText(QStringLiteral("99"));
        QVERIFY(datenmodulTrastel->BitBtn1->isEnabled());
        datenmodulTrastel->Edit1->setText(QStringLiteral("700"));
        Graph01->StatusBar1->Panels(0)->setText(QString());
        datenmodulTrastel->BitBtn1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(ohne().RecordCount(), 0);
        QVERIFY(datenmodulTrastel->isVisible());
        QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
        pontix_test::save_screenshot(datenmodulTrastel, QStringLiteral("frames_part_form"));
        datenmodulTrastel->Edit4->setText(QStringLiteral("350"));
        datenmodulTrastel->BitBtn1Click(nullptr);
        QCOMPARE(ohne().RecordCount(), 1);
        ohne().First();
        QCOMPARE(ohne().FieldByName(QStringLiteral("LK")).AsString(), QStringLiteral("TXWBD"));
        QCOMPARE(ohne().FieldByName(QStringLiteral("Text02")).AsString(), QStringLiteral("TXSTA-0"));
        QCOMPARE(ohne().FieldByName(QStringLiteral("XL3")).AsInteger(), 350);
        QCOMPARE(ohne().FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("STA T 80"));
        QVERIFY(!datenmodulTrastel->isVisible());
    }

    // A change overwrites the row it was opened for, found by its ID, even
    // when a sort has moved that row to another record number.
    void frame_part_change_overwrites_its_row()
    {
        ScriptedDialogHost host;
        for (const char* x : {"900", "300"}) {
            ohne().Append();
            ohne().FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("TXWBD"));
            ohne().FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("STA T 80"));
            ohne().FieldByName(QStringLiteral("X1")).setAsString(QLatin1String(x));
            ohne().Post();
        }
        ohne().First();
        const qint64 id = ohne().FieldByName(QStringLiteral("ID")).AsInteger();   // the part at x 900
        ohne().setSort(QStringLiteral("X1"));
        datenmodulTrastel->setTag(30);
        datenmodulTrastel->Panel10->setTag(1);
        datenmodulTrastel->Show();
        datenmodulTrastel->Panel1->setTag(1);   // its record number before the sort
        datenmodulTrastel->changeId = id;
        datenmodulTrastel->Edit1->setText(QStringLiteral("950"));
        datenmodulTrastel->Edit4->setText(QStringLiteral("200"));
        datenmodulTrastel->BitBtn1Click(nullptr);
        QCOMPARE(ohne().RecordCount(), 2);
        QVERIFY(ohne().Locate(QStringLiteral("ID"), id));
        QCOMPARE(ohne().FieldByName(QStringLiteral("X1")).AsInteger(), 950);
        QCOMPARE(ohne().FieldByName(QStringLiteral("XL3")).AsInteger(), 200);
        QCOMPARE(datenmodulTrastel->changeId, qint64(0));
        int at300 = 0;
        for (ohne().First(); !ohne().Eof(); ohne().Next())
            at300 += ohne().FieldByName(QStringLiteral("X1")).AsInteger() == 300;
        QCOMPARE(at300, 1);
    }

    // Under a ceiling with anchors the 100 profile hangs from the ceiling:
    // 3000 - 100 = 2900 for the row and the construction level.
    void frame_profile_under_an_anchor_ceiling()
    {
        ScriptedDialogHost host;
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        konstruktionsauswahl->SP_DE_AN->setDown(true);
        datenformular->Edit3->setText(QStringLiteral("3000"));
        Datenmodul_TPTXX->Show();
        TADOQuery* q = DataModule1->ADOQuery_TPT;
        QCOMPARE(q->RecordCount(), 2);
        QVERIFY(q->Locate(QStringLiteral("Profil"), QStringLiteral("TP T 100")));
        // A symmetric profile has one orientation; the values follow the row.
        QVERIFY(!Datenmodul_TPTXX->SpeedButton1->isEnabled());
        QCOMPARE(Datenmodul_TPTXX->Lage->tag(), 0);
        QCOMPARE(Datenmodul_TPTXX->DBEdit1->text(), FloatToStr(q->FieldByName(QStringLiteral("Iy")).AsFloat()));
        Datenmodul_TPTXX->Edit6->setText(QStringLiteral("1500"));
        Datenmodul_TPTXX->BitBtn1Click(nullptr);
        konstruktionsauswahl->SP_DE_AN->setDown(false);
        QVERIFY(host.messages().empty());
        QCOMPARE(ohne().RecordCount(), 1);
        ohne().First();
        QCOMPARE(ohne().FieldByName(QStringLiteral("LK")).AsString(), QStringLiteral("STF"));
        QCOMPARE(ohne().FieldByName(QStringLiteral("Y1")).AsInteger(), 2900);
        QCOMPARE(ohne().FieldByName(QStringLiteral("XL1")).AsFloat(), 1.5);
        QCOMPARE(datenformular->lage0->text(), QStringLiteral("2900"));
        // The y is the member level the construction gives: shown, not typed.
        QVERIFY(Datenmodul_TPTXX->Edit2->readOnly());
        QCOMPARE(Datenmodul_TPTXX->Edit2->text(), QStringLiteral("2900"));
        QVERIFY(!Datenmodul_TPTXX->isVisible());
    }

    // A cantilever at the place of another part is refused with text 927.
    void cantilever_at_an_occupied_place()
    {
        ScriptedDialogHost host;
        ohne().Append();
        ohne().FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("TXWBD"));
        ohne().FieldByName(QStringLiteral("X1")).setAsString(QStringLiteral("0"));
        ohne().FieldByName(QStringLiteral("Richtung")).setAsString(QStringLiteral("0"));
        ohne().Post();
        // The window offers the place beside the frame members the editor's
        // paint lists for the construction: painted now, this one lists none.
        Graph01->PaintBox1Paint(nullptr);
        DF_AK_TXX->Panel1->setTag(-1);
        DF_AK_TXX->Show();
        QCOMPARE(DF_AK_TXX->Lage->tag(), 0);
        QCOMPARE(DF_AK_TXX->StringGrid1->cells(2, 2), QStringLiteral("AK T 80-400"));
        DF_AK_TXX->BitBtn1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
        QCOMPARE(ohne().RecordCount(), 1);
        DF_AK_TXX->Show();
        DF_AK_TXX->Edit_y->setText(QStringLiteral(""));
        DF_AK_TXX->Edit_x->setText(QStringLiteral("x"));
        DF_AK_TXX->BitBtn1Click(nullptr);
        QCOMPARE(ohne().RecordCount(), 1);
        QVERIFY(DF_AK_TXX->isVisible());
        DF_AK_TXX->Close();
    }

    // A floor portal edited in the editor stays a floor portal.
    void editor_updates_a_floor_portal()
    {
        ScriptedDialogHost host;
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(ohne().RecordCount(), 3);
        pu_anpassen->setClientWidth(900);
        pu_anpassen->setClientHeight(700);
        pu_anpassen->Show();
        QCOMPARE(pu_anpassen->HH->caption(), QStringLiteral("80"));
        QCOMPARE(pu_anpassen->RadioGroup1->itemIndex(), 0);
        pu_anpassen->ToolButton6->setTag(0);
        pu_anpassen->PaintBox1Paint(nullptr);
        QCOMPARE(pu_anpassen->Edit5->text(), QStringLiteral("1800"));
        QCOMPARE(pu_anpassen->Edit2->text(), QStringLiteral("1500"));
        QCOMPARE(pu_anpassen->Edit1->text(), QStringLiteral("1000"));
        pu_anpassen->CheckBox2->setChecked(true);
        pu_anpassen->Edit3->setText(QStringLiteral("800"));
        pu_anpassen->Edit1->setText(QStringLiteral("1200"));
        pu_anpassen->ToolButton6Click(nullptr);
        QVERIFY(pu_anpassen->ToolButton5->isEnabled());
        pu_anpassen->PaintBox1Paint(nullptr);
        pontix_test::save_screenshot(pu_anpassen, QStringLiteral("frames_portal_editor"));
        pu_anpassen->ToolButton5Click(nullptr);
        QVERIFY(host.messages().empty());
        QCOMPARE(ohne().RecordCount(), 4);
        QVERIFY(find_kind(QStringLiteral("TP_E2")));
        QCOMPARE(ohne().FieldByName(QStringLiteral("Richtung")).AsInteger(), 0);
        QCOMPARE(ohne().FieldByName(QStringLiteral("W14")).AsInteger(), 800);
        QVERIFY(find_kind(QStringLiteral("TP_V2")));
        QCOMPARE(ohne().FieldByName(QStringLiteral("X1")).AsInteger(), 1700);
        QCOMPARE(berechnung_DE->EditE2->tag(), 1);
        pu_anpassen->Close();
    }

    // The editor's values are taken as typed, in whole millimetres: "1200,4"
    // is a span of 1200 (the digits-only fields once joined it into 12004);
    // a text that is no number is refused naming it when the preview is
    // asked for, the stored value back, and nothing is previewed or changed.
    void editor_takes_values_as_typed_data()
    {
        QTest::addColumn<QString>("typed");   // into the span L
        QTest::addColumn<QString>("shown");   // "" refused
        QTest::newRow("decimal comma") << "1200,4" << "1200";
        QTest::newRow("rounded up") << "1999,5" << "2000";
        QTest::newRow("two commas") << "1,2,3" << "";
        QTest::newRow("letter") << "12a" << "";
        QTest::newRow("outside the drawing") << "99999999999" << "";
    }
    void editor_takes_values_as_typed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ScriptedDialogHost host;
        PU_TX_DE_FB->Button3->Click();
        QCOMPARE(ohne().RecordCount(), 3);
        pu_anpassen->setClientWidth(900);
        pu_anpassen->setClientHeight(700);
        pu_anpassen->Show();
        pu_anpassen->ToolButton6->setTag(0);
        pu_anpassen->PaintBox1Paint(nullptr);
        QCOMPARE(pu_anpassen->Edit1->text(), QStringLiteral("1000"));
        pontix_test::type_over(pu_anpassen->Edit1, typed);
        pu_anpassen->ToolButton6->Click();
        if (shown.isEmpty()) {
            QCOMPARE(int(host.messages().size()), 1);
            QVERIFY2(host.messages().back().text.contains(typed), qPrintable(host.messages().back().text));
            QCOMPARE(pu_anpassen->Edit1->text(), QStringLiteral("1000"));
            QCOMPARE(pu_anpassen->ToolButton6->tag(), 0);
            QVERIFY(!pu_anpassen->ToolButton5->isEnabled());
            QVERIFY(find_kind(QStringLiteral("TP_V2")));
            QCOMPARE(ohne().FieldByName(QStringLiteral("X1")).AsInteger(), 1500);
        } else {
            QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().back().text));
            QCOMPARE(pu_anpassen->Edit1->text(), shown);
            QVERIFY(pu_anpassen->ToolButton5->isEnabled());
            pu_anpassen->ToolButton5->Click();
            QVERIFY(host.messages().empty());
            QVERIFY(find_kind(QStringLiteral("TP_E1")));
            QCOMPARE(ohne().FieldByName(QStringLiteral("XL1")).AsInteger(), shown.toInt());
            QVERIFY(find_kind(QStringLiteral("TP_V2")));
            QCOMPARE(ohne().FieldByName(QStringLiteral("X1")).AsInteger(), shown.toInt() + 500);
        }
        pu_anpassen->Close();
    }

    // Level 3 only with level 2; a series other than the previewed one, or
    // any typed value, disables "Übernehmen" until the next preview.
    void editor_switches_and_series()
    {
        pu_anpassen->CheckBox2->setChecked(true);
        pu_anpassen->Timer1Timer(nullptr);
        QVERIFY(pu_anpassen->CheckBox3->isEnabled());
        QVERIFY(!pu_anpassen->CheckBox3->checked());
        pu_anpassen->CheckBox3->setChecked(true);
        pu_anpassen->CheckBox2->setChecked(false);
        pu_anpassen->Timer1Timer(nullptr);
        QVERIFY(!pu_anpassen->CheckBox3->isEnabled());
        QVERIFY(!pu_anpassen->CheckBox3->checked());

        pu_anpassen->RB_T80_A1->setChecked(true);
        pu_anpassen->RadioGroup1->setItemIndex(0);
        pu_anpassen->ToolButton6Click(nullptr);
        QVERIFY(pu_anpassen->ToolButton5->isEnabled());
        pu_anpassen->RadioGroup1->setItemIndex(1);
        QVERIFY(!pu_anpassen->ToolButton5->isEnabled());
        pu_anpassen->RadioGroup1->setItemIndex(0);
        QVERIFY(!pu_anpassen->ToolButton5->isEnabled());
        pu_anpassen->ToolButton6Click(nullptr);
        pu_anpassen->Edit1->setText(QStringLiteral("1234"));
        QVERIFY(!pu_anpassen->ToolButton5->isEnabled());
        // Released "Ebene" collapses the levels panel.
        pu_anpassen->ToolButton2->setDown(false);
        pu_anpassen->ToolButton2Click(nullptr);
        QVERIFY(pu_anpassen->CategoryPanel1->collapsed());
        pu_anpassen->ToolButton2->setDown(true);
        pu_anpassen->ToolButton2Click(nullptr);
        QVERIFY(!pu_anpassen->CategoryPanel1->collapsed());
    }

    void editor_without_series_keeps_apply_disabled()
    {
        pu_anpassen->RadioGroup1->setItemIndex(-1);
        pu_anpassen->ToolButton6Click(nullptr);
        QVERIFY(!pu_anpassen->ToolButton5->isEnabled());
    }

    void parts_list_window()
    {
        // As the main window's filler lays the lists out.
        const int widths[6] = {60, 80, 80, 80, 300, -1};
        for (TStringGrid* g : {PU_DE_ST->StringGrid1, PU_DE_ST->StringGrid2})
            for (int c = 0; c < 6; ++c)
                g->setColWidths(c, widths[c]);
        PU_DE_ST->StringGrid2->setCells(0, 1, QStringLiteral("2"));
        PU_DE_ST->StringGrid2->setCells(1, 1, QStringLiteral("810001"));
        PU_DE_ST->StringGrid2->setCells(2, 1, QStringLiteral("1800"));
        PU_DE_ST->StringGrid2->setCells(3, 1, QStringLiteral("mm"));
        PU_DE_ST->StringGrid2->setCells(4, 1, QStringLiteral("Trägerprofil TP T 80"));
        PU_DE_ST->StringGrid1->setCells(1, 1, QStringLiteral("810001"));
        PU_DE_ST->StringGrid1->setCells(2, 1, QStringLiteral("4,6"));
        PU_DE_ST->StringGrid1->setCells(3, 1, QStringLiteral("m"));
        PU_DE_ST->StringGrid1->setCells(4, 1, QStringLiteral("TP T 80"));
        PU_DE_ST->Show();
        pontix_test::save_screenshot(PU_DE_ST, QStringLiteral("frames_parts_list"));
        konstruktionsauswahl->SP_UP_FB->setDown(false);
        PU_DE_ST->SpeedButton1Click(nullptr);
        QCOMPARE(PU_DE_ST->tag(), 1);
        PU_DE_ST->Close();
    }

private:
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    int count_kind(const QString& lk)
    {
        int n = 0;
        for (ohne().First(); !ohne().Eof(); ohne().Next())
            n += ohne().FieldByName(QStringLiteral("LK")).AsString() == lk;
        return n;
    }
    bool find_kind(const QString& lk)
    {
        for (ohne().First(); !ohne().Eof(); ohne().Next())
            if (ohne().FieldByName(QStringLiteral("LK")).AsString() == lk)
                return true;
        return false;
    }
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(FramesWindowsTest)
#include "tst_frames_windows.moc"
