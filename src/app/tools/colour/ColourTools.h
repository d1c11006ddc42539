#pragma once

#include "models/Colour.h"

#include <QColor>
#include <QObject>
#include <QVariant>

#include <optional>
#include <QtQml/qqml.h>

namespace quillmere::app {

// A colour as the picker edits it: hue, saturation and brightness (HSV value) and opacity,
// each 0…1 (hue 1 is red again).
struct Hsva
{
    double hue = 0;
    double saturation = 0;
    double brightness = 0;
    double alpha = 1;
};

// The colour picker's arithmetic, for the screens: the models hold `quillmere::Colour`
// (doubles, extended range allowed), QML draws `color`. Every conversion is done here, in
// double precision, so a colour that is only looked at, or whose opacity alone is changed,
// keeps its stored components exactly.
class ColourTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static Hsva toHsva(const Colour& colour);
    // `hue` outside 0…1 wraps; the other components are clamped into 0…1.
    static Colour fromHsva(const Hsva& hsva);
    // A `quillmere::Colour`, or a QML `color`, from a QML value; nothing when it is neither.
    static std::optional<Colour> colourOf(const QVariant& value);
    // The colours offered as one-tap choices: high-contrast ones that read on any picture.
    static QList<Colour> presetColours();
    // The QColor to draw a colour with: components clamped into 0…1.
    static QColor qColor(const Colour& colour);

    // The QML `color` to draw a model colour with (components clamped into 0…1).
    Q_INVOKABLE QColor toColor(const QVariant& colour) const;
    // A model colour from a QML `color`.
    Q_INVOKABLE QVariant fromColor(const QColor& color) const;
    // The picker's handles for a model colour: { hue, saturation, brightness, alpha }.
    Q_INVOKABLE QVariant hsva(const QVariant& colour) const;
    Q_INVOKABLE QVariant fromHsva(double hue, double saturation, double brightness, double alpha) const;
    // The same colour with another opacity; red, green and blue are kept as stored.
    Q_INVOKABLE QVariant withAlpha(const QVariant& colour, double alpha) const;
    // The same colour fully opaque, to show its hue apart from its opacity.
    Q_INVOKABLE QColor opaqueColor(const QVariant& colour) const;
    Q_INVOKABLE QVariantList presets() const;
    Q_INVOKABLE bool same(const QVariant& a, const QVariant& b) const;
    // "#RRGGBB" with the opacity in percent when it is not 100 ("#FF0000 · 50%").
    Q_INVOKABLE QString describe(const QVariant& colour) const;
};

} // namespace quillmere::app
