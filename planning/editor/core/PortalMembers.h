#pragma once
// What a member row of a frame-system portal draws: the profile and
// connector keys of posts and level beams.
#include <QString>

#include <functional>

// Frame series of the workbench's choice.
enum FrameSeries { fs80 = 0, fs100 = 1, fs100x160 = 2 };

// The drawing key of a frame profile: its catalogue designation (the older
// 80 designation gives the 80 profile), or empty for another profile.
QString frame_profile_key(const QString& designation);

struct PostKeys {
    QString profile;    // empty: nothing drawn
    QString connector;
    int profile_code = 0;
    int connector_code = 0;
};
// A post "TP_V1" (left) or "TP_V2" (right), hung (floor false) or standing.
PostKeys frame_post_keys(const QString& lk, const QString& designation, bool floor);

// The end connector of a level beam (its catalogue designation); empty for
// none. The 100 x 160 mm beam always takes the plate connector's angle pair.
QString frame_end_connector(const QString& designation, int series, int choice);

// The level beam's axis below the ceiling (hung) or, negative, above the
// floor (standing), mm.
int frame_level_axis(int level, int profile_height, bool floor);

// Screen x of a member's start and of a level beam's right end: the
// integer quotient of x and scale, no half pixel added, with the left
// margin of 20 pen widths.
struct FrameMemberEnds {
    int x = 0;
    int xr = 0;
};
FrameMemberEnds frame_member_ends(int xi, int length, int s, double scroll, int pen);

// The member check of the frame statics: the member kind, the screen anchor
// at which the member was drawn (pixels), the drawing scale (percent) and
// the member's length (mm). The frame statics set it at start-up; without
// it the painting runs no check.
using FrameMemberCheck = std::function<void(const QString& lk, int x, int y, double scale, int length)>;
FrameMemberCheck& frame_member_check_hook();
void run_frame_member_check(const QString& lk, int x, int y, double scale, int length);
