/*
 * Runs file, message and printer dialogs without a user and checks both the answers and the
 * requests. A ScriptedDialogHost on the stack becomes the host that dialog_host() returns; the
 * test queues answers in it, makes the calls a program would make, then reads back what the host
 * recorded. Answers are used up in the order they were queued, so the order of the calls has to
 * match it. The filter conversion is tested on its own, from a table, and needs no host.
 */
#include "Dialogs.h"
#include "Forms.h"
#include "testmain.h"

#include <tuple>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void oldFiltersBecomeQtFilters_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("qt");
        QTest::newRow("one pair") << "Statik|*.stk" << "Statik (*.stk)";
        // The old form separates everything with one bar, so descriptions and masks alternate; the
        // Qt form puts each mask in brackets behind its description and joins the pairs with two
        // semicolons.
        QTest::newRow("two pairs") << "Statik|*.stk|Alle Dateien|*.*" << "Statik (*.stk);;Alle Dateien (*.*)";
        // A description that already names its mask in brackets must not get it a second time.
        QTest::newRow("masks in the description") << "Statik (*.st1)|*.st1" << "Statik (*.st1)";
        // Semicolons between masks become spaces, since Qt separates the masks of one filter by
        // spaces.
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
        // The scripted name has no extension, so DefaultExt is added with a dot:
        // "/home/user/Projekt" and "stk" give "/home/user/Projekt.stk".
        QCOMPARE(dlg.FileName, QString("/home/user/Projekt.stk"));
        QCOMPARE(int(host.fileRequests().size()), 1);
        const FileDialogRequest& r = host.fileRequests()[0];
        QCOMPARE(r.kind, FileDialogRequest::Save);
        QCOMPARE(r.title, QString("Speichern unter"));
        QCOMPARE(r.initialDir, QString("/home/user"));
        QVERIFY(r.overwritePrompt);
        // A cancelled dialog makes Execute() return false and must keep the name from the call
        // before.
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
        // With several files chosen, FileName is the first of them and Files holds the whole list
        // in the order of the answer.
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
        // Two answers serve three boxes: this one has nothing to decide, so it takes no answer
        // from the queue but is still recorded, with the application's title as its caption.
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
        PrintChoice toFile;
        toFile.outputFileName = "/tmp/x.pdf";
        toFile.fromPage = 2;
        toFile.toPage = 3;
        toFile.lastPageFirst = true;
        toFile.collate = false;
        host.answerPrint(toFile);
        host.answerPrint(toFile);
        host.answerPrinterCancel();
        PrintChoice c;
        c.pageCount = 4;
        // The same c goes through two successful calls, so a value left over from the first answer
        // would show in the second: the printer name has to be empty again once a file was chosen.
        QVERIFY(dialog_host().printerDialog(c));
        QCOMPARE(c.printer, QString("Default"));
        QCOMPARE(c.copies, 2);
        QVERIFY(c.outputFileName.isEmpty());
        QCOMPARE(c.pageCount, 4);
        // A prepared printout takes the range and order as chosen ...
        QVERIFY(dialog_host().printerDialog(c));
        QCOMPARE(c.outputFileName, QString("/tmp/x.pdf"));
        QVERIFY(c.printer.isEmpty());
        QCOMPARE(std::tuple(c.fromPage, c.toPage, c.lastPageFirst, c.collate), std::tuple(2, 3, true, false));
        // ... one drawn straight onto the printer was offered neither.
        PrintChoice drawn;
        // Here pageCount keeps its default of 0, which marks a printout without prepared pages.
        // The answer is the same toFile as before, yet its range 2 to 3 and its order are dropped
        // and the defaults remain.
        QVERIFY(dialog_host().printerDialog(drawn));
        QCOMPARE(drawn.outputFileName, QString("/tmp/x.pdf"));
        QCOMPARE(std::tuple(drawn.fromPage, drawn.toPage, drawn.lastPageFirst, drawn.collate), std::tuple(0, 0, false, true));
        QVERIFY(!dialog_host().printerDialog(c));
        // The cancelled call counts as a request too: three answered and one cancelled make four.
        QCOMPARE(int(host.printRequests().size()), 4);
        QCOMPARE(host.printRequests().at(0).pageCount, 4);
        QCOMPARE(host.printRequests().at(2).pageCount, 0);
    }

    void hostIsRestoredWhenTheScriptEnds()
    {
        {
            ScriptedDialogHost host;
            QVERIFY(&dialog_host() == &host);
        }
        // The inner block has ended, so the scripted host is destroyed and the real one is back.
        // The cast of a pointer gives null for another type, which fails the check instead of
        // throwing.
        QVERIFY(dynamic_cast<QtDialogHost*>(&dialog_host()));
    }
};

PONTIX_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
