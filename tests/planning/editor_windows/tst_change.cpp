// The change of a marked element: which dialog each element kind opens,
// what it shows of the row, the change-mode flags it gets, how the walk
// over the marked rows goes on or ends, and full changes written back.
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ChangeRules.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DatenTrastel.h"
#include "DatenmodulR.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Knicku.h"
#include "Lageru.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Werbungu.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "system100120.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {
enum Shown { Nothing = 0, NonModal = 1, Modal = 2 };

using pontix_test::form_named;

QString text_of(QWidget* w)
{
    if (auto* e = dynamic_cast<TEdit*>(w))
        return e->text();
    if (auto* c = dynamic_cast<TComboBox*>(w))
        return c->text();
    if (auto* t = dynamic_cast<TTrackBar*>(w))
        return QString::number(t->position());
    if (auto* c = dynamic_cast<TControl*>(w))
        return c->caption();
    return QStringLiteral("<no control>");
}

int index_of(QWidget* w)
{
    if (auto* c = dynamic_cast<TComboBox*>(w))
        return c->itemIndex();
    if (auto* r = dynamic_cast<TRadioGroup*>(w))
        return r->itemIndex();
    if (auto* g = dynamic_cast<TStringGrid*>(w))
        return g->row();
    return -99;
}

bool is_on(QWidget* w)
{
    if (auto* r = dynamic_cast<TRadioButton*>(w))
        return r->checked();
    if (auto* b = dynamic_cast<TSpeedButton*>(w))
        return b->down();
    return false;
}

// One expectation on a form, written as
//   "@=text" caption, "#=n" form tag, "#Name=n" control tag,
//   "Name=text" text, "Name:index=n" item index, "+Name" visible,
//   "-Name" hidden, "!Name" disabled, "*Name" checked or down;
// "Form.Name" names a control of another window.
QString check_one(QWidget* form, QString e)
{
    const QChar op = e.at(0);
    if (QStringLiteral("#+-!*@").contains(op))
        e.remove(0, 1);
    const int eq = e.indexOf(QLatin1Char('='));
    QString name = eq < 0 ? e : e.left(eq);
    const QString want = eq < 0 ? QString() : e.mid(eq + 1);
    bool byIndex = false;
    if (name.endsWith(QLatin1String(":index"))) {
        byIndex = true;
        name.chop(6);
    }
    QWidget* owner = form;
    if (name.contains(QLatin1Char('.'))) {
        owner = form_named(name.section(QLatin1Char('.'), 0, 0));
        name = name.section(QLatin1Char('.'), 1);
    }
    QWidget* w = name.isEmpty() ? owner : owner->findChild<QWidget*>(name);
    if (!w)
        return name + QStringLiteral(": no such control");
    QString got;
    if (op == QLatin1Char('@'))
        got = static_cast<TControl*>(w)->caption();
    else if (op == QLatin1Char('#'))
        got = QString::number(static_cast<TControl*>(w)->tag());
    else if (op == QLatin1Char('+'))
        return w->isHidden() ? name + QStringLiteral(" is hidden") : QString();
    else if (op == QLatin1Char('-'))
        return w->isHidden() ? QString() : name + QStringLiteral(" is shown");
    else if (op == QLatin1Char('!'))
        return w->isEnabled() ? name + QStringLiteral(" is enabled") : QString();
    else if (op == QLatin1Char('*'))
        return is_on(w) ? QString() : name + QStringLiteral(" is not on");
    else
        got = byIndex ? QString::number(index_of(w)) : text_of(w);
    return got == want ? QString() : QStringLiteral("%1: got \"%2\", want \"%3\"").arg(e.left(eq), got, want);
}

QStringList check_all(QWidget* form, const QStringList& expect)
{
    QStringList problems;
    for (const QString& e : expect)
        if (const QString p = check_one(form, e); !p.isEmpty())
            problems << p;
    return problems;
}
}  // namespace

class TestChange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void orientation_rules_data();
    void orientation_rules();
    void single_force_direction_data();
    void single_force_direction();
    void pipe_series_index_data();
    void pipe_series_index();
    void frame_part_kinds_data();
    void frame_part_kinds();
    void kind_opens_its_dialog_data();
    void kind_opens_its_dialog();
    void walk_goes_on_or_ends_data();
    void walk_goes_on_or_ends();
    void nothing_marked_keeps_recalculation_off();
    void portal_kind_resets_the_frame_results();
    void frame_part_without_catalogue_row_appends();
    void bearing_change_overwrites_its_row();
    void distributed_load_change_overwrites_its_row();
    void anchor_change_clears_the_marks_data();
    void anchor_change_clears_the_marks();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    void clear_rows();
    void append(const QString& lk, const QString& bauteil, const QString& text02, const QStringList& fields);
    void mark(const QString& lk);
    void hide_dialogs();
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestChange::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    // The program folder, where the mounting angles' catalogue file lies.
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
    // The pipe dialog's series and insulation lists as its own activation
    // fills them.
    for (int i = 0; i < 17; ++i)
        DatenmodulR->ComboBox1->items().Add(QStringLiteral("Reihe %1").arg(i));
    for (TComboBox* c : {DatenmodulR->ComboBox4, DatenmodulR->ComboBox5, DatenmodulR->ComboBox6})
        for (int i = 0; i < 4; ++i)
            c->items().Add(QString::number(i));
}

void TestChange::cleanupTestCase()
{
    destroy_all_forms();
}

void TestChange::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->feuer->setTag(0);
    konstruktionsauswahl->SP_LRW->setDown(true);  // a wall kind releases the portal kinds
    Einstellungen->CheckBox5->setChecked(false);
    clear_rows();
    // The list's first activation moves its cursor onto the first row as a
    // click does, and a click marks that row: a test run alone would change
    // that element besides the one it marks. Each test starts unmarked.
    DBTeile->FormActivate(nullptr);
    DBTeile->clear_marks_and_paint(false);
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit3->setText("3000");
    Statik1->konstruk->setCaption("0");
    Graph01->PaintBox1->setTag(-1);
    Graph01->StatusBar1->Panels(0)->setText(QString());
    // Catalogue queries that the dialogs' activations open.
    DataModule1->ADOQuery_SK_MS05->Close();
    DataModule1->ADOQuery_SK_MS05->Open();
    for (auto [q, sql] : {std::pair{DataModule1->ADOQuery_SM, "select * from trastel_wbd"},
                          std::pair{DataModule1->ADOQuery_TPT, "select * from trastel_TPTXX"}}) {
        q->Close();
        q->setSQL(QLatin1String(sql));
        q->Open();
    }
}

void TestChange::cleanup()
{
    hide_dialogs();
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    konstruktionsauswahl->SP_LRW->setDown(true);  // a wall kind releases the portal kinds
}

void TestChange::clear_rows()
{
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
}

// fields: "Column=value"; a value that reads as a number (with '.') is
// written as a number, any other as text.
void TestChange::append(const QString& lk, const QString& bauteil, const QString& text02, const QStringList& fields)
{
    auto* q = ohne();
    q->Append();
    q->FieldByName("LK").setAsString(lk);
    q->FieldByName("Bauteil").setAsString(bauteil);
    if (!text02.isEmpty())
        q->FieldByName("Text02").setAsString(text02);
    for (const QString& f : fields) {
        const QString name = f.section('=', 0, 0);
        const QString value = f.section('=', 1);
        bool number = false;
        const double v = value.toDouble(&number);
        if (value.size() > 1 && value.startsWith('0') && !value.contains('.'))
            number = false;  // a code such as "01"
        if (number)
            q->FieldByName(name).setAsFloat(v);
        else
            q->FieldByName(name).setAsString(value);
    }
    q->Post();
}

void TestChange::mark(const QString& lk)
{
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (lk.isEmpty() || grid->cells(8, r) == lk)
            grid->setCells(0, r, "*");
}

void TestChange::hide_dialogs()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Graph01 && w != ZelPlan && w->isVisible() && dynamic_cast<TForm*>(w))
            w->hide();
}

void TestChange::orientation_rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("construction");
    QTest::addColumn<int>("orientation");
    QTest::newRow("support bracket 21") << "SK" << 21 << 0 << 0 << 1;
    QTest::newRow("support bracket 13") << "SK" << 13 << 0 << 0 << 7;
    QTest::newRow("support bracket 5 kept") << "SK" << 5 << 0 << 0 << 5;
    QTest::newRow("joint 2 kept") << "UG" << 2 << 0 << 0 << 2;
    QTest::newRow("joint 10") << "UG" << 10 << 0 << 0 << 4;
    QTest::newRow("joint 7 unknown") << "UG" << 7 << 0 << 0 << 0;
    QTest::newRow("angle floor H0") << "WK" << 0 << 0 << 2 << 2;
    QTest::newRow("angle floor H1") << "WK" << 1 << 0 << 2 << 0;
    QTest::newRow("angle floor H2") << "WK" << 2 << 0 << 2 << 3;
    QTest::newRow("angle floor H3") << "WK" << 3 << 0 << 2 << 1;
    QTest::newRow("angle ceiling H0") << "WK" << 0 << 0 << 1 << 3;
    QTest::newRow("angle ceiling H3") << "WK" << 3 << 0 << 1 << 0;
    QTest::newRow("angle ceiling H1 kept") << "WK" << 1 << 0 << 1 << 1;
    QTest::newRow("angle wall side flag H0") << "WK" << 0 << 1 << 0 << 4;
    QTest::newRow("angle wall side flag H1") << "WK" << 1 << 1 << 0 << 5;
    QTest::newRow("angle wall side flag H2") << "WK" << 2 << 1 << 0 << 2;
    QTest::newRow("angle floor side flag H1") << "WK" << 1 << 1 << 2 << 4;
}

void TestChange::orientation_rules()
{
    QFETCH(QString, rule);
    QFETCH(int, richtung);
    QFETCH(int, side);
    QFETCH(int, construction);
    QFETCH(int, orientation);
    int got = -1;
    if (rule == "SK")
        got = support_bracket_orientation(richtung);
    else if (rule == "UG")
        got = joint_orientation(richtung);
    else
        got = angle_bracket_orientation(richtung, side, construction);
    QCOMPARE(got, orientation);
}

void TestChange::single_force_direction_data()
{
    QTest::addColumn<int>("construction");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("lage");
    QTest::newRow("wall, down") << 0 << 0 << true << 0 << 0;
    QTest::newRow("wall, up") << 0 << 1 << true << 0 << 1;
    QTest::newRow("wall, 2 keeps the dialog") << 0 << 2 << false << 0 << 0;
    QTest::newRow("ceiling, 1") << 1 << 1 << true << 0 << 1;
    QTest::newRow("ceiling, horizontal 2") << 1 << 2 << true << 1 << 0;
    QTest::newRow("floor, horizontal 3") << 2 << 3 << true << 1 << 1;
    QTest::newRow("floor, 4 keeps the dialog") << 2 << 4 << false << 0 << 0;
}

void TestChange::single_force_direction()
{
    QFETCH(int, construction);
    QFETCH(int, richtung);
    QFETCH(bool, applies);
    QFETCH(int, horizontal);
    QFETCH(int, lage);
    const ForceDirection d = ::single_force_direction(construction, richtung);
    QCOMPARE(d.applies, applies);
    if (applies) {
        QCOMPARE(d.horizontal, horizontal);
        QCOMPARE(d.lage, lage);
    }
}

void TestChange::pipe_series_index_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("special");
    QTest::addColumn<bool>("sprinkler");
    QTest::addColumn<int>("index");
    QTest::newRow("special 2, series 14, off") << 14 << 2 << false << 12;
    QTest::newRow("special 2, series 14, on") << 14 << 2 << true << 14;
    QTest::newRow("special 5, series 13, off") << 13 << 5 << false << 12;
    QTest::newRow("special 5, series 13, on") << 13 << 5 << true << 13;
    QTest::newRow("special 1, series 15, off") << 15 << 1 << false << 13;
    QTest::newRow("special 3, series 14, on") << 14 << 3 << true << 16;
    QTest::newRow("plain 13 moves to 14") << 13 << 0 << false << 14;
    QTest::newRow("plain 14 moves to 12") << 14 << 0 << false << 12;
    QTest::newRow("series 1 first") << 1 << 0 << false << 0;
    QTest::newRow("series 0 third") << 0 << 0 << false << 2;
    QTest::newRow("series 2 second") << 2 << 0 << true << 1;
    QTest::newRow("series 7 kept") << 7 << 4 << false << 7;
}

void TestChange::pipe_series_index()
{
    QFETCH(int, series);
    QFETCH(int, special);
    QFETCH(bool, sprinkler);
    QFETCH(int, index);
    QCOMPARE(::pipe_series_index(series, special, sprinkler), index);
}

void TestChange::frame_part_kinds_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("text02");
    QTest::addColumn<int>("kind");
    QTest::newRow("beam bracket") << "TKO T 80-300" << "TXTKO" << 20;
    QTest::newRow("wall plate") << "WBD T 80" << "" << 1;
    QTest::newRow("ceiling plate 100") << "WBD T 100" << "" << 1;
    QTest::newRow("connection piece") << "SA T 80-41" << "TXSA-41" << 40;
    QTest::newRow("connector") << "STA T 80" << "TXSTA-0" << 30;
    QTest::newRow("connector A") << "STA T 80" << "TXSTA-A" << 31;
    QTest::newRow("connector E") << "STA T 80" << "TXSTA-E" << 32;
    QTest::newRow("catalogue connector A") << "STA T 80-A" << "TXSTA-A" << 31;
    QTest::newRow("catalogue connector E") << "STA T 80-E" << "TXSTA-E" << 32;
    QTest::newRow("designation decides") << "WBD T 80" << "TXSTA-A" << 1;
    QTest::newRow("unknown part") << "XYZ 80" << "" << 0;
}

void TestChange::frame_part_kinds()
{
    QFETCH(QString, designation);
    QFETCH(QString, text02);
    QFETCH(int, kind);
    QCOMPARE(frame_part_kind(designation, text02), kind);
}

void TestChange::kind_opens_its_dialog_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<QString>("text02");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("construction");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("expect");
    // catalogue query, key column, value it must stand on ("" = no check)
    QTest::addColumn<QString>("catalogue");

    QTest::newRow("support bracket")
        << "SK" << "SK 25" << "" << QStringList{"X=1250", "X1=1250", "W24=2150", "XL2=300", "Richtung=21", "Text01=K1"}
        << 0 << "Datenmodul_SK" << int(NonModal)
        << QStringList{"Edit1=1250", "Edit2=2150", "Edit7=300", "Edit3T=K1", "#Lage=1", "+BitBtn2", "!BitBtn1",
                       "@=Änderung Stützkonsole"}
        << "SK|Konsole|SK 25";
    QTest::newRow("universal joint")
        << "UG" << "UG M10" << "" << QStringList{"X1=1250", "XL1=350", "Y1=2000", "W03=45", "W08=3", "W11=30", "Richtung=11"}
        << 0 << "Datenmodul_UG" << int(NonModal)
        // The form holds the ID of the row under change ("{ID}").
        // The connection element's click reruns the preview, which measures the strut anew.
        << QStringList{"#={ID}", "Edit1=1250", "Edit2=2000", "*RadioButton4", "TrackBar1=30", "#Lage=5",
                       "+BitBtn2", "-BitBtn1", "@=Änderung UG"}
        << "SU|UG|UG M10";
    QTest::newRow("support element")
        << "SMD" << "SMD M12" << "" << QStringList{"X1=900", "W24=2100", "XL1=150", "Richtung=2", "Text01=E"}
        << 0 << "Datenmodul_SMD" << int(NonModal)
        << QStringList{"Edit1=900", "Edit2=2100", "Edit8=150", "Edit3T=E", "#Lage=2", "+BitBtn2", "!BitBtn1",
                       "@=Änderung SMD"}
        << "SMD|SMD|SMD M12";
    QTest::newRow("support element in the fire case")
        << "SMD" << "SMD G 1/2\"" << "" << QStringList{"@fire", "X1=900", "Richtung=1"} << 0 << "Datenmodul_SMD"
        // A support element is never kept in orientation 1: the cycle moves on to 2.
        << int(NonModal) << QStringList{"#Lage=2"} << "SMD|SMD|SMD M16";
    QTest::newRow("angle bracket on a floor")
        << "WK" << "WK 150/150" << "" << QStringList{"X1=700", "Y1=0", "Richtung=0"} << 2 << "Datenmodul_WK"
        << int(Modal)
        << QStringList{"Edit1=700", "Edit2=0", "#Lage=2", "+BitBtn2", "!BitBtn1", "@=Änderung Winkelkonsole"}
        << "WK|WK|WK 150/150";
    QTest::newRow("angle bracket with side flag")
        << "WK" << "WK 100/100" << "" << QStringList{"X1=700", "Y1=2000", "Richtung=0", "W35=1"} << 0
        << "Datenmodul_WK" << int(Modal) << QStringList{"#Lage=4"} << "WK|WK|WK 100/100";
    QTest::newRow("strut")
        << "ST" << "ST 41-450" << "" << QStringList{"X1=600", "Richtung=2", "Text01=S1"} << 0 << "Datenmodul_ST"
        << int(NonModal) << QStringList{"#={ID}", "Edit6=S1", "#Lage=2", "BitBtn1=Ändern", "@=Änderung Stützstrebe"}
        << "ST|Strebe|ST 41-450";
    QTest::newRow("standing threaded rod keeps its length")
        // The horizontal rod exists only where the construction has no rail profile height.
        << "GW" << "GW M10" << "" << QStringList{"@no rail height", "X1=800", "Y1=2000", "XL1=640", "Richtung=1"} << 0
        << "Datenmodul_GW" << int(NonModal)
        << QStringList{"#={ID}", "Edit1=800", "Edit2=2000", "Edit8=640", "#Lage=1", "BitBtn1=Ändern",
                       "@=Änderung Gewindestab / -rohr"}
        << "GW|Gewindestab|GW M10";
    QTest::newRow("hanging threaded rod reaches the ceiling")
        << "GW" << "GW M10" << "" << QStringList{"X1=800", "Y1=2000", "XL1=640", "Richtung=0"} << 0
        << "Datenmodul_GW" << int(NonModal) << QStringList{"Edit8=959", "#Lage=0"} << "";
    // Hung from a ceiling, Richtung 1 is orientation 2 (the form swaps 1
    // and 2 when it stores); a wall construction knows orientation 0 only.
    QTest::newRow("cantilever bracket, current catalogue")
        << "AK" << "AK 41-450" << "" << QStringList{"X1=0", "Y1=2000", "Richtung=1", "W26=8", "Text01=A1"} << 1
        << "Datenmodul_AK" << int(NonModal)
        << QStringList{"#={ID}", "Panel8=08", "#archiv=0", "Edit6=A1", "Edit1=0", "Edit2=2000", "#Lage=2",
                       "BitBtn1=Ändern", "@=Änderung Auslegerkonsole"}
        << "AK|Akonsole|AK 41-450";
    QTest::newRow("cantilever bracket, older catalogue")
        << "AK" << "AK 41-300" << "" << QStringList{"X1=0", "Y1=2000", "Richtung=0", "W26=0"} << 0
        << "Datenmodul_AK" << int(NonModal) << QStringList{"Panel8=07", "#archiv=1", "#Lage=0"}
        << "AK|Akonsole|AK 41-300";
    QTest::newRow("mounting angle below the rail")
        << "MWS" << "MW 60/60" << "" << QStringList{"X1=1100", "Richtung=3", "Text01=M"} << 0 << "Datenmodul_MWS"
        << int(Modal)
        // The activation selects the angle the change named (the second of
        // the file, grid row 5) and empties the name.
        << QStringList{"#={ID}", "Edit1=1100", "Edit2=2041", "Edit3T=M", "StringGrid1:index=5", "Panel6=",
                       "#Lage=3", "@=Änderung Montagewinkel"}
        << "";
    QTest::newRow("rail as cantilever")
        << "NC" << "41/41/2,5" << "" << QStringList{"X1=0", "Y1=2000", "Richtung=1", "XL1=1.2", "W01=0", "Text01=N"} << 0
        << "Datenmodul_MS" << int(NonModal)
        << QStringList{"#=1", "Edit1=0", "Edit2=2000", "Edit6=1200", "Edit3T=N", "#Lage=1", "!Edit1", "+BitBtn2", "!BitBtn1",
                       "@=Änderung Montageschiene"}
        << "MS05|Montageschiene|41/41/2,5";
    QTest::newRow("insulated gas-free pipe")
        << "RR" << "DN 8" << ""
        << QStringList{"X1=1300", "Y1=2000", "Richtung=1", "W04=2500", "W12=14", "W11=2", "W01=2", "W08=1.2",
                       "W03=1", "W27=0", "W13=-40", "Text02=FM", "Text01=R1"}
        << 0 << "DatenmodulR" << int(NonModal)
        << QStringList{"ComboBox1:index=12", "Edit1=1300", "Edit6=2000", "Edit3=2500", "Edit9=R1", "Panel7a=DN 8",
                       "Edit4=1,2 kg/dm^3", "#SpeedButton1=2", "#SpeedButton2=1", "SpeedButton2=Isoliert",
                       "RadioGroup1:index=1", "ComboBox6=40 mm", "*SpeedButton6", "+Button2", "-Button1", "#=0",
                       "#Lage=1", "@=Änderung Rohr"}
        << "";
    QTest::newRow("water pipe")
        << "RR" << "DN 6" << "" << QStringList{"X1=500", "Y1=2000", "Richtung=0", "W12=1", "W01=0", "W03=0"}
        << 0 << "DatenmodulR" << int(NonModal)
        << QStringList{"ComboBox1:index=0", "Edit4=1,0 kg/dm^3", "SpeedButton1=Wasser", "-ComboBox6",
                       "SpeedButton2=Nicht isoliert", "#Lage=0"}
        << "";
    QTest::newRow("sprinkler pipe")
        << "RR" << "DN 8" << "" << QStringList{"@sprinkler", "X1=500", "Y1=2000", "W12=13", "W11=5", "W03=0"}
        << 0 << "DatenmodulR" << int(NonModal) << QStringList{"ComboBox1:index=13"} << "";
    QTest::newRow("pipe on a portal")
        << "RR" << "DN 8" << "" << QStringList{"@portal", "X1=500", "Y1=2000", "W12=3"}
        << 0 << "DatenmodulR" << int(NonModal) << QStringList{"ComboBox1:index=3", "Edit1=1000"} << "";
    QTest::newRow("distributed load on a portal")
        << "QK" << "Streckenlast" << ""
        << QStringList{"@portal", "X1=1000", "Kraft1=2", "XL1=500", "W01=300", "Richtung=1", "W02=1", "Text01=Q"}
        << 0 << "qbelastung" << int(Modal)
        << QStringList{"#=1", "Edit1=1500", "Edit3=2", "Edit2=500", "Edit4=1,00", "Edit6=300", "Edit5=Q",
                       "*SpeedButton2", "*SpeedButton4", "beenden=Ändern", "BitBtn1=Abbruch",
                       "@=Änderung Streckenlast"}
        << "";
    QTest::newRow("bearing on a rail")
        << "LL" << "Loslager" << "" << QStringList{"X1=1500", "Y1=2000", "Richtung=1", "Text01=B1"} << 0 << "Lager"
        << int(Modal)
        << QStringList{"#=1", "Edit2=1500", "Edit1=B1", "ComboBox1:index=1", "Edit3=2041", "-Button2", "+Button1",
                       "Button1=Ändern"}
        << "";
    QTest::newRow("bearing in a ceiling construction")
        << "FL" << "Festlager" << "" << QStringList{"X1=0", "Y1=1800", "Richtung=0"} << 1 << "Lager" << int(Modal)
        << QStringList{"ComboBox1:index=0", "Edit3=1800"} << "";
    QTest::newRow("moment")
        << "MO" << "Moment" << ""
        << QStringList{"Kurzzeichen=Moment", "Kraft1=1500", "Kraft2=3", "XL1=200", "X1=800", "Text01=M1"} << 0
        << "moment" << int(Modal)
        << QStringList{"#=1", "Edit3=1,5", "Edit1=3", "Edit2=200", "Edit4=800", "Edit5=M1", "OK=Ändern"} << "";
    QTest::newRow("eccentric force")
        << "MOK" << "Kraft" << "" << QStringList{"Kurzzeichen=Kraft", "Kraft2=2.5", "X=900", "Text01=F1"} << 0
        << "Eingabe02" << int(Modal) << QStringList{"#=1", "Edit_Kraft=2,5", "Edit1=900", "Edit2=2000", "Edit3=F1"}
        << "";
    QTest::newRow("single force in a ceiling construction")
        << "KF" << "Kraft" << ""
        << QStringList{"X=1200", "X1=1200", "Kraft1=-1.5", "W01=300", "Richtung=3", "ZN=01", "Text01=F"} << 1
        << "DF_Kraft" << int(NonModal)
        << QStringList{"#=1", "Edit_x=1200", "Edit5=1,5", "Edit_y=1700", "Edit_BZ=F", "#BitBtn2=1", "#Lage=1",
                       "#Statik1.Kraft_x=1", "+Button2", "+BitBtn1", "@=Änderung Kraft"}
        << "";
    QTest::newRow("single force on a portal")
        << "KF" << "Kraft" << "" << QStringList{"@portal", "X=1200", "X1=1200", "Kraft1=2", "Richtung=0"} << 0
        << "DF_Kraft" << int(NonModal) << QStringList{"Edit_x=1700", "Edit5=2", "#Lage=0", "#Statik1.Kraft_x=0"}
        << "";
    QTest::newRow("ceiling")
        << "WD" << "Decke" << "" << QStringList{"X1=0", "Y1=3000"} << 1 << "wand" << int(NonModal)
        << QStringList{"#=1", "Edit1=3000", "Label1=y =", "#Button1=0", "@=Änderung Decke"} << "";
    QTest::newRow("right wall")
        << "WD" << "Wand rechts" << "" << QStringList{"X=4000", "X1=4000"} << 0 << "wand" << int(NonModal)
        << QStringList{"Edit1=4000", "Label1=x =", "#Button1=1", "@=Änderung Wand rechts"} << "";
    QTest::newRow("left wall opens nothing")
        << "WD" << "Wand links" << "" << QStringList{"X1=0"} << 0 << "wand" << int(Nothing) << QStringList{"#=1"}
        << "";
    QTest::newRow("frame connector, variant A")
        << "TXWBD" << "STA T 80-A" << "TXSTA-A" << QStringList{"X1=1000", "Y1=2000", "XL3=720", "Richtung=1", "Text01=V"}
        << 0 << "datenmodulTrastel" << int(NonModal)
        << QStringList{"#=31", "BitBtn1=Ändern", "#Panel1=1", "Edit3=720", "Edit1=1000", "Edit2=2000", "Edit6=V",
                       "#Lage=1"}
        << "";
    QTest::newRow("frame connection piece")
        << "TXWBD" << "SA T 80-41" << "TXSA-41" << QStringList{"X1=1000", "Y1=2000", "XL3=300", "W01=1"} << 0
        << "datenmodulTrastel" << int(NonModal) << QStringList{"#=40", "Edit3=300", "#Panel1=1"} << "";
    QTest::newRow("frame beam bracket")
        << "AK" << "TKO T 80-300" << "TXTKO" << QStringList{"X1=0", "Y1=2000", "Richtung=0"} << 0
        << "datenmodulTrastel" << int(NonModal) << QStringList{"#=20", "#Panel1=1", "#Lage=0"} << "";
    QTest::newRow("frame profile")
        << "STF" << "TP T 80" << "" << QStringList{"X1=1000", "Y1=2000", "XL1=2.4", "W02=1"} << 0
        << "Datenmodul_TPTXX" << int(NonModal) << QStringList{"#BitBtn1=1", "#BitBtn2=1", "#Lage=1"} << "";
    QTest::newRow("beam profile of no known family")
        << "STF" << "HEA 100" << "" << QStringList{"X1=1000", "XL1=2.4"} << 0 << "Datenmodul_TPTXX"
        << int(Nothing) << QStringList{} << "";
    QTest::newRow("frame cantilever")
        << "AK" << "AK T 80-800" << "TXAK" << QStringList{"X1=0", "Y1=2000", "Richtung=1", "Text01=C"} << 0
        << "DF_AK_TXX" << int(NonModal)
        << QStringList{"BitBtn1=Ändern", "#Panel1=1", "Edit_x=0", "Edit_y=2000", "Edit_BZ=C", "Panel_BT=AK T 80-800",
                       "@=AK T 80-800"}
        << "";
    QTest::newRow("bracket of the beam-bracket system")
        << "AK" << "TKO 120-300" << "TKO10" << QStringList{"X1=0", "Y1=2000"} << 0 << "system100120" << int(Modal)
        << QStringList{"#Panel1=1", "#Panel5=13", "Panel4=TKO 120-300", "#Panel4=1", "BitBtn1=Ändern",
                       "@=Änderung Trägerkonsole", "Statik1.Panel36=  STF 120"}
        << "";
    QTest::newRow("bracket of neither beam-bracket size")
        << "AK" << "TKO 90" << "TKO10" << QStringList{"@beam system untouched", "X1=0", "Y1=2000"} << 0
        << "system100120" << int(Modal)
        << QStringList{"#Panel1=1", "#Panel5=100", "Panel4=TKO 90", "Statik1.Panel36=  vorher"} << "";
    QTest::newRow("frame portal post")
        << "TP_V1" << "TP T 80" << "" << QStringList{"@portal on the floor", "X1=1000"} << 0 << "pu_anpassen"
        << int(Modal)
        << QStringList{"Statik1.Panel215=", "Statik1.Panel278=", "Statik1.Panel301a="} << "";
}

void TestChange::kind_opens_its_dialog()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(QString, text02);
    QFETCH(QStringList, fields);
    QFETCH(int, construction);
    QFETCH(QString, form);
    QFETCH(int, shown);
    QFETCH(QStringList, expect);
    QFETCH(QString, catalogue);

    QWidget* dialog = form_named(form);
    QVERIFY2(dialog, qPrintable(form));
    Statik1->konstruk->setCaption(QString::number(construction));
    // "@..." entries set the program state the row is changed in.
    QStringList columns;
    QString railHeight = QStringLiteral("41");  // the rail height the painting leaves
    for (const QString& f : fields) {
        if (f == "@portal")
            konstruktionsauswahl->SP_UP_DE->setDown(true);
        else if (f == "@portal on the floor") {
            konstruktionsauswahl->SP_UP_FB->setDown(true);
            for (TPanel* p : {Statik1->Panel215, Statik1->Panel278, Statik1->Panel301a})
                p->setCaption("9");
        }
        else if (f == "@beam system untouched") {
            Statik1->Panel36->setCaption("  vorher");
            system100120->Panel5->setTag(100);
        }
        else if (f == "@no rail height")
            railHeight = QStringLiteral("0");
        else if (f == "@fire")
            ZelPlan->feuer->setTag(1);
        else if (f == "@sprinkler")
            Einstellungen->CheckBox5->setChecked(true);
        else
            columns << f;
    }
    append(lk, bauteil, text02, columns);
    ohne()->First();
    const QString id = ohne()->FieldByName("ID").AsString();
    for (QString& e : expect)
        e.replace(QLatin1String("{ID}"), id);
    mark(lk);
    DBTeile->Panel2->setCaption(railHeight);

    // A modal dialog is checked while it is open; what other windows show
    // is checked when the change has ended.
    QStringList own, others;
    for (const QString& e : expect)
        (e.contains('.') ? others : own) << e;
    // The catalogue row the change chose, read while the dialog is open: a
    // form that closes its catalogue on leaving takes it along.
    TADOQuery* cq = nullptr;
    QStringList c;
    if (!catalogue.isEmpty()) {
        c = catalogue.split('|');
        const std::pair<const char*, TADOQuery*> queries[] = {
            {"SK", DataModule1->ADOQuery_SK_SK},   {"SU", DataModule1->ADOQuery_SK_SU},
            {"SMD", DataModule1->ADOQuery_SK_SMD}, {"WK", DataModule1->ADOQuery_SK_WK},
            {"ST", DataModule1->ADOQuery_SK_ST},   {"GW", DataModule1->ADOQuery_SK_GW},
            {"AK", DataModule1->ADOQuery_SK_AK},   {"MS05", DataModule1->ADOQuery_SK_MS05}};
        for (const auto& [name, query] : queries)
            if (c[0] == QLatin1String(name))
                cq = query;
        QVERIFY(cq);
    }
    QString chosen;
    auto read_chosen = [&] {
        if (cq && cq->Active() && chosen.isEmpty())
            chosen = cq->FieldByName(c[1]).AsString();
    };
    QStringList problems;
    host_->onShowModal([&](QWidget* w) {
        if (w == dialog) {
            problems = check_all(dialog, own);
            read_chosen();
        }
        return int(mrCancel);
    });
    Graph01->BTndern1Click(nullptr);
    read_chosen();

    QCOMPARE(host_->modalWindows().size(), shown == Modal ? 1 : 0);
    QCOMPARE(dialog->isVisible(), shown == NonModal);
    if (shown != Modal)
        problems = check_all(dialog, own);
    problems << check_all(dialog, others);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The change itself writes nothing.
    QCOMPARE(ohne()->RecordCount(), 1);
    ohne()->First();
    QCOMPARE(ohne()->FieldByName("Bauteil").AsString(), bauteil);
    QCOMPARE(ZelPlan->Panel31->caption(), QStringLiteral("0"));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));

    if (cq)
        QCOMPARE(chosen, c[2]);
}

void TestChange::walk_goes_on_or_ends_data()
{
    // Rows in list order: kind, designation, marked; then the dialogs that
    // must be shown (modal ones by their window name).
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("nonModal");
    QTest::addColumn<QStringList>("modal");
    QTest::addColumn<QStringList>("notShown");
    QTest::newRow("angle bracket ends before the pipe")
        << QStringList{"WK|WK 100/100|*", "RR|DN 8|*"} << QStringList{} << QStringList{"Datenmodul_WK"}
        << QStringList{"DatenmodulR"};
    QTest::newRow("frame plate goes on to the support bracket")
        << QStringList{"TXWBD|WBD T 80|*", "SK|SK 25|*"} << QStringList{"datenmodulTrastel", "Datenmodul_SK"}
        << QStringList{} << QStringList{};
    QTest::newRow("only the first distributed load")
        << QStringList{"QK|Streckenlast|*", "QK|Streckenlast|*"} << QStringList{} << QStringList{"qbelastung"}
        << QStringList{};
    QTest::newRow("kinds without a dialog are passed over")
        << QStringList{"WBD|WBD 41/21|*", "SOT|Sonder|*", "KF|Kraft|*"} << QStringList{"DF_Kraft"} << QStringList{}
        << QStringList{};
    QTest::newRow("left wall ends the walk")
        << QStringList{"WD|Wand links|*", "KF|Kraft|*"} << QStringList{} << QStringList{}
        << QStringList{"DF_Kraft", "wand"};
    QTest::newRow("unmarked rows are skipped")
        << QStringList{"KF|Kraft|", "SK|SK 25|*"} << QStringList{"Datenmodul_SK"} << QStringList{}
        << QStringList{"DF_Kraft"};
    QTest::newRow("duct goes on after its dialog")
        << QStringList{"LKA|Kanal|*", "KF|Kraft|*"} << QStringList{"DF_Kraft"} << QStringList{"rechteckkanal"}
        << QStringList{};
}

void TestChange::walk_goes_on_or_ends()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, nonModal);
    QFETCH(QStringList, modal);
    QFETCH(QStringList, notShown);
    int x = 100;
    for (const QString& r : rows) {
        const QStringList p = r.split('|');
        append(p[0], p[1], "", {QStringLiteral("X=%1").arg(x), QStringLiteral("X1=%1").arg(x), "Y1=2000",
                                "Kraft1=1", "XL1=400", "XL2=300"});
        x += 100;
    }
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].endsWith('*'))
            grid->setCells(0, r + 1, "*");
    for (int i = 0; i < modal.size(); ++i)
        host_->onShowModal([](QWidget*) { return int(mrCancel); });
    Graph01->BTndern1Click(nullptr);
    QStringList shownModal;
    for (const QString& w : host_->modalWindows())
        shownModal << w;
    QCOMPARE(shownModal.size(), modal.size());
    for (const QString& name : modal)
        QVERIFY2(shownModal.join(' ').contains(name, Qt::CaseInsensitive), qPrintable(shownModal.join(' ')));
    for (const QString& name : nonModal)
        QVERIFY2(form_named(name)->isVisible(), qPrintable(name));
    for (const QString& name : notShown)
        QVERIFY2(!form_named(name)->isVisible(), qPrintable(name));
}

void TestChange::nothing_marked_keeps_recalculation_off()
{
    append("KF", "Kraft", "", {"X=1000", "X1=1000", "Kraft1=1"});
    DBTeile->FormActivate(nullptr);
    ZelPlan->SpeedButton28->setDown(true);
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(ZelPlan->Panel31->caption(), QStringLiteral("Auto"));
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QVERIFY(!DF_Kraft->isVisible());
    QVERIFY(host_->modalWindows().isEmpty());
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

void TestChange::portal_kind_resets_the_frame_results()
{
    const auto fill = [] {
        Statik1->Panel171->setColor(clRed);
        for (TPanel* p : {Statik1->Panel215, Statik1->Panel210, Statik1->Panel202, Statik1->Panel411})
            p->setCaption("9");
    };
    konstruktionsauswahl->SP_UP_DE->setDown(true);
    // A list of its header row alone visits no row; the command's own run
    // with automatic recalculation off still resets the portal's results.
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setRowCount(1);
    fill();
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(Statik1->Panel215->caption(), QString());

    // A row that is not even marked resets the results.
    append("KF", "Kraft", "", {"X=1000", "X1=1000", "Kraft1=1"});
    DBTeile->FormActivate(nullptr);
    fill();
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(Statik1->Panel171->color(), clLime);
    QCOMPARE(Statik1->Panel215->caption(), QString());
    QCOMPARE(Statik1->Panel210->caption(), QString());
    QCOMPARE(Statik1->Panel202->caption(), QString());
    QCOMPARE(Statik1->Panel411->caption(), QString());
}

void TestChange::frame_part_without_catalogue_row_appends()
{
    // A record number left from an earlier change must not make the dialog
    // overwrite that other row.
    datenmodulTrastel->Panel1->setTag(5);
    append("TXWBD", "WBD T 90", "", {"X1=1000", "Y1=2000"});
    mark("TXWBD");
    Graph01->BTndern1Click(nullptr);
    QVERIFY(datenmodulTrastel->isVisible());
    QCOMPARE(datenmodulTrastel->tag(), 1);
    QCOMPARE(datenmodulTrastel->Panel1->tag(), -1);
}

void TestChange::bearing_change_overwrites_its_row()
{
    append("KF", "Kraft", "", {"X=500", "X1=500", "Kraft1=1"});
    append("LL", "Loslager", "", {"X=1500", "X1=1500", "Y1=2000", "Richtung=0", "Text01=B1"});
    append("KF", "Kraft", "", {"X=2500", "X1=2500", "Kraft1=1"});
    mark("LL");
    ZelPlan->SpeedButton28->setDown(true);
    knick->Panel3->setCaption("no run");
    host_->onShowModal([](QWidget*) {
        Lager->Edit1->setText("B2");
        Lager->Edit2->setText("1700");
        Lager->Button1->Click();
        return int(mrOk);
    });
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(ZelPlan->Panel31->caption(), QStringLiteral("Auto"));
    QCOMPARE(ohne()->RecordCount(), 3);
    QVERIFY(ohne()->Locate("LK", "LL"));
    QCOMPARE(ohne()->FieldByName("Text01").AsString(), QStringLiteral("B2"));
    QCOMPARE(ohne()->FieldByName("X1").AsFloat(), 1700.0);
    // The forces around it are untouched, the marks are gone and the
    // recalculation is on again.
    QVERIFY(ohne()->Locate("X1", 500.0));
    QVERIFY(ohne()->Locate("X1", 2500.0));
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        QVERIFY(DBTeile->StringGrid1->cells(0, r) != "*");
    // The recalculation ran again (it leaves its counter at "0"); a
    // construction without a member switches it off there.
    QCOMPARE(knick->Panel3->caption(), QStringLiteral("0"));
}

void TestChange::distributed_load_change_overwrites_its_row()
{
    append("WD", "Wand links", "", {"X=0", "X1=0", "W06=0", "Kurzzeichen=WaL"});
    append("NC7", "41/41", "", {"X1=0", "XL1=3", "XL2=41", "Y1=2000"});
    append("QK", "Streckenlast", "", {"X=1000", "X1=1000", "Kraft1=2", "XL1=500", "Richtung=0", "Y1=2000"});
    Graph01->PaintBox1->Repaint();  // leaves the rail's end for the load check
    mark("QK");
    QString shownForce;
    host_->onShowModal([&](QWidget*) {
        shownForce = qbelastung->Edit4->text();
        qbelastung->Edit3->setText("3");
        qbelastung->beenden->Click();
        return int(mrOk);
    });
    Graph01->BTndern1Click(nullptr);
    QVERIFY(host_->messages().empty());
    QCOMPARE(shownForce, QStringLiteral("1,00"));
    QCOMPARE(ohne()->RecordCount(), 3);
    QVERIFY(ohne()->Locate("LK", "QK"));
    QCOMPARE(ohne()->FieldByName("Kraft1").AsFloat(), 3.0);
    QCOMPARE(ohne()->FieldByName("XL1").AsFloat(), 500.0);
}

void TestChange::anchor_change_clears_the_marks_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("written") << true;
    QTest::newRow("cancelled") << false;
}

void TestChange::anchor_change_clears_the_marks()
{
    QFETCH(bool, write);
    append("NC7", "41/41", "", {"X1=0", "XL1=3", "XL2=41", "Y1=2000"});
    append("BA", "Anker", "", {"X=1000", "X1=1000", "Y=2000", "Y1=2000"});
    append("KF", "Kraft", "", {"X=2500", "X1=2500", "Kraft1=1"});
    mark("BA");
    mark("KF");
    QString shownX;
    host_->onShowModal([&](QWidget*) {
        shownX = bolzenanker->Edit_x->text();
        if (write) {
            bolzenanker->Edit_x->setText("1200");
            bolzenanker->BitBtn1->Click();
        }
        return int(write ? mrOk : mrCancel);
    });
    Graph01->BTndern1Click(nullptr);
    QVERIFY(host_->messages().empty());
    QCOMPARE(shownX, QStringLiteral("1000"));
    // One anchor, moved or not, and nothing deleted.
    QCOMPARE(ohne()->RecordCount(), 3);
    QVERIFY(ohne()->Locate("LK", "BA"));
    QCOMPARE(ohne()->FieldByName("X1").AsFloat(), write ? 1200.0 : 1000.0);
    QCOMPARE(bolzenanker->Panel19->tag(), -1);
    // A written change ends with the marks cleared, so the force marked
    // below it is not opened; a cancelled one goes on to it.
    int marked = 0;
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        marked += DBTeile->StringGrid1->cells(0, r) == "*";
    QCOMPARE(marked, write ? 0 : 2);
    QCOMPARE(DF_Kraft->isVisible(), !write);
}

PONTIX_TEST_MAIN(TestChange)
#include "tst_change.moc"
