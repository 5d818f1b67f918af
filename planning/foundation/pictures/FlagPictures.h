#pragma once
// The flags of the language and print-country dialogs, drawn in code so that
// they scale to any button and need no picture files.
#include <QString>

class QImage;
class QSize;

// Flags by the country codes the dialogs use: "DE", "GB", "PL", "IT", "RU",
// "CZ", "FR", "LV", "HU", "ES", "SK", "SI", "NL", "NO", "PT". An unknown code
// gives a grey picture.
QImage flag_picture(const QString& code, const QSize& size);

// Sizes of the dialogs' pictures.
QSize language_flag_size();   // 40 x 23
QSize country_flag_size();    // 45 x 30
