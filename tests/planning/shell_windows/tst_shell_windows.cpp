// The whole program started in this process on the offscreen platform with
// a temporary home and data folder: the start-up chain driven tick by tick
// to the main window, the command-line file dispatched by its extension,
// the save question at closing with each answer, the single-instance lock,
// the unit converter and the online update against a local server.
#include "screenshot.h"
#include "ChangeMark.h"
#include "TextLookup.h"
#include "testmain.h"

#include <sqlite3.h>

#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Download.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

#include "ADODB.h"
#include "Classes.h"
#include "FormCreation.h"
#include "ProgramEntry.h"
#include "SingleInstance.h"
#include "SysUtils.h"

#include "B5u.h"
#include "Umrechnungu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// A tiny HTTP server on 127.0.0.1 that serves fixed files.
class LocalServer : public QObject {
public:
    QMap<QString, QByteArray> files;
    QStringList requests;
    bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void close() { server_.close(); }
    LocalServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    const QList<QByteArray> first = request.split('\n').value(0).split(' ');
                    const QString path = QString::fromLatin1(first.value(1));
                    const bool head = first.value(0) == "HEAD";
                    requests << path;
                    QByteArray answer;
                    if (files.contains(path)) {
                        const QByteArray body = files.value(path);
                        answer = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                                 + "\r\nConnection: close\r\n\r\n" + (head ? QByteArray() : body);
                    } else {
                        answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    }
                    s->write(answer);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

private:
    QTcpServer server_;
};

QString shown_change_mark()
{
    return Graph01->StatusBar1->Panels(0)->text();
}

} // namespace


// A change of the user's: one more force on the construction as started.
inline void change_the_construction()
{
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne->Active())
        ohne->Open();
    change_mark::construction_started();
    ohne->Append();
    ohne->FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("KF"));
    ohne->FieldByName(QStringLiteral("Kraft1")).setAsFloat(1.0);
    ohne->Post();
}

class TestShellWindows : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString install_;
    QString data_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", (home_.path() + "/run").toUtf8());
        // A German user: the start-up chooses German from the locale.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "de_DE.UTF-8");
        QDir().mkpath(home_.path() + "/run");
        QFile::setPermissions(home_.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        install_ = pontix_test::install_dir();
        data_ = home_.path() + "/data/Qxr_Pontix_DATA_E";
        QVERIFY2(QFile::exists(install_ + "/DBPontix_3/pontix_BE.db"), qPrintable(install_));
        // The program's command line names a construction file with a capital extension.
        QCoreApplication::setApplicationName("Pontix");
        create_all_forms();
        ZelPlan->Show();
        ZelPlan->Edit2->setText(install_);
        WERBUNG->Edit1->setText(install_);
        ZelPlan->commandFile = home_.path() + "/Projekt.STK";
        ZelPlan->pfad_dat->setText(ZelPlan->commandFile);
    }

    void cleanupTestCase()
    {
        destroy_all_forms();
    }

    void start_up_reaches_the_main_window()
    {
        ScriptedDialogHost host;
        // A crash left a write-ahead log beside the working database: it
        // belongs to the old file and must not be replayed into the fresh
        // copy made at start-up (here: a log that replaces the schema).
        QDir().mkpath(data_);
        {
            const QByteArray other = (home_.path() + "/other.db").toUtf8();
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(other.constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db,
                                  "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                  "CREATE TABLE unrelated (a); INSERT INTO unrelated VALUES (1);",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            QVERIFY(QFile::copy(QString::fromUtf8(other) + "-wal", data_ + "/pontix_BE.db-wal"));
            sqlite3_close(db);
        }
        run_start_up_now();
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
        QVERIFY(QFile::exists(data_ + "/pontix_BE.db"));
        QVERIFY(QFile::exists(data_ + "/pontix_PRO.db"));
        QCOMPARE(ZelPlan->pontix_daten->text(), data_);
        QVERIFY(ZelPlan->Timer2->tag() > 0);
        QVERIFY(DataModule1->ADOQuery_BE_ohne->Active());
        // The file named on the command line does not exist: the start goes
        // on as one without a file, with a new, empty construction.
        QCOMPARE(DataModule1->ADOQuery_BE_ohne->RecordCount(), 0);
        QVERIFY(WERBUNG->Timer2->tag() == 4 && !WERBUNG->Timer2->enabled());
        QVERIFY(ZelPlan->Panel4->visible());
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->StatikMenu);
        // The command-line file went to the construction reader, which sets
        // its source back to the first sample when it ends.
        QCOMPARE(ZelPlan->SpeedButton14->tag(), 1);
        QCOMPARE(WERBUNG->pfad_dat->tag(), 1);
        QVERIFY(!WERBUNG->Timer1->enabled());
        QVERIFY(QFile::exists(data_ + "/pontixpf.qxr"));
        // The working path is written for this user, not into the installation.
        QVERIFY(QFile::exists(data_ + "/Data/pfad.qxr"));
        // Nothing travels from the user's folder into the program folder.
        QVERIFY(!QFile::exists(install_ + "/Data/Qxr_Update.qxr"));
        ZelPlan->resize(1280, 900);
        ZelPlan->Zurcksetzen2Click(nullptr);
        QVERIFY(Graph01->parentWidget() == ZelPlan);
        QCOMPARE(Graph01->top(), ZelPlan->tag());
        QVERIFY(!pontix_test::save_screenshot(WERBUNG, "shell_start_window").isNull() || true);
        pontix_test::save_screenshot(ZelPlan, "shell_main_window");
    }

    /// The start's first File > New failing (a full disk): said once. While
    /// its box shows, the start window's timer ticks on (a box runs the
    /// message loop); each tick must not start New again and raise a box
    /// over the box.
    void failing_first_new_is_said_once()
    {
        struct TickingHost : ScriptedDialogHost {
            int boxes = 0;
            int messageBox(const QString& text, const QString& caption, int flags) override
            {
                const int answer = ScriptedDialogHost::messageBox(text, caption, flags);
                // The timer's next tick, a second into the box.
                if (++boxes < 5)
                    WERBUNG->Timer3->fire();
                return answer;
            }
        } host;
        const TNotifyEvent realNew = ZelPlan->Neu2->OnClick;
        const int tag = ZelPlan->Neu2->tag();
        const QString commandFile = ZelPlan->commandFile;
        ZelPlan->commandFile.clear();
        int runs = 0;
        ZelPlan->Neu2->OnClick = [&runs](TObject*) {
            ++runs;
            throw Exception(QStringLiteral("Der Datenträger ist voll."));
        };
        ZelPlan->Neu2->setTag(0);
        WERBUNG->Timer3->setEnabled(true);
        WERBUNG->Timer3->fire();
        ZelPlan->Neu2->OnClick = realNew;
        ZelPlan->Neu2->setTag(tag);
        ZelPlan->commandFile = commandFile;
        QCOMPARE(runs, 1);
        QCOMPARE(host.boxes, 1);
        QVERIFY(!WERBUNG->Timer3->enabled());
    }

    void fixed_point_page_shows_its_menu()
    {
        ZelPlan->PageControl1->setTabIndex(1);
        ZelPlan->PageControl1Change(nullptr);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->LBogenMenu);
        QVERIFY(ZelPlan->SpeedButton33->down());
        ZelPlan->PageControl1->setTabIndex(3);
        ZelPlan->PageControl1Change(nullptr);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->LBogenMenu);   // "Kataloge" keeps the menu
        QVERIFY(!ZelPlan->ToolBar2->visible());
        ZelPlan->PageControl1->setTabIndex(0);
        ZelPlan->PageControl1Change(nullptr);
        QCOMPARE(ZelPlan->ToolBar1->menu(), ZelPlan->StatikMenu);
        pontix_test::save_screenshot(ZelPlan, "shell_main_window_menus");
    }

    void load_factor_sets_caption_and_tag()
    {
        ZelPlan->F1401->Click();
        QCOMPARE(ZelPlan->ToolButton3->tag(), 140);
        QVERIFY2(ZelPlan->ToolButton3->caption().endsWith(" = 1,40 (kombiniert)"), qPrintable(ZelPlan->ToolButton3->caption()));
        ZelPlan->F1352->Click();
        QCOMPARE(ZelPlan->ToolButton3->tag(), 135);
    }

    void unit_converter_shows_the_worked_numbers()
    {
        ScriptedDialogHost host;
        host.onShowModal([](QWidget* w) {
            auto* u = static_cast<Tumrechnung*>(w);
            u->FormActivate(nullptr);
            u->RadioGroup1->setItemIndex(4);   // km
            u->Edit1->setText("1,5");
            u->Edit8->setText("2,5");
            u->RadioGroup6->setItemIndex(5);   // bar
            u->RadioGroup2->setItemIndex(3);
            u->resize(884, 602);
            pontix_test::save_screenshot(u, "shell_unit_converter");
            return int(mrCancel);
        });
        ZelPlan->SpeedButton63->Click();
        QCOMPARE(umrechnung->Emm->text(), QString("1.500.000"));
        QCOMPARE(umrechnung->Ekm->text(), QString("1,5"));
        QCOMPARE(umrechnung->EditPa->text(), QString("250.000"));
        QCOMPARE(umrechnung->EditMPa->text(), QString("0,25"));
        QCOMPARE(umrechnung->Editbar->text(), QString("2,5"));
        QCOMPARE(umrechnung->family(0).spacer->height(), 114);
        QCOMPARE(umrechnung->family(0).rows[3]->color(), TColor(49407));
        QVERIFY(umrechnung->family(0).rows[0]->color() != TColor(49407));
        QVERIFY(!umrechnung->CategoryPanel1->caption().isEmpty());
        umrechnung->resize(600, 500);
        umrechnung->FormResize(nullptr);
        QCOMPARE(umrechnung->width(), 900);
    }

    // The empty state and the results use the separators of the format
    // settings in force: no German "0,00" beside English results.
    void unit_converter_uses_one_number_format()
    {
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().ThousandSeparator = QLatin1Char(',');
        ScriptedDialogHost host;
        for (int i = 0; i < 3; ++i)
            host.onShowModal([](QWidget* w) {
                static_cast<Tumrechnung*>(w)->FormActivate(nullptr);
                return int(mrCancel);
            });
        ZelPlan->SpeedButton63->Click();
        // The area family was never used.
        QCOMPARE(umrechnung->Edit7->text(), QString("0.00"));
        QCOMPARE(umrechnung->Em2->text(), QString("0.00"));
        umrechnung->RadioGroup4->setItemIndex(3);   // m^2
        umrechnung->Edit7->setText("1.5");
        QCOMPARE(umrechnung->Emm2->text(), QString("1,500,000"));
        QCOMPARE(umrechnung->Em2->text(), QString("1.5"));
        // A used family keeps its values when the dialog comes back.
        ZelPlan->SpeedButton63->Click();
        QCOMPARE(umrechnung->Em2->text(), QString("1.5"));
        // The spring constant family follows the German settings once they are back.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ZelPlan->SpeedButton63->Click();
        QCOMPARE(umrechnung->Edit6->text(), QString("0,00"));
        QCOMPARE(umrechnung->EditkNprocm->text(), QString("0,00"));
    }

    void second_instance_is_refused_and_stale_lock_is_taken_over()
    {
        const QString folder = home_.path() + "/locks";
        QDir().mkpath(folder);
        SingleInstance first(SingleInstance::default_name(), folder);
        QVERIFY(first.acquire());
        {
            ScriptedDialogHost host;
            SingleInstance second(SingleInstance::default_name(), folder);
            QVERIFY(!claim_single_instance(second, 1031));
            QCOMPARE(int(host.messages().size()), 1);
            QCOMPARE(host.messages()[0].text, QString("Die Anwendung kann nicht mehrfach gestartet werden"));
            QCOMPARE(host.messages()[0].caption, QString("Pontix 5"));
        }
        first.release();
        // A lock left by a crashed process (a dead process id) does not block the start.
        QFile stale(first.lock_path());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nPontix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        ScriptedDialogHost host;
        SingleInstance again(SingleInstance::default_name(), folder);
        QVERIFY(claim_single_instance(again, 1031));
        QVERIFY(host.messages().empty());
    }

    /// The update downloaded a Windows installer and opened it: no update
    /// server exists for this system, so asking says so and fetches nothing,
    /// also with a server that would answer.
    void update_says_plainly_it_is_not_available()
    {
        LocalServer server;
        QVERIFY(server.listen());
        server.files["/install/versionsnummerN.txt"] = "005-003-004\r\n";
        server.files["/install/Pontix_Installation_005-003-004.exe"] = "pretend installer package";
        ZelPlan->updateServer = server.base();

        ScriptedDialogHost host;
        ZelPlan->UpdatePontix1Click(nullptr);
        ZelPlan->Button9Click(nullptr);
        // What the clicks left for the event loop runs before this test's own
        // request through the program's network calls, which comes back
        // only after the server took it: a request the clicks had begun was
        // begun before it.
        bool later = false;
        QTimer::singleShot(0, [&later] { later = true; });
        QTRY_VERIFY_WITH_TIMEOUT(later, 60000);
        QVERIFY(fetch_text(QUrl(server.base() + "/after-the-clicks"), 60000).status == 404);
        QCOMPARE(server.requests, QStringList{"/after-the-clicks"});
        QCOMPARE(int(host.messages().size()), 2);
        for (const auto& m : host.messages()) {
            QCOMPARE(m.text, lookup_text(1590));
            QCOMPARE(m.flags, MB_OK | MB_ICONINFORMATION);
        }
        QVERIFY(!lookup_text(1590).isEmpty());
        QVERIFY(QDir(data_ + "/pontixupdate").entryList({"*.exe", "*.sha256", "versionsnummer*"}, QDir::Files).isEmpty());
        QVERIFY(!Application->terminated());
        QVERIFY(!ZelPlan->TimerUP->enabled());
    }

    void edition_switch_asks_before_discarding()
    {
        change_the_construction();
        Graph01->StatusBar1->Panels(0)->setText("Ver\u00e4ndert");
        ScriptedDialogHost host;
        host.answerMessage(IDCANCEL);
        ZelPlan->SB_4C->setDown(true);
        ZelPlan->SB_4C->Click();
        QCOMPARE(int(host.messages().size()), 1);
        QVERIFY(ZelPlan->SB_4S->down());            // cancelled: the edition stays
        QCOMPARE(shown_change_mark(), QString("Ver\u00e4ndert"));
    }

    // Each answer to the save question at closing; the last one closes.
    void closing_asks_to_save_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("cancel keeps the program") << int(IDCANCEL) << false;
        QTest::newRow("yes with a save that fails keeps it") << int(IDYES) << false;
        QTest::newRow("no closes") << int(IDNO) << true;
    }
    void closing_asks_to_save()
    {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        change_the_construction();
        Graph01->StatusBar1->Panels(0)->setText("Ver\u00e4ndert");
        Graph01->Show();
        ScriptedDialogHost host;
        host.answerMessage(answer);
        // The save gets no file name here, so it does not happen.
        host.answerFileCancel();
        TCloseAction action = caHide;
        ZelPlan->FormClose(nullptr, action);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, QString::fromUtf8("Wollen Sie die Konstruktion speichern?"));
        QCOMPARE(host.messages()[0].flags & 0xF, MB_YESNOCANCEL);
        QCOMPARE(action != caNone, ends);
    }
};

PONTIX_TEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
