#pragma once
// What a user can read on a window, as "window.control<TAB>text" lines: the
// title, captions, hints, labels, group titles, status texts, the texts of
// read-only memos and edits, the items of
// fixed lists (combo boxes, radio groups, list boxes), tree nodes, the fixed
// heading rows of grids and the items of the window's menus. Used by the
// language tests of all three programs to find texts left in another
// language. Only tests that link platform_forms include this.
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "Menus.h"
#include "StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>

namespace pontix_test {

inline QString plain_text(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

inline void add_shown(QStringList& out, const QString& where, const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!plain_text(line).isEmpty())
            out << where + QLatin1Char('\t') + plain_text(line);
}

inline void add_shown(QStringList& out, const QString& where, const TStrings& items)
{
    for (int i = 0; i < items.Count(); ++i)
        add_shown(out, where, items.Strings(i));
}

inline void add_menu_items(QStringList& out, const QString& where, const TMenuItem* item)
{
    for (int i = 0; item && i < item->count(); ++i) {
        const TMenuItem* sub = item->items(i);
        if (!sub->visible() || sub->isLine())
            continue;
        add_shown(out, where + QLatin1Char('.') + sub->objectName(), sub->caption());
        add_shown(out, where + QLatin1Char('.') + sub->objectName(), sub->hint());
        add_menu_items(out, where, sub);
    }
}

// True when the control shows once its window shows and the page of a page
// control that holds it is chosen. A page whose tab is hidden is never
// chosen by the user; with `codeChosen`, the pages of a page control that
// shows no tab at all count as shown, since the program chooses them
// itself (the workbench's pages), their captions and hints too.
inline bool shown_on_some_page(QWidget* w, QWidget* window, bool codeChosen = false)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if (auto* sheet = dynamic_cast<TTabSheet*>(p)) {
            if (!sheet->tabVisible() && !(codeChosen && sheet->pageControl() && sheet->pageControl()->tabCount() == 0))
                return false;
            continue;
        }
        if (p->parentWidget() && !p->isVisibleTo(p->parentWidget()))
            return false;
    }
    return true;
}

// The texts of the controls that show when the window shows, on every page
// of its page controls. A window shown inside another one is listed on its
// own. `menus` are read in full.
inline QStringList visible_texts(QWidget* window, const std::vector<const TMenu*>& menus = {}, bool codeChosen = false)
{
    QStringList out;
    const QString name = window->objectName();
    add_shown(out, name, window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown_on_some_page(w, window, codeChosen))
            continue;
        QWidget* form = w;
        while (form && !dynamic_cast<TForm*>(form))
            form = form->parentWidget();
        if (form != window)
            continue;
        const QString where = name + QLatin1Char('.') + w->objectName();
        if (auto* c = dynamic_cast<TControl*>(w))
            add_shown(out, where, c->caption());
        add_shown(out, where, w->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add_shown(out, where, b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            add_shown(out, where, l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add_shown(out, where, g->title());
        if (auto* s = dynamic_cast<TStatusBar*>(w)) {
            add_shown(out, where, s->simpleText());
            for (int i = 0; i < s->panelCount(); ++i)
                add_shown(out, where, s->Panels(i)->text());
        }
        if (auto* c = dynamic_cast<TComboBox*>(w))
            add_shown(out, where, c->items());
        if (auto* m = dynamic_cast<TMemo*>(w); m && m->readOnly())
            add_shown(out, where, m->lines());
        if (auto* e = dynamic_cast<TEdit*>(w); e && e->readOnly())
            add_shown(out, where, e->text());
        if (auto* r = dynamic_cast<TRadioGroup*>(w))
            add_shown(out, where, r->items());
        if (auto* l = dynamic_cast<TListBox*>(w))
            add_shown(out, where, l->items());
        if (auto* t = dynamic_cast<TTreeView*>(w))
            for (int i = 0; i < t->Items()->Count(); ++i)
                add_shown(out, where, t->Items()->Item(i)->text());
        if (auto* g = dynamic_cast<TStringGrid*>(w))
            for (int r = 0; r < g->fixedRows(); ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    add_shown(out, where, g->cells(c, r));
    }
    for (const TMenu* m : menus)
        add_menu_items(out, name + QLatin1Char('.') + m->objectName(), m->Items());
    out.removeDuplicates();
    return out;
}

// The program's windows, by object name.
inline QList<TForm*> program_forms()
{
    QList<TForm*> forms;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = dynamic_cast<TForm*>(w))
            forms << f;
    return forms;
}

// Shown texts that are a text of the language not in use: `foreign` maps
// such texts (in plain form) to their number; `fixed` lists
// "window.control<TAB>text" entries that stay as they are in every language.
// A text composed of store texts ("Einwirkung γF = 1,35 (ständig)",
// "Montagewinkel MW 41") is a stray when one of its parts is, or when it
// starts with a foreign text of some length followed by a blank.
inline int foreign_number(const QString& text, const std::map<QString, int>& foreign)
{
    if (auto it = foreign.find(text); it != foreign.end())
        return it->second;
    static const QRegularExpression separators(QStringLiteral(" = | \\(|\\)| - |: | \\| |\\|"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.size() > 1)
        for (const QString& part : parts)
            if (auto it = foreign.find(part.trimmed()); it != foreign.end() && part.trimmed().size() > 3)
                return it->second;
    for (int blank = int(text.indexOf(QLatin1Char(' '))); blank >= 6; blank = int(text.indexOf(QLatin1Char(' '), blank + 1)))
        if (auto it = foreign.find(text.left(blank)); it != foreign.end())
            return it->second;
    return 0;
}

// True when `part` stands in `text` at `at` as whole words: no letter or
// digit touches it on either side.
inline bool whole_words_at(const QString& text, qsizetype at, qsizetype length)
{
    const auto word = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    return (at == 0 || !word(text[at - 1])) && (at + length == text.size() || !word(text[at + length]));
}

// German words that no other language of the store writes, whole: a
// translated text followed by a German rest ("Dead weight für ...") shows
// them.
inline const QStringList& german_function_words()
{
    static const QStringList words{QStringLiteral("für"), QStringLiteral("und"), QStringLiteral("mit"),
                                   QStringLiteral("bei"), QStringLiteral("oder"), QStringLiteral("nicht"),
                                   QStringLiteral("ist"), QStringLiteral("wird"), QStringLiteral("Sie")};
    return words;
}

// A text composed of store texts and other words: a foreign store text of
// some length (two words or more, or one long word) inside it as whole words,
// or one of `words` (whole words of the foreign language that the language
// in use never writes). Returns the text's number, -1 for a word, 0 for none.
inline int foreign_part(const QString& text, const std::map<QString, int>& foreign, const QStringList& words,
                        QString& part)
{
    for (const QString& w : words)
        for (qsizetype at = text.indexOf(w); at >= 0; at = text.indexOf(w, at + 1))
            if (whole_words_at(text, at, w.size())) {
                part = w;
                return -1;
            }
    for (const auto& [f, n] : foreign) {
        if (f.size() >= text.size() || (f.size() < 10 && !f.contains(QLatin1Char(' '))) || f.size() < 6)
            continue;
        for (qsizetype at = text.indexOf(f); at >= 0; at = text.indexOf(f, at + 1))
            if (whole_words_at(text, at, f.size())) {
                part = f;
                return n;
            }
    }
    return 0;
}

// `words`: whole words of the foreign language that the language in use
// never writes (german_function_words() when German is foreign).
inline QStringList strays_in(const QStringList& shown, const std::map<QString, int>& foreign,
                             const std::set<QString>& fixed, const QStringList& words = {})
{
    QStringList found;
    for (const QString& entry : shown) {
        const QString text = entry.section(QLatin1Char('\t'), 1);
        const QString window = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('\t'), 0, 0);
        if (fixed.count(entry) || fixed.count(window + QStringLiteral(".*\t") + text))
            continue;
        QString part;
        if (const int n = foreign_number(text, foreign))
            found << entry + QStringLiteral("  (text %1)").arg(n);
        else if (const int m = foreign_part(text, foreign, words, part))
            found << entry + (m > 0 ? QStringLiteral("  (holds text %1 \"%2\")").arg(m).arg(part)
                                    : QStringLiteral("  (holds \"%1\")").arg(part));
    }
    return found;
}

}
