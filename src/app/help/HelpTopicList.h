#pragma once

#include "models/Enumerations.h"

#include <QAbstractListModel>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The help index: one row per tool topic, in the index's order.
class HelpTopicList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { TopicRole = Qt::UserRole + 1, TitleRole, SubtitleRole, SymbolRole };

    explicit HelpTopicList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ToolHelpTopicID> m_topics;
};

} // namespace quillmere::app
