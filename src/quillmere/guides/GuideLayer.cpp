/*
 * Draws the guides from the bottom up: the line guides, then the added lines and the spiral where
 * they are asked for, so later parts cover earlier ones. The line guides are computed straight at
 * the output size, while added lines are stored in layout points and scaled by output over
 * reference. The spiral works out its own transform, but takes its line width from the same
 * function and sizes.
 */
#include "guides/GuideLayer.h"

#include "guides/AddedLines.h"
#include "guides/GoldenSpiralExport.h"
#include "guides/GuidePathsAndColors.h"
#include "models/MainScreenViewModel.h"

#include <QPainter>

#include <algorithm>

namespace quillmere {

namespace {

QPen guidePen(const Colour& colour, double width)
{
    return QPen(toQColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A stored position in layout points, in output points, inside the picture.
double scaledPosition(double position, double outputExtent, double referenceExtent)
{
    // A position of 100 in a layout 400 wide lands at 300 in an output 1200 wide. With no known
    // layout size the position is taken as output points already.
    const double scaled = referenceExtent > 0 ? position * outputExtent / referenceExtent : position;
    // The extent must not be negative, since std::clamp needs its lower bound to be no greater
    // than its upper one.
    return std::clamp(scaled, 0.0, outputExtent);
}

void drawAddedLines(QPainter& painter, const ArmatureModel& model, QSizeF output, QSizeF reference, double width)
{
    const QList<double> verticals = AddedLines::positions(model, LineDirection::vertical);
    const QList<double> horizontals = AddedLines::positions(model, LineDirection::horizontal);
    // Both lists must be empty to stop here; one direction alone is still drawn.
    if (!model.isEnabled() || (verticals.isEmpty() && horizontals.isEmpty()))
        return;
    QPainterPath lines;
    for (double v : verticals) {
        const double x = scaledPosition(v, output.width(), reference.width());
        lines.moveTo(x, 0);
        lines.lineTo(x, output.height());
    }
    for (double v : horizontals) {
        const double y = scaledPosition(v, output.height(), reference.height());
        lines.moveTo(0, y);
        lines.lineTo(output.width(), y);
    }
    painter.save();
    // A line clamped to the border is centred on it, so the clip cuts off the half of its width
    // that falls outside.
    painter.setClipRect(QRectF(QPointF(0, 0), output), Qt::IntersectClip);
    painter.strokePath(lines, guidePen(model.horizontalVerticalLinesColour(), width));
    painter.restore();
}

} // namespace

double guideLineWidth(QSizeF output, QSizeF reference)
{
    if (!(reference.width() > 0 && reference.height() > 0))
        return 1;
    // From 400 × 300 to 800 × 900 the axes grow by 2 and 3, so lines are 2 wide. A picture at half
    // size would give 0.5, which is raised to 1.
    return std::max(1.0, std::min(output.height() / reference.height(), output.width() / reference.width()));
}

void drawGuideLayer(QPainter& painter, const MainScreenViewModel& document, QSizeF output, QSizeF reference,
                    GuideLayerParts parts)
{
    const double width = guideLineWidth(output, reference);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A guide that is off comes back with an empty path, so stroking it draws nothing and no check
    // is needed.
    for (const PathAndColor& guide : guidePathsAndColors(document, QRectF(QPointF(0, 0), output)))
        painter.strokePath(guide.path.toPainterPath(), guidePen(guide.color, width));
    if (parts.dynamicSymmetryAddedLines)
        drawAddedLines(painter, *document.dynamicSymmetryModel(), output, reference, width);
    if (parts.harmonicArmatureAddedLines)
        drawAddedLines(painter, *document.armatureHarmonicModel(), output, reference, width);
    if (parts.goldenSpiral)
        drawExportedGoldenSpiral(painter, *document.goldenSpiralModel(), output, reference);
    painter.restore();
}

} // namespace quillmere
