/*
 * Finds catalogue pictures through two tables keyed by upper-case name: country flags, drawn on
 * request, and PNG resources, read on request. Both tables are built on first use and then kept. A
 * lookup folds the name to upper case and asks the flags first, so a flag would hide a resource of
 * the same name. A name in neither table throws EResNotFound, whose message is in the catalogue's
 * language once the main window exists and is the bare name before that.
 */
#include "CataloguePictures.h"

#include "FlagPictures.h"
#include "HM_kat.h"
#include "PaintControls.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QSize>

// The pictures are compiled into this static library: their registration
// must be asked for by name.
static void init_picture_resources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function stands outside the
    // unnamed one below.
    Q_INIT_RESOURCE(pictures);
}

namespace {

// Flag pictures by their resource names, with the country codes of the
// shared flag drawings.
const QHash<QString, QString>& flags()
{
    static const QHash<QString, QString> f{
        {"DEUTSCH", "DE"}, {"ENGLISCH", "GB"}, {"POLEN", "PL"}, {"ITALIEN", "IT"},
        {"RUSSLAND", "RU"}, {"TSCHECH", "CZ"}, {"FRANKREICH", "FR"}, {"LETTLAND", "LV"},
        {"UNGARN", "HU"}, {"SPANIEN", "ES"}, {"SLOWAKEI", "SK"}, {"SLOWENIEN", "SI"}};
    return f;
}

// Upper-case name -> resource path.
const QHash<QString, QString>& resources()
{
    static const QHash<QString, QString> r = [] {
        init_picture_resources();
        QHash<QString, QString> out;
        const QDir dir(QStringLiteral(":/catalogue"));
        // Dropping four characters removes the extension: "ak_01.png" is filed under "AK_01".
        for (const QString& file : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
            out.insert(file.chopped(4).toUpper(), dir.filePath(file));
        return out;
    }();
    return r;
}

}  // namespace

EResNotFound::EResNotFound(const QString& name)
    : std::runtime_error((HM_kat ? HM_kat->catalogue_text(1537).arg(name) : name).toStdString())
{
}

bool has_catalogue_picture(const QString& name)
{
    const QString key = name.toUpper();
    return flags().contains(key) || resources().contains(key);
}

QImage catalogue_picture(const QString& name)
{
    const QString key = name.toUpper();
    if (auto f = flags().find(key); f != flags().end())
        return flag_picture(f.value(), QSize(38, 21));
    auto r = resources().find(key);
    if (r == resources().end())
        throw EResNotFound(name);
    return QImage(r.value()).convertToFormat(QImage::Format_RGB32);
}

QStringList catalogue_picture_names()
{
    QStringList names = resources().keys();
    names += flags().keys();
    names.sort();
    return names;
}

void load_catalogue_picture(TImage* box, const QString& name)
{
    TBitmap bitmap;
    bitmap.setImage(catalogue_picture(name));
    box->Picture()->Assign(&bitmap);
}
