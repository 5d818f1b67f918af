#pragma once
// The member and connector check of a frame portal, run by the editor's
// painting once per member row: it draws the member's deflection and moment
// lines beside it, writes the verdicts into the frame page of the statics
// workbench and the connector grid of the calculation form, and reports
// breaches as statics warnings.
#include <QString>

namespace framestatics {
struct PostJointLoads;
struct FramePortal;
}

// key "TP_V1", "TP_V2", "TP_E1" .. "TP_E3"; the member's start in pixels on
// the current draw target; the painting's scale; the member length in mm.
void check_frame_member(const QString& key, int x, int y, double scale, int L);

// The frame results page laid out for a portal with n connection points
// (2, 4, 6): the sections of levels 2 and 3 and their connection rows as
// far as the portal has those levels. Any other n changes nothing.
void show_portal_result_layout(int n);

// The loads standing on the post axes of the portal that the calculation
// form holds (load list, level heights), for a span in mm; they go straight
// into the posts (frame branch).
framestatics::PostJointLoads form_post_joint_loads(int span);
// The portal as the calculation form holds it (levels, heights, depths,
// loads): what the pictures ask which level a load belongs to.
framestatics::FramePortal form_portal();
