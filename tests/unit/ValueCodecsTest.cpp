/*
 * Checks how single values turn into JSON and back, below the level of whole models. Each test
 * calls Codec<T> directly, comparing encoded text through dump() and decoded values through ==.
 * Bad input goes through one helper that turns a DecodeError into text, so success and failure are
 * both compared as strings.
 */
#include "models/Enumerations.h"
#include "models/FieldTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quillmere {
namespace {

// Uses description(), the bare reason; no key is involved at this level. A result other than
// "decoded" means the value was refused, which is all that several tests ask.
template <class T>
std::string decodeFailure(const char* json)
{
    try {
        Codec<T>::decode(Json::parse(json));
    } catch (const DecodeError& error) {
        return error.description();
    }
    return "decoded";
}

TEST(ValueCodecs, ColourNeedsExactlyFourComponents)
{
    EXPECT_EQ(Codec<Colour>::decode(Json::parse("[1,1,1,1]")), Colour::white());
    EXPECT_EQ(decodeFailure<Colour>("[1,1,1]"), "Invalid color components");
    EXPECT_EQ(decodeFailure<Colour>("[1,1,1,1,1]"), "Invalid color components");
    // Extended-range components are kept as they are.
    EXPECT_EQ(Codec<Colour>::decode(Json::parse("[1.2,-0.1,0,0.5]")), (Colour{1.2, -0.1, 0, 0.5}));
}

TEST(ValueCodecs, ColourRoundTripKeepsAlpha)
{
    const Colour half{0.25, 0.5, 0.75, 0.5};
    const Json stored = Json::parse(Codec<Colour>::encode(half).dump());
    EXPECT_EQ(Codec<Colour>::decode(stored), half);
    // Alpha is checked on its own so that the test does not rely on == comparing it.
    EXPECT_EQ(Codec<Colour>::decode(stored).alpha, 0.5);
}

TEST(ValueCodecs, Vector3NeedsThreeElementsAndIsWrittenInShortestFloatForm)
{
    EXPECT_EQ(Codec<SCNVector3>::decode(Json::parse("[0,10,6]")), (SCNVector3{0, 10, 6}));
    EXPECT_EQ(decodeFailure<SCNVector3>("[0,10]"), "Expected 3 elements for SCNVector3");
    // Widening 0.1f to double before writing would give 0.10000000149011612; the shortest text
    // that still reads back as the same float is 0.1.
    EXPECT_EQ(Codec<SCNVector3>::encode({0.1f, -2.5f, 1e-7f}).dump(), "[0.1,-2.5,1e-07]");
    const SCNVector3 odd{0.3f, 1.0f / 3.0f, 123.456f};
    EXPECT_EQ(Codec<SCNVector3>::decode(Json::parse(Codec<SCNVector3>::encode(odd).dump())), odd);
}

// Found by fuzzing: a number beyond the float range became infinity, which is written as
// null, so one such value made the collection unreadable after the next save.
TEST(ValueCodecs, FloatComponentsBeyondTheFloatRangeFailToDecode)
{
    // The largest float is about 3.4028e38, so 3.5e38 is just outside and the 3.4e38 accepted
    // below is just inside.
    const char* cases[][2] = {
        {"SCNVector3", "[125,-815,-77777777777777777777777777777777777777778]"},
        {"SCNVector3", "[3.5e38,0,0]"},
        {"SCNVector4", R"({"x":0,"y":1e39,"z":0,"w":1})"},
    };
    for (const auto& [type, json] : cases) {
        const std::string failure = std::string(type) == "SCNVector3" ? decodeFailure<SCNVector3>(json)
                                                                         : decodeFailure<SCNVector4>(json);
        EXPECT_NE(failure.find("does not fit in Float"), std::string::npos) << json << ": " << failure;
    }
    // Only overflow is refused: 1e-50 is too small for a float and quietly becomes 0.
    EXPECT_EQ(Codec<SCNVector3>::decode(Json::parse("[3.4e38,-3.4e38,1e-50]")), (SCNVector3{3.4e38f, -3.4e38f, 0}));
}

TEST(ValueCodecs, Vector4IsAnObjectWithAllFourMembers)
{
    EXPECT_EQ(Codec<SCNVector4>::decode(Json::parse(R"({"x":1,"y":2,"z":3,"w":4})")), (SCNVector4{1, 2, 3, 4}));
    EXPECT_EQ(Codec<SCNVector4>::encode({0.1f, 0, 0, 1}).dump(), R"({"x":0.1,"y":0.0,"z":0.0,"w":1.0})");
    EXPECT_NE(decodeFailure<SCNVector4>("[1,2,3,4]"), "decoded");
    EXPECT_NE(decodeFailure<SCNVector4>(R"({"x":1,"y":2,"z":3})"), "decoded");
}

// Since 0.0 == -0.0, both must hash alike although their bits differ; hashing the raw bytes would
// break that.
TEST(ValueCodecs, VectorEqualityIsIeeeAndHashTreatsZerosAlike)
{
    const SCNVector3 positive{0.0f, 1, 2}, negative{-0.0f, 1, 2};
    EXPECT_EQ(positive, negative);
    EXPECT_EQ(hashValue(positive), hashValue(negative));
    const SCNVector4 nan{NAN, 0, 0, 0};
    EXPECT_FALSE(nan == nan);
    EXPECT_EQ(hashValue(SCNVector4{0, -0.0f, 0, 1}), hashValue(SCNVector4{-0.0f, 0, 0, 1}));
}

TEST(ValueCodecs, AngleIsStoredInRadians)
{
    EXPECT_EQ(Codec<double>::encode(std::numbers::pi / 2).dump(), "1.5707963267948966");
}

// The 36 characters are 32 hex digits and 4 hyphens. QUuid's own default text is lower case in
// braces, and the braced form is refused on reading even though QUuid can parse it.
TEST(ValueCodecs, IdentifierIsUpperCaseHyphenatedText)
{
    const QUuid id = QUuid::createUuid();
    const std::string text = Codec<QUuid>::encode(id).get<std::string>();
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(QString::fromStdString(text), QString::fromStdString(text).toUpper());
    EXPECT_EQ(Codec<QUuid>::decode(Json(text)), id);
    EXPECT_NE(decodeFailure<QUuid>(R"("not-a-uuid")"), "decoded");
    EXPECT_NE(decodeFailure<QUuid>(R"("{6F9619FF-8B86-D011-B42D-00C04FC964FF}")"), "decoded");
}

// Storing names keeps saved data valid when cases are reordered; a number is refused outright.
TEST(ValueCodecs, EnumerationsAreStoredByCaseName)
{
    EXPECT_EQ(Codec<CropAspectRatioPreset>::encode(CropAspectRatioPreset::canvas24x30).dump(), R"("canvas24x30")");
    EXPECT_EQ(Codec<CropOrientation>::decode(Json("landscape")), CropOrientation::landscape);
    EXPECT_NE(decodeFailure<CropOrientation>(R"("sideways")"), "decoded");
    EXPECT_NE(decodeFailure<CropOrientation>("1"), "decoded");
}

TEST(ValueCodecs, NumbersKeepTheirKind)
{
    EXPECT_EQ(Codec<qint64>::decode(Json::parse("7.0")), 7);
    EXPECT_NE(decodeFailure<qint64>("7.5"), "decoded");
    EXPECT_NE(decodeFailure<qint64>("1e300"), "decoded");
    EXPECT_NE(decodeFailure<bool>("1"), "decoded");
    EXPECT_NE(decodeFailure<double>(R"("1")"), "decoded");
}

TEST(ValueCodecs, PointAndSizeAreTwoNumberArrays)
{
    EXPECT_EQ(Codec<PointF>::decode(Json::parse("[1.5,-2]")), (PointF{1.5, -2}));
    // Whole values are still written as floating point, 3 as 3.0, while reading accepts either
    // form, as -2 shows above.
    EXPECT_EQ(Codec<SizeF>::encode({3, 4}).dump(), "[3.0,4.0]");
    EXPECT_NE(decodeFailure<SizeF>("[1]"), "decoded");
}

} // namespace
} // namespace quillmere
