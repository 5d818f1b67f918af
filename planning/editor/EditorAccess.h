#pragma once
// Reading controls of other windows by their designer names. The editor
// reads switches of windows whose owners add them over time; a control that
// is not there yet reads as its form default.
#include <QString>

class QWidget;

QString control_text(QWidget* form, const char* name, const QString& fallback);
void set_control_text(QWidget* form, const char* name, const QString& text);
bool control_checked(QWidget* form, const char* name, bool fallback);
bool control_down(QWidget* form, const char* name);
int control_tag(QWidget* form, const char* name, int fallback);
// Integer of a caption or edit text as the old strict conversion reads it
// (raises EConvertError on a text that is no number; an empty text reads
// as the fallback).
int control_int(QWidget* form, const char* name, int fallback);
