#pragma once

#include "models/Hand.h"

#include <QImage>

#include <utility>

namespace quillmere {

// Darkest and brightest luma of a picture, sampled at every fourth pixel in memory order.
// A picture without pixels gives (0, 1).
std::pair<double, double> luminanceRange(const QImage& picture);

// `count` opaque greys from black to white (element i at i / (count - 1)).
QList<Colour> greyRamp(qint64 count);

// `count` hands spread over the picture's luminance range, one per equal band; fewer
// than two gives none.
HandList makeDefaultHands(const QImage& picture, qint64 count);
HandList makeDefaultHands(std::pair<double, double> luminance, qint64 count);

} // namespace quillmere
