/*
 * Builds the names and addresses of the online update and vets the texts they are made from. A
 * configured text becomes a base address, the version file's text becomes a version name, and the
 * address functions join the two. Those functions check nothing themselves, so both values must
 * have gone through the checks first.
 */
#include "UpdateRules.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

QString default_update_server()
{
    return QStringLiteral("https://updates.example.invalid");
}

QString update_server_from_text(const QString& text)
{
    const QString line = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).trimmed();
    const QUrl url(line, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // One trailing slash is dropped because the address functions add their own before "install".
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        return line.endsWith(QLatin1Char('/')) ? line.chopped(1) : line;
    return default_update_server();
}

bool update_server_configured(const QString& server)
{
    return !server.isEmpty() && server != default_update_server();
}

QString update_server_file_relative()
{
    return QStringLiteral("Individuelle Daten/pontix_update.qxr");
}

bool valid_version_text(const QString& version)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{3}-[0-9]{3}-[0-9]{3}$"));
    return form.match(version).hasMatch();
}

QString version_from_file_text(const QString& text)
{
    QString first = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    // A byte order mark is not white space, so trimmed() would leave it and the anchored pattern
    // would refuse the line.
    if (first.startsWith(QChar(0xFEFF)))
        first.remove(0, 1);
    first = first.trimmed();
    return valid_version_text(first) ? first : QString();
}

QString version_file_url(const QString& server)
{
    return server + QStringLiteral("/install/versionsnummerN.txt");
}

QString installer_server_name(const QString& version)
{
    return QStringLiteral("Pontix_Installation_") + version + QStringLiteral(".exe");
}

QString installer_url(const QString& server, const QString& version)
{
    return server + QStringLiteral("/install/") + installer_server_name(version);
}

QString checksum_url(const QString& server, const QString& version)
{
    return installer_url(server, version) + QStringLiteral(".sha256");
}

QString installer_local_name(const QString& version)
{
    // This spelling, not the server's, is the one old_installer_names lists; the two must stay
    // alike.
    return QStringLiteral("Pontix_Install_") + version + QStringLiteral(".exe");
}

int download_percent(qint64 received, qint64 total)
{
    // With no known total the bytes themselves count as percent: 37 received gives 37, 5000 is
    // clamped to 100.
    if (total <= 0)
        total = 100;
    // Multiplied before the integer division, which would otherwise give 0 until the end; 1 of 3
    // gives 33.
    const qint64 percent = received * 100 / total;
    return int(std::clamp<qint64>(percent, 0, 100));
}

QStringList obsolete_update_files()
{
    QStringList names{QStringLiteral("Qxr_Update.qxr")};
    // Even numbers only, 56 to 76, which makes eleven names.
    for (int v = 56; v <= 76; v += 2)
        names << QStringLiteral("Pontix 5_1_%1.exe").arg(v);
    names << QStringLiteral("pontix_Af.fr3") << QStringLiteral("pontix_Uf.fr3")
          << QStringLiteral("pontix_verzeichnis.txt") << QStringLiteral("version.txt");
    return names;
}

QStringList old_installer_names()
{
    QStringList names;
    // The count is exclusive and numbering starts at 000: 200 gives 000 to 199, 10 gives 000 to
    // 009.
    const struct { const char* prefix; int count; } series[] = {
        {"Pontix_Install_005-001-", 200}, {"Pontix_Install_005-002-", 200}, {"Pontix_Install_005-003-", 10}};
    for (const auto& s : series)
        for (int n = 0; n < s.count; ++n)
            names << QString::fromLatin1(s.prefix) + QStringLiteral("%1.exe").arg(n, 3, 10, QLatin1Char('0'));
    return names;
}
