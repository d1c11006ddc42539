// The gallery in the real window: deleting asks first, a grab waits for the thumbnails, and
// only the tiles near the view exist while the keyboard still reaches every one.

#include "WindowHarness.h"

#include "models/MainScreenViewModel.h"
#include "screens/CollectionActions.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

// Documents stored as the editing screens leave them: saved, with a thumbnail.
QList<DocumentPtr> storeDocuments(const DataFolder& data, int count)
{
    ModelFileManager store(data.folders());
    QList<DocumentPtr> documents;
    for (int i = 0; i < count; ++i) {
        // The first argument differs for each document (10, 11, 12 and so on), so that they do not
        // all hold the same picture.
        documents.push_back(MainScreenViewModel::create(samplePicture(10 + i, 320, 240), data.folders()));
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(CollectionActions::saveFromEditing(store, *documents.back()));
    }
    return documents;
}

// The tests recognise the open dialog by this wording, so a change to the text in the interface
// has to be made here too.
const QString confirmation = QStringLiteral("Are you sure you want to delete this item?");

} // namespace

TEST(Gallery, DeleteAsksFirstAndOnlyDeleteRemovesTheDocumentAndItsFiles)
{
    WindowHarness harness;
    // Stored before the start, so that the gallery finds the documents when it first loads.
    storeDocuments(harness.data(), 2);
    harness.start();
    ASSERT_EQ(harness.application().gallery()->rowCount(), 2);
    // The shared pointer keeps the document readable after its deletion; its file name is compared
    // again at the end.
    const DocumentPtr first = harness.application().gallery()->document(0);
    // Both paths are copied out now, because the checks after the deletion look for the files
    // themselves.
    const QString picture = *first->imagePath();
    const QString thumbnail = *first->folders().thumbnailFile(*first->galleryThumbnailFileName());
    ASSERT_TRUE(QFile::exists(picture));
    ASSERT_TRUE(QFile::exists(thumbnail));
    QQuickItem* root = harness.window()->contentItem();

    // Right-click, as a long press on a desktop: the confirmation comes up; Cancel keeps all.
    QQuickItem* tile = harness.item(QStringLiteral("galleryTile0"));
    ASSERT_NE(tile, nullptr);
    harness.click(harness.centreOf(tile), Qt::RightButton);
    ASSERT_TRUE(harness.waitFor([&] { return itemWithText(root, confirmation) != nullptr; }, 3000));
    harness.click(itemWithText(root, QStringLiteral("Cancel")));
    ASSERT_TRUE(harness.waitFor([&] { return itemWithText(root, confirmation) == nullptr; }, 3000));
    EXPECT_EQ(harness.application().gallery()->rowCount(), 2);
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(harness.session(), nullptr) << "a right-click never opens the document";

    harness.click(harness.centreOf(harness.item(QStringLiteral("galleryTile0"))), Qt::RightButton);
    ASSERT_TRUE(harness.waitFor([&] { return itemWithText(root, confirmation) != nullptr; }, 3000));
    harness.click(harness.item(QStringLiteral("deleteButton")));
    ASSERT_TRUE(harness.waitFor([&] { return harness.application().gallery()->rowCount() == 1; }, 3000));
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_FALSE(QFile::exists(thumbnail));
    EXPECT_TRUE(harness.waitFor([&] { return itemWithText(root, confirmation) == nullptr; }, 3000));
    // A new manager reads the collection from disk, so the row count in memory cannot hide an
    // entry that was left in the file.
    EXPECT_EQ(ModelFileManager(harness.data().folders()).loadAll().size(), 1) << "the collection file too";
    EXPECT_NE(harness.application().gallery()->document(0)->imageFileName(), first->imageFileName());
    EXPECT_EQ(harness.findItem(QStringLiteral("galleryTile1")), nullptr);
}

// Forty documents at three columns: the last ones lie several screens down and have no
// tile yet. Tab walks the tiles in collection order, each scrolled fully into view as it
// takes the focus, down to the last.
TEST(Gallery, OnlyTilesNearTheViewExistAndTabStillReachesEveryDocument)
{
    constexpr int count = 40;
    WindowHarness harness;
    storeDocuments(harness.data(), count);
    harness.start();
    ASSERT_EQ(harness.application().gallery()->rowCount(), count);
    ASSERT_NE(harness.findItem(QStringLiteral("galleryTile0")), nullptr);
    EXPECT_EQ(harness.findItem(QStringLiteral("galleryTile%1").arg(count - 1)), nullptr);
    QQuickItem* flick = harness.item(QStringLiteral("galleryFlick"));
    ASSERT_NE(flick, nullptr);

    QList<int> visited;
    // Tab may also stop at controls that are not tiles, so up to 3 x 40 = 120 presses are allowed.
    // The limit ends the loop if the last tile is never reached.
    for (int i = 0; i < 3 * count && (visited.isEmpty() || visited.back() != count - 1); ++i) {
        QTest::keyClick(harness.window(), Qt::Key_Tab);
        QQuickItem* focused = harness.window()->activeFocusItem();
        const QString name = focused ? focused->objectName() : QString();
        if (!name.startsWith(QLatin1String("galleryTile")))
            continue;
        // The prefix "galleryTile" has 11 characters, so "galleryTile12" gives 12.
        const int index = name.mid(11).toInt();
        // A press that leaves the focus on the same tile is not counted as a second visit.
        if (!visited.isEmpty() && visited.back() == index)
            continue;
        visited.push_back(index);
        // Both rectangles are brought into scene coordinates, since the tile moves with the
        // scrolled content while the view stays in place.
        const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
        const QRectF tile = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        EXPECT_TRUE(view.contains(tile)) << "tile " << index << " at " << tile.y() << " in a view to " << view.bottom();
    }
    QList<int> expected;
    for (int i = 0; i < count; ++i)
        expected.push_back(i);
    // Equal lists mean that no tile was skipped, repeated or reached out of order.
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(harness.findItem(QStringLiteral("galleryTile0")), nullptr) << "far above the view by now";
}

TEST(Gallery, AGrabWaitsForTheThumbnailsAndLeavesTheCollectionAsItWas)
{
    DataFolder data;
    storeDocuments(data, 1);
    // The exact bytes are kept, so even a rewrite with the same documents but other content would
    // show at the end.
    const QByteArray collection = data.read(QStringLiteral("models.json"));
    ASSERT_FALSE(collection.isEmpty());

    LaunchOptions options;
    options.dataDir = data.folders().documents;
    options.size = QSize(700, 600);
    app::AppInstance instance(options);
    // The start returns a value only when it fails; an empty result means that the application is
    // running.
    ASSERT_FALSE(instance.start().has_value());
    instance.window()->show();

    const QString out = data.path(QStringLiteral("gallery.png"));
    // Stays empty until the callback has run, which tells a grab still under way from one that
    // finished and failed.
    std::optional<bool> saved;
    instance.grabWhenSettled(out, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 20000));
    EXPECT_TRUE(*saved);
    EXPECT_FALSE(instance.window()->isVisible()) << "the window closes after the grab";

    const QImage grabbed(out);
    ASSERT_FALSE(grabbed.isNull());
    EXPECT_EQ(grabbed.size() / grabbed.devicePixelRatio(), QSize(700, 600));
    // The document's tile shows its picture, not the grey placeholder of a picture still loading.
    QQuickItem* tile = nullptr;
    // A std::function, because the search calls itself for the children and a plain lambda has no
    // name to call itself by.
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("galleryTile0"))
            tile = item;
        for (QQuickItem* child : item->childItems())
            find(child);
    };
    find(instance.window()->contentItem());
    ASSERT_NE(tile, nullptr);
    const QRectF area = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
    // Eight pixels are cut from each side, so that the tile's edge and what lies around it add no
    // colours to the count.
    const QImage tilePixels = grabbed.copy(area.toRect().adjusted(8, 8, -8, -8));
    QSet<QRgb> colours;
    // Every fourth pixel in both directions is enough: an area of 200 x 160 still gives 50 x 40 =
    // 2000 samples, while a flat placeholder would give only a few colours.
    for (int y = 0; y < tilePixels.height(); y += 4)
        for (int x = 0; x < tilePixels.width(); x += 4)
            colours.insert(tilePixels.pixel(x, y));
    EXPECT_GT(colours.size(), 50) << "a photo, not a flat placeholder";

    EXPECT_EQ(data.read(QStringLiteral("models.json")), collection) << "nothing open, nothing saved";
}

} // namespace quillmere::test
