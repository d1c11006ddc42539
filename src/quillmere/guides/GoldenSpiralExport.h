#pragma once

#include "models/Colour.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

class QPainter;

namespace quillmere {

class GoldenSpiralModel;

// Strokes the golden spiral drawing for a frame of `frameSize` (squares 1 point wide, the
// spiral 3, both times `lineWidth`), mapped onto the canvas by `toCanvas`. The screen and
// the export both draw it through here, so they show the same spiral.
void strokeGoldenSpiral(QPainter& painter, QSizeF frameSize, const QTransform& toCanvas, const Colour& colour,
                        double lineWidth = 1);

// The frame's own coordinates placed in the picture: turned by `rotationAngle` (radians)
// about its centre, which lies at `centre`.
QTransform goldenSpiralPlacement(QSizeF frameSize, QPointF centre, double rotationAngle);

// Draws the golden spiral into an exported picture of `output` points that was laid out on
// screen at `reference` (the output's own size when unknown): placed, sized, turned and
// mirrored exactly as the editing screen shows it — first placed at the centre at scale 1,
// mirrored by its flips about the picture's centre — then scaled from the layout to the
// output, with lines as thick as the other guides'. Nothing while the guide is off.
void drawExportedGoldenSpiral(QPainter& painter, const GoldenSpiralModel& model, QSizeF output, QSizeF reference);

} // namespace quillmere
