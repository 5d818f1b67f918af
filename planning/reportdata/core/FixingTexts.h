#pragma once
// Small rules of the fixing, buckling, anchor and remark tables of the
// statics report.
#include <QString>
#include <QStringList>

// The qualifier of a force heading: the text from its fourth character on
// ("Fk zul" -> "zul"); empty for a shorter text.
QString fixing_qualifier(const QString& text);

// The resultant force per anchor of a profile holder, which the anchor list
// gives for the pair: half of it with three decimals.
QString fixing_halved_force_text(double force_kN);

// A memo's whole text: its lines joined by CR LF, without a break after the
// last one.
QString fixing_memo_text(const QStringList& lines);
