// The workbench's pages show no tabs: a user brings one up with the main
// window's page buttons ("Bauteile", "Lasten", "Maßstab", "Ebenen" ...).
// The walks use them to reach the fields on those pages.
#pragma once

#include "Journey.h"
#include "JourneyBuild.h"

#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <functional>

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

// Pages of the workbench that a page button shows only in a construction
// of their own kind: the walks build that construction as a user does (File
// > New and the kind's picture in the design pre-selection, the pipe clamp
// with its option on) and type into the page's fields there.
// A field a window enables or shows only in a construction of another
// kind (the section of the levels page: a ceiling's construction; the
// portal's heights of levels 2 and 3: a portal's) is typed into there too.
struct PageConstruction {
    const char* page;      // the page's name, or where `enables` the fields as "window.field ..."
    const char* kind;      // the kind's picture in the design pre-selection
    bool pipeClampOption;  // the option "RS" on first
    bool enables = false;  // the construction enables or shows the fields `page` names
};
inline const PageConstruction kPageConstructions[] = {
    {"TabSheet8", "SpeedButton3", false},      // "Rohrleitungen": the pipe run
    {"RS_DE", "SpeedButton8", true},           // the pipe clamp
    {"Statik1.Edit4", "SpeedButton37", false, true},   // a ceiling
    {"PU_TX_DE_FB.Edit_EB2 PU_TX_DE_FB.Edit_EB3", "SpeedButton6", false, true},   // a portal on the floor
};

// The construction whose page holds the field, while that page is not the
// one shown, or that enables the disabled (or hidden) field; null for any
// other field.
inline const PageConstruction* construction_for(const TControl* e)
{
    if (!e->isEnabled() || e->isHidden())
        for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
            if (dynamic_cast<TForm*>(p)) {
                const QString key = p->objectName() + QLatin1Char('.') + e->objectName();
                for (const PageConstruction& c : kPageConstructions)
                    if (c.enables && QString::fromLatin1(c.page).split(QLatin1Char(' ')).contains(key))
                        return &c;
            }
    for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
        if (auto* sheet = dynamic_cast<TTabSheet*>(p))
            for (const PageConstruction& c : kPageConstructions)
                if (!c.enables && sheet->objectName() == QLatin1String(c.page))
                    return sheet->pageControl() && sheet->pageControl()->activePage() == sheet ? nullptr : &c;
    return nullptr;
}

// A level of the portal ticked on the frame page of the workbench, as a
// user ticks it: the level's group opened at its header, then its box.
inline bool tick_portal_level(journey::Journey& j, const char* group, const char* box, QString* why)
{
    QWidget* statik = j.find(QStringLiteral("Statik1"));
    auto* panel = statik ? dynamic_cast<TCategoryPanel*>(j.find(QString::fromLatin1(group), statik)) : nullptr;
    auto* tick = statik ? dynamic_cast<TCheckBox*>(j.find(QString::fromLatin1(box), statik)) : nullptr;
    if (!panel || !tick || !panel->isVisible() || !panel->isEnabled()) {
        *why = QStringLiteral("the workbench does not offer %1 (no portal)").arg(QLatin1String(box));
        return false;
    }
    if (tick->checked())
        return true;
    if (panel->collapsed())
        j.click_point(panel, QPoint(panel->width() / 2, 12));   // opens the level's group
    if (!tick->isVisible() || !tick->isEnabled()) {
        *why = QStringLiteral("%1 cannot be ticked").arg(QLatin1String(box));
        return false;
    }
    j.click(QString::fromLatin1(box), statik);
    return tick->checked();
}

// Puts the window in the state in which a user can type into the field
// that it shows disabled or hides until he chooses so in the window or on
// the workbench: the medium "other" for a pipe dialog's density, levels 2
// and 3 of the portal for their heights. False, with why, where the field
// is of no such kind, or the construction offers no such choice.
inline bool choose_state_for(journey::Journey& j, TForm* form, TControl* e, QString* why)
{
    const QString field = e->objectName();
    if (field == QLatin1String("Edit41")) {
        // The medium button goes round water, gas and the other medium:
        // only the other medium's density is typed.
        for (int i = 0; i < 3 && !e->isEnabled(); ++i) {
            TSpeedButton* medium = nullptr;
            for (auto* b : form->findChildren<TSpeedButton*>(QStringLiteral("SpeedButton1")))
                if (b->isVisible() && b->isEnabled())
                    medium = b;
            if (!medium) {
                *why = QStringLiteral("the window offers no medium button");
                return false;
            }
            j.click(medium, QStringLiteral("SpeedButton1"));
        }
        if (!e->isEnabled())
            *why = QStringLiteral("no medium enables the density");
        return e->isEnabled();
    }
    if (form->objectName() == QLatin1String("PU_TX_DE_FB")
        && (field == QLatin1String("Edit_EB2") || field == QLatin1String("Edit_EB3"))) {
        // Both levels at once: once the portal is taken over, the
        // workbench no longer offers its levels, and the portal window
        // shows the heights of the levels ticked before.
        if (!tick_portal_level(j, "CategoryPanel20", "CheckBoxEB2", why)
            || !tick_portal_level(j, "CategoryPanel21", "CheckBoxEB3", why))
            return false;
        // The portal window shows a level's height as it paints the level.
        j.wait_for([e] { return e->isVisible(); }, QStringLiteral("the height of %1 in the portal window").arg(field), 3000);
        return true;
    }
    return false;
}

inline void build_construction(journey::Journey& j, const PageConstruction& c)
{
    j.step(QStringLiteral("a new construction whose page %1 shows").arg(QLatin1String(c.page)));
    if (c.pipeClampOption)
        journey::set_pipe_clamp_option(j, true);
    journey::new_of_kind(j, QString::fromLatin1(c.kind));
}

// The fields a walk could not reach in the construction it walks, kept by
// the construction that shows them and walked there afterwards.
template <class Field>
class DeferredFields {
public:
    // Keeps the field for its construction; false where there is none, or
    // its construction is the one walked now.
    bool defer(TForm* form, TControl* e, const Field& field)
    {
        const PageConstruction* c = construction_for(e);
        if (!c || walking_.contains(c))
            return false;
        auto& windows = fields_[c];
        if (windows.isEmpty() || windows.back().first != form)
            windows.append(std::pair<QPointer<TForm>, QList<Field>>(form, {}));
        windows.back().second << field;
        return true;
    }
    // Builds each construction that has fields kept (`building` is true
    // meanwhile) and walks their windows there.
    void walk(journey::Journey& j, bool* building, const std::function<void(TForm*, const QList<Field>&)>& walkWindow)
    {
        for (const PageConstruction& c : kPageConstructions) {
            const auto windows = fields_.value(&c);
            if (windows.isEmpty())
                continue;
            *building = true;
            build_construction(j, c);
            *building = false;
            walking_.insert(&c);
            for (const auto& [form, fields] : windows)
                if (form)
                    walkWindow(form, fields);
        }
    }

private:
    QHash<const PageConstruction*, QList<std::pair<QPointer<TForm>, QList<Field>>>> fields_;
    QSet<const PageConstruction*> walking_;
};

// The window shown and the field visible, enabled and writable: the tab of
// a page control that holds the field chosen as a user chooses it, a page
// without a tab by its page button. False, with why, when the field cannot
// be typed into.
// A window a user opens with a button of its own (not shown out of its
// flow) is opened by `open`.
inline bool bring_into_view(journey::Journey& j, TForm* form, TControl* e, QString* why,
                            const std::function<void()>& open = {})
{
    QString notChosen;   // why the state that shows the field could not be chosen
    try {
        if (!form->isVisible()) {
            // A window hidden while it held the focus keeps it on a
            // desktop without a window manager, and its next showing
            // is never activated: the focus goes to the main window
            // first, as a window manager hands it back.
            if (QWidget* main = j.main_window(); main && QGuiApplication::focusWindow() == form->windowHandle()) {
                main->activateWindow();
                j.wait_for([main] { return main->isActiveWindow(); }, QStringLiteral("the main window to take the focus back"));
            }
            if (open)
                open();
            else
                form->Show();
            journey::Journey::settle(200);
        }
        for (QWidget* p = e->parentWidget(); p && p != form; p = p->parentWidget())
            if (auto* sheet = dynamic_cast<TTabSheet*>(p))
                if (TPageControl* pc = sheet->pageControl(); pc && pc->activePage() != sheet && pc->isVisible()) {
                    if (!sheet->tabVisible()) {
                        if (!show_page_by_button(j, pc, sheet, why))
                            return false;
                        continue;
                    }
                    j.click_tab(pc->objectName(), journey::plain(sheet->caption()).trimmed(), form);
                }
        if (form->isVisible() && (!e->isEnabled() || e->isHidden()))
            choose_state_for(j, form, e, &notChosen);
    } catch (const journey::StepFailed& f) {
        *why = f.what;
        return false;
    }
    if (!form->isVisible())
        *why = QStringLiteral("the window does not show");
    else if (!e->isVisible())
        *why = QStringLiteral("the field is not shown");
    else if (!e->isEnabled())
        *why = QStringLiteral("the field is disabled");
    else if (auto* edit = dynamic_cast<TEdit*>(e); edit && !edit->lineEdit())
        *why = QStringLiteral("the field has no line to type into");
    else if (edit && edit->readOnly())
        *why = QStringLiteral("the field is read-only");
    if (!why->isEmpty() && !notChosen.isEmpty())
        *why += QStringLiteral(" (") + notChosen + QLatin1Char(')');
    return why->isEmpty();
}

// A message the walk meets is taken in as a user does who goes on: OK,
// else No, Cancel or Yes, so that nothing is placed or saved by the answer.
inline void acknowledge(QMessageBox* box)
{
    QAbstractButton* b = nullptr;
    for (auto k : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes})
        if (!b)
            b = box->button(k);
    if (b)
        journey::mouse_click(b, Qt::LeftButton);
    else
        box->reject();
}

}  // namespace number_journey
