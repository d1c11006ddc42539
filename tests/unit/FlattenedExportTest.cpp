/*
 * Renders documents to flattened images and checks the result by measuring pixels, then checks the
 * size and the file handling of gallery thumbnails. The fixture gives each export test a fresh
 * document. A test sets up the document's models and passes a picture, a wanted size and an
 * on-screen layout size to renderFlattened. It then reads the image back through the ink helpers,
 * which expect light lines on black, or through drawnBounds, which looks at alpha. The thumbnail
 * tests build their own data folder and follow the file name held by the document to the file on
 * disk.
 */
#include "imaging/FlattenedExport.h"
#include "imaging/GalleryThumbnail.h"
#include "models/MainScreenViewModel.h"
#include "models/ModelFileManager.h"
#include "models/PictureFiles.h"
#include "screens/CollectionActions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <numbers>

namespace quillmere {
namespace {

QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves the pixels of a new image uninitialised, so the fill has to come before
    // anything reads them.
    picture.fill(colour);
    return picture;
}

// How much of a row is covered by a white line over black: the summed red channel in
// pixels, so a line 1 point wide (antialiased over two pixels or not) counts as 1.
double inkInRow(const QImage& image, int y)
{
    double ink = 0;
    for (int x = 0; x < image.width(); ++x)
        ink += qRed(image.pixel(x, y)) / 255.0;
    return ink;
}

// The ink's horizontal centre in a row, in points from the left edge.
double inkCentre(const QImage& image, int y)
{
    double ink = 0;
    double moment = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double v = qRed(image.pixel(x, y)) / 255.0;
        ink += v;
        // Weighting by the pixel's middle gives a coordinate on the continuous axis: columns 99
        // and 100 equally bright give (99.5 + 100.5) / 2 = 100. A row without ink divides zero by
        // zero, and the NaN fails EXPECT_NEAR, so a missing line cannot pass as a centred one.
        moment += v * (x + 0.5);
    }
    return moment / ink;
}

// The bounds of everything not transparent.
QRect drawnBounds(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the first drawn pixel sets the bounds.
    // A wholly transparent image returns it unchanged, and isEmpty() is then true.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class FlattenedExport : public ::testing::Test
{
protected:
    // Declared before the document because the document is built from its folders. Members are
    // destroyed in reverse order, so the folder also outlives the document.
    test::DataFolder data;
    MainScreenViewModel document{data.folders()};

    void oneVerticalGridLine()
    {
        GridModel& grid = *document.gridModel();
        grid.setIsEnabled(true);
        grid.setVerticalLinesCount(1);
        // The grid starts with one line each way. In a 100-pixel-high picture the horizontal one
        // would lie at y = 50, the very row the width test measures, and would swamp the ink of
        // the vertical line.
        grid.setHorizontalLinesCount(0);
    }
};

TEST_F(FlattenedExport, CanvasSizeFollowsTheCrop)
{
    const QImage picture = filled(3000, 2000, Qt::black);
    EXPECT_EQ(renderFlattened(document, picture, {0, 0}, {0, 0}).size(), QSize(3000, 2000));
    document.adjustModel()->setIsCropEnabled(true);
    document.adjustModel()->setCropAspectRatioPreset(CropAspectRatioPreset::canvas8x10);
    // A portrait 8:10 crop keeps the full height of 2000, so the width is 2000 × 8 / 10 = 1600.
    EXPECT_EQ(renderFlattened(document, picture, {0, 0}, {0, 0}).size(), QSize(1600, 2000));
    // The wanted size is a box to fit in: the width of 390 is the limit, and 390 × 10 / 8 = 487.5
    // rounds up to 488.
    EXPECT_EQ(renderFlattened(document, picture, {390, 520}, {0, 0}).size(), QSize(390, 488));
}

TEST_F(FlattenedExport, CroppedPictureIsPlacedByThePositionAndTransparentNowhere)
{
    // Left half red, right half blue; crop to a square showing the left part.
    QImage picture = filled(200, 100, Qt::blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    AdjustModel& adjust = *document.adjustModel();
    adjust.setIsCropEnabled(true);
    adjust.setCropAspectRatioPreset(CropAspectRatioPreset::canvas8x10);
    adjust.setCropOrientation(CropOrientation::landscape);
    // The landscape crop is 100 × 10 / 8 = 125 columns wide, which leaves 75 of the 200 to hide.
    // Position 1 shows columns 0 to 124, so the red to blue border stays at column 100.
    adjust.setCropPositionX(1);
    const QImage result = renderFlattened(document, picture, {0, 0}, {0, 0});
    ASSERT_EQ(result.size(), QSize(125, 100));
    EXPECT_EQ(result.pixel(0, 50), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(99, 50), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(100, 50), qRgb(0, 0, 255)) << "drawn without interpolation";
    EXPECT_EQ(result.pixel(124, 99), qRgb(0, 0, 255));

    adjust.setIsFlippedHorizontally(true);
    const QImage flipped = renderFlattened(document, picture, {0, 0}, {0, 0});
    // The flip acts on the cropped part: source column 0 moves to column 124, and the blue strip
    // comes to the left.
    EXPECT_EQ(flipped.pixel(124, 50), qRgb(255, 0, 0));
    EXPECT_EQ(flipped.pixel(0, 50), qRgb(0, 0, 255));
}

TEST_F(FlattenedExport, NothingDrawnStaysTransparent)
{
    // With a null picture the wanted size alone sets the canvas, and no black or white background
    // may be filled in.
    const QImage result = renderFlattened(document, QImage(), {40, 30}, {0, 0});
    EXPECT_EQ(result.size(), QSize(40, 30));
    EXPECT_TRUE(result.hasAlphaChannel());
    EXPECT_EQ(qAlpha(result.pixel(20, 15)), 0);
}

TEST_F(FlattenedExport, LineWidthFollowsHowMuchLargerThanTheScreenTheExportIs)
{
    oneVerticalGridLine();
    const QImage picture = filled(200, 100, Qt::black);
    struct Case
    {
        QSizeF display;
        double width;
    };
    // The width is the lesser of the two export to display ratios, but at least 1. A display of
    // 100 × 50 gives 2; 400 × 200 gives 0.5, raised to 1; 50 × 50 gives ratios 4 and 2, so 2. A
    // display of zero size has no ratio and counts as 1.
    for (const Case c : {Case{{0, 0}, 1}, Case{{100, 50}, 2}, Case{{400, 200}, 1}, Case{{50, 50}, 2}}) {
        const QImage result = renderFlattened(document, picture, {0, 0}, c.display);
        EXPECT_NEAR(inkInRow(result, 50), c.width, 0.05) << c.display.width() << " x " << c.display.height();
        EXPECT_NEAR(inkCentre(result, 50), 100, 0.05);
    }
}

TEST_F(FlattenedExport, HorizontalFlipPutsALineTenPointsFromTheLeftTenFromTheRight)
{
    DynamicSymmetryModel& symmetry = *document.dynamicSymmetryModel();
    symmetry.setVerticalLinePositions({10});
    // Hides the armature so that the added line is the sole ink in the row; otherwise the
    // armature's lines would shift the measured centre.
    symmetry.setArmatureColor(Colour::clear());
    symmetry.setHorizontalVerticalLinesColour(Colour::white());
    // The test does not switch the guide on itself, so the setters above must leave it on.
    // Stopping here is clearer than a NaN centre later.
    ASSERT_TRUE(symmetry.isEnabled());
    const QImage picture = filled(200, 100, Qt::black);

    const QImage plain = renderFlattened(document, picture, {0, 0}, {200, 100});
    EXPECT_NEAR(inkCentre(plain, 50), 10, 0.05);
    document.adjustModel()->setIsFlippedHorizontally(true);
    const QImage flipped = renderFlattened(document, picture, {0, 0}, {200, 100});
    EXPECT_NEAR(inkCentre(flipped, 50), 190, 0.05);
    // Pixel for pixel the mirror image, up to the rasteriser's rounding of the
    // antialiased edge.
    for (int x = 0; x < 200; ++x)
        EXPECT_NEAR(qRed(flipped.pixel(x, 50)), qRed(plain.pixel(199 - x, 50)), 1) << x;
}

TEST_F(FlattenedExport, AddedLinesScaleFromTheLayoutAndStayInside)
{
    DynamicSymmetryModel& symmetry = *document.dynamicSymmetryModel();
    symmetry.setArmatureColor(Colour::clear());
    symmetry.setHorizontalVerticalLinesColour(Colour::white());
    const QImage picture = filled(400, 200, Qt::black);

    symmetry.setVerticalLinePositions({50});
    // The position is in layout points: the export is 400 / 200 = 2 times as wide, so 50 lands at
    // 100.
    EXPECT_NEAR(inkCentre(renderFlattened(document, picture, {0, 0}, {200, 100}), 50), 100, 0.05);
    // Dragged to the right edge on screen (or stored beyond it): drawn at the right edge,
    // where half of the 2-point line is inside the picture.
    symmetry.setVerticalLinePositions({260});
    const QImage atEdge = renderFlattened(document, picture, {0, 0}, {200, 100});
    EXPECT_NEAR(inkInRow(atEdge, 50), 1, 0.05);
    // The line is centred on x = 400 and spans 399 to 401, so the last column is fully white.
    EXPECT_EQ(qRed(atEdge.pixel(399, 50)), 255);

    symmetry.setIsEnabled(false);
    EXPECT_NEAR(inkInRow(renderFlattened(document, picture, {0, 0}, {200, 100}), 50), 0, 1e-9);
}

TEST_F(FlattenedExport, UnplacedSpiralIsTheLargestGoldenRectangleAtTheCentre)
{
    // As on screen: first placed at the centre at scale 1, on its side in a landscape picture.
    GoldenSpiralModel& spiral = *document.goldenSpiralModel();
    spiral.setIsEnabled(true);
    // The null picture leaves the background transparent, so the bounds are those of the spiral
    // drawing alone. The tolerances allow for line thickness and for QRect::center(), which rounds
    // to whole pixels.
    const QRect bounds = drawnBounds(renderFlattened(document, QImage(), {800, 600}, {0, 0}));
    EXPECT_NEAR(bounds.center().x(), 400, 2);
    EXPECT_NEAR(bounds.center().y(), 300, 2);
    EXPECT_NEAR(bounds.width(), 800, 4);
    EXPECT_NEAR(bounds.height(), 800 / 1.618033988749895, 4);
}

TEST_F(FlattenedExport, PlacedSpiralIsScaledFromTheLayoutAsTheScreenShowsIt)
{
    GoldenSpiralModel& spiral = *document.goldenSpiralModel();
    spiral.setIsEnabled(true);
    spiral.setGoldenSpiralPosition({200, 150});
    spiral.setGoldenSpiralScale(0.5);
    // Laid out at 400 × 300: the frame is 400 × 247.2 at scale 1, so 200 × 123.6 around
    // (200, 150) on screen; the export at twice the size doubles both (the lines, twice as
    // thick too, add a few pixels).
    QRect bounds = drawnBounds(renderFlattened(document, QImage(), {800, 600}, {400, 300}));
    EXPECT_NEAR(bounds.center().x(), 400, 3);
    EXPECT_NEAR(bounds.center().y(), 300, 3);
    EXPECT_NEAR(bounds.width(), 400, 8);
    EXPECT_NEAR(bounds.height(), 400 / 1.618033988749895, 8);

    // A quarter turn swaps width and height, while the centre must stay where the spiral was
    // placed.
    spiral.setRotationAngle(std::numbers::pi / 2);
    bounds = drawnBounds(renderFlattened(document, QImage(), {800, 600}, {400, 300}));
    EXPECT_NEAR(bounds.width(), 400 / 1.618033988749895, 8);
    EXPECT_NEAR(bounds.height(), 400, 8);
    EXPECT_NEAR(bounds.center().x(), 400, 3);

    // The spiral's own flip mirrors it about the picture's centre, as on screen.
    spiral.setRotationAngle(0);
    spiral.setGoldenSpiralPosition({100, 150});
    const QImage plain = renderFlattened(document, QImage(), {800, 600}, {400, 300});
    spiral.setIsHorizontallyFlipped(true);
    const QImage mirrored = renderFlattened(document, QImage(), {800, 600}, {400, 300});
    // Position 100 in a layout 400 wide mirrors to 300, which doubles to 600 in the export.
    EXPECT_NEAR(drawnBounds(mirrored).center().x(), 600, 3);
    int same = 0;
    int differ = 0;
    // Samples every seventh row to save time, 86 rows of 800 pixels. The ratio below lets about
    // one pixel in 21 differ, which leaves room for antialiased edges that round differently when
    // mirrored.
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; ++x) {
            const bool mirroredPixelMatches = qAlpha(mirrored.pixel(x, y)) == qAlpha(plain.pixel(799 - x, y));
            (mirroredPixelMatches ? same : differ)++;
        }
    EXPECT_GT(same, differ * 20);
    // Much of both images is transparent and matches anyway, so this also requires that the flip
    // changed the drawing.
    EXPECT_NE(mirrored, plain);

    spiral.setIsEnabled(false);
    EXPECT_TRUE(drawnBounds(renderFlattened(document, QImage(), {800, 600}, {400, 300})).isEmpty());
}

TEST(GalleryThumbnail, ShrinksOnlyWhatIsLargerThan700)
{
    EXPECT_EQ(GalleryThumbnail::shrunk(filled(4000, 3000, Qt::gray)).size(), QSize(700, 525));
    EXPECT_EQ(GalleryThumbnail::shrunk(filled(3000, 4000, Qt::gray)).size(), QSize(525, 700));
    EXPECT_EQ(GalleryThumbnail::shrunk(filled(600, 400, Qt::gray)).size(), QSize(600, 400));
    // The longer side is brought to 700 and the other follows in proportion: 2 × 700 / 701 rounds
    // back to 2.
    EXPECT_EQ(GalleryThumbnail::shrunk(filled(701, 2, Qt::gray)).size(), QSize(700, 2));
    // In proportion the height would be 0.28, which rounds to 0 and would give an empty image, so
    // it is held at 1.
    EXPECT_EQ(GalleryThumbnail::shrunk(filled(5000, 2, Qt::gray)).size(), QSize(700, 1));
}

TEST(GalleryThumbnail, EveryUpdateWritesAFreshFileAndRemovesThePreviousOne)
{
    test::DataFolder data;
    const auto document = MainScreenViewModel::create(test::samplePicture(3, 1000, 500), data.folders());
    ASSERT_FALSE(document->galleryThumbnailFileName());

    updateGalleryThumbnail(*document);
    const auto first = document->galleryThumbnailFileName();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->endsWith(QLatin1String(".jpg")));
    // The document stores a bare file name; the folders turn it into a path. The path is kept now
    // because the next update replaces the name.
    const QString firstPath = *data.folders().thumbnailFile(*first);
    EXPECT_EQ(PictureFiles::read(firstPath).size(), QSize(700, 350));

    updateGalleryThumbnail(*document);
    const auto second = document->galleryThumbnailFileName();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_FALSE(QFile::exists(firstPath));
    // The folder listing also catches stray files that the document does not name.
    EXPECT_EQ(QDir(data.folders().thumbnailFolder()).entryList(QDir::Files), QStringList{*second});
}

TEST(GalleryThumbnail, SavingKeepsTheOldThumbnailUntilTheCollectionIsWritten)
{
    test::DataFolder data;
    const auto document = MainScreenViewModel::create(test::samplePicture(4, 120, 90), data.folders());
    ModelFileManager store(data.folders());
    ASSERT_TRUE(CollectionActions::saveFromEditing(store, *document));
    const auto saved = document->galleryThumbnailFileName();
    ASSERT_TRUE(saved);

    // A store whose collection file cannot be written: its folder is a file.
    data.write(QStringLiteral("blocked"), "not a folder");
    test::CapturedLog log;
    // Takes its first folder from the blocked path but keeps the working cache folder, so the
    // failure comes from writing the collection.
    ModelFileManager blocked(AppFolders{data.path(QStringLiteral("blocked")), data.folders().cache});
    EXPECT_FALSE(CollectionActions::saveFromEditing(blocked, *document));
    EXPECT_EQ(document->galleryThumbnailFileName(), saved) << "the stored document still names it";
    // The failed save may leave neither a new thumbnail behind nor the old one deleted, since the
    // collection written earlier still refers to the old one.
    EXPECT_EQ(QDir(data.folders().thumbnailFolder()).entryList(QDir::Files), QStringList{*saved});
}

} // namespace
} // namespace quillmere
