/*
 * Converts between the models' Colour, QML's QColor and the hue, saturation and brightness the
 * picker edits. Values from QML arrive as QVariant and pass through colourOf first, which settles
 * what counts as a colour; the invokable methods then wrap the static ones. Clamping happens on
 * the way to drawing, text or HSV, so a stored component outside 0…1 survives only on paths that
 * avoid those.
 */
#include "tools/colour/ColourTools.h"

#include "models/Resources.h"

#include <algorithm>
#include <cmath>

namespace quillmere::app {

namespace {

// NaN and both infinities become 0, so even positive infinity does not end up as 1. The check
// comes first because std::clamp would pass NaN through.
double unit(double v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

} // namespace

Hsva ColourTools::toHsva(const Colour& colour)
{
    const double r = unit(colour.red);
    const double g = unit(colour.green);
    const double b = unit(colour.blue);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    Hsva hsva;
    hsva.brightness = max;
    hsva.saturation = max > 0 ? delta / max : 0;
    hsva.alpha = unit(colour.alpha);
    // A grey has no hue: it keeps hue 0, and skipping the block avoids a division by zero.
    if (delta > 0) {
        double h;
        if (max == r)
            h = (g - b) / delta;
        else if (max == g)
            h = 2 + (b - r) / delta;
        else
            h = 4 + (r - g) / delta;
        h /= 6;
        // Reds leaning to magenta come out negative and are moved up a turn: (1, 0, 0.5) gives h =
        // -0.5, then -0.083, then a hue of about 0.917.
        hsva.hue = h < 0 ? h + 1 : h;
    }
    return hsva;
}

Colour ColourTools::fromHsva(const Hsva& hsva)
{
    // Keeps the fractional part, so 1 becomes 0 and -0.25 becomes 0.75.
    double hue = std::isfinite(hsva.hue) ? hsva.hue - std::floor(hsva.hue) : 0;
    const double s = unit(hsva.saturation);
    const double v = unit(hsva.brightness);
    const double sector = hue * 6;
    // A tiny negative hue can round to exactly 1 above, making the sector 6; the limit keeps it in
    // the last sector, where f = 1 still gives red.
    const int i = std::min(int(std::floor(sector)), 5);
    const double f = sector - i;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    const double a = unit(hsva.alpha);
    // For hue 0.75 at full saturation and brightness, sector is 4.5, so i = 4, f = 0.5, p = 0 and
    // t = 0.5: the result is (0.5, 0, 1).
    switch (i) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
    }
}

// Only these two exact types count; a colour written as a string gives nothing.
std::optional<Colour> ColourTools::colourOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Colour>())
        return value.value<Colour>();
    if (value.metaType() == QMetaType::fromType<QColor>()) {
        const QColor c = value.value<QColor>().toRgb();
        return Colour{c.redF(), c.greenF(), c.blueF(), c.alphaF()};
    }
    return std::nullopt;
}

QList<Colour> ColourTools::presetColours()
{
    return {
        Colour::white(),
        Colour::black(),
        {1, 0, 0, 1},
        {1, 1, 0, 1},
        {0, 1, 1, 1},
        {1, 0, 1, 1},
        Resources::colour(u"ButtonAccentColor"),
    };
}

QColor ColourTools::qColor(const Colour& c)
{
    return QColor::fromRgbF(float(unit(c.red)), float(unit(c.green)), float(unit(c.blue)), float(unit(c.alpha)));
}

QColor ColourTools::toColor(const QVariant& colour) const
{
    const auto c = colourOf(colour);
    return c ? qColor(*c) : QColor(Qt::transparent);
}

QVariant ColourTools::fromColor(const QColor& color) const
{
    // Dereferenced unchecked, because a variant made from a QColor always takes colourOf's second
    // branch.
    return QVariant::fromValue(*colourOf(QVariant::fromValue(color)));
}

QVariant ColourTools::hsva(const QVariant& colour) const
{
    const Hsva h = toHsva(colourOf(colour).value_or(Colour::black()));
    return QVariantMap{{QStringLiteral("hue"), h.hue},
                       {QStringLiteral("saturation"), h.saturation},
                       {QStringLiteral("brightness"), h.brightness},
                       {QStringLiteral("alpha"), h.alpha}};
}

QVariant ColourTools::fromHsva(double hue, double saturation, double brightness, double alpha) const
{
    return QVariant::fromValue(ColourTools::fromHsva(Hsva{hue, saturation, brightness, alpha}));
}

QVariant ColourTools::withAlpha(const QVariant& colour, double alpha) const
{
    Colour c = colourOf(colour).value_or(Colour::black());
    c.alpha = unit(alpha);
    return QVariant::fromValue(c);
}

QColor ColourTools::opaqueColor(const QVariant& colour) const
{
    QColor c = toColor(colour);
    c.setAlphaF(1);
    return c;
}

QVariantList ColourTools::presets() const
{
    QVariantList list;
    for (const Colour& c : presetColours())
        list.push_back(QVariant::fromValue(c));
    return list;
}

// False when either value is no colour, even if both are the same non-colour.
bool ColourTools::same(const QVariant& a, const QVariant& b) const
{
    const auto x = colourOf(a);
    const auto y = colourOf(b);
    return x && y && *x == *y;
}

QString ColourTools::describe(const QVariant& colour) const
{
    const auto c = colourOf(colour);
    if (!c)
        return {};
    // Clamping first keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128
    // and prints as 80.
    const auto channel = [](double v) { return int(std::lround(unit(v) * 255)); };
    QString text = QStringLiteral("#%1%2%3")
                       .arg(channel(c->red), 2, 16, QLatin1Char('0'))
                       .arg(channel(c->green), 2, 16, QLatin1Char('0'))
                       .arg(channel(c->blue), 2, 16, QLatin1Char('0'))
                       .toUpper();
    // The rounded percentage decides, so an opacity of 0.996 counts as 100 and gets no suffix.
    const int percent = int(std::lround(unit(c->alpha) * 100));
    if (percent != 100)
        text += QStringLiteral(" · %1%").arg(percent);
    return text;
}

} // namespace quillmere::app
