#pragma once
// The statics of a pipe clamp below the ceiling, held by a support element
// with its threaded rod and braced by one or two inclined struts with
// universal joints: the member forces (kN; negative is tension), the moment
// on the clamp (kN*mm), the rows of the bearing-reaction and buckling grids
// and the first breach of an allowable value.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct ClampElement {
    QString LK, Bauteil;
    QString Xtext, Ytext, XL1text;   // as stored
    double X = 0, Richtung = 0, Kraft1 = 0, Kraft2 = 0, W01 = 0, W02 = 0, W11 = 0, XL1 = 0;
};

struct ClampPanels {
    // PanelRSlinks, PanelRSrechts, PanelRSyL, PanelRSyR, PanelRSy, PanelRS_LR
    std::array<QString, 6> captions;
};
enum ClampPanel { RSlinks, RSrechts, RSyL, RSyR, RSy, RS_LR };

struct ClampInput {
    std::vector<ClampElement> elements;   // ohne in table order
    double D = 0;        // pipe outer diameter, mm
    int xC = 0;          // clamp x, mm
    double Fx = 0;       // the user's horizontal force, kN
    ClampPanels previous;                 // captions before the run
    std::array<QString, 5> supportElements;   // designations of the five sizes
    int slendernessLeft = 0;              // Panel457 Tag
    int slendernessRight = 0;             // Panel454 Tag
    // The buckling grid's row 1 as it stands (read by the check pass when
    // nothing else is written).
    std::array<QString, 7> knickRow1;
    QString tension = QStringLiteral("Zug");                 // 303
    QString buckling = QStringLiteral("Knickbeanspruchung");  // 617
    QString lengthZero = QStringLiteral("Länge");            // 149
};

struct ClampResult {
    double H = 0, V = 0;
    bool left = false, right = false;
    double alphaL = 45, alphaR = 45;
    ClampPanels panels;                           // after the run
    std::array<std::array<QString, 10>, 3> reactions;   // grid rows 2..4
    std::array<std::array<QString, 7>, 4> knick;        // grid rows 1..4
    bool gridsWritten = false;
    QString warning;       // the warnings text after the check pass
};

ClampResult pipe_clamp_statics(const ClampInput& in);

// Buckling load pi^2 E I / (2.5 L^2), I cm4, L mm, kN.
double clamp_buckling_load(double I, double L);
