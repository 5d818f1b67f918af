/*
 * Runs the calculation of a ceiling rail in steps, each started by the click handler of a button.
 * The ceiling chain goes from berechnung_DE_AN_aClick (loads and spans) to biegung_aClick (bending
 * line), mom_korrClick (moments balanced over the anchors) and kraft_ankerClick (forces into the
 * anchor tables), and needs that order. The steps pass their data on in chain_, but also through
 * this form's edits, lists and grids, so their text formats and column positions matter. chain_.ok
 * is set at the end of the first step and tested by the others. Berechnung_PontixClick and
 * momentenvergleich_PontixClick form a shorter route that works on the grids alone.
 */
#include "Berechnung_deu.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "MomentDistribution.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PointLoad.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "StaticsAccess.h"
#include "SysUtils.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <cmath>
#include <tuple>

FormRef<Tberechnung_DE> berechnung_DE;

// Builds the controls that the steps use as storage; several start with values that a step can
// read before any calculation has written them.
Tberechnung_DE::Tberechnung_DE()
{
    setObjectName(QStringLiteral("berechnung_DE"));
    setCaption(QStringLiteral("berechnung_DE"));
    setClientWidth(600);
    setClientHeight(450);

    EditE1 = new TEdit(this);
    EditE1->setObjectName(QStringLiteral("EditE1"));
    EditE1->setText(QStringLiteral("0"));
    EditE1->setBounds(8, 8, 110, 22);

    EditE2 = new TEdit(this);
    EditE2->setObjectName(QStringLiteral("EditE2"));
    EditE2->setText(QStringLiteral("0"));
    EditE2->setBounds(124, 8, 110, 22);

    EditE3 = new TEdit(this);
    EditE3->setObjectName(QStringLiteral("EditE3"));
    EditE3->setText(QStringLiteral("0"));
    EditE3->setBounds(240, 8, 110, 22);

    TR_E1 = new TEdit(this);
    TR_E1->setObjectName(QStringLiteral("TR_E1"));
    TR_E1->setText(QStringLiteral("100"));
    TR_E1->setBounds(356, 8, 110, 22);

    TR_E2 = new TEdit(this);
    TR_E2->setObjectName(QStringLiteral("TR_E2"));
    TR_E2->setText(QStringLiteral("100"));
    TR_E2->setBounds(472, 8, 110, 22);

    TR_E3 = new TEdit(this);
    TR_E3->setObjectName(QStringLiteral("TR_E3"));
    TR_E3->setText(QStringLiteral("100"));
    TR_E3->setBounds(8, 36, 110, 22);

    int left = 8;
    // The steps use these as the rail's values: Edit1 the modulus of elasticity, Edit2 the load
    // per length from its own weight, Edit3 Iy and Edit4 Wy.
    for (auto [slot, name, text] : {std::tuple{&Edit1, "Edit1", ""}, std::tuple{&Edit2, "Edit2", "0"},
                                    std::tuple{&Edit3, "Edit3", "0"}, std::tuple{&Edit4, "Edit4", "0"}}) {
        *slot = new TEdit(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setText(QLatin1String(text));
        (*slot)->setBounds(left, 64, 110, 22);
        left += 116;
    }
    // The steel modulus until a calculation writes the member's own, in the
    // number format every reader of the edit converts with.
    Edit1->setText(FormatFloat(QStringLiteral("0.00"), 210000));

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(8, 92, 584, 110);
    StringGrid1->setColCount(5);
    StringGrid1->setRowCount(10);

    StringGrid2 = new TStringGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setBounds(8, 208, 584, 110);
    StringGrid2->setColCount(5);
    // The moment distribution fills rows 0 to 91 of this grid.
    StringGrid2->setRowCount(100);

    StringGrid3 = new TStringGrid(this);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setBounds(8, 324, 584, 100);
    StringGrid3->setColCount(5);
    StringGrid3->setRowCount(5);

    StringGrid4 = new TStringGrid(this);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    StringGrid4->setBounds(600, 324, 300, 100);
    StringGrid4->setColCount(4);
    StringGrid4->setRowCount(14);
    StringGrid4->setCells(1, 0, QStringLiteral("zul"));
    StringGrid4->setCells(2, 0, QStringLiteral("vorh"));
    StringGrid4->setCells(3, 0, QStringLiteral("%"));
    {
        // The first entry is a filler, so that the index equals the grid row; row 0 has the column
        // headings.
        const char* labels[12] = {"",         "WBD_M_A1", "WBD_N_A1", "WBD_V_A1", "WBD_Summe_A1", "WBD_M_A2",
                                  "WBD_N_A2", "WBD_V_A2", "WBD_Summe_A2", "STA_E1_M", "STA_E1_N", "STA_E1_V"};
        for (int r = 1; r < 12; ++r)
            StringGrid4->setCells(0, r, QLatin1String(labels[r]));
    }

    Berechnung_Pontix = new TButton(this);
    Berechnung_Pontix->setObjectName(QStringLiteral("Berechnung_Pontix"));
    Berechnung_Pontix->setCaption(QStringLiteral("Berechnung_Pontix"));
    Berechnung_Pontix->setBounds(124, 36, 110, 22);
    Berechnung_Pontix->OnClick = [this](TObject* s) { Berechnung_PontixClick(s); };

    momentenvergleich_Pontix = new TButton(this);
    momentenvergleich_Pontix->setObjectName(QStringLiteral("momentenvergleich_Pontix"));
    momentenvergleich_Pontix->setCaption(QStringLiteral("momentenvergleich_Pontix"));
    momentenvergleich_Pontix->setBounds(240, 36, 110, 22);
    momentenvergleich_Pontix->OnClick = [this](TObject* s) { momentenvergleich_PontixClick(s); };
    // create_store_controls() has to come last: it sets up lists and buttons that it does not
    // create itself, such as LB_MS and biegung_a.
    create_engine_steps();
    create_frame_controls();
    create_store_controls();
}

namespace {

// Puts a caption strip above the list and names it after the list. An empty item leaves the list
// empty instead of adding a blank line. The parent owns both controls.
TListBox* store_list(QWidget* parent, const char* name, const char* label, const char* item, bool sorted, int left, int top)
{
    auto* caption = new TPanel(parent);
    caption->setObjectName(QLatin1String(name) + QStringLiteral("_label"));
    caption->setCaption(QString::fromUtf8(label));
    caption->setBounds(left, top, 150, 18);
    auto* list = new TListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setBounds(left, top + 18, 150, 80);
    list->setSorted(sorted);
    if (*item)
        list->items().Add(QLatin1String(item));
    return list;
}

// Replaces a list's lines at once: a sorted list sorts them once instead of
// after every line.
void set_list_lines(TListBox* list, const QStringList& lines)
{
    // Assigning from a finished TStringList also replaces the old lines, so callers need no
    // Clear() before it.
    TStringList all;
    for (const QString& l : lines)
        all.Add(l);
    list->items().Assign(all);
}

// Numbers go into edits and cells through FormatFloat, since later steps read several of them back
// with StrToFloat.
QString store_number(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

// A line of the deflection list: position, deflection twice, the section
// modulus as its edit shows it and the sagging moment in N*m.
QString deflection_line_text(int x, double w, const QString& wy, double m)
{
    // The leading zeros make text order equal to the order along the rail, which the sorted list
    // LB_XYZ relies on: 250 becomes "0000250.0" and stays before "0001000.0", whereas "1000" would
    // sort before "250".
    const QString wt = store_number("0.000000", w);
    return store_number("0000000.0", x) + u';' + wt + u';' + wt + u';' + wy + u';' + store_number("0.000000", m) + u';';
}

// Gives the message for a fault that ends the chain. x is used for coincident anchors only, and
// ChainFault::None gives an empty text.
QString ceiling_fault_text(ceiling::ChainFault fault, int x)
{
    switch (fault) {
    case ceiling::ChainFault::AnchorClearance:
        return lookup_text(1015, 0) + QStringLiteral(" = 45 mm");
    case ceiling::ChainFault::ZeroStiffness:
        return QStringLiteral("E * Iy = 0");
    case ceiling::ChainFault::CoincidentAnchors:
        return lookup_text(11, 0) + QStringLiteral(": x = ") + QString::number(x) + QStringLiteral(" mm (2x)");
    case ceiling::ChainFault::None:
        break;
    }
    return QString();
}

// Copies the whole query into plain rows, so that the load model works without the database. Every
// record gives one row in the query's order, because berechnung_DE_AN_aClick later finds a
// component again by its row index. An inactive query gives an empty list. The query's cursor is
// moved to the end.
std::vector<ceiling::CeilingRow> ceiling_rows()
{
    std::vector<ceiling::CeilingRow> rows;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    if (!q->Active())
        return rows;
    const int n = q->RecordCount();
    q->First();
    for (int i = 0; i < n; ++i) {
        // Both helpers read the record the cursor stands on, so Next() may follow only after the
        // last field of a row.
        auto text = [&](const char* f) { return q->FieldByName(QLatin1String(f)).AsString(); };
        auto num = [&](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
        ceiling::CeilingRow r;
        r.LK = text("LK");
        r.Bauteil = text("Bauteil");
        r.Text01 = text("Text01");
        r.Text02 = text("Text02");
        r.Kurzzeichen = text("Kurzzeichen");
        r.X = num("X");
        r.X1 = num("X1");
        r.Y = num("Y");
        r.Y1 = num("Y1");
        r.XL1 = num("XL1");
        r.XL2 = num("XL2");
        r.Kraft1 = num("Kraft1");
        r.W01 = num("W01");
        r.W02 = num("W02");
        r.W03 = num("W03");
        r.W04 = num("W04");
        r.W05 = num("W05");
        r.W06 = num("W06");
        r.W07 = num("W07");
        r.W08 = num("W08");
        r.W10 = num("W10");
        r.W11 = num("W11");
        r.W12 = num("W12");
        r.W13 = num("W13");
        r.W14 = num("W14");
        r.W21 = num("W21");
        rows.push_back(r);
        q->Next();
    }
    return rows;
}

void clear_grid(TStringGrid* g)
{
    g->ClearCells();
}

}

// Completes the form with the result lists and connects the step buttons, which exist already, to
// their handlers.
void Tberechnung_DE::create_store_controls()
{
    // The lists the frame branch created get the form's defaults; the rail
    // list keeps its lines in text order for every writer.
    LB_MS->setSorted(true);
    // Placeholder lines until a calculation replaces them. kraft_ankerClick does not count the one
    // in LB_Anker as an anchor, since it looks at that list only when chain_.ok is set.
    LB_MS->items().setText(QStringLiteral("Monntageschienen"));
    LB_Anker->items().setText(QStringLiteral("Anker"));
    for (TListBox* l : {LB_Bel, LB_Bel_V, LB_SL_VE, LB_E1, LB_E2, LB_E3, LB_V1, LB_V2})
        l->items().setText(QStringLiteral("Belastungen"));
    const int top = 460;
    // LB_XYZ receives the bending line, LB_KOP the copy that mom_korrClick makes of it before the
    // correction. Both sort by text and so depend on the zero-padded positions.
    LB_XYZ = store_list(this, "LB_XYZ", "Biegung xyz", "", true, 8, top);
    LB_KOP = store_list(this, "LB_KOP", "copy", "", true, 168, top);
    int x = 8;
    for (auto [slot, name] : {std::tuple{&Panel17, "Panel17"}, std::tuple{&Panel64, "Panel64"},
                              std::tuple{&Panel85, "Panel85"}}) {
        *slot = new TPanel(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setBounds(x, 570, 120, 22);
        x += 126;
    }
    mom_vergleich_Trastel->setCaption(QStringLiteral("mom_vergleich Trastel"));

    // Stays invisible; its handler can still be run from code.
    darstellung = new TButton(this);
    darstellung->setObjectName(QStringLiteral("darstellung"));
    darstellung->setCaption(QStringLiteral("darstellung+Vorschau"));
    darstellung->setVisible(false);
    darstellung->OnClick = [this](TObject* s) { darstellungClick(s); };
    berechnung_DE_AN_a->OnClick = [this](TObject* s) { berechnung_DE_AN_aClick(s); };
    biegung_a->OnClick = [this](TObject* s) { biegung_aClick(s); };
    mom_korr->OnClick = [this](TObject* s) { mom_korrClick(s); };
    kraft_anker->OnClick = [this](TObject* s) { kraft_ankerClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    setClientHeight(600);
    setClientWidth(920);
}

// ------------------------------------------------------------ rail steps
void Tberechnung_DE::Berechnung_PontixClick(TObject*)
{
    // Emptied before the query is looked at, so a run without records leaves no lines of the
    // previous one.
    LB_MS->items().Clear();
    LB_Anker->items().Clear();
    LB_Bel->items().Clear();
    const QString zero = store_number("0.00", 0);
    for (TPanel* p : {Statik1->maxD, Statik1->minD, Statik1->maxM, Statik1->minM, Statik1->maxBS})
        p->setCaption(zero);
    QStringList members;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    const int n = q->Active() ? q->RecordCount() : 0;
    if (n > 0)
        q->First();
    auto num = [&](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
    // A field reads the current row: looked up once for every row.
    TField* kindField = n > 0 ? &q->FieldByName(QStringLiteral("LK")) : nullptr;
    // Collects one line per rail and writes the rail's values into the edits. The edits hold one
    // set of values, so with several rails the last one in the query remains.
    for (int i = 0; i < n; ++i) {
        const QString LK = kindField->AsString();
        if (LK == QLatin1String("NC7") || LK == QLatin1String("1025") || LK == QLatin1String("STF")
            || LK == QLatin1String("SOT")) {
            // XL1 is multiplied by 1000 except for "SOT", where it is used as it stands: 3 on an
            // "NC7" row and 3000 on an "SOT" row both give "003000".
            const double l = LK == QLatin1String("SOT") ? num("XL1") : num("XL1") * 1000;
            // A rail without its own modulus gets 210000, so the stiffness does not become zero
            // for want of that entry.
            const double E = num("W21") == 0 ? 210000.0 : num("W21");
            Edit1->setText(store_number("0.00", E));
            Edit3->setText(store_number("0.000", num("W11")));
            speicher->IY->setText(Edit3->text());
            Edit4->setText(store_number("0.000", num("W10")));
            speicher->WY->setText(Edit4->text());
            // Turns a mass per metre into a load in N/mm, rounded to three decimals: 2.5 becomes
            // 0.024525 and is stored as 0.025.
            Edit2->setText(store_number("0.000", num("W12") * 9.81 / 1000));
            // X and Y1 lose their decimals and get leading zeros, so the sorted list LB_MS orders
            // the rails by X and then by Y1.
            members << store_number("000000", std::trunc(num("X"))) + u';' + store_number("000000", std::trunc(num("Y1")))
                    + u';' + store_number("000000", l) + u';' + store_number("000000", num("XL2")) + u';'
                    + q->FieldByName(QStringLiteral("Bauteil")).AsString() + u';' + store_number("0.0000", num("W12"))
                    + u';';
        }
        // These rows replace the section values but add no rail line and leave the load in Edit2
        // alone. Their modulus is written as it stands, without the substitute used above.
        if (LK == QLatin1String("RLT")) {
            Edit1->setText(store_number("0.00", num("W21")));
            Edit3->setText(store_number("0.000", num("W11")));
            speicher->IY->setText(Edit3->text());
            Edit4->setText(store_number("0.000", num("W10")));
            speicher->WY->setText(Edit4->text());
        }
        q->Next();
    }
    set_list_lines(LB_MS, members);
    StringGrid1->setRowCount(LB_MS->items().Count() + 5);
}

// Reads the first four rows of StringGrid1, lets run_moment_distribution work on them and shows
// the result in StringGrid2. StringGrid1 changes only when the moments balance.
void Tberechnung_DE::momentenvergleich_PontixClick(TObject*)
{
    const int p = StringGrid1->colCount();
    // Indexed by column first, then row. Rows that the grid does not have stay empty, so the
    // distribution still receives four per column.
    ceiling::GridCells input(static_cast<std::size_t>(p), std::vector<QString>(4));
    for (int c = 0; c < p; ++c)
        for (int r = 0; r < 4 && r < StringGrid1->rowCount(); ++r)
            input[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = StringGrid1->cells(c, r);
    const ceiling::DistributionSheet sheet = ceiling::run_moment_distribution(input, Edit3->text());
    StringGrid2->setColCount(p);
    StringGrid2->setRowCount(100);
    StringGrid3->setColCount(p);
    const QString labels[] = {QStringLiteral("Momente"), QStringLiteral("Kräfte"), QStringLiteral("Winkel"),
                              QStringLiteral("Kräfte Lager")};
    for (int r = 1; r <= 4; ++r)
        StringGrid3->setCells(0, r, labels[r - 1]);
    // The old sheet is cleared so that it cannot be taken for this run's result. A message appears
    // only if the distribution gave an error text.
    if (!sheet.balanced) {
        // No balanced moments: the beam analysis keeps its own.
        StringGrid2->ClearCells(0, 0, p - 1, 91);
        if (!sheet.error.isEmpty())
            Application->MessageBox(sheet.error, lookup_text(354, 0), MB_OK);
        return;
    }
    for (int c = 0; c < p; ++c) {
        const auto& col = sheet.sheet[static_cast<std::size_t>(c)];
        for (int r = 0; r <= 91; ++r)
            StringGrid2->setCells(c, r, col[static_cast<std::size_t>(r)]);
        // Of the input, just rows 1 and 3 are written back; 0 and 2 keep what they had.
        for (int r : {1, 3})
            StringGrid1->setCells(c, r, sheet.input[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
    }
}

// --------------------------------------------------------- ceiling chain
void Tberechnung_DE::stop_ceiling_chain(const QString& message)
{
    chain_.ok = false;
    LB_XYZ->items().Clear();
    LB_KOP->items().Clear();
    Application->MessageBox(message, lookup_text(354, 0), MB_OK);
}

// First step of the chain: reads the construction, builds the load model and the span grid, and
// shows both. It can end early in two ways, with a message on a fault and silently when no rail is
// found; the later steps then have nothing to work on.
void Tberechnung_DE::berechnung_DE_AN_aClick(TObject*)
{
    // Drops every result of the previous run, including ok, before anything can fail.
    chain_ = CeilingChainState{};
    const CarrierCatalogue& catalogue = CarrierCatalogue::standard();
    const ceiling::RailProfiles profiles{catalogue.frameBeamProfiles[0], catalogue.frameBeamProfiles[2]};
    // The load lines' descriptions are read only by the report: they follow
    // the print country's language.
    const std::vector<ceiling::CeilingRow> rows = ceiling_rows();
    chain_.model = ceiling::build_load_model(rows, profiles, [](int n) { return lookup_text(n, 10); });
    const ceiling::LoadModel& m = chain_.model;

    for (TListBox* l : {LB_MS, LB_Anker, LB_Bel, LB_Bel_V, LB_SL_VE})
        l->items().Clear();
    for (TPanel* p : {Statik1->maxD, Statik1->minD, Statik1->maxM, Statik1->minM, Statik1->maxBS})
        p->setCaption(store_number("0.00", 0));
    set_list_lines(LB_MS, m.ms);
    set_list_lines(LB_Anker, m.anchors);
    set_list_lines(LB_Bel, m.bel);
    set_list_lines(LB_Bel_V, m.belV);
    // Without a rail the edits keep their previous values; this does no harm to the later steps,
    // which stop at chain_.ok.
    if (m.railFound) {
        Edit1->setText(m.eText);
        Edit3->setText(m.iyText);
        speicher->IY->setText(m.iyText);
        Edit4->setText(m.wyText);
        speicher->WY->setText(m.wyText);
    }

    // The span grid starts empty on every run: the later steps read it.
    chain_.grid = ceiling::build_span_grid(m.ms.isEmpty() ? QString() : m.ms.front(), m.railLength,
                                           static_cast<int>(m.ms.size()), m.anchorX, m.loads);
    const ceiling::SpanGrid& g = chain_.grid;
    clear_grid(StringGrid1);
    StringGrid1->setRowCount(g.rows);
    StringGrid1->setColCount(g.columns);
    clear_grid(StringGrid1);
    // Tested before railFound, so that a fault is reported even when there is no rail to show.
    if (g.fault != ceiling::ChainFault::None) {
        stop_ceiling_chain(ceiling_fault_text(g.fault, g.faultX));
        return;
    }
    if (!g.railFound)
        return;
    // A load beyond the rail's ends is drawn and summed in the status line
    // but carried by no anchor: named, so that the proof cannot pass
    // without it.
    for (const ceiling::LoadOffRail& off : m.offRail) {
        // off.row is an index into rows as read above, so that list must not be sorted or filtered
        // in between.
        const ceiling::CeilingRow& r = rows[static_cast<std::size_t>(off.row)];
        name_load_off_member(r.Bauteil, r.Text01, r.X1, r.Y1, off.partly);
    }
    // Shown once, after all such loads have been named.
    if (!m.offRail.empty())
        show_statics_warnings_page(true);
    StringGrid1->setCells(0, 0, QStringLiteral("x0=") + g.x0Text);
    StringGrid1->setCells(0, 1, g.railName);
    StringGrid1->setCells(0, 2, QStringLiteral("Kräfte N"));
    StringGrid1->setCells(0, 3, QStringLiteral("Momente Nmm"));
    StringGrid1->setCells(0, 4, QStringLiteral("Momente neu"));
    StringGrid1->setColWidths(0, 100);
    // Becomes -1 when there are no parts, and the loop is then skipped.
    const int last = static_cast<int>(g.parts.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const ceiling::SpanPart& part = g.parts[static_cast<std::size_t>(k)];
        // Each part takes three columns, left end, middle and right end: part 0 has columns 1 to
        // 3, part 1 has 4 to 6, part 2 has 7 to 9. The later steps find their cells by the same
        // formula, so it cannot be changed here alone.
        const int c = 3 * k + 1;
        StringGrid1->setCells(c, 0, QStringLiteral("L"));
        StringGrid1->setCells(c + 1, 0, part.code);
        StringGrid1->setCells(c + 2, 0, QStringLiteral("R"));
        StringGrid1->setCells(c, 1, QString::number(part.xLeft));
        StringGrid1->setCells(c + 1, 1, k == last ? FloatToStr(part.length) : QString::number(part.length));
        StringGrid1->setCells(c + 2, 1, k == last ? FloatToStr(part.xRight) : QString::number(part.xRight));
        StringGrid1->setCells(c, 2, store_number("0.00000000", part.Fl));
        StringGrid1->setCells(c + 2, 2, store_number("0.00000000", part.Fr));
        StringGrid1->setCells(c, 3, store_number("0.00000000", part.Ml));
        StringGrid1->setCells(c + 2, 3, store_number("0.00000000", part.Mr));
        if (k > 0)
            StringGrid1->setCells(c, 5, store_number("0.00000000", part.S));
    }
    // biegung_aClick reads the load back from this text, so the bending line is calculated with
    // five decimals: 0.0245254 counts as 0.02453.
    Edit2->setText(store_number("0.00000", g.q));
    // Set only after the grid and the edits are complete, because the next steps read them.
    chain_.ok = true;
}

// Second step: integrates the bending line of the single spans and lists one line per point in
// LB_XYZ.
void Tberechnung_DE::biegung_aClick(TObject*)
{
    // Emptied before the test, so a stopped chain shows no old bending line.
    LB_XYZ->items().Clear();
    if (!chain_.ok)
        return;
    // The section values as the store holds them.
    const ceiling::Section section{StrToFloat(Edit1->text()), StrToFloat(Edit3->text())};
    chain_.grid.qText = StrToFloat(Edit2->text());
    chain_.bending = ceiling::integrate_bending(chain_.grid, section, chain_.model.loads);
    const ceiling::BendingLine& b = chain_.bending;
    // A zero stiffness, for instance, is reported here and stops the chain for the steps that
    // follow.
    if (b.fault != ceiling::ChainFault::None) {
        stop_ceiling_chain(ceiling_fault_text(b.fault, b.faultX));
        return;
    }
    Panel17->setCaption(FloatToStr(b.EI));
    const QString wy = Edit4->text();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(b.points.size()));
    for (const ceiling::BendingPoint& p : b.points)
        lines << deflection_line_text(p.x, p.w, wy, p.m);
    set_list_lines(LB_XYZ, lines);
}

// Third step: corrects the moments for the continuous rail, rewrites the deflection list and puts
// the anchor forces into StringGrid3.
void Tberechnung_DE::mom_korrClick(TObject*)
{
    if (!chain_.ok)
        return;
    chain_.correction = ceiling::correct_moments(chain_.grid, chain_.bending, chain_.model.loads);
    const ceiling::MomentCorrection& c = chain_.correction;
    const std::size_t parts = chain_.grid.parts.size();
    for (std::size_t k = 0; k < parts; ++k) {
        const int col = 3 * static_cast<int>(k) + 1;
        // Balanced moments exist where two parts meet, so the rail's two outer ends are left out.
        // With three parts, the first anchor has its moments in columns 3 and 4 and the second in
        // 6 and 7.
        if (k > 0)
            StringGrid1->setCells(col, 4, FloatToStr(c.balancedLeft[k]));
        if (k + 1 < parts)
            StringGrid1->setCells(col + 2, 4, FloatToStr(c.balancedRight[k]));
    }
    // Has to happen before LB_XYZ is rewritten below, since it keeps the uncorrected lines.
    LB_KOP->items().Assign(LB_XYZ->items());
    // Every line gets the deflection of the continuous rail; a span's line
    // also the corrected moment, the left share and the distance.
    const QString wy = Edit4->text();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(c.points.size()));
    for (const ceiling::CorrectedPoint& p : c.points) {
        QString line = deflection_line_text(p.x, p.w, wy, p.m);
        // The two further fields exist for points within a span only; a reader has to expect
        // shorter lines elsewhere.
        if (p.inSpan)
            line += FloatToStr(p.leftShare) + u';' + QString::number(p.n);
        lines << line;
    }
    set_list_lines(LB_XYZ, lines);

    // Takes over the columns of StringGrid1 and its two heading rows, so that a force stands under
    // the part it belongs to.
    StringGrid3->setColCount(StringGrid1->colCount());
    StringGrid3->setRowCount(10);
    clear_grid(StringGrid3);
    for (int col = 0; col < StringGrid1->colCount(); ++col)
        for (int r : {0, 1})
            StringGrid3->setCells(col, r, StringGrid1->cells(col, r));
    StringGrid3->setCells(0, 2, QStringLiteral("Kräfte N"));
    StringGrid3->setCells(0, 3, QStringLiteral("Momente Nmm"));
    // Force k belongs to the anchor between parts k and k + 1 and stands in the left column of the
    // latter: force 0 in column 4, force 1 in column 7. kraft_ankerClick reads these cells.
    for (std::size_t k = 0; k < c.anchorForces.size(); ++k)
        StringGrid3->setCells(3 * static_cast<int>(k) + 4, 2, store_number("0.000", c.anchorForces[k]));
}

// Last step: copies position and force of each anchor into the bearing table of KBelastungen and
// the overview of Duebel. mom_korrClick has to have filled StringGrid3 before.
void Tberechnung_DE::kraft_ankerClick(TObject*)
{
    TStringGrid* bearing = KBelastungen->StringGrid1;
    TStringGrid* overview = Duebel->StringGrid1;
    // After a stopped chain n is 0; the code below then still cuts both tables down to their two
    // top rows, which removes the anchors of an earlier run.
    const int n = chain_.ok ? LB_Anker->items().Count() : 0;
    // The bearing-reaction grid shows ten columns; another stage may have
    // left it narrower.
    if (bearing->colCount() < 10)
        bearing->setColCount(10);
    for (TStringGrid* g : {bearing, overview}) {
        g->setRowCount(n + 2);
        for (int r = 2; r < n + 2; ++r)
            for (int c = 0; c <= 9; ++c)
                g->setCells(c, r, QString());
    }
    // Decides from two buttons on other forms whether the anchors are shown as beam profile
    // holders, which changes the name and adds permissible values.
    auto holder_case = [] {
        return konstruktionsauswahl->SP_DE_AN->down() && Statik1->SpeedButton48->enabled();
    };
    for (int k = 0; k < n; ++k) {
        const int r = k + 2;
        // Line k of LB_Anker is paired with force k of the correction, so the list has to keep the
        // order of the anchors along the rail.
        const QString A = LB_Anker->items().Strings(k);
        const QString name = holder_case() ? QStringLiteral("Trägerprofilhalter") : lookup_text(11, 0);
        bearing->setCells(0, r, name);
        overview->setCells(0, r, name);
        if (holder_case())
            bearing->setColWidths(0, 150);
        for (TStringGrid* g : {bearing, overview}) {
            g->setCells(1, r, store_number("0", StrToInt(extract_field(A, 0))));
            g->setCells(2, r, store_number("0", StrToInt(extract_field(A, 1))));
        }
        QString allowed, across;
        if (holder_case()) {
            // Permissible values are known for 80 and 100 only; with another number both cells
            // stay empty. The caption is converted just in the holder case.
            const double v = StrToFloat(DBTeile->Panel2->caption());
            if (v == 80) {
                allowed = store_number("0.00", 13.6);
                across = store_number("0.00", 6.2);
            } else if (v == 100) {
                allowed = store_number("0.00", 12.3);
                across = store_number("0.00", 6.2);
            }
        }
        bearing->setCells(3, r, allowed);
        bearing->setCells(8, r, across);
        // With r = k + 2 the column 3 * r - 2 is 3 * k + 4, where mom_korrClick put the force. The
        // table wants kN: "2500.000" becomes 2.500.
        const double N = StrToFloat(StringGrid3->cells(3 * r - 2, 2)) / 1000;
        bearing->setCells(4, r, store_number("0.000", N));
        bearing->setCells(5, r, QString());
        bearing->setCells(9, r, store_number("0.000", 0));
        overview->setCells(4, r, lookup_text(11, 0));
        overview->setCells(5, r, store_number("0.000", N));
        // The force across is written as zero, so the last of these three cells repeats the axial
        // force.
        overview->setCells(6, r, store_number("0.000", 0));
        overview->setCells(7, r, store_number("0.000", N));
    }
}

// Makes the drawing area on Graph01 visible and asks for a repaint; the drawing itself is done by
// that form.
void Tberechnung_DE::Button1Click(TObject*)
{
    Graph01->PaintBox4->setVisible(true);
    Graph01->PaintBox4->Invalidate();
}
