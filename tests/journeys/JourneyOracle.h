#pragma once
// Same file, same answer: a set of reference constructions of every kind,
// each read as a user reads its answer (the results page, the warnings
// page, the anchor overview, the change mark, the report's text and its
// pages as pictures), and a reading compared with the one a fresh program
// gave for the same file. The fresh readings are taken in the same test
// run, one fresh program per reference, so the comparison says "this
// session answers as a fresh program does" and stays true when the program
// changes. Paths and dates are masked; the rest must be identical (pages:
// every dark pixel within two pixels of one of the other page).
#include "JourneyBuild.h"
#include "JourneyFace.h"
#include "report_pages.h"
#include "report_pictures.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Grids.h"
#include "TextLookup.h"
#include "TitleBlockValues.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <vector>

namespace oracle {

using journey::Journey;

struct Reference {
    const char* name;
    // A construction file: a fixture under tests/data/same_answer, or the
    // start of a shipped sample's name in the program folder; opened by
    // File > Open from a copy in the user's folder.
    const char* file;
    bool fixture;
    // A fixed-point module: its sample's button on the samples tab and the
    // module's window (no file).
    const char* sampleButton;
    const char* window;

    bool fixed_point() const { return sampleButton != nullptr; }
};

// Every kind of construction the program calculates and reports: rails on
// ceiling anchors (one with an overhang past its last anchor), a wall rail,
// a cantilever, a fire case, a portal of three levels, a pipe clamp, the
// four fixed-point modules and a sample of the customer edition.
inline const std::vector<Reference>& references()
{
    static const std::vector<Reference> all{
        {"ceiling_overhang", "ceiling_overhang.stk", true, nullptr, nullptr},
        {"ceiling_three", "ceiling_three.stk", true, nullptr, nullptr},
        {"wall_KH03", "KH_03", false, nullptr, nullptr},
        {"cantilever_KV11", "KV_11", false, nullptr, nullptr},
        {"fire_KF21", "KF_21", false, nullptr, nullptr},
        {"portal_three_levels", "portal_three_levels.stk", true, nullptr, nullptr},
        {"pipe_clamp", "pipe_clamp.stk", true, nullptr, nullptr},
        {"lbend_FP31", nullptr, false, "SpeedButton47", "LBogen"},
        {"ubend_FP32", nullptr, false, "SpeedButton48", "UBogen"},
        {"axial_FP33", nullptr, false, "SpeedButton49", "Axial"},
        {"trestle_FP34", nullptr, false, "SpeedButton50", "Festp_01"},
        {"customer_01", "G2BSP_Ovrik_01", false, nullptr, nullptr},
    };
    return all;
}

inline const Reference* reference(const QString& name)
{
    for (const Reference& r : references())
        if (name == QLatin1String(r.name))
            return &r;
    return nullptr;
}

// ------------------------------------------------------------ files

inline QString fixture_folder()
{
    return QDir(qEnvironmentVariable("PONTIX_SOURCE_DIR")).filePath(QStringLiteral("tests/data/same_answer"));
}

// The shipped sample whose file name starts with `start`, in the program folder.
inline QString shipped_sample(const QString& start)
{
    QDirIterator it(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString suffix = QFileInfo(f).suffix().toLower();
        if (QFileInfo(f).fileName().startsWith(start, Qt::CaseInsensitive)
            && (suffix == QLatin1String("stk") || suffix == QLatin1String("st2")))
            return f;
    }
    return {};
}

// The folder of the user's own where the references are opened from.
inline QString reference_folder()
{
    return journey::work_folder() + QStringLiteral("/references");
}

// A fresh copy of the reference's file in the user's folder, always under
// the same name (what a save of the session wrote there is overwritten).
inline QString fresh_copy(Journey& j, const Reference& r)
{
    const QString source = r.fixture ? QDir(fixture_folder()).filePath(QLatin1String(r.file)) : shipped_sample(QLatin1String(r.file));
    j.check(QFileInfo::exists(source), QStringLiteral("the reference %1 has no file (%2)").arg(QLatin1String(r.name), source));
    QDir().mkpath(reference_folder());
    const QString copy = reference_folder() + QLatin1Char('/') + QLatin1String(r.name) + QLatin1Char('.') + QFileInfo(source).suffix();
    QFile::remove(copy);
    j.check(QFile::copy(source, copy), QStringLiteral("cannot copy %1").arg(source));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// ------------------------------------------------------------ answering

// How the oracle's steps answer the windows they bring: a question to save
// first "Ja" (a construction without a file is saved under `own`), a file
// dialog the file to open or the PDF's name, the print dialog "weiter",
// the preview its close button (or Escape), any message "OK" (its text is
// kept: a refused report is part of the answer).
struct Answers {
    QString open, pdf, own;
    bool previewByEscape = false;
    bool yesToSave = true;  // else "Nein" to a question to save first
    QStringList messages;   // texts of the messages answered "OK"
    QStringList written;    // files a save wrote
    QStringList seen;       // every window, for a failure's text
    QStringList overview;   // the rows of an anchor overview shown as a modal window
    bool overviewShown = false;
    bool renewed = false;   // a fixed-point module's sample needed File > New first
};

// The rows an anchor overview's grid shows.
inline QStringList overview_rows(Journey& j, QWidget* overview)
{
    QStringList rows;
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), overview));
    if (grid)
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < grid->colCount(); ++c)
                cells << grid->cells(c, row).trimmed();
            if (!cells.join(QString()).isEmpty())
                rows << QStringLiteral("anchor overview row %1: %2").arg(row).arg(cells.join(QLatin1Char('|')));
        }
    return rows;
}

inline bool answer(Journey& j, Answers& a, QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        const QString text = box->text();
        if (box->button(QMessageBox::Yes)) {
            const bool yes = a.yesToSave || !box->button(QMessageBox::No);
            a.seen << QStringLiteral("question \"%1\" -> %2").arg(text, yes ? QStringLiteral("Ja") : QStringLiteral("Nein"));
            journey::mouse_click(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            return true;
        }
        a.messages << text.simplified();
        a.seen << QStringLiteral("message \"%1\" -> OK").arg(text.simplified());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (!ok && !box->buttons().isEmpty())
            ok = box->buttons().first();
        if (ok)
            journey::mouse_click(ok, Qt::LeftButton);
        else
            box->reject();
        return true;
    }
    if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
        const bool save = dlg->acceptMode() == QFileDialog::AcceptSave;
        const bool pdf = dlg->nameFilters().join(QLatin1Char(' ')).contains(QLatin1String("pdf"), Qt::CaseInsensitive);
        const QString name = pdf ? a.pdf : save ? a.own : a.open;
        a.seen << QStringLiteral("%1 -> %2").arg(pdf ? QStringLiteral("pdf dialog") : save ? QStringLiteral("save dialog") : QStringLiteral("open dialog"), name);
        if (name.isEmpty() || !dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            dlg->reject();
            return true;
        }
        if (save && !pdf)
            a.written << name;
        return Journey::type_file_name(dlg, name);
    }
    if (w->objectName() == QLatin1String("Drucken")) {
        // "weiter" (or "OK") shows once the dialog has looked at the print
        // system, and while a portal is the construction kind only once the
        // portal's results sequence behind it has ended: the timers of the
        // windows behind tick meanwhile, as they do while a user waits.
        auto wayOn = [&]() -> QWidget* {
            for (const char* name : {"Button4", "Button1"}) {
                QWidget* b = j.find(QLatin1String(name), w);
                if (b && b->isVisible() && b->isEnabled())
                    return b;
            }
            return nullptr;
        };
        Journey::comes_within(20000, [&] { return wayOn() != nullptr; }, true);
        QWidget* go = wayOn();
        if (!go) {
            a.seen << QStringLiteral("print -> no way on");
            j.cannot_answer(w, QStringLiteral("the print dialog offers neither \"weiter\" nor \"OK\""));
            return true;
        }
        a.seen << QStringLiteral("print -> %1").arg(journey::shown_text(go));
        journey::mouse_click(go, Qt::LeftButton, Qt::NoModifier, go->rect().center());
        return true;
    }
    if (w->objectName() == QLatin1String("Duebel")) {
        // A portal's anchor overview comes as a modal window.
        a.overview = overview_rows(j, w);
        a.overviewShown = true;
        a.seen << QStringLiteral("anchor overview -> closed");
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        return true;
    }
    if (w->objectName() == QLatin1String("ReportPreview")) {
        a.seen << QStringLiteral("preview -> %1").arg(a.previewByEscape ? QStringLiteral("Escape") : QStringLiteral("closed"));
        if (a.previewByEscape) {
            journey::key_click(w, Qt::Key_Escape);
        } else if (QWidget* close = w->findChild<QWidget*>(QStringLiteral("CloseButton"))) {
            journey::mouse_click(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
        } else {
            w->close();
        }
        return true;
    }
    return false;
}

inline void wait_quiet(Journey& j)
{
    j.wait_for([] { return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr; },
               QStringLiteral("the windows of the step to close"), 60000);
    j.settle(80);
}

// ------------------------------------------------------------ the main window

inline void show_page(Journey& j, const char* sheet)
{
    QWidget* main = j.main_window();
    auto* pc = dynamic_cast<TPageControl*>(j.find(QStringLiteral("PageControl1"), main));
    j.check(pc != nullptr, QStringLiteral("the main window shows no pages"));
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i)->objectName() == QLatin1String(sheet)) {
            j.click_tab(QStringLiteral("PageControl1"), journey::plain(pc->Pages(i)->caption()).trimmed(), main);
            return;
        }
    j.fail(QStringLiteral("the main window has no page %1").arg(QLatin1String(sheet)));
}

inline void menu(Journey& j, std::initializer_list<int> texts)
{
    QStringList path;
    for (int n : texts)
        path << journey::plain(lookup_text(n));
    j.choose_menu(path);
}

// ------------------------------------------------------------ reading

// One reading: "what: text" lines in order, and the report's PDF (empty
// when the report was refused; the refusal is a line).
struct Reading {
    QStringList lines;
    QString pdf;
    QStringList variable;   // the paths this reading's report may print
};

// Geometry is left out of a control's face: the answer is its text, tick,
// state and items.
inline QString without_place(QString seen)
{
    static const QRegularExpression place(QStringLiteral(" @-?\\d+,-?\\d+ \\d+x\\d+$"));
    return seen.remove(place);
}

// Paths of the user's folder read alike whichever folder the run had; a
// text of several lines stays on one line of the reading.
inline QString masked(QString text)
{
    text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    static const QRegularExpression path(QStringLiteral("/[^\\s\"]*test_journeys-[^/\\s\"]*"));
    text.replace(path, QStringLiteral("<folder>"));
    static const QRegularExpression date(
        QStringLiteral("\\b(\\d{1,2}\\.\\d{1,2}\\.\\d{4}|\\d{4}-\\d{2}-\\d{2}|\\d{1,2}/\\d{1,2}/\\d{4})\\b"));
    text.replace(date, QStringLiteral("<date>"));
    static const QRegularExpression time(QStringLiteral("\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"));
    return text.replace(time, QStringLiteral("<time>"));
}

// The installation's save counter ("Speichern unter" commands so far,
// five digits) that the cover page prints after the maker's address: it
// belongs to the machine, as the date does, not to the construction.
inline const QRegularExpression& save_counter()
{
    static const QRegularExpression counter(QRegularExpression::escape(title_block_company_line())
                                            + QStringLiteral("\\s+(\\d{5,})"));
    return counter;
}

// A report page's text with dates and the save counter masked and the
// lines that name a file of the user's folder masked whole (a long path is
// shortened or broken over lines wherever the width ends).
inline QString masked_page(QString text, const QStringList& variable)
{
    text.replace(save_counter(), title_block_company_line() + QStringLiteral(" <saves>"));
    QStringList names;
    for (const QString& v : variable)
        names << QFileInfo(v).completeBaseName();
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        bool names_file = line.contains(QLatin1String("test_journeys-"));
        for (const QString& n : names)
            names_file = names_file || (!n.isEmpty() && line.contains(n));
        // The columns pdftotext lays out move with the width of a masked
        // text: the words and their order are what the report says.
        out << (names_file ? QStringLiteral("<file>") : masked(line).simplified());
    }
    return out.join(QLatin1Char('\n'));
}

// The statics windows' read-outs of the page shown.
inline void read_face(Journey& j, Reading& r, const QString& what, const QStringList& forms)
{
    const QMap<QString, QString> face = journey::window_face(j.main_window(), forms);
    for (auto it = face.begin(); it != face.end(); ++it)
        r.lines << QStringLiteral("%1 %2: %3").arg(what, it.key(), masked(without_place(it.value())));
}

// The anchor overview's rows, when the construction offers it.
inline void read_anchor_overview(Journey& j, Answers& a, Reading& r)
{
    QWidget* button = j.find(QStringLiteral("SpeedButton31"), j.main_window());
    if (!button || !button->isVisible() || !button->isEnabled()) {
        r.lines << QStringLiteral("anchor overview: not offered");
        return;
    }
    a.overviewShown = false;
    j.click(QStringLiteral("SpeedButton31"), j.main_window());
    j.settle(300);
    wait_quiet(j);
    if (a.overviewShown) {
        r.lines << QStringLiteral("anchor overview: modal");
        r.lines << a.overview;
        return;
    }
    QWidget* overview = j.find(QStringLiteral("Duebel"));
    if (!overview || !overview->isVisible()) {
        r.lines << QStringLiteral("anchor overview: did not open");
        return;
    }
    r.lines << overview_rows(j, overview);
    overview->close();
    j.settle(200);
}

// The change mark of the editor's status line.
inline QString change_mark(Journey& j)
{
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    auto* bar = editor && editor->isVisible() ? dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), editor)) : nullptr;
    return bar && bar->Panels(0) ? bar->Panels(0)->text().trimmed() : QStringLiteral("<no status line>");
}

// The edition the program works in, as its edition page shows it pressed:
// "standard" or "customer". A fixed-point module opens no file, so its
// report is made in the edition a construction opened before chose.
inline QString edition(Journey& j)
{
    auto* customer = dynamic_cast<TSpeedButton*>(j.find(QStringLiteral("SB_4C"), j.main_window()));
    return customer && customer->down() ? QStringLiteral("customer") : QStringLiteral("standard");
}

// The report as a PDF (Datei > Speichern als PDF), or the refusal.
inline void read_report(Journey& j, Answers& a, Reading& r, const QString& pdf)
{
    QFile::remove(pdf);
    a.pdf = pdf;
    const int before = int(a.messages.size());
    journey::opened_on_desktop().removeAll(pdf);
    menu(j, {55, 236});
    j.wait_for([&] {
        return QApplication::activeModalWidget() == nullptr
               && ((QFileInfo(pdf).size() > 0 && journey::opened_on_desktop().contains(pdf)) || a.messages.size() > before);
    }, QStringLiteral("the report or its refusal"), 120000);
    wait_quiet(j);
    for (int i = before; i < a.messages.size(); ++i)
        r.lines << QStringLiteral("report message: %1").arg(masked(a.messages.at(i)));
    if (QFileInfo(pdf).size() > 0) {
        r.pdf = pdf;
        const report_pages::PdfText text = report_pages::read(pdf);
        r.lines << QStringLiteral("report pages: %1").arg(text.count());
        for (int p = 0; p < text.count(); ++p) {
            const QStringList lines = masked_page(text.pages.at(p), r.variable).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n)
                if (!lines.at(n).isEmpty())
                    r.lines << QStringLiteral("report page %1 line %2: %3").arg(p + 1).arg(n + 1).arg(lines.at(n));
        }
    } else {
        r.lines << QStringLiteral("report: none");
    }
}

// Opens the reference as a user does: a construction by File > Open from a
// fresh copy, a fixed-point module by its sample's button. Returns the
// copy opened (empty for a module).
inline QString open_reference(Journey& j, Answers& a, const Reference& ref)
{
    j.step(QStringLiteral("open the reference %1").arg(QLatin1String(ref.name)));
    // The reading's PDF goes there also when the first reference opened is
    // a fixed-point module's sample, which copies no file.
    QDir().mkpath(reference_folder());
    if (ref.fixed_point()) {
        a.open.clear();
        a.own.clear();
        auto offered = [&] {
            QWidget* b = j.find(QString::fromLatin1(ref.sampleButton), j.main_window());
            return b && b->isVisible() && b->isEnabled();
        };
        // The samples page shows once the click on its tab has been taken,
        // on a busy machine a while after it: it stands when the L-bend's
        // sample, which both editions offer, shows. Only then does a missing
        // button say that the page is the customer edition's.
        auto samples_page = [&] {
            show_page(j, "TabSheet6");
            j.wait_for([&] {
                QWidget* b = j.find(QStringLiteral("SpeedButton47"), j.main_window());
                return b && b->isVisible();
            }, QStringLiteral("the samples page"));
        };
        samples_page();
        if (!offered()) {
            // While a construction of the customer edition is open the
            // samples page offers that edition's samples only: File > New
            // brings the standard edition back.
            show_page(j, "TabSheet1");
            menu(j, {55, 326});
            a.renewed = true;
            wait_quiet(j);
            if (QWidget* kinds = j.find(QStringLiteral("vorauswahl")); kinds && kinds->isVisible()) {
                j.press_key(kinds, Qt::Key_Escape, QStringLiteral("the choice of kinds"));
                j.settle(300);
            }
            samples_page();
        }
        j.wait_for(offered, QStringLiteral("the sample's button %1").arg(QLatin1String(ref.sampleButton)));
        j.click(QString::fromLatin1(ref.sampleButton), j.main_window());
        j.settle(500);
        wait_quiet(j);
        QWidget* module = j.find(QString::fromLatin1(ref.window));
        j.check(module && module->isVisible(), QStringLiteral("the window %1 did not open").arg(QLatin1String(ref.window)));
        return {};
    }
    show_page(j, "TabSheet1");
    a.open = fresh_copy(j, ref);
    a.own = reference_folder() + QLatin1Char('/') + QLatin1String(ref.name) + QStringLiteral("_own.stk");
    menu(j, {55, 327});
    j.settle(300);
    wait_quiet(j);
    // The construction's page shows what was opened once it is painted.
    j.settle_after_calculation();
    wait_quiet(j);
    return a.open;
}

// A module's window as it stands once its timers have had their say. The
// bends show the activation's note ("Hinweis: ...") until their hint
// timer's next tick replaces it (the U-bend's ticks once a second from
// when its window was made, so the note stood or was gone by when the
// window was read); the trestle shows its order list or its fault banner
// at its button timer's next tick after the activation or an opening. The axial
// compensator's note stays: its timer leaves it.
inline void wait_module_settled(Journey& j, const Reference& ref)
{
    QWidget* module = j.find(QString::fromLatin1(ref.window));
    if (!module)
        return;
    const QString window = QString::fromLatin1(ref.window);
    if (window == QLatin1String("LBogen") || window == QLatin1String("UBogen")) {
        auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), module));
        const QString note = lookup_text(120) + QLatin1Char(':') + lookup_text(502);
        if (bar && bar->Panels(3))
            j.wait_for([&] { return bar->Panels(3)->text() != note; }, QStringLiteral("the bend's hint timer"), 10000);
    } else if (window == QLatin1String("Festp_01")) {
        // Until that tick the window may still show what stood before the
        // opening (the fault banner of an empty module over a sound
        // sample): the banner or the list must agree with the fields the
        // module shows in red.
        QWidget* list = j.find(QStringLiteral("StringGrid1"), module);
        QWidget* banner = j.find(QStringLiteral("Panel39"), module);
        const auto anyRed = [&] {
            for (const char* name : {"Panel11", "Edit2", "Edit5", "Panel18", "Panel20", "Panel24"})
                if (auto* c = dynamic_cast<TControl*>(j.find(QLatin1String(name), module)); c && c->color() == clRed)
                    return true;
            return false;
        };
        j.wait_for_ticks(
            [&] {
                const bool listShown = list && list->isVisible();
                const bool bannerShown = banner && journey::shown_text(banner).startsWith(lookup_text(7));
                return anyRed() ? bannerShown && !listShown : listShown && !bannerShown;
            },
            QStringLiteral("the trestle's order list or its fault banner as its fields stand"), 10000);
    }
}

// "Ergebnisse + AUTO" and, for a portal, its results' sequence.
inline void calculate(Journey& j)
{
    j.step(QStringLiteral("calculate"));
    j.click(QStringLiteral("SpeedButton25"), j.main_window());
    j.settle_after_calculation();
    wait_quiet(j);
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* progress = statics ? j.find(QStringLiteral("ProgressBar2"), statics) : nullptr;
    if (progress && progress->isVisible())
        j.wait_for([&] { return !progress->isVisible(); }, QStringLiteral("the portal's results"), 60000);
}

// What the opened reference answers: for a construction, calculated (unless
// `calculated` says it is already), its results page, warnings page,
// anchor overview and change mark; for a module, its window; then the
// report, written to `pdf`.
inline Reading take_reading(Journey& j, Answers& a, const Reference& ref, const QString& pdf, bool calculateFirst = true)
{
    Reading r;
    r.variable = {a.open, a.own, reference_folder(), pdf};
    r.lines << QStringLiteral("edition: %1").arg(edition(j));
    if (ref.fixed_point()) {
        j.step(QStringLiteral("read the module %1").arg(QLatin1String(ref.name)));
        // The module's read-outs and report are those of the fixed-point
        // page: a user comes back to it from where the session went.
        auto* pages = dynamic_cast<TPageControl*>(j.find(QStringLiteral("PageControl1"), j.main_window()));
        if (pages && pages->activePage() && pages->activePage()->objectName() != QLatin1String("TabSheet2")) {
            show_page(j, "TabSheet2");
            wait_quiet(j);
        }
        wait_module_settled(j, ref);
        read_face(j, r, QStringLiteral("module"), {QString::fromLatin1(ref.window)});
        // The trestle offers to take over the fixed-point force of the bend
        // or compensator started last in the session (none in a fresh
        // program): what the session did is the offer, not the answer.
        static const QRegularExpression takeOver(QStringLiteral("^(module Festp_01\\.SpeedButton[123]: .*) \\(disabled\\)$"));
        r.lines.replaceInStrings(takeOver, QStringLiteral("\\1"));
    } else {
        show_page(j, "TabSheet1");
        if (calculateFirst)
            calculate(j);
        j.step(QStringLiteral("read %1").arg(QLatin1String(ref.name)));
        QWidget* main = j.main_window();
        j.click(QStringLiteral("SpeedButton7"), main);
        j.settle(300);
        wait_quiet(j);
        read_face(j, r, QStringLiteral("results"), {QStringLiteral("Statik1")});
        // A pipe clamp's results stand on its own page of the main window.
        if (QWidget* clamp = j.find(QStringLiteral("RS_DE"), main); clamp && clamp->isVisible()) {
            const QMap<QString, QString> face = journey::window_face(clamp);
            for (auto it = face.begin(); it != face.end(); ++it)
                r.lines << QStringLiteral("pipe clamp %1: %2").arg(it.key(), masked(without_place(it.value())));
        }
        j.click(QStringLiteral("SpeedButton32"), main);
        j.settle(200);
        QWidget* memo = j.find(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1")));
        r.lines << QStringLiteral("warnings: %1").arg(memo && memo->isVisible() ? masked(journey::shown_text(memo)).trimmed()
                                                                              : QStringLiteral("<not shown>"));
        read_anchor_overview(j, a, r);
        r.lines << QStringLiteral("change mark: %1").arg(change_mark(j));
    }
    j.step(QStringLiteral("the report of %1").arg(QLatin1String(ref.name)));
    read_report(j, a, r, pdf);
    if (!ref.fixed_point())
        r.lines << QStringLiteral("change mark after the report: %1").arg(change_mark(j));
    return r;
}

// ------------------------------------------------------------ the fresh readings

// The folder that holds the fresh readings: `name`.txt (the lines, then
// the variable paths after a line "--"), `name`.pdf and the pages' pictures.
inline void keep(const Reading& r, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(name + QStringLiteral(".txt")));
    if (f.open(QIODevice::WriteOnly))
        f.write((r.lines.join(QLatin1Char('\n')) + QStringLiteral("\n--\n") + r.variable.join(QLatin1Char('\n'))).toUtf8());
    const QString pdf = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    if (!r.pdf.isEmpty())
        QFile::copy(r.pdf, pdf);
}

inline bool kept(const QString& folder, const QString& name, Reading* r)
{
    QFile f(QDir(folder).filePath(name + QStringLiteral(".txt")));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList all = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const int cut = int(all.indexOf(QStringLiteral("--")));
    r->lines = all.mid(0, cut);
    r->variable = cut < 0 ? QStringList() : all.mid(cut + 1);
    const QString pdf = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    r->pdf = QFileInfo::exists(pdf) ? pdf : QString();
    return true;
}

// A page as a picture at 40 dpi with the places that print a path of the
// run's own folders or the save counter blanked.
inline QImage page_picture(const Reading& r, int page, const QString& name)
{
    QImage image = report_pictures::render(r.pdf, page, name);
    if (image.isNull())
        return image;
    QStringList variable = r.variable;
    const report_pages::PdfText text = report_pages::read(r.pdf);
    if (page >= 1 && page <= text.count())
        if (const auto m = save_counter().match(text.pages.at(page - 1)); m.hasMatch())
            variable << m.captured(1);
    report_pictures::blank(image, report_pictures::printed_places(r.pdf, page, variable, image.width()));
    return image;
}

// What differs between a reading and the fresh one: the read-outs and the
// report's text (the first few lines that differ), and the report's pages
// as pictures (each page that looks otherwise). Empty when alike.
struct Differences {
    QString texts, pictures;
    bool empty() const { return texts.isEmpty() && pictures.isEmpty(); }
    QString all() const
    {
        return QStringList{texts, pictures}.filter(QRegularExpression(QStringLiteral("."))).join(QStringLiteral("\n    "));
    }
};

// The edition a reading was made in ("standard", "customer"), as its line
// names it.
inline QString edition_of(const Reading& r)
{
    for (const QString& l : r.lines)
        if (l.startsWith(QLatin1String("edition: ")))
            return l.mid(9);
    return {};
}

// A reading's report text without its own edition's product name: a
// report made in the customer edition names that edition's product where
// the standard edition names its own (the footer) or none (a fixed-point
// module's title). Only the reading's own name goes, so a report naming
// the other edition's product still differs.
inline QStringList without_product(const Reading& r)
{
    const QString product = edition_of(r) == QLatin1String("customer") ? QStringLiteral("Ovrik") : QStringLiteral("Pontix");
    const QRegularExpression name(QStringLiteral("\\b%1\\b ?").arg(product));
    QStringList lines = r.lines;
    for (QString& l : lines)
        if (l.startsWith(QLatin1String("report page ")))
            l.replace(name, QString());
    return lines;
}

inline Differences differences(const Reading& fresh, const Reading& now, const QString& name)
{
    Differences d;
    QStringList out;
    const int n = int(std::max(fresh.lines.size(), now.lines.size()));
    // Readings made in two editions differ in the edition (a line of its
    // own) and in the product their reports name; the rest is compared.
    const bool otherEdition = edition_of(fresh) != edition_of(now);
    // Lines compared by their "what" where both have it, so one line more
    // does not show as every line after it.
    QMap<QString, QStringList> a, b;
    auto key = [](const QString& line) { return line.section(QStringLiteral(": "), 0, 0); };
    for (const QString& l : otherEdition ? without_product(fresh) : fresh.lines)
        a[key(l)] << l;
    for (const QString& l : otherEdition ? without_product(now) : now.lines)
        b[key(l)] << l;
    QStringList keys = a.keys();
    for (const QString& k : b.keys())
        if (!a.contains(k))
            keys << k;
    Q_UNUSED(n);
    for (const QString& k : keys) {
        if (a.value(k) == b.value(k))
            continue;
        auto values = [&k](const QStringList& lines) {
            QStringList v;
            for (const QString& l : lines)
                v << l.mid(k.size() + 2);
            return lines.isEmpty() ? QStringLiteral("<not shown>") : v.join(QStringLiteral(" / "));
        };
        out << QStringLiteral("%1: %2, fresh %3").arg(k, values(b.value(k)), values(a.value(k)));
    }
    d.texts = out.join(QStringLiteral("\n    "));
    out.clear();
    if (!fresh.pdf.isEmpty() && !now.pdf.isEmpty()) {
        // The pictures of programs that compare at the same time (the rows
        // of a table, the walks of several seeds) go to one folder: each
        // names its own.
        const QString own = QStringLiteral("%1_%2_").arg(journey::part()).arg(QCoreApplication::applicationPid());
        const report_pages::PdfText text = report_pages::read(fresh.pdf);
        // The fresh pages are rendered once in a program.
        static QMap<QString, QImage> freshPictures;
        for (int p = 1; p <= text.count(); ++p) {
            const QString key = QStringLiteral("%1#%2").arg(fresh.pdf).arg(p);
            if (!freshPictures.contains(key))
                freshPictures.insert(key, page_picture(fresh, p, own + QStringLiteral("fresh_%1_p%2").arg(QFileInfo(fresh.pdf).completeBaseName()).arg(p)));
            const QImage x = freshPictures.value(key);
            const QImage y = page_picture(now, p, own + QStringLiteral("%1_p%2").arg(name).arg(p));
            if (x.isNull() || y.isNull() || x.size() != y.size()) {
                out << QStringLiteral("report page %1 not rendered alike").arg(p);
                continue;
            }
            QImage marks = x.copy();
            const int bottom = int(x.height() * 0.91);
            const int missing = report_pictures::unmatched(x, y, 2, &marks, 0, bottom);
            const int extra = report_pictures::unmatched(y, x, 2, &marks, 0, bottom);
            if (missing + extra <= 12)
                continue;
            const QString diff = QDir(report_pictures::scratch_folder(now.pdf)).filePath(own + QStringLiteral("%1_p%2_diff.png").arg(name).arg(p));
            marks.save(diff);
            // A page with the member's diagrams says so: their labels are
            // drawn in a font of their own.
            const QString& page = text.pages.at(p - 1);
            const bool diagrams = page.contains(QLatin1String("Biegelinie")) || page.contains(QLatin1String("Momentenverlauf"));
            // So does a page made in another edition: its logo and product
            // name are that edition's.
            QString what = diagrams ? QStringLiteral(" (diagrams)") : QString();
            if (otherEdition)
                what += QStringLiteral(" (edition %1, fresh %2)").arg(edition_of(now), edition_of(fresh));
            out << QStringLiteral("report page %1%2 looks otherwise: %3 dark pixels missing, %4 new (%5)")
                       .arg(p).arg(what).arg(missing).arg(extra).arg(diff);
        }
    }
    d.pictures = out.join(QStringLiteral("\n    "));
    return d;
}

// ------------------------------------------------------------ known differences

// A difference known on today's program (a state being mended elsewhere,
// or one the program keeps on purpose, as the edition): in the
// rows (a table row's name, or "walk" for the random walk) and references
// whose names match, a differing line (of the read-outs and text, or of the
// pictures) that matches `line` is the state named by `carried`. A pair whose every differing line is known is an
// expected failure; once the state is mended the pair passes (no mark
// turns into an unexpected pass: remove the entry then).
struct Known {
    const char* row;
    const char* reference;
    bool pictures;
    const char* line;
    const char* carried;
};
inline const Known kKnown[] = {
    {".", "_FP3\\d$", false, "^edition: customer, fresh standard$",
     "the customer edition a construction file chose stays in force until File > New or a standard file: the fixed-point "
     "modules it offers make their report in that edition (its logo and product name)"},
    {".", "_FP3\\d$", true, "^report page \\d+ .*\\(edition customer, fresh standard\\) looks otherwise",
     "the customer edition a construction file chose stays in force until File > New or a standard file: the fixed-point "
     "modules it offers make their report in that edition (its logo and product name)"},
};

// The carried states that make up every differing line of `diff`, or
// nothing when a line is not known.
inline QString known(const QString& row, const QString& reference, bool pictures, const QString& diff)
{
    QStringList carried;
    for (const QString& line : diff.split(QStringLiteral("\n    "), Qt::SkipEmptyParts)) {
        const Known* found = nullptr;
        for (const Known& k : kKnown)
            if (k.pictures == pictures && QRegularExpression(QLatin1String(k.row)).match(row).hasMatch()
                && QRegularExpression(QLatin1String(k.reference)).match(reference).hasMatch()
                && QRegularExpression(QString::fromUtf8(k.line)).match(line).hasMatch())
                found = &k;
        if (!found)
            return {};
        if (!carried.contains(QLatin1String(found->carried)))
            carried << QLatin1String(found->carried);
    }
    return carried.join(QStringLiteral("; "));
}

// ------------------------------------------------------------ a session's part

// Takes the fresh readings: one program per reference, started for it
// alone in `inst`, written to `folder`. `test` names the test class whose
// part "fresh_<reference>" does the reading (see fresh_part).
inline bool take_fresh_readings(journey::Installation& inst, const QString& test, const QString& folder, const QString& language)
{
    qputenv("PONTIX_SAME_ANSWER_FRESH", folder.toLocal8Bit());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    bool ok = true;
    // PONTIX_SAME_ANSWER_ONLY: one reference's reading, for a look by hand.
    const QString only = qEnvironmentVariable("PONTIX_SAME_ANSWER_ONLY");
    for (const Reference& r : references())
        if (only.isEmpty() || only == QLatin1String(r.name))
            ok = inst.run(test, QStringLiteral("fresh_") + QLatin1String(r.name), language) && ok;
    QFile lang(QDir(folder).filePath(QStringLiteral("language")));
    if (ok && lang.open(QIODevice::WriteOnly))
        lang.write(language.toUtf8());
    return ok;
}

// The fresh readings of this run in `language`: the folder the test run's
// set-up filled (PONTIX_SAME_ANSWER_FRESH), else taken now in `own`.
inline QString fresh_readings(journey::Installation& inst, const QString& test, const QString& own, const QString& language)
{
    const QString given = qEnvironmentVariable("PONTIX_SAME_ANSWER_FRESH");
    QFile lang(QDir(given).filePath(QStringLiteral("language")));
    if (!given.isEmpty() && lang.open(QIODevice::ReadOnly) && QString::fromUtf8(lang.readAll()) == language)
        return given;
    return take_fresh_readings(inst, test, own, language) ? own : QString();
}

// In the program of part "fresh_<reference>": the reference opened right
// after the start, read, and kept in PONTIX_SAME_ANSWER_FRESH.
inline void fresh_part(Journey& j, const Reference& ref)
{
    Answers a;
    j.answer_modals_by([&j, &a](QWidget* w) { return answer(j, a, w); });
    journey::start_program_as_main(j);
    journey::wait_start_strip_gone(j);
    open_reference(j, a, ref);
    const Reading r = take_reading(j, a, ref, journey::work_folder() + QStringLiteral("/fresh_%1.pdf").arg(QLatin1String(ref.name)));
    keep(r, qEnvironmentVariable("PONTIX_SAME_ANSWER_FRESH"), QLatin1String(ref.name));
    j.answer_modals_by({});
}

}  // namespace oracle
