// The control row's contents per group: what each button is called, draws, opens and does.

#include "models/MainScreenViewModel.h"
#include "screens/Controls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using T = ToolHelpTopicID;
using P = SettingsPanel;
constexpr auto expandable = ControlType::expandable;
constexpr auto toggle = ControlType::toggle;

// One row of an expected control list. Only the name, symbol, type, topic and panel are written
// down; expectControls derives the settings button and the callbacks from them.
struct ExpectedControl
{
    const char* name;
    const char* symbol;
    ControlType type;
    std::optional<T> topic;
    P panel;
};

// Compares a built group with its table, position by position, so a control in the wrong place
// fails just like a wrong field. Names are read as UTF-8 and symbols as Latin-1.
void expectControls(const QList<Control>& controls, const std::vector<ExpectedControl>& expected)
{
    // The lengths must match before the loop indexes both lists by the same i. A fatal failure
    // here leaves only this helper, and the calling test carries on.
    ASSERT_EQ(controls.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Control& c = controls[qsizetype(i)];
        const ExpectedControl& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.name, QString::fromUtf8(e.name));
        EXPECT_EQ(c.symbol, QString::fromLatin1(e.symbol));
        EXPECT_EQ(c.type, e.type);
        EXPECT_EQ(c.helpTopicID, e.topic);
        EXPECT_EQ(c.settingsPanel, e.panel);
        // The settings button follows from the panel: Outlines has P::none and must report no
        // button, while Values has P::values and must report one.
        EXPECT_EQ(c.hasSettingsButton, e.panel != P::none);
        // The type decides which callback is set. A toggle has action and no setActive, an
        // expandable control the reverse, so callers must look at the type before calling either
        // one.
        EXPECT_EQ(bool(c.action), e.type == toggle);
        EXPECT_EQ(bool(c.setActive), e.type == expandable);
    }
}

class ScreenControls : public ::testing::Test
{
protected:
    // Declaration order matters: the document is created from the folders of data, and d refers to
    // the object that document holds, so data comes first and d last.
    test::DataFolder data;
    DocumentPtr document = MainScreenViewModel::create(test::samplePicture(1), data.folders());
    MainScreenViewModel& d = *document;
};

// The other tests of this fixture pick controls by index, so a change of order here also changes
// what they press. For example, controls[4] of the composition group is the Golden Ratio Spiral.
TEST_F(ScreenControls, EveryGroupListsItsControlsInRowOrder)
{
    expectControls(makeControls(ControlsType::valuesAndShapes, d),
                   {{"Values", "circle.bottomrighthalf.pattern.checkered", expandable, T::values, P::values},
                    {"Outlines", "pencil.and.scribble", expandable, T::outline, P::none},
                    {"Shape Simplification", "cube", expandable, T::shapeSimplification, P::shapeSimplification},
                    {"Blur", "drop", expandable, T::blur, P::blur}});
    expectControls(makeControls(ControlsType::portrait, d),
                   {{"Head Simplification", "face.dashed", expandable, T::headSimplification, P::headSimplification},
                    {"Head Proportions", "rotate.3d", expandable, T::headProportions, P::headProportions},
                    {"Background Removal", "person.and.background.dotted", toggle, std::nullopt, P::none}});
    expectControls(makeControls(ControlsType::composition, d),
                   {{"Grid", "squareshape.split.3x3", expandable, T::grid, P::grid},
                    {"Phi Grid", "grid", expandable, T::phiGrid, P::phiGrid},
                    {"Dynamic Symmetry", "grid.rotated", expandable, T::dynamicSymmetry, P::dynamicSymmetry},
                    {"Harmonic Armature", "diamond", expandable, T::harmonicArmature, P::harmonicArmature},
                    {"Golden Ratio Spiral", "fossil.shell", expandable, T::goldenRatio, P::goldenSpiral},
                    {"Golden Triangle", "righttriangle.split.diagonal", expandable, T::goldenTriangle,
                     P::goldenTriangle}});
    expectControls(makeControls(ControlsType::adjust, d),
                   {{"Horizontal Flip", "arrow.trianglehead.left.and.right.righttriangle.left.righttriangle.right",
                     toggle, std::nullopt, P::none},
                    {"Vertical Flip", "arrow.trianglehead.up.and.down.righttriangle.up.righttriangle.down", toggle,
                     std::nullopt, P::none},
                    {"Black & White", "circle.lefthalf.filled", toggle, std::nullopt, P::none},
                    {"Crop", "crop", expandable, T::crop, P::crop}});
    EXPECT_EQ(controlLabel(QStringLiteral("Black & White")), QStringLiteral("BLACK & WHITE"));
}

TEST_F(ScreenControls, ExpandableControlsReadAndWriteTheirToolsFlags)
{
    // The list is kept in a local because grid and spiral below are references into it.
    const QList<Control> controls = makeControls(ControlsType::composition, d);
    const Control& grid = controls[0];
    EXPECT_FALSE(grid.isButtonActive());
    grid.setActive(true);
    EXPECT_TRUE(d.gridModel()->isEnabled());
    EXPECT_TRUE(grid.isButtonActive());
    EXPECT_FALSE(d.phiGridModel()->isEnabled()) << "only its own tool";

    grid.setSettingsOpen(true);
    EXPECT_TRUE(d.gridModel()->areSettingsOpen());
    EXPECT_TRUE(grid.areSettingsOpen());

    // Controls built before a change show it: they read the model, not a copy.
    const Control& spiral = controls[4];
    d.goldenSpiralModel()->setIsEnabled(true);
    EXPECT_TRUE(spiral.isButtonActive());

    // Taken by value, because the list returned by makeControls is gone at the end of this
    // statement and a reference into it would dangle.
    const Control outlines = makeControls(ControlsType::valuesAndShapes, d)[1];
    outlines.setActive(true);
    EXPECT_TRUE(d.outlineModel()->isOutlineEnabled());
    // Outlines has no settings panel, yet areSettingsOpen can still be called on it and answers
    // false, even while the tool is on.
    EXPECT_FALSE(outlines.areSettingsOpen()) << "no panel to open";
}

// The head guides count as flipped while at least one of the two flips is on, so they can't simply
// be inverted on each press.
TEST_F(ScreenControls, TogglesInvertTheirFlagAndTheFlipsAlsoTurnTheHeadGuides)
{
    // Index 0 is the horizontal flip, 1 the vertical flip and 2 black and white.
    const QList<Control> adjust = makeControls(ControlsType::adjust, d);
    adjust[0].action();
    EXPECT_TRUE(d.adjustModel()->isFlippedHorizontally());
    EXPECT_TRUE(adjust[0].isButtonActive());
    EXPECT_TRUE(d.portraitSimplificationModel()->isViewFlipped());
    EXPECT_TRUE(d.portraitProportionsModel()->isViewFlipped());

    // Starting with only the horizontal flip on, this turns the vertical one on and then the
    // horizontal one off. One flip remains, so the guides must stay flipped; plain inversion on
    // each press would depend on the number of presses instead. The last press of adjust[1] leaves
    // no flip on and clears the guides.
    adjust[1].action();
    adjust[0].action();
    EXPECT_FALSE(d.adjustModel()->isFlippedHorizontally());
    EXPECT_TRUE(d.portraitSimplificationModel()->isViewFlipped()) << "the vertical flip is still on";
    adjust[1].action();
    EXPECT_FALSE(d.portraitSimplificationModel()->isViewFlipped());
    EXPECT_FALSE(d.portraitProportionsModel()->isViewFlipped());

    adjust[2].action();
    EXPECT_TRUE(d.adjustModel()->isBlackAndWhite());

    const Control removal = makeControls(ControlsType::portrait, d)[2];
    removal.action();
    EXPECT_TRUE(d.backgroundRemovalModel()->isRemoveBackgroundEnabled());
    removal.action();
    EXPECT_FALSE(d.backgroundRemovalModel()->isRemoveBackgroundEnabled());
}

TEST_F(ScreenControls, CompareGroupFollowsTheArtwork)
{
    // The fixture's document starts without an artwork, so the group holds the single Camera
    // control.
    const QList<Control> without = makeControls(ControlsType::compare, d);
    expectControls(without, {{"Camera", "camera", toggle, std::nullopt, P::none}});
    without[0].action();
    EXPECT_TRUE(d.compareModel()->isCameraVisible());
    EXPECT_FALSE(without[0].isButtonActive()) << "never shown active";

    // The set of controls is chosen when makeControls runs, so the group has to be built again
    // after the artwork is added to get the three artwork controls.
    d.setArtworkToCompareImage(test::samplePicture(2));
    const QList<Control> with = makeControls(ControlsType::compare, d);
    expectControls(with, {{"Your Artwork", "photo", expandable, T::compareArtwork, P::compareArtwork},
                          {"Black & White", "circle.lefthalf.filled", toggle, std::nullopt, P::none},
                          {"Delete Artwork", "trash", toggle, std::nullopt, P::none}});
    with[1].action();
    EXPECT_TRUE(d.compareModel()->isBlackAndWhite());
    EXPECT_FALSE(d.adjustModel()->isBlackAndWhite()) << "the artwork's, not the reference's";

    with[2].action();
    // This list was built while the artwork existed. Its delete control can still be queried after
    // the artwork is gone, and a newly built group starts with Camera again.
    EXPECT_FALSE(with[2].isButtonActive());
    EXPECT_FALSE(d.artworkToCompareImage().has_value());
    EXPECT_EQ(makeControls(ControlsType::compare, d)[0].name, QStringLiteral("Camera"));
}

} // namespace
} // namespace quillmere
