// The workbench's pages show no tabs: a user brings one up with the main
// window's page buttons ("Bauteile", "Lasten", "Maßstab", "Ebenen" ...).
// The walks use them to reach the fields on those pages.
#pragma once

#include "Journey.h"

#include "Buttons.h"
#include "ComCtrls.h"

namespace number_journey {

// The main window's buttons that choose a page of the workbench, in the
// order tried. The results button is left out: it starts a calculation.
inline const char* const kPageButtons[] = {"SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21",
                                          "SpeedButton22", "SpeedButton2",  "SpeedButton4",  "SpeedButton32",
                                          "SpeedButton7",  "SpeedButton9"};

// Shows the page through the first page button that brings it up; false,
// with why, when none shown and enabled does.
inline bool show_page_by_button(journey::Journey& j, TPageControl* pc, TTabSheet* sheet, QString* why)
{
    QWidget* main = j.main_window();
    if (!main) {
        *why = QStringLiteral("no main window");
        return false;
    }
    QStringList tried;
    for (const char* name : kPageButtons) {
        auto* b = dynamic_cast<TSpeedButton*>(j.find(QString::fromLatin1(name), main));
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        tried << QString::fromLatin1(name);
        j.click(QString::fromLatin1(name), main);
        journey::Journey::settle(150);
        if (pc->activePage() == sheet)
            return true;
    }
    *why = QStringLiteral("no page button of the main window shows the page \"%1\" (tried %2)")
               .arg(sheet->caption(), tried.join(QStringLiteral(", ")));
    return false;
}

}  // namespace number_journey
