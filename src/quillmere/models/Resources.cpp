#include "models/Resources.h"

#include <QCoreApplication>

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
    // The English text is its own key; the What's New rows have symbolic keys.
    static const QHash<QString, const char*> symbolic{
        {QStringLiteral("whats_new_1_title"), QT_TRANSLATE_NOOP("WhatsNew", "Tutorials for every tool")},
        {QStringLiteral("whats_new_1_message"),
         QT_TRANSLATE_NOOP("WhatsNew", "Each tool has a short illustrated article: what it shows, why it matters "
                                       "for a painting and how to use it. Tap the question mark beside a tool, or "
                                       "open Tool Tutorials in the settings.")},
        {QStringLiteral("whats_new_2_title"), QT_TRANSLATE_NOOP("WhatsNew", "Export what you see")},
        {QStringLiteral("whats_new_2_message"),
         QT_TRANSLATE_NOOP("WhatsNew", "Save or copy the picture as it is on screen: cropped, flipped, with its "
                                       "values, guides and your artwork.")},
        {QStringLiteral("whats_new_3_title"), QT_TRANSLATE_NOOP("WhatsNew", "Head guides that fit the face")},
        {QStringLiteral("whats_new_3_message"),
         QT_TRANSLATE_NOOP("WhatsNew", "Fit to Face lays the 3D head on your sitter in one tap; then light it, "
                                       "match the lens and sculpt it to the likeness.")},
    };
    const auto found = symbolic.constFind(key);
    return found == symbolic.constEnd() ? key : QCoreApplication::translate("WhatsNew", *found);
}

} // namespace quillmere::Resources
