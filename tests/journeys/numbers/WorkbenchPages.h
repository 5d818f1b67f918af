// The workbench's pages show no tabs: a user brings one up with the main
// window's page buttons ("Bauteile", "Lasten", "Maßstab", "Ebenen" ...).
// The walks use them to reach the fields on those pages.
#pragma once

#include "Journey.h"
#include "JourneyBuild.h"

#include "Buttons.h"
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
// A field the workbench enables only in a construction of another
// orientation (the section of the levels page: a ceiling's construction) is
// typed into there too.
struct PageConstruction {
    const char* page;      // the page's name, or the field's where `enables`
    const char* kind;      // the kind's picture in the design pre-selection
    bool pipeClampOption;  // the option "RS" on first
    bool enables = false;  // the construction enables the field `page` names
};
inline const PageConstruction kPageConstructions[] = {
    {"TabSheet8", "SpeedButton3", false},      // "Rohrleitungen": the pipe run
    {"RS_DE", "SpeedButton8", true},           // the pipe clamp
    {"Edit4", "SpeedButton37", false, true},   // the levels page's section: a ceiling
};

// The construction whose page holds the field, while that page is not the
// one shown, or that enables the disabled field; null for any other field.
inline const PageConstruction* construction_for(const TControl* e)
{
    for (const PageConstruction& c : kPageConstructions)
        if (c.enables && e->objectName() == QLatin1String(c.page) && !e->isEnabled())
            for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
                if (p->objectName() == QLatin1String("Statik1"))
                    return &c;
    for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
        if (auto* sheet = dynamic_cast<TTabSheet*>(p))
            for (const PageConstruction& c : kPageConstructions)
                if (!c.enables && sheet->objectName() == QLatin1String(c.page))
                    return sheet->pageControl() && sheet->pageControl()->activePage() == sheet ? nullptr : &c;
    return nullptr;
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
        QTest::mouseClick(b, Qt::LeftButton);
    else
        box->reject();
}

}  // namespace number_journey
