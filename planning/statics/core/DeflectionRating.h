#pragma once
// Deflection rating of the member: the member is cut into sections between
// its supports (spans "T", overhangs "A1" at the start and "A2" at the
// end), and the largest deflection of each section is rated as the ratio of
// section length to deflection (" < L/1000" down to " > L/50" and " >> ").
// Positions in mm, deflections in mm.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct DeflectionPoint;

// The rating text of a ratio r = length / deflection.
QString deflection_rating_text(double ratio);

enum class RatingMode { Rail, CeilingWithAnchors, Portal };
enum class RatingColour { Silver, Red, Fuchsia };

struct RatingSupport {
    double X1 = 0.0;  // position on the member axis
    double X = 0.0;   // drawing position (used for angle brackets and support elements)
    QString LK;
    QString Bauteil;
};

struct RatingInput {
    RatingMode mode = RatingMode::Rail;
    int memberLength = 0;                   // a, mm
    bool supportsOpen = true;               // the support table can be read
    std::vector<RatingSupport> supports;    // abschn in table order
    QStringList deflectionLines;            // x;w;w incl. supports;...
    // The same line already read (x, w and w incl. supports as parse_number
    // reads the fields): when given, deflectionLines is not read.
    const std::vector<DeflectionPoint>* deflectionPoints = nullptr;
    bool withSupportDeflection = true;      // use field 2 (else field 1)
    std::vector<std::pair<int, int>> gridSections;  // ceiling engine's sections
    int railLength = 0;                     // mm
    bool fireScaling = false;               // fire case with its deformations known
    double fireP20 = 0.0, fireP26 = 0.0;    // the fire form's deflection values
    bool ceilingAnchorPreselection = false; // sections count the whole member length
    QString maxD, minD;                     // read-out captions, mm
    QString memberEndCaption = QStringLiteral("ax2");
    bool automaticRecalculation = true;     // the place of the worst section is shown
    bool fireOn = false;                    // the main window's fire case
    QString warningPrefix = QStringLiteral("Achtung!");  // text 8
    QString deflectionWord = QStringLiteral("Durchbiegung");  // text 440
    QString inSection = QStringLiteral("im Abschnitt");  // text 118
    QString wholeLength = QStringLiteral("bezogen auf Gesamtlänge des Profils.");  // text 44
    const struct CarrierCatalogue* catalogue = nullptr;
};

struct RatingResult {
    QStringList sections;       // one line per section, fields closed by ";"
    QString worst;              // caption of the rating read-out
    RatingColour colour = RatingColour::Silver;
    QString where;              // text of the memo beside it
    QStringList warnings;
    bool ratedBySections = false;
};

RatingResult rate_deflections(const RatingInput& in);
