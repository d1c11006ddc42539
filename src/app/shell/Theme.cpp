/*
 * Looks up a resource colour by name and converts its double components to a QColor.
 */
#include "shell/Theme.h"

#include "models/Resources.h"

namespace quillmere::app {

QColor Theme::named(const char* name)
{
    const Colour c = Resources::colour(QString::fromLatin1(name));
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

} // namespace quillmere::app
