#include "ConstructionCheck.h"

#include "Buttons.h"
#include "CategoryPanels.h"
#include "Dialogs.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Menus.h"
#include "Pu_tx_de_fbu.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"

#include "StaticsAccess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimer>

#include <exception>
#include <functional>

namespace construction_check {
namespace {

// How long each thing the check waits for may take before it counts as not
// coming: far more than any machine needs, however busy (a run takes well
// under a second alone); what did not come is named with it.
constexpr int kDeadlineSeconds = 60;

QString not_within(const char* what)
{
    return QStringLiteral("%1 within %2 s").arg(QLatin1String(what)).arg(kDeadlineSeconds);
}

// Asks the windows for the painting a screen gives them: the checks of a
// portal and of a ceiling rail on anchors run with that painting.
void paint_windows()
{
    for (QWidget* w : {static_cast<QWidget*>(Statik1.get()), static_cast<QWidget*>(Graph01.get())})
        if (w && w->isVisible())
            w->repaint();
}

// Lets the program work (its events, its timers, its painting) until
// `done` holds; false when the deadline passed first. It never waits for a
// time or a number of turns: a busy machine only makes it take longer.
bool comes_in_time(const std::function<bool()>& done)
{
    QDeadlineTimer until(kDeadlineSeconds * 1000);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents);
        if (done())
            return true;
        if (until.hasExpired())
            return false;
        // Until the next event or a hundredth of a second, whichever first.
        QEventLoop idle;
        QTimer wake;
        wake.setSingleShot(true);
        QObject::connect(&wake, &QTimer::timeout, &idle, &QEventLoop::quit);
        wake.start(10);
        idle.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QJsonArray message_list(const ScriptedDialogHost& host, size_t from)
{
    QJsonArray out;
    const auto& all = host.messages();
    for (size_t i = from; i < all.size(); ++i)
        out.append(all[i].text);
    return out;
}

QString joined(const QJsonArray& texts)
{
    QStringList parts;
    for (const QJsonValue& v : texts)
        parts << v.toString();
    return parts.join(QLatin1Char('\n'));
}

QJsonObject results_page()
{
    TStatik1* s = Statik1;
    QJsonObject r;
    r.insert("stress", s->maxBS->caption());
    r.insert("allowedStress", s->Panel11->caption());
    r.insert("momentMax", s->maxM->caption());
    r.insert("momentMaxAt", s->BL1->caption());
    r.insert("momentMin", s->minM->caption());
    r.insert("momentMinAt", s->BL2->caption());
    r.insert("deflectionMax", s->maxD->caption());
    r.insert("deflectionMaxAt", s->DL1->caption());
    r.insert("deflectionMin", s->minD->caption());
    r.insert("deflectionMinAt", s->DL2->caption());
    r.insert("deflectionRating", s->Panel16nn->caption());
    QStringList section;
    for (int i = 0; i < s->Memo4->lines().Count(); ++i)
        section << s->Memo4->lines().Strings(i);
    r.insert("deflectionSection", section.join(QLatin1Char('\n')).trimmed());
    return r;
}

// The rows of a result grid from row 2 on that hold anything, each as the
// texts its cells show.
template <class Cell>
QJsonArray grid_rows(TStringGrid* g, const Cell& cell)
{
    QJsonArray rows;
    for (int r = 2; r < g->rowCount(); ++r) {
        QJsonArray cells;
        bool any = false;
        for (int c = 0; c < g->colCount(); ++c) {
            const QString t = cell(c, r);
            any = any || !t.trimmed().isEmpty();
            cells.append(t);
        }
        if (any)
            rows.append(cells);
    }
    return rows;
}

// The bearing reactions: designation, x, y, the allowed and existing
// force in the main direction, the fixing moment, the allowed and
// existing force across it (the grid's hidden columns 6 and 7 left out).
QJsonArray bearing_rows()
{
    QJsonArray out;
    TStringGrid* g = KBelastungen->StringGrid1;
    for (const QJsonValue& row : grid_rows(g, [g](int c, int r) { return g->cells(c, r); })) {
        const QJsonArray cells = row.toArray();
        QJsonObject o;
        const char* const keys[] = {"part", "x", "y", "mainAllowed", "main", "moment", nullptr, nullptr,
                                    "acrossAllowed", "across"};
        for (int c = 0; c < 10 && c < cells.size(); ++c)
            if (keys[c])
                o.insert(QLatin1String(keys[c]), cells[c].toString().trimmed());
        out.append(o);
    }
    return out;
}

// The anchor overview as its cells show (the profile-holder case halves
// the stored resultant on screen).
QJsonArray anchor_rows()
{
    TDuebel* d = Duebel;
    TStringGrid* g = d->StringGrid1;
    QJsonArray out;
    for (const QJsonValue& row : grid_rows(g, [d](int c, int r) { return d->displayed_cell(c, r); })) {
        QJsonArray cells;
        for (const QJsonValue& c : row.toArray())
            cells.append(c.toString().trimmed());
        out.append(cells);
    }
    return out;
}

// The portal's member rows as the frame page shows them: per member the
// seven read-outs of its group, for the members the portal has (the group
// of a level it lacks is disabled).
QJsonArray portal_rows()
{
    struct Member {
        const char* category;
        const char* panels[7];
    };
    static const Member members[] = {
        {"CategoryPanel23", {"Panel215", "Panel217", "Panel210", "Panel208", "Panel203", "Panel202", "Panel290"}},
        {"CategoryPanel28", {"Panel185", "Panel184", "Panel196", "Panel194", "Panel243", "Panel188", "Panel295"}},
        {"CategoryPanel26", {"Panel275", "Panel277", "Panel270", "Panel268", "Panel278", "Panel262", "Panel301a"}},
        {"CategoryPanel24", {"Panel361", "Panel237", "Panel230", "Panel376", "Panel280", "Panel381", "Panel385"}},
        {"CategoryPanel25", {"Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390"}},
    };
    const char* const keys[] = {"momentMin", "momentMax", "stress", "allowedStress", "deflection", "ratio",
                                "utilisation"};
    QJsonArray out;
    for (const Member& m : members) {
        auto* category = Statik1->findChild<TCategoryPanel*>(QLatin1String(m.category));
        if (!category || category->isHidden() || !category->isEnabled())
            continue;
        QJsonObject o;
        o.insert("member", category->caption());
        for (int q = 0; q < 7; ++q)
            if (auto* p = Statik1->findChild<TPanel*>(QLatin1String(m.panels[q])))
                o.insert(QLatin1String(keys[q]), p->caption().trimmed());
        out.append(o);
    }
    return out;
}

bool portal_kind()
{
    return konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down();
}

// Refuses the file with the first of `reasons` that says anything: every
// refusal names its reason, the last of the list being one that always does.
void refuse(Outcome& out, std::initializer_list<QString> reasons)
{
    for (const QString& r : reasons)
        if (!r.trimmed().isEmpty()) {
            out.refusal = r;
            break;
        }
    if (out.refusal.trimmed().isEmpty())
        out.refusal = QStringLiteral("refused for a reason the check could not read");
    out.json.insert("refused", out.refusal);
}

}  // namespace

Outcome check_file(const QString& path)
{
    Outcome out;
    const QString file = QFileInfo(path).absoluteFilePath();
    ScriptedDialogHost host;
    // The main window with the workbench and the editor in it, as in the
    // program: their canvases paint what the run left to be painted.
    ZelPlan->Show();
    Graph01->Show();
    Statik1->Show();

    // File > Open, the file chosen in the dialog: opened once the editor
    // names it, refused once a message came instead.
    Graph01->Panel34->setCaption(QString());
    host.answerFile(file);
    const QString openedCaption = lookup_text(311) + QLatin1Char(' ') + file;
    const auto namedInEditor = [&] { return Graph01->Panel34->caption() == openedCaption; };
    QString failure;
    bool openingEnded = true;
    try {
        ZelPlan->ffnen2->Click();
        openingEnded = comes_in_time([&] { return namedInEditor() || !host.messages().empty(); });
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    const QJsonArray opening = message_list(host, 0);
    if (!failure.isEmpty() || !namedInEditor()) {
        out.json.insert("messages", opening);
        refuse(out, {failure, joined(opening),
                     openingEnded ? QStringLiteral("the editor names \"%1\", not the file").arg(Graph01->Panel34->caption())
                                  : not_within("the file did not open")});
        return out;
    }

    // "Ergebnisse + AUTO". The run is over when a check stopped it (it
    // releases automatic recalculation), when an error box came, or, with
    // automatic recalculation still down, once the painting that completes
    // some runs' checks (a portal's members, a ceiling rail's diagram) came.
    const size_t before = host.messages().size();
    const auto errorShown = [&] {
        for (size_t i = before; i < host.messages().size(); ++i)
            if ((host.messages()[i].flags & 0xF0) == MB_ICONERROR)   // the icon's bits
                return true;
        return false;
    };
    const auto runOver = [&] {
        return errorShown() || !ZelPlan->SpeedButton28->down() || awaited_painted_checks() == PaintedChecks::None;
    };
    bool runEnded = true;
    try {
        ZelPlan->SpeedButton25->Click();
        paint_windows();
        runEnded = comes_in_time(runOver);
        // A portal's results page fills itself tick by tick, the canvas
        // painted between the ticks (its member checks come with that
        // paint): the ticks come now, one after the other, until the page
        // says it is complete.
        if (runEnded && PU_TX_DE_FB.existing() && PU_TX_DE_FB->Timer2->enabled()) {
            runEnded = comes_in_time([&] {
                if (PU_TX_DE_FB->Timer2->enabled()) {
                    PU_TX_DE_FB->Timer2->fire();
                    paint_windows();
                }
                return !PU_TX_DE_FB->Timer2->enabled() && runOver();
            });
            if (!runEnded)
                failure = not_within("the portal's results page was not complete");
        } else if (!runEnded) {
            failure = not_within("the calculation did not end");
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    QJsonArray messages = opening;
    for (const QJsonValue& m : message_list(host, before))
        messages.append(m);
    for (const QString& u : host.unexpected())
        messages.append(u);

    // A portal's results stand on the frame page; the rail's read-outs are
    // not its results.
    if (portal_kind())
        out.json.insert("portal", portal_rows());
    else
        out.json.insert("results", results_page());
    out.json.insert("bearings", bearing_rows());
    // A portal's anchor overview is written when the user opens it.
    if (portal_kind() && failure.isEmpty() && ZelPlan->SpeedButton28->down()) {
        host.onShowModal([](QWidget*) { return int(mrOk); });
        try {
            ZelPlan->SpeedButton31->Click();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    if (Duebel.existing())
        out.json.insert("anchors", anchor_rows());
    else
        out.json.insert("anchors", QJsonArray());
    // The warnings the page lists; its empty lines only space them out.
    QJsonArray warnings;
    for (int i = 0; i < Statik1->Memo1->lines().Count(); ++i)
        if (!Statik1->Memo1->lines().Strings(i).trimmed().isEmpty())
            warnings.append(Statik1->Memo1->lines().Strings(i));
    out.json.insert("warnings", warnings);
    out.json.insert("messages", messages);
    // A run that stopped at a check releases automatic recalculation; one
    // that an error ended shows the error box.
    if (!failure.isEmpty() || errorShown() || !ZelPlan->SpeedButton28->down())
        refuse(out, {failure, joined(message_list(host, before)), lookup_text(461),
                     QStringLiteral("the calculation stopped: automatic recalculation is off")});
    return out;
}

}  // namespace construction_check
