#pragma once
// Window state for the report variable tests: the program's windows, German
// number format, German user interface and print country, no module report
// current and every row data set at record 0.
#include "program_windows.h"

#include "Buttons.h"
#include "Druck1.h"
#include "Menus.h"
#include "PaintControls.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "UserDataSet.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QVariant>

namespace report_test {

inline void reset_report_state()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);
    Drucken->Land1->setTag(0);
    for (TMenuItem* m : {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3,
                         ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5})
        m->setTag(0);
}

inline void set_module(int module)
{
    TMenuItem* items[] = {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3,
                          ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5};
    for (int m = 1; m <= 5; ++m)
        items[m - 1]->setTag(m == module ? 1 : 0);
}

inline void set_record(const char* dataSet, int recNo, int count)
{
    UserDataSet& set = DataModule1->userDataSet(QLatin1String(dataSet));
    set.setRangeEndCount(count);
    set.setRecNo(recNo);
}

// The lines of a report list, kept in a list box or a memo.
inline TStrings& rows(TListBox* list)
{
    return list->items();
}
[[maybe_unused]] inline TStrings& rows(TMemo* memo)
{
    return memo->lines();
}

// The provider's answer as a text; "<unknown>" for a name it does not know.
inline QString value(const QString& name)
{
    const QVariant v = report_variable(name);
    return v.isValid() ? v.toString() : QStringLiteral("<unknown>");
}

}
