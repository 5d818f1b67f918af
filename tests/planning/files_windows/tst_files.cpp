#include "testmain.h"
#include "StartupRules.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "ChangeMark.h"
#include "ComCtrls.h"
#include "ConstructionFile.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Druckop.h"
#include "ElementUndo.h"
#include "Vorauswahlu.h"
#include "datenforu.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FileState.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "WholeFile.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "projektstatik.h"
#include "speicher.h"

#include "file_size_limit.h"
#include "test_files.h"

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace pontix_test;


class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void saved_and_opened_again();
    void opened_and_saved_again_keeps_its_bytes();
    void save_as_counts_and_lists();
    void proposed_name_follows_the_setting();
    void refused_files_leave_the_construction_data();
    void refused_files_leave_the_construction();
    void header_restores_the_design_state_data();
    void header_restores_the_design_state();
    void portal_levels_from_the_file();
    void rail_article_completes_the_row();
    void frame_profile_rows_take_todays_catalogue();
    void failed_write_keeps_the_old_file();
    void full_disk_keeps_the_old_file();
    void hostile_texts_saved_and_opened_data();
    void hostile_texts_saved_and_opened();
    void cut_file_refused_with_its_line_data();
    void cut_file_refused_with_its_line();
    void damaged_number_refused_with_line_and_field_data();
    void damaged_number_refused_with_line_and_field();
    void oversized_file_refused_unread();
    void customer_edition_without_kind_is_not_saved();
    void sample_opens_without_becoming_the_current_file();
    void last_opened_file_written_when_it_changes();
    void new_asks_and_resets();
    void new_without_template_finishes();
    void new_leaves_nothing_of_the_last_run();
    void undo_of_three_deletions();
    void open_over_a_construction_leaves_no_undo();
    void store_and_restore();
    void store_filters_and_mismatch();
    void screenshots_after_opening();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    int rows() { return ohne()->RecordCount(); }
    QString write_file(const QString& name, const QStringList& lines);
    QStringList base_lines(const QString& tag = QStringLiteral(";03;"));
    void open_file(const QString& path);
    void small_wall();
    QStringList stored_rows();
    QTemporaryDir dir_;
    QTemporaryDir program_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestFiles::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    WERBUNG->Edit1->setText(program_.path());
    QDir(program_.path()).mkpath(QStringLiteral("Samples"));
    QDir(program_.path()).mkpath(QStringLiteral("Data"));
    QFile::copy(QDir(install_dir()).filePath("Data/pontix11n.qxr"), program_.path() + "/Data/pontix11n.qxr");
    Graph01->resize(1100, 650);
    Graph01->Show();
}

void TestFiles::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFiles::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    DataModule1->ADOConnection_BE->Execute("delete from ohne1");
    ohne()->Open();
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->feuer->setTag(0);
    Statik1->konstruk->setCaption("0");
    projektstatik->Panel1->setCaption(QString());
    // The emptied table is the construction as started: nothing to save.
    change_mark::construction_started();
    ZelPlan->SpeedButton26->setTag(0);
    ZelPlan->Panel28->setTag(0);
    Graph01->Panel17->setCaption(QString());
}

void TestFiles::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

QString TestFiles::write_file(const QString& name, const QStringList& lines)
{
    const QString path = dir_.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(construction_file::encode(lines));
    return path;
}

QStringList TestFiles::base_lines(const QString& tag)
{
    construction_file::ConstructionFile f;
    f.tag = tag;
    f.projectName = QStringLiteral("Halle 3");
    f.projectNumber = QStringLiteral("4711");
    return construction_file::write_lines(f);
}

void TestFiles::open_file(const QString& path)
{
    Graph01->OpenDialog1->FileName = path;
    ZelPlan->SpeedButton14->setTag(0);
    ZelPlan->SpeedButton14Click(ZelPlan);
}

void TestFiles::small_wall()
{
    append_kind_row(ohne(), kind_left_wall);
    append_element(ohne(), "NC7", "MS 41/41", 0,
                   {{"Richtung", 0.0}, {"XL1", 2000.0}, {"W01", 0.0}, {"W27", 210041.0}, {"Y1", 2000.0}});
    append_element(ohne(), "KF", "F", 800, {{"Kraft1", 1.5}, {"Y1", 2000.0}, {"Text01", "F1"}, {"LN", "01"}});
}

void TestFiles::saved_and_opened_again()
{
    small_wall();
    projektstatik->Edit1a->setText("Halle 3");
    projektstatik->Edit1->setText("4711");
    projektstatik->Memo7->setText("Bemerkung eins\r\nzwei");
    Statik1->CheckBox10->setChecked(true);
    Statik1->CheckBox13->setChecked(true);
    BSLF->CheckListBox1->setChecked(4, true);
    // A value with an exponent comes back exactly.
    QVERIFY(ohne()->Locate("LK", "KF"));
    ohne()->Edit();
    ohne()->FieldByName("W30").setAsFloat(0.1 + 0.2 - 0.3);
    ohne()->Post();
    QStringList before;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        before << ohne()->FieldByName("LK").AsString() + "|" + FloatToStr(ohne()->FieldByName("Kraft1").AsFloat()) + "|"
                      + ohne()->FieldByName("Text01").AsString();
    const QString path = dir_.filePath("wand.stk");
    host_->answerFile(path);
    Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    ZelPlan->Speichern2Click(ZelPlan);
    QVERIFY(QFile::exists(path));
    QCOMPARE(projektstatik->Panel1->caption(), path);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
    QCOMPARE(host_->fileRequests().size(), std::size_t(1));

    ZelPlan->Neu2Click(ZelPlan);
    QCOMPARE(rows(), 0);
    QCOMPARE(projektstatik->Edit1a->text(), QString());
    host_->answerFile(path);
    Graph01->BitBtn5Click(Graph01);
    QCOMPARE(rows(), 3);
    QStringList after;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        after << ohne()->FieldByName("LK").AsString() + "|" + FloatToStr(ohne()->FieldByName("Kraft1").AsFloat()) + "|"
                     + ohne()->FieldByName("Text01").AsString();
    // The rail lacked its capacity and centroid distance: the opening takes
    // them from the catalogue as the rail window writes them (article
    // 210041: 1,5 kN, 0,570374 cm).
    QVERIFY(ohne()->Locate("LK", "NC7"));
    QCOMPARE(ohne()->FieldByName("Kraft1").AsFloat(), 1.5);
    QCOMPARE(ohne()->FieldByName("W07").AsFloat(), 0.570374);
    before.replaceInStrings(QStringLiteral("NC7|0|"), QStringLiteral("NC7|1,5|"));
    QCOMPARE(after, before);
    QCOMPARE(projektstatik->Edit1a->text(), QStringLiteral("Halle 3"));
    QCOMPARE(projektstatik->Memo7->lines().Count(), 2);
    {
        TStringList saved;
        saved.LoadFromFile(path);
        QCOMPARE(saved.Strings(saved.Count() - 2), QStringLiteral("STWA;1;0;0;1;"));
    }
    QVERIFY(BSLF->CheckListBox1->checked(4));
    QCOMPARE(projektstatik->Panel1->caption(), path);
    QCOMPARE(ZelPlan->SpeedButton14->tag(), 1);
    QVERIFY(!ZelPlan->SpeedButton28->down());
    TStringList last;
    last.LoadFromFile(construction_files::last_opened_path());
    QCOMPARE(last.list(), QStringList{path});
    // The exponent form is in the file and reads back exactly.
    {
        TStringList saved;
        saved.LoadFromFile(path);
        const construction_file::ReadResult r = construction_file::read_lines(saved.list());
        QVERIFY(r.ok());
        bool seen = false;
        for (const auto& e : r.file.elements)
            if (e[construction_file::LK] == "KF") {
                QCOMPARE(e[construction_file::W10 + 20], QStringLiteral("5,55111512312578E-17"));
                QCOMPARE(construction_file::file_number(e[construction_file::W10 + 20]), 5.55111512312578e-17);
                seen = true;
            }
        QVERIFY(seen);
    }
    // Written again, the file holds the same lines, except the section
    // values the opening renewed from the rail catalogue.
    TStringList first;
    first.LoadFromFile(path);
    ZelPlan->Speichern2Click(ZelPlan);
    TStringList second;
    second.LoadFromFile(path);
    QCOMPARE(second.Count(), first.Count());
    const construction_file::ReadResult a = construction_file::read_lines(first.list());
    const construction_file::ReadResult b = construction_file::read_lines(second.list());
    QVERIFY(a.ok() && b.ok());
    // The painting renews the values it derives; what the user placed stays.
    const QList<int> placed{construction_file::LK, construction_file::Bauteil, construction_file::Text01,
                            construction_file::XYPos, construction_file::Kraft1, construction_file::X1,
                            construction_file::Y1};
    QCOMPARE(b.file.elements.size(), a.file.elements.size());
    for (std::size_t r = 0; r < a.file.elements.size(); ++r)
        for (int k : placed) {
            // The rail's capacity is the catalogue's, filled in on opening.
            if (k == construction_file::Kraft1 && a.file.elements[r][construction_file::LK] == QLatin1String("NC7"))
                continue;
            // An empty number comes back as 0.
            if (construction_file::is_text_field(k))
                QCOMPARE(b.file.elements[r][k], a.file.elements[r][k]);
            else
                QCOMPARE(construction_file::file_number(b.file.elements[r][k]),
                         construction_file::file_number(a.file.elements[r][k]));
        }
    QCOMPARE(b.file.tag, a.file.tag);
    QCOMPARE(b.file.projectName, a.file.projectName);
    QCOMPARE(b.file.projectNumber, a.file.projectNumber);
    QCOMPARE(b.file.fireCode, a.file.fireCode);
    QCOMPARE(b.file.pageDigits, a.file.pageDigits);
    QCOMPARE(b.file.remarks, a.file.remarks);
    QCOMPARE(b.file.blocks, a.file.blocks);
    // A second round changes nothing at all.
    host_->answerFile(path);
    Graph01->BitBtn5Click(Graph01);
    ZelPlan->Speichern2Click(ZelPlan);
    TStringList third;
    third.LoadFromFile(path);
    QCOMPARE(third.list(), second.list());
}

/// A construction saved, opened and saved again: a number the construction
/// never had is written as an empty line, and opening reads it as 0, so the
/// save after the first opening writes 0 on those lines and nothing else
/// changes; from then on opening and saving writes the same bytes, and the
/// opened rows hold the values of the built ones.
void TestFiles::opened_and_saved_again_keeps_its_bytes()
{
    // A new construction, as the program starts one.
    ZelPlan->Neu2Click(ZelPlan);
    vorauswahl->Hide();
    append_kind_row(ohne(), kind_left_wall);
    append_element(ohne(), "KF", "F", 800, {{"Kraft1", 1.5}, {"Y1", 2000.0}, {"Text01", "F1"}, {"LN", "01"}});
    append_element(ohne(), "RR", "DN 50", 1200, {{"XL1", 60.3}, {"Y1", 2000.0}, {"W01", 0.0}});
    const auto values = [this] {
        QStringList rows;
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
            QStringList row;
            for (const QString& name : construction_file::field_names()) {
                if (name == QLatin1String("LN") || name == QLatin1String("ZN"))
                    continue;
                // An empty number reads as 0: the same value.
                const QString text = ohne()->FieldByName(name).AsString();
                row << name + QLatin1Char('=') + (text.isEmpty() ? QStringLiteral("0") : text);
            }
            rows << row.join(QLatin1Char(' '));
        }
        rows.sort();
        return rows;
    };
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto save_as = [this](const QString& path) {
        host_->answerFile(path);
        ZelPlan->Speichernunter2Click(ZelPlan);
        QVERIFY(host_->allAnswersUsed());
    };
    // Drawn as the user sees it placed: the drawing writes each element's
    // extents into the row.
    DBTeile->clear_marks_and_paint(true);
    const QString first = dir_.filePath("round_1.stk");
    save_as(first);
    const QStringList built = values();
    // The rows as built leave numbers empty: the file carries empty lines.
    QVERIFY(bytes(first).contains("\r\n\r\n"));
    QString previous = first;
    for (const char* next : {"round_2.stk", "round_3.stk"}) {
        // Saved, the construction is unmarked: New asks nothing.
        ZelPlan->Neu2Click(ZelPlan);
        vorauswahl->Hide();
        open_file(previous);
        const QStringList opened = values();
        QStringList differ;
        for (qsizetype r = 0; r < std::max(opened.size(), built.size()); ++r) {
            const QStringList a = built.value(r).split(QLatin1Char(' ')), b = opened.value(r).split(QLatin1Char(' '));
            for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k)
                if (a.value(k) != b.value(k))
                    differ << QStringLiteral("row %1: built %2, opened %3").arg(r).arg(a.value(k), b.value(k));
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.mid(0, 12).join(QLatin1Char('\n'))));
        const QString path = dir_.filePath(QLatin1String(next));
        save_as(path);
        const QByteArray a = bytes(previous), b = bytes(path);
        const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
        QStringList lines;
        for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
            if (la.value(i) != lb.value(i))
                lines << QStringLiteral("line %1: \"%2\" / \"%3\"").arg(i).arg(QString::fromUtf8(la.value(i).trimmed()),
                                                                     QString::fromUtf8(lb.value(i).trimmed()));
        if (previous == first) {
            // The first opening reads the empty number lines as 0.
            bool onlyZeros = la.size() == lb.size();
            for (qsizetype i = 0; onlyZeros && i < la.size(); ++i)
                onlyZeros = la[i] == lb[i] || (la[i].trimmed().isEmpty() && lb[i].trimmed() == "0");
            QVERIFY2(onlyZeros && a != b, qPrintable(lines.join(QLatin1Char('\n'))));
            previous = path;
            continue;
        }
        QVERIFY2(a == b, qPrintable(QStringLiteral("%1 holds %2 bytes, %3 after opening it %4:\n%5")
                                        .arg(QFileInfo(previous).fileName()).arg(a.size())
                                        .arg(QFileInfo(path).fileName()).arg(b.size()).arg(lines.join(QLatin1Char('\n')))));
        previous = path;
    }
}

void TestFiles::save_as_counts_and_lists()
{
    WERBUNG->zaehler->setText("00041");
    host_->answerFileCancel();
    ZelPlan->Speichernunter2Click(ZelPlan);
    QCOMPARE(WERBUNG->zaehler->text(), QStringLiteral("00042"));
    TStringList counter;
    counter.LoadFromFile(construction_files::save_counter_path());
    QCOMPARE(counter.list(), QStringList{"00042"});
    WERBUNG->zaehler->setText("99999");
    host_->answerFileCancel();
    ZelPlan->Speichernunter2Click(ZelPlan);
    QCOMPARE(WERBUNG->zaehler->text(), QStringLiteral("100000"));

    // The recent list: the newest on top, three lines, kept in the user's folder.
    const QString a = dir_.filePath("a.stk"), b = dir_.filePath("b.stk"), c = dir_.filePath("c.stk");
    TStringList list;
    for (const QString& p : {a, b, c, dir_.filePath("d.stk")})
        list.Add(p);
    list.SaveToFile(construction_files::recent_list_path());
    projektstatik->Panel1->setCaption(b);
    ZelPlan->Speichern2Click(ZelPlan);   // silent: the file is written where it was
    QVERIFY(QFile::exists(b));
    QCOMPARE(construction_files::read_recent_list(), (QStringList{a, b, c}));
    const QString path = dir_.filePath("neu.stk");
    host_->answerFile(path);
    ZelPlan->Speichernunter2Click(ZelPlan);
    QCOMPARE(construction_files::read_recent_list(), (QStringList{path, a, b}));
    // The menu shows a long path by its end.
    QCOMPARE(ZelPlan->p11->caption(), recent_menu_caption(path));
    QCOMPARE(WERBUNG->Memo2->lines().Strings(0), path);
    QVERIFY(host_->messages().empty());
}

void TestFiles::proposed_name_follows_the_setting()
{
    projektstatik->Edit1->setText("12/7");
    projektstatik->Edit2->setText("Halle 2");
    ZelPlan->Panel3->setCaption("2026-12-12");
    Einstellungen->CheckBox15->setChecked(true);
    host_->answerFileCancel();
    Graph01->Speichernunter1Click(Graph01);
    QCOMPARE(host_->fileRequests().back().fileName, QStringLiteral("_261212_STK_Halle 2"));
    Einstellungen->CheckBox15->setChecked(false);
    host_->answerFileCancel();
    Graph01->Speichernunter1Click(Graph01);
    QCOMPARE(host_->fileRequests().back().fileName, QString());
    Einstellungen->CheckBox15->setChecked(true);
}

void TestFiles::refused_files_leave_the_construction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("01") << "01" << "Sie müssen eine Statikdatei (.stk) öffnen";
    QTest::newRow("pdf") << "pdf" << "Der Vorgang wird abgebrochen";
    QTest::newRow("truncated") << "truncated" << "Zeile";
    QTest::newRow("count") << "count" << "Zeile 28";
    QTest::newRow("missing") << "missing" << "kann nicht gelesen werden";
}

void TestFiles::refused_files_leave_the_construction()
{
    QFETCH(QString, kind);
    small_wall();
    projektstatik->Panel1->setCaption("/keep/this.stk");
    projektstatik->Edit1a->setText("Bleibt");
    Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    QFile::remove(construction_files::last_opened_path());
    QStringList lines = base_lines();
    QString path;
    if (kind == "01") {
        lines[0] = ";01;Halle;0;135;00000000000;";
        path = write_file("alt.stk", lines);
    } else if (kind == "pdf") {
        QFile f(dir_.filePath("doc.pdf"));
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n");
        path = f.fileName();
    } else if (kind == "truncated") {
        construction_file::ConstructionFile file;
        file.elements.resize(3);
        lines = construction_file::write_lines(file);
        lines = lines.mid(0, 30 + 52 * 2 + 10) + lines.mid(lines.size() - 2);
        path = write_file("cut.stk", lines);
    } else if (kind == "count") {
        lines[27] = "";
        path = write_file("count.stk", lines);
    } else {
        path = dir_.filePath("none.stk");
    }
    open_file(path);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QFETCH(QString, expected);
    QVERIFY2(host_->messages().front().text.contains(expected), qPrintable(host_->messages().front().text));
    QCOMPARE(host_->messages().front().caption, lookup_text(284));
    QCOMPARE(rows(), 3);
    QCOMPARE(projektstatik->Panel1->caption(), QStringLiteral("/keep/this.stk"));
    QCOMPARE(projektstatik->Edit1a->text(), QStringLiteral("Bleibt"));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), lookup_text(347));
    QVERIFY(!QFile::exists(construction_files::last_opened_path()));
    Graph01->StatusBar1->Panels(0)->setText(QString());
}

void TestFiles::header_restores_the_design_state_data()
{
    QTest::addColumn<QString>("line0");
    QTest::addColumn<int>("loadTag");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("choiceEnabled");
    QTest::addColumn<QString>("button");
    QTest::newRow("140") << ";03;Halle 3:4711;0;140;00001100000;" << 140 << -2 << true << "";
    QTest::newRow("X300") << ";03;Halle 3:4711;X300°C;100;11111111111;" << 100 << 0 << true << "300 °C";
    QTest::newRow("S300") << ";03;Halle 3:4711;S300°C;100;11111111111;" << 100 << 0 << false << "300 °C";
    QTest::newRow("E80") << ";03;Halle 3:4711;E80°C;100;00000000000;" << 100 << 2 << true << "80 °C";
    QTest::newRow("E70") << ";03;Halle 3:4711;E70°C;100;00000000000;" << 100 << -2 << true << "";
}

void TestFiles::header_restores_the_design_state()
{
    QFETCH(QString, line0);
    QStringList lines = base_lines();
    lines[0] = line0;
    open_file(write_file("header.stk", lines));
    QVERIFY2(host_->messages().empty(), host_->messages().empty() ? "" : qPrintable(host_->messages().front().text));
    QCOMPARE(projektstatik->Edit1a->text(), QStringLiteral("Halle 3"));
    QCOMPARE(projektstatik->Edit1->text(), QStringLiteral("4711"));
    QTEST(ZelPlan->ToolButton3->tag(), "loadTag");
    QFETCH(int, item);
    if (item >= -1)
        QCOMPARE(Statik1->RG_brand->itemIndex(), item);
    QTEST(Statik1->RG_brand->isEnabled(), "choiceEnabled");
    QFETCH(QString, button);
    if (!button.isEmpty())
        QCOMPARE(Graph01->SpeedButtonbrand->caption(), button);
    if (QTest::currentDataTag() == QByteArray("140")) {
        QCOMPARE(ZelPlan->ToolButton3->caption(), ZelPlan->F1401->caption());
        QVERIFY(BSLF->CheckListBox1->checked(4) && BSLF->CheckListBox1->checked(5));
        QVERIFY(!BSLF->CheckListBox1->checked(3));
    } else {
        QCOMPARE(ZelPlan->ToolButton3->tag(), 100);
        QVERIFY(!ZelPlan->ToolButton3->isEnabled());
        QVERIFY(ZelPlan->ToolButton1->caption().endsWith("1,0"));
    }
    if (QTest::currentDataTag() == QByteArray("X300"))
        for (int i = 0; i < 11; ++i)
            QVERIFY(BSLF->CheckListBox1->checked(i));
}

void TestFiles::portal_levels_from_the_file()
{
    construction_file::ConstructionFile f;
    f.tag = ";08;";
    construction_file::ElementRecord beam;
    beam[construction_file::LK] = "TP_E1";
    beam[construction_file::Bauteil] = "TP T 80";
    beam[construction_file::XL1] = "2500";
    beam[construction_file::W10 + 5] = "400";   // W15
    beam[construction_file::W10 + 4] = "900";   // W14
    beam[construction_file::W10 + 3] = "1400";  // W13
    f.elements.push_back(beam);
    Statik1->RadioGroup6->setItemIndex(1);
    open_file(write_file("portal.stk", construction_file::write_lines(f)));
    QVERIFY(host_->messages().empty());
    QCOMPARE(PU_TX_DE_FB->Edit5->text(), QStringLiteral("2500"));
    QCOMPARE(PU_TX_DE_FB->Edit_EB1->text(), QStringLiteral("400"));
    QCOMPARE(PU_TX_DE_FB->Edit_EB2->text(), QStringLiteral("900"));
    QCOMPARE(PU_TX_DE_FB->Edit_EB3->text(), QStringLiteral("1400"));
    QCOMPARE(Statik1->RadioGroup6->itemIndex(), 0);
    QVERIFY(konstruktionsauswahl->SP_UP_FB->down());
    // The labels name the parts as the portal window does when it builds one.
    QCOMPARE(Statik1->Panel289->caption(), QStringLiteral(" Trastel TP T 80"));
    QCOMPARE(Statik1->Panel285->caption(), QStringLiteral(" WBD T 80"));
    QCOMPARE(Statik1->Panel302->caption(), QStringLiteral(" STA T 80"));
    // A standing portal stays standing, a hanging one hangs.
    QVERIFY(!konstruktionsauswahl->SP_UP_DE->down());
    QCOMPARE(PU_TX_DE_FB->tag(), 0);
    f.tag = ";07;";
    construction_file::ElementRecord ceiling;   // the ceiling records its kind
    ceiling[construction_file::LK] = "WD";
    ceiling[construction_file::W01 + 5] = "6";   // W06
    f.elements.push_back(ceiling);
    host_->answerMessage(IDNO);   // the opened portal need not be saved
    open_file(write_file("portal_ceiling.stk", construction_file::write_lines(f)));
    QVERIFY(konstruktionsauswahl->SP_UP_DE->down());
    QVERIFY(!konstruktionsauswahl->SP_UP_FB->down());
    QCOMPARE(PU_TX_DE_FB->tag(), 1);
    QCOMPARE(PU_TX_DE_FB->Edit_EB1->text(), QStringLiteral("400"));
}

void TestFiles::rail_article_completes_the_row()
{
    // 210042: Fy 240, G 0.735937, Iy 0.304994, Wy 0.374378, A 0.9375,
    // EM 170000 in the catalogue; the row takes them as they stand (a
    // modulus rounded to two decimals would put every stress of the rail
    // off).
    construction_file::ConstructionFile f;
    construction_file::ElementRecord rail;
    rail[construction_file::LK] = "NC7";
    rail[construction_file::Bauteil] = "41/41";
    rail[construction_file::Richtung] = "0";
    rail[construction_file::W01] = "1";
    rail[construction_file::XL1] = "2";
    rail[construction_file::W10 + 17] = "210042";
    f.elements.push_back(rail);
    open_file(write_file("rail.stk", construction_file::write_lines(f)));
    QVERIFY(host_->messages().empty());
    ohne()->First();
    QCOMPARE(ohne()->FieldByName("W02").AsFloat(), 240.0);
    QCOMPARE(ohne()->FieldByName("W12").AsFloat(), 0.735937);
    QCOMPARE(ohne()->FieldByName("W19").AsFloat(), 0.735937 * 2);
    QCOMPARE(ohne()->FieldByName("W10").AsFloat(), 0.374378);
    QCOMPARE(ohne()->FieldByName("W11").AsFloat(), 0.304994);
    QCOMPARE(ohne()->FieldByName("W08").AsFloat(), 0.9375);
    QCOMPARE(ohne()->FieldByName("W21").AsFloat(), 170000.0);
    QCOMPARE(Graph01->Panel17->caption(), QStringLiteral("210042"));
    QCOMPARE(ZelPlan->Panel18->caption(), QStringLiteral(" ZnMg"));
    // Five characters: looked up as 000000, the row stays as read.
    f.elements[0][construction_file::W10 + 17] = "21004";
    f.elements[0][construction_file::W02] = "7";
    open_file(write_file("rail5.stk", construction_file::write_lines(f)));
    ohne()->First();
    QCOMPARE(ohne()->FieldByName("W02").AsFloat(), 7.0);
    QCOMPARE(ohne()->FieldByName("W12").AsFloat(), 0.0);
}

/// A portal whose level of the 80/30 an older build generated upright with
/// the whole tube's values (I 42,2 cm^4, 4,9 times too stiff), and a single
/// 80/30 an older build saved flat (orientation 0, drawn 30 mm high): opened,
/// every frame profile row holds the perforated section of today's
/// catalogue about the axis it bends about, and nothing else of the file
/// changes: saved again, it is the file a current build writes.
void TestFiles::frame_profile_rows_take_todays_catalogue()
{
    namespace cf = construction_file;
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto save_as = [this](const QString& path) {
        host_->answerFile(path);
        ZelPlan->Speichernunter2Click(ZelPlan);
        QVERIFY(host_->allAnswersUsed());
    };
    const auto member = [](const char* lk, const char* profile, const char* x, const char* y) {
        cf::ElementRecord r;
        for (int k = 0; k < cf::FieldCount; ++k)
            if (!cf::is_text_field(k))
                r[k] = QStringLiteral("0");
        r[cf::LK] = QLatin1String(lk);
        r[cf::Bauteil] = QString::fromUtf8(profile);
        r[cf::X] = r[cf::X1] = QLatin1String(x);
        r[cf::Y] = r[cf::Y1] = QLatin1String(y);
        r[cf::Richtung] = QStringLiteral("1");
        r[cf::W10 + 11] = QStringLiteral("210000");   // W21
        return r;
    };
    // A row's W10 and W11 as the program holds them.
    const auto section = [this](const QString& lk, const QString& profile) {
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("LK").AsString() == lk && ohne()->FieldByName("Bauteil").AsString() == profile)
                return std::pair{ohne()->FieldByName("W10").AsFloat(), ohne()->FieldByName("W11").AsFloat()};
        return std::pair{-1.0, -1.0};
    };
    const auto near = [](std::pair<double, double> got, double W, double I) {
        return std::abs(got.first - W) <= 1e-5 * W && std::abs(got.second - I) <= 1e-5 * I;
    };
    // The file as this build saves it, then as the older build saved it
    // (`older` puts its values in); the older one opened and saved again.
    const auto round_trip = [&](const char* name, const cf::ConstructionFile& model,
                                const std::function<void(cf::ElementRecord&)>& older) {
        open_file(write_file(QStringLiteral("%1_written.stk").arg(QLatin1String(name)), cf::write_lines(model)));
        const QString today = dir_.filePath(QStringLiteral("%1_today.stk").arg(QLatin1String(name)));
        save_as(today);
        cf::ReadResult read = cf::read_file(today);
        QVERIFY(read.ok());
        for (cf::ElementRecord& r : read.file.elements)
            older(r);
        const QString old = write_file(QStringLiteral("%1_older.stk").arg(QLatin1String(name)), cf::write_lines(read.file));
        QVERIFY(bytes(old) != bytes(today));
        open_file(old);
        QVERIFY(host_->messages().empty());
        const QString again = dir_.filePath(QStringLiteral("%1_again.stk").arg(QLatin1String(name)));
        save_as(again);
        QCOMPARE(bytes(again), bytes(today));
    };

    cf::ConstructionFile portal;
    portal.tag = QStringLiteral(";07;");
    cf::ElementRecord ceiling = member("WD", "Decke", "0", "5000");
    ceiling[cf::W01 + 5] = QStringLiteral("6");   // W06
    ceiling[cf::W01 + 3] = QStringLiteral("5000");   // W04
    portal.elements = {ceiling, member("TP_V1", "TP T 80", "500", "5000"), member("TP_V2", "TP T 80", "1500", "5000"),
                       member("TP_E1", "TP T 80/30", "500", "3500")};
    round_trip("portal", portal, [](cf::ElementRecord& r) {
        if (r[cf::LK].startsWith(QLatin1String("TP_V"))) {
            r[cf::W10] = QStringLiteral("20,4637");
            r[cf::W10 + 1] = QStringLiteral("81,855");
        } else if (r[cf::LK] == QLatin1String("TP_E1")) {
            r[cf::W10] = QStringLiteral("10,5505");
            r[cf::W10 + 1] = QStringLiteral("42,2019");
        }
    });
    // The 80 upright, I 63,49 cm^4 and W 15,87 cm^3; the 80/30 flat, Iz 6,74
    // cm^4 and Wz = 6,74 / 1,5 cm^3.
    QVERIFY(near(section("TP_V1", "TP T 80"), 15.87, 63.49));
    QVERIFY(near(section("TP_V2", "TP T 80"), 15.87, 63.49));
    QVERIFY(near(section("TP_E1", "TP T 80/30"), 6.74 / 1.5, 6.74));

    cf::ConstructionFile wall;
    wall.tag = QStringLiteral(";03;");
    cf::ElementRecord flat = member("STF", "TP T 80/30", "0", "2000");
    flat[cf::W02] = QStringLiteral("0");
    flat[cf::XL1] = QStringLiteral("1,5");
    flat[cf::XL2] = QStringLiteral("30");
    flat[cf::XL3] = QStringLiteral("80");
    cf::ElementRecord steel = member("STF", "HEA 100", "0", "1500");
    steel[cf::XL1] = QStringLiteral("1,5");
    steel[cf::W10] = QStringLiteral("72,8");
    steel[cf::W10 + 1] = QStringLiteral("349");
    wall.elements = {member("WD", "Wand", "0", "0"), flat, steel};
    // The older build's 80/30 stood 30 mm high about y: flat, its Iy and
    // Wy then the weak axis's values of the whole tube.
    round_trip("wall", wall, [](cf::ElementRecord& r) {
        if (r[cf::Bauteil] == QLatin1String("TP T 80/30")) {
            r[cf::W10] = QStringLiteral("5,74627");
            r[cf::W10 + 1] = QStringLiteral("8,61941");
        }
    });
    QVERIFY(near(section("STF", "TP T 80/30"), 6.74 / 1.5, 6.74));
    QVERIFY(near(section("STF", "HEA 100"), 72.8, 349));
}

void TestFiles::failed_write_keeps_the_old_file()
{
    small_wall();
    // A file that cannot be replaced: here a folder stands under its name.
    const QString path = dir_.filePath("belegt.stk");
    QDir().mkpath(path + "/inhalt");
    projektstatik->Panel1->setCaption(path);
    Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    ZelPlan->Panelvorschau->setTag(1);
    ZelPlan->Speichern2Click(ZelPlan);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QVERIFY(host_->messages().front().text.contains(path));
    QVERIFY(QFileInfo(path + "/inhalt").isDir());
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), lookup_text(347));
    QCOMPARE(Graph01->SaveDialog1->Tag, 0);
    QCOMPARE(ZelPlan->Panelvorschau->tag(), 0);
    Graph01->StatusBar1->Panels(0)->setText(QString());
}

void TestFiles::full_disk_keeps_the_old_file()
{
    // A full disk, here the file-size limit at 200 bytes: the file saved
    // before stays whole, the user reads why, the construction keeps its mark.
    small_wall();
    const QString path = dir_.filePath("voll.stk");
    projektstatik->Panel1->setCaption(path);
    ZelPlan->Speichern2Click(ZelPlan);
    const QByteArray before = test_files::read_file(path);
    QVERIFY(before.size() > 500);
    projektstatik->Memo7->setText("eine Bemerkung mehr");
    Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    {
        FileSizeLimit full(200);
        QVERIFY(full.active());
        ZelPlan->Speichern2Click(ZelPlan);
    }
    QCOMPARE(host_->messages().size(), std::size_t(1));
    const QString text = host_->messages().front().text;
    QVERIFY2(text.contains(path), qPrintable(text));
    // The reason from the program's texts, not the C library's words.
    QVERIFY2(text.contains(lookup_text(1872)), qPrintable(text));
    QVERIFY2(!text.contains("Unknown error"), qPrintable(text));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), lookup_text(347));
    QCOMPARE(test_files::read_file(path), before);
    QCOMPARE(QDir(dir_.path()).entryList({"voll.stk*", ".voll.stk*"}, QDir::Files | QDir::Hidden),
             QStringList{"voll.stk"});
    // With room again the same command saves, and the file opens.
    ZelPlan->Speichern2Click(ZelPlan);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
    open_file(path);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(projektstatik->Memo7->lines().Strings(0), QStringLiteral("eine Bemerkung mehr"));
    projektstatik->Memo7->Clear();
}

void TestFiles::hostile_texts_saved_and_opened_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");   // the force label after opening
    QTest::newRow("edge marker") << "STWA 1" << " STWA 1";
    QTest::newRow("picture marker") << "QXR_GRF__A" << " QXR_GRF__A";
    QTest::newRow("CR") << "F\r1" << "F 1";
    QTest::newRow("LF") << "F\n1" << "F 1";
    QTest::newRow("CR LF") << "F\r\n1" << "F 1";
    QTest::newRow("tab") << "F\t1" << "F\t1";
    QTest::newRow("NUL") << QString("F") + QChar(0) + "1" << QString("F") + QChar(0) + "1";
    QTest::newRow("semicolon") << "F;1" << "F,1";
    QTest::newRow("colon") << "F:1" << "F:1";
    QTest::newRow("10 000 characters") << QString(10000, QChar('F')) << QString(10000, QChar('F'));
}

void TestFiles::hostile_texts_saved_and_opened()
{
    // What the program writes, it opens: the text goes into the force label
    // (as the force dialog stores it) and into the project fields.
    QFETCH(QString, typed);
    QFETCH(QString, label);
    small_wall();
    QVERIFY(ohne()->Locate("LK", "KF"));
    ohne()->Edit();
    ohne()->FieldByName("Text01").setAsString(typed);
    ohne()->FieldByName("Text02").setAsString(typed);
    ohne()->Post();
    projektstatik->Edit2->setText(typed.left(60));
    projektstatik->Memo7->setText(typed);
    projektstatik->Memo12->setText(typed);
    const QString path = dir_.filePath("feindlich.stk");
    host_->answerFile(path);
    Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    ZelPlan->Speichernunter2Click(ZelPlan);
    QVERIFY(host_->messages().empty());
    ZelPlan->Neu2Click(ZelPlan);
    QCOMPARE(rows(), 0);
    host_->answerFile(path);
    Graph01->BitBtn5Click(Graph01);
    QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages().front().text));
    QCOMPARE(rows(), 3);
    QVERIFY(ohne()->Locate("LK", "KF"));
    QCOMPARE(ohne()->FieldByName("Text01").AsString(), label);
    QCOMPARE(ohne()->FieldByName("Kraft1").AsFloat(), 1.5);
    QCOMPARE(projektstatik->Panel1->caption(), path);
    QVERIFY(!Trim(projektstatik->Memo12->text()).isEmpty());
    // Saved and opened once more, nothing drifts.
    ZelPlan->Speichern2Click(ZelPlan);
    open_file(path);
    QVERIFY(host_->messages().empty());
    QVERIFY(ohne()->Locate("LK", "KF"));
    QCOMPARE(ohne()->FieldByName("Text01").AsString(), label);
    for (TMemo* m : {projektstatik->Memo7, projektstatik->Memo12})
        m->Clear();
    projektstatik->Edit2->setText(QString());
}

void TestFiles::cut_file_refused_with_its_line_data()
{
    // A saved wall of three records (wall, rail, force) cut after `keep`
    // lines of its element block; -1 and -2: the whole block, without the
    // picture line or without both closing lines.
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("closingKept");   // the two closing lines put back after the cut
    QTest::addColumn<int>("reason");         // text row of the refusal
    QTest::newRow("after the first record") << 52 << false << 1665;
    QTest::newRow("after the second record") << 2 * 52 << false << 1665;
    QTest::newRow("without the closing lines") << 3 * 52 << false << 1665;
    QTest::newRow("without the picture line") << -1 << false << 1665;
    QTest::newRow("inside the last record") << 2 * 52 + 20 << false << 1366;
    QTest::newRow("inside the last record, closing lines kept") << 2 * 52 + 20 << true << 1366;
    QTest::newRow("after the header of the first record") << 1 << false << 1366;
}

void TestFiles::cut_file_refused_with_its_line()
{
    QFETCH(int, keep);
    QFETCH(bool, closingKept);
    QFETCH(int, reason);
    small_wall();
    const QString saved = dir_.filePath("ganz.stk");
    host_->answerFile(saved);
    ZelPlan->Speichern2Click(ZelPlan);
    TStringList whole;
    whole.LoadFromFile(saved);
    QStringList lines;
    for (int i = 0; i < whole.Count(); ++i)
        lines << whole.Strings(i);
    const qsizetype E = lines.size() - 2 - 3 * 52;
    QVERIFY(lines.at(lines.size() - 2).startsWith(QLatin1String("STWA;")));
    QVERIFY(lines.last().startsWith(QLatin1String("QXR_GRF__A;")));
    const QStringList closing = lines.mid(lines.size() - 2);
    QStringList cut = keep >= 0 ? lines.mid(0, E + keep) : lines.mid(0, lines.size() + keep);
    if (closingKept)
        cut << closing;
    const QString path = write_file("abgeschnitten.stk", cut);

    // Opened over a construction of its own, which stays as it was.
    ZelPlan->Neu2Click(ZelPlan);
    small_wall();
    append_element(ohne(), "KF", "F2", 1200, {{"Kraft1", 0.7}, {"Y1", 2000.0}, {"LN", "02"}});
    change_mark::construction_started();   // nothing to save before the opening
    projektstatik->Panel1->setCaption("/keep/this.stk");
    host_->answerFile(path);
    ZelPlan->ffnen2->Click();
    QCOMPARE(host_->messages().size(), std::size_t(1));
    const QString message = host_->messages().front().text;
    // The line named: the last line of a cut record, or the last line the
    // file has when its closing lines are missing.
    const qsizetype last = closingKept ? cut.size() - 2 : cut.size();
    const QString line = lookup_text(1363).arg(last);
    QVERIFY2(message.contains(path) && message.contains(line + QStringLiteral(": ") + lookup_text(reason)),
             qPrintable(line + QStringLiteral(" | ") + message));
    QCOMPARE(host_->messages().front().caption, lookup_text(284));
    QCOMPARE(rows(), 4);
    QCOMPARE(projektstatik->Panel1->caption(), QStringLiteral("/keep/this.stk"));

    // The whole file still opens, without a word.
    host_->answerFile(saved);
    ZelPlan->ffnen2->Click();
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(rows(), 3);
}

void TestFiles::damaged_number_refused_with_line_and_field_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("range");   // the range the message names, empty for no number
    QTest::newRow("force past the range") << "KF" << int(construction_file::Kraft1) << "1E400" << "Zeile 90" << "";
    // A rail of infinite length once opened into an empty screen.
    QTest::newRow("rail length infinite") << "NC7" << int(construction_file::XL1) << "INF" << "Zeile 91" << "";
    QTest::newRow("wall at minus infinity") << "WD" << int(construction_file::X) << "-INF" << "Zeile 84" << "";
    // Finite but far beyond any construction: such a value once opened and
    // stopped the calculation with "'NAN' is not a valid floating point value".
    QTest::newRow("force 1E308") << "KF" << int(construction_file::Kraft1) << "1E308" << "Zeile 90" << "1.000.000";
    QTest::newRow("force -1E308") << "KF" << int(construction_file::Kraft2) << "-1E308" << "Zeile 92" << "1.000.000";
    QTest::newRow("coordinate 1E308") << "NC7" << int(construction_file::X) << "1E308" << "Zeile 84" << "1.000.000";
    QTest::newRow("coordinate past 1 km") << "RR" << int(construction_file::Y1) << "1000001" << "Zeile 87" << "1.000.000";
    QTest::newRow("rail length -1E308") << "NC7" << int(construction_file::XL1) << "-1E308" << "Zeile 91" << "1.000.000";
    QTest::newRow("catalogue value 1E308") << "NC7" << int(construction_file::W10) + 11 << "1,0E308" << "Zeile 118" << "1.000.000.000.000";
    QTest::newRow("last value -1E13") << "AK" << int(construction_file::W35) << "-1E13" << "Zeile 132" << "1.000.000.000.000";
    // A rail's own section: a modulus of 1E-300 once showed a deflection of
    // 300 digits on the results page.
    QTest::newRow("rail modulus 1E-300") << "NC7" << int(construction_file::W10) + 11 << "1E-300" << "Zeile 118" << "1.000 bis 1.000.000";
    QTest::newRow("rail Iy 1E-300") << "NC7" << int(construction_file::W10) + 1 << "1E-300" << "Zeile 108" << "0,001 bis 1.000.000";
    QTest::newRow("rail Wy 1E7") << "NC7" << int(construction_file::W10) << "1E7" << "Zeile 107" << "0,001 bis 1.000.000";
}

void TestFiles::damaged_number_refused_with_line_and_field()
{
    QFETCH(QString, kind);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QFETCH(QString, range);
    small_wall();
    projektstatik->Panel1->setCaption("/keep/this.stk");
    construction_file::ConstructionFile file;
    file.elements.resize(2);
    file.elements[1][construction_file::LK] = kind;
    file.elements[1][construction_file::Richtung] = QStringLiteral("0");
    file.elements[1][field] = text;
    const QString path = write_file("kaputt.stk", construction_file::write_lines(file));
    open_file(path);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    const QString message = host_->messages().front().text;
    QVERIFY2(message.contains(path) && message.contains(line)
                 && message.contains(construction_file::field_names().at(field)) && message.contains(text)
                 && (range.isEmpty() || message.contains(range)),
             qPrintable(message));
    QCOMPARE(rows(), 3);
    QCOMPARE(projektstatik->Panel1->caption(), QStringLiteral("/keep/this.stk"));
}

void TestFiles::oversized_file_refused_unread()
{
    // A large file of another kind: refused with its name, before the
    // construction on screen is touched.
    small_wall();
    const QString path = dir_.filePath("gross.stk");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(construction_file::encode(base_lines()));
        QVERIFY(f.resize(100 * 1024 * 1024));
    }
    open_file(path);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    const QString text = host_->messages().front().text;
    QVERIFY2(text.contains(path) && text.contains("16 MB"), qPrintable(text));
    QCOMPARE(rows(), 3);
    QFile::remove(path);
}

void TestFiles::customer_edition_without_kind_is_not_saved()
{
    ZelPlan->SB_4C->setDown(true);
    for (TToolButton* b : {matrix4C->LW_PontixC, matrix4C->LRW_PontixC, matrix4C->Decke_PontixC, matrix4C->Lager_PontixC})
        b->setDown(false);
    const QString path = dir_.filePath("kunde.stk");
    projektstatik->Panel1->setCaption(path);
    ZelPlan->Speichern2Click(ZelPlan);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QVERIFY(!QFile::exists(path));
    matrix4C->Decke_PontixC->setDown(true);
    ZelPlan->Speichern2Click(ZelPlan);
    QVERIFY(QFile::exists(path));
    ZelPlan->SB_4S->setDown(true);
    matrix4C->Decke_PontixC->setDown(false);
    TStringList lines;
    lines.LoadFromFile(path);
    QVERIFY(lines.Strings(0).startsWith(";C5;"));
}

void TestFiles::sample_opens_without_becoming_the_current_file()
{
    QStringList lines = base_lines();
    const QString sample = program_.path() + "/Samples/KH_01_Traverse_im_Gang.st2";
    QFile::remove(sample);
    QFile f(sample);
    f.open(QIODevice::WriteOnly);
    f.write(construction_file::encode(lines));
    f.close();
    ZelPlan->SpeedButton14->setTag(1);
    ZelPlan->SpeedButton14->Click();
    QVERIFY(host_->messages().empty());
    QCOMPARE(projektstatik->Edit1a->text(), QStringLiteral("Halle 3"));
    QCOMPARE(projektstatik->Panel1->caption(), QString());
    QVERIFY(Graph01->Panel34->caption().endsWith(sample));
    host_->answerFileCancel();
    ZelPlan->Speichern2Click(ZelPlan);
    QCOMPARE(host_->fileRequests().size(), std::size_t(1));
    // A sample the edition does not have: the open error, nothing changes.
    ZelPlan->SB_4C->setDown(true);
    ZelPlan->open_sample(11);
    ZelPlan->SB_4S->setDown(true);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(projektstatik->Edit1a->text(), QStringLiteral("Halle 3"));
}

void TestFiles::last_opened_file_written_when_it_changes()
{
    const QString path = write_file("zuletzt.stk", base_lines());
    const QString last = construction_files::last_opened_path();
    const QByteArray expected = QByteArray("\xEF\xBB\xBF") + (path + QStringLiteral("\r\n")).toUtf8();
    auto held = [&last] {
        QFile f(last);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Another path, the same path without the byte-order mark, no file:
    // written anew.
    for (const QByteArray& before : {QByteArray("\xEF\xBB\xBF/anderer/bau.stk\r\n"), (path + "\r\n").toUtf8(),
                                     QByteArray()}) {
        QFile::remove(last);
        if (!before.isEmpty())
            QVERIFY(write_file_whole(last, before).isEmpty());
        open_file(path);
        QCOMPARE(held(), expected);
    }
    // Holding this path already: left as it is.
    const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile f(last);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    open_file(path);
    QCOMPARE(QFileInfo(last).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    QCOMPARE(held(), expected);
    QCOMPARE(projektstatik->Panel1->caption(), path);
}

void TestFiles::new_asks_and_resets()
{
    small_wall();
    ZelPlan->N5->setEnabled(false);
    // "Yes" with the save dialog cancelled: New stops, nothing is lost.
    Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    host_->answerMessage(IDYES);
    host_->answerFileCancel();
    ZelPlan->Neu2Click(ZelPlan);
    QCOMPARE(rows(), 3);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), lookup_text(347));
    // "No": the construction goes, and so do its undo copies.
    host_->answerMessage(IDNO);
    Statik1->RG_brand->setItemIndex(1);
    ZelPlan->Neu2Click(ZelPlan);
    QCOMPARE(rows(), 0);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
    QVERIFY(!ZelPlan->N5->enabled());
    QVERIFY(!ZelPlan->SpeedButton13->isEnabled());
    QCOMPARE(DataModule1->ADOConnection_BE->Execute("delete from ohne1"), 0);
    QCOMPARE(Statik1->RG_brand->itemIndex(), 5);
    QCOMPARE(Graph01->Panel34->caption(), lookup_text(405));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
    QVERIFY(!druckoption->Memo2->text().isEmpty());
    QCOMPARE(projektstatik->Memo1a->lines().list(), druckoption->Memo2->lines().list());
    // No mark: no question; the counter at 3 opens the pre-selection.
    ZelPlan->SpeedButton26->setTag(3);
    ZelPlan->Neu2Click(ZelPlan);
    QCOMPARE(host_->messages().size(), std::size_t(2));
    // The counter opens the pre-selection from the third New on.
    QCOMPARE(ZelPlan->SpeedButton26->tag(), 4);
    QVERIFY(vorauswahl->isVisible());
    vorauswahl->Hide();
}

void TestFiles::new_without_template_finishes()
{
    const QString shipped = program_.path() + "/Data/pontix11n.qxr";
    QFile::rename(shipped, shipped + ".off");
    projektstatik->Edit1a->setText("alt");
    Statik1->RG_brand->setItemIndex(1);
    ZelPlan->Neu2Click(ZelPlan);
    QFile::rename(shipped + ".off", shipped);
    QCOMPARE(druckoption->Memo2->text(), QString());
    QCOMPARE(projektstatik->Edit1a->text(), QString());
    QCOMPARE(Statik1->RG_brand->itemIndex(), 5);
    vorauswahl->Hide();
}

/// What a calculation and a paint of the last construction left in the
/// tables and hidden fields that the next one reads: a ceiling rail on
/// anchors, whose run writes no support rows, was rated with the last
/// construction's; a portal kept the last rail's designation and the
/// results page the last portal's values and the last rail's section; the
/// buckling check's line stayed hidden as the last run left it.
void TestFiles::new_leaves_nothing_of_the_last_run()
{
    small_wall();
    TADOConnection* db = DataModule1->ADOConnection_BE;
    db->Execute("insert into abschn (X1, X, LK) values (1000, 1000, 'FF')");
    db->Execute("insert into kraft (X1, Kraft) values (1250, 0.3)");
    db->Execute("insert into QK (X1, Querkraft) values (1250, 0.3)");
    DataModule1->ADOQuery_BE_ABSCHN->Close();
    DataModule1->ADOQuery_BE_ABSCHN->Open();
    QCOMPARE(DataModule1->ADOQuery_BE_ABSCHN->RecordCount(), 1);
    ZelPlan->Montageschiene->setCaption("MS 41/62/2,5");
    ZelPlan->Montageschiene->setTag(210013);
    Graph01->LKName->setCaption("Montageschiene");
    speicher->Lang->setText("2400");
    speicher->IY->setText("11,6315");
    speicher->WY->setText("4,4");
    speicher->GK->setText("0,0347");
    Statik1->Memo2->setVisible(false);
    Statik1->Memo2->setText("Ausnutzung (87 %)");
    Statik1->Panel217->setCaption("12,3");
    Statik1->Panel275->setCaption("0,45");
    Statik1->Memo4->setText("im Abschnitt [0 - 1200]");

    host_->answerMessage(IDNO);
    ZelPlan->Neu2Click(ZelPlan);
    vorauswahl->Hide();
    QCOMPARE(DataModule1->ADOQuery_BE_ABSCHN->RecordCount(), 0);
    QCOMPARE(DataModule1->ADOQuery_BE_KRAFT->RecordCount(), 0);
    QCOMPARE(db->Execute("delete from QK"), 0);
    QCOMPARE(ZelPlan->Montageschiene->caption(), QString());
    QCOMPARE(ZelPlan->Montageschiene->tag(), 0);
    QCOMPARE(Graph01->LKName->caption(), QString());
    QCOMPARE(speicher->Lang->text(), QStringLiteral("0"));
    QCOMPARE((QStringList{speicher->IY->text(), speicher->WY->text(), speicher->GK->text()}),
             (QStringList{"0", "0", "0"}));
    // The buckling check's line, as on a fresh start: empty and shown.
    QCOMPARE(Statik1->Memo2->text(), QString());
    QVERIFY(!Statik1->Memo2->isHidden());
    QCOMPARE(Statik1->Panel217->caption(), QString());
    QCOMPARE(Statik1->Panel275->caption(), QString());
    QCOMPARE(Statik1->Memo4->text(), QString());
}

void TestFiles::undo_of_three_deletions()
{
    small_wall();
    // The rows stand as an opened construction's: only what follows is undone.
    DataModule1->undoJournal.reset(*ohne());
    QStringList keys;
    QList<qint64> ids;
    QStringList full;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
        keys << ohne()->FieldByName("LK").AsString();
        ids << ohne()->FieldByName("ID").AsInteger();
        QStringList all;
        for (const QString& c : element_undo::columns())
            all << ohne()->FieldByName(c).AsString();
        full << all.join('|');
    }
    QCOMPARE(keys.size(), 3);
    for (int i = 0; i < 3; ++i) {
        ohne()->First();
        ohne()->Delete();
    }
    QCOMPARE(rows(), 0);
    QVERIFY(ZelPlan->N5->enabled());
    QStringList back;
    for (int i = 0; i < 3; ++i) {
        ZelPlan->N5Click(ZelPlan);
        QCOMPARE(ZelPlan->N5->enabled(), i < 2);
        // The restored row is the one with the highest ID.
        qint64 newest = -1;
        int at = 0;
        for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
            if (ohne()->FieldByName("ID").AsInteger() > newest) {
                newest = ohne()->FieldByName("ID").AsInteger();
                at = ohne()->RecNo();
            }
        ohne()->setRecNo(at);
        back << ohne()->FieldByName("LK").AsString();
        QVERIFY(!ids.contains(newest));
        QStringList all;
        for (const QString& c : element_undo::columns())
            all << ohne()->FieldByName(c).AsString();
        QCOMPARE(all.join('|'), full.at(2 - i));
    }
    // Last deleted first.
    QCOMPARE(back, (QStringList{keys.at(2), keys.at(1), keys.at(0)}));
}

QStringList TestFiles::stored_rows()
{
    QStringList rows;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
        QStringList all;
        for (const QString& c : element_undo::columns())
            all << ohne()->FieldByName(c).AsString();
        rows << all.join('|');
    }
    return rows;
}

// Opening over a construction stores and draws what opening into an empty
// one does, and leaves nothing to undo; undo works again for what follows.
void TestFiles::open_over_a_construction_leaves_no_undo()
{
    small_wall();
    const QString path = dir_.filePath("ueber.stk");
    host_->answerFile(path);
    ZelPlan->Speichern2Click(ZelPlan);
    QVERIFY(QFile::exists(path));

    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    change_mark::construction_started();
    open_file(path);
    const QStringList intoEmpty = stored_rows();
    QCOMPARE(intoEmpty.size(), 3);

    append_element(ohne(), "KF", "F", 1200, {{"Kraft1", 2.5}, {"Y1", 2000.0}, {"Text01", "F2"}});
    ohne()->First();
    ohne()->Delete();
    QVERIFY(ZelPlan->N5->enabled());
    host_->answerMessage(IDNO);   // the changed construction is not saved
    open_file(path);
    QCOMPARE(stored_rows(), intoEmpty);
    QVERIFY(!ZelPlan->N5->enabled());
    QVERIFY(!ZelPlan->SpeedButton13->isEnabled());
    QCOMPARE(DataModule1->ADOConnection_BE->Execute("delete from ohne1"), 0);
    QVERIFY(DataModule1->ADOQuery_BE_ohne->BeforeDelete);

    ohne()->Last();
    const QString last = stored_rows().last();
    ohne()->Last();
    ohne()->Delete();
    QVERIFY(ZelPlan->N5->enabled());
    ZelPlan->N5Click(ZelPlan);
    QCOMPARE(rows(), 3);
    QVERIFY(stored_rows().contains(last));
    QVERIFY(!ZelPlan->N5->enabled());
}

void TestFiles::store_and_restore()
{
    small_wall();
    ZelPlan->KonstruktionZSP1Click(ZelPlan);
    QCOMPARE(speicher->LB_ZSP->items().Count(), 4);
    QCOMPARE(speicher->LB_ZSP->items().Strings(0), QStringLiteral("0;0;"));
    ohne()->First();
    ohne()->Delete();
    const QStringList beforeRestore = stored_rows();
    konstruktionsauswahl->SP_LW->setDown(true);
    ZelPlan->KonstruktionZSP2Click(ZelPlan);
    QVERIFY(host_->messages().empty());
    QCOMPARE(rows(), 3);
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
        QCOMPARE(ohne()->FieldByName("W22").AsString(), QStringLiteral("0"));
        if (ohne()->FieldByName("LK").AsString() == "WD")
            QCOMPARE(ohne()->FieldByName("W06").AsString(), QStringLiteral("1"));
        if (ohne()->FieldByName("LK").AsString() == "KF")
            QCOMPARE(ohne()->FieldByName("Kraft1").AsString(), QStringLiteral("1,5"));
    }
    QCOMPARE(ZelPlan->ToolButton3->tag(), 135);
    // Twice gives the same rows.
    const QStringList restored = stored_rows();
    ZelPlan->KonstruktionZSP2Click(ZelPlan);
    QCOMPARE(stored_rows().size(), 3);

    // Undo takes the second restore back row by row, also after the
    // window's refresh of the undo controls: its first step takes the
    // restored rows away, so no row stands twice; once its replaced rows
    // are back the first restore's rows stand, and the steps go on into the
    // construction before it.
    change_mark::show();
    QVERIFY(ZelPlan->N5->enabled());
    QVERIFY(!ZelPlan->SpeedButton13->testAttribute(Qt::WA_ForceDisabled));
    const auto sorted = [](QStringList rows) {
        rows.sort();
        return rows;
    };
    for (const int expected : {1, 2, 3, 1, 2}) {
        ZelPlan->SpeedButton13->Click();
        change_mark::show();
        QCOMPARE(rows(), expected);
        if (expected == 3)
            QCOMPARE(sorted(stored_rows()), sorted(restored));
    }
    QCOMPARE(sorted(stored_rows()), sorted(beforeRestore));
    QVERIFY(ZelPlan->N5->enabled());
}

void TestFiles::store_filters_and_mismatch()
{
    small_wall();
    append_element(ohne(), "AK", "AK 300", 500);
    ZelPlan->KonstruktionZSP1Click(ZelPlan);
    // Another orientation: message 987, nothing changes.
    Statik1->konstruk->setCaption("1");
    ZelPlan->KonstruktionZSP2Click(ZelPlan);
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(host_->messages().front().text, lookup_text(987));
    QCOMPARE(rows(), 4);
    Statik1->konstruk->setCaption("0");
    // Stored without the fire case, restored into one: the bracket stays out.
    ZelPlan->feuer->setTag(1);
    ZelPlan->KonstruktionZSP2Click(ZelPlan);
    ZelPlan->feuer->setTag(0);
    QCOMPARE(host_->messages().size(), std::size_t(2));
    QCOMPARE(host_->messages().back().text, lookup_text(986));
    QCOMPARE(rows(), 3);
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        QCOMPARE(ohne()->FieldByName("W22").AsString(), QStringLiteral("1"));
}

void TestFiles::screenshots_after_opening()
{
    const struct {
        const char* name;
        int kind;
        const char* fire;
    } cases[] = {{"files_wall", kind_left_wall, "0"}, {"files_ceiling", kind_ceiling, "0"}, {"files_fire", kind_left_wall, "60"}};
    for (const auto& c : cases) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        append_kind_row(ohne(), c.kind, c.kind == kind_ceiling ? 3000 : 0);
        append_element(ohne(), "NC7", "41/41", c.kind == kind_ceiling ? 500 : 0,
                       {{"Richtung", c.kind == kind_ceiling ? 1.0 : 0.0}, {"XL1", 2000.0}, {"W27", 210041.0}, {"Y1", 2000.0}});
        append_element(ohne(), "KF", "F", 1200, {{"Kraft1", 2.0}, {"Y1", 2000.0}});
        construction_file::ConstructionFile f = construction_files::gather_construction();
        f.fireCode = QString::fromLatin1(c.fire);
        const QString path = write_file(QString::fromLatin1(c.name) + ".stk", construction_file::write_lines(f));
        change_mark::construction_started();   // the rows stand for a construction just opened
        open_file(path);
        QVERIFY2(host_->messages().empty(), host_->messages().empty() ? "" : qPrintable(host_->messages().front().text));
        QCOMPARE(rows(), 3);
        Graph01->PaintBox1->Invalidate();
        QCoreApplication::processEvents();
        save_screenshot(Graph01, QString::fromLatin1(c.name));
    }
}

PONTIX_TEST_MAIN(TestFiles)
#include "tst_files.moc"
