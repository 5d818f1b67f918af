#pragma once
// Fields of the record a dataset rests on, read where the dataset stores
// them (TDataSet::current_values): a text or a number stored as such is
// taken as it is, an empty field reads as AsString and AsFloat read it (no
// text, 0), any other value as its field reads it. For the row loops of the
// recalculation, which read a few fields of every row.
#include "DB.h"
#include "VariantKind.h"

inline QString stored_text(const QVariant* values, const TField& field)
{
    const QVariant& v = values[field.Index()];
    switch (variant_type_id(v)) {
    case QMetaType::QString:
        return *static_cast<const QString*>(v.constData());
    case QMetaType::UnknownType:
        return QString();
    default:
        return field.AsString();
    }
}

inline double stored_number(const QVariant* values, const TField& field)
{
    const QVariant& v = values[field.Index()];
    switch (variant_type_id(v)) {
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    case QMetaType::UnknownType:
        return 0.0;
    default:
        return field.AsFloat();
    }
}
