#include "testmain.h"
#include "ChangeMark.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ConstructionFile.h"
#include "construction_rows.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FileState.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Vorauswahlu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "FoundationRoutines.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "Brandu.h"
#include "progress.h"
#include "pfadang.h"
#include "projektstatik.h"
#include "Druck1.h"
#include "Menus.h"
#include "DeflectionRating.h"
#include "ResultScales.h"
#include "StaticsAccess.h"
#include "speicher.h"

#include <QDirIterator>
#include <QProcess>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace pontix_test;
namespace cf = construction_file;

namespace {

struct ShippedSample {
    int number;
    bool customer;
    const char* file;
};

// Every sample button of both editions and the file it opens.
const ShippedSample shipped_samples[] = {
    {1, false, "KH_01_Traverse_im_Gang.st2"},
    {2, false, "KH_02_Rohrtrasse.st2"},
    {3, false, "KH_03_Wandbefestigung_mit_AK.st2"},
    {4, false, "KH_04_Wandbefestigung_fuer_ELT_mit_SK.st2"},
    {5, false, "KH_05_Wandbefestigung_mit_UG_Zugstrebe.st2"},
    {6, false, "KH_06_Lueftungskanal_oben_unten.st2"},
    {7, false, "KH_07_Wandmontage_SMD.st2"},
    {8, false, "KH_08_Begleitschiene.st2"},
    {9, false, "KH_09_Baukoerper.st2"},
    {11, false, "KV_11_Kragarm_unter_Decke.st2"},
    {12, false, "KV_12_Bodenstuetze_mit_Auslegern.st2"},
    {13, false, "KV_13_Boden_Decke_Stuetze.st2"},
    {21, false, "KF_21_F30_MS_auf_Fest-_und_Loslager.st2"},
    {22, false, "KF_22_F60_MS_mit_verteilten_Lasten.st2"},
    {23, false, "KF_23_F90_MS_an_Gewindestaeben.st2"},
    {24, false, "KF_24_F120_Traverse_auf_WK.st2"},
    {1, true, "G2BSP_Ovrik_01_AK.stk"},
    {2, true, "G2BSP_Ovrik_02_AK_mit_DruckStrebe.stk"},
    {3, true, "G2BSP_Ovrik_03_AK_mit_ZugStrebe.stk"},
    {4, true, "G2BSP_Ovrik_04_WK_mit_MS.stk"},
    {5, true, "G2BSP_Ovrik_05_WBD.stk"},
    {6, true, "G2BSP_Ovrik_06_MS_auf_Lager.stk"},
    {7, true, "G2BSP_Ovrik_07_MS_verschiedene_Rohre.stk"},
    {8, true, "G2BSP_Ovrik_08_MS_mit_Lueftungskanal.stk"},
    {9, true, "G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"},
};

QString shipped_folder()
{
    return QDir(source_dir()).filePath(QStringLiteral("data/install/Samples"));
}

// The read-outs and the deflection rating of a run, worked out from the
// numbers the line carries, against the way they were worked out before:
// every line's text read field by field, each read-out caption moved
// outwards point by point. Anything that differs, as text.
QStringList readouts_against_line_texts()
{
    QStringList differences;
    const QStringList texts = speicher->ListB_XYV->items().list();
    const std::vector<DeflectionPoint> byText = parse_deflection_line(texts);
    const std::vector<DeflectionPoint> carried = parse_deflection_line(DeflectionListView(speicher->ListB_XYV->items()));
    if (byText.size() != carried.size())
        return {QStringLiteral("%1 points read from the texts, %2 carried").arg(byText.size()).arg(carried.size())};
    for (std::size_t i = 0; i < byText.size(); ++i) {
        const DeflectionPoint& a = byText[i];
        const DeflectionPoint& b = carried[i];
        if (a.x != b.x || a.own != b.own || a.total != b.total || a.W != b.W || a.M != b.M || a.marked != b.marked)
            differences << QStringLiteral("point %1: %2").arg(i).arg(texts[int(i)]);
    }
    // Captions as the run may find them, then the line's fold.
    const MomentReadouts starts[] = {{QStringLiteral("0,0"), QStringLiteral("0,0"), QStringLiteral("0")},
                                     {QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("0")},
                                     {QStringLiteral("12,3"), QStringLiteral("-4,5"), QStringLiteral("7,25")}};
    for (const MomentReadouts& start : starts)
        for (bool fireW : {false, true})
            for (double permissible : {0.0, 20.0, 158.2}) {
                MomentReadouts old = start;
                for (const DeflectionPoint& pt : byText) {
                    if (pt.marked)
                        continue;
                    const double sigma = std::fabs(pt.M / (fireW ? 0.5 : pt.W));
                    old.maxM = outward_max(old.maxM, pt.M, QStringLiteral("###0.0"));
                    old.minM = outward_min(old.minM, pt.M, QStringLiteral("###0.0"));
                    if (std::isfinite(sigma))
                        old.maxBS = outward_max(old.maxBS, sigma, QStringLiteral("###0.#"));
                    old.stressAbove = old.stressAbove || parse_number(old.maxBS) > permissible;
                }
                const MomentReadouts now = moment_readouts(start, carried, fireW, 0.5, permissible);
                if (now.maxM != old.maxM || now.minM != old.minM || now.maxBS != old.maxBS
                    || now.stressAbove != old.stressAbove)
                    differences << QStringLiteral("from %1/%2/%3: %4/%5/%6 %7 against %8/%9/%10 %11")
                                       .arg(start.maxM, start.minM, start.maxBS, now.maxM, now.minM, now.maxBS)
                                       .arg(now.stressAbove)
                                       .arg(old.maxM, old.minM, old.maxBS)
                                       .arg(old.stressAbove);
            }
    // The rating from the texts and from the points, in and out of the
    // fire case's scaling, with and without the supports' deflection.
    RatingInput in;
    in.memberLength = 2000;
    for (const AbschnRow& row : read_abschn_rows(*DataModule1->ADOQuery_BE_ABSCHN))
        in.supports.push_back({val(row.X1), val(row.X), row.LK, row.Bauteil});
    in.maxD = Statik1->maxD->caption();
    in.minD = Statik1->minD->caption();
    for (bool fire : {false, true})
        for (bool withSupports : {true, false}) {
            in.fireScaling = fire;
            in.fireP20 = 30;
            in.fireP26 = 7;
            in.withSupportDeflection = withSupports;
            RatingInput fromTexts = in;
            fromTexts.deflectionLines = texts;
            RatingInput fromPoints = in;
            fromPoints.deflectionPoints = &carried;
            const RatingResult a = rate_deflections(fromTexts);
            const RatingResult b = rate_deflections(fromPoints);
            if (a.sections != b.sections || a.worst != b.worst || a.colour != b.colour || a.where != b.where
                || a.warnings != b.warnings || a.ratedBySections != b.ratedBySections)
                differences << QStringLiteral("rating %1 against %2").arg(b.sections.join('|'), a.sections.join('|'));
        }
    return differences;
}

}  // namespace

class TestSamples : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void first_click_on_kh01_opens_sample_one();
    void sample_opens_paints_and_writes_back_data();
    void sample_opens_paints_and_writes_back();
    void every_sample_button_has_its_file();
    void sample_hints_name_their_samples();
    void sample_buttons_follow_the_edition_data();
    void sample_buttons_follow_the_edition();
    void fire_sample_with_distributed_loads();
    void screenshots_after_opening();
    void sample_statics_report_as_pdf_data();
    void sample_statics_report_as_pdf();
    void sample_saved_in_the_users_folder();
    void sample_calculates_data();
    void sample_calculates();
    void tolerable_span_warns_alike_built_and_opened();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    void open(const ShippedSample& s);
    // The reports' templates and pictures, as the installation ships them.
    void copy_report_data()
    {
        const QDir shippedData(install_dir() + QStringLiteral("/Data"));
        for (const QString& name : shippedData.entryList(QDir::Files))
            if (!QFileInfo::exists(program_.filePath("Data/" + name)))
                QVERIFY(QFile::copy(shippedData.filePath(name), program_.filePath("Data/" + name)));
    }
    QString refused_pdf(const QString& construction);
    QTemporaryDir dir_;
    QTemporaryDir program_;
};

void TestSamples::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    // The program folder of the test holds the samples as they are checked in.
    WERBUNG->Edit1->setText(program_.path());
    QDir(program_.path()).mkpath(QStringLiteral("Samples"));
    QDir(program_.path()).mkpath(QStringLiteral("Data"));
    for (const QString& name : QDir(shipped_folder()).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(shipped_folder()).filePath(name), program_.filePath("Samples/" + name)));
    ohne()->Open();
    // The main window, which holds the editor once a construction is opened.
    ZelPlan->resize(1280, 900);
    ZelPlan->Show();
    Graph01->resize(1100, 650);
    Graph01->Show();
}

void TestSamples::cleanupTestCase()
{
    destroy_all_forms();
}

void TestSamples::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);   // German texts
    change_mark::construction_started();
}

// The sample button of the number on the tab "Beispiele", pressed in the
// edition of the sample.
void TestSamples::open(const ShippedSample& s)
{
    (s.customer ? ZelPlan->SB_4C : ZelPlan->SB_4S)->setDown(true);
    (s.customer ? ZelPlan->SB_4S : ZelPlan->SB_4C)->setDown(false);
    // The edition set by hand: the construction as it stands is the one started.
    change_mark::construction_started();
    const QString caption = (s.number < 10 ? QStringLiteral("KH0%1") : s.number < 20 ? QStringLiteral("KV%1")
                                                                                      : QStringLiteral("KF%1"))
                                .arg(s.number);
    TSpeedButton* button = nullptr;
    // The control classes carry no meta-object of their own: dynamic_cast.
    for (QWidget* w : ZelPlan->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<TSpeedButton*>(w); b && b->caption() == caption)
            button = b;
    QVERIFY2(button, qPrintable(caption));
    button->Click();
}

// Before any opening the reader's own button already names sample 1.
void TestSamples::first_click_on_kh01_opens_sample_one()
{
    QCOMPARE(ZelPlan->SpeedButton14->tag(), 1);
    ScriptedDialogHost host;
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SB_4C->setDown(false);
    ZelPlan->SpeedButton14->Click();
    QVERIFY(host.messages().empty());
    QVERIFY(ohne()->RecordCount() > 0);
    QVERIFY(Graph01->Panel34->caption().endsWith(QLatin1String("KH_01_Traverse_im_Gang.st2")));
}

void TestSamples::sample_opens_paints_and_writes_back_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(shipped_samples)); ++i)
        QTest::newRow(shipped_samples[i].file) << i;
}

// Opened through its button: no message, rows on the canvas, and saved
// again the same lines, except the rail values the opening renews from the
// catalogue.
void TestSamples::sample_opens_paints_and_writes_back()
{
    QFETCH(int, index);
    const ShippedSample& s = shipped_samples[index];
    const QString path = program_.filePath(QStringLiteral("Samples/") + QLatin1String(s.file));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const cf::ReadResult stored = cf::read_bytes(file.readAll());
    QVERIFY(stored.ok());
    QVERIFY(!stored.file.elements.empty());
    // The edition's own kind tags: the customer samples open only there.
    QCOMPARE(stored.file.tag.startsWith(QLatin1String(";C")), s.customer);

    ScriptedDialogHost host;
    open(s);
    if (QTest::currentTestFailed())
        return;
    QStringList said;
    for (const auto& m : host.messages())
        said << m.text;
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    QCOMPARE(ohne()->RecordCount(), int(stored.file.elements.size()));
    QCOMPARE(projektstatik->Panel1->caption(), QString());   // not the current file

    // Painted: the canvas holds more than its background.
    Graph01->PaintBox1->Repaint();
    const QImage shot = Graph01->PaintBox1->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));
    save_screenshot(Graph01, QStringLiteral("sample_") + QFileInfo(path).completeBaseName());

    cf::ConstructionFile again = construction_files::gather_construction();
    const cf::ConstructionFile& expected = stored.file;
    // What the opening renews from the rail catalogue (yield strength,
    // weight, section values, modulus, rail weight; capacity and centroid
    // distance where the file lacks them) is left out.
    const int renewed[] = {cf::W02, cf::W08, cf::W10, cf::W10 + 1, cf::W10 + 2, cf::W10 + 9, cf::W10 + 11,
                           cf::Kraft1, cf::W07};
    QCOMPARE(again.elements.size(), expected.elements.size());
    for (std::size_t i = 0; i < expected.elements.size(); ++i)
        if (expected.elements[i][cf::LK] == QLatin1String("NC7"))
            for (int f : renewed)
                again.elements[i][f] = expected.elements[i][f];
    const QStringList written = cf::write_lines(again);
    const QStringList shippedLines = cf::write_lines(expected);
    QCOMPARE(written.size(), shippedLines.size());
    for (int i = 0; i < written.size(); ++i)
        QVERIFY2(written[i] == shippedLines[i],
                 qPrintable(QStringLiteral("line %1: %2 against %3").arg(i).arg(written[i], shippedLines[i])));
}

// Both editions' buttons name a file that is shipped.
void TestSamples::every_sample_button_has_its_file()
{
    QStringList missing;
    for (bool customer : {false, true})
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 21, 22, 23, 24}) {
            const QString path = construction_files::sample_path(n, customer);
            if (!path.isEmpty() && !QFileInfo::exists(path))
                missing << path;
        }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    QCOMPARE(QDir(shipped_folder()).entryList({"*.st2"}, QDir::Files).size(), 16);
    QCOMPARE(QDir(shipped_folder()).entryList({"*.stk"}, QDir::Files).size(), 9);
}

// "MS mit verteilten Lasten" in the fire case of 60 minutes.
/// The hint over a sample button names the sample the button opens (KV11
/// read "Beispiel L-Bogen" and opened the cantilever under a ceiling), in
/// every language of the interface.
void TestSamples::sample_hints_name_their_samples()
{
    auto button_of = [](int number) -> TSpeedButton* {
        const QString caption = (number < 10 ? QStringLiteral("KH0%1") : number < 20 ? QStringLiteral("KV%1") : QStringLiteral("KF%1"))
                                    .arg(number);
        for (QWidget* w : ZelPlan->findChildren<QWidget*>())
            if (auto* b = dynamic_cast<TSpeedButton*>(w); b && b->caption() == caption)
                return b;
        return nullptr;
    };
    // The first line of a hint names the sample; a second one may say what
    // its calculation shows.
    auto named = [](TSpeedButton* b) { return b->hint().section(QLatin1Char('\n'), 0, 0); };
    auto apply_language = [](int language) {
        ScriptedDialogHost host;
        ZelPlan->BS_OF->setTag(language);
        ZelPlan->ComboBox2xClick(nullptr);
    };
    // The standard edition's samples.
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SB_4C->setDown(false);
    apply_language(0);
    QStringList wrong;
    std::map<TSpeedButton*, QString> german;
    for (const ShippedSample& s : shipped_samples) {
        if (s.customer)
            continue;
        TSpeedButton* b = button_of(s.number);
        QVERIFY2(b, qPrintable(QString::number(s.number)));
        ScriptedDialogHost host;
        open(s);
        // The title the sample carries, as the project data show it.
        const QString title = projektstatik->Edit2->text();
        german[b] = named(b);
        if (title.isEmpty() || !named(b).startsWith(title))
            wrong << QStringLiteral("%1 opens \"%2\", its hint reads \"%3\"").arg(b->caption(), title, b->hint());
    }
    // In each language every sample has a hint of its own, in that language.
    for (int language = 1; language <= 11; ++language) {
        apply_language(language);
        std::set<QString> seen;
        for (const auto& [b, inGerman] : german) {
            const QString hint = named(b);
            if (hint.isEmpty() || hint == inGerman || !seen.insert(hint).second)
                wrong << QStringLiteral("language %1: %2 reads \"%3\"").arg(language).arg(b->caption(), hint);
        }
    }
    apply_language(0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestSamples::sample_buttons_follow_the_edition_data()
{
    QTest::addColumn<QString>("how");       // how the edition is chosen
    QTest::addColumn<QString>("opened");    // the file opened by File > Öffnen, if any
    QTest::addColumn<QStringList>("shown"); // the sample buttons then shown, in their order
    const QStringList standard{"KH01", "KH02", "KH03", "KH04", "KH05", "KH06", "KH07", "KH08", "KH09", "KV11", "KV12",
                               "KV13", "KF21", "KF22", "KF23", "KF24", "FP31", "FP32", "FP33", "FP34"};
    const QStringList customer{"KH01", "KH02", "KH03", "KH04", "KH05", "KH06", "KH07", "KH08", "KH09", "FP31", "FP32"};
    QTest::newRow("customer edition chosen") << "SB_4C" << QString() << customer;
    QTest::newRow("standard edition chosen") << "SB_4S" << QString() << standard;
    QTest::newRow("customer sample opened") << QString() << "G2BSP_Ovrik_01_AK.stk" << customer;
    QTest::newRow("standard sample opened") << QString() << "KV_11_Kragarm_unter_Decke.st2" << standard;
}

/// The edition shows its own samples, whether the user chose it or opened
/// a file of it, and each sample button shown opens its sample (the customer
/// edition showed KV11, which answered that a file of no name could not be
/// read).
void TestSamples::sample_buttons_follow_the_edition()
{
    QFETCH(QString, how);
    QFETCH(QString, opened);
    QFETCH(QStringList, shown);
    // From the other edition each time.
    const bool toCustomer = shown.size() < 20;
    (toCustomer ? ZelPlan->SB_4S : ZelPlan->SB_4C)->setDown(true);
    (toCustomer ? ZelPlan->SB_4C : ZelPlan->SB_4S)->setDown(false);
    ZelPlan->switch_edition();
    change_mark::construction_started();
    {
        ScriptedDialogHost host;
        if (!how.isEmpty()) {
            TSpeedButton* edition = how == QLatin1String("SB_4C") ? ZelPlan->SB_4C : ZelPlan->SB_4S;
            edition->setDown(true);
            edition->Click();
        } else {
            host.answerFile(program_.filePath(QStringLiteral("Samples/") + opened));
            ZelPlan->ffnen2Click(nullptr);
        }
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
    }
    QCOMPARE(ZelPlan->SB_4C->down(), toCustomer);
    // The buttons of the samples page the user sees, from the left.
    std::vector<TSpeedButton*> visible;
    for (QWidget* w : ZelPlan->TabSheet6->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<TSpeedButton*>(w); b && !b->isHidden())
            visible.push_back(b);
    std::sort(visible.begin(), visible.end(), [](TSpeedButton* a, TSpeedButton* b) { return a->left() < b->left(); });
    QStringList captions;
    for (TSpeedButton* b : visible)
        captions << b->caption();
    ZelPlan->PageControl1->setActivePage(ZelPlan->TabSheet6);
    save_screenshot(ZelPlan, QStringLiteral("samples_page_")
                                 + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QCOMPARE(captions, shown);
    // Side by side, none over another.
    for (std::size_t i = 1; i < visible.size(); ++i)
        QVERIFY2(visible[i]->left() >= visible[i - 1]->left() + visible[i - 1]->width(), qPrintable(visible[i]->caption()));
    // Each construction sample shown opens its file without a word.
    for (TSpeedButton* b : visible) {
        if (b->caption().startsWith(QLatin1String("FP")))
            continue;
        ScriptedDialogHost host;
        change_mark::construction_started();
        b->Click();
        QVERIFY2(host.messages().empty(),
                 qPrintable(b->caption() + QStringLiteral(": ") + (host.messages().empty() ? QString() : host.messages().front().text)));
        QVERIFY2(ohne()->RecordCount() > 0, qPrintable(b->caption()));
        QCOMPARE(ZelPlan->SB_4C->down(), toCustomer);
    }
}

void TestSamples::fire_sample_with_distributed_loads()
{
    ScriptedDialogHost host;
    open({22, false, ""});
    QVERIFY(host.messages().empty());
    QCOMPARE(ZelPlan->feuer->tag(), 1);
    QCOMPARE(Statik1->RG_brand->itemIndex(), 4);   // FWD_60
    int rails = 0, loads = 0;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next()) {
        const QString lk = ohne()->FieldByName("LK").AsString();
        rails += lk == QLatin1String("NC7");
        if (lk == QLatin1String("QK")) {
            ++loads;
            QVERIFY(ohne()->FieldByName("Kraft1").AsFloat() > 0);
            QVERIFY(ohne()->FieldByName("XL1").AsFloat() > 0);
        }
    }
    QCOMPARE(rails, 1);
    QVERIFY(loads >= 2);
    QCOMPARE(construction_files::gather_construction().fireCode, QStringLiteral("60"));
}

// The editor as the user sees it after a sample button: a wall, a ceiling
// and a fire sample.
void TestSamples::screenshots_after_opening()
{
    const struct {
        int number;
        const char* name;
    } shots[] = {{3, "samples_wall_KH03"}, {11, "samples_ceiling_KV11"}, {22, "samples_fire_KF22"}};
    for (const auto& shot : shots) {
        ScriptedDialogHost host;
        open({shot.number, false, ""});
        QVERIFY(host.messages().empty());
        QVERIFY(ohne()->RecordCount() > 0);
        Graph01->PaintBox1->Repaint();
        save_screenshot(Graph01, QLatin1String(shot.name));
        // The main window the editor is docked in, as the user sees it.
        save_screenshot(ZelPlan, QLatin1String(shot.name) + QStringLiteral("_main"));
    }
}

void TestSamples::sample_statics_report_as_pdf_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wall KH03") << 3 << QStringLiteral("Systemdaten");
    // The samples that once were refused their proof: the corridor sagged
    // beyond L/200, the rod connection was overstressed, the rail on the
    // concrete beam did both nearly.
    QTest::newRow("between walls KH01") << 1 << QStringLiteral("Systemdaten");
    QTest::newRow("rod connection KH07") << 7 << QStringLiteral("Systemdaten");
    QTest::newRow("concrete beam KH09") << 9 << QStringLiteral("Systemdaten");
    QTest::newRow("fire KF21") << 21 << QStringLiteral("Brandfall");
    QTest::newRow("fire KF22") << 22 << QStringLiteral("Brandfall");
}

// The print dialog of a report, answered with its button that goes on.
int print_dialog_goes_on(QWidget* w)
{
    auto* d = dynamic_cast<TDrucken*>(w);
    if (!d)
        return 0;
    (d->Button1->visible() ? d->Button1 : d->Button4)->Click();
    return 1;
}

// A shipped sample as a user takes it from opening to the statics report:
// the report asks to save the construction first, then writes its PDF with
// every variable answered.
void TestSamples::sample_statics_report_as_pdf()
{
    QFETCH(int, number);
    QFETCH(QString, expected);
    copy_report_data();
    ScriptedDialogHost host;
    open({number, false, ""});
    QVERIFY(host.messages().empty());
    const QString saved = program_.filePath(QStringLiteral("report_%1.stk").arg(number));
    const QString pdf = program_.filePath(QStringLiteral("report_%1.pdf").arg(number));
    QFile::remove(pdf);
    // The unsaved construction is saved under a name first, then the print
    // dialog goes on, then the PDF gets its name.
    for (int i = 0; i < 4; ++i)
        host.answerMessage(IDYES);
    host.answerFile(saved);
    host.onShowModal(print_dialog_goes_on);
    host.answerFile(pdf);
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QStringList said;
    for (const auto& m : host.messages())
        said << m.text;
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(said.join('\n')));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(content.contains(expected), qPrintable(content.left(400)));
    QVERIFY2(!content.contains(QStringLiteral("[?")), "a variable went unanswered");
}

namespace {

// Path, size and time of everything below a folder.
QStringList folder_listing(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        out << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}

}  // namespace

/// A shipped sample opened from "Beispiele": "Speichern", "Speichern unter"
/// and "Speichern als PDF" offered the installation's Samples folder, and
/// accepting the offer wrote there. Each now offers the user's own folder
/// (his working path), and the installation stays as it was shipped.
void TestSamples::sample_saved_in_the_users_folder()
{
    copy_report_data();
    QTemporaryDir work;
    const QString workingBefore = pfadang->Label3->caption();
    pfadang->Label3->setCaption(work.path());
    const QStringList shipped = folder_listing(program_.path());
    const QString sample = QFileInfo(construction_files::sample_path(3, false)).fileName();
    const QString offered = QDir(work.path()).filePath(sample);
    const QString pdf = QDir(work.path()).filePath(QString(sample).replace('.', '_') + QStringLiteral(".pdf"));
    const auto said = [](const ScriptedDialogHost& h) {
        QStringList out;
        for (const auto& m : h.messages())
            out << m.text;
        return out.join('\n');
    };
    struct Save {
        const char* name;
        void (TZelPlan::*command)(TObject*);
    } const saves[] = {{"Speichern", &TZelPlan::Speichern2Click}, {"Speichern unter", &TZelPlan::Speichernunter2Click}};
    for (const Save& save : saves) {
        ScriptedDialogHost host;
        open({3, false, ""});
        QFile::remove(offered);
        host.answerFile(offered);
        (ZelPlan.get()->*save.command)(nullptr);
        // The dialog opens in the user's folder and names no file of the
        // installation.
        QCOMPARE(host.fileRequests().size(), size_t(1));
        const FileDialogRequest& asked = host.fileRequests().front();
        QCOMPARE(asked.initialDir, work.path());
        QVERIFY2(!construction_files::in_program_folder(QDir(asked.initialDir).filePath(asked.fileName)),
                 qPrintable(asked.fileName));
        QVERIFY2(host.allAnswersUsed(), save.name);
        QVERIFY2(QFileInfo::exists(offered), qPrintable(QStringLiteral("%1: %2").arg(save.name, said(host))));
        QCOMPARE(projektstatik->Panel1->caption(), offered);
        QVERIFY2(folder_listing(program_.path()) == shipped, save.name);
    }
    {
        // The PDF of the sample: saved first where offered, then the PDF
        // where offered.
        ScriptedDialogHost host;
        open({3, false, ""});
        QFile::remove(pdf);
        QFile::remove(offered);
        for (int i = 0; i < 4; ++i)
            host.answerMessage(IDYES);
        host.answerFile(offered);
        host.onShowModal(print_dialog_goes_on);
        host.answerFileAsOffered();
        ZelPlan->SpeichernalsPDFneu1Click(nullptr);
        QVERIFY2(QFileInfo::exists(pdf), qPrintable(said(host)));
        QCOMPARE(host.fileRequests().size(), size_t(2));
        QCOMPARE(host.fileRequests().front().initialDir, work.path());
        QVERIFY(folder_listing(program_.path()) == shipped);
    }
    pfadang->Label3->setCaption(workingBefore);
}

void TestSamples::sample_calculates_data()
{
    sample_opens_paints_and_writes_back_data();
}

// Every shipped sample calculates as it is opened: automatic recalculation
// switched on runs the whole chain without a refusal ("nicht stabil", a
// refused support, a fire duration not reached), without a warning outside
// the fire case (a warning there refuses the statics PDF) but for the one
// sample meant to show it, and leaves the recalculation on.
void TestSamples::sample_calculates()
{
    QFETCH(int, index);
    const ShippedSample& s = shipped_samples[index];
    ScriptedDialogHost host;
    open(s);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(host.messages().empty());
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    const bool stillOn = ZelPlan->SpeedButton28->down();
    // The next sample is opened with the recalculation off, as a user starts.
    ZelPlan->SpeedButton28->setDown(false);
    progress->setTag(0);
    QStringList said;
    for (const auto& m : host.messages())
        said << m.caption + QStringLiteral(": ") + m.text;
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    // The fire samples show a warning: the deflection they reach in
    // their fire duration (KF21 sags 203 mm on a 2,4 m span), the rating the
    // results page shows beside it ("> L/x" or ">>"). The fire case keeps
    // its PDF, whose fire pages say whether the construction holds.
    QString rest = Statik1->Memo1->text();
    const QString rating = Statik1->Panel16nn->caption();
    const bool fire = ZelPlan->feuer->tag() == 1;
    QCOMPARE(rating.contains(QLatin1Char('>')), fire);
    if (fire) {
        const QString deflection = lookup_text(8) + QStringLiteral("\n ") + lookup_text(440) + rating;
        const QString farDeflection = lookup_text(8) + QLatin1Char(' ') + lookup_text(440) + rating;
        QVERIFY2(rest.contains(deflection) || rest.contains(farDeflection), qPrintable(rest + " / " + rating));
        rest.remove(deflection);
        rest.remove(farDeflection);
    } else if (QLatin1String(s.file).startsWith(QLatin1String("KH_02"))) {
        // The pipe rack is the sample of a span that sags between L/200
        // and L/100: the band's warning, on the warnings page with the
        // status text, and no statics PDF.
        const QString tolerable =
            lookup_text(284) + QLatin1Char(' ') + lookup_text(440) + QStringLiteral(" >L/200 ... <L/100");
        QCOMPARE(rating.trimmed(), QStringLiteral("< L/150"));
        QVERIFY2(rest.contains(tolerable), qPrintable(rest));
        rest.remove(tolerable);
        QCOMPARE(Statik1->PageControl1->activePageIndex(), 8);
        QCOMPARE(Graph01->StatusBar1->Panels(2)->text(), lookup_text(285));
    } else {
        // Within L/200 and within the permissible stress.
        QVERIFY2(rating.trimmed() != QLatin1String("< L/150") && rating.trimmed() != QLatin1String("< L/100"), qPrintable(rating));
        QVERIFY2(StrToFloat(Statik1->maxBS->caption()) <= StrToFloat(Statik1->Panel11->caption()),
                 qPrintable(Statik1->maxBS->caption() + " / " + Statik1->Panel11->caption()));
    }
    QVERIFY2(rest.trimmed().isEmpty(), qPrintable(rest));
    QVERIFY(stillOn);
    const QStringList readouts = readouts_against_line_texts();
    QVERIFY2(readouts.isEmpty(), qPrintable(readouts.join('\n')));
    QCOMPARE(Statik1->Panel19->caption(), QString());
    // Something carries the member.
    QVERIFY(DataModule1->ADOQuery_BE_ABSCHN->RecordCount() > 0);
    if (ZelPlan->feuer->tag() == 1) {
        // The fire sample reaches its duration: utilisation below 100 %.
        QVERIFY2(StrToFloat(brand->Panel19->caption()) < 100, qPrintable(brand->Panel19->caption()));
    }
}

// "Speichern als PDF" as the user chooses it, the print dialog's PDF button,
// the construction saved first under `construction` when it has no file
// (with "Speichern unter": a refused PDF asks nothing before it refuses):
// what the program said last, or that it wrote a PDF.
QString TestSamples::refused_pdf(const QString& construction)
{
    ScriptedDialogHost host;
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDrucken*>(w);
        if (!d)
            return 0;
        d->Button4->Click();
        return 1;
    });
    if (!QFileInfo::exists(construction)) {
        host.answerFile(construction);
        ZelPlan->Speichernunter2->Click();
    }
    const QString pdf = program_.filePath(QStringLiteral("refused.pdf"));
    host.answerFile(pdf);
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    if (QFileInfo::exists(pdf))
        return QStringLiteral("a PDF was written");
    return host.messages().empty() ? QString() : host.messages().back().text;
}

// A rail 40/45/3,00 on a floating and a fixed bearing 3 m apart, 0,7 kN at
// mid-span: it sags 17,6 mm under the load and its own weight
// (F L^3 / 48 EI + 5 q L^4 / 384 EI), L/170, between L/200 and L/100.
// Built from the kind picture (which places the left wall) and the rows the
// editor writes, calculated with its diagram on screen; then opened from the
// file the report saved and calculated with no diagram painted: the same
// drawing scale and room for the diagram, the same warnings, the band's
// among them, shown on the warnings page and in the status line, and the
// statics PDF refused both times.
void TestSamples::tolerable_span_warns_alike_built_and_opened()
{
    const QDir shippedData(install_dir() + QStringLiteral("/Data"));
    for (const QString& name : shippedData.entryList(QDir::Files))
        if (!QFileInfo::exists(program_.filePath("Data/" + name)))
            QVERIFY(QFile::copy(shippedData.filePath(name), program_.filePath("Data/" + name)));
    {
        ScriptedDialogHost host;
        host.answerMessage(IDNO);   // the sample on screen is not kept
        open({3, false, ""});
    }
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Graph01->Panel34->setCaption(QString());
    projektstatik->Panel1->setCaption(QString());
    datenformular->Edit2->setText(QStringLiteral("3000"));
    datenformular->Edit3->setText(QStringLiteral("3000"));
    datenformular->lage0->setText(QStringLiteral("2000"));
    {
        // The kind chosen from its picture places the left wall.
        ScriptedDialogHost host;
        vorauswahl->SpeedButton34Click(vorauswahl);
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    }
    append_element(ohne(), "MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 3.0}});
    append_element(ohne(), "LL", {}, 0, {{"Text01", "A"}});
    append_element(ohne(), "FL", {}, 3000, {{"Text01", "B"}});
    append_element(ohne(), "KF", {}, 1500, {{"Kraft1", 0.7}, {"Richtung", 0}});

    const QString tolerable = lookup_text(284) + QLatin1Char(' ') + lookup_text(440) + QStringLiteral(" >L/200 ... <L/100");
    const auto calculate = [](bool diagramOnScreen) {
        Graph01->PaintBox1->Repaint();
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        if (diagramOnScreen)
            Graph01->PaintBox4->Repaint();
    };
    {
        ScriptedDialogHost host;
        calculate(true);
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    }
    // E 210000 N/mm^2, Iy 11,6315 cm^4, 3,5325 kg/m: 16,12 + 1,50 mm.
    const double EI = 210000 * 11.6315e4, L = 3000, F = 700, q = 3.5325 * 9.81 / 1000;
    const double w = F * L * L * L / (48 * EI) + 5 * q * L * L * L * L / (384 * EI);
    QVERIFY2(std::abs(StrToFloat(Statik1->maxD->caption()) - w) < 0.006, qPrintable(Statik1->maxD->caption()));
    QVERIFY(L / w > 150 && L / w < 200);
    const QString rating = Statik1->Panel16nn->caption().trimmed();
    QCOMPARE(rating, QStringLiteral("< L/150"));
    const QStringList built = Statik1->Memo1->lines().list();
    // The drawing scale and the room of the diagram's strip.
    const QStringList builtLayout{Statik1->Edit1->text(), QString::number(Graph01->Panel2a->height())};
    QVERIFY2(built.contains(tolerable), qPrintable(built.join('|')));
    // The warning that refuses the PDF is on screen after the run: the
    // warnings page open, the status line saying there are warnings.
    const auto warned = [] {
        return Statik1->PageControl1->activePageIndex() == 8
            && Graph01->StatusBar1->Panels(2)->text() == lookup_text(285);
    };
    QVERIFY(warned());
    const QString saved = program_.filePath(QStringLiteral("span_L170.st2"));
    QFile::remove(saved);
    QVERIFY(refused_pdf(saved).startsWith(lookup_text(964) + QLatin1Char('\n')));
    QVERIFY(QFileInfo::exists(saved));

    {
        ScriptedDialogHost host;
        Graph01->OpenDialog1->FileName = saved;
        ZelPlan->SpeedButton14->setTag(0);
        ZelPlan->SpeedButton14Click(ZelPlan);
        QCOMPARE(ohne()->RecordCount(), 5);
        calculate(false);
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    }
    QCOMPARE(Statik1->Panel16nn->caption().trimmed(), rating);
    QCOMPARE(Statik1->Memo1->lines().list(), built);
    QVERIFY(warned());
    // Opened, the canvas takes the height the main window gives it, as the
    // wall kind's button gave it while it was built (the opened file was
    // drawn one scale step smaller on the canvas of a fresh start).
    QCOMPARE(Graph01->Panel4a->height(), compute_panel_height());
    QCOMPARE((QStringList{Statik1->Edit1->text(), QString::number(Graph01->Panel2a->height())}), builtLayout);
    QVERIFY(refused_pdf(saved).startsWith(lookup_text(964) + QLatin1Char('\n')));
}

PONTIX_TEST_MAIN(TestSamples)
#include "tst_samples.moc"
