// The help and settings screens' C++ without a window: the pictures the articles name
// ship with the program, the full-screen picture's zoom, and what the settings show.

#include "help/HelpArticle.h"
#include "help/HelpTopicList.h"
#include "help/PictureZoom.h"
#include "screens/HelpArticles.h"
#include "screens/HelpTopics.h"
#include "settings/SettingsController.h"
#include "settings/WhatsNewRows.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace quillmere::app {
namespace {

QString resourcePath(const QString& url)
{
    return QUrl(url).toString().replace(QStringLiteral("qrc:"), QStringLiteral(":"));
}

TEST(HelpControllers, EveryPictureTheArticlesNameShipsWithTheProgram)
{
    int pictures = 0;
    for (ToolHelpTopicID topic : HelpTopics::allTopics()) {
        HelpArticle article;
        article.setTopic(topic);
        for (int row = 0; row < article.rowCount(); ++row) {
            const QString url = article.data(article.index(row), HelpArticle::PictureRole).toString();
            if (url.isEmpty())
                continue;
            ++pictures;
            const QImage picture(resourcePath(url));
            EXPECT_FALSE(picture.isNull()) << url.toStdString();
            EXPECT_GT(picture.width(), 200) << url.toStdString();
        }
    }
    EXPECT_EQ(pictures, 20); // 19 names, "tutorial-outline-3" twice
    EXPECT_FALSE(QImage(resourcePath(WhatsNewRows::poster().toString())).isNull());
    EXPECT_GT(QFile(resourcePath(WhatsNewRows::movie().toString())).size(), 10000);
}

TEST(HelpControllers, TheIndexListsTheTopicsInOrder)
{
    HelpTopicList list;
    ASSERT_EQ(list.rowCount(), 14);
    EXPECT_EQ(list.data(list.index(0), HelpTopicList::TitleRole).toString(), QStringLiteral("Values"));
    EXPECT_EQ(list.data(list.index(13), HelpTopicList::TitleRole).toString(), QStringLiteral("Compare Artwork"));
    EXPECT_EQ(list.data(list.index(8), HelpTopicList::SymbolRole).toString(), QStringLiteral("line.diagonal"));
}

// A 400 × 200 picture in a 400 × 400 view fits at 400 × 200, centred.
class PictureZoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zoom.setViewSize({400, 400});
        zoom.setPictureSize({800, 400});
    }
    PictureZoom zoom;
};

TEST_F(PictureZoomTest, DoubleTapZoomsThreeTimesAboutThePointAndBack)
{
    EXPECT_EQ(zoom.frame(), QRectF(0, 100, 400, 200));
    // A tap right of the centre brings that point to the middle, three times larger.
    zoom.doubleTap({300, 200});
    EXPECT_DOUBLE_EQ(zoom.scale(), 3);
    EXPECT_EQ(zoom.frame().size(), QSizeF(1200, 600));
    EXPECT_DOUBLE_EQ(zoom.frame().center().x(), 200 - 100 * 3);
    // Near an edge the picture stops at the view's edge instead of leaving a gap.
    zoom.doubleTap({0, 0});
    EXPECT_DOUBLE_EQ(zoom.scale(), 1);
    zoom.doubleTap({399, 200});
    EXPECT_DOUBLE_EQ(zoom.frame().right(), 400);
    zoom.doubleTap({0, 0});
    EXPECT_EQ(zoom.frame(), QRectF(0, 100, 400, 200));
}

TEST_F(PictureZoomTest, PinchAndWheelStayBetweenOneAndSixTimesAndPanStaysInside)
{
    zoom.pinchBegan({200, 200});
    zoom.pinchChanged(10, {200, 200});
    EXPECT_DOUBLE_EQ(zoom.scale(), PictureZoom::maximumScale);
    zoom.pinchChanged(0.01, {200, 200});
    EXPECT_DOUBLE_EQ(zoom.scale(), 1);
    zoom.pinchChanged(std::numeric_limits<double>::quiet_NaN(), {200, 200});
    EXPECT_DOUBLE_EQ(zoom.scale(), 1);

    for (int i = 0; i < 100; ++i)
        zoom.wheel(120, {200, 200});
    EXPECT_DOUBLE_EQ(zoom.scale(), PictureZoom::maximumScale);
    zoom.panBegan();
    zoom.panChanged({10000, 10000});
    EXPECT_DOUBLE_EQ(zoom.frame().left(), 0);
    EXPECT_DOUBLE_EQ(zoom.frame().top(), 0);
    // A new picture starts fitted again.
    zoom.setPictureSize({400, 400});
    EXPECT_EQ(zoom.frame(), QRectF(0, 0, 400, 400));
}

TEST(HelpControllers, SettingsShowTheVersionTheirPagesAndNoRowWithoutAnAddress)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^v\\S+ - \\d+$")).match(SettingsController::versionText()).hasMatch())
        << SettingsController::versionText().toStdString();
    EXPECT_TRUE(SettingsController::termsText().startsWith(QStringLiteral("# Terms")));
    EXPECT_TRUE(SettingsController::privacyText().contains(QStringLiteral("sends nothing")));
    // This build is given no survey or contact address: those rows are hidden.
    EXPECT_EQ(SettingsController::showsSurvey(), !SettingsController::surveyUrl().isEmpty());
    EXPECT_EQ(SettingsController::showsContact(), !SettingsController::contactUrl().isEmpty());
}

} // namespace
} // namespace quillmere::app
