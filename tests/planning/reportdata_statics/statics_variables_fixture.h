#pragma once
// The program's windows for the tests of the statics report's variables:
// German texts and separators, no construction kind switch down, and the
// report rows a test writes into the report lists.
#include "program_windows.h"

#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "ReportRun.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "UserDataSet.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QString>
#include <QStringList>

namespace statics_variables {

// The provider's answer as a text; a test failure when the name is unknown.
inline QString ask(const QString& name)
{
    const QVariant v = report_variable(name);
    if (!v.isValid())
        QTest::qFail(qPrintable(QStringLiteral("unknown report variable ") + name), __FILE__, __LINE__);
    return v.toString();
}

inline QString text10(int n)
{
    return lookup_text(n, 10);
}

inline void set_rec_no(const char* dataSet, int row)
{
    DataModule1->userDataSet(QLatin1String(dataSet)).setRecNo(row);
}

inline void german_settings()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);
    Drucken->Land1->setTag(0);
}

}  // namespace statics_variables
