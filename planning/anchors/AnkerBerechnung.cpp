// The anchor calculation stage of the recalculation and the main window's
// anchor overview button: the controls and tables are read into the plain
// calculation, and what it returns is shown.
#include "AnchorCalc.h"
#include "Duebelu.h"
#include "FrameOrder.h"
#include "PortalPartsNumbers.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "Pu_tx_de_fbu.h"
#include "StaticsAccess.h"
#include "StoredValues.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <optional>
#include <set>

namespace {

AnchorTexts anchor_texts_now()
{
    AnchorTexts t;
    t.anchor = lookup_text(11, 0);
    t.twoAnchors = lookup_text(4, 0);
    t.ceiling = lookup_text(59, 0);
    t.floorShort = lookup_text(102, 0);
    t.floor = lookup_text(103, 0);
    t.overloaded = lookup_text(115, 0);
    t.catalogue = lookup_text(129, 0);
    t.top = lookup_text(189, 0);
    t.rightLeft = lookup_text(209, 0);
    t.bottom = lookup_text(268, 0);
    t.wall = lookup_text(280, 0);
    t.missingPart = lookup_text(380, 0);
    return t;
}

// The first row of a catalogue query for one designation, the designation
// bound as a parameter; nullopt when there is none. `exact` also asks the
// stored key to match with its case, as a walk over the table compares.
std::optional<std::vector<double>> anchor_catalogue_row(TADOQuery* q, const QString& sql, const QString& key,
                                                 const QString& designation, const QStringList& fields, bool exact)
{
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(sql);
    q->Parameters.ParamByName(QStringLiteral("des")).setValue(designation);
    q->Open();
    std::optional<std::vector<double>> out;
    for (q->First(); !q->Eof(); q->Next()) {
        if (exact && q->FieldByName(key).AsString() != designation)
            continue;
        std::vector<double> values;
        for (const QString& f : fields)
            values.push_back(q->FieldByName(f).AsFloat());
        out = values;
        break;
    }
    q->Close();
    return out;
}

// The frame-system catalogue is connected only around its query.
std::optional<std::vector<double>> anchor_frame_catalogue_row(const QString& sql, const QString& designation)
{
    TADOQuery* q = DataModule1->ADOQuery_SM;
    q->Close();
    DataModule1->ADOConnection_SM->setConnected(false);
    DataModule1->ADOConnection_SM->setConnected(true);
    auto row = anchor_catalogue_row(q, sql, QStringLiteral("Profil"), designation, {"H", "H1"}, false);
    DataModule1->ADOConnection_SM->setConnected(false);
    return row;
}

void read_anchor_catalogue(AnchorRunInput& in)
{
    const AnchorDesignations& d = in.designations;
    std::set<QString> wbd, txwbd, ak7, ak8, frameBrackets, tko, capacities;
    for (const AbschnRow& s : in.sections) {
        if (s.LK == QLatin1String("WBD"))
            wbd.insert(s.Bauteil);
        else if (s.LK == QLatin1String("TXWBD"))
            txwbd.insert(s.Bauteil);
        else if (s.LK == QLatin1String("AK")) {
            const QString key7 = s.Bauteil.left(7);
            if (key7 == d.frameCantileverKey || key7 == d.frameBeamBracketKey)
                frameBrackets.insert(s.Bauteil);
            else if (key7 == d.tkoKeys[0] || key7 == d.tkoKeys[1])
                tko.insert(s.Bauteil);
            else if (int(parse_number(s.DB_JAHR)) == 8)
                ak8.insert(s.Bauteil);
            else
                ak7.insert(s.Bauteil);
        }
    }
    for (const ComponentElement& e : in.elements)
        if (e.LK == QLatin1String("AK") || e.LK == QLatin1String("TXWBD"))
            capacities.insert(e.Bauteil);

    TADOQuery* al = DataModule2->ADOQuery_ZEI_AL;
    for (const QString& des : wbd) {
        if (auto r = anchor_catalogue_row(al, "select * from WBD05_20 where WBD = :des ORDER BY rowid", "WBD", des, {"A", "B"}, true))
            in.catalogue.wbd05[des] = {(*r)[0], (*r)[1]};
        else if (auto r3 = anchor_catalogue_row(al, "select * from WBD03_10 where WBD = :des ORDER BY rowid", "WBD", des,
                                         {"KPA", "KDA", "KAR"}, true))
            in.catalogue.wbd03[des] = {(*r3)[0], (*r3)[1], (*r3)[2]};
    }
    for (const QString& des : txwbd)
        if (auto r = anchor_frame_catalogue_row("select * from trastel_wbd where Profil = :des ORDER BY rowid", des))
            in.catalogue.frameParts[des] = {(*r)[0], (*r)[1]};
    for (const QString& des : frameBrackets)
        if (auto r = anchor_frame_catalogue_row("select * from trastel_wbd where Sortierung > 9 and Profil = :des ORDER BY rowid",
                                         des))
            in.catalogue.frameBrackets[des] = {(*r)[0], (*r)[1]};
    for (const QString& des : tko)
        if (auto r = anchor_catalogue_row(DataModule1->ADOQuery_SK_TS,
                                   "select * from TRAGER_10 where Akonsole = :des ORDER BY rowid", "Akonsole", des,
                                   {"A", "B"}, false))
            in.catalogue.tko[des] = {(*r)[0], (*r)[1]};
    for (const QString& des : ak8)
        if (auto r = anchor_catalogue_row(al, "select * from AK08_10 where Akonsole = :des ORDER BY \"Index\"", "Akonsole", des,
                                   {"A", "B"}, true))
            in.catalogue.cantilevers8[des] = {(*r)[0], (*r)[1]};
    for (const QString& des : ak7)
        if (auto r = anchor_catalogue_row(al, "select * from AK07_10 where Akonsole = :des ORDER BY rowid", "Akonsole", des,
                                   {"A", "B"}, true))
            in.catalogue.cantilevers7[des] = {(*r)[0], (*r)[1]};
    for (const QString& des : capacities)
        if (auto r = anchor_catalogue_row(DataModule1->ADOQuery_SK_AK, "select * from AK08_10 where Akonsole = :des ORDER BY rowid",
                                   "Akonsole", des, {"Mn", "Fn"}, false))
            in.catalogue.capacities[des] = {(*r)[0], (*r)[1]};
}

std::vector<ComponentElement> read_anchor_elements()
{
    std::vector<ComponentElement> out;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    if (!q->Active())
        return out;
    const int n = q->RecordCount();
    q->First();
    if (n <= 0)
        return out;
    // The fields are looked up once; they follow the current row.
    const auto field = [q](const char* f) -> const TField& { return q->FieldByName(QLatin1String(f)); };
    const TField& lk = field("LK");
    const TField& bauteil = field("Bauteil");
    const TField& text02 = field("Text02");
    const TField& x1 = field("X1");
    const TField& y1 = field("Y1");
    const TField& richtung = field("Richtung");
    const TField& xl1 = field("XL1");
    const TField& xl2 = field("XL2");
    const TField& xl3 = field("XL3");
    const TField& w15 = field("W15");
    const TField& w16 = field("W16");
    const TField& w17 = field("W17");
    const TField& w18 = field("W18");
    const TField& w19 = field("W19");
    const TField& w20 = field("W20");
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        ComponentElement e;
        e.LK = lk.AsString();
        e.Bauteil = bauteil.AsString();
        e.Text02 = text02.AsString();
        e.X1 = x1.AsFloat();
        e.Y1 = y1.AsFloat();
        e.Richtung = richtung.AsFloat();
        e.XL1 = xl1.AsFloat();
        e.XL2 = xl2.AsFloat();
        e.XL3 = xl3.AsFloat();
        e.W15 = w15.AsFloat();
        e.W16 = w16.AsFloat();
        e.W17 = w17.AsFloat();
        e.W18 = w18.AsFloat();
        e.W19 = w19.AsFloat();
        e.W20 = w20.AsFloat();
        out.push_back(e);
        q->Next();
    }
    return out;
}

std::vector<std::pair<double, double>> read_anchor_loads()
{
    std::vector<std::pair<double, double>> out;
    TADOQuery* q = DataModule1->ADOQuery_BE_KRAFT;
    if (!q->Active())
        return out;
    q->First();
    if (q->Eof())
        return out;
    const TField& kraft = q->FieldByName(QStringLiteral("Kraft"));
    const TField& x1 = q->FieldByName(QStringLiteral("X1"));
    out.reserve(size_t(q->RecordCount()));
    for (; !q->Eof(); q->Next()) {
        if (const QVariant* v = q->current_values())
            out.push_back({stored_number(v, kraft), stored_number(v, x1)});
        else
            out.push_back({kraft.AsFloat(), x1.AsFloat()});
    }
    return out;
}

void write_anchor_row(TStringGrid* g, int row, const AnchorRow& r)
{
    for (int c = 0; c < 8; ++c)
        g->setCells(c, row, r.cells[size_t(c)]);
}

// The frame case leaves the cells it does not name as they are.
void write_anchor_named_cells(TStringGrid* g, int row, const AnchorRow& r)
{
    for (int c = 0; c < 8; ++c)
        if (!r.cells[size_t(c)].isNull())
            g->setCells(c, row, r.cells[size_t(c)]);
}

}   // namespace

void TZelPlan::D_BerechnungClick(TObject*)
{
    AnchorRunInput in;
    in.kind = StrToInt(Statik1->konstruk->caption());

    Duebel->Memo1->setVisible(false);
    TStringGrid* grid = Duebel->StringGrid1;
    grid->setRowCount(400);
    grid->FillCells(0, 0, 7, 399, QStringLiteral(" "));
    grid->setRowCount(3);

    TADOQuery& abschn = *DataModule1->ADOQuery_BE_ABSCHN;
    abschn.setSort(QStringLiteral("X1, X2, X3"));
    in.sections = read_abschn_rows(abschn);
    in.loadModelHorizontal = parse_number(Graph01->Edit2->text());
    in.standaloneBracket = Graph01->Steuerung2->tag() == 100;
    // The painting leaves the rail's edge distance here, possibly with
    // decimals, and nothing before its first run: both read as a number.
    in.railEndOffset = static_cast<int>(parse_number(DBTeile->Panel2->caption()));
    in.fireCase = feuer->tag() == 1;
    in.fireChoiceEnabled = Statik1->RG_brand->enabled();
    in.momentLineSource = [] { return speicher->ListB_XYV->items().list(); };
    in.paintedA = StrToIntDef(Graph01->B6a->caption(), 0);
    in.paintedB = StrToIntDef(Graph01->B6b->caption(), 0);
    in.ceilingY = parse_number(datenformular->Edit3->text());
    in.railHeight = parse_number(datenformular->lage0->text());
    in.loads = read_anchor_loads();
    in.tProfile = {Statik1->CheckBox10->checked(), Statik1->CheckBox11->checked(), Statik1->CheckBox12->checked(),
                   Statik1->CheckBox13->checked()};
    if (in.kind >= 1)
        in.elements = read_anchor_elements();
    in.texts = anchor_texts_now();
    read_anchor_catalogue(in);

    const AnchorRunResult res = run_anchor_calculation(in);

    Graph01->Edit3->setText(res.fhText);
    if (res.doubledStandaloneRefused) {
        SpeedButton28->setDown(false);
        SpeedButton25->setDown(false);
        Application->MessageBox(lookup_text(694, 0), lookup_text(120, 0), MB_OK);
    }

    write_abschn_rows(abschn, res.sections);

    TStrings& line = speicher->ListB_XYV->items();
    for (int i = 0; i < res.momentLine.size() && i < line.Count(); ++i)
        if (line[i] != res.momentLine[i])
            line.setStrings(i, res.momentLine[i]);

    int row = 1;
    for (const AnchorRow& r : res.rows) {
        ++row;
        grid->setRowCount(row + 2);
        write_anchor_row(grid, row, r);
    }
    Duebel->Memo1->setVisible(res.noteVisible);

    for (const QString& w : res.warnings)
        add_statics_warning(w, 0);
    if (!res.warnings.isEmpty())
        show_statics_warnings_page(true);

    if (in.kind < 1)
        return;
    speicher->Memo_AKWK->Clear();
    for (const QString& l : res.componentLines)
        speicher->Memo_AKWK->lines().Add(l);
    for (const QString& w : res.overloadWarnings) {
        add_statics_warning(w, 1);
        Statik1->PageControl1->setActivePageIndex(8);
        SpeedButton28->setDown(false);
    }
}

void TZelPlan::SpeedButton31Click(TObject* Sender)
{
    if (!konstruktionsauswahl->SP_UP_FB->down() && !konstruktionsauswahl->SP_UP_DE->down()) {
        Statik1->SDuebelClick(Sender);
        return;
    }
    TStringGrid* g4 = berechnung_DE->StringGrid4;
    if (!g4->cells(2, 2).isEmpty()) {
        auto plate = [g4](int first) {
            return FramePlateForces{StrToFloat(g4->cells(2, first)), StrToFloat(g4->cells(2, first + 1)),
                                    StrToFloat(g4->cells(2, first + 2))};
        };
        const FramePlateForces a = plate(1);
        const FramePlateForces b = plate(5);
        const int ceiling = StrToInt(datenformular->Edit3->text());
        const int span = StrToInt(PU_TX_DE_FB->Edit5->text());
        // The plate and its anchors' positions of the portal's series, as
        // the portal report names and places them.
        const QString holder = Statik1->Panel285->caption().trimmed();
        const QString plateName = frame_order::printed_holder(holder == frame_order::ordered_holder(true));
        std::array<int, 4> x{};
        for (int k = 0; k < 4; ++k)
            portal_anchor_x(k, span, portal_holder_offset(holder), x[size_t(k)]);
        const auto rows = frame_plate_rows(a, b, ceiling, x, plateName, lookup_text(4, 0));
        TStringGrid* grid = Duebel->StringGrid1;
        grid->setRowCount(6);
        for (int k = 0; k < 4; ++k)
            write_anchor_named_cells(grid, 2 + k, rows[size_t(k)]);
    }
    Duebel->ShowModal();
}
