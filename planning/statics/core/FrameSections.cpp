#include "FrameSections.h"

#include "FrameParts.h"

namespace {
#include "FrameSectionTable.h"
}  // namespace

const FrameSection* frame_profile_section(const QString& designation)
{
    const QString key = frame_parts::is_profile80(designation) ? frame_parts::kProfile80 : designation;
    for (const FrameSection& s : kFrameSections)
        if (key == QLatin1String(s.designation))
            return &s;
    return nullptr;
}

const FrameSection& frame_profile_80()
{
    return *frame_profile_section(frame_parts::kProfile80);
}
