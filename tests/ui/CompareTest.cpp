// The Compare tab in the window: the artwork comes in by a drop, the camera's shutter or its
// picker, lies over the reference with its handles, and goes again with its file.

#include "WindowHarness.h"

#include "imaging/ArtworkDifferenceLayer.h"
#include "models/MainScreenViewModel.h"
#include "models/ModelFileManager.h"
#include "support/SimulatedArtworkPhoto.h"

#include <QCameraDevice>
#include <QDropEvent>
#include <QWheelEvent>
#include <QFile>
#include <QMediaDevices>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cmath>

namespace quillmere::test {

namespace {

// Drives the Compare tab of the real window with synthetic mouse, wheel, drop and camera input,
// then checks both the items on screen and the document behind them. Each test builds its own
// harness and data folder, opens a reference picture and keeps a reference to the session's live
// document. Artwork reaches that document through a drop, a camera frame, the picker or a direct
// call on the model. Most work in the window finishes later, so the tests wait for a state before
// they read results or click the next item.
constexpr int compareTab = 4;

// Opens a 400 × 300 reference and shows the Compare tab.
void openCompareTab(WindowHarness& harness)
{
    const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
    writeSamplePicture(photo, 5, 400, 300);
    harness.start();
    // The ASSERT macros return without a value, so a helper that uses them has to return void.
    ASSERT_TRUE(harness.application().openPath(photo));
    ASSERT_TRUE(harness.settle());
    harness.click(harness.item(QStringLiteral("tab%1").arg(compareTab)));
    harness.waitForItem(QStringLiteral("mainScreen%1").arg(compareTab));
}

// Empty while the document has no artwork, so callers test the result before they use it. The path
// is worked out from the name the document holds at the moment of the call.
std::optional<QString> artworkPath(MainScreenViewModel& document)
{
    const auto name = document.artworkFileName();
    return name ? document.folders().documentFile(*name) : std::nullopt;
}

// A camera frame as a webcam delivers it: BGRA, one colour.
QVideoFrame cameraFrame(QColor colour)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(320, 240), QVideoFrameFormat::Format_BGRA8888));
    // The pixel memory can be reached only between map and unmap; when mapping fails, an invalid
    // frame is returned instead of one with undefined content.
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < frame.height(); ++y) {
        // A row may be padded beyond 4 x 320 = 1280 bytes, so its start comes from the frame's own
        // bytes per line and not from the width.
        uchar* line = frame.bits(0) + y * frame.bytesPerLine(0);
        for (int x = 0; x < frame.width(); ++x) {
            // The bytes lie in the order blue, green, red, alpha: the orange (255, 128, 0) used
            // below is written as 0, 128, 255, 255.
            line[4 * x + 0] = uchar(colour.blue());
            line[4 * x + 1] = uchar(colour.green());
            line[4 * x + 2] = uchar(colour.red());
            line[4 * x + 3] = 255;
        }
    }
    frame.unmap();
    return frame;
}

// The controller is looked up inside the camera screen, so the result is null whenever that screen
// is not open, and the pointer should not be kept beyond the screen's life.
QObject* cameraController(WindowHarness& harness)
{
    QQuickItem* screen = harness.findItem(QStringLiteral("cameraScreen"));
    return screen ? screen->findChild<QObject*>(QStringLiteral("cameraController")) : nullptr;
}

} // namespace

TEST(Compare, DraggingACornerHandleResizesTheArtworkKeepingItsProportionsAndIsStored)
{
    WindowHarness harness;
    openCompareTab(harness);
    MainScreenViewModel& document = *harness.session()->document();
    // The artwork has the reference's proportions: fitted, it covers the picture.
    document.setArtworkToCompareImage(samplePicture(7, 800, 600));

    QQuickItem* topLeft = harness.waitForItem(QStringLiteral("compareHandle0"), 10000);
    QQuickItem* bottomRight = harness.waitForItem(QStringLiteral("compareHandle4"));
    ASSERT_TRUE(topLeft && bottomRight);
    const QPoint start = harness.centreOf(bottomRight);
    // The handles sit on opposite corners, so the distance between their centres is the size at
    // which the artwork is shown at scale 1, in window coordinates.
    const QSizeF fitted(start.x() - harness.centreOf(topLeft).x(), start.y() - harness.centreOf(topLeft).y());
    // Leaves room for the 80 pixel drag: at a width of 200 the factor would still be 0.6, well
    // away from zero.
    ASSERT_GT(fitted.width(), 200);

    // Mostly to the left: the horizontal factor scales both sides; the top left stays.
    harness.drag(start, start + QPoint(-80, -10), 16);
    // With a fitted size of 400 x 300 the factor is 320 / 400 = 0.8. The vertical movement alone
    // would give 290 / 300, about 0.97, so the checks below tell the two apart.
    const double factor = (fitted.width() - 80) / fitted.width();
    // Held by reference, so the later checks read the placement as it is after each gesture.
    const PinchToZoomViewModel& placement = *document.artworkComparePinchToZoomViewModel();
    EXPECT_NEAR(placement.widthScale(), factor, 0.01);
    EXPECT_NEAR(placement.heightScale(), factor, 0.01);
    // Scaling about a fixed top left corner moves the centre by half of what is lost: at 400 x 300
    // and factor 0.8 that is 40 to the left and 30 up.
    EXPECT_NEAR(placement.centerOffset().width, -fitted.width() * (1 - factor) / 2, 1.0);
    EXPECT_NEAR(placement.centerOffset().height, -fitted.height() * (1 - factor) / 2, 1.0);
    EXPECT_NEAR(harness.centreOf(harness.item(QStringLiteral("compareHandle0"))).x(), harness.centreOf(topLeft).x(), 1);

    // Ctrl + wheel zooms the whole layer, a drag moves it; both are stored at once.
    const QPoint middle = harness.centreOf(harness.item(QStringLiteral("compareArtwork")));
    // An angle delta of 120 is one notch of an ordinary wheel, and one notch upwards takes the
    // scale from 1 to 1.1.
    QWheelEvent wheel(middle, harness.window()->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(harness.window(), &wheel);
    EXPECT_NEAR(placement.scale(), 1.1, 1e-9);
    harness.drag(middle, middle + QPoint(30, 20), 8);
    // The offset follows the pointer one to one; the zoom of 1.1 made just before does not divide
    // it.
    EXPECT_NEAR(placement.offset().width, 30, 1.0);
    EXPECT_NEAR(placement.offset().height, 20, 1.0);

    // Kept with the document when it is closed and opened again.
    harness.click(harness.item(QStringLiteral("closeButton")));
    // The session must be gone and the gallery must have finished loading before its first
    // document is read.
    ASSERT_TRUE(harness.waitFor(
        [&] { return harness.session() == nullptr && !harness.application().gallery()->loading(); }));
    // From here the values come from the gallery's document. The placement above belongs to the
    // closed session's document and is not read again.
    const DocumentPtr stored = harness.application().gallery()->document(0);
    EXPECT_NEAR(stored->artworkComparePinchToZoomViewModel()->widthScale(), factor, 0.01);
    EXPECT_NEAR(stored->artworkComparePinchToZoomViewModel()->scale(), 1.1, 1e-9);
    ASSERT_TRUE(stored->hasArtwork());
}

TEST(Compare, ADroppedPictureBecomesTheArtworkAndDeletingItRemovesItsFile)
{
    WindowHarness harness;
    openCompareTab(harness);
    MainScreenViewModel& document = *harness.session()->document();
    // Set away from 0.6, so that the 0.6 expected after the drop proves that new artwork sets the
    // opacity itself.
    document.compareModel()->setArtworkOpacity(0.2);
    ASSERT_NE(harness.findItem(QStringLiteral("control_Camera")), nullptr) << "no artwork yet";

    const QString picture = harness.data().path(QStringLiteral("artwork.jpg"));
    writeSamplePicture(picture, 9, 300, 200);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(picture)});
    const QPoint at = harness.centreOf(harness.item(QStringLiteral("pictureArea")));
    // Sent by hand in the order of a real drag, because a drop area takes a drop only from a drag
    // that has entered it. All three events point to the same mime data, which has to outlive
    // them.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(harness.window(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(harness.window(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(harness.window(), &drop);

    ASSERT_TRUE(harness.waitFor([&] { return document.hasArtwork(); }, 3000));
    // Taken while the artwork exists; the check after deletion needs the path when the document no
    // longer gives a name.
    const auto file = artworkPath(document);
    ASSERT_TRUE(file && QFile::exists(*file));
    EXPECT_EQ(document.artworkToCompareImage()->size(), QSize(300, 200));
    EXPECT_TRUE(document.compareModel()->isEnabled());
    EXPECT_DOUBLE_EQ(document.compareModel()->artworkOpacity(), 0.6);
    EXPECT_NE(harness.waitForItem(QStringLiteral("compareArtwork"), 10000), nullptr);

    // Its panel's opacity, in steps of 0.05.
    harness.click(harness.waitForItem(QStringLiteral("control_Your Artwork")));
    // A click goes to a point in the window, so an item still sliding into place could have moved
    // away before the click arrives.
    harness.waitStill(harness.waitForItem(QStringLiteral("offButton")));
    harness.click(harness.item(QStringLiteral("settingsButton")));
    QQuickItem* slider = harness.waitForItem(QStringLiteral("artworkOpacitySliderControl"));
    ASSERT_TRUE(harness.waitStill(slider));
    // A quarter along the track lies to the left of the handle at 0.6, so the click must lower the
    // opacity.
    const QPointF left = slider->mapToScene(QPointF(slider->width() * 0.25, slider->height() / 2));
    harness.click(left.toPoint());
    const double opacity = document.compareModel()->artworkOpacity();
    EXPECT_LT(opacity, 0.6);
    // A multiple of 0.05 times 20 is a whole number: 0.25 gives 5, while 0.27 would give 5.4. The
    // tolerance covers binary rounding.
    EXPECT_NEAR(opacity * 20, std::round(opacity * 20), 1e-9);
    document.compareModel()->setAreSettingsOpen(false);
    harness.click(harness.item(QStringLiteral("control_Your Artwork")));

    // Delete asks first; the file goes with the artwork and the camera comes back.
    harness.click(harness.waitForItem(QStringLiteral("control_Delete Artwork")));
    harness.click(harness.waitForItem(QStringLiteral("deleteArtworkButton")));
    ASSERT_TRUE(harness.waitFor([&] { return !document.hasArtwork(); }, 3000));
    EXPECT_FALSE(QFile::exists(*file));
    EXPECT_NE(harness.waitForItem(QStringLiteral("control_Camera")), nullptr);
}

TEST(Compare, TheShutterTakesTheShownFrameAsTheArtworkAndClosesTheCamera)
{
    WindowHarness harness;
    openCompareTab(harness);
    MainScreenViewModel& document = *harness.session()->document();
    harness.click(harness.item(QStringLiteral("control_Camera")));
    ASSERT_NE(harness.waitForItem(QStringLiteral("cameraScreen")), nullptr);
    EXPECT_TRUE(document.compareModel()->isCameraVisible());

    // Frames come into the preview's sink as a camera would deliver them.
    QQuickItem* preview = harness.item(QStringLiteral("cameraPreview"));
    // The sink goes with the camera screen, which closes while frames still come.
    QPointer<QVideoSink> sink = preview->property("videoSink").value<QVideoSink*>();
    ASSERT_NE(sink, nullptr);
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        // The guarded pointer turns null when the sink is destroyed, so a late tick of the timer
        // does nothing.
        if (sink)
            sink->setVideoFrame(cameraFrame(QColor(255, 128, 0)));
    });
    frames.start(30);

    QQuickItem* shutter = harness.item(QStringLiteral("shutterButton"));
    // The click has to wait for this, since a disabled button would ignore it.
    ASSERT_TRUE(harness.waitFor([&] { return shutter->isEnabled(); }, 3000));
    harness.click(shutter);
    // The photo shows for a moment, then the screen closes.
    ASSERT_TRUE(harness.waitFor([&] { return harness.findItem(QStringLiteral("cameraScreen")) != nullptr
                                              && harness.findItem(QStringLiteral("cameraCaptured"))
                                              && harness.findItem(QStringLiteral("cameraCaptured"))->opacity() > 0; },
                                2000));
    EXPECT_FALSE(document.hasArtwork()) << "not before the photo was shown";
    ASSERT_TRUE(harness.waitFor([&] { return harness.findItem(QStringLiteral("cameraScreen")) == nullptr; }, 3000));
    frames.stop();

    EXPECT_FALSE(document.compareModel()->isCameraVisible());
    ASSERT_TRUE(document.hasArtwork());
    const QImage artwork = *document.artworkToCompareImage();
    EXPECT_EQ(artwork.size(), QSize(320, 240));
    // Eight levels either way allow for small colour changes between the frame and the artwork, so
    // green may lie between 120 and 136. Red and blue exchanged would give a red of about 0 and
    // fail.
    EXPECT_NEAR(qRed(artwork.pixel(160, 120)), 255, 8);
    EXPECT_NEAR(qGreen(artwork.pixel(160, 120)), 128, 8);
    EXPECT_TRUE(document.compareModel()->isEnabled());
    EXPECT_DOUBLE_EQ(document.compareModel()->artworkOpacity(), 0.6);
    EXPECT_TRUE(QFile::exists(*artworkPath(document)));
}

TEST(Compare, WithoutACameraOneLineSaysSoAndThePickerStillWorks)
{
    WindowHarness harness;
    openCompareTab(harness);
    MainScreenViewModel& document = *harness.session()->document();
    harness.click(harness.item(QStringLiteral("control_Camera")));
    ASSERT_NE(harness.waitForItem(QStringLiteral("cameraScreen")), nullptr);

    // Only on a computer without a camera: decided from the device list, as the screen does.
    if (QMediaDevices::videoInputs().isEmpty()) {
        QQuickItem* line = harness.item(QStringLiteral("cameraStatusLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->property("text").toString().isEmpty());
        EXPECT_FALSE(harness.item(QStringLiteral("shutterButton"))->isEnabled());
    }
    EXPECT_TRUE(harness.item(QStringLiteral("photoPickerButton"))->isEnabled());

    QObject* camera = cameraController(harness);
    ASSERT_NE(camera, nullptr);
    // The name ends like a picture's but the content is text, so the file can be refused only by
    // trying to read it.
    harness.data().write(QStringLiteral("notes.png"), "not a picture");
    // Starts as true so that a call that never reached the controller would leave it true and fail
    // the check below.
    bool taken = true;
    QMetaObject::invokeMethod(camera, "pick", Q_RETURN_ARG(bool, taken),
                              Q_ARG(QUrl, QUrl::fromLocalFile(harness.data().path(QStringLiteral("notes.png")))));
    EXPECT_FALSE(taken);
    EXPECT_NE(harness.findItem(QStringLiteral("cameraScreen")), nullptr) << "a file that is no picture leaves it open";

    const QString picture = harness.data().path(QStringLiteral("artwork.jpg"));
    writeSamplePicture(picture, 9, 300, 200);
    // The variable is still false from the refused file, so only a call that really ran and
    // succeeded can make it true.
    QMetaObject::invokeMethod(camera, "pick", Q_RETURN_ARG(bool, taken), Q_ARG(QUrl, QUrl::fromLocalFile(picture)));
    EXPECT_TRUE(taken);
    ASSERT_TRUE(harness.waitFor([&] { return harness.findItem(QStringLiteral("cameraScreen")) == nullptr; }, 3000));
    ASSERT_TRUE(document.hasArtwork());
    EXPECT_EQ(document.artworkToCompareImage()->size(), QSize(300, 200));
}

TEST(Compare, AlignAutomaticallyThenStraightenThenShowTheDifferences)
{
    WindowHarness harness;
    harness.start();
    const QString reference = harness.data().path(QStringLiteral("reference.png"));
    // PNG keeps every pixel of the decoded JPEG, and the simulated photo is later made from this
    // same file, so the drawing and the opened reference start from identical pixels.
    QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg")).save(reference);
    ASSERT_TRUE(harness.application().openPath(reference));
    ASSERT_TRUE(harness.settle());
    harness.click(harness.item(QStringLiteral("tab%1").arg(compareTab)));
    harness.waitForItem(QStringLiteral("mainScreen%1").arg(compareTab));
    MainScreenViewModel& document = *harness.session()->document();
    // Drawn in the reference's own value groups.
    testing::SimulatedPhotoOptions drawing;
    drawing.groupLimits = valueGroupLimits(document);
    // The simulator needs the value group limits first, which is why the document is opened before
    // the photo is made.
    const QImage taken = testing::simulateArtworkPhoto(QImage(reference), drawing).photo;
    document.setArtworkToCompareImage(taken);
    document.compareModel()->setAreSettingsOpen(true);
    const PinchToZoomViewModel& placement = *document.artworkComparePinchToZoomViewModel();

    // The photo was taken at an angle: placed where the drawing lies, and straightening offered.
    harness.click(harness.waitForItem(QStringLiteral("alignArtworkButton")));
    QQuickItem* straighten = harness.waitForItem(QStringLiteral("straightenArtworkButton"));
    // The button can exist while hidden, so finding it is not enough; it becomes visible once the
    // alignment has found an angle to correct.
    ASSERT_TRUE(harness.waitFor([&] { return straighten->isVisible(); }));
    // The photo has to grow until the sheet covers the reference: a sheet filling three quarters
    // of the photo's width, for example, needs a scale of 1 / 0.75, about 1.33.
    EXPECT_GT(placement.widthScale(), 1.2) << "the sheet fills only part of the photo";
    EXPECT_FALSE(harness.item(QStringLiteral("alignmentMessage"))->property("text").toString().isEmpty());

    // Straightened: the copy covers the picture, and the photo as taken can come back.
    harness.click(straighten);
    QQuickItem* undo = harness.waitForItem(QStringLiteral("undoStraightenButton"));
    ASSERT_TRUE(harness.waitFor([&] { return undo->isVisible(); }));
    // Compared exactly, because a straightened copy goes back to the neutral placement and is not
    // merely scaled to something near it.
    EXPECT_EQ(placement.widthScale(), 1.0);
    // The name of the photo as taken is held only while straightening can be undone; it is empty
    // again after the undo below.
    EXPECT_TRUE(document.compareModel()->originalArtworkFileName().has_value());

    // The differences take the photo's place, and give it back.
    harness.click(harness.waitForItem(QStringLiteral("showDifferencesOn")));
    QQuickItem* map = harness.waitForItem(QStringLiteral("compareDifferences"));
    QObject* compare = harness.item(QStringLiteral("compareOverlay"))->findChild<QObject*>(QStringLiteral("compareController"));
    ASSERT_TRUE(map && compare);
    // The image stays null until the comparison has been worked out, so the wait is on the
    // controller's result and not on the item that displays it.
    ASSERT_TRUE(harness.waitFor([&] { return !compare->property("differences").value<QImage>().isNull(); }, 20000));
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(harness.findItem(QStringLiteral("compareArtwork")), nullptr);
    EXPECT_TRUE(harness.findItem(QStringLiteral("differencesLegend")));
    harness.click(harness.item(QStringLiteral("showDifferencesOff")));
    // The same pointer is read after switching off, so the map item must be hidden here and not
    // destroyed.
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(harness.item(QStringLiteral("compareArtwork"))->isVisible());

    // Undone, the photo as taken is aligned again.
    harness.click(undo);
    // Nobody presses the align button this time: the undo itself starts the alignment, and the
    // offer to straighten shows that it has finished.
    ASSERT_TRUE(harness.waitFor([&] { return straighten->isVisible(); }, 20000));
    EXPECT_FALSE(document.compareModel()->originalArtworkFileName().has_value());
    EXPECT_GT(placement.widthScale(), 1.2);

    // A photo of something else: one line, the placement as it was.
    document.setArtworkToCompareImage(testing::unrelatedPhoto(QSize(800, 600)));
    // Read after the new picture is set and before aligning, so the comparison below covers the
    // failed alignment alone.
    const double widthScale = placement.widthScale();
    harness.click(harness.item(QStringLiteral("alignArtworkButton")));
    // The message item may still show the text of the earlier alignment, so the wait looks for a
    // word of the new one.
    ASSERT_TRUE(harness.waitFor([&] {
        QQuickItem* message = harness.findItem(QStringLiteral("alignmentMessage"));
        return message && message->property("text").toString().contains(QLatin1String("nothing"));
    }));
    EXPECT_EQ(placement.widthScale(), widthScale);
    EXPECT_FALSE(straighten->isVisible());
}

} // namespace quillmere::test
