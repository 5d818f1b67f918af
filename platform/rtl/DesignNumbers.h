#pragma once
// Numbers that a window's design writes into its texts.
#include <QString>

// A window's design text with numbers written with a decimal comma
// ("0,00 kN", "114,3"), in the locale's notation: each comma between two
// digits becomes the decimal separator of FormatSettings(). Other text
// stays as it is.
QString in_locale_decimals(const QString& designText);
