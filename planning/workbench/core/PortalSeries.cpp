#include "PortalSeries.h"

namespace {
const QString series80 = QStringLiteral("TP T 80");
const QString series100 = QStringLiteral("TP T 100");
const QString series100160 = QStringLiteral("TP T 100/160");
const QString straight80 = QStringLiteral("STA T 80");
const QString straight100 = QStringLiteral("STA T 100");
const QString straight100end = QStringLiteral("STA T 100-E");
const QString reducing = QStringLiteral("STA T 100-80");
const QString reducing_end = QStringLiteral("STA T 100-80-E");
const QString plate100 = QStringLiteral("WDP T 100-140");
}  // namespace

PostSeriesOffer post_series_offer(const QString& post)
{
    if (post == series80)
        return {true, PortalPicture::post80, {QStringLiteral("WBD T 80")}, {series80}};
    if (post == series100)
        return {true, PortalPicture::post100, {QStringLiteral("WBD T 100")}, {series100}};
    if (post == series100160)
        return {true, PortalPicture::post100160, {QStringLiteral("WBD T 100/160")}, {series100, series100160}};
    return {};
}

LevelConnectors level_connectors(const QString& post, int level, const QString& beam, int beam_index, bool ceiling)
{
    if (post == series80) {
        if (beam == series80)
            return {true, PortalPicture::beam80, {straight80}};
        if (beam == series100)
            return {true, PortalPicture::beam100, {straight100}};
        if (beam == series100160)
            return {true, PortalPicture::beam100160, {plate100}};
        return {};
    }
    if (post == series100) {
        if (beam == series80)
            return {true, PortalPicture::beam80, ceiling ? QStringList{reducing, reducing_end} : QStringList{reducing}};
        if (beam == series100)
            return {true, PortalPicture::beam100, {straight100}};
        if (beam == series100160)
            return {true, PortalPicture::beam100160, {plate100}};
        return {};
    }
    if (post == series100160) {
        // The upper levels go by their position in the list, level 1 by its text.
        if (level >= 2) {
            if (beam_index == 0)
                return {true, PortalPicture::beam100,
                        ceiling ? QStringList{straight100, straight100end} : QStringList{straight100}};
            if (beam_index == 1)
                return {true, PortalPicture::beam100160, {plate100}};
            return {};
        }
        if (beam == series100)
            return {true, PortalPicture::beam100, {straight100}};
        if (beam == series100160)
            return {true, PortalPicture::beam100160, {plate100}};
    }
    return {};
}
