#pragma once
// Verdicts on the members and connections of a frame portal, from the
// bending lines and end forces of the frame statics.
//
// Units: positions and deflections mm, moments in the lines N*m, moments of
// the chain N*mm, forces N, Wy cm^3 (N*m / cm^3 = N/mm^2), weights kg/m.
// Plain functions of their arguments: no windows, no state.
#include <QString>

#include <functional>
#include <vector>

namespace framestatics {

// Design strength of the frame steel, N/mm^2: 355 / 1.1.
constexpr double frame_fyd = 355.0 / 1.1;

enum class FramePostSeries { S80 = 0, S100 = 1, S100x160 = 2 };

// Capacities of the post's connector at a level and of its wall, ceiling or
// floor plate: moments N*m, forces N. A value of 0 means not known.
struct FrameCapacities {
    double conn_M = 0, conn_N = 0;
    double plate_M = 0, plate_N = 0, plate_V = 0;
    bool complete() const { return conn_M > 0 && conn_N > 0 && plate_M > 0 && plate_N > 0 && plate_V > 0; }
};
FrameCapacities frame_capacities(FramePostSeries series);

enum class Verdict { Lime, Yellow, Red };
// Profile: red above f y,d, yellow above 0.8 f y,d.
Verdict stress_verdict(double sigma);
// Connections: red above 100 %, yellow above 80 %.
Verdict utilisation_verdict(double eta);

// One line of a result list as the check reads it.
struct LinePoint {
    double u = 0;  // position, mm
    double w = 0;  // deflection, mm
    double M = 0;  // moment, N*m
};

// Extremes of a list, each taken from 0.
struct LineExtremes {
    double wmax = 0, wmin = 0, Mmax = 0, Mmin = 0;
    double wabs() const { return -wmin > wmax ? -wmin : wmax; }
    double Mabs() const { return -Mmin > Mmax ? -Mmin : Mmax; }
    // The deflection with its sign, the larger in size.
    double wext() const { return -wmin > wmax ? wmin : wmax; }
};
LineExtremes line_extremes(const std::vector<LinePoint>& line);

// Drawing factors of the member lines for the next paint: moments 100/Mall
// (at most 10), deflections k/wall (k 30 with one level, 10 otherwise; at
// most 5000). A largest value of 0 keeps the previous factor.
struct DrawingFactors {
    double fM = 10, fB = 10000;
};
DrawingFactors frame_drawing_factors(const LineExtremes& post1, const LineExtremes& post2, int n,
                                     DrawingFactors previous);

// Which connection checks apply: the plain connector of the 80 or the 100
// series on a level-1 profile of the same series; any other pair is not
// checked.
enum class ConnectorVariant { None, V80, V100 };

struct PostCheckInput {
    int post = 1;                   // 1 left, 2 right
    std::vector<LinePoint> line;    // LB_V1 / LB_V2
    double Wy = 0;                  // cm^3
    double G = 0;                   // kg/m
    double H = 0;                   // post height, mm
    int EB1 = 1500;                 // level-1 height, mm
    int S = 1000;                   // span, mm
    int n = 2;                      // connection points
    FramePostSeries series = FramePostSeries::S80;
    ConnectorVariant variant = ConnectorVariant::None;
    double N1 = 0, N2 = 0, N3 = 0;  // level forces at the post, N
    double M1 = 0;                  // level-1 end moment at the post, N*mm
    double M2 = 0, M3 = 0;          // level-2/-3 end moments at the post, N*mm
    double a = 400;                 // segment length, mm
    double plate_M = 0;             // moment at the plate, N*mm
    double plate_V = 0;             // shear at the plate, N
};

struct GridRow {
    double capacity = 0, acting = 0, percent = 0;
};

struct PostCheckResult {
    LineExtremes ext;
    double sigma = 0, eta_profile = 0;
    Verdict profile = Verdict::Lime;
    // Connection checks; `checked` false when the pair is not checked or a
    // capacity is missing.
    bool checked = false;
    QString not_checked_reason;
    double kM = 1.5, kE = 1.0;
    GridRow plate_M, plate_N, plate_V;
    double eta_plate = 0;
    Verdict plate = Verdict::Lime;
    GridRow conn_M1, conn_N;  // connector A1 E1: moment row and the normal-force row
    double eta_conn[3] = {0, 0, 0};
    Verdict conn[3] = {Verdict::Lime, Verdict::Lime, Verdict::Lime};
};
PostCheckResult check_frame_post(const PostCheckInput& in);

// Deflection factor kf and correction factor kk of a level by post series,
// level-1 height and span. For the 80 series the factor between the table's
// spans 500, 1000 and 1500 mm is interpolated linearly, and below 500 mm it
// rises linearly to 8.0 at 0.
struct LevelFactors {
    double kf = 1.5, kk = 1.0;
};
LevelFactors frame_level_factors(FramePostSeries series, int EB1, int S);

// The moment extremes of a level are taken over the whole member, both
// joints included: the lines start 1 mm from post V1 (and with three levels
// the lines of levels 2 and 3 run 1 mm past post V2), so the joint moments
// come in from the frame's end moments and points past the member are left
// out.
struct LevelCheckInput {
    int level = 1;                  // 1, 2, 3
    std::vector<LinePoint> line;    // LB_E1..LB_E3
    bool joints = false;            // the joint moments below are known
    double M_left = 0, M_right = 0; // moments at the joints with post V1 / V2, N*m, sign as in the line
    double last_u = 1e300;          // line points with a larger position lie past the member
    double Wy = 0;                  // cm^3
    int EB1 = 1500;
    int S = 1000;
    FramePostSeries series = FramePostSeries::S80;
};

struct LevelCheckResult {
    LineExtremes ext;
    LevelFactors factors;
    double w_checked = 0;       // |wext * kf|, mm
    bool deflection_ok = true;  // w_checked <= S/200
    double shown_Mmax = 0;      // Mmax as shown (level 1 of the 80 series: times kk), N*m
    double sigma = 0, eta = 0;
    Verdict profile = Verdict::Lime;
};
LevelCheckResult check_frame_level(const LevelCheckInput& in);

// Warning texts, built from the numbered texts `text` fetches (680
// "Ebene", 715 "Abschnitt", 59 "Decke", 103 "Fußboden", 288 "WBD-Halter",
// 440 "Durchbiegung", 1029 "Auslastung überschritten"). Each begins
// differently within its first 15 characters, so that one breach never
// hides another in the deduplicated warnings list.
using TextSource = std::function<QString(int)>;
QString post_profile_warning(const TextSource& text, int post);
QString plate_warning(const TextSource& text, bool floor);
QString connector_warning(const TextSource& text, int level);
QString level_deflection_warning(const TextSource& text, int level);
QString level_profile_warning(const TextSource& text, int level);
QString not_checked_warning(const TextSource& text, int post);

// What a connection that could not be checked shows.
QString not_checked_text();

// Designation prefix of the frame profiles in the warnings.
QString frame_profile_prefix();

}  // namespace framestatics

namespace framestatics {

// ---------------------------------------------- report diagrams of the frame
// Full scale of a deflection diagram for the largest value V (mm): the
// smallest of 3, 5, 10, 30, 50, 100, 300, 500 above V, 1000 from 500 on.
double deflection_full_scale(double V);
// Full scale of a moment diagram (N*m): the smallest of 5, 10, 20, 50, 100,
// 200, 300, 500, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 50000 above V,
// 100000 from 50000 on.
double moment_full_scale(double V);

// Beam line and band offsets of a level picture by span S (mm).
struct LevelDiagramLayout {
    int yB = 650, moment_offset = 550, deflection_offset = 850;
};
LevelDiagramLayout level_diagram_layout(int S);

// The value of a load shown on the pictures: the design force divided by
// its factor (1.35 when the line carries none), "0.00 kN".
double frame_shown_load(double P, const QString& factor);

}  // namespace framestatics
