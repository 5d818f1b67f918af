// Rules of the start, the update, the editions and the usage level.
#include "testmain.h"

#include "Editions.h"
#include "ShellFiles.h"
#include "StartupRules.h"
#include "SysUtils.h"
#include "UpdateRules.h"
#include "UsageLevel.h"

class TestShellRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void command_file_by_extension_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("kind");
        QTest::newRow("stk") << "/p/a.stk" << int(CommandFileKind::Construction);
        QTest::newRow("STK in capitals") << "/p/A.STK" << int(CommandFileKind::Construction);
        QTest::newRow("St2 mixed") << "/p/a.St2" << int(CommandFileKind::Construction2);
        QTest::newRow("fpl") << "x.fpl" << int(CommandFileKind::LBend);
        QTest::newRow("FPU") << "x.FPU" << int(CommandFileKind::UBend);
        QTest::newRow("fpa") << "x.fpa" << int(CommandFileKind::Axial);
        QTest::newRow("fpb") << "x.fpb" << int(CommandFileKind::Trestle);
        QTest::newRow("dat file") << "/p/messwerte.dat" << int(CommandFileKind::None);
        QTest::newRow("other") << "/p/a.txt" << int(CommandFileKind::None);
        QTest::newRow("short") << "st" << int(CommandFileKind::None);
        QTest::newRow("no ending") << "/p/FP_31_L-Bogen" << int(CommandFileKind::None);
    }
    void command_file_by_extension()
    {
        QFETCH(QString, argument);
        QFETCH(int, kind);
        QCOMPARE(int(command_file_kind(argument)), kind);
        const QString file = command_line_file({"Pontix", argument});
        QCOMPARE(file.isEmpty(), kind == int(CommandFileKind::None));
        QCOMPARE(pfad_dat_text(file), file.isEmpty() ? QString("pfad_dat") : argument);
        // What is not opened is named to the user, never dropped unsaid.
        QCOMPARE(command_line_file_not_opened({"Pontix", argument}), file.isEmpty() ? argument : QString());
    }

    void options_and_no_argument_name_no_file()
    {
        QCOMPARE(command_line_file_not_opened({"Pontix"}), QString());
        QCOMPARE(command_line_file_not_opened({"Pontix", "-platform"}), QString());
        QCOMPARE(command_line_file_not_opened({"Pontix", ""}), QString());
    }

    void single_instance_message_by_language_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("German") << 1031 << "Die Anwendung kann nicht mehrfach gestartet werden";
        QTest::newRow("Swiss German") << 2055 << "Die Anwendung kann nicht mehrfach gestartet werden";
        QTest::newRow("Russian") << 1049 << "The application cannot be launched several times";
        QTest::newRow("Czech") << 1029 << "The application cannot be launched several times";
        QTest::newRow("Polish") << 1045 << "Program mozna otworzyc tylko jednokrotnie";
        QTest::newRow("French") << 1036 << QString::fromUtf8("L'application ne peut pas être ouverte plus d'une fois");
        QTest::newRow("Italian") << 1040 << "Application already started";
        QTest::newRow("Dutch") << 1043 << "Application already started";
    }
    void single_instance_message_by_language()
    {
        QFETCH(int, id);
        QFETCH(QString, message);
        QCOMPARE(single_instance_message(id), message);
    }

    void locale_tables()
    {
        // de-CH: German, code 11 from the locale table, 10 once the settings select German again.
        QCOMPARE(locale_language(2055)->ui_language, 0);
        QCOMPARE(locale_code(2055, 20), 11);
        QCOMPARE(settings_language_code(locale_language(2055)->settings_index), 10);
        QVERIFY(!locale_language(1043));   // Dutch: no group
        QCOMPARE(locale_code(1043, 20), 20);
        QCOMPARE(locale_language(1049)->ui_language, 4);
        QCOMPARE(locale_language(1049)->settings_index, 3);
        QCOMPARE(locale_code(3084, 20), 51);
        QCOMPARE(locale_code(22538, 20), 80);
        // settings index -> UI language, cross-checked against the locale table
        for (int id : {1031, 1033, 1045, 1049, 1036, 1029, 1038, 3082, 1062, 1040, 1051, 1060}) {
            const auto l = locale_language(id);
            QCOMPARE(settings_index_ui_language(l->settings_index), l->ui_language);
        }
    }

    void start_up_texts_and_sizes()
    {
        const QString line150 = QString(49, 'a') + QString(101, 'b');
        QCOMPARE(recent_menu_caption(line150), QString(101, 'b'));
        QCOMPARE(recent_menu_caption("kurz"), QString("kurz"));
        // A line break of the name keeps the entry on one line.
        QCOMPARE(recent_menu_caption("/w/zwei\nZeilen\r\n.stk"), QString::fromUtf8("/w/zwei↵Zeilen↵.stk"));
        // The menu shows "a&b.st2" as it is named, not "ab.st2".
        QCOMPARE(recent_menu_caption("/w/a&b.st2"), QString("/w/a&&b.st2"));
        QCOMPARE(short_product_caption("5.5.8"), QString("Pontix 5.5"));
        QCOMPARE(banner_height(1000, 60), 180);   // 188 stepped down
        QCOMPARE(banner_height(655, 60), 119);    // below 120 it stays
        QCOMPARE(banner_width(400, 180), 360);
        QCOMPARE(element_list_height(3, 900), 275);
        QCOMPARE(element_list_height(40, 900), 839);
        QCOMPARE(load_factor_caption(QString::fromUtf8("Einwirkung γF"), 1.40, "kombiniert"),
                 QString::fromUtf8("Einwirkung γF = 1,40 (kombiniert)"));
    }

    void docking_layout()
    {
        DockInput in;
        in.width = 1300;
        in.client_width = 1300;
        in.height = 900;
        in.client_height = 900;
        in.top_offset = 80;
        in.statics_width = 400;
        const DockLayout d = dock_layout(in);
        QCOMPARE(d.lbend_panel7, 633);
        QCOMPARE(d.lbend_panel9, 333);
        QCOMPARE(d.trestle_panel9, 442);
        QCOMPARE(d.trestle_panel15, 342);
        QCOMPARE(d.trestle_panel14, 250);
        QCOMPARE(d.trestle_panel55, 350);
        QCOMPARE(d.editor.left, 400);
        QCOMPARE(d.editor.width, 900);
        QCOMPARE(d.editor.height, 820);
        QCOMPARE(d.start.top, 80);
    }

    void autosave_counter()
    {
        // no path: counter back to 1, nothing saved
        AutosaveTick t = autosave_tick(3, "", true, 1);
        QCOMPARE(t.counter, 1);
        QVERIFY(!t.save);
        QCOMPARE(t.interval_ms, -1);
        // with a path: 1 -> 2 (interval set), 2 -> 3, the third saves
        const QString path = "/home/u/projekt.stk";
        t = autosave_tick(1, path, true, 1);
        QCOMPARE(t.interval_ms, 600000);
        QCOMPARE(t.counter, 2);
        QVERIFY(!t.save);
        t = autosave_tick(2, path, true, 1);
        QVERIFY(!t.save);
        t = autosave_tick(3, path, true, 1);
        QVERIFY(t.save);
        QCOMPARE(t.counter, 3);
        // switched off: interval left alone, no save, notice hidden
        t = autosave_tick(3, path, false, 1);
        QVERIFY(!t.save);
        QCOMPARE(t.interval_ms, -1);
        QCOMPARE(t.indicator, AutosaveTick::Hide);
        // no valid interval item: nothing saved
        QVERIFY(!autosave_tick(3, path, true, 10).save);
        QCOMPARE(autosave_interval_ms(4), 1800000);
    }

    void version_text_is_checked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("good") << "005-003-004\r\n" << "005-003-004";
        QTest::newRow("with BOM and blanks") << QString(QChar(0xFEFF)) + " 005-003-004 " << "005-003-004";
        QTest::newRow("path traversal") << "../../evil" << "";
        QTest::newRow("separator") << "005-003/004" << "";
        QTest::newRow("letters") << "005-abc-004" << "";
        QTest::newRow("too long") << "005-003-0044" << "";
        QTest::newRow("empty") << "" << "";
    }
    void version_text_is_checked()
    {
        QFETCH(QString, text);
        QFETCH(QString, version);
        QCOMPARE(version_from_file_text(text), version);
    }

    void update_names()
    {
        const QString s = "https://h.example";
        QCOMPARE(installer_url(s, "005-003-004"), QString("https://h.example/install/Pontix_Installation_005-003-004.exe"));
        QCOMPARE(installer_local_name("005-003-004"), QString("Pontix_Install_005-003-004.exe"));
        QCOMPARE(version_file_url(s), QString("https://h.example/install/versionsnummerN.txt"));
        QCOMPARE(download_percent(50, 0), 50);
        QCOMPARE(download_percent(500, 0), 100);   // an unknown size never shows more than 100 %
        QCOMPARE(download_percent(1, 3), 33);
        QCOMPARE(update_server_from_text("https://upd.example.org/\r\n"), QString("https://upd.example.org"));
        QCOMPARE(update_server_from_text("file:///etc/passwd"), default_update_server());
        QCOMPARE(update_server_from_text(""), default_update_server());
        QVERIFY(!update_server_configured(update_server_from_text("")));
        QVERIFY(!update_server_configured(QString()));
        QVERIFY(update_server_configured(update_server_from_text("https://upd.example.org/")));
        QCOMPARE(old_installer_names().size(), 410);
        QVERIFY(old_installer_names().contains("Pontix_Install_005-002-007.exe"));
        QCOMPARE(obsolete_update_files().size(), 16);
    }

    void editions()
    {
        QCOMPARE(edition_of_type_tag(";C4;"), std::optional<Edition>(Edition::Customer));
        QCOMPARE(edition_of_type_tag(";S4;"), std::optional<Edition>(Edition::Standard));
        QVERIFY(!edition_of_type_tag(";XX;"));
        QCOMPARE(manual_file_name(Edition::Customer), QString("handbuch_Ovrik.pdf"));
        QCOMPARE(manual_page_shown(Edition::Customer, 16), std::optional<bool>(false));
        QCOMPARE(manual_page_shown(Edition::Customer, 37), std::optional<bool>(false));
        QCOMPARE(manual_page_shown(Edition::Standard, 15), std::optional<bool>(false));
        QCOMPARE(manual_page_shown(Edition::Standard, 16), std::optional<bool>(true));
        QVERIFY(!manual_page_shown(Edition::Standard, 13));
        QVERIFY(!manual_page_shown(Edition::Customer, 0));
        QCOMPARE(guide_file_for_choice(3), QString("BSLF_DE.pdf"));
        QCOMPARE(guide_file_for_choice(-1), QString());
    }

    void usage_level()
    {
        const QDate today(2024, 5, 17);
        QCOMPARE(usage_line(today, "0003"), QString("0248;05;17;0003;"));
        QStringList lines{"0248;05;01;0010;", "0248;05;17;0006;"};
        UsageResult r = compute_usage_level(lines, today, false);
        QCOMPARE(r.sum, 16);
        QCOMPARE(r.days, 16);
        QCOMPARE(r.level, 0);
        lines = QStringList{"0248;05;01;0058;", "0248;05;17;0006;"};
        QCOMPARE(compute_usage_level(lines, today, false).level, 2);
        // a line of 2023-05-16 is dropped, one of 2023-05-17 stays
        lines = QStringList{"0238;05;16;0001;", "0238;05;17;0001;"};
        compute_usage_level(lines, today, false);
        QCOMPARE(lines.first(), QString("0238;05;17;0001;"));
        // December to February counts (12 - 12 + 2) * 30 + (DT - D0)
        lines = QStringList{"0238;12;10;0001;"};
        QCOMPARE(compute_usage_level(lines, QDate(2024, 2, 15), false).days, 65);
        // A line whose day is no date is damaged and dropped: month 52 once
        // made the span negative and the level the day's count over two.
        lines = QStringList{"0248;12;14;0002;", "0248;52;15;0009;", "0248;02;30;0009;"};
        r = compute_usage_level(lines, QDate(2024, 12, 15), false);
        QCOMPARE(lines, QStringList{"0248;12;14;0002;"});
        QCOMPARE(r.days, 1);
        QCOMPARE(r.sum, 2);
        QCOMPARE(r.level, 0);
    }

    void usage_counting_counts_each_save_once()
    {
        const QDate today(2024, 5, 17);
        QStringList lines;
        compute_usage_level(lines, today, false);          // first repaint: "1"
        QCOMPARE(lines, QStringList{"0248;05;17;1;"});
        UsageResult r = compute_usage_level(lines, today, true);
        QCOMPARE(lines, QStringList{"0248;05;17;0002;"});
        QCOMPARE(r.sum, 2);
        compute_usage_level(lines, QDate(2024, 5, 18), true);
        QCOMPARE(lines.last(), QString("0248;05;18;0001;"));
        // a damaged line is dropped instead of stopping every repaint
        lines << "kaputt";
        compute_usage_level(lines, QDate(2024, 5, 18), false);
        QCOMPARE(lines.size(), 2);
    }

    /// Counts of 2147483647 overflowed the sum and the raised count.
    void usage_counts_at_their_limits_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("read");
        QTest::newRow("9999") << "9999" << 9999;
        QTest::newRow("10000") << "10000" << 9999;
        QTest::newRow("int max") << "2147483647" << 9999;
        QTest::newRow("int max + 1") << "2147483648" << 9999;
        QTest::newRow("64-bit max") << "18446744073709551615" << 9999;
        QTest::newRow("past 64 bits") << "99999999999999999999999" << 9999;
        QTest::newRow("0") << "0000" << 0;
    }
    void usage_counts_at_their_limits()
    {
        QFETCH(QString, count);
        QFETCH(int, read);
        const QDate today(2024, 5, 17);
        // Today's line three times over (a damaged list) and one earlier day.
        QStringList lines{"0248;05;01;" + count + ";", "0248;05;16;" + count + ";", "0248;05;17;" + count + ";"};
        UsageResult r = compute_usage_level(lines, today, false);
        QCOMPARE(r.sum, 3 * read);
        QVERIFY(r.level >= 0);
        r = compute_usage_level(lines, today, true);
        const int raised = std::min(read + 1, 9999);
        QCOMPARE(lines.last(), QStringLiteral("0248;05;17;%1;").arg(raised, 4, 10, QLatin1Char('0')));
        QCOMPARE(r.sum, 2 * read + raised);
    }

    void shell_files()
    {
        const auto copies = startup_copies("/P", "/D");
        QCOMPARE(copies.size(), size_t(5));
        for (const auto& c : copies)
            QVERIFY2(c.to.startsWith("/D/") && c.from.startsWith("/P/"), qPrintable(c.to));
        QVERIFY(shutdown_data_files().contains("S1_15_11.png"));
        QVERIFY(shutdown_data_files().contains("Lumdo2022.exe"));
    }
};

PONTIX_TEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
