#include "Brandu.h"

#include "ADODB.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenmodul1.h"

FormRef<Tbrand> brand;

namespace {

TPanel* fire_value(QWidget* parent, const char* name, const char* label, const char* unit, const char* caption,
                   int left, int top)
{
    if (*label) {
        auto* l = new TLabel(parent);
        l->setCaption(QString::fromUtf8(label));
        l->setBounds(left, top + 4, 170, 16);
    }
    auto* p = new TPanel(parent);
    p->setObjectName(QLatin1String(name));
    p->setCaption(QString::fromUtf8(caption));
    p->setAlignment(taRightJustify);
    p->setBevelOuter(bvLowered);
    p->setBounds(left + 175, top, 100, 22);
    if (*unit) {
        auto* u = new TLabel(parent);
        u->setCaption(QString::fromUtf8(unit));
        u->setBounds(left + 280, top + 4, 60, 16);
    }
    return p;
}

TEdit* fire_edit(QWidget* parent, const char* name, const char* label, int left, int top)
{
    auto* l = new TLabel(parent);
    l->setCaption(QString::fromUtf8(label));
    l->setBounds(left, top + 4, 110, 16);
    auto* e = new TEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setText(QStringLiteral("0"));
    e->setBounds(left + 112, top, 90, 22);
    return e;
}

int fire_sections()
{
    TADOQuery* q = DataModule1 ? DataModule1->ADOQuery_BE_ABSCHN : nullptr;
    return q && q->Active() ? q->RecordCount() : 0;
}

}

Tbrand::Tbrand()
{
    setObjectName(QStringLiteral("brand"));
    setCaption(QStringLiteral("Berechnung für den Brandfall"));
    setLeft(Screen ? Screen->workAreaLeft() : 0);
    setTop(Screen ? Screen->workAreaTop() : 0);
    setClientWidth(1000);
    setClientHeight(650);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QString());
    Panel1->setBounds(0, 0, 1000, 30);

    auto* settings = new TGroupBox(this);
    settings->setCaption(QStringLiteral("Einstellungen"));
    settings->setBounds(8, 36, 984, 90);
    Panel16 = fire_value(settings, "Panel16", "Feuerwiderstandsdauer", "min", "30", 10, 20);
    Panel4 = fire_value(settings, "Panel4", "Profilbezeichnung", "", "Profil", 10, 52);
    Panel6 = fire_value(settings, "Panel6", "Werkstoff", "", "S235JR", 500, 20);

    auto* values = new TGroupBox(this);
    values->setCaption(QStringLiteral("Werte für Berechnung"));
    values->setBounds(8, 132, 984, 200);
    Panel5 = fire_value(values, "Panel5", "Widerstandsmoment Wpl", "mm³", "0", 10, 20);
    Panel7 = fire_value(values, "Panel7", "Streckgrenze fy", "N/mm²", "235", 10, 48);
    Panel8 = fire_value(values, "Panel8", "Sicherhet S im Brandfall", "", "1,0", 10, 76);
    Panel9 = fire_value(values, "Panel9", "Abminderungsfaktor ky", "", "0,039", 10, 104);
    Panel17 = fire_value(values, "Panel17", "Abminderungsfaktor kE", "", "0,0436", 10, 132);
    Panel3 = fire_value(values, "Panel3", "Vollplast. Biegemoment Mpl", "Nm", "406,56", 500, 20);
    Panel24 = fire_value(values, "Panel24", "zul. Biegespannung", "N/mm²", "0", 500, 48);
    Panel10 = fire_value(values, "Panel10", "Elatizitätsmodul E (20°)", "N/mm²", "", 500, 76);
    Panel12 = fire_value(values, "Panel12", "el. Widerstandsmoment Wel", "mm³", "", 500, 104);
    Panel11 = fire_value(values, "Panel11", "el. Trägheitsmoment Jel", "mm⁴", "", 500, 132);
    Edit1 = fire_edit(values, "Edit1", "max d zul", 10, 166);
    Edit3 = fire_edit(values, "Edit3", "max d vorh", 330, 166);
    Edit2 = fire_edit(values, "Edit2", "proz überschritten", 650, 166);

    auto* check = new TGroupBox(this);
    check->setCaption(QStringLiteral("Nachrechnung für den Brandfall"));
    check->setBounds(8, 338, 984, 282);
    auto* spans = new TPanel(check);
    spans->setCaption(QStringLiteral("Spannweiten L, Max. Durchbiegung"));
    spans->setBounds(10, 18, 560, 20);
    StringGrid1 = new TStringGrid(check);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(10, 40, 560, 232);
    StringGrid1->setColCount(8);
    StringGrid1->setRowCount(6);
    StringGrid1->setFixedRows(2);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };
    Panel26 = fire_value(check, "Panel26", "ZV max", "", "0", 590, 18);
    Panel25 = fire_value(check, "Panel25", "v max", "", "0", 590, 46);
    Panel19 = fire_value(check, "Panel19", "% Ausnutzung", "%", "0", 590, 74);
    Panel21 = fire_value(check, "Panel21", "max L", "mm", "0", 590, 102);
    Panel20 = fire_value(check, "Panel20", "max. Durchbiegung", "mm", "0", 590, 130);
    Panel22 = fire_value(check, "Panel22", "", "", "0", 590, 166);
    Panel23 = fire_value(check, "Panel23", "", "", "0", 590, 194);
    Panel18 = fire_value(check, "Panel18", "Fkorr", "", "0", 590, 230);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAlign(alBottom);
}

void Tbrand::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    static const int widths[5] = {60, 70, 50, 100, 100};
    for (int i = 0; i < 5; ++i)
        if (StringGrid1->colWidths(i) != widths[i])
            StringGrid1->setColWidths(i, widths[i]);
    const int n = fire_sections();
    if (StringGrid1->rowCount() != n + 4)
        StringGrid1->setRowCount(n + 4);
    TCanvas* cv = StringGrid1->Canvas();
    cv->Font().setColor(clBlue);
    auto right = [&](const QString& text) { cv->TextOut(rect.Right - cv->TextWidth(text) - 3, rect.Top + 3, text); };
    static const char* titles[5] = {"Abschnitte", "Abstand von", "bis", "max. Durchbiegung", "max. Moment"};
    static const char* units[5] = {"", "[mm]", "[mm]", "[mm]", "[Nm]"};
    if (r == 0 && c < 5)
        right(QString::fromUtf8(titles[c]));
    if (r == 1 && c < 5)
        right(QString::fromUtf8(units[c]));
    if (c == 0 && r >= 2 && r <= n + 2)
        right(FormatFloat(QStringLiteral("- 0 -"), r - 1));
    if (r >= 2 && c >= 1) {
        cv->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        right(StringGrid1->cells(c, r));
    }
}
