#include "PaintBlocks.h"

#include "Zfl01.h"
#include "BracketBlocks.h"
#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "EditorAccess.h"
#include "EditorGeometry.h"
#include "ElementPaletteUpdate.h"
#include "EditorRow.h"
#include "ExtCtrls.h"
#include "FWD_XXX.h"
#include "FireCaption.h"
#include "PortalMembers.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "FoundationRoutines.h"
#include "HeightScale.h"
#include "LoadChecks.h"
#include "Grids.h"
#include "MemberPass.h"
#include "PaintControls.h"
#include "PaintFrame.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <set>

using F = ElementField;

namespace editor_paint {
int itrunc(double v)
{
    return trunc_px(v);
}

int nx_of(PaintFrame& f, int xi)
{
    f.last_nx = screen_x(xi, f.s, f.P);
    return f.last_nx;
}

void widen_reach(PaintFrame& f, double r)
{
    if (f.k >= 1 && f.reach < r)
        f.reach = r;
}

namespace {
// Whether the row already holds the extent: the painting runs on every
// invalidation, and an unchanged row needs no write.
bool holds_extent(const EditorRow& row, F field, double v)
{
    // The row keeps the value as its 15-digit text, so that is what is
    // compared: a value like 167.70509831248424 reads back as
    // 167.705098312484 and would otherwise be written on every paint.
    // Equal numbers (of one sign, for 0) give equal texts: the texts are
    // made only for the rest.
    const double old = row.num(field);
    return row.has(field) && ((old == v && std::signbit(old) == std::signbit(v)) || FloatToStr(old) == FloatToStr(v));
}
}  // namespace

void write_extent(TGraph01* g, const EditorRow& row, F field, double v)
{
    if (holds_extent(row, field, v))
        return;
    g->store_element_value(QLatin1String(element_field_name(field)), v);
}

// Widens the horizontal reach of a vertical construction that the next
// automatic fit uses: the frame's value and the editor's field alike.
void widen(TGraph01* g, PaintFrame& f, double r)
{
    if (f.k < 1)
        return;
    widen_reach(f, r);
    if (StrToFloat(g->Edit8a->text()) < r)
        g->Edit8a->setText(FloatToStr(r));
}

// The two extents of a row change together: one write for both, where a
// write costs about as much as the rest of the row's painting.
void write_extents(TGraph01* g, const EditorRow& row, const MemberExtents& e)
{
    std::pair<QString, double> changed[2];
    std::size_t n = 0;
    for (const auto& [field, v] : {std::pair{F::W30, e.w30}, std::pair{F::W34, e.w34}})
        if (v && !holds_extent(row, field, *v))
            changed[n++] = {QLatin1String(element_field_name(field)), *v};
    g->store_element_values({changed, n});
}

int item_index_of(TForm* form, const char* name, int absent)
{
    auto* group = form ? form->findChild<TRadioGroup*>(QLatin1String(name)) : nullptr;
    return group ? group->itemIndex() : absent;
}

void add_correction_row(const QString& name, double xf, double yf, const QString& zn)
{
    if (!auto_belastung)
        return;
    TStringGrid* g = auto_belastung->StringGrid1;
    const int r = g->rowCount();
    g->setRowCount(r + 1);
    const QStringList cells = {name, FormatFloat(QStringLiteral("0"), xf), FormatFloat(QStringLiteral("0"), yf), zn,
                               lookup_text(979, 0), QStringLiteral("0")};
    for (int c = 0; c < cells.size(); ++c)
        g->setCells(c + 1, r, cells[c]);
}

void show_load_warnings()
{
    Statik1->PageControl1->setActivePageIndex(8);
    if (auto* correction = Statik1->findChild<TControl*>(QStringLiteral("Button6")))
        correction->setEnabled(true);
}

bool down(TSpeedButton* b)
{
    return b && b->down();
}
}  // namespace editor_paint
