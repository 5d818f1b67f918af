#pragma once
// Checks of the user-defined settings: the sprinkler safety factor on pipe
// loads and a changed yield strength of the steel.
#include <QString>

#include <optional>

constexpr double min_sprinkler_factor = 1.0;
constexpr double max_sprinkler_factor = 10.0;
constexpr int min_yield_strength = 100;    // N/mm²
constexpr int max_yield_strength = 1000;   // N/mm²
constexpr int default_yield_strength = 235;  // N/mm²

// The factor typed, read as every typed number is (the user's format, no
// second separator, no letter); nullopt for a text that is no number and
// outside 1.0 to 10.0: a smaller factor would reduce the pipe loads.
std::optional<double> sprinkler_factor_from_text(const QString& text);
// The factor with its decimals kept: 1 -> "1,0", 1.25 -> "1,25" (system separator).
QString format_sprinkler_factor(double factor);

// The yield strength typed, in N/mm²; nullopt for text that is no number
// or lies outside 100 to 1000.
std::optional<double> yield_strength_from_text(const QString& text);
// The yield strength in force as the main window shows it; 235 when that
// text reads as 0 or less.
double yield_strength_in_force(const QString& shown);
