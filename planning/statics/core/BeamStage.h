#pragma once
// Stage C2n1 on the rows of the calculation tables: the support rows and the
// force rows go in, the beam analysis runs (twice for two and more supports,
// the second time with the small angle brackets at the member ends turned
// into force couples and duplicate rows cleaned up), and the changed rows,
// the support forces and the deflection list come out. The window only
// reads and writes the tables and captions.
#include "BeamSolver.h"
#include "BeamSupportKinds.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

using OptNum = std::optional<double>;

// A support row (`abschn`): the columns the stage reads or writes. source is
// the row's index in the table as read.
struct StageSupportRow {
    int source = -1;
    OptNum X1, X3, C3, Richtung;
    QString LK, Bauteil;
};

// A force row (`kraft`); source -1 for a row the stage added.
struct StageLoadRow {
    int source = -1;
    OptNum X1, Kraft, Moment, Querkraft, BE, Richtung;
    QString Bezeichnung;
};

struct BeamStageInput {
    std::vector<StageSupportRow> supports;   // in table order (ascending X1)
    std::vector<StageLoadRow> loads;         // in table order (ascending X1)
    // Merges the distributed loads into the force rows (piecewise-constant
    // intensity, split behind the supports at the x given).
    std::function<void(std::vector<StageLoadRow>&, const std::vector<double>& supportX)> mergeDistributed;
    bool memberFound = false;        // a member was found by the load model
    int construction = 0;            // 0 wall, 1 ceiling, 2 floor
    double selfWeight = 0;           // kN; not counted in ceiling and floor constructions
    QString sectionModulus;          // text of the member's section modulus
    bool firePicture = false;        // fire case shown: brackets stay as they are
    double memberStart = 0, memberEnd = 0, bendingStiffness = 0;
    BeamDistributionHook distribution;
};

struct BeamStageOutput {
    bool solved = false;                     // a branch ran and produced results
    std::vector<StageSupportRow> supports;   // rows after the stage, X3 written
    std::vector<StageLoadRow> loads;
    std::vector<BeamSample> samples;         // the deflection list's lines, as numbers
    BeamResult result;                       // of the last pass; its samples are in `samples`
    std::vector<BeamLoad> loadRows;          // the force rows the last pass used
    std::vector<int> refusals;               // text numbers of refused support kinds
};

// Stage C2n1. A text of the section modulus that is not a number raises the
// conversion error where a bracket needs it.
BeamStageOutput run_beam_stage(const BeamStageInput& in);

// One line of the deflection list: x;y;y;W;-M;;
QString beam_list_line(double x, double y, double yTotal, const QString& sectionModulus, double sagging);

// Sort of the force rows "X1, Kraft, Moment, Querkraft, BE, Richtung", empty
// values first.
void sort_stage_loads(std::vector<StageLoadRow>& rows);
