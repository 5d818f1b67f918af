#pragma once
// Texts a window shows cut: a caption wider (or, wrapped, taller) than the
// room its control gives it, a control reaching past the edge of what holds
// it, or past the edge of the screen. Measured with the font each control
// paints with, so a test run on a real display (the journeys) finds what a
// user would find there, in whatever language the window shows. Only tests
// that link platform_forms include this.
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRegion>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>

namespace pontix_test {

namespace cut_detail {

inline QString without_mnemonic(QString s)
{
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

// The extent a text needs on one line per line break.
inline QSize text_size(const QFont& font, const QString& text)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

// What of w (in w's own coordinates) a user sees: its rectangle, less what
// its parents cut off and what later siblings (stacked above it, at any
// level up to `top`) cover. Content of a scrolled area counts as seen: it is
// scrolled, not cut. `hider`, when given, receives what hides `part` first:
// "the edge of X" or "X above it".
inline QRegion seen_part(QWidget* w, QWidget* top, QRect part = {}, QString* hider = nullptr, bool siblings = true)
{
    QRegion seen(w->rect());
    QPoint offset;
    auto blame = [&](const QRegion& before, const QString& what) {
        if (hider && hider->isEmpty() && !part.isNull() && (before & part) != (seen & part))
            *hider = what;
    };
    for (QWidget* c = w; c && c != top; c = c->parentWidget()) {
        QWidget* p = c->parentWidget();
        if (!p || c->isWindow())
            break;
        if (qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
            return seen;
        offset += c->pos();
        QRegion before = seen;
        seen &= QRegion(p->rect().translated(-offset));
        blame(before, QStringLiteral("the edge of ") + p->objectName());
        const QObjectList& others = p->children();
        for (qsizetype i = others.indexOf(c) + 1; siblings && i < others.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(others[i]);
            // A window shown inside another one covers it as windows do.
            if (!above || above->isWindow() || !above->isVisible() || dynamic_cast<TForm*>(above))
                continue;
            // A transparent label paints its text only.
            if (auto* l = dynamic_cast<TLabel*>(above); l && l->transparent())
                continue;
            before = seen;
            seen -= QRegion(above->geometry().translated(-offset));
            blame(before, above->objectName() + QStringLiteral(" above it"));
        }
    }
    return seen;
}

// The designer name of a control; an inner widget goes by its control's.
inline QString name_of(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return {};
}

inline QString caption_of(QWidget* w)
{
    if (auto* c = dynamic_cast<TControl*>(w))
        return c->caption();
    return {};
}

inline int bevel_room(const TPanel* p)
{
    int inset = 1;  // the text keeps a pixel from the bevel
    inset += p->bevelOuter() != bvNone ? p->bevelWidth() : 0;
    inset += p->bevelInner() != bvNone ? p->bevelWidth() : 0;
    inset += p->borderStyle() == bsSingle ? 1 : 0;
    return 2 * inset;
}

}

// One cut text: where it shows, the text, what it needs and what it has.
struct CutText {
    QString where;
    QString text;
    QSize needed;
    QSize room;
    QString why;

    QString describe() const
    {
        return QStringLiteral("%1 \"%2\": %3 (needs %4x%5, has %6x%7)")
            .arg(where, text, why)
            .arg(needed.width()).arg(needed.height())
            .arg(room.width()).arg(room.height());
    }
};

// The shown texts of `window` (and of the windows shown inside it) that do
// not fit. `skip` may leave out controls whose cutting is intended (an
// elided path, a field that scrolls).
inline QList<CutText> cut_texts(QWidget* window, const std::function<bool(QWidget*)>& skip = {})
{
    using namespace cut_detail;
    QList<CutText> found;
    const QRect screen = window->screen() ? window->screen()->geometry() : QRect(0, 0, 1600, 1000);
    auto add = [&](QWidget* w, const QString& text, QSize needed, QSize room, const QString& why) {
        found << CutText{window->objectName() + QLatin1Char('.') + name_of(w), without_mnemonic(text).simplified(),
                         needed, room, why};
    };
    // Places the text as the control does (alignment in its room) and asks
    // whether all of it is inside the room and seen.
    auto check = [&](QWidget* w, const QString& text, QSize needed, QRect room, Qt::Alignment align, bool wraps = false) {
        if (without_mnemonic(text).trimmed().isEmpty())
            return;
        const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, align, needed, room);
        // A pixel of leeway on each side for the glyphs' bearings, and the
        // leading below the descenders.
        const QRect ink = drawn.adjusted(1, 1, -1, -2);
        const bool fits = needed.width() <= room.width() + 1 && needed.height() <= room.height() + 2;
        QString hider;
        const QRegion hidden = QRegion(ink).subtracted(seen_part(w, window, ink, &hider));
        if (fits && hidden.isEmpty())
            return;
        QString why;
        if (!fits && wraps)
            why = needed.width() > room.width() + 1 ? QStringLiteral("a word is wider than the control")
                                                    : QStringLiteral("the wrapped lines are taller than the control");
        else if (!fits)
            why = needed.width() > room.width() + 1 ? QStringLiteral("wider than the control") : QStringLiteral("taller than the control");
        else
            why = QStringLiteral("%1x%2 of it hidden by %3")
                      .arg(hidden.boundingRect().width()).arg(hidden.boundingRect().height()).arg(hider);
        add(w, text, needed, room.size(), why);
    };
    // Buttons with a caption and pictures show whole or are cut; a picture may carry marks
    // laid over it, but no edge may cut it.
    auto whole = [&](QWidget* w, const QString& text, bool siblings = true) {
        QString hider;
        const QRect inner = w->rect().adjusted(1, 1, -1, -1);
        const QRegion hidden = QRegion(inner).subtracted(seen_part(w, window, inner, &hider, siblings));
        if (!hidden.isEmpty())
            add(w, text, w->size(), (QRegion(w->rect()) - hidden).boundingRect().size(),
                QStringLiteral("%1x%2 of it hidden by %3").arg(hidden.boundingRect().width()).arg(hidden.boundingRect().height()).arg(hider));
        return hidden.isEmpty();
    };
    auto horizontal = [](TAlignment a) {
        return a == taLeftJustify ? Qt::AlignLeft : a == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    };

    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        if (skip && skip(w))
            continue;
        // A parent squeezed to nothing hides its content on purpose.
        bool collapsed = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            collapsed = collapsed || p->width() < 2 || p->height() < 2;
        if (collapsed)
            continue;
        if (auto* l = dynamic_cast<TLabel*>(w)) {
            const QString t = l->caption();
            const Qt::Alignment v = l->layout() == tlCenter ? Qt::AlignVCenter : l->layout() == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
            QSize needed;
            if (l->wordWrap()) {
                needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 100000),
                                                              Qt::TextWordWrap | Qt::TextShowMnemonic, t).size();
                check(w, t, needed, l->rect(), horizontal(l->alignment()) | v, true);
            } else {
                needed = text_size(l->font(), t);
                check(w, t, needed, l->rect(), horizontal(l->alignment()) | v);
            }
            // A label sizes itself to its text, so a long text is not cut by
            // its own edge but runs into the field beside it.
            const QRect ink = QStyle::alignedRect(Qt::LeftToRight, horizontal(l->alignment()) | v, needed, l->rect())
                                  .translated(l->pos()).adjusted(1, 1, -1, -2);
            if (!without_mnemonic(t).trimmed().isEmpty() && l->parentWidget())
                for (QObject* o : l->parentWidget()->children()) {
                    auto* other = qobject_cast<QWidget*>(o);
                    if (!other || other == w || other->isWindow() || !other->isVisible() || dynamic_cast<TForm*>(other))
                        continue;
                    // Standing on a panel as a whole is the panel's design.
                    const QRect g = other->geometry();
                    if (g.intersects(ink) && !g.contains(ink)) {
                        add(w, t, needed, l->size(), QStringLiteral("runs into ") + other->objectName());
                        break;
                    }
                }
        } else if (auto* p = dynamic_cast<TPanel*>(w)) {
            const int inset = bevel_room(p);
            // A blank closing a caption keeps it off the field beside it
            // and shows nothing itself.
            QString shown = p->caption();
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
            check(w, p->caption(), text_size(p->font(), shown),
                  p->rect().adjusted(inset / 2, 0, -inset / 2, 0), horizontal(p->alignment()) | Qt::AlignVCenter);
        } else if (auto* b = dynamic_cast<TButton*>(w)) {
            QPushButton* qb = b->pushButton();
            QStyleOptionButton opt;
            opt.initFrom(qb);
            opt.text = qb->text();
            opt.icon = qb->icon();
            opt.iconSize = qb->iconSize();
            opt.rect = qb->rect();
            const QRect contents = qb->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, qb);
            QSize need = text_size(qb->font(), qb->text());
            if (!qb->icon().isNull())
                need.rwidth() += qb->iconSize().width() + 4;
            if (b->caption().isEmpty() || whole(w, b->caption()))
                check(w, b->caption(), need, contents.translated(qb->pos()), Qt::AlignCenter);
        } else if (auto* s = dynamic_cast<TSpeedButton*>(w)) {
            if (s->caption().isEmpty() || whole(w, s->caption()))
                check(w, s->caption(), text_size(s->font(), s->caption()), s->rect().adjusted(1, 1, -1, -1), Qt::AlignCenter);
        } else if (auto* bar = dynamic_cast<TStatusBar*>(w)) {
            const QFont f = bar->font();
            if (bar->simplePanel()) {
                check(w, bar->simpleText(), text_size(f, bar->simpleText()), bar->rect().adjusted(3, 0, -3, 0),
                      Qt::AlignLeft | Qt::AlignVCenter);
                continue;
            }
            int x = 0;
            for (int i = 0; i < bar->panelCount(); ++i) {
                TStatusPanel* panel = bar->Panels(i);
                const bool last = i + 1 == bar->panelCount();
                const int pw = last ? std::max(panel->width(), bar->width() - x) : panel->width();
                const QRect room = QRect(x, 1, pw - 2, bar->height() - 2).adjusted(3, 0, -3, 0);
                const int before = int(found.size());
                check(w, panel->text(), text_size(f, panel->text()), room, Qt::AlignLeft | Qt::AlignVCenter);
                if (found.size() > before)
                    found.back().where += QStringLiteral(".panel%1").arg(i);
                x += pw;
            }
        } else if (auto* m = dynamic_cast<TMemo*>(w); m && m->readOnly()) {
            // A read-only memo is a note: all of it shows, or it scrolls.
            QPlainTextEdit* e = m->plainTextEdit();
            if (e->verticalScrollBar() && e->verticalScrollBar()->isVisible())
                continue;
            QWidget* vp = e->viewport();
            const int margin = int(e->document()->documentMargin());
            const QRect room = QRect(vp->mapTo(w, QPoint(0, 0)), vp->size()).adjusted(margin, margin, -margin, -margin);
            // What the memo shows: its lines without the line break its
            // text ends in.
            const QString shown = e->toPlainText();
            const QRect b = QFontMetrics(e->font()).boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, shown);
            check(w, shown, b.size(), room, Qt::AlignLeft | Qt::AlignTop, true);
        } else if (auto* g = dynamic_cast<TStringGrid*>(w)) {
            // The heading rows: each head within its column, two pixels of
            // margin on either side as the grid paints it.
            for (int r = 0; r < g->fixedRows(); ++r)
                for (int c = 0; c < g->colCount(); ++c) {
                    const QString head = g->cells(c, r);
                    const int room = g->colWidths(c) - 4;
                    if (g->colWidths(c) <= 0 || head.trimmed().isEmpty())
                        continue;
                    const QSize need = text_size(g->font(), head.trimmed());
                    if (need.width() > room + 1)
                        add(w, head, need, QSize(room, need.height()), QStringLiteral("wider than its column %1").arg(c));
                }
        } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
            // The column titles of a data grid: the header elides a title
            // wider than its section, less the style's margin either side.
            const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < h->count(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
                    continue;
                const QString head = h->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                if (head.trimmed().isEmpty())
                    continue;
                const int room = h->sectionSize(c) - 2 * margin;
                const QSize need = text_size(h->font(), head.trimmed());
                if (need.width() > room)
                    add(w, head, need, QSize(room, need.height()), QStringLiteral("wider than its column %1").arg(c));
            }
        } else if (dynamic_cast<TImage*>(w) || dynamic_cast<TPaintBox*>(w)) {
            // A drawing or picture shows whole.
            whole(w, QStringLiteral("(drawing)"), false);
        } else if (auto* pb = qobject_cast<QPushButton*>(w); pb && !dynamic_cast<TControl*>(w->parentWidget())) {
            // A button of the toolkit's own (a message box's): its text
            // within the room the style leaves inside its frame.
            QStyleOptionButton opt;
            opt.initFrom(pb);
            opt.text = pb->text();
            opt.icon = pb->icon();
            opt.iconSize = pb->iconSize();
            opt.rect = pb->rect();
            const QRect contents = pb->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, pb);
            QSize need = text_size(pb->font(), pb->text());
            if (!pb->icon().isNull())
                need.rwidth() += pb->iconSize().width() + 4;
            if (pb->text().isEmpty() || whole(w, pb->text()))
                check(w, pb->text(), need, contents, Qt::AlignCenter);
        } else if (auto* ab = qobject_cast<QAbstractButton*>(w); ab && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            // Indicator and text: what the style asks for the whole button.
            QSize need = ab->sizeHint();
            need.setHeight(QFontMetrics(ab->font()).height());
            check(w, ab->text(), need, ab->rect(), Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QSize need = text_size(g->font(), g->title());
            need.rwidth() += 16;  // the frame's corner on both sides
            check(w, g->title(), need, g->rect(), Qt::AlignLeft | Qt::AlignTop);
        } else if (auto* ql = qobject_cast<QLabel*>(w); ql && !ql->text().isEmpty() && ql->pixmap().isNull()) {
            const QSize need = ql->wordWrap() ? QSize(ql->minimumSizeHint().width(), ql->heightForWidth(ql->width()))
                                              : ql->sizeHint();
            check(w, ql->text(), need, ql->contentsRect(), ql->alignment(), ql->wordWrap());
        }
    }
    // A window reaching past the screen hides whatever stands there.
    const QRect global(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (window->isWindow() && !screen.contains(global))
        add(window, window->windowTitle(), global.size(), (global & screen).size(), QStringLiteral("the window reaches past the screen"));
    return found;
}

inline QStringList describe_cut_texts(const QList<CutText>& cut)
{
    QStringList out;
    for (const CutText& c : cut)
        out << c.describe();
    return out;
}

}
