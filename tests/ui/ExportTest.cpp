// Exporting from the editing screens: the picture as seen, saved or copied.

#include "WindowHarness.h"

#include "models/MainScreenViewModel.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace quillmere::test {

// Exports one edited picture as PNG, as JPEG and to the clipboard, and checks that all three have
// the same cropped size. Crop and flip are set directly on the document's model, and the window
// must settle before the session exports.
TEST(Export, SaveAsWritesTheCroppedFlippedPictureAndCopyPutsItOnTheClipboard)
{
    WindowHarness harness;
    const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
    writeSamplePicture(photo, 5, 300, 200);
    harness.start();
    ASSERT_TRUE(harness.application().openPath(photo));
    MainScreenViewModel& document = *harness.session()->document();
    document.adjustModel()->setIsCropEnabled(true); // A4 portrait by default
    document.adjustModel()->setIsFlippedHorizontally(true);
    ASSERT_TRUE(harness.settle());

    const QString png = harness.data().path(QStringLiteral("out.png"));
    ASSERT_TRUE(harness.session()->saveExportAs(QUrl::fromLocalFile(png)));
    const QImage saved(png);
    ASSERT_FALSE(saved.isNull());
    // Narrowed to the crop's proportion at the picture's own height.
    EXPECT_EQ(saved.height(), 200);
    // A height of 200 calls for a width of 200 x 210 / 297, about 141.4. Rounded to 141 or 142 the
    // proportion is 0.705 or 0.71, both within the tolerance.
    EXPECT_NEAR(double(saved.width()) / saved.height(), 210.0 / 297.0, 0.01);

    const QString jpeg = harness.data().path(QStringLiteral("out.jpg"));
    ASSERT_TRUE(harness.session()->saveExportAs(QUrl::fromLocalFile(jpeg)));
    // Only the sizes are compared, because JPEG is lossy and its pixels may differ from the PNG's.
    EXPECT_EQ(QImage(jpeg).size(), saved.size());

    ASSERT_TRUE(harness.session()->copyExport());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), saved.size());
}

TEST(Export, AnUnwritableFileGivesAMessage)
{
    WindowHarness harness;
    const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
    writeSamplePicture(photo, 6, 120, 90);
    harness.start();
    ASSERT_TRUE(harness.application().openPath(photo));

    // The kernel provides /proc and lets nobody create folders there, so writing fails even for an
    // administrator.
    EXPECT_FALSE(harness.session()->saveExportAs(QUrl::fromLocalFile(QStringLiteral("/proc/no/such/out.png"))));
    EXPECT_FALSE(harness.application().message().isEmpty());
}

} // namespace quillmere::test
