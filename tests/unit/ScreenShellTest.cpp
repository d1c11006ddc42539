// The frame around the screens: when the editing screens save, the application's command
// line, and the record of read help topics.

#include "models/MainScreenViewModel.h"
#include "screens/HelpArticles.h"
#include "screens/HelpTopics.h"
#include "screens/LaunchOptions.h"
#include "screens/TabShell.h"
#include "screens/WhatsNew.h"
#include "support/TestSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The shell is built last because it takes the store, the document and a callback that counts in
// savedCalls; members are initialised in the order they are declared. Store and document share the
// folders of data, so a save can be read back through store.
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
    // Being active is the only one of the four states that doesn't save. Merely losing focus,
    // which is ApplicationInactive, already does.
    for (const auto& [state, saves] : states)
        EXPECT_EQ(TabShell::savesOn(state), saves) << state;
}

TEST_F(ScreenTabShell, ClosingUnchangedAddsOneDocumentAndLaterSavesReplaceIt)
{
    // An open panel gives the save something to close, which the check after it relies on.
    document->gridModel()->setAreSettingsOpen(true);
    ASSERT_TRUE(shell.save());
    EXPECT_FALSE(document->gridModel()->areSettingsOpen()) << "panels close before saving";
    EXPECT_TRUE(document->galleryThumbnailFileName().has_value());
    // The document was not edited beyond the open panel, and it is still added to the collection.
    ASSERT_EQ(store.loadAll().size(), 1);

    document->valuesModel()->setIsValueVisualisationEnabled(true);
    ASSERT_TRUE(shell.save());
    // Saving again without a change must neither add a second copy nor skip the callback: three
    // saves in this test give one stored document and three calls.
    ASSERT_TRUE(shell.save());
    const QList<DocumentPtr> stored = store.loadAll();
    ASSERT_EQ(stored.size(), 1) << "the same picture replaces its stored copy";
    EXPECT_TRUE(stored[0]->valuesModel()->isValueVisualisationEnabled());
    EXPECT_EQ(savedCalls, 3);
}

TEST_F(ScreenTabShell, AFailedSaveStillReportsSavedAndKeepsWhatWasStored)
{
    // A good save comes first, so that there is a stored document which the failing one could
    // damage.
    ASSERT_TRUE(shell.save());
    // A store whose collection file cannot be written: its folder is a file.
    data.write(QStringLiteral("blocked"), "not a folder");
    // Only the data folder is unusable; the cache folder stays the working one.
    ModelFileManager blocked(AppFolders{data.path(QStringLiteral("blocked")), data.folders().cache});
    test::CapturedLog log;
    int blockedSaves = 0;
    TabShell failing(blocked, document, [&] { ++blockedSaves; });
    EXPECT_FALSE(failing.save());
    // The callback means that the save attempt is over, not that it succeeded. Code that needs the
    // outcome has to use the return value of save.
    EXPECT_EQ(blockedSaves, 1);
    // Read through the working store, whose one document must still be there.
    EXPECT_EQ(store.loadAll().size(), 1);
}

TEST(LaunchOptions, GoodArguments)
{
    const auto parsed = LaunchOptions::parse({"--data-dir", "D", "--open", "5", "--tab", "compare", "--size",
                                              "1100x800", "--grab", "out.png", "--lang", "fr"});
    // parse returns either the options or an error text. The message on the right is evaluated
    // only when the assertion fails, which is when the variant holds the text; on success that
    // std::get would throw.
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<QString>(parsed).toStdString();
    const auto& o = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(o.dataDir, QStringLiteral("D"));
    EXPECT_EQ(o.openIndex, 5);
    EXPECT_EQ(o.tab, ControlsType::compare);
    EXPECT_EQ(o.size, QSize(1100, 800));
    EXPECT_EQ(o.grab, QStringLiteral("out.png"));
    EXPECT_EQ(o.language, QStringLiteral("fr"));
    EXPECT_FALSE(o.file);

    const auto tabs = std::vector<std::pair<const char*, ControlsType>>{
        {"values", ControlsType::valuesAndShapes}, {"portrait", ControlsType::portrait},
        {"composition", ControlsType::composition}, {"adjust", ControlsType::adjust}};
    for (const auto& [name, type] : tabs)
        EXPECT_EQ(std::get<LaunchOptions>(LaunchOptions::parse({"--tab", name})).tab, type) << name;

    // A bare argument is taken as the file to open, even with a space in it and with options after
    // it.
    const auto file = std::get<LaunchOptions>(LaunchOptions::parse({"/pictures/a photo.jpg", "--tab", "adjust"}));
    EXPECT_EQ(file.file, QStringLiteral("/pictures/a photo.jpg"));
    EXPECT_FALSE(std::get<LaunchOptions>(LaunchOptions::parse({})).file);
}

TEST(LaunchOptions, BadArgumentsGiveOneLine)
{
    // Besides missing and malformed values, some rows hold well-formed text that is out of range:
    // -1 is a number but no index, and 0x800 is a size without width. Others are bad only in
    // combination: two files, or a file together with --open, which would ask for two documents at
    // once.
    const QStringList cases[] = {
        {"--open"},          {"--open", "-1"},       {"--open", "two"},   {"--tab", "colour"},
        {"--tab"},           {"--size", "1100"},     {"--size", "0x800"}, {"--size", "axb"},
        {"--grab"},          {"--data-dir"},         {"--data-dir", ""},  {"--verbose"},
        {"a.jpg", "b.jpg"},  {"a.jpg", "--open", "0"}, {"--lang"},          {"--lang", "../fr"},
    };
    for (const QStringList& arguments : cases) {
        const auto parsed = LaunchOptions::parse(arguments);
        // Fatal, because the std::get below needs the variant to hold the error text.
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
    // A settings file without the key gives an empty set.
    EXPECT_TRUE(HelpTopics::loadSeenTopicIDs(settings).isEmpty());

    // Of these four names only grid and crop are topics; the unknown name and the empty one are
    // dropped on loading.
    settings.setValue(QStringLiteral("seenToolHelpTopics"), QStringList{"grid", "sculpting", "crop", ""});
    EXPECT_EQ(HelpTopics::loadSeenTopicIDs(settings), (QSet<ToolHelpTopicID>{ToolHelpTopicID::grid,
                                                                             ToolHelpTopicID::crop}));

    HelpTopics::markTopicSeen(settings, ToolHelpTopicID::goldenRatio);
    EXPECT_EQ(HelpTopics::loadSeenTopicIDs(settings).size(), 3);
    // Marking a topic writes the list anew from the known topics: goldenRatio joins the two that
    // were loaded, the unknown names are gone from the file, and the names are in alphabetical
    // order.
    EXPECT_EQ(settings.value(QStringLiteral("seenToolHelpTopics")).toStringList(),
              (QStringList{"crop", "goldenRatio", "grid"}));
    EXPECT_EQ(HelpTopics::title(ToolHelpTopicID::goldenRatio), QStringLiteral("Golden Ratio Spiral"));

    // Reading a topic twice stores it once.
    HelpTopics::markTopicSeen(settings, ToolHelpTopicID::goldenRatio);
    EXPECT_EQ(settings.value(QStringLiteral("seenToolHelpTopics")).toStringList().count("goldenRatio"), 1);
}

// Every article is written out: each section has a title from the fixed set and a body,
// and the Blur article reuses the Outlines article's third picture.
TEST(HelpTopics, EveryArticleHasItsSectionsWithText)
{
    const QSet<QString> titles{"What is it", "Why it is important", "How to use it", "When to use it",
                               "What to look for", "How can I learn more"};
    const QList<ToolHelpTopicID> topics = HelpTopics::allTopics();
    // Fatal, because front and back below need a list that isn't empty. A new topic has to be
    // counted here.
    ASSERT_EQ(topics.size(), 14);
    EXPECT_EQ(topics.front(), ToolHelpTopicID::values);
    EXPECT_EQ(topics.back(), ToolHelpTopicID::compareArtwork);
    for (ToolHelpTopicID topic : topics) {
        const auto sections = HelpTopics::sections(topic);
        EXPECT_FALSE(sections.empty()) << HelpTopics::rawValue(topic).toStdString();
        for (const HelpTopics::HelpSection& section : sections) {
            EXPECT_TRUE(titles.contains(QString::fromLatin1(section.title))) << section.title;
            // The length is that of the translated text, so a missing or stub body fails.
            EXPECT_GT(HelpTopics::translated(section.body).size(), 80) << section.title;
        }
    }
    const auto blur = HelpTopics::sections(ToolHelpTopicID::blur);
    const auto outline = HelpTopics::sections(ToolHelpTopicID::outline);
    // These bounds protect the indexes below: blur[1] needs two sections and outline[2] needs
    // three.
    ASSERT_GE(blur.size(), 2u);
    ASSERT_GE(outline.size(), 3u);
    // The image names are C strings, so they are compared by content and not by address.
    EXPECT_STREQ(blur[1].imageName, outline[2].imageName);
}

// What's New: never on a first installation, once after an update, never for a version in
// the skip list; the running version is recorded every time.
TEST(WhatsNew, ShowsOnceAfterAnUpdateOutsideTheSkipList)
{
    // One launch: the version recorded before, the version now running, whether the news must
    // show, and the version recorded afterwards.
    struct Case
    {
        std::optional<QString> stored;
        std::optional<QString> running;
        bool shows;
        std::optional<QString> storedAfter;
    };
    // In the last row no running version is given. It counts as different from 1.2.0, so the news
    // shows, but there is nothing to record and 1.2.0 stays stored.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("1.2.0"), false, QStringLiteral("1.2.0")},        // first launch
        {QStringLiteral("1.2.0"), QStringLiteral("1.2.0"), false, QStringLiteral("1.2.0")}, // unchanged
        {QStringLiteral("1.2.0"), QStringLiteral("1.5.0"), true, QStringLiteral("1.5.0")},  // an update
        {QStringLiteral("1.5.0"), QStringLiteral("1.6.0"), false, QStringLiteral("1.6.0")}, // skipped version
        {QStringLiteral("1.2"), QStringLiteral("1.3"), false, QStringLiteral("1.3")},       // skipped version
        {QStringLiteral("1.2.0"), std::nullopt, true, QStringLiteral("1.2.0")},             // no version: 0.0.0
    };
    for (const Case& c : cases) {
        // Each case has its own folder and settings file, so a version recorded by one case can't
        // be seen by the next.
        test::DataFolder data;
        QSettings settings(data.path(QStringLiteral("defaults.ini")), QSettings::IniFormat);
        // With no stored version the key is left out altogether, which is how a first launch is
        // recognised.
        if (c.stored)
            settings.setValue(QStringLiteral("lastVersionUsed"), *c.stored);
        EXPECT_EQ(WhatsNew::checkWhatsNew(settings, c.running), c.shows) << c.stored.value_or("none").toStdString();
        EXPECT_EQ(settings.value(QStringLiteral("lastVersionUsed")).toString(), c.storedAfter.value_or(QString()));
        // The next launch of the same version shows nothing.
        if (c.running) {
            // The first check has recorded the running version, so stored and running are now
            // equal. After the update from 1.2.0 to 1.5.0, for example, both are 1.5.0.
            EXPECT_FALSE(WhatsNew::checkWhatsNew(settings, c.running));
        }
    }
    EXPECT_EQ(WhatsNew::rows().size(), 3);
    EXPECT_EQ(WhatsNew::rows().front().symbol, QStringLiteral("questionmark.circle"));
}

} // namespace
} // namespace quillmere
