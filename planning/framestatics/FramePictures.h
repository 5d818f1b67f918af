#pragma once
// Pictures of the frame reports: the ceiling or floor hatch of the portal
// sketch, one diagram picture per level (moment and deflection along the
// beam, with its loads) and one per post (deflection and moment along the
// post). The report commands size and clear the pictures, set the draw
// target and save the result; these routines only draw.
#include <QString>

// Hatched ceiling line (hung portal) at 100 mm, scale c pixels per mm; the
// floor line (standing portal) at row 700 x print factor.
void draw_ceiling_hatch(double c);
void draw_floor_hatch(double c);

class TCanvas;

// The portal of the report sketch: beams, posts with their plates,
// connectors, point forces, pipes and line loads. XL, XR, H, EB1..EB3 in mm
// (a missing level as -1), the designations trimmed, c pixels per mm.
void draw_portal_pu(int XL, int XR, int H, int EB1, const QString& level1, int EB2, const QString& level2, int EB3,
                    const QString& level3, const QString& post1, const QString& post2, const QString& connector1,
                    const QString& connector2, double c);
void draw_portal_pufb(int XL, int XR, int H, int EB1, const QString& level1, int EB2, const QString& level2, int EB3,
                      const QString& level3, const QString& post1, const QString& post2, const QString& connector1,
                      const QString& connector2, double c);
// One pipe with its clamp and label: x, y in mm, diameters and insulation
// in mm, load in kN, position code 0 (on the beam) or 1 (under it).
void draw_frame_pipe(int x, int y, double D, double t, double ins, int medium, int clamp, int insulated, double load,
                     const QString& label, int position, double s, TCanvas* canvas);

// Dimensioning and metre scale of the portal sketch (the report picture of
// the construction): span, level heights and post height; a level passed as
// -1 (or, for levels 2 and 3, 0) is not dimensioned.
void draw_frame_dimensions_pu(int XL, int XR, int H, int EB1, int EB2, int EB3, const QString& span, double c);
void draw_frame_dimensions_pufb(int XL, int XR, int H, int EB1, int EB2, int EB3, const QString& span, double c);

// Level n (1..3) between x_left and x_right (mm) into Image1 of the report
// picture holder (draw target 5).
void draw_level_diagrams_pu(int x_left, int x_right, const QString& beam, const QString& post1, const QString& post2,
                            const QString& connector1, const QString& connector2, int level, double s);
void draw_level_diagrams_pufb(int x_left, int x_right, const QString& beam, const QString& post1,
                              const QString& post2, const QString& connector1, const QString& connector2, int level,
                              double s);

// Post V1 into Image2 (draw target 6), post V2 into Image3 (draw target 7).
void draw_post_v1_diagram_pu(int x0, int H, int EB1, int EB2, int EB3, const QString& level1, const QString& level2,
                             const QString& level3, const QString& post, double s);
void draw_post_v1_diagram_pufb(int x0, int H, int EB1, int EB2, int EB3, const QString& level1,
                               const QString& level2, const QString& level3, const QString& post, double s);
void draw_post_v2_diagram_pu(int x0, int H, int EB1, int EB2, int EB3, const QString& level1, const QString& level2,
                             const QString& level3, const QString& post, double s);
void draw_post_v2_diagram_pufb(int x0, int H, int EB1, int EB2, int EB3, const QString& level1,
                               const QString& level2, const QString& level3, const QString& post, double s);
