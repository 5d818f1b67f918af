#pragma once
// Starting programs and opening documents. Programs are started with an
// argument list, never through a shell, so no name or argument can be read
// as a command.
#include "OsResult.h"

#include <QStringList>

#include <functional>

class QUrl;

// Starts the program detached from this one; fills pid when given.
OsResult start_program(const QString& program, const QStringList& arguments = {},
                       const QString& working_folder = {}, qint64* pid = nullptr);
// Opens a document with the desktop's default application for its type.
OsResult open_document(const QString& path);
// Opens a web address in the desktop's browser.
OsResult open_url(const QUrl& url);

// What hands a document or address to the desktop. Tests install one that
// records the call; an empty function restores the desktop's own.
using UrlOpener = std::function<bool(const QUrl&)>;
void set_url_opener(UrlOpener opener);
