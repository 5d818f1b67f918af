#include "DF_RL_LBogenu.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "PipeMaterial.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenmodul1.h"

#include "ADODB.h"

TDF_RL_LBogen* DF_RL_LBogen = nullptr;

namespace {

const QStringList& bend_tables()
{
    static const QStringList t = {
        QStringLiteral("R032_10"), QStringLiteral("R033_10"), QStringLiteral("R031_10"), QStringLiteral("R035_10"),
        QStringLiteral("R036_10"), QStringLiteral("R043_10"), QStringLiteral("R039_10"), QStringLiteral("R042_10"),
        QStringLiteral("R037_10"), QStringLiteral("R038_10"), QStringLiteral("R046_10"), QStringLiteral("R047_10")};
    return t;
}

}  // namespace

TDF_RL_LBogen::TDF_RL_LBogen() : TDF_RL_LBogen("DF_RL_LBogen", bend_tables()) {}

TDF_RL_LBogen::TDF_RL_LBogen(const char* name, const QStringList& tables) : tables_(tables)
{
    setObjectName(QLatin1String(name));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(520);
    setClientHeight(430);

    ComboBox1 = make_control<TComboBox>(this, "ComboBox1", 8, 8, 300, 22);
    for (int i = 0; i < tables_.size(); ++i)
        ComboBox1->items().Add(tables_[i]);
    ComboBox1->setItemIndex(0);
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };

    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 8, 38, 300, 340);
    StringGrid1->setColCount(7);
    StringGrid1->setFixedCols(1);
    StringGrid1->setColWidths(0, 10);
    StringGrid1->setColWidths(1, 80);
    StringGrid1->setColWidths(2, 0);
    StringGrid1->setColWidths(3, 50);
    StringGrid1->setColWidths(4, 70);
    StringGrid1->setColWidths(5, 60);
    StringGrid1->setColWidths(6, -1);
    StringGrid1->setCells(1, 0, QStringLiteral("Rohr"));
    StringGrid1->setCells(3, 0, QStringLiteral("DIN"));
    StringGrid1->setCells(4, 0, QStringLiteral("D [mm]"));
    StringGrid1->setCells(5, 0, QStringLiteral("s [mm]"));
    StringGrid1->OnClick = [this](TObject*) { update_weight(); };

    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 320, 8, 190, 26, QStringLiteral("Wasser"));
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Edit41 = make_control<TEdit>(this, "Edit41", 320, 40, 80, 22);
    Edit41->setText(QStringLiteral("1"));
    Edit41->setEnabled(false);
    Edit41->OnChange = [this](TObject*) { update_weight(); };
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 320, 70, 190, 26, QStringLiteral("Isoliert"));
    SpeedButton2->setTag(1);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };

    GroupBox1 = make_control<TGroupBox>(this, "GroupBox1", 320, 102, 190, 220, QStringLiteral("Isolierung"));
    RadioGroup1 = make_control<TRadioGroup>(GroupBox1, "RadioGroup1", 8, 20, 174, 60, QStringLiteral("Isolierdicke"));
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(QStringLiteral("mm"));
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    ComboBox2 = make_control<TComboBox>(GroupBox1, "ComboBox2", 8, 90, 174, 22);
    ComboBox2->OnChange = [this](TObject*) { update_weight(); };
    ComboBox4 = make_control<TComboBox>(GroupBox1, "ComboBox4", 8, 120, 174, 22);
    for (const char* t : {"Mineralwolle", "Schaumglas", "Kautschuk"})
        ComboBox4->items().Add(QString::fromUtf8(t));
    ComboBox4->setItemIndex(2);
    ComboBox4->OnChange = [this](TObject*) { update_weight(); };
    ComboBox5 = make_control<TComboBox>(GroupBox1, "ComboBox5", 8, 150, 174, 22);
    for (const char* t : {"Mantel Stahl", "Mantel Alu", "Mantel Kunststoff", "ohne"})
        ComboBox5->items().Add(QString::fromUtf8(t));
    ComboBox5->setItemIndex(0);
    ComboBox5->OnChange = [this](TObject*) { update_weight(); };
    fill_thickness_list();

    Panel9 = make_control<TPanel>(this, "Panel9", 320, 330, 190, 24, QStringLiteral("0,00 kg/m"));
    Button1 = make_control<TButton>(this, "Button1", 320, 390, 190, 30, QStringLiteral("Übernehmen"));
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TDF_RL_LBogen::fill_thickness_list()
{
    ComboBox2->items().Clear();
    if (RadioGroup1->itemIndex() == 1) {
        for (const char* t : {"10", "20", "30", "40", "50", "75", "100"})
            ComboBox2->items().Add(QString::fromLatin1(t));
        ComboBox2->setStyle(csDropDown);
        ComboBox2->setItemIndex(0);
    } else {
        for (const char* t : {"25 %", "50 %", "100 % EnEV", "200 % EnEV"})
            ComboBox2->items().Add(QString::fromLatin1(t));
        ComboBox2->setStyle(csDropDownList);
        ComboBox2->setItemIndex(2);
    }
}

void TDF_RL_LBogen::ComboBox1Change(TObject*)
{
    const int series = ComboBox1->itemIndex();
    if (!DataModule1 || series < 0 || series >= tables_.size())
        return;
    TADOQuery* q = DataModule1->ADOQuery_SK_Rohr;
    q->Close();
    // The table comes from the dialog's own fixed list.
    q->setSQL(QStringLiteral("select * from ") + tables_[series]);
    q->Open();
    StringGrid1->setRowCount(q->RecordCount() + 1);
    int row = 1;
    for (q->First(); !q->Eof(); q->Next(), ++row) {
        StringGrid1->setCells(1, row, q->FieldByName(QStringLiteral("Rohrbezeichnung")).AsString());
        StringGrid1->setCells(3, row, q->FieldByName(QStringLiteral("DIN")).AsString());
        StringGrid1->setCells(4, row, q->FieldByName(QStringLiteral("Durchmesser")).AsString());
        StringGrid1->setCells(5, row, q->FieldByName(QStringLiteral("WS")).AsString());
        StringGrid1->setCells(6, row, q->FieldByName(QStringLiteral("Gewicht_ow")).AsString());
    }
    q->Close();
    update_weight();
}

void TDF_RL_LBogen::Button1Click(TObject*)
{
    setModalResult(mrOk);
    if (!modal())
        Close();
}

void TDF_RL_LBogen::SpeedButton1Click(TObject*)
{
    const int tag = (SpeedButton1->tag() + 1) % 3;
    SpeedButton1->setTag(tag);
    static const char* captions[] = {"Wasser", "Gas", "Medium"};
    SpeedButton1->setCaption(QString::fromLatin1(captions[tag]));
    Edit41->setEnabled(tag == 2);
    update_weight();
}

void TDF_RL_LBogen::SpeedButton2Click(TObject*)
{
    SpeedButton2->setTag(SpeedButton2->tag() == 0 ? 1 : 0);
    SpeedButton2->setCaption(SpeedButton2->tag() ? QStringLiteral("Isoliert") : QStringLiteral("Nicht isoliert"));
    GroupBox1->setVisible(SpeedButton2->tag() == 1);
    update_weight();
}

void TDF_RL_LBogen::RadioGroup1Click(TObject*)
{
    fill_thickness_list();
    update_weight();
}

void TDF_RL_LBogen::update_weight()
{
    const int row = StringGrid1->row();
    if (row < 1 || row >= StringGrid1->rowCount()) {
        Panel9->setCaption(FormatFloat(QStringLiteral("0.00 kg/m"), 0));
        return;
    }
    const double D = parse_number(StringGrid1->cells(4, row));
    const double s = parse_number(StringGrid1->cells(5, row));
    const double di = D - 2 * s > 0 ? D - 2 * s : 0;
    double rho = 1;
    if (SpeedButton1->tag() == 1)
        rho = 0;
    else if (SpeedButton1->tag() == 2)
        rho = parse_number(Edit41->text());
    double w = parse_number(StringGrid1->cells(6, row)) + 0.7854 * di * di * rho / 1000;

    InsulationInput ins;
    ins.insulated = SpeedButton2->tag() == 1;
    ins.unitIndex = RadioGroup1->itemIndex();
    ins.thickness = parse_number(ComboBox2->text());   // "100 % EnEV" reads 100
    ins.materialIndex = ComboBox4->itemIndex();
    ins.jacketIndex = ComboBox5->itemIndex();
    w += insulation_weight(D, ins).weight;
    Panel9->setCaption(FormatFloat(QStringLiteral("0.00 kg/m"), w));
}
