#pragma once
// Internal: the state of one anchor calculation run, shared by its steps.
#include "AnchorCalc.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace anchors_detail {

double resultant(double N, double V);
QString f0(double v);
QString f2(double v);
double line_x(const QString& line);
double line_v(const QString& line);

struct Run {
    explicit Run(const AnchorRunInput& input) : in(input) {}

    const AnchorRunInput& in;
    AnchorRunResult res;
    int n_sections = 0;
    int dy1 = 0, dy2 = 0;   // anchor offsets of the last angle bracket handled
    bool momentLineTaken = false;

    // Where each x of the moment line first occurs, so that a bracket finds
    // its moment without reading the whole line again. Built on first use,
    // dropped whenever a step rewrites the line.
    std::unordered_map<double, int> momentIndex;
    int momentIndexBadLine = -1;   // first line whose x does not read; -1: none
    bool momentIndexBuilt = false;
    // The readable lines ordered by x (then by line), with, for every prefix
    // of that order, the last line among them and the first whose moment
    // does not read: what a search from the front over all lines with an x
    // up to a bound would end on, or stop at.
    std::vector<std::pair<double, int>> momentByX;
    std::vector<int> lastLineUpTo;
    std::vector<int> firstBadMomentUpTo;
    void moment_line_changed() { momentIndexBuilt = false; }
    void build_moment_index();

    // res.momentLine, taken from the input on first use.
    QStringList& moment_line();

    void execute();

    AnchorRow& append();
    void set_forces(AnchorRow& row, double N, double V, double R);
    QString one_anchor() const;
    QString two_anchors() const;
    void warn_missing(const QString& designation);
    bool t_profile(int S) const;
    double end_moment();
    void mark_first_point(double value);
    double moment_at(double x);
    double moment_of_last_up_to(double x);

    void angle_bracket(int row);
    // Returns the row the step leaves the walk on.
    int standalone_angle_bracket(int row);
    void bracket_tensions(int row, int o, double D, double M, double h, double V);
    void holder(int row);
    void support_element(int row);
    void wall_support_element(int row);
    void cantilever(int row);
    void single_anchor(int row);
    void free_support(int row);
    void beam_bracket(int row);
    void component_list();
};

}   // namespace anchors_detail
