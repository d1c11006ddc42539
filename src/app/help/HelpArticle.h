#pragma once

#include "models/Enumerations.h"

#include <QAbstractListModel>
#include <QtQml/qqml.h>

namespace quillmere::app {

// One tool's article for the detail screen: its header and its sections (title, body and
// the address of its picture, empty when it has none).
class HelpArticle : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::ToolHelpTopicID topic READ topic WRITE setTopic NOTIFY topicChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY topicChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY topicChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY topicChanged FINAL)

public:
    enum Role { TitleRole = Qt::UserRole + 1, BodyRole, PictureRole };

    explicit HelpArticle(QObject* parent = nullptr);

    ToolHelpTopicID topic() const { return m_topic; }
    void setTopic(ToolHelpTopicID topic);
    QString title() const;
    QString subtitle() const;
    QString symbol() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Records the topic as read (the screen calls it when it appears).
    Q_INVOKABLE void markRead();

    // Where a help picture is, by its name ("tutorial-values-1").
    static QString pictureUrl(const QString& name);

Q_SIGNALS:
    void topicChanged();

private:
    ToolHelpTopicID m_topic = ToolHelpTopicID::values;
};

} // namespace quillmere::app
