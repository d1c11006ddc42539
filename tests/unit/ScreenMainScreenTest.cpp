// One editing screen's decisions: the effects menu's header actions, which tool owns the
// picture, the help button and the picture size kept in the document.

#include "models/MainScreenViewModel.h"
#include "screens/EffectMenu.h"
#include "screens/MainScreen.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using Ids = QSet<QString>;

class ScreenMainScreen : public ::testing::Test
{
protected:
    // A stored document with an artwork file and no artwork in memory, as after a reopening:
    // deleting the file takes the artwork away without touching any setting.
    DocumentPtr reopenedWithArtwork()
    {
        const DocumentPtr original = MainScreenViewModel::create(test::samplePicture(1), data.folders());
        original->setArtworkToCompareImage(test::samplePicture(2));
        return MainScreenViewModel::fromJson(original->toJson(), data.folders());
    }
    void deleteArtworkFile(const MainScreenViewModel& d)
    {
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
    EXPECT_FALSE(screen.canEnablePreviousEffects()) << "no header at all";

    d.gridModel()->setIsEnabled(true);
    d.blurModel()->setIsBlurEnabled(true);
    ASSERT_TRUE(screen.isAnyEffectEnabled());
    screen.disableAllEffects();
    EXPECT_EQ(screen.previousEnabledEffectIDs(), (Ids{"grid", "blur"}));
    EXPECT_FALSE(screen.isAnyEffectEnabled());
    EXPECT_TRUE(enabledEffectIds(d).isEmpty());
    ASSERT_TRUE(screen.canEnablePreviousEffects());

    screen.enablePreviousEffects();
    EXPECT_EQ(enabledEffectIds(d), (QStringList{"blur", "grid"}));
    EXPECT_EQ(screen.previousEnabledEffectIDs(), (Ids{"grid", "blur"})) << "kept after enabling";

    // A second "All Effects" replaces the remembered set rather than adding to it.
    d.gridModel()->setIsEnabled(false);
    d.adjustModel()->setIsFlippedVetically(true);
    screen.disableAllEffects();
    EXPECT_EQ(screen.previousEnabledEffectIDs(), (Ids{"blur", "flip_vertical"}));
}

TEST_F(ScreenMainScreen, EffectsMenuFlipsLeaveTheHeadGuidesAlone)
{
    MainScreen screen(ControlsType::adjust, d);
    d.adjustModel()->setIsFlippedHorizontally(true);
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
    r.compareModel()->setIsBlackAndWhite(true);
    screen.disableAllEffects();
    ASSERT_TRUE(screen.previousEnabledEffectIDs().contains("compare_bw"));

    deleteArtworkFile(r);
    ASSERT_FALSE(r.artworkToCompareImage().has_value());
    ASSERT_TRUE(screen.canEnablePreviousEffects());
    screen.enablePreviousEffects();
    EXPECT_TRUE(r.gridModel()->isEnabled());
    EXPECT_FALSE(r.compareModel()->isBlackAndWhite());
    EXPECT_FALSE(r.compareModel()->isEnabled());
}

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
    screen.enablePreviousEffects();
    EXPECT_FALSE(r.compareModel()->isEnabled());
}

struct InteractiveCase
{
    const char* what;
    ControlsType group;
    const char* selected;
    bool visible;
    std::function<void(MainScreenViewModel&)> setUp;
    bool interactive;
    bool cropInteractive = false;
};

TEST_F(ScreenMainScreen, InteractiveModesTable)
{
    const auto none = [](MainScreenViewModel&) {};
    const auto artwork = [](MainScreenViewModel& m) {
        m.setArtworkToCompareImage(test::samplePicture(2));
        m.compareModel()->setIsEnabled(false);
    };
    const auto spiralOn = [](MainScreenViewModel& m) { m.goldenSpiralModel()->setIsEnabled(true); };
    const auto cropOn = [](MainScreenViewModel& m) { m.adjustModel()->setIsCropEnabled(true); };
    const auto headOn = [](MainScreenViewModel& m) { m.portraitSimplificationModel()->setIsEnabled(true); };
    using C = ControlsType;
    const InteractiveCase cases[] = {
        {"nothing selected", C::valuesAndShapes, "", true, none, false},
        {"compare tab with artwork, overlay off", C::compare, "Your Artwork", true, artwork, true},
        {"compare tab with artwork, not shown", C::compare, "Your Artwork", false, artwork, false},
        {"compare tab without artwork", C::compare, "Camera", true, none, false},
        {"artwork on another tab", C::composition, "Grid", true, artwork, false},
        {"spiral selected and on", C::composition, "Golden Ratio Spiral", true, spiralOn, true},
        {"spiral selected, off", C::composition, "Golden Ratio Spiral", true, none, false},
        {"spiral on, grid selected", C::composition, "Grid", true, spiralOn, false},
        {"dynamic symmetry settings open", C::composition, "Dynamic Symmetry", true,
         [](MainScreenViewModel& m) { m.dynamicSymmetryModel()->setAreSettingsOpen(true); }, true},
        {"harmonic armature on, settings closed", C::composition, "Harmonic Armature", true,
         [](MainScreenViewModel& m) { m.armatureHarmonicModel()->setIsEnabled(true); }, false},
        {"crop selected and on", C::adjust, "Crop", true, cropOn, true, true},
        {"crop on, flip selected", C::adjust, "Vertical Flip", true, cropOn, false},
        {"crop selected, off", C::adjust, "Crop", true, none, false},
        {"head simplification on", C::portrait, "Head Simplification", true, headOn, true},
        {"head simplification without interaction", C::portrait, "Head Simplification", true,
         [](MainScreenViewModel& m) {
             m.portraitSimplificationModel()->setIsEnabled(true);
             m.portraitSimplificationModel()->setIsUserInteractionEnabled(false);
         },
         false},
        {"head simplification on, proportions selected", C::portrait, "Head Proportions", true, headOn, false},
    };
    for (const InteractiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DocumentPtr fresh = MainScreenViewModel::create(test::samplePicture(1), data.folders());
        c.setUp(*fresh);
        MainScreen screen(c.group, *fresh);
        screen.setVisible(c.visible);
        screen.setSelectedControlName(QString::fromUtf8(c.selected));
        EXPECT_EQ(screen.isInteractiveModeActive(), c.interactive);
        EXPECT_EQ(screen.isCropInteractive(), c.cropInteractive);
    }
}

TEST_F(ScreenMainScreen, HelpButtonWhileTheSelectedControlsTopicIsUnread)
{
    MainScreen composition(ControlsType::composition, d);
    EXPECT_EQ(composition.unseenHelpTopic(), std::nullopt) << "nothing selected";
    composition.setSelectedControlName(QStringLiteral("Grid"));
    EXPECT_EQ(composition.unseenHelpTopic(), ToolHelpTopicID::grid);
    composition.setSeenHelpTopicIDs({ToolHelpTopicID::grid});
    EXPECT_EQ(composition.unseenHelpTopic(), std::nullopt);
    composition.setSelectedControlName(QStringLiteral("Phi Grid"));
    EXPECT_EQ(composition.unseenHelpTopic(), ToolHelpTopicID::phiGrid);

    MainScreen values(ControlsType::valuesAndShapes, d);
    values.setSeenHelpTopicIDs({ToolHelpTopicID::outline});
    values.setSelectedControlName(QStringLiteral("Outlines"));
    EXPECT_EQ(values.unseenHelpTopic(), std::nullopt);

    MainScreen portrait(ControlsType::portrait, d);
    portrait.setSelectedControlName(QStringLiteral("Background Removal"));
    EXPECT_EQ(portrait.unseenHelpTopic(), std::nullopt) << "a control without a topic";
}

TEST_F(ScreenMainScreen, OnlyAPictureWithAnAreaIsWrittenAsTheThumbnailDisplaySize)
{
    MainScreen screen(ControlsType::valuesAndShapes, d);
    EXPECT_TRUE(screen.setImageFrameSize({400, 300}));
    EXPECT_EQ(d.galleryThumbnailDisplayImageSize(), (SizeF{400, 300}));
    for (const QSizeF empty : {QSizeF(0, 300), QSizeF(400, 0), QSizeF(0, 0), QSizeF(-1, 300)}) {
        EXPECT_FALSE(screen.setImageFrameSize(empty));
        EXPECT_EQ(d.galleryThumbnailDisplayImageSize(), (SizeF{400, 300}));
    }
    EXPECT_FALSE(screen.setImageFrameSize({400, 300})) << "unchanged size is not written again";
}

} // namespace
} // namespace quillmere
