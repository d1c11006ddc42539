// compare INDEX ARTWORK [--align]: the artwork photo is stored and, with --align, placed where
// it lies on the reference, straightened when taken at an angle; with no fit one line says
// so and the placement stays. export draws the differences when they are on.

#include "cli/CliRunner.h"
#include "support/SimulatedArtworkPhoto.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class CompareCli : public ::testing::Test
{
protected:
    test::DataFolder data;
    QTemporaryDir inputs;
    const QImage reference = QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"))
                                 .scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    test::CliResult run(const QStringList& arguments) const { return test::runCli(data.folders(), arguments); }
    QString saved(const QImage& picture, const QString& name) const
    {
        const QString path = inputs.filePath(name);
        picture.save(path, nullptr, 95);
        return path;
    }
    nlohmann::json shown() const
    {
        return nlohmann::json::parse(run({QStringLiteral("show"), QStringLiteral("0")}).out.toStdString());
    }
    QString name(const nlohmann::json& value) const
    {
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    }
};

TEST_F(CompareCli, AlignsStraightensOrSaysThereIsNoFit)
{
    ASSERT_EQ(run({QStringLiteral("import"), saved(reference, QStringLiteral("reference.png"))}).exitCode, 0);
    testing::SimulatedPhotoOptions straightOn;
    straightOn.keystone = 0;
    straightOn.rotationDegrees = 0;
    const QString angled = saved(testing::simulateArtworkPhoto(reference).photo, QStringLiteral("angled.jpg"));
    const QString straight = saved(testing::simulateArtworkPhoto(reference, straightOn).photo, QStringLiteral("straight.jpg"));
    const QString unrelated = saved(testing::unrelatedPhoto(QSize(800, 600)), QStringLiteral("unrelated.jpg"));

    // At an angle: straightened, the photo as taken kept, the overlay over the whole picture.
    const test::CliResult first = run({QStringLiteral("compare"), QStringLiteral("0"), angled, QStringLiteral("--align")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QLatin1String("straightened"))) << first.out.toStdString();
    nlohmann::json document = shown();
    const QString taken = name(document["compareModel"]["originalArtworkFileName"]);
    const QString straightened = name(document["artworkFileName"]);
    EXPECT_TRUE(QFile::exists(data.path(taken)));
    EXPECT_TRUE(QFile::exists(data.path(straightened)));
    EXPECT_EQ(document["artworkComparePinchToZoomViewModel"]["widthScale"], 1.0);

    // Straight on: placed, not straightened; the previous artwork's files go.
    const test::CliResult second = run({QStringLiteral("compare"), QStringLiteral("0"), straight, QStringLiteral("--align")});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.startsWith(QLatin1String("aligned"))) << second.out.toStdString();
    EXPECT_FALSE(second.out.contains(QLatin1String("straightened")));
    document = shown();
    EXPECT_TRUE(document["compareModel"]["originalArtworkFileName"].is_null()
                || !document["compareModel"].contains("originalArtworkFileName"));
    EXPECT_FALSE(QFile::exists(data.path(taken)));
    EXPECT_FALSE(QFile::exists(data.path(straightened)));
    // The sheet fills only part of the photo, so the photo is shown larger than the picture,
    // and unstretched: it was taken straight on.
    const double widthScale = document["artworkComparePinchToZoomViewModel"]["widthScale"].get<double>();
    const double heightScale = document["artworkComparePinchToZoomViewModel"]["heightScale"].get<double>();
    EXPECT_GT(heightScale, 1.2);
    EXPECT_NEAR(widthScale / heightScale, 1.0, 0.02);

    // Unrelated: one line, the placement as it was.
    const auto placement = document["artworkComparePinchToZoomViewModel"];
    const test::CliResult none = run({QStringLiteral("compare"), QStringLiteral("0"), unrelated, QStringLiteral("--align")});
    ASSERT_EQ(none.exitCode, 0) << none.err.toStdString();
    EXPECT_EQ(none.out.count(QLatin1Char('\n')), 1) << none.out.toStdString();
    EXPECT_EQ(shown()["artworkComparePinchToZoomViewModel"], placement);

    // Differences in the export.
    ASSERT_EQ(run({QStringLiteral("compare"), QStringLiteral("0"), angled, QStringLiteral("--align")}).exitCode, 0);
    const QString plain = inputs.filePath(QStringLiteral("plain.png"));
    const QString marked = inputs.filePath(QStringLiteral("marked.png"));
    ASSERT_EQ(run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), plain}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("compareModel.isShowingDifferences=true")}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), marked}).exitCode, 0);
    const QImage withMap(marked);
    ASSERT_EQ(withMap.size(), QImage(plain).size());
    EXPECT_NE(withMap, QImage(plain));
}

} // namespace
} // namespace quillmere
