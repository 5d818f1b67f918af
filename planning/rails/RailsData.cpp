/*
 * Copies values between database queries and the plain structures the calculations use. Catalogue
 * records are read into structs, and element rows go back through post_row, which
 * rewrite_wall_holders also uses for its edits. The queries are shared and have one current
 * record, so moving through them is visible to other users: existing_elements puts the position
 * back, while rewrite_wall_holders leaves the element query on the last row it visited.
 */
#include "RailsData.h"

#include "ADODB.h"
#include "DB.h"
#include "datenmodul1.h"
#include "DialogHost.h"
#include "Forms.h"
#include "TextLookup.h"

void write_columns(TDataSet* q, const ElementRow& row)
{
    for (const auto& c : row)
        q->FieldByName(c.column).setValue(c.value);
}

void post_row(TDataSet* q, const ElementRow& row, int recNo)
{
    if (recNo > 0) {
        q->setRecNo(recNo);
        q->Edit();
    } else {
        q->Append();
    }
    try {
        write_columns(q, row);
        q->Post();
    } catch (...) {
        // Cancel ends the edit or append state first, then the bare throw passes on the original
        // exception with its type intact.
        q->Cancel();
        throw;
    }
}

std::vector<ExistingElement> existing_elements(TDataSet* q)
{
    std::vector<ExistingElement> rows;
    // The walk below moves the shared cursor, so the position is remembered; a value of 0 or less
    // means there is no record to return to.
    const int keep = q->RecNo();
    for (q->First(); !q->Eof(); q->Next())
        rows.push_back({q->RecNo(), q->FieldByName(QStringLiteral("LK")).AsString()});
    if (keep > 0)
        q->setRecNo(keep);
    return rows;
}

RailCatalogueRow rail_of_current(TDataSet* q)
{
    RailCatalogueRow r;
    // A closed or empty query gives a row of default values, so callers must not take the result
    // as proof that a rail was selected.
    if (!q->Active() || q->IsEmpty())
        return r;
    auto s = [q](const char* f) { return q->FieldByName(QString::fromLatin1(f)).AsString(); };
    auto d = [q](const char* f) {
        // An invalid variant counts as 0, so a missing number does not stop the reading of the
        // other columns.
        const QVariant v = q->FieldByName(QString::fromLatin1(f)).Value();
        return v.isValid() ? v.toDouble() : 0.0;
    };
    r.designation = s("Montageschiene");
    r.material = s("Material");
    r.fy = s("Fy");
    r.articleNo = s("Artikelnr");
    r.H = d("H"), r.B = d("B");
    r.Wy = d("Wy"), r.Iy = d("Iy"), r.Wz = d("Wz"), r.Iz = d("Iz");
    r.G = d("G"), r.EM = d("EM"), r.Fmax = d("Fmax"), r.Yi = d("Yi"), r.A = d("A");
    return r;
}

QString text_of(int n)
{
    return lookup_text(n, 0);
}

void show_member_refusal()
{
    Application->MessageBox(text_of(185) + QStringLiteral(" ") + text_of(372), text_of(360), MB_OK);
}

HolderCatalogueRow holder_of_current(TDataSet* h)
{
    HolderCatalogueRow c;
    auto num = [h](const QString& f) { return h->FieldByName(f).AsFloat(); };
    c.designation = h->FieldByName(QStringLiteral("WBD")).AsString();
    c.family = h->FieldByName(QStringLiteral("Auswahl")).AsString();
    for (int i = 0; i < 5; ++i)
        c.rails[size_t(i)] = h->FieldByName(QStringLiteral("MS%1").arg(i + 1)).AsString();
    c.A = num("A"), c.B = num("B"), c.D1 = num("D1"), c.S = num("S"), c.D2 = num("D2");
    c.L = num("L"), c.L1 = num("L1"), c.L2 = num("L2"), c.WBDH = num("WBDH"), c.G = num("G");
    for (int g = 0; g < 3; ++g)
        for (int p = 0; p < 6; ++p)
            c.loads[size_t(g)][size_t(p)] = num(holder_load_column(g, p));
    return c;
}

void rewrite_wall_holders(const QString& rail, int k)
{
    TADOQuery* h = DataModule1->ADOQuery_SK_WBD;
    // The query is closed before its SQL is replaced, and the parameter is set before it is opened
    // again.
    h->Close();
    h->SQL.Clear();
    h->SQL.Add(QStringLiteral("select * from WBD05_20 where Auswahl = :family"));
    h->Parameters.ParamByName(QStringLiteral("family")).setValue(rail_holder_family);
    h->Open();
    std::vector<HolderCatalogueRow> catalogue;
    for (h->First(); !h->Eof(); h->Next())
        catalogue.push_back(holder_of_current(h));
    h->Close();
    const auto holder = find_rail_holder(catalogue, rail);
    if (!holder)
        return;
    TADOQuery& ohne = *DataModule1->ADOQuery_BE_ohne;
    // Rows are addressed by number, counted from 1, because post_row positions and edits the same
    // query during the loop.
    for (int r = 1; r <= ohne.RecordCount(); ++r) {
        ohne.setRecNo(r);
        if (ohne.FieldByName(QStringLiteral("LK")).AsString() != rail_holder_kind)
            continue;
        // Position, direction and W07 are read from the old row before post_row overwrites it, so
        // the new holder stays where the old one was.
        const HolderElement e{ohne.FieldByName(QStringLiteral("X")).AsFloat(),
                              ohne.FieldByName(QStringLiteral("Richtung")).AsInteger(),
                              ohne.FieldByName(QStringLiteral("W07")).AsFloat()};
        post_row(&ohne, rewrite_rail_holder(*holder, e, k), r);
    }
}
