/*
 * Creates a named form of 852 by 411 pixels and puts no controls on it.
 */
#include "speicher_paint_graph.h"

FormRef<Tspeicher_paint_graph> speicher_paint_graph;

Tspeicher_paint_graph::Tspeicher_paint_graph()
{
    setObjectName(QStringLiteral("speicher_paint_graph"));
    setCaption(QStringLiteral("speicher_paint_graph"));
    setClientWidth(852);
    setClientHeight(411);
}
