#pragma once
// Helpers of the anchor calculation tests: abschn rows and moment lines
// written as the load model and the beam analysis write them.
#include "AnchorCalc.h"

#include <QTest>

namespace anchor_test {

inline AbschnRow section(const QString& lk, const QString& bauteil, double x1, double X3, double X = 1000,
                         double Y = 2000, double richtung = 0)
{
    AbschnRow r;
    r.LK = lk;
    r.Bauteil = bauteil;
    r.X1 = x1;
    r.X3 = X3;
    r.X = X;
    r.Y = Y;
    r.Richtung = richtung;
    return r;
}

// A flat moment line over [from, to] in steps of 10 mm with bending moment M.
inline QStringList flat_line(double from, double to, double M = 0)
{
    std::vector<std::pair<double, double>> pts;
    for (double x = from; x <= to; x += 10)
        pts.push_back({x, M});
    return moment_line_from_points(pts);
}

inline QStringList cells(const AnchorRow& r)
{
    return QStringList(r.cells.begin(), r.cells.end());
}

inline QString size_name(int size)
{
    return AnchorDesignations::standard().angleBrackets[size_t(size - 1)];
}

}   // namespace anchor_test
