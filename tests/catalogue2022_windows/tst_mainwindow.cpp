// The catalogue viewer's windows on the offscreen platform, on a copy of the
// shipped catalogue in the test's own per-user folder.
#include "ADODB.h"
#include "CardPanel.h"
#include "CataloguePictures.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Datenmodul.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "Grids.h"
#include "HM_kat.h"
#include "Buttons.h"
#include "PaintControls.h"
#include "RowPictures.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "auswahl_Land.h"
#include "screenshot.h"
#include "visible_texts.h"
#include "testmain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

// Worked out anew on each call, so the path follows XDG_DATA_HOME when a test changes it.
QString catalogue_copy()
{
    return QDir(user_data_folder()).filePath("pontix_SK1.db");
}

// Texts drawn into the grid's heading row at the next repaint.
QStringList drawn_headings()
{
    // The recording is cleared first so that just this repaint counts. Repaint has to draw at
    // once, as recording stops right after it. A TextOut whose y, the second argument, lies below
    // 35 counts as part of the heading row.
    TCanvas* cv = HM_kat->StringGrid1->Canvas();
    cv->clearRecording();
    cv->startRecording();
    HM_kat->StringGrid1->Repaint();
    cv->stopRecording();
    QStringList out;
    for (const CanvasOp& op : cv->recording())
        if (op.name == "TextOut" && op.args.size() >= 2 && op.args[1] < 35)
            out << op.text;
    return out;
}

// Repaints first so that the current row's colour is up to date, then samples 3 pixels inside the
// lower right corner, clear of the cell's edge. The column comes first here, as in cells().
QColor pixel_in_cell(int col, int row)
{
    TStringGrid* g = HM_kat->StringGrid1;
    g->Repaint();
    const TRect r = g->CellRect(col, row);
    const QImage img = g->grab().toImage();
    return img.pixelColor(r.Right - 3, r.Bottom - 3);
}

// Both images are brought to RGB32 because QImage treats images of different formats as unequal.
// An unknown name throws EResNotFound from catalogue_picture instead of returning false.
bool same_picture(TImage* box, const QString& name)
{
    return box->Picture()->Bitmap()->toImage().convertToFormat(QImage::Format_RGB32)
        == catalogue_picture(name).convertToFormat(QImage::Format_RGB32);
}

// Starts at 1 because row 0 holds the headings. Returns -1 if the designation is not in the
// current listing.
int row_with(const QString& designation)
{
    for (int r = 1; r < HM_kat->StringGrid1->rowCount(); ++r)
        if (HM_kat->StringGrid1->cells(1, r) == designation)
            return r;
    return -1;
}

// Paints at once, so that the colours, pictures and captions that follow the current row can be
// checked straight after the call.
void select_row(int row)
{
    HM_kat->StringGrid1->setRow(row);
    HM_kat->StringGrid1->Repaint();
}

}  // namespace

// The tests share one window, built in initTestCase, and Qt Test runs them in the order they are
// declared. A test that changes the language, a radio choice or the tab therefore puts it back for
// the next ones, and the test that deletes the catalogue has to stay last.
class TestMainWindow : public QObject {
    Q_OBJECT
    ScriptedDialogHost* host = nullptr;

    // The index is the number kept in the tag of BS_OF: 0 German, 1 English, 2 Polish, 6 French.
    // The handler must be set before the click, because the click opens the dialog modally and the
    // choice is made from inside it. Processing events afterwards lets the window's next
    // activation run, which lists the first category again.
    void choose_language(int index)
    {
        host->onShowModal([index](QWidget*) {
            auswahl_Land->choose_language(index);
            return int(mrNone);
        });
        HM_kat->SpeedButton54->Click();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        host = new ScriptedDialogHost;
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        QDir().mkpath(user_data_folder());
        // Has to be in place before the window is shown, since activation opens it. The copy fails
        // if the per-user folder already holds a catalogue.
        QVERIFY(QFile::copy(QDir(pontix_test::install_dir()).filePath("DBLumdo_3/pontix_SK1.db"), catalogue_copy()));
        load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
        Application->CreateForm(HM_kat);
        // Takes the main window as its argument, so the window has to be created first.
        DataModule1 = new TDataModule1(HM_kat);
        HM_kat->attach_menu();
        Application->CreateForm(auswahl_Land);
        // The first activation lists the start category; processing events completes it before the
        // first test looks at the grid.
        HM_kat->Show();
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() { delete host; }

    /// With XDG_DATA_HOME="$HOME/x;y" the catalogue reported "Database file
    /// ".../x" not found": the path was cut at its ";".
    void catalogue_opens_from_a_data_folder_with_semicolon()
    {
        // Kept so that later tests find the original folder again.
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        QTemporaryDir temp;
        // A semicolon also ends an entry in a connection string such as "Data Source=...;", so a
        // folder name that contains one shows whether the path arrives whole.
        qputenv("XDG_DATA_HOME", temp.filePath("x;y").toUtf8());
        QDir().mkpath(user_data_folder());
        QVERIFY(QFile::copy(QDir(pontix_test::install_dir()).filePath("DBLumdo_3/pontix_SK1.db"), catalogue_copy()));
        TADOConnection* db = DataModule1->ADOConnection1;
        // An open connection would keep its old file; closing it makes the activation below open
        // the catalogue in the new folder.
        db->setConnected(false);
        HM_kat->FormActivate(HM_kat);
        QVERIFY(db->Connected());
        QCOMPARE(db->DatabaseFile(), catalogue_copy());
        QVERIFY(db->ReadOnly());
        // Back to the original catalogue while the temporary folder still exists, as that is
        // removed at the end of this function.
        db->setConnected(false);
        qputenv("XDG_DATA_HOME", before);
        HM_kat->FormActivate(HM_kat);
        QVERIFY(db->Connected());
    }
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void start_lists_the_galvanised_cantilever_brackets()
    {
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("AK"));
        QVERIFY(HM_kat->StringGrid1->rowCount() > 2);
        QCOMPARE(HM_kat->StringGrid1->colCount(), 10);
        QCOMPARE(HM_kat->StringGrid1->cells(1, 0), QStringLiteral("Auslegerkonsole - L"));
        // The date in the form 2021-03-15, followed by exactly three blanks.
        QVERIFY(HM_kat->Panel11->caption().contains(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}   $")));
        QCOMPARE(HM_kat->BS_OF->tag(), 0);
        QVERIFY(!HM_kat->Category_AK()->collapsed());
        // Panels count from 0 and tool buttons from 1, so panel 0 and button 1 both belong to AK.
        // Panels 1 to 10 are the remaining categories of the first tab.
        for (int i = 1; i < 11; ++i)
            QVERIFY(HM_kat->CategoryPanel[i]->collapsed());
        QVERIFY(HM_kat->ToolButton[1]->down());
        QVERIFY(HM_kat->ToolButton13->down());
        QCOMPARE(HM_kat->RadioGroup[1]->itemIndex(), 1);
        QVERIFY(HM_kat->Label1->caption().startsWith("Bei Auskragl"));
        QVERIFY(HM_kat->Image01->visible() && same_picture(HM_kat->Image01, "AK_01"));
        QVERIFY(host->messages().empty());
        QVERIFY(DataModule1->ADOConnection1->ReadOnly());
    }

    void every_named_picture_is_shipped_and_every_row_designation_is_catalogued()
    {
        QVERIFY(has_catalogue_picture("nc_loch_05"));
        QVERIFY(has_catalogue_picture("SStrebe"));
        QVERIFY(has_catalogue_picture("MWinkel"));
        QVERIFY(has_catalogue_picture("DEUTSCH"));
        // For a missing picture has_catalogue_picture answers false, while catalogue_picture
        // throws. Code that is not sure of a name has to ask first.
        QVERIFY(!has_catalogue_picture("NC_Loch_06"));
        QVERIFY_THROWS_EXCEPTION(EResNotFound, catalogue_picture("NC_Loch_06"));
        try {
            // Thrown a second time to read the message, which is text 1537 with the picture's name
            // in place of %1.
            catalogue_picture("NC_Loch_06");
        } catch (const EResNotFound& e) {
            // Named in the catalogue's language.
            QCOMPARE(QString::fromStdString(e.what()), HM_kat->catalogue_text(1537).arg("NC_Loch_06"));
            // If text 1537 were missing, an empty message could still match the comparison above.
            QVERIFY(!HM_kat->catalogue_text(1537).isEmpty());
        }
        const QImage flag = catalogue_picture("slowenien");
        QCOMPARE(flag.size(), QSize(38, 21));
        const QImage product = catalogue_picture("AK_01");
        QCOMPARE(product.width(), 350);
        QCOMPARE(product.pixelColor(0, product.height() - 1), QColor(Qt::white));

        TADOQuery q(DataModule1->ADOConnection1);
        QStringList catalogued;
        // Each query names its column d, so one loop can read the designations from all six
        // tables. Archived rails are left out, so a picture kept for one of them would fail below.
        for (const char* sql : {"select Montageschiene as d from nc_21 where Archiv='0'", "select Wkonsole as d from wk05_10",
                                "select Profil as d from trastel_tpt", "select Profil as d from trastel_akt",
                                "select Profil as d from trastel_tkot", "select Profil as d from trastel_stat"}) {
            // The same query object serves each statement, so it is closed before its SQL is
            // replaced.
            q.Close();
            q.setSQL(sql);
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                catalogued << q.FieldByName("d").AsString();
        }
        q.Close();
        for (const QString& d : row_picture_designations()) {
            // Row pictures are looked up by designation; one that the catalogue does not contain
            // could not be reached from a listed row.
            QVERIFY2(catalogued.contains(d), qPrintable(d));
            for (bool dimension : {true, false}) {
                const auto p = row_pictures(d, dimension);
                // The first picture of a pair must exist. The second may have an empty name, and
                // is looked up just when it has one.
                QVERIFY(p && has_catalogue_picture(p->first));
                QVERIFY2(p->second.isEmpty() || has_catalogue_picture(p->second), qPrintable(p->second));
            }
        }
        for (int c = 0; c < category_count; ++c) {
            const CategoryPictures p = category_pictures(Category(c));
            // Only a step of kind Show has to name a shipped picture, so the name is ignored for
            // the other kinds.
            for (const PictureStep& s : {p.image01, p.image02})
                QVERIFY(s.kind != PictureStep::Show || has_catalogue_picture(s.picture));
        }
    }

    void window_keeps_its_minimum_size()
    {
        // Asks for less than the minimum in both directions. The frame, not the client area, is
        // what must stay at 1200 by 800 or more.
        HM_kat->resize(900, 600);
        QCoreApplication::processEvents();
        QVERIFY(HM_kat->frameGeometry().width() >= 1200);
        QVERIFY(HM_kat->frameGeometry().height() >= 800);
    }

    void every_tool_button_and_radio_item_lists_rows()
    {
        // Radio group for each tool button. The numbers run parallel except for two: button 9 uses
        // group 10 and button 10 uses group 9.
        const std::vector<int> radio{1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11};
        for (int view : {13, 14}) {
            (view == 13 ? HM_kat->ToolButton13 : HM_kat->ToolButton14)->Click();
            for (int i = 1; i <= 11; ++i) {
                HM_kat->ToolButton[i]->Click();
                const QString code = category_code(Category(i - 1));
                QCOMPARE(HM_kat->Label_BT->caption(), code);
                QVERIFY(HM_kat->ToolButton[i]->down());
                QVERIFY(!HM_kat->CategoryPanel[i - 1]->collapsed());
                TRadioGroup* g = HM_kat->RadioGroup[radio[i - 1]];
                for (int item = 0; item < g->items().Count(); ++item) {
                    g->setItemIndex(item);
                    // The second click lists the category again with the item just set. More than
                    // one row is needed below because row 0 is the heading.
                    HM_kat->ToolButton[i]->Click();
                    QVERIFY2(HM_kat->StringGrid1->rowCount() > 1, qPrintable(code + QString::number(item)));
                }
            }
        }
        // The conditional keeps messages()[0] from being read while the list is empty.
        QVERIFY2(host->messages().empty(), qPrintable(host->messages().empty() ? "" : host->messages()[0].text));
        // The loop leaves each group on its last item. These lines put back the choices later
        // tests rely on, such as item 2 of group 4, which gives the rail list with 41/41/2,5.
        HM_kat->RadioGroup[1]->setItemIndex(1);
        HM_kat->RadioGroup[4]->setItemIndex(2);
        HM_kat->RadioGroup[9]->setItemIndex(0);
        HM_kat->RadioGroup[3]->setItemIndex(2);
        HM_kat->RadioGroup[10]->setItemIndex(2);
        HM_kat->ToolButton13->Click();
    }

    void loader_through_the_expand_event_lists_the_rows_once()
    {
        // Opens another category first, so that the rails' panel is closed and button 4 has to go
        // through its expansion.
        HM_kat->ToolButton[1]->Click();
        QVERIFY(HM_kat->Category_MS()->collapsed());
        HM_kat->ToolButton[4]->Click();
        QVERIFY(!HM_kat->Category_MS()->collapsed());
        QVERIFY(HM_kat->Category_AK()->collapsed());
        QVERIFY(HM_kat->ToolButton[4]->down());
        TADOQuery q(DataModule1->ADOConnection1);
        // The same category, item and view as the window shows, listed directly. Headings are not
        // compared, so the text function may return empty strings. A listing run twice into the
        // grid would show up as more rows than these plus the heading.
        const Listing l = list_category(q, Category::MS, 2, View::Dimension, 1200, [](int) { return QString(); });
        QCOMPARE(HM_kat->StringGrid1->rowCount(), int(l.rows.size()) + 1);
        for (int r = 1; r <= int(l.rows.size()); ++r)
            QCOMPARE(HM_kat->StringGrid1->cells(1, r), l.rows[r - 1][1].text);
        // Collapsing the open panel runs nothing; expanding it again lists again.
        HM_kat->Category_MS()->setCollapsed(true);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("MS"));
        HM_kat->ToolButton[6]->Click();
        // No button is clicked this time: expanding the panel must itself list the rails and press
        // button 4.
        HM_kat->Category_MS()->setCollapsed(false);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("MS"));
        QVERIFY(HM_kat->ToolButton[4]->down());
    }

    void headings_follow_category_and_view()
    {
        HM_kat->ToolButton[4]->Click();
        QStringList h = drawn_headings();
        QVERIFY(h.contains("Artikelnummer"));
        QVERIFY(h.contains("Querschnitt"));
        QVERIFY(h.contains("fy"));
        QVERIFY(h.contains("N/mm^2"));
        QVERIFY(!h.contains("Wply"));
        HM_kat->ToolButton14->Click();
        QCOMPARE(HM_kat->StringGrid1->colCount(), 14);
        h = drawn_headings();
        QVERIFY(h.contains("Wply"));
        QVERIFY(h.contains("kg/m"));
        QVERIFY(!h.contains("Artikelnummer"));
        HM_kat->ToolButton13->Click();
        QCOMPARE(HM_kat->StringGrid1->colCount(), 10);
        // A code without a table entry draws no heading.
        HM_kat->Label_BT->setCaption("Label_BT");
        QVERIFY(drawn_headings().isEmpty());
        // Puts a valid code back into Label_BT, which the heading row is drawn from.
        HM_kat->ToolButton[4]->Click();
    }

    void cold_worked_rail_is_shaded_and_current_row_is_yellow()
    {
        HM_kat->ToolButton[4]->Click();
        const int cold = row_with("41/41/2,5");
        QVERIFY(cold > 0);
        // Trimmed because a grid cell may carry padding around the value that the listing itself
        // does not have.
        QCOMPARE(HM_kat->StringGrid1->cells(8, cold).trimmed(), QStringLiteral("275*"));
        QCOMPARE(HM_kat->StringGrid1->cells(5, cold).trimmed(), QStringLiteral("6,00"));
        // Makes another row current, since the current row's yellow would cover the shading of the
        // cold-worked value.
        select_row(1);
        QCOMPARE(pixel_in_cell(8, cold), QColor(166, 202, 240));
        QCOMPARE(pixel_in_cell(8, row_with("41/41/2,0")), QColor(Qt::white));
        select_row(cold);
        // Yellow wins over the shading and spans the row, as column 3 shows. Once row 1 is current
        // again, the blue in column 8 must return.
        QCOMPARE(pixel_in_cell(8, cold), QColor(Qt::yellow));
        QCOMPARE(pixel_in_cell(3, cold), QColor(Qt::yellow));
        // Selecting a row also copies its number to PS and its designation to Edit1.
        QCOMPARE(HM_kat->PS->caption(), QString::number(cold));
        QCOMPARE(HM_kat->Edit1->text(), QStringLiteral("41/41/2,5"));
        select_row(1);
        QCOMPARE(pixel_in_cell(8, cold), QColor(166, 202, 240));
        pontix_test::save_screenshot(HM_kat, "lumdo2022_rails_dimension");
    }

    void view_switch_keeps_the_row()
    {
        HM_kat->ToolButton[4]->Click();
        select_row(7);
        HM_kat->ToolButton14->Click();
        QCOMPARE(HM_kat->StringGrid1->colCount(), 14);
        // The row must survive even though the listing is rebuilt with 14 columns instead of 10.
        QCOMPARE(HM_kat->StringGrid1->row(), 7);
        select_row(7);
        pontix_test::save_screenshot(HM_kat, "lumdo2022_rails_statics");
        HM_kat->ToolButton13->Click();
        QCOMPARE(HM_kat->StringGrid1->row(), 7);
        QCOMPARE(HM_kat->StringGrid1->colCount(), 10);
        // A fixed-cell click makes its row current.
        HM_kat->StringGrid1->OnFixedCellClick(HM_kat->StringGrid1, 1, 12);
        QCOMPARE(HM_kat->StringGrid1->row(), 12);
    }

    void rail_rows_show_their_pictures()
    {
        HM_kat->ToolButton[4]->Click();
        select_row(row_with("41/41/2,0"));
        QVERIFY(HM_kat->Image01->visible());
        QVERIFY(same_picture(HM_kat->Image01, "NC_Loch_03"));
        QVERIFY(same_picture(HM_kat->Image02, "NC_41_4120"));
        select_row(row_with("41/41/2,0 ungelocht"));
        // For the unpunched rail the hole picture is hidden, not replaced: Image01 still holds the
        // bitmap of the row selected before. This check therefore depends on the order of the two
        // selections.
        QVERIFY(!HM_kat->Image01->visible());
        QVERIFY(same_picture(HM_kat->Image01, "NC_Loch_03"));
        QVERIFY(same_picture(HM_kat->Image02, "NC_41_4120"));
        select_row(row_with("41/62/2,5"));
        // Selecting a punched rail must make the hidden picture visible again.
        QVERIFY(HM_kat->Image01->visible());
        QVERIFY(same_picture(HM_kat->Image02, "NC_41_6225"));
        // A category without row pictures keeps its own.
        HM_kat->ToolButton[1]->Click();
        select_row(2);
        QVERIFY(same_picture(HM_kat->Image01, "AK_01"));
    }

    void language_switch_and_back()
    {
        // A choice other than the usual one, to show that new captions leave the selected item
        // alone. Together with the click on button 10 it also moves the window away from AK, so
        // that the new listing after the switch can be noticed.
        HM_kat->RadioGroup[4]->setItemIndex(5);
        HM_kat->ToolButton[10]->Click();
        choose_language(1);
        QCOMPARE(HM_kat->BS_OF->tag(), 1);
        QVERIFY(same_picture(HM_kat->BS_OF, "englisch"));
        QCOMPARE(HM_kat->Category_AK()->caption(), QStringLiteral("Cantilever Bracket"));
        QCOMPARE(HM_kat->CategoryPanel[1]->caption(), QStringLiteral("customised column"));
        QCOMPARE(HM_kat->RadioGroup[1]->items().list(),
                 (QStringList{"Stainless steel", "Steel pre-galvanized", "Steel, plated", "All"}));
        // The items are replaced by their translations, but the selected index stays.
        QCOMPARE(HM_kat->RadioGroup[1]->itemIndex(), 1);
        QCOMPARE(HM_kat->RadioGroup[4]->items().Count(), 6);
        QCOMPARE(HM_kat->RadioGroup[4]->itemIndex(), 5);
        QCOMPARE(HM_kat->RadioGroup[4]->items()[5], QStringLiteral("Extra"));
        // The following activation lists the cantilever brackets again.
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("AK"));
        QCOMPARE(HM_kat->StringGrid1->cells(1, 0), QStringLiteral("Cantilever Bracket - L"));
        QVERIFY(drawn_headings().contains("Part number"));
        QCOMPARE(HM_kat->Label1->caption(), QStringLiteral("For cantilever >= 500 mm we recommend an additional bracing."));

        HM_kat->ToolButton[10]->Click();
        QCOMPARE(HM_kat->StringGrid1->cells(1, 0), QStringLiteral("Angle bracket"));
        QCOMPARE(HM_kat->RadioGroup[9]->items()[0], QStringLiteral("Steel hdg"));
        select_row(row_with("WK 300/200"));
        // The pictures are found by designation, which is the same in each language, so they must
        // appear in English too.
        QVERIFY(same_picture(HM_kat->Image01, "WK_300_200"));
        QVERIFY(same_picture(HM_kat->Image02, "WK_300_200_bm"));
        pontix_test::save_screenshot(HM_kat, "lumdo2022_angle_brackets_english");

        choose_language(0);
        QCOMPARE(HM_kat->Category_AK()->caption(), QStringLiteral("Auslegerkonsole"));
        QCOMPARE(HM_kat->RadioGroup[1]->items()[2], QStringLiteral("Stahl, tZn"));
        QCOMPARE(HM_kat->RadioGroup[9]->items()[0], QStringLiteral("Stahl feuerverzinkt"));
        QVERIFY(drawn_headings().contains("Artikelnummer"));
        // Returns the rails to the item set before this test.
        HM_kat->RadioGroup[4]->setItemIndex(2);
        QVERIFY(host->messages().empty());
    }

    void language_dialog_opens_at_the_top_right()
    {
        HM_kat->move(40, 30);
        // The handler runs while the dialog is open. It closes the dialog through its own button,
        // without choosing a language, so the tag checked at the end is still 0.
        host->onShowModal([](QWidget*) {
            pontix_test::save_screenshot(auswahl_Land, "lumdo2022_language_dialog");
            auswahl_Land->Button1->Click();
            return int(mrNone);
        });
        HM_kat->SpeedButton54->Click();
        QCOMPARE(auswahl_Land->top(), HM_kat->top() + 20);
        // The dialog's right edge lies 10 pixels inside the window's. For a window at 40 that is
        // 1200 wide, it ends at 1230.
        QCOMPARE(auswahl_Land->left() + auswahl_Land->width(), HM_kat->left() + HM_kat->width() - 10);
        QCOMPARE(HM_kat->BS_OF->tag(), 0);
    }

    void frame_system_tab()
    {
        // The fixed values of this tab are expected as "0.80" below; init() sets the comma again
        // for the next test.
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        HM_kat->PageControl1->SelectTabByUser(1);
        QCOMPARE(HM_kat->CardPanel1->activeCard(), HM_kat->Card_Nolvat);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("TPT"));
        QCOMPARE(HM_kat->StringGrid1->cells(1, 0), QStringLiteral("Tr\u00e4gerprofil TP T"));
        // The width is worked out from the grid's present width, so the expected value is too, and
        // the test does not depend on the window's size.
        QCOMPARE(HM_kat->StringGrid1->colWidths(1), 130 + width_unit(HM_kat->StringGrid1->width()));
        QVERIFY(!HM_kat->Image02->visible());
        select_row(row_with("TP T 80/30"));
        QVERIFY(same_picture(HM_kat->Image01, "TPT_80_30"));
        pontix_test::save_screenshot(HM_kat, "lumdo2022_frame_system");

        HM_kat->SpeedButton[7]->Click();
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("AKT"));
        QVERIFY(!HM_kat->CategoryPanel[12]->collapsed());
        QVERIFY(HM_kat->Category_TP_T()->collapsed());
        select_row(1);
        QVERIFY(same_picture(HM_kat->Image02, "AKT_02"));
        // ToolButton28 selects the statics view and ToolButton27 the dimension view, as
        // ToolButton14 and ToolButton13 do elsewhere. The row stays current, but its second
        // picture changes with the view from AKT_02 to AKT_03.
        HM_kat->ToolButton28->Click();
        QCOMPARE(HM_kat->StringGrid1->colCount(), 10);
        QCOMPARE(HM_kat->StringGrid1->row(), 1);
        QVERIFY(same_picture(HM_kat->Image02, "AKT_03"));
        QCOMPARE(HM_kat->StringGrid1->cells(5, 1).trimmed(), QStringLiteral("0.80"));
        // Text 80 followed by the thread size, which tst_listings.cpp sees as "#80 M10".
        QCOMPARE(HM_kat->StringGrid1->cells(9, 1), QStringLiteral("Plattenlochung f\u00fcr M10"));
        QVERIFY(HM_kat->Label1->caption().isEmpty());
        HM_kat->ToolButton27->Click();
        QCOMPARE(HM_kat->StringGrid1->colCount(), 9);

        // Panels without data only press their button.
        HM_kat->CategoryPanel[15]->setCollapsed(false);
        QVERIFY(HM_kat->SpeedButton[4]->down());
        // The label keeps the category listed last, as this panel brings no listing of its own.
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("AKT"));
        // The other size of the beam brackets lists the profiles.
        HM_kat->RadioGroup[18]->setItemIndex(1);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("TPT"));
        QVERIFY(HM_kat->SpeedButton[8]->down());

        // Tabs without categories change nothing; the first tab lists the brackets.
        HM_kat->PageControl1->SelectTabByUser(2);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("TPT"));
        HM_kat->PageControl1->SelectTabByUser(0);
        QCOMPARE(HM_kat->CardPanel1->activeCard(), HM_kat->Card_Korvane);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("AK"));
        QVERIFY(host->messages().empty());
    }

    void one_language_on_screen_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Polish") << 2;
        QTest::newRow("French") << 6;
        // Comes last so that the tests declared after this one find the window in German again.
        QTest::newRow("back to German") << 0;
    }

    // In each category of both tabs, in both views, with the menu, the
    // status line, the drawn headings and the language dialog: no text of
    // another language where the one in use has its own; away from German
    // no German letter and no German word either.
    void one_language_on_screen()
    {
        QFETCH(int, language);
        choose_language(language);
        // Maps each text of another language to the number it was found under. It is filled first
        // and then thinned out, so that what remains can only be a stray if it appears on screen.
        std::map<QString, int> foreign;
        std::set<QString> ownWords;
        static const QRegularExpression wordBreak(QStringLiteral("[^\\w]+"));
        for (int n = 1; n <= 1599; ++n)
            for (const QString& w : HM_kat->catalogue_text(n).split(wordBreak, Qt::SkipEmptyParts))
                ownWords.insert(w);
        for (int other : {0, 1, 2, 6}) {
            if (other == language)
                continue;
            for (int n = 1; n <= 1599; ++n) {
                // catalogue_text reads the language from this tag, so setting it gives the other
                // language's text without the dialog. It is set back before the comparison, which
                // needs the text of the language in use.
                HM_kat->BS_OF->setTag(other);
                const QString o = pontix_test::plain_text(HM_kat->catalogue_text(n));
                HM_kat->BS_OF->setTag(language);
                // Single characters, texts wholly in capitals such as "AK", and texts that are the
                // same in both languages cannot tell the languages apart, so they are not
                // collected.
                if (o.size() > 1 && o != o.toUpper() && o != pontix_test::plain_text(HM_kat->catalogue_text(n)))
                    foreign.emplace(o, n);
            }
        }
        // A text the language in use writes too, under another number, is
        // no stray, nor is a word of its own ("Support" in French).
        for (int n = 1; n <= 1599; ++n)
            foreign.erase(pontix_test::plain_text(HM_kat->catalogue_text(n)));
        // The loop has no step of its own: erase already returns the next entry, and std::next
        // moves on where nothing is removed.
        for (auto it = foreign.begin(); it != foreign.end();)
            it = ownWords.count(it->first) ? foreign.erase(it) : std::next(it);
        // German words to look for inside longer texts. Those that the language in use has as well
        // are dropped, and for German itself the list stays empty.
        QStringList words;
        if (language != 0)
            for (const QString& w : pontix_test::german_function_words()
                                        + QStringList{"Alle", "Datei", "Hilfe", "Rohre", "Werkstoff", "Bemerkungen",
                                                      "Stahl", "verzinkt", "Profil", "Artikelnummer", "Querschnitt",
                                                      "Lochung", "Beenden"})
                if (!ownWords.count(w))
                    words << w;
        // The language dialog names each language in its own language.
        std::set<QString> fixed;
        // Slots without a language row are null. An entry has the form "place, tab, text", as in
        // the collected texts, so i = 0 gives "auswahl_Land.Panel1", a tab and the caption.
        for (int i = 0; i < 12; ++i)
            if (auswahl_Land->Row[size_t(i)])
                fixed.insert(QStringLiteral("auswahl_Land.Panel%1\t").arg(i + 1)
                             + pontix_test::plain_text(auswahl_Land->Row[size_t(i)]->caption()));
        const QRegularExpression germanLetters(QStringLiteral("[\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df]"));
        QStringList shown;
        // Adds what the window, its menu, the language dialog and the heading row show now. The
        // headings are painted rather than held by a control, so they are taken from the recorded
        // drawing.
        const auto read = [&] {
            shown << pontix_test::visible_texts(HM_kat, {DataModule1->MainMenu1}, true);
            shown << pontix_test::visible_texts(auswahl_Land, {}, true);
            for (const QString& h : drawn_headings())
                pontix_test::add_shown(shown, QStringLiteral("HM_kat.StringGrid1"), h);
            pontix_test::add_shown(shown, QStringLiteral("HM_kat.StringGrid1"), HM_kat->StringGrid1->cells(1, 0));
        };
        for (TToolButton* view : {HM_kat->ToolButton27, HM_kat->ToolButton28}) {
            HM_kat->PageControl1->SelectTabByUser(0);
            for (int i = 1; i <= 11; ++i) {
                HM_kat->ToolButton[size_t(i)]->Click();
                view->Click();
                read();
            }
            HM_kat->PageControl1->SelectTabByUser(1);
            // The array has empty slots, hence the test for null.
            for (TSpeedButton* b : HM_kat->SpeedButton)
                if (b) {
                    b->Click();
                    view->Click();
                    read();
                }
        }
        HM_kat->ToolButton27->Click();
        // The first two tabs are read category by category above; the remaining ones have no
        // categories, so one reading each is enough.
        for (int tab = 2; tab < HM_kat->PageControl1->PageCount(); ++tab) {
            HM_kat->PageControl1->SelectTabByUser(tab);
            read();
        }
        pontix_test::save_screenshot(HM_kat, QStringLiteral("lumdo2022_") + QTest::currentDataTag());
        // Menu and dialog are read again after each click, so most of their entries are repeats.
        shown.removeDuplicates();
        QStringList found = pontix_test::strays_in(shown, foreign, fixed, words);
        if (language != 0)
            for (const QString& entry : shown)
                if (!fixed.count(entry) && entry.section(QLatin1Char('\t'), 1).contains(germanLetters))
                    found << entry + QStringLiteral("  (German letters)");
        // Message boxes name their buttons in the same language.
        const MessageButtonTexts buttons = message_button_texts_now();
        QCOMPARE(QStringList({buttons.yes, buttons.no, buttons.cancel}),
                 (QStringList{QStringList{"Ja", "Yes", "Tak", "", "", "", "Oui"}[language],
                              QStringList{"Nein", "No", "Nie", "", "", "", "Non"}[language],
                              QStringList{"Abbrechen", "Cancel", "Anuluj", "", "", "", "Annuler"}[language]}));
        // The next test and the closing one start from the first tab.
        HM_kat->PageControl1->SelectTabByUser(0);
        found.removeDuplicates();
        // Prints each stray before the check fails, since the failure message gives just their
        // number.
        for (const QString& f : found)
            qInfo("left over: %s", qPrintable(f));
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " texts of another language"));
    }

    // A listing leaves nothing of the category shown before in the cells it
    // does not write: the end adapters beyond the fourth have no dimensions.
    void listing_clears_what_it_does_not_write()
    {
        HM_kat->PageControl1->SelectTabByUser(1);
        // Found by the code that Label_BT shows after the click, so the test does not rely on the
        // button's index.
        TSpeedButton* endAdapters = nullptr;
        for (TSpeedButton* b : HM_kat->SpeedButton) {
            if (!b)
                continue;
            b->Click();
            if (HM_kat->Label_BT->caption() == QLatin1String("STAT"))
                endAdapters = b;
        }
        QVERIFY(endAdapters);
        TStringGrid* g = HM_kat->StringGrid1;
        // Makes the grid larger than the listing needs and fills the cells beside the headings
        // with a marker. If the listing skips a cell without clearing it, "4.5" is still there
        // afterwards.
        g->setRowCount(12);
        g->setColCount(12);
        g->FillCells(1, 1, 11, 11, QStringLiteral("4.5"));
        endAdapters->Click();
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("STAT"));
        QVERIFY(g->rowCount() > 5);
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                QVERIFY2(g->cells(c, r) != QLatin1String("4.5"), qPrintable(QStringLiteral("%1/%2").arg(c).arg(r)));
        // The fifth end adapter must be listed by name; otherwise its blank dimensions would prove
        // nothing.
        QVERIFY(!g->cells(1, 5).isEmpty());
        HM_kat->PageControl1->SelectTabByUser(0);
    }

    // Last: it takes the catalogue away.
    void missing_catalogue_gives_one_message()
    {
        // The connection is closed before its file is removed, and the empty connection string
        // makes the next activation look for the catalogue anew.
        DataModule1->ADOConnection1->Close();
        DataModule1->ADOConnection1->setConnectionString(QString());
        QVERIFY(QFile::remove(catalogue_copy()));
        // Starts the message count at zero, so the 1 expected below belongs to this activation.
        host->clear();
        // Kept to show that a failed opening leaves the old listing in the grid.
        const QString before = HM_kat->StringGrid1->cells(1, 1);
        // An old date, so that today's date further down can only come from the new activation.
        HM_kat->Panel11->setCaption(QStringLiteral("2021-03-15   "));
        // The next activation: one message that names the file, and no other
        // activation follows from the message box.
        HM_kat->Hide();
        HM_kat->Show();
        // The activation arrives through the event loop, so the test waits for the message, at
        // most 60 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(int(host->messages().size()), 1, 60000);
        QVERIFY2(host->messages()[0].text.contains("pontix_SK1.db"), qPrintable(host->messages()[0].text));
        QCOMPARE(HM_kat->StringGrid1->cells(1, 1), before);
        // Today's date all the same.
        QCOMPARE(HM_kat->Panel11->caption(), QDate::currentDate().toString("yyyy-MM-dd") + "   ");
        // A category click after it (one whose panel must expand first too)
        // shows no second box: the window itself says what is missing.
        HM_kat->ToolButton[6]->Click();
        QCOMPARE(int(host->messages().size()), 1);
        QCOMPARE(HM_kat->Label_BT->caption(), QStringLiteral("SK"));
        // The label repeats the text of the first message word for word, which is why no second
        // box is needed.
        QCOMPARE(HM_kat->Label1->caption(), host->messages()[0].text);
        // In the window's language, with what to do about it.
        for (int language : {0, 1, 2}) {
            // Changes the language through the tag alone; the click that follows has to build the
            // notice again in that language.
            HM_kat->BS_OF->setTag(language);
            HM_kat->ToolButton[1]->Click();
            QCOMPARE(int(host->messages().size()), 1);
            const QString said = HM_kat->Label1->caption();
            // The notice starts with text 1255 on a line of its own and ends with text 1256 after
            // a blank line. The connection's own English wording must not appear, and "nicht" is
            // allowed in German alone.
            QVERIFY2(said.startsWith(HM_kat->catalogue_text(1255) + "\n"), qPrintable(said));
            QVERIFY2(said.endsWith("\n\n" + HM_kat->catalogue_text(1256)), qPrintable(said));
            QVERIFY2(!said.contains("Database file") && (language == 0 || !said.contains("nicht")), qPrintable(said));
        }
        // Leaves the window in German.
        HM_kat->BS_OF->setTag(0);
    }
};

// The class is defined in this .cpp, so the moc file included next supplies its meta-object code.
PONTIX_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
