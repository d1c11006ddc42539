// The frame around the screens: when the editing screens save, the application's command
// line, and the record of read help topics.

#include "models/MainScreenViewModel.h"
#include "screens/HelpTopics.h"
#include "screens/LaunchOptions.h"
#include "screens/TabShell.h"
#include "support/TestSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class ScreenTabShell : public ::testing::Test
{
protected:
    test::DataFolder data;
    ModelFileManager store{data.folders()};
    DocumentPtr document = MainScreenViewModel::create(test::samplePicture(1), data.folders());
    int savedCalls = 0;
    TabShell shell{store, document, [this] { ++savedCalls; }};
};

TEST_F(ScreenTabShell, SavesWhenTheApplicationLeavesTheForegroundOnly)
{
    const std::pair<Qt::ApplicationState, bool> states[] = {
        {Qt::ApplicationActive, false},
        {Qt::ApplicationInactive, true},
        {Qt::ApplicationHidden, true},
        {Qt::ApplicationSuspended, true},
    };
    for (const auto& [state, saves] : states)
        EXPECT_EQ(TabShell::savesOn(state), saves) << state;
}

TEST_F(ScreenTabShell, ClosingUnchangedAddsOneDocumentAndLaterSavesReplaceIt)
{
    document->gridModel()->setAreSettingsOpen(true);
    ASSERT_TRUE(shell.save());
    EXPECT_FALSE(document->gridModel()->areSettingsOpen()) << "panels close before saving";
    EXPECT_TRUE(document->galleryThumbnailFileName().has_value());
    ASSERT_EQ(store.loadAll().size(), 1);

    document->valuesModel()->setIsValueVisualisationEnabled(true);
    ASSERT_TRUE(shell.save());
    ASSERT_TRUE(shell.save());
    const QList<DocumentPtr> stored = store.loadAll();
    ASSERT_EQ(stored.size(), 1) << "the same picture replaces its stored copy";
    EXPECT_TRUE(stored[0]->valuesModel()->isValueVisualisationEnabled());
    EXPECT_EQ(savedCalls, 3);
}

TEST_F(ScreenTabShell, AFailedSaveStillReportsSavedAndKeepsWhatWasStored)
{
    ASSERT_TRUE(shell.save());
    // A store whose collection file cannot be written: its folder is a file.
    data.write(QStringLiteral("blocked"), "not a folder");
    ModelFileManager blocked(AppFolders{data.path(QStringLiteral("blocked")), data.folders().cache});
    test::CapturedLog log;
    int blockedSaves = 0;
    TabShell failing(blocked, document, [&] { ++blockedSaves; });
    EXPECT_FALSE(failing.save());
    EXPECT_EQ(blockedSaves, 1);
    EXPECT_EQ(store.loadAll().size(), 1);
}

TEST(LaunchOptions, GoodArguments)
{
    const auto parsed = LaunchOptions::parse({"--data-dir", "D", "--open", "5", "--tab", "compare", "--size",
                                              "1100x800", "--grab", "out.png"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<QString>(parsed).toStdString();
    const auto& o = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(o.dataDir, QStringLiteral("D"));
    EXPECT_EQ(o.openIndex, 5);
    EXPECT_EQ(o.tab, ControlsType::compare);
    EXPECT_EQ(o.size, QSize(1100, 800));
    EXPECT_EQ(o.grab, QStringLiteral("out.png"));
    EXPECT_FALSE(o.file);

    const auto tabs = std::vector<std::pair<const char*, ControlsType>>{
        {"values", ControlsType::valuesAndShapes}, {"portrait", ControlsType::portrait},
        {"composition", ControlsType::composition}, {"adjust", ControlsType::adjust}};
    for (const auto& [name, type] : tabs)
        EXPECT_EQ(std::get<LaunchOptions>(LaunchOptions::parse({"--tab", name})).tab, type) << name;

    const auto file = std::get<LaunchOptions>(LaunchOptions::parse({"/pictures/a photo.jpg", "--tab", "adjust"}));
    EXPECT_EQ(file.file, QStringLiteral("/pictures/a photo.jpg"));
    EXPECT_FALSE(std::get<LaunchOptions>(LaunchOptions::parse({})).file);
}

TEST(LaunchOptions, BadArgumentsGiveOneLine)
{
    const QStringList cases[] = {
        {"--open"},          {"--open", "-1"},       {"--open", "two"},   {"--tab", "colour"},
        {"--tab"},           {"--size", "1100"},     {"--size", "0x800"}, {"--size", "axb"},
        {"--grab"},          {"--data-dir"},         {"--data-dir", ""},  {"--verbose"},
        {"a.jpg", "b.jpg"},  {"a.jpg", "--open", "0"},
    };
    for (const QStringList& arguments : cases) {
        const auto parsed = LaunchOptions::parse(arguments);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << arguments.join(' ').toStdString();
        const QString& line = std::get<QString>(parsed);
        EXPECT_FALSE(line.isEmpty());
        EXPECT_FALSE(line.contains('\n')) << line.toStdString();
    }
}

TEST(HelpTopics, SeenTopicsSkipUnknownNames)
{
    test::DataFolder data;
    QSettings settings(data.path(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    EXPECT_TRUE(HelpTopics::loadSeenTopicIDs(settings).isEmpty());

    settings.setValue(QStringLiteral("seenToolHelpTopics"), QStringList{"grid", "sculpting", "crop", ""});
    EXPECT_EQ(HelpTopics::loadSeenTopicIDs(settings), (QSet<ToolHelpTopicID>{ToolHelpTopicID::grid,
                                                                             ToolHelpTopicID::crop}));

    HelpTopics::markTopicSeen(settings, ToolHelpTopicID::goldenRatio);
    EXPECT_EQ(HelpTopics::loadSeenTopicIDs(settings).size(), 3);
    EXPECT_EQ(settings.value(QStringLiteral("seenToolHelpTopics")).toStringList(),
              (QStringList{"crop", "goldenRatio", "grid"}));
    EXPECT_EQ(HelpTopics::title(ToolHelpTopicID::goldenRatio), QStringLiteral("Golden Ratio Spiral"));
}

} // namespace
} // namespace quillmere
