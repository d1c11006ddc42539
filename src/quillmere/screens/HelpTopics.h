#pragma once

#include "models/Enumerations.h"

#include <QSet>
#include <QString>

class QSettings;

namespace quillmere {

// The tools' help topics: their titles, and which ones the user has read (kept in the
// user defaults under "seenToolHelpTopics" as the topics' case names).
namespace HelpTopics {

QString rawValue(ToolHelpTopicID id);
QString title(ToolHelpTopicID id);
QString subtitle(ToolHelpTopicID id);

// Names that are not a topic are skipped; nothing stored reads as none read.
QSet<ToolHelpTopicID> loadSeenTopicIDs(QSettings& settings);
void markTopicSeen(QSettings& settings, ToolHelpTopicID id);

} // namespace HelpTopics

} // namespace quillmere
