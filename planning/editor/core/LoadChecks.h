#pragma once
// Checks and numbers the painting derives for loads and members: the
// attachment of single forces in vertical constructions, the label height
// of a force, the rail catalogue statement for the point-load capacity and
// the position records of frame-system profiles.
#include <QString>
#include <QStringList>

#include <vector>

// One line of the attachment list: an element that loads can hang on.
struct AttachmentLine {
    int LN = 0;        // running number
    double x = 0;      // mm
    double y = 0;      // mm
    QString kind;      // LK of the element
    int direction = 0; // Richtung of the element
    double extent = 0; // vertical extent, mm
};

// Lines of the list as ";"-closed fields; the first line is the header.
std::vector<AttachmentLine> parse_attachment_lines(const QStringList& lines);

// The LN of the last element a force at (xf, yf) mm lies on, 0 when none;
// k is the construction kind (1 hung from the ceiling, 2 standing).
int attached_element(const std::vector<AttachmentLine>& lines, int xf, int yf, int k);

// True when the force at height yf lies outside the vertical span of the
// element with number zn.
bool outside_attached_span(const std::vector<AttachmentLine>& lines, int zn, int yf);
// How many lines of number zn the force at height yf lies outside of; each
// one is listed for the load auto-correction.
int lines_outside_span(const std::vector<AttachmentLine>& lines, int zn, int yf);

// A force on the member itself (ZN "01") of a vertical construction that
// lies beside the member or off its end.
bool force_beside_member(double xf, double yf, int lagex0, int member_width, int member_end);

// Size codes of the brackets that count as a vertical attachment.
int force_size_code(int w15);

// The height (pixels) a force's own vertical labels refer to.
int force_label_base(int dir, double L1, int k, int size_code, double y, double R);

// The rail catalogue statement for the capacity lookup.
QString rail_capacity_sql(bool fire_case, bool more_hot_profiles, bool fire_choice_enabled);

// "xxxxxx;yyyyyy;llllll;ll;key": the position record of a frame profile.
QString frame_profile_record(double X1, double Y1, double XL1_m, int level, const QString& key);

// The catalogue material of a rail row's material code W01; "NC7" rows
// (mounting rails) and "NC" rows (rails as cantilevers) differ in code 1
// and 3. Empty for an unknown code.
QString rail_material(const QString& lk, int code);
