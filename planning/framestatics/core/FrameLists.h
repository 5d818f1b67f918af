#pragma once
// The frame statics' working lists: from the element rows of a portal (its
// members and the loads on it) to the member, connection-point and load
// lines that the later steps, the checks, the report sketches and the
// report variables read. Lines are ";"-closed fields with fixed number
// patterns in the user's decimal notation.
//
// Units as the element rows store them: positions mm, forces kN (turned
// into N times the design factor), weights kg/m, Iy cm^4, Wy cm^3.
#include "FrameStatics.h"
#include "LoadsOnMember.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace framestatics {

// The columns of an element row that the frame statics read.
struct FrameElementRow {
    QString LK, Bauteil, Text01, Text02, Richtung, W22;
    double X = 0, X1 = 0, Y = 0, Y1 = 0, XL1 = 0, XL2 = 0, Kraft1 = 0, Kraft3 = 0;
    double W01 = 0, W03 = 0, W04 = 0, W06 = 0, W07 = 0, W08 = 0, W10 = 0, W11 = 0, W12 = 0;
    double W13 = 0, W14 = 0, W15 = 0, W21 = 0, W27 = 0;
};

// The section edits one member row writes.
struct MemberEdits {
    bool set = false;
    double Iy = 0, Wy = 0, G = 0;  // G = W12 * 1.35
};

struct FrameLists {
    QStringList LB_MS, LB_Anker, LB_Bel, LB_Bel_V, LB_SL_VE;
    bool pipe_seen = false;
    QString pipe_line;                 // the last pipe's line (caption of Panel13)
    bool E_set = false;
    double E = 0;                      // modulus of the last member row
    MemberEdits v1, v2, e[3];
    bool level_set[3] = {false, false, false};
    // Kept values of the run (0 when their key has no row).
    int H[3] = {0, 0, 0};              // level heights
    double d[3] = {0, 0, 0};           // profile heights of the levels
    int L1 = 0, S1 = 0, S2 = 0;
    std::vector<FrameLoad> loads;      // what LB_Bel carries, as numbers
};

// The design factor of a load: 1.35 when W22 is empty or "0", else its
// number (strict conversion; a text that is not a number raises).
double frame_load_factor(const QString& W22);

// Builds the lists from the rows in their order. `text` fetches a numbered
// text in the print language (pipe descriptions). A W22 text that is no
// number raises EConvertError; what was built until then is lost to the
// caller, who keeps what it already wrote.
FrameLists build_frame_lists(const std::vector<FrameElementRow>& rows, const std::function<QString(int)>& text);

// The loads of the rows (forces, distributed loads, pipes) that the portal
// carries only in part or not at all. Every level spans the posts, from
// x = 0 at post V1 to `span` (level 1's length) at post V2; a post takes
// what stands on its axis. What lies left of post V1 or right of post V2
// reaches no member: the level bending takes only what lies between the
// posts, so such a load is left out of every figure, and it is named here
// (a distributed load by its whole length, a force or pipe by its place).
// Judged as every member's loads are (loads_off_member, ends included,
// 0.5 mm allowed). Each comes with its designation, label and its x and y
// as the element list shows them in a portal (X1 + 500, Y1); nothing is
// judged without a span.
std::vector<LoadOffMember> loads_off_levels(const std::vector<FrameElementRow>& rows, int span);

// Insulation thickness of a pipe row, mm.
double pipe_insulation(const FrameElementRow& r);

// The portal as the chain steps see it, from the kept values of the lists
// and the section edits (values rounded as the edits hold them).
FramePortal portal_from_lists(const FrameLists& lists, FrameVariant variant, int ceiling_y, int post_height,
                              int EB1);

// One bending-line text: position, deflection, the Wy text, moment, slope.
QString bending_line_text(const BendingPoint& p, const QString& wy);

}  // namespace framestatics
