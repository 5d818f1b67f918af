#include "testmain.h"
#include "ChangeMark.h"
#include "program_windows.h"
#include "test_files.h"
#include "screenshot.h"

#include "Axialu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "F_punkte.h"
#include "FixedPointFiles.h"
#include "Grids.h"
#include "L_bogen.h"
#include "LanguageRegistry.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Warnungu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "pfadang.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

TStatusBar* fpp_status(int module)
{
    TStatusBar* bars[] = {LBogen->StatusBar1, UBogen->StatusBar1, Axial->StatusBar1, Festp_01->StatusBar1};
    return bars[module];
}

TPanel* fpp_title(int module)
{
    TPanel* titles[] = {LBogen->Panel34, UBogen->Panel34, Axial->Panel34, Festp_01->Panel34};
    return titles[module];
}

Tprojektstatik* fpp_project(int module)
{
    Tprojektstatik* p[] = {projektLBogen1, projektUBogen, projektaxial1, projektFP1};
    return p[module];
}

TDF_RL_LBogen* fpp_dialog(int module)
{
    TDF_RL_LBogen* d[] = {DF_RL_LBogen, DF_RL_UBogen, DF_RL_Axial, DF_RL_FPunkt};
    return d[module];
}

const char* const fpp_samples[] = {"FP_31_L-Bogen.fpl", "FP_32_U-Bogen.fpu", "FP_33_Axialkompensator.fpa",
                                   "FP_34_Bock.fpb"};

// Every control a module's file names, as text: what a round trip must keep.
QStringList fpp_controls(int module)
{
    QStringList c;
    auto dialog = [&](TDF_RL_LBogen* d) {
        c << QString::number(d->ComboBox1->itemIndex()) << QString::number(d->StringGrid1->row())
          << QString::number(d->ComboBox5->itemIndex()) << QString::number(d->ComboBox4->itemIndex())
          << QString::number(d->RadioGroup1->itemIndex()) << QString::number(d->ComboBox2->itemIndex())
          << QString::number(d->SpeedButton1->tag()) << d->Edit41->text();
    };
    if (module <= 1) {
        TBendWindow* w = module == 0 ? static_cast<TBendWindow*>(LBogen) : static_cast<TBendWindow*>(UBogen);
        c << QString::number(w->CheckBox1->checked()) << QString::number(w->CheckBox2->checked()) << w->Edit2->text()
          << w->Edit1->text() << w->Panel13->caption() << w->Edit13->text() << w->Edit12->text()
          << w->Edit16->text() << w->Edit15->text() << w->Panel20->caption() << w->Panel23->caption()
          << w->Panel24->caption() << w->Panel27->caption() << w->Panel53->caption()
          << QString::number(w->friction_list()->itemIndex()) << w->Panel22->caption() << w->Label32->caption()
          << w->Edit5->text() << w->Edit6->text() << w->Edit7->text();
        for (TSpeedButton* b : {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4, w->SpeedButton5,
                                w->SpeedButton7, w->SpeedButton8})
            c << QString::number(b->down());
    } else if (module == 2) {
        TAxial* w = Axial;
        c << QString::number(w->CheckBox1->checked()) << w->Edit2->text() << w->Edit1->text() << w->Panel13->caption()
          << w->Edit13->text() << QString::number(w->ComboBox2->itemIndex()) << w->Edit12->text()
          << QString::number(w->SpeedButton1->down()) << QString::number(w->SpeedButton2->down())
          << w->Edit16->text() << w->Edit15->text() << w->Panel20->caption() << w->Panel24->caption()
          << w->Edit4->text() << QString::number(w->ComboBox3->itemIndex()) << w->Edit3->text()
          << w->Panel53->caption() << QString::number(w->ComboBox7->itemIndex())
          << QString::number(w->CheckBox3->checked()) << w->Panel21->caption() << w->Label32->caption();
    } else {
        TFestp_01* w = Festp_01;
        c << QString::number(w->Edit9->isEnabled()) << w->Edit2->text() << w->Edit1->text() << w->Edit3->text()
          << w->Edit4->text() << w->Edit5->text() << QString::number(w->RadioGroup1->itemIndex())
          << QString::number(w->CheckBox3->checked()) << QString::number(fpp_dialog(3)->SpeedButton2->tag());
    }
    dialog(fpp_dialog(module));
    Tprojektstatik* p = fpp_project(module);
    c << p->Edit1a->text() << p->Edit1->text() << p->Edit2->text();
    for (TMemo* m : {p->Memo10, p->Memo13, p->Memo1a, p->Memo7, p->Memo12, p->Memo6, p->Memo5})
        c << m->lines().list().join(QLatin1Char('|'));
    return c;
}

// The module's work as it stands counts as saved, so that an open or a
// sample replaces it without the question about unsaved work.
void fpp_unmark(int module)
{
    change_mark::fixed_point_started(module);
}

void fpp_click(const char* item)
{
    TMenuItem* m = find_named_as<TMenuItem>(ZelPlan, QString::fromLatin1(item));
    QVERIFY2(m && m->OnClick, item);
    m->Click();
}

const char* const fpp_open_items[] = {"ffnen1", "offnen_U", "ffnen4", "ffnen5"};
const char* const fpp_save_items[] = {"Speichern3", "speichern_U", "Speichernaxial", "SpeichernFP"};
const char* const fpp_save_as_items[] = {"Speichernunter3", "spunter_U", "Speichernaxialunter", "SpeichernunterFP"};
const char* const fpp_new_items[] = {"Neu4", "Neu_U", "Neu5", "Neu6"};

}  // namespace

class TestFixedPointProjects : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->Panel3->setCaption(QStringLiteral("2026-12-11"));
    }
    void cleanupTestCase() { destroy_all_forms(); }
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ZelPlan->BS_OF->setTag(0);
        host_ = std::make_unique<ScriptedDialogHost>();
    }
    void cleanup()
    {
        QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join(QLatin1Char(';'))));
        host_.reset();
    }

    void samples_open_through_their_buttons()
    {
        TSpeedButton* buttons[] = {ZelPlan->SpeedButton47, ZelPlan->SpeedButton48, ZelPlan->SpeedButton49,
                                   ZelPlan->SpeedButton50};
        TSpeedButton* starts[] = {ZelPlan->SpeedButton33, ZelPlan->SpeedButton1, ZelPlan->SpeedButton3,
                                  ZelPlan->SpeedButton8};
        TMainMenu* menus[] = {ZelPlan->LBogenMenu, ZelPlan->UBogenMenu, ZelPlan->AxialMenu, ZelPlan->FestpMenu};
        QCOMPARE(ZelPlan->SpeedButton47->caption(), QStringLiteral("FP31"));
        for (int m = 0; m < 4; ++m) {
            fpp_unmark(m);
            buttons[m]->Click();
            const QString path = pontix_test::install_dir() + QStringLiteral("/Samples/") +
                                 QLatin1String(fpp_samples[m]);
            QCOMPARE(fpp_status(m)->Panels(2)->text(), path);
            QVERIFY(fpp_title(m)->caption().endsWith(QStringLiteral("(") + path + QStringLiteral(")")));
            QVERIFY(starts[m]->down());
            QCOMPARE(ZelPlan->ToolBar1->menu(), menus[m]);
            QCOMPARE(ZelPlan->PageControl1->activePage(), ZelPlan->TabSheet2);
            QVERIFY(fpp_project(m)->Memo10->lines().Count() == 3);
            for (int f = 0; f < 4; ++f)
                QCOMPARE(ZelPlan->fixed_point_source_flag(f)->tag(), 0);
        }
        QCOMPARE(LBogen->Edit2->text(), QStringLiteral("60,3"));
        QCOMPARE(LBogen->Edit1->text(), QStringLiteral("2,90"));
        QCOMPARE(LBogen->Panel39->caption(), lookup_text(482) + QStringLiteral(" 60,3 mm"));
        QCOMPARE(projektLBogen1->Edit1a->text(), QStringLiteral("Beispiel L-Bogen"));
        QCOMPARE(projektLBogen1->Edit1->text(), QStringLiteral("FP-31"));
        QCOMPARE(DF_RL_LBogen->ComboBox1->itemIndex(), 0);   // code 1
        QCOMPARE(DF_RL_LBogen->StringGrid1->cells(4, DF_RL_LBogen->StringGrid1->row()), QStringLiteral("60,3"));
        QCOMPARE(LBogen->Panel53->caption(), QStringLiteral("0,18"));
        // The axial file keeps the spring rate in kN/mm: 0,150 reads as 150 N/mm.
        QCOMPARE(Axial->Edit13->text(), QStringLiteral("150"));
        QCOMPARE(Axial->ComboBox2->itemIndex(), 0);
        QCOMPARE(Axial->Edit4->text(), QStringLiteral("1620"));
        QCOMPARE(Axial->ComboBox3->itemIndex(), 1);
        // The trestle keeps the stored span over the proposed one.
        QCOMPARE(Festp_01->Edit4->text(), QStringLiteral("6,0"));
        QCOMPARE(Festp_01->Edit2->text(), QStringLiteral("114,3"));
        QVERIFY(host_->modalWindows().isEmpty());
    }

    void samples_open_from_the_command_line()
    {
        for (int m = 0; m < 4; ++m) {
            fpp_project(m)->Edit1a->setText(QString());
            const QString path = pontix_test::install_dir() + QStringLiteral("/Samples/") +
                                 QLatin1String(fpp_samples[m]);
            ZelPlan->pfad_dat->setText(path);
            ZelPlan->read_command_line_fixed_point(m);
            QCOMPARE(fpp_status(m)->Panels(2)->text(), path);
            QVERIFY(fpp_project(m)->Edit1a->text().startsWith(QStringLiteral("Beispiel")));
            for (int f = 0; f < 4; ++f)
                QCOMPARE(ZelPlan->fixed_point_source_flag(f)->tag(), 0);
        }
    }

    void round_trip_keeps_every_control()
    {
        TSpeedButton* buttons[] = {ZelPlan->SpeedButton47, ZelPlan->SpeedButton48, ZelPlan->SpeedButton49,
                                   ZelPlan->SpeedButton50};
        for (int m = 0; m < 4; ++m) {
            fpp_unmark(m);
            buttons[m]->Click();
            // Some values of the user's own, a project name with ":" among them.
            Tprojektstatik* p = fpp_project(m);
            p->Edit1a->setText(QStringLiteral("Halle: Nord"));
            p->Memo6->lines().Clear();
            p->Memo7->lines().Clear();
            p->Memo7->lines().Add(QStringLiteral("zwei"));
            p->Memo7->lines().Add(QStringLiteral("Zeilen"));
            if (m == 2) {
                // 1000 N/cm = 0,1 kN/mm = 100 N/mm.
                Axial->ComboBox2->setItemIndex(2);
                Axial->Edit13->setText(QStringLiteral("1000"));
            }
            const QStringList before = fpp_controls(m);
            const char* const ext[] = {"fpl", "fpu", "fpa", "fpb"};
            const QString path = dir_.filePath(QStringLiteral("rt%1.%2").arg(m).arg(QLatin1String(ext[m])));
            host_->answerFile(path);
            fpp_click(fpp_save_as_items[m]);
            QCOMPARE(fpp_status(m)->Panels(2)->text(), path);
            QCOMPARE(fpp_project(m)->Panel1->caption(), path);
            QVERIFY(fpp_status(m)->Panels(0)->text().isEmpty());
            QCOMPARE(fpp_title(m)->caption().count(QStringLiteral(" (") + path), 1);
            const QByteArray bytes = test_files::read_file(path);
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            if (m == 2)
                QVERIFY(bytes.contains("\r\n0,100\r\n"));

            // Empty the module, then open the file again.
            fpp_status(m)->Panels(0)->setText(QString());
            fpp_click(fpp_new_items[m]);
            QVERIFY(fpp_status(m)->Panels(2)->text().isEmpty());
            fpp_unmark(m);
            host_->answerFile(path);
            fpp_click(fpp_open_items[m]);
            QStringList after = fpp_controls(m);
            QStringList expected = before;
            if (m == 2) {
                // The spring rate comes back in N/mm.
                expected[4] = QStringLiteral("100");
                expected[5] = QStringLiteral("0");
            }
            QCOMPARE(after, expected);
            QCOMPARE(fpp_status(m)->Panels(2)->text(), path);
            QCOMPARE(p->Edit1a->text(), QStringLiteral("Halle: Nord"));
            // A second "Speichern" writes to the same file without a dialog.
            fpp_click(fpp_save_items[m]);
            QVERIFY(host_->allAnswersUsed());
        }
    }

    void save_as_proposes_number_date_and_group()
    {
        const struct {
            int module;
            const char* number;
            const char* group;
            const char* proposal;
        } cases[] = {{2, "A-1", "B2", "A-1_261211_FPA_B2"},
                     {2, "A/1", "B2", "_261211_FPA_B2"},
                     {0, "P-17", "Halle 3", "P-17_261211_FPL_Halle 3"},
                     {3, "P-17", "Halle 3", "P-17_261211_FPB_Halle 3"}};
        for (const auto& c : cases) {
            fpp_project(c.module)->Edit1->setText(QString::fromUtf8(c.number));
            fpp_project(c.module)->Edit2->setText(QString::fromUtf8(c.group));
            host_->answerFileCancel();
            fpp_click(fpp_save_as_items[c.module]);
            QCOMPARE(host_->fileRequests().back().fileName, QString::fromUtf8(c.proposal));
            QCOMPARE(host_->fileRequests().back().title, lookup_text(527));
        }
        // Without the preset the dialog starts empty.
        Einstellungen->CheckBox15->setChecked(false);
        host_->answerFileCancel();
        fpp_click(fpp_save_as_items[2]);
        QVERIFY(host_->fileRequests().back().fileName.isEmpty());
        Einstellungen->CheckBox15->setChecked(true);
    }

    void faulty_files_are_refused_whole_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QByteArray>("bytes");
        for (int m = 0; m < 4; ++m) {
            const QByteArray sample = test_files::read_file(pontix_test::install_dir() +
                                                                   QStringLiteral("/Samples/") +
                                                                   QLatin1String(fpp_samples[m]));
            QByteArray wrongHeader = sample;
            wrongHeader.replace("Festpunkt fp", "Festpunkt xx");
            QTest::addRow("%d wrong header", m) << m << wrongHeader;
            // Cut inside the fixed lines.
            qsizetype at = 0;
            for (int i = 0; i < 10; ++i)
                at = sample.indexOf("\r\n", at) + 2;
            QTest::addRow("%d cut", m) << m << sample.left(at);
            QByteArray countPast = sample;
            countPast.replace("\r\n1\r\nBeispielrechnung\r\n", "\r\n5\r\nBeispielrechnung\r\n");
            QTest::addRow("%d count past end", m) << m << countPast;
            // The length comes from the literal: it holds a NUL byte, so it cannot be measured as a string.
            static constexpr char garbage[] = "\x01\x02\xFF\xFE garbage \x00\x81";
            QTest::addRow("%d random", m) << m << QByteArray(garbage, sizeof garbage - 1);
        }
    }
    void faulty_files_are_refused_whole()
    {
        QFETCH(int, module);
        QFETCH(QByteArray, bytes);
        TSpeedButton* buttons[] = {ZelPlan->SpeedButton47, ZelPlan->SpeedButton48, ZelPlan->SpeedButton49,
                                   ZelPlan->SpeedButton50};
        fpp_unmark(module);
        buttons[module]->Click();
        fpp_unmark(module);
        const QStringList before = fpp_controls(module);
        const QString title = fpp_title(module)->caption();
        const QString name = fpp_status(module)->Panels(2)->text();
        const QString path = dir_.filePath(QStringLiteral("bad.fp"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QString warned;
        host_->onShowModal([&](QWidget* w) {
            warned = static_cast<TWarnung*>(w)->Label1->caption();
            return int(mrOk);
        });
        host_->answerFile(path);
        fpp_click(fpp_open_items[module]);
        QVERIFY2(warned.startsWith(lookup_text(422)), qPrintable(warned));
        QCOMPARE(host_->modalWindows(), QStringList{Warnung->objectName()});
        QVERIFY(Warnung->Label1->caption().isEmpty());
        QCOMPARE(fpp_controls(module), before);
        QCOMPARE(fpp_title(module)->caption(), title);
        QCOMPARE(fpp_status(module)->Panels(2)->text(), name);
        for (int flag = 0; flag < 4; ++flag)
            QCOMPARE(ZelPlan->fixed_point_source_flag(flag)->tag(), 0);
    }

    void failed_write_keeps_name_title_and_mark()
    {
        fpp_unmark(0);
        ZelPlan->SpeedButton47->Click();
        LBogen->StatusBar1->Panels(0)->setText(lookup_text(347));
        const QString name = LBogen->StatusBar1->Panels(2)->text();
        const QString title = LBogen->Panel34->caption();
        host_->answerFile(dir_.filePath(QStringLiteral("no/such/folder/x.fpl")));
        QVERIFY_THROWS_EXCEPTION(EInOutError, ZelPlan->Speichernunter3Click(ZelPlan));
        QCOMPARE(LBogen->StatusBar1->Panels(2)->text(), name);
        QCOMPARE(LBogen->Panel34->caption(), title);
        QCOMPARE(LBogen->StatusBar1->Panels(0)->text(), lookup_text(347));
        QCOMPARE(find_named_as<TMenuItem>(ZelPlan, QStringLiteral("Speichernunter3"))->tag(), 0);
    }

    // Each module's failed save, through its menu as the user saves: the
    // message names the file and the system's reason in the interface
    // language, and says that the file as it was stays.
    void failed_save_names_file_and_reason_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("ui");
        QTest::addColumn<QString>("start");
        QTest::newRow("L-bend, German") << 0 << 0 << "Die Datei ";
        QTest::newRow("U-bend, German") << 1 << 0 << "Die Datei ";
        QTest::newRow("axial, English") << 2 << 1 << "The file ";
        QTest::newRow("fixed points, English") << 3 << 1 << "The file ";
    }
    void failed_save_names_file_and_reason()
    {
        QFETCH(int, module);
        QFETCH(int, ui);
        QFETCH(QString, start);
        ZelPlan->BS_OF->setTag(ui);
        // A file stands where the folder of the chosen name should be.
        const QString blocker = dir_.filePath(QStringLiteral("eine_datei"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString target = blocker + QStringLiteral("/projekt.fpl");
        host_->answerFile(target);
        fpp_click(fpp_save_as_items[module]);
        const QString stored = lookup_text(1360);
        // The reason in the interface language: part of the path is no folder.
        const QString reason = lookup_text(1877);
        ZelPlan->BS_OF->setTag(0);
        QCOMPARE(host_->messages().size(), size_t(1));
        const QString text = host_->messages().front().text;
        QVERIFY2(stored.startsWith(start), qPrintable(stored));
        QCOMPARE(text, stored.arg(QDir::toNativeSeparators(target), reason));
        QVERIFY2(text.contains(QDir::toNativeSeparators(target)), qPrintable(text));
        QVERIFY2(!reason.isEmpty() && text.contains(reason), qPrintable(text));
        QVERIFY(QFileInfo(blocker).isFile());
        QVERIFY(!QFileInfo::exists(target));
        fpp_unmark(module);
    }

    void failed_open_names_file_and_reason_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("ui");
        QTest::addColumn<bool>("folder");   // a folder named like a project, else a path that leads nowhere
        QTest::addColumn<QString>("start");
        QTest::newRow("L-bend, German, folder") << 0 << 0 << true << "Die Datei ";
        QTest::newRow("U-bend, German, no such file") << 1 << 0 << false << "Die Datei ";
        QTest::newRow("axial, English, folder") << 2 << 1 << true << "The file ";
        QTest::newRow("fixed points, English, no such file") << 3 << 1 << false << "The file ";
    }
    // A project that cannot be read: one message in the interface language
    // names the file, the system's reason and that the window stays as it
    // was; nothing of the window changes.
    void failed_open_names_file_and_reason()
    {
        QFETCH(int, module);
        QFETCH(int, ui);
        QFETCH(bool, folder);
        QFETCH(QString, start);
        TSpeedButton* buttons[] = {ZelPlan->SpeedButton47, ZelPlan->SpeedButton48, ZelPlan->SpeedButton49,
                                   ZelPlan->SpeedButton50};
        fpp_unmark(module);
        buttons[module]->Click();
        fpp_unmark(module);
        ZelPlan->BS_OF->setTag(ui);
        const QStringList before = fpp_controls(module);
        const QString title = fpp_title(module)->caption();
        const QString name = fpp_status(module)->Panels(2)->text();
        const char* const endings[] = {"fpl", "fpu", "fpa", "fpb"};
        QString path = dir_.filePath(QStringLiteral("projekt.%1").arg(QLatin1String(endings[module])));
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else
            path = dir_.filePath(QStringLiteral("fehlt/projekt.%1").arg(QLatin1String(endings[module])));
        host_->answerFile(path);
        fpp_click(fpp_open_items[module]);
        const QString stored = lookup_text(1341);
        // The reason in the interface language, whatever the desktop's is:
        // a folder, not a file; the file or folder does not exist.
        const QString reason = lookup_text(folder ? 1876 : 1875);
        ZelPlan->BS_OF->setTag(0);
        if (folder)
            QDir(path).removeRecursively();
        QCOMPARE(host_->messages().size(), size_t(1));
        QVERIFY2(stored.startsWith(start), qPrintable(stored));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(host_->messages().front().text, stored.arg(QDir::toNativeSeparators(path), reason));
        QCOMPARE(fpp_controls(module), before);
        QCOMPARE(fpp_title(module)->caption(), title);
        QCOMPARE(fpp_status(module)->Panels(2)->text(), name);
    }

    void new_asks_while_changed()
    {
        fpp_unmark(2);
        ZelPlan->SpeedButton49->Click();
        // A change of the user's: another pipe length.
        Axial->Edit12->setText(QStringLiteral("99"));
        const QString D = Axial->Edit2->text();
        QVERIFY(!D.isEmpty());
        host_->answerMessage(IDCANCEL);
        fpp_click("Neu5");
        QCOMPARE(host_->messages().size(), size_t(1));
        QCOMPARE(host_->messages().back().flags & 0xF, MB_YESNOCANCEL);
        QCOMPARE(Axial->Edit2->text(), D);
        host_->answerMessage(IDNO);
        projektaxial1->Memo6->lines().Clear();
        projektaxial1->Memo6->lines().Add(QStringLiteral("Notiz"));
        fpp_click("Neu5");
        QVERIFY(Axial->Edit2->text().isEmpty());
        QVERIFY(Axial->StatusBar1->Panels(2)->text().isEmpty());
        QVERIFY(projektaxial1->Edit1a->text().isEmpty());
        // The axial "Neu" keeps the file note; the bends' does not.
        QCOMPARE(projektaxial1->Memo6->lines().Count(), 1);
        QVERIFY(Axial->Panel34->caption().startsWith(lookup_text(421)));
        // Unchanged: no question.
        Axial->StatusBar1->Panels(0)->setText(QString());
        fpp_click("Neu5");
        QCOMPARE(host_->messages().size(), size_t(2));
        // Trestle: H stays empty, the others show formatted zeros.
        Festp_01->StatusBar1->Panels(0)->setText(QString());
        fpp_click("Neu6");
        QVERIFY(Festp_01->Edit5->text().isEmpty());
        QCOMPARE(Festp_01->Edit1->text(), QStringLiteral("0,00"));
    }

    /// 12,5 N/mm came back from the file as 13 N/mm, and the friction force
    /// FF with it.
    void spring_rate_comes_back_as_typed()
    {
        fpp_unmark(2);
        ZelPlan->SpeedButton49->Click();
        Axial->ComboBox2->setItemIndex(0);
        Axial->Edit13->setText(QStringLiteral("12,5"));
        const QString ff = Axial->Panel17->caption();
        const QString path = dir_.filePath(QStringLiteral("feder.fpa"));
        host_->answerFile(path);
        fpp_click("Speichernaxialunter");
        QVERIFY(test_files::read_file(path).contains("\r\n0,0125\r\n"));
        Axial->Edit13->setText(QStringLiteral("40"));
        QVERIFY(Axial->Panel17->caption() != ff);
        fpp_unmark(2);
        host_->answerFile(path);
        fpp_click("ffnen4");
        QCOMPARE(Axial->Edit13->text(), QStringLiteral("12,5"));
        QCOMPARE(Axial->ComboBox2->itemIndex(), 0);
        QCOMPARE(Axial->Panel17->caption(), ff);
    }

    /// With the change mark set, "Öffnen" and the sample buttons replaced the
    /// work without a question; "Neu" asked.
    void open_and_samples_ask_about_unsaved_work()
    {
        fpp_unmark(0);
        ZelPlan->SpeedButton47->Click();
        LBogen->Edit12->setText(QStringLiteral("15"));
        QCOMPARE(LBogen->StatusBar1->Panels(0)->text(), lookup_text(347));
        const size_t asked = host_->messages().size();
        // Cancel keeps the work: the sample button ...
        host_->answerMessage(IDCANCEL);
        ZelPlan->SpeedButton47->Click();
        QCOMPARE(host_->messages().size(), asked + 1);
        QCOMPARE(host_->messages().back().flags & 0xF, MB_YESNOCANCEL);
        QCOMPARE(LBogen->Edit12->text(), QStringLiteral("15"));
        QCOMPARE(ZelPlan->fixed_point_source_flag(0)->tag(), 0);
        // ... and "Öffnen", which then shows no open dialog.
        const size_t files = host_->fileRequests().size();
        host_->answerMessage(IDCANCEL);
        fpp_click("ffnen1");
        QCOMPARE(host_->messages().size(), asked + 2);
        QCOMPARE(host_->fileRequests().size(), files);
        QCOMPARE(LBogen->Edit12->text(), QStringLiteral("15"));
        // Yes saves first; the sample's own file lies in the program folder,
        // so the save asks for a name elsewhere. Then the sample replaces the work.
        const QString path = dir_.filePath(QStringLiteral("fuenfzehn.fpl"));
        host_->answerMessage(IDYES);
        host_->answerFile(path);
        ZelPlan->SpeedButton47->Click();
        QVERIFY(test_files::read_file(path).contains("\r\n15\r\n"));
        QVERIFY(!host_->fileRequests().back().initialDir.startsWith(pontix_test::install_dir()));
        QVERIFY(LBogen->Edit12->text() != QStringLiteral("15"));
        QVERIFY(LBogen->StatusBar1->Panels(2)->text().endsWith(QLatin1String(fpp_samples[0])));
        // No keeps nothing and asks nothing more.
        LBogen->Edit12->setText(QStringLiteral("15"));
        host_->answerMessage(IDNO);
        ZelPlan->SpeedButton47->Click();
        QVERIFY(LBogen->Edit12->text() != QStringLiteral("15"));
        QVERIFY(host_->allAnswersUsed());
    }

    /// "Speichern unter" opened in the program folder with a ready name, so
    /// Enter wrote into the program folder.
    void save_dialog_never_opens_in_the_program_folder()
    {
        const QString install = pontix_test::install_dir();
        pfadang->Label3->setCaption(install);
        fpp_unmark(2);
        ZelPlan->SpeedButton49->Click();
        QVERIFY(Axial->StatusBar1->Panels(2)->text().startsWith(install));
        host_->answerFileCancel();
        fpp_click("Speichernaxialunter");
        const QString first = host_->fileRequests().back().initialDir;
        QVERIFY(!first.isEmpty());
        QVERIFY2(!first.startsWith(install), qPrintable(first));
        QVERIFY(QFileInfo(first).isDir());
        // The working path, when it lies elsewhere.
        pfadang->Label3->setCaption(dir_.path());
        host_->answerFileCancel();
        fpp_click("Speichernaxialunter");
        QCOMPARE(host_->fileRequests().back().initialDir, dir_.path());
        // After a save the folder of the module's file.
        QTemporaryDir other;
        const QString path = other.filePath(QStringLiteral("a.fpa"));
        host_->answerFile(path);
        fpp_click("Speichernaxialunter");
        host_->answerFileCancel();
        fpp_click("Speichernaxialunter");
        QCOMPARE(host_->fileRequests().back().initialDir, other.path());
        // "Speichern" of a sample asks for a name rather than writing into
        // the program folder.
        const QString samplePath = install + QStringLiteral("/Samples/") + QLatin1String(fpp_samples[2]);
        const QByteArray sample = test_files::read_file(samplePath);
        fpp_unmark(2);
        ZelPlan->SpeedButton49->Click();
        QCOMPARE(Axial->StatusBar1->Panels(2)->text(), samplePath);
        host_->answerFileCancel();
        fpp_click("Speichernaxial");
        QVERIFY(!host_->fileRequests().back().initialDir.startsWith(install));
        QCOMPARE(test_files::read_file(samplePath), sample);
    }

    /// A file larger than any project file was cut at 8 MB and read as if whole.
    void oversized_file_is_refused_unread()
    {
        fpp_unmark(2);
        ZelPlan->SpeedButton49->Click();
        fpp_unmark(2);
        const QStringList before = fpp_controls(2);
        const QString path = dir_.filePath(QStringLiteral("gross.fpa"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test_files::read_file(Axial->StatusBar1->Panels(2)->text()));
            QVERIFY(f.resize(fixedpoint_files::kMaxProjectFileBytes + 1));
        }
        QString warned;
        host_->onShowModal([&](QWidget* w) {
            warned = static_cast<TWarnung*>(w)->Label1->caption();
            pontix_test::save_screenshot(w, QStringLiteral("fixedpoint_file_too_large"));
            return int(mrOk);
        });
        host_->answerFile(path);
        fpp_click("ffnen4");
        QVERIFY2(warned.contains(path), qPrintable(warned));
        QVERIFY(warned.contains(QStringLiteral("8 MB")));
        QCOMPARE(fpp_controls(2), before);
    }

    /// The fuzzer's temperature of 2,6·10²⁴³ °C: refused naming the line and
    /// the range; and what the reader refuses the writer does not write.
    void out_of_range_values_are_refused_both_ways()
    {
        fpp_unmark(2);
        ZelPlan->SpeedButton49->Click();
        QStringList lines =
            QString::fromUtf8(test_files::read_file(Axial->StatusBar1->Panels(2)->text()).mid(3)).split(QStringLiteral("\r\n"));
        lines[8] = QStringLiteral("2622222222622222222222E222");
        const QString path = dir_.filePath(QStringLiteral("heiss.fpa"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixedpoint_files::encode_lines(lines.mid(0, lines.size() - 1)));
        }
        QString warned;
        host_->onShowModal([&](QWidget* w) {
            warned = static_cast<TWarnung*>(w)->Label1->caption();
            pontix_test::save_screenshot(w, QStringLiteral("fixedpoint_value_refused"));
            return int(mrOk);
        });
        fpp_unmark(2);
        host_->answerFile(path);
        fpp_click("ffnen4");
        QVERIFY2(warned.startsWith(lookup_text(422) + QStringLiteral(" - ") + lookup_text(1400).arg(9)),
                 qPrintable(warned));
        QVERIFY2(warned.contains(QStringLiteral("-273")) && warned.contains(QStringLiteral("1000 °C")),
                 qPrintable(warned));
        // The writer refuses a temperature the reader would refuse.
        const QString out = dir_.filePath(QStringLiteral("nie.fpa"));
        Axial->Edit16->setText(QStringLiteral("1500"));
        host_->answerFile(out);
        QVERIFY_THROWS_EXCEPTION(EConvertError, ZelPlan->SpeichernaxialunterClick(ZelPlan));
        QVERIFY(!QFile::exists(out));
        Axial->Edit16->setText(QStringLiteral("80"));
    }

    void module_commands()
    {
        // Take-over marks follow the module started last among the three.
        ZelPlan->SpeedButton33->setDown(true);
        ZelPlan->SpeedButton33Click(ZelPlan);
        ZelPlan->SpeedButton1->setDown(true);
        ZelPlan->SpeedButton1Click(ZelPlan);
        ZelPlan->SpeedButton8->setDown(true);
        ZelPlan->SpeedButton8Click(ZelPlan);
        QCOMPARE(LBogen->tag(), 0);
        QCOMPARE(UBogen->tag(), 1);
        QCOMPARE(Axial->tag(), 0);
        QVERIFY(!UBogen->CheckBox2->isVisible());
        QCOMPARE(UBogen->Label15->caption(), QStringLiteral("L/2 ="));
        // The menu shown is translated with the real items.
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->FestpMenu);
        QCOMPARE(find_named_as<TMenuItem>(ZelPlan, QStringLiteral("Neu6"))->caption().remove(QLatin1Char('&')),
                 lookup_text(326).remove(QLatin1Char('&')));
        // "Beenden" of the U-bend menu closes the U-bend, not the L-bend.
        LBogen->Show();
        UBogen->Show();
        fpp_click("MenuItem11");
        QVERIFY(!UBogen->isVisible());
        QVERIFY(LBogen->isVisible());
        // Project "Bearbeiten" shows the project form of the button that is down.
        ZelPlan->SpeedButton1->setDown(true);
        host_->onShowModal([](QWidget*) { return int(mrOk); });
        fpp_click("MenuItem13");
        QCOMPARE(host_->modalWindows(), QStringList{projektUBogen->objectName()});
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

PONTIX_TEST_MAIN(TestFixedPointProjects)
#include "tst_fixedpoint_projects.moc"
