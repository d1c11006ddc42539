/*
 * Builds the golden spiral and its squares once, in an upright rectangle of width 1, then maps
 * that base to each canvas, turning it a quarter for a canvas at least as wide as it is high. The
 * mapping fills the canvas, so the arcs stay circular only when its sides are in the golden ratio;
 * `fittedSpiralSize` gives the largest such size inside a picture.
 */
#include "guides/GoldenSpiral.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere {

namespace {

constexpr int squareCount = 9;
constexpr int segmentsPerArc = 24;
constexpr double pi = std::numbers::pi;

void addSquare(GuidePath& path, const QRectF& square)
{
    path.moveTo(square.topLeft());
    path.lineTo(square.topRight());
    path.lineTo(square.bottomRight());
    path.lineTo(square.bottomLeft());
    path.close();
}

// Builds both paths in the base rectangle (0, 0, 1, φ), y down. The squares turn inwards
// in the order bottom, left, top, right; each arc is centred on the square's corner that
// lies towards the rest of the rectangle.
GoldenSpiralPaths baseSpiralPaths()
{
    GoldenSpiralPaths paths;
    QRectF rest(0, 0, 1, goldenRatio);
    // Each round cuts a square off `rest` and leaves a smaller golden rectangle: 1 × 1.618 loses a
    // square of side 1 and leaves 1 × 0.618, then 0.382 × 0.618.
    for (int i = 0; i < squareCount; ++i) {
        const int direction = i % 4;
        const double side = std::min(rest.width(), rest.height());
        QPointF origin;
        QPointF centre;
        double startAngle = 0;
        switch (direction) {
        case 0:
            origin = {rest.left(), rest.bottom() - side};
            centre = origin + QPointF(side, 0);
            startAngle = pi / 2;
            break;
        case 1:
            origin = rest.topLeft();
            centre = origin + QPointF(side, side);
            startAngle = pi;
            break;
        case 2:
            origin = rest.topLeft();
            centre = origin + QPointF(0, side);
            startAngle = 3 * pi / 2;
            break;
        default:
            origin = {rest.right() - side, rest.top()};
            centre = origin;
            startAngle = 0;
            break;
        }
        addSquare(paths.squares, QRectF(origin, QSizeF(side, side)));

        const double endAngle = startAngle + pi / 2;
        // Each arc starts where the last one ended: the first runs from (1, 1.618) to (0, 0.618),
        // where the second begins. One moveTo is therefore enough for an unbroken spiral.
        for (int j = 0; j <= segmentsPerArc; ++j) {
            const double a = startAngle + (endAngle - startAngle) * j / segmentsPerArc;
            const QPointF point(centre.x() + side * std::cos(a), centre.y() + side * std::sin(a));
            if (i == 0 && j == 0)
                paths.spiral.moveTo(point);
            else
                paths.spiral.lineTo(point);
        }

        // setLeft and setTop move one edge and keep the opposite one, so `rest` shrinks to exactly
        // the part not yet covered.
        switch (direction) {
        case 0:
            rest.setHeight(rest.height() - side);
            break;
        case 1:
            rest.setLeft(rest.left() + side);
            break;
        case 2:
            rest.setTop(rest.top() + side);
            break;
        default:
            rest.setWidth(rest.width() - side);
            break;
        }
    }
    return paths;
}

} // namespace

GoldenSpiralPaths goldenSpiralPaths(QSizeF canvas)
{
    if (!(canvas.width() > 0 && canvas.height() > 0))
        return {};
    static const GoldenSpiralPaths base = baseSpiralPaths();
    const bool liesOnItsSide = canvas.width() >= canvas.height();
    const QSizeF baseSize = liesOnItsSide ? QSizeF(goldenRatio, 1) : QSizeF(1, goldenRatio);
    const double sx = canvas.width() / baseSize.width();
    const double sy = canvas.height() / baseSize.height();
    auto fit = [liesOnItsSide, sx, sy](QPointF p) {
        // The quarter turn takes (x, y) to (y, 1 − x), so the spiral's outer end (1, 1.618) lands
        // at (1.618, 0), the top right corner.
        if (liesOnItsSide)
            p = QPointF(p.y(), 1 - p.x());
        return QPointF(p.x() * sx, p.y() * sy);
    };
    return {base.squares.mapped(fit), base.spiral.mapped(fit)};
}

QSizeF fittedSpiralSize(QSizeF picture)
{
    const double w = picture.width();
    const double h = picture.height();
    if (!(w > 0 && h > 0))
        return {0, 0};
    // The side that runs out first sets the size: 2000 × 1000 gives about 1618 × 1000, while 3000
    // × 2000 gives about 3000 × 1854.
    if (w >= h)
        return w >= h * goldenRatio ? QSizeF(h * goldenRatio, h) : QSizeF(w, w / goldenRatio);
    return h >= w * goldenRatio ? QSizeF(w, w * goldenRatio) : QSizeF(h / goldenRatio, h);
}

} // namespace quillmere
