#pragma once
// TElementKind: the code in the LK column of ohne that says what a row is.
// Codes are compared for exact, case-sensitive equality; a code no reader
// knows is ignored by that reader.
#include <QString>
#include <QStringList>

using TElementKind = QString;

namespace element_kind {

// Writers and readers name the codes through these constants.
inline const QString Building = QStringLiteral("WD");
inline const QString Rail = QStringLiteral("NC7");
inline const QString CantileverRail = QStringLiteral("NC");
inline const QString OldRail = QStringLiteral("MS");
inline const QString SteelProfile = QStringLiteral("1025");
inline const QString SpecialBeam = QStringLiteral("SOT");
inline const QString BeamProfile = QStringLiteral("STF");
inline const QString PipeRun = QStringLiteral("RLT");
inline const QString Cantilever = QStringLiteral("AK");
inline const QString AngleBracket = QStringLiteral("WK");
inline const QString SupportBracket = QStringLiteral("SK");
inline const QString Strut = QStringLiteral("ST");
inline const QString ThreadedRod = QStringLiteral("GW");
inline const QString UniversalJoint = QStringLiteral("UG");
inline const QString SupportElement = QStringLiteral("SMD");
inline const QString MountingAngle = QStringLiteral("MWS");
inline const QString FreeSupport = QStringLiteral("FDS");
// The holder of the firm's standard rail series; a model code of its own,
// kept apart from the older holder kind "WBD".
inline const QString StandardHolder = QStringLiteral("WBD41");
inline const QString OldHolder = QStringLiteral("WBD");
inline const QString FramePlate = QStringLiteral("TXWBD");
inline const QString Force = QStringLiteral("KF");
inline const QString EccentricForce = QStringLiteral("MOK");
inline const QString Moment = QStringLiteral("MO");
inline const QString DistributedLoad = QStringLiteral("QK");
inline const QString Pipe = QStringLiteral("RR");
inline const QString Duct = QStringLiteral("LKA");
inline const QString FixedEnd = QStringLiteral("FF");
inline const QString FloatingBearing = QStringLiteral("LL");
inline const QString FixedBearing = QStringLiteral("FL");
inline const QString Anchor = QStringLiteral("BA");
inline const QString ProfileHolder = QStringLiteral("PrHa");
inline const QString PortalBeam1 = QStringLiteral("TP_E1");
inline const QString PortalBeam2 = QStringLiteral("TP_E2");
inline const QString PortalBeam3 = QStringLiteral("TP_E3");
inline const QString PortalPost1 = QStringLiteral("TP_V1");
inline const QString PortalPost2 = QStringLiteral("TP_V2");

// Sub-kinds held in Text02 of "AK" and "TXWBD" rows.
inline const QString FrameCantilever = QStringLiteral("TXAK");
inline const QString FrameBeamBracket = QStringLiteral("TXTKO");
inline const QString BeamBracket = QStringLiteral("TKO10");

// Every code a writer of this program sets.
const QStringList& all();
bool is_known(const QString& code);

// The carrying members: only one of them may stand in a construction.
bool is_spanning_member(const QString& code);

}  // namespace element_kind
