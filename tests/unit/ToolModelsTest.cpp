/*
 * Holds the tool models to their stored JSON form and to the rules their setters keep. The storage
 * tests pass models through encodeFields and decodeFields and compare key order, default values,
 * what absent keys read as, and the exact text of failures. The other tests call setters directly
 * and check guides that switch themselves on, change signals, equality and derived lists. Each
 * test builds its own models, so no state passes between tests and their order does not matter.
 */
#include "models/AdjustModel.h"
#include "models/ArmatureModel.h"
#include "models/BackgroundRemovalModel.h"
#include "models/BlurModel.h"
#include "models/CompareModel.h"
#include "models/GoldenSpiralModel.h"
#include "models/GoldenTriangleModel.h"
#include "models/GridModel.h"
#include "models/OutlineModel.h"
#include "models/PhiGridModel.h"
#include "models/PinchToZoomViewModel.h"
#include "models/PortraitProportionsModel.h"
#include "models/PortraitSimplificationModel.h"
#include "models/ShapeSimplificationModel.h"
#include "models/ValuesModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quillmere {
namespace {

// The names come out in the order Json iterates its members, so the order check works only while
// Json keeps insertion order; a type that sorts its keys would put horizontalLinesCount ahead of
// isEnabled. An optional without a value is not written, so a key is listed only if a
// default-built model has a value for it.
template <class M>
std::vector<std::string> storedKeys()
{
    M model;
    // Needs a name of its own: items() refers to the object it walks and would dangle if called on
    // the temporary returned by encodeFields.
    const Json stored = encodeFields(model);
    std::vector<std::string> keys;
    for (const auto& member : stored.items())
        keys.push_back(member.key());
    return keys;
}

// Decodes into a default-built model and hands it over on the heap, because a QObject can be
// neither copied nor moved. If decoding throws, the unique_ptr frees the half-read model on the
// way out.
template <class M>
std::unique_ptr<M> read(const char* json)
{
    auto model = std::make_unique<M>();
    decodeFields(*model, Json::parse(json));
    return model;
}

// Returns what(), which puts the key before the reason, as in "linesColour: Invalid color
// components". Only DecodeError is caught, so a case whose text is not JSON at all ends the test
// with the parser's own exception.
template <class M>
std::string readFailure(const char* json)
{
    try {
        read<M>(json);
    } catch (const DecodeError& error) {
        return error.what();
    }
    // Matches none of the expected messages, so a read that wrongly succeeds shows up as a
    // mismatch.
    return "read";
}

// The function holds one instantiation of storedKeys, which lets unrelated model types share a
// table; the model itself is built only when the loop calls it.
struct KeysCase
{
    const char* model;
    std::function<std::vector<std::string>()> keys;
    std::vector<std::string> expected;
};

TEST(ToolModels, EveryModelWritesItsKeysInTableOrder)
{
    // These strings are the storage format, letter for letter, so a key must not be respelled to
    // match an accessor. The armature keys with a leading underscore hold the lines as set, not
    // the visible ones, which read empty while the guide is off.
    const std::vector<KeysCase> cases{
        {"grid", storedKeys<GridModel>, {"isEnabled", "verticalLinesCount", "horizontalLinesCount", "linesColour"}},
        {"phi grid", storedKeys<PhiGridModel>, {"isEnabled", "linesColour"}},
        {"dynamic symmetry", storedKeys<DynamicSymmetryModel>,
         {"isEnabled", "armatureColor", "horizontalVerticalLinesColour", "_verticalLinePositions",
          "_horizontalLinePositions"}},
        {"harmonic armature", storedKeys<ArmatureHarmonicModel>,
         {"isEnabled", "armatureColor", "horizontalVerticalLinesColour", "_verticalLinePositions",
          "_horizontalLinePositions"}},
        {"golden spiral", storedKeys<GoldenSpiralModel>,
         {"isEnabled", "isVerticallyFlipped", "isHorizontallyFlipped", "rotationAngle", "goldenSpiralPosition",
          "goldenSpiralScale", "color"}},
        {"golden triangle", storedKeys<GoldenTriangleModel>, {"isEnabled", "isHorizontallyFlipped", "color"}},
        {"head simplification", storedKeys<PortraitSimplificationModel>,
         {"isEnabled", "model", "isUserInteractionEnabled", "textureOpacity", "outlineColor", "lightPosition",
          "lightIntensity", "isEditingLightingPosition", "isPerspectiveGridEnabled", "pitch", "yaw", "roll",
          "cameraPosition", "focalLength", "isViewFlipped", "isOneFingerOrbitEnabled", "interactionMode",
          "vertexSoftDragInfluence", "simpleModelVertexOffsets", "detailedModelVertexOffsets"}},
        {"head proportions", storedKeys<PortraitProportionsModel>,
         {"isEnabled", "isUserInteractionEnabled", "color", "isPerspectiveGridEnabled",
          "isObjectHorizontallyFlipped", "pitch", "yaw", "roll", "cameraPosition", "focalLength",
          "isViewHorizontallyFlipped"}},
        {"values", storedKeys<ValuesModel>,
         {"isValueVisualisationEnabled", "numberOfValues", "areValuesSettingsOpen", "selectionColor", "hands"}},
        {"outline", storedKeys<OutlineModel>, {"isOutlineEnabled"}},
        {"blur", storedKeys<BlurModel>, {"isBlurEnabled", "blurRadius", "areBlurSettingsOpen"}},
        {"shape simplification", storedKeys<ShapeSimplificationModel>,
         {"isColourSimplificationEnabled", "colourSimplificationRadius", "colourSimplificationEdgeThreshold",
          "areColourSimplificationSettingsOpen"}},
        {"background removal", storedKeys<BackgroundRemovalModel>, {"isRemoveBackgroundEnabled"}},
        {"adjust", storedKeys<AdjustModel>,
         {"isFlippedHorizontally", "isFlippedVetically", "isBlackAndWhite", "isCropEnabled", "areCropSettingsOpen",
          "cropAspectRatioPreset", "cropOrientation", "cropScale", "cropPositionX", "cropPositionY"}},
        {"compare", storedKeys<CompareModel>,
         {"isEnabled", "areSettingsOpen", "isUserInteractionEnabled", "artworkOpacity", "isBlackAndWhite",
          "isShowingDifferences"}},
        {"zoom", storedKeys<PinchToZoomViewModel>, {"scale", "offset", "widthScale", "heightScale", "centerOffset"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.keys(), c.expected) << c.model;
}

TEST(ToolModels, DefaultsAreWrittenAsStored)
{
    // Compared as text so that number kinds count too: line counts are written as integers (1) and
    // colour components as floating point (1.0).
    EXPECT_EQ(encodeFields(GridModel()).dump(),
              R"({"isEnabled":false,"verticalLinesCount":1,"horizontalLinesCount":1,"linesColour":[1.0,1.0,1.0,1.0]})");
    const PortraitSimplificationModel head;
    const Json stored = encodeFields(head);
    EXPECT_EQ(stored["lightPosition"].dump(), "[0.0,10.0,6.0]");
    EXPECT_EQ(stored["cameraPosition"].dump(), "[0.0,0.0,30.0]");
    EXPECT_EQ(stored["pitch"].dump(), R"({"x":0.0,"y":0.0,"z":0.0,"w":0.0})");
    // Exact equality holds because the value stays a double; 0.1017 kept as a float and widened
    // would differ from this literal.
    EXPECT_EQ(stored["vertexSoftDragInfluence"].get<double>(), 0.1017);
    EXPECT_EQ(encodeFields(PinchToZoomViewModel()).dump(),
              R"({"scale":1.0,"offset":[0.0,0.0],"widthScale":1.0,"heightScale":1.0,"centerOffset":[0.0,0.0]})");
}

TEST(ToolModels, OptionalKeysTakeTheirReadValueWhenAbsentOrNull)
{
    // Gives only the three flags that must be present, so every crop value checked below comes
    // from the rule for absent keys.
    auto adjust = read<AdjustModel>(R"({"isFlippedHorizontally":true,"isFlippedVetically":false,"isBlackAndWhite":false})");
    EXPECT_TRUE(adjust->isFlippedHorizontally());
    EXPECT_FALSE(adjust->isCropEnabled());
    EXPECT_EQ(adjust->cropAspectRatioPreset(), CropAspectRatioPreset::a4Portrait);
    EXPECT_EQ(adjust->cropOrientation(), CropOrientation::portrait);
    EXPECT_EQ(adjust->cropScale(), 1.0);
    EXPECT_EQ(adjust->cropPositionX(), 0.0);

    // Null counts as absent here, so the opacity becomes 0.6 rather than failing. isCameraVisible
    // is not a stored key: its true is ignored and the model keeps false.
    auto compare = read<CompareModel>(
        R"({"isEnabled":true,"areSettingsOpen":false,"isUserInteractionEnabled":true,"isCameraVisible":true,"artworkOpacity":null})");
    EXPECT_EQ(compare->artworkOpacity(), 0.6);
    EXPECT_FALSE(compare->isCameraVisible());

    // Leaves out the pose, the orbit flag and the drag influence. The last two get fixed values,
    // but the pose stays without a value, unlike a default-built head, whose pitch is written as
    // four zeros.
    auto head = read<PortraitSimplificationModel>(
        R"({"isEnabled":false,"model":"detailed","isUserInteractionEnabled":true,"textureOpacity":0.5,
            "outlineColor":[1,1,1,1],"lightPosition":[0,10,6],"lightIntensity":300,
            "isEditingLightingPosition":false,"isPerspectiveGridEnabled":false,"focalLength":50})");
    EXPECT_TRUE(head->isOneFingerOrbitEnabled());
    EXPECT_EQ(head->vertexSoftDragInfluence(), 0.1017);
    EXPECT_FALSE(head->pitch().has_value()) << "a stored head without a pose has none, not a zero pose";
    EXPECT_FALSE(head->cameraPosition().has_value());
    EXPECT_EQ(head->model(), PortraitSimplification3DModel::detailed);
    EXPECT_FALSE(encodeFields(*head).contains("pitch")) << "absent optionals are left out";

    // The keys colors and selectedColorsInPalette are not among the model's own: they are skipped
    // on reading, and colors is shown not to be written back. The absent hands read as an empty
    // list.
    auto values = read<ValuesModel>(
        R"({"isValueVisualisationEnabled":true,"numberOfValues":5,"areValuesSettingsOpen":false,
            "selectionColor":[1,0,0,1],"colors":[[0,0,0,1]],"selectedColorsInPalette":[]})");
    EXPECT_TRUE(values->hands().isEmpty());
    EXPECT_EQ(values->numberOfValues(), 5);
    EXPECT_FALSE(encodeFields(*values).contains("colors"));

    // Here the stored key isViewHorizontallyFlipped feeds isViewFlipped(), while the head
    // simplification model stores its flag as isViewFlipped.
    auto proportions = read<PortraitProportionsModel>(
        R"({"isEnabled":true,"isUserInteractionEnabled":false,"color":[1,1,1,1],"isPerspectiveGridEnabled":false,
            "isObjectHorizontallyFlipped":false,"focalLength":30,"isViewHorizontallyFlipped":true})");
    EXPECT_TRUE(proportions->isViewFlipped());

    auto zoom = read<PinchToZoomViewModel>(R"({"scale":2})");
    EXPECT_EQ(zoom->scale(), 2.0);
    EXPECT_EQ(zoom->widthScale(), 1.0);
}

TEST(ToolModels, ReadingFailsOnMissingRequiredKeysAndMalformedValues)
{
    // The read is wrapped in a function because each case names its own model type; it runs in the
    // loop below.
    struct FailureCase
    {
        std::function<std::string()> read;
        std::string expected;
    };
    // Each case has a single fault, so the message does not depend on which key is read first.
    // Null in a required key is a type error, as the last case shows, whereas null in an optional
    // key reads as absent.
    const std::vector<FailureCase> cases{
        {[] { return readFailure<AdjustModel>(R"({"isFlippedHorizontally":true,"isBlackAndWhite":false})"); },
         "No value associated with key \"isFlippedVetically\"."},
        {[] { return readFailure<GridModel>(R"({"isEnabled":false,"verticalLinesCount":1,"horizontalLinesCount":1,"linesColour":[1,1,1]})"); },
         "linesColour: Invalid color components"},
        {[] { return readFailure<GridModel>(R"({"isEnabled":"no","verticalLinesCount":1,"horizontalLinesCount":1,"linesColour":[1,1,1,1]})"); },
         "isEnabled: Expected to decode Bool but found string instead."},
        {[] { return readFailure<AdjustModel>(R"({"isFlippedHorizontally":true,"isFlippedVetically":false,"isBlackAndWhite":false,"cropOrientation":"sideways"})"); },
         "cropOrientation: Cannot initialize CropOrientation from invalid String value sideways"},
        {[] { return readFailure<PinchToZoomViewModel>(R"({"offset":3})"); },
         "offset: Expected to decode Array but found number instead."},
        {[] { return readFailure<PhiGridModel>(R"({"isEnabled":null,"linesColour":[1,1,1,1]})"); },
         "isEnabled: Expected to decode Bool but found null instead."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.expected);
}

TEST(ToolModels, ShapeSimplificationKeysUseTheOlderVocabulary)
{
    auto model = read<ShapeSimplificationModel>(
        R"({"isColourSimplificationEnabled":true,"colourSimplificationRadius":12.5,
            "colourSimplificationEdgeThreshold":0.2,"areColourSimplificationSettingsOpen":false})");
    EXPECT_TRUE(model->isShapeSimplificationEnabled());
    EXPECT_EQ(model->shapeSimplificationRadius(), 12.5);
    EXPECT_EQ(model->shapeSimplificationEdgeThreshold(), 0.2);
}

TEST(ToolModels, GridSwitchesOnFromTheCountsBeforeTheChange)
{
    GridModel grid;
    grid.setVerticalLinesCount(2);
    EXPECT_TRUE(grid.isEnabled()) << "1 -> 2 while horizontal is 1";

    // Going from 1 to 0 also starts from counts of 1, so the grid is switched off explicitly
    // before the step under test. Otherwise the final check could not tell what 0 -> 1 did.
    GridModel fromZero;
    fromZero.setVerticalLinesCount(0);
    fromZero.setIsEnabled(false);
    fromZero.setVerticalLinesCount(1);
    EXPECT_FALSE(fromZero.isEnabled()) << "the vertical count was 0 before the change";

    // Unlike the armature guides, the grid does not switch on for a new colour.
    GridModel colour;
    colour.setLinesColour({1, 0, 0, 1});
    EXPECT_FALSE(colour.isEnabled());

    auto stored = read<GridModel>(R"({"isEnabled":false,"verticalLinesCount":3,"horizontalLinesCount":3,"linesColour":[1,1,1,1]})");
    EXPECT_FALSE(stored->isEnabled()) << "reading never switches a guide on";
    stored->setHorizontalLinesCount(4);
    EXPECT_TRUE(stored->isEnabled()) << "the rule holds for a read model too";
}

TEST(ToolModels, ArmatureSwitchesOnWhenItsColoursOrLinesChange)
{
    DynamicSymmetryModel same;
    same.setArmatureColor(Colour::white());
    EXPECT_FALSE(same.isEnabled()) << "an equal colour is no change";
    same.setArmatureColor({1, 0, 0, 1});
    EXPECT_TRUE(same.isEnabled());

    // The lines survive switching off: {10, 20} is hidden from verticalLinePositions() but still
    // held by _verticalLinePositions(), so switching on again brings it back without a new write.
    ArmatureHarmonicModel lines;
    lines.setVerticalLinePositions({10, 20});
    EXPECT_TRUE(lines.isEnabled());
    lines.setIsEnabled(false);
    EXPECT_TRUE(lines.verticalLinePositions().isEmpty()) << "lines read empty while the guide is off";
    EXPECT_EQ(lines._verticalLinePositions(), (QList<double>{10, 20}));
    lines.setIsEnabled(true);
    EXPECT_EQ(lines.verticalLinePositions(), (QList<double>{10, 20}));
}

TEST(ToolModels, WritingAnEqualValueNotifiesNobody)
{
    GridModel grid;
    // A spy counts only signals sent after it is built, so it has to come before the setters.
    QSignalSpy enabled(&grid, &GridModel::isEnabledChanged);
    grid.setIsEnabled(false);
    EXPECT_EQ(enabled.count(), 0);
    grid.setIsEnabled(true);
    EXPECT_EQ(enabled.count(), 1);

    ArmatureHarmonicModel armature;
    QSignalSpy visibleLines(&armature, &ArmatureModel::horizontalLinePositionsChanged);
    armature.setHorizontalLinePositions({5});
    // At least one, not exactly one: setting the lines also switches the guide on, and the visible
    // lines depend on both.
    EXPECT_GE(visibleLines.count(), 1) << "views of the visible lines hear of a change";
}

TEST(ToolModels, EqualityLeavesOutTheSculptHistoryOnly)
{
    // The undo stack and its availability flag are left out of both == and the hash. The two must
    // agree on this, since equal models with different hashes would break any hashed lookup.
    PortraitSimplificationModel a, b;
    b.setSculptUndoStack({{SCNVector3{1, 2, 3}}});
    b.setIsSculptUndoAvailable(true);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(hashValue(a), hashValue(b));

    b.setAreSettingsOpen(true);
    EXPECT_FALSE(a == b) << "settings that are not stored still count";

    GridModel g1, g2;
    g2.setLinesColour({0.5, 0.5, 0.5, 1});
    EXPECT_FALSE(g1 == g2);
}

TEST(ToolModels, ValuesListTheColoursOfSelectedHands)
{
    // Only light is marked as selected, so dark also checks that a hand starts unselected; the
    // result is the single grey 0.8.
    ValuesModel values;
    Hand dark, light;
    dark.color = Colour::grey(0.2);
    light.color = Colour::grey(0.8);
    light.isSelected = true;
    values.setHands({dark, light});
    EXPECT_EQ(values.selectedHandColors(), QList<Colour>{Colour::grey(0.8)});
}

TEST(ToolModels, ResetZoomRestoresTheDefaults)
{
    PinchToZoomViewModel zoom;
    zoom.setScale(3);
    zoom.setCenterOffset({4, 5});
    zoom.resetZoom();
    // Comparing with a fresh model covers the fields not set here as well, so a reset that
    // disturbed one of them would fail.
    EXPECT_TRUE(zoom == PinchToZoomViewModel());
}

} // namespace
} // namespace quillmere
