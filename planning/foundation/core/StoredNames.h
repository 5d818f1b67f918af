#pragma once
// Names the program writes into a construction's element rows in its own
// German words: a force's and a distributed load's name ("Kraft",
// "Streckenlast"), the pipe clamp's labels of its support element and its
// joints ("Rohrschelle", "UG-Rohrschelle"). Files keep them as written, so
// that constructions old and new read alike; a list or a report shows them
// in its language when it shows them.
#include <QString>

#include <functional>

// `stored` in the language `text` (a text of the store by number) gives,
// when it is one of the program's own names; any other name (a catalogue
// designation, the user's own label) as it is stored.
QString stored_name_shown(const QString& stored, const std::function<QString(int)>& text);
