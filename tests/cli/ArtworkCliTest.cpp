// set-artwork: a picture becomes a document's artwork, stored beside it, and goes again
// with its file; a refused picture changes nothing.

#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class ArtworkCli : public ::testing::Test
{
protected:
    test::DataFolder data;
    QTemporaryDir inputs;

    test::CliResult run(const QStringList& arguments) const { return test::runCli(data.folders(), arguments); }
    QString picture(const QString& name, int seed) const
    {
        return test::writeSamplePicture(inputs.filePath(name), seed, 120, 90);
    }
    nlohmann::json shown() const
    {
        return nlohmann::json::parse(run({QStringLiteral("show"), QStringLiteral("0")}).out.toStdString());
    }
};

TEST_F(ArtworkCli, SetReplaceAndDeleteTheArtworkWithItsFile)
{
    ASSERT_EQ(run({QStringLiteral("import"), picture(QStringLiteral("reference.jpg"), 1)}).exitCode, 0);
    // Comparison was off and dimmed before: setting an artwork shows it at 0.6.
    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("compareModel.artworkOpacity=0.2")}).exitCode, 0);

    const test::CliResult set = run({QStringLiteral("set-artwork"), QStringLiteral("0"), picture(QStringLiteral("art.png"), 2)});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    nlohmann::json document = shown();
    ASSERT_TRUE(document["artworkFileName"].is_string());
    const QString first = QString::fromStdString(document["artworkFileName"].get<std::string>());
    EXPECT_TRUE(QFile::exists(data.path(first)));
    EXPECT_EQ(document["compareModel"]["isEnabled"], true);
    EXPECT_DOUBLE_EQ(document["compareModel"]["artworkOpacity"].get<double>(), 0.6);

    // A new artwork replaces the old one and its file.
    ASSERT_EQ(run({QStringLiteral("set-artwork"), QStringLiteral("0"), picture(QStringLiteral("art2.png"), 3)}).exitCode, 0);
    const QString second = QString::fromStdString(shown()["artworkFileName"].get<std::string>());
    EXPECT_NE(second, first);
    EXPECT_FALSE(QFile::exists(data.path(first)));
    EXPECT_TRUE(QFile::exists(data.path(second)));

    // Not a picture: one line, nothing changed.
    const QString notes = inputs.filePath(QStringLiteral("notes.png"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QByteArray before = data.read(QStringLiteral("models.json"));
    const test::CliResult refused = run({QStringLiteral("set-artwork"), QStringLiteral("0"), notes});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1) << refused.err.toStdString();
    EXPECT_EQ(data.read(QStringLiteral("models.json")), before);
    EXPECT_TRUE(QFile::exists(data.path(second)));

    ASSERT_EQ(run({QStringLiteral("set-artwork"), QStringLiteral("0"), QStringLiteral("--delete")}).exitCode, 0);
    EXPECT_FALSE(shown()["artworkFileName"].is_string());
    EXPECT_FALSE(QFile::exists(data.path(second)));
    // Deleting again has nothing to do.
    EXPECT_EQ(run({QStringLiteral("set-artwork"), QStringLiteral("0"), QStringLiteral("--delete")}).exitCode, 0);
}

} // namespace
} // namespace quillmere
