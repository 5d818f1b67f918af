// The update-server file and the version file the server sends: any text
// gives the default address or one http(s) address of a single line, and a
// version that is either refused or the only part of the package's name.
#include "FuzzCheck.h"
#include "UpdateRules.h"

#include <QUrl>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes_of(data, size));
    const QString server = update_server_from_text(text);
    if (update_server_configured(server)) {
        const QUrl url(server);
        fuzz::check(url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")),
                    "update server", QStringLiteral("not an http(s) address: ") + server);
        fuzz::check(!server.contains(QLatin1Char('\n')) && !server.contains(QLatin1Char('\r')), "update server",
                    QStringLiteral("more than one line: ") + server);
    } else {
        fuzz::check(server == default_update_server(), "update server", QStringLiteral("neither default nor configured"));
    }
    const QString version = version_from_file_text(text);
    if (!version.isEmpty()) {
        fuzz::check(valid_version_text(version), "version file", QStringLiteral("invalid version kept: ") + version);
        const QString name = installer_local_name(version);
        fuzz::check(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")),
                    "version file", QStringLiteral("the installer's name leaves its folder: ") + name);
    }
    return 0;
}
