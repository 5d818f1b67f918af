#include "datenforu.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"

FormRef<Tdatenformular> datenformular;

namespace {

TEdit* make_edit(QWidget* parent, const char* name, const char* text, int left, int top, const char* label = nullptr)
{
    if (label) {
        auto* l = new TLabel(parent);
        l->setCaption(QString::fromUtf8(label));
        l->setBounds(left - 110, top + 3, 106, 16);
    }
    auto* e = new TEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setText(QString::fromUtf8(text));
    e->setBounds(left, top, 70, 21);
    return e;
}

TPanel* make_panel(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 40)
{
    auto* p = new TPanel(parent);
    p->setObjectName(QString::fromUtf8(name));
    p->setCaption(QString::fromUtf8(caption));
    p->setBounds(left, top, width, 21);
    return p;
}

TCheckBox* make_check(QWidget* parent, const char* name, int left, int top)
{
    auto* c = new TCheckBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setBounds(left, top, 17, 17);
    return c;
}

}

Tdatenformular::Tdatenformular()
{
    setObjectName(QStringLiteral("datenformular"));
    setCaption(QStringLiteral("datenformular"));
    setClientWidth(760);
    setClientHeight(420);

    Edit1 = make_edit(this, "Edit1", "0", 120, 8, "wand links x=");
    CheckBox2 = make_check(this, "CheckBox2", 196, 10);
    WL = make_panel(this, "WL", "-1", 220, 8);
    WL1 = make_panel(this, "WL1", "-1", 264, 8);
    Edit2 = make_edit(this, "Edit2", "0", 120, 34, "wand rechts x=");
    WR = make_panel(this, "WR", "-1", 220, 34);
    WR1 = make_panel(this, "WR1", "-1", 264, 34);
    Edit3 = make_edit(this, "Edit3", "0", 120, 60, "Decke y=");
    WD = make_panel(this, "WD", "-1", 220, 60);
    WD1 = make_panel(this, "WD1", "-1", 264, 60);
    Edit4 = make_edit(this, "Edit4", "0", 120, 86, "Fussboden y=");
    CheckBox1 = make_check(this, "CheckBox1", 196, 88);
    WF = make_panel(this, "WF", "-1", 220, 86);
    WF1 = make_panel(this, "WF1", "-1", 264, 86);

    Edit6 = make_edit(this, "Edit6", "0", 120, 120, "Anzahl Sockel-F=");
    Edit5 = make_edit(this, "Edit5", "0", 120, 146, "x Sockel1F =");
    Edit7 = make_edit(this, "Edit7", "0", 120, 172, "B Sockel1F=");
    Edit8 = make_edit(this, "Edit8", "0", 120, 198, "H Sockel1F=");
    Edit15 = make_edit(this, "Edit15", "0", 120, 224, "Y=");
    Edit9 = make_edit(this, "Edit9", "0", 310, 146, "x Sockel2F =");
    Edit10 = make_edit(this, "Edit10", "0", 310, 172, "B Sockel2F=");
    Edit11 = make_edit(this, "Edit11", "0", 310, 198, "H Sockel2F=");
    Edit16 = make_edit(this, "Edit16", "0", 310, 224, "Y=");
    Edit12 = make_edit(this, "Edit12", "0", 500, 146, "x Sockel3F =");
    Edit13 = make_edit(this, "Edit13", "0", 500, 172, "B Sockel3F=");
    Edit14 = make_edit(this, "Edit14", "0", 500, 198, "H Sockel3F=");
    Edit17 = make_edit(this, "Edit17", "0", 500, 224, "Y=");
    sockel1 = make_panel(this, "sockel1", "0", 120, 250);
    sockel2 = make_panel(this, "sockel2", "0", 310, 250);
    sockel3 = make_panel(this, "sockel3", "0", 500, 250);
    sockel11 = make_panel(this, "sockel11", "0", 164, 250);
    sockel21 = make_panel(this, "sockel21", "0", 354, 250);
    sockel31 = make_panel(this, "sockel31", "0", 544, 250);

    lage0 = make_edit(this, "lage0", "2000", 430, 8, "Höhe Bauteil (0)");
    lagex0 = make_edit(this, "lagex0", "1000", 430, 34, "Abschnitt Bauteil (0)");
    Edit18 = make_edit(this, "Edit18", "1", 430, 60, "Anzahl");

    Fehler01 = make_panel(this, "Fehler01", "Zul. Kräfte (Fy2) werden überschritten. Siehe Lastreaktionen der Lager.",
                          8, 282, 740);
    Fehler02 = make_panel(this, "Fehler02", "Konstruktion überprüfen -> nicht stabil !!", 8, 300, 740);
    Fehler03 = make_panel(this, "Fehler03", "Knickkraft ist größer als Fkzul !  Konstruktion überprüfen.", 8, 318, 740);
    Fehler04 = make_panel(this, "Fehler04", "Konstruktion überschreitet den 5-fachen zulässigen Wert von 160 N/mm² !",
                          8, 336, 740);
    Fehler05 = make_panel(this, "Fehler05", "Fx für Lager eventuell zu groß !  Konstruktion oder Kräfte nachprüfen.", 8,
                          354, 740);
    Fehler06 = make_panel(this, "Fehler06", "Konstruktion überschreitet die zul. Grenzwerte im Brandfall!", 8, 372, 740);
    Fehler07 = make_panel(this, "Fehler07", "Konstruktion überschreitet die zul. Grenzwerte im Brandfall!", 8, 390, 740);

    auto* trastel = new TLabel(this);
    trastel->setCaption(QStringLiteral("Trastel F80"));
    trastel->setBounds(600, 90, 100, 16);
    ListBox1 = new TListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setBounds(600, 108, 150, 130);
    ListBox1->items().Add(QStringLiteral("a"));
    ListBox1->items().Add(QStringLiteral("d"));
    ListBox1->items().Add(QStringLiteral("f"));

    WL->OnClick = [this](TObject* s) { WLClick(s); };
}

building_environment::ChangeState Tdatenformular::currentState() const
{
    return {{StrToInt(WL->caption()), StrToInt(WR->caption()), StrToInt(WD->caption()), StrToInt(WF->caption())},
            {sockel1->caption(), sockel2->caption(), sockel3->caption()}};
}

building_environment::ChangeState Tdatenformular::checkedState() const
{
    return {{StrToInt(WL1->caption()), StrToInt(WR1->caption()), StrToInt(WD1->caption()), StrToInt(WF1->caption())},
            {sockel11->caption(), sockel21->caption(), sockel31->caption()}};
}

void Tdatenformular::WLClick(TObject*)
{
    const auto now = currentState();
    if (now == checkedState())
        return;
    if (Statik1)
        Statik1->CategoryPanel8Click(nullptr);
    TPanel* copies[] = {WL1, WR1, WD1, WF1};
    for (int i = 0; i < 4; ++i)
        copies[i]->setCaption(FormatFloat(QStringLiteral("0"), now.codes[i]));
    sockel11->setCaption(now.plinthKinds[0]);
    sockel21->setCaption(now.plinthKinds[1]);
    sockel31->setCaption(now.plinthKinds[2]);
}
