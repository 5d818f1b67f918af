// The catalogue program's windows on the built installation: every category
// lists catalogue rows, the special lists are kept through their dialogs, the
// frame-system tables fill, and the texts follow the user's language.
#include "Buttons.h"
#include "CategoryPanels.h"
#include "CataloguePictures.h"
#include "ComCtrls.h"
#include "DataModule1.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "HMkatalog.h"
#include "InfoBox.h"
#include "KatalogKategorien.h"
#include "KatalogStart.h"
#include "Menus.h"
#include "Katalogtexte.h"
#include "PaintControls.h"
#include "UserLists.h"
#include "Sondertraeger.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "rohrben.h"
#include "screenshot.h"
#include "visible_texts.h"
#include "speicherkat.h"
#include "testmain.h"

#include "ADODB.h"
#include "Folders.h"

#include <QDir>
#include <QLockFile>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

using pontix_test::install_dir;
// Painting places the "..." button and the remarks: paint once, then keep
// the picture.
void save_screenshot(QWidget* w, const QString& name)
{
    w->grab();
    pontix_test::save_screenshot(w, name);
}

namespace {

void use_locale(const char* name)
{
    qputenv("LC_ALL", name);
}

QString pipe_list()
{
    return HMkatalog->special_list_write_path(true);
}

QString beam_list()
{
    return HMkatalog->special_list_write_path(false);
}

QStringList file_lines(const QString& path)
{
    TStringList l;
    l.LoadFromFile(path);
    return l.list();
}

QString cell(int c, int r)
{
    return HMkatalog->StringGrid2->cells(c, r);
}

// Chooses a family tab as the user does.
void choose_family(int index)
{
    HMkatalog->PageControl1->SelectTabByUser(index);
}

QString first_message(const ScriptedDialogHost& host)
{
    return host.messages().empty() ? QString() : host.messages().front().text;
}

// The main window activated under the locale; the texts of its language file.
TStringList activate_in(const QByteArray& locale, const QString& file)
{
    use_locale(locale.constData());
    HMkatalog->FormActivate(HMkatalog);
    TStringList texts;
    texts.LoadFromFile(QDir(install_dir()).filePath("DBLumdo_3/" + file));
    return texts;
}

QImage grid_image(TStringGrid* grid)
{
    grid->resize(900, 400);
    return grid->grab().toImage();
}

}  // namespace

class TestCatalogue2014Windows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void start_shows_the_cantilever_brackets();
    void every_category_lists_catalogue_rows();
    void frame_values_read_black_in_the_current_row();
    void profile_heads_name_the_unit_of_their_values();
    void rails_mark_cold_worked_yield_strength();
    void pipes_show_their_weights();
    void pictures_follow_the_category();
    void mounting_angle_material_reads_as_written();
    void special_pipe_added_edited_deleted();
    void special_pipe_refused_at_the_click();
    void special_list_saved_as_and_opened();
    void special_beam_added_and_checked();
    void frame_system_tables();
    void texts_follow_the_language_data();
    void texts_follow_the_language();
    void material_items_follow_the_language_data();
    void material_items_follow_the_language();
    void messages_follow_the_language_data();
    void messages_follow_the_language();
    void failed_list_saves_follow_the_language_data();
    void failed_list_saves_follow_the_language();
    void locked_list_says_why_in_the_language_data();
    void locked_list_says_why_in_the_language();
    void one_language_on_screen_data();
    void one_language_on_screen();
    void missing_catalogue_folder_is_reported_once();
    void empty_groups_and_odd_values_still_load();
    void damaged_frame_catalogue_is_named();

private:
    ScriptedDialogHost* host_ = nullptr;
};

void TestCatalogue2014Windows::initTestCase()
{
    set_catalogue_program_folder(install_dir());
    QVERIFY2(QFile::exists(QDir(install_dir()).filePath("DBLumdo_3/pontix_SK1.db")), "build the catalogue first");
    use_locale("de_DE.UTF-8");
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    Application->Initialize();
    create_catalogue_forms();
    HMkatalog->resize(1100, 800);
}

void TestCatalogue2014Windows::init()
{
    host_ = new ScriptedDialogHost;
    set_catalogue_program_folder(install_dir());
    use_locale("de_DE.UTF-8");
    QFile::remove(pipe_list());
    QFile::remove(beam_list());
    HMkatalog->PageControl1->setActivePageIndex(0);
    HMkatalog->SpeedButton1->setDown(true);
    HMkatalog->FormActivate(HMkatalog);
}

void TestCatalogue2014Windows::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join("; ")));
    delete host_;
    host_ = nullptr;
}

void TestCatalogue2014Windows::start_shows_the_cantilever_brackets()
{
    QCOMPARE(HMkatalog->install_folder(), QDir::cleanPath(install_dir()));
    QCOMPARE(HMkatalog->caption(), QStringLiteral("Pontix Katalog 5.0.6"));
    QVERIFY(DataModule1->ADOConnection_ZEI->ReadOnly());
    QVERIFY(!HMkatalog->CategoryPanel(7)->collapsed());
    QVERIFY(HMkatalog->SpeedAK->down());
    QVERIFY(HMkatalog->StringGrid2->visible());
    QVERIFY(HMkatalog->StringGrid2->rowCount() > 5);
    QCOMPARE(cell(23, 0), lookup_catalogue_text(19, 0) + QStringLiteral(" - L"));
    QVERIFY(!cell(23, 4).isEmpty());
    QCOMPARE(HMkatalog->Memo1->lines().Count(), 1);
    QCOMPARE(HMkatalog->Memo1->lines()[0], lookup_catalogue_text(720, 0));
    QCOMPARE(HMkatalog->StringGrid2->row(), 4);
    QCOMPARE(HMkatalog->StringGrid2->colWidths(8), -1);
    // The about box returns to the family's default category.
    HMkatalog->CategoryButtonClick(10);
    host_->onShowModal([](QWidget* w) {
        [&] { QCOMPARE(w, static_cast<QWidget*>(InfoBox)); }();
        InfoBox->Button1->Click();
        return InfoBox->modalResult();
    });
    DataModule1->Info1->Click();
    QVERIFY(!HMkatalog->CategoryPanel(7)->collapsed());
    QVERIFY(HMkatalog->CategoryPanel(10)->collapsed());
    QVERIFY(InfoBox->Label6->caption().contains(QStringLiteral("example.com")));
    // A write to the catalogue is refused: the viewer opened it read-only.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, DataModule1->ADOConnection_ZEI->Execute("DELETE FROM ak08_10"));
}

void TestCatalogue2014Windows::every_category_lists_catalogue_rows()
{
    for (bool basis : {true, false}) {
        (basis ? HMkatalog->SpeedButton1 : HMkatalog->SpeedButton2)->setDown(true);
        for (const CategoryDef& def : catalogue_categories()) {
            if (def.special)
                continue;
            for (int item = 0; item < def.items.size(); ++item) {
                HMkatalog->ComboBox(def.combo)->setItemIndex(item);
                HMkatalog->CategoryButtonClick(def.panel);
                const QString what = QStringLiteral("panel %1 item %2 %3").arg(def.panel).arg(item).arg(basis);
                QVERIFY2(host_->messages().empty(), qPrintable(what + ": " + first_message(*host_)));
                QVERIFY2(!HMkatalog->CategoryPanel(def.panel)->collapsed(), qPrintable(what));
                QVERIFY2(HMkatalog->StringGrid2->rowCount() >= 5, qPrintable(what));
                QVERIFY2(!cell(23, 4).isEmpty(), qPrintable(what + " has no rows"));
                // Every shown column carries a name.
                for (const ColumnDef& col : layout_of(def, basis).columns)
                    if (HMkatalog->StringGrid2->colWidths(col.col) > 0)
                        QVERIFY2(!cell(col.col, 2).isEmpty() || col.col == 5, qPrintable(what));
            }
            HMkatalog->ComboBox(def.combo)->setItemIndex(def.startItem);
        }
    }
    // Threaded rods "Alle": tubes and rods, no set screws; the note only there.
    HMkatalog->SpeedButton1->setDown(true);
    HMkatalog->ComboBox(9)->setItemIndex(3);
    HMkatalog->CategoryButtonClick(14);
    QCOMPARE(HMkatalog->Memo1->lines()[0], lookup_catalogue_text(719, 0));
    HMkatalog->ComboBox(9)->setItemIndex(2);
    HMkatalog->CategoryButtonClick(14);
    QCOMPARE(HMkatalog->Memo1->lines().Count(), 0);
    // The complete rail list leaves out the unperforated rail.
    HMkatalog->ComboBox(10)->setItemIndex(4);
    HMkatalog->CategoryButtonClick(10);
    for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r)
        QVERIFY(cell(2, r) != excluded_rail_article());
    QVERIFY(HMkatalog->StringGrid2->rowCount() > 40);
    // Materials: the steel grades with fixed widths and no title.
    choose_family(4);
    QVERIFY(cell(23, 0).isEmpty());
    QCOMPARE(cell(23, 4), QStringLiteral("S235JR"));
    QCOMPARE(HMkatalog->StringGrid2->colWidths(5), 90);
}

// Every value of the frame grid's current row is written in black on its
// yellow: after the rail adapters (whose table leaves the grid's current
// column on column 6) the cantilever brackets' loads Fn and Fx showed white
// on yellow, unreadable.
void TestCatalogue2014Windows::frame_values_read_black_in_the_current_row()
{
    choose_family(1);
    HMkatalog->SpeedButton29->setDown(true);
    HMkatalog->FrameButtonClick(6);
    HMkatalog->SpeedButton28->setDown(true);
    HMkatalog->FrameButtonClick(2);
    TStringGrid* grid = HMkatalog->StringGrid1;
    QCOMPARE(grid->cells(4, 1), QStringLiteral("30"));
    const QImage shot = grid_image(grid);
    for (int r = 1; r <= 2; ++r) {
        for (int c : {2, 4, 5, 7, 8, 9, 11}) {
            const TRect rect = grid->CellRect(c, r);
            int darkest = 255;
            for (int y = rect.Top + 2; y < rect.Bottom - 2; ++y)
                for (int x = rect.Left + 2; x < rect.Right - 2; ++x)
                    darkest = std::min(darkest, qGray(shot.pixel(x, y)));
            QVERIFY2(darkest < 80, qPrintable(QStringLiteral("row %1 column %2 \"%3\": no dark text (darkest %4)")
                                                  .arg(r).arg(c).arg(grid->cells(c, r)).arg(darkest)));
        }
    }
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_frame_loads_current_row"));
    HMkatalog->SpeedButton29->setDown(true);
}

// The profile tabs head every column with the unit its values are in: read
// through the heads' units, a profile's area times the density of steel is
// its weight per metre (A cm^2 * 0.785 = G kg/m), and for the doubly
// symmetric I and the U, whose strong axis halves the depth, Iy / Wy is half
// the depth H. I 80 shows A 7,57 cm^2, G 5,94 kg/m. The firm's beams show
// their area rounded to whole cm^2, hence the 10 % allowed: a head in the
// wrong unit is off by a factor of 10 or 100.
void TestCatalogue2014Windows::profile_heads_name_the_unit_of_their_values()
{
    struct Column {
        double value = qQNaN();
        QString unit;
    };
    // The shown columns of grid row r by their head's name (row 2), with the
    // unit of row 3.
    const auto shown = [](int r) {
        std::map<QString, Column> out;
        for (int c = 2; c < HMkatalog->StringGrid2->colCount(); ++c) {
            if (HMkatalog->StringGrid2->colWidths(c) <= 0 || cell(c, 2).isEmpty())
                continue;
            bool ok = false;
            const double v = cell(c, r).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            QString name = cell(c, 2).trimmed();
            if (name == lookup_catalogue_text(739, 0))
                name = QStringLiteral("A");
            out[name] = {ok ? v : qQNaN(), cell(c, 3).trimmed()};
        }
        return out;
    };
    // A value in cm-based units (cm, cm^2, cm^3, cm^4) from its head's unit;
    // NaN for a unit that is not a length power.
    const auto in_cm = [](const Column& c) {
        static const std::map<QString, double> factor = {
            {"mm", 0.1}, {"cm", 1}, {"mm^2", 0.01}, {"cm^2", 1}, {"mm^3", 0.001}, {"cm^3", 1},
            {"mm^4", 0.0001}, {"cm^4", 1}};
        const auto f = factor.find(c.unit);
        return f == factor.end() ? qQNaN() : c.value * f->second;
    };
    struct Tab {
        int panel, item;
        bool symmetric;   // Iy / Wy = H / 2
    };
    const Tab tabs[] = {{31, 0, true}, {31, 1, true}, {31, 2, true}, {31, 3, true}, {30, 0, true}, {29, 0, false}};
    QStringList wrong;
    for (const Tab& t : tabs) {
        const CategoryDef* def = nullptr;
        for (const CategoryDef& d : catalogue_categories())
            if (d.panel == t.panel)
                def = &d;
        QVERIFY(def);
        HMkatalog->ComboBox(def->combo)->setItemIndex(t.item);
        std::vector<std::map<QString, Column>> views;
        for (TSpeedButton* view : {HMkatalog->SpeedButton1, HMkatalog->SpeedButton2}) {
            view->setDown(true);
            HMkatalog->CategoryButtonClick(t.panel);
            QVERIFY(HMkatalog->StringGrid2->rowCount() > 4);
            for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r) {
                if (views.size() < size_t(r - 3))
                    views.resize(size_t(r - 3));
                for (const auto& [name, column] : shown(r))
                    views[size_t(r - 4)].insert({name, column});
            }
        }
        for (size_t i = 0; i < views.size(); ++i) {
            auto& v = views[i];
            const QString what = QStringLiteral("panel %1 item %2 row %3 (%4)")
                                     .arg(t.panel).arg(t.item).arg(i + 4).arg(cell(23, int(i) + 4));
            QVERIFY2(v.count("A") && v.count("G"), qPrintable(what + ": no area or weight shown"));
            QCOMPARE(v["G"].unit, QStringLiteral("kg/m"));
            const double area = in_cm(v["A"]);
            if (!(std::abs(area * 0.785 - v["G"].value) <= 0.1 * v["G"].value))
                wrong << QStringLiteral("%1: A %2 %3 against G %4 kg/m")
                             .arg(what).arg(v["A"].value).arg(v["A"].unit).arg(v["G"].value);
            if (t.symmetric) {
                const double half = in_cm(v["Iy"]) / in_cm(v["Wy"]);
                if (!(std::abs(half - in_cm(v["H"]) / 2) <= 0.1 * in_cm(v["H"]) / 2))
                    wrong << QStringLiteral("%1: Iy %2 %3 / Wy %4 %5 against H %6 %7")
                                 .arg(what).arg(v["Iy"].value).arg(v["Iy"].unit).arg(v["Wy"].value)
                                 .arg(v["Wy"].unit).arg(v["H"].value).arg(v["H"].unit);
            }
        }
        HMkatalog->ComboBox(def->combo)->setItemIndex(def->startItem);
    }
    HMkatalog->SpeedButton1->setDown(true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestCatalogue2014Windows::rails_mark_cold_worked_yield_strength()
{
    HMkatalog->ComboBox(10)->setItemIndex(2);
    HMkatalog->CategoryButtonClick(10);
    QVERIFY(HMkatalog->Panel7->visible());
    int marked = -1, plain = -1;
    for (int r = 5; r < HMkatalog->StringGrid2->rowCount() && r < 14; ++r) {
        if (cell(10, r) == QLatin1String("*") && marked < 0)
            marked = r;
        if (cell(10, r).isEmpty() && plain < 0)
            plain = r;
    }
    QVERIFY(marked > 4 && plain > 4);
    QCOMPARE(cell(11, marked), QStringLiteral("275"));
    QCOMPARE(cell(11, plain), QStringLiteral("235"));
    QVERIFY(HMkatalog->StringGrid2->colWidths(6) >= 50);
    QCOMPARE(HMkatalog->StringGrid2->colWidths(12), 200);

    const QImage shot = grid_image(HMkatalog->StringGrid2);
    auto centre_colour = [&](int c, int r) {
        const TRect rect = HMkatalog->StringGrid2->CellRect(c, r);
        return QColor(shot.pixel(rect.Left + 2, rect.Bottom - 3)).rgb();
    };
    QCOMPARE(centre_colour(11, marked), QColor(166, 202, 240).rgb());
    QCOMPARE(centre_colour(11, plain), QColor(Qt::white).rgb());
    QCOMPARE(centre_colour(3, 4), QColor(255, 255, 0).rgb());   // the current row
    HMkatalog->resize(1100, 800);
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_rails_basis"));

    // Additional information: the notes, no blue cell.
    HMkatalog->SpeedButton2->setDown(true);
    HMkatalog->SpeedButton1Click(HMkatalog->SpeedButton2);
    QCOMPARE(HMkatalog->Memo1->lines().Count(), 2);
    QVERIFY(HMkatalog->Memo1->lines()[0].startsWith(QStringLiteral("Fmax - ")));
    QVERIFY(cell(10, marked).isEmpty());
}

void TestCatalogue2014Windows::pipes_show_their_weights()
{
    choose_family(3);
    QVERIFY(HMkatalog->SpeedButton16->down());
    QVERIFY(!HMkatalog->CategoryPanel(25)->collapsed());
    QCOMPARE(cell(11, 2), QStringLiteral("Norm"));
    QCOMPARE(HMkatalog->StringGrid2->colWidths(4), 70);
    for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r) {
        const double D = StrToFloat(cell(2, r)), s = StrToFloat(cell(3, r)), g = StrToFloat(cell(6, r));
        const double di = D - 2 * s;
        QCOMPARE(cell(7, r), FormatFloat("0.00", g + 0.7854 * di * di * 0.001));
        QVERIFY(cell(11, r).isEmpty() || cell(11, r).startsWith(QStringLiteral("DIN ")));
    }
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_pipes"));
    // Sprinkler pipes: both weights from D and s.
    HMkatalog->ComboBox(22)->setItemIndex(1);
    HMkatalog->CategoryButtonClick(22);
    QCOMPARE(cell(11, 2), QStringLiteral("Norm"));
    for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r) {
        const double D = StrToFloat(cell(2, r)), s = StrToFloat(cell(3, r));
        QVERIFY(qAbs(StrToFloat(cell(6, r)) - computed_steel_weights(D, s).dry) < 0.02);
    }
    // Switching away and back opens steel pipes again.
    HMkatalog->CategoryButtonClick(24);
    choose_family(0);
    choose_family(3);
    QVERIFY(!HMkatalog->CategoryPanel(25)->collapsed());
    QVERIFY(HMkatalog->CategoryPanel(24)->collapsed());
    QVERIFY(HMkatalog->Image5->isHidden());
}

void TestCatalogue2014Windows::pictures_follow_the_category()
{
    HMkatalog->ComboBox(18)->setItemIndex(3);
    HMkatalog->CategoryButtonClick(17);
    QVERIFY(HMkatalog->Image6->visible());
    QCOMPARE(HMkatalog->Image6->Picture()->Bitmap()->toImage(), catalogue_picture("WK02"));
    HMkatalog->ComboBox(10)->setItemIndex(4);
    HMkatalog->CategoryButtonClick(10);
    // Every rail's picture keys name pictures the program carries, and the
    // section picture is that of the rail's size.
    for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r) {
        HMkatalog->StringGrid2->setRow(r);
        HMkatalog->Edit1Change(HMkatalog);
        QVERIFY2(host_->messages().empty(), qPrintable(cell(23, r)));
        const int graf = cell(8, r).toInt();
        RailPictureShape shape;
        QVERIFY2(rail_picture_shape(graf, shape), qPrintable(cell(23, r)));
        QVERIFY2(cell(23, r).startsWith(QString::number(shape.width == 75 ? 41 : shape.width)),
                 qPrintable(cell(23, r)));
        QVERIFY(HMkatalog->Image6->visible());
    }
    HMkatalog->CategoryButtonClick(14);
    QVERIFY(HMkatalog->Image5->isHidden() && HMkatalog->Image6->isHidden());

    // The pictures carry no caption: the program's keys ("AK02", "NCLoch_1")
    // mean nothing to the user. The band under each sketch stays white.
    const auto captioned = [](TImage* box) {
        const QImage im = box->Picture()->Bitmap()->toImage();
        for (int y = im.height() - 24; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (qGray(im.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    for (int panel : {7, 10, 17, 19}) {
        HMkatalog->CategoryButtonClick(panel);
        HMkatalog->StringGrid2->setRow(4);
        HMkatalog->Edit1Change(HMkatalog);
        for (TImage* box : {HMkatalog->Image5, HMkatalog->Image6})
            if (box->visible())
                QVERIFY2(!captioned(box), qPrintable(QStringLiteral("panel %1 %2").arg(panel).arg(box->objectName())));
    }
}

// The mounting angles' material as it is written, although the catalogue
// keys them by "Stahl ,galvanisch verzinkt".
void TestCatalogue2014Windows::mounting_angle_material_reads_as_written()
{
    HMkatalog->CategoryButtonClick(19);
    QVERIFY(HMkatalog->StringGrid2->rowCount() > 4);
    for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r)
        QCOMPARE(cell(6, r), QStringLiteral("Stahl, galvanisch verzinkt"));
}

void TestCatalogue2014Windows::special_pipe_added_edited_deleted()
{
    choose_family(3);
    HMkatalog->CategoryButtonClick(26);
    QVERIFY(HMkatalog->Panel42->visible());
    QCOMPARE(HMkatalog->StringGrid2->rowCount(), 5);
    QCOMPARE(cell(9, 4), QString());   // no list yet: one empty row
    QVERIFY(!QFile::exists(pipe_list()));

    auto enter = [](const char* D, const char* s, const char* name, int material) {
        return [=](QWidget*) {
            rohrben->Edit1->setText(QLatin1String(D));
            rohrben->Edit2->setText(QLatin1String(s));
            rohrben->Edit3->setText(QString::fromUtf8(name));
            rohrben->RadioGroup1->setItemIndex(material);
            rohrben->Button1->Click();
            return rohrben->modalResult();
        };
    };
    host_->onShowModal(enter("114,3", "3,6", "Rohr", 0));
    HMkatalog->BitBtn2->Click();
    host_->onShowModal(enter("100", "5", "Rohr", 0));
    HMkatalog->BitBtn2->Click();
    host_->onShowModal(enter("88,9", "3,2", "rohr", -1));
    HMkatalog->BitBtn2->Click();
    QStringList lines = file_lines(pipe_list());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("1;88.90;3.20;rohr;79.21;17.82;0.00;5.34;;-1;;;;"));
    QCOMPARE(lines[1], QStringLiteral("1;100.00;5.00;Rohr;168.81;33.76;11.71;18.07;;0;;;;"));
    QVERIFY(lines[2].startsWith(QStringLiteral("1;114.30;3.60;Rohr;")));
    // The list shows again after the dialog, in the user's notation.
    QVERIFY(!HMkatalog->CategoryPanel(26)->collapsed());
    QCOMPARE(cell(23, 5), QStringLiteral("Rohr"));
    QCOMPARE(cell(2, 5), QStringLiteral("100,00"));
    QCOMPARE(cell(9, 4), QStringLiteral("Stahl"));
    QCOMPARE(cell(10, 4), QStringLiteral("-1"));
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_special_pipes"));
    QVERIFY(HMkatalog->Button1->visible());
    QCOMPARE(HMkatalog->Button1->top(), HMkatalog->StringGrid2->CellRect(9, 4).Top + 2);

    // "..." on the second record replaces it; the count stays.
    HMkatalog->StringGrid2->setRow(5);
    host_->onShowModal([](QWidget*) {
        [&] {
            QCOMPARE(rohrben->Edit1->text(), QStringLiteral("100,00"));
            QCOMPARE(rohrben->RadioGroup1->itemIndex(), 0);
        }();
        save_screenshot(rohrben, QStringLiteral("lumdo2014_special_pipe_dialog"));
        rohrben->Edit3->setText(QStringLiteral("Abwasser"));
        rohrben->Button1->Click();
        return rohrben->modalResult();
    });
    HMkatalog->Button1->Click();
    lines = file_lines(pipe_list());
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("1;100.00;5.00;Abwasser;")));

    // Minus: on a header row nothing, on a record that record.
    HMkatalog->StringGrid2->setRow(4);
    HMkatalog->BitBtn1->Click();
    QCOMPARE(file_lines(pipe_list()).size(), 2);
    QVERIFY(!file_lines(pipe_list()).join("|").contains("Abwasser"));
    // Deleting the last records leaves an empty file and one empty row, on
    // which the minus button does nothing.
    HMkatalog->BitBtn1->Click();
    HMkatalog->BitBtn1->Click();
    QCOMPARE(file_lines(pipe_list()).size(), 0);
    QCOMPARE(HMkatalog->StringGrid2->rowCount(), 5);
    QCOMPARE(cell(9, 4), QStringLiteral("Stahl"));
    HMkatalog->BitBtn1->Click();
    QCOMPARE(file_lines(pipe_list()).size(), 0);

    // A second catalogue window adds a pipe while this one shows the empty
    // list; this window's addition keeps it.
    {
        TStringList other;
        other.Add(QStringLiteral("1;60.30;2.90;Anderes Fenster;;;;;;0;;;;"));
        other.SaveToFile(pipe_list());
    }
    host_->onShowModal(enter("100", "5", "Rohr", 0));
    HMkatalog->BitBtn2->Click();
    lines = file_lines(pipe_list());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.join("|").contains("Anderes Fenster"));
    QVERIFY(lines.join("|").contains("1;100.00;5.00;Rohr;"));
    HMkatalog->StringGrid2->setRow(4);
    HMkatalog->BitBtn1->Click();
    HMkatalog->BitBtn1->Click();
    QCOMPARE(file_lines(pipe_list()).size(), 0);
}

void TestCatalogue2014Windows::special_pipe_refused_at_the_click()
{
    // Typed numbers: digits, both separators and the minus pass (the check
    // judges what they make); a blank, a letter or a plus does not.
    for (const auto& [typed, kept] : {std::pair{'5', true}, {',', true}, {'.', true}, {'-', true}, {' ', false},
                                      {'e', false}, {'+', false}}) {
        QChar key = QLatin1Char(typed);
        rohrben->Edit1KeyPress(rohrben->Edit1, key);
        QCOMPARE(key.unicode() != 0, kept);
    }
    choose_family(3);
    HMkatalog->CategoryButtonClick(26);
    // A negative wall would store a negative weight; a ";" would shift fields.
    host_->onShowModal([](QWidget*) {
        rohrben->Edit1->setText("100");
        rohrben->Edit2->setText("-5");
        rohrben->RadioGroup1->setItemIndex(0);
        rohrben->Button1->Click();
        rohrben->Edit2->setText("5");
        rohrben->Edit3->setText("A;B");
        rohrben->Button1->Click();
        rohrben->BitBtn2->Click();
        return rohrben->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    QVERIFY(!QFile::exists(pipe_list()));
    QCOMPARE(host_->messages().size(), size_t(2));
    QCOMPARE(host_->messages()[0].text,
             QStringLiteral("Wanddicke: -5 mm liegt au\u00DFerhalb des erlaubten Bereichs. Erlaubt: 0 bis 10.000 mm. "
                            "Der bisherige Wert bleibt."));
    rohrben->Edit3->setText("Rohr");
}

void TestCatalogue2014Windows::special_list_saved_as_and_opened()
{
    choose_family(3);
    HMkatalog->CategoryButtonClick(26);
    host_->onShowModal([](QWidget*) {
        rohrben->Edit1->setText("60,3");
        rohrben->Edit2->setText("2,9");
        rohrben->Edit3->setText("Kupfer 60");
        rohrben->RadioGroup1->setItemIndex(2);
        rohrben->Button1->Click();
        return rohrben->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    QTemporaryDir dir;
    const QString copy = dir.filePath("kopie.rdba");
    host_->answerFile(copy);
    HMkatalog->BitBtn3->Click();
    QCOMPARE(file_lines(copy), file_lines(pipe_list()));
    QCOMPARE(host_->messages().back().text, lookup_catalogue_text(755, 0));

    // A beam list chosen on the pipe page is refused; the list stays.
    const QString beams = dir.filePath("traeger.rdba");
    TStringList wrong;
    wrong.Add("1;B;12.50;S235JR;100.00;115.00;500.00;;235;210000;");
    wrong.SaveToFile(beams);
    host_->answerFile(beams);
    HMkatalog->BitBtn4->Click();
    QCOMPARE(file_lines(pipe_list()), file_lines(copy));
    QVERIFY(host_->messages().back().text.contains("traeger.rdba"));

    // An older list with decimal commas replaces it, sorted.
    const QString older = dir.filePath("alt.rdba");
    TStringList old;
    old.Add("1;76,10;2,90;Zeta;1,00;1,00;1,00;1,00;;0;;;;");
    old.Add("1;48,30;2,60;Alpha;1,00;1,00;1,00;1,00;;0;;;;");
    old.SaveToFile(older);
    host_->answerFile(older);
    HMkatalog->BitBtn4->Click();
    QCOMPARE(file_lines(pipe_list()), (QStringList{old.list()[1], old.list()[0]}));
    QCOMPARE(cell(23, 4), QStringLiteral("Alpha"));
    // Cancelled: nothing written.
    host_->answerFileCancel();
    HMkatalog->BitBtn4->Click();
    QCOMPARE(file_lines(pipe_list()).size(), 2);
    QCOMPARE(HMkatalog->BitBtn5->tag(), 0);
}

void TestCatalogue2014Windows::special_beam_added_and_checked()
{
    choose_family(2);
    HMkatalog->CategoryButtonClick(28);
    QVERIFY(HMkatalog->Memo1->lines().Count() == 0);
    host_->onShowModal([](QWidget*) {
        Sondertraeger->Edit1->setText(QStringLiteral("Sondertr\u00E4ger"));
        Sondertraeger->RadioGroup1->setItemIndex(2);
        Sondertraeger->Edit6->setText("12,5");
        Sondertraeger->Edit3->setText("100");
        Sondertraeger->Edit5->setText("115");
        Sondertraeger->Edit4->setText("0");
        // Iy 0: refused, by the button and by Enter.
        Sondertraeger->BitBtn1Click(Sondertraeger);
        int enter = VK_RETURN;
        Sondertraeger->BitBtn1KeyUp(Sondertraeger, enter, 0);
        [&] { QVERIFY(!Sondertraeger->BitBtn1->enabled()); }();
        // Iy 0,004 would be written as "0.00" and refused when the list is
        // read again: refused here like 0.
        Sondertraeger->Edit4->setText("0,004");
        Sondertraeger->Timer1->fire();
        Sondertraeger->BitBtn1Click(Sondertraeger);
        [&] { QVERIFY(!Sondertraeger->BitBtn1->enabled()); }();
        Sondertraeger->Edit4->setText("500");
        Sondertraeger->Timer1->fire();
        save_screenshot(Sondertraeger, QStringLiteral("lumdo2014_special_beam_dialog"));
        Sondertraeger->BitBtn1KeyUp(Sondertraeger, enter, 0);
        return Sondertraeger->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    const QStringList lines = file_lines(beam_list());
    QCOMPARE(lines, QStringList{QStringLiteral("1;Sondertr\u00E4ger;12.50;V4A;100.00;115.00;500.00;;240;170000;")});
    QVERIFY(!QFile::exists(pipe_list()));
    QCOMPARE(cell(2, 4), QStringLiteral("V4A"));
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_special_beams"));

    // "..." opens the beam with its material.
    HMkatalog->StringGrid2->setRow(4);
    host_->onShowModal([](QWidget*) {
        [&] {
            QCOMPARE(Sondertraeger->RadioGroup1->itemIndex(), 2);
            QCOMPARE(Sondertraeger->Edit3->text(), QStringLiteral("100,00"));
        }();
        Sondertraeger->RadioGroup1->setItemIndex(3);
        Sondertraeger->BitBtn1Click(Sondertraeger);
        return Sondertraeger->modalResult();
    });
    HMkatalog->Button1->Click();
    QVERIFY(file_lines(beam_list())[0].endsWith(QStringLiteral(";ALU;100.00;115.00;500.00;;80;70000;")));
    // A rebuild code left from another page never writes this list into the
    // pipe file.
    HMkatalog->BitBtn5->setTag(10);
    HMkatalog->sonderClick(HMkatalog);
    QVERIFY(!QFile::exists(pipe_list()));
    QCOMPARE(HMkatalog->BitBtn5->tag(), 0);
}

void TestCatalogue2014Windows::frame_system_tables()
{
    choose_family(1);
    QVERIFY(!HMkatalog->CategoryPanel(1)->collapsed());
    for (bool extra : {false, true}) {
        (extra ? HMkatalog->SpeedButton28 : HMkatalog->SpeedButton29)->setDown(true);
        for (int panel = 1; panel <= 6; ++panel) {
            HMkatalog->FrameButtonClick(panel);
            const QString what = QStringLiteral("kind %1 extra %2").arg(panel).arg(extra);
            QVERIFY2(host_->messages().empty(), qPrintable(what + ": " + first_message(*host_)));
            QVERIFY2(HMkatalog->StringGrid1->colCount() > 4, qPrintable(what));
            QVERIFY2(!HMkatalog->StringGrid1->cells(1, 1).isEmpty(), qPrintable(what));
            QCOMPARE(HMkatalog->StringGrid1->cells(1, 0), lookup_catalogue_text(199, 0));
            HMkatalog->StringGrid1->setRow(1);
            HMkatalog->StringGrid1Click(HMkatalog);
            QVERIFY2(HMkatalog->Image3->visible(), qPrintable(what));
            QCOMPARE(HMkatalog->Image4->visible(), panel != 1);
        }
        HMkatalog->SpeedButton35Click(HMkatalog);
        QVERIFY(HMkatalog->SpeedButton35->down());
        QVERIFY(HMkatalog->StringGrid1->rowCount() >= 2);
        QVERIFY(HMkatalog->StringGrid1->cells(1, 1).startsWith(QStringLiteral("TKO 100")));
        HMkatalog->SpeedButton34Click(HMkatalog);
        QVERIFY(HMkatalog->StringGrid1->cells(1, 1).startsWith(QStringLiteral("TKO 120")));
        QCOMPARE(HMkatalog->StringGrid1->colWidths(17), extra ? 60 : -1);
    }
    // The cantilever brackets' loads: Mn with the user's decimal comma.
    HMkatalog->SpeedButton28->setDown(true);
    HMkatalog->FrameButtonClick(2);
    QCOMPARE(HMkatalog->StringGrid1->cells(7, 1), QStringLiteral("0,8"));
    HMkatalog->SpeedButton29->setDown(true);
    HMkatalog->FrameButtonClick(1);
    HMkatalog->StringGrid1->setRow(2);
    HMkatalog->StringGrid1Click(HMkatalog);
    QCOMPARE(HMkatalog->Memo2->text().trimmed(), lookup_catalogue_text(316, 0));
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_frame_system"));

    // The catalogues' decimal commas show with the user's separator, as on
    // every other page.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    HMkatalog->FrameButtonClick(1);
    const QStringList row = HMkatalog->StringGrid1->Rows(1);
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    QVERIFY2(row.contains(QStringLiteral("4.85")), qPrintable(row.join('|')));
    for (const QString& c : row)
        QVERIFY2(!QRegularExpression(QStringLiteral("^\\s*-?\\d+,\\d+\\s*$")).match(c).hasMatch(), qPrintable(c));
    HMkatalog->FrameButtonClick(1);
    QVERIFY(HMkatalog->StringGrid1->Rows(1).contains(QStringLiteral("4,85")));
}

void TestCatalogue2014Windows::texts_follow_the_language_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "SP001.qxr";
    QTest::newRow("English") << QByteArray("en_GB.UTF-8") << "SP002.qxr";
    QTest::newRow("Polish") << QByteArray("pl_PL.UTF-8") << "SP003.qxr";
}

void TestCatalogue2014Windows::texts_follow_the_language()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    const TStringList texts = activate_in(locale, file);
    QCOMPARE(HMkatalog->CategoryPanel(13)->caption(), texts[367]);
    QCOMPARE(HMkatalog->CategoryPanel(10)->caption(), texts[185]);
    QCOMPARE(HMkatalog->CategoryPanel(23)->caption(), texts[113]);
    QCOMPARE(rohrben->Button1->caption(), texts[365]);
    QCOMPARE(HMkatalog->caption(), QStringLiteral("Pontix Katalog 5.0.6"));
    QCOMPARE(cell(12, 2), texts[370]);
    QCOMPARE(HMkatalog->SpeedButton34->hint(), texts[702] + QStringLiteral(" TKO 120"));
    QCOMPARE(rohrben->RadioGroup1->itemIndex(), -1);
}

void TestCatalogue2014Windows::material_items_follow_the_language_data()
{
    texts_follow_the_language_data();
}

/// Under English and Polish the material lists read "Stahl galv. verzinkt":
/// their items choose the query by position, so they are shown in the
/// language in use and still choose by position.
void TestCatalogue2014Windows::material_items_follow_the_language()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    // The rows the cantilever brackets list for each item, in German.
    auto listed = [] {
        QStringList rows;
        for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r)
            rows << cell(2, r);
        return rows;
    };
    std::vector<QStringList> german;
    for (int item = 0; item < 4; ++item) {
        HMkatalog->ComboBox(7)->setItemIndex(item);
        HMkatalog->CategoryButtonClick(7);
        german.push_back(listed());
    }
    HMkatalog->ComboBox(7)->setItemIndex(2);
    const TStringList texts = activate_in(locale, file);
    // The chosen item stays chosen across the change of language.
    QCOMPARE(HMkatalog->ComboBox(7)->itemIndex(), 2);
    const struct {
        int combo;
        QStringList items;
    } lists[] = {
        {7, {texts[71], texts[504], texts[734], texts[506]}},
        {9, {texts[396], texts[109], texts[1334], texts[506]}},
        {10, {"ALU", texts[71], texts[725] + ", " + texts[24], texts[725] + ", ZnMg", texts[506]}},
        {17, {texts[725], texts[734], texts[506]}},
        {18, {texts[735], texts[734], texts[71], texts[506]}},
        {20, {"HDPE (" + texts[1335] + ")", "PE (" + texts[545] + ")", "PP (" + texts[549] + ")"}},
        {22, {texts[396], texts[485]}},
        {25, {"DIN 2440 (EN 10255)", "DIN 2448 (EN 10220)", "DIN 2458 (EN 10220)", "DIN 24151", "VA DIN 17455",
              "DIN EN 10305"}},
    };
    for (const auto& l : lists) {
        for (const QString& item : l.items)
            QVERIFY2(!item.trimmed().isEmpty(), qPrintable(QString::number(l.combo)));
        QCOMPARE(HMkatalog->ComboBox(l.combo)->items().list(), l.items);
    }
    for (int item = 0; item < 4; ++item) {
        HMkatalog->ComboBox(7)->setItemIndex(item);
        HMkatalog->CategoryButtonClick(7);
        QCOMPARE(listed(), german[size_t(item)]);
    }
}

void TestCatalogue2014Windows::messages_follow_the_language_data()
{
    texts_follow_the_language_data();
}

// The refusals of the special-list dialogs and of a foreign list file come
// in the language of the texts, and the refused file says which line is
// wrong.
void TestCatalogue2014Windows::messages_follow_the_language()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    const TStringList texts = activate_in(locale, file);

    choose_family(3);
    HMkatalog->CategoryButtonClick(26);
    QTemporaryDir dir;
    const QString beams = dir.filePath("traeger.rdba");
    TStringList wrong;
    wrong.Add("");
    wrong.Add("1;B;12.50;S235JR;100.00;115.00;500.00;;235;210000;");
    wrong.SaveToFile(beams);
    host_->answerFile(beams);
    HMkatalog->BitBtn4->Click();
    QCOMPARE(host_->messages().back().text, texts[1251].arg(texts[726]) + "\n" + beams + "\n\n" + texts[1252].arg(2));

    host_->onShowModal([](QWidget*) {
        rohrben->Edit1->setText("100");
        rohrben->Edit2->setText("5");
        rohrben->Edit3->setText("A;B");
        rohrben->RadioGroup1->setItemIndex(0);
        rohrben->Button1->Click();
        rohrben->BitBtn2->Click();
        return rohrben->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    QCOMPARE(host_->messages().back().text, texts[1253]);

    choose_family(2);
    HMkatalog->CategoryButtonClick(28);
    host_->onShowModal([](QWidget*) {
        Sondertraeger->Edit1->setText("I;200");
        Sondertraeger->Edit6->setText("12,5");
        Sondertraeger->Edit3->setText("100");
        Sondertraeger->Edit4->setText("500");
        Sondertraeger->BitBtn1Click(Sondertraeger);
        Sondertraeger->BitBtn2->Click();
        return Sondertraeger->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    QCOMPARE(host_->messages().back().text, texts[1254]);
    for (const auto& m : host_->messages())
        QVERIFY2(file == QLatin1String("SP001.qxr") || !m.text.contains(QStringLiteral("nicht")), qPrintable(m.text));
    rohrben->Edit3->setText("Rohr");
    Sondertraeger->Edit1->setText(QString());
}

void TestCatalogue2014Windows::failed_list_saves_follow_the_language_data()
{
    texts_follow_the_language_data();
}

// A user list that cannot be written, saved under another name or changed
// through the pipe dialog: the message names the file and the system's
// reason in the language of the texts, nothing claims it was saved, and the
// list as it was stays.
void TestCatalogue2014Windows::failed_list_saves_follow_the_language()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    const TStringList texts = activate_in(locale, file);

    choose_family(3);
    HMkatalog->CategoryButtonClick(26);
    host_->onShowModal([](QWidget*) {
        rohrben->Edit1->setText("60,3");
        rohrben->Edit2->setText("2,9");
        rohrben->Edit3->setText("Kupfer 60");
        rohrben->RadioGroup1->setItemIndex(2);
        rohrben->Button1->Click();
        return rohrben->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    const QStringList kept = file_lines(pipe_list());
    QCOMPARE(kept.size(), 1);

    // Saved as into a "folder" that is a file.
    QTemporaryDir dir;
    const QString blocker = dir.filePath("eine_datei");
    TStringList empty;
    empty.SaveToFile(blocker);
    const QString copy = blocker + "/kopie.rdba";
    const std::size_t before = host_->messages().size();
    host_->answerFile(copy);
    HMkatalog->BitBtn3->Click();
    QCOMPARE(host_->messages().size(), before + 1);
    QCOMPARE(host_->messages().back().text,
             texts[1360].arg(QDir::toNativeSeparators(copy), texts[1877]));
    QVERIFY(!QFileInfo::exists(copy));

    // The list itself cannot be replaced: a folder stands under its name.
    const QString moved = dir.filePath("liste.rdba");
    QVERIFY(QFile::rename(pipe_list(), moved));
    QVERIFY(QDir().mkpath(pipe_list() + "/belegt"));
    bool stayed_open = false;
    host_->onShowModal([&](QWidget*) {
        rohrben->Edit1->setText("48,3");
        rohrben->Edit2->setText("2,6");
        rohrben->Edit3->setText("Neu");
        rohrben->RadioGroup1->setItemIndex(0);
        rohrben->Button1->Click();
        stayed_open = rohrben->isVisible() && rohrben->Edit3->text() == QLatin1String("Neu");
        rohrben->BitBtn2->Click();
        return rohrben->modalResult();
    });
    HMkatalog->BitBtn2->Click();
    const bool folder_kept = QFileInfo(pipe_list() + "/belegt").isDir();
    QDir(pipe_list()).removeRecursively();
    QVERIFY(QFile::rename(moved, pipe_list()));
    QVERIFY(stayed_open);
    QVERIFY(folder_kept);
    QCOMPARE(host_->messages().size(), before + 2);
    QCOMPARE(host_->messages().back().text,
             texts[1360].arg(QDir::toNativeSeparators(pipe_list()), texts[1876]));
    QCOMPARE(file_lines(pipe_list()), kept);
    rohrben->Edit3->setText("Rohr");
}

void TestCatalogue2014Windows::locked_list_says_why_in_the_language_data()
{
    texts_follow_the_language_data();
}

// A pipe added while the list's lock cannot be had: held by another
// program, or not writable because a file stands where the list's folder
// should be (which the message names). The message gives the reason in the language of the texts,
// and the list stays as it was.
void TestCatalogue2014Windows::locked_list_says_why_in_the_language()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    const TStringList texts = activate_in(locale, file);

    choose_family(3);
    HMkatalog->CategoryButtonClick(26);
    auto add_pipe = [this](const QString& name) {
        host_->onShowModal([name](QWidget*) {
            rohrben->Edit1->setText("48,3");
            rohrben->Edit2->setText("2,6");
            rohrben->Edit3->setText(name);
            rohrben->RadioGroup1->setItemIndex(0);
            rohrben->Button1->Click();
            rohrben->BitBtn2->Click();
            return rohrben->modalResult();
        });
        HMkatalog->BitBtn2->Click();
    };
    const QString list = pipe_list();
    const QStringList kept = QFileInfo::exists(list) ? file_lines(list) : QStringList();
    const std::size_t before = host_->messages().size();

    // Another program holds the lock (for longer than the list waits).
    QLockFile other(list + ".lock");
    QVERIFY(other.tryLock(0));
    add_pipe("Gesperrt");
    other.unlock();
    QCOMPARE(host_->messages().size(), before + 1);
    QCOMPARE(host_->messages().back().text, texts[1360].arg(QDir::toNativeSeparators(list), texts[1342]));

    // The list's folder is a file: no lock file can be made beside the list.
    const QString folder = QFileInfo(list).absolutePath();
    QVERIFY(QFile::rename(folder, folder + ".aside"));
    TStringList().SaveToFile(folder);
    add_pipe("Ohne Sperre");
    QVERIFY(QFile::remove(folder));
    QVERIFY(QFile::rename(folder + ".aside", folder));
    QCOMPARE(host_->messages().size(), before + 2);
    // The cause the system gives, not only that the lock was not had.
    const QHash<QByteArray, QString> notFolder{{"de_DE.UTF-8", QStringLiteral("Ein Teil des Pfades ist kein Ordner")},
                                               {"en_GB.UTF-8", QStringLiteral("Part of the path is not a folder")},
                                               {"pl_PL.UTF-8", QStringLiteral("Część ścieżki nie jest folderem")}};
    QCOMPARE(host_->messages().back().text, texts[1360].arg(QDir::toNativeSeparators(list), notFolder.value(locale)));

    QCOMPARE(QFileInfo::exists(list) ? file_lines(list) : QStringList(), kept);
    rohrben->Edit3->setText("Rohr");
}

void TestCatalogue2014Windows::one_language_on_screen_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("other");   // the language file whose texts would be strays
    QTest::newRow("English") << QByteArray("en_GB.UTF-8") << "SP002.qxr" << "SP001.qxr";
    QTest::newRow("Polish") << QByteArray("pl_PL.UTF-8") << "SP003.qxr" << "SP001.qxr";
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "SP001.qxr" << "SP002.qxr";
}

// Under English and Polish, on every page the viewer shows (the family
// pages, every category with its list, the frame-system kinds and their
// two information views, the special lists), in its dialogs, menus, file
// dialogs and grid headings: no text of the language file's German where
// the language in use has its own, no German letter and no German word;
// under German no English text.
void TestCatalogue2014Windows::one_language_on_screen()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    QFETCH(QString, other);
    TStringList german, used;
    german.LoadFromFile(QDir(install_dir()).filePath("DBLumdo_3/" + other));
    used.LoadFromFile(QDir(install_dir()).filePath("DBLumdo_3/" + file));
    std::map<QString, int> foreign;
    for (int n = 1; n < german.Count() && n < used.Count(); ++n) {
        const QString g = pontix_test::plain_text(german[n]);
        if (g.size() > 1 && g != pontix_test::plain_text(used[n]) && g != g.toUpper())
            foreign.emplace(g, n);
    }
    // A word the language in use writes too, under another number
    // ("Material"), is no stray.
    std::set<QString> ownWords;
    static const QRegularExpression wordBreak(QStringLiteral("[^\\w]+"));
    for (int n = 1; n < used.Count(); ++n) {
        foreign.erase(pontix_test::plain_text(used[n]));
        for (const QString& w : used[n].split(wordBreak, Qt::SkipEmptyParts))
            ownWords.insert(w);
    }
    const bool germanForeign = other == QLatin1String("SP001.qxr");
    // German words of this window that the language in use does not write.
    QStringList words;
    if (germanForeign)
        for (const QString& w : pontix_test::german_function_words()
                                    + QStringList{"Alle", "Werte", "Daten", "werden", "Datei", "Hilfe", "Rohre",
                                                  "Stahl", "verzinkt", "Werkstoff", "Bemerkungen", "Datenbank",
                                                  "Sonderrohre", "Bezeichnung", "Gewicht", "Querschnitt",
                                                  "Artikelnummer", "Lochung", "Profile", "Kunststoff"})
            if (!ownWords.count(w))
                words << w;
    // What stays as the catalogue names it in every language: the brand
    // families' tabs are the catalogues' names, and the frame-system kinds
    // are the products' names with their model codes.
    const std::set<QString> fixed{
        "HMkatalog.TabSheet1\tKorvane", "HMkatalog.TabSheet9\tNolvat", "HMkatalog.Panel13\tTrastel",
        "HMkatalog.Panel14\tTKO 100 / TKO 120"};
    const QRegularExpression germanLetters(QStringLiteral("[\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df]"));
    use_locale(locale.constData());
    HMkatalog->FormActivate(HMkatalog);
    QStringList shown;
    // The list pages on the right are filled when the program shows one:
    // the page not shown is read when it is.
    const auto listPageShown = [](QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* sheet = dynamic_cast<TTabSheet*>(p); sheet && sheet->pageControl() == HMkatalog->PageControl3)
                return sheet == HMkatalog->PageControl3->activePage();
        return true;
    };
    const auto read = [&] {
        QSet<QString> notShown;
        for (QWidget* w : HMkatalog->PageControl3->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !listPageShown(w))
                notShown.insert(QStringLiteral("HMkatalog.") + w->objectName());
        for (const QString& entry : pontix_test::visible_texts(HMkatalog, {DataModule1->MainMenu1}, true))
            if (!notShown.contains(entry.section(QLatin1Char('\t'), 0, 0)))
                shown << entry;
        for (QWidget* w : {static_cast<QWidget*>(rohrben), static_cast<QWidget*>(Sondertraeger),
                           static_cast<QWidget*>(InfoBox)})
            shown << pontix_test::visible_texts(w, {}, true);
        // All four heading rows of the list (two of them scroll with it)
        // and the frame table's.
        if (listPageShown(HMkatalog->StringGrid2))
            for (int r = 0; r < 4 && r < HMkatalog->StringGrid2->rowCount(); ++r)
                for (int c = 0; c < HMkatalog->StringGrid2->colCount(); ++c)
                    pontix_test::add_shown(shown, "HMkatalog.StringGrid2", HMkatalog->StringGrid2->cells(c, r));
        if (listPageShown(HMkatalog->StringGrid1))
            for (int c = 0; c < HMkatalog->StringGrid1->colCount(); ++c)
                pontix_test::add_shown(shown, "HMkatalog.StringGrid1", HMkatalog->StringGrid1->cells(c, 0));
    };
    for (int family = 0; family < HMkatalog->PageControl1->PageCount(); ++family) {
        choose_family(family);
        read();
    }
    choose_family(0);
    for (int panel = 7; panel <= 36; ++panel) {
        if (!HMkatalog->CategoryPanel(panel) || panel == 11 || panel == 12)
            continue;
        for (TSpeedButton* view : {HMkatalog->SpeedButton1, HMkatalog->SpeedButton2}) {
            view->setDown(true);
            HMkatalog->CategoryButtonClick(panel);
            read();
        }
        if (panel == 7 || panel == 10 || panel == 26 || panel == 31)
            save_screenshot(HMkatalog, QStringLiteral("lumdo2014_%1_panel%2")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()))
                                           .arg(panel));
    }
    HMkatalog->SpeedButton1->setDown(true);
    choose_family(1);
    for (int kind = 1; kind <= 6; ++kind)
        for (TSpeedButton* view : {HMkatalog->SpeedButton29, HMkatalog->SpeedButton28}) {
            view->setDown(true);
            HMkatalog->FrameButtonClick(kind);
            read();
        }
    HMkatalog->SpeedButton29->setDown(true);
    HMkatalog->CategoryPanel(11)->Expand();
    read();
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_%1_frame_system").arg(QString::fromLatin1(QTest::currentDataTag())));
    // The file dialogs' titles and file types.
    for (TOpenDialog* d : {static_cast<TOpenDialog*>(HMkatalog->OpenDialogS1),
                           static_cast<TOpenDialog*>(HMkatalog->OpenDialogT1),
                           static_cast<TOpenDialog*>(rohrben->SaveDialog1),
                           static_cast<TOpenDialog*>(Sondertraeger->SaveDialog1)}) {
        pontix_test::add_shown(shown, "dialogs.Title", d->Title);
        for (const QString& part : d->Filter.split(QLatin1Char('|')))
            if (!part.startsWith(QLatin1Char('*')))
                pontix_test::add_shown(shown, "dialogs.Filter", part);
    }
    choose_family(0);
    shown.removeDuplicates();
    QStringList found = pontix_test::strays_in(shown, foreign, fixed, words);
    if (germanForeign)
        for (const QString& entry : shown)
            if (!fixed.count(entry) && entry.section(QLatin1Char('\t'), 1).contains(germanLetters))
                found << entry + QStringLiteral("  (German letters)");
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_") + QString::fromLatin1(QTest::currentDataTag()));
    // Message boxes name their buttons in the language file's words.
    const MessageButtonTexts buttons = message_button_texts_now();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(QStringList({buttons.yes, buttons.no, buttons.ok}),
             tag == "German"    ? QStringList({"Ja", "Nein", "OK"})
             : tag == "Polish" ? QStringList({"Tak", "Nie", "OK"})
                               : QStringList({"Yes", "No", "OK"}));
    found.removeDuplicates();
    for (const QString& f : found)
        qInfo("left over: %s", qPrintable(f));
    QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " texts of another language"));
    QVERIFY2(host_->messages().empty(), qPrintable(first_message(*host_)));
}

/// Without its catalogue folder the viewer showed its message and then an
/// empty black window that stayed until closed.
void TestCatalogue2014Windows::missing_catalogue_folder_is_reported_once()
{
    HMkatalog->show();
    QTemporaryDir empty;
    set_catalogue_program_folder(empty.path());
    HMkatalog->FormActivate(HMkatalog);
    QCOMPARE(host_->messages().size(), size_t(1));
    const QString said = host_->messages()[0].text;
    QVERIFY(said.contains(QDir::toNativeSeparators(QDir(empty.path()).filePath("DBLumdo_3"))));
    // The window stays and says the same where the list would stand.
    QVERIFY(HMkatalog->isVisible());
    QVERIFY(!HMkatalog->StringGrid2->isVisible());
    QVERIFY(HMkatalog->Panel3->isVisible());
    QCOMPARE(HMkatalog->Panel3->caption(), said);
    save_screenshot(HMkatalog, QStringLiteral("lumdo2014_missing_catalogue"));
    // A return from a dialog activates the window again: no second box.
    HMkatalog->FormActivate(HMkatalog);
    QCOMPARE(host_->messages().size(), size_t(1));
    QCOMPARE(HMkatalog->Panel3->caption(), said);
    // The grid comes back once the catalogue is found again.
    set_catalogue_program_folder(install_dir());
    HMkatalog->FormActivate(HMkatalog);
    QVERIFY(HMkatalog->StringGrid2->isVisible());
}

void TestCatalogue2014Windows::empty_groups_and_odd_values_still_load()
{
    // An installation of our own whose catalogue lacks rows and holds a
    // yield strength that is no number, in a folder whose name holds ";"
    // and "=", as a Linux folder name may.
    QTemporaryDir temp;
    const QDir root(temp.filePath("Lumdo;Mode=Read"));
    QDir().mkpath(root.filePath("DBLumdo_3"));
    for (const char* f : {"pontix_SK1.db", "SP001.qxr", "SP002.qxr", "SP003.qxr"})
        QVERIFY(QFile::copy(QDir(install_dir()).filePath(QStringLiteral("DBLumdo_3/") + f),
                            root.filePath(QStringLiteral("DBLumdo_3/") + f)));
    {
        TADOConnection db;
        db.setConnectionString(TADOConnection::connection_string_for(root.filePath("DBLumdo_3/pontix_SK1.db")));
        db.Execute("DELETE FROM nc_21 WHERE Auswahl='NCA'");
        db.Execute("UPDATE nc_21 SET Fy='abc' WHERE Artikelnr='210004'");
        db.Execute("DELETE FROM WE_10");
    }
    QDir().mkpath(root.filePath("Data"));
    set_catalogue_program_folder(root.filePath("Data"));   // started from Data/: its parent
    HMkatalog->FormActivate(HMkatalog);
    QCOMPARE(HMkatalog->install_folder(), root.path());

    HMkatalog->ComboBox(10)->setItemIndex(0);
    HMkatalog->CategoryButtonClick(10);
    QVERIFY(host_->messages().empty());
    QCOMPARE(HMkatalog->StringGrid2->rowCount(), 5);
    QCOMPARE(cell(23, 4), QString());
    QCOMPARE(cell(3, 4), QStringLiteral("0"));

    HMkatalog->ComboBox(10)->setItemIndex(2);
    HMkatalog->CategoryButtonClick(10);
    QVERIFY(host_->messages().empty());
    int odd = -1;
    for (int r = 4; r < HMkatalog->StringGrid2->rowCount(); ++r)
        if (cell(2, r) == QLatin1String("210004"))
            odd = r;
    QVERIFY(odd >= 4);
    QCOMPARE(cell(11, odd), QStringLiteral("abc"));
    QVERIFY(cell(10, odd).isEmpty());
    QCOMPARE(cell(11, odd + 1), QStringLiteral("235"));

    // An empty material table: the header rows only, no current row.
    choose_family(4);
    QVERIFY(host_->messages().empty());
    QCOMPARE(HMkatalog->StringGrid2->rowCount(), 4);
    HMkatalog->grab();
}

/// A frame catalogue announcing 2 000 000 rows with one line behind it
/// looped for minutes; a count that is no number read "'' is not a valid
/// integer value" without naming the file.
void TestCatalogue2014Windows::damaged_frame_catalogue_is_named()
{
    QTemporaryDir root;
    const QDir from(QDir(install_dir()).filePath("DBLumdo_3"));
    QDir().mkpath(root.filePath("DBLumdo_3"));
    for (const QString& f : from.entryList(QDir::Files))
        QVERIFY(QFile::copy(from.filePath(f), root.filePath("DBLumdo_3/" + f)));
    const QString profiles = root.filePath("DBLumdo_3/trastel_tptXX1.qxrdb");
    auto write = [&profiles](const QStringList& lines) {
        QFile::remove(profiles);
        TStringList l;
        for (const QString& line : lines)
            l.Add(line);
        l.SaveToFile(profiles);
    };
    write({"trastel_tptXX1;2000000;", "0;Name;Nr;B;H;Area;e;fy;G;tail", "0;TP T 80/30;810002;80;30;4,5;1,5;355;3,5;"});
    // The frame pages read below the installation folder the program knew
    // at its start.
    const QString installed = speicherkat->Panel1->caption();
    speicherkat->Panel1->setCaption(root.path());
    struct Restore {
        QString folder;
        ~Restore() { speicherkat->Panel1->setCaption(folder); }
    } restore{installed};
    choose_family(1);
    HMkatalog->SpeedButton29->setDown(true);
    const size_t before = host_->messages().size();
    HMkatalog->FrameButtonClick(1);
    // Told once for the opening of the catalogue.
    QCOMPARE(host_->messages().size(), before + 1);
    const QString said = host_->messages().back().text;
    QVERIFY2(said.contains(QDir::toNativeSeparators(profiles)) && said.contains("2000000") && said.contains(" 2"),
             qPrintable(said));
    QCOMPARE(HMkatalog->StringGrid1->cells(1, 1), QStringLiteral("TP T 80/30"));
    QCOMPARE(HMkatalog->StringGrid1->rowCount(), 5);

    write({"trastel_tptXX1;;", "0;Name;Nr;B;H;Area;e;fy;G;tail"});
    HMkatalog->SpeedButton28->setDown(true);
    HMkatalog->FrameButtonClick(2);
    // The opening's error reaches the standard exception box, naming the file.
    const size_t shown = host_->messages().size();
    HMkatalog->FrameButtonClick(1);
    QCOMPARE(host_->messages().size(), shown + 1);
    const QString refused = host_->messages().back().text;
    QVERIFY2(refused.contains(QDir::toNativeSeparators(profiles)), qPrintable(refused));
}

PONTIX_TEST_MAIN(TestCatalogue2014Windows)
#include "tst_catalogue2014_windows.moc"
