/*
 * Checks the render command from the outside: a stored photo goes in, and a PNG or a one-line
 * refusal comes out. The success test switches on a setting whose result is easy to predict and
 * counts the distinct colours of the written file. The failure test walks through bad command
 * lines and looks for an output file after each one. Both begin by importing one 80 × 60 photo as
 * document 0.
 */
#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>

namespace quillmere {
namespace {

class RenderCommand : public ::testing::Test
{
protected:
    test::DataFolder data;
    QTemporaryDir outputs;

    // Returns the exit code alone; a caller that wants the error text passes a string, and null
    // drops it.
    int run(const QStringList& arguments, QString* err = nullptr) const
    {
        const test::CliResult result = test::runCli(data.folders(), arguments);
        if (err)
            *err = result.err;
        return result.exitCode;
    }

    void importPhoto() const
    {
        const QString photo = test::writeSamplePicture(outputs.filePath(QStringLiteral("photo.jpg")), 3, 80, 60);
        ASSERT_EQ(run({QStringLiteral("import"), photo}), 0);
    }
};

TEST_F(RenderCommand, WritesTheProcessedPictureAsPngWithAlpha)
{
    importPhoto();
    // Two values leave black and white as the possible colours, which makes the whole picture
    // checkable without a reference image.
    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("valuesModel.numberOfValues=2"),
                   QStringLiteral("valuesModel.isValueVisualisationEnabled=true")}),
              0);
    const QString out = outputs.filePath(QStringLiteral("values.png"));
    QString err;
    ASSERT_EQ(run({QStringLiteral("render"), QStringLiteral("0"), QStringLiteral("-o"), out}, &err), 0)
        << err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks at the file's own signature, so another format saved under a .png name would not pass.
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
    const QImage written(out);
    EXPECT_EQ(written.size(), QSize(80, 60));
    EXPECT_TRUE(written.hasAlphaChannel());
    std::set<QRgb> colours;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            colours.insert(written.pixel(x, y));
    // qRgb gives alpha 255, so equality also demands that each pixel is opaque, although the file
    // has an alpha channel. A single blended edge pixel would add a third colour and fail.
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
}

TEST_F(RenderCommand, FailuresAreOneLineAndWriteNothing)
{
    importPhoto();
    const QString out = outputs.filePath(QStringLiteral("out.png"));
    // In order: no output, an unknown option in place of -o, an index past the single document, an
    // index that is no number, and an output folder that does not exist.
    const QStringList failing[] = {
        {QStringLiteral("render"), QStringLiteral("0")},
        {QStringLiteral("render"), QStringLiteral("0"), QStringLiteral("-x"), out},
        {QStringLiteral("render"), QStringLiteral("4"), QStringLiteral("-o"), out},
        {QStringLiteral("render"), QStringLiteral("zero"), QStringLiteral("-o"), out},
        {QStringLiteral("render"), QStringLiteral("0"), QStringLiteral("-o"), outputs.filePath(QStringLiteral("no/such/folder.png"))},
    };
    for (const QStringList& arguments : failing) {
        QString err;
        EXPECT_EQ(run(arguments, &err), 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
} // namespace quillmere
