#include "RailsData.h"

#include "DB.h"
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
        q->Cancel();
        throw;
    }
}

std::vector<ExistingElement> existing_elements(TDataSet* q)
{
    std::vector<ExistingElement> rows;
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
    if (!q->Active() || q->IsEmpty())
        return r;
    auto s = [q](const char* f) { return q->FieldByName(QString::fromLatin1(f)).AsString(); };
    auto d = [q](const char* f) {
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
