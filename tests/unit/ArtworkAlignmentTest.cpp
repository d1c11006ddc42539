// "Align Automatically", "Straighten Photo" and "Show Differences" on simulated photos of a
// drawing made from the reference (tests/support/SimulatedArtworkPhoto.h): the true corners
// and the region drawn out of proportion are known.

#include "adjust/AlignedPlacement.h"
#include "adjust/ArtworkAlignment.h"
#include "imaging/AlignArtwork.h"
#include "imaging/ArtworkDifferenceLayer.h"
#include "imaging/ArtworkDifferences.h"
#include "imaging/StraightenArtwork.h"
#include "models/MainScreenViewModel.h"
#include "support/SimulatedArtworkPhoto.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Loaded and scaled once, on the first call, then shared by the tests as the single measure for
// all reference coordinates. Fitting into 640 × 640 keeps the proportions, so only the longer side
// is sure to be 640.
const QImage& reference()
{
    static const QImage picture = QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"))
                                      .scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

const std::vector<double> fourGroups{0.25, 0.5, 0.75};

// Both distortions are set to zero, which leaves a view that a plain rectangle can describe; the
// other options keep their defaults.
testing::SimulatedPhotoOptions straightOn()
{
    testing::SimulatedPhotoOptions options;
    options.keystone = 0;
    options.rotationDegrees = 0;
    return options;
}

// The worst distance, in percent of the diagonal, between the reference's corners and where
// the found fit brings the photo's view of them back.
double cornerError(const testing::SimulatedPhoto& shot, const cv::Matx33d& fit)
{
    // The corners go through the known mapping into the photo and through the found fit back
    // again, so a perfect fit returns them unchanged and gives 0. The fit must therefore map photo
    // to reference, the opposite way to referenceToPhoto. On a 640 × 480 reference the diagonal is
    // 800, so a worst corner 8 pixels off gives 1.
    const double w = reference().width();
    const double h = reference().height();
    const std::vector<cv::Point2d> corners{{0, 0}, {w, 0}, {w, h}, {0, h}};
    const auto back = mapPoints(fit, mapPoints(shot.referenceToPhoto, corners));
    double worst = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        worst = std::max(worst, std::hypot(back[i].x - corners[i].x, back[i].y - corners[i].y));
    return 100 * worst / std::hypot(w, h);
}

TEST(AlignArtwork, FindsTheDrawingInAPhotoAndSaysWhenItNeedsStraightening)
{
    struct Case
    {
        const char* name;
        testing::SimulatedPhotoOptions options;
        bool needsStraightening;
    };
    // The empty braces keep the default options, which stand for the angled view. Both cases must
    // be found equally well; they differ in whether straightening is asked for.
    for (const Case& c : {Case{"at an angle", {}, true}, Case{"straight on", straightOn(), false}}) {
        SCOPED_TRACE(c.name);
        const testing::SimulatedPhoto shot = testing::simulateArtworkPhoto(reference(), c.options);
        const AlignmentResult result = alignArtwork(reference(), shot.photo);
        ASSERT_TRUE(result.alignment) << result.failure.toStdString();
        EXPECT_LT(cornerError(shot, result.alignment->homography), 1.0);
        EXPECT_EQ(result.alignment->needsStraightening, c.needsStraightening);
        if (!c.needsStraightening) {
            // The rectangle the overlay can show is then the whole fit: the photo's corners
            // of the sheet land on the reference's.
            const cv::Matx33d toPhoto = shot.referenceToPhoto;
            // Two opposite corners are enough here, since a rectangle without rotation is fixed by
            // them.
            const auto corner = mapPoints(toPhoto, {{0, 0}, {double(reference().width()), double(reference().height())}});
            const QRectF placed = result.alignment->placedRect;
            // placedRect is where the whole photo lies in reference coordinates, so sx and sy are
            // reference pixels per photo pixel. With the rectangle starting at −100 and sx 0.5, a
            // sheet corner at photo x 200 lands on −100 + 0.5 × 200 = 0, the reference's left
            // edge.
            const double sx = placed.width() / shot.photo.width();
            const double sy = placed.height() / shot.photo.height();
            const double tolerance = 0.01 * std::hypot(reference().width(), reference().height());
            EXPECT_NEAR(placed.x() + sx * corner[0].x, 0, tolerance);
            EXPECT_NEAR(placed.y() + sy * corner[0].y, 0, tolerance);
            EXPECT_NEAR(placed.x() + sx * corner[1].x, reference().width(), tolerance);
            EXPECT_NEAR(placed.y() + sy * corner[1].y, reference().height(), tolerance);
        }
    }
}

// A null image has to end in the same way as a picture without a match: no alignment, and a reason
// that is not empty and fits on one line.
TEST(AlignArtwork, NoFitForAnUnrelatedPhotoOrAnEmptyOne)
{
    for (const QImage& photo : {testing::unrelatedPhoto(QSize(1000, 750)), QImage()}) {
        const AlignmentResult result = alignArtwork(reference(), photo);
        EXPECT_FALSE(result.alignment);
        EXPECT_FALSE(result.failure.isEmpty());
        EXPECT_FALSE(result.failure.contains(QLatin1Char('\n')));
    }
}

TEST(ArtworkDifferences, MarkTheRegionDrawnOutOfProportionAndLittleElse)
{
    const testing::SimulatedPhoto shot = testing::simulateArtworkPhoto(reference());
    const AlignmentResult result = alignArtwork(reference(), shot.photo);
    ASSERT_TRUE(result.alignment);
    // The comparison needs both pictures in the same frame, so the photo is first warped with the
    // fit found above. Only the proportions are checked afterwards, not the exact size.
    const QImage straightened = straightenArtwork(shot.photo, result.alignment->homography, reference().size());
    ASSERT_FALSE(straightened.isNull());
    EXPECT_NEAR(double(straightened.width()) / straightened.height(),
                double(reference().width()) / reference().height(), 0.01);

    const ArtworkDifferences map = artworkDifferences(reference(), straightened, fourGroups);
    ASSERT_FALSE(map.picture.isNull());
    // The four masks are joined so that a pixel marked in several of them counts once.
    cv::Mat marked = map.lighter | map.darker | map.referenceOutline | map.artworkOutline;
    // The changed region at the map's size, with the room an outline of it takes.
    const double factor = double(marked.cols) / reference().width();
    const QRectF changed = shot.changedRegion;
    // The margin is 3 % of the map's diagonal, 24 pixels on a 640 × 480 map. It is added twice to
    // the width and height because the origin has already moved back by one margin.
    const double room = 0.03 * std::hypot(marked.cols, marked.rows);
    const cv::Rect inside(int(changed.x() * factor - room), int(changed.y() * factor - room),
                          int(changed.width() * factor + 2 * room), int(changed.height() * factor + 2 * room));
    const double all = cv::countNonZero(marked);
    // The rectangle is cut to the map first, because OpenCV throws on a region that reaches
    // outside the matrix.
    const double within = cv::countNonZero(marked(inside & cv::Rect(0, 0, marked.cols, marked.rows)));
    // This has to be an ASSERT: with marks inside the region, `all` cannot be zero in the division
    // below.
    ASSERT_GT(within, 0.02 * inside.area()) << "the changed region is marked";
    EXPECT_GT(within / all, 0.6) << "most marks lie in the changed region: " << within << " of " << all;

    // The drawing laid over itself departs nowhere.
    const ArtworkDifferences none = artworkDifferences(shot.drawing, shot.drawing, fourGroups);
    EXPECT_EQ(cv::countNonZero(none.lighter | none.darker | none.referenceOutline | none.artworkOutline), 0);
}

TEST(AlignedPlacement, ThePlacementShowsTheArtworkOverTheRectangle)
{
    // Placing and reading back agree whatever the area the reference is shown in.
    const QSizeF referenceSize(800, 600);
    // The rectangle starts above the reference and ends below it (−40 to 660 against a height of
    // 600), and its 5:7 shape matches neither artwork, so width and height need separate scales.
    const QRectF rect(120, -40, 500, 700);
    // The areas show the reference at 1, 0.5 and 1.25 times its size, all in its own 4:3
    // proportions.
    for (const QSizeF area : {QSizeF(800, 600), QSizeF(400, 300), QSizeF(1000, 750)}) {
        for (const QSizeF artwork : {QSizeF(4000, 3000), QSizeF(900, 1600)}) {
            PinchToZoomViewModel record;
            // The record starts with a leftover zoom and pan, so the placement has to come out
            // right on a record that was already in use.
            record.setScale(3);
            record.setOffset({12, 7});
            placeArtwork(record, rect, referenceSize, area, artwork);
            const QTransform t = artworkToReference(record, referenceSize, area, artwork);
            const QPointF topLeft = t.map(QPointF(0, 0));
            const QPointF bottomRight = t.map(QPointF(artwork.width(), artwork.height()));
            EXPECT_NEAR(topLeft.x(), rect.left(), 1e-6);
            EXPECT_NEAR(topLeft.y(), rect.top(), 1e-6);
            EXPECT_NEAR(bottomRight.x(), rect.right(), 1e-6);
            EXPECT_NEAR(bottomRight.y(), rect.bottom(), 1e-6);
        }
    }
}

// GoogleTest builds a new fixture for each test, so each starts with its own folder and document.
// `data` is declared before `document` because the document is created in its folders, and it is
// destroyed after it.
class Straightening : public ::testing::Test
{
protected:
    test::DataFolder data;
    DocumentPtr document = MainScreenViewModel::create(test::samplePicture(1, 64, 48), data.folders());

    // False for a missing name or path as well as for a missing file. An expected false therefore
    // shows a deletion only where the same name was seen to exist before.
    bool exists(const std::optional<QString>& name) const
    {
        const auto path = name ? document->folders().documentFile(*name) : std::nullopt;
        return path && QFileInfo::exists(*path);
    }
};

TEST_F(Straightening, KeepsThePhotoUntilUndoneOrReplaced)
{
    using namespace ArtworkAlignmentActions;
    // The photo is 80 × 60 and the straightened pictures are 64 × 48, so the size alone tells
    // later which of them the document holds. Opacity and width scale are moved to 0.35 and 0.5 to
    // show which one survives straightening.
    document->setArtworkToCompareImage(test::samplePicture(2, 80, 60));
    document->compareModel()->setArtworkOpacity(0.35);
    document->artworkComparePinchToZoomViewModel()->setWidthScale(0.5);
    // The names are copied at each stage, since storing and undoing change what the document
    // returns.
    const std::optional<QString> taken = document->artworkFileName();

    ASSERT_TRUE(storeStraightened(*document, test::samplePicture(3, 64, 48)));
    const std::optional<QString> first = document->artworkFileName();
    const std::optional<QString> kept = document->compareModel()->originalArtworkFileName();
    EXPECT_TRUE(exists(kept) && exists(first));
    EXPECT_FALSE(exists(taken)) << "the photo is kept under a name of its own";
    EXPECT_EQ(document->compareModel()->artworkOpacity(), 0.35) << "straightening keeps the opacity";
    EXPECT_EQ(document->artworkComparePinchToZoomViewModel()->widthScale(), 1.0) << "over the whole picture";

    // Straightening again keeps the photo as taken, not the first straightened copy.
    ASSERT_TRUE(storeStraightened(*document, test::samplePicture(4, 64, 48)));
    EXPECT_EQ(document->compareModel()->originalArtworkFileName(), kept);
    EXPECT_FALSE(exists(first));

    const std::optional<QString> second = document->artworkFileName();
    // Undo makes the photo the artwork again and leaves neither the second straightened file nor
    // the kept name behind, so there is nothing more to undo.
    ASSERT_TRUE(undoStraighten(*document));
    EXPECT_TRUE(exists(document->artworkFileName()));
    EXPECT_FALSE(exists(second));
    EXPECT_FALSE(exists(kept));
    EXPECT_FALSE(canUndoStraighten(*document));
    ASSERT_TRUE(document->artworkToCompareImage());
    EXPECT_EQ(document->artworkToCompareImage()->size(), QSize(80, 60));
    EXPECT_EQ(document->compareModel()->artworkOpacity(), 0.35);

    // A new artwork drops a kept photo with the artwork it belonged to.
    ASSERT_TRUE(storeStraightened(*document, test::samplePicture(5, 64, 48)));
    // Asserted to exist first, so the false after the replacement means that the file was really
    // removed.
    const std::optional<QString> keptAgain = document->compareModel()->originalArtworkFileName();
    ASSERT_TRUE(exists(keptAgain));
    document->setArtworkToCompareImage(test::samplePicture(6, 64, 48));
    EXPECT_FALSE(exists(keptAgain));
    EXPECT_FALSE(canUndoStraighten(*document));
}

} // namespace
} // namespace quillmere
