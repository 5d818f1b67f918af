#pragma once
// Failures of the system's services told in the user's language: the
// platform names the cause, the text store words it.
#include "OsResult.h"

#include <QString>

#include <exception>

// The message for a failed service: the cause in the user's language where
// the program knows it (no program for a file type, a full disk, a
// read-only place), else the system's own words.
QString os_failure_message(const OsResult& result);

// The cause of a failed write of the program's working data or a file,
// in the user's language where known; empty when the system gave none the
// program can word.
QString storage_failure_cause(const std::exception& e);

// What the user reads when a report's PDF could not be made because a
// write failed: what failed, the cause, and that no PDF was made and an
// existing file is kept.
QString pdf_not_made_message(const std::exception& e);
