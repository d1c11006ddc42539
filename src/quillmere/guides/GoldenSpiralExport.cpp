/*
 * Paints the golden spiral through a chain of transforms. The drawing is built in its frame's own
 * coordinates, moved and turned into the layout, mirrored, then stretched to the output. In a
 * QTransform product the left factor acts on a point first, so the product in the export reads in
 * that same order. The export and the stroking function each save and restore the painter, so the
 * caller's pen, brush and clip survive.
 */
#include "guides/GoldenSpiralExport.h"

#include "guides/GoldenSpiral.h"
#include "guides/GuideLayer.h"
#include "guides/PathAndColor.h"
#include "models/GoldenSpiralModel.h"

#include <QPainter>

namespace quillmere {

void strokeGoldenSpiral(QPainter& painter, QSizeF frameSize, const QTransform& toCanvas, const Colour& colour,
                        double lineWidth)
{
    const GoldenSpiralPaths paths = goldenSpiralPaths(frameSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The paths are mapped rather than the painter, so the lines keep their width however
    // the frame is stretched.
    painter.setPen(QPen(toQColor(colour), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(toCanvas.map(paths.squares.toPainterPath()));
    painter.setPen(QPen(toQColor(colour), 3 * lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(toCanvas.map(paths.spiral.toPainterPath()));
    painter.restore();
}

QTransform goldenSpiralPlacement(QSizeF frameSize, QPointF centre, double rotationAngle)
{
    // Each call here acts on a point before the calls above it, so the steps run from the bottom
    // up. In a 200 × 100 frame the middle (100, 50) goes to (0, 0), is unmoved by the turn and
    // lands on `centre`.
    QTransform placement;
    placement.translate(centre.x(), centre.y());
    placement.rotateRadians(rotationAngle);
    placement.translate(-frameSize.width() / 2, -frameSize.height() / 2);
    return placement;
}

void drawExportedGoldenSpiral(QPainter& painter, const GoldenSpiralModel& model, QSizeF output, QSizeF reference)
{
    if (!model.isEnabled() || !(output.width() > 0 && output.height() > 0))
        return;
    const QSizeF layout = reference.width() > 0 && reference.height() > 0 ? reference : output;
    // Scale and position fall back as in `placeIfUnplaced`, but the model is left unchanged.
    const double scale = model.goldenSpiralScale() > 0 ? model.goldenSpiralScale() : 1;
    const PointF stored = model.goldenSpiralPosition();
    const QPointF centre = stored == PointF{0, 0} ? QPointF(layout.width() / 2, layout.height() / 2)
                                                  : QPointF(stored.x, stored.y);
    const QSizeF frame = fittedSpiralSize(layout) * scale;

    // In layout points: placed and turned, then mirrored about the picture's centre; then
    // stretched from the layout to the output.
    QTransform mirror;
    // With a layout 400 wide and a horizontal flip, x = 100 becomes −100, then 100, then 300.
    mirror.translate(layout.width() / 2, layout.height() / 2);
    mirror.scale(model.isHorizontallyFlipped() ? -1 : 1, model.isVerticallyFlipped() ? -1 : 1);
    mirror.translate(-layout.width() / 2, -layout.height() / 2);
    const QTransform toOutput =
        QTransform::fromScale(output.width() / layout.width(), output.height() / layout.height());

    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(QRectF(QPointF(0, 0), output), Qt::IntersectClip);
    strokeGoldenSpiral(painter, frame, goldenSpiralPlacement(frame, centre, model.rotationAngle()) * mirror * toOutput,
                       model.color(), guideLineWidth(output, reference));
    painter.restore();
}

} // namespace quillmere
