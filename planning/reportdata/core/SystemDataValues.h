#pragma once
// Arithmetic and text rules of the statics report's system-data page: the
// rail's weight per metre, its designation, the fixed lengths and weights of
// the catalogue pieces that are not cut from a rail, the load factor piece of
// the main window's button, the cold-working remark and the cover-page alarm.
#include <QString>

struct CarrierCatalogue;

// Self-weight value g of the rail record over the rail from x1 to x2 (mm):
// scaled by 100 / (length in m) when the length is positive, else unchanged.
double system_data_scaled_weight(double g, double x1, double x2);
// Weight per metre in kg/m from the scaled value: g * 10 / 9.81, "0.000".
QString system_data_weight_per_metre(double scaledWeight);

// The designation proper of the editor's rail line: what follows its first
// blank (the whole text when it has none).
QString system_data_designation(const QString& railLine);
// The horizontal leg in mm of an angle bracket with a rail end piece
// ("WK 300/200 - 41/41/2,5" -> 300), 0 for any other designation.
int system_data_bracket_leg(const QString& designation, const CarrierCatalogue& catalogue);
// True when the five characters after the first blank of the rail line are
// the prefix of a cantilever-bracket series ("AK 41").
bool system_data_is_cantilever(const QString& railLine, const CarrierCatalogue& catalogue);

// The eight characters of the load-factor button's caption that begin one
// character before its first "=" (" = 1,35 ").
QString system_data_load_factor_piece(const QString& caption);

// True for the raised yield strengths of cold-formed rails, 255, 270 and
// 305 N/mm^2, compared on the value rounded to 0.1 as the report prints it,
// whatever the decimal separator.
bool system_data_is_cold_formed(double fy);

// The cover page's alarm "limits exceeded".
struct CoverAlarmInput {
    int warningLines = 0;        // lines of the statics window's warnings list
    bool errorDisplayOn = false; // the main window's "Fehleranzeige" button is down
    double maxStress = 0;        // largest bending stress, N/mm^2
    double allowedStress = 0;    // permissible bending stress, N/mm^2
    bool fireSwitchedOn = false; // the main window's fire-case flag
    double fireDeflectionRatio = 0; // existing / permissible deflection in the fire case
    bool fireCase = false;       // the construction is calculated for the fire case
};
// Also raised whenever the warnings refuse the proof's PDF
// (limits_refuse_pdf): a preview or printout of such a construction must not
// pass for a proof that holds, however few warning lines there are.
bool system_data_cover_alarm(const CoverAlarmInput& in);

// Whether the warnings stop the PDF of a proof: at least one warning line
// while the error display is on, outside the fire case (whose proof is
// written beyond the cold limits).
bool limits_refuse_pdf(int warningLines, bool errorDisplayOn, bool fireSwitchedOn);

// The mark after a stress that exceeds the permissible one: " > " and the
// permissible stress's symbol, nothing for a stress within it or a value
// that is not a number.
QString exceeded_stress_mark(const QString& stress, const QString& allowed, const QString& allowedSymbol);
