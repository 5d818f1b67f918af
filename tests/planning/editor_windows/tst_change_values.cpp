// The values a change of a marked element puts into its dialog are what the
// dialog writes back on "Ändern": every value must come from the right
// column, in the right unit and with the right pattern. Also: the walk finds
// a marked element by its ID, and a confirmed change overwrites exactly the
// marked row with the values shown.
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ChangeRules.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenmodulR.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "Eing_02.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"

#include <QApplication>
#include <QMap>
#include <QTemporaryDir>

namespace {
using pontix_test::form_named;

// "Name=text" the control's text or caption, "@=text" the form's caption,
// "#Name=n" a control's Tag ("#=n" the form's), "Name:index=n" an item
// index, "Name:width4=n" a grid's column width, "*Name" down or checked;
// "Form.Name" names a control of another window.
QString check_value(QWidget* form, QString e)
{
    const QChar op = e.at(0);
    if (op == '#' || op == '@' || op == '*')
        e.remove(0, 1);
    const int eq = e.indexOf('=');
    QString name = eq < 0 ? e : e.left(eq);
    const QString want = eq < 0 ? QString() : e.mid(eq + 1);
    QString part;
    if (name.contains(':')) {
        part = name.section(':', 1);
        name = name.section(':', 0, 0);
    }
    QWidget* owner = form;
    if (name.contains('.')) {
        owner = form_named(name.section('.', 0, 0));
        name = name.section('.', 1);
    }
    QWidget* w = name.isEmpty() ? owner : owner->findChild<QWidget*>(name);
    if (!w)
        return name + QStringLiteral(": no such control");
    QString got;
    if (op == '*') {
        if (auto* b = dynamic_cast<TSpeedButton*>(w))
            return b->down() ? QString() : name + QStringLiteral(" is up");
        if (auto* c = dynamic_cast<TCheckBox*>(w))
            return c->checked() ? QString() : name + QStringLiteral(" is not ticked");
        return name + QStringLiteral(": no button");
    }
    if (op == '@')
        got = static_cast<TControl*>(w)->caption();
    else if (op == '#')
        got = QString::number(static_cast<TControl*>(w)->tag());
    else if (part == QLatin1String("index")) {
        if (auto* c = dynamic_cast<TComboBox*>(w))
            got = QString::number(c->itemIndex());
        else if (auto* r = dynamic_cast<TRadioGroup*>(w))
            got = QString::number(r->itemIndex());
    } else if (part.startsWith(QLatin1String("width"))) {
        got = QString::number(static_cast<TStringGrid*>(w)->colWidths(part.mid(5).toInt()));
    } else if (auto* ed = dynamic_cast<TEdit*>(w))
        got = ed->text();
    else if (auto* c = dynamic_cast<TComboBox*>(w))
        got = c->text();
    else
        got = static_cast<TControl*>(w)->caption();
    return got == want ? QString() : QStringLiteral("%1: got \"%2\", want \"%3\"").arg(e.left(eq), got, want);
}

using Row = QMap<QString, QString>;
}  // namespace

class TestChangeValues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void length_in_mm_data();
    void length_in_mm();
    void dialog_values_data();
    void dialog_values();
    void round_trip_data();
    void round_trip();
    void untouched_duct_change_keeps_its_row_data();
    void untouched_duct_change_keeps_its_row();
    void cancelled_change_writes_nothing_data();
    void cancelled_change_writes_nothing();
    void stale_list_changes_the_marked_element();
    void element_gone_from_the_table_opens_nothing();
    void two_marked_forces_change_the_first();
    void force_change_survives_a_placement_meanwhile();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, const QStringList& fields);
    void mark_id(qint64 id);
    QMap<qint64, Row> snapshot();
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};


void TestChangeValues::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
    // The pipe dialog's series and insulation lists as its activation fills them.
    for (int i = 0; i < 17; ++i)
        DatenmodulR->ComboBox1->items().Add(QStringLiteral("Reihe %1").arg(i));
    for (TComboBox* c : {DatenmodulR->ComboBox4, DatenmodulR->ComboBox5, DatenmodulR->ComboBox6})
        for (int i = 0; i < 4; ++i)
            c->items().Add(QString::number(i));
}

void TestChangeValues::cleanupTestCase()
{
    destroy_all_forms();
}

void TestChangeValues::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->feuer->setTag(0);
    konstruktionsauswahl->SP_LRW->setDown(true);
    Einstellungen->CheckBox5->setChecked(false);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit3->setText("3000");
    Statik1->konstruk->setCaption("0");
    Graph01->PaintBox1->setTag(-1);
    DBTeile->Panel2->setCaption("41");
    DataModule1->ADOQuery_SK_MS05->Close();
    DataModule1->ADOQuery_SK_MS05->Open();
}

void TestChangeValues::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Graph01 && w != ZelPlan && w->isVisible() && dynamic_cast<TForm*>(w))
            w->hide();
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    konstruktionsauswahl->SP_LRW->setDown(true);
}

// fields: "Column=value"; a value with a '.' or only digits is stored as a
// number, anything else (and codes such as "01") as text.
qint64 TestChangeValues::append(const QString& lk, const QString& bauteil, const QStringList& fields)
{
    auto* q = ohne();
    q->Append();
    q->FieldByName("LK").setAsString(lk);
    q->FieldByName("Bauteil").setAsString(bauteil);
    for (const QString& f : fields) {
        const QString name = f.section('=', 0, 0);
        const QString value = f.section('=', 1);
        bool number = false;
        const double v = value.toDouble(&number);
        if (value.size() > 1 && value.startsWith('0') && !value.contains('.'))
            number = false;
        if (number)
            q->FieldByName(name).setAsFloat(v);
        else
            q->FieldByName(name).setAsString(value);
    }
    q->Post();
    return q->FieldByName("ID").AsInteger();
}

void TestChangeValues::mark_id(qint64 id)
{
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(12, r) == QString::number(id))
            grid->setCells(0, r, "*");
}

QMap<qint64, Row> TestChangeValues::snapshot()
{
    QMap<qint64, Row> rows;
    auto* q = ohne();
    for (q->First(); !q->Eof(); q->Next()) {
        Row r;
        for (int i = 0; i < q->FieldCount(); ++i)
            r.insert(q->Fields(i).FieldName(), q->Fields(i).AsString());
        rows.insert(q->FieldByName("ID").AsInteger(), r);
    }
    return rows;
}

void TestChangeValues::length_in_mm_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<int>("mm");
    QTest::newRow("1.001 m, whose product lies just below 1001") << 1.001 << 1001;
    QTest::newRow("2.4 m") << 2.4 << 2400;
    QTest::newRow("0.3 m") << 0.3 << 300;
    QTest::newRow("a fraction of a millimetre is cut") << 1.2345 << 1234;
    QTest::newRow("just below a millimetre") << 2.9999 << 2999;
    QTest::newRow("nothing") << 0.0 << 0;
}

void TestChangeValues::length_in_mm()
{
    QFETCH(double, metres);
    QFETCH(int, mm);
    QCOMPARE(::length_in_mm(metres), mm);
}

void TestChangeValues::dialog_values_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QStringList>("expect");

    // Loads: units and patterns of what the dialog shows and writes back.
    QTest::newRow("distributed load, worked example")
        << "QK" << "Streckenlast"
        << QStringList{"X1=1000", "Kraft1=2", "XL1=500", "W01=2000", "Richtung=0", "W02=0", "Text01=Q"}
        << "qbelastung" << true
        << QStringList{"Edit3=2", "Edit2=500", "Edit4=1,00", "Edit1=1000", "Edit6=2000", "Edit5=Q", "*SpeedButton1",
                       "*SpeedButton3", "#=1"};
    QTest::newRow("distributed load, fractions")
        << "QK" << "Streckenlast" << QStringList{"X1=1000.4", "Kraft1=1.25", "XL1=333", "W01=1999.6", "W02=4"}
        << "qbelastung" << true << QStringList{"Edit3=1,25", "Edit4=0,42", "Edit1=1000", "Edit6=2000", "*SpeedButton4"};
    QTest::newRow("distributed load, decimal point")
        << "QK" << "Streckenlast" << QStringList{"@point", "X1=1000", "Kraft1=1.25", "XL1=333"} << "qbelastung" << true
        << QStringList{"Edit3=1.25", "Edit4=0.42"};
    QTest::newRow("distributed load without q")
        << "QK" << "Streckenlast" << QStringList{"X1=1000", "XL1=500"} << "qbelastung" << true
        << QStringList{"Edit3=", "Edit4=0,00"};
    QTest::newRow("single force, worked example")
        << "KF" << "Kraft" << QStringList{"X=1200", "X1=1200", "Kraft1=-1.5", "W01=300", "Richtung=0"} << "DF_Kraft"
        << false << QStringList{"Edit5=1,5", "Edit_x=1200", "Edit_y=1700", "#BitBtn2=1", "#=1"};
    QTest::newRow("single force, seven decimals")
        << "KF" << "Kraft" << QStringList{"X=1200", "X1=1200", "Kraft1=0.123456789", "W01=0"} << "DF_Kraft" << false
        << QStringList{"Edit5=0,1234568", "Edit_y=2000"};
    QTest::newRow("single force on a wall, Richtung 2 keeps the direction")
        << "KF" << "Kraft" << QStringList{"@force direction 1", "X=1200", "X1=1200", "Kraft1=1", "Richtung=2"}
        << "DF_Kraft" << false << QStringList{"#Statik1.Kraft_x=1"};
    QTest::newRow("eccentric force")
        << "MOK" << "Kraft" << QStringList{"Kurzzeichen=Kraft", "Kraft2=2.75", "X=900.5", "Text01=E"} << "Eingabe02"
        << true << QStringList{"Edit_Kraft=2,75", "Edit1=900,5", "Edit2=2000", "Edit3=E", "#=1"};
    QTest::newRow("moment, stored in thousandths")
        << "MOK" << "Moment" << QStringList{"Kurzzeichen=Moment", "Kraft1=1234.5", "Kraft2=0.5", "XL1=150", "X1=800"}
        << "moment" << true << QStringList{"Edit3=1,2345", "Edit1=0,5", "Edit2=150", "Edit4=800", "OK=Ändern"};

    // Positions and heights read from captions.
    QTest::newRow("bearing on a rail, member height with a fraction")
        << "LL" << "Loslager" << QStringList{"@lage0=2000,7", "X1=1500", "Richtung=1"} << "Lager" << true
        << QStringList{"Edit2=1500", "Edit3=2041", "ComboBox1:index=1"};
    QTest::newRow("bearing below the member")
        << "LL" << "Loslager" << QStringList{"@lage0=2000,7", "X1=1500", "Richtung=0"} << "Lager" << true
        << QStringList{"Edit3=2000", "ComboBox1:index=0"};
    QTest::newRow("bearing in a ceiling construction keeps its y")
        << "FL" << "Festlager" << QStringList{"@konstruk=1", "X1=0", "Y1=1850.5", "Richtung=0"} << "Lager" << true
        << QStringList{"Edit3=1850,5"};
    QTest::newRow("mounting angle on the rail, member height with a fraction")
        << "MWS" << "MW 60/60" << QStringList{"@lage0=2000,7", "X1=1100", "Richtung=2"} << "Datenmodul_MWS" << true
        << QStringList{"Edit1=1100", "Edit2=2041", "#Lage=2"};
    QTest::newRow("mounting angle above")
        << "MWS" << "MW 60/60" << QStringList{"X1=1100", "Richtung=1"} << "Datenmodul_MWS" << true
        << QStringList{"Edit2=2000", "#Lage=1"};
    QTest::newRow("threaded rod, rail offset with a fraction")
        << "GW" << "GW M10" << QStringList{"@offset=41,5", "X1=800", "Y1=2000", "XL1=640", "Richtung=0"}
        << "Datenmodul_GW" << false << QStringList{"Edit8=958,5"};

    // Number texts and lengths.
    QTest::newRow("user-defined support")
        << "FDS" << "FDS 41-48/500"
        << QStringList{"X=1250.5", "Y=-300", "W01=12.75", "W02=0", "Richtung=2", "W04=0", "W05=2", "W06=210007",
                       "Text01=S"}
        << "Datenmodul_FDG" << false
        << QStringList{"Edit2=1250,5", "Edit7=-300", "Edit3=12,75", "Edit5=0", "Edit6=S", "*SpeedButton12",
                       "*SpeedButton5", "*SpeedButton4", "#=1", "#Button4=1", "Button4=Ändern",
                       "?SK_FDS.Artikelnr=210007", "?SK_FDS.Montageschiene=41/41/2,0"};
    QTest::newRow("mounting rail, length in millimetres")
        << "NC7" << "27/42 ALU" << QStringList{"X1=0", "Y1=2000", "XL1=2.345", "W01=3", "Richtung=1", "Text01=N"}
        << "Datenmodul_NC" << false
        << QStringList{"Edit6=2345", "Edit1=0", "Edit2a=2000", "Edit3T=N", "#=1", "?SK_NC.Material=Aluminium",
                       "?SK_NC.Montageschiene=27/42 ALU"};
    // A rail hung from the ceiling by itself, away from the member's level
    // and section: the change shows (and writes back) its own place.
    QTest::newRow("mounting rail, hung at its own place")
        << "NC7" << "27/42 ALU" << QStringList{"X1=1000", "Y1=2500", "XL1=1.2", "W01=3", "Richtung=0"}
        << "Datenmodul_NC" << false << QStringList{"Edit1=1000", "Edit2a=2500", "Edit6=1200"};
    QTest::newRow("rail of an older file, hung at its own place")
        << "NC" << "41/41/2,0" << QStringList{"X1=1000", "Y1=2500", "XL1=1.2", "Richtung=0"}
        << "Datenmodul_MS" << false << QStringList{"Edit1=1000", "Edit2=2500", "Edit6=1200"};
    QTest::newRow("firm's beam, length in millimetres")
        << "STF" << "STF 120" << QStringList{"X1=0", "Y1=2000", "XL1=1.001", "Richtung=1"} << "DF_Zelmor_Traeger"
        << false
        << QStringList{"Edit2=1001", "Panel_BT=STF 120", "#Lage=1", "#Panel1=1", "StringGrid1:width6=50",
                       "StringGrid1:width4=-1"};

    // Duct and pipe.
    QTest::newRow("duct")
        << "LKA" << "Kanal"
        << QStringList{"X1=1500", "XL1=300", "XL2=200.4", "W02=1", "Richtung=0", "W11=50", "W04=40", "W05=60",
                       "W03=1.5", "W08=35", "Kraft1=0.25", "W07=1.125", "W06=0", "Text01=K"}
        << "rechteckkanal" << true
        << QStringList{"Edit8=K", "EditKB=300", "EditKH=200,4", "*CheckBox1", "EditKx=1500", "EditTx=150", "EditKD=40",
                       "EditAy=60", "EditKs=1,5", "EditKSW=35", "EditSk=0,25", "EditSm=1,125", "EditDichteKD=100",
                       "#=1", "@=Änderung Rechteckkanal"};
    QTest::newRow("duct with its own density")
        << "LKA" << "Kanal" << QStringList{"X1=1500", "XL1=300", "XL2=200", "W10=7.85"} << "rechteckkanal" << true
        << QStringList{"EditDichteKD=7,85"};
    QTest::newRow("duct with density 0")
        << "LKA" << "Kanal" << QStringList{"X1=1500", "XL1=300", "XL2=200", "W10=0"} << "rechteckkanal" << true
        << QStringList{"EditDichteKD=0"};
    QTest::newRow("pipe with its own medium")
        << "RR" << "DN 8" << QStringList{"X1=500", "Y1=2000", "W12=3", "W01=2", "W08=1.25", "W03=0"} << "DatenmodulR"
        << false << QStringList{"Edit4=1,25 kg/dm^3", "SpeedButton1=Medium", "#SpeedButton1=2"};
    QTest::newRow("gas pipe")
        << "RR" << "DN 8" << QStringList{"X1=500", "Y1=2000", "W12=3", "W01=1", "W03=0"} << "DatenmodulR" << false
        << QStringList{"Edit4=0,0 kg/dm^3", "SpeedButton1=Gas"};
    QTest::newRow("pipe insulated 50 mm without thickness kind")
        << "RR" << "DN 8" << QStringList{"X1=500.6", "Y1=1999.5", "W12=0", "W03=1", "W27=0", "W13=50"}
        << "DatenmodulR" << false
        << QStringList{"ComboBox1:index=2", "RadioGroup1:index=0", "ComboBox6:index=1", "Edit1=500", "Edit6=1999"};
}

void TestChangeValues::dialog_values()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(QStringList, fields);
    QFETCH(QString, form);
    QFETCH(bool, modal);
    QFETCH(QStringList, expect);

    QWidget* dialog = form_named(form);
    QVERIFY2(dialog, qPrintable(form));
    QStringList columns;
    for (const QString& f : fields) {
        if (f == "@point") {
            FormatSettings().DecimalSeparator = QLatin1Char('.');
            FormatSettings().ThousandSeparator = QLatin1Char(',');
        } else if (f.startsWith("@lage0="))
            datenformular->lage0->setText(f.section('=', 1));
        else if (f.startsWith("@offset="))
            DBTeile->Panel2->setCaption(f.section('=', 1));
        else if (f.startsWith("@konstruk="))
            Statik1->konstruk->setCaption(f.section('=', 1));
        else if (f == "@force direction 1")
            Statik1->Kraft_x->setTag(1);
        else
            columns << f;
    }
    const QString offset = DBTeile->Panel2->caption();
    append(lk, bauteil, columns);
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setCells(0, 1, "*");
    DBTeile->Panel2->setCaption(offset);  // the rail offset the painting left

    const std::pair<const char*, TADOQuery*> queries[] = {{"SK_FDS", DataModule1->ADOQuery_SK_FDS},
                                                          {"SK_NC", DataModule1->ADOQuery_SK_NC}};
    const auto check = [&] {
        QStringList problems;
        for (const QString& e : expect) {
            if (e.startsWith('?')) {
                const QString query = e.mid(1).section('.', 0, 0);
                const QString field = e.section('.', 1).section('=', 0, 0);
                const QString want = e.section('=', 1);
                for (const auto& [name, q] : queries)
                    if (query == QLatin1String(name) && q->FieldByName(field).AsString() != want)
                        problems << QStringLiteral("%1: got \"%2\", want \"%3\"")
                                        .arg(e.section('=', 0, 0), q->FieldByName(field).AsString(), want);
            } else if (const QString p = check_value(dialog, e); !p.isEmpty()) {
                problems << p;
            }
        }
        return problems;
    };
    QStringList problems;
    bool seen = false;
    host_->onShowModal([&](QWidget* w) {
        if (w == dialog) {
            problems = check();
            seen = true;
        }
        return int(mrCancel);
    });
    Graph01->BTndern1Click(nullptr);
    if (modal) {
        QVERIFY2(seen, qPrintable(host_->modalWindows().join(' ')));
    } else {
        QVERIFY(dialog->isVisible());
        problems = check();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestChangeValues::round_trip_data()
{
    // The marked row, the edit the user makes before "Ändern", the columns
    // that must then hold the new value, and the columns shown by the
    // dialog but not edited, which must come back as they were.
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("bearing")
        << "LL" << "Loslager" << QStringList{"X=1500", "X1=1500", "Y=2000", "Y1=2000", "Richtung=0", "Text01=B1"}
        << "Lager.Edit1=B2" << QStringList{"Text01=B2"} << QStringList{"X", "X1", "Y", "Y1", "Richtung", "LK"};
    QTest::newRow("bearing moved")
        << "FL" << "Festlager" << QStringList{"X=1500", "X1=1500", "Y=2000", "Y1=2000", "Richtung=1", "Text01=B1"}
        << "Lager.Edit2=1700" << QStringList{"X1=1700", "X=1700"} << QStringList{"Text01", "Richtung", "LK"};
    QTest::newRow("distributed load")
        << "QK" << "Streckenlast"
        << QStringList{"X=1000", "X1=1000", "Y1=2000", "W01=2000", "Kraft1=2.5", "XL1=500", "Richtung=1", "W02=4",
                       "Text01=Q", "ZN=01"}
        << "qbelastung.Edit3=3" << QStringList{"Kraft1=3"}
        << QStringList{"X", "X1", "Y1", "W01", "XL1", "Richtung", "W02", "Text01", "ZN"};
    QTest::newRow("anchor")
        << "BA" << "Anker" << QStringList{"X=1000", "X1=1000", "Y=2000", "Y1=2000", "Richtung=0"}
        << "bolzenanker.Edit_x=1200" << QStringList{"X=1200", "X1=1200"} << QStringList{"Y", "Y1", "LK", "Richtung"};
    QTest::newRow("profile holder")
        << "PrHa" << "Profilhalter" << QStringList{"X=1000", "X1=1000", "Y=2000", "Y1=2000", "Richtung=0"}
        << "profilhalter.Edit_x=1300" << QStringList{"X=1300", "X1=1300"} << QStringList{"Y", "Y1", "LK"};
    QTest::newRow("single force keeps its sign")
        << "KF" << "Kraft"
        << QStringList{"X=1200", "X1=1200", "Y=1700", "Y1=1700", "Kraft1=-1.5", "W01=300", "Richtung=1", "Text01=F",
                       "ZN=01"}
        << "DF_Kraft.Edit_BZ=F2" << QStringList{"Text01=F2"}
        << QStringList{"X", "X1", "Y1", "Kraft1", "W01", "Richtung", "ZN"};
    QTest::newRow("moment")
        << "MOK" << "Moment"
        << QStringList{"Kurzzeichen=Moment", "X=800", "X1=800", "Kraft1=1234.5", "Kraft2=0.5", "XL1=150",
                       "Richtung=0", "Text01=M"}
        << "moment.Edit5=M2" << QStringList{"Text01=M2"}
        << QStringList{"LK", "X", "X1", "Kraft1", "Kraft2", "XL1", "Richtung"};
    QTest::newRow("eccentric force")
        << "MOK" << "Kraft"
        << QStringList{"Kurzzeichen=Kraft", "X=900", "X1=900", "Y1=2000", "Kraft2=2.75", "Richtung=0", "Text01=E"}
        << "Eingabe02.Edit3=E2" << QStringList{"Text01=E2"} << QStringList{"X", "X1", "Y1", "Kraft2", "Richtung"};
    QTest::newRow("duct")
        << "LKA" << "Kanal"
        << QStringList{"X=1500", "X1=1500", "XL1=300", "XL2=200", "W02=1", "Richtung=0", "W04=40", "W05=60",
                       "W03=1.5", "W08=35", "Kraft1=0.25", "W07=1.25", "W06=0", "W10=100", "Text01=K"}
        << "rechteckkanal.Edit8=K2" << QStringList{"Text01=K2"}
        << QStringList{"X", "X1", "XL1", "XL2", "W02", "Richtung", "W04", "W05", "W03", "W08", "Kraft1", "W07", "W06",
                       "W10"};
}

void TestChangeValues::round_trip()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(QStringList, fields);
    QFETCH(QString, edit);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, kept);

    // Around the marked row: a wall, a rail and a beam to carry it, and a
    // force elsewhere on the member; none of them may change.
    append("WD", "Wand links", {"X=0", "X1=0", "W06=0", "Kurzzeichen=WaL"});
    append("NC7", "41/41", {"X1=0", "XL1=3", "XL2=41", "Y1=2000"});
    append("STF", "STF 100", {"X1=0", "XL1=3", "Y1=2000"});
    append("KF", "Kraft", {"X=2500", "X1=2500", "Y1=2000", "Kraft1=1", "W01=0", "ZN=01"});
    Graph01->PaintBox1->Repaint();  // leaves the rail's end for the load checks
    const qint64 id = append(lk, bauteil, fields);
    DBTeile->FormActivate(nullptr);
    mark_id(id);
    const QMap<qint64, Row> before = snapshot();

    QWidget* dialog = form_named(edit.section('.', 0, 0));
    QVERIFY(dialog);
    const auto confirm = [&] {
        // The recalculation that the accepted change starts holds back its
        // stages (Tag 1): this fixture is no calculable construction, and
        // the test is about the change itself.
        ZelPlan->SpeedButton28->setTag(1);
        auto* e = dialog->findChild<TEdit*>(edit.section('.', 1).section('=', 0, 0));
        QVERIFY(e);
        e->setText(edit.section('=', 1));
        if (dialog == Lager)
            Lager->Button1->Click();
        else if (dialog == qbelastung)
            qbelastung->beenden->Click();
        else if (dialog == bolzenanker)
            bolzenanker->BitBtn1->Click();
        else if (dialog == profilhalter)
            profilhalter->BitBtn1->Click();
        else if (dialog == DF_Kraft)
            DF_Kraft->BitBtn1->Click();
        else if (dialog == moment)
            moment->OK->Click();
        else if (dialog == Eingabe02)
            Eingabe02->BitBtn1->Click();
        else if (dialog == rechteckkanal)
            rechteckkanal->Button5->Click();
    };
    host_->onShowModal([&](QWidget*) {
        confirm();
        return int(mrOk);
    });
    ZelPlan->SpeedButton28->setDown(true);
    Graph01->BTndern1Click(nullptr);
    if (dialog == DF_Kraft) {  // the force dialog is not modal
        QVERIFY(DF_Kraft->isVisible());
        confirm();
    }
    QStringList said;
    for (const auto& m : host_->messages())
        said << m.text;
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));

    // The written change switches the automatic recalculation on again and
    // leaves nothing marked.
    QCOMPARE(ZelPlan->Panel31->caption(), QStringLiteral("Auto"));
    QVERIFY(ZelPlan->SpeedButton28->down());
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        QCOMPARE(DBTeile->StringGrid1->cells(0, r), QString());

    const QMap<qint64, Row> after = snapshot();
    QCOMPARE(after.keys(), before.keys());
    for (qint64 other : before.keys())
        if (other != id)
            QCOMPARE(after[other], before[other]);
    QStringList problems;
    for (const QString& c : changed) {
        const QString col = c.section('=', 0, 0);
        const double got = parse_number(after[id][col]);
        if (col == "Text01" ? after[id][col] != c.section('=', 1) : got != c.section('=', 1).toDouble())
            problems << QStringLiteral("%1: got \"%2\", want \"%3\"").arg(col, after[id][col], c.section('=', 1));
    }
    for (const QString& col : kept)
        if (after[id][col] != before[id][col])
            problems << QStringLiteral("%1 changed from \"%2\" to \"%3\"").arg(col, before[id][col], after[id][col]);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestChangeValues::untouched_duct_change_keeps_its_row_data()
{
    // A duct 300 x 200 of 1,5 mm sheet without fittings, 40 mm insulated,
    // hung on no traverse; each row holds one value that a default or a
    // rounding in its field of the change window would replace.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("kg_per_m");   // W01 by hand; 0: not checked
    const QStringList duct = {"X=1500", "X1=1500", "XL1=300", "XL2=200", "W02=0", "Richtung=0", "W04=40", "W05=60",
                              "W03=1.5", "W08=1000", "Kraft1=0", "W07=0", "W06=0", "W10=100", "Text01=K"};
    auto with = [&duct](const QStringList& own) {
        QStringList fields = duct;
        for (const QString& f : own) {
            const QString name = f.section('=', 0, 0) + QLatin1Char('=');
            for (QString& d : fields)
                if (d.startsWith(name))
                    d = f;
        }
        return fields;
    };
    // Sheet only: (300 * 200 - 297 * 197) mm^2 * 7,85 kg/dm^3 = 11,70 kg/m,
    // shown as 0,11 kN/m and stored back as 0,11 kN / 9,81 per metre; the
    // 100 kg/m^3 put in place of the 0 added 4,64 kg/m of insulation.
    const double sheetOnly = 0.11 * 1000 / 9.81;
    QTest::newRow("insulation density 0") << with({"W10=0", "W01=11.213047910295618"}) << sheetOnly;
    QTest::newRow("sheet 0,875 mm") << with({"W03=0.875"}) << 0.0;
    QTest::newRow("duct height 200,5 mm") << with({"XL2=200.5"}) << 0.0;
    QTest::newRow("steel jacket 1,125 mm") << with({"W06=1", "W07=1.125"}) << 0.0;
    QTest::newRow("snow 0,125 kN/m^2") << with({"Kraft1=0.125"}) << 0.0;
}

void TestChangeValues::untouched_duct_change_keeps_its_row()
{
    QFETCH(QStringList, fields);
    QFETCH(double, kg_per_m);
    const qint64 id = append("LKA", "Kanal", fields);
    DBTeile->FormActivate(nullptr);
    mark_id(id);
    const QMap<qint64, Row> before = snapshot();
    host_->onShowModal([&](QWidget*) {
        ZelPlan->SpeedButton28->setTag(1);   // the change itself, not a calculation
        rechteckkanal->PaintBox1->Repaint();  // the loads follow the sketch, as shown
        rechteckkanal->Button5->Click();      // "Änderung", nothing touched
        return int(mrOk);
    });
    Graph01->BTndern1Click(nullptr);
    QStringList said;
    for (const auto& m : host_->messages())
        said << m.text;
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    const Row after = snapshot()[id];
    QStringList problems;
    for (const QString& f : fields) {
        const QString col = f.section('=', 0, 0);
        if (parse_number(after[col]) != parse_number(before[id][col]) || (col == "Text01" && after[col] != before[id][col]))
            problems << QStringLiteral("%1 changed from \"%2\" to \"%3\"").arg(col, before[id][col], after[col]);
    }
    if (kg_per_m > 0 && std::abs(parse_number(after["W01"]) - kg_per_m) > 1e-9)
        problems << QStringLiteral("the load per metre is stored as %1 kg/m, by hand %2").arg(after["W01"]).arg(kg_per_m);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestChangeValues::cancelled_change_writes_nothing_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("edit");
    QTest::newRow("distributed load")
        << "QK" << "Streckenlast" << QStringList{"X=1000", "X1=1000", "Y1=2000", "W01=2000", "Kraft1=2.5", "XL1=500"}
        << "qbelastung.Edit3=9";
    QTest::newRow("bearing") << "LL" << "Loslager" << QStringList{"X=1500", "X1=1500", "Y1=2000", "Richtung=0"}
                             << "Lager.Edit2=1900";
    QTest::newRow("moment") << "MO" << "Moment"
                            << QStringList{"Kurzzeichen=Moment", "X=800", "X1=800", "Kraft1=1234.5", "XL1=0"}
                            << "moment.Edit3=9";
    QTest::newRow("duct") << "LKA" << "Kanal" << QStringList{"X=1500", "X1=1500", "XL1=300", "XL2=200", "W10=100"}
                          << "rechteckkanal.EditKB=500";
}

void TestChangeValues::cancelled_change_writes_nothing()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(QStringList, fields);
    QFETCH(QString, edit);
    append("KF", "Kraft", {"X=2500", "X1=2500", "Kraft1=1", "W01=0"});
    const qint64 id = append(lk, bauteil, fields);
    DBTeile->FormActivate(nullptr);
    mark_id(id);
    const QMap<qint64, Row> before = snapshot();
    auto* dialog = static_cast<TForm*>(form_named(edit.section('.', 0, 0)));
    QVERIFY(dialog);
    host_->onShowModal([&](QWidget*) {
        dialog->findChild<TEdit*>(edit.section('.', 1).section('=', 0, 0))->setText(edit.section('=', 1));
        if (dialog == qbelastung)
            qbelastung->BitBtn1->Click();  // "Abbruch"
        else
            dialog->Close();
        return int(mrCancel);
    });
    ZelPlan->SpeedButton28->setDown(true);
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(snapshot(), before);
    // The recalculation waits, switched off, with its earlier state kept.
    QCOMPARE(ZelPlan->Panel31->caption(), QStringLiteral("Auto"));
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

void TestChangeValues::stale_list_changes_the_marked_element()
{
    const qint64 id = append("KF", "Kraft", {"X=1000", "X1=1000", "Kraft1=2", "W01=0", "Text01=A"});
    DBTeile->FormActivate(nullptr);
    mark_id(id);
    // Placed after the list was filled, and sorted before the marked force.
    append("KF", "Kraft", {"X=500", "X1=500", "Kraft1=7", "W01=0", "Text01=B"});
    Graph01->BTndern1Click(nullptr);
    QVERIFY(DF_Kraft->isVisible());
    QCOMPARE(DF_Kraft->Edit_BZ->text(), QStringLiteral("A"));
    QCOMPARE(DF_Kraft->Edit5->text(), QStringLiteral("2"));
    // The record the dialog will overwrite is the marked force's.
    DataModule1->ADOQuery_BE_ohne->setRecNo(DF_Kraft->tag());
    QCOMPARE(qint64(DataModule1->ADOQuery_BE_ohne->FieldByName("ID").AsInteger()), id);
}

void TestChangeValues::element_gone_from_the_table_opens_nothing()
{
    const qint64 gone = append("QK", "Streckenlast", {"X=500", "X1=500", "Kraft1=1", "XL1=200"});
    append("KF", "Kraft", {"X=1000", "X1=1000", "Kraft1=1", "W01=0"});
    const qint64 bracket = append("SK", "SK 25", {"X=2000", "X1=2000", "Richtung=20"});
    DBTeile->FormActivate(nullptr);
    mark_id(gone);
    mark_id(bracket);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute(QStringLiteral("delete from ohne where ID = %1").arg(gone));
    ohne()->Open();
    Graph01->BTndern1Click(nullptr);
    // Neither the deleted load nor the unmarked force that took its place
    // in the table is opened; the walk goes on to the marked bracket.
    QVERIFY(host_->modalWindows().isEmpty());
    QVERIFY(!DF_Kraft->isVisible());
    QVERIFY(form_named("Datenmodul_SK")->isVisible());
}

void TestChangeValues::two_marked_forces_change_the_first()
{
    append("KF", "Kraft", {"X=1000", "X1=1000", "Kraft1=1", "W01=0", "Text01=first"});
    append("KF", "Kraft", {"X=2000", "X1=2000", "Kraft1=3", "W01=0", "Text01=second"});
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setCells(0, 1, "*");
    DBTeile->StringGrid1->setCells(0, 2, "*");
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(DF_Kraft->Edit_BZ->text(), QStringLiteral("first"));
    QCOMPARE(DF_Kraft->tag(), 1);
}

// The force dialog stays open beside the canvas: a row placed before the
// user confirms moves the record numbers, and the change must still reach
// the force it was opened for.
void TestChangeValues::force_change_survives_a_placement_meanwhile()
{
    const qint64 id = append("KF", "Kraft", {"X=1000", "X1=1000", "Kraft1=2", "W01=0", "Text01=A"});
    const qint64 other = append("KF", "Kraft", {"X=3000", "X1=3000", "Kraft1=4", "W01=0", "Text01=C"});
    DBTeile->FormActivate(nullptr);
    mark_id(id);
    Graph01->BTndern1Click(nullptr);
    QVERIFY(DF_Kraft->isVisible());
    const qint64 placed = append("KF", "Kraft", {"X=500", "X1=500", "Kraft1=7", "W01=0", "Text01=B"});
    DF_Kraft->Edit_BZ->setText("A2");
    DF_Kraft->BitBtn1->Click();
    const QMap<qint64, Row> rows = snapshot();
    QCOMPARE(rows.value(id).value("Text01"), QStringLiteral("A2"));
    QCOMPARE(rows.value(placed).value("Text01"), QStringLiteral("B"));
    QCOMPARE(rows.value(other).value("Text01"), QStringLiteral("C"));
    QCOMPARE(rows.size(), 3);
}

PONTIX_TEST_MAIN(TestChangeValues)
#include "tst_change_values.moc"
