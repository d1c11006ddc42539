// Help, settings, What's New and the second language in the real window, as a new user
// meets them: the gear, the tutorials, an article's pictures, the help button beside a
// tool, the sheet after an update, and the screens in French.

#include "WindowHarness.h"

#include "models/AppIdentity.h"
#include "models/MainScreenViewModel.h"
#include "screens/CollectionActions.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

const QString seenKey = QStringLiteral("seenToolHelpTopics");
const QString lastVersionKey = QStringLiteral("lastVersionUsed");

// No sheet from an earlier run: the version was seen and no topic was read.
void freshUser()
{
    QSettings settings;
    settings.setValue(lastVersionKey, quillmere::applicationVersion());
    settings.remove(seenKey);
}

} // namespace

TEST(HelpAndSettings, TheGearLeadsToEveryTutorialAndAnArticleFromTheIndexHasNoClose)
{
    freshUser();
    WindowHarness harness;
    harness.start();

    harness.click(harness.item(QStringLiteral("settingsButton")));
    ASSERT_NE(harness.waitForItem(QStringLiteral("settingsScreen")), nullptr);
    EXPECT_TRUE(harness.item(QStringLiteral("versionText"))->property("text").toString().startsWith('v'));
    QQuickItem* stack = harness.item(QStringLiteral("settingsScreen"));
    // The screens slide in; a click lands where they are once they have stopped.
    const auto slid = [&] { return harness.waitFor([&] { return !stack->property("busy").toBool(); }); };
    harness.click(harness.waitForItem(QStringLiteral("toolTutorialsRow")));
    ASSERT_NE(harness.waitForItem(QStringLiteral("helpIndexScreen")), nullptr);
    slid();

    // Fourteen rows in the index's order (the list makes rows as they scroll into view).
    auto* list = harness.item(QStringLiteral("helpTopicList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 14);
    QQuickItem* first = harness.waitForItem(QStringLiteral("helpTopicRow0"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("text").toString(), QStringLiteral("Values"));

    // The Outlines article: a title, pictures, Back and no Close; reading it marks it read.
    harness.click(harness.waitForItem(QStringLiteral("helpTopicRow1")));
    ASSERT_NE(harness.waitForItem(QStringLiteral("helpDetailScreen")), nullptr);
    slid();
    EXPECT_EQ(harness.item(QStringLiteral("helpArticleTitle"))->property("text").toString(), QStringLiteral("Outlines"));
    EXPECT_EQ(harness.findItem(QStringLiteral("navigationClose")), nullptr);
    EXPECT_NE(harness.findItem(QStringLiteral("navigationBack")), nullptr);
    EXPECT_EQ(QSettings().value(seenKey).toStringList(), QStringList{QStringLiteral("outline")});

    // A picture opens full screen; a double tap zooms it three times; the cross closes it.
    QQuickItem* picture = harness.item(QStringLiteral("helpPicture"));
    ASSERT_NE(picture, nullptr);
    harness.click(picture);
    QQuickItem* zoomed = harness.waitForItem(QStringLiteral("zoomedPicture"));
    ASSERT_NE(zoomed, nullptr);
    ASSERT_TRUE(harness.waitFor([&] { return zoomed->width() > 0; }));
    const double fittedWidth = zoomed->width();
    const QPoint centre = harness.centreOf(zoomed);
    QTest::mouseDClick(harness.window(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(harness.waitFor([&] { return zoomed->width() > 2.9 * fittedWidth; }, 2000)) << zoomed->width();
    harness.click(harness.item(QStringLiteral("zoomClose")));
    EXPECT_TRUE(harness.waitFor([&] { return !harness.findItem(QStringLiteral("zoomablePictureScreen")); }));
    EXPECT_NE(harness.findItem(QStringLiteral("helpDetailScreen")), nullptr);

    // Escape goes back a screen at a time, then closes the settings.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(harness.window(), Qt::Key_Escape);
        QTest::qWait(400);
    }
    EXPECT_TRUE(harness.waitFor([&] { return !harness.findItem(QStringLiteral("settingsScreen")); }));
}

TEST(HelpAndSettings, TheHelpButtonOpensTheToolsArticleWithCloseAndGoesAwayOnceRead)
{
    freshUser();
    WindowHarness harness;
    ModelFileManager store(harness.data().folders());
    ASSERT_TRUE(CollectionActions::saveFromEditing(
        store, *MainScreenViewModel::create(samplePicture(3, 320, 240), harness.data().folders())));
    harness.start();
    harness.application().openStored(0);
    harness.settle();

    QQuickItem* help = harness.waitForItem(QStringLiteral("helpButton"));
    ASSERT_NE(help, nullptr);
    harness.click(help);
    ASSERT_NE(harness.waitForItem(QStringLiteral("helpArticleSheet")), nullptr);
    QQuickItem* close = harness.waitForItem(QStringLiteral("navigationClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(harness.item(QStringLiteral("helpArticleTitle"))->property("text").toString(), QStringLiteral("Values"));
    harness.click(close);
    EXPECT_TRUE(harness.waitFor([&] { return !harness.findItem(QStringLiteral("helpArticleSheet")); }));
    EXPECT_TRUE(harness.waitFor([&] { return !harness.findItem(QStringLiteral("helpButton")); }));
    EXPECT_TRUE(QSettings().value(seenKey).toStringList().contains(QStringLiteral("values")));
}

// After an update What's New shows once, with its movie playing in a loop, or its first
// frame where no media backend can play it; "Continue" ends it for this version.
TEST(HelpAndSettings, WhatsNewShowsOnceAfterAnUpdateWithItsMovie)
{
    QSettings().setValue(lastVersionKey, QStringLiteral("0.0.1"));
    {
        WindowHarness harness;
        harness.start();
        QQuickItem* sheet = harness.waitForItem(QStringLiteral("whatsNewSheet"));
        ASSERT_NE(sheet, nullptr);
        QQuickItem* poster = harness.item(QStringLiteral("whatsNewPoster"));
        ASSERT_NE(poster, nullptr);
        EXPECT_TRUE(harness.waitFor([&] { return poster->property("status").toInt() == 1; })); // Image.Ready
        EXPECT_GT(poster->property("implicitWidth").toDouble(), 0);
        // The movie plays in a loop where the scene graph draws video; offscreen, with the
        // software scene graph, its first frame is what shows.
        EXPECT_TRUE(sheet->property("movieLoops").toBool());
        if (sheet->property("moviePlays").toBool()) {
            EXPECT_TRUE(harness.waitFor([&] { return sheet->property("moviePlaying").toBool() ||
                                                     sheet->property("movieFailed").toBool(); }));
        }
        harness.click(harness.item(QStringLiteral("whatsNewContinue")));
        EXPECT_TRUE(harness.waitFor([&] { return !harness.findItem(QStringLiteral("whatsNewSheet")); }));
        EXPECT_EQ(QSettings().value(lastVersionKey).toString(), quillmere::applicationVersion());
    }
    WindowHarness again;
    again.start();
    QTest::qWait(300);
    EXPECT_EQ(again.findItem(QStringLiteral("whatsNewSheet")), nullptr);
}

TEST(HelpAndSettings, InFrenchTheScreensSpeakFrench)
{
    freshUser();
    LaunchOptions options;
    options.language = QStringLiteral("fr");
    WindowHarness harness(options);
    harness.start();
    EXPECT_NE(itemWithText(harness.window()->contentItem(), QStringLiteral("Vos références")), nullptr);
    harness.click(harness.item(QStringLiteral("settingsButton")));
    ASSERT_NE(harness.waitForItem(QStringLiteral("settingsScreen")), nullptr);
    EXPECT_NE(itemWithText(harness.window()->contentItem(), QStringLiteral("Réglages")), nullptr);
}

} // namespace quillmere::test
