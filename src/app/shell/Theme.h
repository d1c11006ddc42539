#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The named colours of the dark scheme, for the screens.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor backgroundPrimary READ backgroundPrimary CONSTANT FINAL)
    Q_PROPERTY(QColor backgroundSecondary READ backgroundSecondary CONSTANT FINAL)
    Q_PROPERTY(QColor buttonAccentColor READ buttonAccentColor CONSTANT FINAL)
    Q_PROPERTY(QColor buttonBackground READ buttonBackground CONSTANT FINAL)
    Q_PROPERTY(QColor buttonForeground READ buttonForeground CONSTANT FINAL)
    Q_PROPERTY(QColor buttonForegroundSecondary READ buttonForegroundSecondary CONSTANT FINAL)

public:
    using QObject::QObject;

    static QColor named(const char* name);
    QColor backgroundPrimary() const { return named("BackgroundPrimary"); }
    QColor backgroundSecondary() const { return named("BackgroundSecondary"); }
    QColor buttonAccentColor() const { return named("ButtonAccentColor"); }
    QColor buttonBackground() const { return named("ButtonBackground"); }
    QColor buttonForeground() const { return named("ButtonForeground"); }
    QColor buttonForegroundSecondary() const { return named("ButtonForegroundSecondary"); }
};

} // namespace quillmere::app
