// The gallery's list and its masonry window over a real store. A large collection comes in
// on its own thread, first screenful first (after a save: whole), and joins the gallery by
// added rows; a reload that finds the documents shown leaves their rows, and so their tiles
// and pictures, alone; a load that a later reload has overtaken never shows.

#include "gallery/GalleryList.h"
#include "gallery/GalleryWindow.h"
#include "screens/CollectionActions.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace quillmere::app {
namespace {

using test::DataFolder;
using test::samplePicture;

// Saved as the editing screens leave them, with thumbnails; upright pictures, so each
// tile is half again as tall as it is wide.
QStringList storeDocuments(ModelFileManager& store, const DataFolder& data, int count, int firstSeed = 0)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const DocumentPtr document = MainScreenViewModel::create(samplePicture(firstSeed + i, 40, 60), data.folders());
        EXPECT_TRUE(CollectionActions::saveFromEditing(store, *document));
        names.push_back(document->imageFileName());
    }
    return names;
}

QStringList shownNames(const GalleryList& list)
{
    QStringList names;
    for (int i = 0; i < list.rowCount(); ++i)
        names.push_back(list.data(list.index(i), GalleryList::FileNameRole).toString());
    return names;
}

TEST(GalleryList, ALargeCollectionArrivesByAddedRowsAndAReloadOfTheSameKeepsThem)
{
    DataFolder data;
    ModelFileManager store(data.folders());
    const QStringList names = storeDocuments(store, data, 75); // more than a screenful
    GalleryList list(store);
    EXPECT_EQ(list.rowCount(), 0) << "nothing read yet";
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy added(&list, &QAbstractItemModel::rowsInserted);

    list.reloadInBackground();
    EXPECT_TRUE(list.loading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.loading(); }, 10000));
    EXPECT_EQ(shownNames(list), names);
    EXPECT_EQ(resets.count(), 0) << "rows are only ever added";
    EXPECT_EQ(added.count(), 2) << "the first screenful, then the rest";
    EXPECT_DOUBLE_EQ(list.data(list.index(74), GalleryList::AspectRole).toDouble(), 1.5);

    added.clear();
    list.reload();
    EXPECT_EQ(shownNames(list), names);
    EXPECT_EQ(resets.count() + added.count(), 0) << "the same documents: every row stays";

    // After a save the whole collection arrives in one go: the gallery never drops back to
    // a screenful, and only the new document's row is added.
    const QStringList saved = names + storeDocuments(store, data, 1, 100);
    list.reloadInBackground(GalleryList::Arrival::whole);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.loading(); }, 10000));
    EXPECT_EQ(shownNames(list), saved);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(added.count(), 1);

    // What a tile shows changed, and the rows are made again: a document saved from the
    // editing screens, which change the gallery's own object (its new thumbnail) in place...
    const QUrl before = list.data(list.index(1), GalleryList::PictureUrlRole).toUrl();
    ASSERT_TRUE(CollectionActions::saveFromEditing(store, *list.document(1)));
    list.reload();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_NE(list.data(list.index(1), GalleryList::PictureUrlRole).toUrl(), before);
    // ...and a document gone.
    ASSERT_TRUE(store.deleteDocument(*list.document(0)).written);
    list.reload();
    EXPECT_EQ(shownNames(list), saved.mid(1));
    EXPECT_EQ(resets.count(), 2);
}

TEST(GalleryList, ALoadOvertakenByAReloadNeverShows)
{
    DataFolder data;
    ModelFileManager store(data.folders());
    QStringList names = storeDocuments(store, data, 3);
    GalleryList list(store);
    list.reloadInBackground();
    // The background read ends and posts what it read while this thread handles nothing;
    // then a document is added and a reload shows it before that post is handled.
    QThread::msleep(300);
    names += storeDocuments(store, data, 1, 10);
    list.reload();
    EXPECT_FALSE(list.loading());
    QTest::qWait(100);
    EXPECT_EQ(shownNames(list), names);
}

TEST(GalleryWindow, DocumentsAddedAfterTheTilesLeaveTheirRowsInPlace)
{
    DataFolder data;
    ModelFileManager store(data.folders());
    storeDocuments(store, data, 3);
    GalleryList list(store);
    list.reload();
    GalleryWindow window;
    window.setSource(&list);
    window.setColumns(2);
    window.setSpacing(10);
    window.setLeadHeight(100);
    window.setWidth(410); // columns of 200
    window.setViewHeight(2000);
    ASSERT_EQ(window.rowCount(), 3);
    const auto placeOf = [&](int row) {
        return QPointF(window.data(window.index(row), GalleryWindow::TileXRole).toDouble(),
                       window.data(window.index(row), GalleryWindow::TileYRole).toDouble());
    };
    const QList<QPointF> before{placeOf(0), placeOf(1), placeOf(2)};
    QSignalSpy resets(&window, &QAbstractItemModel::modelReset);
    QSignalSpy added(&window, &QAbstractItemModel::rowsInserted);

    storeDocuments(store, data, 2, 10);
    list.reload();
    EXPECT_EQ(resets.count(), 0) << "the tiles there stay";
    EXPECT_EQ(added.count(), 1);
    ASSERT_EQ(window.rowCount(), 5);
    EXPECT_EQ((QList<QPointF>{placeOf(0), placeOf(1), placeOf(2)}), before);
    EXPECT_EQ(window.contentHeight(), 3 * 300 + 2 * 10) << "three tiles in the taller column";

    ASSERT_TRUE(store.deleteDocument(*list.document(0)).written);
    list.reload();
    EXPECT_EQ(resets.count(), 1) << "every tile after the first moves";
    EXPECT_EQ(window.rowCount(), 4);
}

} // namespace
} // namespace quillmere::app
