#pragma once
// What the statics report's tests and its benchmark share: a wall
// construction to calculate.
#include "ADODB.h"
#include "Brandu.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace statics_report_fixture {

// The text of a written report, or nothing when it cannot be read.
inline QString pdf_text(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every message box the program showed, "title: text", one a line.
inline QString messages_said(const ScriptedDialogHost& host)
{
    QStringList said;
    for (const auto& m : host.messages())
        said << m.caption + QStringLiteral(": ") + m.text;
    return said.join(QLatin1Char('\n'));
}

inline void append_row(const char* lk, const QString& bauteil, double x,
                       std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    q->Append();
    q->FieldByName("LK").setAsString(QLatin1String(lk));
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    for (const auto& [name, v] : fields) {
        if (v.typeId() == QMetaType::QString)
            q->FieldByName(QLatin1String(name)).setAsString(v.toString());
        else
            q->FieldByName(QLatin1String(name)).setAsFloat(v.toDouble());
    }
    q->Post();
}

// A wall construction of `elements` rows: a 4 m rail, bearings every metre
// and point loads, moments and distributed loads between them.
inline void build_wall_construction(int elements)
{
    DataModule1->ADOConnection_BE->BeginTrans();
    append_row("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 4.0}});
    append_row("LL", QString(), 0, {{"Text01", QStringLiteral("A")}});
    append_row("LL", QString(), 2000, {{"Text01", QStringLiteral("B")}});
    append_row("FL", QString(), 4000, {{"Text01", QStringLiteral("C")}});
    for (int i = 0; i < elements - 4; ++i) {
        const double x = 50.0 + 3900.0 * i / std::max(1, elements - 4);
        switch (i % 3) {
        case 0:
            append_row("KF", QString(), x, {{"Kraft1", 0.1 + 0.002 * i}, {"Richtung", 0},
                                            {"Text01", QStringLiteral("F%1").arg(i)}});
            break;
        case 1:
            append_row("MO", QString(), x, {{"Kraft1", 5.0 * i}});
            break;
        default:
            append_row("QK", QString(), x, {{"XL1", 100}, {"Kraft1", 0.2}, {"Text01", QStringLiteral("q%1").arg(i)}});
            break;
        }
    }
    DataModule1->ADOConnection_BE->CommitTrans();
}

// Answers the print dialog with the copies given and "OK" (print mode) or
// "weiter".
inline void confirm_print_dialog(ScriptedDialogHost& host, const QString& copies = QStringLiteral("1"))
{
    host.onShowModal([copies](QWidget* w) {
        auto* d = dynamic_cast<TDrucken*>(w);
        if (!d)
            return 0;
        d->Edit1->setText(copies);
        (d->Button1->visible() ? d->Button1 : d->Button4)->Click();
        return 1;
    });
}

// A fire case that holds, with the values its calculation shows.
inline void fire_case_state()
{
    ZelPlan->feuer->setTag(1);
    ZelPlan->feuer1->setTag(1);  // the fire-case check has run
    // The 40/45/3 rail: Wel 4.83 cm^3, alpha 1.4; ky 0.6 at 235 N/mm^2 gives
    // Mpl,theta = 6760 * 0.6 * 235 = 953.2 Nm; the limit L^2/(400 h) of the
    // 2 m span with h = 45 mm is 222.2 mm.
    brand->Edit2->setText("0,8");
    brand->Edit1->setText("222,22");
    brand->Panel5->setCaption("6760");    // Wpl, mm^3
    brand->Panel12->setCaption("4830");   // Wel, mm^3
    brand->Panel3->setCaption("953,16");  // Mpl,theta,R, Nm
    brand->Panel7->setCaption("235");
    brand->Panel9->setCaption("0,60");
    brand->Panel17->setCaption("0,50");
    brand->Panel16->setCaption("90");
    brand->Panel6->setCaption("S235");
    Statik1->maxBS->setCaption("10");
    Statik1->Panel11->setCaption("235");
}

}  // namespace statics_report_fixture
