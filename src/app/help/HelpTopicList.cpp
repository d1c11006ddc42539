/*
 * Serves the help topics to views as a flat, read-only list. The topic order is taken once at
 * construction, while each row's texts are looked up from its topic at every request.
 */
#include "help/HelpTopicList.h"

#include "screens/HelpTopics.h"

namespace quillmere::app {

HelpTopicList::HelpTopicList(QObject* parent)
    : QAbstractListModel(parent)
    , m_topics(HelpTopics::allTopics())
{
}

int HelpTopicList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_topics.size());
}

QVariant HelpTopicList::data(const QModelIndex& index, int role) const
{
    // With 5 topics, row 5 gives an empty variant instead of reading past the list.
    if (!index.isValid() || index.row() >= m_topics.size())
        return {};
    const ToolHelpTopicID topic = m_topics[index.row()];
    switch (role) {
    case TopicRole: return QVariant::fromValue(topic);
    case TitleRole: return HelpTopics::title(topic);
    case SubtitleRole: return HelpTopics::subtitle(topic);
    case SymbolRole: return HelpTopics::symbol(topic);
    default: return {};
    }
}

QHash<int, QByteArray> HelpTopicList::roleNames() const
{
    return {{TopicRole, "topic"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {SymbolRole, "symbol"}};
}

} // namespace quillmere::app
