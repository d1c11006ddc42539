/*
 * Renders the spiral drawing on the first call and hands out the same image by reference
 * afterwards. The drawing is done in points on an image measured in pixels, so one factor sets the
 * image size, the painter's scale and the device pixel ratio.
 */
#include "guides/GoldenSpiralPicture.h"

#include "guides/GoldenSpiral.h"

#include <QPainter>

#include <cmath>

namespace quillmere {

namespace {

constexpr double pointWidth = 300;
constexpr double pixelsPerPoint = 3;

QImage renderPicture()
{
    const QSizeF points(pointWidth, pointWidth * goldenRatio);
    QImage picture(QSize(int(std::lround(points.width() * pixelsPerPoint)),
                         int(std::lround(points.height() * pixelsPerPoint))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Worked back from the rounded pixels so the drawing fills the image exactly: 1456 rows give a
    // height of 485.33 points, not 485.41.
    const QSizeF canvas = QSizeF(picture.size()) / pixelsPerPoint;
    const GoldenSpiralPaths paths = goldenSpiralPaths(canvas);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(paths.squares.toPainterPath());
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(paths.spiral.toPainterPath());
    painter.end();
    // Set only after painting: QPainter applies an image's ratio itself, which would come on top
    // of the scale above.
    picture.setDevicePixelRatio(pixelsPerPoint);
    return picture;
}

} // namespace

const QImage& goldenSpiralPicture()
{
    static const QImage picture = renderPicture();
    return picture;
}

} // namespace quillmere
