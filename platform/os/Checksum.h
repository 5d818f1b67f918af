#pragma once
// SHA-256 of files and the check against a published checksum text.
#include "OsResult.h"

// Lower-case hexadecimal, empty when the file cannot be read.
QString sha256_of_file(const QString& path);
// The checksum a published text gives for file_name: lines "<hex>  <name>"
// (also "<hex> *<name>") or a bare "<hex>". Empty when there is none.
QString published_checksum(const QString& published, const QString& file_name);
// Success only when the file's SHA-256 equals the published one.
OsResult verify_checksum(const QString& path, const QString& published);
