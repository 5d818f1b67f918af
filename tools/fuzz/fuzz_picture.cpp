// Picture loading as the program does it for a file it is handed (the
// project's picture, a rail's picture, a report's drawing): any bytes, under
// any of the names such a file has, give a picture or the refusal with its
// message, never a crash, another exception or an empty "picture". A picture
// that loads can be drawn, turned into a bitmap and saved, and reads back
// the same size, pixel for pixel where the kind is lossless.
#include "Canvas.h"
#include "FuzzCheck.h"
#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <exception>

namespace {

const QString& folder()
{
    static const QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

QString written(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder()).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fuzz::fail("picture", QStringLiteral("the fuzz folder cannot be written: %1").arg(path));
    return path;
}

// Loads the file; false when the program refuses it with its message.
bool load(TPicture& picture, const QString& path)
{
    try {
        picture.LoadFromFile(path);
    } catch (const EInvalidGraphic& e) {
        fuzz::check(!e.message().isEmpty(), "picture", QStringLiteral("refused without a message"));
        return false;
    } catch (const EInOutError& e) {
        fuzz::check(!e.message().isEmpty(), "picture", QStringLiteral("refused without a message"));
        return false;
    } catch (const std::exception& e) {
        fuzz::fail("picture", QStringLiteral("an exception the program does not expect: %1").arg(e.what()));
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes_of(data, size);
    // The kind by content first, by name when the content does not tell: the
    // names the program's pictures carry, and one without a suffix.
    static const char* const names[] = {"picture.bmp", "picture.png", "picture.jpg", "picture"};
    const QString path = written(QLatin1String(names[size % 4]), bytes);

    TPicture picture;
    if (!load(picture, path))
        return 0;
    fuzz::check(!picture.empty() && picture.width() > 0 && picture.height() > 0, "picture",
                QStringLiteral("loaded as an empty picture"));
    const int w = picture.width(), h = picture.height();
    const QImage drawn = drawable_image(picture.Graphic());
    fuzz::check(drawn.width() == w && drawn.height() == h, "picture", QStringLiteral("drawn at another size"));
    // What may be written back stays small enough to be quick.
    if (qint64(w) * h > 1'000'000)
        return 0;

    TPicture copy;
    copy.Assign(&picture);
    TBitmap* bitmap = copy.Bitmap();
    fuzz::check(bitmap && bitmap->width() == w && bitmap->height() == h, "picture",
                QStringLiteral("the bitmap of a %1 x %2 picture is %3 x %4")
                    .arg(w)
                    .arg(h)
                    .arg(bitmap ? bitmap->width() : -1)
                    .arg(bitmap ? bitmap->height() : -1));

    const QString saved = QDir(folder()).filePath(QStringLiteral("saved.%1").arg(picture.Graphic()->format().toLower()));
    try {
        picture.SaveToFile(saved, FileSync::Scratch);
    } catch (const EInOutError& e) {
        fuzz::fail("picture", QStringLiteral("a loaded picture is not saved: %1").arg(e.message()));
    }
    TPicture again;
    fuzz::check(load(again, saved), "picture", QStringLiteral("the saved picture does not load"));
    fuzz::check(again.width() == w && again.height() == h, "picture",
                QStringLiteral("saved %1 x %2, read back %3 x %4").arg(w).arg(h).arg(again.width()).arg(again.height()));
    // The lossless kinds read back pixel for pixel (a bitmap is laid on
    // white when saved, so only an opaque one).
    const QString kind = picture.Graphic()->format();
    if (kind == QLatin1String("PNG") || (kind == QLatin1String("BMP") && !drawn.hasAlphaChannel()))
        fuzz::check(drawable_image(again.Graphic()).convertToFormat(drawn.format()) == drawn, "picture",
                    QStringLiteral("the saved %1 picture reads back with other pixels").arg(kind));
    return 0;
}
