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

    // The fields present, as (slot in the row, field number) in slot order:
    // the row loop reads them without looking at the absent ones.
    struct Present {
        int slot;
        int column;
    };
    Present presentTexts[9] = {};
    int textCount = 0;
    Present presentValues[size_t(ElementField::Count)] = {};
    int valueCount = 0;

    const TDataSet* ds = nullptr;

    explicit FieldSet(const TDataSet& dataSet) : ds(&dataSet)
    {
        static const char* names[9] = {"LK", "Bauteil", "Kurzzeichen", "Text01", "Text02", "LN", "ZN", "AN", "XYPos"};
        id = dataSet.FindField(QStringLiteral("ID"));
        for (int i = 0; i < 9; ++i) {
            texts[i] = dataSet.FindField(QLatin1String(names[i]));
            if (texts[i])
                presentTexts[textCount++] = {i, texts[i]->Index()};
        }
        for (size_t i = 0; i < size_t(ElementField::Count); ++i) {
            values[i] = dataSet.FindField(QLatin1String(kNames[i]));
            if (values[i])
                presentValues[valueCount++] = {int(i), values[i]->Index()};
        }
    }

    static QString* text_slot(EditorRow& r, int i)
    {
        static constexpr QString EditorRow::*kTextMembers[9] = {
            &EditorRow::LK, &EditorRow::Bauteil, &EditorRow::Kurzzeichen, &EditorRow::Text01, &EditorRow::Text02,
            &EditorRow::LN, &EditorRow::ZN, &EditorRow::AN, &EditorRow::XYPos};
        return &(r.*kTextMembers[i]);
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
        if (id) {
            // A key stored as a whole number reads as AsInteger reads it.
            const QVariant& v = stored[id->Index()];
            r.id = variant_type_id(v) == QMetaType::LongLong ? int(*static_cast<const qlonglong*>(v.constData()))
                                                             : id->AsInteger();
        }
        for (int k = 0; k < textCount; ++k) {
            const Present p = presentTexts[k];
            const QVariant& v = stored[p.column];
            const int kind = variant_type_id(v);
            if (kind == QMetaType::QString)
                *text_slot(r, p.slot) = *static_cast<const QString*>(v.constData());
            else if (kind != QMetaType::UnknownType)   // empty: the default empty text
                *text_slot(r, p.slot) = texts[p.slot]->AsString();
        }
        for (int k = 0; k < valueCount; ++k) {
            const Present p = presentValues[k];
            double v = 0;
            const TField::Content content = TField::number_in(stored[p.column], v);
            put_value(r, size_t(p.slot), content, v);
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
        // Resting on a record, its values are read where they are stored,
        // as the fields read them; otherwise through the fields.
        if (const QVariant* stored = ds ? ds->current_values() : nullptr) {
            read_stored(r, stored);
            return;
        }
        if (id)
            r.id = id->AsInteger();
        for (int i = 0; i < 9; ++i)
            if (texts[i])
                *text_slot(r, i) = texts[i]->AsString();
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
    read_editor_rows(ds, rows);
    return rows;
}

void read_editor_rows(TDataSet& ds, std::vector<EditorRow>& rows)
{
    rows.clear();
    if (!ds.Active())
        return;
    const FieldSet fields(ds);
    rows.reserve(size_t(ds.RecordCount()));
    // Each row is read where it stays, not moved there.
    for (ds.First(); !ds.Eof(); ds.Next())
        fields.read_into(rows.emplace_back());
}
