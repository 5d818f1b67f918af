#include "EditorRow.h"

#include "DB.h"
#include "VariantKind.h"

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

namespace {
// The fields of ohne looked up once per read, not once per row.
struct FieldSet {
    TField* id = nullptr;
    TField* texts[9] = {};
    TField* values[size_t(ElementField::Count)] = {};

    const TDataSet* ds = nullptr;

    explicit FieldSet(const TDataSet& dataSet) : ds(&dataSet)
    {
        static const char* names[9] = {"LK", "Bauteil", "Kurzzeichen", "Text01", "Text02", "LN", "ZN", "AN", "XYPos"};
        id = dataSet.FindField(QStringLiteral("ID"));
        for (int i = 0; i < 9; ++i)
            texts[i] = dataSet.FindField(QLatin1String(names[i]));
        for (size_t i = 0; i < size_t(ElementField::Count); ++i)
            values[i] = dataSet.FindField(QLatin1String(kNames[i]));
    }

    // Value i of the row by what the record holds: a number as it is,
    // nothing for an empty or null value, anything else as the field reads it.
    void put_value(EditorRow& r, size_t i, TField::Content content, double v) const
    {
        switch (content) {
        case TField::Content::Empty:
            return;
        case TField::Content::Number:
            break;
        case TField::Content::Other:
            if (values[i]->IsNull())
                return;
            v = values[i]->AsFloat();
            break;
        }
        r.value[i] = v;
        r.present[i] = true;
    }

    void read_stored(EditorRow& r, const QVariant* stored) const
    {
        QString* out[9] = {&r.LK, &r.Bauteil, &r.Kurzzeichen, &r.Text01, &r.Text02, &r.LN, &r.ZN, &r.AN, &r.XYPos};
        for (int i = 0; i < 9; ++i) {
            if (!texts[i])
                continue;
            const QVariant& v = stored[texts[i]->Index()];
            const int kind = variant_type_id(v);
            if (kind == QMetaType::QString)
                *out[i] = *static_cast<const QString*>(v.constData());
            else if (kind != QMetaType::UnknownType)   // empty: the default empty text
                *out[i] = texts[i]->AsString();
        }
        for (size_t i = 0; i < size_t(ElementField::Count); ++i) {
            if (!values[i])
                continue;
            double v = 0;
            const TField::Content content = TField::number_in(stored[values[i]->Index()], v);
            put_value(r, i, content, v);
        }
    }

    EditorRow read() const
    {
        EditorRow r;
        read_into(r);
        return r;
    }

    // Fills a row as made by EditorRow's defaults.
    void read_into(EditorRow& r) const
    {
        if (id)
            r.id = id->AsInteger();
        // Resting on a record, its values are read where they are stored,
        // as the fields read them; otherwise through the fields.
        if (const QVariant* stored = ds ? ds->current_values() : nullptr) {
            read_stored(r, stored);
            return;
        }
        QString* out[9] = {&r.LK, &r.Bauteil, &r.Kurzzeichen, &r.Text01, &r.Text02, &r.LN, &r.ZN, &r.AN, &r.XYPos};
        for (int i = 0; i < 9; ++i)
            if (texts[i])
                *out[i] = texts[i]->AsString();
        for (size_t i = 0; i < size_t(ElementField::Count); ++i) {
            if (!values[i])
                continue;
            double v = 0;
            const TField::Content content = values[i]->read_number(v);
            put_value(r, i, content, v);
        }
    }
};
}  // namespace

EditorRow read_editor_row(const TDataSet& ds)
{
    return FieldSet(ds).read();
}

std::vector<EditorRow> read_editor_rows(TDataSet& ds)
{
    std::vector<EditorRow> rows;
    if (!ds.Active())
        return rows;
    const FieldSet fields(ds);
    rows.reserve(size_t(ds.RecordCount()));
    // Each row is read where it stays, not moved there.
    for (ds.First(); !ds.Eof(); ds.Next())
        fields.read_into(rows.emplace_back());
    return rows;
}
