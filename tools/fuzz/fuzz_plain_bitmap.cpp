// The hand-written reader of plain bitmap files: any bytes give a null image
// or the picture Qt's own reader gives of the same file.
#include "Canvas.h"
#include "FuzzCheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const QImage own = read_plain_bitmap(bytes);
    if (own.isNull())
        return 0;
    fuzz::check(qint64(own.width()) * own.height() * 3 <= qint64(size), "plain bitmap",
                QStringLiteral("%1 x %2 pixels from %3 bytes").arg(own.width()).arg(own.height()).arg(size));
    QImage qt = QImage::fromData(bytes, "BMP");
    fuzz::check(!qt.isNull(), "plain bitmap", QStringLiteral("read, but Qt's reader refuses the file"));
    qt = qt.convertToFormat(own.format());
    fuzz::check(qt == own, "plain bitmap", QStringLiteral("the picture differs from Qt's reader's"));
    return 0;
}
