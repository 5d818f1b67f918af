#pragma once
// One drawing routine per element kind. Every routine draws on the shared
// canvas of the context (draw target and style chosen by select_part_canvas)
// at screen pixels that the caller computed; scale is percent (L mm span
// L * scale / 100 pixels) unless a routine says otherwise.
#include "PartCanvas.h"

// Loads
void draw_distributed_load(PartContext& pc, int x0, int y, int level, double b, double q, double scale,
                           int direction, const QString& name, int angle);
void draw_eccentric_force(PartContext& pc, int x, int y, double force, double a, double scale, int direction,
                          const QString& name);
void draw_moment(PartContext& pc, int x, int y, double M, double scale, int direction);
void draw_force_arrow(PartContext& pc, int x, int y, double size, int direction, const QString& value_text,
                      const QString& name, int text_angle, int text_dx, int text_dy);

// Rails, special beams, pipe runs (rail and pipe-run lengths in metres)
void draw_mounting_rail(PartContext& pc, const QString& name, int x, int y, double scale, double height,
                        double length);
void draw_special_beam(PartContext& pc, int x, int y, double scale, double height, double length);
void draw_pipe_run(PartContext& pc, int x, int y, double scale, double diameter, double length,
                   double insulation);

// Brackets
void draw_angle_bracket(PartContext& pc, const QString& size_key, int x, int y, double scale, int orientation,
                        int pair_count, int style);
void draw_wall_bracket(PartContext& pc, int x, int y, double scale, int orientation, int plate_height,
                       int member_flag, const QString& component);
void draw_wall_bracket_rail(PartContext& pc, const QString& size_key, int x, int y, double scale,
                            int orientation, int member_flag);
void draw_frame_adapter(PartContext& pc, int x, int y, double scale, int orientation, int length,
                        int double_rail, const QString& component);
void draw_cantilever_bracket(PartContext& pc, const QString& designation, int x, int y, double length,
                             double scale, int orientation, int series);
void draw_console_beam(PartContext& pc, int x, int y, double scale, double height, double length, int style,
                       int variant, int holes, const QString& system_key);
void draw_strut(PartContext& pc, int x, int y, double length, double scale, int orientation);
void draw_support_console(PartContext& pc, int x, int y, double length, double scale, int code, int marker);
void draw_threaded_rod(PartContext& pc, const QString& designation, int x, int y, double length, double scale,
                       int orientation);

// Bearings and small fixings
void draw_fixed_end(PartContext& pc, int x, int y, double S, int t);
void draw_floating_bearing(PartContext& pc, int x, int y, double S, int o, const QString& label);
void draw_fixed_bearing(PartContext& pc, int x, int y, double S, int o, const QString& label);
void draw_anchor_bolt(PartContext& pc, int x, int y, double S, int d, double e);
void draw_profile_holder(PartContext& pc, int x, int y, double S, int d, double e);
void draw_mounting_angle(PartContext& pc, int x, int y, double S, int R, const QString& name);
int draw_free_support(PartContext& pc, int xa, int ya, int xb, int yb, int jb, int jm, int view, double S,
                      int g, int hr, int l, int m, int o);
void draw_universal_joint(PartContext& pc, int x, int y, double a, double b, const QString& name, double c,
                          double S, int Q, int z);

// Building, pipes, ducts, support elements
void draw_left_wall(PartContext& pc, int x, int y, double s);
void draw_right_wall(PartContext& pc, int x, int y, double s);
void draw_ceiling(PartContext& pc, int x, int y, int c, double s);
void draw_floor(PartContext& pc, int x, int y, int c, double s);
void draw_plinth(PartContext& pc, int x, int y, int c, int h, double f);
void draw_concrete_beam(PartContext& pc, int x, int y, int c, int h, double f);
void draw_pipe(PartContext& pc, int x, int y, double D, double t, double ins, int medium, int a, int insulated,
               int direction, double s, int style, const QString& label_place, double load,
               const QString& designation);
void draw_rectangular_duct(PartContext& pc, int x, int y, int direction, double B, double H, double xl3,
                           double sh, double k, double ay, double span, double tx, double s, const QString& rail,
                           const QString& designation, double mass);
void draw_support_element(PartContext& pc, int x, int y, double length, double s, int direction,
                          const QString& name);

// Frame system
void draw_frame_profile(PartContext& pc, const QString& key, int x, int y, int reserved, double scale, int length,
                        int code);
void draw_frame_end_adapter(PartContext& pc, const QString& key, int x, int y, int reserved, double scale,
                            int length, int code);
void draw_frame_wall_connector(PartContext& pc, const QString& key, int x, int y, int reserved, double scale,
                               int length, int code);
// The angle connector pair at both ends of a 100 x 160 mm level beam. They
// are drawn on the editor canvas, and the draw target found is restored
// afterwards so a report painting goes on into its picture.
void draw_frame_beam_angle_pair(PartContext& pc, const QString& key, int x, int xr, int y, double scale);

// Catalogue keys the drawings tell apart (catalogue designations).
namespace part_keys {
inline const QString universal_joint_m8 = QStringLiteral("UG M8");
inline const QString universal_joint_m10 = QStringLiteral("UG M10");
inline const QString universal_joint_m12 = QStringLiteral("UG M12");
inline const QString universal_joint_m16 = QStringLiteral("UG M16");
inline const QString support_element_m10 = QStringLiteral("SMD M10");
inline const QString support_element_m12 = QStringLiteral("SMD M12");
inline const QString support_element_m16 = QStringLiteral("SMD M16");
inline const QString support_element_g12 = QStringLiteral("SMD G 1/2\"");
inline const QString support_element_g34 = QStringLiteral("SMD G 3/4\"");
inline const QString mounting_angle_large = QStringLiteral("MW 60/60");
inline const QString slide_shoe_80 = QStringLiteral("TX80 Gleitschuh 41");
inline const QString end_connector_80 = QStringLiteral("TX80 Endverbinder");
inline const QString connector_80 = QStringLiteral("TX80 Verbinder");
inline const QString holder_41_21 = QStringLiteral("WBD 41/21");
inline const QString holder_41_41 = QStringLiteral("WBD 41/41");
inline const QString holder_41_52 = QStringLiteral("WBD 41/52");
inline const QString holder_41_62 = QStringLiteral("WBD 41/62");
inline const QString holder_41_75_65 = QStringLiteral("WBD 41-75/65");
inline const QString holder_41_75_75 = QStringLiteral("WBD 41-75/75");
inline const QString wall_plate_t_80 = QStringLiteral("TXWBD80 T");
inline const QString connector_a_80 = QStringLiteral("TXWBD80 A");
}  // namespace part_keys

// Holder size of the 41 series wall bracket: clamp marks s1, s2, arm a and
// held height f in mm; all 0 for an unknown name.
struct WallHolderSize {
    double s1 = 0, s2 = 0, a = 0, f = 0;
};
WallHolderSize wall_holder_size(const QString& component);
// Half-width of a threaded rod in mm by its designation (30 when unknown).
double threaded_rod_half_width(const QString& designation);
// Trapeze rail height in mm from the rail's catalogue name (0 when none).
int duct_rail_height(const QString& rail);
