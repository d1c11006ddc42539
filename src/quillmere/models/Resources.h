#pragma once

// The resources the program looks up by name: colours, pictures, head scenes, compute
// kernels, the What's New movie and the few texts with symbolic keys.

#include "models/Colour.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <array>

namespace quillmere::Resources {

inline constexpr std::array<const char*, 6> colourNames{
    "BackgroundPrimary", "BackgroundSecondary",      "ButtonAccentColor",
    "ButtonBackground",  "ButtonForeground",         "ButtonForegroundSecondary",
};

inline constexpr std::array<const char*, 3> sceneNames{
    "Assets.scnassets/proportions.scn",
    "Assets.scnassets/head_simplified_low.scn",
    "Assets.scnassets/head_simplified_high.scn",
};

inline constexpr std::array<const char*, 6> kernelNames{
    "posterizeLevels",
    "replaceAndIsolateColors",
    "domainTransformHorizontalForward",
    "domainTransformHorizontalBackward",
    "domainTransformVerticalForward",
    "domainTransformVerticalBackward",
};

inline constexpr std::array<const char*, 4> techniqueShaderNames{
    "sharpEdgesNormalsVertex",
    "sharpEdgesNormalsFragment",
    "sharpEdgesOutlineVertex",
    "sharpEdgesOutlineFragment",
};

inline constexpr std::array<const char*, 7> pictureNames{
    "fibonacci",           "perspective-fifth",  "drag-one-finger",      "drag-two-fingers",
    "rotate-two-fingers",  "pinch-two-fingers",  "double-tap-one-finger",
};

inline constexpr const char* whatsNewMovieName = "whats_new";
inline constexpr const char* whatsNewMovieType = "mp4";

// One of the six named colours of the dark scheme; an unknown name gives a clear colour.
Colour colour(QStringView name);

// A picture shipped with the program; a name without a picture gives an empty picture.
QImage picture(const QString& name);

// The text to show for a string key: the English text is its own key, and the few
// symbolic keys ("whats_new_1_title" …) map to their English text.
QString localizedString(const QString& key);

} // namespace quillmere::Resources
