#pragma once

#include <QImage>
#include <QSize>

#include <opencv2/core/matx.hpp>

namespace quillmere {

// The artwork photo warped into the reference's frame by `homography` (artwork pixels to
// reference pixels): the result has the reference's proportions and lines up with it
// everywhere, so the overlay shows it unstretched over the whole picture. It keeps about the
// photo's own detail (never less than the reference's size, at most 4096 pixels on its long
// side). Where the photo does not reach is transparent. Null when the warp is degenerate.
QImage straightenArtwork(const QImage& artwork, const cv::Matx33d& homography, QSize referenceSize);

} // namespace quillmere
