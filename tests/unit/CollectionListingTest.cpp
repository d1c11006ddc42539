// The listing's own pass over the collection file against the full load it stands in for.

#include "models/ModelFileManager.h"
#include "screens/CollectionListing.h"
#include "screens/EffectMenu.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::DataFolder;
using test::samplePicture;

QList<ListedDocument> fullListing(ModelFileManager& store)
{
    QList<ListedDocument> listed;
    for (const DocumentPtr& document : store.loadAll())
        listed.push_back({document->imageFileName(), enabledEffectIds(*document)});
    return listed;
}

// One document per row of the effects menu with that row alone switched on, one with every
// row on and one with none: a row whose stored switch the listing reads wrongly shows here.
TEST(CollectionListing, ListsWhatTheFullLoadListsForEveryEffectRow)
{
    DataFolder data;
    ModelFileManager store(data.folders());
    const DocumentPtr probe = MainScreenViewModel::create(samplePicture(1), data.folders());
    const qsizetype rows = effectMenuItems(*probe).size();
    for (qsizetype row = -2; row < rows; ++row) {
        const DocumentPtr document = MainScreenViewModel::create(samplePicture(int(row) + 3), data.folders());
        for (qsizetype i = 0; i < rows; ++i)
            effectMenuItems(*document)[i].setEnabled(row == -1 || i == row);
        ASSERT_TRUE(store.save(*document).has_value());
    }

    const auto listed = listCollectionFile(store.fileURL());
    ASSERT_TRUE(listed.has_value());
    const QList<ListedDocument> expected = fullListing(store);
    ASSERT_EQ(expected.size(), rows + 2);
    EXPECT_EQ(expected[0].effectIds.size(), 0) << "the first document has every row off";
    EXPECT_EQ(expected[1].effectIds.size(), rows) << "the second has every row on";
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*listed)[i].imageFileName, expected[i].imageFileName) << i;
        EXPECT_EQ((*listed)[i].effectIds, expected[i].effectIds) << i;
    }
}

// Whatever the listing cannot vouch for is left to the full load, which reports it.
TEST(CollectionListing, LeavesAnythingUnusualToTheFullLoad)
{
    DataFolder data;
    ModelFileManager store(data.folders());
    ASSERT_TRUE(store.save(*MainScreenViewModel::create(samplePicture(1), data.folders())).has_value());
    const std::string valid = data.read(QStringLiteral("models.json")).toStdString();
    ASSERT_TRUE(listCollectionFile(store.fileURL()).has_value());

    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = valid;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "[{"},
        {"trailing text", valid + "x"},
        {"not an array", "{}"},
        {"a number for a collection", "3"},
        {"a document that is not an object", "[1]"},
        {"no picture name", replaced("\"imageFileName\":", "\"otherName\":")},
        {"a picture name that is not text", replaced("\"imageFileName\":\"", "\"imageFileName\":1,\"y\":\"")},
        {"a switch that is not true or false", replaced("\"isBlurEnabled\":false", "\"isBlurEnabled\":0")},
        {"a switch that is null", replaced("\"isBlurEnabled\":false", "\"isBlurEnabled\":null")},
        {"a switch given twice", replaced("\"isBlurEnabled\":false", "\"isBlurEnabled\":false,\"isBlurEnabled\":true")},
        {"a model missing", replaced("\"blurModel\":", "\"otherModel\":")},
        {"the optional comparison model null", replaced("\"compareModel\":{", "\"compareModel\":null,\"x\":{")},
    };
    for (const auto& c : cases) {
        data.write(QStringLiteral("models.json"), QByteArray::fromStdString(c.text));
        EXPECT_FALSE(listCollectionFile(store.fileURL()).has_value()) << c.what;
    }
    EXPECT_FALSE(listCollectionFile(data.path(QStringLiteral("missing.json"))).has_value());

    // Keys it does not know are passed over, as the full load passes them over.
    data.write(QStringLiteral("models.json"), QByteArray::fromStdString(replaced("\"imageFileName\":", "\"later\":{\"isBlurEnabled\":[1]},\"imageFileName\":")));
    const auto listed = listCollectionFile(store.fileURL());
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(*listed, fullListing(store));
}

} // namespace
} // namespace quillmere
