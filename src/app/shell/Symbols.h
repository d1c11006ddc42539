#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The one table from the symbol names the screens use to glyphs of the open Material
// Icons font (Apache-2.0, installed from Debian). Change a picture here and every screen
// follows.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)

public:
    using QObject::QObject;

    // Loads the font; false when it is not installed (the symbols then show as boxes).
    static bool loadFont();
    QString fontFamily() const;

    // The glyph of a symbol; an unknown name gives a question mark.
    Q_INVOKABLE QString glyph(const QString& symbol) const;
    // How far the glyph is turned to stand for the symbol (degrees).
    Q_INVOKABLE double rotation(const QString& symbol) const;
};

} // namespace quillmere::app
