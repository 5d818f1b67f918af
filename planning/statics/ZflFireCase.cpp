// The fire-case member check at the end of a recalculation: the member's
// section values from the catalogue, then two passes (the standard fire
// after 16.2 minutes, about 750 degC, and the chosen duration) whose second
// stays on the fire-case window.
#include "RecalcStages.h"

#include "ADODB.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FireMemberCheck.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StaticsAccess.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "StoredValues.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "progress.h"
#include "speicher.h"
#include "verformung.h"

namespace {
// Rows read from the catalogue, kept with the query's text and the
// catalogue's stamp taken before the reading: while both are the same, a
// query would read these rows again. Every recalculation of the fire case
// asks for the same rows, and reading them costs more than all the rest
// of the fire check.
template <class Row>
struct KeptCatalogueRows {
    QString sql;
    TADOConnection::ContentStamp stamp;
    std::vector<Row> rows;

    // The kept rows when they are still the catalogue's (now: the stamp of
    // q's connection at this moment), else the rows read(q) gives, then
    // kept. q is closed after either, with `text` its statement.
    template <class Read>
    const std::vector<Row>& rows_of(TADOQuery* q, const QString& text, const TADOConnection::ContentStamp& now,
                                    Read read)
    {
        if (now.known() && now == stamp && text == sql) {
            q->Close();
            q->setSQL(text);
            return rows;
        }
        stamp = TADOConnection::ContentStamp();
        rows.clear();
        q->Close();
        q->setSQL(text);
        q->Open();
        std::vector<Row> read_rows = read(q);
        q->Close();
        rows = std::move(read_rows);
        sql = text;
        stamp = now;
        return rows;
    }
};

std::vector<FireCatalogueRow> read_catalogue_rows(TADOQuery* q)
{
    std::vector<FireCatalogueRow> rows;
    // The fields are looked up once; they follow the current row. A table
    // without one of them reads it as empty.
    const auto field = [q](const char* name) { return q->FindField(QLatin1String(name)); };
    TField* const profil = field("Profil");
    TField* const rail = field("Montageschiene");
    TField* const material = field("Material");
    TField* const fy = field("Fy");
    TField* const em = field("EM");
    TField* const wy = field("Wy");
    TField* const wply = field("Wply");
    TField* const iy = field("Iy");
    TField* const wz = field("Wz");
    TField* const wplz = field("Wplz");
    TField* const iz = field("Iz");
    const auto text = [](const TField* f) { return f ? f->AsString() : QString(); };
    const auto num = [](const TField* f) { return f ? f->AsFloat() : 0.0; };
    for (q->First(); !q->Eof(); q->Next())
        rows.push_back({text(profil), text(rail), text(material), text(fy), text(em), num(wy), num(wply), num(iy),
                        num(wz), num(wplz), num(iz)});
    return rows;
}

// The stamp of the catalogue the fire check reads, taken once a run: the
// check itself writes nothing there.
TADOConnection::ContentStamp catalogue_stamp()
{
    TADOConnection* c = DataModule2->ADOQuery_ZEI_AL->Connection();
    return c ? c->content_stamp() : TADOConnection::ContentStamp();
}

std::vector<FireCatalogueRow> catalogue_rows(const QString& sql, const TADOConnection::ContentStamp& stamp)
{
    static KeptCatalogueRows<FireCatalogueRow> kept;
    return kept.rows_of(DataModule2->ADOQuery_ZEI_AL, sql, stamp, read_catalogue_rows);
}

std::vector<FireReductionRow> read_reduction_rows(TADOQuery* q)
{
    std::vector<FireReductionRow> rows;
    if (!q->Eof()) {
        const TField& temperature = q->FieldByName(QStringLiteral("Temperatur"));
        const TField& ky = q->FieldByName(QStringLiteral("Ky"));
        const TField& ke = q->FieldByName(QStringLiteral("Ke"));
        for (q->First(); !q->Eof(); q->Next())
            rows.push_back({temperature.AsFloat(), ky.AsFloat(), ke.AsFloat()});
    }
    return rows;
}

std::vector<FireReductionRow> reduction_table(const TADOConnection::ContentStamp& stamp)
{
    static KeptCatalogueRows<FireReductionRow> kept;
    TADOQuery* q = DataModule2->ADOQuery_ZEI_ABMIND;
    const bool sameCatalogue = q->Connection() == DataModule2->ADOQuery_ZEI_AL->Connection();
    const TADOConnection::ContentStamp now = sameCatalogue || !q->Connection() ? stamp : q->Connection()->content_stamp();
    return kept.rows_of(q, q->SQLText(), now, read_reduction_rows);
}

std::vector<RailFinish> rail_finishes()
{
    std::vector<RailFinish> rows;
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    q->First();
    if (q->Eof())
        return rows;
    const TField& bauteil = q->FieldByName(QStringLiteral("Bauteil"));
    const TField& w01 = q->FieldByName(QStringLiteral("W01"));
    rows.reserve(std::size_t(q->RecordCount()));
    for (; !q->Eof(); q->Next()) {
        if (const QVariant* v = q->current_values())
            rows.push_back({stored_text(v, bauteil), int(stored_number(v, w01))});
        else
            rows.push_back({bauteil.AsString(), int(w01.AsFloat())});
    }
    return rows;
}

// What both passes read of the tables: the member's catalogue rows, the
// rail rows of the construction, the reduction table and the supports.
// Nothing the first pass shows changes them, so they are read once a run.
struct FireTables {
    TADOConnection::ContentStamp catalogue;
    QString member;
    std::vector<FireCatalogueRow> rows;
    std::vector<RailFinish> finishes;
    std::vector<FireReductionRow> reduction;
    std::vector<double> supports;
    std::vector<std::array<QString, 5>> spans;
};

FireTables read_fire_tables()
{
    FireTables t;
    t.catalogue = catalogue_stamp();
    t.member = ZelPlan->Montageschiene->caption();
    t.rows = catalogue_rows(fire_section_sql(fire_family_key(t.member), Graph01->LKName->caption()), t.catalogue);
    t.finishes = rail_finishes();
    DataModule2->ADOQuery_ZEI_AL->Close();
    return t;
}

// The reduction table and the supports, read once the member's section is
// known.
void read_fire_check_tables(FireTables& t)
{
    t.reduction = reduction_table(t.catalogue);
    for (const AbschnRow& row : read_abschn_rows(*DataModule1->ADOQuery_BE_ABSCHN))
        t.supports.push_back(val(row.X1));
}

// Section values of the member into the fire-case window; false when the
// catalogue has none for it.
bool show_fire_section(const FireTables& t, FireSection& s)
{
    const QString& d = t.member;
    s = lookup_fire_section_values(d, t.rows, t.finishes, {lookup_text(24, 0), lookup_text(71, 0)});
    brand->Panel4->setCaption(d);
    ZelPlan->Panel17->setCaption(s.trace);
    if (!s.found)
        return false;
    brand->Panel6->setCaption(s.material);
    brand->Panel5->setCaption(FormatFloat(QStringLiteral("0"), s.Wpl * 1000));
    brand->Panel7->setCaption(s.fy);
    brand->Panel10->setCaption(s.E);
    brand->Panel12->setCaption(FormatFloat(QStringLiteral("0"), s.Wel * 1000));
    brand->Panel11->setCaption(FormatFloat(QStringLiteral("0"), s.I * 10000));
    return true;
}

void show_pass(const FireCheckResult& r, int pass)
{
    Tbrand* b = brand;
    b->Panel16->setCaption(r.panel16);
    b->Panel9->setCaption(r.panel9);
    b->Panel17->setCaption(r.panel17);
    b->Panel3->setCaption(r.panel3);
    TStringGrid* g = b->StringGrid1;
    if (g->colCount() < 6)
        g->setColCount(6);
    // The table is rewritten whole: no span of an earlier run stays.
    for (int row = 2; row < g->rowCount(); ++row)
        for (int c = 1; c <= 5; ++c)
            g->setCells(c, row, QString());
    g->setRowCount(int(DataModule1->ADOQuery_BE_ABSCHN->RecordCount()) + 4);
    for (size_t i = 0; i < r.spans.size(); ++i) {
        if (int(i) + 2 >= g->rowCount())
            g->setRowCount(int(i) + 3);
        for (int c = 0; c < 5; ++c)
            g->setCells(c + 1, int(i) + 2, r.spans[i][size_t(c)]);
    }
    b->Panel19->setCaption(r.panel19);
    b->Panel21->setCaption(r.panel21);
    b->Panel1->setCaption(r.panel1);
    b->Panel22->setCaption(r.panel22);
    b->Panel23->setCaption(r.panel23);
    b->Panel20->setCaption(r.panel20);
    b->Panel24->setCaption(r.panel24);
    Statik1->Panel11->setCaption(FormatFloat(QStringLiteral("0.0"), r.fyzul));
    Graph01->Panel14->setCaption(permitted_yield_symbol() + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.0 N/mm^2"), r.fyzul));
    verformung->Panel11->setCaption(r.verf11);
    if (pass == 0)
        verformung->Panel14->setCaption(r.verf11);
    verformung->Panel7->setCaption(r.verf7);
    verformung->Panel8->setCaption(r.verf8);
    b->Edit1->setText(r.edit1);
    b->Edit3->setText(r.edit3);
    b->Edit2->setText(r.edit2);
}
}  // namespace

void evaluate_fire_case(TObject* Sender)
{
    FireTables tables = read_fire_tables();
    for (int pass = 0; pass <= 1; ++pass) {
        FireSection s;
        if (!show_fire_section(tables, s)) {
            // Without section values every figure of the check would be
            // wrong: the check stops and names the member.
            ZelPlan->SpeedButton28->setDown(false);
            Application->MessageBox(lookup_text(461, 0) + QStringLiteral(": ") + ZelPlan->Montageschiene->caption()
                                        + QLatin1Char(' ') + lookup_text(409, 0),
                                    lookup_text(8, 0), MB_OK);
            ZelPlan->SpeedButton28Click(Sender);
            return;
        }
        if (pass == 0)
            read_fire_check_tables(tables);
        FireCheckInput in;
        in.pass = pass;
        in.item = Statik1->RG_brand->itemIndex();
        in.fireButton = Graph01->SpeedButtonbrand->caption();
        in.key = s.key;
        in.fy = StrToFloat(brand->Panel7->caption());
        in.E = StrToFloat(brand->Panel10->caption());
        in.Wel = StrToFloat(brand->Panel12->caption());
        in.Wpl = StrToFloat(brand->Panel5->caption());
        in.I = StrToFloat(brand->Panel11->caption());
        in.WplCm3 = s.Wpl;
        in.table = tables.reduction;
        in.supports = tables.supports;
        in.memberEnd = StrToFloat(ZelPlan->ax2->caption());
        in.deflectionList = &speicher->ListB_XYV->items();
        // The rail height is known once the rail was painted; before that the
        // deflection limit by height is left out, not the whole check.
        in.sectionDepth = parse_number(DBTeile->Panel2->caption());
        // The stress of this run's line as the results page shows it in the
        // fire case. Its read-out is filled only after this check (the run's
        // first stage empties it), so reading it here compared nothing.
        in.maxBS = fire_case_bending_stress();
        // Both passes look at the same supports and deflection lines: the
        // spans' largest values are found once.
        if (pass == 0)
            tables.spans = fire_spans(in);
        in.spans = tables.spans;
        const FireCheckResult r = fire_member_check(in);
        show_pass(r, pass);
        progress->ProgressBar1->setPosition(95);
        ZelPlan->feuer1->setTag(1);
        if (r.stressBreach) {
            if (TStatusPanel* p = Graph01->StatusBar1->Panels(2))
                p->setText(lookup_text(285, 0));
            Statik1->PageControl1->setActivePageIndex(8);
            if (datenformular->Fehler04->tag() == 0) {
                datenformular->Fehler04->setTag(1);
                add_statics_warning(lookup_text(284, 0), 0);
                add_statics_warning(lookup_text(410, 0) + QLatin1Char(' ')
                                        + FormatFloat(QStringLiteral("0.0"), r.fyzul) + QStringLiteral(" N/mm^2!"),
                                    0);
            }
        }
        Graph01->PaintBox4->Invalidate();
        if (r.durationMissed) {
            ZelPlan->SpeedButton28->setDown(false);
            Application->MessageBox(lookup_text(141, 0) + QStringLiteral(" -> ") + lookup_text(61, 0)
                                        + QLatin1Char(' ') + brand->Panel16->caption() + QLatin1Char(' ')
                                        + lookup_text(173, 0),
                                    lookup_text(8, 0), MB_OK);
        }
    }
}
