/*
 * Follows a document through its life: made from a picture, written to JSON and read back, given
 * an artwork, and deleted with its files. Files are found through the folders a test passes in and
 * the names in the stored form, so a reread document can load its picture and artwork again. The
 * EffectWatch tests fill the image cache, change a setting and run the event queue by hand,
 * because the model only schedules its reaction to a changed effect setting. Without
 * runDeferredWork in between, they would see the old hands and cache.
 */
#include "models/MainScreenViewModel.h"
#include "models/NavigationTarget.h"
#include "screens/EffectMenu.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::CapturedLog;
using test::DataFolder;
using test::samplePicture;

// No event loop runs during a test body, so work the model has posted waits until this is called.
// Posted events are delivered first, then whatever else is pending.
void runDeferredWork()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A stored document with only the required members.
Json minimalStoredDocument(const QString& imageFileName)
{
    // Starting from the defaults keeps this in step with the stored form: a new required member
    // appears here by itself. Erasing matters for the two file names, because toJson writes them
    // as null and the reader must also cope with an absent key.
    MainScreenViewModel defaults{AppFolders{}};
    Json object = defaults.toJson();
    object["imageFileName"] = imageFileName.toStdString();
    object.erase("compareModel");
    object.erase("artworkFileName");
    object.erase("galleryThumbnailFileName");
    object.erase("artworkComparePinchToZoomViewModel");
    return object;
}

TEST(MainScreenViewModel, NewDocumentCopiesThePictureAsJpegUnderAPngName)
{
    DataFolder data;
    auto document = MainScreenViewModel::create(samplePicture(1), data.folders());
    const QString name = document->imageFileName();
    EXPECT_TRUE(name.endsWith(QLatin1String(".png")));
    // 36 characters is the length of a UUID in text, 32 digits and 4 hyphens; the other 4 are the
    // extension.
    EXPECT_EQ(name.size(), 36 + 4);
    // toUpper also raises the extension, so it is put back; the two sides are equal only if
    // everything before it was upper case already.
    EXPECT_EQ(name, name.toUpper().replace(QLatin1String(".PNG"), QLatin1String(".png")));
    EXPECT_TRUE(data.read(name).startsWith("\xFF\xD8\xFF")) << "JPEG data";
    EXPECT_EQ(document->image().size(), QSize(64, 48));
    EXPECT_EQ(document->valuesModel()->hands().size(), 7) << "default hands are fitted at creation";

    auto second = MainScreenViewModel::create(samplePicture(1), data.folders());
    EXPECT_NE(second->imageFileName(), name) << "each opening gets its own copy";
}

TEST(MainScreenViewModel, StoredFormListsEveryMemberInOrderWithNullNames)
{
    DataFolder data;
    auto document = MainScreenViewModel::create(samplePicture(2), data.folders());
    std::vector<std::string> keys;
    // items() refers to the object it is called on, so the stored form is kept in a variable while
    // the loop walks it.
    const Json stored = document->toJson();
    for (const auto& member : stored.items())
        keys.push_back(member.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "imageFileName", "gridModel", "phiGridModel", "dynamicSymmetryModel",
                        "armatureHarmonicModel", "goldenSpiralModel", "goldenTriangleModel",
                        "portraitSimplificationModel", "portraitProportionsModel", "valuesModel", "outlineModel",
                        "blurModel", "shapeSimplificationModel", "backgroundRemovalModel", "adjustModel",
                        "compareModel", "artworkFileName", "galleryThumbnailFileName",
                        "artworkComparePinchToZoomViewModel"}));
    EXPECT_TRUE(stored["artworkFileName"].is_null());
    EXPECT_TRUE(stored["galleryThumbnailFileName"].is_null());
}

TEST(MainScreenViewModel, ReadingFillsAbsentMembersAndComputesMissingHands)
{
    DataFolder data;
    auto original = MainScreenViewModel::create(samplePicture(3), data.folders());
    // Both zooms leave their starting value, so the rereading shows which is stored: the global
    // one is back at 1 and the compare one still 2. Equality must hold all the same.
    original->globalPinchToZoomModel()->setScale(4);
    original->artworkComparePinchToZoomViewModel()->setScale(2);

    auto reread = MainScreenViewModel::fromJson(original->toJson(), data.folders());
    EXPECT_TRUE(*reread == *original);
    EXPECT_EQ(reread->globalPinchToZoomModel()->scale(), 1.0) << "the screen's zoom is never stored";
    EXPECT_EQ(reread->artworkComparePinchToZoomViewModel()->scale(), 2.0);

    auto minimal = MainScreenViewModel::fromJson(minimalStoredDocument(original->imageFileName()), data.folders());
    EXPECT_TRUE(*minimal->compareModel() == CompareModel());
    EXPECT_FALSE(minimal->artworkFileName().has_value());
    EXPECT_FALSE(minimal->galleryThumbnailFileName().has_value());
    EXPECT_FALSE(minimal->artworkToCompareImage().has_value());
    EXPECT_EQ(minimal->valuesModel()->hands().size(), 7) << "hands computed from the picture";

    Json missingPicture = minimalStoredDocument(QStringLiteral("0F0F0F0F-0000-0000-0000-000000000000.png"));
    missingPicture["valuesModel"]["numberOfValues"] = 4;
    auto withoutPicture = MainScreenViewModel::fromJson(missingPicture, data.folders());
    ASSERT_EQ(withoutPicture->valuesModel()->hands().size(), 4);
    // Four values split the range 0 to 1 into quarters, and the first hand sits in the middle of
    // the first: 0.25 / 2 = 0.125.
    EXPECT_DOUBLE_EQ(withoutPicture->valuesModel()->hands()[0].defaultInput, 0.125)
        << "an empty picture spans the whole range";
}

TEST(MainScreenViewModel, ReadingFailsAtTheBrokenKey)
{
    Json broken = minimalStoredDocument(QStringLiteral("A.png"));
    // The key must be spelled exactly as it is stored; erasing an unknown key does nothing and the
    // read would then succeed.
    broken["adjustModel"].erase("isFlippedVetically");
    try {
        MainScreenViewModel::fromJson(broken, AppFolders{});
        FAIL() << "read a document without isFlippedVetically";
    } catch (const DecodeError& error) {
        EXPECT_EQ(error.codingPath(), "adjustModel");
        EXPECT_EQ(error.description(), "No value associated with key \"isFlippedVetically\".");
    }
}

TEST(MainScreenViewModel, ArtworkIsStoredAndRemovedWithItsFile)
{
    DataFolder data;
    auto document = MainScreenViewModel::create(samplePicture(4), data.folders());
    document->setArtworkToCompareImage(samplePicture(5, 32, 32));
    ASSERT_TRUE(document->artworkFileName().has_value());
    // The path is taken now because clearing the artwork also clears its file name.
    const QString artworkFile = data.path(*document->artworkFileName());
    EXPECT_TRUE(QFile::exists(artworkFile));
    EXPECT_TRUE(document->compareModel()->isEnabled());
    EXPECT_TRUE(enabledEffectIds(*document).contains(QStringLiteral("compare")));

    // 0.2 is set so that the 0.6 below can only come from a reset on removal; the compare effect
    // itself stays enabled.
    document->compareModel()->setArtworkOpacity(0.2);
    document->setArtworkToCompareImage(std::nullopt);
    EXPECT_FALSE(QFile::exists(artworkFile));
    EXPECT_FALSE(document->artworkFileName().has_value());
    EXPECT_FALSE(document->artworkToCompareImage().has_value());
    EXPECT_TRUE(document->compareModel()->isEnabled());
    EXPECT_EQ(document->compareModel()->artworkOpacity(), 0.6);
}

TEST(MainScreenViewModel, ArtworkIsReadFromItsFileWhenNotInMemory)
{
    DataFolder data;
    auto document = MainScreenViewModel::create(samplePicture(6), data.folders());
    document->setArtworkToCompareImage(samplePicture(7, 20, 10));
    // The new document shares no pictures with the first, so a size of 20 x 10 can only come from
    // the file.
    auto reread = MainScreenViewModel::fromJson(document->toJson(), data.folders());
    ASSERT_TRUE(reread->artworkToCompareImage().has_value());
    EXPECT_EQ(reread->artworkToCompareImage()->size(), QSize(20, 10));
}

TEST(MainScreenViewModel, DeleteFilesRemovesEveryFileAndLogsFailures)
{
    DataFolder data;
    CapturedLog log;
    auto document = MainScreenViewModel::create(samplePicture(8), data.folders());
    document->setArtworkToCompareImage(samplePicture(9));
    const QString picture = data.path(document->imageFileName());
    const QString artwork = data.path(*document->artworkFileName());
    document->deleteFiles();
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_FALSE(QFile::exists(artwork));
    EXPECT_TRUE(log.lines().isEmpty());

    // The names outlast the files, so a second call tries again and logs one line for each. No
    // thumbnail name was set, so it adds none.
    document->deleteFiles();
    ASSERT_EQ(log.lines().size(), 2) << "artwork and picture are gone already";
    EXPECT_TRUE(log.lines()[0].startsWith(QLatin1String("Error deleting file: ")));
}

TEST(MainScreenViewModel, NamesThatLeaveTheFolderLeadNowhere)
{
    DataFolder data;
    // A real picture is placed just above the documents folder, so an empty image below shows that
    // the name was refused, not that nothing was found.
    const QString outside = data.folders().documents + QStringLiteral("/../outside.png");
    test::writeSamplePicture(outside, 10);
    // Parent, empty, absolute and bare ".." names are tried, and one that enters a folder first:
    // sub/../../outside.png comes down to ../outside.png.
    for (const char* name : {"../outside.png", "", "/etc/passwd", "..", "sub/../../outside.png"}) {
        Json stored = minimalStoredDocument(QString::fromLatin1(name));
        stored["artworkFileName"] = name;
        stored["galleryThumbnailFileName"] = std::string("../../outside.png");
        auto document = MainScreenViewModel::fromJson(stored, data.folders());
        EXPECT_TRUE(document->image().isNull()) << name;
        EXPECT_FALSE(document->artworkToCompareImage().has_value()) << name;
        CapturedLog log;
        document->deleteFiles();
        EXPECT_TRUE(QFile::exists(outside)) << name;
    }
}

TEST(MainScreenViewModel, EqualityIgnoresEffectsZoomAndFileNames)
{
    DataFolder data;
    auto a = MainScreenViewModel::create(samplePicture(11), data.folders());
    auto b = MainScreenViewModel::fromJson(a->toJson(), data.folders());
    b->blurModel()->setIsBlurEnabled(true);
    b->outlineModel()->setIsOutlineEnabled(true);
    b->setGalleryThumbnailFileName(QStringLiteral("X.jpg"));
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_EQ(NavigationTarget::mainScreenViewModel(a), NavigationTarget::mainScreenViewModel(b));

    b->gridModel()->setLinesColour({1, 0, 0, 1});
    EXPECT_FALSE(*a == *b);
    EXPECT_NE(NavigationTarget::mainScreenViewModel(a).id(), NavigationTarget::mainScreenViewModel(b).id());
}

TEST(NavigationTarget, PicturesCompareByTheirPngEncoding)
{
    const auto a = NavigationTarget::image(samplePicture(1));
    // A second, separate image with the same content; equality must come from the content.
    const auto same = NavigationTarget::image(samplePicture(1));
    const auto other = NavigationTarget::image(samplePicture(2));
    EXPECT_EQ(a, same);
    EXPECT_EQ(a.id(), same.id());
    EXPECT_TRUE(a.id().startsWith(QLatin1String("image-")));
    EXPECT_FALSE(a == other);
    EXPECT_EQ(NavigationTarget::image(QImage()).id(), QStringLiteral("image-0"));
    auto document = std::make_shared<MainScreenViewModel>(AppFolders{});
    EXPECT_FALSE(a == NavigationTarget::mainScreenViewModel(document));
    EXPECT_TRUE(NavigationTarget::mainScreenViewModel(document).id().startsWith(QLatin1String("mainScreenViewModel-")));
}

TEST(MainScreenViewModel, ClosingPanelsClosesEveryPanelAndNotifiesOnlyOpenOnes)
{
    MainScreenViewModel document{AppFolders{}};
    document.gridModel()->setAreSettingsOpen(true);
    document.adjustModel()->setAreCropSettingsOpen(true);
    document.valuesModel()->setAreValuesSettingsOpen(true);
    document.compareModel()->setAreSettingsOpen(true);
    // This panel is closed from the start, so closing it again must send no signal.
    QSignalSpy blur(document.blurModel(), &BlurModel::areBlurSettingsOpenChanged);
    document.closeAllSettingsPanels();
    EXPECT_FALSE(document.gridModel()->areSettingsOpen());
    EXPECT_FALSE(document.adjustModel()->areCropSettingsOpen());
    EXPECT_FALSE(document.valuesModel()->areValuesSettingsOpen());
    EXPECT_FALSE(document.compareModel()->areSettingsOpen());
    EXPECT_EQ(blur.count(), 0);
}

// Gives each test a fresh document and a way to fill both cache entries. A test fills the cache
// again before every change, since an entry already gone would prove nothing.
class EffectWatch : public ::testing::Test
{
protected:
    // The folders come first because the document's initialiser uses them, and members are built
    // in declared order.
    DataFolder data;
    DocumentPtr document = MainScreenViewModel::create(samplePicture(12), data.folders());

    void fillCache()
    {
        document->setCachedImage(CacheKey::reference, samplePicture(1, 4, 4));
        document->setCachedImage(CacheKey::artwork, samplePicture(2, 4, 4));
    }
};

TEST_F(EffectWatch, ChangingTheNumberOfValuesRebuildsHandsAndEmptiesTheCache)
{
    fillCache();
    document->valuesModel()->setNumberOfValues(5);
    EXPECT_EQ(document->valuesModel()->hands().size(), 7) << "the rebuild is deferred";
    runDeferredWork();
    EXPECT_EQ(document->valuesModel()->hands().size(), 5);
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
    EXPECT_FALSE(document->cachedImage(CacheKey::artwork));

    // The watch renews itself.
    fillCache();
    document->valuesModel()->setNumberOfValues(3);
    runDeferredWork();
    EXPECT_EQ(document->valuesModel()->hands().size(), 3);
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
}

TEST_F(EffectWatch, SelectionColourEmptiesTheCacheButKeepsTheHands)
{
    const HandList hands = document->valuesModel()->hands();
    fillCache();
    document->valuesModel()->setSelectionColor({0, 1, 0, 1});
    runDeferredWork();
    EXPECT_EQ(document->valuesModel()->hands(), hands);
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
}

TEST_F(EffectWatch, GuideAndHeadSettingsKeepTheCache)
{
    fillCache();
    document->gridModel()->setLinesColour({1, 0, 0, 1});
    document->gridModel()->setVerticalLinesCount(4);
    document->portraitSimplificationModel()->setFocalLength(85);
    // Running the queue first matters: a wrongly scheduled emptying would otherwise come after the
    // check and go unseen.
    runDeferredWork();
    EXPECT_TRUE(document->cachedImage(CacheKey::reference));
}

TEST_F(EffectWatch, FlipsAndReplacingAModelCount)
{
    fillCache();
    document->adjustModel()->setIsFlippedHorizontally(true);
    runDeferredWork();
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));

    fillCache();
    // A replaced model counts as a change in itself; the refill below then separates that from a
    // change made on the new model.
    document->setBlurModel(new BlurModel);
    runDeferredWork();
    EXPECT_FALSE(document->cachedImage(CacheKey::reference));
    fillCache();
    document->blurModel()->setBlurRadius(9);
    runDeferredWork();
    EXPECT_FALSE(document->cachedImage(CacheKey::reference)) << "the new model is watched";
}

TEST_F(EffectWatch, ReplacingTheArtworkRemovesOnlyItsEntry)
{
    fillCache();
    document->setArtworkToCompareImage(samplePicture(3));
    // No deferred work is run here: the artwork entry has to go at once.
    EXPECT_TRUE(document->cachedImage(CacheKey::reference));
    EXPECT_FALSE(document->cachedImage(CacheKey::artwork));
}

TEST_F(EffectWatch, AClosedDocumentIsNotKeptAlive)
{
    // This leaves a task pending while the document is released. A task that held a shared pointer
    // would keep the document alive, and weak would not be null.
    document->outlineModel()->setIsOutlineEnabled(true);
    QPointer<MainScreenViewModel> weak = document.get();
    document.reset();
    EXPECT_TRUE(weak.isNull());
    runDeferredWork(); // the pending task finds no document
}

} // namespace
} // namespace quillmere
