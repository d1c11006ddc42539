#include "imaging/MaskCache.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::DataFolder;
using test::writeSamplePicture;

// Stands in for the network: counts its runs and marks the masks it makes, so a test can
// tell a kept mask from a fresh one.
struct CountingSegment
{
    int runs = 0;
    MaybePicture operator()(const Picture& picture)
    {
        ++runs;
        return Picture(picture.size(), CV_8UC1, cv::Scalar(runs));
    }
};

struct MaskCacheTest : testing::Test
{
    DataFolder data;
    QString folder = MaskCache::folderIn(data.folders());
    QString picturePath = writeSamplePicture(data.path(QStringLiteral("picture.png")), 1);
    Picture picture = Picture(48, 64, CV_8UC4, cv::Scalar::all(200));
    CountingSegment counting;
    // Captures the fixture, so however often this callable is copied, the runs add up in the one
    // `counting`.
    MaskCache::Segment segment = [this](const Picture& p) { return counting(p); };

    // -1 stands for no mask, since a byte pixel cannot hold it. One pixel is enough because the
    // masks are uniform.
    int maskValue(const MaybePicture& mask) const { return mask ? mask->at<uchar>(0, 0) : -1; }
    QStringList maskFiles() const { return QDir(folder).entryList(QDir::Files); }
};

TEST_F(MaskCacheTest, SegmentsOncePerPictureInMemoryAndAcrossInstances)
{
    MaskCache cache(folder);
    EXPECT_EQ(maskValue(cache.maskFor(picturePath, picture, segment)), 1);
    EXPECT_EQ(maskValue(cache.maskFor(picturePath, picture, segment)), 1);
    EXPECT_EQ(maskFiles().size(), 1);

    // Another process (a reopened document, the CLI again) finds the file.
    MaskCache reopened(folder);
    EXPECT_EQ(maskValue(reopened.maskFor(picturePath, picture, segment)), 1);
    EXPECT_EQ(counting.runs, 1);
}

TEST_F(MaskCacheTest, ChangedPictureIsSegmentedAnew)
{
    MaskCache cache(folder);
    cache.maskFor(picturePath, picture, segment);
    // The path and the picture in memory stay the same, so the cache has to notice the change in
    // the file itself.
    writeSamplePicture(picturePath, 2);
    EXPECT_EQ(maskValue(cache.maskFor(picturePath, picture, segment)), 2);
    // The mask of the old content is left beside the new one.
    EXPECT_EQ(maskFiles().size(), 2);
}

TEST_F(MaskCacheTest, KeptMaskThatDoesNotFitIsNotTrusted)
{
    struct Case { const char* name; QByteArray fileContent; };
    const Case cases[] = {{"damaged file", QByteArray("not a png")}, {"empty file", QByteArray()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingSegment fresh;
        MaskCache first(folder);
        // std::ref makes both caches count in the same `fresh`. With separate copies the second
        // cache's mask would be 1 again, the same as a reused one.
        first.maskFor(picturePath, picture, std::ref(fresh));
        QFile file(QDir(folder).filePath(maskFiles().value(0)));
        // WriteOnly truncates, so the empty case leaves a file of zero bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.fileContent);
        file.close();
        MaskCache second(folder);
        EXPECT_EQ(maskValue(second.maskFor(picturePath, picture, std::ref(fresh))), 2);
        // Clears the folder so that the next case finds its own mask file as the first in the
        // list.
        QDir(folder).removeRecursively();
    }

    // A picture of another size read from the same file (never in practice) is segmented again.
    MaskCache cache(folder);
    cache.maskFor(picturePath, picture, segment);
    // 96 rows by 128 columns, twice the fixture picture each way, so the mask held in memory
    // cannot fit it.
    const Picture larger(96, 128, CV_8UC4, cv::Scalar::all(200));
    EXPECT_EQ(cache.maskFor(picturePath, larger, segment)->size(), larger.size());
    MaskCache reopened(folder);
    EXPECT_EQ(reopened.maskFor(picturePath, picture, segment)->size(), picture.size());
}

TEST_F(MaskCacheTest, WithoutSourceOrFolderNothingIsKeptOnDisk)
{
    MaskCache cache(folder);
    // Without a path there is nothing to recognise the picture by, so memory is not used either
    // and both calls run.
    cache.maskFor(std::nullopt, picture, segment);
    cache.maskFor(std::nullopt, picture, segment);
    EXPECT_EQ(counting.runs, 2);

    MaskCache memoryOnly;
    // The default cache has no folder but still remembers: two calls add one run, from 2 to 3.
    memoryOnly.maskFor(picturePath, picture, segment);
    memoryOnly.maskFor(picturePath, picture, segment);
    EXPECT_EQ(counting.runs, 3);
    EXPECT_TRUE(maskFiles().isEmpty());
}

TEST_F(MaskCacheTest, FailedSegmentationIsNotKept)
{
    MaskCache cache(folder);
    int runs = 0;
    const auto failing = [&](const Picture&) -> MaybePicture { ++runs; return std::nullopt; };
    EXPECT_FALSE(cache.maskFor(picturePath, picture, failing));
    EXPECT_FALSE(cache.maskFor(picturePath, picture, failing));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(maskFiles().isEmpty());
}

TEST_F(MaskCacheTest, RemovingForAPictureDeletesOnlyItsMask)
{
    const QString otherPath = writeSamplePicture(data.path(QStringLiteral("other.png")), 3);
    MaskCache cache(folder);
    cache.maskFor(picturePath, picture, segment);
    cache.maskFor(otherPath, picture, segment);
    ASSERT_EQ(maskFiles().size(), 2);
    MaskCache::removeMaskOf(data.folders(), picturePath);
    // The name of the file left over, its picture's key plus the suffix, shows which mask
    // survived.
    EXPECT_EQ(maskFiles(), QStringList{*MaskCache::keyOf(otherPath) + QStringLiteral(".png")});
}

} // namespace
} // namespace quillmere
