/*
 * Checks how ModelFileManager keeps documents as entries of one array in models.json. Saving looks
 * for an entry with the document's picture file name, replaces it in place or appends a new one,
 * and gives back its index. Deleting matches in the same way, and CollectionActions adds the
 * removal of the picture file. Each test works in its own data folder and often compares the raw
 * bytes of the file, because a refused or failed operation must not alter what the user has
 * stored. Further tests cover the lock between writers, collections that cannot be read, and
 * partial loading.
 */
#include "models/ModelFileManager.h"
#include "screens/CollectionActions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::CapturedLog;
using test::DataFolder;
using test::samplePicture;

class Store : public ::testing::Test
{
protected:
    DataFolder data;
    // Declared after `data`, whose folders it needs at construction.
    ModelFileManager store{data.folders()};

    // Each call stores a picture file under a new name, even for a seed used before. The document
    // joins the collection when it is saved, not here.
    DocumentPtr newDocument(int seed) { return MainScreenViewModel::create(samplePicture(seed), data.folders()); }
    // Reads the file directly instead of through the store, so a fault shared by saving and
    // loading cannot hide.
    Json storedArray() const { return Json::parse(data.read(QStringLiteral("models.json")).toStdString()); }
    QStringList storedNames()
    {
        QStringList names;
        for (const DocumentPtr& document : store.loadAll())
            names.push_back(document->imageFileName());
        return names;
    }
};

TEST_F(Store, FirstSaveCreatesAOneElementCollection)
{
    EXPECT_TRUE(store.loadAll().isEmpty());
    auto document = newDocument(1);
    EXPECT_EQ(store.save(*document), 0);
    const Json stored = storedArray();
    ASSERT_TRUE(stored.is_array());
    EXPECT_EQ(stored.size(), 1u);
    // Comparing the dumped text also checks the order of the keys.
    EXPECT_EQ(stored[0].dump(), document->toJson().dump()) << "compact, keys in order";
}

TEST_F(Store, SavingAgainReplacesInPlaceWithTheNewerSettings)
{
    auto first = newDocument(1), second = newDocument(2);
    store.save(*first);
    store.save(*second);
    // Changed after both saves, so the next save has to overwrite entry 0. An append would return
    // 2 and leave three entries.
    first->gridModel()->setVerticalLinesCount(5);
    EXPECT_EQ(store.save(*first), 0);
    const auto documents = store.loadAll();
    ASSERT_EQ(documents.size(), 2);
    EXPECT_EQ(documents[0]->imageFileName(), first->imageFileName());
    EXPECT_EQ(documents[0]->gridModel()->verticalLinesCount(), 5);
    EXPECT_TRUE(documents[0]->gridModel()->isEnabled());
}

// A document is its own picture file: the same photo opened twice makes two studies, each
// with its own settings, and deleting one leaves the other and its files alone.
TEST_F(Store, TheSamePhotoOpenedTwiceKeepsBothDocuments)
{
    auto first = newDocument(3), again = newDocument(3);
    // The rest of the test relies on this: the names differ although the pixels are the same.
    ASSERT_NE(first->imageFileName(), again->imageFileName());
    first->gridModel()->setVerticalLinesCount(5);
    EXPECT_EQ(store.save(*first), 0);
    EXPECT_EQ(store.save(*again), 1);
    EXPECT_EQ(store.save(*first), 0) << "saving again finds it by name";
    EXPECT_EQ(storedNames(), (QStringList{first->imageFileName(), again->imageFileName()}));
    EXPECT_EQ(store.loadAll()[0]->gridModel()->verticalLinesCount(), 5);

    const auto stored = store.loadAll();
    // Deletes through a freshly loaded object rather than `again` itself, so the entry has to be
    // matched by its stored data and not by object identity.
    ASSERT_TRUE(CollectionActions::deleteFromGallery(store, *stored[1]));
    const auto kept = store.loadAll();
    ASSERT_EQ(kept.size(), 1);
    // Compares by value: the loaded document must still carry the five vertical lines of `first`.
    EXPECT_EQ(*kept[0], *first);
    EXPECT_TRUE(QFile::exists(data.path(first->imageFileName())));
    EXPECT_FALSE(QFile::exists(data.path(again->imageFileName())));
}

// Collections written while documents were matched by content may hold two entries with
// identical pictures, or even the same picture name twice: every entry loads, a save
// changes the first of a name, and nothing is dropped.
TEST_F(Store, AnOlderCollectionWithIdenticalPicturesKeepsEveryEntry)
{
    auto first = newDocument(16), twin = newDocument(16);
    // Entries 0 and 2 share a picture name, while entry 1 has the same pixels under another name.
    // The 7 lines set below tell entry 2 from entry 0.
    Json array = Json::array({first->toJson(), twin->toJson(), first->toJson()});
    array[2]["gridModel"]["verticalLinesCount"] = 7;
    data.write(QStringLiteral("models.json"), QByteArray::fromStdString(array.dump()));

    ASSERT_EQ(store.loadAll().size(), 3);
    first->gridModel()->setVerticalLinesCount(4);
    // The search stops at the first match, so entry 0 gets the 4 lines and entry 2 keeps its 7.
    EXPECT_EQ(store.save(*first), 0);
    EXPECT_EQ(store.save(*twin), 1);
    const auto documents = store.loadAll();
    ASSERT_EQ(documents.size(), 3);
    EXPECT_EQ(documents[0]->gridModel()->verticalLinesCount(), 4);
    EXPECT_EQ(documents[2]->gridModel()->verticalLinesCount(), 7) << "the second of a name is left as it was";
}

// A document whose picture file is gone is still found by its picture's name, so saving it
// again never adds a copy.
TEST_F(Store, ADocumentWithoutItsPictureIsFoundByItsPictureName)
{
    auto other = newDocument(11), document = newDocument(4);
    // Saved first so that the document under test sits at index 1, where a result of 0 would show
    // a wrong match.
    store.save(*other);
    EXPECT_EQ(store.save(*document), 1);
    QFile::remove(data.path(document->imageFileName()));
    document->gridModel()->setVerticalLinesCount(4);
    // Saved twice, because an entry that was not found would be appended each time and the index
    // would grow to 2 and 3.
    EXPECT_EQ(store.save(*document), 1);
    EXPECT_EQ(store.save(*document), 1);
    EXPECT_EQ(storedNames(), (QStringList{other->imageFileName(), document->imageFileName()}));
    EXPECT_EQ(store.loadAll()[1]->gridModel()->verticalLinesCount(), 4);
}

// Another program (here a second store on the same folder) holds the collection lock: a
// save waits, then gives up with one line and leaves the file as it was.
TEST_F(Store, AWriterWaitsForTheCollectionLockAndGivesUpWithoutWriting)
{
    store.save(*newDocument(12));
    const QByteArray before = data.read(QStringLiteral("models.json"));
    ModelFileManager otherProgram{data.folders()};
    // Held until the end of the test, so both writes below run into it.
    const ModelFileManager::WriteLock held(otherProgram);
    ASSERT_TRUE(held);

    // A short wait keeps the test quick; both writes have to sit it out.
    store.setLockWaitMs(50);
    CapturedLog log;
    // Tests for a missing index, not for index 0: a successful first save returns 0, which still
    // counts as a value.
    EXPECT_FALSE(store.save(*newDocument(13)));
    // Loading the document to delete works while the other store holds the lock, so reading does
    // not wait for it.
    EXPECT_FALSE(store.deleteDocument(*store.loadAll()[0]).written);
    EXPECT_EQ(data.read(QStringLiteral("models.json")), before);
    // One line for each refused write, and none from the load in between.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].startsWith(QLatin1String("The collection is in use by another program")))
        << log.lines()[0].toStdString();
}

TEST_F(Store, TheStoresOwnOperationsRunInsideItsLock)
{
    // Here the caller holds the lock of the same store that saves. Each save must accept the lock
    // already held instead of waiting for itself, which lets a caller group several operations
    // under one lock.
    const ModelFileManager::WriteLock held(store);
    ASSERT_TRUE(held);
    EXPECT_EQ(store.save(*newDocument(14)), 0);
    EXPECT_EQ(store.save(*newDocument(15)), 1);
    EXPECT_TRUE(QFile::exists(store.lockFileName()));
}

TEST_F(Store, DeletingAnUnknownDocumentLeavesTheListAsItWas)
{
    auto kept = newDocument(5), unknown = newDocument(6);
    store.save(*kept);
    const auto deletion = store.deleteDocument(*unknown);
    // Not finding the document is no failure: `written` stays true and the missing index says that
    // nothing was removed.
    EXPECT_TRUE(deletion.written);
    EXPECT_FALSE(deletion.removedIndex);
    EXPECT_EQ(storedNames(), QStringList{kept->imageFileName()});
}

TEST_F(Store, GalleryDeleteRemovesTheEntryAndThenTheFiles)
{
    auto kept = newDocument(7), deleted = newDocument(8);
    store.save(*kept);
    store.save(*deleted);
    const auto stored = store.loadAll();
    ASSERT_TRUE(CollectionActions::deleteFromGallery(store, *stored[1]));
    EXPECT_EQ(storedNames(), QStringList{kept->imageFileName()});
    EXPECT_FALSE(QFile::exists(data.path(deleted->imageFileName())));
    EXPECT_TRUE(QFile::exists(data.path(kept->imageFileName())));
}

TEST_F(Store, ADocumentWhosePictureIsGoneCanStillBeDeleted)
{
    auto lost = newDocument(9), kept = newDocument(10);
    store.save(*lost);
    store.save(*kept);
    QFile::remove(data.path(lost->imageFileName()));
    // Index 0 is a real result here; an empty one would not compare equal to it.
    EXPECT_EQ(store.deleteDocument(*lost).removedIndex, 0);
    EXPECT_EQ(storedNames(), QStringList{kept->imageFileName()});
}

TEST_F(Store, AnUndecodableCollectionLoadsEmptyAndIsNotChangedByLoading)
{
    auto document = newDocument(11);
    store.save(*document);
    Json broken = storedArray();
    // One missing key in one entry is enough to make the whole collection unreadable. The key is
    // spelled as it is stored.
    broken[0]["adjustModel"].erase("isFlippedVetically");
    const QByteArray bytes = QByteArray::fromStdString(broken.dump());
    data.write(QStringLiteral("models.json"), bytes);

    CapturedLog log;
    const auto collection = store.load();
    EXPECT_TRUE(collection.documents.isEmpty());
    // The state tells a collection that cannot be read from one that is merely empty, since both
    // give no documents.
    EXPECT_EQ(collection.state, ModelFileManager::CollectionState::unreadable);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains(QLatin1String("isFlippedVetically"))) << log.lines()[0].toStdString();
    EXPECT_EQ(data.read(QStringLiteral("models.json")), bytes);
}

TEST_F(Store, SavingOverAnUnreadableCollectionKeepsItAside)
{
    const QByteArray garbage = "[{\"imageFileName\": trunc";
    data.write(QStringLiteral("models.json"), garbage);
    CapturedLog log;
    auto document = newDocument(12);
    // The unreadable content counts as no entries, so the new document becomes entry 0 of a fresh
    // array.
    EXPECT_EQ(store.save(*document), 0);

    const QStringList aside = QDir(data.folders().documents)
                                  .entryList({QStringLiteral("models.json.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(data.read(aside[0]), garbage) << "the old collection is kept byte for byte";
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains(aside[0]));
    EXPECT_EQ(storedNames(), QStringList{document->imageFileName()});

    // Puts the same damage back. The second copy needs a name of its own, or it would replace the
    // first and the count would stay at 1.
    data.write(QStringLiteral("models.json"), garbage);
    store.deleteDocument(*document);
    EXPECT_EQ(QDir(data.folders().documents).entryList({QStringLiteral("models.json.unreadable-*")}).size(), 2)
        << "delete keeps it aside too";
}

TEST_F(Store, LoadedDocumentsBelongToTheCallingThread)
{
    store.save(*newDocument(15));
    const auto documents = store.loadAll();
    ASSERT_EQ(documents.size(), 1);
    // A QObject gets its queued calls in the thread it belongs to, so documents and their models
    // must end up in the caller's thread wherever they were built.
    EXPECT_EQ(documents[0]->thread(), QThread::currentThread());
    EXPECT_EQ(documents[0]->gridModel()->thread(), QThread::currentThread());
}

// The start of a large collection shows before the rest is made: the first documents in
// stored order, all of them when there are fewer, and nothing (the full load then says why)
// for a collection that is missing or cannot be read.
TEST_F(Store, TheFirstDocumentsLoadOnTheirOwn)
{
    // No value means that there is nothing to show early, which differs from a list with no
    // documents.
    EXPECT_EQ(store.loadFirst(2), std::nullopt) << "no collection file yet";
    QStringList names;
    for (int seed = 20; seed < 23; ++seed) {
        auto document = newDocument(seed);
        store.save(*document);
        names.push_back(document->imageFileName());
    }
    const auto namesOf = [](const std::optional<QList<DocumentPtr>>& documents) {
        QStringList result;
        // Turns a missing value into an empty list, so comparisons through this helper cannot tell
        // the two apart. The tests for a missing value therefore compare the result itself.
        for (const DocumentPtr& document : documents.value_or(QList<DocumentPtr>{}))
            result.push_back(document->imageFileName());
        return result;
    };
    // With three documents stored, asking for 2 gives the first two, 5 gives all three and 0 gives
    // none.
    EXPECT_EQ(namesOf(store.loadFirst(2)), names.mid(0, 2));
    EXPECT_EQ(namesOf(store.loadFirst(5)), names);
    EXPECT_EQ(namesOf(store.loadFirst(0)), QStringList{});
    const auto first = store.loadFirst(1);
    ASSERT_TRUE(first && first->size() == 1);
    EXPECT_EQ((*first)[0]->thread(), QThread::currentThread());

    data.write(QStringLiteral("models.json"), "[{\"imageFileName\": trunc");
    CapturedLog log;
    EXPECT_EQ(store.loadFirst(2), std::nullopt);
    // Stays silent so that the full load that follows does not report the same damage a second
    // time.
    EXPECT_TRUE(log.lines().isEmpty()) << "the full load reports it";
}

} // namespace
} // namespace quillmere
