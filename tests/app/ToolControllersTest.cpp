// The tools' own decisions in the screens' C++: colours, the values stepper, the crop's
// wheel step.

#include "models/MainScreenViewModel.h"
#include "support/TestSupport.h"
#include "tools/colour/ColourTools.h"
#include "tools/crop/CropController.h"
#include "tools/values/ValueSliderController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillmere::test {

TEST(ColourTools, HueSaturationBrightnessGoBothWays)
{
    const struct
    {
        Colour colour;
        // Hue is a fraction of the full turn: yellow's 60° is 1/6 and magenta's 300° is 5/6. Grey
        // has no hue of its own, and 0 is expected for it.
        double hue, saturation, brightness;
    } cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1},
        {{1, 1, 0, 1}, 1.0 / 6, 1, 1},
        {{0, 1, 1, 0.5}, 0.5, 1, 1},
        {{1, 0, 1, 1}, 5.0 / 6, 1, 1},
        {{0.5, 0.25, 0.25, 1}, 0, 0.5, 0.5},
        {{0.4, 0.4, 0.4, 1}, 0, 0, 0.4},
    };
    for (const auto& c : cases) {
        const app::Hsva hsva = app::ColourTools::toHsva(c.colour);
        EXPECT_NEAR(hsva.hue, c.hue, 1e-12);
        EXPECT_NEAR(hsva.saturation, c.saturation, 1e-12);
        EXPECT_NEAR(hsva.brightness, c.brightness, 1e-12);
        // Alpha takes no part in the conversion, so it is compared exactly, while the computed
        // components get a tolerance.
        EXPECT_EQ(hsva.alpha, c.colour.alpha);
        const Colour back = app::ColourTools::fromHsva(hsva);
        EXPECT_NEAR(back.red, c.colour.red, 1e-12);
        EXPECT_NEAR(back.green, c.colour.green, 1e-12);
        EXPECT_NEAR(back.blue, c.colour.blue, 1e-12);
    }
    // Hue 1 is red again; out-of-range handles are kept within 0…1.
    const Colour red = app::ColourTools::fromHsva({1.0, 2.0, 1.5, -1});
    // Saturation 2.0 and brightness 1.5 come down to 1 and alpha -1 comes up to 0, while hue 1.0
    // is a full turn and must give the same red as hue 0.
    EXPECT_EQ(red, (Colour{1, 0, 0, 0}));
}

TEST(ColourTools, OpacityAloneKeepsTheStoredComponentsAndOnlyColoursConvert)
{
    app::ColourTools tools;
    // An extended-range colour as a model may hold it.
    const Colour stored{1.2, 0.1234567890123, -0.05, 1};
    const QVariant changed = tools.withAlpha(QVariant::fromValue(stored), 0.25);
    ASSERT_EQ(changed.metaType(), QMetaType::fromType<Colour>());
    // The exact comparison proves that only alpha was replaced. A trip through a clamped 8-bit
    // colour would turn 1.2 into 1 and -0.05 into 0, and would round the long green value.
    EXPECT_EQ(changed.value<Colour>(), (Colour{1.2, 0.1234567890123, -0.05, 0.25}));
    // Drawn clamped.
    EXPECT_EQ(tools.toColor(QVariant::fromValue(stored)).red(), 255);
    EXPECT_EQ(tools.toColor(QVariant::fromValue(stored)).blue(), 0);
    // A variant holding something other than a colour gives no value, not a default colour that a
    // caller could mistake for a real one.
    EXPECT_FALSE(app::ColourTools::colourOf(QVariant(3)).has_value());
    // Green 0.5 is 127.5 of 255 and rounds up to 128, hex 80. The opacity part appears here at 50%
    // and is left off for the opaque white below.
    EXPECT_EQ(tools.describe(QVariant::fromValue(Colour{1, 0.5, 0, 0.5})), QStringLiteral("#FF8000 · 50%"));
    EXPECT_EQ(tools.describe(QVariant::fromValue(Colour::white())), QStringLiteral("#FFFFFF"));
    // The presets are opaque and distinct, white and black among them.
    const QList<Colour> presets = app::ColourTools::presetColours();
    EXPECT_TRUE(presets.contains(Colour::white()));
    EXPECT_TRUE(presets.contains(Colour::black()));
    for (const Colour& c : presets) {
        EXPECT_EQ(c.alpha, 1);
        EXPECT_EQ(presets.count(c), 1);
    }
}

TEST(ValueSliderController, TheStepperKeepsTwoToTwelveAndSwitchesValuesOn)
{
    // Declared before the controller that is given its address, so the model is destroyed after
    // it.
    ValuesModel values;
    app::ValueSliderController controller;
    controller.setModel(&values);
    values.setNumberOfValues(3);
    controller.decrease();
    EXPECT_EQ(values.numberOfValues(), 2);
    EXPECT_TRUE(values.isValueVisualisationEnabled());
    EXPECT_FALSE(controller.canDecrease());
    // Switched off by hand while the count stands at the lower limit, so the next press shows
    // whether a press without effect touches the switch.
    values.setIsValueVisualisationEnabled(false);
    controller.decrease();
    EXPECT_EQ(values.numberOfValues(), 2);
    EXPECT_FALSE(values.isValueVisualisationEnabled()) << "a press that changes nothing does not switch on";
    values.setNumberOfValues(12);
    EXPECT_FALSE(controller.canIncrease());
    controller.increase();
    EXPECT_EQ(values.numberOfValues(), 12);
}

TEST(CropController, OneWheelNotchScalesByTheStepEitherWay)
{
    // Qt reports one notch of a common wheel as 120. The factor is 1.1 to the power of delta /
    // 120, so a notch forward and a notch back multiply to 1, and half a notch gives the square
    // root of 1.1, about 1.049.
    EXPECT_DOUBLE_EQ(app::CropController::wheelMagnification(120), 1.1);
    EXPECT_DOUBLE_EQ(app::CropController::wheelMagnification(-120), 1 / 1.1);
    EXPECT_DOUBLE_EQ(app::CropController::wheelMagnification(0), 1);
    EXPECT_NEAR(app::CropController::wheelMagnification(60), std::sqrt(1.1), 1e-12);
}

} // namespace quillmere::test
