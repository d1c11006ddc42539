// The editing screens' C++ without a window: what each controller follows, the crop view's
// geometry and gestures, the wheel zoom, and the processed picture's handling of results
// that arrive late.

#include "editor/ControlEntry.h"
#include "editor/DocumentObserver.h"
#include "editor/EditorSession.h"
#include "editor/MainScreenController.h"
#include "editor/SegmentationNetwork.h"
#include "editor/ZoomController.h"
#include "models/ModelFileManager.h"
#include "support/TestSupport.h"
#include "tools/crop/CropController.h"

#include <algorithm>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::app {
namespace {

class EditorControllers : public ::testing::Test
{
protected:
    test::DataFolder data;
    ModelFileManager store{data.folders()};
    EditorSession session{store, MainScreenViewModel::create(test::samplePicture(1, 400, 300), data.folders()), {}};
    MainScreenViewModel& document = *session.document();

    bool pictureReady()
    {
        return QTest::qWaitFor([&] { return !session.picture()->busy() && !session.picture()->image().isNull(); },
                               10000);
    }
};

// The background-removal network costs hundreds of megabytes and seconds of work: a
// document without removal, and picking any other control on any tab, start none of it.
TEST_F(EditorControllers, OnlyBackgroundRemovalLoadsItsNetwork)
{
    ASSERT_TRUE(pictureReady());
    EXPECT_FALSE(SegmentationNetwork::instance().loading());
    for (int tab = 0; tab < 5; ++tab) {
        session.setCurrentTab(tab);
        MainScreenController& controller = *session.tab(tab);
        const QList<QObject*> controls = controller.controls();
        for (int i = 0; i < controls.size(); ++i) {
            if (static_cast<ControlEntry*>(controls[i])->id() == ControlID::backgroundRemoval)
                continue;
            controller.setSelectedIndex(i);
            EXPECT_FALSE(SegmentationNetwork::instance().loading())
                << "tab " << tab << ", " << static_cast<ControlEntry*>(controls[i])->name().toStdString();
        }
    }
}

// Only the shown tab follows the document, and then only its on/off flags: a value-limit
// drag (the hands) wakes no tab, and a hidden tab catches up when it is shown again.
TEST_F(EditorControllers, OnlyTheShownTabFollowsTheDocumentsFlags)
{
    MainScreenController& values = *session.tab(0);
    MainScreenController& composition = *session.tab(2);
    ASSERT_TRUE(values.isVisible());
    ASSERT_FALSE(composition.isVisible());
    QSignalSpy valuesChanged(&values, &MainScreenController::stateChanged);
    QSignalSpy compositionChanged(&composition, &MainScreenController::stateChanged);

    HandList hands = document.valuesModel()->hands();
    hands[2].position += 0.01;
    document.valuesModel()->setHands(hands);
    EXPECT_EQ(valuesChanged.size(), 0) << "a slider's value is no flag";

    document.gridModel()->setIsEnabled(true);
    EXPECT_EQ(valuesChanged.size(), 1);
    EXPECT_EQ(compositionChanged.size(), 0) << "a hidden tab listens to nothing";

    session.setCurrentTab(2);
    EXPECT_FALSE(values.isVisible());
    EXPECT_GE(compositionChanged.size(), 1) << "shown again, it catches up";
    EXPECT_TRUE(composition.anyEffectEnabled());
    const qsizetype before = valuesChanged.size();
    document.gridModel()->setIsEnabled(false);
    EXPECT_EQ(valuesChanged.size(), before);
}

TEST_F(EditorControllers, ObserversWatchFlagsOrEverythingOfWhatTheyAreGiven)
{
    int flagCalls = 0, allCalls = 0;
    DocumentObserver flags([&] { ++flagCalls; }, nullptr);
    DocumentObserver everything([&] { ++allCalls; }, nullptr);
    flags.observe({document.gridModel()}, DocumentObserver::Watch::flags);
    everything.observe({document.gridModel()});

    document.gridModel()->setVerticalLinesCount(document.gridModel()->verticalLinesCount() + 1);
    document.gridModel()->setAreSettingsOpen(true);
    document.phiGridModel()->setIsEnabled(true); // not watched
    EXPECT_EQ(flagCalls, 2) << "the count switches the grid on, then the settings open";
    EXPECT_GE(allCalls, 3);

    flags.stop();
    document.gridModel()->setIsEnabled(false);
    EXPECT_EQ(flagCalls, 2);
}

// Crop off: the frame is the picture fitted. Crop on: the ratio's frame, the picture
// filling it; a drag moves it live and is stored when it ends; turning the gestures off
// drops one in progress.
TEST_F(EditorControllers, CropViewGeometryAndGestures)
{
    ASSERT_TRUE(pictureReady());
    CropController crop;
    crop.setSession(&session);
    crop.setAvailable({800, 800});
    EXPECT_EQ(crop.frameSize(), QSizeF(800, 600));
    EXPECT_EQ(crop.pictureRect(), QRectF(0, 0, 800, 600));

    AdjustModel& adjust = *document.adjustModel();
    QSignalSpy geometry(&crop, &CropController::geometryChanged);
    adjust.setIsCropEnabled(true);
    EXPECT_GE(geometry.size(), 1);
    const QSizeF frame = crop.frameSize();
    EXPECT_LT(frame.width(), frame.height()) << "portrait paper by default";
    const QRectF start = crop.pictureRect();
    EXPECT_GT(start.width(), frame.width()) << "a landscape picture overflows sideways";

    crop.dragChanged({-40, 0});
    EXPECT_EQ(crop.pictureRect().x(), start.x()) << "not attached while disabled";
    crop.setEnabled(true);
    crop.dragChanged({-40, 0});
    EXPECT_DOUBLE_EQ(crop.pictureRect().x(), start.x() - 40);
    EXPECT_EQ(adjust.cropPositionX(), 0) << "live only";
    crop.dragEnded({-40, 0});
    EXPECT_NE(adjust.cropPositionX(), 0);
    EXPECT_EQ(crop.dragTranslation(), QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(crop.pictureRect().x(), start.x() - 40) << "the stored position shows the same";

    crop.pinchChanged(1.5);
    EXPECT_DOUBLE_EQ(crop.gestureScale(), 1.5);
    crop.setEnabled(false);
    EXPECT_DOUBLE_EQ(crop.gestureScale(), 1) << "dropped";
    EXPECT_EQ(adjust.cropScale(), 1);
}

// One notch of Ctrl + wheel zooms by the step about the pointer; the opposite notch undoes it.
TEST_F(EditorControllers, WheelZoomStepsAboutThePointer)
{
    ZoomController zoom;
    zoom.setModel(document.globalPinchToZoomModel());
    const QSizeF content(400, 300);
    zoom.wheelZoom(120, {100, 100}, content);
    EXPECT_NEAR(zoom.scale(), 1.1, 1e-9);
    zoom.wheelZoom(-120, {100, 100}, content);
    EXPECT_NEAR(zoom.scale(), 1.0, 1e-9);
    EXPECT_NEAR(zoom.offsetX(), 0, 1e-9);
}

// Settings that change while a picture is being made: a picture made for settings since
// changed may show on the way (a drag follows the pointer), but the screen never steps back
// to an older one, and the picture shown at the end is the newest settings'.
TEST_F(EditorControllers, PicturesOnTheWayOnlyMoveForwardAndTheNewestEndsOnScreen)
{
    ASSERT_TRUE(pictureReady());
    QList<quint64> shown;
    QObject::connect(session.picture(), &ProcessedPicture::imageChanged,
                     [&] { shown.push_back(session.picture()->shownGeneration()); });
    document.blurModel()->setBlurRadius(3);
    document.blurModel()->setIsBlurEnabled(true);
    QCoreApplication::processEvents(); // the settings watch runs queued
    for (int radius = 4; radius <= 12; ++radius) {
        document.blurModel()->setBlurRadius(radius);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.picture()->busy() && !shown.isEmpty(); }, 10000));
    QTest::qWait(50);

    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the screen stepped back to an older picture";
    EXPECT_EQ(session.picture()->shownGeneration(), session.picture()->generation());
    const QImage final = session.picture()->image();
    // The final picture is the stronger blur: its neighbouring pixels differ less.
    document.blurModel()->setBlurRadius(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.picture()->busy() && session.picture()->image() != final; }, 10000));
    const QImage weaker = session.picture()->image();
    auto roughness = [](const QImage& p) {
        qint64 sum = 0;
        for (int x = 1; x < p.width(); ++x)
            sum += std::abs(qRed(p.pixel(x, p.height() / 2)) - qRed(p.pixel(x - 1, p.height() / 2)));
        return sum;
    };
    EXPECT_LT(roughness(final), roughness(weaker));
}

} // namespace
} // namespace quillmere::app
