#pragma once

#include <QImage>
#include <QSizeF>

class QPainter;

namespace quillmere {

class GoldenSpiralModel;

// Draws the golden spiral into an exported picture of `output` points that was laid out
// on screen at `reference`: the spiral picture tinted with the model's colour, placed by
// the stored position and scale (scaled from the layout to the output), or, when the
// spiral was never placed, centred at the output's full height. It is mirrored about its
// own centre by the model's flips, turned by its angle and clipped to the output.
// Nothing is drawn while the guide is off or `picture` is null.
void drawExportedGoldenSpiral(QPainter& painter, const GoldenSpiralModel& model, QSizeF output, QSizeF reference,
                              const QImage& picture);

} // namespace quillmere
