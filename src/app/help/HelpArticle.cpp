/*
 * Presents one help topic as a list with a row for each section, beside the topic's title,
 * subtitle and symbol. Nothing is copied from `HelpTopics`: each call looks its answer up by
 * `m_topic`, so changing that one field changes the whole article.
 */
#include "help/HelpArticle.h"

#include "screens/HelpArticles.h"
#include "screens/HelpTopics.h"

#include <QSettings>

namespace quillmere::app {

HelpArticle::HelpArticle(QObject* parent)
    : QAbstractListModel(parent)
{
}

void HelpArticle::setTopic(ToolHelpTopicID topic)
{
    if (m_topic == topic)
        return;
    // `rowCount` and `data` depend on `m_topic`, so it may change only inside the reset; otherwise
    // a view could hold rows the new topic doesn't have.
    beginResetModel();
    m_topic = topic;
    endResetModel();
    Q_EMIT topicChanged();
}

QString HelpArticle::title() const
{
    return HelpTopics::title(m_topic);
}

QString HelpArticle::subtitle() const
{
    return HelpTopics::subtitle(m_topic);
}

QString HelpArticle::symbol() const
{
    return HelpTopics::symbol(m_topic);
}

int HelpArticle::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(HelpTopics::sections(m_topic).size());
}

QVariant HelpArticle::data(const QModelIndex& index, int role) const
{
    const auto sections = HelpTopics::sections(m_topic);
    if (!index.isValid() || std::size_t(index.row()) >= sections.size())
        return {};
    const HelpTopics::HelpSection& section = sections[index.row()];
    switch (role) {
    case TitleRole: return HelpTopics::translated(section.title);
    case BodyRole: return HelpTopics::translated(section.body);
    // A section without a picture gives an empty string rather than an invalid value, so the role
    // stays a string for QML.
    case PictureRole: return section.imageName ? pictureUrl(QString::fromLatin1(section.imageName)) : QString();
    default: return {};
    }
}

QHash<int, QByteArray> HelpArticle::roleNames() const
{
    return {{TitleRole, "title"}, {BodyRole, "body"}, {PictureRole, "picture"}};
}

// Choosing a topic doesn't mark it as seen; that happens only when this is called, and for the
// topic set at that moment.
void HelpArticle::markRead()
{
    QSettings settings;
    HelpTopics::markTopicSeen(settings, m_topic);
}

QString HelpArticle::pictureUrl(const QString& name)
{
    // The name comes without folder or extension: "layers" gives "qrc:/help/layers.jpg".
    return QStringLiteral("qrc:/help/%1.jpg").arg(name);
}

} // namespace quillmere::app
