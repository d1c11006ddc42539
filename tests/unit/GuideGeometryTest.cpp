/*
 * Checks the coordinates of the guides before anything is painted. Grid, phi grid and armature are
 * built in the unit square and mapped to a rectangle, while dynamic symmetry, golden triangle and
 * spiral are computed from the real proportions. A table of worked figures pins single segments,
 * and further tests check properties such as right angles over several shapes. The rest covers how
 * a document's models become a list of paths and colours, what a rectangle without area gives, the
 * line width and the spiral's fit. Segment and element order matters throughout, because the tests
 * pick items by index.
 */
#include "guides/DynamicSymmetry.h"
#include "guides/GoldenSpiral.h"
#include "guides/GoldenTriangle.h"
#include "guides/GridLines.h"
#include "guides/GuideLayer.h"
#include "guides/GuidePathsAndColors.h"
#include "guides/HarmonicArmature.h"
#include "guides/UnitSquare.h"
#include "models/MainScreenViewModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace quillmere {
namespace {

// The worked figures are rounded to two decimals, so they can be off by up to 0.005.
constexpr double tolerance = 0.01;

GuidePath grid(qint64 vertical, qint64 horizontal, QRectF rect)
{
    GuidePath path;
    // Verticals are added first, so in a mixed grid the horizontals start at the index equal to
    // the number of verticals.
    verticalGridLines(vertical, path);
    horizontalGridLines(horizontal, path);
    return mapUnitPathToRect(path, rect);
}

GuidePath phiGrid(QRectF rect)
{
    GuidePath path;
    return mapUnitPathToRect(phiGridLines(path), rect);
}

GuidePath harmonicArmature(QRectF rect)
{
    GuidePath path;
    return mapUnitPathToRect(harmonicArmatureLines(path), rect);
}

// One segment of a guide as the worked examples give it.
struct FigureCase
{
    const char* name;
    // A function rather than a finished path, so the guide is built while its own test runs and
    // not while the table is being set up.
    std::function<GuidePath()> build;
    std::size_t segmentCount;
    std::size_t index;
    QPointF from;
    QPointF to;
};

class GuideFigure : public ::testing::TestWithParam<FigureCase>
{
};

TEST_P(GuideFigure, SegmentLiesWhereTheFigureSays)
{
    const FigureCase& c = GetParam();
    const auto segments = c.build().segments();
    // Asserted before the lookup so that a guide with missing segments stops with a clear count
    // instead of an exception from at().
    ASSERT_EQ(segments.size(), c.segmentCount);
    const auto& s = segments.at(c.index);
    EXPECT_NEAR(s.from.x(), c.from.x(), tolerance);
    EXPECT_NEAR(s.from.y(), c.from.y(), tolerance);
    EXPECT_NEAR(s.to.x(), c.to.x(), tolerance);
    EXPECT_NEAR(s.to.y(), c.to.y(), tolerance);
}

const QRectF r300x200(0, 0, 300, 200);

// Grid lines divide a side into count + 1 equal parts, so the last of ten verticals in a width of
// 300 is at 300 × 10 / 11. A golden triangle foot is a projection on the diagonal: for (0, 200)
// the share is 200² / (300² + 200²) = 0.3077, which gives (92.31, 61.54). The reciprocal from (0,
// 0) runs along (200, 300), scaled to the longer side of 300: (166.41, 249.62), which ends below
// the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Figures, GuideFigure,
    ::testing::Values(
        FigureCase{"GridOneVerticalLine", [] { return grid(1, 0, r300x200); }, 1, 0, {150, 0}, {150, 200}},
        FigureCase{"GridThreeHorizontalQuarters", [] { return grid(0, 3, r300x200); }, 3, 2, {0, 150}, {300, 150}},
        FigureCase{"GridVerticalsBeforeHorizontals", [] { return grid(2, 2, r300x200); }, 4, 2, {0, 200.0 / 3},
                   {300, 200.0 / 3}},
        FigureCase{"GridTenLinesLast", [] { return grid(10, 0, r300x200); }, 10, 9, {3000.0 / 11, 0},
                   {3000.0 / 11, 200}},
        FigureCase{"GridNegativeCountDrawsNothingThatWay", [] { return grid(-2, 1, r300x200); }, 1, 0, {0, 100},
                   {300, 100}},
        FigureCase{"GridInOffsetRect", [] { return grid(1, 0, QRectF(10, 20, 100, 50)); }, 1, 0, {60, 20}, {60, 70}},
        FigureCase{"PhiFirstHorizontal", [] { return phiGrid({0, 0, 100, 100}); }, 4, 0, {0, 61.80339887498948},
                   {100, 61.80339887498948}},
        FigureCase{"PhiLastVertical", [] { return phiGrid({0, 0, 100, 100}); }, 4, 3, {38.19660112501052, 0},
                   {38.19660112501052, 100}},
        FigureCase{"DynamicSymmetryReciprocal300x200", [] { return dynamicSymmetryLines(r300x200); }, 6, 2,
                   {0, 0}, {166.41, 249.62}},
        FigureCase{"DynamicSymmetryReciprocalSquare", [] { return dynamicSymmetryLines({0, 0, 100, 100}); }, 6, 2,
                   {0, 0}, {70.71, 70.71}},
        FigureCase{"DynamicSymmetryBottomRight", [] { return dynamicSymmetryLines(r300x200); }, 6, 5, {300, 200},
                   {300 - 166.41, 200 - 249.62}},
        FigureCase{"HarmonicArmatureFirst", [] { return harmonicArmature({0, 0, 400, 300}); }, 14, 0, {0, 0},
                   {400, 150}},
        FigureCase{"HarmonicArmatureLast", [] { return harmonicArmature({0, 0, 400, 300}); }, 14, 13, {400, 300},
                   {0, 150}},
        FigureCase{"GoldenTriangleFromBottomLeft", [] { return goldenTriangleLines(false, r300x200); }, 3, 1,
                   {0, 200}, {92.31, 61.54}},
        FigureCase{"GoldenTriangleFromTopRight", [] { return goldenTriangleLines(false, r300x200); }, 3, 2,
                   {300, 0}, {207.69, 138.46}},
        FigureCase{"GoldenTriangleFlippedDiagonal", [] { return goldenTriangleLines(true, r300x200); }, 3, 0,
                   {300, 0}, {0, 200}},
        FigureCase{"GoldenTriangleFlippedFromBottomRight", [] { return goldenTriangleLines(true, r300x200); }, 3, 1,
                   {300, 200}, {207.69, 61.54}},
        FigureCase{"GoldenTriangleFlippedFromTopLeft", [] { return goldenTriangleLines(true, r300x200); }, 3, 2,
                   {0, 0}, {92.31, 138.46}},
        FigureCase{"GoldenTriangleSquareFoot", [] { return goldenTriangleLines(false, {0, 0, 100, 100}); }, 3, 1,
                   {0, 100}, {50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero when the two directions are at right angles, which is how the tests below use it.
double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Properties that hold for any proportions: every reciprocal is perpendicular to the
// other diagonal and as long as the longer side; every golden-triangle foot lies on the
// diagonal, at a right angle.
TEST(GuideFigure, ReciprocalsAndFeetHoldForOtherProportions)
{
    // Wide, tall, uneven and offset rectangles. The last does not start at the origin, so a guide
    // that forgot the offset could not pass by chance.
    for (const QRectF rect : {QRectF(0, 0, 400, 100), QRectF(0, 0, 100, 400), QRectF(0, 0, 123, 77),
                              QRectF(5, 7, 640, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(rect.width()).arg(rect.height()).toStdString());
        const auto symmetry = dynamicSymmetryLines(rect).segments();
        ASSERT_EQ(symmetry.size(), 6u);
        const double e = std::max(rect.width(), rect.height());
        // Segments 0 and 1 are the two diagonals; the four reciprocals follow, one from each
        // corner.
        for (std::size_t i = 2; i < 6; ++i) {
            const QPointF direction = symmetry[i].to - symmetry[i].from;
            // Segments 3 and 6 start on the main diagonal's corners and are perpendicular to
            // the other diagonal; 4 and 5 the reverse.
            const auto& other = (i == 2 || i == 5) ? symmetry[1] : symmetry[0];
            EXPECT_NEAR(dot(direction, other.to - other.from), 0, 1e-6);
            EXPECT_NEAR(std::hypot(direction.x(), direction.y()), e, 1e-6);
        }

        const auto triangle = goldenTriangleLines(false, rect).segments();
        ASSERT_EQ(triangle.size(), 3u);
        const QPointF diagonal = triangle[0].to - triangle[0].from;
        for (std::size_t i = 1; i < 3; ++i) {
            // Measured from the start of the diagonal, so that a zero cross product means the foot
            // lies on the diagonal's line. Together with the zero dot product below, this fixes
            // the foot completely.
            const QPointF foot = triangle[i].to - triangle[0].from;
            const double cross = foot.x() * diagonal.y() - foot.y() * diagonal.x();
            EXPECT_NEAR(cross, 0, 1e-6) << "the foot is on the diagonal";
            EXPECT_NEAR(dot(triangle[i].to - triangle[i].from, diagonal), 0, 1e-6);
        }
    }
}

TEST(DynamicSymmetry, ReciprocalPastTheEdgeCrossesItAtTheClassicalPoint)
{
    const auto s = dynamicSymmetryLines(r300x200).segments()[2];
    // Scales the segment back to y = 200, where x is 166.41 × 200 / 249.62 = 133.33. That equals
    // 200² / 300, the height squared over the width.
    const double xAtBottom = s.to.x() * 200 / s.to.y();
    EXPECT_NEAR(xAtBottom, 133.33, tolerance);
}

TEST(UnitSquare, MappingClampsAndCarriesEveryElementKindThrough)
{
    GuidePath unit;
    // Two points lie outside the unit square on purpose. In the 100 × 200 rectangle at (10, 20), x
    // = -1 is clamped to 0 and gives 10, and y = 2 is clamped to 1 and gives 220.
    unit.moveTo({-1, 0.5});
    unit.lineTo({0.5, 2});
    unit.quadTo({0.5, 0.5}, {1, 1});
    unit.cubicTo({0, 0}, {0.25, 0.75}, {1, 0});
    unit.close();
    const GuidePath mapped = mapUnitPathToRect(unit, QRectF(10, 20, 100, 200));

    ASSERT_EQ(mapped.elements().size(), 5u);
    using Kind = GuidePath::Kind;
    const std::vector<Kind> kinds{Kind::moveTo, Kind::lineTo, Kind::quadTo, Kind::cubicTo, Kind::close};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(mapped.elements()[i].kind, kinds[i]);
    EXPECT_EQ(mapped.elements()[0].points[0], QPointF(10, 120));
    EXPECT_EQ(mapped.elements()[1].points[0], QPointF(60, 220));
    EXPECT_EQ(mapped.elements()[2].points[0], QPointF(60, 120));
    // The second control point, (0.25, 0.75), gives (10 + 25, 20 + 150). Checking it shows that
    // the mapping goes beyond the first point of an element.
    EXPECT_EQ(mapped.elements()[3].points[1], QPointF(35, 170));
    EXPECT_TRUE(mapped.elements()[4].points.empty());
    EXPECT_EQ(unit.elements()[0].points[0], QPointF(-1, 0.5)) << "the input is left as it was";
}

TEST(GuidePaths, AlwaysFiveInOrderWithClearEmptyPathsForGuidesThatAreOff)
{
    test::DataFolder data;
    MainScreenViewModel document(data.folders());
    const QRectF rect(0, 0, 300, 200);
    // A new document has its guides off. They still take their places in the list, with an empty
    // path and a clear colour, so that an index keeps meaning the same guide.
    for (const PathAndColor& entry : guidePathsAndColors(document, rect)) {
        EXPECT_TRUE(entry.path.isEmpty());
        EXPECT_EQ(entry.color, Colour::clear());
    }

    // Differs from the white that the golden triangle has by default, so a colour taken from the
    // wrong model would show.
    const Colour red{1, 0, 0, 1};
    document.gridModel()->setIsEnabled(true);
    document.gridModel()->setLinesColour(red);
    document.goldenTriangleModel()->setIsEnabled(true);
    const auto paths = guidePathsAndColors(document, rect);
    EXPECT_EQ(paths[0].path.segments().size(), 2u) << "one line each way by default";
    EXPECT_EQ(paths[0].color, red);
    EXPECT_TRUE(paths[1].path.isEmpty());
    EXPECT_TRUE(paths[2].path.isEmpty());
    EXPECT_EQ(paths[3].path.segments().size(), 3u);
    EXPECT_EQ(paths[3].color, Colour::white());
    EXPECT_TRUE(paths[4].path.isEmpty());

    document.gridModel()->setVerticalLinesCount(0);
    document.gridModel()->setHorizontalLinesCount(0);
    // Zero lines must give an empty path without switching the guide off, so that raising a count
    // again brings the lines back.
    EXPECT_TRUE(guidePathsAndColors(document, rect)[0].path.isEmpty());
    EXPECT_TRUE(document.gridModel()->isEnabled()) << "no lines, but the guide stays on";
}

TEST(GuidePaths, RectangleWithoutAreaGivesNoSegmentAtAll)
{
    test::DataFolder data;
    MainScreenViewModel document(data.folders());
    document.gridModel()->setIsEnabled(true);
    document.phiGridModel()->setIsEnabled(true);
    document.dynamicSymmetryModel()->setIsEnabled(true);
    document.goldenTriangleModel()->setIsEnabled(true);
    document.armatureHarmonicModel()->setIsEnabled(true);
    // Zero width, zero height, a null rectangle and a negative width. The guides are switched on
    // above, so an empty path here comes from the rectangle alone.
    for (const QRectF rect : {QRectF(0, 0, 0, 200), QRectF(0, 0, 300, 0), QRectF(), QRectF(0, 0, -5, 10)}) {
        for (const PathAndColor& entry : guidePathsAndColors(document, rect))
            EXPECT_TRUE(entry.path.isEmpty());
        EXPECT_TRUE(dynamicSymmetryLines(rect).isEmpty());
        EXPECT_TRUE(goldenTriangleLines(true, rect).isEmpty());
        EXPECT_TRUE(goldenSpiralPaths(rect.size()).spiral.isEmpty());
        EXPECT_TRUE(goldenSpiralPaths(rect.size()).squares.isEmpty());
        // The fit must return a plain zero size here, not a negative or NaN one.
        EXPECT_EQ(fittedSpiralSize(rect.size()), QSizeF(0, 0));
    }
}

TEST(GuideLineWidth, FollowsHowMuchTheExportGrew)
{
    EXPECT_EQ(guideLineWidth({600, 400}, {0, 0}), 1);
    // One axis without a size is enough to make the ratio meaningless, so the width falls back to
    // 1.
    EXPECT_EQ(guideLineWidth({600, 400}, {300, 0}), 1);
    EXPECT_EQ(guideLineWidth({600, 400}, {300, 200}), 2);
    // The ratios are 600 / 200 = 3 and 400 / 200 = 2, and the smaller one wins.
    EXPECT_EQ(guideLineWidth({600, 400}, {200, 200}), 2) << "the lesser axis";
    EXPECT_EQ(guideLineWidth({150, 100}, {300, 200}), 1) << "never thinner than 1";
}

// The first (largest) square's bounds in a fitted spiral drawing.
QRectF firstSquare(const GoldenSpiralPaths& paths)
{
    QRectF bounds;
    const auto& elements = paths.squares.elements();
    // Reads the move and the three lines of the first square; the close that follows has no
    // points. United ignores null rectangles, so each corner gets a size of 0.001. The result is
    // larger by that much, which the 0.01 tolerance on width and height allows for. The path must
    // not be empty.
    for (std::size_t i = 0; i < 4; ++i)
        bounds = bounds.united(QRectF(elements[i].points[0], QSizeF(0.001, 0.001)));
    return bounds;
}

TEST(GoldenSpiral, NineSquaresAndNineArcsOfTwentyFourSegments)
{
    // An upright golden rectangle, so the drawing fills the given size exactly and the expected
    // corner needs no fitting.
    const GoldenSpiralPaths paths = goldenSpiralPaths({100, 100 * goldenRatio});
    EXPECT_EQ(paths.squares.elements().size(), 9u * 5u) << "move, three lines and a close per square";
    // Every arc is sampled at 25 points; only the very first is a move, so the arcs join
    // into one polyline (each join a line of no length).
    ASSERT_EQ(paths.spiral.elements().size(), 9u * 25u);
    const auto segments = paths.spiral.segments();
    // Leaves out the joins of no length between arcs: 225 points make 224 segments, and without
    // the 8 joins 216 = 9 × 24 remain.
    const auto drawn = std::count_if(segments.begin(), segments.end(), [](const auto& s) {
        return std::hypot(s.to.x() - s.from.x(), s.to.y() - s.from.y()) > 1e-9;
    });
    EXPECT_EQ(drawn, 9 * 24);
    // The spiral sets out from the bottom-right corner of the frame, which is the outer end of the
    // largest arc.
    const QPointF start = paths.spiral.elements().front().points[0];
    EXPECT_NEAR(start.x(), 100, 1e-9);
    EXPECT_NEAR(start.y(), 100 * goldenRatio, 1e-9);
    // The last arc ends at the top-left corner of the ninth (smallest) square.
    const QPointF eye = paths.spiral.elements().back().points[0];
    // Each square takes five elements, so the ninth begins at element 40, and its move gives the
    // corner.
    const QPointF ninthSquareCorner = paths.squares.elements()[8 * 5].points[0];
    EXPECT_NEAR(eye.x(), ninthSquareCorner.x(), 1e-9);
    EXPECT_NEAR(eye.y(), ninthSquareCorner.y(), 1e-9);
}

struct SpiralCase
{
    // The square is given relative to the fitted frame and not to the picture, because the paths
    // are built from the fitted size.
    QSizeF picture;
    QSizeF fitted;
    QRectF firstSquare;
};

TEST(GoldenSpiral, FittedSizeAndWhichWayItLies)
{
    // Long side of a golden rectangle whose short side is 200, about 323.61. It fits within 400,
    // so in the first two cases the short side is the limit.
    const double longSide = 200 * goldenRatio;
    const std::vector<SpiralCase> cases{
        // Landscape: laid on its side, largest square at the right-hand end.
        {{400, 200}, {longSide, 200}, {longSide - 200, 0, 200, 200}},
        // Portrait: upright, largest square at the bottom.
        {{200, 400}, {200, longSide}, {0, longSide - 200, 200, 200}},
        {{300, 400}, {400 / goldenRatio, 400}, {0, 400 - 400 / goldenRatio, 400 / goldenRatio, 400 / goldenRatio}},
        {{300, 300}, {300, 300 / goldenRatio}, {300 - 300 / goldenRatio, 0, 300 / goldenRatio, 300 / goldenRatio}},
    };
    // The last case is a square picture, which is treated like a landscape one: the spiral lies on
    // its side, 300 × 185.41, with the largest square starting at x = 114.59.
    for (const SpiralCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.picture.width()).arg(c.picture.height()).toStdString());
        const QSizeF fitted = fittedSpiralSize(c.picture);
        EXPECT_NEAR(fitted.width(), c.fitted.width(), 1e-9);
        EXPECT_NEAR(fitted.height(), c.fitted.height(), 1e-9);
        const QRectF square = firstSquare(goldenSpiralPaths(fitted));
        EXPECT_NEAR(square.left(), c.firstSquare.left(), 1e-6);
        EXPECT_NEAR(square.top(), c.firstSquare.top(), 1e-6);
        EXPECT_NEAR(square.width(), c.firstSquare.width(), 0.01);
        EXPECT_NEAR(square.height(), c.firstSquare.height(), 0.01);
    }
    // Plain numbers as a cross-check, since the cases above use the same goldenRatio constant as
    // the guide code and would not notice a wrong value in it.
    EXPECT_NEAR(fittedSpiralSize({400, 200}).width(), 323.61, 0.01);
    EXPECT_NEAR(fittedSpiralSize({300, 400}).width(), 247.21, 0.01);
}

} // namespace
} // namespace quillmere
