#pragma once
// Names and addresses of the online update, and the checks that keep what
// the server sends from choosing anything but the one package name.
#include <QString>
#include <QStringList>

// Where nothing is contacted until a real server is configured.
QString default_update_server();
// The configured base address: the first line of the given text when it is
// an http(s) address, otherwise the default.
QString update_server_from_text(const QString& text);
// False for the default: nothing is asked of a server no one configured.
bool update_server_configured(const QString& server);
// "Individuelle Daten/pontix_update.qxr", relative to the program folder;
// read through user_file, so a user's own copy wins over the shipped one.
QString update_server_file_relative();

// The version name as the version file gives it: three groups of three
// digits joined by dashes ("005-003-004"). Anything else is refused.
bool valid_version_text(const QString& version);
// The version name of the version file's text (its first line, trimmed);
// empty when that line is not a valid version name.
QString version_from_file_text(const QString& text);

QString version_file_url(const QString& server);
QString installer_server_name(const QString& version);    // Pontix_Installation_V.exe
QString installer_url(const QString& server, const QString& version);
QString checksum_url(const QString& server, const QString& version);
QString installer_local_name(const QString& version);     // Pontix_Install_V.exe

// Integer percentage of a download, 0 to 100; an unknown or zero total
// counts as 100.
int download_percent(qint64 received, qint64 total);

// Files of earlier versions removed from the update folder before a download.
QStringList obsolete_update_files();
// Installer downloads of earlier versions removed at every start.
QStringList old_installer_names();
