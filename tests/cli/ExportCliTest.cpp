/*
 * Drives the export command against a temporary data folder and judges it by exit code, output
 * streams and the files left on disk. A test first imports one generated photo, which becomes
 * document 0, then changes its settings with set, exports it and reads the result back as an
 * image. Settings pass from one command to the next through the data folder, so the import has to
 * come first. The last test leaves export aside and follows the gallery thumbnail through a save.
 */
#include "models/ValueCodecs.h"
#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::CliResult;

class ExportCli : public ::testing::Test
{
protected:
    test::DataFolder data;
    QTemporaryDir outputs;

    CliResult run(const QStringList& arguments) const { return test::runCli(data.folders(), arguments); }

    // The ASSERT macro returns from the function it stands in, so this helper has to return void.
    void importPhoto(int width, int height)
    {
        const QString photo = test::writeSamplePicture(outputs.filePath(QStringLiteral("photo.jpg")), 7, width, height);
        ASSERT_EQ(run({QStringLiteral("import"), photo}).exitCode, 0);
    }

    // Reads the stored state through the show command instead of opening models.json, and covers
    // document 0 alone.
    Json shown() const
    {
        return Json::parse(run({QStringLiteral("show"), QStringLiteral("0")}).out.toStdString());
    }

    QString out(const QString& name) const { return outputs.filePath(name); }
};

TEST_F(ExportCli, WritesTheFlattenedPictureInTheFormatOfTheName)
{
    importPhoto(300, 200);
    ASSERT_EQ(run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("plain.png")}).exitCode, 0);
    const QImage plain(out("plain.png"));
    EXPECT_EQ(plain.size(), QSize(300, 200));

    // An 8:10 crop of 300 × 200 keeps the full height and takes 200 × 8 / 10 = 160 pixels of
    // width. Horizontal lines are set to zero because the pixels checked below lie on row 100, the
    // middle one, where a horizontal line would turn the neighbours red too.
    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("adjustModel.isCropEnabled=true"),
                   QStringLiteral("adjustModel.cropAspectRatioPreset=\"canvas8x10\""),
                   QStringLiteral("gridModel.isEnabled=true"), QStringLiteral("gridModel.horizontalLinesCount=0"),
                   QStringLiteral("gridModel.linesColour=[1,0,0,1]")})
                  .exitCode,
              0);
    const CliResult exported = run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("--display"),
                              QStringLiteral("80x100"), QStringLiteral("-o"), out("cropped.jpg")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.isEmpty());
    const QImage asJpeg(out("cropped.jpg"));
    // The size is that of the crop in picture pixels, not the 80 × 100 given to --display.
    EXPECT_EQ(asJpeg.size(), QSize(160, 200));
    EXPECT_FALSE(asJpeg.hasAlphaChannel());

    // The same export again as PNG: its compression is lossless, so exact colours can be compared,
    // which JPEG would blur.
    ASSERT_EQ(run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("cropped.png"),
                   QStringLiteral("--display"), QStringLiteral("80x100")})
                  .exitCode,
              0);
    const QImage cropped(out("cropped.png"));
    EXPECT_EQ(cropped.size(), QSize(160, 200));
    // The grid's middle line, 2 points wide at twice the shown size: pixels 79 and 80.
    for (int x : {79, 80})
        EXPECT_EQ(cropped.pixel(x, 100), qRgb(255, 0, 0)) << x;
    EXPECT_NE(cropped.pixel(78, 100), qRgb(255, 0, 0));
    EXPECT_NE(cropped.pixel(81, 100), qRgb(255, 0, 0));
}

TEST_F(ExportCli, FailuresSayWhyAndWriteNothing)
{
    importPhoto(120, 90);
    const QByteArray before = data.read(QStringLiteral("models.json"));
    // In order: no output, no index, an index past the single document, an index that is no
    // number, a GIF name, a display size without its second number, a negative display size, an
    // unknown option, and a folder that does not exist.
    const QStringList failing[] = {
        {QStringLiteral("export"), QStringLiteral("0")},
        {QStringLiteral("export"), QStringLiteral("-o"), out("x.png")},
        {QStringLiteral("export"), QStringLiteral("3"), QStringLiteral("-o"), out("x.png")},
        {QStringLiteral("export"), QStringLiteral("zero"), QStringLiteral("-o"), out("x.png")},
        {QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("x.gif")},
        {QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("x.png"), QStringLiteral("--display"),
         QStringLiteral("390")},
        {QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("x.png"), QStringLiteral("--display"),
         QStringLiteral("-3x4")},
        {QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("x.png"), QStringLiteral("--frobnicate")},
        {QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("missing/folder/x.png")},
    };
    for (const QStringList& arguments : failing) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Checked once after the loop: a file left by whichever case names x.png would still be there.
    EXPECT_FALSE(QFile::exists(out("x.png")));
    EXPECT_EQ(data.read(QStringLiteral("models.json")), before);

    // A document whose picture file is gone cannot be exported.
    ASSERT_TRUE(QFile::remove(data.path(QString::fromStdString(shown()["imageFileName"].get<std::string>()))));
    // The index and output name are valid here, so the missing picture is what makes the command
    // fail.
    const CliResult gone = run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out("x.png")});
    EXPECT_EQ(gone.exitCode, 2);
    EXPECT_FALSE(QFile::exists(out("x.png")));
}

TEST_F(ExportCli, EverySaveWritesAFreshThumbnailAndRemovesTheOldOne)
{
    // Both sides are halved in the thumbnail, 1400 × 700 to 700 × 350, which keeps the 2:1 shape.
    importPhoto(1400, 700);
    const Json first = shown()["galleryThumbnailFileName"];
    ASSERT_TRUE(first.is_string());
    const QString firstName = QString::fromStdString(first.get<std::string>());
    // Resolved before the next save, because the check for removal needs the old path after the
    // document has moved on to a new name.
    const QString firstPath = *data.folders().thumbnailFile(firstName);
    EXPECT_EQ(QImage(firstPath).size(), QSize(700, 350));

    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("phiGridModel.isEnabled=true")}).exitCode,
              0);
    const QString secondName = QString::fromStdString(shown()["galleryThumbnailFileName"].get<std::string>());
    EXPECT_NE(secondName, firstName);
    EXPECT_FALSE(QFile::exists(firstPath));
    // Comparing the whole folder listing also catches a stray third file, which the two checks
    // above would miss.
    EXPECT_EQ(QDir(data.folders().thumbnailFolder()).entryList(QDir::Files), QStringList{secondName});
}

} // namespace
} // namespace quillmere
