#pragma once

#include "models/Enumerations.h"

#include <QList>
#include <QString>

namespace quillmere {

// The paper and canvas proportions of the crop. Ratios are width / height; the table holds
// the portrait ratio and landscape uses its reciprocal.
namespace CropAspectRatio {

double portraitRatio(CropAspectRatioPreset preset);

// The four A cases share one ratio and are offered as a single "A size" option.
bool isASize(CropAspectRatioPreset preset);

// The option's title ("A size", "8 x 10", …), localized.
QString title(CropAspectRatioPreset preset);
// The ratio as shown under the title for an orientation ("1 : 1.414", "16 : 9", …).
QString label(CropAspectRatioPreset preset, CropOrientation orientation);
// "Portrait" or "Landscape", as the orientation buttons show it (before upper-casing).
QString orientationTitle(CropOrientation orientation);

// The settings panel's two sections, in order.
QList<CropAspectRatioPreset> aSizeOptions();
QList<CropAspectRatioPreset> canvasOptions();

} // namespace CropAspectRatio

// The ratio of the crop frame: the table ratio in portrait, its reciprocal in landscape.
double cropAspectRatio(CropOrientation orientation, CropAspectRatioPreset preset);

} // namespace quillmere
