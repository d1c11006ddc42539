#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqml.h>

namespace quillmere::app {

// What's New: its three feature rows (symbol, title, content), the looping movie and the
// movie's first frame, shown while the movie cannot play.
class WhatsNewRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl movie READ movie CONSTANT FINAL)
    Q_PROPERTY(QUrl poster READ poster CONSTANT FINAL)
    // Whether the movie is played here: the software scene graph draws no video (and Qt
    // 6.4's video sink corrupts memory feeding it), so there the first frame stays.
    Q_PROPERTY(bool moviePlays READ moviePlays CONSTANT FINAL)

public:
    enum Role { SymbolRole = Qt::UserRole + 1, TitleRole, ContentRole };

    explicit WhatsNewRows(QObject* parent = nullptr);

    static QUrl movie();
    static QUrl poster();
    static bool moviePlays();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace quillmere::app
