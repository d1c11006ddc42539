#include "screens/HelpTopics.h"

#include <QMetaEnum>
#include <QSettings>
#include <QStringList>

namespace quillmere::HelpTopics {

namespace {

constexpr const char* seenKey = "seenToolHelpTopics";

struct Topic
{
    ToolHelpTopicID id;
    const char* title;
    const char* subtitle;
};

constexpr Topic topics[] = {
    {ToolHelpTopicID::values, "Values", "Simplify an image into light, medium and dark groups."},
    {ToolHelpTopicID::outline, "Outlines", "Reveal major edges and shape boundaries without color distracting you."},
    {ToolHelpTopicID::shapeSimplification, "Shape Simplification", "Deconstruct an image into larger, paintable shapes."},
    {ToolHelpTopicID::blur, "Blur", "A classic blur tool, useful when combined with other tools."},
    {ToolHelpTopicID::headSimplification, "Head Simplification",
     "Place a simplified 3D head over a portrait to check planes, rotation, and structure."},
    {ToolHelpTopicID::headProportions, "Head Proportions",
     "Use a proportional head guide to check feature placement and head angle."},
    {ToolHelpTopicID::grid, "Grid", "Divide the reference into equal sections to compare placement and proportion."},
    {ToolHelpTopicID::phiGrid, "Phi Grid", "Check placement using golden-ratio divisions of the image."},
    {ToolHelpTopicID::dynamicSymmetry, "Dynamic Symmetry",
     "Use diagonal armatures to inspect movement, rhythm, and placement."},
    {ToolHelpTopicID::harmonicArmature, "Harmonic Armature",
     "Use proportional armature lines to create better compositions."},
    {ToolHelpTopicID::goldenRatio, "Golden Ratio Spiral", "Overlay a golden spiral to inspect flow and focal placement."},
    {ToolHelpTopicID::goldenTriangle, "Golden Triangle",
     "Use triangular divisions to study diagonal balance and focal placement."},
    {ToolHelpTopicID::crop, "Crop", "Preview the reference inside common canvas and paper proportions."},
    {ToolHelpTopicID::compareArtwork, "Compare Artwork",
     "Overlay your artwork with the reference to spot proportion and placement differences."},
};

const Topic& topic(ToolHelpTopicID id)
{
    return topics[int(id)];
}

} // namespace

QString rawValue(ToolHelpTopicID id)
{
    return QString::fromLatin1(QMetaEnum::fromType<ToolHelpTopicID>().valueToKey(int(id)));
}

QString title(ToolHelpTopicID id)
{
    return QString::fromUtf8(topic(id).title);
}

QString subtitle(ToolHelpTopicID id)
{
    return QString::fromUtf8(topic(id).subtitle);
}

QSet<ToolHelpTopicID> loadSeenTopicIDs(QSettings& settings)
{
    QSet<ToolHelpTopicID> seen;
    const QMetaEnum cases = QMetaEnum::fromType<ToolHelpTopicID>();
    for (const QString& name : settings.value(QLatin1String(seenKey)).toStringList()) {
        bool known = false;
        const int value = cases.keyToValue(name.toLatin1().constData(), &known);
        if (known)
            seen.insert(ToolHelpTopicID(value));
    }
    return seen;
}

void markTopicSeen(QSettings& settings, ToolHelpTopicID id)
{
    QSet<ToolHelpTopicID> seen = loadSeenTopicIDs(settings);
    seen.insert(id);
    QStringList names;
    for (ToolHelpTopicID topicID : seen)
        names.push_back(rawValue(topicID));
    names.sort();
    settings.setValue(QLatin1String(seenKey), names);
}

} // namespace quillmere::HelpTopics
