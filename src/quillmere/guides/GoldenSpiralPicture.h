#pragma once

#include <QImage>

namespace quillmere {

// The "fibonacci" picture: the golden spiral drawing as a template (white on transparent,
// tinted when drawn), rendered from `goldenSpiralPaths` upright at 300 × 300φ points,
// 3 pixels per point. Its squares are stroked 1 point wide and its spiral 3 points, as the
// on-screen drawing. Made once and kept.
const QImage& goldenSpiralPicture();

} // namespace quillmere
