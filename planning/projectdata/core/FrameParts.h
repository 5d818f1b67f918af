#pragma once
// Designations of the frame system's parts. One part has one designation
// everywhere: catalogue (pontix_SM1 trastel_wbd / trastel_TPTXX, the text
// catalogues of DBLumdo_3), element rows, labels, drawing keys, parts list
// and statics. The catalogue generator writes the same texts.
#include <QString>

namespace frame_parts {

// Profiles: the profile prefix, a blank and the series text.
inline const QString kProfilePrefix = QStringLiteral("TP T");
inline const QString kProfile80 = QStringLiteral("TP T 80");
inline const QString kProfile8030 = QStringLiteral("TP T 80/30");
inline const QString kProfile100 = QStringLiteral("TP T 100");
inline const QString kProfile100160 = QStringLiteral("TP T 100/160");
// The older designation of the 80 profile; it counts as the 80 profile.
inline const QString kProfile80Old = QStringLiteral("Tr\u00e4gerprofil TP T 80");

// Wall, ceiling and floor plates at the foot of a post, one per post series.
inline const QString kWallPlate80 = QStringLiteral("WBD T 80");
inline const QString kWallPlate100 = QStringLiteral("WBD T 100");
inline const QString kWallPlate100160 = QStringLiteral("WBD T 100/160");

// Level connectors (end adapters) and their end variants.
inline const QString kConnector80 = QStringLiteral("STA T 80");
inline const QString kConnector80E = QStringLiteral("STA T 80-E");
inline const QString kConnector80A = QStringLiteral("STA T 80-A");
inline const QString kConnector8030 = QStringLiteral("STA T 80/30-E");
inline const QString kConnector100 = QStringLiteral("STA T 100");
inline const QString kConnector100E = QStringLiteral("STA T 100-E");
inline const QString kConnector10080 = QStringLiteral("STA T 100-80");
inline const QString kConnector10080E = QStringLiteral("STA T 100-80-E");
// The plate connector of the 100 series (beams of the 100/160 profile).
inline const QString kPlateConnector100 = QStringLiteral("WDP T 100-140");

// Single parts of the placement forms.
inline const QString kHolderSuffix = QStringLiteral(" T 80");   // after text 288 "WBD-Halter"
inline const QString kCantilever = QStringLiteral("AK T 80");
inline const QString kCantilever400 = QStringLiteral("AK T 80-400");
inline const QString kCantilever800 = QStringLiteral("AK T 80-800");
inline const QString kBeamBracket = QStringLiteral("TKO T 80");
inline const QString kRailAdapter = QStringLiteral("SA T 80-41");
inline const QString kRailSingle = QStringLiteral("41/41");
inline const QString kRailDouble = QStringLiteral("41/41 D");

// Parts of the portal's order list: the holder as the order list names it
// (the series' holder with the 80/120 adapter), the end adapter, the
// self-forming screw, and the article numbers of each part per series (the
// screw is the same for both series).
inline const QString kHolderPrinted80 = QStringLiteral("WBD T 80-120");
inline const QString kHolderPrinted100 = QStringLiteral("WBD T 100-120");
inline const QString kScrew = QStringLiteral("GFS T 8x16");
inline const QString kArticleProfile80 = QStringLiteral("810001");
inline const QString kArticleProfile100 = QStringLiteral("810003");
inline const QString kArticleHolder80 = QStringLiteral("820001");
inline const QString kArticleHolder100 = QStringLiteral("820003");
inline const QString kArticleConnector80 = QStringLiteral("820030");
inline const QString kArticleConnector100 = QStringLiteral("820063");
inline const QString kArticleScrew = QStringLiteral("830008");

// The profile named by a series item: either the bare series ("80") or
// already the designation ("TP T 80"); empty when it names no frame profile.
QString profile_of_series(const QString& item);
// Section height of a frame profile in mm (80, 30, 100, 160), 0 for others.
int profile_height(const QString& designation);
// The 80 profile under either of its designations.
bool is_profile80(const QString& designation);
bool is_frame_profile(const QString& designation);

}  // namespace frame_parts
