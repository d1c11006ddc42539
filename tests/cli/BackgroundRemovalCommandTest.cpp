#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

// Runs the real segmentation network once (when the document is first saved with background
// removal on, for its thumbnail); every later run of the tool finds the kept mask.

namespace quillmere {
namespace {

class BackgroundRemovalCommand : public ::testing::Test
{
protected:
    test::DataFolder data;
    QTemporaryDir outputs;

    void run(const QStringList& arguments) const
    {
        const test::CliResult result = test::runCli(data.folders(), arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    }

    QImage render(const QString& name) const
    {
        const QString out = outputs.filePath(name);
        run({QStringLiteral("render"), QStringLiteral("0"), QStringLiteral("-o"), out});
        return QImage(out);
    }

    QFileInfoList keptMasks() const
    {
        return QDir(data.folders().cache + QStringLiteral("/ForegroundMasks")).entryInfoList(QDir::Files);
    }
};

TEST_F(BackgroundRemovalCommand, RenderCutsThePortraitOutAndLaterRunsReuseTheMask)
{
    // A 160 × 160 portrait; see tests/data/README.md for its origin.
    const QString portrait = QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut.jpg");
    run({QStringLiteral("import"), portrait});
    run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("backgroundRemovalModel.isRemoveBackgroundEnabled=true")});

    const QImage cutOut = render(QStringLiteral("cut-out.png"));
    ASSERT_EQ(cutOut.size(), QSize(160, 160));
    EXPECT_LE(qAlpha(cutOut.pixel(2, 2)), 10);
    EXPECT_GE(qAlpha(cutOut.pixel(80, 120)), 245);
    const QFileInfoList masks = keptMasks();
    ASSERT_EQ(masks.size(), 1);
    const QDateTime written = masks[0].lastModified();

    // Another effect on, in later runs: the mask file is read, never made again.
    run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("blurModel.isBlurEnabled=true")});
    const QImage blurred = render(QStringLiteral("blurred.png"));
    EXPECT_LE(qAlpha(blurred.pixel(2, 2)), 10);
    ASSERT_EQ(keptMasks().size(), 1);
    EXPECT_EQ(keptMasks()[0].lastModified(), written);

    run({QStringLiteral("delete"), QStringLiteral("0")});
    EXPECT_TRUE(keptMasks().isEmpty());
}

} // namespace
} // namespace quillmere
