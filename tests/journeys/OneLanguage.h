#pragma once
// One language everywhere: under English, Polish and French (started under
// the locale, and once chosen with the program's own flag button after a
// German start) the journey walks the planning program as a user does and
// reads every text each screen shows: the start page and its menus, File >
// New and the construction kinds, each kind's workbench pages and palettes
// with every selection window they open, the pipe, holder and force dialogs
// of a sample, its calculation with the warnings and results pages, message
// boxes, the toolkit's file and print dialogs, the statics PDF and the
// L-bend PDF. A text of another language fails the journey: a German or
// English text of the store that the language in use writes otherwise, a
// German word of the short list below, or a toolkit text left English. A
// German row reads the same screens for English strays and keeps the
// pictures beside the others'.
#include "Journey.h"
#include "JourneyBuild.h"
#include "ControlSearch.h"
#include "Menus.h"
#include "TextLookup.h"
#include "cut_texts.h"
#include "foreign_texts.h"

#include "CategoryPanels.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QPrintDialog>
#include <QTreeView>

#include <set>
#include <utility>

namespace one_language {

// German words that no other interface language writes as a word of its
// own: beyond the function words, the ones users met on English screens.
// A catalogue designation may hold them (article names are the catalogue's);
// the lists of catalogue rows are not read.
inline QStringList german_words()
{
    QStringList words = pontix_test::german_function_words();
    words << QStringLiteral("Wand") << QStringLiteral("Kraft") << QStringLiteral("Lage") << QStringLiteral("Datei")
          << QStringLiteral("Bezeichnung") << QStringLiteral("Belastung") << QStringLiteral("Schelle")
          << QStringLiteral("Stückliste") << QStringLiteral("Auslastung") << QStringLiteral("Abbrechen")
          << QStringLiteral("Übernehmen") << QStringLiteral("Ändern") << QStringLiteral("Achtung")
          << QStringLiteral("Einzelkraft") << QStringLiteral("Streckenlast") << QStringLiteral("Fußboden")
          << QStringLiteral("Decke") << QStringLiteral("Sockel") << QStringLiteral("Rohre") << QStringLiteral("Länge")
          << QStringLiteral("Höhe") << QStringLiteral("Beenden") << QStringLiteral("Auswahl") << QStringLiteral("Einstellungen")
          << QStringLiteral("Einwirkung");
    return words;
}

// The toolkit's own texts in English, by the places its translations keep
// them: shown whole in one of its dialogs under another interface language
// whose translation writes them otherwise, they are left over.
inline bool toolkit_english_left(const QString& shown)
{
    static const char* const contexts[] = {"QFileDialog", "QPlatformTheme", "QPrintDialog", "QPrintSettingsOutput",
                                           "QPrintPropertiesWidget", "QUnixPrintWidget", "QPageSetupWidget",
                                           "QDialogButtonBox", "QFileSystemModel", "QMessageBox"};
    for (const char* context : contexts)
        for (const QString& source : {shown, QStringLiteral("&") + shown}) {
            const QByteArray s = source.toUtf8();
            if (journey::plain(QCoreApplication::translate(context, s.constData())) != shown)
                return true;
        }
    return false;
}
// The toolkit's German texts, under another interface language.
inline const QStringList& toolkit_german()
{
    static const QStringList words{"Abbrechen", "Öffnen", "Speichern", "Drucken", "Dateiname:", "Dateien des Typs:",
                                   "Suchen in:", "Exemplare", "Optionen", "Eigenschaften", "Drucker", "Druckbereich",
                                   "Schließen", "Zurück", "Vorwärts"};
    return words;
}

// Texts that stay as they are in every language, as "window.control<TAB>text"
// ("window.*<TAB>text" for any control of the window), each with its reason.
inline const std::set<QString>& kept_on_purpose()
{
    static const std::set<QString> kept{
        // The language choices name each language in its own language.
        "auswahl_Land.*\tDeutsch", "auswahl_Land.*\tEnglish", "Einstellungen.*\tDeutsch", "Einstellungen.*\tEnglish",
        // The main window's module tabs show pictures, not their captions.
        "ZelPlan.TabSheet1\tStatik", "ZelPlan.TabSheet2\tFestpunkte", "ZelPlan.TabSheet5\tHilfe",
        "ZelPlan.TabSheet6\tBeispiele",
        // The workbench's "Info" page holds state for the program and is
        // never chosen: its list is no text a user reads.
        "Statik1.RadioGroup2\t3 - Rohr", "Statik1.RadioGroup2\t4 - Kraft", "Statik1.RadioGroup2\t5 - Wand",
        "Statik1.\t3 - Rohr", "Statik1.\t4 - Kraft", "Statik1.\t5 - Wand",
        // The name of a German law, as the glossary names German regulations.
        "DatenmodulR.StatusBar1\tGEG Gebäudeenergiegesetz 2020",
        // The samples' own names and order, written into their files.
        // The French translation of the toolkit writes the print dialog's
        // tab as English does.
        "QPrintDialog.tab\tCopies",
        "statics_pdf.*\tTraverse im Gang", "lbend_pdf.*\tFP-31 Beispiel L-Bogen", "lbend_pdf.*\tAuftrag 2026-041",
    };
    return kept;
}

// What the screens of one walk showed in another language.
class Sweep {
public:
    Sweep(journey::Journey& j, int inUse) : j_(j), inUse_(inUse)
    {
        foreign_ = pontix_test::texts_of_other_languages(inUse);
        if (inUse != 0)
            words_ = german_words();
    }

    // Every window of the program that shows now, with its menus.
    void read_screen(const QString& label)
    {
        for (TForm* f : pontix_test::program_forms())
            if (f->isVisible())
                read_form(f, label);
    }

    void read_form(QWidget* f, const QString& label)
    {
        read_ << f->objectName();
        recent_ << f->objectName();
        // Its pop-up menus, and the menu its menu row shows (the program
        // keeps one per module and puts the module's own into the row).
        std::vector<const TMenu*> menus;
        for (QObject* o : f->findChildren<QObject*>()) {
            if (auto* m = dynamic_cast<TPopupMenu*>(o))
                menus.push_back(m);
            if (auto* bar = dynamic_cast<TToolBar*>(o); bar && bar->isVisible() && bar->menu())
                menus.push_back(bar->menu());
        }
        QStringList shown = pontix_test::visible_texts(f, menus, true);
        // The column heads of its catalogue lists (their rows are the
        // catalogue's designations, not read).
        for (QWidget* w : f->findChildren<QWidget*>()) {
            auto* grid = dynamic_cast<TDBGrid*>(w);
            QTableView* view = grid ? grid->table_view() : nullptr;
            if (!view || !grid->isVisible() || !view->model() || view->horizontalHeader()->isHidden())
                continue;
            for (int c = 0; c < view->model()->columnCount(); ++c)
                if (!view->isColumnHidden(c))
                    pontix_test::add_shown(shown, f->objectName() + QLatin1Char('.') + grid->objectName(),
                                           view->model()->headerData(c, Qt::Horizontal).toString());
        }
        add(label, shown);
    }

    // A modal window as it shows: a message box, a dialog of the toolkit,
    // or one of the program's own windows.
    void read_modal(QWidget* w)
    {
        const QString label = j_.current_step();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QStringList shown;
            pontix_test::add_shown(shown, QStringLiteral("message box"), box->windowTitle());
            pontix_test::add_shown(shown, QStringLiteral("message box"), box->text());
            pontix_test::add_shown(shown, QStringLiteral("message box"), box->informativeText());
            for (QAbstractButton* b : box->buttons())
                pontix_test::add_shown(shown, QStringLiteral("message box.button"), b->text());
            add(label, shown);
            if (boxes_++ < 3)
                j_.shot(QStringLiteral("message_box_%1").arg(boxes_), box);
            return;
        }
        if (w->inherits("QFileDialog") || w->inherits("QPrintDialog") || w->inherits("QPageSetupDialog")) {
            read_toolkit_dialog(w, label);
            return;
        }
        if (dynamic_cast<TForm*>(w)) {
            if (!read_.contains(w->objectName()))
                j_.shot(QStringLiteral("modal_") + w->objectName(), w);
            read_form(w, label);
        }
    }

    void read_toolkit_dialog(QWidget* w, const QString& label)
    {
        j_.wait_toolkit_dialog_ready(w);
        const QString kind = QString::fromLatin1(w->metaObject()->className());
        if (!shotDialogs_.contains(kind)) {
            shotDialogs_ << kind;
            j_.shot(kind == QLatin1String("QFileDialog") ? QStringLiteral("file_dialog") : QStringLiteral("print_dialog"), w);
        }
        QStringList shown;
        pontix_test::add_shown(shown, kind, w->windowTitle());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible())
                continue;
            const QString where = kind + QLatin1Char('.') + c->objectName();
            pontix_test::add_shown(shown, where, journey::shown_text(c));
            if (auto* box = qobject_cast<QComboBox*>(c); box && !box->isEditable())
                for (int i = 0; i < box->count(); ++i)
                    pontix_test::add_shown(shown, where, box->itemText(i));
            if (auto* g = qobject_cast<QGroupBox*>(c))
                pontix_test::add_shown(shown, where, g->title());
        }
        for (QTabBar* bar : w->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i)
                pontix_test::add_shown(shown, kind + QStringLiteral(".tab"), bar->tabText(i));
        // The kind of each folder its list shows ("Folder" stayed English
        // under French: the toolkit's translation leaves it out).
        for (QTreeView* view : w->findChildren<QTreeView*>()) {
            auto* files = qobject_cast<QFileSystemModel*>(view->model());
            if (!files || !view->isVisible())
                continue;
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < files->rowCount(root); ++r)
                if (files->isDir(files->index(r, 0, root))) {
                    const QString folderKind = files->index(r, 2, root).data().toString();
                    pontix_test::add_shown(shown, kind + QStringLiteral(".folder kind"), folderKind);
                    note(QStringLiteral("folder kind"), folderKind);
                }
        }
        add(label, shown);
        for (const QString& entry : shown) {
            const QString text = entry.section(QLatin1Char('\t'), 1);
            if ((inUse_ != 1 && toolkit_english_left(text)) || (inUse_ != 0 && toolkit_german().contains(text)))
                strays_ << label + QStringLiteral(": ") + entry + QStringLiteral("  (the toolkit's own text)");
        }
    }

    // A PDF's text, cell by cell as pdftotext lays the page out; its first
    // pages are kept as pictures named `picture`.
    void read_pdf(const QString& pdf, const QString& label, const QString& picture)
    {
        const QString text = journey::pdf_text(pdf);
        j_.check(!text.trimmed().isEmpty(), QStringLiteral("%1 holds no text").arg(pdf));
        QStringList shown;
        static const QRegularExpression columns(QStringLiteral("\\s{2,}"));
        const QStringList pages = text.split(QLatin1Char('\f'));
        for (int p = 0; p < pages.size(); ++p)
            for (const QString& line : pages[p].split(QLatin1Char('\n')))
                for (const QString& cell : line.split(columns, Qt::SkipEmptyParts))
                    pontix_test::add_shown(shown, QStringLiteral("%1.page%2").arg(label).arg(p + 1), cell);
        add(label, shown);
        // The first pages, for the eye, and the document beside them.
        const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QFile::remove(QDir(dir).filePath(picture + QStringLiteral(".pdf")));
            QFile::copy(pdf, QDir(dir).filePath(picture + QStringLiteral(".pdf")));
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf,
                               QDir(dir).filePath(picture)});
        }
    }

    const QStringList& strays() const { return strays_; }
    // The names of the windows read since the last call.
    QStringList take_recent() { return std::exchange(recent_, {}); }

    // Texts of a part of a screen shown cut: a caption wider than its
    // control, a control under another, a palette heading cut under its
    // chevron without its whole text as the hint.
    void read_cut(QWidget* part, const QString& label)
    {
        QStringList cut = pontix_test::describe_cut_texts(pontix_test::cut_texts(part));
        for (QWidget* w : part->findChildren<QWidget*>()) {
            auto* heading = dynamic_cast<TCategoryPanel*>(w);
            if (!heading || !heading->isVisible() || !heading->panelGroup())
                continue;
            const QFontMetrics metrics(heading->panelGroup()->HeaderFont().qfont());
            const QString whole = journey::plain(heading->caption());
            if (metrics.horizontalAdvance(whole) > heading->width() - 26 && heading->toolTip() != whole)
                cut << heading->objectName() + QStringLiteral(": \"") + whole + QStringLiteral("\" cut, no hint");
        }
        for (const QString& c : cut)
            if (!seen_.contains(QStringLiteral("cut ") + c)) {
                seen_.insert(QStringLiteral("cut ") + c);
                strays_ << label + QStringLiteral(": cut: ") + c;
            }
    }

    // A text the walk read at a named place, the first one kept.
    void note(const QString& place, const QString& text)
    {
        if (!noted_.contains(place))
            noted_.insert(place, text);
    }
    QString noted(const QString& place) const { return noted_.value(place); }

private:
    void add(const QString& label, const QStringList& shown)
    {
        for (const QString& s : pontix_test::strays_in(shown, foreign_, kept_on_purpose(), words_)) {
            if (seen_.contains(s))
                continue;
            seen_.insert(s);
            strays_ << label + QStringLiteral(": ") + s;
        }
    }

    journey::Journey& j_;
    int inUse_;
    std::map<QString, int> foreign_;
    QStringList words_;
    QSet<QString> seen_;
    QStringList strays_;
    QStringList shotDialogs_;
    QHash<QString, QString> noted_;
    QSet<QString> read_;
    QStringList recent_;
    int boxes_ = 0;
};

// The program's windows that show now.
inline QList<QWidget*> forms_shown()
{
    QList<QWidget*> forms;
    for (TForm* f : pontix_test::program_forms())
        if (f->isVisible())
            forms << f;
    return forms;
}

// A command of the menu row, by the texts it shows in the language in use.
inline QStringList menu_path(journey::Journey& j, const char* item)
{
    QWidget* main = j.main_window();
    auto* command = main->findChild<TMenuItem*>(QString::fromLatin1(item));
    j.check(command != nullptr, QStringLiteral("there is no command %1").arg(QLatin1String(item)));
    auto* top = dynamic_cast<TMenuItem*>(command->parent());
    j.check(top != nullptr, QStringLiteral("%1 is in no menu").arg(QLatin1String(item)));
    return QStringList{journey::plain(top->caption()), journey::plain(command->caption())};
}

// True when a user sees the control: shown, with its middle inside its
// window and on the screen (a palette keeps some buttons beyond its edge).
inline bool in_sight(QWidget* w)
{
    if (!w->isVisible())
        return false;
    const QPoint centre = w->mapToGlobal(w->rect().center());
    const QRect win(w->window()->mapToGlobal(QPoint(0, 0)), w->window()->size());
    const QRect screen = w->screen() ? w->screen()->geometry() : QRect(0, 0, 1600, 1000);
    return win.contains(centre) && screen.contains(centre);
}

// Closes a window the walk opened, as a user does: Escape, else its close box.
inline void close_form(journey::Journey& j, QWidget* f, bool selection = false)
{
    if (!f->isVisible())
        return;
    j.press_key(f, Qt::Key_Escape, f->objectName());
    journey::Journey::settle();
    // Every selection window beside the drawing leaves on Escape, as the
    // toolkit's dialogs do.
    j.check(!selection || !f->isVisible(), QStringLiteral("Escape left %1 open").arg(f->objectName()));
    if (f->isVisible())
        f->close();
    journey::Journey::settle();
}

// The walk over the planning program, reading every screen.
inline void walk(journey::Journey& j, Sweep& sweep, const QString& tag)
{
    QWidget* main = j.main_window();
    // Every modal window is read as it shows; one the walk expects is then
    // left to its answer, any other answered as a user who wants nothing
    // changed: No, Cancel or OK in a message box, Escape in a dialog.
    j.answer_modals_by([&j, &sweep](QWidget* w) {
        sweep.read_modal(w);
        if (j.answers_pending())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            for (auto button : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Close})
                if (QAbstractButton* b = box->button(button)) {
                    journey::mouse_click(b, Qt::LeftButton);
                    return true;
                }
            box->reject();
            return true;
        }
        journey::key_click(w, Qt::Key_Escape);
        if (w->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
        return true;
    });

    j.step(QStringLiteral("the start page and its menus"));
    sweep.read_screen(QStringLiteral("start page"));

    j.step(QStringLiteral("File > New"));
    j.choose_menu(menu_path(j, "Neu2"));
    j.settle(500);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (!kinds || !kinds->isVisible()) {
        j.click(QStringLiteral("SpeedButton26"), main);
        j.settle(300);
        kinds = j.find(QStringLiteral("vorauswahl"));
    }
    j.check(kinds && kinds->isVisible(), QStringLiteral("the design pre-selection did not open"));
    j.step(QStringLiteral("the design pre-selection"));
    sweep.read_screen(QStringLiteral("pre-selection"));
    j.shot(QStringLiteral("pre-selection"), kinds);
    QStringList kindButtons;
    for (auto* b : controls_below<TSpeedButton>(kinds))
        if (b->isVisible() && b->isEnabled() && b->objectName() != QLatin1String("SpeedButton_brand"))
            kindButtons << b->objectName();
    close_form(j, kinds);

    // Each kind's workbench pages; every palette button once per walk.
    QWidget* workbench = j.find(QStringLiteral("Statik1"));
    QSet<QString> pressed;
    QSet<QString> windowsShot;
    const char* pages[] = {"SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22",
                           "SpeedButton2"};
    // Every palette page the construction offers, and every palette button
    // on it not pressed before in this walk: the windows it opens are read.
    const auto walk_pages = [&](const QString& what) {
        for (const char* page : pages) {
            const QString pageName = QString::fromLatin1(page);
            QWidget* pageButton = j.find(pageName, main);
            if (!pageButton || !pageButton->isVisible() || !pageButton->isEnabled())
                continue;
            j.step(QStringLiteral("%1, page %2").arg(what, pageName));
            j.click(pageButton, pageName);
            j.settle(300);
            sweep.read_screen(QStringLiteral("%1 page %2").arg(what, pageName));
            // The pictures of the palettes: the rail between two walls, and
            // the beams of the first kind that offers them.
            if (what == QLatin1String("SpeedButton34"))
                j.shot(QStringLiteral("palette_") + pageName, main);
            // The beams' material switches and heading ran past their room.
            if (QWidget* beams = j.find(QStringLiteral("CategoryPanelGroup5"), workbench); beams && beams->isVisible())
                sweep.read_cut(beams, QStringLiteral("%1 page %2").arg(what, pageName));
            if (QWidget* labels = j.find(QStringLiteral("CheckBox3"), workbench); labels && in_sight(labels))
                sweep.note(QStringLiteral("force labels"), journey::shown_text(labels));
            QStringList buttons;
            for (auto* b : controls_below<TSpeedButton>(workbench))
                if (in_sight(b) && b->isEnabled() && !pressed.contains(pageName + b->objectName()))
                    buttons << b->objectName();
            for (const QString& name : buttons) {
                QWidget* b = j.find(name, workbench);
                if (!b || !in_sight(b) || !b->isEnabled())
                    continue;
                pressed << pageName + name;
                j.step(QStringLiteral("%1, page %2, palette button %3").arg(what, pageName, name));
                const QList<QWidget*> before = forms_shown();
                j.click(b, name);
                j.settle(300);
                j.check_modals();
                for (QWidget* f : forms_shown()) {
                    if (before.contains(f))
                        continue;
                    sweep.read_screen(QStringLiteral("%1 from %2").arg(f->objectName(), name));
                    if (!windowsShot.contains(f->objectName())) {
                        windowsShot << f->objectName();
                        j.shot(QStringLiteral("selection_") + f->objectName(), f);
                    }
                    close_form(j, f, true);
                    // ... and ends its placement: no element waits for a click on the drawing.
                    if (auto* canvas = dynamic_cast<TControl*>(j.find(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")))))
                        j.check(canvas->tag() == -1, QStringLiteral("closing %1 left the placement %2 armed").arg(f->objectName()).arg(canvas->tag()));
                }
            }
        }
    };
    // Once a kind is chosen, the next one comes with a new construction.
    bool chosen = false;
    for (const QString& kind : kindButtons) {
        j.step(QStringLiteral("the construction kind %1").arg(kind));
        // A new construction offers the choice of its kind.
        QWidget* preselect = j.find(QStringLiteral("SpeedButton26"), main);
        if (chosen || !preselect || !preselect->isVisible() || !preselect->isEnabled()) {
            j.choose_menu(menu_path(j, "Neu2"));
            j.settle(300);
        }
        kinds = j.find(QStringLiteral("vorauswahl"));
        if (!kinds || !kinds->isVisible()) {
            j.click(QStringLiteral("SpeedButton26"), main);
            j.settle(300);
            kinds = j.find(QStringLiteral("vorauswahl"));
        }
        j.check(kinds && kinds->isVisible(), QStringLiteral("the design pre-selection did not open"));
        QWidget* picture = j.find(kind, kinds);
        if (!picture || !picture->isVisible() || !picture->isEnabled()) {
            close_form(j, kinds);
            continue;
        }
        j.click(picture, kind);
        chosen = true;
        j.settle(1500);
        if (kinds->isVisible())
            close_form(j, kinds);
        sweep.read_screen(QStringLiteral("kind ") + kind);
        walk_pages(kind);
    }

    j.step(QStringLiteral("the rail between two walls"));
    journey::open_sample(j, QStringLiteral("SpeedButton15"));
    j.settle(500);
    j.check_modals();
    sweep.read_screen(QStringLiteral("sample opened"));
    // With a rail in place the components that hang on it are offered too.
    walk_pages(QStringLiteral("the sample"));
    // The dialogs a click on the drawing opens once their palette button
    // armed it: the free support, the moment, the line load, the duct.
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    const std::pair<const char*, const char*> armed[] = {
        {"SpeedButton4", "Datenmodul_FDG"}, {"Moment_M", "moment"}, {"Belastung_q", "qbelastung"},
        {"SpeedButton7", "rechteckkanal"}};
    for (const auto& [name, dialog] : armed) {
        const QString button = QString::fromLatin1(name);
        j.step(QStringLiteral("the page of the palette button %1").arg(button));
        QWidget* b = nullptr;
        for (const char* page : pages) {
            QWidget* pageButton = j.find(QString::fromLatin1(page), main);
            if (!pageButton || !pageButton->isVisible() || !pageButton->isEnabled())
                continue;
            j.click(pageButton, QString::fromLatin1(page));
            j.settle(300);
            b = j.find(button, workbench);
            if (b && in_sight(b) && b->isEnabled())
                break;
            b = nullptr;
        }
        j.check(b != nullptr, QStringLiteral("no palette page shows %1").arg(button));
        j.step(QStringLiteral("a click on the drawing after %1").arg(button));
        const QList<QWidget*> before = forms_shown();
        sweep.take_recent();
        j.click(b, button);
        j.settle(300);
        j.click_point(canvas, QPoint(canvas->width() / 2, canvas->height() / 2));
        j.settle(300);
        j.check_modals();
        for (QWidget* f : forms_shown()) {
            if (before.contains(f))
                continue;
            sweep.read_screen(QStringLiteral("%1 after a click").arg(f->objectName()));
            j.shot(QStringLiteral("selection_") + f->objectName(), f);
            close_form(j, f);
        }
        j.check(sweep.take_recent().contains(QString::fromLatin1(dialog)),
                QStringLiteral("the click after %1 showed no %2").arg(button, QLatin1String(dialog)));
    }
    journey::open_sample(j, QStringLiteral("SpeedButton15"));
    j.settle(500);
    j.check_modals();

    j.step(QStringLiteral("the pipe dialog"));
    j.click(QStringLiteral("SpeedButton20"), main);
    j.click(QStringLiteral("Rohre_R"), main);
    QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
    j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
    sweep.read_screen(QStringLiteral("pipe dialog"));
    j.shot(QStringLiteral("pipe_dialog"), pipes);
    close_form(j, pipes);

    j.step(QStringLiteral("the holder dialog"));
    j.click(QStringLiteral("SpeedButton19"), main);
    j.click(QStringLiteral("SpeedButton14"), workbench);
    QWidget* holders = j.find(QStringLiteral("Datenmodul_WBD"));
    j.check(holders && holders->isVisible(), QStringLiteral("the holder dialog did not open"));
    sweep.read_screen(QStringLiteral("holder dialog"));
    j.shot(QStringLiteral("holder_dialog"), holders);
    close_form(j, holders);

    j.step(QStringLiteral("the force dialog"));
    j.click(QStringLiteral("SpeedButton20"), main);
    j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
    QWidget* force = j.find(QStringLiteral("DF_Kraft"));
    j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
    sweep.read_screen(QStringLiteral("force dialog"));
    j.shot(QStringLiteral("force_dialog"), force);
    close_form(j, force);

    // The sample sags past L/200: the run ends on its warnings page.
    journey::press_results_and_auto(j);
    j.check_modals();
    sweep.read_screen(QStringLiteral("warnings page"));
    j.shot(QStringLiteral("warnings"), main);
    j.step(QStringLiteral("the results page"));
    j.click(QStringLiteral("SpeedButton7"), main);
    sweep.read_screen(QStringLiteral("results page"));
    j.shot(QStringLiteral("results"), main);

    j.step(QStringLiteral("File > Open, cancelled"));
    j.answer_toolkit_dialog(QStringLiteral("open_dialog"), "QFileDialog", nullptr);
    j.choose_menu(menu_path(j, "ffnen2"));
    j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the file dialog"));
    j.settle(300);
    j.check_modals();

    // The sample on two holders stays within its limits: its PDF is written.
    j.step(QStringLiteral("the rail on two holders, calculated"));
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton14")), main);
    j.click(QStringLiteral("SpeedButton14"), main);
    j.settle(500);
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
    j.click(QStringLiteral("SpeedButton25"), main);
    j.settle_after_calculation();
    j.check_modals();
    sweep.read_screen(QStringLiteral("KH01 calculated"));

    const QString work = journey::work_folder();
    const QString staticsPdf = work + QStringLiteral("/statics_%1.pdf").arg(tag);
    journey::save_statics_pdf(j, {journey::plain(lookup_text(55)), journey::plain(lookup_text(236))},
                              work + QStringLiteral("/rail_%1.st2").arg(tag), staticsPdf);
    sweep.read_pdf(staticsPdf, QStringLiteral("statics_pdf"), QStringLiteral("one_%1_statics_pdf").arg(tag));

    j.step(QStringLiteral("the L-bend sample"));
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton47")), main);
    j.click(QStringLiteral("SpeedButton47"), main);
    j.settle(500);
    QWidget* bend = j.find(QStringLiteral("LBogen"));
    j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));
    sweep.read_screen(QStringLiteral("L-bend"));
    j.shot(QStringLiteral("lbend"), main);
    if (QWidget* group = j.find(QStringLiteral("CategoryPanel1"), bend))
        sweep.note(QStringLiteral("pipe choice"), journey::shown_text(group));

    j.step(QStringLiteral("a refused temperature in the L-bend"));
    j.answer_message(QMessageBox::Ok);
    j.type(QStringLiteral("Edit16"), QStringLiteral("abc"), Qt::Key_Tab, bend);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
    j.check_answered();
    j.type(QStringLiteral("Edit16"), QStringLiteral("20"), Qt::Key_Tab, bend);

    j.step(QStringLiteral("the L-bend PDF"));
    const QString bendPdf = work + QStringLiteral("/lbend_%1.pdf").arg(tag);
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
    j.answer_file(bendPdf);
    j.choose_menu({journey::plain(lookup_text(55)), journey::plain(lookup_text(236))});
    j.wait_for([&] { return !j.answers_pending() && journey::opened_on_desktop().contains(bendPdf); },
               QStringLiteral("the PDF %1").arg(bendPdf));
    j.check_answered();
    sweep.read_pdf(bendPdf, QStringLiteral("lbend_pdf"), QStringLiteral("one_%1_lbend_pdf").arg(tag));

    j.step(QStringLiteral("the print dialog of the glossary"));
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton67")), main);
    j.answer_window(QStringLiteral("etc"), [&j, &sweep](QWidget* w) {
        sweep.read_form(w, QStringLiteral("glossary"));
        j.click(QStringLiteral("Button1"), w);
        j.settle(300);
        j.press_key(w, Qt::Key_Escape, QStringLiteral("Escape"));
    });
    j.answer_toolkit_dialog(QStringLiteral("print_dialog_answered"), "QPrintDialog", nullptr);
    j.click(QStringLiteral("SpeedButton67"), main);
    j.wait_for([&j] {
        QWidget* glossary = j.find(QStringLiteral("etc"));
        return !j.answers_pending() && (!glossary || !glossary->isVisible());
    }, QStringLiteral("the print dialog and the glossary to close"));
    j.check_modals();
    j.answer_modals_by({});
}

// What a user reads, in each language of the walks, where the program once
// joined two words in German order ("Wybór Rura", "Désignation Forces") and
// where the toolkit's translation leaves a word English ("Folder").
struct Shown {
    int language;
    const char* pipeChoice;    // the L-bend's group over the pipe
    const char* forceLabels;   // the workbench's switch for the loads' labels
    const char* folderKind;    // a folder's kind in the file dialog's list
};
inline const Shown* shown_in(int language)
{
    static const Shown shown[] = {
        {0, "Auswahl Rohr", "Bezeichnung Kräfte", "Verzeichnis"},
        {1, "Pipe selection", "Force labels", "Folder"},
        {2, "Wybór rury", "Oznaczenia sił", "Katalog"},
        {6, "Sélection du tube", "Désignation des forces", "Dossier"},
    };
    for (const Shown& s : shown)
        if (s.language == language)
            return &s;
    return nullptr;
}

struct Row {
    const char* tag;      // the row's name and its pictures' prefix
    const char* locale;   // the locale the program starts under
    const char* flag;     // the language chosen with the flag button, or none
    int language;         // the interface language in use for the walk
};

// One row: the program started under its locale (with its language chosen
// from the flags when the row names one), walked, and every stray listed.
inline void run_row(const Row& r, const QString& test)
{
    const QString tag = QString::fromLatin1(r.tag);
    if (!journey::in_program_folder()) {
        journey::Installation inst;
        QVERIFY(inst.run(test, tag, QString::fromLatin1(r.locale)));
        return;
    }
    if (journey::part() != tag)
        QSKIP("runs in its own program");
    journey::Journey j(QStringLiteral("one_") + tag);
    JOURNEY_RUN(j, {
        journey::start_program_as_main(j);
        if (r.flag) {
            j.step(QStringLiteral("choose the language with the flag button"));
            const QString flag = QString::fromLatin1(r.flag);
            j.answer_window(QStringLiteral("auswahl_Land"), [&j, flag](QWidget* w) { j.click(flag, w); });
            j.click(QStringLiteral("SpeedButton54"), j.main_window());
            j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the language list"));
            j.settle(300);
            j.check_answered();
        }
        j.check(language_sources().ui_language() == r.language,
                QStringLiteral("the program speaks language %1, not %2").arg(language_sources().ui_language()).arg(r.language));
        Sweep sweep(j, r.language);
        walk(j, sweep, tag);
        const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QFile f(QDir(dir).filePath(QStringLiteral("one_%1_strays.txt").arg(tag)));
            if (f.open(QIODevice::WriteOnly))
                f.write(sweep.strays().join(QLatin1Char('\n')).toUtf8());
        }
        if (const Shown* expected = shown_in(r.language)) {
            j.step(QStringLiteral("the words read in the language in use"));
            const std::pair<const char*, const char*> places[] = {{"pipe choice", expected->pipeChoice},
                                                                  {"force labels", expected->forceLabels},
                                                                  {"folder kind", expected->folderKind}};
            for (const auto& [place, text] : places)
                j.check(sweep.noted(QLatin1String(place)) == QString::fromUtf8(text),
                        QStringLiteral("the %1 reads \"%2\", not \"%3\"")
                            .arg(QLatin1String(place), sweep.noted(QLatin1String(place)), QString::fromUtf8(text)));
        }
        j.check(sweep.strays().isEmpty(), QStringLiteral("%1 texts of another language:\n%2")
                                              .arg(sweep.strays().size()).arg(sweep.strays().join(QLatin1Char('\n'))));
    });
}

}
