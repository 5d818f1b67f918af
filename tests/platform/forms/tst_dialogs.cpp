#include "Dialogs.h"
#include "Forms.h"
#include "testmain.h"

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void oldFiltersBecomeQtFilters_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("qt");
        QTest::newRow("one pair") << "Statik|*.stk" << "Statik (*.stk)";
        QTest::newRow("two pairs") << "Statik|*.stk|Alle Dateien|*.*" << "Statik (*.stk);;Alle Dateien (*.*)";
        QTest::newRow("masks in the description") << "Statik (*.st1)|*.st1" << "Statik (*.st1)";
        QTest::newRow("several masks") << "Bilder|*.bmp;*.png" << "Bilder (*.bmp *.png)";
        QTest::newRow("empty") << "" << "";
    }
    void oldFiltersBecomeQtFilters()
    {
        QFETCH(QString, old);
        QFETCH(QString, qt);
        QCOMPARE(qt_file_filter(old), qt);
    }

    void saveDialogAsksTheHostAndAddsTheDefaultExtension()
    {
        ScriptedDialogHost host;
        TSaveDialog dlg;
        dlg.Filter = "Statik|*.stk";
        dlg.DefaultExt = "stk";
        dlg.Title = "Speichern unter";
        dlg.InitialDir = "/home/user";
        dlg.Options |= ofOverwritePrompt;
        host.answerFile("/home/user/Projekt");
        QVERIFY(dlg.Execute());
        QCOMPARE(dlg.FileName, QString("/home/user/Projekt.stk"));
        QCOMPARE(int(host.fileRequests().size()), 1);
        const FileDialogRequest& r = host.fileRequests()[0];
        QCOMPARE(r.kind, FileDialogRequest::Save);
        QCOMPARE(r.title, QString("Speichern unter"));
        QCOMPARE(r.initialDir, QString("/home/user"));
        QVERIFY(r.overwritePrompt);
        host.answerFileCancel();
        QVERIFY(!dlg.Execute());
        QCOMPARE(dlg.FileName, QString("/home/user/Projekt.stk"));  // unchanged
        QVERIFY(host.unexpected().isEmpty());
    }

    void openDialogReturnsAllChosenFiles()
    {
        ScriptedDialogHost host;
        TOpenDialog dlg;
        dlg.Options |= ofAllowMultiSelect;
        host.answerFiles({"/a/1.stk", "/a/2.stk"});
        QVERIFY(dlg.Execute());
        QCOMPARE(dlg.FileName, QString("/a/1.stk"));
        QCOMPARE(dlg.Files, (QStringList{"/a/1.stk", "/a/2.stk"}));
        QVERIFY(host.fileRequests()[0].multiSelect);
        // Unscripted: reported, answered as cancelled.
        QVERIFY(!dlg.Execute());
        QCOMPARE(host.unexpected().size(), 1);
    }

    void messageBoxesAreRecordedAndAnsweredInOrder()
    {
        ScriptedDialogHost host;
        Application->setTitle("Pontix");
        host.answerMessage(IDYES);
        host.answerMessage(IDNO);
        QCOMPARE(Application->MessageBox("Beenden?", "Frage", MB_YESNO | MB_ICONQUESTION), IDYES);
        QCOMPARE(Application->MessageBox("Speichern?", "Frage", MB_YESNO), IDNO);
        ShowMessage("Fertig");
        QCOMPARE(int(host.messages().size()), 3);
        QCOMPARE(host.messages()[0].flags, MB_YESNO | MB_ICONQUESTION);
        QCOMPARE(host.messages()[2].text, QString("Fertig"));
        QCOMPARE(host.messages()[2].caption, QString("Pontix"));
        QVERIFY(host.allAnswersUsed());
        QVERIFY(host.unexpected().isEmpty());
    }

    void printerAnswers()
    {
        ScriptedDialogHost host;
        host.answerPrinter("Default", 2);
        host.answerPrinterCancel();
        QString name;
        int copies = 1;
        QVERIFY(dialog_host().printerDialog(name, copies));
        QCOMPARE(name, QString("Default"));
        QCOMPARE(copies, 2);
        QVERIFY(!dialog_host().printerDialog(name, copies));
    }

    void hostIsRestoredWhenTheScriptEnds()
    {
        {
            ScriptedDialogHost host;
            QVERIFY(&dialog_host() == &host);
        }
        QVERIFY(dynamic_cast<QtDialogHost*>(&dialog_host()));
    }
};

PONTIX_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
