/*
 * Supplies the designations by which the anchor calculation recognises parts, and translates
 * between angle-bracket sizes, codes and designations. The standard set is built once, partly from
 * CarrierCatalogue and partly from literals, and is then shared read-only. Both lookups search the
 * arrays of the object they are called on, so a changed copy gives its own answers.
 */
#include "AnchorCalc.h"

#include "PointLoad.h"

// Array index plus one is the size, so 0 stays free to mean no match. The comparison is exact; a
// designation with a suffix does not match.
int AnchorDesignations::angle_bracket_size(const QString& designation) const
{
    for (int size = 1; size <= 8; ++size)
        if (designation == angleBrackets[size_t(size - 1)])
            return size;
    return 0;
}

// Both arrays run in the same order: code 200 sits at index 2 and gives the designation of size 3.
// Sizes 7 and 8 have no code and cannot be reached here.
QString AnchorDesignations::angle_bracket_of_code(int code) const
{
    for (size_t i = 0; i < angleBracketCodes.size(); ++i)
        if (angleBracketCodes[i] == code)
            return angleBrackets[i];
    return QString();
}

const AnchorDesignations& AnchorDesignations::standard()
{
    static const AnchorDesignations d = [] {
        const CarrierCatalogue& cat = CarrierCatalogue::standard();
        AnchorDesignations a;
        for (int size = 1; size <= 8; ++size)
            a.angleBrackets[size_t(size - 1)] = cat.angle_bracket(size);
        // These keys are compared with the first seven characters of a designation, so each must
        // be exactly seven long or it never matches.
        a.frameCantileverKey = cat.frameCantilever80;                 // "AK T 80"
        a.frameBeamBracketKey = QStringLiteral("TKO T 8");
        a.tkoKeys = {QStringLiteral("TKO 100"), QStringLiteral("TKO 120")};
        a.frameConnectorA = cat.connector80;                          // "VB T 80"
        a.wallBasePlate = QStringLiteral("WBD T 80");
        a.beamOnBracket = {QStringLiteral("STF 100"), QStringLiteral("STF 120")};
        a.jointV = QStringLiteral("GLV 41");
        a.jointT = QStringLiteral("GLT 41");
        // Moment thresholds and force limits of the cantilever series. The
        // eight-character prefix cuts the arm length short ("AK 41-45" for
        // the 450 mm bracket), so a warning names the catalogue's bracket by
        // its series designation, the arm length whole.
        a.cantileverTypes = {{
            {QStringLiteral("AK 41-30"), QStringLiteral("AK 41-300"), 126, 0.126, 6},
            {QStringLiteral("AK 41-10"), QStringLiteral("AK 41-1000"), 592, -1, 12},
            {QStringLiteral("AK 41-90"), QStringLiteral("AK 41-900"), 500, -1, 12},
            {QStringLiteral("AK 41-75"), QStringLiteral("AK 41-750"), 300, -1, 10},
            {QStringLiteral("AK 41-25"), QStringLiteral("AK 41-250"), 126, -1, 6},
            {QStringLiteral("AK 41-60"), QStringLiteral("AK 41-600"), 90, -1, -1},
            {QStringLiteral("AK 41-45"), QStringLiteral("AK 41-450"), 90, -1, -1},
            {QStringLiteral("KA 41-30"), QStringLiteral("KA 41-30"), 130, -1, -1},
        }};
        a.frameCantileverPrefix = cat.frameCantilever80;              // "AK T 80"
        a.frameConnectionPiecePrefix = cat.frameAdapter80;            // "STA T 8"
        // As a prefix this also covers the longer "VB T 80-E".
        a.frameConnectorPrefix = cat.connectorSeries;                 // "VB T 80"
        a.frameConnectionPiece = QStringLiteral("STA T 80");
        a.frameConnectionPieceD = QStringLiteral("STA T 80-D");
        a.frameConnector = cat.connector80;                           // "VB T 80"
        a.frameConnectorE = cat.connector80E;                         // "VB T 80-E"
        a.shortFrameCantilever = QStringLiteral("AK T 80-400");
        a.longFrameCantilever = QStringLiteral("AK T 80-800");
        return a;
    }();
    return d;
}
