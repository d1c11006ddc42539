// The compare tool's screen objects: the artwork made ready for the overlay once, and where
// the camera screen lays its pictures.

#include "support/TestSupport.h"
#include "tools/compare/ArtworkPreview.h"
#include "tools/compare/CameraController.h"

#include <gtest/gtest.h>

namespace quillmere::test {

TEST(ArtworkPreview, ALargePhotoIsReducedOnceKeepingItsOwnSizeForThePlacement)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(200, 40, 40));
    const auto colour = app::ArtworkPreview::make(photo, QString(), false, 2048);
    EXPECT_EQ(colour.sourceSize, QSize(4000, 3000)) << "the overlay is placed by the photo's own proportions";
    EXPECT_EQ(colour.picture.size(), QSize(2048, 1536));
    EXPECT_EQ(QColor(colour.picture.pixel(10, 10)), QColor(200, 40, 40));

    const auto grey = app::ArtworkPreview::make(photo, QString(), true, 2048);
    const QRgb pixel = grey.picture.pixel(10, 10);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));

    // A small one stays as it is; none at all gives nothing.
    EXPECT_EQ(app::ArtworkPreview::make(QImage(300, 200, QImage::Format_RGB32), QString(), false, 2048).picture.size(),
              QSize(300, 200));
    EXPECT_TRUE(app::ArtworkPreview::make(std::nullopt, QStringLiteral("/nonexistent/art.png"), false, 2048).picture.isNull());
}

TEST(CameraController, PicturesFillThePreviewCentredAndCutAtTheSidesThatStickOut)
{
    const struct
    {
        QSizeF picture, box;
        QRectF expected;
    } cases[] = {
        {{400, 300}, {200, 300}, {-100, 0, 400, 300}}, // wider than the box: cut left and right
        {{300, 400}, {300, 200}, {0, -100, 300, 400}}, // taller: cut top and bottom
        {{100, 50}, {400, 200}, {0, 0, 400, 200}},     // same proportions: fills exactly
        {{0, 0}, {400, 200}, {}},                      // nothing to show
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::CameraController::aspectFill(c.picture, c.box), c.expected) << c.picture.width();
}

} // namespace quillmere::test
