#include "imaging/ForegroundSegmenter.h"
#include "imaging/MaskCache.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureFiles.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// These run the real segmentation network, which takes seconds: the network runs once in
// this file, everything else is served by the mask cache or has no model.

namespace quillmere {
namespace {

using test::CapturedLog;
using test::DataFolder;

void runDeferredWork()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A 160 × 160 portrait; see tests/data/README.md for its origin.
QImage portrait()
{
    return PictureFiles::read(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut.jpg"));
}

int alphaAt(const QImage& picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y));
}

TEST(BackgroundRemoval, PortraitKeepsItsSubjectOnATransparentGroundAndIsSegmentedOnce)
{
    ASSERT_TRUE(ForegroundSegmenter::installedModelPath()) << "the segmentation model is installed by scripts/setup";
    DataFolder data;
    const QImage picture = portrait();
    ASSERT_FALSE(picture.isNull());
    const auto document = MainScreenViewModel::create(picture, data.folders());
    ForegroundSegmenter& segmenter = ForegroundSegmenter::shared();
    const int runsBefore = segmenter.runCount();

    document->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(true);
    runDeferredWork();
    const QImage cutOut = document->processedImage();
    ASSERT_EQ(cutOut.size(), picture.size());
    EXPECT_EQ(segmenter.runCount(), runsBefore + 1);
    // The flag behind her (top left) and the dark ground at the top right are removed; her
    // face and her suit are kept.
    EXPECT_LE(alphaAt(cutOut, 2, 2), 10);
    EXPECT_LE(alphaAt(cutOut, 157, 2), 10);
    EXPECT_GE(alphaAt(cutOut, 72, 31), 245);
    EXPECT_GE(alphaAt(cutOut, 80, 120), 245);

    // Another effect toggled: the picture cache is emptied, the mask is not.
    document->blurModel()->setIsBlurEnabled(true);
    runDeferredWork();
    ASSERT_FALSE(document->cachedImage(CacheKey::reference));
    EXPECT_LE(alphaAt(document->processedImage(), 2, 2), 10);
    EXPECT_EQ(segmenter.runCount(), runsBefore + 1);

    // Reopened (as by the gallery or another run of the CLI): the mask is read from its file.
    const auto reopened = MainScreenViewModel::fromJson(document->toJson(), data.folders());
    EXPECT_LE(alphaAt(reopened->processedImage(), 2, 2), 10);
    EXPECT_EQ(segmenter.runCount(), runsBefore + 1);

    // Deleting the document takes its kept mask along.
    const QDir masks(MaskCache::folderIn(data.folders()));
    EXPECT_EQ(masks.entryList(QDir::Files).size(), 1);
    reopened->deleteFiles();
    EXPECT_TRUE(masks.entryList(QDir::Files).isEmpty());
}

TEST(BackgroundRemoval, WithoutAUsableModelThereIsNoMaskAndOneLogLine)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.onnx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a network");
    file.close();

    struct Case { const char* name; std::optional<QString> model; };
    const Case cases[] = {
        {"not installed", std::nullopt},
        {"missing file", dir.filePath(QStringLiteral("absent.onnx"))},
        {"damaged file", damaged},
    };
    const Picture picture(32, 32, CV_8UC4, cv::Scalar::all(128));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedLog log;
        ForegroundSegmenter segmenter(c.model);
        EXPECT_FALSE(segmenter.segment(picture));
        EXPECT_FALSE(segmenter.segment(picture));
        EXPECT_EQ(log.lines().size(), 1);
        EXPECT_EQ(segmenter.runCount(), 0);
    }
}

TEST(BackgroundRemoval, MaskWithoutAnySureSubjectPixelShowsNoSubject)
{
    EXPECT_FALSE(ForegroundSegmenter::hasSubject(Picture(8, 8, CV_8UC1, cv::Scalar(127))));
    Picture oneSurePixel(8, 8, CV_8UC1, cv::Scalar(0));
    oneSurePixel.at<uchar>(3, 3) = 128;
    EXPECT_TRUE(ForegroundSegmenter::hasSubject(oneSurePixel));
    EXPECT_FALSE(ForegroundSegmenter::hasSubject(Picture()));
}

TEST(BackgroundRemoval, InputSizesAreWholeMultiplesOf64WithinTheTrainedSize)
{
    ForegroundSegmenter segmenter(std::nullopt);
    EXPECT_EQ(segmenter.inputSize(), ForegroundSegmenter::defaultInputSize);
    const struct
    {
        int asked, used;
    } cases[] = {{768, 768}, {700, 704}, {64, 128}, {5000, 1024}, {-3, 128}};
    for (const auto& c : cases) {
        segmenter.setInputSize(c.asked);
        EXPECT_EQ(segmenter.inputSize(), c.used) << c.asked;
    }
}

TEST(BackgroundRemoval, PreloadingWithoutAModelIsRefusedQuietlyAfterOneLine)
{
    CapturedLog log;
    ForegroundSegmenter segmenter(std::nullopt);
    EXPECT_FALSE(segmenter.preload());
    EXPECT_FALSE(segmenter.preload());
    EXPECT_FALSE(segmenter.segment(Picture(8, 8, CV_8UC4, cv::Scalar::all(9))));
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_EQ(segmenter.runCount(), 0);
}

} // namespace
} // namespace quillmere
