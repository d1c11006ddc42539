#pragma once

#include <QImage>

#include <opencv2/core/mat.hpp>

namespace quillmere {

// The picture's luminance as 8-bit grey, reduced (never enlarged) so that its longer side is
// at most `longSide`. `scale` receives the factor from the picture's pixels to the grey's.
// Transparent pixels count as black. Empty for an empty picture.
cv::Mat reducedGrey(const QImage& picture, int longSide, double* scale = nullptr);

} // namespace quillmere
