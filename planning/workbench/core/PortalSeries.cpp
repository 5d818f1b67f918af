/*
 * Two lookups keyed on the text of the post profile. post_series_offer gives the holder plates and
 * the beam list of a post, level_connectors the picture and the connectors for a beam on it. They
 * are tied together by the order of that beam list. A text that matches nothing returns a default
 * result whose flag is false.
 */
#include "PortalSeries.h"

#include "FrameParts.h"

namespace {
using frame_parts::kProfile80;
using frame_parts::kProfile100;
using frame_parts::kProfile100160;
}  // namespace

PostSeriesOffer post_series_offer(const QString& post)
{
    if (post == kProfile80)
        return {true, PortalPicture::post80, {frame_parts::kWallPlate80}, {kProfile80}};
    if (post == kProfile100)
        return {true, PortalPicture::post100, {frame_parts::kWallPlate100}, {kProfile100}};
    // The order counts: for levels 2 and up level_connectors takes index 0 as kProfile100 and
    // index 1 as kProfile100160.
    if (post == kProfile100160)
        return {true, PortalPicture::post100160, {frame_parts::kWallPlate100160}, {kProfile100, kProfile100160}};
    return {};
}

LevelConnectors level_connectors(const QString& post, int level, const QString& beam, int beam_index, bool ceiling)
{
    if (post == kProfile80) {
        if (beam == kProfile80)
            return {true, PortalPicture::beam80, {frame_parts::kConnector80}};
        if (beam == kProfile100)
            return {true, PortalPicture::beam100, {frame_parts::kConnector100}};
        if (beam == kProfile100160)
            return {true, PortalPicture::beam100160, {frame_parts::kPlateConnector100}};
        return {};
    }
    if (post == kProfile100) {
        // A portal at the ceiling gets a second choice; the connector common to both cases stays
        // first in the list.
        if (beam == kProfile80)
            return {true, PortalPicture::beam80, ceiling ? QStringList{frame_parts::kConnector10080, frame_parts::kConnector10080E} : QStringList{frame_parts::kConnector10080}};
        if (beam == kProfile100)
            return {true, PortalPicture::beam100, {frame_parts::kConnector100}};
        if (beam == kProfile100160)
            return {true, PortalPicture::beam100160, {frame_parts::kPlateConnector100}};
        return {};
    }
    if (post == kProfile100160) {
        // The upper levels go by their position in the list, level 1 by its text.
        if (level >= 2) {
            if (beam_index == 0)
                return {true, PortalPicture::beam100,
                        ceiling ? QStringList{frame_parts::kConnector100, frame_parts::kConnector100E} : QStringList{frame_parts::kConnector100}};
            if (beam_index == 1)
                return {true, PortalPicture::beam100160, {frame_parts::kPlateConnector100}};
            return {};
        }
        // On level 1 the text alone decides, and ceiling makes no difference.
        if (beam == kProfile100)
            return {true, PortalPicture::beam100, {frame_parts::kConnector100}};
        if (beam == kProfile100160)
            return {true, PortalPicture::beam100160, {frame_parts::kPlateConnector100}};
    }
    return {};
}
