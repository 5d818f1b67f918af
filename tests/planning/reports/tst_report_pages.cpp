// Reports read where the engineer reads them: each kind of the statics
// family written as a PDF from a sample or a fixture, its text taken back
// with pdftotext, checked page by page and held to the windows' values.
#include "testmain.h"
#include "ChangeMark.h"

#include "report_pages.h"
#include "report_pictures.h"
#include "statics_report_fixture.h"

#include "Brandu.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "DF_RL_RSchelleu.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "Knicku.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Processes.h"
#include "RecalcStages.h"
#include "ReportVariables.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Vorauswahlu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "construction_rows.h"
#include "report_constructions.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "Report.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "program_windows.h"
#include "projektstatik.h"
#include "speicher.h"
#include "Canvas.h"
#include "PartCanvas.h"
#include "PartTargets.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <map>
#include <memory>

namespace {

namespace fx = statics_report_fixture;
namespace rp = report_pages;

double rp_number(const QString& text)
{
    QString t = text;
    return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

void rp_empty_construction()
{
    pontix_test::ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    pontix_test::ohne()->Open();
}

// A 2 m rail held against rotation at the wall (x = 0) and carried by a
// floating bearing at its far end, under 1 kN/m over its whole length.
void rp_rail_clamped_at_wall()
{
    rp_empty_construction();
    DataModule1->ADOConnection_BE->BeginTrans();
    fx::append_row("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 2.0}});
    fx::append_row("FF", lookup_text(449, 0), 0, {{"Text01", QStringLiteral("A")}});
    fx::append_row("LL", QString(), 2000, {{"Text01", QStringLiteral("B")}});
    fx::append_row("QK", QString(), 0, {{"XL1", 2000}, {"Kraft1", 1.0}, {"Text01", QStringLiteral("q1")}});
    DataModule1->ADOConnection_BE->CommitTrans();
}

// A pipe clamp at the ceiling as the preselection builds it.
void rp_pipe_clamp(const QString& fx = QStringLiteral("0,00"), const QString& fy = QStringLiteral("0,00"))
{
    pontix_test::pipe_clamp_from_preselection(fx, fy);
}

// The fire-case block agrees with itself and with the system data: the
// elastic moment is Wel times the yield strength printed, the deflection
// limit's formula stands beside its legend, and a limit said to be met is
// a length.
void check_fire_figures(const QString& text)
{
    const double wel = rp_number(rp::value_after(text, QStringLiteral("Wel")));
    const double fy = rp_number(rp::value_after(text, QStringLiteral("fy,k")));
    const double mel = rp_number(rp::value_after(text, QStringLiteral("Grenzmoment Mel")));
    QVERIFY2(wel > 0 && fy > 0, qPrintable(text));
    QVERIFY2(std::fabs(mel - wel * fy) < 0.01 * wel * fy,
             qPrintable(QStringLiteral("Mel %1 Nm against Wel %2 cm^3 * fy,k %3 N/mm^2").arg(mel).arg(wel).arg(fy)));
    // The legend's formula stands with the legend.
    QVERIFY(text.contains(QStringLiteral("Grenzwert der Durchbiegung")));
    QVERIFY(text.contains(QString::fromUtf8("d zul = L² / (400 · h)")));
    if (text.contains(QStringLiteral("eingehalten"))) {
        const double limit = rp_number(rp::value_after(text, QStringLiteral("d zul")));
        QVERIFY2(limit > 0, "a deflection limit of 0 mm said to be met");
    }
}

enum class Kind { Plain, Fire, FireSample, ErrorState, CustomerEdition, Bracket, ClampedRail, PipeClamp, Column };

// The weight of 1000 mm of the preselection's pipe in kN, by hand: a steel
// pipe of 114.3 x 3.6 mm full of water, 100 mm of rubber insulation
// (114.3 % of D, capped at 100 mm) in a 1 mm sheet-steel jacket.
double rp_clamp_pipe_weight_kn()
{
    const double pi = 3.14, L = 1000, D = 114.3, d = 114.3 - 2 * 3.6, Da = D + 2 * 100;
    const double water = d * d * 1.0 * pi / 4 * L / 1e6;
    const double steel = (D * D - d * d) * 7.85 * pi / 4 * L / 1e6;
    const double insulation = (Da * Da - D * D) * 0.1 * pi / 4 * L / 1e6;
    const double jacket = Da * 7.85 * pi * 1 * L / 1e6;
    return (water + steel + insulation + jacket) * 9.81 / 1000;
}

QString rp_kn(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The rows of the bearing table by their x: dy, Fx, Fy, M as printed.
std::map<int, QStringList> rp_bearing_rows(const QString& page)
{
    const int from = page.indexOf(QStringLiteral("Lager / Befestigung"));
    const int to = page.indexOf(QStringLiteral("Fehler und Warnungen"), from);
    const QString block = page.mid(from, to - from);
    static const QRegularExpression row(
        QStringLiteral("^\\s*(?:Stützelement|Universalgelenk)\\b.*?\\s(\\d+)\\s+\\d+\\s+(-?[0-9,]+)\\s+(-?[0-9,]+)"
                       "\\s+(-?[0-9,]+)\\s+(-?[0-9,]+)\\s*$"),
        QRegularExpression::MultilineOption);
    std::map<int, QStringList> rows;
    for (auto it = row.globalMatch(block); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows[m.captured(1).toInt()] = {m.captured(2), m.captured(3), m.captured(4), m.captured(5)};
    }
    return rows;
}

}  // namespace

class TestReportPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void governing_moment_data();
    void governing_moment();
    void pipe_clamp_report_calculates_first();
    void pipe_clamp_cover_alarm();
    void pipe_clamp_prints_only_its_own_anchors();
    void pipe_clamp_report_figures_data();
    void pipe_clamp_report_figures();
    void crowded_load_labels_stand_apart();
    void fire_report_names_every_failed_check();

private:
    void confirm_print_dialog();
    void build(Kind kind);
    rp::PdfText write_pdf();
    QString pdf_file() const { return dir_.filePath(QStringLiteral("Bericht.pdf")); }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
    QStringList opened_;
};

void TestReportPages::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->BS_OF->setTag(0);
    ZelPlan->Timer2->setTag(1);
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    pontix_test::ohne()->Open();
    // The main window with the editor, as the user has them: the painting
    // sets the construction kind.
    ZelPlan->resize(1280, 900);
    ZelPlan->Show();
    Graph01->resize(1100, 650);
    Graph01->Show();
    set_url_opener([this](const QUrl& url) {
        opened_ << url.toLocalFile();
        return true;
    });
}

void TestReportPages::cleanupTestCase()
{
    set_url_opener(nullptr);
    destroy_all_forms();
}

void TestReportPages::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    opened_.clear();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->TB_Fehler->setDown(true);
    ZelPlan->feuer->setTag(0);
    ZelPlan->feuer1->setTag(0);
    ZelPlan->Panel11->setCaption(QString());
    ZelPlan->SpeichernalsPDFneu1->setTag(0);
    ZelPlan->Druckenneu1->setTag(0);
    knick->Panel3->setCaption("0");
    brand->Edit2->setText("0");
    Statik1->Memo1->lines().Clear();
    Statik1->konstruk->setCaption("0");
    konstruktionsauswahl->SP_LRW->setDown(true);
    matrix4C->DE_AN_Pontix->setDown(false);
    druckoption->CheckBoxBerechnen->setChecked(false);
    projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Bericht.stk")));
    Graph01->Panel34->setCaption(QStringLiteral("Projekt Bericht.stk"));
    QFile::remove(pdf_file());
    install_report_variable_provider();
}

void TestReportPages::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    konstruktionsauswahl->SP_LRW->setDown(true);
}

void TestReportPages::confirm_print_dialog()
{
    fx::confirm_print_dialog(*host_);
}

// Builds and calculates the construction of a report kind.
void TestReportPages::build(Kind kind)
{
    // What the last case left behind is nobody's unsaved work.
    change_mark::construction_started();
    switch (kind) {
    case Kind::Bracket:
        ZelPlan->open_sample(3);
        break;
    case Kind::FireSample:
        ZelPlan->open_sample(21);
        break;
    case Kind::Column:
        ZelPlan->open_sample(12);
        break;
    case Kind::CustomerEdition:
        ZelPlan->SB_4C->setDown(true);
        ZelPlan->open_sample(1);
        break;
    case Kind::ClampedRail:
        rp_rail_clamped_at_wall();
        break;
    case Kind::PipeClamp:
        rp_pipe_clamp();
        break;
    default:
        rp_empty_construction();
        fx::build_wall_construction(20);
        break;
    }
    if (kind == Kind::Plain || kind == Kind::Fire || kind == Kind::ErrorState || kind == Kind::ClampedRail
        || kind == Kind::PipeClamp) {
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
    }
    Statik1->Memo1->lines().Clear();
    host_->clear();
    projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Bericht.stk")));
    switch (kind) {
    case Kind::Fire:
        fx::fire_case_state();
        break;
    case Kind::ErrorState:
        knick->Panel3->setCaption("1");  // a buckling strut
        break;
    default:
        break;
    }
    change_mark::construction_started();   // saved under its name
}

rp::PdfText TestReportPages::write_pdf()
{
    confirm_print_dialog();
    host_->answerFile(pdf_file());
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    return rp::read(pdf_file());
}

void TestReportPages::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<bool>("drawingPage");
    QTest::addColumn<QChar>("decimal");
    QTest::newRow("statics plain") << int(Kind::Plain) << 8 << true << QChar(',');
    QTest::newRow("statics fire") << int(Kind::Fire) << 8 << true << QChar(',');
    QTest::newRow("fire sample KF21") << int(Kind::FireSample) << 12 << true << QChar(',');
    QTest::newRow("statics error state") << int(Kind::ErrorState) << 5 << false << QChar(',');
    QTest::newRow("statics customer edition") << int(Kind::CustomerEdition) << 8 << true << QChar(',');
    QTest::newRow("bracket sample KH03") << int(Kind::Bracket) << 8 << true << QChar(',');
    QTest::newRow("rail clamped at the wall") << int(Kind::ClampedRail) << 8 << true << QChar(',');
    QTest::newRow("floor column sample KV12") << int(Kind::Column) << 8 << true << QChar(',');
    // The clamp's drawing page has no member figures: pipe_clamp_report_figures.
    QTest::newRow("pipe clamp") << int(Kind::PipeClamp) << 4 << false << QChar(',');
}

/// Every page of each report kind complete: nothing unanswered, the sheet
/// numbers and the cover's count true, the date on the cover, the drawing
/// page's figures those of the statics window.
void TestReportPages::pages()
{
    QFETCH(int, kind);
    QFETCH(int, pageCount);
    QFETCH(bool, drawingPage);
    QFETCH(QChar, decimal);
    FormatSettings().DecimalSeparator = decimal;
    FormatSettings().ThousandSeparator = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    build(Kind(kind));
    // The calculation completes the fire case the fixture set by hand: the
    // file's fire line changes, so the PDF asks first; made without saving.
    const bool asks = Kind(kind) == Kind::Fire;
    if (asks)
        host_->answerMessage(IDNO);
    const rp::PdfText pdf = write_pdf();
    if (asks) {
        QCOMPARE(host_->messages().size(), std::size_t(1));
        QCOMPARE(host_->messages().front().text, lookup_text(1369));
    } else {
        QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
    }
    QCOMPARE(opened_, QStringList{pdf_file()});
    QCOMPARE(pdf.count(), pageCount);
    const QStringList faults = rp::faults(pdf, ZelPlan->Panel3->caption()) + rp::other_separator(pdf, decimal)
                               + rp::empty_values(pdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(pdf.pages[0].contains(ZelPlan->Panel3->caption()));
    // Every name on the cover is the edition's it was made in: title,
    // footer and logo (the construction's file line left out).
    const bool customer = Kind(kind) == Kind::CustomerEdition;
    const QString product = customer ? QStringLiteral("Ovrik") : QStringLiteral("Pontix");
    const QString other = customer ? QStringLiteral("Pontix") : QStringLiteral("Ovrik");
    QStringList cover = pdf.pages[0].split(QLatin1Char('\n'));
    cover.removeIf([](const QString& line) { return line.contains(QStringLiteral("Bericht")); });
    const QString coverText = cover.join(QLatin1Char('\n'));
    QVERIFY2(!coverText.contains(other), qPrintable(coverText));
    QVERIFY2(coverText.contains(QStringLiteral("Planungssystem ") + product), qPrintable(coverText));
    if (customer)
        QVERIFY2(coverText.contains(QStringLiteral("Ovrik Statik + Festigkeitsnachweis")), qPrintable(coverText));

    if (Kind(kind) == Kind::Fire || Kind(kind) == Kind::FireSample)
        check_fire_figures(pdf.all());
    // The buckling table's headings stand over their own columns: the list
    // gives the present force first, then Fk zul.
    if (pdf.all().contains(QStringLiteral("Fk zul")))
        QVERIFY2(pdf.all().contains(QRegularExpression(QStringLiteral("Fk vorh\\s+Fk zul"))),
                 "the buckling headings stand over the wrong columns");
    if (Kind(kind) == Kind::Column) {
        // The column's row carries the grid's present force, then its Fk zul.
        const QString present = knick->StringGrid1->cells(4, 1), allowed = knick->StringGrid1->cells(5, 1);
        QVERIFY(!allowed.isEmpty());
        QVERIFY2(pdf.all().contains(QRegularExpression(QRegularExpression::escape(present) + QStringLiteral("\\s+")
                                                       + QRegularExpression::escape(allowed))),
                 qPrintable(present + QLatin1Char(' ') + allowed));
    }

    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    rp::keep_png(pdf_file(), 1, QStringLiteral("report_") + name + QStringLiteral("_cover"));
    if (!drawingPage)
        return;
    int drawing = -1;
    for (int i = 0; i < pdf.count() && drawing < 0; ++i)
        if (pdf.pages[i].contains(QStringLiteral("Mb,max")))
            drawing = i;
    QVERIFY(drawing >= 0);
    rp::keep_png(pdf_file(), drawing + 1, QStringLiteral("report_") + name + QStringLiteral("_drawing"));
    // The drawing page as a person checked it.
    const QString differs = report_pictures::compare(pdf_file(), drawing + 1, QStringLiteral("statics_") + name + QStringLiteral("_drawing"));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    // The same figures as the statics window's results.
    const QString page = pdf.pages[drawing];
    QCOMPARE(rp::value_after(page, QStringLiteral("Mb,max")), Statik1->maxM->caption());
    QCOMPARE(rp::value_after(page, QStringLiteral("Mb,min")), Statik1->minM->caption());
    QCOMPARE(rp::value_after(page, QStringLiteral("fy,max")), Statik1->maxBS->caption());
    QCOMPARE(rp::value_after(page, QStringLiteral("fy,zul")), Statik1->Panel11->caption());
    if (Kind(kind) != Kind::Fire)
        QCOMPARE(rp::value_after(page, QStringLiteral("d max =")), Statik1->maxD->caption());
}

void TestReportPages::governing_moment_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("expectedNm");
    // The bracket of sample KH03: two pipes of 0.2235 kN at 150 and 380 mm
    // and its own weight of 0.040 kN/m over 450 mm, all hanging from the wall.
    const double bracket = -(0.22347254482425 * (0.150 + 0.380) + 0.040 * 0.45 * 0.45 / 2) * 1000;
    QTest::newRow("bracket sample KH03") << int(Kind::Bracket) << bracket;
    // Held at one end, hinged at the other: the end moment -qL^2/8 with the
    // rail's own weight of 0.0345 kN/m added to the 1 kN/m.
    QTest::newRow("rail clamped at the wall") << int(Kind::ClampedRail) << -(1.0345 * 2.0 * 2.0 / 8) * 1000;
}

/// The drawing page prints the moment of largest magnitude with its sign,
/// and the bending stress printed below is that moment over Wy.
void TestReportPages::governing_moment()
{
    QFETCH(int, kind);
    QFETCH(double, expectedNm);
    build(Kind(kind));
    const rp::PdfText pdf = write_pdf();
    QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
    const QString all = pdf.all();
    const double maxM = rp_number(rp::value_after(all, QStringLiteral("Mb,max")));
    const double minM = rp_number(rp::value_after(all, QStringLiteral("Mb,min")));
    const double stress = rp_number(rp::value_after(all, QStringLiteral("fy,max")));
    const double wy = rp_number(rp::value_after(all, QStringLiteral("Wel")));
    QVERIFY(wy > 0);
    const double governing = std::fabs(minM) > std::fabs(maxM) ? minM : maxM;
    QVERIFY2(std::fabs(governing - expectedNm) < 0.01 * std::fabs(expectedNm),
             qPrintable(QStringLiteral("printed %1 Nm, expected %2 Nm").arg(governing).arg(expectedNm)));
    // N/mm^2 = Nm / cm^3; the stress is printed to a tenth, Wy to a hundredth.
    QVERIFY2(std::fabs(std::fabs(governing) / wy - stress) < 0.01 * stress + 0.1,
             qPrintable(QStringLiteral("%1 Nm / %2 cm^3 against %3 N/mm^2").arg(governing).arg(wy).arg(stress)));
}

/// The pipe-clamp report calculates the clamp anew: a pipe made heavier
/// after the last calculation prints its new rod force, not the old one.
void TestReportPages::pipe_clamp_report_calculates_first()
{
    build(Kind::PipeClamp);
    TADOQuery* q = pontix_test::ohne();
    QVERIFY(q->Locate(QStringLiteral("LK"), QStringLiteral("RR")));
    q->Edit();
    q->FieldByName("Kraft1").setAsFloat(1.5);
    q->Post();
    // The heavier pipe is a change: the PDF asks first, and is made without saving.
    host_->answerMessage(IDNO);
    const rp::PdfText pdf = write_pdf();
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(host_->messages().front().text, lookup_text(1369));
    QCOMPARE(Statik1->PanelRSy->caption(), QStringLiteral("-1,50 kN"));
    // The rod's row of the loads on the fixings.
    const QRegularExpression rod(QStringLiteral("^\\s*SMD M16\\s+1000\\s+\\d+\\s+[0-9,]+\\s+(-?[0-9,]+)"),
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = rod.match(pdf.all());
    QVERIFY2(m.hasMatch(), qPrintable(pdf.all()));
    QCOMPARE(m.captured(1), QStringLiteral("-1,50"));
}

/// A clamp beyond its limits gets no PDF, but its preview still prints:
/// the cover of what the preview shows says the limits are exceeded, and
/// the system data list the warnings; within its limits the cover is
/// without the alarm.
void TestReportPages::pipe_clamp_cover_alarm()
{
    const QString alarm = lookup_text(8, 10) + QLatin1Char(' ') + lookup_text(923, 10);
    for (const bool overloaded : {false, true}) {
        // 60 kN hung on one threaded rod is far beyond what it carries.
        rp_pipe_clamp(QStringLiteral("0,00"), overloaded ? QStringLiteral("60,00") : QStringLiteral("0,00"));
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        host_->clear();
        projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Bericht.stk")));
        change_mark::construction_started();
        const QString shown = dir_.filePath(overloaded ? QStringLiteral("clamp_over.pdf") : QStringLiteral("clamp_ok.pdf"));
        confirm_print_dialog();
        bool exported = false;
        host_->onShowModal([&](QWidget*) {
            exported = DataModule1->frxReport1->ExportPdf(shown);
            return 0;
        });
        ZelPlan->Vorschau_RSClick(nullptr);
        QVERIFY(exported);
        QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
        const QStringList warnings = Statik1->Memo1->lines().list();
        QCOMPARE(!warnings.isEmpty(), overloaded);
        const rp::PdfText pdf = rp::read(shown);
        QVERIFY(pdf.count() > 1);
        QVERIFY2(pdf.pages[0].contains(alarm) == overloaded, qPrintable(pdf.pages[0]));
        if (!overloaded)
            continue;
        QVERIFY2(pdf.pages[1].contains(warnings.first().trimmed()), qPrintable(pdf.pages[1]));
        rp::keep_png(shown, 1, QStringLiteral("report_pipe_clamp_limits_cover"));
    }
}

/// The clamp's anchor page after the report of another construction: the
/// bracket's anchor stands in the bracket's PDF, and not in the clamp's.
void TestReportPages::pipe_clamp_prints_only_its_own_anchors()
{
    build(Kind::Bracket);
    const rp::PdfText bracket = write_pdf();
    QVERIFY2(bracket.all().contains(QRegularExpression(QStringLiteral("AK 41-450\\s+0\\s+\\d+\\s+1 Anker"))),
             qPrintable(bracket.all()));
    build(Kind::PipeClamp);
    host_->clear();
    const rp::PdfText clamp = write_pdf();
    QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
    QVERIFY2(!clamp.all().contains(QStringLiteral("AK 41-450")), qPrintable(clamp.all()));
    // The clamp's own rod stands in its anchor table.
    QVERIFY2(clamp.all().contains(QRegularExpression(QStringLiteral("SMD M16\\s+1000\\s+2400"))), qPrintable(clamp.all()));
}

void TestReportPages::pipe_clamp_report_figures_data()
{
    QTest::addColumn<QString>("forceX");
    QTest::addColumn<QString>("forceY");
    QTest::addColumn<double>("rodKn");     // rod force added to the pipe weight, tension negative
    QTest::addColumn<double>("jointFyKn"); // vertical force of the left joint; the right one the opposite
    QTest::addColumn<double>("jointFxKn"); // horizontal force of each joint
    QTest::newRow("pipe weight only") << QStringLiteral("0,00") << QStringLiteral("0,00") << 0.0 << 0.0 << 0.0;
    QTest::newRow("with a vertical force") << QStringLiteral("0,00") << QStringLiteral("0,50") << -0.5 << 0.0 << 0.0;
    // 1 kN sideways shared by the two 45-degree joints: 0.5 kN each across,
    // 0.5 * tan 45 = 0.5 kN up and down.
    QTest::newRow("with a horizontal force") << QStringLiteral("1,00") << QStringLiteral("0,00") << 0.0 << 0.5 << 0.5;
}

/// The clamp's report prints the clamp's own reactions in its bearing table,
/// the same as in the loads on the fixings, and none of the rail figures a
/// clamp does not have; its drawing page shows the clamp.
void TestReportPages::pipe_clamp_report_figures()
{
    QFETCH(QString, forceX);
    QFETCH(QString, forceY);
    QFETCH(double, rodKn);
    QFETCH(double, jointFyKn);
    QFETCH(double, jointFxKn);
    // The pipe-line dialog as the preselection leaves it: water, insulated
    // with "100 % EnEV" of rubber in a sheet-steel jacket.
    QCOMPARE(DF_RL_RSchelle->SpeedButton1->tag(), 0);
    QCOMPARE(DF_RL_RSchelle->SpeedButton2->tag(), 1);
    QCOMPARE(DF_RL_RSchelle->ComboBox2->itemIndex(), 2);
    QCOMPARE(DF_RL_RSchelle->ComboBox4->itemIndex(), 2);
    QCOMPARE(DF_RL_RSchelle->ComboBox5->itemIndex(), 0);
    rp_pipe_clamp(forceX, forceY);
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    Statik1->Memo1->lines().Clear();
    host_->clear();
    projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Bericht.stk")));
    change_mark::construction_started();   // saved under its name
    const rp::PdfText pdf = write_pdf();
    QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
    QCOMPARE(pdf.count(), 4);
    const QString name = QStringLiteral("report_pipe_clamp_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    rp::keep_png(pdf_file(), 2, name + QStringLiteral("_system"));

    // All of the vertical load hangs on the rod: the pipe with its water,
    // insulation and jacket, and the user's vertical force.
    const double weight = rp_clamp_pipe_weight_kn();
    QVERIFY(std::fabs(weight - 33.3036 * 9.81 / 1000) < 1e-4);
    QVERIFY2(pdf.pages[1].contains(QString::number(weight, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','))),
             qPrintable(pdf.pages[1]));
    const std::map<int, QStringList> rows = rp_bearing_rows(pdf.pages[1]);
    QVERIFY2(rows.size() == 3, qPrintable(pdf.pages[1]));
    // x 925 the left joint, 1000 the rod, 1074 the right joint: dy, Fx, Fy, M.
    const QString zero = rp_kn(0);
    QCOMPARE(rows.at(1000), QStringList({zero, zero, rp_kn(-weight + rodKn), zero}));
    QCOMPARE(rows.at(925), QStringList({zero, rp_kn(jointFxKn), rp_kn(jointFyKn), zero}));
    QCOMPARE(rows.at(1074), QStringList({zero, rp_kn(jointFxKn), rp_kn(-jointFyKn), zero}));
    // The loads on the fixings print the same rod force.
    const QRegularExpression fixing(QStringLiteral("^\\s*SMD M16\\s+1000\\s+2400\\s+[0-9,]+\\s+(-?[0-9,]+)"),
                                    QRegularExpression::MultilineOption);
    QCOMPARE(fixing.match(pdf.pages[3]).captured(1), rp_kn(-weight + rodKn));
    // The rod in tension: "Zug" under the present force, then its Fk zul.
    const QRegularExpression buckling(QStringLiteral("Fk vorh\\s+Fk zul[^\\n]*\\n(?:.*\\n)*?\\s*SMD M16\\s+1000\\s+2400\\s+342\\s+Zug\\s+[0-9,]+"));
    QVERIFY2(buckling.match(pdf.pages[3]).hasMatch(), qPrintable(pdf.pages[3]));

    // No rail figures: neither a yield strength nor a permissible or
    // present bending stress, modulus or deflection of a member.
    for (const char* railOnly : {"fy,k", "Streckgrenze", "zul. Biegespannung", "E-Modul", "Mb,max", "fy,zul",
                                 "Durchbiegung", "Momentenverlauf", "Rohraußendurchmesser"})
        QVERIFY2(!pdf.all().contains(QString::fromUtf8(railOnly)), railOnly);
    const QStringList faults = rp::faults(pdf, ZelPlan->Panel3->caption());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The drawing page shows the clamp: the pipe is drawn in cyan.
    QVERIFY(pdf.pages[2].contains(QStringLiteral("Rohrschelle")));
    rp::keep_png(pdf_file(), 3, name + QStringLiteral("_drawing"));
    QString folder = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (folder.isEmpty())
        folder = dir_.path();
    const QImage drawing(QDir(folder).filePath(name + QStringLiteral("_drawing.png")));
    QVERIFY(!drawing.isNull());
    int pipe = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            const QColor c = drawing.pixelColor(x, y);
            if (c.red() < 100 && c.green() > 150 && c.blue() > 150)
                ++pipe;
        }
    QVERIFY2(pipe > 20, qPrintable(QString::number(pipe)));
}

/// Labels of loads close together in the report's drawing: one that would
/// print over another moves away from the member by its own size, a turned
/// one sideways; where none is free it is left out. On screen nothing moves.
void TestReportPages::crowded_load_labels_stand_apart()
{
    QImage image(600, 600, QImage::Format_RGB32);
    TCanvas c(&image);
    c.Font().setName(QStringLiteral("Arial"));
    c.Font().setHeight(16);
    const int h = c.TextHeight(QStringLiteral("M=0,005 kNm"));
    PartContext& pc = part_context();
    pc.set_draw_target(dtReport);
    c.startRecording();
    for (int i = 0; i < 8; ++i)
        report_label_out(pc, c, {{300 + 5 * i, 400, QStringLiteral("M=0,0%1 kNm").arg(i)}});
    // A label of two lines moves as one.
    report_label_out(pc, c, {{100, 400, QStringLiteral("q2")}, {100, 400 + h, QStringLiteral("q*b = 0,02 kN")}});
    report_label_out(pc, c, {{110, 400, QStringLiteral("q5")}, {110, 400 + h, QStringLiteral("q*b = 0,02 kN")}});
    std::vector<CanvasOp> written = c.recording();
    QCOMPARE(int(written.size()), 7 + 4);  // the eighth moment label found no room
    for (int i = 0; i < 7; ++i)
        QCOMPARE(written[size_t(i)].args, std::vector<int>({300 + 5 * i, 400 - i * h}));
    QCOMPARE(written[9].args, std::vector<int>({110, 400 - 2 * h}));
    QCOMPARE(written[10].args, std::vector<int>({110, 400 - h}));

    // Turned a quarter, the label moves sideways by its height.
    c.clearRecording();
    c.Font().setOrientation(900);
    report_label_out(pc, c, {{50, 300, QStringLiteral("0,1 kN")}});
    report_label_out(pc, c, {{52, 300, QStringLiteral("0,2 kN")}});
    QCOMPARE(c.recording()[1].args, std::vector<int>({52 + h, 300}));

    // On screen every label stands where it is given.
    pc.set_draw_target(dtEditor);
    c.clearRecording();
    c.Font().setOrientation(0);
    for (int i = 0; i < 3; ++i)
        report_label_out(pc, c, {{300, 400, QStringLiteral("M")}});
    for (const CanvasOp& op : c.recording())
        QCOMPARE(op.args, std::vector<int>({300, 400}));
}

/// The fire sample KF21 at FWD_90: the workbench names the stress above
/// the allowed one and the deflection; the PDF made in the fire case names
/// every warning the workbench shows on its warnings page, each in a whole
/// sentence, from the report's own run.
void TestReportPages::fire_report_names_every_failed_check()
{
    build(Kind::FireSample);
    Statik1->RG_brand->setItemIndex(5);
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("FWD_90"));
    ZelPlan->SpeedButton28->setDown(true);
    host_->answerMessage(IDOK);   // the 90 minutes not reached
    ZelPlan->SpeedButton28Click(nullptr);
    // What the user reads once the run's diagram is painted.
    Graph01->PaintBox4->Repaint();
    QCOMPARE(Statik1->maxBS->caption(), QStringLiteral("17,8"));
    QCOMPARE(Statik1->maxBS->color(), clRed);
    const QStringList screen = Statik1->Memo1->lines().list();
    QVERIFY2(screen.contains(QStringLiteral("Konstruktion überschreitet den zulässigen Wert von 9,1 N/mm^2!")),
             qPrintable(screen.join(QLatin1Char('|'))));
    host_->clear();
    host_->answerMessage(IDOK);
    host_->answerMessage(IDNO);
    const rp::PdfText pdf = write_pdf();
    QCOMPARE(opened_, QStringList{pdf_file()});
    QString warnings;
    for (const QString& page : pdf.pages)
        if (page.contains(QStringLiteral("Fehler und Warnungen")))
            warnings = page.simplified();
    QVERIFY2(!warnings.isEmpty(), qPrintable(pdf.all()));
    // The fire deflection's sentence is followed by the checks it
    // introduces, not left ending in its colon.
    const QRegularExpression deflection(QStringLiteral("um \\d+,\\d % überschritten: (\\S+.*)$"));
    const QRegularExpressionMatch m = deflection.match(warnings);
    QVERIFY2(m.hasMatch() && m.captured(1).contains(QStringLiteral("90 min wird nicht erreicht")), qPrintable(warnings));
    for (const QString& line : screen)
        QVERIFY2(warnings.contains(line.simplified()), qPrintable(line + QStringLiteral(" / ") + warnings));
}

PONTIX_TEST_MAIN(TestReportPages)
#include "tst_report_pages.moc"
