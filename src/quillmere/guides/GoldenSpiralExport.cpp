#include "guides/GoldenSpiralExport.h"

#include "guides/PathAndColor.h"
#include "models/GoldenSpiralModel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere {

namespace {

QImage tinted(const QImage& picture, const Colour& colour)
{
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(QPointF(0, 0), picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), toQColor(colour));
    return result;
}

} // namespace

void drawExportedGoldenSpiral(QPainter& painter, const GoldenSpiralModel& model, QSizeF output, QSizeF reference,
                              const QImage& picture)
{
    if (!model.isEnabled() || picture.isNull())
        return;
    const double w = output.width();
    const double h = output.height();
    const double sx = reference.width() > 0 ? w / reference.width() : 1;
    const double sy = reference.height() > 0 ? h / reference.height() : 1;
    const QSizeF pictureSize = picture.deviceIndependentSize();
    const double iw = pictureSize.width();
    const double ihc = std::max(pictureSize.height(), 1.0);
    if (!(iw > 0))
        return;

    const PointF position = model.goldenSpiralPosition();
    const bool isAtOrigin = position == PointF{0, 0};
    const bool isPlaced = model.goldenSpiralScale() != 1 || !isAtOrigin;
    const double k = isPlaced ? sy * model.goldenSpiralScale() : h / ihc;
    const QPointF centre = isAtOrigin ? QPointF(w / 2, h / 2) : QPointF(sx * position.x, sy * position.y);
    const double dw = k * iw;
    const double dh = dw * ihc / iw;

    painter.save();
    painter.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    painter.translate(centre);
    painter.scale(model.isHorizontallyFlipped() ? -1 : 1, model.isVerticallyFlipped() ? -1 : 1);
    painter.rotate(model.rotationAngle() * 180 / std::numbers::pi);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(-dw / 2, -dh / 2, dw, dh), tinted(picture, model.color()));
    painter.restore();
}

} // namespace quillmere
