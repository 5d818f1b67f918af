#include "FrameTools.h"

#include "PointLoad.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

FrameToolState frame_tool_state(int k, double ceiling, bool wall, bool floor, int parts)
{
    FrameToolState s;
    const bool any = parts > 0;
    const bool vertical_base = (k == 1 && ceiling > 0) || (k == 2 && floor);
    if (k == 0 && wall) {
        s.tools = any ? std::array<int, kFrameTools>{1, 0, 0, 0, 0, 1, 1, 0}
                      : std::array<int, kFrameTools>{1, 1, 1, 0, 0, 1, 1, 0};
        s.disable_wall_holder_and_rail = any;
    } else if (k == 0) {
        s.tools = {1, 0, 0, 0, 0, 0, 0, 0};
    } else if (vertical_base) {
        s.tools = any ? std::array<int, kFrameTools>{1, 1, 0, 1, 1, 0, 1, 1}
                      : std::array<int, kFrameTools>{1, 0, 1, 0, 0, 1, 1, 0};
        s.disable_vertical_supports = any;
    } else if (k == 1 || k == 2) {
        s.tools = {0, 0, 0, 0, 0, 0, 0, 0};
    }
    return s;
}

bool capacity_symbol_shown(const std::vector<std::pair<QString, QString>>& rows, bool fire_case)
{
    // A beam row of the frame system or of the firm's own beams, by the
    // designation prefixes the point-load dialog's capacity test knows too.
    static const QStringList beam_prefixes = {CarrierCatalogue::standard().frameProfilePrefix,
                                              CarrierCatalogue::standard().slideBeamPrefix};
    bool shown = false;
    for (const auto& [lk, bauteil] : rows) {
        if (lk == QLatin1String("NC7"))
            shown = true;
        else if (lk == QLatin1String("STF") && beam_prefixes.contains(bauteil.left(5)))
            shown = false;
        else if (lk == QLatin1String("1025"))
            shown = false;
    }
    return shown && !fire_case;
}

EditorBounds editor_bounds(int work_width, int work_height, int main_tag)
{
    return {208, main_tag, work_width - 208, work_height - main_tag};
}

namespace {
// The metres that carry a label.
constexpr int kLabelledMetres[] = {0, 1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 75, 100};

int label_left(int e, const QString& text)
{
    return e - (text.size() >= 3 ? 9 : text.size() == 2 ? 6 : 3);
}
}  // namespace

RulerLayout ruler_layout(int width, int scroll, int scale, bool portal)
{
    RulerLayout r;
    const int s = std::max(1, scale);
    const int m = 10 * s;
    const int o = portal ? 5 * s : 0;
    // The ruler starts at its own zero, which a portal moves 500 mm to the
    // left of the model's zero, so that its label 0 is drawn.
    const int start = 20 - scroll - o;
    r.base_from = start;
    r.base_to = width - 20;
    r.unit_x = width - 30;
    for (int e = start; e < width - 40; e += s) {
        r.ticks.push_back(e);
        for (int k : kLabelledMetres) {
            if (e == 20 - scroll + k * m - o) {
                const QString text = QString::number(k);
                r.labels.push_back({e, label_left(e, text), text});
            }
        }
    }
    return r;
}

int ruler_drag_height(int canvas_height, int y)
{
    return std::max(100, canvas_height + y);
}

ScrollRange vertical_scroll_range(int scale, double e4, double e5)
{
    ScrollRange r;
    r.max = int(std::trunc(scale * e5 / 50 + 900));
    r.min = int(std::trunc(-scale * e4 / 50 - 600));
    r.large = (r.max - r.min) / 10;
    r.small = (r.max - r.min) / 50;
    return r;
}
