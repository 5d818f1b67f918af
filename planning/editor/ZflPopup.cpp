// The canvas's context menu and the element list's: cancel placement, show
// the element list, the pipe support spans, the load auto-correction and the
// change of the marked element from the list.
#include "Zfl01.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Image_BT.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "Stwrohru.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

namespace {
struct SpanColumn {
    int width;
    std::function<QString()> heading;
};

void set_span_headings(TStringGrid* grid)
{
    auto fixed = [](const char* t) { return [t] { return QString::fromUtf8(t); }; };
    auto text = [](int n) { return [n] { return lookup_text(n, 0); }; };
    const SpanColumn columns[] = {
        {0, fixed("")},
        {60, fixed("x [mm]")},
        {80, text(458)},
        {60, fixed("Da [mm]")},
        {80, text(459)},
        {80, text(171)},
        // The span heading comes from the reduced language set.
        {80, [] { return lookup_text(251, 9) + QStringLiteral(" [mm]"); }},
        {80, text(43)},
        {-1, fixed("")},
        {-1, fixed("y [mm]")},
    };
    // A hidden eleventh column keeps each pipe's row ID.
    grid->setColCount(11);
    for (int c = 0; c < 10; ++c) {
        grid->setColWidths(c, columns[c].width);
        grid->setCells(c, 0, columns[c].heading());
    }
    grid->setColWidths(10, -1);
}

// Medium text and code by the field text of W01; an unknown code shows
// "---" and leaves the code column.
void set_medium(TStringGrid* grid, int r, const QString& code)
{
    static const std::pair<const char*, int> media[] = {{"0", 287}, {"1", 106}, {"2", 171}};
    grid->setCells(5, r, QStringLiteral("---"));
    for (const auto& [c, text] : media) {
        if (code == QLatin1String(c)) {
            grid->setCells(5, r, lookup_text(text, 0));
            grid->setCells(8, r, QLatin1String(c));
        }
    }
}

// Material by the code in W10; an unknown code leaves the column.
void set_material(TStringGrid* grid, int r, double code)
{
    static const int texts[] = {238, 270, 113, 54};
    static const char* const names[] = {"PE", "PP", "PVC", "GA", "HDPE", "SML", "CuNiFe", "Kunststoff"};
    if (code >= 1 && code <= 4 && code == int(code))
        grid->setCells(4, r, lookup_text(texts[int(code) - 1], 0));
    else if (code >= 5 && code <= 12 && code == int(code))
        grid->setCells(4, r, QLatin1String(names[int(code) - 5]));
}

void fill_span_grid(TStringGrid* grid, TADOQuery* ohne)
{
    grid->setRowCount(2);
    int r = 0;
    auto text = [&](const char* name) { return ohne->FieldByName(QLatin1String(name)).AsString(); };
    for (ohne->First(); !ohne->Eof(); ohne->Next()) {
        if (text("LK") != QLatin1String("RR"))
            continue;
        ++r;
        grid->setRowCount(std::max(2, r + 1));
        grid->setCells(1, r, text("X1"));
        grid->setCells(9, r, text("Y1"));
        grid->setCells(2, r, text("Kurzzeichen"));
        grid->setCells(3, r, text("XL1"));
        grid->setCells(7, r, text("Text01"));
        set_medium(grid, r, text("W01"));
        set_material(grid, r, ohne->FieldByName(QStringLiteral("W10")).AsFloat());
        grid->setCells(6, r, text("W04"));
        // The window writes the spans back to the rows by this ID.
        grid->setCells(10, r, text("ID"));
    }
    // Without a pipe the one data row must not show a pipe of an earlier
    // construction, whose span the window's buttons would write back.
    if (r == 0) {
        for (int c = 0; c < grid->colCount(); ++c)
            grid->setCells(c, 1, QString());
    }
}
}  // namespace

void TGraph01::Abbruch1Click(TObject*)
{
    PaintBox1->setTag(-1);
    PaintBox1->setCursorId(crCross);
    PaintBox4->setCursorId(crDefault);
    if (Statik1)
        Statik1->TabSheet4->setCursorId(crDefault);
    close_element_dialogs();
    if (Image_BT)
        Image_BT->Hide();
}

void TGraph01::Datenbankaufrufen1Click(TObject* Sender)
{
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(Sender);
}

void TGraph01::SttzweitefrRohrendern1Click(TObject* Sender)
{
    if (!STWRohre || !DataModule1)
        return;
    STWRohre->setTop(10);
    STWRohre->setLeft(10);
    set_span_headings(STWRohre->StringGrid1);
    fill_span_grid(STWRohre->StringGrid1, DataModule1->ADOQuery_BE_ohne);
    STWRohre->ShowModal();
    if (ZelPlan) {
        if (ZelPlan->SpeedButton28->down())
            ZelPlan->SpeedButton28Click(Sender);
        else
            ZelPlan->NeuzeichnenClick(Sender);
    }
    StatusBar1->Panels(0)->setText(lookup_text(347, 0));
}

void TGraph01::Belastungen1Click(TObject*)
{
    if (auto_belastung)
        auto_belastung->ShowModal();
}

void TGraph01::MS_aendernClick(TObject* Sender)
{
    if (DBTeile)
        DBTeile->Button3Click(Sender);
}
