#include "FileRules.h"

#include "ElementKind.h"
#include "NumberRoutines.h"

#include <QUrl>

namespace file_rules {

QStringList recent_after_save(QStringList list, const QString& current)
{
    bool listed = false;
    for (int i = 0; i < 3 && i < list.size(); ++i)
        listed = listed || list.at(i) == current;
    if (!current.isEmpty() && !listed)
        list.prepend(current);
    return list.mid(0, 3);
}

QStringList recent_after_close(QStringList list, const QString& current)
{
    if (!current.isEmpty()) {
        // On top once: a file listed twice pushed a different one out of
        // the three lines the menu offers.
        list.removeAll(current);
        list.prepend(current);
    }
    return list.mid(0, 3);
}

QString recent_line(const QString& path)
{
    if (!path.contains(QLatin1Char('\r')) && !path.contains(QLatin1Char('\n')))
        return path;
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded));
}

QString recent_path(const QString& line)
{
    if (!line.startsWith(QLatin1String("file:")))
        return line;
    const QUrl url = QUrl::fromEncoded(line.toLatin1(), QUrl::StrictMode);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : line;
}

QString next_counter(const QString& line)
{
    bool ok = false;
    qint64 n = line.trimmed().toLongLong(&ok);
    // The line comes from a file the user can edit: a count no program ever
    // reaches is a damaged line, and counting on from it would overflow.
    if (!ok || n < 0 || n >= kMaxSaveCounter)
        n = 0;
    return QStringLiteral("%1").arg(n + 1, 5, 10, QLatin1Char('0'));
}

QString proposed_file_name(const QString& number, const QString& startDay, const QString& assembly)
{
    const QString n = number.contains(QLatin1Char('/')) ? QString() : number;
    const QString a = assembly.contains(QLatin1Char('/')) ? QString() : assembly;
    const QString day = startDay.mid(2, 2) + startDay.mid(5, 2) + startDay.mid(8, 2);
    return (n + QLatin1Char('_') + day + QStringLiteral("_STK_") + a).trimmed();
}

const QStringList& store_columns()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("X"),      QStringLiteral("Y"),      QStringLiteral("X1"),
                      QStringLiteral("Y1"),     QStringLiteral("Bauteil"), QStringLiteral("Richtung"),
                      QStringLiteral("Kurzzeichen"), QStringLiteral("Kraft1"), QStringLiteral("XL1"),
                      QStringLiteral("Kraft2"), QStringLiteral("XL2"),    QStringLiteral("Kraft3"),
                      QStringLiteral("XL3"),    QStringLiteral("LK")};
        for (int i = 1; i <= 8; ++i)
            c << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
        c << QStringLiteral("Text01") << QStringLiteral("Text02");
        for (int i = 10; i <= 35; ++i)
            c << QStringLiteral("W%1").arg(i);
        c << QStringLiteral("LN") << QStringLiteral("ZN");
        return c;
    }();
    return columns;
}

QString store_header(int orientation, int fire)
{
    return QString::number(orientation) + QLatin1Char(';') + QString::number(fire) + QLatin1Char(';');
}

StoreHeader read_store_header(const QStringList& store)
{
    StoreHeader h;
    if (store.isEmpty())
        return h;
    h.orientation = extract_field(store.first(), 0).toInt();
    h.fire = extract_field(store.first(), 1).toInt();
    return h;
}

QString store_record(const QStringList& values)
{
    QString record;
    for (QString v : values) {
        v.replace(QLatin1Char(';'), QLatin1Char(','));
        record += v;
        record += QLatin1Char(';');
    }
    return record;
}

bool store_takes(const QString& lk, StoreFilter filter, bool customerWallDown)
{
    using namespace element_kind;
    switch (filter) {
    case StoreFilter::None:
        return true;
    case StoreFilter::Fire:
        return !(lk == Cantilever || lk == Strut || lk == UniversalJoint || lk == MountingAngle
                 || lk == BeamProfile || lk == FramePlate || lk == FixedEnd || lk == StandardHolder);
    case StoreFilter::Edition:
        if (lk == Cantilever)
            return customerWallDown;
        return lk == Rail || lk == Strut || lk == AngleBracket || lk == Building || lk == Force || lk == Pipe
               || lk == Duct || lk == DistributedLoad || lk == StandardHolder;
    }
    return false;
}

}  // namespace file_rules
