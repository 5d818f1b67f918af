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
