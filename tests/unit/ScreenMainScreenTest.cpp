// One editing screen's decisions: the effects menu's header actions, which tool owns the
// picture, the help button and the picture size kept in the document.

#include "models/MainScreenViewModel.h"
#include "screens/EffectMenu.h"
#include "screens/MainScreen.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using Ids = QSet<QString>;

// Tests build a MainScreen over a document and then change the tools through the document's
// models. The members are in dependency order: document needs the folders of data, and d refers to
// what document holds.
class ScreenMainScreen : public ::testing::Test
{
protected:
    // A stored document with an artwork file and no artwork in memory, as after a reopening:
    // deleting the file takes the artwork away without touching any setting.
    DocumentPtr reopenedWithArtwork()
    {
        // The original writes the artwork into the shared folders and is dropped on return. The
        // copy made from its JSON uses the same folders, so it finds that file by name.
        const DocumentPtr original = MainScreenViewModel::create(test::samplePicture(1), data.folders());
        original->setArtworkToCompareImage(test::samplePicture(2));
        return MainScreenViewModel::fromJson(original->toJson(), data.folders());
    }
    void deleteArtworkFile(const MainScreenViewModel& d)
    {
        // Both optionals are dereferenced unchecked, so the document must have a stored artwork.
        // The removal is asserted because the callers' later checks mean nothing if the file is
        // still there.
        ASSERT_TRUE(QFile::remove(*d.folders().documentFile(*d.artworkFileName())));
    }

    test::DataFolder data;
    DocumentPtr document = MainScreenViewModel::create(test::samplePicture(1), data.folders());
    MainScreenViewModel& d = *document;
};

TEST_F(ScreenMainScreen, AllEffectsRemembersWhatWasOnAndEnablePreviousTurnsExactlyThatBackOn)
{
    MainScreen screen(ControlsType::composition, d);
    EXPECT_FALSE(screen.isAnyEffectEnabled());
    // There is nothing on and nothing remembered, so neither header action is offered.
    EXPECT_FALSE(screen.canEnablePreviousEffects()) << "no header at all";

    d.gridModel()->setIsEnabled(true);
    d.blurModel()->setIsBlurEnabled(true);
    ASSERT_TRUE(screen.isAnyEffectEnabled());
    screen.disableAllEffects();
    // The comparison is between sets, so the order in which the two effects were switched on plays
    // no part.
    EXPECT_EQ(screen.previousEnabledEffectIDs(), (Ids{"grid", "blur"}));
    EXPECT_FALSE(screen.isAnyEffectEnabled());
    EXPECT_TRUE(enabledEffectIds(d).isEmpty());
    ASSERT_TRUE(screen.canEnablePreviousEffects());

    screen.enablePreviousEffects();
    // This compares lists, so order counts: blur comes before grid although the test switched grid
    // on first.
    EXPECT_EQ(enabledEffectIds(d), (QStringList{"blur", "grid"}));
    EXPECT_EQ(screen.previousEnabledEffectIDs(), (Ids{"grid", "blur"})) << "kept after enabling";

    // A second "All Effects" replaces the remembered set rather than adding to it.
    d.gridModel()->setIsEnabled(false);
    // Blur is still on from the previous step, grid is now off and the vertical flip is new. The
    // remembered set must therefore be blur and flip_vertical; a leftover grid would mean that the
    // old set had been merged in.
    d.adjustModel()->setIsFlippedVetically(true);
    screen.disableAllEffects();
    EXPECT_EQ(screen.previousEnabledEffectIDs(), (Ids{"blur", "flip_vertical"}));
}

// The flip controls in the control row also turn the head guides, but disabling all effects clears
// only the flip itself.
TEST_F(ScreenMainScreen, EffectsMenuFlipsLeaveTheHeadGuidesAlone)
{
    MainScreen screen(ControlsType::adjust, d);
    d.adjustModel()->setIsFlippedHorizontally(true);
    // The guide flag is set by hand to give the state that a press on the flip control leaves
    // behind.
    d.portraitSimplificationModel()->setIsViewFlipped(true);
    EXPECT_TRUE(screen.isAnyEffectEnabled()) << "a flip alone counts";
    screen.disableAllEffects();
    EXPECT_FALSE(d.adjustModel()->isFlippedHorizontally());
    EXPECT_TRUE(d.portraitSimplificationModel()->isViewFlipped());
}

TEST_F(ScreenMainScreen, EnablePreviousSkipsArtworkRowsOnceTheArtworkIsGone)
{
    const DocumentPtr reopened = reopenedWithArtwork();
    MainScreenViewModel& r = *reopened;
    MainScreen screen(ControlsType::compare, r);
    r.gridModel()->setIsEnabled(true);
    // Together with the grid this gives one effect that survives the deletion and one that depends
    // on the artwork.
    r.compareModel()->setIsBlackAndWhite(true);
    screen.disableAllEffects();
    ASSERT_TRUE(screen.previousEnabledEffectIDs().contains("compare_bw"));

    deleteArtworkFile(r);
    ASSERT_FALSE(r.artworkToCompareImage().has_value());
    // The grid is still among the remembered effects and can be restored, so the action stays
    // available although the artwork rows can't be.
    ASSERT_TRUE(screen.canEnablePreviousEffects());
    screen.enablePreviousEffects();
    EXPECT_TRUE(r.gridModel()->isEnabled());
    EXPECT_FALSE(r.compareModel()->isBlackAndWhite());
    // The compare overlay must stay off as well as its black and white setting; restoring the grid
    // may not bring either back.
    EXPECT_FALSE(r.compareModel()->isEnabled());
}

// The remembered set alone doesn't decide whether the action is offered: it still holds compare
// here, but nothing in it can be switched on.
TEST_F(ScreenMainScreen, NoHeaderWhenTheOnlyRememberedEffectNeedsTheDeletedArtwork)
{
    const DocumentPtr reopened = reopenedWithArtwork();
    MainScreenViewModel& r = *reopened;
    MainScreen screen(ControlsType::compare, r);
    ASSERT_TRUE(r.compareModel()->isEnabled()) << "adding an artwork shows it";
    screen.disableAllEffects();
    ASSERT_EQ(screen.previousEnabledEffectIDs(), (Ids{"compare"}));
    ASSERT_TRUE(screen.canEnablePreviousEffects());

    deleteArtworkFile(r);
    EXPECT_FALSE(screen.isAnyEffectEnabled());
    EXPECT_FALSE(screen.canEnablePreviousEffects());
    // Called although canEnablePreviousEffects is false, to show that the method itself skips the
    // artwork effect and doesn't rely on its caller to check.
    screen.enablePreviousEffects();
    EXPECT_FALSE(r.compareModel()->isEnabled());
}

// One row of the gesture table: the state of a screen and its document, and the tool that must
// then own the picture. An empty selected means that no control is chosen.
struct InteractiveCase
{
    const char* what;
    ControlsType group;
    std::optional<ControlID> selected;
    bool visible;
    std::function<void(MainScreenViewModel&)> setUp;
    InteractiveTool tool;
};

// Which tool takes the picture's gestures, decided on control ids alone.
TEST_F(ScreenMainScreen, InteractiveToolTable)
{
    const auto none = [](MainScreenViewModel&) {};
    // Adding an artwork also shows it, so the overlay is switched off again. The compare tool must
    // own the gestures on the strength of the artwork alone.
    const auto artwork = [](MainScreenViewModel& m) {
        m.setArtworkToCompareImage(test::samplePicture(2));
        m.compareModel()->setIsEnabled(false);
    };
    const auto spiralOn = [](MainScreenViewModel& m) { m.goldenSpiralModel()->setIsEnabled(true); };
    const auto cropOn = [](MainScreenViewModel& m) { m.adjustModel()->setIsCropEnabled(true); };
    const auto headOn = [](MainScreenViewModel& m) { m.portraitSimplificationModel()->setIsEnabled(true); };
    using C = ControlsType;
    using I = ControlID;
    using T = InteractiveTool;
    // Neighbouring rows mostly differ in one condition, which shows what each tool needs. The
    // spiral, crop and head tools need their control selected and the tool on. Dynamic symmetry
    // and harmonic armature are chosen here by open settings: the armature switched on with its
    // settings closed gives none. Crop on with the vertical flip selected also gives none, because
    // a tool that is on but not selected leaves the gestures alone.
    const InteractiveCase cases[] = {
        {"nothing selected", C::valuesAndShapes, std::nullopt, true, none, T::none},
        {"compare tab with artwork, overlay off", C::compare, I::artwork, true, artwork, T::compare},
        {"compare tab with artwork, not shown", C::compare, I::artwork, false, artwork, T::none},
        {"compare tab without artwork", C::compare, I::camera, true, none, T::none},
        {"artwork on another tab", C::composition, I::grid, true, artwork, T::none},
        {"spiral selected and on", C::composition, I::goldenSpiral, true, spiralOn, T::goldenSpiral},
        {"spiral selected, off", C::composition, I::goldenSpiral, true, none, T::none},
        {"spiral on, grid selected", C::composition, I::grid, true, spiralOn, T::none},
        {"dynamic symmetry settings open", C::composition, I::dynamicSymmetry, true,
         [](MainScreenViewModel& m) { m.dynamicSymmetryModel()->setAreSettingsOpen(true); }, T::dynamicSymmetry},
        {"harmonic armature settings open", C::composition, I::harmonicArmature, true,
         [](MainScreenViewModel& m) { m.armatureHarmonicModel()->setAreSettingsOpen(true); }, T::harmonicArmature},
        {"harmonic armature on, settings closed", C::composition, I::harmonicArmature, true,
         [](MainScreenViewModel& m) { m.armatureHarmonicModel()->setIsEnabled(true); }, T::none},
        {"crop selected and on", C::adjust, I::crop, true, cropOn, T::crop},
        {"crop on, flip selected", C::adjust, I::verticalFlip, true, cropOn, T::none},
        {"crop selected, off", C::adjust, I::crop, true, none, T::none},
        {"head simplification on", C::portrait, I::headSimplification, true, headOn, T::head},
        {"head simplification without interaction", C::portrait, I::headSimplification, true,
         [](MainScreenViewModel& m) {
             m.portraitSimplificationModel()->setIsEnabled(true);
             // The tool is on and selected, so this flag is the only reason for the row's result
             // of none.
             m.portraitSimplificationModel()->setIsUserInteractionEnabled(false);
         },
         T::none},
        {"head simplification on, proportions selected", C::portrait, I::headProportions, true, headOn, T::none},
        {"head proportions on", C::portrait, I::headProportions, true,
         [](MainScreenViewModel& m) { m.portraitProportionsModel()->setIsEnabled(true); }, T::head},
    };
    for (const InteractiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own document, because a tool left on by one row could change the
        // result of the next.
        const DocumentPtr fresh = MainScreenViewModel::create(test::samplePicture(1), data.folders());
        c.setUp(*fresh);
        MainScreen screen(c.group, *fresh);
        screen.setVisible(c.visible);
        screen.setSelectedControl(c.selected);
        EXPECT_EQ(screen.interactiveTool(), c.tool);
        // The two flags must agree with the tool: any tool but none makes the screen interactive,
        // and only crop makes it crop interactive.
        EXPECT_EQ(screen.isInteractiveModeActive(), c.tool != T::none);
        EXPECT_EQ(screen.isCropInteractive(), c.tool == T::crop);
    }
}

// Every control carries its own id, so the labels are free to change.
TEST_F(ScreenMainScreen, ControlIdsAreUniqueWithinAGroup)
{
    // With an artwork the compare group lists three controls; without one it would have a single
    // control and nothing to collide with.
    d.setArtworkToCompareImage(test::samplePicture(2));
    for (const ControlsType group : {ControlsType::valuesAndShapes, ControlsType::portrait, ControlsType::composition,
                                     ControlsType::adjust, ControlsType::compare}) {
        // The set starts empty for each group, so an id is only required to be unique among the
        // controls shown together.
        QSet<ControlID> seen;
        for (const Control& control : makeControls(group, d)) {
            EXPECT_FALSE(seen.contains(control.id)) << control.name.toStdString();
            seen.insert(control.id);
        }
    }
}

TEST_F(ScreenMainScreen, HelpButtonWhileTheSelectedControlsTopicIsUnread)
{
    MainScreen composition(ControlsType::composition, d);
    EXPECT_EQ(composition.unseenHelpTopic(), std::nullopt) << "nothing selected";
    composition.setSelectedControl(ControlID::grid);
    EXPECT_EQ(composition.unseenHelpTopic(), ToolHelpTopicID::grid);
    // Marking the grid as read hides its button, but the next selection, phiGrid, is still unread
    // and shows its own.
    composition.setSeenHelpTopicIDs({ToolHelpTopicID::grid});
    EXPECT_EQ(composition.unseenHelpTopic(), std::nullopt);
    composition.setSelectedControl(ControlID::phiGrid);
    EXPECT_EQ(composition.unseenHelpTopic(), ToolHelpTopicID::phiGrid);

    MainScreen values(ControlsType::valuesAndShapes, d);
    // Here the topic is marked as read before the control is selected, the reverse of the steps
    // above, so the answer must not depend on that order.
    values.setSeenHelpTopicIDs({ToolHelpTopicID::outline});
    values.setSelectedControl(ControlID::outlines);
    EXPECT_EQ(values.unseenHelpTopic(), std::nullopt);

    MainScreen portrait(ControlsType::portrait, d);
    portrait.setSelectedControl(ControlID::backgroundRemoval);
    EXPECT_EQ(portrait.unseenHelpTopic(), std::nullopt) << "a control without a topic";
}

TEST_F(ScreenMainScreen, OnlyAPictureWithAnAreaIsWrittenAsTheThumbnailDisplaySize)
{
    MainScreen screen(ControlsType::valuesAndShapes, d);
    // The result tells whether the size was written to the document.
    EXPECT_TRUE(screen.setImageFrameSize({400, 300}));
    EXPECT_EQ(d.galleryThumbnailDisplayImageSize(), (SizeF{400, 300}));
    // Each size lacks a positive width or height. It must be refused, and the 400 by 300 stored
    // before must stay, so an empty layout can't wipe a usable size.
    for (const QSizeF empty : {QSizeF(0, 300), QSizeF(400, 0), QSizeF(0, 0), QSizeF(-1, 300)}) {
        EXPECT_FALSE(screen.setImageFrameSize(empty));
        EXPECT_EQ(d.galleryThumbnailDisplayImageSize(), (SizeF{400, 300}));
    }
    // The refused sizes left 400 by 300 in place, so this call brings no change and returns false.
    EXPECT_FALSE(screen.setImageFrameSize({400, 300})) << "unchanged size is not written again";
}

} // namespace
} // namespace quillmere
