/*
 * Renders one small photo through the document's own image processing and compares the result with
 * stored pictures, allowing for small differences. Each test passes its settings to `render`,
 * which applies them, lets queued work finish and returns the processed picture. `expectGolden`
 * then compares it pixel by pixel, or replaces the stored picture when the update variable is set.
 * A mismatch leaves the actual picture beside the expected one for viewing.
 */
#include "models/MainScreenViewModel.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace quillmere {
namespace {

const QString dataFolder = QStringLiteral(QUILLMERE_TEST_DATA);

// Pixels may differ by this much per channel (other JPEG or rounding paths), and a few
// pixels on edges by more.
constexpr int tolerance = 4;
// A share of all pixels: for a picture of 150 × 100 up to 75 of the 15000 may exceed the
// tolerance.
constexpr double allowedOutliers = 0.005;

// Compares with the expected picture in tests/data/golden; on a mismatch writes the actual
// picture beside it as NAME.actual.png. QUILLMERE_UPDATE_GOLDEN=1 writes the expected ones.
void expectGolden(const QImage& actual, const QString& name)
{
    const QString expectedPath = dataFolder + QStringLiteral("/golden/") + name + QStringLiteral(".png");
    const QString actualPath = dataFolder + QStringLiteral("/golden/") + name + QStringLiteral(".actual.png");
    // Both pictures are brought to the same four bytes per pixel, which the loop below relies on.
    const QImage shown = actual.convertToFormat(QImage::Format_RGBA8888);
    // Unset, 0 or text that is not a number all read as 0 and lead to the comparison.
    if (qEnvironmentVariableIntValue("QUILLMERE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(shown.save(expectedPath));
        return;
    }
    // A missing expected file gives a null picture of size 0 × 0, so it fails as a size mismatch
    // and the actual picture is still written.
    const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_RGBA8888);
    qsizetype outliers = 0;
    bool sameSize = expected.size() == shown.size();
    if (sameSize) {
        for (int y = 0; y < shown.height(); ++y) {
            const uchar* a = shown.constScanLine(y);
            const uchar* e = expected.constScanLine(y);
            for (int i = 0; i < 4 * shown.width(); i += 4) {
                // The worst channel decides, so a pixel counts once at most: differences of 4, 4,
                // 4 and 0 pass, a single 5 is an outlier.
                int worst = 0;
                for (int c = 0; c < 4; ++c)
                    worst = std::max(worst, std::abs(a[i + c] - e[i + c]));
                outliers += worst > tolerance;
            }
        }
    }
    const bool matches = sameSize && outliers <= allowedOutliers * double(shown.width()) * shown.height();
    // A match removes the picture left by an earlier failure, so one that is still there belongs
    // to a mismatch.
    if (!matches)
        shown.save(actualPath);
    else
        QFile::remove(actualPath);
    // When the sizes differ no pixels are compared and the message reports 0.
    EXPECT_TRUE(matches) << name.toStdString() << ": " << outliers << " pixels differ; actual picture written to "
                         << actualPath.toStdString();
}

class RenderGolden : public ::testing::Test
{
protected:
    test::DataFolder data;
    // A photo of a coffee cup (CC0, see tests/data/README.md), 150 × 100.
    std::shared_ptr<MainScreenViewModel> document =
        MainScreenViewModel::create(QImage(dataFolder + QStringLiteral("/coffee-150x100.png")), data.folders());

    QImage render(const std::function<void(MainScreenViewModel&)>& settings)
    {
        settings(*document);
        // Work queued by the setters has to finish before the picture is requested, or it could be
        // made from settings that are half applied.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return document->processedImage();
    }
};

TEST_F(RenderGolden, ValuesAlone)
{
    expectGolden(render([](MainScreenViewModel& d) { d.valuesModel()->setIsValueVisualisationEnabled(true); }),
                 QStringLiteral("values"));
}

TEST_F(RenderGolden, OutlineWithASelectedStep)
{
    expectGolden(render([](MainScreenViewModel& d) {
                     d.valuesModel()->setIsValueVisualisationEnabled(true);
                     d.valuesModel()->setSelectionColor({1, 0.2, 0.1, 1});
                     // The hands are changed in a copy and set back as a whole. Index 5 is the
                     // sixth step, drawn over the outline in the selection colour.
                     HandList hands = d.valuesModel()->hands();
                     hands[5].isSelected = true;
                     d.valuesModel()->setHands(hands);
                     d.outlineModel()->setIsOutlineEnabled(true);
                 }),
                 QStringLiteral("outline-selected"));
}

TEST_F(RenderGolden, ShapeSimplification)
{
    expectGolden(render([](MainScreenViewModel& d) {
                     d.shapeSimplificationModel()->setIsShapeSimplificationEnabled(true);
                     // Differs from the default of 30, so the stored picture also shows that the
                     // radius is used.
                     d.shapeSimplificationModel()->setShapeSimplificationRadius(20);
                 }),
                 QStringLiteral("shapes"));
}

TEST_F(RenderGolden, BlackAndWhiteBlurred)
{
    expectGolden(render([](MainScreenViewModel& d) {
                     d.adjustModel()->setIsBlackAndWhite(true);
                     d.blurModel()->setIsBlurEnabled(true);
                     // A small radius keeps enough detail in so small a picture for a change to
                     // show.
                     d.blurModel()->setBlurRadius(2);
                 }),
                 QStringLiteral("black-and-white-blur"));
}

} // namespace
} // namespace quillmere
