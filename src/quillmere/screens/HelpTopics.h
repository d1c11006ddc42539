#pragma once

#include "models/Enumerations.h"

#include <QList>
#include <QSet>
#include <QString>

class QSettings;

namespace quillmere {

// The tools' help topics: their titles and symbols (the articles are in HelpArticles.h), and which ones the user has read (kept in the
// user defaults under "seenToolHelpTopics" as the topics' case names).
namespace HelpTopics {

QString rawValue(ToolHelpTopicID id);
QString title(ToolHelpTopicID id);
QString subtitle(ToolHelpTopicID id);
QString symbol(ToolHelpTopicID id);

// Every topic, in the help index's order.
QList<ToolHelpTopicID> allTopics();

// Names that are not a topic are skipped; nothing stored reads as none read.
QSet<ToolHelpTopicID> loadSeenTopicIDs(QSettings& settings);
void markTopicSeen(QSettings& settings, ToolHelpTopicID id);

} // namespace HelpTopics

} // namespace quillmere
