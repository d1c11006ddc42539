// The values, blur, shape and crop tools on screen: the panels write the document and the
// picture follows; the value slider's handles and the crop view answer the mouse as a
// painter uses them.

#include "WindowHarness.h"

#include "tools/crop/CropController.h"
#include "editor/ControlEntry.h"
#include "editor/DocumentObserver.h"
#include "editor/MainScreenController.h"
#include "models/MainScreenViewModel.h"
#include "screens/WheelZoom.h"

#include <QGuiApplication>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

// Opens a 400 × 300 picture, goes to the tab and opens the settings of one control.
void openSettings(WindowHarness& harness, int tab, const QString& control)
{
    const QString photo = harness.data().path(QStringLiteral("photo.jpg"));
    writeSamplePicture(photo, 5, 400, 300);
    harness.start();
    ASSERT_TRUE(harness.application().openPath(photo));
    ASSERT_TRUE(harness.settle());
    if (tab != 0) {
        harness.click(harness.item(QStringLiteral("tab%1").arg(tab)));
        harness.waitForItem(QStringLiteral("mainScreen%1").arg(tab));
    }
    if (!control.isEmpty()) {
        harness.click(harness.item(QStringLiteral("control_") + control));
        harness.waitStill(harness.waitForItem(QStringLiteral("offButton")));
    }
}

void openSettingsSheet(WindowHarness& harness)
{
    harness.click(harness.item(QStringLiteral("settingsButton")));
    ASSERT_TRUE(harness.waitStill(harness.waitForItem(QStringLiteral("sheetHandle"))));
}

} // namespace

TEST(AnalysisPanels, TheValuesStepperReachesTheModelAndThePicture)
{
    WindowHarness harness;
    openSettings(harness, 0, QStringLiteral("Values"));
    openSettingsSheet(harness);
    ValuesModel& values = *harness.session()->document()->valuesModel();
    ASSERT_FALSE(values.isValueVisualisationEnabled());
    ASSERT_EQ(values.numberOfValues(), 7);
    ASSERT_EQ(values.hands().size(), 7);
    const QImage before = harness.session()->picture()->image();

    // Plus: eight values, the tool switched on, eight hands and a grouped picture.
    harness.click(harness.item(QStringLiteral("numberOfValuesStepperPlus")));
    EXPECT_EQ(values.numberOfValues(), 8);
    EXPECT_TRUE(values.isValueVisualisationEnabled());
    ASSERT_TRUE(harness.waitFor([&] {
        return harness.session()->picture()->image().cacheKey() != before.cacheKey() && !harness.application().busy();
    }));
    EXPECT_EQ(values.hands().size(), 8);
    const QImage grouped = harness.session()->picture()->image();
    const QRgb centre = grouped.pixel(grouped.width() / 2, grouped.height() / 2);
    EXPECT_EQ(qRed(centre), qGreen(centre));
    // Eight handles on the slider.
    EXPECT_NE(harness.findItem(QStringLiteral("valueHandle7")), nullptr);
    EXPECT_EQ(harness.findItem(QStringLiteral("valueHandle8")), nullptr);

    // Minus twice: six.
    harness.click(harness.item(QStringLiteral("numberOfValuesStepperMinus")));
    harness.click(harness.item(QStringLiteral("numberOfValuesStepperMinus")));
    EXPECT_EQ(values.numberOfValues(), 6);
    ASSERT_TRUE(harness.waitFor([&] { return values.hands().size() == 6; }));
}

TEST(AnalysisPanels, DraggingAValueHandleMovesItsLimitUpToItsNeighbourAndTheTapSelects)
{
    WindowHarness harness;
    openSettings(harness, 0, QStringLiteral("Values"));
    openSettingsSheet(harness);
    ValuesModel& values = *harness.session()->document()->valuesModel();
    values.setIsValueVisualisationEnabled(true);
    ASSERT_TRUE(harness.settle());
    const HandList before = values.hands();
    ASSERT_EQ(before.size(), 7);

    QQuickItem* track = harness.item(QStringLiteral("valueTrack"));
    QQuickItem* handle = harness.item(QStringLiteral("valueHandle3"));
    ASSERT_TRUE(track && handle);
    const double width = track->width();
    ASSERT_GT(width, 100);

    // A small drag to the right moves the fourth step's limit by as much, nothing else,
    // and wakes no screen object that shows no values (tabs, guides, steppers).
    const QPoint from = harness.centreOf(handle);
    const QImage picture = harness.session()->picture()->image();
    const qint64 observersBefore = app::DocumentObserver::firedCount();
    harness.drag(from, from + QPoint(12, 0), 6);
    EXPECT_EQ(app::DocumentObserver::firedCount(), observersBefore);
    const HandList moved = values.hands();
    ASSERT_EQ(moved.size(), 7);
    EXPECT_NEAR(moved[3].position, before[3].position + 12 / width, 1e-6);
    for (const Hand& hand : moved)
        EXPECT_DOUBLE_EQ(hand.updatedInput, hand.position - hand.initialPosition + hand.defaultInput);
    for (int i : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(moved[i].position, before[i].position);
    // The picture follows.
    EXPECT_TRUE(harness.waitFor([&] {
        return harness.session()->picture()->image().cacheKey() != picture.cacheKey() && !harness.application().busy();
    }));

    // A long drag stops at the next handle.
    harness.drag(harness.centreOf(handle), harness.centreOf(handle) + QPoint(int(width), 0), 10);
    EXPECT_EQ(values.hands()[3].position, before[4].position);
    EXPECT_FALSE(values.hands()[3].isSelected);

    // A tap selects the step.
    harness.click(harness.item(QStringLiteral("valueHandle1")));
    EXPECT_TRUE(values.hands()[1].isSelected);
    EXPECT_EQ(values.selectedHandColors().size(), 1);
}

TEST(AnalysisPanels, TheColourPickerSetsTheSelectionColourAndItsOpacityAlone)
{
    WindowHarness harness;
    openSettings(harness, 0, QStringLiteral("Values"));
    openSettingsSheet(harness);
    ValuesModel& values = *harness.session()->document()->valuesModel();
    harness.click(harness.item(QStringLiteral("selectionColourButton")));
    ASSERT_TRUE(harness.waitStill(harness.waitForItem(QStringLiteral("colourPreset2"))));

    // The red preset, at the opacity the colour had.
    const double alpha = values.selectionColor().alpha;
    harness.click(harness.item(QStringLiteral("colourPreset2")));
    EXPECT_EQ(values.selectionColor(), (Colour{1, 0, 0, alpha}));

    // Halfway along the opacity bar: only the opacity changes.
    QQuickItem* opacity = harness.item(QStringLiteral("opacitySlider"));
    ASSERT_NE(opacity, nullptr);
    harness.click(opacity->mapToScene(QPointF(opacity->width() / 2, opacity->height() / 2)).toPoint());
    EXPECT_EQ(values.selectionColor().red, 1);
    EXPECT_EQ(values.selectionColor().green, 0);
    EXPECT_NEAR(values.selectionColor().alpha, 0.5, 0.01);

    // The top-left of the square is white, whatever the hue.
    QQuickItem* pad = harness.item(QStringLiteral("colourPad"));
    ASSERT_NE(pad, nullptr);
    harness.click(pad->mapToScene(QPointF(1, 1)).toPoint());
    for (double component : {values.selectionColor().red, values.selectionColor().green, values.selectionColor().blue})
        EXPECT_NEAR(component, 1, 0.02);
    EXPECT_NEAR(values.selectionColor().alpha, 0.5, 0.01);
}

// A press three quarters along a slider's groove sets its setting about three quarters of
// the way through its range.
TEST(AnalysisPanels, TheBlurAndShapeSlidersWriteTheirSettings)
{
    struct Case
    {
        const char* control;
        const char* slider;
        std::function<double(MainScreenViewModel&)> setting;
        double low, high;
    };
    const Case cases[] = {
        {"Blur", "blurRadiusSliderControl", [](MainScreenViewModel& d) { return d.blurModel()->blurRadius(); }, 19, 26},
        {"Shape Simplification", "shapeRadiusSliderControl",
         [](MainScreenViewModel& d) { return d.shapeSimplificationModel()->shapeSimplificationRadius(); }, 60, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        WindowHarness harness;
        openSettings(harness, 0, QString::fromLatin1(c.control));
        openSettingsSheet(harness);
        QQuickItem* slider = harness.item(QString::fromLatin1(c.slider));
        ASSERT_NE(slider, nullptr);
        harness.click(slider->mapToScene(QPointF(slider->width() * 0.75, slider->height() / 2)).toPoint());
        const double value = c.setting(*harness.session()->document());
        EXPECT_GT(value, c.low);
        EXPECT_LT(value, c.high);
    }
}

TEST(AnalysisPanels, DraggingTheCropMovesThePictureLiveAndStoresThePositionAtTheEnd)
{
    WindowHarness harness;
    openSettings(harness, 3, QStringLiteral("Crop"));
    harness.click(harness.item(QStringLiteral("onButton")));
    AdjustModel& adjust = *harness.session()->document()->adjustModel();
    ASSERT_TRUE(adjust.isCropEnabled());
    ASSERT_TRUE(harness.waitStill(harness.item(QStringLiteral("processedPicture"))));
    auto* crop = harness.item(QStringLiteral("pictureArea"))->findChild<app::CropController*>();
    ASSERT_NE(crop, nullptr);

    // A 4 : 3 picture in a portrait A frame overflows sideways only.
    QQuickItem* frame = harness.item(QStringLiteral("pictureFrame"));
    QQuickItem* picture = harness.item(QStringLiteral("processedPicture"));
    ASSERT_TRUE(frame && picture);
    ASSERT_GT(picture->width(), frame->width());
    const double overflow = (picture->width() - frame->width()) / 2;
    const QPoint from = harness.centreOf(frame);
    const QPoint to = from + QPoint(-int(overflow / 2), 30);

    QTest::mousePress(harness.window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(harness.window(), from + (to - from) * i / 8, 10);
    // Live: only the gesture state, the picture moved with the pointer.
    EXPECT_NEAR(crop->dragTranslation().width(), -int(overflow / 2), 1);
    EXPECT_EQ(adjust.cropPositionX(), 0);
    EXPECT_NEAR(picture->x(), (frame->width() - picture->width()) / 2 - int(overflow / 2), 1);
    QTest::mouseRelease(harness.window(), Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();

    EXPECT_NEAR(adjust.cropPositionX(), -int(overflow / 2) / overflow, 0.01);
    EXPECT_EQ(adjust.cropPositionY(), 0);
    EXPECT_EQ(crop->dragTranslation(), QSizeF(0, 0));

    // Ctrl + wheel: one notch up scales by the wheel step.
    QWheelEvent wheel(QPointF(from), QPointF(harness.window()->mapToGlobal(from)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(harness.window(), &wheel);
    EXPECT_NEAR(adjust.cropScale(), wheelZoomFactor(120), 1e-9);

    // Leaving crop keeps the framing.
    harness.click(harness.item(QStringLiteral("offButton")));
    EXPECT_FALSE(adjust.isCropEnabled());
    EXPECT_NEAR(adjust.cropScale(), wheelZoomFactor(120), 1e-9);
    EXPECT_NE(adjust.cropPositionX(), 0);
}

TEST(AnalysisPanels, PinchingTheCropScalesThePictureAndStoresTheScaleAtTheEnd)
{
    WindowHarness harness;
    openSettings(harness, 3, QStringLiteral("Crop"));
    harness.click(harness.item(QStringLiteral("onButton")));
    AdjustModel& adjust = *harness.session()->document()->adjustModel();
    ASSERT_TRUE(harness.waitStill(harness.item(QStringLiteral("processedPicture"))));
    auto* crop = harness.item(QStringLiteral("pictureArea"))->findChild<app::CropController*>();
    ASSERT_NE(crop, nullptr);
    QQuickItem* frame = harness.item(QStringLiteral("pictureFrame"));
    ASSERT_NE(frame, nullptr);
    const QPoint c = harness.centreOf(frame);

    static QPointingDevice* touch = QTest::createTouchDevice();
    QTest::touchEvent(harness.window(), touch).press(0, c - QPoint(40, 0)).press(1, c + QPoint(40, 0));
    QTest::qWait(10);
    for (int i = 1; i <= 10; ++i) {
        QTest::touchEvent(harness.window(), touch).move(0, c - QPoint(40 + 4 * i, 0)).move(1, c + QPoint(40 + 4 * i, 0));
        QTest::qWait(10);
    }
    // Live: the gesture scale only.
    EXPECT_GT(crop->gestureScale(), 1.3);
    EXPECT_EQ(adjust.cropScale(), 1);
    QTest::touchEvent(harness.window(), touch).release(0, c - QPoint(80, 0)).release(1, c + QPoint(80, 0));
    QCoreApplication::processEvents();
    EXPECT_GT(adjust.cropScale(), 1.3);
    EXPECT_LE(adjust.cropScale(), 2.01);
    EXPECT_EQ(crop->gestureScale(), 1);
}

TEST(AnalysisPanels, ChoosingACanvasRatioTurnsCropOnAndResetCropCentres)
{
    WindowHarness harness;
    openSettings(harness, 3, QStringLiteral("Crop"));
    openSettingsSheet(harness);
    AdjustModel& adjust = *harness.session()->document()->adjustModel();
    adjust.setCropScale(2);
    adjust.setCropPositionX(0.5);

    harness.click(harness.item(QStringLiteral("cropOption_%1").arg(int(CropAspectRatioPreset::canvas9x16))));
    EXPECT_TRUE(adjust.isCropEnabled());
    EXPECT_EQ(adjust.cropAspectRatioPreset(), CropAspectRatioPreset::canvas9x16);
    harness.click(harness.item(QStringLiteral("landscapeButton")));
    EXPECT_EQ(adjust.cropOrientation(), CropOrientation::landscape);

    harness.click(harness.item(QStringLiteral("resetCropButton")));
    EXPECT_EQ(adjust.cropScale(), 1);
    EXPECT_EQ(adjust.cropPositionX(), 0);
}

// Each panel as a painter sees it, with its tool on. With QUILLMERE_GRAB_DIR set, the
// window is saved there for looking at; either way each panel must lie within the window.
TEST(AnalysisPanels, EachPanelOpensWithinTheWindow)
{
    const QString grabs = qEnvironmentVariable("QUILLMERE_GRAB_DIR");
    const struct
    {
        int tab;
        const char* control;
        const char* lastItem;
        const char* name;
        bool openPicker;
    } panels[] = {
        {0, "Values", "valueHandle6", "values", false},
        {0, "Values", "colourDescription", "values-colour-picker", true},
        {0, "Shape Simplification", "edgeSharpnessSliderControl", "shape-simplification", false},
        {0, "Blur", "blurRadiusSliderControl", "blur", false},
        {3, "Crop", "resetCropButton", "crop", false},
    };
    // A phone-sized window, where room is short; also a tablet-sized one when grabbing.
    QList<QSize> sizes{{420, 860}};
    if (!grabs.isEmpty())
        sizes.push_back({900, 900});
    for (const QSize size : sizes)
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.name);
        WindowHarness harness({}, size);
        openSettings(harness, panel.tab, QString());
        // Selected, switched on and opened as the control row does, without the row: on a
        // narrow window it does not bring every control into view (a matter of the row).
        app::MainScreenController* controller = harness.session()->tab(panel.tab);
        ASSERT_NE(controller, nullptr);
        const QList<QObject*> controls = controller->controls();
        for (int i = 0; i < controls.size(); ++i)
            if (auto* entry = qobject_cast<app::ControlEntry*>(controls[i]); entry->name() == QLatin1String(panel.control)) {
                controller->setSelectedIndex(i);
                entry->setOn(true);
                entry->setSettingsOpen(true);
            }
        ASSERT_TRUE(harness.waitStill(harness.waitForItem(QStringLiteral("sheetHandle"))));
        // A selected step shows its ring in the selection colour.
        if (QLatin1String(panel.control) == QLatin1String("Values"))
            harness.click(harness.item(QStringLiteral("valueHandle2")));
        if (panel.openPicker) {
            harness.click(harness.item(QStringLiteral("selectionColourButton")));
            ASSERT_TRUE(harness.waitStill(harness.waitForItem(QStringLiteral("colourPreset2"))));
        }
        ASSERT_TRUE(harness.settle());
        QQuickItem* last = harness.item(QString::fromLatin1(panel.lastItem));
        ASSERT_NE(last, nullptr);
        const QRectF box = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.bottom(), harness.window()->height());
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), harness.window()->width());
        if (!grabs.isEmpty())
            harness.grab().save(grabs + QStringLiteral("/%1-%2.png").arg(QString::fromLatin1(panel.name)).arg(size.width()));
    }
}

} // namespace quillmere::test
