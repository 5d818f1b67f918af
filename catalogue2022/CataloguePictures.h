#pragma once
// The viewer's pictures, found by name without regard to case: the product,
// category and tool-bar drawings compiled into the program (PNG resources)
// and the country flags, drawn like those of the planning program.
#include <QString>
#include <QStringList>

#include <stdexcept>

class QImage;
class TImage;

// A name the program holds no picture for.
class EResNotFound : public std::runtime_error {
public:
    explicit EResNotFound(const QString& name);
};

bool has_catalogue_picture(const QString& name);
// Throws EResNotFound for an unknown name.
QImage catalogue_picture(const QString& name);
// Every name, in upper case as the resources store them.
QStringList catalogue_picture_names();
// Replaces the box's picture by the named one; the box's visibility is
// left to the caller.
void load_catalogue_picture(TImage* box, const QString& name);
