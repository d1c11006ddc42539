/*
 * Serves the tools' help index from one constant table and records in the settings which topics
 * have been read. Lookups by id index straight into the table, and titles and subtitles are
 * translated on each call, so they follow the translators installed at that moment. The read set
 * is stored as case names and converted through the enum's meta-object in both directions. Marking
 * a topic loads the stored set, adds to it and writes the whole list back.
 */
#include "screens/HelpTopics.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSettings>
#include <QStringList>

namespace quillmere::HelpTopics {

namespace {

// Loading and marking share this key. With a different key, topics already recorded would read as
// unread.
constexpr const char* seenKey = "seenToolHelpTopics";

// One table row. The title and subtitle are English source texts that double as translation keys,
// while the symbol is used untranslated.
struct Topic
{
    ToolHelpTopicID id;
    const char* title;
    const char* subtitle;
    const char* symbol;
};

// Row order must follow the enum's numeric values, because topic() uses the id as an index:
// shapeSimplification stands third, so its value has to be 2. The same order is what allTopics()
// returns. QT_TRANSLATE_NOOP leaves the text unchanged and only marks it for extraction.
constexpr Topic topics[] = {
    {ToolHelpTopicID::values, QT_TRANSLATE_NOOP("HelpTopics", "Values"),
     QT_TRANSLATE_NOOP("HelpTopics", "Simplify an image into light, medium and dark groups."), "circle.bottomrighthalf.pattern.checkered"},
    {ToolHelpTopicID::outline, QT_TRANSLATE_NOOP("HelpTopics", "Outlines"),
     QT_TRANSLATE_NOOP("HelpTopics", "Reveal major edges and shape boundaries without color distracting you."), "pencil.and.scribble"},
    {ToolHelpTopicID::shapeSimplification, QT_TRANSLATE_NOOP("HelpTopics", "Shape Simplification"),
     QT_TRANSLATE_NOOP("HelpTopics", "Deconstruct an image into larger, paintable shapes."), "cube"},
    {ToolHelpTopicID::blur, QT_TRANSLATE_NOOP("HelpTopics", "Blur"),
     QT_TRANSLATE_NOOP("HelpTopics", "A classic blur tool, useful when combined with other tools."), "drop"},
    {ToolHelpTopicID::headSimplification, QT_TRANSLATE_NOOP("HelpTopics", "Head Simplification"),
     QT_TRANSLATE_NOOP("HelpTopics", "Place a simplified 3D head over a portrait to check planes, rotation, and structure."), "face.dashed"},
    {ToolHelpTopicID::headProportions, QT_TRANSLATE_NOOP("HelpTopics", "Head Proportions"),
     QT_TRANSLATE_NOOP("HelpTopics", "Use a proportional head guide to check feature placement and head angle."), "rotate.3d"},
    {ToolHelpTopicID::grid, QT_TRANSLATE_NOOP("HelpTopics", "Grid"),
     QT_TRANSLATE_NOOP("HelpTopics", "Divide the reference into equal sections to compare placement and proportion."), "squareshape.split.3x3"},
    {ToolHelpTopicID::phiGrid, QT_TRANSLATE_NOOP("HelpTopics", "Phi Grid"),
     QT_TRANSLATE_NOOP("HelpTopics", "Check placement using golden-ratio divisions of the image."), "grid"},
    {ToolHelpTopicID::dynamicSymmetry, QT_TRANSLATE_NOOP("HelpTopics", "Dynamic Symmetry"),
     QT_TRANSLATE_NOOP("HelpTopics", "Use diagonal armatures to inspect movement, rhythm, and placement."), "line.diagonal"},
    {ToolHelpTopicID::harmonicArmature, QT_TRANSLATE_NOOP("HelpTopics", "Harmonic Armature"),
     QT_TRANSLATE_NOOP("HelpTopics", "Use proportional armature lines to create better compositions."), "diamond"},
    {ToolHelpTopicID::goldenRatio, QT_TRANSLATE_NOOP("HelpTopics", "Golden Ratio Spiral"),
     QT_TRANSLATE_NOOP("HelpTopics", "Overlay a golden spiral to inspect flow and focal placement."), "fossil.shell"},
    {ToolHelpTopicID::goldenTriangle, QT_TRANSLATE_NOOP("HelpTopics", "Golden Triangle"),
     QT_TRANSLATE_NOOP("HelpTopics", "Use triangular divisions to study diagonal balance and focal placement."), "righttriangle.split.diagonal"},
    {ToolHelpTopicID::crop, QT_TRANSLATE_NOOP("HelpTopics", "Crop"),
     QT_TRANSLATE_NOOP("HelpTopics", "Preview the reference inside common canvas and paper proportions."), "crop"},
    {ToolHelpTopicID::compareArtwork, QT_TRANSLATE_NOOP("HelpTopics", "Compare Artwork"),
     QT_TRANSLATE_NOOP("HelpTopics", "Overlay your artwork with the reference to spot proportion and placement differences."), "square.on.square.intersection.dashed"},
};

// The id must be the number of a row, 0 to 13 with the present table. A new enum case therefore
// needs its row here at the matching position.
const Topic& topic(ToolHelpTopicID id)
{
    return topics[int(id)];
}

} // namespace

// The result is the stored form of a topic, so renaming an enum case makes names saved earlier
// unknown and those topics unread again. A value without a case gives a null key and so an empty
// string.
QString rawValue(ToolHelpTopicID id)
{
    return QString::fromLatin1(QMetaEnum::fromType<ToolHelpTopicID>().valueToKey(int(id)));
}

QString title(ToolHelpTopicID id)
{
    // The context has to equal the one in the table's QT_TRANSLATE_NOOP marks, otherwise the
    // lookup falls back to the English text.
    return QCoreApplication::translate("HelpTopics", topic(id).title);
}

QString subtitle(ToolHelpTopicID id)
{
    return QCoreApplication::translate("HelpTopics", topic(id).subtitle);
}

QString symbol(ToolHelpTopicID id)
{
    return QString::fromLatin1(topic(id).symbol);
}

QList<ToolHelpTopicID> allTopics()
{
    QList<ToolHelpTopicID> all;
    for (const Topic& entry : topics)
        all.push_back(entry.id);
    return all;
}

QSet<ToolHelpTopicID> loadSeenTopicIDs(QSettings& settings)
{
    QSet<ToolHelpTopicID> seen;
    const QMetaEnum cases = QMetaEnum::fromType<ToolHelpTopicID>();
    for (const QString& name : settings.value(QLatin1String(seenKey)).toStringList()) {
        bool known = false;
        // The flag decides, since keyToValue reports an unknown name as -1, which must not become
        // an id.
        const int value = cases.keyToValue(name.toLatin1().constData(), &known);
        if (known)
            seen.insert(ToolHelpTopicID(value));
    }
    return seen;
}

void markTopicSeen(QSettings& settings, ToolHelpTopicID id)
{
    // Starting from the stored set keeps the earlier topics. Names that loading skipped are not in
    // it, so this write drops them from the settings. Marking a topic twice leaves one entry.
    QSet<ToolHelpTopicID> seen = loadSeenTopicIDs(settings);
    seen.insert(id);
    QStringList names;
    for (ToolHelpTopicID topicID : seen)
        names.push_back(rawValue(topicID));
    // QSet iterates in no defined order, so sorting gives the same stored list for the same set of
    // topics.
    names.sort();
    settings.setValue(QLatin1String(seenKey), names);
}

} // namespace quillmere::HelpTopics
