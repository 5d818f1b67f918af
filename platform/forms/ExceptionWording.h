#pragma once
// The program's words for an exception, as set_exception_wording (Forms.h)
// gives them: empty where the program has none, so that a caller chooses
// its own words instead of the exception's.
#include <QString>

#include <exception>

QString exception_wording_of(const std::exception& e);
