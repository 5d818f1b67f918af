#pragma once
// The caption of the editor's fire-case button: the fire-case choice's
// temperature or fire-resistance class.
#include <QString>

// choice: item index of the fire-case choice; listed: the selected item of
// the temperature list and its index; typed: the free temperature (°C).
QString fire_case_caption(int choice, const QString& listed, int listed_index, const QString& typed);
