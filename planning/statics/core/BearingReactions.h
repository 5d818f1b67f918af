#pragma once
// The bearing reactions of a recalculation: the fixing moments of the
// support rows, the ten columns of the bearing-reaction grid per support
// and the breaches of the allowable forces, then the fixed limits of the
// frame-system parts at the building. Forces kN, moments kNm, mm.
#include "CalcTables.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

struct CarrierCatalogue;

// A station of the beam analysis: position (mm) and bending moment (kN*mm).
struct MomentStation {
    double x = 0.0;
    double M = 0.0;
};

using GridRow = std::array<QString, 10>;

struct BearingInput {
    int c = 0;                  // orientation: 0 wall kinds, 1 ceiling, 2 floor
    bool pipeClamp = false;     // SP_RS_DE: the grid keeps only its headings
    bool fire = false;          // Tbrand.Tag 1: both rows of a bracket at X1
    QString mountingAngle = QStringLiteral("Montagewinkel");  // text 63
};

struct BearingResult {
    bool summekSet = false;
    QString summek;                 // S in general format
    std::vector<GridRow> rows;      // grid rows from row 2
    bool verticalBreach = false;
    bool horizontalBreach = false;
};

// The moment at each support row's position X1: that of the first
// station, in the order the stations come, at or beyond it; the last
// station's where none is, 0 without any station. The stations are given
// one after the other, as a long list yields them, without gathering them
// first; each costs one comparison until every position is answered.
class SupportMoments {
public:
    explicit SupportMoments(const std::vector<AbschnRow>& abschn);

    // The next station (a station that is no number reaches no position).
    void take(double x, double M)
    {
        if (x >= target_)
            reach(x, M);
    }
    // Whether a further station could still answer a position.
    bool open() const { return next_ < ascending_.size(); }
    // The moment per row, in the rows' order, once every station was
    // given; lastM is the last station's moment.
    std::vector<double> moments(bool anyStation, double lastM) const;

private:
    void reach(double x, double M);
    std::vector<double> at_;
    std::vector<std::size_t> ascending_;   // the rows with a position, by position
    std::vector<double> found_;
    std::vector<bool> answered_;
    std::size_t next_ = 0;
    // The next position to reach; NaN once all are reached, so that no
    // station reaches it.
    double target_ = std::numeric_limits<double>::quiet_NaN();
};

// Completes MO1 of the rows (step 1) and builds the grid rows (step 3).
// The loads are read only for a row that takes its fixing moment from them
// (see bearing_reactions_need_loads); without such a row they may be left
// empty.
BearingResult bearing_reactions(std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                                const std::vector<MomentStation>& stations, const BearingInput& in,
                                const CarrierCatalogue& catalogue);
// The same with the stations' moment at each row already found
// (SupportMoments over the same rows), one per row.
BearingResult bearing_reactions_at_moments(std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                                           const std::vector<double>& moments, const BearingInput& in,
                                           const CarrierCatalogue& catalogue);

// Whether a row takes its fixing moment from the sum of the loads' moments
// (a support element turned by 3, a wall bracket turned by 1).
bool bearing_reactions_need_loads(const std::vector<AbschnRow>& abschn);

// Allowable force (kN) of a support element by its designation; 0 when the
// designation is none of the five sizes.
double support_element_capacity(const QString& designation, const CarrierCatalogue& catalogue);

// ---- frame-system parts of the 80 series at the building
struct FramePartInput {
    int listCount = 0;          // Tdatenformular.ListBox1 lines
    int rightWallX = 0;         // Tdatenformular.Edit2
    int ceilingY = 0;           // Tdatenformular.Edit3
    bool floor = false;         // Tdatenformular.CheckBox1
    bool tLeft = false, tRight = false, tFloor = false, tCeiling = false;   // CheckBox10, 11, 12, 13
    QString forceExceeded = QStringLiteral("wird überschritten");           // text 313
    QString momentExceeded = QStringLiteral("Moment wird überschritten");   // text 312
};

struct FramePartResult {
    QStringList warnings;
    bool showWarningsPage = false;
};

// Tests the grid rows in place (column 3 may become 2.60 where a T-profile
// is fitted). Cells are read with the locale's conversion.
FramePartResult check_frame_parts(std::vector<GridRow>& rows, const FramePartInput& in,
                                  const CarrierCatalogue& catalogue);
