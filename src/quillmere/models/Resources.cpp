#include "models/Resources.h"

#include <QHash>

namespace quillmere::Resources {

namespace {

constexpr Colour rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }

struct NamedColourValue
{
    const char* name;
    Colour value;
};

// Our own dark scheme: near-black surfaces so the reference picture's values read true,
// and a warm ochre accent that stays distinct from the greys of the value steps.
constexpr NamedColourValue namedColours[] = {
    {"BackgroundPrimary", rgb(18, 18, 20)},
    {"BackgroundSecondary", rgb(44, 44, 48)},
    {"ButtonAccentColor", rgb(232, 163, 61)},
    {"ButtonBackground", rgb(58, 58, 63)},
    {"ButtonForeground", rgb(242, 242, 242)},
    {"ButtonForegroundSecondary", rgb(160, 160, 168)},
};

} // namespace

Colour colour(QStringView name)
{
    for (const auto& entry : namedColours)
        if (name == QLatin1String(entry.name))
            return entry.value;
    return Colour::clear();
}

QImage picture(const QString& name)
{
    // Pictures are compiled in as Qt resources; QImage is null when there is none.
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name));
}

QString localizedString(const QString& key)
{
    static const QHash<QString, QString> symbolic{
        {QStringLiteral("whats_new_1_title"), QStringLiteral("Head guides you can sculpt")},
        {QStringLiteral("whats_new_1_message"),
         QStringLiteral("Drag the vertices of the planes-of-the-head model to match your sitter.")},
        {QStringLiteral("whats_new_2_title"), QStringLiteral("Lens matching")},
        {QStringLiteral("whats_new_2_message"),
         QStringLiteral("Set the focal length so the head guide's perspective matches the photo.")},
        {QStringLiteral("whats_new_3_title"), QStringLiteral("Compare your artwork")},
        {QStringLiteral("whats_new_3_message"),
         QStringLiteral("Lay a photo of your painting over the reference to check drawing and values.")},
    };
    return symbolic.value(key, key);
}

} // namespace quillmere::Resources
