/*
 * Looks through the marked rows for one that equals the pipe's key, stopping at the first.
 */
#include "PipeSpan.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

bool pipe_span_marked(const PipeSpanKey& key, int rows, const std::function<QString(int col, int row)>& cell)
{
    for (int r = 0; r < rows; ++r) {
        if (cell(0, r) != QLatin1String("*"))
            continue;
        // The diameter is compared as text after reformatting, so xl1 must be in FloatToStr's
        // form.
        if (key.x1 == parse_number(cell(1, r)) && key.y1 == parse_number(cell(9, r)) && key.symbol == cell(2, r)
            && key.xl1 == FloatToStr(parse_number(cell(3, r))) && key.w01 == cell(8, r))
            return true;
    }
    return false;
}
