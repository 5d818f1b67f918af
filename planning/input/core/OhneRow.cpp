#include "OhneRow.h"

#include "DB.h"

namespace {
double num(const TDataSet& ds, const char* name)
{
    const TField* f = ds.FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
QString text(const TDataSet& ds, const char* name)
{
    const TField* f = ds.FindField(QLatin1String(name));
    return f ? f->AsString() : QString();
}
bool empty(const TDataSet& ds, const char* name)
{
    const TField* f = ds.FindField(QLatin1String(name));
    return !f || f->IsNull() || f->AsString().isEmpty();
}
}  // namespace

OhneRow read_ohne_row(const TDataSet& ohne)
{
    OhneRow r;
    r.ID = int(num(ohne, "ID"));
    r.LK = text(ohne, "LK");
    r.Bauteil = text(ohne, "Bauteil");
    r.Kurzzeichen = text(ohne, "Kurzzeichen");
    r.Text01 = text(ohne, "Text01");
    r.Text02 = text(ohne, "Text02");
    r.LN = text(ohne, "LN");
    r.ZN = text(ohne, "ZN");
    r.XYPos = text(ohne, "XYPos");
    r.X = num(ohne, "X");
    r.Y = num(ohne, "Y");
    r.X1 = num(ohne, "X1");
    r.Y1 = num(ohne, "Y1");
    r.Richtung = num(ohne, "Richtung");
    r.Kraft1 = num(ohne, "Kraft1");
    r.Kraft2 = num(ohne, "Kraft2");
    r.Kraft3 = num(ohne, "Kraft3");
    r.XL1 = num(ohne, "XL1");
    r.XL2 = num(ohne, "XL2");
    r.XL3 = num(ohne, "XL3");
    r.W01 = num(ohne, "W01");
    r.W04 = num(ohne, "W04");
    r.W06 = num(ohne, "W06");
    r.W08 = num(ohne, "W08");
    r.W15 = num(ohne, "W15");
    r.W17 = num(ohne, "W17");
    r.W18 = num(ohne, "W18");
    r.W21 = num(ohne, "W21");
    r.W21_empty = empty(ohne, "W21");
    r.W04_empty = empty(ohne, "W04");
    return r;
}

std::vector<OhneRow> read_ohne_rows(TDataSet& ohne)
{
    std::vector<OhneRow> rows;
    if (!ohne.Active())
        return rows;
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        rows.push_back(read_ohne_row(ohne));
    return rows;
}

bool locate_ohne_id(TDataSet& ohne, int id)
{
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        if (int(num(ohne, "ID")) == id)
            return true;
    return false;
}
