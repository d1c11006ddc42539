// The editing screens end to end, as a painter uses them: open a picture, work in the
// tabs, close, and find the document in the gallery as it was left.

#include "WindowHarness.h"

#include "models/MainScreenViewModel.h"

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

QRgb centrePixel(const QImage& picture)
{
    return picture.pixel(picture.width() / 2, picture.height() / 2);
}

} // namespace

TEST(EditingFlow, OpenSwitchValuesOnCloseAndFindTheDocumentWithItsThumbnail)
{
    WindowHarness harness;
    const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
    writeSamplePicture(photo, 3, 400, 300);
    harness.start();

    ASSERT_TRUE(harness.application().openPath(photo));
    ASSERT_NE(harness.session(), nullptr);
    ASSERT_TRUE(harness.settle());
    const QImage before = harness.session()->picture()->image();
    ASSERT_FALSE(before.isNull());

    // The Values control is selected first; open it and press ON.
    harness.click(harness.item(QStringLiteral("control_Values")));
    harness.waitStill(harness.waitForItem(QStringLiteral("offButton")));
    harness.click(harness.item(QStringLiteral("onButton")));
    ASSERT_TRUE(harness.session()->document()->valuesModel()->isValueVisualisationEnabled());
    ASSERT_TRUE(harness.waitFor([&] {
        return harness.session()->picture()->image().cacheKey() != before.cacheKey()
               && !harness.application().busy();
    }));
    const QImage grouped = harness.session()->picture()->image();
    // Value grouping makes the picture grey.
    EXPECT_EQ(qRed(centrePixel(grouped)), qGreen(centrePixel(grouped)));

    // Another tab shows the same document.
    harness.click(harness.item(QStringLiteral("tab2")));
    EXPECT_EQ(harness.session()->currentTab(), 2);

    harness.click(harness.item(QStringLiteral("closeButton")));
    ASSERT_TRUE(harness.waitFor(
        [&] { return harness.session() == nullptr && !harness.application().gallery()->loading(); }));
    ASSERT_EQ(harness.application().gallery()->rowCount(), 1);
    const DocumentPtr stored = harness.application().gallery()->document(0);
    EXPECT_TRUE(stored->valuesModel()->isValueVisualisationEnabled());
    ASSERT_TRUE(stored->galleryThumbnailFileName().has_value());
    EXPECT_FALSE(QImage(*stored->folders().thumbnailFile(*stored->galleryThumbnailFileName())).isNull());
    EXPECT_NE(harness.findItem(QStringLiteral("galleryTile0")), nullptr);
}

TEST(EditingFlow, AnUnreadablePictureGivesAMessageAndNoDocument)
{
    WindowHarness harness;
    harness.data().write(QStringLiteral("notes.jpg"), "this is not a picture");
    harness.start();

    EXPECT_FALSE(harness.application().openFile(QUrl::fromLocalFile(harness.data().path(QStringLiteral("notes.jpg")))));
    EXPECT_EQ(harness.session(), nullptr);
    EXPECT_FALSE(harness.application().message().isEmpty());
    EXPECT_EQ(harness.application().gallery()->rowCount(), 0);
}

} // namespace quillmere::test
