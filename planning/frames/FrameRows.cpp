#include "FrameRows.h"

#include "ADODB.h"
#include "InputCommon.h"

#include <QString>

int frame_change_record(qint64 id, int recNo)
{
    TADOQuery& ohne = input::ohne();
    if (id > 0 && ohne.Locate(QStringLiteral("ID"), id))
        return ohne.RecNo();
    return recNo;
}
