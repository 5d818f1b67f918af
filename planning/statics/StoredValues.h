#pragma once
// Fields of the record a dataset rests on, read where the dataset stores
// them (TDataSet::current_values): a text or a number stored as such is
// taken as it is, any other value as its field reads it. For the row loops
// of the recalculation, which read a few fields of every row.
#include "DB.h"
#include "VariantKind.h"

inline QString stored_text(const QVariant* values, const TField& field)
{
    const QVariant& v = values[field.Index()];
    return variant_type_id(v) == QMetaType::QString ? *static_cast<const QString*>(v.constData()) : field.AsString();
}

inline double stored_number(const QVariant* values, const TField& field)
{
    const QVariant& v = values[field.Index()];
    return variant_type_id(v) == QMetaType::Double ? *static_cast<const double*>(v.constData()) : field.AsFloat();
}
