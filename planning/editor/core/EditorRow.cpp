#include "EditorRow.h"

#include "DB.h"

#include <cmath>

namespace {
constexpr const char* kNames[] = {
    "X", "Y", "X1", "Y1", "Richtung", "Kraft1", "Kraft2", "Kraft3", "XL1", "XL2", "XL3",
    "W01", "W02", "W03", "W04", "W05", "W06", "W07", "W08",
    "W10", "W11", "W12", "W13", "W14", "W15", "W16", "W17", "W18", "W19", "W20", "W21", "W22", "W23", "W24",
    "W25", "W26", "W27", "W28", "W29", "W30", "W31", "W32", "W33", "W34", "W35"};
static_assert(std::size(kNames) == size_t(ElementField::Count));

int to_int(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(v);
}

QString text_of(const TDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f ? f->AsString() : QString();
}
}  // namespace

const char* element_field_name(ElementField f)
{
    return kNames[size_t(f)];
}

int round_half_even(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::nearbyint(v));  // default rounding mode: to nearest, ties to even
}

int EditorRow::trunc(ElementField f) const
{
    return to_int(num(f));
}

int EditorRow::rounded(ElementField f) const
{
    return round_half_even(num(f));
}

EditorRow read_editor_row(const TDataSet& ds)
{
    EditorRow r;
    if (TField* id = ds.FindField(QStringLiteral("ID")))
        r.id = id->AsInteger();
    r.LK = text_of(ds, "LK");
    r.Bauteil = text_of(ds, "Bauteil");
    r.Kurzzeichen = text_of(ds, "Kurzzeichen");
    r.Text01 = text_of(ds, "Text01");
    r.Text02 = text_of(ds, "Text02");
    r.LN = text_of(ds, "LN");
    r.ZN = text_of(ds, "ZN");
    r.AN = text_of(ds, "AN");
    r.XYPos = text_of(ds, "XYPos");
    for (size_t i = 0; i < size_t(ElementField::Count); ++i) {
        TField* f = ds.FindField(QLatin1String(kNames[i]));
        if (!f || f->IsNull())
            continue;
        r.value[i] = f->AsFloat();
        r.present[i] = true;
    }
    return r;
}

std::vector<EditorRow> read_editor_rows(TDataSet& ds)
{
    std::vector<EditorRow> rows;
    if (!ds.Active())
        return rows;
    rows.reserve(size_t(ds.RecordCount()));
    for (ds.First(); !ds.Eof(); ds.Next())
        rows.push_back(read_editor_row(ds));
    return rows;
}
