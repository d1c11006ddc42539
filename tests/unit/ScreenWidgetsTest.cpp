// The rules under the screens' widgets: the control row's snapping and selection, the
// gallery's masonry placement, the size a chosen picture opens at, and pinch-to-zoom.

#include "models/PinchToZoomViewModel.h"
#include "screens/ControlRowTracker.h"
#include "screens/MasonryLayout.h"
#include "screens/PictureReduction.h"
#include "screens/PinchToZoomGestures.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// `count` cells 50 wide, 20 apart, in the row's content coordinates.
QMap<int, QRectF> cells(int count)
{
    QMap<int, QRectF> frames;
    for (int i = 0; i < count; ++i)
        frames.insert(i, QRectF(i * 70, 0, 50, 50));
    return frames;
}

struct Sweep
{
    QList<int> selections;
    int ticks = 0;
};

// Scrolls point by point from `from` to `to`, as a slow drag does.
Sweep sweep(ControlRowTracker& tracker, int from, int to)
{
    Sweep result;
    const int step = from <= to ? 1 : -1;
    for (int x = from;; x += step) {
        const auto scrolled = tracker.didScroll(x);
        if (scrolled.selectedIndex)
            result.selections.push_back(*scrolled.selectedIndex);
        result.ticks += scrolled.tick ? 1 : 0;
        if (x == to)
            break;
    }
    return result;
}

TEST(ControlRowTracker, SegmentOfAPointInAnAscendingList)
{
    const std::vector<double> p{0, 70, 140};
    const struct
    {
        double x;
        std::vector<double> points;
        std::optional<int> segment;
    } cases[] = {
        {5, {}, std::nullopt},   {5, {0}, std::nullopt}, {-1, p, -1}, {0, p, 0},  {69.9, p, 0},
        {70, p, 1},              {139, p, 1},            {140, p, 2}, {900, p, 2}, {-0.5, {-1, 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlRowTracker::segment(c.x, c.points), c.segment) << "x = " << c.x;
}

TEST(ControlRowTracker, DragEndsRestOnTheNearestCell)
{
    ControlRowTracker tracker;
    EXPECT_EQ(tracker.targetContentOffset(123), 123) << "no frames yet";
    tracker.setButtonFrames(cells(4));
    for (const auto& [proposed, rest] : std::vector<std::pair<double, double>>{
             {-80, 0}, {0, 0}, {34, 0}, {35, 0}, {36, 70}, {100, 70}, {106, 140}, {5000, 210}})
        EXPECT_EQ(tracker.targetContentOffset(proposed), rest) << "proposed " << proposed;
}

TEST(ControlRowTracker, SelectionIsTheFirstCellWhoseRightEdgeHasNotPassedTheCentre)
{
    ControlRowTracker tracker;
    tracker.setButtonFrames(cells(4));
    // Centres at 25, 95, 165, 235; the row's centre line lies 25 past the offset.
    for (const auto& [x, selected] : std::vector<std::pair<double, int>>{
             {0, 0}, {24, 0}, {25, 1}, {70, 1}, {94, 1}, {95, 2}, {165, 3}, {210, 3}, {235, 4}, {-26, -1}, {-25, 0}}) {
        tracker.didScroll(x);
        EXPECT_EQ(tracker.previousOffsettedSegment(), selected) << "offset " << x;
    }
}

// Where an opened control settles: cells before it count at their own widths, and on a
// narrow row an opened capsule that would run past the right edge moves left, never far
// enough to lose the selection.
TEST(ControlRowTracker, SettledOffsetOfAnOpenedCell)
{
    using Layout = ControlRowTracker::Layout;
    struct Case
    {
        const char* what;
        int index;
        int openIndex;
        Layout layout;
        double offset;
    };
    const Case cases[] = {
        {"first cell, none open", 0, -1, {4, 300, 800}, 0},
        {"third cell, none open", 2, -1, {4, 300, 800}, 140},
        {"after an open cell", 2, 0, {4, 300, 800}, 300 + 20 + 70},
        {"open on a wide row: fits", 1, 1, {4, 300, 800}, 70},
        // Overflow: 390/2 - 25 + 340 - (390 - 8) = 128, within the 144 the centre allows.
        {"open on a narrow row: moved to show it", 1, 1, {4, 340, 390}, 70 + 128},
        // Overflow 273 is clamped to 340/2 - 25 - 1 = 144.
        {"open on a very narrow row: stays selected", 1, 1, {4, 340, 100}, 70 + 144},
        {"index past the end", 9, -1, {4, 300, 800}, 280},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ControlRowTracker::settledOffsetOfCell(c.index, c.openIndex, c.layout), c.offset) << c.what;
}

TEST(ControlRowTracker, OneTickPerChangeOfSelectionAndNoneWhileHapticsAreOff)
{
    ControlRowTracker tracker;
    tracker.setButtonFrames(cells(4));
    tracker.didScroll(0);

    const Sweep forward = sweep(tracker, 0, 210);
    EXPECT_EQ(forward.selections, (QList<int>{1, 2, 3}));
    EXPECT_EQ(forward.ticks, 3) << "crossing a cell's edge without a change does not tick";

    const Sweep back = sweep(tracker, 210, 0);
    EXPECT_EQ(back.selections, (QList<int>{2, 1, 0}));
    EXPECT_EQ(back.ticks, 3);

    // While an open-and-centre animates, scrolling still selects but never ticks, and no
    // tick is left pending for later.
    tracker.setHapticFeedbackEnabled(false);
    const Sweep silent = sweep(tracker, 0, 140);
    EXPECT_EQ(silent.selections, (QList<int>{1, 2}));
    EXPECT_EQ(silent.ticks, 0);
    tracker.setHapticFeedbackEnabled(true);
    EXPECT_EQ(sweep(tracker, 140, 150).ticks, 0);
}

TEST(ControlRowTracker, ASingleControlRowNeverChangesTheSelectionByScrolling)
{
    ControlRowTracker tracker;
    tracker.setButtonFrames(cells(1));
    const Sweep s = sweep(tracker, -100, 300);
    EXPECT_TRUE(s.selections.isEmpty());
    EXPECT_EQ(s.ticks, 0);
    EXPECT_EQ(tracker.previousOffsettedSegment(), 0);
    EXPECT_EQ(tracker.targetContentOffset(300), 0);

    ControlRowTracker empty;
    EXPECT_FALSE(empty.didScroll(40).selectedIndex);
    EXPECT_EQ(empty.targetContentOffset(40), 40);
}

TEST(MasonryLayout, TwoColumnsCompactThreeRegular)
{
    EXPECT_EQ(MasonryLayout::columnsForWidth(390), 2);
    EXPECT_EQ(MasonryLayout::columnsForWidth(MasonryLayout::regularWidthThreshold - 1), 2);
    EXPECT_EQ(MasonryLayout::columnsForWidth(MasonryLayout::regularWidthThreshold), 3);
    EXPECT_EQ(MasonryLayout::columnsForWidth(1400), 3);
    EXPECT_EQ((MasonryLayout{3, 20}.columnWidth(640)), 200);
}

TEST(MasonryLayout, TilesGoToTheShortestColumnLeftmostOnATie)
{
    const MasonryLayout compact{2, 20};
    // The add tile (200 high) takes column 0 and the first document column 1.
    const auto first = compact.place(420, {200, 150});
    EXPECT_EQ(first.positions, (QList<QPointF>{{0, 0}, {220, 0}}));
    EXPECT_EQ(first.height, 200);

    const auto regular = MasonryLayout{3, 20}.place(640, {200, 150, 150, 150});
    EXPECT_EQ(regular.positions, (QList<QPointF>{{0, 0}, {220, 0}, {440, 0}, {220, 170}}))
        << "the two shorter columns are equal: the left one wins";

    // A tall tile keeps the next ones in the other column until it catches up.
    const auto tall = compact.place(420, {200, 600, 100, 100, 100, 100});
    EXPECT_EQ(tall.positions,
              (QList<QPointF>{{0, 0}, {220, 0}, {0, 220}, {0, 340}, {0, 460}, {0, 580}}));
    EXPECT_EQ(tall.height, 680);

    EXPECT_EQ(compact.place(420, {}).height, 0);
}

TEST(PictureReduction, ReducesOnlyPicturesLargerThan1500OnASide)
{
    const struct
    {
        QSize chosen;
        QSize opened;
    } cases[] = {
        {{4000, 3000}, {1500, 1125}},
        {{1500, 1500}, {1500, 1500}},
        {{1200, 1600}, {1125, 1500}},
        {{3000, 40}, {1500, 20}},
        {{300, 200}, {300, 200}},
    };
    for (const auto& c : cases) {
        QImage chosen(c.chosen, QImage::Format_Grayscale8);
        chosen.fill(128);
        const QImage opened = PictureReduction::reducedForOpening(chosen);
        EXPECT_EQ(opened.size(), c.opened) << c.chosen.width() << "x" << c.chosen.height();
        if (c.chosen == c.opened) {
            EXPECT_EQ(opened.cacheKey(), chosen.cacheKey()) << "opens as chosen";
        }
    }
}

class PinchToZoom : public ::testing::Test
{
protected:
    // Where a content point is shown: scaled about the content's centre, then moved.
    QPointF shown(QPointF p) const
    {
        const QPointF centre(size.width() / 2, size.height() / 2);
        return centre + (p - centre) * model.scale() + QPointF(model.offset().width, model.offset().height);
    }
    void pinch(QPointF about, double factor)
    {
        gestures.pinchBegan(about);
        gestures.pinchChanged(factor, size);
    }

    QSizeF size{400, 300};
    PinchToZoomViewModel model;
    PinchToZoomGestures gestures{model};
};

TEST_F(PinchToZoom, APinchKeepsThePointUnderTheFingersInPlace)
{
    pinch({200, 150}, 2);
    EXPECT_EQ(model.scale(), 2);
    EXPECT_EQ(model.offset(), (SizeF{0, 0})) << "about the centre only the scale changes";

    model.resetZoom();
    const QPointF corner(100, 50);
    pinch(corner, 2);
    EXPECT_EQ(model.scale(), 2);
    EXPECT_EQ(shown(corner), corner);

    // A second pinch about another point, after a pan, keeps that one where it is shown.
    gestures.panBegan();
    gestures.panChanged({30, -10});
    const QPointF point(300, 200);
    const QPointF before = shown(point);
    pinch(point, 1.5);
    EXPECT_EQ(model.scale(), 3) << "pinches multiply";
    EXPECT_NEAR(shown(point).x(), before.x(), 1e-9);
    EXPECT_NEAR(shown(point).y(), before.y(), 1e-9);

    const QPointF pointer(50, 250);
    const QPointF underPointer = shown(pointer);
    gestures.zoomAbout(0.5, pointer, size);
    EXPECT_EQ(model.scale(), 1.5);
    EXPECT_NEAR(shown(pointer).x(), underPointer.x(), 1e-9);
    EXPECT_NEAR(shown(pointer).y(), underPointer.y(), 1e-9);
}

TEST_F(PinchToZoom, DoubleTapRestoresEveryZoomField)
{
    pinch({10, 10}, 4);
    model.setWidthScale(0.5);
    model.setHeightScale(2);
    model.setCenterOffset({7, 8});
    gestures.doubleTap();
    EXPECT_EQ(model.scale(), 1);
    EXPECT_EQ(model.offset(), (SizeF{0, 0}));
    EXPECT_EQ(model.widthScale(), 1);
    EXPECT_EQ(model.heightScale(), 1);
    EXPECT_EQ(model.centerOffset(), (SizeF{0, 0}));
}

} // namespace
} // namespace quillmere
