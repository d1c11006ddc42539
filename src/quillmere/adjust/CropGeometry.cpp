/*
 * Works out the crop frame, the size and place of the picture behind it, and the pixel size of an
 * export. The picture is scaled to fill the frame, what sticks out on each side becomes the
 * overflow, and the stored positions are fractions of that overflow. Because positions are
 * relative, the same crop settings give the same framing on a small screen frame and on a large
 * export canvas.
 */
#include "adjust/CropGeometry.h"

#include "adjust/CropAspectRatio.h"
#include "models/AdjustModel.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {

bool positive(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0;
}

} // namespace

namespace CropGeometry {

QSizeF frameSize(double ratio, QSizeF available)
{
    // The negated comparison also catches a NaN ratio.
    if (!(ratio > 0) || !positive(available))
        return {0, 0};
    // A ratio of 0.8 in 400 x 300 is below 1.33, so the height limits and the frame is 240 x 300;
    // a ratio of 2 gives 400 x 200.
    if (ratio < available.width() / available.height())
        return {available.height() * ratio, available.height()};
    return {available.width(), available.width() / ratio};
}

double clampedScale(double scale)
{
    return std::clamp(scale, minimumScale, maximumScale);
}

QSizeF overflow(QSizeF drawn, QSizeF frame)
{
    return {std::max((drawn.width() - frame.width()) / 2, 0.0), std::max((drawn.height() - frame.height()) / 2, 0.0)};
}

QPointF offset(QSizeF overflow, double positionX, double positionY, QSizeF drag)
{
    const double mx = overflow.width();
    const double my = overflow.height();
    // The limits keep the picture's edges from moving inside the frame. With overflow 50, position
    // 0.5 and a drag of 40, 25 + 40 = 65 is held at 50. The overflow must not be negative, or the
    // bounds of the clamp would be reversed.
    return {std::clamp(mx * positionX + drag.width(), -mx, mx), std::clamp(my * positionY + drag.height(), -my, my)};
}

QRectF pictureRect(const AdjustModel& adjust, QSizeF picture, QSizeF frame, double scale, QSizeF drag)
{
    const QSizeF drawn = cropFillSize(picture, frame, clampedScale(scale));
    const QPointF shift = offset(overflow(drawn, frame), adjust.cropPositionX(), adjust.cropPositionY(), drag);
    const QPointF centre = QPointF(frame.width() / 2, frame.height() / 2) + shift;
    // A 400 x 300 picture in a 300 x 300 frame overflows by 50 across. Position 1 puts its centre
    // at x 200 and its left edge at 0; position -1 puts the left edge at -100.
    return {centre - QPointF(drawn.width() / 2, drawn.height() / 2), drawn};
}

} // namespace CropGeometry

QSizeF cropFillSize(QSizeF picture, QSizeF frame, double scale)
{
    if (!positive(picture) || !positive(frame))
        return frame;
    const double aspect = picture.width() / picture.height();
    // Takes the larger fit, where frameSize takes the smaller: a 400 x 300 picture in a 300 x 300
    // frame keeps height 300 and becomes 400 wide.
    const QSizeF filled = frame.width() / frame.height() < aspect ? QSizeF(aspect * frame.height(), frame.height())
                                                                  : QSizeF(frame.width(), frame.width() / aspect);
    return filled * scale;
}

QSize cropExportSize(const AdjustModel& adjust, QSizeF base, QSizeF picture)
{
    QSizeF size = positive(base) ? base : picture;
    const double ratio = cropAspectRatio(adjust.cropOrientation(), adjust.cropAspectRatioPreset());
    // The sides are tested again because the fallback `picture` may itself be empty. A 4000 x 3000
    // size at ratio 0.8 becomes 2400 x 3000.
    if (adjust.isCropEnabled() && ratio > 0 && size.width() > 0 && size.height() > 0) {
        if (ratio < size.width() / size.height())
            size.setWidth(size.height() * ratio);
        else
            size.setHeight(size.width() / ratio);
    }
    auto side = [](double v) { return std::isfinite(v) ? std::max(1, int(std::lround(v))) : 1; };
    return {side(size.width()), side(size.height())};
}

} // namespace quillmere
