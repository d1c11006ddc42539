/*
 * Checks how a compare image is fitted, scaled and resized inside an area, and how gestures on it
 * reach the stored record. The static geometry functions are tested first with plain rectangles,
 * then the overlay object, which reads a PinchToZoomViewModel when constructed and writes back to
 * it as gestures run. Handle drags change the width and height scales and the centre offset, while
 * layer drags and pinches change the record's offset and scale. A gesture works from the values
 * held when it began, so the order of changed and ended calls matters.
 */
#include "adjust/ResizableCompareImageOverlay.h"
#include "models/PinchToZoomViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmere {
namespace {


TEST(CompareOverlayGeometry, FittedRectangleAndHandles)
{
    // The smaller of 400 / 200 = 2 and 300 / 100 = 3 is used, so 400 x 200 remains and the spare
    // 100 of height is split into 50 above and below.
    EXPECT_EQ(CompareOverlayGeometry::fittedRect({400, 300}, {200, 100}), QRectF(0, 50, 400, 200));
    EXPECT_EQ(CompareOverlayGeometry::fittedRect({400, 300}, {100, 300}), QRectF(150, 0, 100, 300));
    EXPECT_TRUE(CompareOverlayGeometry::fittedRect({400, 0}, {100, 300}).isEmpty());
    // An empty fitted rectangle stays empty; the minimum side of 44 must not turn it into a
    // visible overlay.
    EXPECT_TRUE(CompareOverlayGeometry::overlayRect({}, 1, 1, {}).isEmpty());

    // The centre (200, 150) moves to (210, 130). The width is 400 * 0.5 = 200, and the height 200
    // * 0.01 = 2 is raised to 44, giving left 110 and top 108.
    const QRectF r = CompareOverlayGeometry::overlayRect({0, 50, 400, 200}, 0.5, 0.01, {10, -20});
    EXPECT_EQ(r, QRectF(110, 108, 200, 44)) << "each side at least 44, centred on the moved centre";

    const QRectF s(0, 0, 100, 50);
    EXPECT_EQ(CompareOverlayGeometry::handlePoint(s, ResizeHandle::top), QPointF(50, 0));
    EXPECT_EQ(CompareOverlayGeometry::handlePoint(s, ResizeHandle::bottomLeft), QPointF(0, 50));
    EXPECT_EQ(CompareOverlayGeometry::handlePoint(s, ResizeHandle::left), QPointF(0, 25));
}

struct ResizeCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // characters GoogleTest accepts there.
    const char* name;
    ResizeHandle handle;
    QSizeF translation;
    QRectF expected;
};

class Resize : public ::testing::TestWithParam<ResizeCase>
{
};

// Start has its right side at 300 and its bottom at 200. A side handle moves its own side and
// leaves the opposite one, which is why the left handle stops at 300 - 44 = 256.
TEST_P(Resize, FromAStartRectangle)
{
    const ResizeCase& c = GetParam();
    const QRectF start(100, 100, 200, 100);
    const QRectF r = CompareOverlayGeometry::resizedRect(start, c.handle, c.translation);
    // Sides are compared with a tolerance because corner factors such as 0.44 have no exact binary
    // form.
    EXPECT_NEAR(r.left(), c.expected.left(), 1e-9);
    EXPECT_NEAR(r.top(), c.expected.top(), 1e-9);
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, Resize,
    ::testing::Values(
        ResizeCase{"TopMovesTheTopSide", ResizeHandle::top, {30, -20}, {100, 80, 200, 120}},
        ResizeCase{"RightStopsAtTheMinimum", ResizeHandle::right, {-500, 0}, {100, 100, 44, 100}},
        ResizeCase{"LeftStopsAtTheMinimum", ResizeHandle::left, {500, 0}, {256, 100, 44, 100}},
        ResizeCase{"BottomStopsAtTheMinimum", ResizeHandle::bottom, {0, -500}, {100, 100, 200, 44}},
        // Mostly horizontal: fx = 1.5 wins over fy = 1.1 and the aspect is kept.
        ResizeCase{"CornerScalesByTheLargerChange", ResizeHandle::bottomRight, {100, 10}, {100, 100, 300, 150}},
        // fx = (200 + 100) / 200 on the left side; the bottom-right corner stays.
        ResizeCase{"TopLeftKeepsTheOppositeCorner", ResizeHandle::topLeft, {-100, 0}, {0, 50, 300, 150}},
        // Shrinking far: the factor is raised so the shorter side stays 44.
        ResizeCase{"CornerStopsWhereBothSidesStayAtTheMinimum", ResizeHandle::topRight, {-190, 95},
                   {100, 156, 88, 44}}),
    [](const auto& info) { return std::string(info.param.name); });

class Overlay : public ::testing::Test
{
protected:
    // Declared in the fixture so that it outlives the overlay each test builds on it. The tests
    // rely on its defaults: scales of 1 and zero offsets.
    PinchToZoomViewModel record;
    const QSizeF area{400, 300};
    const QSizeF artwork{200, 100}; // fitted: (0, 50, 400, 200)
};

// The record keeps values below the floors as given; the overlay raises its own copies, zoom to
// 0.2 and both side scales to 0.01.
TEST_F(Overlay, LoadingRaisesTheFloors)
{
    record.setScale(0);
    record.setWidthScale(0);
    record.setHeightScale(-1);
    record.setOffset({5, 6});
    ResizableCompareImageOverlay overlay(record);
    EXPECT_EQ(overlay.zoomScale(), 0.2);
    EXPECT_EQ(overlay.widthScale(), 0.01);
    EXPECT_EQ(overlay.heightScale(), 0.01);
    EXPECT_EQ(overlay.panOffset(), QSizeF(5, 6));
    EXPECT_EQ(record.scale(), 0) << "loading does not write";
}

TEST_F(Overlay, HandleResizeWritesScalesAndCentreInLayerUnits)
{
    record.setScale(2);
    ResizableCompareImageOverlay overlay(record);
    overlay.handleDragChanged(ResizeHandle::right, {100, 0}, area, artwork);
    EXPECT_TRUE(record.widthScale() == 1) << "not interactive: nothing happens";

    overlay.setInteractive(true);
    QSignalSpy heightWrites(&record, &PinchToZoomViewModel::heightScaleChanged);
    overlay.handleDragChanged(ResizeHandle::right, {100, 0}, area, artwork);
    EXPECT_EQ(overlay.activeHandle(), ResizeHandle::right);
    // 100 screen points at zoom 2 are 50 layer points: width 450 of a fitted 400.
    EXPECT_DOUBLE_EQ(record.widthScale(), 450.0 / 400.0);
    // The left side stays put while the right one moves by 50, so the centre moves by half of
    // that.
    EXPECT_EQ(record.centerOffset(), (SizeF{25, 0}));
    EXPECT_EQ(heightWrites.count(), 0) << "only values that differ are written";

    // Even a drag far past the opposite side ends at 44 layer units, stored as 44 / 400 of the
    // fitted width.
    overlay.handleDragChanged(ResizeHandle::right, {-2000, 0}, area, artwork);
    EXPECT_DOUBLE_EQ(record.widthScale(), 44.0 / 400.0);
    overlay.handleDragEnded(ResizeHandle::right);
    EXPECT_FALSE(overlay.activeHandle());
    EXPECT_EQ(overlay.overlayRect(area, artwork).width(), 44);
}

TEST_F(Overlay, WhileAHandleIsActiveNothingElseMovesTheOverlay)
{
    ResizableCompareImageOverlay overlay(record);
    overlay.setInteractive(true);
    overlay.handleDragChanged(ResizeHandle::top, {0, -10}, area, artwork);
    const SizeF centre = record.centerOffset();
    const double height = record.heightScale();

    // The top handle owns the resize now, so these four calls must leave the record untouched.
    overlay.handleDragChanged(ResizeHandle::bottom, {0, 80}, area, artwork);
    overlay.dragChanged({50, 50});
    overlay.pinchChanged(3);
    overlay.handleDragEnded(ResizeHandle::bottom);
    EXPECT_EQ(overlay.activeHandle(), ResizeHandle::top) << "another handle's end does not end this resize";
    EXPECT_EQ(record.centerOffset(), centre);
    EXPECT_EQ(record.heightScale(), height);
    EXPECT_EQ(record.offset(), (SizeF{0, 0}));
    EXPECT_EQ(record.scale(), 1);

    // Ending the top handle releases the layer gestures. The offset becomes exactly (50, 50), so
    // the drag ignored earlier has left nothing behind.
    overlay.handleDragEnded(ResizeHandle::top);
    overlay.dragChanged({50, 50});
    EXPECT_EQ(record.offset(), (SizeF{50, 50}));
}

TEST_F(Overlay, LayerMovesAndZoomsFromWhereTheLastGestureEnded)
{
    ResizableCompareImageOverlay overlay(record);
    overlay.setInteractive(true);
    overlay.dragChanged({10, 20});
    overlay.dragEnded();
    overlay.dragChanged({5, 5});
    EXPECT_EQ(record.offset(), (SizeF{15, 25}));

    overlay.pinchChanged(0.1);
    EXPECT_EQ(record.scale(), 0.2) << "never below 0.2";
    // Pinch factors apply to the scale at the start of the pinch, not to the last one shown: 1 *
    // 0.5 = 0.5, and after the end 0.5 * 3 = 1.5.
    overlay.pinchChanged(0.5);
    overlay.pinchEnded();
    overlay.pinchChanged(3);
    EXPECT_EQ(record.scale(), 1.5);

    // Zoomed about the area's centre, then panned.
    const QTransform layer = overlay.layerTransform(area);
    EXPECT_EQ(layer.map(QPointF(200, 150)), QPointF(215, 175));
    // The corner lies (-200, -150) from the centre; times 1.5 that is (-300, -225), and the pan of
    // (15, 25) is added after the zoom, unscaled.
    EXPECT_EQ(layer.map(QPointF(0, 0)), QPointF(200 - 300 + 15, 150 - 225 + 25));
}

} // namespace
} // namespace quillmere
