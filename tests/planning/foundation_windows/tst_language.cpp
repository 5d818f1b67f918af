// Applying the language to the windows that stay open, the menu
// translators, and the language and print-country dialogs.
#include "testmain.h"
#include "CeilingChain.h"
#include "screenshot.h"

#include "ApplyLanguage.h"
#include "Auswahl_landu.h"
#include "Druck1.h"
#include "Fahnenu.h"
#include "FlagPictures.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "LanguageRegistry.h"
#include "Statik01.h"
#include "TextLookup.h"
#include "TextStore.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "DB.h"
#include "FailureMessages.h"
#include "Report.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QString text_of(QObject* o, TextTarget target)
{
    if (auto* item = dynamic_cast<TMenuItem*>(o))
        return item->caption();
    if (auto* memo = dynamic_cast<TMemo*>(o))
        if (target == TextTarget::MemoText)
            return memo->text();
    auto* c = dynamic_cast<TControl*>(o);
    if (!c)
        return {};
    return target == TextTarget::Hint ? c->hint() : c->caption();
}

QString tool_button3()
{
    return find_named_as<TControl>(ZelPlan, "ToolButton3")->caption();
}

}

class TestLanguage : public QObject {
    Q_OBJECT

    void set_language(int ui) { ZelPlan->BS_OF->setTag(ui); }

private slots:
    void initTestCase()
    {
        load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
        create_all_forms();
        ZelPlan->Timer2->setEnabled(false);  // these tests do not run the program's start-up
        install_language_sources();
    }
    void cleanupTestCase() { destroy_all_forms(); }

    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        set_language(0);
    }

    void lookup_reads_the_main_window_and_the_print_dialog()
    {
        set_language(1);
        QCOMPARE(lookup_text(8), QStringLiteral("Attention!"));
        Drucken->Land1->setTag(10);
        QCOMPARE(lookup_text(8, 10), QStringLiteral("OBS!"));
        Drucken->Land1->setTag(0);
        set_language(-1);
        QCOMPARE(lookup_text(326), QString());
        QCOMPARE(lookup_text(326, 9), QStringLiteral("Neu"));
    }

    void padding_measures_with_the_statics_window_font()
    {
        const QString padded = lookup_text(326, 100);
        QVERIFY(padded.startsWith(QStringLiteral("Neu ")));
        QFontMetrics fm(Statik1->Font().qfont());
        QVERIFY(fm.horizontalAdvance(padded) >= 100);
        QVERIFY(fm.horizontalAdvance(padded.chopped(1)) < 100);
    }

    // (fire flag, ToolButton3.Tag) -> captions of ToolButton1 and ToolButton3.
    void partial_factors_data()
    {
        QTest::addColumn<int>("fire");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("gamma_m");
        QTest::addColumn<QString>("gamma_f");
        QTest::newRow("permanent") << 0 << 135 << "Werkstoff γM = 1,1" << "Einwirkung γF = 1,35 (ständig)";
        QTest::newRow("combined") << 0 << 140 << "Werkstoff γM = 1,1" << "Einwirkung γF = 1,40 (kombiniert)";
        QTest::newRow("variable") << 0 << 150 << "Werkstoff γM = 1,1" << "Einwirkung γF = 1,50 (veränderlich)";
        QTest::newRow("unknown tag keeps the caption") << 0 << 120 << "Werkstoff γM = 1,1" << "unchanged";
        QTest::newRow("fire case") << 1 << 150 << "Werkstoff γM = 1,0" << "Einwirkung γF = 1,00";
        QTest::newRow("other flag keeps both") << 2 << 135 << "unchanged" << "unchanged";
    }
    void partial_factors()
    {
        QFETCH(int, fire);
        QFETCH(int, tag);
        QFETCH(QString, gamma_m);
        QFETCH(QString, gamma_f);
        auto* tb1 = find_named_as<TControl>(ZelPlan, "ToolButton1");
        auto* tb3 = find_named_as<TControl>(ZelPlan, "ToolButton3");
        tb1->setCaption("unchanged");
        tb3->setCaption("unchanged");
        ZelPlan->feuer->setTag(fire);
        tb3->setTag(tag);
        apply_language();
        QCOMPARE(tb1->caption(), gamma_m);
        QCOMPARE(tb3->caption(), gamma_f);
        ZelPlan->feuer->setTag(0);
        tb3->setTag(135);
    }

    void factors_follow_the_number_format()
    {
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().ThousandSeparator = QLatin1Char(',');
        set_language(1);
        ZelPlan->feuer->setTag(0);
        find_named_as<TControl>(ZelPlan, "ToolButton3")->setTag(140);
        apply_language();
        QCOMPARE(tool_button3(), lookup_text(701) + " = 1.40 (" + lookup_text(427) + ")");
        find_named_as<TControl>(ZelPlan, "ToolButton3")->setTag(135);
    }

    // Every registered text of every window built so far follows a switch
    // to English and back.
    void every_registered_window_follows_the_language()
    {
        struct Seen {
            QObject* object;
            TextTarget target;
            QString german;
            QString english;
        };
        std::vector<Seen> seen;
        apply_language();
        for (const LanguageStep& step : language_steps()) {
            QWidget* form = step.form ? step.form() : nullptr;
            if (!form)
                continue;
            for (const LanguageEntry& e : step.entries) {
                QObject* o = e.control.isEmpty() ? form : find_named(form, e.control);
                if (o)
                    seen.push_back({o, e.target, text_of(o, e.target), {}});
            }
        }
        QVERIFY2(seen.size() > 20, "too few registered controls exist to judge");
        set_language(1);
        apply_language();
        int changed = 0;
        for (Seen& s : seen) {
            s.english = text_of(s.object, s.target);
            changed += s.english != s.german;
        }
        set_language(0);
        apply_language();
        for (const Seen& s : seen)
            QCOMPARE(text_of(s.object, s.target), s.german);
        // Texts whose English row equals the German one cannot change.
        QVERIFY2(changed >= int(seen.size()) * 3 / 4, qPrintable(QString("%1 of %2").arg(changed).arg(seen.size())));
        QCOMPARE(Statik1->caption(), QStringLiteral("Statikberechnung"));
    }

    // The samples tab: only the buttons of the samples that show a warning
    // after their calculation say so in their hints, in either language:
    // the four fire samples in either edition, KH02 (a span between L/200
    // and L/100, no statics PDF) in the standard edition.
    void sample_hints_name_the_samples_that_warn()
    {
        const char* const fire[] = {"SpeedButton42", "SpeedButton43", "SpeedButton44", "SpeedButton45"};
        const char* const quiet[] = {"SpeedButton14", "SpeedButton15", "SpeedButton29", "SpeedButton30",
                                     "SpeedButton34", "SpeedButton35", "SpeedButton36", "SpeedButton37",
                                     "SpeedButton38", "SpeedButton39", "SpeedButton40", "SpeedButton41"};
        for (int language : {0, 1})
            for (TSpeedButton* edition : {ZelPlan->SB_4S, ZelPlan->SB_4C}) {
                set_language(language);
                ZelPlan->SB_4S->setDown(edition == ZelPlan->SB_4S);
                ZelPlan->SB_4C->setDown(edition == ZelPlan->SB_4C);
                apply_language();
                const QString warns = lookup_text(1585);
                QVERIFY(!warns.isEmpty());
                int n = 659;
                for (const char* name : fire) {
                    auto* b = find_named_as<TSpeedButton>(ZelPlan, name);
                    QVERIFY2(b, name);
                    QCOMPARE(b->hint(), lookup_text(n++) + QLatin1Char('\n') + warns);
                }
                const QString refused = lookup_text(1586);
                QVERIFY(!refused.isEmpty());
                for (const char* name : quiet) {
                    auto* b = find_named_as<TSpeedButton>(ZelPlan, name);
                    QVERIFY2(b, name);
                    QVERIFY2(!b->hint().contains(warns), name);
                    const bool kh02 = edition == ZelPlan->SB_4S && QLatin1String(name) == QLatin1String("SpeedButton15");
                    if (kh02)
                        QCOMPARE(b->hint(), lookup_text(650) + QLatin1Char('\n') + refused);
                    else
                        QVERIFY2(!b->hint().contains(refused), name);
                }
            }
        set_language(0);
        ZelPlan->SB_4C->setDown(false);
        ZelPlan->SB_4S->setDown(true);
        apply_language();
    }

    // A name is found as a search through the window finds it: its own
    // children before their children. A run in an unchanged language does
    // nothing but reach the controls that appeared since; another language
    // is applied in full.
    void language_applied_when_changed()
    {
        static TForm* window = nullptr;
        window = new TForm(nullptr);
        window->setObjectName("TLanguageProbe");
        auto* panel = new TPanel(window);
        panel->setObjectName("Panel1");
        auto* deep = new TPanel(panel);
        deep->setObjectName("Label1");
        auto* direct = new TPanel(window);
        direct->setObjectName("Label1");
        int after_runs = 0;
        register_language_step({"TLanguageProbe", [] { return static_cast<QWidget*>(window); },
                                {{"Label1", TextTarget::Caption, [] { return lookup_text(326); }},
                                 {"Later1", TextTarget::Caption, [] { return lookup_text(326); }}},
                                [&after_runs](QWidget*) { ++after_runs; }});
        set_language(0);
        apply_language();
        QCOMPARE(direct->caption(), QStringLiteral("Neu"));
        QCOMPARE(deep->caption(), QString());
        QCOMPARE(after_runs, 1);

        direct->setCaption("unchanged");
        apply_language_if_changed();
        QCOMPARE(direct->caption(), QStringLiteral("unchanged"));
        QCOMPARE(after_runs, 1);

        auto* later = new TPanel(panel);
        later->setObjectName("Later1");
        apply_language_if_changed();
        QCOMPARE(later->caption(), QStringLiteral("Neu"));
        QCOMPARE(direct->caption(), QStringLiteral("unchanged"));
        QCOMPARE(after_runs, 2);

        set_language(1);
        apply_language_if_changed();
        QCOMPARE(direct->caption(), QStringLiteral("New"));
        QCOMPARE(later->caption(), QStringLiteral("New"));
        QCOMPARE(after_runs, 3);
        QVERIFY(!unresolved_language_entries().contains("TLanguageProbe.Later1"));

        set_language(0);
        delete window;
        window = nullptr;
        apply_language();
    }

    void pipe_lists_and_structure_tree_are_rebuilt()
    {
        // The workbench's owner builds these controls; stand-ins with the same names.
        auto* media = new TComboBox(Statik1);
        media->setObjectName("ComboBox3");
        media->items().Add("old");
        media->setItemIndex(0);
        auto* tree = new TTreeView(Statik1);
        tree->setObjectName("TreeView1");
        tree->Items()->Add(nullptr, "a");
        tree->Items()->Add(nullptr, "b");
        set_language(1);
        apply_language();
        QCOMPARE(media->items().list(), (QStringList{lookup_text(287), lookup_text(106), lookup_text(171)}));
        QCOMPARE(media->itemIndex(), -1);
        QCOMPARE(tree->Items()->Count(), 1);
        set_language(0);
        apply_language();
        QCOMPARE(tree->Items()->Item(0)->text(), QStringLiteral("Baukörper"));
        delete media;
        delete tree;
    }

    void statics_menu_translation_keeps_recent_items()
    {
        ZelPlan->p11->setCaption("C:/projekt1.stk");
        set_language(1);
        translate_statics_menu();
        QCOMPARE(ZelPlan->Neu2->caption(), QStringLiteral("New"));
        QCOMPARE(ZelPlan->p11->caption(), QStringLiteral("C:/projekt1.stk"));
        set_language(0);
        translate_statics_menu();
        QCOMPARE(ZelPlan->Neu2->caption(), QStringLiteral("Neu"));
        QCOMPARE(ZelPlan->KonstruktionZSP1->caption(), QStringLiteral("Konstruktion >> Zwischenspeicher\t"));
        QVERIFY(!ZelPlan->Speichernunter2->caption().contains('&'));
    }

    // Flag handler -> UI index; the guide glyph is Polish only for Polish.
    void language_flags_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("ui");
        const char* images[] = {"Image_DE", "Image_EN", "Image_PL", "Image_IT", "Image_RU", "Image_CZ",
                                "Image_FR", "Image_LV", "Image_UG", "Image_SP", "Image_Slowakei", "Image_Slowenien"};
        for (int i = 0; i < 12; ++i)
            QTest::newRow(images[i]) << QString(images[i]) << i;
    }
    void language_flags()
    {
        QFETCH(QString, image);
        QFETCH(int, ui);
        set_language(-1);
        auto* flag = find_named_as<TImage>(auswahl_Land, image);
        QVERIFY(flag);
        flag->Click();
        QCOMPARE(ZelPlan->BS_OF->tag(), ui);
        QCOMPARE(ZelPlan->BS_OF->Picture()->Graphic()->toImage(), flag->Picture()->Graphic()->toImage());
        QVERIFY(auswahl_Land->isHidden());
    }

    /// A Polish report printed its pipe lines in German: the ceiling's load
    /// lines are written at the calculation in the print country's language,
    /// which stayed German until a print dialog was shown.
    void report_lines_before_any_print_dialog_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("data");
        QTest::newRow("Polish") << "Image_PL" << "Rura 76,1 x 2,9 St"
                                << "RSW = 1,50 m  DIN 2448 (EN 10220) Woda 1,0 g/cm^3 / Izolacja bez";
        QTest::newRow("English") << "Image_EN" << "Pipe 76,1 x 2,9 St"
                                 << "RSW = 1,50 m  DIN 2448 (EN 10220) Water 1,0 g/cm^3 / Insulation without";
    }
    void report_lines_before_any_print_dialog()
    {
        QFETCH(QString, image);
        QFETCH(QString, name);
        QFETCH(QString, data);
        Drucken->Land1->setTag(0);   // as the print dialog is made
        auto* flag = find_named_as<TImage>(auswahl_Land, image);
        QVERIFY(flag);
        flag->Click();
        ceiling::CeilingRow pipe;
        pipe.LK = QStringLiteral("RR");
        pipe.Bauteil = QStringLiteral("76,1 x 2,9");
        pipe.W10 = 1;     // steel
        pipe.W04 = 1500;  // support span, mm
        pipe.W12 = 1;     // DIN 2448
        pipe.W01 = 0;     // water
        pipe.W08 = 1;     // g/cm^3
        pipe.W03 = 0;     // not insulated
        const ceiling::LoadDescription d = ceiling::pipe_description(pipe, [](int n) { return lookup_text(n, 10); });
        QCOMPARE(d.name, name);
        QCOMPARE(d.data, data);
        Drucken->Land1->setTag(0);
    }

    // A fault on the way to a report or its PDF is told in the program's
    // words: what did not happen, and the cause where the program knows
    // it; the toolkit's English of a conversion or a statement never.
    void faults_in_the_programs_words_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("pdf");
        const QString noValue = QStringLiteral("Es wurde kein Bericht erstellt: ein Wert der Berechnung fehlt. "
                                               "Bitte die Konstruktion neu berechnen.");
        const QString noPdf = QStringLiteral("Es wurde kein PDF erstellt; eine vorhandene Datei bleibt unverändert.");
        const QString workingData = QStringLiteral("Die Arbeitsdaten des Programms konnten nicht gespeichert werden.");
        QTest::newRow("an empty figure") << 0 << noValue + '\n' + noPdf;
        QTest::newRow("a failed statement") << 1 << workingData + '\n' + noPdf;
        QTest::newRow("a full disk") << 2 << workingData + QStringLiteral("\nDer Datenträger ist voll.\n") + noPdf;
        QTest::newRow("a fault of the library") << 3 << noPdf;
    }
    void faults_in_the_programs_words()
    {
        QFETCH(int, fault);
        QFETCH(QString, pdf);
        const auto raise = [fault]() -> QVariant {
            switch (fault) {
            case 0: return StrToFloat(QString());
            case 1: throw EDatabaseError(QStringLiteral("SQL error in \"INSERT\": constraint failed"));
            case 2: throw EDatabaseError(QStringLiteral("SQL error in \"INSERT\": disk full"), DatabaseFailure::DiskFull);
            default: throw std::runtime_error("std::bad_alloc");
            }
        };
        try {
            raise();
            QFAIL("nothing was raised");
        } catch (const std::exception& e) {
            QCOMPARE(pdf_not_made_message(e), pdf);
        }
        // The report's run stops on the same fault with the same words:
        // the first line without the PDF's.
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("t.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><page><band height='10'>"
                "<text width='150' height='8'>[Wert]</text></band></page></report>\n");
        f.close();
        Report report;
        QVERIFY(report.LoadFromFile(f.fileName()));
        report.setVariableProvider([&raise](const QString&) { return raise(); });
        QVERIFY(!report.PrepareReport());
        const QString notPrepared = QStringLiteral("Der Bericht kann nicht aufbereitet werden.");
        const QString expected = fault == 0   ? pdf.section(QLatin1Char('\n'), 0, 0)
                                 : fault == 2 ? notPrepared + QLatin1Char(' ') + pdf.section(QLatin1Char('\n'), 0, 1)
                                              : notPrepared;
        QCOMPARE(report.lastError(), expected);
    }

    void guide_glyph_is_polish_only_for_polish()
    {
        auswahl_Land->Image_PLClick(nullptr);
        const QImage polish = ZelPlan->SpeedButton66->glyph();
        auswahl_Land->Image_ENClick(nullptr);
        const QImage english = ZelPlan->SpeedButton66->glyph();
        auswahl_Land->Image_DEClick(nullptr);
        QVERIFY(!polish.isNull());
        QVERIFY(polish != english);
        QCOMPARE(ZelPlan->SpeedButton66->glyph(), english);
    }

    void cancelling_keeps_the_language()
    {
        set_language(3);
        ScriptedDialogHost host;
        host.onShowModal([](QWidget*) {
            auswahl_Land->Button1->Click();
            return int(mrCancel);
        });
        auswahl_Land->ShowModal();
        QCOMPARE(ZelPlan->BS_OF->tag(), 3);
        QVERIFY(host.unexpected().isEmpty());
    }

    void settings_language_selection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ui");
        const int ui[] = {0, 1, 2, 4, 6, 5, 8, 9, 7, 3, 10, 11};
        for (int i = 0; i < 12; ++i)
            QTest::addRow("settings %d", i) << i << ui[i];
    }
    void settings_language_selection()
    {
        QFETCH(int, index);
        QFETCH(int, ui);
        auswahl_Land->select_settings_language(index);
        QCOMPARE(ZelPlan->BS_OF->tag(), ui);
        QCOMPARE(ZelPlan->ComboBox2x->tag(), 10 * (index + 1));
    }
    void settings_language_outside_the_list_changes_nothing()
    {
        auswahl_Land->select_settings_language(1);
        for (int index : {-1, 12, 1000}) {
            auswahl_Land->select_settings_language(index);
            QCOMPARE(ZelPlan->BS_OF->tag(), 1);
            QCOMPARE(ZelPlan->ComboBox2x->tag(), 20);
        }
        auswahl_Land->select_settings_language(0);
    }

    // Country button -> print index and the language its reports use.
    void print_countries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("text8");
        QTest::newRow("Germany") << "Buttondeu" << 0 << "Achtung!";
        QTest::newRow("England") << "Buttoneng" << 1 << "Attention!";
        QTest::newRow("France") << "Buttonfranz" << 2 << "Attention!";
        QTest::newRow("Hungary") << "Buttonung" << 3 << "Figyelem!";
        QTest::newRow("Latvia") << "ButtonLV" << 15 << "Uzmanību!";
        QTest::newRow("Italy") << "Buttonital" << 4 << "Attenzione!";
        QTest::newRow("Russia") << "ButtonRus" << 14 << "Внимание!";
        QTest::newRow("Netherlands") << "Buttonniederl" << 6 << "Attentie!";
        QTest::newRow("Spain") << "Buttonspan" << 7 << "¡Atención!";
        QTest::newRow("Slovakia") << "SB_Slovensko" << 16 << "Pozor!";
        QTest::newRow("Poland") << "Buttonpolen" << 8 << "Uwaga!";
        QTest::newRow("Portugal") << "Buttonportu" << 12 << "Achtung!";
        QTest::newRow("Norway") << "Buttonnorge" << 10 << "OBS!";
        QTest::newRow("Czech Republic") << "Buttontsche" << 5 << "Pozor !";
        QTest::newRow("Slovenia") << "SB_Slowenien" << 17 << "Pozor!";
        QTest::newRow("Sweden (hidden)") << "Buttonschwed" << 11 << "Attention!";
        QTest::newRow("Croatia (hidden)") << "Buttonkroat" << 13 << "Attention!";
    }
    void print_countries()
    {
        QFETCH(QString, button);
        QFETCH(int, country);
        QFETCH(QString, text8);
        auto* b = find_named_as<TSpeedButton>(Fahnen, button);
        QVERIFY(b);
        b->Click();
        QCOMPARE(Drucken->Land1->tag(), country);
        QCOMPARE(Drucken->Land1->glyph(), b->glyph());
        QCOMPARE(lookup_text(8, 10), text8);
        Drucken->Land1->setTag(0);
    }

    void country_dialog_activation()
    {
        set_language(0);
        Fahnen->FormActivate(Fahnen);
        QCOMPARE(Fahnen->caption(), QStringLiteral("Länderauswahl"));
        QCOMPARE(Fahnen->Buttondeu->hint(), QStringLiteral("Deutschland"));
        QCOMPARE(Fahnen->Button1->caption(), QStringLiteral("Abbruch"));
        QCOMPARE(Fahnen->Buttontsche->hint(), QString());
        QCOMPARE(Fahnen->ButtonLV->hint(), QStringLiteral("Latvia"));
        QVERIFY(!Fahnen->Buttonschwed->visible());
        QVERIFY(!Fahnen->Buttonkroat->visible());
        QVERIFY(Fahnen->Buttonschwed->glyph().isNull());
        set_language(1);
        Fahnen->FormActivate(Fahnen);
        QCOMPARE(Fahnen->Buttondeu->hint(), lookup_text(592));
        QCOMPARE(Fahnen->caption(), lookup_text(709));
    }

    void screenshots()
    {
        auswahl_Land->Show();
        QVERIFY(QTest::qWaitForWindowExposed(auswahl_Land, 60000));
        pontix_test::save_screenshot(auswahl_Land, "foundation_language_dialog");
        auswahl_Land->Hide();
        set_language(0);
        Fahnen->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Fahnen, 60000));
        pontix_test::save_screenshot(Fahnen, "foundation_country_dialog_de");
        Fahnen->Hide();
        set_language(1);
        Fahnen->Show();
        pontix_test::save_screenshot(Fahnen, "foundation_country_dialog_en");
        Fahnen->Hide();
    }
};

PONTIX_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
