/*
 * Gathers the line guides of a document as coloured paths. The grid, the phi grid and the harmonic
 * armature are built in the unit square and then mapped to the rectangle, while the other two are
 * computed from the rectangle itself. Every path is built whether or not its guide is on, and
 * `guide` then drops those that are off.
 */
#include "guides/GuidePathsAndColors.h"

#include "guides/DynamicSymmetry.h"
#include "guides/GoldenTriangle.h"
#include "guides/GridLines.h"
#include "guides/HarmonicArmature.h"
#include "guides/UnitSquare.h"
#include "models/MainScreenViewModel.h"

namespace quillmere {

namespace {

PathAndColor guide(bool isEnabled, const Colour& colour, GuidePath path)
{
    if (!isEnabled)
        return {};
    return {std::move(path), colour};
}

} // namespace

std::array<PathAndColor, 5> guidePathsAndColors(const MainScreenViewModel& document, const QRectF& rect)
{
    const bool drawable = isDrawableRect(rect);
    // Skips the mapping for a rectangle that is not drawable, so the unit paths come out empty
    // instead of being stretched onto it.
    auto inRect = [&](GuidePath unitPath) { return drawable ? mapUnitPathToRect(unitPath, rect) : GuidePath{}; };

    const GridModel& grid = *document.gridModel();
    GuidePath gridPath;
    verticalGridLines(grid.verticalLinesCount(), gridPath);
    horizontalGridLines(grid.horizontalLinesCount(), gridPath);

    GuidePath phiPath;
    phiGridLines(phiPath);

    GuidePath armaturePath;
    harmonicArmatureLines(armaturePath);

    const PhiGridModel& phi = *document.phiGridModel();
    const DynamicSymmetryModel& symmetry = *document.dynamicSymmetryModel();
    const GoldenTriangleModel& triangle = *document.goldenTriangleModel();
    const ArmatureHarmonicModel& armature = *document.armatureHarmonicModel();
    // The order matters beyond the lookup: `drawGuideLayer` strokes the entries in turn, so a
    // later guide covers an earlier one where they cross.
    return {
        guide(grid.isEnabled(), grid.linesColour(), inRect(gridPath)),
        guide(phi.isEnabled(), phi.linesColour(), inRect(phiPath)),
        guide(symmetry.isEnabled(), symmetry.armatureColor(), dynamicSymmetryLines(rect)),
        guide(triangle.isEnabled(), triangle.color(), goldenTriangleLines(triangle.isHorizontallyFlipped(), rect)),
        guide(armature.isEnabled(), armature.armatureColor(), inRect(armaturePath)),
    };
}

} // namespace quillmere
