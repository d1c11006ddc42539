#pragma once

#include <QImage>

namespace quillmere {

// A chosen picture larger than 1500 on a side opens reduced to fit 1500 × 1500, its
// proportions kept; smaller ones open as they are.
namespace PictureReduction {

inline constexpr int maximumSide = 1500;

bool needsReduction(QSize size);
QImage reducedForOpening(const QImage& picture);

} // namespace PictureReduction

} // namespace quillmere
