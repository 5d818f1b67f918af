#pragma once
// The kind of a stored value, read inline: QVariant::typeId() is a call into
// the library for every value, and the row loops ask it for every field.
// The answer is the same: the type's id as QVariant::typeId() gives it.
#include <QVariant>

inline int variant_type_id(const QVariant& v)
{
    return v.data_ptr().type().id();
}
