// The export draws the artwork overlay where the screen shows it: the placement is kept in
// the picture area's points, so it scales with the canvas, and the flips mirror it.

#include "imaging/FlattenedExport.h"
#include "models/MainScreenViewModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

class ArtworkExport : public ::testing::Test
{
protected:
    test::DataFolder data;
    MainScreenViewModel document{data.folders()};
    // The reference is blue, 400 × 200; the artwork red, 200 × 100 (the same proportions,
    // so fitted it covers the whole area).
    QImage reference = filled(400, 200, Qt::blue);

    void SetUp() override
    {
        document.setArtworkToCompareImage(filled(200, 100, Qt::red));
        document.compareModel()->setArtworkOpacity(1.0);
    }
    QRgb at(const QImage& result, int x, int y) const { return result.pixel(x, y); }
};

TEST_F(ArtworkExport, PlacementScalesFromTheScreenToTheCanvasAndFlipsWithThePicture)
{
    // Shown at 200 × 100 points: the overlay halved in width (100 points) and moved 25
    // points right covers x 75…175 on screen, 150…350 on the 400-pixel canvas.
    PinchToZoomViewModel& placement = *document.artworkComparePinchToZoomViewModel();
    placement.setWidthScale(0.5);
    placement.setCenterOffset({25, 0});
    const QImage result = renderFlattened(document, reference, {0, 0}, {200, 100});
    EXPECT_EQ(at(result, 140, 100), qRgb(0, 0, 255));
    EXPECT_EQ(at(result, 160, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(result, 340, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(result, 360, 100), qRgb(0, 0, 255));

    // The layer's zoom about the centre and its pan, in screen points too: 50…150 zoomed
    // twice about 100 is 0…200, moved 10 left −10…190, on the canvas −20…380.
    placement.setCenterOffset({0, 0});
    placement.setScale(2);
    placement.setOffset({-10, 0});
    const QImage zoomed = renderFlattened(document, reference, {0, 0}, {200, 100});
    EXPECT_EQ(at(zoomed, 5, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(zoomed, 370, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(zoomed, 390, 100), qRgb(0, 0, 255));

    // Mirrored with the picture: 150…350 becomes 50…250.
    placement.setScale(1);
    placement.setOffset({0, 0});
    placement.setCenterOffset({25, 0});
    document.adjustModel()->setIsFlippedHorizontally(true);
    const QImage flipped = renderFlattened(document, reference, {0, 0}, {200, 100});
    EXPECT_EQ(at(flipped, 40, 100), qRgb(0, 0, 255));
    EXPECT_EQ(at(flipped, 60, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(flipped, 240, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(flipped, 260, 100), qRgb(0, 0, 255));
}

TEST_F(ArtworkExport, OpacityBlackAndWhiteAndComparisonOff)
{
    document.compareModel()->setArtworkOpacity(0.5);
    QImage result = renderFlattened(document, reference, {0, 0}, {200, 100});
    EXPECT_NEAR(qRed(at(result, 200, 100)), 128, 2);
    EXPECT_NEAR(qBlue(at(result, 200, 100)), 128, 2);

    document.compareModel()->setArtworkOpacity(1.0);
    document.compareModel()->setIsBlackAndWhite(true);
    document.removeCachedImage(CacheKey::artwork);
    result = renderFlattened(document, reference, {0, 0}, {200, 100});
    const QRgb grey = at(result, 200, 100);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qRed(grey), qBlue(grey));

    document.compareModel()->setIsEnabled(false);
    EXPECT_EQ(at(renderFlattened(document, reference, {0, 0}, {200, 100}), 200, 100), qRgb(0, 0, 255));
}

} // namespace
} // namespace quillmere
