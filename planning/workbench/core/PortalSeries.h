#pragma once
// The profile series of a frame portal: what a post series offers for its
// holders and its levels, and which connectors join a level beam to the
// posts. Item texts in, pictures and item lists out.
#include <QString>
#include <QStringList>

// Cross-section pictures of the frame picture store.
enum class PortalPicture { none, post80, post100, post100160, beam80, beam100, beam100160 };

struct PostSeriesOffer {
    bool known = false;
    PortalPicture picture = PortalPicture::none;
    QStringList holders;     // holder plate of the series
    QStringList levels;      // beam series each level may take
};
// The post series by its item text ("TP T 80", "TP T 100", "TP T 100/160").
PostSeriesOffer post_series_offer(const QString& post);

struct LevelConnectors {
    bool found = false;      // no row: the level keeps its picture and list
    PortalPicture picture = PortalPicture::none;
    QStringList connectors;
};
// level 1 to 3; beam is the level's item text and beam_index its index;
// ceiling: the portal hangs from the ceiling.
LevelConnectors level_connectors(const QString& post, int level, const QString& beam, int beam_index, bool ceiling);
